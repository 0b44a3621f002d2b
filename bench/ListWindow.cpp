/*
 * Lends a bench database's connection to the "Data_Base" name that the module's statements use. It
 * then opens the destination list window on that connection with "Ambos" chosen. A guard handler
 * notes the first failure raised inside one of the window's handlers.
 */
#include "ListWindow.h"

#include <QRadioButton>

#include "BenchDatabase.h"
#include "platform/db/sqlite/SqliteConnection.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Guard.h"

namespace bench {

Session::Session(int destinations, db::Backend backend) : dataBase_(QStringLiteral("Data_Base")) {
    dataBase_.adopt(&benchDatabase(destinations, backend).connection());
    ui::Guard::setExceptionHandler([this](QObject*, const std::exception& error) {
        // Only the first failure is kept; later ones are dropped.
        if (!failure)
            failure = error.what();
    });
}

Session::~Session() {
    // Cleared before the connection is released, since the handler captures this session.
    ui::Guard::clearExceptionHandler();
    dataBase_.release();
}

ListWindow::ListWindow(int destinations) : session(destinations) {
    window = TF_Global_Form5::create<TF_DestinoAbate>();
    auto* both = window->findChild<QRadioButton*>(QStringLiteral("grbTipoAmbos"));
    // Checked with its signals blocked, so the choice is already in place when FormShow runs.
    const QSignalBlocker quiet(both);
    both->setChecked(true);
    window->FormShow();
    window->Grid = window->DBGrid1();
}

ListWindow::~ListWindow() {
    window.reset();
}

sqlite3* ListWindow::handle() {
    return db::sqlite::nativeHandle(session.connection());
}

void ListWindow::reopen() {
    window->MainTable.close();
    window->MainTable.open();
}

}  // namespace bench
