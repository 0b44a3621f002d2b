/*
 * Default spellings the drivers share: quoted names and text literals double any inner quote, and
 * calls are written as name(arg1, arg2).
 */
#include "Spelling.h"

namespace db {

QString Spelling::quotedName(const QString& name) const {
    // A name such as my"col becomes "my""col".
    return QLatin1Char('"') + QString(name).replace(u'"', QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

QString Spelling::textLiteral(const QString& text) {
    return QLatin1Char('\'') + QString(text).replace(u'\'', QStringLiteral("''")) +
           QLatin1Char('\'');
}

QString Spelling::functionCall(const QString& function, const QStringList& args) {
    return function + QLatin1Char('(') + args.join(QStringLiteral(", ")) + QLatin1Char(')');
}

}  // namespace db
