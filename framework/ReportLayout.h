#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <utility>
#include <vector>

#include "platform/report/Band.h"
#include "platform/report/Report.h"

// Small steps for laying out the framework's and the register's printed reports. Each adds an
// item to a band at a place given in the report's unit.
namespace report_layout {

QFont reportFont(const QString& family, int points, bool bold = false);

report::Label& addLabel(report::Band& band, const QString& name, const QString& caption,
                        const QRectF& place, const QFont& font,
                        Qt::Alignment alignment = Qt::AlignLeft);
report::DataField& addField(report::Band& band, const QString& fieldName, const QRectF& place,
                            const QFont& font, Qt::Alignment alignment = Qt::AlignLeft);
report::SystemData& addSystemData(report::Band& band, const QString& name,
                                  report::SystemData::Kind kind, const QRectF& place,
                                  const QFont& font, Qt::Alignment alignment = Qt::AlignLeft);
// A horizontal line across the whole width of the report's bands, at top.
void addLine(const report::Report& report, report::Band& band, const QString& name, double top);

// The labels whose captions are Portuguese source texts of a translation context, by name.
using Captions = std::vector<std::pair<const char*, const char*>>;
// Puts each label's caption in the active language.
void translateCaptions(report::Report& report, const char* context, const Captions& captions);

}  // namespace report_layout
