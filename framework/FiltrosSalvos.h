#pragma once

#include <QString>
#include <QStringList>

namespace db {
class DataSet;
}

// The filters a database user saved for one list window: criteria rows kept under a name in
// the module's own table VELTA.FILTRO_SALVO, so that they outlive the window and the session.
class FiltrosSalvos {
public:
    // janela names the list window whose query the criteria filter.
    explicit FiltrosSalvos(const QString& janela) : janela_(janela) {}

    // The session user's saved filters of the window, by name.
    QStringList nomes() const;
    // Replaces the rows of criteria (conector, campo, operador, valor1, valor2) with the ones
    // saved under nome; false, and criteria untouched, when there is no such filter.
    bool carrega(const QString& nome, db::DataSet& criteria) const;
    // Saves the rows of criteria under nome, replacing what was saved under it; committed
    // at once.
    void salva(const QString& nome, db::DataSet& criteria) const;
    // Forgets the filter saved under nome; committed at once.
    void exclui(const QString& nome) const;

private:
    void deleteRows(const QString& nome) const;

    QString janela_;
};
