// Secrets stay secret: the role password, its stored hash and the sign-in password of a
// connection the module opens by itself appear in no error text, no message of the program, no
// clipboard text, no settings file that others may read and, on PostgreSQL, no line of the server's
// log, which records every statement (log_statement = all). The module connects, saves, fails a
// save, and is refused a wrong role password and, on PostgreSQL, a wrong sign-in password.
#include <sys/stat.h>

#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "host/InstallationSettings.h"
#include "host/U_Datamodule_Library.h"
#include "host/U_Rotinas.h"
#include "platform/db/Driver.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "support/TestDatabase.h"

using db::Backend;
using test::TestDatabase;

namespace {

// The role that signs in with a password on the test cluster (scripts/with-postgres).
const QString kLoginRole = QStringLiteral("velta_secreto");

QString randomSecret(const QString& prefix) {
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString secret = prefix;
    for (int i = 0; i < 20; ++i)
        secret += alphabet.at(QRandomGenerator::global()->bounded(alphabet.size()));
    return secret;
}

// Every message the program writes through Qt while it lives.
class CapturedMessages {
public:
    CapturedMessages() {
        captured_ = &messages;
        previous_ = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
                *captured_ << message;
                previous_(type, context, message);
            });
    }
    ~CapturedMessages() {
        qInstallMessageHandler(previous_);
        captured_ = nullptr;
    }

    QStringList messages;

private:
    static inline QStringList* captured_ = nullptr;
    static inline QtMessageHandler previous_ = nullptr;
};

int fileMode(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 0777)
                                                                     : -1;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The error text of what `act` throws; empty when it throws nothing.
QString errorOf(const std::function<void()>& act) {
    try {
        act();
    } catch (const db::Error& error) {
        return error.message();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}

QString sha256Hex(const QString& text) {
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// What the test sets up with secrets in it, run without its statements reaching the server's
// log.
void unlogged(TestDatabase& database, const std::function<void()>& setUp) {
    const bool postgres = database.backend() == Backend::Postgres;
    if (postgres)
        database.connection().exec(QStringLiteral("SET log_statement = 'none'"));
    setUp();
    if (postgres)
        database.connection().exec(QStringLiteral("RESET log_statement"));
}

// Stores the role password as the database keeps it: the hash of the salt "sal" followed by
// the password, which it returns.
QString storeRoleHash(const QString& alias, const QString& password) {
    const QString hash = sha256Hex("sal" + password);
    db::Statement statement(alias);
    statement.setSql({"INSERT INTO VELTA.PAPEL_SENHA (ROLE_NAME, SALT, HASH)",
                      "VALUES ('VELTA_USER', 'sal', :hash)"});
    statement.param("hash").setAsString(hash);
    statement.execute();
    return hash;
}

// A login role with the password.
void createLoginRole(db::Connection& connection, const QString& password) {
    connection.exec(QStringLiteral("DROP ROLE IF EXISTS ") + kLoginRole);
    connection.exec(QStringLiteral("CREATE ROLE ") + kLoginRole +
                    QStringLiteral(" LOGIN SUPERUSER PASSWORD '") + password + "'");
}

struct Challenge {
    QString salt;
    QString nonce;
};

// The role's salt and a fresh challenge, from the session of the database named alias.
Challenge askChallenge(const QString& alias) {
    db::Statement statement(alias);
    statement.setSql(
        {"SELECT VELTA.SAL_PAPEL('VELTA_USER') SAL, VELTA.DESAFIO_PAPEL() DESAFIO FROM DUAL"});
    statement.open();
    return {statement.fieldByName("SAL").asString(), statement.fieldByName("DESAFIO").asString()};
}

// The proof that answers a challenge: SHA-256 of the stored hash followed by the challenge.
QString proofOf(const QString& password, const Challenge& challenge) {
    return sha256Hex(sha256Hex(challenge.salt + password) + challenge.nonce);
}

// "ok" when the session of the database named alias enables the role with the proof,
// "refused" when it refuses it with the role check's message.
QString answer(const QString& alias, const QString& proof) {
    db::Statement statement(alias);
    statement.setSql({"SELECT VELTA.SET_ROLE('VELTA_USER', :prova) R FROM DUAL"});
    statement.param("prova").setAsString(proof);
    try {
        statement.execute();
    } catch (const db::Error& error) {
        return error.message().contains("Senha inválida para o papel VELTA_USER")
                   ? QStringLiteral("refused")
                   : error.message();
    }
    return QStringLiteral("ok");
}

// The parameter list with the user and password replaced.
QStringList signingInAs(QStringList params, const QString& user, const QString& password) {
    params.removeIf([](const QString& param) {
        return param.startsWith("USER NAME=", Qt::CaseInsensitive) ||
               param.startsWith("PASSWORD=", Qt::CaseInsensitive);
    });
    return params + QStringList{"USER NAME=" + user, "PASSWORD=" + password};
}

}  // namespace

class TestSecrets : public QObject {
    Q_OBJECT

private slots:
    void connectSaveAndFailures_data() { test::addBackendRows(); }
    void connectSaveAndFailures() {
        QFETCH(Backend, backend);
        CapturedMessages captured;
        QTemporaryDir folder;
        const QString settingsPath = folder.filePath("velta.ini");
        qputenv("VELTA_SETTINGS", QFile::encodeName(settingsPath));
        const QString rolePassword = host::InstallationSettings().ensureRolePassword();
        const QString loginPassword = randomSecret("LOGIN");
        const QString wrongRolePassword = randomSecret("WRONGROLE");
        const QString wrongLoginPassword = randomSecret("WRONGLOGIN");

        TestDatabase database(backend, TestDatabase::Schema, "Host");
        QString roleHash;
        unlogged(database, [&] { roleHash = storeRoleHash("Host", rolePassword); });
        const QStringList secrets{rolePassword, roleHash, loginPassword, wrongRolePassword,
                                  wrongLoginPassword};
        QStringList params = database.connectParams();
        if (backend == Backend::Postgres) {
            unlogged(database, [&] { createLoginRole(database.connection(), loginPassword); });
            params = signingInAs(params, kLoginRole, loginPassword);
            QSettings settings(settingsPath, QSettings::IniFormat);
            settings.setValue("database/user_name", kLoginRole);
            settings.setValue("database/password", loginPassword);
        }

        QStringList errors;
        {
            TDataModule_Library dataModule;
            dataModule.Database1.setParams(params);
            errors << errorOf([] { QVERIFY(!EmpresaCorrente().isNull()); });
            const auto save = [&] {
                db::Statement statement(dataModule.Database1.alias());
                statement.setSql(
                    {"INSERT INTO VELTA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, "
                     "DESCRICAO, TIPO_DESTINO) VALUES (1, 'S1', 'Salvo', 'D')"});
                statement.execute();
            };
            errors << errorOf(save);
            QCOMPARE(errors, QStringList({"", ""}));
            const QString duplicate = errorOf(save);
            QVERIFY(!duplicate.isEmpty());
            errors << duplicate;
            dataModule.Database1.close();

            QSettings(settingsPath, QSettings::IniFormat)
                .setValue("database/role_password", wrongRolePassword);
            const QString refusedRole = errorOf([] { EmpresaCorrente(); });
            QVERIFY2(refusedRole.contains("Senha inválida para o papel VELTA_USER"),
                     qPrintable(refusedRole));
            errors << refusedRole;
            QSettings(settingsPath, QSettings::IniFormat)
                .setValue("database/role_password", rolePassword);
        }
        if (backend == Backend::Postgres) {
            TDataModule_Library dataModule;
            dataModule.Database1.setParams(signingInAs(params, kLoginRole, wrongLoginPassword));
            const QString refusedLogin = errorOf([] { EmpresaCorrente(); });
            QVERIFY(!refusedLogin.isEmpty());
            errors << refusedLogin;
        }

        const QString clipboard = QApplication::clipboard()->text();
        const QString everything = errors.join('\n') + captured.messages.join('\n') + clipboard;
        for (const QString& secret : secrets)
            QVERIFY2(!everything.contains(secret), qPrintable(everything));
        QCOMPARE(fileMode(settingsPath) & 077, 0);

        const QString serverLog = qEnvironmentVariable("VELTA_TEST_PG_LOG");
        if (backend == Backend::Postgres && !serverLog.isEmpty()) {
            const QByteArray log = contents(serverLog);
            QVERIFY(log.contains("log_statement") || log.contains("statement:"));
            QVERIFY(log.contains("DESAFIO_PAPEL") && log.contains("SET_ROLE"));
            for (const QString& secret : secrets)
                QVERIFY2(!log.contains(secret.toUtf8()), qPrintable(secret));
        }
        qunsetenv("VELTA_SETTINGS");
    }

    // The role check takes each challenge once, in the session that asked for it: a proof
    // enables the role once, and a replayed one, one of a replaced challenge, one after a
    // wrong answer or one sent in another session is refused. Steps: "challenge" asks for a
    // new one; "right N" and "wrong N" answer the N-th challenge with the proof of the right
    // or a wrong password; "elsewhere N" answers it right in another session, which has asked
    // for a challenge of its own.
    void roleCheckTakesEachChallengeOnce_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("answers");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            const auto row = [&](const char* name, const QStringList& steps,
                                 const QStringList& answers) {
                QTest::newRow(qPrintable(prefix + name)) << backend << steps << answers;
            };
            row("right password", {"challenge", "right 1"}, {"ok"});
            row("wrong password", {"challenge", "wrong 1"}, {"refused"});
            row("proof replayed", {"challenge", "right 1", "right 1"}, {"ok", "refused"});
            row("replayed after a new challenge", {"challenge", "right 1", "challenge", "right 1"},
                {"ok", "refused"});
            row("challenge replaced", {"challenge", "challenge", "right 1"}, {"refused"});
            row("right after wrong", {"challenge", "wrong 1", "right 1"}, {"refused", "refused"});
            row("next challenge after wrong", {"challenge", "wrong 1", "challenge", "right 2"},
                {"refused", "ok"});
            row("another session", {"challenge", "elsewhere 1"}, {"refused"});
            row("no challenge asked", {"right 0"}, {"refused"});
        });
    }
    void roleCheckTakesEachChallengeOnce() {
        QFETCH(Backend, backend);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, answers);
        const QString password = QStringLiteral("SENHA2024X9");
        TestDatabase database(backend);
        storeRoleHash("Data_Base", password);
        db::Database elsewhere(QStringLiteral("Elsewhere"));
        elsewhere.setParams(database.connectParams());

        QList<Challenge> challenges{Challenge()};
        QStringList answered;
        for (const QString& step : steps) {
            const QString action = step.section(' ', 0, 0);
            const Challenge challenge = challenges.value(step.section(' ', 1).toInt());
            if (action == "challenge") {
                challenges << askChallenge("Data_Base");
                QCOMPARE(challenges.last().salt, QString("sal"));
                QCOMPARE(challenges.last().nonce.size(), 64);
            } else if (action == "right") {
                answered << answer("Data_Base", proofOf(password, challenge));
            } else if (action == "wrong") {
                answered << answer("Data_Base", proofOf(password + "X", challenge));
            } else {
                askChallenge(elsewhere.alias());
                answered << answer(elsewhere.alias(), proofOf(password, challenge));
            }
        }
        QCOMPARE(answered, answers);
    }
};

QTEST_MAIN(TestSecrets)
#include "tst_secrets.moc"
