// A packed row gives back every value with its own type.
#include <QDateTime>
#include <QTest>

#include "platform/db/PackedRow.h"

class TestPackedRow : public QObject {
    Q_OBJECT

private slots:
    // Each row's value is wrapped between two others and must come back with both its type id and
    // its value, so a whole double such as 1.0 or -3e14 has to stay a Double and not become an
    // integer. The integers 15 and 16 sit on the two sides of the boundary the row names mark.
    void valuesComeBackWithTheirType_data() {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("null") << QVariant();
        QTest::newRow("zero") << QVariant(qlonglong(0));
        QTest::newRow("largest small") << QVariant(qlonglong(15));
        QTest::newRow("smallest large") << QVariant(qlonglong(16));
        QTest::newRow("negative") << QVariant(qlonglong(-1));
        QTest::newRow("huge") << QVariant(std::numeric_limits<qlonglong>::min());
        QTest::newRow("whole float stays float") << QVariant(1.0);
        QTest::newRow("negative whole float") << QVariant(-3e14);
        QTest::newRow("fraction") << QVariant(2.75);
        QTest::newRow("beyond whole range") << QVariant(1e20);
        QTest::newRow("text") << QVariant(QString("Procedência 'x'"));
        QTest::newRow("text with NUL") << QVariant(QString("a") + QChar(0) + "b");
        QTest::newRow("date and time") << QVariant(QDateTime(QDate(2026, 12, 15), QTime(3, 4, 5)));
        // The explicit length of 4 keeps the leading zero byte, where a plain C-string constructor
        // would stop. The literal is split so that the hex escape \xff cannot take in the B that
        // follows, since B is itself a hex digit.
        QTest::newRow("blob") << QVariant(
            QByteArray("\x00\xff"
                       "BM",
                       4));
    }
    void valuesComeBackWithTheirType() {
        QFETCH(QVariant, value);
        // Between two other values, so that skipping over it is tested too.
        const db::PackedRow row({QString("before"), value, qlonglong(99)});
        // The type id is checked on its own because QVariant equality can hold between different
        // numeric types.
        QCOMPARE(row.at(1).typeId(), value.typeId());
        QCOMPARE(row.at(1), value);
        // The value after the middle one only reads right if the middle value's length was worked
        // out correctly when it was skipped.
        QCOMPARE(row.at(2), QVariant(qlonglong(99)));
        const std::vector<QVariant> all = row.unpack();
        QCOMPARE(all.size(), size_t(3));
        QCOMPARE(all[1], value);
    }

    // Only indexes 0 and 250 are set, so the row holds a run of 249 nulls and then a run of 49
    // nulls that reaches the end. Reading indexes 1 and 249 tests both edges of the first run.
    void runsOfNulls() {
        std::vector<QVariant> values(300);
        values[0] = QString("first");
        values[250] = 2.5;
        const db::PackedRow row(values);
        QCOMPARE(row.at(0), QVariant(QString("first")));
        QVERIFY(row.at(1).isNull());
        QVERIFY(row.at(249).isNull());
        QCOMPARE(row.at(250), QVariant(2.5));
        QVERIFY(row.at(299).isNull());
        // Comparing the whole vector shows that unpacking gives back all 300 entries, the nulls
        // included.
        QCOMPARE(row.unpack(), values);
    }
};

// The test runs under a console QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestPackedRow)
#include "tst_packed_row.moc"
