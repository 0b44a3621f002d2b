#pragma once

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

namespace report {

class RowSource;

// What an item may read while it prints: the row of a detail band and the page.
struct PrintContext {
    RowSource* rows = nullptr;
    int row = -1;         // -1 outside the detail band
    int pageNumber = 0;   // from 1
    int pageCount = 0;    // 0 while unknown
    QDateTime printedAt;  // when the document was generated
};

// Maps report units to the device a page is painted on.
class Canvas {
public:
    Canvas(QPainter& painter, double devicePerUnit) : painter_(painter), scale_(devicePerUnit) {}
    QPainter& painter() const { return painter_; }
    double scale() const { return scale_; }
    QRectF map(const QRectF& rect) const {
        return {rect.x() * scale_, rect.y() * scale_, rect.width() * scale_,
                rect.height() * scale_};
    }

private:
    QPainter& painter_;
    double scale_;
};

// Something placed on a band. Geometry is in the report's unit, relative to the band's
// top-left corner (the band's left is the page's left margin).
class Item {
public:
    explicit Item(const QString& name = QString()) : name_(name) {}
    virtual ~Item() = default;
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    const QString& name() const { return name_; }

    const QRectF& geometry() const { return geometry_; }
    void setGeometry(const QRectF& geometry) { geometry_ = geometry; }
    double left() const { return geometry_.left(); }
    double right() const { return geometry_.right(); }
    double width() const { return geometry_.width(); }
    void moveLeft(double left) { geometry_.moveLeft(left); }

    const QFont& font() const { return font_; }
    void setFont(const QFont& font) { font_ = font; }
    // Horizontal and vertical alignment of the content within the item.
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment) { alignment_ = alignment; }
    // Placed against the band's edge its horizontal alignment names, whatever its left is.
    bool alignToBand() const { return alignToBand_; }
    void setAlignToBand(bool on) { alignToBand_ = on; }
    // When on, a text item's width follows its text (the left edge stays).
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on) { autoSize_ = on; }
    bool transparent() const { return transparent_; }
    void setTransparent(bool on) { transparent_ = on; }
    // Filled behind the content unless transparent.
    const QColor& background() const { return background_; }
    void setBackground(const QColor& color) { background_ = color; }
    // Text or line colour.
    const QColor& color() const { return color_; }
    void setColor(const QColor& color) { color_ = color; }
    // A disabled item is not printed.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    // Free for the program's own use.
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Height the item needs (report unit) when its band stretches; its own height otherwise.
    virtual double neededHeight(const PrintContext& context, double unitsPerInch) const;
    // Paints into rect (device coordinates).
    virtual void paint(Canvas& canvas, const QRectF& rect, const PrintContext& context) const = 0;

private:
    QString name_;
    QRectF geometry_;
    QFont font_{QStringLiteral("Arial"), 10};
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
    bool alignToBand_ = false;
    bool autoSize_ = false;
    bool transparent_ = true;
    QColor background_ = Qt::white;
    QColor color_ = Qt::black;
    bool enabled_ = true;
    int tag_ = 0;
};

// An item that shows one text.
class TextItem : public Item {
public:
    using Item::Item;
    virtual QString text(const PrintContext& context) const = 0;
    // Wraps at the item's width (and grows the band when it stretches).
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on) { wordWrap_ = on; }
    // Grows to show all of its text when its band stretches.
    bool stretch() const { return stretch_; }
    void setStretch(bool on) { stretch_ = on; }

    double neededHeight(const PrintContext& context, double unitsPerInch) const override;
    void paint(Canvas& canvas, const QRectF& rect, const PrintContext& context) const override;

private:
    bool wordWrap_ = false;
    bool stretch_ = false;
};

// A fixed text.
class Label : public TextItem {
public:
    using TextItem::TextItem;
    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption) { caption_ = caption; }
    QString text(const PrintContext&) const override { return caption_; }

private:
    QString caption_;
};

// The value of a row's field, bound by the field's name.
class DataField : public TextItem {
public:
    using TextItem::TextItem;
    const QString& fieldName() const { return fieldName_; }
    void setFieldName(const QString& name) { fieldName_ = name; }
    // At most this many characters are printed; 0 for all.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length) { maxLength_ = length; }
    QString text(const PrintContext& context) const override;

private:
    QString fieldName_;
    int maxLength_ = 0;
};

// A value the report itself supplies, after an optional leading text.
class SystemData : public TextItem {
public:
    enum class Kind { DateTime, Date, Time, PageNumber, PageCount, PageNumberOfCount };
    using TextItem::TextItem;
    Kind kind() const { return kind_; }
    void setKind(Kind kind) { kind_ = kind; }
    const QString& prefix() const { return prefix_; }
    void setPrefix(const QString& prefix) { prefix_ = prefix; }
    QString text(const PrintContext& context) const override;

private:
    Kind kind_ = Kind::DateTime;
    QString prefix_;
};

// A picture; an empty one prints nothing.
class Image : public Item {
public:
    using Item::Item;
    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture) { picture_ = picture; }
    // Stretched to the item's size; otherwise drawn at its own size (clipped), aligned.
    bool stretch() const { return stretch_; }
    void setStretch(bool on) { stretch_ = on; }
    void paint(Canvas& canvas, const QRectF& rect, const PrintContext& context) const override;

private:
    QImage picture_;
    bool stretch_ = false;
};

// A line or a rectangle.
class Shape : public Item {
public:
    enum class Kind { HorizontalLine, VerticalLine, Rectangle };
    using Item::Item;
    Kind kind() const { return kind_; }
    void setKind(Kind kind) { kind_ = kind; }
    // Pen width in the report's unit; 0 for the thinnest line the device draws.
    double penWidth() const { return penWidth_; }
    void setPenWidth(double width) { penWidth_ = width; }
    void paint(Canvas& canvas, const QRectF& rect, const PrintContext& context) const override;

private:
    Kind kind_ = Kind::HorizontalLine;
    double penWidth_ = 1;
};

}  // namespace report
