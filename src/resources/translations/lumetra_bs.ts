<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bs" sourcelanguage="en">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Unesite oznaku</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Položaj</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> h</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> min</translation>
    </message>
    <message>
        <source> second</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Izmijeni oznaku</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Unesite ime</translation>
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
        <translation>Energija</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Broj organa sa disbalansom lijevo</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Broj organa sa disbalansom desno</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Prevlast energije lijevo</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Prevlast energije desno</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Otpornost</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energetska rezerva</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Balans simpatikus/parasimpatikus</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Doshas</source>
        <translation>Doše</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Nizak</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optimalan</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Povišen</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Visok</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Veoma visok</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Prekomjeran</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Nizak</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Snižen</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Optimalan</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Uvećan</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Visok</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Visok</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Umjeren</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Optimalan</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>Veoma nizak</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Nizak</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>Snižen</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Optimalan</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>Visok</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Nizak</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Snižen</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Prosječan</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Normalan</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Visok</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Nizak</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Snižen</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Optimalan</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Uvećan</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Visok</translation>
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
        <translation>GGGG</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Detalji energetske slike</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Prosječan intenzitet sjaja</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Pređite mišem preko slike da biste odabrali organ ili sistem.</translation>
    </message>
</context>
<context>
    <name>AuraSector</name>
    <message>
        <source>%1 (sector: %2)</source>
        <translation>%1 (sektor: %2)</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Lijevo</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Sprijeda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Uporedi</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energetsko polje</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Prikaži uravnoteženi prikaz</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Pređite mišem preko čakre da biste vidjeli njen opis</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Prije - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Poslije - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Sačuvaj energetsko polje</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energetsko polje)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG datoteke (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(čakre)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Uporedi polja</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Svi sistemi</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmovi</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum rođenja</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Prikaži od</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dan</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Fizički ciklus</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Emocionalni ciklus</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intelektualni ciklus</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>Uređivač skripti</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>The scan whose data the parameters below come from (a data source, not source code)</extracomment>
        <translation>Izvor</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pretraga</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Unesite naziv parametra...</translation>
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
        <translation>Otvori</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Sačuvaj kao</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Zalijepi</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponovi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Pokreni</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Pokreni sve</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvezi</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>Izvezi slike prstiju</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Umetni</translation>
    </message>
    <message numerus="yes">
        <source>The script was stopped: it ran longer than %n second(s).</source>
        <translation>
            <numerusform>Skripta je zaustavljena: radila je duže od %n sekunde.</numerusform>
            <numerusform>Skripta je zaustavljena: radila je duže od %n sekunde.</numerusform>
            <numerusform>Skripta je zaustavljena: radila je duže od %n sekundi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Neobrađeni izuzetak u redu %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rezultati za %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Dokument je izmijenjen.
Želite li sačuvati izmjene?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Otvori skriptu</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Skripte (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Sačuvaj skriptu</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Odaberite folder za čuvanje slika</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Sljedeće slike se nisu mogle sačuvati:
%1</translation>
    </message>
    <message>
        <source>Image %1x%2</source>
        <translation>Slika %1x%2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Nije moguće otvoriti „%1“</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>Nije moguće pisati u datoteku „%1“</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zaustavi</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Kalibracija nije uspjela. Provjerite vezu kalibracionog kabla i pokušajte ponovo. Ako se problem nastavi, obratite se lokalnom zastupniku.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Greška pri izračunavanju podataka. Pokušajte ponovo.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Pogrešan položaj titanijumskog cilindra.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Kalibracija uređaja nije moguća.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>Postavke snimanja</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Položaj elipse</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektar</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatski</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručno</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Prikaži sektore</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Resetuj položaj elipse</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Prikaži konture</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Unutrašnji šum</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Unutrašnji šum, %</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Opće</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipa</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serijski broj</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Poluprečnik oblasti analize</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Preuzmi sliku</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parametri uređaja</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamika</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Snimaj video</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Uređaj nije povezan</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG datoteke (*.png)</translation>
    </message>
    <message>
        <source>Cannot save the picture to %1.</source>
        <translation>Slika se ne može sačuvati u %1.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiraj u međuspremnik</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Veličina slike</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimenzije elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Poluprečnik unutrašnjeg kruga</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normalizovana površina</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Prosječan intenzitet sjaja</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Dužina unutrašnje konture</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Poluprečnik unutrašnje konture</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Dužina vanjske konture</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Poluprečnik vanjske konture</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Koeficijent entropije</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Koeficijent oblika</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametri spektra</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Najveći intenzitet</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Najmanji intenzitet:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Srednji intenzitet:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Vršni intenzitet:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Širina spektra:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Položaj histograma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intenzitet:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Broj piksela:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Prikaži originalnu sliku</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energetska paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastna paleta</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Lista kartica</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Dodaj karticu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Izmijeni</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Filtriraj po oznaci</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Zalijepi</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Zalijepi eksperiment</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Unesite tekst za pretragu...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Izbrisati korisnika &lt;b&gt;%1&lt;/b&gt;?</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>Zaključci</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Spol</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum rođenja</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>F</source>
        <translation>Ž</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>Broj čakre</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Naziv čakre</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Naziv centra</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Boja</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Projekcija na fizički nivo</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Ključne riječi</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>Kontrolisano osjećanje</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Psihološki aspekti</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Fizički aspekti</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Funkcionalne manifestacije</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Efekat rada sa čakrom</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Alternativna boja</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Poravnanje</translation>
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
        <translation>crvena</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Kraj kičme između anusa i genitalija, područje međice</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>životna sila, moć, izdržljivost</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Zemlja</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>energija Zemlje</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>čulo mirisa</translation>
    </message>
    <message>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>sigurnost, razboritost, strpljenje, budnost, sebičnost, samoodbrana, borba</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>nadbubrežna žlijezda, skelet, kičma, kičmena moždina, bubrezi, rektum</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>reproduktivni sistem, karlica, spolni organi, potencija i funkcije tekućina</translation>
    </message>
    <message>
        <source>movement functions, endurance, vital capacity, inner strength, love of living via body fitness</source>
        <translation>funkcije kretanja, izdržljivost, vitalni kapacitet, unutrašnja snaga, ljubav prema životu kroz fizičku kondiciju</translation>
    </message>
    <message>
        <source>strengthening of the immunity, cheerfulness, endurance, decisiveness, optimism, regaining the zest for life</source>
        <translation>jačanje imuniteta, vedrina, izdržljivost, odlučnost, optimizam, povratak radosti življenja</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Svadhisthana</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>narandžasta</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4–6 cm ispod pupka, u visini stidne kosti</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>privlačnost, materijalna kreativnost</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Voda</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>životna energija</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>okus</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>strast, samoprocjena, strah, vlastoljublje, agresivnost, prezir, egoizam, štedljivost</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>organi za varenje, crijeva, urogenitalni sistem</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>nadbubrežna žlijezda, kosti, zubi, nokti. Kontrolira i krv, bubrege i mjehur</translation>
    </message>
    <message>
        <source>sexual power, sense of taste, enjoyment of food and of bodily pleasure</source>
        <translation>seksualna snaga, čulo okusa, uživanje u hrani i tjelesnim zadovoljstvima</translation>
    </message>
    <message>
        <source>spiritual growth, success in material and creative work</source>
        <translation>duhovni rast, uspjeh u materijalnom i stvaralačkom radu</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>žuta</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5–7 cm iznad pupka, solarni pleksus</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>volja, istrajnost, moć, odlučnost</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Vatra</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>moralnost</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>vid</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation>samoizražavanje, samopotvrđivanje, hrabrost, emotivnost, entuzijazam, lukavstvo, strah</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>želudac, gušterača, egzokrine žlijezde, jetra, solarni pleksus</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>gušterača, jetra, sistem za varenje, slezina, žučni mjehur i donji dio leđa</translation>
    </message>
    <message>
        <source>coordination of movements, perception of one&apos;s own body</source>
        <translation>koordinacija pokreta, opažanje vlastitog tijela</translation>
    </message>
    <message>
        <source>viability, longevity, health, organising ability, clear speech</source>
        <translation>vitalnost, dugovječnost, zdravlje, organizacione sposobnosti, jasan govor</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Anahata</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zelena</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>središte grudnog koša</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>ljubav, dobrota, saosjećanje, harmonija</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Zrak</translation>
    </message>
    <message>
        <source>love</source>
        <translation>ljubav</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>čulo dodira</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>dužnost, odgovornost, empatija, ljubav prema bližnjem, neodlučnost</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>kardiovaskularni sistem, krvotok, pluća, štitna žlijezda, mliječne žlijezde</translation>
    </message>
    <message>
        <source>love, tenderness, tactile sensitivity</source>
        <translation>ljubav, nježnost, osjetljivost na dodir</translation>
    </message>
    <message>
        <source>control of feelings, confidence, harmony of Yang and Yin</source>
        <translation>kontrola osjećanja, samopouzdanje, harmonija janga i jina</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Vishuddha</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azurna</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>korijen vrata, timus</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>kreativnost, harmonija, smirenost, samoostvarenje</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Eter</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>kreativnost</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>sluh</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>emocije, inspiracija, stvaranje, društvenost, emocionalno-duhovna aktivnost</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>kičmena moždina, grlo, vrat, jednjak, srce, pluća</translation>
    </message>
    <message>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>štitna žlijezda, vrat, grlo, glas, disajni putevi, gornji dio pluća, raspoloženje i energija</translation>
    </message>
    <message>
        <source>breathing, voice, swallowing, creative expression</source>
        <translation>disanje, glas, gutanje, kreativno izražavanje</translation>
    </message>
    <message>
        <source>calmness, clear voice, poetic and prophetic gifts</source>
        <translation>smirenost, jasan glas, pjesnički i proročki dar</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Ajna</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>plava</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>središte mozga, epifiza</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>mudrost, volja</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svjetlost</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>um, intuicija</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>intuicija</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation>razum, volja, intelekt, logika, empatija, inspiracija, usmjerenost, analiza, mašta</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>mozak, hipofiza, hipotalamus, glava, nervni sistem</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>hipofiza i epifiza, endokrini sistem, lijeva moždana hemisfera, nos, oči, sinusi, nervni sistem</translation>
    </message>
    <message>
        <source>visions, imagination, clairvoyance</source>
        <translation>vizije, mašta, vidovitost</translation>
    </message>
    <message>
        <source>insight into the essence of things, of past, present and future</source>
        <translation>uvid u suštinu stvari, prošlosti, sadašnjosti i budućnosti</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Sahasrara</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>ljubičasta</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>tjeme, vrh glave</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>kozmičko opažanje, nadsvijest, jedinstvo</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>volja, svijest, kreativnost</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>kolektivni um</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>duhovnost, mudrost, prosvjetljenje, samoostvarenje, nesebičnost, integritet</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>mozak, epifiza, koža, reprodukcija, hormonska ravnoteža</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>hipotalamus, veliki mozak, desna moždana hemisfera, hipofiza, centralni nervni sistem, podsvjesni procesi</translation>
    </message>
    <message>
        <source>abstract thinking, super-consciousness</source>
        <translation>apstraktno mišljenje, nadsvijest</translation>
    </message>
    <message>
        <source>super-consciousness, universal consciousness, calm</source>
        <translation>nadsvijest, univerzalna svijest, mir</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Autonomic Nervous System Centers ANS Centers&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Centri autonomnog nervnog sistema (centri ANS)&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>Organi i sistemi pod kontrolom:</translation>
    </message>
    <message>
        <source>Physical aspects:</source>
        <translation>Fizički aspekti:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>Psihološki aspekti:</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Psychosomatic approach&lt;/h3&gt;&lt;p&gt;Chakras connect the energetic state of the organs with psychological states. The chakra sectors follow Ayurvedic medicine and differ from the finger sectors of the fingers view. The size of a centre is the energy of its sectors; its left or right orientation is the difference between the energies of the two hands.&lt;/p&gt;&lt;p&gt;The grey/green corridor is normal, the yellow corridors show an average and the red corridors a high deviation. The left side of the chart stands for social life and extroversion, the right side for private life and introversion.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Psihosomatski pristup&lt;/h3&gt;&lt;p&gt;Čakre povezuju energetsko stanje organa sa psihološkim stanjima. Sektori čakri prate ajurvedsku medicinu i razlikuju se od sektora prstiju u prikazu prstiju. Veličina centra je energija njegovih sektora; njegovo usmjerenje lijevo ili desno je razlika između energija dvije ruke.&lt;/p&gt;&lt;p&gt;Sivo-zeleni koridor je normalan, žuti koridori pokazuju srednje, a crveni veliko odstupanje. Lijeva strana grafikona označava društveni život i ekstravertnost, desna privatni život i introvertnost.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Theme: survival, security and physical vitality. Extreme introversion: withdrawal into worries about safety, distrust and little drive to act. Extreme extraversion: restless activity, greed and aggressiveness in defending one&apos;s own.</source>
        <translation>Tema: opstanak, sigurnost i tjelesna vitalnost. Izrazita introvertnost: povlačenje u brige o sigurnosti, nepovjerenje i slab poriv za djelovanjem. Izrazita ekstravertnost: nemirna aktivnost, pohlepa i agresivnost u odbrani svoga.</translation>
    </message>
    <message>
        <source>Theme: desire, pleasure and material creativity. Extreme introversion: suppressed desires, shyness and guilt about pleasure. Extreme extraversion: dependence on pleasure and on the approval of others, excess in food and relationships.</source>
        <translation>Tema: želja, užitak i materijalna kreativnost. Izrazita introvertnost: potisnute želje, stidljivost i osjećaj krivice zbog užitka. Izrazita ekstravertnost: ovisnost o užitku i o odobravanju drugih, neumjerenost u hrani i u odnosima.</translation>
    </message>
    <message>
        <source>Theme: will, self-esteem and personal power. Extreme introversion: low self-esteem, indecision and avoiding conflicts. Extreme extraversion: the need to dominate and control, ambition at any price and anger.</source>
        <translation>Tema: volja, samopoštovanje i lična snaga. Izrazita introvertnost: nisko samopoštovanje, neodlučnost i izbjegavanje sukoba. Izrazita ekstravertnost: potreba za dominacijom i kontrolom, ambicija po svaku cijenu i ljutnja.</translation>
    </message>
    <message>
        <source>Theme: love, compassion and relationships. Extreme introversion: emotional distance, loneliness and fear of being hurt. Extreme extraversion: self-sacrifice, jealousy and losing oneself in the needs of others.</source>
        <translation>Tema: ljubav, saosjećanje i odnosi. Izrazita introvertnost: emocionalna distanca, usamljenost i strah od emocionalne povrede. Izrazita ekstravertnost: samopožrtvovanje, ljubomora i gubljenje sebe u potrebama drugih.</translation>
    </message>
    <message>
        <source>Theme: communication, self-expression and creativity. Extreme introversion: difficulty in expressing oneself and holding back one&apos;s ideas. Extreme extraversion: talking too much, not listening and the need to be heard.</source>
        <translation>Tema: komunikacija, samoizražavanje i kreativnost. Izrazita introvertnost: teškoće u izražavanju i zadržavanje vlastitih ideja za sebe. Izrazita ekstravertnost: pretjerana pričljivost, nesposobnost slušanja i potreba da se bude saslušan.</translation>
    </message>
    <message>
        <source>Theme: intellect, intuition and insight. Extreme introversion: living in one&apos;s thoughts, brooding and detachment from reality. Extreme extraversion: imposing one&apos;s views, suspicion of the motives of others and intellectual arrogance.</source>
        <translation>Tema: intelekt, intuicija i uvid. Izrazita introvertnost: život u vlastitim mislima, neprestano premišljanje i odvojenost od stvarnosti. Izrazita ekstravertnost: nametanje vlastitih stavova, sumnjičavost prema motivima drugih i intelektualna arogancija.</translation>
    </message>
    <message>
        <source>Theme: spirituality, meaning and unity. Extreme introversion: isolation from the world and a sense of meaninglessness. Extreme extraversion: a mission to save others, spiritual pride and losing touch with everyday life.</source>
        <translation>Tema: duhovnost, smisao i jedinstvo. Izrazita introvertnost: izolacija od svijeta i osjećaj besmisla. Izrazita ekstravertnost: misija spašavanja drugih, duhovna oholost i gubitak dodira sa svakodnevnim životom.</translation>
    </message>
    <message>
        <source>Nervous system center 1</source>
        <translation>Nervni centar 1</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>Nervni centar 2</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>Nervni centar 3</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>Nervni centar 4</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>Nervni centar 5</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>Nervni centar 6</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>Nervni centar 7</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>Aplikacija</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Asimetrija</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Poravnanje</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Poravnanje</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Prosječna energija</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Podaci o nervnom centru</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Podaci o čakri</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Extravert</source>
        <translation>Ekstravert</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Društveni život</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Prema drugima</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Posao</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Introvert</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Unutrašnje emocije</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Prema sebi</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Poravnanje</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>Dinamika čakri</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>Asimetrija čakre %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lijevo</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Sprijeda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Prikaži originalnu sliku</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energetska paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastna paleta</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>Uporedi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Obriši sve</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>Poređenjem tri uzastopna skeniranja dobivate dodatne informacije uz analizu psihoemocionalnog stanja.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Ukloniti iz poređenja?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Napravljeno (trajanje)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare parameters</source>
        <translation>Uporedi parametre</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Štampaj</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Način života</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Uporedi</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energetsko polje</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doše</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagram</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energetski dijagram</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Dijagram površine</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Prsti</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafikoni</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Neurodinamika</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazad</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Izvještaj</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvezi</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Krive</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Dijagrami</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Oblak</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Sred.</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Prikaz u boji</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervni centri</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Energija lijevo</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Energija sprijeda</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Energija desno</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Poravnanje čakri</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Poravnanje nervnih centara</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Učitavanje... (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Cijela slika</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Poređenje: %1 - krive</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Poređenje: %1 - dijagrami</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Poređenje: %1 - oblak</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Poređenje: %1</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Poređenje: %1 - statistika</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Poređenje energetskih polja</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Poređenje dijagrama</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Balans: %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Uporedi polja</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG datoteke (*.png)</translation>
    </message>
    <message>
        <source>The table could not be written.</source>
        <translation>Tabela se nije mogla zapisati.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodinamičke karakteristike</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>Energetska rezerva* %1%</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>Slika se nije mogla sačuvati:
%1</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Veoma nizak</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nizak</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimalan</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Visok</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Veoma visok</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Pregled prije štampanja</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Sačuvaj kao PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvezi</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG datoteke (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be written to %1.</source>
        <translation>Slika se nije mogla zapisati u %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF datoteke (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written to %1.</source>
        <translation>PDF datoteka se nije mogla zapisati u %1.</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Image</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Prst</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Prsti i sektori</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sektor</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organi i sistemi</translation>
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
        <translation>Energija</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>Energija L</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Energija D</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Faktor oblika L</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Faktor oblika D</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energetsko polje</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lijevo</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Sprijeda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Način života</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doše</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Odstupanje energije</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odstupanje</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Pršljenovi</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zubi</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagram</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin Jang</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>Jin</translation>
    </message>
    <message>
        <source>Yang</source>
        <translation>Jang</translation>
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
        <translation>GGGG</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>Filter po datumu</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Primijeni</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Obriši</translation>
    </message>
</context>
<context>
    <name>DebugInfoActions</name>
    <message>
        <source>Please enter password</source>
        <translation>Unesite lozinku</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Sačuvaj podatke za otklanjanje grešaka</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>ZIP arhive (*.zip)</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>Konfiguracija uređaja</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektar</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Izolinija</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Rezultati</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>Kontrola kvaliteta</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Nefiltrirana slika</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Prikaži konture</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Prikaži centar slike</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>Centar slike (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija gornjeg sektora, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija donjeg sektora, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija lijevog sektora, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija desnog sektora, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>Razlika gore/dolje, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>Razlika lijevo/desno, %</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Prikaži filtrirani spektar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvezi</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracija</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>Unutrašnja elipsa</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energetski balans</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>Kontrola naelektrisanja</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatski</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Povezivanje... Pričekajte.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Podaci o uređaju</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipa</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serijski broj</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Filter šuma</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručno</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivo</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skeniraj</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Preuzmi sliku</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Učitaj parametre</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Serija skeniranja</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Broj slika</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> sekundi</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parametri uređaja</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>Datoteka se ne može zapisati: %1</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG datoteke (*.png)</translation>
    </message>
    <message>
        <source>The picture cannot be saved to %1.</source>
        <translation>Slika se ne može sačuvati u %1.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Uređaj nije povezan</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>U toku...</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nema slike</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Izvadite metalni cilindar, provjetrite prostor oko staklene elektrode i vratite cilindar na mjesto.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Sljedeći ciklus počinje za %n sekundu</numerusform>
            <numerusform>Sljedeći ciklus počinje za %n sekunde</numerusform>
            <numerusform>Sljedeći ciklus počinje za %n sekundi</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Uspješno</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>Pogrešan unutrašnji poluprečnik: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>Pogrešan energetski balans između gornjeg i donjeg dijela slike: %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>Pogrešan energetski balans između lijevog i desnog dijela slike: %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>Parametri ne postoje</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>Postavljena nova vrijednost: %1</translation>
    </message>
    <message>
        <source>The new value %1 was not written to the device</source>
        <translation>Nova vrijednost %1 nije upisana u uređaj</translation>
    </message>
    <message>
        <source>The device did not confirm the new charge control value. The QC Check is not complete; please run it again.</source>
        <translation>Uređaj nije potvrdio novu vrijednost kontrole naelektrisanja. Kontrola kvaliteta nije završena; pokrenite je ponovo.</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>Kontrola kvaliteta je uspješno završena.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>Zaustavite kontrolu kvaliteta.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiraj u međuspremnik</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Veličina slike</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimenzije elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Poluprečnik unutrašnjeg kruga</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normalizovana površina</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Prosječan intenzitet sjaja</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Dužina unutrašnje konture</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Poluprečnik unutrašnje konture</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Dužina vanjske konture</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Poluprečnik vanjske konture</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Koeficijent entropije</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Koeficijent oblika</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametri spektra</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Najveći intenzitet</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Najmanji intenzitet:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Srednji intenzitet:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Vršni intenzitet:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Širina spektra:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Položaj histograma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intenzitet:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Broj piksela:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Prikaži originalnu sliku</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energetska paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastna paleta</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Podaci o uređaju</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Učitavanje podataka o uređaju...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Greška pri učitavanju podataka</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipa</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Datum pokretanja</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Datum posljednjeg snimanja</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Datum posljednje kalibracije</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Ukupan broj skeniranja</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Ukupan broj snimaka</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serijski broj</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nepoznato</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>Nevažeća povratna vrijednost</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Primijeni izmjene</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Unaprijed definisane postavke</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Učitaj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Vrati zadane vrijednosti</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Unesite ime</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Postavka sa tim imenom već postoji.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Izbrisati postavku?</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Korisnički definisano</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>Desno oko</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Desno uho, nos, maksilarni sinus</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Vilica, zubi desna strana</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Štitna žlijezda, grlo, grkljan, dušnik</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Vilica, zubi lijeva strana</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Lijevo uho, nos, maksilarni sinus</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Lijevo oko</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Moždana zona (kora)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Kičma – vratni dio</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Kičma – grudni dio</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Kičma – slabinski dio</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Krsna kost, prostata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Krsna kost</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Trtična kost, mala karlica, prostata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Trtična kost, mala karlica</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Slijepo crijevo</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Crvuljak</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Uzlazno debelo crijevo</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Poprečno debelo crijevo</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Grudna zona, respiratorni sistem</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Imunološki sistem</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Žučna kesa</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Jetra</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Desni bubreg</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Kardiovaskularni sistem</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Moždana zona (krvni sudovi)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hipofiza</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Štitna žlijezda</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Gušterača</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Nadbubrežna žlijezda</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Urogenitalni sistem</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Slezena</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Nervni sistem</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotalamus</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifiza</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Dvanaestopalačno crijevo</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Vito crijevo</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Respiratorni sistem</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Mliječne žlijezde, respiratorni sistem</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Srce</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Koronarni krvni sudovi</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Silazno debelo crijevo</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Sigmoidno crijevo</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Rektum, prostata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Rektum</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Lijevi bubreg</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Trbušna zona</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Lijevi dio srca</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Tašto crijevo</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Desni dio srca</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Prikaži natpise</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Prikaži naslov</translation>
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
        <translation>Lijevo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Povezana sa elementima</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Upravlja</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Povezana sa sljedećim organima</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Znaci neravnoteže mogu biti</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Za ravnotežu ajurveda preporučuje</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Odstupanje energije</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odstupanje</translation>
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
        <translation>zrak i eter (prostor)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>kretanje, uključujući disanje, cirkulaciju i nervne impulse</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>debelo crijevo, mozak, butine, kosti, bubrezi, mokraćni mjehur, gušterača</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>anksioznost, nesanica, suha koža i problemi sa varenjem</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>topla i hranjiva hrana, rutina i prakse koje potiču uzemljenje i opuštanje</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>vatra i voda</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>varenje, metabolizam i proizvodnja energije</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>tanko crijevo, jetra, slezina, žučni mjehur, bubrezi, srce, gušterača</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>razdražljivost, upale, povišena kiselost i problemi sa kožom</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>hrana koja hladi i smiruje, puna svjesnost i aktivnosti koje potiču mirno i sabrano stanje</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>zemlja i voda</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>struktura i podmazivanje u tijelu</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>želudac, pluća, perikard, trostruki grijač, mokraćni mjehur, gušterača</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>tromost, debljanje, zagušenje i problemi sa disanjem</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>topla i laka hrana, redovna fizička aktivnost i aktivnosti koje potiču i zagrijavaju</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Odstupanje energije</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odstupanje</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Povezana sa elementima</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Upravlja</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Povezana sa sljedećim organima</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Znaci neravnoteže mogu biti</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Za ravnotežu ajurveda preporučuje</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas that govern the physiological and psychological functions of the human body. These doshas are known as Vata, Pitta, and Kapha. According to Ayurvedic philosophy, everyone has a unique combination of these doshas, known as their Prakriti (constitution), which influences their physical, mental, and emotional characteristics. Imbalances in the doshas are believed to be the root cause of various health issues.</source>
        <translation>Ajurveda, drevni medicinski sistem nastao u Indiji, prepoznaje tri osnovne energije ili doše koje upravljaju fiziološkim i psihološkim funkcijama ljudskog tijela: Vata, Pitta i Kapha. Prema ajurvedskoj filozofiji, svaka osoba ima jedinstvenu kombinaciju ovih doša, svoju prakriti (konstituciju), koja utiče na njene tjelesne, mentalne i emocionalne osobine. Smatra se da je neravnoteža doša osnovni uzrok mnogih zdravstvenih problema.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Odstupanje energije</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Podaci o doši</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The server or account changed before the download ended.</source>
        <translation>Server ili račun se promijenio prije završetka preuzimanja.</translation>
    </message>
    <message>
        <source>The server sent another scan than the one in the list.</source>
        <translation>Server je poslao drugo skeniranje, a ne ono s liste.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Uređivanje dokumenta</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Štampaj</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Zalijepi</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponovi</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Podebljano</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kurziv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Podvučeno</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Poravnaj lijevo</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centriraj</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Poravnaj desno</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Poravnaj obostrano</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Boja fonta</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Pozadina</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Umetni sliku</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Postavke stranice</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Datoteka %1 se nije mogla zapisati.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Sačuvaj kao PDF</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Štampaj dokument</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>Dokument se nije mogao odštampati.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Podijeli</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>Uređivanje slike prsta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponovi</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Veličina četkice</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Izmijeni elipsu</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Resetuj elipsu</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Uredi sliku</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Boja popune</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Uređivanje eksperimenta van mreže</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Sačuvaj izmjene</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozorenje</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Greška pri čuvanju datoteke %1</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Edit Style Form</source>
        <translation>Uređivač stilova</translation>
    </message>
    <message>
        <source>Apply style</source>
        <translation>Primijeni stil</translation>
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
        <translation>Energija</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Veoma nizak</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nizak</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalan</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Visok</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Veoma visok</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>energija</translation>
    </message>
    <message>
        <source>left</source>
        <translation>lijevo</translation>
    </message>
    <message>
        <source>right</source>
        <translation>desno</translation>
    </message>
</context>
<context>
    <name>EnergyCompareReport</name>
    <message>
        <source>Energy,%1</source>
        <translation>Energija,%1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Poravnanje</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Boja</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS lijevo</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS desno</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energetski dijagram</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odstupanje</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Način života</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Elevated stress is a meaningful health signal, not merely a sign that you need to &amp;laquo;relax&amp;raquo;. The most effective approach is usually &lt;b&gt;multimodal&lt;/b&gt;: identify the main stressors, restore sleep and daily rhythms, add regular moderate movement, use brief techniques that calm the nervous system, and get professional support when symptoms persist or impair daily functioning. Self-help approaches endorsed by the WHO include grounding, disengaging from unhelpful thoughts, acting on personal values, being kind to yourself and making room for difficult emotions.</source>
        <translation>Povišen stres je važan zdravstveni signal, a ne samo znak da se trebate &amp;laquo;opustiti&amp;raquo;. Najdjelotvorniji je obično &lt;b&gt;sveobuhvatan&lt;/b&gt; pristup: prepoznati glavne stresore, vratiti san i dnevni ritam, uvesti redovno umjereno kretanje, koristiti kratke tehnike koje smiruju nervni sistem i potražiti stručnu pomoć kada simptomi traju ili ometaju svakodnevni život. Među pristupima samopomoći koje preporučuje SZO su uzemljenje, udaljavanje od beskorisnih misli, djelovanje u skladu s vlastitim vrijednostima, blagost prema sebi i davanje prostora teškim emocijama.</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Preporuke</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>Hitne mjere</translation>
    </message>
    <message>
        <source>Breathe slowly for 3-5 minutes, making the exhalation slightly longer than the inhalation, without forcing deep breaths.</source>
        <translation>Dišite polako 3–5 minuta, tako da izdah bude malo duži od udaha, bez forsiranja dubokih udaha.</translation>
    </message>
    <message>
        <source>Take a short walk, stretch, or change environment when tension escalates.</source>
        <translation>Kada napetost raste, kratko prošetajte, istegnite se ili promijenite okruženje.</translation>
    </message>
    <message>
        <source>Reduce simultaneous demands: choose one controllable next action instead of trying to solve everything at once.</source>
        <translation>Smanjite istovremene zahtjeve: izaberite jedan sljedeći korak koji možete kontrolisati umjesto da sve rješavate odjednom.</translation>
    </message>
    <message>
        <source>Limit repeated exposure to distressing news, work messages and social media, particularly before sleep.</source>
        <translation>Ograničite ponavljano praćenje uznemirujućih vijesti, poslovnih poruka i društvenih mreža, naročito prije spavanja.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>Ne držite telefon noću pored kreveta.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>Svakodnevne osnove</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep a consistent sleep and wake schedule of about 7-9 hours for most adults.</source>
        <translation>Najvažniji je dobar san: držite se stalnog vremena spavanja i buđenja, za većinu odraslih oko 7–9 sati.</translation>
    </message>
    <message>
        <source>Build toward regular moderate physical activity; when you feel depleted, start with 10-20 minutes of walking and increase gradually.</source>
        <translation>Postepeno uvedite redovnu umjerenu fizičku aktivnost; kada se osjećate iscrpljeno, počnite s 10–20 minuta hodanja i postepeno povećavajte.</translation>
    </message>
    <message>
        <source>Eat regular, balanced meals and do not use alcohol, nicotine, sedatives or other substances as your main way of coping.</source>
        <translation>Jedite redovno i uravnoteženo i ne koristite alkohol, nikotin, sedative ili druge supstance kao glavni način nošenja sa stresom.</translation>
    </message>
    <message>
        <source>Plan genuine recovery time with enjoyable activities that are not about performance.</source>
        <translation>Planirajte pravo vrijeme za oporavak s prijatnim aktivnostima koje nisu vezane za učinak.</translation>
    </message>
    <message>
        <source>Keep in contact with at least one supportive person: social connection protects you during prolonged stress.</source>
        <translation>Održavajte kontakt s barem jednom osobom koja vas podržava: društvena povezanost štiti vas tokom dugotrajnog stresa.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>Psihološke strategije</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1-2 weeks: triggers, bodily symptoms, thoughts, sleep, caffeine and alcohol, and what helped.</source>
        <translation>Vodite 1–2 sedmice kratak dnevnik stresa: okidači, tjelesni simptomi, misli, san, kofein i alkohol te šta je pomoglo.</translation>
    </message>
    <message>
        <source>Separate the problems you can control from those you cannot: take a small action on the first, and practise acceptance and redirected attention for the second.</source>
        <translation>Odvojite probleme na koje možete uticati od onih na koje ne možete: kod prvih napravite mali korak, a kod drugih vježbajte prihvatanje i preusmjeravanje pažnje.</translation>
    </message>
    <message>
        <source>Consider cognitive-behavioural therapy, mindfulness-based therapy or a structured WHO self-help programme; guided self-help is useful when therapy is hard to reach.</source>
        <translation>Razmislite o kognitivno-bihevioralnoj terapiji, terapiji zasnovanoj na svjesnosti ili strukturiranom programu samopomoći SZO; vođena samopomoć je korisna kada je terapija teško dostupna.</translation>
    </message>
    <message>
        <source>When work is a major contributor, discuss realistic priorities, boundaries, workload and recovery periods rather than relying on individual coping alone.</source>
        <translation>Ako posao znatno doprinosi stresu, razgovarajte o realnim prioritetima, granicama, obimu posla i periodima oporavka umjesto da se oslanjate samo na vlastito nošenje sa stresom.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>U naredne dvije sedmice dajte prednost redovnosti nad intenzitetom:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>Stalno vrijeme odlaska na spavanje i buđenja.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>Dvadeset minuta blagog do umjerenog kretanja većinu dana.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>Pet minuta sporog disanja ili uzemljenja dva puta dnevno.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>Jedan smislen društveni kontakt dnevno ili nekoliko puta sedmično.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>Jedan jasno određen, izvodljiv korak u vezi s glavnim stresorom.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week: sleep, perceived stress, mood, functioning and coping behaviours.</source>
        <translation>Kratak osvrt na kraju svake sedmice: san, doživljeni stres, raspoloženje, funkcionisanje i načini nošenja sa stresom.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of &amp;laquo;trying to relax.&amp;raquo; It reflects sustained activation of the stress response and can affect sleep, concentration, mood, blood pressure, digestion, immunity, and daily functioning. The most effective approach combines immediate calming strategies with longer-term changes and, when necessary, professional support.</source>
        <translation>Visok stres se ne rješava jednostavno &amp;laquo;pokušajem da se opustite&amp;raquo;. On odražava dugotrajnu aktivaciju stresnog odgovora i može uticati na san, koncentraciju, raspoloženje, krvni pritisak, probavu, imunitet i svakodnevno funkcionisanje. Najdjelotvorniji pristup spaja trenutne strategije smirivanja s dugoročnim promjenama i, kada je potrebno, stručnom podrškom.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>Prvi prioriteti</translation>
    </message>
    <message>
        <source>Breathe slowly for 2-5 minutes: inhale gently for about 4 seconds and exhale for about 6; stop if you feel dizzy or uncomfortable.</source>
        <translation>Dišite polako 2–5 minuta: nježno udišite oko 4 sekunde i izdišite oko 6; prestanite ako osjetite vrtoglavicu ili nelagodu.</translation>
    </message>
    <message>
        <source>Reduce stimulation for a while: screens, notifications, caffeine and stressful conversations.</source>
        <translation>Neko vrijeme smanjite podražaje: ekrane, obavještenja, kofein i stresne razgovore.</translation>
    </message>
    <message>
        <source>When you are exhausted or overstimulated, choose a gentle walk or light stretching instead of intense exercise.</source>
        <translation>Kada ste iscrpljeni ili prenadraženi, izaberite mirnu šetnju ili lagano istezanje umjesto intenzivnog vježbanja.</translation>
    </message>
    <message>
        <source>Use a grounding technique: name five things you see, four you feel, three you hear, two you smell and one you taste.</source>
        <translation>Koristite tehniku uzemljenja: nabrojite pet stvari koje vidite, četiri koje osjećate, tri koje čujete, dvije koje mirišete i jednu čiji okus osjećate.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>Ne koristite alkohol, nikotin ili sedative kao glavni način nošenja sa stresom.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>Dnevne preporuke</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule, with a calming wind-down period before bed.</source>
        <translation>Držite se stalnog vremena spavanja i buđenja, uz mirno razdoblje opuštanja prije spavanja.</translation>
    </message>
    <message>
        <source>Get daylight exposure and gentle physical activity during the day.</source>
        <translation>Tokom dana boravite na dnevnom svjetlu i blago se krećite.</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables, whole grains and enough fluid, rather than relying on sugar or excessive caffeine for energy.</source>
        <translation>Jedite redovne obroke s bjelančevinama, povrćem, integralnim žitaricama i dovoljno tečnosti, umjesto da se za energiju oslanjate na šećer ili previše kofeina.</translation>
    </message>
    <message>
        <source>Divide demanding tasks into smaller steps and schedule brief pauses before exhaustion develops.</source>
        <translation>Zahtjevne zadatke podijelite na manje korake i planirajte kratke pauze prije nego što nastupi iscrpljenost.</translation>
    </message>
    <message>
        <source>Protect boundaries around work and communication, especially outside working hours.</source>
        <translation>Čuvajte granice posla i komunikacije, posebno van radnog vremena.</translation>
    </message>
    <message>
        <source>Do one restorative activity a day that is not about performance: nature, music, social connection, mindfulness or a hobby.</source>
        <translation>Svaki dan posvetite jednoj okrepljujućoj aktivnosti koja nije vezana za učinak: priroda, muzika, druženje, svjesnost ili hobi.</translation>
    </message>
    <message>
        <source>For one to two weeks, note your stress triggers, sleep, caffeine, symptoms and recovery, without letting the notes become another source of stress.</source>
        <translation>Jednu do dvije sedmice bilježite okidače stresa, san, kofein, simptome i oporavak, a da bilješke same ne postanu novi izvor stresa.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>Hitni znaci upozorenja</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, severe shortness of breath, fainting, new neurological symptoms or thoughts of self-harm. If you are in immediate danger, contact local emergency services or a crisis service.</source>
        <translation>Odmah potražite ljekarsku pomoć kod bola u grudima, teškog nedostatka zraka, nesvjestice, novih neuroloških simptoma ili misli o samopovređivanju. Ako ste u neposrednoj opasnosti, pozovite hitnu službu ili kriznu službu.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>Praktični zaključak</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>Razuman početni plan:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>Ustalite vrijeme spavanja i obroka.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>Dodajte svakodnevno lagano kretanje i kratke vježbe disanja.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>Smanjite kofein i nepotrebne podražaje.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>Prepoznajte i promijenite glavne stresore.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>Zatražite stručnu procjenu ako simptomi traju, ozbiljni su ili se pogoršavaju.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>Cilj nije ukloniti sav stres, već vratiti sposobnost oporavka između stresnih perioda.</translation>
    </message>
    <message>
        <source>Low energy and high stress reinforce each other: stress impairs sleep, appetite, concentration and recovery, and insufficient recovery makes ordinary demands feel more stressful. Persistent or unexplained fatigue is not automatically &amp;laquo;burnout&amp;raquo;: common medical contributors include anaemia, thyroid disease, diabetes, effects of medication, mood disorders, sleep apnoea, nutritional deficiencies and a recent infection.</source>
        <translation>Niska energija i visok stres međusobno se pojačavaju: stres narušava san, apetit, koncentraciju i oporavak, a nedovoljan oporavak čini uobičajene zahtjeve stresnijim. Dugotrajan ili neobjašnjiv umor nije automatski &amp;laquo;sagorijevanje&amp;raquo;: česti medicinski uzroci su anemija, bolesti štitne žlijezde, dijabetes, djelovanje lijekova, poremećaji raspoloženja, apneja u snu, nedostatak hranjivih tvari i nedavna infekcija.</translation>
    </message>
    <message>
        <source>The most appropriate approach is a medically informed, gradual restoration of sleep, activity, nutrition and psychological recovery, rather than pushing harder or relying on stimulants.</source>
        <translation>Najprikladniji je medicinski utemeljen, postepen oporavak sna, aktivnosti, ishrane i psihičke ravnoteže, umjesto dodatnog forsiranja ili oslanjanja na stimulanse.</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>San kao prvi cilj oporavka</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>Budite se uvijek u isto vrijeme, i vikendom.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and reduce stimulating screen use before bed.</source>
        <translation>Uredite tihu, tamnu i hladnu spavaću sobu i smanjite stimulativnu upotrebu ekrana prije spavanja.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>Izbjegavajte kasne teške obroke, alkohol i kofein pred spavanje.</translation>
    </message>
    <message>
        <source>Ask specifically about sleep apnoea if you snore loudly, choke or gasp during sleep, wake with headaches or are markedly sleepy during the day.</source>
        <translation>Posebno pitajte za apneju u snu ako glasno hrčete, gušite se ili hvatate zrak u snu, budite se s glavoboljom ili ste tokom dana izrazito pospani.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>Blaga, dozirana aktivnost</translation>
    </message>
    <message>
        <source>Begin with manageable movement, such as a 10-20-minute walk, mobility work or gentle cycling, and increase it gradually if your symptoms do not worsen.</source>
        <translation>Počnite s kretanjem koje možete savladati, poput 10–20 minuta hodanja, vježbi pokretljivosti ili lagane vožnje bicikla, i postepeno povećavajte ako se simptomi ne pogoršaju.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of overexertion followed by prolonged recovery.</source>
        <translation>Izbjegavajte obrazac &amp;laquo;sve ili ništa&amp;raquo;: preopterećenje praćeno dugim oporavkom.</translation>
    </message>
    <message>
        <source>Regular activity supports sleep, mood, concentration and quality of life; match its intensity to your current capacity.</source>
        <translation>Redovna aktivnost podržava san, raspoloženje, koncentraciju i kvalitet života; prilagodite njen intenzitet svojim trenutnim mogućnostima.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>Ustalite ishranu i unos tečnosti</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables or fruit, fibre-rich carbohydrates and healthy fats.</source>
        <translation>Jedite redovne obroke s bjelančevinama, povrćem ili voćem, ugljikohidratima bogatim vlaknima i zdravim mastima.</translation>
    </message>
    <message>
        <source>Do not use repeated caffeine or high-sugar foods as your main energy strategy.</source>
        <translation>Ne koristite ponavljani kofein ili jako slatku hranu kao glavnu strategiju za energiju.</translation>
    </message>
    <message>
        <source>Drink enough fluid, and review restrictive diets with a clinician or dietitian, particularly after weight loss or a reduced appetite.</source>
        <translation>Pijte dovoljno tečnosti i restriktivne dijete provjerite s ljekarom ili nutricionistom, posebno nakon gubitka težine ili kod smanjenog apetita.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>Smanjite stresno opterećenje, ne samo reakciju na stres</translation>
    </message>
    <message>
        <source>Make one concrete change to each of your two or three largest stressors: fewer nonessential commitments, boundaries in communication, delegation or protected recovery time.</source>
        <translation>Kod svakog od svoja dva ili tri najveća stresora napravite jednu konkretnu promjenu: manje nebitnih obaveza, granice u komunikaciji, delegiranje ili zaštićeno vrijeme za oporavak.</translation>
    </message>
    <message>
        <source>Practise brief daily down-regulation: slow breathing, progressive muscle relaxation, mindfulness, time in nature or a quiet walk.</source>
        <translation>Svaki dan kratko usporite: sporo disanje, progresivna mišićna relaksacija, svjesnost, vrijeme u prirodi ili mirna šetnja.</translation>
    </message>
    <message>
        <source>Consider psychotherapy or another evidence-based mental-health intervention when anxiety, low mood, irritability, hopelessness or loss of interest persists.</source>
        <translation>Razmislite o psihoterapiji ili drugom naučno utemeljenom tretmanu mentalnog zdravlja ako anksioznost, potištenost, razdražljivost, beznađe ili gubitak interesovanja traju.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>Počnite zapisivati svoje dnevne aktivnosti</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, energy, stress intensity, meals, caffeine and alcohol, menstrual or hormonal symptoms where relevant, pain and problems with thinking, to reveal your triggers.</source>
        <translation>Bilježite vrijeme i kvalitet sna, energiju, jačinu stresa, obroke, kofein i alkohol, po potrebi menstrualne ili hormonske simptome, bol i poteškoće s razmišljanjem, kako biste otkrili svoje okidače.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>Posavjetujte se sa stručnjakom</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>Potražite hitnu pomoć</translation>
    </message>
    <message>
        <source>Seek urgent medical care for fatigue with chest pain, severe shortness of breath, fainting, new neurological weakness or confusion, a persistent high fever, significant unexplained weight loss, black or bloody stools or thoughts of self-harm. Persistent tiredness with weight loss, changes of mood or gasping during sleep also calls for a medical evaluation rather than self-management alone.</source>
        <translation>Odmah potražite ljekarsku pomoć ako umor prate bol u grudima, težak nedostatak zraka, nesvjestica, nova neurološka slabost ili smetenost, dugotrajna visoka temperatura, značajan neobjašnjiv gubitak težine, crna ili krvava stolica ili misli o samopovređivanju. Dugotrajan umor s gubitkom težine, promjenama raspoloženja ili hvatanjem zraka u snu također zahtijeva ljekarski pregled, a ne samo samopomoć.</translation>
    </message>
    <message>
        <source>A practical first goal is a stable baseline rather than peak energy: consistent sleep and wake times, regular nourishing meals, brief daily movement, one structured period of stress reduction and a timely assessment of possible medical causes.</source>
        <translation>Praktičan prvi cilj je stabilna osnova, a ne vrhunska energija: stalno vrijeme spavanja i buđenja, redovni hranjivi obroci, kratko svakodnevno kretanje, jedan planirani period za smanjenje stresa i pravovremena procjena mogućih medicinskih uzroka.</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as inadequate sleep, a poor diet, dehydration, lack of exercise and stress, and it can be linked to medical conditions such as anaemia, vitamin deficiencies, thyroid problems or chronic illness. Lifestyle changes often help; persistent fatigue should prompt a medical evaluation.</source>
        <translation>Niska energija je često posljedica načina života, poput nedovoljno sna, loše ishrane, dehidracije, nedostatka kretanja i stresa, a može biti povezana i s bolestima poput anemije, nedostatka vitamina, problema sa štitnom žlijezdom ili hroničnih bolesti. Promjene načina života često pomažu; dugotrajan umor treba dovesti do ljekarskog pregleda.</translation>
    </message>
    <message>
        <source>Get high-quality sleep of at least 7 hours per night, and have sleep disorders addressed.</source>
        <translation>Spavajte kvalitetno, najmanje 7 sati noću, i liječite poremećaje sna.</translation>
    </message>
    <message>
        <source>Drink enough water throughout the day: even mild dehydration impairs energy.</source>
        <translation>Tokom dana pijte dovoljno vode: i blaga dehidracija smanjuje energiju.</translation>
    </message>
    <message>
        <source>Eat a balanced diet of unprocessed foods, lean proteins, whole grains, fruit and vegetables.</source>
        <translation>Hranite se uravnoteženo: neprerađena hrana, nemasne bjelančevine, integralne žitarice, voće i povrće.</translation>
    </message>
    <message>
        <source>Stay physically active on a regular basis for your cardiovascular health and mood.</source>
        <translation>Budite redovno fizički aktivni radi zdravlja srca i krvnih sudova i dobrog raspoloženja.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques and adjustments to your lifestyle.</source>
        <translation>Savladavajte stres tehnikama opuštanja i prilagođavanjem načina života.</translation>
    </message>
    <message>
        <source>Use Restiva device every night before going to sleep.</source>
        <translation>Koristite uređaj Restiva svake večeri prije spavanja.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>Izbjegavajte teške obroke i dodani šećer koji izazivaju padove energije.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>Pijte 1–2 litra vode dnevno.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>Duga razdoblja sjedenja prekidajte kretanjem ili istezanjem.</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>Nestabilan autonomni nervni sistem (ANS)</translation>
    </message>
    <message>
        <source>Dysfunction or instability of the ANS is often linked to underlying conditions such as neurological diseases, systemic illnesses or injuries, with maladaptive responses of heart rate, blood pressure, breathing and other vital processes.</source>
        <translation>Poremećaj ili nestabilnost ANS-a često je povezan s osnovnim bolestima, poput neuroloških bolesti, sistemskih bolesti ili povreda, s neprilagođenim odgovorima srčanog ritma, krvnog pritiska, disanja i drugih vitalnih procesa.</translation>
    </message>
    <message>
        <source>It can bring orthostatic hypotension, dizziness, fatigue, cardiovascular instability and digestive issues, and the risks rise when it is left untreated.</source>
        <translation>Može izazvati ortostatsku hipotenziju, vrtoglavicu, umor, nestabilnost krvotoka i probavne tegobe, a rizici rastu ako se ne liječi.</translation>
    </message>
    <message>
        <source>It often shows as sympathetic hyperactivity relative to parasympathetic tone.</source>
        <translation>Često se ispoljava kao prekomjerna aktivnost simpatikusa u odnosu na tonus parasimpatikusa.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>Preporuke kod nestabilnog ANS-a</translation>
    </message>
    <message>
        <source>Avoid common triggers: heat, prolonged standing, dehydration, alcohol, very large meals and sudden changes of posture; smaller meals may be better tolerated.</source>
        <translation>Izbjegavajte uobičajene okidače: vrućinu, dugo stajanje, dehidraciju, alkohol, vrlo obilne obroke i nagle promjene položaja; manji obroci se često bolje podnose.</translation>
    </message>
    <message>
        <source>Exercise carefully: start with recumbent cycling, swimming or other exercise that is not upright, move gradually to upright exercise, and never push through significant symptoms.</source>
        <translation>Vježbajte oprezno: počnite s ležećim biciklom, plivanjem ili drugim vježbanjem koje nije u stojećem položaju, postepeno pređite na vježbe u stojećem položaju i nikada ne forsirajte uprkos izraženim simptomima.</translation>
    </message>
    <message>
        <source>Hydration: roughly 2-3 L a day, adjusted individually when you have heart, kidney or blood-pressure problems.</source>
        <translation>Unos tečnosti: otprilike 2–3 l dnevno, individualno prilagođeno kod problema sa srcem, bubrezima ili krvnim pritiskom.</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>Posavjetujte se sa stručnjacima.</translation>
    </message>
    <message>
        <source>Get urgent medical attention for fainting with chest pain, severe shortness of breath, a sustained or very abnormal heart rhythm, new neurological symptoms or rapidly worsening symptoms.</source>
        <translation>Odmah potražite ljekarsku pomoć kod nesvjestice s bolom u grudima, teškog nedostatka zraka, dugotrajnog ili vrlo nepravilnog srčanog ritma, novih neuroloških simptoma ili simptoma koji se brzo pogoršavaju.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) refers to a state where the &amp;laquo;fight or flight&amp;raquo; response is overactive, creating an imbalance with the calming parasympathetic nervous system (PNS). This prolonged overactivation leads to physical, emotional, and hormonal disruptions.</source>
        <translation>Prevlast simpatičkog nervnog sistema (SNS) označava stanje u kojem je reakcija &amp;laquo;bori se ili bježi&amp;raquo; prekomjerno aktivna i narušava ravnotežu sa smirujućim parasimpatičkim nervnim sistemom (PNS). Ova dugotrajna prekomjerna aktivacija dovodi do tjelesnih, emocionalnih i hormonskih poremećaja.</translation>
    </message>
    <message>
        <source>Symptoms: raised heart rate and blood pressure, muscle tension especially in the neck, shoulders and jaw, digestive issues, headaches, excessive sweating, cold hands and feet, tremors, anxiety, restlessness, irritability, difficulty concentrating, sleep problems and hypervigilance.</source>
        <translation>Simptomi: ubrzan puls i povišen krvni pritisak, mišićna napetost, naročito u vratu, ramenima i vilici, probavne tegobe, glavobolje, pojačano znojenje, hladne ruke i stopala, drhtanje, anksioznost, nemir, razdražljivost, poteškoće s koncentracijom, problemi sa snom i pretjerana budnost.</translation>
    </message>
    <message>
        <source>Causes: chronic stress, a poor diet, lack of sleep, emotional trauma, physical injury, inflammation and stressors of the environment.</source>
        <translation>Uzroci: hronični stres, loša ishrana, nedostatak sna, emocionalne traume, tjelesne povrede, upale i stresori iz okruženja.</translation>
    </message>
    <message>
        <source>Long-term effects: high cortisol, thyroid dysfunction, weakened immunity, tissue damage, chronic inflammation and neuropathic pain.</source>
        <translation>Dugoročne posljedice: visok kortizol, poremećaji štitne žlijezde, oslabljen imunitet, oštećenja tkiva, hronične upale i neuropatski bol.</translation>
    </message>
    <message>
        <source>Sleep: restful sleep needs a shift toward parasympathetic dominance; an overactive SNS keeps heart rate, blood pressure, sweating and arousal up, so that falling and staying asleep is difficult.</source>
        <translation>San: okrepljujući san zahtijeva pomak prema prevlasti parasimpatikusa; prekomjerno aktivan SNS održava visokim puls, krvni pritisak, znojenje i uzbuđenje, pa je teško zaspati i prespavati noć.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, meditation, deep breathing and relaxation to calm the overactive SNS.</source>
        <translation>Savladavajte stres svjesnošću, meditacijom, dubokim disanjem i opuštanjem kako biste smirili prekomjerno aktivan SNS.</translation>
    </message>
    <message>
        <source>Choose gentle physical activity such as walking, yoga, Tai Chi or swimming against muscle tension and for your cardiovascular health.</source>
        <translation>Izaberite blagu fizičku aktivnost poput hodanja, joge, tai čija ili plivanja, protiv mišićne napetosti i za zdravlje srca i krvnih sudova.</translation>
    </message>
    <message>
        <source>Prioritize good sleep hygiene to support parasympathetic recovery.</source>
        <translation>Dajte prednost dobroj higijeni sna kako biste podržali parasimpatički oporavak.</translation>
    </message>
    <message>
        <source>Follow a balanced, whole-food diet and limit stimulants such as caffeine and alcohol.</source>
        <translation>Hranite se uravnoteženo i cjelovito i ograničite stimulanse poput kofeina i alkohola.</translation>
    </message>
    <message>
        <source>Practice pacing and avoid overexertion to prevent sympathetic overload.</source>
        <translation>Rasporedite snagu i izbjegavajte prenaprezanje kako biste spriječili preopterećenje simpatikusa.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities to foster relaxation and emotional well-being.</source>
        <translation>Uvrstite hobije i prijatne aktivnosti koje podstiču opuštanje i emocionalno blagostanje.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>Promjene načina života za jači noćni tonus parasimpatikusa</translation>
    </message>
    <message>
        <source>Keep a consistent sleep schedule and a calming bedtime routine, avoid screens for at least an hour before bed, sleep in a dark, cool and quiet bedroom with comfortable bedding, and dim the lights in the evening to support melatonin.</source>
        <translation>Držite se stalnog rasporeda spavanja i smirujućeg večernjeg rituala, izbjegavajte ekrane najmanje sat prije spavanja, spavajte u tamnoj, hladnoj i tihoj sobi s udobnom posteljinom i uveče prigušite svjetla kako biste podržali lučenje melatonina.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>Tehnike disanja i opuštanja</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing to activate the parasympathetic nervous system (PNS).</source>
        <translation>Vježbajte dijafragmalno (duboko trbušno) disanje kako biste aktivirali parasimpatički nervni sistem (PNS).</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>Prije spavanja koristite meditaciju svjesnosti ili vođene vježbe opuštanja.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Restiva&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>Koristite uređaj &lt;b&gt;Restiva&lt;/b&gt; svake večeri u krevetu prije spavanja.</translation>
    </message>
    <message>
        <source>Try grounding practices such as walking barefoot on natural surfaces or using grounding systems.</source>
        <translation>Isprobajte prakse uzemljenja, poput hodanja bosi po prirodnim površinama ili korištenja sistema za uzemljenje.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>Za lakše opuštanje koristite umirujuće mirise poput lavande ili kamilice (aromaterapija).</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>Fizička aktivnost</translation>
    </message>
    <message>
        <source>Do gentle exercises such as yoga, tai chi or meditation during the day or early evening to reduce sympathetic overactivity.</source>
        <translation>Tokom dana ili rano uveče radite blage vježbe poput joge, tai čija ili meditacije kako biste smanjili prekomjernu aktivnost simpatikusa.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>Svake večeri nakon večere prošetajte najmanje 20 minuta.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance means that the body&apos;s &amp;laquo;rest and digest&amp;raquo; state prevails. It supports calmness, relaxation and recovery, but it may also indicate slow reactions and depressed mental activity.</source>
        <translation>Prevlast parasimpatikusa znači da u tijelu preovladava stanje &amp;laquo;odmora i probave&amp;raquo;. Ono podržava smirenost, opuštanje i oporavak, ali može ukazivati i na usporene reakcije i smanjenu mentalnu aktivnost.</translation>
    </message>
    <message>
        <source>It promotes physical and mental well-being, counteracts stress responses and supports homeostasis, the conservation of energy, healing and immune resilience; an excessive dominance may cause low blood pressure, fatigue or slowed digestion.</source>
        <translation>Ono podstiče tjelesno i mentalno blagostanje, djeluje protiv stresnih reakcija i podržava homeostazu, čuvanje energije, zacjeljivanje i imunološku otpornost; pretjerana prevlast može izazvati nizak krvni pritisak, umor ili usporenu probavu.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses is essential for optimal health and resilience.</source>
        <translation>Ravnoteža između prevlasti parasimpatikusa i odgovarajućih reakcija simpatikusa ključna je za optimalno zdravlje i otpornost.</translation>
    </message>
    <message>
        <source>This scan holds no summary results, so there is no data for conclusions.</source>
        <translation>Ovo skeniranje ne sadrži zbirne rezultate, pa nema podataka za zaključke.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>Nalazite se u optimalnoj zoni. Nastavite tako.</translation>
    </message>
    <message>
        <source>This scan holds no figures of the autonomic balance, so there is no data for this section.</source>
        <translation>Ovo skeniranje ne sadrži vrijednosti autonomne ravnoteže, pa za ovaj odjeljak nema podataka.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>Vaša autonomna ravnoteža je u optimalnom stanju. Nastavite tako.</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>Nalazite se u dobroj ravnoteži (homeostazi) s okruženjem. Vaše tjelesne probleme nadoknađuje snaga vašeg tijela i uma. Nastavite tako.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>Vaša ravnoteža (homeostaza) s okruženjem je smanjena. Snaga vašeg tijela i uma ne nadoknađuje u potpunosti vaše tjelesne probleme. Provjerite nivo stresa i energije.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical and psychological problems are not compensated by the power of your body and mind. Check your stress and energy levels. Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>Vaša ravnoteža (homeostaza) s okruženjem je niska. Snaga vašeg tijela i uma ne nadoknađuje vaše tjelesne i psihičke probleme. Provjerite nivo stresa i energije. Obavite opšti pregled tjelesnog stanja. Obratite pažnju na bolove, umor i druge simptome.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>Rezerva vaših mitohondrija je optimalna. Možete koristiti svu snagu svog tijela i uma. Nastavite tako.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>Rezerva vaših mitohondrija je prosječna. Pokušajte izbjegavati jak stres i velika fizička opterećenja. Pazite na san i ishranu.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>Rezerva vaših mitohondrija je smanjena. Pokušajte izbjegavati jak stres i velika fizička opterećenja. Pazite na san i ishranu. Provjerite nivo stresa i energije.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Consult specialist. Check your stress and energy levels.  Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>Rezerva vaših mitohondrija je niska. Da biste izbjegli negativne posljedice, morate pronaći uzrok. Posavjetujte se sa stručnjakom. Provjerite nivo stresa i energije. Obavite opšti pregled tjelesnog stanja. Obratite pažnju na bolove, umor i druge simptome.</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energetska rezerva</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odstupanje</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organi</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Zub</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Meridijani</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Pršljenovi</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Način života</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;by the Lumetra lifestyle team&lt;/i&gt;</source>
        <translation>Zaključci i preporuke o stilu života&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;od tima Lumetra za stil života&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Sljedeće sfere vašeg života treba korigovati:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Vaš stil života je idealan! Kako ste to postigli? Podijelite svoje tajne s drugima.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Vaš stil života je gotovo idealan. Oduševljeni smo!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Imate uobičajen stil života, ali ima prostora za napredak. Možete i bolje.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Vaš stil života je uobičajen, ali možete i bolje!</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Nizak</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Normalan</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Visok</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>Nivo energije: %1</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stres</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Balans simpatikus/parasimpatikus</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Otpornost</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>Energetska rezerva</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Summary</source>
        <translation>Sažetak</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Izvještaj</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Prsti</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Prikaži originalnu sliku</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energetska paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastna paleta</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Sačuvaj sve slike</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva</source>
        <translation>Za individualnu muziku potreban vam je Restiva</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Prikaži uravnoteženi prikaz</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Prikaz u boji</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervni centri</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamika</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Balans jin – jang</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lijeva strana</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Desna strana</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridijan</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Niska&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Snižena&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimalna&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Povišena&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Visoka&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doše</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Način života</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagram</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zubi</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Pršljenovi</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Dijagram površine</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energetski dijagram</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Prikaži optimalni dijagram površine</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Prikaži optimalni energetski dijagram</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Prikaži dijagram površine</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energetski balans</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Energija organa</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organi i sistemi</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analiza energetskog skeniranja</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Preporuke</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmovi</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energetsko polje</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Dijagrami</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin Jang</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Proizvodi</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvezi</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>Pređite mišem da biste vidjeli opis</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>Kako tumačiti?</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Proširi</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stres</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Datoteka se nije mogla zapisati.</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;The palette button in the top left corner of that pop-up window shows the raw image in grey scale. This mode has 256 grades and is more informative for visual analysis than the coloured mode, which has only 10 grades.</source>
        <translation>Stvarnu raspodjelu sektora na svakom prstu vidjet ćete klikom na bilo koji prst – otvorit će se iskačući prozor.&lt;br&gt;&lt;br&gt;Dugme palete u gornjem lijevom uglu tog prozora prikazuje neobrađenu sliku u nijansama sive. Ovaj režim ima 256 nivoa i za vizuelnu analizu je informativniji od režima u boji, koji ima samo 10 nivoa.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is a projection of the sectors of the finger images; it is not an aura. The colours are artificial: the actual glow is grey scale. The raw images are on the &quot;Fingers&quot; tab (click a finger and choose the grey scale mode). They serve for structural analysis and for comparison with the manual &quot;Types of Lumeq/Vorx images&quot;, which you can request from your local Lumetra distributor.</source>
        <translation>Ova kartica služi za vizuelnu procjenu sjaja radi otkrivanja neuobičajenih emisija.&lt;br&gt;&lt;br&gt;Svjetlost oko modela tijela je projekcija sektora slika prstiju, a ne aura. Boje su vještačke: stvarni sjaj je u nijansama sive. Neobrađene slike nalaze se na kartici „Prsti“ (kliknite na prst i odaberite režim sive skale). Služe za strukturnu analizu i za poređenje sa priručnikom „Types of Lumeq/Vorx images“, koji možete zatražiti od lokalnog distributera proizvoda Lumetra.</translation>
    </message>
    <message>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;By TCM 6 meridians have acupuncture points on the hands and 6 on the feet, while the sector diagram is based on Su-Jok. This tab builds a bridge between the two and analyses the TCM meridians through Su-Jok points. Meridians with only one corresponding sector on the hands have no balance.&lt;br&gt;&lt;br&gt;Two parameters are shown:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energy&lt;/i&gt; – the average energy of the meridian&apos;s sectors;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Balance&lt;/i&gt; – the difference between the left and the right sectors, in %.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>Program „Jin Jang“ obuhvata 12 energetskih meridijana tradicionalne kineske medicine (TKM).&lt;br&gt;&lt;br&gt;Prema TKM, 6 meridijana ima akupunkturne tačke na rukama, a 6 na stopalima, dok se dijagram sektora zasniva na Su-Đoku. Ova kartica povezuje ta dva sistema i analizira meridijane TKM preko Su-Đok tačaka. Meridijani sa samo jednim odgovarajućim sektorom na rukama nemaju balans.&lt;br&gt;&lt;br&gt;Prikazana su dva parametra:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energija&lt;/i&gt; – prosječna energija sektora meridijana;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Balans&lt;/i&gt; – razlika između lijevih i desnih sektora, u %.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>More than 30 years of research and application of Vorx technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.&lt;br&gt;&lt;br&gt;Six key areas of life affect the energy state most: &lt;ul&gt;&lt;li&gt;nutrition;&lt;/li&gt;&lt;li&gt;sleeping regime;&lt;/li&gt;&lt;li&gt;hormonal (sexual) activity;&lt;/li&gt;&lt;li&gt;environment;&lt;/li&gt;&lt;li&gt;physical activity (dan tien state);&lt;/li&gt;&lt;li&gt;psychology / state of consciousness.&lt;/li&gt;&lt;/ul&gt;Each area is linked to organs, systems and integral parameters. Click a sphere to see its description.&lt;br&gt;&lt;br&gt;The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>Više od 30 godina istraživanja i primjene tehnologije Vorx pokazalo je da ogromna većina ljudi ima slična odstupanja u energetskom stanju organa i sistema, neposredno povezana sa načinom života.&lt;br&gt;&lt;br&gt;Na energetsko stanje najviše utječe šest ključnih oblasti života: &lt;ul&gt;&lt;li&gt;ishrana;&lt;/li&gt;&lt;li&gt;režim spavanja;&lt;/li&gt;&lt;li&gt;hormonska (seksualna) aktivnost;&lt;/li&gt;&lt;li&gt;životna sredina;&lt;/li&gt;&lt;li&gt;fizička aktivnost (stanje dan tiena);&lt;/li&gt;&lt;li&gt;psihologija / stanje svijesti.&lt;/li&gt;&lt;/ul&gt;Svaka oblast je povezana sa organima, sistemima i integralnim parametrima. Kliknite na sferu da biste vidjeli njen opis.&lt;br&gt;&lt;br&gt;Tabela ispod prikazuje norme za svaku oblast života:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Enneagram of Personality in Lumetra&lt;br&gt;&lt;br&gt;The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.&lt;br&gt;&lt;br&gt;The word comes from the Greek &lt;i&gt;ennea&lt;/i&gt; (nine) and &lt;i&gt;gramma&lt;/i&gt; (something written or drawn). The types form three centres of intelligence:&lt;ul&gt;&lt;li&gt;heart types 2, 3, 4 (emotional);&lt;/li&gt;&lt;li&gt;head types 5, 6, 7 (intellectual);&lt;/li&gt;&lt;li&gt;body types 8, 9, 1 (instinctual).&lt;/li&gt;&lt;/ul&gt;The analysis focuses on the seven types 1 to 7.</source>
        <translation>Eneagram ličnosti u programu Lumetra&lt;br&gt;&lt;br&gt;Eneagram je sistem tipologije ličnosti koji ljude svrstava u devet različitih tipova, od kojih svaki ima svoje ključne motive, strahove, želje i obrasce ponašanja.&lt;br&gt;&lt;br&gt;Riječ potiče od grčkih riječi &lt;i&gt;ennea&lt;/i&gt; (devet) i &lt;i&gt;gramma&lt;/i&gt; (nešto napisano ili nacrtano). Tipovi čine tri centra inteligencije:&lt;ul&gt;&lt;li&gt;tipovi srca 2, 3, 4 (emocionalni);&lt;/li&gt;&lt;li&gt;tipovi glave 5, 6, 7 (intelektualni);&lt;/li&gt;&lt;li&gt;tipovi tijela 8, 9, 1 (instinktivni).&lt;/li&gt;&lt;/ul&gt;Analiza se usredotočuje na sedam tipova, od 1 do 7.</translation>
    </message>
    <message>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.&lt;br&gt;&lt;br&gt;Rooted in Eastern medicine and acupuncture, such charts link each tooth to organs through the meridians and the nervous system. They are not diagnostic tools: an infection or imbalance of an organ may show in its tooth, and the reverse.</source>
        <translation>Veza između oralnog zdravlja i ostatka tijela često se prikazuje tabelom zuba i organa ili meridijana.&lt;br&gt;&lt;br&gt;Takve tabele potiču iz istočne medicine i akupunkture i povezuju svaki zub sa organima preko meridijana i nervnog sistema. One nisu dijagnostičko sredstvo: infekcija ili neravnoteža organa može se pokazati na njegovom zubu, i obrnuto.</translation>
    </message>
    <message>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.&lt;br&gt;&lt;br&gt;Acupuncture points correspond to spinal nerve segments through somatic-visceral reflexes: each organ is connected to specific spinal segments, and points near a vertebra may affect the organs innervated there. So each vertebra is linked to points and organs, and this tab links the organ energies to the vertebrae. The Energy norms are the same as on all other tabs.</source>
        <translation>Prema TKM i nekim savremenim disciplinama integrativne medicine, pršljenovi, nervi i akupunkturne tačke/meridijani međusobno su povezani.&lt;br&gt;&lt;br&gt;Akupunkturne tačke odgovaraju segmentima kičmenih nerava preko somatsko-visceralnih refleksa: svaki organ je povezan sa određenim kičmenim segmentima, a tačke u blizini pršljena mogu utjecati na organe koje on inervira. Tako je svaki pršljen povezan sa tačkama i organima, a ova kartica povezuje energije organa sa pršljenovima. Norme energije su iste kao na svim ostalim karticama.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;A disbalance between the left and the right diagram may mean a temporary reaction to stress, recovery or a beginning illness. More problematic sectors on the right diagram point to problems on the conscious level, more on the left to problems on the subconscious level.&lt;br&gt;&lt;br&gt;The HS parameter (Integral Area) equals the average value of the diagram:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Very Low Integral Area&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low Integral Area&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Normal Integral Area&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High Integral Area&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very High Integral Area&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>Vrijednost za svaki organ i sistem zasniva se na parametru „Površina“ sjaja: odnosu sjaja prsta i sjaja kalibracionog cilindra.&lt;br&gt;&lt;br&gt;Disbalans između lijevog i desnog dijagrama može značiti privremenu reakciju na stres, oporavak ili početak bolesti. Više problematičnih sektora na desnom dijagramu ukazuje na probleme na svjesnom nivou, a više na lijevom na probleme na podsvjesnom nivou.&lt;br&gt;&lt;br&gt;Parametar HS (integralna površina) jednak je prosječnoj vrijednosti dijagrama:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Veoma niska integralna površina&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Niska integralna površina&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Normalna integralna površina&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Visoka integralna površina&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Veoma visoka integralna površina&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are those of the &quot;Balance&quot; and &quot;Organs energy&quot; tabs. Compare the left and the right diagram as on the area diagram: a disbalance may mean a temporary reaction to stress, recovery, a beginning illness, or problems on the conscious (right) or subconscious (left) level. Look for the highest and the lowest organs, and compare scans in the compare mode.&lt;br&gt;&lt;br&gt;The «Show Area diagram» button overlays both diagrams to find the biggest and the smallest (or negative) gaps.&lt;br&gt;&lt;br&gt;The Energy Reserve percentage is experimental and has no norms yet.</source>
        <translation>Vrijednost za svaki organ i sistem zasniva se na parametru „Energija“ (površina * intenzitet * korekcioni koeficijent).&lt;br&gt;&lt;br&gt;Vrijednosti su iste kao na karticama „Balans“ i „Energija organa“. Uporedite lijevi i desni dijagram kao na dijagramu površine: disbalans može značiti privremenu reakciju na stres, oporavak, početak bolesti ili probleme na svjesnom (desno) ili podsvjesnom (lijevo) nivou. Potražite organe sa najvišim i najnižim vrijednostima i uporedite skeniranja u režimu poređenja.&lt;br&gt;&lt;br&gt;Dugme „Prikaži dijagram površine“ preklapa oba dijagrama kako biste pronašli najveća i najmanja (ili negativna) odstupanja.&lt;br&gt;&lt;br&gt;Procenat energetske rezerve je eksperimentalni i još nema norme.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands.&lt;br&gt;&lt;br&gt;Dimmed columns mean an imbalance below 20% (normal), highlighted columns an imbalance over 20%. A temporary imbalance is a normal adaptation: look for columns that are imbalanced in several scans (one scan in four may be a temporary adaptation). An imbalance over 40% is significant even in one scan (its value is on the &quot;Organs energy&quot; tab).&lt;br&gt;&lt;br&gt;&lt;i&gt;Hint:&lt;/i&gt; concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>Lista organa i sistema koji imaju sektore na obje ruke.&lt;br&gt;&lt;br&gt;Zatamnjeni stubići označavaju disbalans ispod 20% (normalno), istaknuti disbalans iznad 20%. Privremeni disbalans je normalna adaptacija: tražite stubiće koji su u disbalansu u više skeniranja (jedno skeniranje od četiri može biti privremena adaptacija). Disbalans iznad 40% značajan je i u jednom skeniranju (njegova vrijednost je na kartici „Energija organa“).&lt;br&gt;&lt;br&gt;&lt;i&gt;Savjet:&lt;/i&gt; usredotočite se na najviše 3 organa sa najvećim disbalansom.</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;&lt;br&gt;The values equal those of the &quot;Balance&quot; tab and the &quot;Energy reserve&quot; diagrams, plus the averages of the systems. The left square shows the Energy, the right square the Balance; the values follow the name in brackets in the same order. Most digestive organs have sectors on one hand only and therefore show the Energy alone.</source>
        <translation>Potpuna lista organa i sistema sa odgovarajućim nivoima energije i balansa.&lt;br&gt;&lt;br&gt;Vrijednosti su jednake onima na kartici „Balans“ i na dijagramima „Energetska rezerva“, uz prosjeke sistema. Lijevi kvadrat prikazuje energiju, desni balans; vrijednosti slijede iza naziva u zagradama, istim redoslijedom. Većina organa za varenje ima sektore samo na jednoj ruci, pa prikazuje samo energiju.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.&lt;br&gt;&lt;br&gt;Without a date of birth on the card the Biorhythms tab is not shown. Each cycle has its own wavelength. You can choose the months of the forecast. Days when all three cycles are at the bottom may be difficult for the person.</source>
        <translation>Ovaj grafikon zavisi od datuma rođenja, jer se sva 3 bioritma – fizički, emocionalni i intelektualni – izračunavaju od tog datuma.&lt;br&gt;&lt;br&gt;Bez datuma rođenja na kartici kartica „Bioritmovi“ se ne prikazuje. Svaki ciklus ima svoju talasnu dužinu. Možete odabrati mjesece prognoze. Dani kada su sva tri ciklusa na dnu mogu biti teški za osobu.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Učitavanje...</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Sačuvaj muziku</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(muzika)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3 datoteke (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Pravljenje muzike na osnovu poravnanja ovog centra</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Pravljenje muzike na osnovu poravnanja ove čakre</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(proizvodi)</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organi</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Zub</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Skupi</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>server</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Preuzimanje nije uspjelo: %1</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energetsko polje)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG datoteke (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>Slika se nije mogla sačuvati:
%1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Sačuvaj energetsko polje</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(dijagram površine)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(energetski dijagram)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(balans %1)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(energija organa)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(jin jang)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(bioritmovi)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(prsti)</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(balans organa)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Odaberite folder za čuvanje slika</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Sljedeće slike se nisu mogle sačuvati:
%1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(Zaključci)</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Lumetra parameters and characterizes the level of physiological stress.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Calm&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Increased&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very high&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Excessive&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy of the whole body:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Decreased&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Heightened&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Balance sympathetic/parasympathetic&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; Joules) – the energy difference of the left and the right side:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Medium&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Resilience&lt;/b&gt; – the ability to recover after stress:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy Reserve&lt;/b&gt; – the energy the body can draw on:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;low level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;lowered level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;averaged level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;normal level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;high level&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;&lt;b&gt;Indeks stresa&lt;/b&gt; izračunava se na osnovu skupa parametara programa Lumetra i opisuje nivo fiziološkog stresa.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Smireno&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimalno&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Povišeno&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Visoko&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Veoma visoko&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Prekomjerno&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energija&lt;/b&gt; – energija cijelog tijela:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Niska&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Smanjena&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimalna&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Povišena&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Visoka&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Balans simpatikus/parasimpatikus&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; J) – razlika energije lijeve i desne strane:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimalan&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Umjeren&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Visok&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Otpornost&lt;/b&gt; – sposobnost oporavka poslije stresa:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimalna&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Niska&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energetska rezerva&lt;/b&gt; – energija na koju tijelo se može osloniti:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;nizak nivo&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;snižen nivo&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;prosječan nivo&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;normalan nivo&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;visok nivo&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>Energetska rezerva* %1%</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Za individualnu muziku potreban vam je Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>Partner products</source>
        <translation>Proizvodi partnera</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <source>Reformer</source>
        <translation>Reformator</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Pomagač</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>Postigač</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>Individualista</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Istraživač</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>Entuzijasta</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>Mirotvorac</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>Lojalista</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>Izazivač</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Reformer is moved by a deep wish to be good, to live with integrity and to set right what is wrong. At its core lies the fear of being corrupt, flawed or blameworthy, so it holds itself to high standards and watches its own impulses closely. Its energy is associated with the root centre, the base of stability, security and groundedness: when this centre is steady, the Reformer&apos;s ideals rest on firm ground instead of on constant effort.</source>
        <translation>&lt;b&gt;Tip 1 – Reformator&lt;/b&gt;&lt;br&gt;&lt;br&gt;Reformatora pokreće duboka želja da bude dobar, da živi čestito i da ispravi ono što nije u redu. U njegovoj srži leži strah da će biti iskvaren, manjkav ili kriv, pa sebi postavlja visoke standarde i pažljivo motri na vlastite porive. Njegova energija povezana je sa korijenskim centrom, osnovom stabilnosti, sigurnosti i uzemljenosti: kada je ovaj centar postojan, ideali Reformatora počivaju na čvrstom tlu umjesto na neprekidnom naporu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Helper is moved by the wish to be loved and to feel needed, and it reaches out to people with warmth, attention and practical care. Its core fear is to be unwanted or unworthy of love for its own sake, so it may measure its value by what it gives. Its energy is associated with the heart centre, the place of love, compassion and connection: when this centre is open in both directions, giving and receiving flow with the same ease.</source>
        <translation>&lt;b&gt;Tip 2 – Pomagač&lt;/b&gt;&lt;br&gt;&lt;br&gt;Pomagača pokreće želja da bude voljen i da se osjeća potrebnim, pa ljudima prilazi s toplinom, pažnjom i praktičnom brigom. Njegov najdublji strah je da neće biti željen ili da nije vrijedan ljubavi sam po sebi, pa svoju vrijednost može mjeriti onim što daje. Njegova energija povezana je sa srčanim centrom, mjestom ljubavi, saosjećanja i povezanosti: kada je ovaj centar otvoren u oba smjera, davanje i primanje teku podjednako lako.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Achiever is moved by the wish to be valuable, admired and successful, and it has a rare gift for setting goals and reaching them. Its core fear is to be worthless without its accomplishments, so it can come to confuse who it is with what it does. Its energy is associated with the solar plexus, the centre of personal power, confidence and self-esteem: when this centre is healthy, drive comes from genuine worth rather than from the need for recognition.</source>
        <translation>&lt;b&gt;Tip 3 – Postigač&lt;/b&gt;&lt;br&gt;&lt;br&gt;Postigača pokreće želja da bude vrijedan, cijenjen i uspješan, i ima rijedak dar da postavlja ciljeve i ostvaruje ih. Njegov najdublji strah je da bez svojih dostignuća ništa ne vrijedi, pa može početi da poistovjećuje ono što jeste s onim što radi. Njegova energija povezana je sa solarnim pleksusom, centrom lične snage, samopouzdanja i samopoštovanja: kada je ovaj centar zdrav, polet izvire iz istinske vrijednosti, a ne iz potrebe za priznanjem.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Individualist is moved by the wish to find its true identity and to live a life of meaning and beauty. Its core fear is to have no significance of its own, to be ordinary or to lack something that others seem to have. Its energy is associated with the throat centre, the centre of authentic self-expression, communication and truth-telling: when this centre flows freely, deep feelings find words, art and honest conversation instead of staying locked inside.</source>
        <translation>&lt;b&gt;Tip 4 – Individualista&lt;/b&gt;&lt;br&gt;&lt;br&gt;Individualistu pokreće želja da pronađe svoj istinski identitet i da živi život ispunjen smislom i ljepotom. Njegov najdublji strah je da nema vlastiti značaj, da je običan ili da mu nedostaje nešto što drugi kao da imaju. Njegova energija povezana je sa grlenim centrom, centrom autentičnog samoizražavanja, komunikacije i iskrenosti: kada ovaj centar slobodno teče, duboka osjećanja nalaze put do riječi, umjetnosti i iskrenog razgovora umjesto da ostanu zaključana unutra.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Investigator is moved by the wish to understand the world and to be capable and competent in it. Its core fear is to be helpless, overwhelmed or intruded upon, so it guards its time, energy and privacy with care. Its energy is associated with the brow centre, the centre of insight, perception and inner knowledge: when this centre is clear, keen observation matures into wisdom that can be shared and applied rather than kept at a safe distance.</source>
        <translation>&lt;b&gt;Tip 5 – Istraživač&lt;/b&gt;&lt;br&gt;&lt;br&gt;Istraživača pokreće želja da razumije svijet i da u njemu bude sposoban i stručan. Njegov najdublji strah je da bude bespomoćan, preopterećen ili ugrožen tuđim upadom, pa brižljivo čuva svoje vrijeme, energiju i privatnost. Njegova energija povezana je sa čeonim centrom, centrom uvida, opažanja i unutrašnjeg znanja: kada je ovaj centar bistar, oštro zapažanje sazrijeva u mudrost koja se može podijeliti i primijeniti umjesto da ostane na sigurnoj udaljenosti.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Loyalist is moved by the wish for security, support and guidance, and it gives great commitment to the people and groups it trusts. Its core fear is to be left without support, alone in an unpredictable world, so it scans ahead for what could go wrong. Its energy is associated with the root centre in its aspect of basic trust, security and safety: when this foundation is firm, vigilance relaxes into calm confidence in oneself and in life.</source>
        <translation>&lt;b&gt;Tip 6 – Lojalista&lt;/b&gt;&lt;br&gt;&lt;br&gt;Lojalistu pokreće želja za sigurnošću, podrškom i smjernicama, i on se snažno posvećuje ljudima i grupama kojima vjeruje. Njegov najdublji strah je da će ostati bez podrške, sam u nepredvidivom svijetu, pa unaprijed motri šta bi moglo da krene naopako. Njegova energija povezana je sa korijenskim centrom u smislu osnovnog povjerenja, sigurnosti i zaštićenosti: kada je ovaj temelj čvrst, budnost se opušta u mirno povjerenje u sebe i u život.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Enthusiast is moved by the wish to be happy, satisfied and free, and it meets life with curiosity, humour and a quick, inventive mind. Its core fear is to be deprived, trapped or stuck in pain, so it keeps many options open and moves on when things become heavy. Its energy is associated with the sacral centre, the centre of pleasure, spontaneity, creativity and emotional fluidity: when this centre is balanced, joy becomes deep and lasting rather than restless.</source>
        <translation>&lt;b&gt;Tip 7 – Entuzijasta&lt;/b&gt;&lt;br&gt;&lt;br&gt;Entuzijastu pokreće želja da bude sretan, zadovoljan i slobodan, pa život dočekuje radoznalošću, humorom i brzim, domišljatim umom. Njegov najdublji strah je da bude uskraćen, zarobljen ili zaglavljen u bolu, pa drži mnoge mogućnosti otvorenim i ide dalje kada stvari postanu teške. Njegova energija povezana je sa sakralnim centrom, centrom užitka, spontanosti, kreativnosti i emocionalne fleksibilnosti: kada je ovaj centar u ravnoteži, radost postaje duboka i trajna, a ne nemirna.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Challenger is moved by the wish to protect itself and those it cares for, and to stay in charge of its own life. Its core fear is to be harmed, controlled or at the mercy of others, so it meets the world with directness and strength. Its energy is associated with the solar plexus in its aspect of will, autonomy and assertive energy: when this centre is balanced, raw power becomes steady, generous leadership that makes room for others.</source>
        <translation>&lt;b&gt;Tip 8 – Izazivač&lt;/b&gt;&lt;br&gt;&lt;br&gt;Izazivača pokreće želja da zaštiti sebe i one do kojih mu je stalo, i da zadrži upravu nad vlastitim životom. Njegov najdublji strah je da bude povrijeđen, kontrolisan ili prepušten tuđoj milosti, pa svijetu prilazi otvoreno i snažno. Njegova energija povezana je sa solarnim pleksusom u smislu volje, samostalnosti i asertivnosti: kada je ovaj centar u ravnoteži, sirova snaga postaje postojano, velikodušno vođstvo koje ostavlja prostor drugima.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Peacemaker is moved by the wish for inner stability and peace of mind, and for harmony with the people and the world around it. Its core fear is loss and separation, so it tends to avoid conflict and to blend with the wishes of others. Its energy is associated with the crown centre, the centre of unity, transcendence and spiritual peace: when this centre is awake, the Peacemaker&apos;s calm is alive and present rather than a way of falling asleep to itself.</source>
        <translation>&lt;b&gt;Tip 9 – Mirotvorac&lt;/b&gt;&lt;br&gt;&lt;br&gt;Mirotvorca pokreće želja za unutrašnjom stabilnošću i duševnim mirom, i za skladom s ljudima i svijetom oko sebe. Njegov najdublji strah su gubitak i razdvajanje, pa izbjegava sukobe i stapa se sa željama drugih. Njegova energija povezana je sa tjemenim centrom, centrom jedinstva, transcendencije i duhovnog mira: kada je ovaj centar budan, mir Mirotvorca je živ i prisutan, a ne način da zaspi za samog sebe.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the inner critic takes over. The Reformer becomes rigid and demanding, first with itself and then with everyone nearby, and small mistakes feel like proof of failure. Anger is rarely shown openly; it is held back behind politeness and self-control and tends to settle in the body as tension in the jaw, shoulders and lower back. Work turns into an endless list of corrections, rest feels undeserved, and pleasure is put off until everything is perfect, which never happens. It may lecture others or insist on one right way, and then feel lonely behind its own standards. Grounding helps a great deal here: slow walks, time barefoot on the earth and a steady daily routine that includes real breaks. Allowing something to be good enough, naming frustration calmly before it hardens into resentment and treating oneself with the patience one would offer a friend let the energy settle and flow again.</source>
        <translation>Kada je energija ovog tipa blokirana ili preaktivna, unutrašnji kritičar preuzima kontrolu. Reformator postaje krut i zahtjevan, najprije prema sebi, a zatim prema svima oko sebe, a sitne greške doživljava kao dokaz neuspjeha. Bijes rijetko pokazuje otvoreno; zadržava ga iza učtivosti i samokontrole, pa se on taloži u tijelu kao napetost u vilici, ramenima i donjem dijelu leđa. Rad se pretvara u beskonačan spisak ispravki, odmor djeluje nezasluženo, a zadovoljstvo se odlaže dok sve ne bude savršeno, što se nikada ne dogodi. Može da drži pridike drugima ili da insistira na jedinom ispravnom načinu, a onda se osjeća usamljeno iza vlastitih mjerila. Uzemljenje ovdje mnogo pomaže: spore šetnje, vrijeme provedeno bosih nogu na zemlji i postojana dnevna rutina sa pravim pauzama. Kada dopusti da nešto bude dovoljno dobro, mirno imenuje frustraciju prije nego što se stvrdne u ogorčenost i prema sebi se odnosi sa strpljenjem kakvo bi pružio prijatelju, energija se smiruje i ponovo teče.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, giving stops being free. The Helper begins to give in order to be loved, anticipates everyone&apos;s needs except its own and quietly keeps count of what it has done. When the care is not returned or noticed, hurt and resentment grow, sometimes voiced as complaints or gentle pressure, sometimes swallowed until they turn into exhaustion. It finds it hard to say no, to ask for help or to accept a compliment, and its sense of worth rises and falls with other people&apos;s moods. The chest may feel tight and the breath shallow, and tiredness builds up because its own rest always comes last. Balance starts with turning some of the attention inward: noticing one&apos;s own needs each day, receiving help without repaying it at once and setting kind but clear limits. Care that includes oneself is more honest and lasts longer.</source>
        <translation>Kada je energija ovog tipa blokirana ili preaktivna, davanje prestaje da bude slobodno. Pomagač počinje da daje kako bi bio voljen, predviđa svačije potrebe osim svojih i tiho vodi računa o svemu što je učinio. Kada njegova briga nije uzvraćena ili primijećena, rastu povrijeđenost i ogorčenost, ponekad izrečene kao prigovori ili blag pritisak, ponekad progutane dok se ne pretvore u iscrpljenost. Teško mu je da kaže ne, da zatraži pomoć ili da prihvati kompliment, a osjećaj vlastite vrijednosti raste i pada s raspoloženjem drugih. Grudi mogu biti stegnute, dah plitak, a umor se gomila jer njegov odmor uvijek dolazi posljednji. Ravnoteža počinje time što dio pažnje usmjeri ka sebi: da svakog dana primijeti vlastite potrebe, prihvati pomoć bez žurbe da je odmah vrati i postavi ljubazne, ali jasne granice. Briga koja uključuje i njega samog iskrenija je i traje duže.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Achiever identifies with its results and its image. Days fill with tasks, targets and comparison, and the inner question changes from how it feels to how it looks. It can work past every sign of tiredness, skip meals and sleep, and adapt itself to whatever seems to earn approval, until it loses touch with its real feelings and wishes. A pause may feel threatening, so rest is treated as wasted time, and success brings less satisfaction than expected. Competitiveness can push people away. A blocked solar plexus may show the opposite way, as low confidence, procrastination and a fear of being seen. It helps to slow the pace on purpose, to keep some time each week free of goals and to ask regularly what one truly wants rather than what would impress. Being valued for who one is, not for what one achieves, restores the inner fire.</source>
        <translation>Kada je energija ovog tipa blokirana ili preaktivna, Postigač se poistovjećuje sa svojim rezultatima i svojim imidžom. Dani se pune zadacima, ciljevima i poređenjem, a unutrašnje pitanje se mijenja iz „kako se osjećam“ u „kako izgledam“. Može da radi preko svakog znaka umora, da preskače obroke i san i da se prilagođava svemu što izgleda da donosi odobravanje, sve dok ne izgubi vezu sa svojim pravim osjećanjima i željama. Pauza može djelovati prijeteće, pa se odmor smatra izgubljenim vremenom, a uspjeh donosi manje zadovoljstva nego što je očekivao. Takmičarski duh može da udalji ljude. Blokiran solarni pleksus može se pokazati i na suprotan način, kao slabo samopouzdanje, odugovlačenje i strah da bude viđen. Pomaže da namjerno uspori tempo, da svake sedmice sačuva malo vremena bez ciljeva i da se redovno pita šta zaista želi, a ne šta bi ostavilo utisak. Kada ga cijene zbog onoga što jeste, a ne zbog onoga što postiže, unutrašnja vatra se obnavlja.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Individualist turns inward and becomes absorbed in its moods. It may feel misunderstood and different from everyone, long for what seems to be missing and compare its life with the lives of others. Feelings are replayed rather than expressed, and everyday tasks seem flat next to the inner drama. The throat may feel tight and words do not come, or they come out in sudden, dramatic bursts. Withdrawal protects it from being hurt, but it also deepens loneliness and melancholy, and creative work may stop because nothing feels authentic enough. Balance returns through simple, honest expression: saying plainly what one feels, writing, singing or humming, and creating something small every day without judging it. Gentle routines and time in nature help the heart feel at home in ordinary life again.</source>
        <translation>Kada je energija ovog tipa blokirana ili preaktivna, Individualista se okreće ka unutra i utapa u svoja raspoloženja. Može se osjećati neshvaćenim i drugačijim od svih, čeznuti za onim što mu se čini da nedostaje i porediti svoj život sa životima drugih. Osjećanja se iznova proživljavaju umjesto da se izraze, a svakodnevni poslovi djeluju blijedo pored unutrašnje drame. Grlo može biti stegnuto i riječi ne dolaze, ili izlaze u iznenadnim, dramatičnim naletima. Povlačenje ga štiti od povreda, ali i produbljuje usamljenost i melanholiju, a stvaralački rad može da stane jer ništa ne djeluje dovoljno autentično. Ravnoteža se vraća kroz jednostavno, iskreno izražavanje: da otvoreno kaže šta osjeća, da piše, pjeva ili pjevuši i da svakog dana stvori nešto malo, ne sudeći o tome. Blage rutine i vrijeme u prirodi pomažu srcu da se ponovo osjeća kao kod kuće u običnom životu.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Investigator retreats into the mind. It collects information, analyses and prepares, yet hesitates to act, as if it could never know enough to begin. Time, energy and feelings are rationed, and contact with people may feel like a demand on limited reserves. It can become detached or secretive, lose touch with the body and forget to eat, move or sleep on time. Thoughts keep circling late into the night, and the head feels heavy while the rest of the body feels distant. When the brow centre is overloaded, insight turns into overthinking; when it is blocked, the inner sense of direction becomes clouded. Helpful steps are practical and physical: regular movement, simple meals at fixed times, quiet periods without screens and sharing an idea with a trusted person before it feels finished.</source>
        <translation>Kada je energija ovog tipa blokirana ili preaktivna, Istraživač se povlači u um. Prikuplja informacije, analizira i priprema se, ali oklijeva da djeluje, kao da nikada ne bi mogao znati dovoljno da počne. Vrijeme, energiju i osjećanja raspoređuje štedljivo, a kontakt s ljudima može doživjeti kao zahtjev prema ograničenim rezervama. Može postati odvojen ili tajnovit, izgubiti vezu s tijelom i zaboraviti da na vrijeme jede, kreće se ili spava. Misli kruže do duboko u noć, glava je teška, a ostatak tijela djeluje daleko. Kada je čeoni centar preopterećen, uvid prelazi u pretjerano razmišljanje; kada je blokiran, unutrašnji osjećaj za pravac postaje zamagljen. Korisni koraci su praktični i tjelesni: redovno kretanje, jednostavni obroci u stalno vrijeme, mirni periodi bez ekrana i dijeljenje neke ideje s osobom od povjerenja prije nego što djeluje dovršeno.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Loyalist&apos;s vigilance turns into anxiety. It imagines what could go wrong, checks and rechecks, and looks for certainty in rules, authorities or other people, only to doubt them in turn. Trust and suspicion alternate quickly, so it may cling to support one day and rebel against it the next. Decisions are postponed while the mind keeps asking for reassurance that never quite arrives. The body lives on alert: the belly is tense, sleep is light and the legs may feel restless, as if the ground were not steady. Such constant worry is tiring for the person and for those close to it. Balance starts with the body and the present moment: slow breathing into the belly, feeling the feet on the floor and a predictable daily rhythm. Small decisions taken on one&apos;s own judgement, and noticing how often things turned out well, rebuild trust step by step.</source>
        <translation>Kada je energija ovog tipa blokirana ili preaktivna, budnost Lojaliste prelazi u anksioznost. Zamišlja šta bi moglo poći naopako, provjerava pa ponovo provjerava i traži izvjesnost u pravilima, autoritetima ili drugim ljudima, samo da bi i u njih onda posumnjao. Povjerenje i sumnja brzo se smjenjuju, pa se jednog dana može čvrsto držati podrške, a već sutradan se protiv nje pobuniti. Odluke se odlažu, dok um neprestano traži uvjeravanje koje nikako da stigne. Tijelo živi u stanju uzbune: stomak je napet, san lak, a noge mogu biti nemirne, kao da tlo nije stabilno. Takva stalna briga iscrpljuje i njega i one koji su mu bliski. Ravnoteža počinje tijelom i sadašnjim trenutkom: sporim disanjem u stomak, osjećajem stopala na podu i predvidivim dnevnim ritmom. Male odluke donesene po vlastitom sudu i primjećivanje koliko su često stvari dobro ispale korak po korak obnavljaju povjerenje.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Enthusiast runs from one experience to the next. Plans multiply, attention scatters, and projects are dropped as soon as something more exciting appears. Boredom and sadness are avoided through constant stimulation: more activity, more entertainment, more plans for the future. Beneath the cheerful surface, restlessness grows, and commitments may feel like traps. The body can be overstimulated and tired at the same time, with irregular sleep and early signs of fatigue ignored. When the sacral centre is blocked instead, joy and creativity go flat and life feels dull. Balance comes from staying with one thing long enough to feel it fully: finishing what was started, allowing quiet evenings, noticing feelings without escaping them and savouring simple pleasures slowly. Depth, not quantity, brings the satisfaction it is looking for.</source>
        <translation>Kada je energija ovog tipa blokirana ili preaktivna, Entuzijasta juri od jednog iskustva do drugog. Planovi se množe, pažnja se rasipa, a projekti se napuštaju čim se pojavi nešto uzbudljivije. Dosadu i tugu izbjegava stalnim podsticajima: više aktivnosti, više zabave, više planova za budućnost. Ispod vedre površine raste nemir, a obaveze mogu djelovati kao zamke. Tijelo može istovremeno biti prenadraženo i umorno, sa neurednim snom i zanemarenim prvim znacima iscrpljenosti. Kada je sakralni centar, naprotiv, blokiran, radost i kreativnost se gase, a život djeluje dosadno. Ravnoteža dolazi kada ostane uz jednu stvar dovoljno dugo da je u potpunosti osjeti: da završi ono što je započeo, dopusti sebi mirne večeri, primjećuje osjećanja ne bježeći od njih i polako uživa u jednostavnim zadovoljstvima. Dubina, a ne količina, donosi zadovoljstvo koje traži.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Challenger&apos;s strength turns into control. It pushes harder, confronts quickly and finds it difficult to accept limits, whether set by others or by its own body. Anger flares easily and vulnerability hides behind toughness, so people nearby may feel overpowered rather than protected. It may take on too much, ignore tiredness and treat rest as weakness, living in constant readiness to fight. Excess may appear in work, food or other habits, as if intensity were the only way to feel alive. When the will is blocked instead, it feels powerless, and the unused energy turns into irritation. Balance returns when strength is used with awareness: pausing before reacting, channelling intensity into physical activity and allowing trusted people to see softer feelings and to help. Protecting rather than dominating restores the generous heart behind its power.</source>
        <translation>Kada je energija ovog tipa blokirana ili preaktivna, snaga Izazivača prelazi u kontrolu. Pritiska jače, brzo ulazi u sukob i teško prihvata granice, bilo da ih postavljaju drugi ili njegovo vlastito tijelo. Bijes lako plane, a ranjivost se krije iza čvrstine, pa se ljudi oko njega mogu osjećati nadjačano, a ne zaštićeno. Može da preuzme previše, zanemari umor i smatra odmor slabošću, živeći u stalnoj spremnosti za borbu. Pretjeranost se može javiti u poslu, hrani ili drugim navikama, kao da je intenzitet jedini način da se osjeti živim. Kada je, naprotiv, blokirana volja, osjeća se nemoćno, a neiskorištena energija prelazi u razdražljivost. Ravnoteža se vraća kada snagu koristi svjesno: da zastane prije nego što reaguje, usmjeri intenzitet u fizičku aktivnost i dopusti ljudima od povjerenja da vide njegova nježnija osjećanja i da mu pomognu. Kada štiti umjesto da dominira, obnavlja se velikodušno srce iza njegove snage.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked, the Peacemaker falls asleep to itself. It avoids conflict by agreeing, postpones its own priorities and fills the day with routine or small distractions instead of what truly matters. It may lose touch with its wishes, opinions and even its anger, which then comes out as quiet stubbornness. Inertia sets in: the body feels heavy, getting started is hard, and time passes without a sense of direction. Outer calm hides inner numbness, and relationships stay pleasant but distant. When the energy is overactive, it may drift into dreams and abstract ideas, far from the body and everyday life. Balance begins with small, concrete steps: naming one personal wish each day and acting on it, moving the body regularly, keeping a simple structure for the day and saying no when something does not fit. Real peace includes oneself.</source>
        <translation>Kada je energija ovog tipa blokirana, Mirotvorac zaspi za samog sebe. Sukobe izbjegava tako što pristaje, odlaže vlastite prioritete i ispunjava dan rutinom ili sitnim razonodama umjesto onim što je zaista važno. Može izgubiti vezu sa svojim željama, mišljenjima, pa čak i sa svojim bijesom, koji onda izlazi kao tiha tvrdoglavost. Nastupa tromost: tijelo je teško, teško je početi, a vrijeme prolazi bez osjećaja za pravac. Vanjski mir skriva unutrašnju obamrlost, a odnosi ostaju prijatni, ali udaljeni. Kada je energija preaktivna, može odlutati u snove i apstraktne ideje, daleko od tijela i svakodnevnog života. Ravnoteža počinje malim, konkretnim koracima: da svakog dana imenuje jednu ličnu želju i postupi prema njoj, da redovno pokreće tijelo, održava jednostavnu strukturu dana i kaže ne kada mu nešto ne odgovara. Pravi mir uključuje i njega samog.</translation>
    </message>
    <message>
        <source>In balance, the Reformer is wise, fair and discerning. Its high standards remain, but they are held with patience and humour, and mistakes are seen as part of learning rather than as failures. It acts from a calm sense of purpose, does the right thing without needing to be right, and accepts that people and situations can be imperfect and still good. Its presence is steady and grounded, and others feel they can rely on it. The energy that once went into criticism becomes practical service: it improves what can be improved, lets go of the rest and inspires others by example rather than by correction. Rest and pleasure find their natural place in its day.</source>
        <translation>U ravnoteži, Reformator je mudar, pravedan i pronicljiv. Njegovi visoki standardi ostaju, ali ih nosi sa strpljenjem i humorom, a greške vidi kao dio učenja, a ne kao neuspjehe. Djeluje iz mirnog osjećaja svrhe, čini ono što je ispravno bez potrebe da uvijek bude u pravu i prihvata da ljudi i situacije mogu biti nesavršeni, a ipak dobri. Njegovo prisustvo je postojano i uzemljeno, i drugi osjećaju da se mogu osloniti na njega. Energija koja je nekada odlazila u kritiku postaje praktična služba: poboljšava ono što se može poboljšati, pušta ostalo i inspiriše druge primjerom, a ne ispravljanjem. Odmor i zadovoljstvo nalaze svoje prirodno mjesto u njegovom danu.</translation>
    </message>
    <message>
        <source>In balance, the Helper loves without conditions. It gives because it wants to, not because it needs something in return, and it can receive care, help and appreciation with the same openness. It knows its own needs and looks after them, so its warmth is steady rather than draining. Its empathy is accurate: it offers what the other person actually needs, which sometimes means stepping back and trusting them to find their own way. Relationships around it become freer and more honest. The heart centre is open in both directions, and compassion reaches itself as naturally as it reaches others, which gives its kindness a quiet, lasting strength.</source>
        <translation>U ravnoteži, Pomagač voli bez uslova. Daje zato što to želi, a ne zato što mu nešto treba zauzvrat, i brigu, pomoć i zahvalnost umije da primi s istom otvorenošću. Poznaje svoje potrebe i vodi računa o njima, pa je njegova toplina postojana, a ne iscrpljujuća. Njegova empatija je precizna: nudi ono što drugoj osobi zaista treba, što ponekad znači da se povuče korak unazad i vjeruje da će ona pronaći svoj put. Odnosi oko njega postaju slobodniji i iskreniji. Srčani centar je otvoren u oba smjera, a saosjećanje stiže do njega samog jednako prirodno kao do drugih, što njegovoj dobroti daje tihu, trajnu snagu.</translation>
    </message>
    <message>
        <source>In balance, the Achiever is authentic, self-assured and genuinely inspiring. It still enjoys goals and achievements, but it chooses them by its own values and no longer needs them to prove its worth. It can rest without guilt, admit uncertainty and celebrate the success of others as sincerely as its own. Its energy, confidence and practical skill go into projects that matter, and its efficiency serves people rather than image. Others are encouraged to grow by its example. The solar plexus is warm and steady: self-esteem rests on who it is, and its drive comes from a quiet inner fire rather than from the need to be admired.</source>
        <translation>U ravnoteži, Postigač je autentičan, siguran u sebe i istinski inspirativan. I dalje uživa u ciljevima i dostignućima, ali ih bira prema vlastitim vrijednostima i više mu ne trebaju da bi dokazao svoju vrijednost. Umije da se odmori bez osjećaja krivice, da prizna nesigurnost i da slavi tuđi uspjeh jednako iskreno kao svoj. Njegova energija, samopouzdanje i praktična vještina ulaze u projekte koji imaju smisla, a njegova efikasnost služi ljudima, a ne imidžu. Njegov primjer podstiče druge da rastu. Solarni pleksus je topao i postojan: samopoštovanje počiva na onome što jeste, a polet izvire iz tihe unutrašnje vatre, a ne iz potrebe da bude predmet divljenja.</translation>
    </message>
    <message>
        <source>In balance, the Individualist is creative, emotionally honest and deeply humane. It knows its feelings well and can express them clearly and kindly without being carried away by them. Instead of searching for what is missing, it finds meaning and beauty in ordinary life and in its own experience, including the painful parts. Its sensitivity becomes a gift: it understands the emotions of others and helps them feel seen. It speaks its truth simply, listens with care and turns inner life into art or conversation. The throat centre flows freely, and identity rests on authenticity rather than on being different.</source>
        <translation>U ravnoteži, Individualista je kreativan, emocionalno iskren i duboko čovječan. Dobro poznaje svoja osjećanja i umije da ih izrazi jasno i blago, a da ga ona ne ponesu. Umjesto da traga za onim što nedostaje, pronalazi smisao i ljepotu u običnom životu i u vlastitom iskustvu, uključujući i njegove bolne dijelove. Njegova osjetljivost postaje dar: razumije emocije drugih i pomaže im da se osjećaju viđenima. Svoju istinu izgovara jednostavno, sluša s pažnjom i pretvara unutrašnji život u umjetnost ili razgovor. Grleni centar slobodno teče, a identitet počiva na autentičnosti, a ne na različitosti.</translation>
    </message>
    <message>
        <source>In balance, the Investigator is perceptive, clear-minded and visionary. Its curiosity and capacity for deep concentration lead to real understanding, and it is willing to share what it knows in ways others can use. It feels competent enough to engage with the world and trusts that its energy will be renewed. It stays connected to the body and to people, takes part in life instead of only observing it and acts on its insights. Its calm, objective view helps others see situations more clearly. The brow centre is open and quiet: knowledge turns into wisdom, and inner knowing guides decisions with simple, steady confidence.</source>
        <translation>U ravnoteži, Istraživač je pronicljiv, bistrog uma i vizionar. Radoznalost i sposobnost duboke koncentracije vode ga do stvarnog razumijevanja, a spreman je da ono što zna podijeli na način koji drugima koristi. Osjeća se dovoljno sposobnim da se angažuje u svijetu i vjeruje da će se njegova energija obnoviti. Ostaje povezan s tijelom i s ljudima, učestvuje u životu umjesto da ga samo posmatra i djeluje u skladu sa svojim uvidima. Njegov miran, objektivan pogled pomaže drugima da jasnije sagledaju situacije. Čeoni centar je otvoren i miran: znanje se pretvara u mudrost, a unutrašnje znanje vodi odluke s jednostavnim, postojanim pouzdanjem.</translation>
    </message>
    <message>
        <source>In balance, the Loyalist is courageous, trustworthy and warm. It has found a secure place within itself, so it can trust its own judgement while staying open to good advice. Its gift for foreseeing problems becomes practical wisdom: it prepares sensibly and then lets go of worry. It is committed to the people and causes it believes in, and it creates cooperation, safety and a sense of belonging around it. Doubt no longer holds it back; it can act even when not everything is certain. The root centre feels firm and settled, the body relaxed and alert, and its loyalty is given freely rather than out of fear of being left alone.</source>
        <translation>U ravnoteži, Lojalista je hrabar, pouzdan i topao. Pronašao je sigurno mjesto u sebi, pa može da vjeruje vlastitom sudu, a da ostane otvoren za dobar savjet. Njegov dar da predvidi probleme postaje praktična mudrost: razumno se pripremi, a zatim pusti brigu. Posvećen je ljudima i ciljevima u koje vjeruje i oko sebe stvara saradnju, sigurnost i osjećaj pripadnosti. Sumnja ga više ne sputava; može da djeluje i kada nije sve izvjesno. Korijenski centar je čvrst i smiren, tijelo opušteno i budno, a njegova odanost poklanja se slobodno, a ne iz straha da će ostati sam.</translation>
    </message>
    <message>
        <source>In balance, the Enthusiast is joyful, grateful and deeply present. Its curiosity and creativity remain, but they are focused: it can stay with one experience, one person or one project and find richness there. It accepts that life includes difficult feelings and can go through them without running away, which makes its happiness real and lasting. Its many ideas turn into concrete achievements, and its optimism lifts the people around it. It enjoys simple pleasures fully and knows when enough is enough. The sacral centre flows freely: spontaneity and playfulness are balanced by steadiness, and contentment comes from within.</source>
        <translation>U ravnoteži, Entuzijasta je radostan, zahvalan i duboko prisutan. Njegova radoznalost i kreativnost ostaju, ali su usmjerene: umije da ostane uz jedno iskustvo, jednu osobu ili jedan projekat i da u njima pronađe bogatstvo. Prihvata da život uključuje i teška osjećanja i može da prođe kroz njih ne bježeći, što njegovu sreću čini stvarnom i trajnom. Njegove brojne ideje pretvaraju se u konkretna dostignuća, a njegov optimizam podiže ljude oko njega. U jednostavnim zadovoljstvima uživa u potpunosti i zna kada je dosta. Sakralni centar slobodno teče: spontanost i razigranost uravnotežene su postojanošću, a zadovoljstvo dolazi iznutra.</translation>
    </message>
    <message>
        <source>In balance, the Challenger is generous, protective and big-hearted. Its great strength is used with restraint and for the good of others: it stands up for those who cannot defend themselves and makes room in which people can grow. It is confident enough to show its softer side, to admit mistakes and to let others lead when that is right. Its directness is honest without being harsh, and its presence gives a sense of safety. It respects the limits of its own body and rests when needed. Will and heart work together: autonomy and assertive energy serve a larger purpose, and its leadership is both strong and kind.</source>
        <translation>U ravnoteži, Izazivač je velikodušan, zaštitnički nastrojen i širokog srca. Svoju veliku snagu koristi uzdržano i za dobro drugih: staje u odbranu onih koji ne mogu sami da se odbrane i stvara prostor u kojem ljudi mogu da rastu. Dovoljno je siguran u sebe da pokaže svoju nježniju stranu, prizna greške i prepusti drugima vođstvo kada je to ispravno. Njegova neposrednost je iskrena, ali ne i gruba, a njegovo prisustvo uliva osjećaj sigurnosti. Poštuje granice vlastitog tijela i odmara se kada je potrebno. Volja i srce rade zajedno: samostalnost i asertivnost služe višoj svrsi, a njegovo vođstvo je i snažno i blago.</translation>
    </message>
    <message>
        <source>In balance, the Peacemaker is serene, present and fully awake to its own life. Its peace is no longer bought by avoiding conflict; it can hold its own position calmly and still listen to others with real openness. It knows what it wants and acts on it with steady energy, while remaining patient and accepting. People feel at ease with it, and it has a natural gift for bringing different views together. It is connected to the body, to others and to something larger than itself. The crown centre is open, and its calm is alive: unity and spiritual peace are felt in everyday life, not only in quiet moments.</source>
        <translation>U ravnoteži, Mirotvorac je spokojan, prisutan i potpuno budan za vlastiti život. Njegov mir se više ne kupuje izbjegavanjem sukoba; umije mirno da zastupa svoj stav i da istovremeno sluša druge sa istinskom otvorenošću. Zna šta želi i djeluje u skladu s tim postojanom energijom, ostajući strpljiv i prijemčiv. Ljudi se pored njega osjećaju opušteno, a ima i prirodan dar da zbliži različite poglede. Povezan je s tijelom, s drugima i s nečim većim od sebe. Tjemeni centar je otvoren, a njegov mir je živ: jedinstvo i duhovni mir osjećaju se u svakodnevnom životu, a ne samo u tihim trenucima.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>Odstupanje</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>rel. jed.</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzitet</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Napravljeno (trajanje)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Napravljeno</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Posljednja skeniranja</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Eksperimenti</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Uporedi</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Pošalji...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Pošalji korisniku</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Filtriraj po datumu</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Filtriraj po tipu</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Izreži radi lijepljenja u drugu karticu</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Zalijepi</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Zalijepi eksperiment</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Unesite tekst za pretragu...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Dodaj bilješku</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Sačuvaj izmjene</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Unesite tekst...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Sve</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Unesite KORISNIČKO IME korisnika programa %1 kome šaljete eksperiment.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Greška pri slanju eksperimenta.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Eksperiment je već poslat.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Nevažeće korisničko ime.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>Eksperiment je poslat.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Izbrisati eksperiment?</translation>
    </message>
    <message>
        <source>These experiments are not downloaded yet and were left out: %1</source>
        <translation>Ovi eksperimenti još nisu preuzeti i izostavljeni su: %1</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Napravljeno (trajanje)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Napravljeno</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Učitavanje...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Greška pri učitavanju datoteke eksperimenta.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Preuzimanje nije uspjelo: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Preuzeta datoteka je oštećena.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Energetska skeniranja</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Od korisnika</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Napravljeno (trajanje)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Napravljeno</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Primljena skeniranja</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Before-After</source>
        <translation>Prije i poslije</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Skeniranje meditacije</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Greška pri povezivanju sa serverom. Provjerite internet vezu.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>Nevažeća povratna vrijednost.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Opcije izvoza</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sektori</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Odaberi sve</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Poništi izbor</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Cijela slika</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Odaberite bar jedan parametar i sektor</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Učitavanje slika...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Promijeni veličinu slike...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Kopiraj sliku u međuspremnik</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Odaberite sliku</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG slike (*.jpg *jpeg)
PNG slike (*.png)</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>Vijesti</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Pročitaj sve</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>Cijela slika</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Desno oko</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Desno uho, nos, maksilarni sinus</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Vilica, zubi desna strana</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Štitna žlijezda, grlo, grkljan, dušnik</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Vilica, zubi lijeva strana</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Lijevo uho, nos, maksilarni sinus</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Lijevo oko</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Moždana zona (kora)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Kičma – vratni dio</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Kičma – grudni dio</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Kičma – slabinski dio</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Krsna kost, prostata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Krsna kost</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Trtična kost, mala karlica, prostata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Trtična kost, mala karlica</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Slijepo crijevo</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Crvuljak</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Uzlazno debelo crijevo</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Poprečno debelo crijevo</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Grudna zona, respiratorni sistem</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Imunološki sistem</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Žučna kesa</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Jetra</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Desni bubreg</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Kardiovaskularni sistem</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Moždana zona (krvni sudovi)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hipofiza</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Štitna žlijezda</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Gušterača</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Nadbubrežna žlijezda</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Urogenitalni sistem</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Slezena</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Nervni sistem</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotalamus</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifiza</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Dvanaestopalačno crijevo</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Vito crijevo</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Respiratorni sistem</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Mliječne žlijezde, respiratorni sistem</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Srce</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Koronarni krvni sudovi</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Silazno debelo crijevo</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Sigmoidno crijevo</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Rektum, prostata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Rektum</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Lijevi bubreg</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Trbušna zona</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Lijevi dio srca</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Tašto crijevo</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Desni dio srca</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Uredi sliku</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Ukloni sliku prsta</translation>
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
        <translation>Ime</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Prst</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Površina (K)</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energija (K)</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Unutrašnja površina</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Unutrašnji šum</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Unutrašnji šum (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzitet</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Normirana površina</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>KE</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>KF</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Dužina unutrašnje konture</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Dužina vanjske konture</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Površina vanjske konture</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Poluprečnik unutrašnje konture</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Poluprečnik vanjske konture</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Nivo šuma</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Početni ugao</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Krajnji ugao</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Površina (K)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Unutrašnja površina</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Unutrašnji šum</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Unutrašnji šum (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzitet</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Normirana površina</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>KE</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>KF</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Dužina unutrašnje konture</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Dužina vanjske konture</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Površina vanjske konture</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Poluprečnik unutrašnje konture</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Poluprečnik vanjske konture</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energija (K)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Početni indeks konture</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Krajnji indeks konture</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Desni palac</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Desni kažiprst</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Desni srednji</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Desni domali</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Desni mali</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Lijevi palac</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Lijevi kažiprst</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Lijevi srednji</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Lijevi domali</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Lijevi mali</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Palac desne ruke</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Kažiprst desne ruke</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Srednji prst desne ruke</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Domali prst desne ruke</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Mali prst desne ruke</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Palac lijeve ruke</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Kažiprst lijeve ruke</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Srednji prst lijeve ruke</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Domali prst lijeve ruke</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Mali prst lijeve ruke</translation>
    </message>
</context>
<context>
    <name>FingerWindows</name>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Datoteka %1 se nije mogla zapisati.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Nema slike</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>Opcije izvještaja</translation>
    </message>
    <message>
        <source>About Lumetra</source>
        <translation>O programu Lumetra</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Način života</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Energetsko polje</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Dijagram površine</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energetski dijagram</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energetski balans</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervni centri</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doše</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagram</translation>
    </message>
    <message>
        <source>description</source>
        <translation>opis</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zubi</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmovi</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Jin – jang meridijani</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Funkcionalno stanje organa i sistema</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Error</source>
        <translation>Greška</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Pregled slike</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nema slike</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Nazad</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Broj piksela</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzitet</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>Ugao (stepeni)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Udaljenost</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Unutrašnja kontura</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Vanjska kontura</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Širina sjaja</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Greška pri povezivanju sa serverom. Provjerite internet vezu.</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>Nevažeća povratna vrijednost</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Pričekajte...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Prethodno</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sljedeće</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Osvježi</translation>
    </message>
</context>
<context>
    <name>KVXDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Parametar</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vrijednost</translation>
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
        <translation>Boja</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>Sve</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Bez oznake</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Prazna oznaka</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Izmijeni oznake...</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>Oznake [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Vrijeme</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Dodaj oznake</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Dodaj oznaku</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Izmijeni</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Idi na</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Izbrisati oznaku?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Unesite oznaku</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Interval oznaka</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minuta</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Sufiks</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Bosanski</translation>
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
        <translation>Fizička aktivnost</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Ishrana</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Životna sredina</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>Psihologija</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>Dnevni režim</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>Hormonska aktivnost</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>Ispod norme</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Lifestyle</comment>
        <translation>Normalan</translation>
    </message>
    <message>
        <source>Ideal</source>
        <comment>Lifestyle</comment>
        <translation>Idealan</translation>
    </message>
    <message>
        <source>This sphere is directly associated with the state of the lower back, pelvis zone, and lower dan tien (center of gravity). Due to the excessive time that many of us sit during the day and lack of movement, our spine is can suffer the most.</source>
        <translation>Ova sfera je direktno povezana sa stanjem donjeg dijela leđa, karlice i donjeg dantiena (težišta). Budući da mnogi od nas tokom dana predugo sjede i premalo se kreću, najviše obično trpi kičma.</translation>
    </message>
    <message>
        <source>Three main aspects of nutrition habits are: quality of the food, the amount consumed, and the timing of each meal. Considering all of these can lead to a better quality of life. Here, we take into consideration organs that are involved in digestion, and the filtering of consumed food and liquids.</source>
        <translation>Prehrambene navike imaju tri glavna aspekta: kvalitet hrane, količinu i vrijeme svakog obroka. Ako vodite računa o sva tri, kvalitet života se poboljšava. Ovdje razmatramo organe koji učestvuju u probavi i u filtriranju unesene hrane i tečnosti.</translation>
    </message>
    <message>
        <source>As we spend a lot of time indoors, we are breathing “dead” air and are exposed to excessive doses of EMFs and sometimes radioactivity and other toxic exposures. Here we look into respiratory system and overall “noise” in the system.</source>
        <translation>Budući da mnogo vremena provodimo u zatvorenom, udišemo „mrtav“ zrak i izloženi smo prevelikim dozama elektromagnetnih polja, ponekad i radioaktivnosti i drugim otrovnim uticajima. Ovdje posmatramo respiratorni sistem i opšti „šum“ u sistemu.</translation>
    </message>
    <message>
        <source>Constant stress, the accelerated speed of life, and excessive consumption of information are affecting our Energy, Stress, and Balance levels, and also our nervous system functioning. Psychological balance is taken into consideration here too.</source>
        <translation>Stalni stres, ubrzan tempo života i previše informacija utiču na naš nivo energije, stresa i balansa, kao i na rad nervnog sistema. Ovdje se uzima u obzir i psihička ravnoteža.</translation>
    </message>
    <message>
        <source>Sleeping in this century is highly disturbed by blue light/electric lights, and excessive use of computers and smartphones. The brain and eyes are being affected the most by an imbalanced sleeping regime.</source>
        <translation>San je danas jako poremećen plavim i vještačkim svjetlom te pretjeranom upotrebom računara i pametnih telefona. Neuravnotežen ritam spavanja najviše pogađa mozak i oči.</translation>
    </message>
    <message>
        <source>Hormones control many processes in our body and regulate energy levels. Excessive sexual activity, endocrine disruptions, and many other factors can deplete hormonal energy.</source>
        <translation>Hormoni upravljaju mnogim procesima u tijelu i regulišu nivo energije. Pretjerana seksualna aktivnost, endokrini poremećaji i mnogi drugi faktori mogu iscrpiti hormonsku energiju.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>Sfera načina života</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Enhance Physical Vitality &amp;amp; Movement&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Let movement become your daily prayer.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily Movement:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk every day:&lt;/b&gt; 30 to 45 minutes at a steady pace, ideally outdoors and in daylight.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Break long sitting:&lt;/b&gt; stand up every 45 to 60 minutes, roll your shoulders and stretch your back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Use every chance:&lt;/b&gt; take the stairs, walk or cycle short distances and carry your own shopping.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Move with joy:&lt;/b&gt; dancing, swimming or playing with children count as movement too.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Therapeutic Exercises:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Morning mobility:&lt;/b&gt; ten minutes of gentle stretching for the lower back, hips and spine.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Core strength:&lt;/b&gt; short, regular sessions of planks or bridges support the pelvis and lower back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Slow practices:&lt;/b&gt; yoga, tai chi or qigong build strength, balance and awareness of the lower dan tien.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Balance work:&lt;/b&gt; stand on one leg while brushing your teeth.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Additional Tips:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm up first:&lt;/b&gt; prepare your joints before any effort and cool down afterwards.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rest well:&lt;/b&gt; muscles grow stronger between sessions, so plan lighter days and sleep enough.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sit well:&lt;/b&gt; feet flat on the floor, hips slightly above the knees, screen at eye level.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Listen to your body:&lt;/b&gt; discomfort is a signal to slow down, not to push through.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistički stil života za tjelesnu vitalnost &amp;amp; kretanje&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Neka kretanje postane vaša svakodnevna molitva.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Svakodnevno kretanje:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Šetajte svaki dan:&lt;/b&gt; 30 do 45 minuta ujednačenim tempom, najbolje napolju i po dnevnom svjetlu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Prekidajte dugo sjedenje:&lt;/b&gt; na svakih 45 do 60 minuta ustanite, zakružite ramenima i istegnite leđa.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Koristite svaku priliku:&lt;/b&gt; idite stepenicama, kratke udaljenosti prelazite pješice ili biciklom i sami nosite kupovinu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Krećite se s radošću:&lt;/b&gt; ples, plivanje ili igra s djecom također se računaju kao kretanje.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Terapijske vježbe:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Jutarnja pokretljivost:&lt;/b&gt; deset minuta blagog istezanja donjeg dijela leđa, kukova i kičme.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Snaga trupa:&lt;/b&gt; kratki, redovni treninzi s plankom ili mostom podržavaju karlicu i donji dio leđa.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Spore prakse:&lt;/b&gt; joga, tai či ili ćigong grade snagu, ravnotežu i svijest o donjem dan tjenu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Vježba ravnoteže:&lt;/b&gt; stojte na jednoj nozi dok perete zube.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Dodatni savjeti:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Najprije zagrijavanje:&lt;/b&gt; pripremite zglobove prije svakog napora i poslije toga se postepeno smirite.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dobro se odmorite:&lt;/b&gt; mišići jačaju između treninga, zato planirajte lakše dane i dovoljno spavajte.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sjedite pravilno:&lt;/b&gt; stopala ravno na podu, kukovi malo iznad koljena, ekran u visini očiju.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Osluškujte tijelo:&lt;/b&gt; nelagodnost je znak da usporite, a ne da istrajete na silu.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Ignite Digestive Fire &amp;amp; Nutritional Harmony&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;What, when, and how you eat can turn food into pure energy.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Meal Timing (Eat with the Sun!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm start:&lt;/b&gt; a light, warm breakfast within two hours of waking.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Main meal at midday:&lt;/b&gt; digestion is strongest when the sun is highest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light dinner:&lt;/b&gt; eat early, keep it simple and finish about three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; keep meals at similar times each day and avoid constant snacking.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Golden Rules:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh and whole:&lt;/b&gt; prefer seasonal, home-cooked food with plenty of vegetables, whole grains and pulses.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Moderate portions:&lt;/b&gt; stop when you feel about three-quarters full.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Eat calmly:&lt;/b&gt; sit down, chew slowly, keep screens away from the table and give each meal your attention.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Drink between meals:&lt;/b&gt; take water mostly between meals rather than large amounts with food.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Digestive Boosters:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm water:&lt;/b&gt; a glass of warm water in the morning gently wakes the digestion.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kitchen spices:&lt;/b&gt; ginger, cumin, fennel and coriander support the digestive fire.&lt;/li&gt;&lt;li&gt;&lt;b&gt;A short walk:&lt;/b&gt; ten minutes of easy walking after meals helps digestion and keeps you light.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lighter evenings:&lt;/b&gt; go easy on heavy, fried and very sweet food late in the day.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistički stil života za snažnu probavnu vatru &amp;amp; skladnu ishranu&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Šta, kada i kako jedete može hranu pretvoriti u čistu energiju.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Vrijeme obroka (jedite sa suncem!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Topao početak:&lt;/b&gt; lak, topao doručak u roku od dva sata nakon buđenja.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Glavni obrok u podne:&lt;/b&gt; probava je najjača kada je sunce najviše.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lagana večera:&lt;/b&gt; jedite rano, jednostavno i završite oko tri sata prije spavanja.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Redovno vrijeme:&lt;/b&gt; jedite svakog dana u približno isto vrijeme i izbjegavajte stalno grickanje.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Zlatna pravila:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Svježe i cjelovito:&lt;/b&gt; birajte sezonsku, domaću hranu s mnogo povrća, cjelovitih žitarica i mahunarki.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Umjerene porcije:&lt;/b&gt; stanite kada se osjetite otprilike tri četvrtine siti.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Jedite mirno:&lt;/b&gt; sjedite, žvaćite polako, držite ekrane dalje od stola i posvetite svakom obroku pažnju.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pijte između obroka:&lt;/b&gt; vodu pijte uglavnom između obroka, a ne u velikim količinama uz jelo.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Podrška probavi:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Topla voda:&lt;/b&gt; čaša tople vode ujutru nježno budi probavu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Začini iz kuhinje:&lt;/b&gt; đumbir, kim, komorač i korijander podržavaju probavnu vatru.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kratka šetnja:&lt;/b&gt; deset minuta laganog hoda poslije obroka pomaže probavi i drži vas lakim.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lakše večeri:&lt;/b&gt; kasno tokom dana umjereno sa teškom, prženom i vrlo slatkom hranom.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Harmonize with Your Living Environment&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Your surroundings shape your healing.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Grounding &amp;amp; Earthing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Barefoot time:&lt;/b&gt; walk on grass, sand or soil for a few minutes whenever you can.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Outdoor breaks:&lt;/b&gt; step outside several times a day, even briefly.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Green time:&lt;/b&gt; spend at least two hours a week in parks, forests or by water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mindful steps:&lt;/b&gt; on a walk, notice the ground under your feet and the air on your skin.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Natural Elements:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh air:&lt;/b&gt; open the windows wide for a few minutes every morning and evening.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plants:&lt;/b&gt; green plants freshen indoor air and soften the mood of a room.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural materials:&lt;/b&gt; choose wood, cotton, linen and wool where you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Living Space:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fewer devices:&lt;/b&gt; keep phones and electronics out of the bedroom and switch off the wireless network at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; open the curtains during the day and, if you can, work near a window.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear spaces:&lt;/b&gt; a tidy, uncluttered room calms the mind.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Water Therapy:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Clean water:&lt;/b&gt; drink filtered water in small amounts through the day, at room temperature or warm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contrast showers:&lt;/b&gt; end your shower with half a minute of cool water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural water:&lt;/b&gt; swim or walk by lakes, rivers or the sea when you can.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistički stil života u skladu sa vašim okruženjem&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Vaše okruženje oblikuje vaše iscjeljenje.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Uzemljenje &amp;amp; dodir sa zemljom:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Bosi:&lt;/b&gt; kad god možete, nekoliko minuta hodajte po travi, pijesku ili zemlji.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pauze na otvorenom:&lt;/b&gt; izađite napolje nekoliko puta dnevno, makar nakratko.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Vrijeme u zelenilu:&lt;/b&gt; provedite najmanje dva sata sedmično u parkovima, šumama ili pored vode.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Svjesni koraci:&lt;/b&gt; u šetnji obratite pažnju na tlo pod nogama i zrak na koži.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Prirodni elementi:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Svjež zrak:&lt;/b&gt; svako jutro i veče na nekoliko minuta širom otvorite prozore.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Biljke:&lt;/b&gt; zelene biljke osvježavaju zrak u zatvorenom i omekšavaju raspoloženje u prostoriji.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Prirodni materijali:&lt;/b&gt; gdje god možete, birajte drvo, pamuk, lan i vunu.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Životni prostor:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Manje uređaja:&lt;/b&gt; telefone i elektroniku držite van spavaće sobe, a bežičnu mrežu noću isključite.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dnevno svjetlo:&lt;/b&gt; danju razmaknite zavjese i, ako možete, radite blizu prozora.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Uredan prostor:&lt;/b&gt; uredna soba bez nereda smiruje um.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Terapija vodom:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Čista voda:&lt;/b&gt; tokom dana pijte filtriranu vodu u malim količinama, sobne temperature ili toplu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Naizmjenično tuširanje:&lt;/b&gt; tuširanje završite s pola minuta hladne vode.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Prirodne vode:&lt;/b&gt; kad god možete, plivajte ili šetajte pored jezera, rijeka ili mora.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Strengthen Mental Clarity &amp;amp; Emotional Balance&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Peace of mind is the foundation of every other wellness pillar.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Breath &amp;amp; Mind Practices:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Slow breathing:&lt;/b&gt; five minutes of calm belly breathing twice a day, with a longer out-breath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meditation:&lt;/b&gt; ten quiet minutes each morning settle the nervous system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pause points:&lt;/b&gt; take three conscious breaths before meals, calls and meetings.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Body scan:&lt;/b&gt; before sleep, move your attention slowly from head to feet and release tension.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Mindful Living:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Information diet:&lt;/b&gt; set fixed times for news and social media and keep the first and last hour of the day free of them.&lt;/li&gt;&lt;li&gt;&lt;b&gt;One thing at a time:&lt;/b&gt; finish a task before starting the next.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nature:&lt;/b&gt; time outdoors, even a short walk in a park, restores attention and eases tension.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Real breaks:&lt;/b&gt; a short pause away from the screen every ninety minutes.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Emotional Detox:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Journaling:&lt;/b&gt; spend a few minutes writing about what weighs on you, then close the notebook and let it rest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Connection:&lt;/b&gt; talk regularly with people you trust, and ask for support when you need it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Creative release:&lt;/b&gt; music, drawing or dancing let feelings move.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gratitude:&lt;/b&gt; end the day by noting three good things, however small.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistički stil života za bistar um &amp;amp; emocionalnu ravnotežu&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Duševni mir je temelj svih ostalih stubova dobrobiti.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Vježbe disanja &amp;amp; uma:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Sporo disanje:&lt;/b&gt; dva puta dnevno pet minuta mirnog trbušnog disanja, s dužim izdahom.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meditacija:&lt;/b&gt; deset mirnih minuta svako jutro smiruje nervni sistem.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Tačke zastanka:&lt;/b&gt; prije obroka, poziva i sastanaka udahnite tri puta svjesno.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Skeniranje tijela:&lt;/b&gt; prije spavanja polako pomjerajte pažnju od glave do stopala i otpuštajte napetost.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Svjestan život:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Informaciona dijeta:&lt;/b&gt; odredite stalno vrijeme za vijesti i društvene mreže, a prvi i posljednji sat dana ostavite bez njih.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Jedno po jedno:&lt;/b&gt; završite jedan zadatak prije nego što počnete sljedeći.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Priroda:&lt;/b&gt; vrijeme napolju, makar kratka šetnja parkom, vraća pažnju i ublažava napetost.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Prave pauze:&lt;/b&gt; kratak predah dalje od ekrana na svakih devedeset minuta.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Emocionalni detoks:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Dnevnik:&lt;/b&gt; nekoliko minuta pišite o onome što vas opterećuje, a zatim zatvorite bilježnicu i ostavite to da miruje.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Povezanost:&lt;/b&gt; redovno razgovarajte s ljudima u koje imate povjerenja i zatražite podršku kada vam je potrebna.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Stvaralačko oslobađanje:&lt;/b&gt; muzika, crtanje ili ples pokreću osjećanja.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Zahvalnost:&lt;/b&gt; završite dan bilježeći tri dobre stvari, ma koliko bile male.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Restore Deep, Restorative Sleep&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Sleep is your built-in healing system. Respect its rhythm.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Optimal Timing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Early nights:&lt;/b&gt; go to bed between 10 and 11 pm, when the body naturally winds down.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fixed rhythm:&lt;/b&gt; wake at the same time every day, weekends included.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning light:&lt;/b&gt; get daylight on your face soon after waking to set your inner clock.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Wind-down hour:&lt;/b&gt; treat the last hour of the evening as a slow, quiet transition to rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sleep Prep Rituals:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens off:&lt;/b&gt; put phones and computers away one hour before bed and dim the lights.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cool, dark room:&lt;/b&gt; keep the bedroom quiet, dark, slightly cool and well aired, and use it for sleep rather than work.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm evening:&lt;/b&gt; a warm herbal drink, light reading, gentle stretching or a warm foot bath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Let the day go:&lt;/b&gt; write tomorrow&apos;s tasks on paper before bed so the mind can rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bonus:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Short naps:&lt;/b&gt; keep daytime naps under 20 minutes and before 3 pm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Early, light dinner:&lt;/b&gt; eat at least three hours before bed and avoid coffee after midday.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daytime activity:&lt;/b&gt; movement and fresh air during the day make it easier to fall asleep at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing in bed:&lt;/b&gt; slow, even breaths with a longer out-breath help the body shift into rest.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistički stil života za dubok, okrepljujući san&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;San je vaš ugrađeni sistem iscjeljenja. Poštujte njegov ritam.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Optimalno vrijeme:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Rano u krevet:&lt;/b&gt; legnite između 22 i 23 sata, kada se tijelo prirodno smiruje.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Stalan ritam:&lt;/b&gt; budite se svakog dana u isto vrijeme, i vikendom.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Jutarnje svjetlo:&lt;/b&gt; ubrzo poslije buđenja izložite lice dnevnom svjetlu da biste podesili unutrašnji sat.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sat za smirivanje:&lt;/b&gt; posljednji sat večeri neka bude spor, tih prelaz ka odmoru.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rituali prije spavanja:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Ugašeni ekrani:&lt;/b&gt; sklonite telefone i računare sat prije spavanja i prigušite svjetla.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Hladna, tamna soba:&lt;/b&gt; neka spavaća soba bude tiha, tamna, blago hladna i dobro provjetrena, i koristite je za spavanje, a ne za rad.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mirno veče:&lt;/b&gt; topao biljni čaj, lagano čitanje, blago istezanje ili topla kupka za stopala.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pustite dan:&lt;/b&gt; prije spavanja zapišite sutrašnje zadatke na papir da bi um mogao da se odmori.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bonus:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Kratko drijemanje:&lt;/b&gt; dnevni drijemež neka traje manje od 20 minuta i bude prije 15 sati.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rana, lagana večera:&lt;/b&gt; jedite najmanje tri sata prije spavanja i izbjegavajte kafu poslije podneva.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Aktivnost tokom dana:&lt;/b&gt; kretanje i svjež zrak tokom dana olakšavaju uspavljivanje noću.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Disanje u krevetu:&lt;/b&gt; spori, ujednačeni udisaji s dužim izdahom pomažu tijelu da pređe u odmor.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Balance Hormones &amp;amp; Internal Rhythms&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Hormonal harmony is the silent architect of your vitality.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Lifestyle Sync:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular days:&lt;/b&gt; steady times for meals, activity and sleep keep inner rhythms stable.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Less stress:&lt;/b&gt; plan a little recovery every day, because ongoing stress unsettles the whole hormonal balance.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light and dark:&lt;/b&gt; morning daylight and dark evenings support natural cycles.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Movement &amp;amp; Monitoring:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderate exercise:&lt;/b&gt; regular and enjoyable movement, not exhausting workouts that drain your energy.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Strength and stretch:&lt;/b&gt; combine muscle work with calm practices such as yoga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your values checked regularly by your doctor, especially when you notice changes in your energy or cycle.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Supplements &amp;amp; Add-ons:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Whole food first:&lt;/b&gt; healthy fats, minerals and vitamins from varied meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Seeds and greens:&lt;/b&gt; flax, pumpkin and sesame seeds and leafy greens enrich everyday meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ask before you take:&lt;/b&gt; discuss any supplement with a qualified professional.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sexual &amp;amp; Reproductive Hormone Support:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderation:&lt;/b&gt; respect the body&apos;s need for rest and recovery.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Warmth:&lt;/b&gt; keep the lower back and pelvis warm, especially in the cold seasons.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Closeness:&lt;/b&gt; affection and emotional intimacy nourish hormonal energy.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistički stil života za hormonsku ravnotežu &amp;amp; unutrašnje ritmove&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Hormonski sklad je tihi arhitekta vaše vitalnosti.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Život u ritmu:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Uredni dani:&lt;/b&gt; stalno vrijeme za obroke, aktivnost i san održava unutrašnje ritmove stabilnim.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Manje stresa:&lt;/b&gt; svakog dana planirajte malo oporavka, jer dugotrajni stres remeti cjelokupnu hormonsku ravnotežu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Svjetlost i tama:&lt;/b&gt; jutarnje dnevno svjetlo i tamne večeri podržavaju prirodne cikluse.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Kretanje &amp;amp; praćenje:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Umjereno vježbanje:&lt;/b&gt; redovno kretanje koje vam prija, a ne iscrpljujući treninzi koji crpe energiju.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Snaga i istezanje:&lt;/b&gt; kombinujte vježbe za mišiće s mirnim praksama kao što je joga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pregledi:&lt;/b&gt; redovno provjeravajte svoje vrijednosti kod ljekara, naročito kada primijetite promjene u energiji ili ciklusu.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Dodaci &amp;amp; podrška:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Najprije cjelovita hrana:&lt;/b&gt; zdrave masti, minerali i vitamini iz raznovrsnih obroka.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sjemenke i zelenilo:&lt;/b&gt; laneno, bundevino i susamovo sjeme i lisnato povrće obogaćuju svakodnevne obroke.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pitajte prije uzimanja:&lt;/b&gt; svaki dodatak ishrani razmotrite sa kvalifikovanim stručnjakom.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Podrška spolnim &amp;amp; reproduktivnim hormonima:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Umjerenost:&lt;/b&gt; poštujte potrebu tijela za odmorom i oporavkom.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Toplina:&lt;/b&gt; držite donji dio leđa i karlicu u toplom, naročito u hladnim godišnjim dobima.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Bliskost:&lt;/b&gt; nježnost i emocionalna intimnost hrane hormonsku energiju.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Sred.</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>No web browser could be started to open this page. Please open the address yourself:</source>
        <translation>Nije moguće pokrenuti web preglednik da bi se otvorila ova stranica. Otvorite adresu sami:</translation>
    </message>
    <message>
        <source>Open page</source>
        <translation>Otvori stranicu</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Korisničko ime</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Zapamti me</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Ne trebate se povezati?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Radi van mreže</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Izbriši moj račun</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Zaboravljena lozinka?</translation>
    </message>
    <message>
        <source>Offline scans are not available in this version.</source>
        <translation>Skeniranja van mreže nisu dostupna u ovoj verziji.</translation>
    </message>
    <message>
        <source>Your password cannot be remembered on this computer: no keyring service is available to keep it safely. Only your login will be remembered.</source>
        <translation>Lozinka se ne može zapamtiti na ovom računaru: nije dostupan servis za sigurno čuvanje ključeva. Zapamtit će se samo korisničko ime.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Unesite lozinku</translation>
    </message>
    <message>
        <source>The device configuration is not available in this version.</source>
        <translation>Konfiguracija uređaja nije dostupna u ovoj verziji.</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <translation>Prijavi se</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>Nije moguće inicijalizovati izvor podataka.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Provjerite internet vezu.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Nevažeće korisničko ime ili lozinka. Pokušajte ponovo.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Netačna lozinka, pokušajte ponovo.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Koristite staru verziju programa %1. Ažurirajte %1.</translation>
    </message>
    <message>
        <source>The server refused the login (error code %1).</source>
        <translation>Server je odbio prijavu (kod greške %1).</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Greška pri povezivanju sa serverom. Provjerite internet vezu.</translation>
    </message>
    <message>
        <source>Invalid answer from server.</source>
        <translation>Nevažeći odgovor servera.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Osa Y</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Ručna razmjera</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maksimum</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open File...</source>
        <translation>Otvori datoteku...</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>%1 datoteke (*.kvx);;Sve datoteke (*)</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Zaustavite eksperiment.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Zatvaranje nije moguće tokom otpremanja.</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Čuvanje podataka za otklanjanje grešaka</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Budite strpljivi. Ovo može potrajati nekoliko trenutaka.</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Potpuno skeniranje</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Životna sredina</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Uvezi</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Skeniranje stresa</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Moj račun</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Odjavi se</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otvori datoteku</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Sačuvaj podatke za otklanjanje grešaka...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Jedan prst</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Baza podataka</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Nedavno</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Uporedi</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Primljeno</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Otpremi</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Pošalji eksperimente van mreže na server</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracija</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Snimljeni video-snimci</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Praćenje</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Račun</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Prikaži podatke za otklanjanje grešaka...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Podesi uređaj</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Postavke...</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Vijesti</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Ažuriranje programa</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Dostupna je nova verzija programa %1 (&lt;b&gt;%2&lt;/b&gt;). Želite li je sada preuzeti i instalirati?</translation>
    </message>
    <message>
        <source>Can&apos;t close while experiments are being sent.</source>
        <translation>Zatvaranje nije moguće dok se eksperimenti šalju.</translation>
    </message>
</context>
<context>
    <name>MedWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Izmijeni oznake</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Štampaj sve</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Uvećaj</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Povećaj razmjeru X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Umanji</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Smanji razmjeru X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Na početak</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Na kraj</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Prethodno</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sljedeće</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvezi</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Sačuvaj odabrano</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Sačuvaj odabrano u novu datoteku</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Povećaj razmjeru Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Smanji razmjeru Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Štampaj odabrano</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>[*]</source>
        <translation>[*]</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Štampaj</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Izrezati odabrano?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG datoteke (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Datoteka %1 se nije mogla zapisati.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Datoteka je izmijenjena.
Želite li sačuvati izmjene?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>Izmjene se nisu mogle sačuvati. Prozor ostaje otvoren da se ne bi izgubile.</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Postavite oznake na početak i na kraj područja utjecaja i područja pozadine. Proračun će procijeniti statističku razliku između navedenih područja. Oznaku dodajete desnom tipkom miša.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Izračunaj</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Izmijeni oznake</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Uvećaj</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Povećaj razmjeru X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Umanji</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Smanji razmjeru X</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Povećaj razmjeru Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Smanji razmjeru Y</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Na početak</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Prethodno</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sljedeće</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Na kraj</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Broj tačaka</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dužina</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Odstupanje S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vrijednost</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Studentov t-test</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Mann–Whitneyjev U-test</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Nivo aktivnosti sredine</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>rel. jed.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvezi</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Početak</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Kraj</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hipoaktivno / geopatogeni stres</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>Ne koristiti</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Drastično usporava, crpi energiju</translation>
    </message>
    <message>
        <source>&lt;25</source>
        <translation>&lt;25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Niska aktivnost</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditacija</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Usporava metabolizam, smiruje</translation>
    </message>
    <message>
        <source>26-40</source>
        <translation>26-40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Normalna aktivnost</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>San, obnova energije, odmor</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Održava normalnu funkcionalnu aktivnost</translation>
    </message>
    <message>
        <source>41-55</source>
        <translation>41-55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Visoka aktivnost</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Posao, sportske aktivnosti</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Aktivira metabolizam</translation>
    </message>
    <message>
        <source>56-75</source>
        <translation>56-75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Hiperaktivno</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Hiperaktivacija, brza iscrpljenost</translation>
    </message>
    <message>
        <source>76-100</source>
        <translation>76-100</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Nenormalno</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Haotične promjene nivoa stresa</translation>
    </message>
    <message>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Vrsta okruženja</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Upotreba</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Uticaj na čovjeka</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Nivo aktivnosti okruženja, rel. jed.</translation>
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
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Izmijeni oznake</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Štampaj sve</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Uvećaj</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Povećaj razmjeru X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Umanji</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Smanji razmjeru X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Na početak</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Na kraj</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Prethodno</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sljedeće</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvezi</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Sačuvaj odabrano</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Sačuvaj odabrano u novu datoteku</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Povećaj razmjeru Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Smanji razmjeru Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Štampaj odabrano</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Oblak</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Pusti video</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Štampaj</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Izrezati odabrano?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG datoteke (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Datoteka %1 se nije mogla zapisati.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Datoteka je izmijenjena.
Želite li sačuvati izmjene?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>Izmjene se nisu mogle sačuvati. Prozor ostaje otvoren da se ne bi izgubile.</translation>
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
        <translation>maj</translation>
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
        <translation>avg</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dec</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzitet</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>rel. jed.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>Odstupanje površine</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>Entropija</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Vrijeme</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Srednja površina</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Nivo samoostvarenja ličnosti.</translation>
    </message>
    <message>
        <source>The person is confident and does not need to prove anything to anyone. He or she is concentrated on reaching a goal.</source>
        <translation>Osoba je samouvjerena i nikome ništa ne mora dokazivati. Usredotočena je na postizanje cilja.</translation>
    </message>
    <message>
        <source>The person needs to show or to prove himself or herself to society or to close people.</source>
        <translation>Osoba ima potrebu da se pokaže ili dokaže društvu ili bliskim ljudima.</translation>
    </message>
    <message>
        <source>The person is very insecure about how others perceive him or her, or is in a panic because of changes in life.</source>
        <translation>Osoba je veoma nesigurna u to kako je drugi doživljavaju ili je u panici zbog promjena u životu.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>Osoba je depresivna ili toliko umorna da joj nije važno ko šta o njoj misli.</translation>
    </message>
    <message>
        <source>The need to show oneself as a specialist or a leader in the social sphere.</source>
        <translation>Potreba da se osoba pokaže kao stručnjak ili vođa u društvenoj sferi.</translation>
    </message>
    <message>
        <source>The need to prove something to oneself or to close people.</source>
        <translation>Potreba da se nešto dokaže sebi ili bliskim ljudima.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Stabilnost društvene samopercepcije, udobnost društvenog okruženja.</translation>
    </message>
    <message>
        <source>The person is relaxed, trusts life and is content with the level of comfort around him or her.</source>
        <translation>Osoba je opuštena, vjeruje životu i zadovoljna je nivoom udobnosti oko sebe.</translation>
    </message>
    <message>
        <source>The person has several equally important tasks and is not sure of success.</source>
        <translation>Osoba ima nekoliko podjednako važnih zadataka i nije sigurna u uspjeh.</translation>
    </message>
    <message>
        <source>The person is under stress from a loss of security or from global changes in life.</source>
        <translation>Osoba je pod stresom zbog gubitka sigurnosti ili velikih promjena u životu.</translation>
    </message>
    <message>
        <source>The person is tired and exhausted and has no strength to improve his or her comfort or relations.</source>
        <translation>Osoba je umorna i iscrpljena i nema snage da poboljša svoju udobnost ili odnose.</translation>
    </message>
    <message>
        <source>The need for an active, friendly outer atmosphere for work or creativity.</source>
        <translation>Potreba za aktivnom, prijateljskom vanjskom atmosferom za rad ili stvaralaštvo.</translation>
    </message>
    <message>
        <source>The need for comfort for oneself and one&apos;s loved ones, for solitude or for tactile contact.</source>
        <translation>Potreba za udobnošću za sebe i svoje najbliže, za samoćom ili za dodirom.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Kontrola situacije.</translation>
    </message>
    <message>
        <source>The person is at peace and needs no control, or controls a concrete situation.</source>
        <translation>Osoba je mirna i ne treba joj kontrola ili kontrolira konkretnu situaciju.</translation>
    </message>
    <message>
        <source>Too many changes happen at once; the randomness of events is high.</source>
        <translation>Previše promjena se dešava istovremeno; događaji su veoma nepredvidivi.</translation>
    </message>
    <message>
        <source>The person is in a panic from an irrational fear or from adverse events beyond control.</source>
        <translation>Osoba je u panici zbog iracionalnog straha ili nepovoljnih događaja van svoje kontrole.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>Osoba je umorna, možda psihoemocionalno iscrpljena. Kontrola situacije nije moguća.</translation>
    </message>
    <message>
        <source>The need for management and control in society.</source>
        <translation>Potreba za upravljanjem i kontrolom u društvu.</translation>
    </message>
    <message>
        <source>The need for management and control in the family.</source>
        <translation>Potreba za upravljanjem i kontrolom u porodici.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Emocionalna labilnost.</translation>
    </message>
    <message>
        <source>The person is satisfied with emotional contact; the attention rests on a concrete object.</source>
        <translation>Osoba je zadovoljna emocionalnim kontaktom; pažnja je usmjerena na konkretan objekat.</translation>
    </message>
    <message>
        <source>The person has a mobile character, or several emotionally demanding objects at once.</source>
        <translation>Osoba ima pokretljiv karakter ili više emocionalno zahtjevnih objekata istovremeno.</translation>
    </message>
    <message>
        <source>Severe stress, panic, an unstable psycho-emotional state.</source>
        <translation>Jak stres, panika, nestabilno psihoemocionalno stanje.</translation>
    </message>
    <message>
        <source>The person is tired and depressed, shows no emotion and seeks no support.</source>
        <translation>Osoba je umorna i potištena, ne pokazuje emocije i ne traži podršku.</translation>
    </message>
    <message>
        <source>An occupation or an idea of care and love for people in general.</source>
        <translation>Zanimanje ili ideja brige i ljubavi prema ljudima općenito.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Postoje određeni bliski ljudi prema kojima osoba gaji sva osjećanja i od kojih očekuje topla osjećanja zauzvrat.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Spremnost za komunikaciju.</translation>
    </message>
    <message>
        <source>The person is in harmony: there is no need for communication, but no refusal of it either.</source>
        <translation>Osoba je u harmoniji: nema potrebe za komunikacijom, ali ni odbijanja komunikacije.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and an unreadiness for it, or a lack of communication.</source>
        <translation>Sukob između potrebe za komunikacijom i nespremnosti za nju ili nedostatak komunikacije.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and an unreadiness for it, causing panic.</source>
        <translation>Jak sukob između potrebe za komunikacijom i nespremnosti za nju, koji izaziva paniku.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>Osoba je veoma umorna, možda psihoemocionalno iscrpljena, i nije spremna za komunikaciju.</translation>
    </message>
    <message>
        <source>The need to communicate with society.</source>
        <translation>Potreba za komunikacijom sa društvom.</translation>
    </message>
    <message>
        <source>The need to communicate only with close people or on one topic.</source>
        <translation>Potreba za komunikacijom samo sa bliskim ljudima ili o jednoj temi.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Balans svjesnog i podsvjesnog.</translation>
    </message>
    <message>
        <source>The person is calm, has no anxieties and no life-changing decisions pending.</source>
        <translation>Osoba je mirna, nema briga niti je čekaju odluke koje mijenjaju život.</translation>
    </message>
    <message>
        <source>The person is anxious about an undetermined danger or about many disturbing objects.</source>
        <translation>Osoba je zabrinuta zbog neodređene opasnosti ili zbog mnogih uznemirujućih objekata.</translation>
    </message>
    <message>
        <source>The person is prone to panic attacks; the state of anxiety is unstable.</source>
        <translation>Osoba je sklona napadima panike; stanje anksioznosti je nestabilno.</translation>
    </message>
    <message>
        <source>An irrational fear of one object, or a decision forced without the data it needs.</source>
        <translation>Iracionalni strah od jednog objekta ili odluka iznuđena bez potrebnih podataka.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in society or at work.</source>
        <translation>Predviđanje razvoja događaja u neizvjesnosti u društvu ili na poslu.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in personal goals, or an intuitive sensing of a close person.</source>
        <translation>Predviđanje razvoja događaja u neizvjesnosti u ličnim ciljevima ili intuitivno osjećanje bliske osobe.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Nivo intelektualne koncentracije.</translation>
    </message>
    <message>
        <source>The person is focused on a task that needs intellectual concentration.</source>
        <translation>Osoba je usredotočena na zadatak koji zahtijeva intelektualnu koncentraciju.</translation>
    </message>
    <message>
        <source>The person is mobile by nature, or has several equal intellectual tasks at once.</source>
        <translation>Osoba je po prirodi pokretna ili ima nekoliko jednakih intelektualnih zadataka istovremeno.</translation>
    </message>
    <message>
        <source>The person is deconcentrated and absent-minded from stress, illness or substances.</source>
        <translation>Osoba je rastresena i neusredotočena zbog stresa, bolesti ili supstanci.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>Osoba je veoma umorna i nije u stanju baviti se intelektualnim aktivnostima.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>Potreba za intelektualnom koncentracijom na zadatak u poslovne ili društveno važne svrhe.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>Potreba za intelektualnom koncentracijom na zadatak u lične svrhe ili osobu pokreće njena misija.</translation>
    </message>
    <message>
        <source>Stable psychodynamics: a harmonious, stable state; the person is concentrated on one goal.&lt;br&gt;</source>
        <translation>Stabilna psihodinamika: skladno, stabilno stanje; osoba je usredotočena na jedan cilj.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Mobile psychodynamics: the person is busy with many tasks or emotionally significant objects at once.&lt;br&gt;</source>
        <translation>Pokretna psihodinamika: osoba je zauzeta mnogim zadacima ili emocionalno značajnim objektima istovremeno.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unstable psychodynamics: high lability, a weak nervous system, motives that jump from one to another.&lt;br&gt;</source>
        <translation>Nestabilna psihodinamika: visoka labilnost, slab nervni sistem, motivi koji skaču s jednog na drugi.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement. Intensive physical activity is needed.</source>
        <translation>Hiperaktivnost i jako emocionalno uzbuđenje. Potrebna je intenzivna fizička aktivnost.</translation>
    </message>
    <message>
        <source>The person finds it easy to rise and to act.</source>
        <translation>Osoba se lako pokreće i djeluje.</translation>
    </message>
    <message>
        <source>The person is highly inhibited: a meditative state, deep concentration or severe fatigue. Mild activity is needed.</source>
        <translation>Osoba je veoma inhibirana: meditativno stanje, duboka koncentracija ili jak umor. Potrebna je blaga aktivnost.</translation>
    </message>
    <message>
        <source>The person is inclined to sedentary, concentrated work.</source>
        <translation>Osoba je sklona sjedećem, usredotočenom radu.</translation>
    </message>
    <message>
        <source>The processes of arousal and inhibition are balanced.</source>
        <translation>Procesi uzbuđenja i inhibicije su uravnoteženi.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Nivo psihodinamike</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodinamičke karakteristike</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Prevlast procesa uzbuđenja</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Prevlast procesa inhibicije</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Preparing your results</source>
        <translation>Priprema rezultata</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Budite strpljivi. Ovo može potrajati nekoliko trenutaka.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Ponovno izračunavanje prstiju</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Eksperiment</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Podaci o kalibraciji ne postoje ili su zastarjeli. Izvršite kalibraciju.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibriši</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Životna sredina</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Potpuno skeniranje</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Prislonite &lt;b&gt;desni palac (1R)&lt;/b&gt; na elektrodu.&lt;br /&gt;&lt;br /&gt;Zatim pritisnite dugme &lt;b&gt;SKENIRAJ&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Skeniranje stresa</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Stavite &lt;b&gt;desni palac&lt;/b&gt; na leću uređaja i pritisnite razmaknicu ili kliknite na &lt;b&gt;Skeniraj&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Jedan prst</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Stavite predmet na leću uređaja i pritisnite razmaknicu ili kliknite na &lt;b&gt;Skeniraj&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Dodaj bilješku</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Uvezi</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Odaberite prst za skeniranje</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skeniraj</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Serija skeniranja</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Slike</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> sekundi</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Pričekajte...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Automatsko čišćenje</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Očisti</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Elipsa prema gore</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analiziraj</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Postavke...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energija (K)</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Skeniranje je završeno. Kliknite na &lt;b&gt;Analiziraj&lt;/b&gt; da biste poslali podatke.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Pričekajte %1 s...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Stavite &lt;b&gt;%1&lt;/b&gt; na leću uređaja i pritisnite razmaknicu ili kliknite na &lt;b&gt;Skeniraj&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Greška pri izračunavanju podataka. Pokušajte ponovo.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Ukloniti sliku prsta?</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Odaberite folder sa slikama prstiju</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Promijeniti trenutni prst i ponovo izračunati?</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Cijela slika</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Slika %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pričekajte. Procjena pozadine je u toku.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Sattrel scan offline and log into the %1 software to view results.</source>
        <translation>Izračunavanje i vizuelizacija nisu dostupni u režimu van mreže. Obavite Sattrel skeniranje van mreže, pa se prijavite u program %1 da biste vidjeli rezultate.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Zaustaviti eksperiment?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Unesite oznaku</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Kalibracija nije uspjela!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Provjerite položaj metalnog cilindra i oba kontaktna kraja kalibracione žice, pa pokušajte ponovo. Ako se ova poruka ponovo pojavi, obratite se svom prodavcu.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Izvadite metalni cilindar, provjetrite prostor oko staklene elektrode i vratite cilindar na mjesto.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Sljedeći ciklus počinje za %n sekundu</numerusform>
            <numerusform>Sljedeći ciklus počinje za %n sekunde</numerusform>
            <numerusform>Sljedeći ciklus počinje za %n sekundi</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nema slike</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Kalibracija je završena.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>Uređaj je resetovan.</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Uređaj %1 nije pronađen!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Sada povežite uređaj sa računarom.</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ventilator</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Odaberite uređaj</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Ventilator (%1)</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Dodaj oznaku</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Cijeli ekran</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet: a recording stopped now is not kept. Stop experiment ?</source>
        <translation>Još ništa nije snimljeno: snimak zaustavljen sada neće biti sačuvan. Zaustaviti eksperiment?</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracija</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Podaci o uređaju</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Umetnite metalni cilindar u otvor leće uređaja i kliknite na &lt;b&gt;Start&lt;/b&gt;. Prije kalibracije obrišite staklene površine suhom krpom.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Pregled slike</translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>Novi eksperiment</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Režim van mreže</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Unesite ime osobe ili naziv sredine:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Unesite ime, datum rođenja i spol postojećeg korisnika tačno onako kako su navedeni u vašem računu. Ako u polja „Radi van mreže“ unesete podatke novog korisnika, novi profil će automatski biti napravljen pri sljedećoj prijavi.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Počnite tipkati...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum rođenja</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Spol</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Muški</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Ženski</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Odaberite vrstu skeniranja:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Potpuno skeniranje</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Skeniranje stresa</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Skeniranje jednog prsta</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Životna sredina</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracija</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Uvezi staro</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Dodatne informacije</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Unesite ime</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Skeniranje je sačuvano. Da biste vidjeli rezultate, prijavite se u program i kliknite na &lt;b&gt;Otpremi&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Zaustavite eksperiment.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>Slike</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Prsti</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvezi</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Sačuvaj sve slike</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Cijela slika</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Slika %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(prsti)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG datoteke (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(statistika)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Odaberite folder za čuvanje slika</translation>
    </message>
    <message>
        <source>(%1 finger %2)</source>
        <translation>(prst %1, %2)</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Veoma nizak</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nizak</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalan</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Visok</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Veoma visok</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>Kardiovaskularni sistem</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Srce</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>Debelo crijevo – silazno</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>Debelo crijevo – sigmoidno</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Rektum</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Slijepo crijevo</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>Debelo crijevo – uzlazno</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>Debelo crijevo – poprečno</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Dvanaestopalačno crijevo</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Vito crijevo</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Tašto crijevo</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Gušterača</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Jetra</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Žučna kesa</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hipofiza</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Štitna žlijezda</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>Nadbubrežne žlijezde</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Kičma – vratni dio</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Kičma – grudni dio</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Kičma – slabinski dio</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Krsna kost</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Trtična kost, mala karlica</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Urogenitalni sistem</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Bubrezi</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Uši, nos, maksilarni sinus</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>Grlo, grkljan, dušnik</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Crvuljak</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Moždana zona (krvni sudovi)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Respiratorni sistem</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Koronarni krvni sudovi</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>Grudna zona</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifiza</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotalamus</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Nervni sistem</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Imunološki sistem</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Slezena</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Desno oko</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Lijevo oko</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>Vilica, zubi</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Moždana zona (kora)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Trbušna zona</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Oči</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>Prostata</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>Urogenitalni sistem (lijevo)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>Urogenitalni sistem (desno)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Lijevi bubreg</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Desni bubreg</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>Respiratorni sistem (lijevo)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>Respiratorni sistem (desno)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>Grudna zona (lijevo)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>Grudna zona (desno)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Glava</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>Endokrini sistem</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>Mišićno-koštani sistem</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>Probavni sistem</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>Jin srca</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Jin pluća</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Jin jetre</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Jin slezine</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Jin bubrega</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Jin perikarda</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Jang tankog crijeva</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Jang debelog crijeva</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Jang žučnog mjehura</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Jang želuca</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Jang trostrukog grijača</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Jang mokraćnog mjehura</translation>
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
        <translation>Trtična kost</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Prvi sjekutić (gornji desni, centralni)</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Drugi sjekutić (gornji desni, bočni)</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Očnjak (gornji desni)</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Prvi pretkutnjak (gornji desni)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Drugi pretkutnjak (gornji desni)</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>Prvi kutnjak (gornji desni)</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>Drugi kutnjak (gornji desni)</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Treći kutnjak (umnjak)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Prvi sjekutić (gornji lijevi, centralni)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Prvi sjekutić (gornji lijevi, bočni)</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>Očnjak</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Prvi pretkutnjak (gornji lijevi)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Drugi pretkutnjak (gornji lijevi)</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>Prvi kutnjak (gornji lijevi)</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>Drugi kutnjak (gornji lijevi)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>Sjekutić (donji lijevi, centralni)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Sjekutić (donji lijevi, bočni)</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Očnjak (donji lijevi)</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Prvi pretkutnjak (donji lijevi)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Drugi pretkutnjak (donji lijevi)</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>Prvi kutnjak (donji lijevi)</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>Drugi kutnjak (donji lijevi)</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Sjekutić (donji desni, centralni)</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Drugi sjekutić (donji desni, bočni)</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Očnjak (donji desni)</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Prvi pretkutnjak (donji desni)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Drugi pretkutnjak (donji desni)</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>Prvi kutnjak (donji desni)</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>Drugi kutnjak (donji desni)</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Mliječne žlijezde, respiratorni sistem</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Jin srca</translation>
    </message>
    <message>
        <source>Element: Fire</source>
        <translation>Element: Vatra</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Kardiovaskularni sistem</translation>
    </message>
    <message>
        <source>Cerebral cortex</source>
        <translation>Moždana kora</translation>
    </message>
    <message>
        <source>Hypothalamus and hypophysis</source>
        <translation>Hipotalamus i hipofiza</translation>
    </message>
    <message>
        <source>Vegetative organs</source>
        <translation>Vegetativni organi</translation>
    </message>
    <message>
        <source>Perspiration, smell perception</source>
        <translation>Znojenje, opažanje mirisa</translation>
    </message>
    <message>
        <source>Maximum activity 11-13 h, minimum activity 23-1 h</source>
        <translation>Najveća aktivnost 11–13 h, najmanja aktivnost 23–1 h</translation>
    </message>
    <message>
        <source>The heart rules the blood and its vessels and houses the mind.</source>
        <translation>Srce upravlja krvlju i krvnim sudovima i u njemu boravi um.</translation>
    </message>
    <message>
        <source>Physical Imbalances: palpitations, chest pain, poor circulation, restless sleep, excessive sweating.</source>
        <translation>Fizičke neravnoteže: lupanje srca, bol u grudima, slaba cirkulacija, nemiran san, prekomjerno znojenje.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anxiety, agitation, lack of joy, difficulty expressing feelings.</source>
        <translation>Emocionalne neravnoteže: anksioznost, uznemirenost, nedostatak radosti, teškoće u izražavanju osjećanja.</translation>
    </message>
    <message>
        <source>When Balanced: joy, warmth, clear thinking, openness to others.</source>
        <translation>U ravnoteži: radost, toplina, jasno mišljenje, otvorenost prema drugima.</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Jin pluća</translation>
    </message>
    <message>
        <source>Element: Metal</source>
        <translation>Element: Metal</translation>
    </message>
    <message>
        <source>Circulation of liquids and energy</source>
        <translation>Cirkulacija tekućina i energije</translation>
    </message>
    <message>
        <source>Remove endogenous toxins and excess of mucus via lungs and skin</source>
        <translation>Uklanjanje endogenih toksina i viška sluzi preko pluća i kože</translation>
    </message>
    <message>
        <source>Control of skin and hair state</source>
        <translation>Kontrola stanja kože i kose</translation>
    </message>
    <message>
        <source>Partial control of parasympathetic nervous system</source>
        <translation>Djelimična kontrola parasimpatičkog nervnog sistema</translation>
    </message>
    <message>
        <source>Maximum activity 3-5 h, minimum activity 15-17 h</source>
        <translation>Najveća aktivnost 3–5 h, najmanja aktivnost 15–17 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: cough, shortness of breath, frequent colds, dry skin, weak voice.</source>
        <translation>Fizičke neravnoteže: kašalj, kratak dah, česte prehlade, suha koža, slab glas.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: grief, sadness, holding on to the past.</source>
        <translation>Emocionalne neravnoteže: tuga, žalost, vezanost za prošlost.</translation>
    </message>
    <message>
        <source>When Balanced: openness, acceptance, the ability to let go.</source>
        <translation>U ravnoteži: otvorenost, prihvatanje, sposobnost otpuštanja.</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Jin jetre</translation>
    </message>
    <message>
        <source>Element: Wood</source>
        <translation>Element: Drvo</translation>
    </message>
    <message>
        <source>Metabolism and regeneration</source>
        <translation>Metabolizam i regeneracija</translation>
    </message>
    <message>
        <source>Keep body energy in balance</source>
        <translation>Održavanje energije tijela u ravnoteži</translation>
    </message>
    <message>
        <source>Regulate blood flow in compliance with physiological activity</source>
        <translation>Regulacija protoka krvi u skladu sa fiziološkom aktivnošću</translation>
    </message>
    <message>
        <source>State of tendon and ligaments of joint</source>
        <translation>Stanje tetiva i ligamenata zglobova</translation>
    </message>
    <message>
        <source>Partial control of eyes and subcortical parts of brain</source>
        <translation>Djelimična kontrola očiju i subkortikalnih dijelova mozga</translation>
    </message>
    <message>
        <source>Maximum activity 1-3 h, minimum activity 13-15 h</source>
        <translation>Najveća aktivnost 1–3 h, najmanja aktivnost 13–15 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: headaches, tense muscles and tendons, tired eyes, digestive upset.</source>
        <translation>Fizičke neravnoteže: glavobolje, napeti mišići i tetive, umorne oči, problemi sa varenjem.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anger, irritability, frustration.</source>
        <translation>Emocionalne neravnoteže: bijes, razdražljivost, frustracija.</translation>
    </message>
    <message>
        <source>When Balanced: patience, planning, kindness, flexibility.</source>
        <translation>U ravnoteži: strpljenje, planiranje, ljubaznost, fleksibilnost.</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Jin slezine</translation>
    </message>
    <message>
        <source>Element: Earth</source>
        <translation>Element: Zemlja</translation>
    </message>
    <message>
        <source>Digestion and intestinal uptake of nutrients</source>
        <translation>Varenje i apsorpcija hranjivih materija u crijevima</translation>
    </message>
    <message>
        <source>Distribution of energy (taken from food)</source>
        <translation>Raspodjela energije (dobijene iz hrane)</translation>
    </message>
    <message>
        <source>Transportation of liquids</source>
        <translation>Transport tekućina</translation>
    </message>
    <message>
        <source>Blood and muscles state</source>
        <translation>Stanje krvi i mišića</translation>
    </message>
    <message>
        <source>Anabolic hormones</source>
        <translation>Anabolički hormoni</translation>
    </message>
    <message>
        <source>Maximum activity 9-11 h, minimum activity 21-23 h</source>
        <translation>Najveća aktivnost 9–11 h, najmanja aktivnost 21–23 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: poor appetite, bloating, fatigue, weak muscles, easy bruising.</source>
        <translation>Fizičke neravnoteže: slab apetit, nadimanje, umor, slabi mišići, lako stvaranje modrica.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, overthinking, self-doubt.</source>
        <translation>Emocionalne neravnoteže: briga, pretjerano razmišljanje, sumnja u sebe.</translation>
    </message>
    <message>
        <source>When Balanced: groundedness, care for others, clear focus.</source>
        <translation>U ravnoteži: prizemljenost, briga o drugima, jasna usredotočenost.</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Jin bubrega</translation>
    </message>
    <message>
        <source>Element: Water</source>
        <translation>Element: Voda</translation>
    </message>
    <message>
        <source>Urogenital functions</source>
        <translation>Urogenitalne funkcije</translation>
    </message>
    <message>
        <source>State of bones and nerve tissue</source>
        <translation>Stanje kostiju i nervnog tkiva</translation>
    </message>
    <message>
        <source>Reproductive functions</source>
        <translation>Reproduktivne funkcije</translation>
    </message>
    <message>
        <source>The left meridian corresponds mainly to the urogenital system, the right one to the genital and hormone systems</source>
        <translation>Lijevi meridijan uglavnom odgovara urogenitalnom sistemu, desni spolnom i hormonskom sistemu</translation>
    </message>
    <message>
        <source>Maximum activity 17-19 h, minimum activity 5-7 h</source>
        <translation>Najveća aktivnost 17–19 h, najmanja aktivnost 5–7 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: lower back pain, cold limbs, frequent urination, low stamina.</source>
        <translation>Fizičke neravnoteže: bol u donjem dijelu leđa, hladni udovi, često mokrenje, slaba izdržljivost.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, insecurity, lack of willpower.</source>
        <translation>Emocionalne neravnoteže: strah, nesigurnost, nedostatak snage volje.</translation>
    </message>
    <message>
        <source>When Balanced: courage, determination, calm strength.</source>
        <translation>U ravnoteži: hrabrost, odlučnost, mirna snaga.</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Jin perikarda</translation>
    </message>
    <message>
        <source>Regulatory influence to cardiovascular system</source>
        <translation>Regulatorni utjecaj na kardiovaskularni sistem</translation>
    </message>
    <message>
        <source>Anabolic processes</source>
        <translation>Anabolički procesi</translation>
    </message>
    <message>
        <source>State of vessels</source>
        <translation>Stanje krvnih sudova</translation>
    </message>
    <message>
        <source>Maximum activity 19-21 h, minimum activity 7-9 h</source>
        <translation>Najveća aktivnost 19–21 h, najmanja aktivnost 7–9 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: chest tightness, irregular pulse, circulation problems.</source>
        <translation>Fizičke neravnoteže: stezanje u grudima, nepravilan puls, problemi sa cirkulacijom.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: vulnerability, difficulty trusting, guardedness in relationships.</source>
        <translation>Emocionalne neravnoteže: ranjivost, teškoće sa povjerenjem, opreznost u odnosima.</translation>
    </message>
    <message>
        <source>When Balanced: warm relationships, healthy boundaries, emotional security.</source>
        <translation>U ravnoteži: topli odnosi, zdrave granice, emocionalna sigurnost.</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Jang tankog crijeva</translation>
    </message>
    <message>
        <source>Digestion in duodenum and thin bowel</source>
        <translation>Varenje u dvanaestopalačnom i tankom crijevu</translation>
    </message>
    <message>
        <source>Intestinal absorption of water in bowel</source>
        <translation>Apsorpcija vode u crijevima</translation>
    </message>
    <message>
        <source>Functions of sympathetic system</source>
        <translation>Funkcije simpatičkog sistema</translation>
    </message>
    <message>
        <source>Maximum activity 13-15 h, minimum activity 1-3 h</source>
        <translation>Najveća aktivnost 13–15 h, najmanja aktivnost 1–3 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: abdominal pain, poor absorption, shoulder and neck tension.</source>
        <translation>Fizičke neravnoteže: bol u stomaku, slaba apsorpcija, napetost ramena i vrata.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: confusion, difficulty telling what matters from what does not.</source>
        <translation>Emocionalne neravnoteže: zbunjenost, teškoće u razlikovanju važnog od nevažnog.</translation>
    </message>
    <message>
        <source>When Balanced: clear judgement, good discernment.</source>
        <translation>U ravnoteži: jasno rasuđivanje, dobra moć razlikovanja.</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Jang debelog crijeva</translation>
    </message>
    <message>
        <source>Ensure elimination of food wastes, endotoxins and excess of mucus via thick bowel</source>
        <translation>Izbacivanje ostataka hrane, endotoksina i viška sluzi preko debelog crijeva</translation>
    </message>
    <message>
        <source>Take part in urogenital system work</source>
        <translation>Učešće u radu urogenitalnog sistema</translation>
    </message>
    <message>
        <source>Maximum activity 5-7 h, minimum activity 17-19 h</source>
        <translation>Najveća aktivnost 5–7 h, najmanja aktivnost 17–19 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: constipation or loose stools, skin problems, sinus congestion.</source>
        <translation>Fizičke neravnoteže: zatvor ili dijareja, problemi sa kožom, zapušeni sinusi.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: rigidity, holding on, difficulty letting go.</source>
        <translation>Emocionalne neravnoteže: krutost, vezivanje za prošlost, teškoće s otpuštanjem.</translation>
    </message>
    <message>
        <source>When Balanced: release, renewal, a sense of order.</source>
        <translation>U ravnoteži: oslobađanje, obnova, osjećaj reda.</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Jang žučnog mjehura</translation>
    </message>
    <message>
        <source>Functions of cholecyst</source>
        <translation>Funkcije žučnog mjehura</translation>
    </message>
    <message>
        <source>Partial control of subcortical parts of brain</source>
        <translation>Djelimična kontrola subkortikalnih dijelova mozga</translation>
    </message>
    <message>
        <source>Maximum activity 23-1 h, minimum activity 11-13 h</source>
        <translation>Najveća aktivnost 23–1 h, najmanja aktivnost 11–13 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: side headaches, poor digestion of fats, stiff hips and joints.</source>
        <translation>Fizičke neravnoteže: bočne glavobolje, slabo varenje masti, ukočenost kukova i zglobova.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: indecision, resentment, timidity.</source>
        <translation>Emocionalne neravnoteže: neodlučnost, ozlojeđenost, stidljivost.</translation>
    </message>
    <message>
        <source>When Balanced: decisiveness, initiative, good judgement.</source>
        <translation>U ravnoteži: odlučnost, inicijativa, dobro rasuđivanje.</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Jang želuca</translation>
    </message>
    <message>
        <source>Functions of stomach</source>
        <translation>Funkcije želuca</translation>
    </message>
    <message>
        <source>Metabolism of connective tissue</source>
        <translation>Metabolizam vezivnog tkiva</translation>
    </message>
    <message>
        <source>Maximum activity 7-9 h, minimum activity 19-21 h</source>
        <translation>Najveća aktivnost 7–9 h, najmanja aktivnost 19–21 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: heartburn, nausea, irregular appetite, heaviness after meals.</source>
        <translation>Fizičke neravnoteže: gorušica, mučnina, neujednačen apetit, težina poslije obroka.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, feeling unsupported, restlessness.</source>
        <translation>Emocionalne neravnoteže: briga, osjećaj da nema podrške, nemir.</translation>
    </message>
    <message>
        <source>When Balanced: contentment, reliability, a nourishing attitude.</source>
        <translation>U ravnoteži: zadovoljstvo, pouzdanost, brižan odnos.</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Jang trostrukog grijača</translation>
    </message>
    <message>
        <source>Retrieve energy</source>
        <translation>Obnavljanje energije</translation>
    </message>
    <message>
        <source>Catabolism</source>
        <translation>Katabolizam</translation>
    </message>
    <message>
        <source>Related to hormonal system</source>
        <translation>Povezan sa hormonskim sistemom</translation>
    </message>
    <message>
        <source>Maximum activity 21-23 h, minimum activity 9-11 h</source>
        <translation>Najveća aktivnost 21–23 h, najmanja aktivnost 9–11 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: swings of body temperature, swelling, hormonal irregularities.</source>
        <translation>Fizičke neravnoteže: kolebanja tjelesne temperature, otoci, hormonske nepravilnosti.</translation>
    </message>
    <message>
        <source>When Balanced: even warmth, good adaptation, harmony between the parts of the body.</source>
        <translation>U ravnoteži: ujednačena toplina, dobra prilagodljivost, harmonija među dijelovima tijela.</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Jang mokraćnog mjehura</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Bubrezi</translation>
    </message>
    <message>
        <source>Maximum activity 3pm – 5pm</source>
        <translation>Najveća aktivnost 15–17 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: back and neck stiffness, urinary problems, headaches at the back of the head.</source>
        <translation>Fizičke neravnoteže: ukočenost leđa i vrata, problemi sa mokrenjem, glavobolje u potiljku.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, impatience, jealousy.</source>
        <translation>Emocionalne neravnoteže: strah, nestrpljenje, ljubomora.</translation>
    </message>
    <message>
        <source>When Balanced: endurance, calm, steady energy.</source>
        <translation>U ravnoteži: izdržljivost, smirenost, postojana energija.</translation>
    </message>
    <message>
        <source>Control:</source>
        <translation>Kontrola:</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Postavke stranice</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Opće</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Veličina stranice</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margine</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lijevo</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Gore</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dolje</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Brojevi stranica</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Prikaži brojeve stranica</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Vertikalni položaj</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Horizontalni položaj</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centar</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Veličina fonta</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Zaglavlje i podnožje</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Zaglavlje</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Učitaj</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Širina</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Visina</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Položaj</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Podnožje</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Prazno</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 inča)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 inča</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Odaberite sliku</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG slike (*.jpg *jpeg)
PNG slike (*.png)</translation>
    </message>
</context>
<context>
    <name>ParametersWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Prsti</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvezi</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Prikaži originalnu sliku</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energetska paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastna paleta</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analiza energetskog skeniranja</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(analiza energetskog skeniranja)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG datoteke (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(prsti)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Opcije</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Način života</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doše</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Pršljenovi</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zubi</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagram</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin Jang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organi i sistemi</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Prsti i sektori</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Označite bar jednu opciju</translation>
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
        <translation>Doše</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin Jang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organi i sistemi</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Prsti i sektori</translation>
    </message>
</context>
<context>
    <name>PlaceholderLoginDialog</name>
    <message>
        <source>Welcome to %1</source>
        <translation>Dobro došli u %1</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Prijavi se</translation>
    </message>
</context>
<context>
    <name>PlaceholderMainWindow</name>
    <message>
        <source>Log out</source>
        <translation>Odjavi se</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datoteka</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>Lista je prazna</translation>
    </message>
</context>
<context>
    <name>ProgramWindowsModule</name>
    <message>
        <source>The program&apos;s windows cannot be loaded (%1). Please install the program again.</source>
        <translation>Prozori programa se ne mogu učitati (%1). Ponovo instalirajte program.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Svojstva</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Opće&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ime datoteke&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Napravljeno&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Izmijenjeno&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Podaci o korisniku&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Izmijeni</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ime&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Spol&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Muški</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Ženski</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Datum rođenja&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Dodaj bilješku&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Unesite ime</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Not enough free disk space</source>
        <translation>Nema dovoljno slobodnog prostora na disku</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>Programu %1 potrebno je dodatno slobodno mjesto. Oslobodite prostor na disku brisanjem starih ili nepotrebnih datoteka.

Slobodno %2 (%3)</translation>
    </message>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Sačuvaj kao PDF</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV datoteke (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Excel datoteke (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Izvezi u CSV</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>bajtova</translation>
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
        <translation>&amp;U redu</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Sačuvaj</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Otkaži</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zatvori</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Zatvori bez čuvanja</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No updater program is installed.</source>
        <translation>Program za ažuriranje nije instaliran.</translation>
    </message>
    <message>
        <source>The updater program %1 was not found or cannot be run.</source>
        <translation>Program za ažuriranje %1 nije pronađen ili se ne može pokrenuti.</translation>
    </message>
    <message>
        <source>The updater program %1 could not be started: %2</source>
        <translation>Program za ažuriranje %1 se nije mogao pokrenuti: %2</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Prekini</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Pokušaj ponovo</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Zanemari</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odbaci</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Vrati zadane vrijednosti</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Štampaj</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Odaberi...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Standardne</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Još...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Uređaj je povezan</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Uređaj je isključen</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Povezivanje sa hostom</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Udaljena veza je uspostavljena</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Udaljena veza je zatvorena</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Greška u vezi: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Čitanje bajtova... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Pisanje bajtova... %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Postavljanje parametara obrade slike...</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>Preuzimanje je prekinuto nakon %1 od %2 bajtova.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_bs.html</translation>
    </message>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_bs.html</translation>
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
        <translation>Zadrži omjer</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>Promjena veličine slike</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>Širina slike</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Visina slike</translation>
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
        <translation>D</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Every 1 second</source>
        <translation>Svake sekunde</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>Svakih %1 s</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Provjerite internet vezu.</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Eksperiment se ne može napraviti na serveru, obratite se administratoru.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Nevažeće korisničko ime ili lozinka. Pokušajte ponovo.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Netačna lozinka, pokušajte ponovo.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Pristup je odbijen.</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Greška pri povezivanju sa serverom.
Provjerite internet vezu.</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamika</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>The image size of the device changed: the video of this recording ends here.</source>
        <translation>Veličina slike uređaja se promijenila: video ovog snimka se ovdje završava.</translation>
    </message>
    <message>
        <source>Nothing was recorded: the recording ended before its first sample, while the background was still being evaluated.</source>
        <translation>Ništa nije snimljeno: snimanje se završilo prije prvog uzorka, dok je procjena pozadine još trajala.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Kraj</translation>
    </message>
    <message>
        <source>The server did not take the recording: %1 The recording is kept as an offline scan and can be uploaded later.</source>
        <translation>Server nije prihvatio snimak: %1 Snimak je sačuvan kao skeniranje van mreže i može se kasnije otpremiti.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Greška pri povezivanju sa serverom. Provjerite internet vezu.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Podaci eksperimenta su pogrešni i ne mogu se obraditi.</translation>
    </message>
    <message>
        <source>The server refused it (error code %1).</source>
        <translation>Server ga je odbio (kod greške %1).</translation>
    </message>
    <message>
        <source>The server did not take the last recording: %1 It is kept as an offline scan and can be uploaded later.</source>
        <translation>Server nije prihvatio posljednji snimak: %1 Sačuvan je kao skeniranje van mreže i može se kasnije otpremiti.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Odaberite uređaj</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatski</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Odaberite s liste:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tip uređaja</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Naziv uređaja</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Odabrani uređaj:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Odaberite odgovarajući uređaj</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Novi folder</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Unesite naziv foldera</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Odaberite važeći folder</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatski</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručno</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svijetla</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tamna</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Velike ikone na traci s alatima</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervni centri</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Prikaz u boji</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Jednostavan prikaz</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Krive</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Boje</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Parametri grafikona</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Veličina fonta</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Podjela skale</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Preciznost</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Prikaži sekunde</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Prikaži tačke</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>Glavne kartice</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>Kartice poređenja</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Boja oznaka</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Boja izbora</translation>
    </message>
</context>
<context>
    <name>SettingsWidgets</name>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Podijeli sliku</translation>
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
        <translation>Greška pri dijeljenju.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dijalog</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvori</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Datoteka %1 se nije mogla sačuvati.</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Small Editor Form</source>
        <translation>Mali uređivač</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Odaberi font</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Podebljano</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kurziv</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Poravnaj lijevo</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centriraj</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Poravnaj desno</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Boja fonta</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Pozadina</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <source>Lifestyle</source>
        <translation>Način života</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ikona</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <source>Upper</source>
        <translation>Gornji</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Donji</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>Datum rođenja</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametar</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stres</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Automatska razmjera</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmovi</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Fizički ciklus</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Emocionalni ciklus</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intelektualni ciklus</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Podesi uređaj</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>the update list address must be https (plain http only on this computer)</source>
        <translation>adresa liste ažuriranja mora koristiti https (običan http samo na ovom računaru)</translation>
    </message>
    <message>
        <source>The new version could not be installed automatically.</source>
        <translation>Nova verzija se nije mogla automatski instalirati.</translation>
    </message>
    <message>
        <source>You can download it from %1</source>
        <translation>Možete je preuzeti sa %1</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Ažuriranje programa</translation>
    </message>
    <message>
        <source>there is no update list address</source>
        <translation>nema adrese liste ažuriranja</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Nije otpremljeno</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Otpremanje...</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Otpremljeno</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Izmijeni</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Eksperimenti van mreže</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Otpremi</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Greška pri učitavanju datoteke %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozorenje</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Greška pri povezivanju sa serverom. Provjerite internet vezu.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Nevažeće korisničko ime ili lozinka. Pokušajte ponovo.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Netačna lozinka, pokušajte ponovo.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Podaci eksperimenta su pogrešni i ne mogu se obraditi.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Pristup je odbijen.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Provjerite internet vezu.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Izbrisati eksperiment?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Greška pri čuvanju datoteke %1</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Full Scan</source>
        <translation>Potpuno skeniranje</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Skeniranje stresa</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Jedan prst</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Životna sredina</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analiza energetskog skeniranja</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Pršljenovi</translation>
    </message>
</context>
<context>
    <name>VantraReport</name>
    <message>
        <source>List empty</source>
        <translation>Lista je prazna</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>Ukupno</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Video-snimci</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>Ukupno datoteka: 100 / Veličina: 400 MB / Slobodno: 10 GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Izvezi kadrove</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Pričekajte dok se kadrovi izvoze</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Ukupno datoteka: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Slobodno: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Greška</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Odaberite folder za čuvanje video-snimka</translation>
    </message>
    <message>
        <source>These videos could not be saved to &quot;%1&quot;:</source>
        <translation>Ovi video-snimci se nisu mogli sačuvati u „%1“:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Izbrisati datoteku?</translation>
    </message>
    <message>
        <source>These videos could not be deleted:</source>
        <translation>Ovi video-snimci se nisu mogli izbrisati:</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Greška pri izvozu kadrova za datoteku „%1“</translation>
    </message>
    <message>
        <source>Frames could not be exported for these videos:</source>
        <translation>Kadrovi nisu mogli biti izvezeni za ove videozapise:</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>Cijeli ekran</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvezi</translation>
    </message>
    <message>
        <source>The scan file %1 cannot be read.</source>
        <translation>Datoteka skeniranja %1 se ne može pročitati.</translation>
    </message>
    <message>
        <source>Scans of this kind cannot be shown yet.</source>
        <translation>Skeniranja ove vrste još se ne mogu prikazati.</translation>
    </message>
    <message>
        <source>The scan in %1 cannot be shown.</source>
        <translation>Skeniranje u %1 se ne može prikazati.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Sačuvaj kao</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>%1 datoteke (*.kvx);;Sve datoteke (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Datoteka %1 se nije mogla sačuvati.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazad</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Prikaz prsta</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Glavno</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektar</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Izolinija</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Uređaj</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Podaci o uređaju</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Prikaži originalnu sliku</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energetska paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastna paleta</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiraj u međuspremnik</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Štampaj</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Prikaži sektore</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Prikaži konture</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Veličina slike</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimenzije elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Poluprečnik unutrašnjeg kruga</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Površina (K)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija (K), ×10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Prosječan intenzitet sjaja</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Unutrašnji šum</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Unutrašnji šum, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Dužina unutrašnje konture</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Poluprečnik unutrašnje konture</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Dužina vanjske konture</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Poluprečnik vanjske konture</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Koeficijent entropije</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Koeficijent oblika</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Najveći intenzitet</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Najmanji intenzitet:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Srednji intenzitet:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Vršni intenzitet:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Širina spektra:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Položaj histograma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intenzitet:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Broj piksela:</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametri spektra</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvezi</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipa</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Nivo crne</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Pojačanje</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Energija pražnjenja</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvencija</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Nivo snage</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Kašnjenje</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Preticanje</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Svi sektori</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Cijela slika</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Sačuvaj sliku prsta</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG datoteke (*.png)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Površina&lt;/b&gt; - količina svjetlosnih kvanata koje objekat emituje, u računarskim jedinicama - pikselima.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMI-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Površina (K)&lt;/b&gt; - odnos površine sjaja LUMI-grama i površine sjaja kalibracionog cilindra (za sektor ili cijelu sliku).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMI-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Normirana površina &lt;/b&gt;- odnos površine LUMI-grama i površine unutrašnjeg ovala.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intenzitet&lt;/b&gt; - prosječna energija svjetlosne emisije u računarskim jedinicama.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMI-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Unutrašnji šum&lt;/b&gt; - količina svjetlosti unutar unutrašnje konture LUMI-grama – pokazatelj aktivnosti organizma.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energija&lt;/b&gt; - energija svjetlosti u 10&lt;sup&gt;-2&lt;/sup&gt; J.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energija (K)&lt;/b&gt; - energija korigovana za ugaonu veličinu sektora.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMI-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;KE (koeficijent entropije)&lt;/b&gt; - odnos vanjske i unutrašnje konture LUMI-grama.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMI-gram external contour and S is the LUMI-gram area.</source>
        <translation>&lt;b&gt;KF (koeficijent oblika)&lt;/b&gt; - izračunava se po formuli: KF = aL&lt;sup&gt;2&lt;/sup&gt;/S, gdje je L dužina vanjske konture LUMI-grama, a S površina LUMI-grama.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Norme izračunatih parametara za sektor ili cijelu sliku.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vrijednost</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energija (K)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Veoma nizak</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nizak</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimalan</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Uvećan</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Visok</translation>
    </message>
    <message>
        <source>(%1 finger)</source>
        <translation>(prst %1)</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Pregled dnevnika</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Unesite tekst za pretragu...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Traži unaprijed</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Traži unazad</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Razlikuj velika i mala slova</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Cijele riječi</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Obriši sve</translation>
    </message>
</context>
<context>
    <name>VorxEmulator</name>
    <message>
        <source>Battery</source>
        <translation>Baterija</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilator uključen</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Vrijeme isključenja ventilatora</translation>
    </message>
</context>
<context>
    <name>VorxLumetra</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Nivo crne [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Pojačanje [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Energija pražnjenja [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frekvencija, x100 Hz</translation>
    </message>
</context>
<context>
    <name>VorxLumetra2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Nivo snage [0..100]</translation>
    </message>
</context>
<context>
    <name>VorxLumetra3</name>
    <message>
        <source>Chip ID</source>
        <translation>ID čipa</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Širina</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Visina</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tip uređaja</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Nivo snage</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Preticanje</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Nivo crne</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sinhronizacija</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvencija</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Baterija</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Kabal</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzija</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilator uključen</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Vrijeme isključenja ventilatora</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Odsijecanje lijevo</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Dodaj osobu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Spol</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Muški</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Ženski</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum rođenja</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Dodaj bilješku</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Izmijeni osobu</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Unesite ime</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Oznake</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Izmijeni</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Izbrisati oznaku?</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balans</translation>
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
        <translation>Energija %1 J (×10&lt;sup&gt;-2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Energy %1 Joules (×10ˉ²)</source>
        <translation>Energija %1 J (×10ˉ²)</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Izmijeni oznaku</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Boja</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Unesite ime</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>left and right</source>
        <translation>lijeve i desne</translation>
    </message>
    <message>
        <source>left</source>
        <translation>lijeve</translation>
    </message>
    <message>
        <source>right</source>
        <translation>desne</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Provjerite vertikalni položaj plave linije na prstima: %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>Dio sjaja prsta je odsječen! Pomjerite bliže sredini kadra prste: %1.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Provjerite da li su oba prsta pravilno postavljena – veličine slika se previše razlikuju.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Provjerite da li su prsti „%1“ i „%2“ pritisnuti jednakom snagom i pravilno postavljeni – veličine slika se previše razlikuju.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Provjerite pritisak i pravilan položaj prstiju %1 ruke na elektrodi. Upisana elipsa palca ne bi trebala biti manja od elipsi ostalih prstiju.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Provjerite pritisak i pravilan položaj kažiprsta, srednjeg i domalog prsta %1 ruke na elektrodi. Veličine upisanih elipsi trebaju biti približno jednake.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Provjerite pritisak i pravilan položaj prstiju %1 ruke na elektrodi. Upisana elipsa malog prsta ne bi trebala biti veća od elipsi ostalih prstiju.</translation>
    </message>
</context>
</TS>
