/*
 * Implements the SQL functions registered on a SQLite connection so that rewritten statements
 * behave as Oracle's do: case mapping, padding, substring, date conversion, concatenation, a
 * sequence draw and the session user. Every function reads its arguments through textArg. Each
 * text result goes through resultText, and a failure goes through resultError.
 * registerOracleFunctions binds each function with add. VELTA_NEXTVAL is given the connection's
 * StatementCache as its user data, and VELTA_SESSION_USER is given the session user's bytes; both
 * read it back with sqlite3_user_data on every call.
 */
#include "SqliteFunctions.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "StatementCache.h"
#include "platform/db/Value.h"

namespace db::sqlite {

namespace {

// A float is written with up to 15 significant digits in 'g' form, so 0.1 gives "0.1". Any other
// type is read as SQLite's UTF-8 text of the value. Its length is read after sqlite3_value_text,
// which is the order SQLite's conversion requires.
QString textArg(sqlite3_value* value) {
    if (sqlite3_value_type(value) == SQLITE_FLOAT)
        return QString::number(sqlite3_value_double(value), 'g', 15);
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                             sqlite3_value_bytes(value));
}

bool isNull(sqlite3_value* value) {
    return sqlite3_value_type(value) == SQLITE_NULL;
}

// Oracle gives NULL wherever a text function would give an empty text.
void resultText(sqlite3_context* context, const QString& text) {
    if (text.isEmpty())
        return sqlite3_result_null(context);
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, because utf8 is destroyed when the function
    // returns.
    sqlite3_result_text(context, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void resultError(sqlite3_context* context, const QString& message) {
    const QByteArray utf8 = message.toUtf8();
    sqlite3_result_error(context, utf8.constData(), int(utf8.size()));
}

// Draws the next value of a sequence in one statement, so that no other connection draws
// between the step and the read. The statement is the connection's kept one: a new record
// draws its key, and a record's list of children draws one for every child.
void nextValue(sqlite3_context* context, int, sqlite3_value** argv) {
    // The text is both the SQL and the key in the statement cache. RETURNING hands back the new
    // value from the same step that writes it.
    static const QByteArray sql =
        "UPDATE VELTA_SEQUENCE SET LAST_VALUE = LAST_VALUE + INCREMENT_BY WHERE NAME = ?1 "
        "RETURNING LAST_VALUE";
    sqlite3* db = sqlite3_context_db_handle(context);
    auto* statements = static_cast<StatementCache*>(sqlite3_user_data(context));
    // take removes the statement from the idle list while it runs. The text is prepared anew only
    // when none is kept.
    sqlite3_stmt* stmt = statements->take(sql);
    if (!stmt &&
        sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr) != SQLITE_OK)
        return resultError(context, QString::fromUtf8(sqlite3_errmsg(db)));
    // The name is upper-cased, so 'velta.seq' and 'VELTA.SEQ' find the same row.
    const QString name = textArg(argv[0]).toUpper();
    const QByteArray utf8 = name.toUtf8();
    // SQLITE_STATIC is enough here: utf8 lives past the step, and keep clears the binding before
    // utf8 goes.
    sqlite3_bind_text(stmt, 1, utf8.constData(), int(utf8.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(stmt);
    // A row carries the drawn value. DONE means no row matched the name. Any other code is
    // SQLite's own error, reported with its message.
    if (rc == SQLITE_ROW)
        sqlite3_result_int64(context, sqlite3_column_int64(stmt, 0));
    else if (rc == SQLITE_DONE)
        resultError(context, QStringLiteral("sequence %1 does not exist").arg(name));
    else
        resultError(context, QString::fromUtf8(sqlite3_errmsg(db)));
    // Every path that got a statement hands it back. keep resets it and may finalize the oldest
    // kept statement.
    statements->keep(sql, stmt);
}

void sessionUser(sqlite3_context* context, int, sqlite3_value**) {
    const auto* user = static_cast<const QByteArray*>(sqlite3_user_data(context));
    // SQLITE_STATIC relies on the bytes outliving the connection. Unlike resultText, this does not
    // turn an empty user into NULL.
    sqlite3_result_text(context, user->constData(), int(user->size()), SQLITE_STATIC);
}

void upper(sqlite3_context* context, int, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(context);
    // QString applies Unicode case mapping, so 'ação' becomes 'AÇÃO', where SQLite's built-in
    // UPPER changes only ASCII letters.
    resultText(context, textArg(argv[0]).toUpper());
}

void lower(sqlite3_context* context, int, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(context);
    resultText(context, textArg(argv[0]).toLower());
}

// RPAD/LPAD(text, length [, fill]): exactly length characters, cut or filled.
void pad(sqlite3_context* context, int argc, sqlite3_value** argv, bool right) {
    // A NULL in any argument, including the fill, gives NULL.
    for (int i = 0; i < argc; ++i)
        if (isNull(argv[i]))
            return sqlite3_result_null(context);
    const QString text = textArg(argv[0]);
    const qsizetype length = sqlite3_value_int64(argv[1]);
    const QString fill = argc > 2 ? textArg(argv[2]) : QStringLiteral(" ");
    // A length of zero or less, or an empty fill, gives NULL. An empty fill would otherwise never
    // grow the filling in the loop below.
    if (length <= 0 || fill.isEmpty())
        return sqlite3_result_null(context);
    // A text at least length long is cut from its start on both sides, so RPAD('ABCDEF', 3) and
    // LPAD('ABCDEF', 3) both give 'ABC'.
    if (text.size() >= length)
        return resultText(context, text.left(length));
    QString filling;
    // The fill is repeated past the gap and then cut. For LPAD('7', 4, 'ab') the gap is 3: the
    // fill grows to 'abab', is cut to 'aba', and the result is 'aba7'.
    while (filling.size() < length - text.size())
        filling += fill;
    filling.truncate(length - text.size());
    resultText(context, right ? text + filling : filling + text);
}

void rpad(sqlite3_context* context, int argc, sqlite3_value** argv) {
    pad(context, argc, argv, true);
}
void lpad(sqlite3_context* context, int argc, sqlite3_value** argv) {
    pad(context, argc, argv, false);
}

// SUBSTR(text, position [, length]): position 0 counts as 1, a negative one from the end.
void substr(sqlite3_context* context, int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (isNull(argv[i]))
            return sqlite3_result_null(context);
    const QString text = textArg(argv[0]);
    qsizetype start = sqlite3_value_int64(argv[1]);
    // Converts to a 0-based index. With 'ABCDE', position 2 gives 1 ('BCDE'), 0 gives 0, and -2
    // gives 5 - 2 = 3 ('DE').
    start = start > 0 ? start - 1 : start == 0 ? 0 : text.size() + start;
    // A position before the start or past the end gives NULL, as -6 or 6 do on 'ABCDE'.
    if (start < 0 || start >= text.size())
        return sqlite3_result_null(context);
    if (argc < 3)
        return resultText(context, text.mid(start));
    const qsizetype length = sqlite3_value_int64(argv[2]);
    if (length < 1)
        return sqlite3_result_null(context);
    // mid stops at the end of the text, so SUBSTR('ABCDE', 4, 10) gives 'DE'.
    resultText(context, text.mid(start, length));
}

// Turns an Oracle date format (DD, MM, YYYY, HH24, MI, SS) into Qt's.
QString qtDateFormat(const QString& oracle) {
    static const std::pair<const char*, const char*> parts[] = {
        {"YYYY", "yyyy"}, {"HH24", "HH"}, {"DD", "dd"}, {"MM", "MM"}, {"MI", "mm"}, {"SS", "ss"}};
    // Upper-casing lets 'dd/mm/yyyy' be read as well.
    QString upper = oracle.toUpper();
    QString result;
    for (qsizetype i = 0; i < upper.size();) {
        bool matched = false;
        for (const auto& [from, to] : parts) {
            if (QStringView(upper).mid(i).startsWith(QLatin1String(from))) {
                result += QLatin1String(to);
                i += qstrlen(from);
                matched = true;
                break;
            }
        }
        if (!matched)
            result += QLatin1Char('\'') + upper[i++] + QLatin1Char('\'');
    }
    return result;
}

void toDate(sqlite3_context* context, int, sqlite3_value** argv) {
    if (isNull(argv[0]) || isNull(argv[1]))
        return sqlite3_result_null(context);
    const QString text = textArg(argv[0]).trimmed();
    // Qt must match the whole trimmed text against the translated format.
    const QDateTime value = QDateTime::fromString(text, qtDateFormat(textArg(argv[1])));
    // A mismatch fails the statement instead of giving NULL.
    if (!value.isValid())
        return resultError(
            context,
            QStringLiteral("date '%1' does not match format '%2'").arg(text, textArg(argv[1])));
    resultText(context, isoDateTime(value));
}

void toChar(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(context);
    const QString text = textArg(argv[0]);
    if (argc < 2 || isNull(argv[1]))
        return resultText(context, text);
    // A value that does not read as an ISO date and time, such as a number, passes through
    // unchanged instead of failing.
    const QDateTime value = parseIsoDateTime(text);
    if (!value.isValid())
        return resultText(context, text);
    resultText(context, value.toString(qtDateFormat(textArg(argv[1]))));
}

void concat(sqlite3_context* context, int argc, sqlite3_value** argv) {
    QString result;
    // NULL arguments are skipped, so CONCAT('A', NULL) gives 'A'. When nothing is left, resultText
    // gives NULL.
    for (int i = 0; i < argc; ++i)
        if (!isNull(argv[i]))
            result += textArg(argv[i]);
    resultText(context, result);
}

using Function = void (*)(sqlite3_context*, int, sqlite3_value**);

void add(sqlite3* db, const char* name, int argc, Function function, void* data = nullptr,
         bool deterministic = true) {
    // A deterministic function may be evaluated once for equal arguments. That is why
    // VELTA_NEXTVAL is registered without the flag.
    const int flags = SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0);
    sqlite3_create_function_v2(db, name, argc, flags, data, function, nullptr, nullptr, nullptr);
}

}  // namespace

void registerOracleFunctions(sqlite3* db, const QByteArray* user, StatementCache* statements,
                             bool replaceBuiltins) {
    add(db, "VELTA_NEXTVAL", 1, nextValue, statements, false);
    add(db, "VELTA_SESSION_USER", 0, sessionUser, const_cast<QByteArray*>(user));
    if (replaceBuiltins) {
        add(db, "UPPER", 1, upper);
        add(db, "LOWER", 1, lower);
    }
    // Each registration has a fixed argument count, so the 2- and 3-argument forms are registered
    // separately. The -1 given to VELTA_CONCAT accepts any count.
    for (int argc : {2, 3}) {
        add(db, "VELTA_RPAD", argc, rpad);
        add(db, "VELTA_LPAD", argc, lpad);
        add(db, "VELTA_SUBSTR", argc, substr);
    }
    add(db, "VELTA_TO_DATE", 2, toDate);
    // Both VELTA_TO_CHAR forms share one function, which tells them apart by argc.
    add(db, "VELTA_TO_CHAR", 1, toChar);
    add(db, "VELTA_TO_CHAR", 2, toChar);
    add(db, "VELTA_CONCAT", -1, concat);
}

}  // namespace db::sqlite
