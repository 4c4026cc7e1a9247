<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Introduzca una etiqueta</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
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
        <translation>Introduzca un nombre</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Stress</source>
        <translation>Estrés</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Número de órganos en desequilibrio a la izquierda</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Número de órganos en desequilibrio a la derecha</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Dominancia energética izquierda</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Dominancia energética derecha</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Resiliencia</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Reserva de energía</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Equilibrio simpático/parasimpático</translation>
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
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Óptimo</translation>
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
        <translation>Muy alto</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Excesivo</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Disminuido</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Óptimo</translation>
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
        <translation>Medio</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Óptimo</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>Muy bajo</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>Disminuido</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Óptimo</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Disminuido</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Promedio</translation>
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
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Disminuido</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Óptimo</translation>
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
        <translation>Detalles de la vista energética</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensidad media del resplandor</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Pase el cursor sobre cada imagen de la vista energética para elegir el órgano o sistema que desea ver.</translation>
    </message>
</context>
<context>
    <name>AuraSector</name>
    <message>
        <source>%1 (sector: %2)</source>
        <translation>%1 (sector: %2)</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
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
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Pase el cursor sobre cada chakra para ver su descripción</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Antes - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Después - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Guardar el campo energético</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(campo energético)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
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
        <translation>Todos los sistemas</translation>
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
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Mostrar desde</translation>
    </message>
    <message>
        <source>to</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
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
        <translation>Salida</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>The scan whose data the parameters below come from (a data source, not source code)</extracomment>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Escriba para buscar un parámetro...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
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
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Ejecutar todo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>Exportar imágenes de los dedos</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message numerus="yes">
        <source>The script was stopped: it ran longer than %n second(s).</source>
        <translation>
            <numerusform>El script se detuvo: se ejecutó durante más de %n segundo.</numerusform>
            <numerusform>El script se detuvo: se ejecutó durante más de %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Excepción no capturada en la línea %1: %2</translation>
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
        <translation>El documento ha sido modificado.
¿Desea guardar los cambios?</translation>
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
        <translation>Seleccione una carpeta para guardar las imágenes</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>No se pudieron guardar estas imágenes:
%1</translation>
    </message>
    <message>
        <source>Image %1x%2</source>
        <translation>Imagen %1x%2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>No se pudo abrir «%1»</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>No se pudo escribir en el archivo «%1»</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>La calibración ha fallado. Compruebe la conexión del cable de calibración e inténtelo de nuevo. Si el problema persiste, póngase en contacto con su representante local.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Error al calcular los datos. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Posición incorrecta del cilindro de titanio.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>No se puede calibrar el dispositivo.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>Configuración de captura</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Posición de la elipse</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espectro</translation>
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
        <translation>Mostrar sectores</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Restablecer la posición de la elipse</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Mostrar contornos</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Ruido interior</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Ruido interior, %</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID del chip</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Radio de la zona de análisis</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Obtener imagen</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parámetros del dispositivo</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinámica</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Grabar vídeo</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo no conectado</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
    <message>
        <source>Cannot save the picture to %1.</source>
        <translation>No se puede guardar la imagen en %1.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Tamaño de la imagen</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensiones de la elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Radio del círculo interior</translation>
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
        <translation>Energía, 10&lt;sup&gt;-2&lt;/sup&gt; julios</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensidad media del resplandor</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Longitud del contorno interior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Radio del contorno interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Longitud del contorno exterior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Radio del contorno exterior</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coeficiente de entropía</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coeficiente de forma</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parámetros del espectro</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensidad máxima</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensidad mínima:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensidad media:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensidad de pico:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Anchura del espectro:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Posición del histograma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensidad:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Número de píxeles:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar la imagen original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energía</translation>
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
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Añadir ficha</translation>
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
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Pegar experimento</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Escriba para buscar...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>¿Eliminar el usuario &lt;b&gt;%1&lt;/b&gt;?</translation>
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
        <translation>Conclusiones</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>M</source>
        <translation>H</translation>
    </message>
    <message>
        <source>F</source>
        <translation>M</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>Número del chakra</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Nombre del chakra</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Nombre del centro</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Proyección en el plano físico</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>Sentimiento que controla</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Aspectos psicológicos</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Aspectos físicos</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Manifestaciones funcionales</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Efecto del trabajo con el chakra</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Color alternativo</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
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
        <translation>rojo</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Extremo de la columna entre el ano y los genitales, zona del perineo</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>fuerza vital, poder, resistencia</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>energía de la Tierra</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>olfato</translation>
    </message>
    <message>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>seguridad, prudencia, paciencia, vigilancia, egoísmo, autodefensa, lucha</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>glándulas suprarrenales, esqueleto, columna vertebral, médula espinal, riñones, recto</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>aparato reproductor, zona pélvica, órganos sexuales, potencia y funciones de los líquidos</translation>
    </message>
    <message>
        <source>movement functions, endurance, vital capacity, inner strength, love of living via body fitness</source>
        <translation>funciones motoras, resistencia, capacidad vital, fuerza interior, amor a la vida a través de la forma física</translation>
    </message>
    <message>
        <source>strengthening of the immunity, cheerfulness, endurance, decisiveness, optimism, regaining the zest for life</source>
        <translation>refuerzo de la inmunidad, alegría, resistencia, determinación, optimismo, recuperación de las ganas de vivir</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Svadhisthana</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4-6 cm por debajo del ombligo, a la altura del pubis</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>atractivo, creatividad material</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>energía de la vida</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>gusto</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>pasión, autoestima, miedo, autoridad, agresividad, desprecio, egoísmo, ahorro</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>aparato digestivo, intestinos, sistema urogenital</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>glándulas suprarrenales, huesos, dientes, uñas. También controla la sangre, los riñones y la vejiga</translation>
    </message>
    <message>
        <source>sexual power, sense of taste, enjoyment of food and of bodily pleasure</source>
        <translation>potencia sexual, sentido del gusto, disfrute de la comida y del placer corporal</translation>
    </message>
    <message>
        <source>spiritual growth, success in material and creative work</source>
        <translation>crecimiento espiritual, éxito en el trabajo material y creativo</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5-7 cm por encima del ombligo, plexo solar</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>voluntad, perseverancia, poder, determinación</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuego</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>moralidad</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>vista</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation>expresión de uno mismo, autoafirmación, valor, emotividad, entusiasmo, astucia, miedo</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>estómago, páncreas, glándulas excretoras, hígado, plexo solar</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>páncreas, hígado, sistema digestivo, bazo, vesícula biliar y zona lumbar</translation>
    </message>
    <message>
        <source>coordination of movements, perception of one&apos;s own body</source>
        <translation>coordinación de los movimientos, percepción del propio cuerpo</translation>
    </message>
    <message>
        <source>viability, longevity, health, organising ability, clear speech</source>
        <translation>vitalidad, longevidad, salud, capacidad de organización, habla clara</translation>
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
        <translation>centro del tórax</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>amor, bondad, compasión, armonía</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>love</source>
        <translation>amor</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>órganos del tacto</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>deber, responsabilidad, empatía, amor al prójimo, indecisión</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>sistema cardiovascular, circulación sanguínea, pulmones, glándula tiroides, glándulas mamarias</translation>
    </message>
    <message>
        <source>love, tenderness, tactile sensitivity</source>
        <translation>amor, ternura, sensibilidad táctil</translation>
    </message>
    <message>
        <source>control of feelings, confidence, harmony of Yang and Yin</source>
        <translation>control de los sentimientos, confianza, armonía del Yang y el Yin</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Vishuddha</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>celeste</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>base del cuello, timo</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>creatividad, armonía, serenidad, autorrealización</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Éter</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>creatividad</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>oído</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>emoción, inspiración, creación, sociabilidad, actividad emocional y espiritual</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>médula espinal, garganta, cuello, esófago, corazón, pulmones</translation>
    </message>
    <message>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>tiroides, cuello, garganta, voz, vías respiratorias, parte superior de los pulmones, estado de ánimo y energía</translation>
    </message>
    <message>
        <source>breathing, voice, swallowing, creative expression</source>
        <translation>respiración, voz, deglución, expresión creativa</translation>
    </message>
    <message>
        <source>calmness, clear voice, poetic and prophetic gifts</source>
        <translation>calma, voz clara, dotes poéticas y proféticas</translation>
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
        <translation>centro del cerebro, epífisis</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>sabiduría, voluntad</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>mente, intuición</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>intuición</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation>razón, voluntad, intelecto, lógica, empatía, inspiración, capacidad de dirección, análisis, imaginación</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>cerebro, hipófisis, hipotálamo, cabeza, sistema nervioso</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>hipófisis y glándula pineal, sistema endocrino, hemisferio cerebral izquierdo, nariz, ojos, senos paranasales, sistema nervioso</translation>
    </message>
    <message>
        <source>visions, imagination, clairvoyance</source>
        <translation>visiones, imaginación, clarividencia</translation>
    </message>
    <message>
        <source>insight into the essence of things, of past, present and future</source>
        <translation>comprensión de la esencia de las cosas, del pasado, el presente y el futuro</translation>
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
        <translation>coronilla, vértice</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>percepción cósmica, supraconciencia, unidad</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>voluntad, conciencia, creatividad</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>mente colectiva</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>espiritualidad, sabiduría, iluminación, autorrealización, generosidad, integridad</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>cerebro, glándula pineal, piel, reproducción, equilibrio hormonal</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>hipotálamo, cerebro, hemisferio cerebral derecho, hipófisis, sistema nervioso central, funcionamiento subconsciente</translation>
    </message>
    <message>
        <source>abstract thinking, super-consciousness</source>
        <translation>pensamiento abstracto, supraconciencia</translation>
    </message>
    <message>
        <source>super-consciousness, universal consciousness, calm</source>
        <translation>supraconciencia, conciencia universal, calma</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Autonomic Nervous System Centers ANS Centers&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Centros del sistema nervioso autónomo (centros SNA)&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>Órganos y sistemas que controla:</translation>
    </message>
    <message>
        <source>Physical aspects:</source>
        <translation>Aspectos físicos:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>Aspectos psicológicos:</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Psychosomatic approach&lt;/h3&gt;&lt;p&gt;Chakras connect the energetic state of the organs with psychological states. The chakra sectors follow Ayurvedic medicine and differ from the finger sectors of the fingers view. The size of a centre is the energy of its sectors; its left or right orientation is the difference between the energies of the two hands.&lt;/p&gt;&lt;p&gt;The grey/green corridor is normal, the yellow corridors show an average and the red corridors a high deviation. The left side of the chart stands for social life and extroversion, the right side for private life and introversion.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Enfoque psicosomático&lt;/h3&gt;&lt;p&gt;Los chakras relacionan el estado energético de los órganos con los estados psicológicos. Los sectores de los chakras siguen la medicina ayurvédica y difieren de los sectores de la vista de los dedos. El tamaño de un centro es la energía de sus sectores; su orientación a la izquierda o a la derecha es la diferencia de energía entre ambas manos.&lt;/p&gt;&lt;p&gt;El corredor gris/verde es normal, los corredores amarillos indican una desviación media y los rojos una desviación alta. El lado izquierdo del gráfico representa la vida social y la extroversión; el derecho, la vida privada y la introversión.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Theme: survival, security and physical vitality. Extreme introversion: withdrawal into worries about safety, distrust and little drive to act. Extreme extraversion: restless activity, greed and aggressiveness in defending one&apos;s own.</source>
        <translation>Tema: supervivencia, seguridad y vitalidad física. Introversión extrema: repliegue en las preocupaciones por la seguridad, desconfianza y poco impulso para actuar. Extroversión extrema: actividad incesante, codicia y agresividad en la defensa de lo propio.</translation>
    </message>
    <message>
        <source>Theme: desire, pleasure and material creativity. Extreme introversion: suppressed desires, shyness and guilt about pleasure. Extreme extraversion: dependence on pleasure and on the approval of others, excess in food and relationships.</source>
        <translation>Tema: deseo, placer y creatividad material. Introversión extrema: deseos reprimidos, timidez y culpa por el placer. Extroversión extrema: dependencia del placer y de la aprobación ajena, excesos en la comida y en las relaciones.</translation>
    </message>
    <message>
        <source>Theme: will, self-esteem and personal power. Extreme introversion: low self-esteem, indecision and avoiding conflicts. Extreme extraversion: the need to dominate and control, ambition at any price and anger.</source>
        <translation>Tema: voluntad, autoestima y poder personal. Introversión extrema: baja autoestima, indecisión y evitación de los conflictos. Extroversión extrema: necesidad de dominar y controlar, ambición a cualquier precio e ira.</translation>
    </message>
    <message>
        <source>Theme: love, compassion and relationships. Extreme introversion: emotional distance, loneliness and fear of being hurt. Extreme extraversion: self-sacrifice, jealousy and losing oneself in the needs of others.</source>
        <translation>Tema: amor, compasión y relaciones. Introversión extrema: distancia emocional, soledad y miedo a ser herido. Extroversión extrema: autosacrificio, celos y perderse en las necesidades de los demás.</translation>
    </message>
    <message>
        <source>Theme: communication, self-expression and creativity. Extreme introversion: difficulty in expressing oneself and holding back one&apos;s ideas. Extreme extraversion: talking too much, not listening and the need to be heard.</source>
        <translation>Tema: comunicación, expresión personal y creatividad. Introversión extrema: dificultad para expresarse y tendencia a callarse las propias ideas. Extroversión extrema: hablar demasiado, no escuchar y necesidad de ser escuchado.</translation>
    </message>
    <message>
        <source>Theme: intellect, intuition and insight. Extreme introversion: living in one&apos;s thoughts, brooding and detachment from reality. Extreme extraversion: imposing one&apos;s views, suspicion of the motives of others and intellectual arrogance.</source>
        <translation>Tema: intelecto, intuición y comprensión profunda. Introversión extrema: vivir encerrado en los propios pensamientos, rumiación y desconexión de la realidad. Extroversión extrema: imponer las propias opiniones, recelo hacia los motivos de los demás y arrogancia intelectual.</translation>
    </message>
    <message>
        <source>Theme: spirituality, meaning and unity. Extreme introversion: isolation from the world and a sense of meaninglessness. Extreme extraversion: a mission to save others, spiritual pride and losing touch with everyday life.</source>
        <translation>Tema: espiritualidad, sentido y unidad. Introversión extrema: aislamiento del mundo y sensación de sinsentido. Extroversión extrema: afán de salvar a los demás, orgullo espiritual y pérdida del contacto con la vida cotidiana.</translation>
    </message>
    <message>
        <source>Nervous system center 1</source>
        <translation>Centro nervioso 1</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>Centro nervioso 2</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>Centro nervioso 3</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>Centro nervioso 4</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>Centro nervioso 5</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>Centro nervioso 6</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>Centro nervioso 7</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Asimetría</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Energía media</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Información del centro nervioso</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Información del chakra</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Extravert</source>
        <translation>Extravertido</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Vida social</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Hacia los demás</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Introvertido</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Emociones internas</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Hacia uno mismo</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hogar</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>Dinámica de los chakras</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>Asimetría de los chakras %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar la imagen original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energía</translation>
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
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>Al comparar tres escaneos consecutivos obtiene información adicional con un análisis del estado psicoemocional.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>¿Quitar de la comparación?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Creado (duración)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare parameters</source>
        <translation>Comparar parámetros</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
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
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilibrio</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagrama de energía</translation>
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
        <translation>Neurodinámica</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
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
        <translation>Nube</translation>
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
        <translation>Med</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vista en color</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centros nerviosos</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Energía izquierda</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Energía frontal</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Energía derecha</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Alineación de los chakras</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Alineación de los centros nerviosos</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Cargando... (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagen completa</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Comparación %1 - curvas</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Comparación %1 - diagramas</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Comparación %1 - nube</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Comparación %1</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Comparación %1 - estadísticas</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Comparar el campo energético</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Comparar el diagrama</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Equilibrio %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Comparar campos</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
    <message>
        <source>The table could not be written.</source>
        <translation>No se pudo escribir la tabla.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Características neurodinámicas</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>Reserva de energía* %1%</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>No se pudo guardar la imagen:
%1</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Muy bajo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Óptimo</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Muy alto</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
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
        <translation>Archivos PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be written to %1.</source>
        <translation>No se pudo escribir la imagen en %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written to %1.</source>
        <translation>No se pudo escribir el archivo PDF en %1.</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Dedo</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Dedos y sectores</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Órganos y sistemas</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Órgano</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilibrio</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>Energía I</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Energía D</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Factor de forma I</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Factor de forma D</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Campo energético</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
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
        <translation>Derecha</translation>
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
        <translation>Desviación energética</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desviación</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vértebras</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dientes</translation>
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
        <translation>Filtro de fecha</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>DebugInfoActions</name>
    <message>
        <source>Please enter password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Guardar información de depuración</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Archivos ZIP (*.zip)</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>Configuración del dispositivo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isolínea</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>Control de calidad</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Imagen sin filtrar</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Mostrar contornos</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Mostrar el centro de la imagen</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>Centro de la imagen (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energía del sector superior, 10&lt;sup&gt;-2&lt;/sup&gt; julios</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energía del sector inferior, 10&lt;sup&gt;-2&lt;/sup&gt; julios</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energía del sector izquierdo, 10&lt;sup&gt;-2&lt;/sup&gt; julios</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energía del sector derecho, 10&lt;sup&gt;-2&lt;/sup&gt; julios</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>Diferencia superior/inferior, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>Diferencia izquierda/derecha, %</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Mostrar el espectro filtrado</translation>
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
        <translation>Detener</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>Elipse interior</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Equilibrio energético</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>Control de carga</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Conectando... Espere, por favor.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID del chip</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Filtro de ruido</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Escanear</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Obtener imagen</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Leer parámetros</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Escanear serie</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Número de imágenes</translation>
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
        <translation>Parámetros del dispositivo</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>No se puede escribir el archivo: %1</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture cannot be saved to %1.</source>
        <translation>No se puede guardar la imagen en %1.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo no conectado</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>En curso...</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Sin imagen</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Retire el inserto del cilindro metálico, ventile la zona alrededor del electrodo de vidrio y vuelva a colocar el inserto.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>El siguiente ciclo comenzará en %n segundo</numerusform>
            <numerusform>El siguiente ciclo comenzará en %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Superado</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>Radio interior incorrecto: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>Equilibrio energético incorrecto entre la parte superior e inferior de la imagen %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>Equilibrio energético incorrecto entre la parte izquierda y derecha de la imagen %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>Los parámetros no existen</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>Nuevo valor establecido: %1</translation>
    </message>
    <message>
        <source>The new value %1 was not written to the device</source>
        <translation>El nuevo valor %1 no se ha escrito en el dispositivo</translation>
    </message>
    <message>
        <source>The device did not confirm the new charge control value. The QC Check is not complete; please run it again.</source>
        <translation>El dispositivo no ha confirmado el nuevo valor del control de carga. El control de calidad no ha terminado; ejecútelo de nuevo.</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>Control de calidad superado.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>Detenga el control de calidad.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Tamaño de la imagen</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensiones de la elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Radio del círculo interior</translation>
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
        <translation>Energía, 10&lt;sup&gt;-2&lt;/sup&gt; julios</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensidad media del resplandor</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Longitud del contorno interior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Radio del contorno interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Longitud del contorno exterior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Radio del contorno exterior</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coeficiente de entropía</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coeficiente de forma</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parámetros del espectro</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensidad máxima</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensidad mínima:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensidad media:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensidad de pico:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Anchura del espectro:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Posición del histograma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensidad:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Número de píxeles:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar la imagen original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energía</translation>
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
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Cargando la información del dispositivo...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Error al cargar los datos</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID del chip</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Fecha de puesta en servicio</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Fecha de la última captura</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Fecha de la última calibración</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Número total de escaneos</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Número total de capturas</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>Valor devuelto no válido</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Aplicar cambios</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Ajustes predefinidos</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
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
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduzca un nombre</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Ya existe un ajuste predefinido con este nombre.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>¿Eliminar el ajuste predefinido?</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Definido por el usuario</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>Ojo derecho</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Oído derecho, nariz, seno maxilar</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Mandíbula, dientes lado derecho</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Glándula tiroides, garganta, laringe, tráquea</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Mandíbula, dientes lado izquierdo</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Oído izquierdo, nariz, seno maxilar</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Ojo izquierdo</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Zona cerebral (corteza)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Columna – zona cervical</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Columna – zona torácica</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Columna – zona lumbar</translation>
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
        <translation>Cóccix, pelvis menor, próstata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Cóccix, pelvis menor</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Ciego</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Apéndice</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Colon ascendente</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Colon transverso</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Zona torácica, sistema respiratorio</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Sistema inmunitario</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Vesícula biliar</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Hígado</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Riñón derecho</translation>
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
        <translation>Hipófisis</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Glándula tiroides</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Páncreas</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Glándula suprarrenal</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Sistema urogenital</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Bazo</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Sistema nervioso</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotálamo</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epífisis</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duodeno</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Íleon</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Sistema respiratorio</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Glándulas mamarias, sistema respiratorio</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Corazón</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vasos coronarios</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Colon descendente</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Colon sigmoide</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Recto, próstata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Recto</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Riñón izquierdo</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Zona abdominal</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Parte izquierda del corazón</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Yeyuno</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Parte derecha del corazón</translation>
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
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Elementos asociados</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Rige</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Relacionado con los siguientes órganos</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Signos posibles de desequilibrio</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Para equilibrar, el Ayurveda recomienda</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Desviación energética</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desviación</translation>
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
        <translation>aire y éter (espacio)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>el movimiento, incluidos la respiración, la circulación y los impulsos nerviosos</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>colon, cerebro, muslos, huesos, riñones, vejiga, páncreas</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>ansiedad, insomnio, piel seca y problemas digestivos</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>alimentos calientes y nutritivos, rutina y prácticas que favorecen el arraigo y la relajación</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>fuego y agua</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>la digestión, el metabolismo y la producción de energía</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>intestino delgado, hígado, bazo, vesícula biliar, riñones, corazón, páncreas</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>irritabilidad, inflamación, acidez y problemas de piel</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>alimentos refrescantes y calmantes, atención plena y actividades que favorecen la calma y la serenidad</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>tierra y agua</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>la estructura y la lubricación del cuerpo</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>estómago, pulmones, pericardio, triple calentador, vejiga, páncreas</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>letargo, aumento de peso, congestión y problemas respiratorios</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>alimentos calientes y ligeros, ejercicio regular y actividades que favorecen la estimulación y el calor</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Desviación energética</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desviación</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Elementos asociados</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Rige</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Relacionado con los siguientes órganos</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Signos posibles de desequilibrio</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Para equilibrar, el Ayurveda recomienda</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas that govern the physiological and psychological functions of the human body. These doshas are known as Vata, Pitta, and Kapha. According to Ayurvedic philosophy, everyone has a unique combination of these doshas, known as their Prakriti (constitution), which influences their physical, mental, and emotional characteristics. Imbalances in the doshas are believed to be the root cause of various health issues.</source>
        <translation>El ayurveda, un antiguo sistema de medicina originario de la India, reconoce tres energías fundamentales o doshas que gobiernan las funciones fisiológicas y psicológicas del cuerpo humano: Vata, Pitta y Kapha. Según la filosofía ayurvédica, cada persona tiene una combinación única de estos doshas, su Prakriti (constitución), que influye en sus características físicas, mentales y emocionales. Se considera que los desequilibrios de los doshas son la causa raíz de diversos problemas de salud.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Desviación energética</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Información del dosha</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The server or account changed before the download ended.</source>
        <translation>El servidor o la cuenta cambiaron antes de que terminara la descarga.</translation>
    </message>
    <message>
        <source>The server sent another scan than the one in the list.</source>
        <translation>El servidor envió un escaneo distinto del de la lista.</translation>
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
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Justificar</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Color de fuente</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Insertar imagen</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>No se pudo escribir el archivo %1.</translation>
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
        <translation>No se pudo imprimir el documento.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>Editar imagen del dedo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Tamaño del pincel</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Editar elipse</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Restablecer elipse</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Editar imagen</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Color de relleno</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Editar experimento sin conexión</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Error al guardar el archivo %1</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Edit Style Form</source>
        <translation>Formulario de edición de estilo</translation>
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
        <translation>Órgano</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Muy bajo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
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
        <translation>Muy alto</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>energía</translation>
    </message>
    <message>
        <source>left</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>derecha</translation>
    </message>
</context>
<context>
    <name>EnergyCompareReport</name>
    <message>
        <source>Energy,%1</source>
        <translation>Energía,%1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS izquierda</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS derecha</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagrama de energía</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desviación</translation>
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
        <translation>El estrés elevado es una señal de salud importante, no solo un indicio de que necesita &amp;laquo;relajarse&amp;raquo;. El enfoque más eficaz suele ser &lt;b&gt;multimodal&lt;/b&gt;: identificar los principales factores de estrés, recuperar el sueño y los ritmos diarios, añadir movimiento moderado y regular, usar técnicas breves que calmen el sistema nervioso y buscar apoyo profesional cuando los síntomas persisten o afectan a la vida diaria. Entre las estrategias de autoayuda que recomienda la OMS están el anclaje, tomar distancia de los pensamientos poco útiles, actuar según los propios valores, tratarse con amabilidad y dar espacio a las emociones difíciles.</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Recomendaciones</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>Medidas inmediatas</translation>
    </message>
    <message>
        <source>Breathe slowly for 3-5 minutes, making the exhalation slightly longer than the inhalation, without forcing deep breaths.</source>
        <translation>Respire despacio durante 3-5 minutos, haciendo la espiración algo más larga que la inspiración, sin forzar respiraciones profundas.</translation>
    </message>
    <message>
        <source>Take a short walk, stretch, or change environment when tension escalates.</source>
        <translation>Dé un paseo corto, estírese o cambie de entorno cuando aumente la tensión.</translation>
    </message>
    <message>
        <source>Reduce simultaneous demands: choose one controllable next action instead of trying to solve everything at once.</source>
        <translation>Reduzca las exigencias simultáneas: elija una próxima acción que pueda controlar en lugar de intentar resolverlo todo a la vez.</translation>
    </message>
    <message>
        <source>Limit repeated exposure to distressing news, work messages and social media, particularly before sleep.</source>
        <translation>Limite la exposición repetida a noticias angustiosas, mensajes de trabajo y redes sociales, sobre todo antes de dormir.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>No deje el teléfono junto a la cama por la noche.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>Bases diarias</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep a consistent sleep and wake schedule of about 7-9 hours for most adults.</source>
        <translation>Dormir bien es lo principal: mantenga un horario regular de sueño y vigilia de unas 7-9 horas, como la mayoría de los adultos.</translation>
    </message>
    <message>
        <source>Build toward regular moderate physical activity; when you feel depleted, start with 10-20 minutes of walking and increase gradually.</source>
        <translation>Avance hacia una actividad física moderada y regular; si se siente agotado, empiece con 10-20 minutos de caminata y aumente poco a poco.</translation>
    </message>
    <message>
        <source>Eat regular, balanced meals and do not use alcohol, nicotine, sedatives or other substances as your main way of coping.</source>
        <translation>Haga comidas regulares y equilibradas y no use el alcohol, la nicotina, los sedantes u otras sustancias como principal forma de afrontamiento.</translation>
    </message>
    <message>
        <source>Plan genuine recovery time with enjoyable activities that are not about performance.</source>
        <translation>Reserve tiempo real de recuperación con actividades agradables que no tengan que ver con el rendimiento.</translation>
    </message>
    <message>
        <source>Keep in contact with at least one supportive person: social connection protects you during prolonged stress.</source>
        <translation>Mantenga el contacto con al menos una persona que le apoye: la conexión social le protege durante el estrés prolongado.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>Estrategias psicológicas</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1-2 weeks: triggers, bodily symptoms, thoughts, sleep, caffeine and alcohol, and what helped.</source>
        <translation>Lleve un breve registro del estrés durante 1-2 semanas: desencadenantes, síntomas corporales, pensamientos, sueño, cafeína y alcohol, y lo que le ayudó.</translation>
    </message>
    <message>
        <source>Separate the problems you can control from those you cannot: take a small action on the first, and practise acceptance and redirected attention for the second.</source>
        <translation>Separe los problemas que puede controlar de los que no: dé un pequeño paso con los primeros y practique la aceptación y la reorientación de la atención con los segundos.</translation>
    </message>
    <message>
        <source>Consider cognitive-behavioural therapy, mindfulness-based therapy or a structured WHO self-help programme; guided self-help is useful when therapy is hard to reach.</source>
        <translation>Considere la terapia cognitivo-conductual, una terapia basada en mindfulness o un programa estructurado de autoayuda de la OMS; la autoayuda guiada es útil cuando es difícil acceder a terapia.</translation>
    </message>
    <message>
        <source>When work is a major contributor, discuss realistic priorities, boundaries, workload and recovery periods rather than relying on individual coping alone.</source>
        <translation>Si el trabajo contribuye mucho, hable de prioridades realistas, límites, carga de trabajo y periodos de recuperación en lugar de depender solo de su propia capacidad de afrontamiento.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>Durante las próximas dos semanas, priorice la constancia sobre la intensidad:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>Horarios fijos para dormir y despertarse.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>Veinte minutos de movimiento suave a moderado casi todos los días.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>Cinco minutos de respiración lenta o de anclaje dos veces al día.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>Un contacto social significativo al día o varias veces por semana.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>Una acción clara y asumible sobre el principal factor de estrés.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week: sleep, perceived stress, mood, functioning and coping behaviours.</source>
        <translation>Un breve repaso al final de cada semana: sueño, estrés percibido, estado de ánimo, funcionamiento y conductas de afrontamiento.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of &amp;laquo;trying to relax.&amp;raquo; It reflects sustained activation of the stress response and can affect sleep, concentration, mood, blood pressure, digestion, immunity, and daily functioning. The most effective approach combines immediate calming strategies with longer-term changes and, when necessary, professional support.</source>
        <translation>El estrés alto no es simplemente cuestión de &amp;laquo;intentar relajarse&amp;raquo;. Refleja una activación sostenida de la respuesta al estrés y puede afectar al sueño, la concentración, el estado de ánimo, la presión arterial, la digestión, la inmunidad y la vida diaria. Lo más eficaz es combinar estrategias inmediatas para calmarse con cambios a largo plazo y, cuando sea necesario, apoyo profesional.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>Prioridades inmediatas</translation>
    </message>
    <message>
        <source>Breathe slowly for 2-5 minutes: inhale gently for about 4 seconds and exhale for about 6; stop if you feel dizzy or uncomfortable.</source>
        <translation>Respire despacio durante 2-5 minutos: inspire suavemente durante unos 4 segundos y espire durante unos 6; pare si nota mareo o malestar.</translation>
    </message>
    <message>
        <source>Reduce stimulation for a while: screens, notifications, caffeine and stressful conversations.</source>
        <translation>Reduzca los estímulos durante un tiempo: pantallas, notificaciones, cafeína y conversaciones estresantes.</translation>
    </message>
    <message>
        <source>When you are exhausted or overstimulated, choose a gentle walk or light stretching instead of intense exercise.</source>
        <translation>Cuando esté agotado o sobreestimulado, elija un paseo tranquilo o estiramientos suaves en lugar de ejercicio intenso.</translation>
    </message>
    <message>
        <source>Use a grounding technique: name five things you see, four you feel, three you hear, two you smell and one you taste.</source>
        <translation>Use una técnica de anclaje: nombre cinco cosas que ve, cuatro que siente, tres que oye, dos que huele y una que saborea.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>No use el alcohol, la nicotina ni los sedantes como principal forma de afrontamiento.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>Recomendaciones diarias</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule, with a calming wind-down period before bed.</source>
        <translation>Mantenga un horario regular de sueño y vigilia, con un periodo tranquilo de desconexión antes de acostarse.</translation>
    </message>
    <message>
        <source>Get daylight exposure and gentle physical activity during the day.</source>
        <translation>Expóngase a la luz del día y haga actividad física suave durante el día.</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables, whole grains and enough fluid, rather than relying on sugar or excessive caffeine for energy.</source>
        <translation>Haga comidas regulares con proteínas, verduras, cereales integrales y suficiente líquido, en lugar de depender del azúcar o del exceso de cafeína para tener energía.</translation>
    </message>
    <message>
        <source>Divide demanding tasks into smaller steps and schedule brief pauses before exhaustion develops.</source>
        <translation>Divida las tareas exigentes en pasos más pequeños y programe pausas breves antes de que aparezca el agotamiento.</translation>
    </message>
    <message>
        <source>Protect boundaries around work and communication, especially outside working hours.</source>
        <translation>Proteja los límites del trabajo y de la comunicación, sobre todo fuera del horario laboral.</translation>
    </message>
    <message>
        <source>Do one restorative activity a day that is not about performance: nature, music, social connection, mindfulness or a hobby.</source>
        <translation>Haga cada día una actividad reparadora que no tenga que ver con el rendimiento: naturaleza, música, contacto social, mindfulness o una afición.</translation>
    </message>
    <message>
        <source>For one to two weeks, note your stress triggers, sleep, caffeine, symptoms and recovery, without letting the notes become another source of stress.</source>
        <translation>Durante una o dos semanas, anote sus desencadenantes de estrés, el sueño, la cafeína, los síntomas y la recuperación, sin que las notas se conviertan en otra fuente de estrés.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>Señales de alarma urgentes</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, severe shortness of breath, fainting, new neurological symptoms or thoughts of self-harm. If you are in immediate danger, contact local emergency services or a crisis service.</source>
        <translation>Busque atención médica urgente ante dolor en el pecho, dificultad grave para respirar, desmayo, síntomas neurológicos nuevos o pensamientos de autolesión. Si está en peligro inmediato, contacte con los servicios de emergencia o con un servicio de crisis.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>Conclusión práctica</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>Un plan inicial razonable:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>Estabilizar los horarios de sueño y de comidas.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>Añadir cada día movimiento ligero y breves ejercicios de respiración.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>Reducir la cafeína y los estímulos innecesarios.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>Identificar y modificar los principales factores de estrés.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>Pida una valoración profesional si los síntomas persisten, son graves o empeoran.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>El objetivo no es eliminar todo el estrés, sino recuperar la capacidad de reponerse entre los periodos de estrés.</translation>
    </message>
    <message>
        <source>Low energy and high stress reinforce each other: stress impairs sleep, appetite, concentration and recovery, and insufficient recovery makes ordinary demands feel more stressful. Persistent or unexplained fatigue is not automatically &amp;laquo;burnout&amp;raquo;: common medical contributors include anaemia, thyroid disease, diabetes, effects of medication, mood disorders, sleep apnoea, nutritional deficiencies and a recent infection.</source>
        <translation>La energía baja y el estrés alto se refuerzan mutuamente: el estrés perjudica el sueño, el apetito, la concentración y la recuperación, y una recuperación insuficiente hace que las exigencias cotidianas resulten más estresantes. La fatiga persistente o sin explicación no es automáticamente &amp;laquo;burnout&amp;raquo;: entre las causas médicas frecuentes están la anemia, las enfermedades de tiroides, la diabetes, los efectos de medicamentos, los trastornos del estado de ánimo, la apnea del sueño, las carencias nutricionales y una infección reciente.</translation>
    </message>
    <message>
        <source>The most appropriate approach is a medically informed, gradual restoration of sleep, activity, nutrition and psychological recovery, rather than pushing harder or relying on stimulants.</source>
        <translation>Lo más adecuado es una recuperación gradual y con criterio médico del sueño, la actividad, la alimentación y el equilibrio psicológico, en lugar de exigirse más o recurrir a estimulantes.</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>El sueño, primer objetivo de la recuperación</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>Mantenga una hora fija de despertar, también los fines de semana.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and reduce stimulating screen use before bed.</source>
        <translation>Procure un dormitorio tranquilo, oscuro y fresco y reduzca el uso estimulante de pantallas antes de acostarse.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>Evite las comidas copiosas tardías, el alcohol y la cafeína cerca de la hora de dormir.</translation>
    </message>
    <message>
        <source>Ask specifically about sleep apnoea if you snore loudly, choke or gasp during sleep, wake with headaches or are markedly sleepy during the day.</source>
        <translation>Pregunte expresamente por la apnea del sueño si ronca fuerte, se atraganta o jadea durante el sueño, se despierta con dolor de cabeza o tiene mucho sueño durante el día.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>Actividad suave y dosificada</translation>
    </message>
    <message>
        <source>Begin with manageable movement, such as a 10-20-minute walk, mobility work or gentle cycling, and increase it gradually if your symptoms do not worsen.</source>
        <translation>Empiece con un movimiento asumible, como una caminata de 10-20 minutos, ejercicios de movilidad o bicicleta suave, y auméntelo poco a poco si los síntomas no empeoran.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of overexertion followed by prolonged recovery.</source>
        <translation>Evite el patrón de &amp;laquo;todo o nada&amp;raquo;: sobreesfuerzo seguido de una recuperación prolongada.</translation>
    </message>
    <message>
        <source>Regular activity supports sleep, mood, concentration and quality of life; match its intensity to your current capacity.</source>
        <translation>La actividad regular favorece el sueño, el estado de ánimo, la concentración y la calidad de vida; ajuste su intensidad a su capacidad actual.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>Estabilizar la alimentación y la hidratación</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables or fruit, fibre-rich carbohydrates and healthy fats.</source>
        <translation>Haga comidas regulares con proteínas, verduras o fruta, hidratos de carbono ricos en fibra y grasas saludables.</translation>
    </message>
    <message>
        <source>Do not use repeated caffeine or high-sugar foods as your main energy strategy.</source>
        <translation>No use la cafeína repetida ni los alimentos muy azucarados como principal estrategia de energía.</translation>
    </message>
    <message>
        <source>Drink enough fluid, and review restrictive diets with a clinician or dietitian, particularly after weight loss or a reduced appetite.</source>
        <translation>Beba suficiente líquido y revise las dietas restrictivas con un médico o dietista, sobre todo tras una pérdida de peso o si tiene menos apetito.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>Reducir la carga de estrés, no solo la respuesta al estrés</translation>
    </message>
    <message>
        <source>Make one concrete change to each of your two or three largest stressors: fewer nonessential commitments, boundaries in communication, delegation or protected recovery time.</source>
        <translation>Haga un cambio concreto en cada uno de sus dos o tres mayores factores de estrés: menos compromisos no esenciales, límites en la comunicación, delegar o tiempo de recuperación protegido.</translation>
    </message>
    <message>
        <source>Practise brief daily down-regulation: slow breathing, progressive muscle relaxation, mindfulness, time in nature or a quiet walk.</source>
        <translation>Practique cada día una breve desactivación: respiración lenta, relajación muscular progresiva, mindfulness, tiempo en la naturaleza o un paseo tranquilo.</translation>
    </message>
    <message>
        <source>Consider psychotherapy or another evidence-based mental-health intervention when anxiety, low mood, irritability, hopelessness or loss of interest persists.</source>
        <translation>Considere la psicoterapia u otra intervención de salud mental basada en la evidencia si persisten la ansiedad, el ánimo bajo, la irritabilidad, la desesperanza o la pérdida de interés.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>Empiece a anotar su actividad diaria</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, energy, stress intensity, meals, caffeine and alcohol, menstrual or hormonal symptoms where relevant, pain and problems with thinking, to reveal your triggers.</source>
        <translation>Anote el horario y la calidad del sueño, la energía, la intensidad del estrés, las comidas, la cafeína y el alcohol, los síntomas menstruales u hormonales si procede, el dolor y los problemas para pensar, para descubrir sus desencadenantes.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>Consultar a un profesional</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>Buscar ayuda urgente</translation>
    </message>
    <message>
        <source>Seek urgent medical care for fatigue with chest pain, severe shortness of breath, fainting, new neurological weakness or confusion, a persistent high fever, significant unexplained weight loss, black or bloody stools or thoughts of self-harm. Persistent tiredness with weight loss, changes of mood or gasping during sleep also calls for a medical evaluation rather than self-management alone.</source>
        <translation>Busque atención médica urgente si el cansancio se acompaña de dolor en el pecho, dificultad grave para respirar, desmayo, debilidad neurológica nueva o confusión, fiebre alta persistente, pérdida de peso importante sin explicación, heces negras o con sangre o pensamientos de autolesión. El cansancio persistente con pérdida de peso, cambios de humor o jadeo durante el sueño también requiere una valoración médica y no solo autocuidado.</translation>
    </message>
    <message>
        <source>A practical first goal is a stable baseline rather than peak energy: consistent sleep and wake times, regular nourishing meals, brief daily movement, one structured period of stress reduction and a timely assessment of possible medical causes.</source>
        <translation>Un primer objetivo práctico es una base estable más que la máxima energía: horarios regulares de sueño y vigilia, comidas nutritivas regulares, movimiento breve a diario, un periodo estructurado de reducción del estrés y una valoración a tiempo de las posibles causas médicas.</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as inadequate sleep, a poor diet, dehydration, lack of exercise and stress, and it can be linked to medical conditions such as anaemia, vitamin deficiencies, thyroid problems or chronic illness. Lifestyle changes often help; persistent fatigue should prompt a medical evaluation.</source>
        <translation>La energía baja se debe con frecuencia a factores del estilo de vida como dormir poco, una mala alimentación, la deshidratación, la falta de ejercicio y el estrés, y puede estar relacionada con problemas médicos como anemia, carencias vitamínicas, problemas de tiroides o enfermedades crónicas. Los cambios en el estilo de vida suelen ayudar; la fatiga persistente debe llevar a una valoración médica.</translation>
    </message>
    <message>
        <source>Get high-quality sleep of at least 7 hours per night, and have sleep disorders addressed.</source>
        <translation>Duerma bien, al menos 7 horas por noche, y trate los trastornos del sueño.</translation>
    </message>
    <message>
        <source>Drink enough water throughout the day: even mild dehydration impairs energy.</source>
        <translation>Beba suficiente agua a lo largo del día: incluso una deshidratación leve reduce la energía.</translation>
    </message>
    <message>
        <source>Eat a balanced diet of unprocessed foods, lean proteins, whole grains, fruit and vegetables.</source>
        <translation>Siga una dieta equilibrada con alimentos sin procesar, proteínas magras, cereales integrales, fruta y verdura.</translation>
    </message>
    <message>
        <source>Stay physically active on a regular basis for your cardiovascular health and mood.</source>
        <translation>Manténgase físicamente activo de forma regular por su salud cardiovascular y su estado de ánimo.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques and adjustments to your lifestyle.</source>
        <translation>Controle el estrés con técnicas de relajación y ajustes en su estilo de vida.</translation>
    </message>
    <message>
        <source>Use Restiva device every night before going to sleep.</source>
        <translation>Use el dispositivo Restiva todas las noches antes de dormir.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>Evite las comidas pesadas y los azúcares añadidos que provocan bajones de energía.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>Beba de 1 a 2 litros de agua al día.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>Interrumpa los periodos largos sentado con movimiento o estiramientos.</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>Sistema nervioso autónomo (SNA) inestable</translation>
    </message>
    <message>
        <source>Dysfunction or instability of the ANS is often linked to underlying conditions such as neurological diseases, systemic illnesses or injuries, with maladaptive responses of heart rate, blood pressure, breathing and other vital processes.</source>
        <translation>La disfunción o inestabilidad del SNA suele estar relacionada con enfermedades de base, como enfermedades neurológicas, enfermedades sistémicas o lesiones, con respuestas inadecuadas de la frecuencia cardiaca, la presión arterial, la respiración y otros procesos vitales.</translation>
    </message>
    <message>
        <source>It can bring orthostatic hypotension, dizziness, fatigue, cardiovascular instability and digestive issues, and the risks rise when it is left untreated.</source>
        <translation>Puede causar hipotensión ortostática, mareos, fatiga, inestabilidad cardiovascular y problemas digestivos, y los riesgos aumentan si no se trata.</translation>
    </message>
    <message>
        <source>It often shows as sympathetic hyperactivity relative to parasympathetic tone.</source>
        <translation>A menudo se manifiesta como hiperactividad simpática en relación con el tono parasimpático.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>Recomendaciones para un SNA inestable</translation>
    </message>
    <message>
        <source>Avoid common triggers: heat, prolonged standing, dehydration, alcohol, very large meals and sudden changes of posture; smaller meals may be better tolerated.</source>
        <translation>Evite los desencadenantes habituales: calor, estar mucho tiempo de pie, deshidratación, alcohol, comidas muy abundantes y cambios bruscos de postura; las comidas más pequeñas suelen tolerarse mejor.</translation>
    </message>
    <message>
        <source>Exercise carefully: start with recumbent cycling, swimming or other exercise that is not upright, move gradually to upright exercise, and never push through significant symptoms.</source>
        <translation>Haga ejercicio con cuidado: empiece con bicicleta reclinada, natación u otro ejercicio que no sea de pie, pase gradualmente al ejercicio de pie y nunca fuerce ante síntomas importantes.</translation>
    </message>
    <message>
        <source>Hydration: roughly 2-3 L a day, adjusted individually when you have heart, kidney or blood-pressure problems.</source>
        <translation>Hidratación: unos 2-3 litros al día, ajustados individualmente si tiene problemas de corazón, riñón o presión arterial.</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>Consulte a profesionales.</translation>
    </message>
    <message>
        <source>Get urgent medical attention for fainting with chest pain, severe shortness of breath, a sustained or very abnormal heart rhythm, new neurological symptoms or rapidly worsening symptoms.</source>
        <translation>Busque atención médica urgente ante un desmayo con dolor en el pecho, dificultad grave para respirar, un ritmo cardiaco mantenido o muy anormal, síntomas neurológicos nuevos o síntomas que empeoran rápidamente.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) refers to a state where the &amp;laquo;fight or flight&amp;raquo; response is overactive, creating an imbalance with the calming parasympathetic nervous system (PNS). This prolonged overactivation leads to physical, emotional, and hormonal disruptions.</source>
        <translation>El predominio del sistema nervioso simpático (SNS) es un estado en el que la respuesta de &amp;laquo;lucha o huida&amp;raquo; está hiperactiva y se desequilibra frente al sistema nervioso parasimpático (SNP), que calma. Esta sobreactivación prolongada provoca alteraciones físicas, emocionales y hormonales.</translation>
    </message>
    <message>
        <source>Symptoms: raised heart rate and blood pressure, muscle tension especially in the neck, shoulders and jaw, digestive issues, headaches, excessive sweating, cold hands and feet, tremors, anxiety, restlessness, irritability, difficulty concentrating, sleep problems and hypervigilance.</source>
        <translation>Síntomas: aumento de la frecuencia cardiaca y de la presión arterial, tensión muscular sobre todo en el cuello, los hombros y la mandíbula, problemas digestivos, dolores de cabeza, sudoración excesiva, manos y pies fríos, temblores, ansiedad, inquietud, irritabilidad, dificultad para concentrarse, problemas de sueño e hipervigilancia.</translation>
    </message>
    <message>
        <source>Causes: chronic stress, a poor diet, lack of sleep, emotional trauma, physical injury, inflammation and stressors of the environment.</source>
        <translation>Causas: estrés crónico, mala alimentación, falta de sueño, traumas emocionales, lesiones físicas, inflamación y factores de estrés del entorno.</translation>
    </message>
    <message>
        <source>Long-term effects: high cortisol, thyroid dysfunction, weakened immunity, tissue damage, chronic inflammation and neuropathic pain.</source>
        <translation>Efectos a largo plazo: cortisol alto, alteraciones del tiroides, inmunidad debilitada, daño tisular, inflamación crónica y dolor neuropático.</translation>
    </message>
    <message>
        <source>Sleep: restful sleep needs a shift toward parasympathetic dominance; an overactive SNS keeps heart rate, blood pressure, sweating and arousal up, so that falling and staying asleep is difficult.</source>
        <translation>Sueño: un sueño reparador requiere un cambio hacia el predominio parasimpático; un SNS hiperactivo mantiene elevados la frecuencia cardiaca, la presión arterial, la sudoración y la activación, por lo que cuesta conciliar y mantener el sueño.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, meditation, deep breathing and relaxation to calm the overactive SNS.</source>
        <translation>Controle el estrés con mindfulness, meditación, respiración profunda y relajación para calmar el SNS hiperactivo.</translation>
    </message>
    <message>
        <source>Choose gentle physical activity such as walking, yoga, Tai Chi or swimming against muscle tension and for your cardiovascular health.</source>
        <translation>Elija una actividad física suave, como caminar, yoga, taichí o natación, contra la tensión muscular y por su salud cardiovascular.</translation>
    </message>
    <message>
        <source>Prioritize good sleep hygiene to support parasympathetic recovery.</source>
        <translation>Dé prioridad a una buena higiene del sueño para favorecer la recuperación parasimpática.</translation>
    </message>
    <message>
        <source>Follow a balanced, whole-food diet and limit stimulants such as caffeine and alcohol.</source>
        <translation>Siga una dieta equilibrada a base de alimentos integrales y limite los estimulantes como la cafeína y el alcohol.</translation>
    </message>
    <message>
        <source>Practice pacing and avoid overexertion to prevent sympathetic overload.</source>
        <translation>Dosifique sus esfuerzos y evite el sobreesfuerzo para prevenir la sobrecarga simpática.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities to foster relaxation and emotional well-being.</source>
        <translation>Incorpore aficiones y actividades agradables que favorezcan la relajación y el bienestar emocional.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>Cambios en el estilo de vida para favorecer el tono parasimpático nocturno</translation>
    </message>
    <message>
        <source>Keep a consistent sleep schedule and a calming bedtime routine, avoid screens for at least an hour before bed, sleep in a dark, cool and quiet bedroom with comfortable bedding, and dim the lights in the evening to support melatonin.</source>
        <translation>Mantenga un horario de sueño regular y una rutina relajante antes de acostarse, evite las pantallas al menos una hora antes, duerma en un dormitorio oscuro, fresco y silencioso con ropa de cama cómoda y atenúe las luces por la tarde para favorecer la melatonina.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>Técnicas de respiración y relajación</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing to activate the parasympathetic nervous system (PNS).</source>
        <translation>Practique la respiración diafragmática (respiración abdominal profunda) para activar el sistema nervioso parasimpático (SNP).</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>Use la meditación mindfulness o ejercicios de relajación guiada antes de acostarse.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Restiva&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>Use el dispositivo &lt;b&gt;Restiva&lt;/b&gt; todas las noches en la cama antes de dormir.</translation>
    </message>
    <message>
        <source>Try grounding practices such as walking barefoot on natural surfaces or using grounding systems.</source>
        <translation>Pruebe prácticas de conexión con la tierra, como caminar descalzo sobre superficies naturales o usar sistemas de grounding.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>Use aromas relajantes como la lavanda o la manzanilla (aromaterapia) para favorecer la relajación.</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>Actividad física</translation>
    </message>
    <message>
        <source>Do gentle exercises such as yoga, tai chi or meditation during the day or early evening to reduce sympathetic overactivity.</source>
        <translation>Haga ejercicios suaves como yoga, taichí o meditación durante el día o a primera hora de la tarde para reducir la hiperactividad simpática.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>Camine al menos 20 minutos cada noche después de cenar.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance means that the body&apos;s &amp;laquo;rest and digest&amp;raquo; state prevails. It supports calmness, relaxation and recovery, but it may also indicate slow reactions and depressed mental activity.</source>
        <translation>El predominio parasimpático significa que prevalece el estado de &amp;laquo;reposo y digestión&amp;raquo; del cuerpo. Favorece la calma, la relajación y la recuperación, pero también puede indicar reacciones lentas y una actividad mental disminuida.</translation>
    </message>
    <message>
        <source>It promotes physical and mental well-being, counteracts stress responses and supports homeostasis, the conservation of energy, healing and immune resilience; an excessive dominance may cause low blood pressure, fatigue or slowed digestion.</source>
        <translation>Favorece el bienestar físico y mental, contrarresta las respuestas al estrés y apoya la homeostasis, la conservación de energía, la curación y la resistencia inmunitaria; un predominio excesivo puede causar presión arterial baja, fatiga o digestión lenta.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses is essential for optimal health and resilience.</source>
        <translation>Equilibrar el predominio parasimpático con respuestas simpáticas adecuadas es esencial para una salud y una resiliencia óptimas.</translation>
    </message>
    <message>
        <source>This scan holds no summary results, so there is no data for conclusions.</source>
        <translation>Este escaneo no contiene resultados resumidos, por lo que no hay datos para las conclusiones.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>Se encuentra en la zona óptima. Siga así.</translation>
    </message>
    <message>
        <source>This scan holds no figures of the autonomic balance, so there is no data for this section.</source>
        <translation>Este escaneo no contiene cifras del equilibrio autónomo, por lo que no hay datos para esta sección.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>Su equilibrio autónomo está en condiciones óptimas. Siga así.</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>Se encuentra en un buen estado de equilibrio (homeostasis) con el entorno. Sus problemas físicos están compensados por la fuerza de su cuerpo y su mente. Siga así.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>Se encuentra en un estado de equilibrio (homeostasis) reducido con el entorno. Sus problemas físicos no están totalmente compensados por la fuerza de su cuerpo y su mente. Revise sus niveles de estrés y energía.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical and psychological problems are not compensated by the power of your body and mind. Check your stress and energy levels. Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>Se encuentra en un estado de equilibrio (homeostasis) bajo con el entorno. Sus problemas físicos y psicológicos no están compensados por la fuerza de su cuerpo y su mente. Revise sus niveles de estrés y energía. Hágase un chequeo general de su estado físico. Preste atención a sus dolores, su fatiga y otros síntomas.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>La reserva de sus mitocondrias es óptima. Puede usar toda la fuerza de su cuerpo y su mente. Siga así.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>La reserva de sus mitocondrias es media. Intente evitar el estrés alto y las cargas físicas excesivas. Cuide su sueño y su alimentación.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>La reserva de sus mitocondrias está reducida. Intente evitar el estrés alto y las cargas físicas excesivas. Cuide su sueño y su alimentación. Revise sus niveles de estrés y energía.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Consult specialist. Check your stress and energy levels.  Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>La reserva de sus mitocondrias es baja. Para evitar consecuencias negativas, debe encontrar la causa. Consulte a un especialista. Revise sus niveles de estrés y energía. Hágase un chequeo general de su estado físico. Preste atención a sus dolores, su fatiga y otros síntomas.</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Reserva de energía</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desviación</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Órganos</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Diente</translation>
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
        <translation>Conclusiones y recomendaciones sobre el estilo de vida&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;del equipo de estilo de vida de Lumetra&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Conviene corregir las siguientes esferas de su vida:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>¡Su estilo de vida es ideal! ¿Cómo lo ha conseguido? Comparta sus secretos con los demás.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Su estilo de vida es casi ideal. ¡Estamos impresionados!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Tiene un estilo de vida normal, pero hay margen de mejora. Puede hacerlo aún mejor.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Su estilo de vida es normal, ¡pero puede hacerlo mejor!</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Bajo</translation>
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
        <translation>Equilibrio</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>Nivel de energía: %1</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Estrés</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Equilibrio simpático/parasimpático</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Resiliencia</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>Reserva de energía</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Dedos</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar la imagen original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energía</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paleta de contraste</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Guardar todas las imágenes</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva</source>
        <translation>Para usar la música personalizada necesita Restiva</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Ver vista equilibrada</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vista en color</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centros nerviosos</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinámica</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Equilibrio Yin – Yang</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lado izquierdo</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Lado derecho</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridiano</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Bajo&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Disminuido&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Óptimo&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Aumentado&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Alto&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Dientes</translation>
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
        <translation>Diagrama de energía</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Ver el diagrama de área óptimo</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Ver el diagrama de energía óptimo</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Mostrar el diagrama de área</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Equilibrio energético</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Energía de los órganos</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Órganos y sistemas</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Análisis del escaneo energético</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Recomendaciones</translation>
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
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagramas</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilibrio</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Productos</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>Pase el cursor para ver la descripción</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>¿Cómo interpretarlo?</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Estrés</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parámetros)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;The palette button in the top left corner of that pop-up window shows the raw image in grey scale. This mode has 256 grades and is more informative for visual analysis than the coloured mode, which has only 10 grades.</source>
        <translation>Aquí puede ver la distribución real de los sectores de cada dedo: haga clic en un dedo y se abrirá una ventana emergente.&lt;br&gt;&lt;br&gt;El botón de paleta de la esquina superior izquierda de esa ventana muestra la imagen sin procesar en escala de grises. Este modo tiene 256 niveles y es más informativo para el análisis visual que el modo en color, que solo tiene 10.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is a projection of the sectors of the finger images; it is not an aura. The colours are artificial: the actual glow is grey scale. The raw images are on the &quot;Fingers&quot; tab (click a finger and choose the grey scale mode). They serve for structural analysis and for comparison with the manual &quot;Types of Lumeq/Vorx images&quot;, which you can request from your local Lumetra distributor.</source>
        <translation>Esta pestaña sirve para la evaluación visual del resplandor con el fin de detectar emisiones anómalas.&lt;br&gt;&lt;br&gt;La luz alrededor del modelo del cuerpo es una proyección de los sectores de las imágenes de los dedos; no es un aura. Los colores son artificiales: el resplandor real está en escala de grises. Las imágenes sin procesar están en la pestaña «Dedos» (haga clic en un dedo y elija el modo de escala de grises). Sirven para el análisis estructural y para compararlas con el manual «Types of Lumeq/Vorx images», que puede solicitar a su distribuidor local de Lumetra.</translation>
    </message>
    <message>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;By TCM 6 meridians have acupuncture points on the hands and 6 on the feet, while the sector diagram is based on Su-Jok. This tab builds a bridge between the two and analyses the TCM meridians through Su-Jok points. Meridians with only one corresponding sector on the hands have no balance.&lt;br&gt;&lt;br&gt;Two parameters are shown:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energy&lt;/i&gt; – the average energy of the meridian&apos;s sectors;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Balance&lt;/i&gt; – the difference between the left and the right sectors, in %.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>El programa «Yin Yang» trata de 12 meridianos energéticos basados en la medicina tradicional china (MTC).&lt;br&gt;&lt;br&gt;Según la MTC, 6 meridianos tienen puntos de acupuntura en las manos y 6 en los pies, mientras que el diagrama de sectores se basa en el Su-Jok. Esta pestaña tiende un puente entre ambos y analiza los meridianos de la MTC a través de los puntos Su-Jok. Los meridianos que solo tienen un sector correspondiente en las manos no tienen equilibrio.&lt;br&gt;&lt;br&gt;Se muestran dos parámetros:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energía&lt;/i&gt;: la energía media de los sectores del meridiano;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Equilibrio&lt;/i&gt;: la diferencia entre los sectores izquierdos y derechos, en %.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>More than 30 years of research and application of Vorx technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.&lt;br&gt;&lt;br&gt;Six key areas of life affect the energy state most: &lt;ul&gt;&lt;li&gt;nutrition;&lt;/li&gt;&lt;li&gt;sleeping regime;&lt;/li&gt;&lt;li&gt;hormonal (sexual) activity;&lt;/li&gt;&lt;li&gt;environment;&lt;/li&gt;&lt;li&gt;physical activity (dan tien state);&lt;/li&gt;&lt;li&gt;psychology / state of consciousness.&lt;/li&gt;&lt;/ul&gt;Each area is linked to organs, systems and integral parameters. Click a sphere to see its description.&lt;br&gt;&lt;br&gt;The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>Más de 30 años de investigación y aplicación de la tecnología Vorx han demostrado que la gran mayoría de las personas presentan desviaciones similares en el estado energético de órganos y sistemas, directamente relacionadas con su estilo de vida.&lt;br&gt;&lt;br&gt;Seis áreas de la vida influyen más en el estado energético: &lt;ul&gt;&lt;li&gt;la alimentación;&lt;/li&gt;&lt;li&gt;el régimen de sueño;&lt;/li&gt;&lt;li&gt;la actividad hormonal (sexual);&lt;/li&gt;&lt;li&gt;el entorno;&lt;/li&gt;&lt;li&gt;la actividad física (estado del dan tien);&lt;/li&gt;&lt;li&gt;la psicología / el estado de conciencia.&lt;/li&gt;&lt;/ul&gt;Cada área está vinculada a órganos, sistemas y parámetros integrales. Haga clic en una esfera para ver su descripción.&lt;br&gt;&lt;br&gt;La tabla siguiente muestra las normas de cada área de la vida:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Enneagram of Personality in Lumetra&lt;br&gt;&lt;br&gt;The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.&lt;br&gt;&lt;br&gt;The word comes from the Greek &lt;i&gt;ennea&lt;/i&gt; (nine) and &lt;i&gt;gramma&lt;/i&gt; (something written or drawn). The types form three centres of intelligence:&lt;ul&gt;&lt;li&gt;heart types 2, 3, 4 (emotional);&lt;/li&gt;&lt;li&gt;head types 5, 6, 7 (intellectual);&lt;/li&gt;&lt;li&gt;body types 8, 9, 1 (instinctual).&lt;/li&gt;&lt;/ul&gt;The analysis focuses on the seven types 1 to 7.</source>
        <translation>El eneagrama de la personalidad en Lumetra&lt;br&gt;&lt;br&gt;El eneagrama es un sistema de tipología de la personalidad que clasifica la personalidad humana en nueve tipos distintos, cada uno con sus propias motivaciones profundas, miedos, deseos y patrones de conducta.&lt;br&gt;&lt;br&gt;La palabra procede del griego &lt;i&gt;ennea&lt;/i&gt; (nueve) y &lt;i&gt;gramma&lt;/i&gt; (algo escrito o dibujado). Los tipos forman tres centros de inteligencia:&lt;ul&gt;&lt;li&gt;tipos del corazón 2, 3, 4 (emocionales);&lt;/li&gt;&lt;li&gt;tipos de la cabeza 5, 6, 7 (intelectuales);&lt;/li&gt;&lt;li&gt;tipos del cuerpo 8, 9, 1 (instintivos).&lt;/li&gt;&lt;/ul&gt;El análisis se centra en los siete tipos del 1 al 7.</translation>
    </message>
    <message>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.&lt;br&gt;&lt;br&gt;Rooted in Eastern medicine and acupuncture, such charts link each tooth to organs through the meridians and the nervous system. They are not diagnostic tools: an infection or imbalance of an organ may show in its tooth, and the reverse.</source>
        <translation>La relación entre la salud bucodental y el resto del cuerpo suele ilustrarse con un esquema de dientes y órganos o de dientes y meridianos.&lt;br&gt;&lt;br&gt;Con raíces en la medicina oriental y la acupuntura, estos esquemas vinculan cada diente con órganos a través de los meridianos y del sistema nervioso. No son herramientas de diagnóstico: una infección o un desequilibrio de un órgano puede manifestarse en su diente, y viceversa.</translation>
    </message>
    <message>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.&lt;br&gt;&lt;br&gt;Acupuncture points correspond to spinal nerve segments through somatic-visceral reflexes: each organ is connected to specific spinal segments, and points near a vertebra may affect the organs innervated there. So each vertebra is linked to points and organs, and this tab links the organ energies to the vertebrae. The Energy norms are the same as on all other tabs.</source>
        <translation>Según la MTC y algunas disciplinas de la medicina integrativa moderna, las vértebras, los nervios y los puntos/meridianos de acupuntura están interconectados.&lt;br&gt;&lt;br&gt;Los puntos de acupuntura corresponden a segmentos nerviosos espinales mediante reflejos somatoviscerales: cada órgano está conectado con segmentos espinales concretos, y los puntos cercanos a una vértebra pueden influir en los órganos inervados desde ella. Así, cada vértebra está vinculada a puntos y órganos, y esta pestaña relaciona la energía de los órganos con las vértebras. Las normas de energía son las mismas que en las demás pestañas.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;A disbalance between the left and the right diagram may mean a temporary reaction to stress, recovery or a beginning illness. More problematic sectors on the right diagram point to problems on the conscious level, more on the left to problems on the subconscious level.&lt;br&gt;&lt;br&gt;The HS parameter (Integral Area) equals the average value of the diagram:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Very Low Integral Area&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low Integral Area&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Normal Integral Area&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High Integral Area&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very High Integral Area&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>El valor de cada órgano y sistema se basa en el parámetro Área del resplandor: la relación entre el resplandor del cilindro de calibración y el del dedo.&lt;br&gt;&lt;br&gt;Un desequilibrio entre el diagrama izquierdo y el derecho puede indicar una reacción pasajera al estrés, una recuperación o una enfermedad incipiente. Más sectores problemáticos en el diagrama derecho apuntan a problemas en el nivel consciente; más en el izquierdo, a problemas en el nivel subconsciente.&lt;br&gt;&lt;br&gt;El parámetro HS (área integral) es igual al valor medio del diagrama:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Área integral muy baja&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Área integral baja&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Área integral normal&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Área integral alta&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Área integral muy alta&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are those of the &quot;Balance&quot; and &quot;Organs energy&quot; tabs. Compare the left and the right diagram as on the area diagram: a disbalance may mean a temporary reaction to stress, recovery, a beginning illness, or problems on the conscious (right) or subconscious (left) level. Look for the highest and the lowest organs, and compare scans in the compare mode.&lt;br&gt;&lt;br&gt;The «Show Area diagram» button overlays both diagrams to find the biggest and the smallest (or negative) gaps.&lt;br&gt;&lt;br&gt;The Energy Reserve percentage is experimental and has no norms yet.</source>
        <translation>El valor de cada órgano y sistema se basa en el parámetro Energía (Área * Intensidad * Coeficiente de corrección).&lt;br&gt;&lt;br&gt;Los valores son los de las pestañas «Equilibrio» y «Energía de los órganos». Compare el diagrama izquierdo y el derecho como en el diagrama de área: un desequilibrio puede indicar una reacción pasajera al estrés, una recuperación, una enfermedad incipiente o problemas en el nivel consciente (derecha) o subconsciente (izquierda). Busque los órganos más altos y más bajos, y compare escaneos en el modo de comparación.&lt;br&gt;&lt;br&gt;El botón «Mostrar el diagrama de área» superpone ambos diagramas para encontrar las diferencias mayores y menores (o negativas).&lt;br&gt;&lt;br&gt;El porcentaje de reserva de energía es experimental y todavía no tiene normas.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands.&lt;br&gt;&lt;br&gt;Dimmed columns mean an imbalance below 20% (normal), highlighted columns an imbalance over 20%. A temporary imbalance is a normal adaptation: look for columns that are imbalanced in several scans (one scan in four may be a temporary adaptation). An imbalance over 40% is significant even in one scan (its value is on the &quot;Organs energy&quot; tab).&lt;br&gt;&lt;br&gt;&lt;i&gt;Hint:&lt;/i&gt; concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>Lista de órganos y sistemas que tienen sectores en ambas manos.&lt;br&gt;&lt;br&gt;Las columnas atenuadas indican un desequilibrio inferior al 20 % (normal) y las resaltadas, un desequilibrio superior al 20 %. Un desequilibrio pasajero es una adaptación normal: busque las columnas desequilibradas en varios escaneos (uno de cada cuatro puede ser una adaptación pasajera). Un desequilibrio superior al 40 % es significativo incluso en un solo escaneo (su valor figura en la pestaña «Energía de los órganos»).&lt;br&gt;&lt;br&gt;&lt;i&gt;Consejo:&lt;/i&gt; céntrese como máximo en los 3 órganos más desequilibrados.</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;&lt;br&gt;The values equal those of the &quot;Balance&quot; tab and the &quot;Energy reserve&quot; diagrams, plus the averages of the systems. The left square shows the Energy, the right square the Balance; the values follow the name in brackets in the same order. Most digestive organs have sectors on one hand only and therefore show the Energy alone.</source>
        <translation>Lista completa de órganos y sistemas con sus niveles de energía y de equilibrio.&lt;br&gt;&lt;br&gt;Los valores coinciden con los de la pestaña «Equilibrio» y de los diagramas de «Reserva de energía», más las medias de los sistemas. El cuadro izquierdo muestra la energía y el derecho, el equilibrio; los valores siguen al nombre entre paréntesis en el mismo orden. La mayoría de los órganos digestivos solo tienen sectores en una mano y por eso muestran únicamente la energía.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.&lt;br&gt;&lt;br&gt;Without a date of birth on the card the Biorhythms tab is not shown. Each cycle has its own wavelength. You can choose the months of the forecast. Days when all three cycles are at the bottom may be difficult for the person.</source>
        <translation>Este gráfico depende de la fecha de nacimiento, ya que los 3 biorritmos (físico, emocional e intelectual) se calculan a partir de esa fecha.&lt;br&gt;&lt;br&gt;Si la ficha no tiene fecha de nacimiento, la pestaña Biorritmos no se muestra. Cada ciclo tiene su propia longitud de onda. Puede elegir los meses del pronóstico. Los días en que los tres ciclos están en su punto más bajo pueden ser difíciles para la persona.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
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
        <translation>Archivos MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Crear música a partir de la alineación de este centro</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Crear música a partir de la alineación de este chakra</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(productos)</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Órganos</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Diente</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Contraer</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>el servidor</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Error en la descarga: %1</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(campo energético)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>No se pudo guardar la imagen:
%1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Guardar el campo energético</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(diagrama de área)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(diagrama de energía)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(equilibrio %1)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(energía de los órganos)</translation>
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
        <translation>(equilibrio de los órganos)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Seleccione una carpeta para guardar las imágenes</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>No se pudieron guardar estas imágenes:
%1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(Conclusiones)</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Lumetra parameters and characterizes the level of physiological stress.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Calm&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Increased&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very high&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Excessive&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy of the whole body:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Decreased&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Heightened&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Balance sympathetic/parasympathetic&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; Joules) – the energy difference of the left and the right side:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Medium&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Resilience&lt;/b&gt; – the ability to recover after stress:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy Reserve&lt;/b&gt; – the energy the body can draw on:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;low level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;lowered level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;averaged level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;normal level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;high level&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;El &lt;b&gt;índice de estrés&lt;/b&gt; se calcula a partir de un conjunto de parámetros de Lumetra y caracteriza el nivel de estrés fisiológico.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Calma&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Óptimo&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Aumentado&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Alto&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Muy alto&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Excesivo&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energía&lt;/b&gt;: la energía de todo el cuerpo:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Baja&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Disminuida&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Óptima&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Elevada&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Alta&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Equilibrio simpático/parasimpático&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; julios): la diferencia de energía entre el lado izquierdo y el derecho:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Óptimo&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Medio&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Alto&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Resiliencia&lt;/b&gt;: la capacidad de recuperarse tras el estrés:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Óptima&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Baja&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Reserva de energía&lt;/b&gt;: la energía de la que puede disponer el cuerpo:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;nivel bajo&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;nivel disminuido&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;nivel medio&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;nivel normal&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;nivel alto&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>Reserva de energía* %1%</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Para usar la música personalizada necesita Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>Partner products</source>
        <translation>Productos del socio</translation>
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
        <translation>Ayudador</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>Triunfador</translation>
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
        <translation>&lt;b&gt;Tipo 1 – El Reformador&lt;/b&gt;&lt;br&gt;&lt;br&gt;Al Reformador lo mueve un profundo deseo de ser bueno, de vivir con integridad y de corregir lo que está mal. En su núcleo está el miedo a ser corrupto, defectuoso o culpable, por lo que se exige mucho a sí mismo y vigila de cerca sus propios impulsos. Su energía se asocia al centro raíz, la base de la estabilidad, la seguridad y el arraigo: cuando este centro está firme, los ideales del Reformador descansan sobre un suelo sólido y no sobre un esfuerzo constante.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Helper is moved by the wish to be loved and to feel needed, and it reaches out to people with warmth, attention and practical care. Its core fear is to be unwanted or unworthy of love for its own sake, so it may measure its value by what it gives. Its energy is associated with the heart centre, the place of love, compassion and connection: when this centre is open in both directions, giving and receiving flow with the same ease.</source>
        <translation>&lt;b&gt;Tipo 2 – El Ayudador&lt;/b&gt;&lt;br&gt;&lt;br&gt;Al Ayudador lo mueve el deseo de ser amado y de sentirse necesario, y se acerca a las personas con calidez, atención y un cuidado práctico. Su miedo básico es no ser deseado o no merecer amor por sí mismo, por lo que puede medir su valor por lo que da. Su energía se asocia al centro del corazón, el lugar del amor, la compasión y la conexión: cuando este centro está abierto en ambas direcciones, dar y recibir fluyen con la misma facilidad.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Achiever is moved by the wish to be valuable, admired and successful, and it has a rare gift for setting goals and reaching them. Its core fear is to be worthless without its accomplishments, so it can come to confuse who it is with what it does. Its energy is associated with the solar plexus, the centre of personal power, confidence and self-esteem: when this centre is healthy, drive comes from genuine worth rather than from the need for recognition.</source>
        <translation>&lt;b&gt;Tipo 3 – El Triunfador&lt;/b&gt;&lt;br&gt;&lt;br&gt;Al Triunfador lo mueve el deseo de ser valioso, admirado y exitoso, y tiene un don poco común para fijarse metas y alcanzarlas. Su miedo básico es no valer nada sin sus logros, por lo que puede llegar a confundir quién es con lo que hace. Su energía se asocia al plexo solar, el centro del poder personal, la confianza y la autoestima: cuando este centro está sano, el impulso nace de una valía auténtica y no de la necesidad de reconocimiento.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Individualist is moved by the wish to find its true identity and to live a life of meaning and beauty. Its core fear is to have no significance of its own, to be ordinary or to lack something that others seem to have. Its energy is associated with the throat centre, the centre of authentic self-expression, communication and truth-telling: when this centre flows freely, deep feelings find words, art and honest conversation instead of staying locked inside.</source>
        <translation>&lt;b&gt;Tipo 4 – El Individualista&lt;/b&gt;&lt;br&gt;&lt;br&gt;Al Individualista lo mueve el deseo de encontrar su verdadera identidad y de vivir una vida llena de sentido y belleza. Su miedo básico es no tener un significado propio, ser corriente o carecer de algo que los demás parecen tener. Su energía se asocia al centro de la garganta, el centro de la expresión auténtica, la comunicación y la sinceridad: cuando este centro fluye libremente, los sentimientos profundos encuentran palabras, arte y conversaciones sinceras en lugar de quedarse encerrados dentro.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Investigator is moved by the wish to understand the world and to be capable and competent in it. Its core fear is to be helpless, overwhelmed or intruded upon, so it guards its time, energy and privacy with care. Its energy is associated with the brow centre, the centre of insight, perception and inner knowledge: when this centre is clear, keen observation matures into wisdom that can be shared and applied rather than kept at a safe distance.</source>
        <translation>&lt;b&gt;Tipo 5 – El Investigador&lt;/b&gt;&lt;br&gt;&lt;br&gt;Al Investigador lo mueve el deseo de comprender el mundo y de ser capaz y competente en él. Su miedo básico es sentirse indefenso, desbordado o invadido, por lo que protege con cuidado su tiempo, su energía y su intimidad. Su energía se asocia al centro del entrecejo, el centro de la intuición, la percepción y el conocimiento interior: cuando este centro está despejado, la observación aguda madura en una sabiduría que puede compartirse y aplicarse en lugar de mantenerse a una distancia segura.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Loyalist is moved by the wish for security, support and guidance, and it gives great commitment to the people and groups it trusts. Its core fear is to be left without support, alone in an unpredictable world, so it scans ahead for what could go wrong. Its energy is associated with the root centre in its aspect of basic trust, security and safety: when this foundation is firm, vigilance relaxes into calm confidence in oneself and in life.</source>
        <translation>&lt;b&gt;Tipo 6 – El Leal&lt;/b&gt;&lt;br&gt;&lt;br&gt;Al Leal lo mueve el deseo de seguridad, apoyo y orientación, y se compromete de lleno con las personas y los grupos en los que confía. Su miedo básico es quedarse sin apoyo, solo en un mundo imprevisible, por lo que se anticipa a lo que podría salir mal. Su energía se asocia al centro raíz en su aspecto de confianza básica, seguridad y protección: cuando esta base es firme, la vigilancia se relaja y se convierte en una confianza serena en uno mismo y en la vida.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Enthusiast is moved by the wish to be happy, satisfied and free, and it meets life with curiosity, humour and a quick, inventive mind. Its core fear is to be deprived, trapped or stuck in pain, so it keeps many options open and moves on when things become heavy. Its energy is associated with the sacral centre, the centre of pleasure, spontaneity, creativity and emotional fluidity: when this centre is balanced, joy becomes deep and lasting rather than restless.</source>
        <translation>&lt;b&gt;Tipo 7 – El Entusiasta&lt;/b&gt;&lt;br&gt;&lt;br&gt;Al Entusiasta lo mueve el deseo de ser feliz, de sentirse satisfecho y libre, y afronta la vida con curiosidad, humor y una mente rápida e ingeniosa. Su miedo básico es verse privado, atrapado o hundido en el dolor, por lo que mantiene muchas opciones abiertas y pasa a otra cosa cuando todo se vuelve pesado. Su energía se asocia al centro sacro, el centro del placer, la espontaneidad, la creatividad y la fluidez emocional: cuando este centro está en equilibrio, la alegría se vuelve profunda y duradera en lugar de inquieta.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Challenger is moved by the wish to protect itself and those it cares for, and to stay in charge of its own life. Its core fear is to be harmed, controlled or at the mercy of others, so it meets the world with directness and strength. Its energy is associated with the solar plexus in its aspect of will, autonomy and assertive energy: when this centre is balanced, raw power becomes steady, generous leadership that makes room for others.</source>
        <translation>&lt;b&gt;Tipo 8 – El Desafiador&lt;/b&gt;&lt;br&gt;&lt;br&gt;Al Desafiador lo mueve el deseo de protegerse a sí mismo y a quienes le importan, y de seguir siendo dueño de su propia vida. Su miedo básico es ser herido, controlado o quedar a merced de otros, por lo que se enfrenta al mundo con franqueza y fuerza. Su energía se asocia al plexo solar en su aspecto de voluntad, autonomía y energía asertiva: cuando este centro está en equilibrio, la fuerza en bruto se convierte en un liderazgo firme y generoso que deja espacio a los demás.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Peacemaker is moved by the wish for inner stability and peace of mind, and for harmony with the people and the world around it. Its core fear is loss and separation, so it tends to avoid conflict and to blend with the wishes of others. Its energy is associated with the crown centre, the centre of unity, transcendence and spiritual peace: when this centre is awake, the Peacemaker&apos;s calm is alive and present rather than a way of falling asleep to itself.</source>
        <translation>&lt;b&gt;Tipo 9 – El Pacificador&lt;/b&gt;&lt;br&gt;&lt;br&gt;Al Pacificador lo mueve el deseo de estabilidad interior y paz mental, y de armonía con las personas y el mundo que lo rodean. Su miedo básico es la pérdida y la separación, por lo que tiende a evitar los conflictos y a fundirse con los deseos de los demás. Su energía se asocia al centro de la coronilla, el centro de la unidad, la trascendencia y la paz espiritual: cuando este centro está despierto, la calma del Pacificador es viva y presente, y no una manera de dormirse ante sí mismo.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the inner critic takes over. The Reformer becomes rigid and demanding, first with itself and then with everyone nearby, and small mistakes feel like proof of failure. Anger is rarely shown openly; it is held back behind politeness and self-control and tends to settle in the body as tension in the jaw, shoulders and lower back. Work turns into an endless list of corrections, rest feels undeserved, and pleasure is put off until everything is perfect, which never happens. It may lecture others or insist on one right way, and then feel lonely behind its own standards. Grounding helps a great deal here: slow walks, time barefoot on the earth and a steady daily routine that includes real breaks. Allowing something to be good enough, naming frustration calmly before it hardens into resentment and treating oneself with the patience one would offer a friend let the energy settle and flow again.</source>
        <translation>Cuando la energía de este tipo está bloqueada o hiperactiva, el crítico interior toma el mando. El Reformador se vuelve rígido y exigente, primero consigo mismo y luego con todos los que lo rodean, y los pequeños errores parecen la prueba de un fracaso. La ira rara vez se muestra abiertamente; se contiene tras la cortesía y el autocontrol y tiende a instalarse en el cuerpo como tensión en la mandíbula, los hombros y la zona lumbar. El trabajo se convierte en una lista interminable de correcciones, el descanso parece inmerecido y el disfrute se aplaza hasta que todo sea perfecto, lo cual nunca ocurre. Puede sermonear a los demás o insistir en una única forma correcta de hacer las cosas, y luego sentirse solo detrás de sus propias exigencias. El arraigo ayuda mucho aquí: paseos lentos, tiempo descalzo sobre la tierra y una rutina diaria estable que incluya pausas de verdad. Permitir que algo sea suficientemente bueno, expresar la frustración con calma antes de que se endurezca en resentimiento y tratarse con la paciencia que se ofrecería a un amigo permiten que la energía se asiente y vuelva a fluir.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, giving stops being free. The Helper begins to give in order to be loved, anticipates everyone&apos;s needs except its own and quietly keeps count of what it has done. When the care is not returned or noticed, hurt and resentment grow, sometimes voiced as complaints or gentle pressure, sometimes swallowed until they turn into exhaustion. It finds it hard to say no, to ask for help or to accept a compliment, and its sense of worth rises and falls with other people&apos;s moods. The chest may feel tight and the breath shallow, and tiredness builds up because its own rest always comes last. Balance starts with turning some of the attention inward: noticing one&apos;s own needs each day, receiving help without repaying it at once and setting kind but clear limits. Care that includes oneself is more honest and lasts longer.</source>
        <translation>Cuando la energía de este tipo está bloqueada o hiperactiva, dar deja de ser libre. El Ayudador empieza a dar para ser amado, se anticipa a las necesidades de todos menos a las suyas y lleva en silencio la cuenta de lo que ha hecho. Cuando su cuidado no es correspondido ni reconocido, crecen la herida y el resentimiento, a veces expresados como quejas o presión suave, a veces tragados hasta convertirse en agotamiento. Le cuesta decir que no, pedir ayuda o aceptar un cumplido, y su sentido de valía sube y baja con el estado de ánimo de los demás. El pecho puede sentirse oprimido y la respiración superficial, y el cansancio se acumula porque su propio descanso siempre va al final. El equilibrio empieza dirigiendo parte de la atención hacia dentro: notar cada día las propias necesidades, recibir ayuda sin devolverla de inmediato y poner límites amables pero claros. El cuidado que incluye a uno mismo es más sincero y dura más.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Achiever identifies with its results and its image. Days fill with tasks, targets and comparison, and the inner question changes from how it feels to how it looks. It can work past every sign of tiredness, skip meals and sleep, and adapt itself to whatever seems to earn approval, until it loses touch with its real feelings and wishes. A pause may feel threatening, so rest is treated as wasted time, and success brings less satisfaction than expected. Competitiveness can push people away. A blocked solar plexus may show the opposite way, as low confidence, procrastination and a fear of being seen. It helps to slow the pace on purpose, to keep some time each week free of goals and to ask regularly what one truly wants rather than what would impress. Being valued for who one is, not for what one achieves, restores the inner fire.</source>
        <translation>Cuando la energía de este tipo está bloqueada o hiperactiva, el Triunfador se identifica con sus resultados y su imagen. Los días se llenan de tareas, objetivos y comparaciones, y la pregunta interior deja de ser cómo se siente para convertirse en cómo se ve. Puede trabajar pasando por alto cualquier señal de cansancio, saltarse comidas y horas de sueño y adaptarse a todo lo que parezca ganarle aprobación, hasta perder el contacto con sus sentimientos y deseos reales. Una pausa puede resultar amenazante, así que el descanso se trata como tiempo perdido, y el éxito trae menos satisfacción de la esperada. La competitividad puede alejar a las personas. Un plexo solar bloqueado también puede manifestarse al revés: como poca confianza, procrastinación y miedo a ser visto. Ayuda bajar el ritmo a propósito, reservar cada semana algo de tiempo libre de metas y preguntarse con regularidad qué se desea de verdad, en lugar de qué impresionaría. Ser valorado por quien uno es, y no por lo que logra, reaviva el fuego interior.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Individualist turns inward and becomes absorbed in its moods. It may feel misunderstood and different from everyone, long for what seems to be missing and compare its life with the lives of others. Feelings are replayed rather than expressed, and everyday tasks seem flat next to the inner drama. The throat may feel tight and words do not come, or they come out in sudden, dramatic bursts. Withdrawal protects it from being hurt, but it also deepens loneliness and melancholy, and creative work may stop because nothing feels authentic enough. Balance returns through simple, honest expression: saying plainly what one feels, writing, singing or humming, and creating something small every day without judging it. Gentle routines and time in nature help the heart feel at home in ordinary life again.</source>
        <translation>Cuando la energía de este tipo está bloqueada o hiperactiva, el Individualista se vuelve hacia dentro y se deja absorber por sus estados de ánimo. Puede sentirse incomprendido y distinto de todos, anhelar lo que parece faltarle y comparar su vida con la de los demás. Los sentimientos se reviven una y otra vez en lugar de expresarse, y las tareas cotidianas parecen insulsas junto al drama interior. La garganta puede sentirse cerrada y las palabras no salen, o salen en arrebatos repentinos y dramáticos. El aislamiento lo protege de ser herido, pero también ahonda la soledad y la melancolía, y el trabajo creativo puede detenerse porque nada parece lo bastante auténtico. El equilibrio vuelve a través de una expresión sencilla y sincera: decir con claridad lo que se siente, escribir, cantar o tararear, y crear cada día algo pequeño sin juzgarlo. Las rutinas suaves y el tiempo en la naturaleza ayudan al corazón a sentirse de nuevo en casa en la vida corriente.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Investigator retreats into the mind. It collects information, analyses and prepares, yet hesitates to act, as if it could never know enough to begin. Time, energy and feelings are rationed, and contact with people may feel like a demand on limited reserves. It can become detached or secretive, lose touch with the body and forget to eat, move or sleep on time. Thoughts keep circling late into the night, and the head feels heavy while the rest of the body feels distant. When the brow centre is overloaded, insight turns into overthinking; when it is blocked, the inner sense of direction becomes clouded. Helpful steps are practical and physical: regular movement, simple meals at fixed times, quiet periods without screens and sharing an idea with a trusted person before it feels finished.</source>
        <translation>Cuando la energía de este tipo está bloqueada o hiperactiva, el Investigador se refugia en la mente. Recopila información, analiza y se prepara, pero duda en actuar, como si nunca pudiera saber lo suficiente para empezar. El tiempo, la energía y los sentimientos se racionan, y el contacto con las personas puede vivirse como una exigencia sobre unas reservas limitadas. Puede volverse distante o reservado, perder el contacto con el cuerpo y olvidarse de comer, moverse o dormir a su hora. Los pensamientos siguen dando vueltas hasta altas horas de la noche, y la cabeza se siente pesada mientras el resto del cuerpo parece lejano. Cuando el centro del entrecejo está sobrecargado, la intuición se convierte en exceso de pensamiento; cuando está bloqueado, el sentido interior de la orientación se nubla. Los pasos útiles son prácticos y físicos: movimiento regular, comidas sencillas a horas fijas, ratos tranquilos sin pantallas y compartir una idea con una persona de confianza antes de sentirla terminada.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Loyalist&apos;s vigilance turns into anxiety. It imagines what could go wrong, checks and rechecks, and looks for certainty in rules, authorities or other people, only to doubt them in turn. Trust and suspicion alternate quickly, so it may cling to support one day and rebel against it the next. Decisions are postponed while the mind keeps asking for reassurance that never quite arrives. The body lives on alert: the belly is tense, sleep is light and the legs may feel restless, as if the ground were not steady. Such constant worry is tiring for the person and for those close to it. Balance starts with the body and the present moment: slow breathing into the belly, feeling the feet on the floor and a predictable daily rhythm. Small decisions taken on one&apos;s own judgement, and noticing how often things turned out well, rebuild trust step by step.</source>
        <translation>Cuando la energía de este tipo está bloqueada o hiperactiva, la vigilancia del Leal se convierte en ansiedad. Imagina lo que podría salir mal, comprueba y vuelve a comprobar, y busca certeza en las normas, las autoridades u otras personas, solo para acabar dudando también de ellas. La confianza y la sospecha se alternan con rapidez, de modo que un día puede aferrarse a un apoyo y al siguiente rebelarse contra él. Las decisiones se aplazan mientras la mente sigue pidiendo una tranquilidad que nunca acaba de llegar. El cuerpo vive en alerta: el vientre está tenso, el sueño es ligero y las piernas pueden sentirse inquietas, como si el suelo no fuera firme. Una preocupación tan constante agota a la persona y a quienes están cerca de ella. El equilibrio empieza por el cuerpo y el momento presente: respirar despacio hacia el vientre, sentir los pies en el suelo y mantener un ritmo diario previsible. Tomar pequeñas decisiones según el propio criterio y darse cuenta de cuántas veces las cosas salieron bien reconstruyen la confianza paso a paso.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Enthusiast runs from one experience to the next. Plans multiply, attention scatters, and projects are dropped as soon as something more exciting appears. Boredom and sadness are avoided through constant stimulation: more activity, more entertainment, more plans for the future. Beneath the cheerful surface, restlessness grows, and commitments may feel like traps. The body can be overstimulated and tired at the same time, with irregular sleep and early signs of fatigue ignored. When the sacral centre is blocked instead, joy and creativity go flat and life feels dull. Balance comes from staying with one thing long enough to feel it fully: finishing what was started, allowing quiet evenings, noticing feelings without escaping them and savouring simple pleasures slowly. Depth, not quantity, brings the satisfaction it is looking for.</source>
        <translation>Cuando la energía de este tipo está bloqueada o hiperactiva, el Entusiasta corre de una experiencia a la siguiente. Los planes se multiplican, la atención se dispersa y los proyectos se abandonan en cuanto aparece algo más emocionante. El aburrimiento y la tristeza se evitan con una estimulación constante: más actividad, más entretenimiento, más planes de futuro. Bajo la superficie alegre crece la inquietud, y los compromisos pueden sentirse como trampas. El cuerpo puede estar sobreestimulado y cansado a la vez, con un sueño irregular y las primeras señales de fatiga ignoradas. Cuando, en cambio, el centro sacro está bloqueado, la alegría y la creatividad se apagan y la vida parece gris. El equilibrio llega al quedarse con una sola cosa el tiempo suficiente para vivirla plenamente: terminar lo empezado, permitirse tardes tranquilas, notar los sentimientos sin huir de ellos y saborear despacio los placeres sencillos. La profundidad, y no la cantidad, trae la satisfacción que busca.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Challenger&apos;s strength turns into control. It pushes harder, confronts quickly and finds it difficult to accept limits, whether set by others or by its own body. Anger flares easily and vulnerability hides behind toughness, so people nearby may feel overpowered rather than protected. It may take on too much, ignore tiredness and treat rest as weakness, living in constant readiness to fight. Excess may appear in work, food or other habits, as if intensity were the only way to feel alive. When the will is blocked instead, it feels powerless, and the unused energy turns into irritation. Balance returns when strength is used with awareness: pausing before reacting, channelling intensity into physical activity and allowing trusted people to see softer feelings and to help. Protecting rather than dominating restores the generous heart behind its power.</source>
        <translation>Cuando la energía de este tipo está bloqueada o hiperactiva, la fuerza del Desafiador se convierte en control. Presiona más, se enfrenta enseguida y le cuesta aceptar límites, ya los pongan otros o su propio cuerpo. La ira se enciende con facilidad y la vulnerabilidad se esconde tras la dureza, de modo que quienes lo rodean pueden sentirse avasallados en lugar de protegidos. Puede asumir demasiado, ignorar el cansancio y ver el descanso como debilidad, viviendo siempre listo para la pelea. Los excesos pueden aparecer en el trabajo, la comida u otros hábitos, como si la intensidad fuera la única manera de sentirse vivo. Cuando, en cambio, la voluntad está bloqueada, se siente impotente, y la energía no utilizada se convierte en irritación. El equilibrio vuelve cuando la fuerza se usa con conciencia: hacer una pausa antes de reaccionar, canalizar la intensidad en actividad física y permitir que personas de confianza vean sus sentimientos más tiernos y le ayuden. Proteger en lugar de dominar devuelve a la luz el corazón generoso que hay detrás de su poder.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked, the Peacemaker falls asleep to itself. It avoids conflict by agreeing, postpones its own priorities and fills the day with routine or small distractions instead of what truly matters. It may lose touch with its wishes, opinions and even its anger, which then comes out as quiet stubbornness. Inertia sets in: the body feels heavy, getting started is hard, and time passes without a sense of direction. Outer calm hides inner numbness, and relationships stay pleasant but distant. When the energy is overactive, it may drift into dreams and abstract ideas, far from the body and everyday life. Balance begins with small, concrete steps: naming one personal wish each day and acting on it, moving the body regularly, keeping a simple structure for the day and saying no when something does not fit. Real peace includes oneself.</source>
        <translation>Cuando la energía de este tipo está bloqueada, el Pacificador se duerme ante sí mismo. Evita el conflicto dando la razón, aplaza sus propias prioridades y llena el día de rutina o pequeñas distracciones en lugar de lo que de verdad importa. Puede perder el contacto con sus deseos, sus opiniones e incluso su ira, que entonces aparece como una terquedad silenciosa. Se instala la inercia: el cuerpo se siente pesado, cuesta ponerse en marcha y el tiempo pasa sin rumbo. La calma exterior esconde un adormecimiento interior, y las relaciones siguen siendo agradables pero distantes. Cuando la energía está hiperactiva, puede perderse en sueños e ideas abstractas, lejos del cuerpo y de la vida cotidiana. El equilibrio empieza con pasos pequeños y concretos: nombrar cada día un deseo personal y actuar en consecuencia, mover el cuerpo con regularidad, mantener una estructura sencilla para el día y decir que no cuando algo no encaja. La paz verdadera también lo incluye a uno mismo.</translation>
    </message>
    <message>
        <source>In balance, the Reformer is wise, fair and discerning. Its high standards remain, but they are held with patience and humour, and mistakes are seen as part of learning rather than as failures. It acts from a calm sense of purpose, does the right thing without needing to be right, and accepts that people and situations can be imperfect and still good. Its presence is steady and grounded, and others feel they can rely on it. The energy that once went into criticism becomes practical service: it improves what can be improved, lets go of the rest and inspires others by example rather than by correction. Rest and pleasure find their natural place in its day.</source>
        <translation>En equilibrio, el Reformador es sabio, justo y lleno de discernimiento. Sus altas exigencias se mantienen, pero las sostiene con paciencia y humor, y ve los errores como parte del aprendizaje y no como fracasos. Actúa desde un sentido sereno de propósito, hace lo correcto sin necesidad de tener razón y acepta que las personas y las situaciones pueden ser imperfectas y aun así buenas. Su presencia es estable y arraigada, y los demás sienten que pueden contar con él. La energía que antes iba a la crítica se convierte en servicio práctico: mejora lo que se puede mejorar, suelta lo demás e inspira a los otros con el ejemplo y no con la corrección. El descanso y el disfrute encuentran su lugar natural en su día.</translation>
    </message>
    <message>
        <source>In balance, the Helper loves without conditions. It gives because it wants to, not because it needs something in return, and it can receive care, help and appreciation with the same openness. It knows its own needs and looks after them, so its warmth is steady rather than draining. Its empathy is accurate: it offers what the other person actually needs, which sometimes means stepping back and trusting them to find their own way. Relationships around it become freer and more honest. The heart centre is open in both directions, and compassion reaches itself as naturally as it reaches others, which gives its kindness a quiet, lasting strength.</source>
        <translation>En equilibrio, el Ayudador ama sin condiciones. Da porque quiere, no porque necesite algo a cambio, y puede recibir cuidado, ayuda y aprecio con la misma apertura. Conoce sus propias necesidades y las atiende, de modo que su calidez es constante en lugar de agotadora. Su empatía es certera: ofrece lo que la otra persona realmente necesita, lo que a veces significa dar un paso atrás y confiar en que encuentre su propio camino. Las relaciones a su alrededor se vuelven más libres y sinceras. El centro del corazón está abierto en ambas direcciones, y la compasión lo alcanza a sí mismo con la misma naturalidad con que alcanza a los demás, lo que da a su bondad una fuerza tranquila y duradera.</translation>
    </message>
    <message>
        <source>In balance, the Achiever is authentic, self-assured and genuinely inspiring. It still enjoys goals and achievements, but it chooses them by its own values and no longer needs them to prove its worth. It can rest without guilt, admit uncertainty and celebrate the success of others as sincerely as its own. Its energy, confidence and practical skill go into projects that matter, and its efficiency serves people rather than image. Others are encouraged to grow by its example. The solar plexus is warm and steady: self-esteem rests on who it is, and its drive comes from a quiet inner fire rather than from the need to be admired.</source>
        <translation>En equilibrio, el Triunfador es auténtico, seguro de sí mismo y verdaderamente inspirador. Sigue disfrutando de las metas y los logros, pero los elige según sus propios valores y ya no los necesita para demostrar su valía. Puede descansar sin culpa, admitir la incertidumbre y celebrar el éxito de los demás con la misma sinceridad que el propio. Su energía, su seguridad y su habilidad práctica se dedican a proyectos que importan, y su eficacia está al servicio de las personas y no de la imagen. Su ejemplo anima a otros a crecer. El plexo solar está cálido y estable: la autoestima se apoya en quien es, y su impulso nace de un sereno fuego interior y no de la necesidad de ser admirado.</translation>
    </message>
    <message>
        <source>In balance, the Individualist is creative, emotionally honest and deeply humane. It knows its feelings well and can express them clearly and kindly without being carried away by them. Instead of searching for what is missing, it finds meaning and beauty in ordinary life and in its own experience, including the painful parts. Its sensitivity becomes a gift: it understands the emotions of others and helps them feel seen. It speaks its truth simply, listens with care and turns inner life into art or conversation. The throat centre flows freely, and identity rests on authenticity rather than on being different.</source>
        <translation>En equilibrio, el Individualista es creativo, emocionalmente sincero y profundamente humano. Conoce bien sus sentimientos y puede expresarlos con claridad y amabilidad sin dejarse arrastrar por ellos. En lugar de buscar lo que falta, encuentra sentido y belleza en la vida corriente y en su propia experiencia, incluidas sus partes dolorosas. Su sensibilidad se convierte en un don: comprende las emociones de los demás y les ayuda a sentirse vistos. Dice su verdad con sencillez, escucha con atención y transforma su vida interior en arte o en conversación. El centro de la garganta fluye libremente, y su identidad descansa en la autenticidad y no en ser diferente.</translation>
    </message>
    <message>
        <source>In balance, the Investigator is perceptive, clear-minded and visionary. Its curiosity and capacity for deep concentration lead to real understanding, and it is willing to share what it knows in ways others can use. It feels competent enough to engage with the world and trusts that its energy will be renewed. It stays connected to the body and to people, takes part in life instead of only observing it and acts on its insights. Its calm, objective view helps others see situations more clearly. The brow centre is open and quiet: knowledge turns into wisdom, and inner knowing guides decisions with simple, steady confidence.</source>
        <translation>En equilibrio, el Investigador es perspicaz, lúcido y visionario. Su curiosidad y su capacidad de concentración profunda conducen a una comprensión real, y está dispuesto a compartir lo que sabe de formas que otros puedan aprovechar. Se siente lo bastante competente para implicarse en el mundo y confía en que su energía se renovará. Se mantiene conectado con el cuerpo y con las personas, participa en la vida en lugar de limitarse a observarla y actúa según lo que comprende. Su mirada tranquila y objetiva ayuda a los demás a ver las situaciones con más claridad. El centro del entrecejo está abierto y en calma: el conocimiento se convierte en sabiduría, y el saber interior guía las decisiones con una confianza sencilla y estable.</translation>
    </message>
    <message>
        <source>In balance, the Loyalist is courageous, trustworthy and warm. It has found a secure place within itself, so it can trust its own judgement while staying open to good advice. Its gift for foreseeing problems becomes practical wisdom: it prepares sensibly and then lets go of worry. It is committed to the people and causes it believes in, and it creates cooperation, safety and a sense of belonging around it. Doubt no longer holds it back; it can act even when not everything is certain. The root centre feels firm and settled, the body relaxed and alert, and its loyalty is given freely rather than out of fear of being left alone.</source>
        <translation>En equilibrio, el Leal es valiente, digno de confianza y cálido. Ha encontrado un lugar seguro dentro de sí, por lo que puede confiar en su propio criterio sin dejar de estar abierto a un buen consejo. Su don para prever problemas se convierte en sabiduría práctica: se prepara con sensatez y luego suelta la preocupación. Se compromete con las personas y las causas en las que cree, y crea a su alrededor cooperación, seguridad y sentido de pertenencia. La duda ya no lo frena; puede actuar aunque no todo sea seguro. El centro raíz se siente firme y asentado, el cuerpo relajado y alerta, y su lealtad se entrega libremente y no por miedo a quedarse solo.</translation>
    </message>
    <message>
        <source>In balance, the Enthusiast is joyful, grateful and deeply present. Its curiosity and creativity remain, but they are focused: it can stay with one experience, one person or one project and find richness there. It accepts that life includes difficult feelings and can go through them without running away, which makes its happiness real and lasting. Its many ideas turn into concrete achievements, and its optimism lifts the people around it. It enjoys simple pleasures fully and knows when enough is enough. The sacral centre flows freely: spontaneity and playfulness are balanced by steadiness, and contentment comes from within.</source>
        <translation>En equilibrio, el Entusiasta es alegre, agradecido y profundamente presente. Su curiosidad y su creatividad se mantienen, pero se enfocan: puede quedarse con una experiencia, una persona o un proyecto y encontrar allí riqueza. Acepta que la vida incluye sentimientos difíciles y puede atravesarlos sin huir, lo que hace que su felicidad sea real y duradera. Sus muchas ideas se convierten en logros concretos, y su optimismo anima a quienes lo rodean. Disfruta plenamente de los placeres sencillos y sabe cuándo es suficiente. El centro sacro fluye libremente: la espontaneidad y el espíritu lúdico se equilibran con la constancia, y la satisfacción nace de dentro.</translation>
    </message>
    <message>
        <source>In balance, the Challenger is generous, protective and big-hearted. Its great strength is used with restraint and for the good of others: it stands up for those who cannot defend themselves and makes room in which people can grow. It is confident enough to show its softer side, to admit mistakes and to let others lead when that is right. Its directness is honest without being harsh, and its presence gives a sense of safety. It respects the limits of its own body and rests when needed. Will and heart work together: autonomy and assertive energy serve a larger purpose, and its leadership is both strong and kind.</source>
        <translation>En equilibrio, el Desafiador es generoso, protector y de gran corazón. Usa su gran fuerza con moderación y por el bien de los demás: defiende a quienes no pueden defenderse y crea espacios en los que las personas pueden crecer. Tiene la seguridad suficiente para mostrar su lado más tierno, admitir sus errores y dejar que otros dirijan cuando es lo adecuado. Su franqueza es honesta sin ser dura, y su presencia transmite seguridad. Respeta los límites de su propio cuerpo y descansa cuando lo necesita. Voluntad y corazón trabajan juntos: la autonomía y la energía asertiva sirven a un propósito mayor, y su liderazgo es a la vez fuerte y amable.</translation>
    </message>
    <message>
        <source>In balance, the Peacemaker is serene, present and fully awake to its own life. Its peace is no longer bought by avoiding conflict; it can hold its own position calmly and still listen to others with real openness. It knows what it wants and acts on it with steady energy, while remaining patient and accepting. People feel at ease with it, and it has a natural gift for bringing different views together. It is connected to the body, to others and to something larger than itself. The crown centre is open, and its calm is alive: unity and spiritual peace are felt in everyday life, not only in quiet moments.</source>
        <translation>En equilibrio, el Pacificador es sereno, presente y plenamente despierto a su propia vida. Su paz ya no se compra evitando el conflicto; puede mantener su postura con calma y seguir escuchando a los demás con verdadera apertura. Sabe lo que quiere y actúa en consecuencia con una energía constante, sin dejar de ser paciente y receptivo. La gente se siente a gusto a su lado, y tiene un don natural para unir puntos de vista distintos. Está conectado con el cuerpo, con los demás y con algo más grande que él mismo. El centro de la coronilla está abierto, y su calma está viva: la unidad y la paz espiritual se sienten en la vida diaria, no solo en los momentos de silencio.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>Desviación</translation>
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
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Creado (duración)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creado</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Últimos escaneos</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Experimentos</translation>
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
        <translation>Enviar a un usuario</translation>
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
        <translation>Filtrar por fecha</translation>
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
        <translation>Cortar para pegar en otra ficha</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Pegar experimento</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Escriba para buscar...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Añadir una nota</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Escriba el texto...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Introduzca el USUARIO de %1 al que desea enviar el experimento.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Error al enviar el experimento.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> El experimento ya se ha enviado.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Usuario no válido.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>El experimento se ha enviado.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>¿Eliminar el experimento?</translation>
    </message>
    <message>
        <source>These experiments are not downloaded yet and were left out: %1</source>
        <translation>Estos experimentos aún no se han descargado y se han omitido: %1</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Creado (duración)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creado</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Error al cargar el archivo del experimento.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Error en la descarga: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>El archivo descargado está dañado.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Escaneos energéticos</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Del usuario</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Creado (duración)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creado</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Escaneos recibidos</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Before-After</source>
        <translation>Antes-Después</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Escaneo de meditación</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Error al conectar con el servidor. Compruebe la conexión a Internet.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>Valor devuelto no válido.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Opciones de exportación</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sectores</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagen completa</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Seleccione al menos un parámetro y un sector</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Cargando imágenes...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Cambiar el tamaño de la imagen...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Copiar la imagen al portapapeles</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Seleccionar una imagen</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>Imágenes JPEG (*.jpg *jpeg)
Imágenes PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>Noticias</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Leer todo</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>Imagen completa</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Ojo derecho</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Oído derecho, nariz, seno maxilar</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Mandíbula, dientes lado derecho</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Glándula tiroides, garganta, laringe, tráquea</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Mandíbula, dientes lado izquierdo</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Oído izquierdo, nariz, seno maxilar</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Ojo izquierdo</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Zona cerebral (corteza)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Columna – zona cervical</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Columna – zona torácica</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Columna – zona lumbar</translation>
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
        <translation>Cóccix, pelvis menor, próstata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Cóccix, pelvis menor</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Ciego</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Apéndice</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Colon ascendente</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Colon transverso</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Zona torácica, sistema respiratorio</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Sistema inmunitario</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Vesícula biliar</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Hígado</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Riñón derecho</translation>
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
        <translation>Hipófisis</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Glándula tiroides</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Páncreas</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Glándula suprarrenal</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Sistema urogenital</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Bazo</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Sistema nervioso</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotálamo</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epífisis</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duodeno</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Íleon</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Sistema respiratorio</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Glándulas mamarias, sistema respiratorio</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Corazón</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vasos coronarios</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Colon descendente</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Colon sigmoide</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Recto, próstata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Recto</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Riñón izquierdo</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Zona abdominal</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Parte izquierda del corazón</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Yeyuno</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Parte derecha del corazón</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Editar imagen</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Quitar la imagen del dedo</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>Sector</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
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
        <translation>Energía (C)</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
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
        <translation>Ruido interior</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Ruido interior (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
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
        <translation>Longitud del contorno interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Longitud del contorno exterior</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Área del contorno exterior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Radio del contorno interior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Radio del contorno exterior</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Nivel de ruido</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Ángulo inicial</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Ángulo final</translation>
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
        <translation>Ruido interior</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Ruido interior (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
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
        <translation>Longitud del contorno interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Longitud del contorno exterior</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Área del contorno exterior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Radio del contorno interior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Radio del contorno exterior</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energía (C)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Índice inicial del contorno</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Índice final del contorno</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Pulgar derecho</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Índice derecho</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Medio derecho</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Anular derecho</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Meñique derecho</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Pulgar izquierdo</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Índice izquierdo</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Medio izquierdo</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Anular izquierdo</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Meñique izquierdo</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Pulgar de la mano derecha</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Índice de la mano derecha</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Dedo medio de la mano derecha</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Anular de la mano derecha</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Meñique de la mano derecha</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Pulgar de la mano izquierda</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Índice de la mano izquierda</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Dedo medio de la mano izquierda</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Anular de la mano izquierda</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Meñique de la mano izquierda</translation>
    </message>
</context>
<context>
    <name>FingerWindows</name>
    <message>
        <source>Could not write the file %1.</source>
        <translation>No se pudo escribir el archivo %1.</translation>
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
        <translation>Sin imagen</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>Opciones del informe</translation>
    </message>
    <message>
        <source>About Lumetra</source>
        <translation>Acerca de Lumetra</translation>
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
        <translation>Diagrama de energía</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Equilibrio energético</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centros nerviosos</translation>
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
        <translation>descripción</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dientes</translation>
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
        <translation>Estado funcional de órganos y sistemas</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Vista previa de la imagen</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Sin imagen</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Número de píxeles</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>Ángulo (grados)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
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
        <translation>Anchura del resplandor</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Error al conectar con el servidor. Compruebe la conexión a Internet.</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>Valor devuelto no válido</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Espere, por favor...</translation>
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
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>KVXDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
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
        <translation>Color</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Sin etiqueta</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Etiqueta vacía</translation>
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
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Añadir etiquetas</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Añadir etiqueta</translation>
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
        <translation>Ir a</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>¿Eliminar la etiqueta?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Introduzca una etiqueta</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Intervalo de etiquetas</translation>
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
        <translation>Sufijo</translation>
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
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <source>Physical activity</source>
        <translation>Actividad física</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Alimentación</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>Psicología</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>Régimen del día</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>Actividad hormonal</translation>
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
        <translation>Esta esfera está directamente relacionada con el estado de la zona lumbar, la pelvis y el dantian inferior (el centro de gravedad). Como muchos pasamos demasiado tiempo sentados durante el día y nos movemos poco, la columna suele ser la que más sufre.</translation>
    </message>
    <message>
        <source>Three main aspects of nutrition habits are: quality of the food, the amount consumed, and the timing of each meal. Considering all of these can lead to a better quality of life. Here, we take into consideration organs that are involved in digestion, and the filtering of consumed food and liquids.</source>
        <translation>Los hábitos alimentarios tienen tres aspectos principales: la calidad de los alimentos, la cantidad que se consume y el horario de cada comida. Tenerlos en cuenta mejora la calidad de vida. Aquí consideramos los órganos que intervienen en la digestión y en el filtrado de los alimentos y líquidos consumidos.</translation>
    </message>
    <message>
        <source>As we spend a lot of time indoors, we are breathing “dead” air and are exposed to excessive doses of EMFs and sometimes radioactivity and other toxic exposures. Here we look into respiratory system and overall “noise” in the system.</source>
        <translation>Como pasamos mucho tiempo en interiores, respiramos aire «muerto» y nos exponemos a dosis excesivas de campos electromagnéticos y, a veces, a radiactividad y otras sustancias tóxicas. Aquí analizamos el sistema respiratorio y el «ruido» general del organismo.</translation>
    </message>
    <message>
        <source>Constant stress, the accelerated speed of life, and excessive consumption of information are affecting our Energy, Stress, and Balance levels, and also our nervous system functioning. Psychological balance is taken into consideration here too.</source>
        <translation>El estrés constante, el ritmo de vida acelerado y el exceso de información afectan a nuestros niveles de energía, estrés y equilibrio, así como al funcionamiento del sistema nervioso. Aquí también se tiene en cuenta el equilibrio psicológico.</translation>
    </message>
    <message>
        <source>Sleeping in this century is highly disturbed by blue light/electric lights, and excessive use of computers and smartphones. The brain and eyes are being affected the most by an imbalanced sleeping regime.</source>
        <translation>Hoy el sueño se ve muy alterado por la luz azul y la luz eléctrica, y por el uso excesivo de ordenadores y teléfonos móviles. El cerebro y los ojos son los más afectados por un ritmo de sueño desequilibrado.</translation>
    </message>
    <message>
        <source>Hormones control many processes in our body and regulate energy levels. Excessive sexual activity, endocrine disruptions, and many other factors can deplete hormonal energy.</source>
        <translation>Las hormonas controlan muchos procesos del cuerpo y regulan los niveles de energía. La actividad sexual excesiva, los trastornos endocrinos y muchos otros factores pueden agotar la energía hormonal.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>Esfera del estilo de vida</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Enhance Physical Vitality &amp;amp; Movement&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Let movement become your daily prayer.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily Movement:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk every day:&lt;/b&gt; 30 to 45 minutes at a steady pace, ideally outdoors and in daylight.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Break long sitting:&lt;/b&gt; stand up every 45 to 60 minutes, roll your shoulders and stretch your back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Use every chance:&lt;/b&gt; take the stairs, walk or cycle short distances and carry your own shopping.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Move with joy:&lt;/b&gt; dancing, swimming or playing with children count as movement too.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Therapeutic Exercises:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Morning mobility:&lt;/b&gt; ten minutes of gentle stretching for the lower back, hips and spine.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Core strength:&lt;/b&gt; short, regular sessions of planks or bridges support the pelvis and lower back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Slow practices:&lt;/b&gt; yoga, tai chi or qigong build strength, balance and awareness of the lower dan tien.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Balance work:&lt;/b&gt; stand on one leg while brushing your teeth.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Additional Tips:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm up first:&lt;/b&gt; prepare your joints before any effort and cool down afterwards.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rest well:&lt;/b&gt; muscles grow stronger between sessions, so plan lighter days and sleep enough.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sit well:&lt;/b&gt; feet flat on the floor, hips slightly above the knees, screen at eye level.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Listen to your body:&lt;/b&gt; discomfort is a signal to slow down, not to push through.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Estilo de vida holístico para mejorar la vitalidad física &amp;amp; el movimiento&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Haga del movimiento su oración diaria.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Movimiento diario:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Camine cada día:&lt;/b&gt; de 30 a 45 minutos a paso constante, mejor al aire libre y con luz natural.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Interrumpa el tiempo sentado:&lt;/b&gt; levántese cada 45 a 60 minutos, haga girar los hombros y estire la espalda.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Aproveche cada ocasión:&lt;/b&gt; suba por las escaleras, haga los trayectos cortos a pie o en bicicleta y lleve usted mismo la compra.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Muévase con alegría:&lt;/b&gt; bailar, nadar o jugar con niños también cuenta como movimiento.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Ejercicios terapéuticos:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Movilidad matinal:&lt;/b&gt; diez minutos de estiramientos suaves para la zona lumbar, las caderas y la columna.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fuerza del core:&lt;/b&gt; sesiones cortas y regulares de planchas o puentes sostienen la pelvis y la zona lumbar.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Prácticas lentas:&lt;/b&gt; el yoga, el taichí o el qigong desarrollan fuerza, equilibrio y conciencia del dantian inferior.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Equilibrio:&lt;/b&gt; sosténgase sobre una pierna mientras se cepilla los dientes.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Consejos adicionales:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Caliente primero:&lt;/b&gt; prepare las articulaciones antes de cualquier esfuerzo y vuelva a la calma después.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Descanse bien:&lt;/b&gt; los músculos se fortalecen entre sesiones, así que planifique días más suaves y duerma lo suficiente.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Siéntese bien:&lt;/b&gt; pies apoyados en el suelo, caderas un poco más altas que las rodillas y pantalla a la altura de los ojos.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Escuche a su cuerpo:&lt;/b&gt; la molestia es una señal para ir más despacio, no para forzar.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Ignite Digestive Fire &amp;amp; Nutritional Harmony&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;What, when, and how you eat can turn food into pure energy.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Meal Timing (Eat with the Sun!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm start:&lt;/b&gt; a light, warm breakfast within two hours of waking.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Main meal at midday:&lt;/b&gt; digestion is strongest when the sun is highest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light dinner:&lt;/b&gt; eat early, keep it simple and finish about three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; keep meals at similar times each day and avoid constant snacking.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Golden Rules:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh and whole:&lt;/b&gt; prefer seasonal, home-cooked food with plenty of vegetables, whole grains and pulses.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Moderate portions:&lt;/b&gt; stop when you feel about three-quarters full.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Eat calmly:&lt;/b&gt; sit down, chew slowly, keep screens away from the table and give each meal your attention.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Drink between meals:&lt;/b&gt; take water mostly between meals rather than large amounts with food.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Digestive Boosters:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm water:&lt;/b&gt; a glass of warm water in the morning gently wakes the digestion.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kitchen spices:&lt;/b&gt; ginger, cumin, fennel and coriander support the digestive fire.&lt;/li&gt;&lt;li&gt;&lt;b&gt;A short walk:&lt;/b&gt; ten minutes of easy walking after meals helps digestion and keeps you light.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lighter evenings:&lt;/b&gt; go easy on heavy, fried and very sweet food late in the day.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Estilo de vida holístico para avivar el fuego digestivo &amp;amp; la armonía nutricional&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Qué, cuándo y cómo come puede convertir la comida en energía pura.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Horario de comidas (¡coma con el sol!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Comienzo cálido:&lt;/b&gt; un desayuno ligero y caliente en las dos horas siguientes a despertarse.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Comida principal a mediodía:&lt;/b&gt; la digestión es más fuerte cuando el sol está más alto.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cena ligera:&lt;/b&gt; cene pronto y sencillo, y termine unas tres horas antes de dormir.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Horarios regulares:&lt;/b&gt; coma a horas parecidas cada día y evite picar constantemente.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Reglas de oro:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresco e integral:&lt;/b&gt; prefiera comida de temporada y casera, con abundantes verduras, cereales integrales y legumbres.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Raciones moderadas:&lt;/b&gt; deténgase cuando se sienta lleno en unas tres cuartas partes.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Coma con calma:&lt;/b&gt; siéntese, mastique despacio, mantenga las pantallas lejos de la mesa y preste atención a cada comida.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Beba entre comidas:&lt;/b&gt; tome agua sobre todo entre comidas y no en grandes cantidades con la comida.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Aliados de la digestión:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Agua tibia:&lt;/b&gt; un vaso de agua tibia por la mañana despierta suavemente la digestión.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Especias de cocina:&lt;/b&gt; el jengibre, el comino, el hinojo y el cilantro apoyan el fuego digestivo.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Un paseo corto:&lt;/b&gt; diez minutos de caminata tranquila después de comer ayudan a la digestión y le mantienen ligero.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Noches más ligeras:&lt;/b&gt; modere los alimentos pesados, fritos y muy dulces al final del día.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Harmonize with Your Living Environment&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Your surroundings shape your healing.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Grounding &amp;amp; Earthing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Barefoot time:&lt;/b&gt; walk on grass, sand or soil for a few minutes whenever you can.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Outdoor breaks:&lt;/b&gt; step outside several times a day, even briefly.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Green time:&lt;/b&gt; spend at least two hours a week in parks, forests or by water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mindful steps:&lt;/b&gt; on a walk, notice the ground under your feet and the air on your skin.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Natural Elements:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh air:&lt;/b&gt; open the windows wide for a few minutes every morning and evening.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plants:&lt;/b&gt; green plants freshen indoor air and soften the mood of a room.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural materials:&lt;/b&gt; choose wood, cotton, linen and wool where you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Living Space:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fewer devices:&lt;/b&gt; keep phones and electronics out of the bedroom and switch off the wireless network at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; open the curtains during the day and, if you can, work near a window.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear spaces:&lt;/b&gt; a tidy, uncluttered room calms the mind.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Water Therapy:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Clean water:&lt;/b&gt; drink filtered water in small amounts through the day, at room temperature or warm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contrast showers:&lt;/b&gt; end your shower with half a minute of cool water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural water:&lt;/b&gt; swim or walk by lakes, rivers or the sea when you can.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Estilo de vida holístico en armonía con su entorno&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Su entorno moldea su curación.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Conexión con la tierra &amp;amp; earthing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tiempo descalzo:&lt;/b&gt; camine unos minutos sobre hierba, arena o tierra siempre que pueda.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pausas al aire libre:&lt;/b&gt; salga varias veces al día, aunque sea brevemente.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Tiempo verde:&lt;/b&gt; pase al menos dos horas a la semana en parques, bosques o junto al agua.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pasos conscientes:&lt;/b&gt; durante un paseo, perciba el suelo bajo sus pies y el aire sobre su piel.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Elementos naturales:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Aire fresco:&lt;/b&gt; abra bien las ventanas unos minutos cada mañana y cada noche.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plantas:&lt;/b&gt; las plantas verdes refrescan el aire interior y suavizan el ambiente de una habitación.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Materiales naturales:&lt;/b&gt; elija madera, algodón, lino y lana siempre que pueda.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Espacio vital:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Menos aparatos:&lt;/b&gt; mantenga teléfonos y aparatos electrónicos fuera del dormitorio y apague el wifi por la noche.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Luz natural:&lt;/b&gt; abra las cortinas durante el día y, si puede, trabaje cerca de una ventana.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Espacios despejados:&lt;/b&gt; una habitación ordenada y sin cosas de más calma la mente.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Hidroterapia:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Agua limpia:&lt;/b&gt; beba agua filtrada en pequeñas cantidades a lo largo del día, a temperatura ambiente o tibia.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Duchas de contraste:&lt;/b&gt; termine la ducha con medio minuto de agua fresca.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Aguas naturales:&lt;/b&gt; nade o pasee junto a lagos, ríos o el mar cuando pueda.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Strengthen Mental Clarity &amp;amp; Emotional Balance&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Peace of mind is the foundation of every other wellness pillar.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Breath &amp;amp; Mind Practices:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Slow breathing:&lt;/b&gt; five minutes of calm belly breathing twice a day, with a longer out-breath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meditation:&lt;/b&gt; ten quiet minutes each morning settle the nervous system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pause points:&lt;/b&gt; take three conscious breaths before meals, calls and meetings.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Body scan:&lt;/b&gt; before sleep, move your attention slowly from head to feet and release tension.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Mindful Living:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Information diet:&lt;/b&gt; set fixed times for news and social media and keep the first and last hour of the day free of them.&lt;/li&gt;&lt;li&gt;&lt;b&gt;One thing at a time:&lt;/b&gt; finish a task before starting the next.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nature:&lt;/b&gt; time outdoors, even a short walk in a park, restores attention and eases tension.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Real breaks:&lt;/b&gt; a short pause away from the screen every ninety minutes.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Emotional Detox:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Journaling:&lt;/b&gt; spend a few minutes writing about what weighs on you, then close the notebook and let it rest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Connection:&lt;/b&gt; talk regularly with people you trust, and ask for support when you need it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Creative release:&lt;/b&gt; music, drawing or dancing let feelings move.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gratitude:&lt;/b&gt; end the day by noting three good things, however small.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Estilo de vida holístico para fortalecer la claridad mental &amp;amp; el equilibrio emocional&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;La paz mental es la base de todos los demás pilares del bienestar.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Prácticas de respiración &amp;amp; mente:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Respiración lenta:&lt;/b&gt; cinco minutos de respiración abdominal tranquila dos veces al día, con una espiración más larga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meditación:&lt;/b&gt; diez minutos de silencio cada mañana serenan el sistema nervioso.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Puntos de pausa:&lt;/b&gt; haga tres respiraciones conscientes antes de las comidas, las llamadas y las reuniones.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Escaneo corporal:&lt;/b&gt; antes de dormir, lleve la atención despacio de la cabeza a los pies y suelte la tensión.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Vivir con atención plena:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Dieta informativa:&lt;/b&gt; fije horarios para las noticias y las redes sociales y deje libres de ellas la primera y la última hora del día.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Una cosa cada vez:&lt;/b&gt; termine una tarea antes de empezar la siguiente.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Naturaleza:&lt;/b&gt; el tiempo al aire libre, aunque sea un paseo corto por un parque, restaura la atención y alivia la tensión.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pausas de verdad:&lt;/b&gt; una breve pausa lejos de la pantalla cada noventa minutos.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Desintoxicación emocional:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Diario:&lt;/b&gt; dedique unos minutos a escribir sobre lo que le pesa; luego cierre el cuaderno y déjelo reposar.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Conexión:&lt;/b&gt; hable con regularidad con personas de confianza y pida apoyo cuando lo necesite.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Expresión creativa:&lt;/b&gt; la música, el dibujo o el baile ponen los sentimientos en movimiento.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gratitud:&lt;/b&gt; termine el día anotando tres cosas buenas, por pequeñas que sean.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Restore Deep, Restorative Sleep&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Sleep is your built-in healing system. Respect its rhythm.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Optimal Timing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Early nights:&lt;/b&gt; go to bed between 10 and 11 pm, when the body naturally winds down.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fixed rhythm:&lt;/b&gt; wake at the same time every day, weekends included.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning light:&lt;/b&gt; get daylight on your face soon after waking to set your inner clock.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Wind-down hour:&lt;/b&gt; treat the last hour of the evening as a slow, quiet transition to rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sleep Prep Rituals:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens off:&lt;/b&gt; put phones and computers away one hour before bed and dim the lights.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cool, dark room:&lt;/b&gt; keep the bedroom quiet, dark, slightly cool and well aired, and use it for sleep rather than work.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm evening:&lt;/b&gt; a warm herbal drink, light reading, gentle stretching or a warm foot bath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Let the day go:&lt;/b&gt; write tomorrow&apos;s tasks on paper before bed so the mind can rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bonus:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Short naps:&lt;/b&gt; keep daytime naps under 20 minutes and before 3 pm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Early, light dinner:&lt;/b&gt; eat at least three hours before bed and avoid coffee after midday.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daytime activity:&lt;/b&gt; movement and fresh air during the day make it easier to fall asleep at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing in bed:&lt;/b&gt; slow, even breaths with a longer out-breath help the body shift into rest.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Estilo de vida holístico para recuperar un sueño profundo y reparador&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;El sueño es su sistema de curación integrado. Respete su ritmo.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Horario óptimo:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Acostarse pronto:&lt;/b&gt; váyase a la cama entre las 22 y las 23 h, cuando el cuerpo se relaja de forma natural.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ritmo fijo:&lt;/b&gt; levántese a la misma hora todos los días, también los fines de semana.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Luz matinal:&lt;/b&gt; reciba luz natural en la cara poco después de despertarse para ajustar su reloj interno.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Hora de desconexión:&lt;/b&gt; viva la última hora de la noche como una transición lenta y tranquila hacia el descanso.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rituales para dormir:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Pantallas apagadas:&lt;/b&gt; guarde el teléfono y el ordenador una hora antes de acostarse y atenúe las luces.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Habitación fresca y oscura:&lt;/b&gt; mantenga el dormitorio silencioso, oscuro, algo fresco y bien ventilado, y úselo para dormir, no para trabajar.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Noche tranquila:&lt;/b&gt; una infusión caliente, una lectura ligera, estiramientos suaves o un baño de pies caliente.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Suelte el día:&lt;/b&gt; escriba en papel las tareas de mañana antes de acostarse para que la mente pueda descansar.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Extra:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Siestas cortas:&lt;/b&gt; que las siestas duren menos de 20 minutos y sean antes de las 15 h.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cena temprana y ligera:&lt;/b&gt; coma al menos tres horas antes de acostarse y evite el café después del mediodía.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Actividad diurna:&lt;/b&gt; el movimiento y el aire fresco durante el día facilitan conciliar el sueño por la noche.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Respirar en la cama:&lt;/b&gt; respiraciones lentas y regulares, con una espiración más larga, ayudan al cuerpo a pasar al descanso.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Balance Hormones &amp;amp; Internal Rhythms&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Hormonal harmony is the silent architect of your vitality.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Lifestyle Sync:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular days:&lt;/b&gt; steady times for meals, activity and sleep keep inner rhythms stable.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Less stress:&lt;/b&gt; plan a little recovery every day, because ongoing stress unsettles the whole hormonal balance.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light and dark:&lt;/b&gt; morning daylight and dark evenings support natural cycles.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Movement &amp;amp; Monitoring:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderate exercise:&lt;/b&gt; regular and enjoyable movement, not exhausting workouts that drain your energy.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Strength and stretch:&lt;/b&gt; combine muscle work with calm practices such as yoga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your values checked regularly by your doctor, especially when you notice changes in your energy or cycle.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Supplements &amp;amp; Add-ons:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Whole food first:&lt;/b&gt; healthy fats, minerals and vitamins from varied meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Seeds and greens:&lt;/b&gt; flax, pumpkin and sesame seeds and leafy greens enrich everyday meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ask before you take:&lt;/b&gt; discuss any supplement with a qualified professional.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sexual &amp;amp; Reproductive Hormone Support:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderation:&lt;/b&gt; respect the body&apos;s need for rest and recovery.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Warmth:&lt;/b&gt; keep the lower back and pelvis warm, especially in the cold seasons.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Closeness:&lt;/b&gt; affection and emotional intimacy nourish hormonal energy.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Estilo de vida holístico para equilibrar las hormonas &amp;amp; los ritmos internos&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;La armonía hormonal es la arquitecta silenciosa de su vitalidad.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Vivir en sintonía:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Días regulares:&lt;/b&gt; unos horarios estables de comidas, actividad y sueño mantienen estables los ritmos internos.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Menos estrés:&lt;/b&gt; reserve cada día un poco de recuperación, porque el estrés continuado altera todo el equilibrio hormonal.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Luz y oscuridad:&lt;/b&gt; la luz de la mañana y las noches oscuras favorecen los ciclos naturales.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Movimiento &amp;amp; seguimiento:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Ejercicio moderado:&lt;/b&gt; movimiento regular y agradable, no entrenamientos extenuantes que agotan su energía.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fuerza y estiramiento:&lt;/b&gt; combine el trabajo muscular con prácticas tranquilas como el yoga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Revisiones:&lt;/b&gt; pida a su médico que revise sus valores con regularidad, sobre todo si nota cambios en su energía o en su ciclo.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Suplementos &amp;amp; complementos:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Primero, comida integral:&lt;/b&gt; grasas saludables, minerales y vitaminas a partir de comidas variadas.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Semillas y hojas verdes:&lt;/b&gt; las semillas de lino, calabaza y sésamo y las verduras de hoja enriquecen las comidas diarias.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pregunte antes de tomar:&lt;/b&gt; consulte cualquier suplemento con un profesional cualificado.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Apoyo a las hormonas sexuales &amp;amp; reproductivas:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderación:&lt;/b&gt; respete la necesidad de descanso y recuperación del cuerpo.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calor:&lt;/b&gt; mantenga calientes la zona lumbar y la pelvis, sobre todo en las estaciones frías.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cercanía:&lt;/b&gt; el afecto y la intimidad emocional nutren la energía hormonal.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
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
        <translation>Med</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>No web browser could be started to open this page. Please open the address yourself:</source>
        <translation>No se ha podido iniciar ningún navegador web para abrir esta página. Abra usted mismo la dirección:</translation>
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
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Recordarme</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>¿No necesita conectarse?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Trabajar sin conexión</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Eliminar mi cuenta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>¿Olvidó su contraseña?</translation>
    </message>
    <message>
        <source>Offline scans are not available in this version.</source>
        <translation>Los escaneos sin conexión no están disponibles en esta versión.</translation>
    </message>
    <message>
        <source>Your password cannot be remembered on this computer: no keyring service is available to keep it safely. Only your login will be remembered.</source>
        <translation>Su contraseña no se puede recordar en este equipo: no hay ningún servicio de llavero disponible para guardarla de forma segura. Solo se recordará su usuario.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>The device configuration is not available in this version.</source>
        <translation>La configuración del dispositivo no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <translation>Iniciar sesión</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>No se puede inicializar la fuente de datos.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Compruebe la conexión a Internet.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Usuario o contraseña no válidos. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Contraseña incorrecta, inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Está usando una versión antigua del software %1. Actualice %1.</translation>
    </message>
    <message>
        <source>The server refused the login (error code %1).</source>
        <translation>El servidor ha rechazado el inicio de sesión (código de error %1).</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Error al conectar con el servidor. Compruebe la conexión a Internet.</translation>
    </message>
    <message>
        <source>Invalid answer from server.</source>
        <translation>Respuesta no válida del servidor.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Eje Y</translation>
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
        <translation>Abrir archivo...</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>Archivos de %1 (*.kvx);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Detenga el experimento.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>No se puede cerrar mientras se está subiendo.</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Guardando la información de depuración</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Tenga paciencia. Esto puede tardar unos instantes.</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Escaneo completo</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Escaneo de estrés</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Mi cuenta</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Guardar información de depuración...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Un dedo</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibidos</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Subir experimentos sin conexión</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Vídeos grabados</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Seguimiento</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Ver información de depuración...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Ajustar dispositivo</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configuración...</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Noticias</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Actualización del software</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Hay una nueva versión de %1 disponible (&lt;b&gt;%2&lt;/b&gt;). ¿Desea descargarla e instalarla ahora?</translation>
    </message>
    <message>
        <source>Can&apos;t close while experiments are being sent.</source>
        <translation>No se puede cerrar mientras se están enviando experimentos.</translation>
    </message>
</context>
<context>
    <name>MedWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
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
        <translation>Imprimir todo</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Aumentar escala X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Reducir escala X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Al principio</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Al final</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Guardar selección</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Guardar la selección en un archivo nuevo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Aumentar escala Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Reducir escala Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Imprimir selección</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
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
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>¿Cortar la selección?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>No se pudo escribir el archivo %1.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>El archivo ha sido modificado.
¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>No se pudieron guardar los cambios. La ventana permanece abierta para que no se pierdan.</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Coloque etiquetas al principio y al final de las zonas de influencia y de las zonas de fondo. El cálculo evaluará la diferencia estadística entre esas zonas. Use el botón derecho del ratón para añadir una etiqueta.</translation>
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
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Aumentar escala X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Reducir escala X</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Aumentar escala Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Reducir escala Y</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Al principio</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Al final</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Número de puntos</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Desviación S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Prueba t de Student</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Prueba U de Mann-Whitney</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Nivel de actividad del entorno</translation>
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
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hipoactivo / estrés geopatógeno</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>No usar</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Ralentiza drásticamente, absorbe la energía</translation>
    </message>
    <message>
        <source>&lt;25</source>
        <translation>&lt;25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Actividad baja</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditación</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Ralentiza el metabolismo, calma</translation>
    </message>
    <message>
        <source>26-40</source>
        <translation>26-40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Actividad normal</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Sueño, recuperación de energía, ocio</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Mantiene la actividad funcional normal</translation>
    </message>
    <message>
        <source>41-55</source>
        <translation>41-55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Actividad alta</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Trabajo, actividades deportivas</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Activa el metabolismo</translation>
    </message>
    <message>
        <source>56-75</source>
        <translation>56-75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Hiperactivo</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Hiperactivación, agotamiento rápido</translation>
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
        <translation>Cambios caóticos del nivel de estrés</translation>
    </message>
    <message>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Tipo de entorno</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Influencia en la persona</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Nivel de actividad del entorno, u. r.</translation>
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
        <translation>Guardar como imagen</translation>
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
        <translation>Imprimir todo</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Aumentar escala X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Reducir escala X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Al principio</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Al final</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Guardar selección</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Guardar la selección en un archivo nuevo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Aumentar escala Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Reducir escala Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Imprimir selección</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nube</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Reproducir vídeo</translation>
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
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>¿Cortar la selección?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>No se pudo escribir el archivo %1.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>El archivo ha sido modificado.
¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>No se pudieron guardar los cambios. La ventana permanece abierta para que no se pierdan.</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>ene</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb</translation>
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
        <translation>may</translation>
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
        <translation>sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dic</translation>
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
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>u.r.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>Desviación del área</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>Entropía</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Área media</translation>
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
        <translation>El nivel de autorrealización de la persona.</translation>
    </message>
    <message>
        <source>The person is confident and does not need to prove anything to anyone. He or she is concentrated on reaching a goal.</source>
        <translation>La persona tiene confianza en sí misma y no necesita demostrar nada a nadie. Está concentrada en alcanzar una meta.</translation>
    </message>
    <message>
        <source>The person needs to show or to prove himself or herself to society or to close people.</source>
        <translation>La persona necesita mostrarse o demostrar su valía ante la sociedad o ante sus allegados.</translation>
    </message>
    <message>
        <source>The person is very insecure about how others perceive him or her, or is in a panic because of changes in life.</source>
        <translation>La persona está muy insegura sobre cómo la perciben los demás, o siente pánico por cambios en su vida.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>La persona está deprimida o tan cansada que no le importa lo que piensen de ella.</translation>
    </message>
    <message>
        <source>The need to show oneself as a specialist or a leader in the social sphere.</source>
        <translation>La necesidad de mostrarse como especialista o como líder en el ámbito social.</translation>
    </message>
    <message>
        <source>The need to prove something to oneself or to close people.</source>
        <translation>La necesidad de demostrarse algo a sí mismo o a los allegados.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Estabilidad de la autopercepción social, comodidad del entorno social.</translation>
    </message>
    <message>
        <source>The person is relaxed, trusts life and is content with the level of comfort around him or her.</source>
        <translation>La persona está relajada, confía en la vida y está satisfecha con el nivel de comodidad que la rodea.</translation>
    </message>
    <message>
        <source>The person has several equally important tasks and is not sure of success.</source>
        <translation>La persona tiene varias tareas igual de importantes y no está segura del éxito.</translation>
    </message>
    <message>
        <source>The person is under stress from a loss of security or from global changes in life.</source>
        <translation>La persona sufre estrés por una pérdida de seguridad o por grandes cambios en su vida.</translation>
    </message>
    <message>
        <source>The person is tired and exhausted and has no strength to improve his or her comfort or relations.</source>
        <translation>La persona está cansada y agotada y no tiene fuerzas para mejorar su comodidad o sus relaciones.</translation>
    </message>
    <message>
        <source>The need for an active, friendly outer atmosphere for work or creativity.</source>
        <translation>La necesidad de un ambiente exterior activo y amistoso para el trabajo o la creatividad.</translation>
    </message>
    <message>
        <source>The need for comfort for oneself and one&apos;s loved ones, for solitude or for tactile contact.</source>
        <translation>La necesidad de comodidad para uno mismo y sus seres queridos, de soledad o de contacto físico.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Control de la situación.</translation>
    </message>
    <message>
        <source>The person is at peace and needs no control, or controls a concrete situation.</source>
        <translation>La persona está en paz y no necesita control, o controla una situación concreta.</translation>
    </message>
    <message>
        <source>Too many changes happen at once; the randomness of events is high.</source>
        <translation>Ocurren demasiados cambios a la vez; los acontecimientos son muy aleatorios.</translation>
    </message>
    <message>
        <source>The person is in a panic from an irrational fear or from adverse events beyond control.</source>
        <translation>La persona siente pánico por un miedo irracional o por acontecimientos adversos fuera de su control.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>La persona está cansada, posiblemente agotada a nivel psicoemocional. El control de la situación es imposible.</translation>
    </message>
    <message>
        <source>The need for management and control in society.</source>
        <translation>La necesidad de dirigir y controlar en la sociedad.</translation>
    </message>
    <message>
        <source>The need for management and control in the family.</source>
        <translation>La necesidad de dirigir y controlar en la familia.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Labilidad emocional.</translation>
    </message>
    <message>
        <source>The person is satisfied with emotional contact; the attention rests on a concrete object.</source>
        <translation>La persona está satisfecha con el contacto emocional; la atención se centra en un objeto concreto.</translation>
    </message>
    <message>
        <source>The person has a mobile character, or several emotionally demanding objects at once.</source>
        <translation>La persona tiene un carácter cambiante, o varios objetos emocionalmente exigentes a la vez.</translation>
    </message>
    <message>
        <source>Severe stress, panic, an unstable psycho-emotional state.</source>
        <translation>Estrés intenso, pánico, estado psicoemocional inestable.</translation>
    </message>
    <message>
        <source>The person is tired and depressed, shows no emotion and seeks no support.</source>
        <translation>La persona está cansada y deprimida, no muestra emociones y no busca apoyo.</translation>
    </message>
    <message>
        <source>An occupation or an idea of care and love for people in general.</source>
        <translation>Una ocupación o una idea de atención y amor hacia las personas en general.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Hay personas cercanas concretas hacia las que la persona siente todos sus sentimientos y de las que espera afecto a cambio.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Disposición a comunicarse.</translation>
    </message>
    <message>
        <source>The person is in harmony: there is no need for communication, but no refusal of it either.</source>
        <translation>La persona está en armonía: no necesita comunicarse, pero tampoco lo rechaza.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and an unreadiness for it, or a lack of communication.</source>
        <translation>Un conflicto entre la necesidad de comunicarse y la falta de disposición para ello, o una falta de comunicación.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and an unreadiness for it, causing panic.</source>
        <translation>Un fuerte conflicto entre la necesidad de comunicarse y la falta de disposición para ello, que provoca pánico.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>La persona está muy cansada, posiblemente agotada a nivel psicoemocional, y no está preparada para comunicarse.</translation>
    </message>
    <message>
        <source>The need to communicate with society.</source>
        <translation>La necesidad de comunicarse con la sociedad.</translation>
    </message>
    <message>
        <source>The need to communicate only with close people or on one topic.</source>
        <translation>La necesidad de comunicarse solo con los allegados o sobre un único tema.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Equilibrio consciente-subconsciente.</translation>
    </message>
    <message>
        <source>The person is calm, has no anxieties and no life-changing decisions pending.</source>
        <translation>La persona está tranquila, sin inquietudes ni decisiones vitales pendientes.</translation>
    </message>
    <message>
        <source>The person is anxious about an undetermined danger or about many disturbing objects.</source>
        <translation>La persona siente ansiedad ante un peligro indeterminado o ante muchos motivos de inquietud.</translation>
    </message>
    <message>
        <source>The person is prone to panic attacks; the state of anxiety is unstable.</source>
        <translation>La persona es propensa a los ataques de pánico; el estado de ansiedad es inestable.</translation>
    </message>
    <message>
        <source>An irrational fear of one object, or a decision forced without the data it needs.</source>
        <translation>Un miedo irracional a un objeto, o una decisión forzada sin los datos necesarios.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in society or at work.</source>
        <translation>Anticipación de los acontecimientos en situaciones de incertidumbre en la sociedad o en el trabajo.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in personal goals, or an intuitive sensing of a close person.</source>
        <translation>Anticipación de los acontecimientos en situaciones de incertidumbre respecto a los objetivos personales, o percepción intuitiva de una persona cercana.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>El nivel de concentración intelectual.</translation>
    </message>
    <message>
        <source>The person is focused on a task that needs intellectual concentration.</source>
        <translation>La persona está centrada en una tarea que requiere concentración intelectual.</translation>
    </message>
    <message>
        <source>The person is mobile by nature, or has several equal intellectual tasks at once.</source>
        <translation>La persona es de naturaleza cambiante, o tiene varias tareas intelectuales equivalentes a la vez.</translation>
    </message>
    <message>
        <source>The person is deconcentrated and absent-minded from stress, illness or substances.</source>
        <translation>La persona está desconcentrada y distraída por estrés, enfermedad o sustancias.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>La persona está muy cansada y es incapaz de realizar actividades intelectuales.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>La necesidad de concentración intelectual en una tarea con fines profesionales o socialmente importantes.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>La necesidad de concentración intelectual en una tarea con fines personales, o la misión entusiasma a la persona.</translation>
    </message>
    <message>
        <source>Stable psychodynamics: a harmonious, stable state; the person is concentrated on one goal.&lt;br&gt;</source>
        <translation>Psicodinámica estable: estado armonioso y estable; la persona está concentrada en un solo objetivo.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Mobile psychodynamics: the person is busy with many tasks or emotionally significant objects at once.&lt;br&gt;</source>
        <translation>Psicodinámica móvil: la persona está ocupada con muchas tareas u objetos emocionalmente importantes a la vez.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unstable psychodynamics: high lability, a weak nervous system, motives that jump from one to another.&lt;br&gt;</source>
        <translation>Psicodinámica inestable: alta labilidad, sistema nervioso débil, motivaciones que saltan de una a otra.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement. Intensive physical activity is needed.</source>
        <translation>Hiperactividad y fuerte excitación emocional. Se necesita actividad física intensa.</translation>
    </message>
    <message>
        <source>The person finds it easy to rise and to act.</source>
        <translation>A la persona le resulta fácil ponerse en marcha y actuar.</translation>
    </message>
    <message>
        <source>The person is highly inhibited: a meditative state, deep concentration or severe fatigue. Mild activity is needed.</source>
        <translation>La persona está muy inhibida: estado meditativo, concentración profunda o gran cansancio. Se necesita actividad moderada.</translation>
    </message>
    <message>
        <source>The person is inclined to sedentary, concentrated work.</source>
        <translation>La persona tiende al trabajo sedentario y concentrado.</translation>
    </message>
    <message>
        <source>The processes of arousal and inhibition are balanced.</source>
        <translation>Los procesos de excitación e inhibición están equilibrados.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>El nivel de psicodinámica</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Características neurodinámicas</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Predominio de los procesos de excitación</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Predominio de los procesos de inhibición</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Preparing your results</source>
        <translation>Preparando sus resultados</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Tenga paciencia. Esto puede tardar unos instantes.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Recalculando los dedos</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Experimento</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Los datos de calibración no existen o están obsoletos. Realice la calibración.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Escaneo completo</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Coloque el &lt;b&gt;pulgar derecho (1R)&lt;/b&gt; sobre el electrodo.&lt;br /&gt;&lt;br /&gt;A continuación pulse el botón &lt;b&gt;ESCANEAR&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Escaneo de estrés</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Coloque el &lt;b&gt;pulgar derecho&lt;/b&gt; sobre la lente del dispositivo y pulse la barra espaciadora o haga clic en &lt;b&gt;Escanear&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Un dedo</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Coloque el objeto sobre la lente del dispositivo y pulse la barra espaciadora o haga clic en &lt;b&gt;Escanear&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Añadir una nota</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Seleccione el dedo que desea escanear</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Escanear</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Escanear serie</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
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
        <translation>Espere, por favor...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Limpieza automática</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Elipse arriba</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configuración...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energía (C)</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Escaneo completado. Haga clic en &lt;b&gt;Analizar&lt;/b&gt; para enviarlo.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Espere %1 segundos...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Coloque el &lt;b&gt;%1&lt;/b&gt; sobre la lente del dispositivo y pulse la barra espaciadora o haga clic en &lt;b&gt;Escanear&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Error al calcular los datos. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>¿Quitar la imagen del dedo?</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Seleccione la carpeta que contiene las imágenes de los dedos</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>¿Cambiar el dedo actual y recalcular?</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagen completa</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Imagen %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Espere, por favor. Evaluando el fondo.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Sattrel scan offline and log into the %1 software to view results.</source>
        <translation>El cálculo y la visualización no están disponibles en el modo sin conexión. Realice el escaneo Sattrel sin conexión e inicie sesión en el software %1 para ver los resultados.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>¿Detener el experimento?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Introduzca una etiqueta</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>¡La calibración ha fallado!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Compruebe la posición del cilindro metálico y los dos extremos de contacto del cable de calibración e inténtelo de nuevo. Si este mensaje vuelve a aparecer, póngase en contacto con su distribuidor.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Retire el inserto del cilindro metálico, ventile la zona alrededor del electrodo de vidrio y vuelva a colocar el inserto.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>El siguiente ciclo comenzará en %n segundo</numerusform>
            <numerusform>El siguiente ciclo comenzará en %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Sin imagen</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Calibración completada.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>El dispositivo se ha restablecido.</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>¡No se encuentra su dispositivo %1!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Conecte ahora el dispositivo a su ordenador.</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ventilador</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Seleccionar dispositivo</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Ventilador (%1)</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Añadir etiqueta</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet: a recording stopped now is not kept. Stop experiment ?</source>
        <translation>Todavía no se ha grabado nada: una grabación detenida ahora no se conserva. ¿Detener el experimento?</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Inserte el cilindro metálico en la ventana de la lente del dispositivo y haga clic en &lt;b&gt;Iniciar&lt;/b&gt;. Antes de la calibración, limpie las superficies de vidrio con un paño seco.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Vista previa de la imagen</translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>Nuevo experimento</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Modo sin conexión</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Introduzca el nombre de la persona o del entorno:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Introduzca el nombre, la fecha de nacimiento y el sexo de un usuario existente exactamente como figuran en su cuenta. Si introduce los datos de un usuario nuevo en los campos de «Trabajar sin conexión», se creará automáticamente un perfil nuevo en el siguiente inicio de sesión.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Empiece a escribir...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Elija el tipo de escaneo:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Escaneo completo</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Escaneo de estrés</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Escaneo de un dedo</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Importar antiguo</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Información adicional</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduzca un nombre</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>El escaneo se ha guardado. Para ver los resultados, inicie sesión en el software y haga clic en &lt;b&gt;Subir&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Detenga el experimento.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Dedos</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Guardar todas las imágenes</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagen completa</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Imagen %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parámetros)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(dedos)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(estadísticas)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Seleccione una carpeta para guardar las imágenes</translation>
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
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Muy bajo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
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
        <translation>Muy alto</translation>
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
        <translation>Corazón</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>Colon – descendente</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>Colon – sigmoide</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Recto</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Ciego</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>Colon – ascendente</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>Colon – transverso</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duodeno</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Íleon</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Yeyuno</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Páncreas</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Hígado</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Vesícula biliar</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hipófisis</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Glándula tiroides</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>Glándulas suprarrenales</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Columna – zona cervical</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Columna – zona torácica</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Columna – zona lumbar</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Sacro</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Cóccix, pelvis menor</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Sistema urogenital</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Riñones</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Oídos, nariz, seno maxilar</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>Garganta, laringe, tráquea</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Apéndice</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Zona cerebral (vasos)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Sistema respiratorio</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vasos coronarios</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>Zona torácica</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epífisis</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotálamo</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Sistema nervioso</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Sistema inmunitario</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Bazo</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Ojo derecho</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Ojo izquierdo</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>Mandíbula, dientes</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Zona cerebral (corteza)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Zona abdominal</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Ojos</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>Próstata</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>Sistema urogenital (izquierdo)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>Sistema urogenital (derecho)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Riñón izquierdo</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Riñón derecho</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>Sistema respiratorio (izquierdo)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>Sistema respiratorio (derecho)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>Zona torácica (izquierda)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>Zona torácica (derecha)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Cabeza</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>Sistema endocrino</translation>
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
        <translation>Yin del Corazón</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin de los Pulmones</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin del Hígado</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin del Bazo</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin de los Riñones</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin del Pericardio</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang del Intestino delgado</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang del Intestino grueso</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang de la Vesícula biliar</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang del Estómago</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang del Triple calentador</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang de la Vejiga</translation>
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
        <translation>Primer incisivo (superior derecho, central)</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Segundo incisivo (superior derecho, lateral)</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Canino (superior derecho)</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Primer premolar (superior derecho)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Segundo premolar (superior derecho)</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>Primer molar (superior derecho)</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>Segundo molar (superior derecho)</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Tercer molar (muela del juicio)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Primer incisivo (superior izquierdo, central)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Primer incisivo (superior izquierdo, lateral)</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>Canino</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Primer premolar (superior izquierdo)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Segundo premolar (superior izquierdo)</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>Primer molar (superior izquierdo)</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>Segundo molar (superior izquierdo)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>Incisivo (inferior izquierdo, central)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Incisivo (inferior izquierdo, lateral)</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Canino (inferior izquierdo)</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Primer premolar (inferior izquierdo)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Segundo premolar (inferior izquierdo)</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>Primer molar (inferior izquierdo)</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>Segundo molar (inferior izquierdo)</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Incisivo (inferior derecho, central)</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Segundo incisivo (inferior derecho, lateral)</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Canino (inferior derecho)</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Primer premolar (inferior derecho)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Segundo premolar (inferior derecho)</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>Primer molar (inferior derecho)</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>Segundo molar (inferior derecho)</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Glándulas mamarias, sistema respiratorio</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin del Corazón</translation>
    </message>
    <message>
        <source>Element: Fire</source>
        <translation>Elemento: Fuego</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Sistema cardiovascular</translation>
    </message>
    <message>
        <source>Cerebral cortex</source>
        <translation>Corteza cerebral</translation>
    </message>
    <message>
        <source>Hypothalamus and hypophysis</source>
        <translation>Hipotálamo e hipófisis</translation>
    </message>
    <message>
        <source>Vegetative organs</source>
        <translation>Órganos vegetativos</translation>
    </message>
    <message>
        <source>Perspiration, smell perception</source>
        <translation>Sudoración, percepción de los olores</translation>
    </message>
    <message>
        <source>Maximum activity 11-13 h, minimum activity 23-1 h</source>
        <translation>Actividad máxima 11-13 h, actividad mínima 23-1 h</translation>
    </message>
    <message>
        <source>The heart rules the blood and its vessels and houses the mind.</source>
        <translation>El corazón gobierna la sangre y los vasos y alberga la mente.</translation>
    </message>
    <message>
        <source>Physical Imbalances: palpitations, chest pain, poor circulation, restless sleep, excessive sweating.</source>
        <translation>Desequilibrios físicos: palpitaciones, dolor torácico, mala circulación, sueño inquieto, sudoración excesiva.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anxiety, agitation, lack of joy, difficulty expressing feelings.</source>
        <translation>Desequilibrios emocionales: ansiedad, agitación, falta de alegría, dificultad para expresar los sentimientos.</translation>
    </message>
    <message>
        <source>When Balanced: joy, warmth, clear thinking, openness to others.</source>
        <translation>En equilibrio: alegría, calidez, claridad mental, apertura a los demás.</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin de los Pulmones</translation>
    </message>
    <message>
        <source>Element: Metal</source>
        <translation>Elemento: Metal</translation>
    </message>
    <message>
        <source>Circulation of liquids and energy</source>
        <translation>Circulación de los líquidos y de la energía</translation>
    </message>
    <message>
        <source>Remove endogenous toxins and excess of mucus via lungs and skin</source>
        <translation>Eliminar las toxinas endógenas y el exceso de mucosidad a través de los pulmones y la piel</translation>
    </message>
    <message>
        <source>Control of skin and hair state</source>
        <translation>Control del estado de la piel y el cabello</translation>
    </message>
    <message>
        <source>Partial control of parasympathetic nervous system</source>
        <translation>Control parcial del sistema nervioso parasimpático</translation>
    </message>
    <message>
        <source>Maximum activity 3-5 h, minimum activity 15-17 h</source>
        <translation>Actividad máxima 3-5 h, actividad mínima 15-17 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: cough, shortness of breath, frequent colds, dry skin, weak voice.</source>
        <translation>Desequilibrios físicos: tos, falta de aliento, resfriados frecuentes, piel seca, voz débil.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: grief, sadness, holding on to the past.</source>
        <translation>Desequilibrios emocionales: pena, tristeza, apego al pasado.</translation>
    </message>
    <message>
        <source>When Balanced: openness, acceptance, the ability to let go.</source>
        <translation>En equilibrio: apertura, aceptación, capacidad de soltar.</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin del Hígado</translation>
    </message>
    <message>
        <source>Element: Wood</source>
        <translation>Elemento: Madera</translation>
    </message>
    <message>
        <source>Metabolism and regeneration</source>
        <translation>Metabolismo y regeneración</translation>
    </message>
    <message>
        <source>Keep body energy in balance</source>
        <translation>Mantener el equilibrio energético del cuerpo</translation>
    </message>
    <message>
        <source>Regulate blood flow in compliance with physiological activity</source>
        <translation>Regular el flujo sanguíneo según la actividad fisiológica</translation>
    </message>
    <message>
        <source>State of tendon and ligaments of joint</source>
        <translation>Estado de los tendones y ligamentos articulares</translation>
    </message>
    <message>
        <source>Partial control of eyes and subcortical parts of brain</source>
        <translation>Control parcial de los ojos y de las partes subcorticales del cerebro</translation>
    </message>
    <message>
        <source>Maximum activity 1-3 h, minimum activity 13-15 h</source>
        <translation>Actividad máxima 1-3 h, actividad mínima 13-15 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: headaches, tense muscles and tendons, tired eyes, digestive upset.</source>
        <translation>Desequilibrios físicos: dolores de cabeza, músculos y tendones tensos, ojos cansados, molestias digestivas.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anger, irritability, frustration.</source>
        <translation>Desequilibrios emocionales: ira, irritabilidad, frustración.</translation>
    </message>
    <message>
        <source>When Balanced: patience, planning, kindness, flexibility.</source>
        <translation>En equilibrio: paciencia, planificación, amabilidad, flexibilidad.</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin del Bazo</translation>
    </message>
    <message>
        <source>Element: Earth</source>
        <translation>Elemento: Tierra</translation>
    </message>
    <message>
        <source>Digestion and intestinal uptake of nutrients</source>
        <translation>Digestión y absorción intestinal de los nutrientes</translation>
    </message>
    <message>
        <source>Distribution of energy (taken from food)</source>
        <translation>Distribución de la energía (obtenida de los alimentos)</translation>
    </message>
    <message>
        <source>Transportation of liquids</source>
        <translation>Transporte de los líquidos</translation>
    </message>
    <message>
        <source>Blood and muscles state</source>
        <translation>Estado de la sangre y los músculos</translation>
    </message>
    <message>
        <source>Anabolic hormones</source>
        <translation>Hormonas anabólicas</translation>
    </message>
    <message>
        <source>Maximum activity 9-11 h, minimum activity 21-23 h</source>
        <translation>Actividad máxima 9-11 h, actividad mínima 21-23 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: poor appetite, bloating, fatigue, weak muscles, easy bruising.</source>
        <translation>Desequilibrios físicos: falta de apetito, hinchazón abdominal, cansancio, músculos débiles, tendencia a los hematomas.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, overthinking, self-doubt.</source>
        <translation>Desequilibrios emocionales: preocupación, exceso de pensamientos, inseguridad.</translation>
    </message>
    <message>
        <source>When Balanced: groundedness, care for others, clear focus.</source>
        <translation>En equilibrio: arraigo, cuidado de los demás, concentración clara.</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin de los Riñones</translation>
    </message>
    <message>
        <source>Element: Water</source>
        <translation>Elemento: Agua</translation>
    </message>
    <message>
        <source>Urogenital functions</source>
        <translation>Funciones urogenitales</translation>
    </message>
    <message>
        <source>State of bones and nerve tissue</source>
        <translation>Estado de los huesos y del tejido nervioso</translation>
    </message>
    <message>
        <source>Reproductive functions</source>
        <translation>Funciones reproductoras</translation>
    </message>
    <message>
        <source>The left meridian corresponds mainly to the urogenital system, the right one to the genital and hormone systems</source>
        <translation>El meridiano izquierdo corresponde sobre todo al sistema urogenital; el derecho, a los sistemas genital y hormonal</translation>
    </message>
    <message>
        <source>Maximum activity 17-19 h, minimum activity 5-7 h</source>
        <translation>Actividad máxima 17-19 h, actividad mínima 5-7 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: lower back pain, cold limbs, frequent urination, low stamina.</source>
        <translation>Desequilibrios físicos: dolor lumbar, extremidades frías, micción frecuente, poca resistencia.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, insecurity, lack of willpower.</source>
        <translation>Desequilibrios emocionales: miedo, inseguridad, falta de fuerza de voluntad.</translation>
    </message>
    <message>
        <source>When Balanced: courage, determination, calm strength.</source>
        <translation>En equilibrio: valor, determinación, fuerza serena.</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin del Pericardio</translation>
    </message>
    <message>
        <source>Regulatory influence to cardiovascular system</source>
        <translation>Influencia reguladora sobre el sistema cardiovascular</translation>
    </message>
    <message>
        <source>Anabolic processes</source>
        <translation>Procesos anabólicos</translation>
    </message>
    <message>
        <source>State of vessels</source>
        <translation>Estado de los vasos</translation>
    </message>
    <message>
        <source>Maximum activity 19-21 h, minimum activity 7-9 h</source>
        <translation>Actividad máxima 19-21 h, actividad mínima 7-9 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: chest tightness, irregular pulse, circulation problems.</source>
        <translation>Desequilibrios físicos: opresión en el pecho, pulso irregular, problemas circulatorios.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: vulnerability, difficulty trusting, guardedness in relationships.</source>
        <translation>Desequilibrios emocionales: vulnerabilidad, dificultad para confiar, actitud defensiva en las relaciones.</translation>
    </message>
    <message>
        <source>When Balanced: warm relationships, healthy boundaries, emotional security.</source>
        <translation>En equilibrio: relaciones cálidas, límites sanos, seguridad emocional.</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang del Intestino delgado</translation>
    </message>
    <message>
        <source>Digestion in duodenum and thin bowel</source>
        <translation>Digestión en el duodeno y el intestino delgado</translation>
    </message>
    <message>
        <source>Intestinal absorption of water in bowel</source>
        <translation>Absorción intestinal del agua</translation>
    </message>
    <message>
        <source>Functions of sympathetic system</source>
        <translation>Funciones del sistema simpático</translation>
    </message>
    <message>
        <source>Maximum activity 13-15 h, minimum activity 1-3 h</source>
        <translation>Actividad máxima 13-15 h, actividad mínima 1-3 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: abdominal pain, poor absorption, shoulder and neck tension.</source>
        <translation>Desequilibrios físicos: dolor abdominal, mala absorción, tensión en hombros y cuello.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: confusion, difficulty telling what matters from what does not.</source>
        <translation>Desequilibrios emocionales: confusión, dificultad para distinguir lo importante de lo que no lo es.</translation>
    </message>
    <message>
        <source>When Balanced: clear judgement, good discernment.</source>
        <translation>En equilibrio: juicio claro, buen discernimiento.</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang del Intestino grueso</translation>
    </message>
    <message>
        <source>Ensure elimination of food wastes, endotoxins and excess of mucus via thick bowel</source>
        <translation>Asegurar la eliminación de los residuos alimentarios, las endotoxinas y el exceso de mucosidad a través del intestino grueso</translation>
    </message>
    <message>
        <source>Take part in urogenital system work</source>
        <translation>Participa en el funcionamiento del sistema urogenital</translation>
    </message>
    <message>
        <source>Maximum activity 5-7 h, minimum activity 17-19 h</source>
        <translation>Actividad máxima 5-7 h, actividad mínima 17-19 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: constipation or loose stools, skin problems, sinus congestion.</source>
        <translation>Desequilibrios físicos: estreñimiento o heces blandas, problemas de piel, congestión de los senos paranasales.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: rigidity, holding on, difficulty letting go.</source>
        <translation>Desequilibrios emocionales: rigidez, apego, dificultad para soltar.</translation>
    </message>
    <message>
        <source>When Balanced: release, renewal, a sense of order.</source>
        <translation>En equilibrio: liberación, renovación, sentido del orden.</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang de la Vesícula biliar</translation>
    </message>
    <message>
        <source>Functions of cholecyst</source>
        <translation>Funciones de la vesícula biliar</translation>
    </message>
    <message>
        <source>Partial control of subcortical parts of brain</source>
        <translation>Control parcial de las partes subcorticales del cerebro</translation>
    </message>
    <message>
        <source>Maximum activity 23-1 h, minimum activity 11-13 h</source>
        <translation>Actividad máxima 23-1 h, actividad mínima 11-13 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: side headaches, poor digestion of fats, stiff hips and joints.</source>
        <translation>Desequilibrios físicos: dolores de cabeza laterales, mala digestión de las grasas, rigidez de caderas y articulaciones.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: indecision, resentment, timidity.</source>
        <translation>Desequilibrios emocionales: indecisión, resentimiento, timidez.</translation>
    </message>
    <message>
        <source>When Balanced: decisiveness, initiative, good judgement.</source>
        <translation>En equilibrio: decisión, iniciativa, buen juicio.</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang del Estómago</translation>
    </message>
    <message>
        <source>Functions of stomach</source>
        <translation>Funciones del estómago</translation>
    </message>
    <message>
        <source>Metabolism of connective tissue</source>
        <translation>Metabolismo del tejido conjuntivo</translation>
    </message>
    <message>
        <source>Maximum activity 7-9 h, minimum activity 19-21 h</source>
        <translation>Actividad máxima 7-9 h, actividad mínima 19-21 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: heartburn, nausea, irregular appetite, heaviness after meals.</source>
        <translation>Desequilibrios físicos: acidez, náuseas, apetito irregular, pesadez después de las comidas.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, feeling unsupported, restlessness.</source>
        <translation>Desequilibrios emocionales: preocupación, sensación de falta de apoyo, inquietud.</translation>
    </message>
    <message>
        <source>When Balanced: contentment, reliability, a nourishing attitude.</source>
        <translation>En equilibrio: satisfacción, fiabilidad, actitud protectora.</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang del Triple calentador</translation>
    </message>
    <message>
        <source>Retrieve energy</source>
        <translation>Recuperar la energía</translation>
    </message>
    <message>
        <source>Catabolism</source>
        <translation>Catabolismo</translation>
    </message>
    <message>
        <source>Related to hormonal system</source>
        <translation>Relacionado con el sistema hormonal</translation>
    </message>
    <message>
        <source>Maximum activity 21-23 h, minimum activity 9-11 h</source>
        <translation>Actividad máxima 21-23 h, actividad mínima 9-11 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: swings of body temperature, swelling, hormonal irregularities.</source>
        <translation>Desequilibrios físicos: cambios de la temperatura corporal, hinchazón, irregularidades hormonales.</translation>
    </message>
    <message>
        <source>When Balanced: even warmth, good adaptation, harmony between the parts of the body.</source>
        <translation>En equilibrio: calor uniforme, buena adaptación, armonía entre las partes del cuerpo.</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang de la Vejiga</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Riñones</translation>
    </message>
    <message>
        <source>Maximum activity 3pm – 5pm</source>
        <translation>Actividad máxima 15 h – 17 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: back and neck stiffness, urinary problems, headaches at the back of the head.</source>
        <translation>Desequilibrios físicos: rigidez de espalda y cuello, problemas urinarios, dolores de cabeza en la nuca.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, impatience, jealousy.</source>
        <translation>Desequilibrios emocionales: miedo, impaciencia, celos.</translation>
    </message>
    <message>
        <source>When Balanced: endurance, calm, steady energy.</source>
        <translation>En equilibrio: resistencia, calma, energía estable.</translation>
    </message>
    <message>
        <source>Control:</source>
        <translation>Control:</translation>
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
        <translation>General</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Tamaño de página</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Márgenes</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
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
        <translation>Derecha</translation>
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
        <translation>Posición vertical</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Posición horizontal</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Encabezado y pie de página</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pie de página</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 pulgadas)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 pulgadas</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Seleccionar una imagen</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>Imágenes JPEG (*.jpg *jpeg)
Imágenes PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>ParametersWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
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
        <translation>Mostrar la imagen original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energía</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paleta de contraste</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Análisis del escaneo energético</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parámetros)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(análisis del escaneo energético)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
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
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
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
        <translation>Dientes</translation>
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
        <translation>Órganos y sistemas</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Dedos y sectores</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Marque al menos una opción</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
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
        <translation>Órganos y sistemas</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Dedos y sectores</translation>
    </message>
</context>
<context>
    <name>PlaceholderLoginDialog</name>
    <message>
        <source>Welcome to %1</source>
        <translation>Bienvenido a %1</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Iniciar sesión</translation>
    </message>
</context>
<context>
    <name>PlaceholderMainWindow</name>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>Lista vacía</translation>
    </message>
</context>
<context>
    <name>ProgramWindowsModule</name>
    <message>
        <source>The program&apos;s windows cannot be loaded (%1). Please install the program again.</source>
        <translation>No se pueden cargar las ventanas del programa (%1). Vuelva a instalar el programa.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nombre del archivo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Creado&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Modificado&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Datos del usuario&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nombre&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sexo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Fecha de nacimiento&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Añadir una nota&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduzca un nombre</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Not enough free disk space</source>
        <translation>Espacio en disco insuficiente</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 necesita más espacio libre. Libere espacio en disco eliminando archivos antiguos o innecesarios.

Espacio libre %2 (%3)</translation>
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
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Archivos de Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar a CSV</translation>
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
        <translation>&amp;Aceptar</translation>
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
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Cerrar sin guardar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No updater program is installed.</source>
        <translation>No hay ningún programa de actualización instalado.</translation>
    </message>
    <message>
        <source>The updater program %1 was not found or cannot be run.</source>
        <translation>El programa de actualización %1 no se encontró o no se puede ejecutar.</translation>
    </message>
    <message>
        <source>The updater program %1 could not be started: %2</source>
        <translation>No se pudo iniciar el programa de actualización %1: %2</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrumpir</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Restaurar valores predeterminados</translation>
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
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Seleccionar...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Más...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Dispositivo conectado</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Dispositivo desconectado</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Conectando con el host</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Conexión remota establecida</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Conexión remota cerrada</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Error de conexión: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Leyendo bytes... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Escribiendo bytes... %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Estableciendo los parámetros de procesamiento de imagen...</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>La descarga terminó tras %1 de %2 bytes.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_es.html</translation>
    </message>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_es.html</translation>
    </message>
    <message>
        <source>params.html</source>
        <translation>params.html</translation>
    </message>
    <message>
        <source>vantra_energy_full.html</source>
        <translation>vantra_energy_full_es.html</translation>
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
        <translation>Mantener proporciones</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>Cambiar el tamaño de la imagen</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>Anchura de la imagen</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Altura de la imagen</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>I</translation>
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
        <translation>Cada segundo</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>Cada %1 segundos</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Compruebe la conexión a Internet.</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>No se puede crear el experimento en el servidor; póngase en contacto con el administrador.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Usuario o contraseña no válidos. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Contraseña incorrecta, inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Acceso denegado.</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Error al conectar con el servidor.
Compruebe la conexión a Internet.</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinámica</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>The image size of the device changed: the video of this recording ends here.</source>
        <translation>El tamaño de imagen del dispositivo ha cambiado: el vídeo de esta grabación termina aquí.</translation>
    </message>
    <message>
        <source>Nothing was recorded: the recording ended before its first sample, while the background was still being evaluated.</source>
        <translation>No se ha grabado nada: la grabación terminó antes de su primera muestra, mientras aún se evaluaba el fondo.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>The server did not take the recording: %1 The recording is kept as an offline scan and can be uploaded later.</source>
        <translation>El servidor no ha aceptado la grabación: %1 La grabación se conserva como escaneo sin conexión y se puede subir más tarde.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Error al conectar con el servidor. Compruebe la conexión a Internet.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Los datos del experimento eran incorrectos y no se pueden calcular.</translation>
    </message>
    <message>
        <source>The server refused it (error code %1).</source>
        <translation>El servidor la ha rechazado (código de error %1).</translation>
    </message>
    <message>
        <source>The server did not take the last recording: %1 It is kept as an offline scan and can be uploaded later.</source>
        <translation>El servidor no ha aceptado la última grabación: %1 Se conserva como escaneo sin conexión y se puede subir más tarde.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Seleccionar dispositivo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Seleccione de la lista:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Dispositivo seleccionado:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Seleccione un dispositivo adecuado</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Introduzca el nombre de la carpeta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Seleccione una carpeta válida</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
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
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Iconos grandes en la barra de herramientas</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centros nerviosos</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vista en color</translation>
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
        <translation>Colores</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Parámetros de las curvas</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Graduación</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Mostrar segundos</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Mostrar puntos</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>Pestañas principales</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>Pestañas de comparación</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Color de las etiquetas</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Color de selección</translation>
    </message>
</context>
<context>
    <name>SettingsWidgets</name>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Compartir imagen</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Error sharing.</source>
        <translation>Error al compartir.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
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
        <translation>Información</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>No se pudo guardar el archivo %1.</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Small Editor Form</source>
        <translation>Formulario del editor pequeño</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Seleccionar fuente</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Color de fuente</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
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
        <translation>Icono</translation>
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
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Intervalo de fechas:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Estrés</translation>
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
        <translation>la dirección de la lista de actualizaciones debe ser https (http simple solo en este equipo)</translation>
    </message>
    <message>
        <source>The new version could not be installed automatically.</source>
        <translation>No se pudo instalar la nueva versión automáticamente.</translation>
    </message>
    <message>
        <source>You can download it from %1</source>
        <translation>Puede descargarla desde %1</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Actualización del software</translation>
    </message>
    <message>
        <source>there is no update list address</source>
        <translation>no hay dirección de la lista de actualizaciones</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>No subido</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Subiendo...</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Subido</translation>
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
        <translation>Experimentos sin conexión</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Error al cargar el archivo %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Error al conectar con el servidor. Compruebe la conexión a Internet.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Usuario o contraseña no válidos. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Contraseña incorrecta, inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Los datos del experimento eran incorrectos y no se pueden calcular.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Acceso denegado.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Compruebe la conexión a Internet.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>¿Eliminar el experimento?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Error al guardar el archivo %1</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Full Scan</source>
        <translation>Escaneo completo</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Escaneo de estrés</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Un dedo</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Análisis del escaneo energético</translation>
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
        <translation>Lista vacía</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>General</translation>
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
        <translation>Número total de archivos 100 / Tamaño 400 MB / Espacio libre 10 GB</translation>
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
        <translation>Espere mientras se exportan los fotogramas</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Número total de archivos: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Espacio libre: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Seleccione una carpeta para guardar el vídeo</translation>
    </message>
    <message>
        <source>These videos could not be saved to &quot;%1&quot;:</source>
        <translation>No se pudieron guardar estos vídeos en «%1»:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>¿Eliminar el archivo?</translation>
    </message>
    <message>
        <source>These videos could not be deleted:</source>
        <translation>No se pudieron eliminar estos vídeos:</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Error al exportar los fotogramas del archivo «%1»</translation>
    </message>
    <message>
        <source>Frames could not be exported for these videos:</source>
        <translation>No se pudieron exportar los fotogramas de estos vídeos:</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>The scan file %1 cannot be read.</source>
        <translation>No se puede leer el archivo de escaneo %1.</translation>
    </message>
    <message>
        <source>Scans of this kind cannot be shown yet.</source>
        <translation>Los escaneos de este tipo aún no se pueden mostrar.</translation>
    </message>
    <message>
        <source>The scan in %1 cannot be shown.</source>
        <translation>No se puede mostrar el escaneo de %1.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>Archivos de %1 (*.kvx);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>No se pudo guardar el archivo %1.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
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
        <translation>Espectro</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isolínea</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar la imagen original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energía</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paleta de contraste</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Mostrar sectores</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Mostrar contornos</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Tamaño de la imagen</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensiones de la elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Radio del círculo interior</translation>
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
        <translation>Energía (C), ×10&lt;sup&gt;-2&lt;/sup&gt; julios</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensidad media del resplandor</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Ruido interior</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Ruido interior, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Longitud del contorno interior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Radio del contorno interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Longitud del contorno exterior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Radio del contorno exterior</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coeficiente de entropía</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coeficiente de forma</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensidad máxima</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensidad mínima:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensidad media:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensidad de pico:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Anchura del espectro:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Posición del histograma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensidad:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Número de píxeles:</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parámetros del espectro</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID del chip</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Nivel de negro</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Energía de descarga</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Nivel de potencia</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avance</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Todos los sectores</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagen completa</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Guardar imagen del dedo</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Área&lt;/b&gt;: cantidad de cuantos de luz generados por el sujeto, en unidades informáticas (píxeles).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMI-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Área (C)&lt;/b&gt;: relación entre el área del resplandor del LUMI-grama y el área del resplandor del cilindro de calibración (para un sector o la imagen completa).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMI-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Área normalizada &lt;/b&gt;: relación entre el área del LUMI-grama y el área del óvalo interior.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intensidad&lt;/b&gt;: energía media de la emisión de luz, en unidades informáticas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMI-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Ruido interior&lt;/b&gt;: cantidad de luz en el contorno interior del LUMI-grama, característica de la actividad del organismo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energía&lt;/b&gt;: energía de la luz en 10&lt;sup&gt;-2&lt;/sup&gt; julios.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energía (C)&lt;/b&gt;: energía corregida según el tamaño angular de los sectores.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMI-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;CE (coeficiente de entropía)&lt;/b&gt;: relación entre el contorno exterior y el contorno interior del LUMI-grama.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMI-gram external contour and S is the LUMI-gram area.</source>
        <translation>&lt;b&gt;CF (coeficiente de forma)&lt;/b&gt;: se calcula con la fórmula CF = aL&lt;sup&gt;2&lt;/sup&gt;/S, donde L es la longitud del contorno exterior del LUMI-grama y S es el área del LUMI-grama.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Normas de los parámetros calculados para un sector o la imagen completa.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energía (C)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Muy bajo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Óptimo</translation>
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
        <translation>Ver registros</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Escriba para buscar...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Buscar hacia delante</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Buscar hacia atrás</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Distinguir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Palabras completas</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
</context>
<context>
    <name>VorxEmulator</name>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilador encendido</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Tiempo de espera del ventilador</translation>
    </message>
</context>
<context>
    <name>VorxLumetra</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Nivel de negro [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Ganancia [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Energía de descarga [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frecuencia, x100 Hz</translation>
    </message>
</context>
<context>
    <name>VorxLumetra2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Nivel de potencia [0..100]</translation>
    </message>
</context>
<context>
    <name>VorxLumetra3</name>
    <message>
        <source>Chip ID</source>
        <translation>ID del chip</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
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
        <translation>Nivel de potencia</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avance</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Nivel de negro</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Cable</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilador encendido</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Tiempo de espera del ventilador</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Recorte izquierdo</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Añadir persona</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Añadir una nota</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Editar persona</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduzca un nombre</translation>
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
        <translation>Añadir</translation>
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
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>¿Eliminar la etiqueta?</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilibrio</translation>
    </message>
    <message>
        <source>Joules (×10&lt;sup&gt;-2&lt;/sup&gt;)</source>
        <translation>julios (×10&lt;sup&gt;-2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Joules (×10ˉ²)</source>
        <translation>julios (×10ˉ²)</translation>
    </message>
    <message>
        <source>Energy %1 Joules (×10&lt;sup&gt;-2&lt;/sup&gt;)</source>
        <translation>Energía %1 julios (×10&lt;sup&gt;-2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Energy %1 Joules (×10ˉ²)</source>
        <translation>Energía %1 julios (×10ˉ²)</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduzca un nombre</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>left and right</source>
        <translation>de ambas manos</translation>
    </message>
    <message>
        <source>left</source>
        <translation>de la mano izquierda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>de la mano derecha</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Compruebe la posición vertical de la línea azul de estos dedos: %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>¡Parte del resplandor del dedo está cortada! Acerque estos dedos al centro del marco de la imagen: %1.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Compruebe que ambos dedos están bien colocados: los tamaños de las imágenes son demasiado diferentes.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Compruebe que estos dedos se presionan con la misma fuerza y en la posición correcta: %1 y %2. Los tamaños de las imágenes son demasiado diferentes.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Compruebe la presión y la colocación correcta de los dedos %1 sobre el electrodo. La elipse inscrita del pulgar no debe ser más pequeña que la de los demás dedos.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Compruebe la presión y la colocación correcta de los dedos índice, medio y anular %1 sobre el electrodo. Las elipses inscritas deben tener un tamaño casi igual.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Compruebe la presión y la colocación correcta de los dedos %1 sobre el electrodo. La elipse inscrita del meñique no debe ser más grande que la de los demás dedos.</translation>
    </message>
</context>
</TS>
