// The yardstick of velta-host's start: a bare Qt program that opens the same SQLite file,
// shows the register's list statement in a QTableView over a QSqlQueryModel and quits once
// the view has painted its rows, as velta-host does with --close-after 0.
// Usage: bench_bare_list DATABASE_FILE

#include <sqlite3.h>

#include <QApplication>
#include <QEvent>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTextStream>
#include <QTimer>

#include "destinations/DestinoAbateModel.h"
#include "platform/db/Dialect.h"
#include "platform/db/sqlite/SqliteConnection.h"
#include "schema/routines/Registration.h"

namespace {

// Closes every window once the watched widget has painted: the program ends with its rows on
// the screen, not before the first paint.
class CloseAfterPaint : public QObject {
public:
    explicit CloseAfterPaint(QWidget* watched) { watched->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, &QApplication::closeAllWindows);
        }
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: bench_bare_list DATABASE_FILE\n";
        return 2;
    }
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    database.setDatabaseName(QString::fromLocal8Bit(argv[1]));
    if (!database.open()) {
        QTextStream(stderr) << database.lastError().text() << '\n';
        return 1;
    }
    // The statement calls the functions and routines that the register's own connections
    // get; an SQLite file keeps none of them.
    const QVariant driverHandle = database.driver()->handle();
    schema::registerWithDatabaseLayer();
    const std::unique_ptr<db::Connection> functions =
        db::sqlite::adoptSqlite(*static_cast<sqlite3* const*>(driverHandle.constData()));
    const db::NativeStatement& list =
        functions->dialect()
            .translate(destinations::listQuery().join(QLatin1Char('\n')))
            .statements[0];

    // Qt counts each marker as it stands, so each occurrence of ?N gets a name of its own.
    // As the list window opens: "Ativos" and "Destino".
    QString sql;
    QVariantList values;
    const QRegularExpression marker(QStringLiteral("\\?(\\d+)"));
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : marker.globalMatch(list.sql)) {
        const QString& name = list.paramNames[match.captured(1).toInt() - 1];
        sql += list.sql.mid(from, match.capturedStart() - from) +
               QStringLiteral(":p%1").arg(values.size());
        values << (name.compare(QLatin1String("ativo"), Qt::CaseInsensitive) == 0 ? 1 : 0);
        from = match.capturedEnd();
    }
    sql += list.sql.mid(from);
    QSqlQuery query(database);
    query.prepare(sql);
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(QStringLiteral(":p%1").arg(i), values[i]);
    if (!query.exec()) {
        QTextStream(stderr) << query.lastError().text() << '\n';
        return 1;
    }
    QSqlQueryModel model;
    model.setQuery(std::move(query));
    QTableView view;
    view.setModel(&model);
    view.resize(800, 500);
    const CloseAfterPaint closing(view.viewport());
    view.show();
    return app.exec();
}
