#pragma once

#include <QSettings>
#include <QString>

namespace host {

// The installation settings of a connection that the module opens by itself: an INI file
// named by the environment variable VELTA_SETTINGS, by default velta/velta.ini in the user's
// configuration folder. Keys of the [database] group: driver (SQLITE or POSTGRES), database
// (an SQLite file), server_name (a PostgreSQL connection string), user_name, password and
// role_password. Nothing has a built-in value; a missing key reads as an empty text. The
// values are secrets or lead to them: never log or show them.
class InstallationSettings {
public:
    InstallationSettings();

    const QString& path() const { return path_; }

    QString driver() const { return value("driver"); }
    QString database() const { return value("database"); }
    QString serverName() const { return value("server_name"); }
    QString userName() const { return value("user_name"); }
    QString password() const { return value("password"); }
    QString rolePassword() const { return value("role_password"); }

    // The role password; when the file has none, a new random one of 29 upper-case letters
    // and digits is generated and stored in a file readable by the owner only from before
    // the password reaches it. Throws std::runtime_error, naming the file, when it cannot be
    // stored, and when the file exists but is not an INI file (a shell profile, binary
    // data): such a file is never written.
    QString ensureRolePassword();

private:
    QString value(const char* key) const;

    QString path_;
    QSettings settings_;
};

}  // namespace host
