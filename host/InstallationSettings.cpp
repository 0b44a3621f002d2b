#include "InstallationSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <stdexcept>

namespace host {
namespace {

QString settingsPath() {
    const QString fromEnvironment = qEnvironmentVariable("VELTA_SETTINGS");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/velta/velta.ini");
}

QString randomPassword() {
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString password;
    for (int i = 0; i < 29; ++i)
        password += alphabet.at(QRandomGenerator::system()->bounded(alphabet.size()));
    return password;
}

}  // namespace

InstallationSettings::InstallationSettings()
    : path_(settingsPath()), settings_(path_, QSettings::IniFormat) {}

QString InstallationSettings::value(const char* key) const {
    return settings_.value(QStringLiteral("database/") + QLatin1String(key)).toString();
}

QString InstallationSettings::ensureRolePassword() {
    const QString stored = rolePassword();
    if (!stored.isEmpty())
        return stored;

    const QString password = randomPassword();
    QDir().mkpath(QFileInfo(path_).absolutePath());
    settings_.setValue(QStringLiteral("database/role_password"), password);
    settings_.sync();
    if (settings_.status() != QSettings::NoError ||
        !QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner))
        throw std::runtime_error("cannot write the installation settings " + path_.toStdString());
    return password;
}

}  // namespace host
