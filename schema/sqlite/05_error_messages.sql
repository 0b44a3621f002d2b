-- The rules by which mensagem_erro turns the databases' technical messages (SQLite's and
-- PostgreSQL's wordings) into one sentence for the user. A message that no rule matches is
-- shown as it is.
INSERT INTO "VELTA.REGRA_MENSAGEM_ERRO" (ORDEM, PADRAO, MENSAGEM) VALUES
    (10, 'duplicate key value|unique constraint',
     'Já existe um registro com estes dados.'),
    (20, 'update or delete on table .* violates foreign key constraint',
     'O registro não pode ser excluído ou alterado porque é usado em outro cadastro.'),
    (30, 'insert or update on table .* violates foreign key constraint',
     'O valor informado não existe no cadastro relacionado.'),
    (40, 'foreign key constraint',
     'O registro está relacionado a outro cadastro; a operação não é permitida.'),
    (50, 'not-null constraint|not null constraint',
     'Um campo obrigatório não foi informado.'),
    (60, 'check constraint',
     'Um dos valores informados não é permitido.'),
    (70, 'server closed the connection|no connection to the server|could not connect to server'
         || '|connection to server .* failed|terminating connection|connection not open'
         || '|unable to open database file|disk i/o error',
     'A conexão com o banco de dados foi perdida.'),
    (80, '(relation|table|view|function|sequence|schema|column) .*does not exist'
         || '|no such (table|view|function|column|sequence)',
     'Tabela, visão, sequência ou rotina inexistente no banco de dados.');
