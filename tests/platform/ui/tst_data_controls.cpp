// The data-aware controls: each shows the current record, also in a hidden window, puts
// the record into Edit when the user changes it, and writes its field when it is left, when
// a post asks for pending input, or at once for a choice; never when nothing changed.
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "GeneratedDataSet.h"
#include "platform/db/Error.h"
#include "platform/ui/BindControls.h"
#include "platform/ui/DbCheckBox.h"
#include "platform/ui/DbComboBox.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbLabel.h"
#include "platform/ui/DbMaskedEdit.h"
#include "platform/ui/DbMemo.h"
#include "platform/ui/DbRadioGroup.h"
#include "platform/ui/Guard.h"

using db::DataSetState;
using test::GeneratedDataSet;
using ui::DataSource;

namespace {

// A window with one data-aware control and a plain edit to move the focus to.
struct Window {
    // Members are built in declaration order, so `rows` exists before `source` takes its address.
    // The layout reparents `control` into `widget`, so `widget` deletes it.
    explicit Window(QWidget* control, int rowCount = 10)
        : rows(rowCount), source(&rows), control(control) {
        auto* layout = new QVBoxLayout(&widget);
        layout->addWidget(control);
        other = new QLineEdit(&widget);
        layout->addWidget(other);
        // The rows are opened before `bindControls`, so every control is bound to an open dataset
        // and shows row 0 from the start.
        rows.open();
        // Binding walks the widget's children, as `bindControlsBindsEveryControlWithAField` shows,
        // so the control must already be in the layout.
        ui::bindControls(&widget, &source);
    }
    // Key clicks and focus changes only reach a control in an active window. So every test that
    // types or leaves calls this first, and the focus starts on the control under test.
    void showActive() {
        widget.show();
        QVERIFY(QTest::qWaitForWindowActive(&widget));
        control->setFocus();
    }
    // Moving the focus to the plain edit is what the controls treat as being left, when they write
    // their pending input.
    void leave() { other->setFocus(); }
    // Reads the dataset's current record, not the control's text, so it sees only what was
    // written.
    QString stored(const QString& name) { return rows.fieldByName(name).asString(); }

    // Destruction runs in reverse order: `widget` and its bound controls go first, then `source`,
    // then `rows`. This keeps each control's source and dataset alive while it is destroyed.
    GeneratedDataSet rows;
    DataSource source;
    QWidget widget;
    QWidget* control;
    QLineEdit* other;
};

// Returns an unparented control. The `Window` layout, or the test's own owner, takes it over.
template <typename Control>
Control* bound(const QString& fieldName) {
    auto* control = new Control;
    control->setDataField(fieldName);
    return control;
}

// Upper case applies to the whole written value, not only to the typed keys. Typing "ab" after
// "Nome 1" writes "NOME 1AB".
ui::DbEdit* upperCaseEdit(const QString& fieldName) {
    auto* edit = bound<ui::DbEdit>(fieldName);
    edit->setUpperCase(true);
    return edit;
}

// Row 0's NAME is "Nome 1", which matches the first item. Typing "Z" edits that text into "Nome
// 1Z".
ui::DbComboBox* editableCombo(const QString& fieldName) {
    auto* combo = bound<ui::DbComboBox>(fieldName);
    combo->setEditable(true);
    combo->addItems({"Nome 1", "Nome 2"});
    return combo;
}

// The mask is two digits, a colon and two digits, with '_' as the blank. With blanks removed by
// `text()`, a null TEMPO shows as ":".
ui::DbMaskedEdit* timeEdit() {
    auto* edit = bound<ui::DbMaskedEdit>("TEMPO");
    edit->setInputMask("99:99;_");
    return edit;
}

// Rows holding "X" match neither value, so the group shows no item (-1). With an empty value list,
// the item captions serve as the values.
ui::DbRadioGroup* kindGroup(const QStringList& values = {"D", "P"}) {
    auto* group = bound<ui::DbRadioGroup>("KIND");
    group->setTitle("Tipo");
    group->setColumns(2);
    group->setItems({"Destino", "Procedência"});
    group->setValues(values);
    return group;
}

using ControlFactory = std::function<QWidget*()>;
using Input = std::function<void(QWidget*)>;

// The keys go where the control puts its cursor on focus. The expected values show the edit and
// combo append at the end, while the memo inserts at the start.
Input typing(const QString& text) {
    return [text](QWidget* control) { QTest::keyClicks(control, text); };
}

// A masked edit overwrites in place and skips the literal colon. Typing "0945" from Home over
// "01:30" gives "09:45".
Input overwriting(const QString& text) {
    return [text](QWidget* control) {
        QTest::keyClick(control, Qt::Key_Home);
        QTest::keyClicks(control, text);
    };
}

// Select all and Delete leave only the mask's separator. The table expects that to be written as a
// null value.
Input clearingAll() {
    return [](QWidget* control) {
        QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(control, Qt::Key_Delete);
    };
}

}  // namespace

// `QTest::addColumn` needs both function types registered with the meta-type system.
Q_DECLARE_METATYPE(ControlFactory)
Q_DECLARE_METATYPE(Input)

class TestDataControls : public QObject {
    Q_OBJECT

    QStringList errors_;

    // A table of text controls on row 0, the input typed into each and the value it writes.
    void addTypedInput() {
        // Each row starts on record 0 of a fresh `Window`. `written` is what the field holds once
        // the input is written.
        QTest::addColumn<ControlFactory>("factory");
        QTest::addColumn<QString>("field");
        QTest::addColumn<Input>("input");
        QTest::addColumn<QVariant>("written");
        QTest::newRow("edit") << ControlFactory([] { return bound<ui::DbEdit>("NAME"); }) << "NAME"
                              << typing("X") << QVariant("Nome 1X");
        // The whole value is upper-cased, both the existing "Nome 1" and the typed "ab".
        QTest::newRow("upper-case edit") << ControlFactory([] { return upperCaseEdit("NAME"); })
                                         << "NAME" << typing("ab") << QVariant("NOME 1AB");
        QTest::newRow("memo") << ControlFactory([] { return bound<ui::DbMemo>("NAME"); }) << "NAME"
                              << typing("Primeira ") << QVariant("Primeira Nome 1");
        QTest::newRow("editable combo box") << ControlFactory([] { return editableCombo("NAME"); })
                                            << "NAME" << typing("Z") << QVariant("Nome 1Z");
        // Row 0 is even, so TEMPO starts as "01:30".
        QTest::newRow("masked edit")
            << ControlFactory(timeEdit) << "TEMPO" << overwriting("0945") << QVariant("09:45");
        // An empty mask is expected to write null, not an empty string.
        QTest::newRow("masked edit cleared")
            << ControlFactory(timeEdit) << "TEMPO" << clearingAll() << QVariant();
    }

private slots:
    // The data layer shows numbers in the locale the module gives it: Brazilian, from the
    // module's regional settings.
    void initTestCase() { db::setDisplayLocale(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    // Errors thrown while a control handles an event (focus out, for example) have no caller to
    // reach. The handler collects their messages so a test can count them.
    void init() {
        errors_.clear();
        ui::Guard::setExceptionHandler([this](QObject*, const std::exception& error) {
            errors_ << QString::fromUtf8(error.what());
        });
    }
    // Removed after each test so the handler, which captures `this`, is not called outside it.
    void cleanup() { ui::Guard::clearExceptionHandler(); }

    void typedInputIsWrittenWhenTheControlIsLeft_data() { addTypedInput(); }
    // Typing alone must move the dataset into Edit but leave the field unchanged. The value only
    // reaches the field when the control is left.
    void typedInputIsWrittenWhenTheControlIsLeft() {
        QFETCH(ControlFactory, factory);
        QFETCH(QString, field);
        QFETCH(Input, input);
        QFETCH(QVariant, written);
        Window window(factory());
        window.showActive();
        // Taken before typing, so the check after the input proves nothing was written yet.
        const QVariant before = window.rows.fieldByName(field).value();

        input(window.control);
        QCOMPARE(window.rows.state(), DataSetState::Edit);
        QCOMPARE(window.rows.fieldByName(field).value(), before);

        window.leave();
        QCOMPARE(window.rows.fieldByName(field).value(), written);
    }

    void postWritesPendingInputWithoutLeaving_data() { addTypedInput(); }
    // `post()` must collect the control's pending text itself, while the focus stays on the
    // control.
    void postWritesPendingInputWithoutLeaving() {
        QFETCH(ControlFactory, factory);
        QFETCH(QString, field);
        QFETCH(Input, input);
        QFETCH(QVariant, written);
        Window window(factory());
        window.showActive();

        input(window.control);
        window.rows.post();
        // `valueAt` reads the stored row after the post, not the edit buffer.
        QCOMPARE(window.rows.valueAt(0, window.rows.fieldByName(field).index()), written);
        QVERIFY(window.control->hasFocus());
    }

    void leavingUnchangedInputWritesNothing_data() { addTypedInput(); }
    // Focusing a control and leaving it without changing it must neither start an edit nor write
    // its field. This holds both in Browse and in an edit started by code.
    void leavingUnchangedInputWritesNothing() {
        QFETCH(ControlFactory, factory);
        Window window(factory());
        // The spy is attached before the window is shown, so it records every event from the first
        // focus onwards.
        QSignalSpy events(&window.source, &DataSource::dataEvent);
        window.showActive();
        window.leave();
        QCOMPARE(window.rows.state(), DataSetState::Browse);

        window.rows.edit();
        window.control->setFocus();
        window.leave();
        window.rows.post();
        // The first argument of each recorded signal is the event kind. None of them may be a
        // field change.
        for (const QList<QVariant>& event : events)
            QVERIFY(event[0].value<db::DataEvent>() != db::DataEvent::FieldChanged);
    }

    // The "x" cannot be converted for the integer ID field. The failure must come out of `post()`
    // as `db::Error`, and the dataset must stay in Edit so the user can correct it.
    void refusedInputReachesThePost() {
        Window window(bound<ui::DbEdit>("ID"));
        window.showActive();
        QTest::keyClicks(window.control, "x");

        QVERIFY_THROWS_EXCEPTION(db::Error, window.rows.post());
        QCOMPARE(window.rows.state(), DataSetState::Edit);
    }

    // When the control is left, the same failure goes to the Guard handler, reported exactly once.
    // ID keeps row 0's value, 0 + 1 = 1.
    void refusedInputOnLeavingIsReported() {
        Window window(bound<ui::DbEdit>("ID"));
        window.showActive();
        QTest::keyClicks(window.control, "x");
        window.leave();
        QCOMPARE(errors_.size(), 1);
        QCOMPARE(window.rows.fieldByName("ID").asInteger(), 1);
    }

    // With auto-edit off, a key on a browsed record is refused: the text stays "Nome 1" and no
    // edit starts. After an explicit `edit()`, typing is accepted and written on leaving.
    void withoutAutoEditTypingNeedsAnEditedRecord() {
        Window window(bound<ui::DbEdit>("NAME"));
        window.source.setAutoEdit(false);
        window.showActive();
        auto* edit = static_cast<ui::DbEdit*>(window.control);

        QTest::keyClicks(edit, "X");
        QCOMPARE(edit->text(), QString("Nome 1"));
        QCOMPARE(window.rows.state(), DataSetState::Browse);

        window.rows.edit();
        QTest::keyClicks(edit, "Y");
        window.leave();
        QCOMPARE(window.stored("NAME"), QString("Nome 1Y"));
    }

    // With zero rows there is no record to edit, so typing must append one (state Insert). Leaving
    // writes the typed text into it.
    void typingIntoAnEmptyDataSetAppendsARecord() {
        Window window(bound<ui::DbEdit>("NAME"), 0);
        window.showActive();
        QTest::keyClicks(window.control, "Novo");
        QCOMPARE(window.rows.state(), DataSetState::Insert);
        window.leave();
        QCOMPARE(window.stored("NAME"), QString("Novo"));
    }

    void controlsFollowTheCurrentRecord_data() {
        QTest::addColumn<bool>("shown");
        QTest::newRow("shown") << true;
        QTest::newRow("hidden") << false;
    }
    // The controls are bound before the dataset is opened, so they must learn of the open, each
    // move and the close through the source's events. This must work whether or not the window is
    // shown.
    void controlsFollowTheCurrentRecord() {
        QFETCH(bool, shown);
        GeneratedDataSet rows(250);
        DataSource source(&rows);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* edit = bound<ui::DbEdit>("NAME");
        auto* label = bound<ui::DbLabel>("PRICE");
        auto* memo = bound<ui::DbMemo>("NAME");
        auto* time = timeEdit();
        for (QWidget* control : std::initializer_list<QWidget*>{edit, label, memo, time})
            layout->addWidget(control);
        ui::bindControls(&window, &source);
        if (shown)
            window.show();
        rows.open();
        // The display format is set after open, when the fields exist. The label must pick it up
        // on the next move.
        rows.fieldByName("PRICE").setDisplayFormat("#,##0.00");

        rows.moveTo(150);
        QCOMPARE(edit->text(), GeneratedDataSet::name(150));
        // Row 150's PRICE is 150 * 1000 + 0.5 = 150000.5. In the Brazilian locale with "#,##0.00"
        // that reads "150.000,50".
        QCOMPARE(label->text(), QString("150.000,50"));
        QCOMPARE(memo->toPlainText(), GeneratedDataSet::name(150));
        QCOMPARE(time->text(), QString("01:30"));
        // Row 151 is odd, so its TEMPO is null and the masked edit shows only the colon.
        rows.next();
        QCOMPARE(time->text(), QString(":"));

        // Closing the dataset empties the bound controls.
        rows.close();
        QCOMPARE(edit->text(), QString());
        QCOMPARE(label->text(), QString());
    }

    // Text set on a control before a move must be discarded by the move, not written into the new
    // record.
    void pendingInputIsDroppedByAnotherRecord() {
        Window window(bound<ui::DbEdit>("NAME"));
        auto* edit = static_cast<ui::DbEdit*>(window.control);
        edit->setText("Vazio");  // as a handler changes a hidden edit

        window.rows.moveTo(1);
        QCOMPARE(edit->text(), GeneratedDataSet::name(1));
        window.rows.edit();
        window.rows.post();
        // Field index 1 is NAME. Row 1 still holds its generated name.
        QCOMPARE(window.rows.valueAt(1, 1).toString(), GeneratedDataSet::name(1));
    }

    // Unlike a move, a post does write text set by the program. Clearing the edit stores null, not
    // an empty string.
    void textSetByTheProgramIsWrittenByThePost() {
        Window window(bound<ui::DbEdit>("NAME"));
        window.rows.edit();
        static_cast<ui::DbEdit*>(window.control)->clear();
        window.rows.post();
        QVERIFY(window.rows.valueAt(0, 1).isNull());
    }

    void checkBoxWritesOneOrZeroAtOnce_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("written");
        QTest::newRow("checking") << 0 << "1";
        QTest::newRow("clearing") << 2 << "0";
    }
    // Row 0's FLAG "0" is checked by the click and written as "1". Row 2's "1" is cleared and
    // written as "0". The write happens at once, without leaving the box.
    void checkBoxWritesOneOrZeroAtOnce() {
        QFETCH(int, row);
        QFETCH(QString, written);
        Window window(bound<ui::DbCheckBox>("FLAG"));
        auto* box = static_cast<ui::DbCheckBox*>(window.control);
        QSignalSpy clicks(box, &ui::DbCheckBox::valueClicked);
        window.rows.moveTo(row);
        // The move itself can emit `valueClicked` when the flag changes (row 0 to row 2 does). The
        // spy is cleared so only the user's click is counted.
        clicks.clear();

        box->click();
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(window.rows.state(), DataSetState::Edit);
        QCOMPARE(window.stored("FLAG"), written);
    }

    void checkBoxClicksWhenAnotherRecordChangesItsValue_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("clicks");
        // FLAG: rows 0 and 1 hold "0", rows 2 and 3 "1", rows 4 and 5 "0".
        QTest::newRow("same value") << 0 << 1 << true << 0;
        QTest::newRow("checked by the record") << 1 << 2 << true << 1;
        QTest::newRow("cleared by the record") << 3 << 4 << true << 1;
        QTest::newRow("checked by the record, hidden") << 1 << 2 << false << 1;
        QTest::newRow("same value, hidden") << 2 << 3 << false << 0;
    }
    // A record whose flag differs from the previous one makes the box emit `valueClicked` once,
    // shown or hidden. The move must not start an edit.
    void checkBoxClicksWhenAnotherRecordChangesItsValue() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, shown);
        QFETCH(int, clicks);
        Window window(bound<ui::DbCheckBox>("FLAG"));
        auto* box = static_cast<ui::DbCheckBox*>(window.control);
        if (shown)
            window.widget.show();
        window.rows.moveTo(from);
        QSignalSpy spy(box, &ui::DbCheckBox::valueClicked);

        window.rows.moveTo(to);
        QCOMPARE(spy.size(), clicks);
        QCOMPARE(box->isChecked(), GeneratedDataSet::flag(to) == "1");
        QCOMPARE(window.rows.state(), DataSetState::Browse);
    }

    // Unlike text set on an edit, `setChecked` called by the program is not written. Row 2's FLAG
    // stays "1" after the post.
    void checkBoxSetByTheProgramWritesNothing() {
        Window window(bound<ui::DbCheckBox>("FLAG"));
        window.rows.moveTo(2);
        window.rows.edit();
        static_cast<ui::DbCheckBox*>(window.control)->setChecked(false);
        window.rows.post();
        QCOMPARE(window.stored("FLAG"), QString("1"));
    }

    void radioGroupShowsTheItemOfItsValue_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("changes");
        // KIND: "D", "P", "X" in turn; the group starts on row 0.
        QTest::newRow("another record, same value") << 3 << 0 << 0;
        QTest::newRow("another value") << 1 << 1 << 1;
        QTest::newRow("a value of no item") << 2 << -1 << 1;
    }
    // Moving to a record changes the shown item and emits `itemIndexChanged` only when the value
    // differs from row 0's "D". Row 3 holds "D" again, row 1 holds "P" (item 1), and row 2 holds
    // "X", which matches no item.
    void radioGroupShowsTheItemOfItsValue() {
        QFETCH(int, row);
        QFETCH(int, item);
        QFETCH(int, changes);
        Window window(kindGroup());
        auto* group = static_cast<ui::DbRadioGroup*>(window.control);
        QSignalSpy spy(group, &ui::DbRadioGroup::itemIndexChanged);

        window.rows.moveTo(row);
        QCOMPARE(group->itemIndex(), item);
        QCOMPARE(spy.size(), changes);
        QCOMPARE(window.rows.state(), DataSetState::Browse);
    }

    void radioGroupWritesTheValueOfTheChosenItem_data() {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("written");
        QTest::newRow("item values") << QStringList{"D", "P"} << "P";
        QTest::newRow("items are the values") << QStringList() << "Procedência";
    }
    // Clicking the second item writes its value at once: "P" from the value list, or the caption
    // when the list is empty. After the post, the group shows no item on row 2 ("X"), and item 1
    // again on row 0 from the stored value.
    void radioGroupWritesTheValueOfTheChosenItem() {
        QFETCH(QStringList, values);
        QFETCH(QString, written);
        Window window(kindGroup(values));
        auto* group = static_cast<ui::DbRadioGroup*>(window.control);

        group->findChildren<QAbstractButton*>()[1]->click();
        QCOMPARE(window.rows.state(), DataSetState::Edit);
        QCOMPARE(window.stored("KIND"), written);

        window.rows.post();
        window.rows.moveTo(2);
        QCOMPARE(group->itemIndex(), -1);
        window.rows.moveTo(0);
        QCOMPARE(group->itemIndex(), 1);
    }

    // A non-editable combo shows the item equal to the field's value, or no item (-1) for row 2's
    // "X". A key that picks another item writes it at once, without leaving the combo.
    void comboBoxWritesAPickedItemAtOnce() {
        auto* combo = bound<ui::DbComboBox>("KIND");
        combo->addItems({"D", "P"});
        Window window(combo);
        QCOMPARE(combo->currentIndex(), 0);
        window.rows.moveTo(2);
        QCOMPARE(combo->currentIndex(), -1);

        window.rows.moveTo(0);
        window.showActive();
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(window.stored("KIND"), QString("P"));
    }

    // Controls are found at any depth and bound when their "dataField" property is set, even
    // through `setProperty`. Controls without a field are left unbound.
    void bindControlsBindsEveryControlWithAField() {
        GeneratedDataSet rows(3);
        DataSource source(&rows);
        QWidget window;
        auto* inner = new QWidget(&window);
        auto* name = new ui::DbEdit(inner);
        name->setProperty("dataField", "NAME");
        auto* unbound = new ui::DbEdit(&window);
        rows.open();

        ui::bindControls(&window, &source);
        QCOMPARE(name->dataSource(), &source);
        QCOMPARE(name->text(), GeneratedDataSet::name(0));
        QCOMPARE(unbound->dataSource(), nullptr);

        // A plain `QLineEdit` carrying a "dataField" property cannot be bound, and `bindControls`
        // must reject the whole tree with `std::invalid_argument`.
        auto* plain = new QLineEdit(inner);
        plain->setObjectName("DBEdit1");
        plain->setProperty("dataField", "NAME");
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ui::bindControls(&window, &source));
    }

    // Destroying a bound control must not stop the source from updating the others. Destroying the
    // source must unbind and empty its controls, which then ignore later moves.
    void sourceAndControlsOutliveEachOther() {
        GeneratedDataSet rows(3);
        auto source = std::make_unique<DataSource>(&rows);
        auto edit = std::make_unique<ui::DbEdit>();
        auto check = std::make_unique<ui::DbCheckBox>();
        edit->setDataField("NAME");
        check->setDataField("FLAG");
        edit->setDataSource(source.get());
        check->setDataSource(source.get());
        rows.open();

        check.reset();
        rows.next();
        QCOMPARE(edit->text(), GeneratedDataSet::name(1));

        source.reset();
        QCOMPARE(edit->dataSource(), nullptr);
        QCOMPARE(edit->text(), QString());
        rows.next();
        QCOMPARE(edit->text(), QString());
    }

    // When the dataset is destroyed first, the source drops it and its bound controls are emptied.
    void dataSetMayGoFirst() {
        auto rows = std::make_unique<GeneratedDataSet>(3);
        DataSource source(rows.get());
        ui::DbEdit edit;
        edit.setDataField("NAME");
        edit.setDataSource(&source);
        rows->open();
        QCOMPARE(edit.text(), GeneratedDataSet::name(0));
        rows.reset();
        QCOMPARE(source.dataSet(), nullptr);
        QCOMPARE(edit.text(), QString());
    }
};

QTEST_MAIN(TestDataControls)
#include "tst_data_controls.moc"
