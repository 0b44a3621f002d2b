#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "destinations/U_DestinoAbate.h"
#include "platform/db/Database.h"
#include "support/FakeDialogs.h"

namespace test {

// The editor's saves that the reliability tests put under faults.
enum class SaveCase {
    NewDestination,  // a new destination with its list of accepted origins
    NewOrigin,       // a new origin, which gets its control-point codes
    Change,          // a destination changed together with its accepted origins
    Delete           // a destination deleted, its origin rows with it
};

// Rows, with a "kind" column, of the four save cases.
void addSaveCaseRows();

// The register's rows the attempts work on, written on "Data_Base": destination D1 (9001)
// accepting origin P1 (9002) through row 9010, and P2 (9003), an active origin D1 has not
// stored.
void addSaveRegister();

// Destination X<attempt> (9100 + attempt) accepting P1, the row the delete of that attempt
// removes.
void addDeletableDestination(int attempt);

// Runs action through the handlers' guard and returns what it showed: the errors that reached
// the exception event and the messages, from dialogs, that it showed itself.
QStringList shownErrors(const ui::FakeDialogs& dialogs, const std::function<void()>& action);

// Where a save can be made to fail: failAt(n) makes the n-th such point from now on fail, or
// none when n is 0; fired() tells whether a save has met the failing point since.
struct FaultPoints {
    std::function<void(int n)> failAt;
    std::function<bool()> fired;
};

class SaveAttempts;

// Runs the attempts' save with a fault at each point in turn (1, 2, ...) until the save no
// longer gets as far; a later save may pass fewer points, as the first change stores a row
// that the later ones update. After each fault the database holds none of the save, the
// change still waits in the list, one error was shown, no transaction is open on database and
// afterFault (when given) holds; then the same save succeeds. The save that meets no fault
// shows nothing and stores all of it. Checked with Qt Test's macros.
void saveUnderEveryFault(SaveAttempts& attempts, const ui::FakeDialogs& dialogs,
                         const FaultPoints& faults, const db::Database& database,
                         const std::function<void()>& afterFault = {});

// Attempts of one save case through the list window on "Data_Base", each on a change of its
// own: prepare() puts the next change in the list, save() runs the editor's save (a delete:
// the editor's delete) on it, as often as needed.
class SaveAttempts {
public:
    explicit SaveAttempts(SaveCase kind);
    ~SaveAttempts();

    void prepare();
    void save();
    // What the database holds of the current attempt: "none", "all", or the part it holds.
    QString stored() const;
    // The change still waits in the list, as typed, to be saved again; a row whose delete
    // failed is listed again.
    bool pending();

private:
    void prepareNewRecord(const QString& tipo);
    void prepareChange();
    void prepareDelete();
    double key() const;
    QString changeState() const;

    SaveCase kind_;
    std::unique_ptr<TF_DestinoAbate> window_;
    int attempt_ = 0;
    double id_ = 0;
    QString before_;  // a change: what the database held before it
};

}  // namespace test
Q_DECLARE_METATYPE(test::SaveCase)
