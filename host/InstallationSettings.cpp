#include "InstallationSettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cstring>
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

// Why a settings file is not an INI file that QSettings can safely rewrite, or an empty text
// when it is one: text in UTF-8 whose lines are each blank, a comment, a [section] or a
// key=value line with a key of one word. A shell profile or binary data fails.
QString notIniReason(const QByteArray& content) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(content);
    if (utf8.hasError() || content.contains('\0'))
        return QStringLiteral("it is not text");
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#') ||
            (line.startsWith(u'[') && line.endsWith(u']')))
            continue;
        const QString key = line.section(QLatin1Char('='), 0, 0).trimmed();
        if (!line.contains(u'=') || key.isEmpty() || std::ranges::any_of(key, [](QChar c) {
                return c.isSpace() || c.category() == QChar::Other_Control;
            }))
            return QStringLiteral("line %1 is neither a [section], a comment nor a key=value line")
                .arg(i + 1);
    }
    return QString();
}

// Throws when the file exists and is not an INI file: QSettings would rewrite it whole, and
// whatever the file is for would then hold the role password.
void requireIniFile(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the installation settings " + path.toStdString() +
                                 ": " + file.errorString().toStdString());
    const QString reason = notIniReason(file.readAll());
    if (!reason.isEmpty())
        throw std::runtime_error("the installation settings " + path.toStdString() +
                                 " are not an INI file (" + reason.toStdString() +
                                 "); the role password was not stored in it");
}

// Makes the file readable by its owner only before anything secret is written into it: a
// new file is created so, an existing one is narrowed first. QSettings then writes through
// a temporary file that takes the existing file's mode.
void makePrivate(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const int file = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    struct stat status {};
    const bool narrowed = file >= 0 && ::fstat(file, &status) == 0 &&
                          ((status.st_mode & 0777) == 0600 || ::fchmod(file, 0600) == 0);
    const int error = errno;
    if (file >= 0)
        ::close(file);
    if (!narrowed)
        throw std::runtime_error("cannot make the installation settings " + path.toStdString() +
                                 " private: " + std::strerror(error));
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

    requireIniFile(path_);
    QDir().mkpath(QFileInfo(path_).absolutePath());
    makePrivate(path_);
    const QString password = randomPassword();
    settings_.setValue(QStringLiteral("database/role_password"), password);
    settings_.sync();
    if (settings_.status() != QSettings::NoError)
        throw std::runtime_error("cannot write the installation settings " + path_.toStdString());
    return password;
}

}  // namespace host
