-- Stored routines the module calls. A package routine PKG.ROUTINE is the function
-- "SCHEMA"."PKG__ROUTINE". Session state lives in custom settings of the session:
-- velta.desafio_papel (the role check's challenge), velta.papel (the enabled role),
-- velta.empresa (the current company), velta.nls_*.

-- The role check never receives the password: the program asks for the role's salt and a
-- fresh challenge, and answers SHA-256(hash || challenge) in hexadecimal, hash being the
-- hexadecimal SHA-256 of the salt followed by the password, as "PAPEL_SENHA" keeps it.
-- The session keeps its challenge in velta.desafio_papel as NUMBER:CHALLENGE, NUMBER being
-- the draw of SQ_DESAFIO_PAPEL that came with it: a challenge holds only while it is the
-- session's last draw, and a check draws again, which no rollback undoes, so it is used once.
CREATE SEQUENCE "VELTA"."SQ_DESAFIO_PAPEL";

CREATE FUNCTION "VELTA"."SAL_PAPEL"(p_papel text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT p."SALT" FROM "VELTA"."PAPEL_SENHA" p WHERE upper(p."ROLE_NAME") = upper(p_papel)
$$;

-- A new challenge replaces the one before.
CREATE FUNCTION "VELTA"."DESAFIO_PAPEL"() RETURNS text
LANGUAGE plpgsql AS $$
DECLARE
    v_desafio text := encode(sha256(convert_to(gen_random_uuid()::text || gen_random_uuid()::text,
                                               'UTF8')), 'hex');
BEGIN
    PERFORM set_config('velta.desafio_papel',
                       nextval('"VELTA"."SQ_DESAFIO_PAPEL"') || ':' || v_desafio, false);
    RETURN v_desafio;
END
$$;

-- Enables the role when the proof answers the session's challenge, which the check uses up,
-- right or wrong.
CREATE FUNCTION "VELTA"."SET_ROLE"(p_papel text, p_prova text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    v_guardado text := coalesce(current_setting('velta.desafio_papel', true), '');
    v_desafio  text := split_part(v_guardado, ':', 2);
    v_vigente  boolean := false;
    v_confere  boolean;
BEGIN
    IF v_desafio <> '' THEN
        v_vigente := split_part(v_guardado, ':', 1) =
                     currval('"VELTA"."SQ_DESAFIO_PAPEL"')::text;
        PERFORM nextval('"VELTA"."SQ_DESAFIO_PAPEL"');
    END IF;
    SELECT v_vigente AND p_prova = encode(sha256(convert_to(lower(p."HASH") || v_desafio,
                                                            'UTF8')), 'hex')
      INTO v_confere
      FROM "VELTA"."PAPEL_SENHA" p
     WHERE upper(p."ROLE_NAME") = upper(p_papel);
    IF v_confere IS NOT TRUE THEN
        RAISE EXCEPTION 'Senha inválida para o papel %', upper(coalesce(p_papel, ''))
            USING ERRCODE = 'invalid_password';
    END IF;
    PERFORM set_config('velta.papel', upper(p_papel), false);
END
$$;

-- The session's national language settings: Brazilian Portuguese.
CREATE FUNCTION "VELTA"."SET_NLS_PARAMETERS"() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('velta.nls_language', 'BRAZILIAN PORTUGUESE', false);
    PERFORM set_config('velta.nls_territory', 'BRAZIL', false);
END
$$;

CREATE FUNCTION "VELTA"."PKG_VELTA__SET_EMPRESA"(p_empresa double precision) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('velta.empresa', coalesce(p_empresa::numeric::text, ''), false);
END
$$;

-- The session's current company; NULL until one is set.
CREATE FUNCTION "VELTA"."PKG_VELTA__GET_EMPRESA"() RETURNS numeric
LANGUAGE plpgsql AS $$
BEGIN
    RETURN nullif(current_setting('velta.empresa', true), '')::numeric;
END
$$;

-- The permission flags of the session user: 1 forbids; NULL when the user has no row.
CREATE FUNCTION "VELTA"."PKG_VELTA__GET_NO_INSERT"() RETURNS numeric
LANGUAGE plpgsql AS $$
BEGIN
    RETURN (SELECT p."NO_INSERT" FROM "VELTA"."PERMISSAO_USUARIO" p
             WHERE upper(p."USUARIO") = upper(session_user));
END
$$;

CREATE FUNCTION "VELTA"."PKG_VELTA__GET_NO_UPDATE"() RETURNS numeric
LANGUAGE plpgsql AS $$
BEGIN
    RETURN (SELECT p."NO_UPDATE" FROM "VELTA"."PERMISSAO_USUARIO" p
             WHERE upper(p."USUARIO") = upper(session_user));
END
$$;

CREATE FUNCTION "VELTA"."PKG_VELTA__GET_NO_DELETE"() RETURNS numeric
LANGUAGE plpgsql AS $$
BEGIN
    RETURN (SELECT p."NO_DELETE" FROM "VELTA"."PERMISSAO_USUARIO" p
             WHERE upper(p."USUARIO") = upper(session_user));
END
$$;

-- A fraction of a day as HH:MM (whole minutes, rounded; the hours grow past 99 as needed).
CREATE FUNCTION "VELTA"."CONVERTE_NUMERO_EM_HORAS"(p_dias double precision) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    v_minutos numeric;
    v_horas   text;
BEGIN
    IF p_dias IS NULL THEN
        RETURN NULL;
    END IF;
    v_minutos := round(abs(p_dias::numeric) * 1440);
    v_horas := trunc(v_minutos / 60)::text;
    RETURN CASE WHEN p_dias < 0 AND v_minutos > 0 THEN '-' ELSE '' END
        || lpad(v_horas, greatest(2, length(v_horas)), '0')
        || ':' || lpad((v_minutos % 60)::text, 2, '0');
END
$$;

-- The user's wording of a technical error message (rules in VELTA.REGRA_MENSAGEM_ERRO): the
-- first matching rule's text, with \1, \2, ... replaced by what the pattern's groups caught.
CREATE FUNCTION "VELTA"."PKG_ERRO__MENSAGEM_ERRO"(p_mensagem text) RETURNS text
LANGUAGE plpgsql AS $$
DECLARE
    v_regra    record;
    v_partes   text[];
    v_mensagem text;
BEGIN
    FOR v_regra IN SELECT r."PADRAO", r."MENSAGEM" FROM "VELTA"."REGRA_MENSAGEM_ERRO" r
                    ORDER BY r."ORDEM" LOOP
        v_partes := regexp_match(p_mensagem, v_regra."PADRAO", 'i');
        IF v_partes IS NOT NULL THEN
            v_mensagem := v_regra."MENSAGEM";
            FOR i IN REVERSE coalesce(array_length(v_partes, 1), 0) .. 1 LOOP
                v_mensagem := replace(v_mensagem, '\' || i, coalesce(v_partes[i], ''));
            END LOOP;
            RETURN v_mensagem;
        END IF;
    END LOOP;
    RETURN p_mensagem;
END
$$;

-- Records the pending accounting inconsistencies for the report.
CREATE FUNCTION "VELTA_FIS"."PKG_INCONSISTENCIA_CONTABIL__GRAVA_INCONSISTENCIA"() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO "VELTA_FIS"."INCONSISTENCIA_CONTABILIZACAO"
        ("CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "DESCRICAO_ERRO")
    SELECT "CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "DESCRICAO_ERRO"
      FROM "VELTA_FIS"."INCONSISTENCIA_PENDENTE";
END
$$;

-- Forgets the pending inconsistencies once they have been shown.
CREATE FUNCTION "VELTA_FIS"."PKG_INCONSISTENCIA_CONTABIL__ZERA_INCONSISTENCIA"() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    DELETE FROM "VELTA_FIS"."INCONSISTENCIA_PENDENTE";
END
$$;
