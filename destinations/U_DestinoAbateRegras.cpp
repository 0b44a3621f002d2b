// The save rules of the destination list window: the checks of a record before it is posted,
// and the writes that follow the post.
#include <optional>
#include <utility>

#include "DestinoAbateModel.h"
#include "DestinoAbateProcedencias.h"
#include "U_DestinoAbate.h"
#include "U_DestinoAbateDetalhe.h"
#include "host/U_Rotinas.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "ui_F_DestinoAbateDetalhe.h"

namespace {

const QString kChileLetters = QStringLiteral("VCUON");

db::Field& field(db::DataSet& dataSet, const char* name) {
    return dataSet.fieldByName(QLatin1String(name));
}

// A column read as text, surrounding blanks removed.
QString trimmed(db::DataSet& dataSet, const char* name) {
    return field(dataSet, name).asString().trimmed();
}

// A column read as a number; null reads as 0.
double number(db::DataSet& dataSet, const char* name) {
    return field(dataSet, name).asFloat();
}

void refuseWithWarningBox(const QString& text) {
    ui::dialogs().warningBox(text);
    throw db::Abort();
}

void refuseWithDialog(const QString& text, ui::DialogType type) {
    ui::dialogs().messageDlg(text, type, ui::Button::Ok);
    throw db::Abort();
}

// A code of another register that a record names, and how the record keeps its key and
// description.
struct CodeLookup {
    const QStringList& sql;
    const char* param;
    const char* code;
    const char* id;
    const char* description;
    const char* missing;
    const char* invalid;
};

// The key and description of an active code, from its lookup (a statement of its own, freed
// before the record is touched). An empty code, or one that is not active, is refused; the
// latter also clears the key and description.
void completeCode(db::DataSet& dataSet, const CodeLookup& lookup) {
    if (field(dataSet, lookup.code).asString().isEmpty())
        refuseWithDialog(QString::fromUtf8(lookup.missing), ui::DialogType::Warning);
    std::optional<std::pair<QVariant, QVariant>> found;
    {
        db::Statement statement;
        statement.setSql(lookup.sql);
        statement.param(QLatin1String(lookup.param)).setAsFloat(number(dataSet, lookup.code));
        statement.open();
        if (!statement.eof())
            found = std::pair{statement.value(0), statement.value(1)};
    }
    if (!found) {
        field(dataSet, lookup.description).clear();
        field(dataSet, lookup.id).clear();
        refuseWithDialog(QString::fromUtf8(lookup.invalid), ui::DialogType::Warning);
    }
    field(dataSet, lookup.description).setValue(found->second);
    field(dataSet, lookup.id).setValue(found->first);
}

const CodeLookup kSetor{destinations::setorIndustriaSql(),
                        "CODIGO_SETOR",
                        "CODIGO_SETOR_INDUSTRIA",
                        "ID_SETOR_INDUSTRIA",
                        "DESCRICAO_SETOR_INDUSTRIA",
                        "Atenção! Está selecionado Gerar Produção Bloqueada e não foi informado o "
                        "Setor Responsável.",
                        "Setor Responsável inválido ou não esta ativo no Sistema!"};
const CodeLookup kMotivo{destinations::motivoBloqueioSql(),
                         "CODIGO_MOTIVO_BLOQUEIO",
                         "CODIGO_MOTIVO_BLOQUEIO",
                         "ID_MOTIVO_BLOQUEIO",
                         "DESCRICAO_MOTIVO_BLOQUEIO",
                         "Atenção! Está selecionado Gerar Produção Bloqueada e não foi informado "
                         "o Motivo.",
                         "Motivo Bloqueio inválido ou não esta ativo no Sistema!"};

// The columns a record without blocked production keeps empty, in the order they are cleared.
constexpr const char* kBlockedProduction[] = {
    "ID_SETOR_INDUSTRIA",       "ID_MOTIVO_BLOQUEIO",     "OBSERVACAO_BLOQUEIO",
    "CODIGO_SETOR_INDUSTRIA",   "CODIGO_MOTIVO_BLOQUEIO", "DESCRICAO_SETOR_INDUSTRIA",
    "DESCRICAO_MOTIVO_BLOQUEIO"};

// The layout edit of the editor takes the focus after a refused layout, when it can.
void checkLayout(db::DataSet& dataSet) {
    if (number(dataSet, "IMPRIME_ETIQUETA") != 1)
        return;
    const db::Field& layout = field(dataSet, "LAYOUT_ETIQUETA");
    const auto refuse = [](const QString& text) {
        if (F_DestinoAbateDetalhe && F_DestinoAbateDetalhe->form().DBEdit4->isVisible() &&
            F_DestinoAbateDetalhe->form().DBEdit4->isEnabled())
            F_DestinoAbateDetalhe->form().DBEdit4->setFocus();
        refuseWithDialog(text, ui::DialogType::Error);
    };
    if (layout.asString().isEmpty())
        refuse(QStringLiteral("O Layout para etiqueta não foi informado! Por favor, verifique! "));
    if (LayoutExportacaoAtivo(layout.asFloat()) == 0)
        refuse(QStringLiteral("O Layout (") + layout.displayText() +
               QStringLiteral(") encontra-se inativo! Por favor, verifique! "));
}

void checkChronology(db::DataSet& dataSet) {
    if (number(dataSet, "EXIGENCIA_CRONOLOGIA") != 1)
        return;
    if (number(dataSet, "MES_MAXIMO_CRONOLOGIA") < number(dataSet, "MES_MININO_CRONOLOGIA"))
        refuseWithWarningBox(
            QStringLiteral("Faixa de Meses da Exigência \"Cronologia\" inválida !!!\rInforme "
                           "algum mês Final maior do que o Inicial."));
    if (trimmed(dataSet, "MOTIVO_DESCLASS_CRONOLOGIA").isEmpty())
        refuseWithWarningBox(
            QStringLiteral("É Necessário informar o Motivo de Desclassificação da Cronologia."));
}

// Who made the record inactive and when; kept while it stays inactive, cleared once active.
void stampDeactivation(db::DataSet& dataSet) {
    db::Field& usuario = field(dataSet, "USUARIO_DESATIVACAO");
    db::Field& data = field(dataSet, "DATA_DESATIVACAO");
    if (number(dataSet, "ATIVO") != 0) {
        usuario.clear();
        data.clear();
    } else if (usuario.asString().trimmed().isEmpty()) {
        usuario.setAsString(UsuarioBanco());
        data.setAsDateTime(DataHoraServidor());
    }
}

// An active origin needs its priority and classification; no two active records share a
// classification.
void checkActive(db::DataSet& dataSet) {
    if (number(dataSet, "ATIVO") != 1)
        return;
    if (field(dataSet, "TIPO_DESTINO").asString() == QLatin1String("P")) {
        if (trimmed(dataSet, "PRIORIDADE").isEmpty())
            refuseWithWarningBox(
                QStringLiteral("É Necessário informar o campo Prioridade da Procedência!"));
        if (trimmed(dataSet, "CLASSIFICACAO_RASTREABILIDADE").isEmpty())
            refuseWithWarningBox(
                QStringLiteral("É Necessário informar o campo Classificação da Procedência!"));
    }
    QString duplicate;
    bool found = false;
    {
        db::Statement same;
        same.setSql(destinations::classificacaoDuplicadaSql());
        same.param(QStringLiteral("ID_DESTINO_ABATE"))
            .setAsFloat(number(dataSet, "ID_DESTINO_ABATE"));
        same.param(QStringLiteral("CLASSIFICACAO_RASTREABILIDADE"))
            .setAsString(field(dataSet, "CLASSIFICACAO_RASTREABILIDADE").asString());
        same.open();
        found = !same.eof();
        if (found)
            duplicate = same.field(0).asString();
    }
    if (found)
        refuseWithDialog(
            QStringLiteral(
                "Atenção! Já possui uma Procedencia ativa com a mesma classificação, (") +
                duplicate + QStringLiteral(")"),
            ui::DialogType::Warning);
}

void checkShippingMark(db::DataSet& dataSet) {
    if (number(dataSet, "EXIGE_CONTROLE_CONTRA_MARCA") <= 0)
        return;
    if (number(dataSet, "VOLUME_MAXIMO_CONTRA_MARCA") <= 0)
        refuseWithDialog(
            QStringLiteral("Atenção! É Necessário informar o Volume Máximo (Contra Marca)"),
            ui::DialogType::Warning);
    if (number(dataSet, "PESO_MAXIMO_CONTRA_MARCA") <= 0)
        refuseWithDialog(
            QStringLiteral("Atenção! É Necessário informar o Peso Máximo (Contra Marca)"),
            ui::DialogType::Warning);
}

// The sector and reason codes of blocked production become their keys; without blocked
// production the record keeps none of them.
void completeBlockedProduction(db::DataSet& dataSet) {
    if (number(dataSet, "GERAR_PRODUCAO_BLOQUEADA") != 0) {
        completeCode(dataSet, kSetor);
        completeCode(dataSet, kMotivo);
        return;
    }
    for (const char* column : kBlockedProduction)
        field(dataSet, column).clear();
}

void checkCurrentOrigin(db::DataSet& origins) {
    if (origins.isEmpty())
        return;
    const QString classificacoes = field(origins, "CLASSIFICACOES_PERMITIDAS").asString();
    if (!TF_DestinoAbate::validaColunaClassificacaoChile(classificacoes))
        throw db::Abort();
    if (number(origins, "EXIGE_CLASSIFICACAO_CHILE") > 0 && classificacoes.trimmed().isEmpty())
        refuseWithWarningBox(QStringLiteral("Informe a Classificação Chile!"));
}

// Every row of the list, first to last: the stored pair updated, or a new one inserted with a
// key of its own.
void writeOrigins(db::DataSet& origins) {
    db::Statement update;
    update.setSql(destinations::procedenciaUpdateSql());
    db::Statement key;
    key.setSql(destinations::procedenciaChaveSql());
    db::Statement insert;
    insert.setSql(destinations::procedenciaInsertSql());
    // The list's column of each parameter of a statement, found once for every row.
    const auto columnsOf = [&origins](const db::Statement& statement) {
        std::vector<int> columns;
        for (const db::Param& param : statement.params())
            columns.push_back(origins.fieldByName(param.name()).index());
        return columns;
    };
    const std::vector<int> updateColumns = columnsOf(update);
    const std::vector<int> insertColumns = columnsOf(insert);
    const auto bind = [&origins](db::Statement& statement, const std::vector<int>& columns,
                                 int row) {
        for (size_t param = 0; param < columns.size(); ++param)
            statement.paramAt(int(param)).setValue(origins.valueAt(row, columns[param]));
    };
    origins.fetchAll();
    for (int row = 0; row < origins.fetchedRows(); ++row) {
        bind(update, updateColumns, row);
        update.execute();
        if (update.rowsAffected() > 0)
            continue;
        key.open();
        const QVariant newKey = key.value(0);
        key.close();
        bind(insert, insertColumns, row);
        insert.param(QStringLiteral("ID_DESTINO_ABATE_PROCEDENCIA")).setValue(newKey);
        insert.execute();
    }
}

}  // namespace

DestinoAbateProcedencias* TF_DestinoAbate::procedencias() const {
    return F_DestinoAbateDetalhe ? &F_DestinoAbateDetalhe->procedencias() : nullptr;
}

void TF_DestinoAbate::MainTableBeforePost(db::DataSet& dataSet) {
    checkLayout(dataSet);
    checkChronology(dataSet);
    stampDeactivation(dataSet);
    checkActive(dataSet);
    if (number(dataSet, "EXIGE_CONFERENCIA_ASSINATURA") == 0)
        field(dataSet, "REBAIXA_PROCEDENCIA_LOTE_AUT").setAsInteger(0);
    checkShippingMark(dataSet);
    completeBlockedProduction(dataSet);
}

// The posted change, a removal of origin rows the user accepted, the accepted origins and the
// codes of a new origin are written as one unit. Inside the editor's save that unit joins the
// save's transaction, which commits it once and then marks the cache as written; a post
// outside a save commits here, and only then is the cache marked as written. On any failure
// nothing of it stays in the database and the change stays pending in the cache.
void TF_DestinoAbate::MainTableAfterPost(db::DataSet& dataSet) {
    TF_EntryGrid5::MainTableAfterPost(dataSet);
    db::Database& database = db::Database::byAlias(MainTable.databaseName());
    const bool inSave = database.inTransaction();
    db::Transaction writes(database);
    if (MainTable.updatesPending())
        MainTable.applyUpdates();
    const double idDestinoAbate = number(dataSet, "ID_DESTINO_ABATE");
    if (DestinoAbateProcedencias* lists = procedencias())
        lists->GravarRemocaoProcedencias(idDestinoAbate);
    gravarProcedenciasDestinoAbate();
    gerarSiglasPontoRastreabilidade(idDestinoAbate);
    writes.commit();
    if (!inSave)
        MainTable.commitUpdates();
}

void TF_DestinoAbate::MainTableBeforeDelete(db::DataSet& dataSet) {
    if (DestinoAbateProcedencias* lists = procedencias())
        lists->ExcluirProcedenciasDestinoAbate(number(dataSet, "ID_DESTINO_ABATE"));
}

// A failure shows what the database said and refuses the save, so that neither the record
// nor any origin of it is stored.
void TF_DestinoAbate::gravarProcedenciasDestinoAbate() {
    DestinoAbateProcedencias* lists = procedencias();
    if (!lists || !MainTable.active() ||
        field(MainTable, "TIPO_DESTINO").asString() != QLatin1String("D"))
        return;
    db::MemTable& origins = lists->cdsDestinoProcedencia;
    if (!origins.active())
        return;
    checkCurrentOrigin(origins);
    db::Transaction writes(db::Database::byAlias(MainTable.databaseName()));
    try {
        writeOrigins(origins);
    } catch (const db::Error& error) {
        writes.rollback();
        refuseWithWarningBox(
            QStringLiteral("Problemas ao salvar procedências do Destino Abate.\r") +
            error.message());
    }
    writes.commit();
}

void TF_DestinoAbate::gerarSiglasPontoRastreabilidade(double idDestinoAbate) {
    {
        db::Statement origem;
        origem.setSql(destinations::origemSemSiglasSql());
        origem.param(QStringLiteral("ID_DESTINO_ABATE")).setAsFloat(idDestinoAbate);
        origem.open();
        if (origem.eof())
            return;
    }
    db::Transaction block(db::Database::byAlias(MainTable.databaseName()));
    db::Statement insert;
    insert.setSql(destinations::siglaInsertSql());
    insert.param(QStringLiteral("ID_DESTINO_ABATE")).setAsFloat(idDestinoAbate);
    for (const QString& sigla : destinations::siglasPontoControle()) {
        insert.param(QStringLiteral("SIGLA")).setAsString(sigla);
        insert.execute();
    }
    block.commit();
}

bool TF_DestinoAbate::validaColunaClassificacaoChile(const QString& pString) {
    bool valid = true;
    for (qsizetype i = 0; i < pString.size(); ++i) {
        const qsizetype position = i + 1;
        const QString character = pString.mid(i, 1).trimmed();
        const bool even = position % 2 == 0;
        const bool right = even ? character == QLatin1String(";")
                                : character.size() == 1 && kChileLetters.contains(character);
        if (right)
            continue;
        valid = false;
        const QString expected =
            even ? QStringLiteral("\";\" ") : QStringLiteral("os Valores \"V;C;U;O;N\"");
        ui::dialogs().messageDlg(QStringLiteral("Atenção! Caracter na posição ") +
                                     QString::number(position) +
                                     QStringLiteral(" inválido, é necessário informar ") + expected,
                                 ui::DialogType::Warning, ui::Button::Ok);
    }
    return valid;
}
