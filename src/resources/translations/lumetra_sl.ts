<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl" sourcelanguage="en">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Vnesite oznako</translation>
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
        <translation>Uredi oznako</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Vnesite ime</translation>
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
        <translation>Število organov z neravnovesjem levo</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Število organov z neravnovesjem desno</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Prevlada energije levo</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Prevlada energije desno</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Odpornost</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energijska rezerva</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Ravnovesje simpatikus/parasimpatikus</translation>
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
        <translation>Nizko</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optimalno</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Povečano</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Visoko</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Zelo visoko</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Prekomerno</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Nizko</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Znižano</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Optimalno</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Povišano</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Visoko</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Visoko</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Srednje</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Optimalno</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>Zelo nizko</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Nizko</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>Znižano</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Optimalno</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>Visoko</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Nizko</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Znižano</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Povprečno</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Normalno</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Visoko</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Nizko</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Znižano</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Optimalno</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Povišano</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Visoko</translation>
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
        <translation>LLLL</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Podrobnosti energijskega prikaza</translation>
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
        <translation>Povprečna intenzivnost sija</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Z miško se pomaknite nad sliko energijskega prikaza in izberite organ ali sistem.</translation>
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
        <translation>Z leve</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Spredaj</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Z desne</translation>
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
        <translation>Primerjaj</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energijsko polje</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Prikaži uravnoteženo stanje</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Z miško se pomaknite nad čakro za prikaz opisa</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Pred – %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Po – %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Shrani energijsko polje</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energijsko polje)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(čakre)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Primerjaj polja</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Vsi sistemi</translation>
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
        <translation>Datum rojstva</translation>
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
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dan</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Telesni cikel</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Čustveni cikel</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intelektualni cikel</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>Urejevalnik skriptov</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>The scan whose data the parameters below come from (a data source, not source code)</extracomment>
        <translation>Vir</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Tipkajte za iskanje parametra ...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Odpri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Shrani kot</translation>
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
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Razveljavi</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Uveljavi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Zaženi</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Zaženi vse</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>Izvozi slike prstov</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Vstavi</translation>
    </message>
    <message numerus="yes">
        <source>The script was stopped: it ran longer than %n second(s).</source>
        <translation>
            <numerusform>Skript je bil ustavljen: tekel je dlje kot %n sekundo.</numerusform>
            <numerusform>Skript je bil ustavljen: tekel je dlje kot %n sekundi.</numerusform>
            <numerusform>Skript je bil ustavljen: tekel je dlje kot %n sekunde.</numerusform>
            <numerusform>Skript je bil ustavljen: tekel je dlje kot %n sekund.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Neobravnavana izjema v vrstici %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rezultati za %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] – %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Dokument je bil spremenjen.
Ali želite shraniti spremembe?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Odpri skript</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Skripti (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Shrani skript</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Izberite mapo za shranjevanje slik</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Teh slik ni bilo mogoče shraniti:
%1</translation>
    </message>
    <message>
        <source>Image %1x%2</source>
        <translation>Slika %1x%2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Ni mogoče odpreti &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>V datoteko &quot;%1&quot; ni mogoče pisati</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ustavi</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Kalibracija ni uspela. Preverite priključitev kalibracijskega kabla in poskusite znova. Če težava ne izgine, se obrnite na lokalnega zastopnika.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Napaka pri izračunu podatkov. Poskusite znova.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Napačen položaj titanovega valja.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Naprave ni mogoče kalibrirati.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>Nastavitve zajema</translation>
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
        <translation>Spekter</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Samodejno</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ročno</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Prikaži sektorje</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Ponastavi položaj elipse</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Prikaži obrise</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Notranji šum</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Notranji šum, %</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Splošno</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipa</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serijska številka</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Polmer območja analize</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Zajemi sliko</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parametri naprave</translation>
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
        <translation>Snemaj video</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Naprava ni priključena</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
    <message>
        <source>Cannot save the picture to %1.</source>
        <translation>Slike ni mogoče shraniti v %1.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiraj v odložišče</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Velikost slike</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Mere elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Polmer notranjega kroga</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normirana površina</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Povprečna intenzivnost sija</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Dolžina notranjega obrisa</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Polmer notranjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Dolžina zunanjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Polmer zunanjega obrisa</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Koeficient entropije</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Koeficient oblike</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametri spektra</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Največja intenzivnost</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Najmanjša intenzivnost:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Srednja intenzivnost:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Vršna intenzivnost:</translation>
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
        <translation>Intenzivnost:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Število slikovnih pik:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Prikaži izvirno sliko</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energijska paleta</translation>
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
        <translation>Seznam kartic</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Dodaj kartico</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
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
        <translation>Filtriraj po oznaki</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Prilepi meritev</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Tipkajte za iskanje ...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Želite izbrisati uporabnika &lt;b&gt;%1&lt;/b&gt;?</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>Pogled</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>Zaključki</translation>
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
        <translation>Datum rojstva</translation>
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
        <translation>Številka čakre</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Ime čakre</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Ime centra</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Projekcija na telesno raven</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Ključne besede</translation>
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
        <translation>Nadzorovani čut</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Psihološki vidiki</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Telesni vidiki</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Funkcionalni pojavi</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Učinek dela s čakro</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Nadomestna barva</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Uravnanost</translation>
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
        <translation>rdeča</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Konec hrbtenice med zadnjikom in spolovili, predel presredka</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>življenjska sila, moč, vzdržljivost</translation>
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
        <translation>voh</translation>
    </message>
    <message>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>varnost, preudarnost, potrpežljivost, budnost, sebičnost, samoobramba, boj</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>nadledvična žleza, okostje, hrbtenica, hrbtenjača, ledvica, danka</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>reproduktivni sistem, predel medenice, spolni organi, potenca in delovanje telesnih tekočin</translation>
    </message>
    <message>
        <source>movement functions, endurance, vital capacity, inner strength, love of living via body fitness</source>
        <translation>gibalne funkcije, vzdržljivost, vitalna kapaciteta, notranja moč, veselje do življenja prek telesne pripravljenosti</translation>
    </message>
    <message>
        <source>strengthening of the immunity, cheerfulness, endurance, decisiveness, optimism, regaining the zest for life</source>
        <translation>krepitev imunosti, vedrost, vzdržljivost, odločnost, optimizem, ponovno veselje do življenja</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Svadišthana</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranžna</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4–6 cm pod popkom, v višini sramne kosti</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>privlačnost, materialna ustvarjalnost</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Voda</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>energija življenja</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>okus</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>strast, samovrednotenje, strah, avtoriteta, napadalnost, prezir, egoizem, varčnost</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>prebavila, črevesje, urogenitalni sistem</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>nadledvična žleza, kosti, zobje, nohti. Uravnava tudi kri, ledvice in mehur</translation>
    </message>
    <message>
        <source>sexual power, sense of taste, enjoyment of food and of bodily pleasure</source>
        <translation>spolna moč, čut za okus, užitek v hrani in telesnih užitkih</translation>
    </message>
    <message>
        <source>spiritual growth, success in material and creative work</source>
        <translation>duhovna rast, uspeh pri materialnem in ustvarjalnem delu</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>rumena</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5–7 cm nad popkom, sončni pletež</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>volja, vztrajnost, moč, odločenost</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Ogenj</translation>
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
        <translation>samoizražanje, samopotrjevanje, pogum, čustvenost, navdušenje, zvijačnost, strah</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>želodec, trebušna slinavka, izločalne žleze, jetra, sončni pletež</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>trebušna slinavka, jetra, prebavni sistem, vranica, žolčnik in spodnji del hrbta</translation>
    </message>
    <message>
        <source>coordination of movements, perception of one&apos;s own body</source>
        <translation>usklajenost gibov, zaznavanje lastnega telesa</translation>
    </message>
    <message>
        <source>viability, longevity, health, organising ability, clear speech</source>
        <translation>vitalnost, dolgoživost, zdravje, organizacijske sposobnosti, jasen govor</translation>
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
        <translation>središče prsnega koša</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>ljubezen, prijaznost, sočutje, harmonija</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Zrak</translation>
    </message>
    <message>
        <source>love</source>
        <translation>ljubezen</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>otipni organi</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>dolžnost, odgovornost, empatija, ljubezen do bližnjega, neodločnost</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>srčno-žilni sistem, krvni obtok, pljuča, ščitnica, mlečne žleze</translation>
    </message>
    <message>
        <source>love, tenderness, tactile sensitivity</source>
        <translation>ljubezen, nežnost, otipna občutljivost</translation>
    </message>
    <message>
        <source>control of feelings, confidence, harmony of Yang and Yin</source>
        <translation>obvladovanje čustev, samozavest, harmonija janga in jina</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Višuddha</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azurna</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>dno vratu, priželjc</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>ustvarjalnost, harmonija, umirjenost, samouresničitev</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Eter</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>ustvarjalnost</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>sluh</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>čustva, navdih, ustvarjanje, družabnost, čustveno-duhovna dejavnost</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>hrbtenjača, grlo, vrat, požiralnik, srce, pljuča</translation>
    </message>
    <message>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>ščitnica, vrat, grlo, glas, dihalne poti, zgornji del pljuč, razpoloženje in energija</translation>
    </message>
    <message>
        <source>breathing, voice, swallowing, creative expression</source>
        <translation>dihanje, glas, požiranje, ustvarjalno izražanje</translation>
    </message>
    <message>
        <source>calmness, clear voice, poetic and prophetic gifts</source>
        <translation>mirnost, jasen glas, pesniški in preroški dar</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Adžna</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>modra</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>središče možganov, epifiza</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>modrost, volja</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svetloba</translation>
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
        <translation>razum, volja, intelekt, logika, empatija, navdih, usmerjenost, analiza, domišljija</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>možgani, hipofiza, hipotalamus, glava, živčni sistem</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>hipofiza in češerika, endokrini sistem, leva možganska polobla, nos, oči, sinusi, živčni sistem</translation>
    </message>
    <message>
        <source>visions, imagination, clairvoyance</source>
        <translation>vizije, domišljija, jasnovidnost</translation>
    </message>
    <message>
        <source>insight into the essence of things, of past, present and future</source>
        <translation>vpogled v bistvo stvari, preteklosti, sedanjosti in prihodnosti</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Sahasrara</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>vijolična</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>teme glave, vrh</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>kozmično zaznavanje, nadzavest, enotnost</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>volja, zavest, ustvarjalnost</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>kolektivni um</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>duhovnost, modrost, razsvetljenje, samouresničitev, nesebičnost, celovitost</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>možgani, češerika, koža, razmnoževanje, hormonsko ravnovesje</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>hipotalamus, veliki možgani, desna možganska polobla, hipofiza, osrednji živčni sistem, podzavestno delovanje</translation>
    </message>
    <message>
        <source>abstract thinking, super-consciousness</source>
        <translation>abstraktno mišljenje, nadzavest</translation>
    </message>
    <message>
        <source>super-consciousness, universal consciousness, calm</source>
        <translation>nadzavest, univerzalna zavest, mir</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Autonomic Nervous System Centers ANS Centers&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Centri avtonomnega živčnega sistema (centri AŽS)&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>Nadzorovani organi in sistemi:</translation>
    </message>
    <message>
        <source>Physical aspects:</source>
        <translation>Telesni vidiki:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>Psihološki vidiki:</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Psychosomatic approach&lt;/h3&gt;&lt;p&gt;Chakras connect the energetic state of the organs with psychological states. The chakra sectors follow Ayurvedic medicine and differ from the finger sectors of the fingers view. The size of a centre is the energy of its sectors; its left or right orientation is the difference between the energies of the two hands.&lt;/p&gt;&lt;p&gt;The grey/green corridor is normal, the yellow corridors show an average and the red corridors a high deviation. The left side of the chart stands for social life and extroversion, the right side for private life and introversion.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Psihosomatski pristop&lt;/h3&gt;&lt;p&gt;Čakre povezujejo energijsko stanje organov s psihičnimi stanji. Sektorji čaker sledijo ajurvedski medicini in se razlikujejo od sektorjev prstov v prikazu prstov. Velikost centra je energija njegovih sektorjev; njegova usmerjenost levo ali desno je razlika med energijama obeh rok.&lt;/p&gt;&lt;p&gt;Sivo-zeleni koridor je normalen, rumeni koridorji kažejo srednje, rdeči pa veliko odstopanje. Leva stran grafa predstavlja družabno življenje in ekstravertiranost, desna stran zasebno življenje in introvertiranost.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Theme: survival, security and physical vitality. Extreme introversion: withdrawal into worries about safety, distrust and little drive to act. Extreme extraversion: restless activity, greed and aggressiveness in defending one&apos;s own.</source>
        <translation>Tema: preživetje, varnost in telesna vitalnost. Skrajna introvertiranost: umik v skrbi za varnost, nezaupanje in malo volje do delovanja. Skrajna ekstravertiranost: nemirna dejavnost, pohlep in napadalnost pri obrambi svojega.</translation>
    </message>
    <message>
        <source>Theme: desire, pleasure and material creativity. Extreme introversion: suppressed desires, shyness and guilt about pleasure. Extreme extraversion: dependence on pleasure and on the approval of others, excess in food and relationships.</source>
        <translation>Tema: želja, užitek in materialna ustvarjalnost. Skrajna introvertiranost: potlačene želje, sramežljivost in krivda zaradi užitka. Skrajna ekstravertiranost: odvisnost od užitka in od odobravanja drugih, nezmernost pri hrani in v odnosih.</translation>
    </message>
    <message>
        <source>Theme: will, self-esteem and personal power. Extreme introversion: low self-esteem, indecision and avoiding conflicts. Extreme extraversion: the need to dominate and control, ambition at any price and anger.</source>
        <translation>Tema: volja, samospoštovanje in osebna moč. Skrajna introvertiranost: nizko samospoštovanje, neodločnost in izogibanje konfliktom. Skrajna ekstravertiranost: potreba po prevladi in nadzoru, častihlepje za vsako ceno in jeza.</translation>
    </message>
    <message>
        <source>Theme: love, compassion and relationships. Extreme introversion: emotional distance, loneliness and fear of being hurt. Extreme extraversion: self-sacrifice, jealousy and losing oneself in the needs of others.</source>
        <translation>Tema: ljubezen, sočutje in odnosi. Skrajna introvertiranost: čustvena distanca, osamljenost in strah pred prizadetostjo. Skrajna ekstravertiranost: samožrtvovanje, ljubosumje in izgubljanje sebe v potrebah drugih.</translation>
    </message>
    <message>
        <source>Theme: communication, self-expression and creativity. Extreme introversion: difficulty in expressing oneself and holding back one&apos;s ideas. Extreme extraversion: talking too much, not listening and the need to be heard.</source>
        <translation>Tema: komunikacija, samoizražanje in ustvarjalnost. Skrajna introvertiranost: težave z izražanjem sebe in zadrževanje lastnih zamisli. Skrajna ekstravertiranost: pretirana zgovornost, nezmožnost poslušanja in potreba po tem, da bi bili slišani.</translation>
    </message>
    <message>
        <source>Theme: intellect, intuition and insight. Extreme introversion: living in one&apos;s thoughts, brooding and detachment from reality. Extreme extraversion: imposing one&apos;s views, suspicion of the motives of others and intellectual arrogance.</source>
        <translation>Tema: intelekt, intuicija in uvid. Skrajna introvertiranost: življenje v lastnih mislih, premlevanje in odmaknjenost od resničnosti. Skrajna ekstravertiranost: vsiljevanje lastnih pogledov, sumničavost do namenov drugih in intelektualna vzvišenost.</translation>
    </message>
    <message>
        <source>Theme: spirituality, meaning and unity. Extreme introversion: isolation from the world and a sense of meaninglessness. Extreme extraversion: a mission to save others, spiritual pride and losing touch with everyday life.</source>
        <translation>Tema: duhovnost, smisel in enotnost. Skrajna introvertiranost: izolacija od sveta in občutek nesmiselnosti. Skrajna ekstravertiranost: poslanstvo reševanja drugih, duhovni napuh in izguba stika z vsakdanjim življenjem.</translation>
    </message>
    <message>
        <source>Nervous system center 1</source>
        <translation>Živčni center 1</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>Živčni center 2</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>Živčni center 3</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>Živčni center 4</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>Živčni center 5</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>Živčni center 6</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>Živčni center 7</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>Uporaba</translation>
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
        <translation>Uravnanost</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Uravnanost</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Povprečna energija</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Podatki o živčnem centru</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Podatki o čakri</translation>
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
        <translation>Družabno življenje</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Proti drugim</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Delo</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Introvert</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Notranja čustva</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Proti sebi</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Uravnanost</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>Dinamika čaker</translation>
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
        <translation>Obrazec</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Z leve</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Spredaj</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Z desne</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Prikaži izvirno sliko</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energijska paleta</translation>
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
        <translation>Primerjaj</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Počisti vse</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>S primerjavo treh zaporednih skeniranj dobite dodatne informacije z analizo psihočustvenega stanja.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Želite odstraniti iz primerjave?</translation>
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
        <translation>Ustvarjeno (trajanje)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare parameters</source>
        <translation>Primerjaj parametre</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Natisni</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Življenjski slog</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Primerjaj</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energijsko polje</translation>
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
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Ravnovesje</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energijski diagram</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagram površine</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Prsti</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafi</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Nevrodinamika</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Poročilo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafi</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagrami</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Oblak</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Sred</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Barvni prikaz</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Živčni centri</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Energija levo</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Energija spredaj</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Energija desno</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Uravnanost čaker</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Uravnanost živčnih centrov</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Nalaganje ... (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celotna slika</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Primerjava %1 – grafi</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Primerjava %1 – diagrami</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Primerjava %1 – oblak</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Primerjava %1</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Primerjava %1 – statistika</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Primerjaj energijsko polje</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Primerjaj diagram</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Ravnovesje %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Primerjaj polja</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
    <message>
        <source>The table could not be written.</source>
        <translation>Tabele ni bilo mogoče zapisati.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Nevrodinamične značilnosti</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>Energijska rezerva* %1%</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>Slike ni bilo mogoče shraniti:
%1</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Zelo nizko</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nizko</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimalno</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Visoko</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Zelo visoko</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Predogled tiskanja</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Shrani kot PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be written to %1.</source>
        <translation>Slike ni bilo mogoče zapisati v %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Datoteke PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written to %1.</source>
        <translation>Datoteke PDF ni bilo mogoče zapisati v %1.</translation>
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
        <translation>Prsti in sektorji</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sektor</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organi in sistemi</translation>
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
        <translation>Ravnovesje</translation>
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
        <translation>Faktor oblike L</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Faktor oblike D</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energijsko polje</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Levo</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Spredaj</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Življenjski slog</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doše</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Odstopanje energije</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odstopanje</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vretenca</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zobje</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin jang</translation>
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
        <translation>LLLL</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>Filter datuma</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uporabi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Počisti</translation>
    </message>
</context>
<context>
    <name>DebugInfoActions</name>
    <message>
        <source>Please enter password</source>
        <translation>Vnesite geslo</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Shrani diagnostične podatke</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Datoteke ZIP (*.zip)</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>Konfiguracija naprave</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spekter</translation>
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
        <translation>Preverjanje QC</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Nefiltrirana slika</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Prikaži obrise</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Prikaži središče slike</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>Središče slike (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija zgornjega sektorja, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija spodnjega sektorja, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija levega sektorja, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija desnega sektorja, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>Razlika zgoraj/spodaj, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>Razlika levo/desno, %</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Prikaži filtrirani spekter</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Začni</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ustavi</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracija</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>Notranja elipsa</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energijsko ravnovesje</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>Nadzor naboja</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Samodejno</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Povezovanje ... Počakajte.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Podatki o napravi</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipa</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serijska številka</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Filter šuma</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ročno</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Raven</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skeniraj</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Zajemi sliko</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Preberi parametre</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Skeniraj serijo</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Število slik</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parametri naprave</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>Datoteke ni mogoče zapisati: %1</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture cannot be saved to %1.</source>
        <translation>Slike ni mogoče shraniti v %1.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Naprava ni priključena</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>V teku ...</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Ni slike</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Odstranite kovinski valj, prezračite prostor okoli steklene elektrode in valj vstavite nazaj.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Naslednji cikel se začne čez %n sekundo</numerusform>
            <numerusform>Naslednji cikel se začne čez %n sekundi</numerusform>
            <numerusform>Naslednji cikel se začne čez %n sekunde</numerusform>
            <numerusform>Naslednji cikel se začne čez %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Uspešno</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>Napačen notranji polmer: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>Napačno energijsko ravnovesje med zgornjim in spodnjim delom slike %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>Napačno energijsko ravnovesje med levim in desnim delom slike %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>Parametri ne obstajajo</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>Nastavljena nova vrednost: %1</translation>
    </message>
    <message>
        <source>The new value %1 was not written to the device</source>
        <translation>Nove vrednosti %1 ni bilo mogoče zapisati v napravo</translation>
    </message>
    <message>
        <source>The device did not confirm the new charge control value. The QC Check is not complete; please run it again.</source>
        <translation>Naprava ni potrdila nove vrednosti nadzora naboja. Preverjanje QC ni dokončano; zaženite ga znova.</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>Preverjanje QC je uspešno.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>Ustavite preverjanje QC.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiraj v odložišče</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Velikost slike</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Mere elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Polmer notranjega kroga</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normirana površina</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Povprečna intenzivnost sija</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Dolžina notranjega obrisa</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Polmer notranjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Dolžina zunanjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Polmer zunanjega obrisa</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Koeficient entropije</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Koeficient oblike</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametri spektra</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Največja intenzivnost</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Najmanjša intenzivnost:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Srednja intenzivnost:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Vršna intenzivnost:</translation>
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
        <translation>Intenzivnost:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Število slikovnih pik:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Prikaži izvirno sliko</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energijska paleta</translation>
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
        <translation>Podatki o napravi</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Nalaganje podatkov o napravi ...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Napaka pri nalaganju podatkov</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipa</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Datum začetka uporabe</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Datum zadnjega zajema</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Datum zadnje kalibracije</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Skupno število skeniranj</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Skupno število zajemov</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serijska številka</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznano</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>Neveljavna vrnjena vrednost</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Uveljavi spremembe</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Prednastavitve</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Naloži</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Ponastavi na privzeto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Vnesite ime</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Prednastavitev s tem imenom že obstaja.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Želite izbrisati prednastavitev?</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Uporabniško določeno</translation>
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
        <translation>Čeljust, zobje desna stran</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Ščitnica, žrelo, grlo, sapnik</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Čeljust, zobje leva stran</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Levo uho, nos, maksilarni sinus</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Levo oko</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Možganska cona (skorja)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Hrbtenica – vratni del</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Hrbtenica – prsni del</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Hrbtenica – ledveni del</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Križnica, prostata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Križnica</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Trtica, mala medenica, prostata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Trtica, mala medenica</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Slepo črevo</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Slepič</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Ascendentno debelo črevo</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Prečno debelo črevo</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Prsna cona, dihala</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Imunski sistem</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Žolčnik</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Jetra</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Desna ledvica</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Srčno-žilni sistem</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Možganska cona (žile)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hipofiza</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Ščitnica</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Trebušna slinavka</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Nadledvična žleza</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Sečila in spolovila</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Vranica</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Živčni sistem</translation>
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
        <translation>Dvanajstnik</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Vito črevo</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Dihala</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Mlečne žleze, dihala</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Srce</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Koronarne žile</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Descendentno debelo črevo</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Sigmoidno črevo</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Danka, prostata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Danka</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Leva ledvica</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Trebušna cona</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Levi del srca</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Tešče črevo</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Desni del srca</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Prikaži oznake</translation>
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
        <translation>Levo</translation>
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
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Povezana z elementi</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Uravnava</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Povezana z naslednjimi organi</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Znaki neravnovesja so lahko</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Za uravnoteženje ajurveda priporoča</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Odstopanje energije</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odstopanje</translation>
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
        <translation>zrak in eter (prostor)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>gibanje, vključno z dihanjem, krvnim obtokom in živčnimi impulzi</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>debelo črevo, možgani, stegna, kosti, ledvica, sečni mehur, trebušna slinavka</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>tesnoba, nespečnost, suha koža in prebavne težave</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>topla in hranljiva hrana, ustaljen ritem ter dejavnosti, ki spodbujajo prizemljenost in sprostitev</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>ogenj in voda</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>prebava, presnova in tvorjenje energije</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>tanko črevo, jetra, vranica, žolčnik, ledvica, srce, trebušna slinavka</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>razdražljivost, vnetja, zakisanost in kožne težave</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>hladilna in pomirjujoča hrana, čuječnost ter dejavnosti, ki spodbujajo mirno in zbrano stanje</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>zemlja in voda</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>zgradba in vlaženje telesa</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>želodec, pljuča, osrčnik, trojni grelec, sečni mehur, trebušna slinavka</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>letargija, pridobivanje telesne teže, zastoji in težave z dihali</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>topla in lahka hrana, redna telesna vadba ter dejavnosti, ki spodbujajo poživitev in toploto</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Odstopanje energije</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odstopanje</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Povezana z elementi</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Uravnava</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Povezana z naslednjimi organi</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Znaki neravnovesja so lahko</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Za uravnoteženje ajurveda priporoča</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas that govern the physiological and psychological functions of the human body. These doshas are known as Vata, Pitta, and Kapha. According to Ayurvedic philosophy, everyone has a unique combination of these doshas, known as their Prakriti (constitution), which influences their physical, mental, and emotional characteristics. Imbalances in the doshas are believed to be the root cause of various health issues.</source>
        <translation>Ajurveda, starodaven zdravilski sistem iz Indije, pozna tri temeljne energije ali doše, ki uravnavajo fiziološke in psihološke funkcije človeškega telesa: Vata, Pitta in Kapha. Po ajurvedski filozofiji ima vsak človek edinstveno kombinacijo teh doš, svojo prakriti (konstitucijo), ki vpliva na njegove telesne, duševne in čustvene lastnosti. Neravnovesje doš velja za temeljni vzrok številnih zdravstvenih težav.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Odstopanje energije</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Podatki o doši</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The server or account changed before the download ended.</source>
        <translation>Strežnik ali račun se je spremenil, preden se je prenos končal.</translation>
    </message>
    <message>
        <source>The server sent another scan than the one in the list.</source>
        <translation>Strežnik je poslal drugo skeniranje, ne tistega s seznama.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Uredi dokument</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Natisni</translation>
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
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Razveljavi</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Uveljavi</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Krepko</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Ležeče</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Podčrtano</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Poravnaj levo</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Poravnaj na sredino</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Poravnaj desno</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Obojestranska poravnava</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Barva pisave</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Ozadje</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Vstavi sliko</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Nastavitev strani</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Datoteke %1 ni bilo mogoče zapisati.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Shrani kot PDF</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Natisni dokument</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>Dokumenta ni bilo mogoče natisniti.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Deli</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>Uredi sliko prsta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Razveljavi</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Uveljavi</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Velikost čopiča</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Uredi elipso</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Ponastavi elipso</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Uredi sliko</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Barva polnila</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Uredi meritev brez povezave</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Shrani spremembe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Opozorilo</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Napaka pri shranjevanju datoteke %1</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Edit Style Form</source>
        <translation>Obrazec za urejanje sloga</translation>
    </message>
    <message>
        <source>Apply style</source>
        <translation>Uporabi slog</translation>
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
        <translation>Zelo nizko</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nizko</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalno</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Visoko</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Zelo visoko</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>energija</translation>
    </message>
    <message>
        <source>left</source>
        <translation>levo</translation>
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
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Uravnanost</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS levo</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS desno</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energijski diagram</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odstopanje</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Življenjski slog</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Elevated stress is a meaningful health signal, not merely a sign that you need to &amp;laquo;relax&amp;raquo;. The most effective approach is usually &lt;b&gt;multimodal&lt;/b&gt;: identify the main stressors, restore sleep and daily rhythms, add regular moderate movement, use brief techniques that calm the nervous system, and get professional support when symptoms persist or impair daily functioning. Self-help approaches endorsed by the WHO include grounding, disengaging from unhelpful thoughts, acting on personal values, being kind to yourself and making room for difficult emotions.</source>
        <translation>Povišan stres je pomemben zdravstveni znak, ne le znamenje, da se morate &amp;laquo;sprostiti&amp;raquo;. Najučinkovitejši je navadno &lt;b&gt;celosten&lt;/b&gt; pristop: prepoznati glavne stresorje, obnoviti spanje in dnevne ritme, dodati redno zmerno gibanje, uporabljati kratke tehnike, ki pomirijo živčni sistem, in poiskati strokovno pomoč, ko težave trajajo ali ovirajo vsakdanje življenje. Med pristopi samopomoči, ki jih priporoča SZO, so ozemljitev, odmik od nekoristnih misli, ravnanje v skladu s svojimi vrednotami, prijaznost do sebe in prostor za težka čustva.</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Priporočila</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>Takojšnji ukrepi</translation>
    </message>
    <message>
        <source>Breathe slowly for 3-5 minutes, making the exhalation slightly longer than the inhalation, without forcing deep breaths.</source>
        <translation>Dihajte počasi 3–5 minut in naj bo izdih nekoliko daljši od vdiha, brez siljenja v globoke vdihe.</translation>
    </message>
    <message>
        <source>Take a short walk, stretch, or change environment when tension escalates.</source>
        <translation>Ko napetost narašča, se kratko sprehodite, pretegnite ali zamenjajte okolje.</translation>
    </message>
    <message>
        <source>Reduce simultaneous demands: choose one controllable next action instead of trying to solve everything at once.</source>
        <translation>Zmanjšajte hkratne zahteve: izberite en naslednji korak, ki ga lahko obvladate, namesto da bi hoteli rešiti vse naenkrat.</translation>
    </message>
    <message>
        <source>Limit repeated exposure to distressing news, work messages and social media, particularly before sleep.</source>
        <translation>Omejite ponavljajoče se spremljanje vznemirljivih novic, službenih sporočil in družbenih omrežij, zlasti pred spanjem.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>Telefona ponoči ne imejte ob postelji.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>Vsakodnevne osnove</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep a consistent sleep and wake schedule of about 7-9 hours for most adults.</source>
        <translation>Najpomembnejše je dobro spanje: ohranjajte reden čas spanja in vstajanja, za večino odraslih približno 7–9 ur.</translation>
    </message>
    <message>
        <source>Build toward regular moderate physical activity; when you feel depleted, start with 10-20 minutes of walking and increase gradually.</source>
        <translation>Postopoma preidite na redno zmerno telesno dejavnost; če ste izčrpani, začnite z 10–20 minutami hoje in počasi stopnjujte.</translation>
    </message>
    <message>
        <source>Eat regular, balanced meals and do not use alcohol, nicotine, sedatives or other substances as your main way of coping.</source>
        <translation>Jejte redno in uravnoteženo in ne uporabljajte alkohola, nikotina, pomirjeval ali drugih snovi kot glavnega načina spoprijemanja.</translation>
    </message>
    <message>
        <source>Plan genuine recovery time with enjoyable activities that are not about performance.</source>
        <translation>Načrtujte pravi čas za okrevanje s prijetnimi dejavnostmi, pri katerih ne gre za dosežke.</translation>
    </message>
    <message>
        <source>Keep in contact with at least one supportive person: social connection protects you during prolonged stress.</source>
        <translation>Ohranjajte stik z vsaj eno osebo, ki vas podpira: družbena povezanost vas ščiti ob dolgotrajnem stresu.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>Psihološke strategije</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1-2 weeks: triggers, bodily symptoms, thoughts, sleep, caffeine and alcohol, and what helped.</source>
        <translation>1–2 tedna vodite kratek dnevnik stresa: sprožilci, telesni simptomi, misli, spanje, kofein in alkohol ter kaj je pomagalo.</translation>
    </message>
    <message>
        <source>Separate the problems you can control from those you cannot: take a small action on the first, and practise acceptance and redirected attention for the second.</source>
        <translation>Ločite težave, na katere lahko vplivate, od tistih, na katere ne morete: pri prvih naredite majhen korak, pri drugih vadite sprejemanje in preusmerjanje pozornosti.</translation>
    </message>
    <message>
        <source>Consider cognitive-behavioural therapy, mindfulness-based therapy or a structured WHO self-help programme; guided self-help is useful when therapy is hard to reach.</source>
        <translation>Razmislite o kognitivno-vedenjski terapiji, terapiji na osnovi čuječnosti ali strukturiranem programu samopomoči SZO; vodena samopomoč je koristna, kadar je terapija težko dostopna.</translation>
    </message>
    <message>
        <source>When work is a major contributor, discuss realistic priorities, boundaries, workload and recovery periods rather than relying on individual coping alone.</source>
        <translation>Če k stresu izrazito prispeva delo, se pogovorite o realnih prednostnih nalogah, mejah, obremenitvi in času za okrevanje, namesto da bi se zanašali le na lastno spoprijemanje.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>Naslednja dva tedna dajte prednost rednosti pred intenzivnostjo:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>Stalen čas odhoda v posteljo in vstajanja.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>Večino dni dvajset minut blage do zmerne telesne dejavnosti.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>Dvakrat na dan pet minut počasnega dihanja ali ozemljitve.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>En pomemben družabni stik vsak dan ali večkrat na teden.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>En jasno opredeljen, izvedljiv korak glede glavnega stresorja.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week: sleep, perceived stress, mood, functioning and coping behaviours.</source>
        <translation>Kratek pregled ob koncu vsakega tedna: spanje, občuten stres, razpoloženje, delovanje in načini spoprijemanja.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of &amp;laquo;trying to relax.&amp;raquo; It reflects sustained activation of the stress response and can affect sleep, concentration, mood, blood pressure, digestion, immunity, and daily functioning. The most effective approach combines immediate calming strategies with longer-term changes and, when necessary, professional support.</source>
        <translation>Visokega stresa ne rešimo preprosto s &amp;laquo;poskusom sprostitve&amp;raquo;. Odraža dolgotrajno aktivacijo stresnega odziva in lahko vpliva na spanje, zbranost, razpoloženje, krvni tlak, prebavo, imunost in vsakdanje delovanje. Najučinkovitejši pristop združuje takojšnje pomirjanje z dolgoročnejšimi spremembami in po potrebi strokovno podporo.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>Takojšnje prednostne naloge</translation>
    </message>
    <message>
        <source>Breathe slowly for 2-5 minutes: inhale gently for about 4 seconds and exhale for about 6; stop if you feel dizzy or uncomfortable.</source>
        <translation>Dihajte počasi 2–5 minut: nežno vdihujte približno 4 sekunde in izdihujte približno 6; prenehajte, če se vam vrti ali vam ni prijetno.</translation>
    </message>
    <message>
        <source>Reduce stimulation for a while: screens, notifications, caffeine and stressful conversations.</source>
        <translation>Za nekaj časa zmanjšajte dražljaje: zaslone, obvestila, kofein in stresne pogovore.</translation>
    </message>
    <message>
        <source>When you are exhausted or overstimulated, choose a gentle walk or light stretching instead of intense exercise.</source>
        <translation>Ko ste izčrpani ali preobremenjeni z dražljaji, namesto intenzivne vadbe izberite miren sprehod ali lahko raztezanje.</translation>
    </message>
    <message>
        <source>Use a grounding technique: name five things you see, four you feel, three you hear, two you smell and one you taste.</source>
        <translation>Uporabite tehniko ozemljitve: naštejte pet stvari, ki jih vidite, štiri, ki jih čutite, tri, ki jih slišite, dve, ki ju vonjate, in eno, ki jo okušate.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>Ne uporabljajte alkohola, nikotina ali pomirjeval kot glavnega načina spoprijemanja.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>Dnevna priporočila</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule, with a calming wind-down period before bed.</source>
        <translation>Ohranjajte reden čas spanja in vstajanja z mirnim obdobjem umirjanja pred spanjem.</translation>
    </message>
    <message>
        <source>Get daylight exposure and gentle physical activity during the day.</source>
        <translation>Čez dan bodite na dnevni svetlobi in se nežno gibajte.</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables, whole grains and enough fluid, rather than relying on sugar or excessive caffeine for energy.</source>
        <translation>Jejte redne obroke z beljakovinami, zelenjavo, polnozrnatimi žiti in dovolj tekočine, namesto da bi se za energijo zanašali na sladkor ali preveč kofeina.</translation>
    </message>
    <message>
        <source>Divide demanding tasks into smaller steps and schedule brief pauses before exhaustion develops.</source>
        <translation>Zahtevne naloge razdelite na manjše korake in načrtujte kratke premore, preden nastopi izčrpanost.</translation>
    </message>
    <message>
        <source>Protect boundaries around work and communication, especially outside working hours.</source>
        <translation>Varujte meje pri delu in komunikaciji, zlasti zunaj delovnega časa.</translation>
    </message>
    <message>
        <source>Do one restorative activity a day that is not about performance: nature, music, social connection, mindfulness or a hobby.</source>
        <translation>Vsak dan si privoščite eno obnovitveno dejavnost, pri kateri ne gre za dosežke: narava, glasba, druženje, čuječnost ali konjiček.</translation>
    </message>
    <message>
        <source>For one to two weeks, note your stress triggers, sleep, caffeine, symptoms and recovery, without letting the notes become another source of stress.</source>
        <translation>En do dva tedna beležite sprožilce stresa, spanje, kofein, simptome in okrevanje, ne da bi zapiski postali še en vir stresa.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>Nujni opozorilni znaki</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, severe shortness of breath, fainting, new neurological symptoms or thoughts of self-harm. If you are in immediate danger, contact local emergency services or a crisis service.</source>
        <translation>Ob bolečini v prsih, hudi zasoplosti, omedlevici, novih nevroloških simptomih ali mislih na samopoškodovanje takoj poiščite zdravniško pomoč. Ob neposredni nevarnosti pokličite nujno pomoč ali krizno službo.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>Praktični sklep</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>Smiseln začetni načrt:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>Ustalite čas spanja in obrokov.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>Dodajte vsakodnevno lahko gibanje in kratke dihalne vaje.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>Zmanjšajte kofein in nepotrebne dražljaje.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>Prepoznajte in spremenite glavne stresorje.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>Poiščite strokovno oceno, če težave trajajo, so hude ali se slabšajo.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>Cilj ni odpraviti ves stres, temveč obnoviti sposobnost okrevanja med stresnimi obdobji.</translation>
    </message>
    <message>
        <source>Low energy and high stress reinforce each other: stress impairs sleep, appetite, concentration and recovery, and insufficient recovery makes ordinary demands feel more stressful. Persistent or unexplained fatigue is not automatically &amp;laquo;burnout&amp;raquo;: common medical contributors include anaemia, thyroid disease, diabetes, effects of medication, mood disorders, sleep apnoea, nutritional deficiencies and a recent infection.</source>
        <translation>Nizka energija in visok stres se medsebojno krepita: stres slabša spanje, apetit, zbranost in okrevanje, premalo okrevanja pa naredi običajne zahteve bolj stresne. Trajna ali nepojasnjena utrujenost ni samodejno &amp;laquo;izgorelost&amp;raquo;: pogosti zdravstveni vzroki so slabokrvnost, bolezni ščitnice, sladkorna bolezen, učinki zdravil, motnje razpoloženja, apneja v spanju, pomanjkanje hranil in nedavna okužba.</translation>
    </message>
    <message>
        <source>The most appropriate approach is a medically informed, gradual restoration of sleep, activity, nutrition and psychological recovery, rather than pushing harder or relying on stimulants.</source>
        <translation>Najprimernejša je zdravniško podprta, postopna obnova spanja, dejavnosti, prehrane in psihičnega okrevanja, namesto dodatnega priganjanja ali zanašanja na poživila.</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>Spanje kot prvi cilj okrevanja</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>Vstajajte ob istem času, tudi ob koncih tedna.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and reduce stimulating screen use before bed.</source>
        <translation>Uredite si tiho, temno in hladno spalnico ter zmanjšajte spodbujajočo rabo zaslonov pred spanjem.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>Izogibajte se poznim težkim obrokom, alkoholu in kofeinu tik pred spanjem.</translation>
    </message>
    <message>
        <source>Ask specifically about sleep apnoea if you snore loudly, choke or gasp during sleep, wake with headaches or are markedly sleepy during the day.</source>
        <translation>Posebej vprašajte o apneji v spanju, če glasno smrčite, se v spanju dušite ali lovite sapo, se zbujate z glavobolom ali ste čez dan izrazito zaspani.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>Nežna, odmerjena dejavnost</translation>
    </message>
    <message>
        <source>Begin with manageable movement, such as a 10-20-minute walk, mobility work or gentle cycling, and increase it gradually if your symptoms do not worsen.</source>
        <translation>Začnite z obvladljivim gibanjem, na primer 10–20-minutno hojo, vajami za gibljivost ali mirno vožnjo s kolesom, in postopoma stopnjujte, če se simptomi ne poslabšajo.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of overexertion followed by prolonged recovery.</source>
        <translation>Izogibajte se vzorcu &amp;laquo;vse ali nič&amp;raquo;: preobremenitvi, ki ji sledi dolgo okrevanje.</translation>
    </message>
    <message>
        <source>Regular activity supports sleep, mood, concentration and quality of life; match its intensity to your current capacity.</source>
        <translation>Redna dejavnost podpira spanje, razpoloženje, zbranost in kakovost življenja; njeno intenzivnost prilagodite trenutnim zmožnostim.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>Ustalite prehrano in pitje tekočin</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables or fruit, fibre-rich carbohydrates and healthy fats.</source>
        <translation>Jejte redne obroke z beljakovinami, zelenjavo ali sadjem, ogljikovimi hidrati, bogatimi z vlakninami, in zdravimi maščobami.</translation>
    </message>
    <message>
        <source>Do not use repeated caffeine or high-sugar foods as your main energy strategy.</source>
        <translation>Ne uporabljajte ponavljajočega se kofeina ali zelo sladke hrane kot glavne strategije za energijo.</translation>
    </message>
    <message>
        <source>Drink enough fluid, and review restrictive diets with a clinician or dietitian, particularly after weight loss or a reduced appetite.</source>
        <translation>Pijte dovolj tekočine in omejevalne diete preverite z zdravnikom ali dietetikom, zlasti po izgubi telesne teže ali pri zmanjšanem apetitu.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>Zmanjšajte stresno obremenitev, ne le odziv na stres</translation>
    </message>
    <message>
        <source>Make one concrete change to each of your two or three largest stressors: fewer nonessential commitments, boundaries in communication, delegation or protected recovery time.</source>
        <translation>Pri vsakem od svojih dveh ali treh največjih stresorjev naredite eno konkretno spremembo: manj nebistvenih obveznosti, meje pri komunikaciji, prenos nalog ali zaščiten čas za okrevanje.</translation>
    </message>
    <message>
        <source>Practise brief daily down-regulation: slow breathing, progressive muscle relaxation, mindfulness, time in nature or a quiet walk.</source>
        <translation>Vsak dan na kratko upočasnite: počasno dihanje, progresivna mišična sprostitev, čuječnost, čas v naravi ali miren sprehod.</translation>
    </message>
    <message>
        <source>Consider psychotherapy or another evidence-based mental-health intervention when anxiety, low mood, irritability, hopelessness or loss of interest persists.</source>
        <translation>Razmislite o psihoterapiji ali drugem z dokazi podprtem posegu za duševno zdravje, če tesnoba, potrtost, razdražljivost, brezup ali izguba zanimanja trajajo.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>Začnite zapisovati svojo dnevno dejavnost</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, energy, stress intensity, meals, caffeine and alcohol, menstrual or hormonal symptoms where relevant, pain and problems with thinking, to reveal your triggers.</source>
        <translation>Beležite čas in kakovost spanja, energijo, moč stresa, obroke, kofein in alkohol, po potrebi menstrualne ali hormonske simptome, bolečino in težave z mišljenjem, da odkrijete svoje sprožilce.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>Posvetujte se s strokovnjakom</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>Poiščite nujno pomoč</translation>
    </message>
    <message>
        <source>Seek urgent medical care for fatigue with chest pain, severe shortness of breath, fainting, new neurological weakness or confusion, a persistent high fever, significant unexplained weight loss, black or bloody stools or thoughts of self-harm. Persistent tiredness with weight loss, changes of mood or gasping during sleep also calls for a medical evaluation rather than self-management alone.</source>
        <translation>Takoj poiščite zdravniško pomoč, če utrujenost spremljajo bolečina v prsih, huda zasoplost, omedlevica, nova nevrološka šibkost ali zmedenost, trajno visoka vročina, izrazita nepojasnjena izguba telesne teže, črno ali krvavo blato ali misli na samopoškodovanje. Tudi trajna utrujenost z izgubo teže, spremembami razpoloženja ali lovljenjem sape v spanju zahteva zdravniški pregled in ne le samopomoči.</translation>
    </message>
    <message>
        <source>A practical first goal is a stable baseline rather than peak energy: consistent sleep and wake times, regular nourishing meals, brief daily movement, one structured period of stress reduction and a timely assessment of possible medical causes.</source>
        <translation>Praktičen prvi cilj je stabilna osnova namesto najvišje energije: reden čas spanja in vstajanja, redni hranljivi obroki, kratko vsakodnevno gibanje, en načrtovan čas za zmanjševanje stresa in pravočasna ocena možnih zdravstvenih vzrokov.</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as inadequate sleep, a poor diet, dehydration, lack of exercise and stress, and it can be linked to medical conditions such as anaemia, vitamin deficiencies, thyroid problems or chronic illness. Lifestyle changes often help; persistent fatigue should prompt a medical evaluation.</source>
        <translation>Nizka energija je pogosto posledica življenjskega sloga, kot so premalo spanja, slaba prehrana, dehidracija, pomanjkanje gibanja in stres, povezana pa je lahko tudi z boleznimi, kot so slabokrvnost, pomanjkanje vitaminov, težave s ščitnico ali kronične bolezni. Spremembe življenjskega sloga pogosto pomagajo; trajna utrujenost naj vodi k zdravniškemu pregledu.</translation>
    </message>
    <message>
        <source>Get high-quality sleep of at least 7 hours per night, and have sleep disorders addressed.</source>
        <translation>Privoščite si kakovosten spanec vsaj 7 ur na noč in poskrbite za zdravljenje motenj spanja.</translation>
    </message>
    <message>
        <source>Drink enough water throughout the day: even mild dehydration impairs energy.</source>
        <translation>Čez dan pijte dovolj vode: že blaga dehidracija zmanjša energijo.</translation>
    </message>
    <message>
        <source>Eat a balanced diet of unprocessed foods, lean proteins, whole grains, fruit and vegetables.</source>
        <translation>Jejte uravnoteženo: nepredelana živila, puste beljakovine, polnozrnata žita, sadje in zelenjavo.</translation>
    </message>
    <message>
        <source>Stay physically active on a regular basis for your cardiovascular health and mood.</source>
        <translation>Bodite redno telesno dejavni zaradi zdravja srca in ožilja ter dobrega razpoloženja.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques and adjustments to your lifestyle.</source>
        <translation>Stres obvladujte s sprostitvenimi tehnikami in prilagoditvami življenjskega sloga.</translation>
    </message>
    <message>
        <source>Use Restiva device every night before going to sleep.</source>
        <translation>Napravo Restiva uporabljajte vsak večer pred spanjem.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>Izogibajte se težkim obrokom in dodanemu sladkorju, ki povzročata padce energije.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>Popijte 1–2 litra vode na dan.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>Dolgo sedenje prekinjajte z gibanjem ali raztezanjem.</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>Nestabilen avtonomni živčni sistem (AŽS)</translation>
    </message>
    <message>
        <source>Dysfunction or instability of the ANS is often linked to underlying conditions such as neurological diseases, systemic illnesses or injuries, with maladaptive responses of heart rate, blood pressure, breathing and other vital processes.</source>
        <translation>Motnja ali nestabilnost AŽS je pogosto povezana z osnovnimi boleznimi, kot so nevrološke bolezni, sistemske bolezni ali poškodbe, z neustreznimi odzivi srčnega utripa, krvnega tlaka, dihanja in drugih življenjskih procesov.</translation>
    </message>
    <message>
        <source>It can bring orthostatic hypotension, dizziness, fatigue, cardiovascular instability and digestive issues, and the risks rise when it is left untreated.</source>
        <translation>Povzroči lahko ortostatsko hipotenzijo, vrtoglavico, utrujenost, nestabilnost srca in ožilja ter prebavne težave; brez zdravljenja se tveganja povečajo.</translation>
    </message>
    <message>
        <source>It often shows as sympathetic hyperactivity relative to parasympathetic tone.</source>
        <translation>Pogosto se kaže kot prekomerna dejavnost simpatikusa v primerjavi s tonusom parasimpatikusa.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>Priporočila pri nestabilnem AŽS</translation>
    </message>
    <message>
        <source>Avoid common triggers: heat, prolonged standing, dehydration, alcohol, very large meals and sudden changes of posture; smaller meals may be better tolerated.</source>
        <translation>Izogibajte se pogostim sprožilcem: vročini, dolgemu stanju, dehidraciji, alkoholu, zelo obilnim obrokom in nenadnim spremembam položaja; manjše obroke telo pogosto bolje prenaša.</translation>
    </message>
    <message>
        <source>Exercise carefully: start with recumbent cycling, swimming or other exercise that is not upright, move gradually to upright exercise, and never push through significant symptoms.</source>
        <translation>Vadite previdno: začnite z ležečim kolesom, plavanjem ali drugo vadbo, ki ne poteka stoje, postopoma preidite na vadbo stoje in nikoli ne silite ob izrazitih simptomih.</translation>
    </message>
    <message>
        <source>Hydration: roughly 2-3 L a day, adjusted individually when you have heart, kidney or blood-pressure problems.</source>
        <translation>Pitje tekočin: približno 2–3 l na dan, prilagojeno posamezniku pri težavah s srcem, ledvicami ali krvnim tlakom.</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>Posvetujte se s strokovnjaki.</translation>
    </message>
    <message>
        <source>Get urgent medical attention for fainting with chest pain, severe shortness of breath, a sustained or very abnormal heart rhythm, new neurological symptoms or rapidly worsening symptoms.</source>
        <translation>Takoj poiščite zdravniško pomoč ob omedlevici z bolečino v prsih, hudi zasoplosti, vztrajnem ali zelo nepravilnem srčnem ritmu, novih nevroloških simptomih ali hitro slabšajočih se simptomih.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) refers to a state where the &amp;laquo;fight or flight&amp;raquo; response is overactive, creating an imbalance with the calming parasympathetic nervous system (PNS). This prolonged overactivation leads to physical, emotional, and hormonal disruptions.</source>
        <translation>Prevlada simpatičnega živčnega sistema (SŽS) pomeni stanje, v katerem je odziv &amp;laquo;boj ali beg&amp;raquo; prekomerno dejaven in nastane neravnovesje s pomirjajočim parasimpatičnim živčnim sistemom (PŽS). Ta dolgotrajna prekomerna aktivacija vodi v telesne, čustvene in hormonske motnje.</translation>
    </message>
    <message>
        <source>Symptoms: raised heart rate and blood pressure, muscle tension especially in the neck, shoulders and jaw, digestive issues, headaches, excessive sweating, cold hands and feet, tremors, anxiety, restlessness, irritability, difficulty concentrating, sleep problems and hypervigilance.</source>
        <translation>Simptomi: povišan srčni utrip in krvni tlak, mišična napetost zlasti v vratu, ramenih in čeljusti, prebavne težave, glavoboli, prekomerno potenje, hladne roke in noge, tresenje, tesnoba, nemir, razdražljivost, težave z zbranostjo, motnje spanja in pretirana budnost.</translation>
    </message>
    <message>
        <source>Causes: chronic stress, a poor diet, lack of sleep, emotional trauma, physical injury, inflammation and stressors of the environment.</source>
        <translation>Vzroki: kronični stres, slaba prehrana, pomanjkanje spanja, čustvene travme, telesne poškodbe, vnetja in stresorji iz okolja.</translation>
    </message>
    <message>
        <source>Long-term effects: high cortisol, thyroid dysfunction, weakened immunity, tissue damage, chronic inflammation and neuropathic pain.</source>
        <translation>Dolgoročne posledice: visok kortizol, motnje delovanja ščitnice, oslabljena imunost, okvare tkiv, kronično vnetje in nevropatska bolečina.</translation>
    </message>
    <message>
        <source>Sleep: restful sleep needs a shift toward parasympathetic dominance; an overactive SNS keeps heart rate, blood pressure, sweating and arousal up, so that falling and staying asleep is difficult.</source>
        <translation>Spanje: okrepčilen spanec potrebuje premik k prevladi parasimpatikusa; prekomerno dejaven SŽS ohranja visok srčni utrip, krvni tlak, potenje in vzburjenost, zato je težko zaspati in prespati noč.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, meditation, deep breathing and relaxation to calm the overactive SNS.</source>
        <translation>Stres obvladujte s čuječnostjo, meditacijo, globokim dihanjem in sprostitvijo, da pomirite prekomerno dejaven SŽS.</translation>
    </message>
    <message>
        <source>Choose gentle physical activity such as walking, yoga, Tai Chi or swimming against muscle tension and for your cardiovascular health.</source>
        <translation>Izberite nežno telesno dejavnost, kot so hoja, joga, tai či ali plavanje, proti mišični napetosti in za zdravje srca in ožilja.</translation>
    </message>
    <message>
        <source>Prioritize good sleep hygiene to support parasympathetic recovery.</source>
        <translation>Dajte prednost dobri higieni spanja, da podprete parasimpatično okrevanje.</translation>
    </message>
    <message>
        <source>Follow a balanced, whole-food diet and limit stimulants such as caffeine and alcohol.</source>
        <translation>Jejte uravnoteženo in polnovredno ter omejite poživila, kot sta kofein in alkohol.</translation>
    </message>
    <message>
        <source>Practice pacing and avoid overexertion to prevent sympathetic overload.</source>
        <translation>Razporejajte moči in se izogibajte preobremenitvi, da preprečite preobremenitev simpatikusa.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities to foster relaxation and emotional well-being.</source>
        <translation>Vključite konjičke in prijetne dejavnosti, ki spodbujajo sprostitev in čustveno dobro počutje.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>Spremembe življenjskega sloga za močnejši nočni tonus parasimpatikusa</translation>
    </message>
    <message>
        <source>Keep a consistent sleep schedule and a calming bedtime routine, avoid screens for at least an hour before bed, sleep in a dark, cool and quiet bedroom with comfortable bedding, and dim the lights in the evening to support melatonin.</source>
        <translation>Ohranjajte reden urnik spanja in pomirjujoč večerni obred, izogibajte se zaslonom vsaj uro pred spanjem, spite v temni, hladni in tihi spalnici z udobno posteljnino in zvečer zatemnite luči, da podprete nastajanje melatonina.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>Dihalne in sprostitvene tehnike</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing to activate the parasympathetic nervous system (PNS).</source>
        <translation>Vadite dihanje s trebušno prepono (globoko trebušno dihanje), da aktivirate parasimpatični živčni sistem (PŽS).</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>Pred spanjem uporabite meditacijo čuječnosti ali vodene sprostitvene vaje.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Restiva&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>Napravo &lt;b&gt;Restiva&lt;/b&gt; uporabljajte vsak večer v postelji pred spanjem.</translation>
    </message>
    <message>
        <source>Try grounding practices such as walking barefoot on natural surfaces or using grounding systems.</source>
        <translation>Preizkusite ozemljitvene prakse, kot je hoja bosi po naravnih površinah ali uporaba ozemljitvenih sistemov.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>Za lažjo sprostitev uporabite pomirjujoče vonje, kot sta sivka ali kamilica (aromaterapija).</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>Telesna dejavnost</translation>
    </message>
    <message>
        <source>Do gentle exercises such as yoga, tai chi or meditation during the day or early evening to reduce sympathetic overactivity.</source>
        <translation>Čez dan ali zgodaj zvečer izvajajte nežne vaje, kot so joga, tai či ali meditacija, da zmanjšate prekomerno dejavnost simpatikusa.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>Vsak večer po večerji se sprehodite vsaj 20 minut.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance means that the body&apos;s &amp;laquo;rest and digest&amp;raquo; state prevails. It supports calmness, relaxation and recovery, but it may also indicate slow reactions and depressed mental activity.</source>
        <translation>Prevlada parasimpatikusa pomeni, da v telesu prevladuje stanje &amp;laquo;počitka in prebave&amp;raquo;. Spodbuja mirnost, sprostitev in okrevanje, lahko pa kaže tudi na upočasnjene odzive in zmanjšano duševno dejavnost.</translation>
    </message>
    <message>
        <source>It promotes physical and mental well-being, counteracts stress responses and supports homeostasis, the conservation of energy, healing and immune resilience; an excessive dominance may cause low blood pressure, fatigue or slowed digestion.</source>
        <translation>Spodbuja telesno in duševno dobro počutje, deluje proti stresnim odzivom ter podpira homeostazo, varčevanje z energijo, celjenje in imunsko odpornost; prekomerna prevlada lahko povzroči nizek krvni tlak, utrujenost ali upočasnjeno prebavo.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses is essential for optimal health and resilience.</source>
        <translation>Ravnovesje med prevlado parasimpatikusa in ustreznimi odzivi simpatikusa je bistveno za optimalno zdravje in odpornost.</translation>
    </message>
    <message>
        <source>This scan holds no summary results, so there is no data for conclusions.</source>
        <translation>To skeniranje ne vsebuje povzetih rezultatov, zato ni podatkov za sklepe.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>Ste v optimalnem območju. Kar tako naprej.</translation>
    </message>
    <message>
        <source>This scan holds no figures of the autonomic balance, so there is no data for this section.</source>
        <translation>To skeniranje ne vsebuje vrednosti avtonomnega ravnovesja, zato za ta razdelek ni podatkov.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>Vaše avtonomno ravnovesje je v optimalnem stanju. Kar tako naprej.</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>Ste v dobrem ravnovesju (homeostazi) z okoljem. Vaše telesne težave uravnava moč vašega telesa in uma. Kar tako naprej.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>Vaše ravnovesje (homeostaza) z okoljem je zmanjšano. Moč vašega telesa in uma vaših telesnih težav ne uravnava v celoti. Preverite raven stresa in energije.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical and psychological problems are not compensated by the power of your body and mind. Check your stress and energy levels. Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>Vaše ravnovesje (homeostaza) z okoljem je nizko. Moč vašega telesa in uma vaših telesnih in psihičnih težav ne uravnava. Preverite raven stresa in energije. Opravite splošen pregled telesnega stanja. Bodite pozorni na bolečine, utrujenost in druge simptome.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>Rezerva vaših mitohondrijev je optimalna. Uporabite lahko vso moč svojega telesa in uma. Kar tako naprej.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>Rezerva vaših mitohondrijev je povprečna. Poskušajte se izogibati hudemu stresu in velikim telesnim obremenitvam. Pazite na spanje in prehrano.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>Rezerva vaših mitohondrijev je zmanjšana. Poskušajte se izogibati hudemu stresu in velikim telesnim obremenitvam. Pazite na spanje in prehrano. Preverite raven stresa in energije.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Consult specialist. Check your stress and energy levels.  Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>Rezerva vaših mitohondrijev je nizka. Da se izognete negativnim posledicam, morate najti vzrok. Posvetujte se s strokovnjakom. Preverite raven stresa in energije. Opravite splošen pregled telesnega stanja. Bodite pozorni na bolečine, utrujenost in druge simptome.</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energijska rezerva</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odstopanje</translation>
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
        <translation>Zob</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Meridiani</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vretenca</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Življenjski slog</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;by the Lumetra lifestyle team&lt;/i&gt;</source>
        <translation>Sklepi in priporočila o življenjskem slogu&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;ekipa Lumetra za življenjski slog&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Naslednja področja vašega življenja potrebujejo popravke:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Vaš življenjski slog je idealen! Kako vam je to uspelo? Delite svoje skrivnosti z drugimi.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Vaš življenjski slog je skoraj idealen. Navdušeni smo!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Vaš življenjski slog je običajen, vendar je prostor za izboljšave. Lahko ste še boljši.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Vaš življenjski slog je običajen, a lahko ga izboljšate!</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Nizko</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Normalno</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Visoko</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Ravnovesje</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>Raven energije: %1</translation>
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
        <translation>Ravnovesje simpatikus/parasimpatikus</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Odpornost</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>Energijska rezerva</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Summary</source>
        <translation>Povzetek</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Poročilo</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Prsti</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Prikaži izvirno sliko</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energijska paleta</translation>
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
        <translation>Shrani vse slike</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva</source>
        <translation>Za individualno glasbo potrebujete Restiva</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Prikaži uravnoteženo stanje</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Barvni prikaz</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Živčni centri</translation>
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
        <translation>Ravnovesje jin – jang</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Leva stran</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Desna stran</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridian</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Nizka&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Znižana&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimalna&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Povečana&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Visoka&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doše</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Življenjski slog</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zobje</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vretenca</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagram površine</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energijski diagram</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Prikaži optimalni diagram površine</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Prikaži optimalni energijski diagram</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Prikaži diagram površine</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energijsko ravnovesje</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Energija organov</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organi in sistemi</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analiza energijskega skeniranja</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Priporočila</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmi</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energijsko polje</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagrami</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Ravnovesje</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin jang</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Izdelki</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>Z miško se pomaknite nad element za prikaz opisa</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>Kako brati?</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Razširi</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stres</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Datoteke ni bilo mogoče zapisati.</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;The palette button in the top left corner of that pop-up window shows the raw image in grey scale. This mode has 256 grades and is more informative for visual analysis than the coloured mode, which has only 10 grades.</source>
        <translation>Tukaj vidite dejansko razporeditev sektorjev za vsak prst – kliknite kateri koli prst in odpre se okno.&lt;br&gt;&lt;br&gt;Gumb palete v zgornjem levem kotu tega okna prikaže izvirno sliko v sivinah. Ta način ima 256 stopenj in je za vizualno analizo bolj informativen od barvnega načina, ki ima le 10 stopenj.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is a projection of the sectors of the finger images; it is not an aura. The colours are artificial: the actual glow is grey scale. The raw images are on the &quot;Fingers&quot; tab (click a finger and choose the grey scale mode). They serve for structural analysis and for comparison with the manual &quot;Types of Lumeq/Vorx images&quot;, which you can request from your local Lumetra distributor.</source>
        <translation>Ta zavihek je namenjen vizualni oceni sija, da bi našli nenavadne emisije.&lt;br&gt;&lt;br&gt;Svetloba okoli modela telesa je projekcija sektorjev slik prstov; to ni avra. Barve so umetne: dejanski sij je v sivinah. Izvirne slike so na zavihku &quot;Prsti&quot; (kliknite prst in izberite način sivin). Služijo za strukturno analizo in za primerjavo s priročnikom &quot;Types of Lumeq/Vorx images&quot;, ki ga lahko zahtevate pri lokalnem distributerju Lumetra.</translation>
    </message>
    <message>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;By TCM 6 meridians have acupuncture points on the hands and 6 on the feet, while the sector diagram is based on Su-Jok. This tab builds a bridge between the two and analyses the TCM meridians through Su-Jok points. Meridians with only one corresponding sector on the hands have no balance.&lt;br&gt;&lt;br&gt;Two parameters are shown:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energy&lt;/i&gt; – the average energy of the meridian&apos;s sectors;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Balance&lt;/i&gt; – the difference between the left and the right sectors, in %.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>Program &quot;Jin jang&quot; obravnava 12 energijskih meridianov tradicionalne kitajske medicine (TKM).&lt;br&gt;&lt;br&gt;Po TKM ima 6 meridianov akupunkturne točke na rokah in 6 na nogah, diagram sektorjev pa temelji na metodi Su-Jok. Ta zavihek povezuje oboje in analizira meridiane TKM prek točk Su-Jok. Meridiani, ki imajo na rokah le en ustrezen sektor, nimajo ravnovesja.&lt;br&gt;&lt;br&gt;Prikazana sta dva parametra:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energija&lt;/i&gt; – povprečna energija sektorjev meridiana;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Ravnovesje&lt;/i&gt; – razlika med levimi in desnimi sektorji v %.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>More than 30 years of research and application of Vorx technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.&lt;br&gt;&lt;br&gt;Six key areas of life affect the energy state most: &lt;ul&gt;&lt;li&gt;nutrition;&lt;/li&gt;&lt;li&gt;sleeping regime;&lt;/li&gt;&lt;li&gt;hormonal (sexual) activity;&lt;/li&gt;&lt;li&gt;environment;&lt;/li&gt;&lt;li&gt;physical activity (dan tien state);&lt;/li&gt;&lt;li&gt;psychology / state of consciousness.&lt;/li&gt;&lt;/ul&gt;Each area is linked to organs, systems and integral parameters. Click a sphere to see its description.&lt;br&gt;&lt;br&gt;The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>Več kot 30 let raziskav in uporabe tehnologije Vorx je pokazalo, da ima velika večina ljudi podobna odstopanja v energijskem stanju organov in sistemov, ki so neposredno povezana z njihovim življenjskim slogom.&lt;br&gt;&lt;br&gt;Na energijsko stanje najbolj vpliva šest ključnih področij življenja: &lt;ul&gt;&lt;li&gt;prehrana;&lt;/li&gt;&lt;li&gt;režim spanja;&lt;/li&gt;&lt;li&gt;hormonska (spolna) dejavnost;&lt;/li&gt;&lt;li&gt;okolje;&lt;/li&gt;&lt;li&gt;telesna dejavnost (stanje dan tien);&lt;/li&gt;&lt;li&gt;psihologija / stanje zavesti.&lt;/li&gt;&lt;/ul&gt;Vsako področje je povezano z organi, sistemi in integralnimi parametri. Kliknite kroglo za prikaz njenega opisa.&lt;br&gt;&lt;br&gt;Spodnja tabela prikazuje norme za posamezna področja življenja:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Enneagram of Personality in Lumetra&lt;br&gt;&lt;br&gt;The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.&lt;br&gt;&lt;br&gt;The word comes from the Greek &lt;i&gt;ennea&lt;/i&gt; (nine) and &lt;i&gt;gramma&lt;/i&gt; (something written or drawn). The types form three centres of intelligence:&lt;ul&gt;&lt;li&gt;heart types 2, 3, 4 (emotional);&lt;/li&gt;&lt;li&gt;head types 5, 6, 7 (intellectual);&lt;/li&gt;&lt;li&gt;body types 8, 9, 1 (instinctual).&lt;/li&gt;&lt;/ul&gt;The analysis focuses on the seven types 1 to 7.</source>
        <translation>Enneagram osebnosti v Lumetra&lt;br&gt;&lt;br&gt;Enneagram je sistem tipologije osebnosti, ki človeško osebnost razvršča v devet različnih tipov, vsak s svojimi temeljnimi motivacijami, strahovi, željami in vzorci vedenja.&lt;br&gt;&lt;br&gt;Beseda izhaja iz grških besed &lt;i&gt;ennea&lt;/i&gt; (devet) in &lt;i&gt;gramma&lt;/i&gt; (nekaj napisanega ali narisanega). Tipi tvorijo tri centre inteligence:&lt;ul&gt;&lt;li&gt;srčni tipi 2, 3, 4 (čustveni);&lt;/li&gt;&lt;li&gt;glavni tipi 5, 6, 7 (intelektualni);&lt;/li&gt;&lt;li&gt;telesni tipi 8, 9, 1 (instinktivni).&lt;/li&gt;&lt;/ul&gt;Analiza se osredotoča na sedem tipov od 1 do 7.</translation>
    </message>
    <message>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.&lt;br&gt;&lt;br&gt;Rooted in Eastern medicine and acupuncture, such charts link each tooth to organs through the meridians and the nervous system. They are not diagnostic tools: an infection or imbalance of an organ may show in its tooth, and the reverse.</source>
        <translation>Povezavo med zdravjem ustne votline in preostalim telesom pogosto ponazarja zemljevid zob in organov ali meridianov.&lt;br&gt;&lt;br&gt;Taki zemljevidi izhajajo iz vzhodne medicine in akupunkture ter vsak zob prek meridianov in živčnega sistema povezujejo z organi. Niso diagnostično orodje: okužba ali neravnovesje organa se lahko pokaže na njegovem zobu in obratno.</translation>
    </message>
    <message>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.&lt;br&gt;&lt;br&gt;Acupuncture points correspond to spinal nerve segments through somatic-visceral reflexes: each organ is connected to specific spinal segments, and points near a vertebra may affect the organs innervated there. So each vertebra is linked to points and organs, and this tab links the organ energies to the vertebrae. The Energy norms are the same as on all other tabs.</source>
        <translation>Vretenca, živci in akupunkturne točke/meridiani so po TKM in nekaterih sodobnih integrativnih medicinskih disciplinah med seboj povezani.&lt;br&gt;&lt;br&gt;Akupunkturne točke ustrezajo segmentom hrbteničnih živcev prek somato-visceralnih refleksov: vsak organ je povezan z določenimi hrbteničnimi segmenti, točke blizu vretenca pa lahko vplivajo na organe, ki jih oživčuje ta del. Tako je vsako vretence povezano s točkami in organi, ta zavihek pa energije organov povezuje z vretenci. Norme energije so enake kot na vseh drugih zavihkih.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;A disbalance between the left and the right diagram may mean a temporary reaction to stress, recovery or a beginning illness. More problematic sectors on the right diagram point to problems on the conscious level, more on the left to problems on the subconscious level.&lt;br&gt;&lt;br&gt;The HS parameter (Integral Area) equals the average value of the diagram:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Very Low Integral Area&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low Integral Area&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Normal Integral Area&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High Integral Area&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very High Integral Area&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>Vrednost za vsak organ in sistem temelji na parametru Površina sija: razmerju med sijem kalibracijskega valja in prsta.&lt;br&gt;&lt;br&gt;Neravnovesje med levim in desnim diagramom lahko pomeni začasen odziv na stres, okrevanje ali začetek bolezni. Več problematičnih sektorjev na desnem diagramu kaže na težave na zavestni ravni, več na levem na težave na podzavestni ravni.&lt;br&gt;&lt;br&gt;Parameter HS (integralna površina) je enak povprečni vrednosti diagrama:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Zelo nizka integralna površina&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Nizka integralna površina&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Normalna integralna površina&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Visoka integralna površina&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Zelo visoka integralna površina&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are those of the &quot;Balance&quot; and &quot;Organs energy&quot; tabs. Compare the left and the right diagram as on the area diagram: a disbalance may mean a temporary reaction to stress, recovery, a beginning illness, or problems on the conscious (right) or subconscious (left) level. Look for the highest and the lowest organs, and compare scans in the compare mode.&lt;br&gt;&lt;br&gt;The «Show Area diagram» button overlays both diagrams to find the biggest and the smallest (or negative) gaps.&lt;br&gt;&lt;br&gt;The Energy Reserve percentage is experimental and has no norms yet.</source>
        <translation>Vrednost za vsak organ in sistem temelji na parametru Energija (površina * intenzivnost * korekcijski koeficient).&lt;br&gt;&lt;br&gt;Vrednosti so enake kot na zavihkih &quot;Ravnovesje&quot; in &quot;Energija organov&quot;. Levi in desni diagram primerjajte kot pri diagramu površine: neravnovesje lahko pomeni začasen odziv na stres, okrevanje, začetek bolezni ali težave na zavestni (desno) ali podzavestni (levo) ravni. Poiščite organe z najvišjo in najnižjo vrednostjo in primerjajte skeniranja v načinu primerjave.&lt;br&gt;&lt;br&gt;Gumb «Prikaži diagram površine» prekrije oba diagrama, da najdete največje in najmanjše (ali negativne) razlike.&lt;br&gt;&lt;br&gt;Odstotek energijske rezerve je poskusen in še nima norm.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands.&lt;br&gt;&lt;br&gt;Dimmed columns mean an imbalance below 20% (normal), highlighted columns an imbalance over 20%. A temporary imbalance is a normal adaptation: look for columns that are imbalanced in several scans (one scan in four may be a temporary adaptation). An imbalance over 40% is significant even in one scan (its value is on the &quot;Organs energy&quot; tab).&lt;br&gt;&lt;br&gt;&lt;i&gt;Hint:&lt;/i&gt; concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>Seznam organov in sistemov, ki imajo sektorje na obeh rokah.&lt;br&gt;&lt;br&gt;Zatemnjeni stolpci pomenijo neravnovesje pod 20 % (normalno), poudarjeni stolpci neravnovesje nad 20 %. Začasno neravnovesje je normalna prilagoditev: iščite stolpce, ki so v neravnovesju v več skeniranjih (eno skeniranje od štirih je lahko začasna prilagoditev). Neravnovesje nad 40 % je pomembno že v enem skeniranju (njegova vrednost je na zavihku &quot;Energija organov&quot;).&lt;br&gt;&lt;br&gt;&lt;i&gt;Namig:&lt;/i&gt; osredotočite se na največ 3 organe z največjim neravnovesjem.</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;&lt;br&gt;The values equal those of the &quot;Balance&quot; tab and the &quot;Energy reserve&quot; diagrams, plus the averages of the systems. The left square shows the Energy, the right square the Balance; the values follow the name in brackets in the same order. Most digestive organs have sectors on one hand only and therefore show the Energy alone.</source>
        <translation>Celoten seznam organov in sistemov z ustreznimi ravnmi energije in ravnovesja.&lt;br&gt;&lt;br&gt;Vrednosti so enake kot na zavihku &quot;Ravnovesje&quot; in v diagramih &quot;Energijska rezerva&quot;, dodana so povprečja sistemov. Levi kvadrat prikazuje energijo, desni ravnovesje; vrednosti sledijo imenu v oklepaju v istem vrstnem redu. Večina prebavnih organov ima sektorje le na eni roki, zato prikazuje samo energijo.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.&lt;br&gt;&lt;br&gt;Without a date of birth on the card the Biorhythms tab is not shown. Each cycle has its own wavelength. You can choose the months of the forecast. Days when all three cycles are at the bottom may be difficult for the person.</source>
        <translation>Ta graf je odvisen od datuma rojstva, saj se vsi 3 bioritmi – telesni, čustveni in intelektualni – izračunajo od tega datuma.&lt;br&gt;&lt;br&gt;Brez datuma rojstva na kartici se zavihek Bioritmi ne prikaže. Vsak cikel ima svojo valovno dolžino. Izberete lahko mesece napovedi. Dnevi, ko so vsi trije cikli na dnu, so lahko za osebo težavni.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Nalaganje ...</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Shrani glasbo</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(glasba)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>Datoteke MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Ustvari glasbo na podlagi uravnanosti tega centra</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Ustvari glasbo na podlagi uravnanosti te čakre</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(izdelki)</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organi</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Zob</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Strni</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>strežnik</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Prenos ni uspel: %1</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energijsko polje)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>Slike ni bilo mogoče shraniti:
%1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Shrani energijsko polje</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(diagram površine)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(energijski diagram)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(ravnovesje %1)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(energija organov)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(jin jang)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(bioritmi)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(prsti)</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(ravnovesje organov)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Izberite mapo za shranjevanje slik</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Teh slik ni bilo mogoče shraniti:
%1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(Zaključki)</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Lumetra parameters and characterizes the level of physiological stress.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Calm&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Increased&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very high&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Excessive&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy of the whole body:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Decreased&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Heightened&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Balance sympathetic/parasympathetic&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; Joules) – the energy difference of the left and the right side:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Medium&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Resilience&lt;/b&gt; – the ability to recover after stress:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy Reserve&lt;/b&gt; – the energy the body can draw on:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;low level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;lowered level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;averaged level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;normal level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;high level&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;&lt;b&gt;Indeks stresa&lt;/b&gt; se izračuna iz niza parametrov Lumetra in opisuje raven fiziološkega stresa.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Mirno&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimalno&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Povečano&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Visoko&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Zelo visoko&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Prekomerno&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energija&lt;/b&gt; – energija celotnega telesa:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Nizka&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Zmanjšana&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimalna&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Povišana&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Visoka&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Ravnovesje simpatikus/parasimpatikus&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; J) – razlika energije leve in desne strani:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimalno&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Srednje&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Visoko&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Odpornost&lt;/b&gt; – sposobnost okrevanja po stresu:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimalna&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Nizka&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energijska rezerva&lt;/b&gt; – energija, ki jo telo lahko porabi:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;nizka raven&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;znižana raven&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;povprečna raven&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;normalna raven&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;visoka raven&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>Energijska rezerva* %1%</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Za individualno glasbo potrebujete Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>Partner products</source>
        <translation>Partnerski izdelki</translation>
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
        <translation>Pomočnik</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>Uspešnež</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>Individualist</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Raziskovalec</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>Navdušenec</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>Mirovnik</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>Lojalist</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>Izzivalec</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Reformer is moved by a deep wish to be good, to live with integrity and to set right what is wrong. At its core lies the fear of being corrupt, flawed or blameworthy, so it holds itself to high standards and watches its own impulses closely. Its energy is associated with the root centre, the base of stability, security and groundedness: when this centre is steady, the Reformer&apos;s ideals rest on firm ground instead of on constant effort.</source>
        <translation>&lt;b&gt;Tip 1 – Reformator&lt;/b&gt;&lt;br&gt;&lt;br&gt;Reformatorja žene globoka želja, da bi bil dober, da bi živel pošteno in popravil, kar je narobe. V njegovem jedru je strah, da bi bil pokvarjen, pomanjkljiv ali vreden graje, zato si postavlja visoka merila in budno spremlja lastne vzgibe. Njegova energija je povezana s korenskim središčem, temeljem stabilnosti, varnosti in prizemljenosti: ko je to središče trdno, Reformatorjevi ideali stojijo na trdnih tleh in ne na nenehnem naporu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Helper is moved by the wish to be loved and to feel needed, and it reaches out to people with warmth, attention and practical care. Its core fear is to be unwanted or unworthy of love for its own sake, so it may measure its value by what it gives. Its energy is associated with the heart centre, the place of love, compassion and connection: when this centre is open in both directions, giving and receiving flow with the same ease.</source>
        <translation>&lt;b&gt;Tip 2 – Pomočnik&lt;/b&gt;&lt;br&gt;&lt;br&gt;Pomočnika žene želja, da bi bil ljubljen in bi se počutil potrebnega, zato se ljudem približa s toplino, pozornostjo in praktično skrbjo. Njegov temeljni strah je, da ne bi bil zaželen ali da ne bi bil vreden ljubezni zaradi sebe samega, zato lahko svojo vrednost meri s tem, kar daje. Njegova energija je povezana s srčnim središčem, prostorom ljubezni, sočutja in povezanosti: ko je to središče odprto v obe smeri, dajanje in prejemanje tečeta enako lahkotno.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Achiever is moved by the wish to be valuable, admired and successful, and it has a rare gift for setting goals and reaching them. Its core fear is to be worthless without its accomplishments, so it can come to confuse who it is with what it does. Its energy is associated with the solar plexus, the centre of personal power, confidence and self-esteem: when this centre is healthy, drive comes from genuine worth rather than from the need for recognition.</source>
        <translation>&lt;b&gt;Tip 3 – Uspešnež&lt;/b&gt;&lt;br&gt;&lt;br&gt;Uspešneža žene želja, da bi bil dragocen, občudovan in uspešen, in ima redek dar, da si postavi cilje in jih doseže. Njegov temeljni strah je, da brez svojih dosežkov ni vreden ničesar, zato lahko začne zamenjevati to, kdo je, s tem, kar počne. Njegova energija je povezana s sončnim pletežem, središčem osebne moči, samozavesti in samospoštovanja: ko je to središče zdravo, zagon izvira iz pristne vrednosti in ne iz potrebe po priznanju.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Individualist is moved by the wish to find its true identity and to live a life of meaning and beauty. Its core fear is to have no significance of its own, to be ordinary or to lack something that others seem to have. Its energy is associated with the throat centre, the centre of authentic self-expression, communication and truth-telling: when this centre flows freely, deep feelings find words, art and honest conversation instead of staying locked inside.</source>
        <translation>&lt;b&gt;Tip 4 – Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Individualista žene želja, da bi našel svojo pravo identiteto in živel življenje, polno smisla in lepote. Njegov temeljni strah je, da nima lastnega pomena, da je povprečen ali da mu manjka nekaj, kar drugi očitno imajo. Njegova energija je povezana z grlenim središčem, središčem pristnega samoizražanja, sporazumevanja in iskrenosti: ko to središče prosto teče, globoki občutki najdejo pot v besede, umetnost in iskren pogovor, namesto da bi ostali zaklenjeni v notranjosti.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Investigator is moved by the wish to understand the world and to be capable and competent in it. Its core fear is to be helpless, overwhelmed or intruded upon, so it guards its time, energy and privacy with care. Its energy is associated with the brow centre, the centre of insight, perception and inner knowledge: when this centre is clear, keen observation matures into wisdom that can be shared and applied rather than kept at a safe distance.</source>
        <translation>&lt;b&gt;Tip 5 – Raziskovalec&lt;/b&gt;&lt;br&gt;&lt;br&gt;Raziskovalca žene želja, da bi razumel svet ter bil v njem sposoben in kompetenten. Njegov temeljni strah je, da bi bil nemočen, preobremenjen ali da bi kdo vdrl v njegov prostor, zato skrbno varuje svoj čas, energijo in zasebnost. Njegova energija je povezana s čelnim središčem, središčem uvida, zaznavanja in notranjega vedenja: ko je to središče jasno, ostro opazovanje dozori v modrost, ki jo je mogoče deliti in uporabiti, namesto da bi ostala na varni razdalji.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Loyalist is moved by the wish for security, support and guidance, and it gives great commitment to the people and groups it trusts. Its core fear is to be left without support, alone in an unpredictable world, so it scans ahead for what could go wrong. Its energy is associated with the root centre in its aspect of basic trust, security and safety: when this foundation is firm, vigilance relaxes into calm confidence in oneself and in life.</source>
        <translation>&lt;b&gt;Tip 6 – Lojalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Lojalista žene želja po varnosti, opori in usmeritvi, ljudem in skupinam, ki jim zaupa, pa se predano posveča. Njegov temeljni strah je, da bi ostal brez opore, sam v nepredvidljivem svetu, zato vnaprej preži na to, kar bi lahko šlo narobe. Njegova energija je povezana s korenskim središčem v njegovem vidiku temeljnega zaupanja, varnosti in zaščite: ko je ta temelj trden, se budnost sprosti v mirno zaupanje vase in v življenje.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Enthusiast is moved by the wish to be happy, satisfied and free, and it meets life with curiosity, humour and a quick, inventive mind. Its core fear is to be deprived, trapped or stuck in pain, so it keeps many options open and moves on when things become heavy. Its energy is associated with the sacral centre, the centre of pleasure, spontaneity, creativity and emotional fluidity: when this centre is balanced, joy becomes deep and lasting rather than restless.</source>
        <translation>&lt;b&gt;Tip 7 – Navdušenec&lt;/b&gt;&lt;br&gt;&lt;br&gt;Navdušenca žene želja, da bi bil srečen, zadovoljen in svoboden, zato življenju pristopa z radovednostjo, humorjem in hitrim, iznajdljivim umom. Njegov temeljni strah je, da bi bil prikrajšan, ujet ali obtičal v bolečini, zato ohranja odprtih veliko možnosti in gre naprej, ko postane težko. Njegova energija je povezana s sakralnim središčem, središčem užitka, spontanosti, ustvarjalnosti in čustvene pretočnosti: ko je to središče uravnoteženo, postane veselje globoko in trajno, ne pa nemirno.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Challenger is moved by the wish to protect itself and those it cares for, and to stay in charge of its own life. Its core fear is to be harmed, controlled or at the mercy of others, so it meets the world with directness and strength. Its energy is associated with the solar plexus in its aspect of will, autonomy and assertive energy: when this centre is balanced, raw power becomes steady, generous leadership that makes room for others.</source>
        <translation>&lt;b&gt;Tip 8 – Izzivalec&lt;/b&gt;&lt;br&gt;&lt;br&gt;Izzivalca žene želja, da bi zaščitil sebe in tiste, za katere skrbi, ter ohranil nadzor nad lastnim življenjem. Njegov temeljni strah je, da bi ga kdo prizadel, obvladoval ali da bi bil prepuščen na milost drugim, zato svetu pristopa neposredno in z močjo. Njegova energija je povezana s sončnim pletežem v njegovem vidiku volje, samostojnosti in odločne energije: ko je to središče uravnoteženo, surova moč postane umirjeno, velikodušno vodenje, ki daje prostor drugim.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Peacemaker is moved by the wish for inner stability and peace of mind, and for harmony with the people and the world around it. Its core fear is loss and separation, so it tends to avoid conflict and to blend with the wishes of others. Its energy is associated with the crown centre, the centre of unity, transcendence and spiritual peace: when this centre is awake, the Peacemaker&apos;s calm is alive and present rather than a way of falling asleep to itself.</source>
        <translation>&lt;b&gt;Tip 9 – Mirovnik&lt;/b&gt;&lt;br&gt;&lt;br&gt;Mirovnika žene želja po notranji stabilnosti in duševnem miru ter po skladju z ljudmi in svetom okoli sebe. Njegov temeljni strah sta izguba in ločitev, zato se rad izogiba sporom in se prilagaja željam drugih. Njegova energija je povezana s kronskim središčem, središčem enotnosti, presežnosti in duhovnega miru: ko je to središče budno, je Mirovnikov mir živ in prisoten, ne pa način, da bi zaspal za samega sebe.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the inner critic takes over. The Reformer becomes rigid and demanding, first with itself and then with everyone nearby, and small mistakes feel like proof of failure. Anger is rarely shown openly; it is held back behind politeness and self-control and tends to settle in the body as tension in the jaw, shoulders and lower back. Work turns into an endless list of corrections, rest feels undeserved, and pleasure is put off until everything is perfect, which never happens. It may lecture others or insist on one right way, and then feel lonely behind its own standards. Grounding helps a great deal here: slow walks, time barefoot on the earth and a steady daily routine that includes real breaks. Allowing something to be good enough, naming frustration calmly before it hardens into resentment and treating oneself with the patience one would offer a friend let the energy settle and flow again.</source>
        <translation>Ko je energija tega tipa blokirana ali preveč dejavna, prevzame vodstvo notranji kritik. Reformator postane tog in zahteven, najprej do sebe, nato do vseh okoli sebe, drobne napake pa se mu zdijo dokaz neuspeha. Jeze le redko pokaže odkrito; zadržuje jo za vljudnostjo in samoobvladovanjem, zato se v telesu nalaga kot napetost v čeljusti, ramenih in križu. Delo se spremeni v neskončen seznam popravkov, počitek se zdi nezaslužen, užitek pa se odlaga, dokler ne bo vse popolno, kar se nikoli ne zgodi. Lahko druge poučuje ali vztraja pri edinem pravem načinu, nato pa se za lastnimi merili počuti osamljenega. Tu zelo pomaga prizemljitev: počasni sprehodi, čas bos na zemlji in ustaljen dnevni ritem s pravimi odmori. Če dovolimo, da je nekaj dovolj dobro, mirno poimenujemo frustracijo, preden se strdi v zamero, in s seboj ravnamo s potrpežljivostjo, kakršno bi namenili prijatelju, se energija umiri in spet steče.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, giving stops being free. The Helper begins to give in order to be loved, anticipates everyone&apos;s needs except its own and quietly keeps count of what it has done. When the care is not returned or noticed, hurt and resentment grow, sometimes voiced as complaints or gentle pressure, sometimes swallowed until they turn into exhaustion. It finds it hard to say no, to ask for help or to accept a compliment, and its sense of worth rises and falls with other people&apos;s moods. The chest may feel tight and the breath shallow, and tiredness builds up because its own rest always comes last. Balance starts with turning some of the attention inward: noticing one&apos;s own needs each day, receiving help without repaying it at once and setting kind but clear limits. Care that includes oneself is more honest and lasts longer.</source>
        <translation>Ko je energija tega tipa blokirana ali preveč dejavna, dajanje ni več svobodno. Pomočnik začne dajati zato, da bi bil ljubljen, predvideva potrebe vseh razen svojih in tiho šteje, kaj vse je naredil. Ko skrb ni vrnjena ali opažena, raseta prizadetost in zamera, ki se včasih izrazita kot pritoževanje ali nežen pritisk, včasih pa ju pogoltne, dokler se ne spremenita v izčrpanost. Težko reče ne, prosi za pomoč ali sprejme pohvalo, njegov občutek lastne vrednosti pa se dviga in spušča z razpoloženjem drugih. V prsih lahko čuti stiskanje, dih postane plitev, utrujenost pa se kopiči, ker je lastni počitek vedno na zadnjem mestu. Ravnovesje se začne s tem, da del pozornosti obrnemo navznoter: vsak dan opazimo lastne potrebe, sprejmemo pomoč, ne da bi jo takoj vračali, in postavimo prijazne, a jasne meje. Skrb, ki vključuje tudi nas same, je bolj iskrena in traja dlje.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Achiever identifies with its results and its image. Days fill with tasks, targets and comparison, and the inner question changes from how it feels to how it looks. It can work past every sign of tiredness, skip meals and sleep, and adapt itself to whatever seems to earn approval, until it loses touch with its real feelings and wishes. A pause may feel threatening, so rest is treated as wasted time, and success brings less satisfaction than expected. Competitiveness can push people away. A blocked solar plexus may show the opposite way, as low confidence, procrastination and a fear of being seen. It helps to slow the pace on purpose, to keep some time each week free of goals and to ask regularly what one truly wants rather than what would impress. Being valued for who one is, not for what one achieves, restores the inner fire.</source>
        <translation>Ko je energija tega tipa blokirana ali preveč dejavna, se Uspešnež poistoveti s svojimi rezultati in podobo. Dnevi se napolnijo z nalogami, cilji in primerjanjem, notranje vprašanje pa se spremeni iz tega, kako se počuti, v to, kako je videti. Lahko dela čez vse znake utrujenosti, izpušča obroke in spanec ter se prilagaja vsemu, kar obeta odobravanje, dokler ne izgubi stika s svojimi resničnimi občutki in željami. Premor se mu lahko zdi ogrožajoč, zato počitek šteje za izgubljen čas, uspeh pa prinese manj zadovoljstva, kot je pričakoval. Tekmovalnost lahko ljudi odbija. Blokiran sončni pletež se lahko pokaže tudi obratno, kot šibka samozavest, odlašanje in strah pred tem, da bi bil viden. Pomaga, če namerno upočasnimo tempo, vsak teden ohranimo nekaj časa brez ciljev in se redno vprašamo, kaj si zares želimo, ne pa, kaj bi naredilo vtis. Ko smo cenjeni zaradi tega, kar smo, in ne zaradi dosežkov, se notranji ogenj znova razplamti.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Individualist turns inward and becomes absorbed in its moods. It may feel misunderstood and different from everyone, long for what seems to be missing and compare its life with the lives of others. Feelings are replayed rather than expressed, and everyday tasks seem flat next to the inner drama. The throat may feel tight and words do not come, or they come out in sudden, dramatic bursts. Withdrawal protects it from being hurt, but it also deepens loneliness and melancholy, and creative work may stop because nothing feels authentic enough. Balance returns through simple, honest expression: saying plainly what one feels, writing, singing or humming, and creating something small every day without judging it. Gentle routines and time in nature help the heart feel at home in ordinary life again.</source>
        <translation>Ko je energija tega tipa blokirana ali preveč dejavna, se Individualist obrne vase in se potopi v svoja razpoloženja. Lahko se počuti nerazumljenega in drugačnega od vseh, hrepeni po tem, kar se zdi, da manjka, in svoje življenje primerja z življenji drugih. Občutke podoživlja, namesto da bi jih izrazil, vsakdanja opravila pa se ob notranji drami zdijo pusta. Grlo je lahko stisnjeno in besede ne pridejo, ali pa privrejo v nenadnih, dramatičnih izbruhih. Umik ga varuje pred bolečino, a hkrati poglablja osamljenost in melanholijo, ustvarjalno delo pa se lahko ustavi, ker se nič ne zdi dovolj pristno. Ravnovesje se vrne s preprostim, iskrenim izražanjem: preprosto povedati, kaj čutimo, pisati, peti ali brundati in vsak dan ustvariti nekaj majhnega, ne da bi to ocenjevali. Nežni vsakdanji obredi in čas v naravi pomagajo srcu, da se v običajnem življenju spet počuti doma.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Investigator retreats into the mind. It collects information, analyses and prepares, yet hesitates to act, as if it could never know enough to begin. Time, energy and feelings are rationed, and contact with people may feel like a demand on limited reserves. It can become detached or secretive, lose touch with the body and forget to eat, move or sleep on time. Thoughts keep circling late into the night, and the head feels heavy while the rest of the body feels distant. When the brow centre is overloaded, insight turns into overthinking; when it is blocked, the inner sense of direction becomes clouded. Helpful steps are practical and physical: regular movement, simple meals at fixed times, quiet periods without screens and sharing an idea with a trusted person before it feels finished.</source>
        <translation>Ko je energija tega tipa blokirana ali preveč dejavna, se Raziskovalec umakne v glavo. Zbira informacije, analizira in se pripravlja, a okleva z dejanji, kot da nikoli ne bi mogel vedeti dovolj, da bi začel. Čas, energijo in občutke deli po kapljicah, stik z ljudmi pa lahko doživlja kot zahtevo po omejenih zalogah. Lahko postane odmaknjen ali skrivnosten, izgubi stik s telesom in pozabi pravočasno jesti, se gibati ali spati. Misli krožijo pozno v noč, glava je težka, preostanek telesa pa se zdi oddaljen. Ko je čelno središče preobremenjeno, se uvid spremeni v premlevanje; ko je blokirano, se notranji občutek za smer zamegli. V pomoč so praktični in telesni koraki: redno gibanje, preprosti obroki ob stalnih urah, tiha obdobja brez zaslonov in deljenje zamisli z zaupanja vredno osebo, še preden se zdi dokončana.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Loyalist&apos;s vigilance turns into anxiety. It imagines what could go wrong, checks and rechecks, and looks for certainty in rules, authorities or other people, only to doubt them in turn. Trust and suspicion alternate quickly, so it may cling to support one day and rebel against it the next. Decisions are postponed while the mind keeps asking for reassurance that never quite arrives. The body lives on alert: the belly is tense, sleep is light and the legs may feel restless, as if the ground were not steady. Such constant worry is tiring for the person and for those close to it. Balance starts with the body and the present moment: slow breathing into the belly, feeling the feet on the floor and a predictable daily rhythm. Small decisions taken on one&apos;s own judgement, and noticing how often things turned out well, rebuild trust step by step.</source>
        <translation>Ko je energija tega tipa blokirana ali preveč dejavna, se Lojalistova budnost spremeni v tesnobo. Predstavlja si, kaj bi lahko šlo narobe, preverja in znova preverja ter išče gotovost v pravilih, avtoritetah ali drugih ljudeh, le da bi potem podvomil tudi vanje. Zaupanje in sumničavost se hitro izmenjujeta, zato se lahko en dan oklepa opore, naslednji dan pa se ji upre. Odločitve odlaga, medtem ko um nenehno prosi za pomiritev, ki nikoli povsem ne pride. Telo živi v pripravljenosti: trebuh je napet, spanec plitek, noge pa so lahko nemirne, kot da tla ne bi bila trdna. Takšna nenehna skrb utruja človeka samega in tiste, ki so mu blizu. Ravnovesje se začne pri telesu in sedanjem trenutku: počasno dihanje v trebuh, občutenje stopal na tleh in predvidljiv dnevni ritem. Majhne odločitve, sprejete po lastni presoji, in opažanje, kako pogosto so se stvari dobro iztekle, korak za korakom znova gradijo zaupanje.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Enthusiast runs from one experience to the next. Plans multiply, attention scatters, and projects are dropped as soon as something more exciting appears. Boredom and sadness are avoided through constant stimulation: more activity, more entertainment, more plans for the future. Beneath the cheerful surface, restlessness grows, and commitments may feel like traps. The body can be overstimulated and tired at the same time, with irregular sleep and early signs of fatigue ignored. When the sacral centre is blocked instead, joy and creativity go flat and life feels dull. Balance comes from staying with one thing long enough to feel it fully: finishing what was started, allowing quiet evenings, noticing feelings without escaping them and savouring simple pleasures slowly. Depth, not quantity, brings the satisfaction it is looking for.</source>
        <translation>Ko je energija tega tipa blokirana ali preveč dejavna, Navdušenec hiti od ene izkušnje do druge. Načrti se množijo, pozornost se razpršuje, projekte pa opusti, takoj ko se pojavi kaj bolj vznemirljivega. Dolgčasu in žalosti se izogiba z nenehnim spodbujanjem: več dejavnosti, več zabave, več načrtov za prihodnost. Pod veselo površino raste nemir, obveznosti pa se lahko zdijo kot pasti. Telo je lahko hkrati prenasičeno z dražljaji in utrujeno, z neurejenim spancem in spregledanimi prvimi znaki izčrpanosti. Če pa je sakralno središče blokirano, veselje in ustvarjalnost zbledita in življenje se zdi dolgočasno. Ravnovesje pride, ko ostane pri eni stvari dovolj dolgo, da jo v celoti začuti: dokonča začeto, si dovoli mirne večere, opazi občutke, ne da bi bežal pred njimi, in počasi uživa v preprostih radostih. Zadovoljstvo, ki ga išče, prinese globina, ne količina.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Challenger&apos;s strength turns into control. It pushes harder, confronts quickly and finds it difficult to accept limits, whether set by others or by its own body. Anger flares easily and vulnerability hides behind toughness, so people nearby may feel overpowered rather than protected. It may take on too much, ignore tiredness and treat rest as weakness, living in constant readiness to fight. Excess may appear in work, food or other habits, as if intensity were the only way to feel alive. When the will is blocked instead, it feels powerless, and the unused energy turns into irritation. Balance returns when strength is used with awareness: pausing before reacting, channelling intensity into physical activity and allowing trusted people to see softer feelings and to help. Protecting rather than dominating restores the generous heart behind its power.</source>
        <translation>Ko je energija tega tipa blokirana ali preveč dejavna, se Izzivalčeva moč spremeni v nadzor. Pritiska močneje, hitro gre v spopad in težko sprejema meje, pa naj mu jih postavijo drugi ali lastno telo. Jeza se hitro razplamti, ranljivost pa se skriva za trdoto, zato se ljudje v njegovi bližini lahko počutijo bolj povoženi kot zaščiteni. Lahko si naloži preveč, prezre utrujenost in počitek šteje za šibkost ter živi v nenehni bojni pripravljenosti. Pretiravanje se lahko pokaže pri delu, hrani ali drugih navadah, kot da bi bila intenzivnost edini način, da se počuti živega. Če pa je blokirana volja, se počuti nemočnega, neizrabljena energija pa se spremeni v razdražljivost. Ravnovesje se vrne, ko moč uporablja zavestno: se ustavi, preden se odzove, intenzivnost usmeri v telesno dejavnost in dovoli zaupanja vrednim ljudem, da vidijo njegove nežnejše občutke in mu pomagajo. Ščititi namesto obvladovati obudi velikodušno srce za njegovo močjo.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked, the Peacemaker falls asleep to itself. It avoids conflict by agreeing, postpones its own priorities and fills the day with routine or small distractions instead of what truly matters. It may lose touch with its wishes, opinions and even its anger, which then comes out as quiet stubbornness. Inertia sets in: the body feels heavy, getting started is hard, and time passes without a sense of direction. Outer calm hides inner numbness, and relationships stay pleasant but distant. When the energy is overactive, it may drift into dreams and abstract ideas, far from the body and everyday life. Balance begins with small, concrete steps: naming one personal wish each day and acting on it, moving the body regularly, keeping a simple structure for the day and saying no when something does not fit. Real peace includes oneself.</source>
        <translation>Ko je energija tega tipa blokirana, Mirovnik zaspi za samega sebe. Sporom se izogiba tako, da pritrjuje, svoje prednostne naloge odlaga in dan zapolni z rutino ali drobnimi motnjami namesto s tistim, kar je zares pomembno. Lahko izgubi stik s svojimi željami, mnenji in celo z jezo, ki se nato pokaže kot tiha trma. Zavlada nedejavnost: telo je težko, začeti je naporno, čas pa teče brez občutka za smer. Zunanji mir prikriva notranjo otopelost, odnosi pa ostajajo prijetni, a oddaljeni. Ko je energija preveč dejavna, lahko odplava v sanje in abstraktne zamisli, daleč od telesa in vsakdanjega življenja. Ravnovesje se začne z majhnimi, konkretnimi koraki: vsak dan poimenovati eno osebno željo in zanjo nekaj storiti, redno gibati telo, ohranjati preprosto strukturo dneva in reči ne, ko nekaj ne ustreza. Pravi mir vključuje tudi nas same.</translation>
    </message>
    <message>
        <source>In balance, the Reformer is wise, fair and discerning. Its high standards remain, but they are held with patience and humour, and mistakes are seen as part of learning rather than as failures. It acts from a calm sense of purpose, does the right thing without needing to be right, and accepts that people and situations can be imperfect and still good. Its presence is steady and grounded, and others feel they can rely on it. The energy that once went into criticism becomes practical service: it improves what can be improved, lets go of the rest and inspires others by example rather than by correction. Rest and pleasure find their natural place in its day.</source>
        <translation>V ravnovesju je Reformator moder, pravičen in preudaren. Njegova visoka merila ostajajo, vendar jih nosi s potrpežljivostjo in humorjem, napake pa vidi kot del učenja in ne kot neuspeh. Deluje iz mirnega občutka smisla, ravna prav, ne da bi moral imeti prav, in sprejema, da so ljudje in okoliščine lahko nepopolni in vendar dobri. Njegova navzočnost je stanovitna in prizemljena, drugi pa čutijo, da se lahko nanj zanesejo. Energija, ki je nekoč odtekala v kritiko, postane praktično služenje: izboljša, kar je mogoče izboljšati, ostalo spusti in druge navdihuje z zgledom, ne s popravljanjem. Počitek in užitek najdeta svoje naravno mesto v njegovem dnevu.</translation>
    </message>
    <message>
        <source>In balance, the Helper loves without conditions. It gives because it wants to, not because it needs something in return, and it can receive care, help and appreciation with the same openness. It knows its own needs and looks after them, so its warmth is steady rather than draining. Its empathy is accurate: it offers what the other person actually needs, which sometimes means stepping back and trusting them to find their own way. Relationships around it become freer and more honest. The heart centre is open in both directions, and compassion reaches itself as naturally as it reaches others, which gives its kindness a quiet, lasting strength.</source>
        <translation>V ravnovesju Pomočnik ljubi brezpogojno. Daje, ker si to želi, ne zato, ker bi v zameno nekaj potreboval, in z enako odprtostjo zna sprejemati skrb, pomoč in hvaležnost. Pozna lastne potrebe in zanje skrbi, zato je njegova toplina stalna in ga ne izčrpava. Njegova empatija je natančna: ponudi tisto, kar drugi res potrebuje, kar včasih pomeni, da stopi korak nazaj in zaupa, da bo ta našel svojo pot. Odnosi okoli njega postanejo svobodnejši in iskrenejši. Srčno središče je odprto v obe smeri in sočutje doseže njega samega enako naravno kot druge, kar njegovi prijaznosti daje tiho, trajno moč.</translation>
    </message>
    <message>
        <source>In balance, the Achiever is authentic, self-assured and genuinely inspiring. It still enjoys goals and achievements, but it chooses them by its own values and no longer needs them to prove its worth. It can rest without guilt, admit uncertainty and celebrate the success of others as sincerely as its own. Its energy, confidence and practical skill go into projects that matter, and its efficiency serves people rather than image. Others are encouraged to grow by its example. The solar plexus is warm and steady: self-esteem rests on who it is, and its drive comes from a quiet inner fire rather than from the need to be admired.</source>
        <translation>V ravnovesju je Uspešnež pristen, samozavesten in resnično navdihujoč. Še vedno uživa v ciljih in dosežkih, vendar jih izbira po lastnih vrednotah in jih ne potrebuje več, da bi dokazoval svojo vrednost. Zna počivati brez občutka krivde, priznati negotovost in uspehe drugih proslaviti enako iskreno kot svoje. Njegova energija, samozavest in praktična spretnost gredo v projekte, ki so pomembni, njegova učinkovitost pa služi ljudem in ne podobi. Z zgledom spodbuja druge k rasti. Sončni pletež je topel in stanoviten: samospoštovanje temelji na tem, kdo je, njegov zagon pa izvira iz tihega notranjega ognja in ne iz potrebe po občudovanju.</translation>
    </message>
    <message>
        <source>In balance, the Individualist is creative, emotionally honest and deeply humane. It knows its feelings well and can express them clearly and kindly without being carried away by them. Instead of searching for what is missing, it finds meaning and beauty in ordinary life and in its own experience, including the painful parts. Its sensitivity becomes a gift: it understands the emotions of others and helps them feel seen. It speaks its truth simply, listens with care and turns inner life into art or conversation. The throat centre flows freely, and identity rests on authenticity rather than on being different.</source>
        <translation>V ravnovesju je Individualist ustvarjalen, čustveno iskren in globoko človeški. Dobro pozna svoje občutke in jih zna izraziti jasno in prijazno, ne da bi ga odnesli s seboj. Namesto da bi iskal, kar manjka, najde smisel in lepoto v običajnem življenju in v lastnih izkušnjah, tudi v bolečih. Njegova občutljivost postane dar: razume čustva drugih in jim pomaga, da se počutijo videne. Svojo resnico pove preprosto, pozorno posluša in notranje življenje preoblikuje v umetnost ali pogovor. Grleno središče prosto teče, identiteta pa temelji na pristnosti in ne na drugačnosti.</translation>
    </message>
    <message>
        <source>In balance, the Investigator is perceptive, clear-minded and visionary. Its curiosity and capacity for deep concentration lead to real understanding, and it is willing to share what it knows in ways others can use. It feels competent enough to engage with the world and trusts that its energy will be renewed. It stays connected to the body and to people, takes part in life instead of only observing it and acts on its insights. Its calm, objective view helps others see situations more clearly. The brow centre is open and quiet: knowledge turns into wisdom, and inner knowing guides decisions with simple, steady confidence.</source>
        <translation>V ravnovesju je Raziskovalec pronicljiv, jasnega uma in vizionarski. Njegova radovednost in zmožnost globoke zbranosti vodita v resnično razumevanje, svoje znanje pa je pripravljen deliti tako, da ga drugi lahko uporabijo. Počuti se dovolj sposobnega, da se vključi v svet, in zaupa, da se bo njegova energija obnovila. Ostaja povezan s telesom in z ljudmi, sodeluje v življenju, namesto da bi ga le opazoval, in ravna v skladu s svojimi uvidi. Njegov miren, objektiven pogled pomaga drugim jasneje videti okoliščine. Čelno središče je odprto in tiho: znanje postane modrost, notranje vedenje pa vodi odločitve s preprosto, stanovitno gotovostjo.</translation>
    </message>
    <message>
        <source>In balance, the Loyalist is courageous, trustworthy and warm. It has found a secure place within itself, so it can trust its own judgement while staying open to good advice. Its gift for foreseeing problems becomes practical wisdom: it prepares sensibly and then lets go of worry. It is committed to the people and causes it believes in, and it creates cooperation, safety and a sense of belonging around it. Doubt no longer holds it back; it can act even when not everything is certain. The root centre feels firm and settled, the body relaxed and alert, and its loyalty is given freely rather than out of fear of being left alone.</source>
        <translation>V ravnovesju je Lojalist pogumen, zanesljiv in topel. V sebi je našel varno mesto, zato lahko zaupa lastni presoji in hkrati ostane odprt za dober nasvet. Njegov dar za predvidevanje težav postane praktična modrost: razumno se pripravi, nato pa skrb spusti. Predan je ljudem in stvarem, v katere verjame, okoli sebe pa ustvarja sodelovanje, varnost in občutek pripadnosti. Dvomi ga ne zadržujejo več; lahko ukrepa, tudi ko ni vse gotovo. Korensko središče je trdno in umirjeno, telo sproščeno in budno, njegova zvestoba pa je dana svobodno in ne iz strahu, da bi ostal sam.</translation>
    </message>
    <message>
        <source>In balance, the Enthusiast is joyful, grateful and deeply present. Its curiosity and creativity remain, but they are focused: it can stay with one experience, one person or one project and find richness there. It accepts that life includes difficult feelings and can go through them without running away, which makes its happiness real and lasting. Its many ideas turn into concrete achievements, and its optimism lifts the people around it. It enjoys simple pleasures fully and knows when enough is enough. The sacral centre flows freely: spontaneity and playfulness are balanced by steadiness, and contentment comes from within.</source>
        <translation>V ravnovesju je Navdušenec radosten, hvaležen in globoko prisoten. Radovednost in ustvarjalnost ostajata, vendar sta zbrani: zna ostati pri eni izkušnji, enem človeku ali enem projektu in v tem najti bogastvo. Sprejema, da življenje vključuje tudi težke občutke, in jih zna preživeti, ne da bi zbežal, zato je njegova sreča resnična in trajna. Njegove številne zamisli postanejo konkretni dosežki, njegov optimizem pa dviguje ljudi okoli njega. Preproste radosti uživa v polnosti in ve, kdaj je dovolj. Sakralno središče prosto teče: spontanost in igrivost uravnoteža stanovitnost, zadovoljstvo pa prihaja od znotraj.</translation>
    </message>
    <message>
        <source>In balance, the Challenger is generous, protective and big-hearted. Its great strength is used with restraint and for the good of others: it stands up for those who cannot defend themselves and makes room in which people can grow. It is confident enough to show its softer side, to admit mistakes and to let others lead when that is right. Its directness is honest without being harsh, and its presence gives a sense of safety. It respects the limits of its own body and rests when needed. Will and heart work together: autonomy and assertive energy serve a larger purpose, and its leadership is both strong and kind.</source>
        <translation>V ravnovesju je Izzivalec radodaren, zaščitniški in velikega srca. Svojo veliko moč uporablja zadržano in v dobro drugih: zavzame se za tiste, ki se ne morejo braniti, in ustvarja prostor, v katerem ljudje lahko rastejo. Dovolj je samozavesten, da pokaže svojo nežnejšo plat, prizna napake in prepusti vodenje drugim, kadar je to prav. Njegova neposrednost je iskrena, ne da bi bila groba, njegova navzočnost pa daje občutek varnosti. Spoštuje meje lastnega telesa in počiva, ko je treba. Volja in srce delujeta skupaj: samostojnost in odločna energija služita večjemu namenu, njegovo vodenje pa je hkrati močno in prijazno.</translation>
    </message>
    <message>
        <source>In balance, the Peacemaker is serene, present and fully awake to its own life. Its peace is no longer bought by avoiding conflict; it can hold its own position calmly and still listen to others with real openness. It knows what it wants and acts on it with steady energy, while remaining patient and accepting. People feel at ease with it, and it has a natural gift for bringing different views together. It is connected to the body, to others and to something larger than itself. The crown centre is open, and its calm is alive: unity and spiritual peace are felt in everyday life, not only in quiet moments.</source>
        <translation>V ravnovesju je Mirovnik spokojen, prisoten in povsem buden za lastno življenje. Njegovega miru ne kupuje več izogibanje sporom; mirno lahko zagovarja svoje stališče in kljub temu drugim prisluhne z resnično odprtostjo. Ve, kaj hoče, in za to deluje z enakomerno energijo, pri tem pa ostaja potrpežljiv in sprejemajoč. Ljudje se ob njem počutijo sproščeno, ima pa tudi naraven dar, da različne poglede poveže. Povezan je s telesom, z drugimi in z nečim, kar je večje od njega. Kronsko središče je odprto, njegov mir pa živ: enotnost in duhovni mir čuti v vsakdanjem življenju, ne le v tihih trenutkih.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>Odstopanje</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>r. e.</translation>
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
        <translation>Intenzivnost</translation>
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
        <translation>Ustvarjeno (trajanje)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Ustvarjeno</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Zadnja skeniranja</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Meritve</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Primerjaj</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Pošlji ...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Pošlji uporabniku</translation>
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
        <translation>Filtriraj po vrsti</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Izreži za lepljenje v drugo kartico</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Prilepi meritev</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Tipkajte za iskanje ...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Dodaj opombo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Shrani spremembe</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Tipkajte besedilo ...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vse</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Vnesite UPORABNIŠKO IME uporabnika programa %1, ki mu želite poslati meritev.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Napaka pri pošiljanju meritve.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Meritev je že poslana.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Neveljavno uporabniško ime.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>Meritev je poslana.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Želite izbrisati meritev?</translation>
    </message>
    <message>
        <source>These experiments are not downloaded yet and were left out: %1</source>
        <translation>Te meritve še niso prenesene in so bile izpuščene: %1</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Ustvarjeno (trajanje)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Ustvarjeno</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Nalaganje ...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Napaka pri nalaganju datoteke meritve.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Prenos ni uspel: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Prenesena datoteka je poškodovana.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Energijska skeniranja</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Od uporabnika</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Ustvarjeno (trajanje)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Ustvarjeno</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Prejeta skeniranja</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Before-After</source>
        <translation>Pred in po</translation>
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
        <translation>Napaka pri povezavi s strežnikom. Preverite internetno povezavo.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>Neveljavna vrnjena vrednost.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Možnosti izvoza</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sektorji</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Izberi vse</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Počisti izbor</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celotna slika</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Izberite vsaj en parameter in sektor</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Nalaganje slik ...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Spremeni velikost slike ...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Kopiraj sliko v odložišče</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Izberite sliko</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>Slike JPEG (*.jpg *jpeg)
Slike PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>Novice</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Preberi vse</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>Celotna slika</translation>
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
        <translation>Čeljust, zobje desna stran</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Ščitnica, žrelo, grlo, sapnik</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Čeljust, zobje leva stran</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Levo uho, nos, maksilarni sinus</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Levo oko</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Možganska cona (skorja)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Hrbtenica – vratni del</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Hrbtenica – prsni del</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Hrbtenica – ledveni del</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Križnica, prostata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Križnica</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Trtica, mala medenica, prostata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Trtica, mala medenica</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Slepo črevo</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Slepič</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Ascendentno debelo črevo</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Prečno debelo črevo</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Prsna cona, dihala</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Imunski sistem</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Žolčnik</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Jetra</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Desna ledvica</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Srčno-žilni sistem</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Možganska cona (žile)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hipofiza</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Ščitnica</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Trebušna slinavka</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Nadledvična žleza</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Sečila in spolovila</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Vranica</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Živčni sistem</translation>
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
        <translation>Dvanajstnik</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Vito črevo</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Dihala</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Mlečne žleze, dihala</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Srce</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Koronarne žile</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Descendentno debelo črevo</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Sigmoidno črevo</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Danka, prostata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Danka</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Leva ledvica</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Trebušna cona</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Levi del srca</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Tešče črevo</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Desni del srca</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Uredi sliko</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Odstrani sliko prsta</translation>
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
        <translation>Naziv</translation>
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
        <translation>Notranja površina</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Notranji šum</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Notranji šum (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzivnost</translation>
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
        <translation>KO</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Dolžina notranjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Dolžina zunanjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Površina zunanjega obrisa</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Polmer notranjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Polmer zunanjega obrisa</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Raven šuma</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Začetni kot</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Končni kot</translation>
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
        <translation>Notranja površina</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Notranji šum</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Notranji šum (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzivnost</translation>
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
        <translation>KO</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Dolžina notranjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Dolžina zunanjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Površina zunanjega obrisa</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Polmer notranjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Polmer zunanjega obrisa</translation>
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
        <translation>Začetni indeks obrisa</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Končni indeks obrisa</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Desni palec</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Desni kazalec</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Desni sredinec</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Desni prstanec</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Desni mezinec</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Levi palec</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Levi kazalec</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Levi sredinec</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Levi prstanec</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Levi mezinec</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Palec desne roke</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Kazalec desne roke</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Sredinec desne roke</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Prstanec desne roke</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Mezinec desne roke</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Palec leve roke</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Kazalec leve roke</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Sredinec leve roke</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Prstanec leve roke</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Mezinec leve roke</translation>
    </message>
</context>
<context>
    <name>FingerWindows</name>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Datoteke %1 ni bilo mogoče zapisati.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Ni slike</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>Možnosti poročila</translation>
    </message>
    <message>
        <source>About Lumetra</source>
        <translation>O programu Lumetra</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Življenjski slog</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Energijsko polje</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagram površine</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energijski diagram</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energijsko ravnovesje</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Živčni centri</translation>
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
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>description</source>
        <translation>opis</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zobje</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmi</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Meridiani jin – jang</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Funkcionalno stanje organov in sistemov</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Predogled slike</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Ni slike</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Nazaj</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Število slikovnih pik</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzivnost</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>Kot (stopinje)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Razdalja</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Notranji obris</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Zunanji obris</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Širina sija</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Napaka pri povezavi s strežnikom. Preverite internetno povezavo.</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>Neveljavna vrnjena vrednost</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Počakajte ...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Prejšnji</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Naslednji</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Osveži</translation>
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
        <translation>Vrednost</translation>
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
        <translation>Barva</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>Vse</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Brez oznake</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Prazna oznaka</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Uredi oznake ...</translation>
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
        <translation>Čas</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Besedilo</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Dodaj oznake</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Dodaj oznako</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Pojdi na</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Želite izbrisati oznako?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Vnesite oznako</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Interval oznak</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Pripona</translation>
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
        <translation>Slovenščina</translation>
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
        <translation>Telesna dejavnost</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Prehrana</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Okolje</translation>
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
        <translation>Hormonska dejavnost</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>Nižje</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Lifestyle</comment>
        <translation>Normalno</translation>
    </message>
    <message>
        <source>Ideal</source>
        <comment>Lifestyle</comment>
        <translation>Idealno</translation>
    </message>
    <message>
        <source>This sphere is directly associated with the state of the lower back, pelvis zone, and lower dan tien (center of gravity). Due to the excessive time that many of us sit during the day and lack of movement, our spine is can suffer the most.</source>
        <translation>To področje je neposredno povezano s stanjem spodnjega dela hrbta, medenice in spodnjega dantiana (težišča). Ker mnogi podnevi preveč sedimo in se premalo gibamo, navadno najbolj trpi hrbtenica.</translation>
    </message>
    <message>
        <source>Three main aspects of nutrition habits are: quality of the food, the amount consumed, and the timing of each meal. Considering all of these can lead to a better quality of life. Here, we take into consideration organs that are involved in digestion, and the filtering of consumed food and liquids.</source>
        <translation>Prehranjevalne navade imajo tri glavne vidike: kakovost hrane, količino in čas vsakega obroka. Če upoštevate vse tri, lahko izboljšate kakovost življenja. Tu upoštevamo organe, ki sodelujejo pri prebavi ter pri filtriranju zaužite hrane in tekočin.</translation>
    </message>
    <message>
        <source>As we spend a lot of time indoors, we are breathing “dead” air and are exposed to excessive doses of EMFs and sometimes radioactivity and other toxic exposures. Here we look into respiratory system and overall “noise” in the system.</source>
        <translation>Ker veliko časa preživimo v zaprtih prostorih, dihamo »mrtev« zrak in smo izpostavljeni prevelikim odmerkom elektromagnetnih polj, včasih tudi radioaktivnosti in drugim strupenim vplivom. Tu pregledamo dihala in splošni »šum« v sistemu.</translation>
    </message>
    <message>
        <source>Constant stress, the accelerated speed of life, and excessive consumption of information are affecting our Energy, Stress, and Balance levels, and also our nervous system functioning. Psychological balance is taken into consideration here too.</source>
        <translation>Nenehen stres, pospešen tempo življenja in preveč informacij vplivajo na našo raven energije, stresa in ravnovesja ter na delovanje živčnega sistema. Tu upoštevamo tudi psihično ravnovesje.</translation>
    </message>
    <message>
        <source>Sleeping in this century is highly disturbed by blue light/electric lights, and excessive use of computers and smartphones. The brain and eyes are being affected the most by an imbalanced sleeping regime.</source>
        <translation>Spanje danes močno motijo modra in umetna svetloba ter prekomerna raba računalnikov in pametnih telefonov. Neuravnotežen spalni ritem najbolj prizadene možgane in oči.</translation>
    </message>
    <message>
        <source>Hormones control many processes in our body and regulate energy levels. Excessive sexual activity, endocrine disruptions, and many other factors can deplete hormonal energy.</source>
        <translation>Hormoni uravnavajo številne procese v telesu in raven energije. Prekomerna spolna dejavnost, endokrine motnje in mnogi drugi dejavniki lahko izčrpajo hormonsko energijo.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>Področje življenjskega sloga</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Enhance Physical Vitality &amp;amp; Movement&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Let movement become your daily prayer.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily Movement:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk every day:&lt;/b&gt; 30 to 45 minutes at a steady pace, ideally outdoors and in daylight.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Break long sitting:&lt;/b&gt; stand up every 45 to 60 minutes, roll your shoulders and stretch your back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Use every chance:&lt;/b&gt; take the stairs, walk or cycle short distances and carry your own shopping.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Move with joy:&lt;/b&gt; dancing, swimming or playing with children count as movement too.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Therapeutic Exercises:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Morning mobility:&lt;/b&gt; ten minutes of gentle stretching for the lower back, hips and spine.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Core strength:&lt;/b&gt; short, regular sessions of planks or bridges support the pelvis and lower back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Slow practices:&lt;/b&gt; yoga, tai chi or qigong build strength, balance and awareness of the lower dan tien.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Balance work:&lt;/b&gt; stand on one leg while brushing your teeth.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Additional Tips:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm up first:&lt;/b&gt; prepare your joints before any effort and cool down afterwards.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rest well:&lt;/b&gt; muscles grow stronger between sessions, so plan lighter days and sleep enough.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sit well:&lt;/b&gt; feet flat on the floor, hips slightly above the knees, screen at eye level.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Listen to your body:&lt;/b&gt; discomfort is a signal to slow down, not to push through.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Celosten življenjski slog za telesno vitalnost &amp;amp; gibanje&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Naj gibanje postane vaša vsakdanja molitev.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Vsakodnevno gibanje:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Hodite vsak dan:&lt;/b&gt; 30 do 45 minut v enakomernem tempu, najbolje na prostem in pri dnevni svetlobi.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Prekinite dolgo sedenje:&lt;/b&gt; vsakih 45 do 60 minut vstanite, zakrožite z rameni in pretegnite hrbet.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Izkoristite vsako priložnost:&lt;/b&gt; uporabljajte stopnice, kratke razdalje prehodite peš ali prevozite s kolesom in sami nosite nakupe.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gibajte se z veseljem:&lt;/b&gt; tudi ples, plavanje ali igra z otroki štejejo kot gibanje.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Terapevtske vaje:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Jutranja gibljivost:&lt;/b&gt; deset minut nežnega raztezanja za križ, boke in hrbtenico.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Moč trupa:&lt;/b&gt; kratke, redne vaje z desko ali mostičkom podpirajo medenico in križ.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Počasne vadbe:&lt;/b&gt; joga, tai či ali čigong krepijo moč, ravnotežje in zavedanje spodnjega dantiana.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Vaje za ravnotežje:&lt;/b&gt; med umivanjem zob stojte na eni nogi.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Dodatni nasveti:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Najprej se ogrejte:&lt;/b&gt; pred vsakim naporom pripravite sklepe in se po njem umirite.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dobro počivajte:&lt;/b&gt; mišice se krepijo med vadbami, zato načrtujte lažje dni in dovolj spite.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pravilno sedite:&lt;/b&gt; stopala ravno na tleh, boki malo nad koleni, zaslon v višini oči.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Prisluhnite telesu:&lt;/b&gt; nelagodje je znak, da upočasnite, ne da silite naprej.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Ignite Digestive Fire &amp;amp; Nutritional Harmony&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;What, when, and how you eat can turn food into pure energy.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Meal Timing (Eat with the Sun!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm start:&lt;/b&gt; a light, warm breakfast within two hours of waking.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Main meal at midday:&lt;/b&gt; digestion is strongest when the sun is highest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light dinner:&lt;/b&gt; eat early, keep it simple and finish about three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; keep meals at similar times each day and avoid constant snacking.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Golden Rules:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh and whole:&lt;/b&gt; prefer seasonal, home-cooked food with plenty of vegetables, whole grains and pulses.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Moderate portions:&lt;/b&gt; stop when you feel about three-quarters full.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Eat calmly:&lt;/b&gt; sit down, chew slowly, keep screens away from the table and give each meal your attention.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Drink between meals:&lt;/b&gt; take water mostly between meals rather than large amounts with food.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Digestive Boosters:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm water:&lt;/b&gt; a glass of warm water in the morning gently wakes the digestion.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kitchen spices:&lt;/b&gt; ginger, cumin, fennel and coriander support the digestive fire.&lt;/li&gt;&lt;li&gt;&lt;b&gt;A short walk:&lt;/b&gt; ten minutes of easy walking after meals helps digestion and keeps you light.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lighter evenings:&lt;/b&gt; go easy on heavy, fried and very sweet food late in the day.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Celosten življenjski slog za močan prebavni ogenj &amp;amp; uravnoteženo prehrano&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Kaj, kdaj in kako jeste, lahko hrano spremeni v čisto energijo.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Čas obrokov (jejte s soncem!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Topel začetek:&lt;/b&gt; lahek, topel zajtrk v dveh urah po prebujanju.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Glavni obrok opoldne:&lt;/b&gt; prebava je najmočnejša, ko je sonce najvišje.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lahka večerja:&lt;/b&gt; jejte zgodaj, preprosto in končajte približno tri ure pred spanjem.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Redne ure:&lt;/b&gt; vsak dan jejte ob podobnih urah in se izogibajte nenehnemu prigrizkovanju.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Zlata pravila:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Sveže in polnovredno:&lt;/b&gt; izberite sezonsko, doma pripravljeno hrano z veliko zelenjave, polnozrnatih žit in stročnic.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Zmerni obroki:&lt;/b&gt; nehajte jesti, ko ste siti približno tri četrt.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Jejte v miru:&lt;/b&gt; sedite, žvečite počasi, zaslone umaknite z mize in vsakemu obroku posvetite pozornost.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pijte med obroki:&lt;/b&gt; vodo pijte predvsem med obroki, ne pa v velikih količinah ob hrani.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Podpora prebavi:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Topla voda:&lt;/b&gt; kozarec tople vode zjutraj nežno prebudi prebavo.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kuhinjske začimbe:&lt;/b&gt; ingver, kumina, komarček in koriander podpirajo prebavni ogenj.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kratek sprehod:&lt;/b&gt; deset minut lahke hoje po obroku pomaga prebavi in ohranja lahkotnost.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lažji večeri:&lt;/b&gt; pozneje čez dan bodite zmerni s težko, ocvrto in zelo sladko hrano.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Harmonize with Your Living Environment&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Your surroundings shape your healing.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Grounding &amp;amp; Earthing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Barefoot time:&lt;/b&gt; walk on grass, sand or soil for a few minutes whenever you can.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Outdoor breaks:&lt;/b&gt; step outside several times a day, even briefly.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Green time:&lt;/b&gt; spend at least two hours a week in parks, forests or by water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mindful steps:&lt;/b&gt; on a walk, notice the ground under your feet and the air on your skin.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Natural Elements:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh air:&lt;/b&gt; open the windows wide for a few minutes every morning and evening.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plants:&lt;/b&gt; green plants freshen indoor air and soften the mood of a room.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural materials:&lt;/b&gt; choose wood, cotton, linen and wool where you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Living Space:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fewer devices:&lt;/b&gt; keep phones and electronics out of the bedroom and switch off the wireless network at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; open the curtains during the day and, if you can, work near a window.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear spaces:&lt;/b&gt; a tidy, uncluttered room calms the mind.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Water Therapy:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Clean water:&lt;/b&gt; drink filtered water in small amounts through the day, at room temperature or warm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contrast showers:&lt;/b&gt; end your shower with half a minute of cool water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural water:&lt;/b&gt; swim or walk by lakes, rivers or the sea when you can.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Celosten življenjski slog v sozvočju z bivalnim okoljem&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Vaša okolica oblikuje vaše zdravljenje.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Prizemljitev &amp;amp; stik z zemljo:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Bosonoga hoja:&lt;/b&gt; kadar le morete, nekaj minut hodite po travi, pesku ali zemlji.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Odmori na prostem:&lt;/b&gt; večkrat na dan stopite ven, četudi le za kratek čas.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Čas v zelenju:&lt;/b&gt; vsaj dve uri na teden preživite v parkih, gozdovih ali ob vodi.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Zavestni koraki:&lt;/b&gt; na sprehodu opazujte tla pod stopali in zrak na koži.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Naravni elementi:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Svež zrak:&lt;/b&gt; vsako jutro in zvečer za nekaj minut na široko odprite okna.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rastline:&lt;/b&gt; zelene rastline osvežijo zrak v prostoru in omehčajo vzdušje sobe.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Naravni materiali:&lt;/b&gt; kjer lahko, izberite les, bombaž, lan in volno.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bivalni prostor:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Manj naprav:&lt;/b&gt; telefone in elektroniko imejte zunaj spalnice in ponoči izklopite brezžično omrežje.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dnevna svetloba:&lt;/b&gt; podnevi razgrnite zavese in, če lahko, delajte ob oknu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Urejeni prostori:&lt;/b&gt; pospravljena soba brez nepotrebnih stvari pomiri um.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Zdravljenje z vodo:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Čista voda:&lt;/b&gt; čez dan pijte filtrirano vodo v majhnih količinah, sobne temperature ali toplo.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Izmenično prhanje:&lt;/b&gt; prho končajte s pol minute hladne vode.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Naravne vode:&lt;/b&gt; kadar lahko, plavajte ali se sprehajajte ob jezerih, rekah ali morju.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Strengthen Mental Clarity &amp;amp; Emotional Balance&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Peace of mind is the foundation of every other wellness pillar.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Breath &amp;amp; Mind Practices:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Slow breathing:&lt;/b&gt; five minutes of calm belly breathing twice a day, with a longer out-breath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meditation:&lt;/b&gt; ten quiet minutes each morning settle the nervous system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pause points:&lt;/b&gt; take three conscious breaths before meals, calls and meetings.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Body scan:&lt;/b&gt; before sleep, move your attention slowly from head to feet and release tension.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Mindful Living:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Information diet:&lt;/b&gt; set fixed times for news and social media and keep the first and last hour of the day free of them.&lt;/li&gt;&lt;li&gt;&lt;b&gt;One thing at a time:&lt;/b&gt; finish a task before starting the next.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nature:&lt;/b&gt; time outdoors, even a short walk in a park, restores attention and eases tension.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Real breaks:&lt;/b&gt; a short pause away from the screen every ninety minutes.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Emotional Detox:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Journaling:&lt;/b&gt; spend a few minutes writing about what weighs on you, then close the notebook and let it rest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Connection:&lt;/b&gt; talk regularly with people you trust, and ask for support when you need it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Creative release:&lt;/b&gt; music, drawing or dancing let feelings move.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gratitude:&lt;/b&gt; end the day by noting three good things, however small.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Celosten življenjski slog za jasen um &amp;amp; čustveno ravnovesje&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Duševni mir je temelj vseh drugih stebrov dobrega počutja.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Dihalne &amp;amp; miselne vaje:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Počasno dihanje:&lt;/b&gt; dvakrat na dan pet minut mirnega dihanja s trebuhom, s podaljšanim izdihom.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meditacija:&lt;/b&gt; deset tihih minut vsako jutro pomiri živčni sistem.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Točke premora:&lt;/b&gt; pred obroki, klici in sestanki trikrat zavestno vdihnite.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pregled telesa:&lt;/b&gt; pred spanjem počasi vodite pozornost od glave do stopal in sproščajte napetost.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Zavestno življenje:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Informacijska dieta:&lt;/b&gt; za novice in družbena omrežja si določite stalne ure, prvo in zadnjo uro dneva pa ohranite brez njih.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ena stvar naenkrat:&lt;/b&gt; dokončajte nalogo, preden začnete naslednjo.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Narava:&lt;/b&gt; čas na prostem, tudi kratek sprehod po parku, obnovi pozornost in zmanjša napetost.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pravi odmori:&lt;/b&gt; vsakih devetdeset minut kratek premor stran od zaslona.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Čustveno razstrupljanje:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Dnevnik:&lt;/b&gt; nekaj minut pišite o tem, kar vas teži, nato zaprite zvezek in pustite, da se umiri.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Povezanost:&lt;/b&gt; redno se pogovarjajte z ljudmi, ki jim zaupate, in prosite za podporo, ko jo potrebujete.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ustvarjalna sprostitev:&lt;/b&gt; glasba, risanje ali ples spravijo občutke v gibanje.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Hvaležnost:&lt;/b&gt; dan sklenite tako, da zapišete tri dobre stvari, naj bodo še tako majhne.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Restore Deep, Restorative Sleep&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Sleep is your built-in healing system. Respect its rhythm.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Optimal Timing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Early nights:&lt;/b&gt; go to bed between 10 and 11 pm, when the body naturally winds down.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fixed rhythm:&lt;/b&gt; wake at the same time every day, weekends included.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning light:&lt;/b&gt; get daylight on your face soon after waking to set your inner clock.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Wind-down hour:&lt;/b&gt; treat the last hour of the evening as a slow, quiet transition to rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sleep Prep Rituals:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens off:&lt;/b&gt; put phones and computers away one hour before bed and dim the lights.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cool, dark room:&lt;/b&gt; keep the bedroom quiet, dark, slightly cool and well aired, and use it for sleep rather than work.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm evening:&lt;/b&gt; a warm herbal drink, light reading, gentle stretching or a warm foot bath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Let the day go:&lt;/b&gt; write tomorrow&apos;s tasks on paper before bed so the mind can rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bonus:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Short naps:&lt;/b&gt; keep daytime naps under 20 minutes and before 3 pm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Early, light dinner:&lt;/b&gt; eat at least three hours before bed and avoid coffee after midday.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daytime activity:&lt;/b&gt; movement and fresh air during the day make it easier to fall asleep at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing in bed:&lt;/b&gt; slow, even breaths with a longer out-breath help the body shift into rest.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Celosten življenjski slog za globok, okrepčilen spanec&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Spanec je vaš vgrajeni sistem zdravljenja. Spoštujte njegov ritem.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Najboljši čas:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Zgodnji večeri:&lt;/b&gt; v posteljo pojdite med 22. in 23. uro, ko se telo naravno umiri.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Stalni ritem:&lt;/b&gt; vstajajte vsak dan ob isti uri, tudi ob koncih tedna.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Jutranja svetloba:&lt;/b&gt; kmalu po prebujanju izpostavite obraz dnevni svetlobi, da naravnate notranjo uro.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ura umirjanja:&lt;/b&gt; zadnjo uro večera sprejmite kot počasen, tih prehod v počitek.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Obredi pred spanjem:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Zasloni izklopljeni:&lt;/b&gt; uro pred spanjem odložite telefone in računalnike ter zatemnite luči.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Hladna, temna soba:&lt;/b&gt; spalnica naj bo tiha, temna, rahlo hladna in dobro prezračena ter namenjena spanju, ne delu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Miren večer:&lt;/b&gt; topel zeliščni napitek, lahko branje, nežno raztezanje ali topla kopel za noge.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Spustite dan:&lt;/b&gt; pred spanjem na papir zapišite jutrišnje naloge, da se lahko um spočije.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Dodatno:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Kratki dremeži:&lt;/b&gt; dnevni dremež naj bo krajši od 20 minut in pred 15. uro.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Zgodnja, lahka večerja:&lt;/b&gt; jejte vsaj tri ure pred spanjem in popoldne ne pijte kave.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dnevna dejavnost:&lt;/b&gt; gibanje in svež zrak čez dan olajšata večerno uspavanje.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dihanje v postelji:&lt;/b&gt; počasni, enakomerni vdihi s podaljšanim izdihom pomagajo telesu preklopiti v počitek.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Balance Hormones &amp;amp; Internal Rhythms&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Hormonal harmony is the silent architect of your vitality.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Lifestyle Sync:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular days:&lt;/b&gt; steady times for meals, activity and sleep keep inner rhythms stable.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Less stress:&lt;/b&gt; plan a little recovery every day, because ongoing stress unsettles the whole hormonal balance.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light and dark:&lt;/b&gt; morning daylight and dark evenings support natural cycles.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Movement &amp;amp; Monitoring:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderate exercise:&lt;/b&gt; regular and enjoyable movement, not exhausting workouts that drain your energy.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Strength and stretch:&lt;/b&gt; combine muscle work with calm practices such as yoga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your values checked regularly by your doctor, especially when you notice changes in your energy or cycle.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Supplements &amp;amp; Add-ons:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Whole food first:&lt;/b&gt; healthy fats, minerals and vitamins from varied meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Seeds and greens:&lt;/b&gt; flax, pumpkin and sesame seeds and leafy greens enrich everyday meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ask before you take:&lt;/b&gt; discuss any supplement with a qualified professional.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sexual &amp;amp; Reproductive Hormone Support:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderation:&lt;/b&gt; respect the body&apos;s need for rest and recovery.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Warmth:&lt;/b&gt; keep the lower back and pelvis warm, especially in the cold seasons.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Closeness:&lt;/b&gt; affection and emotional intimacy nourish hormonal energy.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Celosten življenjski slog za hormonsko ravnovesje &amp;amp; notranje ritme&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Hormonska harmonija je tihi arhitekt vaše vitalnosti.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Usklajen življenjski slog:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Redni dnevi:&lt;/b&gt; stalne ure za obroke, dejavnost in spanec ohranjajo notranje ritme stabilne.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Manj stresa:&lt;/b&gt; vsak dan načrtujte nekaj okrevanja, saj dolgotrajen stres poruši celotno hormonsko ravnovesje.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Svetloba in tema:&lt;/b&gt; jutranja dnevna svetloba in temni večeri podpirajo naravne cikle.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Gibanje &amp;amp; spremljanje:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Zmerna vadba:&lt;/b&gt; redno in prijetno gibanje, ne izčrpavajoči treningi, ki vam pobirajo energijo.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Moč in raztezanje:&lt;/b&gt; delo z mišicami združite z mirnimi vadbami, kot je joga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pregledi:&lt;/b&gt; pri zdravniku si redno dajte preveriti vrednosti, še posebej, ko opazite spremembe v energiji ali ciklu.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Dodatki &amp;amp; dopolnila:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Najprej polnovredna hrana:&lt;/b&gt; zdrave maščobe, minerali in vitamini iz raznolikih obrokov.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Semena in zelenjava:&lt;/b&gt; lanena, bučna in sezamova semena ter listnata zelenjava obogatijo vsakdanje obroke.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Vprašajte, preden vzamete:&lt;/b&gt; o vsakem dodatku se posvetujte z usposobljenim strokovnjakom.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Podpora spolnim &amp;amp; reproduktivnim hormonom:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Zmernost:&lt;/b&gt; spoštujte potrebo telesa po počitku in okrevanju.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Toplina:&lt;/b&gt; križ in medenico imejte na toplem, še posebej v hladnih letnih časih.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Bližina:&lt;/b&gt; nežnost in čustvena intimnost hranita hormonsko energijo.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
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
        <translation>Maks</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Sred</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>No web browser could be started to open this page. Please open the address yourself:</source>
        <translation>Spletnega brskalnika za odpiranje te strani ni bilo mogoče zagnati. Naslov odprite sami:</translation>
    </message>
    <message>
        <source>Open page</source>
        <translation>Odpri stran</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Uporabniško ime</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Geslo</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Zapomni si me</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Ne potrebujete povezave?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Delo brez povezave</translation>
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
        <translation>Ste pozabili geslo?</translation>
    </message>
    <message>
        <source>Offline scans are not available in this version.</source>
        <translation>Skeniranja brez povezave v tej različici niso na voljo.</translation>
    </message>
    <message>
        <source>Your password cannot be remembered on this computer: no keyring service is available to keep it safely. Only your login will be remembered.</source>
        <translation>Gesla ni mogoče zapomniti na tem računalniku: ni na voljo nobene storitve za shranjevanje ključev, ki bi ga varno hranila. Zapomnjeno bo le vaše uporabniško ime.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Vnesite geslo</translation>
    </message>
    <message>
        <source>The device configuration is not available in this version.</source>
        <translation>Konfiguracija naprave v tej različici ni na voljo.</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <translation>Prijava</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>Vira podatkov ni mogoče inicializirati.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Preverite internetno povezavo.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Neveljavno uporabniško ime ali geslo. Poskusite znova.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Napačno geslo, poskusite znova.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Uporabljate staro različico programa %1. Posodobite svoj %1.</translation>
    </message>
    <message>
        <source>The server refused the login (error code %1).</source>
        <translation>Strežnik je zavrnil prijavo (koda napake %1).</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Napaka pri povezavi s strežnikom. Preverite internetno povezavo.</translation>
    </message>
    <message>
        <source>Invalid answer from server.</source>
        <translation>Neveljaven odgovor strežnika.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Os Y</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Ročno merilo</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Najmanj</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Največ</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open File...</source>
        <translation>Odpri datoteko ...</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>Datoteke %1 (*.kvx);;Vse datoteke (*)</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Ustavite meritev.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Med nalaganjem ni mogoče zapreti.</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Shranjevanje diagnostičnih podatkov</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Prosimo za potrpljenje. To lahko traja nekaj trenutkov.</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Celotno skeniranje</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Okolje</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Uvozi</translation>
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
        <translation>Odjava</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Odpri datoteko</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Shrani diagnostične podatke ...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>En prst</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Zbirka podatkov</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Nedavno</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Primerjaj</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Prejeto</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Naloži</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Naloži meritve brez povezave</translation>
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
        <translation>Posneti videi</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Sledilnik</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Račun</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Prikaži diagnostične podatke ...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Nastavi napravo</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Nastavitve ...</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Novice</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Posodobitev programa</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Na voljo je nova različica programa %1 (&lt;b&gt;%2&lt;/b&gt;). Ali jo želite zdaj prenesti in namestiti?</translation>
    </message>
    <message>
        <source>Can&apos;t close while experiments are being sent.</source>
        <translation>Med pošiljanjem meritev ni mogoče zapreti.</translation>
    </message>
</context>
<context>
    <name>MedWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Uredi oznake</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Natisni vse</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Povečaj</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Povečaj merilo X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomanjšaj</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Zmanjšaj merilo X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Na začetek</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Na konec</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Prejšnji</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Naslednji</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Shrani izbrano</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Shrani izbrano v novo datoteko</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Razveljavi</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Povečaj merilo Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Zmanjšaj merilo Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Natisni izbrano</translation>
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
        <translation>Natisni</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Pogled</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Želite izrezati izbrano?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Datoteke %1 ni bilo mogoče zapisati.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Datoteka je bila spremenjena.
Ali želite shraniti spremembe?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>Sprememb ni bilo mogoče shraniti. Okno ostane odprto, da se ne izgubijo.</translation>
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
        <translation>Postavite oznake na začetek in konec območij vpliva in območij ozadja. Izračun nato ovrednoti statistično razliko med temi območji. Oznako dodate z desnim gumbom miške.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Izračunaj</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Uredi oznake</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Povečaj</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Povečaj merilo X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomanjšaj</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Zmanjšaj merilo X</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Povečaj merilo Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Zmanjšaj merilo Y</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Na začetek</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Prejšnji</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Naslednji</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Na konec</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Število točk</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dolžina</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Odklon S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vrednost</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Studentov t-test</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Mann-Whitneyjev U-test</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Raven aktivnosti okolja</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>rel. enote</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Pogled</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Začetek</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hipoaktivno / geopatogeni stres</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>Ne uporabljati</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Močno upočasni, izčrpava energijo</translation>
    </message>
    <message>
        <source>&lt;25</source>
        <translation>&lt;25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Nizka aktivnost</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditacija</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Upočasni presnovo, pomirja</translation>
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
        <translation>Spanje, obnova energije, prosti čas</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Ohranja normalno delovanje</translation>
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
        <translation>Delo, športne dejavnosti</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Spodbuja presnovo</translation>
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
        <translation>Prekomerna aktivacija, hitra izčrpanost</translation>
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
        <translation>Kaotične spremembe ravni stresa</translation>
    </message>
    <message>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Vrsta okolja</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Uporaba</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Vpliv na človeka</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Raven aktivnosti okolja, r. e.</translation>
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
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Uredi oznake</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Natisni vse</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Povečaj</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Povečaj merilo X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomanjšaj</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Zmanjšaj merilo X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Na začetek</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Na konec</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Prejšnji</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Naslednji</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Shrani izbrano</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Shrani izbrano v novo datoteko</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Razveljavi</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Povečaj merilo Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Zmanjšaj merilo Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Natisni izbrano</translation>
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
        <translation>Predvajaj video</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Natisni</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Pogled</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Želite izrezati izbrano?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Datoteke %1 ni bilo mogoče zapisati.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Datoteka je bila spremenjena.
Ali želite shraniti spremembe?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>Sprememb ni bilo mogoče shraniti. Okno ostane odprto, da se ne izgubijo.</translation>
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
        <translation>Intenzivnost</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>r. e.</translation>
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
        <translation>Odstopanje površine</translation>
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
        <translation>Čas</translation>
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
        <translation>Raven samouresničitve posameznika.</translation>
    </message>
    <message>
        <source>The person is confident and does not need to prove anything to anyone. He or she is concentrated on reaching a goal.</source>
        <translation>Oseba je samozavestna in nikomur ne potrebuje ničesar dokazovati. Osredotočena je na doseganje cilja.</translation>
    </message>
    <message>
        <source>The person needs to show or to prove himself or herself to society or to close people.</source>
        <translation>Oseba se mora pokazati ali dokazati pred družbo ali bližnjimi.</translation>
    </message>
    <message>
        <source>The person is very insecure about how others perceive him or her, or is in a panic because of changes in life.</source>
        <translation>Oseba je zelo negotova glede tega, kako jo dojemajo drugi, ali je v paniki zaradi življenjskih sprememb.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>Oseba je potrta ali tako utrujena, da ji je vseeno, kaj si kdo misli.</translation>
    </message>
    <message>
        <source>The need to show oneself as a specialist or a leader in the social sphere.</source>
        <translation>Potreba, da se pokaže kot strokovnjak ali vodja na družbenem področju.</translation>
    </message>
    <message>
        <source>The need to prove something to oneself or to close people.</source>
        <translation>Potreba, da nekaj dokaže sebi ali bližnjim.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Stabilnost družbenega samodojemanja, udobje družbenega okolja.</translation>
    </message>
    <message>
        <source>The person is relaxed, trusts life and is content with the level of comfort around him or her.</source>
        <translation>Oseba je sproščena, zaupa življenju in je zadovoljna z ravnjo udobja okoli sebe.</translation>
    </message>
    <message>
        <source>The person has several equally important tasks and is not sure of success.</source>
        <translation>Oseba ima več enako pomembnih nalog in ni prepričana v uspeh.</translation>
    </message>
    <message>
        <source>The person is under stress from a loss of security or from global changes in life.</source>
        <translation>Oseba je pod stresom zaradi izgube varnosti ali velikih življenjskih sprememb.</translation>
    </message>
    <message>
        <source>The person is tired and exhausted and has no strength to improve his or her comfort or relations.</source>
        <translation>Oseba je utrujena in izčrpana ter nima moči, da bi izboljšala svoje udobje ali odnose.</translation>
    </message>
    <message>
        <source>The need for an active, friendly outer atmosphere for work or creativity.</source>
        <translation>Potreba po dejavnem, prijaznem zunanjem ozračju za delo ali ustvarjanje.</translation>
    </message>
    <message>
        <source>The need for comfort for oneself and one&apos;s loved ones, for solitude or for tactile contact.</source>
        <translation>Potreba po udobju zase in za bližnje, po samoti ali telesnem stiku.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Situacijski nadzor.</translation>
    </message>
    <message>
        <source>The person is at peace and needs no control, or controls a concrete situation.</source>
        <translation>Oseba je mirna in ne potrebuje nadzora ali pa nadzoruje konkretno situacijo.</translation>
    </message>
    <message>
        <source>Too many changes happen at once; the randomness of events is high.</source>
        <translation>Naenkrat se dogaja preveč sprememb; naključnost dogodkov je velika.</translation>
    </message>
    <message>
        <source>The person is in a panic from an irrational fear or from adverse events beyond control.</source>
        <translation>Oseba je v paniki zaradi iracionalnega strahu ali neugodnih dogodkov, ki jih ne more nadzorovati.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>Oseba je utrujena, morda psihočustveno izčrpana. Situacijski nadzor ni mogoč.</translation>
    </message>
    <message>
        <source>The need for management and control in society.</source>
        <translation>Potreba po vodenju in nadzoru v družbi.</translation>
    </message>
    <message>
        <source>The need for management and control in the family.</source>
        <translation>Potreba po vodenju in nadzoru v družini.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Čustvena labilnost.</translation>
    </message>
    <message>
        <source>The person is satisfied with emotional contact; the attention rests on a concrete object.</source>
        <translation>Oseba je zadovoljna s čustvenim stikom; pozornost je usmerjena na konkreten predmet.</translation>
    </message>
    <message>
        <source>The person has a mobile character, or several emotionally demanding objects at once.</source>
        <translation>Oseba ima gibljiv značaj ali več čustveno zahtevnih predmetov hkrati.</translation>
    </message>
    <message>
        <source>Severe stress, panic, an unstable psycho-emotional state.</source>
        <translation>Hud stres, panika, nestabilno psihočustveno stanje.</translation>
    </message>
    <message>
        <source>The person is tired and depressed, shows no emotion and seeks no support.</source>
        <translation>Oseba je utrujena in potrta, ne kaže čustev in ne išče podpore.</translation>
    </message>
    <message>
        <source>An occupation or an idea of care and love for people in general.</source>
        <translation>Poklic ali zamisel o skrbi in ljubezni do ljudi nasploh.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Obstajajo določeni bližnji ljudje, do katerih oseba goji vsa čustva in od katerih v zameno pričakuje topla čustva.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Pripravljenost na komunikacijo.</translation>
    </message>
    <message>
        <source>The person is in harmony: there is no need for communication, but no refusal of it either.</source>
        <translation>Oseba je v harmoniji: komunikacije ne potrebuje, a je tudi ne zavrača.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and an unreadiness for it, or a lack of communication.</source>
        <translation>Spor med potrebo po komunikaciji in nepripravljenostjo nanjo ali pomanjkanje komunikacije.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and an unreadiness for it, causing panic.</source>
        <translation>Močan spor med potrebo po komunikaciji in nepripravljenostjo nanjo, ki povzroča paniko.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>Oseba je zelo utrujena, morda psihočustveno izčrpana, in ni pripravljena na komunikacijo.</translation>
    </message>
    <message>
        <source>The need to communicate with society.</source>
        <translation>Potreba po komunikaciji z družbo.</translation>
    </message>
    <message>
        <source>The need to communicate only with close people or on one topic.</source>
        <translation>Potreba po komunikaciji le z bližnjimi ali o eni temi.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Ravnovesje zavesti in podzavesti.</translation>
    </message>
    <message>
        <source>The person is calm, has no anxieties and no life-changing decisions pending.</source>
        <translation>Oseba je mirna, nima tesnobe in je ne čakajo odločitve, ki bi spremenile življenje.</translation>
    </message>
    <message>
        <source>The person is anxious about an undetermined danger or about many disturbing objects.</source>
        <translation>Oseba je tesnobna zaradi nedoločene nevarnosti ali zaradi številnih motečih dejavnikov.</translation>
    </message>
    <message>
        <source>The person is prone to panic attacks; the state of anxiety is unstable.</source>
        <translation>Oseba je nagnjena k napadom panike; stanje tesnobe je nestabilno.</translation>
    </message>
    <message>
        <source>An irrational fear of one object, or a decision forced without the data it needs.</source>
        <translation>Iracionalen strah pred enim predmetom ali odločitev, izsiljena brez potrebnih podatkov.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in society or at work.</source>
        <translation>Predvidevanje razvoja v negotovosti v družbi ali pri delu.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in personal goals, or an intuitive sensing of a close person.</source>
        <translation>Predvidevanje razvoja v negotovosti pri osebnih ciljih ali intuitivno zaznavanje bližnje osebe.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Raven intelektualne osredotočenosti.</translation>
    </message>
    <message>
        <source>The person is focused on a task that needs intellectual concentration.</source>
        <translation>Oseba je osredotočena na nalogo, ki zahteva intelektualno osredotočenost.</translation>
    </message>
    <message>
        <source>The person is mobile by nature, or has several equal intellectual tasks at once.</source>
        <translation>Oseba je po naravi gibljiva ali ima hkrati več enakovrednih intelektualnih nalog.</translation>
    </message>
    <message>
        <source>The person is deconcentrated and absent-minded from stress, illness or substances.</source>
        <translation>Oseba je nezbrana in raztresena zaradi stresa, bolezni ali substanc.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>Oseba je zelo utrujena in se ne more ukvarjati z intelektualnimi dejavnostmi.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>Potreba po intelektualni osredotočenosti na nalogo za poslovne ali družbeno pomembne namene.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>Potreba po intelektualni osredotočenosti na nalogo za osebne namene ali pa osebo navdušuje poslanstvo.</translation>
    </message>
    <message>
        <source>Stable psychodynamics: a harmonious, stable state; the person is concentrated on one goal.&lt;br&gt;</source>
        <translation>Stabilna psihodinamika: harmonično, stabilno stanje; oseba je osredotočena na en cilj.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Mobile psychodynamics: the person is busy with many tasks or emotionally significant objects at once.&lt;br&gt;</source>
        <translation>Gibljiva psihodinamika: oseba se hkrati ukvarja s številnimi nalogami ali čustveno pomembnimi predmeti.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unstable psychodynamics: high lability, a weak nervous system, motives that jump from one to another.&lt;br&gt;</source>
        <translation>Nestabilna psihodinamika: velika labilnost, šibek živčni sistem, motivi skačejo z enega na drugega.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement. Intensive physical activity is needed.</source>
        <translation>Hiperaktivnost in močno čustveno vzburjenje. Potrebna je intenzivna telesna dejavnost.</translation>
    </message>
    <message>
        <source>The person finds it easy to rise and to act.</source>
        <translation>Oseba se zlahka spravi pokonci in ukrepa.</translation>
    </message>
    <message>
        <source>The person is highly inhibited: a meditative state, deep concentration or severe fatigue. Mild activity is needed.</source>
        <translation>Oseba je močno zavrta: meditativno stanje, globoka osredotočenost ali huda utrujenost. Potrebna je blaga dejavnost.</translation>
    </message>
    <message>
        <source>The person is inclined to sedentary, concentrated work.</source>
        <translation>Oseba je nagnjena k sedečemu, osredotočenemu delu.</translation>
    </message>
    <message>
        <source>The processes of arousal and inhibition are balanced.</source>
        <translation>Procesa vzburjenja in zaviranja sta uravnotežena.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Raven psihodinamike</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Nevrodinamične značilnosti</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Prevlada procesov vzburjenja</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Prevlada procesov zaviranja</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Preparing your results</source>
        <translation>Pripravljanje rezultatov</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Prosimo za potrpljenje. To lahko traja nekaj trenutkov.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Ponovni izračun prstov</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Meritev</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Kalibracijski podatki ne obstajajo ali so zastareli. Opravite kalibracijo.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibriraj</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Okolje</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Celotno skeniranje</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Prislonite &lt;b&gt;desni palec (1R)&lt;/b&gt; na elektrodo.&lt;br /&gt;&lt;br /&gt;Nato pritisnite gumb &lt;b&gt;SKENIRAJ&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Skeniranje stresa</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Položite &lt;b&gt;desni palec&lt;/b&gt; na lečo naprave in pritisnite preslednico ali kliknite &lt;b&gt;Skeniraj&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>En prst</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Položite predmet na lečo naprave in pritisnite preslednico ali kliknite &lt;b&gt;Skeniraj&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Dodaj opombo</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Uvozi</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Izberite prst za skeniranje</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skeniraj</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Skeniraj serijo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ustavi</translation>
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
        <translation> s</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Počakajte ...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Samodejno čiščenje</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Očisti</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Elipsa gor</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analiziraj</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Nastavitve ...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ponastavi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energija (K)</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Skeniranje je končano. Kliknite &lt;b&gt;Analiziraj&lt;/b&gt; za oddajo.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Počakajte %1 s ...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Položite &lt;b&gt;%1&lt;/b&gt; na lečo naprave in pritisnite preslednico ali kliknite &lt;b&gt;Skeniraj&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Napaka pri izračunu podatkov. Poskusite znova.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Želite odstraniti sliko prsta?</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Izberite mapo s slikami prstov</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Želite zamenjati trenutni prst in ponovno izračunati?</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celotna slika</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Slika %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Počakajte. Poteka vrednotenje ozadja.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Sattrel scan offline and log into the %1 software to view results.</source>
        <translation>Izračun in vizualizacija v načinu brez povezave nista na voljo. Opravite skeniranje Sattrel brez povezave in se prijavite v program %1 za ogled rezultatov.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Začni</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Želite ustaviti meritev?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Vnesite oznako</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Kalibracija ni uspela!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Preverite položaj kovinskega valja in oba konca kalibracijskega kabla ter poskusite znova. Če se to sporočilo ponovno prikaže, se obrnite na svojega prodajalca.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Odstranite kovinski valj, prezračite prostor okoli steklene elektrode in valj vstavite nazaj.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Naslednji cikel se začne čez %n sekundo</numerusform>
            <numerusform>Naslednji cikel se začne čez %n sekundi</numerusform>
            <numerusform>Naslednji cikel se začne čez %n sekunde</numerusform>
            <numerusform>Naslednji cikel se začne čez %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Ni slike</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Kalibracija je končana.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>Naprava je bila ponastavljena.</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Vaše naprave %1 ni mogoče najti!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Zdaj priključite napravo na računalnik.</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ventilator</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Izberi napravo</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Ventilator (%1)</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Dodaj oznako</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Celozaslonski način</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Pogled</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet: a recording stopped now is not kept. Stop experiment ?</source>
        <translation>Posnetega ni še nič: snemanje, ustavljeno zdaj, se ne ohrani. Želite ustaviti meritev?</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracija</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Podatki o napravi</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Vstavite kovinski valj v okence leče naprave in kliknite &lt;b&gt;Začni&lt;/b&gt;. Pred kalibracijo očistite steklene površine s suho krpo.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Predogled slike</translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>Nova meritev</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Način brez povezave</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Vnesite ime osebe ali okolja:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Vnesite ime, datum rojstva in spol obstoječega uporabnika natanko tako, kot so navedeni v vašem računu. Če podatke novega uporabnika vnesete v polja &quot;Delo brez povezave&quot;, se ob naslednji prijavi samodejno ustvari nov profil.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Začnite tipkati ...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum rojstva</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Spol</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Moški</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Ženski</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Izberite vrsto skeniranja:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Celotno skeniranje</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Skeniranje stresa</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Skeniranje enega prsta</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Okolje</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracija</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Uvozi staro</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Dodatni podatki</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Vnesite ime</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Skeniranje je shranjeno. Za ogled rezultatov se prijavite v program in kliknite &lt;b&gt;Naloži&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Ustavite meritev.</translation>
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
        <translation>Izvozi</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Shrani vse slike</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celotna slika</translation>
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
        <translation>Datoteke PNG (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(statistika)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Izberite mapo za shranjevanje slik</translation>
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
        <translation>Zelo nizko</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nizko</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalno</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Visoko</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Zelo visoko</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>Srčno-žilni sistem</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Srce</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>Debelo črevo – descendentno</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>Debelo črevo – sigmoidno</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Danka</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Slepo črevo</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>Debelo črevo – ascendentno</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>Debelo črevo – prečno</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Dvanajstnik</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Vito črevo</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Tešče črevo</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Trebušna slinavka</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Jetra</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Žolčnik</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hipofiza</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Ščitnica</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>Nadledvični žlezi</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Hrbtenica – vratni del</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Hrbtenica – prsni del</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Hrbtenica – ledveni del</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Križnica</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Trtica, mala medenica</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Sečila in spolovila</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Ledvice</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Ušesa, nos, maksilarni sinus</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>Žrelo, grlo, sapnik</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Slepič</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Možganska cona (žile)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Dihala</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Koronarne žile</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>Prsna cona</translation>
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
        <translation>Živčni sistem</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Imunski sistem</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Vranica</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Desno oko</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Levo oko</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>Čeljust, zobje</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Možganska cona (skorja)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Trebušna cona</translation>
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
        <translation>Sečila in spolovila (levo)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>Sečila in spolovila (desno)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Leva ledvica</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Desna ledvica</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>Dihala (levo)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>Dihala (desno)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>Prsna cona (levo)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>Prsna cona (desno)</translation>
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
        <translation>Gibala</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>Prebavila</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>Jin srca</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Jin pljuč</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Jin jeter</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Jin vranice</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Jin ledvic</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Jin osrčnika</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Jang tankega črevesa</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Jang debelega črevesa</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Jang žolčnika</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Jang želodca</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Jang trojnega grelca</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Jang mehurja</translation>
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
        <translation>Trtica</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Prvi sekalec (desni zgornji, sredinski)</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Drugi sekalec (desni zgornji, stranski)</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Podočnik (desni zgornji)</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Prvi ličnik (desni zgornji)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Drugi ličnik (desni zgornji)</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>Prvi kočnik (desni zgornji)</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>Drugi kočnik (desni zgornji)</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Tretji kočnik (modrostni zob)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Prvi sekalec (levi zgornji, sredinski)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Prvi sekalec (levi zgornji, stranski)</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>Podočnik</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Prvi ličnik (levi zgornji)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Drugi ličnik (levi zgornji)</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>Prvi kočnik (levi zgornji)</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>Drugi kočnik (levi zgornji)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>Sekalec (levi spodnji, sredinski)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Sekalec (levi spodnji, stranski)</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Podočnik (levi spodnji)</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Prvi ličnik (levi spodnji)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Drugi ličnik (levi spodnji)</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>Prvi kočnik (levi spodnji)</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>Drugi kočnik (levi spodnji)</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Sekalec (desni spodnji, sredinski)</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Drugi sekalec (desni spodnji, stranski)</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Podočnik (desni spodnji)</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Prvi ličnik (desni spodnji)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Drugi ličnik (desni spodnji)</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>Prvi kočnik (desni spodnji)</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>Drugi kočnik (desni spodnji)</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Mlečne žleze, dihala</translation>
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
        <translation>Element: Ogenj</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Srčno-žilni sistem</translation>
    </message>
    <message>
        <source>Cerebral cortex</source>
        <translation>Možganska skorja</translation>
    </message>
    <message>
        <source>Hypothalamus and hypophysis</source>
        <translation>Hipotalamus in hipofiza</translation>
    </message>
    <message>
        <source>Vegetative organs</source>
        <translation>Vegetativni organi</translation>
    </message>
    <message>
        <source>Perspiration, smell perception</source>
        <translation>Potenje, zaznavanje vonjev</translation>
    </message>
    <message>
        <source>Maximum activity 11-13 h, minimum activity 23-1 h</source>
        <translation>Največja aktivnost 11–13 h, najmanjša aktivnost 23–1 h</translation>
    </message>
    <message>
        <source>The heart rules the blood and its vessels and houses the mind.</source>
        <translation>Srce vlada krvi in žilam ter je sedež uma.</translation>
    </message>
    <message>
        <source>Physical Imbalances: palpitations, chest pain, poor circulation, restless sleep, excessive sweating.</source>
        <translation>Telesna neravnovesja: razbijanje srca, bolečina v prsih, slaba prekrvavitev, nemiren spanec, prekomerno potenje.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anxiety, agitation, lack of joy, difficulty expressing feelings.</source>
        <translation>Čustvena neravnovesja: tesnoba, vznemirjenost, pomanjkanje veselja, težave z izražanjem čustev.</translation>
    </message>
    <message>
        <source>When Balanced: joy, warmth, clear thinking, openness to others.</source>
        <translation>V ravnovesju: veselje, toplina, jasno mišljenje, odprtost do drugih.</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Jin pljuč</translation>
    </message>
    <message>
        <source>Element: Metal</source>
        <translation>Element: Kovina</translation>
    </message>
    <message>
        <source>Circulation of liquids and energy</source>
        <translation>Kroženje tekočin in energije</translation>
    </message>
    <message>
        <source>Remove endogenous toxins and excess of mucus via lungs and skin</source>
        <translation>Odstranjevanje endogenih toksinov in odvečne sluzi prek pljuč in kože</translation>
    </message>
    <message>
        <source>Control of skin and hair state</source>
        <translation>Nadzor stanja kože in las</translation>
    </message>
    <message>
        <source>Partial control of parasympathetic nervous system</source>
        <translation>Delni nadzor parasimpatičnega živčnega sistema</translation>
    </message>
    <message>
        <source>Maximum activity 3-5 h, minimum activity 15-17 h</source>
        <translation>Največja aktivnost 3–5 h, najmanjša aktivnost 15–17 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: cough, shortness of breath, frequent colds, dry skin, weak voice.</source>
        <translation>Telesna neravnovesja: kašelj, težka sapa, pogosti prehladi, suha koža, šibek glas.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: grief, sadness, holding on to the past.</source>
        <translation>Čustvena neravnovesja: žalovanje, žalost, oklepanje preteklosti.</translation>
    </message>
    <message>
        <source>When Balanced: openness, acceptance, the ability to let go.</source>
        <translation>V ravnovesju: odprtost, sprejemanje, sposobnost spustiti.</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Jin jeter</translation>
    </message>
    <message>
        <source>Element: Wood</source>
        <translation>Element: Les</translation>
    </message>
    <message>
        <source>Metabolism and regeneration</source>
        <translation>Presnova in obnova</translation>
    </message>
    <message>
        <source>Keep body energy in balance</source>
        <translation>Ohranjanje telesne energije v ravnovesju</translation>
    </message>
    <message>
        <source>Regulate blood flow in compliance with physiological activity</source>
        <translation>Uravnavanje pretoka krvi glede na fiziološko dejavnost</translation>
    </message>
    <message>
        <source>State of tendon and ligaments of joint</source>
        <translation>Stanje kit in vezi sklepov</translation>
    </message>
    <message>
        <source>Partial control of eyes and subcortical parts of brain</source>
        <translation>Delni nadzor oči in podkorteksnih delov možganov</translation>
    </message>
    <message>
        <source>Maximum activity 1-3 h, minimum activity 13-15 h</source>
        <translation>Največja aktivnost 1–3 h, najmanjša aktivnost 13–15 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: headaches, tense muscles and tendons, tired eyes, digestive upset.</source>
        <translation>Telesna neravnovesja: glavoboli, napete mišice in kite, utrujene oči, prebavne motnje.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anger, irritability, frustration.</source>
        <translation>Čustvena neravnovesja: jeza, razdražljivost, frustracija.</translation>
    </message>
    <message>
        <source>When Balanced: patience, planning, kindness, flexibility.</source>
        <translation>V ravnovesju: potrpežljivost, načrtovanje, prijaznost, prožnost.</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Jin vranice</translation>
    </message>
    <message>
        <source>Element: Earth</source>
        <translation>Element: Zemlja</translation>
    </message>
    <message>
        <source>Digestion and intestinal uptake of nutrients</source>
        <translation>Prebava in črevesna absorpcija hranil</translation>
    </message>
    <message>
        <source>Distribution of energy (taken from food)</source>
        <translation>Porazdelitev energije (pridobljene iz hrane)</translation>
    </message>
    <message>
        <source>Transportation of liquids</source>
        <translation>Prenos tekočin</translation>
    </message>
    <message>
        <source>Blood and muscles state</source>
        <translation>Stanje krvi in mišic</translation>
    </message>
    <message>
        <source>Anabolic hormones</source>
        <translation>Anabolni hormoni</translation>
    </message>
    <message>
        <source>Maximum activity 9-11 h, minimum activity 21-23 h</source>
        <translation>Največja aktivnost 9–11 h, najmanjša aktivnost 21–23 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: poor appetite, bloating, fatigue, weak muscles, easy bruising.</source>
        <translation>Telesna neravnovesja: slab apetit, napihnjenost, utrujenost, šibke mišice, hitro nastajanje modric.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, overthinking, self-doubt.</source>
        <translation>Čustvena neravnovesja: skrb, premlevanje, dvom vase.</translation>
    </message>
    <message>
        <source>When Balanced: groundedness, care for others, clear focus.</source>
        <translation>V ravnovesju: prizemljenost, skrb za druge, jasna osredotočenost.</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Jin ledvic</translation>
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
        <translation>Stanje kosti in živčnega tkiva</translation>
    </message>
    <message>
        <source>Reproductive functions</source>
        <translation>Reproduktivne funkcije</translation>
    </message>
    <message>
        <source>The left meridian corresponds mainly to the urogenital system, the right one to the genital and hormone systems</source>
        <translation>Levi meridian ustreza predvsem sečnemu sistemu, desni pa spolnemu in hormonskemu sistemu</translation>
    </message>
    <message>
        <source>Maximum activity 17-19 h, minimum activity 5-7 h</source>
        <translation>Največja aktivnost 17–19 h, najmanjša aktivnost 5–7 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: lower back pain, cold limbs, frequent urination, low stamina.</source>
        <translation>Telesna neravnovesja: bolečine v križu, hladne okončine, pogosto uriniranje, slaba vzdržljivost.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, insecurity, lack of willpower.</source>
        <translation>Čustvena neravnovesja: strah, negotovost, pomanjkanje volje.</translation>
    </message>
    <message>
        <source>When Balanced: courage, determination, calm strength.</source>
        <translation>V ravnovesju: pogum, odločnost, mirna moč.</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Jin osrčnika</translation>
    </message>
    <message>
        <source>Regulatory influence to cardiovascular system</source>
        <translation>Uravnalni vpliv na srčno-žilni sistem</translation>
    </message>
    <message>
        <source>Anabolic processes</source>
        <translation>Anabolni procesi</translation>
    </message>
    <message>
        <source>State of vessels</source>
        <translation>Stanje žil</translation>
    </message>
    <message>
        <source>Maximum activity 19-21 h, minimum activity 7-9 h</source>
        <translation>Največja aktivnost 19–21 h, najmanjša aktivnost 7–9 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: chest tightness, irregular pulse, circulation problems.</source>
        <translation>Telesna neravnovesja: tiščanje v prsih, nereden utrip, težave s krvnim obtokom.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: vulnerability, difficulty trusting, guardedness in relationships.</source>
        <translation>Čustvena neravnovesja: ranljivost, težko zaupanje, zadržanost v odnosih.</translation>
    </message>
    <message>
        <source>When Balanced: warm relationships, healthy boundaries, emotional security.</source>
        <translation>V ravnovesju: topli odnosi, zdrave meje, čustvena varnost.</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Jang tankega črevesa</translation>
    </message>
    <message>
        <source>Digestion in duodenum and thin bowel</source>
        <translation>Prebava v dvanajstniku in tankem črevesu</translation>
    </message>
    <message>
        <source>Intestinal absorption of water in bowel</source>
        <translation>Črevesna absorpcija vode</translation>
    </message>
    <message>
        <source>Functions of sympathetic system</source>
        <translation>Funkcije simpatičnega sistema</translation>
    </message>
    <message>
        <source>Maximum activity 13-15 h, minimum activity 1-3 h</source>
        <translation>Največja aktivnost 13–15 h, najmanjša aktivnost 1–3 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: abdominal pain, poor absorption, shoulder and neck tension.</source>
        <translation>Telesna neravnovesja: bolečine v trebuhu, slaba absorpcija, napetost v ramenih in vratu.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: confusion, difficulty telling what matters from what does not.</source>
        <translation>Čustvena neravnovesja: zmedenost, težave pri ločevanju bistvenega od nebistvenega.</translation>
    </message>
    <message>
        <source>When Balanced: clear judgement, good discernment.</source>
        <translation>V ravnovesju: jasna presoja, dobra razsodnost.</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Jang debelega črevesa</translation>
    </message>
    <message>
        <source>Ensure elimination of food wastes, endotoxins and excess of mucus via thick bowel</source>
        <translation>Zagotavljanje izločanja ostankov hrane, endotoksinov in odvečne sluzi prek debelega črevesa</translation>
    </message>
    <message>
        <source>Take part in urogenital system work</source>
        <translation>Sodelovanje pri delovanju urogenitalnega sistema</translation>
    </message>
    <message>
        <source>Maximum activity 5-7 h, minimum activity 17-19 h</source>
        <translation>Največja aktivnost 5–7 h, najmanjša aktivnost 17–19 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: constipation or loose stools, skin problems, sinus congestion.</source>
        <translation>Telesna neravnovesja: zaprtje ali redko blato, kožne težave, zamašeni sinusi.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: rigidity, holding on, difficulty letting go.</source>
        <translation>Čustvena neravnovesja: togost, oklepanje, težave pri spuščanju.</translation>
    </message>
    <message>
        <source>When Balanced: release, renewal, a sense of order.</source>
        <translation>V ravnovesju: sprostitev, obnova, občutek za red.</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Jang žolčnika</translation>
    </message>
    <message>
        <source>Functions of cholecyst</source>
        <translation>Funkcije žolčnika</translation>
    </message>
    <message>
        <source>Partial control of subcortical parts of brain</source>
        <translation>Delni nadzor podkorteksnih delov možganov</translation>
    </message>
    <message>
        <source>Maximum activity 23-1 h, minimum activity 11-13 h</source>
        <translation>Največja aktivnost 23–1 h, najmanjša aktivnost 11–13 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: side headaches, poor digestion of fats, stiff hips and joints.</source>
        <translation>Telesna neravnovesja: glavoboli ob straneh glave, slaba prebava maščob, toga kolka in sklepi.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: indecision, resentment, timidity.</source>
        <translation>Čustvena neravnovesja: neodločnost, zamera, plašnost.</translation>
    </message>
    <message>
        <source>When Balanced: decisiveness, initiative, good judgement.</source>
        <translation>V ravnovesju: odločnost, pobuda, dobra presoja.</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Jang želodca</translation>
    </message>
    <message>
        <source>Functions of stomach</source>
        <translation>Funkcije želodca</translation>
    </message>
    <message>
        <source>Metabolism of connective tissue</source>
        <translation>Presnova vezivnega tkiva</translation>
    </message>
    <message>
        <source>Maximum activity 7-9 h, minimum activity 19-21 h</source>
        <translation>Največja aktivnost 7–9 h, najmanjša aktivnost 19–21 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: heartburn, nausea, irregular appetite, heaviness after meals.</source>
        <translation>Telesna neravnovesja: zgaga, slabost, neredni tek, občutek teže po obroku.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, feeling unsupported, restlessness.</source>
        <translation>Čustvena neravnovesja: skrb, občutek pomanjkanja opore, nemir.</translation>
    </message>
    <message>
        <source>When Balanced: contentment, reliability, a nourishing attitude.</source>
        <translation>V ravnovesju: zadovoljstvo, zanesljivost, skrben odnos.</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Jang trojnega grelca</translation>
    </message>
    <message>
        <source>Retrieve energy</source>
        <translation>Obnavljanje energije</translation>
    </message>
    <message>
        <source>Catabolism</source>
        <translation>Katabolizem</translation>
    </message>
    <message>
        <source>Related to hormonal system</source>
        <translation>Povezano s hormonskim sistemom</translation>
    </message>
    <message>
        <source>Maximum activity 21-23 h, minimum activity 9-11 h</source>
        <translation>Največja aktivnost 21–23 h, najmanjša aktivnost 9–11 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: swings of body temperature, swelling, hormonal irregularities.</source>
        <translation>Telesna neravnovesja: nihanje telesne temperature, otekline, hormonske nepravilnosti.</translation>
    </message>
    <message>
        <source>When Balanced: even warmth, good adaptation, harmony between the parts of the body.</source>
        <translation>V ravnovesju: enakomerna toplota, dobra prilagoditev, harmonija med deli telesa.</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Jang mehurja</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Ledvice</translation>
    </message>
    <message>
        <source>Maximum activity 3pm – 5pm</source>
        <translation>Največja aktivnost 15–17 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: back and neck stiffness, urinary problems, headaches at the back of the head.</source>
        <translation>Telesna neravnovesja: togost hrbta in vratu, težave z uriniranjem, glavoboli v zatilju.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, impatience, jealousy.</source>
        <translation>Čustvena neravnovesja: strah, nepotrpežljivost, ljubosumje.</translation>
    </message>
    <message>
        <source>When Balanced: endurance, calm, steady energy.</source>
        <translation>V ravnovesju: vzdržljivost, mir, enakomerna energija.</translation>
    </message>
    <message>
        <source>Control:</source>
        <translation>Nadzor:</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Nastavitev strani</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Splošno</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Oblika</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Velikost strani</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Robovi</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Levo</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Zgoraj</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Spodaj</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Številke strani</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Prikaži številke strani</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Navpični položaj</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Vodoravni položaj</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Sredina</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Velikost pisave</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Glava in noga</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Glava</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Naloži</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Počisti</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Širina</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Višina</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Položaj</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Noga</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Prazno</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1×%2 mm (%3×%4 palcev)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 palcev</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Izberite sliko</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>Slike JPEG (*.jpg *jpeg)
Slike PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>ParametersWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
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
        <translation>Izvozi</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Prikaži izvirno sliko</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energijska paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastna paleta</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analiza energijskega skeniranja</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(analiza energijskega skeniranja)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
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
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Življenjski slog</translation>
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
        <translation>Vretenca</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zobje</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin jang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organi in sistemi</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Prsti in sektorji</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Označite vsaj eno možnost</translation>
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
        <translation>Jin jang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organi in sistemi</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Prsti in sektorji</translation>
    </message>
</context>
<context>
    <name>PlaceholderLoginDialog</name>
    <message>
        <source>Welcome to %1</source>
        <translation>Dobrodošli v programu %1</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Prijava</translation>
    </message>
</context>
<context>
    <name>PlaceholderMainWindow</name>
    <message>
        <source>Log out</source>
        <translation>Odjava</translation>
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
        <translation>Seznam je prazen</translation>
    </message>
</context>
<context>
    <name>ProgramWindowsModule</name>
    <message>
        <source>The program&apos;s windows cannot be loaded (%1). Please install the program again.</source>
        <translation>Oken programa ni mogoče naložiti (%1). Znova namestite program.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Lastnosti</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Splošno&lt;/font&gt;&lt;/b&gt;</translation>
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
        <translation>&lt;b&gt;Ustvarjeno&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Spremenjeno&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Podatki o uporabniku&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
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
        <translation>Moški</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Ženski</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Datum rojstva&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Dodaj opombo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Vnesite ime</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Not enough free disk space</source>
        <translation>Premalo prostora na disku</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 potrebuje dodaten prostor. Sprostite prostor na disku tako, da izbrišete stare ali nepotrebne datoteke.

Prosti prostor %2 (%3)</translation>
    </message>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Shrani kot PDF</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Datoteke CSV (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Datoteke Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Izvozi v CSV</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>B</translation>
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
        <translation>&amp;V redu</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Shrani</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Prekliči</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zapri</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Zapri brez shranjevanja</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No updater program is installed.</source>
        <translation>Program za posodabljanje ni nameščen.</translation>
    </message>
    <message>
        <source>The updater program %1 was not found or cannot be run.</source>
        <translation>Programa za posodabljanje %1 ni mogoče najti ali zagnati.</translation>
    </message>
    <message>
        <source>The updater program %1 could not be started: %2</source>
        <translation>Programa za posodabljanje %1 ni bilo mogoče zagnati: %2</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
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
        <translation>Poskusi znova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Prezri</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zavrzi</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Obnovi privzete vrednosti</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Natisni</translation>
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
        <translation>Izberi ...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Standardno</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Več ...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Naprava je priključena</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Naprava je izključena</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Povezovanje z gostiteljem</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Oddaljena povezava je vzpostavljena</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Oddaljena povezava je zaprta</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Napaka povezave: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Branje bajtov ... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Pisanje bajtov ... %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Nastavljanje parametrov obdelave slike ...</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>Prenos se je končal po %1 od %2 bajtov.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_sl.html</translation>
    </message>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_sl.html</translation>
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
        <translation>Ohrani razmerje</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>Spremeni velikost slike</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>Širina slike</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Višina slike</translation>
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
        <translation>Vsako sekundo</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>Vsakih %1 s</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Preverite internetno povezavo.</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Meritve na strežniku ni mogoče ustvariti, obrnite se na skrbnika.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Neveljavno uporabniško ime ali geslo. Poskusite znova.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Napačno geslo, poskusite znova.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Dostop zavrnjen.</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Napaka pri povezavi s strežnikom.
Preverite internetno povezavo.</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamika</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Začni</translation>
    </message>
    <message>
        <source>The image size of the device changed: the video of this recording ends here.</source>
        <translation>Velikost slike naprave se je spremenila: video tega posnetka se tu konča.</translation>
    </message>
    <message>
        <source>Nothing was recorded: the recording ended before its first sample, while the background was still being evaluated.</source>
        <translation>Nič ni bilo posneto: snemanje se je končalo pred prvim vzorcem, ko se je ozadje še vrednotilo.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>The server did not take the recording: %1 The recording is kept as an offline scan and can be uploaded later.</source>
        <translation>Strežnik ni sprejel posnetka: %1 Posnetek je shranjen kot skeniranje brez povezave in ga lahko naložite pozneje.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Napaka pri povezavi s strežnikom. Preverite internetno povezavo.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Podatki meritve so bili napačni in jih ni mogoče izračunati.</translation>
    </message>
    <message>
        <source>The server refused it (error code %1).</source>
        <translation>Strežnik ga je zavrnil (koda napake %1).</translation>
    </message>
    <message>
        <source>The server did not take the last recording: %1 It is kept as an offline scan and can be uploaded later.</source>
        <translation>Strežnik ni sprejel zadnjega posnetka: %1 Shranjen je kot skeniranje brez povezave in ga lahko naložite pozneje.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Izberi napravo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Samodejno</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Izberite s seznama:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Vrsta naprave</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Ime naprave</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Izbrana naprava:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Izberite ustrezno napravo</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Nova mapa</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Vnesite ime mape</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Izberite veljavno mapo</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Samodejno</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ročno</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svetla</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Temna</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Velike ikone orodne vrstice</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Živčni centri</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Barvni prikaz</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Preprost prikaz</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafi</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Barve</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Parametri grafa</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Velikost pisave</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Razdelitev skale</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Natančnost</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Prikaži sekunde</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Prikaži točke</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>Glavni zavihki</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>Zavihki primerjave</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Barva oznak</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Barva izbire</translation>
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
        <translation>Deli sliko</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Povezava</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Error sharing.</source>
        <translation>Napaka pri deljenju.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Pogovorno okno</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Odpri</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Datoteke %1 ni bilo mogoče shraniti.</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Small Editor Form</source>
        <translation>Obrazec malega urejevalnika</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Pisava</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Izberi pisavo</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Krepko</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Ležeče</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Poravnaj levo</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Poravnaj na sredino</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Poravnaj desno</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Barva pisave</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Ozadje</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <source>Lifestyle</source>
        <translation>Življenjski slog</translation>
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
        <translation>Zgornji</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Spodnji</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>Datum rojstva</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Časovno obdobje:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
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
        <translation>Samodejno merilo</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmi</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Telesni cikel</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Čustveni cikel</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intelektualni cikel</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Nastavi napravo</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>the update list address must be https (plain http only on this computer)</source>
        <translation>naslov seznama posodobitev mora uporabljati https (navaden http le na tem računalniku)</translation>
    </message>
    <message>
        <source>The new version could not be installed automatically.</source>
        <translation>Nove različice ni bilo mogoče namestiti samodejno.</translation>
    </message>
    <message>
        <source>You can download it from %1</source>
        <translation>Prenesete jo lahko z %1</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Posodobitev programa</translation>
    </message>
    <message>
        <source>there is no update list address</source>
        <translation>ni naslova seznama posodobitev</translation>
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
        <translation>Stanje</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Ni naloženo</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Nalaganje ...</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Naloženo</translation>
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
        <translation>Uredi</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Meritve brez povezave</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Naloži</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Napaka pri nalaganju datoteke %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Opozorilo</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Napaka pri povezavi s strežnikom. Preverite internetno povezavo.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Neveljavno uporabniško ime ali geslo. Poskusite znova.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Napačno geslo, poskusite znova.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Podatki meritve so bili napačni in jih ni mogoče izračunati.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Dostop zavrnjen.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Preverite internetno povezavo.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Želite izbrisati meritev?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Napaka pri shranjevanju datoteke %1</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Full Scan</source>
        <translation>Celotno skeniranje</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Skeniranje stresa</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>En prst</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Okolje</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analiza energijskega skeniranja</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vretenca</translation>
    </message>
</context>
<context>
    <name>VantraReport</name>
    <message>
        <source>List empty</source>
        <translation>Seznam je prazen</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>Skupno</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Videi</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>Skupno število datotek 100 / Velikost 400 MB / Prosti prostor 10 GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Izvozi sličice</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Počakajte, da se izvozijo sličice</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Skupno število datotek: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Prosti prostor: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Izberite mapo za shranjevanje videa</translation>
    </message>
    <message>
        <source>These videos could not be saved to &quot;%1&quot;:</source>
        <translation>Teh videov ni bilo mogoče shraniti v &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Želite izbrisati datoteko?</translation>
    </message>
    <message>
        <source>These videos could not be deleted:</source>
        <translation>Teh videov ni bilo mogoče izbrisati:</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Napaka pri izvozu sličic iz datoteke &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Frames could not be exported for these videos:</source>
        <translation>Sličic iz teh videoposnetkov ni bilo mogoče izvoziti:</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>Celozaslonski način</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <source>The scan file %1 cannot be read.</source>
        <translation>Datoteke skeniranja %1 ni mogoče prebrati.</translation>
    </message>
    <message>
        <source>Scans of this kind cannot be shown yet.</source>
        <translation>Skeniranj te vrste še ni mogoče prikazati.</translation>
    </message>
    <message>
        <source>The scan in %1 cannot be shown.</source>
        <translation>Skeniranja v %1 ni mogoče prikazati.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Shrani kot</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>Datoteke %1 (*.kvx);;Vse datoteke (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Datoteke %1 ni bilo mogoče shraniti.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazaj</translation>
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
        <translation>Spekter</translation>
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
        <translation>Naprava</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Podatki o napravi</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Prikaži izvirno sliko</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energijska paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastna paleta</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiraj v odložišče</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Natisni</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Prikaži sektorje</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Prikaži obrise</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Velikost slike</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Mere elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Polmer notranjega kroga</translation>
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
        <translation>Povprečna intenzivnost sija</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Notranji šum</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Notranji šum, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Dolžina notranjega obrisa</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Polmer notranjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Dolžina zunanjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Polmer zunanjega obrisa</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Koeficient entropije</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Koeficient oblike</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Največja intenzivnost</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Najmanjša intenzivnost:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Srednja intenzivnost:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Vršna intenzivnost:</translation>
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
        <translation>Intenzivnost:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Število slikovnih pik:</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametri spektra</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvozi</translation>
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
        <translation>Raven črnine</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ojačanje</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Energija razelektritve</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvenca</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Raven moči</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Zakasnitev</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Prehitevanje</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Vsi sektorji</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celotna slika</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Shrani sliko prsta</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Površina&lt;/b&gt; – količina svetlobnih kvantov, ki jih ustvari subjekt, v računalniških enotah – slikovnih pikah.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMI-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Površina (K)&lt;/b&gt; – razmerje med površino sija LUMI-grama in površino sija kalibracijskega valja (za sektor ali celotno sliko).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMI-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Normirana površina &lt;/b&gt;– razmerje med površino LUMI-grama in površino notranjega ovala.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intenzivnost&lt;/b&gt; – povprečna energija svetlobnega sevanja v računalniških enotah.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMI-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Notranji šum&lt;/b&gt; – količina svetlobe znotraj notranjega obrisa LUMI-grama – značilnost aktivnosti organizma.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energija&lt;/b&gt; – energija svetlobe v 10&lt;sup&gt;-2&lt;/sup&gt; J.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energija (K)&lt;/b&gt; – energija, popravljena glede na kotno velikost sektorjev.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMI-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;KE (koeficient entropije)&lt;/b&gt; – razmerje med zunanjim in notranjim obrisom LUMI-grama.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMI-gram external contour and S is the LUMI-gram area.</source>
        <translation>&lt;b&gt;KO (koeficient oblike)&lt;/b&gt; – izračuna se po formuli: KO = aL&lt;sup&gt;2&lt;/sup&gt;/S, kjer je L dolžina zunanjega obrisa LUMI-grama in S površina LUMI-grama.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Norme izračunanih parametrov za sektor ali celotno sliko.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vrednost</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energija (K)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Zelo nizko</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nizko</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimalno</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Povišano</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Visoko</translation>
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
        <translation>Prikaz dnevnikov</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Tipkajte za iskanje ...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Išči naprej</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Išči nazaj</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Razlikuj velike in male črke</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Cele besede</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Počisti vse</translation>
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
        <translation>Ventilator vklopljen</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Časovna omejitev ventilatorja</translation>
    </message>
</context>
<context>
    <name>VorxLumetra</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Raven črnine [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Ojačanje [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Energija razelektritve [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frekvenca, x100 Hz</translation>
    </message>
</context>
<context>
    <name>VorxLumetra2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Raven moči [0..100]</translation>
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
        <translation>Višina</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Vrsta naprave</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Raven moči</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Prehitevanje</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Raven črnine</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sinhronizacija</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvenca</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Baterija</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Kabel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Različica</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilator vklopljen</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Časovna omejitev ventilatorja</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Levi rez</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Dodaj osebo</translation>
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
        <translation>Moški</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Ženski</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum rojstva</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Dodaj opombo</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Uredi osebo</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Vnesite ime</translation>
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
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Želite izbrisati oznako?</translation>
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
        <translation>Ravnovesje</translation>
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
        <translation>Uredi oznako</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Vnesite ime</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>left and right</source>
        <translation>leve in desne</translation>
    </message>
    <message>
        <source>left</source>
        <translation>leve</translation>
    </message>
    <message>
        <source>right</source>
        <translation>desne</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Preverite navpični položaj modre črte pri teh prstih: %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>Del sija prsta je odrezan! Te prste premaknite bliže središču slike: %1.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Preverite, ali sta oba prsta pravilno nameščena – velikosti slik se preveč razlikujeta.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Preverite, ali sta prsta »%1« in »%2« pritisnjena z enako silo in v pravilnem položaju – velikosti slik se preveč razlikujeta.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Preverite pritisk in pravilno namestitev prstov %1 roke na elektrodi. Včrtana elipsa palca ne sme biti manjša kot pri drugih prstih.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Preverite pritisk in pravilno namestitev kazalca, sredinca in prstanca %1 roke na elektrodi. Velikosti včrtanih elips morajo biti skoraj enake.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Preverite pritisk in pravilno namestitev prstov %1 roke na elektrodi. Včrtana elipsa mezinca ne sme biti večja kot pri drugih prstih.</translation>
    </message>
</context>
</TS>
