#pragma once

#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace test {

// Runs SQL that returns no rows on "Data_Base", with parameters by name.
void execute(const QStringList& sql, const QVariantMap& params = {});
inline void execute(const QString& sql, const QVariantMap& params = {}) {
    execute(QStringList{sql}, params);
}

// The first value of the first row a query on "Data_Base" returns; null when it returns none.
QVariant scalar(const QStringList& sql, const QVariantMap& params = {});
inline QVariant scalar(const QString& sql, const QVariantMap& params = {}) {
    return scalar(QStringList{sql}, params);
}

}  // namespace test
