#pragma once

#include <QLatin1String>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "platform/db/UpdateSql.h"

// The register's rows in VELTA_PEC.DESTINO_ABATE: the list query, the statements that write
// the list's cached changes, and what a new record starts with.
namespace destinations {

// The sequence of the register's keys.
inline constexpr QLatin1String kKeySequence{"velta_pec.sq_destino_abate"};

// Every row of one state (:ativo, 1 active or 0 inactive) and one kind (:tipo, 0
// destinations, 1 origins, 2 both), by priority, with every column of the table and the
// descriptions of the codes it holds. The outer SELECT * leaves the end of the text, whose
// last line is empty, to the ordering lines of a title click.
const QStringList& listQuery();

// Insert and modify of the sixty columns, each from the parameter of its name (modify on the
// key as read, OLD_ID_DESTINO_ABATE), and the tagged delete.
const db::UpdateSql& updateSql();

// A column and the value a new record gets in it.
struct ColumnDefault {
    const char* column;
    QVariant value;
};

// The values of a new record besides its key, in the order they are set; every other column
// starts null.
const std::vector<ColumnDefault>& newRecordDefaults();

}  // namespace destinations

// The statements of the save rules, the accepted origins and the countries of a destination.
namespace destinations {

// Another active record with the classification :CLASSIFICACAO_RASTREABILIDADE than the
// record :ID_DESTINO_ABATE: its DESCRICAO.
const QStringList& classificacaoDuplicadaSql();
// The active sector of code :CODIGO_SETOR: ID_SETOR_INDUSTRIA, DESCRICAO.
const QStringList& setorIndustriaSql();
// The active block reason (type 'B') of code :CODIGO_MOTIVO_BLOQUEIO: ID_MOTIVO_BLOQUEIO,
// DESCRICAO.
const QStringList& motivoBloqueioSql();

// One accepted origin written back: the update of the stored pair
// :ID_DESTINO_ABATE_PROCEDENCIA, and for a pair that finds no row the key drawn from its
// sequence and the insert of the pair with that key.
const QStringList& procedenciaUpdateSql();
const QStringList& procedenciaChaveSql();
const QStringList& procedenciaInsertSql();

// The record :ID_DESTINO_ABATE when it is an origin without control-point codes yet, and the
// insert of one of its codes (:SIGLA) with a key drawn from the codes' sequence.
const QStringList& origemSemSiglasSql();
const QStringList& siglaInsertSql();
// The codes every origin gets, in the order they are created.
const QStringList& siglasPontoControle();

// Every active origin with the stored pair of the destination :id_destino_abate, when there
// is one: the eight fields of the editor's origin list, in their order.
const QStringList& procedenciasDestinoSql();
// The stored pairs of the destination :id_destino_abate, how many there are, and their
// deletion.
const QStringList& procedenciasGravadasSql();
const QStringList& contaProcedenciasSql();
const QStringList& excluiProcedenciasSql();

// Every country with SELECIONADO 1 when the destination :id_destino_abate serves it, by name.
const QStringList& paisesSql();
// The country of code :CODIGO_PAIS; the link of a destination :ID_DESTINO_ABATE to a country
// :ID_PAIS, and the removal of every such link.
const QStringList& paisSql();
const QStringList& paisInsertSql();
const QStringList& paisDeleteSql();

}  // namespace destinations
