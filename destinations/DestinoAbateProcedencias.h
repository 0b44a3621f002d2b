#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/db/MemTable.h"
#include "platform/db/Query.h"

// The two lists of a destination that its editor shows on their own tabs: the origins it
// accepts, edited in memory and stored with the record's save, and the countries it serves,
// each tick stored at once. Also the removal of a destination's origin rows, when the
// destination is deleted and when a new record becomes an origin.
namespace Ui {
class F_DestinoAbateDetalhe;
}

namespace ui {
class DataSource;
class DbGrid;
struct GridColumn;
}  // namespace ui

class QWidget;

class DestinoAbateProcedencias {
public:
    // recordSource is the editor's record source, the list window's DS_MainTable.
    explicit DestinoAbateProcedencias(ui::DataSource* recordSource);

    // Shows the two lists in the editor's grids and binds the commands above them: the
    // origins' and countries' select, deselect and invert buttons, a country tick stored as
    // soon as it is made, "Exige" posted at once and "Classificações Permitidas" typed only
    // where "Exige" is set, a typed category list checked.
    void bindTo(Ui::F_DestinoAbateDetalhe& form, QWidget* editor);

    // The origin list: every active origin with whether the destination accepts it.
    db::MemTable cdsDestinoProcedencia;
    // The country list of the destination :id_destino_abate, with its ticks.
    db::Query Q_Paises{QStringLiteral("Data_Base")};

    // Fills the origin list of the destination idDestinoAbate when the record is a
    // destination: one row per active origin, the stored pair's values where there is one.
    // A failure empties the list and reaches the caller, so that a save never writes back a
    // list read in part.
    void CarregarProcedencias(double idDestinoAbate);
    void FecharProcedencias();
    // Sets PERMITIR on every origin: "T" all, "N" none, "I" each inverted; the current row
    // stays current.
    void MarcarProcedencias(const QString& modo);
    // Whether the current origin's "Classificações Permitidas" may be typed: its "Exige" set.
    bool ClassificacoesEditaveis();
    // Checks the category list typed into the current origin: a wrong one (after its
    // warnings) gives way to the value the row had.
    void ValidarClassificacoes();

    // Reads the country list of the destination idDestinoAbate.
    void CarregarPaises(double idDestinoAbate);
    // Stores the tick of the current country, posted to the list; on failure the list is
    // read again, the country stays current and the error text is shown.
    void MarcarPais();
    // Ticks (1) or unticks (0) every country, storing each one; the first failure stops.
    void MarcarTodosPaises(int valor);
    // Inverts every country's tick, storing each one; the first failure stops.
    void InverterPaises();

    // Deletes the accepted origins of the destination pDestinoAbate, inside the caller's
    // transaction.
    void ExcluirProcedenciasDestinoAbate(double pDestinoAbate);
    // For a record switched to origin that has accepted origins stored: asks whether to
    // remove them. True to keep the new type. The removal is written with the record's save
    // and only then, so a cancelled editor leaves the rows where they are.
    bool RemoverRelacionamentosProcedencia();
    // Writes the removal the user accepted for the record idDestinoAbate, if any; part of the
    // record's save.
    void GravarRemocaoProcedencias(double idDestinoAbate);

private:
    void defineOrigins();
    void esvaziarProcedencias();
    void appendOrigins(double idDestinoAbate);
    // Links (inserir) or unlinks the destination and the country of code codigoPais.
    void atualizarPais(const QVariant& codigoPais, int inserir);
    void setSelecionado(int valor);
    // The record, null when its source is missing or closed.
    db::DataSet* record() const;
    double idDestinoAbate() const;
    // The origins grid's columns; "Classificações Permitidas" follows the current row.
    std::vector<ui::GridColumn> originColumns();
    void followCurrentOrigin(ui::DbGrid& origins);

    ui::DataSource* recordSource_;
    ui::DataSource* DS_DestinoProcedencia = nullptr;
    ui::DataSource* DS_Paises = nullptr;
    // The record whose origin rows the user chose to remove.
    std::optional<double> remocaoPendente_;
};
