-- Every change of a control point 1 code is logged in VELTA.PARAMETRO_LOG, one row per
-- changed column. CHAVE_TABELA is 'ID_DESTINO_PROCEDENCIA=' (23 characters) followed by
-- the origin's key, so that its text from the 24th character is that key.

CREATE FUNCTION "VELTA"."GRAVA_PARAMETRO_LOG"(p_tabela text, p_chave text, p_campo text,
                                             p_anterior text, p_atual text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO "VELTA"."PARAMETRO_LOG"
        ("NOME_TABELA", "CHAVE_TABELA", "NOME_CAMPO", "VALOR_ANTERIOR", "VALOR_ATUAL",
         "DATA_ALTERACAO", "USUARIO")
    VALUES (p_tabela, p_chave, p_campo, p_anterior, p_atual, localtimestamp(0),
            upper(session_user));
END
$$;

CREATE FUNCTION "VELTA_PEC"."TRG_SIGLA_IDENT_RASTREABILIDADE_LOG"() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    c_tabela CONSTANT text := 'VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE';
    v_chave  text;
BEGIN
    IF TG_OP = 'INSERT' THEN
        v_chave := 'ID_DESTINO_PROCEDENCIA=' || trunc(NEW."ID_DESTINO_PROCEDENCIA")::text;
        PERFORM "VELTA"."GRAVA_PARAMETRO_LOG"(c_tabela, v_chave, 'SIGLA', NULL, NEW."SIGLA");
        PERFORM "VELTA"."GRAVA_PARAMETRO_LOG"(c_tabela, v_chave, 'IDENTIFICACAO_SIGLA', NULL,
                                              NEW."IDENTIFICACAO_SIGLA");
    ELSIF TG_OP = 'UPDATE' THEN
        v_chave := 'ID_DESTINO_PROCEDENCIA=' || trunc(NEW."ID_DESTINO_PROCEDENCIA")::text;
        IF NEW."SIGLA" IS DISTINCT FROM OLD."SIGLA" THEN
            PERFORM "VELTA"."GRAVA_PARAMETRO_LOG"(c_tabela, v_chave, 'SIGLA', OLD."SIGLA",
                                                  NEW."SIGLA");
        END IF;
        IF NEW."IDENTIFICACAO_SIGLA" IS DISTINCT FROM OLD."IDENTIFICACAO_SIGLA" THEN
            PERFORM "VELTA"."GRAVA_PARAMETRO_LOG"(c_tabela, v_chave, 'IDENTIFICACAO_SIGLA',
                                                  OLD."IDENTIFICACAO_SIGLA",
                                                  NEW."IDENTIFICACAO_SIGLA");
        END IF;
    ELSE
        v_chave := 'ID_DESTINO_PROCEDENCIA=' || trunc(OLD."ID_DESTINO_PROCEDENCIA")::text;
        PERFORM "VELTA"."GRAVA_PARAMETRO_LOG"(c_tabela, v_chave, 'SIGLA', OLD."SIGLA", NULL);
        PERFORM "VELTA"."GRAVA_PARAMETRO_LOG"(c_tabela, v_chave, 'IDENTIFICACAO_SIGLA',
                                              OLD."IDENTIFICACAO_SIGLA", NULL);
    END IF;
    RETURN NULL;
END
$$;

CREATE TRIGGER "TRG_SIGLA_IDENT_RASTREABILIDADE_LOG"
AFTER INSERT OR UPDATE OR DELETE ON "VELTA_PEC"."SIGLA_IDENT_RASTREABILIDADE"
FOR EACH ROW EXECUTE FUNCTION "VELTA_PEC"."TRG_SIGLA_IDENT_RASTREABILIDADE_LOG"();
