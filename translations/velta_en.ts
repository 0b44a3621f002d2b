<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
  <context>
    <name>F_EntryGrid5</name>
    <message>
      <source>&amp;Novo</source>
      <translation>&amp;New</translation>
    </message>
    <message>
      <source>&amp;Altera</source>
      <translation>&amp;Edit</translation>
    </message>
    <message>
      <source>&amp;Exclui</source>
      <translation>&amp;Delete</translation>
    </message>
    <message>
      <source>&amp;Localiza</source>
      <translation>&amp;Find</translation>
    </message>
    <message>
      <source>&amp;Filtro</source>
      <translation>&amp;Filter</translation>
    </message>
    <message>
      <source>&amp;Imprime</source>
      <translation>&amp;Print</translation>
    </message>
    <message>
      <source>&amp;Sair</source>
      <translation>E&amp;xit</translation>
    </message>
    <message>
      <source>IDS_0</source>
      <extracomment>Português: "Listagem "</extracomment>
      <translation>Report </translation>
    </message>
    <message>
      <source>Cria um novo registro</source>
      <translation>Creates a new record</translation>
    </message>
    <message>
      <source>Altera o registro corrente</source>
      <translation>Edits the current record</translation>
    </message>
    <message>
      <source>Exclui o registro corrente</source>
      <translation>Deletes the current record</translation>
    </message>
    <message>
      <source>Localiza um registro</source>
      <translation>Finds a record</translation>
    </message>
    <message>
      <source>&amp;Pesquisa</source>
      <translation>&amp;Search</translation>
    </message>
    <message>
      <source>Filtra os dados</source>
      <translation>Filters the data</translation>
    </message>
    <message>
      <source>Imprime relatório de conferência</source>
      <translation>Prints a checking report</translation>
    </message>
    <message>
      <source>Fechar a janela</source>
      <translation>Closes the window</translation>
    </message>
    <message>
      <source>Exportar...</source>
      <translation>Export...</translation>
    </message>
    <message>
      <source>Exportando...</source>
      <translation>Exporting...</translation>
    </message>
    <message>
      <source>Cancela</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>%1 linhas exportadas</source>
      <translation>%1 rows exported</translation>
    </message>
    <message>
      <source>Arquivos CSV (*.csv)</source>
      <translation>CSV files (*.csv)</translation>
    </message>
  </context>
  <context>
    <name>db::Query</name>
    <message>
      <source>O registro foi alterado ou excluído por outro usuário.</source>
      <translation>The record was changed or removed by another user.</translation>
    </message>
  </context>
  <context>
    <name>ui::Dialogs</name>
    <message>
      <source>Advertência</source>
      <translation>Warning</translation>
    </message>
    <message>
      <source>Erro</source>
      <translation>Error</translation>
    </message>
    <message>
      <source>Informação</source>
      <translation>Information</translation>
    </message>
    <message>
      <source>Confirmação</source>
      <translation>Confirm</translation>
    </message>
    <message>
      <source>&amp;Sim</source>
      <translation>&amp;Yes</translation>
    </message>
    <message>
      <source>&amp;Não</source>
      <translation>&amp;No</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancela</source>
      <translation>Cancel</translation>
    </message>
  </context>
  <context>
    <name>F_Erro</name>
    <message>
      <source>Mensagem</source>
      <translation>Message</translation>
    </message>
    <message>
      <source>&amp;OK</source>
      <translation>&amp;OK</translation>
    </message>
    <message>
      <source>Copiar informações técnicas</source>
      <translation>Copy technical information</translation>
    </message>
    <message>
      <source>Fechar</source>
      <translation>Close</translation>
    </message>
  </context>
  <context>
    <name>F_ProcessarContabilizacaoInconsistencia</name>
    <message>
      <source>Inconsistências Contábeis</source>
      <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
      <source>&amp;Sair</source>
      <translation>E&amp;xit</translation>
    </message>
    <message>
      <source>Fechar a tela</source>
      <translation>Close the window</translation>
    </message>
    <message>
      <source>Empresa</source>
      <translation>Company</translation>
    </message>
    <message>
      <source>Data</source>
      <translation>Date</translation>
    </message>
    <message>
      <source>Chave</source>
      <translation>Key</translation>
    </message>
    <message>
      <source>Espécie</source>
      <translation>Kind</translation>
    </message>
    <message>
      <source>Documento</source>
      <translation>Document</translation>
    </message>
    <message>
      <source>Descrição</source>
      <translation>Description</translation>
    </message>
    <message>
      <source>&amp;Imprime</source>
      <translation>&amp;Print</translation>
    </message>
    <message>
      <source>Imprimir o relatório</source>
      <translation>Print the report</translation>
    </message>
    <message>
      <source>Relação Inconsistências Contabilização</source>
      <translation>Accounting Posting Inconsistencies</translation>
    </message>
    <message>
      <source>Empresa:</source>
      <translation>Company:</translation>
    </message>
    <message>
      <source>Período:</source>
      <translation>Period:</translation>
    </message>
    <message>
      <source>Emissão:</source>
      <translation>Issued:</translation>
    </message>
    <message>
      <source>Pag.:</source>
      <translation>Page:</translation>
    </message>
  </context>
  <context>
    <name>F_DestinoAbate</name>
    <message>
      <source>Destino</source>
      <translation>Destination</translation>
    </message>
    <message>
      <source>Tipo</source>
      <translation>Type</translation>
    </message>
    <message>
      <source>Procedência</source>
      <translation>Origin</translation>
    </message>
    <message>
      <source>Ambos</source>
      <translation>Both</translation>
    </message>
    <message>
      <source>Situação</source>
      <translation>Status</translation>
    </message>
    <message>
      <source>Ativos</source>
      <translation>Active</translation>
    </message>
    <message>
      <source>Inativos</source>
      <translation>Inactive</translation>
    </message>
    <message>
      <source>Sigla</source>
      <translation>Code</translation>
    </message>
    <message>
      <source>Descrição</source>
      <translation>Description</translation>
    </message>
    <message>
      <source>Usuário Inativação</source>
      <translation>Inactivated By</translation>
    </message>
    <message>
      <source>Data Inativação</source>
      <translation>Inactivation Date</translation>
    </message>
  </context>
  <context>
    <name>F_FiltroGlobal2</name>
    <message>
      <source>Filtro</source>
      <translation>Filter</translation>
    </message>
    <message>
      <source>Critério de Seleção</source>
      <translation>Selection Criteria</translation>
    </message>
    <message>
      <source>Campo</source>
      <translation>Field</translation>
    </message>
    <message>
      <source>Operador</source>
      <translation>Operator</translation>
    </message>
    <message>
      <source>Valor</source>
      <translation>Value</translation>
    </message>
    <message>
      <source>Inserir critério</source>
      <translation>Insert criterion</translation>
    </message>
    <message>
      <source>Excluir critério</source>
      <translation>Delete criterion</translation>
    </message>
    <message>
      <source>Filtro salvo:</source>
      <translation>Saved filter:</translation>
    </message>
    <message>
      <source>Salva os critérios com o nome escolhido</source>
      <translation>Saves the criteria under the chosen name</translation>
    </message>
    <message>
      <source>&amp;Salva</source>
      <translation>&amp;Save</translation>
    </message>
    <message>
      <source>Exclui o filtro salvo escolhido</source>
      <translation>Deletes the chosen saved filter</translation>
    </message>
    <message>
      <source>E&amp;xclui</source>
      <translation>&amp;Delete</translation>
    </message>
    <message>
      <source>&amp;OK</source>
      <translation>&amp;OK</translation>
    </message>
    <message>
      <source>Aplica o filtro</source>
      <translation>Applies the filter</translation>
    </message>
    <message>
      <source>&amp;Cancela</source>
      <translation>&amp;Cancel</translation>
    </message>
    <message>
      <source>Fecha sem filtrar</source>
      <translation>Closes without filtering</translation>
    </message>
    <message>
      <source>Data Inválida!</source>
      <translation>Invalid Date!</translation>
    </message>
    <message>
      <source>Formato válido : DD/MM/AAAA</source>
      <translation>Valid format : DD/MM/YYYY</translation>
    </message>
    <message>
      <source>Erro no Critério de Seleção!</source>
      <translation>Selection Criteria Error!</translation>
    </message>
    <message>
      <source>Informe o nome do filtro.</source>
      <translation>Enter the filter's name.</translation>
    </message>
    <message>
      <source>Exclui o filtro salvo "%1"?</source>
      <translation>Delete the saved filter "%1"?</translation>
    </message>
  </context>
  <context>
    <name>F_DestinoAbateDetalhe</name>
    <message>
      <source>Destino Detalhe</source>
      <translation>Destination Detail</translation>
    </message>
    <message>
      <source>Sigla</source>
      <translation>Code</translation>
    </message>
    <message>
      <source>Mercado Interno</source>
      <translation>Domestic Market</translation>
    </message>
    <message>
      <source>Descrição</source>
      <translation>Description</translation>
    </message>
    <message>
      <source>Classificação</source>
      <translation>Classification</translation>
    </message>
    <message>
      <source>Prioridade</source>
      <translation>Priority</translation>
    </message>
    <message>
      <source>Rastreado</source>
      <translation>Traced</translation>
    </message>
    <message>
      <source>Ativo</source>
      <translation>Active</translation>
    </message>
    <message>
      <source>Tipo</source>
      <translation>Type</translation>
    </message>
    <message>
      <source>Destino</source>
      <translation>Destination</translation>
    </message>
    <message>
      <source>Procedência</source>
      <translation>Origin</translation>
    </message>
    <message>
      <source>Rastreabilidade Abate</source>
      <translation>Slaughter Traceability</translation>
    </message>
    <message>
      <source>Geral</source>
      <translation>General</translation>
    </message>
    <message>
      <source>Classificar Animal quando Brinco diferente de D.I.A.</source>
      <translation>Classify Animal when Ear Tag differs from D.I.A.</translation>
    </message>
    <message>
      <source>Utiliza Cronologia</source>
      <translation>Uses Chronology</translation>
    </message>
    <message>
      <source>Forma Classificação</source>
      <translation>Classification Method</translation>
    </message>
    <message>
      <source>GTA</source>
      <translation>GTA</translation>
    </message>
    <message>
      <source>DIA</source>
      <translation>DIA</translation>
    </message>
    <message>
      <source>Validar Sexo das Carcaças na Entrada do Quarteio</source>
      <translation>Validate Carcass Sex on Quartering Entry</translation>
    </message>
    <message>
      <source>Exige Conferência de Assinatura na Documentação Apresentada no Recebimento dos Animais</source>
      <translation>Requires Signature Check on the Documents Presented at Animal Reception</translation>
    </message>
    <message>
      <source>Rebaixar Procedência do Lote Automaticamente</source>
      <translation>Downgrade the Lot Origin Automatically</translation>
    </message>
    <message>
      <source>Classificação Chile</source>
      <translation>Chile Classification</translation>
    </message>
    <message>
      <source>Utilizar Classificação Chile</source>
      <translation>Use Chile Classification</translation>
    </message>
    <message>
      <source>Inclui Classificação de Pesagem</source>
      <translation>Add Weighing Classification</translation>
    </message>
    <message>
      <source>Altera Classificação de Pesagem</source>
      <translation>Change Weighing Classification</translation>
    </message>
    <message>
      <source>Exclui Classificação de Pesagem</source>
      <translation>Delete Weighing Classification</translation>
    </message>
    <message>
      <source>Rastreabilidade Desossa</source>
      <translation>Deboning Traceability</translation>
    </message>
    <message>
      <source>Modelo de Rastreabilidade</source>
      <translation>Traceability Model</translation>
    </message>
    <message>
      <source>SISBOV</source>
      <translation>SISBOV</translation>
    </message>
    <message>
      <source>Modelo "B"</source>
      <translation>Model "B"</translation>
    </message>
    <message>
      <source>Nenhum</source>
      <translation>None</translation>
    </message>
    <message>
      <source>Faixas Aceitas</source>
      <translation>Accepted Ranges</translation>
    </message>
    <message>
      <source>Desclassifica pH</source>
      <translation>Disqualifies pH</translation>
    </message>
    <message>
      <source>Câmara Maturada</source>
      <translation>Matured Chamber</translation>
    </message>
    <message>
      <source>&gt;=</source>
      <translation>&gt;=</translation>
    </message>
    <message>
      <source>&lt;=</source>
      <translation>&lt;=</translation>
    </message>
    <message>
      <source>Câmara Sem Maturação</source>
      <translation>Chamber Without Maturing</translation>
    </message>
    <message>
      <source>Utiliza Controle de Separação por Lote</source>
      <translation>Uses Lot Separation Control</translation>
    </message>
    <message>
      <source>Qtde Máxima por Lote</source>
      <translation>Max. Quantity per Lot</translation>
    </message>
    <message>
      <source>KG</source>
      <translation>KG</translation>
    </message>
    <message>
      <source>Conforme Programado por O.P</source>
      <translation>As Scheduled by P.O</translation>
    </message>
    <message>
      <source>Formatação Lote</source>
      <translation>Lot Format</translation>
    </message>
    <message>
      <source>Tempo Parada</source>
      <translation>Stop Time</translation>
    </message>
    <message>
      <source>Min</source>
      <translation>Min</translation>
    </message>
    <message>
      <source>Realiza Coleta Amostra</source>
      <translation>Takes Samples</translation>
    </message>
    <message>
      <source>1º Caixa do Lote</source>
      <translation>1st Box of the Lot</translation>
    </message>
    <message>
      <source>Caixas Aleatórias</source>
      <translation>Random Boxes</translation>
    </message>
    <message>
      <source>Caixas</source>
      <translation>Boxes</translation>
    </message>
    <message>
      <source>Última Caixa do Lote</source>
      <translation>Last Box of the Lot</translation>
    </message>
    <message>
      <source>Exigências</source>
      <translation>Requirements</translation>
    </message>
    <message>
      <source>Data de Abate</source>
      <translation>Slaughter Date</translation>
    </message>
    <message>
      <source>PH</source>
      <translation>PH</translation>
    </message>
    <message>
      <source>Tempo de Maturação da Carcaça</source>
      <translation>Carcass Maturing Time</translation>
    </message>
    <message>
      <source>Horas</source>
      <translation>Hours</translation>
    </message>
    <message>
      <source>Classificado Abate</source>
      <translation>Classified at Slaughter</translation>
    </message>
    <message>
      <source>Imprime Etiqueta na Desossa</source>
      <translation>Prints Label at Deboning</translation>
    </message>
    <message>
      <source>Layout</source>
      <translation>Layout</translation>
    </message>
    <message>
      <source>Controle de Peças Produzidas em Relação a Entrada de Matéria Prima</source>
      <translation>Control of Pieces Produced against Raw Material Input</translation>
    </message>
    <message>
      <source>Data Produção igual Data Abate</source>
      <translation>Production Date equals Slaughter Date</translation>
    </message>
    <message>
      <source>Imprimir Lote Abate na Etiqueta Testeira</source>
      <translation>Print Slaughter Lot on the Front Label</translation>
    </message>
    <message>
      <source>Exige Conferência de Etiqueta Interna na Embalagem Secundária</source>
      <translation>Requires Inner Label Check on the Secondary Package</translation>
    </message>
    <message>
      <source>Cronologia (meses)</source>
      <translation>Chronology (months)</translation>
    </message>
    <message>
      <source>Início Faixa</source>
      <translation>Range Start</translation>
    </message>
    <message>
      <source>Fim Faixa</source>
      <translation>Range End</translation>
    </message>
    <message>
      <source>Motivo Desclassificação</source>
      <translation>Disqualification Reason</translation>
    </message>
    <message>
      <source>Texto Adicional Etiqueta</source>
      <translation>Additional Label Text</translation>
    </message>
    <message>
      <source>Gerar Produção Bloqueada</source>
      <translation>Generate Blocked Production</translation>
    </message>
    <message>
      <source>Setor Responsável</source>
      <translation>Responsible Sector</translation>
    </message>
    <message>
      <source>Motivo</source>
      <translation>Reason</translation>
    </message>
    <message>
      <source>Observação</source>
      <translation>Remark</translation>
    </message>
    <message>
      <source>Habilitações Permitidas</source>
      <translation>Allowed Qualifications</translation>
    </message>
    <message>
      <source>Selecionar Todos</source>
      <translation>Select All</translation>
    </message>
    <message>
      <source>Desmarcar Todos</source>
      <translation>Deselect All</translation>
    </message>
    <message>
      <source>Inverter Seleção</source>
      <translation>Invert Selection</translation>
    </message>
    <message>
      <source>Ponto de Controle 1</source>
      <translation>Control Point 1</translation>
    </message>
    <message>
      <source>Siglas</source>
      <translation>Codes</translation>
    </message>
    <message>
      <source>Etiqueta Auxiliar</source>
      <translation>Auxiliary Label</translation>
    </message>
    <message>
      <source>Imprimir Etiqueta Auxiliar ao Identificar o Animal</source>
      <translation>Print Auxiliary Label when Identifying the Animal</translation>
    </message>
    <message>
      <source>Porta</source>
      <translation>Port</translation>
    </message>
    <message>
      <source>Países</source>
      <translation>Countries</translation>
    </message>
    <message>
      <source>Contra Marca (Shipping Mark)</source>
      <translation>Counter Mark (Shipping Mark)</translation>
    </message>
    <message>
      <source>Exige o Controle de Contra Marca</source>
      <translation>Requires Counter Mark Control</translation>
    </message>
    <message>
      <source>Volume Máximo</source>
      <translation>Maximum Volume</translation>
    </message>
    <message>
      <source>Peso Máximo</source>
      <translation>Maximum Weight</translation>
    </message>
    <message>
      <source>Kg</source>
      <translation>Kg</translation>
    </message>
    <message>
      <source>Descrição Sigla</source>
      <translation>Code Description</translation>
    </message>
    <message>
      <source>Identificação</source>
      <translation>Identification</translation>
    </message>
    <message>
      <source>&amp;Log Ponto Controle</source>
      <translation>&amp;Log Control Point</translation>
    </message>
    <message>
      <source>Log Ponto Controle 1</source>
      <translation>Control Point 1 Log</translation>
    </message>
    <message>
      <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
      <translation>The Layout (%1) is inactive! Please check! </translation>
    </message>
  </context>
  <context>
    <name>DestinoAbateProcedencias</name>
    <message>
      <source>Sigla</source>
      <translation>Code</translation>
    </message>
    <message>
      <source>Descrição</source>
      <translation>Description</translation>
    </message>
    <message>
      <source>Permitir</source>
      <translation>Allow</translation>
    </message>
    <message>
      <source>Exige</source>
      <translation>Requires</translation>
    </message>
    <message>
      <source>Classificações Permitidas</source>
      <translation>Allowed Classifications</translation>
    </message>
    <message>
      <source>Código</source>
      <translation>Code</translation>
    </message>
    <message>
      <source>Nome</source>
      <translation>Name</translation>
    </message>
    <message>
      <source>..</source>
      <translation>..</translation>
    </message>
    <message>
      <source>Habilitação</source>
      <translation>Qualification</translation>
    </message>
    <message>
      <source>Classificação Chile</source>
      <translation>Chile Classification</translation>
    </message>
  </context>
  <context>
    <name>F_DetailGrid5</name>
    <message>
      <source>&amp;Novo</source>
      <translation>&amp;New</translation>
    </message>
    <message>
      <source>&amp;Sair</source>
      <translation>E&amp;xit</translation>
    </message>
    <message>
      <source>IDS_0</source>
      <translation>Do you delete record?</translation>
    </message>
    <message>
      <source>IDS_1</source>
      <translation>Do you save record?</translation>
    </message>
    <message>
      <source>IDS_2</source>
      <translation>Do you read the record again?</translation>
    </message>
    <message>
      <source>&amp;Log Ponto Controle</source>
      <translation>&amp;Log Control Point</translation>
    </message>
    <message>
      <source>Log Ponto Controle 1</source>
      <translation>Control Point 1 Log</translation>
    </message>
  </context>
  <context>
    <name>F_PesquisaGlobal5</name>
    <message>
      <source>Pesquisa </source>
      <translation>Search </translation>
    </message>
    <message>
      <source>&amp;Maiúsculas</source>
      <translation>&amp;Upper case</translation>
    </message>
    <message>
      <source>Mi&amp;núsculas</source>
      <translation>&amp;Lower case</translation>
    </message>
    <message>
      <source>&amp;Idêntico</source>
      <translation>&amp;Exact</translation>
    </message>
    <message>
      <source>&amp;OK</source>
      <translation>&amp;OK</translation>
    </message>
    <message>
      <source>&amp;Cancela</source>
      <translation>&amp;Cancel</translation>
    </message>
    <message>
      <source>&amp;Tabela</source>
      <translation>&amp;Table</translation>
    </message>
    <message>
      <source>Localizar</source>
      <translation>Find</translation>
    </message>
    <message>
      <source>&amp;Localizar</source>
      <translation>&amp;Find</translation>
    </message>
    <message>
      <source>Localiza um registro</source>
      <translation>Finds a record</translation>
    </message>
  </context>
  <context>
    <name>F_PesquisaGlobal2</name>
    <message>
      <source>Pesquisa </source>
      <translation>Search </translation>
    </message>
    <message>
      <source>&amp;Maiúsculas</source>
      <translation>&amp;Upper case</translation>
    </message>
    <message>
      <source>Mi&amp;núsculas</source>
      <translation>&amp;Lower case</translation>
    </message>
    <message>
      <source>&amp;Idêntico</source>
      <translation>&amp;Exact</translation>
    </message>
    <message>
      <source>&amp;OK</source>
      <translation>&amp;OK</translation>
    </message>
    <message>
      <source>&amp;Cancela</source>
      <translation>&amp;Cancel</translation>
    </message>
    <message>
      <source>&amp;Tabela</source>
      <translation>&amp;Table</translation>
    </message>
    <message>
      <source>Localizar</source>
      <translation>Find</translation>
    </message>
    <message>
      <source>&amp;Pesquisar</source>
      <translation>&amp;Search</translation>
    </message>
  </context>
  <context>
    <name>F_PesquisaGlobal5Report</name>
    <message>
      <source>Pesquisa </source>
      <translation>Search </translation>
    </message>
    <message>
      <source>&amp;Maiúsculas</source>
      <translation>&amp;Upper case</translation>
    </message>
    <message>
      <source>Mi&amp;núsculas</source>
      <translation>&amp;Lower case</translation>
    </message>
    <message>
      <source>&amp;Idêntico</source>
      <translation>&amp;Exact</translation>
    </message>
    <message>
      <source>&amp;OK</source>
      <translation>&amp;OK</translation>
    </message>
    <message>
      <source>&amp;Cancela</source>
      <translation>&amp;Cancel</translation>
    </message>
    <message>
      <source>&amp;Tabela</source>
      <translation>&amp;Table</translation>
    </message>
    <message>
      <source>Localizar</source>
      <translation>Find</translation>
    </message>
    <message>
      <source>&amp;Localizar</source>
      <translation>&amp;Find</translation>
    </message>
    <message>
      <source>Localiza um registro</source>
      <translation>Finds a record</translation>
    </message>
    <message>
      <source>Ativos</source>
      <translation>Active</translation>
    </message>
    <message>
      <source>Inativos</source>
      <translation>Inactive</translation>
    </message>
    <message>
      <source>Selecionar Todos</source>
      <translation>Select All</translation>
    </message>
    <message>
      <source>Desmarcar Todos</source>
      <translation>Clear All</translation>
    </message>
    <message>
      <source>Inverter Seleção</source>
      <translation>Invert Selection</translation>
    </message>
  </context>
  <context>
    <name>TF_Relatorio_Default5</name>
    <message>
      <source>Visualização</source>
      <translation>Preview</translation>
    </message>
    <message>
      <source>Título do Relatório</source>
      <translation>Report Title</translation>
    </message>
    <message>
      <source> VELTA - Sistemas Corporativos</source>
      <translation> VELTA - Sistemas Corporativos</translation>
    </message>
    <message>
      <source>Emissão:</source>
      <translation>Issued:</translation>
    </message>
    <message>
      <source>Página:</source>
      <translation>Page:</translation>
    </message>
  </context>
  <context>
    <name>report::PreviewWindow</name>
    <message>
      <source>Primeira</source>
      <translation>First</translation>
    </message>
    <message>
      <source>Anterior</source>
      <translation>Previous</translation>
    </message>
    <message>
      <source>Próxima</source>
      <translation>Next</translation>
    </message>
    <message>
      <source>Última</source>
      <translation>Last</translation>
    </message>
    <message>
      <source>Página Inteira</source>
      <translation>Whole Page</translation>
    </message>
    <message>
      <source>Largura da Página</source>
      <translation>Page Width</translation>
    </message>
    <message>
      <source>Imprime</source>
      <translation>Print</translation>
    </message>
    <message>
      <source>Salva</source>
      <translation>Save</translation>
    </message>
    <message>
      <source>Sair</source>
      <translation>Exit</translation>
    </message>
    <message>
      <source>Página %1 de %2</source>
      <translation>Page %1 of %2</translation>
    </message>
    <message>
      <source>Página %1</source>
      <translation>Page %1</translation>
    </message>
    <message>
      <source>Salvar como</source>
      <translation>Save as</translation>
    </message>
    <message>
      <source>Documento PDF (*.pdf)</source>
      <translation>PDF document (*.pdf)</translation>
    </message>
  </context>
  <context>
    <name>report::Output</name>
    <message>
      <source>Não foi possível gravar o arquivo %1</source>
      <translation>The file %1 could not be written</translation>
    </message>
    <message>
      <source>Não foi possível iniciar a impressão</source>
      <translation>Printing could not be started</translation>
    </message>
    <message>
      <source>Não foi possível concluir a impressão</source>
      <translation>Printing could not be finished</translation>
    </message>
  </context>
  <context>
    <name>F_DestinoAbateDetalheLog</name>
    <message>
      <source>Log de Alteração das Siglas do Ponto de Controle 1</source>
      <translation>Change Log of the Control Point 1 Codes</translation>
    </message>
    <message>
      <source>&amp;Ok</source>
      <translation>&amp;Ok</translation>
    </message>
    <message>
      <source>&amp;Sair</source>
      <translation>&amp;Exit</translation>
    </message>
    <message>
      <source>Fechar a tela</source>
      <translation>Close the screen</translation>
    </message>
    <message>
      <source>&amp;Imprimir</source>
      <translation>&amp;Print</translation>
    </message>
    <message>
      <source>Data Alteração</source>
      <translation>Date Changed</translation>
    </message>
    <message>
      <source>Usuário</source>
      <translation>User</translation>
    </message>
    <message>
      <source>Valores</source>
      <translation>Values</translation>
    </message>
    <message>
      <source>Operação</source>
      <translation>Operation</translation>
    </message>
    <message>
      <source>Procedência:</source>
      <translation>Origin:</translation>
    </message>
    <message>
      <source>Emissão:</source>
      <translation>Issued:</translation>
    </message>
    <message>
      <source>Pag.:</source>
      <translation>Page:</translation>
    </message>
    <message>
      <source>Usuário: </source>
      <translation>User: </translation>
    </message>
  </context>
  <context>
    <name>F_Preview</name>
    <message>
      <source>Visualização</source>
      <translation>Preview</translation>
    </message>
    <message>
      <source>&amp;Sair</source>
      <translation>&amp;Exit</translation>
    </message>
    <message>
      <source>Fechar a janela</source>
      <translation>Close the window</translation>
    </message>
    <message>
      <source>&amp;Imprime</source>
      <translation>&amp;Print</translation>
    </message>
    <message>
      <source>Imprimir o relatório</source>
      <translation>Print the report</translation>
    </message>
    <message>
      <source>Paginação</source>
      <translation>Pages</translation>
    </message>
    <message>
      <source>Primeira página</source>
      <translation>First page</translation>
    </message>
    <message>
      <source>Página anterior</source>
      <translation>Previous page</translation>
    </message>
    <message>
      <source>Próxima página</source>
      <translation>Next page</translation>
    </message>
    <message>
      <source>Última página</source>
      <translation>Last page</translation>
    </message>
    <message>
      <source>Ir para a página ...</source>
      <translation>Go to page ...</translation>
    </message>
    <message>
      <source>Zoom</source>
      <translation>Zoom</translation>
    </message>
    <message>
      <source>Largura da Página</source>
      <translation>Page Width</translation>
    </message>
    <message>
      <source>Página Inteira</source>
      <translation>Whole Page</translation>
    </message>
    <message>
      <source>Tamanho Normal</source>
      <translation>Normal Size</translation>
    </message>
    <message>
      <source>Imprime</source>
      <translation>Print</translation>
    </message>
    <message>
      <source>Ir para página ...</source>
      <translation>Go to page ...</translation>
    </message>
    <message>
      <source>Sair</source>
      <translation>Exit</translation>
    </message>
    <message>
      <source>Página %1</source>
      <translation>Page %1</translation>
    </message>
    <message>
      <source>Página %1 de %2</source>
      <translation>Page %1 of %2</translation>
    </message>
  </context>
  <context>
    <name>TClassificacaoChile</name>
    <message>
      <source>Idade</source>
      <translation>Age</translation>
    </message>
    <message>
      <source>Descrição</source>
      <translation>Description</translation>
    </message>
    <message>
      <source>Sexo</source>
      <translation>Sex</translation>
    </message>
    <message>
      <source>Classificação</source>
      <translation>Classification</translation>
    </message>
    <message>
      <source>Inicial</source>
      <translation>Initial</translation>
    </message>
    <message>
      <source>Final</source>
      <translation>Final</translation>
    </message>
    <message>
      <source>Código</source>
      <translation>Code</translation>
    </message>
    <message>
      <source>Classificação por Idade e Sexo</source>
      <translation>Classification by Age and Sex</translation>
    </message>
    <message>
      <source>Classificação por Peso</source>
      <translation>Classification by Weight</translation>
    </message>
    <message>
      <source>Classificação por Qualidade</source>
      <translation>Classification by Quality</translation>
    </message>
    <message>
      <source>Fêmea</source>
      <translation>Female</translation>
    </message>
    <message>
      <source>Macho Inteiro</source>
      <translation>Entire Male</translation>
    </message>
    <message>
      <source>Macho Castrado</source>
      <translation>Castrated Male</translation>
    </message>
    <message>
      <source>Macho Castrado Quimicamente</source>
      <translation>Chemically Castrated Male</translation>
    </message>
    <message>
      <source>Desejá excluir o Registro Selecionado?</source>
      <translation>Delete the selected record?</translation>
    </message>
    <message>
      <source>Idade não localizada no Sistema! </source>
      <translation>Age not found in the System! </translation>
    </message>
    <message>
      <source>Qualidade não localizada no Sistema! </source>
      <translation>Quality not found in the System! </translation>
    </message>
  </context>
</TS>
