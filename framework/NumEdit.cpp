#include "NumEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <cmath>
#include <optional>

#include "host/RegionalSettings.h"
#include "platform/ui/Guard.h"

namespace {

QChar decimalSeparator() {
    return RegionalSettings::locale().decimalPoint().at(0);
}

bool isDigit(QChar character) {
    return character >= u'0' && character <= u'9';
}

// Keys that type no character: moving, deleting, Enter, Esc, Tab and the like.
bool typesNoCharacter(const QKeyEvent* event) {
    return event->key() >= Qt::Key_Escape || event->text().isEmpty();
}

bool isClipboardKey(const QKeyEvent* event) {
    return event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Paste) ||
           event->matches(QKeySequence::Cut);
}

// The number a text holds: its digits, its first separator and a leading minus. None when it
// holds no digits, or more than a number can hold.
std::optional<double> readValue(const QString& shown) {
    const QChar separator = decimalSeparator();
    QString number;
    bool hasDigits = false;
    bool hasSeparator = false;
    for (const QChar character : shown) {
        if (isDigit(character)) {
            number += character;
            hasDigits = true;
        } else if (character == separator && !hasSeparator) {
            number += u'.';
            hasSeparator = true;
        }
    }
    const double value = number.toDouble();
    if (!hasDigits || !std::isfinite(value))
        return std::nullopt;
    return shown.startsWith(u'-') ? -value : value;
}

}  // namespace

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight);
    setText(fixedText(0));
}

double TNumEdit::Value() const {
    return readValue(text()).value_or(0);
}

void TNumEdit::setValue(double value) {
    setText(fixedText(value));
}

void TNumEdit::setDecimals(int decimals) {
    const double value = Value();
    decimals_ = qMax(0, decimals);
    setValue(value);
}

void TNumEdit::setShowSeparator(bool show) {
    showSeparator_ = show;
    update();
}

QString TNumEdit::fixedText(double value) const {
    QString text = QString::number(value, 'f', decimals_);
    text.replace(u'.', decimalSeparator());
    return text;
}

QString TNumEdit::paintedText() const {
    if (!showSeparator_)
        return fixedText(Value());
    return RegionalSettings::locale().toString(Value(), 'f', decimals_);
}

bool TNumEdit::outOfRange() const {
    if (minValue_ == 0 && maxValue_ == 0)
        return false;
    const double value = Value();
    return value < minValue_ || value > maxValue_;
}

// Control keys other than the clipboard's are not the edit's own (it refuses them), so the
// window's shortcuts on them work while it has the focus.
bool TNumEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & Qt::ControlModifier) && !isClipboardKey(key))
            return QWidget::event(event);
    }
    return QLineEdit::event(event);
}

void TNumEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    setText(fixedText(Value()));
    selectAll();
    selectOnClick_ = event->reason() == Qt::MouseFocusReason;
}

// Leaving for another control of the window checks the range; switching windows does not.
void TNumEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    selectOnClick_ = false;
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && outOfRange())
        keepFocusOutOfRange();
}

// The focus comes back once the move that took it away has ended.
void TNumEdit::keepFocusOutOfRange() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            setFocus(Qt::OtherFocusReason);
            selectAll();
            if (OnOutOfRange)
                ui::Guard::run(this, [this] { OnOutOfRange(*this); });
            else
                QApplication::beep();
        },
        Qt::QueuedConnection);
}

// The click that brings the focus selects the whole text instead of placing the caret.
void TNumEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (selectOnClick_)
        selectAll();
    selectOnClick_ = false;
}

void TNumEdit::keyPressEvent(QKeyEvent* event) {
    if (typesNoCharacter(event) || isClipboardKey(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    const bool typed =
        !(event->modifiers() & Qt::ControlModifier) && typeCharacter(event->text().at(0));
    if (!typed)
        QApplication::beep();
}

bool TNumEdit::typeCharacter(QChar character) {
    if (character == u'-')
        return typeMinus();
    // The caret stands in front of the minus sign: nothing goes there.
    if (text().startsWith(u'-') && !hasSelectedText() && cursorPosition() == 0)
        return false;
    if (character == u',' || character == u'.' || character == decimalSeparator())
        return typeSeparator();
    if (isDigit(character))
        return typeDigit(character);
    return false;
}

// Toggles the sign and keeps the caret beside the same digit; with the whole text selected
// the minus sign replaces it.
bool TNumEdit::typeMinus() {
    const QString current = text();
    if (!current.isEmpty() && selectedText() == current) {
        setText(QStringLiteral("-"));
        return true;
    }
    const int caret = cursorPosition();
    if (current.startsWith(u'-')) {
        setText(current.mid(1));
        setCursorPosition(qMax(0, caret - 1));
    } else {
        setText(u'-' + current);
        setCursorPosition(caret + 1);
    }
    return true;
}

// A second separator only moves the caret behind the first; a new one cuts the digits
// beyond the decimal places that follow it.
bool TNumEdit::typeSeparator() {
    if (decimals_ == 0)
        return false;
    const QChar separator = decimalSeparator();
    const int existing = text().indexOf(separator);
    const bool replaced = hasSelectedText() && existing >= selectionStart() &&
                          existing < selectionStart() + selectedText().size();
    if (existing >= 0 && !replaced) {
        deselect();
        setCursorPosition(existing + 1);
        return true;
    }
    insert(separator);
    const int caret = cursorPosition();
    setText(text().left(caret + decimals_));
    setCursorPosition(caret);
    return true;
}

// With the decimal places full, a digit typed before the end pushes out the last one; at the
// end it is refused, as is a digit that takes the number past what it can hold.
bool TNumEdit::typeDigit(QChar digit) {
    QString edited = text();
    const int at = hasSelectedText() ? selectionStart() : cursorPosition();
    edited.remove(at, selectedText().size());
    const int separator = edited.indexOf(decimalSeparator());
    if (separator >= 0 && at > separator && edited.size() - separator - 1 >= decimals_) {
        if (at == edited.size())
            return false;
        edited.chop(1);
    }
    edited.insert(at, digit);
    if (!readValue(edited))
        return false;
    setText(edited);
    setCursorPosition(at + 1);
    return true;
}

// Without the focus the control paints its value itself, with separators when asked,
// greyed when disabled.
void TNumEdit::paintEvent(QPaintEvent* event) {
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                               .marginsRemoved(textMargins())
                               .adjusted(2, 0, -2, 0);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    Qt::Alignment placement = alignment();
    if (!(placement & Qt::AlignVertical_Mask))
        placement |= Qt::AlignVCenter;
    painter.drawText(contents, int(placement), paintedText());
}
