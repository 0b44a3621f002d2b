/*
 * Rewrites Oracle-dialect SQL text into native SQL through a recursive-descent Rewriter over the
 * lexer's significant tokens. translate sorts the text into an anonymous block, a SET ROLE, or one
 * statement. statement and group call sequence, which turns each token into a Unit (keyword, name,
 * literal, parameter, call or group). It then folds || chains, drops derived-table ORDER BYs and
 * adds LIKE escape clauses at that level. The Spelling writes every backend-specific piece, the
 * process-wide schema set decides which dotted names are schema objects or routines, and Dialect
 * caches each result by its Oracle text.
 */
#include "Dialect.h"

#include <QSet>
#include <limits>
#include <optional>

#include "Error.h"
#include "Lexer.h"

namespace db {

namespace {

// Upper-case words that word() emits as keywords instead of reading them as names; any word
// outside this set that follows a derived table is taken as its alias.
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
    // Shared by every Dialect and Rewriter in the process; nameUnit and blockStatement look up the
    // upper-cased first part of a dotted name here.
    static QSet<QString> names;
    return names;
}

// Words after which a name denotes a table or view, never a routine.
const QSet<QString>& objectContexts() {
    // Tested against the unit just before a name, so with VELTA registered, in INSERT INTO VELTA.T
    // (A, B) the '(' opens a column list, not a call of a routine VELTA.T.
    static const QSet<QString> words = {"FROM", "JOIN", "INTO", "UPDATE", "DELETE"};
    return words;
}

// The Oracle functions the module writes, with their argument counts. One without a native
// function of its own is called under nativeName (its own name when that is empty) on every
// database.
struct OracleFunction {
    const char* name;
    int minArgs;
    int maxArgs;
    // When set, Spelling::call writes the whole call for the backend and nativeName is not used.
    std::optional<NativeFunction> native = std::nullopt;
    const char* nativeName = "";
    // functionCall wraps such a call as NULLIF(call, '') so that an empty text comes back as NULL.
    bool emptyIsNull = false;  // Oracle gives NULL where the function would give ''
    // Marks the resulting Unit as a date, which dateColumns then reports.
    bool date = false;         // the result is a date and time
};

// Leaves the argument count without an upper bound: COALESCE takes one or more.
constexpr int kAnyCount = std::numeric_limits<int>::max();

// Looked up by exact upper-case name; a one-part name followed by '(' that is absent here, other
// than DECODE, fails as an unknown function. Example: NVL(A, B) becomes COALESCE(A, B) and TRIM(X)
// becomes NULLIF(TRIM(X), '').
const OracleFunction kFunctions[] = {
    {.name = "NVL", .minArgs = 2, .maxArgs = 2, .nativeName = "COALESCE"},
    {.name = "COALESCE", .minArgs = 1, .maxArgs = kAnyCount},
    {.name = "NULLIF", .minArgs = 2, .maxArgs = 2},
    {.name = "COUNT", .minArgs = 1, .maxArgs = 1},
    {.name = "SUM", .minArgs = 1, .maxArgs = 1},
    {.name = "MIN", .minArgs = 1, .maxArgs = 1},
    {.name = "MAX", .minArgs = 1, .maxArgs = 1},
    {.name = "AVG", .minArgs = 1, .maxArgs = 1},
    {.name = "ABS", .minArgs = 1, .maxArgs = 1},
    {.name = "ROUND", .minArgs = 1, .maxArgs = 2},
    {.name = "LENGTH", .minArgs = 1, .maxArgs = 1},
    {.name = "UPPER", .minArgs = 1, .maxArgs = 1},
    {.name = "LOWER", .minArgs = 1, .maxArgs = 1},
    {.name = "TRIM", .minArgs = 1, .maxArgs = 1, .emptyIsNull = true},
    {.name = "LTRIM", .minArgs = 1, .maxArgs = 2, .emptyIsNull = true},
    {.name = "RTRIM", .minArgs = 1, .maxArgs = 2, .emptyIsNull = true},
    {.name = "SUBSTR",
     .minArgs = 2,
     .maxArgs = 3,
     .native = NativeFunction::Substring,
     .emptyIsNull = true},
    {.name = "RPAD",
     .minArgs = 2,
     .maxArgs = 3,
     .native = NativeFunction::PadRight,
     .emptyIsNull = true},
    {.name = "LPAD",
     .minArgs = 2,
     .maxArgs = 3,
     .native = NativeFunction::PadLeft,
     .emptyIsNull = true},
    {.name = "INSTR", .minArgs = 2, .maxArgs = 2, .native = NativeFunction::Position},
    {.name = "TO_DATE",
     .minArgs = 2,
     .maxArgs = 2,
     .native = NativeFunction::TextToDate,
     .date = true},
    {.name = "TO_CHAR", .minArgs = 1, .maxArgs = 2, .native = NativeFunction::ToText},
    {.name = "TO_NUMBER", .minArgs = 1, .maxArgs = 1, .native = NativeFunction::ToNumber},
};

// Linear scan of kFunctions; null when the name is not listed.
const OracleFunction* oracleFunction(const QString& name) {
    for (const OracleFunction& function : kFunctions)
        if (name == QLatin1String(function.name))
            return &function;
    return nullptr;
}

// Parentheses and argument lists nest no deeper than this: far beyond any statement a person
// writes, and well within the stack the rewriter's recursion needs.
constexpr int kMaxNesting = 100;

// One element of a rewritten level: a token's rewritten text or a whole group, call or folded
// concatenation, so later passes treat it as a single operand.
struct Unit {
    QString text;
    bool primary = false;  // a complete operand: name, literal, parameter, call or group
    bool date = false;     // a date expression: SYSDATE, TO_DATE(...)
    // A derived table that ends in an ORDER BY: its text without it, for a query that orders
    // the rows itself, so that the planner can read them in that order from an index.
    QString unordered = {};
};
using Units = std::vector<Unit>;

// Joins units with single spaces; none of the original spacing survives.
QString render(const Units& units) {
    QStringList parts;
    for (const Unit& unit : units)
        parts << unit.text;
    return parts.join(QLatin1Char(' '));
}

QString upper(const Token& token) {
    return token.text.toUpper();
}

// The columns of a query's select list that are date expressions, by position.
QList<int> dateColumns(const Units& units) {
    // Only the top level of a SELECT is read: a subquery is one unit, so the first FROM unit ends
    // the list. A column counts when its first unit is a date and the item is that unit alone,
    // with an alias, or with AS and an alias. Example: SELECT DISTINCT SYSDATE AS D, NOME FROM T
    // gives [0], while SYSDATE + 1 has three units without AS and is not reported.
    QList<int> columns;
    if (units.empty() || units.front().text != QLatin1String("SELECT"))
        return columns;
    int column = 0;
    Units item;
    // Runs one past the last unit so that a list with no FROM still closes its last item.
    for (size_t i = 1; i <= units.size(); ++i) {
        const bool end = i == units.size() || units[i].text == QLatin1String("FROM");
        if (end || units[i].text == QLatin1String(",")) {
            const bool aliasOnly = item.size() == 1 || item.size() == 2 ||
                                   (item.size() == 3 && item[1].text == QLatin1String("AS"));
            if (!item.empty() && item.front().date && aliasOnly)
                columns << column;
            item.clear();
            ++column;
            if (end)
                break;
            continue;
        }
        // DISTINCT is dropped only as the very first unit of the list, so it does not hide a date
        // in column 0.
        if (units[i].text != QLatin1String("DISTINCT") || !item.empty() || column > 0)
            item.push_back(units[i]);
    }
    return columns;
}

// Single-use recursive-descent rewriter: pos_ walks tokens_ and each parsing method consumes the
// tokens it rewrites. It throws db::Error on the first construct it cannot rewrite, and the whole
// translation is then abandoned.
class Rewriter {
public:
    Rewriter(const Spelling& spelling, const QString& sql, std::vector<Token> tokens)
        : spelling_(spelling), sql_(sql), tokens_(std::move(tokens)) {}

    Dialect::Translation translate() {
        Dialect::Translation result;
        if (atWord("BEGIN")) {
            result.block = true;
            translateBlock(result.statements);
        } else if (atWord("SET") && wordAt(pos_ + 1, "ROLE")) {
            result.statements.push_back(setRole());
        } else {
            result.statements.push_back(statement());
            // Trailing ';' are skipped; any other token left, a stray ')' among them since
            // sequence stops there, counts as a second statement.
            while (atSymbol(";"))
                ++pos_;
            if (!atEnd())
                fail(tokens_[pos_].text, "a second statement outside a block");
        }
        return result;
    }

private:
    // Names the construct (shortened) with the position of a token, the current one unless
    // given, and the text around it.
    [[noreturn]] void fail(const QString& construct, const char* why = "unsupported",
                           std::optional<size_t> token = std::nullopt) const {
        // Constructs longer than 40 characters are cut to 40 plus '...'; a token index past the
        // end reports the end of the SQL text.
        constexpr qsizetype kConstructLength = 40;
        const size_t at = token.value_or(pos_);
        const qsizetype position = at < tokens_.size() ? tokens_[at].position : sql_.size();
        const QString shown = construct.size() > kConstructLength
                                  ? construct.left(kConstructLength) + QStringLiteral("...")
                                  : construct;
        throw Error(QStringLiteral("Cannot rewrite SQL construct '%1' (%2) %3")
                        .arg(shown, QLatin1String(why), excerptAt(sql_, position)));
    }

    // A SET ROLE statement holds the role's password: its errors quote nothing of the text.
    [[noreturn]] static void failRole(const char* why) {
        throw Error(QStringLiteral("Cannot rewrite SET ROLE (%1)").arg(QLatin1String(why)));
    }

    // Counts one level of parentheses while it lives; refuses to go deeper than kMaxNesting.
    class Nesting {
    public:
        // Past the limit, fail throws from the constructor, so the destructor never runs and
        // nesting_ stays raised; the rewriter is discarded with the exception.
        explicit Nesting(Rewriter& rewriter) : rewriter_(rewriter) {
            if (++rewriter_.nesting_ > kMaxNesting)
                rewriter_.fail(QStringLiteral("("), "nested too deeply");
        }
        ~Nesting() { --rewriter_.nesting_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        Rewriter& rewriter_;
    };

    bool atEnd() const { return pos_ >= tokens_.size(); }
    // Words compare without regard to case; symbols must match exactly.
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
    // Consumes the expected symbol or fails, naming what stands there instead.
    void expectSymbol(const char* symbol) {
        if (!atSymbol(symbol))
            fail(atEnd() ? QStringLiteral("end of text") : tokens_[pos_].text,
                 "unbalanced parentheses or missing separator");
        ++pos_;
    }

    // One native statement from the tokens up to a top-level ';' or the end.
    NativeStatement statement() {
        // Markers are numbered from 1 again for every native statement, so each statement of a
        // block binds its own list.
        params_.clear();
        Units units = sequence(false);
        return {render(units), params_, dateColumns(units)};
    }

    void translateBlock(std::vector<NativeStatement>& out) {
        ++pos_;  // BEGIN
        // Empty statements between ';' are skipped; reaching the end before END fails.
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
        // Called only with pos_ before the end and not at END or ';'.
        const Token& first = tokens_[pos_];
        if (first.kind != TokenKind::Word)
            fail(first.text, "not a statement");
        if (dml.contains(upper(first)))
            return statement();
        // Anything that is not DML must be a call of a routine in a registered schema with at
        // least two name parts. Rewinding pos_ makes the error point at the statement's first
        // token. Example: VELTA.PKG_A.B(:X) with VELTA registered becomes SELECT of the spelled
        // call.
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
        // The routine call stands alone as a SELECT of its result.
        return {QStringLiteral("SELECT ") + call.text, params_};
    }

    // SET ROLE role IDENTIFIED BY password becomes a role check: the calls of the routines
    // that hand out a challenge and take the proof. The password stands in neither.
    NativeStatement setRole() {
        // Skips SET ROLE, which translate has already checked.
        pos_ += 2;
        params_.clear();
        // The role is upper-cased even when quoted and goes into both statements as a text
        // literal.
        const QString role = Spelling::textLiteral(takeRoleWord("expected a role name").toUpper());
        if (!atWord("IDENTIFIED") || !wordAt(pos_ + 1, "BY"))
            failRole("expected IDENTIFIED BY");
        pos_ += 2;
        RoleCheckSql check;
        // A parameter password is only recorded in params_, at position 1; a literal one goes to
        // check.password and no parameter is recorded. In both cases the answer's own marker 1 is
        // where the proof goes.
        if (!atEnd() && tokens_[pos_].kind == TokenKind::Parameter)
            parameter(tokens_[pos_++].text);
        else
            check.password = takeRoleWord("expected a password");
        while (atSymbol(";"))
            ++pos_;
        if (!atEnd())
            failRole("text after the password");
        // Both statements call VELTA routines under the spelling's routine names, and neither
        // contains the password.
        check.challenge = QStringLiteral("SELECT ") + spelling_.routineName("VELTA", "SAL_PAPEL") +
                          "(" + role + "), " + spelling_.routineName("VELTA", "DESAFIO_PAPEL") +
                          "()";
        check.answer = QStringLiteral("SELECT ") + spelling_.routineName("VELTA", "SET_ROLE") +
                       "(" + role + ", " + spelling_.parameter(1) + ")";
        return {QString(), params_, {}, check};
    }

    QString takeRoleWord(const char* why) {
        if (atEnd())
            failRole(why);
        const Token& token = tokens_[pos_++];
        // Words and numbers are taken as written; quoted names and strings lose their first and
        // last characters, the quotes. Any other kind fails without quoting the text.
        switch (token.kind) {
            case TokenKind::Word:
            case TokenKind::Number:
                return token.text;
            case TokenKind::QuotedName:
            case TokenKind::String:
                return token.text.mid(1, token.text.size() - 2);
            default:
                failRole(why);
        }
    }

    // Units up to a closing ')' or ';' (not consumed) or, in argument lists, a ','.
    Units sequence(bool inArguments) {
        // Stops without consuming the terminator, so the caller checks which one it met.
        Units units;
        while (!atEnd()) {
            if (atSymbol(")") || atSymbol(";") || (inArguments && atSymbol(",")))
                break;
            unit(units);
        }
        // Concatenations fold first so that a LIKE pattern such as 'A' || :X is a single unit when
        // escapeLikes looks two units past LIKE. When this level has its own ORDER BY, derived
        // tables switch to their text without the inner ORDER BY.
        foldConcatenations(units);
        if (orderBy(units) < units.size())
            for (Unit& unit : units)
                if (!unit.unordered.isEmpty())
                    unit.text = unit.unordered;
        escapeLikes(units);
        return units;
    }

    // The position of the ORDER BY of this level, or the size when there is none.
    static size_t orderBy(const Units& units) {
        // Scans from the back, so the last ORDER BY of the level wins; fewer than two units give
        // the size.
        for (size_t i = units.size(); i-- > 1;)
            if (units[i - 1].text == "ORDER" && units[i].text == "BY")
                return i - 1;
        return units.size();
    }

    void unit(Units& units) {
        // pos_ is before the end here; each case either consumes its token or hands over to a
        // method that does.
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
            // significant() has already removed spaces and comments; these cases only skip them.
            case TokenKind::Space:
            case TokenKind::Comment:
                ++pos_;
                return;
        }
    }

    void symbol(Units& units) {
        const QString text = tokens_[pos_].text;
        // A group gets the units before it so that it can tell a derived table after FROM or JOIN.
        if (text == "(")
            return units.push_back(group(units));
        ++pos_;
        // Both Oracle spellings of inequality become the standard <>.
        if (text == "!=" || text == "^=")
            return units.push_back({"<>"});
        // Other symbols pass through as non-primary units, which || folding refuses as operands.
        units.push_back({text});
    }

    Unit group(const Units& before) {
        // Looks two tokens ahead for the outer-join marker; spaces inside it were already dropped.
        if (symbolAt(pos_ + 1, "+") && symbolAt(pos_ + 2, ")"))
            fail("(+)", "use ANSI outer joins");
        const Nesting nesting(*this);
        ++pos_;
        Units inner = sequence(false);
        expectSymbol(")");
        QString text = "(" + render(inner) + ")";
        // A derived table is a group that starts with SELECT directly after FROM or JOIN.
        const bool derivedTable = !inner.empty() && inner.front().text == "SELECT" &&
                                  !before.empty() &&
                                  (before.back().text == "FROM" || before.back().text == "JOIN");
        // The counter runs over the whole translation, so the second unaliased derived table gets
        // _SQ2. Example: FROM (SELECT A FROM T) WHERE ... gets AS "_SQ1" because WHERE is a
        // keyword.
        const QString alias = derivedTable && !aliasFollows()
                                  ? QStringLiteral(" AS \"_SQ%1\"").arg(++subqueries_)
                                  : QString();
        QString unordered;
        // unordered keeps the same alias, so sequence can swap it in when the outer level orders.
        if (derivedTable && orderBy(inner) < inner.size())
            unordered =
                "(" + render(Units(inner.begin(), inner.begin() + orderBy(inner))) + ")" + alias;
        // A group counts as a date only when it wraps a single date unit, as (SYSDATE) does.
        return {text + alias, true, inner.size() == 1 && inner.front().date, unordered};
    }

    bool aliasFollows() const {
        if (atEnd())
            return false;
        const Token& next = tokens_[pos_];
        if (next.kind == TokenKind::QuotedName)
            return true;
        // A word counts as an alias when it is AS or any word outside keywords().
        return next.kind == TokenKind::Word &&
               (upper(next) == "AS" || !keywords().contains(upper(next)));
    }

    // Each occurrence of a parameter gets a marker of its own, so that the database finds
    // each one's type where it stands: ":A IS NULL OR NOME = :A" binds A twice.
    QString parameter(const QString& name) {
        // The marker number is the count of names recorded so far in this statement, so the nth
        // occurrence gets marker n.
        params_ << name;
        return spelling_.parameter(int(params_.size()));
    }

    // NAME(.NAME)* upper-cased, unquoted; stops before ".*".
    QStringList qualifiedName() {
        // Takes the current token whatever its kind; only plain words join as further parts, so a
        // quoted name or '*' after a dot ends the name.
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
        // FOR UPDATE becomes the spelling's row lock, or vanishes when the spelling has none.
        if (first == "FOR" && wordAt(pos_ + 1, "UPDATE")) {
            pos_ += 2;
            if (const QString lock = spelling_.rowLock(); !lock.isEmpty())
                units.push_back({lock});
            return;
        }
        if (keywords().contains(first)) {
            ++pos_;
            // NULL is primary so that it can be a concatenation operand.
            units.push_back({first, first == "NULL"});
            // DELETE T becomes DELETE FROM T.
            if (first == "DELETE" && !atWord("FROM"))
                units.push_back({"FROM"});
            return;
        }
        QStringList name = qualifiedName();
        // The unit before the name decides whether it names a table or view.
        units.push_back(nameUnit(name, objectContexts().contains(previous)));
    }

    Unit nameUnit(const QStringList& name, bool objectContext) {
        const QString last = name.back();
        // NEXTVAL becomes the spelling's next value for the name without its last part; CURRVAL
        // fails.
        if (name.size() > 1 && (last == "NEXTVAL" || last == "CURRVAL")) {
            if (last == "CURRVAL")
                fail(name.join('.'), "CURRVAL is not supported");
            return {nextValue(name.mid(0, name.size() - 1)), true};
        }
        const bool call = atSymbol("(");
        // A one-part name with '(' outside an object context is a function call; otherwise it is
        // SYSDATE, USER or a plain identifier.
        if (name.size() == 1) {
            if (call && !objectContext)
                return functionCall(name[0]);
            return special(name[0]);
        }
        // In a registered schema and outside an object context, a call, or three parts whose
        // middle starts with PKG_, is a routine call, so such a package routine needs no
        // parentheses. Everything else there is an object, with a third part appended as a quoted
        // name.
        const bool inSchema = schemas().contains(name[0]);
        if (inSchema && !objectContext &&
            (call || (name.size() == 3 && name[1].startsWith("PKG_"))))
            return routineCall(name);
        if (inSchema) {
            QString text = spelling_.objectName(name[0], name[1]);
            if (name.size() == 3)
                text += "." + spelling_.quotedName(name[2]);
            if (name.size() > 3)
                fail(name.join('.'), "too many name parts");
            return {text + star(), true};
        }
        // A dotted name in no registered schema is read as alias.column; three or more parts fail.
        if (name.size() > 2)
            fail(name.join('.'), "unknown schema");
        return {spelling_.quotedName(name[0]) + "." + spelling_.quotedName(name[1]), true};
    }

    // Completes "alias.*" when the name is followed by ".*".
    QString star() {
        if (!atSymbol(".") || !symbolAt(pos_ + 1, "*"))
            return QString();
        pos_ += 2;
        return ".*";
    }

    Unit special(const QString& word) {
        if (word == "SYSDATE")
            return {spelling_.currentDateTime(), true, true};
        if (word == "USER")
            return {spelling_.sessionUser(), true};
        if (word == "ROWNUM" || word == "ROWID" || word == "PRIOR")
            fail(word);
        // Any other single name becomes a quoted identifier, already upper-cased by qualifiedName.
        return {spelling_.quotedName(word) + star(), true};
    }

    QString nextValue(const QStringList& sequence) {
        // The name arrives without NEXTVAL: one part has no schema, two parts are schema and
        // sequence.
        if (sequence.size() > 2)
            fail(sequence.join('.'), "too many name parts");
        if (sequence.size() == 1)
            return spelling_.nextValue(QString(), sequence[0]);
        return spelling_.nextValue(sequence[0], sequence[1]);
    }

    // A package routine PKG.ROUTINE is the schema's routine PKG__ROUTINE.
    Unit routineCall(const QStringList& name) {
        if (name.size() > 3)
            fail(name.join('.'), "too many name parts");
        const QString routine = name.size() == 3 ? name[1] + "__" + name[2] : name[1];
        // Without '(' the routine is called with an empty argument list.
        const QString args = atSymbol("(") ? arguments().join(", ") : QString();
        return {spelling_.routineName(name[0], routine) + "(" + args + ")", true};
    }

    QStringList arguments() {
        const Nesting nesting(*this);
        // F() gives an empty list; an empty argument, as in F(A,) or F(,), fails, and so does text
        // that ends inside the list.
        expectSymbol("(");
        QStringList args;
        while (!atSymbol(")")) {
            Units arg = sequence(true);
            if (arg.empty())
                fail(",", "empty argument");
            args << render(arg);
            if (atSymbol(",")) {
                ++pos_;
                continue;
            }
            if (!atSymbol(")"))
                fail(atEnd() ? QStringLiteral("end of text") : tokens_[pos_].text);
        }
        // Consumes the closing ')'.
        ++pos_;
        return args;
    }

    // Called with the function's name just read and its '(' next.
    Unit functionCall(const QString& name) {
        // qualifiedName has consumed the one-part name, so errors point back at it.
        const size_t nameToken = pos_ - 1;
        // COUNT(*) is written directly, without reading an argument list or checking kFunctions.
        if (name == "COUNT" && symbolAt(pos_ + 1, "*") && symbolAt(pos_ + 2, ")")) {
            pos_ += 3;
            return {"COUNT(*)", true};
        }
        if (name == "DECODE")
            return decode(arguments());
        const OracleFunction* function = oracleFunction(name);
        if (!function)
            fail(name, "unknown function", nameToken);
        const QStringList args = arguments();
        // A count outside the listed range fails, e.g. NVL(A) or ROUND(A, 1, 2).
        if (args.size() < function->minArgs || args.size() > function->maxArgs)
            fail(name, "wrong number of arguments", nameToken);
        QString text;
        if (function->native)
            text = spelling_.call(*function->native, args);
        else
            text = QLatin1String(*function->nativeName ? function->nativeName : function->name) +
                   "(" + args.join(", ") + ")";
        if (function->emptyIsNull)
            text = "NULLIF(" + text + ", '')";
        return {text, true, function->date};
    }

    // DECODE matches NULL with NULL, as Oracle does.
    Unit decode(const QStringList& args) {
        // Pairs after the first argument become WHEN and THEN; an odd leftover becomes ELSE.
        // Example: DECODE(X, 1, 'A', 2, 'B', 'C') has six arguments: i = 1 and 3 give two WHENs,
        // the loop stops at i = 5, and 'C' becomes the ELSE. With five arguments there is no ELSE,
        // so no match gives NULL.
        if (args.size() < 3)
            fail("DECODE", "wrong number of arguments");
        QString text = "CASE";
        qsizetype i = 1;
        for (; i + 1 < args.size(); i += 2)
            text += " WHEN " + spelling_.sameValue("(" + args[0] + ")", "(" + args[i] + ")") +
                    " THEN " + args[i + 1];
        if (i < args.size())
            text += " ELSE " + args[i];
        return {text + " END", true};
    }

    // a || b || c: Oracle skips NULL operands and gives NULL for an empty result.
    void foldConcatenations(Units& units) const {
        // Each operand must be one primary unit, so an operator beside || fails instead of being
        // regrouped. Example: [A, ||, B, ||, C, =, D] gives operands A, B, C and end = 5; units 0
        // to 4 become one unit, leaving [NULLIF(...), =, D].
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
            const QString text = "NULLIF(" + spelling_.concatenation(operands) + ", '')";
            units.erase(units.begin() + i - 1, units.begin() + end);
            units.insert(units.begin() + i - 1, Unit{text, true});
            // Steps back to the folded unit so the loop resumes right after it.
            i -= 1;
        }
    }

    // A LIKE whose pattern (one unit, concatenations folded) names no escape character.
    void escapeLikes(Units& units) const {
        // An empty clause means the backend needs none, and LIKE is left as it is.
        const QString clause = spelling_.likeWithoutEscape();
        if (clause.isEmpty())
            return;
        for (size_t i = 0; i + 1 < units.size(); ++i) {
            if (units[i].text != "LIKE")
                continue;
            // The pattern is the single unit after LIKE, so the clause goes after it unless ESCAPE
            // already stands there; NOT LIKE is covered because only the LIKE unit is checked.
            const bool escaped = i + 2 < units.size() && units[i + 2].text == "ESCAPE";
            if (!escaped)
                units.insert(units.begin() + i + 2, Unit{clause});
        }
    }

    const Spelling& spelling_;
    // The full Oracle text, for error positions and excerpts.
    const QString& sql_;
    // Only significant tokens, so lookahead at pos_ + 1 and pos_ + 2 skips spaces and comments.
    std::vector<Token> tokens_;
    size_t pos_ = 0;
    // Parameter names of the current statement in marker order, repeats included.
    QStringList params_;
    // Numbers the generated derived-table aliases; never reset within one translation.
    int subqueries_ = 0;
    // Depth of parentheses and argument lists, kept by Nesting.
    int nesting_ = 0;
};

// Dropping spaces and comments lets the rewriter's lookahead see only meaningful tokens, so '( +
// )' is caught like '(+)'.
std::vector<Token> significant(const QString& sql) {
    std::vector<Token> tokens;
    for (Token& token : tokenize(sql))
        if (token.kind != TokenKind::Space && token.kind != TokenKind::Comment)
            tokens.push_back(std::move(token));
    return tokens;
}

// Number of cached texts at which translate empties the cache.
constexpr int kCacheLimit = 2000;

}  // namespace

const Dialect::Translation& Dialect::translate(const QString& oracleSql) const {
    // A text that fails to rewrite throws before insertion, so it is never cached and is rewritten
    // again, and fails again, on each call.
    auto found = cache_.constFind(oracleSql);
    if (found != cache_.constEnd())
        return *found;
    Translation translation = Rewriter(spelling_, oracleSql, significant(oracleSql)).translate();
    // Generated filters make new texts without end; start afresh rather than grow forever.
    if (cache_.size() >= kCacheLimit)
        cache_.clear();
    return *cache_.insert(oracleSql, std::move(translation));
}

void registerSchemaName(const QString& name) {
    // Stored in upper case to match the upper-cased name parts the rewriter compares.
    schemas().insert(name.toUpper());
}

QString nativeObjectName(Backend backend, const QString& schema, const QString& name) {
    // Delegates to the backend's spelling, which the rewriter also uses for schema objects.
    return spelling(backend).objectName(schema, name);
}

}  // namespace db
