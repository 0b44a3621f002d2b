#pragma once

#include <QSettings>
#include <QString>

namespace tools {

// The installation settings: an INI file named by the environment variable VELTA_SETTINGS,
// by default velta.ini in the application's configuration folder.
class InstallationSettings {
public:
    InstallationSettings();

    const QString& path() const { return path_; }

    // The role password (key database/role_password). When the file has none, a new random
    // one of 29 upper-case letters and digits is generated and stored, readable by the owner
    // only. Throws std::runtime_error when it cannot be stored.
    QString rolePassword();

private:
    QString path_;
    QSettings settings_;
};

}  // namespace tools
