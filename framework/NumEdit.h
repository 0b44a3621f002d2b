#pragma once

#include <QLineEdit>
#include <functional>

// A one-line edit for a number. While it has the focus it holds the number in fixed notation
// with `Decimals` places and takes only the keys a number needs; without the focus it paints
// the number with thousands separators (or in fixed notation), aligned by `Alignment`.
// Separators are the module's regional ones. Its alignment (right at start) is the edit's own.
class TNumEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(double Value READ Value WRITE setValue)
    Q_PROPERTY(int Decimals READ Decimals WRITE setDecimals)
    Q_PROPERTY(bool ShowSeparator READ ShowSeparator WRITE setShowSeparator)
    Q_PROPERTY(double MaxValue READ MaxValue WRITE setMaxValue)
    Q_PROPERTY(double MinValue READ MinValue WRITE setMinValue)

public:
    explicit TNumEdit(QWidget* parent = nullptr);

    // Read from the text: only its digits and its first decimal separator count, a leading
    // minus sign makes it negative, a text without digits is 0.
    double Value() const;
    void setValue(double value);

    int Decimals() const { return decimals_; }
    void setDecimals(int decimals);
    bool ShowSeparator() const { return showSeparator_; }
    void setShowSeparator(bool show);
    // With both 0 the range is not checked.
    double MaxValue() const { return maxValue_; }
    void setMaxValue(double value) { maxValue_ = value; }
    double MinValue() const { return minValue_; }
    void setMinValue(double value) { minValue_ = value; }

    // Called when the control is left holding a value outside the range; without it the
    // control beeps. Either way the focus stays in the control.
    std::function<void(TNumEdit&)> OnOutOfRange;

    // The text painted while the control has no focus.
    QString paintedText() const;

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString fixedText(double value) const;
    bool outOfRange() const;
    void keepFocusOutOfRange();
    // Each returns false when the key is refused.
    bool typeCharacter(QChar character);
    bool typeMinus();
    bool typeSeparator();
    bool typeDigit(QChar digit);

    int decimals_ = 2;
    bool showSeparator_ = true;
    double maxValue_ = 0;
    double minValue_ = 0;
    bool selectOnClick_ = false;
};
