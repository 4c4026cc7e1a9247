<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="en">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Introduceți eticheta</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poziție</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> oră</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> minut</translation>
    </message>
    <message>
        <source> second</source>
        <translation> secundă</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Editează eticheta</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduceți numele</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Stress</source>
        <translation>Stres</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Numărul organelor în dezechilibru în stânga</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Numărul organelor în dezechilibru în dreapta</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Dominanță energetică în stânga</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Dominanță energetică în dreapta</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Reziliență</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Rezervă energetică</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Echilibru simpatic/parasimpatic</translation>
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
        <translation>Scăzut</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optim</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Crescut</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Ridicat</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Foarte ridicat</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Excesiv</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Scăzut</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Diminuat</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Optim</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Mărit</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Ridicat</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Ridicat</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Mediu</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Optim</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>Foarte scăzut</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Scăzut</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>Diminuat</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Optim</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>Ridicat</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Scăzut</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Diminuat</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Mediu</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Ridicat</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Scăzut</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Diminuat</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Optim</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Mărit</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Ridicat</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>DD</source>
        <translation>ZZ</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>LL</translation>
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
        <translation>Detaliile vizualizării energetice</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Arie</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensitatea medie a strălucirii</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Treceți cu mouse-ul peste fiecare imagine a vizualizării energetice pentru a selecta organul sau sistemul de afișat.</translation>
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
        <translation>Stânga</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Față</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dreapta</translation>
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
        <translation>Compară</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakre</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Câmp energetic</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Afișează vizualizarea echilibrată</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Treceți cu mouse-ul peste fiecare chakra pentru a vedea descrierea</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Înainte - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>După - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Salvează câmpul energetic</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(câmp energetic)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(chakre)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Compară câmpurile</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Toate sistemele</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmuri</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data nașterii</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Afișează de la</translation>
    </message>
    <message>
        <source>to</source>
        <translation>până la</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Zi</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Ciclul fizic</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Ciclul emoțional</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Ciclul intelectual</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>Editor de scripturi</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>The scan whose data the parameters below come from (a data source, not source code)</extracomment>
        <translation>Sursă</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Tastați pentru a căuta un parametru...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nou</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salvează ca</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taie</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiază</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipește</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refă</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Rulează</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Rulează tot</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportă</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>Exportă imaginile degetelor</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserează</translation>
    </message>
    <message numerus="yes">
        <source>The script was stopped: it ran longer than %n second(s).</source>
        <translation>
            <numerusform>Scriptul a fost oprit: a rulat mai mult de %n secundă.</numerusform>
            <numerusform>Scriptul a fost oprit: a rulat mai mult de %n secunde.</numerusform>
            <numerusform>Scriptul a fost oprit: a rulat mai mult de %n de secunde.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Excepție netratată la linia %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rezultate pentru %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Documentul a fost modificat.
Doriți să salvați modificările?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Deschide scriptul</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Scripturi (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Salvează scriptul</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Selectați un dosar în care să salvați imaginile</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Aceste imagini nu au putut fi salvate:
%1</translation>
    </message>
    <message>
        <source>Image %1x%2</source>
        <translation>Imagine %1x%2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Nu se poate deschide &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>Nu se poate scrie în fișierul &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprește</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Calibrarea a eșuat. Verificați conexiunea cablului de calibrare și încercați din nou. Dacă problema persistă, contactați reprezentantul local.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Eroare la calcularea datelor. Încercați din nou.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Poziție greșită a cilindrului de titan.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Dispozitivul nu poate fi calibrat.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>Setări de captură</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Poziția elipsei</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectru</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Afișează sectoarele</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Resetează poziția elipsei</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Afișează contururile</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Zgomot interior</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Zgomot interior, %</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID cip</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Număr de serie</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Raza zonei de analiză</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Preia imaginea</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parametrii dispozitivului</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamică</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Înregistrează video</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Dispozitiv neconectat</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <source>Cannot save the picture to %1.</source>
        <translation>Imaginea nu poate fi salvată în %1.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiază în clipboard</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Dimensiunea imaginii</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensiunile elipsei</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Raza cercului interior</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Arie</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Arie normalizată</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie, 10&lt;sup&gt;-2&lt;/sup&gt; jouli</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensitatea medie a strălucirii</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lungimea conturului interior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raza conturului interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lungimea conturului exterior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raza conturului exterior</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coeficient de entropie</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coeficient de formă</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametrii spectrului</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensitate maximă</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensitate minimă:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensitate medie:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensitate de vârf:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Lățimea spectrului:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Poziția histogramei</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensitate:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Număr de pixeli:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afișează imaginea originală</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paletă energetică</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paletă de contrast</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Lista de fișe</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Adaugă fișă</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editează</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtru</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Filtrează după etichetă</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipește</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Lipește experimentul</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Tastați pentru a căuta...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Ștergeți utilizatorul &lt;b&gt;%1&lt;/b&gt;?</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>Concluzii</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data nașterii</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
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
        <translation>Numărul chakrei</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Numele chakrei</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Numele centrului</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Culoare</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Proiecție pe planul fizic</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Cuvinte cheie</translation>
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
        <translation>Simțul controlat</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Aspecte psihologice</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Aspecte fizice</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Manifestări funcționale</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Efectul lucrului cu chakra</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Culoare alternativă</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Aliniere</translation>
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
        <translation>roșu</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Baza coloanei, între anus și organele genitale, zona perineului</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>forță vitală, putere, rezistență</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Pământ</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>energia Pământului</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>mirosul</translation>
    </message>
    <message>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>siguranță, prudență, răbdare, vigilență, egoism, autoapărare, luptă</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>glandele suprarenale, scheletul, coloana vertebrală, măduva spinării, rinichii, rectul</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>sistemul reproducător, zona pelviană, organele sexuale, potența și funcțiile lichidelor</translation>
    </message>
    <message>
        <source>movement functions, endurance, vital capacity, inner strength, love of living via body fitness</source>
        <translation>funcțiile de mișcare, rezistența, capacitatea vitală, forța interioară, iubirea de viață prin condiția fizică</translation>
    </message>
    <message>
        <source>strengthening of the immunity, cheerfulness, endurance, decisiveness, optimism, regaining the zest for life</source>
        <translation>întărirea imunității, voioșie, rezistență, hotărâre, optimism, regăsirea poftei de viață</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Svadhisthana</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>portocaliu</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4-6 cm sub ombilic, la nivelul osului pubian</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>atractivitate, creativitate materială</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Apă</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>energia vieții</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>gustul</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>pasiune, autoevaluare, frică, autoritate, agresivitate, dispreț, egoism, cumpătare</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>aparatul digestiv, intestinele, sistemul urogenital</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>glandele suprarenale, oasele, dinții, unghiile. Controlează și sângele, rinichii și vezica urinară</translation>
    </message>
    <message>
        <source>sexual power, sense of taste, enjoyment of food and of bodily pleasure</source>
        <translation>forța sexuală, simțul gustului, plăcerea mâncării și a plăcerilor trupești</translation>
    </message>
    <message>
        <source>spiritual growth, success in material and creative work</source>
        <translation>creștere spirituală, succes în munca materială și creativă</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>galben</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5-7 cm deasupra ombilicului, plexul solar</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>voință, perseverență, putere, hotărâre</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Foc</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>moralitate</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>văzul</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation>exprimarea de sine, afirmarea de sine, curaj, emotivitate, entuziasm, viclenie, frică</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>stomacul, pancreasul, glandele excretoare, ficatul, plexul solar</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>pancreasul, ficatul, sistemul digestiv, splina, vezica biliară și zona lombară</translation>
    </message>
    <message>
        <source>coordination of movements, perception of one&apos;s own body</source>
        <translation>coordonarea mișcărilor, percepția propriului corp</translation>
    </message>
    <message>
        <source>viability, longevity, health, organising ability, clear speech</source>
        <translation>vitalitate, longevitate, sănătate, capacitate de organizare, vorbire clară</translation>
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
        <translation>centrul toracelui</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>iubire, bunătate, compasiune, armonie</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aer</translation>
    </message>
    <message>
        <source>love</source>
        <translation>iubire</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>organele tactile</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>datorie, responsabilitate, empatie, iubire față de aproape, nehotărâre</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>sistemul cardiovascular, circulația sângelui, plămânii, glanda tiroidă, glandele mamare</translation>
    </message>
    <message>
        <source>love, tenderness, tactile sensitivity</source>
        <translation>iubire, tandrețe, sensibilitate tactilă</translation>
    </message>
    <message>
        <source>control of feelings, confidence, harmony of Yang and Yin</source>
        <translation>controlul sentimentelor, încredere, armonia dintre Yang și Yin</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Vishuddha</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azuriu</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>baza gâtului, timusul</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>creativitate, armonie, calm, autorealizare</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Eter</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>creativitate</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>auzul</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>emoție, inspirație, creație, sociabilitate, activitate emoțional-spirituală</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>măduva spinării, gâtul, esofagul, inima, plămânii</translation>
    </message>
    <message>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>tiroida, gâtul, vocea, căile respiratorii, partea superioară a plămânilor, starea de spirit și energia</translation>
    </message>
    <message>
        <source>breathing, voice, swallowing, creative expression</source>
        <translation>respirație, voce, înghițire, exprimare creativă</translation>
    </message>
    <message>
        <source>calmness, clear voice, poetic and prophetic gifts</source>
        <translation>calm, voce clară, daruri poetice și profetice</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Ajna</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>albastru</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>centrul creierului, epifiza</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>înțelepciune, voință</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lumină</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>minte, intuiție</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>intuiția</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation>rațiune, voință, intelect, logică, empatie, inspirație, directivitate, analiză, imaginație</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>creierul, hipofiza, hipotalamusul, capul, sistemul nervos</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>hipofiza și epifiza, sistemul endocrin, emisfera cerebrală stângă, nasul, ochii, sinusurile, sistemul nervos</translation>
    </message>
    <message>
        <source>visions, imagination, clairvoyance</source>
        <translation>viziuni, imaginație, clarviziune</translation>
    </message>
    <message>
        <source>insight into the essence of things, of past, present and future</source>
        <translation>înțelegerea esenței lucrurilor, a trecutului, prezentului și viitorului</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Sahasrara</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>creștetul capului, vertexul</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>percepție cosmică, supraconștiință, unitate</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>voință, conștiință, creativitate</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>mintea colectivă</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>spiritualitate, înțelepciune, iluminare, autorealizare, altruism, integritate</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>creierul, epifiza, pielea, reproducerea, echilibrul hormonal</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>hipotalamusul, creierul mare, emisfera cerebrală dreaptă, hipofiza, sistemul nervos central, funcțiile subconștientului</translation>
    </message>
    <message>
        <source>abstract thinking, super-consciousness</source>
        <translation>gândire abstractă, supraconștiință</translation>
    </message>
    <message>
        <source>super-consciousness, universal consciousness, calm</source>
        <translation>supraconștiință, conștiință universală, calm</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Autonomic Nervous System Centers ANS Centers&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Centrii sistemului nervos autonom (centrii SNA)&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>Organe și sisteme controlate:</translation>
    </message>
    <message>
        <source>Physical aspects:</source>
        <translation>Aspecte fizice:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>Aspecte psihologice:</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Psychosomatic approach&lt;/h3&gt;&lt;p&gt;Chakras connect the energetic state of the organs with psychological states. The chakra sectors follow Ayurvedic medicine and differ from the finger sectors of the fingers view. The size of a centre is the energy of its sectors; its left or right orientation is the difference between the energies of the two hands.&lt;/p&gt;&lt;p&gt;The grey/green corridor is normal, the yellow corridors show an average and the red corridors a high deviation. The left side of the chart stands for social life and extroversion, the right side for private life and introversion.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Abordare psihosomatică&lt;/h3&gt;&lt;p&gt;Chakrele leagă starea energetică a organelor de stările psihologice. Sectoarele chakrelor urmează medicina ayurvedică și diferă de sectoarele degetelor din vizualizarea degetelor. Mărimea unui centru este energia sectoarelor sale; orientarea sa spre stânga sau spre dreapta este diferența dintre energiile celor două mâini.&lt;/p&gt;&lt;p&gt;Culoarul gri/verde este norma, culoarele galbene arată o abatere medie, iar cele roșii o abatere mare. Partea stângă a graficului reprezintă viața socială și extroversiunea, partea dreaptă viața privată și introversiunea.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Theme: survival, security and physical vitality. Extreme introversion: withdrawal into worries about safety, distrust and little drive to act. Extreme extraversion: restless activity, greed and aggressiveness in defending one&apos;s own.</source>
        <translation>Temă: supraviețuire, siguranță și vitalitate fizică. Introversiune extremă: retragere în grijile legate de siguranță, neîncredere și puțin impuls de a acționa. Extroversiune extremă: activitate neliniștită, lăcomie și agresivitate în apărarea a ceea ce îi aparține.</translation>
    </message>
    <message>
        <source>Theme: desire, pleasure and material creativity. Extreme introversion: suppressed desires, shyness and guilt about pleasure. Extreme extraversion: dependence on pleasure and on the approval of others, excess in food and relationships.</source>
        <translation>Temă: dorință, plăcere și creativitate materială. Introversiune extremă: dorințe reprimate, timiditate și vinovăție legată de plăcere. Extroversiune extremă: dependență de plăcere și de aprobarea celorlalți, excese în mâncare și în relații.</translation>
    </message>
    <message>
        <source>Theme: will, self-esteem and personal power. Extreme introversion: low self-esteem, indecision and avoiding conflicts. Extreme extraversion: the need to dominate and control, ambition at any price and anger.</source>
        <translation>Temă: voință, stimă de sine și putere personală. Introversiune extremă: stimă de sine scăzută, nehotărâre și evitarea conflictelor. Extroversiune extremă: nevoia de a domina și de a controla, ambiție cu orice preț și furie.</translation>
    </message>
    <message>
        <source>Theme: love, compassion and relationships. Extreme introversion: emotional distance, loneliness and fear of being hurt. Extreme extraversion: self-sacrifice, jealousy and losing oneself in the needs of others.</source>
        <translation>Temă: iubire, compasiune și relații. Introversiune extremă: distanță emoțională, singurătate și teama de a fi rănit. Extroversiune extremă: sacrificiu de sine, gelozie și pierderea de sine în nevoile celorlalți.</translation>
    </message>
    <message>
        <source>Theme: communication, self-expression and creativity. Extreme introversion: difficulty in expressing oneself and holding back one&apos;s ideas. Extreme extraversion: talking too much, not listening and the need to be heard.</source>
        <translation>Temă: comunicare, exprimare de sine și creativitate. Introversiune extremă: dificultatea de a se exprima și reținerea propriilor idei. Extroversiune extremă: vorbitul excesiv, incapacitatea de a asculta și nevoia de a fi auzit.</translation>
    </message>
    <message>
        <source>Theme: intellect, intuition and insight. Extreme introversion: living in one&apos;s thoughts, brooding and detachment from reality. Extreme extraversion: imposing one&apos;s views, suspicion of the motives of others and intellectual arrogance.</source>
        <translation>Temă: intelect, intuiție și înțelegere profundă. Introversiune extremă: trăirea în propriile gânduri, ruminație și detașarea de realitate. Extroversiune extremă: impunerea propriilor păreri, suspiciune față de motivele celorlalți și aroganță intelectuală.</translation>
    </message>
    <message>
        <source>Theme: spirituality, meaning and unity. Extreme introversion: isolation from the world and a sense of meaninglessness. Extreme extraversion: a mission to save others, spiritual pride and losing touch with everyday life.</source>
        <translation>Temă: spiritualitate, sens și unitate. Introversiune extremă: izolare de lume și sentimentul lipsei de sens. Extroversiune extremă: misiunea de a-i salva pe ceilalți, orgoliu spiritual și pierderea contactului cu viața de zi cu zi.</translation>
    </message>
    <message>
        <source>Nervous system center 1</source>
        <translation>Centrul nervos 1</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>Centrul nervos 2</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>Centrul nervos 3</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>Centrul nervos 4</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>Centrul nervos 5</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>Centrul nervos 6</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>Centrul nervos 7</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>Aplicație</translation>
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
        <translation>Asimetrie</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Aliniere</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Aliniere</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Energie medie</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Informații despre centrul nervos</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Informații despre chakra</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Extravert</source>
        <translation>Extravertit</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Viață socială</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Spre ceilalți</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Muncă</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Introvertit</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Emoții interioare</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Spre sine</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Cămin</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Aliniere</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>Dinamica chakrelor</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>Asimetria chakrei %1</translation>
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
        <translation>Stânga</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Față</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dreapta</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afișează imaginea originală</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paletă energetică</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paletă de contrast</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>Compară</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Șterge tot</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>Comparând trei scanări consecutive obțineți informații suplimentare, cu o analiză a stării psiho-emoționale.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Eliminați din comparație?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Creat (durată)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare parameters</source>
        <translation>Compară parametrii</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tipărește</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Stil de viață</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Compară</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Câmp energetic</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakre</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagramă</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiză</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Echilibru</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagramă energetică</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagrama ariilor</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Degete</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafice</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Neurodinamică</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportă</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistici</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Curbe</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagrame</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nor</translation>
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
        <translation>Mediu</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vizualizare colorată</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centri nervoși</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Energia stângă</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Energia frontală</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Energia dreaptă</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Alinierea chakrelor</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Alinierea centrilor nervoși</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Se încarcă... (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imaginea întreagă</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Comparație %1 - curbe</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Comparație %1 - diagrame</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Comparație %1 - nor</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Comparație %1</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Comparație %1 - statistici</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Compară câmpul energetic</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Compară diagrama</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Echilibru %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Compară câmpurile</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <source>The table could not be written.</source>
        <translation>Tabelul nu a putut fi scris.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Caracteristici neurodinamice</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>Rezervă energetică* %1%</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>Imaginea nu a putut fi salvată:
%1</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Foarte scăzut</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Scăzut</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optim</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Ridicat</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Foarte ridicat</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Previzualizare tipărire</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salvează ca PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportă</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be written to %1.</source>
        <translation>Imaginea nu a putut fi scrisă în %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fișiere PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written to %1.</source>
        <translation>Fișierul PDF nu a putut fi scris în %1.</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Image</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Deget</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Degete și sectoare</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organe și sisteme</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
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
        <translation>Echilibru</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>Energie S</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Energie D</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Factor de formă S</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Factor de formă D</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Câmp energetic</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Stânga</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Arie</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Față</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dreapta</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Stil de viață</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Abaterea energiei</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abatere</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vertebre</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dinți</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagramă</translation>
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
        <translation>ZZ</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>LL</translation>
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
        <translation>Filtru de dată</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplică</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golește</translation>
    </message>
</context>
<context>
    <name>DebugInfoActions</name>
    <message>
        <source>Please enter password</source>
        <translation>Introduceți parola</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Salvează informațiile de depanare</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Fișiere ZIP (*.zip)</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>Configurarea dispozitivului</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectru</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Izolinie</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Rezultate</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>Control de calitate</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Imagine nefiltrată</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Afișează contururile</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Afișează centrul imaginii</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>Centrul imaginii (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia sectorului superior, 10&lt;sup&gt;-2&lt;/sup&gt; jouli</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia sectorului inferior, 10&lt;sup&gt;-2&lt;/sup&gt; jouli</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia sectorului stâng, 10&lt;sup&gt;-2&lt;/sup&gt; jouli</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia sectorului drept, 10&lt;sup&gt;-2&lt;/sup&gt; jouli</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>Diferența sus/jos, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>Diferența stânga/dreapta, %</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Afișează spectrul filtrat</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportă</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Pornește</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrare</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>Elipsa interioară</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Echilibru energetic</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>Controlul încărcării</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Se conectează... Așteptați.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informații despre dispozitiv</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID cip</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Număr de serie</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Filtru de zgomot</translation>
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
        <translation>Scanează</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Preia imaginea</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Citește parametrii</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Scanare în serie</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Număr de imagini</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secunde</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parametrii dispozitivului</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>Fișierul nu poate fi scris: %1</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture cannot be saved to %1.</source>
        <translation>Imaginea nu poate fi salvată în %1.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Dispozitiv neconectat</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>În desfășurare...</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nicio imagine</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Scoateți inserția cilindrului metalic, aerisiți zona din jurul electrodului de sticlă și puneți la loc inserția cilindrului metalic.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Următorul ciclu va începe în %n secundă</numerusform>
            <numerusform>Următorul ciclu va începe în %n secunde</numerusform>
            <numerusform>Următorul ciclu va începe în %n de secunde</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Trecut</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>Rază interioară greșită: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>Echilibru energetic greșit între partea de sus și cea de jos a imaginii %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>Echilibru energetic greșit între partea stângă și cea dreaptă a imaginii %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>Parametrii nu există</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>Valoare nouă setată: %1</translation>
    </message>
    <message>
        <source>The new value %1 was not written to the device</source>
        <translation>Noua valoare %1 nu a fost scrisă în dispozitiv</translation>
    </message>
    <message>
        <source>The device did not confirm the new charge control value. The QC Check is not complete; please run it again.</source>
        <translation>Dispozitivul nu a confirmat noua valoare a controlului încărcării. Controlul de calitate nu este complet; rulați-l din nou.</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>Controlul de calitate a trecut.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>Opriți controlul de calitate.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiază în clipboard</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Dimensiunea imaginii</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensiunile elipsei</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Raza cercului interior</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Arie</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Arie normalizată</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie, 10&lt;sup&gt;-2&lt;/sup&gt; jouli</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensitatea medie a strălucirii</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lungimea conturului interior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raza conturului interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lungimea conturului exterior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raza conturului exterior</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coeficient de entropie</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coeficient de formă</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametrii spectrului</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensitate maximă</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensitate minimă:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensitate medie:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensitate de vârf:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Lățimea spectrului:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Poziția histogramei</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensitate:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Număr de pixeli:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afișează imaginea originală</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paletă energetică</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paletă de contrast</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Informații despre dispozitiv</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Se încarcă informațiile despre dispozitiv...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Eroare la încărcarea datelor</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID cip</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Data punerii în funcțiune</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Data ultimei capturi</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Data ultimei calibrări</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Numărul total de scanări</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Numărul total de capturi</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Număr de serie</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Necunoscut</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>Valoare returnată nevalidă</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Aplică modificările</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presetări</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Încarcă</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Restabilește valorile implicite</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduceți numele</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Există deja o presetare cu acest nume.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Ștergeți presetarea?</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Definit de utilizator</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>Ochiul drept</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Urechea dreaptă, nas, sinus maxilar</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Maxilar, dinți partea dreaptă</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Glanda tiroidă, gât, laringe, trahee</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Maxilar, dinți partea stângă</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Urechea stângă, nas, sinus maxilar</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Ochiul stâng</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Zona cerebrală (cortex)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Coloana – zona cervicală</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Coloana – zona toracică</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Coloana – zona lombară</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Sacrum, prostată</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Sacrum</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Coccis, bazinul mic, prostată</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Coccis, bazinul mic</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Cecum</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Apendice</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Colon ascendent</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Colon transvers</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Zona toracică, aparat respirator</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Sistem imunitar</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Vezica biliară</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Ficat</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rinichiul drept</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Sistemul cardiovascular</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Zona cerebrală (vase)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hipofiză</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Glanda tiroidă</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Pancreas</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Glanda suprarenală</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Aparat urogenital</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Splină</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Sistem nervos</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotalamus</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifiză</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duoden</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Ileon</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Aparat respirator</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Glande mamare, aparat respirator</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Inimă</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vase coronare</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Colon descendent</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Colon sigmoid</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Rect, prostată</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Rect</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Rinichiul stâng</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Zona abdominală</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Partea stângă a inimii</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Jejun</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Partea dreaptă a inimii</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Afișează etichetele</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Afișează titlul</translation>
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
        <translation>Stânga</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dreapta</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Asociată cu elementele</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Guvernează</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Legată de următoarele organe</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Semnele dezechilibrului pot include</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Pentru echilibrare, Ayurveda recomandă</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Abaterea energiei</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abatere</translation>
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
        <translation>aer și eter (spațiu)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>mișcarea, inclusiv respirația, circulația și impulsurile nervoase</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>colonul, creierul, coapsele, oasele, rinichii, vezica urinară, pancreasul</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>anxietate, insomnie, piele uscată și probleme digestive</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>alimente calde și hrănitoare, rutină și practici care favorizează ancorarea și relaxarea</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>foc și apă</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>digestia, metabolismul și producerea de energie</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>intestinul subțire, ficatul, splina, vezica biliară, rinichii, inima, pancreasul</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>iritabilitate, inflamații, aciditate și probleme ale pielii</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>alimente răcoritoare și liniștitoare, atenție conștientă și activități care favorizează o stare calmă și echilibrată</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>pământ și apă</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>structura și lubrifierea corpului</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>stomacul, plămânii, pericardul, trei focare, vezica urinară, pancreasul</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>letargie, creștere în greutate, congestie și probleme respiratorii</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>alimente calde și ușoare, exerciții fizice regulate și activități care favorizează stimularea și căldura</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Abaterea energiei</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abatere</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Asociată cu elementele</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Guvernează</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Legată de următoarele organe</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Semnele dezechilibrului pot include</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Pentru echilibrare, Ayurveda recomandă</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas that govern the physiological and psychological functions of the human body. These doshas are known as Vata, Pitta, and Kapha. According to Ayurvedic philosophy, everyone has a unique combination of these doshas, known as their Prakriti (constitution), which influences their physical, mental, and emotional characteristics. Imbalances in the doshas are believed to be the root cause of various health issues.</source>
        <translation>Ayurveda, un sistem medical străvechi apărut în India, recunoaște trei energii fundamentale, sau dosha, care guvernează funcțiile fiziologice și psihologice ale corpului uman: Vata, Pitta și Kapha. Potrivit filozofiei ayurvedice, fiecare om are o combinație unică a acestor dosha, Prakriti sa (constituția), care îi influențează caracteristicile fizice, mentale și emoționale. Dezechilibrele dosha sunt considerate cauza profundă a multor probleme de sănătate.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Abaterea energiei</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Informații despre dosha</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The server or account changed before the download ended.</source>
        <translation>Serverul sau contul s-a schimbat înainte de terminarea descărcării.</translation>
    </message>
    <message>
        <source>The server sent another scan than the one in the list.</source>
        <translation>Serverul a trimis altă scanare decât cea din listă.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Editează documentul</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tipărește</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taie</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiază</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipește</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refă</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Aldin</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subliniat</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Aliniază la stânga</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrează</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Aliniază la dreapta</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Aliniază stânga-dreapta</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Culoarea fontului</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundal</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Inserează imagine</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Configurare pagină</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Fișierul %1 nu a putut fi scris.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salvează ca PDF</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Tipărește documentul</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>Documentul nu a putut fi tipărit.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partajează</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>Editează imaginea degetului</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refă</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Dimensiunea pensulei</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Editează elipsa</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Resetează elipsa</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Editează imaginea</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Culoare de umplere</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Editează experimentul offline</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salvează modificările</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Eroare la salvarea fișierului %1</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Edit Style Form</source>
        <translation>Formular de editare a stilului</translation>
    </message>
    <message>
        <source>Apply style</source>
        <translation>Aplică stilul</translation>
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
        <translation>Foarte scăzut</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Scăzut</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Ridicat</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Foarte ridicat</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>energie</translation>
    </message>
    <message>
        <source>left</source>
        <translation>stânga</translation>
    </message>
    <message>
        <source>right</source>
        <translation>dreapta</translation>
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
        <translation>Nume</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Aliniere</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Culoare</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS stânga</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS dreapta</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagramă energetică</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abatere</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Stil de viață</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Elevated stress is a meaningful health signal, not merely a sign that you need to &amp;laquo;relax&amp;raquo;. The most effective approach is usually &lt;b&gt;multimodal&lt;/b&gt;: identify the main stressors, restore sleep and daily rhythms, add regular moderate movement, use brief techniques that calm the nervous system, and get professional support when symptoms persist or impair daily functioning. Self-help approaches endorsed by the WHO include grounding, disengaging from unhelpful thoughts, acting on personal values, being kind to yourself and making room for difficult emotions.</source>
        <translation>Stresul ridicat este un semnal important despre sănătate, nu doar un semn că trebuie să vă &amp;laquo;relaxați&amp;raquo;. Cea mai eficientă abordare este de obicei &lt;b&gt;multimodală&lt;/b&gt;: identificarea principalilor factori de stres, refacerea somnului și a ritmurilor zilnice, mișcare moderată regulată, tehnici scurte care calmează sistemul nervos și sprijin de specialitate atunci când simptomele persistă sau afectează viața de zi cu zi. Printre abordările de autoajutorare recomandate de OMS se numără ancorarea, detașarea de gândurile nefolositoare, acțiunea în acord cu propriile valori, blândețea față de sine și acceptarea emoțiilor dificile.</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Recomandări</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>Măsuri imediate</translation>
    </message>
    <message>
        <source>Breathe slowly for 3-5 minutes, making the exhalation slightly longer than the inhalation, without forcing deep breaths.</source>
        <translation>Respirați lent timp de 3-5 minute, cu expirația puțin mai lungă decât inspirația, fără să forțați respirații adânci.</translation>
    </message>
    <message>
        <source>Take a short walk, stretch, or change environment when tension escalates.</source>
        <translation>Faceți o scurtă plimbare, întindeți-vă sau schimbați mediul atunci când tensiunea crește.</translation>
    </message>
    <message>
        <source>Reduce simultaneous demands: choose one controllable next action instead of trying to solve everything at once.</source>
        <translation>Reduceți solicitările simultane: alegeți o singură acțiune următoare pe care o puteți controla, în loc să încercați să rezolvați totul deodată.</translation>
    </message>
    <message>
        <source>Limit repeated exposure to distressing news, work messages and social media, particularly before sleep.</source>
        <translation>Limitați expunerea repetată la știri tulburătoare, mesaje de serviciu și rețele sociale, mai ales înainte de somn.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>Nu țineți telefonul lângă pat în timpul nopții.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>Baze zilnice</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep a consistent sleep and wake schedule of about 7-9 hours for most adults.</source>
        <translation>Somnul bun este esențial: păstrați un program regulat de culcare și trezire, de circa 7-9 ore pentru majoritatea adulților.</translation>
    </message>
    <message>
        <source>Build toward regular moderate physical activity; when you feel depleted, start with 10-20 minutes of walking and increase gradually.</source>
        <translation>Ajungeți treptat la activitate fizică moderată regulată; când vă simțiți epuizat, începeți cu 10-20 de minute de mers și creșteți treptat.</translation>
    </message>
    <message>
        <source>Eat regular, balanced meals and do not use alcohol, nicotine, sedatives or other substances as your main way of coping.</source>
        <translation>Mâncați regulat și echilibrat și nu folosiți alcoolul, nicotina, sedativele sau alte substanțe ca principal mod de a face față.</translation>
    </message>
    <message>
        <source>Plan genuine recovery time with enjoyable activities that are not about performance.</source>
        <translation>Planificați timp real de refacere, cu activități plăcute care nu țin de performanță.</translation>
    </message>
    <message>
        <source>Keep in contact with at least one supportive person: social connection protects you during prolonged stress.</source>
        <translation>Păstrați legătura cu cel puțin o persoană care vă sprijină: relațiile sociale vă protejează în perioadele de stres prelungit.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>Strategii psihologice</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1-2 weeks: triggers, bodily symptoms, thoughts, sleep, caffeine and alcohol, and what helped.</source>
        <translation>Țineți timp de 1-2 săptămâni un scurt jurnal al stresului: factori declanșatori, simptome corporale, gânduri, somn, cafeină și alcool și ce v-a ajutat.</translation>
    </message>
    <message>
        <source>Separate the problems you can control from those you cannot: take a small action on the first, and practise acceptance and redirected attention for the second.</source>
        <translation>Separați problemele pe care le puteți controla de cele pe care nu le puteți controla: faceți un mic pas în privința primelor și exersați acceptarea și redirecționarea atenției pentru celelalte.</translation>
    </message>
    <message>
        <source>Consider cognitive-behavioural therapy, mindfulness-based therapy or a structured WHO self-help programme; guided self-help is useful when therapy is hard to reach.</source>
        <translation>Luați în considerare terapia cognitiv-comportamentală, o terapie bazată pe mindfulness sau un program structurat de autoajutorare al OMS; autoajutorarea ghidată este utilă când terapia este greu accesibilă.</translation>
    </message>
    <message>
        <source>When work is a major contributor, discuss realistic priorities, boundaries, workload and recovery periods rather than relying on individual coping alone.</source>
        <translation>Dacă munca are o contribuție importantă, discutați priorități realiste, limite, volumul de muncă și perioade de refacere, în loc să vă bazați doar pe propriile resurse.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>În următoarele două săptămâni, puneți regularitatea înaintea intensității:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>Ore fixe de culcare și de trezire.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>Douăzeci de minute de mișcare ușoară până la moderată în majoritatea zilelor.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>Cinci minute de respirație lentă sau de ancorare de două ori pe zi.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>Un contact social important zilnic sau de câteva ori pe săptămână.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>O acțiune clară și realizabilă privind principalul factor de stres.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week: sleep, perceived stress, mood, functioning and coping behaviours.</source>
        <translation>O scurtă trecere în revistă la sfârșitul fiecărei săptămâni: somn, stres perceput, dispoziție, funcționare și moduri de a face față.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of &amp;laquo;trying to relax.&amp;raquo; It reflects sustained activation of the stress response and can affect sleep, concentration, mood, blood pressure, digestion, immunity, and daily functioning. The most effective approach combines immediate calming strategies with longer-term changes and, when necessary, professional support.</source>
        <translation>Stresul ridicat nu se rezolvă pur și simplu &amp;laquo;încercând să vă relaxați&amp;raquo;. El reflectă o activare prelungită a răspunsului la stres și poate afecta somnul, concentrarea, dispoziția, tensiunea arterială, digestia, imunitatea și viața de zi cu zi. Cea mai eficientă abordare combină strategii de calmare imediată cu schimbări pe termen lung și, la nevoie, sprijin de specialitate.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>Priorități imediate</translation>
    </message>
    <message>
        <source>Breathe slowly for 2-5 minutes: inhale gently for about 4 seconds and exhale for about 6; stop if you feel dizzy or uncomfortable.</source>
        <translation>Respirați lent timp de 2-5 minute: inspirați ușor aproximativ 4 secunde și expirați aproximativ 6; opriți-vă dacă simțiți amețeală sau disconfort.</translation>
    </message>
    <message>
        <source>Reduce stimulation for a while: screens, notifications, caffeine and stressful conversations.</source>
        <translation>Reduceți o vreme stimulii: ecrane, notificări, cafeină și conversații stresante.</translation>
    </message>
    <message>
        <source>When you are exhausted or overstimulated, choose a gentle walk or light stretching instead of intense exercise.</source>
        <translation>Când sunteți epuizat sau suprastimulat, alegeți o plimbare liniștită sau întinderi ușoare în locul exercițiilor intense.</translation>
    </message>
    <message>
        <source>Use a grounding technique: name five things you see, four you feel, three you hear, two you smell and one you taste.</source>
        <translation>Folosiți o tehnică de ancorare: numiți cinci lucruri pe care le vedeți, patru pe care le simțiți, trei pe care le auziți, două pe care le mirosiți și unul pe care îl gustați.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>Evitați să folosiți alcoolul, nicotina sau sedativele ca principal mod de a face față.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>Recomandări zilnice</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule, with a calming wind-down period before bed.</source>
        <translation>Păstrați un program regulat de culcare și trezire, cu o perioadă liniștită de relaxare înainte de somn.</translation>
    </message>
    <message>
        <source>Get daylight exposure and gentle physical activity during the day.</source>
        <translation>Expuneți-vă la lumina zilei și faceți activitate fizică ușoară în timpul zilei.</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables, whole grains and enough fluid, rather than relying on sugar or excessive caffeine for energy.</source>
        <translation>Luați mese regulate cu proteine, legume, cereale integrale și suficiente lichide, în loc să vă bazați pe zahăr sau pe prea multă cafeină pentru energie.</translation>
    </message>
    <message>
        <source>Divide demanding tasks into smaller steps and schedule brief pauses before exhaustion develops.</source>
        <translation>Împărțiți sarcinile solicitante în pași mai mici și planificați pauze scurte înainte să apară epuizarea.</translation>
    </message>
    <message>
        <source>Protect boundaries around work and communication, especially outside working hours.</source>
        <translation>Protejați limitele legate de muncă și comunicare, mai ales în afara programului.</translation>
    </message>
    <message>
        <source>Do one restorative activity a day that is not about performance: nature, music, social connection, mindfulness or a hobby.</source>
        <translation>Faceți zilnic o activitate reconfortantă care nu ține de performanță: natură, muzică, relații sociale, mindfulness sau un hobby.</translation>
    </message>
    <message>
        <source>For one to two weeks, note your stress triggers, sleep, caffeine, symptoms and recovery, without letting the notes become another source of stress.</source>
        <translation>Timp de una-două săptămâni, notați factorii de stres, somnul, cafeina, simptomele și refacerea, fără ca notițele să devină o nouă sursă de stres.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>Semne de alarmă urgente</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, severe shortness of breath, fainting, new neurological symptoms or thoughts of self-harm. If you are in immediate danger, contact local emergency services or a crisis service.</source>
        <translation>Cereți de urgență ajutor medical în caz de durere în piept, lipsă gravă de aer, leșin, simptome neurologice noi sau gânduri de autovătămare. Dacă sunteți în pericol imediat, contactați serviciile de urgență sau un serviciu de criză.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>Concluzie practică</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>Un plan de început rezonabil:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>Stabilizați orele de somn și de masă.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>Adăugați zilnic mișcare ușoară și scurte exerciții de respirație.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>Reduceți cofeina și stimulii inutili.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>Identificați și modificați principalii factori de stres.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>Solicitați o evaluare de specialitate dacă simptomele persistă, sunt severe sau se agravează.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>Scopul nu este eliminarea oricărui stres, ci refacerea capacității de recuperare între perioadele stresante.</translation>
    </message>
    <message>
        <source>Low energy and high stress reinforce each other: stress impairs sleep, appetite, concentration and recovery, and insufficient recovery makes ordinary demands feel more stressful. Persistent or unexplained fatigue is not automatically &amp;laquo;burnout&amp;raquo;: common medical contributors include anaemia, thyroid disease, diabetes, effects of medication, mood disorders, sleep apnoea, nutritional deficiencies and a recent infection.</source>
        <translation>Energia scăzută și stresul ridicat se întăresc reciproc: stresul afectează somnul, apetitul, concentrarea și refacerea, iar refacerea insuficientă face solicitările obișnuite mai stresante. Oboseala persistentă sau inexplicabilă nu înseamnă automat &amp;laquo;burnout&amp;raquo;: cauzele medicale frecvente includ anemia, bolile tiroidiene, diabetul, efectele medicamentelor, tulburările de dispoziție, apneea în somn, carențele nutriționale și o infecție recentă.</translation>
    </message>
    <message>
        <source>The most appropriate approach is a medically informed, gradual restoration of sleep, activity, nutrition and psychological recovery, rather than pushing harder or relying on stimulants.</source>
        <translation>Cea mai potrivită abordare este refacerea treptată, cu îndrumare medicală, a somnului, activității, alimentației și echilibrului psihic, în loc să vă forțați mai mult sau să vă bazați pe stimulente.</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>Somnul, prima țintă a recuperării</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>Treziți-vă la aceeași oră, inclusiv în weekend.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and reduce stimulating screen use before bed.</source>
        <translation>Amenajați un dormitor liniștit, întunecat și răcoros și reduceți folosirea stimulantă a ecranelor înainte de culcare.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>Evitați mesele grele târzii, alcoolul și cafeina aproape de ora de culcare.</translation>
    </message>
    <message>
        <source>Ask specifically about sleep apnoea if you snore loudly, choke or gasp during sleep, wake with headaches or are markedly sleepy during the day.</source>
        <translation>Întrebați în mod special despre apneea în somn dacă sforăiți puternic, vă înecați sau gâfâiți în somn, vă treziți cu dureri de cap sau sunteți foarte somnoros în timpul zilei.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>Activitate blândă, dozată</translation>
    </message>
    <message>
        <source>Begin with manageable movement, such as a 10-20-minute walk, mobility work or gentle cycling, and increase it gradually if your symptoms do not worsen.</source>
        <translation>Începeți cu o mișcare pe care o puteți susține, cum ar fi 10-20 de minute de mers, exerciții de mobilitate sau pedalat ușor, și creșteți treptat dacă simptomele nu se agravează.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of overexertion followed by prolonged recovery.</source>
        <translation>Evitați tiparul &amp;laquo;totul sau nimic&amp;raquo;: suprasolicitare urmată de o refacere îndelungată.</translation>
    </message>
    <message>
        <source>Regular activity supports sleep, mood, concentration and quality of life; match its intensity to your current capacity.</source>
        <translation>Activitatea regulată susține somnul, dispoziția, concentrarea și calitatea vieții; adaptați-i intensitatea la capacitatea dumneavoastră actuală.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>Stabilizați alimentația și hidratarea</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables or fruit, fibre-rich carbohydrates and healthy fats.</source>
        <translation>Luați mese regulate cu proteine, legume sau fructe, carbohidrați bogați în fibre și grăsimi sănătoase.</translation>
    </message>
    <message>
        <source>Do not use repeated caffeine or high-sugar foods as your main energy strategy.</source>
        <translation>Nu folosiți cafeina repetată sau alimentele foarte dulci ca principală strategie pentru energie.</translation>
    </message>
    <message>
        <source>Drink enough fluid, and review restrictive diets with a clinician or dietitian, particularly after weight loss or a reduced appetite.</source>
        <translation>Beți suficiente lichide și discutați dietele restrictive cu un medic sau un dietetician, mai ales după o scădere în greutate sau la un apetit redus.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>Reduceți încărcătura de stres, nu doar reacția la stres</translation>
    </message>
    <message>
        <source>Make one concrete change to each of your two or three largest stressors: fewer nonessential commitments, boundaries in communication, delegation or protected recovery time.</source>
        <translation>Faceți o schimbare concretă pentru fiecare dintre cei doi-trei factori de stres principali: mai puține angajamente neesențiale, limite în comunicare, delegare sau timp de refacere protejat.</translation>
    </message>
    <message>
        <source>Practise brief daily down-regulation: slow breathing, progressive muscle relaxation, mindfulness, time in nature or a quiet walk.</source>
        <translation>Practicați zilnic o scurtă decompresie: respirație lentă, relaxare musculară progresivă, mindfulness, timp în natură sau o plimbare liniștită.</translation>
    </message>
    <message>
        <source>Consider psychotherapy or another evidence-based mental-health intervention when anxiety, low mood, irritability, hopelessness or loss of interest persists.</source>
        <translation>Luați în considerare psihoterapia sau altă intervenție de sănătate mintală bazată pe dovezi dacă anxietatea, dispoziția scăzută, iritabilitatea, lipsa de speranță sau pierderea interesului persistă.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>Începeți să vă notați activitatea zilnică</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, energy, stress intensity, meals, caffeine and alcohol, menstrual or hormonal symptoms where relevant, pain and problems with thinking, to reveal your triggers.</source>
        <translation>Notați ora și calitatea somnului, energia, intensitatea stresului, mesele, cafeina și alcoolul, simptomele menstruale sau hormonale dacă este cazul, durerea și dificultățile de gândire, pentru a vă descoperi factorii declanșatori.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>Consultați un specialist</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>Cereți ajutor urgent</translation>
    </message>
    <message>
        <source>Seek urgent medical care for fatigue with chest pain, severe shortness of breath, fainting, new neurological weakness or confusion, a persistent high fever, significant unexplained weight loss, black or bloody stools or thoughts of self-harm. Persistent tiredness with weight loss, changes of mood or gasping during sleep also calls for a medical evaluation rather than self-management alone.</source>
        <translation>Cereți de urgență ajutor medical dacă oboseala este însoțită de durere în piept, lipsă gravă de aer, leșin, slăbiciune neurologică nouă sau confuzie, febră mare persistentă, scădere semnificativă și inexplicabilă în greutate, scaune negre sau cu sânge ori gânduri de autovătămare. Oboseala persistentă cu scădere în greutate, schimbări de dispoziție sau gâfâit în somn necesită, de asemenea, o evaluare medicală, nu doar autoîngrijire.</translation>
    </message>
    <message>
        <source>A practical first goal is a stable baseline rather than peak energy: consistent sleep and wake times, regular nourishing meals, brief daily movement, one structured period of stress reduction and a timely assessment of possible medical causes.</source>
        <translation>Un prim obiectiv practic este o bază stabilă, nu energia maximă: program regulat de somn și trezire, mese hrănitoare regulate, mișcare scurtă zilnică, o perioadă structurată de reducere a stresului și evaluarea la timp a posibilelor cauze medicale.</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as inadequate sleep, a poor diet, dehydration, lack of exercise and stress, and it can be linked to medical conditions such as anaemia, vitamin deficiencies, thyroid problems or chronic illness. Lifestyle changes often help; persistent fatigue should prompt a medical evaluation.</source>
        <translation>Energia scăzută are adesea cauze legate de stilul de viață, precum somnul insuficient, alimentația proastă, deshidratarea, lipsa exercițiului și stresul, și poate fi legată de afecțiuni medicale precum anemia, carențele de vitamine, problemele tiroidiene sau bolile cronice. Schimbările stilului de viață ajută adesea; oboseala persistentă trebuie să ducă la o evaluare medicală.</translation>
    </message>
    <message>
        <source>Get high-quality sleep of at least 7 hours per night, and have sleep disorders addressed.</source>
        <translation>Dormiți bine, cel puțin 7 ore pe noapte, și tratați tulburările de somn.</translation>
    </message>
    <message>
        <source>Drink enough water throughout the day: even mild dehydration impairs energy.</source>
        <translation>Beți suficientă apă pe parcursul zilei: chiar și o deshidratare ușoară scade energia.</translation>
    </message>
    <message>
        <source>Eat a balanced diet of unprocessed foods, lean proteins, whole grains, fruit and vegetables.</source>
        <translation>Mâncați echilibrat: alimente neprocesate, proteine slabe, cereale integrale, fructe și legume.</translation>
    </message>
    <message>
        <source>Stay physically active on a regular basis for your cardiovascular health and mood.</source>
        <translation>Rămâneți activ fizic în mod regulat pentru sănătatea cardiovasculară și dispoziție.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques and adjustments to your lifestyle.</source>
        <translation>Gestionați stresul prin tehnici de relaxare și ajustări ale stilului de viață.</translation>
    </message>
    <message>
        <source>Use Restiva device every night before going to sleep.</source>
        <translation>Folosiți dispozitivul Restiva în fiecare seară înainte de culcare.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>Evitați mesele grele și zahărul adăugat, care provoacă scăderi bruște de energie.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>Beți 1–2 litri de apă pe zi.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>Întrerupeți perioadele lungi de stat jos cu mișcare sau întinderi.</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>Sistem nervos autonom (SNA) instabil</translation>
    </message>
    <message>
        <source>Dysfunction or instability of the ANS is often linked to underlying conditions such as neurological diseases, systemic illnesses or injuries, with maladaptive responses of heart rate, blood pressure, breathing and other vital processes.</source>
        <translation>Disfuncția sau instabilitatea SNA este adesea legată de afecțiuni de fond, precum boli neurologice, boli sistemice sau leziuni, cu răspunsuri neadaptate ale frecvenței cardiace, tensiunii arteriale, respirației și altor procese vitale.</translation>
    </message>
    <message>
        <source>It can bring orthostatic hypotension, dizziness, fatigue, cardiovascular instability and digestive issues, and the risks rise when it is left untreated.</source>
        <translation>Poate provoca hipotensiune ortostatică, amețeli, oboseală, instabilitate cardiovasculară și probleme digestive, iar riscurile cresc dacă nu este tratată.</translation>
    </message>
    <message>
        <source>It often shows as sympathetic hyperactivity relative to parasympathetic tone.</source>
        <translation>Se manifestă adesea ca hiperactivitate simpatică față de tonusul parasimpatic.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>Recomandări pentru un SNA instabil</translation>
    </message>
    <message>
        <source>Avoid common triggers: heat, prolonged standing, dehydration, alcohol, very large meals and sudden changes of posture; smaller meals may be better tolerated.</source>
        <translation>Evitați factorii declanșatori obișnuiți: căldura, statul îndelungat în picioare, deshidratarea, alcoolul, mesele foarte mari și schimbările bruște de poziție; mesele mai mici sunt adesea mai bine tolerate.</translation>
    </message>
    <message>
        <source>Exercise carefully: start with recumbent cycling, swimming or other exercise that is not upright, move gradually to upright exercise, and never push through significant symptoms.</source>
        <translation>Faceți exerciții cu grijă: începeți cu bicicleta orizontală, înotul sau alte exerciții care nu se fac în picioare, treceți treptat la exerciții în picioare și nu forțați niciodată în ciuda unor simptome importante.</translation>
    </message>
    <message>
        <source>Hydration: roughly 2-3 L a day, adjusted individually when you have heart, kidney or blood-pressure problems.</source>
        <translation>Hidratare: aproximativ 2-3 l pe zi, ajustat individual dacă aveți probleme cardiace, renale sau de tensiune arterială.</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>Consultați specialiști.</translation>
    </message>
    <message>
        <source>Get urgent medical attention for fainting with chest pain, severe shortness of breath, a sustained or very abnormal heart rhythm, new neurological symptoms or rapidly worsening symptoms.</source>
        <translation>Cereți de urgență ajutor medical în caz de leșin cu durere în piept, lipsă gravă de aer, ritm cardiac susținut sau foarte anormal, simptome neurologice noi sau simptome care se agravează rapid.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) refers to a state where the &amp;laquo;fight or flight&amp;raquo; response is overactive, creating an imbalance with the calming parasympathetic nervous system (PNS). This prolonged overactivation leads to physical, emotional, and hormonal disruptions.</source>
        <translation>Dominanța sistemului nervos simpatic (SNS) este o stare în care reacția de &amp;laquo;luptă sau fugi&amp;raquo; este hiperactivă și creează un dezechilibru față de sistemul nervos parasimpatic (SNP), care calmează. Această suprasolicitare prelungită duce la tulburări fizice, emoționale și hormonale.</translation>
    </message>
    <message>
        <source>Symptoms: raised heart rate and blood pressure, muscle tension especially in the neck, shoulders and jaw, digestive issues, headaches, excessive sweating, cold hands and feet, tremors, anxiety, restlessness, irritability, difficulty concentrating, sleep problems and hypervigilance.</source>
        <translation>Simptome: puls și tensiune arterială crescute, tensiune musculară mai ales la gât, umeri și maxilar, probleme digestive, dureri de cap, transpirație excesivă, mâini și picioare reci, tremor, anxietate, neliniște, iritabilitate, dificultăți de concentrare, probleme de somn și hipervigilență.</translation>
    </message>
    <message>
        <source>Causes: chronic stress, a poor diet, lack of sleep, emotional trauma, physical injury, inflammation and stressors of the environment.</source>
        <translation>Cauze: stres cronic, alimentație proastă, lipsă de somn, traume emoționale, leziuni fizice, inflamație și factori de stres din mediu.</translation>
    </message>
    <message>
        <source>Long-term effects: high cortisol, thyroid dysfunction, weakened immunity, tissue damage, chronic inflammation and neuropathic pain.</source>
        <translation>Efecte pe termen lung: cortizol ridicat, disfuncții tiroidiene, imunitate slăbită, leziuni tisulare, inflamație cronică și durere neuropatică.</translation>
    </message>
    <message>
        <source>Sleep: restful sleep needs a shift toward parasympathetic dominance; an overactive SNS keeps heart rate, blood pressure, sweating and arousal up, so that falling and staying asleep is difficult.</source>
        <translation>Somn: somnul odihnitor are nevoie de o trecere spre dominanța parasimpatică; un SNS hiperactiv menține ridicate pulsul, tensiunea arterială, transpirația și starea de agitație, astfel încât adormirea și somnul neîntrerupt devin dificile.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, meditation, deep breathing and relaxation to calm the overactive SNS.</source>
        <translation>Gestionați stresul prin mindfulness, meditație, respirație profundă și relaxare pentru a calma SNS hiperactiv.</translation>
    </message>
    <message>
        <source>Choose gentle physical activity such as walking, yoga, Tai Chi or swimming against muscle tension and for your cardiovascular health.</source>
        <translation>Alegeți activități fizice blânde, precum mersul, yoga, tai chi sau înotul, împotriva tensiunii musculare și pentru sănătatea cardiovasculară.</translation>
    </message>
    <message>
        <source>Prioritize good sleep hygiene to support parasympathetic recovery.</source>
        <translation>Acordați prioritate unei bune igiene a somnului pentru a susține refacerea parasimpatică.</translation>
    </message>
    <message>
        <source>Follow a balanced, whole-food diet and limit stimulants such as caffeine and alcohol.</source>
        <translation>Urmați o alimentație echilibrată, bazată pe alimente integrale, și limitați stimulentele precum cafeina și alcoolul.</translation>
    </message>
    <message>
        <source>Practice pacing and avoid overexertion to prevent sympathetic overload.</source>
        <translation>Dozați-vă efortul și evitați suprasolicitarea pentru a preveni supraîncărcarea simpatică.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities to foster relaxation and emotional well-being.</source>
        <translation>Includeți hobby-uri și activități plăcute care favorizează relaxarea și starea de bine emoțională.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>Schimbări ale stilului de viață pentru un tonus parasimpatic nocturn mai puternic</translation>
    </message>
    <message>
        <source>Keep a consistent sleep schedule and a calming bedtime routine, avoid screens for at least an hour before bed, sleep in a dark, cool and quiet bedroom with comfortable bedding, and dim the lights in the evening to support melatonin.</source>
        <translation>Păstrați un program de somn regulat și un ritual liniștitor de seară, evitați ecranele cu cel puțin o oră înainte de culcare, dormiți într-un dormitor întunecat, răcoros și liniștit, cu lenjerie confortabilă, și reduceți lumina seara pentru a susține melatonina.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>Tehnici de respirație și relaxare</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing to activate the parasympathetic nervous system (PNS).</source>
        <translation>Practicați respirația diafragmatică (respirație abdominală profundă) pentru a activa sistemul nervos parasimpatic (SNP).</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>Folosiți meditația mindfulness sau exerciții de relaxare ghidată înainte de culcare.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Restiva&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>Folosiți dispozitivul &lt;b&gt;Restiva&lt;/b&gt; în fiecare seară în pat, înainte de somn.</translation>
    </message>
    <message>
        <source>Try grounding practices such as walking barefoot on natural surfaces or using grounding systems.</source>
        <translation>Încercați practici de împământare, precum mersul desculț pe suprafețe naturale sau folosirea sistemelor de împământare.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>Folosiți mirosuri calmante, precum lavanda sau mușețelul (aromaterapie), pentru a vă relaxa mai ușor.</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>Activitate fizică</translation>
    </message>
    <message>
        <source>Do gentle exercises such as yoga, tai chi or meditation during the day or early evening to reduce sympathetic overactivity.</source>
        <translation>Faceți exerciții blânde, precum yoga, tai chi sau meditație, în timpul zilei sau devreme seara, pentru a reduce hiperactivitatea simpatică.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>Plimbați-vă cel puțin 20 de minute în fiecare seară după cină.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance means that the body&apos;s &amp;laquo;rest and digest&amp;raquo; state prevails. It supports calmness, relaxation and recovery, but it may also indicate slow reactions and depressed mental activity.</source>
        <translation>Dominanța parasimpatică înseamnă că în corp predomină starea de &amp;laquo;odihnă și digestie&amp;raquo;. Ea favorizează calmul, relaxarea și refacerea, dar poate indica și reacții lente și o activitate mentală scăzută.</translation>
    </message>
    <message>
        <source>It promotes physical and mental well-being, counteracts stress responses and supports homeostasis, the conservation of energy, healing and immune resilience; an excessive dominance may cause low blood pressure, fatigue or slowed digestion.</source>
        <translation>Ea favorizează starea de bine fizică și mentală, contracarează reacțiile la stres și susține homeostazia, conservarea energiei, vindecarea și rezistența imunitară; o dominanță excesivă poate provoca tensiune arterială scăzută, oboseală sau digestie lentă.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses is essential for optimal health and resilience.</source>
        <translation>Echilibrul dintre dominanța parasimpatică și reacțiile simpatice adecvate este esențial pentru o sănătate și o reziliență optime.</translation>
    </message>
    <message>
        <source>This scan holds no summary results, so there is no data for conclusions.</source>
        <translation>Această scanare nu conține rezultate de sinteză, așa că nu există date pentru concluzii.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>Vă aflați în zona optimă. Continuați așa.</translation>
    </message>
    <message>
        <source>This scan holds no figures of the autonomic balance, so there is no data for this section.</source>
        <translation>Această scanare nu conține valori ale echilibrului autonom, așa că nu există date pentru această secțiune.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>Echilibrul dumneavoastră autonom este în stare optimă. Continuați așa.</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>Vă aflați într-o stare de bun echilibru (homeostazie) cu mediul. Problemele dumneavoastră fizice sunt compensate de puterea corpului și a minții. Continuați așa.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>Echilibrul dumneavoastră (homeostazia) cu mediul este redus. Problemele fizice nu sunt compensate pe deplin de puterea corpului și a minții. Verificați-vă nivelurile de stres și de energie.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical and psychological problems are not compensated by the power of your body and mind. Check your stress and energy levels. Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>Echilibrul dumneavoastră (homeostazia) cu mediul este scăzut. Problemele fizice și psihice nu sunt compensate de puterea corpului și a minții. Verificați-vă nivelurile de stres și de energie. Faceți un control general al stării fizice. Fiți atent la dureri, oboseală și alte simptome.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>Rezerva mitocondriilor dumneavoastră este optimă. Puteți folosi toată puterea corpului și a minții. Continuați așa.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>Rezerva mitocondriilor dumneavoastră este medie. Încercați să evitați stresul ridicat și eforturile fizice mari. Aveți grijă de somn și de alimentație.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>Rezerva mitocondriilor dumneavoastră este redusă. Încercați să evitați stresul ridicat și eforturile fizice mari. Aveți grijă de somn și de alimentație. Verificați-vă nivelurile de stres și de energie.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Consult specialist. Check your stress and energy levels.  Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>Rezerva mitocondriilor dumneavoastră este scăzută. Pentru a evita consecințele negative, trebuie să găsiți cauza. Consultați un specialist. Verificați-vă nivelurile de stres și de energie. Faceți un control general al stării fizice. Fiți atent la dureri, oboseală și alte simptome.</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Rezervă energetică</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abatere</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organe</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Dinte</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Meridiane</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vertebre</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Stil de viață</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;by the Lumetra lifestyle team&lt;/i&gt;</source>
        <translation>Concluzii și recomandări privind stilul de viață&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;de la echipa Lumetra pentru stilul de viață&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Următoarele sfere ale vieții dumneavoastră trebuie corectate:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Stilul dumneavoastră de viață este ideal! Cum ați reușit? Împărtășiți-vă secretele cu ceilalți.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Stilul dumneavoastră de viață este aproape ideal. Suntem impresionați!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Aveți un stil de viață normal, dar există loc de mai bine. Puteți face și mai bine.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Aveți un stil de viață obișnuit, dar puteți mai bine!</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Scăzut</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Ridicat</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Echilibru</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>Nivelul de energie: %1</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stres</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Echilibru simpatic/parasimpatic</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Reziliență</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>Rezervă energetică</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Summary</source>
        <translation>Rezumat</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Degete</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afișează imaginea originală</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paletă energetică</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paletă de contrast</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Salvează toate imaginile</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakre</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva</source>
        <translation>Pentru a folosi muzica personalizată aveți nevoie de Restiva</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Afișează vizualizarea echilibrată</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vizualizare colorată</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centri nervoși</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamică</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Echilibrul Yin – Yang</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Partea stângă</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Partea dreaptă</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridian</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Scăzut&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Diminuat&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optim&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Crescut&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Ridicat&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Stil de viață</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagramă</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dinți</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vertebre</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagrama ariilor</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagramă energetică</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Afișează diagrama optimă a ariilor</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Afișează diagrama energetică optimă</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Afișează diagrama ariilor</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Echilibru energetic</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Energia organelor</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organe și sisteme</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analiza scanării energetice</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Recomandări</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmuri</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Câmp energetic</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiză</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagrame</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Echilibru</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produse</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportă</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>Treceți cu mouse-ul pentru a vedea descrierea</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>Cum se interpretează?</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Extinde</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stres</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Fișierul nu a putut fi scris.</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;The palette button in the top left corner of that pop-up window shows the raw image in grey scale. This mode has 256 grades and is more informative for visual analysis than the coloured mode, which has only 10 grades.</source>
        <translation>Aici vedeți distribuția reală a sectoarelor pentru fiecare deget: faceți clic pe un deget și se deschide o fereastră.&lt;br&gt;&lt;br&gt;Butonul paletei din colțul din stânga sus al acestei ferestre afișează imaginea brută în tonuri de gri. Acest mod are 256 de niveluri și este mai informativ pentru analiza vizuală decât modul color, care are doar 10 niveluri.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is a projection of the sectors of the finger images; it is not an aura. The colours are artificial: the actual glow is grey scale. The raw images are on the &quot;Fingers&quot; tab (click a finger and choose the grey scale mode). They serve for structural analysis and for comparison with the manual &quot;Types of Lumeq/Vorx images&quot;, which you can request from your local Lumetra distributor.</source>
        <translation>Această filă servește la evaluarea vizuală a strălucirii, pentru a găsi emisii anormale.&lt;br&gt;&lt;br&gt;Lumina din jurul modelului corpului este o proiecție a sectoarelor imaginilor degetelor; nu este o aură. Culorile sunt artificiale: strălucirea reală este în tonuri de gri. Imaginile brute se află în fila &quot;Degete&quot; (faceți clic pe un deget și alegeți modul în tonuri de gri). Ele servesc analizei structurale și comparației cu manualul &quot;Tipuri de imagini Lumeq/Vorx&quot;, pe care îl puteți cere de la distribuitorul local Lumetra.</translation>
    </message>
    <message>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;By TCM 6 meridians have acupuncture points on the hands and 6 on the feet, while the sector diagram is based on Su-Jok. This tab builds a bridge between the two and analyses the TCM meridians through Su-Jok points. Meridians with only one corresponding sector on the hands have no balance.&lt;br&gt;&lt;br&gt;Two parameters are shown:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energy&lt;/i&gt; – the average energy of the meridian&apos;s sectors;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Balance&lt;/i&gt; – the difference between the left and the right sectors, in %.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>Programul &quot;Yin Yang&quot; se referă la cele 12 meridiane energetice ale medicinei tradiționale chineze (MTC).&lt;br&gt;&lt;br&gt;Conform MTC, 6 meridiane au puncte de acupunctură pe mâini și 6 pe picioare, în timp ce diagrama sectoarelor se bazează pe Su-Jok. Această filă face legătura între cele două și analizează meridianele MTC prin punctele Su-Jok. Meridianele cu un singur sector corespunzător pe mâini nu au echilibru.&lt;br&gt;&lt;br&gt;Sunt afișați doi parametri:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energie&lt;/i&gt; – energia medie a sectoarelor meridianului;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Echilibru&lt;/i&gt; – diferența dintre sectoarele din stânga și cele din dreapta, în %.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>More than 30 years of research and application of Vorx technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.&lt;br&gt;&lt;br&gt;Six key areas of life affect the energy state most: &lt;ul&gt;&lt;li&gt;nutrition;&lt;/li&gt;&lt;li&gt;sleeping regime;&lt;/li&gt;&lt;li&gt;hormonal (sexual) activity;&lt;/li&gt;&lt;li&gt;environment;&lt;/li&gt;&lt;li&gt;physical activity (dan tien state);&lt;/li&gt;&lt;li&gt;psychology / state of consciousness.&lt;/li&gt;&lt;/ul&gt;Each area is linked to organs, systems and integral parameters. Click a sphere to see its description.&lt;br&gt;&lt;br&gt;The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>Peste 30 de ani de cercetare și aplicare a tehnologiei Vorx au arătat că marea majoritate a oamenilor prezintă abateri similare ale stării energetice a organelor și sistemelor, legate direct de stilul lor de viață.&lt;br&gt;&lt;br&gt;Șase domenii ale vieții influențează cel mai mult starea energetică: &lt;ul&gt;&lt;li&gt;alimentația;&lt;/li&gt;&lt;li&gt;regimul de somn;&lt;/li&gt;&lt;li&gt;activitatea hormonală (sexuală);&lt;/li&gt;&lt;li&gt;mediul;&lt;/li&gt;&lt;li&gt;activitatea fizică (starea dan tien);&lt;/li&gt;&lt;li&gt;psihologia / starea de conștiință.&lt;/li&gt;&lt;/ul&gt;Fiecare domeniu este legat de organe, sisteme și parametri integrali. Faceți clic pe o sferă pentru a vedea descrierea ei.&lt;br&gt;&lt;br&gt;Tabelul de mai jos arată normele pentru fiecare domeniu al vieții:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Enneagram of Personality in Lumetra&lt;br&gt;&lt;br&gt;The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.&lt;br&gt;&lt;br&gt;The word comes from the Greek &lt;i&gt;ennea&lt;/i&gt; (nine) and &lt;i&gt;gramma&lt;/i&gt; (something written or drawn). The types form three centres of intelligence:&lt;ul&gt;&lt;li&gt;heart types 2, 3, 4 (emotional);&lt;/li&gt;&lt;li&gt;head types 5, 6, 7 (intellectual);&lt;/li&gt;&lt;li&gt;body types 8, 9, 1 (instinctual).&lt;/li&gt;&lt;/ul&gt;The analysis focuses on the seven types 1 to 7.</source>
        <translation>Eneagrama personalității în Lumetra&lt;br&gt;&lt;br&gt;Eneagrama este un sistem de tipologie a personalității care clasifică personalitatea umană în nouă tipuri distincte, fiecare cu propriile motivații profunde, temeri, dorințe și tipare de comportament.&lt;br&gt;&lt;br&gt;Cuvântul provine din grecescul &lt;i&gt;ennea&lt;/i&gt; (nouă) și &lt;i&gt;gramma&lt;/i&gt; (ceva scris sau desenat). Tipurile formează trei centre de inteligență:&lt;ul&gt;&lt;li&gt;tipurile inimii 2, 3, 4 (emoționale);&lt;/li&gt;&lt;li&gt;tipurile minții 5, 6, 7 (intelectuale);&lt;/li&gt;&lt;li&gt;tipurile corpului 8, 9, 1 (instinctuale).&lt;/li&gt;&lt;/ul&gt;Analiza se concentrează pe cele șapte tipuri de la 1 la 7.</translation>
    </message>
    <message>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.&lt;br&gt;&lt;br&gt;Rooted in Eastern medicine and acupuncture, such charts link each tooth to organs through the meridians and the nervous system. They are not diagnostic tools: an infection or imbalance of an organ may show in its tooth, and the reverse.</source>
        <translation>Legătura dintre sănătatea orală și restul corpului este adesea ilustrată printr-o hartă dinte-organ sau a meridianelor.&lt;br&gt;&lt;br&gt;Înrădăcinate în medicina orientală și în acupunctură, astfel de hărți leagă fiecare dinte de organe prin meridiane și prin sistemul nervos. Ele nu sunt instrumente de diagnostic: o infecție sau un dezechilibru al unui organ se poate manifesta în dintele său, și invers.</translation>
    </message>
    <message>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.&lt;br&gt;&lt;br&gt;Acupuncture points correspond to spinal nerve segments through somatic-visceral reflexes: each organ is connected to specific spinal segments, and points near a vertebra may affect the organs innervated there. So each vertebra is linked to points and organs, and this tab links the organ energies to the vertebrae. The Energy norms are the same as on all other tabs.</source>
        <translation>Conform MTC și unor discipline moderne de medicină integrativă, vertebrele, nervii și punctele/meridianele de acupunctură sunt interconectate.&lt;br&gt;&lt;br&gt;Punctele de acupunctură corespund segmentelor nervilor spinali prin reflexe somato-viscerale: fiecare organ este legat de anumite segmente spinale, iar punctele din apropierea unei vertebre pot influența organele inervate la acel nivel. Astfel, fiecare vertebră este legată de puncte și organe, iar această filă leagă energiile organelor de vertebre. Normele energiei sunt aceleași ca în toate celelalte file.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;A disbalance between the left and the right diagram may mean a temporary reaction to stress, recovery or a beginning illness. More problematic sectors on the right diagram point to problems on the conscious level, more on the left to problems on the subconscious level.&lt;br&gt;&lt;br&gt;The HS parameter (Integral Area) equals the average value of the diagram:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Very Low Integral Area&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low Integral Area&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Normal Integral Area&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High Integral Area&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very High Integral Area&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>Valoarea fiecărui organ și sistem se bazează pe parametrul Arie al strălucirii: raportul dintre strălucirea cilindrului de calibrare și cea a degetului.&lt;br&gt;&lt;br&gt;Un dezechilibru între diagrama stângă și cea dreaptă poate însemna o reacție temporară la stres, o recuperare sau o boală la început. Mai multe sectoare problematice în diagrama dreaptă indică probleme la nivel conștient, mai multe în cea stângă probleme la nivel subconștient.&lt;br&gt;&lt;br&gt;Parametrul HS (Aria integrală) este egal cu valoarea medie a diagramei:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Arie integrală foarte scăzută&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Arie integrală scăzută&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Arie integrală normală&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Arie integrală ridicată&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Arie integrală foarte ridicată&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are those of the &quot;Balance&quot; and &quot;Organs energy&quot; tabs. Compare the left and the right diagram as on the area diagram: a disbalance may mean a temporary reaction to stress, recovery, a beginning illness, or problems on the conscious (right) or subconscious (left) level. Look for the highest and the lowest organs, and compare scans in the compare mode.&lt;br&gt;&lt;br&gt;The «Show Area diagram» button overlays both diagrams to find the biggest and the smallest (or negative) gaps.&lt;br&gt;&lt;br&gt;The Energy Reserve percentage is experimental and has no norms yet.</source>
        <translation>Valoarea fiecărui organ și sistem se bazează pe parametrul Energie (Arie * Intensitate * Coeficient de corecție).&lt;br&gt;&lt;br&gt;Valorile sunt cele din filele &quot;Echilibru&quot; și &quot;Energia organelor&quot;. Comparați diagrama stângă și cea dreaptă ca la diagrama ariilor: un dezechilibru poate însemna o reacție temporară la stres, o recuperare, o boală la început sau probleme la nivel conștient (dreapta) ori subconștient (stânga). Căutați organele cu valorile cele mai mari și cele mai mici și comparați scanările în modul de comparație.&lt;br&gt;&lt;br&gt;Butonul «Afișează diagrama ariilor» suprapune cele două diagrame pentru a găsi cele mai mari și cele mai mici (sau negative) diferențe.&lt;br&gt;&lt;br&gt;Procentul rezervei energetice este experimental și nu are încă norme.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands.&lt;br&gt;&lt;br&gt;Dimmed columns mean an imbalance below 20% (normal), highlighted columns an imbalance over 20%. A temporary imbalance is a normal adaptation: look for columns that are imbalanced in several scans (one scan in four may be a temporary adaptation). An imbalance over 40% is significant even in one scan (its value is on the &quot;Organs energy&quot; tab).&lt;br&gt;&lt;br&gt;&lt;i&gt;Hint:&lt;/i&gt; concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>Lista organelor și sistemelor care au sectoare pe ambele mâini.&lt;br&gt;&lt;br&gt;Coloanele estompate înseamnă un dezechilibru sub 20% (normal), coloanele evidențiate un dezechilibru de peste 20%. Un dezechilibru temporar este o adaptare normală: căutați coloanele dezechilibrate în mai multe scanări (una din patru scanări poate reflecta o adaptare temporară). Un dezechilibru de peste 40% este semnificativ chiar și într-o singură scanare (valoarea lui se află în fila &quot;Energia organelor&quot;).&lt;br&gt;&lt;br&gt;&lt;i&gt;Sfat:&lt;/i&gt; concentrați-vă pe cel mult 3 dintre organele cele mai dezechilibrate.</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;&lt;br&gt;The values equal those of the &quot;Balance&quot; tab and the &quot;Energy reserve&quot; diagrams, plus the averages of the systems. The left square shows the Energy, the right square the Balance; the values follow the name in brackets in the same order. Most digestive organs have sectors on one hand only and therefore show the Energy alone.</source>
        <translation>Lista completă a organelor și sistemelor, cu nivelurile corespunzătoare de energie și de echilibru.&lt;br&gt;&lt;br&gt;Valorile sunt egale cu cele din fila &quot;Echilibru&quot; și din diagramele &quot;Rezervă energetică&quot;, plus mediile sistemelor. Pătratul din stânga arată energia, cel din dreapta echilibrul; valorile urmează numele, între paranteze, în aceeași ordine. Majoritatea organelor digestive au sectoare pe o singură mână și de aceea arată doar energia.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.&lt;br&gt;&lt;br&gt;Without a date of birth on the card the Biorhythms tab is not shown. Each cycle has its own wavelength. You can choose the months of the forecast. Days when all three cycles are at the bottom may be difficult for the person.</source>
        <translation>Acest grafic depinde de data nașterii, deoarece toate cele 3 bioritmuri – fizic, emoțional și intelectual – se calculează de la această dată.&lt;br&gt;&lt;br&gt;Fără data nașterii pe fișă, fila Bioritmuri nu este afișată. Fiecare ciclu are propria lungime de undă. Puteți alege lunile prognozei. Zilele în care toate cele trei cicluri sunt la minim pot fi dificile pentru persoană.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Se încarcă...</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Salvează muzica</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(muzică)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>Fișiere MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Creează muzică pe baza alinierii acestui centru</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Creează muzică pe baza alinierii acestei chakre</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(produse)</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organe</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Dinte</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Restrânge</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>serverul</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Descărcarea a eșuat: %1</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(câmp energetic)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>Imaginea nu a putut fi salvată:
%1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Salvează câmpul energetic</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(diagrama ariilor)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(diagrama energetică)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(echilibru %1)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(energia organelor)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(yin yang)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(bioritmuri)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(degete)</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(echilibrul organelor)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Selectați un dosar în care să salvați imaginile</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Aceste imagini nu au putut fi salvate:
%1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(Concluzii)</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Lumetra parameters and characterizes the level of physiological stress.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Calm&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Increased&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very high&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Excessive&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy of the whole body:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Decreased&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Heightened&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Balance sympathetic/parasympathetic&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; Joules) – the energy difference of the left and the right side:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Medium&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Resilience&lt;/b&gt; – the ability to recover after stress:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy Reserve&lt;/b&gt; – the energy the body can draw on:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;low level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;lowered level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;averaged level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;normal level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;high level&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;&lt;b&gt;Indicele de stres&lt;/b&gt; se calculează pe baza unui set de parametri Lumetra și caracterizează nivelul stresului fiziologic.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Calm&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optim&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Crescut&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Ridicat&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Foarte ridicat&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Excesiv&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energie&lt;/b&gt; – energia întregului corp:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Scăzută&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Diminuată&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimă&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Mărită&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Ridicată&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Echilibru simpatic/parasimpatic&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; jouli) – diferența de energie dintre partea stângă și cea dreaptă:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optim&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Mediu&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Ridicat&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Reziliență&lt;/b&gt; – capacitatea de a se reface după stres:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimă&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Scăzută&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rezervă energetică&lt;/b&gt; – energia pe care corpul o poate folosi:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;nivel scăzut&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;nivel diminuat&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;nivel mediu&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;nivel normal&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;nivel ridicat&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>Rezervă energetică* %1%</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Pentru a folosi muzica personalizată aveți nevoie de Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>Partner products</source>
        <translation>Produse partener</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <source>Reformer</source>
        <translation>Reformatorul</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Ajutătorul</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>Realizatorul</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>Individualistul</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Investigatorul</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>Entuziastul</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>Pacificatorul</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>Loialul</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>Provocatorul</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Reformer is moved by a deep wish to be good, to live with integrity and to set right what is wrong. At its core lies the fear of being corrupt, flawed or blameworthy, so it holds itself to high standards and watches its own impulses closely. Its energy is associated with the root centre, the base of stability, security and groundedness: when this centre is steady, the Reformer&apos;s ideals rest on firm ground instead of on constant effort.</source>
        <translation>&lt;b&gt;Tipul 1 – Reformatorul&lt;/b&gt;&lt;br&gt;&lt;br&gt;Reformatorul este mânat de dorința profundă de a fi bun, de a trăi cu integritate și de a îndrepta ceea ce este greșit. În miezul său stă teama de a fi corupt, imperfect sau vrednic de reproș, de aceea își impune standarde înalte și își urmărește îndeaproape propriile impulsuri. Energia sa este legată de centrul rădăcinii, baza stabilității, siguranței și înrădăcinării: când acest centru este stabil, idealurile Reformatorului se sprijină pe un teren solid, nu pe un efort neîncetat.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Helper is moved by the wish to be loved and to feel needed, and it reaches out to people with warmth, attention and practical care. Its core fear is to be unwanted or unworthy of love for its own sake, so it may measure its value by what it gives. Its energy is associated with the heart centre, the place of love, compassion and connection: when this centre is open in both directions, giving and receiving flow with the same ease.</source>
        <translation>&lt;b&gt;Tipul 2 – Ajutătorul&lt;/b&gt;&lt;br&gt;&lt;br&gt;Ajutătorul este mânat de dorința de a fi iubit și de a se simți necesar și se îndreaptă spre oameni cu căldură, atenție și grijă practică. Teama sa fundamentală este de a nu fi dorit sau de a nu fi vrednic de iubire pentru ceea ce este, așa că își poate măsura valoarea prin ceea ce dăruiește. Energia sa este legată de centrul inimii, locul iubirii, compasiunii și conexiunii: când acest centru este deschis în ambele sensuri, a dărui și a primi curg cu aceeași ușurință.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Achiever is moved by the wish to be valuable, admired and successful, and it has a rare gift for setting goals and reaching them. Its core fear is to be worthless without its accomplishments, so it can come to confuse who it is with what it does. Its energy is associated with the solar plexus, the centre of personal power, confidence and self-esteem: when this centre is healthy, drive comes from genuine worth rather than from the need for recognition.</source>
        <translation>&lt;b&gt;Tipul 3 – Realizatorul&lt;/b&gt;&lt;br&gt;&lt;br&gt;Realizatorul este mânat de dorința de a fi valoros, admirat și de succes și are un dar rar de a-și stabili obiective și de a le atinge. Teama sa fundamentală este de a nu valora nimic fără realizările sale, așa că poate ajunge să confunde ceea ce este cu ceea ce face. Energia sa este legată de plexul solar, centrul puterii personale, al încrederii și al stimei de sine: când acest centru este sănătos, elanul vine dintr-o valoare autentică, nu din nevoia de recunoaștere.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Individualist is moved by the wish to find its true identity and to live a life of meaning and beauty. Its core fear is to have no significance of its own, to be ordinary or to lack something that others seem to have. Its energy is associated with the throat centre, the centre of authentic self-expression, communication and truth-telling: when this centre flows freely, deep feelings find words, art and honest conversation instead of staying locked inside.</source>
        <translation>&lt;b&gt;Tipul 4 – Individualistul&lt;/b&gt;&lt;br&gt;&lt;br&gt;Individualistul este mânat de dorința de a-și găsi adevărata identitate și de a trăi o viață plină de sens și frumusețe. Teama sa fundamentală este de a nu avea o însemnătate proprie, de a fi banal sau de a-i lipsi ceva ce ceilalți par să aibă. Energia sa este legată de centrul gâtului, centrul exprimării autentice de sine, al comunicării și al sincerității: când acest centru curge liber, sentimentele adânci își găsesc drumul în cuvinte, artă și conversații sincere, în loc să rămână închise înăuntru.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Investigator is moved by the wish to understand the world and to be capable and competent in it. Its core fear is to be helpless, overwhelmed or intruded upon, so it guards its time, energy and privacy with care. Its energy is associated with the brow centre, the centre of insight, perception and inner knowledge: when this centre is clear, keen observation matures into wisdom that can be shared and applied rather than kept at a safe distance.</source>
        <translation>&lt;b&gt;Tipul 5 – Investigatorul&lt;/b&gt;&lt;br&gt;&lt;br&gt;Investigatorul este mânat de dorința de a înțelege lumea și de a fi capabil și competent în ea. Teama sa fundamentală este de a fi neputincios, copleșit sau invadat, de aceea își păzește cu grijă timpul, energia și intimitatea. Energia sa este legată de centrul frunții, centrul intuiției, percepției și cunoașterii interioare: când acest centru este limpede, observația ageră se maturizează într-o înțelepciune care poate fi împărtășită și aplicată, în loc să fie ținută la distanță sigură.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Loyalist is moved by the wish for security, support and guidance, and it gives great commitment to the people and groups it trusts. Its core fear is to be left without support, alone in an unpredictable world, so it scans ahead for what could go wrong. Its energy is associated with the root centre in its aspect of basic trust, security and safety: when this foundation is firm, vigilance relaxes into calm confidence in oneself and in life.</source>
        <translation>&lt;b&gt;Tipul 6 – Loialul&lt;/b&gt;&lt;br&gt;&lt;br&gt;Loialul este mânat de dorința de siguranță, sprijin și îndrumare și se dăruiește cu mare devotament oamenilor și grupurilor în care are încredere. Teama sa fundamentală este de a rămâne fără sprijin, singur într-o lume imprevizibilă, de aceea scrutează dinainte ce ar putea merge prost. Energia sa este legată de centrul rădăcinii, în aspectul său de încredere fundamentală, siguranță și protecție: când această temelie este fermă, vigilența se destinde într-o încredere calmă în sine și în viață.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Enthusiast is moved by the wish to be happy, satisfied and free, and it meets life with curiosity, humour and a quick, inventive mind. Its core fear is to be deprived, trapped or stuck in pain, so it keeps many options open and moves on when things become heavy. Its energy is associated with the sacral centre, the centre of pleasure, spontaneity, creativity and emotional fluidity: when this centre is balanced, joy becomes deep and lasting rather than restless.</source>
        <translation>&lt;b&gt;Tipul 7 – Entuziastul&lt;/b&gt;&lt;br&gt;&lt;br&gt;Entuziastul este mânat de dorința de a fi fericit, împlinit și liber și întâmpină viața cu curiozitate, umor și o minte iute și inventivă. Teama sa fundamentală este de a fi privat de ceva, prins în capcană sau blocat în durere, de aceea își păstrează multe opțiuni deschise și merge mai departe când lucrurile devin grele. Energia sa este legată de centrul sacral, centrul plăcerii, spontaneității, creativității și fluidității emoționale: când acest centru este echilibrat, bucuria devine profundă și durabilă, nu neliniștită.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Challenger is moved by the wish to protect itself and those it cares for, and to stay in charge of its own life. Its core fear is to be harmed, controlled or at the mercy of others, so it meets the world with directness and strength. Its energy is associated with the solar plexus in its aspect of will, autonomy and assertive energy: when this centre is balanced, raw power becomes steady, generous leadership that makes room for others.</source>
        <translation>&lt;b&gt;Tipul 8 – Provocatorul&lt;/b&gt;&lt;br&gt;&lt;br&gt;Provocatorul este mânat de dorința de a se proteja pe sine și pe cei la care ține și de a rămâne stăpân pe propria viață. Teama sa fundamentală este de a fi rănit, controlat sau la mila altora, de aceea întâmpină lumea cu francheță și forță. Energia sa este legată de plexul solar, în aspectul său de voință, autonomie și energie asertivă: când acest centru este echilibrat, forța brută devine o conducere calmă și generoasă, care face loc și altora.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Peacemaker is moved by the wish for inner stability and peace of mind, and for harmony with the people and the world around it. Its core fear is loss and separation, so it tends to avoid conflict and to blend with the wishes of others. Its energy is associated with the crown centre, the centre of unity, transcendence and spiritual peace: when this centre is awake, the Peacemaker&apos;s calm is alive and present rather than a way of falling asleep to itself.</source>
        <translation>&lt;b&gt;Tipul 9 – Pacificatorul&lt;/b&gt;&lt;br&gt;&lt;br&gt;Pacificatorul este mânat de dorința de stabilitate interioară și liniște sufletească și de armonie cu oamenii și cu lumea din jur. Teama sa fundamentală este pierderea și despărțirea, de aceea tinde să evite conflictele și să se contopească cu dorințele celorlalți. Energia sa este legată de centrul coroanei, centrul unității, transcendenței și păcii spirituale: când acest centru este treaz, calmul Pacificatorului este viu și prezent, nu un mod de a adormi față de sine.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the inner critic takes over. The Reformer becomes rigid and demanding, first with itself and then with everyone nearby, and small mistakes feel like proof of failure. Anger is rarely shown openly; it is held back behind politeness and self-control and tends to settle in the body as tension in the jaw, shoulders and lower back. Work turns into an endless list of corrections, rest feels undeserved, and pleasure is put off until everything is perfect, which never happens. It may lecture others or insist on one right way, and then feel lonely behind its own standards. Grounding helps a great deal here: slow walks, time barefoot on the earth and a steady daily routine that includes real breaks. Allowing something to be good enough, naming frustration calmly before it hardens into resentment and treating oneself with the patience one would offer a friend let the energy settle and flow again.</source>
        <translation>Când energia acestui tip este blocată sau hiperactivă, criticul interior preia controlul. Reformatorul devine rigid și exigent, mai întâi cu sine, apoi cu toți cei din jur, iar micile greșeli par dovezi de eșec. Furia este rareori arătată deschis; este ținută în frâu în spatele politeții și al stăpânirii de sine și tinde să se așeze în corp ca tensiune în maxilar, umeri și zona lombară. Munca se transformă într-o listă nesfârșită de corecturi, odihna pare nemeritată, iar plăcerea este amânată până când totul va fi perfect, ceea ce nu se întâmplă niciodată. Poate ține predici altora sau poate insista asupra unui singur mod corect, apoi se simte singur în spatele propriilor standarde. Înrădăcinarea ajută mult aici: plimbări lente, timp petrecut desculț pe pământ și o rutină zilnică stabilă, cu pauze adevărate. A lăsa ceva să fie suficient de bun, a numi calm frustrarea înainte să se întărească în resentiment și a se trata pe sine cu răbdarea pe care ai oferi-o unui prieten lasă energia să se liniștească și să curgă din nou.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, giving stops being free. The Helper begins to give in order to be loved, anticipates everyone&apos;s needs except its own and quietly keeps count of what it has done. When the care is not returned or noticed, hurt and resentment grow, sometimes voiced as complaints or gentle pressure, sometimes swallowed until they turn into exhaustion. It finds it hard to say no, to ask for help or to accept a compliment, and its sense of worth rises and falls with other people&apos;s moods. The chest may feel tight and the breath shallow, and tiredness builds up because its own rest always comes last. Balance starts with turning some of the attention inward: noticing one&apos;s own needs each day, receiving help without repaying it at once and setting kind but clear limits. Care that includes oneself is more honest and lasts longer.</source>
        <translation>Când energia acestui tip este blocată sau hiperactivă, dăruirea încetează să mai fie liberă. Ajutătorul începe să dăruiască pentru a fi iubit, anticipează nevoile tuturor în afară de ale sale și ține în tăcere socoteala a tot ce a făcut. Când grija nu îi este întoarsă sau observată, cresc rănirea și resentimentul, uneori exprimate prin reproșuri sau presiuni blânde, alteori înghițite până se transformă în epuizare. Îi este greu să spună nu, să ceară ajutor sau să accepte un compliment, iar sentimentul propriei valori urcă și coboară odată cu stările celorlalți. Pieptul se poate simți strâns și respirația superficială, iar oboseala se acumulează, pentru că odihna sa vine mereu la urmă. Echilibrul începe prin a îndrepta o parte din atenție spre interior: a-ți observa zilnic propriile nevoi, a primi ajutor fără să-l răsplătești imediat și a stabili limite blânde, dar clare. Grija care te include și pe tine este mai sinceră și durează mai mult.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Achiever identifies with its results and its image. Days fill with tasks, targets and comparison, and the inner question changes from how it feels to how it looks. It can work past every sign of tiredness, skip meals and sleep, and adapt itself to whatever seems to earn approval, until it loses touch with its real feelings and wishes. A pause may feel threatening, so rest is treated as wasted time, and success brings less satisfaction than expected. Competitiveness can push people away. A blocked solar plexus may show the opposite way, as low confidence, procrastination and a fear of being seen. It helps to slow the pace on purpose, to keep some time each week free of goals and to ask regularly what one truly wants rather than what would impress. Being valued for who one is, not for what one achieves, restores the inner fire.</source>
        <translation>Când energia acestui tip este blocată sau hiperactivă, Realizatorul se identifică cu rezultatele și cu imaginea sa. Zilele se umplu de sarcini, ținte și comparații, iar întrebarea interioară se schimbă din „cum mă simt” în „cum arăt”. Poate munci trecând peste orice semn de oboseală, poate sări peste mese și somn și se poate adapta la orice pare să aducă aprobare, până când pierde legătura cu sentimentele și dorințele sale reale. O pauză poate părea amenințătoare, așa că odihna este privită ca timp pierdut, iar succesul aduce mai puțină satisfacție decât se aștepta. Spiritul competitiv poate îndepărta oamenii. Un plex solar blocat se poate manifesta și invers, ca lipsă de încredere, amânare și teamă de a fi văzut. Ajută să încetinești ritmul în mod deliberat, să păstrezi în fiecare săptămână ceva timp liber de obiective și să te întrebi regulat ce îți dorești cu adevărat, nu ce ar impresiona. A fi prețuit pentru cine ești, nu pentru ce realizezi, reaprinde focul interior.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Individualist turns inward and becomes absorbed in its moods. It may feel misunderstood and different from everyone, long for what seems to be missing and compare its life with the lives of others. Feelings are replayed rather than expressed, and everyday tasks seem flat next to the inner drama. The throat may feel tight and words do not come, or they come out in sudden, dramatic bursts. Withdrawal protects it from being hurt, but it also deepens loneliness and melancholy, and creative work may stop because nothing feels authentic enough. Balance returns through simple, honest expression: saying plainly what one feels, writing, singing or humming, and creating something small every day without judging it. Gentle routines and time in nature help the heart feel at home in ordinary life again.</source>
        <translation>Când energia acestui tip este blocată sau hiperactivă, Individualistul se întoarce spre interior și se lasă absorbit de stările sale. Se poate simți neînțeles și diferit de toți ceilalți, poate tânji după ceea ce pare să lipsească și își poate compara viața cu a altora. Sentimentele sunt retrăite în loc să fie exprimate, iar treburile de zi cu zi par fade pe lângă drama interioară. Gâtul se poate simți strâns și cuvintele nu vin, sau ies în izbucniri bruște și dramatice. Retragerea îl apără de răni, dar adâncește și singurătatea și melancolia, iar munca creativă se poate opri pentru că nimic nu pare suficient de autentic. Echilibrul revine prin exprimare simplă și sinceră: a spune direct ce simți, a scrie, a cânta sau a fredona și a crea zilnic ceva mic, fără a-l judeca. Rutinele blânde și timpul petrecut în natură ajută inima să se simtă din nou acasă în viața obișnuită.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Investigator retreats into the mind. It collects information, analyses and prepares, yet hesitates to act, as if it could never know enough to begin. Time, energy and feelings are rationed, and contact with people may feel like a demand on limited reserves. It can become detached or secretive, lose touch with the body and forget to eat, move or sleep on time. Thoughts keep circling late into the night, and the head feels heavy while the rest of the body feels distant. When the brow centre is overloaded, insight turns into overthinking; when it is blocked, the inner sense of direction becomes clouded. Helpful steps are practical and physical: regular movement, simple meals at fixed times, quiet periods without screens and sharing an idea with a trusted person before it feels finished.</source>
        <translation>Când energia acestui tip este blocată sau hiperactivă, Investigatorul se retrage în minte. Adună informații, analizează și se pregătește, dar ezită să acționeze, ca și cum n-ar putea ști niciodată destul ca să înceapă. Timpul, energia și sentimentele sunt împărțite cu zgârcenie, iar contactul cu oamenii poate părea o pretenție asupra unor rezerve limitate. Poate deveni detașat sau secretos, poate pierde legătura cu corpul și poate uita să mănânce, să se miște sau să doarmă la timp. Gândurile se tot învârt până târziu în noapte, capul pare greu, iar restul corpului pare îndepărtat. Când centrul frunții este supraîncărcat, intuiția se transformă în gândire excesivă; când este blocat, simțul interior al direcției se încețoșează. Pașii de ajutor sunt practici și fizici: mișcare regulată, mese simple la ore fixe, perioade liniștite fără ecrane și împărtășirea unei idei cu o persoană de încredere înainte ca ea să pară încheiată.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Loyalist&apos;s vigilance turns into anxiety. It imagines what could go wrong, checks and rechecks, and looks for certainty in rules, authorities or other people, only to doubt them in turn. Trust and suspicion alternate quickly, so it may cling to support one day and rebel against it the next. Decisions are postponed while the mind keeps asking for reassurance that never quite arrives. The body lives on alert: the belly is tense, sleep is light and the legs may feel restless, as if the ground were not steady. Such constant worry is tiring for the person and for those close to it. Balance starts with the body and the present moment: slow breathing into the belly, feeling the feet on the floor and a predictable daily rhythm. Small decisions taken on one&apos;s own judgement, and noticing how often things turned out well, rebuild trust step by step.</source>
        <translation>Când energia acestui tip este blocată sau hiperactivă, vigilența Loialului se transformă în anxietate. Își imaginează ce ar putea merge prost, verifică și reverifică și caută certitudine în reguli, autorități sau alți oameni, doar pentru a se îndoi apoi și de ei. Încrederea și suspiciunea alternează rapid, așa că într-o zi se poate agăța de sprijin, iar a doua zi se poate răzvrăti împotriva lui. Deciziile sunt amânate, în timp ce mintea tot cere asigurări care nu sosesc niciodată pe deplin. Corpul trăiește în alertă: abdomenul este încordat, somnul ușor, iar picioarele pot fi neliniștite, ca și cum pământul n-ar fi stabil. O asemenea îngrijorare constantă obosește atât persoana, cât și pe cei apropiați. Echilibrul începe cu corpul și clipa prezentă: respirație lentă în abdomen, simțirea tălpilor pe podea și un ritm zilnic previzibil. Deciziile mici luate după propria judecată și observarea cât de des lucrurile s-au terminat cu bine reclădesc încrederea pas cu pas.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Enthusiast runs from one experience to the next. Plans multiply, attention scatters, and projects are dropped as soon as something more exciting appears. Boredom and sadness are avoided through constant stimulation: more activity, more entertainment, more plans for the future. Beneath the cheerful surface, restlessness grows, and commitments may feel like traps. The body can be overstimulated and tired at the same time, with irregular sleep and early signs of fatigue ignored. When the sacral centre is blocked instead, joy and creativity go flat and life feels dull. Balance comes from staying with one thing long enough to feel it fully: finishing what was started, allowing quiet evenings, noticing feelings without escaping them and savouring simple pleasures slowly. Depth, not quantity, brings the satisfaction it is looking for.</source>
        <translation>Când energia acestui tip este blocată sau hiperactivă, Entuziastul aleargă de la o experiență la alta. Planurile se înmulțesc, atenția se risipește, iar proiectele sunt abandonate de îndată ce apare ceva mai palpitant. Plictiseala și tristețea sunt evitate prin stimulare continuă: mai multă activitate, mai mult divertisment, mai multe planuri de viitor. Sub suprafața veselă crește neliniștea, iar angajamentele pot părea capcane. Corpul poate fi în același timp suprastimulat și obosit, cu somn neregulat și primele semne de oboseală ignorate. Când, dimpotrivă, centrul sacral este blocat, bucuria și creativitatea se sting, iar viața pare monotonă. Echilibrul vine din a rămâne la un singur lucru suficient de mult cât să-l simți pe deplin: a termina ce ai început, a-ți permite seri liniștite, a observa sentimentele fără a fugi de ele și a savura încet plăcerile simple. Profunzimea, nu cantitatea, aduce mulțumirea pe care o caută.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Challenger&apos;s strength turns into control. It pushes harder, confronts quickly and finds it difficult to accept limits, whether set by others or by its own body. Anger flares easily and vulnerability hides behind toughness, so people nearby may feel overpowered rather than protected. It may take on too much, ignore tiredness and treat rest as weakness, living in constant readiness to fight. Excess may appear in work, food or other habits, as if intensity were the only way to feel alive. When the will is blocked instead, it feels powerless, and the unused energy turns into irritation. Balance returns when strength is used with awareness: pausing before reacting, channelling intensity into physical activity and allowing trusted people to see softer feelings and to help. Protecting rather than dominating restores the generous heart behind its power.</source>
        <translation>Când energia acestui tip este blocată sau hiperactivă, forța Provocatorului se transformă în control. Împinge mai tare, intră repede în confruntare și acceptă greu limitele, fie că sunt impuse de alții, fie de propriul corp. Furia se aprinde ușor, iar vulnerabilitatea se ascunde în spatele durității, așa că cei din jur se pot simți mai degrabă copleșiți decât protejați. Poate să-și asume prea mult, să ignore oboseala și să considere odihna o slăbiciune, trăind într-o permanentă stare de luptă. Excesul poate apărea în muncă, mâncare sau alte obiceiuri, ca și cum intensitatea ar fi singurul mod de a se simți viu. Când, dimpotrivă, voința este blocată, se simte neputincios, iar energia nefolosită se transformă în iritare. Echilibrul revine când forța este folosită cu luciditate: o pauză înainte de a reacționa, canalizarea intensității în activitate fizică și permisiunea ca oameni de încredere să-i vadă sentimentele mai blânde și să-l ajute. A proteja în loc de a domina readuce la viață inima generoasă din spatele puterii sale.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked, the Peacemaker falls asleep to itself. It avoids conflict by agreeing, postpones its own priorities and fills the day with routine or small distractions instead of what truly matters. It may lose touch with its wishes, opinions and even its anger, which then comes out as quiet stubbornness. Inertia sets in: the body feels heavy, getting started is hard, and time passes without a sense of direction. Outer calm hides inner numbness, and relationships stay pleasant but distant. When the energy is overactive, it may drift into dreams and abstract ideas, far from the body and everyday life. Balance begins with small, concrete steps: naming one personal wish each day and acting on it, moving the body regularly, keeping a simple structure for the day and saying no when something does not fit. Real peace includes oneself.</source>
        <translation>Când energia acestui tip este blocată, Pacificatorul adoarme față de sine. Evită conflictele fiind de acord, își amână propriile priorități și își umple ziua cu rutină sau mici distrageri în locul a ceea ce contează cu adevărat. Poate pierde legătura cu dorințele, opiniile și chiar cu furia sa, care iese apoi la suprafață ca încăpățânare tăcută. Se instalează inerția: corpul pare greu, începutul e anevoios, iar timpul trece fără un simț al direcției. Calmul exterior ascunde o amorțeală interioară, iar relațiile rămân plăcute, dar distante. Când energia este hiperactivă, poate pluti în visuri și idei abstracte, departe de corp și de viața de zi cu zi. Echilibrul începe cu pași mici și concreți: a numi în fiecare zi o dorință personală și a acționa pentru ea, a mișca regulat corpul, a păstra o structură simplă a zilei și a spune nu atunci când ceva nu se potrivește. Pacea adevărată te include și pe tine.</translation>
    </message>
    <message>
        <source>In balance, the Reformer is wise, fair and discerning. Its high standards remain, but they are held with patience and humour, and mistakes are seen as part of learning rather than as failures. It acts from a calm sense of purpose, does the right thing without needing to be right, and accepts that people and situations can be imperfect and still good. Its presence is steady and grounded, and others feel they can rely on it. The energy that once went into criticism becomes practical service: it improves what can be improved, lets go of the rest and inspires others by example rather than by correction. Rest and pleasure find their natural place in its day.</source>
        <translation>În echilibru, Reformatorul este înțelept, drept și cu discernământ. Standardele sale înalte rămân, dar le poartă cu răbdare și umor, iar greșelile sunt văzute ca parte a învățării, nu ca eșecuri. Acționează dintr-un sentiment calm al scopului, face ceea ce este corect fără să aibă nevoie să aibă dreptate și acceptă că oamenii și situațiile pot fi imperfecte și totuși bune. Prezența sa este stabilă și înrădăcinată, iar ceilalți simt că se pot baza pe el. Energia care mergea odinioară în critică devine serviciu practic: îmbunătățește ce se poate îmbunătăți, lasă restul să treacă și îi inspiră pe ceilalți prin exemplu, nu prin corectare. Odihna și plăcerea își găsesc locul firesc în ziua sa.</translation>
    </message>
    <message>
        <source>In balance, the Helper loves without conditions. It gives because it wants to, not because it needs something in return, and it can receive care, help and appreciation with the same openness. It knows its own needs and looks after them, so its warmth is steady rather than draining. Its empathy is accurate: it offers what the other person actually needs, which sometimes means stepping back and trusting them to find their own way. Relationships around it become freer and more honest. The heart centre is open in both directions, and compassion reaches itself as naturally as it reaches others, which gives its kindness a quiet, lasting strength.</source>
        <translation>În echilibru, Ajutătorul iubește fără condiții. Dăruiește pentru că vrea, nu pentru că are nevoie de ceva în schimb, și poate primi grijă, ajutor și apreciere cu aceeași deschidere. Își cunoaște propriile nevoi și se îngrijește de ele, așa că ceea ce oferă este o căldură constantă, nu una care îl secătuiește. Empatia sa este precisă: oferă ceea ce celălalt are cu adevărat nevoie, ceea ce uneori înseamnă să facă un pas înapoi și să aibă încredere că acesta își va găsi propriul drum. Relațiile din jurul său devin mai libere și mai sincere. Centrul inimii este deschis în ambele sensuri, iar compasiunea ajunge la el însuși la fel de firesc ca la ceilalți, ceea ce dă bunătății sale o forță liniștită și durabilă.</translation>
    </message>
    <message>
        <source>In balance, the Achiever is authentic, self-assured and genuinely inspiring. It still enjoys goals and achievements, but it chooses them by its own values and no longer needs them to prove its worth. It can rest without guilt, admit uncertainty and celebrate the success of others as sincerely as its own. Its energy, confidence and practical skill go into projects that matter, and its efficiency serves people rather than image. Others are encouraged to grow by its example. The solar plexus is warm and steady: self-esteem rests on who it is, and its drive comes from a quiet inner fire rather than from the need to be admired.</source>
        <translation>În echilibru, Realizatorul este autentic, sigur pe sine și cu adevărat inspirant. Încă se bucură de obiective și realizări, dar le alege după propriile valori și nu mai are nevoie de ele pentru a-și dovedi valoarea. Se poate odihni fără vinovăție, își poate recunoaște nesiguranța și poate sărbători succesul altora la fel de sincer ca pe al său. Energia, încrederea și priceperea sa practică merg spre proiecte care contează, iar eficiența sa îi servește pe oameni, nu imaginii. Ceilalți sunt încurajați să crească prin exemplul său. Plexul solar este cald și stabil: stima de sine se sprijină pe cine este, iar elanul său vine dintr-un foc interior liniștit, nu din nevoia de a fi admirat.</translation>
    </message>
    <message>
        <source>In balance, the Individualist is creative, emotionally honest and deeply humane. It knows its feelings well and can express them clearly and kindly without being carried away by them. Instead of searching for what is missing, it finds meaning and beauty in ordinary life and in its own experience, including the painful parts. Its sensitivity becomes a gift: it understands the emotions of others and helps them feel seen. It speaks its truth simply, listens with care and turns inner life into art or conversation. The throat centre flows freely, and identity rests on authenticity rather than on being different.</source>
        <translation>În echilibru, Individualistul este creativ, sincer din punct de vedere emoțional și profund uman. Își cunoaște bine sentimentele și le poate exprima clar și cu blândețe, fără să se lase purtat de ele. În loc să caute ceea ce lipsește, găsește sens și frumusețe în viața obișnuită și în propria experiență, inclusiv în părțile ei dureroase. Sensibilitatea sa devine un dar: înțelege emoțiile celorlalți și îi ajută să se simtă văzuți. Își spune adevărul simplu, ascultă cu grijă și transformă viața interioară în artă sau conversație. Centrul gâtului curge liber, iar identitatea se sprijină pe autenticitate, nu pe faptul de a fi diferit.</translation>
    </message>
    <message>
        <source>In balance, the Investigator is perceptive, clear-minded and visionary. Its curiosity and capacity for deep concentration lead to real understanding, and it is willing to share what it knows in ways others can use. It feels competent enough to engage with the world and trusts that its energy will be renewed. It stays connected to the body and to people, takes part in life instead of only observing it and acts on its insights. Its calm, objective view helps others see situations more clearly. The brow centre is open and quiet: knowledge turns into wisdom, and inner knowing guides decisions with simple, steady confidence.</source>
        <translation>În echilibru, Investigatorul este perspicace, lucid și vizionar. Curiozitatea și capacitatea sa de concentrare profundă duc la o înțelegere reală și este dispus să împărtășească ceea ce știe în moduri pe care ceilalți le pot folosi. Se simte suficient de competent pentru a se implica în lume și are încredere că energia sa se va reînnoi. Rămâne conectat cu corpul și cu oamenii, ia parte la viață în loc doar să o observe și acționează pe baza intuițiilor sale. Privirea sa calmă și obiectivă îi ajută pe ceilalți să vadă situațiile mai limpede. Centrul frunții este deschis și liniștit: cunoașterea devine înțelepciune, iar știința interioară ghidează deciziile cu o încredere simplă și constantă.</translation>
    </message>
    <message>
        <source>In balance, the Loyalist is courageous, trustworthy and warm. It has found a secure place within itself, so it can trust its own judgement while staying open to good advice. Its gift for foreseeing problems becomes practical wisdom: it prepares sensibly and then lets go of worry. It is committed to the people and causes it believes in, and it creates cooperation, safety and a sense of belonging around it. Doubt no longer holds it back; it can act even when not everything is certain. The root centre feels firm and settled, the body relaxed and alert, and its loyalty is given freely rather than out of fear of being left alone.</source>
        <translation>În echilibru, Loialul este curajos, demn de încredere și cald. Și-a găsit un loc sigur în sine, așa că se poate baza pe propria judecată, rămânând totodată deschis la sfaturi bune. Darul său de a prevedea problemele devine înțelepciune practică: se pregătește cu chibzuință, apoi lasă îngrijorarea deoparte. Este devotat oamenilor și cauzelor în care crede și creează în jurul său cooperare, siguranță și sentimentul de apartenență. Îndoiala nu-l mai reține; poate acționa chiar și când nu totul este sigur. Centrul rădăcinii se simte ferm și așezat, corpul relaxat și atent, iar loialitatea sa este oferită liber, nu din teama de a rămâne singur.</translation>
    </message>
    <message>
        <source>In balance, the Enthusiast is joyful, grateful and deeply present. Its curiosity and creativity remain, but they are focused: it can stay with one experience, one person or one project and find richness there. It accepts that life includes difficult feelings and can go through them without running away, which makes its happiness real and lasting. Its many ideas turn into concrete achievements, and its optimism lifts the people around it. It enjoys simple pleasures fully and knows when enough is enough. The sacral centre flows freely: spontaneity and playfulness are balanced by steadiness, and contentment comes from within.</source>
        <translation>În echilibru, Entuziastul este vesel, recunoscător și profund prezent. Curiozitatea și creativitatea sa rămân, dar sunt concentrate: poate rămâne cu o singură experiență, o singură persoană sau un singur proiect și poate găsi bogăție acolo. Acceptă că viața include și sentimente dificile și le poate traversa fără să fugă, ceea ce face ca fericirea sa să fie reală și durabilă. Numeroasele sale idei se transformă în realizări concrete, iar optimismul său îi ridică pe cei din jur. Se bucură din plin de plăcerile simple și știe când e destul. Centrul sacral curge liber: spontaneitatea și spiritul ludic sunt echilibrate de statornicie, iar mulțumirea vine din interior.</translation>
    </message>
    <message>
        <source>In balance, the Challenger is generous, protective and big-hearted. Its great strength is used with restraint and for the good of others: it stands up for those who cannot defend themselves and makes room in which people can grow. It is confident enough to show its softer side, to admit mistakes and to let others lead when that is right. Its directness is honest without being harsh, and its presence gives a sense of safety. It respects the limits of its own body and rests when needed. Will and heart work together: autonomy and assertive energy serve a larger purpose, and its leadership is both strong and kind.</source>
        <translation>În echilibru, Provocatorul este generos, ocrotitor și mărinimos. Își folosește marea forță cu măsură și spre binele altora: îi apără pe cei care nu se pot apăra singuri și creează un spațiu în care oamenii pot crește. Este suficient de sigur pe sine pentru a-și arăta latura mai blândă, pentru a-și recunoaște greșelile și pentru a-i lăsa pe alții să conducă atunci când e potrivit. Franchețea sa este sinceră fără a fi dură, iar prezența sa dă un sentiment de siguranță. Respectă limitele propriului corp și se odihnește când e nevoie. Voința și inima lucrează împreună: autonomia și energia asertivă servesc unui scop mai mare, iar conducerea sa este în același timp puternică și blândă.</translation>
    </message>
    <message>
        <source>In balance, the Peacemaker is serene, present and fully awake to its own life. Its peace is no longer bought by avoiding conflict; it can hold its own position calmly and still listen to others with real openness. It knows what it wants and acts on it with steady energy, while remaining patient and accepting. People feel at ease with it, and it has a natural gift for bringing different views together. It is connected to the body, to others and to something larger than itself. The crown centre is open, and its calm is alive: unity and spiritual peace are felt in everyday life, not only in quiet moments.</source>
        <translation>În echilibru, Pacificatorul este senin, prezent și pe deplin treaz în propria viață. Pacea sa nu mai este cumpărată prin evitarea conflictelor; își poate susține calm propria poziție și totuși îi poate asculta pe ceilalți cu o deschidere reală. Știe ce vrea și acționează în acest sens cu o energie constantă, rămânând răbdător și primitor. Oamenii se simt în largul lor alături de el și are un dar firesc de a aduce laolaltă puncte de vedere diferite. Este conectat cu corpul, cu ceilalți și cu ceva mai mare decât el însuși. Centrul coroanei este deschis, iar calmul său este viu: unitatea și pacea spirituală sunt simțite în viața de zi cu zi, nu doar în momentele de liniște.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>Abatere</translation>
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
        <translation>Arie</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitate</translation>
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
        <translation>Nume</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Creat (durată)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creat</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Ultimele scanări</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Experimente</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Compară</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Trimite...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Trimite utilizatorului</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtru</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Filtrează după dată</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Filtrează după tip</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taie</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Taie pentru a lipi în altă fișă</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipește</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Lipește experimentul</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Tastați pentru a căuta...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Adaugă o notă</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salvează modificările</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Tastați textul...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toate</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Introduceți NUMELE DE UTILIZATOR al utilizatorului %1 căruia doriți să îi trimiteți experimentul.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Eroare la trimiterea experimentului.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Experimentul a fost deja trimis.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Nume de utilizator nevalid.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>Experimentul a fost trimis.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Ștergeți experimentul?</translation>
    </message>
    <message>
        <source>These experiments are not downloaded yet and were left out: %1</source>
        <translation>Aceste experimente nu sunt încă descărcate și au fost omise: %1</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Creat (durată)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creat</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Se încarcă...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Eroare la încărcarea fișierului experimentului.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Descărcarea a eșuat: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Fișierul descărcat este deteriorat.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Scanări energetice</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>De la utilizatorul</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Creat (durată)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creat</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Scanări primite</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Before-After</source>
        <translation>Înainte-După</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Scanare de meditație</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Eroare de conectare la server. Verificați conexiunea la internet.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>Valoare returnată nevalidă.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Opțiuni de export</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sectoare</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selectează tot</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Deselectează tot</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imaginea întreagă</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Selectați cel puțin un parametru și un sector</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Se încarcă imaginile...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Redimensionează imaginea...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Copiază imaginea în clipboard</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Selectați o imagine</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>Fișiere JPEG (*.jpg *jpeg)
Fișiere PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>Știri</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Marchează tot ca citit</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>Imaginea întreagă</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Ochiul drept</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Urechea dreaptă, nas, sinus maxilar</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Maxilar, dinți partea dreaptă</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Glanda tiroidă, gât, laringe, trahee</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Maxilar, dinți partea stângă</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Urechea stângă, nas, sinus maxilar</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Ochiul stâng</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Zona cerebrală (cortex)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Coloana – zona cervicală</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Coloana – zona toracică</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Coloana – zona lombară</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Sacrum, prostată</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Sacrum</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Coccis, bazinul mic, prostată</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Coccis, bazinul mic</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Cecum</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Apendice</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Colon ascendent</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Colon transvers</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Zona toracică, aparat respirator</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Sistem imunitar</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Vezica biliară</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Ficat</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rinichiul drept</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Sistemul cardiovascular</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Zona cerebrală (vase)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hipofiză</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Glanda tiroidă</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Pancreas</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Glanda suprarenală</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Aparat urogenital</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Splină</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Sistem nervos</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotalamus</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifiză</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duoden</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Ileon</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Aparat respirator</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Glande mamare, aparat respirator</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Inimă</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vase coronare</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Colon descendent</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Colon sigmoid</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Rect, prostată</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Rect</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Rinichiul stâng</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Zona abdominală</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Partea stângă a inimii</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Jejun</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Partea dreaptă a inimii</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Editează imaginea</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Elimină imaginea degetului</translation>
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
        <translation>Nume</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Deget</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Arie (C)</translation>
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
        <translation>Arie</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Aria interioară</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Zgomot interior</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Zgomot interior (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitate</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Arie normalizată</translation>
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
        <translation>Lungimea conturului interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lungimea conturului exterior</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Aria conturului exterior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raza conturului interior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raza conturului exterior</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Nivelul zgomotului</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Unghi de început</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Unghi de sfârșit</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Arie</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Arie (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Aria interioară</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Zgomot interior</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Zgomot interior (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitate</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Arie normalizată</translation>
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
        <translation>Lungimea conturului interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lungimea conturului exterior</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Aria conturului exterior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raza conturului interior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raza conturului exterior</translation>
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
        <translation>Indicele de început al conturului</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Indicele de sfârșit al conturului</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Degetul mare drept</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Arătătorul drept</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Mijlociul drept</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Inelarul drept</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Degetul mic drept</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Degetul mare stâng</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Arătătorul stâng</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Mijlociul stâng</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Inelarul stâng</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Degetul mic stâng</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Degetul mare de la mâna dreaptă</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Arătătorul de la mâna dreaptă</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Degetul mijlociu de la mâna dreaptă</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Inelarul de la mâna dreaptă</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Degetul mic de la mâna dreaptă</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Degetul mare de la mâna stângă</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Arătătorul de la mâna stângă</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Degetul mijlociu de la mâna stângă</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Inelarul de la mâna stângă</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Degetul mic de la mâna stângă</translation>
    </message>
</context>
<context>
    <name>FingerWindows</name>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Fișierul %1 nu a putut fi scris.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Nicio imagine</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>Opțiunile raportului</translation>
    </message>
    <message>
        <source>About Lumetra</source>
        <translation>Despre Lumetra</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Stil de viață</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Câmp energetic</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagrama ariilor</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagramă energetică</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Echilibru energetic</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centri nervoși</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakre</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagramă</translation>
    </message>
    <message>
        <source>description</source>
        <translation>descriere</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dinți</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmuri</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Meridiane Yin – Yang</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Starea funcțională a organelor și sistemelor</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Previzualizare imagine</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nicio imagine</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Număr de pixeli</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitate</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>Unghi (grade)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanță</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Contur interior</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Contur exterior</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Lățimea strălucirii</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Eroare de conectare la server. Verificați conexiunea la internet.</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>Valoare returnată nevalidă</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Așteptați...</translation>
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
        <translation>Următor</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Reîmprospătează</translation>
    </message>
</context>
<context>
    <name>KVXDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Parametru</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valoare</translation>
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
        <translation>Culoare</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>Toate</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Fără etichetă</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Etichetă goală</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Editează etichetele...</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>Etichete [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Timp</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Adaugă etichete</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Adaugă etichetă</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editează</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Mergi la</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Ștergeți eticheta?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Introduceți eticheta</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Intervalul etichetelor</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minute</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Sufix</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Română</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>Legendă</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <source>Physical activity</source>
        <translation>Activitate fizică</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Alimentație</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Mediu</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>Psihologie</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>Regimul zilei</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>Activitate hormonală</translation>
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
        <translation>Această sferă este direct legată de starea zonei lombare, a bazinului și a dantianului inferior (centrul de greutate). Pentru că mulți dintre noi stăm prea mult pe scaun în timpul zilei și ne mișcăm prea puțin, cel mai mult are de suferit coloana.</translation>
    </message>
    <message>
        <source>Three main aspects of nutrition habits are: quality of the food, the amount consumed, and the timing of each meal. Considering all of these can lead to a better quality of life. Here, we take into consideration organs that are involved in digestion, and the filtering of consumed food and liquids.</source>
        <translation>Obiceiurile alimentare au trei aspecte principale: calitatea hranei, cantitatea consumată și ora fiecărei mese. Ținând cont de toate acestea, calitatea vieții se poate îmbunătăți. Aici luăm în considerare organele implicate în digestie și în filtrarea alimentelor și lichidelor consumate.</translation>
    </message>
    <message>
        <source>As we spend a lot of time indoors, we are breathing “dead” air and are exposed to excessive doses of EMFs and sometimes radioactivity and other toxic exposures. Here we look into respiratory system and overall “noise” in the system.</source>
        <translation>Pentru că petrecem mult timp în interior, respirăm aer „mort” și suntem expuși la doze excesive de câmpuri electromagnetice și uneori la radioactivitate și alte expuneri toxice. Aici analizăm aparatul respirator și „zgomotul” general din sistem.</translation>
    </message>
    <message>
        <source>Constant stress, the accelerated speed of life, and excessive consumption of information are affecting our Energy, Stress, and Balance levels, and also our nervous system functioning. Psychological balance is taken into consideration here too.</source>
        <translation>Stresul constant, ritmul accelerat al vieții și consumul excesiv de informații ne afectează nivelurile de energie, stres și echilibru, precum și funcționarea sistemului nervos. Aici se ia în considerare și echilibrul psihologic.</translation>
    </message>
    <message>
        <source>Sleeping in this century is highly disturbed by blue light/electric lights, and excessive use of computers and smartphones. The brain and eyes are being affected the most by an imbalanced sleeping regime.</source>
        <translation>Somnul este astăzi puternic perturbat de lumina albastră și de iluminatul electric, precum și de folosirea excesivă a calculatoarelor și a telefoanelor inteligente. Creierul și ochii sunt cei mai afectați de un regim de somn dezechilibrat.</translation>
    </message>
    <message>
        <source>Hormones control many processes in our body and regulate energy levels. Excessive sexual activity, endocrine disruptions, and many other factors can deplete hormonal energy.</source>
        <translation>Hormonii controlează multe procese din corp și reglează nivelul de energie. Activitatea sexuală excesivă, tulburările endocrine și mulți alți factori pot epuiza energia hormonală.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>Sfera stilului de viață</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Enhance Physical Vitality &amp;amp; Movement&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Let movement become your daily prayer.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily Movement:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk every day:&lt;/b&gt; 30 to 45 minutes at a steady pace, ideally outdoors and in daylight.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Break long sitting:&lt;/b&gt; stand up every 45 to 60 minutes, roll your shoulders and stretch your back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Use every chance:&lt;/b&gt; take the stairs, walk or cycle short distances and carry your own shopping.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Move with joy:&lt;/b&gt; dancing, swimming or playing with children count as movement too.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Therapeutic Exercises:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Morning mobility:&lt;/b&gt; ten minutes of gentle stretching for the lower back, hips and spine.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Core strength:&lt;/b&gt; short, regular sessions of planks or bridges support the pelvis and lower back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Slow practices:&lt;/b&gt; yoga, tai chi or qigong build strength, balance and awareness of the lower dan tien.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Balance work:&lt;/b&gt; stand on one leg while brushing your teeth.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Additional Tips:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm up first:&lt;/b&gt; prepare your joints before any effort and cool down afterwards.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rest well:&lt;/b&gt; muscles grow stronger between sessions, so plan lighter days and sleep enough.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sit well:&lt;/b&gt; feet flat on the floor, hips slightly above the knees, screen at eye level.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Listen to your body:&lt;/b&gt; discomfort is a signal to slow down, not to push through.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Stil de viață holistic pentru vitalitate fizică &amp;amp; mișcare&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Lăsați mișcarea să devină rugăciunea dumneavoastră zilnică.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Mișcare zilnică:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Mergeți pe jos în fiecare zi:&lt;/b&gt; 30–45 de minute într-un ritm constant, ideal afară și la lumina zilei.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Întrerupeți statul îndelungat pe scaun:&lt;/b&gt; ridicați-vă la fiecare 45–60 de minute, rotiți umerii și întindeți spatele.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Folosiți orice ocazie:&lt;/b&gt; urcați scările, parcurgeți distanțele scurte pe jos sau cu bicicleta și cărați-vă singur cumpărăturile.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mișcați-vă cu bucurie:&lt;/b&gt; dansul, înotul sau joaca cu copiii contează și ele ca mișcare.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Exerciții terapeutice:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Mobilitate de dimineață:&lt;/b&gt; zece minute de întinderi blânde pentru zona lombară, șolduri și coloană.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Forța trunchiului:&lt;/b&gt; sesiuni scurte și regulate de planșă sau pod susțin bazinul și zona lombară.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Practici lente:&lt;/b&gt; yoga, tai chi sau qigong construiesc forță, echilibru și conștientizarea dantianului inferior.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Exerciții de echilibru:&lt;/b&gt; stați într-un picior în timp ce vă spălați pe dinți.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sfaturi suplimentare:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Încălzirea mai întâi:&lt;/b&gt; pregătiți-vă articulațiile înainte de orice efort și reveniți treptat după aceea.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Odihniți-vă bine:&lt;/b&gt; mușchii se întăresc între antrenamente, așa că planificați zile mai ușoare și dormiți suficient.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Stați corect:&lt;/b&gt; tălpile pe podea, șoldurile puțin mai sus decât genunchii, ecranul la nivelul ochilor.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ascultați-vă corpul:&lt;/b&gt; disconfortul este un semnal să încetiniți, nu să forțați.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Ignite Digestive Fire &amp;amp; Nutritional Harmony&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;What, when, and how you eat can turn food into pure energy.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Meal Timing (Eat with the Sun!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm start:&lt;/b&gt; a light, warm breakfast within two hours of waking.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Main meal at midday:&lt;/b&gt; digestion is strongest when the sun is highest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light dinner:&lt;/b&gt; eat early, keep it simple and finish about three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; keep meals at similar times each day and avoid constant snacking.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Golden Rules:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh and whole:&lt;/b&gt; prefer seasonal, home-cooked food with plenty of vegetables, whole grains and pulses.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Moderate portions:&lt;/b&gt; stop when you feel about three-quarters full.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Eat calmly:&lt;/b&gt; sit down, chew slowly, keep screens away from the table and give each meal your attention.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Drink between meals:&lt;/b&gt; take water mostly between meals rather than large amounts with food.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Digestive Boosters:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm water:&lt;/b&gt; a glass of warm water in the morning gently wakes the digestion.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kitchen spices:&lt;/b&gt; ginger, cumin, fennel and coriander support the digestive fire.&lt;/li&gt;&lt;li&gt;&lt;b&gt;A short walk:&lt;/b&gt; ten minutes of easy walking after meals helps digestion and keeps you light.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lighter evenings:&lt;/b&gt; go easy on heavy, fried and very sweet food late in the day.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Stil de viață holistic pentru un foc digestiv puternic &amp;amp; armonie alimentară&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Ce, când și cum mâncați poate transforma hrana în energie pură.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Orarul meselor (mâncați după soare!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Un început cald:&lt;/b&gt; un mic dejun ușor și cald în primele două ore după trezire.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Masa principală la prânz:&lt;/b&gt; digestia este cea mai puternică atunci când soarele este cel mai sus.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cină ușoară:&lt;/b&gt; mâncați devreme, simplu și terminați cu aproximativ trei ore înainte de culcare.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ore regulate:&lt;/b&gt; luați mesele cam la aceleași ore în fiecare zi și evitați ronțăitul continuu.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Reguli de aur:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Proaspăt și integral:&lt;/b&gt; preferați mâncarea de sezon gătită acasă, cu multe legume, cereale integrale și leguminoase.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Porții moderate:&lt;/b&gt; opriți-vă când vă simțiți sătul cam în proporție de trei sferturi.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mâncați liniștit:&lt;/b&gt; așezați-vă, mestecați încet, țineți ecranele departe de masă și acordați atenție fiecărei mese.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Beți între mese:&lt;/b&gt; beți apă mai ales între mese, nu în cantități mari în timpul mâncatului.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sprijin pentru digestie:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Apă caldă:&lt;/b&gt; un pahar cu apă caldă dimineața trezește ușor digestia.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Condimente din bucătărie:&lt;/b&gt; ghimbirul, chimionul, feniculul și coriandrul susțin focul digestiv.&lt;/li&gt;&lt;li&gt;&lt;b&gt;O scurtă plimbare:&lt;/b&gt; zece minute de mers lejer după masă ajută digestia și vă mențin ușor.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Seri mai ușoare:&lt;/b&gt; limitați spre sfârșitul zilei mâncărurile grele, prăjite și foarte dulci.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Harmonize with Your Living Environment&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Your surroundings shape your healing.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Grounding &amp;amp; Earthing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Barefoot time:&lt;/b&gt; walk on grass, sand or soil for a few minutes whenever you can.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Outdoor breaks:&lt;/b&gt; step outside several times a day, even briefly.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Green time:&lt;/b&gt; spend at least two hours a week in parks, forests or by water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mindful steps:&lt;/b&gt; on a walk, notice the ground under your feet and the air on your skin.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Natural Elements:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh air:&lt;/b&gt; open the windows wide for a few minutes every morning and evening.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plants:&lt;/b&gt; green plants freshen indoor air and soften the mood of a room.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural materials:&lt;/b&gt; choose wood, cotton, linen and wool where you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Living Space:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fewer devices:&lt;/b&gt; keep phones and electronics out of the bedroom and switch off the wireless network at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; open the curtains during the day and, if you can, work near a window.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear spaces:&lt;/b&gt; a tidy, uncluttered room calms the mind.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Water Therapy:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Clean water:&lt;/b&gt; drink filtered water in small amounts through the day, at room temperature or warm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contrast showers:&lt;/b&gt; end your shower with half a minute of cool water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural water:&lt;/b&gt; swim or walk by lakes, rivers or the sea when you can.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Stil de viață holistic în armonie cu mediul în care trăiți&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Mediul dumneavoastră vă modelează vindecarea.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Înrădăcinare &amp;amp; contact cu pământul:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Timp desculț:&lt;/b&gt; mergeți câteva minute pe iarbă, nisip sau pământ ori de câte ori puteți.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pauze în aer liber:&lt;/b&gt; ieșiți afară de mai multe ori pe zi, chiar și pentru scurt timp.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Timp în verdeață:&lt;/b&gt; petreceți cel puțin două ore pe săptămână în parcuri, păduri sau lângă apă.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pași conștienți:&lt;/b&gt; în timpul plimbării, observați pământul de sub tălpi și aerul pe piele.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Elemente naturale:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Aer proaspăt:&lt;/b&gt; deschideți larg ferestrele câteva minute în fiecare dimineață și seară.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plante:&lt;/b&gt; plantele verzi împrospătează aerul din interior și îmblânzesc atmosfera unei camere.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Materiale naturale:&lt;/b&gt; alegeți lemn, bumbac, in și lână acolo unde puteți.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Spațiul de locuit:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Mai puține dispozitive:&lt;/b&gt; țineți telefoanele și aparatele electronice în afara dormitorului și opriți rețeaua wireless peste noapte.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lumina zilei:&lt;/b&gt; trageți draperiile în timpul zilei și, dacă puteți, lucrați lângă o fereastră.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Spații aerisite:&lt;/b&gt; o cameră ordonată, fără lucruri de prisos, liniștește mintea.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Terapia cu apă:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Apă curată:&lt;/b&gt; beți apă filtrată în cantități mici de-a lungul zilei, la temperatura camerei sau caldă.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dușuri alternante:&lt;/b&gt; încheiați dușul cu o jumătate de minut de apă rece.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ape naturale:&lt;/b&gt; înotați sau plimbați-vă pe lângă lacuri, râuri sau mare când puteți.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Strengthen Mental Clarity &amp;amp; Emotional Balance&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Peace of mind is the foundation of every other wellness pillar.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Breath &amp;amp; Mind Practices:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Slow breathing:&lt;/b&gt; five minutes of calm belly breathing twice a day, with a longer out-breath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meditation:&lt;/b&gt; ten quiet minutes each morning settle the nervous system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pause points:&lt;/b&gt; take three conscious breaths before meals, calls and meetings.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Body scan:&lt;/b&gt; before sleep, move your attention slowly from head to feet and release tension.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Mindful Living:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Information diet:&lt;/b&gt; set fixed times for news and social media and keep the first and last hour of the day free of them.&lt;/li&gt;&lt;li&gt;&lt;b&gt;One thing at a time:&lt;/b&gt; finish a task before starting the next.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nature:&lt;/b&gt; time outdoors, even a short walk in a park, restores attention and eases tension.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Real breaks:&lt;/b&gt; a short pause away from the screen every ninety minutes.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Emotional Detox:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Journaling:&lt;/b&gt; spend a few minutes writing about what weighs on you, then close the notebook and let it rest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Connection:&lt;/b&gt; talk regularly with people you trust, and ask for support when you need it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Creative release:&lt;/b&gt; music, drawing or dancing let feelings move.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gratitude:&lt;/b&gt; end the day by noting three good things, however small.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Stil de viață holistic pentru claritate mentală &amp;amp; echilibru emoțional&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Liniștea minții este temelia tuturor celorlalți piloni ai stării de bine.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Practici pentru respirație &amp;amp; minte:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Respirație lentă:&lt;/b&gt; de două ori pe zi, cinci minute de respirație calmă abdominală, cu expirul mai lung.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meditație:&lt;/b&gt; zece minute de liniște în fiecare dimineață calmează sistemul nervos.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Puncte de pauză:&lt;/b&gt; faceți trei respirații conștiente înainte de mese, apeluri și întâlniri.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Scanarea corpului:&lt;/b&gt; înainte de culcare, purtați-vă atenția încet de la cap la tălpi și eliberați tensiunea.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Viață conștientă:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Dietă informațională:&lt;/b&gt; stabiliți ore fixe pentru știri și rețele sociale și păstrați prima și ultima oră a zilei libere de ele.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Un lucru pe rând:&lt;/b&gt; terminați o sarcină înainte de a o începe pe următoarea.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natura:&lt;/b&gt; timpul petrecut afară, chiar și o scurtă plimbare prin parc, reface atenția și alină tensiunea.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pauze adevărate:&lt;/b&gt; o scurtă pauză departe de ecran la fiecare nouăzeci de minute.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Detox emoțional:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Jurnal:&lt;/b&gt; scrieți câteva minute despre ce vă apasă, apoi închideți caietul și lăsați totul să se odihnească.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Conexiune:&lt;/b&gt; vorbiți regulat cu oameni în care aveți încredere și cereți sprijin când aveți nevoie.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Eliberare creativă:&lt;/b&gt; muzica, desenul sau dansul pun sentimentele în mișcare.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Recunoștință:&lt;/b&gt; încheiați ziua notând trei lucruri bune, oricât de mici.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Restore Deep, Restorative Sleep&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Sleep is your built-in healing system. Respect its rhythm.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Optimal Timing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Early nights:&lt;/b&gt; go to bed between 10 and 11 pm, when the body naturally winds down.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fixed rhythm:&lt;/b&gt; wake at the same time every day, weekends included.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning light:&lt;/b&gt; get daylight on your face soon after waking to set your inner clock.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Wind-down hour:&lt;/b&gt; treat the last hour of the evening as a slow, quiet transition to rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sleep Prep Rituals:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens off:&lt;/b&gt; put phones and computers away one hour before bed and dim the lights.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cool, dark room:&lt;/b&gt; keep the bedroom quiet, dark, slightly cool and well aired, and use it for sleep rather than work.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm evening:&lt;/b&gt; a warm herbal drink, light reading, gentle stretching or a warm foot bath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Let the day go:&lt;/b&gt; write tomorrow&apos;s tasks on paper before bed so the mind can rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bonus:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Short naps:&lt;/b&gt; keep daytime naps under 20 minutes and before 3 pm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Early, light dinner:&lt;/b&gt; eat at least three hours before bed and avoid coffee after midday.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daytime activity:&lt;/b&gt; movement and fresh air during the day make it easier to fall asleep at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing in bed:&lt;/b&gt; slow, even breaths with a longer out-breath help the body shift into rest.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Stil de viață holistic pentru un somn profund și odihnitor&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Somnul este sistemul dumneavoastră de vindecare încorporat. Respectați-i ritmul.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Programul optim:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Culcare devreme:&lt;/b&gt; mergeți la culcare între orele 22 și 23, când corpul încetinește în mod natural.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ritm fix:&lt;/b&gt; treziți-vă la aceeași oră în fiecare zi, inclusiv în weekend.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lumina dimineții:&lt;/b&gt; expuneți-vă fața la lumina zilei curând după trezire, pentru a vă regla ceasul interior.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ora de relaxare:&lt;/b&gt; tratați ultima oră a serii ca pe o trecere lentă și liniștită spre odihnă.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Ritualuri înainte de somn:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Ecranele închise:&lt;/b&gt; puneți deoparte telefoanele și calculatoarele cu o oră înainte de culcare și reduceți luminile.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cameră răcoroasă și întunecată:&lt;/b&gt; păstrați dormitorul liniștit, întunecat, ușor răcoros și bine aerisit și folosiți-l pentru somn, nu pentru muncă.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Seară liniștită:&lt;/b&gt; o băutură caldă din plante, o lectură ușoară, întinderi blânde sau o baie caldă la picioare.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lăsați ziua să plece:&lt;/b&gt; scrieți pe hârtie sarcinile de mâine înainte de culcare, ca mintea să se poată odihni.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bonus:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Somn scurt de zi:&lt;/b&gt; sub 20 de minute și înainte de ora 15.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cină devreme și ușoară:&lt;/b&gt; mâncați cu cel puțin trei ore înainte de culcare și evitați cafeaua după prânz.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Activitate în timpul zilei:&lt;/b&gt; mișcarea și aerul proaspăt din timpul zilei vă ajută să adormiți mai ușor noaptea.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Respirația în pat:&lt;/b&gt; respirațiile lente și egale, cu expirul mai lung, ajută corpul să treacă în starea de odihnă.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Balance Hormones &amp;amp; Internal Rhythms&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Hormonal harmony is the silent architect of your vitality.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Lifestyle Sync:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular days:&lt;/b&gt; steady times for meals, activity and sleep keep inner rhythms stable.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Less stress:&lt;/b&gt; plan a little recovery every day, because ongoing stress unsettles the whole hormonal balance.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light and dark:&lt;/b&gt; morning daylight and dark evenings support natural cycles.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Movement &amp;amp; Monitoring:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderate exercise:&lt;/b&gt; regular and enjoyable movement, not exhausting workouts that drain your energy.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Strength and stretch:&lt;/b&gt; combine muscle work with calm practices such as yoga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your values checked regularly by your doctor, especially when you notice changes in your energy or cycle.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Supplements &amp;amp; Add-ons:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Whole food first:&lt;/b&gt; healthy fats, minerals and vitamins from varied meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Seeds and greens:&lt;/b&gt; flax, pumpkin and sesame seeds and leafy greens enrich everyday meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ask before you take:&lt;/b&gt; discuss any supplement with a qualified professional.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sexual &amp;amp; Reproductive Hormone Support:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderation:&lt;/b&gt; respect the body&apos;s need for rest and recovery.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Warmth:&lt;/b&gt; keep the lower back and pelvis warm, especially in the cold seasons.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Closeness:&lt;/b&gt; affection and emotional intimacy nourish hormonal energy.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Stil de viață holistic pentru echilibrul hormonilor &amp;amp; al ritmurilor interne&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Armonia hormonală este arhitectul tăcut al vitalității dumneavoastră.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Stil de viață sincronizat:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Zile regulate:&lt;/b&gt; orele constante pentru mese, activitate și somn mențin stabile ritmurile interne.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mai puțin stres:&lt;/b&gt; planificați în fiecare zi puțină refacere, pentru că stresul prelungit dereglează întregul echilibru hormonal.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lumină și întuneric:&lt;/b&gt; lumina zilei dimineața și serile întunecate susțin ciclurile naturale.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Mișcare &amp;amp; monitorizare:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Exerciții moderate:&lt;/b&gt; mișcare regulată și plăcută, nu antrenamente epuizante care vă golesc de energie.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Forță și întindere:&lt;/b&gt; combinați lucrul cu mușchii cu practici calme, precum yoga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Controale:&lt;/b&gt; cereți-i medicului să vă verifice regulat valorile, mai ales când observați schimbări în energie sau în ciclu.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Suplimente &amp;amp; adaosuri:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Mai întâi hrana integrală:&lt;/b&gt; grăsimi sănătoase, minerale și vitamine din mese variate.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Semințe și verdețuri:&lt;/b&gt; semințele de in, dovleac și susan și legumele cu frunze verzi îmbogățesc mesele de zi cu zi.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Întrebați înainte să luați:&lt;/b&gt; discutați orice supliment cu un specialist calificat.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sprijin pentru hormonii sexuali &amp;amp; reproductivi:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderație:&lt;/b&gt; respectați nevoia corpului de odihnă și refacere.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Căldură:&lt;/b&gt; țineți la cald zona lombară și bazinul, mai ales în anotimpurile reci.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Apropiere:&lt;/b&gt; afecțiunea și intimitatea emoțională hrănesc energia hormonală.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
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
        <translation>Mediu</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>No web browser could be started to open this page. Please open the address yourself:</source>
        <translation>Nu a putut fi pornit niciun browser web pentru a deschide această pagină. Deschideți singur adresa:</translation>
    </message>
    <message>
        <source>Open page</source>
        <translation>Deschide pagina</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Autentificare</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Ține-mă minte</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Nu aveți nevoie de conectare?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Lucrează offline</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Șterge contul meu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Ați uitat parola?</translation>
    </message>
    <message>
        <source>Offline scans are not available in this version.</source>
        <translation>Scanările offline nu sunt disponibile în această versiune.</translation>
    </message>
    <message>
        <source>Your password cannot be remembered on this computer: no keyring service is available to keep it safely. Only your login will be remembered.</source>
        <translation>Parola nu poate fi memorată pe acest computer: nu există niciun serviciu de chei care să o păstreze în siguranță. Va fi memorat doar numele de utilizator.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Introduceți parola</translation>
    </message>
    <message>
        <source>The device configuration is not available in this version.</source>
        <translation>Configurarea dispozitivului nu este disponibilă în această versiune.</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <translation>Autentificare</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>Sursa de date nu poate fi inițializată.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Verificați conexiunea la internet.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Nume de utilizator sau parolă nevalide. Încercați din nou.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Parolă incorectă, încercați din nou.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Folosiți o versiune veche a programului %1. Actualizați %1.</translation>
    </message>
    <message>
        <source>The server refused the login (error code %1).</source>
        <translation>Serverul a refuzat autentificarea (cod de eroare %1).</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Eroare de conectare la server. Verificați conexiunea la internet.</translation>
    </message>
    <message>
        <source>Invalid answer from server.</source>
        <translation>Răspuns nevalid de la server.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Axa Y</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Scară manuală</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minim</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maxim</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open File...</source>
        <translation>Deschide fișier...</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>Fișiere %1 (*.kvx);;Toate fișierele (*)</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Opriți experimentul.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Nu se poate închide în timpul încărcării.</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Se salvează informațiile de depanare</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Aveți răbdare. Poate dura câteva momente.</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Scanare completă</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Mediu</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importă</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Scanare de stres</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Contul meu</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Deconectare</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Deschide fișier</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Salvează informațiile de depanare...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Un deget</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Bază de date</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recente</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Compară</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Primite</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Încarcă</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Încarcă experimentele offline</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrare</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Videoclipuri înregistrate</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Monitorizare</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cont</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Vizualizează informațiile de depanare...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Reglează dispozitivul</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Setări...</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Știri</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Actualizare software</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Este disponibilă o versiune nouă a %1 (&lt;b&gt;%2&lt;/b&gt;). Doriți să o descărcați și să o instalați acum?</translation>
    </message>
    <message>
        <source>Can&apos;t close while experiments are being sent.</source>
        <translation>Nu se poate închide în timpul trimiterii experimentelor.</translation>
    </message>
</context>
<context>
    <name>MedWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Editează etichetele</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taie</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Tipărește tot</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Mărește</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Mărește scara X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Micșorează</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Micșorează scara X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>La început</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>La sfârșit</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Următor</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportă</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Salvează selecția</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Salvează selecția într-un fișier nou</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Mărește scara Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Micșorează scara Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Tipărește selecția</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistici</translation>
    </message>
    <message>
        <source>[*]</source>
        <translation>[*]</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tipărește</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Tăiați selecția?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Fișierul %1 nu a putut fi scris.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Fișierul a fost modificat.
Doriți să salvați modificările?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>Modificările nu au putut fi salvate. Fereastra rămâne deschisă pentru ca ele să nu se piardă.</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistici</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Puneți etichete la începutul și la sfârșitul zonelor de influență și ale zonelor de fond. În urma calculului va fi evaluată diferența statistică dintre aceste zone. Folosiți butonul din dreapta al mouse-ului pentru a adăuga o etichetă.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculează</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Editează etichetele</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Mărește</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Mărește scara X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Micșorează</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Micșorează scara X</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Mărește scara Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Micșorează scara Y</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>La început</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Următor</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>La sfârșit</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Număr de puncte</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durată</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Abaterea S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valoare</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Testul t Student</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Testul U Mann-Whitney</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Nivelul de activitate al mediului</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>unit. rel.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportă</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Început</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Sfârșit</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hipoactiv / stres geopatogen</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>De evitat</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Încetinește drastic, consumă energia</translation>
    </message>
    <message>
        <source>&lt;25</source>
        <translation>&lt;25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Activitate scăzută</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditație</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Încetinește metabolismul, calmează</translation>
    </message>
    <message>
        <source>26-40</source>
        <translation>26-40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Activitate normală</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Somn, refacerea energiei, timp liber</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Menține activitatea funcțională normală</translation>
    </message>
    <message>
        <source>41-55</source>
        <translation>41-55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Activitate ridicată</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Muncă, activități sportive</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Activează metabolismul</translation>
    </message>
    <message>
        <source>56-75</source>
        <translation>56-75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Hiperactiv</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Hiperactivare, epuizare rapidă</translation>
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
        <translation>Schimbări haotice ale nivelului de stres</translation>
    </message>
    <message>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Tipul mediului</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utilizare</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Influența asupra persoanei</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Nivelul de activitate al mediului, u. r.</translation>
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
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Editează etichetele</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taie</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Tipărește tot</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Mărește</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Mărește scara X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Micșorează</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Micșorează scara X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>La început</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>La sfârșit</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Următor</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportă</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Salvează selecția</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Salvează selecția într-un fișier nou</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Mărește scara Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Micșorează scara Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Tipărește selecția</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistici</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiză</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nor</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Redă video</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tipărește</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Tăiați selecția?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Fișierul %1 nu a putut fi scris.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Fișierul a fost modificat.
Doriți să salvați modificările?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>Modificările nu au putut fi salvate. Fereastra rămâne deschisă pentru ca ele să nu se piardă.</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>ian.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>apr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>iun.</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>iul.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>aug.</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dec.</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>Arie</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitate</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>u.r.</translation>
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
        <translation>Abaterea ariei</translation>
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
        <translation>Timp</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Aria medie</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Nivelul de autorealizare al individului.</translation>
    </message>
    <message>
        <source>The person is confident and does not need to prove anything to anyone. He or she is concentrated on reaching a goal.</source>
        <translation>Persoana este încrezătoare și nu are nevoie să dovedească nimic nimănui. Este concentrată pe atingerea unui scop.</translation>
    </message>
    <message>
        <source>The person needs to show or to prove himself or herself to society or to close people.</source>
        <translation>Persoana are nevoie să se arate sau să se afirme în fața societății sau a celor apropiați.</translation>
    </message>
    <message>
        <source>The person is very insecure about how others perceive him or her, or is in a panic because of changes in life.</source>
        <translation>Persoana este foarte nesigură de felul în care o percep ceilalți sau este în panică din cauza schimbărilor din viață.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>Persoana este deprimată sau atât de obosită încât nu îi pasă cine sau ce crede oricine despre ea.</translation>
    </message>
    <message>
        <source>The need to show oneself as a specialist or a leader in the social sphere.</source>
        <translation>Nevoia de a se arăta ca specialist sau lider în sfera socială.</translation>
    </message>
    <message>
        <source>The need to prove something to oneself or to close people.</source>
        <translation>Nevoia de a-și dovedi ceva sieși sau celor apropiați.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Stabilitatea percepției sociale de sine, confortul mediului social.</translation>
    </message>
    <message>
        <source>The person is relaxed, trusts life and is content with the level of comfort around him or her.</source>
        <translation>Persoana este relaxată, are încredere în viață și este mulțumită de nivelul de confort din jurul său.</translation>
    </message>
    <message>
        <source>The person has several equally important tasks and is not sure of success.</source>
        <translation>Persoana are mai multe sarcini la fel de importante și nu este sigură de reușită.</translation>
    </message>
    <message>
        <source>The person is under stress from a loss of security or from global changes in life.</source>
        <translation>Persoana este sub stres din cauza pierderii siguranței sau a unor schimbări majore în viață.</translation>
    </message>
    <message>
        <source>The person is tired and exhausted and has no strength to improve his or her comfort or relations.</source>
        <translation>Persoana este obosită și epuizată și nu are puterea de a-și îmbunătăți confortul sau relațiile.</translation>
    </message>
    <message>
        <source>The need for an active, friendly outer atmosphere for work or creativity.</source>
        <translation>Nevoia unei atmosfere exterioare active și prietenoase pentru muncă sau creativitate.</translation>
    </message>
    <message>
        <source>The need for comfort for oneself and one&apos;s loved ones, for solitude or for tactile contact.</source>
        <translation>Nevoia de confort pentru sine și pentru cei dragi, de singurătate sau de contact tactil.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Controlul situațional.</translation>
    </message>
    <message>
        <source>The person is at peace and needs no control, or controls a concrete situation.</source>
        <translation>Persoana este liniștită și nu are nevoie de control sau controlează o situație concretă.</translation>
    </message>
    <message>
        <source>Too many changes happen at once; the randomness of events is high.</source>
        <translation>Se petrec prea multe schimbări deodată; caracterul aleatoriu al evenimentelor este ridicat.</translation>
    </message>
    <message>
        <source>The person is in a panic from an irrational fear or from adverse events beyond control.</source>
        <translation>Persoana este în panică din cauza unei frici iraționale sau a unor evenimente nefavorabile pe care nu le poate controla.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>Persoana este obosită, posibil epuizată psiho-emoțional. Controlul situațional este imposibil.</translation>
    </message>
    <message>
        <source>The need for management and control in society.</source>
        <translation>Nevoia de conducere și control în societate.</translation>
    </message>
    <message>
        <source>The need for management and control in the family.</source>
        <translation>Nevoia de conducere și control în familie.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Labilitate emoțională.</translation>
    </message>
    <message>
        <source>The person is satisfied with emotional contact; the attention rests on a concrete object.</source>
        <translation>Persoana este mulțumită de contactul emoțional; atenția se îndreaptă spre un obiect concret.</translation>
    </message>
    <message>
        <source>The person has a mobile character, or several emotionally demanding objects at once.</source>
        <translation>Persoana are un caracter mobil sau are mai multe obiecte care o solicită emoțional în același timp.</translation>
    </message>
    <message>
        <source>Severe stress, panic, an unstable psycho-emotional state.</source>
        <translation>Stres sever, panică, stare psiho-emoțională instabilă.</translation>
    </message>
    <message>
        <source>The person is tired and depressed, shows no emotion and seeks no support.</source>
        <translation>Persoana este obosită și deprimată, nu manifestă emoții și nu caută sprijin.</translation>
    </message>
    <message>
        <source>An occupation or an idea of care and love for people in general.</source>
        <translation>O ocupație sau o idee de grijă și iubire față de oameni în general.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Există persoane anume, apropiate, față de care persoana trăiește toate sentimentele și de la care așteaptă în schimb sentimente calde.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Disponibilitatea de comunicare.</translation>
    </message>
    <message>
        <source>The person is in harmony: there is no need for communication, but no refusal of it either.</source>
        <translation>Persoana este în armonie: nu are nevoie de comunicare, dar nici nu o refuză.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and an unreadiness for it, or a lack of communication.</source>
        <translation>Un conflict între nevoia de a comunica și lipsa de pregătire pentru aceasta sau o lipsă de comunicare.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and an unreadiness for it, causing panic.</source>
        <translation>Un conflict puternic între nevoia de a comunica și lipsa de pregătire pentru aceasta, care provoacă panică.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>Persoana este foarte obosită, posibil epuizată psiho-emoțional, și nu este pregătită pentru comunicare.</translation>
    </message>
    <message>
        <source>The need to communicate with society.</source>
        <translation>Nevoia de a comunica cu societatea.</translation>
    </message>
    <message>
        <source>The need to communicate only with close people or on one topic.</source>
        <translation>Nevoia de a comunica doar cu cei apropiați sau pe o singură temă.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Echilibrul conștient-subconștient.</translation>
    </message>
    <message>
        <source>The person is calm, has no anxieties and no life-changing decisions pending.</source>
        <translation>Persoana este calmă, nu are neliniști și nici decizii care să-i schimbe viața în așteptare.</translation>
    </message>
    <message>
        <source>The person is anxious about an undetermined danger or about many disturbing objects.</source>
        <translation>Persoana este neliniștită din cauza unui pericol nedefinit sau a multor obiecte tulburătoare.</translation>
    </message>
    <message>
        <source>The person is prone to panic attacks; the state of anxiety is unstable.</source>
        <translation>Persoana este predispusă la atacuri de panică; starea de anxietate este instabilă.</translation>
    </message>
    <message>
        <source>An irrational fear of one object, or a decision forced without the data it needs.</source>
        <translation>O frică irațională de un obiect sau o decizie forțată fără datele necesare.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in society or at work.</source>
        <translation>Anticiparea evoluțiilor în condiții de incertitudine în societate sau la serviciu.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in personal goals, or an intuitive sensing of a close person.</source>
        <translation>Anticiparea evoluțiilor în condiții de incertitudine în scopurile personale sau perceperea intuitivă a unei persoane apropiate.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Nivelul concentrării intelectuale.</translation>
    </message>
    <message>
        <source>The person is focused on a task that needs intellectual concentration.</source>
        <translation>Persoana este concentrată pe o sarcină care cere concentrare intelectuală.</translation>
    </message>
    <message>
        <source>The person is mobile by nature, or has several equal intellectual tasks at once.</source>
        <translation>Persoana este mobilă din fire sau are mai multe sarcini intelectuale echivalente în același timp.</translation>
    </message>
    <message>
        <source>The person is deconcentrated and absent-minded from stress, illness or substances.</source>
        <translation>Persoana este deconcentrată și distrată din cauza stresului, a bolii sau a unor substanțe.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>Persoana este foarte obosită și nu se poate implica în activități intelectuale.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>Nevoia de concentrare intelectuală pe o sarcină în scopuri profesionale sau social importante.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>Nevoia de concentrare intelectuală pe o sarcină în scopuri personale sau misiunea o entuziasmează pe persoană.</translation>
    </message>
    <message>
        <source>Stable psychodynamics: a harmonious, stable state; the person is concentrated on one goal.&lt;br&gt;</source>
        <translation>Psihodinamică stabilă: o stare armonioasă și stabilă; persoana este concentrată pe un singur scop.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Mobile psychodynamics: the person is busy with many tasks or emotionally significant objects at once.&lt;br&gt;</source>
        <translation>Psihodinamică mobilă: persoana este ocupată cu multe sarcini sau obiecte importante emoțional în același timp.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unstable psychodynamics: high lability, a weak nervous system, motives that jump from one to another.&lt;br&gt;</source>
        <translation>Psihodinamică instabilă: labilitate ridicată, sistem nervos slab, motivații care sar de la una la alta.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement. Intensive physical activity is needed.</source>
        <translation>Hiperactivitate și excitație emoțională puternică. Este necesară o activitate fizică intensă.</translation>
    </message>
    <message>
        <source>The person finds it easy to rise and to act.</source>
        <translation>Persoanei îi este ușor să se mobilizeze și să acționeze.</translation>
    </message>
    <message>
        <source>The person is highly inhibited: a meditative state, deep concentration or severe fatigue. Mild activity is needed.</source>
        <translation>Persoana este puternic inhibată: o stare meditativă, o concentrare profundă sau o oboseală severă. Este necesară o activitate ușoară.</translation>
    </message>
    <message>
        <source>The person is inclined to sedentary, concentrated work.</source>
        <translation>Persoana este înclinată spre munca sedentară și concentrată.</translation>
    </message>
    <message>
        <source>The processes of arousal and inhibition are balanced.</source>
        <translation>Procesele de excitație și de inhibiție sunt echilibrate.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Nivelul psihodinamicii</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Caracteristici neurodinamice</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Dominanța proceselor de excitație</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Dominanța proceselor de inhibiție</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Preparing your results</source>
        <translation>Se pregătesc rezultatele</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Aveți răbdare. Poate dura câteva momente.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Se recalculează degetele</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Experiment</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Datele de calibrare nu există sau sunt învechite. Efectuați calibrarea.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrează</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Mediu</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Scanare completă</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Puneți &lt;b&gt;degetul mare drept (1R)&lt;/b&gt; pe electrod.&lt;br /&gt;&lt;br /&gt;Apoi apăsați butonul &lt;b&gt;SCANEAZĂ&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Scanare de stres</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Puneți &lt;b&gt;degetul mare drept&lt;/b&gt; pe lentila dispozitivului și apăsați tasta spațiu sau faceți clic pe &lt;b&gt;Scanează&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Un deget</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Puneți obiectul pe lentila dispozitivului și apăsați tasta spațiu sau faceți clic pe &lt;b&gt;Scanează&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Adaugă o notă</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importă</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Selectați degetul de scanat</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scanează</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Scanare în serie</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagini</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secunde</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Așteptați...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Curățare automată</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Curăță</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Elipsa în sus</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analizează</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Setări...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetează</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energie (C)</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Scanare finalizată. Faceți clic pe &lt;b&gt;Analizează&lt;/b&gt; pentru a o trimite.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Așteptați %1 secunde...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Puneți &lt;b&gt;%1&lt;/b&gt; pe lentila dispozitivului și apăsați tasta spațiu sau faceți clic pe &lt;b&gt;Scanează&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Eroare la calcularea datelor. Încercați din nou.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Eliminați imaginea degetului?</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Selectați dosarul care conține imaginile degetelor</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Schimbați degetul curent și recalculați?</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imaginea întreagă</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Imagine %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Așteptați. Se evaluează fondul.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Sattrel scan offline and log into the %1 software to view results.</source>
        <translation>Calculul și vizualizarea nu sunt disponibile în modul offline. Efectuați scanarea Sattrel offline și autentificați-vă în programul %1 pentru a vedea rezultatele.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Pornește</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Opriți experimentul?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Introduceți eticheta</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Calibrarea a eșuat!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Verificați poziția cilindrului metalic și ambele capete de contact ale cablului de calibrare, apoi încercați din nou. Dacă acest mesaj apare din nou, contactați distribuitorul.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Scoateți inserția cilindrului metalic, aerisiți zona din jurul electrodului de sticlă și puneți la loc inserția cilindrului metalic.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Următorul ciclu va începe în %n secundă</numerusform>
            <numerusform>Următorul ciclu va începe în %n secunde</numerusform>
            <numerusform>Următorul ciclu va începe în %n de secunde</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nicio imagine</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Calibrare finalizată.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>Dispozitivul a fost resetat.</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Dispozitivul %1 nu a fost găsit!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Conectați acum dispozitivul la computer.</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ventilator</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Selectează dispozitivul</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Ventilator (%1)</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Adaugă etichetă</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Ecran complet</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet: a recording stopped now is not kept. Stop experiment ?</source>
        <translation>Încă nu s-a înregistrat nimic: o înregistrare oprită acum nu se păstrează. Opriți experimentul?</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrare</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informații despre dispozitiv</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Introduceți cilindrul metalic în fereastra lentilei dispozitivului și faceți clic pe &lt;b&gt;Pornește&lt;/b&gt;. Înainte de calibrare curățați suprafețele de sticlă cu o cârpă uscată.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Previzualizare imagine</translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>Experiment nou</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Mod offline</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Introduceți numele persoanei sau al mediului:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Introduceți numele, data nașterii și sexul unui utilizator existent exact cum apar în contul dumneavoastră. Dacă introduceți datele unui utilizator nou în câmpurile &quot;Lucrează offline&quot;, la următoarea autentificare va fi creat automat un profil nou.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Începeți să tastați...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data nașterii</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculin</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Feminin</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Alegeți tipul de scanare:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Scanare completă</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Scanare de stres</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Scanarea unui deget</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Mediu</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrare</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Importă vechi</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Informații suplimentare</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduceți numele</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Scanarea a fost salvată. Pentru a vedea rezultatele, autentificați-vă în program și faceți clic pe &lt;b&gt;Încarcă&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Opriți experimentul.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>Imagini</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Degete</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistici</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportă</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Salvează toate imaginile</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imaginea întreagă</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Imaginea %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(degete)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(statistici)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Selectați un dosar în care să salvați imaginile</translation>
    </message>
    <message>
        <source>(%1 finger %2)</source>
        <translation>(deget %1, %2)</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Statistics</source>
        <translation>Statistici</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Foarte scăzut</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Scăzut</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Ridicat</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Foarte ridicat</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>Sistemul cardiovascular</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Inimă</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>Colon – descendent</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>Colon – sigmoid</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Rect</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Cecum</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>Colon – ascendent</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>Colon – transvers</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duoden</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Ileon</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Jejun</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Pancreas</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Ficat</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Vezica biliară</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hipofiză</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Glanda tiroidă</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>Glande suprarenale</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Coloana – zona cervicală</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Coloana – zona toracică</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Coloana – zona lombară</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Sacrum</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Coccis, bazinul mic</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Aparat urogenital</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Rinichii</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Urechi, nas, sinus maxilar</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>Gât, laringe, trahee</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Apendice</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Zona cerebrală (vase)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Aparat respirator</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vase coronare</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>Zona toracică</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifiză</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotalamus</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Sistem nervos</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Sistem imunitar</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Splină</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Ochiul drept</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Ochiul stâng</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>Maxilar, dinți</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Zona cerebrală (cortex)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Zona abdominală</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Ochi</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>Prostată</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>Aparat urogenital (stânga)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>Aparat urogenital (dreapta)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Rinichiul stâng</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rinichiul drept</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>Aparat respirator (stânga)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>Aparat respirator (dreapta)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>Zona toracică (stânga)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>Zona toracică (dreapta)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Cap</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>Sistem endocrin</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>Aparat locomotor</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>Aparat digestiv</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin al Inimii</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin al Plămânilor</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin al Ficatului</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin al Splinei</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin al Rinichilor</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin al Pericardului</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang al Intestinului subțire</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang al Intestinului gros</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang al Vezicii biliare</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang al Stomacului</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang al Celor trei focare</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang al Vezicii urinare</translation>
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
        <translation>Coccis</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Primul incisiv (superior dreapta, central)</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Al doilea incisiv (superior dreapta, lateral)</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Canin (superior dreapta)</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Primul premolar (superior dreapta)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Al doilea premolar (superior dreapta)</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>Primul molar (superior dreapta)</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>Al doilea molar (superior dreapta)</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Al treilea molar (măseaua de minte)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Primul incisiv (superior stânga, central)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Primul incisiv (superior stânga, lateral)</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>Canin</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Primul premolar (superior stânga)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Al doilea premolar (superior stânga)</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>Primul molar (superior stânga)</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>Al doilea molar (superior stânga)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>Incisiv (inferior stânga, central)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Incisiv (inferior stânga, lateral)</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Canin (inferior stânga)</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Primul premolar (inferior stânga)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Al doilea premolar (inferior stânga)</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>Primul molar (inferior stânga)</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>Al doilea molar (inferior stânga)</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Incisiv (inferior dreapta, central)</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Al doilea incisiv (inferior dreapta, lateral)</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Canin (inferior dreapta)</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Primul premolar (inferior dreapta)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Al doilea premolar (inferior dreapta)</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>Primul molar (inferior dreapta)</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>Al doilea molar (inferior dreapta)</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Glande mamare, aparat respirator</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin al Inimii</translation>
    </message>
    <message>
        <source>Element: Fire</source>
        <translation>Element: Foc</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Sistemul cardiovascular</translation>
    </message>
    <message>
        <source>Cerebral cortex</source>
        <translation>Cortexul cerebral</translation>
    </message>
    <message>
        <source>Hypothalamus and hypophysis</source>
        <translation>Hipotalamusul și hipofiza</translation>
    </message>
    <message>
        <source>Vegetative organs</source>
        <translation>Organele vegetative</translation>
    </message>
    <message>
        <source>Perspiration, smell perception</source>
        <translation>Transpirația, perceperea mirosurilor</translation>
    </message>
    <message>
        <source>Maximum activity 11-13 h, minimum activity 23-1 h</source>
        <translation>Activitate maximă 11-13, activitate minimă 23-1</translation>
    </message>
    <message>
        <source>The heart rules the blood and its vessels and houses the mind.</source>
        <translation>Inima guvernează sângele și vasele sale și adăpostește mintea.</translation>
    </message>
    <message>
        <source>Physical Imbalances: palpitations, chest pain, poor circulation, restless sleep, excessive sweating.</source>
        <translation>Dezechilibre fizice: palpitații, dureri în piept, circulație slabă, somn agitat, transpirație excesivă.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anxiety, agitation, lack of joy, difficulty expressing feelings.</source>
        <translation>Dezechilibre emoționale: anxietate, agitație, lipsă de bucurie, dificultatea de a-și exprima sentimentele.</translation>
    </message>
    <message>
        <source>When Balanced: joy, warmth, clear thinking, openness to others.</source>
        <translation>În echilibru: bucurie, căldură, gândire limpede, deschidere față de ceilalți.</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin al Plămânilor</translation>
    </message>
    <message>
        <source>Element: Metal</source>
        <translation>Element: Metal</translation>
    </message>
    <message>
        <source>Circulation of liquids and energy</source>
        <translation>Circulația lichidelor și a energiei</translation>
    </message>
    <message>
        <source>Remove endogenous toxins and excess of mucus via lungs and skin</source>
        <translation>Eliminarea toxinelor endogene și a excesului de mucus prin plămâni și piele</translation>
    </message>
    <message>
        <source>Control of skin and hair state</source>
        <translation>Controlul stării pielii și a părului</translation>
    </message>
    <message>
        <source>Partial control of parasympathetic nervous system</source>
        <translation>Controlul parțial al sistemului nervos parasimpatic</translation>
    </message>
    <message>
        <source>Maximum activity 3-5 h, minimum activity 15-17 h</source>
        <translation>Activitate maximă 3-5, activitate minimă 15-17</translation>
    </message>
    <message>
        <source>Physical Imbalances: cough, shortness of breath, frequent colds, dry skin, weak voice.</source>
        <translation>Dezechilibre fizice: tuse, respirație scurtă, răceli frecvente, piele uscată, voce slabă.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: grief, sadness, holding on to the past.</source>
        <translation>Dezechilibre emoționale: durere sufletească, tristețe, agățarea de trecut.</translation>
    </message>
    <message>
        <source>When Balanced: openness, acceptance, the ability to let go.</source>
        <translation>În echilibru: deschidere, acceptare, capacitatea de a lăsa să treacă.</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin al Ficatului</translation>
    </message>
    <message>
        <source>Element: Wood</source>
        <translation>Element: Lemn</translation>
    </message>
    <message>
        <source>Metabolism and regeneration</source>
        <translation>Metabolism și regenerare</translation>
    </message>
    <message>
        <source>Keep body energy in balance</source>
        <translation>Menținerea echilibrului energetic al corpului</translation>
    </message>
    <message>
        <source>Regulate blood flow in compliance with physiological activity</source>
        <translation>Reglarea fluxului sanguin în funcție de activitatea fiziologică</translation>
    </message>
    <message>
        <source>State of tendon and ligaments of joint</source>
        <translation>Starea tendoanelor și a ligamentelor articulare</translation>
    </message>
    <message>
        <source>Partial control of eyes and subcortical parts of brain</source>
        <translation>Controlul parțial al ochilor și al zonelor subcorticale ale creierului</translation>
    </message>
    <message>
        <source>Maximum activity 1-3 h, minimum activity 13-15 h</source>
        <translation>Activitate maximă 1-3, activitate minimă 13-15</translation>
    </message>
    <message>
        <source>Physical Imbalances: headaches, tense muscles and tendons, tired eyes, digestive upset.</source>
        <translation>Dezechilibre fizice: dureri de cap, mușchi și tendoane încordate, ochi obosiți, tulburări digestive.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anger, irritability, frustration.</source>
        <translation>Dezechilibre emoționale: furie, iritabilitate, frustrare.</translation>
    </message>
    <message>
        <source>When Balanced: patience, planning, kindness, flexibility.</source>
        <translation>În echilibru: răbdare, planificare, bunătate, flexibilitate.</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin al Splinei</translation>
    </message>
    <message>
        <source>Element: Earth</source>
        <translation>Element: Pământ</translation>
    </message>
    <message>
        <source>Digestion and intestinal uptake of nutrients</source>
        <translation>Digestia și absorbția intestinală a nutrienților</translation>
    </message>
    <message>
        <source>Distribution of energy (taken from food)</source>
        <translation>Distribuirea energiei (obținute din hrană)</translation>
    </message>
    <message>
        <source>Transportation of liquids</source>
        <translation>Transportul lichidelor</translation>
    </message>
    <message>
        <source>Blood and muscles state</source>
        <translation>Starea sângelui și a mușchilor</translation>
    </message>
    <message>
        <source>Anabolic hormones</source>
        <translation>Hormonii anabolici</translation>
    </message>
    <message>
        <source>Maximum activity 9-11 h, minimum activity 21-23 h</source>
        <translation>Activitate maximă 9-11, activitate minimă 21-23</translation>
    </message>
    <message>
        <source>Physical Imbalances: poor appetite, bloating, fatigue, weak muscles, easy bruising.</source>
        <translation>Dezechilibre fizice: poftă de mâncare redusă, balonare, oboseală, mușchi slabi, vânătăi ușoare.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, overthinking, self-doubt.</source>
        <translation>Dezechilibre emoționale: îngrijorare, gânduri obsesive, îndoială de sine.</translation>
    </message>
    <message>
        <source>When Balanced: groundedness, care for others, clear focus.</source>
        <translation>În echilibru: stabilitate, grijă față de ceilalți, concentrare limpede.</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin al Rinichilor</translation>
    </message>
    <message>
        <source>Element: Water</source>
        <translation>Element: Apă</translation>
    </message>
    <message>
        <source>Urogenital functions</source>
        <translation>Funcțiile urogenitale</translation>
    </message>
    <message>
        <source>State of bones and nerve tissue</source>
        <translation>Starea oaselor și a țesutului nervos</translation>
    </message>
    <message>
        <source>Reproductive functions</source>
        <translation>Funcțiile reproductive</translation>
    </message>
    <message>
        <source>The left meridian corresponds mainly to the urogenital system, the right one to the genital and hormone systems</source>
        <translation>Meridianul stâng corespunde în principal sistemului urogenital, cel drept sistemelor genital și hormonal</translation>
    </message>
    <message>
        <source>Maximum activity 17-19 h, minimum activity 5-7 h</source>
        <translation>Activitate maximă 17-19, activitate minimă 5-7</translation>
    </message>
    <message>
        <source>Physical Imbalances: lower back pain, cold limbs, frequent urination, low stamina.</source>
        <translation>Dezechilibre fizice: dureri lombare, extremități reci, urinare frecventă, rezistență scăzută.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, insecurity, lack of willpower.</source>
        <translation>Dezechilibre emoționale: frică, nesiguranță, lipsă de voință.</translation>
    </message>
    <message>
        <source>When Balanced: courage, determination, calm strength.</source>
        <translation>În echilibru: curaj, determinare, forță calmă.</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin al Pericardului</translation>
    </message>
    <message>
        <source>Regulatory influence to cardiovascular system</source>
        <translation>Influență reglatoare asupra sistemului cardiovascular</translation>
    </message>
    <message>
        <source>Anabolic processes</source>
        <translation>Procesele anabolice</translation>
    </message>
    <message>
        <source>State of vessels</source>
        <translation>Starea vaselor</translation>
    </message>
    <message>
        <source>Maximum activity 19-21 h, minimum activity 7-9 h</source>
        <translation>Activitate maximă 19-21, activitate minimă 7-9</translation>
    </message>
    <message>
        <source>Physical Imbalances: chest tightness, irregular pulse, circulation problems.</source>
        <translation>Dezechilibre fizice: senzație de apăsare în piept, puls neregulat, probleme de circulație.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: vulnerability, difficulty trusting, guardedness in relationships.</source>
        <translation>Dezechilibre emoționale: vulnerabilitate, dificultatea de a avea încredere, reticență în relații.</translation>
    </message>
    <message>
        <source>When Balanced: warm relationships, healthy boundaries, emotional security.</source>
        <translation>În echilibru: relații calde, limite sănătoase, siguranță emoțională.</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang al Intestinului subțire</translation>
    </message>
    <message>
        <source>Digestion in duodenum and thin bowel</source>
        <translation>Digestia în duoden și în intestinul subțire</translation>
    </message>
    <message>
        <source>Intestinal absorption of water in bowel</source>
        <translation>Absorbția intestinală a apei</translation>
    </message>
    <message>
        <source>Functions of sympathetic system</source>
        <translation>Funcțiile sistemului simpatic</translation>
    </message>
    <message>
        <source>Maximum activity 13-15 h, minimum activity 1-3 h</source>
        <translation>Activitate maximă 13-15, activitate minimă 1-3</translation>
    </message>
    <message>
        <source>Physical Imbalances: abdominal pain, poor absorption, shoulder and neck tension.</source>
        <translation>Dezechilibre fizice: dureri abdominale, absorbție slabă, tensiune în umeri și gât.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: confusion, difficulty telling what matters from what does not.</source>
        <translation>Dezechilibre emoționale: confuzie, dificultatea de a deosebi ce contează de ce nu contează.</translation>
    </message>
    <message>
        <source>When Balanced: clear judgement, good discernment.</source>
        <translation>În echilibru: judecată limpede, bun discernământ.</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang al Intestinului gros</translation>
    </message>
    <message>
        <source>Ensure elimination of food wastes, endotoxins and excess of mucus via thick bowel</source>
        <translation>Asigurarea eliminării resturilor alimentare, a endotoxinelor și a excesului de mucus prin intestinul gros</translation>
    </message>
    <message>
        <source>Take part in urogenital system work</source>
        <translation>Participarea la activitatea sistemului urogenital</translation>
    </message>
    <message>
        <source>Maximum activity 5-7 h, minimum activity 17-19 h</source>
        <translation>Activitate maximă 5-7, activitate minimă 17-19</translation>
    </message>
    <message>
        <source>Physical Imbalances: constipation or loose stools, skin problems, sinus congestion.</source>
        <translation>Dezechilibre fizice: constipație sau scaune moi, probleme ale pielii, congestie a sinusurilor.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: rigidity, holding on, difficulty letting go.</source>
        <translation>Dezechilibre emoționale: rigiditate, agățare, dificultatea de a lăsa să treacă.</translation>
    </message>
    <message>
        <source>When Balanced: release, renewal, a sense of order.</source>
        <translation>În echilibru: eliberare, reînnoire, simțul ordinii.</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang al Vezicii biliare</translation>
    </message>
    <message>
        <source>Functions of cholecyst</source>
        <translation>Funcțiile colecistului</translation>
    </message>
    <message>
        <source>Partial control of subcortical parts of brain</source>
        <translation>Controlul parțial al zonelor subcorticale ale creierului</translation>
    </message>
    <message>
        <source>Maximum activity 23-1 h, minimum activity 11-13 h</source>
        <translation>Activitate maximă 23-1, activitate minimă 11-13</translation>
    </message>
    <message>
        <source>Physical Imbalances: side headaches, poor digestion of fats, stiff hips and joints.</source>
        <translation>Dezechilibre fizice: dureri de cap laterale, digestie slabă a grăsimilor, rigiditate a șoldurilor și articulațiilor.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: indecision, resentment, timidity.</source>
        <translation>Dezechilibre emoționale: nehotărâre, resentiment, timiditate.</translation>
    </message>
    <message>
        <source>When Balanced: decisiveness, initiative, good judgement.</source>
        <translation>În echilibru: hotărâre, inițiativă, judecată bună.</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang al Stomacului</translation>
    </message>
    <message>
        <source>Functions of stomach</source>
        <translation>Funcțiile stomacului</translation>
    </message>
    <message>
        <source>Metabolism of connective tissue</source>
        <translation>Metabolismul țesutului conjunctiv</translation>
    </message>
    <message>
        <source>Maximum activity 7-9 h, minimum activity 19-21 h</source>
        <translation>Activitate maximă 7-9, activitate minimă 19-21</translation>
    </message>
    <message>
        <source>Physical Imbalances: heartburn, nausea, irregular appetite, heaviness after meals.</source>
        <translation>Dezechilibre fizice: arsuri gastrice, greață, poftă de mâncare neregulată, senzație de greutate după masă.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, feeling unsupported, restlessness.</source>
        <translation>Dezechilibre emoționale: îngrijorare, senzația de lipsă de sprijin, neliniște.</translation>
    </message>
    <message>
        <source>When Balanced: contentment, reliability, a nourishing attitude.</source>
        <translation>În echilibru: mulțumire, seriozitate, o atitudine grijulie.</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang al Celor trei focare</translation>
    </message>
    <message>
        <source>Retrieve energy</source>
        <translation>Recuperarea energiei</translation>
    </message>
    <message>
        <source>Catabolism</source>
        <translation>Catabolism</translation>
    </message>
    <message>
        <source>Related to hormonal system</source>
        <translation>Legat de sistemul hormonal</translation>
    </message>
    <message>
        <source>Maximum activity 21-23 h, minimum activity 9-11 h</source>
        <translation>Activitate maximă 21-23, activitate minimă 9-11</translation>
    </message>
    <message>
        <source>Physical Imbalances: swings of body temperature, swelling, hormonal irregularities.</source>
        <translation>Dezechilibre fizice: variații ale temperaturii corpului, umflături, neregularități hormonale.</translation>
    </message>
    <message>
        <source>When Balanced: even warmth, good adaptation, harmony between the parts of the body.</source>
        <translation>În echilibru: căldură uniformă, adaptare bună, armonie între părțile corpului.</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang al Vezicii urinare</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Rinichii</translation>
    </message>
    <message>
        <source>Maximum activity 3pm – 5pm</source>
        <translation>Activitate maximă 15 – 17</translation>
    </message>
    <message>
        <source>Physical Imbalances: back and neck stiffness, urinary problems, headaches at the back of the head.</source>
        <translation>Dezechilibre fizice: rigiditate a spatelui și a gâtului, probleme urinare, dureri de cap în partea din spate a capului.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, impatience, jealousy.</source>
        <translation>Dezechilibre emoționale: frică, nerăbdare, gelozie.</translation>
    </message>
    <message>
        <source>When Balanced: endurance, calm, steady energy.</source>
        <translation>În echilibru: rezistență, calm, energie constantă.</translation>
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
        <translation>Configurare pagină</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Dimensiunea paginii</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margini</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Stânga</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Sus</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dreapta</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Jos</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Numere de pagină</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Afișează numerele de pagină</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Poziție verticală</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Poziție orizontală</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centru</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Dimensiunea fontului</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Antet și subsol</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Antet</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Încarcă</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golește</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Lățime</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Înălțime</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poziție</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Subsol</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Gol</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 inci)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 inci</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Selectați o imagine</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>Fișiere JPEG (*.jpg *jpeg)
Fișiere PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>ParametersWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Degete</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportă</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afișează imaginea originală</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paletă energetică</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paletă de contrast</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analiza scanării energetice</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(analiza scanării energetice)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(degete)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Stil de viață</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakre</translation>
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
        <translation>Dinți</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagramă</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organe și sisteme</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Degete și sectoare</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Bifați cel puțin o opțiune</translation>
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
        <translation>Organe și sisteme</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Degete și sectoare</translation>
    </message>
</context>
<context>
    <name>PlaceholderLoginDialog</name>
    <message>
        <source>Welcome to %1</source>
        <translation>Bun venit în %1</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Autentificare</translation>
    </message>
</context>
<context>
    <name>PlaceholderMainWindow</name>
    <message>
        <source>Log out</source>
        <translation>Deconectare</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fișier</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>Listă goală</translation>
    </message>
</context>
<context>
    <name>ProgramWindowsModule</name>
    <message>
        <source>The program&apos;s windows cannot be loaded (%1). Please install the program again.</source>
        <translation>Ferestrele programului nu pot fi încărcate (%1). Reinstalați programul.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Proprietăți</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Numele fișierului&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Creat&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Modificat&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Informații despre utilizator&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editează</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nume&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sex&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculin</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Feminin</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Data nașterii&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Adaugă o notă&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduceți numele</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Not enough free disk space</source>
        <translation>Spațiu liber pe disc insuficient</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 necesită spațiu liber suplimentar. Eliberați spațiu pe disc ștergând fișierele vechi sau inutile.

Spațiu liber %2 (%3)</translation>
    </message>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salvează ca PDF</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fișiere CSV (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Fișiere Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportă în CSV</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>Octeți</translation>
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
        <translation>&amp;Salvează</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anulează</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Î&amp;nchide</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Închide fără salvare</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No updater program is installed.</source>
        <translation>Nu este instalat niciun program de actualizare.</translation>
    </message>
    <message>
        <source>The updater program %1 was not found or cannot be run.</source>
        <translation>Programul de actualizare %1 nu a fost găsit sau nu poate fi rulat.</translation>
    </message>
    <message>
        <source>The updater program %1 could not be started: %2</source>
        <translation>Programul de actualizare %1 nu a putut fi pornit: %2</translation>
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
        <translation>Salvează</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nu</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonează</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reîncearcă</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoră</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Renunță</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restabilește valorile implicite</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Tipărește</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Selectează...</translation>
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
        <translation>Mai multe...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Dispozitiv conectat</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Dispozitiv deconectat</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Conectare la gazdă</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Conexiune la distanță stabilită</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Conexiune la distanță închisă</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Eroare de conexiune: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Citire octeți... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Scriere octeți... %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Setarea parametrilor de procesare a imaginii...</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>Descărcarea s-a oprit după %1 din %2 octeți.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_ro.html</translation>
    </message>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_ro.html</translation>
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
        <translation>Păstrează proporțiile</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>Redimensionează imaginea</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>Lățimea imaginii</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Înălțimea imaginii</translation>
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
        <translation>În fiecare secundă</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>La fiecare %1 secunde</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Verificați conexiunea la internet.</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Experimentul nu poate fi creat pe server; contactați administratorul.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Nume de utilizator sau parolă nevalide. Încercați din nou.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Parolă incorectă, încercați din nou.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Acces refuzat.</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Eroare de conectare la server.
Verificați conexiunea la internet.</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamică</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Început</translation>
    </message>
    <message>
        <source>The image size of the device changed: the video of this recording ends here.</source>
        <translation>Dimensiunea imaginii dispozitivului s-a schimbat: videoclipul acestei înregistrări se termină aici.</translation>
    </message>
    <message>
        <source>Nothing was recorded: the recording ended before its first sample, while the background was still being evaluated.</source>
        <translation>Nu s-a înregistrat nimic: înregistrarea s-a încheiat înainte de prima probă, în timp ce fondul era încă în curs de evaluare.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Sfârșit</translation>
    </message>
    <message>
        <source>The server did not take the recording: %1 The recording is kept as an offline scan and can be uploaded later.</source>
        <translation>Serverul nu a acceptat înregistrarea: %1 Înregistrarea este păstrată ca scanare offline și poate fi încărcată mai târziu.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Eroare de conectare la server. Verificați conexiunea la internet.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Datele experimentului sunt greșite și nu pot fi calculate.</translation>
    </message>
    <message>
        <source>The server refused it (error code %1).</source>
        <translation>Serverul a refuzat-o (cod de eroare %1).</translation>
    </message>
    <message>
        <source>The server did not take the last recording: %1 It is kept as an offline scan and can be uploaded later.</source>
        <translation>Serverul nu a acceptat ultima înregistrare: %1 Este păstrată ca scanare offline și poate fi încărcată mai târziu.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Selectează dispozitivul</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Selectați din listă:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tipul dispozitivului</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Numele dispozitivului</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Dispozitiv selectat:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Selectați un dispozitiv potrivit</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Dosar nou</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Introduceți numele dosarului</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Selectați un dosar valid</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Temă</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lumină</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Întunecată</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Pictograme mari în bara de instrumente</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakre</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centri nervoși</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vizualizare colorată</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Vizualizare simplă</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Curbe</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Culori</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Parametrii curbelor</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Dimensiunea fontului</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Gradație</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Precizie</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Afișează secundele</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Afișează punctele</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>File principale</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>File de comparație</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Culoarea etichetelor</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Culoarea selecției</translation>
    </message>
</context>
<context>
    <name>SettingsWidgets</name>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Partajează imaginea</translation>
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
        <translation>Eroare la partajare.</translation>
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
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Fișierul %1 nu a putut fi salvat.</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Small Editor Form</source>
        <translation>Formular de editor mic</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Selectează fontul</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Aldin</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiv</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Aliniază la stânga</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrează</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Aliniază la dreapta</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Culoarea fontului</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundal</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <source>Lifestyle</source>
        <translation>Stil de viață</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Pictogramă</translation>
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
        <translation>Data nașterii</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Interval de date:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametru</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stres</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Scalare automată</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmuri</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Ciclul fizic</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Ciclul emoțional</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Ciclul intelectual</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Reglează dispozitivul</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>the update list address must be https (plain http only on this computer)</source>
        <translation>adresa listei de actualizări trebuie să fie https (http simplu doar pe acest computer)</translation>
    </message>
    <message>
        <source>The new version could not be installed automatically.</source>
        <translation>Versiunea nouă nu a putut fi instalată automat.</translation>
    </message>
    <message>
        <source>You can download it from %1</source>
        <translation>O puteți descărca de la %1</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Actualizare software</translation>
    </message>
    <message>
        <source>there is no update list address</source>
        <translation>nu există o adresă a listei de actualizări</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Neîncărcat</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Se încarcă...</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Încărcat</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editează</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Experimente offline</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Încarcă</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Eroare la încărcarea fișierului %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Eroare de conectare la server. Verificați conexiunea la internet.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Nume de utilizator sau parolă nevalide. Încercați din nou.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Parolă incorectă, încercați din nou.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Datele experimentului sunt greșite și nu pot fi calculate.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Acces refuzat.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Verificați conexiunea la internet.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Ștergeți experimentul?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Eroare la salvarea fișierului %1</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Full Scan</source>
        <translation>Scanare completă</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Scanare de stres</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Un deget</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Mediu</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiză</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analiza scanării energetice</translation>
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
        <translation>Listă goală</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Videoclipuri</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>Număr total de fișiere 100 / Dimensiune 400 MB / Spațiu liber 10 GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Exportă cadrele</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Așteptați până se exportă cadrele</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Număr total de fișiere: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Spațiu liber: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Selectați un dosar în care să salvați videoclipul</translation>
    </message>
    <message>
        <source>These videos could not be saved to &quot;%1&quot;:</source>
        <translation>Aceste videoclipuri nu au putut fi salvate în &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Ștergeți fișierul?</translation>
    </message>
    <message>
        <source>These videos could not be deleted:</source>
        <translation>Aceste videoclipuri nu au putut fi șterse:</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Eroare la exportul cadrelor pentru fișierul &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Frames could not be exported for these videos:</source>
        <translation>Cadrele acestor videoclipuri nu au putut fi exportate:</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>Ecran complet</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportă</translation>
    </message>
    <message>
        <source>The scan file %1 cannot be read.</source>
        <translation>Fișierul de scanare %1 nu poate fi citit.</translation>
    </message>
    <message>
        <source>Scans of this kind cannot be shown yet.</source>
        <translation>Scanările de acest tip nu pot fi încă afișate.</translation>
    </message>
    <message>
        <source>The scan in %1 cannot be shown.</source>
        <translation>Scanarea din %1 nu poate fi afișată.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvează ca</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>Fișiere %1 (*.kvx);;Toate fișierele (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Fișierul %1 nu a putut fi salvat.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Vizualizare deget</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectru</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Izolinie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispozitiv</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informații despre dispozitiv</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afișează imaginea originală</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paletă energetică</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paletă de contrast</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiază în clipboard</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvează ca imagine</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tipărește</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Afișează sectoarele</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Afișează contururile</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Dimensiunea imaginii</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensiunile elipsei</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Raza cercului interior</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Arie</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Arie (C)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie (C), ×10&lt;sup&gt;-2&lt;/sup&gt; jouli</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensitatea medie a strălucirii</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Zgomot interior</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Zgomot interior, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lungimea conturului interior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raza conturului interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lungimea conturului exterior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raza conturului exterior</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coeficient de entropie</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coeficient de formă</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensitate maximă</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensitate minimă:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensitate medie:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensitate de vârf:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Lățimea spectrului:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Poziția histogramei</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensitate:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Număr de pixeli:</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametrii spectrului</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportă</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID cip</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Nivelul negrului</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Amplificare</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Energia descărcării</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecvență</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Nivel de putere</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Întârziere</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avans</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Toate sectoarele</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imaginea întreagă</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Salvează imaginea degetului</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Arie&lt;/b&gt; - cantitatea de cuante de lumină generate de subiect, în unități de calculator (pixeli).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMI-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Arie (C)&lt;/b&gt; - raportul dintre aria strălucirii sau a LUMI-gramei și aria strălucirii cilindrului de calibrare (pentru sector sau pentru întreaga imagine).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMI-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Arie normalizată &lt;/b&gt;- raportul dintre aria LUMI-gramei și aria ovalului interior.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intensitate&lt;/b&gt; - energia medie a emisiei de lumină, în unități de calculator.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMI-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Zgomot interior&lt;/b&gt; - cantitatea de lumină din conturul interior al LUMI-gramei, caracteristică a activității organismului.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energie&lt;/b&gt; - energia luminii în 10&lt;sup&gt;-2&lt;/sup&gt; jouli.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energie (C)&lt;/b&gt; - energia corectată după mărimea unghiulară a sectoarelor.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMI-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;CE (coeficient de entropie)&lt;/b&gt; - raportul dintre conturul exterior și conturul interior al LUMI-gramei.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMI-gram external contour and S is the LUMI-gram area.</source>
        <translation>&lt;b&gt;CF (coeficient de formă)&lt;/b&gt; - se calculează după formula: CF = aL&lt;sup&gt;2&lt;/sup&gt;/S, unde L este lungimea conturului exterior al LUMI-gramei, iar S este aria LUMI-gramei.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Normele parametrilor calculați pentru sector sau pentru întreaga imagine.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valoare</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energie (C)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Foarte scăzut</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Scăzut</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optim</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Mărit</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Ridicat</translation>
    </message>
    <message>
        <source>(%1 finger)</source>
        <translation>(deget %1)</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Vizualizează jurnalele</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Tastați pentru a căuta...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Caută înainte</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Caută înapoi</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Sensibil la majuscule</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Cuvinte întregi</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Șterge tot</translation>
    </message>
</context>
<context>
    <name>VorxEmulator</name>
    <message>
        <source>Battery</source>
        <translation>Baterie</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilator pornit</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Temporizare ventilator</translation>
    </message>
</context>
<context>
    <name>VorxLumetra</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Nivelul negrului [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Amplificare [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Energia descărcării [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frecvență, x100 Hz</translation>
    </message>
</context>
<context>
    <name>VorxLumetra2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Nivel de putere [0..100]</translation>
    </message>
</context>
<context>
    <name>VorxLumetra3</name>
    <message>
        <source>Chip ID</source>
        <translation>ID cip</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Lățime</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Înălțime</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tipul dispozitivului</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Nivel de putere</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avans</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Nivelul negrului</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizare</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecvență</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Baterie</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Cablu</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versiune</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilator pornit</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Temporizare ventilator</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Tăiere stânga</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Adaugă persoană</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculin</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Feminin</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data nașterii</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Adaugă o notă</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Editează persoana</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduceți numele</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Etichete</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editează</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Ștergeți eticheta?</translation>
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
        <translation>Echilibru</translation>
    </message>
    <message>
        <source>Joules (×10&lt;sup&gt;-2&lt;/sup&gt;)</source>
        <translation>J (×10&lt;sup&gt;-2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Joules (×10ˉ²)</source>
        <translation>J (×10ˉ²)</translation>
    </message>
    <message>
        <source>Energy %1 Joules (×10&lt;sup&gt;-2&lt;/sup&gt;)</source>
        <translation>Energie %1 J (×10&lt;sup&gt;-2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Energy %1 Joules (×10ˉ²)</source>
        <translation>Energie %1 J (×10ˉ²)</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Editează eticheta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Culoare</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduceți numele</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>left and right</source>
        <translation>stângi și drepte</translation>
    </message>
    <message>
        <source>left</source>
        <translation>stângi</translation>
    </message>
    <message>
        <source>right</source>
        <translation>drepte</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Verificați poziția verticală a liniei albastre pentru aceste degete: %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>O parte din strălucirea degetului este tăiată! Apropiați aceste degete de centrul cadrului imaginii: %1.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Verificați dacă ambele degete sunt poziționate corect - dimensiunile imaginilor sunt prea diferite.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Verificați dacă %1 și %2 sunt apăsate cu aceeași forță și în poziția corectă - dimensiunile imaginilor sunt prea diferite.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Verificați apăsarea și poziționarea corectă a degetelor mâinii %1 pe electrod. Elipsa înscrisă a degetului mare nu trebuie să fie mai mică decât cea a celorlalte degete.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Verificați apăsarea și poziționarea corectă a arătătorului, mijlociului și inelarului mâinii %1 pe electrod. Dimensiunile elipselor înscrise trebuie să fie aproape egale.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Verificați apăsarea și poziționarea corectă a degetelor mâinii %1 pe electrod. Elipsa înscrisă a degetului mic nu trebuie să fie mai mare decât cea a celorlalte degete.</translation>
    </message>
</context>
</TS>
