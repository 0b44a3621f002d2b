<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
  <context>
    <name>F_EntryGrid5</name>
    <message>
      <source>&amp;Novo</source>
      <translation>&amp;Nuevo</translation>
    </message>
    <message>
      <source>&amp;Altera</source>
      <translation>&amp;Edita</translation>
    </message>
    <message>
      <source>&amp;Exclui</source>
      <translation>&amp;Borra</translation>
    </message>
    <message>
      <source>&amp;Localiza</source>
      <translation>En&amp;contra</translation>
    </message>
    <message>
      <source>&amp;Filtro</source>
      <translation>&amp;Filtro</translation>
    </message>
    <message>
      <source>&amp;Imprime</source>
      <translation>&amp;Imprime</translation>
    </message>
    <message>
      <source>&amp;Sair</source>
      <translation>&amp;Salir</translation>
    </message>
    <message>
      <source>IDS_0</source>
      <extracomment>Português: "Listagem "</extracomment>
      <translation>Listado </translation>
    </message>
    <message>
      <source>Cria um novo registro</source>
      <translation>Crea un nuevo registro</translation>
    </message>
    <message>
      <source>Altera o registro corrente</source>
      <translation>Edita el registro actual</translation>
    </message>
    <message>
      <source>Exclui o registro corrente</source>
      <translation>Borra el registro actual</translation>
    </message>
    <message>
      <source>Localiza um registro</source>
      <translation>Encuentra un registro</translation>
    </message>
    <message>
      <source>&amp;Pesquisa</source>
      <translation>&amp;Búsqueda</translation>
    </message>
    <message>
      <source>Filtra os dados</source>
      <translation>Filtra los datos</translation>
    </message>
    <message>
      <source>Imprime relatório de conferência</source>
      <translation>Imprime informe de conferencia</translation>
    </message>
    <message>
      <source>Fechar a janela</source>
      <translation>Cerrar la ventana</translation>
    </message>
    <message>
      <source>Exportar...</source>
      <translation>Exportar...</translation>
    </message>
    <message>
      <source>Exportando...</source>
      <translation>Exportando...</translation>
    </message>
    <message>
      <source>Cancela</source>
      <translation>Cancela</translation>
    </message>
    <message>
      <source>%1 linhas exportadas</source>
      <translation>%1 filas exportadas</translation>
    </message>
    <message>
      <source>Arquivos CSV (*.csv)</source>
      <translation>Archivos CSV (*.csv)</translation>
    </message>
  </context>
  <context>
    <name>db::Query</name>
    <message>
      <source>O registro foi alterado ou excluído por outro usuário.</source>
      <translation>El registro fue modificado o eliminado por otro usuario.</translation>
    </message>
  </context>
  <context>
    <name>ui::Dialogs</name>
    <message>
      <source>Advertência</source>
      <translation>Advertencia</translation>
    </message>
    <message>
      <source>Erro</source>
      <translation>Error</translation>
    </message>
    <message>
      <source>Informação</source>
      <translation>Información</translation>
    </message>
    <message>
      <source>Confirmação</source>
      <translation>Confirmación</translation>
    </message>
    <message>
      <source>&amp;Sim</source>
      <translation>&amp;Sí</translation>
    </message>
    <message>
      <source>&amp;Não</source>
      <translation>&amp;No</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>Aceptar</translation>
    </message>
    <message>
      <source>Cancela</source>
      <translation>Cancelar</translation>
    </message>
  </context>
  <context>
    <name>F_Erro</name>
    <message>
      <source>Mensagem</source>
      <translation>Mensaje</translation>
    </message>
    <message>
      <source>&amp;OK</source>
      <translation>&amp;Aceptar</translation>
    </message>
    <message>
      <source>Copiar informações técnicas</source>
      <translation>Copiar información técnica</translation>
    </message>
    <message>
      <source>Fechar</source>
      <translation>Cerrar</translation>
    </message>
  </context>
  <context>
    <name>F_ProcessarContabilizacaoInconsistencia</name>
    <message>
      <source>Inconsistências Contábeis</source>
      <translation>Inconsistencias Contables</translation>
    </message>
    <message>
      <source>&amp;Sair</source>
      <translation>&amp;Salir</translation>
    </message>
    <message>
      <source>Fechar a tela</source>
      <translation>Cerrar la pantalla</translation>
    </message>
    <message>
      <source>Empresa</source>
      <translation>Empresa</translation>
    </message>
    <message>
      <source>Data</source>
      <translation>Fecha</translation>
    </message>
    <message>
      <source>Chave</source>
      <translation>Clave</translation>
    </message>
    <message>
      <source>Espécie</source>
      <translation>Especie</translation>
    </message>
    <message>
      <source>Documento</source>
      <translation>Documento</translation>
    </message>
    <message>
      <source>Descrição</source>
      <translation>Descripción</translation>
    </message>
    <message>
      <source>&amp;Imprime</source>
      <translation>&amp;Imprime</translation>
    </message>
    <message>
      <source>Imprimir o relatório</source>
      <translation>Imprimir el informe</translation>
    </message>
    <message>
      <source>Relação Inconsistências Contabilização</source>
      <translation>Relación de Inconsistencias de Contabilización</translation>
    </message>
    <message>
      <source>Empresa:</source>
      <translation>Empresa:</translation>
    </message>
    <message>
      <source>Período:</source>
      <translation>Período:</translation>
    </message>
    <message>
      <source>Emissão:</source>
      <translation>Emisión:</translation>
    </message>
    <message>
      <source>Pag.:</source>
      <translation>Pág.:</translation>
    </message>
  </context>
  <context>
    <name>F_DestinoAbate</name>
    <message>
      <source>Destino</source>
      <translation>Destino</translation>
    </message>
    <message>
      <source>Tipo</source>
      <translation>Tipo</translation>
    </message>
    <message>
      <source>Procedência</source>
      <translation>Procedencia</translation>
    </message>
    <message>
      <source>Ambos</source>
      <translation>Ambos</translation>
    </message>
    <message>
      <source>Situação</source>
      <translation>Situación</translation>
    </message>
    <message>
      <source>Ativos</source>
      <translation>Activos</translation>
    </message>
    <message>
      <source>Inativos</source>
      <translation>Inactivos</translation>
    </message>
    <message>
      <source>Sigla</source>
      <translation>Sigla</translation>
    </message>
    <message>
      <source>Descrição</source>
      <translation>Descripción</translation>
    </message>
    <message>
      <source>Usuário Inativação</source>
      <translation>Usuario Inactivación</translation>
    </message>
    <message>
      <source>Data Inativação</source>
      <translation>Fecha Inactivación</translation>
    </message>
  </context>
  <context>
    <name>F_FiltroGlobal2</name>
    <message>
      <source>Filtro</source>
      <translation>Filtro</translation>
    </message>
    <message>
      <source>Critério de Seleção</source>
      <translation>Criterio de Selección</translation>
    </message>
    <message>
      <source>Campo</source>
      <translation>Campo</translation>
    </message>
    <message>
      <source>Operador</source>
      <translation>Operador</translation>
    </message>
    <message>
      <source>Valor</source>
      <translation>Valor</translation>
    </message>
    <message>
      <source>Inserir critério</source>
      <translation>Insertar criterio</translation>
    </message>
    <message>
      <source>Excluir critério</source>
      <translation>Borrar criterio</translation>
    </message>
    <message>
      <source>Filtro salvo:</source>
      <translation>Filtro guardado:</translation>
    </message>
    <message>
      <source>Salva os critérios com o nome escolhido</source>
      <translation>Guarda los criterios con el nombre elegido</translation>
    </message>
    <message>
      <source>&amp;Salva</source>
      <translation>&amp;Guarda</translation>
    </message>
    <message>
      <source>Exclui o filtro salvo escolhido</source>
      <translation>Borra el filtro guardado elegido</translation>
    </message>
    <message>
      <source>E&amp;xclui</source>
      <translation>&amp;Borra</translation>
    </message>
    <message>
      <source>&amp;OK</source>
      <translation>&amp;OK</translation>
    </message>
    <message>
      <source>Aplica o filtro</source>
      <translation>Aplica el filtro</translation>
    </message>
    <message>
      <source>&amp;Cancela</source>
      <translation>&amp;Cancela</translation>
    </message>
    <message>
      <source>Fecha sem filtrar</source>
      <translation>Cierra sin filtrar</translation>
    </message>
    <message>
      <source>Data Inválida!</source>
      <translation>¡Fecha Inválida!</translation>
    </message>
    <message>
      <source>Formato válido : DD/MM/AAAA</source>
      <translation>Formato válido : DD/MM/AAAA</translation>
    </message>
    <message>
      <source>Erro no Critério de Seleção!</source>
      <translation>¡Error en el Criterio de Selección!</translation>
    </message>
    <message>
      <source>Informe o nome do filtro.</source>
      <translation>Informe el nombre del filtro.</translation>
    </message>
    <message>
      <source>Exclui o filtro salvo "%1"?</source>
      <translation>¿Borra el filtro guardado "%1"?</translation>
    </message>
  </context>
  <context>
    <name>F_DestinoAbateDetalhe</name>
    <message>
      <source>Destino Detalhe</source>
      <translation>Destino Detalle</translation>
    </message>
    <message>
      <source>Sigla</source>
      <translation>Sigla</translation>
    </message>
    <message>
      <source>Mercado Interno</source>
      <translation>Mercado Interno</translation>
    </message>
    <message>
      <source>Descrição</source>
      <translation>Descripción</translation>
    </message>
    <message>
      <source>Classificação</source>
      <translation>Clasificación</translation>
    </message>
    <message>
      <source>Prioridade</source>
      <translation>Prioridad</translation>
    </message>
    <message>
      <source>Rastreado</source>
      <translation>Rastreado</translation>
    </message>
    <message>
      <source>Ativo</source>
      <translation>Activo</translation>
    </message>
    <message>
      <source>Tipo</source>
      <translation>Tipo</translation>
    </message>
    <message>
      <source>Destino</source>
      <translation>Destino</translation>
    </message>
    <message>
      <source>Procedência</source>
      <translation>Procedencia</translation>
    </message>
    <message>
      <source>Rastreabilidade Abate</source>
      <translation>Trazabilidad Faena</translation>
    </message>
    <message>
      <source>Geral</source>
      <translation>General</translation>
    </message>
    <message>
      <source>Classificar Animal quando Brinco diferente de D.I.A.</source>
      <translation>Clasificar Animal cuando Caravana diferente de D.I.A.</translation>
    </message>
    <message>
      <source>Utiliza Cronologia</source>
      <translation>Utiliza Cronología</translation>
    </message>
    <message>
      <source>Forma Classificação</source>
      <translation>Forma Clasificación</translation>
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
      <translation>Validar Sexo de las Canales en la Entrada del Cuarteo</translation>
    </message>
    <message>
      <source>Exige Conferência de Assinatura na Documentação Apresentada no Recebimento dos Animais</source>
      <translation>Exige Verificación de Firma en la Documentación Presentada en la Recepción de los Animales</translation>
    </message>
    <message>
      <source>Rebaixar Procedência do Lote Automaticamente</source>
      <translation>Rebajar Procedencia del Lote Automáticamente</translation>
    </message>
    <message>
      <source>Classificação Chile</source>
      <translation>Clasificación Chile</translation>
    </message>
    <message>
      <source>Utilizar Classificação Chile</source>
      <translation>Utilizar Clasificación Chile</translation>
    </message>
    <message>
      <source>Inclui Classificação de Pesagem</source>
      <translation>Incluye Clasificación de Pesaje</translation>
    </message>
    <message>
      <source>Altera Classificação de Pesagem</source>
      <translation>Modifica Clasificación de Pesaje</translation>
    </message>
    <message>
      <source>Exclui Classificação de Pesagem</source>
      <translation>Borra Clasificación de Pesaje</translation>
    </message>
    <message>
      <source>Rastreabilidade Desossa</source>
      <translation>Trazabilidad Desosado</translation>
    </message>
    <message>
      <source>Modelo de Rastreabilidade</source>
      <translation>Modelo de Trazabilidad</translation>
    </message>
    <message>
      <source>SISBOV</source>
      <translation>SISBOV</translation>
    </message>
    <message>
      <source>Modelo "B"</source>
      <translation>Modelo "B"</translation>
    </message>
    <message>
      <source>Nenhum</source>
      <translation>Ninguno</translation>
    </message>
    <message>
      <source>Faixas Aceitas</source>
      <translation>Rangos Aceptados</translation>
    </message>
    <message>
      <source>Desclassifica pH</source>
      <translation>Desclasifica pH</translation>
    </message>
    <message>
      <source>Câmara Maturada</source>
      <translation>Cámara Madurada</translation>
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
      <translation>Cámara Sin Maduración</translation>
    </message>
    <message>
      <source>Utiliza Controle de Separação por Lote</source>
      <translation>Utiliza Control de Separación por Lote</translation>
    </message>
    <message>
      <source>Qtde Máxima por Lote</source>
      <translation>Cant. Máxima por Lote</translation>
    </message>
    <message>
      <source>KG</source>
      <translation>KG</translation>
    </message>
    <message>
      <source>Conforme Programado por O.P</source>
      <translation>Conforme Programado por O.P</translation>
    </message>
    <message>
      <source>Formatação Lote</source>
      <translation>Formato Lote</translation>
    </message>
    <message>
      <source>Tempo Parada</source>
      <translation>Tiempo Parada</translation>
    </message>
    <message>
      <source>Min</source>
      <translation>Min</translation>
    </message>
    <message>
      <source>Realiza Coleta Amostra</source>
      <translation>Realiza Toma de Muestra</translation>
    </message>
    <message>
      <source>1º Caixa do Lote</source>
      <translation>1ª Caja del Lote</translation>
    </message>
    <message>
      <source>Caixas Aleatórias</source>
      <translation>Cajas Aleatorias</translation>
    </message>
    <message>
      <source>Caixas</source>
      <translation>Cajas</translation>
    </message>
    <message>
      <source>Última Caixa do Lote</source>
      <translation>Última Caja del Lote</translation>
    </message>
    <message>
      <source>Exigências</source>
      <translation>Exigencias</translation>
    </message>
    <message>
      <source>Data de Abate</source>
      <translation>Fecha de Faena</translation>
    </message>
    <message>
      <source>PH</source>
      <translation>PH</translation>
    </message>
    <message>
      <source>Tempo de Maturação da Carcaça</source>
      <translation>Tiempo de Maduración de la Canal</translation>
    </message>
    <message>
      <source>Horas</source>
      <translation>Horas</translation>
    </message>
    <message>
      <source>Classificado Abate</source>
      <translation>Clasificado Faena</translation>
    </message>
    <message>
      <source>Imprime Etiqueta na Desossa</source>
      <translation>Imprime Etiqueta en el Desosado</translation>
    </message>
    <message>
      <source>Layout</source>
      <translation>Layout</translation>
    </message>
    <message>
      <source>Controle de Peças Produzidas em Relação a Entrada de Matéria Prima</source>
      <translation>Control de Piezas Producidas en Relación a la Entrada de Materia Prima</translation>
    </message>
    <message>
      <source>Data Produção igual Data Abate</source>
      <translation>Fecha Producción igual Fecha Faena</translation>
    </message>
    <message>
      <source>Imprimir Lote Abate na Etiqueta Testeira</source>
      <translation>Imprimir Lote Faena en la Etiqueta Frontal</translation>
    </message>
    <message>
      <source>Exige Conferência de Etiqueta Interna na Embalagem Secundária</source>
      <translation>Exige Verificación de Etiqueta Interna en el Embalaje Secundario</translation>
    </message>
    <message>
      <source>Cronologia (meses)</source>
      <translation>Cronología (meses)</translation>
    </message>
    <message>
      <source>Início Faixa</source>
      <translation>Inicio Rango</translation>
    </message>
    <message>
      <source>Fim Faixa</source>
      <translation>Fin Rango</translation>
    </message>
    <message>
      <source>Motivo Desclassificação</source>
      <translation>Motivo Desclasificación</translation>
    </message>
    <message>
      <source>Texto Adicional Etiqueta</source>
      <translation>Texto Adicional Etiqueta</translation>
    </message>
    <message>
      <source>Gerar Produção Bloqueada</source>
      <translation>Generar Producción Bloqueada</translation>
    </message>
    <message>
      <source>Setor Responsável</source>
      <translation>Sector Responsable</translation>
    </message>
    <message>
      <source>Motivo</source>
      <translation>Motivo</translation>
    </message>
    <message>
      <source>Observação</source>
      <translation>Observación</translation>
    </message>
    <message>
      <source>Habilitações Permitidas</source>
      <translation>Habilitaciones Permitidas</translation>
    </message>
    <message>
      <source>Selecionar Todos</source>
      <translation>Seleccionar Todos</translation>
    </message>
    <message>
      <source>Desmarcar Todos</source>
      <translation>Desmarcar Todos</translation>
    </message>
    <message>
      <source>Inverter Seleção</source>
      <translation>Invertir Selección</translation>
    </message>
    <message>
      <source>Ponto de Controle 1</source>
      <translation>Punto de Control 1</translation>
    </message>
    <message>
      <source>Siglas</source>
      <translation>Siglas</translation>
    </message>
    <message>
      <source>Etiqueta Auxiliar</source>
      <translation>Etiqueta Auxiliar</translation>
    </message>
    <message>
      <source>Imprimir Etiqueta Auxiliar ao Identificar o Animal</source>
      <translation>Imprimir Etiqueta Auxiliar al Identificar el Animal</translation>
    </message>
    <message>
      <source>Porta</source>
      <translation>Puerto</translation>
    </message>
    <message>
      <source>Países</source>
      <translation>Países</translation>
    </message>
    <message>
      <source>Contra Marca (Shipping Mark)</source>
      <translation>Contra Marca (Shipping Mark)</translation>
    </message>
    <message>
      <source>Exige o Controle de Contra Marca</source>
      <translation>Exige el Control de Contra Marca</translation>
    </message>
    <message>
      <source>Volume Máximo</source>
      <translation>Volumen Máximo</translation>
    </message>
    <message>
      <source>Peso Máximo</source>
      <translation>Peso Máximo</translation>
    </message>
    <message>
      <source>Kg</source>
      <translation>Kg</translation>
    </message>
    <message>
      <source>Descrição Sigla</source>
      <translation>Descripción Sigla</translation>
    </message>
    <message>
      <source>Identificação</source>
      <translation>Identificación</translation>
    </message>
    <message>
      <source>&amp;Log Ponto Controle</source>
      <translation>&amp;Log Punto Control</translation>
    </message>
    <message>
      <source>Log Ponto Controle 1</source>
      <translation>Log Punto Control 1</translation>
    </message>
    <message>
      <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
      <translation>¡El Layout (%1) está inactivo! ¡Por favor, verifique! </translation>
    </message>
  </context>
  <context>
    <name>DestinoAbateProcedencias</name>
    <message>
      <source>Sigla</source>
      <translation>Sigla</translation>
    </message>
    <message>
      <source>Descrição</source>
      <translation>Descripción</translation>
    </message>
    <message>
      <source>Permitir</source>
      <translation>Permitir</translation>
    </message>
    <message>
      <source>Exige</source>
      <translation>Exige</translation>
    </message>
    <message>
      <source>Classificações Permitidas</source>
      <translation>Clasificaciones Permitidas</translation>
    </message>
    <message>
      <source>Código</source>
      <translation>Código</translation>
    </message>
    <message>
      <source>Nome</source>
      <translation>Nombre</translation>
    </message>
    <message>
      <source>..</source>
      <translation>..</translation>
    </message>
    <message>
      <source>Habilitação</source>
      <translation>Habilitación</translation>
    </message>
    <message>
      <source>Classificação Chile</source>
      <translation>Clasificación Chile</translation>
    </message>
  </context>
  <context>
    <name>F_DetailGrid5</name>
    <message>
      <source>&amp;Novo</source>
      <translation>&amp;Nuevo</translation>
    </message>
    <message>
      <source>&amp;Sair</source>
      <translation>&amp;Salir</translation>
    </message>
    <message>
      <source>IDS_0</source>
      <translation>Desea borrar el registro?</translation>
    </message>
    <message>
      <source>IDS_1</source>
      <translation>Desea gravar el registro?</translation>
    </message>
    <message>
      <source>IDS_2</source>
      <translation>Desea leer el registro nuevamente?</translation>
    </message>
    <message>
      <source>&amp;Log Ponto Controle</source>
      <translation>&amp;Log Punto Control</translation>
    </message>
    <message>
      <source>Log Ponto Controle 1</source>
      <translation>Log Punto Control 1</translation>
    </message>
  </context>
  <context>
    <name>F_PesquisaGlobal5</name>
    <message>
      <source>Pesquisa </source>
      <translation>Búsqueda </translation>
    </message>
    <message>
      <source>&amp;Maiúsculas</source>
      <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
      <source>Mi&amp;núsculas</source>
      <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
      <source>&amp;Idêntico</source>
      <translation>&amp;Idéntico</translation>
    </message>
    <message>
      <source>&amp;OK</source>
      <translation>&amp;Aceptar</translation>
    </message>
    <message>
      <source>&amp;Cancela</source>
      <translation>&amp;Cancelar</translation>
    </message>
    <message>
      <source>&amp;Tabela</source>
      <translation>&amp;Tabla</translation>
    </message>
    <message>
      <source>Localizar</source>
      <translation>Localizar</translation>
    </message>
    <message>
      <source>&amp;Localizar</source>
      <translation>&amp;Localizar</translation>
    </message>
    <message>
      <source>Localiza um registro</source>
      <translation>Localiza un registro</translation>
    </message>
  </context>
  <context>
    <name>F_PesquisaGlobal2</name>
    <message>
      <source>Pesquisa </source>
      <translation>Búsqueda </translation>
    </message>
    <message>
      <source>&amp;Maiúsculas</source>
      <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
      <source>Mi&amp;núsculas</source>
      <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
      <source>&amp;Idêntico</source>
      <translation>&amp;Idéntico</translation>
    </message>
    <message>
      <source>&amp;OK</source>
      <translation>&amp;Aceptar</translation>
    </message>
    <message>
      <source>&amp;Cancela</source>
      <translation>&amp;Cancelar</translation>
    </message>
    <message>
      <source>&amp;Tabela</source>
      <translation>&amp;Tabla</translation>
    </message>
    <message>
      <source>Localizar</source>
      <translation>Localizar</translation>
    </message>
    <message>
      <source>&amp;Pesquisar</source>
      <translation>&amp;Buscar</translation>
    </message>
  </context>
  <context>
    <name>F_PesquisaGlobal5Report</name>
    <message>
      <source>Pesquisa </source>
      <translation>Búsqueda </translation>
    </message>
    <message>
      <source>&amp;Maiúsculas</source>
      <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
      <source>Mi&amp;núsculas</source>
      <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
      <source>&amp;Idêntico</source>
      <translation>&amp;Idéntico</translation>
    </message>
    <message>
      <source>&amp;OK</source>
      <translation>&amp;Aceptar</translation>
    </message>
    <message>
      <source>&amp;Cancela</source>
      <translation>&amp;Cancelar</translation>
    </message>
    <message>
      <source>&amp;Tabela</source>
      <translation>&amp;Tabla</translation>
    </message>
    <message>
      <source>Localizar</source>
      <translation>Localizar</translation>
    </message>
    <message>
      <source>&amp;Localizar</source>
      <translation>&amp;Localizar</translation>
    </message>
    <message>
      <source>Localiza um registro</source>
      <translation>Localiza un registro</translation>
    </message>
    <message>
      <source>Ativos</source>
      <translation>Activos</translation>
    </message>
    <message>
      <source>Inativos</source>
      <translation>Inactivos</translation>
    </message>
    <message>
      <source>Selecionar Todos</source>
      <translation>Seleccionar Todos</translation>
    </message>
    <message>
      <source>Desmarcar Todos</source>
      <translation>Desmarcar Todos</translation>
    </message>
    <message>
      <source>Inverter Seleção</source>
      <translation>Invertir Selección</translation>
    </message>
  </context>
  <context>
    <name>TF_Relatorio_Default5</name>
    <message>
      <source>Visualização</source>
      <translation>Visualización</translation>
    </message>
    <message>
      <source>Título do Relatório</source>
      <translation>Título del Informe</translation>
    </message>
    <message>
      <source> VELTA - Sistemas Corporativos</source>
      <translation> VELTA - Sistemas Corporativos</translation>
    </message>
    <message>
      <source>Emissão:</source>
      <translation>Emisión:</translation>
    </message>
    <message>
      <source>Página:</source>
      <translation>Página:</translation>
    </message>
  </context>
  <context>
    <name>report::PreviewWindow</name>
    <message>
      <source>Primeira</source>
      <translation>Primera</translation>
    </message>
    <message>
      <source>Anterior</source>
      <translation>Anterior</translation>
    </message>
    <message>
      <source>Próxima</source>
      <translation>Siguiente</translation>
    </message>
    <message>
      <source>Última</source>
      <translation>Última</translation>
    </message>
    <message>
      <source>Página Inteira</source>
      <translation>Página Entera</translation>
    </message>
    <message>
      <source>Largura da Página</source>
      <translation>Ancho de Página</translation>
    </message>
    <message>
      <source>Imprime</source>
      <translation>Imprime</translation>
    </message>
    <message>
      <source>Salva</source>
      <translation>Guarda</translation>
    </message>
    <message>
      <source>Sair</source>
      <translation>Salir</translation>
    </message>
    <message>
      <source>Página %1 de %2</source>
      <translation>Página %1 de %2</translation>
    </message>
    <message>
      <source>Página %1</source>
      <translation>Página %1</translation>
    </message>
    <message>
      <source>Salvar como</source>
      <translation>Guardar como</translation>
    </message>
    <message>
      <source>Documento PDF (*.pdf)</source>
      <translation>Documento PDF (*.pdf)</translation>
    </message>
  </context>
  <context>
    <name>report::Output</name>
    <message>
      <source>Não foi possível gravar o arquivo %1</source>
      <translation>No fue posible grabar el archivo %1</translation>
    </message>
    <message>
      <source>Não foi possível iniciar a impressão</source>
      <translation>No fue posible iniciar la impresión</translation>
    </message>
    <message>
      <source>Não foi possível concluir a impressão</source>
      <translation>No fue posible concluir la impresión</translation>
    </message>
  </context>
  <context>
    <name>F_DestinoAbateDetalheLog</name>
    <message>
      <source>Log de Alteração das Siglas do Ponto de Controle 1</source>
      <translation>Log de Cambios de las Siglas del Punto de Control 1</translation>
    </message>
    <message>
      <source>&amp;Ok</source>
      <translation>&amp;Ok</translation>
    </message>
    <message>
      <source>&amp;Sair</source>
      <translation>&amp;Salir</translation>
    </message>
    <message>
      <source>Fechar a tela</source>
      <translation>Cerrar la pantalla</translation>
    </message>
    <message>
      <source>&amp;Imprimir</source>
      <translation>&amp;Imprimir</translation>
    </message>
    <message>
      <source>Data Alteração</source>
      <translation>Fecha Modificación</translation>
    </message>
    <message>
      <source>Usuário</source>
      <translation>Usuario</translation>
    </message>
    <message>
      <source>Valores</source>
      <translation>Valores</translation>
    </message>
    <message>
      <source>Operação</source>
      <translation>Operación</translation>
    </message>
    <message>
      <source>Procedência:</source>
      <translation>Procedencia:</translation>
    </message>
    <message>
      <source>Emissão:</source>
      <translation>Emisión:</translation>
    </message>
    <message>
      <source>Pag.:</source>
      <translation>Pág.:</translation>
    </message>
    <message>
      <source>Usuário: </source>
      <translation>Usuario: </translation>
    </message>
  </context>
  <context>
    <name>F_Preview</name>
    <message>
      <source>Visualização</source>
      <translation>Vista Previa</translation>
    </message>
    <message>
      <source>&amp;Sair</source>
      <translation>&amp;Salir</translation>
    </message>
    <message>
      <source>Fechar a janela</source>
      <translation>Cerrar la ventana</translation>
    </message>
    <message>
      <source>&amp;Imprime</source>
      <translation>&amp;Imprime</translation>
    </message>
    <message>
      <source>Imprimir o relatório</source>
      <translation>Imprimir el informe</translation>
    </message>
    <message>
      <source>Paginação</source>
      <translation>Paginación</translation>
    </message>
    <message>
      <source>Primeira página</source>
      <translation>Primera página</translation>
    </message>
    <message>
      <source>Página anterior</source>
      <translation>Página anterior</translation>
    </message>
    <message>
      <source>Próxima página</source>
      <translation>Página siguiente</translation>
    </message>
    <message>
      <source>Última página</source>
      <translation>Última página</translation>
    </message>
    <message>
      <source>Ir para a página ...</source>
      <translation>Ir a la página ...</translation>
    </message>
    <message>
      <source>Zoom</source>
      <translation>Zoom</translation>
    </message>
    <message>
      <source>Largura da Página</source>
      <translation>Ancho de la Página</translation>
    </message>
    <message>
      <source>Página Inteira</source>
      <translation>Página Entera</translation>
    </message>
    <message>
      <source>Tamanho Normal</source>
      <translation>Tamaño Normal</translation>
    </message>
    <message>
      <source>Imprime</source>
      <translation>Imprime</translation>
    </message>
    <message>
      <source>Ir para página ...</source>
      <translation>Ir a página ...</translation>
    </message>
    <message>
      <source>Sair</source>
      <translation>Salir</translation>
    </message>
    <message>
      <source>Página %1</source>
      <translation>Página %1</translation>
    </message>
    <message>
      <source>Página %1 de %2</source>
      <translation>Página %1 de %2</translation>
    </message>
  </context>
  <context>
    <name>TClassificacaoChile</name>
    <message>
      <source>Idade</source>
      <translation>Edad</translation>
    </message>
    <message>
      <source>Descrição</source>
      <translation>Descripción</translation>
    </message>
    <message>
      <source>Sexo</source>
      <translation>Sexo</translation>
    </message>
    <message>
      <source>Classificação</source>
      <translation>Clasificación</translation>
    </message>
    <message>
      <source>Inicial</source>
      <translation>Inicial</translation>
    </message>
    <message>
      <source>Final</source>
      <translation>Final</translation>
    </message>
    <message>
      <source>Código</source>
      <translation>Código</translation>
    </message>
    <message>
      <source>Classificação por Idade e Sexo</source>
      <translation>Clasificación por Edad y Sexo</translation>
    </message>
    <message>
      <source>Classificação por Peso</source>
      <translation>Clasificación por Peso</translation>
    </message>
    <message>
      <source>Classificação por Qualidade</source>
      <translation>Clasificación por Calidad</translation>
    </message>
    <message>
      <source>Fêmea</source>
      <translation>Hembra</translation>
    </message>
    <message>
      <source>Macho Inteiro</source>
      <translation>Macho Entero</translation>
    </message>
    <message>
      <source>Macho Castrado</source>
      <translation>Macho Castrado</translation>
    </message>
    <message>
      <source>Macho Castrado Quimicamente</source>
      <translation>Macho Castrado Químicamente</translation>
    </message>
    <message>
      <source>Desejá excluir o Registro Selecionado?</source>
      <translation>¿Desea excluir el Registro Seleccionado?</translation>
    </message>
    <message>
      <source>Idade não localizada no Sistema! </source>
      <translation>¡Edad no encontrada en el Sistema! </translation>
    </message>
    <message>
      <source>Qualidade não localizada no Sistema! </source>
      <translation>¡Calidad no encontrada en el Sistema! </translation>
    </message>
  </context>
</TS>
