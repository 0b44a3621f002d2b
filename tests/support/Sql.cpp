/*
 * Runs SQL through a new db::Statement each time and binds every map entry as a named parameter
 * before executing or opening it. scalar reads only the first column of the first row.
 */
#include "Sql.h"

#include "platform/db/Statement.h"

namespace test {

namespace {

void prepare(db::Statement& statement, const QStringList& sql, const QVariantMap& params) {
    statement.setSql(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        statement.param(it.key()).setValue(it.value());
}

}  // namespace

void execute(const QStringList& sql, const QVariantMap& params) {
    db::Statement statement;
    prepare(statement, sql, params);
    statement.execute();
}

QVariant scalar(const QStringList& sql, const QVariantMap& params) {
    db::Statement statement;
    prepare(statement, sql, params);
    statement.open();
    return statement.eof() ? QVariant() : statement.value(0);
}

}  // namespace test
