#pragma once

#include <QLineEdit>
#include <QTest>

namespace test {

// Types a stop time as a user does: the input is emptied and the time typed; each "_" is a
// position typed and then rubbed out with Delete.
inline void typeStopTime(QLineEdit* time, const QString& typed) {
    time->setFocus(Qt::TabFocusReason);
    time->selectAll();
    QTest::keyClick(time, Qt::Key_Delete);
    time->setCursorPosition(0);
    QTest::keyClicks(time, QString(typed).remove(u':').replace(u'_', u'9'));
    for (int position = 0; position < typed.size(); ++position) {
        if (typed[position] != u'_')
            continue;
        time->setCursorPosition(position);
        QTest::keyClick(time, Qt::Key_Delete);
    }
}

}  // namespace test
