<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Bitte Marke eingeben</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> Stunde</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> Minute</translation>
    </message>
    <message>
        <source> second</source>
        <translation> Sekunde</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Marke bearbeiten</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Bitte Namen eingeben</translation>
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
        <translation>Energie</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Anzahl unausgeglichener Organe links</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Anzahl unausgeglichener Organe rechts</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Energiedominanz links</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Energiedominanz rechts</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Resilienz</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energiereserve</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Balance Sympathikus/Parasympathikus</translation>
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
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Erhöht</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Übermäßig</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Vermindert</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Gesteigert</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>Sehr niedrig</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>Vermindert</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Vermindert</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Durchschnittlich</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Vermindert</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Gesteigert</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Hoch</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>DD</source>
        <translation>TT</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>JJJJ</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Details der Energieansicht</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Mittlere Leuchtintensität</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Bewegen Sie den Mauszeiger über ein Bild der Energieansicht, um ein Organ oder System auszuwählen.</translation>
    </message>
</context>
<context>
    <name>AuraSector</name>
    <message>
        <source>%1 (sector: %2)</source>
        <translation>%1 (Sektor: %2)</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorne</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakren</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energiefeld</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Ausgeglichene Ansicht anzeigen</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Bewegen Sie den Mauszeiger über ein Chakra, um seine Beschreibung zu sehen</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Vorher – %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Nachher – %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Energiefeld speichern</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(Energiefeld)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(Chakren)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Felder vergleichen</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Alle Systeme</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Biorhythms</source>
        <translation>Biorhythmen</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Anzeigen ab</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Körperlicher Zyklus</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Emotionaler Zyklus</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intellektueller Zyklus</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>Skript-Editor</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>The scan whose data the parameters below come from (a data source, not source code)</extracomment>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Parameter suchen …</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Alle ausführen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>Fingerbilder exportieren</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message numerus="yes">
        <source>The script was stopped: it ran longer than %n second(s).</source>
        <translation>
            <numerusform>Das Skript wurde angehalten: Es lief länger als %n Sekunde.</numerusform>
            <numerusform>Das Skript wurde angehalten: Es lief länger als %n Sekunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Nicht abgefangene Ausnahme in Zeile %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ergebnisse für %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Das Dokument wurde geändert.
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Skript öffnen</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Skripte (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Skript speichern</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Ordner zum Speichern der Bilder auswählen</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Diese Bilder konnten nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>Image %1x%2</source>
        <translation>Bild %1x%2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>&quot;%1&quot; konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>In die Datei &quot;%1&quot; konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Die Kalibrierung ist fehlgeschlagen. Bitte prüfen Sie den Anschluss des Kalibrierkabels und versuchen Sie es erneut. Besteht das Problem weiterhin, wenden Sie sich an Ihre örtliche Vertretung.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Fehler bei der Datenberechnung. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Falsche Lage des Titanzylinders.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Das Gerät kann nicht kalibriert werden.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>Aufnahmeeinstellungen</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Ellipsenposition</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Sektoren anzeigen</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Ellipsenposition zurücksetzen</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Konturen anzeigen</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Inneres Rauschen</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Inneres Rauschen, %</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Radius des Analysebereichs</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Bild aufnehmen</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Geräteparameter</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamik</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Video aufnehmen</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Gerät nicht verbunden</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>Cannot save the picture to %1.</source>
        <translation>Das Bild kann nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Ellipsenmaße</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Radius des Innenkreises</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normierte Fläche</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie, 10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Mittlere Leuchtintensität</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Länge der inneren Kontur</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Radius der inneren Kontur</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Länge der äußeren Kontur</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Radius der äußeren Kontur</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entropiekoeffizient</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Formkoeffizient</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spektrumparameter</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximale Intensität</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimale Intensität:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Mittlere Intensität:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Spitzenintensität:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spektrumbreite:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Histogrammposition</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensität:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Pixelanzahl:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originalbild anzeigen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalette</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalette</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Kartenliste</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Karte hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Nach Marke filtern</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Messung einfügen</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Suchbegriff eingeben …</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Benutzer &lt;b&gt;%1&lt;/b&gt; löschen?</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>Schlussfolgerungen</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>F</source>
        <translation>W</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>Nummer des Chakras</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Name des Chakras</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Name des Zentrums</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Projektion auf die körperliche Ebene</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Schlüsselwörter</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>Gesteuertes Gefühl</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Psychologische Aspekte</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Körperliche Aspekte</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Funktionelle Ausprägungen</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Wirkung der Arbeit mit dem Chakra</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Alternative Farbe</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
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
        <translation>Rot</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Ende der Wirbelsäule zwischen Anus und Genitalien, Dammbereich</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>Lebenskraft, Stärke, Ausdauer</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>Energie der Erde</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>Geruchssinn</translation>
    </message>
    <message>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>Sicherheit, Besonnenheit, Geduld, Wachsamkeit, Eigennutz, Selbstverteidigung, Kampf</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>Nebenniere, Skelett, Rückgrat, Rückenmark, Niere, Mastdarm</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>Fortpflanzungssystem, Beckenbereich, Geschlechtsorgane, Potenz und Flüssigkeitshaushalt</translation>
    </message>
    <message>
        <source>movement functions, endurance, vital capacity, inner strength, love of living via body fitness</source>
        <translation>Bewegungsfunktionen, Ausdauer, Lebenskraft, innere Stärke, Lebensfreude durch körperliche Fitness</translation>
    </message>
    <message>
        <source>strengthening of the immunity, cheerfulness, endurance, decisiveness, optimism, regaining the zest for life</source>
        <translation>Stärkung der Immunität, Fröhlichkeit, Ausdauer, Entschlossenheit, Optimismus, wiedergewonnene Lebenslust</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Svadhisthana</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4–6 cm unterhalb des Nabels, auf Höhe des Schambeins</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>Anziehungskraft, materielle Kreativität</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>Energie des Lebens</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>Geschmack</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>Leidenschaft, Selbsteinschätzung, Angst, Autorität, Aggressivität, Verachtung, Egoismus, Sparsamkeit</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>Verdauungsapparat, Darm, Urogenitalsystem</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>Nebenniere, Knochen, Zähne, Nägel. Steuert auch Blut, Nieren und Blase</translation>
    </message>
    <message>
        <source>sexual power, sense of taste, enjoyment of food and of bodily pleasure</source>
        <translation>Sexuelle Kraft, Geschmackssinn, Freude am Essen und an körperlichem Genuss</translation>
    </message>
    <message>
        <source>spiritual growth, success in material and creative work</source>
        <translation>Spirituelles Wachstum, Erfolg in materieller und kreativer Arbeit</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5–7 cm oberhalb des Nabels, Solarplexus</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>Wille, Beharrlichkeit, Kraft, Entschlossenheit</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>Moral</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>Sehen</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation>Selbstausdruck, Selbstbehauptung, Mut, Emotionalität, Begeisterung, List, Angst</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>Magen, Bauchspeicheldrüse, Ausscheidungsdrüsen, Leber, Solarplexus</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>Bauchspeicheldrüse, Leber, Verdauungssystem, Milz, Gallenblase und unterer Rücken</translation>
    </message>
    <message>
        <source>coordination of movements, perception of one&apos;s own body</source>
        <translation>Bewegungskoordination, Wahrnehmung des eigenen Körpers</translation>
    </message>
    <message>
        <source>viability, longevity, health, organising ability, clear speech</source>
        <translation>Lebensfähigkeit, Langlebigkeit, Gesundheit, Organisationstalent, klare Sprache</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Anahata</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>Mitte des Brustkorbs</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>Liebe, Güte, Mitgefühl, Harmonie</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>love</source>
        <translation>Liebe</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>Tastorgane</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>Verpflichtung, Verantwortung, Empathie, Nächstenliebe, Unentschlossenheit</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>Herz-Kreislauf-System, Blutkreislauf, Lunge, Schilddrüse, Brustdrüsen</translation>
    </message>
    <message>
        <source>love, tenderness, tactile sensitivity</source>
        <translation>Liebe, Zärtlichkeit, Berührungsempfinden</translation>
    </message>
    <message>
        <source>control of feelings, confidence, harmony of Yang and Yin</source>
        <translation>Beherrschung der Gefühle, Zuversicht, Harmonie von Yang und Yin</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Vishuddha</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>Halsansatz, Thymus</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>Kreativität, Harmonie, Gelassenheit, Selbstverwirklichung</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Äther</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>Kreativität</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>Gehör</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>Emotion, Inspiration, Schöpfung, Geselligkeit, emotional-geistige Aktivität</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>Rückenmark, Kehle, Hals, Speiseröhre, Herz, Lunge</translation>
    </message>
    <message>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>Schilddrüse, Hals, Kehle, Stimme, Atemwege, obere Lunge, Stimmung und Energie</translation>
    </message>
    <message>
        <source>breathing, voice, swallowing, creative expression</source>
        <translation>Atmung, Stimme, Schlucken, kreativer Ausdruck</translation>
    </message>
    <message>
        <source>calmness, clear voice, poetic and prophetic gifts</source>
        <translation>Ruhe, klare Stimme, poetische und prophetische Gaben</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Ajna</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>Mitte des Gehirns, Zirbeldrüse</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>Weisheit, Wille</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>Verstand, Intuition</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>Intuition</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation>Vernunft, Wille, Intellekt, Logik, Empathie, Inspiration, Zielstrebigkeit, Analyse, Vorstellungskraft</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>Gehirn, Hypophyse, Hypothalamus, Kopf, Nervensystem</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>Hypophyse und Zirbeldrüse, Hormonsystem, linke Gehirnhälfte, Nase, Augen, Nebenhöhlen, Nervensystem</translation>
    </message>
    <message>
        <source>visions, imagination, clairvoyance</source>
        <translation>Visionen, Vorstellungskraft, Hellsehen</translation>
    </message>
    <message>
        <source>insight into the essence of things, of past, present and future</source>
        <translation>Einsicht in das Wesen der Dinge, in Vergangenheit, Gegenwart und Zukunft</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Sahasrara</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>Scheitel, höchster Punkt des Kopfes</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>Kosmische Wahrnehmung, Überbewusstsein, Einheit</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>Wille, Bewusstsein, Kreativität</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>Kollektiver Geist</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>Spiritualität, Weisheit, Erleuchtung, Selbstverwirklichung, Selbstlosigkeit, Integrität</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>Gehirn, Zirbeldrüse, Haut, Fortpflanzung, Hormonhaushalt</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>Hypothalamus, Großhirn, rechte Gehirnhälfte, Hypophyse, zentrales Nervensystem, unbewusste Vorgänge</translation>
    </message>
    <message>
        <source>abstract thinking, super-consciousness</source>
        <translation>Abstraktes Denken, Überbewusstsein</translation>
    </message>
    <message>
        <source>super-consciousness, universal consciousness, calm</source>
        <translation>Überbewusstsein, universelles Bewusstsein, Ruhe</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Autonomic Nervous System Centers ANS Centers&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Zentren des vegetativen Nervensystems (VNS-Zentren)&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>Gesteuerte Organe und Systeme:</translation>
    </message>
    <message>
        <source>Physical aspects:</source>
        <translation>Körperliche Aspekte:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>Psychologische Aspekte:</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Psychosomatic approach&lt;/h3&gt;&lt;p&gt;Chakras connect the energetic state of the organs with psychological states. The chakra sectors follow Ayurvedic medicine and differ from the finger sectors of the fingers view. The size of a centre is the energy of its sectors; its left or right orientation is the difference between the energies of the two hands.&lt;/p&gt;&lt;p&gt;The grey/green corridor is normal, the yellow corridors show an average and the red corridors a high deviation. The left side of the chart stands for social life and extroversion, the right side for private life and introversion.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Psychosomatischer Ansatz&lt;/h3&gt;&lt;p&gt;Die Chakren verbinden den energetischen Zustand der Organe mit psychischen Zuständen. Die Chakrasektoren folgen der ayurvedischen Medizin und unterscheiden sich von den Fingersektoren der Fingeransicht. Die Größe eines Zentrums entspricht der Energie seiner Sektoren, seine Ausrichtung nach links oder rechts dem Energieunterschied zwischen beiden Händen.&lt;/p&gt;&lt;p&gt;Der grau-grüne Korridor ist normal, die gelben Korridore zeigen eine mittlere, die roten Korridore eine starke Abweichung. Die linke Seite des Diagramms steht für soziales Leben und Extraversion, die rechte Seite für Privatleben und Introversion.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Theme: survival, security and physical vitality. Extreme introversion: withdrawal into worries about safety, distrust and little drive to act. Extreme extraversion: restless activity, greed and aggressiveness in defending one&apos;s own.</source>
        <translation>Thema: Überleben, Sicherheit und körperliche Vitalität. Extreme Introversion: Rückzug in Sorgen um die eigene Sicherheit, Misstrauen und wenig Antrieb zum Handeln. Extreme Extraversion: rastlose Aktivität, Gier und Aggressivität bei der Verteidigung des Eigenen.</translation>
    </message>
    <message>
        <source>Theme: desire, pleasure and material creativity. Extreme introversion: suppressed desires, shyness and guilt about pleasure. Extreme extraversion: dependence on pleasure and on the approval of others, excess in food and relationships.</source>
        <translation>Thema: Begehren, Lust und materielle Kreativität. Extreme Introversion: unterdrückte Wünsche, Schüchternheit und Schuldgefühle gegenüber der Lust. Extreme Extraversion: Abhängigkeit von Lust und von der Anerkennung anderer, Maßlosigkeit beim Essen und in Beziehungen.</translation>
    </message>
    <message>
        <source>Theme: will, self-esteem and personal power. Extreme introversion: low self-esteem, indecision and avoiding conflicts. Extreme extraversion: the need to dominate and control, ambition at any price and anger.</source>
        <translation>Thema: Wille, Selbstwertgefühl und persönliche Kraft. Extreme Introversion: geringes Selbstwertgefühl, Unentschlossenheit und Konfliktvermeidung. Extreme Extraversion: das Bedürfnis zu dominieren und zu kontrollieren, Ehrgeiz um jeden Preis und Wut.</translation>
    </message>
    <message>
        <source>Theme: love, compassion and relationships. Extreme introversion: emotional distance, loneliness and fear of being hurt. Extreme extraversion: self-sacrifice, jealousy and losing oneself in the needs of others.</source>
        <translation>Thema: Liebe, Mitgefühl und Beziehungen. Extreme Introversion: emotionale Distanz, Einsamkeit und die Angst, verletzt zu werden. Extreme Extraversion: Selbstaufopferung, Eifersucht und das Sich-Verlieren in den Bedürfnissen anderer.</translation>
    </message>
    <message>
        <source>Theme: communication, self-expression and creativity. Extreme introversion: difficulty in expressing oneself and holding back one&apos;s ideas. Extreme extraversion: talking too much, not listening and the need to be heard.</source>
        <translation>Thema: Kommunikation, Selbstausdruck und Kreativität. Extreme Introversion: Schwierigkeiten, sich auszudrücken, und das Zurückhalten der eigenen Ideen. Extreme Extraversion: Vielrederei, mangelndes Zuhören und das Bedürfnis, gehört zu werden.</translation>
    </message>
    <message>
        <source>Theme: intellect, intuition and insight. Extreme introversion: living in one&apos;s thoughts, brooding and detachment from reality. Extreme extraversion: imposing one&apos;s views, suspicion of the motives of others and intellectual arrogance.</source>
        <translation>Thema: Intellekt, Intuition und Einsicht. Extreme Introversion: Leben in den eigenen Gedanken, Grübeln und Realitätsferne. Extreme Extraversion: das Aufdrängen der eigenen Ansichten, Misstrauen gegenüber den Beweggründen anderer und intellektuelle Überheblichkeit.</translation>
    </message>
    <message>
        <source>Theme: spirituality, meaning and unity. Extreme introversion: isolation from the world and a sense of meaninglessness. Extreme extraversion: a mission to save others, spiritual pride and losing touch with everyday life.</source>
        <translation>Thema: Spiritualität, Sinn und Einheit. Extreme Introversion: Abkapselung von der Welt und ein Gefühl der Sinnlosigkeit. Extreme Extraversion: das Sendungsbewusstsein, andere retten zu müssen, spiritueller Hochmut und der Verlust der Bodenhaftung im Alltag.</translation>
    </message>
    <message>
        <source>Nervous system center 1</source>
        <translation>Nervenzentrum 1</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>Nervenzentrum 2</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>Nervenzentrum 3</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>Nervenzentrum 4</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>Nervenzentrum 5</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>Nervenzentrum 6</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>Nervenzentrum 7</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Asymmetrie</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Mittlere Energie</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Info zum Nervenzentrum</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Info zum Chakra</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Extravert</source>
        <translation>Extravertiert</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Soziales Leben</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Auf andere gerichtet</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Introvertiert</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Innere Gefühle</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Auf sich selbst gerichtet</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Zuhause</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>Dynamik der Chakren</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>Chakra-Asymmetrie %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorne</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originalbild anzeigen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalette</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalette</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>Der Vergleich von drei aufeinanderfolgenden Scans liefert zusätzliche Informationen durch eine Analyse des psychoemotionalen Zustands.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Aus dem Vergleich entfernen?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Erstellt (Dauer)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare parameters</source>
        <translation>Parameter vergleichen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Lebensstil</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energiefeld</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakren</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagramm</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiediagramm</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Flächendiagramm</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafiken</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Neurodynamik</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Kurven</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Punktwolke</translation>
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
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Farbige Ansicht</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervenzentren</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Energie links</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Energie vorne</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Energie rechts</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Ausrichtung der Chakren</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Ausrichtung der Nervenzentren</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Wird geladen … (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Gesamtbild</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Vergleich %1 – Kurven</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Vergleich %1 – Diagramme</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Vergleich %1 – Punktwolke</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Vergleich %1</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Vergleich %1 – Statistik</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Energiefelder vergleichen</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Diagramme vergleichen</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Balance %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Felder vergleichen</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>The table could not be written.</source>
        <translation>Die Tabelle konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodynamische Merkmale</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>Energiereserve* %1%</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>Das Bild konnte nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Sehr niedrig</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Sehr hoch</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be written to %1.</source>
        <translation>Das Bild konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written to %1.</source>
        <translation>Die PDF-Datei konnte nicht unter %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Finger und Sektoren</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sektor</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organe und Systeme</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Organ</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>Energie L</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Energie R</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Formfaktor L</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Formfaktor R</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energiefeld</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorne</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Lebensstil</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energieabweichung</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Wirbel</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zähne</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagramm</translation>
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
        <translation>TT</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>JJJJ</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>Datumsfilter</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>DebugInfoActions</name>
    <message>
        <source>Please enter password</source>
        <translation>Bitte Passwort eingeben</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Diagnoseinformationen speichern</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>ZIP-Dateien (*.zip)</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>Gerätekonfiguration</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isolinie</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>QC-Prüfung</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Ungefiltertes Bild</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Konturen anzeigen</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Bildmitte anzeigen</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>Bildmitte (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie oberer Sektor, 10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie unterer Sektor, 10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie linker Sektor, 10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie rechter Sektor, 10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>Differenz oben/unten, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>Differenz links/rechts, %</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Gefiltertes Spektrum anzeigen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>Innere Ellipse</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energiebalance</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>Ladungssteuerung</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Verbindung wird hergestellt … Bitte warten.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Rauschfilter</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Bild aufnehmen</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Parameter lesen</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Scanserie</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Anzahl der Bilder</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> Sekunden</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Geräteparameter</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>Die Datei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>The picture cannot be saved to %1.</source>
        <translation>Das Bild kann nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Gerät nicht verbunden</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>Läuft …</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Bitte nehmen Sie den Metallzylinder-Einsatz heraus, lüften Sie den Bereich um die Glaselektrode und setzen Sie den Metallzylinder-Einsatz wieder ein.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Der nächste Zyklus beginnt in %n Sekunde</numerusform>
            <numerusform>Der nächste Zyklus beginnt in %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>Falscher Innenradius: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>Falsche Energiebalance zwischen oberem und unterem Bildteil %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>Falsche Energiebalance zwischen linkem und rechtem Bildteil %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>Parameter sind nicht vorhanden</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>Neuer Wert gesetzt: %1</translation>
    </message>
    <message>
        <source>The new value %1 was not written to the device</source>
        <translation>Der neue Wert %1 wurde nicht in das Gerät geschrieben</translation>
    </message>
    <message>
        <source>The device did not confirm the new charge control value. The QC Check is not complete; please run it again.</source>
        <translation>Das Gerät hat den neuen Wert der Ladungssteuerung nicht bestätigt. Die QC-Prüfung ist nicht abgeschlossen; bitte führen Sie sie erneut aus.</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>QC-Prüfung bestanden.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>Bitte beenden Sie die QC-Prüfung.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Ellipsenmaße</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Radius des Innenkreises</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normierte Fläche</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie, 10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Mittlere Leuchtintensität</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Länge der inneren Kontur</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Radius der inneren Kontur</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Länge der äußeren Kontur</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Radius der äußeren Kontur</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entropiekoeffizient</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Formkoeffizient</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spektrumparameter</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximale Intensität</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimale Intensität:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Mittlere Intensität:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Spitzenintensität:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spektrumbreite:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Histogrammposition</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensität:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Pixelanzahl:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originalbild anzeigen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalette</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalette</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Geräteinformationen werden geladen …</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Fehler beim Laden der Daten</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Inbetriebnahmedatum</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Datum der letzten Aufnahme</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Datum der letzten Kalibrierung</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Gesamtzahl der Scans</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Gesamtzahl der Aufnahmen</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>Ungültiger Rückgabewert</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Änderungen übernehmen</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Bitte Namen eingeben</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Eine Voreinstellung mit diesem Namen ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Voreinstellung löschen?</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>Rechtes Auge</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Rechtes Ohr, Nase, Kieferhöhle</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Kiefer, Zähne rechte Seite</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Schilddrüse, Rachen, Kehlkopf, Luftröhre</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Kiefer, Zähne linke Seite</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Linkes Ohr, Nase, Kieferhöhle</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Linkes Auge</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Gehirnzone (Kortex)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Wirbelsäule – Halsbereich</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Wirbelsäule – Brustbereich</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Wirbelsäule – Lendenbereich</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Kreuzbein, Prostata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Kreuzbein</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Steißbein, kleines Becken, Prostata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Steißbein, kleines Becken</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Blinddarm</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Wurmfortsatz</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Aufsteigender Dickdarm</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Querkolon</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Brustbereich, Atmungssystem</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Immunsystem</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Gallenblase</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Leber</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rechte Niere</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Herz-Kreislauf-System</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Gehirnzone (Gefäße)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hypophyse</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Schilddrüse</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Bauchspeicheldrüse</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Nebenniere</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Urogenitalsystem</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Milz</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Nervensystem</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hypothalamus</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Zirbeldrüse</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Zwölffingerdarm</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Krummdarm</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Atmungssystem</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Brustdrüsen, Atmungssystem</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Herzkranzgefäße</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Absteigender Dickdarm</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Sigmoid</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Mastdarm, Prostata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Mastdarm</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Linke Niere</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Bauchraum</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Linke Herzhälfte</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Leerdarm</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Rechte Herzhälfte</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Beschriftungen anzeigen</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Titel anzeigen</translation>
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
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Zugeordnete Elemente</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Steuert</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Verbunden mit den folgenden Organen</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Mögliche Anzeichen eines Ungleichgewichts</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Zum Ausgleich empfiehlt der Ayurveda</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energieabweichung</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abweichung</translation>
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
        <translation>Luft und Äther (Raum)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>Bewegung, einschließlich Atmung, Kreislauf und Nervenimpulse</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>Dickdarm, Gehirn, Oberschenkel, Knochen, Niere, Harnblase, Bauchspeicheldrüse</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>Angst, Schlaflosigkeit, trockene Haut und Verdauungsprobleme</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>Warme und nahrhafte Speisen, Routine und Praktiken, die Erdung und Entspannung fördern</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>Feuer und Wasser</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>Verdauung, Stoffwechsel und Energiegewinnung</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>Dünndarm, Leber, Milz, Gallenblase, Niere, Herz, Bauchspeicheldrüse</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>Reizbarkeit, Entzündungen, Übersäuerung und Hautprobleme</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>Kühlende und beruhigende Speisen, Achtsamkeit und Aktivitäten, die einen ruhigen, gelassenen Zustand fördern</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>Erde und Wasser</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>Struktur und Geschmeidigkeit im Körper</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>Magen, Lunge, Perikard, Dreifacher Erwärmer, Harnblase, Bauchspeicheldrüse</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>Trägheit, Gewichtszunahme, Verschleimung und Atemwegsprobleme</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>Warme und leichte Speisen, regelmäßige Bewegung und Aktivitäten, die anregen und wärmen</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energieabweichung</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Zugeordnete Elemente</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Steuert</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Verbunden mit den folgenden Organen</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Mögliche Anzeichen eines Ungleichgewichts</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Zum Ausgleich empfiehlt der Ayurveda</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas that govern the physiological and psychological functions of the human body. These doshas are known as Vata, Pitta, and Kapha. According to Ayurvedic philosophy, everyone has a unique combination of these doshas, known as their Prakriti (constitution), which influences their physical, mental, and emotional characteristics. Imbalances in the doshas are believed to be the root cause of various health issues.</source>
        <translation>Ayurveda, ein altes Heilsystem aus Indien, kennt drei grundlegende Energien oder Doshas, die die körperlichen und seelischen Funktionen des Menschen steuern: Vata, Pitta und Kapha. Nach ayurvedischer Lehre hat jeder Mensch eine einzigartige Kombination dieser Doshas, seine Prakriti (Konstitution), die seine körperlichen, geistigen und emotionalen Eigenschaften prägt. Ungleichgewichte der Doshas gelten als die eigentliche Ursache vieler Gesundheitsprobleme.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Energieabweichung</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Info zum Dosha</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The server or account changed before the download ended.</source>
        <translation>Server oder Konto haben sich geändert, bevor der Download abgeschlossen war.</translation>
    </message>
    <message>
        <source>The server sent another scan than the one in the list.</source>
        <translation>Der Server hat einen anderen Scan als den der Liste gesendet.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Dokument bearbeiten</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Blocksatz</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Dokument drucken</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>Das Dokument konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>Fingerbild bearbeiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Pinselgröße</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Ellipse bearbeiten</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Ellipse zurücksetzen</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Bild bearbeiten</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Füllfarbe</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Offline-Messung bearbeiten</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Fehler beim Speichern der Datei %1</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Edit Style Form</source>
        <translation>Stilformular bearbeiten</translation>
    </message>
    <message>
        <source>Apply style</source>
        <translation>Stil anwenden</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Organ</source>
        <translation>Organ</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Sehr niedrig</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
</context>
<context>
    <name>EnergyCompareReport</name>
    <message>
        <source>Energy,%1</source>
        <translation>Energie,%1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS links</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS rechts</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiediagramm</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Lebensstil</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Elevated stress is a meaningful health signal, not merely a sign that you need to &amp;laquo;relax&amp;raquo;. The most effective approach is usually &lt;b&gt;multimodal&lt;/b&gt;: identify the main stressors, restore sleep and daily rhythms, add regular moderate movement, use brief techniques that calm the nervous system, and get professional support when symptoms persist or impair daily functioning. Self-help approaches endorsed by the WHO include grounding, disengaging from unhelpful thoughts, acting on personal values, being kind to yourself and making room for difficult emotions.</source>
        <translation>Erhöhter Stress ist ein ernst zu nehmendes Gesundheitssignal und nicht bloß ein Zeichen, dass Sie sich &amp;laquo;entspannen&amp;raquo; müssen. Am wirksamsten ist meist ein &lt;b&gt;multimodales&lt;/b&gt; Vorgehen: die wichtigsten Stressoren erkennen, Schlaf und Tagesrhythmus wiederherstellen, regelmäßige moderate Bewegung einbauen, kurze Techniken zur Beruhigung des Nervensystems nutzen und sich fachliche Unterstützung holen, wenn Beschwerden anhalten oder den Alltag beeinträchtigen. Zu den von der WHO empfohlenen Selbsthilfeansätzen gehören Erdung, Abstand von wenig hilfreichen Gedanken, Handeln nach den eigenen Werten, Freundlichkeit sich selbst gegenüber und Raum für schwierige Gefühle.</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Empfehlungen</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>Sofortmaßnahmen</translation>
    </message>
    <message>
        <source>Breathe slowly for 3-5 minutes, making the exhalation slightly longer than the inhalation, without forcing deep breaths.</source>
        <translation>Atmen Sie 3–5 Minuten langsam und lassen Sie die Ausatmung etwas länger dauern als die Einatmung, ohne tiefe Atemzüge zu erzwingen.</translation>
    </message>
    <message>
        <source>Take a short walk, stretch, or change environment when tension escalates.</source>
        <translation>Gehen Sie kurz spazieren, dehnen Sie sich oder wechseln Sie die Umgebung, wenn die Anspannung steigt.</translation>
    </message>
    <message>
        <source>Reduce simultaneous demands: choose one controllable next action instead of trying to solve everything at once.</source>
        <translation>Verringern Sie gleichzeitige Anforderungen: Wählen Sie einen nächsten Schritt, den Sie beeinflussen können, statt alles auf einmal lösen zu wollen.</translation>
    </message>
    <message>
        <source>Limit repeated exposure to distressing news, work messages and social media, particularly before sleep.</source>
        <translation>Begrenzen Sie belastende Nachrichten, Arbeitsnachrichten und soziale Medien, besonders vor dem Schlafen.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>Lassen Sie Ihr Telefon nachts nicht neben dem Bett liegen.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>Tägliche Grundlagen</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep a consistent sleep and wake schedule of about 7-9 hours for most adults.</source>
        <translation>Guter Schlaf ist das Wichtigste: Halten Sie feste Schlafens- und Aufstehzeiten ein, für die meisten Erwachsenen etwa 7–9 Stunden.</translation>
    </message>
    <message>
        <source>Build toward regular moderate physical activity; when you feel depleted, start with 10-20 minutes of walking and increase gradually.</source>
        <translation>Bauen Sie schrittweise regelmäßige moderate Bewegung auf; wenn Sie erschöpft sind, beginnen Sie mit 10–20 Minuten Gehen und steigern Sie langsam.</translation>
    </message>
    <message>
        <source>Eat regular, balanced meals and do not use alcohol, nicotine, sedatives or other substances as your main way of coping.</source>
        <translation>Essen Sie regelmäßig und ausgewogen und nutzen Sie Alkohol, Nikotin, Beruhigungsmittel oder andere Substanzen nicht als wichtigstes Mittel zur Bewältigung.</translation>
    </message>
    <message>
        <source>Plan genuine recovery time with enjoyable activities that are not about performance.</source>
        <translation>Planen Sie echte Erholungszeit mit angenehmen Tätigkeiten ein, bei denen es nicht um Leistung geht.</translation>
    </message>
    <message>
        <source>Keep in contact with at least one supportive person: social connection protects you during prolonged stress.</source>
        <translation>Halten Sie Kontakt zu mindestens einem unterstützenden Menschen: Soziale Verbundenheit schützt Sie bei anhaltendem Stress.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>Psychologische Strategien</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1-2 weeks: triggers, bodily symptoms, thoughts, sleep, caffeine and alcohol, and what helped.</source>
        <translation>Führen Sie 1–2 Wochen lang ein kurzes Stresstagebuch: Auslöser, körperliche Beschwerden, Gedanken, Schlaf, Koffein und Alkohol und was geholfen hat.</translation>
    </message>
    <message>
        <source>Separate the problems you can control from those you cannot: take a small action on the first, and practise acceptance and redirected attention for the second.</source>
        <translation>Trennen Sie Probleme, die Sie beeinflussen können, von denen, die Sie nicht beeinflussen können: Gehen Sie bei den ersten einen kleinen Schritt, üben Sie bei den zweiten Akzeptanz und lenken Sie Ihre Aufmerksamkeit um.</translation>
    </message>
    <message>
        <source>Consider cognitive-behavioural therapy, mindfulness-based therapy or a structured WHO self-help programme; guided self-help is useful when therapy is hard to reach.</source>
        <translation>Erwägen Sie eine kognitive Verhaltenstherapie, eine achtsamkeitsbasierte Therapie oder ein strukturiertes Selbsthilfeprogramm der WHO; angeleitete Selbsthilfe ist nützlich, wenn eine Therapie schwer erreichbar ist.</translation>
    </message>
    <message>
        <source>When work is a major contributor, discuss realistic priorities, boundaries, workload and recovery periods rather than relying on individual coping alone.</source>
        <translation>Wenn die Arbeit wesentlich beiträgt, besprechen Sie realistische Prioritäten, Grenzen, Arbeitsmenge und Erholungszeiten, statt sich allein auf die eigene Bewältigung zu verlassen.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>Setzen Sie in den nächsten zwei Wochen auf Regelmäßigkeit statt auf Intensität:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>Feste Schlafens- und Aufstehzeiten.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>An den meisten Tagen zwanzig Minuten sanfte bis mäßige Bewegung.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>Zweimal täglich fünf Minuten langsames Atmen oder Erdungsübungen.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>Ein bedeutsamer sozialer Kontakt täglich oder mehrmals pro Woche.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>Ein klar umrissener, machbarer Schritt gegen den Hauptstressor.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week: sleep, perceived stress, mood, functioning and coping behaviours.</source>
        <translation>Ein kurzer Rückblick am Ende jeder Woche: Schlaf, empfundener Stress, Stimmung, Leistungsfähigkeit und Bewältigungsverhalten.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of &amp;laquo;trying to relax.&amp;raquo; It reflects sustained activation of the stress response and can affect sleep, concentration, mood, blood pressure, digestion, immunity, and daily functioning. The most effective approach combines immediate calming strategies with longer-term changes and, when necessary, professional support.</source>
        <translation>Starker Stress lässt sich nicht einfach durch &amp;laquo;Entspannungsversuche&amp;raquo; lösen. Er spiegelt eine anhaltende Aktivierung der Stressreaktion wider und kann Schlaf, Konzentration, Stimmung, Blutdruck, Verdauung, Immunsystem und Alltag beeinträchtigen. Am wirksamsten ist die Verbindung von sofort beruhigenden Strategien mit längerfristigen Veränderungen und, wenn nötig, fachlicher Unterstützung.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>Vorrangige Maßnahmen</translation>
    </message>
    <message>
        <source>Breathe slowly for 2-5 minutes: inhale gently for about 4 seconds and exhale for about 6; stop if you feel dizzy or uncomfortable.</source>
        <translation>Atmen Sie 2–5 Minuten langsam: etwa 4 Sekunden sanft ein und etwa 6 Sekunden aus; hören Sie auf, wenn Ihnen schwindlig oder unwohl wird.</translation>
    </message>
    <message>
        <source>Reduce stimulation for a while: screens, notifications, caffeine and stressful conversations.</source>
        <translation>Verringern Sie eine Zeit lang die Reize: Bildschirme, Benachrichtigungen, Koffein und belastende Gespräche.</translation>
    </message>
    <message>
        <source>When you are exhausted or overstimulated, choose a gentle walk or light stretching instead of intense exercise.</source>
        <translation>Wenn Sie erschöpft oder überreizt sind, wählen Sie einen ruhigen Spaziergang oder leichtes Dehnen statt intensiven Trainings.</translation>
    </message>
    <message>
        <source>Use a grounding technique: name five things you see, four you feel, three you hear, two you smell and one you taste.</source>
        <translation>Nutzen Sie eine Erdungstechnik: Nennen Sie fünf Dinge, die Sie sehen, vier, die Sie spüren, drei, die Sie hören, zwei, die Sie riechen, und eines, das Sie schmecken.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>Nutzen Sie Alkohol, Nikotin oder Beruhigungsmittel nicht als wichtigstes Mittel zur Bewältigung.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>Tägliche Empfehlungen</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule, with a calming wind-down period before bed.</source>
        <translation>Halten Sie feste Schlafens- und Aufstehzeiten ein und gönnen Sie sich vor dem Schlafengehen eine ruhige Phase zum Abschalten.</translation>
    </message>
    <message>
        <source>Get daylight exposure and gentle physical activity during the day.</source>
        <translation>Gehen Sie tagsüber ans Tageslicht und bewegen Sie sich sanft.</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables, whole grains and enough fluid, rather than relying on sugar or excessive caffeine for energy.</source>
        <translation>Essen Sie regelmäßig mit Eiweiß, Gemüse, Vollkornprodukten und ausreichend Flüssigkeit, statt sich für Energie auf Zucker oder viel Koffein zu verlassen.</translation>
    </message>
    <message>
        <source>Divide demanding tasks into smaller steps and schedule brief pauses before exhaustion develops.</source>
        <translation>Teilen Sie anspruchsvolle Aufgaben in kleinere Schritte und planen Sie kurze Pausen ein, bevor Erschöpfung entsteht.</translation>
    </message>
    <message>
        <source>Protect boundaries around work and communication, especially outside working hours.</source>
        <translation>Schützen Sie Grenzen bei Arbeit und Erreichbarkeit, besonders außerhalb der Arbeitszeit.</translation>
    </message>
    <message>
        <source>Do one restorative activity a day that is not about performance: nature, music, social connection, mindfulness or a hobby.</source>
        <translation>Gönnen Sie sich täglich eine erholsame Tätigkeit, bei der es nicht um Leistung geht: Natur, Musik, Kontakt mit anderen, Achtsamkeit oder ein Hobby.</translation>
    </message>
    <message>
        <source>For one to two weeks, note your stress triggers, sleep, caffeine, symptoms and recovery, without letting the notes become another source of stress.</source>
        <translation>Notieren Sie ein bis zwei Wochen lang Ihre Stressauslöser, Schlaf, Koffein, Beschwerden und Erholung, ohne dass die Notizen selbst zur Stressquelle werden.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>Dringende Warnzeichen</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, severe shortness of breath, fainting, new neurological symptoms or thoughts of self-harm. If you are in immediate danger, contact local emergency services or a crisis service.</source>
        <translation>Suchen Sie sofort ärztliche Hilfe bei Brustschmerzen, starker Atemnot, Ohnmacht, neuen neurologischen Symptomen oder Gedanken an Selbstverletzung. Bei unmittelbarer Gefahr wenden Sie sich an den örtlichen Notruf oder einen Krisendienst.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>Praktisches Fazit</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>Ein sinnvoller Plan für den Anfang:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>Schlaf- und Essenszeiten stabilisieren.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>Täglich leichte Bewegung und kurze Atemübungen einbauen.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>Koffein und unnötige Reize reduzieren.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>Die wichtigsten Stressoren erkennen und verändern.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>Lassen Sie sich fachlich untersuchen, wenn die Beschwerden anhalten, stark sind oder sich verschlimmern.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>Ziel ist nicht, jeden Stress zu beseitigen, sondern die Fähigkeit wiederherzustellen, sich zwischen belastenden Phasen zu erholen.</translation>
    </message>
    <message>
        <source>Low energy and high stress reinforce each other: stress impairs sleep, appetite, concentration and recovery, and insufficient recovery makes ordinary demands feel more stressful. Persistent or unexplained fatigue is not automatically &amp;laquo;burnout&amp;raquo;: common medical contributors include anaemia, thyroid disease, diabetes, effects of medication, mood disorders, sleep apnoea, nutritional deficiencies and a recent infection.</source>
        <translation>Niedrige Energie und hoher Stress verstärken sich gegenseitig: Stress beeinträchtigt Schlaf, Appetit, Konzentration und Erholung, und mangelnde Erholung lässt alltägliche Anforderungen belastender erscheinen. Anhaltende oder unerklärliche Müdigkeit ist nicht automatisch ein &amp;laquo;Burnout&amp;raquo;: Häufige medizinische Ursachen sind Blutarmut, Schilddrüsenerkrankungen, Diabetes, Nebenwirkungen von Medikamenten, affektive Störungen, Schlafapnoe, Nährstoffmängel und eine kürzlich durchgemachte Infektion.</translation>
    </message>
    <message>
        <source>The most appropriate approach is a medically informed, gradual restoration of sleep, activity, nutrition and psychological recovery, rather than pushing harder or relying on stimulants.</source>
        <translation>Am sinnvollsten ist eine medizinisch begleitete, schrittweise Wiederherstellung von Schlaf, Aktivität, Ernährung und seelischer Erholung, statt sich stärker anzutreiben oder auf Aufputschmittel zu setzen.</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>Schlaf als erstes Erholungsziel behandeln</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>Halten Sie eine feste Aufstehzeit ein, auch am Wochenende.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and reduce stimulating screen use before bed.</source>
        <translation>Sorgen Sie für ein ruhiges, dunkles, kühles Schlafzimmer und verringern Sie anregende Bildschirmnutzung vor dem Schlafengehen.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>Vermeiden Sie späte schwere Mahlzeiten, Alkohol und Koffein kurz vor dem Schlafengehen.</translation>
    </message>
    <message>
        <source>Ask specifically about sleep apnoea if you snore loudly, choke or gasp during sleep, wake with headaches or are markedly sleepy during the day.</source>
        <translation>Fragen Sie gezielt nach Schlafapnoe, wenn Sie laut schnarchen, im Schlaf nach Luft ringen oder sich verschlucken, mit Kopfschmerzen aufwachen oder tagsüber auffallend schläfrig sind.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>Sanfte, dosierte Aktivität</translation>
    </message>
    <message>
        <source>Begin with manageable movement, such as a 10-20-minute walk, mobility work or gentle cycling, and increase it gradually if your symptoms do not worsen.</source>
        <translation>Beginnen Sie mit machbarer Bewegung, etwa 10–20 Minuten Gehen, Mobilisationsübungen oder gemütlichem Radfahren, und steigern Sie langsam, wenn sich Ihre Beschwerden nicht verschlechtern.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of overexertion followed by prolonged recovery.</source>
        <translation>Vermeiden Sie das &amp;laquo;Alles-oder-nichts&amp;raquo;-Muster aus Überanstrengung und anschließender langer Erholung.</translation>
    </message>
    <message>
        <source>Regular activity supports sleep, mood, concentration and quality of life; match its intensity to your current capacity.</source>
        <translation>Regelmäßige Aktivität fördert Schlaf, Stimmung, Konzentration und Lebensqualität; passen Sie die Intensität Ihrer aktuellen Belastbarkeit an.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>Ernährung und Flüssigkeitszufuhr stabilisieren</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables or fruit, fibre-rich carbohydrates and healthy fats.</source>
        <translation>Essen Sie regelmäßig mit Eiweiß, Gemüse oder Obst, ballaststoffreichen Kohlenhydraten und gesunden Fetten.</translation>
    </message>
    <message>
        <source>Do not use repeated caffeine or high-sugar foods as your main energy strategy.</source>
        <translation>Setzen Sie nicht auf wiederholtes Koffein oder stark zuckerhaltige Lebensmittel als wichtigste Energiequelle.</translation>
    </message>
    <message>
        <source>Drink enough fluid, and review restrictive diets with a clinician or dietitian, particularly after weight loss or a reduced appetite.</source>
        <translation>Trinken Sie ausreichend und besprechen Sie einschränkende Diäten mit Ärztin, Arzt oder Ernährungsfachkraft, besonders nach Gewichtsverlust oder bei vermindertem Appetit.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>Die Stressbelastung verringern, nicht nur die Stressreaktion</translation>
    </message>
    <message>
        <source>Make one concrete change to each of your two or three largest stressors: fewer nonessential commitments, boundaries in communication, delegation or protected recovery time.</source>
        <translation>Ändern Sie bei jedem Ihrer zwei oder drei größten Stressoren eine konkrete Sache: weniger unwichtige Verpflichtungen, Grenzen in der Kommunikation, Delegieren oder geschützte Erholungszeit.</translation>
    </message>
    <message>
        <source>Practise brief daily down-regulation: slow breathing, progressive muscle relaxation, mindfulness, time in nature or a quiet walk.</source>
        <translation>Üben Sie täglich kurz das Herunterfahren: langsames Atmen, progressive Muskelentspannung, Achtsamkeit, Zeit in der Natur oder ein ruhiger Spaziergang.</translation>
    </message>
    <message>
        <source>Consider psychotherapy or another evidence-based mental-health intervention when anxiety, low mood, irritability, hopelessness or loss of interest persists.</source>
        <translation>Erwägen Sie eine Psychotherapie oder eine andere wissenschaftlich belegte Behandlung, wenn Angst, gedrückte Stimmung, Reizbarkeit, Hoffnungslosigkeit oder Interessenverlust anhalten.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>Beginnen Sie, Ihre täglichen Aktivitäten aufzuschreiben</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, energy, stress intensity, meals, caffeine and alcohol, menstrual or hormonal symptoms where relevant, pain and problems with thinking, to reveal your triggers.</source>
        <translation>Notieren Sie Schlafzeiten und -qualität, Energie, Stressstärke, Mahlzeiten, Koffein und Alkohol, gegebenenfalls Zyklus- oder Hormonbeschwerden, Schmerzen und Denkschwierigkeiten, um Ihre Auslöser zu erkennen.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>Fachlichen Rat einholen</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>Dringend Hilfe suchen</translation>
    </message>
    <message>
        <source>Seek urgent medical care for fatigue with chest pain, severe shortness of breath, fainting, new neurological weakness or confusion, a persistent high fever, significant unexplained weight loss, black or bloody stools or thoughts of self-harm. Persistent tiredness with weight loss, changes of mood or gasping during sleep also calls for a medical evaluation rather than self-management alone.</source>
        <translation>Suchen Sie sofort ärztliche Hilfe bei Erschöpfung mit Brustschmerzen, starker Atemnot, Ohnmacht, neuer neurologischer Schwäche oder Verwirrtheit, anhaltendem hohem Fieber, deutlichem unerklärlichem Gewichtsverlust, schwarzem oder blutigem Stuhl oder Gedanken an Selbstverletzung. Anhaltende Müdigkeit mit Gewichtsverlust, Stimmungsänderungen oder Atemaussetzern im Schlaf erfordert ebenfalls eine ärztliche Abklärung statt reiner Selbsthilfe.</translation>
    </message>
    <message>
        <source>A practical first goal is a stable baseline rather than peak energy: consistent sleep and wake times, regular nourishing meals, brief daily movement, one structured period of stress reduction and a timely assessment of possible medical causes.</source>
        <translation>Ein praktisches erstes Ziel ist eine stabile Grundlage statt Höchstleistung: feste Schlafens- und Aufstehzeiten, regelmäßige nahrhafte Mahlzeiten, tägliche kurze Bewegung, eine feste Zeit zum Stressabbau und eine rechtzeitige Abklärung möglicher medizinischer Ursachen.</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as inadequate sleep, a poor diet, dehydration, lack of exercise and stress, and it can be linked to medical conditions such as anaemia, vitamin deficiencies, thyroid problems or chronic illness. Lifestyle changes often help; persistent fatigue should prompt a medical evaluation.</source>
        <translation>Niedrige Energie hat häufig Ursachen im Lebensstil wie zu wenig Schlaf, ungesunde Ernährung, Flüssigkeitsmangel, Bewegungsmangel und Stress und kann mit Erkrankungen wie Blutarmut, Vitaminmangel, Schilddrüsenproblemen oder chronischen Krankheiten zusammenhängen. Änderungen im Lebensstil helfen oft; anhaltende Müdigkeit sollte ärztlich abgeklärt werden.</translation>
    </message>
    <message>
        <source>Get high-quality sleep of at least 7 hours per night, and have sleep disorders addressed.</source>
        <translation>Schlafen Sie gut und mindestens 7 Stunden pro Nacht und lassen Sie Schlafstörungen behandeln.</translation>
    </message>
    <message>
        <source>Drink enough water throughout the day: even mild dehydration impairs energy.</source>
        <translation>Trinken Sie über den Tag verteilt genug Wasser: Schon leichter Flüssigkeitsmangel mindert die Energie.</translation>
    </message>
    <message>
        <source>Eat a balanced diet of unprocessed foods, lean proteins, whole grains, fruit and vegetables.</source>
        <translation>Ernähren Sie sich ausgewogen mit unverarbeiteten Lebensmitteln, magerem Eiweiß, Vollkorn, Obst und Gemüse.</translation>
    </message>
    <message>
        <source>Stay physically active on a regular basis for your cardiovascular health and mood.</source>
        <translation>Bleiben Sie regelmäßig körperlich aktiv – für Ihr Herz-Kreislauf-System und Ihre Stimmung.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques and adjustments to your lifestyle.</source>
        <translation>Bewältigen Sie Stress mit Entspannungstechniken und Anpassungen Ihres Lebensstils.</translation>
    </message>
    <message>
        <source>Use Restiva device every night before going to sleep.</source>
        <translation>Verwenden Sie das Restiva-Gerät jeden Abend vor dem Schlafengehen.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>Meiden Sie schwere Mahlzeiten und zugesetzten Zucker, die zu Energieeinbrüchen führen.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>Trinken Sie 1–2 Liter Wasser pro Tag.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>Unterbrechen Sie langes Sitzen durch Bewegung oder Dehnübungen.</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>Instabiles autonomes Nervensystem (ANS)</translation>
    </message>
    <message>
        <source>Dysfunction or instability of the ANS is often linked to underlying conditions such as neurological diseases, systemic illnesses or injuries, with maladaptive responses of heart rate, blood pressure, breathing and other vital processes.</source>
        <translation>Eine Funktionsstörung oder Instabilität des ANS hängt oft mit zugrunde liegenden Erkrankungen zusammen, etwa neurologischen Erkrankungen, Allgemeinerkrankungen oder Verletzungen, und zeigt sich in fehlangepassten Reaktionen von Herzfrequenz, Blutdruck, Atmung und anderen lebenswichtigen Vorgängen.</translation>
    </message>
    <message>
        <source>It can bring orthostatic hypotension, dizziness, fatigue, cardiovascular instability and digestive issues, and the risks rise when it is left untreated.</source>
        <translation>Sie kann zu orthostatischer Hypotonie, Schwindel, Müdigkeit, Kreislaufinstabilität und Verdauungsproblemen führen; unbehandelt steigen die Risiken.</translation>
    </message>
    <message>
        <source>It often shows as sympathetic hyperactivity relative to parasympathetic tone.</source>
        <translation>Sie zeigt sich oft als Überaktivität des Sympathikus im Verhältnis zum Parasympathikus.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>Empfehlungen bei instabilem ANS</translation>
    </message>
    <message>
        <source>Avoid common triggers: heat, prolonged standing, dehydration, alcohol, very large meals and sudden changes of posture; smaller meals may be better tolerated.</source>
        <translation>Meiden Sie typische Auslöser: Hitze, langes Stehen, Flüssigkeitsmangel, Alkohol, sehr große Mahlzeiten und plötzliche Lagewechsel; kleinere Mahlzeiten werden oft besser vertragen.</translation>
    </message>
    <message>
        <source>Exercise carefully: start with recumbent cycling, swimming or other exercise that is not upright, move gradually to upright exercise, and never push through significant symptoms.</source>
        <translation>Trainieren Sie vorsichtig: Beginnen Sie mit Liegeradfahren, Schwimmen oder anderen Übungen im Liegen oder Sitzen, gehen Sie schrittweise zu Übungen im Stehen über und überwinden Sie deutliche Beschwerden nie mit Gewalt.</translation>
    </message>
    <message>
        <source>Hydration: roughly 2-3 L a day, adjusted individually when you have heart, kidney or blood-pressure problems.</source>
        <translation>Flüssigkeit: etwa 2–3 Liter pro Tag, individuell angepasst bei Herz-, Nieren- oder Blutdruckproblemen.</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>Holen Sie fachlichen Rat ein.</translation>
    </message>
    <message>
        <source>Get urgent medical attention for fainting with chest pain, severe shortness of breath, a sustained or very abnormal heart rhythm, new neurological symptoms or rapidly worsening symptoms.</source>
        <translation>Suchen Sie sofort ärztliche Hilfe bei Ohnmacht mit Brustschmerzen, starker Atemnot, anhaltendem oder stark unregelmäßigem Herzrhythmus, neuen neurologischen Symptomen oder sich rasch verschlechternden Beschwerden.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) refers to a state where the &amp;laquo;fight or flight&amp;raquo; response is overactive, creating an imbalance with the calming parasympathetic nervous system (PNS). This prolonged overactivation leads to physical, emotional, and hormonal disruptions.</source>
        <translation>Eine Dominanz des sympathischen Nervensystems (SNS) bezeichnet einen Zustand, in dem die &amp;laquo;Kampf-oder-Flucht&amp;raquo;-Reaktion überaktiv ist und ein Ungleichgewicht zum beruhigenden parasympathischen Nervensystem (PNS) entsteht. Diese anhaltende Überaktivierung führt zu körperlichen, emotionalen und hormonellen Störungen.</translation>
    </message>
    <message>
        <source>Symptoms: raised heart rate and blood pressure, muscle tension especially in the neck, shoulders and jaw, digestive issues, headaches, excessive sweating, cold hands and feet, tremors, anxiety, restlessness, irritability, difficulty concentrating, sleep problems and hypervigilance.</source>
        <translation>Symptome: erhöhter Puls und Blutdruck, Muskelverspannungen besonders in Nacken, Schultern und Kiefer, Verdauungsprobleme, Kopfschmerzen, starkes Schwitzen, kalte Hände und Füße, Zittern, Angst, Unruhe, Reizbarkeit, Konzentrationsschwierigkeiten, Schlafprobleme und übersteigerte Wachsamkeit.</translation>
    </message>
    <message>
        <source>Causes: chronic stress, a poor diet, lack of sleep, emotional trauma, physical injury, inflammation and stressors of the environment.</source>
        <translation>Ursachen: chronischer Stress, ungesunde Ernährung, Schlafmangel, seelische Traumata, körperliche Verletzungen, Entzündungen und Stressoren aus der Umwelt.</translation>
    </message>
    <message>
        <source>Long-term effects: high cortisol, thyroid dysfunction, weakened immunity, tissue damage, chronic inflammation and neuropathic pain.</source>
        <translation>Langfristige Folgen: erhöhtes Cortisol, Schilddrüsenfunktionsstörungen, geschwächte Abwehr, Gewebeschäden, chronische Entzündungen und neuropathische Schmerzen.</translation>
    </message>
    <message>
        <source>Sleep: restful sleep needs a shift toward parasympathetic dominance; an overactive SNS keeps heart rate, blood pressure, sweating and arousal up, so that falling and staying asleep is difficult.</source>
        <translation>Schlaf: Erholsamer Schlaf braucht eine Verschiebung hin zur parasympathischen Dominanz; ein überaktives SNS hält Puls, Blutdruck, Schwitzen und Erregung hoch, sodass Ein- und Durchschlafen schwerfallen.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, meditation, deep breathing and relaxation to calm the overactive SNS.</source>
        <translation>Bewältigen Sie Stress mit Achtsamkeit, Meditation, tiefer Atmung und Entspannung, um das überaktive SNS zu beruhigen.</translation>
    </message>
    <message>
        <source>Choose gentle physical activity such as walking, yoga, Tai Chi or swimming against muscle tension and for your cardiovascular health.</source>
        <translation>Wählen Sie sanfte Bewegung wie Gehen, Yoga, Tai Chi oder Schwimmen – gegen Muskelverspannungen und für Ihr Herz-Kreislauf-System.</translation>
    </message>
    <message>
        <source>Prioritize good sleep hygiene to support parasympathetic recovery.</source>
        <translation>Achten Sie besonders auf gute Schlafhygiene, um die parasympathische Erholung zu unterstützen.</translation>
    </message>
    <message>
        <source>Follow a balanced, whole-food diet and limit stimulants such as caffeine and alcohol.</source>
        <translation>Ernähren Sie sich ausgewogen und vollwertig und begrenzen Sie anregende Mittel wie Koffein und Alkohol.</translation>
    </message>
    <message>
        <source>Practice pacing and avoid overexertion to prevent sympathetic overload.</source>
        <translation>Teilen Sie Ihre Kräfte ein und vermeiden Sie Überanstrengung, um eine sympathische Überlastung zu verhindern.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities to foster relaxation and emotional well-being.</source>
        <translation>Pflegen Sie Hobbys und angenehme Tätigkeiten, die Entspannung und seelisches Wohlbefinden fördern.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>Lebensstiländerungen für einen stärkeren parasympathischen Tonus in der Nacht</translation>
    </message>
    <message>
        <source>Keep a consistent sleep schedule and a calming bedtime routine, avoid screens for at least an hour before bed, sleep in a dark, cool and quiet bedroom with comfortable bedding, and dim the lights in the evening to support melatonin.</source>
        <translation>Halten Sie feste Schlafzeiten und ein beruhigendes Abendritual ein, meiden Sie Bildschirme mindestens eine Stunde vor dem Schlafengehen, schlafen Sie in einem dunklen, kühlen und ruhigen Schlafzimmer mit bequemem Bettzeug und dimmen Sie abends das Licht, um die Melatoninbildung zu unterstützen.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>Atem- und Entspannungstechniken</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing to activate the parasympathetic nervous system (PNS).</source>
        <translation>Üben Sie die Zwerchfellatmung (tiefe Bauchatmung), um das parasympathische Nervensystem (PNS) zu aktivieren.</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>Nutzen Sie vor dem Schlafengehen Achtsamkeitsmeditation oder angeleitete Entspannungsübungen.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Restiva&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>Verwenden Sie das &lt;b&gt;Restiva&lt;/b&gt;-Gerät jeden Abend im Bett vor dem Einschlafen.</translation>
    </message>
    <message>
        <source>Try grounding practices such as walking barefoot on natural surfaces or using grounding systems.</source>
        <translation>Probieren Sie Erdungsübungen wie Barfußgehen auf natürlichem Untergrund oder Erdungssysteme aus.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>Nutzen Sie beruhigende Düfte wie Lavendel oder Kamille (Aromatherapie) zur Entspannung.</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>Körperliche Aktivität</translation>
    </message>
    <message>
        <source>Do gentle exercises such as yoga, tai chi or meditation during the day or early evening to reduce sympathetic overactivity.</source>
        <translation>Machen Sie tagsüber oder am frühen Abend sanfte Übungen wie Yoga, Tai Chi oder Meditation, um die sympathische Überaktivität zu verringern.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>Gehen Sie jeden Abend nach dem Essen mindestens 20 Minuten spazieren.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance means that the body&apos;s &amp;laquo;rest and digest&amp;raquo; state prevails. It supports calmness, relaxation and recovery, but it may also indicate slow reactions and depressed mental activity.</source>
        <translation>Parasympathische Dominanz bedeutet, dass der Körperzustand &amp;laquo;Ruhe und Verdauung&amp;raquo; überwiegt. Sie fördert Gelassenheit, Entspannung und Erholung, kann aber auch auf verlangsamte Reaktionen und eine gedämpfte geistige Aktivität hinweisen.</translation>
    </message>
    <message>
        <source>It promotes physical and mental well-being, counteracts stress responses and supports homeostasis, the conservation of energy, healing and immune resilience; an excessive dominance may cause low blood pressure, fatigue or slowed digestion.</source>
        <translation>Sie fördert körperliches und seelisches Wohlbefinden, wirkt Stressreaktionen entgegen und unterstützt Homöostase, Energieeinsparung, Heilung und Abwehrkraft; eine übermäßige Dominanz kann niedrigen Blutdruck, Müdigkeit oder eine verlangsamte Verdauung verursachen.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses is essential for optimal health and resilience.</source>
        <translation>Ein Gleichgewicht zwischen parasympathischer Dominanz und angemessenen sympathischen Reaktionen ist für optimale Gesundheit und Resilienz unerlässlich.</translation>
    </message>
    <message>
        <source>This scan holds no summary results, so there is no data for conclusions.</source>
        <translation>Dieser Scan enthält keine zusammenfassenden Ergebnisse, daher gibt es keine Daten für Schlussfolgerungen.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>Sie befinden sich im optimalen Bereich. Machen Sie so weiter.</translation>
    </message>
    <message>
        <source>This scan holds no figures of the autonomic balance, so there is no data for this section.</source>
        <translation>Dieser Scan enthält keine Werte zur autonomen Balance, daher gibt es keine Daten für diesen Abschnitt.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>Ihre autonome Balance ist in optimalem Zustand. Machen Sie so weiter.</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>Sie befinden sich in einem guten Gleichgewicht (Homöostase) mit der Umwelt. Ihre körperlichen Probleme werden durch die Kraft von Körper und Geist ausgeglichen. Machen Sie so weiter.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>Ihr Gleichgewicht (Homöostase) mit der Umwelt ist vermindert. Ihre körperlichen Probleme werden durch die Kraft von Körper und Geist nicht vollständig ausgeglichen. Überprüfen Sie Ihr Stress- und Energieniveau.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical and psychological problems are not compensated by the power of your body and mind. Check your stress and energy levels. Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>Ihr Gleichgewicht (Homöostase) mit der Umwelt ist niedrig. Ihre körperlichen und psychischen Probleme werden durch die Kraft von Körper und Geist nicht ausgeglichen. Überprüfen Sie Ihr Stress- und Energieniveau. Lassen Sie Ihren körperlichen Zustand umfassend untersuchen. Achten Sie auf Schmerzen, Müdigkeit und andere Beschwerden.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>Die Reserve Ihrer Mitochondrien ist optimal. Sie können die ganze Kraft Ihres Körpers und Geistes nutzen. Machen Sie so weiter.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>Die Reserve Ihrer Mitochondrien ist durchschnittlich. Vermeiden Sie starken Stress und große körperliche Belastungen. Achten Sie auf Schlaf und Ernährung.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>Die Reserve Ihrer Mitochondrien ist vermindert. Vermeiden Sie starken Stress und große körperliche Belastungen. Achten Sie auf Schlaf und Ernährung. Überprüfen Sie Ihr Stress- und Energieniveau.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Consult specialist. Check your stress and energy levels.  Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>Die Reserve Ihrer Mitochondrien ist niedrig. Um negative Folgen zu vermeiden, müssen Sie die Ursache finden. Wenden Sie sich an eine Fachperson. Überprüfen Sie Ihr Stress- und Energieniveau. Lassen Sie Ihren körperlichen Zustand umfassend untersuchen. Achten Sie auf Schmerzen, Müdigkeit und andere Beschwerden.</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energiereserve</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organe</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Zahn</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Meridiane</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Wirbel</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Lebensstil</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;by the Lumetra lifestyle team&lt;/i&gt;</source>
        <translation>Schlussfolgerungen und Empfehlungen zum Lebensstil&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;vom Lebensstil-Team von Lumetra&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Folgende Lebensbereiche sollten Sie verbessern:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Ihr Lebensstil ist ideal! Wie haben Sie das geschafft?!? Teilen Sie Ihre Geheimnisse mit anderen.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Ihr Lebensstil ist nahezu ideal. Wir sind beeindruckt!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Sie haben einen normalen Lebensstil, aber es gibt Raum für Verbesserungen. Sie können es noch besser machen.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Ihr Lebensstil entspricht dem Durchschnitt, aber Sie können es besser machen!</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>Energieniveau: %1</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Balance Sympathikus/Parasympathikus</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Resilienz</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>Energiereserve</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originalbild anzeigen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalette</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalette</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Alle Bilder speichern</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakren</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva</source>
        <translation>Für individuelle Musik benötigen Sie Restiva</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Ausgeglichene Ansicht anzeigen</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Farbige Ansicht</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervenzentren</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamik</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Yin-Yang-Balance</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Linke Seite</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Rechte Seite</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridian</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Niedrig&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Vermindert&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Erhöht&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Hoch&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Lebensstil</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagramm</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zähne</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Wirbel</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Flächendiagramm</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiediagramm</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Optimales Flächendiagramm anzeigen</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Optimales Energiediagramm anzeigen</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Flächendiagramm anzeigen</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energiebalance</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Organenergie</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organe und Systeme</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Energiescan-Analyse</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Empfehlungen</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorhythmen</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energiefeld</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkte</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>Mauszeiger darüber bewegen, um die Beschreibung zu sehen</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>Wie ist das zu deuten?</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Aufklappen</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(Parameter)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;The palette button in the top left corner of that pop-up window shows the raw image in grey scale. This mode has 256 grades and is more informative for visual analysis than the coloured mode, which has only 10 grades.</source>
        <translation>Hier sehen Sie die tatsächliche Sektorverteilung jedes Fingers: Klicken Sie auf einen Finger, und ein Fenster öffnet sich.&lt;br&gt;&lt;br&gt;Die Palettenschaltfläche oben links in diesem Fenster zeigt das Rohbild in Graustufen. Dieser Modus hat 256 Abstufungen und ist für die visuelle Analyse aussagekräftiger als der Farbmodus mit nur 10 Abstufungen.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is a projection of the sectors of the finger images; it is not an aura. The colours are artificial: the actual glow is grey scale. The raw images are on the &quot;Fingers&quot; tab (click a finger and choose the grey scale mode). They serve for structural analysis and for comparison with the manual &quot;Types of Lumeq/Vorx images&quot;, which you can request from your local Lumetra distributor.</source>
        <translation>Diese Registerkarte dient der visuellen Beurteilung des Leuchtens, um auffällige Emissionen zu finden.&lt;br&gt;&lt;br&gt;Das Licht um das Körpermodell ist eine Projektion der Sektoren der Fingerbilder, keine Aura. Die Farben sind künstlich: Das tatsächliche Leuchten ist grau. Die Rohbilder finden Sie auf der Registerkarte &quot;Finger&quot; (einen Finger anklicken und den Graustufenmodus wählen). Sie dienen der Strukturanalyse und dem Vergleich mit dem Handbuch &quot;Types of Lumeq/Vorx images&quot;, das Sie bei Ihrem örtlichen Lumetra-Händler anfordern können.</translation>
    </message>
    <message>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;By TCM 6 meridians have acupuncture points on the hands and 6 on the feet, while the sector diagram is based on Su-Jok. This tab builds a bridge between the two and analyses the TCM meridians through Su-Jok points. Meridians with only one corresponding sector on the hands have no balance.&lt;br&gt;&lt;br&gt;Two parameters are shown:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energy&lt;/i&gt; – the average energy of the meridian&apos;s sectors;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Balance&lt;/i&gt; – the difference between the left and the right sectors, in %.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>Das Programm &quot;Yin Yang&quot; behandelt 12 Energiemeridiane nach der Traditionellen Chinesischen Medizin (TCM).&lt;br&gt;&lt;br&gt;Nach der TCM haben 6 Meridiane Akupunkturpunkte an den Händen und 6 an den Füßen, während das Sektorendiagramm auf Su-Jok beruht. Diese Registerkarte schlägt eine Brücke zwischen beiden und analysiert die TCM-Meridiane über Su-Jok-Punkte. Meridiane mit nur einem zugehörigen Sektor an den Händen haben keine Balance.&lt;br&gt;&lt;br&gt;Zwei Parameter werden angezeigt:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energie&lt;/i&gt; – die mittlere Energie der Sektoren des Meridians;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Balance&lt;/i&gt; – der Unterschied zwischen linken und rechten Sektoren in %.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>More than 30 years of research and application of Vorx technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.&lt;br&gt;&lt;br&gt;Six key areas of life affect the energy state most: &lt;ul&gt;&lt;li&gt;nutrition;&lt;/li&gt;&lt;li&gt;sleeping regime;&lt;/li&gt;&lt;li&gt;hormonal (sexual) activity;&lt;/li&gt;&lt;li&gt;environment;&lt;/li&gt;&lt;li&gt;physical activity (dan tien state);&lt;/li&gt;&lt;li&gt;psychology / state of consciousness.&lt;/li&gt;&lt;/ul&gt;Each area is linked to organs, systems and integral parameters. Click a sphere to see its description.&lt;br&gt;&lt;br&gt;The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>Mehr als 30 Jahre Forschung und Anwendung der Vorx-Technologie haben gezeigt, dass die große Mehrheit der Menschen ähnliche Abweichungen im Energiezustand von Organen und Systemen aufweist, die direkt mit ihrem Lebensstil zusammenhängen.&lt;br&gt;&lt;br&gt;Sechs Lebensbereiche beeinflussen den Energiezustand am stärksten: &lt;ul&gt;&lt;li&gt;Ernährung;&lt;/li&gt;&lt;li&gt;Schlafrhythmus;&lt;/li&gt;&lt;li&gt;hormonelle (sexuelle) Aktivität;&lt;/li&gt;&lt;li&gt;Umgebung;&lt;/li&gt;&lt;li&gt;körperliche Aktivität (Zustand des Dan Tian);&lt;/li&gt;&lt;li&gt;Psychologie / Bewusstseinszustand.&lt;/li&gt;&lt;/ul&gt;Jeder Bereich ist mit Organen, Systemen und integralen Parametern verknüpft. Klicken Sie auf eine Kugel, um ihre Beschreibung zu sehen.&lt;br&gt;&lt;br&gt;Die Tabelle unten zeigt die Normwerte für jeden Lebensbereich:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Enneagram of Personality in Lumetra&lt;br&gt;&lt;br&gt;The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.&lt;br&gt;&lt;br&gt;The word comes from the Greek &lt;i&gt;ennea&lt;/i&gt; (nine) and &lt;i&gt;gramma&lt;/i&gt; (something written or drawn). The types form three centres of intelligence:&lt;ul&gt;&lt;li&gt;heart types 2, 3, 4 (emotional);&lt;/li&gt;&lt;li&gt;head types 5, 6, 7 (intellectual);&lt;/li&gt;&lt;li&gt;body types 8, 9, 1 (instinctual).&lt;/li&gt;&lt;/ul&gt;The analysis focuses on the seven types 1 to 7.</source>
        <translation>Enneagramm der Persönlichkeit in Lumetra&lt;br&gt;&lt;br&gt;Das Enneagramm ist ein System der Persönlichkeitstypologie, das die menschliche Persönlichkeit in neun verschiedene Typen einteilt, jeder mit eigenen Grundmotiven, Ängsten, Wünschen und Verhaltensmustern.&lt;br&gt;&lt;br&gt;Das Wort kommt aus dem Griechischen: &lt;i&gt;ennea&lt;/i&gt; (neun) und &lt;i&gt;gramma&lt;/i&gt; (etwas Geschriebenes oder Gezeichnetes). Die Typen bilden drei Intelligenzzentren:&lt;ul&gt;&lt;li&gt;Herztypen 2, 3, 4 (emotional);&lt;/li&gt;&lt;li&gt;Kopftypen 5, 6, 7 (intellektuell);&lt;/li&gt;&lt;li&gt;Bauchtypen 8, 9, 1 (instinktiv).&lt;/li&gt;&lt;/ul&gt;Die Analyse konzentriert sich auf die sieben Typen 1 bis 7.</translation>
    </message>
    <message>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.&lt;br&gt;&lt;br&gt;Rooted in Eastern medicine and acupuncture, such charts link each tooth to organs through the meridians and the nervous system. They are not diagnostic tools: an infection or imbalance of an organ may show in its tooth, and the reverse.</source>
        <translation>Der Zusammenhang zwischen Mundgesundheit und dem übrigen Körper wird oft mit einer Zahn-Organ- oder Meridiantabelle dargestellt.&lt;br&gt;&lt;br&gt;Solche Tabellen wurzeln in der östlichen Medizin und der Akupunktur und verbinden jeden Zahn über die Meridiane und das Nervensystem mit Organen. Sie sind keine Diagnosewerkzeuge: Eine Infektion oder ein Ungleichgewicht eines Organs kann sich an seinem Zahn zeigen und umgekehrt.</translation>
    </message>
    <message>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.&lt;br&gt;&lt;br&gt;Acupuncture points correspond to spinal nerve segments through somatic-visceral reflexes: each organ is connected to specific spinal segments, and points near a vertebra may affect the organs innervated there. So each vertebra is linked to points and organs, and this tab links the organ energies to the vertebrae. The Energy norms are the same as on all other tabs.</source>
        <translation>Wirbel, Nerven und Akupunkturpunkte/Meridiane hängen nach der TCM und einigen modernen integrativmedizinischen Disziplinen miteinander zusammen.&lt;br&gt;&lt;br&gt;Akupunkturpunkte entsprechen über somatoviszerale Reflexe den Segmenten der Spinalnerven: Jedes Organ ist mit bestimmten Rückenmarkssegmenten verbunden, und Punkte nahe einem Wirbel können die dort innervierten Organe beeinflussen. So ist jeder Wirbel mit Punkten und Organen verknüpft, und diese Registerkarte ordnet die Organenergien den Wirbeln zu. Die Energienormen sind dieselben wie auf allen anderen Registerkarten.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;A disbalance between the left and the right diagram may mean a temporary reaction to stress, recovery or a beginning illness. More problematic sectors on the right diagram point to problems on the conscious level, more on the left to problems on the subconscious level.&lt;br&gt;&lt;br&gt;The HS parameter (Integral Area) equals the average value of the diagram:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Very Low Integral Area&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low Integral Area&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Normal Integral Area&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High Integral Area&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very High Integral Area&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>Der Wert jedes Organs und Systems beruht auf dem Flächenparameter des Leuchtens: dem Verhältnis zwischen dem Leuchten des Kalibrierzylinders und dem des Fingers.&lt;br&gt;&lt;br&gt;Ein Ungleichgewicht zwischen linkem und rechtem Diagramm kann eine vorübergehende Stressreaktion, eine Erholung oder eine beginnende Erkrankung bedeuten. Mehr problematische Sektoren im rechten Diagramm deuten auf Probleme auf der bewussten Ebene hin, mehr im linken auf Probleme auf der unbewussten Ebene.&lt;br&gt;&lt;br&gt;Der Parameter HS (integrale Fläche) entspricht dem Mittelwert des Diagramms:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Sehr niedrige integrale Fläche&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Niedrige integrale Fläche&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Normale integrale Fläche&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Hohe integrale Fläche&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Sehr hohe integrale Fläche&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are those of the &quot;Balance&quot; and &quot;Organs energy&quot; tabs. Compare the left and the right diagram as on the area diagram: a disbalance may mean a temporary reaction to stress, recovery, a beginning illness, or problems on the conscious (right) or subconscious (left) level. Look for the highest and the lowest organs, and compare scans in the compare mode.&lt;br&gt;&lt;br&gt;The «Show Area diagram» button overlays both diagrams to find the biggest and the smallest (or negative) gaps.&lt;br&gt;&lt;br&gt;The Energy Reserve percentage is experimental and has no norms yet.</source>
        <translation>Der Wert jedes Organs und Systems beruht auf dem Energieparameter (Fläche * Intensität * Korrekturkoeffizient).&lt;br&gt;&lt;br&gt;Die Werte sind die der Registerkarten &quot;Balance&quot; und &quot;Organenergie&quot;. Vergleichen Sie das linke und das rechte Diagramm wie beim Flächendiagramm: Ein Ungleichgewicht kann eine vorübergehende Stressreaktion, eine Erholung, eine beginnende Erkrankung oder Probleme auf der bewussten (rechts) oder unbewussten (links) Ebene bedeuten. Suchen Sie die Organe mit den höchsten und den niedrigsten Werten und vergleichen Sie Scans im Vergleichsmodus.&lt;br&gt;&lt;br&gt;Die Schaltfläche «Flächendiagramm anzeigen» legt beide Diagramme übereinander, um die größten und die kleinsten (oder negativen) Abstände zu finden.&lt;br&gt;&lt;br&gt;Der Prozentwert der Energiereserve ist experimentell und hat noch keine Normen.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands.&lt;br&gt;&lt;br&gt;Dimmed columns mean an imbalance below 20% (normal), highlighted columns an imbalance over 20%. A temporary imbalance is a normal adaptation: look for columns that are imbalanced in several scans (one scan in four may be a temporary adaptation). An imbalance over 40% is significant even in one scan (its value is on the &quot;Organs energy&quot; tab).&lt;br&gt;&lt;br&gt;&lt;i&gt;Hint:&lt;/i&gt; concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>Liste der Organe und Systeme mit Sektoren an beiden Händen.&lt;br&gt;&lt;br&gt;Abgeblendete Säulen bedeuten ein Ungleichgewicht unter 20 % (normal), hervorgehobene Säulen ein Ungleichgewicht über 20 %. Ein vorübergehendes Ungleichgewicht ist eine normale Anpassung: Achten Sie auf Säulen, die in mehreren Scans unausgeglichen sind (ein Scan von vier kann eine vorübergehende Anpassung sein). Ein Ungleichgewicht über 40 % ist schon in einem Scan bedeutsam (sein Wert steht auf der Registerkarte &quot;Organenergie&quot;).&lt;br&gt;&lt;br&gt;&lt;i&gt;Tipp:&lt;/i&gt; Konzentrieren Sie sich auf höchstens 3 der am stärksten unausgeglichenen Organe.</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;&lt;br&gt;The values equal those of the &quot;Balance&quot; tab and the &quot;Energy reserve&quot; diagrams, plus the averages of the systems. The left square shows the Energy, the right square the Balance; the values follow the name in brackets in the same order. Most digestive organs have sectors on one hand only and therefore show the Energy alone.</source>
        <translation>Vollständige Liste der Organe und Systeme mit den zugehörigen Energie- und Balancewerten.&lt;br&gt;&lt;br&gt;Die Werte entsprechen denen der Registerkarte &quot;Balance&quot; und der Diagramme &quot;Energiereserve&quot;, dazu die Mittelwerte der Systeme. Das linke Quadrat zeigt die Energie, das rechte Quadrat die Balance; die Werte folgen dem Namen in Klammern in derselben Reihenfolge. Die meisten Verdauungsorgane haben Sektoren nur an einer Hand und zeigen daher nur die Energie.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.&lt;br&gt;&lt;br&gt;Without a date of birth on the card the Biorhythms tab is not shown. Each cycle has its own wavelength. You can choose the months of the forecast. Days when all three cycles are at the bottom may be difficult for the person.</source>
        <translation>Diese Grafik hängt vom Geburtsdatum ab, da alle 3 Biorhythmen – körperlich, emotional und intellektuell – ab diesem Datum berechnet werden.&lt;br&gt;&lt;br&gt;Ohne Geburtsdatum auf der Karte wird die Registerkarte „Biorhythmen“ nicht angezeigt. Jeder Zyklus hat seine eigene Wellenlänge. Sie können die Monate der Vorhersage wählen. Tage, an denen alle drei Zyklen im Tief sind, können für die Person schwierig sein.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Musik speichern</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(Musik)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3-Dateien (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Musik auf Grundlage der Ausrichtung dieses Zentrums erstellen</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Musik auf Grundlage der Ausrichtung dieses Chakras erstellen</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(Produkte)</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organe</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Zahn</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Zuklappen</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>dem Server</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(Energiefeld)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>Das Bild konnte nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Energiefeld speichern</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(Flächendiagramm)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(Energiediagramm)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(Balance %1)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(Organenergie)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(Yin Yang)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(Biorhythmen)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(Finger)</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(Organbalance)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Ordner zum Speichern der Bilder auswählen</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Diese Bilder konnten nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(Schlussfolgerungen)</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Lumetra parameters and characterizes the level of physiological stress.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Calm&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Increased&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very high&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Excessive&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy of the whole body:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Decreased&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Heightened&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Balance sympathetic/parasympathetic&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; Joules) – the energy difference of the left and the right side:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Medium&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Resilience&lt;/b&gt; – the ability to recover after stress:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy Reserve&lt;/b&gt; – the energy the body can draw on:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;low level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;lowered level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;averaged level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;normal level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;high level&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;Der &lt;b&gt;Stressindex&lt;/b&gt; wird aus einer Reihe von Lumetra-Parametern berechnet und kennzeichnet das Maß an physiologischem Stress.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Ruhig&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Erhöht&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Hoch&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Sehr hoch&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Übermäßig&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energie&lt;/b&gt; – die Energie des gesamten Körpers:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Niedrig&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Vermindert&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Gesteigert&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Hoch&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Balance Sympathikus/Parasympathikus&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; Joule) – der Energieunterschied zwischen linker und rechter Seite:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Mittel&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Hoch&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Resilienz&lt;/b&gt; – die Fähigkeit, sich nach Stress zu erholen:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Niedrig&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energiereserve&lt;/b&gt; – die Energie, auf die der Körper zurückgreifen kann:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;niedriges Niveau&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;vermindertes Niveau&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;durchschnittliches Niveau&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;normales Niveau&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;hohes Niveau&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>Energiereserve* %1%</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Für individuelle Musik benötigen Sie Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>Partner products</source>
        <translation>Partnerprodukte</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <source>Reformer</source>
        <translation>Reformer</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Helfer</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>Macher</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>Individualist</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Forscher</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>Enthusiast</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>Friedensstifter</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>Loyalist</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>Herausforderer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Reformer is moved by a deep wish to be good, to live with integrity and to set right what is wrong. At its core lies the fear of being corrupt, flawed or blameworthy, so it holds itself to high standards and watches its own impulses closely. Its energy is associated with the root centre, the base of stability, security and groundedness: when this centre is steady, the Reformer&apos;s ideals rest on firm ground instead of on constant effort.</source>
        <translation>&lt;b&gt;Typ 1 – Der Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;Den Reformer bewegt der tiefe Wunsch, gut zu sein, integer zu leben und in Ordnung zu bringen, was falsch ist. In seinem Kern liegt die Angst, verdorben, fehlerhaft oder tadelnswert zu sein; deshalb stellt er hohe Ansprüche an sich und beobachtet seine eigenen Impulse genau. Seine Energie ist mit dem Wurzelzentrum verbunden, der Basis von Stabilität, Sicherheit und Erdung: Ist dieses Zentrum ruhig und fest, stehen die Ideale des Reformers auf sicherem Boden statt auf ständiger Anstrengung.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Helper is moved by the wish to be loved and to feel needed, and it reaches out to people with warmth, attention and practical care. Its core fear is to be unwanted or unworthy of love for its own sake, so it may measure its value by what it gives. Its energy is associated with the heart centre, the place of love, compassion and connection: when this centre is open in both directions, giving and receiving flow with the same ease.</source>
        <translation>&lt;b&gt;Typ 2 – Der Helfer&lt;/b&gt;&lt;br&gt;&lt;br&gt;Den Helfer bewegt der Wunsch, geliebt und gebraucht zu werden, und er geht mit Wärme, Aufmerksamkeit und tatkräftiger Fürsorge auf Menschen zu. Seine Grundangst ist, unerwünscht oder um seiner selbst willen nicht liebenswert zu sein; so misst er seinen Wert leicht an dem, was er gibt. Seine Energie ist mit dem Herzzentrum verbunden, dem Ort von Liebe, Mitgefühl und Verbundenheit: Ist dieses Zentrum in beide Richtungen offen, fließen Geben und Nehmen mit derselben Leichtigkeit.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Achiever is moved by the wish to be valuable, admired and successful, and it has a rare gift for setting goals and reaching them. Its core fear is to be worthless without its accomplishments, so it can come to confuse who it is with what it does. Its energy is associated with the solar plexus, the centre of personal power, confidence and self-esteem: when this centre is healthy, drive comes from genuine worth rather than from the need for recognition.</source>
        <translation>&lt;b&gt;Typ 3 – Der Macher&lt;/b&gt;&lt;br&gt;&lt;br&gt;Den Macher bewegt der Wunsch, wertvoll, bewundert und erfolgreich zu sein, und er hat eine seltene Gabe, sich Ziele zu setzen und sie zu erreichen. Seine Grundangst ist, ohne seine Leistungen wertlos zu sein; so kann er irgendwann verwechseln, wer er ist, mit dem, was er tut. Seine Energie ist mit dem Solarplexus verbunden, dem Zentrum von persönlicher Kraft, Selbstvertrauen und Selbstwert: Ist dieses Zentrum gesund, entspringt der Antrieb echtem Selbstwert statt dem Bedürfnis nach Anerkennung.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Individualist is moved by the wish to find its true identity and to live a life of meaning and beauty. Its core fear is to have no significance of its own, to be ordinary or to lack something that others seem to have. Its energy is associated with the throat centre, the centre of authentic self-expression, communication and truth-telling: when this centre flows freely, deep feelings find words, art and honest conversation instead of staying locked inside.</source>
        <translation>&lt;b&gt;Typ 4 – Der Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Den Individualisten bewegt der Wunsch, seine wahre Identität zu finden und ein Leben voller Sinn und Schönheit zu führen. Seine Grundangst ist, keine eigene Bedeutung zu haben, gewöhnlich zu sein oder etwas zu entbehren, das andere zu besitzen scheinen. Seine Energie ist mit dem Halszentrum verbunden, dem Zentrum von authentischem Selbstausdruck, Kommunikation und Wahrhaftigkeit: Fließt dieses Zentrum frei, finden tiefe Gefühle ihren Weg in Worte, Kunst und ehrliche Gespräche, statt im Inneren verschlossen zu bleiben.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Investigator is moved by the wish to understand the world and to be capable and competent in it. Its core fear is to be helpless, overwhelmed or intruded upon, so it guards its time, energy and privacy with care. Its energy is associated with the brow centre, the centre of insight, perception and inner knowledge: when this centre is clear, keen observation matures into wisdom that can be shared and applied rather than kept at a safe distance.</source>
        <translation>&lt;b&gt;Typ 5 – Der Forscher&lt;/b&gt;&lt;br&gt;&lt;br&gt;Den Forscher bewegt der Wunsch, die Welt zu verstehen und sich in ihr fähig und kompetent zu fühlen. Seine Grundangst ist, hilflos, überfordert oder von anderen vereinnahmt zu sein; deshalb hütet er seine Zeit, seine Energie und seine Privatsphäre sorgfältig. Seine Energie ist mit dem Stirnzentrum verbunden, dem Zentrum von Einsicht, Wahrnehmung und innerem Wissen: Ist dieses Zentrum klar, reift genaue Beobachtung zu Weisheit, die geteilt und angewandt werden kann, statt auf sicherem Abstand zu bleiben.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Loyalist is moved by the wish for security, support and guidance, and it gives great commitment to the people and groups it trusts. Its core fear is to be left without support, alone in an unpredictable world, so it scans ahead for what could go wrong. Its energy is associated with the root centre in its aspect of basic trust, security and safety: when this foundation is firm, vigilance relaxes into calm confidence in oneself and in life.</source>
        <translation>&lt;b&gt;Typ 6 – Der Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Den Loyalisten bewegt der Wunsch nach Sicherheit, Halt und Orientierung, und er setzt sich mit großer Hingabe für die Menschen und Gemeinschaften ein, denen er vertraut. Seine Grundangst ist, ohne Unterstützung dazustehen, allein in einer unberechenbaren Welt; deshalb hält er vorausschauend Ausschau nach allem, was schiefgehen könnte. Seine Energie ist mit dem Wurzelzentrum verbunden, in seinem Aspekt von Urvertrauen, Sicherheit und Geborgenheit: Ist dieses Fundament fest, entspannt sich die Wachsamkeit zu ruhigem Vertrauen in sich selbst und in das Leben.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Enthusiast is moved by the wish to be happy, satisfied and free, and it meets life with curiosity, humour and a quick, inventive mind. Its core fear is to be deprived, trapped or stuck in pain, so it keeps many options open and moves on when things become heavy. Its energy is associated with the sacral centre, the centre of pleasure, spontaneity, creativity and emotional fluidity: when this centre is balanced, joy becomes deep and lasting rather than restless.</source>
        <translation>&lt;b&gt;Typ 7 – Der Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;Den Enthusiasten bewegt der Wunsch, glücklich, zufrieden und frei zu sein, und er begegnet dem Leben mit Neugier, Humor und einem schnellen, einfallsreichen Geist. Seine Grundangst ist, Mangel zu leiden, festzusitzen oder im Schmerz gefangen zu sein; deshalb hält er sich viele Möglichkeiten offen und zieht weiter, wenn es schwer wird. Seine Energie ist mit dem Sakralzentrum verbunden, dem Zentrum von Freude, Spontaneität, Kreativität und emotionaler Beweglichkeit: Ist dieses Zentrum im Gleichgewicht, wird Freude tief und dauerhaft statt rastlos.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Challenger is moved by the wish to protect itself and those it cares for, and to stay in charge of its own life. Its core fear is to be harmed, controlled or at the mercy of others, so it meets the world with directness and strength. Its energy is associated with the solar plexus in its aspect of will, autonomy and assertive energy: when this centre is balanced, raw power becomes steady, generous leadership that makes room for others.</source>
        <translation>&lt;b&gt;Typ 8 – Der Herausforderer&lt;/b&gt;&lt;br&gt;&lt;br&gt;Den Herausforderer bewegt der Wunsch, sich selbst und die Menschen, die ihm wichtig sind, zu schützen und über sein eigenes Leben zu bestimmen. Seine Grundangst ist, verletzt, kontrolliert oder anderen ausgeliefert zu sein; deshalb begegnet er der Welt mit Direktheit und Stärke. Seine Energie ist mit dem Solarplexus verbunden, in seinem Aspekt von Wille, Eigenständigkeit und Durchsetzungskraft: Ist dieses Zentrum im Gleichgewicht, wird rohe Kraft zu beständiger, großzügiger Führung, die anderen Raum lässt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Peacemaker is moved by the wish for inner stability and peace of mind, and for harmony with the people and the world around it. Its core fear is loss and separation, so it tends to avoid conflict and to blend with the wishes of others. Its energy is associated with the crown centre, the centre of unity, transcendence and spiritual peace: when this centre is awake, the Peacemaker&apos;s calm is alive and present rather than a way of falling asleep to itself.</source>
        <translation>&lt;b&gt;Typ 9 – Der Friedensstifter&lt;/b&gt;&lt;br&gt;&lt;br&gt;Den Friedensstifter bewegt der Wunsch nach innerer Stabilität und Seelenruhe und nach Harmonie mit den Menschen und der Welt um ihn herum. Seine Grundangst ist Verlust und Trennung; deshalb neigt er dazu, Konflikten auszuweichen und sich den Wünschen anderer anzugleichen. Seine Energie ist mit dem Kronenzentrum verbunden, dem Zentrum von Einheit, Transzendenz und spirituellem Frieden: Ist dieses Zentrum wach, ist die Ruhe des Friedensstifters lebendig und gegenwärtig, statt eine Art, sich selbst gegenüber einzuschlafen.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the inner critic takes over. The Reformer becomes rigid and demanding, first with itself and then with everyone nearby, and small mistakes feel like proof of failure. Anger is rarely shown openly; it is held back behind politeness and self-control and tends to settle in the body as tension in the jaw, shoulders and lower back. Work turns into an endless list of corrections, rest feels undeserved, and pleasure is put off until everything is perfect, which never happens. It may lecture others or insist on one right way, and then feel lonely behind its own standards. Grounding helps a great deal here: slow walks, time barefoot on the earth and a steady daily routine that includes real breaks. Allowing something to be good enough, naming frustration calmly before it hardens into resentment and treating oneself with the patience one would offer a friend let the energy settle and flow again.</source>
        <translation>Ist die Energie dieses Typs blockiert oder überaktiv, übernimmt der innere Kritiker das Ruder. Der Reformer wird starr und fordernd, zuerst sich selbst gegenüber und dann gegenüber allen in seiner Nähe, und kleine Fehler wirken wie ein Beweis des Scheiterns. Ärger zeigt er selten offen; er wird hinter Höflichkeit und Selbstbeherrschung zurückgehalten und setzt sich gern als Anspannung in Kiefer, Schultern und unterem Rücken fest. Arbeit wird zu einer endlosen Liste von Korrekturen, Ruhe fühlt sich unverdient an, und Genuss wird aufgeschoben, bis alles perfekt ist – was nie geschieht. Er belehrt andere vielleicht oder besteht auf dem einen richtigen Weg und fühlt sich dann hinter seinen eigenen Maßstäben einsam. Erdung hilft hier sehr: langsame Spaziergänge, barfuß Zeit auf der Erde verbringen und ein ruhiger, gleichmäßiger Tagesablauf mit echten Pausen. Etwas gut genug sein lassen, Frust gelassen ansprechen, bevor er zu Groll erstarrt, und sich selbst mit der Geduld begegnen, die man einem Freund schenken würde – so kommt die Energie zur Ruhe und kann wieder fließen.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, giving stops being free. The Helper begins to give in order to be loved, anticipates everyone&apos;s needs except its own and quietly keeps count of what it has done. When the care is not returned or noticed, hurt and resentment grow, sometimes voiced as complaints or gentle pressure, sometimes swallowed until they turn into exhaustion. It finds it hard to say no, to ask for help or to accept a compliment, and its sense of worth rises and falls with other people&apos;s moods. The chest may feel tight and the breath shallow, and tiredness builds up because its own rest always comes last. Balance starts with turning some of the attention inward: noticing one&apos;s own needs each day, receiving help without repaying it at once and setting kind but clear limits. Care that includes oneself is more honest and lasts longer.</source>
        <translation>Ist die Energie dieses Typs blockiert oder überaktiv, geschieht das Geben nicht mehr aus freien Stücken. Der Helfer beginnt zu geben, um geliebt zu werden, erahnt die Bedürfnisse aller außer seinen eigenen und führt insgeheim Buch darüber, was er getan hat. Wird seine Fürsorge nicht erwidert oder nicht bemerkt, wachsen Kränkung und Groll, manchmal ausgesprochen als Klage oder sanfter Druck, manchmal hinuntergeschluckt, bis daraus Erschöpfung wird. Es fällt ihm schwer, Nein zu sagen, um Hilfe zu bitten oder ein Kompliment anzunehmen, und sein Selbstwert steigt und fällt mit den Stimmungen anderer. Die Brust kann sich eng anfühlen und der Atem flach werden, und die Müdigkeit wächst, weil die eigene Erholung immer zuletzt kommt. Das Gleichgewicht beginnt damit, einen Teil der Aufmerksamkeit nach innen zu lenken: täglich die eigenen Bedürfnisse wahrnehmen, Hilfe annehmen, ohne sie sofort zu vergelten, und freundliche, aber klare Grenzen setzen. Fürsorge, die einen selbst einschließt, ist ehrlicher und trägt länger.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Achiever identifies with its results and its image. Days fill with tasks, targets and comparison, and the inner question changes from how it feels to how it looks. It can work past every sign of tiredness, skip meals and sleep, and adapt itself to whatever seems to earn approval, until it loses touch with its real feelings and wishes. A pause may feel threatening, so rest is treated as wasted time, and success brings less satisfaction than expected. Competitiveness can push people away. A blocked solar plexus may show the opposite way, as low confidence, procrastination and a fear of being seen. It helps to slow the pace on purpose, to keep some time each week free of goals and to ask regularly what one truly wants rather than what would impress. Being valued for who one is, not for what one achieves, restores the inner fire.</source>
        <translation>Ist die Energie dieses Typs blockiert oder überaktiv, identifiziert sich der Macher mit seinen Ergebnissen und seinem Image. Die Tage füllen sich mit Aufgaben, Zielvorgaben und Vergleichen, und die innere Frage lautet nicht mehr, wie es sich anfühlt, sondern wie es aussieht. Er kann über jedes Anzeichen von Müdigkeit hinweg arbeiten, Mahlzeiten und Schlaf auslassen und sich allem anpassen, was Anerkennung zu versprechen scheint, bis er den Kontakt zu seinen echten Gefühlen und Wünschen verliert. Eine Pause kann bedrohlich wirken, also gilt Ruhe als verlorene Zeit, und Erfolg bringt weniger Zufriedenheit als erwartet. Konkurrenzdenken kann Menschen auf Abstand bringen. Ein blockierter Solarplexus kann sich auch umgekehrt zeigen: als geringes Selbstvertrauen, Aufschieben und Angst, gesehen zu werden. Hilfreich ist es, das Tempo bewusst zu drosseln, jede Woche etwas Zeit frei von Zielen zu halten und sich regelmäßig zu fragen, was man wirklich will, statt was Eindruck machen würde. Für das geschätzt zu werden, was man ist, nicht für das, was man leistet, entfacht das innere Feuer neu.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Individualist turns inward and becomes absorbed in its moods. It may feel misunderstood and different from everyone, long for what seems to be missing and compare its life with the lives of others. Feelings are replayed rather than expressed, and everyday tasks seem flat next to the inner drama. The throat may feel tight and words do not come, or they come out in sudden, dramatic bursts. Withdrawal protects it from being hurt, but it also deepens loneliness and melancholy, and creative work may stop because nothing feels authentic enough. Balance returns through simple, honest expression: saying plainly what one feels, writing, singing or humming, and creating something small every day without judging it. Gentle routines and time in nature help the heart feel at home in ordinary life again.</source>
        <translation>Ist die Energie dieses Typs blockiert oder überaktiv, wendet sich der Individualist nach innen und versinkt in seinen Stimmungen. Er fühlt sich vielleicht missverstanden und anders als alle anderen, sehnt sich nach dem, was zu fehlen scheint, und vergleicht sein Leben mit dem Leben anderer. Gefühle werden immer wieder durchlebt statt ausgedrückt, und alltägliche Aufgaben wirken neben dem inneren Drama blass. Der Hals kann sich eng anfühlen und die Worte kommen nicht, oder sie brechen plötzlich und dramatisch hervor. Rückzug schützt ihn davor, verletzt zu werden, vertieft aber auch Einsamkeit und Melancholie, und kreatives Schaffen kann ins Stocken geraten, weil sich nichts authentisch genug anfühlt. Das Gleichgewicht kehrt durch schlichten, ehrlichen Ausdruck zurück: offen sagen, was man fühlt, schreiben, singen oder summen und jeden Tag etwas Kleines erschaffen, ohne es zu bewerten. Sanfte Routinen und Zeit in der Natur helfen dem Herzen, sich im gewöhnlichen Leben wieder zu Hause zu fühlen.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Investigator retreats into the mind. It collects information, analyses and prepares, yet hesitates to act, as if it could never know enough to begin. Time, energy and feelings are rationed, and contact with people may feel like a demand on limited reserves. It can become detached or secretive, lose touch with the body and forget to eat, move or sleep on time. Thoughts keep circling late into the night, and the head feels heavy while the rest of the body feels distant. When the brow centre is overloaded, insight turns into overthinking; when it is blocked, the inner sense of direction becomes clouded. Helpful steps are practical and physical: regular movement, simple meals at fixed times, quiet periods without screens and sharing an idea with a trusted person before it feels finished.</source>
        <translation>Ist die Energie dieses Typs blockiert oder überaktiv, zieht sich der Forscher in den Kopf zurück. Er sammelt Informationen, analysiert und bereitet vor, zögert aber zu handeln, als könne er nie genug wissen, um anzufangen. Zeit, Energie und Gefühle werden rationiert, und Kontakt mit Menschen kann sich wie eine Forderung an begrenzte Reserven anfühlen. Er kann distanziert oder verschlossen werden, den Kontakt zum Körper verlieren und vergessen, rechtzeitig zu essen, sich zu bewegen oder zu schlafen. Die Gedanken kreisen bis spät in die Nacht, der Kopf fühlt sich schwer an, während der übrige Körper weit weg scheint. Ist das Stirnzentrum überlastet, wird aus Einsicht Grübeln; ist es blockiert, trübt sich der innere Orientierungssinn. Hilfreich sind praktische und körperliche Schritte: regelmäßige Bewegung, einfache Mahlzeiten zu festen Zeiten, ruhige Phasen ohne Bildschirm und eine Idee mit einem vertrauten Menschen teilen, bevor sie sich fertig anfühlt.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Loyalist&apos;s vigilance turns into anxiety. It imagines what could go wrong, checks and rechecks, and looks for certainty in rules, authorities or other people, only to doubt them in turn. Trust and suspicion alternate quickly, so it may cling to support one day and rebel against it the next. Decisions are postponed while the mind keeps asking for reassurance that never quite arrives. The body lives on alert: the belly is tense, sleep is light and the legs may feel restless, as if the ground were not steady. Such constant worry is tiring for the person and for those close to it. Balance starts with the body and the present moment: slow breathing into the belly, feeling the feet on the floor and a predictable daily rhythm. Small decisions taken on one&apos;s own judgement, and noticing how often things turned out well, rebuild trust step by step.</source>
        <translation>Ist die Energie dieses Typs blockiert oder überaktiv, wird die Wachsamkeit des Loyalisten zu Angst. Er malt sich aus, was schiefgehen könnte, prüft und prüft erneut und sucht Gewissheit in Regeln, Autoritäten oder anderen Menschen, nur um dann auch an ihnen zu zweifeln. Vertrauen und Misstrauen wechseln rasch, sodass er sich an einem Tag an Unterstützung klammert und sich am nächsten dagegen auflehnt. Entscheidungen werden aufgeschoben, während der Verstand immer wieder nach einer Bestätigung verlangt, die nie ganz eintrifft. Der Körper lebt in Alarmbereitschaft: Der Bauch ist angespannt, der Schlaf leicht, und die Beine können unruhig sein, als wäre der Boden nicht fest. Solch ständige Sorge ermüdet den Menschen selbst und alle, die ihm nahestehen. Das Gleichgewicht beginnt beim Körper und im gegenwärtigen Moment: langsam in den Bauch atmen, die Füße auf dem Boden spüren und ein verlässlicher Tagesrhythmus. Kleine Entscheidungen nach eigenem Urteil und der Blick darauf, wie oft die Dinge gut ausgegangen sind, bauen Schritt für Schritt Vertrauen auf.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Enthusiast runs from one experience to the next. Plans multiply, attention scatters, and projects are dropped as soon as something more exciting appears. Boredom and sadness are avoided through constant stimulation: more activity, more entertainment, more plans for the future. Beneath the cheerful surface, restlessness grows, and commitments may feel like traps. The body can be overstimulated and tired at the same time, with irregular sleep and early signs of fatigue ignored. When the sacral centre is blocked instead, joy and creativity go flat and life feels dull. Balance comes from staying with one thing long enough to feel it fully: finishing what was started, allowing quiet evenings, noticing feelings without escaping them and savouring simple pleasures slowly. Depth, not quantity, brings the satisfaction it is looking for.</source>
        <translation>Ist die Energie dieses Typs blockiert oder überaktiv, eilt der Enthusiast von einer Erfahrung zur nächsten. Pläne vervielfachen sich, die Aufmerksamkeit zerstreut sich, und Projekte werden fallen gelassen, sobald etwas Aufregenderes auftaucht. Langeweile und Traurigkeit werden durch ständige Reize vermieden: mehr Aktivität, mehr Unterhaltung, mehr Zukunftspläne. Unter der fröhlichen Oberfläche wächst die Unruhe, und Verpflichtungen können sich wie Fallen anfühlen. Der Körper kann zugleich überreizt und müde sein, der Schlaf unregelmäßig, und erste Anzeichen von Erschöpfung werden übergangen. Ist das Sakralzentrum dagegen blockiert, verflachen Freude und Kreativität, und das Leben wirkt eintönig. Das Gleichgewicht entsteht, wenn er lange genug bei einer Sache bleibt, um sie ganz zu erleben: Begonnenes zu Ende bringen, ruhige Abende zulassen, Gefühle wahrnehmen, ohne vor ihnen zu fliehen, und einfache Freuden langsam genießen. Tiefe, nicht Menge, schenkt die Erfüllung, nach der er sucht.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Challenger&apos;s strength turns into control. It pushes harder, confronts quickly and finds it difficult to accept limits, whether set by others or by its own body. Anger flares easily and vulnerability hides behind toughness, so people nearby may feel overpowered rather than protected. It may take on too much, ignore tiredness and treat rest as weakness, living in constant readiness to fight. Excess may appear in work, food or other habits, as if intensity were the only way to feel alive. When the will is blocked instead, it feels powerless, and the unused energy turns into irritation. Balance returns when strength is used with awareness: pausing before reacting, channelling intensity into physical activity and allowing trusted people to see softer feelings and to help. Protecting rather than dominating restores the generous heart behind its power.</source>
        <translation>Ist die Energie dieses Typs blockiert oder überaktiv, wird die Stärke des Herausforderers zu Kontrolle. Er drängt härter, geht schnell auf Konfrontation und kann Grenzen nur schwer akzeptieren, ob andere sie setzen oder sein eigener Körper. Wut flammt leicht auf, und Verletzlichkeit versteckt sich hinter Härte, sodass sich Menschen in seiner Nähe eher überrollt als beschützt fühlen. Er lädt sich womöglich zu viel auf, übergeht Müdigkeit und hält Ruhe für Schwäche, stets kampfbereit. Maßlosigkeit kann sich in Arbeit, Essen oder anderen Gewohnheiten zeigen, als wäre Intensität der einzige Weg, sich lebendig zu fühlen. Ist der Wille dagegen blockiert, fühlt er sich machtlos, und die ungenutzte Energie schlägt in Gereiztheit um. Das Gleichgewicht kehrt zurück, wenn Stärke bewusst eingesetzt wird: vor dem Reagieren innehalten, Intensität in körperliche Aktivität lenken und vertrauten Menschen erlauben, weichere Gefühle zu sehen und zu helfen. Schützen statt Beherrschen bringt das großzügige Herz hinter seiner Kraft wieder zum Vorschein.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked, the Peacemaker falls asleep to itself. It avoids conflict by agreeing, postpones its own priorities and fills the day with routine or small distractions instead of what truly matters. It may lose touch with its wishes, opinions and even its anger, which then comes out as quiet stubbornness. Inertia sets in: the body feels heavy, getting started is hard, and time passes without a sense of direction. Outer calm hides inner numbness, and relationships stay pleasant but distant. When the energy is overactive, it may drift into dreams and abstract ideas, far from the body and everyday life. Balance begins with small, concrete steps: naming one personal wish each day and acting on it, moving the body regularly, keeping a simple structure for the day and saying no when something does not fit. Real peace includes oneself.</source>
        <translation>Ist die Energie dieses Typs blockiert, schläft der Friedensstifter sich selbst gegenüber ein. Er weicht Konflikten aus, indem er zustimmt, schiebt seine eigenen Prioritäten auf und füllt den Tag mit Routine oder kleinen Ablenkungen statt mit dem, was wirklich zählt. Er kann den Kontakt zu seinen Wünschen, Meinungen und sogar zu seiner Wut verlieren, die sich dann als stiller Starrsinn äußert. Trägheit stellt sich ein: Der Körper fühlt sich schwer an, das Anfangen fällt schwer, und die Zeit vergeht ohne Richtung. Äußere Ruhe verbirgt innere Taubheit, und Beziehungen bleiben angenehm, aber distanziert. Ist die Energie überaktiv, kann er in Träume und abstrakte Ideen abdriften, fern vom Körper und vom Alltag. Das Gleichgewicht beginnt mit kleinen, konkreten Schritten: jeden Tag einen persönlichen Wunsch benennen und danach handeln, den Körper regelmäßig bewegen, dem Tag eine einfache Struktur geben und Nein sagen, wenn etwas nicht passt. Echter Frieden schließt einen selbst mit ein.</translation>
    </message>
    <message>
        <source>In balance, the Reformer is wise, fair and discerning. Its high standards remain, but they are held with patience and humour, and mistakes are seen as part of learning rather than as failures. It acts from a calm sense of purpose, does the right thing without needing to be right, and accepts that people and situations can be imperfect and still good. Its presence is steady and grounded, and others feel they can rely on it. The energy that once went into criticism becomes practical service: it improves what can be improved, lets go of the rest and inspires others by example rather than by correction. Rest and pleasure find their natural place in its day.</source>
        <translation>Im Gleichgewicht ist der Reformer weise, gerecht und urteilsfähig. Seine hohen Ansprüche bleiben, doch er trägt sie mit Geduld und Humor, und Fehler gelten ihm als Teil des Lernens statt als Versagen. Er handelt aus einem ruhigen Sinn für seine Aufgabe, tut das Richtige, ohne recht haben zu müssen, und akzeptiert, dass Menschen und Situationen unvollkommen und dennoch gut sein können. Seine Präsenz ist beständig und geerdet, und andere spüren, dass sie sich auf ihn verlassen können. Die Energie, die einst in Kritik floss, wird zu praktischem Dienst: Er verbessert, was sich verbessern lässt, lässt den Rest los und ermutigt andere durch sein Vorbild statt durch Korrektur. Ruhe und Genuss finden ihren natürlichen Platz in seinem Tag.</translation>
    </message>
    <message>
        <source>In balance, the Helper loves without conditions. It gives because it wants to, not because it needs something in return, and it can receive care, help and appreciation with the same openness. It knows its own needs and looks after them, so its warmth is steady rather than draining. Its empathy is accurate: it offers what the other person actually needs, which sometimes means stepping back and trusting them to find their own way. Relationships around it become freer and more honest. The heart centre is open in both directions, and compassion reaches itself as naturally as it reaches others, which gives its kindness a quiet, lasting strength.</source>
        <translation>Im Gleichgewicht liebt der Helfer bedingungslos. Er gibt, weil er es möchte, nicht weil er etwas zurück braucht, und er kann Fürsorge, Hilfe und Wertschätzung mit derselben Offenheit annehmen. Er kennt seine eigenen Bedürfnisse und sorgt für sie, sodass seine Wärme beständig ist, statt ihn auszulaugen. Sein Einfühlungsvermögen ist treffsicher: Er bietet an, was der andere wirklich braucht, und das heißt manchmal, zurückzutreten und darauf zu vertrauen, dass jemand seinen eigenen Weg findet. Beziehungen in seinem Umfeld werden freier und ehrlicher. Das Herzzentrum ist in beide Richtungen offen, und sein Mitgefühl erreicht ihn selbst so selbstverständlich wie andere, was seiner Güte eine stille, dauerhafte Kraft verleiht.</translation>
    </message>
    <message>
        <source>In balance, the Achiever is authentic, self-assured and genuinely inspiring. It still enjoys goals and achievements, but it chooses them by its own values and no longer needs them to prove its worth. It can rest without guilt, admit uncertainty and celebrate the success of others as sincerely as its own. Its energy, confidence and practical skill go into projects that matter, and its efficiency serves people rather than image. Others are encouraged to grow by its example. The solar plexus is warm and steady: self-esteem rests on who it is, and its drive comes from a quiet inner fire rather than from the need to be admired.</source>
        <translation>Im Gleichgewicht ist der Macher authentisch, selbstsicher und wirklich inspirierend. Er freut sich weiterhin über Ziele und Erfolge, wählt sie aber nach seinen eigenen Werten und braucht sie nicht mehr, um seinen Wert zu beweisen. Er kann ohne schlechtes Gewissen ruhen, Unsicherheit zugeben und den Erfolg anderer so aufrichtig feiern wie den eigenen. Seine Energie, sein Selbstvertrauen und sein praktisches Können fließen in Vorhaben, die wirklich zählen, und seine Effizienz dient Menschen statt dem Image. Sein Beispiel ermutigt andere zu wachsen. Der Solarplexus ist warm und beständig: Der Selbstwert ruht auf dem, was er ist, und sein Antrieb kommt aus einem stillen inneren Feuer statt aus dem Bedürfnis, bewundert zu werden.</translation>
    </message>
    <message>
        <source>In balance, the Individualist is creative, emotionally honest and deeply humane. It knows its feelings well and can express them clearly and kindly without being carried away by them. Instead of searching for what is missing, it finds meaning and beauty in ordinary life and in its own experience, including the painful parts. Its sensitivity becomes a gift: it understands the emotions of others and helps them feel seen. It speaks its truth simply, listens with care and turns inner life into art or conversation. The throat centre flows freely, and identity rests on authenticity rather than on being different.</source>
        <translation>Im Gleichgewicht ist der Individualist kreativ, emotional ehrlich und zutiefst menschlich. Er kennt seine Gefühle gut und kann sie klar und freundlich ausdrücken, ohne sich von ihnen mitreißen zu lassen. Statt nach dem zu suchen, was fehlt, findet er Sinn und Schönheit im gewöhnlichen Leben und in seiner eigenen Erfahrung, auch in ihren schmerzlichen Seiten. Seine Sensibilität wird zur Gabe: Er versteht die Gefühle anderer und hilft ihnen, sich gesehen zu fühlen. Er spricht seine Wahrheit schlicht aus, hört aufmerksam zu und verwandelt sein Innenleben in Kunst oder Gespräch. Das Halszentrum fließt frei, und seine Identität gründet auf Echtheit statt auf dem Anderssein.</translation>
    </message>
    <message>
        <source>In balance, the Investigator is perceptive, clear-minded and visionary. Its curiosity and capacity for deep concentration lead to real understanding, and it is willing to share what it knows in ways others can use. It feels competent enough to engage with the world and trusts that its energy will be renewed. It stays connected to the body and to people, takes part in life instead of only observing it and acts on its insights. Its calm, objective view helps others see situations more clearly. The brow centre is open and quiet: knowledge turns into wisdom, and inner knowing guides decisions with simple, steady confidence.</source>
        <translation>Im Gleichgewicht ist der Forscher scharfsinnig, klar im Denken und visionär. Seine Neugier und seine Fähigkeit zu tiefer Konzentration führen zu echtem Verständnis, und er ist bereit, sein Wissen so zu teilen, dass andere es nutzen können. Er fühlt sich kompetent genug, sich auf die Welt einzulassen, und vertraut darauf, dass sich seine Energie erneuert. Er bleibt mit dem Körper und mit Menschen verbunden, nimmt am Leben teil, statt es nur zu beobachten, und handelt nach seinen Einsichten. Sein ruhiger, sachlicher Blick hilft anderen, Situationen klarer zu sehen. Das Stirnzentrum ist offen und still: Wissen wird zu Weisheit, und inneres Wissen leitet Entscheidungen mit schlichter, beständiger Zuversicht.</translation>
    </message>
    <message>
        <source>In balance, the Loyalist is courageous, trustworthy and warm. It has found a secure place within itself, so it can trust its own judgement while staying open to good advice. Its gift for foreseeing problems becomes practical wisdom: it prepares sensibly and then lets go of worry. It is committed to the people and causes it believes in, and it creates cooperation, safety and a sense of belonging around it. Doubt no longer holds it back; it can act even when not everything is certain. The root centre feels firm and settled, the body relaxed and alert, and its loyalty is given freely rather than out of fear of being left alone.</source>
        <translation>Im Gleichgewicht ist der Loyalist mutig, vertrauenswürdig und warmherzig. Er hat in sich selbst einen sicheren Ort gefunden und kann daher seinem eigenen Urteil vertrauen und zugleich für guten Rat offen bleiben. Seine Gabe, Probleme vorauszusehen, wird zu praktischer Weisheit: Er trifft vernünftige Vorkehrungen und lässt die Sorge dann los. Er setzt sich für die Menschen und Anliegen ein, an die er glaubt, und schafft um sich herum Zusammenarbeit, Sicherheit und ein Gefühl der Zugehörigkeit. Zweifel halten ihn nicht mehr zurück; er kann handeln, auch wenn nicht alles gewiss ist. Das Wurzelzentrum fühlt sich fest und ruhig an, der Körper entspannt und wach, und seine Loyalität schenkt er frei, nicht aus Angst, allein gelassen zu werden.</translation>
    </message>
    <message>
        <source>In balance, the Enthusiast is joyful, grateful and deeply present. Its curiosity and creativity remain, but they are focused: it can stay with one experience, one person or one project and find richness there. It accepts that life includes difficult feelings and can go through them without running away, which makes its happiness real and lasting. Its many ideas turn into concrete achievements, and its optimism lifts the people around it. It enjoys simple pleasures fully and knows when enough is enough. The sacral centre flows freely: spontaneity and playfulness are balanced by steadiness, and contentment comes from within.</source>
        <translation>Im Gleichgewicht ist der Enthusiast fröhlich, dankbar und ganz im Hier und Jetzt. Seine Neugier und Kreativität bleiben, doch sie sind gebündelt: Er kann bei einer Erfahrung, einem Menschen oder einem Vorhaben bleiben und dort Fülle finden. Er akzeptiert, dass zum Leben auch schwierige Gefühle gehören, und kann sie durchleben, ohne davonzulaufen; das macht sein Glück echt und dauerhaft. Seine vielen Ideen werden zu konkreten Ergebnissen, und sein Optimismus beflügelt die Menschen um ihn herum. Er genießt einfache Freuden ganz und weiß, wann es genug ist. Das Sakralzentrum fließt frei: Spontaneität und Verspieltheit werden von Beständigkeit ausgeglichen, und Zufriedenheit kommt von innen.</translation>
    </message>
    <message>
        <source>In balance, the Challenger is generous, protective and big-hearted. Its great strength is used with restraint and for the good of others: it stands up for those who cannot defend themselves and makes room in which people can grow. It is confident enough to show its softer side, to admit mistakes and to let others lead when that is right. Its directness is honest without being harsh, and its presence gives a sense of safety. It respects the limits of its own body and rests when needed. Will and heart work together: autonomy and assertive energy serve a larger purpose, and its leadership is both strong and kind.</source>
        <translation>Im Gleichgewicht ist der Herausforderer großzügig, beschützend und großherzig. Seine große Stärke setzt er mit Zurückhaltung und zum Wohl anderer ein: Er tritt für jene ein, die sich nicht selbst verteidigen können, und schafft Raum, in dem Menschen wachsen können. Er ist selbstsicher genug, seine weichere Seite zu zeigen, Fehler einzugestehen und anderen die Führung zu überlassen, wenn es richtig ist. Seine Direktheit ist ehrlich, ohne hart zu sein, und seine Gegenwart vermittelt Sicherheit. Er achtet die Grenzen seines eigenen Körpers und ruht, wenn es nötig ist. Wille und Herz wirken zusammen: Eigenständigkeit und Durchsetzungskraft dienen einem größeren Ziel, und seine Führung ist zugleich stark und gütig.</translation>
    </message>
    <message>
        <source>In balance, the Peacemaker is serene, present and fully awake to its own life. Its peace is no longer bought by avoiding conflict; it can hold its own position calmly and still listen to others with real openness. It knows what it wants and acts on it with steady energy, while remaining patient and accepting. People feel at ease with it, and it has a natural gift for bringing different views together. It is connected to the body, to others and to something larger than itself. The crown centre is open, and its calm is alive: unity and spiritual peace are felt in everyday life, not only in quiet moments.</source>
        <translation>Im Gleichgewicht ist der Friedensstifter gelassen, präsent und ganz wach für sein eigenes Leben. Seinen Frieden erkauft er nicht mehr damit, Konflikten auszuweichen; er kann ruhig zu seinem Standpunkt stehen und anderen trotzdem mit echter Offenheit zuhören. Er weiß, was er will, und setzt es mit beständiger Energie um, während er geduldig und annehmend bleibt. Menschen fühlen sich in seiner Nähe wohl, und er hat eine natürliche Gabe, unterschiedliche Sichtweisen zusammenzuführen. Er ist mit dem Körper verbunden, mit anderen und mit etwas, das größer ist als er selbst. Das Kronenzentrum ist offen, und seine Ruhe ist lebendig: Einheit und spiritueller Frieden sind im Alltag spürbar, nicht nur in stillen Momenten.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>r. E.</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Erstellt (Dauer)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Letzte Scans</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Senden …</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>An Benutzer senden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Nach Datum filtern</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Nach Typ filtern</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Ausschneiden, um in eine andere Karte einzufügen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Messung einfügen</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Suchbegriff eingeben …</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Text eingeben …</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Bitte geben Sie das LOGIN des %1-Benutzers ein, an den die Messung gesendet werden soll.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Fehler beim Senden der Messung.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Messung wurde bereits gesendet.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Ungültiges Login.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>Die Messung wurde gesendet.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Messung löschen?</translation>
    </message>
    <message>
        <source>These experiments are not downloaded yet and were left out: %1</source>
        <translation>Diese Messungen sind noch nicht heruntergeladen und wurden ausgelassen: %1</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Erstellt (Dauer)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Fehler beim Laden der Messungsdatei.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Die heruntergeladene Datei ist beschädigt.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Energiescans</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Von Benutzer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Erstellt (Dauer)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Empfangene Scans</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Before-After</source>
        <translation>Vorher-Nachher</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Meditationsscan</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Fehler bei der Verbindung zum Server. Bitte prüfen Sie die Internetverbindung.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>Ungültiger Rückgabewert.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Exportoptionen</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sektoren</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Gesamtbild</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Bitte wählen Sie mindestens einen Parameter und einen Sektor aus</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Bilder werden geladen …</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Bildgröße ändern …</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Bild in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG-Dateien (*.jpg *jpeg)
PNG-Dateien (*.png)</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Alle lesen</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>Gesamtbild</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Rechtes Auge</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Rechtes Ohr, Nase, Kieferhöhle</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Kiefer, Zähne rechte Seite</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Schilddrüse, Rachen, Kehlkopf, Luftröhre</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Kiefer, Zähne linke Seite</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Linkes Ohr, Nase, Kieferhöhle</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Linkes Auge</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Gehirnzone (Kortex)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Wirbelsäule – Halsbereich</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Wirbelsäule – Brustbereich</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Wirbelsäule – Lendenbereich</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Kreuzbein, Prostata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Kreuzbein</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Steißbein, kleines Becken, Prostata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Steißbein, kleines Becken</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Blinddarm</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Wurmfortsatz</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Aufsteigender Dickdarm</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Querkolon</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Brustbereich, Atmungssystem</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Immunsystem</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Gallenblase</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Leber</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rechte Niere</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Herz-Kreislauf-System</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Gehirnzone (Gefäße)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hypophyse</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Schilddrüse</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Bauchspeicheldrüse</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Nebenniere</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Urogenitalsystem</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Milz</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Nervensystem</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hypothalamus</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Zirbeldrüse</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Zwölffingerdarm</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Krummdarm</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Atmungssystem</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Brustdrüsen, Atmungssystem</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Herzkranzgefäße</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Absteigender Dickdarm</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Sigmoid</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Mastdarm, Prostata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Mastdarm</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Linke Niere</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Bauchraum</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Linke Herzhälfte</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Leerdarm</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Rechte Herzhälfte</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Bild bearbeiten</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Fingerbild entfernen</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>Sector</source>
        <translation>Sektor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Fläche (C)</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energie (C)</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Innere Fläche</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Inneres Rauschen</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Inneres Rauschen (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Normierte Fläche</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>EC</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>FC</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Länge der inneren Kontur</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Länge der äußeren Kontur</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Fläche der äußeren Kontur</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Radius der inneren Kontur</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Radius der äußeren Kontur</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Rauschpegel</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Startwinkel</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Endwinkel</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Fläche (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Innere Fläche</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Inneres Rauschen</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Inneres Rauschen (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Normierte Fläche</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>EC</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>FC</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Länge der inneren Kontur</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Länge der äußeren Kontur</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Fläche der äußeren Kontur</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Radius der inneren Kontur</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Radius der äußeren Kontur</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energie (C)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Startindex der Kontur</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Endindex der Kontur</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Rechter Daumen</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Rechter Zeigefinger</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Rechter Mittelfinger</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Rechter Ringfinger</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Rechter kleiner Finger</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Linker Daumen</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Linker Zeigefinger</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Linker Mittelfinger</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Linker Ringfinger</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Linker kleiner Finger</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Daumen rechts</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Zeigefinger rechts</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Mittelfinger rechts</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Ringfinger rechts</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Kleiner Finger rechts</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Daumen links</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Zeigefinger links</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Mittelfinger links</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Ringfinger links</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Kleiner Finger links</translation>
    </message>
</context>
<context>
    <name>FingerWindows</name>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Kein Bild</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>Berichtsoptionen</translation>
    </message>
    <message>
        <source>About Lumetra</source>
        <translation>Über Lumetra</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Lebensstil</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Energiefeld</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Flächendiagramm</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiediagramm</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energiebalance</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervenzentren</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakren</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagramm</translation>
    </message>
    <message>
        <source>description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zähne</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorhythmen</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Yin-Yang-Meridiane</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Funktioneller Zustand der Organe und Systeme</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Bildvorschau</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Kein Bild</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Pixelanzahl</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>Winkel (Grad)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Innere Kontur</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Äußere Kontur</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Leuchtbreite</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Fehler bei der Verbindung zum Server. Bitte prüfen Sie die Internetverbindung.</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>Ungültiger Rückgabewert</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten …</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>KVXDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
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
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Keine Marke</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Leere Marke</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Marken bearbeiten …</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>Marken [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Marken hinzufügen</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Marke hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Marke löschen?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Bitte Marke eingeben</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Markenintervall</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> Minuten</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Marke</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <source>Physical activity</source>
        <translation>Körperliche Aktivität</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Ernährung</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>Psychologie</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>Tagesablauf</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>Hormonelle Aktivität</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>Niedriger</translation>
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
        <translation>Dieser Bereich hängt direkt mit dem Zustand des unteren Rückens, des Beckens und des unteren Dantian (des Schwerpunkts) zusammen. Weil viele von uns tagsüber zu lange sitzen und sich zu wenig bewegen, leidet oft die Wirbelsäule am stärksten.</translation>
    </message>
    <message>
        <source>Three main aspects of nutrition habits are: quality of the food, the amount consumed, and the timing of each meal. Considering all of these can lead to a better quality of life. Here, we take into consideration organs that are involved in digestion, and the filtering of consumed food and liquids.</source>
        <translation>Ernährungsgewohnheiten haben drei Hauptaspekte: die Qualität der Nahrung, die Menge und den Zeitpunkt jeder Mahlzeit. Wer alle drei beachtet, gewinnt an Lebensqualität. Hier betrachten wir die Organe, die an der Verdauung und an der Filterung von Speisen und Getränken beteiligt sind.</translation>
    </message>
    <message>
        <source>As we spend a lot of time indoors, we are breathing “dead” air and are exposed to excessive doses of EMFs and sometimes radioactivity and other toxic exposures. Here we look into respiratory system and overall “noise” in the system.</source>
        <translation>Da wir viel Zeit in Innenräumen verbringen, atmen wir „tote“ Luft und sind übermäßig elektromagnetischen Feldern, manchmal auch Radioaktivität und anderen Schadstoffen ausgesetzt. Hier betrachten wir das Atmungssystem und das allgemeine „Rauschen“ im System.</translation>
    </message>
    <message>
        <source>Constant stress, the accelerated speed of life, and excessive consumption of information are affecting our Energy, Stress, and Balance levels, and also our nervous system functioning. Psychological balance is taken into consideration here too.</source>
        <translation>Dauerstress, das hohe Lebenstempo und die Flut an Informationen wirken sich auf Energie, Stress und Balance sowie auf die Funktion unseres Nervensystems aus. Auch das psychische Gleichgewicht wird hier berücksichtigt.</translation>
    </message>
    <message>
        <source>Sleeping in this century is highly disturbed by blue light/electric lights, and excessive use of computers and smartphones. The brain and eyes are being affected the most by an imbalanced sleeping regime.</source>
        <translation>Der Schlaf ist heute stark gestört – durch blaues Licht und Kunstlicht sowie durch die übermäßige Nutzung von Computern und Smartphones. Ein unausgewogener Schlafrhythmus belastet vor allem Gehirn und Augen.</translation>
    </message>
    <message>
        <source>Hormones control many processes in our body and regulate energy levels. Excessive sexual activity, endocrine disruptions, and many other factors can deplete hormonal energy.</source>
        <translation>Hormone steuern viele Vorgänge im Körper und regulieren das Energieniveau. Übermäßige sexuelle Aktivität, endokrine Störungen und viele andere Faktoren können die hormonelle Energie erschöpfen.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>Lebensbereich</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Enhance Physical Vitality &amp;amp; Movement&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Let movement become your daily prayer.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily Movement:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk every day:&lt;/b&gt; 30 to 45 minutes at a steady pace, ideally outdoors and in daylight.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Break long sitting:&lt;/b&gt; stand up every 45 to 60 minutes, roll your shoulders and stretch your back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Use every chance:&lt;/b&gt; take the stairs, walk or cycle short distances and carry your own shopping.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Move with joy:&lt;/b&gt; dancing, swimming or playing with children count as movement too.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Therapeutic Exercises:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Morning mobility:&lt;/b&gt; ten minutes of gentle stretching for the lower back, hips and spine.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Core strength:&lt;/b&gt; short, regular sessions of planks or bridges support the pelvis and lower back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Slow practices:&lt;/b&gt; yoga, tai chi or qigong build strength, balance and awareness of the lower dan tien.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Balance work:&lt;/b&gt; stand on one leg while brushing your teeth.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Additional Tips:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm up first:&lt;/b&gt; prepare your joints before any effort and cool down afterwards.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rest well:&lt;/b&gt; muscles grow stronger between sessions, so plan lighter days and sleep enough.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sit well:&lt;/b&gt; feet flat on the floor, hips slightly above the knees, screen at eye level.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Listen to your body:&lt;/b&gt; discomfort is a signal to slow down, not to push through.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Ganzheitlicher Lebensstil für mehr körperliche Vitalität &amp;amp; Bewegung&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Lassen Sie Bewegung zu Ihrem täglichen Gebet werden.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Tägliche Bewegung:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Jeden Tag gehen:&lt;/b&gt; 30 bis 45 Minuten in gleichmäßigem Tempo, am besten draußen und bei Tageslicht.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Langes Sitzen unterbrechen:&lt;/b&gt; alle 45 bis 60 Minuten aufstehen, die Schultern kreisen lassen und den Rücken strecken.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Jede Gelegenheit nutzen:&lt;/b&gt; Treppe statt Aufzug, kurze Wege zu Fuß oder mit dem Rad und die Einkäufe selbst tragen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mit Freude bewegen:&lt;/b&gt; Tanzen, Schwimmen oder Spielen mit Kindern zählt ebenfalls als Bewegung.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Therapeutische Übungen:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Morgendliche Mobilisation:&lt;/b&gt; zehn Minuten sanftes Dehnen für unteren Rücken, Hüften und Wirbelsäule.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rumpfkraft:&lt;/b&gt; kurze, regelmäßige Einheiten mit Unterarmstütz oder Beckenheben stützen Becken und unteren Rücken.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Langsame Übungsformen:&lt;/b&gt; Yoga, Tai-Chi oder Qigong fördern Kraft, Gleichgewicht und die Wahrnehmung des unteren Dantian.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gleichgewichtsübung:&lt;/b&gt; beim Zähneputzen auf einem Bein stehen.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Weitere Tipps:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Zuerst aufwärmen:&lt;/b&gt; die Gelenke vor jeder Belastung vorbereiten und danach langsam ausklingen lassen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gut erholen:&lt;/b&gt; Muskeln werden zwischen den Einheiten stärker, planen Sie also leichtere Tage ein und schlafen Sie genug.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gut sitzen:&lt;/b&gt; Füße flach auf dem Boden, Hüften etwas höher als die Knie, Bildschirm auf Augenhöhe.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Auf den Körper hören:&lt;/b&gt; Beschwerden sind ein Zeichen, langsamer zu werden, nicht durchzuhalten.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Ignite Digestive Fire &amp;amp; Nutritional Harmony&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;What, when, and how you eat can turn food into pure energy.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Meal Timing (Eat with the Sun!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm start:&lt;/b&gt; a light, warm breakfast within two hours of waking.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Main meal at midday:&lt;/b&gt; digestion is strongest when the sun is highest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light dinner:&lt;/b&gt; eat early, keep it simple and finish about three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; keep meals at similar times each day and avoid constant snacking.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Golden Rules:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh and whole:&lt;/b&gt; prefer seasonal, home-cooked food with plenty of vegetables, whole grains and pulses.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Moderate portions:&lt;/b&gt; stop when you feel about three-quarters full.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Eat calmly:&lt;/b&gt; sit down, chew slowly, keep screens away from the table and give each meal your attention.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Drink between meals:&lt;/b&gt; take water mostly between meals rather than large amounts with food.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Digestive Boosters:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm water:&lt;/b&gt; a glass of warm water in the morning gently wakes the digestion.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kitchen spices:&lt;/b&gt; ginger, cumin, fennel and coriander support the digestive fire.&lt;/li&gt;&lt;li&gt;&lt;b&gt;A short walk:&lt;/b&gt; ten minutes of easy walking after meals helps digestion and keeps you light.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lighter evenings:&lt;/b&gt; go easy on heavy, fried and very sweet food late in the day.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Ganzheitlicher Lebensstil für ein starkes Verdauungsfeuer &amp;amp; harmonische Ernährung&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Was, wann und wie Sie essen, kann Nahrung in reine Energie verwandeln.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Essenszeiten (mit der Sonne essen!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warmer Start:&lt;/b&gt; ein leichtes, warmes Frühstück innerhalb von zwei Stunden nach dem Aufwachen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Hauptmahlzeit am Mittag:&lt;/b&gt; Die Verdauung ist am stärksten, wenn die Sonne am höchsten steht.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Leichtes Abendessen:&lt;/b&gt; früh und einfach essen und etwa drei Stunden vor dem Schlafen fertig sein.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Feste Zeiten:&lt;/b&gt; die Mahlzeiten jeden Tag zu ähnlichen Zeiten einnehmen und ständiges Naschen vermeiden.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Goldene Regeln:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Frisch und vollwertig:&lt;/b&gt; saisonale, selbst gekochte Kost mit viel Gemüse, Vollkorn und Hülsenfrüchten bevorzugen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Maßvolle Portionen:&lt;/b&gt; aufhören, wenn Sie sich etwa zu drei Vierteln satt fühlen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;In Ruhe essen:&lt;/b&gt; sich hinsetzen, langsam kauen, Bildschirme vom Tisch fernhalten und jeder Mahlzeit Aufmerksamkeit schenken.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Zwischen den Mahlzeiten trinken:&lt;/b&gt; Wasser vor allem zwischen den Mahlzeiten trinken, statt große Mengen zum Essen.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Verdauungshelfer:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warmes Wasser:&lt;/b&gt; Ein Glas warmes Wasser am Morgen weckt die Verdauung sanft.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Küchengewürze:&lt;/b&gt; Ingwer, Kreuzkümmel, Fenchel und Koriander stärken das Verdauungsfeuer.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ein kurzer Spaziergang:&lt;/b&gt; Zehn Minuten gemütliches Gehen nach dem Essen fördern die Verdauung und halten leicht.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Leichtere Abende:&lt;/b&gt; spät am Tag mit schweren, frittierten und sehr süßen Speisen zurückhaltend sein.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Harmonize with Your Living Environment&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Your surroundings shape your healing.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Grounding &amp;amp; Earthing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Barefoot time:&lt;/b&gt; walk on grass, sand or soil for a few minutes whenever you can.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Outdoor breaks:&lt;/b&gt; step outside several times a day, even briefly.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Green time:&lt;/b&gt; spend at least two hours a week in parks, forests or by water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mindful steps:&lt;/b&gt; on a walk, notice the ground under your feet and the air on your skin.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Natural Elements:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh air:&lt;/b&gt; open the windows wide for a few minutes every morning and evening.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plants:&lt;/b&gt; green plants freshen indoor air and soften the mood of a room.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural materials:&lt;/b&gt; choose wood, cotton, linen and wool where you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Living Space:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fewer devices:&lt;/b&gt; keep phones and electronics out of the bedroom and switch off the wireless network at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; open the curtains during the day and, if you can, work near a window.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear spaces:&lt;/b&gt; a tidy, uncluttered room calms the mind.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Water Therapy:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Clean water:&lt;/b&gt; drink filtered water in small amounts through the day, at room temperature or warm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contrast showers:&lt;/b&gt; end your shower with half a minute of cool water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural water:&lt;/b&gt; swim or walk by lakes, rivers or the sea when you can.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Ganzheitlicher Lebensstil im Einklang mit Ihrer Wohnumgebung&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Ihre Umgebung prägt Ihre Heilung.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Erdung &amp;amp; Earthing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Barfußzeit:&lt;/b&gt; wann immer möglich ein paar Minuten über Gras, Sand oder Erde gehen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pausen im Freien:&lt;/b&gt; mehrmals am Tag nach draußen gehen, auch nur kurz.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Zeit im Grünen:&lt;/b&gt; mindestens zwei Stunden pro Woche in Parks, Wäldern oder am Wasser verbringen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Achtsame Schritte:&lt;/b&gt; beim Spaziergang den Boden unter den Füßen und die Luft auf der Haut wahrnehmen.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Natürliche Elemente:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Frische Luft:&lt;/b&gt; jeden Morgen und Abend einige Minuten die Fenster weit öffnen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pflanzen:&lt;/b&gt; Grünpflanzen erfrischen die Raumluft und machen die Stimmung eines Raumes sanfter.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natürliche Materialien:&lt;/b&gt; wo möglich Holz, Baumwolle, Leinen und Wolle wählen.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Wohnraum:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Weniger Geräte:&lt;/b&gt; Handys und Elektronik aus dem Schlafzimmer verbannen und nachts das WLAN ausschalten.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Tageslicht:&lt;/b&gt; tagsüber die Vorhänge öffnen und, wenn möglich, nahe am Fenster arbeiten.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Freie Flächen:&lt;/b&gt; Ein aufgeräumter, schlichter Raum beruhigt den Geist.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Wassertherapie:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Sauberes Wasser:&lt;/b&gt; über den Tag verteilt in kleinen Mengen gefiltertes Wasser trinken, zimmerwarm oder warm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Wechselduschen:&lt;/b&gt; die Dusche mit einer halben Minute kühlem Wasser beenden.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natürliche Gewässer:&lt;/b&gt; wann immer möglich an Seen, Flüssen oder am Meer schwimmen oder spazieren gehen.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Strengthen Mental Clarity &amp;amp; Emotional Balance&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Peace of mind is the foundation of every other wellness pillar.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Breath &amp;amp; Mind Practices:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Slow breathing:&lt;/b&gt; five minutes of calm belly breathing twice a day, with a longer out-breath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meditation:&lt;/b&gt; ten quiet minutes each morning settle the nervous system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pause points:&lt;/b&gt; take three conscious breaths before meals, calls and meetings.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Body scan:&lt;/b&gt; before sleep, move your attention slowly from head to feet and release tension.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Mindful Living:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Information diet:&lt;/b&gt; set fixed times for news and social media and keep the first and last hour of the day free of them.&lt;/li&gt;&lt;li&gt;&lt;b&gt;One thing at a time:&lt;/b&gt; finish a task before starting the next.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nature:&lt;/b&gt; time outdoors, even a short walk in a park, restores attention and eases tension.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Real breaks:&lt;/b&gt; a short pause away from the screen every ninety minutes.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Emotional Detox:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Journaling:&lt;/b&gt; spend a few minutes writing about what weighs on you, then close the notebook and let it rest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Connection:&lt;/b&gt; talk regularly with people you trust, and ask for support when you need it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Creative release:&lt;/b&gt; music, drawing or dancing let feelings move.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gratitude:&lt;/b&gt; end the day by noting three good things, however small.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Ganzheitlicher Lebensstil für geistige Klarheit &amp;amp; emotionale Balance&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Seelenfrieden ist das Fundament aller anderen Säulen des Wohlbefindens.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Atem- &amp;amp; Achtsamkeitsübungen:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Langsames Atmen:&lt;/b&gt; zweimal täglich fünf Minuten ruhige Bauchatmung mit verlängerter Ausatmung.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meditation:&lt;/b&gt; zehn stille Minuten jeden Morgen beruhigen das Nervensystem.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Haltepunkte:&lt;/b&gt; vor Mahlzeiten, Telefonaten und Besprechungen drei bewusste Atemzüge nehmen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Körperreise:&lt;/b&gt; vor dem Schlafen die Aufmerksamkeit langsam vom Kopf bis zu den Füßen wandern lassen und Spannungen lösen.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Achtsam leben:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Informationsdiät:&lt;/b&gt; feste Zeiten für Nachrichten und soziale Medien einplanen und die erste und letzte Stunde des Tages davon freihalten.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Eins nach dem anderen:&lt;/b&gt; eine Aufgabe abschließen, bevor Sie die nächste beginnen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natur:&lt;/b&gt; Zeit im Freien, schon ein kurzer Gang durch den Park, stellt die Aufmerksamkeit wieder her und löst Anspannung.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Echte Pausen:&lt;/b&gt; alle neunzig Minuten eine kurze Pause abseits des Bildschirms.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Emotionale Entgiftung:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tagebuch:&lt;/b&gt; ein paar Minuten aufschreiben, was Sie belastet, dann das Heft schließen und es ruhen lassen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Verbundenheit:&lt;/b&gt; regelmäßig mit Menschen sprechen, denen Sie vertrauen, und um Unterstützung bitten, wenn Sie sie brauchen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kreativer Ausdruck:&lt;/b&gt; Musik, Zeichnen oder Tanzen bringen Gefühle in Bewegung.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dankbarkeit:&lt;/b&gt; den Tag beenden, indem Sie drei gute Dinge notieren, wie klein sie auch sein mögen.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Restore Deep, Restorative Sleep&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Sleep is your built-in healing system. Respect its rhythm.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Optimal Timing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Early nights:&lt;/b&gt; go to bed between 10 and 11 pm, when the body naturally winds down.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fixed rhythm:&lt;/b&gt; wake at the same time every day, weekends included.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning light:&lt;/b&gt; get daylight on your face soon after waking to set your inner clock.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Wind-down hour:&lt;/b&gt; treat the last hour of the evening as a slow, quiet transition to rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sleep Prep Rituals:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens off:&lt;/b&gt; put phones and computers away one hour before bed and dim the lights.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cool, dark room:&lt;/b&gt; keep the bedroom quiet, dark, slightly cool and well aired, and use it for sleep rather than work.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm evening:&lt;/b&gt; a warm herbal drink, light reading, gentle stretching or a warm foot bath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Let the day go:&lt;/b&gt; write tomorrow&apos;s tasks on paper before bed so the mind can rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bonus:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Short naps:&lt;/b&gt; keep daytime naps under 20 minutes and before 3 pm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Early, light dinner:&lt;/b&gt; eat at least three hours before bed and avoid coffee after midday.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daytime activity:&lt;/b&gt; movement and fresh air during the day make it easier to fall asleep at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing in bed:&lt;/b&gt; slow, even breaths with a longer out-breath help the body shift into rest.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Ganzheitlicher Lebensstil für tiefen, erholsamen Schlaf&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Schlaf ist Ihr eingebautes Heilsystem. Respektieren Sie seinen Rhythmus.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Optimale Zeiten:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Früh ins Bett:&lt;/b&gt; zwischen 22 und 23 Uhr schlafen gehen, wenn der Körper von selbst zur Ruhe kommt.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fester Rhythmus:&lt;/b&gt; jeden Tag zur gleichen Zeit aufstehen, auch am Wochenende.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morgenlicht:&lt;/b&gt; bald nach dem Aufwachen Tageslicht ins Gesicht lassen, um die innere Uhr zu stellen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Stunde zum Abschalten:&lt;/b&gt; die letzte Stunde des Abends als langsamen, ruhigen Übergang zur Nachtruhe gestalten.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rituale vor dem Schlafen:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Bildschirme aus:&lt;/b&gt; Handy und Computer eine Stunde vor dem Schlafengehen weglegen und das Licht dimmen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kühler, dunkler Raum:&lt;/b&gt; das Schlafzimmer ruhig, dunkel, leicht kühl und gut gelüftet halten und zum Schlafen statt zum Arbeiten nutzen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ruhiger Abend:&lt;/b&gt; ein warmer Kräutertee, leichte Lektüre, sanftes Dehnen oder ein warmes Fußbad.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Den Tag loslassen:&lt;/b&gt; die Aufgaben für morgen vor dem Schlafen auf Papier schreiben, damit der Kopf zur Ruhe kommt.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Extra:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Kurze Nickerchen:&lt;/b&gt; tagsüber nicht länger als 20 Minuten und nur vor 15 Uhr schlafen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Frühes, leichtes Abendessen:&lt;/b&gt; mindestens drei Stunden vor dem Schlafengehen essen und nach Mittag auf Kaffee verzichten.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Aktiv am Tag:&lt;/b&gt; Bewegung und frische Luft tagsüber erleichtern nachts das Einschlafen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Atmen im Bett:&lt;/b&gt; langsame, gleichmäßige Atemzüge mit verlängerter Ausatmung helfen dem Körper, in die Ruhe zu finden.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Balance Hormones &amp;amp; Internal Rhythms&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Hormonal harmony is the silent architect of your vitality.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Lifestyle Sync:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular days:&lt;/b&gt; steady times for meals, activity and sleep keep inner rhythms stable.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Less stress:&lt;/b&gt; plan a little recovery every day, because ongoing stress unsettles the whole hormonal balance.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light and dark:&lt;/b&gt; morning daylight and dark evenings support natural cycles.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Movement &amp;amp; Monitoring:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderate exercise:&lt;/b&gt; regular and enjoyable movement, not exhausting workouts that drain your energy.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Strength and stretch:&lt;/b&gt; combine muscle work with calm practices such as yoga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your values checked regularly by your doctor, especially when you notice changes in your energy or cycle.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Supplements &amp;amp; Add-ons:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Whole food first:&lt;/b&gt; healthy fats, minerals and vitamins from varied meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Seeds and greens:&lt;/b&gt; flax, pumpkin and sesame seeds and leafy greens enrich everyday meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ask before you take:&lt;/b&gt; discuss any supplement with a qualified professional.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sexual &amp;amp; Reproductive Hormone Support:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderation:&lt;/b&gt; respect the body&apos;s need for rest and recovery.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Warmth:&lt;/b&gt; keep the lower back and pelvis warm, especially in the cold seasons.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Closeness:&lt;/b&gt; affection and emotional intimacy nourish hormonal energy.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Ganzheitlicher Lebensstil für hormonelle Balance &amp;amp; innere Rhythmen&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Hormonelle Harmonie ist die stille Architektin Ihrer Vitalität.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Im Takt leben:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Geregelte Tage:&lt;/b&gt; feste Zeiten für Mahlzeiten, Aktivität und Schlaf halten die inneren Rhythmen stabil.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Weniger Stress:&lt;/b&gt; jeden Tag etwas Erholung einplanen, denn anhaltender Stress bringt das gesamte hormonelle Gleichgewicht durcheinander.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Licht und Dunkelheit:&lt;/b&gt; Tageslicht am Morgen und dunkle Abende unterstützen die natürlichen Zyklen.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bewegung &amp;amp; Kontrolle:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Maßvoller Sport:&lt;/b&gt; regelmäßige Bewegung, die Freude macht, statt erschöpfender Trainings, die Energie rauben.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kraft und Dehnung:&lt;/b&gt; Muskeltraining mit ruhigen Übungsformen wie Yoga verbinden.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Vorsorge:&lt;/b&gt; Ihre Werte regelmäßig ärztlich prüfen lassen, besonders wenn Sie Veränderungen Ihrer Energie oder Ihres Zyklus bemerken.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Nahrungsergänzung &amp;amp; Extras:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Vollwertige Kost zuerst:&lt;/b&gt; gesunde Fette, Mineralstoffe und Vitamine aus abwechslungsreichen Mahlzeiten.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Samen und Blattgrün:&lt;/b&gt; Lein-, Kürbis- und Sesamsamen sowie grünes Blattgemüse bereichern die tägliche Kost.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Erst fragen, dann nehmen:&lt;/b&gt; jedes Nahrungsergänzungsmittel mit einer qualifizierten Fachperson besprechen.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Unterstützung der Sexual- &amp;amp; Fortpflanzungshormone:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Maß halten:&lt;/b&gt; das Bedürfnis des Körpers nach Ruhe und Erholung respektieren.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Wärme:&lt;/b&gt; unteren Rücken und Becken warm halten, besonders in der kalten Jahreszeit.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nähe:&lt;/b&gt; Zärtlichkeit und emotionale Vertrautheit nähren die hormonelle Energie.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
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
        <translation>Mitte</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>No web browser could be started to open this page. Please open the address yourself:</source>
        <translation>Es konnte kein Webbrowser gestartet werden, um diese Seite zu öffnen. Bitte öffnen Sie die Adresse selbst:</translation>
    </message>
    <message>
        <source>Open page</source>
        <translation>Seite öffnen</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Angemeldet bleiben</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Keine Verbindung nötig?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Offline arbeiten</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Mein Konto löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Offline scans are not available in this version.</source>
        <translation>Offline-Scans sind in dieser Version nicht verfügbar.</translation>
    </message>
    <message>
        <source>Your password cannot be remembered on this computer: no keyring service is available to keep it safely. Only your login will be remembered.</source>
        <translation>Ihr Passwort kann auf diesem Computer nicht gespeichert werden: Es ist kein Schlüsselbunddienst verfügbar, der es sicher aufbewahrt. Nur Ihr Login wird gespeichert.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Bitte Passwort eingeben</translation>
    </message>
    <message>
        <source>The device configuration is not available in this version.</source>
        <translation>Die Gerätekonfiguration ist in dieser Version nicht verfügbar.</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>Datenquelle kann nicht initialisiert werden.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Bitte prüfen Sie die Internetverbindung.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Ungültiges Login oder Passwort. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Falsches Passwort, bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Sie verwenden eine alte Version der %1-Software. Bitte aktualisieren Sie %1.</translation>
    </message>
    <message>
        <source>The server refused the login (error code %1).</source>
        <translation>Der Server hat die Anmeldung abgelehnt (Fehlercode %1).</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Fehler bei der Verbindung zum Server. Bitte prüfen Sie die Internetverbindung.</translation>
    </message>
    <message>
        <source>Invalid answer from server.</source>
        <translation>Ungültige Antwort vom Server.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Y-Achse</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Manuelle Skalierung</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open File...</source>
        <translation>Datei öffnen …</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>%1-Dateien (*.kvx);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Bitte beenden Sie die Messung.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Schließen während des Hochladens nicht möglich.</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Diagnoseinformationen werden gespeichert</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Bitte haben Sie etwas Geduld. Dies kann einen Moment dauern.</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Vollscan</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stressscan</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Mein Konto</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Diagnoseinformationen speichern …</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Ein Finger</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Neueste</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Offline-Messungen hochladen</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Aufgezeichnete Videos</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Diagnoseinformationen anzeigen …</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Gerät einstellen</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Eine neue Version von %1 ist verfügbar (&lt;b&gt;%2&lt;/b&gt;). Möchten Sie sie jetzt herunterladen und installieren?</translation>
    </message>
    <message>
        <source>Can&apos;t close while experiments are being sent.</source>
        <translation>Schließen während des Sendens von Messungen nicht möglich.</translation>
    </message>
</context>
<context>
    <name>MedWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Marken bearbeiten</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Alles drucken</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X-Skala vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X-Skala verkleinern</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Zum Ende</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Auswahl speichern</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Auswahl in neuer Datei speichern</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y-Skala vergrößern</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y-Skala verkleinern</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Auswahl drucken</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>[*]</source>
        <translation>[*]</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Auswahl ausschneiden?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Die Datei wurde geändert.
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>Die Änderungen konnten nicht gespeichert werden. Das Fenster bleibt geöffnet, damit sie nicht verloren gehen.</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Setzen Sie Marken an den Anfang und das Ende der Einflussbereiche und der Hintergrundbereiche. Die Berechnung ermittelt den statistischen Unterschied zwischen diesen Bereichen. Marken fügen Sie mit der rechten Maustaste hinzu.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Marken bearbeiten</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X-Skala vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X-Skala verkleinern</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y-Skala vergrößern</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y-Skala verkleinern</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Zum Ende</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Anzahl der Punkte</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Abweichung S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Student-t-Test</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Mann-Whitney-U-Test</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Aktivitätsniveau der Umgebung</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>rel. Einh.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hypoaktiv / geopathogener Stress</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>Nicht nutzen</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Bremst drastisch, entzieht Energie</translation>
    </message>
    <message>
        <source>&lt;25</source>
        <translation>&lt;25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Geringe Aktivität</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditation</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Verlangsamt den Stoffwechsel, beruhigt</translation>
    </message>
    <message>
        <source>26-40</source>
        <translation>26-40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Normale Aktivität</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Schlaf, Energieauffüllung, Freizeit</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Erhält die normale Funktionsfähigkeit</translation>
    </message>
    <message>
        <source>41-55</source>
        <translation>41-55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Hohe Aktivität</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Arbeit, Sport</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Aktiviert den Stoffwechsel</translation>
    </message>
    <message>
        <source>56-75</source>
        <translation>56-75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Hyperaktiv</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Überaktivierung, rasche Erschöpfung</translation>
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
        <translation>Chaotische Schwankungen des Stressniveaus</translation>
    </message>
    <message>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Art der Umgebung</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Nutzung</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Wirkung auf den Menschen</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Aktivitätsniveau der Umgebung, r. E.</translation>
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
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Marken bearbeiten</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Alles drucken</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X-Skala vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X-Skala verkleinern</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Zum Ende</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Auswahl speichern</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Auswahl in neuer Datei speichern</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y-Skala vergrößern</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y-Skala verkleinern</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Auswahl drucken</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Punktwolke</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Video abspielen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Auswahl ausschneiden?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Die Datei wurde geändert.
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>Die Änderungen konnten nicht gespeichert werden. Das Fenster bleibt geöffnet, damit sie nicht verloren gehen.</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>r. E.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>Flächenabweichung</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>Entropie</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Mittlere Fläche</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Marke</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Grad der Selbstverwirklichung der Person.</translation>
    </message>
    <message>
        <source>The person is confident and does not need to prove anything to anyone. He or she is concentrated on reaching a goal.</source>
        <translation>Die Person ist selbstsicher und muss niemandem etwas beweisen. Sie konzentriert sich darauf, ein Ziel zu erreichen.</translation>
    </message>
    <message>
        <source>The person needs to show or to prove himself or herself to society or to close people.</source>
        <translation>Die Person muss sich vor der Gesellschaft oder vor nahestehenden Menschen zeigen oder beweisen.</translation>
    </message>
    <message>
        <source>The person is very insecure about how others perceive him or her, or is in a panic because of changes in life.</source>
        <translation>Die Person ist sehr unsicher, wie andere sie wahrnehmen, oder gerät wegen Veränderungen im Leben in Panik.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>Die Person ist depressiv oder so erschöpft, dass es ihr gleichgültig ist, wer oder was andere über sie denken.</translation>
    </message>
    <message>
        <source>The need to show oneself as a specialist or a leader in the social sphere.</source>
        <translation>Das Bedürfnis, sich im sozialen Bereich als Fachkraft oder Führungspersönlichkeit zu zeigen.</translation>
    </message>
    <message>
        <source>The need to prove something to oneself or to close people.</source>
        <translation>Das Bedürfnis, sich selbst oder nahestehenden Menschen etwas zu beweisen.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Stabilität der sozialen Selbstwahrnehmung, Wohlbefinden im sozialen Umfeld.</translation>
    </message>
    <message>
        <source>The person is relaxed, trusts life and is content with the level of comfort around him or her.</source>
        <translation>Die Person ist entspannt, vertraut dem Leben und ist mit dem Maß an Geborgenheit um sie herum zufrieden.</translation>
    </message>
    <message>
        <source>The person has several equally important tasks and is not sure of success.</source>
        <translation>Die Person hat mehrere gleich wichtige Aufgaben und ist sich des Erfolgs nicht sicher.</translation>
    </message>
    <message>
        <source>The person is under stress from a loss of security or from global changes in life.</source>
        <translation>Die Person steht unter Stress durch den Verlust von Sicherheit oder durch tiefgreifende Veränderungen im Leben.</translation>
    </message>
    <message>
        <source>The person is tired and exhausted and has no strength to improve his or her comfort or relations.</source>
        <translation>Die Person ist müde und erschöpft und hat keine Kraft, ihr Wohlbefinden oder ihre Beziehungen zu verbessern.</translation>
    </message>
    <message>
        <source>The need for an active, friendly outer atmosphere for work or creativity.</source>
        <translation>Das Bedürfnis nach einer aktiven, freundlichen Atmosphäre für Arbeit oder Kreativität.</translation>
    </message>
    <message>
        <source>The need for comfort for oneself and one&apos;s loved ones, for solitude or for tactile contact.</source>
        <translation>Das Bedürfnis nach Geborgenheit für sich und die Liebsten, nach Alleinsein oder nach Körperkontakt.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Situative Kontrolle.</translation>
    </message>
    <message>
        <source>The person is at peace and needs no control, or controls a concrete situation.</source>
        <translation>Die Person ist im Frieden und braucht keine Kontrolle oder kontrolliert eine konkrete Situation.</translation>
    </message>
    <message>
        <source>Too many changes happen at once; the randomness of events is high.</source>
        <translation>Zu viele Veränderungen geschehen auf einmal; die Zufälligkeit der Ereignisse ist hoch.</translation>
    </message>
    <message>
        <source>The person is in a panic from an irrational fear or from adverse events beyond control.</source>
        <translation>Die Person ist in Panik wegen einer irrationalen Angst oder wegen widriger Ereignisse, die sie nicht beeinflussen kann.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>Die Person ist müde, möglicherweise psychoemotional erschöpft. Situative Kontrolle ist nicht möglich.</translation>
    </message>
    <message>
        <source>The need for management and control in society.</source>
        <translation>Das Bedürfnis nach Führung und Kontrolle in der Gesellschaft.</translation>
    </message>
    <message>
        <source>The need for management and control in the family.</source>
        <translation>Das Bedürfnis nach Führung und Kontrolle in der Familie.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Emotionale Labilität.</translation>
    </message>
    <message>
        <source>The person is satisfied with emotional contact; the attention rests on a concrete object.</source>
        <translation>Die Person ist mit dem emotionalen Kontakt zufrieden; die Aufmerksamkeit ruht auf einem konkreten Objekt.</translation>
    </message>
    <message>
        <source>The person has a mobile character, or several emotionally demanding objects at once.</source>
        <translation>Die Person hat einen beweglichen Charakter oder mehrere emotional fordernde Objekte gleichzeitig.</translation>
    </message>
    <message>
        <source>Severe stress, panic, an unstable psycho-emotional state.</source>
        <translation>Starker Stress, Panik, ein instabiler psychoemotionaler Zustand.</translation>
    </message>
    <message>
        <source>The person is tired and depressed, shows no emotion and seeks no support.</source>
        <translation>Die Person ist müde und niedergeschlagen, zeigt keine Emotionen und sucht keine Unterstützung.</translation>
    </message>
    <message>
        <source>An occupation or an idea of care and love for people in general.</source>
        <translation>Eine Beschäftigung oder Idee der Fürsorge und Liebe für die Menschen im Allgemeinen.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Es gibt bestimmte, nahestehende Menschen, denen die Person all ihre Gefühle entgegenbringt und von denen sie warme Gefühle zurück erwartet.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Kommunikationsbereitschaft.</translation>
    </message>
    <message>
        <source>The person is in harmony: there is no need for communication, but no refusal of it either.</source>
        <translation>Die Person ist in Harmonie: Es gibt kein Bedürfnis nach Kommunikation, aber auch keine Ablehnung.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and an unreadiness for it, or a lack of communication.</source>
        <translation>Ein Konflikt zwischen dem Bedürfnis zu kommunizieren und mangelnder Bereitschaft dazu oder ein Mangel an Kommunikation.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and an unreadiness for it, causing panic.</source>
        <translation>Ein starker Konflikt zwischen dem Bedürfnis zu kommunizieren und mangelnder Bereitschaft dazu, der Panik auslöst.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>Die Person ist sehr müde, möglicherweise psychoemotional erschöpft, und nicht zur Kommunikation bereit.</translation>
    </message>
    <message>
        <source>The need to communicate with society.</source>
        <translation>Das Bedürfnis, mit der Gesellschaft zu kommunizieren.</translation>
    </message>
    <message>
        <source>The need to communicate only with close people or on one topic.</source>
        <translation>Das Bedürfnis, nur mit nahestehenden Menschen oder über ein Thema zu kommunizieren.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Gleichgewicht zwischen Bewusstem und Unbewusstem.</translation>
    </message>
    <message>
        <source>The person is calm, has no anxieties and no life-changing decisions pending.</source>
        <translation>Die Person ist ruhig, hat keine Ängste und keine lebensverändernden Entscheidungen vor sich.</translation>
    </message>
    <message>
        <source>The person is anxious about an undetermined danger or about many disturbing objects.</source>
        <translation>Die Person ist wegen einer unbestimmten Gefahr oder vieler beunruhigender Dinge besorgt.</translation>
    </message>
    <message>
        <source>The person is prone to panic attacks; the state of anxiety is unstable.</source>
        <translation>Die Person neigt zu Panikattacken; der Angstzustand ist instabil.</translation>
    </message>
    <message>
        <source>An irrational fear of one object, or a decision forced without the data it needs.</source>
        <translation>Eine irrationale Angst vor einem Objekt oder eine Entscheidung, die ohne die nötigen Informationen erzwungen wird.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in society or at work.</source>
        <translation>Das Vorausahnen von Entwicklungen bei Unsicherheit in der Gesellschaft oder bei der Arbeit.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in personal goals, or an intuitive sensing of a close person.</source>
        <translation>Das Vorausahnen von Entwicklungen bei Unsicherheit in persönlichen Zielen oder ein intuitives Gespür für einen nahestehenden Menschen.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Grad der intellektuellen Konzentration.</translation>
    </message>
    <message>
        <source>The person is focused on a task that needs intellectual concentration.</source>
        <translation>Die Person ist auf eine Aufgabe fokussiert, die intellektuelle Konzentration erfordert.</translation>
    </message>
    <message>
        <source>The person is mobile by nature, or has several equal intellectual tasks at once.</source>
        <translation>Die Person ist von Natur aus beweglich oder hat mehrere gleichrangige intellektuelle Aufgaben gleichzeitig.</translation>
    </message>
    <message>
        <source>The person is deconcentrated and absent-minded from stress, illness or substances.</source>
        <translation>Die Person ist durch Stress, Krankheit oder Substanzen unkonzentriert und zerstreut.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>Die Person ist sehr müde und zu intellektueller Tätigkeit nicht fähig.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>Das Bedürfnis nach intellektueller Konzentration auf eine Aufgabe für berufliche oder gesellschaftlich wichtige Zwecke.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>Das Bedürfnis nach intellektueller Konzentration auf eine Aufgabe für persönliche Zwecke, oder die Aufgabe begeistert die Person.</translation>
    </message>
    <message>
        <source>Stable psychodynamics: a harmonious, stable state; the person is concentrated on one goal.&lt;br&gt;</source>
        <translation>Stabile Psychodynamik: ein harmonischer, stabiler Zustand; die Person konzentriert sich auf ein Ziel.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Mobile psychodynamics: the person is busy with many tasks or emotionally significant objects at once.&lt;br&gt;</source>
        <translation>Bewegliche Psychodynamik: Die Person ist mit vielen Aufgaben oder emotional bedeutsamen Objekten gleichzeitig beschäftigt.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unstable psychodynamics: high lability, a weak nervous system, motives that jump from one to another.&lt;br&gt;</source>
        <translation>Instabile Psychodynamik: hohe Labilität, ein schwaches Nervensystem, Motive, die von einem zum anderen springen.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement. Intensive physical activity is needed.</source>
        <translation>Hyperaktivität und starke emotionale Erregung. Intensive körperliche Aktivität ist nötig.</translation>
    </message>
    <message>
        <source>The person finds it easy to rise and to act.</source>
        <translation>Der Person fällt es leicht, aufzustehen und aktiv zu werden.</translation>
    </message>
    <message>
        <source>The person is highly inhibited: a meditative state, deep concentration or severe fatigue. Mild activity is needed.</source>
        <translation>Die Person ist stark gehemmt: ein meditativer Zustand, tiefe Konzentration oder starke Erschöpfung. Leichte Aktivität ist nötig.</translation>
    </message>
    <message>
        <source>The person is inclined to sedentary, concentrated work.</source>
        <translation>Die Person neigt zu sitzender, konzentrierter Arbeit.</translation>
    </message>
    <message>
        <source>The processes of arousal and inhibition are balanced.</source>
        <translation>Erregungs- und Hemmungsprozesse sind ausgeglichen.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Niveau der Psychodynamik</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodynamische Merkmale</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Dominanz der Erregungsprozesse</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Dominanz der Hemmungsprozesse</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Preparing your results</source>
        <translation>Ihre Ergebnisse werden vorbereitet</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Bitte haben Sie etwas Geduld. Dies kann einen Moment dauern.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Finger werden neu berechnet</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Kalibrierdaten fehlen oder sind veraltet. Bitte führen Sie eine Kalibrierung durch.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Vollscan</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Legen Sie Ihren &lt;b&gt;rechten Daumen (1R)&lt;/b&gt; auf die Elektrode.&lt;br /&gt;&lt;br /&gt;Drücken Sie danach die Schaltfläche &lt;b&gt;SCAN&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stressscan</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Legen Sie Ihren &lt;b&gt;rechten Daumen&lt;/b&gt; auf die Gerätelinse und drücken Sie die Leertaste oder klicken Sie auf &lt;b&gt;Scannen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Ein Finger</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Legen Sie das Objekt auf die Gerätelinse und drücken Sie die Leertaste oder klicken Sie auf &lt;b&gt;Scannen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Bitte wählen Sie den zu scannenden Finger aus</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Scanserie</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> Sekunden</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten …</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Automatisch bereinigen</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Bereinigen</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Ellipse nach oben</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analysieren</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energie (C)</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Scan abgeschlossen. Bitte klicken Sie zum Übermitteln auf &lt;b&gt;Analysieren&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Bitte %1 Sekunden warten …</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Legen Sie Ihren &lt;b&gt;%1&lt;/b&gt; auf die Gerätelinse und drücken Sie die Leertaste oder klicken Sie auf &lt;b&gt;Scannen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Fehler bei der Datenberechnung. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Fingerbild entfernen?</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Ordner mit Fingerbildern auswählen</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Aktuellen Finger wechseln und neu berechnen?</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Gesamtbild</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bitte warten. Hintergrund wird ausgewertet.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Sattrel scan offline and log into the %1 software to view results.</source>
        <translation>Berechnung und Darstellung sind im Offlinemodus nicht verfügbar. Führen Sie den Sattrel-Scan offline durch und melden Sie sich in der %1-Software an, um die Ergebnisse zu sehen.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Messung beenden?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Bitte Marke eingeben</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Kalibrierung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Bitte prüfen Sie die Lage des Metallzylinders und beide Kontaktenden des Kalibrierkabels und versuchen Sie es erneut. Erscheint diese Meldung wieder, wenden Sie sich bitte an Ihren Händler.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Bitte nehmen Sie den Metallzylinder-Einsatz heraus, lüften Sie den Bereich um die Glaselektrode und setzen Sie den Metallzylinder-Einsatz wieder ein.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Der nächste Zyklus beginnt in %n Sekunde</numerusform>
            <numerusform>Der nächste Zyklus beginnt in %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Kalibrierung abgeschlossen.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>Das Gerät wurde zurückgesetzt.</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Ihr %1-Gerät wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Bitte schließen Sie das Gerät jetzt an Ihren Computer an.</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Lüfter</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Gerät auswählen</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Lüfter (%1)</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Marke hinzufügen</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet: a recording stopped now is not kept. Stop experiment ?</source>
        <translation>Es wurde noch nichts aufgezeichnet: Eine jetzt beendete Aufzeichnung wird nicht behalten. Messung beenden?</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Setzen Sie den Metallzylinder in das Linsenfenster des Geräts ein und klicken Sie auf &lt;b&gt;Start&lt;/b&gt;. Reinigen Sie vor der Kalibrierung die Glasflächen mit einem trockenen Tuch.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Bildvorschau</translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>Neue Messung</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Offlinemodus</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Name der Person oder Umgebung eingeben:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Geben Sie Name, Geburtsdatum und Geschlecht eines vorhandenen Benutzers genau so ein, wie sie in Ihrem Konto stehen. Werden in den Feldern von &quot;Offline arbeiten&quot; Angaben zu einem neuen Benutzer gemacht, wird bei der nächsten Anmeldung automatisch ein neues Profil angelegt.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Text eingeben …</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Scanart wählen:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Vollscan</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stressscan</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Ein-Finger-Scan</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Alte importieren</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Weitere Informationen</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Bitte Namen eingeben</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Der Scan wurde gespeichert. Um die Ergebnisse zu sehen, melden Sie sich in der Software an und klicken Sie auf &lt;b&gt;Hochladen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Bitte beenden Sie die Messung.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Alle Bilder speichern</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Gesamtbild</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(Parameter)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(Finger)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(Statistik)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Ordner zum Speichern der Bilder auswählen</translation>
    </message>
    <message>
        <source>(%1 finger %2)</source>
        <translation>(Finger %1, %2)</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Sehr niedrig</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Sehr hoch</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>Herz-Kreislauf-System</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>Dickdarm – absteigend</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>Dickdarm – Sigmoid</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Mastdarm</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Blinddarm</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>Dickdarm – aufsteigend</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>Dickdarm – quer</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Zwölffingerdarm</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Krummdarm</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Leerdarm</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Bauchspeicheldrüse</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Leber</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Gallenblase</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hypophyse</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Schilddrüse</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>Nebennieren</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Wirbelsäule – Halsbereich</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Wirbelsäule – Brustbereich</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Wirbelsäule – Lendenbereich</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Kreuzbein</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Steißbein, kleines Becken</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Urogenitalsystem</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Nieren</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Ohren, Nase, Kieferhöhle</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>Rachen, Kehlkopf, Luftröhre</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Wurmfortsatz</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Gehirnzone (Gefäße)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Atmungssystem</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Herzkranzgefäße</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>Brustbereich</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Zirbeldrüse</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hypothalamus</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Nervensystem</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Immunsystem</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Milz</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Rechtes Auge</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Linkes Auge</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>Kiefer, Zähne</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Gehirnzone (Kortex)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Bauchraum</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Augen</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>Prostata</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>Urogenitalsystem (links)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>Urogenitalsystem (rechts)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Linke Niere</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rechte Niere</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>Atmungssystem (links)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>Atmungssystem (rechts)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>Brustbereich (links)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>Brustbereich (rechts)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Kopf</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>Hormonsystem</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>Bewegungsapparat</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>Verdauungssystem</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin des Herzens</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin der Lunge</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin der Leber</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin der Milz</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin der Nieren</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin des Perikards</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang des Dünndarms</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang des Dickdarms</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang der Gallenblase</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang des Magens</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang des Dreifachen Erwärmers</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang der Blase</translation>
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
        <translation>Steißbein</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Erster Schneidezahn (rechts oben, mittlerer)</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Zweiter Schneidezahn (rechts oben, seitlicher)</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Eckzahn (rechts oben)</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Erster Prämolar (rechts oben)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Zweiter Prämolar (rechts oben)</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>Erster Molar (rechts oben)</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>Zweiter Molar (rechts oben)</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Dritter Molar (Weisheitszahn)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Erster Schneidezahn (links oben, mittlerer)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Erster Schneidezahn (links oben, seitlicher)</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>Eckzahn</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Erster Prämolar (links oben)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Zweiter Prämolar (links oben)</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>Erster Molar (links oben)</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>Zweiter Molar (links oben)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>Schneidezahn (links unten, mittlerer)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Schneidezahn (links unten, seitlicher)</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Eckzahn (links unten)</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Erster Prämolar (links unten)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Zweiter Prämolar (links unten)</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>Erster Molar (links unten)</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>Zweiter Molar (links unten)</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Schneidezahn (rechts unten, mittlerer)</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Zweiter Schneidezahn (rechts unten, seitlicher)</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Eckzahn (rechts unten)</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Erster Prämolar (rechts unten)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Zweiter Prämolar (rechts unten)</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>Erster Molar (rechts unten)</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>Zweiter Molar (rechts unten)</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Brustdrüsen, Atmungssystem</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin des Herzens</translation>
    </message>
    <message>
        <source>Element: Fire</source>
        <translation>Element: Feuer</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Herz-Kreislauf-System</translation>
    </message>
    <message>
        <source>Cerebral cortex</source>
        <translation>Großhirnrinde</translation>
    </message>
    <message>
        <source>Hypothalamus and hypophysis</source>
        <translation>Hypothalamus und Hypophyse</translation>
    </message>
    <message>
        <source>Vegetative organs</source>
        <translation>Vegetative Organe</translation>
    </message>
    <message>
        <source>Perspiration, smell perception</source>
        <translation>Schweißbildung, Geruchswahrnehmung</translation>
    </message>
    <message>
        <source>Maximum activity 11-13 h, minimum activity 23-1 h</source>
        <translation>Maximale Aktivität 11–13 Uhr, minimale Aktivität 23–1 Uhr</translation>
    </message>
    <message>
        <source>The heart rules the blood and its vessels and houses the mind.</source>
        <translation>Das Herz regiert das Blut und die Gefäße und beherbergt den Geist.</translation>
    </message>
    <message>
        <source>Physical Imbalances: palpitations, chest pain, poor circulation, restless sleep, excessive sweating.</source>
        <translation>Körperliche Ungleichgewichte: Herzklopfen, Brustschmerzen, schlechte Durchblutung, unruhiger Schlaf, übermäßiges Schwitzen.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anxiety, agitation, lack of joy, difficulty expressing feelings.</source>
        <translation>Emotionale Ungleichgewichte: Angst, Unruhe, Freudlosigkeit, Schwierigkeiten, Gefühle auszudrücken.</translation>
    </message>
    <message>
        <source>When Balanced: joy, warmth, clear thinking, openness to others.</source>
        <translation>Im Gleichgewicht: Freude, Wärme, klares Denken, Offenheit gegenüber anderen.</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin der Lunge</translation>
    </message>
    <message>
        <source>Element: Metal</source>
        <translation>Element: Metall</translation>
    </message>
    <message>
        <source>Circulation of liquids and energy</source>
        <translation>Zirkulation von Flüssigkeiten und Energie</translation>
    </message>
    <message>
        <source>Remove endogenous toxins and excess of mucus via lungs and skin</source>
        <translation>Ausscheidung endogener Giftstoffe und überschüssigen Schleims über Lunge und Haut</translation>
    </message>
    <message>
        <source>Control of skin and hair state</source>
        <translation>Steuerung des Zustands von Haut und Haaren</translation>
    </message>
    <message>
        <source>Partial control of parasympathetic nervous system</source>
        <translation>Teilweise Steuerung des parasympathischen Nervensystems</translation>
    </message>
    <message>
        <source>Maximum activity 3-5 h, minimum activity 15-17 h</source>
        <translation>Maximale Aktivität 3–5 Uhr, minimale Aktivität 15–17 Uhr</translation>
    </message>
    <message>
        <source>Physical Imbalances: cough, shortness of breath, frequent colds, dry skin, weak voice.</source>
        <translation>Körperliche Ungleichgewichte: Husten, Kurzatmigkeit, häufige Erkältungen, trockene Haut, schwache Stimme.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: grief, sadness, holding on to the past.</source>
        <translation>Emotionale Ungleichgewichte: Kummer, Traurigkeit, Festhalten an der Vergangenheit.</translation>
    </message>
    <message>
        <source>When Balanced: openness, acceptance, the ability to let go.</source>
        <translation>Im Gleichgewicht: Offenheit, Annahme, die Fähigkeit loszulassen.</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin der Leber</translation>
    </message>
    <message>
        <source>Element: Wood</source>
        <translation>Element: Holz</translation>
    </message>
    <message>
        <source>Metabolism and regeneration</source>
        <translation>Stoffwechsel und Regeneration</translation>
    </message>
    <message>
        <source>Keep body energy in balance</source>
        <translation>Hält die Körperenergie im Gleichgewicht</translation>
    </message>
    <message>
        <source>Regulate blood flow in compliance with physiological activity</source>
        <translation>Regelt den Blutfluss entsprechend der körperlichen Aktivität</translation>
    </message>
    <message>
        <source>State of tendon and ligaments of joint</source>
        <translation>Zustand von Sehnen und Gelenkbändern</translation>
    </message>
    <message>
        <source>Partial control of eyes and subcortical parts of brain</source>
        <translation>Teilweise Steuerung der Augen und der subkortikalen Hirnregionen</translation>
    </message>
    <message>
        <source>Maximum activity 1-3 h, minimum activity 13-15 h</source>
        <translation>Maximale Aktivität 1–3 Uhr, minimale Aktivität 13–15 Uhr</translation>
    </message>
    <message>
        <source>Physical Imbalances: headaches, tense muscles and tendons, tired eyes, digestive upset.</source>
        <translation>Körperliche Ungleichgewichte: Kopfschmerzen, verspannte Muskeln und Sehnen, müde Augen, Verdauungsstörungen.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anger, irritability, frustration.</source>
        <translation>Emotionale Ungleichgewichte: Wut, Reizbarkeit, Frustration.</translation>
    </message>
    <message>
        <source>When Balanced: patience, planning, kindness, flexibility.</source>
        <translation>Im Gleichgewicht: Geduld, Planung, Freundlichkeit, Flexibilität.</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin der Milz</translation>
    </message>
    <message>
        <source>Element: Earth</source>
        <translation>Element: Erde</translation>
    </message>
    <message>
        <source>Digestion and intestinal uptake of nutrients</source>
        <translation>Verdauung und Aufnahme der Nährstoffe im Darm</translation>
    </message>
    <message>
        <source>Distribution of energy (taken from food)</source>
        <translation>Verteilung der (aus der Nahrung gewonnenen) Energie</translation>
    </message>
    <message>
        <source>Transportation of liquids</source>
        <translation>Transport von Flüssigkeiten</translation>
    </message>
    <message>
        <source>Blood and muscles state</source>
        <translation>Zustand von Blut und Muskeln</translation>
    </message>
    <message>
        <source>Anabolic hormones</source>
        <translation>Anabole Hormone</translation>
    </message>
    <message>
        <source>Maximum activity 9-11 h, minimum activity 21-23 h</source>
        <translation>Maximale Aktivität 9–11 Uhr, minimale Aktivität 21–23 Uhr</translation>
    </message>
    <message>
        <source>Physical Imbalances: poor appetite, bloating, fatigue, weak muscles, easy bruising.</source>
        <translation>Körperliche Ungleichgewichte: Appetitlosigkeit, Blähungen, Müdigkeit, schwache Muskeln, Neigung zu blauen Flecken.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, overthinking, self-doubt.</source>
        <translation>Emotionale Ungleichgewichte: Sorgen, Grübeln, Selbstzweifel.</translation>
    </message>
    <message>
        <source>When Balanced: groundedness, care for others, clear focus.</source>
        <translation>Im Gleichgewicht: Geerdetheit, Fürsorge für andere, klarer Fokus.</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin der Nieren</translation>
    </message>
    <message>
        <source>Element: Water</source>
        <translation>Element: Wasser</translation>
    </message>
    <message>
        <source>Urogenital functions</source>
        <translation>Urogenitale Funktionen</translation>
    </message>
    <message>
        <source>State of bones and nerve tissue</source>
        <translation>Zustand von Knochen und Nervengewebe</translation>
    </message>
    <message>
        <source>Reproductive functions</source>
        <translation>Fortpflanzungsfunktionen</translation>
    </message>
    <message>
        <source>The left meridian corresponds mainly to the urogenital system, the right one to the genital and hormone systems</source>
        <translation>Der linke Meridian entspricht vorwiegend dem Urogenitalsystem, der rechte dem Genital- und Hormonsystem</translation>
    </message>
    <message>
        <source>Maximum activity 17-19 h, minimum activity 5-7 h</source>
        <translation>Maximale Aktivität 17–19 Uhr, minimale Aktivität 5–7 Uhr</translation>
    </message>
    <message>
        <source>Physical Imbalances: lower back pain, cold limbs, frequent urination, low stamina.</source>
        <translation>Körperliche Ungleichgewichte: Schmerzen im unteren Rücken, kalte Gliedmaßen, häufiges Wasserlassen, geringe Ausdauer.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, insecurity, lack of willpower.</source>
        <translation>Emotionale Ungleichgewichte: Angst, Unsicherheit, mangelnde Willenskraft.</translation>
    </message>
    <message>
        <source>When Balanced: courage, determination, calm strength.</source>
        <translation>Im Gleichgewicht: Mut, Entschlossenheit, ruhige Stärke.</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin des Perikards</translation>
    </message>
    <message>
        <source>Regulatory influence to cardiovascular system</source>
        <translation>Regulierender Einfluss auf das Herz-Kreislauf-System</translation>
    </message>
    <message>
        <source>Anabolic processes</source>
        <translation>Anabole Prozesse</translation>
    </message>
    <message>
        <source>State of vessels</source>
        <translation>Zustand der Gefäße</translation>
    </message>
    <message>
        <source>Maximum activity 19-21 h, minimum activity 7-9 h</source>
        <translation>Maximale Aktivität 19–21 Uhr, minimale Aktivität 7–9 Uhr</translation>
    </message>
    <message>
        <source>Physical Imbalances: chest tightness, irregular pulse, circulation problems.</source>
        <translation>Körperliche Ungleichgewichte: Engegefühl in der Brust, unregelmäßiger Puls, Kreislaufprobleme.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: vulnerability, difficulty trusting, guardedness in relationships.</source>
        <translation>Emotionale Ungleichgewichte: Verletzlichkeit, Schwierigkeiten zu vertrauen, Zurückhaltung in Beziehungen.</translation>
    </message>
    <message>
        <source>When Balanced: warm relationships, healthy boundaries, emotional security.</source>
        <translation>Im Gleichgewicht: warme Beziehungen, gesunde Grenzen, emotionale Sicherheit.</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang des Dünndarms</translation>
    </message>
    <message>
        <source>Digestion in duodenum and thin bowel</source>
        <translation>Verdauung im Zwölffingerdarm und Dünndarm</translation>
    </message>
    <message>
        <source>Intestinal absorption of water in bowel</source>
        <translation>Aufnahme von Wasser im Darm</translation>
    </message>
    <message>
        <source>Functions of sympathetic system</source>
        <translation>Funktionen des sympathischen Nervensystems</translation>
    </message>
    <message>
        <source>Maximum activity 13-15 h, minimum activity 1-3 h</source>
        <translation>Maximale Aktivität 13–15 Uhr, minimale Aktivität 1–3 Uhr</translation>
    </message>
    <message>
        <source>Physical Imbalances: abdominal pain, poor absorption, shoulder and neck tension.</source>
        <translation>Körperliche Ungleichgewichte: Bauchschmerzen, schlechte Nährstoffaufnahme, Verspannungen in Schultern und Nacken.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: confusion, difficulty telling what matters from what does not.</source>
        <translation>Emotionale Ungleichgewichte: Verwirrung, Schwierigkeiten, Wichtiges von Unwichtigem zu unterscheiden.</translation>
    </message>
    <message>
        <source>When Balanced: clear judgement, good discernment.</source>
        <translation>Im Gleichgewicht: klares Urteil, gutes Unterscheidungsvermögen.</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang des Dickdarms</translation>
    </message>
    <message>
        <source>Ensure elimination of food wastes, endotoxins and excess of mucus via thick bowel</source>
        <translation>Sorgt für die Ausscheidung von Nahrungsresten, Endotoxinen und überschüssigem Schleim über den Dickdarm</translation>
    </message>
    <message>
        <source>Take part in urogenital system work</source>
        <translation>Beteiligt an der Arbeit des Urogenitalsystems</translation>
    </message>
    <message>
        <source>Maximum activity 5-7 h, minimum activity 17-19 h</source>
        <translation>Maximale Aktivität 5–7 Uhr, minimale Aktivität 17–19 Uhr</translation>
    </message>
    <message>
        <source>Physical Imbalances: constipation or loose stools, skin problems, sinus congestion.</source>
        <translation>Körperliche Ungleichgewichte: Verstopfung oder weicher Stuhl, Hautprobleme, verstopfte Nebenhöhlen.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: rigidity, holding on, difficulty letting go.</source>
        <translation>Emotionale Ungleichgewichte: Starrheit, Festhalten, Schwierigkeiten loszulassen.</translation>
    </message>
    <message>
        <source>When Balanced: release, renewal, a sense of order.</source>
        <translation>Im Gleichgewicht: Loslassen, Erneuerung, ein Sinn für Ordnung.</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang der Gallenblase</translation>
    </message>
    <message>
        <source>Functions of cholecyst</source>
        <translation>Funktionen der Gallenblase</translation>
    </message>
    <message>
        <source>Partial control of subcortical parts of brain</source>
        <translation>Teilweise Steuerung der subkortikalen Hirnregionen</translation>
    </message>
    <message>
        <source>Maximum activity 23-1 h, minimum activity 11-13 h</source>
        <translation>Maximale Aktivität 23–1 Uhr, minimale Aktivität 11–13 Uhr</translation>
    </message>
    <message>
        <source>Physical Imbalances: side headaches, poor digestion of fats, stiff hips and joints.</source>
        <translation>Körperliche Ungleichgewichte: seitliche Kopfschmerzen, schlechte Fettverdauung, steife Hüften und Gelenke.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: indecision, resentment, timidity.</source>
        <translation>Emotionale Ungleichgewichte: Unentschlossenheit, Groll, Ängstlichkeit.</translation>
    </message>
    <message>
        <source>When Balanced: decisiveness, initiative, good judgement.</source>
        <translation>Im Gleichgewicht: Entschlossenheit, Eigeninitiative, gutes Urteilsvermögen.</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang des Magens</translation>
    </message>
    <message>
        <source>Functions of stomach</source>
        <translation>Funktionen des Magens</translation>
    </message>
    <message>
        <source>Metabolism of connective tissue</source>
        <translation>Stoffwechsel des Bindegewebes</translation>
    </message>
    <message>
        <source>Maximum activity 7-9 h, minimum activity 19-21 h</source>
        <translation>Maximale Aktivität 7–9 Uhr, minimale Aktivität 19–21 Uhr</translation>
    </message>
    <message>
        <source>Physical Imbalances: heartburn, nausea, irregular appetite, heaviness after meals.</source>
        <translation>Körperliche Ungleichgewichte: Sodbrennen, Übelkeit, unregelmäßiger Appetit, Völlegefühl nach dem Essen.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, feeling unsupported, restlessness.</source>
        <translation>Emotionale Ungleichgewichte: Sorgen, das Gefühl fehlender Unterstützung, Unruhe.</translation>
    </message>
    <message>
        <source>When Balanced: contentment, reliability, a nourishing attitude.</source>
        <translation>Im Gleichgewicht: Zufriedenheit, Verlässlichkeit, eine nährende Haltung.</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang des Dreifachen Erwärmers</translation>
    </message>
    <message>
        <source>Retrieve energy</source>
        <translation>Gewinnung von Energie</translation>
    </message>
    <message>
        <source>Catabolism</source>
        <translation>Katabolismus</translation>
    </message>
    <message>
        <source>Related to hormonal system</source>
        <translation>Verbunden mit dem Hormonsystem</translation>
    </message>
    <message>
        <source>Maximum activity 21-23 h, minimum activity 9-11 h</source>
        <translation>Maximale Aktivität 21–23 Uhr, minimale Aktivität 9–11 Uhr</translation>
    </message>
    <message>
        <source>Physical Imbalances: swings of body temperature, swelling, hormonal irregularities.</source>
        <translation>Körperliche Ungleichgewichte: Schwankungen der Körpertemperatur, Schwellungen, hormonelle Unregelmäßigkeiten.</translation>
    </message>
    <message>
        <source>When Balanced: even warmth, good adaptation, harmony between the parts of the body.</source>
        <translation>Im Gleichgewicht: gleichmäßige Wärme, gute Anpassung, Harmonie zwischen den Teilen des Körpers.</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang der Blase</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Nieren</translation>
    </message>
    <message>
        <source>Maximum activity 3pm – 5pm</source>
        <translation>Maximale Aktivität 15–17 Uhr</translation>
    </message>
    <message>
        <source>Physical Imbalances: back and neck stiffness, urinary problems, headaches at the back of the head.</source>
        <translation>Körperliche Ungleichgewichte: Steifheit in Rücken und Nacken, Harnwegsprobleme, Kopfschmerzen am Hinterkopf.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, impatience, jealousy.</source>
        <translation>Emotionale Ungleichgewichte: Angst, Ungeduld, Eifersucht.</translation>
    </message>
    <message>
        <source>When Balanced: endurance, calm, steady energy.</source>
        <translation>Im Gleichgewicht: Ausdauer, Ruhe, gleichmäßige Energie.</translation>
    </message>
    <message>
        <source>Control:</source>
        <translation>Kontrolle:</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Seitengröße</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Seitenzahlen</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Seitenzahlen anzeigen</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Vertikale Position</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Horizontale Position</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Kopf- und Fußzeile</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Fußzeile</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1 × %2 mm (%3 × %4 Zoll)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 Zoll</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG-Dateien (*.jpg *jpeg)
PNG-Dateien (*.png)</translation>
    </message>
</context>
<context>
    <name>ParametersWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originalbild anzeigen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalette</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalette</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Energiescan-Analyse</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(Parameter)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(Energiescan-Analyse)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(Finger)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Lebensstil</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakren</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Wirbel</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zähne</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagramm</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organe und Systeme</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Finger und Sektoren</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Bitte wählen Sie mindestens eine Option aus</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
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
        <translation>Organe und Systeme</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Finger und Sektoren</translation>
    </message>
</context>
<context>
    <name>PlaceholderLoginDialog</name>
    <message>
        <source>Welcome to %1</source>
        <translation>Willkommen bei %1</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>PlaceholderMainWindow</name>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>Liste leer</translation>
    </message>
</context>
<context>
    <name>ProgramWindowsModule</name>
    <message>
        <source>The program&apos;s windows cannot be loaded (%1). Please install the program again.</source>
        <translation>Die Programmfenster können nicht geladen werden (%1). Bitte installieren Sie das Programm erneut.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Allgemein&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Dateiname&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Erstellt&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Geändert&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Benutzerinformationen&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Name&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Geschlecht&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Geburtsdatum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Notiz hinzufügen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Bitte Namen eingeben</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Not enough free disk space</source>
        <translation>Nicht genügend freier Speicherplatz</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 benötigt zusätzlichen freien Speicherplatz. Bitte schaffen Sie Platz, indem Sie alte oder nicht benötigte Dateien löschen.

Freier Speicherplatz %2 (%3)</translation>
    </message>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Excel-Dateien (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>Byte</translation>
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
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Schließen ohne Speichern</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No updater program is installed.</source>
        <translation>Es ist kein Aktualisierungsprogramm installiert.</translation>
    </message>
    <message>
        <source>The updater program %1 was not found or cannot be run.</source>
        <translation>Das Aktualisierungsprogramm %1 wurde nicht gefunden oder kann nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>The updater program %1 could not be started: %2</source>
        <translation>Das Aktualisierungsprogramm %1 konnte nicht gestartet werden: %2</translation>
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
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Auswählen …</translation>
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
        <translation>Weitere …</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Gerät verbunden</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Gerät getrennt</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Verbindung zum Host wird hergestellt</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Fernverbindung hergestellt</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Fernverbindung geschlossen</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Verbindungsfehler: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Bytes lesen … %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Bytes schreiben … %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Bildverarbeitungsparameter setzen …</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>Der Download endete nach %1 von %2 Bytes.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_de.html</translation>
    </message>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_de.html</translation>
    </message>
    <message>
        <source>params.html</source>
        <translation>params.html</translation>
    </message>
    <message>
        <source>vantra_energy_full.html</source>
        <translation>vantra_energy_full_de.html</translation>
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
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>Bildgröße ändern</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>Bildbreite</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Bildhöhe</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>L</translation>
    </message>
    <message>
        <source>R</source>
        <comment>Side</comment>
        <translation>R</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Every 1 second</source>
        <translation>Jede Sekunde</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>Alle %1 Sekunden</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Bitte prüfen Sie die Internetverbindung.</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Die Messung kann auf dem Server nicht angelegt werden. Bitte wenden Sie sich an den Administrator.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Ungültiges Login oder Passwort. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Falsches Passwort, bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Zugriff verweigert.</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Fehler bei der Verbindung zum Server.
Bitte prüfen Sie die Internetverbindung.</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamik</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>The image size of the device changed: the video of this recording ends here.</source>
        <translation>Die Bildgröße des Geräts hat sich geändert: Das Video dieser Aufzeichnung endet hier.</translation>
    </message>
    <message>
        <source>Nothing was recorded: the recording ended before its first sample, while the background was still being evaluated.</source>
        <translation>Es wurde nichts aufgezeichnet: Die Aufzeichnung endete vor dem ersten Messwert, während der Hintergrund noch ausgewertet wurde.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>The server did not take the recording: %1 The recording is kept as an offline scan and can be uploaded later.</source>
        <translation>Der Server hat die Aufzeichnung nicht angenommen: %1 Die Aufzeichnung bleibt als Offline-Scan erhalten und kann später hochgeladen werden.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Fehler bei der Verbindung zum Server. Bitte prüfen Sie die Internetverbindung.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Die Messdaten waren fehlerhaft und können nicht berechnet werden.</translation>
    </message>
    <message>
        <source>The server refused it (error code %1).</source>
        <translation>Der Server hat sie abgelehnt (Fehlercode %1).</translation>
    </message>
    <message>
        <source>The server did not take the last recording: %1 It is kept as an offline scan and can be uploaded later.</source>
        <translation>Der Server hat die letzte Aufzeichnung nicht angenommen: %1 Sie bleibt als Offline-Scan erhalten und kann später hochgeladen werden.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Gerät auswählen</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Aus der Liste auswählen:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Ausgewähltes Gerät:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Bitte wählen Sie ein passendes Gerät aus</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Ordnernamen eingeben</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Bitte wählen Sie einen gültigen Ordner aus</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Große Symbole in der Werkzeugleiste</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakren</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervenzentren</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Farbige Ansicht</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Einfache Ansicht</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Kurven</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Diagrammparameter</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Skalenteilung</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Sekunden anzeigen</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Punkte anzeigen</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>Hauptregisterkarten</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>Vergleichsregisterkarten</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Farbe der Marken</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Auswahlfarbe</translation>
    </message>
</context>
<context>
    <name>SettingsWidgets</name>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Bild teilen</translation>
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
        <translation>Fehler beim Teilen.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Die Datei %1 konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Small Editor Form</source>
        <translation>Kleiner Editor</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Schrift auswählen</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <source>Lifestyle</source>
        <translation>Lebensstil</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <source>Upper</source>
        <translation>Oberkiefer</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Unterkiefer</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Automatisch skalieren</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorhythmen</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Körperlicher Zyklus</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Emotionaler Zyklus</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intellektueller Zyklus</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Gerät einstellen</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>the update list address must be https (plain http only on this computer)</source>
        <translation>Die Adresse der Aktualisierungsliste muss https sein (einfaches http nur auf diesem Computer)</translation>
    </message>
    <message>
        <source>The new version could not be installed automatically.</source>
        <translation>Die neue Version konnte nicht automatisch installiert werden.</translation>
    </message>
    <message>
        <source>You can download it from %1</source>
        <translation>Sie können sie von %1 herunterladen</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>there is no update list address</source>
        <translation>Es ist keine Adresse für die Aktualisierungsliste angegeben</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Nicht hochgeladen</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Wird hochgeladen …</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Hochgeladen</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Offline-Messungen</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Fehler beim Laden der Datei %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Fehler bei der Verbindung zum Server. Bitte prüfen Sie die Internetverbindung.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Ungültiges Login oder Passwort. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Falsches Passwort, bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Die Messdaten waren fehlerhaft und können nicht berechnet werden.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Zugriff verweigert.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Bitte prüfen Sie die Internetverbindung.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Messung löschen?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Fehler beim Speichern der Datei %1</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Full Scan</source>
        <translation>Vollscan</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stressscan</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Ein Finger</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Energiescan-Analyse</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Wirbel</translation>
    </message>
</context>
<context>
    <name>VantraReport</name>
    <message>
        <source>List empty</source>
        <translation>Liste leer</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>Gesamt</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>Anzahl der Dateien 100 / Größe 400 MB / Freier Speicherplatz 10 GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Einzelbilder exportieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Bitte warten, Einzelbilder werden exportiert</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Anzahl der Dateien: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Freier Speicherplatz: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Ordner zum Speichern des Videos auswählen</translation>
    </message>
    <message>
        <source>These videos could not be saved to &quot;%1&quot;:</source>
        <translation>Diese Videos konnten nicht unter &quot;%1&quot; gespeichert werden:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Datei löschen?</translation>
    </message>
    <message>
        <source>These videos could not be deleted:</source>
        <translation>Diese Videos konnten nicht gelöscht werden:</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Fehler beim Exportieren der Einzelbilder für die Datei &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Frames could not be exported for these videos:</source>
        <translation>Für diese Videos konnten die Einzelbilder nicht exportiert werden:</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>The scan file %1 cannot be read.</source>
        <translation>Die Scandatei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Scans of this kind cannot be shown yet.</source>
        <translation>Scans dieser Art können noch nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>The scan in %1 cannot be shown.</source>
        <translation>Der Scan in %1 kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>%1-Dateien (*.kvx);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Die Datei %1 konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Finger anzeigen</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isolinie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originalbild anzeigen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalette</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalette</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Sektoren anzeigen</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Konturen anzeigen</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Ellipsenmaße</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Radius des Innenkreises</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Fläche (C)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Mittlere Leuchtintensität</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Inneres Rauschen</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Inneres Rauschen, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Länge der inneren Kontur</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Radius der inneren Kontur</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Länge der äußeren Kontur</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Radius der äußeren Kontur</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entropiekoeffizient</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Formkoeffizient</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximale Intensität</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimale Intensität:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Mittlere Intensität:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Spitzenintensität:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spektrumbreite:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Histogrammposition</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensität:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Pixelanzahl:</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spektrumparameter</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Schwarzwert</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Entladungsenergie</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Leistungsstufe</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Vorlauf</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Alle Sektoren</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Gesamtbild</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Fingerbild speichern</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Fläche&lt;/b&gt; – Menge der vom Objekt erzeugten Lichtquanten in Computereinheiten (Pixel).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMI-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Fläche (C)&lt;/b&gt; – Verhältnis der Fläche des LUMI-Gramm-Leuchtens zur Fläche des Leuchtens des Kalibrierzylinders (für einen Sektor oder das Gesamtbild).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMI-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Normierte Fläche &lt;/b&gt;– Verhältnis der LUMI-Gramm-Fläche zur Fläche des inneren Ovals.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intensität&lt;/b&gt; – mittlere Energie der Lichtemission in Computereinheiten.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMI-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Inneres Rauschen&lt;/b&gt; – Lichtmenge innerhalb der inneren Kontur des LUMI-Gramms; kennzeichnet die Aktivität des Organismus.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energie&lt;/b&gt; – Lichtenergie in 10&lt;sup&gt;-2&lt;/sup&gt; Joule.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energie (C)&lt;/b&gt; – auf die Winkelgröße der Sektoren korrigierte Energie.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMI-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EC (Entropiekoeffizient)&lt;/b&gt; – Verhältnis der äußeren Kontur des LUMI-Gramms zur inneren Kontur.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMI-gram external contour and S is the LUMI-gram area.</source>
        <translation>&lt;b&gt;FC (Formkoeffizient)&lt;/b&gt; – wird nach der Formel FC = aL&lt;sup&gt;2&lt;/sup&gt;/S berechnet, wobei L die Länge der äußeren Kontur des LUMI-Gramms und S die LUMI-Gramm-Fläche ist.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Normen der berechneten Parameter für einen Sektor oder das Gesamtbild.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energie (C)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Sehr niedrig</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Gesteigert</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>(%1 finger)</source>
        <translation>(Finger %1)</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Protokolle anzeigen</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Suchbegriff eingeben …</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Vorwärts suchen</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Ganze Wörter</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alle entfernen</translation>
    </message>
</context>
<context>
    <name>VorxEmulator</name>
    <message>
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Lüfter ein</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Lüfter-Zeitlimit</translation>
    </message>
</context>
<context>
    <name>VorxLumetra</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Schwarzwert [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Verstärkung [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Entladungsenergie [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frequenz, x100 Hz</translation>
    </message>
</context>
<context>
    <name>VorxLumetra2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Leistungsstufe [0..100]</translation>
    </message>
</context>
<context>
    <name>VorxLumetra3</name>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Leistungsstufe</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Vorlauf</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Schwarzwert</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Kabel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Lüfter ein</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Lüfter-Zeitlimit</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Linker Beschnitt</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Person hinzufügen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Person bearbeiten</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Bitte Namen eingeben</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Marken</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Marke löschen?</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Joules (×10&lt;sup&gt;-2&lt;/sup&gt;)</source>
        <translation>Joule (×10&lt;sup&gt;-2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Joules (×10ˉ²)</source>
        <translation>Joule (×10ˉ²)</translation>
    </message>
    <message>
        <source>Energy %1 Joules (×10&lt;sup&gt;-2&lt;/sup&gt;)</source>
        <translation>Energie %1 Joule (×10&lt;sup&gt;-2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Energy %1 Joules (×10ˉ²)</source>
        <translation>Energie %1 Joule (×10ˉ²)</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Marke bearbeiten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Bitte Namen eingeben</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>left and right</source>
        <translation>links und rechts</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Bitte prüfen Sie die vertikale Lage der blauen Linie bei diesen Fingern: %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>Ein Teil des Fingerleuchtens ist abgeschnitten! Bitte legen Sie diese Finger näher zur Mitte des Bildrahmens: %1.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Bitte prüfen Sie, ob beide Finger richtig liegen – die Bildgrößen weichen zu stark voneinander ab.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Bitte prüfen Sie, ob %1 und %2 mit gleichem Druck und in richtiger Lage aufgelegt sind – die Bildgrößen weichen zu stark voneinander ab.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Bitte prüfen Sie Druck und richtige Lage der Finger (%1) auf der Elektrode. Die eingeschriebene Ellipse des Daumens sollte nicht kleiner sein als die der anderen Finger.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Bitte prüfen Sie Druck und richtige Lage von Zeige-, Mittel- und Ringfinger (%1) auf der Elektrode. Die eingeschriebenen Ellipsen sollten nahezu gleich groß sein.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Bitte prüfen Sie Druck und richtige Lage der Finger (%1) auf der Elektrode. Die eingeschriebene Ellipse des kleinen Fingers sollte nicht größer sein als die der anderen Finger.</translation>
    </message>
</context>
</TS>
