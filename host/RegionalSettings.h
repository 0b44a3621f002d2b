#pragma once

#include <QDate>
#include <QLatin1String>
#include <QLocale>
#include <QString>
#include <optional>

// The module's regional settings: Brazilian Portuguese numbers (decimal comma) and the short
// date format dd/mm/yyyy, used for every date the module turns into text or reads from
// text. They belong to the module alone; the host's locale is left as it is.
namespace RegionalSettings {

inline constexpr QLatin1String shortDateFormat{"dd/MM/yyyy"};

QLocale locale();
// The number a text shows (blanks around it allowed), or nothing when it shows none.
std::optional<double> readNumber(const QString& text);
QString dateToText(const QDate& date);

}  // namespace RegionalSettings
