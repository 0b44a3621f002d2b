#pragma once

#include <QDateTime>
#include <QObject>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class TDataModule_Library;
class TF_DestinoAbate;
class TF_Erro;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;

struct VeltaDatabaseHandle;

#define VELTA_MODULE_API __attribute__((visibility("default")))

// The module's application object: it owns the module-wide windows and the database
// module, and carries out what the host asks through the three entry points. Creating it is
// the module's start-up; nothing touches the database until then.
class VELTA_MODULE_API TModuleApplication : public QObject {
    Q_OBJECT

public:
    TModuleApplication();
    ~TModuleApplication() override;

    // Binds the module to the host's open connection, given by its native handle: the
    // error window becomes the exception event, and the connection's parameters and the
    // language come from the host's hand-over. Steps done before a failure stay done.
    void DBSync(const VeltaDatabaseHandle* handle);
    // Opens a new destination list window, F_DestinoAbate. Modal: once the server's clock
    // agrees, shown until the user closes it, then freed. Modeless: shown at once and kept
    // until the application object goes.
    void Ex_F_DestinoAbate(bool modal);
    // Frees the module-wide objects; the host's connection stays open, with nothing of the
    // module left on it.
    void LibExit();

    // This computer's clock, which a modal call compares with the server's.
    std::function<QDateTime()> localClock = [] { return QDateTime::currentDateTime(); };

private:
    // True when the server's clock is within three hours of this computer's; otherwise
    // the user is warned.
    bool serverClockAgrees() const;
    void freeLookups();

    // The hidden top-level window of the module's modal windows and dialogs, made by the
    // first DBSync.
    std::unique_ptr<QWidget> mainWindow_;
    std::vector<std::unique_ptr<TF_DestinoAbate>> modelessWindows_;
    // The lookup dialogs every window reaches through their classes' references.
    std::unique_ptr<TF_PesquisaGlobal2> F_PesquisaGlobal2_;
    std::unique_ptr<TF_PesquisaGlobal5> F_PesquisaGlobal5_;
    std::unique_ptr<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report_;
    std::unique_ptr<TF_Erro> F_Erro_;
    std::unique_ptr<TDataModule_Library> DataModule_Library_;
};

// Whether two clocks agree within the tolerance of 0.125 day in either direction; exactly
// 0.125 day apart still agree.
VELTA_MODULE_API bool clocksAgree(const QDateTime& server, const QDateTime& local);
