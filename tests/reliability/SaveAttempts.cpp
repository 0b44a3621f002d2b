/*
 * Drives the destination list window through repeated saves, so that reliability tests can fail
 * each save at every fault point. Seed helpers insert fixed rows. SaveAttempts::prepare() stages
 * the next change in the window's list, save() hands it to the detail editor, and stored() and
 * pending() read the database and the list to judge what survived. saveUnderEveryFault() repeats a
 * cycle of prepare, fail, save, check and retry, moving the fault point one step further each
 * time, until a save meets no fault.
 */
#include "SaveAttempts.h"

#include <QTest>

#include "destinations/DestinoAbateProcedencias.h"
#include "destinations/U_DestinoAbateDetalhe.h"
#include "platform/db/Error.h"
#include "platform/ui/Guard.h"
#include "support/RecordedErrors.h"
#include "support/Sql.h"

namespace test {

namespace {

// D1 and P2 as seeded by addSaveRegister.
constexpr int kDestino = 9001;
constexpr int kOrigemNova = 9003;

// Binds id to :id and reads the query's single scalar result.
int count(const QString& sql, double id) {
    return scalar(sql, {{"id", id}}).toInt();
}

int records(double id) {
    return count("SELECT COUNT(*) FROM VELTA_PEC.DESTINO_ABATE WHERE ID_DESTINO_ABATE = :id", id);
}

int originRows(double id) {
    return count(
        "SELECT COUNT(*) FROM VELTA_PEC.DESTINO_ABATE_PROCEDENCIA WHERE ID_DESTINO_ABATE = :id",
        id);
}

int codes(double id) {
    return count(
        "SELECT COUNT(*) FROM VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE "
        "WHERE ID_DESTINO_PROCEDENCIA = :id",
        id);
}

// "all" or "none" when the counts are all the ones or all the others, else the counts.
QString verdict(const QList<int>& counts, const QList<int>& all, const QList<int>& none) {
    // For example, verdict({1, 1}, {1, 2}, {0, 0}) returns "partial: 1,1".
    if (counts == all)
        return QStringLiteral("all");
    if (counts == none)
        return QStringLiteral("none");
    QStringList parts;
    for (int value : counts)
        parts << QString::number(value);
    return QStringLiteral("partial: ") + parts.join(',');
}

}  // namespace

void addSaveRegister() {
    execute(
        {"INSERT INTO VELTA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, DESCRICAO, "
         "TIPO_DESTINO, ATIVO, PRIORIDADE, CLASSIFICACAO_RASTREABILIDADE)",
         "SELECT 9001, 'D1', 'Destino 1', 'D', 1, '1', 'C1' FROM DUAL",
         "UNION ALL SELECT 9002, 'P1', 'Origem 1', 'P', 1, '2', 'C2' FROM DUAL",
         "UNION ALL SELECT 9003, 'P2', 'Origem 2', 'P', 1, '3', 'C3' FROM DUAL"});
    execute(
        "INSERT INTO VELTA_PEC.DESTINO_ABATE_PROCEDENCIA (ID_DESTINO_ABATE_PROCEDENCIA, "
        "ID_DESTINO_ABATE, ID_DESTINO_PROCEDENCIA, PERMITIR) VALUES (9010, 9001, 9002, 1)");
}

void addDeletableDestination(int attempt) {
    // Each attempt gets rows of its own. Attempt 3 gives ID 9103, and its code X3 fills SIGLA,
    // DESCRICAO, PRIORIDADE and the classification.
    const int id = 9100 + attempt;
    const QString code = "X" + QString::number(attempt);
    execute({"INSERT INTO VELTA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, DESCRICAO, "
             "TIPO_DESTINO, ATIVO, PRIORIDADE, CLASSIFICACAO_RASTREABILIDADE)",
             "VALUES (:id, :sigla, :sigla, 'D', 1, :sigla, :sigla)"},
            {{"id", id}, {"sigla", code}});
    // The origin row reuses the destination's ID as its own key and links the destination to P1
    // (9002).
    execute(
        "INSERT INTO VELTA_PEC.DESTINO_ABATE_PROCEDENCIA (ID_DESTINO_ABATE_PROCEDENCIA, "
        "ID_DESTINO_ABATE, ID_DESTINO_PROCEDENCIA, PERMITIR) VALUES (:id, :id, 9002, 1)",
        {{"id", id}});
}

QStringList shownErrors(const ui::FakeDialogs& dialogs, const std::function<void()>& action) {
    RecordedErrors errors;
    // Only dialog texts added after this point are returned, so messages from earlier actions are
    // left out.
    const qsizetype before = dialogs.texts().size();
    ui::Guard::run(nullptr, action);
    return errors.messages + dialogs.texts().mid(before);
}

void addSaveCaseRows() {
    QTest::addColumn<SaveCase>("kind");
    QTest::newRow("new destination with origins") << SaveCase::NewDestination;
    QTest::newRow("new origin with its codes") << SaveCase::NewOrigin;
    QTest::newRow("change") << SaveCase::Change;
    QTest::newRow("delete") << SaveCase::Delete;
}

void saveUnderEveryFault(SaveAttempts& attempts, const ui::FakeDialogs& dialogs,
                         const FaultPoints& faults, const db::Database& database,
                         const std::function<void()>& afterFault) {
    // n counts fault points from 1. The loop ends only when a save runs with no fault fired.
    for (int n = 1;; ++n) {
        const QString point = QStringLiteral("fault point %1: ").arg(n);
        // Each pass stages a fresh change, so the next pass never repeats a change already stored.
        attempts.prepare();
        faults.failAt(n);
        const QStringList shown = shownErrors(dialogs, [&] { attempts.save(); });
        const bool fired = faults.fired();
        // Faults are turned off before the checks and the retry, so both run against a working
        // disk.
        faults.failAt(0);
        if (!fired) {
            QVERIFY2(shown.isEmpty(), qPrintable(point + shown.join(" | ")));
            QVERIFY2(attempts.stored() == "all", qPrintable(point + attempts.stored()));
            // At least one point must have fired; n - 1 is their number. For example, the first
            // pass with no fault at n = 5 reports 4 points.
            QVERIFY(n > 1);
            qInfo("%d fault points", n - 1);
            return;
        }
        QVERIFY2(shown.size() == 1, qPrintable(point + shown.join(" | ")));
        QVERIFY2(attempts.stored() == "none", qPrintable(point + attempts.stored()));
        QVERIFY2(attempts.pending(), qPrintable(point + "the change was lost"));
        QVERIFY2(!database.inTransaction(), qPrintable(point));
        if (afterFault)
            afterFault();
        // QVERIFY failing inside afterFault returns only from afterFault, so the loop checks for a
        // failure itself.
        if (QTest::currentTestFailed())
            return;

        // The same change is saved again, now without a fault, and must be stored in full.
        attempts.save();
        QVERIFY2(attempts.stored() == "all", qPrintable(point + attempts.stored()));
    }
}

SaveAttempts::SaveAttempts(SaveCase kind)
    : kind_(kind), window_(TF_Global_Form5::create<TF_DestinoAbate>()) {
    window_->show();
    // Destinations and origins alike.
    window_->MainTable.close();
    // The list is closed before its parameter is changed and opened again afterwards.
    window_->MainTable.param("TIPO").setAsInteger(2);
    window_->MainTable.open();
}

SaveAttempts::~SaveAttempts() = default;

double SaveAttempts::key() const {
    return window_->MainTable.fieldByName("ID_DESTINO_ABATE").asFloat();
}

void SaveAttempts::prepare() {
    // attempt_ starts at 1 and numbers the codes and IDs of each change.
    ++attempt_;
    switch (kind_) {
        case SaveCase::NewDestination:
            return prepareNewRecord(QStringLiteral("D"));
        case SaveCase::NewOrigin:
            return prepareNewRecord(QStringLiteral("P"));
        case SaveCase::Change:
            return prepareChange();
        case SaveCase::Delete:
            return prepareDelete();
    }
}

// A new record with a code and classification of its own; a destination accepts P1.
void SaveAttempts::prepareNewRecord(const QString& tipo) {
    db::Query& list = window_->MainTable;
    const QString code = tipo + QString::number(attempt_);
    list.append();
    // id_ is taken from the new row right after append; stored() and pending() find the record by
    // it.
    id_ = key();
    list.fieldByName("SIGLA").setAsString(code);
    list.fieldByName("DESCRICAO").setAsString("Novo " + code);
    list.fieldByName("TIPO_DESTINO").setAsString(tipo);
    // Attempt 2 of a destination gives SIGLA D2, PRIORIDADE "2" and classification "ND2".
    list.fieldByName("PRIORIDADE").setAsString(QString::number(attempt_));
    list.fieldByName("CLASSIFICACAO_RASTREABILIDADE").setAsString("N" + code);
    // A new origin needs no origin list.
    if (tipo != QLatin1String("D"))
        return;
    DestinoAbateProcedencias& origins = *window_->procedencias();
    origins.CarregarProcedencias(id_);
    if (!origins.cdsDestinoProcedencia.locate("SIGLA_PROCEDENCIA", "P1"))
        throw db::Error(QStringLiteral("P1 is not in the origin list"));
    origins.cdsDestinoProcedencia.edit();
    origins.cdsDestinoProcedencia.fieldByName("PERMITIR").setAsInteger(1);
    origins.cdsDestinoProcedencia.post();
}

// D1 with a new description, and P2 allowed when it was not, and the other way round.
void SaveAttempts::prepareChange() {
    db::Query& list = window_->MainTable;
    id_ = kDestino;
    // before_ is read before the edit, so stored() can tell an untouched database from a changed
    // one.
    before_ = changeState();
    if (!list.locate("SIGLA", "D1"))
        throw db::Error(QStringLiteral("D1 is not listed"));
    list.edit();
    list.fieldByName("DESCRICAO").setAsString("Alterado " + QString::number(attempt_));
    DestinoAbateProcedencias& origins = *window_->procedencias();
    origins.CarregarProcedencias(id_);
    if (!origins.cdsDestinoProcedencia.locate("SIGLA_PROCEDENCIA", "P2"))
        throw db::Error(QStringLiteral("P2 is not in the origin list"));
    db::Field& permitir = origins.cdsDestinoProcedencia.fieldByName("PERMITIR");
    origins.cdsDestinoProcedencia.edit();
    // 1 becomes 0 and any other value becomes 1, so each attempt flips the value; stored() expects
    // the same flip from before_.
    permitir.setAsInteger(permitir.asInteger() == 1 ? 0 : 1);
    origins.cdsDestinoProcedencia.post();
}

// A destination of its own that accepts P1, listed and current.
void SaveAttempts::prepareDelete() {
    id_ = 9100 + attempt_;
    // The row is inserted only when it is missing, so an attempt whose delete failed finds its row
    // still there.
    if (records(id_) == 0)
        addDeletableDestination(attempt_);
    // Reopening the list makes a row inserted just now appear in it.
    window_->MainTable.close();
    window_->MainTable.open();
    if (!window_->MainTable.locate("SIGLA", "X" + QString::number(attempt_)))
        throw db::Error(QStringLiteral("The destination to delete is not listed"));
}

void SaveAttempts::save() {
    // Passes Yes as the answer to the editor's delete.
    if (kind_ == SaveCase::Delete)
        return F_DestinoAbateDetalhe->ExcluiRegistro(window_->MainTable, false,
                                                     int(ui::Answer::Yes));
    // The editor saves the list it points to, so the window's list is assigned before every Grava.
    F_DestinoAbateDetalhe->MainTable = &window_->MainTable;
    F_DestinoAbateDetalhe->Grava();
}

// D1's description and whether it allows P2 ("-" without a row for P2).
QString SaveAttempts::changeState() const {
    // MAX returns one row, NULL when D1 has no row for P2; that case becomes "-".
    const QVariant permitir = scalar(
        "SELECT MAX(PERMITIR) FROM VELTA_PEC.DESTINO_ABATE_PROCEDENCIA "
        "WHERE ID_DESTINO_ABATE = :id AND ID_DESTINO_PROCEDENCIA = :origem",
        {{"id", kDestino}, {"origem", kOrigemNova}});
    // With the seeded rows, the first reading is "Destino 1:-".
    return scalar("SELECT DESCRICAO FROM VELTA_PEC.DESTINO_ABATE WHERE ID_DESTINO_ABATE = :id",
                  {{"id", kDestino}})
               .toString() +
           ':' + (permitir.isNull() ? QStringLiteral("-") : QString::number(permitir.toInt()));
}

QString SaveAttempts::stored() const {
    switch (kind_) {
        case SaveCase::NewDestination:
            // P1 and P2 are the active origins listed.
            return verdict({records(id_), originRows(id_)}, {1, 2}, {0, 0});
        case SaveCase::NewOrigin:
            return verdict({records(id_), codes(id_)}, {1, 3}, {0, 0});
        case SaveCase::Delete:
            return verdict({records(id_), originRows(id_)}, {0, 0}, {1, 1});
        case SaveCase::Change:
            break;
    }
    const QString now = changeState();
    // The expected state is the attempt's description plus the flipped value: ":1" before gives 0,
    // while ":0" or "-" gives 1. Before "Destino 1:-", attempt 1 expects "Alterado 1:1".
    const QString expected =
        "Alterado " + QString::number(attempt_) + ':' +
        (before_.endsWith(QLatin1String(":1")) ? QStringLiteral("0") : QStringLiteral("1"));
    if (now == expected)
        return QStringLiteral("all");
    // Any state other than before_ or the expected one is reported as partial, showing what is now
    // stored.
    return now == before_ ? QStringLiteral("none") : "partial: " + now;
}

bool SaveAttempts::pending() {
    db::Query& list = window_->MainTable;
    switch (kind_) {
        case SaveCase::Delete:
            // After a failed delete the row must be found in the list again.
            return list.locate("SIGLA", "X" + QString::number(attempt_));
        case SaveCase::Change:
            // The list must still be editing or holding cached updates, with the description this
            // attempt typed.
            return (list.state() == db::DataSetState::Edit || list.updatesPending()) &&
                   list.fieldByName("DESCRICAO").asString() ==
                       "Alterado " + QString::number(attempt_);
        case SaveCase::NewDestination:
        case SaveCase::NewOrigin:
            // The list must still be inserting or holding cached updates, with the current row
            // keyed id_ and its code ending in the attempt's number.
            return (list.state() == db::DataSetState::Insert || list.updatesPending()) &&
                   key() == id_ &&
                   list.fieldByName("SIGLA").asString().endsWith(QString::number(attempt_));
    }
    // Reached only when kind_ holds none of the listed cases.
    return false;
}

}  // namespace test
