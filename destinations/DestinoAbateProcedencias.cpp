/*
 * Keeps a destination's accepted origins in an in-memory table and its countries in a query, both
 * read for the record shown by the editor's record source. Origins are copied from
 * procedenciasDestinoSql into the table column by column by name, edited only in memory, and
 * reloaded from scratch each time. A country tick is written to the database at once by
 * atualizarPais, which opens a transaction on Data_Base and commits after linking or unlinking.
 * Removing stored origin pairs takes two calls: RemoverRelacionamentosProcedencia asks and
 * remembers the record, and GravarRemocaoProcedencias deletes only for that same record. bindTo
 * wires the grids and buttons, and its data-event handlers run their work on a later turn of the
 * event loop.
 */
#include "DestinoAbateProcedencias.h"

#include <QCoreApplication>
#include <QToolButton>

#include "DestinoAbateModel.h"
#include "U_DestinoAbate.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridBands.h"
#include "platform/ui/Guard.h"
#include "ui_F_DestinoAbateDetalhe.h"

namespace {

// Field names shared by the record, the origin list and the country list; ID_DESTINO_ABATE is both
// the record's key and a column of the origin list.
const QString kTipoDestino = QStringLiteral("TIPO_DESTINO");
const QString kIdDestinoAbate = QStringLiteral("ID_DESTINO_ABATE");
const QString kPermitir = QStringLiteral("PERMITIR");
const QString kExige = QStringLiteral("EXIGE_CLASSIFICACAO_CHILE");
const QString kClassificacoes = QStringLiteral("CLASSIFICACOES_PERMITIDAS");
const QString kCodigoPais = QStringLiteral("CODIGO_PAIS");
const QString kSelecionado = QStringLiteral("SELECIONADO");

// False for a null record, so callers treat a missing or closed record as not of the type; callers
// pass 'D' and 'P'.
bool isTipo(db::DataSet* record, QLatin1Char tipo) {
    return record && record->fieldByName(kTipoDestino).asString() == QString(tipo);
}

}  // namespace

// The origin list gets its fields here, before any open, so the list can be opened empty at any
// time.
DestinoAbateProcedencias::DestinoAbateProcedencias(ui::DataSource* recordSource)
    : recordSource_(recordSource) {
    defineOrigins();
}

db::DataSet* DestinoAbateProcedencias::record() const {
    // recordSource may be null; then, as with a source without a data set or with a closed one,
    // there is no record.
    db::DataSet* dataSet = recordSource_ ? recordSource_->dataSet() : nullptr;
    return dataSet && dataSet->active() ? dataSet : nullptr;
}

void DestinoAbateProcedencias::defineOrigins() {
    // These names must equal the column names of procedenciasDestinoSql, because appendOrigins
    // sets each field by the name of the column it copies.
    cdsDestinoProcedencia.addFieldDef(QStringLiteral("ID_DESTINO_ABATE_PROCEDENCIA"),
                                      db::FieldType::Float);
    cdsDestinoProcedencia.addFieldDef(kIdDestinoAbate, db::FieldType::Float);
    cdsDestinoProcedencia.addFieldDef(QStringLiteral("ID_DESTINO_PROCEDENCIA"),
                                      db::FieldType::Float);
    cdsDestinoProcedencia.addFieldDef(kPermitir, db::FieldType::Integer);
    cdsDestinoProcedencia.addFieldDef(QStringLiteral("SIGLA_PROCEDENCIA"), db::FieldType::String,
                                      80);
    cdsDestinoProcedencia.addFieldDef(QStringLiteral("DESCRICAO_PROCEDENCIA"),
                                      db::FieldType::String, 100);
    cdsDestinoProcedencia.addFieldDef(kClassificacoes, db::FieldType::String, 30);
    cdsDestinoProcedencia.addFieldDef(kExige, db::FieldType::Integer);
    // The country query gets its SQL only once; CarregarPaises only rebinds :id_destino_abate and
    // reopens.
    Q_Paises.setSql(destinations::paisesSql());
}

double DestinoAbateProcedencias::idDestinoAbate() const {
    // 0 when there is no open record.
    return record() ? record()->fieldByName(kIdDestinoAbate).asFloat() : 0;
}

void DestinoAbateProcedencias::CarregarProcedencias(double idDestinoAbate) {
    // Only a destination loads origins; for any other type, or no record, the list is left exactly
    // as it was, not emptied.
    if (!isTipo(record(), QLatin1Char('D')))
        return;
    esvaziarProcedencias();
    try {
        appendOrigins(idDestinoAbate);
    } catch (...) {
        // A failure part way leaves no half-filled list behind; the error still reaches the
        // caller.
        esvaziarProcedencias();
        throw;
    }
    // Makes the first origin current, so the grid and the column check start on a real row.
    cdsDestinoProcedencia.first();
}

void DestinoAbateProcedencias::appendOrigins(double idDestinoAbate) {
    // Opens in the loop header and, for each row, appends, copies every returned column into the
    // same-named field and posts, so each origin is a complete row before the next one.
    db::Statement origins;
    origins.setSql(destinations::procedenciasDestinoSql());
    origins.param(QStringLiteral("id_destino_abate")).setAsFloat(idDestinoAbate);
    for (origins.open(); !origins.eof(); origins.next()) {
        cdsDestinoProcedencia.append();
        for (int column = 0; column < origins.fieldCount(); ++column)
            cdsDestinoProcedencia.fieldByName(origins.field(column).name())
                .setValue(origins.value(column));
        cdsDestinoProcedencia.post();
    }
}

// Opens the origin list empty: its rows live only while it is open.
void DestinoAbateProcedencias::esvaziarProcedencias() {
    cdsDestinoProcedencia.close();
    cdsDestinoProcedencia.open();
}

void DestinoAbateProcedencias::FecharProcedencias() {
    // Closing drops every row of the in-memory list.
    cdsDestinoProcedencia.close();
}

void DestinoAbateProcedencias::MarcarProcedencias(const QString& modo) {
    db::DataSet& list = cdsDestinoProcedencia;
    // A bookmark only exists for an open list with rows; an empty bookmark is invalid, so no
    // return to a row is tried.
    const db::Bookmark current =
        list.active() && !list.isEmpty() ? list.bookmark() : db::Bookmark{};
    // With controls disabled the grid does not redraw on every row while the loop walks the list.
    list.disableControls();
    try {
        for (list.first(); !list.eof(); list.next()) {
            list.edit();
            db::Field& permitir = list.fieldByName(kPermitir);
            // Any other modo still edits and posts every row without changing it. Example with
            // "I": PERMITIR 0, 1, 2 becomes 1, 0, 0, since any non-zero value counts as set.
            if (modo == QLatin1String("I"))
                permitir.setAsInteger(permitir.asInteger() != 0 ? 0 : 1);
            else if (modo == QLatin1String("T"))
                permitir.setAsInteger(1);
            else if (modo == QLatin1String("N"))
                permitir.setAsInteger(0);
            list.post();
        }
    } catch (...) {
        // The current row and the grid's updates are restored on both the failing and the normal
        // path.
        if (current.valid())
            list.gotoBookmark(current);
        list.enableControls();
        throw;
    }
    if (current.valid())
        list.gotoBookmark(current);
    list.enableControls();
}

bool DestinoAbateProcedencias::ClassificacoesEditaveis() {
    db::MemTable& list = cdsDestinoProcedencia;
    // EXIGE is an integer read as text, so only a value of 1 allows typing; 0 or 2 give false, as
    // do a closed or empty list.
    return list.active() && !list.isEmpty() &&
           list.fieldByName(kExige).asString() == QLatin1String("1");
}

void DestinoAbateProcedencias::ValidarClassificacoes() {
    // A null list passes unchecked; otherwise TF_DestinoAbate::validaColunaClassificacaoChile
    // decides, and a rejected text is replaced by the field's old value.
    db::Field& classificacoes = cdsDestinoProcedencia.fieldByName(kClassificacoes);
    if (!classificacoes.isNull() &&
        !TF_DestinoAbate::validaColunaClassificacaoChile(classificacoes.asString()))
        classificacoes.setValue(classificacoes.oldValue());
}

void DestinoAbateProcedencias::CarregarPaises(double idDestinoAbate) {
    // Closed first so the new parameter takes effect when the query reopens.
    Q_Paises.close();
    Q_Paises.param(QStringLiteral("id_destino_abate")).setAsFloat(idDestinoAbate);
    Q_Paises.open();
}

void DestinoAbateProcedencias::atualizarPais(const QVariant& codigoPais, int inserir) {
    db::Transaction unit(db::Database::byAlias(QStringLiteral("Data_Base")));
    db::Statement pais;
    pais.setSql(destinations::paisSql());
    // The country code is bound as a number; a code with no row leaves idPais null, and that null
    // is bound to the link statement.
    pais.param(kCodigoPais).setAsFloat(codigoPais.toDouble());
    pais.open();
    const QVariant idPais = pais.eof() ? QVariant() : pais.value(0);
    pais.close();
    db::Statement link;
    // Only inserir equal to 1 inserts; any other value deletes.
    link.setSql(inserir == 1 ? destinations::paisInsertSql() : destinations::paisDeleteSql());
    link.param(QStringLiteral("ID_PAIS")).setValue(idPais);
    link.param(kIdDestinoAbate).setAsFloat(idDestinoAbate());
    link.execute();
    // The commit comes after the link statement; an exception before it skips the commit.
    unit.commit();
}

void DestinoAbateProcedencias::MarcarPais() {
    // The code is read before the store so the same country can be found again after a reload.
    const QVariant codigoPais = Q_Paises.fieldByName(kCodigoPais).value();
    try {
        // SELECIONADO 1 links the country; any other value unlinks it.
        atualizarPais(codigoPais, Q_Paises.fieldByName(kSelecionado).asInteger() != 1 ? 0 : 1);
    } catch (const db::Error& error) {
        // Only db::Error is handled here: the list is reread so it shows the ticks as stored, the
        // same country is made current again and the message is shown; any other exception goes on
        // to the caller.
        Q_Paises.close();
        Q_Paises.open();
        Q_Paises.locate(QStringLiteral("codigo_pais"), codigoPais);
        ui::dialogs().messageDlg(error.message(), ui::DialogType::Error, ui::Button::Ok);
    }
}

void DestinoAbateProcedencias::setSelecionado(int valor) {
    // The tick is posted to the list before it is stored; an exception from atualizarPais goes to
    // the caller.
    Q_Paises.edit();
    Q_Paises.fieldByName(kSelecionado).setAsInteger(valor);
    Q_Paises.post();
    atualizarPais(Q_Paises.fieldByName(kCodigoPais).value(), valor);
}

void DestinoAbateProcedencias::MarcarTodosPaises(int valor) {
    // Each country is stored as it is reached, so an exception ends the loop with the earlier
    // countries already stored.
    for (Q_Paises.first(); !Q_Paises.eof(); Q_Paises.next())
        setSelecionado(valor);
}

void DestinoAbateProcedencias::InverterPaises() {
    for (Q_Paises.first(); !Q_Paises.eof(); Q_Paises.next())
        setSelecionado(Q_Paises.fieldByName(kSelecionado).asInteger() != 0 ? 0 : 1);
}

void DestinoAbateProcedencias::ExcluirProcedenciasDestinoAbate(double pDestinoAbate) {
    // The in-memory list is emptied whether or not stored rows exist.
    esvaziarProcedencias();
    db::Statement stored;
    stored.setSql(destinations::procedenciasGravadasSql());
    stored.param(QStringLiteral("id_destino_abate")).setAsFloat(pDestinoAbate);
    stored.open();
    // With no stored pairs the delete is not run at all.
    if (stored.eof())
        return;
    stored.close();
    db::Statement deletion;
    deletion.setSql(destinations::excluiProcedenciasSql());
    deletion.param(QStringLiteral("id_destino_abate")).setAsFloat(pDestinoAbate);
    // No transaction is opened or committed here.
    deletion.execute();
}

bool DestinoAbateProcedencias::RemoverRelacionamentosProcedencia() {
    // Any record that is not an origin, or no record at all, keeps its type without a question.
    if (!isTipo(record(), QLatin1Char('P')))
        return true;
    db::Statement count;
    count.setSql(destinations::contaProcedenciasSql());
    count.param(QStringLiteral("id_destino_abate")).setAsFloat(idDestinoAbate());
    count.open();
    // Zero stored pairs also keeps the type without a question.
    if (count.value(0).toLongLong() < 1)
        return true;
    // \r breaks the message into two lines; SIGLA names the record in it.
    const QString question =
        QStringLiteral("Existem relacionamentos de Procedências para o Destino \"") +
        record()->fieldByName(QStringLiteral("SIGLA")).asString() +
        QStringLiteral("\".\rDeseja remover esses relacionamentos para continuar?");
    const ui::Answer answer =
        ui::dialogs().messageBox(question, QStringLiteral(".:: Confirmação ::."), ui::Icon::Warning,
                                 ui::Button::Yes | ui::Button::No);
    // No, or a closed box, refuses the new type.
    if (answer != ui::Answer::Yes)
        return false;
    // Nothing is deleted yet; only the record's key is kept for GravarRemocaoProcedencias.
    remocaoPendente_ = idDestinoAbate();
    return true;
}

void DestinoAbateProcedencias::GravarRemocaoProcedencias(double idDestinoAbate) {
    // An empty optional matches no key, so a save with no accepted removal, or for another record,
    // deletes nothing.
    if (remocaoPendente_ != idDestinoAbate)
        return;
    db::Statement deletion;
    deletion.setSql(destinations::excluiProcedenciasSql());
    deletion.param(QStringLiteral("id_destino_abate")).setAsFloat(idDestinoAbate);
    deletion.execute();
}

std::vector<ui::GridColumn> DestinoAbateProcedencias::originColumns() {
    // Widths that show an origin's whole description and the longest title.
    const auto column = [](const char* field, const char* title, int width, bool readOnly,
                           bool checkBox) {
        ui::GridColumn column;
        column.fieldName = QLatin1String(field);
        column.title = QCoreApplication::translate("DestinoAbateProcedencias", title);
        column.width = width;
        column.readOnly = readOnly;
        column.checkBox = checkBox;
        return column;
    };
    // The five columns are in the order that the band indices in bindTo count; the last one is
    // read-only unless the current origin's EXIGE is 1.
    return {column("SIGLA_PROCEDENCIA", "Sigla", 100, true, false),
            column("DESCRICAO_PROCEDENCIA", "Descrição", 280, true, false),
            column("PERMITIR", "Permitir", 70, false, true),
            column("EXIGE_CLASSIFICACAO_CHILE", "Exige", 70, false, true),
            column("CLASSIFICACOES_PERMITIDAS", "Classificações Permitidas", 200,
                   !ClassificacoesEditaveis(), false)};
}

void DestinoAbateProcedencias::followCurrentOrigin(ui::DbGrid& origins) {
    const std::vector<ui::GridColumn>& shown = origins.columns();
    const bool editable = ClassificacoesEditaveis();
    // Rebuilds only when the grid does not show five columns or when the last column's read-only
    // state disagrees with the current row. Example: the current row has EXIGE 1, so editable is
    // true; a last column still read-only gives true == false, so the columns are rebuilt.
    if (shown.size() == 5 && shown.back().readOnly == !editable)
        return;
    origins.setColumns(originColumns());
}

void DestinoAbateProcedencias::bindTo(Ui::F_DestinoAbateDetalhe& form, QWidget* editor) {
    // Both data sources get the editor as their parent, so they are destroyed with it.
    DS_DestinoProcedencia = new ui::DataSource(&cdsDestinoProcedencia, editor);
    DS_Paises = new ui::DataSource(&Q_Paises, editor);
    ui::DbGrid* origins = form.cxProcedenciaDBBandedTableView1;
    origins->setDataSource(DS_DestinoProcedencia);
    origins->setColumns(originColumns());
    // Bands over the origin columns: 0 to 1 are "Habilitação", 2 is "Permitir", 3 to 4 are
    // "Classificação Chile".
    ui::GridBands::above(
        origins, "DestinoAbateProcedencias",
        {{0, 1, QT_TRANSLATE_NOOP("DestinoAbateProcedencias", "Habilitação")},
         {2, 2, QT_TRANSLATE_NOOP("DestinoAbateProcedencias", "Permitir")},
         {3, 4, QT_TRANSLATE_NOOP("DestinoAbateProcedencias", "Classificação Chile")}});
    ui::DbGrid* countries = form.grdPaisesDestino;
    countries->setEnterMovesToNextCell(true);
    countries->setDataSource(DS_Paises);
    // Only the SELECIONADO column is editable; the code and the name are read-only.
    const auto countryColumn = [](const char* field, const char* title, int width, bool checkBox) {
        ui::GridColumn column;
        column.fieldName = QLatin1String(field);
        column.title = QCoreApplication::translate("DestinoAbateProcedencias", title);
        column.width = width;
        column.readOnly = !checkBox;
        column.checkBox = checkBox;
        return column;
    };
    countries->setColumns({countryColumn("CODIGO_PAIS", "Código", 80, false),
                           countryColumn("DESCRICAO", "Nome", 320, false),
                           countryColumn("SELECIONADO", "..", 50, true)});

    const auto onClick = [editor](QToolButton* button, std::function<void()> command) {
        // Each button's command runs through connectGuarded with the editor as context.
        ui::connectGuarded(button, &QToolButton::clicked, editor, std::move(command));
    };
    onClick(form.b_SelecionarTodos, [this] { MarcarProcedencias(QStringLiteral("T")); });
    onClick(form.b_DesmarcarTodos, [this] { MarcarProcedencias(QStringLiteral("N")); });
    onClick(form.b_InverterSelecao, [this] { MarcarProcedencias(QStringLiteral("I")); });
    onClick(form.btnSelecionarTodosPaises, [this] { MarcarTodosPaises(1); });
    onClick(form.btnDesmarcarTodosPaises, [this] { MarcarTodosPaises(0); });
    onClick(form.btnInverterPaisesSelecionado, [this] { InverterPaises(); });

    // A cell's change is handled once the grid has finished writing it.
    const auto later = [editor](std::function<void()> handler) {
        QMetaObject::invokeMethod(editor, ui::guarded(editor, std::move(handler)),
                                  Qt::QueuedConnection);
    };
    // A change to EXIGE posts the row at once and rebuilds the columns; a change to the category
    // list checks it; a scroll or an open rebuilds the columns for the new current row. detail is
    // compared with the index of each field.
    QObject::connect(
        DS_DestinoProcedencia, &ui::DataSource::dataEvent, editor,
        [this, origins, later](db::DataEvent event, int detail) {
            const bool scrolled =
                event == db::DataEvent::Scrolled || event == db::DataEvent::Opened;
            const bool changed = event == db::DataEvent::FieldChanged;
            if (changed && detail == cdsDestinoProcedencia.fieldByName(kExige).index())
                later([this, origins] {
                    cdsDestinoProcedencia.post();
                    followCurrentOrigin(*origins);
                });
            else if (changed &&
                     detail == cdsDestinoProcedencia.fieldByName(kClassificacoes).index())
                later([this] { ValidarClassificacoes(); });
            else if (scrolled)
                later([this, origins] { followCurrentOrigin(*origins); });
        });
    // A changed tick is posted and then stored through MarcarPais, which rereads the list and
    // shows the error when the store fails.
    QObject::connect(DS_Paises, &ui::DataSource::dataEvent, editor,
                     [this, later](db::DataEvent event, int detail) {
                         if (event == db::DataEvent::FieldChanged &&
                             detail == Q_Paises.fieldByName(kSelecionado).index())
                             later([this] {
                                 Q_Paises.post();
                                 MarcarPais();
                             });
                     });
}
