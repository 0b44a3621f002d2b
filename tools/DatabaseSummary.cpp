/*
 * Writes a plain-text report of a database to a text stream: a row count for each table in a fixed
 * list, then up to ten rows of VELTA_PEC.DESTINO_ABATE for each of two TIPO_DESTINO codes. print
 * runs the count section first and then the two register sections. Each section runs its queries
 * through its own db::Statement made on the held database's alias.
 */
#include "DatabaseSummary.h"

#include "platform/db/Statement.h"

namespace tools {
namespace {

// Tables counted by printCounts, in this order. Their names are joined into the SQL as they stand,
// so only constant names belong here.
const QStringList kTables = {
    QStringLiteral("VELTA_FIS.EMPRESA"),
    QStringLiteral("VELTA_FIS.PAIS"),
    QStringLiteral("VELTA_PCP.SETOR_INDUSTRIA"),
    QStringLiteral("VELTA_PCP.MOTIVO_BLOQUEIO"),
    QStringLiteral("VELTA_VEN.LAYOUT_EXP"),
    QStringLiteral("VELTA_PEC.IDADE"),
    QStringLiteral("VELTA_PEC.QUALIDADE_CARCACA"),
    QStringLiteral("VELTA_PEC.MOTIVO_DESCLASSIFICACAO"),
    QStringLiteral("VELTA_PEC.PARAMETROS"),
    QStringLiteral("VELTA_PEC.DESTINO_ABATE"),
    QStringLiteral("VELTA_PEC.DESTINO_ABATE_PROCEDENCIA"),
    QStringLiteral("VELTA_PEC.DESTINO_ABATE_PAIS"),
    QStringLiteral("VELTA_PEC.DESTINO_ABATE_CLASS_CARCACA"),
    QStringLiteral("VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE"),
    QStringLiteral("VELTA.PARAMETRO_LOG"),
};

// Most rows printRegister lists for each type.
constexpr int kListedRows = 10;

}  // namespace

// The "Destinations" section reads the rows with TIPO_DESTINO "D" and the "Origins" section those
// with "P".
void DatabaseSummary::print(QTextStream& out) const {
    printCounts(out);
    printRegister(out, QStringLiteral("Destinations"), QStringLiteral("D"));
    printRegister(out, QStringLiteral("Origins"), QStringLiteral("P"));
}

void DatabaseSummary::printCounts(QTextStream& out) const {
    out << "Rows per table:\n";
    // One statement serves every table: it is opened for a table, its count read, and closed
    // before the next table's SQL is set.
    db::Statement count(database_.alias());
    for (const QString& table : kTables) {
        // The alias N is what fieldByName reads back, e.g. SELECT COUNT(*) N FROM VELTA_FIS.PAIS.
        count.setSql({QStringLiteral("SELECT COUNT(*) N FROM ") + table});
        count.open();
        // The name is padded with dots to 40 characters and the count right-aligned in 9, so
        // VELTA_FIS.PAIS (14 characters) gets 26 dots. leftJustified does not cut a longer name,
        // which would widen that line instead.
        out << "  " << table.leftJustified(40, QLatin1Char('.')) << ' '
            << QString::number(count.fieldByName(QStringLiteral("N")).asInteger()).rightJustified(9)
            << '\n';
        count.close();
    }
}

void DatabaseSummary::printRegister(QTextStream& out, const QString& title,
                                    const QString& type) const {
    db::Statement rows(database_.alias());
    // Larger ATIVO values come first, then priority, then code; the rows listed are the first ten
    // of this order.
    rows.setSql({QStringLiteral("SELECT SIGLA, DESCRICAO, PRIORIDADE, ATIVO"),
                 QStringLiteral("  FROM VELTA_PEC.DESTINO_ABATE"),
                 QStringLiteral(" WHERE TIPO_DESTINO = :tipo"),
                 QStringLiteral(" ORDER BY ATIVO DESC, PRIORIDADE, SIGLA")});
    // The type is bound as a parameter rather than joined into the SQL.
    rows.param(QStringLiteral("tipo")).setAsString(type);
    rows.open();

    // For example "Destinations (first 10):", followed by the column headings.
    out << '\n' << title << " (first " << kListedRows << "):\n";
    out << "  " << QStringLiteral("Code").leftJustified(12) << ' '
        << QStringLiteral("Description").leftJustified(40) << ' '
        << QStringLiteral("Priority").leftJustified(10) << " State\n";
    // Stops after ten rows or at the end of the result, whichever comes first; next() runs after
    // each printed row. An empty result prints only the headings.
    for (int row = 0; row < kListedRows && !rows.eof(); ++row, rows.next()) {
        // Only ATIVO equal to 1 is shown as active; any other value prints as inactive.
        const bool active = rows.fieldByName(QStringLiteral("ATIVO")).asInteger() == 1;
        out << "  " << rows.fieldByName(QStringLiteral("SIGLA")).asString().leftJustified(12) << ' '
            << rows.fieldByName(QStringLiteral("DESCRICAO")).asString().leftJustified(40) << ' '
            << rows.fieldByName(QStringLiteral("PRIORIDADE")).asString().leftJustified(10) << ' '
            << (active ? "active" : "inactive") << '\n';
    }
}

}  // namespace tools
