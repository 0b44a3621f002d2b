/*
 * Adds positioned report items to a band. The shared place template creates the item and sets its
 * geometry, font and alignment, and each add function then sets the one property of its own kind.
 * translateCaptions later re-captions labels found by name.
 */
#include "ReportLayout.h"

#include <QCoreApplication>

namespace report_layout {

namespace {

template <class Item>
Item& place(report::Band& band, const QString& name, const QRectF& place, const QFont& font,
            Qt::Alignment alignment) {
    auto& item = band.add<Item>(name);
    item.setGeometry(place);
    item.setFont(font);
    // AlignTop is always added to the alignment the caller gives.
    item.setAlignment(alignment | Qt::AlignTop);
    return item;
}

}  // namespace

QFont reportFont(const QString& family, int points, bool bold) {
    QFont font(family, points);
    font.setBold(bold);
    return font;
}

report::Label& addLabel(report::Band& band, const QString& name, const QString& caption,
                        const QRectF& place, const QFont& font, Qt::Alignment alignment) {
    auto& label = report_layout::place<report::Label>(band, name, place, font, alignment);
    label.setCaption(caption);
    return label;
}

report::DataField& addField(report::Band& band, const QString& fieldName, const QRectF& place,
                            const QFont& font, Qt::Alignment alignment) {
    // The field's name is used both as the item's name and as the data field it shows.
    auto& field = report_layout::place<report::DataField>(band, fieldName, place, font, alignment);
    field.setFieldName(fieldName);
    return field;
}

report::SystemData& addSystemData(report::Band& band, const QString& name,
                                  report::SystemData::Kind kind, const QRectF& place,
                                  const QFont& font, Qt::Alignment alignment) {
    auto& value = report_layout::place<report::SystemData>(band, name, place, font, alignment);
    value.setKind(kind);
    return value;
}

void addLine(const report::Report& report, report::Band& band, const QString& name, double top) {
    auto& line = band.add<report::Shape>(name);
    line.setKind(report::Shape::Kind::HorizontalLine);
    // Pen width 0 with a height of 0.3 report units, running from the left edge across the full
    // band width.
    line.setPenWidth(0);
    line.setGeometry(QRectF(0, top, report.bandWidth(), 0.3));
}

void translateCaptions(report::Report& report, const char* context, const Captions& captions) {
    // Names that match no item, or that match an item that is not a Label, are skipped silently.
    for (const auto& [name, source] : captions)
        if (auto* label = dynamic_cast<report::Label*>(report.findItem(QLatin1String(name))))
            label->setCaption(QCoreApplication::translate(context, source));
}

}  // namespace report_layout
