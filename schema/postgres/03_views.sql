-- Oracle's one-row table.
CREATE VIEW public."DUAL" AS SELECT 'X'::varchar(1) AS "DUMMY";

-- Control point 1 codes with a description of each code.
CREATE VIEW "VELTA_PEC"."V_SIGLA_IDENT_RASTREABILIDADE" AS
SELECT s."ID_SIGLA_IDENT_RASTREABILIDADE",
       s."SIGLA",
       s."IDENTIFICACAO_SIGLA",
       s."ID_DESTINO_PROCEDENCIA",
       (CASE s."SIGLA"
            WHEN 'NR' THEN 'Não Rastreado'
            WHEN 'SB' THEN 'SISBOV'
            WHEN 'SB-EX' THEN 'SISBOV Exportação'
            ELSE s."SIGLA"
        END)::varchar(50) AS "DESCRICAO_SIGLA"
  FROM "VELTA_PEC"."SIGLA_IDENT_RASTREABILIDADE" s;

-- The hand-over rows of the current session. Reads, inserts and deletes through the view
-- touch only the rows of the session's own server process, so two hosts handing over at
-- the same moment never read or consume each other's rows.
CREATE VIEW "VELTA"."VELTA_SESSION" AS
SELECT r."NAME", r."C_VALUE", r."N_VALUE"
  FROM "VELTA"."VELTA_SESSION_ROWS" r
 WHERE r."SESSION_PID" = pg_backend_pid();
