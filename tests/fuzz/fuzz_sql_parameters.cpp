// Feeds arbitrary text to the lexer and the :name parameter parser: tokens must cover the
// text exactly, in order, and every parameter name found must be a parameter token's.
#include <QSet>
#include <QString>
#include <cstdint>

#include "platform/db/Error.h"
#include "platform/db/Lexer.h"

namespace {

void checkTokens(const QString& sql) {
    const auto tokens = db::tokenize(sql);
    qsizetype position = 0;
    QSet<QString> parameterTokens;
    for (const auto& token : tokens) {
        if (token.position != position)
            __builtin_trap();  // a gap or an overlap between tokens
        if (token.kind == db::TokenKind::Parameter)
            parameterTokens.insert(token.text.toUpper());
        // A parameter token's text leaves out its colon.
        position += token.text.size() + (token.kind == db::TokenKind::Parameter ? 1 : 0);
        db::excerptAt(sql, token.position);
    }
    if (position != sql.size())
        __builtin_trap();  // the tokens do not reach the end of the text
    for (const QString& name : db::parameterNames(sql))
        if (!parameterTokens.contains(name.toUpper()))
            __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        checkTokens(sql);
    } catch (const db::Error&) {
    }
    db::excerptAt(sql, sql.size() / 2);
    return 0;
}
