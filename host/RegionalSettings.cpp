/*
 * Fixes the Brazilian Portuguese locale, reads numbers typed in it after trimming spaces, giving
 * no value when unreadable, and writes dates in the short format.
 */
#include "RegionalSettings.h"

namespace RegionalSettings {

QLocale locale() {
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

std::optional<double> readNumber(const QString& text) {
    bool ok = false;
    const double number = locale().toDouble(text.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return number;
}

QString dateToText(const QDate& date) {
    return date.toString(shortDateFormat);
}

}  // namespace RegionalSettings
