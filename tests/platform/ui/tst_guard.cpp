// The guard: every exception of a handler goes to the exception event, except the silent
// abort; nothing ever leaves the guard, not even a failure of the event itself.
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <stdexcept>

#include "platform/db/Error.h"
#include "platform/ui/Guard.h"

using Thrower = std::function<void()>;
// Lets a throwing callable be a data column, so each row picks its own kind of exception.
Q_DECLARE_METATYPE(Thrower)

namespace {

// One call of the exception event: the object passed to Guard::run and the what() text.
struct Reported {
    QObject* sender;
    QString message;
};

}  // namespace

class TestGuard : public QObject {
    Q_OBJECT

    QList<Reported> reported_;

    // Installs a handler that appends each reported exception to reported_, converting what() from
    // UTF-8 so accented messages compare equal.
    void recordExceptions() {
        ui::Guard::setExceptionHandler([this](QObject* sender, const std::exception& error) {
            reported_.append({sender, QString::fromUtf8(error.what())});
        });
    }

private slots:
    // Runs before every test, so each starts with an empty record and the recording handler.
    // cleanup removes the handler after each test, so none carries over into the next.
    void init() {
        reported_.clear();
        recordExceptions();
    }
    void cleanup() { ui::Guard::clearExceptionHandler(); }

    void exceptionReachesTheEvent_data() {
        QTest::addColumn<Thrower>("thrower");
        QTest::addColumn<QString>("message");
        QTest::newRow("database error")
            << Thrower([] { throw db::Error("ORA-00001: restrição exclusiva violada"); })
            << "ORA-00001: restrição exclusiva violada";
        QTest::newRow("standard exception")
            << Thrower([] { throw std::out_of_range("índice fora do intervalo"); })
            << "índice fora do intervalo";
        // An exception that is not a std::exception still reaches the event, as one whose text is
        // "Unknown exception".
        QTest::newRow("not a standard exception")
            << Thrower([] { throw 42; }) << "Unknown exception";
    }
    void exceptionReachesTheEvent() {
        QFETCH(Thrower, thrower);
        QFETCH(QString, message);
        QObject button;
        // Reaching the next line at all shows that run caught the exception.
        ui::Guard::run(&button, thrower);
        QCOMPARE(reported_.size(), 1);
        QCOMPARE(reported_[0].sender, &button);
        QCOMPARE(reported_[0].message, message);
    }

    void silentAbortIsDropped() {
        // Any warning fails the test, so the abort must be neither reported nor logged.
        QTest::failOnWarning(QRegularExpression(".*"));
        ui::Guard::run(nullptr, [] { throw db::Abort(); });
        QVERIFY(reported_.isEmpty());
    }

    // With no handler installed, run logs a warning that carries the sender's object name and the
    // message.
    void withoutEventTheExceptionIsLogged() {
        ui::Guard::clearExceptionHandler();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unhandled exception.*B_Grava.*"
                                                              "sem conexão"));
        QObject button;
        button.setObjectName("B_Grava");
        ui::Guard::run(&button, [] { throw db::Error("sem conexão"); });
        QVERIFY(reported_.isEmpty());
    }

    // Passes only if run contains the handler's own exception and logs it as a warning instead of
    // letting it escape.
    void failingEventIsContained() {
        ui::Guard::setExceptionHandler([](QObject*, const std::exception&) {
            throw std::runtime_error("the error window failed");
        });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*the error window failed"));
        ui::Guard::run(nullptr, [] { throw std::runtime_error("first"); });
    }

    // The event may be cleared while it runs (the module unloading); it finishes safely and
    // is never called again afterwards.
    void clearedEventIsNeverCalledAgain() {
        QStringList seen;
        const QString window = "TF_Erro";
        ui::Guard::setExceptionHandler([&seen, window](QObject*, const std::exception& error) {
            // Clearing the handler from inside itself must not break this call, which still
            // records "first".
            ui::Guard::clearExceptionHandler();
            seen.append(window + ": " + error.what());
        });
        ui::Guard::run(nullptr, [] { throw std::runtime_error("first"); });
        // The second exception finds no handler and is only logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*second"));
        ui::Guard::run(nullptr, [] { throw std::runtime_error("second"); });
        QCOMPARE(seen, QStringList{"TF_Erro: first"});
    }

    // The slot may take the signal's arguments or none. A throw in it is reported with the
    // signal's sender, not the context object.
    void connectedHandlerRunsThroughTheGuard() {
        QObject sender;
        QObject context;
        QString received;
        int withoutArguments = 0;
        ui::connectGuarded(&sender, &QObject::objectNameChanged, &context,
                           [&](const QString& name) {
                               received = name;
                               throw std::runtime_error("handler failed");
                           });
        ui::connectGuarded(&sender, &QObject::objectNameChanged, &context,
                           [&] { ++withoutArguments; });

        sender.setObjectName("B_Novo");

        QCOMPARE(received, QString("B_Novo"));
        // The first slot's exception does not stop the second slot from running.
        QCOMPARE(withoutArguments, 1);
        QCOMPARE(reported_.size(), 1);
        QCOMPARE(reported_[0].sender, &sender);
        QCOMPARE(reported_[0].message, QString("handler failed"));
    }
};

QTEST_GUILESS_MAIN(TestGuard)
#include "tst_guard.moc"
