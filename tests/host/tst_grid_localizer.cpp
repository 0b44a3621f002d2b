// The translation file of the widget library's own texts: which language it takes, and what
// a missing, unreadable or empty file does.
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "host/GridLocalizer.h"

using host::GridLocalizer;

class TestGridLocalizer : public QObject {
    Q_OBJECT

private:
    // Every row writes the same file name in this one temporary folder, so each row replaces the
    // file the previous row left.
    QTemporaryDir folder_;

    QString write(const QByteArray& content) {
        const QString path = folder_.filePath("traducaodevexpress.ini");
        QFile file(path);
        // Gives the owner read and write access before opening, so a file left with no permissions
        // can be written again; a path with no file yet gets its file from the open below.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        // Truncate makes a shorter content replace all of the previous row's longer one, with no
        // leftover tail for load to read.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(path));
        // The QFile is closed when it goes out of scope on return, so the content is on disk
        // before load reads the returned path.
        file.write(content);
        return path;
    }

private slots:
    void chosenLanguage_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("one language")
            << QByteArray("[Español]\nQPlatformTheme/Cancel=Cancelar\n") << "Español"
            << "Cancelar";
        // With several sections the second is taken, not the first or the last; the three-language
        // row checks that it is not simply the last.
        QTest::newRow("two languages: the second")
            << QByteArray(
                   "[English]\nQPlatformTheme/Cancel=Cancel it\n"
                   "[Português]\nQPlatformTheme/Cancel=Cancelar\n")
            << "Português"
            << "Cancelar";
        QTest::newRow("three languages: the second")
            << QByteArray(
                   "[A]\nQPlatformTheme/Cancel=a\n[B]\nQPlatformTheme/Cancel=b\n"
                   "[C]\nQPlatformTheme/Cancel=c\n")
            << "B"
            << "b";
        // Expects comment and blank lines to be skipped, the section name and the text trimmed,
        // and the value split only at the first equals sign.
        QTest::newRow("comments, blanks and text with an equals sign")
            << QByteArray(
                   "; texts of the widgets\n\n[ Português ]\n# none\n"
                   "QPlatformTheme/Cancel = Cancelar = não\n")
            << "Português"
            << "Cancelar = não";
        // A language is still chosen when it has no text for this key, and the text falls back to
        // its source "Cancel".
        QTest::newRow("a language without the text")
            << QByteArray("[Português]\nQLineEdit/&Copy=&Copiar\n") << "Português"
            << "Cancel";
    }
    void chosenLanguage() {
        QFETCH(QByteArray, content);
        QFETCH(QString, language);
        QFETCH(QString, cancel);
        std::unique_ptr<GridLocalizer> localizer = GridLocalizer::load(write(content));
        QVERIFY(localizer);
        QCOMPARE(localizer->language(), language);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        // Destroying the localizer must take its translation away again, which the next line
        // checks.
        localizer.reset();
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
    }

    void noTranslation_data() {
        QTest::addColumn<QByteArray>("content");  // null: no file
        QTest::newRow("no file") << QByteArray();
        // Unlike the null row above, this one writes a file that holds nothing.
        QTest::newRow("empty file") << QByteArray("");
        // Texts before any section belong to no language, so load gives nothing.
        QTest::newRow("texts outside any language")
            << QByteArray("QPlatformTheme/Cancel=Cancelar\n");
    }
    void noTranslation() {
        QFETCH(QByteArray, content);
        // none.ini is never written, so this path names a file that does not exist.
        const QString path = content.isNull() ? folder_.filePath("none.ini") : write(content);
        QVERIFY(!GridLocalizer::load(path));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
    }

    void unreadableFileIsIgnored() {
        const QString path = write("[Português]\nQPlatformTheme/Cancel=Cancelar\n");
        // An empty permission set removes every read and write bit.
        QFile::setPermissions(path, QFileDevice::Permissions());
        // Some users can still read a file with no permission bits, and then the file could not be
        // shown as unreadable.
        if (access(QFile::encodeName(path).constData(), R_OK) == 0)
            QSKIP("this user reads every file");
        QVERIFY(!GridLocalizer::load(path));
    }
};

QTEST_MAIN(TestGridLocalizer)
#include "tst_grid_localizer.moc"
