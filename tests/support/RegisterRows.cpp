/*
 * Seeds the register with one destination, one origin, the relation that lets the destination
 * accept that origin, and the origin's control-point code. It uses fixed IDs that tests can refer
 * to.
 */
#include "RegisterRows.h"

#include "Sql.h"

namespace test {

void insertDestinationWithOrigin() {
    execute({"INSERT INTO VELTA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, TIPO_DESTINO, ATIVO)",
             "SELECT 1, 'D1', 'D', 1 FROM DUAL UNION ALL SELECT 2, 'P1', 'P', 1 FROM DUAL"});
    execute({"INSERT INTO VELTA_PEC.DESTINO_ABATE_PROCEDENCIA",
             "(ID_DESTINO_ABATE_PROCEDENCIA, ID_DESTINO_ABATE, ID_DESTINO_PROCEDENCIA, PERMITIR)",
             "VALUES (10, 1, 2, 1)"});
    execute({"INSERT INTO VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE",
             "(ID_SIGLA_IDENT_RASTREABILIDADE, SIGLA, IDENTIFICACAO_SIGLA, ID_DESTINO_PROCEDENCIA)",
             "VALUES (20, 'NR', 'NR', 2)"});
}

}  // namespace test
