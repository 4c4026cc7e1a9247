<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Zadejte štítek</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Štítek</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poloha</translation>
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
        <translation>Upravit štítek</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Zadejte jméno</translation>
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
        <translation>Počet orgánů s nerovnováhou vlevo</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Počet orgánů s nerovnováhou vpravo</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Převaha energie vlevo</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Převaha energie vpravo</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Odolnost</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energetická rezerva</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Rovnováha sympatikus/parasympatikus</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Doshas</source>
        <translation>Dóši</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Nízký</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optimální</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Zvýšený</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Vysoký</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Velmi vysoký</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Nadměrný</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Nízký</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Snížený</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Optimální</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Zvýšený</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Vysoký</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Vysoký</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Střední</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Optimální</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>Velmi nízký</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Nízký</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>Snížený</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Optimální</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>Vysoký</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Nízký</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Snížený</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Průměrný</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Normální</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Vysoký</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Nízký</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Snížený</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Optimální</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Zvýšený</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Vysoký</translation>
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
        <translation>RRRR</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Podrobnosti energetického zobrazení</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Průměrná intenzita záře</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Najeďte myší na obrázek energetického zobrazení a vyberte orgán nebo systém.</translation>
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
        <translation>Zleva</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Zepředu</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Zprava</translation>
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
        <translation>Porovnat</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakry</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energetické pole</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Zobrazit vyrovnaný stav</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Najeďte myší na čakru a zobrazí se její popis</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Před – %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Po – %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Uložit energetické pole</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energetické pole)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Soubory PNG (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(čakry)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Porovnat pole</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Všechny systémy</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Biorhythms</source>
        <translation>Biorytmy</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum narození</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Zobrazit od</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Den</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Fyzický cyklus</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Emoční cyklus</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intelektuální cyklus</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>Editor skriptů</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Výstup</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>The scan whose data the parameters below come from (a data source, not source code)</extracomment>
        <translation>Zdroj</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Pište pro hledání parametru...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Spustit vše</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>Exportovat snímky prstů</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Vložit</translation>
    </message>
    <message numerus="yes">
        <source>The script was stopped: it ran longer than %n second(s).</source>
        <translation>
            <numerusform>Skript byl zastaven: běžel déle než %n sekundu.</numerusform>
            <numerusform>Skript byl zastaven: běžel déle než %n sekundy.</numerusform>
            <numerusform>Skript byl zastaven: běžel déle než %n sekund.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Nezachycená výjimka na řádku %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Výsledky pro %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] – %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Dokument byl změněn.
Chcete změny uložit?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Otevřít skript</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Skripty (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Uložit skript</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Vyberte složku pro uložení obrázků</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Tyto obrázky nebylo možné uložit:
%1</translation>
    </message>
    <message>
        <source>Image %1x%2</source>
        <translation>Snímek %1x%2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Nelze otevřít &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>Nelze zapisovat do souboru &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Kalibrace se nezdařila. Zkontrolujte připojení kalibračního kabelu a zkuste to znovu. Pokud problém přetrvává, obraťte se na místního zástupce.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Chyba při výpočtu dat. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Nesprávná poloha titanového válce.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Přístroj nelze zkalibrovat.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>Nastavení snímání</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Poloha elipsy</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Zobrazit sektory</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Obnovit polohu elipsy</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Zobrazit obrysy</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Vnitřní šum</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Vnitřní šum, %</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipu</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Poloměr oblasti analýzy</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Získat obrázek</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parametry přístroje</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamika</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Nahrávat video</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Přístroj není připojen</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Soubory PNG (*.png)</translation>
    </message>
    <message>
        <source>Cannot save the picture to %1.</source>
        <translation>Obrázek nelze uložit do %1.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopírovat do schránky</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Velikost obrázku</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Rozměry elipsy</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Poloměr vnitřního kruhu</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normalizovaná plocha</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Průměrná intenzita záře</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Délka vnitřního obrysu</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Poloměr vnitřního obrysu</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Délka vnějšího obrysu</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Poloměr vnějšího obrysu</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Koeficient entropie</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Koeficient tvaru</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametry spektra</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximální intenzita</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimální intenzita:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Střední intenzita:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Špičková intenzita:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Šířka spektra:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Poloha histogramu</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intenzita:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Počet pixelů:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Zobrazit původní obrázek</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energetická paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastní paleta</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Seznam karet</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Přidat kartu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Štítek</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Filtrovat podle štítku</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Vložit měření</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Pište pro hledání...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Smazat uživatele &lt;b&gt;%1&lt;/b&gt;?</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>Závěry</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Pohlaví</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum narození</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Štítek</translation>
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
        <translation>Číslo čakry</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Název čakry</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Název centra</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Projekce na fyzickou rovinu</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Klíčová slova</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Živel</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>Ovládaný smysl</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Psychologické aspekty</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Fyzické aspekty</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Funkční projevy</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Účinek práce s čakrou</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Alternativní barva</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Vyrovnanost</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>Muladhara</source>
        <translation>Múladhára</translation>
    </message>
    <message>
        <source>red</source>
        <translation>červená</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Konec páteře mezi řitním otvorem a pohlavními orgány, oblast hráze</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>životní síla, moc, vytrvalost</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Země</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>energie Země</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>čich</translation>
    </message>
    <message>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>bezpečí, rozvážnost, trpělivost, ostražitost, sobectví, sebeobrana, boj</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>nadledviny, kostra, páteř, mícha, ledviny, konečník</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>rozmnožovací soustava, oblast pánve, pohlavní orgány, potence a funkce tělních tekutin</translation>
    </message>
    <message>
        <source>movement functions, endurance, vital capacity, inner strength, love of living via body fitness</source>
        <translation>pohybové funkce, vytrvalost, vitální kapacita, vnitřní síla, radost ze života díky tělesné kondici</translation>
    </message>
    <message>
        <source>strengthening of the immunity, cheerfulness, endurance, decisiveness, optimism, regaining the zest for life</source>
        <translation>posílení imunity, veselost, vytrvalost, rozhodnost, optimismus, návrat radosti ze života</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Svádhišthána</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranžová</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4–6 cm pod pupkem, ve výši stydké kosti</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>přitažlivost, hmotná tvořivost</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Voda</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>energie života</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>chuť</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>vášeň, sebehodnocení, strach, autorita, agresivita, pohrdání, egoismus, šetrnost</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>trávicí ústrojí, střeva, močopohlavní soustava</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>nadledviny, kosti, zuby, nehty. Řídí také krev, ledviny a močový měchýř</translation>
    </message>
    <message>
        <source>sexual power, sense of taste, enjoyment of food and of bodily pleasure</source>
        <translation>sexuální síla, smysl pro chuť, požitek z jídla a tělesných slastí</translation>
    </message>
    <message>
        <source>spiritual growth, success in material and creative work</source>
        <translation>duchovní růst, úspěch v hmotné i tvůrčí práci</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipúra</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>žlutá</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5–7 cm nad pupkem, solar plexus</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>vůle, vytrvalost, síla, odhodlání</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Oheň</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>morálka</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>zrak</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation>sebevyjádření, sebeprosazení, odvaha, emotivnost, nadšení, lstivost, strach</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>žaludek, slinivka břišní, vylučovací žlázy, játra, solar plexus</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>slinivka břišní, játra, trávicí soustava, slezina, žlučník a dolní část zad</translation>
    </message>
    <message>
        <source>coordination of movements, perception of one&apos;s own body</source>
        <translation>koordinace pohybů, vnímání vlastního těla</translation>
    </message>
    <message>
        <source>viability, longevity, health, organising ability, clear speech</source>
        <translation>životaschopnost, dlouhověkost, zdraví, organizační schopnosti, jasná řeč</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Anáhata</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zelená</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>střed hrudníku</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>láska, laskavost, soucit, harmonie</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Vzduch</translation>
    </message>
    <message>
        <source>love</source>
        <translation>láska</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>hmatové orgány</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>povinnost, odpovědnost, empatie, láska k bližnímu, nerozhodnost</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>srdečně-cévní soustava, krevní oběh, plíce, štítná žláza, mléčné žlázy</translation>
    </message>
    <message>
        <source>love, tenderness, tactile sensitivity</source>
        <translation>láska, něha, hmatová citlivost</translation>
    </message>
    <message>
        <source>control of feelings, confidence, harmony of Yang and Yin</source>
        <translation>ovládání citů, sebedůvěra, harmonie jangu a jinu</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Višuddha</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>blankytná</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>spodina krku, brzlík</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>tvořivost, harmonie, vyrovnanost, seberealizace</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Éter</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>tvořivost</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>sluch</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>emoce, inspirace, tvoření, společenskost, citově-duchovní činnost</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>mícha, hrdlo, krk, jícen, srdce, plíce</translation>
    </message>
    <message>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>štítná žláza, krk, hrdlo, hlas, dýchací cesty, horní část plic, nálada a energie</translation>
    </message>
    <message>
        <source>breathing, voice, swallowing, creative expression</source>
        <translation>dýchání, hlas, polykání, tvůrčí vyjádření</translation>
    </message>
    <message>
        <source>calmness, clear voice, poetic and prophetic gifts</source>
        <translation>klid, jasný hlas, básnický a prorocký dar</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Adžňa</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>modrá</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>střed mozku, epifýza</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>moudrost, vůle</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlo</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>mysl, intuice</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>intuice</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation>rozum, vůle, intelekt, logika, empatie, inspirace, cílevědomost, analýza, představivost</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>mozek, hypofýza, hypotalamus, hlava, nervová soustava</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>hypofýza a šišinka, endokrinní soustava, levá mozková hemisféra, nos, oči, dutiny, nervová soustava</translation>
    </message>
    <message>
        <source>visions, imagination, clairvoyance</source>
        <translation>vize, představivost, jasnozřivost</translation>
    </message>
    <message>
        <source>insight into the essence of things, of past, present and future</source>
        <translation>vhled do podstaty věcí, minulosti, přítomnosti i budoucnosti</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Sahasrára</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>fialová</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>temeno hlavy, vertex</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>kosmické vnímání, nadvědomí, jednota</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>vůle, vědomí, tvořivost</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>kolektivní mysl</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>duchovnost, moudrost, osvícení, seberealizace, nesobeckost, celistvost</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>mozek, šišinka, kůže, rozmnožování, hormonální rovnováha</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>hypotalamus, velký mozek, pravá mozková hemisféra, hypofýza, centrální nervová soustava, podvědomé procesy</translation>
    </message>
    <message>
        <source>abstract thinking, super-consciousness</source>
        <translation>abstraktní myšlení, nadvědomí</translation>
    </message>
    <message>
        <source>super-consciousness, universal consciousness, calm</source>
        <translation>nadvědomí, univerzální vědomí, klid</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Autonomic Nervous System Centers ANS Centers&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Centra autonomního nervového systému (centra ANS)&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>Řízené orgány a systémy:</translation>
    </message>
    <message>
        <source>Physical aspects:</source>
        <translation>Fyzické aspekty:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>Psychologické aspekty:</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Psychosomatic approach&lt;/h3&gt;&lt;p&gt;Chakras connect the energetic state of the organs with psychological states. The chakra sectors follow Ayurvedic medicine and differ from the finger sectors of the fingers view. The size of a centre is the energy of its sectors; its left or right orientation is the difference between the energies of the two hands.&lt;/p&gt;&lt;p&gt;The grey/green corridor is normal, the yellow corridors show an average and the red corridors a high deviation. The left side of the chart stands for social life and extroversion, the right side for private life and introversion.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Psychosomatický přístup&lt;/h3&gt;&lt;p&gt;Čakry propojují energetický stav orgánů s psychickými stavy. Sektory čaker vycházejí z ájurvédské medicíny a liší se od sektorů prstů v zobrazení prstů. Velikost centra odpovídá energii jeho sektorů; jeho vychýlení doleva nebo doprava je rozdíl mezi energiemi obou rukou.&lt;/p&gt;&lt;p&gt;Šedozelený koridor je normální, žluté koridory ukazují střední a červené koridory velkou odchylku. Levá strana grafu představuje společenský život a extroverzi, pravá strana soukromý život a introverzi.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Theme: survival, security and physical vitality. Extreme introversion: withdrawal into worries about safety, distrust and little drive to act. Extreme extraversion: restless activity, greed and aggressiveness in defending one&apos;s own.</source>
        <translation>Téma: přežití, bezpečí a tělesná vitalita. Krajní introverze: stažení se do starostí o bezpečí, nedůvěra a malá chuť jednat. Krajní extroverze: neklidná aktivita, chamtivost a agresivita při obraně svého.</translation>
    </message>
    <message>
        <source>Theme: desire, pleasure and material creativity. Extreme introversion: suppressed desires, shyness and guilt about pleasure. Extreme extraversion: dependence on pleasure and on the approval of others, excess in food and relationships.</source>
        <translation>Téma: touha, potěšení a hmotná tvořivost. Krajní introverze: potlačované touhy, ostych a pocit viny z potěšení. Krajní extroverze: závislost na potěšení a na uznání druhých, nestřídmost v jídle i ve vztazích.</translation>
    </message>
    <message>
        <source>Theme: will, self-esteem and personal power. Extreme introversion: low self-esteem, indecision and avoiding conflicts. Extreme extraversion: the need to dominate and control, ambition at any price and anger.</source>
        <translation>Téma: vůle, sebeúcta a osobní síla. Krajní introverze: nízká sebeúcta, nerozhodnost a vyhýbání se konfliktům. Krajní extroverze: potřeba ovládat a kontrolovat, ctižádost za každou cenu a hněv.</translation>
    </message>
    <message>
        <source>Theme: love, compassion and relationships. Extreme introversion: emotional distance, loneliness and fear of being hurt. Extreme extraversion: self-sacrifice, jealousy and losing oneself in the needs of others.</source>
        <translation>Téma: láska, soucit a vztahy. Krajní introverze: citový odstup, osamělost a strach ze zranění. Krajní extroverze: sebeobětování, žárlivost a ztráta sebe sama v potřebách druhých.</translation>
    </message>
    <message>
        <source>Theme: communication, self-expression and creativity. Extreme introversion: difficulty in expressing oneself and holding back one&apos;s ideas. Extreme extraversion: talking too much, not listening and the need to be heard.</source>
        <translation>Téma: komunikace, sebevyjádření a tvořivost. Krajní introverze: potíže vyjádřit se a zadržování vlastních myšlenek. Krajní extroverze: mnohomluvnost, neschopnost naslouchat a potřeba být slyšen.</translation>
    </message>
    <message>
        <source>Theme: intellect, intuition and insight. Extreme introversion: living in one&apos;s thoughts, brooding and detachment from reality. Extreme extraversion: imposing one&apos;s views, suspicion of the motives of others and intellectual arrogance.</source>
        <translation>Téma: intelekt, intuice a vhled. Krajní introverze: život ve vlastních myšlenkách, hloubání a odtržení od reality. Krajní extroverze: vnucování vlastních názorů, podezíravost vůči pohnutkám druhých a intelektuální arogance.</translation>
    </message>
    <message>
        <source>Theme: spirituality, meaning and unity. Extreme introversion: isolation from the world and a sense of meaninglessness. Extreme extraversion: a mission to save others, spiritual pride and losing touch with everyday life.</source>
        <translation>Téma: duchovnost, smysl a jednota. Krajní introverze: izolace od světa a pocit nesmyslnosti. Krajní extroverze: poslání zachraňovat druhé, duchovní pýcha a ztráta kontaktu s každodenním životem.</translation>
    </message>
    <message>
        <source>Nervous system center 1</source>
        <translation>Nervové centrum 1</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>Nervové centrum 2</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>Nervové centrum 3</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>Nervové centrum 4</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>Nervové centrum 5</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>Nervové centrum 6</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>Nervové centrum 7</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>Použití</translation>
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
        <translation>Asymetrie</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Vyrovnanost</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Vyrovnanost</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Průměrná energie</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Informace o nervovém centru</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Informace o čakře</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Extravert</source>
        <translation>Extravert</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Společenský život</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Směrem k druhým</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Práce</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Introvert</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Vnitřní emoce</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Směrem k sobě</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domov</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Vyrovnanost</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>Dynamika čaker</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>Asymetrie čakry %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Zleva</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Zepředu</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Zprava</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Zobrazit původní obrázek</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energetická paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastní paleta</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>Porovnat</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Vymazat vše</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>Porovnáním tří po sobě jdoucích skenů získáte další informace s analýzou psychoemočního stavu.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Odebrat z porovnání?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Vytvořeno (délka)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare parameters</source>
        <translation>Porovnat parametry</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Životní styl</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porovnat</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energetické pole</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakry</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dóši</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analýza</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Rovnováha</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energetický diagram</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Plošný diagram</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Prsty</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafy</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Neurodynamika</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafy</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagramy</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Mrak</translation>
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
        <translation>Stř</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Barevné zobrazení</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervová centra</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Energie vlevo</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Energie zepředu</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Energie vpravo</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Vyrovnanost čaker</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Vyrovnanost nervových center</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Načítání... (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celý obrázek</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Porovnání %1 – grafy</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Porovnání %1 – diagramy</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Porovnání %1 – mrak</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Porovnání %1</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Porovnání %1 – statistika</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Porovnat energetické pole</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Porovnat diagram</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Rovnováha %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Porovnat pole</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Soubory PNG (*.png)</translation>
    </message>
    <message>
        <source>The table could not be written.</source>
        <translation>Tabulku nebylo možné zapsat.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodynamické charakteristiky</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>Energetická rezerva* %1%</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>Obrázek nebylo možné uložit:
%1</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Velmi nízký</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízký</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimální</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoký</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Velmi vysoký</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Náhled tisku</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Uložit jako PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Soubory PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be written to %1.</source>
        <translation>Obrázek nebylo možné zapsat do %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Soubory PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written to %1.</source>
        <translation>Soubor PDF nebylo možné zapsat do %1.</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Image</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Prst</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Prsty a sektory</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sektor</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Orgány a systémy</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Orgán</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Rovnováha</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>Energie L</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Energie P</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Tvarový faktor L</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Tvarový faktor P</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energetické pole</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Zleva</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Zepředu</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Zprava</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Životní styl</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dóši</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Odchylka energie</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odchylka</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Obratle</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zuby</translation>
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
        <translation>RRRR</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>Filtr data</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
</context>
<context>
    <name>DebugInfoActions</name>
    <message>
        <source>Please enter password</source>
        <translation>Zadejte heslo</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Uložit ladicí informace</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Soubory ZIP (*.zip)</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>Konfigurace přístroje</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Izolinie</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>Kontrola QC</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Nefiltrovaný obrázek</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Zobrazit obrysy</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Zobrazit střed obrázku</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>Střed obrázku (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie horního sektoru, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie dolního sektoru, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie levého sektoru, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie pravého sektoru, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>Rozdíl nahoře/dole, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>Rozdíl vlevo/vpravo, %</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Zobrazit filtrované spektrum</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrace</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>Vnitřní elipsa</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energetická rovnováha</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>Řízení náboje</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Připojování... Čekejte prosím.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informace o přístroji</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipu</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Filtr šumu</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Úroveň</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Snímat</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Získat obrázek</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Načíst parametry</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Snímat sérii</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Počet obrázků</translation>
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
        <translation>Parametry přístroje</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>Soubor nelze zapsat: %1</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Soubory PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture cannot be saved to %1.</source>
        <translation>Obrázek nelze uložit do %1.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Přístroj není připojen</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>Probíhá...</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Žádný obrázek</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Vyjměte kovový válec, vyvětrejte prostor kolem skleněné elektrody a válec vložte zpět.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Další cyklus začne za %n sekundu</numerusform>
            <numerusform>Další cyklus začne za %n sekundy</numerusform>
            <numerusform>Další cyklus začne za %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Vyhovuje</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>Nesprávný vnitřní poloměr: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>Nesprávná energetická rovnováha mezi horní a dolní částí obrázku %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>Nesprávná energetická rovnováha mezi levou a pravou částí obrázku %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>Parametry neexistují</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>Nastavena nová hodnota: %1</translation>
    </message>
    <message>
        <source>The new value %1 was not written to the device</source>
        <translation>Novou hodnotu %1 se nepodařilo zapsat do přístroje</translation>
    </message>
    <message>
        <source>The device did not confirm the new charge control value. The QC Check is not complete; please run it again.</source>
        <translation>Přístroj nepotvrdil novou hodnotu řízení náboje. Kontrola QC není dokončena; spusťte ji prosím znovu.</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>Kontrola QC proběhla úspěšně.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>Zastavte prosím kontrolu QC.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopírovat do schránky</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Velikost obrázku</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Rozměry elipsy</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Poloměr vnitřního kruhu</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normalizovaná plocha</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Průměrná intenzita záře</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Délka vnitřního obrysu</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Poloměr vnitřního obrysu</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Délka vnějšího obrysu</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Poloměr vnějšího obrysu</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Koeficient entropie</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Koeficient tvaru</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametry spektra</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximální intenzita</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimální intenzita:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Střední intenzita:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Špičková intenzita:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Šířka spektra:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Poloha histogramu</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intenzita:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Počet pixelů:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Zobrazit původní obrázek</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energetická paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastní paleta</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Informace o přístroji</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Načítání informací o přístroji...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Chyba při načítání dat</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipu</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Datum uvedení do provozu</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Datum posledního snímání</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Datum poslední kalibrace</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Celkový počet skenů</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Celkový počet snímků</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>Neplatná návratová hodnota</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Použít změny</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Předvolby</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Zadejte jméno</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Předvolba s tímto názvem již existuje.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Smazat předvolbu?</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Uživatelská</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>Pravé oko</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Pravé ucho, nos, čelistní dutina</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Čelist, zuby vpravo</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Štítná žláza, hrdlo, hrtan, průdušnice</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Čelist, zuby vlevo</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Levé ucho, nos, čelistní dutina</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Levé oko</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Mozková zóna (kůra)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Páteř – krční oblast</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Páteř – hrudní oblast</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Páteř – bederní oblast</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Kost křížová, prostata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Kost křížová</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Kostrč, malá pánev, prostata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Kostrč, malá pánev</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Slepé střevo</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Červovitý přívěsek</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Vzestupný tračník</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Příčný tračník</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Hrudní oblast, dýchací soustava</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Imunitní systém</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Žlučník</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Játra</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Pravá ledvina</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Srdečně-cévní soustava</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Mozková zóna (cévy)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hypofýza</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Štítná žláza</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Slinivka břišní</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Nadledvina</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Močopohlavní soustava</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Slezina</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Nervová soustava</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hypotalamus</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifýza</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Dvanáctník</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Kyčelník</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Dýchací soustava</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Mléčné žlázy, dýchací soustava</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Srdce</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Věnčité cévy</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Sestupný tračník</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Esovitá klička</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Konečník, prostata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Konečník</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Levá ledvina</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Břišní oblast</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Levá část srdce</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Lačník</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Pravá část srdce</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Zobrazit popisky</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Zobrazit nadpis</translation>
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
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Spojena s živly</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Řídí</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Spojena s těmito orgány</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Projevy nerovnováhy mohou zahrnovat</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>K vyrovnání ájurvéda doporučuje</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Odchylka energie</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odchylka</translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <source>Vata</source>
        <translation>Váta</translation>
    </message>
    <message>
        <source>air and ether (space)</source>
        <translation>vzduch a éter (prostor)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>pohyb včetně dýchání, krevního oběhu a nervových vzruchů</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>tlusté střevo, mozek, stehna, kosti, ledviny, močový měchýř, slinivka břišní</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>úzkost, nespavost, suchá kůže a zažívací potíže</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>teplá a výživná jídla, pravidelný režim a činnosti podporující uzemnění a uvolnění</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>oheň a voda</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>trávení, metabolismus a tvorba energie</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>tenké střevo, játra, slezina, žlučník, ledviny, srdce, slinivka břišní</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>podrážděnost, záněty, překyselení a kožní potíže</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>chladivá a zklidňující jídla, všímavost a činnosti podporující klid a vyrovnanost</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>země a voda</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>stavba těla a jeho zvlhčování</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>žaludek, plíce, osrdečník, trojitý ohřívač, močový měchýř, slinivka břišní</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>malátnost, přibývání na váze, překrvení a dýchací potíže</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>teplá a lehká jídla, pravidelný pohyb a činnosti podporující povzbuzení a zahřátí</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Odchylka energie</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odchylka</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Spojena s živly</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Řídí</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Spojena s těmito orgány</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Projevy nerovnováhy mohou zahrnovat</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>K vyrovnání ájurvéda doporučuje</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas that govern the physiological and psychological functions of the human body. These doshas are known as Vata, Pitta, and Kapha. According to Ayurvedic philosophy, everyone has a unique combination of these doshas, known as their Prakriti (constitution), which influences their physical, mental, and emotional characteristics. Imbalances in the doshas are believed to be the root cause of various health issues.</source>
        <translation>Ájurvéda, starobylý lékařský systém pocházející z Indie, rozlišuje tři základní energie neboli dóši, které řídí fyziologické a psychické funkce lidského těla: Vata, Pitta a Kapha. Podle ájurvédské filozofie má každý člověk jedinečnou kombinaci těchto dóš, svou prakriti (konstituci), která ovlivňuje jeho tělesné, duševní a citové vlastnosti. Nerovnováha dóš se považuje za hlavní příčinu mnoha zdravotních potíží.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Odchylka energie</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Informace o dóše</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The server or account changed before the download ended.</source>
        <translation>Server nebo účet se změnil dříve, než stahování skončilo.</translation>
    </message>
    <message>
        <source>The server sent another scan than the one in the list.</source>
        <translation>Server poslal jiný sken než ten v seznamu.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Upravit dokument</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Tučné</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kurzíva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Podtržení</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Zarovnat vlevo</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Zarovnat na střed</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Zarovnat vpravo</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Zarovnat do bloku</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Barva písma</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Pozadí</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Vložit obrázek</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Vzhled stránky</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Soubor %1 nebylo možné zapsat.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Uložit jako PDF</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Tisk dokumentu</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>Dokument nebylo možné vytisknout.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Sdílet</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>Upravit snímek prstu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Velikost štětce</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Upravit elipsu</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Obnovit elipsu</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Upravit obrázek</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Barva výplně</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Upravit offline měření</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Uložit změny</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Chyba při ukládání souboru %1</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Edit Style Form</source>
        <translation>Formulář úpravy stylu</translation>
    </message>
    <message>
        <source>Apply style</source>
        <translation>Použít styl</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Organ</source>
        <translation>Orgán</translation>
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
        <translation>Velmi nízký</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízký</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoký</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Velmi vysoký</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>energie</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vlevo</translation>
    </message>
    <message>
        <source>right</source>
        <translation>vpravo</translation>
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
        <translation>Název</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Vyrovnanost</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS vlevo</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS vpravo</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energetický diagram</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odchylka</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Životní styl</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Elevated stress is a meaningful health signal, not merely a sign that you need to &amp;laquo;relax&amp;raquo;. The most effective approach is usually &lt;b&gt;multimodal&lt;/b&gt;: identify the main stressors, restore sleep and daily rhythms, add regular moderate movement, use brief techniques that calm the nervous system, and get professional support when symptoms persist or impair daily functioning. Self-help approaches endorsed by the WHO include grounding, disengaging from unhelpful thoughts, acting on personal values, being kind to yourself and making room for difficult emotions.</source>
        <translation>Zvýšený stres je důležitý zdravotní signál, nejen znamení, že se potřebujete &amp;laquo;uvolnit&amp;raquo;. Nejúčinnější bývá &lt;b&gt;komplexní&lt;/b&gt; přístup: najít hlavní stresory, obnovit spánek a denní rytmus, zařadit pravidelný přiměřený pohyb, používat krátké techniky zklidňující nervovou soustavu a vyhledat odbornou pomoc, pokud potíže přetrvávají nebo narušují běžný život. Mezi svépomocné postupy doporučené WHO patří uzemnění, odstup od neužitečných myšlenek, jednání podle vlastních hodnot, laskavost k sobě a prostor pro obtížné emoce.</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Doporučení</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>Okamžitá opatření</translation>
    </message>
    <message>
        <source>Breathe slowly for 3-5 minutes, making the exhalation slightly longer than the inhalation, without forcing deep breaths.</source>
        <translation>Dýchejte 3–5 minut pomalu a nechte výdech trvat o něco déle než nádech, aniž byste si vynucovali hluboké nádechy.</translation>
    </message>
    <message>
        <source>Take a short walk, stretch, or change environment when tension escalates.</source>
        <translation>Když napětí roste, krátce se projděte, protáhněte se nebo změňte prostředí.</translation>
    </message>
    <message>
        <source>Reduce simultaneous demands: choose one controllable next action instead of trying to solve everything at once.</source>
        <translation>Omezte souběžné požadavky: vyberte si jeden další krok, který máte ve svých rukou, místo abyste řešili všechno najednou.</translation>
    </message>
    <message>
        <source>Limit repeated exposure to distressing news, work messages and social media, particularly before sleep.</source>
        <translation>Omezte opakované sledování znepokojivých zpráv, pracovních zpráv a sociálních sítí, zvláště před spaním.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>Nenechávejte si telefon v noci u postele.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>Každodenní základy</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep a consistent sleep and wake schedule of about 7-9 hours for most adults.</source>
        <translation>Nejdůležitější je dobrý spánek: dodržujte pravidelný čas spánku a vstávání, u většiny dospělých zhruba 7–9 hodin.</translation>
    </message>
    <message>
        <source>Build toward regular moderate physical activity; when you feel depleted, start with 10-20 minutes of walking and increase gradually.</source>
        <translation>Postupně se dopracujte k pravidelnému přiměřenému pohybu; když se cítíte vyčerpaní, začněte 10–20 minutami chůze a pomalu přidávejte.</translation>
    </message>
    <message>
        <source>Eat regular, balanced meals and do not use alcohol, nicotine, sedatives or other substances as your main way of coping.</source>
        <translation>Jezte pravidelně a vyváženě a nepoužívejte alkohol, nikotin, sedativa ani jiné látky jako hlavní způsob zvládání.</translation>
    </message>
    <message>
        <source>Plan genuine recovery time with enjoyable activities that are not about performance.</source>
        <translation>Naplánujte si skutečný čas na zotavení s příjemnými činnostmi, které nejsou o výkonu.</translation>
    </message>
    <message>
        <source>Keep in contact with at least one supportive person: social connection protects you during prolonged stress.</source>
        <translation>Udržujte kontakt alespoň s jedním člověkem, který vás podporuje: sociální vazby chrání při dlouhodobém stresu.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>Psychologické strategie</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1-2 weeks: triggers, bodily symptoms, thoughts, sleep, caffeine and alcohol, and what helped.</source>
        <translation>Veďte 1–2 týdny krátký deník stresu: spouštěče, tělesné příznaky, myšlenky, spánek, kofein a alkohol a co pomohlo.</translation>
    </message>
    <message>
        <source>Separate the problems you can control from those you cannot: take a small action on the first, and practise acceptance and redirected attention for the second.</source>
        <translation>Oddělte problémy, které můžete ovlivnit, od těch, které ovlivnit nemůžete: u prvních udělejte malý krok, u druhých cvičte přijetí a přesměrování pozornosti.</translation>
    </message>
    <message>
        <source>Consider cognitive-behavioural therapy, mindfulness-based therapy or a structured WHO self-help programme; guided self-help is useful when therapy is hard to reach.</source>
        <translation>Zvažte kognitivně-behaviorální terapii, terapii založenou na všímavosti nebo strukturovaný svépomocný program WHO; vedená svépomoc je užitečná, když je terapie těžko dostupná.</translation>
    </message>
    <message>
        <source>When work is a major contributor, discuss realistic priorities, boundaries, workload and recovery periods rather than relying on individual coping alone.</source>
        <translation>Pokud se na stresu výrazně podílí práce, proberte realistické priority, hranice, pracovní zátěž a čas na zotavení, místo abyste spoléhali jen na vlastní zvládání.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>V příštích dvou týdnech upřednostněte pravidelnost před intenzitou:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>Pevný čas usínání a vstávání.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>Dvacet minut mírného až středního pohybu většinu dní.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>Pět minut pomalého dýchání nebo uzemnění dvakrát denně.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>Jeden smysluplný společenský kontakt denně nebo několikrát týdně.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>Jeden jasně vymezený, zvládnutelný krok proti hlavnímu stresoru.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week: sleep, perceived stress, mood, functioning and coping behaviours.</source>
        <translation>Krátké ohlédnutí na konci každého týdne: spánek, prožívaný stres, nálada, fungování a způsoby zvládání.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of &amp;laquo;trying to relax.&amp;raquo; It reflects sustained activation of the stress response and can affect sleep, concentration, mood, blood pressure, digestion, immunity, and daily functioning. The most effective approach combines immediate calming strategies with longer-term changes and, when necessary, professional support.</source>
        <translation>Silný stres není jen otázkou &amp;laquo;snahy se uvolnit&amp;raquo;. Odráží dlouhodobou aktivaci stresové reakce a může ovlivnit spánek, soustředění, náladu, krevní tlak, trávení, imunitu i každodenní fungování. Nejúčinnější je spojit okamžité zklidňující postupy s dlouhodobějšími změnami a v případě potřeby s odbornou podporou.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>Okamžité priority</translation>
    </message>
    <message>
        <source>Breathe slowly for 2-5 minutes: inhale gently for about 4 seconds and exhale for about 6; stop if you feel dizzy or uncomfortable.</source>
        <translation>Dýchejte 2–5 minut pomalu: jemně se nadechujte asi 4 sekundy a vydechujte asi 6; přestaňte, pokud se vám zatočí hlava nebo se necítíte dobře.</translation>
    </message>
    <message>
        <source>Reduce stimulation for a while: screens, notifications, caffeine and stressful conversations.</source>
        <translation>Na nějaký čas omezte podněty: obrazovky, upozornění, kofein a stresující rozhovory.</translation>
    </message>
    <message>
        <source>When you are exhausted or overstimulated, choose a gentle walk or light stretching instead of intense exercise.</source>
        <translation>Když jste vyčerpaní nebo přetížení podněty, zvolte místo náročného cvičení klidnou procházku nebo lehké protažení.</translation>
    </message>
    <message>
        <source>Use a grounding technique: name five things you see, four you feel, three you hear, two you smell and one you taste.</source>
        <translation>Použijte techniku uzemnění: vyjmenujte pět věcí, které vidíte, čtyři, které cítíte dotykem, tři, které slyšíte, dvě, které cítíte čichem, a jednu, kterou cítíte chutí.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>Nepoužívejte alkohol, nikotin ani sedativa jako hlavní způsob zvládání.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>Denní doporučení</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule, with a calming wind-down period before bed.</source>
        <translation>Dodržujte pravidelný čas spánku a vstávání s klidnou chvílí na zklidnění před spaním.</translation>
    </message>
    <message>
        <source>Get daylight exposure and gentle physical activity during the day.</source>
        <translation>Přes den pobývejte na denním světle a jemně se hýbejte.</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables, whole grains and enough fluid, rather than relying on sugar or excessive caffeine for energy.</source>
        <translation>Jezte pravidelně s bílkovinami, zeleninou, celozrnnými potravinami a dostatkem tekutin, místo abyste energii čerpali z cukru nebo nadměrného kofeinu.</translation>
    </message>
    <message>
        <source>Divide demanding tasks into smaller steps and schedule brief pauses before exhaustion develops.</source>
        <translation>Rozdělte náročné úkoly na menší kroky a naplánujte krátké přestávky dřív, než přijde vyčerpání.</translation>
    </message>
    <message>
        <source>Protect boundaries around work and communication, especially outside working hours.</source>
        <translation>Chraňte hranice práce a komunikace, zvláště mimo pracovní dobu.</translation>
    </message>
    <message>
        <source>Do one restorative activity a day that is not about performance: nature, music, social connection, mindfulness or a hobby.</source>
        <translation>Věnujte se každý den jedné obnovující činnosti, která není o výkonu: příroda, hudba, společnost, všímavost nebo koníček.</translation>
    </message>
    <message>
        <source>For one to two weeks, note your stress triggers, sleep, caffeine, symptoms and recovery, without letting the notes become another source of stress.</source>
        <translation>Jeden až dva týdny si zapisujte spouštěče stresu, spánek, kofein, příznaky a zotavení, aniž by se zápisky samy staly dalším zdrojem stresu.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>Naléhavé varovné příznaky</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, severe shortness of breath, fainting, new neurological symptoms or thoughts of self-harm. If you are in immediate danger, contact local emergency services or a crisis service.</source>
        <translation>Při bolesti na hrudi, silné dušnosti, mdlobě, nových neurologických příznacích nebo myšlenkách na sebepoškození vyhledejte okamžitě lékařskou pomoc. Při bezprostředním ohrožení volejte tísňovou linku nebo krizovou službu.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>Praktický závěr</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>Rozumný plán pro začátek:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>Ustálit dobu spánku a jídla.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>Přidat každodenní lehký pohyb a krátká dechová cvičení.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>Omezit kofein a zbytečné podněty.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>Rozpoznat a změnit hlavní stresory.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>Nechte se odborně vyšetřit, pokud potíže přetrvávají, jsou závažné nebo se zhoršují.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>Cílem není odstranit veškerý stres, ale obnovit schopnost zotavit se mezi náročnými obdobími.</translation>
    </message>
    <message>
        <source>Low energy and high stress reinforce each other: stress impairs sleep, appetite, concentration and recovery, and insufficient recovery makes ordinary demands feel more stressful. Persistent or unexplained fatigue is not automatically &amp;laquo;burnout&amp;raquo;: common medical contributors include anaemia, thyroid disease, diabetes, effects of medication, mood disorders, sleep apnoea, nutritional deficiencies and a recent infection.</source>
        <translation>Nízká energie a vysoký stres se navzájem posilují: stres zhoršuje spánek, chuť k jídlu, soustředění a zotavení a nedostatečné zotavení dělá běžné nároky stresujícími. Přetrvávající nebo nevysvětlitelná únava není automaticky &amp;laquo;vyhoření&amp;raquo;: častými zdravotními příčinami jsou chudokrevnost, onemocnění štítné žlázy, cukrovka, účinky léků, poruchy nálady, spánková apnoe, nedostatek živin a nedávná infekce.</translation>
    </message>
    <message>
        <source>The most appropriate approach is a medically informed, gradual restoration of sleep, activity, nutrition and psychological recovery, rather than pushing harder or relying on stimulants.</source>
        <translation>Nejvhodnější je lékařsky podložená, postupná obnova spánku, aktivity, výživy a psychického zotavení, místo přemáhání se nebo spoléhání na povzbuzující látky.</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>Spánek jako první cíl zotavení</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>Vstávejte každý den ve stejnou dobu, i o víkendech.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and reduce stimulating screen use before bed.</source>
        <translation>Zajistěte si tichou, tmavou a chladnou ložnici a omezte povzbuzující používání obrazovek před spaním.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>Vyhněte se pozdním těžkým jídlům, alkoholu a kofeinu krátce před spaním.</translation>
    </message>
    <message>
        <source>Ask specifically about sleep apnoea if you snore loudly, choke or gasp during sleep, wake with headaches or are markedly sleepy during the day.</source>
        <translation>Zeptejte se výslovně na spánkovou apnoe, pokud hlasitě chrápete, ve spánku se dusíte nebo lapáte po dechu, budíte se s bolestí hlavy nebo jste přes den výrazně ospalí.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>Šetrná, dávkovaná aktivita</translation>
    </message>
    <message>
        <source>Begin with manageable movement, such as a 10-20-minute walk, mobility work or gentle cycling, and increase it gradually if your symptoms do not worsen.</source>
        <translation>Začněte zvládnutelným pohybem, například 10–20minutovou chůzí, cviky na pohyblivost nebo klidnou jízdou na kole, a postupně přidávejte, pokud se potíže nezhorší.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of overexertion followed by prolonged recovery.</source>
        <translation>Vyhněte se vzorci &amp;laquo;všechno, nebo nic&amp;raquo;: přetížení a po něm dlouhé zotavování.</translation>
    </message>
    <message>
        <source>Regular activity supports sleep, mood, concentration and quality of life; match its intensity to your current capacity.</source>
        <translation>Pravidelná aktivita podporuje spánek, náladu, soustředění a kvalitu života; přizpůsobte její intenzitu své současné kapacitě.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>Ustálit výživu a pitný režim</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables or fruit, fibre-rich carbohydrates and healthy fats.</source>
        <translation>Jezte pravidelně s bílkovinami, zeleninou nebo ovocem, sacharidy bohatými na vlákninu a zdravými tuky.</translation>
    </message>
    <message>
        <source>Do not use repeated caffeine or high-sugar foods as your main energy strategy.</source>
        <translation>Nespoléhejte na opakovaný kofein nebo velmi sladká jídla jako hlavní zdroj energie.</translation>
    </message>
    <message>
        <source>Drink enough fluid, and review restrictive diets with a clinician or dietitian, particularly after weight loss or a reduced appetite.</source>
        <translation>Pijte dostatek tekutin a restriktivní diety proberte s lékařem nebo nutričním terapeutem, zvláště po úbytku hmotnosti nebo při snížené chuti k jídlu.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>Snižovat stresovou zátěž, nejen reakci na stres</translation>
    </message>
    <message>
        <source>Make one concrete change to each of your two or three largest stressors: fewer nonessential commitments, boundaries in communication, delegation or protected recovery time.</source>
        <translation>U každého ze svých dvou nebo tří největších stresorů udělejte jednu konkrétní změnu: méně nepodstatných závazků, hranice v komunikaci, delegování nebo chráněný čas na zotavení.</translation>
    </message>
    <message>
        <source>Practise brief daily down-regulation: slow breathing, progressive muscle relaxation, mindfulness, time in nature or a quiet walk.</source>
        <translation>Každý den si krátce zvolněte: pomalé dýchání, progresivní svalová relaxace, všímavost, čas v přírodě nebo klidná procházka.</translation>
    </message>
    <message>
        <source>Consider psychotherapy or another evidence-based mental-health intervention when anxiety, low mood, irritability, hopelessness or loss of interest persists.</source>
        <translation>Pokud přetrvává úzkost, skleslá nálada, podrážděnost, beznaděj nebo ztráta zájmu, zvažte psychoterapii nebo jinou vědecky podloženou péči o duševní zdraví.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>Začněte si zapisovat své denní aktivity</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, energy, stress intensity, meals, caffeine and alcohol, menstrual or hormonal symptoms where relevant, pain and problems with thinking, to reveal your triggers.</source>
        <translation>Zaznamenávejte čas a kvalitu spánku, energii, sílu stresu, jídla, kofein a alkohol, případně menstruační nebo hormonální příznaky, bolest a potíže s myšlením, abyste odhalili své spouštěče.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>Poraďte se s odborníkem</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>Vyhledejte naléhavou pomoc</translation>
    </message>
    <message>
        <source>Seek urgent medical care for fatigue with chest pain, severe shortness of breath, fainting, new neurological weakness or confusion, a persistent high fever, significant unexplained weight loss, black or bloody stools or thoughts of self-harm. Persistent tiredness with weight loss, changes of mood or gasping during sleep also calls for a medical evaluation rather than self-management alone.</source>
        <translation>Vyhledejte okamžitě lékařskou pomoc, pokud únavu provází bolest na hrudi, silná dušnost, mdloba, nová neurologická slabost nebo zmatenost, přetrvávající vysoká horečka, výrazný nevysvětlitelný úbytek hmotnosti, černá nebo krvavá stolice nebo myšlenky na sebepoškození. Přetrvávající únava s úbytkem hmotnosti, změnami nálady nebo lapáním po dechu ve spánku také vyžaduje lékařské vyšetření, ne jen svépomoc.</translation>
    </message>
    <message>
        <source>A practical first goal is a stable baseline rather than peak energy: consistent sleep and wake times, regular nourishing meals, brief daily movement, one structured period of stress reduction and a timely assessment of possible medical causes.</source>
        <translation>Praktickým prvním cílem je stabilní základ, ne špičková energie: pravidelný čas spánku a vstávání, pravidelná výživná jídla, krátký denní pohyb, jeden pevně daný čas na snižování stresu a včasné vyšetření možných zdravotních příčin.</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as inadequate sleep, a poor diet, dehydration, lack of exercise and stress, and it can be linked to medical conditions such as anaemia, vitamin deficiencies, thyroid problems or chronic illness. Lifestyle changes often help; persistent fatigue should prompt a medical evaluation.</source>
        <translation>Nízká energie má často příčinu v životním stylu – nedostatek spánku, špatná strava, nedostatek tekutin, málo pohybu a stres – a může souviset i s nemocemi, jako je chudokrevnost, nedostatek vitaminů, potíže se štítnou žlázou nebo chronická onemocnění. Změny životního stylu často pomáhají; přetrvávající únava by měla vést k lékařskému vyšetření.</translation>
    </message>
    <message>
        <source>Get high-quality sleep of at least 7 hours per night, and have sleep disorders addressed.</source>
        <translation>Dopřejte si kvalitní spánek alespoň 7 hodin za noc a nechte řešit poruchy spánku.</translation>
    </message>
    <message>
        <source>Drink enough water throughout the day: even mild dehydration impairs energy.</source>
        <translation>Během dne pijte dostatek vody: i mírný nedostatek tekutin snižuje energii.</translation>
    </message>
    <message>
        <source>Eat a balanced diet of unprocessed foods, lean proteins, whole grains, fruit and vegetables.</source>
        <translation>Jezte vyváženě: nezpracované potraviny, libové bílkoviny, celozrnné obiloviny, ovoce a zeleninu.</translation>
    </message>
    <message>
        <source>Stay physically active on a regular basis for your cardiovascular health and mood.</source>
        <translation>Buďte pravidelně fyzicky aktivní kvůli zdraví srdce a cév i dobré náladě.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques and adjustments to your lifestyle.</source>
        <translation>Zvládejte stres pomocí relaxačních technik a úprav životního stylu.</translation>
    </message>
    <message>
        <source>Use Restiva device every night before going to sleep.</source>
        <translation>Používejte přístroj Restiva každý večer před spaním.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>Vyhněte se těžkým jídlům a přidanému cukru, které způsobují propady energie.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>Pijte 1–2 litry vody denně.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>Dlouhé sezení přerušujte pohybem nebo protažením.</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>Nestabilní autonomní nervový systém (ANS)</translation>
    </message>
    <message>
        <source>Dysfunction or instability of the ANS is often linked to underlying conditions such as neurological diseases, systemic illnesses or injuries, with maladaptive responses of heart rate, blood pressure, breathing and other vital processes.</source>
        <translation>Porucha nebo nestabilita ANS často souvisí se základními onemocněními, jako jsou neurologické nemoci, celková onemocnění nebo úrazy, a projevuje se nepřiměřenými reakcemi srdeční frekvence, krevního tlaku, dýchání a dalších životních funkcí.</translation>
    </message>
    <message>
        <source>It can bring orthostatic hypotension, dizziness, fatigue, cardiovascular instability and digestive issues, and the risks rise when it is left untreated.</source>
        <translation>Může způsobit ortostatickou hypotenzi, závratě, únavu, nestabilitu oběhu a trávicí potíže; bez léčby rizika rostou.</translation>
    </message>
    <message>
        <source>It often shows as sympathetic hyperactivity relative to parasympathetic tone.</source>
        <translation>Často se projevuje jako nadměrná aktivita sympatiku vůči tonu parasympatiku.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>Doporučení při nestabilním ANS</translation>
    </message>
    <message>
        <source>Avoid common triggers: heat, prolonged standing, dehydration, alcohol, very large meals and sudden changes of posture; smaller meals may be better tolerated.</source>
        <translation>Vyhýbejte se běžným spouštěčům: horku, dlouhému stání, nedostatku tekutin, alkoholu, velmi velkým jídlům a náhlým změnám polohy; menší porce se často snášejí lépe.</translation>
    </message>
    <message>
        <source>Exercise carefully: start with recumbent cycling, swimming or other exercise that is not upright, move gradually to upright exercise, and never push through significant symptoms.</source>
        <translation>Cvičte opatrně: začněte na lehokole, plaváním nebo jiným cvičením, které není vestoje, postupně přejděte ke cvičení vestoje a nikdy nepřekonávejte výrazné potíže silou.</translation>
    </message>
    <message>
        <source>Hydration: roughly 2-3 L a day, adjusted individually when you have heart, kidney or blood-pressure problems.</source>
        <translation>Příjem tekutin: zhruba 2–3 l denně, individuálně upravený při potížích se srdcem, ledvinami nebo krevním tlakem.</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>Poraďte se s odborníky.</translation>
    </message>
    <message>
        <source>Get urgent medical attention for fainting with chest pain, severe shortness of breath, a sustained or very abnormal heart rhythm, new neurological symptoms or rapidly worsening symptoms.</source>
        <translation>Vyhledejte okamžitě lékařskou pomoc při mdlobě s bolestí na hrudi, silné dušnosti, trvalém nebo velmi nepravidelném srdečním rytmu, nových neurologických příznacích nebo rychle se zhoršujících potížích.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) refers to a state where the &amp;laquo;fight or flight&amp;raquo; response is overactive, creating an imbalance with the calming parasympathetic nervous system (PNS). This prolonged overactivation leads to physical, emotional, and hormonal disruptions.</source>
        <translation>Převaha sympatického nervového systému (SNS) znamená stav, kdy je reakce &amp;laquo;útok, nebo útěk&amp;raquo; nadměrně aktivní a vzniká nerovnováha vůči zklidňujícímu parasympatickému nervovému systému (PNS). Tato dlouhodobá nadměrná aktivace vede k tělesným, citovým i hormonálním poruchám.</translation>
    </message>
    <message>
        <source>Symptoms: raised heart rate and blood pressure, muscle tension especially in the neck, shoulders and jaw, digestive issues, headaches, excessive sweating, cold hands and feet, tremors, anxiety, restlessness, irritability, difficulty concentrating, sleep problems and hypervigilance.</source>
        <translation>Příznaky: zrychlený tep a vyšší krevní tlak, svalové napětí zejména v šíji, ramenou a čelisti, trávicí potíže, bolesti hlavy, nadměrné pocení, studené ruce a nohy, třes, úzkost, neklid, podrážděnost, potíže se soustředěním, poruchy spánku a přehnaná ostražitost.</translation>
    </message>
    <message>
        <source>Causes: chronic stress, a poor diet, lack of sleep, emotional trauma, physical injury, inflammation and stressors of the environment.</source>
        <translation>Příčiny: chronický stres, špatná strava, nedostatek spánku, citová traumata, tělesná zranění, záněty a stresory z prostředí.</translation>
    </message>
    <message>
        <source>Long-term effects: high cortisol, thyroid dysfunction, weakened immunity, tissue damage, chronic inflammation and neuropathic pain.</source>
        <translation>Dlouhodobé následky: vysoký kortizol, poruchy štítné žlázy, oslabená imunita, poškození tkání, chronické záněty a neuropatická bolest.</translation>
    </message>
    <message>
        <source>Sleep: restful sleep needs a shift toward parasympathetic dominance; an overactive SNS keeps heart rate, blood pressure, sweating and arousal up, so that falling and staying asleep is difficult.</source>
        <translation>Spánek: osvěžující spánek vyžaduje posun k převaze parasympatiku; přehnaně aktivní SNS udržuje vysoko tep, krevní tlak, pocení i vzrušení, takže je těžké usnout a spát bez přerušení.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, meditation, deep breathing and relaxation to calm the overactive SNS.</source>
        <translation>Zvládejte stres pomocí všímavosti, meditace, hlubokého dýchání a relaxace, abyste zklidnili přehnaně aktivní SNS.</translation>
    </message>
    <message>
        <source>Choose gentle physical activity such as walking, yoga, Tai Chi or swimming against muscle tension and for your cardiovascular health.</source>
        <translation>Zvolte jemnou pohybovou aktivitu, jako je chůze, jóga, tai-či nebo plavání, proti svalovému napětí a pro zdraví srdce a cév.</translation>
    </message>
    <message>
        <source>Prioritize good sleep hygiene to support parasympathetic recovery.</source>
        <translation>Dbejte především na dobrou spánkovou hygienu, abyste podpořili parasympatické zotavení.</translation>
    </message>
    <message>
        <source>Follow a balanced, whole-food diet and limit stimulants such as caffeine and alcohol.</source>
        <translation>Stravujte se vyváženě a celistvě a omezte povzbuzující látky, jako je kofein a alkohol.</translation>
    </message>
    <message>
        <source>Practice pacing and avoid overexertion to prevent sympathetic overload.</source>
        <translation>Rozkládejte síly a vyhýbejte se přetěžování, abyste předešli přetížení sympatiku.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities to foster relaxation and emotional well-being.</source>
        <translation>Zařaďte koníčky a příjemné činnosti, které podporují uvolnění a citovou pohodu.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>Změny životního stylu pro posílení nočního tonu parasympatiku</translation>
    </message>
    <message>
        <source>Keep a consistent sleep schedule and a calming bedtime routine, avoid screens for at least an hour before bed, sleep in a dark, cool and quiet bedroom with comfortable bedding, and dim the lights in the evening to support melatonin.</source>
        <translation>Dodržujte pravidelný spánkový režim a zklidňující večerní rituál, vyhněte se obrazovkám alespoň hodinu před spaním, spěte v tmavé, chladné a tiché ložnici s pohodlným povlečením a večer ztlumte světla, abyste podpořili tvorbu melatoninu.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>Dechové a relaxační techniky</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing to activate the parasympathetic nervous system (PNS).</source>
        <translation>Cvičte bráničné (hluboké břišní) dýchání, abyste aktivovali parasympatický nervový systém (PNS).</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>Před spaním využívejte meditaci všímavosti nebo vedená relaxační cvičení.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Restiva&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>Používejte přístroj &lt;b&gt;Restiva&lt;/b&gt; každý večer v posteli před spaním.</translation>
    </message>
    <message>
        <source>Try grounding practices such as walking barefoot on natural surfaces or using grounding systems.</source>
        <translation>Vyzkoušejte uzemňovací postupy, například chůzi naboso po přírodním povrchu nebo uzemňovací systémy.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>Pro snazší uvolnění používejte zklidňující vůně, například levanduli nebo heřmánek (aromaterapie).</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>Tělesná aktivita</translation>
    </message>
    <message>
        <source>Do gentle exercises such as yoga, tai chi or meditation during the day or early evening to reduce sympathetic overactivity.</source>
        <translation>Během dne nebo podvečer cvičte jemná cvičení jako jógu, tai-či nebo meditaci, abyste snížili nadměrnou aktivitu sympatiku.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>Každý večer po večeři se alespoň 20 minut projděte.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance means that the body&apos;s &amp;laquo;rest and digest&amp;raquo; state prevails. It supports calmness, relaxation and recovery, but it may also indicate slow reactions and depressed mental activity.</source>
        <translation>Převaha parasympatiku znamená, že v těle převládá stav &amp;laquo;odpočinek a trávení&amp;raquo;. Podporuje klid, uvolnění a zotavení, ale může také ukazovat na zpomalené reakce a utlumenou duševní činnost.</translation>
    </message>
    <message>
        <source>It promotes physical and mental well-being, counteracts stress responses and supports homeostasis, the conservation of energy, healing and immune resilience; an excessive dominance may cause low blood pressure, fatigue or slowed digestion.</source>
        <translation>Podporuje tělesnou i duševní pohodu, působí proti stresovým reakcím a podporuje homeostázu, šetření energií, hojení a imunitní odolnost; nadměrná převaha může způsobit nízký krevní tlak, únavu nebo zpomalené trávení.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses is essential for optimal health and resilience.</source>
        <translation>Rovnováha mezi převahou parasympatiku a přiměřenými reakcemi sympatiku je pro optimální zdraví a odolnost nezbytná.</translation>
    </message>
    <message>
        <source>This scan holds no summary results, so there is no data for conclusions.</source>
        <translation>Tento sken neobsahuje souhrnné výsledky, a proto nejsou k dispozici data pro závěry.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>Jste v optimální zóně. Pokračujte tak dál.</translation>
    </message>
    <message>
        <source>This scan holds no figures of the autonomic balance, so there is no data for this section.</source>
        <translation>Tento sken neobsahuje hodnoty autonomní rovnováhy, a proto nejsou k dispozici data pro tuto část.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>Vaše autonomní rovnováha je v optimálním stavu. Pokračujte tak dál.</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>Jste v dobré rovnováze (homeostáze) s prostředím. Vaše tělesné potíže vyrovnává síla vašeho těla a mysli. Pokračujte tak dál.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>Vaše rovnováha (homeostáza) s prostředím je snížená. Síla vašeho těla a mysli vaše tělesné potíže plně nevyrovnává. Zkontrolujte svou úroveň stresu a energie.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical and psychological problems are not compensated by the power of your body and mind. Check your stress and energy levels. Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>Vaše rovnováha (homeostáza) s prostředím je nízká. Síla vašeho těla a mysli vaše tělesné a psychické potíže nevyrovnává. Zkontrolujte svou úroveň stresu a energie. Nechte si udělat celkovou prohlídku tělesného stavu. Všímejte si bolestí, únavy a dalších příznaků.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>Rezerva vašich mitochondrií je optimální. Můžete využít veškerou sílu svého těla a mysli. Pokračujte tak dál.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>Rezerva vašich mitochondrií je průměrná. Snažte se vyhnout silnému stresu a velké tělesné zátěži. Dbejte na spánek a výživu.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>Rezerva vašich mitochondrií je snížená. Snažte se vyhnout silnému stresu a velké tělesné zátěži. Dbejte na spánek a výživu. Zkontrolujte svou úroveň stresu a energie.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Consult specialist. Check your stress and energy levels.  Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>Rezerva vašich mitochondrií je nízká. Abyste předešli negativním následkům, musíte najít příčinu. Poraďte se s odborníkem. Zkontrolujte svou úroveň stresu a energie. Nechte si udělat celkovou prohlídku tělesného stavu. Všímejte si bolestí, únavy a dalších příznaků.</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energetická rezerva</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odchylka</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Orgány</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Zub</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Meridiány</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Obratle</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Životní styl</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;by the Lumetra lifestyle team&lt;/i&gt;</source>
        <translation>Závěry a doporučení k životnímu stylu&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;od týmu Lumetra pro životní styl&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Tyto oblasti vašeho života je třeba upravit:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Váš životní styl je ideální! Jak jste to dokázali? Podělte se o svá tajemství s ostatními.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Váš životní styl je téměř ideální. Jsme ohromeni!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Máte běžný životní styl, ale je co zlepšovat. Můžete to zvládnout ještě lépe.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Váš životní styl je průměrný, ale můžete to zvládnout lépe!</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Nízký</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Normální</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Vysoký</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Rovnováha</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>Úroveň energie: %1</translation>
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
        <translation>Rovnováha sympatikus/parasympatikus</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Odolnost</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>Energetická rezerva</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Summary</source>
        <translation>Souhrn</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Prsty</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Zobrazit původní obrázek</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energetická paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastní paleta</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Uložit všechny obrázky</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakry</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva</source>
        <translation>Pro individuální hudbu potřebujete Restiva</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Zobrazit vyrovnaný stav</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Barevné zobrazení</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervová centra</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamika</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Rovnováha jin – jang</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Levá strana</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Pravá strana</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridián</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Nízká&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Snížená&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimální&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Zvýšená&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Vysoká&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dóši</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Životní styl</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zuby</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Obratle</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Plošný diagram</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energetický diagram</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Zobrazit optimální plošný diagram</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Zobrazit optimální energetický diagram</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Zobrazit plošný diagram</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energetická rovnováha</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Energie orgánů</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Orgány a systémy</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analýza energetického skenu</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Doporučení</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorytmy</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energetické pole</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analýza</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagramy</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Rovnováha</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin jang</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkty</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>Najeďte myší a zobrazí se popis</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>Jak to číst?</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Rozbalit</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stres</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Soubor nebylo možné zapsat.</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametry)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;The palette button in the top left corner of that pop-up window shows the raw image in grey scale. This mode has 256 grades and is more informative for visual analysis than the coloured mode, which has only 10 grades.</source>
        <translation>Zde vidíte skutečné rozložení sektorů u každého prstu – klikněte na libovolný prst a otevře se okno.&lt;br&gt;&lt;br&gt;Tlačítko palety v levém horním rohu tohoto okna zobrazí původní obrázek v odstínech šedi. Tento režim má 256 stupňů a pro vizuální analýzu je informativnější než barevný režim, který má jen 10 stupňů.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is a projection of the sectors of the finger images; it is not an aura. The colours are artificial: the actual glow is grey scale. The raw images are on the &quot;Fingers&quot; tab (click a finger and choose the grey scale mode). They serve for structural analysis and for comparison with the manual &quot;Types of Lumeq/Vorx images&quot;, which you can request from your local Lumetra distributor.</source>
        <translation>Tato karta slouží k vizuálnímu posouzení záře a k vyhledání neobvyklých emisí.&lt;br&gt;&lt;br&gt;Světlo kolem modelu těla je projekcí sektorů snímků prstů; není to aura. Barvy jsou umělé: skutečná záře je v odstínech šedi. Původní snímky najdete na kartě &quot;Prsty&quot; (klikněte na prst a zvolte režim odstínů šedi). Slouží ke strukturní analýze a k porovnání s příručkou &quot;Types of Lumeq/Vorx images&quot;, o kterou můžete požádat místního distributora Lumetra.</translation>
    </message>
    <message>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;By TCM 6 meridians have acupuncture points on the hands and 6 on the feet, while the sector diagram is based on Su-Jok. This tab builds a bridge between the two and analyses the TCM meridians through Su-Jok points. Meridians with only one corresponding sector on the hands have no balance.&lt;br&gt;&lt;br&gt;Two parameters are shown:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energy&lt;/i&gt; – the average energy of the meridian&apos;s sectors;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Balance&lt;/i&gt; – the difference between the left and the right sectors, in %.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>Program &quot;Jin jang&quot; se týká 12 energetických meridiánů tradiční čínské medicíny (TČM).&lt;br&gt;&lt;br&gt;Podle TČM má 6 meridiánů akupunkturní body na rukou a 6 na nohou, zatímco diagram sektorů vychází ze Su-Jok. Tato karta propojuje obojí a analyzuje meridiány TČM prostřednictvím bodů Su-Jok. Meridiány, které mají na rukou jen jeden odpovídající sektor, nemají rovnováhu.&lt;br&gt;&lt;br&gt;Zobrazují se dva parametry:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energie&lt;/i&gt; – průměrná energie sektorů meridiánu;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Rovnováha&lt;/i&gt; – rozdíl mezi levými a pravými sektory v %.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>More than 30 years of research and application of Vorx technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.&lt;br&gt;&lt;br&gt;Six key areas of life affect the energy state most: &lt;ul&gt;&lt;li&gt;nutrition;&lt;/li&gt;&lt;li&gt;sleeping regime;&lt;/li&gt;&lt;li&gt;hormonal (sexual) activity;&lt;/li&gt;&lt;li&gt;environment;&lt;/li&gt;&lt;li&gt;physical activity (dan tien state);&lt;/li&gt;&lt;li&gt;psychology / state of consciousness.&lt;/li&gt;&lt;/ul&gt;Each area is linked to organs, systems and integral parameters. Click a sphere to see its description.&lt;br&gt;&lt;br&gt;The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>Více než 30 let výzkumu a používání technologie Vorx ukázalo, že naprostá většina lidí vykazuje podobné odchylky energetického stavu orgánů a systémů, které přímo souvisejí s jejich životním stylem.&lt;br&gt;&lt;br&gt;Energetický stav nejvíce ovlivňuje šest klíčových oblastí života: &lt;ul&gt;&lt;li&gt;výživa;&lt;/li&gt;&lt;li&gt;spánkový režim;&lt;/li&gt;&lt;li&gt;hormonální (sexuální) aktivita;&lt;/li&gt;&lt;li&gt;prostředí;&lt;/li&gt;&lt;li&gt;tělesná aktivita (stav dan tien);&lt;/li&gt;&lt;li&gt;psychika / stav vědomí.&lt;/li&gt;&lt;/ul&gt;Každá oblast je spojena s orgány, systémy a integrálními parametry. Kliknutím na kouli zobrazíte její popis.&lt;br&gt;&lt;br&gt;Tabulka níže ukazuje normy pro jednotlivé oblasti života:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Enneagram of Personality in Lumetra&lt;br&gt;&lt;br&gt;The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.&lt;br&gt;&lt;br&gt;The word comes from the Greek &lt;i&gt;ennea&lt;/i&gt; (nine) and &lt;i&gt;gramma&lt;/i&gt; (something written or drawn). The types form three centres of intelligence:&lt;ul&gt;&lt;li&gt;heart types 2, 3, 4 (emotional);&lt;/li&gt;&lt;li&gt;head types 5, 6, 7 (intellectual);&lt;/li&gt;&lt;li&gt;body types 8, 9, 1 (instinctual).&lt;/li&gt;&lt;/ul&gt;The analysis focuses on the seven types 1 to 7.</source>
        <translation>Enneagram osobnosti v Lumetra&lt;br&gt;&lt;br&gt;Enneagram je systém typologie osobnosti, který dělí lidskou osobnost do devíti odlišných typů, z nichž každý má vlastní základní motivace, obavy, touhy a vzorce chování.&lt;br&gt;&lt;br&gt;Slovo pochází z řeckého &lt;i&gt;ennea&lt;/i&gt; (devět) a &lt;i&gt;gramma&lt;/i&gt; (něco napsaného nebo nakresleného). Typy tvoří tři centra inteligence:&lt;ul&gt;&lt;li&gt;srdeční typy 2, 3, 4 (emoční);&lt;/li&gt;&lt;li&gt;hlavové typy 5, 6, 7 (intelektuální);&lt;/li&gt;&lt;li&gt;tělesné typy 8, 9, 1 (instinktivní).&lt;/li&gt;&lt;/ul&gt;Analýza se zaměřuje na sedm typů 1 až 7.</translation>
    </message>
    <message>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.&lt;br&gt;&lt;br&gt;Rooted in Eastern medicine and acupuncture, such charts link each tooth to organs through the meridians and the nervous system. They are not diagnostic tools: an infection or imbalance of an organ may show in its tooth, and the reverse.</source>
        <translation>Souvislost mezi zdravím ústní dutiny a zbytkem těla se často znázorňuje mapou zubů a orgánů nebo meridiánů.&lt;br&gt;&lt;br&gt;Takové mapy vycházejí z východní medicíny a akupunktury a spojují každý zub s orgány přes meridiány a nervovou soustavu. Nejsou diagnostickým nástrojem: infekce nebo nerovnováha orgánu se může projevit na jeho zubu a naopak.</translation>
    </message>
    <message>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.&lt;br&gt;&lt;br&gt;Acupuncture points correspond to spinal nerve segments through somatic-visceral reflexes: each organ is connected to specific spinal segments, and points near a vertebra may affect the organs innervated there. So each vertebra is linked to points and organs, and this tab links the organ energies to the vertebrae. The Energy norms are the same as on all other tabs.</source>
        <translation>Obratle, nervy a akupunkturní body/meridiány jsou podle TČM a některých moderních integrativních lékařských oborů vzájemně propojeny.&lt;br&gt;&lt;br&gt;Akupunkturní body odpovídají segmentům míšních nervů prostřednictvím somato-viscerálních reflexů: každý orgán je spojen s určitými míšními segmenty a body v blízkosti obratle mohou ovlivňovat orgány, které jsou odtud inervovány. Každý obratel je tak spojen s body a orgány a tato karta přiřazuje energie orgánů k obratlům. Normy energie jsou stejné jako na všech ostatních kartách.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;A disbalance between the left and the right diagram may mean a temporary reaction to stress, recovery or a beginning illness. More problematic sectors on the right diagram point to problems on the conscious level, more on the left to problems on the subconscious level.&lt;br&gt;&lt;br&gt;The HS parameter (Integral Area) equals the average value of the diagram:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Very Low Integral Area&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low Integral Area&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Normal Integral Area&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High Integral Area&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very High Integral Area&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>Hodnota každého orgánu a systému vychází z parametru Plocha záře: poměru mezi září kalibračního válce a prstu.&lt;br&gt;&lt;br&gt;Nerovnováha mezi levým a pravým diagramem může znamenat dočasnou reakci na stres, zotavování nebo začínající onemocnění. Více problematických sektorů na pravém diagramu ukazuje na problémy na vědomé úrovni, více na levém na problémy na podvědomé úrovni.&lt;br&gt;&lt;br&gt;Parametr HS (integrální plocha) se rovná průměrné hodnotě diagramu:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Velmi nízká integrální plocha&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Nízká integrální plocha&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Normální integrální plocha&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Vysoká integrální plocha&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Velmi vysoká integrální plocha&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are those of the &quot;Balance&quot; and &quot;Organs energy&quot; tabs. Compare the left and the right diagram as on the area diagram: a disbalance may mean a temporary reaction to stress, recovery, a beginning illness, or problems on the conscious (right) or subconscious (left) level. Look for the highest and the lowest organs, and compare scans in the compare mode.&lt;br&gt;&lt;br&gt;The «Show Area diagram» button overlays both diagrams to find the biggest and the smallest (or negative) gaps.&lt;br&gt;&lt;br&gt;The Energy Reserve percentage is experimental and has no norms yet.</source>
        <translation>Hodnota každého orgánu a systému vychází z parametru Energie (plocha * intenzita * korekční koeficient).&lt;br&gt;&lt;br&gt;Hodnoty odpovídají kartám &quot;Rovnováha&quot; a &quot;Energie orgánů&quot;. Levý a pravý diagram porovnávejte stejně jako u plošného diagramu: nerovnováha může znamenat dočasnou reakci na stres, zotavování, začínající onemocnění nebo problémy na vědomé (pravé) či podvědomé (levé) úrovni. Hledejte orgány s nejvyšší a nejnižší hodnotou a porovnávejte skeny v režimu porovnání.&lt;br&gt;&lt;br&gt;Tlačítko «Zobrazit plošný diagram» překryje oba diagramy, abyste našli největší a nejmenší (nebo záporné) rozdíly.&lt;br&gt;&lt;br&gt;Procento energetické rezervy je experimentální a zatím nemá normy.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands.&lt;br&gt;&lt;br&gt;Dimmed columns mean an imbalance below 20% (normal), highlighted columns an imbalance over 20%. A temporary imbalance is a normal adaptation: look for columns that are imbalanced in several scans (one scan in four may be a temporary adaptation). An imbalance over 40% is significant even in one scan (its value is on the &quot;Organs energy&quot; tab).&lt;br&gt;&lt;br&gt;&lt;i&gt;Hint:&lt;/i&gt; concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>Seznam orgánů a systémů, které mají sektory na obou rukou.&lt;br&gt;&lt;br&gt;Ztlumené sloupce znamenají nerovnováhu pod 20 % (normální), zvýrazněné sloupce nerovnováhu nad 20 %. Dočasná nerovnováha je normální adaptace: hledejte sloupce, které jsou v nerovnováze ve více skenech (jeden sken ze čtyř může být dočasnou adaptací). Nerovnováha nad 40 % je významná i v jediném skenu (její hodnota je na kartě &quot;Energie orgánů&quot;).&lt;br&gt;&lt;br&gt;&lt;i&gt;Tip:&lt;/i&gt; soustřeďte se nejvýše na 3 orgány s největší nerovnováhou.</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;&lt;br&gt;The values equal those of the &quot;Balance&quot; tab and the &quot;Energy reserve&quot; diagrams, plus the averages of the systems. The left square shows the Energy, the right square the Balance; the values follow the name in brackets in the same order. Most digestive organs have sectors on one hand only and therefore show the Energy alone.</source>
        <translation>Úplný seznam orgánů a systémů s odpovídajícími úrovněmi energie a rovnováhy.&lt;br&gt;&lt;br&gt;Hodnoty odpovídají kartě &quot;Rovnováha&quot; a diagramům &quot;Energetická rezerva&quot; a navíc průměrům systémů. Levý čtverec ukazuje energii, pravý čtverec rovnováhu; hodnoty následují za názvem v závorkách ve stejném pořadí. Většina trávicích orgánů má sektory jen na jedné ruce, a proto ukazuje pouze energii.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.&lt;br&gt;&lt;br&gt;Without a date of birth on the card the Biorhythms tab is not shown. Each cycle has its own wavelength. You can choose the months of the forecast. Days when all three cycles are at the bottom may be difficult for the person.</source>
        <translation>Tento graf závisí na datu narození, protože všechny 3 biorytmy – fyzický, emoční a intelektuální – se počítají od tohoto data.&lt;br&gt;&lt;br&gt;Bez data narození na kartě se karta Biorytmy nezobrazí. Každý cyklus má vlastní délku vlny. Můžete zvolit měsíce předpovědi. Dny, kdy jsou všechny tři cykly na dně, mohou být pro člověka obtížné.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Načítání...</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Uložit hudbu</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(hudba)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>Soubory MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Vytvořit hudbu podle vyrovnanosti tohoto centra</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Vytvořit hudbu podle vyrovnanosti této čakry</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(produkty)</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Orgány</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Zub</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Sbalit</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>server</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Stažení se nezdařilo: %1</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energetické pole)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Soubory PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>Obrázek nebylo možné uložit:
%1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Uložit energetické pole</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(plošný diagram)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(energetický diagram)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(rovnováha %1)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(energie orgánů)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(jin jang)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(biorytmy)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(prsty)</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(rovnováha orgánů)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Vyberte složku pro uložení obrázků</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Tyto obrázky nebylo možné uložit:
%1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(Závěry)</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Lumetra parameters and characterizes the level of physiological stress.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Calm&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Increased&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very high&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Excessive&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy of the whole body:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Decreased&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Heightened&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Balance sympathetic/parasympathetic&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; Joules) – the energy difference of the left and the right side:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Medium&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Resilience&lt;/b&gt; – the ability to recover after stress:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy Reserve&lt;/b&gt; – the energy the body can draw on:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;low level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;lowered level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;averaged level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;normal level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;high level&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;&lt;b&gt;Index stresu&lt;/b&gt; se počítá ze souboru parametrů Lumetra a charakterizuje úroveň fyziologického stresu.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Klid&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimální&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Zvýšený&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Vysoký&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Velmi vysoký&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Nadměrný&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energie&lt;/b&gt; – energie celého těla:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Nízká&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Snížená&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimální&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Zvýšená&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Vysoká&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rovnováha sympatikus/parasympatikus&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; J) – rozdíl energie levé a pravé strany:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimální&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Střední&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Vysoká&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Odolnost&lt;/b&gt; – schopnost zotavit se po stresu:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimální&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Nízká&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energetická rezerva&lt;/b&gt; – energie, z níž může tělo čerpat:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;nízká úroveň&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;snížená úroveň&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;průměrná úroveň&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;normální úroveň&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;vysoká úroveň&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>Energetická rezerva* %1%</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Pro individuální hudbu potřebujete Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>Partner products</source>
        <translation>Produkty partnera</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <source>Reformer</source>
        <translation>Reformátor</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>Výkonný typ</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>Individualista</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Zkoumající</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>Nadšenec</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>Mírotvůrce</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>Loajalista</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>Vyzyvatel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Reformer is moved by a deep wish to be good, to live with integrity and to set right what is wrong. At its core lies the fear of being corrupt, flawed or blameworthy, so it holds itself to high standards and watches its own impulses closely. Its energy is associated with the root centre, the base of stability, security and groundedness: when this centre is steady, the Reformer&apos;s ideals rest on firm ground instead of on constant effort.</source>
        <translation>&lt;b&gt;Typ 1 – Reformátor&lt;/b&gt;&lt;br&gt;&lt;br&gt;Reformátora pohání hluboké přání být dobrý, žít poctivě a napravovat to, co je špatné. V jeho jádru leží strach, že je zkažený, vadný nebo hodný pokárání, a proto si klade vysoké nároky a bedlivě hlídá vlastní popudy. Jeho energie souvisí s kořenovým centrem, základem stability, bezpečí a ukotvenosti: když je toto centrum pevné, ideály Reformátora stojí na pevné půdě, a ne na neustálém úsilí.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Helper is moved by the wish to be loved and to feel needed, and it reaches out to people with warmth, attention and practical care. Its core fear is to be unwanted or unworthy of love for its own sake, so it may measure its value by what it gives. Its energy is associated with the heart centre, the place of love, compassion and connection: when this centre is open in both directions, giving and receiving flow with the same ease.</source>
        <translation>&lt;b&gt;Typ 2 – Pomocník&lt;/b&gt;&lt;br&gt;&lt;br&gt;Pomocníka pohání přání být milován a cítit se potřebný, a proto se k lidem obrací s vřelostí, pozorností a praktickou péčí. Jeho základním strachem je, že bude nechtěný nebo nehodný lásky jen kvůli sobě samému, a tak může svou hodnotu měřit tím, co dává. Jeho energie souvisí se srdečním centrem, místem lásky, soucitu a sounáležitosti: když je toto centrum otevřené oběma směry, dávání i přijímání plyne stejně lehce.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Achiever is moved by the wish to be valuable, admired and successful, and it has a rare gift for setting goals and reaching them. Its core fear is to be worthless without its accomplishments, so it can come to confuse who it is with what it does. Its energy is associated with the solar plexus, the centre of personal power, confidence and self-esteem: when this centre is healthy, drive comes from genuine worth rather than from the need for recognition.</source>
        <translation>&lt;b&gt;Typ 3 – Výkonný typ&lt;/b&gt;&lt;br&gt;&lt;br&gt;Výkonný typ je poháněn přáním být hodnotný, obdivovaný a úspěšný a má vzácný dar stanovit si cíle a dosáhnout jich. Jeho základním strachem je, že bez svých úspěchů nemá žádnou cenu, a proto si může začít plést to, kým je, s tím, co dělá. Jeho energie souvisí se solárním plexem, centrem osobní síly, sebedůvěry a sebeúcty: když je toto centrum zdravé, jeho hnací síla vychází ze skutečné hodnoty, a ne z potřeby uznání.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Individualist is moved by the wish to find its true identity and to live a life of meaning and beauty. Its core fear is to have no significance of its own, to be ordinary or to lack something that others seem to have. Its energy is associated with the throat centre, the centre of authentic self-expression, communication and truth-telling: when this centre flows freely, deep feelings find words, art and honest conversation instead of staying locked inside.</source>
        <translation>&lt;b&gt;Typ 4 – Individualista&lt;/b&gt;&lt;br&gt;&lt;br&gt;Individualistu pohání přání najít svou pravou identitu a žít život plný smyslu a krásy. Jeho základním strachem je, že nemá žádný vlastní význam, že je obyčejný nebo že mu chybí něco, co ostatní zdánlivě mají. Jeho energie souvisí s krčním centrem, centrem autentického sebevyjádření, komunikace a pravdivosti: když toto centrum volně proudí, hluboké city nacházejí cestu do slov, umění a upřímného rozhovoru, místo aby zůstaly uzavřené uvnitř.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Investigator is moved by the wish to understand the world and to be capable and competent in it. Its core fear is to be helpless, overwhelmed or intruded upon, so it guards its time, energy and privacy with care. Its energy is associated with the brow centre, the centre of insight, perception and inner knowledge: when this centre is clear, keen observation matures into wisdom that can be shared and applied rather than kept at a safe distance.</source>
        <translation>&lt;b&gt;Typ 5 – Zkoumající&lt;/b&gt;&lt;br&gt;&lt;br&gt;Zkoumajícího pohání přání porozumět světu a být v něm schopný a kompetentní. Jeho základním strachem je bezmoc, zahlcení nebo narušení soukromí, a proto pečlivě střeží svůj čas, energii a soukromí. Jeho energie souvisí s čelním centrem, centrem vhledu, vnímání a vnitřního poznání: když je toto centrum jasné, bystré pozorování dozrává v moudrost, kterou lze sdílet a uplatnit, místo aby zůstávala v bezpečné vzdálenosti.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Loyalist is moved by the wish for security, support and guidance, and it gives great commitment to the people and groups it trusts. Its core fear is to be left without support, alone in an unpredictable world, so it scans ahead for what could go wrong. Its energy is associated with the root centre in its aspect of basic trust, security and safety: when this foundation is firm, vigilance relaxes into calm confidence in oneself and in life.</source>
        <translation>&lt;b&gt;Typ 6 – Loajalista&lt;/b&gt;&lt;br&gt;&lt;br&gt;Loajalistu pohání touha po bezpečí, podpoře a vedení a lidem i skupinám, kterým důvěřuje, se věnuje s velkým nasazením. Jeho základním strachem je, že zůstane bez opory, sám v nepředvídatelném světě, a proto dopředu vyhlíží, co by se mohlo pokazit. Jeho energie souvisí s kořenovým centrem v jeho podobě základní důvěry, jistoty a bezpečí: když je tento základ pevný, ostražitost povolí a změní se v klidnou důvěru v sebe i v život.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Enthusiast is moved by the wish to be happy, satisfied and free, and it meets life with curiosity, humour and a quick, inventive mind. Its core fear is to be deprived, trapped or stuck in pain, so it keeps many options open and moves on when things become heavy. Its energy is associated with the sacral centre, the centre of pleasure, spontaneity, creativity and emotional fluidity: when this centre is balanced, joy becomes deep and lasting rather than restless.</source>
        <translation>&lt;b&gt;Typ 7 – Nadšenec&lt;/b&gt;&lt;br&gt;&lt;br&gt;Nadšence pohání přání být šťastný, spokojený a svobodný a k životu přistupuje se zvědavostí, humorem a rychlou, vynalézavou myslí. Jeho základním strachem je, že o něco přijde, uvízne v pasti nebo zůstane v bolesti, a proto si nechává otevřeno mnoho možností a jde dál, jakmile začne být těžko. Jeho energie souvisí se sakrálním centrem, centrem potěšení, spontánnosti, tvořivosti a citové plynulosti: když je toto centrum v rovnováze, radost se stává hlubokou a trvalou, a ne neklidnou.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Challenger is moved by the wish to protect itself and those it cares for, and to stay in charge of its own life. Its core fear is to be harmed, controlled or at the mercy of others, so it meets the world with directness and strength. Its energy is associated with the solar plexus in its aspect of will, autonomy and assertive energy: when this centre is balanced, raw power becomes steady, generous leadership that makes room for others.</source>
        <translation>&lt;b&gt;Typ 8 – Vyzyvatel&lt;/b&gt;&lt;br&gt;&lt;br&gt;Vyzyvatele pohání přání chránit sebe i ty, na kterých mu záleží, a mít vlastní život pevně v rukou. Jeho základním strachem je, že mu někdo ublíží, bude ho ovládat nebo že bude vydán na milost druhým, a proto světu čelí přímostí a silou. Jeho energie souvisí se solárním plexem v jeho podobě vůle, samostatnosti a průbojné energie: když je toto centrum v rovnováze, syrová síla se mění v klidné, velkorysé vedení, které dává prostor druhým.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Peacemaker is moved by the wish for inner stability and peace of mind, and for harmony with the people and the world around it. Its core fear is loss and separation, so it tends to avoid conflict and to blend with the wishes of others. Its energy is associated with the crown centre, the centre of unity, transcendence and spiritual peace: when this centre is awake, the Peacemaker&apos;s calm is alive and present rather than a way of falling asleep to itself.</source>
        <translation>&lt;b&gt;Typ 9 – Mírotvůrce&lt;/b&gt;&lt;br&gt;&lt;br&gt;Mírotvůrce pohání touha po vnitřní stabilitě a duševním klidu a po souladu s lidmi a se světem kolem sebe. Jeho základním strachem je ztráta a odloučení, a proto má sklon vyhýbat se konfliktům a splývat s přáními druhých. Jeho energie souvisí s korunním centrem, centrem jednoty, přesahu a duchovního míru: když je toto centrum bdělé, klid Mírotvůrce je živý a přítomný, a ne způsob, jak usnout sám pro sebe.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the inner critic takes over. The Reformer becomes rigid and demanding, first with itself and then with everyone nearby, and small mistakes feel like proof of failure. Anger is rarely shown openly; it is held back behind politeness and self-control and tends to settle in the body as tension in the jaw, shoulders and lower back. Work turns into an endless list of corrections, rest feels undeserved, and pleasure is put off until everything is perfect, which never happens. It may lecture others or insist on one right way, and then feel lonely behind its own standards. Grounding helps a great deal here: slow walks, time barefoot on the earth and a steady daily routine that includes real breaks. Allowing something to be good enough, naming frustration calmly before it hardens into resentment and treating oneself with the patience one would offer a friend let the energy settle and flow again.</source>
        <translation>Když je energie tohoto typu zablokovaná nebo přehnaně aktivní, převezme vládu vnitřní kritik. Reformátor se stává strnulým a náročným, nejprve k sobě a pak ke všem kolem, a drobné chyby mu připadají jako důkaz selhání. Hněv dává najevo jen zřídka; drží ho za zdvořilostí a sebeovládáním a ten se pak usazuje v těle jako napětí v čelisti, ramenou a bedrech. Práce se mění v nekonečný seznam oprav, odpočinek se zdá nezasloužený a radost se odkládá, dokud nebude všechno dokonalé, což nikdy nenastane. Může druhé poučovat nebo trvat na jediné správné cestě a pak se cítit osamělý za svými vlastními měřítky. Velmi zde pomáhá uzemnění: pomalé procházky, čas naboso na zemi a stálý denní režim, který zahrnuje skutečné přestávky. Dovolit něčemu být dost dobré, klidně pojmenovat frustraci dřív, než ztvrdne v zášť, a jednat se sebou s trpělivostí, jakou bychom věnovali příteli, pomáhá energii se usadit a znovu proudit.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, giving stops being free. The Helper begins to give in order to be loved, anticipates everyone&apos;s needs except its own and quietly keeps count of what it has done. When the care is not returned or noticed, hurt and resentment grow, sometimes voiced as complaints or gentle pressure, sometimes swallowed until they turn into exhaustion. It finds it hard to say no, to ask for help or to accept a compliment, and its sense of worth rises and falls with other people&apos;s moods. The chest may feel tight and the breath shallow, and tiredness builds up because its own rest always comes last. Balance starts with turning some of the attention inward: noticing one&apos;s own needs each day, receiving help without repaying it at once and setting kind but clear limits. Care that includes oneself is more honest and lasts longer.</source>
        <translation>Když je energie tohoto typu zablokovaná nebo přehnaně aktivní, dávání přestává být svobodné. Pomocník začne dávat proto, aby byl milován, předvídá potřeby všech kromě svých a potichu si počítá, co všechno udělal. Když péče není opětována nebo si jí nikdo nevšimne, roste zranění a zahořklost, někdy vyslovené jako výčitky nebo jemný nátlak, jindy spolknuté, až se promění ve vyčerpání. Těžko říká ne, žádá o pomoc nebo přijímá pochvalu a jeho pocit vlastní hodnoty stoupá a klesá s náladami ostatních. Hrudník se může zdát stažený a dech mělký a únava se hromadí, protože jeho vlastní odpočinek přichází vždy až naposled. Rovnováha začíná obrácením části pozornosti dovnitř: každý den si všímat vlastních potřeb, přijímat pomoc, aniž bychom ji hned spláceli, a stanovovat laskavé, ale jasné hranice. Péče, která zahrnuje i nás samotné, je upřímnější a vydrží déle.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Achiever identifies with its results and its image. Days fill with tasks, targets and comparison, and the inner question changes from how it feels to how it looks. It can work past every sign of tiredness, skip meals and sleep, and adapt itself to whatever seems to earn approval, until it loses touch with its real feelings and wishes. A pause may feel threatening, so rest is treated as wasted time, and success brings less satisfaction than expected. Competitiveness can push people away. A blocked solar plexus may show the opposite way, as low confidence, procrastination and a fear of being seen. It helps to slow the pace on purpose, to keep some time each week free of goals and to ask regularly what one truly wants rather than what would impress. Being valued for who one is, not for what one achieves, restores the inner fire.</source>
        <translation>Když je energie tohoto typu zablokovaná nebo přehnaně aktivní, Výkonný typ se ztotožňuje se svými výsledky a se svým obrazem. Dny se plní úkoly, cíli a srovnáváním a vnitřní otázka se mění z toho, jak se cítí, na to, jak vypadá. Dokáže pracovat přes všechny známky únavy, vynechávat jídlo i spánek a přizpůsobovat se všemu, co zdánlivě přináší uznání, až ztratí kontakt se svými skutečnými pocity a přáními. Pauza může působit ohrožujícím dojmem, takže odpočinek považuje za ztracený čas a úspěch přináší menší uspokojení, než čekal. Soutěživost může lidi odrazovat. Zablokovaný solární plexus se může projevit i opačně, jako nízká sebedůvěra, odkládání a strach být viděn. Pomáhá vědomě zpomalit tempo, nechat si každý týden trochu času bez cílů a pravidelně se ptát, co opravdu chceme, a ne co by zapůsobilo. Být ceněn za to, kým je, a ne za to, čeho dosáhl, znovu rozdmýchá vnitřní oheň.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Individualist turns inward and becomes absorbed in its moods. It may feel misunderstood and different from everyone, long for what seems to be missing and compare its life with the lives of others. Feelings are replayed rather than expressed, and everyday tasks seem flat next to the inner drama. The throat may feel tight and words do not come, or they come out in sudden, dramatic bursts. Withdrawal protects it from being hurt, but it also deepens loneliness and melancholy, and creative work may stop because nothing feels authentic enough. Balance returns through simple, honest expression: saying plainly what one feels, writing, singing or humming, and creating something small every day without judging it. Gentle routines and time in nature help the heart feel at home in ordinary life again.</source>
        <translation>Když je energie tohoto typu zablokovaná nebo přehnaně aktivní, Individualista se obrací do sebe a propadá svým náladám. Může se cítit nepochopený a jiný než všichni ostatní, toužit po tom, co se zdá chybět, a srovnávat svůj život se životy druhých. City si přehrává znovu a znovu, místo aby je vyjádřil, a všední povinnosti působí vedle vnitřního dramatu ploše. Hrdlo se může zdát sevřené a slova nepřicházejí, nebo vyjdou v náhlých, dramatických výbuších. Stažení do sebe ho chrání před zraněním, ale zároveň prohlubuje osamělost a melancholii a tvůrčí práce se může zastavit, protože nic nepůsobí dost autenticky. Rovnováha se vrací skrze prosté, upřímné vyjádření: říct jednoduše, co cítíme, psát, zpívat nebo si broukat a každý den vytvořit něco malého, aniž bychom to hodnotili. Jemné rituály a čas v přírodě pomáhají srdci znovu se cítit doma ve všedním životě.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Investigator retreats into the mind. It collects information, analyses and prepares, yet hesitates to act, as if it could never know enough to begin. Time, energy and feelings are rationed, and contact with people may feel like a demand on limited reserves. It can become detached or secretive, lose touch with the body and forget to eat, move or sleep on time. Thoughts keep circling late into the night, and the head feels heavy while the rest of the body feels distant. When the brow centre is overloaded, insight turns into overthinking; when it is blocked, the inner sense of direction becomes clouded. Helpful steps are practical and physical: regular movement, simple meals at fixed times, quiet periods without screens and sharing an idea with a trusted person before it feels finished.</source>
        <translation>Když je energie tohoto typu zablokovaná nebo přehnaně aktivní, Zkoumající se stahuje do hlavy. Sbírá informace, analyzuje a připravuje se, ale váhá jednat, jako by nikdy nemohl vědět dost na to, aby začal. Čas, energii i city přiděluje na příděl a kontakt s lidmi může vnímat jako nárok na omezené zásoby. Může se stát odtažitým nebo uzavřeným, ztratit kontakt s tělem a zapomínat včas jíst, hýbat se nebo spát. Myšlenky krouží až do pozdní noci, hlava je těžká, zatímco zbytek těla se zdá vzdálený. Když je čelní centrum přetížené, vhled se mění v přemítání; když je zablokované, vnitřní smysl pro směr se zakalí. Pomocné kroky jsou praktické a tělesné: pravidelný pohyb, jednoduchá jídla v pevně danou dobu, tiché chvíle bez obrazovek a sdílení nápadu s důvěryhodným člověkem dřív, než se zdá hotový.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Loyalist&apos;s vigilance turns into anxiety. It imagines what could go wrong, checks and rechecks, and looks for certainty in rules, authorities or other people, only to doubt them in turn. Trust and suspicion alternate quickly, so it may cling to support one day and rebel against it the next. Decisions are postponed while the mind keeps asking for reassurance that never quite arrives. The body lives on alert: the belly is tense, sleep is light and the legs may feel restless, as if the ground were not steady. Such constant worry is tiring for the person and for those close to it. Balance starts with the body and the present moment: slow breathing into the belly, feeling the feet on the floor and a predictable daily rhythm. Small decisions taken on one&apos;s own judgement, and noticing how often things turned out well, rebuild trust step by step.</source>
        <translation>Když je energie tohoto typu zablokovaná nebo přehnaně aktivní, ostražitost Loajalisty se mění v úzkost. Představuje si, co by se mohlo pokazit, kontroluje a znovu kontroluje a hledá jistotu v pravidlech, autoritách nebo jiných lidech, jen aby o nich vzápětí začal pochybovat. Důvěra a podezíravost se rychle střídají, takže se jeden den může podpory držet a druhý den se proti ní bouřit. Rozhodnutí se odkládají, zatímco mysl stále žádá ujištění, které nikdy úplně nepřijde. Tělo žije v pohotovosti: břicho je napjaté, spánek lehký a nohy mohou být neklidné, jako by půda nebyla pevná. Taková neustálá starost vyčerpává jeho samotného i jeho blízké. Rovnováha začíná u těla a přítomného okamžiku: pomalým dýcháním do břicha, vnímáním chodidel na podlaze a předvídatelným denním rytmem. Malá rozhodnutí učiněná podle vlastního úsudku a všímání si, jak často věci dopadly dobře, krok za krokem obnovují důvěru.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Enthusiast runs from one experience to the next. Plans multiply, attention scatters, and projects are dropped as soon as something more exciting appears. Boredom and sadness are avoided through constant stimulation: more activity, more entertainment, more plans for the future. Beneath the cheerful surface, restlessness grows, and commitments may feel like traps. The body can be overstimulated and tired at the same time, with irregular sleep and early signs of fatigue ignored. When the sacral centre is blocked instead, joy and creativity go flat and life feels dull. Balance comes from staying with one thing long enough to feel it fully: finishing what was started, allowing quiet evenings, noticing feelings without escaping them and savouring simple pleasures slowly. Depth, not quantity, brings the satisfaction it is looking for.</source>
        <translation>Když je energie tohoto typu zablokovaná nebo přehnaně aktivní, Nadšenec běží od jednoho zážitku k dalšímu. Plány se množí, pozornost se tříští a projekty opouští, jakmile se objeví něco vzrušujícího. Nudě a smutku se vyhýbá neustálou stimulací: víc činností, víc zábavy, víc plánů do budoucna. Pod veselým povrchem roste neklid a závazky mohou připadat jako pasti. Tělo může být zároveň přestimulované i unavené, s nepravidelným spánkem a přehlíženými prvními známkami únavy. Je-li naopak zablokované sakrální centrum, radost a tvořivost ochabnou a život se zdá fádní. Rovnováha přichází, když zůstane u jedné věci dost dlouho na to, aby ji plně prožil: dokončí, co začal, dopřeje si klidné večery, všímá si pocitů, aniž by před nimi utíkal, a pomalu si vychutnává prosté radosti. Uspokojení, které hledá, přináší hloubka, ne množství.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Challenger&apos;s strength turns into control. It pushes harder, confronts quickly and finds it difficult to accept limits, whether set by others or by its own body. Anger flares easily and vulnerability hides behind toughness, so people nearby may feel overpowered rather than protected. It may take on too much, ignore tiredness and treat rest as weakness, living in constant readiness to fight. Excess may appear in work, food or other habits, as if intensity were the only way to feel alive. When the will is blocked instead, it feels powerless, and the unused energy turns into irritation. Balance returns when strength is used with awareness: pausing before reacting, channelling intensity into physical activity and allowing trusted people to see softer feelings and to help. Protecting rather than dominating restores the generous heart behind its power.</source>
        <translation>Když je energie tohoto typu zablokovaná nebo přehnaně aktivní, síla Vyzyvatele se mění v kontrolu. Tlačí víc, rychle jde do konfrontace a těžko přijímá hranice, ať už je stanoví druzí, nebo jeho vlastní tělo. Hněv snadno vzplane a zranitelnost se skrývá za tvrdostí, takže lidé v jeho blízkosti se mohou cítit spíš převálcovaní než chránění. Může si toho brát příliš, přehlížet únavu a považovat odpočinek za slabost, žít v neustálé připravenosti k boji. Nestřídmost se může projevit v práci, jídle nebo jiných návycích, jako by intenzita byla jediným způsobem, jak se cítit naživu. Je-li naopak zablokovaná vůle, cítí se bezmocný a nevyužitá energie se mění v podrážděnost. Rovnováha se vrací, když sílu používá vědomě: zastaví se, než zareaguje, usměrní intenzitu do pohybu a dovolí blízkým lidem vidět jemnější city a pomoci mu. Chránit místo ovládat obnovuje velkorysé srdce, které se skrývá za jeho silou.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked, the Peacemaker falls asleep to itself. It avoids conflict by agreeing, postpones its own priorities and fills the day with routine or small distractions instead of what truly matters. It may lose touch with its wishes, opinions and even its anger, which then comes out as quiet stubbornness. Inertia sets in: the body feels heavy, getting started is hard, and time passes without a sense of direction. Outer calm hides inner numbness, and relationships stay pleasant but distant. When the energy is overactive, it may drift into dreams and abstract ideas, far from the body and everyday life. Balance begins with small, concrete steps: naming one personal wish each day and acting on it, moving the body regularly, keeping a simple structure for the day and saying no when something does not fit. Real peace includes oneself.</source>
        <translation>Když je energie tohoto typu zablokovaná, Mírotvůrce usíná sám pro sebe. Konfliktům se vyhýbá tím, že souhlasí, odkládá své vlastní priority a den vyplňuje rutinou nebo drobným rozptýlením místo toho, na čem skutečně záleží. Může ztratit kontakt se svými přáními, názory, a dokonce i se svým hněvem, který se pak projevuje jako tichá tvrdohlavost. Nastupuje netečnost: tělo je těžké, začít je obtížné a čas plyne bez pocitu směru. Vnější klid skrývá vnitřní otupělost a vztahy zůstávají příjemné, ale vzdálené. Když je energie přehnaně aktivní, může se ztrácet ve snech a abstraktních představách, daleko od těla a všedního života. Rovnováha začíná malými, konkrétními kroky: každý den pojmenovat jedno osobní přání a jednat podle něj, pravidelně se hýbat, držet jednoduchou strukturu dne a říct ne, když něco nesedí. Skutečný mír zahrnuje i nás samotné.</translation>
    </message>
    <message>
        <source>In balance, the Reformer is wise, fair and discerning. Its high standards remain, but they are held with patience and humour, and mistakes are seen as part of learning rather than as failures. It acts from a calm sense of purpose, does the right thing without needing to be right, and accepts that people and situations can be imperfect and still good. Its presence is steady and grounded, and others feel they can rely on it. The energy that once went into criticism becomes practical service: it improves what can be improved, lets go of the rest and inspires others by example rather than by correction. Rest and pleasure find their natural place in its day.</source>
        <translation>V rovnováze je Reformátor moudrý, spravedlivý a rozvážný. Jeho vysoké nároky zůstávají, ale nese je s trpělivostí a humorem a chyby vidí jako součást učení, ne jako selhání. Jedná z klidného vědomí smyslu, dělá správnou věc, aniž by potřeboval mít pravdu, a přijímá, že lidé i situace mohou být nedokonalí, a přesto dobří. Jeho přítomnost je stálá a ukotvená a druzí cítí, že se na něj mohou spolehnout. Energie, která dřív šla do kritiky, se stává praktickou službou: zlepšuje, co zlepšit lze, zbytek nechává být a inspiruje druhé příkladem, ne opravováním. Odpočinek a radost nacházejí v jeho dni své přirozené místo.</translation>
    </message>
    <message>
        <source>In balance, the Helper loves without conditions. It gives because it wants to, not because it needs something in return, and it can receive care, help and appreciation with the same openness. It knows its own needs and looks after them, so its warmth is steady rather than draining. Its empathy is accurate: it offers what the other person actually needs, which sometimes means stepping back and trusting them to find their own way. Relationships around it become freer and more honest. The heart centre is open in both directions, and compassion reaches itself as naturally as it reaches others, which gives its kindness a quiet, lasting strength.</source>
        <translation>V rovnováze Pomocník miluje bez podmínek. Dává, protože chce, ne proto, že by potřeboval něco na oplátku, a stejně otevřeně dokáže přijímat péči, pomoc i uznání. Zná své vlastní potřeby a stará se o ně, takže jeho vřelost je stálá a nevyčerpává ho. Jeho empatie je přesná: nabízí to, co druhý skutečně potřebuje, a to někdy znamená ustoupit a důvěřovat, že si najde vlastní cestu. Vztahy kolem něj jsou svobodnější a upřímnější. Srdeční centrum je otevřené oběma směry a soucit dosahuje k němu samému stejně přirozeně jako k druhým, což dává jeho laskavosti tichou, trvalou sílu.</translation>
    </message>
    <message>
        <source>In balance, the Achiever is authentic, self-assured and genuinely inspiring. It still enjoys goals and achievements, but it chooses them by its own values and no longer needs them to prove its worth. It can rest without guilt, admit uncertainty and celebrate the success of others as sincerely as its own. Its energy, confidence and practical skill go into projects that matter, and its efficiency serves people rather than image. Others are encouraged to grow by its example. The solar plexus is warm and steady: self-esteem rests on who it is, and its drive comes from a quiet inner fire rather than from the need to be admired.</source>
        <translation>V rovnováze je Výkonný typ autentický, sebejistý a opravdu inspirující. Stále ho těší cíle a úspěchy, ale volí je podle vlastních hodnot a už je nepotřebuje k tomu, aby dokazoval svou cenu. Umí odpočívat bez pocitu viny, přiznat nejistotu a radovat se z úspěchu druhých stejně upřímně jako ze svého. Jeho energie, sebedůvěra a praktické dovednosti míří do projektů, na kterých záleží, a jeho výkonnost slouží lidem, ne image. Jeho příklad povzbuzuje druhé k růstu. Solární plexus je teplý a stálý: sebeúcta spočívá na tom, kým je, a jeho hnací síla vychází z tichého vnitřního ohně, ne z potřeby být obdivován.</translation>
    </message>
    <message>
        <source>In balance, the Individualist is creative, emotionally honest and deeply humane. It knows its feelings well and can express them clearly and kindly without being carried away by them. Instead of searching for what is missing, it finds meaning and beauty in ordinary life and in its own experience, including the painful parts. Its sensitivity becomes a gift: it understands the emotions of others and helps them feel seen. It speaks its truth simply, listens with care and turns inner life into art or conversation. The throat centre flows freely, and identity rests on authenticity rather than on being different.</source>
        <translation>V rovnováze je Individualista tvořivý, citově upřímný a hluboce lidský. Dobře zná své city a dokáže je vyjádřit jasně a laskavě, aniž by se jimi nechal unést. Místo hledání toho, co chybí, nachází smysl a krásu ve všedním životě a ve vlastní zkušenosti, včetně jejích bolestných stránek. Jeho citlivost se stává darem: rozumí emocím druhých a pomáhá jim cítit se viděni. Svou pravdu říká prostě, naslouchá s péčí a proměňuje vnitřní život v umění nebo rozhovor. Krční centrum volně proudí a identita spočívá na autenticitě, ne na odlišnosti.</translation>
    </message>
    <message>
        <source>In balance, the Investigator is perceptive, clear-minded and visionary. Its curiosity and capacity for deep concentration lead to real understanding, and it is willing to share what it knows in ways others can use. It feels competent enough to engage with the world and trusts that its energy will be renewed. It stays connected to the body and to people, takes part in life instead of only observing it and acts on its insights. Its calm, objective view helps others see situations more clearly. The brow centre is open and quiet: knowledge turns into wisdom, and inner knowing guides decisions with simple, steady confidence.</source>
        <translation>V rovnováze je Zkoumající vnímavý, jasně uvažující a vizionářský. Jeho zvědavost a schopnost hlubokého soustředění vedou ke skutečnému porozumění a je ochoten sdílet, co ví, tak, aby to druzí mohli využít. Cítí se dost kompetentní na to, aby se světem jednal, a důvěřuje, že se jeho energie obnoví. Zůstává ve spojení s tělem i s lidmi, účastní se života, místo aby ho jen pozoroval, a jedná podle svých vhledů. Jeho klidný, objektivní pohled pomáhá druhým vidět situace jasněji. Čelní centrum je otevřené a klidné: poznání se mění v moudrost a vnitřní vědění vede rozhodnutí s prostou, stálou jistotou.</translation>
    </message>
    <message>
        <source>In balance, the Loyalist is courageous, trustworthy and warm. It has found a secure place within itself, so it can trust its own judgement while staying open to good advice. Its gift for foreseeing problems becomes practical wisdom: it prepares sensibly and then lets go of worry. It is committed to the people and causes it believes in, and it creates cooperation, safety and a sense of belonging around it. Doubt no longer holds it back; it can act even when not everything is certain. The root centre feels firm and settled, the body relaxed and alert, and its loyalty is given freely rather than out of fear of being left alone.</source>
        <translation>V rovnováze je Loajalista odvážný, spolehlivý a vřelý. Našel v sobě bezpečné místo, takže může důvěřovat vlastnímu úsudku, a přitom zůstat otevřený dobré radě. Jeho dar předvídat problémy se stává praktickou moudrostí: rozumně se připraví a pak starosti pustí. Je oddaný lidem a věcem, v které věří, a kolem sebe vytváří spolupráci, bezpečí a pocit sounáležitosti. Pochybnosti ho už nebrzdí; dokáže jednat, i když není všechno jisté. Kořenové centrum je pevné a usazené, tělo uvolněné a bdělé a jeho věrnost je dávána svobodně, ne ze strachu, že zůstane sám.</translation>
    </message>
    <message>
        <source>In balance, the Enthusiast is joyful, grateful and deeply present. Its curiosity and creativity remain, but they are focused: it can stay with one experience, one person or one project and find richness there. It accepts that life includes difficult feelings and can go through them without running away, which makes its happiness real and lasting. Its many ideas turn into concrete achievements, and its optimism lifts the people around it. It enjoys simple pleasures fully and knows when enough is enough. The sacral centre flows freely: spontaneity and playfulness are balanced by steadiness, and contentment comes from within.</source>
        <translation>V rovnováze je Nadšenec radostný, vděčný a hluboce přítomný. Jeho zvědavost a tvořivost zůstávají, ale jsou soustředěné: dokáže zůstat u jednoho zážitku, jednoho člověka nebo jednoho projektu a najít v nich bohatství. Přijímá, že život zahrnuje i těžké pocity, a dokáže jimi projít, aniž by utekl, díky čemuž je jeho štěstí skutečné a trvalé. Jeho četné nápady se mění v konkrétní výsledky a jeho optimismus povznáší lidi kolem. Naplno si užívá prosté radosti a ví, kdy je dost. Sakrální centrum volně proudí: spontánnost a hravost vyvažuje stálost a spokojenost vychází zevnitř.</translation>
    </message>
    <message>
        <source>In balance, the Challenger is generous, protective and big-hearted. Its great strength is used with restraint and for the good of others: it stands up for those who cannot defend themselves and makes room in which people can grow. It is confident enough to show its softer side, to admit mistakes and to let others lead when that is right. Its directness is honest without being harsh, and its presence gives a sense of safety. It respects the limits of its own body and rests when needed. Will and heart work together: autonomy and assertive energy serve a larger purpose, and its leadership is both strong and kind.</source>
        <translation>V rovnováze je Vyzyvatel štědrý, ochranitelský a velkorysý. Svou velkou sílu používá se zdrženlivostí a ve prospěch druhých: zastává se těch, kdo se nemohou bránit, a vytváří prostor, v němž mohou lidé růst. Je dost sebejistý na to, aby ukázal svou jemnější stránku, přiznal chyby a nechal vést druhé, když je to správné. Jeho přímost je upřímná, aniž by byla tvrdá, a jeho přítomnost dává pocit bezpečí. Respektuje hranice vlastního těla a odpočívá, když je to třeba. Vůle a srdce spolupracují: samostatnost a průbojná energie slouží většímu cíli a jeho vedení je silné i laskavé zároveň.</translation>
    </message>
    <message>
        <source>In balance, the Peacemaker is serene, present and fully awake to its own life. Its peace is no longer bought by avoiding conflict; it can hold its own position calmly and still listen to others with real openness. It knows what it wants and acts on it with steady energy, while remaining patient and accepting. People feel at ease with it, and it has a natural gift for bringing different views together. It is connected to the body, to others and to something larger than itself. The crown centre is open, and its calm is alive: unity and spiritual peace are felt in everyday life, not only in quiet moments.</source>
        <translation>V rovnováze je Mírotvůrce vyrovnaný, přítomný a plně probuzený pro svůj vlastní život. Jeho mír už není vykoupen vyhýbáním se konfliktům; dokáže klidně zastávat vlastní postoj, a přesto naslouchat druhým se skutečnou otevřeností. Ví, co chce, a jedná podle toho s vyrovnanou energií, přičemž zůstává trpělivý a přijímající. Lidé se v jeho přítomnosti cítí dobře a má přirozený dar spojovat různé pohledy. Je ve spojení s tělem, s druhými i s něčím větším, než je on sám. Korunní centrum je otevřené a jeho klid je živý: jednotu a duchovní mír prožívá ve všedním životě, nejen v tichých chvílích.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>Odchylka</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>r. j.</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzita</translation>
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
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Vytvořeno (délka)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Vytvořeno</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Poslední skeny</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porovnat</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Odeslat...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Odeslat uživateli</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Filtrovat podle data</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Filtrovat podle typu</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Vyjmout pro vložení do jiné karty</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Vložit měření</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Štítek</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Pište pro hledání...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Přidat poznámku</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Uložit změny</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Pište text...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Zadejte PŘIHLAŠOVACÍ JMÉNO uživatele programu %1, kterému chcete měření odeslat.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Chyba při odesílání měření.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Měření již bylo odesláno.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Neplatné přihlašovací jméno.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>Měření bylo odesláno.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Smazat měření?</translation>
    </message>
    <message>
        <source>These experiments are not downloaded yet and were left out: %1</source>
        <translation>Tato měření ještě nejsou stažena a byla vynechána: %1</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Vytvořeno (délka)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Vytvořeno</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Načítání...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Chyba při načítání souboru měření.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Stažení se nezdařilo: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Stažený soubor je poškozený.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Energetické skeny</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Od uživatele</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Vytvořeno (délka)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Vytvořeno</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Přijaté skeny</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Before-After</source>
        <translation>Před a po</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Meditační sken</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Chyba připojení k serveru. Zkontrolujte připojení k internetu.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>Neplatná návratová hodnota.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Možnosti exportu</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sektory</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Zrušit výběr</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celý obrázek</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Vyberte alespoň jeden parametr a sektor</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Načítání obrázků...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Změnit velikost obrázku...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Kopírovat obrázek do schránky</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Vybrat obrázek</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>Obrázky JPEG (*.jpg *jpeg)
Obrázky PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>Novinky</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Přečíst vše</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>Celý obrázek</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Pravé oko</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Pravé ucho, nos, čelistní dutina</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Čelist, zuby vpravo</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Štítná žláza, hrdlo, hrtan, průdušnice</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Čelist, zuby vlevo</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Levé ucho, nos, čelistní dutina</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Levé oko</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Mozková zóna (kůra)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Páteř – krční oblast</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Páteř – hrudní oblast</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Páteř – bederní oblast</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Kost křížová, prostata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Kost křížová</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Kostrč, malá pánev, prostata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Kostrč, malá pánev</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Slepé střevo</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Červovitý přívěsek</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Vzestupný tračník</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Příčný tračník</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Hrudní oblast, dýchací soustava</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Imunitní systém</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Žlučník</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Játra</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Pravá ledvina</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Srdečně-cévní soustava</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Mozková zóna (cévy)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hypofýza</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Štítná žláza</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Slinivka břišní</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Nadledvina</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Močopohlavní soustava</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Slezina</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Nervová soustava</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hypotalamus</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifýza</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Dvanáctník</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Kyčelník</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Dýchací soustava</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Mléčné žlázy, dýchací soustava</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Srdce</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Věnčité cévy</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Sestupný tračník</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Esovitá klička</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Konečník, prostata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Konečník</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Levá ledvina</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Břišní oblast</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Levá část srdce</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Lačník</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Pravá část srdce</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Upravit obrázek</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Odebrat snímek prstu</translation>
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
        <translation>Název</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Prst</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Plocha (K)</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energie (K)</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Vnitřní plocha</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Vnitřní šum</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Vnitřní šum (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzita</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Normovaná plocha</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>KE</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>KT</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Délka vnitřního obrysu</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Délka vnějšího obrysu</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Plocha vnějšího obrysu</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Poloměr vnitřního obrysu</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Poloměr vnějšího obrysu</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Úroveň šumu</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Počáteční úhel</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Koncový úhel</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Plocha (K)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Vnitřní plocha</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Vnitřní šum</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Vnitřní šum (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzita</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Normovaná plocha</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>KE</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>KT</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Délka vnitřního obrysu</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Délka vnějšího obrysu</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Plocha vnějšího obrysu</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Poloměr vnitřního obrysu</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Poloměr vnějšího obrysu</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energie (K)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Počáteční index obrysu</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Koncový index obrysu</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Pravý palec</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Pravý ukazováček</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Pravý prostředníček</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Pravý prsteníček</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Pravý malíček</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Levý palec</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Levý ukazováček</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Levý prostředníček</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Levý prsteníček</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Levý malíček</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Palec pravé ruky</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Ukazováček pravé ruky</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Prostředníček pravé ruky</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Prsteníček pravé ruky</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Malíček pravé ruky</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Palec levé ruky</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Ukazováček levé ruky</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Prostředníček levé ruky</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Prsteníček levé ruky</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Malíček levé ruky</translation>
    </message>
</context>
<context>
    <name>FingerWindows</name>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Soubor %1 nebylo možné zapsat.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Žádný obrázek</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>Možnosti zprávy</translation>
    </message>
    <message>
        <source>About Lumetra</source>
        <translation>O programu Lumetra</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Životní styl</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Energetické pole</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Plošný diagram</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energetický diagram</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energetická rovnováha</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervová centra</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakry</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dóši</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>description</source>
        <translation>popis</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zuby</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorytmy</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Meridiány jin – jang</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Funkční stav orgánů a systémů</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Náhled obrázku</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Žádný obrázek</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Počet pixelů</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzita</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>Úhel (stupně)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Vzdálenost</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Vnitřní obrys</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Vnější obrys</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Šířka záře</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Chyba připojení k serveru. Zkontrolujte připojení k internetu.</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>Neplatná návratová hodnota</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Čekejte prosím...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
</context>
<context>
    <name>KVXDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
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
        <translation>Název</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Bez štítku</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Prázdný štítek</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Upravit štítky...</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>Štítky [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Přidat štítky</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Přidat štítek</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Přejít na</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Smazat štítek?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Štítek</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Zadejte štítek</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Interval štítků</translation>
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
        <translation>Přípona</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Štítek</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Čeština</translation>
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
        <translation>Tělesná aktivita</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Výživa</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Prostředí</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>Psychika</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>Denní režim</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>Hormonální aktivita</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>Nižší</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Lifestyle</comment>
        <translation>Normální</translation>
    </message>
    <message>
        <source>Ideal</source>
        <comment>Lifestyle</comment>
        <translation>Ideální</translation>
    </message>
    <message>
        <source>This sphere is directly associated with the state of the lower back, pelvis zone, and lower dan tien (center of gravity). Due to the excessive time that many of us sit during the day and lack of movement, our spine is can suffer the most.</source>
        <translation>Tato oblast přímo souvisí se stavem bederní části zad, pánve a dolního dantianu (těžiště). Protože mnozí z nás během dne příliš dlouho sedí a málo se hýbou, nejvíce obvykle trpí páteř.</translation>
    </message>
    <message>
        <source>Three main aspects of nutrition habits are: quality of the food, the amount consumed, and the timing of each meal. Considering all of these can lead to a better quality of life. Here, we take into consideration organs that are involved in digestion, and the filtering of consumed food and liquids.</source>
        <translation>Stravovací návyky mají tři hlavní stránky: kvalitu jídla, jeho množství a načasování každého jídla. Když dbáte na všechny tři, zlepší se kvalita vašeho života. Zde sledujeme orgány, které se podílejí na trávení a na filtraci přijaté potravy a tekutin.</translation>
    </message>
    <message>
        <source>As we spend a lot of time indoors, we are breathing “dead” air and are exposed to excessive doses of EMFs and sometimes radioactivity and other toxic exposures. Here we look into respiratory system and overall “noise” in the system.</source>
        <translation>Protože trávíme mnoho času uvnitř, dýcháme „mrtvý“ vzduch a jsme vystaveni nadměrným dávkám elektromagnetických polí, někdy i radioaktivitě a dalším toxickým vlivům. Zde sledujeme dýchací soustavu a celkový „šum“ v systému.</translation>
    </message>
    <message>
        <source>Constant stress, the accelerated speed of life, and excessive consumption of information are affecting our Energy, Stress, and Balance levels, and also our nervous system functioning. Psychological balance is taken into consideration here too.</source>
        <translation>Neustálý stres, zrychlené tempo života a nadměrný příjem informací ovlivňují naši úroveň energie, stresu a rovnováhy i fungování nervové soustavy. Zde se bere v úvahu i psychická rovnováha.</translation>
    </message>
    <message>
        <source>Sleeping in this century is highly disturbed by blue light/electric lights, and excessive use of computers and smartphones. The brain and eyes are being affected the most by an imbalanced sleeping regime.</source>
        <translation>Spánek je dnes silně narušován modrým a umělým světlem a nadměrným používáním počítačů a chytrých telefonů. Nevyvážený spánkový režim nejvíce zatěžuje mozek a oči.</translation>
    </message>
    <message>
        <source>Hormones control many processes in our body and regulate energy levels. Excessive sexual activity, endocrine disruptions, and many other factors can deplete hormonal energy.</source>
        <translation>Hormony řídí mnoho procesů v těle a regulují úroveň energie. Nadměrná sexuální aktivita, endokrinní poruchy a řada dalších faktorů mohou hormonální energii vyčerpat.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>Oblast životního stylu</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Enhance Physical Vitality &amp;amp; Movement&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Let movement become your daily prayer.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily Movement:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk every day:&lt;/b&gt; 30 to 45 minutes at a steady pace, ideally outdoors and in daylight.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Break long sitting:&lt;/b&gt; stand up every 45 to 60 minutes, roll your shoulders and stretch your back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Use every chance:&lt;/b&gt; take the stairs, walk or cycle short distances and carry your own shopping.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Move with joy:&lt;/b&gt; dancing, swimming or playing with children count as movement too.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Therapeutic Exercises:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Morning mobility:&lt;/b&gt; ten minutes of gentle stretching for the lower back, hips and spine.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Core strength:&lt;/b&gt; short, regular sessions of planks or bridges support the pelvis and lower back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Slow practices:&lt;/b&gt; yoga, tai chi or qigong build strength, balance and awareness of the lower dan tien.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Balance work:&lt;/b&gt; stand on one leg while brushing your teeth.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Additional Tips:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm up first:&lt;/b&gt; prepare your joints before any effort and cool down afterwards.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rest well:&lt;/b&gt; muscles grow stronger between sessions, so plan lighter days and sleep enough.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sit well:&lt;/b&gt; feet flat on the floor, hips slightly above the knees, screen at eye level.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Listen to your body:&lt;/b&gt; discomfort is a signal to slow down, not to push through.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Celostní životní styl pro tělesnou vitalitu &amp;amp; pohyb&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Ať se pohyb stane vaší každodenní modlitbou.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Každodenní pohyb:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Choďte každý den:&lt;/b&gt; 30 až 45 minut svižnou chůzí, nejlépe venku a za denního světla.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Přerušujte dlouhé sezení:&lt;/b&gt; každých 45 až 60 minut vstaňte, protočte ramena a protáhněte záda.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Využijte každou příležitost:&lt;/b&gt; choďte po schodech, krátké vzdálenosti ujděte pěšky nebo na kole a noste si nákupy sami.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Hýbejte se s radostí:&lt;/b&gt; tanec, plavání nebo hra s dětmi se také počítají.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Léčebná cvičení:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Ranní rozhýbání:&lt;/b&gt; deset minut jemného protahování beder, kyčlí a páteře.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Síla středu těla:&lt;/b&gt; krátké, pravidelné série prkna nebo mostu podporují pánev a bedra.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pomalé praxe:&lt;/b&gt; jóga, tai-či nebo čchi-kung budují sílu, rovnováhu a vnímání dolního dan-tchienu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cvičení rovnováhy:&lt;/b&gt; při čištění zubů stůjte na jedné noze.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Další tipy:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Nejdřív se zahřejte:&lt;/b&gt; před každou zátěží připravte klouby a po ní se zklidněte.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dobře odpočívejte:&lt;/b&gt; svaly sílí mezi tréninky, proto si plánujte lehčí dny a dostatečně spěte.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Seďte správně:&lt;/b&gt; chodidla celou plochou na podlaze, kyčle mírně nad koleny, obrazovka v úrovni očí.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Naslouchejte svému tělu:&lt;/b&gt; nepohodlí je signál zpomalit, ne se přes něj přemáhat.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Ignite Digestive Fire &amp;amp; Nutritional Harmony&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;What, when, and how you eat can turn food into pure energy.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Meal Timing (Eat with the Sun!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm start:&lt;/b&gt; a light, warm breakfast within two hours of waking.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Main meal at midday:&lt;/b&gt; digestion is strongest when the sun is highest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light dinner:&lt;/b&gt; eat early, keep it simple and finish about three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; keep meals at similar times each day and avoid constant snacking.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Golden Rules:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh and whole:&lt;/b&gt; prefer seasonal, home-cooked food with plenty of vegetables, whole grains and pulses.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Moderate portions:&lt;/b&gt; stop when you feel about three-quarters full.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Eat calmly:&lt;/b&gt; sit down, chew slowly, keep screens away from the table and give each meal your attention.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Drink between meals:&lt;/b&gt; take water mostly between meals rather than large amounts with food.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Digestive Boosters:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm water:&lt;/b&gt; a glass of warm water in the morning gently wakes the digestion.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kitchen spices:&lt;/b&gt; ginger, cumin, fennel and coriander support the digestive fire.&lt;/li&gt;&lt;li&gt;&lt;b&gt;A short walk:&lt;/b&gt; ten minutes of easy walking after meals helps digestion and keeps you light.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lighter evenings:&lt;/b&gt; go easy on heavy, fried and very sweet food late in the day.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Celostní životní styl pro silný trávicí oheň &amp;amp; vyváženou výživu&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Co, kdy a jak jíte, může proměnit jídlo v čistou energii.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Načasování jídla (jezte se sluncem!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Teplý začátek:&lt;/b&gt; lehká, teplá snídaně do dvou hodin po probuzení.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Hlavní jídlo v poledne:&lt;/b&gt; trávení je nejsilnější, když je slunce nejvýš.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lehká večeře:&lt;/b&gt; jezte brzy, jednoduše a dojezte asi tři hodiny před spaním.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pravidelné časy:&lt;/b&gt; jezte každý den přibližně ve stejnou dobu a vyhýbejte se neustálému mlsání.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Zlatá pravidla:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Čerstvé a celistvé:&lt;/b&gt; dávejte přednost sezónnímu, doma vařenému jídlu se spoustou zeleniny, celozrnných obilovin a luštěnin.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Střídmé porce:&lt;/b&gt; přestaňte jíst, když se cítíte zhruba ze tří čtvrtin sytí.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Jezte v klidu:&lt;/b&gt; posaďte se, žvýkejte pomalu, obrazovky nechte mimo stůl a věnujte každému jídlu pozornost.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pijte mezi jídly:&lt;/b&gt; vodu pijte hlavně mezi jídly, ne ve velkém množství k jídlu.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Podpora trávení:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Teplá voda:&lt;/b&gt; sklenice teplé vody ráno jemně probudí trávení.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kuchyňské koření:&lt;/b&gt; zázvor, kmín, fenykl a koriandr podporují trávicí oheň.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Krátká procházka:&lt;/b&gt; deset minut volné chůze po jídle pomáhá trávení a dodává lehkost.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lehčí večery:&lt;/b&gt; později během dne omezte těžká, smažená a velmi sladká jídla.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Harmonize with Your Living Environment&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Your surroundings shape your healing.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Grounding &amp;amp; Earthing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Barefoot time:&lt;/b&gt; walk on grass, sand or soil for a few minutes whenever you can.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Outdoor breaks:&lt;/b&gt; step outside several times a day, even briefly.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Green time:&lt;/b&gt; spend at least two hours a week in parks, forests or by water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mindful steps:&lt;/b&gt; on a walk, notice the ground under your feet and the air on your skin.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Natural Elements:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh air:&lt;/b&gt; open the windows wide for a few minutes every morning and evening.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plants:&lt;/b&gt; green plants freshen indoor air and soften the mood of a room.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural materials:&lt;/b&gt; choose wood, cotton, linen and wool where you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Living Space:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fewer devices:&lt;/b&gt; keep phones and electronics out of the bedroom and switch off the wireless network at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; open the curtains during the day and, if you can, work near a window.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear spaces:&lt;/b&gt; a tidy, uncluttered room calms the mind.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Water Therapy:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Clean water:&lt;/b&gt; drink filtered water in small amounts through the day, at room temperature or warm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contrast showers:&lt;/b&gt; end your shower with half a minute of cool water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural water:&lt;/b&gt; swim or walk by lakes, rivers or the sea when you can.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Celostní životní styl v souladu s vaším prostředím&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Vaše okolí utváří vaše uzdravení.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Uzemnění &amp;amp; kontakt se zemí:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Čas naboso:&lt;/b&gt; kdykoli můžete, choďte pár minut po trávě, písku nebo hlíně.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Přestávky venku:&lt;/b&gt; vyjděte ven několikrát denně, i když jen nakrátko.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Čas v zeleni:&lt;/b&gt; trávte alespoň dvě hodiny týdně v parcích, lesích nebo u vody.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Vědomé kroky:&lt;/b&gt; na procházce vnímejte zem pod nohama a vzduch na kůži.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Přírodní živly:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Čerstvý vzduch:&lt;/b&gt; každé ráno a večer na pár minut dokořán otevřete okna.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rostliny:&lt;/b&gt; zelené rostliny osvěžují vzduch v interiéru a zjemňují náladu místnosti.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Přírodní materiály:&lt;/b&gt; kde můžete, volte dřevo, bavlnu, len a vlnu.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Obytný prostor:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Méně zařízení:&lt;/b&gt; telefony a elektroniku nemějte v ložnici a na noc vypínejte bezdrátovou síť.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Denní světlo:&lt;/b&gt; přes den roztáhněte závěsy a pokud můžete, pracujte u okna.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Uklizený prostor:&lt;/b&gt; čistá, nepřeplněná místnost zklidňuje mysl.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Vodoléčba:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Čistá voda:&lt;/b&gt; pijte filtrovanou vodu po malých doušcích během dne, pokojové teploty nebo teplou.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Střídavé sprchy:&lt;/b&gt; sprchu zakončete půlminutou chladné vody.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Přírodní voda:&lt;/b&gt; plavte nebo se procházejte u jezer, řek či moře, kdykoli můžete.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Strengthen Mental Clarity &amp;amp; Emotional Balance&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Peace of mind is the foundation of every other wellness pillar.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Breath &amp;amp; Mind Practices:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Slow breathing:&lt;/b&gt; five minutes of calm belly breathing twice a day, with a longer out-breath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meditation:&lt;/b&gt; ten quiet minutes each morning settle the nervous system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pause points:&lt;/b&gt; take three conscious breaths before meals, calls and meetings.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Body scan:&lt;/b&gt; before sleep, move your attention slowly from head to feet and release tension.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Mindful Living:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Information diet:&lt;/b&gt; set fixed times for news and social media and keep the first and last hour of the day free of them.&lt;/li&gt;&lt;li&gt;&lt;b&gt;One thing at a time:&lt;/b&gt; finish a task before starting the next.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nature:&lt;/b&gt; time outdoors, even a short walk in a park, restores attention and eases tension.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Real breaks:&lt;/b&gt; a short pause away from the screen every ninety minutes.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Emotional Detox:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Journaling:&lt;/b&gt; spend a few minutes writing about what weighs on you, then close the notebook and let it rest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Connection:&lt;/b&gt; talk regularly with people you trust, and ask for support when you need it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Creative release:&lt;/b&gt; music, drawing or dancing let feelings move.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gratitude:&lt;/b&gt; end the day by noting three good things, however small.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Celostní životní styl pro jasnou mysl &amp;amp; citovou rovnováhu&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Duševní klid je základem všech ostatních pilířů zdraví.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Dech &amp;amp; práce s myslí:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Pomalý dech:&lt;/b&gt; dvakrát denně pět minut klidného dýchání do břicha s prodlouženým výdechem.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meditace:&lt;/b&gt; deset tichých minut každé ráno zklidní nervovou soustavu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Body zastavení:&lt;/b&gt; před jídlem, telefonáty a schůzkami se třikrát vědomě nadechněte.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Skenování těla:&lt;/b&gt; před spaním pomalu veďte pozornost od hlavy k chodidlům a uvolňujte napětí.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Vědomý život:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Informační dieta:&lt;/b&gt; určete si pevné časy na zprávy a sociální sítě a první a poslední hodinu dne si od nich nechte volnou.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Jedna věc po druhé:&lt;/b&gt; dokončete úkol, než začnete další.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Příroda:&lt;/b&gt; čas venku, i krátká procházka parkem, obnovuje pozornost a uvolňuje napětí.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Skutečné přestávky:&lt;/b&gt; každých devadesát minut krátká pauza mimo obrazovku.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Citový detox:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Deník:&lt;/b&gt; několik minut pište o tom, co vás tíží, pak sešit zavřete a nechte to odpočinout.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Blízkost:&lt;/b&gt; pravidelně mluvte s lidmi, kterým důvěřujete, a požádejte o podporu, když ji potřebujete.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Tvůrčí uvolnění:&lt;/b&gt; hudba, kreslení nebo tanec uvedou city do pohybu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Vděčnost:&lt;/b&gt; zakončete den tím, že si zapíšete tři dobré věci, i kdyby byly malé.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Restore Deep, Restorative Sleep&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Sleep is your built-in healing system. Respect its rhythm.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Optimal Timing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Early nights:&lt;/b&gt; go to bed between 10 and 11 pm, when the body naturally winds down.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fixed rhythm:&lt;/b&gt; wake at the same time every day, weekends included.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning light:&lt;/b&gt; get daylight on your face soon after waking to set your inner clock.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Wind-down hour:&lt;/b&gt; treat the last hour of the evening as a slow, quiet transition to rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sleep Prep Rituals:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens off:&lt;/b&gt; put phones and computers away one hour before bed and dim the lights.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cool, dark room:&lt;/b&gt; keep the bedroom quiet, dark, slightly cool and well aired, and use it for sleep rather than work.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm evening:&lt;/b&gt; a warm herbal drink, light reading, gentle stretching or a warm foot bath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Let the day go:&lt;/b&gt; write tomorrow&apos;s tasks on paper before bed so the mind can rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bonus:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Short naps:&lt;/b&gt; keep daytime naps under 20 minutes and before 3 pm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Early, light dinner:&lt;/b&gt; eat at least three hours before bed and avoid coffee after midday.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daytime activity:&lt;/b&gt; movement and fresh air during the day make it easier to fall asleep at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing in bed:&lt;/b&gt; slow, even breaths with a longer out-breath help the body shift into rest.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Celostní životní styl pro hluboký, osvěžující spánek&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Spánek je váš vestavěný léčivý systém. Respektujte jeho rytmus.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Optimální načasování:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Brzy do postele:&lt;/b&gt; choďte spát mezi 22. a 23. hodinou, kdy tělo přirozeně zpomaluje.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pevný rytmus:&lt;/b&gt; vstávejte každý den ve stejnou dobu, i o víkendech.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ranní světlo:&lt;/b&gt; brzy po probuzení si dopřejte denní světlo na tváři, abyste seřídili vnitřní hodiny.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Hodina zklidnění:&lt;/b&gt; poslední hodinu večera berte jako pomalý, tichý přechod k odpočinku.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rituály před spaním:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Obrazovky pryč:&lt;/b&gt; hodinu před spaním odložte telefony a počítače a ztlumte světla.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Chladná, tmavá místnost:&lt;/b&gt; ložnici udržujte tichou, tmavou, mírně chladnou a dobře vyvětranou a používejte ji ke spánku, ne k práci.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Klidný večer:&lt;/b&gt; teplý bylinkový nápoj, lehké čtení, jemné protažení nebo teplá koupel nohou.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pusťte den:&lt;/b&gt; před spaním si zítřejší úkoly zapište na papír, aby mysl mohla odpočívat.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bonus:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Krátký šlofík:&lt;/b&gt; denní spánek kratší než 20 minut a před 15. hodinou.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Brzká, lehká večeře:&lt;/b&gt; jezte alespoň tři hodiny před spaním a po poledni už nepijte kávu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Denní aktivita:&lt;/b&gt; pohyb a čerstvý vzduch přes den usnadňují večerní usínání.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dech v posteli:&lt;/b&gt; pomalé, rovnoměrné nádechy s delším výdechem pomáhají tělu přepnout do odpočinku.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Balance Hormones &amp;amp; Internal Rhythms&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Hormonal harmony is the silent architect of your vitality.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Lifestyle Sync:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular days:&lt;/b&gt; steady times for meals, activity and sleep keep inner rhythms stable.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Less stress:&lt;/b&gt; plan a little recovery every day, because ongoing stress unsettles the whole hormonal balance.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light and dark:&lt;/b&gt; morning daylight and dark evenings support natural cycles.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Movement &amp;amp; Monitoring:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderate exercise:&lt;/b&gt; regular and enjoyable movement, not exhausting workouts that drain your energy.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Strength and stretch:&lt;/b&gt; combine muscle work with calm practices such as yoga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your values checked regularly by your doctor, especially when you notice changes in your energy or cycle.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Supplements &amp;amp; Add-ons:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Whole food first:&lt;/b&gt; healthy fats, minerals and vitamins from varied meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Seeds and greens:&lt;/b&gt; flax, pumpkin and sesame seeds and leafy greens enrich everyday meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ask before you take:&lt;/b&gt; discuss any supplement with a qualified professional.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sexual &amp;amp; Reproductive Hormone Support:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderation:&lt;/b&gt; respect the body&apos;s need for rest and recovery.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Warmth:&lt;/b&gt; keep the lower back and pelvis warm, especially in the cold seasons.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Closeness:&lt;/b&gt; affection and emotional intimacy nourish hormonal energy.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Celostní životní styl pro hormonální rovnováhu &amp;amp; vnitřní rytmy&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Hormonální harmonie je tichým architektem vaší vitality.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Životní styl v souladu:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Pravidelné dny:&lt;/b&gt; stálé časy jídla, činnosti a spánku udržují vnitřní rytmy stabilní.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Méně stresu:&lt;/b&gt; každý den si naplánujte trochu regenerace, protože dlouhodobý stres rozkolísá celou hormonální rovnováhu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Světlo a tma:&lt;/b&gt; ranní denní světlo a tmavé večery podporují přirozené cykly.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Pohyb &amp;amp; sledování:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Přiměřené cvičení:&lt;/b&gt; pravidelný a příjemný pohyb, ne vyčerpávající tréninky, které berou energii.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Síla a protažení:&lt;/b&gt; kombinujte posilování s klidnými praxemi, jako je jóga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Prohlídky:&lt;/b&gt; nechte si pravidelně zkontrolovat hodnoty u lékaře, zvlášť když si všimnete změn energie nebo cyklu.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Doplňky &amp;amp; přídavky:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Nejdřív plnohodnotná strava:&lt;/b&gt; zdravé tuky, minerály a vitaminy z pestrých jídel.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Semínka a zelenina:&lt;/b&gt; lněná, dýňová a sezamová semínka a listová zelenina obohatí každodenní jídla.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nejdřív se zeptejte:&lt;/b&gt; každý doplněk proberte s kvalifikovaným odborníkem.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Podpora pohlavních &amp;amp; reprodukčních hormonů:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Střídmost:&lt;/b&gt; respektujte potřebu těla odpočívat a regenerovat.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Teplo:&lt;/b&gt; udržujte bedra a pánev v teple, zvlášť v chladných obdobích roku.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Blízkost:&lt;/b&gt; něha a citová blízkost vyživují hormonální energii.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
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
        <translation>Stř</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>No web browser could be started to open this page. Please open the address yourself:</source>
        <translation>Nepodařilo se spustit webový prohlížeč pro otevření této stránky. Otevřete prosím adresu sami:</translation>
    </message>
    <message>
        <source>Open page</source>
        <translation>Otevřít stránku</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Přihlašovací jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Zapamatovat si mě</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Nepotřebujete se připojit?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Pracovat offline</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Smazat můj účet</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Zapomenuté heslo?</translation>
    </message>
    <message>
        <source>Offline scans are not available in this version.</source>
        <translation>Offline skeny nejsou v této verzi k dispozici.</translation>
    </message>
    <message>
        <source>Your password cannot be remembered on this computer: no keyring service is available to keep it safely. Only your login will be remembered.</source>
        <translation>Vaše heslo nelze na tomto počítači zapamatovat: není k dispozici žádná služba klíčenky, která by ho bezpečně uložila. Zapamatováno bude jen vaše přihlašovací jméno.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Zadejte heslo</translation>
    </message>
    <message>
        <source>The device configuration is not available in this version.</source>
        <translation>Konfigurace přístroje není v této verzi k dispozici.</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <translation>Přihlásit se</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>Zdroj dat nelze inicializovat.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Zkontrolujte připojení k internetu.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Neplatné přihlašovací jméno nebo heslo. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Nesprávné heslo, zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Používáte starou verzi programu %1. Aktualizujte prosím svůj %1.</translation>
    </message>
    <message>
        <source>The server refused the login (error code %1).</source>
        <translation>Server přihlášení odmítl (kód chyby %1).</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Chyba připojení k serveru. Zkontrolujte připojení k internetu.</translation>
    </message>
    <message>
        <source>Invalid answer from server.</source>
        <translation>Neplatná odpověď serveru.</translation>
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
        <translation>Ruční měřítko</translation>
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
        <translation>Otevřít soubor...</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>Soubory %1 (*.kvx);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Zastavte prosím měření.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Během nahrávání nelze zavřít.</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Ukládání ladicích informací</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Chvíli strpení, může to chvíli trvat.</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Úplný sken</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Prostředí</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresový sken</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Můj účet</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Odhlásit se</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Uložit ladicí informace...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Jeden prst</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databáze</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Nedávné</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porovnat</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Přijaté</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Nahrát offline měření</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrace</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Nahraná videa</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Sledování</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Zobrazit ladicí informace...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Vyladit přístroj</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Nastavení...</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Novinky</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Aktualizace programu</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Je k dispozici nová verze programu %1 (&lt;b&gt;%2&lt;/b&gt;). Chcete ji nyní stáhnout a nainstalovat?</translation>
    </message>
    <message>
        <source>Can&apos;t close while experiments are being sent.</source>
        <translation>Během odesílání měření nelze zavřít.</translation>
    </message>
</context>
<context>
    <name>MedWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Upravit štítky</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Tisknout vše</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Přiblížit</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Zvětšit měřítko X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Oddálit</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Zmenšit měřítko X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Na začátek</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Na konec</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Uložit vybrané</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Uložit vybrané do nového souboru</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Zvětšit měřítko Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Zmenšit měřítko Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Tisknout vybrané</translation>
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
        <translation>Tisk</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Vyjmout vybrané?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Soubory PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Soubor %1 nebylo možné zapsat.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Soubor byl změněn.
Chcete změny uložit?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>Změny nebylo možné uložit. Okno zůstává otevřené, aby nebyly ztraceny.</translation>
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
        <translation>Umístěte štítky na začátek a konec oblastí vlivu a oblastí pozadí. Výpočet pak vyhodnotí statistický rozdíl mezi těmito oblastmi. Štítek přidáte pravým tlačítkem myši.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Vypočítat</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Upravit štítky</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Přiblížit</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Zvětšit měřítko X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Oddálit</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Zmenšit měřítko X</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Zvětšit měřítko Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Zmenšit měřítko Y</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Na začátek</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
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
        <translation>Název</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Počet bodů</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Odchylka S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Studentův t-test</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Mannův-Whitneyho U-test</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Úroveň aktivity prostředí</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>rel. j.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Začátek</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hypoaktivní / geopatogenní stres</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>Nepoužívat</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Drasticky zpomaluje, vysává energii</translation>
    </message>
    <message>
        <source>&lt;25</source>
        <translation>&lt;25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Nízká aktivita</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditace</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Zpomaluje metabolismus, uklidňuje</translation>
    </message>
    <message>
        <source>26-40</source>
        <translation>26-40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Normální aktivita</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Spánek, obnova energie, volný čas</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Udržuje normální funkční aktivitu</translation>
    </message>
    <message>
        <source>41-55</source>
        <translation>41-55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Vysoká aktivita</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Práce, sport</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Aktivuje metabolismus</translation>
    </message>
    <message>
        <source>56-75</source>
        <translation>56-75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Hyperaktivní</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Hyperaktivace, rychlé vyčerpání</translation>
    </message>
    <message>
        <source>76-100</source>
        <translation>76-100</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Abnormální</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Chaotické změny úrovně stresu</translation>
    </message>
    <message>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Typ prostředí</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Využití</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Vliv na člověka</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Úroveň aktivity prostředí, r. j.</translation>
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
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Upravit štítky</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Tisknout vše</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Přiblížit</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Zvětšit měřítko X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Oddálit</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Zmenšit měřítko X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Na začátek</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Na konec</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Uložit vybrané</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Uložit vybrané do nového souboru</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Zvětšit měřítko Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Zmenšit měřítko Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Tisknout vybrané</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analýza</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Mrak</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Přehrát video</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Vyjmout vybrané?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Soubory PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Soubor %1 nebylo možné zapsat.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Soubor byl změněn.
Chcete změny uložit?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>Změny nebylo možné uložit. Okno zůstává otevřené, aby nebyly ztraceny.</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>led</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>úno</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>bře</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>dub</translation>
    </message>
    <message>
        <source>May</source>
        <translation>kvě</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>čvn</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>čvc</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>srp</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>zář</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>říj</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>lis</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>pro</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzita</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>r. j.</translation>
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
        <translation>Odchylka plochy</translation>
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
        <translation>Čas</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Střední plocha</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Štítek</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Úroveň seberealizace jedince.</translation>
    </message>
    <message>
        <source>The person is confident and does not need to prove anything to anyone. He or she is concentrated on reaching a goal.</source>
        <translation>Člověk je sebejistý a nemusí nikomu nic dokazovat. Soustředí se na dosažení cíle.</translation>
    </message>
    <message>
        <source>The person needs to show or to prove himself or herself to society or to close people.</source>
        <translation>Člověk potřebuje ukázat se nebo se prosadit před společností či blízkými lidmi.</translation>
    </message>
    <message>
        <source>The person is very insecure about how others perceive him or her, or is in a panic because of changes in life.</source>
        <translation>Člověk si je velmi nejistý tím, jak ho vnímají ostatní, nebo je v panice kvůli změnám v životě.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>Člověk je v depresi nebo tak unavený, že mu je jedno, co si kdo myslí.</translation>
    </message>
    <message>
        <source>The need to show oneself as a specialist or a leader in the social sphere.</source>
        <translation>Potřeba ukázat se jako odborník nebo vůdce ve společenské sféře.</translation>
    </message>
    <message>
        <source>The need to prove something to oneself or to close people.</source>
        <translation>Potřeba dokázat něco sobě nebo blízkým lidem.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Stabilita společenského sebevnímání, pohodlí společenského prostředí.</translation>
    </message>
    <message>
        <source>The person is relaxed, trusts life and is content with the level of comfort around him or her.</source>
        <translation>Člověk je uvolněný, důvěřuje životu a je spokojen s mírou pohodlí kolem sebe.</translation>
    </message>
    <message>
        <source>The person has several equally important tasks and is not sure of success.</source>
        <translation>Člověk má několik stejně důležitých úkolů a není si jistý úspěchem.</translation>
    </message>
    <message>
        <source>The person is under stress from a loss of security or from global changes in life.</source>
        <translation>Člověk je ve stresu ze ztráty jistoty nebo z velkých životních změn.</translation>
    </message>
    <message>
        <source>The person is tired and exhausted and has no strength to improve his or her comfort or relations.</source>
        <translation>Člověk je unavený a vyčerpaný a nemá sílu zlepšit své pohodlí ani vztahy.</translation>
    </message>
    <message>
        <source>The need for an active, friendly outer atmosphere for work or creativity.</source>
        <translation>Potřeba aktivní, přátelské vnější atmosféry pro práci nebo tvorbu.</translation>
    </message>
    <message>
        <source>The need for comfort for oneself and one&apos;s loved ones, for solitude or for tactile contact.</source>
        <translation>Potřeba pohodlí pro sebe a své blízké, samoty nebo hmatového kontaktu.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Situační kontrola.</translation>
    </message>
    <message>
        <source>The person is at peace and needs no control, or controls a concrete situation.</source>
        <translation>Člověk je v klidu a nepotřebuje nic kontrolovat, nebo kontroluje konkrétní situaci.</translation>
    </message>
    <message>
        <source>Too many changes happen at once; the randomness of events is high.</source>
        <translation>Najednou probíhá příliš mnoho změn; nahodilost událostí je vysoká.</translation>
    </message>
    <message>
        <source>The person is in a panic from an irrational fear or from adverse events beyond control.</source>
        <translation>Člověk je v panice z iracionálního strachu nebo z nepříznivých událostí mimo jeho kontrolu.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>Člověk je unavený, možná psychoemočně vyčerpaný. Situační kontrola není možná.</translation>
    </message>
    <message>
        <source>The need for management and control in society.</source>
        <translation>Potřeba řídit a kontrolovat ve společnosti.</translation>
    </message>
    <message>
        <source>The need for management and control in the family.</source>
        <translation>Potřeba řídit a kontrolovat v rodině.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Emoční labilita.</translation>
    </message>
    <message>
        <source>The person is satisfied with emotional contact; the attention rests on a concrete object.</source>
        <translation>Člověk je spokojen s emočním kontaktem; pozornost spočívá na konkrétním objektu.</translation>
    </message>
    <message>
        <source>The person has a mobile character, or several emotionally demanding objects at once.</source>
        <translation>Člověk má pohyblivou povahu nebo několik emočně náročných objektů najednou.</translation>
    </message>
    <message>
        <source>Severe stress, panic, an unstable psycho-emotional state.</source>
        <translation>Silný stres, panika, nestabilní psychoemoční stav.</translation>
    </message>
    <message>
        <source>The person is tired and depressed, shows no emotion and seeks no support.</source>
        <translation>Člověk je unavený a skleslý, neprojevuje emoce a nehledá podporu.</translation>
    </message>
    <message>
        <source>An occupation or an idea of care and love for people in general.</source>
        <translation>Zaměstnání nebo myšlenka péče a lásky k lidem obecně.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Existují konkrétní blízcí lidé, k nimž člověk chová všechny city a od nichž na oplátku očekává vřelé city.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Připravenost ke komunikaci.</translation>
    </message>
    <message>
        <source>The person is in harmony: there is no need for communication, but no refusal of it either.</source>
        <translation>Člověk je v harmonii: nepotřebuje komunikovat, ale ani komunikaci neodmítá.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and an unreadiness for it, or a lack of communication.</source>
        <translation>Konflikt mezi potřebou komunikovat a nepřipraveností ke komunikaci, nebo nedostatek komunikace.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and an unreadiness for it, causing panic.</source>
        <translation>Silný konflikt mezi potřebou komunikovat a nepřipraveností ke komunikaci, který vyvolává paniku.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>Člověk je velmi unavený, možná psychoemočně vyčerpaný, a není připraven komunikovat.</translation>
    </message>
    <message>
        <source>The need to communicate with society.</source>
        <translation>Potřeba komunikovat se společností.</translation>
    </message>
    <message>
        <source>The need to communicate only with close people or on one topic.</source>
        <translation>Potřeba komunikovat jen s blízkými lidmi nebo na jedno téma.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Rovnováha vědomí a podvědomí.</translation>
    </message>
    <message>
        <source>The person is calm, has no anxieties and no life-changing decisions pending.</source>
        <translation>Člověk je klidný, nemá úzkosti a nečekají ho žádná zásadní životní rozhodnutí.</translation>
    </message>
    <message>
        <source>The person is anxious about an undetermined danger or about many disturbing objects.</source>
        <translation>Člověk pociťuje úzkost z neurčitého nebezpečí nebo z mnoha znepokojivých podnětů.</translation>
    </message>
    <message>
        <source>The person is prone to panic attacks; the state of anxiety is unstable.</source>
        <translation>Člověk má sklon k panickým atakům; stav úzkosti je nestabilní.</translation>
    </message>
    <message>
        <source>An irrational fear of one object, or a decision forced without the data it needs.</source>
        <translation>Iracionální strach z jednoho objektu nebo rozhodnutí vynucené bez potřebných údajů.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in society or at work.</source>
        <translation>Předvídání vývoje v nejistotě ve společnosti nebo v práci.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in personal goals, or an intuitive sensing of a close person.</source>
        <translation>Předvídání vývoje v nejistotě v osobních cílech nebo intuitivní vnímání blízkého člověka.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Úroveň intelektuální koncentrace.</translation>
    </message>
    <message>
        <source>The person is focused on a task that needs intellectual concentration.</source>
        <translation>Člověk se soustředí na úkol, který vyžaduje intelektuální koncentraci.</translation>
    </message>
    <message>
        <source>The person is mobile by nature, or has several equal intellectual tasks at once.</source>
        <translation>Člověk je od přírody pohyblivý nebo má najednou několik rovnocenných intelektuálních úkolů.</translation>
    </message>
    <message>
        <source>The person is deconcentrated and absent-minded from stress, illness or substances.</source>
        <translation>Člověk je nesoustředěný a roztržitý kvůli stresu, nemoci nebo návykovým látkám.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>Člověk je velmi unavený a nedokáže se věnovat intelektuální činnosti.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>Potřeba intelektuální koncentrace na úkol pro pracovní nebo společensky důležité účely.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>Potřeba intelektuální koncentrace na úkol pro osobní účely, nebo člověka nadchlo poslání.</translation>
    </message>
    <message>
        <source>Stable psychodynamics: a harmonious, stable state; the person is concentrated on one goal.&lt;br&gt;</source>
        <translation>Stabilní psychodynamika: harmonický, stabilní stav; člověk se soustředí na jeden cíl.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Mobile psychodynamics: the person is busy with many tasks or emotionally significant objects at once.&lt;br&gt;</source>
        <translation>Pohyblivá psychodynamika: člověk se zabývá mnoha úkoly nebo emočně významnými objekty najednou.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unstable psychodynamics: high lability, a weak nervous system, motives that jump from one to another.&lt;br&gt;</source>
        <translation>Nestabilní psychodynamika: vysoká labilita, slabá nervová soustava, motivy přeskakují z jednoho na druhý.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement. Intensive physical activity is needed.</source>
        <translation>Hyperaktivita a silné emoční vzrušení. Je potřeba intenzivní tělesná aktivita.</translation>
    </message>
    <message>
        <source>The person finds it easy to rise and to act.</source>
        <translation>Člověk snadno vstává a jedná.</translation>
    </message>
    <message>
        <source>The person is highly inhibited: a meditative state, deep concentration or severe fatigue. Mild activity is needed.</source>
        <translation>Člověk je silně útlumový: meditativní stav, hluboké soustředění nebo silná únava. Je potřeba mírná aktivita.</translation>
    </message>
    <message>
        <source>The person is inclined to sedentary, concentrated work.</source>
        <translation>Člověk má sklon k sedavé, soustředěné práci.</translation>
    </message>
    <message>
        <source>The processes of arousal and inhibition are balanced.</source>
        <translation>Procesy vzruchu a útlumu jsou vyrovnané.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Úroveň psychodynamiky</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodynamické charakteristiky</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Převaha procesů vzruchu</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Převaha procesů útlumu</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Preparing your results</source>
        <translation>Příprava výsledků</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Chvíli strpení, může to chvíli trvat.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Přepočítávání prstů</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Kalibrační data neexistují nebo jsou zastaralá. Proveďte prosím kalibraci.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrovat</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Prostředí</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Úplný sken</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Přiložte &lt;b&gt;pravý palec (1R)&lt;/b&gt; k elektrodě.&lt;br /&gt;&lt;br /&gt;Potom stiskněte tlačítko &lt;b&gt;SNÍMAT&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresový sken</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Položte &lt;b&gt;pravý palec&lt;/b&gt; na čočku přístroje a stiskněte mezerník nebo klikněte na &lt;b&gt;Snímat&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Jeden prst</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Položte předmět na čočku přístroje a stiskněte mezerník nebo klikněte na &lt;b&gt;Snímat&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Přidat poznámku</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Vyberte prst ke snímání</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Snímat</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Snímat sérii</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrázky</translation>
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
        <translation>Čekejte prosím...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Automatické čištění</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Vyčistit</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Elipsa nahoru</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analyzovat</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Nastavení...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energie (K)</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Snímání dokončeno. Klikněte na &lt;b&gt;Analyzovat&lt;/b&gt; a odešlete výsledky.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Čekejte prosím %1 s...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Položte &lt;b&gt;%1&lt;/b&gt; na čočku přístroje a stiskněte mezerník nebo klikněte na &lt;b&gt;Snímat&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Chyba při výpočtu dat. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Odebrat snímek prstu?</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Vyberte složku se snímky prstů</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Změnit aktuální prst a přepočítat?</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celý obrázek</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Snímek %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Čekejte prosím. Probíhá vyhodnocení pozadí.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Sattrel scan offline and log into the %1 software to view results.</source>
        <translation>Výpočet a vizualizace nejsou v režimu offline k dispozici. Proveďte sken Sattrel offline a pro zobrazení výsledků se přihlaste do programu %1.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Zastavit měření?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Štítek</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Zadejte štítek</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Kalibrace se nezdařila!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Zkontrolujte polohu kovového válce a oba konce kalibračního kabelu a zkuste to znovu. Pokud se tato zpráva objeví znovu, obraťte se na svého prodejce.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Vyjměte kovový válec, vyvětrejte prostor kolem skleněné elektrody a válec vložte zpět.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Další cyklus začne za %n sekundu</numerusform>
            <numerusform>Další cyklus začne za %n sekundy</numerusform>
            <numerusform>Další cyklus začne za %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Žádný obrázek</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Kalibrace dokončena.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>Přístroj byl obnoven do výchozího stavu.</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Váš přístroj %1 nebyl nalezen!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Nyní prosím připojte přístroj k počítači.</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ventilátor</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Vybrat přístroj</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Ventilátor (%1)</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Přidat štítek</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet: a recording stopped now is not kept. Stop experiment ?</source>
        <translation>Zatím nebylo nic zaznamenáno: záznam zastavený nyní se neuloží. Zastavit měření?</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrace</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informace o přístroji</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Vložte kovový válec do okénka čočky přístroje a klikněte na &lt;b&gt;Spustit&lt;/b&gt;. Před kalibrací očistěte skleněné plochy suchým hadříkem.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Náhled obrázku</translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>Nové měření</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Režim offline</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Zadejte jméno osoby nebo prostředí:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Zadejte jméno, datum narození a pohlaví stávajícího uživatele přesně tak, jak jsou uvedeny ve vašem účtu. Pokud zadáte údaje nového uživatele do polí &quot;Pracovat offline&quot;, při příštím přihlášení se automaticky vytvoří nový profil.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Začněte psát...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum narození</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Pohlaví</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Muž</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Žena</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Zvolte typ skenu:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Úplný sken</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresový sken</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Sken jednoho prstu</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Prostředí</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrace</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Importovat starý</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Další informace</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Zadejte jméno</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Sken byl uložen. Chcete-li zobrazit výsledky, přihlaste se do programu a klikněte na &lt;b&gt;Nahrát&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Zastavte prosím měření.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>Obrázky</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Prsty</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Uložit všechny obrázky</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celý obrázek</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Obrázek %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametry)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(prsty)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Soubory PNG (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(statistika)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Vyberte složku pro uložení obrázků</translation>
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
        <translation>Velmi nízký</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízký</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoký</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Velmi vysoký</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>Srdečně-cévní soustava</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Srdce</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>Tračník – sestupný</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>Tračník – esovitý</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Konečník</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Slepé střevo</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>Tračník – vzestupný</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>Tračník – příčný</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Dvanáctník</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Kyčelník</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Lačník</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Slinivka břišní</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Játra</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Žlučník</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hypofýza</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Štítná žláza</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>Nadledviny</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Páteř – krční oblast</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Páteř – hrudní oblast</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Páteř – bederní oblast</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Kost křížová</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Kostrč, malá pánev</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Močopohlavní soustava</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Ledviny</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Uši, nos, čelistní dutina</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>Hrdlo, hrtan, průdušnice</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Červovitý přívěsek</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Mozková zóna (cévy)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Dýchací soustava</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Věnčité cévy</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>Hrudní oblast</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifýza</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hypotalamus</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Nervová soustava</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Imunitní systém</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Slezina</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Pravé oko</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Levé oko</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>Čelist, zuby</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Mozková zóna (kůra)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Břišní oblast</translation>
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
        <translation>Močopohlavní soustava (vlevo)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>Močopohlavní soustava (vpravo)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Levá ledvina</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Pravá ledvina</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>Dýchací soustava (vlevo)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>Dýchací soustava (vpravo)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>Hrudní oblast (vlevo)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>Hrudní oblast (vpravo)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Hlava</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>Endokrinní systém</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>Pohybový aparát</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>Trávicí soustava</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>Jin srdce</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Jin plic</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Jin jater</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Jin sleziny</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Jin ledvin</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Jin osrdečníku</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Jang tenkého střeva</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Jang tlustého střeva</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Jang žlučníku</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Jang žaludku</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Jang trojitého ohřívače</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Jang močového měchýře</translation>
    </message>
    <message>
        <source>Vata</source>
        <translation>Váta</translation>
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
        <translation>Kostrč</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>První řezák (pravý horní, střední)</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Druhý řezák (pravý horní, postranní)</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Špičák (pravý horní)</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>První premolár (pravý horní)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Druhý premolár (pravý horní)</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>První molár (pravý horní)</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>Druhý molár (pravý horní)</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Třetí molár (zub moudrosti)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>První řezák (levý horní, střední)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>První řezák (levý horní, postranní)</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>Špičák</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>První premolár (levý horní)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Druhý premolár (levý horní)</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>První molár (levý horní)</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>Druhý molár (levý horní)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>Řezák (levý dolní, střední)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Řezák (levý dolní, postranní)</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Špičák (levý dolní)</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>První premolár (levý dolní)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Druhý premolár (levý dolní)</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>První molár (levý dolní)</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>Druhý molár (levý dolní)</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Řezák (pravý dolní, střední)</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Druhý řezák (pravý dolní, postranní)</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Špičák (pravý dolní)</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>První premolár (pravý dolní)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Druhý premolár (pravý dolní)</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>První molár (pravý dolní)</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>Druhý molár (pravý dolní)</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Mléčné žlázy, dýchací soustava</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Jin srdce</translation>
    </message>
    <message>
        <source>Element: Fire</source>
        <translation>Živel: Oheň</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Srdečně-cévní soustava</translation>
    </message>
    <message>
        <source>Cerebral cortex</source>
        <translation>Mozková kůra</translation>
    </message>
    <message>
        <source>Hypothalamus and hypophysis</source>
        <translation>Hypotalamus a hypofýza</translation>
    </message>
    <message>
        <source>Vegetative organs</source>
        <translation>Vegetativní orgány</translation>
    </message>
    <message>
        <source>Perspiration, smell perception</source>
        <translation>Pocení, vnímání pachů</translation>
    </message>
    <message>
        <source>Maximum activity 11-13 h, minimum activity 23-1 h</source>
        <translation>Maximální aktivita 11–13 h, minimální aktivita 23–1 h</translation>
    </message>
    <message>
        <source>The heart rules the blood and its vessels and houses the mind.</source>
        <translation>Srdce vládne krvi a cévám a je sídlem mysli.</translation>
    </message>
    <message>
        <source>Physical Imbalances: palpitations, chest pain, poor circulation, restless sleep, excessive sweating.</source>
        <translation>Fyzická nerovnováha: bušení srdce, bolest na hrudi, špatné prokrvení, neklidný spánek, nadměrné pocení.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anxiety, agitation, lack of joy, difficulty expressing feelings.</source>
        <translation>Emoční nerovnováha: úzkost, neklid, nedostatek radosti, potíže s vyjadřováním citů.</translation>
    </message>
    <message>
        <source>When Balanced: joy, warmth, clear thinking, openness to others.</source>
        <translation>V rovnováze: radost, vřelost, jasné myšlení, otevřenost vůči druhým.</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Jin plic</translation>
    </message>
    <message>
        <source>Element: Metal</source>
        <translation>Živel: Kov</translation>
    </message>
    <message>
        <source>Circulation of liquids and energy</source>
        <translation>Oběh tekutin a energie</translation>
    </message>
    <message>
        <source>Remove endogenous toxins and excess of mucus via lungs and skin</source>
        <translation>Odvádění endogenních toxinů a nadbytečného hlenu plícemi a kůží</translation>
    </message>
    <message>
        <source>Control of skin and hair state</source>
        <translation>Řízení stavu kůže a vlasů</translation>
    </message>
    <message>
        <source>Partial control of parasympathetic nervous system</source>
        <translation>Částečné řízení parasympatického nervového systému</translation>
    </message>
    <message>
        <source>Maximum activity 3-5 h, minimum activity 15-17 h</source>
        <translation>Maximální aktivita 3–5 h, minimální aktivita 15–17 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: cough, shortness of breath, frequent colds, dry skin, weak voice.</source>
        <translation>Fyzická nerovnováha: kašel, dušnost, časté nachlazení, suchá kůže, slabý hlas.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: grief, sadness, holding on to the past.</source>
        <translation>Emoční nerovnováha: zármutek, smutek, lpění na minulosti.</translation>
    </message>
    <message>
        <source>When Balanced: openness, acceptance, the ability to let go.</source>
        <translation>V rovnováze: otevřenost, přijetí, schopnost odpustit a pustit.</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Jin jater</translation>
    </message>
    <message>
        <source>Element: Wood</source>
        <translation>Živel: Dřevo</translation>
    </message>
    <message>
        <source>Metabolism and regeneration</source>
        <translation>Metabolismus a regenerace</translation>
    </message>
    <message>
        <source>Keep body energy in balance</source>
        <translation>Udržování energie těla v rovnováze</translation>
    </message>
    <message>
        <source>Regulate blood flow in compliance with physiological activity</source>
        <translation>Regulace průtoku krve podle fyziologické aktivity</translation>
    </message>
    <message>
        <source>State of tendon and ligaments of joint</source>
        <translation>Stav šlach a vazů kloubů</translation>
    </message>
    <message>
        <source>Partial control of eyes and subcortical parts of brain</source>
        <translation>Částečné řízení očí a podkorových částí mozku</translation>
    </message>
    <message>
        <source>Maximum activity 1-3 h, minimum activity 13-15 h</source>
        <translation>Maximální aktivita 1–3 h, minimální aktivita 13–15 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: headaches, tense muscles and tendons, tired eyes, digestive upset.</source>
        <translation>Fyzická nerovnováha: bolesti hlavy, napjaté svaly a šlachy, unavené oči, zažívací potíže.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anger, irritability, frustration.</source>
        <translation>Emoční nerovnováha: hněv, podrážděnost, frustrace.</translation>
    </message>
    <message>
        <source>When Balanced: patience, planning, kindness, flexibility.</source>
        <translation>V rovnováze: trpělivost, plánování, laskavost, pružnost.</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Jin sleziny</translation>
    </message>
    <message>
        <source>Element: Earth</source>
        <translation>Živel: Země</translation>
    </message>
    <message>
        <source>Digestion and intestinal uptake of nutrients</source>
        <translation>Trávení a vstřebávání živin ve střevě</translation>
    </message>
    <message>
        <source>Distribution of energy (taken from food)</source>
        <translation>Rozvádění energie (získané z potravy)</translation>
    </message>
    <message>
        <source>Transportation of liquids</source>
        <translation>Přenos tekutin</translation>
    </message>
    <message>
        <source>Blood and muscles state</source>
        <translation>Stav krve a svalů</translation>
    </message>
    <message>
        <source>Anabolic hormones</source>
        <translation>Anabolické hormony</translation>
    </message>
    <message>
        <source>Maximum activity 9-11 h, minimum activity 21-23 h</source>
        <translation>Maximální aktivita 9–11 h, minimální aktivita 21–23 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: poor appetite, bloating, fatigue, weak muscles, easy bruising.</source>
        <translation>Fyzická nerovnováha: nechutenství, nadýmání, únava, slabé svaly, snadná tvorba modřin.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, overthinking, self-doubt.</source>
        <translation>Emoční nerovnováha: starosti, přemítání, pochybnosti o sobě.</translation>
    </message>
    <message>
        <source>When Balanced: groundedness, care for others, clear focus.</source>
        <translation>V rovnováze: uzemněnost, péče o druhé, jasné soustředění.</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Jin ledvin</translation>
    </message>
    <message>
        <source>Element: Water</source>
        <translation>Živel: Voda</translation>
    </message>
    <message>
        <source>Urogenital functions</source>
        <translation>Močopohlavní funkce</translation>
    </message>
    <message>
        <source>State of bones and nerve tissue</source>
        <translation>Stav kostí a nervové tkáně</translation>
    </message>
    <message>
        <source>Reproductive functions</source>
        <translation>Rozmnožovací funkce</translation>
    </message>
    <message>
        <source>The left meridian corresponds mainly to the urogenital system, the right one to the genital and hormone systems</source>
        <translation>Levý meridián odpovídá hlavně močové soustavě, pravý pohlavní a hormonální soustavě</translation>
    </message>
    <message>
        <source>Maximum activity 17-19 h, minimum activity 5-7 h</source>
        <translation>Maximální aktivita 17–19 h, minimální aktivita 5–7 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: lower back pain, cold limbs, frequent urination, low stamina.</source>
        <translation>Fyzická nerovnováha: bolest v kříži, studené končetiny, časté močení, nízká výdrž.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, insecurity, lack of willpower.</source>
        <translation>Emoční nerovnováha: strach, nejistota, nedostatek vůle.</translation>
    </message>
    <message>
        <source>When Balanced: courage, determination, calm strength.</source>
        <translation>V rovnováze: odvaha, odhodlání, klidná síla.</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Jin osrdečníku</translation>
    </message>
    <message>
        <source>Regulatory influence to cardiovascular system</source>
        <translation>Regulační vliv na srdečně-cévní soustavu</translation>
    </message>
    <message>
        <source>Anabolic processes</source>
        <translation>Anabolické procesy</translation>
    </message>
    <message>
        <source>State of vessels</source>
        <translation>Stav cév</translation>
    </message>
    <message>
        <source>Maximum activity 19-21 h, minimum activity 7-9 h</source>
        <translation>Maximální aktivita 19–21 h, minimální aktivita 7–9 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: chest tightness, irregular pulse, circulation problems.</source>
        <translation>Fyzická nerovnováha: tíseň na hrudi, nepravidelný tep, potíže s krevním oběhem.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: vulnerability, difficulty trusting, guardedness in relationships.</source>
        <translation>Emoční nerovnováha: zranitelnost, obtížná důvěra, uzavřenost ve vztazích.</translation>
    </message>
    <message>
        <source>When Balanced: warm relationships, healthy boundaries, emotional security.</source>
        <translation>V rovnováze: vřelé vztahy, zdravé hranice, citová jistota.</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Jang tenkého střeva</translation>
    </message>
    <message>
        <source>Digestion in duodenum and thin bowel</source>
        <translation>Trávení v dvanáctníku a tenkém střevě</translation>
    </message>
    <message>
        <source>Intestinal absorption of water in bowel</source>
        <translation>Vstřebávání vody ve střevě</translation>
    </message>
    <message>
        <source>Functions of sympathetic system</source>
        <translation>Funkce sympatického systému</translation>
    </message>
    <message>
        <source>Maximum activity 13-15 h, minimum activity 1-3 h</source>
        <translation>Maximální aktivita 13–15 h, minimální aktivita 1–3 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: abdominal pain, poor absorption, shoulder and neck tension.</source>
        <translation>Fyzická nerovnováha: bolest břicha, špatné vstřebávání, napětí v ramenou a šíji.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: confusion, difficulty telling what matters from what does not.</source>
        <translation>Emoční nerovnováha: zmatenost, potíže rozlišit podstatné od nepodstatného.</translation>
    </message>
    <message>
        <source>When Balanced: clear judgement, good discernment.</source>
        <translation>V rovnováze: jasný úsudek, dobrá rozlišovací schopnost.</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Jang tlustého střeva</translation>
    </message>
    <message>
        <source>Ensure elimination of food wastes, endotoxins and excess of mucus via thick bowel</source>
        <translation>Zajištění vylučování zbytků potravy, endotoxinů a nadbytečného hlenu tlustým střevem</translation>
    </message>
    <message>
        <source>Take part in urogenital system work</source>
        <translation>Účast na činnosti močopohlavní soustavy</translation>
    </message>
    <message>
        <source>Maximum activity 5-7 h, minimum activity 17-19 h</source>
        <translation>Maximální aktivita 5–7 h, minimální aktivita 17–19 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: constipation or loose stools, skin problems, sinus congestion.</source>
        <translation>Fyzická nerovnováha: zácpa nebo řídká stolice, kožní potíže, ucpané dutiny.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: rigidity, holding on, difficulty letting go.</source>
        <translation>Emoční nerovnováha: strnulost, lpění, neschopnost pustit věci.</translation>
    </message>
    <message>
        <source>When Balanced: release, renewal, a sense of order.</source>
        <translation>V rovnováze: uvolnění, obnova, smysl pro řád.</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Jang žlučníku</translation>
    </message>
    <message>
        <source>Functions of cholecyst</source>
        <translation>Funkce žlučníku</translation>
    </message>
    <message>
        <source>Partial control of subcortical parts of brain</source>
        <translation>Částečné řízení podkorových částí mozku</translation>
    </message>
    <message>
        <source>Maximum activity 23-1 h, minimum activity 11-13 h</source>
        <translation>Maximální aktivita 23–1 h, minimální aktivita 11–13 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: side headaches, poor digestion of fats, stiff hips and joints.</source>
        <translation>Fyzická nerovnováha: bolesti hlavy po stranách, špatné trávení tuků, ztuhlé kyčle a klouby.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: indecision, resentment, timidity.</source>
        <translation>Emoční nerovnováha: nerozhodnost, zášť, bázlivost.</translation>
    </message>
    <message>
        <source>When Balanced: decisiveness, initiative, good judgement.</source>
        <translation>V rovnováze: rozhodnost, iniciativa, dobrý úsudek.</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Jang žaludku</translation>
    </message>
    <message>
        <source>Functions of stomach</source>
        <translation>Funkce žaludku</translation>
    </message>
    <message>
        <source>Metabolism of connective tissue</source>
        <translation>Metabolismus pojivové tkáně</translation>
    </message>
    <message>
        <source>Maximum activity 7-9 h, minimum activity 19-21 h</source>
        <translation>Maximální aktivita 7–9 h, minimální aktivita 19–21 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: heartburn, nausea, irregular appetite, heaviness after meals.</source>
        <translation>Fyzická nerovnováha: pálení žáhy, nevolnost, nepravidelná chuť k jídlu, tíha po jídle.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, feeling unsupported, restlessness.</source>
        <translation>Emoční nerovnováha: starosti, pocit nedostatku opory, neklid.</translation>
    </message>
    <message>
        <source>When Balanced: contentment, reliability, a nourishing attitude.</source>
        <translation>V rovnováze: spokojenost, spolehlivost, pečující přístup.</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Jang trojitého ohřívače</translation>
    </message>
    <message>
        <source>Retrieve energy</source>
        <translation>Obnova energie</translation>
    </message>
    <message>
        <source>Catabolism</source>
        <translation>Katabolismus</translation>
    </message>
    <message>
        <source>Related to hormonal system</source>
        <translation>Souvisí s hormonální soustavou</translation>
    </message>
    <message>
        <source>Maximum activity 21-23 h, minimum activity 9-11 h</source>
        <translation>Maximální aktivita 21–23 h, minimální aktivita 9–11 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: swings of body temperature, swelling, hormonal irregularities.</source>
        <translation>Fyzická nerovnováha: kolísání tělesné teploty, otoky, hormonální nepravidelnosti.</translation>
    </message>
    <message>
        <source>When Balanced: even warmth, good adaptation, harmony between the parts of the body.</source>
        <translation>V rovnováze: vyrovnané teplo, dobrá adaptace, harmonie mezi částmi těla.</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Jang močového měchýře</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Ledviny</translation>
    </message>
    <message>
        <source>Maximum activity 3pm – 5pm</source>
        <translation>Maximální aktivita 15–17 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: back and neck stiffness, urinary problems, headaches at the back of the head.</source>
        <translation>Fyzická nerovnováha: ztuhlá záda a šíje, potíže s močením, bolesti v zátylku.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, impatience, jealousy.</source>
        <translation>Emoční nerovnováha: strach, netrpělivost, žárlivost.</translation>
    </message>
    <message>
        <source>When Balanced: endurance, calm, steady energy.</source>
        <translation>V rovnováze: vytrvalost, klid, stálá energie.</translation>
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
        <translation>Vzhled stránky</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Velikost stránky</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Okraje</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Nahoře</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dole</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Čísla stránek</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Zobrazit čísla stránek</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Svislá poloha</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Vodorovná poloha</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Na střed</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Velikost písma</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> b.</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Záhlaví a zápatí</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Záhlaví</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Šířka</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poloha</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Zápatí</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Prázdné</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1×%2 mm (%3×%4 palců)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 palců</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Vybrat obrázek</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>Obrázky JPEG (*.jpg *jpeg)
Obrázky PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>ParametersWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Prsty</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Zobrazit původní obrázek</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energetická paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastní paleta</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analýza energetického skenu</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametry)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(analýza energetického skenu)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Soubory PNG (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(prsty)</translation>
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
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Životní styl</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakry</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dóši</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Obratle</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zuby</translation>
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
        <translation>Orgány a systémy</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Prsty a sektory</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Zaškrtněte alespoň jednu možnost</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dóši</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin jang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Orgány a systémy</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Prsty a sektory</translation>
    </message>
</context>
<context>
    <name>PlaceholderLoginDialog</name>
    <message>
        <source>Welcome to %1</source>
        <translation>Vítejte v programu %1</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Přihlásit se</translation>
    </message>
</context>
<context>
    <name>PlaceholderMainWindow</name>
    <message>
        <source>Log out</source>
        <translation>Odhlásit se</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>Seznam je prázdný</translation>
    </message>
</context>
<context>
    <name>ProgramWindowsModule</name>
    <message>
        <source>The program&apos;s windows cannot be loaded (%1). Please install the program again.</source>
        <translation>Okna programu nelze načíst (%1). Nainstalujte prosím program znovu.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Obecné&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Název souboru&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vytvořeno&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Změněno&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Informace o uživateli&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Jméno&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pohlaví&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Muž</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Žena</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Datum narození&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Přidat poznámku&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Zadejte jméno</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Not enough free disk space</source>
        <translation>Nedostatek volného místa na disku</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 potřebuje další volné místo. Uvolněte prosím místo na disku odstraněním starých nebo nepotřebných souborů.

Volné místo %2 (%3)</translation>
    </message>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Uložit jako PDF</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Soubory CSV (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Soubory Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportovat do CSV</translation>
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
        <translation>kB</translation>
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
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;vřít</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Zavřít bez uložení</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No updater program is installed.</source>
        <translation>Není nainstalován žádný program pro aktualizace.</translation>
    </message>
    <message>
        <source>The updater program %1 was not found or cannot be run.</source>
        <translation>Program pro aktualizace %1 nebyl nalezen nebo jej nelze spustit.</translation>
    </message>
    <message>
        <source>The updater program %1 could not be started: %2</source>
        <translation>Program pro aktualizace %1 nelze spustit: %2</translation>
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
        <translation>Uložit</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Přerušit</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorovat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Obnovit výchozí</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Vybrat...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Standardní</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Další...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Přístroj připojen</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Přístroj odpojen</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Připojování k hostiteli</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Vzdálené připojení navázáno</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Vzdálené připojení ukončeno</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Chyba připojení: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Čtení bajtů... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Zápis bajtů... %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Nastavování parametrů zpracování obrazu...</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>Stahování skončilo po %1 z %2 bajtů.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_cs.html</translation>
    </message>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_cs.html</translation>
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
        <translation>Zachovat poměr stran</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>Změnit velikost obrázku</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>Šířka obrázku</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Výška obrázku</translation>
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
        <translation>P</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Every 1 second</source>
        <translation>Každou sekundu</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>Každých %1 s</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Zkontrolujte připojení k internetu.</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Měření nelze na serveru vytvořit, obraťte se prosím na správce.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Neplatné přihlašovací jméno nebo heslo. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Nesprávné heslo, zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Přístup odepřen.</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Chyba připojení k serveru.
Zkontrolujte připojení k internetu.</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamika</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>The image size of the device changed: the video of this recording ends here.</source>
        <translation>Velikost obrazu přístroje se změnila: video tohoto záznamu zde končí.</translation>
    </message>
    <message>
        <source>Nothing was recorded: the recording ended before its first sample, while the background was still being evaluated.</source>
        <translation>Nic nebylo zaznamenáno: záznam skončil před prvním vzorkem, ještě během vyhodnocování pozadí.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>The server did not take the recording: %1 The recording is kept as an offline scan and can be uploaded later.</source>
        <translation>Server záznam nepřijal: %1 Záznam zůstává uložen jako offline sken a lze jej nahrát později.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Chyba připojení k serveru. Zkontrolujte připojení k internetu.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Data měření byla chybná a nelze je vypočítat.</translation>
    </message>
    <message>
        <source>The server refused it (error code %1).</source>
        <translation>Server jej odmítl (kód chyby %1).</translation>
    </message>
    <message>
        <source>The server did not take the last recording: %1 It is kept as an offline scan and can be uploaded later.</source>
        <translation>Server nepřijal poslední záznam: %1 Zůstává uložen jako offline sken a lze jej nahrát později.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Vybrat přístroj</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Vyberte ze seznamu:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Typ přístroje</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Název přístroje</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Vybraný přístroj:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Vyberte vhodný přístroj</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Nová složka</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Zadejte název složky</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Vyberte platnou složku</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlý</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Velké ikony panelu nástrojů</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakry</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervová centra</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Barevné zobrazení</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Jednoduché zobrazení</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafy</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Barvy</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Parametry grafu</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Velikost písma</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> b.</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Dělení stupnice</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Přesnost</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Zobrazit sekundy</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Zobrazit body</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>Hlavní karty</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>Karty porovnání</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Barva štítků</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Barva výběru</translation>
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
        <translation>Sdílet obrázek</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Odkaz</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Error sharing.</source>
        <translation>Chyba při sdílení.</translation>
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
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Soubor %1 nebylo možné uložit.</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Small Editor Form</source>
        <translation>Formulář malého editoru</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Písmo</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Vybrat písmo</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Tučné</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kurzíva</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Zarovnat vlevo</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Zarovnat na střed</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Zarovnat vpravo</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Barva písma</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Pozadí</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <source>Lifestyle</source>
        <translation>Životní styl</translation>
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
        <translation>Horní</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Dolní</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>Datum narození</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Rozsah dat:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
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
        <translation>Automatické měřítko</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorytmy</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Fyzický cyklus</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Emoční cyklus</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intelektuální cyklus</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Vyladit přístroj</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>the update list address must be https (plain http only on this computer)</source>
        <translation>adresa seznamu aktualizací musí používat https (prosté http jen na tomto počítači)</translation>
    </message>
    <message>
        <source>The new version could not be installed automatically.</source>
        <translation>Novou verzi nebylo možné nainstalovat automaticky.</translation>
    </message>
    <message>
        <source>You can download it from %1</source>
        <translation>Můžete ji stáhnout z %1</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Aktualizace programu</translation>
    </message>
    <message>
        <source>there is no update list address</source>
        <translation>chybí adresa seznamu aktualizací</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Nenahráno</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Nahrávání...</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Nahráno</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Offline měření</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Chyba při načítání souboru %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Chyba připojení k serveru. Zkontrolujte připojení k internetu.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Neplatné přihlašovací jméno nebo heslo. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Nesprávné heslo, zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Data měření byla chybná a nelze je vypočítat.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Přístup odepřen.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Zkontrolujte připojení k internetu.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Smazat měření?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Chyba při ukládání souboru %1</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Full Scan</source>
        <translation>Úplný sken</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresový sken</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Jeden prst</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Prostředí</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analýza</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analýza energetického skenu</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Obratle</translation>
    </message>
</context>
<context>
    <name>VantraReport</name>
    <message>
        <source>List empty</source>
        <translation>Seznam je prázdný</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>Celkově</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Videa</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>Celkový počet souborů 100 / Velikost 400 MB / Volné místo 10 GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Exportovat snímky videa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Čekejte prosím, probíhá export snímků</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Celkový počet souborů: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Volné místo: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Vyberte složku pro uložení videa</translation>
    </message>
    <message>
        <source>These videos could not be saved to &quot;%1&quot;:</source>
        <translation>Tato videa nebylo možné uložit do &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Smazat soubor?</translation>
    </message>
    <message>
        <source>These videos could not be deleted:</source>
        <translation>Tato videa nebylo možné smazat:</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Chyba při exportu snímků ze souboru &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Frames could not be exported for these videos:</source>
        <translation>Snímky z těchto videí nebylo možné exportovat:</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>The scan file %1 cannot be read.</source>
        <translation>Soubor skenu %1 nelze přečíst.</translation>
    </message>
    <message>
        <source>Scans of this kind cannot be shown yet.</source>
        <translation>Skeny tohoto druhu zatím nelze zobrazit.</translation>
    </message>
    <message>
        <source>The scan in %1 cannot be shown.</source>
        <translation>Sken v souboru %1 nelze zobrazit.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>Soubory %1 (*.kvx);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Soubor %1 nebylo možné uložit.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Zobrazení prstu</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hlavní</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Izolinie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Přístroj</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informace o přístroji</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Zobrazit původní obrázek</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energetická paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastní paleta</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopírovat do schránky</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Zobrazit sektory</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Zobrazit obrysy</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Velikost obrázku</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Rozměry elipsy</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Poloměr vnitřního kruhu</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Plocha (K)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie (K), ×10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Průměrná intenzita záře</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Vnitřní šum</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Vnitřní šum, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Délka vnitřního obrysu</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Poloměr vnitřního obrysu</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Délka vnějšího obrysu</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Poloměr vnějšího obrysu</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Koeficient entropie</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Koeficient tvaru</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximální intenzita</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimální intenzita:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Střední intenzita:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Špičková intenzita:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Šířka spektra:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Poloha histogramu</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intenzita:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Počet pixelů:</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametry spektra</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipu</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Úroveň černé</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Zesílení</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Energie výboje</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvence</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Úroveň výkonu</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Zpoždění</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Předstih</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Všechny sektory</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celý obrázek</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Uložit obrázek prstu</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Soubory PNG (*.png)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Plocha&lt;/b&gt; – množství světelných kvant vytvořených subjektem v počítačových jednotkách – pixelech.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMI-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Plocha (K)&lt;/b&gt; – poměr plochy záře LUMI-gramu k ploše záře kalibračního válce (pro sektor nebo celý obrázek).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMI-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Normovaná plocha &lt;/b&gt;– poměr plochy LUMI-gramu k ploše vnitřního oválu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intenzita&lt;/b&gt; – průměrná energie světelného záření v počítačových jednotkách.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMI-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Vnitřní šum&lt;/b&gt; – množství světla uvnitř vnitřního obrysu LUMI-gramu – charakteristika aktivity organismu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energie&lt;/b&gt; – energie světla v 10&lt;sup&gt;-2&lt;/sup&gt; J.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energie (K)&lt;/b&gt; – energie korigovaná na úhlovou velikost sektorů.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMI-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;KE (koeficient entropie)&lt;/b&gt; – poměr vnějšího obrysu LUMI-gramu k vnitřnímu obrysu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMI-gram external contour and S is the LUMI-gram area.</source>
        <translation>&lt;b&gt;KT (koeficient tvaru)&lt;/b&gt; – počítá se podle vzorce: KT = aL&lt;sup&gt;2&lt;/sup&gt;/S, kde L je délka vnějšího obrysu LUMI-gramu a S je plocha LUMI-gramu.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Normy vypočtených parametrů pro sektor nebo celý obrázek.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energie (K)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Velmi nízký</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízký</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimální</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Zvýšený</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoký</translation>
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
        <translation>Zobrazit protokoly</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Pište pro hledání...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Hledat dopředu</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Hledat dozadu</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Rozlišovat velikost písmen</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Celá slova</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Vymazat vše</translation>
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
        <translation>Ventilátor zapnut</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Časový limit ventilátoru</translation>
    </message>
</context>
<context>
    <name>VorxLumetra</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Úroveň černé [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Zesílení [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Energie výboje [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frekvence, x100 Hz</translation>
    </message>
</context>
<context>
    <name>VorxLumetra2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Úroveň výkonu [0..100]</translation>
    </message>
</context>
<context>
    <name>VorxLumetra3</name>
    <message>
        <source>Chip ID</source>
        <translation>ID čipu</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Šířka</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Typ přístroje</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Úroveň výkonu</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Předstih</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Úroveň černé</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronizace</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvence</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Baterie</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Kabel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilátor zapnut</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Časový limit ventilátoru</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Levý ořez</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Přidat osobu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Pohlaví</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Muž</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Žena</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum narození</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Přidat poznámku</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Upravit osobu</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Zadejte jméno</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Štítky</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Smazat štítek?</translation>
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
        <translation>Rovnováha</translation>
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
        <translation>Upravit štítek</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Zadejte jméno</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>left and right</source>
        <translation>levé i pravé</translation>
    </message>
    <message>
        <source>left</source>
        <translation>levé</translation>
    </message>
    <message>
        <source>right</source>
        <translation>pravé</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Zkontrolujte svislou polohu modré čáry u těchto prstů: %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>Část záře prstu je oříznutá! Posuňte tyto prsty blíže ke středu snímku: %1.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Ověřte, že jsou oba prsty správně umístěny – velikosti snímků se příliš liší.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Ověřte, že prsty „%1“ a „%2“ jsou přitlačeny stejnou silou a ve správné poloze – velikosti snímků se příliš liší.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Zkontrolujte přítlak a správné umístění prstů %1 ruky na elektrodě. Vepsaná elipsa palce by neměla být menší než u ostatních prstů.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Zkontrolujte přítlak a správné umístění ukazováčku, prostředníčku a prsteníčku %1 ruky na elektrodě. Velikosti vepsaných elips by měly být téměř stejné.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Zkontrolujte přítlak a správné umístění prstů %1 ruky na elektrodě. Vepsaná elipsa malíčku by neměla být větší než u ostatních prstů.</translation>
    </message>
</context>
</TS>
