/*
 * Builds, once each, the SQL text the destination editor runs against VELTA_PEC.DESTINO_ABATE and
 * its linked tables, each statement as a QStringList with one line per entry. The four statements
 * behind updateSql() are all generated from one column list, so insert, update, delete and refresh
 * stay in step when a column is added or removed there. The other statements are written out
 * literally, and the list query sits apart from them. Each accessor keeps its result in a
 * function-local static, built on the first call and returned by reference afterwards.
 */
#include "DestinoAbateModel.h"

namespace destinations {

namespace {

// Only the four generated statements use this name. listQuery and the other literal statements
// spell the table out themselves, so a change here does not reach them.
const QString kTable = QStringLiteral("VELTA_PEC.DESTINO_ABATE");

// The columns of the table in the order the insert lists them.
const QStringList kColumns = {
    QStringLiteral("ID_DESTINO_ABATE"),
    QStringLiteral("SIGLA"),
    QStringLiteral("DESCRICAO"),
    QStringLiteral("CLASSIFICA_BRINCO_DIF_DIA"),
    QStringLiteral("UTILIZA_CRONOLOGIA"),
    QStringLiteral("FORMA_CLASSIFICACAO_CRONOLOGIA"),
    QStringLiteral("MODELO_RASTREABILIDADE"),
    QStringLiteral("DATA_ABATE"),
    QStringLiteral("PH"),
    QStringLiteral("TEMPO_MATURACAO"),
    QStringLiteral("CLASSIFICADO_ABATE"),
    QStringLiteral("IMPRIME_ETIQUETA"),
    QStringLiteral("QUANTIDADE_TEMPO"),
    QStringLiteral("LAYOUT_ETIQUETA"),
    QStringLiteral("UTILIZA_CONTROLE_PECA"),
    QStringLiteral("EXIGENCIA_CRONOLOGIA"),
    QStringLiteral("MES_MININO_CRONOLOGIA"),
    QStringLiteral("MES_MAXIMO_CRONOLOGIA"),
    QStringLiteral("CLASSIFICACAO_RASTREABILIDADE"),
    QStringLiteral("DESCLASSIFICA_PH"),
    QStringLiteral("LIMITE_PH"),
    QStringLiteral("MINIMO_PH"),
    QStringLiteral("LIMITE_PH_MATURADO"),
    QStringLiteral("MINIMO_PH_MATURADO"),
    QStringLiteral("MERCADO_INTERNO"),
    QStringLiteral("TIPO_DESTINO"),
    QStringLiteral("TEXTO_ADICIONAL"),
    QStringLiteral("DATA_PRODUCAO_DATA_ABATE"),
    QStringLiteral("VALIDAR_SEXO_CARCACA_QUARTEIO"),
    QStringLiteral("PRIORIDADE"),
    QStringLiteral("LOTE_ABATE_TESTEIRA"),
    QStringLiteral("EXIGE_CONFERENCIA_ASSINATURA"),
    QStringLiteral("ATIVO"),
    QStringLiteral("USUARIO_DESATIVACAO"),
    QStringLiteral("DATA_DESATIVACAO"),
    QStringLiteral("MOTIVO_DESCLASS_CRONOLOGIA"),
    QStringLiteral("EXIGE_ETIQUETA_INTERNA"),
    QStringLiteral("REBAIXA_PROCEDENCIA_LOTE_AUT"),
    QStringLiteral("RASTREADO"),
    QStringLiteral("UTILIZA_SEPARACAO_LOTE"),
    QStringLiteral("QTDE_MAXIMA_KG_LOTE"),
    QStringLiteral("FORMATACAO_LOTE"),
    QStringLiteral("TEMPO_PARADA_LOTE"),
    QStringLiteral("COLETA_PRIMEIRA_CAIXA_LOTE"),
    QStringLiteral("COLETA_ALEATORIA_CAIXA_LOTE"),
    QStringLiteral("QTDE_CAIXA_COLETA_LOTE"),
    QStringLiteral("COLETA_ULTIMA_CAIXA_LOTE"),
    QStringLiteral("UTILIZA_COLETA_LOTE"),
    QStringLiteral("CONTROLE_LOTE_POR_OP"),
    QStringLiteral("UTILIZA_CLASSIFICACAO_CHILE"),
    QStringLiteral("EXIGE_CONTROLE_CONTRA_MARCA"),
    QStringLiteral("VOLUME_MAXIMO_CONTRA_MARCA"),
    QStringLiteral("PESO_MAXIMO_CONTRA_MARCA"),
    QStringLiteral("GERAR_PRODUCAO_BLOQUEADA"),
    QStringLiteral("ID_SETOR_INDUSTRIA"),
    QStringLiteral("ID_MOTIVO_BLOQUEIO"),
    QStringLiteral("OBSERVACAO_BLOQUEIO"),
    QStringLiteral("IMPRIMIR_ETIQUETA_P1"),
    QStringLiteral("ID_LAYOUT_ETIQUETA"),
    QStringLiteral("PORTA_IMPRESSAO_PONTO1"),
};

// The columns, one a line as format makes each of them, between parentheses.
QStringList columnList(const QString& format) {
    // Worked through, format "%1" gives "  (ID_DESTINO_ABATE," then "   SIGLA," and so on down to
    // "   PORTA_IMPRESSAO_PONTO1)". Format ":%1" gives the same lines with each name as a
    // parameter. Because both lists come from the same kColumns, the n-th column always pairs with
    // the n-th placeholder.
    QStringList lines;
    for (qsizetype i = 0; i < kColumns.size(); ++i) {
        const bool last = i + 1 == kColumns.size();
        lines << (i == 0 ? QStringLiteral("  (") : QStringLiteral("   ")) +
                     format.arg(kColumns[i]) + (last ? QStringLiteral(")") : QStringLiteral(","));
    }
    return lines;
}

// Each value is a named parameter spelled exactly like its column, so the binder must provide one
// value for every entry of kColumns.
QStringList insertSql() {
    return QStringList{QStringLiteral("insert into ") + kTable} + columnList(QStringLiteral("%1")) +
           QStringList{QStringLiteral("values")} + columnList(QStringLiteral(":%1"));
}

// Both "%1" markers in "%1 = :%1" take the name, which gives lines such as "SIGLA = :SIGLA". The
// last column gets no comma, so the where line follows directly. ID_DESTINO_ABATE is itself in the
// set list, while the row is found through the separate :OLD_ID_DESTINO_ABATE parameter.
QStringList modifySql() {
    QStringList lines{QStringLiteral("update ") + kTable};
    for (qsizetype i = 0; i < kColumns.size(); ++i) {
        const bool last = i + 1 == kColumns.size();
        lines << (i == 0 ? QStringLiteral("   set ") : QStringLiteral("       ")) +
                     QStringLiteral("%1 = :%1").arg(kColumns[i]) +
                     (last ? QString() : QStringLiteral(","));
    }
    lines << QStringLiteral(" where ID_DESTINO_ABATE = :OLD_ID_DESTINO_ABATE");
    return lines;
}

// Finds the row through the same :OLD_ID_DESTINO_ABATE parameter that the update uses.
QStringList deleteSql() {
    return {QStringLiteral("delete /*PRG#7731*/ from ") + kTable,
            QStringLiteral(" where ID_DESTINO_ABATE = :OLD_ID_DESTINO_ABATE")};
}

// The list's description of the type of the row d, computed from the row alone. Plain text,
// so that it is there before any other file's static data that builds the list query.
constexpr char kDescricaoTipo[] =
    "DECODE(d.TIPO_DESTINO, 'D', 'Destino', 'Procedência') DESCRICAO_TIPO";

// The row as the database holds it, locked until the save ends, with the description of its
// type, so that a row inserted through the list shows it once stored.
QStringList refreshSql() {
    // The alias d is required because kDescricaoTipo refers to d.TIPO_DESTINO. DECODE gives
    // 'Destino' only for 'D'. Every other value, null included, falls to the default and becomes
    // 'Procedência'.
    return {QStringLiteral("select ") + kColumns.join(QStringLiteral(", ")) + QStringLiteral(", ") +
                QString::fromUtf8(kDescricaoTipo),
            QStringLiteral("  from ") + kTable + QStringLiteral(" d"),
            QStringLiteral(" where ID_DESTINO_ABATE = :OLD_ID_DESTINO_ABATE"),
            QStringLiteral("   for update")};
}

}  // namespace

// Lists the destinations with their type description and the descriptions of their motive, sector,
// block reason and layout. Left joins keep rows that have none of these, and those descriptions
// come back null. For :tipo, 0 keeps 'D' rows and 1 keeps 'P' rows. Any other value compares
// d.TIPO_DESTINO with itself, so both types appear, though a row whose type is null never does.
// :ativo filters on ATIVO. The rows follow PRIORIDADE through the outer SELECT *. SUBSTR keeps the
// first 10 characters of the converted stop time. The final empty entry adds a blank last line.
const QStringList& listQuery() {
    static const QStringList sql = {
        QStringLiteral("SELECT *"),
        QStringLiteral("  FROM (SELECT d.*,"),
        QStringLiteral("               ") + QString::fromUtf8(kDescricaoTipo) + QStringLiteral(","),
        QStringLiteral("               md.DESCRICAO DESCRICAO_MOTIVO,"),
        QStringLiteral("               SUBSTR(velta.converte_numero_em_horas("
                       "d.TEMPO_PARADA_LOTE), 1, 10) DESC_TEMPO_PARADA_LOTE,"),
        QStringLiteral("               si.CODIGO_SETOR CODIGO_SETOR_INDUSTRIA,"),
        QStringLiteral("               si.DESCRICAO DESCRICAO_SETOR_INDUSTRIA,"),
        QStringLiteral("               mb.CODIGO_MOTIVO_BLOQUEIO CODIGO_MOTIVO_BLOQUEIO,"),
        QStringLiteral("               mb.DESCRICAO DESCRICAO_MOTIVO_BLOQUEIO,"),
        QStringLiteral("               lx.DESCRICAO DESCRICAO_LAYOUT"),
        QStringLiteral("          FROM VELTA_PEC.DESTINO_ABATE d"),
        QStringLiteral("          LEFT OUTER JOIN VELTA_PEC.MOTIVO_DESCLASSIFICACAO md"),
        QStringLiteral("            ON md.SIGLA = d.MOTIVO_DESCLASS_CRONOLOGIA"),
        QStringLiteral("          LEFT OUTER JOIN VELTA_PCP.SETOR_INDUSTRIA si"),
        QStringLiteral("            ON si.ID_SETOR_INDUSTRIA = d.ID_SETOR_INDUSTRIA"),
        QStringLiteral("          LEFT OUTER JOIN VELTA_PCP.MOTIVO_BLOQUEIO mb"),
        QStringLiteral("            ON mb.ID_MOTIVO_BLOQUEIO = d.ID_MOTIVO_BLOQUEIO"),
        QStringLiteral("          LEFT OUTER JOIN VELTA_VEN.LAYOUT_EXP lx"),
        QStringLiteral("            ON lx.ID_LAYOUT_EXP = d.ID_LAYOUT_ETIQUETA"),
        QStringLiteral("         WHERE d.ATIVO = :ativo"),
        QStringLiteral("           AND d.TIPO_DESTINO = DECODE(:tipo, 0, 'D', 1, 'P', "
                       "d.TIPO_DESTINO)"),
        QStringLiteral("         ORDER BY d.PRIORIDADE)"),
        QString(),
    };
    return sql;
}

// Built on the first call from the four generators above, passed in the order modify, insert,
// delete, refresh.
const db::UpdateSql& updateSql() {
    static const db::UpdateSql sql{modifySql(), insertSql(), deleteSql(), refreshSql()};
    return sql;
}

// Column names paired with starting values. Columns not listed here, such as SIGLA, DESCRICAO and
// PRIORIDADE, get no value from this list. ATIVO 1 together with TIPO_DESTINO 'D' makes a new
// record match the list query when :ativo is 1 and :tipo is 0.
const std::vector<ColumnDefault>& newRecordDefaults() {
    static const std::vector<ColumnDefault> defaults = {
        {"CLASSIFICA_BRINCO_DIF_DIA", 0},
        {"FORMA_CLASSIFICACAO_CRONOLOGIA", QStringLiteral("G")},
        {"UTILIZA_CRONOLOGIA", 0},
        {"MODELO_RASTREABILIDADE", QStringLiteral("S")},
        {"DATA_ABATE", 0},
        {"PH", 0},
        {"TEMPO_MATURACAO", 0},
        {"CLASSIFICADO_ABATE", 0},
        {"IMPRIME_ETIQUETA", 0},
        {"UTILIZA_CONTROLE_PECA", 0},
        {"EXIGENCIA_CRONOLOGIA", 0},
        {"MES_MININO_CRONOLOGIA", 0},
        {"MES_MAXIMO_CRONOLOGIA", 0},
        {"DESCLASSIFICA_PH", 0},
        {"MERCADO_INTERNO", 0},
        {"DATA_PRODUCAO_DATA_ABATE", 0},
        {"TIPO_DESTINO", QStringLiteral("D")},
        {"VALIDAR_SEXO_CARCACA_QUARTEIO", 0},
        {"LOTE_ABATE_TESTEIRA", 0},
        {"EXIGE_CONFERENCIA_ASSINATURA", 0},
        {"REBAIXA_PROCEDENCIA_LOTE_AUT", 0},
        {"ATIVO", 1},
        {"EXIGE_ETIQUETA_INTERNA", 0},
        {"RASTREADO", 0},
        {"UTILIZA_SEPARACAO_LOTE", 0},
        {"COLETA_PRIMEIRA_CAIXA_LOTE", 0},
        {"COLETA_ALEATORIA_CAIXA_LOTE", 0},
        {"UTILIZA_COLETA_LOTE", 0},
        {"COLETA_ULTIMA_CAIXA_LOTE", 0},
        {"CONTROLE_LOTE_POR_OP", 0},
        {"UTILIZA_CLASSIFICACAO_CHILE", 0},
        {"EXIGE_CONTROLE_CONTRA_MARCA", 0},
        {"GERAR_PRODUCAO_BLOQUEADA", 0},
    };
    return defaults;
}

}  // namespace destinations

namespace destinations {

// Returns the descriptions of other active destinations that share the given
// CLASSIFICACAO_RASTREABILIDADE. An empty result means no clash. A null classification compares as
// unknown in SQL, so it finds no rows.
const QStringList& classificacaoDuplicadaSql() {
    static const QStringList sql = {
        QStringLiteral("SELECT DESCRICAO  "),
        QStringLiteral(" FROM VELTA_PEC.DESTINO_ABATE D  "),
        QStringLiteral(" WHERE ID_DESTINO_ABATE <> :ID_DESTINO_ABATE "),
        QStringLiteral("  AND CLASSIFICACAO_RASTREABILIDADE =   :CLASSIFICACAO_RASTREABILIDADE "),
        QStringLiteral("  AND ATIVO = 1 "),
    };
    return sql;
}

// Gives the id and description of the active sector with the given code. An unknown or inactive
// code returns no row.
const QStringList& setorIndustriaSql() {
    static const QStringList sql = {
        QStringLiteral("SELECT SI.ID_SETOR_INDUSTRIA, "),
        QStringLiteral("       SI.DESCRICAO "),
        QStringLiteral("  FROM VELTA_PCP.SETOR_INDUSTRIA SI "),
        QStringLiteral(" WHERE SI.CODIGO_SETOR = :CODIGO_SETOR "),
        QStringLiteral("   AND SI.ATIVO = 1 "),
    };
    return sql;
}

// Finds only active block reasons of type 'B', matched by their code.
const QStringList& motivoBloqueioSql() {
    static const QStringList sql = {
        QStringLiteral("SELECT MB.ID_MOTIVO_BLOQUEIO, "),
        QStringLiteral("       MB.DESCRICAO "),
        QStringLiteral("  FROM VELTA_PCP.MOTIVO_BLOQUEIO MB "),
        QStringLiteral(" WHERE MB.TIPO = 'B' "),
        QStringLiteral("   AND MB.ATIVO = 1 "),
        QStringLiteral("   AND MB.CODIGO_MOTIVO_BLOQUEIO  = :CODIGO_MOTIVO_BLOQUEIO "),
    };
    return sql;
}

// Changes the three flags of a single origin link, found by the link's own key.
const QStringList& procedenciaUpdateSql() {
    static const QStringList sql = {
        QStringLiteral("UPDATE /*PRG #7731*/ VELTA_PEC.DESTINO_ABATE_PROCEDENCIA"),
        QStringLiteral("   SET PERMITIR = :PERMITIR,"),
        QStringLiteral("       CLASSIFICACOES_PERMITIDAS = :CLASSIFICACOES_PERMITIDAS,"),
        QStringLiteral("       EXIGE_CLASSIFICACAO_CHILE = :EXIGE_CLASSIFICACAO_CHILE"),
        QStringLiteral(" WHERE ID_DESTINO_ABATE_PROCEDENCIA = :ID_DESTINO_ABATE_PROCEDENCIA"),
    };
    return sql;
}

// Reads one next value of the link sequence from DUAL. procedenciaInsertSql takes its key as a
// parameter and does not call the sequence itself.
const QStringList& procedenciaChaveSql() {
    static const QStringList sql = {
        QStringLiteral("SELECT /*PRG #7731*/ velta_pec.sq_destino_abate_procedencia.NEXTVAL"),
        QStringLiteral("  FROM DUAL"),
    };
    return sql;
}

// The caller supplies all six values, the key among them.
const QStringList& procedenciaInsertSql() {
    static const QStringList sql = {
        QStringLiteral("INSERT /*PRG #7731*/ INTO VELTA_PEC.DESTINO_ABATE_PROCEDENCIA"),
        QStringLiteral(
            "  (ID_DESTINO_ABATE_PROCEDENCIA, ID_DESTINO_ABATE, ID_DESTINO_PROCEDENCIA,"),
        QStringLiteral("   PERMITIR, CLASSIFICACOES_PERMITIDAS, EXIGE_CLASSIFICACAO_CHILE)"),
        QStringLiteral("VALUES"),
        QStringLiteral(
            "  (:ID_DESTINO_ABATE_PROCEDENCIA, :ID_DESTINO_ABATE, :ID_DESTINO_PROCEDENCIA,"),
        QStringLiteral("   :PERMITIR, :CLASSIFICACOES_PERMITIDAS, :EXIGE_CLASSIFICACAO_CHILE)"),
    };
    return sql;
}

// Returns the record's id only when it is an origin ('P') that has no SIGLA_IDENT_RASTREABILIDADE
// rows. A destination ('D'), or an origin that already has siglas, returns no row.
const QStringList& origemSemSiglasSql() {
    static const QStringList sql = {
        QStringLiteral("SELECT D.ID_DESTINO_ABATE"),
        QStringLiteral("  FROM VELTA_PEC.DESTINO_ABATE D"),
        QStringLiteral(" WHERE D.ID_DESTINO_ABATE = :ID_DESTINO_ABATE"),
        QStringLiteral("   AND D.TIPO_DESTINO = 'P'"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1"),
        QStringLiteral("                     FROM VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE S"),
        QStringLiteral("                    WHERE S.ID_DESTINO_PROCEDENCIA = D.ID_DESTINO_ABATE)"),
    };
    return sql;
}

// :SIGLA fills both SIGLA and IDENTIFICACAO_SIGLA. The key comes from the sequence inside the
// insert, and :ID_DESTINO_ABATE is stored as ID_DESTINO_PROCEDENCIA.
const QStringList& siglaInsertSql() {
    static const QStringList sql = {
        QStringLiteral("INSERT INTO VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE"),
        QStringLiteral("  (ID_SIGLA_IDENT_RASTREABILIDADE, SIGLA, IDENTIFICACAO_SIGLA,"),
        QStringLiteral("   ID_DESTINO_PROCEDENCIA)"),
        QStringLiteral("VALUES"),
        QStringLiteral("  (VELTA_PEC.SQ_SIGLA_IDENT_RASTREABILIDADE.NEXTVAL, :SIGLA, :SIGLA,"),
        QStringLiteral("   :ID_DESTINO_ABATE)"),
    };
    return sql;
}

const QStringList& siglasPontoControle() {
    static const QStringList siglas = {QStringLiteral("NR"), QStringLiteral("SB"),
                                       QStringLiteral("SB-EX")};
    return siglas;
}

// Lists every active origin paired with its link row for :id_destino_abate. That condition is in
// the ON clause and not in WHERE, so origins without a link still appear. For example, with
// origins A and B where only A is linked, both rows come back. B's row gets the destination id,
// its own id as origin, and PERMITIR and EXIGE_CLASSIFICACAO_CHILE set to 0. Its link key and
// CLASSIFICACOES_PERMITIDAS stay null, which marks a link not yet stored.
const QStringList& procedenciasDestinoSql() {
    static const QStringList sql = {
        QStringLiteral("SELECT /*PRG#7732*/ DAP.ID_DESTINO_ABATE_PROCEDENCIA,"),
        QStringLiteral("       NVL(DAP.ID_DESTINO_ABATE, :id_destino_abate) ID_DESTINO_ABATE,"),
        QStringLiteral("       NVL(DAP.ID_DESTINO_PROCEDENCIA, P.ID_DESTINO_ABATE) "
                       "ID_DESTINO_PROCEDENCIA,"),
        QStringLiteral("       NVL(DAP.PERMITIR, 0) PERMITIR,"),
        QStringLiteral("       P.SIGLA SIGLA_PROCEDENCIA,"),
        QStringLiteral("       P.DESCRICAO DESCRICAO_PROCEDENCIA,"),
        QStringLiteral("       NVL(DAP.EXIGE_CLASSIFICACAO_CHILE, 0) EXIGE_CLASSIFICACAO_CHILE,"),
        QStringLiteral("       DAP.CLASSIFICACOES_PERMITIDAS"),
        QStringLiteral("  FROM VELTA_PEC.DESTINO_ABATE P"),
        QStringLiteral("  LEFT OUTER JOIN VELTA_PEC.DESTINO_ABATE_PROCEDENCIA DAP"),
        QStringLiteral("    ON DAP.ID_DESTINO_PROCEDENCIA = P.ID_DESTINO_ABATE"),
        QStringLiteral("   AND DAP.ID_DESTINO_ABATE = :id_destino_abate"),
        QStringLiteral(" WHERE P.TIPO_DESTINO = 'P'"),
        QStringLiteral("   AND P.ATIVO = 1"),
    };
    return sql;
}

// One row for each link stored for the destination, and no row when it has none.
const QStringList& procedenciasGravadasSql() {
    static const QStringList sql = {
        QStringLiteral("SELECT id_destino_abate"),
        QStringLiteral("  FROM VELTA_PEC.DESTINO_ABATE_PROCEDENCIA"),
        QStringLiteral(" WHERE id_destino_abate = :id_destino_abate"),
    };
    return sql;
}

// COUNT(*) always returns exactly one row, which holds 0 when the destination has no links.
const QStringList& contaProcedenciasSql() {
    static const QStringList sql = {
        QStringLiteral("SELECT COUNT(*)"),
        QStringLiteral("  FROM VELTA_PEC.DESTINO_ABATE_PROCEDENCIA"),
        QStringLiteral(" WHERE id_destino_abate = :id_destino_abate"),
    };
    return sql;
}

// Removes every origin link of the destination in one statement.
const QStringList& excluiProcedenciasSql() {
    static const QStringList sql = {
        QStringLiteral("DELETE /*PRG#7732*/ FROM VELTA_PEC.DESTINO_ABATE_PROCEDENCIA"),
        QStringLiteral(" WHERE id_destino_abate = :id_destino_abate"),
    };
    return sql;
}

// Lists every country, sorted by description. selecionado is 1 when the country is linked to
// :id_destino_abate and 0 otherwise.
const QStringList& paisesSql() {
    static const QStringList sql = {
        QStringLiteral("SELECT P.id_pais, P.codigo_pais, P.descricao,"),
        QStringLiteral("       CASE WHEN EXISTS (SELECT 1"),
        QStringLiteral("                           FROM VELTA_PEC.DESTINO_ABATE_PAIS DP"),
        QStringLiteral("                          WHERE DP.ID_PAIS = P.ID_PAIS"),
        QStringLiteral("                            AND DP.ID_DESTINO_ABATE = :id_destino_abate)"),
        QStringLiteral("            THEN 1 ELSE 0 END selecionado"),
        QStringLiteral("  FROM VELTA_FIS.PAIS P"),
        QStringLiteral(" ORDER BY P.descricao"),
    };
    return sql;
}

// An unknown country code returns no row.
const QStringList& paisSql() {
    static const QStringList sql = {
        QStringLiteral("SELECT ID_PAIS"),
        QStringLiteral("  FROM VELTA_FIS.PAIS"),
        QStringLiteral(" WHERE CODIGO_PAIS = :CODIGO_PAIS"),
    };
    return sql;
}

// The key comes from the sequence, so the caller binds only the destination and the country.
const QStringList& paisInsertSql() {
    static const QStringList sql = {
        QStringLiteral("INSERT INTO VELTA_PEC.DESTINO_ABATE_PAIS"),
        QStringLiteral("  (ID_DESTINO_ABATE_PAIS, ID_DESTINO_ABATE, ID_PAIS)"),
        QStringLiteral("VALUES"),
        QStringLiteral("  (VELTA_PEC.SQ_DESTINO_ABATE_PAIS.NEXTVAL, :ID_DESTINO_ABATE, :ID_PAIS)"),
    };
    return sql;
}

// Removes one country from one destination. A pair that is not stored changes nothing.
const QStringList& paisDeleteSql() {
    static const QStringList sql = {
        QStringLiteral("DELETE FROM VELTA_PEC.DESTINO_ABATE_PAIS"),
        QStringLiteral(" WHERE ID_PAIS = :ID_PAIS"),
        QStringLiteral("   AND ID_DESTINO_ABATE = :ID_DESTINO_ABATE"),
    };
    return sql;
}

}  // namespace destinations
