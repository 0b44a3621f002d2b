#include "Dialect.h"

#include <QSet>

#include "Error.h"
#include "Lexer.h"

namespace db {

namespace {

const QSet<QString>& keywords() {
    static const QSet<QString> words = {
        "SELECT", "FROM",   "WHERE",  "AND",     "OR",       "NOT",    "NULL",  "IS",
        "IN",     "LIKE",   "ESCAPE", "BETWEEN", "EXISTS",   "AS",     "ON",    "JOIN",
        "LEFT",   "RIGHT",  "FULL",   "OUTER",   "INNER",    "CROSS",  "ORDER", "BY",
        "GROUP",  "HAVING", "ASC",    "DESC",    "DISTINCT", "UNION",  "ALL",   "INTERSECT",
        "INSERT", "INTO",   "VALUES", "UPDATE",  "SET",      "DELETE", "CASE",  "WHEN",
        "THEN",   "ELSE",   "END",    "NULLS",   "FIRST",    "LAST",   "ANY",   "SOME"};
    return words;
}

// The schemas that registerSchemaName added, in upper case.
QSet<QString>& schemas() {
    static QSet<QString> names;
    return names;
}

// Words after which a name denotes a table or view, never a routine.
const QSet<QString>& objectContexts() {
    static const QSet<QString> words = {"FROM", "JOIN", "INTO", "UPDATE", "DELETE"};
    return words;
}

// Functions that pass through under the same name on both backends.
const QSet<QString>& commonFunctions() {
    static const QSet<QString> names = {"COUNT", "SUM",   "MIN",    "MAX",   "AVG",   "COALESCE",
                                        "ABS",   "ROUND", "LENGTH", "UPPER", "LOWER", "NULLIF"};
    return names;
}

struct Unit {
    QString text;
    bool primary = false;  // a complete operand: name, literal, parameter, call or group
};
using Units = std::vector<Unit>;

QString quoted(const QString& name) {
    return QLatin1Char('"') + QString(name).replace(u'"', QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

QString render(const Units& units) {
    QStringList parts;
    for (const Unit& unit : units)
        parts << unit.text;
    return parts.join(QLatin1Char(' '));
}

QString upper(const Token& token) {
    return token.text.toUpper();
}

class Rewriter {
public:
    Rewriter(Backend backend, std::vector<Token> tokens)
        : backend_(backend), tokens_(std::move(tokens)) {}

    Dialect::Translation translate() {
        Dialect::Translation result;
        if (atWord("BEGIN")) {
            result.block = true;
            translateBlock(result.statements);
        } else if (atWord("SET") && wordAt(pos_ + 1, "ROLE")) {
            result.statements.push_back(setRole());
        } else {
            result.statements.push_back(statement());
            while (atSymbol(";"))
                ++pos_;
            if (!atEnd())
                fail(tokens_[pos_].text, "a second statement outside a block");
        }
        return result;
    }

private:
    [[noreturn]] void fail(const QString& construct, const char* why = "unsupported") const {
        throw Error(QStringLiteral("Cannot rewrite SQL construct '%1' (%2)")
                        .arg(construct, QLatin1String(why)));
    }

    bool atEnd() const { return pos_ >= tokens_.size(); }
    bool wordAt(size_t i, const char* word) const {
        return i < tokens_.size() && tokens_[i].kind == TokenKind::Word &&
               tokens_[i].text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool atWord(const char* word) const { return wordAt(pos_, word); }
    bool symbolAt(size_t i, const char* symbol) const {
        return i < tokens_.size() && tokens_[i].kind == TokenKind::Symbol &&
               tokens_[i].text == QLatin1String(symbol);
    }
    bool atSymbol(const char* symbol) const { return symbolAt(pos_, symbol); }
    void expectSymbol(const char* symbol) {
        if (!atSymbol(symbol))
            fail(atEnd() ? QStringLiteral("end of text") : tokens_[pos_].text,
                 "unbalanced parentheses or missing separator");
        ++pos_;
    }

    // One native statement from the tokens up to a top-level ';' or the end.
    NativeStatement statement() {
        params_.clear();
        Units units = sequence(false);
        return {render(units), params_};
    }

    void translateBlock(std::vector<NativeStatement>& out) {
        ++pos_;  // BEGIN
        while (!atEnd() && !atWord("END")) {
            if (atSymbol(";")) {
                ++pos_;
                continue;
            }
            out.push_back(blockStatement());
        }
        if (atEnd())
            fail("BEGIN", "block without END");
        ++pos_;  // END
        while (atSymbol(";"))
            ++pos_;
        if (!atEnd())
            fail(tokens_[pos_].text, "text after the end of the block");
    }

    NativeStatement blockStatement() {
        static const QSet<QString> dml = {"INSERT", "UPDATE", "DELETE"};
        const Token& first = tokens_[pos_];
        if (first.kind != TokenKind::Word)
            fail(first.text, "not a statement");
        if (dml.contains(upper(first)))
            return statement();
        const size_t start = pos_;
        params_.clear();
        const QStringList name = qualifiedName();
        if (name.size() < 2 || !schemas().contains(name[0])) {
            pos_ = start;
            fail(first.text, "only routine calls and DML may stand in a block");
        }
        Unit call = routineCall(name);
        if (!atEnd() && !atSymbol(";"))
            fail(tokens_[pos_].text, "after a routine call");
        return {QStringLiteral("SELECT ") + call.text, params_};
    }

    NativeStatement setRole() {
        pos_ += 2;
        const QString role = takeRoleWord("role name");
        if (!atWord("IDENTIFIED") || !wordAt(pos_ + 1, "BY"))
            fail("SET ROLE", "expected IDENTIFIED BY");
        pos_ += 2;
        const QString password = takeRoleWord("role password");
        while (atSymbol(";"))
            ++pos_;
        if (!atEnd())
            fail(tokens_[pos_].text, "text after SET ROLE");
        const QString call = nativeRoutineName(backend_, "VELTA", QString(), "SET_ROLE") + "(" +
                             literal(role.toUpper()) + ", " + literal(password) + ")";
        return {QStringLiteral("SELECT ") + call, {}};
    }

    QString takeRoleWord(const char* what) {
        if (atEnd())
            fail("SET ROLE", "missing role name or password");
        Token token = tokens_[pos_++];
        switch (token.kind) {
            case TokenKind::Word:
            case TokenKind::Number:
                return token.text;
            case TokenKind::QuotedName:
            case TokenKind::String:
                return token.text.mid(1, token.text.size() - 2);
            default:
                fail(token.text, what);
        }
    }

    static QString literal(const QString& text) {
        return QLatin1Char('\'') + QString(text).replace(u'\'', QStringLiteral("''")) +
               QLatin1Char('\'');
    }

    // Units up to a closing ')' or ';' (not consumed) or, in argument lists, a ','.
    Units sequence(bool inArguments) {
        Units units;
        while (!atEnd()) {
            if (atSymbol(")") || atSymbol(";") || (inArguments && atSymbol(",")))
                break;
            unit(units);
        }
        foldConcatenations(units);
        return units;
    }

    void unit(Units& units) {
        const Token& token = tokens_[pos_];
        switch (token.kind) {
            case TokenKind::Word:
                return word(units);
            case TokenKind::QuotedName:
                ++pos_;
                return units.push_back({token.text, true});
            case TokenKind::String:
                ++pos_;
                // Oracle stores and compares an empty text as NULL.
                return units.push_back({token.text == "''" ? "NULL" : token.text, true});
            case TokenKind::Number:
                ++pos_;
                return units.push_back({token.text, true});
            case TokenKind::Parameter:
                ++pos_;
                return units.push_back({parameter(token.text), true});
            case TokenKind::Symbol:
                return symbol(units);
            case TokenKind::Space:
            case TokenKind::Comment:
                ++pos_;
                return;
        }
    }

    void symbol(Units& units) {
        const QString text = tokens_[pos_].text;
        if (text == "(")
            return units.push_back(group(units));
        ++pos_;
        if (text == "!=" || text == "^=")
            return units.push_back({"<>"});
        units.push_back({text});
    }

    Unit group(const Units& before) {
        if (symbolAt(pos_ + 1, "+") && symbolAt(pos_ + 2, ")"))
            fail("(+)", "use ANSI outer joins");
        ++pos_;
        Units inner = sequence(false);
        expectSymbol(")");
        QString text = "(" + render(inner) + ")";
        const bool derivedTable = !inner.empty() && inner.front().text == "SELECT" &&
                                  !before.empty() &&
                                  (before.back().text == "FROM" || before.back().text == "JOIN");
        if (derivedTable && !aliasFollows())
            text += QStringLiteral(" AS \"_SQ%1\"").arg(++subqueries_);
        return {text, true};
    }

    bool aliasFollows() const {
        if (atEnd())
            return false;
        const Token& next = tokens_[pos_];
        if (next.kind == TokenKind::QuotedName)
            return true;
        return next.kind == TokenKind::Word &&
               (upper(next) == "AS" || !keywords().contains(upper(next)));
    }

    QString parameter(const QString& name) {
        qsizetype index = -1;
        for (qsizetype i = 0; i < params_.size(); ++i)
            if (params_[i].compare(name, Qt::CaseInsensitive) == 0)
                index = i;
        if (index < 0) {
            params_ << name;
            index = params_.size() - 1;
        }
        return (backend_ == Backend::Sqlite ? "?" : "$") + QString::number(index + 1);
    }

    // NAME(.NAME)* upper-cased, unquoted; stops before ".*".
    QStringList qualifiedName() {
        QStringList parts{upper(tokens_[pos_++])};
        while (atSymbol(".") && pos_ + 1 < tokens_.size() &&
               tokens_[pos_ + 1].kind == TokenKind::Word) {
            parts << upper(tokens_[pos_ + 1]);
            pos_ += 2;
        }
        return parts;
    }

    void word(Units& units) {
        const QString previous = units.empty() ? QString() : units.back().text;
        const QString first = upper(tokens_[pos_]);
        if (keywords().contains(first)) {
            ++pos_;
            units.push_back({first, first == "NULL"});
            if (first == "DELETE" && !atWord("FROM"))
                units.push_back({"FROM"});
            return;
        }
        QStringList name = qualifiedName();
        units.push_back(nameUnit(name, objectContexts().contains(previous)));
    }

    Unit nameUnit(const QStringList& name, bool objectContext) {
        const QString last = name.back();
        if (name.size() > 1 && (last == "NEXTVAL" || last == "CURRVAL")) {
            if (last == "CURRVAL")
                fail(name.join('.'), "CURRVAL is not supported");
            return {nextValue(name.mid(0, name.size() - 1)), true};
        }
        const bool call = atSymbol("(");
        if (name.size() == 1) {
            if (call && !objectContext)
                return functionCall(name[0]);
            return {special(name[0]), true};
        }
        const bool inSchema = schemas().contains(name[0]);
        if (inSchema && !objectContext &&
            (call || (name.size() == 3 && name[1].startsWith("PKG_"))))
            return routineCall(name);
        if (inSchema) {
            QString text = nativeObjectName(backend_, name[0], name[1]);
            if (name.size() == 3)
                text += "." + quoted(name[2]);
            if (name.size() > 3)
                fail(name.join('.'), "too many name parts");
            return {text + star(), true};
        }
        if (name.size() > 2)
            fail(name.join('.'), "unknown schema");
        return {quoted(name[0]) + "." + quoted(name[1]), true};
    }

    // Completes "alias.*" when the name is followed by ".*".
    QString star() {
        if (!atSymbol(".") || !symbolAt(pos_ + 1, "*"))
            return QString();
        pos_ += 2;
        return ".*";
    }

    QString special(const QString& word) {
        if (word == "SYSDATE")
            return backend_ == Backend::Sqlite ? "DATETIME('now', 'localtime')"
                                               : "LOCALTIMESTAMP(0)";
        if (word == "USER")
            return backend_ == Backend::Sqlite ? "VELTA_SESSION_USER()" : "UPPER(SESSION_USER)";
        if (word == "ROWNUM" || word == "ROWID" || word == "PRIOR")
            fail(word);
        return quoted(word) + star();
    }

    QString nextValue(const QStringList& sequence) {
        if (backend_ == Backend::Sqlite)
            return "VELTA_NEXTVAL(" + literal(sequence.join('.')) + ")";
        QStringList parts;
        for (const QString& part : sequence)
            parts << quoted(part);
        return "NEXTVAL(" + literal(parts.join('.')) + ")";
    }

    Unit routineCall(const QStringList& name) {
        if (name.size() > 3)
            fail(name.join('.'), "too many name parts");
        const QString package = name.size() == 3 ? name[1] : QString();
        QString text = nativeRoutineName(backend_, name[0], package, name.back());
        return {text + "(" + (atSymbol("(") ? joinArguments(arguments()) : QString()) + ")", true};
    }

    std::vector<QString> arguments() {
        expectSymbol("(");
        std::vector<QString> args;
        while (!atSymbol(")")) {
            Units arg = sequence(true);
            if (arg.empty())
                fail(",", "empty argument");
            args.push_back(render(arg));
            if (atSymbol(",")) {
                ++pos_;
                continue;
            }
            if (!atSymbol(")"))
                fail(atEnd() ? QStringLiteral("end of text") : tokens_[pos_].text);
        }
        ++pos_;
        return args;
    }

    static QString joinArguments(const std::vector<QString>& args) {
        QStringList list(args.begin(), args.end());
        return list.join(", ");
    }

    Unit functionCall(const QString& name) {
        const bool sqlite = backend_ == Backend::Sqlite;
        if (name == "COUNT" && symbolAt(pos_ + 1, "*") && symbolAt(pos_ + 2, ")")) {
            pos_ += 3;
            return {"COUNT(*)", true};
        }
        const std::vector<QString> args = arguments();
        const QString list = joinArguments(args);
        auto call = [&](const QString& native) { return Unit{native + "(" + list + ")", true}; };
        auto emptyIsNull = [&](const QString& native) {
            return Unit{"NULLIF(" + native + "(" + list + "), '')", true};
        };
        if (name == "NVL") {
            requireArgs(name, args, 2, 2);
            return call("COALESCE");
        }
        if (name == "DECODE")
            return decode(args);
        if (name == "TRIM" || name == "LTRIM" || name == "RTRIM")
            return emptyIsNull(name);
        if (name == "SUBSTR")
            return sqlite ? call("VELTA_SUBSTR") : emptyIsNull("SUBSTR");
        if (name == "RPAD" || name == "LPAD")
            return sqlite ? call("VELTA_" + name) : emptyIsNull(name);
        if (name == "INSTR")
            return sqlite ? call("INSTR") : call("STRPOS");
        if (name == "TO_DATE") {
            requireArgs(name, args, 2, 2);
            if (sqlite)
                return call("VELTA_TO_DATE");
            return {"CAST(TO_TIMESTAMP(" + list + ") AS TIMESTAMP(0))", true};
        }
        if (name == "TO_CHAR") {
            requireArgs(name, args, 1, 2);
            if (sqlite)
                return call("VELTA_TO_CHAR");
            if (args.size() == 1)
                return {"CAST(" + list + " AS TEXT)", true};
            return call("TO_CHAR");
        }
        if (name == "TO_NUMBER") {
            requireArgs(name, args, 1, 1);
            return {"CAST(" + list + " AS NUMERIC)", true};
        }
        if (commonFunctions().contains(name))
            return call(name);
        fail(name, "unknown function");
    }

    void requireArgs(const QString& name, const std::vector<QString>& args, size_t min,
                     size_t max) const {
        if (args.size() < min || args.size() > max)
            fail(name, "wrong number of arguments");
    }

    // DECODE matches NULL with NULL, as Oracle does.
    Unit decode(const std::vector<QString>& args) {
        if (args.size() < 3)
            fail("DECODE", "wrong number of arguments");
        const QString same = backend_ == Backend::Sqlite ? " IS " : " IS NOT DISTINCT FROM ";
        QString text = "CASE";
        size_t i = 1;
        for (; i + 1 < args.size(); i += 2)
            text += " WHEN (" + args[0] + ")" + same + "(" + args[i] + ") THEN " + args[i + 1];
        if (i < args.size())
            text += " ELSE " + args[i];
        return {text + " END", true};
    }

    // a || b || c: Oracle skips NULL operands and gives NULL for an empty result.
    void foldConcatenations(Units& units) const {
        for (size_t i = 0; i < units.size(); ++i) {
            if (units[i].text != "||")
                continue;
            if (i == 0 || !units[i - 1].primary)
                fail("||", "left operand is not a simple term");
            size_t end = i;
            QStringList operands{units[i - 1].text};
            while (end < units.size() && units[end].text == "||") {
                if (end + 1 >= units.size() || !units[end + 1].primary)
                    fail("||", "right operand is not a simple term");
                operands << units[end + 1].text;
                end += 2;
            }
            const QString joined = operands.join(", ");
            const QString text = backend_ == Backend::Sqlite ? "VELTA_CONCAT(" + joined + ")"
                                                             : "NULLIF(CONCAT(" + joined + "), '')";
            units.erase(units.begin() + i - 1, units.begin() + end);
            units.insert(units.begin() + i - 1, Unit{text, true});
            i -= 1;
        }
    }

    Backend backend_;
    std::vector<Token> tokens_;
    size_t pos_ = 0;
    QStringList params_;
    int subqueries_ = 0;
};

std::vector<Token> significant(const QString& sql) {
    std::vector<Token> tokens;
    for (Token& token : tokenize(sql))
        if (token.kind != TokenKind::Space && token.kind != TokenKind::Comment)
            tokens.push_back(std::move(token));
    return tokens;
}

constexpr int kCacheLimit = 2000;

}  // namespace

const Dialect::Translation& Dialect::translate(const QString& oracleSql) const {
    auto found = cache_.constFind(oracleSql);
    if (found != cache_.constEnd())
        return *found;
    Translation translation = Rewriter(backend_, significant(oracleSql)).translate();
    // Generated filters make new texts without end; start afresh rather than grow forever.
    if (cache_.size() >= kCacheLimit)
        cache_.clear();
    return *cache_.insert(oracleSql, std::move(translation));
}

void registerSchemaName(const QString& name) {
    schemas().insert(name.toUpper());
}

QString nativeObjectName(Backend backend, const QString& schema, const QString& name) {
    if (backend == Backend::Sqlite)
        return quoted(schema.toUpper() + "." + name.toUpper());
    return quoted(schema.toUpper()) + "." + quoted(name.toUpper());
}

QString nativeRoutineName(Backend backend, const QString& schema, const QString& package,
                          const QString& name) {
    const QString routine =
        package.isEmpty() ? name.toUpper() : package.toUpper() + "__" + name.toUpper();
    if (backend == Backend::Sqlite)
        return schema.toUpper() + "__" + routine;
    return quoted(schema.toUpper()) + "." + quoted(routine);
}

}  // namespace db
