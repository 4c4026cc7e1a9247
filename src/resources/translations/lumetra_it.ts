<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Inserire l&apos;etichetta</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> ora</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> minuto</translation>
    </message>
    <message>
        <source> second</source>
        <translation> secondo</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Modifica etichetta</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Inserire il nome</translation>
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
        <translation>Numero di organi in squilibrio a sinistra</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Numero di organi in squilibrio a destra</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Prevalenza energetica a sinistra</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Prevalenza energetica a destra</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Resilienza</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Riserva energetica</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Equilibrio simpatico/parasimpatico</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Doshas</source>
        <translation>Dosha</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Ottimale</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Aumentato</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Molto alto</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Eccessivo</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Ridotto</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Ottimale</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Elevato</translation>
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
        <translation>Ottimale</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>Molto basso</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>Ridotto</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Ottimale</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Ridotto</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Nella media</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Ridotto</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Ottimale</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Elevato</translation>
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
        <translation>GG</translation>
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
        <translation>Dettagli della vista energetica</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensità media del bagliore</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Passare il mouse su ciascuna immagine della vista energetica per selezionare l&apos;organo o il sistema da visualizzare.</translation>
    </message>
</context>
<context>
    <name>AuraSector</name>
    <message>
        <source>%1 (sector: %2)</source>
        <translation>%1 (settore: %2)</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Fronte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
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
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Campo energetico</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Mostra la vista bilanciata</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Passare il mouse su ciascun chakra per vederne la descrizione</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Prima - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Dopo - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Salva il campo energetico</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(campo energetico)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(chakra)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Confronta i campi</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Tutti i sistemi</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmi</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Mostra da</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Ciclo fisico</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Ciclo emotivo</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Ciclo intellettuale</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>Editor di script</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>The scan whose data the parameters below come from (a data source, not source code)</extracomment>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Digitare per cercare un parametro...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Esegui tutto</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>Esporta le immagini delle dita</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserisci</translation>
    </message>
    <message numerus="yes">
        <source>The script was stopped: it ran longer than %n second(s).</source>
        <translation>
            <numerusform>Lo script è stato interrotto: è durato più di %n secondo.</numerusform>
            <numerusform>Lo script è stato interrotto: è durato più di %n secondi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Eccezione non gestita alla riga %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Risultati per %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Il documento è stato modificato.
Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Apri script</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Script (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Salva script</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Selezionare una cartella in cui salvare le immagini</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Non è stato possibile salvare queste immagini:
%1</translation>
    </message>
    <message>
        <source>Image %1x%2</source>
        <translation>Immagine %1x%2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Impossibile aprire &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>Impossibile scrivere nel file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Calibrazione non riuscita. Controllare il collegamento del cavo di calibrazione e riprovare. Se il problema persiste, contattare il rappresentante locale.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Errore nel calcolo dei dati. Riprovare.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Posizione errata del cilindro di titanio.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Impossibile calibrare il dispositivo.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>Impostazioni di acquisizione</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Posizione dell&apos;ellisse</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spettro</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Mostra i settori</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Reimposta la posizione dell&apos;ellisse</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Mostra i contorni</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Rumore interno</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Rumore interno, %</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID del chip</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Raggio dell&apos;area di analisi</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Acquisisci immagine</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parametri del dispositivo</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamica</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Registra video</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo non collegato</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
    <message>
        <source>Cannot save the picture to %1.</source>
        <translation>Impossibile salvare l&apos;immagine in %1.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Dimensioni dell&apos;immagine</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensioni dell&apos;ellisse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Raggio del cerchio interno</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Area normalizzata</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensità media del bagliore</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lunghezza del contorno interno</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raggio del contorno interno</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lunghezza del contorno esterno</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raggio del contorno esterno</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coefficiente di entropia</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coefficiente di forma</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametri dello spettro</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensità massima</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensità minima:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensità media:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensità di picco:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Larghezza dello spettro:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Posizione dell&apos;istogramma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensità:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Numero di pixel:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostra l&apos;immagine originale</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Tavolozza energetica</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Tavolozza a contrasto</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Elenco schede</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Aggiungi scheda</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Filtra per etichetta</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Incolla esperimento</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Digitare per cercare...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Eliminare l&apos;utente &lt;b&gt;%1&lt;/b&gt;?</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>Conclusioni</translation>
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
        <translation>Sesso</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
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
        <translation>Numero del chakra</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Nome del chakra</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Nome del centro</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Proiezione sul piano fisico</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Parole chiave</translation>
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
        <translation>Senso controllato</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Aspetti psicologici</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Aspetti fisici</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Manifestazioni funzionali</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Effetto del lavoro sul chakra</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Colore alternativo</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Allineamento</translation>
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
        <translation>rosso</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Base della colonna vertebrale tra ano e genitali, zona del perineo</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>forza vitale, potenza, resistenza</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terra</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>energia della Terra</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>olfatto</translation>
    </message>
    <message>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>sicurezza, prudenza, pazienza, vigilanza, egoismo, autodifesa, lotta</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>ghiandole surrenali, scheletro, colonna vertebrale, midollo spinale, reni, retto</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>apparato riproduttivo, zona pelvica, organi sessuali, potenza e funzioni dei liquidi</translation>
    </message>
    <message>
        <source>movement functions, endurance, vital capacity, inner strength, love of living via body fitness</source>
        <translation>funzioni motorie, resistenza, capacità vitale, forza interiore, amore per la vita attraverso la forma fisica</translation>
    </message>
    <message>
        <source>strengthening of the immunity, cheerfulness, endurance, decisiveness, optimism, regaining the zest for life</source>
        <translation>rafforzamento dell&apos;immunità, allegria, resistenza, determinazione, ottimismo, ritrovata gioia di vivere</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Svadhisthana</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>arancione</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4-6 cm sotto l&apos;ombelico, all&apos;altezza dell&apos;osso pubico</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>attrattiva, creatività materiale</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Acqua</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>energia della vita</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>gusto</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>passione, autostima, paura, autorità, aggressività, disprezzo, egoismo, parsimonia</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>apparato digerente, intestino, sistema urogenitale</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>ghiandole surrenali, ossa, denti, unghie. Controlla anche sangue, reni e vescica</translation>
    </message>
    <message>
        <source>sexual power, sense of taste, enjoyment of food and of bodily pleasure</source>
        <translation>forza sessuale, senso del gusto, piacere del cibo e dei piaceri del corpo</translation>
    </message>
    <message>
        <source>spiritual growth, success in material and creative work</source>
        <translation>crescita spirituale, successo nel lavoro materiale e creativo</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5-7 cm sopra l&apos;ombelico, plesso solare</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>volontà, perseveranza, potere, risolutezza</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuoco</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>moralità</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>vista</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation>espressione di sé, affermazione di sé, coraggio, emotività, entusiasmo, astuzia, paura</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>stomaco, pancreas, ghiandole escretrici, fegato, plesso solare</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>pancreas, fegato, apparato digerente, milza, cistifellea e zona lombare</translation>
    </message>
    <message>
        <source>coordination of movements, perception of one&apos;s own body</source>
        <translation>coordinazione dei movimenti, percezione del proprio corpo</translation>
    </message>
    <message>
        <source>viability, longevity, health, organising ability, clear speech</source>
        <translation>vitalità, longevità, salute, capacità organizzative, chiarezza nel parlare</translation>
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
        <translation>centro del torace</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>amore, gentilezza, compassione, armonia</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aria</translation>
    </message>
    <message>
        <source>love</source>
        <translation>amore</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>organi del tatto</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>dovere, responsabilità, empatia, amore per il prossimo, indecisione</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>sistema cardiovascolare, circolazione sanguigna, polmoni, tiroide, ghiandole mammarie</translation>
    </message>
    <message>
        <source>love, tenderness, tactile sensitivity</source>
        <translation>amore, tenerezza, sensibilità tattile</translation>
    </message>
    <message>
        <source>control of feelings, confidence, harmony of Yang and Yin</source>
        <translation>controllo dei sentimenti, fiducia, armonia di Yang e Yin</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Vishuddha</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azzurro</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>base del collo, timo</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>creatività, armonia, compostezza, autorealizzazione</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Etere</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>creatività</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>udito</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>emozione, ispirazione, creazione, socievolezza, attività emotivo-spirituale</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>midollo spinale, gola, collo, esofago, cuore, polmoni</translation>
    </message>
    <message>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>tiroide, collo, gola, voce, vie respiratorie, parte superiore dei polmoni, umore ed energia</translation>
    </message>
    <message>
        <source>breathing, voice, swallowing, creative expression</source>
        <translation>respirazione, voce, deglutizione, espressione creativa</translation>
    </message>
    <message>
        <source>calmness, clear voice, poetic and prophetic gifts</source>
        <translation>calma, voce chiara, doti poetiche e profetiche</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Ajna</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>centro del cervello, epifisi</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>saggezza, volontà</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luce</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>mente, intuizione</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>intuizione</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation>ragione, volontà, intelletto, logica, empatia, ispirazione, direttività, analisi, immaginazione</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>cervello, ipofisi, ipotalamo, testa, sistema nervoso</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>ipofisi ed epifisi, sistema endocrino, emisfero cerebrale sinistro, naso, occhi, seni paranasali, sistema nervoso</translation>
    </message>
    <message>
        <source>visions, imagination, clairvoyance</source>
        <translation>visioni, immaginazione, chiaroveggenza</translation>
    </message>
    <message>
        <source>insight into the essence of things, of past, present and future</source>
        <translation>comprensione dell&apos;essenza delle cose, del passato, del presente e del futuro</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Sahasrara</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>viola</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>sommità del capo, vertice</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>percezione cosmica, supercoscienza, unità</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>volontà, coscienza, creatività</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>mente collettiva</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>spiritualità, saggezza, illuminazione, autorealizzazione, altruismo, integrità</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>cervello, epifisi, pelle, riproduzione, equilibrio ormonale</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>ipotalamo, cervello, emisfero cerebrale destro, ipofisi, sistema nervoso centrale, funzioni del subconscio</translation>
    </message>
    <message>
        <source>abstract thinking, super-consciousness</source>
        <translation>pensiero astratto, supercoscienza</translation>
    </message>
    <message>
        <source>super-consciousness, universal consciousness, calm</source>
        <translation>supercoscienza, coscienza universale, calma</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Autonomic Nervous System Centers ANS Centers&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Centri del sistema nervoso autonomo (centri SNA)&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>Organi e sistemi controllati:</translation>
    </message>
    <message>
        <source>Physical aspects:</source>
        <translation>Aspetti fisici:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>Aspetti psicologici:</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Psychosomatic approach&lt;/h3&gt;&lt;p&gt;Chakras connect the energetic state of the organs with psychological states. The chakra sectors follow Ayurvedic medicine and differ from the finger sectors of the fingers view. The size of a centre is the energy of its sectors; its left or right orientation is the difference between the energies of the two hands.&lt;/p&gt;&lt;p&gt;The grey/green corridor is normal, the yellow corridors show an average and the red corridors a high deviation. The left side of the chart stands for social life and extroversion, the right side for private life and introversion.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Approccio psicosomatico&lt;/h3&gt;&lt;p&gt;I chakra collegano lo stato energetico degli organi agli stati psicologici. I settori dei chakra seguono la medicina ayurvedica e differiscono dai settori della vista delle dita. La dimensione di un centro corrisponde all&apos;energia dei suoi settori; il suo orientamento a sinistra o a destra è la differenza tra le energie delle due mani.&lt;/p&gt;&lt;p&gt;Il corridoio grigio/verde è la norma, i corridoi gialli indicano una deviazione media e quelli rossi una deviazione elevata. Il lato sinistro del grafico rappresenta la vita sociale e l&apos;estroversione, il lato destro la vita privata e l&apos;introversione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Theme: survival, security and physical vitality. Extreme introversion: withdrawal into worries about safety, distrust and little drive to act. Extreme extraversion: restless activity, greed and aggressiveness in defending one&apos;s own.</source>
        <translation>Tema: sopravvivenza, sicurezza e vitalità fisica. Introversione estrema: chiusura nelle preoccupazioni per la propria sicurezza, diffidenza e scarsa spinta ad agire. Estroversione estrema: attività irrequieta, avidità e aggressività nel difendere ciò che è proprio.</translation>
    </message>
    <message>
        <source>Theme: desire, pleasure and material creativity. Extreme introversion: suppressed desires, shyness and guilt about pleasure. Extreme extraversion: dependence on pleasure and on the approval of others, excess in food and relationships.</source>
        <translation>Tema: desiderio, piacere e creatività materiale. Introversione estrema: desideri repressi, timidezza e senso di colpa verso il piacere. Estroversione estrema: dipendenza dal piacere e dall&apos;approvazione altrui, eccessi nel cibo e nelle relazioni.</translation>
    </message>
    <message>
        <source>Theme: will, self-esteem and personal power. Extreme introversion: low self-esteem, indecision and avoiding conflicts. Extreme extraversion: the need to dominate and control, ambition at any price and anger.</source>
        <translation>Tema: volontà, autostima e potere personale. Introversione estrema: scarsa autostima, indecisione ed evitamento dei conflitti. Estroversione estrema: bisogno di dominare e controllare, ambizione a ogni costo e rabbia.</translation>
    </message>
    <message>
        <source>Theme: love, compassion and relationships. Extreme introversion: emotional distance, loneliness and fear of being hurt. Extreme extraversion: self-sacrifice, jealousy and losing oneself in the needs of others.</source>
        <translation>Tema: amore, compassione e relazioni. Introversione estrema: distacco emotivo, solitudine e paura di essere feriti. Estroversione estrema: sacrificio di sé, gelosia e perdersi nei bisogni degli altri.</translation>
    </message>
    <message>
        <source>Theme: communication, self-expression and creativity. Extreme introversion: difficulty in expressing oneself and holding back one&apos;s ideas. Extreme extraversion: talking too much, not listening and the need to be heard.</source>
        <translation>Tema: comunicazione, espressione di sé e creatività. Introversione estrema: difficoltà a esprimersi e tendenza a tenere per sé le proprie idee. Estroversione estrema: parlare troppo, non ascoltare e bisogno di essere ascoltati.</translation>
    </message>
    <message>
        <source>Theme: intellect, intuition and insight. Extreme introversion: living in one&apos;s thoughts, brooding and detachment from reality. Extreme extraversion: imposing one&apos;s views, suspicion of the motives of others and intellectual arrogance.</source>
        <translation>Tema: intelletto, intuizione e comprensione profonda. Introversione estrema: vivere chiusi nei propri pensieri, rimuginio e distacco dalla realtà. Estroversione estrema: imporre le proprie opinioni, sospetto verso le intenzioni altrui e arroganza intellettuale.</translation>
    </message>
    <message>
        <source>Theme: spirituality, meaning and unity. Extreme introversion: isolation from the world and a sense of meaninglessness. Extreme extraversion: a mission to save others, spiritual pride and losing touch with everyday life.</source>
        <translation>Tema: spiritualità, senso e unità. Introversione estrema: isolamento dal mondo e senso di vuoto esistenziale. Estroversione estrema: missione di salvare gli altri, orgoglio spirituale e perdita del contatto con la vita quotidiana.</translation>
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
        <translation>Applicazione</translation>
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
        <translation>Asimmetria</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Allineamento</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Energia media</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Informazioni sul centro nervoso</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Informazioni sul chakra</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Extravert</source>
        <translation>Estroverso</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Vita sociale</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Verso gli altri</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Lavoro</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Introverso</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Emozioni interiori</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Verso se stessi</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Allineamento</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>Dinamica dei chakra</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>Asimmetria del chakra %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Fronte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostra l&apos;immagine originale</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Tavolozza energetica</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Tavolozza a contrasto</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>Confrontando tre scansioni consecutive si ottengono informazioni aggiuntive con un&apos;analisi dello stato psico-emotivo.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Rimuovere dal confronto?</translation>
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
        <translation>Creato (durata)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare parameters</source>
        <translation>Confronta i parametri</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Stile di vita</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Campo energetico</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagramma</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilibrio</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagramma energetico</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagramma delle aree</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Dita</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafici</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Neurodinamica</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Tracciati</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagrammi</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nuvola</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vista a colori</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centri nervosi</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Energia sinistra</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Energia frontale</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Energia destra</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Allineamento dei chakra</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Allineamento dei centri nervosi</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Caricamento... (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Immagine intera</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Confronto %1 - tracciati</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Confronto %1 - diagrammi</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Confronto %1 - nuvola</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Confronto %1</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Confronto %1 - statistiche</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Confronta il campo energetico</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Confronta il diagramma</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Equilibrio %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Confronta i campi</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
    <message>
        <source>The table could not be written.</source>
        <translation>Impossibile scrivere la tabella.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Caratteristiche neurodinamiche</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>Riserva energetica* %1%</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>Impossibile salvare l&apos;immagine:
%1</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Molto basso</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Ottimale</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Molto alto</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be written to %1.</source>
        <translation>Impossibile scrivere l&apos;immagine in %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written to %1.</source>
        <translation>Impossibile scrivere il file PDF in %1.</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Dito</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Dita e settori</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Settore</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organi e sistemi</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Organo</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilibrio</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>Energia S</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Energia D</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Fattore di forma S</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Fattore di forma D</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Campo energetico</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Fronte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Stile di vita</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Deviazione energetica</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Deviazione</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vertebre</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Denti</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagramma</translation>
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
        <translation>GG</translation>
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
        <translation>Filtro per data</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>DebugInfoActions</name>
    <message>
        <source>Please enter password</source>
        <translation>Inserire la password</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Salva le informazioni di debug</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>File ZIP (*.zip)</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>Configurazione del dispositivo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spettro</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isolinea</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>Controllo qualità</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Immagine non filtrata</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Mostra i contorni</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Mostra il centro dell&apos;immagine</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>Centro dell&apos;immagine (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia del settore superiore, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia del settore inferiore, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia del settore sinistro, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia del settore destro, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>Differenza superiore/inferiore, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>Differenza sinistra/destra, %</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Mostra lo spettro filtrato</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>Ellisse interna</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Equilibrio energetico</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>Controllo della carica</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Connessione in corso... Attendere.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informazioni sul dispositivo</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID del chip</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Filtro del rumore</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scansiona</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Acquisisci immagine</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Leggi i parametri</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Scansione in serie</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Numero di immagini</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secondi</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parametri del dispositivo</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>Impossibile scrivere il file: %1</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture cannot be saved to %1.</source>
        <translation>Impossibile salvare l&apos;immagine in %1.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo non collegato</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>In corso...</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nessuna immagine</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Estrarre l&apos;inserto del cilindro metallico, aerare la zona intorno all&apos;elettrodo di vetro e reinserire il cilindro.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Il prossimo ciclo inizierà tra %n secondo</numerusform>
            <numerusform>Il prossimo ciclo inizierà tra %n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Superato</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>Raggio interno errato: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>Equilibrio energetico errato tra la parte superiore e inferiore dell&apos;immagine %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>Equilibrio energetico errato tra la parte sinistra e destra dell&apos;immagine %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>I parametri non esistono</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>Nuovo valore impostato: %1</translation>
    </message>
    <message>
        <source>The new value %1 was not written to the device</source>
        <translation>Il nuovo valore %1 non è stato scritto nel dispositivo</translation>
    </message>
    <message>
        <source>The device did not confirm the new charge control value. The QC Check is not complete; please run it again.</source>
        <translation>Il dispositivo non ha confermato il nuovo valore del controllo della carica. Il controllo qualità non è completo; eseguirlo di nuovo.</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>Controllo qualità superato.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>Interrompere il controllo qualità.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Dimensioni dell&apos;immagine</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensioni dell&apos;ellisse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Raggio del cerchio interno</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Area normalizzata</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensità media del bagliore</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lunghezza del contorno interno</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raggio del contorno interno</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lunghezza del contorno esterno</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raggio del contorno esterno</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coefficiente di entropia</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coefficiente di forma</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametri dello spettro</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensità massima</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensità minima:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensità media:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensità di picco:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Larghezza dello spettro:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Posizione dell&apos;istogramma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensità:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Numero di pixel:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostra l&apos;immagine originale</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Tavolozza energetica</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Tavolozza a contrasto</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Informazioni sul dispositivo</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Caricamento delle informazioni sul dispositivo...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Errore durante il caricamento dei dati</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID del chip</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Data di attivazione</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Data dell&apos;ultima acquisizione</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Data dell&apos;ultima calibrazione</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Numero totale di scansioni</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Numero totale di acquisizioni</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>Valore restituito non valido</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Applica le modifiche</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preimpostazioni</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Ripristina i valori predefiniti</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Inserire il nome</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Esiste già una preimpostazione con questo nome.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Eliminare la preimpostazione?</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Definito dall&apos;utente</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>Occhio destro</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Orecchio destro, naso, seno mascellare</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Mandibola, denti lato destro</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Tiroide, gola, laringe, trachea</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Mandibola, denti lato sinistro</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Orecchio sinistro, naso, seno mascellare</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Occhio sinistro</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Zona cerebrale (corteccia)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Colonna – zona cervicale</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Colonna – zona toracica</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Colonna – zona lombare</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Osso sacro, prostata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Osso sacro</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Coccige, piccolo bacino, prostata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Coccige, piccolo bacino</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Intestino cieco</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Appendice</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Colon ascendente</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Colon trasverso</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Zona toracica, apparato respiratorio</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Sistema immunitario</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Cistifellea</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Fegato</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rene destro</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Sistema cardiovascolare</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Zona cerebrale (vasi)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Ipofisi</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Tiroide</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Pancreas</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Ghiandola surrenale</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Apparato urogenitale</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Milza</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Sistema nervoso</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Ipotalamo</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifisi</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duodeno</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Ileo</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Apparato respiratorio</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Ghiandole mammarie, apparato respiratorio</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Cuore</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vasi coronarici</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Colon discendente</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Colon sigmoideo</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Retto, prostata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Retto</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Rene sinistro</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Zona addominale</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Parte sinistra del cuore</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Digiuno</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Parte destra del cuore</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Mostra le etichette</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Mostra il titolo</translation>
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
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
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
        <translation>Associato agli elementi</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Governa</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Collegato ai seguenti organi</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Segni di squilibrio possono essere</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Per riequilibrare, l&apos;Ayurveda consiglia</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Deviazione energetica</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Deviazione</translation>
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
        <translation>aria ed etere (spazio)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>il movimento, compresi respirazione, circolazione e impulsi nervosi</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>colon, cervello, cosce, ossa, reni, vescica, pancreas</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>ansia, insonnia, pelle secca e disturbi digestivi</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>cibi caldi e nutrienti, una routine regolare e pratiche che favoriscono radicamento e rilassamento</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>fuoco e acqua</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>digestione, metabolismo e produzione di energia</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>intestino tenue, fegato, milza, cistifellea, reni, cuore, pancreas</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>irritabilità, infiammazioni, acidità e problemi della pelle</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>cibi rinfrescanti e lenitivi, consapevolezza e attività che favoriscono uno stato calmo e sereno</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>terra e acqua</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>la struttura e la lubrificazione del corpo</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>stomaco, polmoni, pericardio, triplice riscaldatore, vescica, pancreas</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>letargia, aumento di peso, congestione e disturbi respiratori</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>cibi caldi e leggeri, attività fisica regolare e attività che favoriscono stimolo e calore</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Deviazione energetica</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Deviazione</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Associato agli elementi</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Governa</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Collegato ai seguenti organi</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Segni di squilibrio possono essere</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Per riequilibrare, l&apos;Ayurveda consiglia</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas that govern the physiological and psychological functions of the human body. These doshas are known as Vata, Pitta, and Kapha. According to Ayurvedic philosophy, everyone has a unique combination of these doshas, known as their Prakriti (constitution), which influences their physical, mental, and emotional characteristics. Imbalances in the doshas are believed to be the root cause of various health issues.</source>
        <translation>L’Ayurveda, un antico sistema di medicina nato in India, riconosce tre energie fondamentali, o dosha, che regolano le funzioni fisiologiche e psicologiche del corpo umano: Vata, Pitta e Kapha. Secondo la filosofia ayurvedica, ognuno ha una combinazione unica di questi dosha, la sua Prakriti (costituzione), che influenza le sue caratteristiche fisiche, mentali ed emotive. Gli squilibri dei dosha sono considerati la causa profonda di molti problemi di salute.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Deviazione energetica</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Informazioni sul dosha</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The server or account changed before the download ended.</source>
        <translation>Il server o l&apos;account è cambiato prima che il download terminasse.</translation>
    </message>
    <message>
        <source>The server sent another scan than the one in the list.</source>
        <translation>Il server ha inviato una scansione diversa da quella dell&apos;elenco.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Modifica documento</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Giustifica</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Colore del carattere</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Inserisci immagine</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Imposta pagina</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Impossibile scrivere il file %1.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Stampa documento</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>Impossibile stampare il documento.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>Modifica l&apos;immagine del dito</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Dimensione del pennello</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Modifica l&apos;ellisse</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Reimposta l&apos;ellisse</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Modifica immagine</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Colore di riempimento</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Modifica esperimento offline</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salva le modifiche</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Errore durante il salvataggio del file %1</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Edit Style Form</source>
        <translation>Modulo di modifica dello stile</translation>
    </message>
    <message>
        <source>Apply style</source>
        <translation>Applica lo stile</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Organ</source>
        <translation>Organo</translation>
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
        <translation>Molto basso</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Molto alto</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>energia</translation>
    </message>
    <message>
        <source>left</source>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>right</source>
        <translation>destra</translation>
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
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS sinistra</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS destra</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagramma energetico</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Deviazione</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Stile di vita</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Elevated stress is a meaningful health signal, not merely a sign that you need to &amp;laquo;relax&amp;raquo;. The most effective approach is usually &lt;b&gt;multimodal&lt;/b&gt;: identify the main stressors, restore sleep and daily rhythms, add regular moderate movement, use brief techniques that calm the nervous system, and get professional support when symptoms persist or impair daily functioning. Self-help approaches endorsed by the WHO include grounding, disengaging from unhelpful thoughts, acting on personal values, being kind to yourself and making room for difficult emotions.</source>
        <translation>Uno stress elevato è un segnale di salute importante, non solo un segno che bisogna &amp;laquo;rilassarsi&amp;raquo;. L’approccio più efficace è di solito &lt;b&gt;multimodale&lt;/b&gt;: individuare i principali fattori di stress, ristabilire il sonno e i ritmi quotidiani, aggiungere movimento moderato e regolare, usare brevi tecniche che calmano il sistema nervoso e chiedere un supporto professionale quando i sintomi persistono o compromettono la vita quotidiana. Tra gli approcci di auto-aiuto raccomandati dall’OMS ci sono il radicamento, il distacco dai pensieri poco utili, l’agire secondo i propri valori, la gentilezza verso sé stessi e il fare spazio alle emozioni difficili.</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Raccomandazioni</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>Misure immediate</translation>
    </message>
    <message>
        <source>Breathe slowly for 3-5 minutes, making the exhalation slightly longer than the inhalation, without forcing deep breaths.</source>
        <translation>Respiri lentamente per 3-5 minuti, rendendo l’espirazione un po’ più lunga dell’inspirazione, senza forzare respiri profondi.</translation>
    </message>
    <message>
        <source>Take a short walk, stretch, or change environment when tension escalates.</source>
        <translation>Faccia una breve passeggiata, si allunghi o cambi ambiente quando la tensione aumenta.</translation>
    </message>
    <message>
        <source>Reduce simultaneous demands: choose one controllable next action instead of trying to solve everything at once.</source>
        <translation>Riduca le richieste simultanee: scelga un’azione successiva che può controllare invece di cercare di risolvere tutto insieme.</translation>
    </message>
    <message>
        <source>Limit repeated exposure to distressing news, work messages and social media, particularly before sleep.</source>
        <translation>Limiti l’esposizione ripetuta a notizie angoscianti, messaggi di lavoro e social media, soprattutto prima di dormire.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>Di notte non tenga il telefono vicino al letto.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>Basi quotidiane</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep a consistent sleep and wake schedule of about 7-9 hours for most adults.</source>
        <translation>Dormire bene è la cosa principale: mantenga orari regolari di sonno e risveglio, circa 7-9 ore per la maggior parte degli adulti.</translation>
    </message>
    <message>
        <source>Build toward regular moderate physical activity; when you feel depleted, start with 10-20 minutes of walking and increase gradually.</source>
        <translation>Arrivi gradualmente a un’attività fisica moderata e regolare; se si sente svuotato, inizi con 10-20 minuti di camminata e aumenti poco a poco.</translation>
    </message>
    <message>
        <source>Eat regular, balanced meals and do not use alcohol, nicotine, sedatives or other substances as your main way of coping.</source>
        <translation>Faccia pasti regolari ed equilibrati e non usi alcol, nicotina, sedativi o altre sostanze come principale modo per affrontare le difficoltà.</translation>
    </message>
    <message>
        <source>Plan genuine recovery time with enjoyable activities that are not about performance.</source>
        <translation>Programmi veri momenti di recupero con attività piacevoli che non riguardino la prestazione.</translation>
    </message>
    <message>
        <source>Keep in contact with at least one supportive person: social connection protects you during prolonged stress.</source>
        <translation>Resti in contatto con almeno una persona che La sostiene: il legame sociale protegge durante lo stress prolungato.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>Strategie psicologiche</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1-2 weeks: triggers, bodily symptoms, thoughts, sleep, caffeine and alcohol, and what helped.</source>
        <translation>Tenga per 1-2 settimane un breve diario dello stress: fattori scatenanti, sintomi fisici, pensieri, sonno, caffeina e alcol, e che cosa ha aiutato.</translation>
    </message>
    <message>
        <source>Separate the problems you can control from those you cannot: take a small action on the first, and practise acceptance and redirected attention for the second.</source>
        <translation>Separi i problemi che può controllare da quelli che non può: faccia un piccolo passo sui primi e pratichi l’accettazione e il riorientamento dell’attenzione sui secondi.</translation>
    </message>
    <message>
        <source>Consider cognitive-behavioural therapy, mindfulness-based therapy or a structured WHO self-help programme; guided self-help is useful when therapy is hard to reach.</source>
        <translation>Valuti la terapia cognitivo-comportamentale, una terapia basata sulla mindfulness o un programma strutturato di auto-aiuto dell’OMS; l’auto-aiuto guidato è utile quando la terapia è difficile da raggiungere.</translation>
    </message>
    <message>
        <source>When work is a major contributor, discuss realistic priorities, boundaries, workload and recovery periods rather than relying on individual coping alone.</source>
        <translation>Se il lavoro contribuisce molto, discuta priorità realistiche, limiti, carico di lavoro e periodi di recupero invece di contare solo sulle proprie risorse.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>Per le prossime due settimane dia priorità alla costanza rispetto all’intensità:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>Orari fissi per dormire e svegliarsi.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>Venti minuti di movimento da leggero a moderato quasi tutti i giorni.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>Cinque minuti di respirazione lenta o di radicamento due volte al giorno.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>Un contatto sociale significativo ogni giorno o più volte alla settimana.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>Un’azione chiara e gestibile sul principale fattore di stress.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week: sleep, perceived stress, mood, functioning and coping behaviours.</source>
        <translation>Un breve bilancio alla fine di ogni settimana: sonno, stress percepito, umore, funzionamento e modi di affrontare le difficoltà.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of &amp;laquo;trying to relax.&amp;raquo; It reflects sustained activation of the stress response and can affect sleep, concentration, mood, blood pressure, digestion, immunity, and daily functioning. The most effective approach combines immediate calming strategies with longer-term changes and, when necessary, professional support.</source>
        <translation>Uno stress elevato non si risolve semplicemente &amp;laquo;cercando di rilassarsi&amp;raquo;. Riflette un’attivazione prolungata della risposta allo stress e può influire su sonno, concentrazione, umore, pressione arteriosa, digestione, immunità e vita quotidiana. L’approccio più efficace unisce strategie di calma immediata a cambiamenti a lungo termine e, se necessario, a un supporto professionale.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>Priorità immediate</translation>
    </message>
    <message>
        <source>Breathe slowly for 2-5 minutes: inhale gently for about 4 seconds and exhale for about 6; stop if you feel dizzy or uncomfortable.</source>
        <translation>Respiri lentamente per 2-5 minuti: inspiri dolcemente per circa 4 secondi ed espiri per circa 6; si fermi se avverte capogiri o disagio.</translation>
    </message>
    <message>
        <source>Reduce stimulation for a while: screens, notifications, caffeine and stressful conversations.</source>
        <translation>Riduca per un po’ gli stimoli: schermi, notifiche, caffeina e conversazioni stressanti.</translation>
    </message>
    <message>
        <source>When you are exhausted or overstimulated, choose a gentle walk or light stretching instead of intense exercise.</source>
        <translation>Quando è esausto o sovrastimolato, scelga una passeggiata tranquilla o uno stretching leggero invece di un esercizio intenso.</translation>
    </message>
    <message>
        <source>Use a grounding technique: name five things you see, four you feel, three you hear, two you smell and one you taste.</source>
        <translation>Usi una tecnica di radicamento: nomini cinque cose che vede, quattro che sente al tatto, tre che ode, due di cui percepisce l’odore e una di cui sente il sapore.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>Eviti di usare alcol, nicotina o sedativi come principale modo per affrontare le difficoltà.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>Raccomandazioni quotidiane</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule, with a calming wind-down period before bed.</source>
        <translation>Mantenga orari regolari di sonno e risveglio, con un momento tranquillo per rallentare prima di coricarsi.</translation>
    </message>
    <message>
        <source>Get daylight exposure and gentle physical activity during the day.</source>
        <translation>Si esponga alla luce del giorno e faccia un’attività fisica leggera durante la giornata.</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables, whole grains and enough fluid, rather than relying on sugar or excessive caffeine for energy.</source>
        <translation>Faccia pasti regolari con proteine, verdure, cereali integrali e liquidi a sufficienza, invece di affidarsi allo zucchero o a troppa caffeina per avere energia.</translation>
    </message>
    <message>
        <source>Divide demanding tasks into smaller steps and schedule brief pauses before exhaustion develops.</source>
        <translation>Suddivida i compiti impegnativi in passi più piccoli e programmi brevi pause prima che sopraggiunga l’esaurimento.</translation>
    </message>
    <message>
        <source>Protect boundaries around work and communication, especially outside working hours.</source>
        <translation>Protegga i limiti tra lavoro e comunicazione, soprattutto fuori dall’orario di lavoro.</translation>
    </message>
    <message>
        <source>Do one restorative activity a day that is not about performance: nature, music, social connection, mindfulness or a hobby.</source>
        <translation>Faccia ogni giorno un’attività rigenerante che non riguardi la prestazione: natura, musica, rapporti con gli altri, mindfulness o un hobby.</translation>
    </message>
    <message>
        <source>For one to two weeks, note your stress triggers, sleep, caffeine, symptoms and recovery, without letting the notes become another source of stress.</source>
        <translation>Per una o due settimane annoti i fattori di stress, il sonno, la caffeina, i sintomi e il recupero, senza che gli appunti diventino un’altra fonte di stress.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>Segnali d’allarme urgenti</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, severe shortness of breath, fainting, new neurological symptoms or thoughts of self-harm. If you are in immediate danger, contact local emergency services or a crisis service.</source>
        <translation>Chieda subito aiuto medico in caso di dolore al petto, grave mancanza di respiro, svenimento, nuovi sintomi neurologici o pensieri di autolesionismo. In caso di pericolo immediato contatti i servizi di emergenza o un servizio di crisi.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>Conclusione pratica</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>Un ragionevole piano di partenza:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>Stabilizzare gli orari di sonno e dei pasti.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>Aggiungere ogni giorno movimento leggero e brevi esercizi di respirazione.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>Ridurre la caffeina e gli stimoli inutili.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>Individuare e modificare i principali fattori di stress.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>Si faccia valutare da un professionista se i sintomi persistono, sono gravi o peggiorano.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>L’obiettivo non è eliminare ogni stress, ma ritrovare la capacità di recuperare tra un periodo stressante e l’altro.</translation>
    </message>
    <message>
        <source>Low energy and high stress reinforce each other: stress impairs sleep, appetite, concentration and recovery, and insufficient recovery makes ordinary demands feel more stressful. Persistent or unexplained fatigue is not automatically &amp;laquo;burnout&amp;raquo;: common medical contributors include anaemia, thyroid disease, diabetes, effects of medication, mood disorders, sleep apnoea, nutritional deficiencies and a recent infection.</source>
        <translation>Bassa energia e stress elevato si rafforzano a vicenda: lo stress compromette sonno, appetito, concentrazione e recupero, e un recupero insufficiente rende più stressanti le richieste quotidiane. Una stanchezza persistente o inspiegabile non è automaticamente &amp;laquo;burnout&amp;raquo;: tra le cause mediche frequenti ci sono anemia, malattie della tiroide, diabete, effetti di farmaci, disturbi dell’umore, apnea notturna, carenze nutrizionali e un’infezione recente.</translation>
    </message>
    <message>
        <source>The most appropriate approach is a medically informed, gradual restoration of sleep, activity, nutrition and psychological recovery, rather than pushing harder or relying on stimulants.</source>
        <translation>L’approccio più adatto è un recupero graduale, con supervisione medica, di sonno, attività, alimentazione ed equilibrio psicologico, invece di sforzarsi di più o affidarsi a stimolanti.</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>Il sonno come primo obiettivo di recupero</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>Mantenga un orario di risveglio costante, anche nei fine settimana.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and reduce stimulating screen use before bed.</source>
        <translation>Crei una camera da letto silenziosa, buia e fresca e riduca l’uso stimolante degli schermi prima di dormire.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>Eviti pasti pesanti serali, alcol e caffeina a ridosso dell’ora di andare a letto.</translation>
    </message>
    <message>
        <source>Ask specifically about sleep apnoea if you snore loudly, choke or gasp during sleep, wake with headaches or are markedly sleepy during the day.</source>
        <translation>Chieda espressamente dell’apnea notturna se russa forte, soffoca o ansima nel sonno, si sveglia con mal di testa o è molto assonnato durante il giorno.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>Attività dolce e dosata</translation>
    </message>
    <message>
        <source>Begin with manageable movement, such as a 10-20-minute walk, mobility work or gentle cycling, and increase it gradually if your symptoms do not worsen.</source>
        <translation>Inizi con un movimento sostenibile, come una camminata di 10-20 minuti, esercizi di mobilità o una pedalata tranquilla, e aumenti gradualmente se i sintomi non peggiorano.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of overexertion followed by prolonged recovery.</source>
        <translation>Eviti lo schema &amp;laquo;tutto o niente&amp;raquo;: sforzo eccessivo seguito da un lungo recupero.</translation>
    </message>
    <message>
        <source>Regular activity supports sleep, mood, concentration and quality of life; match its intensity to your current capacity.</source>
        <translation>L’attività regolare favorisce sonno, umore, concentrazione e qualità della vita; adatti l’intensità alle Sue capacità attuali.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>Stabilizzare alimentazione e idratazione</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables or fruit, fibre-rich carbohydrates and healthy fats.</source>
        <translation>Faccia pasti regolari con proteine, verdura o frutta, carboidrati ricchi di fibre e grassi sani.</translation>
    </message>
    <message>
        <source>Do not use repeated caffeine or high-sugar foods as your main energy strategy.</source>
        <translation>Non usi caffeina ripetuta o cibi molto zuccherati come principale strategia per avere energia.</translation>
    </message>
    <message>
        <source>Drink enough fluid, and review restrictive diets with a clinician or dietitian, particularly after weight loss or a reduced appetite.</source>
        <translation>Beva a sufficienza e riveda le diete restrittive con un medico o un dietista, soprattutto dopo un calo di peso o una riduzione dell’appetito.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>Ridurre il carico di stress, non solo la risposta allo stress</translation>
    </message>
    <message>
        <source>Make one concrete change to each of your two or three largest stressors: fewer nonessential commitments, boundaries in communication, delegation or protected recovery time.</source>
        <translation>Faccia un cambiamento concreto per ciascuno dei Suoi due o tre principali fattori di stress: meno impegni non essenziali, limiti nella comunicazione, delega o tempo di recupero protetto.</translation>
    </message>
    <message>
        <source>Practise brief daily down-regulation: slow breathing, progressive muscle relaxation, mindfulness, time in nature or a quiet walk.</source>
        <translation>Pratichi ogni giorno un breve rallentamento: respirazione lenta, rilassamento muscolare progressivo, mindfulness, tempo nella natura o una passeggiata tranquilla.</translation>
    </message>
    <message>
        <source>Consider psychotherapy or another evidence-based mental-health intervention when anxiety, low mood, irritability, hopelessness or loss of interest persists.</source>
        <translation>Valuti una psicoterapia o un altro intervento di salute mentale basato su prove se ansia, umore basso, irritabilità, senso di impotenza o perdita di interesse persistono.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>Inizi a annotare le Sue attività quotidiane</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, energy, stress intensity, meals, caffeine and alcohol, menstrual or hormonal symptoms where relevant, pain and problems with thinking, to reveal your triggers.</source>
        <translation>Annoti orari e qualità del sonno, energia, intensità dello stress, pasti, caffeina e alcol, eventuali sintomi mestruali od ormonali, dolore e difficoltà di pensiero, per scoprire i Suoi fattori scatenanti.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>Consultare un professionista</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>Cercare aiuto urgente</translation>
    </message>
    <message>
        <source>Seek urgent medical care for fatigue with chest pain, severe shortness of breath, fainting, new neurological weakness or confusion, a persistent high fever, significant unexplained weight loss, black or bloody stools or thoughts of self-harm. Persistent tiredness with weight loss, changes of mood or gasping during sleep also calls for a medical evaluation rather than self-management alone.</source>
        <translation>Chieda subito aiuto medico se la stanchezza si accompagna a dolore al petto, grave mancanza di respiro, svenimento, nuova debolezza neurologica o confusione, febbre alta persistente, importante calo di peso inspiegabile, feci nere o con sangue o pensieri di autolesionismo. Anche una stanchezza persistente con calo di peso, cambiamenti dell’umore o respiro affannoso nel sonno richiede una valutazione medica e non solo l’auto-gestione.</translation>
    </message>
    <message>
        <source>A practical first goal is a stable baseline rather than peak energy: consistent sleep and wake times, regular nourishing meals, brief daily movement, one structured period of stress reduction and a timely assessment of possible medical causes.</source>
        <translation>Un primo obiettivo pratico è una base stabile più che il picco di energia: orari regolari di sonno e risveglio, pasti nutrienti regolari, breve movimento quotidiano, un momento strutturato di riduzione dello stress e una valutazione tempestiva delle possibili cause mediche.</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as inadequate sleep, a poor diet, dehydration, lack of exercise and stress, and it can be linked to medical conditions such as anaemia, vitamin deficiencies, thyroid problems or chronic illness. Lifestyle changes often help; persistent fatigue should prompt a medical evaluation.</source>
        <translation>La bassa energia è spesso dovuta a fattori dello stile di vita come sonno insufficiente, alimentazione scorretta, disidratazione, mancanza di esercizio e stress, e può essere legata a condizioni mediche come anemia, carenze vitaminiche, problemi alla tiroide o malattie croniche. Cambiare lo stile di vita spesso aiuta; una stanchezza persistente richiede una valutazione medica.</translation>
    </message>
    <message>
        <source>Get high-quality sleep of at least 7 hours per night, and have sleep disorders addressed.</source>
        <translation>Dorma bene, almeno 7 ore per notte, e faccia trattare i disturbi del sonno.</translation>
    </message>
    <message>
        <source>Drink enough water throughout the day: even mild dehydration impairs energy.</source>
        <translation>Beva abbastanza acqua durante il giorno: anche una lieve disidratazione riduce l’energia.</translation>
    </message>
    <message>
        <source>Eat a balanced diet of unprocessed foods, lean proteins, whole grains, fruit and vegetables.</source>
        <translation>Segua un’alimentazione equilibrata con cibi non trasformati, proteine magre, cereali integrali, frutta e verdura.</translation>
    </message>
    <message>
        <source>Stay physically active on a regular basis for your cardiovascular health and mood.</source>
        <translation>Resti fisicamente attivo con regolarità per la salute cardiovascolare e l’umore.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques and adjustments to your lifestyle.</source>
        <translation>Gestisca lo stress con tecniche di rilassamento e aggiustamenti dello stile di vita.</translation>
    </message>
    <message>
        <source>Use Restiva device every night before going to sleep.</source>
        <translation>Usi il dispositivo Restiva ogni sera prima di dormire.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>Eviti pasti pesanti e zuccheri aggiunti che provocano cali di energia.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>Beva 1–2 litri d’acqua al giorno.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>Interrompa i lunghi periodi seduti con movimento o allungamenti.</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>Sistema nervoso autonomo (SNA) instabile</translation>
    </message>
    <message>
        <source>Dysfunction or instability of the ANS is often linked to underlying conditions such as neurological diseases, systemic illnesses or injuries, with maladaptive responses of heart rate, blood pressure, breathing and other vital processes.</source>
        <translation>La disfunzione o l’instabilità del SNA è spesso legata a condizioni di base come malattie neurologiche, malattie sistemiche o lesioni, con risposte inadeguate di frequenza cardiaca, pressione arteriosa, respirazione e altri processi vitali.</translation>
    </message>
    <message>
        <source>It can bring orthostatic hypotension, dizziness, fatigue, cardiovascular instability and digestive issues, and the risks rise when it is left untreated.</source>
        <translation>Può causare ipotensione ortostatica, capogiri, stanchezza, instabilità cardiovascolare e disturbi digestivi, e i rischi aumentano se non viene trattata.</translation>
    </message>
    <message>
        <source>It often shows as sympathetic hyperactivity relative to parasympathetic tone.</source>
        <translation>Si manifesta spesso come iperattività simpatica rispetto al tono parasimpatico.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>Raccomandazioni per un SNA instabile</translation>
    </message>
    <message>
        <source>Avoid common triggers: heat, prolonged standing, dehydration, alcohol, very large meals and sudden changes of posture; smaller meals may be better tolerated.</source>
        <translation>Eviti i fattori scatenanti comuni: caldo, stare a lungo in piedi, disidratazione, alcol, pasti molto abbondanti e cambi improvvisi di postura; i pasti più piccoli sono spesso tollerati meglio.</translation>
    </message>
    <message>
        <source>Exercise carefully: start with recumbent cycling, swimming or other exercise that is not upright, move gradually to upright exercise, and never push through significant symptoms.</source>
        <translation>Faccia esercizio con prudenza: inizi con la cyclette reclinata, il nuoto o altri esercizi non in piedi, passi gradualmente agli esercizi in piedi e non forzi mai in presenza di sintomi importanti.</translation>
    </message>
    <message>
        <source>Hydration: roughly 2-3 L a day, adjusted individually when you have heart, kidney or blood-pressure problems.</source>
        <translation>Idratazione: circa 2-3 litri al giorno, da adattare individualmente in caso di problemi cardiaci, renali o di pressione.</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>Consulti dei professionisti.</translation>
    </message>
    <message>
        <source>Get urgent medical attention for fainting with chest pain, severe shortness of breath, a sustained or very abnormal heart rhythm, new neurological symptoms or rapidly worsening symptoms.</source>
        <translation>Chieda subito aiuto medico in caso di svenimento con dolore al petto, grave mancanza di respiro, ritmo cardiaco sostenuto o molto anomalo, nuovi sintomi neurologici o sintomi che peggiorano rapidamente.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) refers to a state where the &amp;laquo;fight or flight&amp;raquo; response is overactive, creating an imbalance with the calming parasympathetic nervous system (PNS). This prolonged overactivation leads to physical, emotional, and hormonal disruptions.</source>
        <translation>Il predominio del sistema nervoso simpatico (SNS) indica uno stato in cui la risposta &amp;laquo;combatti o fuggi&amp;raquo; è iperattiva e crea uno squilibrio con il sistema nervoso parasimpatico (SNP), che calma. Questa iperattivazione prolungata porta a disturbi fisici, emotivi e ormonali.</translation>
    </message>
    <message>
        <source>Symptoms: raised heart rate and blood pressure, muscle tension especially in the neck, shoulders and jaw, digestive issues, headaches, excessive sweating, cold hands and feet, tremors, anxiety, restlessness, irritability, difficulty concentrating, sleep problems and hypervigilance.</source>
        <translation>Sintomi: frequenza cardiaca e pressione elevate, tensione muscolare soprattutto a collo, spalle e mandibola, disturbi digestivi, mal di testa, sudorazione eccessiva, mani e piedi freddi, tremori, ansia, irrequietezza, irritabilità, difficoltà di concentrazione, disturbi del sonno e ipervigilanza.</translation>
    </message>
    <message>
        <source>Causes: chronic stress, a poor diet, lack of sleep, emotional trauma, physical injury, inflammation and stressors of the environment.</source>
        <translation>Cause: stress cronico, alimentazione scorretta, mancanza di sonno, traumi emotivi, lesioni fisiche, infiammazione e fattori di stress ambientali.</translation>
    </message>
    <message>
        <source>Long-term effects: high cortisol, thyroid dysfunction, weakened immunity, tissue damage, chronic inflammation and neuropathic pain.</source>
        <translation>Effetti a lungo termine: cortisolo alto, disfunzioni tiroidee, immunità indebolita, danni ai tessuti, infiammazione cronica e dolore neuropatico.</translation>
    </message>
    <message>
        <source>Sleep: restful sleep needs a shift toward parasympathetic dominance; an overactive SNS keeps heart rate, blood pressure, sweating and arousal up, so that falling and staying asleep is difficult.</source>
        <translation>Sonno: un sonno ristoratore richiede uno spostamento verso il predominio parasimpatico; un SNS iperattivo mantiene alti frequenza cardiaca, pressione, sudorazione e attivazione, rendendo difficile addormentarsi e restare addormentati.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, meditation, deep breathing and relaxation to calm the overactive SNS.</source>
        <translation>Gestisca lo stress con mindfulness, meditazione, respirazione profonda e rilassamento per calmare il SNS iperattivo.</translation>
    </message>
    <message>
        <source>Choose gentle physical activity such as walking, yoga, Tai Chi or swimming against muscle tension and for your cardiovascular health.</source>
        <translation>Scelga un’attività fisica dolce come camminare, yoga, tai chi o nuoto, contro la tensione muscolare e per la salute cardiovascolare.</translation>
    </message>
    <message>
        <source>Prioritize good sleep hygiene to support parasympathetic recovery.</source>
        <translation>Dia priorità a una buona igiene del sonno per favorire il recupero parasimpatico.</translation>
    </message>
    <message>
        <source>Follow a balanced, whole-food diet and limit stimulants such as caffeine and alcohol.</source>
        <translation>Segua un’alimentazione equilibrata a base di cibi integrali e limiti gli stimolanti come caffeina e alcol.</translation>
    </message>
    <message>
        <source>Practice pacing and avoid overexertion to prevent sympathetic overload.</source>
        <translation>Dosi le energie ed eviti gli sforzi eccessivi per prevenire il sovraccarico simpatico.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities to foster relaxation and emotional well-being.</source>
        <translation>Inserisca hobby e attività piacevoli che favoriscano il rilassamento e il benessere emotivo.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>Cambiamenti dello stile di vita per favorire il tono parasimpatico notturno</translation>
    </message>
    <message>
        <source>Keep a consistent sleep schedule and a calming bedtime routine, avoid screens for at least an hour before bed, sleep in a dark, cool and quiet bedroom with comfortable bedding, and dim the lights in the evening to support melatonin.</source>
        <translation>Mantenga orari di sonno regolari e una routine serale rilassante, eviti gli schermi almeno un’ora prima di dormire, dorma in una camera buia, fresca e silenziosa con biancheria comoda e abbassi le luci la sera per favorire la melatonina.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>Tecniche di respirazione e rilassamento</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing to activate the parasympathetic nervous system (PNS).</source>
        <translation>Pratichi la respirazione diaframmatica (respirazione addominale profonda) per attivare il sistema nervoso parasimpatico (SNP).</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>Usi la meditazione mindfulness o esercizi di rilassamento guidato prima di coricarsi.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Restiva&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>Usi il dispositivo &lt;b&gt;Restiva&lt;/b&gt; ogni sera a letto prima di dormire.</translation>
    </message>
    <message>
        <source>Try grounding practices such as walking barefoot on natural surfaces or using grounding systems.</source>
        <translation>Provi pratiche di radicamento come camminare a piedi nudi su superfici naturali o usare sistemi di grounding.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>Usi profumi calmanti come lavanda o camomilla (aromaterapia) per favorire il rilassamento.</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>Attività fisica</translation>
    </message>
    <message>
        <source>Do gentle exercises such as yoga, tai chi or meditation during the day or early evening to reduce sympathetic overactivity.</source>
        <translation>Faccia esercizi dolci come yoga, tai chi o meditazione durante il giorno o nel primo pomeriggio per ridurre l’iperattività simpatica.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>Cammini almeno 20 minuti ogni sera dopo cena.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance means that the body&apos;s &amp;laquo;rest and digest&amp;raquo; state prevails. It supports calmness, relaxation and recovery, but it may also indicate slow reactions and depressed mental activity.</source>
        <translation>Il predominio parasimpatico significa che prevale lo stato di &amp;laquo;riposo e digestione&amp;raquo; del corpo. Favorisce calma, rilassamento e recupero, ma può anche indicare reazioni lente e un’attività mentale ridotta.</translation>
    </message>
    <message>
        <source>It promotes physical and mental well-being, counteracts stress responses and supports homeostasis, the conservation of energy, healing and immune resilience; an excessive dominance may cause low blood pressure, fatigue or slowed digestion.</source>
        <translation>Favorisce il benessere fisico e mentale, contrasta le risposte allo stress e sostiene l’omeostasi, il risparmio di energia, la guarigione e la resistenza immunitaria; un predominio eccessivo può causare pressione bassa, stanchezza o digestione rallentata.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses is essential for optimal health and resilience.</source>
        <translation>Bilanciare il predominio parasimpatico con adeguate risposte simpatiche è essenziale per una salute e una resilienza ottimali.</translation>
    </message>
    <message>
        <source>This scan holds no summary results, so there is no data for conclusions.</source>
        <translation>Questa scansione non contiene risultati di sintesi, quindi non ci sono dati per le conclusioni.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>Si trova nella zona ottimale. Continui così.</translation>
    </message>
    <message>
        <source>This scan holds no figures of the autonomic balance, so there is no data for this section.</source>
        <translation>Questa scansione non contiene valori dell’equilibrio autonomo, quindi non ci sono dati per questa sezione.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>Il Suo equilibrio autonomo è in condizioni ottimali. Continui così.</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>Si trova in un buono stato di equilibrio (omeostasi) con l’ambiente. I Suoi problemi fisici sono compensati dalla forza del corpo e della mente. Continui così.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>Il Suo equilibrio (omeostasi) con l’ambiente è ridotto. I Suoi problemi fisici non sono del tutto compensati dalla forza del corpo e della mente. Controlli i Suoi livelli di stress e di energia.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical and psychological problems are not compensated by the power of your body and mind. Check your stress and energy levels. Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>Il Suo equilibrio (omeostasi) con l’ambiente è basso. I Suoi problemi fisici e psicologici non sono compensati dalla forza del corpo e della mente. Controlli i Suoi livelli di stress e di energia. Faccia un controllo generale del Suo stato fisico. Presti attenzione a dolori, stanchezza e altri sintomi.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>La riserva dei Suoi mitocondri è ottimale. Può usare tutta la forza del corpo e della mente. Continui così.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>La riserva dei Suoi mitocondri è nella media. Cerchi di evitare stress elevato e carichi fisici eccessivi. Curi il sonno e l’alimentazione.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>La riserva dei Suoi mitocondri è ridotta. Cerchi di evitare stress elevato e carichi fisici eccessivi. Curi il sonno e l’alimentazione. Controlli i Suoi livelli di stress e di energia.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Consult specialist. Check your stress and energy levels.  Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>La riserva dei Suoi mitocondri è bassa. Per evitare conseguenze negative deve trovarne la causa. Consulti uno specialista. Controlli i Suoi livelli di stress e di energia. Faccia un controllo generale del Suo stato fisico. Presti attenzione a dolori, stanchezza e altri sintomi.</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Riserva energetica</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Deviazione</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organi</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Dente</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Meridiani</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vertebre</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Stile di vita</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;by the Lumetra lifestyle team&lt;/i&gt;</source>
        <translation>Conclusioni e raccomandazioni sullo stile di vita&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;a cura del team stile di vita di Lumetra&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Le seguenti sfere della Sua vita vanno corrette:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Il Suo stile di vita è ideale! Come ci è riuscito? Condivida i Suoi segreti con gli altri.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Il Suo stile di vita è quasi ideale. Siamo davvero colpiti!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Ha uno stile di vita normale, ma c’è margine di miglioramento. Può fare ancora meglio.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Il Suo stile di vita è nella media, ma può fare di meglio!</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Normale</translation>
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
        <translation>Livello di energia: %1</translation>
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
        <translation>Equilibrio simpatico/parasimpatico</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Resilienza</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>Riserva energetica</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Dita</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostra l&apos;immagine originale</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Tavolozza energetica</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Tavolozza a contrasto</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Salva tutte le immagini</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva</source>
        <translation>Per usare la musica personalizzata è necessario Restiva</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Mostra la vista bilanciata</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vista a colori</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centri nervosi</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamica</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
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
        <translation>Lato sinistro</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Lato destro</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridiano</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Basso&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Ridotto&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Ottimale&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Aumentato&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Alto&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Stile di vita</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagramma</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Denti</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vertebre</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagramma delle aree</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagramma energetico</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Mostra il diagramma delle aree ottimale</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Mostra il diagramma energetico ottimale</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Mostra il diagramma delle aree</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Equilibrio energetico</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Energia degli organi</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organi e sistemi</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analisi della scansione energetica</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Raccomandazioni</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmi</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Campo energetico</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagrammi</translation>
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
        <translation>Prodotti</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>Passare il mouse per vedere la descrizione</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>Come interpretare?</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Espandi</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Impossibile scrivere il file.</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;The palette button in the top left corner of that pop-up window shows the raw image in grey scale. This mode has 256 grades and is more informative for visual analysis than the coloured mode, which has only 10 grades.</source>
        <translation>Qui è visibile la distribuzione effettiva dei settori di ciascun dito: facendo clic su un dito si apre una finestra.&lt;br&gt;&lt;br&gt;Il pulsante della tavolozza nell&apos;angolo in alto a sinistra di questa finestra mostra l&apos;immagine grezza in scala di grigi. Questa modalità ha 256 livelli ed è più informativa per l&apos;analisi visiva della modalità a colori, che ne ha solo 10.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is a projection of the sectors of the finger images; it is not an aura. The colours are artificial: the actual glow is grey scale. The raw images are on the &quot;Fingers&quot; tab (click a finger and choose the grey scale mode). They serve for structural analysis and for comparison with the manual &quot;Types of Lumeq/Vorx images&quot;, which you can request from your local Lumetra distributor.</source>
        <translation>Questa scheda serve alla valutazione visiva del bagliore per individuare emissioni anomale.&lt;br&gt;&lt;br&gt;La luce intorno al modello del corpo è una proiezione dei settori delle immagini delle dita, non un&apos;aura. I colori sono artificiali: il bagliore reale è in scala di grigi. Le immagini grezze si trovano nella scheda &quot;Dita&quot; (fare clic su un dito e scegliere la modalità in scala di grigi). Servono per l&apos;analisi strutturale e per il confronto con il manuale &quot;Tipi di immagini Lumeq/Vorx&quot;, che si può richiedere al distributore Lumetra locale.</translation>
    </message>
    <message>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;By TCM 6 meridians have acupuncture points on the hands and 6 on the feet, while the sector diagram is based on Su-Jok. This tab builds a bridge between the two and analyses the TCM meridians through Su-Jok points. Meridians with only one corresponding sector on the hands have no balance.&lt;br&gt;&lt;br&gt;Two parameters are shown:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energy&lt;/i&gt; – the average energy of the meridian&apos;s sectors;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Balance&lt;/i&gt; – the difference between the left and the right sectors, in %.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>Il programma &quot;Yin Yang&quot; riguarda i 12 meridiani energetici della medicina tradizionale cinese (MTC).&lt;br&gt;&lt;br&gt;Secondo la MTC, 6 meridiani hanno punti di agopuntura sulle mani e 6 sui piedi, mentre il diagramma dei settori si basa sul Su-Jok. Questa scheda fa da ponte tra i due sistemi e analizza i meridiani della MTC attraverso i punti Su-Jok. I meridiani con un solo settore corrispondente sulle mani non hanno equilibrio.&lt;br&gt;&lt;br&gt;Sono mostrati due parametri:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energia&lt;/i&gt; – l&apos;energia media dei settori del meridiano;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Equilibrio&lt;/i&gt; – la differenza tra i settori sinistri e destri, in %.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>More than 30 years of research and application of Vorx technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.&lt;br&gt;&lt;br&gt;Six key areas of life affect the energy state most: &lt;ul&gt;&lt;li&gt;nutrition;&lt;/li&gt;&lt;li&gt;sleeping regime;&lt;/li&gt;&lt;li&gt;hormonal (sexual) activity;&lt;/li&gt;&lt;li&gt;environment;&lt;/li&gt;&lt;li&gt;physical activity (dan tien state);&lt;/li&gt;&lt;li&gt;psychology / state of consciousness.&lt;/li&gt;&lt;/ul&gt;Each area is linked to organs, systems and integral parameters. Click a sphere to see its description.&lt;br&gt;&lt;br&gt;The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>Oltre 30 anni di ricerca e di applicazione della tecnologia Vorx hanno mostrato che la grande maggioranza delle persone presenta deviazioni simili nello stato energetico di organi e sistemi, direttamente legate al loro stile di vita.&lt;br&gt;&lt;br&gt;Sei ambiti della vita influiscono maggiormente sullo stato energetico: &lt;ul&gt;&lt;li&gt;alimentazione;&lt;/li&gt;&lt;li&gt;ritmo del sonno;&lt;/li&gt;&lt;li&gt;attività ormonale (sessuale);&lt;/li&gt;&lt;li&gt;ambiente;&lt;/li&gt;&lt;li&gt;attività fisica (stato del dan tien);&lt;/li&gt;&lt;li&gt;psicologia / stato di coscienza.&lt;/li&gt;&lt;/ul&gt;Ogni ambito è collegato a organi, sistemi e parametri integrali. Fare clic su una sfera per vederne la descrizione.&lt;br&gt;&lt;br&gt;La tabella seguente mostra le norme per ciascun ambito della vita:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Enneagram of Personality in Lumetra&lt;br&gt;&lt;br&gt;The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.&lt;br&gt;&lt;br&gt;The word comes from the Greek &lt;i&gt;ennea&lt;/i&gt; (nine) and &lt;i&gt;gramma&lt;/i&gt; (something written or drawn). The types form three centres of intelligence:&lt;ul&gt;&lt;li&gt;heart types 2, 3, 4 (emotional);&lt;/li&gt;&lt;li&gt;head types 5, 6, 7 (intellectual);&lt;/li&gt;&lt;li&gt;body types 8, 9, 1 (instinctual).&lt;/li&gt;&lt;/ul&gt;The analysis focuses on the seven types 1 to 7.</source>
        <translation>L&apos;enneagramma della personalità in Lumetra&lt;br&gt;&lt;br&gt;L&apos;enneagramma è un sistema di tipologia che classifica la personalità umana in nove tipi distinti, ciascuno con motivazioni, paure, desideri e modelli di comportamento propri.&lt;br&gt;&lt;br&gt;La parola deriva dal greco &lt;i&gt;ennea&lt;/i&gt; (nove) e &lt;i&gt;gramma&lt;/i&gt; (qualcosa di scritto o disegnato). I tipi formano tre centri di intelligenza:&lt;ul&gt;&lt;li&gt;tipi del cuore 2, 3, 4 (emotivi);&lt;/li&gt;&lt;li&gt;tipi della testa 5, 6, 7 (intellettuali);&lt;/li&gt;&lt;li&gt;tipi del corpo 8, 9, 1 (istintivi).&lt;/li&gt;&lt;/ul&gt;L&apos;analisi si concentra sui sette tipi da 1 a 7.</translation>
    </message>
    <message>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.&lt;br&gt;&lt;br&gt;Rooted in Eastern medicine and acupuncture, such charts link each tooth to organs through the meridians and the nervous system. They are not diagnostic tools: an infection or imbalance of an organ may show in its tooth, and the reverse.</source>
        <translation>Il legame tra la salute orale e il resto del corpo viene spesso illustrato con una tabella denti-organi o dei meridiani.&lt;br&gt;&lt;br&gt;Queste tabelle, radicate nella medicina orientale e nell&apos;agopuntura, collegano ogni dente agli organi attraverso i meridiani e il sistema nervoso. Non sono strumenti diagnostici: un&apos;infezione o uno squilibrio di un organo può manifestarsi nel dente corrispondente, e viceversa.</translation>
    </message>
    <message>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.&lt;br&gt;&lt;br&gt;Acupuncture points correspond to spinal nerve segments through somatic-visceral reflexes: each organ is connected to specific spinal segments, and points near a vertebra may affect the organs innervated there. So each vertebra is linked to points and organs, and this tab links the organ energies to the vertebrae. The Energy norms are the same as on all other tabs.</source>
        <translation>Secondo la MTC e alcune discipline della medicina integrativa moderna, vertebre, nervi e punti/meridiani di agopuntura sono collegati tra loro.&lt;br&gt;&lt;br&gt;I punti di agopuntura corrispondono ai segmenti dei nervi spinali attraverso i riflessi somato-viscerali: ogni organo è collegato a segmenti spinali specifici e i punti vicini a una vertebra possono influire sugli organi innervati a quel livello. Ogni vertebra è quindi collegata a punti e organi, e questa scheda collega le energie degli organi alle vertebre. Le norme dell&apos;energia sono le stesse di tutte le altre schede.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;A disbalance between the left and the right diagram may mean a temporary reaction to stress, recovery or a beginning illness. More problematic sectors on the right diagram point to problems on the conscious level, more on the left to problems on the subconscious level.&lt;br&gt;&lt;br&gt;The HS parameter (Integral Area) equals the average value of the diagram:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Very Low Integral Area&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low Integral Area&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Normal Integral Area&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High Integral Area&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very High Integral Area&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>Il valore di ciascun organo e sistema si basa sul parametro Area del bagliore: il rapporto tra il bagliore del cilindro di calibrazione e quello del dito.&lt;br&gt;&lt;br&gt;Uno squilibrio tra il diagramma sinistro e quello destro può indicare una reazione temporanea allo stress, una fase di recupero o una malattia incipiente. Più settori problematici nel diagramma destro indicano problemi a livello conscio, più settori nel sinistro problemi a livello subconscio.&lt;br&gt;&lt;br&gt;Il parametro HS (Area integrale) è uguale al valore medio del diagramma:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Area integrale molto bassa&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Area integrale bassa&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Area integrale normale&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Area integrale alta&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Area integrale molto alta&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are those of the &quot;Balance&quot; and &quot;Organs energy&quot; tabs. Compare the left and the right diagram as on the area diagram: a disbalance may mean a temporary reaction to stress, recovery, a beginning illness, or problems on the conscious (right) or subconscious (left) level. Look for the highest and the lowest organs, and compare scans in the compare mode.&lt;br&gt;&lt;br&gt;The «Show Area diagram» button overlays both diagrams to find the biggest and the smallest (or negative) gaps.&lt;br&gt;&lt;br&gt;The Energy Reserve percentage is experimental and has no norms yet.</source>
        <translation>Il valore di ciascun organo e sistema si basa sul parametro Energia (Area * Intensità * Coefficiente di correzione).&lt;br&gt;&lt;br&gt;I valori sono quelli delle schede &quot;Equilibrio&quot; ed &quot;Energia degli organi&quot;. Confrontare il diagramma sinistro e quello destro come nel diagramma delle aree: uno squilibrio può indicare una reazione temporanea allo stress, una fase di recupero, una malattia incipiente oppure problemi a livello conscio (destra) o subconscio (sinistra). Cercare gli organi con i valori più alti e più bassi e confrontare le scansioni nella modalità di confronto.&lt;br&gt;&lt;br&gt;Il pulsante «Mostra il diagramma delle aree» sovrappone i due diagrammi per trovare gli scarti maggiori e minori (o negativi).&lt;br&gt;&lt;br&gt;La percentuale della riserva energetica è sperimentale e non ha ancora norme.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands.&lt;br&gt;&lt;br&gt;Dimmed columns mean an imbalance below 20% (normal), highlighted columns an imbalance over 20%. A temporary imbalance is a normal adaptation: look for columns that are imbalanced in several scans (one scan in four may be a temporary adaptation). An imbalance over 40% is significant even in one scan (its value is on the &quot;Organs energy&quot; tab).&lt;br&gt;&lt;br&gt;&lt;i&gt;Hint:&lt;/i&gt; concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>Elenco degli organi e dei sistemi che hanno settori su entrambe le mani.&lt;br&gt;&lt;br&gt;Le colonne attenuate indicano uno squilibrio inferiore al 20% (normale), quelle evidenziate uno squilibrio superiore al 20%. Uno squilibrio temporaneo è un normale adattamento: cercare le colonne in squilibrio in più scansioni (una scansione su quattro può riflettere un adattamento temporaneo). Uno squilibrio superiore al 40% è significativo anche in una sola scansione (il valore si trova nella scheda &quot;Energia degli organi&quot;).&lt;br&gt;&lt;br&gt;&lt;i&gt;Suggerimento:&lt;/i&gt; concentrarsi al massimo su 3 degli organi più squilibrati.</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;&lt;br&gt;The values equal those of the &quot;Balance&quot; tab and the &quot;Energy reserve&quot; diagrams, plus the averages of the systems. The left square shows the Energy, the right square the Balance; the values follow the name in brackets in the same order. Most digestive organs have sectors on one hand only and therefore show the Energy alone.</source>
        <translation>Elenco completo di organi e sistemi con i relativi livelli di energia e di equilibrio.&lt;br&gt;&lt;br&gt;I valori corrispondono a quelli della scheda &quot;Equilibrio&quot; e dei diagrammi della &quot;Riserva energetica&quot;, con in più le medie dei sistemi. Il quadrato sinistro mostra l&apos;energia, quello destro l&apos;equilibrio; i valori seguono il nome tra parentesi nello stesso ordine. La maggior parte degli organi digestivi ha settori su una sola mano e mostra quindi solo l&apos;energia.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.&lt;br&gt;&lt;br&gt;Without a date of birth on the card the Biorhythms tab is not shown. Each cycle has its own wavelength. You can choose the months of the forecast. Days when all three cycles are at the bottom may be difficult for the person.</source>
        <translation>Questo grafico dipende dalla data di nascita, perché tutti e 3 i bioritmi (fisico, emotivo e intellettuale) si calcolano a partire da essa.&lt;br&gt;&lt;br&gt;Senza data di nascita nella scheda, la scheda Bioritmi non viene mostrata. Ogni ciclo ha una propria lunghezza d&apos;onda. È possibile scegliere i mesi della previsione. I giorni in cui tutti e tre i cicli sono al minimo possono essere difficili per la persona.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Salva la musica</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(musica)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>File MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Crea musica basata sull&apos;allineamento di questo centro</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Crea musica basata sull&apos;allineamento di questo chakra</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(prodotti)</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organi</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Dente</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>il server</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download non riuscito: %1</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(campo energetico)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>Impossibile salvare l&apos;immagine:
%1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Salva il campo energetico</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(diagramma delle aree)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(diagramma energetico)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(equilibrio %1)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(energia degli organi)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(yin yang)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(bioritmi)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(dita)</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(equilibrio degli organi)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Selezionare una cartella in cui salvare le immagini</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Non è stato possibile salvare queste immagini:
%1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(Conclusioni)</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Lumetra parameters and characterizes the level of physiological stress.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Calm&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Increased&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very high&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Excessive&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy of the whole body:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Decreased&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Heightened&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Balance sympathetic/parasympathetic&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; Joules) – the energy difference of the left and the right side:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Medium&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Resilience&lt;/b&gt; – the ability to recover after stress:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy Reserve&lt;/b&gt; – the energy the body can draw on:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;low level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;lowered level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;averaged level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;normal level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;high level&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;L&apos;&lt;b&gt;indice di stress&lt;/b&gt; è calcolato a partire da un insieme di parametri Lumetra e descrive il livello di stress fisiologico.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Calmo&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Ottimale&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Aumentato&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Alto&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Molto alto&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Eccessivo&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energia&lt;/b&gt; – l&apos;energia dell&apos;intero corpo:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Bassa&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Ridotta&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Ottimale&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Elevata&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Alta&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Equilibrio simpatico/parasimpatico&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; joule) – la differenza di energia tra il lato sinistro e quello destro:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Ottimale&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Medio&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Alto&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Resilienza&lt;/b&gt; – la capacità di recuperare dopo lo stress:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Ottimale&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Bassa&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Riserva energetica&lt;/b&gt; – l&apos;energia a cui il corpo può attingere:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;livello basso&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;livello ridotto&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;livello medio&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;livello normale&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;livello alto&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>Riserva energetica* %1%</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Per usare la musica personalizzata è necessario Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>Partner products</source>
        <translation>Prodotti partner</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <source>Reformer</source>
        <translation>Riformatore</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Altruista</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>Realizzatore</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>Individualista</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Osservatore</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>Entusiasta</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>Mediatore</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>Leale</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>Leader</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Reformer is moved by a deep wish to be good, to live with integrity and to set right what is wrong. At its core lies the fear of being corrupt, flawed or blameworthy, so it holds itself to high standards and watches its own impulses closely. Its energy is associated with the root centre, the base of stability, security and groundedness: when this centre is steady, the Reformer&apos;s ideals rest on firm ground instead of on constant effort.</source>
        <translation>&lt;b&gt;Tipo 1 – Il Riformatore&lt;/b&gt;&lt;br&gt;&lt;br&gt;Il Riformatore è mosso dal profondo desiderio di essere buono, di vivere con integrità e di correggere ciò che non va. Nel suo nucleo c’è la paura di essere corrotto, difettoso o biasimevole, per questo pretende molto da sé e sorveglia con attenzione i propri impulsi. La sua energia è associata al centro della radice, la base della stabilità, della sicurezza e del radicamento: quando questo centro è saldo, gli ideali del Riformatore poggiano su un terreno solido invece che su uno sforzo continuo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Helper is moved by the wish to be loved and to feel needed, and it reaches out to people with warmth, attention and practical care. Its core fear is to be unwanted or unworthy of love for its own sake, so it may measure its value by what it gives. Its energy is associated with the heart centre, the place of love, compassion and connection: when this centre is open in both directions, giving and receiving flow with the same ease.</source>
        <translation>&lt;b&gt;Tipo 2 – L’Altruista&lt;/b&gt;&lt;br&gt;&lt;br&gt;L’Altruista è mosso dal desiderio di essere amato e di sentirsi necessario, e si rivolge alle persone con calore, attenzione e cura concreta. La sua paura di fondo è di essere indesiderato o di non meritare amore per ciò che è, per questo può misurare il proprio valore in base a ciò che dà. La sua energia è associata al centro del cuore, il luogo dell’amore, della compassione e del legame: quando questo centro è aperto in entrambe le direzioni, dare e ricevere scorrono con la stessa facilità.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Achiever is moved by the wish to be valuable, admired and successful, and it has a rare gift for setting goals and reaching them. Its core fear is to be worthless without its accomplishments, so it can come to confuse who it is with what it does. Its energy is associated with the solar plexus, the centre of personal power, confidence and self-esteem: when this centre is healthy, drive comes from genuine worth rather than from the need for recognition.</source>
        <translation>&lt;b&gt;Tipo 3 – Il Realizzatore&lt;/b&gt;&lt;br&gt;&lt;br&gt;Il Realizzatore è mosso dal desiderio di valere, di essere ammirato e di avere successo, e ha un raro talento nel porsi obiettivi e raggiungerli. La sua paura di fondo è di non valere nulla senza i propri risultati, per questo può finire per confondere ciò che è con ciò che fa. La sua energia è associata al plesso solare, il centro del potere personale, della fiducia e dell’autostima: quando questo centro è sano, la spinta nasce da un valore autentico e non dal bisogno di riconoscimento.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Individualist is moved by the wish to find its true identity and to live a life of meaning and beauty. Its core fear is to have no significance of its own, to be ordinary or to lack something that others seem to have. Its energy is associated with the throat centre, the centre of authentic self-expression, communication and truth-telling: when this centre flows freely, deep feelings find words, art and honest conversation instead of staying locked inside.</source>
        <translation>&lt;b&gt;Tipo 4 – L’Individualista&lt;/b&gt;&lt;br&gt;&lt;br&gt;L’Individualista è mosso dal desiderio di trovare la propria vera identità e di vivere una vita ricca di significato e di bellezza. La sua paura di fondo è di non avere un significato proprio, di essere ordinario o di mancare di qualcosa che gli altri sembrano avere. La sua energia è associata al centro della gola, il centro dell’espressione autentica di sé, della comunicazione e della sincerità: quando questo centro scorre liberamente, i sentimenti profondi trovano parole, arte e dialoghi sinceri invece di restare chiusi dentro.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Investigator is moved by the wish to understand the world and to be capable and competent in it. Its core fear is to be helpless, overwhelmed or intruded upon, so it guards its time, energy and privacy with care. Its energy is associated with the brow centre, the centre of insight, perception and inner knowledge: when this centre is clear, keen observation matures into wisdom that can be shared and applied rather than kept at a safe distance.</source>
        <translation>&lt;b&gt;Tipo 5 – L’Osservatore&lt;/b&gt;&lt;br&gt;&lt;br&gt;L’Osservatore è mosso dal desiderio di comprendere il mondo e di esservi capace e competente. La sua paura di fondo è di essere impotente, sopraffatto o invaso, per questo custodisce con cura il proprio tempo, la propria energia e la propria riservatezza. La sua energia è associata al centro della fronte, il centro dell’intuizione, della percezione e della conoscenza interiore: quando questo centro è limpido, l’osservazione acuta matura in una saggezza che può essere condivisa e applicata invece di restare a distanza di sicurezza.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Loyalist is moved by the wish for security, support and guidance, and it gives great commitment to the people and groups it trusts. Its core fear is to be left without support, alone in an unpredictable world, so it scans ahead for what could go wrong. Its energy is associated with the root centre in its aspect of basic trust, security and safety: when this foundation is firm, vigilance relaxes into calm confidence in oneself and in life.</source>
        <translation>&lt;b&gt;Tipo 6 – Il Leale&lt;/b&gt;&lt;br&gt;&lt;br&gt;Il Leale è mosso dal desiderio di sicurezza, sostegno e guida, e si impegna a fondo verso le persone e i gruppi di cui si fida. La sua paura di fondo è di restare senza sostegno, solo in un mondo imprevedibile, per questo scruta in anticipo ciò che potrebbe andare storto. La sua energia è associata al centro della radice nel suo aspetto di fiducia di base, sicurezza e protezione: quando queste fondamenta sono salde, la vigilanza si scioglie in una calma fiducia in sé e nella vita.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Enthusiast is moved by the wish to be happy, satisfied and free, and it meets life with curiosity, humour and a quick, inventive mind. Its core fear is to be deprived, trapped or stuck in pain, so it keeps many options open and moves on when things become heavy. Its energy is associated with the sacral centre, the centre of pleasure, spontaneity, creativity and emotional fluidity: when this centre is balanced, joy becomes deep and lasting rather than restless.</source>
        <translation>&lt;b&gt;Tipo 7 – L’Entusiasta&lt;/b&gt;&lt;br&gt;&lt;br&gt;L’Entusiasta è mosso dal desiderio di essere felice, appagato e libero, e affronta la vita con curiosità, umorismo e una mente vivace e inventiva. La sua paura di fondo è di essere privato, intrappolato o bloccato nel dolore, per questo tiene aperte molte possibilità e passa oltre quando le cose si fanno pesanti. La sua energia è associata al centro sacrale, il centro del piacere, della spontaneità, della creatività e della fluidità emotiva: quando questo centro è in equilibrio, la gioia diventa profonda e duratura invece che irrequieta.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Challenger is moved by the wish to protect itself and those it cares for, and to stay in charge of its own life. Its core fear is to be harmed, controlled or at the mercy of others, so it meets the world with directness and strength. Its energy is associated with the solar plexus in its aspect of will, autonomy and assertive energy: when this centre is balanced, raw power becomes steady, generous leadership that makes room for others.</source>
        <translation>&lt;b&gt;Tipo 8 – Il Leader&lt;/b&gt;&lt;br&gt;&lt;br&gt;Il Leader è mosso dal desiderio di proteggere sé stesso e le persone a cui tiene, e di restare padrone della propria vita. La sua paura di fondo è di essere ferito, controllato o in balia degli altri, per questo affronta il mondo con schiettezza e forza. La sua energia è associata al plesso solare nel suo aspetto di volontà, autonomia ed energia assertiva: quando questo centro è in equilibrio, la forza grezza diventa una guida stabile e generosa che lascia spazio agli altri.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Peacemaker is moved by the wish for inner stability and peace of mind, and for harmony with the people and the world around it. Its core fear is loss and separation, so it tends to avoid conflict and to blend with the wishes of others. Its energy is associated with the crown centre, the centre of unity, transcendence and spiritual peace: when this centre is awake, the Peacemaker&apos;s calm is alive and present rather than a way of falling asleep to itself.</source>
        <translation>&lt;b&gt;Tipo 9 – Il Mediatore&lt;/b&gt;&lt;br&gt;&lt;br&gt;Il Mediatore è mosso dal desiderio di stabilità interiore e di pace della mente, e di armonia con le persone e il mondo che lo circondano. La sua paura di fondo è la perdita e la separazione, per questo tende a evitare i conflitti e ad adeguarsi ai desideri degli altri. La sua energia è associata al centro della corona, il centro dell’unità, della trascendenza e della pace spirituale: quando questo centro è desto, la calma del Mediatore è viva e presente, non un modo per addormentarsi a sé stesso.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the inner critic takes over. The Reformer becomes rigid and demanding, first with itself and then with everyone nearby, and small mistakes feel like proof of failure. Anger is rarely shown openly; it is held back behind politeness and self-control and tends to settle in the body as tension in the jaw, shoulders and lower back. Work turns into an endless list of corrections, rest feels undeserved, and pleasure is put off until everything is perfect, which never happens. It may lecture others or insist on one right way, and then feel lonely behind its own standards. Grounding helps a great deal here: slow walks, time barefoot on the earth and a steady daily routine that includes real breaks. Allowing something to be good enough, naming frustration calmly before it hardens into resentment and treating oneself with the patience one would offer a friend let the energy settle and flow again.</source>
        <translation>Quando l’energia di questo tipo è bloccata o iperattiva, il critico interiore prende il sopravvento. Il Riformatore diventa rigido ed esigente, prima con sé stesso e poi con chiunque gli stia vicino, e i piccoli errori sembrano la prova di un fallimento. La rabbia si mostra di rado apertamente; viene trattenuta dietro la cortesia e l’autocontrollo e tende a depositarsi nel corpo come tensione nella mascella, nelle spalle e nella zona lombare. Il lavoro diventa un elenco infinito di correzioni, il riposo sembra immeritato e il piacere viene rimandato a quando tutto sarà perfetto, cosa che non accade mai. Può fare la predica agli altri o insistere su un unico modo giusto, per poi sentirsi solo dietro i propri standard. Qui il radicamento aiuta molto: passeggiate lente, tempo a piedi nudi sulla terra e una routine quotidiana stabile con vere pause. Permettere che qualcosa sia abbastanza buono, esprimere con calma la frustrazione prima che si indurisca in risentimento e trattarsi con la pazienza che si offrirebbe a un amico aiutano l’energia a placarsi e a scorrere di nuovo.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, giving stops being free. The Helper begins to give in order to be loved, anticipates everyone&apos;s needs except its own and quietly keeps count of what it has done. When the care is not returned or noticed, hurt and resentment grow, sometimes voiced as complaints or gentle pressure, sometimes swallowed until they turn into exhaustion. It finds it hard to say no, to ask for help or to accept a compliment, and its sense of worth rises and falls with other people&apos;s moods. The chest may feel tight and the breath shallow, and tiredness builds up because its own rest always comes last. Balance starts with turning some of the attention inward: noticing one&apos;s own needs each day, receiving help without repaying it at once and setting kind but clear limits. Care that includes oneself is more honest and lasts longer.</source>
        <translation>Quando l’energia di questo tipo è bloccata o iperattiva, il dare smette di essere libero. L’Altruista comincia a dare per essere amato, anticipa i bisogni di tutti tranne i propri e tiene in silenzio il conto di ciò che ha fatto. Quando le sue cure non vengono ricambiate o notate, crescono la ferita e il risentimento, talvolta espressi con lamentele o con una pressione gentile, talvolta ingoiati finché diventano esaurimento. Fa fatica a dire di no, a chiedere aiuto o ad accettare un complimento, e il senso del proprio valore sale e scende con l’umore degli altri. Il petto può sentirsi oppresso e il respiro corto, e la stanchezza si accumula perché il suo riposo viene sempre per ultimo. L’equilibrio comincia rivolgendo una parte dell’attenzione verso l’interno: notare ogni giorno i propri bisogni, ricevere aiuto senza ricambiarlo subito e porre limiti gentili ma chiari. Una cura che include anche sé stessi è più sincera e dura più a lungo.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Achiever identifies with its results and its image. Days fill with tasks, targets and comparison, and the inner question changes from how it feels to how it looks. It can work past every sign of tiredness, skip meals and sleep, and adapt itself to whatever seems to earn approval, until it loses touch with its real feelings and wishes. A pause may feel threatening, so rest is treated as wasted time, and success brings less satisfaction than expected. Competitiveness can push people away. A blocked solar plexus may show the opposite way, as low confidence, procrastination and a fear of being seen. It helps to slow the pace on purpose, to keep some time each week free of goals and to ask regularly what one truly wants rather than what would impress. Being valued for who one is, not for what one achieves, restores the inner fire.</source>
        <translation>Quando l’energia di questo tipo è bloccata o iperattiva, il Realizzatore si identifica con i propri risultati e con la propria immagine. Le giornate si riempiono di compiti, traguardi e confronti, e la domanda interiore non è più come ci si sente, ma come si appare. Può lavorare ignorando ogni segnale di stanchezza, saltare pasti e ore di sonno e adattarsi a tutto ciò che sembra procurargli approvazione, finché perde il contatto con i suoi veri sentimenti e desideri. Una pausa può sembrare minacciosa, così il riposo viene trattato come tempo perso, e il successo porta meno soddisfazione del previsto. La competitività può allontanare le persone. Un plesso solare bloccato può manifestarsi anche al contrario, come scarsa fiducia in sé, procrastinazione e paura di essere visti. Aiuta rallentare il ritmo di proposito, tenere ogni settimana un po’ di tempo libero da obiettivi e chiedersi regolarmente che cosa si desidera davvero invece di che cosa farebbe colpo. Essere apprezzati per ciò che si è, non per ciò che si ottiene, riaccende il fuoco interiore.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Individualist turns inward and becomes absorbed in its moods. It may feel misunderstood and different from everyone, long for what seems to be missing and compare its life with the lives of others. Feelings are replayed rather than expressed, and everyday tasks seem flat next to the inner drama. The throat may feel tight and words do not come, or they come out in sudden, dramatic bursts. Withdrawal protects it from being hurt, but it also deepens loneliness and melancholy, and creative work may stop because nothing feels authentic enough. Balance returns through simple, honest expression: saying plainly what one feels, writing, singing or humming, and creating something small every day without judging it. Gentle routines and time in nature help the heart feel at home in ordinary life again.</source>
        <translation>Quando l’energia di questo tipo è bloccata o iperattiva, l’Individualista si ripiega su sé stesso e si lascia assorbire dai suoi stati d’animo. Può sentirsi incompreso e diverso da tutti, desiderare ciò che sembra mancare e confrontare la propria vita con quella degli altri. I sentimenti vengono rivissuti invece che espressi, e i compiti quotidiani sembrano piatti accanto al dramma interiore. La gola può sentirsi stretta e le parole non escono, oppure escono in sfoghi improvvisi e drammatici. Il ritiro lo protegge dall’essere ferito, ma approfondisce anche la solitudine e la malinconia, e il lavoro creativo può fermarsi perché nulla sembra abbastanza autentico. L’equilibrio ritorna attraverso un’espressione semplice e sincera: dire chiaramente ciò che si prova, scrivere, cantare o canticchiare e creare ogni giorno qualcosa di piccolo senza giudicarlo. Routine delicate e tempo nella natura aiutano il cuore a sentirsi di nuovo a casa nella vita di tutti i giorni.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Investigator retreats into the mind. It collects information, analyses and prepares, yet hesitates to act, as if it could never know enough to begin. Time, energy and feelings are rationed, and contact with people may feel like a demand on limited reserves. It can become detached or secretive, lose touch with the body and forget to eat, move or sleep on time. Thoughts keep circling late into the night, and the head feels heavy while the rest of the body feels distant. When the brow centre is overloaded, insight turns into overthinking; when it is blocked, the inner sense of direction becomes clouded. Helpful steps are practical and physical: regular movement, simple meals at fixed times, quiet periods without screens and sharing an idea with a trusted person before it feels finished.</source>
        <translation>Quando l’energia di questo tipo è bloccata o iperattiva, l’Osservatore si ritira nella mente. Raccoglie informazioni, analizza e si prepara, ma esita ad agire, come se non potesse mai sapere abbastanza per cominciare. Tempo, energia e sentimenti vengono razionati, e il contatto con le persone può sembrare una richiesta su riserve limitate. Può diventare distaccato o riservato, perdere il contatto con il corpo e dimenticare di mangiare, muoversi o dormire all’ora giusta. I pensieri continuano a girare fino a notte fonda, e la testa sembra pesante mentre il resto del corpo pare lontano. Quando il centro della fronte è sovraccarico, l’intuizione si trasforma in rimuginio; quando è bloccato, il senso interiore della direzione si offusca. I passi utili sono pratici e fisici: movimento regolare, pasti semplici a orari fissi, momenti tranquilli senza schermi e condividere un’idea con una persona di fiducia prima che sembri finita.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Loyalist&apos;s vigilance turns into anxiety. It imagines what could go wrong, checks and rechecks, and looks for certainty in rules, authorities or other people, only to doubt them in turn. Trust and suspicion alternate quickly, so it may cling to support one day and rebel against it the next. Decisions are postponed while the mind keeps asking for reassurance that never quite arrives. The body lives on alert: the belly is tense, sleep is light and the legs may feel restless, as if the ground were not steady. Such constant worry is tiring for the person and for those close to it. Balance starts with the body and the present moment: slow breathing into the belly, feeling the feet on the floor and a predictable daily rhythm. Small decisions taken on one&apos;s own judgement, and noticing how often things turned out well, rebuild trust step by step.</source>
        <translation>Quando l’energia di questo tipo è bloccata o iperattiva, la vigilanza del Leale si trasforma in ansia. Immagina ciò che potrebbe andare storto, controlla e ricontrolla e cerca certezze nelle regole, nelle autorità o negli altri, solo per poi dubitare anche di loro. Fiducia e sospetto si alternano rapidamente, così un giorno può aggrapparsi a un sostegno e il giorno dopo ribellarsi contro di esso. Le decisioni vengono rimandate mentre la mente continua a chiedere una rassicurazione che non arriva mai del tutto. Il corpo vive in allerta: la pancia è tesa, il sonno leggero e le gambe possono essere irrequiete, come se il terreno non fosse stabile. Una preoccupazione così costante stanca la persona stessa e chi le sta vicino. L’equilibrio comincia dal corpo e dal momento presente: respirare lentamente nella pancia, sentire i piedi sul pavimento e seguire un ritmo quotidiano prevedibile. Piccole decisioni prese secondo il proprio giudizio e il notare quante volte le cose sono andate bene ricostruiscono la fiducia passo dopo passo.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Enthusiast runs from one experience to the next. Plans multiply, attention scatters, and projects are dropped as soon as something more exciting appears. Boredom and sadness are avoided through constant stimulation: more activity, more entertainment, more plans for the future. Beneath the cheerful surface, restlessness grows, and commitments may feel like traps. The body can be overstimulated and tired at the same time, with irregular sleep and early signs of fatigue ignored. When the sacral centre is blocked instead, joy and creativity go flat and life feels dull. Balance comes from staying with one thing long enough to feel it fully: finishing what was started, allowing quiet evenings, noticing feelings without escaping them and savouring simple pleasures slowly. Depth, not quantity, brings the satisfaction it is looking for.</source>
        <translation>Quando l’energia di questo tipo è bloccata o iperattiva, l’Entusiasta corre da un’esperienza all’altra. I progetti si moltiplicano, l’attenzione si disperde e le iniziative vengono abbandonate appena compare qualcosa di più stimolante. Noia e tristezza vengono evitate con una stimolazione continua: più attività, più svago, più progetti per il futuro. Sotto la superficie allegra cresce l’irrequietezza, e gli impegni possono sembrare trappole. Il corpo può essere sovrastimolato e stanco allo stesso tempo, con un sonno irregolare e i primi segnali di affaticamento ignorati. Quando invece il centro sacrale è bloccato, gioia e creatività si spengono e la vita appare grigia. L’equilibrio arriva restando con una cosa abbastanza a lungo da viverla pienamente: portare a termine ciò che si è iniziato, concedersi serate tranquille, accogliere i sentimenti senza sfuggirli e assaporare lentamente i piaceri semplici. È la profondità, non la quantità, a dare la soddisfazione che cerca.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Challenger&apos;s strength turns into control. It pushes harder, confronts quickly and finds it difficult to accept limits, whether set by others or by its own body. Anger flares easily and vulnerability hides behind toughness, so people nearby may feel overpowered rather than protected. It may take on too much, ignore tiredness and treat rest as weakness, living in constant readiness to fight. Excess may appear in work, food or other habits, as if intensity were the only way to feel alive. When the will is blocked instead, it feels powerless, and the unused energy turns into irritation. Balance returns when strength is used with awareness: pausing before reacting, channelling intensity into physical activity and allowing trusted people to see softer feelings and to help. Protecting rather than dominating restores the generous heart behind its power.</source>
        <translation>Quando l’energia di questo tipo è bloccata o iperattiva, la forza del Leader si trasforma in controllo. Spinge più forte, affronta subito lo scontro e fatica ad accettare limiti, che vengano dagli altri o dal proprio corpo. La rabbia divampa facilmente e la vulnerabilità si nasconde dietro la durezza, così chi gli sta vicino può sentirsi sopraffatto anziché protetto. Può farsi carico di troppe cose, ignorare la stanchezza e considerare il riposo una debolezza, vivendo sempre pronto a combattere. L’eccesso può comparire nel lavoro, nel cibo o in altre abitudini, come se l’intensità fosse l’unico modo per sentirsi vivo. Quando invece la volontà è bloccata, si sente impotente, e l’energia inutilizzata si trasforma in irritazione. L’equilibrio ritorna quando la forza viene usata con consapevolezza: fermarsi prima di reagire, incanalare l’intensità nell’attività fisica e permettere a persone di fiducia di vedere i suoi sentimenti più teneri e di aiutarlo. Proteggere anziché dominare riporta alla luce il cuore generoso che sta dietro alla sua forza.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked, the Peacemaker falls asleep to itself. It avoids conflict by agreeing, postpones its own priorities and fills the day with routine or small distractions instead of what truly matters. It may lose touch with its wishes, opinions and even its anger, which then comes out as quiet stubbornness. Inertia sets in: the body feels heavy, getting started is hard, and time passes without a sense of direction. Outer calm hides inner numbness, and relationships stay pleasant but distant. When the energy is overactive, it may drift into dreams and abstract ideas, far from the body and everyday life. Balance begins with small, concrete steps: naming one personal wish each day and acting on it, moving the body regularly, keeping a simple structure for the day and saying no when something does not fit. Real peace includes oneself.</source>
        <translation>Quando l’energia di questo tipo è bloccata, il Mediatore si addormenta a sé stesso. Evita i conflitti dando ragione agli altri, rimanda le proprie priorità e riempie la giornata di routine o piccole distrazioni invece di ciò che conta davvero. Può perdere il contatto con i propri desideri, le proprie opinioni e perfino la propria rabbia, che emerge allora come una silenziosa ostinazione. Subentra l’inerzia: il corpo sembra pesante, è difficile mettersi in moto e il tempo passa senza una direzione. La calma esteriore nasconde un torpore interiore, e le relazioni restano piacevoli ma distanti. Quando l’energia è iperattiva, può perdersi in sogni e idee astratte, lontano dal corpo e dalla vita quotidiana. L’equilibrio comincia con piccoli passi concreti: dare ogni giorno un nome a un desiderio personale e agire di conseguenza, muovere regolarmente il corpo, dare alla giornata una struttura semplice e dire di no quando qualcosa non va bene. La vera pace include anche sé stessi.</translation>
    </message>
    <message>
        <source>In balance, the Reformer is wise, fair and discerning. Its high standards remain, but they are held with patience and humour, and mistakes are seen as part of learning rather than as failures. It acts from a calm sense of purpose, does the right thing without needing to be right, and accepts that people and situations can be imperfect and still good. Its presence is steady and grounded, and others feel they can rely on it. The energy that once went into criticism becomes practical service: it improves what can be improved, lets go of the rest and inspires others by example rather than by correction. Rest and pleasure find their natural place in its day.</source>
        <translation>In equilibrio, il Riformatore è saggio, giusto e capace di discernimento. I suoi standard elevati restano, ma li porta con pazienza e umorismo, e vede gli errori come parte dell’apprendimento anziché come fallimenti. Agisce da un sereno senso di scopo, fa la cosa giusta senza bisogno di avere ragione e accetta che persone e situazioni possano essere imperfette e tuttavia buone. La sua presenza è stabile e radicata, e gli altri sentono di poter contare su di lui. L’energia che un tempo andava nella critica diventa servizio concreto: migliora ciò che si può migliorare, lascia andare il resto e ispira gli altri con l’esempio anziché con la correzione. Riposo e piacere trovano il loro posto naturale nella sua giornata.</translation>
    </message>
    <message>
        <source>In balance, the Helper loves without conditions. It gives because it wants to, not because it needs something in return, and it can receive care, help and appreciation with the same openness. It knows its own needs and looks after them, so its warmth is steady rather than draining. Its empathy is accurate: it offers what the other person actually needs, which sometimes means stepping back and trusting them to find their own way. Relationships around it become freer and more honest. The heart centre is open in both directions, and compassion reaches itself as naturally as it reaches others, which gives its kindness a quiet, lasting strength.</source>
        <translation>In equilibrio, l’Altruista ama senza condizioni. Dà perché lo desidera, non perché abbia bisogno di qualcosa in cambio, e sa ricevere cura, aiuto e apprezzamento con la stessa apertura. Conosce i propri bisogni e se ne prende cura, così il suo calore è costante anziché logorante. La sua empatia è precisa: offre ciò di cui l’altro ha davvero bisogno, il che a volte significa fare un passo indietro e fidarsi che trovi la propria strada. Le relazioni intorno a lui diventano più libere e sincere. Il centro del cuore è aperto in entrambe le direzioni, e la compassione raggiunge lui stesso con la stessa naturalezza con cui raggiunge gli altri, dando alla sua gentilezza una forza quieta e duratura.</translation>
    </message>
    <message>
        <source>In balance, the Achiever is authentic, self-assured and genuinely inspiring. It still enjoys goals and achievements, but it chooses them by its own values and no longer needs them to prove its worth. It can rest without guilt, admit uncertainty and celebrate the success of others as sincerely as its own. Its energy, confidence and practical skill go into projects that matter, and its efficiency serves people rather than image. Others are encouraged to grow by its example. The solar plexus is warm and steady: self-esteem rests on who it is, and its drive comes from a quiet inner fire rather than from the need to be admired.</source>
        <translation>In equilibrio, il Realizzatore è autentico, sicuro di sé e davvero fonte di ispirazione. Gli piacciono ancora gli obiettivi e i successi, ma li sceglie secondo i propri valori e non ne ha più bisogno per dimostrare quanto vale. Sa riposare senza sensi di colpa, ammettere l’incertezza e festeggiare il successo altrui con la stessa sincerità del proprio. La sua energia, la sua sicurezza e la sua abilità pratica vanno a progetti che contano, e la sua efficienza serve le persone anziché l’immagine. Il suo esempio incoraggia gli altri a crescere. Il plesso solare è caldo e stabile: l’autostima poggia su ciò che è, e la sua spinta viene da un quieto fuoco interiore anziché dal bisogno di essere ammirato.</translation>
    </message>
    <message>
        <source>In balance, the Individualist is creative, emotionally honest and deeply humane. It knows its feelings well and can express them clearly and kindly without being carried away by them. Instead of searching for what is missing, it finds meaning and beauty in ordinary life and in its own experience, including the painful parts. Its sensitivity becomes a gift: it understands the emotions of others and helps them feel seen. It speaks its truth simply, listens with care and turns inner life into art or conversation. The throat centre flows freely, and identity rests on authenticity rather than on being different.</source>
        <translation>In equilibrio, l’Individualista è creativo, emotivamente sincero e profondamente umano. Conosce bene i propri sentimenti e sa esprimerli con chiarezza e gentilezza senza lasciarsene travolgere. Invece di cercare ciò che manca, trova senso e bellezza nella vita di tutti i giorni e nella propria esperienza, comprese le parti dolorose. La sua sensibilità diventa un dono: comprende le emozioni degli altri e li aiuta a sentirsi visti. Dice la sua verità con semplicità, ascolta con cura e trasforma la vita interiore in arte o in dialogo. Il centro della gola scorre liberamente, e l’identità poggia sull’autenticità anziché sull’essere diverso.</translation>
    </message>
    <message>
        <source>In balance, the Investigator is perceptive, clear-minded and visionary. Its curiosity and capacity for deep concentration lead to real understanding, and it is willing to share what it knows in ways others can use. It feels competent enough to engage with the world and trusts that its energy will be renewed. It stays connected to the body and to people, takes part in life instead of only observing it and acts on its insights. Its calm, objective view helps others see situations more clearly. The brow centre is open and quiet: knowledge turns into wisdom, and inner knowing guides decisions with simple, steady confidence.</source>
        <translation>In equilibrio, l’Osservatore è perspicace, lucido e visionario. La sua curiosità e la sua capacità di concentrazione profonda portano a una comprensione reale, ed è disposto a condividere ciò che sa in modi utili agli altri. Si sente abbastanza competente da impegnarsi nel mondo e confida che la sua energia si rinnoverà. Resta in contatto con il corpo e con le persone, partecipa alla vita invece di limitarsi a osservarla e agisce in base alle proprie intuizioni. Il suo sguardo calmo e obiettivo aiuta gli altri a vedere le situazioni con più chiarezza. Il centro della fronte è aperto e quieto: il sapere diventa saggezza, e la conoscenza interiore guida le decisioni con una fiducia semplice e stabile.</translation>
    </message>
    <message>
        <source>In balance, the Loyalist is courageous, trustworthy and warm. It has found a secure place within itself, so it can trust its own judgement while staying open to good advice. Its gift for foreseeing problems becomes practical wisdom: it prepares sensibly and then lets go of worry. It is committed to the people and causes it believes in, and it creates cooperation, safety and a sense of belonging around it. Doubt no longer holds it back; it can act even when not everything is certain. The root centre feels firm and settled, the body relaxed and alert, and its loyalty is given freely rather than out of fear of being left alone.</source>
        <translation>In equilibrio, il Leale è coraggioso, affidabile e caloroso. Ha trovato dentro di sé un luogo sicuro, così può fidarsi del proprio giudizio pur restando aperto ai buoni consigli. Il suo talento nel prevedere i problemi diventa saggezza pratica: si prepara con buon senso e poi lascia andare la preoccupazione. Si impegna per le persone e le cause in cui crede e crea intorno a sé collaborazione, sicurezza e senso di appartenenza. Il dubbio non lo trattiene più; sa agire anche quando non tutto è certo. Il centro della radice è saldo e stabile, il corpo rilassato e vigile, e la sua lealtà è donata liberamente anziché per paura di restare solo.</translation>
    </message>
    <message>
        <source>In balance, the Enthusiast is joyful, grateful and deeply present. Its curiosity and creativity remain, but they are focused: it can stay with one experience, one person or one project and find richness there. It accepts that life includes difficult feelings and can go through them without running away, which makes its happiness real and lasting. Its many ideas turn into concrete achievements, and its optimism lifts the people around it. It enjoys simple pleasures fully and knows when enough is enough. The sacral centre flows freely: spontaneity and playfulness are balanced by steadiness, and contentment comes from within.</source>
        <translation>In equilibrio, l’Entusiasta è gioioso, grato e profondamente presente. Curiosità e creatività restano, ma sono concentrate: sa restare con un’esperienza, una persona o un progetto e trovarvi ricchezza. Accetta che la vita comprenda anche sentimenti difficili e sa attraversarli senza fuggire, il che rende la sua felicità reale e duratura. Le sue molte idee si trasformano in realizzazioni concrete, e il suo ottimismo solleva chi gli sta intorno. Gode pienamente dei piaceri semplici e sa quando è abbastanza. Il centro sacrale scorre liberamente: spontaneità e giocosità sono bilanciate dalla costanza, e la contentezza nasce da dentro.</translation>
    </message>
    <message>
        <source>In balance, the Challenger is generous, protective and big-hearted. Its great strength is used with restraint and for the good of others: it stands up for those who cannot defend themselves and makes room in which people can grow. It is confident enough to show its softer side, to admit mistakes and to let others lead when that is right. Its directness is honest without being harsh, and its presence gives a sense of safety. It respects the limits of its own body and rests when needed. Will and heart work together: autonomy and assertive energy serve a larger purpose, and its leadership is both strong and kind.</source>
        <translation>In equilibrio, il Leader è generoso, protettivo e di grande cuore. Usa la sua grande forza con misura e per il bene degli altri: difende chi non può difendersi e crea spazi in cui le persone possono crescere. È abbastanza sicuro di sé da mostrare il suo lato più tenero, ammettere gli errori e lasciare che siano altri a guidare quando è giusto. La sua franchezza è onesta senza essere dura, e la sua presenza dà un senso di sicurezza. Rispetta i limiti del proprio corpo e riposa quando serve. Volontà e cuore lavorano insieme: autonomia ed energia assertiva servono uno scopo più grande, e la sua guida è allo stesso tempo forte e gentile.</translation>
    </message>
    <message>
        <source>In balance, the Peacemaker is serene, present and fully awake to its own life. Its peace is no longer bought by avoiding conflict; it can hold its own position calmly and still listen to others with real openness. It knows what it wants and acts on it with steady energy, while remaining patient and accepting. People feel at ease with it, and it has a natural gift for bringing different views together. It is connected to the body, to others and to something larger than itself. The crown centre is open, and its calm is alive: unity and spiritual peace are felt in everyday life, not only in quiet moments.</source>
        <translation>In equilibrio, il Mediatore è sereno, presente e pienamente desto alla propria vita. La sua pace non si compra più evitando i conflitti; sa mantenere con calma la propria posizione e ascoltare comunque gli altri con vera apertura. Sa ciò che vuole e agisce di conseguenza con un’energia costante, pur restando paziente e accogliente. Le persone si sentono a proprio agio con lui, e ha un dono naturale per avvicinare punti di vista diversi. È in contatto con il corpo, con gli altri e con qualcosa di più grande di sé. Il centro della corona è aperto, e la sua calma è viva: unità e pace spirituale si percepiscono nella vita quotidiana, non solo nei momenti di silenzio.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>Deviazione</translation>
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
        <translation>Area</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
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
        <translation>Creato (durata)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creato</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Ultime scansioni</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Esperimenti</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Invia...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Invia a un utente</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Filtra per data</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Filtra per tipo</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Taglia per incollare in un&apos;altra scheda</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Incolla esperimento</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Digitare per cercare...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Aggiungi una nota</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salva le modifiche</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Digitare il testo...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Inserire il NOME UTENTE dell&apos;utente %1 a cui inviare l&apos;esperimento.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Errore durante l&apos;invio dell&apos;esperimento.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Esperimento già inviato.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Nome utente non valido.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>L&apos;esperimento è stato inviato.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Eliminare l&apos;esperimento?</translation>
    </message>
    <message>
        <source>These experiments are not downloaded yet and were left out: %1</source>
        <translation>Questi esperimenti non sono ancora stati scaricati e sono stati esclusi: %1</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Creato (durata)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creato</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Errore durante il caricamento del file dell&apos;esperimento.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download non riuscito: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Il file scaricato è danneggiato.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Scansioni energetiche</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Dall&apos;utente</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Creato (durata)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creato</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Scansioni ricevute</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Before-After</source>
        <translation>Prima-Dopo</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Scansione di meditazione</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Errore di connessione al server. Controllare la connessione a Internet.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>Valore restituito non valido.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Opzioni di esportazione</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Settori</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Immagine intera</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Selezionare almeno un parametro e un settore</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Caricamento delle immagini...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Ridimensiona immagine...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Copia l&apos;immagine negli appunti</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Selezionare un&apos;immagine</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>File JPEG (*.jpg *jpeg)
File PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>Notizie</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Segna tutto come letto</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>Immagine intera</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Occhio destro</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Orecchio destro, naso, seno mascellare</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Mandibola, denti lato destro</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Tiroide, gola, laringe, trachea</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Mandibola, denti lato sinistro</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Orecchio sinistro, naso, seno mascellare</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Occhio sinistro</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Zona cerebrale (corteccia)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Colonna – zona cervicale</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Colonna – zona toracica</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Colonna – zona lombare</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Osso sacro, prostata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Osso sacro</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Coccige, piccolo bacino, prostata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Coccige, piccolo bacino</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Intestino cieco</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Appendice</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Colon ascendente</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Colon trasverso</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Zona toracica, apparato respiratorio</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Sistema immunitario</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Cistifellea</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Fegato</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rene destro</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Sistema cardiovascolare</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Zona cerebrale (vasi)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Ipofisi</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Tiroide</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Pancreas</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Ghiandola surrenale</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Apparato urogenitale</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Milza</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Sistema nervoso</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Ipotalamo</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifisi</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duodeno</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Ileo</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Apparato respiratorio</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Ghiandole mammarie, apparato respiratorio</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Cuore</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vasi coronarici</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Colon discendente</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Colon sigmoideo</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Retto, prostata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Retto</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Rene sinistro</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Zona addominale</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Parte sinistra del cuore</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Digiuno</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Parte destra del cuore</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Modifica immagine</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Rimuovi l&apos;immagine del dito</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>Sector</source>
        <translation>Settore</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Dito</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Area (C)</translation>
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
        <translation>Area</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Area interna</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Rumore interno</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Rumore interno (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Area normalizzata</translation>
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
        <translation>Lunghezza del contorno interno</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lunghezza del contorno esterno</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Area del contorno esterno</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raggio del contorno interno</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raggio del contorno esterno</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Livello di rumore</translation>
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
        <translation>Angolo iniziale</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Angolo finale</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Area (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Area interna</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Rumore interno</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Rumore interno (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Area normalizzata</translation>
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
        <translation>Lunghezza del contorno interno</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lunghezza del contorno esterno</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Area del contorno esterno</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raggio del contorno interno</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raggio del contorno esterno</translation>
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
        <translation>Indice iniziale del contorno</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Indice finale del contorno</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Pollice destro</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Indice destro</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Medio destro</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Anulare destro</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Mignolo destro</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Pollice sinistro</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Indice sinistro</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Medio sinistro</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Anulare sinistro</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Mignolo sinistro</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Pollice della mano destra</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Indice della mano destra</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Medio della mano destra</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Anulare della mano destra</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Mignolo della mano destra</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Pollice della mano sinistra</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Indice della mano sinistra</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Medio della mano sinistra</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Anulare della mano sinistra</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Mignolo della mano sinistra</translation>
    </message>
</context>
<context>
    <name>FingerWindows</name>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Impossibile scrivere il file %1.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Nessuna immagine</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>Opzioni del report</translation>
    </message>
    <message>
        <source>About Lumetra</source>
        <translation>Informazioni su Lumetra</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Stile di vita</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Campo energetico</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagramma delle aree</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagramma energetico</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Equilibrio energetico</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centri nervosi</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagramma</translation>
    </message>
    <message>
        <source>description</source>
        <translation>descrizione</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Denti</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmi</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Meridiani Yin – Yang</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Stato funzionale di organi e sistemi</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Anteprima dell&apos;immagine</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nessuna immagine</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Numero di pixel</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>Angolo (gradi)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Contorno interno</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Contorno esterno</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Larghezza del bagliore</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Errore di connessione al server. Controllare la connessione a Internet.</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>Valore restituito non valido</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Attendere...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>KVXDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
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
        <translation>Colore</translation>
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
        <translation>Tutti</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Nessuna etichetta</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Etichetta vuota</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Modifica le etichette...</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>Etichette [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Aggiungi etichette</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Aggiungi etichetta</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Vai a</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Eliminare l&apos;etichetta?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Inserire l&apos;etichetta</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Intervallo delle etichette</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minuti</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffisso</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Italiano</translation>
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
        <translation>Attività fisica</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Alimentazione</translation>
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
        <translation>Ritmo della giornata</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>Attività ormonale</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>Inferiore</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Lifestyle</comment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Ideal</source>
        <comment>Lifestyle</comment>
        <translation>Ideale</translation>
    </message>
    <message>
        <source>This sphere is directly associated with the state of the lower back, pelvis zone, and lower dan tien (center of gravity). Due to the excessive time that many of us sit during the day and lack of movement, our spine is can suffer the most.</source>
        <translation>Questa sfera è direttamente legata allo stato della zona lombare, del bacino e del dantian inferiore (il baricentro). Poiché molti di noi stanno seduti troppo a lungo durante il giorno e si muovono poco, è spesso la colonna vertebrale a soffrirne di più.</translation>
    </message>
    <message>
        <source>Three main aspects of nutrition habits are: quality of the food, the amount consumed, and the timing of each meal. Considering all of these can lead to a better quality of life. Here, we take into consideration organs that are involved in digestion, and the filtering of consumed food and liquids.</source>
        <translation>Le abitudini alimentari hanno tre aspetti principali: la qualità del cibo, la quantità consumata e l’orario di ogni pasto. Tenerne conto migliora la qualità della vita. Qui consideriamo gli organi coinvolti nella digestione e nel filtraggio di cibi e liquidi.</translation>
    </message>
    <message>
        <source>As we spend a lot of time indoors, we are breathing “dead” air and are exposed to excessive doses of EMFs and sometimes radioactivity and other toxic exposures. Here we look into respiratory system and overall “noise” in the system.</source>
        <translation>Poiché trascorriamo molto tempo al chiuso, respiriamo aria «morta» e siamo esposti a dosi eccessive di campi elettromagnetici e talvolta a radioattività e ad altre sostanze tossiche. Qui esaminiamo l’apparato respiratorio e il «rumore» generale del sistema.</translation>
    </message>
    <message>
        <source>Constant stress, the accelerated speed of life, and excessive consumption of information are affecting our Energy, Stress, and Balance levels, and also our nervous system functioning. Psychological balance is taken into consideration here too.</source>
        <translation>Lo stress costante, i ritmi di vita accelerati e l’eccesso di informazioni influiscono sui nostri livelli di energia, stress ed equilibrio, oltre che sul funzionamento del sistema nervoso. Qui si tiene conto anche dell’equilibrio psicologico.</translation>
    </message>
    <message>
        <source>Sleeping in this century is highly disturbed by blue light/electric lights, and excessive use of computers and smartphones. The brain and eyes are being affected the most by an imbalanced sleeping regime.</source>
        <translation>Oggi il sonno è fortemente disturbato dalla luce blu e dall’illuminazione artificiale, e dall’uso eccessivo di computer e smartphone. Cervello e occhi sono i più colpiti da un ritmo del sonno squilibrato.</translation>
    </message>
    <message>
        <source>Hormones control many processes in our body and regulate energy levels. Excessive sexual activity, endocrine disruptions, and many other factors can deplete hormonal energy.</source>
        <translation>Gli ormoni controllano molti processi dell’organismo e regolano i livelli di energia. Un’attività sessuale eccessiva, disturbi endocrini e molti altri fattori possono esaurire l’energia ormonale.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>Sfera dello stile di vita</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Enhance Physical Vitality &amp;amp; Movement&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Let movement become your daily prayer.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily Movement:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk every day:&lt;/b&gt; 30 to 45 minutes at a steady pace, ideally outdoors and in daylight.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Break long sitting:&lt;/b&gt; stand up every 45 to 60 minutes, roll your shoulders and stretch your back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Use every chance:&lt;/b&gt; take the stairs, walk or cycle short distances and carry your own shopping.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Move with joy:&lt;/b&gt; dancing, swimming or playing with children count as movement too.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Therapeutic Exercises:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Morning mobility:&lt;/b&gt; ten minutes of gentle stretching for the lower back, hips and spine.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Core strength:&lt;/b&gt; short, regular sessions of planks or bridges support the pelvis and lower back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Slow practices:&lt;/b&gt; yoga, tai chi or qigong build strength, balance and awareness of the lower dan tien.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Balance work:&lt;/b&gt; stand on one leg while brushing your teeth.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Additional Tips:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm up first:&lt;/b&gt; prepare your joints before any effort and cool down afterwards.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rest well:&lt;/b&gt; muscles grow stronger between sessions, so plan lighter days and sleep enough.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sit well:&lt;/b&gt; feet flat on the floor, hips slightly above the knees, screen at eye level.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Listen to your body:&lt;/b&gt; discomfort is a signal to slow down, not to push through.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Stile di vita olistico per aumentare la vitalità fisica &amp;amp; il movimento&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Faccia del movimento la Sua preghiera quotidiana.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Movimento quotidiano:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Cammini ogni giorno:&lt;/b&gt; da 30 a 45 minuti a passo costante, possibilmente all’aperto e alla luce del giorno.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Interrompa la posizione seduta:&lt;/b&gt; si alzi ogni 45–60 minuti, ruoti le spalle e allunghi la schiena.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sfrutti ogni occasione:&lt;/b&gt; prenda le scale, percorra i tragitti brevi a piedi o in bicicletta e porti da sé la spesa.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Si muova con gioia:&lt;/b&gt; anche ballare, nuotare o giocare con i bambini è movimento.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Esercizi terapeutici:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Mobilità del mattino:&lt;/b&gt; dieci minuti di allungamento dolce per la zona lombare, le anche e la colonna.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Forza del core:&lt;/b&gt; brevi sedute regolari di plank o ponte sostengono il bacino e la zona lombare.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pratiche lente:&lt;/b&gt; yoga, tai chi o qigong sviluppano forza, equilibrio e consapevolezza del dantian inferiore.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Equilibrio:&lt;/b&gt; stia su una gamba sola mentre si lava i denti.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Altri consigli:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Prima il riscaldamento:&lt;/b&gt; prepari le articolazioni prima di ogni sforzo e faccia un defaticamento dopo.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Recuperi bene:&lt;/b&gt; i muscoli si rafforzano tra una seduta e l’altra, quindi preveda giornate più leggere e dorma a sufficienza.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Si sieda bene:&lt;/b&gt; piedi ben appoggiati a terra, anche leggermente più alte delle ginocchia, schermo all’altezza degli occhi.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ascolti il corpo:&lt;/b&gt; un fastidio è un segnale per rallentare, non per stringere i denti.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Ignite Digestive Fire &amp;amp; Nutritional Harmony&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;What, when, and how you eat can turn food into pure energy.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Meal Timing (Eat with the Sun!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm start:&lt;/b&gt; a light, warm breakfast within two hours of waking.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Main meal at midday:&lt;/b&gt; digestion is strongest when the sun is highest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light dinner:&lt;/b&gt; eat early, keep it simple and finish about three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; keep meals at similar times each day and avoid constant snacking.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Golden Rules:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh and whole:&lt;/b&gt; prefer seasonal, home-cooked food with plenty of vegetables, whole grains and pulses.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Moderate portions:&lt;/b&gt; stop when you feel about three-quarters full.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Eat calmly:&lt;/b&gt; sit down, chew slowly, keep screens away from the table and give each meal your attention.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Drink between meals:&lt;/b&gt; take water mostly between meals rather than large amounts with food.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Digestive Boosters:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm water:&lt;/b&gt; a glass of warm water in the morning gently wakes the digestion.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kitchen spices:&lt;/b&gt; ginger, cumin, fennel and coriander support the digestive fire.&lt;/li&gt;&lt;li&gt;&lt;b&gt;A short walk:&lt;/b&gt; ten minutes of easy walking after meals helps digestion and keeps you light.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lighter evenings:&lt;/b&gt; go easy on heavy, fried and very sweet food late in the day.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Stile di vita olistico per accendere il fuoco digestivo &amp;amp; l’armonia alimentare&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Cosa, quando e come mangia può trasformare il cibo in pura energia.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Orari dei pasti (mangiare con il sole!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Un inizio caldo:&lt;/b&gt; una colazione leggera e calda entro due ore dal risveglio.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pasto principale a mezzogiorno:&lt;/b&gt; la digestione è più forte quando il sole è più alto.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cena leggera:&lt;/b&gt; ceni presto e in modo semplice, finendo circa tre ore prima di dormire.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Orari regolari:&lt;/b&gt; consumi i pasti più o meno alle stesse ore ogni giorno ed eviti di spiluccare di continuo.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Regole d’oro:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresco e integrale:&lt;/b&gt; preferisca cibi di stagione cucinati in casa, con molte verdure, cereali integrali e legumi.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Porzioni moderate:&lt;/b&gt; si fermi quando si sente sazio per circa tre quarti.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mangi con calma:&lt;/b&gt; si sieda, mastichi lentamente, tenga gli schermi lontani dalla tavola e dedichi attenzione a ogni pasto.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Beva lontano dai pasti:&lt;/b&gt; beva acqua soprattutto tra un pasto e l’altro, anziché in grandi quantità a tavola.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Aiuti per la digestione:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Acqua tiepida:&lt;/b&gt; un bicchiere d’acqua tiepida al mattino risveglia dolcemente la digestione.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Spezie di cucina:&lt;/b&gt; zenzero, cumino, finocchio e coriandolo sostengono il fuoco digestivo.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Una breve passeggiata:&lt;/b&gt; dieci minuti di camminata tranquilla dopo i pasti aiutano la digestione e La mantengono leggero.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sere più leggere:&lt;/b&gt; la sera limiti i cibi pesanti, fritti e molto dolci.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Harmonize with Your Living Environment&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Your surroundings shape your healing.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Grounding &amp;amp; Earthing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Barefoot time:&lt;/b&gt; walk on grass, sand or soil for a few minutes whenever you can.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Outdoor breaks:&lt;/b&gt; step outside several times a day, even briefly.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Green time:&lt;/b&gt; spend at least two hours a week in parks, forests or by water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mindful steps:&lt;/b&gt; on a walk, notice the ground under your feet and the air on your skin.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Natural Elements:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh air:&lt;/b&gt; open the windows wide for a few minutes every morning and evening.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plants:&lt;/b&gt; green plants freshen indoor air and soften the mood of a room.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural materials:&lt;/b&gt; choose wood, cotton, linen and wool where you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Living Space:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fewer devices:&lt;/b&gt; keep phones and electronics out of the bedroom and switch off the wireless network at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; open the curtains during the day and, if you can, work near a window.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear spaces:&lt;/b&gt; a tidy, uncluttered room calms the mind.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Water Therapy:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Clean water:&lt;/b&gt; drink filtered water in small amounts through the day, at room temperature or warm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contrast showers:&lt;/b&gt; end your shower with half a minute of cool water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural water:&lt;/b&gt; swim or walk by lakes, rivers or the sea when you can.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Stile di vita olistico in armonia con l’ambiente in cui vive&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Ciò che La circonda plasma la Sua guarigione.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Radicamento &amp;amp; earthing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;A piedi nudi:&lt;/b&gt; cammini per qualche minuto su erba, sabbia o terra ogni volta che può.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pause all’aperto:&lt;/b&gt; esca più volte al giorno, anche solo per poco.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Tempo nel verde:&lt;/b&gt; trascorra almeno due ore alla settimana in parchi, boschi o vicino all’acqua.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Passi consapevoli:&lt;/b&gt; durante una passeggiata, senta il terreno sotto i piedi e l’aria sulla pelle.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Elementi naturali:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Aria fresca:&lt;/b&gt; spalanchi le finestre per qualche minuto ogni mattina e ogni sera.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Piante:&lt;/b&gt; le piante verdi rinfrescano l’aria interna e addolciscono l’atmosfera di una stanza.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Materiali naturali:&lt;/b&gt; scelga legno, cotone, lino e lana quando può.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Spazio abitativo:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Meno dispositivi:&lt;/b&gt; tenga telefoni e apparecchi elettronici fuori dalla camera da letto e spenga il Wi-Fi di notte.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Luce naturale:&lt;/b&gt; apra le tende durante il giorno e, se può, lavori vicino a una finestra.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Spazi sgombri:&lt;/b&gt; una stanza ordinata e libera dal superfluo calma la mente.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Idroterapia:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Acqua pulita:&lt;/b&gt; beva acqua filtrata a piccoli sorsi durante la giornata, a temperatura ambiente o tiepida.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Docce alternate:&lt;/b&gt; concluda la doccia con mezzo minuto di acqua fresca.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Acque naturali:&lt;/b&gt; nuoti o passeggi vicino a laghi, fiumi o al mare quando può.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Strengthen Mental Clarity &amp;amp; Emotional Balance&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Peace of mind is the foundation of every other wellness pillar.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Breath &amp;amp; Mind Practices:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Slow breathing:&lt;/b&gt; five minutes of calm belly breathing twice a day, with a longer out-breath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meditation:&lt;/b&gt; ten quiet minutes each morning settle the nervous system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pause points:&lt;/b&gt; take three conscious breaths before meals, calls and meetings.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Body scan:&lt;/b&gt; before sleep, move your attention slowly from head to feet and release tension.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Mindful Living:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Information diet:&lt;/b&gt; set fixed times for news and social media and keep the first and last hour of the day free of them.&lt;/li&gt;&lt;li&gt;&lt;b&gt;One thing at a time:&lt;/b&gt; finish a task before starting the next.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nature:&lt;/b&gt; time outdoors, even a short walk in a park, restores attention and eases tension.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Real breaks:&lt;/b&gt; a short pause away from the screen every ninety minutes.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Emotional Detox:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Journaling:&lt;/b&gt; spend a few minutes writing about what weighs on you, then close the notebook and let it rest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Connection:&lt;/b&gt; talk regularly with people you trust, and ask for support when you need it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Creative release:&lt;/b&gt; music, drawing or dancing let feelings move.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gratitude:&lt;/b&gt; end the day by noting three good things, however small.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Stile di vita olistico per rafforzare la lucidità mentale &amp;amp; l’equilibrio emotivo&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;La pace interiore è la base di ogni altro pilastro del benessere.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Pratiche di respiro &amp;amp; mente:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Respirazione lenta:&lt;/b&gt; cinque minuti di respirazione addominale calma due volte al giorno, con un’espirazione più lunga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meditazione:&lt;/b&gt; dieci minuti di quiete ogni mattina calmano il sistema nervoso.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Punti di pausa:&lt;/b&gt; faccia tre respiri consapevoli prima dei pasti, delle telefonate e delle riunioni.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Scansione corporea:&lt;/b&gt; prima di dormire, porti lentamente l’attenzione dalla testa ai piedi e sciolga le tensioni.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Vivere con consapevolezza:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Dieta informativa:&lt;/b&gt; stabilisca orari fissi per notizie e social media e ne lasci libere la prima e l’ultima ora della giornata.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Una cosa alla volta:&lt;/b&gt; finisca un compito prima di iniziare il successivo.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natura:&lt;/b&gt; il tempo all’aperto, anche una breve passeggiata in un parco, ristora l’attenzione e allenta le tensioni.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pause vere:&lt;/b&gt; una breve pausa lontano dallo schermo ogni novanta minuti.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Detox emotivo:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Diario:&lt;/b&gt; scriva per qualche minuto ciò che Le pesa, poi chiuda il quaderno e lo lasci riposare.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Relazioni:&lt;/b&gt; parli regolarmente con persone di cui si fida e chieda sostegno quando ne ha bisogno.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sfogo creativo:&lt;/b&gt; musica, disegno o danza mettono in movimento i sentimenti.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gratitudine:&lt;/b&gt; chiuda la giornata annotando tre cose belle, anche piccole.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Restore Deep, Restorative Sleep&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Sleep is your built-in healing system. Respect its rhythm.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Optimal Timing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Early nights:&lt;/b&gt; go to bed between 10 and 11 pm, when the body naturally winds down.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fixed rhythm:&lt;/b&gt; wake at the same time every day, weekends included.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning light:&lt;/b&gt; get daylight on your face soon after waking to set your inner clock.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Wind-down hour:&lt;/b&gt; treat the last hour of the evening as a slow, quiet transition to rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sleep Prep Rituals:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens off:&lt;/b&gt; put phones and computers away one hour before bed and dim the lights.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cool, dark room:&lt;/b&gt; keep the bedroom quiet, dark, slightly cool and well aired, and use it for sleep rather than work.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm evening:&lt;/b&gt; a warm herbal drink, light reading, gentle stretching or a warm foot bath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Let the day go:&lt;/b&gt; write tomorrow&apos;s tasks on paper before bed so the mind can rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bonus:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Short naps:&lt;/b&gt; keep daytime naps under 20 minutes and before 3 pm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Early, light dinner:&lt;/b&gt; eat at least three hours before bed and avoid coffee after midday.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daytime activity:&lt;/b&gt; movement and fresh air during the day make it easier to fall asleep at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing in bed:&lt;/b&gt; slow, even breaths with a longer out-breath help the body shift into rest.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Stile di vita olistico per ritrovare un sonno profondo e ristoratore&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Il sonno è il Suo sistema di guarigione integrato. Ne rispetti il ritmo.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Orari ottimali:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;A letto presto:&lt;/b&gt; vada a letto tra le 22 e le 23, quando il corpo rallenta in modo naturale.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ritmo fisso:&lt;/b&gt; si alzi alla stessa ora ogni giorno, fine settimana compresi.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Luce del mattino:&lt;/b&gt; esponga il viso alla luce del giorno poco dopo il risveglio per regolare l’orologio interno.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ora di decompressione:&lt;/b&gt; viva l’ultima ora della sera come un passaggio lento e tranquillo verso il riposo.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rituali della sera:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Schermi spenti:&lt;/b&gt; metta via telefono e computer un’ora prima di coricarsi e abbassi le luci.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Stanza fresca e buia:&lt;/b&gt; mantenga la camera silenziosa, buia, leggermente fresca e ben aerata, e la usi per dormire anziché per lavorare.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Serata tranquilla:&lt;/b&gt; una tisana calda, una lettura leggera, un allungamento dolce o un pediluvio caldo.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lasci andare la giornata:&lt;/b&gt; prima di coricarsi scriva su carta i compiti del giorno dopo, così la mente può riposare.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bonus:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Sonnellini brevi:&lt;/b&gt; i riposini diurni sotto i 20 minuti e prima delle 15.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cena presto e leggera:&lt;/b&gt; mangi almeno tre ore prima di coricarsi ed eviti il caffè dopo mezzogiorno.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Attività di giorno:&lt;/b&gt; movimento e aria fresca durante il giorno rendono più facile addormentarsi la sera.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Respirare a letto:&lt;/b&gt; respiri lenti e regolari, con un’espirazione più lunga, aiutano il corpo a passare al riposo.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Balance Hormones &amp;amp; Internal Rhythms&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Hormonal harmony is the silent architect of your vitality.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Lifestyle Sync:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular days:&lt;/b&gt; steady times for meals, activity and sleep keep inner rhythms stable.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Less stress:&lt;/b&gt; plan a little recovery every day, because ongoing stress unsettles the whole hormonal balance.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light and dark:&lt;/b&gt; morning daylight and dark evenings support natural cycles.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Movement &amp;amp; Monitoring:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderate exercise:&lt;/b&gt; regular and enjoyable movement, not exhausting workouts that drain your energy.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Strength and stretch:&lt;/b&gt; combine muscle work with calm practices such as yoga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your values checked regularly by your doctor, especially when you notice changes in your energy or cycle.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Supplements &amp;amp; Add-ons:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Whole food first:&lt;/b&gt; healthy fats, minerals and vitamins from varied meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Seeds and greens:&lt;/b&gt; flax, pumpkin and sesame seeds and leafy greens enrich everyday meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ask before you take:&lt;/b&gt; discuss any supplement with a qualified professional.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sexual &amp;amp; Reproductive Hormone Support:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderation:&lt;/b&gt; respect the body&apos;s need for rest and recovery.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Warmth:&lt;/b&gt; keep the lower back and pelvis warm, especially in the cold seasons.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Closeness:&lt;/b&gt; affection and emotional intimacy nourish hormonal energy.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Stile di vita olistico per equilibrare ormoni &amp;amp; ritmi interni&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;L’armonia ormonale è l’architetto silenzioso della Sua vitalità.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Vivere in sintonia:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Giornate regolari:&lt;/b&gt; orari stabili per pasti, attività e sonno mantengono stabili i ritmi interni.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meno stress:&lt;/b&gt; preveda ogni giorno un po’ di recupero, perché lo stress prolungato altera l’intero equilibrio ormonale.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Luce e buio:&lt;/b&gt; la luce del mattino e le sere buie sostengono i cicli naturali.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Movimento &amp;amp; controlli:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Esercizio moderato:&lt;/b&gt; movimento regolare e piacevole, non allenamenti sfiancanti che prosciugano l’energia.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Forza e allungamento:&lt;/b&gt; unisca il lavoro muscolare a pratiche calme come lo yoga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Controlli:&lt;/b&gt; faccia verificare regolarmente i Suoi valori dal medico, soprattutto se nota cambiamenti nell’energia o nel ciclo.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Integratori &amp;amp; aggiunte:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Prima il cibo integrale:&lt;/b&gt; grassi sani, minerali e vitamine da pasti variati.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Semi e verdure a foglia:&lt;/b&gt; semi di lino, di zucca e di sesamo e verdure a foglia verde arricchiscono i pasti di ogni giorno.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Chieda prima di assumere:&lt;/b&gt; parli di qualsiasi integratore con un professionista qualificato.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sostegno agli ormoni sessuali &amp;amp; riproduttivi:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderazione:&lt;/b&gt; rispetti il bisogno di riposo e recupero del corpo.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calore:&lt;/b&gt; tenga al caldo la zona lombare e il bacino, soprattutto nelle stagioni fredde.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Vicinanza:&lt;/b&gt; affetto e intimità emotiva nutrono l’energia ormonale.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Medio</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>No web browser could be started to open this page. Please open the address yourself:</source>
        <translation>Non è stato possibile avviare un browser per aprire questa pagina. Aprire manualmente l&apos;indirizzo:</translation>
    </message>
    <message>
        <source>Open page</source>
        <translation>Apri la pagina</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Ricordami</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Non serve connettersi?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Lavora offline</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Elimina il mio account</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <source>Offline scans are not available in this version.</source>
        <translation>Le scansioni offline non sono disponibili in questa versione.</translation>
    </message>
    <message>
        <source>Your password cannot be remembered on this computer: no keyring service is available to keep it safely. Only your login will be remembered.</source>
        <translation>Non è possibile ricordare la password su questo computer: non è disponibile alcun portachiavi per conservarla in modo sicuro. Verrà ricordato solo il nome utente.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Inserire la password</translation>
    </message>
    <message>
        <source>The device configuration is not available in this version.</source>
        <translation>La configurazione del dispositivo non è disponibile in questa versione.</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <translation>Accedi</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>Impossibile inizializzare l&apos;origine dati.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Controllare la connessione a Internet.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Nome utente o password non validi. Riprovare.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Password errata, riprovare.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Si sta usando una versione obsoleta del software %1. Aggiornare %1.</translation>
    </message>
    <message>
        <source>The server refused the login (error code %1).</source>
        <translation>Il server ha rifiutato l&apos;accesso (codice di errore %1).</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Errore di connessione al server. Controllare la connessione a Internet.</translation>
    </message>
    <message>
        <source>Invalid answer from server.</source>
        <translation>Risposta non valida dal server.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Asse Y</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Scala manuale</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Massimo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open File...</source>
        <translation>Apri file...</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>File %1 (*.kvx);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Interrompere l&apos;esperimento.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Impossibile chiudere durante il caricamento.</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Salvataggio delle informazioni di debug</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Attendere. L&apos;operazione può richiedere alcuni istanti.</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Scansione completa</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Scansione dello stress</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Il mio account</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Salva le informazioni di debug...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Un dito</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Ricevuti</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Carica gli esperimenti offline</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Video registrati</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Visualizza le informazioni di debug...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Regola il dispositivo</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Impostazioni...</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Notizie</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>È disponibile una nuova versione di %1 (&lt;b&gt;%2&lt;/b&gt;). Scaricarla e installarla ora?</translation>
    </message>
    <message>
        <source>Can&apos;t close while experiments are being sent.</source>
        <translation>Impossibile chiudere durante l&apos;invio degli esperimenti.</translation>
    </message>
</context>
<context>
    <name>MedWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Modifica le etichette</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Stampa tutto</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Aumenta la scala X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Riduci la scala X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>All&apos;inizio</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Alla fine</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Salva la selezione</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Salva la selezione in un nuovo file</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Aumenta la scala Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Riduci la scala Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Stampa la selezione</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>[*]</source>
        <translation>[*]</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Tagliare la selezione?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Impossibile scrivere il file %1.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Il file è stato modificato.
Salvare le modifiche?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>Impossibile salvare le modifiche. La finestra resta aperta per non perderle.</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Inserire etichette all&apos;inizio e alla fine delle aree di influenza e delle aree di fondo. Il calcolo valuterà la differenza statistica tra queste aree. Usare il tasto destro del mouse per aggiungere un&apos;etichetta.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Modifica le etichette</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Aumenta la scala X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Riduci la scala X</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Aumenta la scala Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Riduci la scala Y</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>All&apos;inizio</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Alla fine</translation>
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
        <translation>Numero di punti</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Deviazione S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Test t di Student</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Test U di Mann-Whitney</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Livello di attività dell&apos;ambiente</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>unità rel.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Ipoattivo / stress geopatogeno</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>Da evitare</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Rallenta drasticamente, sottrae energia</translation>
    </message>
    <message>
        <source>&lt;25</source>
        <translation>&lt;25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Attività bassa</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditazione</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Rallenta il metabolismo, calma</translation>
    </message>
    <message>
        <source>26-40</source>
        <translation>26-40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Attività normale</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Sonno, recupero dell’energia, tempo libero</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Mantiene la normale attività funzionale</translation>
    </message>
    <message>
        <source>41-55</source>
        <translation>41-55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Attività alta</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Lavoro, attività sportive</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Attiva il metabolismo</translation>
    </message>
    <message>
        <source>56-75</source>
        <translation>56-75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Iperattivo</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Iperattivazione, esaurimento rapido</translation>
    </message>
    <message>
        <source>76-100</source>
        <translation>76-100</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Anomalo</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Variazioni caotiche del livello di stress</translation>
    </message>
    <message>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Tipo di ambiente</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Influenza sulla persona</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Livello di attività dell’ambiente, u. r.</translation>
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
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Modifica le etichette</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Stampa tutto</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Aumenta la scala X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Riduci la scala X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>All&apos;inizio</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Alla fine</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Salva la selezione</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Salva la selezione in un nuovo file</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Aumenta la scala Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Riduci la scala Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Stampa la selezione</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nuvola</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Riproduci video</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Tagliare la selezione?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Impossibile scrivere il file %1.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Il file è stato modificato.
Salvare le modifiche?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>Impossibile salvare le modifiche. La finestra resta aperta per non perderle.</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>gen</translation>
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
        <translation>apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mag</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>giu</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>lug</translation>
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
        <translation>ott</translation>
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
        <translation>Area</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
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
        <translation>Deviazione dell&apos;area</translation>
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
        <translation>Area media</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Il livello di autorealizzazione dell&apos;individuo.</translation>
    </message>
    <message>
        <source>The person is confident and does not need to prove anything to anyone. He or she is concentrated on reaching a goal.</source>
        <translation>La persona è sicura di sé e non ha bisogno di dimostrare nulla a nessuno. È concentrata sul raggiungimento di un obiettivo.</translation>
    </message>
    <message>
        <source>The person needs to show or to prove himself or herself to society or to close people.</source>
        <translation>La persona ha bisogno di mettersi in mostra o di dimostrare il proprio valore alla società o alle persone vicine.</translation>
    </message>
    <message>
        <source>The person is very insecure about how others perceive him or her, or is in a panic because of changes in life.</source>
        <translation>La persona è molto insicura di come gli altri la percepiscono, oppure è in preda al panico per dei cambiamenti nella sua vita.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>La persona è depressa o così stanca da non curarsi di chi o di cosa gli altri pensino di lei.</translation>
    </message>
    <message>
        <source>The need to show oneself as a specialist or a leader in the social sphere.</source>
        <translation>Il bisogno di mostrarsi come specialista o leader in ambito sociale.</translation>
    </message>
    <message>
        <source>The need to prove something to oneself or to close people.</source>
        <translation>Il bisogno di dimostrare qualcosa a se stessi o alle persone vicine.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Stabilità della percezione sociale di sé, comfort dell&apos;ambiente sociale.</translation>
    </message>
    <message>
        <source>The person is relaxed, trusts life and is content with the level of comfort around him or her.</source>
        <translation>La persona è rilassata, ha fiducia nella vita ed è soddisfatta del livello di comfort che la circonda.</translation>
    </message>
    <message>
        <source>The person has several equally important tasks and is not sure of success.</source>
        <translation>La persona ha diversi compiti ugualmente importanti e non è sicura di riuscire.</translation>
    </message>
    <message>
        <source>The person is under stress from a loss of security or from global changes in life.</source>
        <translation>La persona è sotto stress per una perdita di sicurezza o per grandi cambiamenti nella sua vita.</translation>
    </message>
    <message>
        <source>The person is tired and exhausted and has no strength to improve his or her comfort or relations.</source>
        <translation>La persona è stanca ed esausta e non ha la forza di migliorare il proprio comfort o le proprie relazioni.</translation>
    </message>
    <message>
        <source>The need for an active, friendly outer atmosphere for work or creativity.</source>
        <translation>Il bisogno di un ambiente esterno attivo e amichevole per il lavoro o la creatività.</translation>
    </message>
    <message>
        <source>The need for comfort for oneself and one&apos;s loved ones, for solitude or for tactile contact.</source>
        <translation>Il bisogno di comfort per sé e per i propri cari, di solitudine o di contatto fisico.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Controllo situazionale.</translation>
    </message>
    <message>
        <source>The person is at peace and needs no control, or controls a concrete situation.</source>
        <translation>La persona è in pace e non ha bisogno di controllo, oppure controlla una situazione concreta.</translation>
    </message>
    <message>
        <source>Too many changes happen at once; the randomness of events is high.</source>
        <translation>Troppi cambiamenti avvengono contemporaneamente; la casualità degli eventi è elevata.</translation>
    </message>
    <message>
        <source>The person is in a panic from an irrational fear or from adverse events beyond control.</source>
        <translation>La persona è in preda al panico per una paura irrazionale o per eventi avversi fuori dal suo controllo.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>La persona è stanca, forse esausta sul piano psico-emotivo. Il controllo situazionale è impossibile.</translation>
    </message>
    <message>
        <source>The need for management and control in society.</source>
        <translation>Il bisogno di gestione e controllo nella società.</translation>
    </message>
    <message>
        <source>The need for management and control in the family.</source>
        <translation>Il bisogno di gestione e controllo in famiglia.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Labilità emotiva.</translation>
    </message>
    <message>
        <source>The person is satisfied with emotional contact; the attention rests on a concrete object.</source>
        <translation>La persona è soddisfatta del contatto emotivo; l&apos;attenzione è rivolta a un oggetto concreto.</translation>
    </message>
    <message>
        <source>The person has a mobile character, or several emotionally demanding objects at once.</source>
        <translation>La persona ha un carattere mobile, oppure più oggetti emotivamente impegnativi allo stesso tempo.</translation>
    </message>
    <message>
        <source>Severe stress, panic, an unstable psycho-emotional state.</source>
        <translation>Stress grave, panico, stato psico-emotivo instabile.</translation>
    </message>
    <message>
        <source>The person is tired and depressed, shows no emotion and seeks no support.</source>
        <translation>La persona è stanca e depressa, non mostra emozioni e non cerca sostegno.</translation>
    </message>
    <message>
        <source>An occupation or an idea of care and love for people in general.</source>
        <translation>Un&apos;occupazione o un ideale di cura e di amore per le persone in generale.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Ci sono persone specifiche e vicine verso cui la persona prova ogni sentimento e da cui si aspetta in cambio affetto.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Disponibilità alla comunicazione.</translation>
    </message>
    <message>
        <source>The person is in harmony: there is no need for communication, but no refusal of it either.</source>
        <translation>La persona è in armonia: non ha bisogno di comunicare, ma neppure lo rifiuta.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and an unreadiness for it, or a lack of communication.</source>
        <translation>Un conflitto tra il bisogno di comunicare e l&apos;impreparazione a farlo, oppure una mancanza di comunicazione.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and an unreadiness for it, causing panic.</source>
        <translation>Un forte conflitto tra il bisogno di comunicare e l&apos;impreparazione a farlo, che provoca panico.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>La persona è molto stanca, forse esausta sul piano psico-emotivo, e non è pronta a comunicare.</translation>
    </message>
    <message>
        <source>The need to communicate with society.</source>
        <translation>Il bisogno di comunicare con la società.</translation>
    </message>
    <message>
        <source>The need to communicate only with close people or on one topic.</source>
        <translation>Il bisogno di comunicare solo con le persone vicine o su un solo argomento.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Equilibrio conscio-subconscio.</translation>
    </message>
    <message>
        <source>The person is calm, has no anxieties and no life-changing decisions pending.</source>
        <translation>La persona è calma, non ha ansie né decisioni importanti in sospeso.</translation>
    </message>
    <message>
        <source>The person is anxious about an undetermined danger or about many disturbing objects.</source>
        <translation>La persona è in ansia per un pericolo indefinito o per molti oggetti inquietanti.</translation>
    </message>
    <message>
        <source>The person is prone to panic attacks; the state of anxiety is unstable.</source>
        <translation>La persona è soggetta ad attacchi di panico; lo stato d&apos;ansia è instabile.</translation>
    </message>
    <message>
        <source>An irrational fear of one object, or a decision forced without the data it needs.</source>
        <translation>Una paura irrazionale di un oggetto, oppure una decisione forzata senza i dati necessari.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in society or at work.</source>
        <translation>Anticipazione degli sviluppi in condizioni di incertezza nella società o al lavoro.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in personal goals, or an intuitive sensing of a close person.</source>
        <translation>Anticipazione degli sviluppi in condizioni di incertezza negli obiettivi personali, oppure percezione intuitiva di una persona vicina.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Il livello di concentrazione intellettuale.</translation>
    </message>
    <message>
        <source>The person is focused on a task that needs intellectual concentration.</source>
        <translation>La persona è concentrata su un compito che richiede concentrazione intellettuale.</translation>
    </message>
    <message>
        <source>The person is mobile by nature, or has several equal intellectual tasks at once.</source>
        <translation>La persona è mobile per natura, oppure ha più compiti intellettuali equivalenti contemporaneamente.</translation>
    </message>
    <message>
        <source>The person is deconcentrated and absent-minded from stress, illness or substances.</source>
        <translation>La persona è deconcentrata e distratta a causa di stress, malattia o sostanze.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>La persona è molto stanca e non è in grado di svolgere attività intellettuali.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>Il bisogno di concentrazione intellettuale su un compito per scopi professionali o socialmente importanti.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>Il bisogno di concentrazione intellettuale su un compito per scopi personali, oppure la missione appassiona la persona.</translation>
    </message>
    <message>
        <source>Stable psychodynamics: a harmonious, stable state; the person is concentrated on one goal.&lt;br&gt;</source>
        <translation>Psicodinamica stabile: uno stato armonioso e stabile; la persona è concentrata su un solo obiettivo.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Mobile psychodynamics: the person is busy with many tasks or emotionally significant objects at once.&lt;br&gt;</source>
        <translation>Psicodinamica mobile: la persona è occupata con molti compiti o oggetti emotivamente significativi contemporaneamente.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unstable psychodynamics: high lability, a weak nervous system, motives that jump from one to another.&lt;br&gt;</source>
        <translation>Psicodinamica instabile: elevata labilità, sistema nervoso debole, motivazioni che saltano dall&apos;una all&apos;altra.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement. Intensive physical activity is needed.</source>
        <translation>Iperattività e forte eccitazione emotiva. È necessaria un&apos;attività fisica intensa.</translation>
    </message>
    <message>
        <source>The person finds it easy to rise and to act.</source>
        <translation>La persona si attiva e agisce con facilità.</translation>
    </message>
    <message>
        <source>The person is highly inhibited: a meditative state, deep concentration or severe fatigue. Mild activity is needed.</source>
        <translation>La persona è fortemente inibita: uno stato meditativo, una concentrazione profonda o una grave stanchezza. È necessaria un&apos;attività leggera.</translation>
    </message>
    <message>
        <source>The person is inclined to sedentary, concentrated work.</source>
        <translation>La persona è portata a un lavoro sedentario e concentrato.</translation>
    </message>
    <message>
        <source>The processes of arousal and inhibition are balanced.</source>
        <translation>I processi di eccitazione e di inibizione sono in equilibrio.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Il livello della psicodinamica</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Caratteristiche neurodinamiche</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Prevalenza dei processi di eccitazione</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Prevalenza dei processi di inibizione</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Preparing your results</source>
        <translation>Preparazione dei risultati</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Attendere. L&apos;operazione può richiedere alcuni istanti.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Ricalcolo delle dita</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Esperimento</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>I dati di calibrazione non esistono o sono obsoleti. Eseguire la calibrazione.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Scansione completa</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Appoggiare il &lt;b&gt;pollice destro (1R)&lt;/b&gt; sull&apos;elettrodo.&lt;br /&gt;&lt;br /&gt;Quindi premere il pulsante &lt;b&gt;SCANSIONA&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Scansione dello stress</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Appoggiare il &lt;b&gt;pollice destro&lt;/b&gt; sulla lente del dispositivo e premere la barra spaziatrice o fare clic su &lt;b&gt;Scansiona&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Un dito</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Appoggiare l&apos;oggetto sulla lente del dispositivo e premere la barra spaziatrice o fare clic su &lt;b&gt;Scansiona&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Aggiungi una nota</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Selezionare il dito da scansionare</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scansiona</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Scansione in serie</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secondi</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Attendere...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Pulizia automatica</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Pulisci</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Ellisse in alto</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analizza</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Impostazioni...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energia (C)</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Scansione completata. Fare clic su &lt;b&gt;Analizza&lt;/b&gt; per inviarla.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Attendere %1 secondi...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Dito da appoggiare sulla lente del dispositivo: &lt;b&gt;%1&lt;/b&gt;. Premere quindi la barra spaziatrice o fare clic su &lt;b&gt;Scansiona&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Errore nel calcolo dei dati. Riprovare.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Rimuovere l&apos;immagine del dito?</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Selezionare la cartella che contiene le immagini delle dita</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Cambiare il dito corrente e ricalcolare?</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Immagine intera</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Immagine %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Attendere. Valutazione del fondo in corso.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Sattrel scan offline and log into the %1 software to view results.</source>
        <translation>Calcolo e visualizzazione non sono disponibili in modalità offline. Eseguire la scansione Sattrel offline e accedere al software %1 per vedere i risultati.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Interrompere l&apos;esperimento?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Inserire l&apos;etichetta</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Calibrazione non riuscita.</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Controllare la posizione del cilindro metallico ed entrambe le estremità di contatto del cavo di calibrazione, quindi riprovare. Se il messaggio compare di nuovo, contattare il rivenditore.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Estrarre l&apos;inserto del cilindro metallico, aerare la zona intorno all&apos;elettrodo di vetro e reinserire il cilindro.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Il prossimo ciclo inizierà tra %n secondo</numerusform>
            <numerusform>Il prossimo ciclo inizierà tra %n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nessuna immagine</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Calibrazione completata.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>Il dispositivo è stato reimpostato.</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Impossibile trovare il dispositivo %1.</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Collegare ora il dispositivo al computer.</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ventola</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Seleziona dispositivo</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Ventola (%1)</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Aggiungi etichetta</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet: a recording stopped now is not kept. Stop experiment ?</source>
        <translation>Non è ancora stato registrato nulla: una registrazione interrotta ora non viene conservata. Interrompere l&apos;esperimento?</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informazioni sul dispositivo</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Inserire il cilindro metallico nella finestra della lente del dispositivo e fare clic su &lt;b&gt;Avvia&lt;/b&gt;. Prima della calibrazione pulire le superfici di vetro con un panno asciutto.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Anteprima dell&apos;immagine</translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>Nuovo esperimento</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Modalità offline</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Inserire il nome della persona o dell&apos;ambiente:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Inserire nome, data di nascita e sesso di un utente esistente esattamente come compaiono nell&apos;account. Se si inseriscono i dati di un nuovo utente nei campi &quot;Lavora offline&quot;, al prossimo accesso verrà creato automaticamente un nuovo profilo.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Iniziare a digitare...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sesso</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Maschio</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femmina</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Scegliere il tipo di scansione:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Scansione completa</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Scansione dello stress</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Scansione di un dito</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Importa vecchio</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Informazioni aggiuntive</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Inserire il nome</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>La scansione è stata salvata. Per vedere i risultati, accedere al software e fare clic su &lt;b&gt;Carica&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Interrompere l&apos;esperimento.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Dita</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Salva tutte le immagini</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Immagine intera</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Immagine %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(dita)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(statistiche)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Selezionare una cartella in cui salvare le immagini</translation>
    </message>
    <message>
        <source>(%1 finger %2)</source>
        <translation>(dito %1, %2)</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Molto basso</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Molto alto</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>Sistema cardiovascolare</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Cuore</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>Colon – discendente</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>Colon – sigmoideo</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Retto</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Intestino cieco</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>Colon – ascendente</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>Colon – trasverso</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duodeno</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Ileo</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Digiuno</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Pancreas</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Fegato</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Cistifellea</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Ipofisi</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Tiroide</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>Ghiandole surrenali</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Colonna – zona cervicale</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Colonna – zona toracica</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Colonna – zona lombare</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Osso sacro</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Coccige, piccolo bacino</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Apparato urogenitale</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Reni</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Orecchie, naso, seno mascellare</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>Gola, laringe, trachea</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Appendice</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Zona cerebrale (vasi)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Apparato respiratorio</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vasi coronarici</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>Zona toracica</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifisi</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Ipotalamo</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Sistema nervoso</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Sistema immunitario</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Milza</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Occhio destro</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Occhio sinistro</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>Mandibola, denti</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Zona cerebrale (corteccia)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Zona addominale</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Occhi</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>Prostata</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>Apparato urogenitale (sinistro)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>Apparato urogenitale (destro)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Rene sinistro</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rene destro</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>Apparato respiratorio (sinistro)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>Apparato respiratorio (destro)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>Zona toracica (sinistra)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>Zona toracica (destra)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Testa</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>Sistema endocrino</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>Apparato muscolo-scheletrico</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>Apparato digerente</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin del Cuore</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin dei Polmoni</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin del Fegato</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin della Milza</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin dei Reni</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin del Pericardio</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang dell&apos;Intestino tenue</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang dell&apos;Intestino crasso</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang della Cistifellea</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang dello Stomaco</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang del Triplice riscaldatore</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang della Vescica</translation>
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
        <translation>Coccige</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Primo incisivo (superiore destro, centrale)</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Secondo incisivo (superiore destro, laterale)</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Canino (superiore destro)</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Primo premolare (superiore destro)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Secondo premolare (superiore destro)</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>Primo molare (superiore destro)</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>Secondo molare (superiore destro)</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Terzo molare (dente del giudizio)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Primo incisivo (superiore sinistro, centrale)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Primo incisivo (superiore sinistro, laterale)</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>Canino</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Primo premolare (superiore sinistro)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Secondo premolare (superiore sinistro)</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>Primo molare (superiore sinistro)</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>Secondo molare (superiore sinistro)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>Incisivo (inferiore sinistro, centrale)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Incisivo (inferiore sinistro, laterale)</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Canino (inferiore sinistro)</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Primo premolare (inferiore sinistro)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Secondo premolare (inferiore sinistro)</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>Primo molare (inferiore sinistro)</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>Secondo molare (inferiore sinistro)</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Incisivo (inferiore destro, centrale)</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Secondo incisivo (inferiore destro, laterale)</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Canino (inferiore destro)</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Primo premolare (inferiore destro)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Secondo premolare (inferiore destro)</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>Primo molare (inferiore destro)</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>Secondo molare (inferiore destro)</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Ghiandole mammarie, apparato respiratorio</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin del Cuore</translation>
    </message>
    <message>
        <source>Element: Fire</source>
        <translation>Elemento: Fuoco</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Sistema cardiovascolare</translation>
    </message>
    <message>
        <source>Cerebral cortex</source>
        <translation>Corteccia cerebrale</translation>
    </message>
    <message>
        <source>Hypothalamus and hypophysis</source>
        <translation>Ipotalamo e ipofisi</translation>
    </message>
    <message>
        <source>Vegetative organs</source>
        <translation>Organi vegetativi</translation>
    </message>
    <message>
        <source>Perspiration, smell perception</source>
        <translation>Sudorazione, percezione degli odori</translation>
    </message>
    <message>
        <source>Maximum activity 11-13 h, minimum activity 23-1 h</source>
        <translation>Attività massima 11-13, attività minima 23-1</translation>
    </message>
    <message>
        <source>The heart rules the blood and its vessels and houses the mind.</source>
        <translation>Il cuore governa il sangue e i vasi e ospita la mente.</translation>
    </message>
    <message>
        <source>Physical Imbalances: palpitations, chest pain, poor circulation, restless sleep, excessive sweating.</source>
        <translation>Squilibri fisici: palpitazioni, dolore al petto, cattiva circolazione, sonno agitato, sudorazione eccessiva.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anxiety, agitation, lack of joy, difficulty expressing feelings.</source>
        <translation>Squilibri emotivi: ansia, agitazione, mancanza di gioia, difficoltà a esprimere i sentimenti.</translation>
    </message>
    <message>
        <source>When Balanced: joy, warmth, clear thinking, openness to others.</source>
        <translation>In equilibrio: gioia, calore, pensiero lucido, apertura verso gli altri.</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin dei Polmoni</translation>
    </message>
    <message>
        <source>Element: Metal</source>
        <translation>Elemento: Metallo</translation>
    </message>
    <message>
        <source>Circulation of liquids and energy</source>
        <translation>Circolazione dei liquidi e dell&apos;energia</translation>
    </message>
    <message>
        <source>Remove endogenous toxins and excess of mucus via lungs and skin</source>
        <translation>Eliminazione delle tossine endogene e del muco in eccesso attraverso polmoni e pelle</translation>
    </message>
    <message>
        <source>Control of skin and hair state</source>
        <translation>Controllo dello stato di pelle e capelli</translation>
    </message>
    <message>
        <source>Partial control of parasympathetic nervous system</source>
        <translation>Controllo parziale del sistema nervoso parasimpatico</translation>
    </message>
    <message>
        <source>Maximum activity 3-5 h, minimum activity 15-17 h</source>
        <translation>Attività massima 3-5, attività minima 15-17</translation>
    </message>
    <message>
        <source>Physical Imbalances: cough, shortness of breath, frequent colds, dry skin, weak voice.</source>
        <translation>Squilibri fisici: tosse, fiato corto, raffreddori frequenti, pelle secca, voce debole.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: grief, sadness, holding on to the past.</source>
        <translation>Squilibri emotivi: dolore, tristezza, attaccamento al passato.</translation>
    </message>
    <message>
        <source>When Balanced: openness, acceptance, the ability to let go.</source>
        <translation>In equilibrio: apertura, accettazione, capacità di lasciar andare.</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin del Fegato</translation>
    </message>
    <message>
        <source>Element: Wood</source>
        <translation>Elemento: Legno</translation>
    </message>
    <message>
        <source>Metabolism and regeneration</source>
        <translation>Metabolismo e rigenerazione</translation>
    </message>
    <message>
        <source>Keep body energy in balance</source>
        <translation>Mantenere in equilibrio l&apos;energia del corpo</translation>
    </message>
    <message>
        <source>Regulate blood flow in compliance with physiological activity</source>
        <translation>Regolazione del flusso sanguigno in base all&apos;attività fisiologica</translation>
    </message>
    <message>
        <source>State of tendon and ligaments of joint</source>
        <translation>Stato dei tendini e dei legamenti articolari</translation>
    </message>
    <message>
        <source>Partial control of eyes and subcortical parts of brain</source>
        <translation>Controllo parziale degli occhi e delle parti sottocorticali del cervello</translation>
    </message>
    <message>
        <source>Maximum activity 1-3 h, minimum activity 13-15 h</source>
        <translation>Attività massima 1-3, attività minima 13-15</translation>
    </message>
    <message>
        <source>Physical Imbalances: headaches, tense muscles and tendons, tired eyes, digestive upset.</source>
        <translation>Squilibri fisici: mal di testa, muscoli e tendini tesi, occhi stanchi, disturbi digestivi.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anger, irritability, frustration.</source>
        <translation>Squilibri emotivi: rabbia, irritabilità, frustrazione.</translation>
    </message>
    <message>
        <source>When Balanced: patience, planning, kindness, flexibility.</source>
        <translation>In equilibrio: pazienza, capacità di pianificare, gentilezza, flessibilità.</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin della Milza</translation>
    </message>
    <message>
        <source>Element: Earth</source>
        <translation>Elemento: Terra</translation>
    </message>
    <message>
        <source>Digestion and intestinal uptake of nutrients</source>
        <translation>Digestione e assorbimento intestinale dei nutrienti</translation>
    </message>
    <message>
        <source>Distribution of energy (taken from food)</source>
        <translation>Distribuzione dell&apos;energia (ricavata dal cibo)</translation>
    </message>
    <message>
        <source>Transportation of liquids</source>
        <translation>Trasporto dei liquidi</translation>
    </message>
    <message>
        <source>Blood and muscles state</source>
        <translation>Stato del sangue e dei muscoli</translation>
    </message>
    <message>
        <source>Anabolic hormones</source>
        <translation>Ormoni anabolici</translation>
    </message>
    <message>
        <source>Maximum activity 9-11 h, minimum activity 21-23 h</source>
        <translation>Attività massima 9-11, attività minima 21-23</translation>
    </message>
    <message>
        <source>Physical Imbalances: poor appetite, bloating, fatigue, weak muscles, easy bruising.</source>
        <translation>Squilibri fisici: scarso appetito, gonfiore, stanchezza, muscoli deboli, facilità ai lividi.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, overthinking, self-doubt.</source>
        <translation>Squilibri emotivi: preoccupazione, rimuginio, insicurezza.</translation>
    </message>
    <message>
        <source>When Balanced: groundedness, care for others, clear focus.</source>
        <translation>In equilibrio: radicamento, cura degli altri, concentrazione lucida.</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin dei Reni</translation>
    </message>
    <message>
        <source>Element: Water</source>
        <translation>Elemento: Acqua</translation>
    </message>
    <message>
        <source>Urogenital functions</source>
        <translation>Funzioni urogenitali</translation>
    </message>
    <message>
        <source>State of bones and nerve tissue</source>
        <translation>Stato delle ossa e del tessuto nervoso</translation>
    </message>
    <message>
        <source>Reproductive functions</source>
        <translation>Funzioni riproduttive</translation>
    </message>
    <message>
        <source>The left meridian corresponds mainly to the urogenital system, the right one to the genital and hormone systems</source>
        <translation>Il meridiano sinistro corrisponde soprattutto al sistema urogenitale, quello destro ai sistemi genitale e ormonale</translation>
    </message>
    <message>
        <source>Maximum activity 17-19 h, minimum activity 5-7 h</source>
        <translation>Attività massima 17-19, attività minima 5-7</translation>
    </message>
    <message>
        <source>Physical Imbalances: lower back pain, cold limbs, frequent urination, low stamina.</source>
        <translation>Squilibri fisici: dolore lombare, estremità fredde, minzione frequente, poca resistenza.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, insecurity, lack of willpower.</source>
        <translation>Squilibri emotivi: paura, insicurezza, mancanza di forza di volontà.</translation>
    </message>
    <message>
        <source>When Balanced: courage, determination, calm strength.</source>
        <translation>In equilibrio: coraggio, determinazione, forza tranquilla.</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin del Pericardio</translation>
    </message>
    <message>
        <source>Regulatory influence to cardiovascular system</source>
        <translation>Influenza regolatrice sul sistema cardiovascolare</translation>
    </message>
    <message>
        <source>Anabolic processes</source>
        <translation>Processi anabolici</translation>
    </message>
    <message>
        <source>State of vessels</source>
        <translation>Stato dei vasi</translation>
    </message>
    <message>
        <source>Maximum activity 19-21 h, minimum activity 7-9 h</source>
        <translation>Attività massima 19-21, attività minima 7-9</translation>
    </message>
    <message>
        <source>Physical Imbalances: chest tightness, irregular pulse, circulation problems.</source>
        <translation>Squilibri fisici: senso di oppressione al petto, polso irregolare, problemi circolatori.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: vulnerability, difficulty trusting, guardedness in relationships.</source>
        <translation>Squilibri emotivi: vulnerabilità, difficoltà a fidarsi, chiusura nelle relazioni.</translation>
    </message>
    <message>
        <source>When Balanced: warm relationships, healthy boundaries, emotional security.</source>
        <translation>In equilibrio: relazioni calorose, confini sani, sicurezza emotiva.</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang dell&apos;Intestino tenue</translation>
    </message>
    <message>
        <source>Digestion in duodenum and thin bowel</source>
        <translation>Digestione nel duodeno e nell&apos;intestino tenue</translation>
    </message>
    <message>
        <source>Intestinal absorption of water in bowel</source>
        <translation>Assorbimento intestinale dell&apos;acqua</translation>
    </message>
    <message>
        <source>Functions of sympathetic system</source>
        <translation>Funzioni del sistema simpatico</translation>
    </message>
    <message>
        <source>Maximum activity 13-15 h, minimum activity 1-3 h</source>
        <translation>Attività massima 13-15, attività minima 1-3</translation>
    </message>
    <message>
        <source>Physical Imbalances: abdominal pain, poor absorption, shoulder and neck tension.</source>
        <translation>Squilibri fisici: dolore addominale, scarso assorbimento, tensione a spalle e collo.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: confusion, difficulty telling what matters from what does not.</source>
        <translation>Squilibri emotivi: confusione, difficoltà a distinguere ciò che conta da ciò che non conta.</translation>
    </message>
    <message>
        <source>When Balanced: clear judgement, good discernment.</source>
        <translation>In equilibrio: giudizio chiaro, buon discernimento.</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang dell&apos;Intestino crasso</translation>
    </message>
    <message>
        <source>Ensure elimination of food wastes, endotoxins and excess of mucus via thick bowel</source>
        <translation>Eliminazione delle scorie alimentari, delle endotossine e del muco in eccesso attraverso l&apos;intestino crasso</translation>
    </message>
    <message>
        <source>Take part in urogenital system work</source>
        <translation>Partecipazione al lavoro del sistema urogenitale</translation>
    </message>
    <message>
        <source>Maximum activity 5-7 h, minimum activity 17-19 h</source>
        <translation>Attività massima 5-7, attività minima 17-19</translation>
    </message>
    <message>
        <source>Physical Imbalances: constipation or loose stools, skin problems, sinus congestion.</source>
        <translation>Squilibri fisici: stitichezza o feci molli, problemi della pelle, congestione dei seni paranasali.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: rigidity, holding on, difficulty letting go.</source>
        <translation>Squilibri emotivi: rigidità, attaccamento, difficoltà a lasciar andare.</translation>
    </message>
    <message>
        <source>When Balanced: release, renewal, a sense of order.</source>
        <translation>In equilibrio: liberazione, rinnovamento, senso dell&apos;ordine.</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang della Cistifellea</translation>
    </message>
    <message>
        <source>Functions of cholecyst</source>
        <translation>Funzioni della colecisti</translation>
    </message>
    <message>
        <source>Partial control of subcortical parts of brain</source>
        <translation>Controllo parziale delle parti sottocorticali del cervello</translation>
    </message>
    <message>
        <source>Maximum activity 23-1 h, minimum activity 11-13 h</source>
        <translation>Attività massima 23-1, attività minima 11-13</translation>
    </message>
    <message>
        <source>Physical Imbalances: side headaches, poor digestion of fats, stiff hips and joints.</source>
        <translation>Squilibri fisici: mal di testa laterale, cattiva digestione dei grassi, rigidità di anche e articolazioni.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: indecision, resentment, timidity.</source>
        <translation>Squilibri emotivi: indecisione, risentimento, timidezza.</translation>
    </message>
    <message>
        <source>When Balanced: decisiveness, initiative, good judgement.</source>
        <translation>In equilibrio: decisione, spirito d&apos;iniziativa, buon giudizio.</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang dello Stomaco</translation>
    </message>
    <message>
        <source>Functions of stomach</source>
        <translation>Funzioni dello stomaco</translation>
    </message>
    <message>
        <source>Metabolism of connective tissue</source>
        <translation>Metabolismo del tessuto connettivo</translation>
    </message>
    <message>
        <source>Maximum activity 7-9 h, minimum activity 19-21 h</source>
        <translation>Attività massima 7-9, attività minima 19-21</translation>
    </message>
    <message>
        <source>Physical Imbalances: heartburn, nausea, irregular appetite, heaviness after meals.</source>
        <translation>Squilibri fisici: bruciore di stomaco, nausea, appetito irregolare, pesantezza dopo i pasti.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, feeling unsupported, restlessness.</source>
        <translation>Squilibri emotivi: preoccupazione, sensazione di mancanza di sostegno, irrequietezza.</translation>
    </message>
    <message>
        <source>When Balanced: contentment, reliability, a nourishing attitude.</source>
        <translation>In equilibrio: appagamento, affidabilità, atteggiamento premuroso.</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang del Triplice riscaldatore</translation>
    </message>
    <message>
        <source>Retrieve energy</source>
        <translation>Recupero dell&apos;energia</translation>
    </message>
    <message>
        <source>Catabolism</source>
        <translation>Catabolismo</translation>
    </message>
    <message>
        <source>Related to hormonal system</source>
        <translation>Legato al sistema ormonale</translation>
    </message>
    <message>
        <source>Maximum activity 21-23 h, minimum activity 9-11 h</source>
        <translation>Attività massima 21-23, attività minima 9-11</translation>
    </message>
    <message>
        <source>Physical Imbalances: swings of body temperature, swelling, hormonal irregularities.</source>
        <translation>Squilibri fisici: sbalzi della temperatura corporea, gonfiori, irregolarità ormonali.</translation>
    </message>
    <message>
        <source>When Balanced: even warmth, good adaptation, harmony between the parts of the body.</source>
        <translation>In equilibrio: calore uniforme, buon adattamento, armonia tra le parti del corpo.</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang della Vescica</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Reni</translation>
    </message>
    <message>
        <source>Maximum activity 3pm – 5pm</source>
        <translation>Attività massima 15 – 17</translation>
    </message>
    <message>
        <source>Physical Imbalances: back and neck stiffness, urinary problems, headaches at the back of the head.</source>
        <translation>Squilibri fisici: rigidità di schiena e collo, disturbi urinari, mal di testa nella parte posteriore del capo.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, impatience, jealousy.</source>
        <translation>Squilibri emotivi: paura, impazienza, gelosia.</translation>
    </message>
    <message>
        <source>When Balanced: endurance, calm, steady energy.</source>
        <translation>In equilibrio: resistenza, calma, energia costante.</translation>
    </message>
    <message>
        <source>Control:</source>
        <translation>Controllo:</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Imposta pagina</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Dimensioni pagina</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margini</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superiore</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferiore</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Numeri di pagina</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Mostra i numeri di pagina</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Posizione verticale</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Posizione orizzontale</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Dimensione del carattere</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Intestazione e piè di pagina</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Intestazione</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Piè di pagina</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vuoto</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 pollici)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 pollici</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Selezionare un&apos;immagine</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>File JPEG (*.jpg *jpeg)
File PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>ParametersWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Dita</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostra l&apos;immagine originale</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Tavolozza energetica</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Tavolozza a contrasto</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analisi della scansione energetica</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(analisi della scansione energetica)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(dita)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Stile di vita</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vertebre</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Denti</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagramma</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organi e sistemi</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Dita e settori</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Selezionare almeno un&apos;opzione</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organi e sistemi</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Dita e settori</translation>
    </message>
</context>
<context>
    <name>PlaceholderLoginDialog</name>
    <message>
        <source>Welcome to %1</source>
        <translation>Benvenuto in %1</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Accedi</translation>
    </message>
</context>
<context>
    <name>PlaceholderMainWindow</name>
    <message>
        <source>Log out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>Elenco vuoto</translation>
    </message>
</context>
<context>
    <name>ProgramWindowsModule</name>
    <message>
        <source>The program&apos;s windows cannot be loaded (%1). Please install the program again.</source>
        <translation>Impossibile caricare le finestre del programma (%1). Reinstallare il programma.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Generale&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nome file&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Creato&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Modificato&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Informazioni utente&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nome&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sesso&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Maschio</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femmina</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Data di nascita&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aggiungi una nota&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Inserire il nome</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Not enough free disk space</source>
        <translation>Spazio libero su disco insufficiente</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 richiede altro spazio libero. Liberare spazio su disco eliminando file vecchi o non necessari.

Spazio libero %2 (%3)</translation>
    </message>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>File Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Esporta in CSV</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>byte</translation>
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
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Chiudi senza salvare</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No updater program is installed.</source>
        <translation>Non è installato alcun programma di aggiornamento.</translation>
    </message>
    <message>
        <source>The updater program %1 was not found or cannot be run.</source>
        <translation>Il programma di aggiornamento %1 non è stato trovato o non può essere eseguito.</translation>
    </message>
    <message>
        <source>The updater program %1 could not be started: %2</source>
        <translation>Impossibile avviare il programma di aggiornamento %1: %2</translation>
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
        <translation>Salva</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Seleziona...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Altri...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Dispositivo collegato</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Dispositivo scollegato</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Connessione all&apos;host</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Connessione remota stabilita</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Connessione remota chiusa</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Errore di connessione: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Lettura byte... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Scrittura byte... %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Impostazione dei parametri di elaborazione dell&apos;immagine...</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>Il download si è interrotto dopo %1 di %2 byte.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_it.html</translation>
    </message>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_it.html</translation>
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
        <translation>Mantieni le proporzioni</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>Ridimensiona immagine</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>Larghezza dell&apos;immagine</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Altezza dell&apos;immagine</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>S</translation>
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
        <translation>Ogni secondo</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>Ogni %1 secondi</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Controllare la connessione a Internet.</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Impossibile creare l&apos;esperimento sul server; contattare l&apos;amministratore.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Nome utente o password non validi. Riprovare.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Password errata, riprovare.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Accesso negato.</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Errore di connessione al server.
Controllare la connessione a Internet.</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamica</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>The image size of the device changed: the video of this recording ends here.</source>
        <translation>Le dimensioni dell&apos;immagine del dispositivo sono cambiate: il video di questa registrazione termina qui.</translation>
    </message>
    <message>
        <source>Nothing was recorded: the recording ended before its first sample, while the background was still being evaluated.</source>
        <translation>Non è stato registrato nulla: la registrazione è terminata prima del primo campione, mentre il fondo era ancora in fase di valutazione.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>The server did not take the recording: %1 The recording is kept as an offline scan and can be uploaded later.</source>
        <translation>Il server non ha accettato la registrazione: %1 La registrazione viene conservata come scansione offline e potrà essere caricata in seguito.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Errore di connessione al server. Controllare la connessione a Internet.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>I dati dell&apos;esperimento sono errati e non possono essere calcolati.</translation>
    </message>
    <message>
        <source>The server refused it (error code %1).</source>
        <translation>Il server l&apos;ha rifiutata (codice di errore %1).</translation>
    </message>
    <message>
        <source>The server did not take the last recording: %1 It is kept as an offline scan and can be uploaded later.</source>
        <translation>Il server non ha accettato l&apos;ultima registrazione: %1 Viene conservata come scansione offline e potrà essere caricata in seguito.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Seleziona dispositivo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Selezionare dall&apos;elenco:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tipo di dispositivo</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nome del dispositivo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Dispositivo selezionato:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Selezionare un dispositivo adatto</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Inserire il nome della cartella</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Selezionare una cartella valida</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luce</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Icone grandi nella barra degli strumenti</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centri nervosi</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vista a colori</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Vista semplice</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Tracciati</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Parametri dei tracciati</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Dimensione del carattere</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Graduazione</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Mostra i secondi</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Mostra i punti</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>Schede principali</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>Schede di confronto</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Colore delle etichette</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Colore della selezione</translation>
    </message>
</context>
<context>
    <name>SettingsWidgets</name>
    <message>
        <source>No</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Condividi immagine</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Error sharing.</source>
        <translation>Errore di condivisione.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Impossibile salvare il file %1.</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Small Editor Form</source>
        <translation>Modulo editor ridotto</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Seleziona il carattere</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Colore del carattere</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <source>Lifestyle</source>
        <translation>Stile di vita</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icona</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <source>Upper</source>
        <translation>Superiore</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Inferiore</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Intervallo di date:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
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
        <translation>Scala automatica</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmi</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Ciclo fisico</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Ciclo emotivo</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Ciclo intellettuale</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Regola il dispositivo</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>the update list address must be https (plain http only on this computer)</source>
        <translation>l&apos;indirizzo dell&apos;elenco degli aggiornamenti deve essere https (http semplice solo su questo computer)</translation>
    </message>
    <message>
        <source>The new version could not be installed automatically.</source>
        <translation>Impossibile installare automaticamente la nuova versione.</translation>
    </message>
    <message>
        <source>You can download it from %1</source>
        <translation>È possibile scaricarla da %1</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>there is no update list address</source>
        <translation>manca l&apos;indirizzo dell&apos;elenco degli aggiornamenti</translation>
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
        <translation>Stato</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Non caricato</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Caricato</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Esperimenti offline</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Errore durante il caricamento del file %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Errore di connessione al server. Controllare la connessione a Internet.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Nome utente o password non validi. Riprovare.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Password errata, riprovare.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>I dati dell&apos;esperimento sono errati e non possono essere calcolati.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Accesso negato.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Controllare la connessione a Internet.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Eliminare l&apos;esperimento?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Errore durante il salvataggio del file %1</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Full Scan</source>
        <translation>Scansione completa</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Scansione dello stress</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Un dito</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analisi della scansione energetica</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vertebre</translation>
    </message>
</context>
<context>
    <name>VantraReport</name>
    <message>
        <source>List empty</source>
        <translation>Elenco vuoto</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>Complessivo</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>Numero totale di file 100 / Dimensione 400 MB / Spazio libero 10 GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Esporta fotogrammi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Attendere l&apos;esportazione dei fotogrammi</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Numero totale di file: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Spazio libero: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Selezionare una cartella in cui salvare il video</translation>
    </message>
    <message>
        <source>These videos could not be saved to &quot;%1&quot;:</source>
        <translation>Non è stato possibile salvare questi video in &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Eliminare il file?</translation>
    </message>
    <message>
        <source>These videos could not be deleted:</source>
        <translation>Non è stato possibile eliminare questi video:</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Errore durante l&apos;esportazione dei fotogrammi del file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Frames could not be exported for these videos:</source>
        <translation>Impossibile esportare i fotogrammi di questi video:</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>The scan file %1 cannot be read.</source>
        <translation>Impossibile leggere il file di scansione %1.</translation>
    </message>
    <message>
        <source>Scans of this kind cannot be shown yet.</source>
        <translation>Le scansioni di questo tipo non possono ancora essere visualizzate.</translation>
    </message>
    <message>
        <source>The scan in %1 cannot be shown.</source>
        <translation>Impossibile visualizzare la scansione in %1.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>File %1 (*.kvx);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Impossibile salvare il file %1.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Visualizza dito</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principale</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spettro</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isolinea</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informazioni sul dispositivo</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostra l&apos;immagine originale</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Tavolozza energetica</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Tavolozza a contrasto</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Mostra i settori</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Mostra i contorni</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Dimensioni dell&apos;immagine</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensioni dell&apos;ellisse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Raggio del cerchio interno</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Area (C)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia (C), ×10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensità media del bagliore</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Rumore interno</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Rumore interno, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lunghezza del contorno interno</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raggio del contorno interno</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lunghezza del contorno esterno</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raggio del contorno esterno</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coefficiente di entropia</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coefficiente di forma</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensità massima</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensità minima:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensità media:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensità di picco:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Larghezza dello spettro:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Posizione dell&apos;istogramma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensità:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Numero di pixel:</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametri dello spettro</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID del chip</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Livello del nero</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Guadagno</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Energia di scarica</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Livello di potenza</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Anticipo</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Tutti i settori</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Immagine intera</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Salva l&apos;immagine del dito</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Area&lt;/b&gt; - quantità di quanti di luce generati dal soggetto, in unità del computer (pixel).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMI-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Area (C)&lt;/b&gt; - rapporto tra l&apos;area del bagliore o del LUMI-gramma e l&apos;area del bagliore del cilindro di calibrazione (per il settore o l&apos;intera immagine).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMI-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Area normalizzata &lt;/b&gt;- rapporto tra l&apos;area del LUMI-gramma e l&apos;area dell&apos;ovale interno.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intensità&lt;/b&gt; - energia media dell&apos;emissione luminosa, in unità del computer.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMI-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Rumore interno&lt;/b&gt; - quantità di luce nel contorno interno del LUMI-gramma, caratteristica dell&apos;attività dell&apos;organismo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energia&lt;/b&gt; - energia della luce in 10&lt;sup&gt;-2&lt;/sup&gt; joule.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energia (C)&lt;/b&gt; - energia corretta in base all&apos;ampiezza angolare dei settori.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMI-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;CE (coefficiente di entropia)&lt;/b&gt; - rapporto tra il contorno esterno e il contorno interno del LUMI-gramma.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMI-gram external contour and S is the LUMI-gram area.</source>
        <translation>&lt;b&gt;CF (coefficiente di forma)&lt;/b&gt; - si calcola con la formula: CF = aL&lt;sup&gt;2&lt;/sup&gt;/S, dove L è la lunghezza del contorno esterno del LUMI-gramma e S è l&apos;area del LUMI-gramma.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Norme dei parametri calcolati per il settore o l&apos;intera immagine.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energia (C)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Molto basso</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Ottimale</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Elevato</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>(%1 finger)</source>
        <translation>(dito %1)</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Visualizza i log</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Digitare per cercare...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Cerca avanti</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Cerca indietro</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Parole intere</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Cancella tutto</translation>
    </message>
</context>
<context>
    <name>VorxEmulator</name>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventola accesa</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Timeout della ventola</translation>
    </message>
</context>
<context>
    <name>VorxLumetra</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Livello del nero [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Guadagno [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Energia di scarica [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frequenza, x100 Hz</translation>
    </message>
</context>
<context>
    <name>VorxLumetra2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Livello di potenza [0..100]</translation>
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
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tipo di dispositivo</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Livello di potenza</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Anticipo</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Livello del nero</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Cavo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventola accesa</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Timeout della ventola</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Taglio a sinistra</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Aggiungi persona</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sesso</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Maschio</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femmina</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Aggiungi una nota</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Modifica persona</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Inserire il nome</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Etichette</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Eliminare l&apos;etichetta?</translation>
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
        <translation>Equilibrio</translation>
    </message>
    <message>
        <source>Joules (×10&lt;sup&gt;-2&lt;/sup&gt;)</source>
        <translation>joule (×10&lt;sup&gt;-2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Joules (×10ˉ²)</source>
        <translation>joule (×10ˉ²)</translation>
    </message>
    <message>
        <source>Energy %1 Joules (×10&lt;sup&gt;-2&lt;/sup&gt;)</source>
        <translation>Energia %1 joule (×10&lt;sup&gt;-2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Energy %1 Joules (×10ˉ²)</source>
        <translation>Energia %1 joule (×10ˉ²)</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Modifica etichetta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Inserire il nome</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>left and right</source>
        <translation>sinistra e destra</translation>
    </message>
    <message>
        <source>left</source>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>right</source>
        <translation>destra</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Controllare la posizione verticale della linea blu di queste dita: %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>Una parte del bagliore del dito è tagliata. Avvicinare queste dita al centro dell&apos;immagine: %1.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Verificare che entrambe le dita siano posizionate correttamente: le dimensioni delle immagini sono troppo diverse.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Verificare che %1 e %2 siano premuti con la stessa forza e nella posizione corretta: le dimensioni delle immagini sono troppo diverse.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Controllare la pressione e il corretto posizionamento delle dita della mano %1 sull&apos;elettrodo. L&apos;ellisse inscritta del pollice non deve essere più piccola di quella delle altre dita.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Controllare la pressione e il corretto posizionamento di indice, medio e anulare della mano %1 sull&apos;elettrodo. Le ellissi inscritte devono avere dimensioni quasi uguali.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Controllare la pressione e il corretto posizionamento delle dita della mano %1 sull&apos;elettrodo. L&apos;ellisse inscritta del mignolo non deve essere più grande di quella delle altre dita.</translation>
    </message>
</context>
</TS>
