/*
 * Keeps an INI settings file and hands out the role password stored in it. The path comes from
 * VELTA_SETTINGS or, when that is empty, from the application's writable configuration folder. The
 * first request that finds no password creates one, saves it and restricts the file to its owner.
 */
#include "InstallationSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <stdexcept>

namespace tools {
namespace {

const QString kRolePasswordKey = QStringLiteral("database/role_password");

// An empty or unset variable both fall back to the default location.
QString settingsPath() {
    const QString fromEnvironment = qEnvironmentVariable("VELTA_SETTINGS");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/velta.ini");
}

QString randomPassword() {
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString password;
    // 29 characters, each drawn from the system generator out of 36 letters and digits.
    for (int i = 0; i < 29; ++i)
        password += alphabet.at(QRandomGenerator::system()->bounded(alphabet.size()));
    return password;
}

}  // namespace

// path_ is declared before settings_, so it is set first and can be passed to it.
InstallationSettings::InstallationSettings()
    : path_(settingsPath()), settings_(path_, QSettings::IniFormat) {}

QString InstallationSettings::rolePassword() {
    const QString stored = settings_.value(kRolePasswordKey).toString();
    // A stored password is returned unchanged; only a missing or empty one is replaced.
    if (!stored.isEmpty())
        return stored;

    const QString password = randomPassword();
    // The folder may not exist yet on a first run, so it is created before writing.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    settings_.setValue(kRolePasswordKey, password);
    // sync writes to disk now, so write errors show in status() before the password is handed out.
    settings_.sync();
    if (settings_.status() != QSettings::NoError ||
        !QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner))
        throw std::runtime_error("cannot write the installation settings " + path_.toStdString());
    return password;
}

}  // namespace tools
