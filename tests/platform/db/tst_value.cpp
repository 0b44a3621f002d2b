/*
 * Checks that db::toInteger and an Integer field of db::MemTable turn numbers and numeric text
 * into qlonglong only when the value fits. Values that fit come back rounded. Anything beyond the
 * qlonglong range, infinite, not a number or (for the field) non-integer text must throw
 * db::Error. Each test is data-driven: the _data slot lists the rows, and the test slot fetches
 * them.
 */
#include <QTest>
#include <cmath>
#include <limits>

#include "platform/db/Error.h"
#include "platform/db/MemTable.h"
#include "platform/db/Value.h"

// Numbers read or written as integers: a value no integer holds is refused with an error,
// never turned into an arbitrary integer.
class TestValue : public QObject {
    Q_OBJECT

private slots:
    void integersOfNumbers_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<qlonglong>("expected");
        // 2.5 comes back as 3 and -2.4 as -2, so toInteger rounds rather than truncating toward
        // zero.
        QTest::newRow("rounded up") << QVariant(2.5) << true << 3LL;
        QTest::newRow("negative") << QVariant(-2.4) << true << -2LL;
        // 9223372036854774784 is 2^63 - 1024, the largest double below 2^63, so it still fits a
        // qlonglong exactly.
        QTest::newRow("largest whole double")
            << QVariant(9223372036854774784.0) << true << 9223372036854774784LL;
        // 2^63 is one more than the largest qlonglong, so even this exact double is out of range.
        QTest::newRow("2^63") << QVariant(9223372036854775808.0) << false << 0LL;
        QTest::newRow("below -2^63") << QVariant(-1e19) << false << 0LL;
        QTest::newRow("huge") << QVariant(2.08801e+214) << false << 0LL;
        QTest::newRow("infinite") << QVariant(std::numeric_limits<double>::infinity()) << false
                                  << 0LL;
        QTest::newRow("not a number") << QVariant(std::nan("")) << false << 0LL;
        QTest::newRow("huge text") << QVariant(QString("1e300")) << false << 0LL;
        // Surrounding spaces in text are accepted, and " 42 " reads as 42.
        QTest::newRow("text") << QVariant(QString(" 42 ")) << true << 42LL;
    }
    void integersOfNumbers() {
        QFETCH(QVariant, value);
        QFETCH(bool, fits);
        QFETCH(qlonglong, expected);
        // fits chooses between an exact comparison and expecting the throw; expected is unused for
        // rows that do not fit.
        if (fits)
            QCOMPARE(db::toInteger(value), expected);
        else
            QVERIFY_THROWS_EXCEPTION(db::Error, db::toInteger(value));
    }

    void integerFieldRefusesTextNoIntegerHolds_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("exponent") << "1e300";
        QTest::newRow("past 2^63") << "9223372036854775808";
        // Unlike toInteger on the double 2.5, the field refuses the text "1.5" instead of rounding
        // it.
        QTest::newRow("fraction") << "1.5";
    }
    void integerFieldRefusesTextNoIntegerHolds() {
        QFETCH(QString, text);
        db::MemTable table;
        table.addFieldDef("N", db::FieldType::Integer);
        table.open();
        table.append();
        QVERIFY_THROWS_EXCEPTION(db::Error, table.fieldByName("N").setAsString(text));
        // The field was null right after append, and a refused write must leave it null, not
        // holding a partial value.
        QVERIFY(table.fieldByName("N").isNull());
    }
};

QTEST_GUILESS_MAIN(TestValue)
#include "tst_value.moc"
