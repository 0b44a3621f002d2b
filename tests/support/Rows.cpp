/*
 * Test helpers that write a permission row for the session user and read back the sample table's
 * names.
 */
#include "Rows.h"

#include "Sql.h"
#include "platform/db/Statement.h"

namespace test {

void forbid(int insert, int update, int remove) {
    // The database evaluates USER, so the row belongs to whichever account the connection uses.
    execute(QString("INSERT INTO VELTA.PERMISSAO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, "
                    "NO_DELETE) SELECT USER, %1, %2, %3 FROM DUAL")
                .arg(insert)
                .arg(update)
                .arg(remove));
}

QStringList sampleNames() {
    db::Statement read;
    read.setSql({"select nome from velta.amostra order by id"});
    QStringList names;
    for (read.open(); !read.eof(); read.next())
        names << read.field(0).asString();
    return names;
}

}  // namespace test
