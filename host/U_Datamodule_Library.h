#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

#include "GridLocalizer.h"
#include "InstallationSettings.h"
#include "platform/db/Database.h"
#include "platform/ui/Language.h"

// The services every window of the module shares: the connection Database1, which every
// statement reaches by the alias "Data_Base"; the language dispatcher; and the translation
// of the widget library's own texts.
class TDataModule_Library : public QObject {
    Q_OBJECT

public:
    // Gives the data layer the regional settings' locale, then runs DataModuleCreate with the
    // translation file of hostFolder, the folder of the host program by default.
    explicit TDataModule_Library(const QString& hostFolder = QString(), QObject* parent = nullptr);
    ~TDataModule_Library() override;

    db::Database Database1{QStringLiteral("Data_Base")};
    ui::Language siLangDispatcher_Main;

    // The parameter list stored with the module, used only when it connects by itself: the
    // installation settings among fixed values, DEFAULT COMPANY 1, and this layer's DRIVER
    // and DATABASE.
    static QStringList storedParams(const host::InstallationSettings& settings);

    // Attaches the host's connection and takes over its hand-over: the rows are read and
    // consumed on the host's connection, become the whole parameter list, and the
    // parameter LANGUAGE selects the language (1 when missing or not a number). A failing
    // read leaves the connection attached and the rows in place, and its error reaches the
    // caller.
    void adoptHostConnection(db::Connection* handle);

    // Makes a company the current company of the database session.
    void SetEmpresa(double codigoEmpresa);

    // The translation of the widget library's texts; null when there is no translation file.
    const host::GridLocalizer* cxLocalizer() const { return cxLocalizer_.get(); }

private:
    void DataModuleCreate(const QString& hostFolder);
    // Runs after Database1 has connected by itself, never on an adopted handle: enables the
    // role, sets the national language settings and the company (DEFAULT COMPANY, 1 when it
    // is missing or not a number).
    void Database1AfterConnect(db::Database& sender);

    std::unique_ptr<host::GridLocalizer> cxLocalizer_;
};
