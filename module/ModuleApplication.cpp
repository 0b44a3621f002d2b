/*
 * Implements the module's application object. The constructor creates the lookup dialogs, the
 * error window and the data module, and publishes the dialogs through their classes' global
 * references. DBSync makes the hidden main window once, routes uncaught exceptions to the error
 * window and adopts the host's connection. Ex_F_DestinoAbate opens the destination window, either
 * kept while modeless or run after a clock check when modal. LibExit and the destructor clear the
 * exception handler before the error window and dialogs go, and clear each reference before its
 * dialog is freed.
 */
#include "ModuleApplication.h"

#include "destinations/U_DestinoAbate.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "framework/U_Erro.h"
#include "host/U_Datamodule_Library.h"
#include "host/U_Rotinas.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

// Start-up. Every date the module writes or reads uses the short date format dd/mm/yyyy of
// its regional settings (RegionalSettings), which need no setting up.
TModuleApplication::TModuleApplication()
    : F_PesquisaGlobal2_(std::make_unique<TF_PesquisaGlobal2>()),
      F_PesquisaGlobal5_(std::make_unique<TF_PesquisaGlobal5>()),
      F_PesquisaGlobal5Report_(std::make_unique<TF_PesquisaGlobal5Report>()),
      F_Erro_(std::make_unique<TF_Erro>()),
      DataModule_Library_(std::make_unique<TDataModule_Library>()) {
    // The owning pointers stay in members, while the global references give other windows access
    // to the same objects.
    F_PesquisaGlobal2 = F_PesquisaGlobal2_.get();
    F_PesquisaGlobal5 = F_PesquisaGlobal5_.get();
    F_PesquisaGlobal5Report = F_PesquisaGlobal5Report_.get();
}

TModuleApplication::~TModuleApplication() {
    // The handler points at the error window, so it is cleared before any member is destroyed.
    ui::Guard::clearExceptionHandler();
    // The report dialog is freed by member destruction after this body, so its reference is
    // cleared here first.
    F_PesquisaGlobal5Report = nullptr;
    freeLookups();
}

void TModuleApplication::DBSync(const VeltaDatabaseHandle* handle) {
    // Made only on the first call, so repeated DBSync calls keep the same window.
    if (!mainWindow_) {
        mainWindow_ = std::make_unique<QWidget>();
        mainWindow_->setObjectName(QStringLiteral("Application"));
    }
    // The lambda captures a raw pointer to the error window, which is valid only until LibExit
    // resets F_Erro_. LibExit clears this handler first.
    ui::Guard::setExceptionHandler(
        [erro = F_Erro_.get()](QObject* sender, const std::exception& error) {
            erro->Translate(sender, error);
        });
    DataModule_Library_->adoptHostConnection(handle);
}

void TModuleApplication::Ex_F_DestinoAbate(bool modal) {
    std::unique_ptr<TF_DestinoAbate> window = TF_Global_Form5::create<TF_DestinoAbate>();
    // F_DestinoAbate always points at the most recently opened window.
    F_DestinoAbate = window.get();
    if (!modal) {
        window->show();
        modelessWindows_.push_back(std::move(window));
        return;
    }
    // When the clocks disagree, the window is never shown and is freed when this function returns.
    if (serverClockAgrees())
        window->exec();
}

void TModuleApplication::LibExit() {
    // No exception may reach the error window once it is gone.
    ui::Guard::clearExceptionHandler();
    freeLookups();
    F_Erro_.reset();
    DataModule_Library_.reset();
}

// Each reference is cleared before its dialog goes.
void TModuleApplication::freeLookups() {
    F_PesquisaGlobal2 = nullptr;
    F_PesquisaGlobal2_.reset();
    F_PesquisaGlobal5 = nullptr;
    F_PesquisaGlobal5_.reset();
}

bool TModuleApplication::serverClockAgrees() const {
    const QDateTime server = DataHoraServidor();
    if (clocksAgree(server, localClock()))
        return true;
    ui::dialogs().messageDlg(
        QStringLiteral("Data/hora do servidor é muito diferente do computador local."),
        ui::DialogType::Warning, ui::Button::Ok);
    return false;
}

bool clocksAgree(const QDateTime& server, const QDateTime& local) {
    // Three hours equals 0.125 of a 24-hour day.
    constexpr qint64 tolerance = 3 * 60 * 60 * 1000;  // 0.125 day
    // The check works in either direction. With the server at 10:00 and the local clock at 13:00,
    // the gap of exactly 10,800,000 ms still agrees; 13:00:01 does not.
    return qAbs(server.msecsTo(local)) <= tolerance;
}
