// Feeds arbitrary text to the Oracle-dialect rewriter of both databases: it must either give
// native statements or refuse with db::Error, never crash, hang or read out of bounds.
#include <QString>
#include <cstdint>

#include "platform/db/Dialect.h"
#include "platform/db/Error.h"
#include "platform/db/postgres/PgSpelling.h"
#include "platform/db/sqlite/SqliteSpelling.h"

namespace {

void translate(const db::Spelling& spelling, const QString& sql) {
    // A dialect per input: its cache would otherwise grow with every input of the run.
    const db::Dialect dialect(spelling);
    try {
        const auto& first = dialect.translate(sql);
        const auto& again = dialect.translate(sql);
        if (&first != &again)
            __builtin_trap();  // the cache must answer the same text with the same translation
    } catch (const db::Error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (const char* schema : {"VELTA", "VELTA_PEC", "VELTA_PCP", "VELTA_FIS", "VELTA_VEN"})
        db::registerSchemaName(QString::fromLatin1(schema));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    translate(db::sqlite::spelling(), sql);
    translate(db::postgres::spelling(), sql);
    return 0;
}
