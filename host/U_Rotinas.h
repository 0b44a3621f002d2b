#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

#include "platform/db/Statement.h"

class QWidget;

namespace db {
class DataSet;
}

// The small questions every window puts to the database, and three helpers that touch no
// database. Each database routine runs its own statement on "Data_Base", inside the caller's
// transaction when there is one, and frees it on every exit. They keep no state.

// The row that BuscaRegistro found: one text parameter per column, named like the column,
// in column order; a null column holds an empty text.
class ParamList {
public:
    void add(const QString& name, const QString& value);
    int count() const { return int(params_.size()); }
    const db::Param& operator[](int index) const { return params_.at(index); }
    // Without regard to letter case; throws db::Error when there is none.
    const db::Param& byName(const QString& name) const;

private:
    std::vector<db::Param> params_;
};

// The company's name in upper case; "<Todas>" for a code of 0 or less, without asking the
// database; empty when no company has that code.
QString NomeRazaoEmpresa(double codigoEmpresa);

// The current company's logo, a new picture for the caller; a null image when the company
// has none or anything fails on the way.
QImage LogotipoEmpresa();

// The name of the session's database user.
QString UsuarioBanco();

// The value of campo in the first row of tabela whose campoChave equals valorChave (bound
// as text), and that meets condicao when it is not empty; null when no row does. Table,
// column and condition are fixed texts of the calling code, never user input.
QVariant BuscaCampo(const QString& tabela, const QString& campo, const QString& campoChave,
                    const QString& condicao, const QVariant& valorChave);

// As BuscaCampo for a list of columns (such as "*"), with the key bound as it is: the first
// matching row as a new parameter list, or nothing.
std::unique_ptr<ParamList> BuscaRegistro(const QString& tabela, const QString& campos,
                                         const QString& campoChave, const QString& condicao,
                                         const QVariant& valorChave);

// The session's current company code (an integer in a variant).
QVariant EmpresaCorrente();

// The next value of a sequence. Every failure becomes one error: "Sequence " + the name
// without surrounding blanks + " não existe!".
double ProximoValorSequencia(const QString& sequencia);

// The server's date and time.
QDateTime DataHoraServidor();

// The ATIVO flag of an export layout; 0 when there is no such layout.
double LayoutExportacaoAtivo(double idLayoutExp);

// Reads the host's hand-over rows (names starting with "*BDE*", in N_VALUE order) as lines
// NAME=value, each ended by a line break, then deletes them. A failure before the delete
// leaves them in place.
QString LeParametrosSessao();

// True when the query's current record holds a change: a blob field flagged as modified, a
// field of an edited record whose text differs from the one read, or a filled field of a
// record being inserted. False for no query, a closed one or one without a current record.
bool RegistroAlterado(db::DataSet* query);

// A copy of seVerdadeiro or seFalso, chosen by the condition read as a boolean.
QVariant SeEntao(const QVariant& condicao, const QVariant& seVerdadeiro, const QVariant& seFalso);

// HH:MM as a fraction of a day: characters 1-2 are the hours and 4-5 the minutes, numbers
// of any size; 0 when either is not a number.
double HoraParaFracaoDia(const QString& hora);

// Enables or disables the controls inside a container, nested containers first: edit boxes
// (plain and data-aware) become read-only when disabled; other text edits, buttons, check
// boxes, radio groups, date edits and grids are enabled or disabled; anything else, and the
// containers themselves, stay as they are.
void HabilitaControles(QWidget* container, bool habilita);
