<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Adja meg a címkét</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozíció</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> óra</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> perc</translation>
    </message>
    <message>
        <source> second</source>
        <translation> másodperc</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Címke szerkesztése</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Adja meg a nevet</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Stress</source>
        <translation>Stressz</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Bal oldali egyensúlyhiányos szervek száma</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Jobb oldali egyensúlyhiányos szervek száma</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Bal oldali energiatúlsúly</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Jobb oldali energiatúlsúly</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Ellenálló képesség</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energiatartalék</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Szimpatikus/paraszimpatikus egyensúly</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Doshas</source>
        <translation>Dósák</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optimális</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Fokozott</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Nagyon magas</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Túlzott</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Csökkent</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Optimális</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Emelkedett</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Magas</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Közepes</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Optimális</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>Nagyon alacsony</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>Csökkent</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Optimális</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Csökkent</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Átlagos</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Normál</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Csökkent</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Optimális</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Emelkedett</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Magas</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>DD</source>
        <translation>NN</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>HH</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>ÉÉÉÉ</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Energianézet részletei</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Átlagos fényintenzitás</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Vigye az egeret az energianézet képei fölé, és válasszon ki egy szervet vagy rendszert.</translation>
    </message>
</context>
<context>
    <name>AuraSector</name>
    <message>
        <source>%1 (sector: %2)</source>
        <translation>%1 (szektor: %2)</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Balról</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Elölről</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobbról</translation>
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
        <translation>Összehasonlítás</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Csakrák</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energiamező</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Kiegyensúlyozott nézet</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Vigye az egeret egy csakra fölé a leírás megjelenítéséhez</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Előtte – %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Utána – %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Energiamező mentése</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energiamező)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(csakrák)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Mezők összehasonlítása</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Minden rendszer</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmusok</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Születési dátum</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Megjelenítés ettől:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>eddig:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Nap</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Fizikai ciklus</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Érzelmi ciklus</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Szellemi ciklus</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>Szkriptszerkesztő</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Kimenet</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>The scan whose data the parameters below come from (a data source, not source code)</extracomment>
        <translation>Forrás</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Írjon be egy paramétert a kereséshez...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Új</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Mentés másként</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Futtatás</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Összes futtatása</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>Ujjképek exportálása</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Beszúrás</translation>
    </message>
    <message numerus="yes">
        <source>The script was stopped: it ran longer than %n second(s).</source>
        <translation>
            <numerusform>A szkript leállt: %n másodpercnél tovább futott.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Nem kezelt kivétel a(z) %1. sorban: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 eredményei&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] – %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>A dokumentum megváltozott.
Menti a módosításokat?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Szkript megnyitása</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Szkriptek (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Szkript mentése</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Válassza ki a képek mentési mappáját</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>A következő képeket nem sikerült menteni:
%1</translation>
    </message>
    <message>
        <source>Image %1x%2</source>
        <translation>Kép %1x%2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Nem nyitható meg: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>Nem írható a fájl: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>A kalibrálás nem sikerült. Ellenőrizze a kalibrálókábel csatlakozását, és próbálja újra. Ha a hiba továbbra is fennáll, forduljon a helyi képviselethez.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Hiba az adatok kiszámításakor. Próbálja újra.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>A titánhenger helyzete hibás.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>A készülék nem kalibrálható.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>Rögzítési beállítások</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Ellipszis helyzete</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Szektorok megjelenítése</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Ellipszis helyzetének visszaállítása</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Kontúrok megjelenítése</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Belső zaj</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Belső zaj, %</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chipazonosító</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Az elemzési terület sugara</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Kép lekérése</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Készülékparaméterek</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamika</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Időköz</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Videó rögzítése</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>A készülék nincs csatlakoztatva</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <source>Cannot save the picture to %1.</source>
        <translation>A kép nem menthető ide: %1.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Másolás a vágólapra</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Képméret</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Ellipszis méretei</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Belső kör sugara</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normált terület</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Átlagos fényintenzitás</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Belső kontúr hossza</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Belső kontúr sugara</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Külső kontúr hossza</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Külső kontúr sugara</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entrópia-együttható</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Alakegyüttható</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spektrumparaméterek</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Legnagyobb intenzitás</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Legkisebb intenzitás:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Átlagos intenzitás:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Csúcsintenzitás:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spektrumszélesség:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Hisztogram helyzete</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intenzitás:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Képpontok száma:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Eredeti kép megjelenítése</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiapaletta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrasztpaletta</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Kártyalista</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Kártya hozzáadása</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Szűrő</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Szűrés címke szerint</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Mérés beillesztése</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Írjon a kereséshez...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Törli a(z) &lt;b&gt;%1&lt;/b&gt; felhasználót?</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>Következtetések</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Születési dátum</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>M</source>
        <translation>F</translation>
    </message>
    <message>
        <source>F</source>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>Csakra száma</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Csakra neve</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Központ neve</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Vetület a fizikai síkra</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Kulcsszavak</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elem</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>Irányított érzék</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Pszichológiai vonatkozások</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Fizikai vonatkozások</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Funkcionális megnyilvánulások</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>A csakrával végzett munka hatása</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Alternatív szín</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Kiegyenlítettség</translation>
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
        <translation>vörös</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>A gerinc vége a végbélnyílás és a nemi szervek között, a gát területe</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>életerő, hatalom, állóképesség</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Föld</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>a Föld energiája</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>szaglás</translation>
    </message>
    <message>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>biztonság, megfontoltság, türelem, éberség, önzés, önvédelem, küzdelem</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>mellékvese, csontváz, gerinc, gerincvelő, vese, végbél</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>szaporító szervrendszer, medencetájék, nemi szervek, potencia és a testnedvek működése</translation>
    </message>
    <message>
        <source>movement functions, endurance, vital capacity, inner strength, love of living via body fitness</source>
        <translation>mozgásfunkciók, állóképesség, vitálkapacitás, belső erő, életszeretet a testi erőnléten keresztül</translation>
    </message>
    <message>
        <source>strengthening of the immunity, cheerfulness, endurance, decisiveness, optimism, regaining the zest for life</source>
        <translation>az immunitás erősítése, vidámság, állóképesség, határozottság, optimizmus, az életkedv visszanyerése</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Szvádhisthána</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>narancssárga</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4–6 cm-rel a köldök alatt, a szeméremcsont magasságában</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>vonzerő, anyagi kreativitás</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Víz</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>az élet energiája</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>ízlelés</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>szenvedély, önértékelés, félelem, tekintély, agresszivitás, megvetés, önzés, takarékosság</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>emésztőrendszer, belek, húgy- és ivarszervek</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>mellékvese, csontok, fogak, körmök. Irányítja a vért, a veséket és a húgyhólyagot is</translation>
    </message>
    <message>
        <source>sexual power, sense of taste, enjoyment of food and of bodily pleasure</source>
        <translation>szexuális erő, ízérzék, az étel és a testi örömök élvezete</translation>
    </message>
    <message>
        <source>spiritual growth, success in material and creative work</source>
        <translation>spirituális fejlődés, siker az anyagi és alkotó munkában</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipúra</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>sárga</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5–7 cm-rel a köldök fölött, napfonat</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>akarat, kitartás, erő, elszántság</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Tűz</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>erkölcs</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>látás</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation>önkifejezés, önérvényesítés, bátorság, érzelmesség, lelkesedés, ravaszság, félelem</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>gyomor, hasnyálmirigy, kiválasztó mirigyek, máj, napfonat</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>hasnyálmirigy, máj, emésztőrendszer, lép, epehólyag és a hát alsó része</translation>
    </message>
    <message>
        <source>coordination of movements, perception of one&apos;s own body</source>
        <translation>a mozgások összehangolása, a saját test érzékelése</translation>
    </message>
    <message>
        <source>viability, longevity, health, organising ability, clear speech</source>
        <translation>életképesség, hosszú élet, egészség, szervezőkészség, világos beszéd</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Anáhata</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zöld</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>a mellkas közepe</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>szeretet, kedvesség, együttérzés, harmónia</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Levegő</translation>
    </message>
    <message>
        <source>love</source>
        <translation>szeretet</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>tapintószervek</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>kötelesség, felelősség, empátia, felebaráti szeretet, határozatlanság</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>szív- és érrendszer, vérkeringés, tüdő, pajzsmirigy, emlőmirigyek</translation>
    </message>
    <message>
        <source>love, tenderness, tactile sensitivity</source>
        <translation>szeretet, gyengédség, tapintási érzékenység</translation>
    </message>
    <message>
        <source>control of feelings, confidence, harmony of Yang and Yin</source>
        <translation>az érzések uralása, magabiztosság, a jang és a jin harmóniája</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Visuddha</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>égszínkék</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>a nyak töve, csecsemőmirigy</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>kreativitás, harmónia, nyugodtság, önmegvalósítás</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Éter</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>kreativitás</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>hallás</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>érzelem, ihlet, alkotás, társaságkedvelés, érzelmi-szellemi tevékenység</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>gerincvelő, torok, nyak, nyelőcső, szív, tüdő</translation>
    </message>
    <message>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>pajzsmirigy, nyak, torok, hang, légutak, a tüdő felső része, hangulat és energia</translation>
    </message>
    <message>
        <source>breathing, voice, swallowing, creative expression</source>
        <translation>légzés, hang, nyelés, alkotó önkifejezés</translation>
    </message>
    <message>
        <source>calmness, clear voice, poetic and prophetic gifts</source>
        <translation>nyugalom, tiszta hang, költői és prófétai adottság</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Ádzsa</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>kék</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>az agy közepe, tobozmirigy</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>bölcsesség, akarat</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Fény</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>elme, intuíció</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>intuíció</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation>értelem, akarat, intellektus, logika, empátia, ihlet, céltudatosság, elemzés, képzelet</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>agy, agyalapi mirigy, hipotalamusz, fej, idegrendszer</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>agyalapi mirigy és tobozmirigy, endokrin rendszer, bal agyfélteke, orr, szemek, orrmelléküregek, idegrendszer</translation>
    </message>
    <message>
        <source>visions, imagination, clairvoyance</source>
        <translation>látomások, képzelet, tisztánlátás</translation>
    </message>
    <message>
        <source>insight into the essence of things, of past, present and future</source>
        <translation>betekintés a dolgok lényegébe, a múltba, a jelenbe és a jövőbe</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Szahaszrára</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>ibolyaszín</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>a fejtető, vertex</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>kozmikus érzékelés, tudatfelettiség, egység</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>akarat, tudat, kreativitás</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>kollektív elme</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>spiritualitás, bölcsesség, megvilágosodás, önmegvalósítás, önzetlenség, integritás</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>agy, tobozmirigy, bőr, szaporodás, hormonegyensúly</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>hipotalamusz, nagyagy, jobb agyfélteke, agyalapi mirigy, központi idegrendszer, tudatalatti működés</translation>
    </message>
    <message>
        <source>abstract thinking, super-consciousness</source>
        <translation>absztrakt gondolkodás, tudatfelettiség</translation>
    </message>
    <message>
        <source>super-consciousness, universal consciousness, calm</source>
        <translation>tudatfelettiség, egyetemes tudat, nyugalom</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Autonomic Nervous System Centers ANS Centers&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;A vegetatív idegrendszer központjai (VIR-központok)&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>Irányított szervek és rendszerek:</translation>
    </message>
    <message>
        <source>Physical aspects:</source>
        <translation>Fizikai vonatkozások:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>Pszichológiai vonatkozások:</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Psychosomatic approach&lt;/h3&gt;&lt;p&gt;Chakras connect the energetic state of the organs with psychological states. The chakra sectors follow Ayurvedic medicine and differ from the finger sectors of the fingers view. The size of a centre is the energy of its sectors; its left or right orientation is the difference between the energies of the two hands.&lt;/p&gt;&lt;p&gt;The grey/green corridor is normal, the yellow corridors show an average and the red corridors a high deviation. The left side of the chart stands for social life and extroversion, the right side for private life and introversion.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Pszichoszomatikus megközelítés&lt;/h3&gt;&lt;p&gt;A csakrák összekapcsolják a szervek energetikai állapotát a lelkiállapotokkal. A csakraszektorok az ájurvédikus orvoslást követik, és eltérnek az ujjnézet ujjszektoraitól. Egy központ mérete a szektorai energiája; bal vagy jobb irányú kitérése a két kéz energiái közötti különbség.&lt;/p&gt;&lt;p&gt;A szürke/zöld sáv a normál, a sárga sávok közepes, a piros sávok nagy eltérést jeleznek. A diagram bal oldala a társasági életet és az extroverziót, a jobb oldala a magánéletet és az introverziót jelöli.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Theme: survival, security and physical vitality. Extreme introversion: withdrawal into worries about safety, distrust and little drive to act. Extreme extraversion: restless activity, greed and aggressiveness in defending one&apos;s own.</source>
        <translation>Téma: túlélés, biztonság és testi vitalitás. Szélsőséges introverzió: visszahúzódás a biztonság miatti aggodalmakba, bizalmatlanság és csekély cselekvési késztetés. Szélsőséges extroverzió: nyughatatlan tevékenység, kapzsiság és agresszivitás a saját érdekek védelmében.</translation>
    </message>
    <message>
        <source>Theme: desire, pleasure and material creativity. Extreme introversion: suppressed desires, shyness and guilt about pleasure. Extreme extraversion: dependence on pleasure and on the approval of others, excess in food and relationships.</source>
        <translation>Téma: vágy, élvezet és anyagi kreativitás. Szélsőséges introverzió: elfojtott vágyak, félénkség és bűntudat az élvezet miatt. Szélsőséges extroverzió: függés az élvezettől és mások elismerésétől, mértéktelenség az evésben és a kapcsolatokban.</translation>
    </message>
    <message>
        <source>Theme: will, self-esteem and personal power. Extreme introversion: low self-esteem, indecision and avoiding conflicts. Extreme extraversion: the need to dominate and control, ambition at any price and anger.</source>
        <translation>Téma: akarat, önbecsülés és személyes erő. Szélsőséges introverzió: alacsony önbecsülés, határozatlanság és a konfliktusok kerülése. Szélsőséges extroverzió: az uralkodás és az irányítás igénye, mindenáron való becsvágy és harag.</translation>
    </message>
    <message>
        <source>Theme: love, compassion and relationships. Extreme introversion: emotional distance, loneliness and fear of being hurt. Extreme extraversion: self-sacrifice, jealousy and losing oneself in the needs of others.</source>
        <translation>Téma: szeretet, együttérzés és kapcsolatok. Szélsőséges introverzió: érzelmi távolságtartás, magány és félelem attól, hogy megsebzik. Szélsőséges extroverzió: önfeláldozás, féltékenység és önmagunk elvesztése mások szükségleteiben.</translation>
    </message>
    <message>
        <source>Theme: communication, self-expression and creativity. Extreme introversion: difficulty in expressing oneself and holding back one&apos;s ideas. Extreme extraversion: talking too much, not listening and the need to be heard.</source>
        <translation>Téma: kommunikáció, önkifejezés és kreativitás. Szélsőséges introverzió: nehézség az önkifejezésben és a saját gondolatok visszatartása. Szélsőséges extroverzió: túl sok beszéd, a figyelmes hallgatás hiánya és az igény, hogy meghallgassák.</translation>
    </message>
    <message>
        <source>Theme: intellect, intuition and insight. Extreme introversion: living in one&apos;s thoughts, brooding and detachment from reality. Extreme extraversion: imposing one&apos;s views, suspicion of the motives of others and intellectual arrogance.</source>
        <translation>Téma: intellektus, intuíció és belátás. Szélsőséges introverzió: a saját gondolatvilágba zárkózás, rágódás és elszakadás a valóságtól. Szélsőséges extroverzió: a saját nézetek ráerőltetése másokra, gyanakvás mások indítékaival szemben és intellektuális arrogancia.</translation>
    </message>
    <message>
        <source>Theme: spirituality, meaning and unity. Extreme introversion: isolation from the world and a sense of meaninglessness. Extreme extraversion: a mission to save others, spiritual pride and losing touch with everyday life.</source>
        <translation>Téma: spiritualitás, az élet értelme és egység. Szélsőséges introverzió: elszigetelődés a világtól és az értelmetlenség érzése. Szélsőséges extroverzió: küldetéstudat mások megmentésére, spirituális gőg és a mindennapi élettel való kapcsolat elvesztése.</translation>
    </message>
    <message>
        <source>Nervous system center 1</source>
        <translation>1. idegközpont</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>2. idegközpont</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>3. idegközpont</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>4. idegközpont</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>5. idegközpont</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>6. idegközpont</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>7. idegközpont</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>Alkalmazás</translation>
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
        <translation>Aszimmetria</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Kiegyenlítettség</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Kiegyenlítettség</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Átlagos energia</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Idegközpont adatai</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Csakra adatai</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Extravert</source>
        <translation>Extravertált</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Társasági élet</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Mások felé</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Munka</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Introvertált</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Belső érzelmek</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Önmaga felé</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Otthon</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Kiegyenlítettség</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>A csakrák dinamikája</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>%1 csakra aszimmetriája</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Balról</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Elölről</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobbról</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Eredeti kép megjelenítése</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiapaletta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrasztpaletta</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>Összehasonlítás</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Összes törlése</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>Három egymást követő szkennelés összehasonlításával további információt kap a pszichoemocionális állapot elemzésével.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Eltávolítja az összehasonlításból?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Létrehozva (időtartam)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare parameters</source>
        <translation>Paraméterek összehasonlítása</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Életmód</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Összehasonlítás</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energiamező</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Csakrák</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dósák</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Elemzés</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Egyensúly</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiadiagram</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Területdiagram</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Ujjak</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafikonok</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Neurodinamika</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Jelentés</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafikonok</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagramok</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Felhő</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Közép</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Színes nézet</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Idegközpontok</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Bal oldali energia</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Elülső energia</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Jobb oldali energia</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>A csakrák kiegyenlítettsége</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Az idegközpontok kiegyenlítettsége</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Betöltés... (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Teljes kép</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>%1 összehasonlítása – grafikonok</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>%1 összehasonlítása – diagramok</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>%1 összehasonlítása – felhő</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>%1 összehasonlítása</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>%1 összehasonlítása – statisztika</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Energiamező összehasonlítása</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Diagram összehasonlítása</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Egyensúly: %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Mezők összehasonlítása</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <source>The table could not be written.</source>
        <translation>A táblázatot nem sikerült kiírni.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodinamikai jellemzők</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>Energiatartalék* %1%</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>A képet nem sikerült menteni:
%1</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Nagyon alacsony</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimális</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Nagyon magas</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Nyomtatási kép</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Mentés PDF-ként</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be written to %1.</source>
        <translation>A képet nem sikerült kiírni ide: %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-fájlok (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written to %1.</source>
        <translation>A PDF-fájlt nem sikerült kiírni ide: %1.</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Image</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Ujj</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Ujjak és szektorok</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Szektor</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Szervek és rendszerek</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Rendszer</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Szerv</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Egyensúly</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>Energia B</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Energia J</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Alaktényező B</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Alaktényező J</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energiamező</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Balról</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Elölről</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobbról</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Életmód</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dósák</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energiaeltérés</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Eltérés</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Csigolyák</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Fogak</translation>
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
        <translation>NN</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>HH</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>ÉÉÉÉ</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>Dátumszűrő</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
</context>
<context>
    <name>DebugInfoActions</name>
    <message>
        <source>Please enter password</source>
        <translation>Adja meg a jelszót</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Hibakeresési adatok mentése</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>ZIP-fájlok (*.zip)</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>Készülék konfigurálása</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Izovonal</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Eredmények</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>QC-ellenőrzés</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Szűretlen kép</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Kontúrok megjelenítése</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Képközéppont megjelenítése</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>Képközéppont (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Felső szektor energiája, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Alsó szektor energiája, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Bal szektor energiája, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Jobb szektor energiája, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>Felső/alsó különbség, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>Bal/jobb különbség, %</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Szűrt spektrum megjelenítése</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>Belső ellipszis</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energiaegyensúly</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>Töltésszabályozás</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Csatlakozás... Kérem, várjon.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Készülékadatok</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chipazonosító</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Zajszűrő</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Szint</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Szkennelés</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Kép lekérése</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Paraméterek beolvasása</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Sorozat szkennelése</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Képek száma</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> másodperc</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Időköz</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Készülékparaméterek</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>A fájl nem írható: %1</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <source>The picture cannot be saved to %1.</source>
        <translation>A kép nem menthető ide: %1.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>A készülék nincs csatlakoztatva</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>Folyamatban...</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nincs kép</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Vegye ki a fémhengert, szellőztesse ki az üvegelektróda körüli teret, majd tegye vissza a hengert.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>A következő ciklus %n másodperc múlva indul</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Megfelelt</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>Hibás belső sugár: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>Hibás energiaegyensúly a kép felső és alsó része között: %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>Hibás energiaegyensúly a kép bal és jobb része között: %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>A paraméterek nem léteznek</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>Új érték beállítva: %1</translation>
    </message>
    <message>
        <source>The new value %1 was not written to the device</source>
        <translation>Az új %1 értéket nem sikerült a készülékre írni</translation>
    </message>
    <message>
        <source>The device did not confirm the new charge control value. The QC Check is not complete; please run it again.</source>
        <translation>A készülék nem erősítette meg az új töltésszabályozási értéket. A QC-ellenőrzés nem fejeződött be; futtassa újra.</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>A QC-ellenőrzés sikeres.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>Állítsa le a QC-ellenőrzést.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Másolás a vágólapra</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Képméret</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Ellipszis méretei</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Belső kör sugara</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normált terület</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Átlagos fényintenzitás</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Belső kontúr hossza</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Belső kontúr sugara</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Külső kontúr hossza</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Külső kontúr sugara</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entrópia-együttható</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Alakegyüttható</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spektrumparaméterek</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Legnagyobb intenzitás</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Legkisebb intenzitás:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Átlagos intenzitás:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Csúcsintenzitás:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spektrumszélesség:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Hisztogram helyzete</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intenzitás:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Képpontok száma:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Eredeti kép megjelenítése</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiapaletta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrasztpaletta</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Készülékadatok</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Készülékadatok betöltése...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Hiba az adatok betöltésekor</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chipazonosító</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Üzembe helyezés dátuma</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Utolsó rögzítés dátuma</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Utolsó kalibrálás dátuma</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Szkennelések összesen</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Rögzítések összesen</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>Érvénytelen visszatérési érték</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Módosítások alkalmazása</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Előbeállítások</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Betöltés</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Alapértékek visszaállítása</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Adja meg a nevet</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Ilyen nevű előbeállítás már létezik.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Törli az előbeállítást?</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Felhasználói</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>Jobb szem</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Jobb fül, orr, arcüreg</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Állkapocs, fogak jobb oldal</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Pajzsmirigy, torok, gége, légcső</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Állkapocs, fogak bal oldal</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Bal fül, orr, arcüreg</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Bal szem</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Agyi zóna (kéreg)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Gerinc – nyaki szakasz</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Gerinc – háti szakasz</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Gerinc – ágyéki szakasz</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Keresztcsont, prosztata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Keresztcsont</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Farokcsont, kismedence, prosztata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Farokcsont, kismedence</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Vakbél</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Féregnyúlvány</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Felszálló vastagbél</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Harántvastagbél</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Mellkasi zóna, légzőrendszer</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Immunrendszer</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Epehólyag</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Máj</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Jobb vese</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Szív- és érrendszer</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Agyi zóna (erek)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Agyalapi mirigy</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Pajzsmirigy</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Hasnyálmirigy</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Mellékvese</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Húgy-ivarszervi rendszer</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Lép</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Idegrendszer</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotalamusz</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Tobozmirigy</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Nyombél</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Csípőbél</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Légzőrendszer</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Emlőmirigyek, légzőrendszer</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Szív</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Koszorúerek</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Leszálló vastagbél</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Szigmabél</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Végbél, prosztata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Végbél</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Bal vese</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Hasi zóna</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>A szív bal oldala</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Éhbél</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>A szív jobb oldala</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Címkék megjelenítése</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Cím megjelenítése</translation>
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
        <translation>Bal</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobb</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Kapcsolódó elemek</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Irányítja</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Kapcsolódó szervek</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Az egyensúlyhiány jelei lehetnek</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Az egyensúly helyreállítására az ájurvéda ajánlása</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energiaeltérés</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Eltérés</translation>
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
        <translation>levegő és éter (tér)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>mozgás, beleértve a légzést, a vérkeringést és az idegi impulzusokat</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>vastagbél, agy, comb, csontok, vese, húgyhólyag, hasnyálmirigy</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>szorongás, álmatlanság, száraz bőr és emésztési panaszok</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>meleg, tápláló ételek, rendszeres napirend, valamint a földelést és az ellazulást segítő gyakorlatok</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>tűz és víz</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>emésztés, anyagcsere és energiatermelés</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>vékonybél, máj, lép, epehólyag, vese, szív, hasnyálmirigy</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>ingerlékenység, gyulladás, savasság és bőrpanaszok</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>hűsítő, nyugtató ételek, tudatos jelenlét, valamint a nyugodt, kiegyensúlyozott állapotot segítő tevékenységek</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>föld és víz</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>a test felépítése és síkosítása</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>gyomor, tüdő, szívburok, hármas melegítő, húgyhólyag, hasnyálmirigy</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>levertség, testsúlygyarapodás, pangás és légúti panaszok</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>meleg, könnyű ételek, rendszeres testmozgás, valamint az élénkítő és melegítő tevékenységek</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energiaeltérés</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Eltérés</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Kapcsolódó elemek</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Irányítja</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Kapcsolódó szervek</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Az egyensúlyhiány jelei lehetnek</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Az egyensúly helyreállítására az ájurvéda ajánlása</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas that govern the physiological and psychological functions of the human body. These doshas are known as Vata, Pitta, and Kapha. According to Ayurvedic philosophy, everyone has a unique combination of these doshas, known as their Prakriti (constitution), which influences their physical, mental, and emotional characteristics. Imbalances in the doshas are believed to be the root cause of various health issues.</source>
        <translation>Az ájurvéda, egy Indiából származó ősi orvoslási rendszer, három alapvető energiát, úgynevezett dósát különböztet meg, amelyek az emberi test élettani és lelki működését irányítják: ezek a Váta, a Pitta és a Kapha. Az ájurvédikus felfogás szerint mindenkiben e dósák egyedi kombinációja, a prakriti (alkat) él, amely meghatározza testi, szellemi és érzelmi jellemzőit. A dósák egyensúlyzavarát tartják számos egészségügyi probléma alapvető okának.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Energiaeltérés</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Dósa adatai</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The server or account changed before the download ended.</source>
        <translation>A kiszolgáló vagy a fiók megváltozott, mielőtt a letöltés befejeződött.</translation>
    </message>
    <message>
        <source>The server sent another scan than the one in the list.</source>
        <translation>A kiszolgáló más szkennelést küldött, mint ami a listában szerepel.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Dokumentum szerkesztése</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Félkövér</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Dőlt</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Aláhúzott</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Balra igazítás</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Középre igazítás</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Jobbra igazítás</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Sorkizárás</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Betűszín</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Háttér</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Kép beszúrása</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Oldalbeállítás</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>A(z) %1 fájlt nem sikerült kiírni.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Mentés PDF-ként</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Dokumentum nyomtatása</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>A dokumentumot nem sikerült kinyomtatni.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Megosztás</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>Ujjkép szerkesztése</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Ecsetméret</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Ellipszis szerkesztése</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Ellipszis visszaállítása</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Kép szerkesztése</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Kitöltőszín</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Offline mérés szerkesztése</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Módosítások mentése</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Hiba a(z) %1 fájl mentésekor</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Edit Style Form</source>
        <translation>Stílusszerkesztő űrlap</translation>
    </message>
    <message>
        <source>Apply style</source>
        <translation>Stílus alkalmazása</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Organ</source>
        <translation>Szerv</translation>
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
        <translation>Nagyon alacsony</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normál</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Nagyon magas</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>energia</translation>
    </message>
    <message>
        <source>left</source>
        <translation>bal</translation>
    </message>
    <message>
        <source>right</source>
        <translation>jobb</translation>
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
        <translation>Név</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Kiegyenlítettség</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS bal</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS jobb</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiadiagram</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Eltérés</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Életmód</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Elevated stress is a meaningful health signal, not merely a sign that you need to &amp;laquo;relax&amp;raquo;. The most effective approach is usually &lt;b&gt;multimodal&lt;/b&gt;: identify the main stressors, restore sleep and daily rhythms, add regular moderate movement, use brief techniques that calm the nervous system, and get professional support when symptoms persist or impair daily functioning. Self-help approaches endorsed by the WHO include grounding, disengaging from unhelpful thoughts, acting on personal values, being kind to yourself and making room for difficult emotions.</source>
        <translation>A fokozott stressz fontos egészségügyi jelzés, nem csupán annak jele, hogy &amp;laquo;lazítania&amp;raquo; kellene. A leghatékonyabb általában a &lt;b&gt;többirányú&lt;/b&gt; megközelítés: a fő stresszforrások azonosítása, az alvás és a napi ritmus helyreállítása, rendszeres mérsékelt mozgás, az idegrendszert megnyugtató rövid technikák alkalmazása, és szakember segítségének igénybevétele, ha a tünetek tartósak vagy zavarják a mindennapokat. A WHO által ajánlott önsegítő módszerek közé tartozik a földelés, a haszontalan gondolatoktól való eltávolodás, a saját értékek szerinti cselekvés, az önmagunkkal szembeni kedvesség és a nehéz érzelmek elfogadása.</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Ajánlások</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>Azonnali teendők</translation>
    </message>
    <message>
        <source>Breathe slowly for 3-5 minutes, making the exhalation slightly longer than the inhalation, without forcing deep breaths.</source>
        <translation>Lélegezzen lassan 3–5 percig úgy, hogy a kilégzés kicsit hosszabb legyen a belégzésnél, a mély légvételek erőltetése nélkül.</translation>
    </message>
    <message>
        <source>Take a short walk, stretch, or change environment when tension escalates.</source>
        <translation>Ha nő a feszültség, sétáljon egy rövidet, nyújtózzon, vagy változtasson környezetet.</translation>
    </message>
    <message>
        <source>Reduce simultaneous demands: choose one controllable next action instead of trying to solve everything at once.</source>
        <translation>Csökkentse az egyidejű elvárásokat: válasszon egy következő lépést, amelyet befolyásolni tud, ahelyett hogy mindent egyszerre akarna megoldani.</translation>
    </message>
    <message>
        <source>Limit repeated exposure to distressing news, work messages and social media, particularly before sleep.</source>
        <translation>Korlátozza a nyugtalanító hírek, munkahelyi üzenetek és közösségi média ismételt követését, különösen lefekvés előtt.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>Éjszaka ne tartsa a telefonját az ágy mellett.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>Napi alapok</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep a consistent sleep and wake schedule of about 7-9 hours for most adults.</source>
        <translation>A jó alvás a legfontosabb: tartson állandó lefekvési és ébredési időt, a legtöbb felnőttnél körülbelül 7–9 órát.</translation>
    </message>
    <message>
        <source>Build toward regular moderate physical activity; when you feel depleted, start with 10-20 minutes of walking and increase gradually.</source>
        <translation>Fokozatosan jusson el a rendszeres, mérsékelt testmozgásig; ha kimerültnek érzi magát, kezdje 10–20 perc sétával, és lassan növelje.</translation>
    </message>
    <message>
        <source>Eat regular, balanced meals and do not use alcohol, nicotine, sedatives or other substances as your main way of coping.</source>
        <translation>Étkezzen rendszeresen és kiegyensúlyozottan, és ne az alkohol, a nikotin, a nyugtatók vagy más szerek legyenek a fő megküzdési módjai.</translation>
    </message>
    <message>
        <source>Plan genuine recovery time with enjoyable activities that are not about performance.</source>
        <translation>Tervezzen be valódi pihenőidőt olyan kellemes tevékenységekkel, amelyek nem a teljesítményről szólnak.</translation>
    </message>
    <message>
        <source>Keep in contact with at least one supportive person: social connection protects you during prolonged stress.</source>
        <translation>Tartsa a kapcsolatot legalább egy támogató emberrel: a társas kapcsolatok védenek a tartós stressz idején.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>Pszichológiai stratégiák</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1-2 weeks: triggers, bodily symptoms, thoughts, sleep, caffeine and alcohol, and what helped.</source>
        <translation>Vezessen 1–2 hétig rövid stressznaplót: kiváltó okok, testi tünetek, gondolatok, alvás, koffein és alkohol, valamint hogy mi segített.</translation>
    </message>
    <message>
        <source>Separate the problems you can control from those you cannot: take a small action on the first, and practise acceptance and redirected attention for the second.</source>
        <translation>Válassza szét azokat a problémákat, amelyeket befolyásolni tud, azoktól, amelyeket nem: az előbbieknél tegyen egy kis lépést, az utóbbiaknál gyakorolja az elfogadást és a figyelem átirányítását.</translation>
    </message>
    <message>
        <source>Consider cognitive-behavioural therapy, mindfulness-based therapy or a structured WHO self-help programme; guided self-help is useful when therapy is hard to reach.</source>
        <translation>Fontolja meg a kognitív viselkedésterápiát, a tudatosságon alapuló terápiát vagy a WHO strukturált önsegítő programját; a támogatott önsegítés hasznos, ha a terápia nehezen elérhető.</translation>
    </message>
    <message>
        <source>When work is a major contributor, discuss realistic priorities, boundaries, workload and recovery periods rather than relying on individual coping alone.</source>
        <translation>Ha a munka jelentősen hozzájárul, beszéljen reális prioritásokról, határokról, munkaterhelésről és pihenőidőről, ahelyett hogy csak a saját megküzdésére hagyatkozna.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>A következő két hétben a rendszeresség legyen fontosabb az intenzitásnál:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>Állandó lefekvési és ébredési idő.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>A legtöbb napon húsz perc enyhe vagy mérsékelt mozgás.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>Naponta kétszer öt perc lassú légzés vagy földelés.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>Naponta vagy hetente többször egy értékes társas kapcsolat.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>Egy világos, kivitelezhető lépés a fő stresszforrással kapcsolatban.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week: sleep, perceived stress, mood, functioning and coping behaviours.</source>
        <translation>Rövid áttekintés minden hét végén: alvás, érzékelt stressz, hangulat, működőképesség és megküzdési szokások.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of &amp;laquo;trying to relax.&amp;raquo; It reflects sustained activation of the stress response and can affect sleep, concentration, mood, blood pressure, digestion, immunity, and daily functioning. The most effective approach combines immediate calming strategies with longer-term changes and, when necessary, professional support.</source>
        <translation>A magas stresszt nem lehet egyszerűen &amp;laquo;lazítással&amp;raquo; megoldani. A stresszválasz tartós aktiválódását tükrözi, és hatással lehet az alvásra, a koncentrációra, a hangulatra, a vérnyomásra, az emésztésre, az immunrendszerre és a mindennapi működésre. A leghatékonyabb az azonnali nyugtató módszerek és a hosszabb távú változtatások együttese, szükség esetén szakmai támogatással.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>Azonnali teendők elsőként</translation>
    </message>
    <message>
        <source>Breathe slowly for 2-5 minutes: inhale gently for about 4 seconds and exhale for about 6; stop if you feel dizzy or uncomfortable.</source>
        <translation>Lélegezzen lassan 2–5 percig: lágyan lélegezzen be körülbelül 4 másodpercig, és fújja ki körülbelül 6 másodperc alatt; hagyja abba, ha szédül vagy rosszul érzi magát.</translation>
    </message>
    <message>
        <source>Reduce stimulation for a while: screens, notifications, caffeine and stressful conversations.</source>
        <translation>Egy ideig csökkentse az ingereket: képernyők, értesítések, koffein és feszült beszélgetések.</translation>
    </message>
    <message>
        <source>When you are exhausted or overstimulated, choose a gentle walk or light stretching instead of intense exercise.</source>
        <translation>Ha kimerült vagy túlingerelt, intenzív edzés helyett válasszon nyugodt sétát vagy könnyű nyújtást.</translation>
    </message>
    <message>
        <source>Use a grounding technique: name five things you see, four you feel, three you hear, two you smell and one you taste.</source>
        <translation>Alkalmazzon földelő technikát: nevezzen meg öt dolgot, amit lát, négyet, amit érez, hármat, amit hall, kettőt, aminek az illatát érzi, és egyet, aminek az ízét érzi.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>Ne az alkohol, a nikotin vagy a nyugtatók legyenek a fő megküzdési módjai.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>Napi ajánlások</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule, with a calming wind-down period before bed.</source>
        <translation>Tartson állandó lefekvési és ébredési időt, lefekvés előtt nyugodt lecsendesedési idővel.</translation>
    </message>
    <message>
        <source>Get daylight exposure and gentle physical activity during the day.</source>
        <translation>Napközben töltsön időt természetes fényen, és mozogjon kíméletesen.</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables, whole grains and enough fluid, rather than relying on sugar or excessive caffeine for energy.</source>
        <translation>Étkezzen rendszeresen fehérjével, zöldséggel, teljes kiőrlésű gabonával és elegendő folyadékkal, ahelyett hogy cukorra vagy sok koffeinre támaszkodna az energiáért.</translation>
    </message>
    <message>
        <source>Divide demanding tasks into smaller steps and schedule brief pauses before exhaustion develops.</source>
        <translation>Bontsa a megterhelő feladatokat kisebb lépésekre, és tervezzen be rövid szüneteket, mielőtt kimerülne.</translation>
    </message>
    <message>
        <source>Protect boundaries around work and communication, especially outside working hours.</source>
        <translation>Védje a munka és az elérhetőség határait, különösen munkaidőn kívül.</translation>
    </message>
    <message>
        <source>Do one restorative activity a day that is not about performance: nature, music, social connection, mindfulness or a hobby.</source>
        <translation>Végezzen naponta egy feltöltő tevékenységet, amely nem a teljesítményről szól: természet, zene, társaság, tudatos jelenlét vagy hobbi.</translation>
    </message>
    <message>
        <source>For one to two weeks, note your stress triggers, sleep, caffeine, symptoms and recovery, without letting the notes become another source of stress.</source>
        <translation>Egy-két hétig jegyezze fel a stresszt kiváltó helyzeteket, az alvást, a koffeint, a tüneteket és a regenerálódást, anélkül hogy a jegyzetelés újabb stresszforrássá válna.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>Sürgős figyelmeztető jelek</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, severe shortness of breath, fainting, new neurological symptoms or thoughts of self-harm. If you are in immediate danger, contact local emergency services or a crisis service.</source>
        <translation>Azonnal kérjen orvosi segítséget mellkasi fájdalom, súlyos légszomj, ájulás, új neurológiai tünetek vagy önsértő gondolatok esetén. Közvetlen veszély esetén hívja a segélyhívó számot vagy egy krízisszolgálatot.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>Gyakorlati következtetés</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>Ésszerű kezdő terv:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>Az alvás és az étkezések idejének rendezése.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>Napi könnyű mozgás és rövid légzőgyakorlatok beiktatása.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>A koffein és a felesleges ingerek csökkentése.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>A fő stresszforrások felismerése és módosítása.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>Kérjen szakmai kivizsgálást, ha a tünetek tartósak, súlyosak vagy rosszabbodnak.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>A cél nem minden stressz megszüntetése, hanem a stresszes időszakok közötti regenerálódás képességének helyreállítása.</translation>
    </message>
    <message>
        <source>Low energy and high stress reinforce each other: stress impairs sleep, appetite, concentration and recovery, and insufficient recovery makes ordinary demands feel more stressful. Persistent or unexplained fatigue is not automatically &amp;laquo;burnout&amp;raquo;: common medical contributors include anaemia, thyroid disease, diabetes, effects of medication, mood disorders, sleep apnoea, nutritional deficiencies and a recent infection.</source>
        <translation>Az alacsony energia és a magas stressz erősítik egymást: a stressz rontja az alvást, az étvágyat, a koncentrációt és a regenerálódást, a hiányos regenerálódás pedig a hétköznapi terheket is megterhelőbbé teszi. A tartós vagy megmagyarázhatatlan fáradtság nem automatikusan &amp;laquo;kiégés&amp;raquo;: gyakori egészségügyi okai a vérszegénység, a pajzsmirigybetegségek, a cukorbetegség, a gyógyszerek hatásai, a hangulatzavarok, az alvási apnoé, a tápanyaghiány és egy nemrég lezajlott fertőzés.</translation>
    </message>
    <message>
        <source>The most appropriate approach is a medically informed, gradual restoration of sleep, activity, nutrition and psychological recovery, rather than pushing harder or relying on stimulants.</source>
        <translation>A legmegfelelőbb az alvás, az aktivitás, a táplálkozás és a lelki regenerálódás orvosilag megalapozott, fokozatos helyreállítása, ahelyett hogy még jobban hajszolná magát vagy serkentőkre támaszkodna.</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>Az alvás legyen a regeneráció első célja</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>Keljen mindig ugyanabban az időben, hétvégén is.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and reduce stimulating screen use before bed.</source>
        <translation>Legyen a hálószoba csendes, sötét és hűvös, és lefekvés előtt csökkentse a képernyők serkentő használatát.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>Kerülje a késői nehéz étkezést, az alkoholt és a koffeint közvetlenül lefekvés előtt.</translation>
    </message>
    <message>
        <source>Ask specifically about sleep apnoea if you snore loudly, choke or gasp during sleep, wake with headaches or are markedly sleepy during the day.</source>
        <translation>Kérdezzen rá kifejezetten az alvási apnoéra, ha hangosan horkol, alvás közben fuldoklik vagy levegő után kapkod, fejfájással ébred, vagy napközben feltűnően álmos.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>Kíméletes, adagolt aktivitás</translation>
    </message>
    <message>
        <source>Begin with manageable movement, such as a 10-20-minute walk, mobility work or gentle cycling, and increase it gradually if your symptoms do not worsen.</source>
        <translation>Kezdje teljesíthető mozgással, például 10–20 perc sétával, mobilizáló gyakorlatokkal vagy könnyű kerékpározással, és fokozatosan növelje, ha a tünetei nem romlanak.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of overexertion followed by prolonged recovery.</source>
        <translation>Kerülje a &amp;laquo;mindent vagy semmit&amp;raquo; mintát: a túlerőltetést, amelyet hosszú regenerálódás követ.</translation>
    </message>
    <message>
        <source>Regular activity supports sleep, mood, concentration and quality of life; match its intensity to your current capacity.</source>
        <translation>A rendszeres mozgás segíti az alvást, a hangulatot, a koncentrációt és az életminőséget; intenzitását igazítsa jelenlegi teherbírásához.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>Az étkezés és a folyadékbevitel rendezése</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables or fruit, fibre-rich carbohydrates and healthy fats.</source>
        <translation>Étkezzen rendszeresen fehérjével, zöldséggel vagy gyümölccsel, rostban gazdag szénhidrátokkal és egészséges zsírokkal.</translation>
    </message>
    <message>
        <source>Do not use repeated caffeine or high-sugar foods as your main energy strategy.</source>
        <translation>Ne az ismételt koffein vagy a nagyon cukros ételek legyenek a fő energiaforrásai.</translation>
    </message>
    <message>
        <source>Drink enough fluid, and review restrictive diets with a clinician or dietitian, particularly after weight loss or a reduced appetite.</source>
        <translation>Igyon elegendő folyadékot, és a korlátozó diétákat beszélje meg orvossal vagy dietetikussal, különösen fogyás vagy csökkent étvágy után.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>A stresszterhelés csökkentése, nem csak a stresszreakcióé</translation>
    </message>
    <message>
        <source>Make one concrete change to each of your two or three largest stressors: fewer nonessential commitments, boundaries in communication, delegation or protected recovery time.</source>
        <translation>Két-három legnagyobb stresszforrása mindegyikén változtasson egy konkrét dolgot: kevesebb nem lényeges kötelezettség, határok a kommunikációban, feladatok átadása vagy védett pihenőidő.</translation>
    </message>
    <message>
        <source>Practise brief daily down-regulation: slow breathing, progressive muscle relaxation, mindfulness, time in nature or a quiet walk.</source>
        <translation>Gyakorolja naponta röviden a lecsendesedést: lassú légzés, progresszív izomrelaxáció, tudatos jelenlét, idő a természetben vagy egy nyugodt séta.</translation>
    </message>
    <message>
        <source>Consider psychotherapy or another evidence-based mental-health intervention when anxiety, low mood, irritability, hopelessness or loss of interest persists.</source>
        <translation>Fontolja meg a pszichoterápiát vagy más, bizonyítékokon alapuló lelki egészségügyi segítséget, ha a szorongás, a lehangoltság, az ingerlékenység, a reménytelenség vagy az érdeklődés elvesztése tartós.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>Kezdje el lejegyezni napi tevékenységeit</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, energy, stress intensity, meals, caffeine and alcohol, menstrual or hormonal symptoms where relevant, pain and problems with thinking, to reveal your triggers.</source>
        <translation>Jegyezze fel az alvás idejét és minőségét, az energiát, a stressz erősségét, az étkezéseket, a koffeint és az alkoholt, adott esetben a menstruációs vagy hormonális tüneteket, a fájdalmat és a gondolkodási nehézségeket, hogy felismerje a kiváltó okokat.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>Kérjen szakmai tanácsot</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>Kérjen sürgős segítséget</translation>
    </message>
    <message>
        <source>Seek urgent medical care for fatigue with chest pain, severe shortness of breath, fainting, new neurological weakness or confusion, a persistent high fever, significant unexplained weight loss, black or bloody stools or thoughts of self-harm. Persistent tiredness with weight loss, changes of mood or gasping during sleep also calls for a medical evaluation rather than self-management alone.</source>
        <translation>Azonnal kérjen orvosi segítséget, ha a fáradtsághoz mellkasi fájdalom, súlyos légszomj, ájulás, új neurológiai gyengeség vagy zavartság, tartós magas láz, jelentős megmagyarázhatatlan fogyás, fekete vagy véres széklet vagy önsértő gondolatok társulnak. A fogyással, hangulatváltozással vagy alvás közbeni légszomjjal járó tartós fáradtság szintén orvosi kivizsgálást igényel, nem csak önsegítést.</translation>
    </message>
    <message>
        <source>A practical first goal is a stable baseline rather than peak energy: consistent sleep and wake times, regular nourishing meals, brief daily movement, one structured period of stress reduction and a timely assessment of possible medical causes.</source>
        <translation>Gyakorlati első cél a stabil alap a csúcsenergia helyett: állandó lefekvési és ébredési idő, rendszeres tápláló étkezés, napi rövid mozgás, egy rendszeres stresszcsökkentő időszak és a lehetséges egészségügyi okok időben történő kivizsgálása.</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as inadequate sleep, a poor diet, dehydration, lack of exercise and stress, and it can be linked to medical conditions such as anaemia, vitamin deficiencies, thyroid problems or chronic illness. Lifestyle changes often help; persistent fatigue should prompt a medical evaluation.</source>
        <translation>Az alacsony energiát gyakran életmódbeli tényezők okozzák, például kevés alvás, rossz táplálkozás, folyadékhiány, mozgáshiány és stressz, de összefügghet olyan betegségekkel is, mint a vérszegénység, a vitaminhiány, a pajzsmirigyproblémák vagy krónikus betegségek. Az életmódváltás gyakran segít; tartós fáradtság esetén orvosi kivizsgálás szükséges.</translation>
    </message>
    <message>
        <source>Get high-quality sleep of at least 7 hours per night, and have sleep disorders addressed.</source>
        <translation>Aludjon jól, éjszakánként legalább 7 órát, és kezeltesse az alvászavarokat.</translation>
    </message>
    <message>
        <source>Drink enough water throughout the day: even mild dehydration impairs energy.</source>
        <translation>Igyon napközben elegendő vizet: már az enyhe folyadékhiány is csökkenti az energiát.</translation>
    </message>
    <message>
        <source>Eat a balanced diet of unprocessed foods, lean proteins, whole grains, fruit and vegetables.</source>
        <translation>Étkezzen kiegyensúlyozottan feldolgozatlan ételekkel, sovány fehérjékkel, teljes kiőrlésű gabonával, gyümölccsel és zöldséggel.</translation>
    </message>
    <message>
        <source>Stay physically active on a regular basis for your cardiovascular health and mood.</source>
        <translation>Mozogjon rendszeresen a szív- és érrendszere egészségéért és a jó hangulatért.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques and adjustments to your lifestyle.</source>
        <translation>Kezelje a stresszt relaxációs technikákkal és az életmódja módosításával.</translation>
    </message>
    <message>
        <source>Use Restiva device every night before going to sleep.</source>
        <translation>Használja a Restiva készüléket minden este lefekvés előtt.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>Kerülje a nehéz ételeket és a hozzáadott cukrot, amelyek hirtelen energiazuhanást okoznak.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>Igyon naponta 1–2 liter vizet.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>A hosszú ülést szakítsa meg mozgással vagy nyújtással.</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>Instabil vegetatív idegrendszer (VIR)</translation>
    </message>
    <message>
        <source>Dysfunction or instability of the ANS is often linked to underlying conditions such as neurological diseases, systemic illnesses or injuries, with maladaptive responses of heart rate, blood pressure, breathing and other vital processes.</source>
        <translation>A VIR működési zavara vagy instabilitása gyakran alapbetegségekkel függ össze, például neurológiai betegségekkel, szisztémás betegségekkel vagy sérülésekkel, és a szívritmus, a vérnyomás, a légzés és más létfontosságú folyamatok rosszul alkalmazkodó válaszaiban nyilvánul meg.</translation>
    </message>
    <message>
        <source>It can bring orthostatic hypotension, dizziness, fatigue, cardiovascular instability and digestive issues, and the risks rise when it is left untreated.</source>
        <translation>Okozhat ortosztatikus hipotóniát, szédülést, fáradtságot, keringési instabilitást és emésztési panaszokat, kezelés nélkül pedig nőnek a kockázatok.</translation>
    </message>
    <message>
        <source>It often shows as sympathetic hyperactivity relative to parasympathetic tone.</source>
        <translation>Gyakran a szimpatikus rendszer túlműködéseként jelenik meg a paraszimpatikus tónushoz képest.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>Ajánlások instabil VIR esetén</translation>
    </message>
    <message>
        <source>Avoid common triggers: heat, prolonged standing, dehydration, alcohol, very large meals and sudden changes of posture; smaller meals may be better tolerated.</source>
        <translation>Kerülje a gyakori kiváltó tényezőket: hőség, hosszú állás, folyadékhiány, alkohol, nagyon bőséges étkezés és hirtelen testhelyzet-változás; a kisebb adagokat gyakran jobban tolerálja a szervezet.</translation>
    </message>
    <message>
        <source>Exercise carefully: start with recumbent cycling, swimming or other exercise that is not upright, move gradually to upright exercise, and never push through significant symptoms.</source>
        <translation>Eddzen óvatosan: kezdje fekvő kerékpárral, úszással vagy más, nem álló helyzetben végzett mozgással, fokozatosan térjen át az álló gyakorlatokra, és soha ne erőltesse jelentős tünetek ellenére.</translation>
    </message>
    <message>
        <source>Hydration: roughly 2-3 L a day, adjusted individually when you have heart, kidney or blood-pressure problems.</source>
        <translation>Folyadékbevitel: naponta körülbelül 2–3 liter, egyénileg módosítva szív-, vese- vagy vérnyomásprobléma esetén.</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>Kérjen szakmai tanácsot.</translation>
    </message>
    <message>
        <source>Get urgent medical attention for fainting with chest pain, severe shortness of breath, a sustained or very abnormal heart rhythm, new neurological symptoms or rapidly worsening symptoms.</source>
        <translation>Azonnal kérjen orvosi segítséget ájulás és mellkasi fájdalom, súlyos légszomj, tartós vagy nagyon rendellenes szívritmus, új neurológiai tünetek vagy gyorsan romló tünetek esetén.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) refers to a state where the &amp;laquo;fight or flight&amp;raquo; response is overactive, creating an imbalance with the calming parasympathetic nervous system (PNS). This prolonged overactivation leads to physical, emotional, and hormonal disruptions.</source>
        <translation>A szimpatikus idegrendszer (SZIR) dominanciája olyan állapot, amelyben a &amp;laquo;harcolj vagy menekülj&amp;raquo; válasz túlműködik, és felborul az egyensúly a nyugtató paraszimpatikus idegrendszerrel (PIR). Ez a tartós túlaktiválódás testi, érzelmi és hormonális zavarokhoz vezet.</translation>
    </message>
    <message>
        <source>Symptoms: raised heart rate and blood pressure, muscle tension especially in the neck, shoulders and jaw, digestive issues, headaches, excessive sweating, cold hands and feet, tremors, anxiety, restlessness, irritability, difficulty concentrating, sleep problems and hypervigilance.</source>
        <translation>Tünetek: emelkedett szívverés és vérnyomás, izomfeszülés főleg a nyakban, a vállban és az állkapocsban, emésztési panaszok, fejfájás, fokozott izzadás, hideg kéz és láb, remegés, szorongás, nyugtalanság, ingerlékenység, koncentrációs nehézség, alvászavar és fokozott éberség.</translation>
    </message>
    <message>
        <source>Causes: chronic stress, a poor diet, lack of sleep, emotional trauma, physical injury, inflammation and stressors of the environment.</source>
        <translation>Okok: krónikus stressz, rossz táplálkozás, alváshiány, érzelmi trauma, testi sérülés, gyulladás és környezeti stresszorok.</translation>
    </message>
    <message>
        <source>Long-term effects: high cortisol, thyroid dysfunction, weakened immunity, tissue damage, chronic inflammation and neuropathic pain.</source>
        <translation>Hosszú távú hatások: magas kortizolszint, pajzsmirigy-működési zavar, gyengült immunrendszer, szövetkárosodás, krónikus gyulladás és neuropátiás fájdalom.</translation>
    </message>
    <message>
        <source>Sleep: restful sleep needs a shift toward parasympathetic dominance; an overactive SNS keeps heart rate, blood pressure, sweating and arousal up, so that falling and staying asleep is difficult.</source>
        <translation>Alvás: a pihentető alváshoz a paraszimpatikus dominancia felé kell elmozdulni; a túlműködő SZIR magasan tartja a szívverést, a vérnyomást, az izzadást és az izgalmi állapotot, így nehéz elaludni és átaludni az éjszakát.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, meditation, deep breathing and relaxation to calm the overactive SNS.</source>
        <translation>Kezelje a stresszt tudatos jelenléttel, meditációval, mély légzéssel és relaxációval, hogy megnyugtassa a túlműködő SZIR-t.</translation>
    </message>
    <message>
        <source>Choose gentle physical activity such as walking, yoga, Tai Chi or swimming against muscle tension and for your cardiovascular health.</source>
        <translation>Válasszon kíméletes testmozgást, például sétát, jógát, tajcsit vagy úszást, az izomfeszülés ellen és a szív- és érrendszer egészségéért.</translation>
    </message>
    <message>
        <source>Prioritize good sleep hygiene to support parasympathetic recovery.</source>
        <translation>Helyezze előtérbe a jó alváshigiénét, hogy támogassa a paraszimpatikus regenerálódást.</translation>
    </message>
    <message>
        <source>Follow a balanced, whole-food diet and limit stimulants such as caffeine and alcohol.</source>
        <translation>Kövessen kiegyensúlyozott, teljes értékű étrendet, és korlátozza az olyan serkentőket, mint a koffein és az alkohol.</translation>
    </message>
    <message>
        <source>Practice pacing and avoid overexertion to prevent sympathetic overload.</source>
        <translation>Ossza be az erejét, és kerülje a túlerőltetést, hogy megelőzze a szimpatikus túlterhelést.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities to foster relaxation and emotional well-being.</source>
        <translation>Építsen be hobbikat és kellemes tevékenységeket, amelyek elősegítik az ellazulást és az érzelmi jólétet.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>Életmódbeli változtatások az éjszakai paraszimpatikus tónus erősítésére</translation>
    </message>
    <message>
        <source>Keep a consistent sleep schedule and a calming bedtime routine, avoid screens for at least an hour before bed, sleep in a dark, cool and quiet bedroom with comfortable bedding, and dim the lights in the evening to support melatonin.</source>
        <translation>Tartson állandó alvásrendet és megnyugtató esti rutint, kerülje a képernyőket legalább egy órával lefekvés előtt, aludjon sötét, hűvös és csendes hálószobában kényelmes ágyneművel, és este tompítsa a fényeket a melatonintermelés támogatására.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>Légzés- és relaxációs technikák</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing to activate the parasympathetic nervous system (PNS).</source>
        <translation>Gyakorolja a rekeszizomlégzést (mély hasi légzést) a paraszimpatikus idegrendszer (PIR) aktiválására.</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>Lefekvés előtt alkalmazzon tudatos jelenlét meditációt vagy vezetett relaxációs gyakorlatokat.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Restiva&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>Használja a &lt;b&gt;Restiva&lt;/b&gt; készüléket minden este az ágyban, elalvás előtt.</translation>
    </message>
    <message>
        <source>Try grounding practices such as walking barefoot on natural surfaces or using grounding systems.</source>
        <translation>Próbáljon ki földelő gyakorlatokat, például mezítlábas járást természetes talajon vagy földelő rendszerek használatát.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>Használjon nyugtató illatokat, például levendulát vagy kamillát (aromaterápia), a könnyebb ellazulásért.</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>Testmozgás</translation>
    </message>
    <message>
        <source>Do gentle exercises such as yoga, tai chi or meditation during the day or early evening to reduce sympathetic overactivity.</source>
        <translation>Napközben vagy kora este végezzen kíméletes gyakorlatokat, például jógát, tajcsit vagy meditációt, hogy csökkentse a szimpatikus túlműködést.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>Minden este vacsora után sétáljon legalább 20 percet.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance means that the body&apos;s &amp;laquo;rest and digest&amp;raquo; state prevails. It supports calmness, relaxation and recovery, but it may also indicate slow reactions and depressed mental activity.</source>
        <translation>A paraszimpatikus dominancia azt jelenti, hogy a szervezetben a &amp;laquo;pihenj és eméssz&amp;raquo; állapot van túlsúlyban. Elősegíti a nyugalmat, az ellazulást és a regenerálódást, de lassú reakciókra és csökkent szellemi aktivitásra is utalhat.</translation>
    </message>
    <message>
        <source>It promotes physical and mental well-being, counteracts stress responses and supports homeostasis, the conservation of energy, healing and immune resilience; an excessive dominance may cause low blood pressure, fatigue or slowed digestion.</source>
        <translation>Elősegíti a testi és lelki jóllétet, ellensúlyozza a stresszválaszokat, és támogatja a homeosztázist, az energia megőrzését, a gyógyulást és az immunrendszer ellenálló képességét; a túlzott dominancia alacsony vérnyomást, fáradtságot vagy lassú emésztést okozhat.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses is essential for optimal health and resilience.</source>
        <translation>A paraszimpatikus dominancia és a megfelelő szimpatikus válaszok egyensúlya elengedhetetlen az optimális egészséghez és a rezilienciához.</translation>
    </message>
    <message>
        <source>This scan holds no summary results, so there is no data for conclusions.</source>
        <translation>Ez a szkennelés nem tartalmaz összesítő eredményeket, ezért nincsenek adatok a következtetésekhez.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>Ön az optimális zónában van. Folytassa így.</translation>
    </message>
    <message>
        <source>This scan holds no figures of the autonomic balance, so there is no data for this section.</source>
        <translation>Ez a szkennelés nem tartalmaz vegetatív egyensúlyi értékeket, ezért ehhez a részhez nincsenek adatok.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>Vegetatív egyensúlya optimális állapotban van. Folytassa így.</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>Jó egyensúlyban (homeosztázisban) van a környezetével. Testi problémáit kiegyenlíti teste és elméje ereje. Folytassa így.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>A környezetével való egyensúlya (homeosztázisa) csökkent. Testi problémáit teste és elméje ereje nem egyenlíti ki teljesen. Ellenőrizze stressz- és energiaszintjét.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical and psychological problems are not compensated by the power of your body and mind. Check your stress and energy levels. Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>A környezetével való egyensúlya (homeosztázisa) alacsony. Testi és lelki problémáit teste és elméje ereje nem egyenlíti ki. Ellenőrizze stressz- és energiaszintjét. Végeztessen általános kivizsgálást testi állapotáról. Figyeljen a fájdalmaira, a fáradtságra és egyéb tüneteire.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>Mitokondriumainak tartaléka optimális. Teste és elméje teljes erejét kihasználhatja. Folytassa így.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>Mitokondriumainak tartaléka átlagos. Próbálja elkerülni az erős stresszt és a nagy fizikai terhelést. Figyeljen az alvására és a táplálkozására.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>Mitokondriumainak tartaléka csökkent. Próbálja elkerülni az erős stresszt és a nagy fizikai terhelést. Figyeljen az alvására és a táplálkozására. Ellenőrizze stressz- és energiaszintjét.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Consult specialist. Check your stress and energy levels.  Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>Mitokondriumainak tartaléka alacsony. A negatív következmények elkerülése érdekében meg kell találnia az okát. Forduljon szakemberhez. Ellenőrizze stressz- és energiaszintjét. Végeztessen általános kivizsgálást testi állapotáról. Figyeljen a fájdalmaira, a fáradtságra és egyéb tüneteire.</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energiatartalék</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Eltérés</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Szervek</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Fog</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Meridiánok</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Csigolyák</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Életmód</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;by the Lumetra lifestyle team&lt;/i&gt;</source>
        <translation>Életmóddal kapcsolatos következtetések és ajánlások&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;a Lumetra életmódcsapatától&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Életének alábbi területein érdemes változtatni:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Életmódja ideális! Hogyan sikerült? Ossza meg titkait másokkal is.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Életmódja szinte ideális. Le vagyunk nyűgözve!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Életmódja átlagos, de van hová fejlődni. Még jobban is csinálhatja.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Életmódja átlagos, de tud ennél jobbat is!</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Normál</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Egyensúly</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>Energiaszint: %1</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stressz</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Szimpatikus/paraszimpatikus egyensúly</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Ellenálló képesség</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>Energiatartalék</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Summary</source>
        <translation>Összegzés</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Jelentés</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Ujjak</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Eredeti kép megjelenítése</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiapaletta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrasztpaletta</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Összes kép mentése</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Csakrák</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva</source>
        <translation>Az egyéni zenéhez szükség van a Restivára</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Kiegyensúlyozott nézet</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Színes nézet</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Idegközpontok</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamika</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Jin – jang egyensúly</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Bal oldal</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Jobb oldal</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridián</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Alacsony&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Csökkent&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimális&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Fokozott&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Magas&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dósák</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Életmód</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Fogak</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Csigolyák</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Területdiagram</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiadiagram</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Optimális területdiagram</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Optimális energiadiagram</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Területdiagram megjelenítése</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energiaegyensúly</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Szervek energiája</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Szervek és rendszerek</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Energiaszkennelés elemzése</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Ajánlások</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmusok</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energiamező</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Elemzés</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagramok</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Egyensúly</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin jang</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Termékek</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>Vigye fölé az egeret a leírás megjelenítéséhez</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>Hogyan értelmezzük?</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Kibontás</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stressz</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>A fájlt nem sikerült kiírni.</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(paraméterek)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;The palette button in the top left corner of that pop-up window shows the raw image in grey scale. This mode has 256 grades and is more informative for visual analysis than the coloured mode, which has only 10 grades.</source>
        <translation>Itt láthatja az egyes ujjak tényleges szektoreloszlását: kattintson bármelyik ujjra, és megnyílik egy ablak.&lt;br&gt;&lt;br&gt;Az ablak bal felső sarkában lévő paletta gomb szürkeárnyalatosan mutatja a nyers képet. Ez a mód 256 fokozatú, és vizuális elemzéshez többet árul el, mint a mindössze 10 fokozatú színes mód.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is a projection of the sectors of the finger images; it is not an aura. The colours are artificial: the actual glow is grey scale. The raw images are on the &quot;Fingers&quot; tab (click a finger and choose the grey scale mode). They serve for structural analysis and for comparison with the manual &quot;Types of Lumeq/Vorx images&quot;, which you can request from your local Lumetra distributor.</source>
        <translation>Ez a lap a fénylés vizuális értékelésére szolgál, a rendellenes kisugárzások felderítéséhez.&lt;br&gt;&lt;br&gt;A testmodell körüli fény az ujjképek szektorainak vetülete; nem aura. A színek mesterségesek: a valódi fénylés szürkeárnyalatos. A nyers képek az &quot;Ujjak&quot; lapon találhatók (kattintson egy ujjra, és válassza a szürkeárnyalatos módot). Ezek a szerkezeti elemzésre és a &quot;Types of Lumeq/Vorx images&quot; kézikönyvvel való összevetésre szolgálnak, amelyet a Lumetra helyi forgalmazójától kérhet.</translation>
    </message>
    <message>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;By TCM 6 meridians have acupuncture points on the hands and 6 on the feet, while the sector diagram is based on Su-Jok. This tab builds a bridge between the two and analyses the TCM meridians through Su-Jok points. Meridians with only one corresponding sector on the hands have no balance.&lt;br&gt;&lt;br&gt;Two parameters are shown:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energy&lt;/i&gt; – the average energy of the meridian&apos;s sectors;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Balance&lt;/i&gt; – the difference between the left and the right sectors, in %.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>A &quot;Jin jang&quot; program a hagyományos kínai orvoslás (HKO) 12 energiameridiánjával foglalkozik.&lt;br&gt;&lt;br&gt;A HKO szerint 6 meridián akupunktúrás pontjai a kézen, 6-é a lábon vannak, a szektordiagram viszont a Su-Jok módszeren alapul. Ez a lap hidat ver a kettő között, és a HKO meridiánjait Su-Jok pontokon keresztül elemzi. Azoknak a meridiánoknak, amelyeknek a kézen csak egy megfelelő szektoruk van, nincs egyensúlyuk.&lt;br&gt;&lt;br&gt;Két paraméter látható:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energia&lt;/i&gt; – a meridián szektorainak átlagos energiája;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Egyensúly&lt;/i&gt; – a bal és a jobb szektorok közötti különbség %-ban.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>More than 30 years of research and application of Vorx technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.&lt;br&gt;&lt;br&gt;Six key areas of life affect the energy state most: &lt;ul&gt;&lt;li&gt;nutrition;&lt;/li&gt;&lt;li&gt;sleeping regime;&lt;/li&gt;&lt;li&gt;hormonal (sexual) activity;&lt;/li&gt;&lt;li&gt;environment;&lt;/li&gt;&lt;li&gt;physical activity (dan tien state);&lt;/li&gt;&lt;li&gt;psychology / state of consciousness.&lt;/li&gt;&lt;/ul&gt;Each area is linked to organs, systems and integral parameters. Click a sphere to see its description.&lt;br&gt;&lt;br&gt;The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>A Vorx technológia több mint 30 éves kutatása és alkalmazása azt mutatta, hogy az emberek túlnyomó többségénél a szervek és rendszerek energetikai állapotában hasonló eltérések jelentkeznek, amelyek közvetlenül összefüggenek az életmódjukkal.&lt;br&gt;&lt;br&gt;Az energetikai állapotot hat kulcsfontosságú életterület befolyásolja leginkább: &lt;ul&gt;&lt;li&gt;táplálkozás;&lt;/li&gt;&lt;li&gt;alvásrend;&lt;/li&gt;&lt;li&gt;hormonális (szexuális) aktivitás;&lt;/li&gt;&lt;li&gt;környezet;&lt;/li&gt;&lt;li&gt;fizikai aktivitás (a dan tien állapota);&lt;/li&gt;&lt;li&gt;pszichológia / tudatállapot.&lt;/li&gt;&lt;/ul&gt;Minden terület szervekhez, rendszerekhez és integrális paraméterekhez kapcsolódik. Kattintson egy gömbre a leírásáért.&lt;br&gt;&lt;br&gt;Az alábbi táblázat az egyes életterületek normáit mutatja:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Enneagram of Personality in Lumetra&lt;br&gt;&lt;br&gt;The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.&lt;br&gt;&lt;br&gt;The word comes from the Greek &lt;i&gt;ennea&lt;/i&gt; (nine) and &lt;i&gt;gramma&lt;/i&gt; (something written or drawn). The types form three centres of intelligence:&lt;ul&gt;&lt;li&gt;heart types 2, 3, 4 (emotional);&lt;/li&gt;&lt;li&gt;head types 5, 6, 7 (intellectual);&lt;/li&gt;&lt;li&gt;body types 8, 9, 1 (instinctual).&lt;/li&gt;&lt;/ul&gt;The analysis focuses on the seven types 1 to 7.</source>
        <translation>Személyiség-enneagram a Lumetrában&lt;br&gt;&lt;br&gt;Az enneagram olyan személyiségtipológiai rendszer, amely az emberi személyiséget kilenc különböző típusba sorolja, mindegyiket saját alapvető motivációkkal, félelmekkel, vágyakkal és viselkedési mintákkal.&lt;br&gt;&lt;br&gt;A szó a görög &lt;i&gt;ennea&lt;/i&gt; (kilenc) és &lt;i&gt;gramma&lt;/i&gt; (valami leírt vagy rajzolt) szavakból ered. A típusok három intelligenciaközpontot alkotnak:&lt;ul&gt;&lt;li&gt;szívtípusok: 2, 3, 4 (érzelmi);&lt;/li&gt;&lt;li&gt;fejtípusok: 5, 6, 7 (szellemi);&lt;/li&gt;&lt;li&gt;testtípusok: 8, 9, 1 (ösztönös).&lt;/li&gt;&lt;/ul&gt;Az elemzés az 1–7. típusra összpontosít.</translation>
    </message>
    <message>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.&lt;br&gt;&lt;br&gt;Rooted in Eastern medicine and acupuncture, such charts link each tooth to organs through the meridians and the nervous system. They are not diagnostic tools: an infection or imbalance of an organ may show in its tooth, and the reverse.</source>
        <translation>A szájüreg egészsége és a test többi része közötti kapcsolatot gyakran fog–szerv vagy meridiántérképpel szemléltetik.&lt;br&gt;&lt;br&gt;Ezek a keleti orvoslásban és az akupunktúrában gyökerező térképek minden fogat a meridiánokon és az idegrendszeren keresztül szervekhez kapcsolnak. Nem diagnosztikai eszközök: egy szerv fertőzése vagy egyensúlyhiánya megjelenhet a hozzá tartozó fogon, és fordítva.</translation>
    </message>
    <message>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.&lt;br&gt;&lt;br&gt;Acupuncture points correspond to spinal nerve segments through somatic-visceral reflexes: each organ is connected to specific spinal segments, and points near a vertebra may affect the organs innervated there. So each vertebra is linked to points and organs, and this tab links the organ energies to the vertebrae. The Energy norms are the same as on all other tabs.</source>
        <translation>A csigolyák, az idegek és az akupunktúrás pontok/meridiánok a HKO és egyes modern integratív orvosi irányzatok szerint összefüggnek egymással.&lt;br&gt;&lt;br&gt;Az akupunktúrás pontok szomatoviszcerális reflexeken keresztül gerincvelői idegszegmentumoknak felelnek meg: minden szerv meghatározott gerincszegmentumokhoz kapcsolódik, és egy csigolya közelében lévő pontok hathatnak az onnan beidegzett szervekre. Így minden csigolya pontokhoz és szervekhez kapcsolódik, ez a lap pedig a szervek energiáit a csigolyákhoz rendeli. Az energianormák ugyanazok, mint az összes többi lapon.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;A disbalance between the left and the right diagram may mean a temporary reaction to stress, recovery or a beginning illness. More problematic sectors on the right diagram point to problems on the conscious level, more on the left to problems on the subconscious level.&lt;br&gt;&lt;br&gt;The HS parameter (Integral Area) equals the average value of the diagram:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Very Low Integral Area&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low Integral Area&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Normal Integral Area&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High Integral Area&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very High Integral Area&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>Az egyes szervek és rendszerek értéke a fénylés Terület paraméterén alapul: a kalibráló henger és az ujj fénylésének arányán.&lt;br&gt;&lt;br&gt;A bal és a jobb diagram közötti egyensúlyhiány jelenthet átmeneti stresszreakciót, felépülést vagy kezdődő betegséget. Ha a jobb diagramon van több problémás szektor, az tudatos szintű, ha a balon, az tudatalatti szintű problémákra utal.&lt;br&gt;&lt;br&gt;A HS paraméter (integrális terület) a diagram átlagértéke:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Nagyon alacsony integrális terület&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Alacsony integrális terület&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Normál integrális terület&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Magas integrális terület&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Nagyon magas integrális terület&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are those of the &quot;Balance&quot; and &quot;Organs energy&quot; tabs. Compare the left and the right diagram as on the area diagram: a disbalance may mean a temporary reaction to stress, recovery, a beginning illness, or problems on the conscious (right) or subconscious (left) level. Look for the highest and the lowest organs, and compare scans in the compare mode.&lt;br&gt;&lt;br&gt;The «Show Area diagram» button overlays both diagrams to find the biggest and the smallest (or negative) gaps.&lt;br&gt;&lt;br&gt;The Energy Reserve percentage is experimental and has no norms yet.</source>
        <translation>Az egyes szervek és rendszerek értéke az Energia paraméteren alapul (terület * intenzitás * korrekciós együttható).&lt;br&gt;&lt;br&gt;Az értékek megegyeznek az &quot;Egyensúly&quot; és a &quot;Szervek energiája&quot; lap értékeivel. A bal és a jobb diagramot a területdiagramhoz hasonlóan hasonlítsa össze: az egyensúlyhiány jelenthet átmeneti stresszreakciót, felépülést, kezdődő betegséget, vagy tudatos (jobb) illetve tudatalatti (bal) szintű problémákat. Keresse a legmagasabb és a legalacsonyabb értékű szerveket, és hasonlítsa össze a szkenneléseket összehasonlító módban.&lt;br&gt;&lt;br&gt;A «Területdiagram megjelenítése» gomb egymásra helyezi a két diagramot, így megtalálhatók a legnagyobb és a legkisebb (vagy negatív) különbségek.&lt;br&gt;&lt;br&gt;Az energiatartalék százaléka kísérleti jellegű, és még nincsenek normái.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands.&lt;br&gt;&lt;br&gt;Dimmed columns mean an imbalance below 20% (normal), highlighted columns an imbalance over 20%. A temporary imbalance is a normal adaptation: look for columns that are imbalanced in several scans (one scan in four may be a temporary adaptation). An imbalance over 40% is significant even in one scan (its value is on the &quot;Organs energy&quot; tab).&lt;br&gt;&lt;br&gt;&lt;i&gt;Hint:&lt;/i&gt; concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>Azon szervek és rendszerek listája, amelyeknek mindkét kézen vannak szektoraik.&lt;br&gt;&lt;br&gt;A halvány oszlopok 20% alatti (normál), a kiemelt oszlopok 20% feletti egyensúlyhiányt jelölnek. Az átmeneti egyensúlyhiány normális alkalmazkodás: keresse azokat az oszlopokat, amelyek több szkennelésben is egyensúlyhiányosak (négyből egy szkennelés lehet átmeneti alkalmazkodás). A 40% feletti egyensúlyhiány már egyetlen szkennelésben is jelentős (értéke a &quot;Szervek energiája&quot; lapon látható).&lt;br&gt;&lt;br&gt;&lt;i&gt;Tipp:&lt;/i&gt; legfeljebb a 3 leginkább egyensúlyhiányos szervre összpontosítson.</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;&lt;br&gt;The values equal those of the &quot;Balance&quot; tab and the &quot;Energy reserve&quot; diagrams, plus the averages of the systems. The left square shows the Energy, the right square the Balance; the values follow the name in brackets in the same order. Most digestive organs have sectors on one hand only and therefore show the Energy alone.</source>
        <translation>A szervek és rendszerek teljes listája a hozzájuk tartozó energia- és egyensúlyszintekkel.&lt;br&gt;&lt;br&gt;Az értékek megegyeznek az &quot;Egyensúly&quot; lap és az &quot;Energiatartalék&quot; diagramok értékeivel, kiegészítve a rendszerek átlagaival. A bal négyzet az energiát, a jobb négyzet az egyensúlyt mutatja; az értékek a név után zárójelben, ugyanebben a sorrendben szerepelnek. A legtöbb emésztőszervnek csak az egyik kézen van szektora, ezért ezeknél csak az energia látható.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.&lt;br&gt;&lt;br&gt;Without a date of birth on the card the Biorhythms tab is not shown. Each cycle has its own wavelength. You can choose the months of the forecast. Days when all three cycles are at the bottom may be difficult for the person.</source>
        <translation>Ez a grafikon a születési dátumtól függ, mivel mindhárom bioritmus – a fizikai, az érzelmi és a szellemi – ettől a dátumtól számítódik.&lt;br&gt;&lt;br&gt;Ha a kártyán nincs születési dátum, a Bioritmusok lap nem jelenik meg. Minden ciklusnak saját hullámhossza van. Kiválaszthatja az előrejelzés hónapjait. Azok a napok, amikor mindhárom ciklus a mélyponton van, nehezek lehetnek az adott személy számára.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Betöltés...</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Zene mentése</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(zene)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3-fájlok (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Zene készítése a központ kiegyenlítettsége alapján</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Zene készítése a csakra kiegyenlítettsége alapján</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(termékek)</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Szervek</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Fog</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Összecsukás</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>a szerver</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>A letöltés nem sikerült: %1</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energiamező)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>A képet nem sikerült menteni:
%1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Energiamező mentése</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(területdiagram)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(energiadiagram)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(egyensúly: %1)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(szervek energiája)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(jin jang)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(bioritmusok)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(ujjak)</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(szervek egyensúlya)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Válassza ki a képek mentési mappáját</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>A következő képeket nem sikerült menteni:
%1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(Következtetések)</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Lumetra parameters and characterizes the level of physiological stress.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Calm&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Increased&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very high&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Excessive&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy of the whole body:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Decreased&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Heightened&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Balance sympathetic/parasympathetic&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; Joules) – the energy difference of the left and the right side:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Medium&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Resilience&lt;/b&gt; – the ability to recover after stress:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy Reserve&lt;/b&gt; – the energy the body can draw on:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;low level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;lowered level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;averaged level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;normal level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;high level&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;A &lt;b&gt;stresszindex&lt;/b&gt; a Lumetra paramétereinek egy csoportjából számítható, és a fiziológiai stressz szintjét jellemzi.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Nyugodt&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimális&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Fokozott&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Magas&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Nagyon magas&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Túlzott&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energia&lt;/b&gt; – az egész test energiája:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Alacsony&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Csökkent&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimális&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Emelkedett&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Magas&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Szimpatikus/paraszimpatikus egyensúly&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; J) – a bal és a jobb oldal energiakülönbsége:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimális&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Közepes&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Magas&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Ellenálló képesség&lt;/b&gt; – a stressz utáni felépülés képessége:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimális&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Alacsony&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energiatartalék&lt;/b&gt; – az az energia, amelyből a szervezet meríthet:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;alacsony szint&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;csökkent szint&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;átlagos szint&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;normál szint&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;magas szint&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>Energiatartalék* %1%</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Az egyéni zenéhez szükség van a Restivára (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>Partner products</source>
        <translation>Partnertermékek</translation>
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
        <translation>Segítő</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>Teljesítményorientált</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>Individualista</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Kutató</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>Lelkes</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>Békéltető</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>Lojális</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>Kihívó</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Reformer is moved by a deep wish to be good, to live with integrity and to set right what is wrong. At its core lies the fear of being corrupt, flawed or blameworthy, so it holds itself to high standards and watches its own impulses closely. Its energy is associated with the root centre, the base of stability, security and groundedness: when this centre is steady, the Reformer&apos;s ideals rest on firm ground instead of on constant effort.</source>
        <translation>&lt;b&gt;1-es típus – A Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;A Reformert az a mély vágy hajtja, hogy jó legyen, tisztességesen éljen, és helyrehozza, ami rossz. Lényének mélyén ott a félelem, hogy romlott, hibás vagy hibáztatható, ezért magas mércét állít maga elé, és szigorúan figyeli saját késztetéseit. Energiája a gyökércentrumhoz kapcsolódik, a stabilitás, a biztonság és a földeltség alapjához: ha ez a centrum szilárd, a Reformer eszméi biztos talajon nyugszanak, nem pedig állandó erőfeszítésen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Helper is moved by the wish to be loved and to feel needed, and it reaches out to people with warmth, attention and practical care. Its core fear is to be unwanted or unworthy of love for its own sake, so it may measure its value by what it gives. Its energy is associated with the heart centre, the place of love, compassion and connection: when this centre is open in both directions, giving and receiving flow with the same ease.</source>
        <translation>&lt;b&gt;2-es típus – A Segítő&lt;/b&gt;&lt;br&gt;&lt;br&gt;A Segítőt az a vágy hajtja, hogy szeressék, és hogy szükség legyen rá, ezért melegséggel, figyelemmel és gyakorlati gondoskodással fordul az emberek felé. Alapfélelme, hogy nem kívánják, vagy önmagáért nem érdemes a szeretetre, így értékét azzal mérheti, amit ad. Energiája a szívcentrumhoz kapcsolódik, a szeretet, az együttérzés és a kapcsolódás helyéhez: ha ez a centrum mindkét irányba nyitott, az adás és az elfogadás ugyanolyan könnyedén áramlik.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Achiever is moved by the wish to be valuable, admired and successful, and it has a rare gift for setting goals and reaching them. Its core fear is to be worthless without its accomplishments, so it can come to confuse who it is with what it does. Its energy is associated with the solar plexus, the centre of personal power, confidence and self-esteem: when this centre is healthy, drive comes from genuine worth rather than from the need for recognition.</source>
        <translation>&lt;b&gt;3-as típus – A Teljesítményorientált&lt;/b&gt;&lt;br&gt;&lt;br&gt;A Teljesítményorientáltat az a vágy hajtja, hogy értékes, csodált és sikeres legyen, és ritka tehetsége van ahhoz, hogy célokat tűzzön ki és el is érje őket. Alapfélelme, hogy eredményei nélkül értéktelen, ezért könnyen összekeverheti azt, aki, azzal, amit tesz. Energiája a napfonathoz kapcsolódik, a személyes erő, a magabiztosság és az önbecsülés központjához: ha ez a centrum egészséges, lendülete valódi értékből fakad, nem pedig az elismerés iránti igényből.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Individualist is moved by the wish to find its true identity and to live a life of meaning and beauty. Its core fear is to have no significance of its own, to be ordinary or to lack something that others seem to have. Its energy is associated with the throat centre, the centre of authentic self-expression, communication and truth-telling: when this centre flows freely, deep feelings find words, art and honest conversation instead of staying locked inside.</source>
        <translation>&lt;b&gt;4-es típus – Az Individualista&lt;/b&gt;&lt;br&gt;&lt;br&gt;Az Individualistát az a vágy hajtja, hogy megtalálja valódi önazonosságát, és értelemmel és szépséggel teli életet éljen. Alapfélelme, hogy nincs saját jelentősége, hogy hétköznapi, vagy hogy hiányzik belőle valami, ami másoknak láthatóan megvan. Energiája a torokcentrumhoz kapcsolódik, a hiteles önkifejezés, a kommunikáció és az őszinteség központjához: ha ez a centrum szabadon áramlik, a mély érzések szavakban, művészetben és őszinte beszélgetésben találnak utat, ahelyett, hogy bezárva maradnának.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Investigator is moved by the wish to understand the world and to be capable and competent in it. Its core fear is to be helpless, overwhelmed or intruded upon, so it guards its time, energy and privacy with care. Its energy is associated with the brow centre, the centre of insight, perception and inner knowledge: when this centre is clear, keen observation matures into wisdom that can be shared and applied rather than kept at a safe distance.</source>
        <translation>&lt;b&gt;5-ös típus – A Kutató&lt;/b&gt;&lt;br&gt;&lt;br&gt;A Kutatót az a vágy hajtja, hogy megértse a világot, és rátermett, hozzáértő legyen benne. Alapfélelme, hogy tehetetlen lesz, elárasztják, vagy betolakodnak az életébe, ezért gondosan őrzi idejét, energiáját és magánszféráját. Energiája a homlokcentrumhoz kapcsolódik, a belátás, az észlelés és a belső tudás központjához: ha ez a centrum tiszta, az éles megfigyelés bölcsességgé érik, amelyet meg lehet osztani és alkalmazni, ahelyett, hogy biztonságos távolságban maradna.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Loyalist is moved by the wish for security, support and guidance, and it gives great commitment to the people and groups it trusts. Its core fear is to be left without support, alone in an unpredictable world, so it scans ahead for what could go wrong. Its energy is associated with the root centre in its aspect of basic trust, security and safety: when this foundation is firm, vigilance relaxes into calm confidence in oneself and in life.</source>
        <translation>&lt;b&gt;6-os típus – A Lojális&lt;/b&gt;&lt;br&gt;&lt;br&gt;A Lojálist a biztonság, a támasz és az iránymutatás iránti vágy hajtja, és nagy elkötelezettséggel áll ki azok mellett az emberek és közösségek mellett, akikben megbízik. Alapfélelme, hogy támasz nélkül marad, egyedül egy kiszámíthatatlan világban, ezért előre fürkészi, mi mehet félre. Energiája a gyökércentrumhoz kapcsolódik, annak ősbizalmat, biztonságot és védettséget adó oldalához: ha ez az alap szilárd, az éberség nyugodt bizalommá oldódik önmaga és az élet iránt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Enthusiast is moved by the wish to be happy, satisfied and free, and it meets life with curiosity, humour and a quick, inventive mind. Its core fear is to be deprived, trapped or stuck in pain, so it keeps many options open and moves on when things become heavy. Its energy is associated with the sacral centre, the centre of pleasure, spontaneity, creativity and emotional fluidity: when this centre is balanced, joy becomes deep and lasting rather than restless.</source>
        <translation>&lt;b&gt;7-es típus – A Lelkes&lt;/b&gt;&lt;br&gt;&lt;br&gt;A Lelkest az a vágy hajtja, hogy boldog, elégedett és szabad legyen, és kíváncsisággal, humorral és gyors, leleményes gondolkodással fordul az élet felé. Alapfélelme, hogy hiányt szenved, csapdába esik vagy a fájdalomban reked, ezért sok lehetőséget nyitva tart, és továbblép, amikor nehézzé válnak a dolgok. Energiája a szakrális centrumhoz kapcsolódik, az öröm, a spontaneitás, a kreativitás és az érzelmi rugalmasság központjához: ha ez a centrum egyensúlyban van, az öröm mély és tartós lesz, nem nyugtalan.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Challenger is moved by the wish to protect itself and those it cares for, and to stay in charge of its own life. Its core fear is to be harmed, controlled or at the mercy of others, so it meets the world with directness and strength. Its energy is associated with the solar plexus in its aspect of will, autonomy and assertive energy: when this centre is balanced, raw power becomes steady, generous leadership that makes room for others.</source>
        <translation>&lt;b&gt;8-as típus – A Kihívó&lt;/b&gt;&lt;br&gt;&lt;br&gt;A Kihívót az a vágy hajtja, hogy megvédje önmagát és azokat, akik fontosak neki, és hogy saját élete irányítása a kezében maradjon. Alapfélelme, hogy bántják, irányítják vagy mások kényére-kedvére kiszolgáltatott lesz, ezért egyenesen és erővel lép a világ elé. Energiája a napfonathoz kapcsolódik, annak akaratot, önállóságot és érvényesülő energiát hordozó oldalához: ha ez a centrum egyensúlyban van, a nyers erő higgadt, nagyvonalú vezetéssé válik, amely teret ad másoknak.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Peacemaker is moved by the wish for inner stability and peace of mind, and for harmony with the people and the world around it. Its core fear is loss and separation, so it tends to avoid conflict and to blend with the wishes of others. Its energy is associated with the crown centre, the centre of unity, transcendence and spiritual peace: when this centre is awake, the Peacemaker&apos;s calm is alive and present rather than a way of falling asleep to itself.</source>
        <translation>&lt;b&gt;9-es típus – A Békéltető&lt;/b&gt;&lt;br&gt;&lt;br&gt;A Békéltetőt a belső stabilitás és a lelki béke, valamint a környezetében élő emberekkel és a világgal való harmónia iránti vágy hajtja. Alapfélelme a veszteség és az elválás, ezért hajlamos kerülni a konfliktusokat és mások kívánságaihoz igazodni. Energiája a koronacentrumhoz kapcsolódik, az egység, a transzcendencia és a spirituális béke központjához: ha ez a centrum éber, a Békéltető nyugalma eleven és jelen lévő, nem pedig mód arra, hogy elaludjon önmaga számára.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the inner critic takes over. The Reformer becomes rigid and demanding, first with itself and then with everyone nearby, and small mistakes feel like proof of failure. Anger is rarely shown openly; it is held back behind politeness and self-control and tends to settle in the body as tension in the jaw, shoulders and lower back. Work turns into an endless list of corrections, rest feels undeserved, and pleasure is put off until everything is perfect, which never happens. It may lecture others or insist on one right way, and then feel lonely behind its own standards. Grounding helps a great deal here: slow walks, time barefoot on the earth and a steady daily routine that includes real breaks. Allowing something to be good enough, naming frustration calmly before it hardens into resentment and treating oneself with the patience one would offer a friend let the energy settle and flow again.</source>
        <translation>Ha ennek a típusnak az energiája elzáródott vagy túlműködik, a belső kritikus veszi át az irányítást. A Reformer merevvé és követelőzővé válik, előbb önmagával, aztán mindenkivel a közelében, és az apró hibák a kudarc bizonyítékának tűnnek. A haragját ritkán mutatja ki nyíltan; udvariasság és önuralom mögé rejti, és az a testben feszültségként telepszik meg az állkapocsban, a vállakban és a derékban. A munka a javítások végtelen listájává válik, a pihenés kiérdemeletlennek tűnik, az örömöt pedig addig halogatja, amíg minden tökéletes nem lesz, ami sosem következik be. Kioktathat másokat, vagy ragaszkodhat az egyetlen helyes úthoz, aztán magányosnak érzi magát saját mércéi mögött. Itt sokat segít a földelés: lassú séták, mezítláb töltött idő a földön és egyenletes napirend valódi szünetekkel. Ha hagyjuk, hogy valami elég jó legyen, nyugodtan kimondjuk a frusztrációt, mielőtt neheztelésbe merevedne, és azzal a türelemmel bánunk magunkkal, amelyet egy barátnak adnánk, az energia megnyugszik és újra áramlik.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, giving stops being free. The Helper begins to give in order to be loved, anticipates everyone&apos;s needs except its own and quietly keeps count of what it has done. When the care is not returned or noticed, hurt and resentment grow, sometimes voiced as complaints or gentle pressure, sometimes swallowed until they turn into exhaustion. It finds it hard to say no, to ask for help or to accept a compliment, and its sense of worth rises and falls with other people&apos;s moods. The chest may feel tight and the breath shallow, and tiredness builds up because its own rest always comes last. Balance starts with turning some of the attention inward: noticing one&apos;s own needs each day, receiving help without repaying it at once and setting kind but clear limits. Care that includes oneself is more honest and lasts longer.</source>
        <translation>Ha ennek a típusnak az energiája elzáródott vagy túlműködik, az adás már nem szabad. A Segítő azért kezd adni, hogy szeressék, mindenki szükségleteit előre megérzi, csak a sajátjait nem, és csendben számon tartja, mi mindent tett. Ha a gondoskodását nem viszonozzák vagy észre sem veszik, nő a sértettség és a neheztelés, amely hol panaszként vagy finom nyomásgyakorlásként tör elő, hol lenyeli, amíg kimerültséggé nem válik. Nehezen mond nemet, nehezen kér segítséget vagy fogad el egy dicséretet, és önértékelése mások hangulatával együtt emelkedik és süllyed. A mellkas szorulhat, a légzés felszínessé válhat, a fáradtság pedig felgyűlik, mert a saját pihenése mindig az utolsó. Az egyensúly azzal kezdődik, hogy a figyelem egy részét befelé fordítjuk: naponta észrevesszük saját szükségleteinket, elfogadjuk a segítséget anélkül, hogy azonnal viszonoznánk, és kedves, de világos határokat húzunk. Az a gondoskodás, amely önmagunkra is kiterjed, őszintébb és tovább tart.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Achiever identifies with its results and its image. Days fill with tasks, targets and comparison, and the inner question changes from how it feels to how it looks. It can work past every sign of tiredness, skip meals and sleep, and adapt itself to whatever seems to earn approval, until it loses touch with its real feelings and wishes. A pause may feel threatening, so rest is treated as wasted time, and success brings less satisfaction than expected. Competitiveness can push people away. A blocked solar plexus may show the opposite way, as low confidence, procrastination and a fear of being seen. It helps to slow the pace on purpose, to keep some time each week free of goals and to ask regularly what one truly wants rather than what would impress. Being valued for who one is, not for what one achieves, restores the inner fire.</source>
        <translation>Ha ennek a típusnak az energiája elzáródott vagy túlműködik, a Teljesítményorientált azonosul az eredményeivel és a róla kialakult képpel. A napok megtelnek feladatokkal, célokkal és összehasonlítással, a belső kérdés pedig arról, hogy milyen érzés, átvált arra, hogy milyennek látszik. Képes a fáradtság minden jele ellenére tovább dolgozni, étkezéseket és alvást kihagyni, és mindenhez alkalmazkodni, ami elismerést ígér, míg végül elveszíti a kapcsolatot valódi érzéseivel és vágyaival. Egy szünet fenyegetőnek tűnhet, így a pihenést elvesztegetett időnek tekinti, a siker pedig kevesebb elégedettséget hoz, mint várta. A versengés eltávolíthatja tőle az embereket. Az elzáródott napfonat ellentétes módon is megmutatkozhat: gyenge önbizalomként, halogatásként és a láthatóságtól való félelemként. Segít, ha tudatosan lassítunk, minden héten hagyunk egy kis célok nélküli időt, és rendszeresen megkérdezzük magunktól, mit akarunk valójában, nem pedig azt, mi keltene jó benyomást. Ha azért becsülnek, akik vagyunk, és nem azért, amit elérünk, a belső tűz újra fellobban.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Individualist turns inward and becomes absorbed in its moods. It may feel misunderstood and different from everyone, long for what seems to be missing and compare its life with the lives of others. Feelings are replayed rather than expressed, and everyday tasks seem flat next to the inner drama. The throat may feel tight and words do not come, or they come out in sudden, dramatic bursts. Withdrawal protects it from being hurt, but it also deepens loneliness and melancholy, and creative work may stop because nothing feels authentic enough. Balance returns through simple, honest expression: saying plainly what one feels, writing, singing or humming, and creating something small every day without judging it. Gentle routines and time in nature help the heart feel at home in ordinary life again.</source>
        <translation>Ha ennek a típusnak az energiája elzáródott vagy túlműködik, az Individualista befelé fordul, és elmerül a hangulataiban. Félreértettnek és mindenki mástól különbözőnek érezheti magát, vágyakozhat az után, ami hiányzik, és másokéhoz mérheti az életét. Az érzéseit újra és újra átéli ahelyett, hogy kifejezné őket, és a hétköznapi teendők laposnak tűnnek a belső drámához képest. A torok elszorulhat, a szavak nem jönnek, vagy hirtelen, drámai kitörésekben törnek elő. A visszahúzódás megóvja a sérülésektől, de elmélyíti a magányt és a melankóliát is, és az alkotómunka megakadhat, mert semmi sem tűnik elég hitelesnek. Az egyensúly egyszerű, őszinte kifejezés által tér vissza: kimondani, amit érzünk, írni, énekelni vagy dúdolni, és minden nap létrehozni valami kicsit anélkül, hogy megítélnénk. A gyengéd napi rutin és a természetben töltött idő segít, hogy a szív újra otthon érezze magát a hétköznapokban.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Investigator retreats into the mind. It collects information, analyses and prepares, yet hesitates to act, as if it could never know enough to begin. Time, energy and feelings are rationed, and contact with people may feel like a demand on limited reserves. It can become detached or secretive, lose touch with the body and forget to eat, move or sleep on time. Thoughts keep circling late into the night, and the head feels heavy while the rest of the body feels distant. When the brow centre is overloaded, insight turns into overthinking; when it is blocked, the inner sense of direction becomes clouded. Helpful steps are practical and physical: regular movement, simple meals at fixed times, quiet periods without screens and sharing an idea with a trusted person before it feels finished.</source>
        <translation>Ha ennek a típusnak az energiája elzáródott vagy túlműködik, a Kutató visszahúzódik a fejébe. Információt gyűjt, elemez és készülődik, mégis habozik cselekedni, mintha sosem tudhatna eleget ahhoz, hogy belekezdjen. Idejét, energiáját és érzéseit beosztja, és az emberekkel való kapcsolat a szűkös tartalékai elleni követelésnek tűnhet. Távolságtartóvá vagy titkolózóvá válhat, elveszítheti a kapcsolatot a testével, és elfelejthet időben enni, mozogni vagy aludni. A gondolatai késő éjszakáig köröznek, a feje nehéz, a test többi része pedig távolinak tűnik. Ha a homlokcentrum túlterhelt, a belátás túlgondolássá válik; ha elzáródott, a belső iránytű elhomályosul. Gyakorlati és testi lépések segítenek: rendszeres mozgás, egyszerű étkezések állandó időpontokban, képernyő nélküli csendes időszakok, és egy ötlet megosztása egy megbízható emberrel, mielőtt késznek érezné.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Loyalist&apos;s vigilance turns into anxiety. It imagines what could go wrong, checks and rechecks, and looks for certainty in rules, authorities or other people, only to doubt them in turn. Trust and suspicion alternate quickly, so it may cling to support one day and rebel against it the next. Decisions are postponed while the mind keeps asking for reassurance that never quite arrives. The body lives on alert: the belly is tense, sleep is light and the legs may feel restless, as if the ground were not steady. Such constant worry is tiring for the person and for those close to it. Balance starts with the body and the present moment: slow breathing into the belly, feeling the feet on the floor and a predictable daily rhythm. Small decisions taken on one&apos;s own judgement, and noticing how often things turned out well, rebuild trust step by step.</source>
        <translation>Ha ennek a típusnak az energiája elzáródott vagy túlműködik, a Lojális éberségéből szorongás lesz. Elképzeli, mi mehet félre, ellenőriz és újra ellenőriz, és szabályokban, tekintélyekben vagy más emberekben keres bizonyosságot, csak hogy aztán bennük is kételkedjen. A bizalom és a gyanakvás gyorsan váltakozik, így egyik nap belekapaszkodik a támaszba, másnap fellázad ellene. A döntéseket halogatja, miközben az elméje folyton megnyugtatást kér, amely sosem érkezik meg igazán. A teste készenlétben él: a has feszes, az alvás felületes, a lábak nyugtalanok lehetnek, mintha a talaj nem volna szilárd. Az ilyen állandó aggodalom kimeríti őt magát és a hozzá közel állókat is. Az egyensúly a testtel és a jelen pillanattal kezdődik: lassú hasi légzés, a talp érzékelése a padlón és kiszámítható napi ritmus. A saját ítélet alapján hozott kis döntések, és annak észrevétele, milyen gyakran alakultak jól a dolgok, lépésről lépésre újraépítik a bizalmat.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Enthusiast runs from one experience to the next. Plans multiply, attention scatters, and projects are dropped as soon as something more exciting appears. Boredom and sadness are avoided through constant stimulation: more activity, more entertainment, more plans for the future. Beneath the cheerful surface, restlessness grows, and commitments may feel like traps. The body can be overstimulated and tired at the same time, with irregular sleep and early signs of fatigue ignored. When the sacral centre is blocked instead, joy and creativity go flat and life feels dull. Balance comes from staying with one thing long enough to feel it fully: finishing what was started, allowing quiet evenings, noticing feelings without escaping them and savouring simple pleasures slowly. Depth, not quantity, brings the satisfaction it is looking for.</source>
        <translation>Ha ennek a típusnak az energiája elzáródott vagy túlműködik, a Lelkes egyik élményből a másikba rohan. A tervek megsokszorozódnak, a figyelem szétforgácsolódik, a projekteket pedig félbehagyja, amint valami izgalmasabb bukkan fel. Az unalmat és a szomorúságot állandó ingerekkel kerüli el: még több tevékenység, még több szórakozás, még több terv a jövőre. A vidám felszín alatt nő a nyugtalanság, és a kötelezettségek csapdának tűnhetnek. A test egyszerre lehet túlingerelt és fáradt, rendszertelen alvással és figyelmen kívül hagyott első kimerültségi jelekkel. Ha viszont a szakrális centrum zárul el, az öröm és a kreativitás ellaposodik, és az élet szürkének tűnik. Az egyensúly abból fakad, ha elég sokáig marad egy dolognál ahhoz, hogy teljesen átélje: befejezi, amit elkezdett, megenged magának csendes estéket, észreveszi az érzéseit anélkül, hogy elmenekülne előlük, és lassan ízlelgeti az egyszerű örömöket. A keresett elégedettséget a mélység hozza meg, nem a mennyiség.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Challenger&apos;s strength turns into control. It pushes harder, confronts quickly and finds it difficult to accept limits, whether set by others or by its own body. Anger flares easily and vulnerability hides behind toughness, so people nearby may feel overpowered rather than protected. It may take on too much, ignore tiredness and treat rest as weakness, living in constant readiness to fight. Excess may appear in work, food or other habits, as if intensity were the only way to feel alive. When the will is blocked instead, it feels powerless, and the unused energy turns into irritation. Balance returns when strength is used with awareness: pausing before reacting, channelling intensity into physical activity and allowing trusted people to see softer feelings and to help. Protecting rather than dominating restores the generous heart behind its power.</source>
        <translation>Ha ennek a típusnak az energiája elzáródott vagy túlműködik, a Kihívó ereje kontrollá válik. Egyre erősebben nyomul, gyorsan konfrontálódik, és nehezen fogadja el a határokat, akár mások szabják meg, akár a saját teste. A harag könnyen fellobban, a sebezhetőség keménység mögé bújik, így a környezetében élők inkább lehengerelve érezhetik magukat, mint védelemben. Túl sokat vállalhat, figyelmen kívül hagyhatja a fáradtságot, és gyengeségnek tekintheti a pihenést, állandó harckészültségben élve. A mértéktelenség megjelenhet a munkában, az evésben vagy más szokásokban, mintha csak az intenzitás révén érezhetné magát elevennek. Ha viszont az akarat zárul el, tehetetlennek érzi magát, és a fel nem használt energia ingerültséggé alakul. Az egyensúly akkor tér vissza, ha tudatosan használja az erejét: megáll, mielőtt reagálna, az intenzitást testmozgásba vezeti, és hagyja, hogy megbízható emberek lássák a lágyabb érzéseit és segítsenek neki. Ha véd, ahelyett, hogy uralkodna, újraéled az ereje mögött rejlő nagylelkű szív.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked, the Peacemaker falls asleep to itself. It avoids conflict by agreeing, postpones its own priorities and fills the day with routine or small distractions instead of what truly matters. It may lose touch with its wishes, opinions and even its anger, which then comes out as quiet stubbornness. Inertia sets in: the body feels heavy, getting started is hard, and time passes without a sense of direction. Outer calm hides inner numbness, and relationships stay pleasant but distant. When the energy is overactive, it may drift into dreams and abstract ideas, far from the body and everyday life. Balance begins with small, concrete steps: naming one personal wish each day and acting on it, moving the body regularly, keeping a simple structure for the day and saying no when something does not fit. Real peace includes oneself.</source>
        <translation>Ha ennek a típusnak az energiája elzáródott, a Békéltető elalszik önmaga számára. A konfliktusokat úgy kerüli el, hogy egyetért, halogatja saját prioritásait, és a napot rutinnal vagy apró figyelemelterelésekkel tölti ki ahelyett, ami igazán számít. Elveszítheti a kapcsolatot vágyaival, véleményével, sőt a haragjával is, amely aztán csendes makacsságként jön elő. Beáll a tehetetlenség: a test nehéz, nehéz belekezdeni bármibe, és az idő irányérzék nélkül telik. A külső nyugalom belső zsibbadtságot takar, a kapcsolatok kellemesek, de távoliak maradnak. Ha az energia túlműködik, álmokba és elvont gondolatokba sodródhat, távol a testtől és a mindennapi élettől. Az egyensúly kis, konkrét lépésekkel kezdődik: minden nap megnevezni egy személyes vágyat és tenni érte, rendszeresen mozogni, egyszerű napi struktúrát tartani, és nemet mondani, ha valami nem illik hozzánk. Az igazi béke önmagunkat is magában foglalja.</translation>
    </message>
    <message>
        <source>In balance, the Reformer is wise, fair and discerning. Its high standards remain, but they are held with patience and humour, and mistakes are seen as part of learning rather than as failures. It acts from a calm sense of purpose, does the right thing without needing to be right, and accepts that people and situations can be imperfect and still good. Its presence is steady and grounded, and others feel they can rely on it. The energy that once went into criticism becomes practical service: it improves what can be improved, lets go of the rest and inspires others by example rather than by correction. Rest and pleasure find their natural place in its day.</source>
        <translation>Egyensúlyban a Reformer bölcs, igazságos és jó ítélőképességű. Magas mércéje megmarad, de türelemmel és humorral kezeli, a hibákat pedig a tanulás részének látja, nem kudarcnak. Nyugodt céltudatossággal cselekszik, azt teszi, ami helyes, anélkül, hogy mindenáron igazának kellene lennie, és elfogadja, hogy az emberek és a helyzetek lehetnek tökéletlenek, és mégis jók. Jelenléte kiegyensúlyozott és földelt, mások érzik, hogy számíthatnak rá. Az az energia, amely korábban a kritikába áramlott, gyakorlati szolgálattá válik: javít azon, amin lehet, a többit elengedi, és példájával inspirál másokat, nem kiigazításaival. A pihenés és az öröm megtalálja természetes helyét a napjában.</translation>
    </message>
    <message>
        <source>In balance, the Helper loves without conditions. It gives because it wants to, not because it needs something in return, and it can receive care, help and appreciation with the same openness. It knows its own needs and looks after them, so its warmth is steady rather than draining. Its empathy is accurate: it offers what the other person actually needs, which sometimes means stepping back and trusting them to find their own way. Relationships around it become freer and more honest. The heart centre is open in both directions, and compassion reaches itself as naturally as it reaches others, which gives its kindness a quiet, lasting strength.</source>
        <translation>Egyensúlyban a Segítő feltétel nélkül szeret. Azért ad, mert szeretne, nem azért, mert cserébe valamire szüksége van, és ugyanolyan nyitottan tudja elfogadni a gondoskodást, a segítséget és a megbecsülést. Ismeri saját szükségleteit és törődik velük, így melegsége egyenletes, nem pedig kimerítő. Empátiája pontos: azt kínálja, amire a másiknak valóban szüksége van, és ez néha azt jelenti, hogy hátralép, és megbízik abban, hogy a másik megtalálja a saját útját. A körülötte lévő kapcsolatok szabadabbá és őszintébbé válnak. A szívcentrum mindkét irányba nyitott, és az együttérzés ugyanolyan természetesen jut el hozzá magához, mint másokhoz, ami csendes, tartós erőt ad kedvességének.</translation>
    </message>
    <message>
        <source>In balance, the Achiever is authentic, self-assured and genuinely inspiring. It still enjoys goals and achievements, but it chooses them by its own values and no longer needs them to prove its worth. It can rest without guilt, admit uncertainty and celebrate the success of others as sincerely as its own. Its energy, confidence and practical skill go into projects that matter, and its efficiency serves people rather than image. Others are encouraged to grow by its example. The solar plexus is warm and steady: self-esteem rests on who it is, and its drive comes from a quiet inner fire rather than from the need to be admired.</source>
        <translation>Egyensúlyban a Teljesítményorientált hiteles, magabiztos és valóban inspiráló. Továbbra is örömét leli a célokban és az eredményekben, de saját értékei szerint választja meg őket, és már nincs szüksége rájuk ahhoz, hogy bizonyítsa az értékét. Bűntudat nélkül tud pihenni, be tudja vallani a bizonytalanságát, és ugyanolyan őszintén ünnepli mások sikerét, mint a sajátját. Energiája, magabiztossága és gyakorlati rátermettsége olyan ügyeket szolgál, amelyek számítanak, hatékonysága pedig az embereket szolgálja, nem a látszatot. Példája másokat is fejlődésre ösztönöz. A napfonat meleg és kiegyensúlyozott: az önbecsülés azon nyugszik, aki, a lendülete pedig csendes belső tűzből fakad, nem a csodálat iránti igényből.</translation>
    </message>
    <message>
        <source>In balance, the Individualist is creative, emotionally honest and deeply humane. It knows its feelings well and can express them clearly and kindly without being carried away by them. Instead of searching for what is missing, it finds meaning and beauty in ordinary life and in its own experience, including the painful parts. Its sensitivity becomes a gift: it understands the emotions of others and helps them feel seen. It speaks its truth simply, listens with care and turns inner life into art or conversation. The throat centre flows freely, and identity rests on authenticity rather than on being different.</source>
        <translation>Egyensúlyban az Individualista kreatív, érzelmileg őszinte és mélyen emberi. Jól ismeri az érzéseit, és világosan, kedvesen ki tudja fejezni őket anélkül, hogy elragadnák. Ahelyett hogy azt keresné, ami hiányzik, értelmet és szépséget talál a hétköznapi életben és saját tapasztalataiban, a fájdalmasakat is beleértve. Érzékenysége ajándékká válik: megérti mások érzelmeit, és segít nekik, hogy látva érezzék magukat. Egyszerűen kimondja az igazságát, figyelmesen hallgat, és belső életét művészetté vagy beszélgetéssé formálja. A torokcentrum szabadon áramlik, az önazonosság pedig a hitelességen nyugszik, nem a másságon.</translation>
    </message>
    <message>
        <source>In balance, the Investigator is perceptive, clear-minded and visionary. Its curiosity and capacity for deep concentration lead to real understanding, and it is willing to share what it knows in ways others can use. It feels competent enough to engage with the world and trusts that its energy will be renewed. It stays connected to the body and to people, takes part in life instead of only observing it and acts on its insights. Its calm, objective view helps others see situations more clearly. The brow centre is open and quiet: knowledge turns into wisdom, and inner knowing guides decisions with simple, steady confidence.</source>
        <translation>Egyensúlyban a Kutató éleslátó, tiszta gondolkodású és látnoki. Kíváncsisága és mély összpontosításra való képessége valódi megértéshez vezet, és kész úgy megosztani a tudását, hogy mások is hasznát vehessék. Elég rátermettnek érzi magát ahhoz, hogy részt vegyen a világban, és bízik benne, hogy energiája megújul. Kapcsolatban marad a testével és az emberekkel, részt vesz az életben ahelyett, hogy csak figyelné, és a belátásai szerint cselekszik. Nyugodt, tárgyilagos nézőpontja segít másoknak tisztábban látni a helyzeteket. A homlokcentrum nyitott és csendes: a tudás bölcsességgé válik, a belső tudás pedig egyszerű, egyenletes magabiztossággal vezeti a döntéseket.</translation>
    </message>
    <message>
        <source>In balance, the Loyalist is courageous, trustworthy and warm. It has found a secure place within itself, so it can trust its own judgement while staying open to good advice. Its gift for foreseeing problems becomes practical wisdom: it prepares sensibly and then lets go of worry. It is committed to the people and causes it believes in, and it creates cooperation, safety and a sense of belonging around it. Doubt no longer holds it back; it can act even when not everything is certain. The root centre feels firm and settled, the body relaxed and alert, and its loyalty is given freely rather than out of fear of being left alone.</source>
        <translation>Egyensúlyban a Lojális bátor, megbízható és meleg szívű. Biztos helyet talált önmagában, így megbízhat saját ítéletében, miközben nyitott marad a jó tanácsra. A problémák előrelátásának képessége gyakorlati bölcsességgé válik: ésszerűen felkészül, aztán elengedi az aggodalmat. Elkötelezett azok iránt az emberek és ügyek iránt, amelyekben hisz, és együttműködést, biztonságot és összetartozást teremt maga körül. A kétely többé nem fogja vissza; akkor is tud cselekedni, ha nem minden biztos. A gyökércentrum szilárdnak és nyugodtnak érződik, a test ellazult és éber, hűségét pedig szabadon adja, nem abból a félelemből, hogy egyedül marad.</translation>
    </message>
    <message>
        <source>In balance, the Enthusiast is joyful, grateful and deeply present. Its curiosity and creativity remain, but they are focused: it can stay with one experience, one person or one project and find richness there. It accepts that life includes difficult feelings and can go through them without running away, which makes its happiness real and lasting. Its many ideas turn into concrete achievements, and its optimism lifts the people around it. It enjoys simple pleasures fully and knows when enough is enough. The sacral centre flows freely: spontaneity and playfulness are balanced by steadiness, and contentment comes from within.</source>
        <translation>Egyensúlyban a Lelkes derűs, hálás és mélyen jelen lévő. Kíváncsisága és kreativitása megmarad, de összpontosít: képes egyetlen élménynél, egyetlen embernél vagy egyetlen projektnél maradni, és gazdagságot találni benne. Elfogadja, hogy az élethez nehéz érzések is tartoznak, és meg tudja élni őket anélkül, hogy elmenekülne, így boldogsága valódi és tartós. Sok ötlete kézzelfogható eredménnyé válik, optimizmusa pedig felemeli a körülötte lévőket. Teljes szívvel élvezi az egyszerű örömöket, és tudja, mikor elég. A szakrális centrum szabadon áramlik: a spontaneitást és a játékosságot kiegyensúlyozza az állhatatosság, az elégedettség pedig belülről fakad.</translation>
    </message>
    <message>
        <source>In balance, the Challenger is generous, protective and big-hearted. Its great strength is used with restraint and for the good of others: it stands up for those who cannot defend themselves and makes room in which people can grow. It is confident enough to show its softer side, to admit mistakes and to let others lead when that is right. Its directness is honest without being harsh, and its presence gives a sense of safety. It respects the limits of its own body and rests when needed. Will and heart work together: autonomy and assertive energy serve a larger purpose, and its leadership is both strong and kind.</source>
        <translation>Egyensúlyban a Kihívó nagylelkű, oltalmazó és nagy szívű. Nagy erejét mértékletesen és mások javára használja: kiáll azokért, akik nem tudják megvédeni magukat, és teret teremt, amelyben az emberek fejlődhetnek. Elég magabiztos ahhoz, hogy megmutassa lágyabb oldalát, beismerje a hibáit, és átengedje másoknak a vezetést, amikor az a helyes. Egyenessége őszinte, de nem bántó, jelenléte pedig biztonságérzetet ad. Tiszteletben tartja saját teste határait, és pihen, amikor szükséges. Az akarat és a szív együtt dolgozik: az önállóság és az érvényesülő energia egy nagyobb célt szolgál, vezetése pedig egyszerre erős és kedves.</translation>
    </message>
    <message>
        <source>In balance, the Peacemaker is serene, present and fully awake to its own life. Its peace is no longer bought by avoiding conflict; it can hold its own position calmly and still listen to others with real openness. It knows what it wants and acts on it with steady energy, while remaining patient and accepting. People feel at ease with it, and it has a natural gift for bringing different views together. It is connected to the body, to others and to something larger than itself. The crown centre is open, and its calm is alive: unity and spiritual peace are felt in everyday life, not only in quiet moments.</source>
        <translation>Egyensúlyban a Békéltető derűs, jelen lévő, és teljesen ébren van saját életében. Békéjét már nem a konfliktusok kerülésével vásárolja meg; nyugodtan kiáll a saját álláspontja mellett, és közben valódi nyitottsággal hallgatja meg a többieket. Tudja, mit akar, és egyenletes energiával tesz érte, miközben türelmes és elfogadó marad. Az emberek jól érzik magukat a társaságában, és természetes tehetsége van ahhoz, hogy összehozza a különböző nézőpontokat. Kapcsolatban van a testével, másokkal és valamivel, ami nála nagyobb. A koronacentrum nyitott, nyugalma eleven: az egységet és a spirituális békét a hétköznapokban is érzi, nem csak csendes pillanatokban.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>Eltérés</translation>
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
        <translation>Terület</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzitás</translation>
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
        <translation>Név</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Létrehozva (időtartam)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Létrehozva</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Legutóbbi szkennelések</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Mérések</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Összehasonlítás</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Küldés...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Küldés felhasználónak</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Szűrő</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Szűrés dátum szerint</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Szűrés típus szerint</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Kivágás másik kártyába illesztéshez</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Mérés beillesztése</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Írjon a kereséshez...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Megjegyzés hozzáadása</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Módosítások mentése</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Írja be a szöveget...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Összes</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Adja meg annak a(z) %1-felhasználónak a FELHASZNÁLÓNEVÉT, akinek a mérést küldeni szeretné.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Hiba a mérés küldésekor.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> A mérés már el lett küldve.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Érvénytelen felhasználónév.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>A mérés elküldve.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Törli a mérést?</translation>
    </message>
    <message>
        <source>These experiments are not downloaded yet and were left out: %1</source>
        <translation>Ezek a mérések még nincsenek letöltve, ezért kimaradtak: %1</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Létrehozva (időtartam)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Létrehozva</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Betöltés...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Hiba a mérésfájl betöltésekor.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>A letöltés nem sikerült: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>A letöltött fájl sérült.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Energiaszkennelések</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Feladó</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Létrehozva (időtartam)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Létrehozva</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Fogadott szkennelések</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Before-After</source>
        <translation>Előtte–utána</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Meditációs szkennelés</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Hiba a szerverhez való csatlakozáskor. Ellenőrizze az internetkapcsolatot.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>Érvénytelen visszatérési érték.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Exportálási beállítások</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Szektorok</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Összes kijelölése</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Kijelölés megszüntetése</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Teljes kép</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Válasszon ki legalább egy paramétert és egy szektort</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Képek betöltése...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Kép átméretezése...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Kép másolása a vágólapra</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Kép kiválasztása</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG-képek (*.jpg *jpeg)
PNG-képek (*.png)</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>Hírek</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Összes elolvasása</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>Teljes kép</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Jobb szem</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Jobb fül, orr, arcüreg</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Állkapocs, fogak jobb oldal</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Pajzsmirigy, torok, gége, légcső</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Állkapocs, fogak bal oldal</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Bal fül, orr, arcüreg</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Bal szem</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Agyi zóna (kéreg)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Gerinc – nyaki szakasz</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Gerinc – háti szakasz</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Gerinc – ágyéki szakasz</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Keresztcsont, prosztata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Keresztcsont</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Farokcsont, kismedence, prosztata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Farokcsont, kismedence</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Vakbél</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Féregnyúlvány</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Felszálló vastagbél</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Harántvastagbél</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Mellkasi zóna, légzőrendszer</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Immunrendszer</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Epehólyag</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Máj</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Jobb vese</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Szív- és érrendszer</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Agyi zóna (erek)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Agyalapi mirigy</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Pajzsmirigy</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Hasnyálmirigy</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Mellékvese</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Húgy-ivarszervi rendszer</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Lép</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Idegrendszer</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotalamusz</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Tobozmirigy</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Nyombél</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Csípőbél</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Légzőrendszer</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Emlőmirigyek, légzőrendszer</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Szív</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Koszorúerek</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Leszálló vastagbél</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Szigmabél</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Végbél, prosztata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Végbél</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Bal vese</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Hasi zóna</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>A szív bal oldala</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Éhbél</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>A szív jobb oldala</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Kép szerkesztése</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Ujjkép eltávolítása</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>Sector</source>
        <translation>Szektor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Ujj</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Terület (K)</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energia (K)</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Belső terület</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Belső zaj</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Belső zaj (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzitás</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Normált terület</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>EE</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>AE</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Belső kontúr hossza</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Külső kontúr hossza</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Külső kontúr területe</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Belső kontúr sugara</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Külső kontúr sugara</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Zajszint</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Kezdőszög</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Végszög</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Terület (K)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Belső terület</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Belső zaj</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Belső zaj (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzitás</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Normált terület</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>EE</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>AE</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Belső kontúr hossza</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Külső kontúr hossza</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Külső kontúr területe</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Belső kontúr sugara</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Külső kontúr sugara</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energia (K)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Kontúr kezdőindexe</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Kontúr végindexe</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Jobb hüvelykujj</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Jobb mutatóujj</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Jobb középső ujj</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Jobb gyűrűsujj</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Jobb kisujj</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Bal hüvelykujj</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Bal mutatóujj</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Bal középső ujj</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Bal gyűrűsujj</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Bal kisujj</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Jobb kéz hüvelykujja</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Jobb kéz mutatóujja</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Jobb kéz középső ujja</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Jobb kéz gyűrűsujja</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Jobb kéz kisujja</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Bal kéz hüvelykujja</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Bal kéz mutatóujja</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Bal kéz középső ujja</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Bal kéz gyűrűsujja</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Bal kéz kisujja</translation>
    </message>
</context>
<context>
    <name>FingerWindows</name>
    <message>
        <source>Could not write the file %1.</source>
        <translation>A(z) %1 fájlt nem sikerült kiírni.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Nincs kép</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>Jelentés beállításai</translation>
    </message>
    <message>
        <source>About Lumetra</source>
        <translation>A Lumetra névjegye</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Életmód</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Energiamező</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Területdiagram</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiadiagram</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energiaegyensúly</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Idegközpontok</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Csakrák</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dósák</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>description</source>
        <translation>leírás</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Fogak</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmusok</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Jin – jang meridiánok</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>A szervek és rendszerek funkcionális állapota</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Kép előnézete</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nincs kép</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Képpontok száma</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzitás</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>Szög (fok)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Távolság</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Belső kontúr</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Külső kontúr</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Fénylés szélessége</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Hiba a szerverhez való csatlakozáskor. Ellenőrizze az internetkapcsolatot.</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>Érvénytelen visszatérési érték</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Kérem, várjon...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
</context>
<context>
    <name>KVXDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Paraméter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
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
        <translation>Szín</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>Összes</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Nincs címke</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Üres címke</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Címkék szerkesztése...</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>Címkék [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Szöveg</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Címkék hozzáadása</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Címke hozzáadása</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Ugrás</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Törli a címkét?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Adja meg a címkét</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Címkék időköze</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Időköz</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> perc</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Utótag</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Magyar</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>Jelmagyarázat</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <source>Physical activity</source>
        <translation>Fizikai aktivitás</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Táplálkozás</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Környezet</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>Pszichológia</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>Napirend</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>Hormonális aktivitás</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>Alacsonyabb</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Lifestyle</comment>
        <translation>Normál</translation>
    </message>
    <message>
        <source>Ideal</source>
        <comment>Lifestyle</comment>
        <translation>Ideális</translation>
    </message>
    <message>
        <source>This sphere is directly associated with the state of the lower back, pelvis zone, and lower dan tien (center of gravity). Due to the excessive time that many of us sit during the day and lack of movement, our spine is can suffer the most.</source>
        <translation>Ez a terület közvetlenül összefügg a derék, a medence és az alsó dantien (a súlypont) állapotával. Mivel sokan túl sokat ülünk napközben és keveset mozgunk, leginkább a gerinc szenved.</translation>
    </message>
    <message>
        <source>Three main aspects of nutrition habits are: quality of the food, the amount consumed, and the timing of each meal. Considering all of these can lead to a better quality of life. Here, we take into consideration organs that are involved in digestion, and the filtering of consumed food and liquids.</source>
        <translation>Az étkezési szokásoknak három fő szempontja van: az étel minősége, a mennyisége és az egyes étkezések időpontja. Ha mindhármat figyelembe veszi, javulhat az életminősége. Itt az emésztésben, valamint az elfogyasztott ételek és folyadékok szűrésében részt vevő szerveket vizsgáljuk.</translation>
    </message>
    <message>
        <source>As we spend a lot of time indoors, we are breathing “dead” air and are exposed to excessive doses of EMFs and sometimes radioactivity and other toxic exposures. Here we look into respiratory system and overall “noise” in the system.</source>
        <translation>Mivel sok időt töltünk zárt térben, „halott” levegőt lélegzünk be, és túlzott mértékű elektromágneses térnek, néha radioaktivitásnak és más mérgező hatásoknak vagyunk kitéve. Itt a légzőrendszert és a rendszer általános „zaját” vizsgáljuk.</translation>
    </message>
    <message>
        <source>Constant stress, the accelerated speed of life, and excessive consumption of information are affecting our Energy, Stress, and Balance levels, and also our nervous system functioning. Psychological balance is taken into consideration here too.</source>
        <translation>Az állandó stressz, a felgyorsult életritmus és a túlzott információfogyasztás hatással van energia-, stressz- és egyensúlyszintünkre, valamint idegrendszerünk működésére. Itt a lelki egyensúlyt is figyelembe vesszük.</translation>
    </message>
    <message>
        <source>Sleeping in this century is highly disturbed by blue light/electric lights, and excessive use of computers and smartphones. The brain and eyes are being affected the most by an imbalanced sleeping regime.</source>
        <translation>Napjainkban az alvást erősen zavarja a kék fény és a mesterséges világítás, valamint a számítógépek és okostelefonok túlzott használata. A kiegyensúlyozatlan alvásrend leginkább az agyat és a szemet terheli.</translation>
    </message>
    <message>
        <source>Hormones control many processes in our body and regulate energy levels. Excessive sexual activity, endocrine disruptions, and many other factors can deplete hormonal energy.</source>
        <translation>A hormonok számos folyamatot irányítanak a szervezetben, és szabályozzák az energiaszintet. A túlzott szexuális aktivitás, az endokrin zavarok és sok más tényező kimerítheti a hormonális energiát.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>Életmódterület</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Enhance Physical Vitality &amp;amp; Movement&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Let movement become your daily prayer.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily Movement:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk every day:&lt;/b&gt; 30 to 45 minutes at a steady pace, ideally outdoors and in daylight.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Break long sitting:&lt;/b&gt; stand up every 45 to 60 minutes, roll your shoulders and stretch your back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Use every chance:&lt;/b&gt; take the stairs, walk or cycle short distances and carry your own shopping.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Move with joy:&lt;/b&gt; dancing, swimming or playing with children count as movement too.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Therapeutic Exercises:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Morning mobility:&lt;/b&gt; ten minutes of gentle stretching for the lower back, hips and spine.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Core strength:&lt;/b&gt; short, regular sessions of planks or bridges support the pelvis and lower back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Slow practices:&lt;/b&gt; yoga, tai chi or qigong build strength, balance and awareness of the lower dan tien.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Balance work:&lt;/b&gt; stand on one leg while brushing your teeth.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Additional Tips:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm up first:&lt;/b&gt; prepare your joints before any effort and cool down afterwards.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rest well:&lt;/b&gt; muscles grow stronger between sessions, so plan lighter days and sleep enough.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sit well:&lt;/b&gt; feet flat on the floor, hips slightly above the knees, screen at eye level.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Listen to your body:&lt;/b&gt; discomfort is a signal to slow down, not to push through.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holisztikus életmód a testi vitalitásért &amp;amp; a mozgásért&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Legyen a mozgás a mindennapi imája.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Napi mozgás:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Sétáljon minden nap:&lt;/b&gt; 30–45 percet egyenletes tempóban, lehetőleg a szabadban és nappali fényben.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Szakítsa meg a hosszú ülést:&lt;/b&gt; 45–60 percenként álljon fel, körözzön a vállával és nyújtsa ki a hátát.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Használjon ki minden alkalmat:&lt;/b&gt; járjon lépcsőn, a rövid távokat tegye meg gyalog vagy kerékpárral, és vigye maga a bevásárlást.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mozogjon örömmel:&lt;/b&gt; a tánc, az úszás vagy a gyerekekkel való játék is mozgásnak számít.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Terápiás gyakorlatok:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Reggeli átmozgatás:&lt;/b&gt; tíz perc gyengéd nyújtás a derék, a csípő és a gerinc számára.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Törzserő:&lt;/b&gt; rövid, rendszeres plank- vagy hídgyakorlatok támogatják a medencét és a derekat.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lassú gyakorlatok:&lt;/b&gt; a jóga, a tai chi vagy a csikung erőt, egyensúlyt és az alsó dantian tudatosságát építi.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Egyensúlygyakorlás:&lt;/b&gt; fogmosás közben álljon fél lábon.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;További tippek:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Először melegítsen be:&lt;/b&gt; minden terhelés előtt készítse fel az ízületeit, utána pedig levezessen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pihenjen jól:&lt;/b&gt; az izmok az edzések között erősödnek, ezért tervezzen könnyebb napokat és aludjon eleget.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Üljön helyesen:&lt;/b&gt; a talp teljes felülettel a padlón, a csípő kissé a térd fölött, a képernyő szemmagasságban.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Figyeljen a testére:&lt;/b&gt; a kellemetlen érzés jelzés a lassításra, nem arra, hogy erőltesse.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Ignite Digestive Fire &amp;amp; Nutritional Harmony&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;What, when, and how you eat can turn food into pure energy.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Meal Timing (Eat with the Sun!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm start:&lt;/b&gt; a light, warm breakfast within two hours of waking.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Main meal at midday:&lt;/b&gt; digestion is strongest when the sun is highest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light dinner:&lt;/b&gt; eat early, keep it simple and finish about three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; keep meals at similar times each day and avoid constant snacking.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Golden Rules:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh and whole:&lt;/b&gt; prefer seasonal, home-cooked food with plenty of vegetables, whole grains and pulses.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Moderate portions:&lt;/b&gt; stop when you feel about three-quarters full.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Eat calmly:&lt;/b&gt; sit down, chew slowly, keep screens away from the table and give each meal your attention.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Drink between meals:&lt;/b&gt; take water mostly between meals rather than large amounts with food.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Digestive Boosters:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm water:&lt;/b&gt; a glass of warm water in the morning gently wakes the digestion.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kitchen spices:&lt;/b&gt; ginger, cumin, fennel and coriander support the digestive fire.&lt;/li&gt;&lt;li&gt;&lt;b&gt;A short walk:&lt;/b&gt; ten minutes of easy walking after meals helps digestion and keeps you light.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lighter evenings:&lt;/b&gt; go easy on heavy, fried and very sweet food late in the day.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holisztikus életmód az erős emésztési tűzért &amp;amp; a harmonikus táplálkozásért&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Az, hogy mit, mikor és hogyan eszik, az ételt tiszta energiává alakíthatja.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Az étkezések időzítése (egyen a nappal együtt!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Meleg kezdés:&lt;/b&gt; könnyű, meleg reggeli az ébredést követő két órán belül.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Főétkezés délben:&lt;/b&gt; az emésztés akkor a legerősebb, amikor a nap a legmagasabban jár.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Könnyű vacsora:&lt;/b&gt; egyen korán, egyszerűen, és nagyjából három órával lefekvés előtt fejezze be.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rendszeres időpontok:&lt;/b&gt; étkezzen minden nap hasonló időben, és kerülje az állandó nassolást.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Aranyszabályok:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Friss és természetes:&lt;/b&gt; részesítse előnyben az idényjellegű, házi ételeket sok zöldséggel, teljes értékű gabonával és hüvelyesekkel.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mértékletes adagok:&lt;/b&gt; hagyja abba az evést, amikor nagyjából háromnegyedig jóllakott.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Egyen nyugodtan:&lt;/b&gt; üljön le, rágjon lassan, tartsa távol a képernyőket az asztaltól, és szenteljen figyelmet minden étkezésnek.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Igyon az étkezések között:&lt;/b&gt; a vizet főleg az étkezések között igya, ne nagy mennyiségben evés közben.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Az emésztés támogatói:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Meleg víz:&lt;/b&gt; egy pohár meleg víz reggel gyengéden felébreszti az emésztést.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Konyhai fűszerek:&lt;/b&gt; a gyömbér, a római kömény, az édeskömény és a koriander támogatja az emésztési tüzet.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rövid séta:&lt;/b&gt; tíz perc könnyed séta étkezés után segíti az emésztést és könnyűnek tartja.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Könnyebb esték:&lt;/b&gt; a nap későbbi részében mértékkel egyen nehéz, sült és nagyon édes ételeket.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Harmonize with Your Living Environment&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Your surroundings shape your healing.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Grounding &amp;amp; Earthing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Barefoot time:&lt;/b&gt; walk on grass, sand or soil for a few minutes whenever you can.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Outdoor breaks:&lt;/b&gt; step outside several times a day, even briefly.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Green time:&lt;/b&gt; spend at least two hours a week in parks, forests or by water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mindful steps:&lt;/b&gt; on a walk, notice the ground under your feet and the air on your skin.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Natural Elements:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh air:&lt;/b&gt; open the windows wide for a few minutes every morning and evening.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plants:&lt;/b&gt; green plants freshen indoor air and soften the mood of a room.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural materials:&lt;/b&gt; choose wood, cotton, linen and wool where you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Living Space:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fewer devices:&lt;/b&gt; keep phones and electronics out of the bedroom and switch off the wireless network at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; open the curtains during the day and, if you can, work near a window.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear spaces:&lt;/b&gt; a tidy, uncluttered room calms the mind.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Water Therapy:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Clean water:&lt;/b&gt; drink filtered water in small amounts through the day, at room temperature or warm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contrast showers:&lt;/b&gt; end your shower with half a minute of cool water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural water:&lt;/b&gt; swim or walk by lakes, rivers or the sea when you can.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holisztikus életmód összhangban a környezetével&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;A környezete formálja a gyógyulását.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Földelés &amp;amp; talajkapcsolat:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Mezítláb:&lt;/b&gt; amikor csak teheti, sétáljon néhány percig fűben, homokban vagy földön.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Szünetek a szabadban:&lt;/b&gt; naponta többször lépjen ki a szabadba, akár csak rövid időre is.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Idő a zöldben:&lt;/b&gt; hetente legalább két órát töltsön parkban, erdőben vagy víz mellett.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Tudatos lépések:&lt;/b&gt; séta közben figyelje a talajt a talpa alatt és a levegőt a bőrén.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Természetes elemek:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Friss levegő:&lt;/b&gt; minden reggel és este nyissa ki szélesre az ablakokat néhány percre.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Növények:&lt;/b&gt; a zöld növények felfrissítik a beltéri levegőt, és megszelídítik a szoba hangulatát.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Természetes anyagok:&lt;/b&gt; ahol lehet, válasszon fát, pamutot, lent és gyapjút.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Lakótér:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Kevesebb eszköz:&lt;/b&gt; a telefonokat és az elektronikai eszközöket tartsa távol a hálószobától, és éjszakára kapcsolja ki a vezeték nélküli hálózatot.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nappali fény:&lt;/b&gt; napközben húzza el a függönyöket, és ha teheti, dolgozzon ablak közelében.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rendezett terek:&lt;/b&gt; a tiszta, zsúfoltságtól mentes szoba megnyugtatja az elmét.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Vízterápia:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tiszta víz:&lt;/b&gt; igyon szűrt vizet kis adagokban a nap folyamán, szobahőmérsékleten vagy melegen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Váltózuhany:&lt;/b&gt; a zuhanyzást fél perc hűvös vízzel fejezze be.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Természetes vizek:&lt;/b&gt; ússzon vagy sétáljon tavak, folyók vagy a tenger mellett, amikor csak teheti.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Strengthen Mental Clarity &amp;amp; Emotional Balance&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Peace of mind is the foundation of every other wellness pillar.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Breath &amp;amp; Mind Practices:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Slow breathing:&lt;/b&gt; five minutes of calm belly breathing twice a day, with a longer out-breath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meditation:&lt;/b&gt; ten quiet minutes each morning settle the nervous system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pause points:&lt;/b&gt; take three conscious breaths before meals, calls and meetings.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Body scan:&lt;/b&gt; before sleep, move your attention slowly from head to feet and release tension.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Mindful Living:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Information diet:&lt;/b&gt; set fixed times for news and social media and keep the first and last hour of the day free of them.&lt;/li&gt;&lt;li&gt;&lt;b&gt;One thing at a time:&lt;/b&gt; finish a task before starting the next.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nature:&lt;/b&gt; time outdoors, even a short walk in a park, restores attention and eases tension.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Real breaks:&lt;/b&gt; a short pause away from the screen every ninety minutes.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Emotional Detox:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Journaling:&lt;/b&gt; spend a few minutes writing about what weighs on you, then close the notebook and let it rest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Connection:&lt;/b&gt; talk regularly with people you trust, and ask for support when you need it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Creative release:&lt;/b&gt; music, drawing or dancing let feelings move.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gratitude:&lt;/b&gt; end the day by noting three good things, however small.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holisztikus életmód a tiszta gondolkodásért &amp;amp; az érzelmi egyensúlyért&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;A lelki béke a jóllét minden más pillérének alapja.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Légzés- &amp;amp; elmegyakorlatok:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Lassú légzés:&lt;/b&gt; naponta kétszer öt perc nyugodt hasi légzés, hosszabb kilégzéssel.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meditáció:&lt;/b&gt; minden reggel tíz csendes perc megnyugtatja az idegrendszert.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Megállási pontok:&lt;/b&gt; étkezések, telefonhívások és megbeszélések előtt vegyen három tudatos lélegzetet.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Testpásztázás:&lt;/b&gt; lefekvés előtt vezesse lassan a figyelmét a fejétől a lábáig, és engedje el a feszültséget.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Tudatos élet:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Információs diéta:&lt;/b&gt; jelöljön ki állandó időpontokat a hírekre és a közösségi médiára, és a nap első és utolsó óráját tartsa mentesen tőlük.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Egyszerre egy dolog:&lt;/b&gt; fejezzen be egy feladatot, mielőtt a következőbe kezd.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Természet:&lt;/b&gt; a szabadban töltött idő, akár egy rövid séta a parkban, helyreállítja a figyelmet és oldja a feszültséget.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Valódi szünetek:&lt;/b&gt; kilencvenpercenként egy rövid szünet a képernyőtől távol.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Érzelmi méregtelenítés:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Naplóírás:&lt;/b&gt; írjon néhány percig arról, ami nyomja a lelkét, aztán csukja be a füzetet, és hagyja pihenni.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kapcsolódás:&lt;/b&gt; beszélgessen rendszeresen olyanokkal, akikben megbízik, és kérjen támogatást, amikor szüksége van rá.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kreatív kifejezés:&lt;/b&gt; a zene, a rajzolás vagy a tánc mozgásba hozza az érzéseket.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Hála:&lt;/b&gt; a napot zárja három jó dolog feljegyzésével, bármilyen aprók is.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Restore Deep, Restorative Sleep&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Sleep is your built-in healing system. Respect its rhythm.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Optimal Timing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Early nights:&lt;/b&gt; go to bed between 10 and 11 pm, when the body naturally winds down.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fixed rhythm:&lt;/b&gt; wake at the same time every day, weekends included.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning light:&lt;/b&gt; get daylight on your face soon after waking to set your inner clock.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Wind-down hour:&lt;/b&gt; treat the last hour of the evening as a slow, quiet transition to rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sleep Prep Rituals:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens off:&lt;/b&gt; put phones and computers away one hour before bed and dim the lights.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cool, dark room:&lt;/b&gt; keep the bedroom quiet, dark, slightly cool and well aired, and use it for sleep rather than work.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm evening:&lt;/b&gt; a warm herbal drink, light reading, gentle stretching or a warm foot bath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Let the day go:&lt;/b&gt; write tomorrow&apos;s tasks on paper before bed so the mind can rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bonus:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Short naps:&lt;/b&gt; keep daytime naps under 20 minutes and before 3 pm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Early, light dinner:&lt;/b&gt; eat at least three hours before bed and avoid coffee after midday.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daytime activity:&lt;/b&gt; movement and fresh air during the day make it easier to fall asleep at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing in bed:&lt;/b&gt; slow, even breaths with a longer out-breath help the body shift into rest.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holisztikus életmód a mély, pihentető alvásért&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Az alvás a beépített gyógyító rendszere. Tisztelje a ritmusát.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Optimális időzítés:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Korai lefekvés:&lt;/b&gt; feküdjön le este 10 és 11 óra között, amikor a test természetes módon lelassul.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Állandó ritmus:&lt;/b&gt; minden nap ugyanabban az időben keljen, hétvégén is.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Reggeli fény:&lt;/b&gt; ébredés után nem sokkal engedje az arcára a nappali fényt, hogy beállítsa belső óráját.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lecsendesedő óra:&lt;/b&gt; az este utolsó óráját tekintse lassú, csendes átmenetnek a pihenés felé.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Esti rituálék:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Képernyők kikapcsolva:&lt;/b&gt; lefekvés előtt egy órával tegye el a telefont és a számítógépet, és tompítsa a fényeket.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Hűvös, sötét szoba:&lt;/b&gt; a hálószoba legyen csendes, sötét, kissé hűvös és jól szellőztetett, és alvásra használja, ne munkára.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nyugodt este:&lt;/b&gt; egy meleg gyógytea, könnyű olvasmány, gyengéd nyújtás vagy meleg lábfürdő.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Engedje el a napot:&lt;/b&gt; lefekvés előtt írja fel papírra a holnapi teendőket, hogy az elme megpihenhessen.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bónusz:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Rövid szundikálás:&lt;/b&gt; a nappali alvás legyen 20 percnél rövidebb, és délután 3 óra előtt.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Korai, könnyű vacsora:&lt;/b&gt; legalább három órával lefekvés előtt egyen, és dél után már ne igyon kávét.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nappali aktivitás:&lt;/b&gt; a napközbeni mozgás és friss levegő megkönnyíti az esti elalvást.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Légzés az ágyban:&lt;/b&gt; a lassú, egyenletes lélegzetek hosszabb kilégzéssel segítenek a testnek pihenő üzemmódba váltani.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Balance Hormones &amp;amp; Internal Rhythms&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Hormonal harmony is the silent architect of your vitality.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Lifestyle Sync:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular days:&lt;/b&gt; steady times for meals, activity and sleep keep inner rhythms stable.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Less stress:&lt;/b&gt; plan a little recovery every day, because ongoing stress unsettles the whole hormonal balance.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light and dark:&lt;/b&gt; morning daylight and dark evenings support natural cycles.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Movement &amp;amp; Monitoring:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderate exercise:&lt;/b&gt; regular and enjoyable movement, not exhausting workouts that drain your energy.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Strength and stretch:&lt;/b&gt; combine muscle work with calm practices such as yoga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your values checked regularly by your doctor, especially when you notice changes in your energy or cycle.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Supplements &amp;amp; Add-ons:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Whole food first:&lt;/b&gt; healthy fats, minerals and vitamins from varied meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Seeds and greens:&lt;/b&gt; flax, pumpkin and sesame seeds and leafy greens enrich everyday meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ask before you take:&lt;/b&gt; discuss any supplement with a qualified professional.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sexual &amp;amp; Reproductive Hormone Support:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderation:&lt;/b&gt; respect the body&apos;s need for rest and recovery.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Warmth:&lt;/b&gt; keep the lower back and pelvis warm, especially in the cold seasons.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Closeness:&lt;/b&gt; affection and emotional intimacy nourish hormonal energy.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holisztikus életmód a hormonok &amp;amp; a belső ritmusok egyensúlyáért&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;A hormonális harmónia a vitalitása csendes építésze.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Összehangolt életmód:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Rendszeres napok:&lt;/b&gt; az étkezések, a tevékenység és az alvás állandó időpontjai stabilan tartják a belső ritmusokat.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kevesebb stressz:&lt;/b&gt; tervezzen minden napra egy kis regenerálódást, mert a tartós stressz felborítja az egész hormonális egyensúlyt.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fény és sötétség:&lt;/b&gt; a reggeli nappali fény és a sötét esték támogatják a természetes ciklusokat.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Mozgás &amp;amp; ellenőrzés:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Mérsékelt edzés:&lt;/b&gt; rendszeres és élvezetes mozgás, nem kimerítő edzések, amelyek elszívják az energiát.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Erősítés és nyújtás:&lt;/b&gt; kombinálja az izommunkát nyugodt gyakorlatokkal, például jógával.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ellenőrzések:&lt;/b&gt; rendszeresen ellenőriztesse az értékeit orvosával, különösen ha változást észlel energiájában vagy ciklusában.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Kiegészítők &amp;amp; pótlások:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Először a teljes értékű étel:&lt;/b&gt; egészséges zsírok, ásványi anyagok és vitaminok változatos étkezésekből.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Magvak és zöldek:&lt;/b&gt; a len-, tök- és szezámmag, valamint a leveles zöldségek gazdagítják a mindennapi ételeket.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kérdezzen, mielőtt szed:&lt;/b&gt; bármilyen étrend-kiegészítőt beszéljen meg képzett szakemberrel.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;A nemi &amp;amp; reproduktív hormonok támogatása:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Mértékletesség:&lt;/b&gt; tisztelje a test pihenés és regenerálódás iránti igényét.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Melegség:&lt;/b&gt; tartsa melegen a derekát és a medencéjét, különösen a hideg évszakokban.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Közelség:&lt;/b&gt; a gyengédség és az érzelmi intimitás táplálja a hormonális energiát.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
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
        <translation>Max.</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Közép</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>No web browser could be started to open this page. Please open the address yourself:</source>
        <translation>Nem sikerült webböngészőt indítani az oldal megnyitásához. Nyissa meg saját maga a címet:</translation>
    </message>
    <message>
        <source>Open page</source>
        <translation>Oldal megnyitása</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Emlékezzen rám</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Nincs szüksége kapcsolatra?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Offline munka</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Fiókom törlése</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Elfelejtette a jelszavát?</translation>
    </message>
    <message>
        <source>Offline scans are not available in this version.</source>
        <translation>Az offline szkennelések ebben a verzióban nem érhetők el.</translation>
    </message>
    <message>
        <source>Your password cannot be remembered on this computer: no keyring service is available to keep it safely. Only your login will be remembered.</source>
        <translation>A jelszava nem jegyezhető meg ezen a számítógépen: nincs olyan kulcstartó szolgáltatás, amely biztonságosan tárolná. Csak a felhasználóneve lesz megjegyezve.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Adja meg a jelszót</translation>
    </message>
    <message>
        <source>The device configuration is not available in this version.</source>
        <translation>A készülék konfigurálása ebben a verzióban nem érhető el.</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <translation>Bejelentkezés</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>Az adatforrás nem inicializálható.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Ellenőrizze az internetkapcsolatot.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Érvénytelen felhasználónév vagy jelszó. Próbálja újra.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Hibás jelszó, próbálja újra.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>A(z) %1 program régi verzióját használja. Frissítse a(z) %1 programot.</translation>
    </message>
    <message>
        <source>The server refused the login (error code %1).</source>
        <translation>A szerver elutasította a bejelentkezést (hibakód: %1).</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Hiba a szerverhez való csatlakozáskor. Ellenőrizze az internetkapcsolatot.</translation>
    </message>
    <message>
        <source>Invalid answer from server.</source>
        <translation>Érvénytelen válasz a szervertől.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Y tengely</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Kézi skála</translation>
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
        <translation>Fájl megnyitása...</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>%1-fájlok (*.kvx);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Állítsa le a mérést.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Feltöltés közben nem lehet bezárni.</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Hibakeresési adatok mentése</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Kis türelmet, ez eltarthat egy ideig.</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Teljes szkennelés</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Környezet</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importálás</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresszszkennelés</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Saját fiók</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Kijelentkezés</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Fájl megnyitása</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Hibakeresési adatok mentése...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Egy ujj</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Adatbázis</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Legutóbbiak</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Összehasonlítás</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Fogadott</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Feltöltés</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Offline mérések feltöltése</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videó</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Rögzített videók</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Követés</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Fiók</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Hibakeresési adatok megtekintése...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Készülék hangolása</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Beállítások...</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Hírek</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Szoftverfrissítés</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>A(z) %1 új verziója érhető el (&lt;b&gt;%2&lt;/b&gt;). Szeretné most letölteni és telepíteni?</translation>
    </message>
    <message>
        <source>Can&apos;t close while experiments are being sent.</source>
        <translation>Mérések küldése közben nem lehet bezárni.</translation>
    </message>
</context>
<context>
    <name>MedWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Címkék szerkesztése</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Összes nyomtatása</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X skála növelése</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Kicsinyítés</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X skála csökkentése</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Az elejére</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>A végére</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Kijelöltek mentése</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Kijelöltek mentése új fájlba</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y skála növelése</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y skála csökkentése</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Kijelöltek nyomtatása</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>[*]</source>
        <translation>[*]</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Kivágja a kijelölt részt?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>A(z) %1 fájlt nem sikerült kiírni.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>A fájl megváltozott.
Menti a módosításokat?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>A módosításokat nem sikerült menteni. Az ablak nyitva marad, hogy ne vesszenek el.</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Helyezzen címkéket a hatás- és a háttérszakaszok elejére és végére. A számítás ezután kiértékeli a szakaszok közötti statisztikai különbséget. Címkét a jobb egérgombbal adhat hozzá.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Számítás</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Címkék szerkesztése</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X skála növelése</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Kicsinyítés</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X skála csökkentése</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y skála növelése</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y skála csökkentése</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Az elejére</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>A végére</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Pontok száma</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Hossz</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>S eltérés</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Student-féle t-próba</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Mann–Whitney-féle U-próba</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>A környezet aktivitási szintje</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>rel. egység</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Kezdet</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Vége</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hipoaktív / geopatogén stressz</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>Kerülendő</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Drasztikusan lassít, elszívja az energiát</translation>
    </message>
    <message>
        <source>&lt;25</source>
        <translation>&lt;25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Alacsony aktivitás</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditáció</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Lassítja az anyagcserét, megnyugtat</translation>
    </message>
    <message>
        <source>26-40</source>
        <translation>26-40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Normál aktivitás</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Alvás, energia-visszatöltés, pihenés</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Fenntartja a normál működést</translation>
    </message>
    <message>
        <source>41-55</source>
        <translation>41-55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Magas aktivitás</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Munka, sport</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Serkenti az anyagcserét</translation>
    </message>
    <message>
        <source>56-75</source>
        <translation>56-75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Hiperaktív</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Túlaktiválás, gyors kimerülés</translation>
    </message>
    <message>
        <source>76-100</source>
        <translation>76-100</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Rendellenes</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>A stresszszint kaotikus változásai</translation>
    </message>
    <message>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>A környezet típusa</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Felhasználás</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Hatás az emberre</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>A környezet aktivitási szintje, r. e.</translation>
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
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Címkék szerkesztése</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Összes nyomtatása</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X skála növelése</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Kicsinyítés</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X skála csökkentése</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Az elejére</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>A végére</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Kijelöltek mentése</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Kijelöltek mentése új fájlba</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y skála növelése</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y skála csökkentése</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Kijelöltek nyomtatása</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Elemzés</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Felhő</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Videó lejátszása</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Kivágja a kijelölt részt?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>A(z) %1 fájlt nem sikerült kiírni.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>A fájl megváltozott.
Menti a módosításokat?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>A módosításokat nem sikerült menteni. Az ablak nyitva marad, hogy ne vesszenek el.</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>jan.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>febr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>márc.</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>ápr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>máj.</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jún.</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>júl.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>aug.</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>szept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>okt.</translation>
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
        <translation>Terület</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzitás</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>r. e.</translation>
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
        <translation>Területeltérés</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>Entrópia</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Középterület</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Az egyén önmegvalósításának szintje.</translation>
    </message>
    <message>
        <source>The person is confident and does not need to prove anything to anyone. He or she is concentrated on reaching a goal.</source>
        <translation>A személy magabiztos, és senkinek nem kell semmit bizonyítania. A cél elérésére összpontosít.</translation>
    </message>
    <message>
        <source>The person needs to show or to prove himself or herself to society or to close people.</source>
        <translation>A személynek meg kell mutatnia vagy bizonyítania magát a társadalom vagy a hozzá közel állók előtt.</translation>
    </message>
    <message>
        <source>The person is very insecure about how others perceive him or her, or is in a panic because of changes in life.</source>
        <translation>A személy nagyon bizonytalan abban, hogyan látják őt mások, vagy pánikban van az élete változásai miatt.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>A személy depressziós vagy annyira fáradt, hogy nem érdekli, ki mit gondol róla.</translation>
    </message>
    <message>
        <source>The need to show oneself as a specialist or a leader in the social sphere.</source>
        <translation>Az igény, hogy szakemberként vagy vezetőként mutatkozzon meg a társadalmi szférában.</translation>
    </message>
    <message>
        <source>The need to prove something to oneself or to close people.</source>
        <translation>Az igény, hogy bizonyítson valamit önmagának vagy a hozzá közel állóknak.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>A társadalmi önkép stabilitása, a társas környezet komfortja.</translation>
    </message>
    <message>
        <source>The person is relaxed, trusts life and is content with the level of comfort around him or her.</source>
        <translation>A személy nyugodt, bízik az életben, és elégedett a környezete komfortjával.</translation>
    </message>
    <message>
        <source>The person has several equally important tasks and is not sure of success.</source>
        <translation>A személynek több egyformán fontos feladata van, és nem biztos a sikerben.</translation>
    </message>
    <message>
        <source>The person is under stress from a loss of security or from global changes in life.</source>
        <translation>A személy stressz alatt áll a biztonság elvesztése vagy nagy életbeli változások miatt.</translation>
    </message>
    <message>
        <source>The person is tired and exhausted and has no strength to improve his or her comfort or relations.</source>
        <translation>A személy fáradt és kimerült, nincs ereje javítani a komfortján vagy a kapcsolatain.</translation>
    </message>
    <message>
        <source>The need for an active, friendly outer atmosphere for work or creativity.</source>
        <translation>Aktív, barátságos külső légkör igénye a munkához vagy az alkotáshoz.</translation>
    </message>
    <message>
        <source>The need for comfort for oneself and one&apos;s loved ones, for solitude or for tactile contact.</source>
        <translation>Komfort igénye önmaga és szerettei számára, magány vagy testi érintés igénye.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Helyzetkontroll.</translation>
    </message>
    <message>
        <source>The person is at peace and needs no control, or controls a concrete situation.</source>
        <translation>A személy nyugodt, és nincs szüksége kontrollra, vagy egy konkrét helyzetet tart kézben.</translation>
    </message>
    <message>
        <source>Too many changes happen at once; the randomness of events is high.</source>
        <translation>Túl sok változás történik egyszerre; az események véletlenszerűsége nagy.</translation>
    </message>
    <message>
        <source>The person is in a panic from an irrational fear or from adverse events beyond control.</source>
        <translation>A személy pánikban van irracionális félelem vagy befolyásán kívül eső kedvezőtlen események miatt.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>A személy fáradt, esetleg pszichoemocionálisan kimerült. A helyzetkontroll lehetetlen.</translation>
    </message>
    <message>
        <source>The need for management and control in society.</source>
        <translation>Az irányítás és a kontroll igénye a társadalomban.</translation>
    </message>
    <message>
        <source>The need for management and control in the family.</source>
        <translation>Az irányítás és a kontroll igénye a családban.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Érzelmi labilitás.</translation>
    </message>
    <message>
        <source>The person is satisfied with emotional contact; the attention rests on a concrete object.</source>
        <translation>A személy elégedett az érzelmi kapcsolattal; figyelme egy konkrét tárgyon nyugszik.</translation>
    </message>
    <message>
        <source>The person has a mobile character, or several emotionally demanding objects at once.</source>
        <translation>A személy mozgékony természetű, vagy egyszerre több érzelmileg megterhelő tárgya van.</translation>
    </message>
    <message>
        <source>Severe stress, panic, an unstable psycho-emotional state.</source>
        <translation>Súlyos stressz, pánik, instabil pszichoemocionális állapot.</translation>
    </message>
    <message>
        <source>The person is tired and depressed, shows no emotion and seeks no support.</source>
        <translation>A személy fáradt és lehangolt, nem mutat érzelmeket, és nem keres támogatást.</translation>
    </message>
    <message>
        <source>An occupation or an idea of care and love for people in general.</source>
        <translation>Foglalkozás vagy eszme, amely az emberek iránti gondoskodásról és szeretetről szól általában.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Vannak konkrét, közeli emberek, akik iránt a személy minden érzését táplálja, és akiktől viszonzásul meleg érzéseket vár.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Kommunikációs készség.</translation>
    </message>
    <message>
        <source>The person is in harmony: there is no need for communication, but no refusal of it either.</source>
        <translation>A személy harmóniában van: nincs szüksége kommunikációra, de nem is utasítja el.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and an unreadiness for it, or a lack of communication.</source>
        <translation>Ellentmondás a kommunikáció igénye és az arra való felkészületlenség között, vagy a kommunikáció hiánya.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and an unreadiness for it, causing panic.</source>
        <translation>Erős ellentmondás a kommunikáció igénye és az arra való felkészületlenség között, amely pánikot okoz.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>A személy nagyon fáradt, esetleg pszichoemocionálisan kimerült, és nem áll készen a kommunikációra.</translation>
    </message>
    <message>
        <source>The need to communicate with society.</source>
        <translation>A társadalommal való kommunikáció igénye.</translation>
    </message>
    <message>
        <source>The need to communicate only with close people or on one topic.</source>
        <translation>Az igény, hogy csak a hozzá közel állókkal vagy csak egy témáról kommunikáljon.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>A tudatos és a tudatalatti egyensúlya.</translation>
    </message>
    <message>
        <source>The person is calm, has no anxieties and no life-changing decisions pending.</source>
        <translation>A személy nyugodt, nincsenek szorongásai, és nem vár rá életét megváltoztató döntés.</translation>
    </message>
    <message>
        <source>The person is anxious about an undetermined danger or about many disturbing objects.</source>
        <translation>A személy meghatározatlan veszély vagy sok nyugtalanító tényező miatt szorong.</translation>
    </message>
    <message>
        <source>The person is prone to panic attacks; the state of anxiety is unstable.</source>
        <translation>A személy hajlamos a pánikrohamokra; a szorongásos állapot instabil.</translation>
    </message>
    <message>
        <source>An irrational fear of one object, or a decision forced without the data it needs.</source>
        <translation>Irracionális félelem egy tárgytól, vagy a szükséges adatok nélkül kikényszerített döntés.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in society or at work.</source>
        <translation>A fejlemények előrevetítése bizonytalan helyzetben a társadalomban vagy a munkában.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in personal goals, or an intuitive sensing of a close person.</source>
        <translation>A fejlemények előrevetítése bizonytalan helyzetben a személyes célokban, vagy egy közeli személy intuitív megérzése.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>A szellemi koncentráció szintje.</translation>
    </message>
    <message>
        <source>The person is focused on a task that needs intellectual concentration.</source>
        <translation>A személy szellemi koncentrációt igénylő feladatra összpontosít.</translation>
    </message>
    <message>
        <source>The person is mobile by nature, or has several equal intellectual tasks at once.</source>
        <translation>A személy természeténél fogva mozgékony, vagy egyszerre több egyenrangú szellemi feladata van.</translation>
    </message>
    <message>
        <source>The person is deconcentrated and absent-minded from stress, illness or substances.</source>
        <translation>A személy stressz, betegség vagy szerek miatt szétszórt és figyelmetlen.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>A személy nagyon fáradt, és nem képes szellemi tevékenységre.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>A szellemi koncentráció igénye üzleti vagy társadalmilag fontos célú feladatra.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>A szellemi koncentráció igénye személyes célú feladatra, vagy a küldetés lelkesíti a személyt.</translation>
    </message>
    <message>
        <source>Stable psychodynamics: a harmonious, stable state; the person is concentrated on one goal.&lt;br&gt;</source>
        <translation>Stabil pszichodinamika: harmonikus, stabil állapot; a személy egyetlen célra összpontosít.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Mobile psychodynamics: the person is busy with many tasks or emotionally significant objects at once.&lt;br&gt;</source>
        <translation>Mozgékony pszichodinamika: a személy egyszerre sok feladattal vagy érzelmileg jelentős tárggyal foglalkozik.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unstable psychodynamics: high lability, a weak nervous system, motives that jump from one to another.&lt;br&gt;</source>
        <translation>Instabil pszichodinamika: nagy labilitás, gyenge idegrendszer, egyikről a másikra ugráló motívumok.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement. Intensive physical activity is needed.</source>
        <translation>Hiperaktivitás és erős érzelmi izgalom. Intenzív fizikai aktivitásra van szükség.</translation>
    </message>
    <message>
        <source>The person finds it easy to rise and to act.</source>
        <translation>A személy könnyen felkel és cselekszik.</translation>
    </message>
    <message>
        <source>The person is highly inhibited: a meditative state, deep concentration or severe fatigue. Mild activity is needed.</source>
        <translation>A személy erősen gátolt: meditatív állapot, mély koncentráció vagy súlyos fáradtság. Enyhe aktivitásra van szükség.</translation>
    </message>
    <message>
        <source>The person is inclined to sedentary, concentrated work.</source>
        <translation>A személy hajlamos az ülő, összpontosított munkára.</translation>
    </message>
    <message>
        <source>The processes of arousal and inhibition are balanced.</source>
        <translation>Az izgalmi és a gátlási folyamatok egyensúlyban vannak.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>A pszichodinamika szintje</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodinamikai jellemzők</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Az izgalmi folyamatok túlsúlya</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>A gátlási folyamatok túlsúlya</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Preparing your results</source>
        <translation>Az eredmények előkészítése</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Kis türelmet, ez eltarthat egy ideig.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Ujjak újraszámítása</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Mérés</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>A kalibrálási adatok hiányoznak vagy elavultak. Végezze el a kalibrálást.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Környezet</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Teljes szkennelés</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Helyezze a &lt;b&gt;jobb hüvelykujját (1R)&lt;/b&gt; az elektródára.&lt;br /&gt;&lt;br /&gt;Ezután nyomja meg a &lt;b&gt;SZKENNELÉS&lt;/b&gt; gombot.</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresszszkennelés</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Helyezze a &lt;b&gt;jobb hüvelykujját&lt;/b&gt; a készülék lencséjére, és nyomja meg a szóköz billentyűt, vagy kattintson a &lt;b&gt;Szkennelés&lt;/b&gt; gombra.</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Egy ujj</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Helyezze a tárgyat a készülék lencséjére, és nyomja meg a szóköz billentyűt, vagy kattintson a &lt;b&gt;Szkennelés&lt;/b&gt; gombra.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Megjegyzés hozzáadása</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importálás</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Válassza ki a szkennelendő ujjat</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Szkennelés</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Sorozat szkennelése</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Képek</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Időköz</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> másodperc</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Kérem, várjon...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Automatikus tisztítás</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Tisztítás</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Ellipszis fel</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Elemzés</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Beállítások...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Alaphelyzet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energia (K)</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>A szkennelés kész. Kattintson az &lt;b&gt;Elemzés&lt;/b&gt; gombra a beküldéshez.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Kérem, várjon %1 másodpercet...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Helyezze a következőt a készülék lencséjére: &lt;b&gt;%1&lt;/b&gt;, majd nyomja meg a szóköz billentyűt, vagy kattintson a &lt;b&gt;Szkennelés&lt;/b&gt; gombra.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Hiba az adatok kiszámításakor. Próbálja újra.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Eltávolítja az ujjképet?</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Válassza ki az ujjképeket tartalmazó mappát</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Lecseréli az aktuális ujjat, és újraszámolja?</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Teljes kép</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Kép %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kérem, várjon. Háttér kiértékelése folyamatban.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Sattrel scan offline and log into the %1 software to view results.</source>
        <translation>Offline módban a számítás és a megjelenítés nem érhető el. Végezze el offline a Sattrel szkennelést, majd az eredmények megtekintéséhez jelentkezzen be a(z) %1 programba.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Leállítja a mérést?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Adja meg a címkét</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>A kalibrálás nem sikerült!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Ellenőrizze a fémhenger helyzetét és a kalibrálókábel mindkét végét, majd próbálja újra. Ha az üzenet ismét megjelenik, forduljon a forgalmazóhoz.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Vegye ki a fémhengert, szellőztesse ki az üvegelektróda körüli teret, majd tegye vissza a hengert.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>A következő ciklus %n másodperc múlva indul</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nincs kép</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>A kalibrálás befejeződött.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>A készülék alaphelyzetbe állt.</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Nem található a(z) %1 készüléke!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Most csatlakoztassa a készüléket a számítógéphez.</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ventilátor</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Készülék kiválasztása</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Ventilátor (%1)</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Címke hozzáadása</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Teljes képernyő</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet: a recording stopped now is not kept. Stop experiment ?</source>
        <translation>Még semmi sem lett rögzítve: a most leállított felvétel nem marad meg. Leállítja a mérést?</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Készülékadatok</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Helyezze a fémhengert a készülék lencseablakába, és kattintson az &lt;b&gt;Indítás&lt;/b&gt; gombra. Kalibrálás előtt törölje át száraz ruhával az üvegfelületeket.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Kép előnézete</translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>Új mérés</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Offline mód</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Adja meg a személy vagy a környezet nevét:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>A meglévő felhasználó nevét, születési dátumát és nemét pontosan úgy adja meg, ahogy a fiókjában szerepel. Ha egy új felhasználó adatait az &quot;Offline munka&quot; mezőkbe írja be, a következő bejelentkezéskor automatikusan új profil jön létre.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Kezdjen el gépelni...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Születési dátum</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Férfi</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Nő</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Válassza ki a szkennelés típusát:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Teljes szkennelés</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresszszkennelés</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Egyujjas szkennelés</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Környezet</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Régi importálása</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>További adatok</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Adja meg a nevet</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>A szkennelés mentve. Az eredmények megtekintéséhez jelentkezzen be a programba, és kattintson a &lt;b&gt;Feltöltés&lt;/b&gt; gombra.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Állítsa le a mérést.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>Képek</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Ujjak</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Összes kép mentése</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Teljes kép</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>%1. kép</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(paraméterek)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(ujjak)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(statisztika)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Válassza ki a képek mentési mappáját</translation>
    </message>
    <message>
        <source>(%1 finger %2)</source>
        <translation>(ujj %1, %2)</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Nagyon alacsony</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normál</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Nagyon magas</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>Szív- és érrendszer</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Szív</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>Vastagbél – leszálló</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>Vastagbél – szigmabél</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Végbél</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Vakbél</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>Vastagbél – felszálló</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>Vastagbél – haránt</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Nyombél</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Csípőbél</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Éhbél</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Hasnyálmirigy</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Máj</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Epehólyag</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Agyalapi mirigy</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Pajzsmirigy</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>Mellékvesék</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Gerinc – nyaki szakasz</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Gerinc – háti szakasz</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Gerinc – ágyéki szakasz</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Keresztcsont</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Farokcsont, kismedence</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Húgy-ivarszervi rendszer</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Vesék</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Fülek, orr, arcüreg</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>Torok, gége, légcső</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Féregnyúlvány</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Agyi zóna (erek)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Légzőrendszer</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Koszorúerek</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>Mellkasi zóna</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Tobozmirigy</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotalamusz</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Idegrendszer</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Immunrendszer</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Lép</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Jobb szem</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Bal szem</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>Állkapocs, fogak</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Agyi zóna (kéreg)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Hasi zóna</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Szemek</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>Prosztata</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>Húgy-ivarszervi rendszer (bal)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>Húgy-ivarszervi rendszer (jobb)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Bal vese</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Jobb vese</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>Légzőrendszer (bal)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>Légzőrendszer (jobb)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>Mellkasi zóna (bal)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>Mellkasi zóna (jobb)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Fej</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>Endokrin rendszer</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>Mozgásszervrendszer</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>Emésztőrendszer</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>A szív jinje</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>A tüdő jinje</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>A máj jinje</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>A lép jinje</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>A vese jinje</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>A szívburok jinje</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>A vékonybél jangja</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>A vastagbél jangja</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Az epehólyag jangja</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>A gyomor jangja</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>A hármas melegítő jangja</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>A húgyhólyag jangja</translation>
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
        <translation>Farokcsont</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Első metszőfog (jobb felső, középső)</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Második metszőfog (jobb felső, oldalsó)</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Szemfog (jobb felső)</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Első kisőrlő (jobb felső)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Második kisőrlő (jobb felső)</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>Első nagyőrlő (jobb felső)</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>Második nagyőrlő (jobb felső)</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Harmadik nagyőrlő (bölcsességfog)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Első metszőfog (bal felső, középső)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Első metszőfog (bal felső, oldalsó)</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>Szemfog</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Első kisőrlő (bal felső)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Második kisőrlő (bal felső)</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>Első nagyőrlő (bal felső)</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>Második nagyőrlő (bal felső)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>Metszőfog (bal alsó, középső)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Metszőfog (bal alsó, oldalsó)</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Szemfog (bal alsó)</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Első kisőrlő (bal alsó)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Második kisőrlő (bal alsó)</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>Első nagyőrlő (bal alsó)</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>Második nagyőrlő (bal alsó)</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Metszőfog (jobb alsó, középső)</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Második metszőfog (jobb alsó, oldalsó)</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Szemfog (jobb alsó)</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Első kisőrlő (jobb alsó)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Második kisőrlő (jobb alsó)</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>Első nagyőrlő (jobb alsó)</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>Második nagyőrlő (jobb alsó)</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Emlőmirigyek, légzőrendszer</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>A szív jinje</translation>
    </message>
    <message>
        <source>Element: Fire</source>
        <translation>Elem: Tűz</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Szív- és érrendszer</translation>
    </message>
    <message>
        <source>Cerebral cortex</source>
        <translation>Agykéreg</translation>
    </message>
    <message>
        <source>Hypothalamus and hypophysis</source>
        <translation>Hipotalamusz és agyalapi mirigy</translation>
    </message>
    <message>
        <source>Vegetative organs</source>
        <translation>Vegetatív szervek</translation>
    </message>
    <message>
        <source>Perspiration, smell perception</source>
        <translation>Izzadás, szagérzékelés</translation>
    </message>
    <message>
        <source>Maximum activity 11-13 h, minimum activity 23-1 h</source>
        <translation>Legnagyobb aktivitás 11–13 óra, legkisebb aktivitás 23–1 óra</translation>
    </message>
    <message>
        <source>The heart rules the blood and its vessels and houses the mind.</source>
        <translation>A szív uralja a vért és az ereket, és az elme lakhelye.</translation>
    </message>
    <message>
        <source>Physical Imbalances: palpitations, chest pain, poor circulation, restless sleep, excessive sweating.</source>
        <translation>Fizikai egyensúlyhiány: szívdobogás, mellkasi fájdalom, rossz keringés, nyugtalan alvás, túlzott izzadás.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anxiety, agitation, lack of joy, difficulty expressing feelings.</source>
        <translation>Érzelmi egyensúlyhiány: szorongás, nyugtalanság, az öröm hiánya, nehézség az érzések kifejezésében.</translation>
    </message>
    <message>
        <source>When Balanced: joy, warmth, clear thinking, openness to others.</source>
        <translation>Egyensúlyban: öröm, melegség, tiszta gondolkodás, nyitottság mások felé.</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>A tüdő jinje</translation>
    </message>
    <message>
        <source>Element: Metal</source>
        <translation>Elem: Fém</translation>
    </message>
    <message>
        <source>Circulation of liquids and energy</source>
        <translation>A folyadékok és az energia keringése</translation>
    </message>
    <message>
        <source>Remove endogenous toxins and excess of mucus via lungs and skin</source>
        <translation>Az endogén méreganyagok és a fölös nyálka kiürítése a tüdőn és a bőrön át</translation>
    </message>
    <message>
        <source>Control of skin and hair state</source>
        <translation>A bőr és a haj állapotának szabályozása</translation>
    </message>
    <message>
        <source>Partial control of parasympathetic nervous system</source>
        <translation>A paraszimpatikus idegrendszer részleges szabályozása</translation>
    </message>
    <message>
        <source>Maximum activity 3-5 h, minimum activity 15-17 h</source>
        <translation>Legnagyobb aktivitás 3–5 óra, legkisebb aktivitás 15–17 óra</translation>
    </message>
    <message>
        <source>Physical Imbalances: cough, shortness of breath, frequent colds, dry skin, weak voice.</source>
        <translation>Fizikai egyensúlyhiány: köhögés, légszomj, gyakori megfázás, száraz bőr, gyenge hang.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: grief, sadness, holding on to the past.</source>
        <translation>Érzelmi egyensúlyhiány: gyász, szomorúság, ragaszkodás a múlthoz.</translation>
    </message>
    <message>
        <source>When Balanced: openness, acceptance, the ability to let go.</source>
        <translation>Egyensúlyban: nyitottság, elfogadás, az elengedés képessége.</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>A máj jinje</translation>
    </message>
    <message>
        <source>Element: Wood</source>
        <translation>Elem: Fa</translation>
    </message>
    <message>
        <source>Metabolism and regeneration</source>
        <translation>Anyagcsere és regeneráció</translation>
    </message>
    <message>
        <source>Keep body energy in balance</source>
        <translation>A test energiájának egyensúlyban tartása</translation>
    </message>
    <message>
        <source>Regulate blood flow in compliance with physiological activity</source>
        <translation>A véráramlás szabályozása a fiziológiai aktivitásnak megfelelően</translation>
    </message>
    <message>
        <source>State of tendon and ligaments of joint</source>
        <translation>Az ízületek inainak és szalagjainak állapota</translation>
    </message>
    <message>
        <source>Partial control of eyes and subcortical parts of brain</source>
        <translation>A szem és az agy kéreg alatti részeinek részleges szabályozása</translation>
    </message>
    <message>
        <source>Maximum activity 1-3 h, minimum activity 13-15 h</source>
        <translation>Legnagyobb aktivitás 1–3 óra, legkisebb aktivitás 13–15 óra</translation>
    </message>
    <message>
        <source>Physical Imbalances: headaches, tense muscles and tendons, tired eyes, digestive upset.</source>
        <translation>Fizikai egyensúlyhiány: fejfájás, feszült izmok és inak, fáradt szem, emésztési zavar.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anger, irritability, frustration.</source>
        <translation>Érzelmi egyensúlyhiány: düh, ingerlékenység, frusztráció.</translation>
    </message>
    <message>
        <source>When Balanced: patience, planning, kindness, flexibility.</source>
        <translation>Egyensúlyban: türelem, tervezés, kedvesség, rugalmasság.</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>A lép jinje</translation>
    </message>
    <message>
        <source>Element: Earth</source>
        <translation>Elem: Föld</translation>
    </message>
    <message>
        <source>Digestion and intestinal uptake of nutrients</source>
        <translation>Emésztés és a tápanyagok felszívódása a bélben</translation>
    </message>
    <message>
        <source>Distribution of energy (taken from food)</source>
        <translation>Az (ételből nyert) energia elosztása</translation>
    </message>
    <message>
        <source>Transportation of liquids</source>
        <translation>A folyadékok szállítása</translation>
    </message>
    <message>
        <source>Blood and muscles state</source>
        <translation>A vér és az izmok állapota</translation>
    </message>
    <message>
        <source>Anabolic hormones</source>
        <translation>Anabolikus hormonok</translation>
    </message>
    <message>
        <source>Maximum activity 9-11 h, minimum activity 21-23 h</source>
        <translation>Legnagyobb aktivitás 9–11 óra, legkisebb aktivitás 21–23 óra</translation>
    </message>
    <message>
        <source>Physical Imbalances: poor appetite, bloating, fatigue, weak muscles, easy bruising.</source>
        <translation>Fizikai egyensúlyhiány: étvágytalanság, puffadás, fáradtság, gyenge izmok, könnyen kialakuló zúzódások.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, overthinking, self-doubt.</source>
        <translation>Érzelmi egyensúlyhiány: aggódás, túlgondolás, önbizalomhiány.</translation>
    </message>
    <message>
        <source>When Balanced: groundedness, care for others, clear focus.</source>
        <translation>Egyensúlyban: stabilitás, gondoskodás másokról, tiszta fókusz.</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>A vese jinje</translation>
    </message>
    <message>
        <source>Element: Water</source>
        <translation>Elem: Víz</translation>
    </message>
    <message>
        <source>Urogenital functions</source>
        <translation>Húgy- és ivarszervi funkciók</translation>
    </message>
    <message>
        <source>State of bones and nerve tissue</source>
        <translation>A csontok és az idegszövet állapota</translation>
    </message>
    <message>
        <source>Reproductive functions</source>
        <translation>Szaporodási funkciók</translation>
    </message>
    <message>
        <source>The left meridian corresponds mainly to the urogenital system, the right one to the genital and hormone systems</source>
        <translation>A bal meridián főként a húgyúti rendszernek, a jobb a nemi és a hormonrendszernek felel meg</translation>
    </message>
    <message>
        <source>Maximum activity 17-19 h, minimum activity 5-7 h</source>
        <translation>Legnagyobb aktivitás 17–19 óra, legkisebb aktivitás 5–7 óra</translation>
    </message>
    <message>
        <source>Physical Imbalances: lower back pain, cold limbs, frequent urination, low stamina.</source>
        <translation>Fizikai egyensúlyhiány: derékfájás, hideg végtagok, gyakori vizelés, csekély állóképesség.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, insecurity, lack of willpower.</source>
        <translation>Érzelmi egyensúlyhiány: félelem, bizonytalanság, akaraterő hiánya.</translation>
    </message>
    <message>
        <source>When Balanced: courage, determination, calm strength.</source>
        <translation>Egyensúlyban: bátorság, eltökéltség, nyugodt erő.</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>A szívburok jinje</translation>
    </message>
    <message>
        <source>Regulatory influence to cardiovascular system</source>
        <translation>Szabályozó hatás a szív- és érrendszerre</translation>
    </message>
    <message>
        <source>Anabolic processes</source>
        <translation>Anabolikus folyamatok</translation>
    </message>
    <message>
        <source>State of vessels</source>
        <translation>Az erek állapota</translation>
    </message>
    <message>
        <source>Maximum activity 19-21 h, minimum activity 7-9 h</source>
        <translation>Legnagyobb aktivitás 19–21 óra, legkisebb aktivitás 7–9 óra</translation>
    </message>
    <message>
        <source>Physical Imbalances: chest tightness, irregular pulse, circulation problems.</source>
        <translation>Fizikai egyensúlyhiány: mellkasi szorítás, szabálytalan pulzus, keringési problémák.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: vulnerability, difficulty trusting, guardedness in relationships.</source>
        <translation>Érzelmi egyensúlyhiány: sebezhetőség, nehezen kialakuló bizalom, zárkózottság a kapcsolatokban.</translation>
    </message>
    <message>
        <source>When Balanced: warm relationships, healthy boundaries, emotional security.</source>
        <translation>Egyensúlyban: meleg kapcsolatok, egészséges határok, érzelmi biztonság.</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>A vékonybél jangja</translation>
    </message>
    <message>
        <source>Digestion in duodenum and thin bowel</source>
        <translation>Emésztés a nyombélben és a vékonybélben</translation>
    </message>
    <message>
        <source>Intestinal absorption of water in bowel</source>
        <translation>A víz felszívódása a bélben</translation>
    </message>
    <message>
        <source>Functions of sympathetic system</source>
        <translation>A szimpatikus rendszer funkciói</translation>
    </message>
    <message>
        <source>Maximum activity 13-15 h, minimum activity 1-3 h</source>
        <translation>Legnagyobb aktivitás 13–15 óra, legkisebb aktivitás 1–3 óra</translation>
    </message>
    <message>
        <source>Physical Imbalances: abdominal pain, poor absorption, shoulder and neck tension.</source>
        <translation>Fizikai egyensúlyhiány: hasi fájdalom, rossz felszívódás, váll- és nyakfeszülés.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: confusion, difficulty telling what matters from what does not.</source>
        <translation>Érzelmi egyensúlyhiány: zavarodottság, nehézség a lényeges és a lényegtelen megkülönböztetésében.</translation>
    </message>
    <message>
        <source>When Balanced: clear judgement, good discernment.</source>
        <translation>Egyensúlyban: tiszta ítélőképesség, jó megkülönböztető képesség.</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>A vastagbél jangja</translation>
    </message>
    <message>
        <source>Ensure elimination of food wastes, endotoxins and excess of mucus via thick bowel</source>
        <translation>Az ételmaradékok, endotoxinok és a fölös nyálka kiürítésének biztosítása a vastagbélen át</translation>
    </message>
    <message>
        <source>Take part in urogenital system work</source>
        <translation>Részvétel a húgy- és ivarszervrendszer működésében</translation>
    </message>
    <message>
        <source>Maximum activity 5-7 h, minimum activity 17-19 h</source>
        <translation>Legnagyobb aktivitás 5–7 óra, legkisebb aktivitás 17–19 óra</translation>
    </message>
    <message>
        <source>Physical Imbalances: constipation or loose stools, skin problems, sinus congestion.</source>
        <translation>Fizikai egyensúlyhiány: székrekedés vagy laza széklet, bőrproblémák, eldugult orrmelléküregek.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: rigidity, holding on, difficulty letting go.</source>
        <translation>Érzelmi egyensúlyhiány: merevség, ragaszkodás, az elengedés nehézsége.</translation>
    </message>
    <message>
        <source>When Balanced: release, renewal, a sense of order.</source>
        <translation>Egyensúlyban: elengedés, megújulás, a rend érzése.</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Az epehólyag jangja</translation>
    </message>
    <message>
        <source>Functions of cholecyst</source>
        <translation>Az epehólyag funkciói</translation>
    </message>
    <message>
        <source>Partial control of subcortical parts of brain</source>
        <translation>Az agy kéreg alatti részeinek részleges szabályozása</translation>
    </message>
    <message>
        <source>Maximum activity 23-1 h, minimum activity 11-13 h</source>
        <translation>Legnagyobb aktivitás 23–1 óra, legkisebb aktivitás 11–13 óra</translation>
    </message>
    <message>
        <source>Physical Imbalances: side headaches, poor digestion of fats, stiff hips and joints.</source>
        <translation>Fizikai egyensúlyhiány: oldalsó fejfájás, a zsírok rossz emésztése, merev csípő és ízületek.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: indecision, resentment, timidity.</source>
        <translation>Érzelmi egyensúlyhiány: határozatlanság, neheztelés, félénkség.</translation>
    </message>
    <message>
        <source>When Balanced: decisiveness, initiative, good judgement.</source>
        <translation>Egyensúlyban: határozottság, kezdeményezőkészség, jó ítélőképesség.</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>A gyomor jangja</translation>
    </message>
    <message>
        <source>Functions of stomach</source>
        <translation>A gyomor funkciói</translation>
    </message>
    <message>
        <source>Metabolism of connective tissue</source>
        <translation>A kötőszövet anyagcseréje</translation>
    </message>
    <message>
        <source>Maximum activity 7-9 h, minimum activity 19-21 h</source>
        <translation>Legnagyobb aktivitás 7–9 óra, legkisebb aktivitás 19–21 óra</translation>
    </message>
    <message>
        <source>Physical Imbalances: heartburn, nausea, irregular appetite, heaviness after meals.</source>
        <translation>Fizikai egyensúlyhiány: gyomorégés, hányinger, rendszertelen étvágy, teltségérzet étkezés után.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, feeling unsupported, restlessness.</source>
        <translation>Érzelmi egyensúlyhiány: aggódás, a támogatás hiányának érzése, nyugtalanság.</translation>
    </message>
    <message>
        <source>When Balanced: contentment, reliability, a nourishing attitude.</source>
        <translation>Egyensúlyban: elégedettség, megbízhatóság, gondoskodó hozzáállás.</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>A hármas melegítő jangja</translation>
    </message>
    <message>
        <source>Retrieve energy</source>
        <translation>Energia visszanyerése</translation>
    </message>
    <message>
        <source>Catabolism</source>
        <translation>Katabolizmus</translation>
    </message>
    <message>
        <source>Related to hormonal system</source>
        <translation>Kapcsolatban áll a hormonrendszerrel</translation>
    </message>
    <message>
        <source>Maximum activity 21-23 h, minimum activity 9-11 h</source>
        <translation>Legnagyobb aktivitás 21–23 óra, legkisebb aktivitás 9–11 óra</translation>
    </message>
    <message>
        <source>Physical Imbalances: swings of body temperature, swelling, hormonal irregularities.</source>
        <translation>Fizikai egyensúlyhiány: testhőmérséklet-ingadozás, duzzanat, hormonális rendellenességek.</translation>
    </message>
    <message>
        <source>When Balanced: even warmth, good adaptation, harmony between the parts of the body.</source>
        <translation>Egyensúlyban: egyenletes melegség, jó alkalmazkodás, harmónia a test részei között.</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>A húgyhólyag jangja</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Vesék</translation>
    </message>
    <message>
        <source>Maximum activity 3pm – 5pm</source>
        <translation>Legnagyobb aktivitás 15–17 óra</translation>
    </message>
    <message>
        <source>Physical Imbalances: back and neck stiffness, urinary problems, headaches at the back of the head.</source>
        <translation>Fizikai egyensúlyhiány: merev hát és nyak, vizelési problémák, tarkótáji fejfájás.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, impatience, jealousy.</source>
        <translation>Érzelmi egyensúlyhiány: félelem, türelmetlenség, féltékenység.</translation>
    </message>
    <message>
        <source>When Balanced: endurance, calm, steady energy.</source>
        <translation>Egyensúlyban: állóképesség, nyugalom, egyenletes energia.</translation>
    </message>
    <message>
        <source>Control:</source>
        <translation>Ellenőrzés:</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Oldalbeállítás</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formátum</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Oldalméret</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margók</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Bal</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Felül</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobb</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Alul</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Oldalszámok</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Oldalszámok megjelenítése</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Függőleges helyzet</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Vízszintes helyzet</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Középen</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Betűméret</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Élőfej és élőláb</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Élőfej</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Betöltés</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szélesség</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Magasság</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozíció</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Élőláb</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Üres</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1×%2 mm (%3×%4 hüvelyk)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 hüvelyk</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Kép kiválasztása</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG-képek (*.jpg *jpeg)
PNG-képek (*.png)</translation>
    </message>
</context>
<context>
    <name>ParametersWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Ujjak</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Eredeti kép megjelenítése</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiapaletta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrasztpaletta</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Energiaszkennelés elemzése</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(paraméterek)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(energiaszkennelés elemzése)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(ujjak)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Életmód</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Csakrák</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dósák</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Csigolyák</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Fogak</translation>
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
        <translation>Szervek és rendszerek</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Ujjak és szektorok</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Jelöljön be legalább egy lehetőséget</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dósák</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin jang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Szervek és rendszerek</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Ujjak és szektorok</translation>
    </message>
</context>
<context>
    <name>PlaceholderLoginDialog</name>
    <message>
        <source>Welcome to %1</source>
        <translation>Üdvözli a(z) %1</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Bejelentkezés</translation>
    </message>
</context>
<context>
    <name>PlaceholderMainWindow</name>
    <message>
        <source>Log out</source>
        <translation>Kijelentkezés</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>A lista üres</translation>
    </message>
</context>
<context>
    <name>ProgramWindowsModule</name>
    <message>
        <source>The program&apos;s windows cannot be loaded (%1). Please install the program again.</source>
        <translation>A program ablakai nem tölthetők be (%1). Telepítse újra a programot.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Tulajdonságok</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Általános&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Fájlnév&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Létrehozva&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Módosítva&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Felhasználói adatok&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Név&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nem&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Férfi</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Nő</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Születési dátum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Megjegyzés hozzáadása&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Adja meg a nevet</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Not enough free disk space</source>
        <translation>Nincs elég szabad lemezterület</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>A(z) %1 programnak további szabad helyre van szüksége. Szabadítson fel lemezterületet a régi vagy szükségtelen fájlok törlésével.

Szabad hely: %2 (%3)</translation>
    </message>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Mentés PDF-ként</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-fájlok (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Excel-fájlok (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportálás CSV-be</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>bájt</translation>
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
        <translation>Menté&amp;s</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Mégse</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Bezárás</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Bezárás mentés nélkül</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No updater program is installed.</source>
        <translation>Nincs telepítve frissítőprogram.</translation>
    </message>
    <message>
        <source>The updater program %1 was not found or cannot be run.</source>
        <translation>A(z) %1 frissítőprogram nem található vagy nem futtatható.</translation>
    </message>
    <message>
        <source>The updater program %1 could not be started: %2</source>
        <translation>A(z) %1 frissítőprogramot nem sikerült elindítani: %2</translation>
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
        <translation>Mentés</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nem</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Megszakítás</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Újrapróbálás</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Kihagyás</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Elvetés</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Alapértelmezések visszaállítása</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Kiválasztás...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Szokásos</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Továbbiak...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Készülék csatlakoztatva</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Készülék leválasztva</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Csatlakozás a gazdagéphez</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Távoli kapcsolat létrejött</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Távoli kapcsolat lezárva</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Kapcsolódási hiba: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Bájtok olvasása... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Bájtok írása... %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Képfeldolgozási paraméterek beállítása...</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>A letöltés %2 bájtból %1 bájt után megszakadt.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_hu.html</translation>
    </message>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_hu.html</translation>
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
        <translation>Méretarány megtartása</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>Kép átméretezése</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>Kép szélessége</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Kép magassága</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>R</source>
        <comment>Side</comment>
        <translation>J</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Every 1 second</source>
        <translation>Másodpercenként</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>%1 másodpercenként</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Ellenőrizze az internetkapcsolatot.</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>A mérés nem hozható létre a szerveren, forduljon a rendszergazdához.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Érvénytelen felhasználónév vagy jelszó. Próbálja újra.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Hibás jelszó, próbálja újra.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Hozzáférés megtagadva.</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Hiba a szerverhez való csatlakozáskor.
Ellenőrizze az internetkapcsolatot.</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamika</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>The image size of the device changed: the video of this recording ends here.</source>
        <translation>A készülék képmérete megváltozott: a felvétel videója itt véget ér.</translation>
    </message>
    <message>
        <source>Nothing was recorded: the recording ended before its first sample, while the background was still being evaluated.</source>
        <translation>Semmi sem lett rögzítve: a felvétel az első minta előtt véget ért, miközben a háttér kiértékelése még folyt.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Vége</translation>
    </message>
    <message>
        <source>The server did not take the recording: %1 The recording is kept as an offline scan and can be uploaded later.</source>
        <translation>A szerver nem fogadta el a felvételt: %1 A felvétel offline szkennelésként megmarad, és később feltölthető.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Hiba a szerverhez való csatlakozáskor. Ellenőrizze az internetkapcsolatot.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>A mérés adatai hibásak voltak, és nem számíthatók ki.</translation>
    </message>
    <message>
        <source>The server refused it (error code %1).</source>
        <translation>A szerver elutasította (hibakód: %1).</translation>
    </message>
    <message>
        <source>The server did not take the last recording: %1 It is kept as an offline scan and can be uploaded later.</source>
        <translation>A szerver nem fogadta el az utolsó felvételt: %1 Offline szkennelésként megmarad, és később feltölthető.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Készülék kiválasztása</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Válasszon a listából:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Készülék típusa</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Készülék neve</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Kiválasztott készülék:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Válasszon megfelelő készüléket</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Új mappa</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Adja meg a mappa nevét</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Válasszon érvényes mappát</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Téma</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Világos</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sötét</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Nagy eszköztárikonok</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Csakrák</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Idegközpontok</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Színes nézet</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Egyszerű nézet</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafikonok</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Színek</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Grafikon paraméterei</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Betűméret</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Skálabeosztás</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Pontosság</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Másodpercek megjelenítése</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Pontok megjelenítése</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>Fő lapok</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>Összehasonlító lapok</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Címkék színe</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Kijelölés színe</translation>
    </message>
</context>
<context>
    <name>SettingsWidgets</name>
    <message>
        <source>No</source>
        <translation>Nincs</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Kép megosztása</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Hivatkozás</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Error sharing.</source>
        <translation>Hiba a megosztáskor.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszédablak</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>A(z) %1 fájlt nem sikerült menteni.</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Small Editor Form</source>
        <translation>Kis szerkesztő űrlap</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Betűtípus</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Betűtípus kiválasztása</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Félkövér</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Dőlt</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Balra igazítás</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Középre igazítás</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Jobbra igazítás</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Betűszín</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Háttér</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <source>Lifestyle</source>
        <translation>Életmód</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ikon</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <source>Upper</source>
        <translation>Felső</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Alsó</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>Születési dátum</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Időszak:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paraméter</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stressz</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Automatikus skála</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmusok</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Fizikai ciklus</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Érzelmi ciklus</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Szellemi ciklus</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Készülék hangolása</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>the update list address must be https (plain http only on this computer)</source>
        <translation>a frissítési lista címének https-nek kell lennie (egyszerű http csak ezen a számítógépen)</translation>
    </message>
    <message>
        <source>The new version could not be installed automatically.</source>
        <translation>Az új verziót nem sikerült automatikusan telepíteni.</translation>
    </message>
    <message>
        <source>You can download it from %1</source>
        <translation>Letöltheti innen: %1</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Szoftverfrissítés</translation>
    </message>
    <message>
        <source>there is no update list address</source>
        <translation>nincs megadva a frissítési lista címe</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Nincs feltöltve</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Feltöltés...</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Feltöltve</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Offline mérések</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Feltöltés</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Hiba a(z) %1 fájl betöltésekor</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Hiba a szerverhez való csatlakozáskor. Ellenőrizze az internetkapcsolatot.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Érvénytelen felhasználónév vagy jelszó. Próbálja újra.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Hibás jelszó, próbálja újra.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>A mérés adatai hibásak voltak, és nem számíthatók ki.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Hozzáférés megtagadva.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Ellenőrizze az internetkapcsolatot.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Törli a mérést?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Hiba a(z) %1 fájl mentésekor</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Full Scan</source>
        <translation>Teljes szkennelés</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresszszkennelés</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Egy ujj</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Környezet</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Elemzés</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Energiaszkennelés elemzése</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Csigolyák</translation>
    </message>
</context>
<context>
    <name>VantraReport</name>
    <message>
        <source>List empty</source>
        <translation>A lista üres</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>Összesen</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Videók</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>Fájlok száma összesen 100 / Méret 400 MB / Szabad hely 10 GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Képkockák exportálása</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Kérem, várjon, amíg a képkockák exportálása befejeződik</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Fájlok száma összesen: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Szabad hely: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Válassza ki a videó mentési mappáját</translation>
    </message>
    <message>
        <source>These videos could not be saved to &quot;%1&quot;:</source>
        <translation>A következő videókat nem sikerült menteni ide: &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Törli a fájlt?</translation>
    </message>
    <message>
        <source>These videos could not be deleted:</source>
        <translation>A következő videókat nem sikerült törölni:</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Hiba a képkockák exportálásakor ebből a fájlból: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Frames could not be exported for these videos:</source>
        <translation>Ezekből a videókból nem sikerült képkockákat exportálni:</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>Teljes képernyő</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>The scan file %1 cannot be read.</source>
        <translation>A(z) %1 szkennelési fájl nem olvasható.</translation>
    </message>
    <message>
        <source>Scans of this kind cannot be shown yet.</source>
        <translation>Az ilyen típusú szkennelések még nem jeleníthetők meg.</translation>
    </message>
    <message>
        <source>The scan in %1 cannot be shown.</source>
        <translation>A(z) %1 fájlban lévő szkennelés nem jeleníthető meg.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Mentés másként</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>%1-fájlok (*.kvx);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>A(z) %1 fájlt nem sikerült menteni.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Ujj megtekintése</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Fő</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Izovonal</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Készülék</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Készülék adatai</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Eredeti kép megjelenítése</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiapaletta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrasztpaletta</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Másolás a vágólapra</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Szektorok megjelenítése</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Kontúrok megjelenítése</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Képméret</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Ellipszis méretei</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Belső kör sugara</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Terület (K)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia (K), ×10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Átlagos fényintenzitás</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Belső zaj</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Belső zaj, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Belső kontúr hossza</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Belső kontúr sugara</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Külső kontúr hossza</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Külső kontúr sugara</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entrópia-együttható</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Alakegyüttható</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Legnagyobb intenzitás</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Legkisebb intenzitás:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Átlagos intenzitás:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Csúcsintenzitás:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spektrumszélesség:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Hisztogram helyzete</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intenzitás:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Képpontok száma:</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spektrumparaméterek</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chipazonosító</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Feketeszint</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Erősítés</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Kisülési energia</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvencia</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Teljesítményszint</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Késleltetés</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Előtolás</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Minden szektor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Teljes kép</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Ujjkép mentése</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Terület&lt;/b&gt; – a vizsgált alany által keltett fénykvantumok mennyisége számítógépes egységekben, azaz képpontokban.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMI-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Terület (K)&lt;/b&gt; – a LUMI-gram fénylési területének és a kalibráló henger fénylési területének aránya (szektorra vagy a teljes képre).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMI-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Normált terület &lt;/b&gt;– a LUMI-gram területének és a belső ovális területének aránya.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intenzitás&lt;/b&gt; – a fénykibocsátás átlagos energiája számítógépes egységekben.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMI-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Belső zaj&lt;/b&gt; – a LUMI-gram belső kontúrján belüli fény mennyisége – a szervezet aktivitásának jellemzője.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energia&lt;/b&gt; – a fény energiája 10&lt;sup&gt;-2&lt;/sup&gt; J-ban.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energia (K)&lt;/b&gt; – a szektorok szögméretére korrigált energia.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMI-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EE (entrópia-együttható)&lt;/b&gt; – a LUMI-gram külső és belső kontúrjának aránya.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMI-gram external contour and S is the LUMI-gram area.</source>
        <translation>&lt;b&gt;AE (alakegyüttható)&lt;/b&gt; – a következő képlettel számítható: AE = aL&lt;sup&gt;2&lt;/sup&gt;/S, ahol L a LUMI-gram külső kontúrjának hossza, S pedig a LUMI-gram területe.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>A számított paraméterek normái szektorra vagy a teljes képre.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energia (K)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Nagyon alacsony</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimális</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Emelkedett</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Magas</translation>
    </message>
    <message>
        <source>(%1 finger)</source>
        <translation>(ujj %1)</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Naplók megtekintése</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Írjon a kereséshez...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Keresés előre</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Keresés visszafelé</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Kis- és nagybetűk megkülönböztetése</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Teljes szavak</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Összes törlése</translation>
    </message>
</context>
<context>
    <name>VorxEmulator</name>
    <message>
        <source>Battery</source>
        <translation>Akkumulátor</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilátor bekapcsolva</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Ventilátor időkorlátja</translation>
    </message>
</context>
<context>
    <name>VorxLumetra</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Feketeszint [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Erősítés [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Kisülési energia [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frekvencia, x100 Hz</translation>
    </message>
</context>
<context>
    <name>VorxLumetra2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Teljesítményszint [0..100]</translation>
    </message>
</context>
<context>
    <name>VorxLumetra3</name>
    <message>
        <source>Chip ID</source>
        <translation>Chipazonosító</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szélesség</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Magasság</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Készülék típusa</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Teljesítményszint</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Előtolás</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Feketeszint</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Szinkronizálás</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvencia</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Akkumulátor</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Kábel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilátor bekapcsolva</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Ventilátor időkorlátja</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Bal oldali vágás</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Személy hozzáadása</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Férfi</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Nő</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Születési dátum</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Megjegyzés hozzáadása</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Személy szerkesztése</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Adja meg a nevet</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Címkék</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Törli a címkét?</translation>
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
        <translation>Egyensúly</translation>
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
        <translation>Címke szerkesztése</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Adja meg a nevet</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>left and right</source>
        <translation>bal és jobb</translation>
    </message>
    <message>
        <source>left</source>
        <translation>bal</translation>
    </message>
    <message>
        <source>right</source>
        <translation>jobb</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Ellenőrizze a kék vonal függőleges helyzetét a következő ujjaknál: %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>Az ujj fénylésének egy része le van vágva! Vigye közelebb a képkeret közepéhez a következő ujjakat: %1.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Ellenőrizze, hogy mindkét ujj helyesen van-e elhelyezve – a képek mérete túlságosan eltér.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Ellenőrizze, hogy a „%1” és a „%2” ujj egyenlő erővel és helyes pozícióban van-e lenyomva – a képek mérete túlságosan eltér.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Ellenőrizze a %1 kéz ujjainak nyomását és helyes elhelyezését az elektródán. A hüvelykujj beírt ellipszise nem lehet kisebb, mint a többi ujjé.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Ellenőrizze a %1 kéz mutató-, középső és gyűrűsujjának nyomását és helyes elhelyezését az elektródán. A beírt ellipszisek méretének közel azonosnak kell lennie.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Ellenőrizze a %1 kéz ujjainak nyomását és helyes elhelyezését az elektródán. A kisujj beírt ellipszise nem lehet nagyobb, mint a többi ujjé.</translation>
    </message>
</context>
</TS>
