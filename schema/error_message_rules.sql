-- The rules by which mensagem_erro turns the databases' technical messages (SQLite's and
-- PostgreSQL's wordings) into one sentence for the user, the same on both databases: the rows
-- of VELTA.REGRA_MENSAGEM_ERRO (ORDEM, PADRAO, MENSAGEM), which the installer inserts into
-- each database's table. A message that no rule matches is shown as it is. A MENSAGEM may
-- take the parts of the message that the pattern's groups caught: \1 for the first group, and
-- so on.
    (5, 'DESTINO_PROCEDENCIA_UNICA|DESTINO_ABATE_PROCEDENCIA\.ID_DESTINO_ABATE, ',
     'A procedência já está na lista deste destino.'),
    (6, 'siglas de rastreabilidade e não pode ser excluída',
     'A procedência tem siglas de rastreabilidade e não pode ser excluída; desative-a.'),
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
    (52, 'value too long for type character varying\(([0-9]+)\)',
     'O texto informado passa de \1 caracteres, o tamanho do campo.'),
    (53, 'check constraint (?:failed: )?"?TAMANHO_([0-9]+)_',
     'O texto informado passa de \1 caracteres, o tamanho do campo.'),
    (54, 'numeric field overflow|check constraint (?:failed: )?"?DIGITOS_',
     'O número informado tem algarismos demais para o campo.'),
    (55, 'invalid input syntax for type (?:numeric|integer|bigint|double precision)'
         || '|is of type (?:numeric|integer|bigint|double precision) but expression is of type'
         || '|check constraint (?:failed: )?"?NUMERO_',
     'O valor informado não é um número.'),
    (56, 'check constraint (?:failed: )?"?FLAG_([A-Z0-9_]+)',
     'O campo \1 aceita somente 1 (sim) ou 0 (não).'),
    (57, 'check constraint (?:failed: )?"?CODIGO_([A-Z0-9_]+)',
     'O código informado no campo \1 não é um dos códigos permitidos.'),
    (58, 'A text with a NUL character cannot be stored',
     'O texto contém um caractere nulo, que o banco de dados não aceita.'),
    (60, 'check constraint',
     'Um dos valores informados não é permitido.'),
    (70, 'server closed the connection|no connection to the server|could not connect to server'
         || '|connection to server .* failed|terminating connection|connection not open'
         || '|unable to open database file|disk i/o error',
     'A conexão com o banco de dados foi perdida.'),
    (80, '(relation|table|view|function|sequence|schema|column) .*does not exist'
         || '|no such (table|view|function|column|sequence)',
     'Tabela, visão, sequência ou rotina inexistente no banco de dados.');
