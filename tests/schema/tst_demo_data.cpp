// The demo data and the destination generator: the variety a user finds at first start, on
// both backends, and generated rows that the register's list reads with its outer joins.
#include <QImage>
#include <QTest>

#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "schema/DemoData.h"
#include "support/TestDatabase.h"

using db::Backend;
using db::Statement;
using test::TestDatabase;

namespace {

// The role password given to loadDemoData. rolePasswordOpensTheRole expects it to open VELTA_USER,
// and a copy with its last character replaced by X to fail.
const QString kRolePassword = QStringLiteral("DEJB1SOPK9IWRDRXNE3VLK0EDAUH4");

// Returns the first column of the first row as text. The SQL is split at newlines into the lines
// setSql takes, so the checks can keep multi-line SQL in one string.
QString firstValue(const QString& sql) {
    Statement query;
    query.setSql(sql.split(QLatin1Char('\n')));
    query.open();
    return query.field(0).asString();
}

// What the list shows of the destination rows with ATIVO = ativo, both kinds: the rows and
// how many of them found the row each outer join reads.
struct ListCounts {
    // rows counts every listed row. The other counts take only rows whose outer join found a row
    // with a description, since COUNT of a column skips NULLs.
    qlonglong rows = 0;
    qlonglong sectors = 0;
    qlonglong blockReasons = 0;
    qlonglong layouts = 0;
    qlonglong chronologyReasons = 0;

    // Adds field by field, so listedRows can sum the counts for ATIVO 1 and ATIVO 0.
    ListCounts& operator+=(const ListCounts& other) {
        rows += other.rows;
        sectors += other.sectors;
        blockReasons += other.blockReasons;
        layouts += other.layouts;
        chronologyReasons += other.chronologyReasons;
        return *this;
    }
};

// Runs the list's joins for one ATIVO value. Rows with any other ATIVO value, or none, are not
// counted by listedRows.
ListCounts listCounts(int ativo) {
    Statement query;
    query.setSql({"SELECT COUNT(*) N_ROWS, COUNT(si.DESCRICAO) N_SECTORS,",
                  "       COUNT(mb.DESCRICAO) N_BLOCK, COUNT(lx.DESCRICAO) N_LAYOUTS,",
                  "       COUNT(md.DESCRICAO) N_REASONS", "  FROM VELTA_PEC.DESTINO_ABATE d",
                  "  LEFT OUTER JOIN VELTA_PEC.MOTIVO_DESCLASSIFICACAO md",
                  "    ON md.SIGLA = d.MOTIVO_DESCLASS_CRONOLOGIA",
                  "  LEFT OUTER JOIN VELTA_PCP.SETOR_INDUSTRIA si",
                  "    ON si.ID_SETOR_INDUSTRIA = d.ID_SETOR_INDUSTRIA",
                  "  LEFT OUTER JOIN VELTA_PCP.MOTIVO_BLOQUEIO mb",
                  "    ON mb.ID_MOTIVO_BLOQUEIO = d.ID_MOTIVO_BLOQUEIO",
                  "  LEFT OUTER JOIN VELTA_VEN.LAYOUT_EXP lx",
                  "    ON lx.ID_LAYOUT_EXP = d.ID_LAYOUT_ETIQUETA", " WHERE d.ATIVO = :ativo",
                  "   AND d.TIPO_DESTINO = DECODE(:tipo, 0, 'D', 1, 'P', d.TIPO_DESTINO)"});
    query.param("ativo").setAsFloat(ativo);
    // DECODE maps 0 to D and 1 to P; 2 falls to the default, which compares TIPO_DESTINO with
    // itself, so rows of both kinds are listed.
    query.param("tipo").setAsFloat(2);
    query.open();
    return {query.fieldByName("N_ROWS").asInteger(), query.fieldByName("N_SECTORS").asInteger(),
            query.fieldByName("N_BLOCK").asInteger(), query.fieldByName("N_LAYOUTS").asInteger(),
            query.fieldByName("N_REASONS").asInteger()};
}

ListCounts listedRows() {
    ListCounts counts = listCounts(1);
    counts += listCounts(0);
    return counts;
}

}  // namespace

class TestDemoData : public QObject {
    Q_OBJECT

private slots:
    // Drops the shared demo database after the last test.
    void cleanupTestCase() { demo_.reset(); }

    // Each row: a question put to the loaded demo data and the answer it must give.
    void demoDataHoldsWhatTheRegisterNeeds_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("expected");
        // Each entry holds a row name, SQL whose first value is read, and that value as text. In
        // the origin check, COUNT(*) - COUNT(PRIORIDADE) counts origins with no priority, and
        // COUNT minus COUNT(DISTINCT) of the classification counts repeats. Neither can be
        // negative, so a sum of 0 needs both to be 0.
        const std::vector<std::tuple<const char*, QString, QString>> checks = {
            {"every combination of active and chronology-visible reasons",
             "SELECT COUNT(*) FROM (SELECT DISTINCT ATIVO, VISIB_CRONOLOGIA\n"
             "  FROM VELTA_PEC.MOTIVO_DESCLASSIFICACAO) c",
             "4"},
            {"active and inactive block reasons of type B",
             "SELECT COUNT(*) FROM (SELECT DISTINCT ATIVO FROM VELTA_PCP.MOTIVO_BLOQUEIO\n"
             " WHERE TIPO = 'B') c",
             "2"},
            {"block reasons of other types",
             "SELECT DECODE(COUNT(*), 0, 'none', 'some') FROM VELTA_PCP.MOTIVO_BLOQUEIO\n"
             " WHERE TIPO <> 'B' AND ATIVO = 1",
             "some"},
            {"active and inactive label layouts",
             "SELECT COUNT(*) FROM (SELECT DISTINCT ATIVO FROM VELTA_VEN.LAYOUT_EXP) c", "2"},
            {"active and inactive sectors",
             "SELECT COUNT(*) FROM (SELECT DISTINCT ATIVO FROM VELTA_PCP.SETOR_INDUSTRIA) c", "2"},
            {"twenty destinations",
             "SELECT COUNT(*) FROM VELTA_PEC.DESTINO_ABATE WHERE TIPO_DESTINO = 'D'", "20"},
            {"twenty origins",
             "SELECT COUNT(*) FROM VELTA_PEC.DESTINO_ABATE WHERE TIPO_DESTINO = 'P'", "20"},
            {"inactive rows of both kinds",
             "SELECT COUNT(*) FROM (SELECT DISTINCT TIPO_DESTINO FROM VELTA_PEC.DESTINO_ABATE\n"
             " WHERE ATIVO = 0) c",
             "2"},
            {"active origins with a priority and a unique classification",
             "SELECT COUNT(*) - COUNT(PRIORIDADE) + COUNT(CLASSIFICACAO_RASTREABILIDADE)\n"
             "     - COUNT(DISTINCT CLASSIFICACAO_RASTREABILIDADE)\n"
             "  FROM VELTA_PEC.DESTINO_ABATE WHERE TIPO_DESTINO = 'P' AND ATIVO = 1",
             "0"},
            {"accepted origins of destinations",
             "SELECT DECODE(COUNT(*), 0, 'none', 'some') FROM\n"
             "  VELTA_PEC.DESTINO_ABATE_PROCEDENCIA WHERE PERMITIR = 1",
             "some"},
            {"origin relations always lead from a destination to an origin",
             "SELECT COUNT(*) FROM VELTA_PEC.DESTINO_ABATE_PROCEDENCIA r,\n"
             "       VELTA_PEC.DESTINO_ABATE d, VELTA_PEC.DESTINO_ABATE p\n"
             " WHERE d.ID_DESTINO_ABATE = r.ID_DESTINO_ABATE\n"
             "   AND p.ID_DESTINO_ABATE = r.ID_DESTINO_PROCEDENCIA\n"
             "   AND (d.TIPO_DESTINO <> 'D' OR p.TIPO_DESTINO <> 'P')",
             "0"},
            {"origins with NR, SB and SB-EX each",
             "SELECT COUNT(*) FROM VELTA_PEC.DESTINO_ABATE p\n"
             " WHERE p.TIPO_DESTINO = 'P'\n"
             "   AND (SELECT COUNT(DISTINCT s.SIGLA) FROM VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE s\n"
             "         WHERE s.ID_DESTINO_PROCEDENCIA = p.ID_DESTINO_ABATE\n"
             "           AND s.SIGLA IN ('NR', 'SB', 'SB-EX')) = 3",
             "20"},
            {"only the three control-point codes",
             "SELECT COUNT(*) FROM VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE", "60"},
            {"Chile rules on an origin that uses them",
             "SELECT DECODE(COUNT(*), 0, 'none', 'some')\n"
             "  FROM VELTA_PEC.DESTINO_ABATE_CLASS_CARCACA c, VELTA_PEC.DESTINO_ABATE p\n"
             " WHERE p.ID_DESTINO_ABATE = c.ID_DESTINO_ABATE AND p.TIPO_DESTINO = 'P'\n"
             "   AND p.UTILIZA_CLASSIFICACAO_CHILE = 1",
             "some"},
            {"changed identifications in the change log",
             "SELECT DECODE(COUNT(*), 0, 'none', 'some') FROM VELTA.PARAMETRO_LOG\n"
             " WHERE NOME_TABELA = 'VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE'\n"
             "   AND NOME_CAMPO = 'IDENTIFICACAO_SIGLA' AND VALOR_ANTERIOR IS NOT NULL",
             "some"},
            {"Brazil in Portuguese", "SELECT DESCRICAO FROM VELTA_FIS.PAIS WHERE CODIGO_PAIS = 76",
             "Brasil"},
            {"Germany in Portuguese",
             "SELECT DESCRICAO FROM VELTA_FIS.PAIS WHERE CODIGO_PAIS = 276", "Alemanha"},
            {"every country once, each with a name",
             "SELECT COUNT(DISTINCT CODIGO_PAIS) - COUNT(DESCRICAO) FROM VELTA_FIS.PAIS", "0"},
            {"parameters for every company",
             "SELECT COUNT(*) FROM VELTA_FIS.EMPRESA e WHERE NOT EXISTS\n"
             "  (SELECT 1 FROM VELTA_PEC.PARAMETROS p WHERE p.CODIGO_EMPRESA = e.CODIGO_EMPRESA)",
             "0"},
        };
        // Rows are added one backend at a time, so rows that share a backend run one after another
        // and reuse one loaded demo database.
        test::forEachBackend([&](Backend backend, const QString& prefix) {
            for (const auto& [name, sql, expected] : checks)
                QTest::newRow(qPrintable(prefix + name)) << backend << sql << expected;
        });
    }
    void demoDataHoldsWhatTheRegisterNeeds() {
        QFETCH(Backend, backend);
        QFETCH(QString, sql);
        QFETCH(QString, expected);
        demo(backend);
        QCOMPARE(firstValue(sql), expected);
    }

    void countriesAreManyAndNamed_data() { test::addBackendRows(); }
    void countriesAreManyAndNamed() {
        QFETCH(Backend, backend);
        demo(backend);
        // The demo data must hold more than 200 countries.
        QVERIFY(firstValue("SELECT COUNT(*) FROM VELTA_FIS.PAIS").toInt() > 200);
    }

    void companyLogoLoadsAsImage_data() { test::addBackendRows(); }
    void companyLogoLoadsAsImage() {
        QFETCH(Backend, backend);
        demo(backend);
        Statement logos;
        logos.setSql({"SELECT LOGOTIPO FROM VELTA_FIS.EMPRESA WHERE LOGOTIPO IS NOT NULL"});
        logos.open();
        QVERIFY(!logos.eof());
        // QImage::fromData works out the format from the bytes themselves; a null image means the
        // stored bytes do not load as an image.
        const QImage logo = QImage::fromData(logos.field(0).value().toByteArray());
        QVERIFY(!logo.isNull());
        QVERIFY(logo.width() > 0 && logo.height() > 0);
    }

    void rolePasswordOpensTheRole_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            QTest::newRow(qPrintable(prefix + "right")) << backend << kRolePassword << true;
            QTest::newRow(qPrintable(prefix + "wrong"))
                << backend << kRolePassword.chopped(1) + "X" << false;
        });
    }
    void rolePasswordOpensTheRole() {
        QFETCH(Backend, backend);
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        demo(backend);
        Statement setRole;
        // The password is placed into the statement text.
        setRole.setSql({"SET ROLE VELTA_USER IDENTIFIED BY " + password});
        if (accepted)
            setRole.execute();
        else
            QVERIFY_THROWS_EXCEPTION(db::Error, setRole.execute());
    }

    // A load that fails half-way keeps none of its rows.
    void failedLoadLeavesNothing_data() { test::addBackendRows(); }
    void failedLoadLeavesNothing() {
        QFETCH(Backend, backend);
        // Drops the shared demo database, so this test works on a database of its own. The next
        // read check loads the demo data again.
        demo_.reset();
        TestDatabase database(backend, TestDatabase::Schema);
        Statement country;
        // A country row already in place, on which the load is expected to fail.
        country.setSql({"INSERT INTO VELTA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO)",
                        "VALUES (1, 0, 'Ocupado')"});
        country.execute();

        QVERIFY_THROWS_EXCEPTION(db::Error,
                                 schema::loadDemoData(database.database(), kRolePassword));
        // After the failure, no transaction is left open, and tables the load writes to are empty,
        // so nothing it wrote before the failure was kept.
        QVERIFY(!database.database().inTransaction());
        QCOMPARE(firstValue("SELECT COUNT(*) FROM VELTA_FIS.EMPRESA"), "0");
        QCOMPARE(firstValue("SELECT COUNT(*) FROM VELTA.PAPEL_SENHA"), "0");
        QCOMPARE(firstValue("SELECT COUNT(*) FROM VELTA_PCP.SETOR_INDUSTRIA"), "0");
    }

    void fillAddsRowsTheListShows_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<bool>("withDemoData");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            QTest::newRow(qPrintable(prefix + "demo data")) << backend << true;
            QTest::newRow(qPrintable(prefix + "empty register")) << backend << false;
        });
    }
    void fillAddsRowsTheListShows() {
        QFETCH(Backend, backend);
        QFETCH(bool, withDemoData);
        demo_.reset();
        TestDatabase database(backend, TestDatabase::Schema);
        if (withDemoData)
            schema::loadDemoData(database.database(), kRolePassword);
        // The counts are taken before the fill, so that only generated rows are compared; with
        // demo data loaded the list already has rows.
        const ListCounts before = listedRows();

        schema::fillDestinations(database.database(), 1000);

        const ListCounts after = listedRows();
        QCOMPARE(after.rows - before.rows, 1000);
        // With demo data, each outer join must find rows for some generated destinations. On an
        // empty register there is nothing to join to, so every difference must be 0.
        for (const qlonglong joined :
             {after.sectors - before.sectors, after.blockReasons - before.blockReasons,
              after.layouts - before.layouts, after.chronologyReasons - before.chronologyReasons})
            QCOMPARE(joined > 0, withDemoData);
        // Both kinds of row are present afterwards, even on a register that was empty before the
        // fill.
        QCOMPARE(firstValue("SELECT COUNT(DISTINCT TIPO_DESTINO) FROM VELTA_PEC.DESTINO_ABATE"),
                 "2");
    }

    // Rows of a second fill do not repeat the codes of the first.
    void secondFillAddsNewCodes_data() { test::addBackendRows(); }
    void secondFillAddsNewCodes() {
        QFETCH(Backend, backend);
        demo_.reset();
        TestDatabase database(backend, TestDatabase::Schema);
        schema::fillDestinations(database.database(), 50);
        // 100 distinct SIGLA values over 100 generated rows mean that no code repeats, either
        // within a fill or across the two.
        schema::fillDestinations(database.database(), 50);
        QCOMPARE(firstValue("SELECT COUNT(DISTINCT SIGLA) FROM VELTA_PEC.DESTINO_ABATE"), "100");
    }

private:
    // The demo database of a backend, loaded once and shared by the checks that only read.
    void demo(Backend backend) {
        // A database that is already loaded is reused only for the same backend.
        if (demo_ && demo_->backend() == backend)
            return;
        // The old database is destroyed before the next one is made; assigning make_unique
        // directly would build the new one while the old one was still open.
        demo_.reset();
        demo_ = std::make_unique<TestDatabase>(backend, TestDatabase::Schema);
        schema::loadDemoData(demo_->database(), kRolePassword);
    }

    // Empty until a read check calls demo; tests that build their own database reset it first.
    std::unique_ptr<TestDatabase> demo_;
};

QTEST_MAIN(TestDemoData)
#include "tst_demo_data.moc"
