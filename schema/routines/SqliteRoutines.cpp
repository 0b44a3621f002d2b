#include "SqliteRoutines.h"

#include <sqlite3.h>

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cmath>
#include <utility>

#include "platform/db/Error.h"

namespace schema {

using db::Error;

namespace {

QVariant argumentValue(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            return qlonglong(sqlite3_value_int64(value));
        case SQLITE_FLOAT:
            return sqlite3_value_double(value);
        case SQLITE_TEXT:
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                                     sqlite3_value_bytes(value));
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char*>(sqlite3_value_blob(value)),
                              sqlite3_value_bytes(value));
        default:
            return {};
    }
}

void setResult(sqlite3_context* context, const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::LongLong:
            sqlite3_result_int64(context, value.toLongLong());
            break;
        case QMetaType::Double:
            sqlite3_result_double(context, value.toDouble());
            break;
        case QMetaType::QString: {
            const QByteArray utf8 = value.toString().toUtf8();
            sqlite3_result_text(context, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            sqlite3_result_blob(context, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        default:
            sqlite3_result_null(context);
    }
}

// A number argument as Oracle takes it: a number, or a text that reads as one.
double numberArgument(const QVariant& value) {
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number)) {
        throw Error(QStringLiteral("Número inválido: %1").arg(value.toString()));
    }
    return number;
}

// A whole number stays an integer, as NUMBER columns keep it.
QVariant numberValue(double number) {
    if (number == std::trunc(number) && std::fabs(number) < 9.0e15) {
        return qlonglong(number);
    }
    return number;
}

// One statement that a routine runs on its own connection, finalized when it goes out of
// scope. Failures throw db::Error with SQLite's message.
class InnerStatement {
public:
    InnerStatement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) {
            fail();
        }
    }
    ~InnerStatement() { sqlite3_finalize(statement_); }
    InnerStatement(const InnerStatement&) = delete;
    InnerStatement& operator=(const InnerStatement&) = delete;

    void bind(int position, const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        if (sqlite3_bind_text(statement_, position, utf8.constData(), int(utf8.size()),
                              SQLITE_TRANSIENT) != SQLITE_OK) {
            fail();
        }
    }
    // Moves to the next row; false when there is none (or the statement wrote its rows).
    bool next() {
        const int result = sqlite3_step(statement_);
        if (result == SQLITE_ROW) {
            return true;
        }
        if (result != SQLITE_DONE) {
            fail();
        }
        return false;
    }
    QVariant value(int column) const {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_INTEGER:
                return qlonglong(sqlite3_column_int64(statement_, column));
            case SQLITE_FLOAT:
                return sqlite3_column_double(statement_, column);
            case SQLITE_NULL:
                return {};
            default:
                return QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(statement_, column)),
                    sqlite3_column_bytes(statement_, column));
        }
    }

private:
    [[noreturn]] void fail() const { throw Error(QString::fromUtf8(sqlite3_errmsg(db_))); }

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

// text with \N replaced by the N-th group of match, from the last group down so that \1
// does not take the start of \10.
QString withCaughtParts(QString text, const QRegularExpressionMatch& match) {
    for (int group = match.lastCapturedIndex(); group >= 1; --group) {
        text.replace(QLatin1Char('\\') + QString::number(group), match.captured(group));
    }
    return text;
}

QString sha256Hex(const QString& text) {
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

}  // namespace

SqliteRoutines::SqliteRoutines(sqlite3* db, QString sessionUser)
    : db_(db), sessionUser_(std::move(sessionUser).toUpper()) {
    struct Registration {
        const char* name;
        int argumentCount;
        bool deterministic;
        Function function;
    };
    const Registration registrations[] = {
        {"VELTA__SAL_PAPEL", 1, false, &invoke<&SqliteRoutines::salPapel>},
        {"VELTA__DESAFIO_PAPEL", 0, false, &invoke<&SqliteRoutines::desafioPapel>},
        {"VELTA__SET_ROLE", 2, false, &invoke<&SqliteRoutines::setRole>},
        {"VELTA__SET_NLS_PARAMETERS", 0, false, &invoke<&SqliteRoutines::setNlsParameters>},
        {"VELTA__PKG_VELTA__SET_EMPRESA", 1, false, &invoke<&SqliteRoutines::setEmpresa>},
        {"VELTA__PKG_VELTA__GET_EMPRESA", 0, false, &invoke<&SqliteRoutines::getEmpresa>},
        {"VELTA__PKG_VELTA__GET_NO_INSERT", 0, false, &invoke<&SqliteRoutines::getNoInsert>},
        {"VELTA__PKG_VELTA__GET_NO_UPDATE", 0, false, &invoke<&SqliteRoutines::getNoUpdate>},
        {"VELTA__PKG_VELTA__GET_NO_DELETE", 0, false, &invoke<&SqliteRoutines::getNoDelete>},
        {"VELTA__CONVERTE_NUMERO_EM_HORAS", 1, true,
         &invoke<&SqliteRoutines::converteNumeroEmHoras>},
        {"VELTA__PKG_ERRO__MENSAGEM_ERRO", 1, false, &invoke<&SqliteRoutines::mensagemErro>},
        {"VELTA_FIS__PKG_INCONSISTENCIA_CONTABIL__GRAVA_INCONSISTENCIA", 0, false,
         &invoke<&SqliteRoutines::gravaInconsistencia>},
        {"VELTA_FIS__PKG_INCONSISTENCIA_CONTABIL__ZERA_INCONSISTENCIA", 0, false,
         &invoke<&SqliteRoutines::zeraInconsistencia>},
    };
    try {
        for (const Registration& registration : registrations) {
            registerFunction(registration.name, registration.argumentCount,
                             registration.deterministic, registration.function);
        }
    } catch (...) {
        unregisterFunctions();
        throw;
    }
}

SqliteRoutines::~SqliteRoutines() {
    unregisterFunctions();
}

bool SqliteRoutines::registeredOn(sqlite3* db) {
    InnerStatement statement(
        db, "SELECT 1 FROM pragma_function_list WHERE name = 'velta__pkg_erro__mensagem_erro'");
    return statement.next();
}

template <SqliteRoutines::Routine routine>
void SqliteRoutines::invoke(sqlite3_context* context, int argumentCount,
                            sqlite3_value** arguments) {
    auto* self = static_cast<SqliteRoutines*>(sqlite3_user_data(context));
    QVariantList args;
    for (int i = 0; i < argumentCount; ++i) {
        args.append(argumentValue(arguments[i]));
    }
    try {
        setResult(context, (self->*routine)(args));
    } catch (const Error& error) {
        const QByteArray message = error.message().toUtf8();
        sqlite3_result_error(context, message.constData(), int(message.size()));
    } catch (const std::exception& error) {
        sqlite3_result_error(context, error.what(), -1);
    }
}

void SqliteRoutines::registerFunction(const char* name, int argumentCount, bool deterministic,
                                      Function function) {
    const int flags = SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0);
    if (sqlite3_create_function_v2(db_, name, argumentCount, flags, this, function, nullptr,
                                   nullptr, nullptr) != SQLITE_OK) {
        throw Error(QStringLiteral("Não foi possível registrar a rotina %1: %2")
                        .arg(QLatin1String(name), QString::fromUtf8(sqlite3_errmsg(db_))));
    }
    registered_.emplace_back(name, argumentCount);
}

void SqliteRoutines::unregisterFunctions() {
    for (const auto& [name, argumentCount] : registered_) {
        sqlite3_create_function_v2(db_, name, argumentCount, SQLITE_UTF8, nullptr, nullptr, nullptr,
                                   nullptr, nullptr);
    }
    registered_.clear();
}

// The role check never receives the password: the program asks for the role's salt and a
// fresh challenge, and answers SHA-256(hash || challenge) in hexadecimal, hash being the
// hexadecimal SHA-256 of the salt followed by the password, as VELTA.PAPEL_SENHA keeps it.
QVariant SqliteRoutines::salPapel(const QVariantList& args) {
    InnerStatement statement(db_,
                             R"(SELECT SALT FROM "VELTA.PAPEL_SENHA" WHERE UPPER(ROLE_NAME) = ?1)");
    statement.bind(1, args[0].toString().toUpper());
    return statement.next() ? statement.value(0) : QVariant();
}

// A new challenge replaces the one before; each is good for one check.
QVariant SqliteRoutines::desafioPapel(const QVariantList&) {
    QByteArray random(32, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(random.data()),
                                          random.size() / sizeof(quint32));
    challenge_ = QString::fromLatin1(random.toHex());
    return challenge_;
}

// The role is enabled when the proof answers the session's challenge, which the check uses up,
// right or wrong.
QVariant SqliteRoutines::setRole(const QVariantList& args) {
    const QString role = args[0].toString().toUpper();
    const QString challenge = std::exchange(challenge_, QString());
    InnerStatement statement(db_,
                             R"(SELECT HASH FROM "VELTA.PAPEL_SENHA" WHERE UPPER(ROLE_NAME) = ?1)");
    statement.bind(1, role);
    const bool matches =
        !challenge.isEmpty() && !args[1].isNull() && statement.next() &&
        sha256Hex(statement.value(0).toString().toLower() + challenge) == args[1].toString();
    if (!matches) {
        throw Error(QStringLiteral("Senha inválida para o papel %1").arg(role));
    }
    role_ = role;
    return {};
}

// SQLite keeps no national language settings: the layer formats dates and numbers itself.
QVariant SqliteRoutines::setNlsParameters(const QVariantList&) {
    return {};
}

QVariant SqliteRoutines::setEmpresa(const QVariantList& args) {
    empresa_ = args[0].isNull() ? QVariant() : numberValue(numberArgument(args[0]));
    return {};
}

QVariant SqliteRoutines::getEmpresa(const QVariantList&) {
    return empresa_;
}

QVariant SqliteRoutines::getNoInsert(const QVariantList&) {
    return permission("NO_INSERT");
}

QVariant SqliteRoutines::getNoUpdate(const QVariantList&) {
    return permission("NO_UPDATE");
}

QVariant SqliteRoutines::getNoDelete(const QVariantList&) {
    return permission("NO_DELETE");
}

QVariant SqliteRoutines::permission(const char* column) const {
    const QByteArray sql = QByteArray("SELECT ") + column +
                           R"( FROM "VELTA.PERMISSAO_USUARIO" WHERE UPPER(USUARIO) = ?1)";
    InnerStatement statement(db_, sql.constData());
    statement.bind(1, sessionUser_);
    return statement.next() ? statement.value(0) : QVariant();
}

// A fraction of a day as HH:MM: whole minutes, rounded; the hours grow past 99 as needed.
QVariant SqliteRoutines::converteNumeroEmHoras(const QVariantList& args) {
    if (args[0].isNull()) {
        return {};
    }
    const double days = numberArgument(args[0]);
    const qint64 minutes = std::llround(std::fabs(days) * 1440.0);
    const QString sign = days < 0 && minutes > 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(minutes / 60).rightJustified(2, QLatin1Char('0')) +
           QLatin1Char(':') + QString::number(minutes % 60).rightJustified(2, QLatin1Char('0'));
}

// The first rule of VELTA.REGRA_MENSAGEM_ERRO whose pattern occurs in the message gives the
// text for the user, with \1, \2, ... replaced by what the pattern's groups caught; any other
// message is returned unchanged.
QVariant SqliteRoutines::mensagemErro(const QVariantList& args) {
    if (args[0].isNull()) {
        return {};
    }
    const QString message = args[0].toString();
    InnerStatement rules(
        db_, R"(SELECT PADRAO, MENSAGEM FROM "VELTA.REGRA_MENSAGEM_ERRO" ORDER BY ORDEM)");
    while (rules.next()) {
        const QRegularExpression pattern(rules.value(0).toString(),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch match = pattern.match(message);
        if (match.hasMatch()) {
            return withCaughtParts(rules.value(1).toString(), match);
        }
    }
    return message;
}

// Accounting processes leave what they could not post in VELTA_FIS.INCONSISTENCIA_PENDENTE;
// recording copies those rows into the report's table, resetting empties the pending ones.
QVariant SqliteRoutines::gravaInconsistencia(const QVariantList&) {
    InnerStatement(db_, R"(INSERT INTO "VELTA_FIS.INCONSISTENCIA_CONTABILIZACAO"
                               (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO)
                           SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO
                             FROM "VELTA_FIS.INCONSISTENCIA_PENDENTE")")
        .next();
    return {};
}

QVariant SqliteRoutines::zeraInconsistencia(const QVariantList&) {
    InnerStatement(db_, R"(DELETE FROM "VELTA_FIS.INCONSISTENCIA_PENDENTE")").next();
    return {};
}

}  // namespace schema
