<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Introduza uma etiqueta</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> hora</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> minuto</translation>
    </message>
    <message>
        <source> second</source>
        <translation> segundo</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Editar etiqueta</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduza um nome</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Número de órgãos em desequilíbrio à esquerda</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Número de órgãos em desequilíbrio à direita</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Dominância energética esquerda</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Dominância energética direita</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Resiliência</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Reserva de energia</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Equilíbrio simpático/parassimpático</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Ótimo</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Aumentado</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Muito alto</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Excessivo</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Diminuído</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Ótimo</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Elevado</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Ótimo</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>Muito baixo</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>Diminuído</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Ótimo</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Diminuído</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Diminuído</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Ótimo</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Elevado</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Alto</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>DD</source>
        <translation>DD</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>AAAA</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Detalhes da vista energética</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensidade média do brilho</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Passe o cursor sobre cada imagem da vista energética para escolher o órgão ou sistema a ver.</translation>
    </message>
</context>
<context>
    <name>AuraSector</name>
    <message>
        <source>%1 (sector: %2)</source>
        <translation>%1 (setor: %2)</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Campo energético</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Ver vista equilibrada</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Passe o cursor sobre cada chakra para ver a descrição</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Antes - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Depois - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Guardar o campo energético</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(campo energético)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Ficheiros PNG (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(chakras)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Comparar campos</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Todos os sistemas</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Biorhythms</source>
        <translation>Biorritmos</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Mostrar de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>até</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Ciclo físico</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Ciclo emocional</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Ciclo intelectual</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>Editor de scripts</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>The scan whose data the parameters below come from (a data source, not source code)</extracomment>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Escreva para procurar um parâmetro...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Executar tudo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>Exportar imagens dos dedos</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserir</translation>
    </message>
    <message numerus="yes">
        <source>The script was stopped: it ran longer than %n second(s).</source>
        <translation>
            <numerusform>O script foi parado: foi executado durante mais de %n segundo.</numerusform>
            <numerusform>O script foi parado: foi executado durante mais de %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Exceção não capturada na linha %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Resultados de %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>O documento foi modificado.
Pretende guardar as alterações?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Abrir script</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Scripts (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Guardar script</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Selecione uma pasta para guardar as imagens</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Não foi possível guardar estas imagens:
%1</translation>
    </message>
    <message>
        <source>Image %1x%2</source>
        <translation>Imagem %1x%2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Não foi possível abrir «%1»</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>Não foi possível escrever no ficheiro «%1»</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>A calibração falhou. Verifique a ligação do cabo de calibração e tente novamente. Se o problema persistir, contacte o seu representante local.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Erro ao calcular os dados. Tente novamente.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Posição incorreta do cilindro de titânio.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Não é possível calibrar o dispositivo.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>Definições de captura</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Posição da elipse</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espetro</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Mostrar setores</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Repor a posição da elipse</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Mostrar contornos</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Ruído interior</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Ruído interior, %</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID do chip</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Raio da zona de análise</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Obter imagem</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parâmetros do dispositivo</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinâmica</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Gravar vídeo</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo não ligado</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Ficheiros PNG (*.png)</translation>
    </message>
    <message>
        <source>Cannot save the picture to %1.</source>
        <translation>Não é possível guardar a imagem em %1.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensões da elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Raio do círculo interior</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Área normalizada</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensidade média do brilho</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Comprimento do contorno interior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raio do contorno interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Comprimento do contorno exterior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raio do contorno exterior</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coeficiente de entropia</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coeficiente de forma</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parâmetros do espetro</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensidade máxima</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensidade mínima:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensidade média:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensidade de pico:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Largura do espetro:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Posição do histograma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensidade:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Número de píxeis:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar a imagem original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energia</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paleta de contraste</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Lista de fichas</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Adicionar ficha</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Filtrar por etiqueta</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Colar experiência</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Escreva para procurar...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Eliminar o utilizador &lt;b&gt;%1&lt;/b&gt;?</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>Conclusões</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>Número do chakra</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Nome do chakra</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Nome do centro</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Projeção no plano físico</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Palavras-chave</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>Sentimento controlado</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Aspetos psicológicos</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Aspetos físicos</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Manifestações funcionais</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Efeito do trabalho com o chakra</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Cor alternativa</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alinhamento</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>Muladhara</source>
        <translation>Muladhara</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Extremidade da coluna entre o ânus e os genitais, zona do períneo</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>força vital, poder, resistência</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terra</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>energia da Terra</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>olfato</translation>
    </message>
    <message>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>segurança, prudência, paciência, vigilância, egoísmo, autodefesa, luta</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>glândulas suprarrenais, esqueleto, coluna vertebral, medula espinal, rins, reto</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>aparelho reprodutor, zona pélvica, órgãos sexuais, potência e funções dos líquidos</translation>
    </message>
    <message>
        <source>movement functions, endurance, vital capacity, inner strength, love of living via body fitness</source>
        <translation>funções motoras, resistência, capacidade vital, força interior, amor à vida através da forma física</translation>
    </message>
    <message>
        <source>strengthening of the immunity, cheerfulness, endurance, decisiveness, optimism, regaining the zest for life</source>
        <translation>reforço da imunidade, alegria, resistência, determinação, otimismo, recuperação da vontade de viver</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Svadhisthana</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranja</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4-6 cm abaixo do umbigo, à altura do osso púbico</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>atratividade, criatividade material</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Água</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>energia da vida</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>paladar</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>paixão, autoestima, medo, autoridade, agressividade, desprezo, egoísmo, poupança</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>aparelho digestivo, intestinos, sistema urogenital</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>glândulas suprarrenais, ossos, dentes, unhas. Controla também o sangue, os rins e a bexiga</translation>
    </message>
    <message>
        <source>sexual power, sense of taste, enjoyment of food and of bodily pleasure</source>
        <translation>potência sexual, sentido do paladar, prazer da comida e do corpo</translation>
    </message>
    <message>
        <source>spiritual growth, success in material and creative work</source>
        <translation>crescimento espiritual, sucesso no trabalho material e criativo</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5-7 cm acima do umbigo, plexo solar</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>vontade, persistência, poder, determinação</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fogo</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>moralidade</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>visão</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation>autoexpressão, autoafirmação, coragem, emotividade, entusiasmo, astúcia, medo</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>estômago, pâncreas, glândulas excretoras, fígado, plexo solar</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>pâncreas, fígado, sistema digestivo, baço, vesícula biliar e zona lombar</translation>
    </message>
    <message>
        <source>coordination of movements, perception of one&apos;s own body</source>
        <translation>coordenação dos movimentos, perceção do próprio corpo</translation>
    </message>
    <message>
        <source>viability, longevity, health, organising ability, clear speech</source>
        <translation>vitalidade, longevidade, saúde, capacidade de organização, fala clara</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Anahata</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>centro do tórax</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>amor, bondade, compaixão, harmonia</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Ar</translation>
    </message>
    <message>
        <source>love</source>
        <translation>amor</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>órgãos do tato</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>dever, responsabilidade, empatia, amor ao próximo, indecisão</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>sistema cardiovascular, circulação sanguínea, pulmões, glândula tiroide, glândulas mamárias</translation>
    </message>
    <message>
        <source>love, tenderness, tactile sensitivity</source>
        <translation>amor, ternura, sensibilidade tátil</translation>
    </message>
    <message>
        <source>control of feelings, confidence, harmony of Yang and Yin</source>
        <translation>controlo dos sentimentos, confiança, harmonia do Yang e do Yin</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Vishuddha</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azul-celeste</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>base do pescoço, timo</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>criatividade, harmonia, serenidade, autorrealização</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Éter</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>criatividade</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>audição</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>emoção, inspiração, criação, sociabilidade, atividade emocional e espiritual</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>medula espinal, garganta, pescoço, esófago, coração, pulmões</translation>
    </message>
    <message>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>tiroide, pescoço, garganta, voz, vias respiratórias, parte superior dos pulmões, humor e energia</translation>
    </message>
    <message>
        <source>breathing, voice, swallowing, creative expression</source>
        <translation>respiração, voz, deglutição, expressão criativa</translation>
    </message>
    <message>
        <source>calmness, clear voice, poetic and prophetic gifts</source>
        <translation>calma, voz clara, dons poéticos e proféticos</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Ajna</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>centro do cérebro, epífise</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>sabedoria, vontade</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>mente, intuição</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>intuição</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation>razão, vontade, intelecto, lógica, empatia, inspiração, capacidade de direção, análise, imaginação</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>cérebro, hipófise, hipotálamo, cabeça, sistema nervoso</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>hipófise e glândula pineal, sistema endócrino, hemisfério cerebral esquerdo, nariz, olhos, seios nasais, sistema nervoso</translation>
    </message>
    <message>
        <source>visions, imagination, clairvoyance</source>
        <translation>visões, imaginação, clarividência</translation>
    </message>
    <message>
        <source>insight into the essence of things, of past, present and future</source>
        <translation>compreensão da essência das coisas, do passado, do presente e do futuro</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Sahasrara</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violeta</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>topo da cabeça, vértice</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>perceção cósmica, supraconsciência, unidade</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>vontade, consciência, criatividade</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>mente coletiva</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>espiritualidade, sabedoria, iluminação, autorrealização, altruísmo, integridade</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>cérebro, glândula pineal, pele, reprodução, equilíbrio hormonal</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>hipotálamo, cérebro, hemisfério cerebral direito, hipófise, sistema nervoso central, funcionamento subconsciente</translation>
    </message>
    <message>
        <source>abstract thinking, super-consciousness</source>
        <translation>pensamento abstrato, supraconsciência</translation>
    </message>
    <message>
        <source>super-consciousness, universal consciousness, calm</source>
        <translation>supraconsciência, consciência universal, calma</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Autonomic Nervous System Centers ANS Centers&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Centros do sistema nervoso autónomo (centros SNA)&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>Órgãos e sistemas controlados:</translation>
    </message>
    <message>
        <source>Physical aspects:</source>
        <translation>Aspetos físicos:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>Aspetos psicológicos:</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Psychosomatic approach&lt;/h3&gt;&lt;p&gt;Chakras connect the energetic state of the organs with psychological states. The chakra sectors follow Ayurvedic medicine and differ from the finger sectors of the fingers view. The size of a centre is the energy of its sectors; its left or right orientation is the difference between the energies of the two hands.&lt;/p&gt;&lt;p&gt;The grey/green corridor is normal, the yellow corridors show an average and the red corridors a high deviation. The left side of the chart stands for social life and extroversion, the right side for private life and introversion.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Abordagem psicossomática&lt;/h3&gt;&lt;p&gt;Os chakras ligam o estado energético dos órgãos aos estados psicológicos. Os setores dos chakras seguem a medicina ayurvédica e diferem dos setores da vista dos dedos. O tamanho de um centro é a energia dos seus setores; a sua orientação para a esquerda ou para a direita é a diferença de energia entre as duas mãos.&lt;/p&gt;&lt;p&gt;O corredor cinzento/verde é normal, os corredores amarelos indicam um desvio médio e os vermelhos um desvio elevado. O lado esquerdo do gráfico representa a vida social e a extroversão; o lado direito, a vida privada e a introversão.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Theme: survival, security and physical vitality. Extreme introversion: withdrawal into worries about safety, distrust and little drive to act. Extreme extraversion: restless activity, greed and aggressiveness in defending one&apos;s own.</source>
        <translation>Tema: sobrevivência, segurança e vitalidade física. Introversão extrema: recolhimento em preocupações com a segurança, desconfiança e pouco impulso para agir. Extroversão extrema: atividade incessante, ganância e agressividade na defesa do que é seu.</translation>
    </message>
    <message>
        <source>Theme: desire, pleasure and material creativity. Extreme introversion: suppressed desires, shyness and guilt about pleasure. Extreme extraversion: dependence on pleasure and on the approval of others, excess in food and relationships.</source>
        <translation>Tema: desejo, prazer e criatividade material. Introversão extrema: desejos reprimidos, timidez e culpa em relação ao prazer. Extroversão extrema: dependência do prazer e da aprovação dos outros, excessos na alimentação e nas relações.</translation>
    </message>
    <message>
        <source>Theme: will, self-esteem and personal power. Extreme introversion: low self-esteem, indecision and avoiding conflicts. Extreme extraversion: the need to dominate and control, ambition at any price and anger.</source>
        <translation>Tema: vontade, autoestima e poder pessoal. Introversão extrema: baixa autoestima, indecisão e evitamento de conflitos. Extroversão extrema: necessidade de dominar e controlar, ambição a qualquer preço e raiva.</translation>
    </message>
    <message>
        <source>Theme: love, compassion and relationships. Extreme introversion: emotional distance, loneliness and fear of being hurt. Extreme extraversion: self-sacrifice, jealousy and losing oneself in the needs of others.</source>
        <translation>Tema: amor, compaixão e relações. Introversão extrema: distância emocional, solidão e medo de ser magoado. Extroversão extrema: autossacrifício, ciúme e perder-se nas necessidades dos outros.</translation>
    </message>
    <message>
        <source>Theme: communication, self-expression and creativity. Extreme introversion: difficulty in expressing oneself and holding back one&apos;s ideas. Extreme extraversion: talking too much, not listening and the need to be heard.</source>
        <translation>Tema: comunicação, autoexpressão e criatividade. Introversão extrema: dificuldade em exprimir-se e tendência a guardar as próprias ideias para si. Extroversão extrema: falar demasiado, não ouvir os outros e necessidade de ser ouvido.</translation>
    </message>
    <message>
        <source>Theme: intellect, intuition and insight. Extreme introversion: living in one&apos;s thoughts, brooding and detachment from reality. Extreme extraversion: imposing one&apos;s views, suspicion of the motives of others and intellectual arrogance.</source>
        <translation>Tema: intelecto, intuição e discernimento. Introversão extrema: viver fechado nos próprios pensamentos, ruminação e afastamento da realidade. Extroversão extrema: impor as próprias opiniões, desconfiança das intenções dos outros e arrogância intelectual.</translation>
    </message>
    <message>
        <source>Theme: spirituality, meaning and unity. Extreme introversion: isolation from the world and a sense of meaninglessness. Extreme extraversion: a mission to save others, spiritual pride and losing touch with everyday life.</source>
        <translation>Tema: espiritualidade, sentido e unidade. Introversão extrema: isolamento do mundo e sensação de falta de sentido. Extroversão extrema: missão de salvar os outros, orgulho espiritual e perda de contacto com a vida quotidiana.</translation>
    </message>
    <message>
        <source>Nervous system center 1</source>
        <translation>Centro nervoso 1</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>Centro nervoso 2</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>Centro nervoso 3</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>Centro nervoso 4</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>Centro nervoso 5</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>Centro nervoso 6</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>Centro nervoso 7</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>Aplicação</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Assimetria</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alinhamento</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Alinhamento</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Energia média</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Informações do centro nervoso</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Informações do chakra</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Extravert</source>
        <translation>Extrovertido</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Vida social</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Para os outros</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabalho</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Introvertido</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Emoções interiores</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Para si próprio</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Lar</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alinhamento</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>Dinâmica dos chakras</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>Assimetria dos chakras %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar a imagem original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energia</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paleta de contraste</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>Ao comparar três exames consecutivos, obtém informações adicionais com uma análise do estado psicoemocional.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Remover da comparação?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Criado (duração)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare parameters</source>
        <translation>Comparar parâmetros</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Estilo de vida</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Campo energético</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagrama</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análise</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilíbrio</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagrama de energia</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagrama de área</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Dedos</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Neurodinâmica</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Curvas</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagramas</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nuvem</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Méd</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vista a cores</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centros nervosos</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Energia esquerda</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Energia frontal</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Energia direita</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Alinhamento dos chakras</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Alinhamento dos centros nervosos</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>A carregar... (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagem completa</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Comparação %1 - curvas</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Comparação %1 - diagramas</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Comparação %1 - nuvem</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Comparação %1</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Comparação %1 - estatísticas</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Comparar o campo energético</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Comparar o diagrama</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Equilíbrio %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Comparar campos</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Ficheiros PNG (*.png)</translation>
    </message>
    <message>
        <source>The table could not be written.</source>
        <translation>Não foi possível escrever a tabela.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Características neurodinâmicas</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>Reserva de energia* %1%</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>Não foi possível guardar a imagem:
%1</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Muito baixo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Ótimo</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Muito alto</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Pré-visualização da impressão</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Ficheiros PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be written to %1.</source>
        <translation>Não foi possível escrever a imagem em %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Ficheiros PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written to %1.</source>
        <translation>Não foi possível escrever o ficheiro PDF em %1.</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Dedo</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Dedos e setores</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Setor</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Órgãos e sistemas</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Órgão</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilíbrio</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>Energia E</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Energia D</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Fator de forma E</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Fator de forma D</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Campo energético</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Estilo de vida</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Desvio energético</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desvio</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vértebras</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dentes</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagrama</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>Yin</translation>
    </message>
    <message>
        <source>Yang</source>
        <translation>Yang</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <source>DD</source>
        <translation>DD</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>AAAA</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>Filtro de data</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>DebugInfoActions</name>
    <message>
        <source>Please enter password</source>
        <translation>Introduza a palavra-passe</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Guardar informações de depuração</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Ficheiros ZIP (*.zip)</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>Configuração do dispositivo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espetro</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isolinha</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>Controlo de qualidade</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Imagem não filtrada</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Mostrar contornos</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Mostrar o centro da imagem</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>Centro da imagem (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia do setor superior, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia do setor inferior, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia do setor esquerdo, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia do setor direito, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>Diferença superior/inferior, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>Diferença esquerda/direita, %</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Mostrar o espetro filtrado</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>Elipse interior</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Equilíbrio energético</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>Controlo de carga</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>A ligar... Aguarde.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informações do dispositivo</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID do chip</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Filtro de ruído</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Obter imagem</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Ler parâmetros</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Examinar série</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Número de imagens</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> segundos</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parâmetros do dispositivo</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>Não é possível escrever o ficheiro: %1</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Ficheiros PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture cannot be saved to %1.</source>
        <translation>Não é possível guardar a imagem em %1.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo não ligado</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>Em curso...</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Sem imagem</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Retire o inserto do cilindro metálico, areje a zona à volta do elétrodo de vidro e volte a colocar o inserto.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>O próximo ciclo começa dentro de %n segundo</numerusform>
            <numerusform>O próximo ciclo começa dentro de %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Aprovado</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>Raio interior incorreto: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>Equilíbrio energético incorreto entre as partes superior e inferior da imagem %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>Equilíbrio energético incorreto entre as partes esquerda e direita da imagem %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>Os parâmetros não existem</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>Novo valor definido: %1</translation>
    </message>
    <message>
        <source>The new value %1 was not written to the device</source>
        <translation>O novo valor %1 não foi escrito no dispositivo</translation>
    </message>
    <message>
        <source>The device did not confirm the new charge control value. The QC Check is not complete; please run it again.</source>
        <translation>O dispositivo não confirmou o novo valor do controlo de carga. O controlo de qualidade não está concluído; execute-o novamente.</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>Controlo de qualidade aprovado.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>Pare o controlo de qualidade.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensões da elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Raio do círculo interior</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Área normalizada</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensidade média do brilho</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Comprimento do contorno interior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raio do contorno interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Comprimento do contorno exterior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raio do contorno exterior</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coeficiente de entropia</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coeficiente de forma</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parâmetros do espetro</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensidade máxima</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensidade mínima:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensidade média:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensidade de pico:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Largura do espetro:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Posição do histograma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensidade:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Número de píxeis:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar a imagem original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energia</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paleta de contraste</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Informações do dispositivo</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>A carregar as informações do dispositivo...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Erro ao carregar os dados</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID do chip</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Data de entrada em serviço</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Data da última captura</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Data da última calibração</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Número total de exames</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Número total de capturas</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>Valor de retorno inválido</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Aplicar alterações</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Repor as predefinições</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduza um nome</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Já existe uma predefinição com este nome.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Eliminar a predefinição?</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Definido pelo utilizador</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>Olho direito</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Ouvido direito, nariz, seio maxilar</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Maxilar, dentes do lado direito</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Tireoide, garganta, laringe, traqueia</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Maxilar, dentes do lado esquerdo</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Ouvido esquerdo, nariz, seio maxilar</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Olho esquerdo</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Zona cerebral (córtex)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Coluna – zona cervical</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Coluna – zona torácica</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Coluna – zona lombar</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Sacro, próstata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Sacro</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Cóccix, pelve menor, próstata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Cóccix, pelve menor</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Ceco</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Apêndice</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Cólon ascendente</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Cólon transverso</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Zona torácica, sistema respiratório</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Sistema imunitário</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Vesícula biliar</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Fígado</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rim direito</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Sistema cardiovascular</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Zona cerebral (vasos)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hipófise</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Tireoide</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Pâncreas</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Glândula suprarrenal</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Sistema urogenital</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Baço</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Sistema nervoso</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotálamo</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epífise</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duodeno</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Íleo</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Sistema respiratório</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Glândulas mamárias, sistema respiratório</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Coração</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vasos coronários</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Cólon descendente</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Cólon sigmoide</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Reto, próstata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Reto</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Rim esquerdo</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Zona abdominal</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Lado esquerdo do coração</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Jejuno</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Lado direito do coração</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Mostrar etiquetas</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Mostrar título</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>HS = %1</source>
        <translation>HS = %1</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Elementos associados</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Governa</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Ligado aos seguintes órgãos</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Sinais possíveis de desequilíbrio</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Para equilibrar, o Ayurveda recomenda</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Desvio energético</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desvio</translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <source>Vata</source>
        <translation>Vata</translation>
    </message>
    <message>
        <source>air and ether (space)</source>
        <translation>ar e éter (espaço)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>o movimento, incluindo a respiração, a circulação e os impulsos nervosos</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>cólon, cérebro, coxas, ossos, rins, bexiga, pâncreas</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>ansiedade, insónia, pele seca e problemas digestivos</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>alimentos quentes e nutritivos, rotina e práticas que favorecem o enraizamento e o relaxamento</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>fogo e água</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>a digestão, o metabolismo e a produção de energia</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>intestino delgado, fígado, baço, vesícula biliar, rins, coração, pâncreas</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>irritabilidade, inflamação, acidez e problemas de pele</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>alimentos refrescantes e calmantes, atenção plena e atividades que favorecem a calma e a serenidade</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>terra e água</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>a estrutura e a lubrificação do corpo</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>estômago, pulmões, pericárdio, triplo aquecedor, bexiga, pâncreas</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>letargia, aumento de peso, congestão e problemas respiratórios</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>alimentos quentes e leves, exercício regular e atividades que favorecem a estimulação e o calor</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Desvio energético</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desvio</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Elementos associados</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Governa</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Ligado aos seguintes órgãos</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Sinais possíveis de desequilíbrio</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Para equilibrar, o Ayurveda recomenda</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas that govern the physiological and psychological functions of the human body. These doshas are known as Vata, Pitta, and Kapha. According to Ayurvedic philosophy, everyone has a unique combination of these doshas, known as their Prakriti (constitution), which influences their physical, mental, and emotional characteristics. Imbalances in the doshas are believed to be the root cause of various health issues.</source>
        <translation>O Ayurveda, um antigo sistema de medicina nascido na Índia, reconhece três energias fundamentais, ou doshas, que regem as funções fisiológicas e psicológicas do corpo humano: Vata, Pitta e Kapha. Segundo a filosofia ayurvédica, cada pessoa tem uma combinação única destes doshas, a sua Prakriti (constituição), que influencia as suas características físicas, mentais e emocionais. Os desequilíbrios dos doshas são considerados a causa profunda de vários problemas de saúde.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Desvio energético</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Informações do dosha</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The server or account changed before the download ended.</source>
        <translation>O servidor ou a conta mudou antes de a transferência terminar.</translation>
    </message>
    <message>
        <source>The server sent another scan than the one in the list.</source>
        <translation>O servidor enviou um exame diferente do da lista.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Editar documento</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Justificar</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Cor do tipo de letra</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Inserir imagem</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Não foi possível escrever o ficheiro %1.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Imprimir documento</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>Não foi possível imprimir o documento.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partilhar</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>Editar imagem do dedo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Tamanho do pincel</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Editar elipse</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Repor elipse</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Editar imagem</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Cor de preenchimento</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Editar experiência offline</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar alterações</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Erro ao guardar o ficheiro %1</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Edit Style Form</source>
        <translation>Formulário de edição de estilo</translation>
    </message>
    <message>
        <source>Apply style</source>
        <translation>Aplicar estilo</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Organ</source>
        <translation>Órgão</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Muito baixo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Muito alto</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>energia</translation>
    </message>
    <message>
        <source>left</source>
        <translation>esquerda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>direita</translation>
    </message>
</context>
<context>
    <name>EnergyCompareReport</name>
    <message>
        <source>Energy,%1</source>
        <translation>Energia,%1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alinhamento</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS esquerda</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS direita</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagrama de energia</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desvio</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Estilo de vida</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Elevated stress is a meaningful health signal, not merely a sign that you need to &amp;laquo;relax&amp;raquo;. The most effective approach is usually &lt;b&gt;multimodal&lt;/b&gt;: identify the main stressors, restore sleep and daily rhythms, add regular moderate movement, use brief techniques that calm the nervous system, and get professional support when symptoms persist or impair daily functioning. Self-help approaches endorsed by the WHO include grounding, disengaging from unhelpful thoughts, acting on personal values, being kind to yourself and making room for difficult emotions.</source>
        <translation>O stress elevado é um sinal de saúde importante, e não apenas um sinal de que precisa de &amp;laquo;relaxar&amp;raquo;. A abordagem mais eficaz é geralmente &lt;b&gt;multimodal&lt;/b&gt;: identificar os principais fatores de stress, recuperar o sono e os ritmos diários, acrescentar movimento moderado e regular, usar técnicas breves que acalmam o sistema nervoso e procurar apoio profissional quando os sintomas persistem ou prejudicam o dia a dia. Entre as abordagens de autoajuda recomendadas pela OMS estão a ancoragem, o distanciamento de pensamentos pouco úteis, agir segundo os próprios valores, ser gentil consigo mesmo e dar espaço às emoções difíceis.</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Recomendações</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>Medidas imediatas</translation>
    </message>
    <message>
        <source>Breathe slowly for 3-5 minutes, making the exhalation slightly longer than the inhalation, without forcing deep breaths.</source>
        <translation>Respire devagar durante 3-5 minutos, tornando a expiração um pouco mais longa do que a inspiração, sem forçar respirações profundas.</translation>
    </message>
    <message>
        <source>Take a short walk, stretch, or change environment when tension escalates.</source>
        <translation>Dê uma curta caminhada, alongue-se ou mude de ambiente quando a tensão aumentar.</translation>
    </message>
    <message>
        <source>Reduce simultaneous demands: choose one controllable next action instead of trying to solve everything at once.</source>
        <translation>Reduza as exigências simultâneas: escolha uma próxima ação que consiga controlar em vez de tentar resolver tudo ao mesmo tempo.</translation>
    </message>
    <message>
        <source>Limit repeated exposure to distressing news, work messages and social media, particularly before sleep.</source>
        <translation>Limite a exposição repetida a notícias angustiantes, mensagens de trabalho e redes sociais, sobretudo antes de dormir.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>Não mantenha o telemóvel perto da cama durante a noite.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>Bases diárias</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep a consistent sleep and wake schedule of about 7-9 hours for most adults.</source>
        <translation>Dormir bem é o essencial: mantenha horários regulares de sono e de despertar, cerca de 7-9 horas para a maioria dos adultos.</translation>
    </message>
    <message>
        <source>Build toward regular moderate physical activity; when you feel depleted, start with 10-20 minutes of walking and increase gradually.</source>
        <translation>Avance para uma atividade física moderada e regular; se se sentir esgotado, comece com 10-20 minutos de caminhada e aumente gradualmente.</translation>
    </message>
    <message>
        <source>Eat regular, balanced meals and do not use alcohol, nicotine, sedatives or other substances as your main way of coping.</source>
        <translation>Faça refeições regulares e equilibradas e não use álcool, nicotina, sedativos ou outras substâncias como principal forma de lidar com as dificuldades.</translation>
    </message>
    <message>
        <source>Plan genuine recovery time with enjoyable activities that are not about performance.</source>
        <translation>Planeie verdadeiro tempo de recuperação com atividades agradáveis que não tenham a ver com desempenho.</translation>
    </message>
    <message>
        <source>Keep in contact with at least one supportive person: social connection protects you during prolonged stress.</source>
        <translation>Mantenha contacto com pelo menos uma pessoa que o apoie: a ligação social protege-o durante o stress prolongado.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>Estratégias psicológicas</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1-2 weeks: triggers, bodily symptoms, thoughts, sleep, caffeine and alcohol, and what helped.</source>
        <translation>Mantenha um breve registo do stress durante 1-2 semanas: fatores desencadeantes, sintomas físicos, pensamentos, sono, cafeína e álcool, e o que ajudou.</translation>
    </message>
    <message>
        <source>Separate the problems you can control from those you cannot: take a small action on the first, and practise acceptance and redirected attention for the second.</source>
        <translation>Separe os problemas que pode controlar dos que não pode: dê um pequeno passo nos primeiros e pratique a aceitação e o redirecionamento da atenção nos segundos.</translation>
    </message>
    <message>
        <source>Consider cognitive-behavioural therapy, mindfulness-based therapy or a structured WHO self-help programme; guided self-help is useful when therapy is hard to reach.</source>
        <translation>Considere a terapia cognitivo-comportamental, uma terapia baseada em mindfulness ou um programa estruturado de autoajuda da OMS; a autoajuda guiada é útil quando é difícil aceder a terapia.</translation>
    </message>
    <message>
        <source>When work is a major contributor, discuss realistic priorities, boundaries, workload and recovery periods rather than relying on individual coping alone.</source>
        <translation>Se o trabalho contribui muito, discuta prioridades realistas, limites, carga de trabalho e períodos de recuperação em vez de depender apenas da sua própria capacidade de lidar com a situação.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>Nas próximas duas semanas, dê prioridade à regularidade em vez da intensidade:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>Horários fixos para dormir e acordar.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>Vinte minutos de movimento suave a moderado na maioria dos dias.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>Cinco minutos de respiração lenta ou de ancoragem duas vezes por dia.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>Um contacto social significativo por dia ou várias vezes por semana.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>Uma ação clara e exequível sobre o principal fator de stress.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week: sleep, perceived stress, mood, functioning and coping behaviours.</source>
        <translation>Uma breve revisão no fim de cada semana: sono, stress sentido, humor, funcionamento e formas de lidar com as dificuldades.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of &amp;laquo;trying to relax.&amp;raquo; It reflects sustained activation of the stress response and can affect sleep, concentration, mood, blood pressure, digestion, immunity, and daily functioning. The most effective approach combines immediate calming strategies with longer-term changes and, when necessary, professional support.</source>
        <translation>O stress elevado não se resolve simplesmente a &amp;laquo;tentar relaxar&amp;raquo;. Reflete uma ativação prolongada da resposta ao stress e pode afetar o sono, a concentração, o humor, a tensão arterial, a digestão, a imunidade e o dia a dia. A abordagem mais eficaz combina estratégias de acalmia imediata com mudanças a longo prazo e, quando necessário, apoio profissional.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>Prioridades imediatas</translation>
    </message>
    <message>
        <source>Breathe slowly for 2-5 minutes: inhale gently for about 4 seconds and exhale for about 6; stop if you feel dizzy or uncomfortable.</source>
        <translation>Respire devagar durante 2-5 minutos: inspire suavemente durante cerca de 4 segundos e expire durante cerca de 6; pare se sentir tonturas ou desconforto.</translation>
    </message>
    <message>
        <source>Reduce stimulation for a while: screens, notifications, caffeine and stressful conversations.</source>
        <translation>Reduza os estímulos durante algum tempo: ecrãs, notificações, cafeína e conversas stressantes.</translation>
    </message>
    <message>
        <source>When you are exhausted or overstimulated, choose a gentle walk or light stretching instead of intense exercise.</source>
        <translation>Quando estiver exausto ou sobre-estimulado, escolha uma caminhada tranquila ou alongamentos leves em vez de exercício intenso.</translation>
    </message>
    <message>
        <source>Use a grounding technique: name five things you see, four you feel, three you hear, two you smell and one you taste.</source>
        <translation>Use uma técnica de ancoragem: nomeie cinco coisas que vê, quatro que sente, três que ouve, duas que cheira e uma que saboreia.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>Evite usar álcool, nicotina ou sedativos como principal forma de lidar com as dificuldades.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>Recomendações diárias</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule, with a calming wind-down period before bed.</source>
        <translation>Mantenha horários regulares de sono e de despertar, com um período calmo para desacelerar antes de se deitar.</translation>
    </message>
    <message>
        <source>Get daylight exposure and gentle physical activity during the day.</source>
        <translation>Exponha-se à luz do dia e faça atividade física suave durante o dia.</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables, whole grains and enough fluid, rather than relying on sugar or excessive caffeine for energy.</source>
        <translation>Faça refeições regulares com proteínas, legumes, cereais integrais e líquidos suficientes, em vez de depender do açúcar ou de cafeína em excesso para ter energia.</translation>
    </message>
    <message>
        <source>Divide demanding tasks into smaller steps and schedule brief pauses before exhaustion develops.</source>
        <translation>Divida as tarefas exigentes em passos mais pequenos e planeie pausas breves antes que surja a exaustão.</translation>
    </message>
    <message>
        <source>Protect boundaries around work and communication, especially outside working hours.</source>
        <translation>Proteja os limites do trabalho e da comunicação, sobretudo fora do horário laboral.</translation>
    </message>
    <message>
        <source>Do one restorative activity a day that is not about performance: nature, music, social connection, mindfulness or a hobby.</source>
        <translation>Faça todos os dias uma atividade restauradora que não tenha a ver com desempenho: natureza, música, convívio, mindfulness ou um passatempo.</translation>
    </message>
    <message>
        <source>For one to two weeks, note your stress triggers, sleep, caffeine, symptoms and recovery, without letting the notes become another source of stress.</source>
        <translation>Durante uma a duas semanas, anote os seus fatores de stress, o sono, a cafeína, os sintomas e a recuperação, sem deixar que as notas se tornem mais uma fonte de stress.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>Sinais de alerta urgentes</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, severe shortness of breath, fainting, new neurological symptoms or thoughts of self-harm. If you are in immediate danger, contact local emergency services or a crisis service.</source>
        <translation>Procure ajuda médica urgente em caso de dor no peito, falta de ar grave, desmaio, novos sintomas neurológicos ou pensamentos de autoagressão. Se estiver em perigo imediato, contacte os serviços de emergência ou um serviço de apoio em crise.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>Conclusão prática</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>Um plano inicial razoável:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>Estabilizar os horários do sono e das refeições.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>Acrescentar diariamente movimento leve e breves exercícios respiratórios.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>Reduzir a cafeína e os estímulos desnecessários.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>Identificar e modificar os principais fatores de stress.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>Peça uma avaliação profissional se os sintomas persistirem, forem graves ou piorarem.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>O objetivo não é eliminar todo o stress, mas recuperar a capacidade de se restabelecer entre os períodos de stress.</translation>
    </message>
    <message>
        <source>Low energy and high stress reinforce each other: stress impairs sleep, appetite, concentration and recovery, and insufficient recovery makes ordinary demands feel more stressful. Persistent or unexplained fatigue is not automatically &amp;laquo;burnout&amp;raquo;: common medical contributors include anaemia, thyroid disease, diabetes, effects of medication, mood disorders, sleep apnoea, nutritional deficiencies and a recent infection.</source>
        <translation>A energia baixa e o stress elevado reforçam-se mutuamente: o stress prejudica o sono, o apetite, a concentração e a recuperação, e a falta de recuperação torna as exigências do dia a dia mais stressantes. O cansaço persistente ou sem explicação não é automaticamente &amp;laquo;burnout&amp;raquo;: entre as causas médicas frequentes estão a anemia, as doenças da tiroide, a diabetes, os efeitos de medicamentos, as perturbações do humor, a apneia do sono, as carências nutricionais e uma infeção recente.</translation>
    </message>
    <message>
        <source>The most appropriate approach is a medically informed, gradual restoration of sleep, activity, nutrition and psychological recovery, rather than pushing harder or relying on stimulants.</source>
        <translation>A abordagem mais adequada é uma recuperação gradual, com acompanhamento médico, do sono, da atividade, da alimentação e do equilíbrio psicológico, em vez de se esforçar mais ou recorrer a estimulantes.</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>O sono como primeiro objetivo de recuperação</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>Mantenha uma hora fixa para acordar, também aos fins de semana.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and reduce stimulating screen use before bed.</source>
        <translation>Crie um quarto silencioso, escuro e fresco e reduza o uso estimulante de ecrãs antes de dormir.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>Evite refeições pesadas tardias, álcool e cafeína perto da hora de deitar.</translation>
    </message>
    <message>
        <source>Ask specifically about sleep apnoea if you snore loudly, choke or gasp during sleep, wake with headaches or are markedly sleepy during the day.</source>
        <translation>Pergunte especificamente pela apneia do sono se ressona alto, se engasga ou arqueja durante o sono, acorda com dores de cabeça ou tem muito sono durante o dia.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>Atividade suave e doseada</translation>
    </message>
    <message>
        <source>Begin with manageable movement, such as a 10-20-minute walk, mobility work or gentle cycling, and increase it gradually if your symptoms do not worsen.</source>
        <translation>Comece com um movimento exequível, como uma caminhada de 10-20 minutos, exercícios de mobilidade ou bicicleta suave, e aumente gradualmente se os sintomas não piorarem.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of overexertion followed by prolonged recovery.</source>
        <translation>Evite o padrão &amp;laquo;tudo ou nada&amp;raquo;: esforço excessivo seguido de uma recuperação prolongada.</translation>
    </message>
    <message>
        <source>Regular activity supports sleep, mood, concentration and quality of life; match its intensity to your current capacity.</source>
        <translation>A atividade regular favorece o sono, o humor, a concentração e a qualidade de vida; ajuste a intensidade à sua capacidade atual.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>Estabilizar a alimentação e a hidratação</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables or fruit, fibre-rich carbohydrates and healthy fats.</source>
        <translation>Faça refeições regulares com proteínas, legumes ou fruta, hidratos de carbono ricos em fibra e gorduras saudáveis.</translation>
    </message>
    <message>
        <source>Do not use repeated caffeine or high-sugar foods as your main energy strategy.</source>
        <translation>Não use cafeína repetida ou alimentos muito açucarados como principal estratégia de energia.</translation>
    </message>
    <message>
        <source>Drink enough fluid, and review restrictive diets with a clinician or dietitian, particularly after weight loss or a reduced appetite.</source>
        <translation>Beba líquidos suficientes e reveja dietas restritivas com um médico ou nutricionista, sobretudo após perda de peso ou diminuição do apetite.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>Reduzir a carga de stress, não apenas a resposta ao stress</translation>
    </message>
    <message>
        <source>Make one concrete change to each of your two or three largest stressors: fewer nonessential commitments, boundaries in communication, delegation or protected recovery time.</source>
        <translation>Faça uma mudança concreta em cada um dos seus dois ou três maiores fatores de stress: menos compromissos não essenciais, limites na comunicação, delegar ou tempo de recuperação protegido.</translation>
    </message>
    <message>
        <source>Practise brief daily down-regulation: slow breathing, progressive muscle relaxation, mindfulness, time in nature or a quiet walk.</source>
        <translation>Pratique todos os dias uma breve desaceleração: respiração lenta, relaxamento muscular progressivo, mindfulness, tempo na natureza ou uma caminhada tranquila.</translation>
    </message>
    <message>
        <source>Consider psychotherapy or another evidence-based mental-health intervention when anxiety, low mood, irritability, hopelessness or loss of interest persists.</source>
        <translation>Considere a psicoterapia ou outra intervenção de saúde mental baseada em evidência se a ansiedade, o humor em baixo, a irritabilidade, a desesperança ou a perda de interesse persistirem.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>Comece a registar a sua atividade diária</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, energy, stress intensity, meals, caffeine and alcohol, menstrual or hormonal symptoms where relevant, pain and problems with thinking, to reveal your triggers.</source>
        <translation>Registe o horário e a qualidade do sono, a energia, a intensidade do stress, as refeições, a cafeína e o álcool, os sintomas menstruais ou hormonais quando relevante, a dor e as dificuldades de raciocínio, para descobrir os seus fatores desencadeantes.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>Consultar um profissional</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>Procurar ajuda urgente</translation>
    </message>
    <message>
        <source>Seek urgent medical care for fatigue with chest pain, severe shortness of breath, fainting, new neurological weakness or confusion, a persistent high fever, significant unexplained weight loss, black or bloody stools or thoughts of self-harm. Persistent tiredness with weight loss, changes of mood or gasping during sleep also calls for a medical evaluation rather than self-management alone.</source>
        <translation>Procure cuidados médicos urgentes se o cansaço vier acompanhado de dor no peito, falta de ar grave, desmaio, nova fraqueza neurológica ou confusão, febre alta persistente, perda de peso significativa sem explicação, fezes pretas ou com sangue ou pensamentos de autoagressão. O cansaço persistente com perda de peso, alterações de humor ou arquejos durante o sono também exige uma avaliação médica e não apenas autogestão.</translation>
    </message>
    <message>
        <source>A practical first goal is a stable baseline rather than peak energy: consistent sleep and wake times, regular nourishing meals, brief daily movement, one structured period of stress reduction and a timely assessment of possible medical causes.</source>
        <translation>Um primeiro objetivo prático é uma base estável e não o pico de energia: horários regulares de sono e de despertar, refeições nutritivas regulares, movimento breve todos os dias, um período estruturado de redução do stress e uma avaliação atempada de possíveis causas médicas.</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as inadequate sleep, a poor diet, dehydration, lack of exercise and stress, and it can be linked to medical conditions such as anaemia, vitamin deficiencies, thyroid problems or chronic illness. Lifestyle changes often help; persistent fatigue should prompt a medical evaluation.</source>
        <translation>A energia baixa deve-se frequentemente a fatores do estilo de vida, como sono insuficiente, má alimentação, desidratação, falta de exercício e stress, e pode estar ligada a problemas médicos como anemia, carências vitamínicas, problemas da tiroide ou doenças crónicas. As mudanças no estilo de vida ajudam muitas vezes; o cansaço persistente deve levar a uma avaliação médica.</translation>
    </message>
    <message>
        <source>Get high-quality sleep of at least 7 hours per night, and have sleep disorders addressed.</source>
        <translation>Durma bem, pelo menos 7 horas por noite, e trate as perturbações do sono.</translation>
    </message>
    <message>
        <source>Drink enough water throughout the day: even mild dehydration impairs energy.</source>
        <translation>Beba água suficiente ao longo do dia: mesmo uma desidratação ligeira reduz a energia.</translation>
    </message>
    <message>
        <source>Eat a balanced diet of unprocessed foods, lean proteins, whole grains, fruit and vegetables.</source>
        <translation>Faça uma alimentação equilibrada com alimentos não processados, proteínas magras, cereais integrais, fruta e legumes.</translation>
    </message>
    <message>
        <source>Stay physically active on a regular basis for your cardiovascular health and mood.</source>
        <translation>Mantenha-se fisicamente ativo com regularidade, pela sua saúde cardiovascular e pelo seu humor.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques and adjustments to your lifestyle.</source>
        <translation>Gira o stress com técnicas de relaxamento e ajustes no seu estilo de vida.</translation>
    </message>
    <message>
        <source>Use Restiva device every night before going to sleep.</source>
        <translation>Use o dispositivo Restiva todas as noites antes de dormir.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>Evite refeições pesadas e açúcares adicionados que provocam quebras de energia.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>Beba 1 a 2 litros de água por dia.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>Interrompa longos períodos sentado com movimento ou alongamentos.</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>Sistema nervoso autónomo (SNA) instável</translation>
    </message>
    <message>
        <source>Dysfunction or instability of the ANS is often linked to underlying conditions such as neurological diseases, systemic illnesses or injuries, with maladaptive responses of heart rate, blood pressure, breathing and other vital processes.</source>
        <translation>A disfunção ou instabilidade do SNA está muitas vezes ligada a doenças de base, como doenças neurológicas, doenças sistémicas ou lesões, com respostas inadequadas da frequência cardíaca, da tensão arterial, da respiração e de outros processos vitais.</translation>
    </message>
    <message>
        <source>It can bring orthostatic hypotension, dizziness, fatigue, cardiovascular instability and digestive issues, and the risks rise when it is left untreated.</source>
        <translation>Pode causar hipotensão ortostática, tonturas, cansaço, instabilidade cardiovascular e problemas digestivos, e os riscos aumentam se não for tratada.</translation>
    </message>
    <message>
        <source>It often shows as sympathetic hyperactivity relative to parasympathetic tone.</source>
        <translation>Manifesta-se muitas vezes como hiperatividade simpática em relação ao tónus parassimpático.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>Recomendações para um SNA instável</translation>
    </message>
    <message>
        <source>Avoid common triggers: heat, prolonged standing, dehydration, alcohol, very large meals and sudden changes of posture; smaller meals may be better tolerated.</source>
        <translation>Evite os desencadeantes comuns: calor, estar muito tempo de pé, desidratação, álcool, refeições muito grandes e mudanças bruscas de postura; refeições mais pequenas são muitas vezes mais bem toleradas.</translation>
    </message>
    <message>
        <source>Exercise carefully: start with recumbent cycling, swimming or other exercise that is not upright, move gradually to upright exercise, and never push through significant symptoms.</source>
        <translation>Faça exercício com cuidado: comece com bicicleta reclinada, natação ou outro exercício que não seja de pé, passe gradualmente para exercício de pé e nunca force perante sintomas importantes.</translation>
    </message>
    <message>
        <source>Hydration: roughly 2-3 L a day, adjusted individually when you have heart, kidney or blood-pressure problems.</source>
        <translation>Hidratação: cerca de 2-3 L por dia, ajustados individualmente se tiver problemas cardíacos, renais ou de tensão arterial.</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>Consulte profissionais.</translation>
    </message>
    <message>
        <source>Get urgent medical attention for fainting with chest pain, severe shortness of breath, a sustained or very abnormal heart rhythm, new neurological symptoms or rapidly worsening symptoms.</source>
        <translation>Procure cuidados médicos urgentes em caso de desmaio com dor no peito, falta de ar grave, ritmo cardíaco mantido ou muito anormal, novos sintomas neurológicos ou sintomas que pioram rapidamente.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) refers to a state where the &amp;laquo;fight or flight&amp;raquo; response is overactive, creating an imbalance with the calming parasympathetic nervous system (PNS). This prolonged overactivation leads to physical, emotional, and hormonal disruptions.</source>
        <translation>O predomínio do sistema nervoso simpático (SNS) é um estado em que a resposta de &amp;laquo;luta ou fuga&amp;raquo; está hiperativa, criando um desequilíbrio com o sistema nervoso parassimpático (SNP), que acalma. Esta sobreativação prolongada provoca alterações físicas, emocionais e hormonais.</translation>
    </message>
    <message>
        <source>Symptoms: raised heart rate and blood pressure, muscle tension especially in the neck, shoulders and jaw, digestive issues, headaches, excessive sweating, cold hands and feet, tremors, anxiety, restlessness, irritability, difficulty concentrating, sleep problems and hypervigilance.</source>
        <translation>Sintomas: frequência cardíaca e tensão arterial aumentadas, tensão muscular sobretudo no pescoço, ombros e maxilar, problemas digestivos, dores de cabeça, transpiração excessiva, mãos e pés frios, tremores, ansiedade, inquietação, irritabilidade, dificuldade de concentração, problemas de sono e hipervigilância.</translation>
    </message>
    <message>
        <source>Causes: chronic stress, a poor diet, lack of sleep, emotional trauma, physical injury, inflammation and stressors of the environment.</source>
        <translation>Causas: stress crónico, má alimentação, falta de sono, traumas emocionais, lesões físicas, inflamação e fatores de stress do ambiente.</translation>
    </message>
    <message>
        <source>Long-term effects: high cortisol, thyroid dysfunction, weakened immunity, tissue damage, chronic inflammation and neuropathic pain.</source>
        <translation>Efeitos a longo prazo: cortisol elevado, disfunção da tiroide, imunidade enfraquecida, danos nos tecidos, inflamação crónica e dor neuropática.</translation>
    </message>
    <message>
        <source>Sleep: restful sleep needs a shift toward parasympathetic dominance; an overactive SNS keeps heart rate, blood pressure, sweating and arousal up, so that falling and staying asleep is difficult.</source>
        <translation>Sono: um sono reparador exige uma passagem para o predomínio parassimpático; um SNS hiperativo mantém elevados a frequência cardíaca, a tensão arterial, a transpiração e a ativação, tornando difícil adormecer e manter o sono.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, meditation, deep breathing and relaxation to calm the overactive SNS.</source>
        <translation>Gira o stress com mindfulness, meditação, respiração profunda e relaxamento para acalmar o SNS hiperativo.</translation>
    </message>
    <message>
        <source>Choose gentle physical activity such as walking, yoga, Tai Chi or swimming against muscle tension and for your cardiovascular health.</source>
        <translation>Escolha uma atividade física suave, como caminhar, ioga, tai chi ou natação, contra a tensão muscular e pela sua saúde cardiovascular.</translation>
    </message>
    <message>
        <source>Prioritize good sleep hygiene to support parasympathetic recovery.</source>
        <translation>Dê prioridade a uma boa higiene do sono para apoiar a recuperação parassimpática.</translation>
    </message>
    <message>
        <source>Follow a balanced, whole-food diet and limit stimulants such as caffeine and alcohol.</source>
        <translation>Siga uma alimentação equilibrada à base de alimentos integrais e limite os estimulantes como a cafeína e o álcool.</translation>
    </message>
    <message>
        <source>Practice pacing and avoid overexertion to prevent sympathetic overload.</source>
        <translation>Doseie o esforço e evite excessos para prevenir a sobrecarga simpática.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities to foster relaxation and emotional well-being.</source>
        <translation>Inclua passatempos e atividades agradáveis que favoreçam o relaxamento e o bem-estar emocional.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>Mudanças no estilo de vida para favorecer o tónus parassimpático noturno</translation>
    </message>
    <message>
        <source>Keep a consistent sleep schedule and a calming bedtime routine, avoid screens for at least an hour before bed, sleep in a dark, cool and quiet bedroom with comfortable bedding, and dim the lights in the evening to support melatonin.</source>
        <translation>Mantenha um horário de sono regular e uma rotina calmante antes de deitar, evite ecrãs pelo menos uma hora antes de dormir, durma num quarto escuro, fresco e silencioso com roupa de cama confortável e diminua as luzes à noite para favorecer a melatonina.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>Técnicas de respiração e relaxamento</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing to activate the parasympathetic nervous system (PNS).</source>
        <translation>Pratique a respiração diafragmática (respiração abdominal profunda) para ativar o sistema nervoso parassimpático (SNP).</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>Use a meditação mindfulness ou exercícios de relaxamento guiado antes de dormir.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Restiva&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>Use o dispositivo &lt;b&gt;Restiva&lt;/b&gt; todas as noites na cama antes de dormir.</translation>
    </message>
    <message>
        <source>Try grounding practices such as walking barefoot on natural surfaces or using grounding systems.</source>
        <translation>Experimente práticas de ligação à terra, como caminhar descalço em superfícies naturais ou usar sistemas de grounding.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>Use aromas calmantes como lavanda ou camomila (aromaterapia) para ajudar a relaxar.</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>Atividade física</translation>
    </message>
    <message>
        <source>Do gentle exercises such as yoga, tai chi or meditation during the day or early evening to reduce sympathetic overactivity.</source>
        <translation>Faça exercícios suaves como ioga, tai chi ou meditação durante o dia ou ao fim da tarde para reduzir a hiperatividade simpática.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>Caminhe pelo menos 20 minutos todas as noites depois do jantar.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance means that the body&apos;s &amp;laquo;rest and digest&amp;raquo; state prevails. It supports calmness, relaxation and recovery, but it may also indicate slow reactions and depressed mental activity.</source>
        <translation>O predomínio parassimpático significa que prevalece o estado de &amp;laquo;repouso e digestão&amp;raquo; do corpo. Favorece a calma, o relaxamento e a recuperação, mas também pode indicar reações lentas e uma atividade mental diminuída.</translation>
    </message>
    <message>
        <source>It promotes physical and mental well-being, counteracts stress responses and supports homeostasis, the conservation of energy, healing and immune resilience; an excessive dominance may cause low blood pressure, fatigue or slowed digestion.</source>
        <translation>Promove o bem-estar físico e mental, contraria as respostas ao stress e apoia a homeostasia, a conservação de energia, a cura e a resistência imunitária; um predomínio excessivo pode causar tensão arterial baixa, cansaço ou digestão lenta.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses is essential for optimal health and resilience.</source>
        <translation>Equilibrar o predomínio parassimpático com respostas simpáticas adequadas é essencial para uma saúde e uma resiliência ótimas.</translation>
    </message>
    <message>
        <source>This scan holds no summary results, so there is no data for conclusions.</source>
        <translation>Este exame não contém resultados de síntese, por isso não há dados para conclusões.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>Está na zona ideal. Continue assim.</translation>
    </message>
    <message>
        <source>This scan holds no figures of the autonomic balance, so there is no data for this section.</source>
        <translation>Este exame não contém valores do equilíbrio autónomo, por isso não há dados para esta secção.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>O seu equilíbrio autónomo está em condições ótimas. Continue assim.</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>Está num bom estado de equilíbrio (homeostasia) com o ambiente. Os seus problemas físicos são compensados pela força do seu corpo e da sua mente. Continue assim.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>O seu equilíbrio (homeostasia) com o ambiente está reduzido. Os seus problemas físicos não são totalmente compensados pela força do seu corpo e da sua mente. Verifique os seus níveis de stress e de energia.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical and psychological problems are not compensated by the power of your body and mind. Check your stress and energy levels. Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>O seu equilíbrio (homeostasia) com o ambiente está baixo. Os seus problemas físicos e psicológicos não são compensados pela força do seu corpo e da sua mente. Verifique os seus níveis de stress e de energia. Faça um check-up geral do seu estado físico. Preste atenção às dores, ao cansaço e a outros sintomas.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>A reserva das suas mitocôndrias é ótima. Pode usar toda a força do seu corpo e da sua mente. Continue assim.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>A reserva das suas mitocôndrias é média. Procure evitar stress elevado e cargas físicas excessivas. Cuide do sono e da alimentação.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>A reserva das suas mitocôndrias está reduzida. Procure evitar stress elevado e cargas físicas excessivas. Cuide do sono e da alimentação. Verifique os seus níveis de stress e de energia.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Consult specialist. Check your stress and energy levels.  Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>A reserva das suas mitocôndrias é baixa. Para evitar consequências negativas, precisa de encontrar a causa. Consulte um especialista. Verifique os seus níveis de stress e de energia. Faça um check-up geral do seu estado físico. Preste atenção às dores, ao cansaço e a outros sintomas.</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Reserva de energia</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desvio</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Órgãos</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Dente</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Meridianos</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vértebras</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Estilo de vida</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;by the Lumetra lifestyle team&lt;/i&gt;</source>
        <translation>Conclusões e recomendações sobre o estilo de vida&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;pela equipa de estilo de vida do Lumetra&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>As seguintes esferas da sua vida precisam de ser corrigidas:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>O seu estilo de vida é ideal! Como conseguiu? Partilhe os seus segredos com os outros.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>O seu estilo de vida é quase ideal. Estamos impressionados!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Tem um estilo de vida normal, mas há margem para melhorar. Pode fazer ainda melhor.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>O seu estilo de vida é comum, mas pode fazer melhor!</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilíbrio</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>Nível de energia: %1</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Equilíbrio simpático/parassimpático</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Resiliência</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>Reserva de energia</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Dedos</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar a imagem original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energia</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paleta de contraste</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Guardar todas as imagens</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva</source>
        <translation>Para usar música personalizada, precisa do Restiva</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Ver vista equilibrada</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vista a cores</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centros nervosos</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinâmica</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Equilíbrio Yin – Yang</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lado esquerdo</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Lado direito</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridiano</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Baixo&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Diminuído&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Ótimo&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Aumentado&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Alto&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Estilo de vida</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagrama</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dentes</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vértebras</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagrama de área</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagrama de energia</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Ver o diagrama de área ótimo</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Ver o diagrama de energia ótimo</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Mostrar o diagrama de área</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Equilíbrio energético</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Energia dos órgãos</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Órgãos e sistemas</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Análise do exame energético</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Recomendações</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorritmos</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Campo energético</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análise</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagramas</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilíbrio</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produtos</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>Passe o cursor para ver a descrição</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>Como interpretar?</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Não foi possível escrever o ficheiro.</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parâmetros)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;The palette button in the top left corner of that pop-up window shows the raw image in grey scale. This mode has 256 grades and is more informative for visual analysis than the coloured mode, which has only 10 grades.</source>
        <translation>Aqui pode ver a distribuição real dos setores de cada dedo: clique num dedo e abre-se uma janela.&lt;br&gt;&lt;br&gt;O botão de paleta no canto superior esquerdo dessa janela mostra a imagem original em tons de cinzento. Este modo tem 256 níveis e é mais informativo para a análise visual do que o modo a cores, que tem apenas 10.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is a projection of the sectors of the finger images; it is not an aura. The colours are artificial: the actual glow is grey scale. The raw images are on the &quot;Fingers&quot; tab (click a finger and choose the grey scale mode). They serve for structural analysis and for comparison with the manual &quot;Types of Lumeq/Vorx images&quot;, which you can request from your local Lumetra distributor.</source>
        <translation>Este separador serve para a avaliação visual do brilho, a fim de detetar emissões anómalas.&lt;br&gt;&lt;br&gt;A luz à volta do modelo do corpo é uma projeção dos setores das imagens dos dedos; não é uma aura. As cores são artificiais: o brilho real é em tons de cinzento. As imagens originais estão no separador «Dedos» (clique num dedo e escolha o modo de tons de cinzento). Servem para a análise estrutural e para a comparação com o manual «Types of Lumeq/Vorx images», que pode pedir ao seu distribuidor local da Lumetra.</translation>
    </message>
    <message>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;By TCM 6 meridians have acupuncture points on the hands and 6 on the feet, while the sector diagram is based on Su-Jok. This tab builds a bridge between the two and analyses the TCM meridians through Su-Jok points. Meridians with only one corresponding sector on the hands have no balance.&lt;br&gt;&lt;br&gt;Two parameters are shown:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energy&lt;/i&gt; – the average energy of the meridian&apos;s sectors;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Balance&lt;/i&gt; – the difference between the left and the right sectors, in %.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>O programa «Yin Yang» trata de 12 meridianos energéticos baseados na medicina tradicional chinesa (MTC).&lt;br&gt;&lt;br&gt;Segundo a MTC, 6 meridianos têm pontos de acupuntura nas mãos e 6 nos pés, enquanto o diagrama de setores se baseia no Su-Jok. Este separador faz a ponte entre os dois e analisa os meridianos da MTC através dos pontos Su-Jok. Os meridianos com apenas um setor correspondente nas mãos não têm equilíbrio.&lt;br&gt;&lt;br&gt;São mostrados dois parâmetros:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energia&lt;/i&gt; – a energia média dos setores do meridiano;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Equilíbrio&lt;/i&gt; – a diferença entre os setores esquerdos e direitos, em %.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>More than 30 years of research and application of Vorx technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.&lt;br&gt;&lt;br&gt;Six key areas of life affect the energy state most: &lt;ul&gt;&lt;li&gt;nutrition;&lt;/li&gt;&lt;li&gt;sleeping regime;&lt;/li&gt;&lt;li&gt;hormonal (sexual) activity;&lt;/li&gt;&lt;li&gt;environment;&lt;/li&gt;&lt;li&gt;physical activity (dan tien state);&lt;/li&gt;&lt;li&gt;psychology / state of consciousness.&lt;/li&gt;&lt;/ul&gt;Each area is linked to organs, systems and integral parameters. Click a sphere to see its description.&lt;br&gt;&lt;br&gt;The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>Mais de 30 anos de investigação e aplicação da tecnologia Vorx mostraram que a grande maioria das pessoas apresenta desvios semelhantes no estado energético dos órgãos e sistemas, diretamente relacionados com o seu estilo de vida.&lt;br&gt;&lt;br&gt;Seis áreas da vida influenciam mais o estado energético: &lt;ul&gt;&lt;li&gt;a alimentação;&lt;/li&gt;&lt;li&gt;o regime de sono;&lt;/li&gt;&lt;li&gt;a atividade hormonal (sexual);&lt;/li&gt;&lt;li&gt;o ambiente;&lt;/li&gt;&lt;li&gt;a atividade física (estado do dan tien);&lt;/li&gt;&lt;li&gt;a psicologia / o estado de consciência.&lt;/li&gt;&lt;/ul&gt;Cada área está ligada a órgãos, sistemas e parâmetros integrais. Clique numa esfera para ver a sua descrição.&lt;br&gt;&lt;br&gt;A tabela abaixo mostra as normas de cada área da vida:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Enneagram of Personality in Lumetra&lt;br&gt;&lt;br&gt;The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.&lt;br&gt;&lt;br&gt;The word comes from the Greek &lt;i&gt;ennea&lt;/i&gt; (nine) and &lt;i&gt;gramma&lt;/i&gt; (something written or drawn). The types form three centres of intelligence:&lt;ul&gt;&lt;li&gt;heart types 2, 3, 4 (emotional);&lt;/li&gt;&lt;li&gt;head types 5, 6, 7 (intellectual);&lt;/li&gt;&lt;li&gt;body types 8, 9, 1 (instinctual).&lt;/li&gt;&lt;/ul&gt;The analysis focuses on the seven types 1 to 7.</source>
        <translation>O eneagrama da personalidade no Lumetra&lt;br&gt;&lt;br&gt;O eneagrama é um sistema de tipologia da personalidade que classifica a personalidade humana em nove tipos distintos, cada um com as suas motivações profundas, medos, desejos e padrões de comportamento.&lt;br&gt;&lt;br&gt;A palavra vem do grego &lt;i&gt;ennea&lt;/i&gt; (nove) e &lt;i&gt;gramma&lt;/i&gt; (algo escrito ou desenhado). Os tipos formam três centros de inteligência:&lt;ul&gt;&lt;li&gt;tipos do coração 2, 3, 4 (emocionais);&lt;/li&gt;&lt;li&gt;tipos da cabeça 5, 6, 7 (intelectuais);&lt;/li&gt;&lt;li&gt;tipos do corpo 8, 9, 1 (instintivos).&lt;/li&gt;&lt;/ul&gt;A análise centra-se nos sete tipos de 1 a 7.</translation>
    </message>
    <message>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.&lt;br&gt;&lt;br&gt;Rooted in Eastern medicine and acupuncture, such charts link each tooth to organs through the meridians and the nervous system. They are not diagnostic tools: an infection or imbalance of an organ may show in its tooth, and the reverse.</source>
        <translation>A ligação entre a saúde oral e o resto do corpo é muitas vezes ilustrada por um esquema dentes-órgãos ou dentes-meridianos.&lt;br&gt;&lt;br&gt;Com raízes na medicina oriental e na acupuntura, estes esquemas ligam cada dente a órgãos através dos meridianos e do sistema nervoso. Não são ferramentas de diagnóstico: uma infeção ou um desequilíbrio de um órgão pode manifestar-se no seu dente, e vice-versa.</translation>
    </message>
    <message>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.&lt;br&gt;&lt;br&gt;Acupuncture points correspond to spinal nerve segments through somatic-visceral reflexes: each organ is connected to specific spinal segments, and points near a vertebra may affect the organs innervated there. So each vertebra is linked to points and organs, and this tab links the organ energies to the vertebrae. The Energy norms are the same as on all other tabs.</source>
        <translation>Segundo a MTC e algumas disciplinas da medicina integrativa moderna, as vértebras, os nervos e os pontos/meridianos de acupuntura estão interligados.&lt;br&gt;&lt;br&gt;Os pontos de acupuntura correspondem a segmentos nervosos espinais através de reflexos somatoviscerais: cada órgão está ligado a segmentos espinais específicos, e os pontos perto de uma vértebra podem atuar sobre os órgãos aí inervados. Assim, cada vértebra está ligada a pontos e órgãos, e este separador relaciona a energia dos órgãos com as vértebras. As normas de energia são as mesmas de todos os outros separadores.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;A disbalance between the left and the right diagram may mean a temporary reaction to stress, recovery or a beginning illness. More problematic sectors on the right diagram point to problems on the conscious level, more on the left to problems on the subconscious level.&lt;br&gt;&lt;br&gt;The HS parameter (Integral Area) equals the average value of the diagram:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Very Low Integral Area&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low Integral Area&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Normal Integral Area&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High Integral Area&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very High Integral Area&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>O valor de cada órgão e sistema baseia-se no parâmetro Área do brilho: a relação entre o brilho do cilindro de calibração e o do dedo.&lt;br&gt;&lt;br&gt;Um desequilíbrio entre o diagrama esquerdo e o direito pode significar uma reação temporária ao stress, uma recuperação ou uma doença incipiente. Mais setores problemáticos no diagrama direito apontam para problemas ao nível consciente; mais no esquerdo, para problemas ao nível subconsciente.&lt;br&gt;&lt;br&gt;O parâmetro HS (área integral) é igual ao valor médio do diagrama:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Área integral muito baixa&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Área integral baixa&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Área integral normal&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Área integral alta&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Área integral muito alta&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are those of the &quot;Balance&quot; and &quot;Organs energy&quot; tabs. Compare the left and the right diagram as on the area diagram: a disbalance may mean a temporary reaction to stress, recovery, a beginning illness, or problems on the conscious (right) or subconscious (left) level. Look for the highest and the lowest organs, and compare scans in the compare mode.&lt;br&gt;&lt;br&gt;The «Show Area diagram» button overlays both diagrams to find the biggest and the smallest (or negative) gaps.&lt;br&gt;&lt;br&gt;The Energy Reserve percentage is experimental and has no norms yet.</source>
        <translation>O valor de cada órgão e sistema baseia-se no parâmetro Energia (Área * Intensidade * Coeficiente de correção).&lt;br&gt;&lt;br&gt;Os valores são os dos separadores «Equilíbrio» e «Energia dos órgãos». Compare o diagrama esquerdo e o direito como no diagrama de área: um desequilíbrio pode significar uma reação temporária ao stress, uma recuperação, uma doença incipiente ou problemas ao nível consciente (direita) ou subconsciente (esquerda). Procure os órgãos mais altos e mais baixos e compare exames no modo de comparação.&lt;br&gt;&lt;br&gt;O botão «Mostrar o diagrama de área» sobrepõe os dois diagramas para encontrar as maiores e as menores diferenças (ou negativas).&lt;br&gt;&lt;br&gt;A percentagem da reserva de energia é experimental e ainda não tem normas.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands.&lt;br&gt;&lt;br&gt;Dimmed columns mean an imbalance below 20% (normal), highlighted columns an imbalance over 20%. A temporary imbalance is a normal adaptation: look for columns that are imbalanced in several scans (one scan in four may be a temporary adaptation). An imbalance over 40% is significant even in one scan (its value is on the &quot;Organs energy&quot; tab).&lt;br&gt;&lt;br&gt;&lt;i&gt;Hint:&lt;/i&gt; concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>Lista dos órgãos e sistemas que têm setores nas duas mãos.&lt;br&gt;&lt;br&gt;As colunas esbatidas indicam um desequilíbrio inferior a 20 % (normal) e as colunas destacadas um desequilíbrio superior a 20 %. Um desequilíbrio temporário é uma adaptação normal: procure as colunas desequilibradas em vários exames (um exame em cada quatro pode ser uma adaptação temporária). Um desequilíbrio superior a 40 % é significativo mesmo num só exame (o seu valor está no separador «Energia dos órgãos»).&lt;br&gt;&lt;br&gt;&lt;i&gt;Sugestão:&lt;/i&gt; concentre-se no máximo em 3 dos órgãos mais desequilibrados.</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;&lt;br&gt;The values equal those of the &quot;Balance&quot; tab and the &quot;Energy reserve&quot; diagrams, plus the averages of the systems. The left square shows the Energy, the right square the Balance; the values follow the name in brackets in the same order. Most digestive organs have sectors on one hand only and therefore show the Energy alone.</source>
        <translation>Lista completa dos órgãos e sistemas com os respetivos níveis de energia e de equilíbrio.&lt;br&gt;&lt;br&gt;Os valores são iguais aos do separador «Equilíbrio» e dos diagramas «Reserva de energia», mais as médias dos sistemas. O quadrado esquerdo mostra a energia e o direito o equilíbrio; os valores seguem o nome entre parênteses, pela mesma ordem. A maioria dos órgãos digestivos tem setores apenas numa mão e por isso mostra só a energia.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.&lt;br&gt;&lt;br&gt;Without a date of birth on the card the Biorhythms tab is not shown. Each cycle has its own wavelength. You can choose the months of the forecast. Days when all three cycles are at the bottom may be difficult for the person.</source>
        <translation>Este gráfico depende da data de nascimento, porque os 3 biorritmos – físico, emocional e intelectual – são calculados a partir dessa data.&lt;br&gt;&lt;br&gt;Sem data de nascimento na ficha, o separador Biorritmos não é mostrado. Cada ciclo tem o seu próprio comprimento de onda. Pode escolher os meses da previsão. Os dias em que os três ciclos estão no ponto mais baixo podem ser difíceis para a pessoa.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>A carregar...</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Guardar música</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(música)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>Ficheiros MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Criar música a partir do alinhamento deste centro</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Criar música a partir do alinhamento deste chakra</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(produtos)</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Órgãos</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Dente</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Recolher</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>o servidor</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Falha na transferência: %1</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(campo energético)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Ficheiros PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>Não foi possível guardar a imagem:
%1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Guardar o campo energético</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(diagrama de área)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(diagrama de energia)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(equilíbrio %1)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(energia dos órgãos)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(yin yang)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(biorritmos)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(dedos)</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(equilíbrio dos órgãos)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Selecione uma pasta para guardar as imagens</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Não foi possível guardar estas imagens:
%1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(Conclusões)</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Lumetra parameters and characterizes the level of physiological stress.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Calm&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Increased&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very high&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Excessive&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy of the whole body:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Decreased&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Heightened&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Balance sympathetic/parasympathetic&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; Joules) – the energy difference of the left and the right side:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Medium&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Resilience&lt;/b&gt; – the ability to recover after stress:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy Reserve&lt;/b&gt; – the energy the body can draw on:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;low level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;lowered level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;averaged level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;normal level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;high level&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;O &lt;b&gt;índice de stress&lt;/b&gt; é calculado a partir de um conjunto de parâmetros do Lumetra e caracteriza o nível de stress fisiológico.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Calma&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Ótimo&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Aumentado&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Alto&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Muito alto&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Excessivo&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energia&lt;/b&gt; – a energia de todo o corpo:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Baixa&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Diminuída&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Ótima&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Elevada&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Alta&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Equilíbrio simpático/parassimpático&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; joules) – a diferença de energia entre o lado esquerdo e o direito:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Ótimo&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Médio&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Alto&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Resiliência&lt;/b&gt; – a capacidade de recuperar após o stress:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Ótima&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Baixa&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Reserva de energia&lt;/b&gt; – a energia a que o corpo pode recorrer:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;nível baixo&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;nível diminuído&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;nível médio&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;nível normal&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;nível alto&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>Reserva de energia* %1%</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Para usar música personalizada, precisa do Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>Partner products</source>
        <translation>Produtos do parceiro</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <source>Reformer</source>
        <translation>Reformador</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Prestativo</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>Realizador</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>Individualista</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Investigador</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>Entusiasta</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>Pacificador</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>Leal</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>Desafiador</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Reformer is moved by a deep wish to be good, to live with integrity and to set right what is wrong. At its core lies the fear of being corrupt, flawed or blameworthy, so it holds itself to high standards and watches its own impulses closely. Its energy is associated with the root centre, the base of stability, security and groundedness: when this centre is steady, the Reformer&apos;s ideals rest on firm ground instead of on constant effort.</source>
        <translation>&lt;b&gt;Tipo 1 – O Reformador&lt;/b&gt;&lt;br&gt;&lt;br&gt;O Reformador é movido por um profundo desejo de ser bom, de viver com integridade e de corrigir o que está errado. No seu âmago está o medo de ser corrupto, imperfeito ou censurável, por isso impõe a si próprio padrões elevados e vigia de perto os seus impulsos. A sua energia está associada ao centro da raiz, a base da estabilidade, da segurança e do enraizamento: quando este centro está firme, os ideais do Reformador assentam em terreno sólido e não num esforço constante.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Helper is moved by the wish to be loved and to feel needed, and it reaches out to people with warmth, attention and practical care. Its core fear is to be unwanted or unworthy of love for its own sake, so it may measure its value by what it gives. Its energy is associated with the heart centre, the place of love, compassion and connection: when this centre is open in both directions, giving and receiving flow with the same ease.</source>
        <translation>&lt;b&gt;Tipo 2 – O Prestativo&lt;/b&gt;&lt;br&gt;&lt;br&gt;O Prestativo é movido pelo desejo de ser amado e de se sentir necessário, e aproxima-se das pessoas com calor, atenção e cuidado prático. O seu medo fundamental é ser indesejado ou não merecer amor por aquilo que é, por isso pode medir o seu valor por aquilo que dá. A sua energia está associada ao centro do coração, o lugar do amor, da compaixão e da ligação: quando este centro está aberto nos dois sentidos, dar e receber fluem com a mesma facilidade.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Achiever is moved by the wish to be valuable, admired and successful, and it has a rare gift for setting goals and reaching them. Its core fear is to be worthless without its accomplishments, so it can come to confuse who it is with what it does. Its energy is associated with the solar plexus, the centre of personal power, confidence and self-esteem: when this centre is healthy, drive comes from genuine worth rather than from the need for recognition.</source>
        <translation>&lt;b&gt;Tipo 3 – O Realizador&lt;/b&gt;&lt;br&gt;&lt;br&gt;O Realizador é movido pelo desejo de ser valioso, admirado e bem-sucedido, e tem um raro talento para definir objetivos e alcançá-los. O seu medo fundamental é não valer nada sem as suas conquistas, por isso pode acabar por confundir quem é com aquilo que faz. A sua energia está associada ao plexo solar, o centro do poder pessoal, da confiança e da autoestima: quando este centro está saudável, o impulso nasce de um valor genuíno e não da necessidade de reconhecimento.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Individualist is moved by the wish to find its true identity and to live a life of meaning and beauty. Its core fear is to have no significance of its own, to be ordinary or to lack something that others seem to have. Its energy is associated with the throat centre, the centre of authentic self-expression, communication and truth-telling: when this centre flows freely, deep feelings find words, art and honest conversation instead of staying locked inside.</source>
        <translation>&lt;b&gt;Tipo 4 – O Individualista&lt;/b&gt;&lt;br&gt;&lt;br&gt;O Individualista é movido pelo desejo de encontrar a sua verdadeira identidade e de viver uma vida cheia de sentido e de beleza. O seu medo fundamental é não ter um significado próprio, ser comum ou carecer de algo que os outros parecem ter. A sua energia está associada ao centro da garganta, o centro da expressão autêntica de si, da comunicação e da verdade: quando este centro flui livremente, os sentimentos profundos encontram palavras, arte e conversas sinceras em vez de ficarem fechados por dentro.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Investigator is moved by the wish to understand the world and to be capable and competent in it. Its core fear is to be helpless, overwhelmed or intruded upon, so it guards its time, energy and privacy with care. Its energy is associated with the brow centre, the centre of insight, perception and inner knowledge: when this centre is clear, keen observation matures into wisdom that can be shared and applied rather than kept at a safe distance.</source>
        <translation>&lt;b&gt;Tipo 5 – O Investigador&lt;/b&gt;&lt;br&gt;&lt;br&gt;O Investigador é movido pelo desejo de compreender o mundo e de ser capaz e competente nele. O seu medo fundamental é ficar desamparado, sobrecarregado ou invadido, por isso protege com cuidado o seu tempo, a sua energia e a sua privacidade. A sua energia está associada ao centro da fronte, o centro da intuição, da perceção e do conhecimento interior: quando este centro está límpido, a observação atenta amadurece numa sabedoria que pode ser partilhada e aplicada, em vez de ficar a uma distância segura.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Loyalist is moved by the wish for security, support and guidance, and it gives great commitment to the people and groups it trusts. Its core fear is to be left without support, alone in an unpredictable world, so it scans ahead for what could go wrong. Its energy is associated with the root centre in its aspect of basic trust, security and safety: when this foundation is firm, vigilance relaxes into calm confidence in oneself and in life.</source>
        <translation>&lt;b&gt;Tipo 6 – O Leal&lt;/b&gt;&lt;br&gt;&lt;br&gt;O Leal é movido pelo desejo de segurança, apoio e orientação, e compromete-se profundamente com as pessoas e os grupos em que confia. O seu medo fundamental é ficar sem apoio, sozinho num mundo imprevisível, por isso antecipa aquilo que pode correr mal. A sua energia está associada ao centro da raiz no seu aspeto de confiança básica, segurança e proteção: quando esta base está firme, a vigilância descontrai-se numa confiança serena em si próprio e na vida.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Enthusiast is moved by the wish to be happy, satisfied and free, and it meets life with curiosity, humour and a quick, inventive mind. Its core fear is to be deprived, trapped or stuck in pain, so it keeps many options open and moves on when things become heavy. Its energy is associated with the sacral centre, the centre of pleasure, spontaneity, creativity and emotional fluidity: when this centre is balanced, joy becomes deep and lasting rather than restless.</source>
        <translation>&lt;b&gt;Tipo 7 – O Entusiasta&lt;/b&gt;&lt;br&gt;&lt;br&gt;O Entusiasta é movido pelo desejo de ser feliz, satisfeito e livre, e encara a vida com curiosidade, humor e uma mente rápida e inventiva. O seu medo fundamental é ser privado, ficar preso ou ficar mergulhado na dor, por isso mantém muitas opções em aberto e segue em frente quando as coisas se tornam pesadas. A sua energia está associada ao centro sacral, o centro do prazer, da espontaneidade, da criatividade e da fluidez emocional: quando este centro está equilibrado, a alegria torna-se profunda e duradoura em vez de inquieta.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Challenger is moved by the wish to protect itself and those it cares for, and to stay in charge of its own life. Its core fear is to be harmed, controlled or at the mercy of others, so it meets the world with directness and strength. Its energy is associated with the solar plexus in its aspect of will, autonomy and assertive energy: when this centre is balanced, raw power becomes steady, generous leadership that makes room for others.</source>
        <translation>&lt;b&gt;Tipo 8 – O Desafiador&lt;/b&gt;&lt;br&gt;&lt;br&gt;O Desafiador é movido pelo desejo de se proteger a si próprio e a quem lhe é querido, e de se manter dono da sua própria vida. O seu medo fundamental é ser magoado, controlado ou ficar à mercê dos outros, por isso enfrenta o mundo com frontalidade e força. A sua energia está associada ao plexo solar no seu aspeto de vontade, autonomia e energia assertiva: quando este centro está equilibrado, a força bruta torna-se uma liderança estável e generosa que dá espaço aos outros.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Peacemaker is moved by the wish for inner stability and peace of mind, and for harmony with the people and the world around it. Its core fear is loss and separation, so it tends to avoid conflict and to blend with the wishes of others. Its energy is associated with the crown centre, the centre of unity, transcendence and spiritual peace: when this centre is awake, the Peacemaker&apos;s calm is alive and present rather than a way of falling asleep to itself.</source>
        <translation>&lt;b&gt;Tipo 9 – O Pacificador&lt;/b&gt;&lt;br&gt;&lt;br&gt;O Pacificador é movido pelo desejo de estabilidade interior e paz de espírito, e de harmonia com as pessoas e o mundo à sua volta. O seu medo fundamental é a perda e a separação, por isso tende a evitar conflitos e a fundir-se com os desejos dos outros. A sua energia está associada ao centro da coroa, o centro da unidade, da transcendência e da paz espiritual: quando este centro está desperto, a calma do Pacificador é viva e presente, e não uma forma de adormecer para si próprio.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the inner critic takes over. The Reformer becomes rigid and demanding, first with itself and then with everyone nearby, and small mistakes feel like proof of failure. Anger is rarely shown openly; it is held back behind politeness and self-control and tends to settle in the body as tension in the jaw, shoulders and lower back. Work turns into an endless list of corrections, rest feels undeserved, and pleasure is put off until everything is perfect, which never happens. It may lecture others or insist on one right way, and then feel lonely behind its own standards. Grounding helps a great deal here: slow walks, time barefoot on the earth and a steady daily routine that includes real breaks. Allowing something to be good enough, naming frustration calmly before it hardens into resentment and treating oneself with the patience one would offer a friend let the energy settle and flow again.</source>
        <translation>Quando a energia deste tipo está bloqueada ou hiperativa, o crítico interior assume o comando. O Reformador torna-se rígido e exigente, primeiro consigo próprio e depois com todos à sua volta, e pequenos erros parecem a prova de um fracasso. A raiva raramente se mostra abertamente; fica contida por trás da cortesia e do autocontrolo e tende a instalar-se no corpo como tensão no maxilar, nos ombros e na zona lombar. O trabalho transforma-se numa lista interminável de correções, o descanso parece imerecido e o prazer é adiado até tudo estar perfeito, o que nunca acontece. Pode dar sermões aos outros ou insistir numa única forma certa de fazer as coisas, e depois sentir-se sozinho por trás dos seus próprios padrões. O enraizamento ajuda muito aqui: caminhadas lentas, tempo descalço sobre a terra e uma rotina diária estável que inclua pausas verdadeiras. Permitir que algo seja suficientemente bom, expressar a frustração com calma antes que endureça em ressentimento e tratar-se com a paciência que se ofereceria a um amigo deixam a energia acalmar e voltar a fluir.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, giving stops being free. The Helper begins to give in order to be loved, anticipates everyone&apos;s needs except its own and quietly keeps count of what it has done. When the care is not returned or noticed, hurt and resentment grow, sometimes voiced as complaints or gentle pressure, sometimes swallowed until they turn into exhaustion. It finds it hard to say no, to ask for help or to accept a compliment, and its sense of worth rises and falls with other people&apos;s moods. The chest may feel tight and the breath shallow, and tiredness builds up because its own rest always comes last. Balance starts with turning some of the attention inward: noticing one&apos;s own needs each day, receiving help without repaying it at once and setting kind but clear limits. Care that includes oneself is more honest and lasts longer.</source>
        <translation>Quando a energia deste tipo está bloqueada ou hiperativa, dar deixa de ser livre. O Prestativo começa a dar para ser amado, antecipa as necessidades de todos menos as suas e faz, em silêncio, as contas ao que já fez. Quando o seu cuidado não é retribuído nem notado, a mágoa e o ressentimento crescem, por vezes expressos em queixas ou numa pressão suave, por vezes engolidos até se transformarem em exaustão. Tem dificuldade em dizer não, em pedir ajuda ou em aceitar um elogio, e o seu sentido de valor sobe e desce com o humor dos outros. O peito pode ficar apertado e a respiração superficial, e o cansaço acumula-se porque o seu próprio descanso fica sempre para o fim. O equilíbrio começa por virar parte da atenção para dentro: notar todos os dias as próprias necessidades, receber ajuda sem a retribuir de imediato e definir limites gentis mas claros. Um cuidado que inclui a própria pessoa é mais honesto e dura mais tempo.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Achiever identifies with its results and its image. Days fill with tasks, targets and comparison, and the inner question changes from how it feels to how it looks. It can work past every sign of tiredness, skip meals and sleep, and adapt itself to whatever seems to earn approval, until it loses touch with its real feelings and wishes. A pause may feel threatening, so rest is treated as wasted time, and success brings less satisfaction than expected. Competitiveness can push people away. A blocked solar plexus may show the opposite way, as low confidence, procrastination and a fear of being seen. It helps to slow the pace on purpose, to keep some time each week free of goals and to ask regularly what one truly wants rather than what would impress. Being valued for who one is, not for what one achieves, restores the inner fire.</source>
        <translation>Quando a energia deste tipo está bloqueada ou hiperativa, o Realizador identifica-se com os seus resultados e com a sua imagem. Os dias enchem-se de tarefas, metas e comparações, e a pergunta interior deixa de ser como se sente para passar a ser que imagem transmite. Pode trabalhar ignorando todos os sinais de cansaço, saltar refeições e horas de sono e adaptar-se a tudo o que pareça trazer-lhe aprovação, até perder o contacto com os seus verdadeiros sentimentos e desejos. Uma pausa pode parecer ameaçadora, por isso o descanso é tratado como tempo perdido, e o sucesso traz menos satisfação do que o esperado. A competitividade pode afastar as pessoas. Um plexo solar bloqueado pode também manifestar-se ao contrário, como pouca confiança, procrastinação e medo de ser visto. Ajuda abrandar o ritmo de propósito, manter todas as semanas algum tempo livre de metas e perguntar-se regularmente o que se quer de verdade, em vez do que impressionaria. Ser valorizado por quem se é, e não pelo que se alcança, reacende o fogo interior.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Individualist turns inward and becomes absorbed in its moods. It may feel misunderstood and different from everyone, long for what seems to be missing and compare its life with the lives of others. Feelings are replayed rather than expressed, and everyday tasks seem flat next to the inner drama. The throat may feel tight and words do not come, or they come out in sudden, dramatic bursts. Withdrawal protects it from being hurt, but it also deepens loneliness and melancholy, and creative work may stop because nothing feels authentic enough. Balance returns through simple, honest expression: saying plainly what one feels, writing, singing or humming, and creating something small every day without judging it. Gentle routines and time in nature help the heart feel at home in ordinary life again.</source>
        <translation>Quando a energia deste tipo está bloqueada ou hiperativa, o Individualista volta-se para dentro e deixa-se absorver pelos seus estados de espírito. Pode sentir-se incompreendido e diferente de todos, ansiar pelo que parece faltar e comparar a sua vida com a dos outros. Os sentimentos são revividos em vez de expressos, e as tarefas do dia a dia parecem insípidas ao lado do drama interior. A garganta pode ficar apertada e as palavras não saem, ou saem em explosões súbitas e dramáticas. O isolamento protege-o de ser magoado, mas também aprofunda a solidão e a melancolia, e o trabalho criativo pode parar porque nada parece suficientemente autêntico. O equilíbrio regressa através de uma expressão simples e honesta: dizer com clareza o que se sente, escrever, cantar ou cantarolar e criar todos os dias algo pequeno sem o julgar. Rotinas suaves e tempo na natureza ajudam o coração a sentir-se de novo em casa na vida comum.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Investigator retreats into the mind. It collects information, analyses and prepares, yet hesitates to act, as if it could never know enough to begin. Time, energy and feelings are rationed, and contact with people may feel like a demand on limited reserves. It can become detached or secretive, lose touch with the body and forget to eat, move or sleep on time. Thoughts keep circling late into the night, and the head feels heavy while the rest of the body feels distant. When the brow centre is overloaded, insight turns into overthinking; when it is blocked, the inner sense of direction becomes clouded. Helpful steps are practical and physical: regular movement, simple meals at fixed times, quiet periods without screens and sharing an idea with a trusted person before it feels finished.</source>
        <translation>Quando a energia deste tipo está bloqueada ou hiperativa, o Investigador refugia-se na mente. Recolhe informação, analisa e prepara-se, mas hesita em agir, como se nunca pudesse saber o suficiente para começar. O tempo, a energia e os sentimentos são racionados, e o contacto com as pessoas pode parecer uma exigência sobre reservas limitadas. Pode tornar-se distante ou reservado, perder o contacto com o corpo e esquecer-se de comer, de se mexer ou de dormir a horas. Os pensamentos continuam a andar às voltas até tarde, e a cabeça parece pesada enquanto o resto do corpo parece distante. Quando o centro da fronte está sobrecarregado, a intuição transforma-se em excesso de pensamento; quando está bloqueado, o sentido interior de orientação fica turvo. Os passos úteis são práticos e físicos: movimento regular, refeições simples a horas fixas, períodos tranquilos sem ecrãs e partilhar uma ideia com uma pessoa de confiança antes de ela parecer acabada.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Loyalist&apos;s vigilance turns into anxiety. It imagines what could go wrong, checks and rechecks, and looks for certainty in rules, authorities or other people, only to doubt them in turn. Trust and suspicion alternate quickly, so it may cling to support one day and rebel against it the next. Decisions are postponed while the mind keeps asking for reassurance that never quite arrives. The body lives on alert: the belly is tense, sleep is light and the legs may feel restless, as if the ground were not steady. Such constant worry is tiring for the person and for those close to it. Balance starts with the body and the present moment: slow breathing into the belly, feeling the feet on the floor and a predictable daily rhythm. Small decisions taken on one&apos;s own judgement, and noticing how often things turned out well, rebuild trust step by step.</source>
        <translation>Quando a energia deste tipo está bloqueada ou hiperativa, a vigilância do Leal transforma-se em ansiedade. Imagina o que pode correr mal, verifica e volta a verificar e procura certezas nas regras, nas autoridades ou nos outros, só para depois duvidar também deles. A confiança e a desconfiança alternam rapidamente, de modo que num dia pode agarrar-se a um apoio e no seguinte revoltar-se contra ele. As decisões são adiadas enquanto a mente continua a pedir uma garantia que nunca chega por completo. O corpo vive em alerta: a barriga está tensa, o sono é leve e as pernas podem ficar inquietas, como se o chão não fosse firme. Uma preocupação tão constante cansa a própria pessoa e quem lhe está próximo. O equilíbrio começa pelo corpo e pelo momento presente: respirar devagar para a barriga, sentir os pés no chão e manter um ritmo diário previsível. Pequenas decisões tomadas segundo o próprio critério e reparar em quantas vezes as coisas correram bem reconstroem a confiança passo a passo.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Enthusiast runs from one experience to the next. Plans multiply, attention scatters, and projects are dropped as soon as something more exciting appears. Boredom and sadness are avoided through constant stimulation: more activity, more entertainment, more plans for the future. Beneath the cheerful surface, restlessness grows, and commitments may feel like traps. The body can be overstimulated and tired at the same time, with irregular sleep and early signs of fatigue ignored. When the sacral centre is blocked instead, joy and creativity go flat and life feels dull. Balance comes from staying with one thing long enough to feel it fully: finishing what was started, allowing quiet evenings, noticing feelings without escaping them and savouring simple pleasures slowly. Depth, not quantity, brings the satisfaction it is looking for.</source>
        <translation>Quando a energia deste tipo está bloqueada ou hiperativa, o Entusiasta corre de uma experiência para a seguinte. Os planos multiplicam-se, a atenção dispersa-se e os projetos são abandonados assim que surge algo mais empolgante. O tédio e a tristeza são evitados com estímulos constantes: mais atividade, mais entretenimento, mais planos para o futuro. Sob a superfície alegre, a inquietação cresce, e os compromissos podem parecer armadilhas. O corpo pode estar ao mesmo tempo sobre-estimulado e cansado, com o sono irregular e os primeiros sinais de fadiga ignorados. Quando, pelo contrário, o centro sacral está bloqueado, a alegria e a criatividade esmorecem e a vida parece monótona. O equilíbrio vem de ficar com uma só coisa tempo suficiente para a sentir plenamente: terminar o que começou, permitir-se noites tranquilas, notar os sentimentos sem fugir deles e saborear devagar os prazeres simples. É a profundidade, e não a quantidade, que traz a satisfação que procura.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Challenger&apos;s strength turns into control. It pushes harder, confronts quickly and finds it difficult to accept limits, whether set by others or by its own body. Anger flares easily and vulnerability hides behind toughness, so people nearby may feel overpowered rather than protected. It may take on too much, ignore tiredness and treat rest as weakness, living in constant readiness to fight. Excess may appear in work, food or other habits, as if intensity were the only way to feel alive. When the will is blocked instead, it feels powerless, and the unused energy turns into irritation. Balance returns when strength is used with awareness: pausing before reacting, channelling intensity into physical activity and allowing trusted people to see softer feelings and to help. Protecting rather than dominating restores the generous heart behind its power.</source>
        <translation>Quando a energia deste tipo está bloqueada ou hiperativa, a força do Desafiador transforma-se em controlo. Pressiona mais, confronta depressa e tem dificuldade em aceitar limites, sejam impostos pelos outros ou pelo próprio corpo. A raiva acende-se facilmente e a vulnerabilidade esconde-se por trás da dureza, por isso quem está por perto pode sentir-se esmagado em vez de protegido. Pode assumir demasiado, ignorar o cansaço e ver o descanso como fraqueza, vivendo sempre pronto para lutar. O excesso pode surgir no trabalho, na comida ou noutros hábitos, como se a intensidade fosse a única forma de se sentir vivo. Quando, pelo contrário, a vontade está bloqueada, sente-se impotente, e a energia não usada transforma-se em irritação. O equilíbrio regressa quando a força é usada com consciência: fazer uma pausa antes de reagir, canalizar a intensidade para a atividade física e deixar que pessoas de confiança vejam os seus sentimentos mais ternos e o ajudem. Proteger em vez de dominar devolve à luz o coração generoso por trás do seu poder.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked, the Peacemaker falls asleep to itself. It avoids conflict by agreeing, postpones its own priorities and fills the day with routine or small distractions instead of what truly matters. It may lose touch with its wishes, opinions and even its anger, which then comes out as quiet stubbornness. Inertia sets in: the body feels heavy, getting started is hard, and time passes without a sense of direction. Outer calm hides inner numbness, and relationships stay pleasant but distant. When the energy is overactive, it may drift into dreams and abstract ideas, far from the body and everyday life. Balance begins with small, concrete steps: naming one personal wish each day and acting on it, moving the body regularly, keeping a simple structure for the day and saying no when something does not fit. Real peace includes oneself.</source>
        <translation>Quando a energia deste tipo está bloqueada, o Pacificador adormece para si próprio. Evita o conflito concordando, adia as suas próprias prioridades e enche o dia de rotina ou de pequenas distrações em vez daquilo que realmente importa. Pode perder o contacto com os seus desejos, as suas opiniões e até com a sua raiva, que surge então como uma teimosia silenciosa. Instala-se a inércia: o corpo parece pesado, custa começar e o tempo passa sem rumo. A calma exterior esconde um entorpecimento interior, e as relações mantêm-se agradáveis mas distantes. Quando a energia está hiperativa, pode perder-se em sonhos e ideias abstratas, longe do corpo e do dia a dia. O equilíbrio começa com passos pequenos e concretos: nomear todos os dias um desejo pessoal e agir de acordo com ele, mexer o corpo com regularidade, manter uma estrutura simples para o dia e dizer não quando algo não encaixa. A verdadeira paz também inclui a própria pessoa.</translation>
    </message>
    <message>
        <source>In balance, the Reformer is wise, fair and discerning. Its high standards remain, but they are held with patience and humour, and mistakes are seen as part of learning rather than as failures. It acts from a calm sense of purpose, does the right thing without needing to be right, and accepts that people and situations can be imperfect and still good. Its presence is steady and grounded, and others feel they can rely on it. The energy that once went into criticism becomes practical service: it improves what can be improved, lets go of the rest and inspires others by example rather than by correction. Rest and pleasure find their natural place in its day.</source>
        <translation>Em equilíbrio, o Reformador é sábio, justo e cheio de discernimento. Os seus padrões elevados mantêm-se, mas são vividos com paciência e humor, e os erros são vistos como parte da aprendizagem e não como fracassos. Age a partir de um sentido sereno de propósito, faz o que está certo sem precisar de ter razão e aceita que as pessoas e as situações podem ser imperfeitas e, ainda assim, boas. A sua presença é estável e enraizada, e os outros sentem que podem contar com ele. A energia que antes ia para a crítica torna-se serviço prático: melhora o que pode ser melhorado, deixa ir o resto e inspira os outros pelo exemplo e não pela correção. O descanso e o prazer encontram o seu lugar natural no seu dia.</translation>
    </message>
    <message>
        <source>In balance, the Helper loves without conditions. It gives because it wants to, not because it needs something in return, and it can receive care, help and appreciation with the same openness. It knows its own needs and looks after them, so its warmth is steady rather than draining. Its empathy is accurate: it offers what the other person actually needs, which sometimes means stepping back and trusting them to find their own way. Relationships around it become freer and more honest. The heart centre is open in both directions, and compassion reaches itself as naturally as it reaches others, which gives its kindness a quiet, lasting strength.</source>
        <translation>Em equilíbrio, o Prestativo ama sem condições. Dá porque quer, não porque precise de algo em troca, e consegue receber cuidado, ajuda e apreço com a mesma abertura. Conhece as suas próprias necessidades e cuida delas, por isso o seu calor é constante em vez de desgastante. A sua empatia é certeira: oferece aquilo de que a outra pessoa realmente precisa, o que por vezes significa dar um passo atrás e confiar que ela encontrará o seu próprio caminho. As relações à sua volta tornam-se mais livres e mais honestas. O centro do coração está aberto nos dois sentidos, e a compaixão chega a si próprio com a mesma naturalidade com que chega aos outros, o que dá à sua bondade uma força tranquila e duradoura.</translation>
    </message>
    <message>
        <source>In balance, the Achiever is authentic, self-assured and genuinely inspiring. It still enjoys goals and achievements, but it chooses them by its own values and no longer needs them to prove its worth. It can rest without guilt, admit uncertainty and celebrate the success of others as sincerely as its own. Its energy, confidence and practical skill go into projects that matter, and its efficiency serves people rather than image. Others are encouraged to grow by its example. The solar plexus is warm and steady: self-esteem rests on who it is, and its drive comes from a quiet inner fire rather than from the need to be admired.</source>
        <translation>Em equilíbrio, o Realizador é autêntico, seguro de si e verdadeiramente inspirador. Continua a gostar de metas e conquistas, mas escolhe-as segundo os seus próprios valores e já não precisa delas para provar o seu valor. Consegue descansar sem culpa, admitir a incerteza e celebrar o sucesso dos outros com a mesma sinceridade que o seu. A sua energia, confiança e competência prática vão para projetos que importam, e a sua eficiência serve as pessoas e não a imagem. O seu exemplo incentiva os outros a crescer. O plexo solar está quente e estável: a autoestima assenta em quem ele é, e o seu impulso vem de um fogo interior sereno e não da necessidade de ser admirado.</translation>
    </message>
    <message>
        <source>In balance, the Individualist is creative, emotionally honest and deeply humane. It knows its feelings well and can express them clearly and kindly without being carried away by them. Instead of searching for what is missing, it finds meaning and beauty in ordinary life and in its own experience, including the painful parts. Its sensitivity becomes a gift: it understands the emotions of others and helps them feel seen. It speaks its truth simply, listens with care and turns inner life into art or conversation. The throat centre flows freely, and identity rests on authenticity rather than on being different.</source>
        <translation>Em equilíbrio, o Individualista é criativo, emocionalmente honesto e profundamente humano. Conhece bem os seus sentimentos e consegue exprimi-los com clareza e gentileza sem se deixar arrastar por eles. Em vez de procurar o que falta, encontra sentido e beleza na vida comum e na sua própria experiência, incluindo as partes dolorosas. A sua sensibilidade torna-se um dom: compreende as emoções dos outros e ajuda-os a sentirem-se vistos. Diz a sua verdade com simplicidade, ouve com atenção e transforma a vida interior em arte ou em conversa. O centro da garganta flui livremente, e a identidade assenta na autenticidade e não em ser diferente.</translation>
    </message>
    <message>
        <source>In balance, the Investigator is perceptive, clear-minded and visionary. Its curiosity and capacity for deep concentration lead to real understanding, and it is willing to share what it knows in ways others can use. It feels competent enough to engage with the world and trusts that its energy will be renewed. It stays connected to the body and to people, takes part in life instead of only observing it and acts on its insights. Its calm, objective view helps others see situations more clearly. The brow centre is open and quiet: knowledge turns into wisdom, and inner knowing guides decisions with simple, steady confidence.</source>
        <translation>Em equilíbrio, o Investigador é perspicaz, lúcido e visionário. A sua curiosidade e a sua capacidade de concentração profunda conduzem a uma compreensão real, e está disposto a partilhar o que sabe de formas que os outros possam usar. Sente-se competente o suficiente para se envolver com o mundo e confia que a sua energia se renovará. Mantém-se ligado ao corpo e às pessoas, participa na vida em vez de apenas a observar e age segundo aquilo que compreende. O seu olhar calmo e objetivo ajuda os outros a ver as situações com mais clareza. O centro da fronte está aberto e tranquilo: o conhecimento torna-se sabedoria, e o saber interior orienta as decisões com uma confiança simples e estável.</translation>
    </message>
    <message>
        <source>In balance, the Loyalist is courageous, trustworthy and warm. It has found a secure place within itself, so it can trust its own judgement while staying open to good advice. Its gift for foreseeing problems becomes practical wisdom: it prepares sensibly and then lets go of worry. It is committed to the people and causes it believes in, and it creates cooperation, safety and a sense of belonging around it. Doubt no longer holds it back; it can act even when not everything is certain. The root centre feels firm and settled, the body relaxed and alert, and its loyalty is given freely rather than out of fear of being left alone.</source>
        <translation>Em equilíbrio, o Leal é corajoso, digno de confiança e caloroso. Encontrou um lugar seguro dentro de si, por isso consegue confiar no seu próprio juízo sem deixar de estar aberto a bons conselhos. O seu dom para prever problemas torna-se sabedoria prática: prepara-se com sensatez e depois larga a preocupação. Compromete-se com as pessoas e as causas em que acredita e cria à sua volta cooperação, segurança e sentimento de pertença. A dúvida já não o trava; consegue agir mesmo quando nem tudo é certo. O centro da raiz sente-se firme e assente, o corpo descontraído e atento, e a sua lealdade é dada livremente e não por medo de ficar sozinho.</translation>
    </message>
    <message>
        <source>In balance, the Enthusiast is joyful, grateful and deeply present. Its curiosity and creativity remain, but they are focused: it can stay with one experience, one person or one project and find richness there. It accepts that life includes difficult feelings and can go through them without running away, which makes its happiness real and lasting. Its many ideas turn into concrete achievements, and its optimism lifts the people around it. It enjoys simple pleasures fully and knows when enough is enough. The sacral centre flows freely: spontaneity and playfulness are balanced by steadiness, and contentment comes from within.</source>
        <translation>Em equilíbrio, o Entusiasta é alegre, grato e profundamente presente. A sua curiosidade e criatividade mantêm-se, mas estão focadas: consegue ficar com uma experiência, uma pessoa ou um projeto e encontrar aí riqueza. Aceita que a vida inclui sentimentos difíceis e consegue atravessá-los sem fugir, o que torna a sua felicidade real e duradoura. As suas muitas ideias transformam-se em realizações concretas, e o seu otimismo anima as pessoas à sua volta. Desfruta plenamente dos prazeres simples e sabe quando já chega. O centro sacral flui livremente: a espontaneidade e o espírito brincalhão são equilibrados pela constância, e o contentamento vem de dentro.</translation>
    </message>
    <message>
        <source>In balance, the Challenger is generous, protective and big-hearted. Its great strength is used with restraint and for the good of others: it stands up for those who cannot defend themselves and makes room in which people can grow. It is confident enough to show its softer side, to admit mistakes and to let others lead when that is right. Its directness is honest without being harsh, and its presence gives a sense of safety. It respects the limits of its own body and rests when needed. Will and heart work together: autonomy and assertive energy serve a larger purpose, and its leadership is both strong and kind.</source>
        <translation>Em equilíbrio, o Desafiador é generoso, protetor e de grande coração. Usa a sua grande força com contenção e para o bem dos outros: defende quem não se consegue defender e cria espaço onde as pessoas podem crescer. É seguro o suficiente para mostrar o seu lado mais terno, admitir erros e deixar que outros liderem quando é o certo. A sua frontalidade é honesta sem ser dura, e a sua presença transmite segurança. Respeita os limites do próprio corpo e descansa quando é preciso. Vontade e coração trabalham juntos: a autonomia e a energia assertiva servem um propósito maior, e a sua liderança é ao mesmo tempo forte e bondosa.</translation>
    </message>
    <message>
        <source>In balance, the Peacemaker is serene, present and fully awake to its own life. Its peace is no longer bought by avoiding conflict; it can hold its own position calmly and still listen to others with real openness. It knows what it wants and acts on it with steady energy, while remaining patient and accepting. People feel at ease with it, and it has a natural gift for bringing different views together. It is connected to the body, to others and to something larger than itself. The crown centre is open, and its calm is alive: unity and spiritual peace are felt in everyday life, not only in quiet moments.</source>
        <translation>Em equilíbrio, o Pacificador é sereno, presente e plenamente desperto para a sua própria vida. A sua paz já não é comprada à custa de evitar conflitos; consegue manter a sua posição com calma e, ainda assim, ouvir os outros com verdadeira abertura. Sabe o que quer e age de acordo com isso com uma energia constante, sem deixar de ser paciente e acolhedor. As pessoas sentem-se à vontade com ele, e tem um dom natural para aproximar pontos de vista diferentes. Está ligado ao corpo, aos outros e a algo maior do que ele próprio. O centro da coroa está aberto, e a sua calma está viva: a unidade e a paz espiritual sentem-se no dia a dia, e não apenas nos momentos de silêncio.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>Desvio</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>u.r.</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Criado (duração)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Criado</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Últimos exames</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Experiências</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Enviar...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Enviar para um utilizador</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Filtrar por data</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Filtrar por tipo</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Cortar para colar noutra ficha</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Colar experiência</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Escreva para procurar...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Adicionar uma nota</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar alterações</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Escreva o texto...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Introduza o NOME DE UTILIZADOR do utilizador %1 a quem quer enviar a experiência.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Erro ao enviar a experiência.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> A experiência já foi enviada.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Nome de utilizador inválido.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>A experiência foi enviada.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Eliminar a experiência?</translation>
    </message>
    <message>
        <source>These experiments are not downloaded yet and were left out: %1</source>
        <translation>Estas experiências ainda não foram transferidas e foram ignoradas: %1</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Criado (duração)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Criado</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>A carregar...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Erro ao carregar o ficheiro da experiência.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Falha na transferência: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>O ficheiro transferido está danificado.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Exames energéticos</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Do utilizador</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Criado (duração)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Criado</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Exames recebidos</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Before-After</source>
        <translation>Antes-Depois</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Exame de meditação</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Erro de ligação ao servidor. Verifique a ligação à Internet.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>Valor de retorno inválido.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Opções de exportação</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Setores</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagem completa</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Selecione pelo menos um parâmetro e um setor</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>A carregar imagens...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Redimensionar imagem...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Copiar a imagem para a área de transferência</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Selecionar uma imagem</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>Imagens JPEG (*.jpg *jpeg)
Imagens PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>Notícias</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Ler tudo</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>Imagem completa</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Olho direito</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Ouvido direito, nariz, seio maxilar</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Maxilar, dentes do lado direito</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Tireoide, garganta, laringe, traqueia</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Maxilar, dentes do lado esquerdo</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Ouvido esquerdo, nariz, seio maxilar</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Olho esquerdo</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Zona cerebral (córtex)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Coluna – zona cervical</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Coluna – zona torácica</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Coluna – zona lombar</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Sacro, próstata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Sacro</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Cóccix, pelve menor, próstata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Cóccix, pelve menor</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Ceco</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Apêndice</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Cólon ascendente</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Cólon transverso</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Zona torácica, sistema respiratório</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Sistema imunitário</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Vesícula biliar</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Fígado</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rim direito</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Sistema cardiovascular</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Zona cerebral (vasos)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hipófise</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Tireoide</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Pâncreas</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Glândula suprarrenal</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Sistema urogenital</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Baço</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Sistema nervoso</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotálamo</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epífise</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duodeno</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Íleo</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Sistema respiratório</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Glândulas mamárias, sistema respiratório</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Coração</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vasos coronários</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Cólon descendente</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Cólon sigmoide</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Reto, próstata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Reto</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Rim esquerdo</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Zona abdominal</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Lado esquerdo do coração</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Jejuno</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Lado direito do coração</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Editar imagem</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Remover a imagem do dedo</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>Sector</source>
        <translation>Setor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Dedo</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Área (C)</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energia (C)</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Área interior</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Ruído interior</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Ruído interior (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Área normalizada</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>CF</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Comprimento do contorno interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Comprimento do contorno exterior</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Área do contorno exterior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raio do contorno interior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raio do contorno exterior</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Nível de ruído</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Ângulo inicial</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Ângulo final</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Área (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Área interior</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Ruído interior</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Ruído interior (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Área normalizada</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>CF</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Comprimento do contorno interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Comprimento do contorno exterior</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Área do contorno exterior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raio do contorno interior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raio do contorno exterior</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energia (C)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Índice inicial do contorno</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Índice final do contorno</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Polegar direito</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Indicador direito</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Médio direito</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Anelar direito</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Mindinho direito</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Polegar esquerdo</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Indicador esquerdo</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Médio esquerdo</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Anelar esquerdo</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Mindinho esquerdo</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Polegar da mão direita</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Indicador da mão direita</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Médio da mão direita</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Anelar da mão direita</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Mindinho da mão direita</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Polegar da mão esquerda</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Indicador da mão esquerda</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Médio da mão esquerda</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Anelar da mão esquerda</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Mindinho da mão esquerda</translation>
    </message>
</context>
<context>
    <name>FingerWindows</name>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Não foi possível escrever o ficheiro %1.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Sem imagem</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>Opções do relatório</translation>
    </message>
    <message>
        <source>About Lumetra</source>
        <translation>Sobre o Lumetra</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Estilo de vida</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Campo energético</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagrama de área</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagrama de energia</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Equilíbrio energético</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centros nervosos</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagrama</translation>
    </message>
    <message>
        <source>description</source>
        <translation>descrição</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dentes</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorritmos</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Meridianos Yin – Yang</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Estado funcional dos órgãos e sistemas</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Pré-visualização da imagem</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Sem imagem</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Número de píxeis</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidade</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>Ângulo (graus)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distância</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Contorno interior</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Contorno exterior</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Largura do brilho</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Erro de ligação ao servidor. Verifique a ligação à Internet.</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>Valor de retorno inválido</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Aguarde...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>KVXDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Sem etiqueta</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Etiqueta vazia</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Editar etiquetas...</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>Etiquetas [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Adicionar etiquetas</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Adicionar etiqueta</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Ir para</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Eliminar a etiqueta?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Introduza uma etiqueta</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Intervalo das etiquetas</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutos</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Sufixo</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Português</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <source>Physical activity</source>
        <translation>Atividade física</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Alimentação</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>Psicologia</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>Regime do dia</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>Atividade hormonal</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Lifestyle</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Ideal</source>
        <comment>Lifestyle</comment>
        <translation>Ideal</translation>
    </message>
    <message>
        <source>This sphere is directly associated with the state of the lower back, pelvis zone, and lower dan tien (center of gravity). Due to the excessive time that many of us sit during the day and lack of movement, our spine is can suffer the most.</source>
        <translation>Esta esfera está diretamente ligada ao estado da zona lombar, da pelve e do dantian inferior (o centro de gravidade). Como muitos de nós passam demasiado tempo sentados durante o dia e se mexem pouco, é a coluna que costuma sofrer mais.</translation>
    </message>
    <message>
        <source>Three main aspects of nutrition habits are: quality of the food, the amount consumed, and the timing of each meal. Considering all of these can lead to a better quality of life. Here, we take into consideration organs that are involved in digestion, and the filtering of consumed food and liquids.</source>
        <translation>Os hábitos alimentares têm três aspetos principais: a qualidade dos alimentos, a quantidade ingerida e o horário de cada refeição. Ter tudo isto em conta melhora a qualidade de vida. Aqui consideramos os órgãos envolvidos na digestão e na filtragem dos alimentos e líquidos ingeridos.</translation>
    </message>
    <message>
        <source>As we spend a lot of time indoors, we are breathing “dead” air and are exposed to excessive doses of EMFs and sometimes radioactivity and other toxic exposures. Here we look into respiratory system and overall “noise” in the system.</source>
        <translation>Como passamos muito tempo em espaços fechados, respiramos ar «morto» e estamos expostos a doses excessivas de campos eletromagnéticos e, por vezes, a radioatividade e outras substâncias tóxicas. Aqui analisamos o sistema respiratório e o «ruído» geral do organismo.</translation>
    </message>
    <message>
        <source>Constant stress, the accelerated speed of life, and excessive consumption of information are affecting our Energy, Stress, and Balance levels, and also our nervous system functioning. Psychological balance is taken into consideration here too.</source>
        <translation>O stress constante, o ritmo de vida acelerado e o excesso de informação afetam os nossos níveis de energia, stress e equilíbrio, bem como o funcionamento do sistema nervoso. Aqui também se tem em conta o equilíbrio psicológico.</translation>
    </message>
    <message>
        <source>Sleeping in this century is highly disturbed by blue light/electric lights, and excessive use of computers and smartphones. The brain and eyes are being affected the most by an imbalanced sleeping regime.</source>
        <translation>Hoje o sono é muito perturbado pela luz azul e pela luz elétrica, e pelo uso excessivo de computadores e smartphones. O cérebro e os olhos são os mais afetados por um ritmo de sono desequilibrado.</translation>
    </message>
    <message>
        <source>Hormones control many processes in our body and regulate energy levels. Excessive sexual activity, endocrine disruptions, and many other factors can deplete hormonal energy.</source>
        <translation>As hormonas controlam muitos processos do organismo e regulam os níveis de energia. A atividade sexual excessiva, as perturbações endócrinas e muitos outros fatores podem esgotar a energia hormonal.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>Esfera do estilo de vida</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Enhance Physical Vitality &amp;amp; Movement&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Let movement become your daily prayer.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily Movement:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk every day:&lt;/b&gt; 30 to 45 minutes at a steady pace, ideally outdoors and in daylight.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Break long sitting:&lt;/b&gt; stand up every 45 to 60 minutes, roll your shoulders and stretch your back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Use every chance:&lt;/b&gt; take the stairs, walk or cycle short distances and carry your own shopping.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Move with joy:&lt;/b&gt; dancing, swimming or playing with children count as movement too.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Therapeutic Exercises:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Morning mobility:&lt;/b&gt; ten minutes of gentle stretching for the lower back, hips and spine.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Core strength:&lt;/b&gt; short, regular sessions of planks or bridges support the pelvis and lower back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Slow practices:&lt;/b&gt; yoga, tai chi or qigong build strength, balance and awareness of the lower dan tien.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Balance work:&lt;/b&gt; stand on one leg while brushing your teeth.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Additional Tips:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm up first:&lt;/b&gt; prepare your joints before any effort and cool down afterwards.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rest well:&lt;/b&gt; muscles grow stronger between sessions, so plan lighter days and sleep enough.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sit well:&lt;/b&gt; feet flat on the floor, hips slightly above the knees, screen at eye level.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Listen to your body:&lt;/b&gt; discomfort is a signal to slow down, not to push through.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Estilo de vida holístico para reforçar a vitalidade física &amp;amp; o movimento&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Faça do movimento a sua oração diária.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Movimento diário:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Caminhe todos os dias:&lt;/b&gt; 30 a 45 minutos a um ritmo constante, de preferência ao ar livre e à luz do dia.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Interrompa o tempo sentado:&lt;/b&gt; levante-se a cada 45 a 60 minutos, rode os ombros e alongue as costas.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Aproveite todas as ocasiões:&lt;/b&gt; suba pelas escadas, faça os trajetos curtos a pé ou de bicicleta e carregue as suas próprias compras.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mexa-se com alegria:&lt;/b&gt; dançar, nadar ou brincar com crianças também conta como movimento.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Exercícios terapêuticos:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Mobilidade matinal:&lt;/b&gt; dez minutos de alongamentos suaves para a zona lombar, as ancas e a coluna.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Força do core:&lt;/b&gt; sessões curtas e regulares de pranchas ou pontes apoiam a bacia e a zona lombar.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Práticas lentas:&lt;/b&gt; ioga, tai chi ou qigong desenvolvem força, equilíbrio e consciência do dantian inferior.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Equilíbrio:&lt;/b&gt; fique num só pé enquanto lava os dentes.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Dicas adicionais:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Aqueça primeiro:&lt;/b&gt; prepare as articulações antes de qualquer esforço e volte à calma no fim.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Descanse bem:&lt;/b&gt; os músculos fortalecem-se entre as sessões, por isso planeie dias mais leves e durma o suficiente.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sente-se bem:&lt;/b&gt; pés assentes no chão, ancas ligeiramente acima dos joelhos, ecrã à altura dos olhos.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ouça o seu corpo:&lt;/b&gt; o desconforto é um sinal para abrandar, não para insistir.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Ignite Digestive Fire &amp;amp; Nutritional Harmony&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;What, when, and how you eat can turn food into pure energy.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Meal Timing (Eat with the Sun!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm start:&lt;/b&gt; a light, warm breakfast within two hours of waking.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Main meal at midday:&lt;/b&gt; digestion is strongest when the sun is highest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light dinner:&lt;/b&gt; eat early, keep it simple and finish about three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; keep meals at similar times each day and avoid constant snacking.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Golden Rules:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh and whole:&lt;/b&gt; prefer seasonal, home-cooked food with plenty of vegetables, whole grains and pulses.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Moderate portions:&lt;/b&gt; stop when you feel about three-quarters full.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Eat calmly:&lt;/b&gt; sit down, chew slowly, keep screens away from the table and give each meal your attention.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Drink between meals:&lt;/b&gt; take water mostly between meals rather than large amounts with food.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Digestive Boosters:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm water:&lt;/b&gt; a glass of warm water in the morning gently wakes the digestion.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kitchen spices:&lt;/b&gt; ginger, cumin, fennel and coriander support the digestive fire.&lt;/li&gt;&lt;li&gt;&lt;b&gt;A short walk:&lt;/b&gt; ten minutes of easy walking after meals helps digestion and keeps you light.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lighter evenings:&lt;/b&gt; go easy on heavy, fried and very sweet food late in the day.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Estilo de vida holístico para avivar o fogo digestivo &amp;amp; a harmonia alimentar&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;O que, quando e como come pode transformar a comida em energia pura.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Horário das refeições (coma com o sol!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Início quente:&lt;/b&gt; um pequeno-almoço leve e quente nas duas horas seguintes a acordar.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Refeição principal ao meio-dia:&lt;/b&gt; a digestão é mais forte quando o sol está mais alto.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Jantar leve:&lt;/b&gt; jante cedo, de forma simples, e termine cerca de três horas antes de dormir.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Horários regulares:&lt;/b&gt; faça as refeições a horas semelhantes todos os dias e evite petiscar constantemente.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Regras de ouro:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresco e integral:&lt;/b&gt; prefira comida da época e caseira, com muitos legumes, cereais integrais e leguminosas.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Porções moderadas:&lt;/b&gt; pare quando se sentir saciado a cerca de três quartos.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Coma com calma:&lt;/b&gt; sente-se, mastigue devagar, mantenha os ecrãs longe da mesa e dê atenção a cada refeição.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Beba entre as refeições:&lt;/b&gt; beba água sobretudo entre as refeições, e não em grandes quantidades durante.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Apoios à digestão:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Água morna:&lt;/b&gt; um copo de água morna de manhã desperta suavemente a digestão.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Especiarias da cozinha:&lt;/b&gt; gengibre, cominhos, funcho e coentros apoiam o fogo digestivo.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Uma caminhada curta:&lt;/b&gt; dez minutos de caminhada tranquila depois das refeições ajudam a digestão e mantêm-no leve.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Noites mais leves:&lt;/b&gt; ao fim do dia, modere os alimentos pesados, fritos e muito doces.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Harmonize with Your Living Environment&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Your surroundings shape your healing.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Grounding &amp;amp; Earthing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Barefoot time:&lt;/b&gt; walk on grass, sand or soil for a few minutes whenever you can.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Outdoor breaks:&lt;/b&gt; step outside several times a day, even briefly.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Green time:&lt;/b&gt; spend at least two hours a week in parks, forests or by water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mindful steps:&lt;/b&gt; on a walk, notice the ground under your feet and the air on your skin.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Natural Elements:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh air:&lt;/b&gt; open the windows wide for a few minutes every morning and evening.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plants:&lt;/b&gt; green plants freshen indoor air and soften the mood of a room.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural materials:&lt;/b&gt; choose wood, cotton, linen and wool where you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Living Space:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fewer devices:&lt;/b&gt; keep phones and electronics out of the bedroom and switch off the wireless network at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; open the curtains during the day and, if you can, work near a window.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear spaces:&lt;/b&gt; a tidy, uncluttered room calms the mind.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Water Therapy:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Clean water:&lt;/b&gt; drink filtered water in small amounts through the day, at room temperature or warm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contrast showers:&lt;/b&gt; end your shower with half a minute of cool water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural water:&lt;/b&gt; swim or walk by lakes, rivers or the sea when you can.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Estilo de vida holístico em harmonia com o seu ambiente&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;O que o rodeia molda a sua cura.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Ligação à terra &amp;amp; earthing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tempo descalço:&lt;/b&gt; caminhe alguns minutos sobre relva, areia ou terra sempre que puder.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pausas ao ar livre:&lt;/b&gt; saia várias vezes por dia, mesmo que por pouco tempo.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Tempo verde:&lt;/b&gt; passe pelo menos duas horas por semana em parques, florestas ou junto à água.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Passos conscientes:&lt;/b&gt; durante um passeio, repare no chão debaixo dos pés e no ar na pele.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Elementos naturais:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Ar fresco:&lt;/b&gt; abra bem as janelas durante alguns minutos todas as manhãs e todas as noites.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plantas:&lt;/b&gt; as plantas verdes refrescam o ar interior e suavizam o ambiente de uma divisão.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Materiais naturais:&lt;/b&gt; escolha madeira, algodão, linho e lã sempre que puder.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Espaço de vida:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Menos aparelhos:&lt;/b&gt; mantenha telemóveis e aparelhos eletrónicos fora do quarto e desligue o Wi-Fi à noite.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Luz natural:&lt;/b&gt; abra as cortinas durante o dia e, se puder, trabalhe perto de uma janela.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Espaços desimpedidos:&lt;/b&gt; uma divisão arrumada e sem excessos acalma a mente.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Hidroterapia:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Água limpa:&lt;/b&gt; beba água filtrada em pequenas quantidades ao longo do dia, à temperatura ambiente ou morna.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Duches de contraste:&lt;/b&gt; termine o duche com meio minuto de água fresca.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Águas naturais:&lt;/b&gt; nade ou passeie junto a lagos, rios ou ao mar sempre que puder.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Strengthen Mental Clarity &amp;amp; Emotional Balance&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Peace of mind is the foundation of every other wellness pillar.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Breath &amp;amp; Mind Practices:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Slow breathing:&lt;/b&gt; five minutes of calm belly breathing twice a day, with a longer out-breath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meditation:&lt;/b&gt; ten quiet minutes each morning settle the nervous system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pause points:&lt;/b&gt; take three conscious breaths before meals, calls and meetings.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Body scan:&lt;/b&gt; before sleep, move your attention slowly from head to feet and release tension.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Mindful Living:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Information diet:&lt;/b&gt; set fixed times for news and social media and keep the first and last hour of the day free of them.&lt;/li&gt;&lt;li&gt;&lt;b&gt;One thing at a time:&lt;/b&gt; finish a task before starting the next.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nature:&lt;/b&gt; time outdoors, even a short walk in a park, restores attention and eases tension.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Real breaks:&lt;/b&gt; a short pause away from the screen every ninety minutes.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Emotional Detox:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Journaling:&lt;/b&gt; spend a few minutes writing about what weighs on you, then close the notebook and let it rest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Connection:&lt;/b&gt; talk regularly with people you trust, and ask for support when you need it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Creative release:&lt;/b&gt; music, drawing or dancing let feelings move.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gratitude:&lt;/b&gt; end the day by noting three good things, however small.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Estilo de vida holístico para fortalecer a clareza mental &amp;amp; o equilíbrio emocional&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;A paz de espírito é a base de todos os outros pilares do bem-estar.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Práticas de respiração &amp;amp; mente:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Respiração lenta:&lt;/b&gt; cinco minutos de respiração abdominal calma duas vezes por dia, com uma expiração mais longa.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meditação:&lt;/b&gt; dez minutos de silêncio todas as manhãs acalmam o sistema nervoso.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pontos de pausa:&lt;/b&gt; faça três respirações conscientes antes das refeições, das chamadas e das reuniões.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Varrimento corporal:&lt;/b&gt; antes de dormir, leve a atenção devagar da cabeça aos pés e liberte a tensão.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Viver com atenção plena:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Dieta de informação:&lt;/b&gt; defina horários fixos para as notícias e as redes sociais e mantenha livres delas a primeira e a última hora do dia.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Uma coisa de cada vez:&lt;/b&gt; termine uma tarefa antes de começar a seguinte.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natureza:&lt;/b&gt; o tempo ao ar livre, mesmo uma curta caminhada num parque, restaura a atenção e alivia a tensão.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pausas verdadeiras:&lt;/b&gt; uma pequena pausa longe do ecrã a cada noventa minutos.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Desintoxicação emocional:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Diário:&lt;/b&gt; escreva durante alguns minutos sobre o que o preocupa, depois feche o caderno e deixe repousar.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ligação:&lt;/b&gt; fale regularmente com pessoas de confiança e peça apoio quando precisar.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Expressão criativa:&lt;/b&gt; a música, o desenho ou a dança põem os sentimentos em movimento.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gratidão:&lt;/b&gt; termine o dia a anotar três coisas boas, por mais pequenas que sejam.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Restore Deep, Restorative Sleep&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Sleep is your built-in healing system. Respect its rhythm.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Optimal Timing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Early nights:&lt;/b&gt; go to bed between 10 and 11 pm, when the body naturally winds down.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fixed rhythm:&lt;/b&gt; wake at the same time every day, weekends included.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning light:&lt;/b&gt; get daylight on your face soon after waking to set your inner clock.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Wind-down hour:&lt;/b&gt; treat the last hour of the evening as a slow, quiet transition to rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sleep Prep Rituals:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens off:&lt;/b&gt; put phones and computers away one hour before bed and dim the lights.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cool, dark room:&lt;/b&gt; keep the bedroom quiet, dark, slightly cool and well aired, and use it for sleep rather than work.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm evening:&lt;/b&gt; a warm herbal drink, light reading, gentle stretching or a warm foot bath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Let the day go:&lt;/b&gt; write tomorrow&apos;s tasks on paper before bed so the mind can rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bonus:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Short naps:&lt;/b&gt; keep daytime naps under 20 minutes and before 3 pm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Early, light dinner:&lt;/b&gt; eat at least three hours before bed and avoid coffee after midday.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daytime activity:&lt;/b&gt; movement and fresh air during the day make it easier to fall asleep at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing in bed:&lt;/b&gt; slow, even breaths with a longer out-breath help the body shift into rest.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Estilo de vida holístico para recuperar um sono profundo e reparador&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;O sono é o seu sistema de cura integrado. Respeite o seu ritmo.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Horário ideal:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Deitar cedo:&lt;/b&gt; vá para a cama entre as 22h e as 23h, quando o corpo abranda naturalmente.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ritmo fixo:&lt;/b&gt; acorde à mesma hora todos os dias, incluindo ao fim de semana.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Luz da manhã:&lt;/b&gt; apanhe luz do dia no rosto pouco depois de acordar para acertar o relógio interno.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Hora de abrandar:&lt;/b&gt; faça da última hora da noite uma transição lenta e tranquila para o descanso.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rituais para dormir:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Ecrãs desligados:&lt;/b&gt; ponha de lado o telemóvel e o computador uma hora antes de se deitar e baixe as luzes.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Quarto fresco e escuro:&lt;/b&gt; mantenha o quarto silencioso, escuro, ligeiramente fresco e bem arejado, e use-o para dormir e não para trabalhar.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Noite calma:&lt;/b&gt; um chá de ervas quente, uma leitura leve, alongamentos suaves ou um escalda-pés quente.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Deixe ir o dia:&lt;/b&gt; antes de se deitar, escreva em papel as tarefas de amanhã para que a mente possa descansar.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bónus:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Sestas curtas:&lt;/b&gt; mantenha as sestas abaixo de 20 minutos e antes das 15h.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Jantar cedo e leve:&lt;/b&gt; coma pelo menos três horas antes de se deitar e evite o café depois do meio-dia.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Atividade durante o dia:&lt;/b&gt; movimento e ar fresco durante o dia facilitam adormecer à noite.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Respirar na cama:&lt;/b&gt; respirações lentas e regulares, com uma expiração mais longa, ajudam o corpo a entrar em repouso.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Balance Hormones &amp;amp; Internal Rhythms&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Hormonal harmony is the silent architect of your vitality.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Lifestyle Sync:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular days:&lt;/b&gt; steady times for meals, activity and sleep keep inner rhythms stable.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Less stress:&lt;/b&gt; plan a little recovery every day, because ongoing stress unsettles the whole hormonal balance.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light and dark:&lt;/b&gt; morning daylight and dark evenings support natural cycles.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Movement &amp;amp; Monitoring:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderate exercise:&lt;/b&gt; regular and enjoyable movement, not exhausting workouts that drain your energy.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Strength and stretch:&lt;/b&gt; combine muscle work with calm practices such as yoga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your values checked regularly by your doctor, especially when you notice changes in your energy or cycle.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Supplements &amp;amp; Add-ons:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Whole food first:&lt;/b&gt; healthy fats, minerals and vitamins from varied meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Seeds and greens:&lt;/b&gt; flax, pumpkin and sesame seeds and leafy greens enrich everyday meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ask before you take:&lt;/b&gt; discuss any supplement with a qualified professional.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sexual &amp;amp; Reproductive Hormone Support:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderation:&lt;/b&gt; respect the body&apos;s need for rest and recovery.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Warmth:&lt;/b&gt; keep the lower back and pelvis warm, especially in the cold seasons.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Closeness:&lt;/b&gt; affection and emotional intimacy nourish hormonal energy.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Estilo de vida holístico para equilibrar as hormonas &amp;amp; os ritmos internos&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;A harmonia hormonal é a arquiteta silenciosa da sua vitalidade.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Viver em sintonia:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Dias regulares:&lt;/b&gt; horários estáveis para as refeições, a atividade e o sono mantêm estáveis os ritmos internos.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Menos stress:&lt;/b&gt; reserve todos os dias algum tempo para recuperar, porque o stress contínuo perturba todo o equilíbrio hormonal.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Luz e escuridão:&lt;/b&gt; a luz da manhã e as noites escuras apoiam os ciclos naturais.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Movimento &amp;amp; acompanhamento:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Exercício moderado:&lt;/b&gt; movimento regular e agradável, e não treinos exaustivos que esgotam a sua energia.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Força e alongamento:&lt;/b&gt; combine o trabalho muscular com práticas calmas como o ioga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Exames:&lt;/b&gt; peça ao seu médico que verifique regularmente os seus valores, sobretudo quando notar alterações na sua energia ou no seu ciclo.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Suplementos &amp;amp; complementos:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Primeiro, alimentos integrais:&lt;/b&gt; gorduras saudáveis, minerais e vitaminas a partir de refeições variadas.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sementes e folhas verdes:&lt;/b&gt; sementes de linhaça, abóbora e sésamo e os legumes de folha verde enriquecem as refeições do dia a dia.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pergunte antes de tomar:&lt;/b&gt; fale sobre qualquer suplemento com um profissional qualificado.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Apoio às hormonas sexuais &amp;amp; reprodutivas:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderação:&lt;/b&gt; respeite a necessidade de descanso e recuperação do corpo.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calor:&lt;/b&gt; mantenha a zona lombar e a bacia quentes, sobretudo nas estações frias.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Proximidade:&lt;/b&gt; o afeto e a intimidade emocional nutrem a energia hormonal.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Méd</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>No web browser could be started to open this page. Please open the address yourself:</source>
        <translation>Não foi possível abrir nenhum navegador web para mostrar esta página. Abra o endereço manualmente:</translation>
    </message>
    <message>
        <source>Open page</source>
        <translation>Abrir página</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Lembrar-me</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Não precisa de se ligar?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Trabalhar offline</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Eliminar a minha conta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Esqueceu-se da palavra-passe?</translation>
    </message>
    <message>
        <source>Offline scans are not available in this version.</source>
        <translation>Os exames offline não estão disponíveis nesta versão.</translation>
    </message>
    <message>
        <source>Your password cannot be remembered on this computer: no keyring service is available to keep it safely. Only your login will be remembered.</source>
        <translation>Não é possível memorizar a sua palavra-passe neste computador: não há nenhum serviço de porta-chaves disponível para a guardar em segurança. Só o seu nome de utilizador será memorizado.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Introduza a palavra-passe</translation>
    </message>
    <message>
        <source>The device configuration is not available in this version.</source>
        <translation>A configuração do dispositivo não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <translation>Iniciar sessão</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>Não é possível inicializar a origem de dados.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Verifique a ligação à Internet.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Nome de utilizador ou palavra-passe inválidos. Tente novamente.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Palavra-passe incorreta, tente novamente.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Está a usar uma versão antiga do software %1. Atualize o %1.</translation>
    </message>
    <message>
        <source>The server refused the login (error code %1).</source>
        <translation>O servidor recusou o início de sessão (código de erro %1).</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Erro de ligação ao servidor. Verifique a ligação à Internet.</translation>
    </message>
    <message>
        <source>Invalid answer from server.</source>
        <translation>Resposta inválida do servidor.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Eixo Y</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Escala manual</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open File...</source>
        <translation>Abrir ficheiro...</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>Ficheiros %1 (*.kvx);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Pare a experiência.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Não é possível fechar durante o envio.</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>A guardar as informações de depuração</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Aguarde, por favor. Isto pode demorar alguns instantes.</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Exame completo</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Exame de stress</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>A minha conta</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Guardar informações de depuração...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Um dedo</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de dados</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recebidos</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Enviar experiências offline</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Vídeos gravados</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Acompanhamento</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Ver informações de depuração...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Ajustar dispositivo</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Definições...</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Notícias</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Atualização do software</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Está disponível uma nova versão do %1 (&lt;b&gt;%2&lt;/b&gt;). Pretende transferi-la e instalá-la agora?</translation>
    </message>
    <message>
        <source>Can&apos;t close while experiments are being sent.</source>
        <translation>Não é possível fechar enquanto as experiências estão a ser enviadas.</translation>
    </message>
</context>
<context>
    <name>MedWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Editar etiquetas</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Imprimir tudo</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Aumentar a escala X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Diminuir a escala X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Para o início</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Para o fim</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Guardar seleção</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Guardar a seleção num novo ficheiro</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Aumentar a escala Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Diminuir a escala Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Imprimir seleção</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>[*]</source>
        <translation>[*]</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Cortar a seleção?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Ficheiros PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Não foi possível escrever o ficheiro %1.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>O ficheiro foi modificado.
Pretende guardar as alterações?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>Não foi possível guardar as alterações. A janela continua aberta para que não se percam.</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Coloque etiquetas no início e no fim das zonas de influência e das zonas de fundo. O cálculo avaliará a diferença estatística entre essas zonas. Use o botão direito do rato para adicionar uma etiqueta.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Editar etiquetas</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Aumentar a escala X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Diminuir a escala X</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Aumentar a escala Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Diminuir a escala Y</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Para o início</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Para o fim</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Número de pontos</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Desvio S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Teste t de Student</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Teste U de Mann-Whitney</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Nível de atividade do ambiente</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>u. rel.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hipoativo / stress geopatogénico</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>Não usar</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Abranda drasticamente, suga a energia</translation>
    </message>
    <message>
        <source>&lt;25</source>
        <translation>&lt;25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Atividade baixa</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditação</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Abranda o metabolismo, acalma</translation>
    </message>
    <message>
        <source>26-40</source>
        <translation>26-40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Atividade normal</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Sono, recuperação de energia, lazer</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Mantém a atividade funcional normal</translation>
    </message>
    <message>
        <source>41-55</source>
        <translation>41-55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Atividade alta</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Trabalho, atividades desportivas</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Ativa o metabolismo</translation>
    </message>
    <message>
        <source>56-75</source>
        <translation>56-75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Hiperativo</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Hiperativação, esgotamento rápido</translation>
    </message>
    <message>
        <source>76-100</source>
        <translation>76-100</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Anormal</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Variações caóticas do nível de stress</translation>
    </message>
    <message>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Tipo de ambiente</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utilização</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Influência na pessoa</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Nível de atividade do ambiente, u. r.</translation>
    </message>
</context>
<context>
    <name>MonWindow</name>
    <message>
        <source>[*]</source>
        <translation>[*]</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Editar etiquetas</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Imprimir tudo</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Aumentar a escala X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Diminuir a escala X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Para o início</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Para o fim</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Guardar seleção</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Guardar a seleção num novo ficheiro</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Aumentar a escala Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Diminuir a escala Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Imprimir seleção</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análise</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nuvem</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Reproduzir vídeo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Cortar a seleção?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Ficheiros PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Não foi possível escrever o ficheiro %1.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>O ficheiro foi modificado.
Pretende guardar as alterações?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>Não foi possível guardar as alterações. A janela continua aberta para que não se percam.</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>fev</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>abr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>set</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>out</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dez</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>u.r.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>Desvio da área</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>Entropia</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Área média</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>O nível de autorrealização da pessoa.</translation>
    </message>
    <message>
        <source>The person is confident and does not need to prove anything to anyone. He or she is concentrated on reaching a goal.</source>
        <translation>A pessoa é confiante e não precisa de provar nada a ninguém. Está concentrada em atingir um objetivo.</translation>
    </message>
    <message>
        <source>The person needs to show or to prove himself or herself to society or to close people.</source>
        <translation>A pessoa precisa de se mostrar ou de provar o seu valor perante a sociedade ou as pessoas próximas.</translation>
    </message>
    <message>
        <source>The person is very insecure about how others perceive him or her, or is in a panic because of changes in life.</source>
        <translation>A pessoa está muito insegura quanto à forma como os outros a veem, ou está em pânico devido a mudanças na vida.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>A pessoa está deprimida ou tão cansada que já não se importa com o que os outros pensam dela.</translation>
    </message>
    <message>
        <source>The need to show oneself as a specialist or a leader in the social sphere.</source>
        <translation>A necessidade de se mostrar como especialista ou líder na esfera social.</translation>
    </message>
    <message>
        <source>The need to prove something to oneself or to close people.</source>
        <translation>A necessidade de provar algo a si próprio ou às pessoas próximas.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Estabilidade da autoperceção social, conforto do ambiente social.</translation>
    </message>
    <message>
        <source>The person is relaxed, trusts life and is content with the level of comfort around him or her.</source>
        <translation>A pessoa está descontraída, confia na vida e está satisfeita com o nível de conforto que a rodeia.</translation>
    </message>
    <message>
        <source>The person has several equally important tasks and is not sure of success.</source>
        <translation>A pessoa tem várias tarefas igualmente importantes e não tem a certeza de ser bem-sucedida.</translation>
    </message>
    <message>
        <source>The person is under stress from a loss of security or from global changes in life.</source>
        <translation>A pessoa está em stress devido a uma perda de segurança ou a grandes mudanças na vida.</translation>
    </message>
    <message>
        <source>The person is tired and exhausted and has no strength to improve his or her comfort or relations.</source>
        <translation>A pessoa está cansada e esgotada e não tem forças para melhorar o seu conforto ou as suas relações.</translation>
    </message>
    <message>
        <source>The need for an active, friendly outer atmosphere for work or creativity.</source>
        <translation>A necessidade de um ambiente exterior ativo e amigável para o trabalho ou a criatividade.</translation>
    </message>
    <message>
        <source>The need for comfort for oneself and one&apos;s loved ones, for solitude or for tactile contact.</source>
        <translation>A necessidade de conforto para si e para os seus entes queridos, de solidão ou de contacto físico.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Controlo da situação.</translation>
    </message>
    <message>
        <source>The person is at peace and needs no control, or controls a concrete situation.</source>
        <translation>A pessoa está em paz e não precisa de controlo, ou controla uma situação concreta.</translation>
    </message>
    <message>
        <source>Too many changes happen at once; the randomness of events is high.</source>
        <translation>Acontecem demasiadas mudanças ao mesmo tempo; os acontecimentos são muito aleatórios.</translation>
    </message>
    <message>
        <source>The person is in a panic from an irrational fear or from adverse events beyond control.</source>
        <translation>A pessoa está em pânico devido a um medo irracional ou a acontecimentos adversos fora do seu controlo.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>A pessoa está cansada, possivelmente esgotada a nível psicoemocional. O controlo da situação é impossível.</translation>
    </message>
    <message>
        <source>The need for management and control in society.</source>
        <translation>A necessidade de gerir e controlar na sociedade.</translation>
    </message>
    <message>
        <source>The need for management and control in the family.</source>
        <translation>A necessidade de gerir e controlar na família.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Labilidade emocional.</translation>
    </message>
    <message>
        <source>The person is satisfied with emotional contact; the attention rests on a concrete object.</source>
        <translation>A pessoa está satisfeita com o contacto emocional; a atenção centra-se num objeto concreto.</translation>
    </message>
    <message>
        <source>The person has a mobile character, or several emotionally demanding objects at once.</source>
        <translation>A pessoa tem um caráter instável, ou vários objetos emocionalmente exigentes ao mesmo tempo.</translation>
    </message>
    <message>
        <source>Severe stress, panic, an unstable psycho-emotional state.</source>
        <translation>Stress intenso, pânico, estado psicoemocional instável.</translation>
    </message>
    <message>
        <source>The person is tired and depressed, shows no emotion and seeks no support.</source>
        <translation>A pessoa está cansada e deprimida, não mostra emoções e não procura apoio.</translation>
    </message>
    <message>
        <source>An occupation or an idea of care and love for people in general.</source>
        <translation>Uma ocupação ou uma ideia de cuidado e amor pelas pessoas em geral.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Há pessoas próximas concretas por quem a pessoa sente todos os seus sentimentos e de quem espera afeto em troca.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Disponibilidade para comunicar.</translation>
    </message>
    <message>
        <source>The person is in harmony: there is no need for communication, but no refusal of it either.</source>
        <translation>A pessoa está em harmonia: não precisa de comunicar, mas também não o recusa.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and an unreadiness for it, or a lack of communication.</source>
        <translation>Um conflito entre a necessidade de comunicar e a falta de disponibilidade para isso, ou uma falta de comunicação.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and an unreadiness for it, causing panic.</source>
        <translation>Um forte conflito entre a necessidade de comunicar e a falta de disponibilidade para isso, que provoca pânico.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>A pessoa está muito cansada, possivelmente esgotada a nível psicoemocional, e não está preparada para comunicar.</translation>
    </message>
    <message>
        <source>The need to communicate with society.</source>
        <translation>A necessidade de comunicar com a sociedade.</translation>
    </message>
    <message>
        <source>The need to communicate only with close people or on one topic.</source>
        <translation>A necessidade de comunicar apenas com as pessoas próximas ou sobre um único tema.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Equilíbrio consciente-subconsciente.</translation>
    </message>
    <message>
        <source>The person is calm, has no anxieties and no life-changing decisions pending.</source>
        <translation>A pessoa está calma, sem preocupações nem decisões de vida pendentes.</translation>
    </message>
    <message>
        <source>The person is anxious about an undetermined danger or about many disturbing objects.</source>
        <translation>A pessoa está ansiosa perante um perigo indeterminado ou muitos motivos de inquietação.</translation>
    </message>
    <message>
        <source>The person is prone to panic attacks; the state of anxiety is unstable.</source>
        <translation>A pessoa é propensa a ataques de pânico; o estado de ansiedade é instável.</translation>
    </message>
    <message>
        <source>An irrational fear of one object, or a decision forced without the data it needs.</source>
        <translation>Um medo irracional de um objeto, ou uma decisão forçada sem os dados necessários.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in society or at work.</source>
        <translation>Antecipar a evolução dos acontecimentos em situação de incerteza na sociedade ou no trabalho.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in personal goals, or an intuitive sensing of a close person.</source>
        <translation>Antecipar a evolução dos acontecimentos em situação de incerteza quanto aos objetivos pessoais, ou perceção intuitiva de uma pessoa próxima.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>O nível de concentração intelectual.</translation>
    </message>
    <message>
        <source>The person is focused on a task that needs intellectual concentration.</source>
        <translation>A pessoa está focada numa tarefa que exige concentração intelectual.</translation>
    </message>
    <message>
        <source>The person is mobile by nature, or has several equal intellectual tasks at once.</source>
        <translation>A pessoa é instável por natureza, ou tem várias tarefas intelectuais equivalentes ao mesmo tempo.</translation>
    </message>
    <message>
        <source>The person is deconcentrated and absent-minded from stress, illness or substances.</source>
        <translation>A pessoa está desconcentrada e distraída devido a stress, doença ou substâncias.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>A pessoa está muito cansada e incapaz de realizar atividades intelectuais.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>A necessidade de concentração intelectual numa tarefa com fins profissionais ou socialmente importantes.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>A necessidade de concentração intelectual numa tarefa com fins pessoais, ou a missão entusiasma a pessoa.</translation>
    </message>
    <message>
        <source>Stable psychodynamics: a harmonious, stable state; the person is concentrated on one goal.&lt;br&gt;</source>
        <translation>Psicodinâmica estável: estado harmonioso e estável; a pessoa está concentrada num único objetivo.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Mobile psychodynamics: the person is busy with many tasks or emotionally significant objects at once.&lt;br&gt;</source>
        <translation>Psicodinâmica móvel: a pessoa está ocupada com muitas tarefas ou objetos emocionalmente importantes ao mesmo tempo.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unstable psychodynamics: high lability, a weak nervous system, motives that jump from one to another.&lt;br&gt;</source>
        <translation>Psicodinâmica instável: grande labilidade, sistema nervoso fraco, motivações que saltam de uma para outra.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement. Intensive physical activity is needed.</source>
        <translation>Hiperatividade e forte excitação emocional. É necessária atividade física intensa.</translation>
    </message>
    <message>
        <source>The person finds it easy to rise and to act.</source>
        <translation>A pessoa levanta-se e passa à ação com facilidade.</translation>
    </message>
    <message>
        <source>The person is highly inhibited: a meditative state, deep concentration or severe fatigue. Mild activity is needed.</source>
        <translation>A pessoa está muito inibida: estado meditativo, concentração profunda ou grande cansaço. É necessária atividade ligeira.</translation>
    </message>
    <message>
        <source>The person is inclined to sedentary, concentrated work.</source>
        <translation>A pessoa tende para o trabalho sedentário e concentrado.</translation>
    </message>
    <message>
        <source>The processes of arousal and inhibition are balanced.</source>
        <translation>Os processos de excitação e de inibição estão equilibrados.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>O nível de psicodinâmica</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Características neurodinâmicas</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Predomínio dos processos de excitação</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Predomínio dos processos de inibição</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Preparing your results</source>
        <translation>A preparar os seus resultados</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Aguarde, por favor. Isto pode demorar alguns instantes.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>A recalcular os dedos</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Experiência</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Os dados de calibração não existem ou estão desatualizados. Proceda à calibração.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Exame completo</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Coloque o &lt;b&gt;polegar direito (1R)&lt;/b&gt; no elétrodo.&lt;br /&gt;&lt;br /&gt;Depois, prima o botão &lt;b&gt;EXAMINAR&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Exame de stress</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Coloque o &lt;b&gt;polegar direito&lt;/b&gt; na lente do dispositivo e prima a barra de espaço ou clique em &lt;b&gt;Examinar&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Um dedo</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Coloque o objeto na lente do dispositivo e prima a barra de espaço ou clique em &lt;b&gt;Examinar&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Adicionar uma nota</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Selecione o dedo a examinar</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Examinar série</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> segundos</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Aguarde...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Limpeza automática</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Elipse para cima</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analisar</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Definições...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energia (C)</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Exame concluído. Clique em &lt;b&gt;Analisar&lt;/b&gt; para o enviar.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Aguarde %1 segundos...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Coloque o &lt;b&gt;%1&lt;/b&gt; na lente do dispositivo e prima a barra de espaço ou clique em &lt;b&gt;Examinar&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Erro ao calcular os dados. Tente novamente.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Remover a imagem do dedo?</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Selecione a pasta que contém as imagens dos dedos</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Mudar de dedo e recalcular?</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagem completa</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Imagem %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aguarde. A avaliar o fundo.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Sattrel scan offline and log into the %1 software to view results.</source>
        <translation>O cálculo e a visualização não estão disponíveis no modo offline. Faça o exame Sattrel offline e inicie sessão no software %1 para ver os resultados.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Parar a experiência?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Introduza uma etiqueta</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>A calibração falhou!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Verifique a posição do cilindro metálico e as duas extremidades de contacto do cabo de calibração e tente novamente. Se esta mensagem voltar a aparecer, contacte o seu revendedor.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Retire o inserto do cilindro metálico, areje a zona à volta do elétrodo de vidro e volte a colocar o inserto.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>O próximo ciclo começa dentro de %n segundo</numerusform>
            <numerusform>O próximo ciclo começa dentro de %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Sem imagem</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Calibração concluída.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>O dispositivo foi reposto.</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Não é possível encontrar o seu dispositivo %1!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Ligue agora o dispositivo ao computador.</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ventoinha</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Selecionar dispositivo</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Ventoinha (%1)</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Adicionar etiqueta</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet: a recording stopped now is not kept. Stop experiment ?</source>
        <translation>Ainda não foi gravado nada: uma gravação parada agora não é guardada. Parar a experiência?</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informações do dispositivo</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Insira o cilindro metálico na janela da lente do dispositivo e clique em &lt;b&gt;Iniciar&lt;/b&gt;. Antes da calibração, limpe as superfícies de vidro com um pano seco.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Pré-visualização da imagem</translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>Nova experiência</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Modo offline</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Introduza o nome da pessoa ou do ambiente:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Introduza o nome, a data de nascimento e o sexo de um utilizador existente exatamente como constam na sua conta. Se introduzir os dados de um novo utilizador nos campos «Trabalhar offline», será criado automaticamente um novo perfil no próximo início de sessão.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Comece a escrever...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Feminino</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Escolha o tipo de exame:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Exame completo</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Exame de stress</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Exame de um dedo</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Importar antigo</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Informações adicionais</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduza um nome</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>O exame foi guardado. Para ver os resultados, inicie sessão no software e clique em &lt;b&gt;Enviar&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Pare a experiência.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Dedos</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Guardar todas as imagens</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagem completa</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Imagem %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parâmetros)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(dedos)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Ficheiros PNG (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(estatísticas)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Selecione uma pasta para guardar as imagens</translation>
    </message>
    <message>
        <source>(%1 finger %2)</source>
        <translation>(dedo %1, %2)</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Muito baixo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Muito alto</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>Sistema cardiovascular</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Coração</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>Cólon – descendente</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>Cólon – sigmoide</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Reto</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Ceco</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>Cólon – ascendente</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>Cólon – transverso</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duodeno</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Íleo</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Jejuno</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Pâncreas</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Fígado</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Vesícula biliar</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hipófise</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Tireoide</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>Glândulas suprarrenais</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Coluna – zona cervical</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Coluna – zona torácica</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Coluna – zona lombar</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Sacro</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Cóccix, pelve menor</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Sistema urogenital</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Rins</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Ouvidos, nariz, seio maxilar</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>Garganta, laringe, traqueia</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Apêndice</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Zona cerebral (vasos)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Sistema respiratório</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vasos coronários</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>Zona torácica</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epífise</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotálamo</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Sistema nervoso</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Sistema imunitário</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Baço</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Olho direito</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Olho esquerdo</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>Maxilar, dentes</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Zona cerebral (córtex)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Zona abdominal</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Olhos</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>Próstata</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>Sistema urogenital (esquerdo)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>Sistema urogenital (direito)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Rim esquerdo</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rim direito</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>Sistema respiratório (esquerdo)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>Sistema respiratório (direito)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>Zona torácica (esquerda)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>Zona torácica (direita)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Cabeça</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>Sistema endócrino</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>Sistema musculoesquelético</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>Sistema digestivo</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin do Coração</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin dos Pulmões</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin do Fígado</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin do Baço</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin dos Rins</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin do Pericárdio</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang do Intestino delgado</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang do Intestino grosso</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang da Vesícula biliar</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang do Estômago</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang do Triplo aquecedor</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang da Bexiga</translation>
    </message>
    <message>
        <source>Vata</source>
        <translation>Vata</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>C2</source>
        <translation>C2</translation>
    </message>
    <message>
        <source>C3</source>
        <translation>C3</translation>
    </message>
    <message>
        <source>C4</source>
        <translation>C4</translation>
    </message>
    <message>
        <source>C5</source>
        <translation>C5</translation>
    </message>
    <message>
        <source>C6</source>
        <translation>C6</translation>
    </message>
    <message>
        <source>C7</source>
        <translation>C7</translation>
    </message>
    <message>
        <source>T1</source>
        <translation>T1</translation>
    </message>
    <message>
        <source>T2</source>
        <translation>T2</translation>
    </message>
    <message>
        <source>T3</source>
        <translation>T3</translation>
    </message>
    <message>
        <source>T4</source>
        <translation>T4</translation>
    </message>
    <message>
        <source>T5</source>
        <translation>T5</translation>
    </message>
    <message>
        <source>T6</source>
        <translation>T6</translation>
    </message>
    <message>
        <source>T7</source>
        <translation>T7</translation>
    </message>
    <message>
        <source>T8</source>
        <translation>T8</translation>
    </message>
    <message>
        <source>T9</source>
        <translation>T9</translation>
    </message>
    <message>
        <source>T10</source>
        <translation>T10</translation>
    </message>
    <message>
        <source>T11</source>
        <translation>T11</translation>
    </message>
    <message>
        <source>T12</source>
        <translation>T12</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>L4</source>
        <translation>L4</translation>
    </message>
    <message>
        <source>L5</source>
        <translation>L5</translation>
    </message>
    <message>
        <source>Coccyx</source>
        <translation>Cóccix</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Primeiro incisivo (superior direito, central)</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Segundo incisivo (superior direito, lateral)</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Canino (superior direito)</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Primeiro pré-molar (superior direito)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Segundo pré-molar (superior direito)</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>Primeiro molar (superior direito)</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>Segundo molar (superior direito)</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Terceiro molar (dente do siso)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Primeiro incisivo (superior esquerdo, central)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Primeiro incisivo (superior esquerdo, lateral)</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>Canino</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Primeiro pré-molar (superior esquerdo)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Segundo pré-molar (superior esquerdo)</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>Primeiro molar (superior esquerdo)</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>Segundo molar (superior esquerdo)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>Incisivo (inferior esquerdo, central)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Incisivo (inferior esquerdo, lateral)</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Canino (inferior esquerdo)</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Primeiro pré-molar (inferior esquerdo)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Segundo pré-molar (inferior esquerdo)</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>Primeiro molar (inferior esquerdo)</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>Segundo molar (inferior esquerdo)</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Incisivo (inferior direito, central)</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Segundo incisivo (inferior direito, lateral)</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Canino (inferior direito)</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Primeiro pré-molar (inferior direito)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Segundo pré-molar (inferior direito)</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>Primeiro molar (inferior direito)</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>Segundo molar (inferior direito)</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Glândulas mamárias, sistema respiratório</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin do Coração</translation>
    </message>
    <message>
        <source>Element: Fire</source>
        <translation>Elemento: Fogo</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Sistema cardiovascular</translation>
    </message>
    <message>
        <source>Cerebral cortex</source>
        <translation>Córtex cerebral</translation>
    </message>
    <message>
        <source>Hypothalamus and hypophysis</source>
        <translation>Hipotálamo e hipófise</translation>
    </message>
    <message>
        <source>Vegetative organs</source>
        <translation>Órgãos vegetativos</translation>
    </message>
    <message>
        <source>Perspiration, smell perception</source>
        <translation>Transpiração, perceção dos cheiros</translation>
    </message>
    <message>
        <source>Maximum activity 11-13 h, minimum activity 23-1 h</source>
        <translation>Atividade máxima 11-13 h, atividade mínima 23-1 h</translation>
    </message>
    <message>
        <source>The heart rules the blood and its vessels and houses the mind.</source>
        <translation>O coração governa o sangue e os vasos e abriga a mente.</translation>
    </message>
    <message>
        <source>Physical Imbalances: palpitations, chest pain, poor circulation, restless sleep, excessive sweating.</source>
        <translation>Desequilíbrios físicos: palpitações, dor no peito, má circulação, sono agitado, transpiração excessiva.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anxiety, agitation, lack of joy, difficulty expressing feelings.</source>
        <translation>Desequilíbrios emocionais: ansiedade, agitação, falta de alegria, dificuldade em exprimir sentimentos.</translation>
    </message>
    <message>
        <source>When Balanced: joy, warmth, clear thinking, openness to others.</source>
        <translation>Em equilíbrio: alegria, calor humano, clareza de pensamento, abertura aos outros.</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin dos Pulmões</translation>
    </message>
    <message>
        <source>Element: Metal</source>
        <translation>Elemento: Metal</translation>
    </message>
    <message>
        <source>Circulation of liquids and energy</source>
        <translation>Circulação dos líquidos e da energia</translation>
    </message>
    <message>
        <source>Remove endogenous toxins and excess of mucus via lungs and skin</source>
        <translation>Eliminar as toxinas endógenas e o excesso de muco através dos pulmões e da pele</translation>
    </message>
    <message>
        <source>Control of skin and hair state</source>
        <translation>Controlo do estado da pele e do cabelo</translation>
    </message>
    <message>
        <source>Partial control of parasympathetic nervous system</source>
        <translation>Controlo parcial do sistema nervoso parassimpático</translation>
    </message>
    <message>
        <source>Maximum activity 3-5 h, minimum activity 15-17 h</source>
        <translation>Atividade máxima 3-5 h, atividade mínima 15-17 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: cough, shortness of breath, frequent colds, dry skin, weak voice.</source>
        <translation>Desequilíbrios físicos: tosse, falta de ar, constipações frequentes, pele seca, voz fraca.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: grief, sadness, holding on to the past.</source>
        <translation>Desequilíbrios emocionais: desgosto, tristeza, apego ao passado.</translation>
    </message>
    <message>
        <source>When Balanced: openness, acceptance, the ability to let go.</source>
        <translation>Em equilíbrio: abertura, aceitação, capacidade de deixar ir.</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin do Fígado</translation>
    </message>
    <message>
        <source>Element: Wood</source>
        <translation>Elemento: Madeira</translation>
    </message>
    <message>
        <source>Metabolism and regeneration</source>
        <translation>Metabolismo e regeneração</translation>
    </message>
    <message>
        <source>Keep body energy in balance</source>
        <translation>Manter o equilíbrio energético do corpo</translation>
    </message>
    <message>
        <source>Regulate blood flow in compliance with physiological activity</source>
        <translation>Regular o fluxo sanguíneo de acordo com a atividade fisiológica</translation>
    </message>
    <message>
        <source>State of tendon and ligaments of joint</source>
        <translation>Estado dos tendões e dos ligamentos articulares</translation>
    </message>
    <message>
        <source>Partial control of eyes and subcortical parts of brain</source>
        <translation>Controlo parcial dos olhos e das partes subcorticais do cérebro</translation>
    </message>
    <message>
        <source>Maximum activity 1-3 h, minimum activity 13-15 h</source>
        <translation>Atividade máxima 1-3 h, atividade mínima 13-15 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: headaches, tense muscles and tendons, tired eyes, digestive upset.</source>
        <translation>Desequilíbrios físicos: dores de cabeça, músculos e tendões tensos, olhos cansados, perturbações digestivas.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anger, irritability, frustration.</source>
        <translation>Desequilíbrios emocionais: raiva, irritabilidade, frustração.</translation>
    </message>
    <message>
        <source>When Balanced: patience, planning, kindness, flexibility.</source>
        <translation>Em equilíbrio: paciência, planeamento, bondade, flexibilidade.</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin do Baço</translation>
    </message>
    <message>
        <source>Element: Earth</source>
        <translation>Elemento: Terra</translation>
    </message>
    <message>
        <source>Digestion and intestinal uptake of nutrients</source>
        <translation>Digestão e absorção intestinal dos nutrientes</translation>
    </message>
    <message>
        <source>Distribution of energy (taken from food)</source>
        <translation>Distribuição da energia (obtida dos alimentos)</translation>
    </message>
    <message>
        <source>Transportation of liquids</source>
        <translation>Transporte dos líquidos</translation>
    </message>
    <message>
        <source>Blood and muscles state</source>
        <translation>Estado do sangue e dos músculos</translation>
    </message>
    <message>
        <source>Anabolic hormones</source>
        <translation>Hormonas anabólicas</translation>
    </message>
    <message>
        <source>Maximum activity 9-11 h, minimum activity 21-23 h</source>
        <translation>Atividade máxima 9-11 h, atividade mínima 21-23 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: poor appetite, bloating, fatigue, weak muscles, easy bruising.</source>
        <translation>Desequilíbrios físicos: falta de apetite, inchaço abdominal, cansaço, músculos fracos, nódoas negras frequentes.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, overthinking, self-doubt.</source>
        <translation>Desequilíbrios emocionais: preocupação, excesso de pensamento, falta de confiança em si.</translation>
    </message>
    <message>
        <source>When Balanced: groundedness, care for others, clear focus.</source>
        <translation>Em equilíbrio: estabilidade, cuidado com os outros, concentração clara.</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin dos Rins</translation>
    </message>
    <message>
        <source>Element: Water</source>
        <translation>Elemento: Água</translation>
    </message>
    <message>
        <source>Urogenital functions</source>
        <translation>Funções urogenitais</translation>
    </message>
    <message>
        <source>State of bones and nerve tissue</source>
        <translation>Estado dos ossos e do tecido nervoso</translation>
    </message>
    <message>
        <source>Reproductive functions</source>
        <translation>Funções reprodutoras</translation>
    </message>
    <message>
        <source>The left meridian corresponds mainly to the urogenital system, the right one to the genital and hormone systems</source>
        <translation>O meridiano esquerdo corresponde sobretudo ao sistema urogenital; o direito, aos sistemas genital e hormonal</translation>
    </message>
    <message>
        <source>Maximum activity 17-19 h, minimum activity 5-7 h</source>
        <translation>Atividade máxima 17-19 h, atividade mínima 5-7 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: lower back pain, cold limbs, frequent urination, low stamina.</source>
        <translation>Desequilíbrios físicos: dor lombar, extremidades frias, micção frequente, pouca resistência.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, insecurity, lack of willpower.</source>
        <translation>Desequilíbrios emocionais: medo, insegurança, falta de força de vontade.</translation>
    </message>
    <message>
        <source>When Balanced: courage, determination, calm strength.</source>
        <translation>Em equilíbrio: coragem, determinação, força serena.</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin do Pericárdio</translation>
    </message>
    <message>
        <source>Regulatory influence to cardiovascular system</source>
        <translation>Influência reguladora sobre o sistema cardiovascular</translation>
    </message>
    <message>
        <source>Anabolic processes</source>
        <translation>Processos anabólicos</translation>
    </message>
    <message>
        <source>State of vessels</source>
        <translation>Estado dos vasos</translation>
    </message>
    <message>
        <source>Maximum activity 19-21 h, minimum activity 7-9 h</source>
        <translation>Atividade máxima 19-21 h, atividade mínima 7-9 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: chest tightness, irregular pulse, circulation problems.</source>
        <translation>Desequilíbrios físicos: aperto no peito, pulso irregular, problemas circulatórios.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: vulnerability, difficulty trusting, guardedness in relationships.</source>
        <translation>Desequilíbrios emocionais: vulnerabilidade, dificuldade em confiar, reserva nas relações.</translation>
    </message>
    <message>
        <source>When Balanced: warm relationships, healthy boundaries, emotional security.</source>
        <translation>Em equilíbrio: relações calorosas, limites saudáveis, segurança emocional.</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang do Intestino delgado</translation>
    </message>
    <message>
        <source>Digestion in duodenum and thin bowel</source>
        <translation>Digestão no duodeno e no intestino delgado</translation>
    </message>
    <message>
        <source>Intestinal absorption of water in bowel</source>
        <translation>Absorção intestinal da água</translation>
    </message>
    <message>
        <source>Functions of sympathetic system</source>
        <translation>Funções do sistema simpático</translation>
    </message>
    <message>
        <source>Maximum activity 13-15 h, minimum activity 1-3 h</source>
        <translation>Atividade máxima 13-15 h, atividade mínima 1-3 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: abdominal pain, poor absorption, shoulder and neck tension.</source>
        <translation>Desequilíbrios físicos: dor abdominal, má absorção, tensão nos ombros e no pescoço.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: confusion, difficulty telling what matters from what does not.</source>
        <translation>Desequilíbrios emocionais: confusão, dificuldade em distinguir o essencial do acessório.</translation>
    </message>
    <message>
        <source>When Balanced: clear judgement, good discernment.</source>
        <translation>Em equilíbrio: juízo claro, bom discernimento.</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang do Intestino grosso</translation>
    </message>
    <message>
        <source>Ensure elimination of food wastes, endotoxins and excess of mucus via thick bowel</source>
        <translation>Assegurar a eliminação dos resíduos alimentares, das endotoxinas e do excesso de muco através do intestino grosso</translation>
    </message>
    <message>
        <source>Take part in urogenital system work</source>
        <translation>Participa no funcionamento do sistema urogenital</translation>
    </message>
    <message>
        <source>Maximum activity 5-7 h, minimum activity 17-19 h</source>
        <translation>Atividade máxima 5-7 h, atividade mínima 17-19 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: constipation or loose stools, skin problems, sinus congestion.</source>
        <translation>Desequilíbrios físicos: obstipação ou fezes moles, problemas de pele, congestão dos seios nasais.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: rigidity, holding on, difficulty letting go.</source>
        <translation>Desequilíbrios emocionais: rigidez, apego, dificuldade em deixar ir.</translation>
    </message>
    <message>
        <source>When Balanced: release, renewal, a sense of order.</source>
        <translation>Em equilíbrio: libertação, renovação, sentido de ordem.</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang da Vesícula biliar</translation>
    </message>
    <message>
        <source>Functions of cholecyst</source>
        <translation>Funções da vesícula biliar</translation>
    </message>
    <message>
        <source>Partial control of subcortical parts of brain</source>
        <translation>Controlo parcial das partes subcorticais do cérebro</translation>
    </message>
    <message>
        <source>Maximum activity 23-1 h, minimum activity 11-13 h</source>
        <translation>Atividade máxima 23-1 h, atividade mínima 11-13 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: side headaches, poor digestion of fats, stiff hips and joints.</source>
        <translation>Desequilíbrios físicos: dores de cabeça laterais, má digestão das gorduras, ancas e articulações rígidas.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: indecision, resentment, timidity.</source>
        <translation>Desequilíbrios emocionais: indecisão, ressentimento, timidez.</translation>
    </message>
    <message>
        <source>When Balanced: decisiveness, initiative, good judgement.</source>
        <translation>Em equilíbrio: capacidade de decisão, iniciativa, bom juízo.</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang do Estômago</translation>
    </message>
    <message>
        <source>Functions of stomach</source>
        <translation>Funções do estômago</translation>
    </message>
    <message>
        <source>Metabolism of connective tissue</source>
        <translation>Metabolismo do tecido conjuntivo</translation>
    </message>
    <message>
        <source>Maximum activity 7-9 h, minimum activity 19-21 h</source>
        <translation>Atividade máxima 7-9 h, atividade mínima 19-21 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: heartburn, nausea, irregular appetite, heaviness after meals.</source>
        <translation>Desequilíbrios físicos: azia, náuseas, apetite irregular, sensação de peso após as refeições.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, feeling unsupported, restlessness.</source>
        <translation>Desequilíbrios emocionais: preocupação, sentimento de falta de apoio, inquietação.</translation>
    </message>
    <message>
        <source>When Balanced: contentment, reliability, a nourishing attitude.</source>
        <translation>Em equilíbrio: contentamento, fiabilidade, atitude acolhedora.</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang do Triplo aquecedor</translation>
    </message>
    <message>
        <source>Retrieve energy</source>
        <translation>Recuperar a energia</translation>
    </message>
    <message>
        <source>Catabolism</source>
        <translation>Catabolismo</translation>
    </message>
    <message>
        <source>Related to hormonal system</source>
        <translation>Relacionado com o sistema hormonal</translation>
    </message>
    <message>
        <source>Maximum activity 21-23 h, minimum activity 9-11 h</source>
        <translation>Atividade máxima 21-23 h, atividade mínima 9-11 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: swings of body temperature, swelling, hormonal irregularities.</source>
        <translation>Desequilíbrios físicos: oscilações da temperatura corporal, inchaço, irregularidades hormonais.</translation>
    </message>
    <message>
        <source>When Balanced: even warmth, good adaptation, harmony between the parts of the body.</source>
        <translation>Em equilíbrio: calor uniforme, boa adaptação, harmonia entre as partes do corpo.</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang da Bexiga</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Rins</translation>
    </message>
    <message>
        <source>Maximum activity 3pm – 5pm</source>
        <translation>Atividade máxima 15 h – 17 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: back and neck stiffness, urinary problems, headaches at the back of the head.</source>
        <translation>Desequilíbrios físicos: rigidez nas costas e no pescoço, problemas urinários, dores de cabeça na nuca.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, impatience, jealousy.</source>
        <translation>Desequilíbrios emocionais: medo, impaciência, ciúme.</translation>
    </message>
    <message>
        <source>When Balanced: endurance, calm, steady energy.</source>
        <translation>Em equilíbrio: resistência, calma, energia estável.</translation>
    </message>
    <message>
        <source>Control:</source>
        <translation>Controlo:</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Tamanho da página</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margens</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Números de página</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Mostrar números de página</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Posição vertical</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Posição horizontal</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamanho do tipo de letra</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Cabeçalho e rodapé</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Cabeçalho</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Rodapé</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vazio</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 polegadas)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 polegadas</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Selecionar uma imagem</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>Imagens JPEG (*.jpg *jpeg)
Imagens PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>ParametersWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Dedos</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar a imagem original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energia</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paleta de contraste</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Análise do exame energético</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parâmetros)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(análise do exame energético)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Ficheiros PNG (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(dedos)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Estilo de vida</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vértebras</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dentes</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagrama</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Órgãos e sistemas</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Dedos e setores</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Assinale pelo menos uma opção</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Órgãos e sistemas</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Dedos e setores</translation>
    </message>
</context>
<context>
    <name>PlaceholderLoginDialog</name>
    <message>
        <source>Welcome to %1</source>
        <translation>Bem-vindo ao %1</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Iniciar sessão</translation>
    </message>
</context>
<context>
    <name>PlaceholderMainWindow</name>
    <message>
        <source>Log out</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>Lista vazia</translation>
    </message>
</context>
<context>
    <name>ProgramWindowsModule</name>
    <message>
        <source>The program&apos;s windows cannot be loaded (%1). Please install the program again.</source>
        <translation>Não é possível carregar as janelas do programa (%1). Volte a instalar o programa.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Geral&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nome do ficheiro&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Criado&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Modificado&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Dados do utilizador&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nome&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sexo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Feminino</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Data de nascimento&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Adicionar uma nota&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduza um nome</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Not enough free disk space</source>
        <translation>Espaço em disco insuficiente</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>O %1 precisa de mais espaço livre. Liberte espaço em disco eliminando ficheiros antigos ou desnecessários.

Espaço livre %2 (%3)</translation>
    </message>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Ficheiros CSV (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Ficheiros do Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar para CSV</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Fechar sem guardar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No updater program is installed.</source>
        <translation>Não está instalado nenhum programa de atualização.</translation>
    </message>
    <message>
        <source>The updater program %1 was not found or cannot be run.</source>
        <translation>O programa de atualização %1 não foi encontrado ou não pode ser executado.</translation>
    </message>
    <message>
        <source>The updater program %1 could not be started: %2</source>
        <translation>Não foi possível iniciar o programa de atualização %1: %2</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interromper</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Repor predefinições</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Selecionar...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Mais...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Dispositivo ligado</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Dispositivo desligado</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>A ligar ao anfitrião</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Ligação remota estabelecida</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Ligação remota fechada</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Erro de ligação: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>A ler bytes... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>A escrever bytes... %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>A definir os parâmetros de processamento de imagem...</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>A transferência terminou após %1 de %2 bytes.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_pt.html</translation>
    </message>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_pt.html</translation>
    </message>
    <message>
        <source>params.html</source>
        <translation>params.html</translation>
    </message>
    <message>
        <source>vantra_energy_full.html</source>
        <translation>vantra_energy_full.html</translation>
    </message>
    <message>
        <source>vantra_compare.html</source>
        <translation>vantra_compare.html</translation>
    </message>
    <message>
        <source>vantra_report.html</source>
        <translation>vantra_report.html</translation>
    </message>
    <message>
        <source>nutri_report.html</source>
        <translation>nutri_report.html</translation>
    </message>
</context>
<context>
    <name>ResizeImageDialog</name>
    <message>
        <source>Keep ratio</source>
        <translation>Manter proporções</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>Redimensionar imagem</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>Largura da imagem</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Altura da imagem</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>E</translation>
    </message>
    <message>
        <source>R</source>
        <comment>Side</comment>
        <translation>D</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Every 1 second</source>
        <translation>A cada segundo</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>A cada %1 segundos</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Verifique a ligação à Internet.</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Não é possível criar a experiência no servidor; contacte o administrador.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Nome de utilizador ou palavra-passe inválidos. Tente novamente.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Palavra-passe incorreta, tente novamente.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Acesso negado.</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Erro de ligação ao servidor.
Verifique a ligação à Internet.</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinâmica</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>The image size of the device changed: the video of this recording ends here.</source>
        <translation>O tamanho de imagem do dispositivo mudou: o vídeo desta gravação termina aqui.</translation>
    </message>
    <message>
        <source>Nothing was recorded: the recording ended before its first sample, while the background was still being evaluated.</source>
        <translation>Nada foi gravado: a gravação terminou antes da primeira amostra, enquanto o fundo ainda estava a ser avaliado.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>The server did not take the recording: %1 The recording is kept as an offline scan and can be uploaded later.</source>
        <translation>O servidor não aceitou a gravação: %1 A gravação fica guardada como exame offline e pode ser enviada mais tarde.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Erro de ligação ao servidor. Verifique a ligação à Internet.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Os dados da experiência estavam incorretos e não podem ser calculados.</translation>
    </message>
    <message>
        <source>The server refused it (error code %1).</source>
        <translation>O servidor recusou-a (código de erro %1).</translation>
    </message>
    <message>
        <source>The server did not take the last recording: %1 It is kept as an offline scan and can be uploaded later.</source>
        <translation>O servidor não aceitou a última gravação: %1 Fica guardada como exame offline e pode ser enviada mais tarde.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Selecionar dispositivo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Selecione na lista:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Dispositivo selecionado:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Selecione um dispositivo adequado</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Introduza o nome da pasta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Selecione uma pasta válida</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Ícones grandes na barra de ferramentas</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centros nervosos</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vista a cores</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Vista simplificada</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Curvas</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Parâmetros das curvas</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamanho do tipo de letra</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Graduação</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Precisão</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Mostrar segundos</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Mostrar pontos</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>Separadores principais</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>Separadores de comparação</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Cor das etiquetas</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Cor da seleção</translation>
    </message>
</context>
<context>
    <name>SettingsWidgets</name>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Partilhar imagem</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ligação</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Error sharing.</source>
        <translation>Erro ao partilhar.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Não foi possível guardar o ficheiro %1.</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Small Editor Form</source>
        <translation>Formulário do editor pequeno</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Selecionar tipo de letra</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Cor do tipo de letra</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <source>Lifestyle</source>
        <translation>Estilo de vida</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ícone</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <source>Upper</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Inferior</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Intervalo de datas:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Escala automática</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorritmos</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Ciclo físico</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Ciclo emocional</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Ciclo intelectual</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Ajustar dispositivo</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>the update list address must be https (plain http only on this computer)</source>
        <translation>o endereço da lista de atualizações tem de ser https (http simples só neste computador)</translation>
    </message>
    <message>
        <source>The new version could not be installed automatically.</source>
        <translation>Não foi possível instalar a nova versão automaticamente.</translation>
    </message>
    <message>
        <source>You can download it from %1</source>
        <translation>Pode transferi-la a partir de %1</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Atualização do software</translation>
    </message>
    <message>
        <source>there is no update list address</source>
        <translation>não há endereço da lista de atualizações</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Não enviado</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>A enviar...</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Enviado</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Experiências offline</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Erro ao carregar o ficheiro %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Erro de ligação ao servidor. Verifique a ligação à Internet.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Nome de utilizador ou palavra-passe inválidos. Tente novamente.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Palavra-passe incorreta, tente novamente.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Os dados da experiência estavam incorretos e não podem ser calculados.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Acesso negado.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Verifique a ligação à Internet.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Eliminar a experiência?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Erro ao guardar o ficheiro %1</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Full Scan</source>
        <translation>Exame completo</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Exame de stress</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Um dedo</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análise</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Análise do exame energético</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vértebras</translation>
    </message>
</context>
<context>
    <name>VantraReport</name>
    <message>
        <source>List empty</source>
        <translation>Lista vazia</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>Global</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>Número total de ficheiros 100 / Tamanho 400 MB / Espaço livre 10 GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Exportar fotogramas</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Aguarde enquanto os fotogramas são exportados</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Número total de ficheiros: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Espaço livre: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Selecione uma pasta para guardar o vídeo</translation>
    </message>
    <message>
        <source>These videos could not be saved to &quot;%1&quot;:</source>
        <translation>Não foi possível guardar estes vídeos em «%1»:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Eliminar o ficheiro?</translation>
    </message>
    <message>
        <source>These videos could not be deleted:</source>
        <translation>Não foi possível eliminar estes vídeos:</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Erro ao exportar os fotogramas do ficheiro «%1»</translation>
    </message>
    <message>
        <source>Frames could not be exported for these videos:</source>
        <translation>Não foi possível exportar os fotogramas destes vídeos:</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>The scan file %1 cannot be read.</source>
        <translation>Não é possível ler o ficheiro de exame %1.</translation>
    </message>
    <message>
        <source>Scans of this kind cannot be shown yet.</source>
        <translation>Os exames deste tipo ainda não podem ser mostrados.</translation>
    </message>
    <message>
        <source>The scan in %1 cannot be shown.</source>
        <translation>Não é possível mostrar o exame em %1.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>Ficheiros %1 (*.kvx);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Não foi possível guardar o ficheiro %1.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Ver dedo</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espetro</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isolinha</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informações do dispositivo</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar a imagem original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energia</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paleta de contraste</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Mostrar setores</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Mostrar contornos</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensões da elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Raio do círculo interior</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Área (C)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia (C), ×10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensidade média do brilho</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Ruído interior</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Ruído interior, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Comprimento do contorno interior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raio do contorno interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Comprimento do contorno exterior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raio do contorno exterior</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coeficiente de entropia</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coeficiente de forma</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensidade máxima</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensidade mínima:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensidade média:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensidade de pico:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Largura do espetro:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Posição do histograma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensidade:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Número de píxeis:</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parâmetros do espetro</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID do chip</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Nível de preto</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganho</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Energia de descarga</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Nível de potência</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avanço</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Todos os setores</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagem completa</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Guardar imagem do dedo</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Ficheiros PNG (*.png)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Área&lt;/b&gt; - quantidade de quanta de luz gerados pelo sujeito, em unidades informáticas (píxeis).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMI-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Área (C)&lt;/b&gt; - relação entre a área do brilho do LUMI-grama e a área do brilho do cilindro de calibração (para um setor ou a imagem completa).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMI-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Área normalizada &lt;/b&gt;- relação entre a área do LUMI-grama e a área do oval interior.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intensidade&lt;/b&gt; - energia média da emissão de luz, em unidades informáticas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMI-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Ruído interior&lt;/b&gt; - quantidade de luz no contorno interior do LUMI-grama, característica da atividade do organismo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energia&lt;/b&gt; - energia da luz em 10&lt;sup&gt;-2&lt;/sup&gt; joules.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energia (C)&lt;/b&gt; - energia corrigida de acordo com o tamanho angular dos setores.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMI-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;CE (coeficiente de entropia)&lt;/b&gt; - relação entre o contorno exterior e o contorno interior do LUMI-grama.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMI-gram external contour and S is the LUMI-gram area.</source>
        <translation>&lt;b&gt;CF (coeficiente de forma)&lt;/b&gt; - calcula-se pela fórmula CF = aL&lt;sup&gt;2&lt;/sup&gt;/S, em que L é o comprimento do contorno exterior do LUMI-grama e S é a área do LUMI-grama.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Normas dos parâmetros calculados para um setor ou a imagem completa.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energia (C)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Muito baixo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Ótimo</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Elevado</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>(%1 finger)</source>
        <translation>(dedo %1)</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Ver registos</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Escreva para procurar...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Procurar para a frente</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Procurar para trás</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Diferenciar maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Palavras inteiras</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Limpar tudo</translation>
    </message>
</context>
<context>
    <name>VorxEmulator</name>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventoinha ligada</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Tempo limite da ventoinha</translation>
    </message>
</context>
<context>
    <name>VorxLumetra</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Nível de preto [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Ganho [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Energia de descarga [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frequência, x100 Hz</translation>
    </message>
</context>
<context>
    <name>VorxLumetra2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Nível de potência [0..100]</translation>
    </message>
</context>
<context>
    <name>VorxLumetra3</name>
    <message>
        <source>Chip ID</source>
        <translation>ID do chip</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Nível de potência</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avanço</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Nível de preto</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Cabo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventoinha ligada</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Tempo limite da ventoinha</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Corte esquerdo</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Adicionar pessoa</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Feminino</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Adicionar uma nota</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Editar pessoa</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduza um nome</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Eliminar a etiqueta?</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilíbrio</translation>
    </message>
    <message>
        <source>Joules (×10&lt;sup&gt;-2&lt;/sup&gt;)</source>
        <translation>joules (×10&lt;sup&gt;-2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Joules (×10ˉ²)</source>
        <translation>joules (×10ˉ²)</translation>
    </message>
    <message>
        <source>Energy %1 Joules (×10&lt;sup&gt;-2&lt;/sup&gt;)</source>
        <translation>Energia %1 joules (×10&lt;sup&gt;-2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Energy %1 Joules (×10ˉ²)</source>
        <translation>Energia %1 joules (×10ˉ²)</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Editar etiqueta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduza um nome</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>left and right</source>
        <translation>das duas mãos</translation>
    </message>
    <message>
        <source>left</source>
        <translation>da mão esquerda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>da mão direita</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Verifique a posição vertical da linha azul destes dedos: %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>Parte do brilho do dedo está cortada! Aproxime estes dedos do centro do enquadramento da imagem: %1.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Verifique se ambos os dedos estão bem posicionados: os tamanhos das imagens são demasiado diferentes.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Verifique se estes dedos estão pressionados com a mesma força e na posição correta: %1 e %2. Os tamanhos das imagens são demasiado diferentes.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Verifique a pressão e o posicionamento correto dos dedos %1 no elétrodo. A elipse inscrita do polegar não deve ser menor do que a dos outros dedos.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Verifique a pressão e o posicionamento correto dos dedos indicador, médio e anelar %1 no elétrodo. As elipses inscritas devem ter tamanhos quase iguais.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Verifique a pressão e o posicionamento correto dos dedos %1 no elétrodo. A elipse inscrita do mindinho não deve ser maior do que a dos outros dedos.</translation>
    </message>
</context>
</TS>
