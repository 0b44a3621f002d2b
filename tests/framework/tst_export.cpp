// The export of a list to CSV: the writer's quoting, and the list window's "Exportar..."
// writing what the grid shows without moving it.
#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include "framework/C_EntryGrid5.h"
#include "framework/CsvWriter.h"
#include "framework/ExportaCsv.h"
#include "framework/SqlText.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Language.h"
#include "support/FakeDialogs.h"
#include "support/Sql.h"
#include "support/TestDatabase.h"

using db::Backend;
using test::TestDatabase;

namespace {

// The UTF-8 byte order mark the writer puts before the first row; tests strip these three bytes
// before parsing.
const QByteArray kByteOrderMark = "\xEF\xBB\xBF";

// Reads CSV as a spreadsheet does: ';' between fields, CR LF between rows, fields in double
// quotes with inner quotes doubled.
QList<QStringList> parseCsv(const QString& text) {
    QList<QStringList> rows;
    QStringList row;
    QString field;
    // Inside quotes, ';', CR and LF are ordinary characters of the field.
    bool quoted = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar each = text[at];
        if (quoted) {
            // A doubled quote inside quotes adds one quote and skips the second; a single quote
            // ends the quoted part.
            if (each != '"')
                field += each;
            else if (at + 1 < text.size() && text[at + 1] == '"')
                field += text[++at];
            else
                quoted = false;
        } else if (each == '"') {
            // A quote opens quoting wherever it stands, not only at the start of a field.
            quoted = true;
        } else if (each == ';') {
            row << field;
            field.clear();
        } else if (each == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
            row << field;
            field.clear();
            rows << row;
            row.clear();
            ++at;
        } else {
            field += each;
        }
    }
    // Text after the last CR LF is dropped, so every row the tests compare must end with CR LF.
    return rows;
}

// Title defaults to empty and the column to visible.
ui::GridColumn gridColumn(const char* field, const char* title = "", bool visible = true) {
    ui::GridColumn column;
    column.fieldName = field;
    column.title = title;
    column.visible = visible;
    return column;
}

// A list window whose grid hides QUANTIDADE and whose NOME title holds a separator and quotes, so
// the header row of the file must be quoted too.
class ExportList : public TF_EntryGrid5 {
public:
    ExportList() : TF_EntryGrid5("F_ExportList", nullptr) {
        setWindowTitle("Amostra");
        auto* column = new QVBoxLayout(clientArea());
        grid = new ui::DbGrid(clientArea());
        grid->setObjectName("DBGrid1");
        grid->setReadOnly(true);
        // QUANTIDADE sits second in the grid, which is why shownRows reads model columns 0, 2 and
        // 3.
        grid->setColumns({gridColumn("ID", "Código"), gridColumn("QUANTIDADE", "", false),
                          gridColumn("NOME", "Nome; \"apelido\""), gridColumn("DATA", "Data")});
        grid->setDataSource(DS_MainTable);
        column->addWidget(grid);
        // The statement filters with WHERE ID <> :fora and sorts by NOME descending, so the export
        // must follow both.
        MainTable.setSql(SqlText::orderedBy(
            SqlText::withCondition(
                {"SELECT *", "  FROM (SELECT ID, NOME, DATA, QUANTIDADE FROM VELTA.AMOSTRA)"},
                {"WHERE ID <> :fora"}),
            "NOME", "DESC"));
        // Leaves out sample row 3, "fora do filtro".
        MainTable.param("fora").setAsInteger(3);
    }

    // The texts the grid shows, row by row, in its visible columns.
    QList<QStringList> shownRows() {
        QList<QStringList> rows;
        QStringList titles;
        // Hard-coded to the visible columns given in setColumns; it must change if that list
        // changes.
        for (int column : {0, 2, 3})
            titles << grid->model()->headerData(column, Qt::Horizontal).toString();
        rows << titles;
        // Fetches every row before the model's row count is read.
        MainTable.fetchAll();
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            QStringList texts;
            for (int column : {0, 2, 3})
                texts << grid->model()->index(row, column).data().toString();
            rows << texts;
        }
        return rows;
    }

    ui::DbGrid* grid;
};

void fillSample() {
    // Each row tests something in the file: a separator, quotes with a line break, a row the
    // filter removes, an accent with null date and quantity, and a four-digit ID with blanks
    // around its name.
    const QVariantList rows[] = {
        {1, "alfa; beta", QDateTime(QDate(2024, 1, 10), QTime()), 10},
        {2, "aspas \"duplas\"\nsegunda linha", QDateTime(QDate(2024, 2, 29), QTime()), 20},
        {3, "fora do filtro", QVariant(), 30},
        {4, "ação", QVariant(), QVariant()},
        {1234, " branco ", QDateTime(QDate(2025, 12, 31), QTime()), 5},
    };
    for (const QVariantList& row : rows)
        test::execute(
            "INSERT INTO VELTA.AMOSTRA (ID, NOME, DATA, QUANTIDADE) "
            "VALUES (:id, :nome, :data, :quantidade)",
            {{"id", row[0]}, {"nome", row[1]}, {"data", row[2]}, {"quantidade", row[3]}});
}

// Stops the export the first time it hears of rows.
class Stop : public ExportaCsv::Progress {
public:
    // Records the count it was told and returns false, which stops the export at the first report.
    bool rowsWritten(qint64 rows) override {
        heard << rows;
        return false;
    }
    QList<qint64> heard;
};

}  // namespace

class TestExport : public QObject {
    Q_OBJECT

private slots:
    // Numbers show as the module's regional settings give them.
    void initTestCase() { db::setDisplayLocale(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    void csvRow_data() {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QByteArray>("expected");
        // Plain fields, even "1,5" and an empty one, are written unquoted; every row ends with CR
        // LF.
        QTest::newRow("plain") << QStringList{"a", "1,5", ""} << QByteArray("a;1,5;\r\n");
        QTest::newRow("separator") << QStringList{"a;b"} << QByteArray("\"a;b\"\r\n");
        QTest::newRow("quote") << QStringList{"say \"hi\""} << QByteArray("\"say \"\"hi\"\"\"\r\n");
        QTest::newRow("line feed") << QStringList{"a\nb", "c"} << QByteArray("\"a\nb\";c\r\n");
        QTest::newRow("carriage return") << QStringList{"a\rb"} << QByteArray("\"a\rb\"\r\n");
        // A leading or trailing blank alone is enough to quote a field.
        QTest::newRow("blanks around")
            << QStringList{" a", "b "} << QByteArray("\" a\";\"b \"\r\n");
        // Accents go out as UTF-8 bytes, with no escaping.
        QTest::newRow("accents in UTF-8") << QStringList{"ação"} << QString("ação\r\n").toUtf8();
    }
    void csvRow() {
        QFETCH(QStringList, fields);
        QFETCH(QByteArray, expected);
        QCOMPARE(CsvWriter::row(fields), expected);
        // Parsing the bytes back must give the original fields, so the writer and parseCsv agree.
        QCOMPARE(parseCsv(QString::fromUtf8(expected)), QList<QStringList>{fields});
    }

    void writerStartsWithTheByteOrderMark() {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        CsvWriter csv(buffer);
        csv.writeRow({"x"});
        // Flushed before the buffer is read, so the row is in it.
        csv.flush();
        // The mark comes once, before the first row.
        QCOMPARE(buffer.data(), kByteOrderMark + "x\r\n");
    }

    // The file holds what the grid shows, in its order, its visible columns and titles; the
    // grid stays on its row.
    void exportOfAFilteredOrderedList_data() { test::addBackendRows(); }
    void exportOfAFilteredOrderedList() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        database.createSampleTable();
        fillSample();
        QTemporaryDir folder;
        const QString path = folder.filePath("amostra.csv");
        ui::FakeDialogs dialogs;
        // The fake file dialog answers with this path.
        dialogs.answerFileName(path);
        auto window = TF_Global_Form5::create<ExportList>();
        window->show();
        // The display format set on the field must reach the file.
        window->MainTable.fieldByName("ID").setDisplayFormat("#,##0.00");
        // Moves the record and the grid cell to row 2; both are checked after the export to show
        // it did not move them.
        window->MainTable.moveTo(2);
        window->grid->setCurrentIndex(window->grid->model()->index(2, 2));

        // Exportar1 opens the file dialog, then writes.
        window->Exportar1()->trigger();

        QCOMPARE(dialogs.fileDialogs(), QStringList{"Exportar"});
        QCOMPARE(window->MainTable.recNo(), 2);
        QCOMPARE(window->grid->currentIndex().row(), 2);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith(kByteOrderMark));
        // mid(3) drops the byte order mark before parsing.
        const QList<QStringList> rows = parseCsv(QString::fromUtf8(bytes.mid(3)));
        const QList<QStringList> shown = window->shownRows();
        // The header and four data rows: row 3 is filtered out.
        QCOMPARE(rows.size(), 5);
        for (qsizetype row = 0; row < rows.size(); ++row)
            QCOMPARE(rows[row], shown[row]);
        QCOMPARE(rows[0], QStringList({"Código", "Nome; \"apelido\"", "Data"}));
        // NOME DESC puts "ação" first, since 'ç' sorts after the 's' of "aspas"; ID 4 with the
        // Brazilian format gives "4,00", and a null date writes an empty field.
        QCOMPARE(rows[1], QStringList({"4,00", "ação", ""}));
        // " branco " sorts last because it starts with a blank; a date at midnight shows without a
        // time.
        QCOMPARE(rows[4], QStringList({"1.234,00", " branco ", "31/12/2025"}));
    }

    // Each value is written as the list shows it, whichever way the writer takes: whole
    // numbers, dates and texts straight, the rest through the field's display text.
    void valuesAsTheListShowsThem_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QVariantList>("values");  // ID, NOME, DATA, QUANTIDADE
        QTest::addColumn<QString>("idFormat");
        QTest::addColumn<QStringList>("shown");
        const QDateTime leapDay(QDate(2024, 2, 29), QTime());
        const struct {
            const char* name;
            QVariantList values;
            const char* idFormat;
            QStringList shown;
        } cases[] = {
            {"whole numbers", {1234, "a", leapDay, -42}, "", {"1234", "a", "29/02/2024", "-42"}},
            {"negative and largest plain whole number",
             {-999999999999999.0, "b", QVariant(), 2147483647},
             "",
             {"-999999999999999", "b", "", "2147483647"}},
            {"whole number past 15 digits",
             {1e15, "c", QVariant(), 0},
             "",
             {"1e+15", "c", "", "0"}},
            {"fractions", {2.5, "d", QVariant(), QVariant()}, "", {"2.5", "d", "", ""}},
            {"display format", {1234, "e", QVariant(), 7}, "#,##0.00", {"1.234,00", "e", "", "7"}},
            {"time of day",
             {1, "f", QDateTime(QDate(2025, 12, 31), QTime(8, 5)), 1},
             "",
             {"1", "f", "31/12/2025 08:05:00", "1"}},
            {"a second past midnight",
             {1, "g", QDateTime(QDate(2025, 1, 1), QTime(0, 0, 1)), 1},
             "",
             {"1", "g", "01/01/2025 00:00:01", "1"}},
            {"year of three digits",
             {1, "h", QDateTime(QDate(999, 7, 4), QTime()), 1},
             "",
             {"1", "h", "04/07/0999", "1"}},
            {"texts to quote",
             {1, "\u00A0ação; \"x\"", QVariant(), 1},
             "",
             {"1", "\u00A0ação; \"x\"", "", "1"}},
        };
        test::forEachBackend([&](Backend backend, const QString& prefix) {
            for (const auto& each : cases)
                QTest::newRow(qPrintable(prefix + each.name))
                    << backend << each.values << QString(each.idFormat) << each.shown;
        });
    }
    void valuesAsTheListShowsThem() {
        QFETCH(Backend, backend);
        QFETCH(QVariantList, values);
        QFETCH(QString, idFormat);
        QFETCH(QStringList, shown);
        TestDatabase database(backend);
        database.createSampleTable();
        test::execute(
            "INSERT INTO VELTA.AMOSTRA (ID, NOME, DATA, QUANTIDADE) "
            "VALUES (:id, :nome, :data, :quantidade)",
            {{"id", values[0]},
             {"nome", values[1]},
             {"data", values[2]},
             {"quantidade", values[3]}});
        db::Query query;
        query.setSql({"SELECT ID, NOME, DATA, QUANTIDADE FROM VELTA.AMOSTRA"});
        query.open();
        // An empty idFormat means no display format on the field.
        query.fieldByName("ID").setDisplayFormat(idFormat);
        std::vector<ExportaCsv::Coluna> colunas;
        QStringList displayed;
        for (const char* name : {"ID", "NOME", "DATA", "QUANTIDADE"}) {
            // Each Coluna is the field name, then the header title; here the title is the name
            // itself.
            colunas.push_back({name, name});
            displayed << query.fieldByName(name).displayText();
        }
        // Checked before the export, so a failure shows whether the display text or the writer
        // differs.
        QCOMPARE(displayed, shown);

        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(ExportaCsv::exporta(query, colunas, buffer));

        // The header row, then the single data row as CsvWriter would write the shown texts.
        QCOMPARE(buffer.data(), kByteOrderMark +
                                    CsvWriter::row({"ID", "NOME", "DATA", "QUANTIDADE"}) +
                                    CsvWriter::row(shown));
    }

    void cancelledFileDialogWritesNothing() {
        TestDatabase database(Backend::Sqlite);
        database.createSampleTable();
        fillSample();
        // No file name is given to the fake dialogs, so the dialog is cancelled.
        ui::FakeDialogs dialogs;
        QTemporaryDir folder;
        auto window = TF_Global_Form5::create<ExportList>();
        window->show();
        window->Exportar1()->trigger();
        QCOMPARE(dialogs.fileDialogs().size(), 1);
        // Nothing was written anywhere in the folder.
        QVERIFY(QDir(folder.path()).isEmpty());
    }

    // A list longer than the writer's block reaches the file whole, row after row.
    void longListWrittenWhole() {
        TestDatabase database(Backend::Sqlite);
        constexpr int kRows = 30000;
        // createSampleTable(n) fills IDs 1 to n with names "nome N", which the expected text
        // rebuilds.
        database.createSampleTable(kRows);
        db::Query query;
        query.setSql({"SELECT ID, NOME FROM VELTA.AMOSTRA ORDER BY ID"});
        query.open();
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // The second part of each Coluna is what goes into the header row.
        QVERIFY(ExportaCsv::exporta(query, {{"ID", "Código"}, {"NOME", "Nome"}}, buffer));
        QByteArray expected = kByteOrderMark + CsvWriter::row({"Código", "Nome"});
        for (int row = 1; row <= kRows; ++row)
            expected += CsvWriter::row({QString::number(row), QString("nome %1").arg(row)});
        QCOMPARE(buffer.data(), expected);
    }

    void stoppedExportReportsIt() {
        TestDatabase database(Backend::Sqlite);
        database.createSampleTable(2500);
        auto window = TF_Global_Form5::create<ExportList>();
        window->show();
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        Stop stop;
        // Export stops as soon as the progress object returns false, and exporta returns false to
        // say so.
        QVERIFY(!ExportaCsv::exporta(window->MainTable, ExportaCsv::colunasVisiveis(*window->grid),
                                     buffer, &stop));
        // Progress is first reported after 1000 rows, and nothing more is heard once the object
        // has refused.
        QCOMPARE(stop.heard, QList<qint64>{1000});
    }

    void menuItemFollowsTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::newRow("pt") << int(ui::Language::Portuguese) << "Exportar...";
        // Spanish uses the same caption as Portuguese.
        QTest::newRow("es") << int(ui::Language::Spanish) << "Exportar...";
        QTest::newRow("en") << int(ui::Language::English) << "Export...";
    }
    void menuItemFollowsTheLanguage() {
        QFETCH(int, language);
        QFETCH(QString, caption);
        auto window = TF_Global_Form5::create<ExportList>();
        ui::Language dispatcher;
        dispatcher.setLanguage(language);
        QCOMPARE(window->Exportar1()->text(), caption);
        // The action must also be in the window's popup menu.
        QVERIFY(window->PopupMenu1()->actions().contains(window->Exportar1()));
    }
};

QTEST_MAIN(TestExport)
#include "tst_export.moc"
