<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Ange en etikett</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> timme</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> minut</translation>
    </message>
    <message>
        <source> second</source>
        <translation> sekund</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Redigera etikett</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Ange ett namn</translation>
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
        <translation>Energi</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Antal organ i obalans till vänster</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Antal organ i obalans till höger</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Energidominans vänster</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Energidominans höger</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Återhämtningsförmåga</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energireserv</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Balans sympatiskt/parasympatiskt</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Doshas</source>
        <translation>Doshor</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Förhöjd</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Mycket hög</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Överdriven</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Sänkt</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Ökad</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Hög</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>Mycket låg</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>Sänkt</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Sänkt</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Genomsnittlig</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Sänkt</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Ökad</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Hög</translation>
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
        <translation>ÅÅÅÅ</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Detaljer för energivyn</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Yta</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Genomsnittlig glödintensitet</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Håll muspekaren över en bild i energivyn för att välja ett organ eller system.</translation>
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
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Framsida</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Jämför</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakran</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energifält</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Visa balanserad vy</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Håll muspekaren över ett chakra för att se beskrivningen</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Före – %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Efter – %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Spara energifält</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energifält)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-filer (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(chakran)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Jämför fält</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Alla system</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Biorhythms</source>
        <translation>Biorytmer</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Födelsedatum</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Visa från</translation>
    </message>
    <message>
        <source>to</source>
        <translation>till</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Fysisk cykel</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Emotionell cykel</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intellektuell cykel</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>Skriptredigerare</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Utdata</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>The scan whose data the parameters below come from (a data source, not source code)</extracomment>
        <translation>Källa</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Skriv för att söka efter parameter…</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Kör</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Kör alla</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>Exportera fingerbilder</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Infoga</translation>
    </message>
    <message numerus="yes">
        <source>The script was stopped: it ran longer than %n second(s).</source>
        <translation>
            <numerusform>Skriptet stoppades: det körde längre än %n sekund.</numerusform>
            <numerusform>Skriptet stoppades: det körde längre än %n sekunder.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Ohanterat undantag på rad %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Resultat för %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Dokumentet har ändrats.
Vill du spara ändringarna?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Öppna skript</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Skript (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Spara skript</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Välj en mapp där bilderna ska sparas</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Följande bilder kunde inte sparas:
%1</translation>
    </message>
    <message>
        <source>Image %1x%2</source>
        <translation>Bild %1x%2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Det gick inte att öppna &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>Det gick inte att skriva till filen &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Kalibreringen misslyckades. Kontrollera anslutningen av kalibreringskabeln och försök igen. Om problemet kvarstår, kontakta din lokala representant.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Fel vid beräkning av data. Försök igen.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Fel läge för titancylindern.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Det går inte att kalibrera enheten.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>Inställningar för bildtagning</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Ellipsens läge</translation>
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
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuellt</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Visa sektorer</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Återställ ellipsens läge</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Visa konturer</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Inre brus</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Inre brus, %</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Analysområdets radie</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Ta bild</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Enhetsparametrar</translation>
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
        <translation>Spela in video</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Enheten är inte ansluten</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-filer (*.png)</translation>
    </message>
    <message>
        <source>Cannot save the picture to %1.</source>
        <translation>Det går inte att spara bilden i %1.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiera till urklipp</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Bildstorlek</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Ellipsens mått</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Inre cirkelns radie</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Yta</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normerad yta</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energi, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Genomsnittlig glödintensitet</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Inre konturens längd</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Inre konturens radie</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Yttre konturens längd</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Yttre konturens radie</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entropikoefficient</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Formkoefficient</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spektrumparametrar</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximal intensitet</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minsta intensitet:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Medelintensitet:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Toppintensitet:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spektrumbredd:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Histogrammets position</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensitet:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Antal pixlar:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Visa originalbild</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energipalett</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalett</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Kortlista</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Lägg till kort</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Filtrera efter etikett</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Klistra in mätning</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Skriv för att söka…</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Ta bort användaren &lt;b&gt;%1&lt;/b&gt;?</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>Slutsatser</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Kön</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Födelsedatum</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>F</source>
        <translation>K</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>Chakrats nummer</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Chakrats namn</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Centrumets namn</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Projektion på det fysiska planet</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Nyckelord</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>Styrd känsla</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Psykologiska aspekter</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Fysiska aspekter</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Funktionella yttringar</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Effekt av arbete med chakrat</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Alternativ färg</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Inriktning</translation>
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
        <translation>röd</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Ryggradens slut mellan anus och könsorgan, mellangårdsområdet</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>livskraft, styrka, uthållighet</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Jord</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>jordens energi</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>luktsinne</translation>
    </message>
    <message>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>trygghet, försiktighet, tålamod, vaksamhet, själviskhet, självförsvar, kamp</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>binjure, skelett, ryggrad, ryggmärg, njure, ändtarm</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>fortplantningssystem, bäckenområde, könsorgan, potens och vätskefunktioner</translation>
    </message>
    <message>
        <source>movement functions, endurance, vital capacity, inner strength, love of living via body fitness</source>
        <translation>rörelsefunktioner, uthållighet, vitalitet, inre styrka, livsglädje genom fysisk form</translation>
    </message>
    <message>
        <source>strengthening of the immunity, cheerfulness, endurance, decisiveness, optimism, regaining the zest for life</source>
        <translation>stärkt immunförsvar, glädje, uthållighet, beslutsamhet, optimism, återvunnen livslust</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Svadhisthana</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4–6 cm under naveln, i höjd med blygdbenet</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>attraktionskraft, materiell kreativitet</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Vatten</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>livets energi</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>smak</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>passion, självvärdering, rädsla, auktoritet, aggressivitet, förakt, egoism, sparsamhet</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>matsmältningsapparaten, tarmar, urogenitalsystemet</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>binjure, skelett, tänder, naglar. Styr även blod, njurar och urinblåsa</translation>
    </message>
    <message>
        <source>sexual power, sense of taste, enjoyment of food and of bodily pleasure</source>
        <translation>sexuell kraft, smaksinne, glädje av mat och kroppslig njutning</translation>
    </message>
    <message>
        <source>spiritual growth, success in material and creative work</source>
        <translation>andlig utveckling, framgång i materiellt och kreativt arbete</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gul</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5–7 cm ovanför naveln, solar plexus</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>vilja, uthållighet, kraft, beslutsamhet</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Eld</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>moral</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>syn</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation>självuttryck, självhävdelse, mod, emotionalitet, entusiasm, list, rädsla</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>magsäck, bukspottkörtel, utsöndringskörtlar, lever, solar plexus</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>bukspottkörtel, lever, matsmältningssystem, mjälte, gallblåsa och ländrygg</translation>
    </message>
    <message>
        <source>coordination of movements, perception of one&apos;s own body</source>
        <translation>rörelsekoordination, uppfattning av den egna kroppen</translation>
    </message>
    <message>
        <source>viability, longevity, health, organising ability, clear speech</source>
        <translation>livskraft, långt liv, hälsa, organisationsförmåga, tydligt tal</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Anahata</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grön</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>bröstkorgens mitt</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>kärlek, vänlighet, medkänsla, harmoni</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>love</source>
        <translation>kärlek</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>känselorgan</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>plikt, ansvar, empati, kärlek till nästan, obeslutsamhet</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>hjärt-kärlsystemet, blodcirkulationen, lungor, sköldkörtel, bröstkörtlar</translation>
    </message>
    <message>
        <source>love, tenderness, tactile sensitivity</source>
        <translation>kärlek, ömhet, känslighet för beröring</translation>
    </message>
    <message>
        <source>control of feelings, confidence, harmony of Yang and Yin</source>
        <translation>kontroll över känslorna, tillit, harmoni mellan yang och yin</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Vishuddha</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azurblå</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>halsens bas, tymus</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>kreativitet, harmoni, fattning, självförverkligande</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Eter</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>kreativitet</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>hörsel</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>känsla, inspiration, skapande, sällskaplighet, emotionell-andlig aktivitet</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>ryggmärg, strupe, hals, matstrupe, hjärta, lungor</translation>
    </message>
    <message>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>sköldkörtel, hals, strupe, röst, luftvägar, övre lungor, humör och energi</translation>
    </message>
    <message>
        <source>breathing, voice, swallowing, creative expression</source>
        <translation>andning, röst, sväljning, kreativt uttryck</translation>
    </message>
    <message>
        <source>calmness, clear voice, poetic and prophetic gifts</source>
        <translation>lugn, klar röst, poetisk och profetisk gåva</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Ajna</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blå</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>hjärnans mitt, tallkottkörteln</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>visdom, vilja</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ljus</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>sinne, intuition</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>intuition</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation>förnuft, vilja, intellekt, logik, empati, inspiration, målmedvetenhet, analys, fantasi</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>hjärna, hypofys, hypotalamus, huvud, nervsystem</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>hypofysen och tallkottkörteln, det endokrina systemet, vänster hjärnhalva, näsa, ögon, bihålor, nervsystem</translation>
    </message>
    <message>
        <source>visions, imagination, clairvoyance</source>
        <translation>visioner, fantasi, klärvoajans</translation>
    </message>
    <message>
        <source>insight into the essence of things, of past, present and future</source>
        <translation>insikt i tingens väsen, i det förflutna, nuet och framtiden</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Sahasrara</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violett</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>hjässan, huvudets högsta punkt</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>kosmisk varseblivning, övermedvetande, enhet</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>vilja, medvetande, kreativitet</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>kollektivt sinne</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>andlighet, visdom, upplysning, självförverkligande, osjälviskhet, integritet</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>hjärna, tallkottkörtel, hud, fortplantning, hormonbalans</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>hypotalamus, storhjärna, höger hjärnhalva, hypofys, centrala nervsystemet, omedvetna processer</translation>
    </message>
    <message>
        <source>abstract thinking, super-consciousness</source>
        <translation>abstrakt tänkande, övermedvetande</translation>
    </message>
    <message>
        <source>super-consciousness, universal consciousness, calm</source>
        <translation>övermedvetande, universellt medvetande, lugn</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Autonomic Nervous System Centers ANS Centers&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Det autonoma nervsystemets centra (ANS-centra)&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>Organ och system som styrs:</translation>
    </message>
    <message>
        <source>Physical aspects:</source>
        <translation>Fysiska aspekter:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>Psykologiska aspekter:</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Psychosomatic approach&lt;/h3&gt;&lt;p&gt;Chakras connect the energetic state of the organs with psychological states. The chakra sectors follow Ayurvedic medicine and differ from the finger sectors of the fingers view. The size of a centre is the energy of its sectors; its left or right orientation is the difference between the energies of the two hands.&lt;/p&gt;&lt;p&gt;The grey/green corridor is normal, the yellow corridors show an average and the red corridors a high deviation. The left side of the chart stands for social life and extroversion, the right side for private life and introversion.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Psykosomatiskt synsätt&lt;/h3&gt;&lt;p&gt;Chakrana förbinder organens energetiska tillstånd med psykiska tillstånd. Chakrasektorerna följer ayurvedisk medicin och skiljer sig från fingersektorerna i fingervyn. Ett centrums storlek är energin i dess sektorer; dess förskjutning åt vänster eller höger är energiskillnaden mellan de två händerna.&lt;/p&gt;&lt;p&gt;Den grågröna korridoren är normal, de gula korridorerna visar en måttlig och de röda korridorerna en stor avvikelse. Diagrammets vänstra sida står för socialt liv och extraversion, den högra för privatliv och introversion.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Theme: survival, security and physical vitality. Extreme introversion: withdrawal into worries about safety, distrust and little drive to act. Extreme extraversion: restless activity, greed and aggressiveness in defending one&apos;s own.</source>
        <translation>Tema: överlevnad, trygghet och fysisk vitalitet. Extrem introversion: tillbakadragande i oro för den egna säkerheten, misstro och svag handlingskraft. Extrem extraversion: rastlös aktivitet, girighet och aggressivitet i försvaret av det egna.</translation>
    </message>
    <message>
        <source>Theme: desire, pleasure and material creativity. Extreme introversion: suppressed desires, shyness and guilt about pleasure. Extreme extraversion: dependence on pleasure and on the approval of others, excess in food and relationships.</source>
        <translation>Tema: begär, njutning och materiell kreativitet. Extrem introversion: undertryckta begär, blyghet och skuldkänslor inför njutning. Extrem extraversion: beroende av njutning och av andras gillande, omåttlighet i mat och relationer.</translation>
    </message>
    <message>
        <source>Theme: will, self-esteem and personal power. Extreme introversion: low self-esteem, indecision and avoiding conflicts. Extreme extraversion: the need to dominate and control, ambition at any price and anger.</source>
        <translation>Tema: vilja, självkänsla och personlig kraft. Extrem introversion: låg självkänsla, obeslutsamhet och konfliktundvikande. Extrem extraversion: behov av att dominera och kontrollera, ärelystnad till varje pris och ilska.</translation>
    </message>
    <message>
        <source>Theme: love, compassion and relationships. Extreme introversion: emotional distance, loneliness and fear of being hurt. Extreme extraversion: self-sacrifice, jealousy and losing oneself in the needs of others.</source>
        <translation>Tema: kärlek, medkänsla och relationer. Extrem introversion: känslomässig distans, ensamhet och rädsla för att bli sårad. Extrem extraversion: självuppoffring, svartsjuka och att förlora sig själv i andras behov.</translation>
    </message>
    <message>
        <source>Theme: communication, self-expression and creativity. Extreme introversion: difficulty in expressing oneself and holding back one&apos;s ideas. Extreme extraversion: talking too much, not listening and the need to be heard.</source>
        <translation>Tema: kommunikation, självuttryck och kreativitet. Extrem introversion: svårigheter att uttrycka sig och en tendens att hålla inne med sina idéer. Extrem extraversion: att prata för mycket, att inte lyssna och ett behov av att bli hörd.</translation>
    </message>
    <message>
        <source>Theme: intellect, intuition and insight. Extreme introversion: living in one&apos;s thoughts, brooding and detachment from reality. Extreme extraversion: imposing one&apos;s views, suspicion of the motives of others and intellectual arrogance.</source>
        <translation>Tema: intellekt, intuition och insikt. Extrem introversion: att leva i sina tankar, grubblande och distans till verkligheten. Extrem extraversion: att tvinga på andra sina åsikter, misstänksamhet mot andras motiv och intellektuell arrogans.</translation>
    </message>
    <message>
        <source>Theme: spirituality, meaning and unity. Extreme introversion: isolation from the world and a sense of meaninglessness. Extreme extraversion: a mission to save others, spiritual pride and losing touch with everyday life.</source>
        <translation>Tema: andlighet, mening och enhet. Extrem introversion: isolering från omvärlden och en känsla av meningslöshet. Extrem extraversion: ett kall att rädda andra, andligt högmod och förlorad kontakt med vardagen.</translation>
    </message>
    <message>
        <source>Nervous system center 1</source>
        <translation>Nervcentrum 1</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>Nervcentrum 2</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>Nervcentrum 3</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>Nervcentrum 4</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>Nervcentrum 5</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>Nervcentrum 6</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>Nervcentrum 7</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>Tillämpning</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Asymmetri</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Inriktning</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Inriktning</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Genomsnittlig energi</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Info om nervcentrum</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Info om chakra</translation>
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
        <translation>Socialt liv</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Mot andra</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbete</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Introvert</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Inre känslor</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Mot sig själv</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Inriktning</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>Chakranas dynamik</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>Chakraasymmetri %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Framsida</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Visa originalbild</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energipalett</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalett</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>Jämför</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Rensa alla</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>Genom att jämföra tre skanningar i följd får du ytterligare information med en analys av det psykoemotionella tillståndet.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Ta bort från jämförelsen?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Skapad (längd)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare parameters</source>
        <translation>Jämför parametrar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Livsstil</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Jämför</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energifält</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakran</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshor</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analys</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energidiagram</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Ytdiagram</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Fingrar</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafer</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Neurodynamik</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Kurvor</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Punktmoln</translation>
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
        <translation>Mitt</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Färgad vy</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervcentra</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Energi vänster</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Energi framsida</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Energi höger</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Chakranas inriktning</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Nervcentrans inriktning</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Läser in… (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hela bilden</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Jämförelse %1 – kurvor</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Jämförelse %1 – diagram</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Jämförelse %1 – punktmoln</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Jämförelse %1</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Jämförelse %1 – statistik</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Jämför energifält</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Jämför diagram</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Balans %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Jämför fält</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-filer (*.png)</translation>
    </message>
    <message>
        <source>The table could not be written.</source>
        <translation>Tabellen kunde inte skrivas.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodynamiska egenskaper</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>Energireserv* %1%</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>Bilden kunde inte sparas:
%1</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Mycket låg</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Mycket hög</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Förhandsgranskning</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Spara som PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-filer (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be written to %1.</source>
        <translation>Bilden kunde inte skrivas till %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written to %1.</source>
        <translation>PDF-filen kunde inte skrivas till %1.</translation>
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
        <translation>Fingrar och sektorer</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sektor</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organ och system</translation>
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
        <translation>Energi</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>Energi V</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Energi H</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Formfaktor V</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Formfaktor H</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energifält</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Yta</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Framsida</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Livsstil</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshor</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energiavvikelse</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Avvikelse</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Kotor</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Tänder</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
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
        <translation>ÅÅÅÅ</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>Datumfilter</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
</context>
<context>
    <name>DebugInfoActions</name>
    <message>
        <source>Please enter password</source>
        <translation>Ange lösenord</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Spara felsökningsinformation</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip-filer (*.zip)</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>Enhetskonfiguration</translation>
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
        <translation>Isolinje</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>QC-kontroll</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Ofiltrerad bild</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Visa konturer</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Visa bildens mitt</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>Bildens mitt (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energi i övre sektorn, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energi i nedre sektorn, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energi i vänster sektor, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energi i höger sektor, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>Skillnad övre/nedre, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>Skillnad vänster/höger, %</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Visa filtrerat spektrum</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>Inre ellips</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energibalans</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>Laddningsstyrning</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Ansluter… Vänta.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Enhetsinformation</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Brusfilter</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuellt</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skanna</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Ta bild</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Läs parametrar</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Skanningsserie</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Antal bilder</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> sekunder</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Enhetsparametrar</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>Det går inte att skriva filen: %1</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-filer (*.png)</translation>
    </message>
    <message>
        <source>The picture cannot be saved to %1.</source>
        <translation>Det går inte att spara bilden i %1.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Enheten är inte ansluten</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>Pågår…</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Ingen bild</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Ta ut metallcylinderinsatsen, vädra utrymmet runt glaselektroden och sätt tillbaka metallcylinderinsatsen.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Nästa cykel startar om %n sekund</numerusform>
            <numerusform>Nästa cykel startar om %n sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Godkänd</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>Fel inre radie: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>Fel energibalans mellan bildens övre och nedre del %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>Fel energibalans mellan bildens vänstra och högra del %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>Parametrarna finns inte</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>Nytt värde angivet: %1</translation>
    </message>
    <message>
        <source>The new value %1 was not written to the device</source>
        <translation>Det nya värdet %1 skrevs inte till enheten</translation>
    </message>
    <message>
        <source>The device did not confirm the new charge control value. The QC Check is not complete; please run it again.</source>
        <translation>Enheten bekräftade inte det nya värdet för laddningsstyrningen. QC-kontrollen är inte klar; kör den igen.</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>QC-kontrollen godkänd.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>Stoppa QC-kontrollen.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiera till urklipp</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Bildstorlek</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Ellipsens mått</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Inre cirkelns radie</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Yta</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normerad yta</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energi, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Genomsnittlig glödintensitet</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Inre konturens längd</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Inre konturens radie</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Yttre konturens längd</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Yttre konturens radie</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entropikoefficient</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Formkoefficient</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spektrumparametrar</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximal intensitet</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minsta intensitet:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Medelintensitet:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Toppintensitet:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spektrumbredd:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Histogrammets position</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensitet:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Antal pixlar:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Visa originalbild</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energipalett</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalett</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Enhetsinformation</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Läser in enhetsinformation…</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Fel vid inläsning av data</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Datum för första användning</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Datum för senaste bildtagning</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Datum för senaste kalibrering</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Totalt antal skanningar</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Totalt antal bildtagningar</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>Ogiltigt returvärde</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Verkställ ändringar</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Förinställningar</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Läs in</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Återställ standardvärden</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Ange ett namn</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Det finns redan en förinställning med det här namnet.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Ta bort förinställningen?</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Användardefinierad</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>Höger öga</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Höger öra, näsa, käkhåla</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Käke, tänder höger sida</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Sköldkörtel, svalg, struphuvud, luftstrupe</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Käke, tänder vänster sida</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Vänster öra, näsa, käkhåla</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Vänster öga</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Hjärnzon (cortex)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Ryggrad – halsdel</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Ryggrad – bröstdel</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Ryggrad – ländrygg</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Korsben, prostata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Korsben</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Svanskota, lilla bäckenet, prostata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Svanskota, lilla bäckenet</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Blindtarm</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Appendix</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Uppåtgående tjocktarm</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Tvärgående tjocktarm</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Bröstzon, andningsorgan</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Immunförsvar</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Gallblåsa</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Lever</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Höger njure</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Hjärt-kärlsystemet</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Hjärnzon (kärl)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hypofys</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Sköldkörtel</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Bukspottkörtel</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Binjure</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Urogenitalsystem</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Mjälte</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Nervsystem</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hypotalamus</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Tallkottkörtel</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Tolvfingertarm</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Krumtarm</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Andningsorgan</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Bröstkörtlar, andningsorgan</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Hjärta</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Kranskärl</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Nedåtgående tjocktarm</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Sigmoideum</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Ändtarm, prostata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Ändtarm</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Vänster njure</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Bukzon</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Vänstra delen av hjärtat</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Tomtarm</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Högra delen av hjärtat</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Visa etiketter</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Visa rubrik</translation>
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
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Förknippad med elementen</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Styr</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Förbunden med följande organ</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Tecken på obalans kan vara</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>För att skapa balans rekommenderar ayurveda</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energiavvikelse</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Avvikelse</translation>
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
        <translation>luft och eter (rymd)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>rörelse, bland annat andning, cirkulation och nervimpulser</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>tjocktarm, hjärna, lår, skelett, njure, urinblåsa, bukspottkörtel</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>oro, sömnlöshet, torr hud och matsmältningsbesvär</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>varm och närande mat, rutiner och vanor som främjar jordning och avslappning</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>eld och vatten</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>matsmältning, ämnesomsättning och energiproduktion</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>tunntarm, lever, mjälte, gallblåsa, njure, hjärta, bukspottkörtel</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>irritabilitet, inflammation, överskott av syra och hudbesvär</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>svalkande och lugnande mat, medveten närvaro och aktiviteter som främjar ett lugnt och samlat tillstånd</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>jord och vatten</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>struktur och smörjning i kroppen</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>magsäck, lungor, hjärtsäck, trippelvärmaren, urinblåsa, bukspottkörtel</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>slöhet, viktökning, slembildning och andningsbesvär</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>varm och lätt mat, regelbunden motion och aktiviteter som stimulerar och värmer</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energiavvikelse</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Avvikelse</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Förknippad med elementen</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Styr</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Förbunden med följande organ</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Tecken på obalans kan vara</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>För att skapa balans rekommenderar ayurveda</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas that govern the physiological and psychological functions of the human body. These doshas are known as Vata, Pitta, and Kapha. According to Ayurvedic philosophy, everyone has a unique combination of these doshas, known as their Prakriti (constitution), which influences their physical, mental, and emotional characteristics. Imbalances in the doshas are believed to be the root cause of various health issues.</source>
        <translation>Ayurveda, ett urgammalt medicinskt system från Indien, känner tre grundläggande energier, doshor, som styr människokroppens fysiologiska och psykologiska funktioner: Vata, Pitta och Kapha. Enligt ayurvedisk filosofi har varje människa en unik kombination av dessa doshor, sin prakriti (konstitution), som påverkar de fysiska, mentala och känslomässiga egenskaperna. Obalans i doshorna anses vara grundorsaken till många hälsoproblem.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Energiavvikelse</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Info om dosha</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The server or account changed before the download ended.</source>
        <translation>Servern eller kontot ändrades innan nedladdningen var klar.</translation>
    </message>
    <message>
        <source>The server sent another scan than the one in the list.</source>
        <translation>Servern skickade en annan skanning än den i listan.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Redigera dokument</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fet</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Understruken</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Vänsterjustera</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrera</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Högerjustera</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Marginaljustera</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Teckenfärg</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Bakgrund</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Infoga bild</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Utskriftsformat</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Filen %1 kunde inte skrivas.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Spara som PDF</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Skriv ut dokument</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>Dokumentet kunde inte skrivas ut.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Dela</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>Redigera fingerbild</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Penselstorlek</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Redigera ellips</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Återställ ellips</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Redigera bild</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Fyllningsfärg</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Redigera offlinemätning</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Spara ändringar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Fel när filen %1 skulle sparas</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Edit Style Form</source>
        <translation>Redigera stilformulär</translation>
    </message>
    <message>
        <source>Apply style</source>
        <translation>Använd stil</translation>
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
        <translation>Energi</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Mycket låg</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Mycket hög</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>energi</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vänster</translation>
    </message>
    <message>
        <source>right</source>
        <translation>höger</translation>
    </message>
</context>
<context>
    <name>EnergyCompareReport</name>
    <message>
        <source>Energy,%1</source>
        <translation>Energi,%1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Inriktning</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS vänster</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS höger</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energidiagram</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Avvikelse</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Livsstil</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Elevated stress is a meaningful health signal, not merely a sign that you need to &amp;laquo;relax&amp;raquo;. The most effective approach is usually &lt;b&gt;multimodal&lt;/b&gt;: identify the main stressors, restore sleep and daily rhythms, add regular moderate movement, use brief techniques that calm the nervous system, and get professional support when symptoms persist or impair daily functioning. Self-help approaches endorsed by the WHO include grounding, disengaging from unhelpful thoughts, acting on personal values, being kind to yourself and making room for difficult emotions.</source>
        <translation>Förhöjd stress är en viktig hälsosignal, inte bara ett tecken på att du behöver &amp;laquo;slappna av&amp;raquo;. Det mest effektiva är oftast ett &lt;b&gt;mångsidigt&lt;/b&gt; angreppssätt: identifiera de största stressfaktorerna, återställ sömn och dygnsrytm, lägg till regelbunden måttlig rörelse, använd korta tekniker som lugnar nervsystemet och sök professionellt stöd när besvären kvarstår eller påverkar vardagen. Till de självhjälpsmetoder som WHO rekommenderar hör jordning, att ta avstånd från ohjälpsamma tankar, att handla efter sina värderingar, att vara vänlig mot sig själv och att ge plats åt svåra känslor.</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Rekommendationer</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>Omedelbara åtgärder</translation>
    </message>
    <message>
        <source>Breathe slowly for 3-5 minutes, making the exhalation slightly longer than the inhalation, without forcing deep breaths.</source>
        <translation>Andas långsamt i 3–5 minuter och låt utandningen vara lite längre än inandningen, utan att tvinga fram djupa andetag.</translation>
    </message>
    <message>
        <source>Take a short walk, stretch, or change environment when tension escalates.</source>
        <translation>Ta en kort promenad, sträck på dig eller byt miljö när spänningen ökar.</translation>
    </message>
    <message>
        <source>Reduce simultaneous demands: choose one controllable next action instead of trying to solve everything at once.</source>
        <translation>Minska samtidiga krav: välj en nästa åtgärd som du kan påverka i stället för att försöka lösa allt på en gång.</translation>
    </message>
    <message>
        <source>Limit repeated exposure to distressing news, work messages and social media, particularly before sleep.</source>
        <translation>Begränsa upprepad exponering för oroande nyheter, jobbmeddelanden och sociala medier, särskilt före sänggåendet.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>Ha inte telefonen bredvid sängen på natten.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>Dagliga grunder</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep a consistent sleep and wake schedule of about 7-9 hours for most adults.</source>
        <translation>God sömn är det viktigaste: håll fasta tider för sömn och uppvaknande, cirka 7–9 timmar för de flesta vuxna.</translation>
    </message>
    <message>
        <source>Build toward regular moderate physical activity; when you feel depleted, start with 10-20 minutes of walking and increase gradually.</source>
        <translation>Bygg upp regelbunden måttlig fysisk aktivitet; när du känner dig tömd kan du börja med 10–20 minuters promenad och öka gradvis.</translation>
    </message>
    <message>
        <source>Eat regular, balanced meals and do not use alcohol, nicotine, sedatives or other substances as your main way of coping.</source>
        <translation>Ät regelbundna, balanserade måltider och använd inte alkohol, nikotin, lugnande medel eller andra substanser som ditt främsta sätt att hantera stress.</translation>
    </message>
    <message>
        <source>Plan genuine recovery time with enjoyable activities that are not about performance.</source>
        <translation>Planera in verklig återhämtning med trevliga aktiviteter som inte handlar om prestation.</translation>
    </message>
    <message>
        <source>Keep in contact with at least one supportive person: social connection protects you during prolonged stress.</source>
        <translation>Håll kontakten med minst en person som stöttar dig: social gemenskap skyddar dig vid långvarig stress.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>Psykologiska strategier</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1-2 weeks: triggers, bodily symptoms, thoughts, sleep, caffeine and alcohol, and what helped.</source>
        <translation>För en kort stressdagbok i 1–2 veckor: utlösande faktorer, kroppsliga symtom, tankar, sömn, koffein och alkohol samt vad som hjälpte.</translation>
    </message>
    <message>
        <source>Separate the problems you can control from those you cannot: take a small action on the first, and practise acceptance and redirected attention for the second.</source>
        <translation>Skilj mellan problem du kan påverka och sådana du inte kan: ta ett litet steg med de första och öva acceptans och att flytta uppmärksamheten med de andra.</translation>
    </message>
    <message>
        <source>Consider cognitive-behavioural therapy, mindfulness-based therapy or a structured WHO self-help programme; guided self-help is useful when therapy is hard to reach.</source>
        <translation>Överväg kognitiv beteendeterapi, mindfulnessbaserad terapi eller ett strukturerat självhjälpsprogram från WHO; guidad självhjälp är användbar när terapi är svår att få.</translation>
    </message>
    <message>
        <source>When work is a major contributor, discuss realistic priorities, boundaries, workload and recovery periods rather than relying on individual coping alone.</source>
        <translation>Om arbetet bidrar mycket, diskutera realistiska prioriteringar, gränser, arbetsbelastning och återhämtningsperioder i stället för att enbart förlita dig på din egen förmåga att hantera det.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>Prioritera regelbundenhet framför intensitet de kommande två veckorna:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>Fasta tider för sänggående och uppvaknande.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>Tjugo minuter lätt till måttlig rörelse de flesta dagar.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>Fem minuter långsam andning eller jordning två gånger om dagen.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>En meningsfull social kontakt varje dag eller flera gånger i veckan.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>En tydlig, hanterbar åtgärd mot den största stressfaktorn.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week: sleep, perceived stress, mood, functioning and coping behaviours.</source>
        <translation>En kort genomgång i slutet av varje vecka: sömn, upplevd stress, humör, funktion och sätt att hantera stress.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of &amp;laquo;trying to relax.&amp;raquo; It reflects sustained activation of the stress response and can affect sleep, concentration, mood, blood pressure, digestion, immunity, and daily functioning. The most effective approach combines immediate calming strategies with longer-term changes and, when necessary, professional support.</source>
        <translation>Hög stress är inte bara en fråga om att &amp;laquo;försöka slappna av&amp;raquo;. Den speglar en långvarig aktivering av stressreaktionen och kan påverka sömn, koncentration, humör, blodtryck, matsmältning, immunförsvar och vardagen. Det mest effektiva är att kombinera omedelbart lugnande strategier med långsiktiga förändringar och, vid behov, professionellt stöd.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>Första prioriteringar</translation>
    </message>
    <message>
        <source>Breathe slowly for 2-5 minutes: inhale gently for about 4 seconds and exhale for about 6; stop if you feel dizzy or uncomfortable.</source>
        <translation>Andas långsamt i 2–5 minuter: andas in mjukt i cirka 4 sekunder och ut i cirka 6; sluta om du blir yr eller obekväm.</translation>
    </message>
    <message>
        <source>Reduce stimulation for a while: screens, notifications, caffeine and stressful conversations.</source>
        <translation>Minska stimulansen ett tag: skärmar, aviseringar, koffein och stressande samtal.</translation>
    </message>
    <message>
        <source>When you are exhausted or overstimulated, choose a gentle walk or light stretching instead of intense exercise.</source>
        <translation>När du är utmattad eller överstimulerad, välj en lugn promenad eller lätt stretching i stället för intensiv träning.</translation>
    </message>
    <message>
        <source>Use a grounding technique: name five things you see, four you feel, three you hear, two you smell and one you taste.</source>
        <translation>Använd en jordningsteknik: nämn fem saker du ser, fyra du känner, tre du hör, två du luktar och en du smakar.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>Undvik att använda alkohol, nikotin eller lugnande medel som ditt främsta sätt att hantera stress.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>Dagliga rekommendationer</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule, with a calming wind-down period before bed.</source>
        <translation>Håll fasta tider för sömn och uppvaknande, med en lugn nedvarvningsperiod före sänggåendet.</translation>
    </message>
    <message>
        <source>Get daylight exposure and gentle physical activity during the day.</source>
        <translation>Vistas i dagsljus och rör dig lugnt under dagen.</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables, whole grains and enough fluid, rather than relying on sugar or excessive caffeine for energy.</source>
        <translation>Ät regelbundna måltider med protein, grönsaker, fullkorn och tillräckligt med vätska, i stället för att förlita dig på socker eller mycket koffein för energi.</translation>
    </message>
    <message>
        <source>Divide demanding tasks into smaller steps and schedule brief pauses before exhaustion develops.</source>
        <translation>Dela upp krävande uppgifter i mindre steg och planera in korta pauser innan utmattningen kommer.</translation>
    </message>
    <message>
        <source>Protect boundaries around work and communication, especially outside working hours.</source>
        <translation>Värna gränserna kring arbete och kommunikation, särskilt utanför arbetstid.</translation>
    </message>
    <message>
        <source>Do one restorative activity a day that is not about performance: nature, music, social connection, mindfulness or a hobby.</source>
        <translation>Gör varje dag en återhämtande aktivitet som inte handlar om prestation: natur, musik, umgänge, mindfulness eller en hobby.</translation>
    </message>
    <message>
        <source>For one to two weeks, note your stress triggers, sleep, caffeine, symptoms and recovery, without letting the notes become another source of stress.</source>
        <translation>Anteckna under en till två veckor dina stressutlösare, sömn, koffein, symtom och återhämtning, utan att anteckningarna blir ytterligare en stresskälla.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>Akuta varningstecken</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, severe shortness of breath, fainting, new neurological symptoms or thoughts of self-harm. If you are in immediate danger, contact local emergency services or a crisis service.</source>
        <translation>Sök akut vård vid bröstsmärta, svår andnöd, svimning, nya neurologiska symtom eller tankar på att skada dig själv. Om du är i omedelbar fara, kontakta larmnumret eller en krisjour.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>Praktisk slutsats</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>En rimlig startplan:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>Stabilisera sömn- och måltidstider.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>Lägg till daglig lätt rörelse och korta andningsövningar.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>Minska koffein och onödig stimulans.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>Identifiera och förändra de största stressfaktorerna.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>Låt en yrkesperson bedöma dig om besvären kvarstår, är svåra eller förvärras.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>Målet är inte att ta bort all stress, utan att återställa förmågan att återhämta sig mellan stressiga perioder.</translation>
    </message>
    <message>
        <source>Low energy and high stress reinforce each other: stress impairs sleep, appetite, concentration and recovery, and insufficient recovery makes ordinary demands feel more stressful. Persistent or unexplained fatigue is not automatically &amp;laquo;burnout&amp;raquo;: common medical contributors include anaemia, thyroid disease, diabetes, effects of medication, mood disorders, sleep apnoea, nutritional deficiencies and a recent infection.</source>
        <translation>Låg energi och hög stress förstärker varandra: stress försämrar sömn, aptit, koncentration och återhämtning, och otillräcklig återhämtning gör vardagliga krav mer stressande. Ihållande eller oförklarlig trötthet är inte automatiskt &amp;laquo;utbrändhet&amp;raquo;: vanliga medicinska orsaker är blodbrist, sköldkörtelsjukdom, diabetes, läkemedelseffekter, förstämningssyndrom, sömnapné, näringsbrister och en nyligen genomgången infektion.</translation>
    </message>
    <message>
        <source>The most appropriate approach is a medically informed, gradual restoration of sleep, activity, nutrition and psychological recovery, rather than pushing harder or relying on stimulants.</source>
        <translation>Det lämpligaste är en medicinskt grundad, gradvis återuppbyggnad av sömn, aktivitet, kost och psykisk återhämtning, i stället för att pressa sig hårdare eller förlita sig på uppiggande medel.</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>Gör sömnen till det första återhämtningsmålet</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>Vakna vid samma tid varje dag, även på helger.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and reduce stimulating screen use before bed.</source>
        <translation>Ordna ett tyst, mörkt och svalt sovrum och minska stimulerande skärmanvändning före sänggåendet.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>Undvik sena tunga måltider, alkohol och koffein nära sänggåendet.</translation>
    </message>
    <message>
        <source>Ask specifically about sleep apnoea if you snore loudly, choke or gasp during sleep, wake with headaches or are markedly sleepy during the day.</source>
        <translation>Fråga särskilt om sömnapné om du snarkar högt, kvävs eller kippar efter luft i sömnen, vaknar med huvudvärk eller är påtagligt sömnig under dagen.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>Varsam, doserad aktivitet</translation>
    </message>
    <message>
        <source>Begin with manageable movement, such as a 10-20-minute walk, mobility work or gentle cycling, and increase it gradually if your symptoms do not worsen.</source>
        <translation>Börja med hanterbar rörelse, till exempel 10–20 minuters promenad, rörlighetsövningar eller lugn cykling, och öka gradvis om symtomen inte förvärras.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of overexertion followed by prolonged recovery.</source>
        <translation>Undvik mönstret &amp;laquo;allt eller inget&amp;raquo;: överansträngning följd av lång återhämtning.</translation>
    </message>
    <message>
        <source>Regular activity supports sleep, mood, concentration and quality of life; match its intensity to your current capacity.</source>
        <translation>Regelbunden aktivitet stöder sömn, humör, koncentration och livskvalitet; anpassa intensiteten efter din nuvarande förmåga.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>Stabilisera kost och vätskeintag</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables or fruit, fibre-rich carbohydrates and healthy fats.</source>
        <translation>Ät regelbundna måltider med protein, grönsaker eller frukt, fiberrika kolhydrater och nyttiga fetter.</translation>
    </message>
    <message>
        <source>Do not use repeated caffeine or high-sugar foods as your main energy strategy.</source>
        <translation>Använd inte upprepat koffein eller mycket söt mat som din huvudsakliga energistrategi.</translation>
    </message>
    <message>
        <source>Drink enough fluid, and review restrictive diets with a clinician or dietitian, particularly after weight loss or a reduced appetite.</source>
        <translation>Drick tillräckligt och gå igenom restriktiva dieter med läkare eller dietist, särskilt efter viktnedgång eller vid minskad aptit.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>Minska stressbelastningen, inte bara stressreaktionen</translation>
    </message>
    <message>
        <source>Make one concrete change to each of your two or three largest stressors: fewer nonessential commitments, boundaries in communication, delegation or protected recovery time.</source>
        <translation>Gör en konkret förändring för var och en av dina två eller tre största stressfaktorer: färre oviktiga åtaganden, gränser i kommunikationen, delegering eller skyddad återhämtningstid.</translation>
    </message>
    <message>
        <source>Practise brief daily down-regulation: slow breathing, progressive muscle relaxation, mindfulness, time in nature or a quiet walk.</source>
        <translation>Öva dagligen en kort nedvarvning: långsam andning, progressiv muskelavslappning, mindfulness, tid i naturen eller en lugn promenad.</translation>
    </message>
    <message>
        <source>Consider psychotherapy or another evidence-based mental-health intervention when anxiety, low mood, irritability, hopelessness or loss of interest persists.</source>
        <translation>Överväg psykoterapi eller annan evidensbaserad behandling för psykisk hälsa om oro, nedstämdhet, irritabilitet, hopplöshet eller minskat intresse kvarstår.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>Börja skriva ner din dagliga aktivitet</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, energy, stress intensity, meals, caffeine and alcohol, menstrual or hormonal symptoms where relevant, pain and problems with thinking, to reveal your triggers.</source>
        <translation>Anteckna sömntider och sömnkvalitet, energi, stressnivå, måltider, koffein och alkohol, menstruella eller hormonella symtom när det är relevant, smärta och svårigheter att tänka, för att hitta dina utlösare.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>Rådgör med en yrkesperson</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>Sök akut hjälp</translation>
    </message>
    <message>
        <source>Seek urgent medical care for fatigue with chest pain, severe shortness of breath, fainting, new neurological weakness or confusion, a persistent high fever, significant unexplained weight loss, black or bloody stools or thoughts of self-harm. Persistent tiredness with weight loss, changes of mood or gasping during sleep also calls for a medical evaluation rather than self-management alone.</source>
        <translation>Sök akut vård om tröttheten åtföljs av bröstsmärta, svår andnöd, svimning, ny neurologisk svaghet eller förvirring, ihållande hög feber, betydande oförklarlig viktnedgång, svart eller blodig avföring eller tankar på att skada dig själv. Ihållande trötthet med viktnedgång, humörförändringar eller andningsuppehåll i sömnen kräver också en medicinsk bedömning och inte bara egenvård.</translation>
    </message>
    <message>
        <source>A practical first goal is a stable baseline rather than peak energy: consistent sleep and wake times, regular nourishing meals, brief daily movement, one structured period of stress reduction and a timely assessment of possible medical causes.</source>
        <translation>Ett praktiskt första mål är en stabil grund snarare än toppenergi: fasta tider för sömn och uppvaknande, regelbundna näringsrika måltider, kort daglig rörelse, en strukturerad stund för stressminskning och en snar bedömning av möjliga medicinska orsaker.</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as inadequate sleep, a poor diet, dehydration, lack of exercise and stress, and it can be linked to medical conditions such as anaemia, vitamin deficiencies, thyroid problems or chronic illness. Lifestyle changes often help; persistent fatigue should prompt a medical evaluation.</source>
        <translation>Låg energi beror ofta på livsstilsfaktorer som för lite sömn, dålig kost, vätskebrist, brist på motion och stress, och kan hänga ihop med sjukdomar som blodbrist, vitaminbrist, sköldkörtelproblem eller kronisk sjukdom. Livsstilsförändringar hjälper ofta; ihållande trötthet bör leda till en medicinsk bedömning.</translation>
    </message>
    <message>
        <source>Get high-quality sleep of at least 7 hours per night, and have sleep disorders addressed.</source>
        <translation>Sov gott, minst 7 timmar per natt, och få sömnstörningar behandlade.</translation>
    </message>
    <message>
        <source>Drink enough water throughout the day: even mild dehydration impairs energy.</source>
        <translation>Drick tillräckligt med vatten under dagen: redan lätt vätskebrist minskar energin.</translation>
    </message>
    <message>
        <source>Eat a balanced diet of unprocessed foods, lean proteins, whole grains, fruit and vegetables.</source>
        <translation>Ät en balanserad kost med oprocessad mat, magert protein, fullkorn, frukt och grönsaker.</translation>
    </message>
    <message>
        <source>Stay physically active on a regular basis for your cardiovascular health and mood.</source>
        <translation>Var fysiskt aktiv regelbundet för hjärta, kärl och humör.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques and adjustments to your lifestyle.</source>
        <translation>Hantera stress med avslappningstekniker och justeringar av din livsstil.</translation>
    </message>
    <message>
        <source>Use Restiva device every night before going to sleep.</source>
        <translation>Använd Restiva-enheten varje kväll innan du somnar.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>Undvik tunga måltider och tillsatt socker som ger energidippar.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>Drick 1–2 liter vatten per dag.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>Bryt långa perioder av sittande med rörelse eller stretching.</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>Instabilt autonomt nervsystem (ANS)</translation>
    </message>
    <message>
        <source>Dysfunction or instability of the ANS is often linked to underlying conditions such as neurological diseases, systemic illnesses or injuries, with maladaptive responses of heart rate, blood pressure, breathing and other vital processes.</source>
        <translation>Störd funktion eller instabilitet i ANS hänger ofta ihop med underliggande tillstånd som neurologiska sjukdomar, systemsjukdomar eller skador, med felanpassade reaktioner i puls, blodtryck, andning och andra livsviktiga processer.</translation>
    </message>
    <message>
        <source>It can bring orthostatic hypotension, dizziness, fatigue, cardiovascular instability and digestive issues, and the risks rise when it is left untreated.</source>
        <translation>Det kan ge ortostatisk hypotoni, yrsel, trötthet, instabilitet i hjärta och kärl samt matsmältningsbesvär, och riskerna ökar om det inte behandlas.</translation>
    </message>
    <message>
        <source>It often shows as sympathetic hyperactivity relative to parasympathetic tone.</source>
        <translation>Det visar sig ofta som sympatisk överaktivitet i förhållande till den parasympatiska tonusen.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>Rekommendationer vid instabilt ANS</translation>
    </message>
    <message>
        <source>Avoid common triggers: heat, prolonged standing, dehydration, alcohol, very large meals and sudden changes of posture; smaller meals may be better tolerated.</source>
        <translation>Undvik vanliga utlösare: värme, långvarigt stående, vätskebrist, alkohol, mycket stora måltider och plötsliga ställningsändringar; mindre måltider tolereras ofta bättre.</translation>
    </message>
    <message>
        <source>Exercise carefully: start with recumbent cycling, swimming or other exercise that is not upright, move gradually to upright exercise, and never push through significant symptoms.</source>
        <translation>Träna försiktigt: börja med liggcykel, simning eller annan träning som inte sker stående, gå gradvis över till stående träning och pressa dig aldrig igenom tydliga symtom.</translation>
    </message>
    <message>
        <source>Hydration: roughly 2-3 L a day, adjusted individually when you have heart, kidney or blood-pressure problems.</source>
        <translation>Vätska: ungefär 2–3 liter per dag, individuellt anpassat vid hjärt-, njur- eller blodtrycksproblem.</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>Rådgör med yrkespersoner.</translation>
    </message>
    <message>
        <source>Get urgent medical attention for fainting with chest pain, severe shortness of breath, a sustained or very abnormal heart rhythm, new neurological symptoms or rapidly worsening symptoms.</source>
        <translation>Sök akut vård vid svimning med bröstsmärta, svår andnöd, ihållande eller mycket onormal hjärtrytm, nya neurologiska symtom eller snabbt förvärrade symtom.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) refers to a state where the &amp;laquo;fight or flight&amp;raquo; response is overactive, creating an imbalance with the calming parasympathetic nervous system (PNS). This prolonged overactivation leads to physical, emotional, and hormonal disruptions.</source>
        <translation>Dominans av det sympatiska nervsystemet (SNS) betecknar ett tillstånd där &amp;laquo;kamp eller flykt&amp;raquo;-reaktionen är överaktiv och skapar obalans mot det lugnande parasympatiska nervsystemet (PNS). Denna långvariga överaktivering leder till fysiska, känslomässiga och hormonella störningar.</translation>
    </message>
    <message>
        <source>Symptoms: raised heart rate and blood pressure, muscle tension especially in the neck, shoulders and jaw, digestive issues, headaches, excessive sweating, cold hands and feet, tremors, anxiety, restlessness, irritability, difficulty concentrating, sleep problems and hypervigilance.</source>
        <translation>Symtom: förhöjd puls och blodtryck, muskelspänning särskilt i nacke, axlar och käke, matsmältningsbesvär, huvudvärk, kraftig svettning, kalla händer och fötter, darrningar, oro, rastlöshet, irritabilitet, koncentrationssvårigheter, sömnproblem och överdriven vaksamhet.</translation>
    </message>
    <message>
        <source>Causes: chronic stress, a poor diet, lack of sleep, emotional trauma, physical injury, inflammation and stressors of the environment.</source>
        <translation>Orsaker: kronisk stress, dålig kost, sömnbrist, känslomässiga trauman, fysiska skador, inflammation och stressfaktorer i miljön.</translation>
    </message>
    <message>
        <source>Long-term effects: high cortisol, thyroid dysfunction, weakened immunity, tissue damage, chronic inflammation and neuropathic pain.</source>
        <translation>Långsiktiga effekter: högt kortisol, störd sköldkörtelfunktion, försvagat immunförsvar, vävnadsskador, kronisk inflammation och neuropatisk smärta.</translation>
    </message>
    <message>
        <source>Sleep: restful sleep needs a shift toward parasympathetic dominance; an overactive SNS keeps heart rate, blood pressure, sweating and arousal up, so that falling and staying asleep is difficult.</source>
        <translation>Sömn: vilsam sömn kräver en förskjutning mot parasympatisk dominans; ett överaktivt SNS håller puls, blodtryck, svettning och uppvarvning höga, så att det blir svårt att somna och sova vidare.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, meditation, deep breathing and relaxation to calm the overactive SNS.</source>
        <translation>Hantera stress med mindfulness, meditation, djupandning och avslappning för att lugna det överaktiva SNS.</translation>
    </message>
    <message>
        <source>Choose gentle physical activity such as walking, yoga, Tai Chi or swimming against muscle tension and for your cardiovascular health.</source>
        <translation>Välj skonsam fysisk aktivitet som promenader, yoga, tai chi eller simning mot muskelspänningar och för hjärtats och kärlens hälsa.</translation>
    </message>
    <message>
        <source>Prioritize good sleep hygiene to support parasympathetic recovery.</source>
        <translation>Prioritera god sömnhygien för att stödja den parasympatiska återhämtningen.</translation>
    </message>
    <message>
        <source>Follow a balanced, whole-food diet and limit stimulants such as caffeine and alcohol.</source>
        <translation>Ät en balanserad kost av hela råvaror och begränsa stimulantia som koffein och alkohol.</translation>
    </message>
    <message>
        <source>Practice pacing and avoid overexertion to prevent sympathetic overload.</source>
        <translation>Fördela dina krafter och undvik överansträngning för att förebygga sympatisk överbelastning.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities to foster relaxation and emotional well-being.</source>
        <translation>Ta med hobbyer och trevliga aktiviteter som främjar avslappning och känslomässigt välbefinnande.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>Livsstilsförändringar för en starkare parasympatisk tonus nattetid</translation>
    </message>
    <message>
        <source>Keep a consistent sleep schedule and a calming bedtime routine, avoid screens for at least an hour before bed, sleep in a dark, cool and quiet bedroom with comfortable bedding, and dim the lights in the evening to support melatonin.</source>
        <translation>Håll ett fast sömnschema och en lugnande kvällsrutin, undvik skärmar minst en timme före sänggåendet, sov i ett mörkt, svalt och tyst sovrum med bekväma sängkläder och dämpa belysningen på kvällen för att stödja melatoninet.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>Andnings- och avslappningstekniker</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing to activate the parasympathetic nervous system (PNS).</source>
        <translation>Öva diafragmaandning (djup bukandning) för att aktivera det parasympatiska nervsystemet (PNS).</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>Använd mindfulnessmeditation eller guidade avslappningsövningar före sänggåendet.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Restiva&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>Använd &lt;b&gt;Restiva&lt;/b&gt;-enheten varje kväll i sängen innan du somnar.</translation>
    </message>
    <message>
        <source>Try grounding practices such as walking barefoot on natural surfaces or using grounding systems.</source>
        <translation>Prova jordningsövningar som att gå barfota på naturligt underlag eller att använda jordningssystem.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>Använd lugnande dofter som lavendel eller kamomill (aromaterapi) för att lättare slappna av.</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>Fysisk aktivitet</translation>
    </message>
    <message>
        <source>Do gentle exercises such as yoga, tai chi or meditation during the day or early evening to reduce sympathetic overactivity.</source>
        <translation>Gör skonsamma övningar som yoga, tai chi eller meditation under dagen eller tidigt på kvällen för att minska den sympatiska överaktiviteten.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>Promenera minst 20 minuter varje kväll efter middagen.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance means that the body&apos;s &amp;laquo;rest and digest&amp;raquo; state prevails. It supports calmness, relaxation and recovery, but it may also indicate slow reactions and depressed mental activity.</source>
        <translation>Parasympatisk dominans innebär att kroppens tillstånd av &amp;laquo;vila och matsmältning&amp;raquo; dominerar. Det främjar lugn, avslappning och återhämtning men kan också tyda på långsamma reaktioner och sänkt mental aktivitet.</translation>
    </message>
    <message>
        <source>It promotes physical and mental well-being, counteracts stress responses and supports homeostasis, the conservation of energy, healing and immune resilience; an excessive dominance may cause low blood pressure, fatigue or slowed digestion.</source>
        <translation>Det främjar fysiskt och psykiskt välbefinnande, motverkar stressreaktioner och stöder homeostas, energibesparing, läkning och immunförsvarets motståndskraft; en överdriven dominans kan ge lågt blodtryck, trötthet eller långsam matsmältning.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses is essential for optimal health and resilience.</source>
        <translation>Balans mellan parasympatisk dominans och lämpliga sympatiska reaktioner är avgörande för optimal hälsa och motståndskraft.</translation>
    </message>
    <message>
        <source>This scan holds no summary results, so there is no data for conclusions.</source>
        <translation>Den här skanningen innehåller inga sammanfattande resultat, så det finns inga data för slutsatser.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>Du är i den optimala zonen. Fortsätt så.</translation>
    </message>
    <message>
        <source>This scan holds no figures of the autonomic balance, so there is no data for this section.</source>
        <translation>Den här skanningen innehåller inga värden för den autonoma balansen, så det finns inga data för det här avsnittet.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>Din autonoma balans är i optimalt skick. Fortsätt så.</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>Du är i god balans (homeostas) med din omgivning. Dina fysiska problem kompenseras av kroppens och sinnets kraft. Fortsätt så.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>Din balans (homeostas) med omgivningen är nedsatt. Dina fysiska problem kompenseras inte helt av kroppens och sinnets kraft. Kontrollera dina stress- och energinivåer.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical and psychological problems are not compensated by the power of your body and mind. Check your stress and energy levels. Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>Din balans (homeostas) med omgivningen är låg. Dina fysiska och psykiska problem kompenseras inte av kroppens och sinnets kraft. Kontrollera dina stress- och energinivåer. Gör en allmän hälsokontroll av ditt fysiska tillstånd. Var uppmärksam på smärta, trötthet och andra symtom.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>Reserven i dina mitokondrier är optimal. Du kan använda hela kroppens och sinnets kraft. Fortsätt så.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>Reserven i dina mitokondrier är genomsnittlig. Försök undvika hög stress och stora fysiska påfrestningar. Var noga med sömn och kost.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>Reserven i dina mitokondrier är nedsatt. Försök undvika hög stress och stora fysiska påfrestningar. Var noga med sömn och kost. Kontrollera dina stress- och energinivåer.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Consult specialist. Check your stress and energy levels.  Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>Reserven i dina mitokondrier är låg. För att undvika negativa följder behöver du hitta orsaken. Rådgör med en specialist. Kontrollera dina stress- och energinivåer. Gör en allmän hälsokontroll av ditt fysiska tillstånd. Var uppmärksam på smärta, trötthet och andra symtom.</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energireserv</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Avvikelse</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organ</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Tand</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Meridianer</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Kotor</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Livsstil</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;by the Lumetra lifestyle team&lt;/i&gt;</source>
        <translation>Slutsatser och rekommendationer om livsstil&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;från Lumetras livsstilsteam&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Följande livsområden behöver korrigeras:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Din livsstil är idealisk! Hur lyckades du? Dela dina hemligheter med andra.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Din livsstil är nästan idealisk. Vi är imponerade!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Du har en normal livsstil, men det finns utrymme för förbättring. Du kan bli ännu bättre.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Du har en vanlig livsstil, men du kan göra bättre!</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>Energinivå: %1</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Balans sympatiskt/parasympatiskt</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Återhämtningsförmåga</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>Energireserv</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Summary</source>
        <translation>Sammanfattning</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Fingrar</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Visa originalbild</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energipalett</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalett</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Spara alla bilder</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakran</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva</source>
        <translation>För att använda personlig musik behöver du Restiva</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Visa balanserad vy</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Färgad vy</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervcentra</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamik</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Yin–yang-balans</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Vänster sida</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Höger sida</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridian</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Låg&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Sänkt&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Förhöjd&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Hög&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshor</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Livsstil</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Tänder</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Kotor</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Ytdiagram</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energidiagram</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Visa optimalt ytdiagram</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Visa optimalt energidiagram</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Visa ytdiagram</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energibalans</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Organens energi</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organ och system</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analys av energiskanning</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Rekommendationer</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorytmer</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energifält</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analys</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkter</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>Håll muspekaren över för att se beskrivningen</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>Hur ska resultatet tolkas?</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Visa mer</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Filen kunde inte skrivas.</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametrar)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;The palette button in the top left corner of that pop-up window shows the raw image in grey scale. This mode has 256 grades and is more informative for visual analysis than the coloured mode, which has only 10 grades.</source>
        <translation>Här ser du den faktiska sektorfördelningen för varje finger: klicka på ett finger så öppnas ett fönster.&lt;br&gt;&lt;br&gt;Palettknappen i fönstrets övre vänstra hörn visar den obearbetade bilden i gråskala. Det läget har 256 nivåer och ger mer information vid visuell analys än färgläget, som bara har 10 nivåer.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is a projection of the sectors of the finger images; it is not an aura. The colours are artificial: the actual glow is grey scale. The raw images are on the &quot;Fingers&quot; tab (click a finger and choose the grey scale mode). They serve for structural analysis and for comparison with the manual &quot;Types of Lumeq/Vorx images&quot;, which you can request from your local Lumetra distributor.</source>
        <translation>Den här fliken används för visuell bedömning av glöden för att hitta avvikande emissioner.&lt;br&gt;&lt;br&gt;Ljuset runt kroppsmodellen är en projektion av fingerbildernas sektorer; det är ingen aura. Färgerna är konstgjorda: den verkliga glöden är grå. De obearbetade bilderna finns på fliken &quot;Fingrar&quot; (klicka på ett finger och välj gråskaleläget). De används för strukturanalys och för jämförelse med handboken &quot;Types of Lumeq/Vorx images&quot;, som du kan beställa från din lokala Lumetra-distributör.</translation>
    </message>
    <message>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;By TCM 6 meridians have acupuncture points on the hands and 6 on the feet, while the sector diagram is based on Su-Jok. This tab builds a bridge between the two and analyses the TCM meridians through Su-Jok points. Meridians with only one corresponding sector on the hands have no balance.&lt;br&gt;&lt;br&gt;Two parameters are shown:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energy&lt;/i&gt; – the average energy of the meridian&apos;s sectors;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Balance&lt;/i&gt; – the difference between the left and the right sectors, in %.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>Programmet &quot;Yin Yang&quot; handlar om 12 energimeridianer enligt traditionell kinesisk medicin (TKM).&lt;br&gt;&lt;br&gt;Enligt TKM har 6 meridianer akupunkturpunkter på händerna och 6 på fötterna, medan sektordiagrammet bygger på Su-Jok. Den här fliken slår en bro mellan de två och analyserar TKM-meridianerna via Su-Jok-punkter. Meridianer med bara en motsvarande sektor på händerna har ingen balans.&lt;br&gt;&lt;br&gt;Två parametrar visas:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energi&lt;/i&gt; – den genomsnittliga energin i meridianens sektorer;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Balans&lt;/i&gt; – skillnaden mellan vänster och höger sektorer, i %.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>More than 30 years of research and application of Vorx technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.&lt;br&gt;&lt;br&gt;Six key areas of life affect the energy state most: &lt;ul&gt;&lt;li&gt;nutrition;&lt;/li&gt;&lt;li&gt;sleeping regime;&lt;/li&gt;&lt;li&gt;hormonal (sexual) activity;&lt;/li&gt;&lt;li&gt;environment;&lt;/li&gt;&lt;li&gt;physical activity (dan tien state);&lt;/li&gt;&lt;li&gt;psychology / state of consciousness.&lt;/li&gt;&lt;/ul&gt;Each area is linked to organs, systems and integral parameters. Click a sphere to see its description.&lt;br&gt;&lt;br&gt;The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>Mer än 30 års forskning och användning av Vorx-tekniken har visat att de allra flesta människor har liknande avvikelser i energitillståndet hos organ och system som hänger direkt samman med deras livsstil.&lt;br&gt;&lt;br&gt;Sex livsområden påverkar energitillståndet mest: &lt;ul&gt;&lt;li&gt;kost;&lt;/li&gt;&lt;li&gt;sömnvanor;&lt;/li&gt;&lt;li&gt;hormonell (sexuell) aktivitet;&lt;/li&gt;&lt;li&gt;miljö;&lt;/li&gt;&lt;li&gt;fysisk aktivitet (dantiens tillstånd);&lt;/li&gt;&lt;li&gt;psykologi / medvetandetillstånd.&lt;/li&gt;&lt;/ul&gt;Varje område är kopplat till organ, system och integrala parametrar. Klicka på en sfär för att se dess beskrivning.&lt;br&gt;&lt;br&gt;Tabellen nedan visar normerna för varje livsområde:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Enneagram of Personality in Lumetra&lt;br&gt;&lt;br&gt;The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.&lt;br&gt;&lt;br&gt;The word comes from the Greek &lt;i&gt;ennea&lt;/i&gt; (nine) and &lt;i&gt;gramma&lt;/i&gt; (something written or drawn). The types form three centres of intelligence:&lt;ul&gt;&lt;li&gt;heart types 2, 3, 4 (emotional);&lt;/li&gt;&lt;li&gt;head types 5, 6, 7 (intellectual);&lt;/li&gt;&lt;li&gt;body types 8, 9, 1 (instinctual).&lt;/li&gt;&lt;/ul&gt;The analysis focuses on the seven types 1 to 7.</source>
        <translation>Personlighetens enneagram i Lumetra&lt;br&gt;&lt;br&gt;Enneagrammet är ett system för personlighetstypologi som delar in den mänskliga personligheten i nio olika typer, var och en med egna grundläggande drivkrafter, rädslor, önskningar och beteendemönster.&lt;br&gt;&lt;br&gt;Ordet kommer från grekiskans &lt;i&gt;ennea&lt;/i&gt; (nio) och &lt;i&gt;gramma&lt;/i&gt; (något skrivet eller ritat). Typerna bildar tre intelligenscentra:&lt;ul&gt;&lt;li&gt;hjärttyper 2, 3, 4 (emotionella);&lt;/li&gt;&lt;li&gt;huvudtyper 5, 6, 7 (intellektuella);&lt;/li&gt;&lt;li&gt;kroppstyper 8, 9, 1 (instinktiva).&lt;/li&gt;&lt;/ul&gt;Analysen inriktas på de sju typerna 1 till 7.</translation>
    </message>
    <message>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.&lt;br&gt;&lt;br&gt;Rooted in Eastern medicine and acupuncture, such charts link each tooth to organs through the meridians and the nervous system. They are not diagnostic tools: an infection or imbalance of an organ may show in its tooth, and the reverse.</source>
        <translation>Sambandet mellan munhälsan och resten av kroppen illustreras ofta med en tand–organ- eller meridiantabell.&lt;br&gt;&lt;br&gt;Sådana tabeller har sina rötter i österländsk medicin och akupunktur och kopplar varje tand till organ via meridianerna och nervsystemet. De är inga diagnostiska verktyg: en infektion eller obalans i ett organ kan visa sig i dess tand, och tvärtom.</translation>
    </message>
    <message>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.&lt;br&gt;&lt;br&gt;Acupuncture points correspond to spinal nerve segments through somatic-visceral reflexes: each organ is connected to specific spinal segments, and points near a vertebra may affect the organs innervated there. So each vertebra is linked to points and organs, and this tab links the organ energies to the vertebrae. The Energy norms are the same as on all other tabs.</source>
        <translation>Kotor, nerver och akupunkturpunkter/meridianer hänger samman enligt TKM och vissa moderna integrativmedicinska discipliner.&lt;br&gt;&lt;br&gt;Akupunkturpunkter motsvarar ryggmärgsnervernas segment via somatoviscerala reflexer: varje organ är förbundet med bestämda ryggmärgssegment, och punkter nära en kota kan påverka de organ som innerveras där. Så är varje kota kopplad till punkter och organ, och den här fliken kopplar organens energier till kotorna. Energinormerna är desamma som på alla andra flikar.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;A disbalance between the left and the right diagram may mean a temporary reaction to stress, recovery or a beginning illness. More problematic sectors on the right diagram point to problems on the conscious level, more on the left to problems on the subconscious level.&lt;br&gt;&lt;br&gt;The HS parameter (Integral Area) equals the average value of the diagram:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Very Low Integral Area&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low Integral Area&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Normal Integral Area&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High Integral Area&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very High Integral Area&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>Värdet för varje organ och system bygger på glödens ytparameter: förhållandet mellan kalibreringscylinderns och fingrets glöd.&lt;br&gt;&lt;br&gt;En obalans mellan vänster och höger diagram kan betyda en tillfällig reaktion på stress, återhämtning eller en begynnande sjukdom. Fler problematiska sektorer i det högra diagrammet pekar på problem på det medvetna planet, fler i det vänstra på problem på det undermedvetna planet.&lt;br&gt;&lt;br&gt;Parametern HS (integral yta) är lika med diagrammets medelvärde:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Mycket låg integral yta&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Låg integral yta&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Normal integral yta&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Hög integral yta&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Mycket hög integral yta&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are those of the &quot;Balance&quot; and &quot;Organs energy&quot; tabs. Compare the left and the right diagram as on the area diagram: a disbalance may mean a temporary reaction to stress, recovery, a beginning illness, or problems on the conscious (right) or subconscious (left) level. Look for the highest and the lowest organs, and compare scans in the compare mode.&lt;br&gt;&lt;br&gt;The «Show Area diagram» button overlays both diagrams to find the biggest and the smallest (or negative) gaps.&lt;br&gt;&lt;br&gt;The Energy Reserve percentage is experimental and has no norms yet.</source>
        <translation>Värdet för varje organ och system bygger på energiparametern (yta * intensitet * korrektionskoefficient).&lt;br&gt;&lt;br&gt;Värdena är desamma som på flikarna &quot;Balans&quot; och &quot;Organens energi&quot;. Jämför vänster och höger diagram som i ytdiagrammet: en obalans kan betyda en tillfällig reaktion på stress, återhämtning, en begynnande sjukdom eller problem på det medvetna (höger) eller undermedvetna (vänster) planet. Leta efter organen med högst och lägst värden och jämför skanningar i jämförelseläget.&lt;br&gt;&lt;br&gt;Knappen «Visa ytdiagram» lägger diagrammen över varandra för att hitta de största och de minsta (eller negativa) skillnaderna.&lt;br&gt;&lt;br&gt;Energireservens procentvärde är experimentellt och har ännu inga normer.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands.&lt;br&gt;&lt;br&gt;Dimmed columns mean an imbalance below 20% (normal), highlighted columns an imbalance over 20%. A temporary imbalance is a normal adaptation: look for columns that are imbalanced in several scans (one scan in four may be a temporary adaptation). An imbalance over 40% is significant even in one scan (its value is on the &quot;Organs energy&quot; tab).&lt;br&gt;&lt;br&gt;&lt;i&gt;Hint:&lt;/i&gt; concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>Lista över organ och system som har sektorer på båda händerna.&lt;br&gt;&lt;br&gt;Nedtonade staplar betyder en obalans under 20 % (normal), markerade staplar en obalans över 20 %. En tillfällig obalans är en normal anpassning: leta efter staplar som är i obalans i flera skanningar (en skanning av fyra kan vara en tillfällig anpassning). En obalans över 40 % är betydande redan i en skanning (värdet finns på fliken &quot;Organens energi&quot;).&lt;br&gt;&lt;br&gt;&lt;i&gt;Tips:&lt;/i&gt; koncentrera dig på högst 3 av de organ som har störst obalans.</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;&lt;br&gt;The values equal those of the &quot;Balance&quot; tab and the &quot;Energy reserve&quot; diagrams, plus the averages of the systems. The left square shows the Energy, the right square the Balance; the values follow the name in brackets in the same order. Most digestive organs have sectors on one hand only and therefore show the Energy alone.</source>
        <translation>Fullständig lista över organ och system med motsvarande energi- och balansnivåer.&lt;br&gt;&lt;br&gt;Värdena är desamma som på fliken &quot;Balans&quot; och i diagrammen &quot;Energireserv&quot;, plus systemens medelvärden. Den vänstra rutan visar energin, den högra rutan balansen; värdena följer namnet inom parentes i samma ordning. De flesta matsmältningsorgan har sektorer på bara en hand och visar därför bara energin.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.&lt;br&gt;&lt;br&gt;Without a date of birth on the card the Biorhythms tab is not shown. Each cycle has its own wavelength. You can choose the months of the forecast. Days when all three cycles are at the bottom may be difficult for the person.</source>
        <translation>Grafen beror på födelsedatumet, eftersom alla 3 biorytmer – fysisk, emotionell och intellektuell – räknas från detta datum.&lt;br&gt;&lt;br&gt;Utan födelsedatum på kortet visas inte fliken Biorytmer. Varje cykel har sin egen våglängd. Du kan välja prognosens månader. Dagar då alla tre cyklerna är i botten kan vara svåra för personen.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Läser in…</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Spara musik</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(musik)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3-filer (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Skapa musik utifrån det här centrumets inriktning</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Skapa musik utifrån det här chakrats inriktning</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(produkter)</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organ</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Tand</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Visa mindre</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>servern</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Nedladdningen misslyckades: %1</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energifält)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-filer (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>Bilden kunde inte sparas:
%1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Spara energifält</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(ytdiagram)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(energidiagram)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(balans %1)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(organens energi)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(yin yang)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(biorytmer)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(fingrar)</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(organbalans)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Välj en mapp där bilderna ska sparas</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Följande bilder kunde inte sparas:
%1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(slutsatser)</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Lumetra parameters and characterizes the level of physiological stress.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Calm&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Increased&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very high&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Excessive&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy of the whole body:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Decreased&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Heightened&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Balance sympathetic/parasympathetic&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; Joules) – the energy difference of the left and the right side:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Medium&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Resilience&lt;/b&gt; – the ability to recover after stress:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy Reserve&lt;/b&gt; – the energy the body can draw on:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;low level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;lowered level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;averaged level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;normal level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;high level&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;&lt;b&gt;Stressindex&lt;/b&gt; beräknas med en uppsättning Lumetra-parametrar och beskriver nivån av fysiologisk stress.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Lugn&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Förhöjd&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Hög&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Mycket hög&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Överdriven&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energi&lt;/b&gt; – hela kroppens energi:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Låg&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Sänkt&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Ökad&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Hög&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Balans sympatiskt/parasympatiskt&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; joule) – energiskillnaden mellan vänster och höger sida:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Medel&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Hög&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Återhämtningsförmåga&lt;/b&gt; – förmågan att återhämta sig efter stress:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Låg&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energireserv&lt;/b&gt; – den energi som kroppen kan ta av:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;låg nivå&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;sänkt nivå&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;genomsnittlig nivå&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;normal nivå&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;hög nivå&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>Energireserv* %1%</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>För att använda personlig musik behöver du Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>Partner products</source>
        <translation>Partnerprodukter</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <source>Reformer</source>
        <translation>Reformatorn</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Hjälparen</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>Presteraren</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>Individualisten</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Utforskaren</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>Entusiasten</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>Fredsmäklaren</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>Lojalisten</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>Utmanaren</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Reformer is moved by a deep wish to be good, to live with integrity and to set right what is wrong. At its core lies the fear of being corrupt, flawed or blameworthy, so it holds itself to high standards and watches its own impulses closely. Its energy is associated with the root centre, the base of stability, security and groundedness: when this centre is steady, the Reformer&apos;s ideals rest on firm ground instead of on constant effort.</source>
        <translation>&lt;b&gt;Typ 1 – Reformatorn&lt;/b&gt;&lt;br&gt;&lt;br&gt;Reformatorn drivs av en djup önskan att vara god, att leva med integritet och att rätta till det som är fel. I kärnan finns rädslan för att vara fördärvad, bristfällig eller klandervärd, och därför ställer den höga krav på sig själv och håller noga uppsikt över sina egna impulser. Dess energi hör samman med rotcentrum, grunden för stabilitet, trygghet och jordning: när detta centrum är stadigt vilar Reformatorns ideal på fast mark i stället för på ständig ansträngning.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Helper is moved by the wish to be loved and to feel needed, and it reaches out to people with warmth, attention and practical care. Its core fear is to be unwanted or unworthy of love for its own sake, so it may measure its value by what it gives. Its energy is associated with the heart centre, the place of love, compassion and connection: when this centre is open in both directions, giving and receiving flow with the same ease.</source>
        <translation>&lt;b&gt;Typ 2 – Hjälparen&lt;/b&gt;&lt;br&gt;&lt;br&gt;Hjälparen drivs av önskan att bli älskad och känna sig behövd, och den möter människor med värme, uppmärksamhet och praktisk omsorg. Dess grundrädsla är att vara oönskad eller ovärdig att bli älskad för sin egen skull, och därför kan den mäta sitt värde i det den ger. Dess energi hör samman med hjärtcentrum, platsen för kärlek, medkänsla och samhörighet: när detta centrum är öppet åt båda hållen flödar givande och tagande lika lätt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Achiever is moved by the wish to be valuable, admired and successful, and it has a rare gift for setting goals and reaching them. Its core fear is to be worthless without its accomplishments, so it can come to confuse who it is with what it does. Its energy is associated with the solar plexus, the centre of personal power, confidence and self-esteem: when this centre is healthy, drive comes from genuine worth rather than from the need for recognition.</source>
        <translation>&lt;b&gt;Typ 3 – Presteraren&lt;/b&gt;&lt;br&gt;&lt;br&gt;Presteraren drivs av önskan att vara värdefull, beundrad och framgångsrik, och den har en sällsynt förmåga att sätta upp mål och nå dem. Dess grundrädsla är att vara värdelös utan sina prestationer, och därför kan den börja blanda ihop vem den är med vad den gör. Dess energi hör samman med solarplexus, centrum för personlig kraft, självförtroende och självkänsla: när detta centrum är friskt kommer drivkraften ur ett äkta värde snarare än ur behovet av erkännande.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Individualist is moved by the wish to find its true identity and to live a life of meaning and beauty. Its core fear is to have no significance of its own, to be ordinary or to lack something that others seem to have. Its energy is associated with the throat centre, the centre of authentic self-expression, communication and truth-telling: when this centre flows freely, deep feelings find words, art and honest conversation instead of staying locked inside.</source>
        <translation>&lt;b&gt;Typ 4 – Individualisten&lt;/b&gt;&lt;br&gt;&lt;br&gt;Individualisten drivs av önskan att hitta sin sanna identitet och leva ett liv fyllt av mening och skönhet. Dess grundrädsla är att sakna egen betydelse, att vara alldaglig eller att sakna något som andra tycks ha. Dess energi hör samman med halscentrum, centrum för äkta självuttryck, kommunikation och sanningsenlighet: när detta centrum flödar fritt hittar djupa känslor vägen till ord, konst och ärliga samtal i stället för att förbli inlåsta.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Investigator is moved by the wish to understand the world and to be capable and competent in it. Its core fear is to be helpless, overwhelmed or intruded upon, so it guards its time, energy and privacy with care. Its energy is associated with the brow centre, the centre of insight, perception and inner knowledge: when this centre is clear, keen observation matures into wisdom that can be shared and applied rather than kept at a safe distance.</source>
        <translation>&lt;b&gt;Typ 5 – Utforskaren&lt;/b&gt;&lt;br&gt;&lt;br&gt;Utforskaren drivs av önskan att förstå världen och att vara kapabel och kompetent i den. Dess grundrädsla är att vara hjälplös, överväldigad eller att någon inkräktar, och därför vaktar den sin tid, sin energi och sitt privatliv med omsorg. Dess energi hör samman med pannans centrum, centrum för insikt, varseblivning och inre vetande: när detta centrum är klart mognar skarp iakttagelse till en visdom som kan delas och tillämpas i stället för att hållas på säkert avstånd.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Loyalist is moved by the wish for security, support and guidance, and it gives great commitment to the people and groups it trusts. Its core fear is to be left without support, alone in an unpredictable world, so it scans ahead for what could go wrong. Its energy is associated with the root centre in its aspect of basic trust, security and safety: when this foundation is firm, vigilance relaxes into calm confidence in oneself and in life.</source>
        <translation>&lt;b&gt;Typ 6 – Lojalisten&lt;/b&gt;&lt;br&gt;&lt;br&gt;Lojalisten drivs av önskan om trygghet, stöd och vägledning, och den engagerar sig helhjärtat för de människor och grupper den litar på. Dess grundrädsla är att bli lämnad utan stöd, ensam i en oförutsägbar värld, och därför spanar den i förväg efter det som kan gå fel. Dess energi hör samman med rotcentrum i dess aspekt av grundtillit, trygghet och säkerhet: när denna grund är fast slappnar vaksamheten av och blir ett lugnt förtroende för sig själv och för livet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Enthusiast is moved by the wish to be happy, satisfied and free, and it meets life with curiosity, humour and a quick, inventive mind. Its core fear is to be deprived, trapped or stuck in pain, so it keeps many options open and moves on when things become heavy. Its energy is associated with the sacral centre, the centre of pleasure, spontaneity, creativity and emotional fluidity: when this centre is balanced, joy becomes deep and lasting rather than restless.</source>
        <translation>&lt;b&gt;Typ 7 – Entusiasten&lt;/b&gt;&lt;br&gt;&lt;br&gt;Entusiasten drivs av önskan att vara lycklig, nöjd och fri, och den möter livet med nyfikenhet, humor och ett snabbt, uppfinningsrikt sinne. Dess grundrädsla är att gå miste om något, bli instängd eller fastna i smärta, och därför håller den många möjligheter öppna och går vidare när det blir tungt. Dess energi hör samman med sakralcentrum, centrum för njutning, spontanitet, kreativitet och känslomässig följsamhet: när detta centrum är i balans blir glädjen djup och bestående i stället för rastlös.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Challenger is moved by the wish to protect itself and those it cares for, and to stay in charge of its own life. Its core fear is to be harmed, controlled or at the mercy of others, so it meets the world with directness and strength. Its energy is associated with the solar plexus in its aspect of will, autonomy and assertive energy: when this centre is balanced, raw power becomes steady, generous leadership that makes room for others.</source>
        <translation>&lt;b&gt;Typ 8 – Utmanaren&lt;/b&gt;&lt;br&gt;&lt;br&gt;Utmanaren drivs av önskan att skydda sig själv och dem den bryr sig om, och att själv bestämma över sitt liv. Dess grundrädsla är att bli skadad, kontrollerad eller utlämnad åt andra, och därför möter den världen med rakhet och styrka. Dess energi hör samman med solarplexus i dess aspekt av vilja, självständighet och bestämd energi: när detta centrum är i balans blir rå kraft ett stadigt, generöst ledarskap som ger plats åt andra.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Peacemaker is moved by the wish for inner stability and peace of mind, and for harmony with the people and the world around it. Its core fear is loss and separation, so it tends to avoid conflict and to blend with the wishes of others. Its energy is associated with the crown centre, the centre of unity, transcendence and spiritual peace: when this centre is awake, the Peacemaker&apos;s calm is alive and present rather than a way of falling asleep to itself.</source>
        <translation>&lt;b&gt;Typ 9 – Fredsmäklaren&lt;/b&gt;&lt;br&gt;&lt;br&gt;Fredsmäklaren drivs av önskan om inre stabilitet och sinnesro, och om harmoni med människorna och världen omkring sig. Dess grundrädsla är förlust och separation, och därför tenderar den att undvika konflikter och smälta in i andras önskningar. Dess energi hör samman med kronocentrum, centrum för enhet, transcendens och andlig frid: när detta centrum är vaket är Fredsmäklarens lugn levande och närvarande och inte ett sätt att somna bort från sig själv.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the inner critic takes over. The Reformer becomes rigid and demanding, first with itself and then with everyone nearby, and small mistakes feel like proof of failure. Anger is rarely shown openly; it is held back behind politeness and self-control and tends to settle in the body as tension in the jaw, shoulders and lower back. Work turns into an endless list of corrections, rest feels undeserved, and pleasure is put off until everything is perfect, which never happens. It may lecture others or insist on one right way, and then feel lonely behind its own standards. Grounding helps a great deal here: slow walks, time barefoot on the earth and a steady daily routine that includes real breaks. Allowing something to be good enough, naming frustration calmly before it hardens into resentment and treating oneself with the patience one would offer a friend let the energy settle and flow again.</source>
        <translation>När energin hos denna typ är blockerad eller överaktiv tar den inre kritikern över. Reformatorn blir stel och krävande, först mot sig själv och sedan mot alla i närheten, och små misstag känns som bevis på misslyckande. Ilska visas sällan öppet; den hålls tillbaka bakom artighet och självkontroll och sätter sig gärna i kroppen som spänningar i käken, axlarna och ländryggen. Arbetet blir en ändlös lista av rättelser, vila känns oförtjänt och njutning skjuts upp tills allt är perfekt, vilket aldrig händer. Den kan läxa upp andra eller hävda att det bara finns ett rätt sätt, och sedan känna sig ensam bakom sina egna krav. Jordning hjälper mycket här: långsamma promenader, tid barfota på marken och en stadig vardagsrutin med riktiga pauser. Att låta något vara tillräckligt bra, lugnt sätta ord på frustration innan den stelnar till bitterhet och behandla sig själv med det tålamod man skulle ge en vän låter energin lägga sig och flöda igen.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, giving stops being free. The Helper begins to give in order to be loved, anticipates everyone&apos;s needs except its own and quietly keeps count of what it has done. When the care is not returned or noticed, hurt and resentment grow, sometimes voiced as complaints or gentle pressure, sometimes swallowed until they turn into exhaustion. It finds it hard to say no, to ask for help or to accept a compliment, and its sense of worth rises and falls with other people&apos;s moods. The chest may feel tight and the breath shallow, and tiredness builds up because its own rest always comes last. Balance starts with turning some of the attention inward: noticing one&apos;s own needs each day, receiving help without repaying it at once and setting kind but clear limits. Care that includes oneself is more honest and lasts longer.</source>
        <translation>När energin hos denna typ är blockerad eller överaktiv är givandet inte längre fritt. Hjälparen börjar ge för att bli älskad, förutser allas behov utom sina egna och för i tysthet räkning över vad den har gjort. När omsorgen inte besvaras eller uppmärksammas växer sårade känslor och bitterhet, ibland uttryckta som klagomål eller milda påtryckningar, ibland nedsvalda tills de blir till utmattning. Den har svårt att säga nej, be om hjälp eller ta emot en komplimang, och känslan av eget värde stiger och sjunker med andras humör. Bröstet kan kännas trångt och andningen ytlig, och tröttheten byggs upp eftersom den egna vilan alltid kommer sist. Balansen börjar med att vända en del av uppmärksamheten inåt: att varje dag lägga märke till sina egna behov, ta emot hjälp utan att genast betala tillbaka och sätta vänliga men tydliga gränser. Omsorg som också omfattar en själv är ärligare och håller längre.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Achiever identifies with its results and its image. Days fill with tasks, targets and comparison, and the inner question changes from how it feels to how it looks. It can work past every sign of tiredness, skip meals and sleep, and adapt itself to whatever seems to earn approval, until it loses touch with its real feelings and wishes. A pause may feel threatening, so rest is treated as wasted time, and success brings less satisfaction than expected. Competitiveness can push people away. A blocked solar plexus may show the opposite way, as low confidence, procrastination and a fear of being seen. It helps to slow the pace on purpose, to keep some time each week free of goals and to ask regularly what one truly wants rather than what would impress. Being valued for who one is, not for what one achieves, restores the inner fire.</source>
        <translation>När energin hos denna typ är blockerad eller överaktiv identifierar sig Presteraren med sina resultat och sin image. Dagarna fylls av uppgifter, mål och jämförelser, och den inre frågan ändras från hur det känns till hur det ser ut. Den kan arbeta förbi alla tecken på trötthet, hoppa över måltider och sömn och anpassa sig efter allt som tycks ge gillande, tills den tappar kontakten med sina verkliga känslor och önskningar. En paus kan kännas hotfull, så vila betraktas som bortkastad tid, och framgång ger mindre tillfredsställelse än väntat. Tävlingsinstinkten kan stöta bort människor. En blockerad solarplexus kan också visa sig på motsatt sätt, som svagt självförtroende, förhalning och rädsla för att synas. Det hjälper att medvetet sänka tempot, hålla lite tid varje vecka fri från mål och regelbundet fråga sig vad man verkligen vill snarare än vad som skulle imponera. Att bli uppskattad för den man är, inte för det man presterar, tänder den inre elden på nytt.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Individualist turns inward and becomes absorbed in its moods. It may feel misunderstood and different from everyone, long for what seems to be missing and compare its life with the lives of others. Feelings are replayed rather than expressed, and everyday tasks seem flat next to the inner drama. The throat may feel tight and words do not come, or they come out in sudden, dramatic bursts. Withdrawal protects it from being hurt, but it also deepens loneliness and melancholy, and creative work may stop because nothing feels authentic enough. Balance returns through simple, honest expression: saying plainly what one feels, writing, singing or humming, and creating something small every day without judging it. Gentle routines and time in nature help the heart feel at home in ordinary life again.</source>
        <translation>När energin hos denna typ är blockerad eller överaktiv vänder sig Individualisten inåt och uppslukas av sina stämningar. Den kan känna sig missförstådd och annorlunda än alla andra, längta efter det som tycks saknas och jämföra sitt liv med andras. Känslor spelas upp om och om igen i stället för att uttryckas, och vardagens sysslor känns platta bredvid det inre dramat. Halsen kan kännas snörd och orden kommer inte, eller så kommer de ut i plötsliga, dramatiska utbrott. Tillbakadragandet skyddar mot att bli sårad, men fördjupar också ensamhet och melankoli, och det kreativa arbetet kan stanna av eftersom ingenting känns tillräckligt äkta. Balansen återvänder genom enkelt, ärligt uttryck: att rakt säga vad man känner, skriva, sjunga eller nynna och skapa något litet varje dag utan att döma det. Milda rutiner och tid i naturen hjälper hjärtat att åter känna sig hemma i vardagen.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Investigator retreats into the mind. It collects information, analyses and prepares, yet hesitates to act, as if it could never know enough to begin. Time, energy and feelings are rationed, and contact with people may feel like a demand on limited reserves. It can become detached or secretive, lose touch with the body and forget to eat, move or sleep on time. Thoughts keep circling late into the night, and the head feels heavy while the rest of the body feels distant. When the brow centre is overloaded, insight turns into overthinking; when it is blocked, the inner sense of direction becomes clouded. Helpful steps are practical and physical: regular movement, simple meals at fixed times, quiet periods without screens and sharing an idea with a trusted person before it feels finished.</source>
        <translation>När energin hos denna typ är blockerad eller överaktiv drar sig Utforskaren tillbaka in i huvudet. Den samlar information, analyserar och förbereder sig, men tvekar att handla, som om den aldrig kunde veta tillräckligt för att börja. Tid, energi och känslor ransoneras, och kontakt med människor kan kännas som ett anspråk på begränsade reserver. Den kan bli avskärmad eller hemlighetsfull, tappa kontakten med kroppen och glömma att äta, röra sig eller sova i tid. Tankarna fortsätter att snurra långt in på natten, huvudet känns tungt medan resten av kroppen känns avlägsen. När pannans centrum är överbelastat blir insikt till ältande; när det är blockerat grumlas den inre känslan för riktning. Hjälpsamma steg är praktiska och kroppsliga: regelbunden rörelse, enkla måltider på fasta tider, stilla stunder utan skärmar och att dela en idé med någon man litar på innan den känns färdig.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Loyalist&apos;s vigilance turns into anxiety. It imagines what could go wrong, checks and rechecks, and looks for certainty in rules, authorities or other people, only to doubt them in turn. Trust and suspicion alternate quickly, so it may cling to support one day and rebel against it the next. Decisions are postponed while the mind keeps asking for reassurance that never quite arrives. The body lives on alert: the belly is tense, sleep is light and the legs may feel restless, as if the ground were not steady. Such constant worry is tiring for the person and for those close to it. Balance starts with the body and the present moment: slow breathing into the belly, feeling the feet on the floor and a predictable daily rhythm. Small decisions taken on one&apos;s own judgement, and noticing how often things turned out well, rebuild trust step by step.</source>
        <translation>När energin hos denna typ är blockerad eller överaktiv slår Lojalistens vaksamhet över i oro. Den föreställer sig vad som kan gå fel, kontrollerar och dubbelkontrollerar, och söker visshet i regler, auktoriteter eller andra människor, bara för att sedan tvivla på dem i sin tur. Tillit och misstänksamhet växlar snabbt, så den kan klamra sig fast vid stöd ena dagen och göra uppror mot det nästa. Beslut skjuts upp medan sinnet fortsätter att begära en försäkran som aldrig riktigt kommer. Kroppen lever i beredskap: magen är spänd, sömnen lätt och benen kan kännas rastlösa, som om marken inte vore stadig. Sådan ständig oro tröttar både personen själv och dem som står den nära. Balansen börjar med kroppen och nuet: långsam andning ner i magen, att känna fötterna mot golvet och en förutsägbar dagsrytm. Små beslut fattade efter eget omdöme, och att lägga märke till hur ofta saker har gått bra, bygger upp tilliten steg för steg.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Enthusiast runs from one experience to the next. Plans multiply, attention scatters, and projects are dropped as soon as something more exciting appears. Boredom and sadness are avoided through constant stimulation: more activity, more entertainment, more plans for the future. Beneath the cheerful surface, restlessness grows, and commitments may feel like traps. The body can be overstimulated and tired at the same time, with irregular sleep and early signs of fatigue ignored. When the sacral centre is blocked instead, joy and creativity go flat and life feels dull. Balance comes from staying with one thing long enough to feel it fully: finishing what was started, allowing quiet evenings, noticing feelings without escaping them and savouring simple pleasures slowly. Depth, not quantity, brings the satisfaction it is looking for.</source>
        <translation>När energin hos denna typ är blockerad eller överaktiv springer Entusiasten från den ena upplevelsen till den andra. Planerna förökar sig, uppmärksamheten splittras och projekt överges så fort något mer spännande dyker upp. Tristess och sorg undviks genom ständig stimulans: mer aktivitet, mer underhållning, fler planer för framtiden. Under den glada ytan växer rastlösheten, och åtaganden kan kännas som fällor. Kroppen kan vara överstimulerad och trött på samma gång, med oregelbunden sömn och tidiga tecken på utmattning som förbises. Om sakralcentrum i stället är blockerat blir glädje och kreativitet platta och livet känns grått. Balansen kommer av att stanna vid en sak tillräckligt länge för att känna den fullt ut: att avsluta det som påbörjats, tillåta lugna kvällar, lägga märke till känslor utan att fly från dem och långsamt njuta av enkla nöjen. Djup, inte mängd, ger den tillfredsställelse den söker.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Challenger&apos;s strength turns into control. It pushes harder, confronts quickly and finds it difficult to accept limits, whether set by others or by its own body. Anger flares easily and vulnerability hides behind toughness, so people nearby may feel overpowered rather than protected. It may take on too much, ignore tiredness and treat rest as weakness, living in constant readiness to fight. Excess may appear in work, food or other habits, as if intensity were the only way to feel alive. When the will is blocked instead, it feels powerless, and the unused energy turns into irritation. Balance returns when strength is used with awareness: pausing before reacting, channelling intensity into physical activity and allowing trusted people to see softer feelings and to help. Protecting rather than dominating restores the generous heart behind its power.</source>
        <translation>När energin hos denna typ är blockerad eller överaktiv slår Utmanarens styrka över i kontroll. Den pressar hårdare, går snabbt till konfrontation och har svårt att acceptera gränser, vare sig andra eller den egna kroppen sätter dem. Ilskan blossar lätt upp och sårbarheten gömmer sig bakom hårdhet, så människor i närheten kan känna sig överkörda snarare än skyddade. Den kan ta på sig för mycket, strunta i tröttheten och se vila som svaghet, i ständig stridsberedskap. Överdrifter kan visa sig i arbete, mat eller andra vanor, som om intensitet vore det enda sättet att känna sig levande. Om viljan i stället är blockerad känner den sig maktlös, och den outnyttjade energin blir till irritation. Balansen återvänder när styrkan används medvetet: att stanna upp innan man reagerar, kanalisera intensiteten i fysisk aktivitet och låta betrodda människor se mjukare känslor och hjälpa till. Att skydda i stället för att dominera väcker åter det generösa hjärtat bakom kraften.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked, the Peacemaker falls asleep to itself. It avoids conflict by agreeing, postpones its own priorities and fills the day with routine or small distractions instead of what truly matters. It may lose touch with its wishes, opinions and even its anger, which then comes out as quiet stubbornness. Inertia sets in: the body feels heavy, getting started is hard, and time passes without a sense of direction. Outer calm hides inner numbness, and relationships stay pleasant but distant. When the energy is overactive, it may drift into dreams and abstract ideas, far from the body and everyday life. Balance begins with small, concrete steps: naming one personal wish each day and acting on it, moving the body regularly, keeping a simple structure for the day and saying no when something does not fit. Real peace includes oneself.</source>
        <translation>När energin hos denna typ är blockerad somnar Fredsmäklaren bort från sig själv. Den undviker konflikter genom att hålla med, skjuter upp sina egna prioriteringar och fyller dagen med rutiner eller små förströelser i stället för det som verkligen betyder något. Den kan tappa kontakten med sina önskningar, åsikter och till och med sin ilska, som då kommer ut som tyst envishet. Trögheten sätter in: kroppen känns tung, det är svårt att komma i gång och tiden går utan någon känsla av riktning. Yttre lugn döljer inre domning, och relationer förblir trevliga men avlägsna. När energin är överaktiv kan den glida bort i drömmar och abstrakta idéer, långt från kroppen och vardagen. Balansen börjar med små, konkreta steg: att varje dag sätta ord på en personlig önskan och handla efter den, röra på kroppen regelbundet, hålla en enkel struktur för dagen och säga nej när något inte passar. Verklig frid omfattar också en själv.</translation>
    </message>
    <message>
        <source>In balance, the Reformer is wise, fair and discerning. Its high standards remain, but they are held with patience and humour, and mistakes are seen as part of learning rather than as failures. It acts from a calm sense of purpose, does the right thing without needing to be right, and accepts that people and situations can be imperfect and still good. Its presence is steady and grounded, and others feel they can rely on it. The energy that once went into criticism becomes practical service: it improves what can be improved, lets go of the rest and inspires others by example rather than by correction. Rest and pleasure find their natural place in its day.</source>
        <translation>I balans är Reformatorn klok, rättvis och omdömesgill. De höga kraven finns kvar, men de bärs med tålamod och humor, och misstag ses som en del av lärandet snarare än som misslyckanden. Den handlar utifrån en lugn känsla av mening, gör det rätta utan att behöva få rätt och accepterar att människor och situationer kan vara ofullkomliga och ändå goda. Dess närvaro är stadig och jordad, och andra känner att de kan lita på den. Energin som förut gick till kritik blir praktiskt tjänande: den förbättrar det som kan förbättras, släpper resten och inspirerar andra genom sitt exempel snarare än genom tillrättavisningar. Vila och njutning får sin naturliga plats i dess dag.</translation>
    </message>
    <message>
        <source>In balance, the Helper loves without conditions. It gives because it wants to, not because it needs something in return, and it can receive care, help and appreciation with the same openness. It knows its own needs and looks after them, so its warmth is steady rather than draining. Its empathy is accurate: it offers what the other person actually needs, which sometimes means stepping back and trusting them to find their own way. Relationships around it become freer and more honest. The heart centre is open in both directions, and compassion reaches itself as naturally as it reaches others, which gives its kindness a quiet, lasting strength.</source>
        <translation>I balans älskar Hjälparen villkorslöst. Den ger för att den vill, inte för att den behöver något tillbaka, och den kan ta emot omsorg, hjälp och uppskattning med samma öppenhet. Den känner sina egna behov och tar hand om dem, så dess värme är stadig i stället för dränerande. Dess empati träffar rätt: den erbjuder det som den andra verkligen behöver, vilket ibland betyder att ta ett steg tillbaka och lita på att personen hittar sin egen väg. Relationerna omkring den blir friare och ärligare. Hjärtcentrum är öppet åt båda hållen, och medkänslan når den själv lika naturligt som den når andra, vilket ger dess vänlighet en stilla, bestående styrka.</translation>
    </message>
    <message>
        <source>In balance, the Achiever is authentic, self-assured and genuinely inspiring. It still enjoys goals and achievements, but it chooses them by its own values and no longer needs them to prove its worth. It can rest without guilt, admit uncertainty and celebrate the success of others as sincerely as its own. Its energy, confidence and practical skill go into projects that matter, and its efficiency serves people rather than image. Others are encouraged to grow by its example. The solar plexus is warm and steady: self-esteem rests on who it is, and its drive comes from a quiet inner fire rather than from the need to be admired.</source>
        <translation>I balans är Presteraren äkta, självsäker och verkligt inspirerande. Den tycker fortfarande om mål och prestationer, men väljer dem efter sina egna värderingar och behöver dem inte längre för att bevisa sitt värde. Den kan vila utan skuldkänslor, erkänna osäkerhet och fira andras framgångar lika uppriktigt som sina egna. Dess energi, självförtroende och praktiska skicklighet går till projekt som betyder något, och dess effektivitet tjänar människor snarare än image. Andra uppmuntras att växa genom dess exempel. Solarplexus är varm och stadig: självkänslan vilar på den man är, och drivkraften kommer ur en stilla inre eld snarare än ur behovet av att bli beundrad.</translation>
    </message>
    <message>
        <source>In balance, the Individualist is creative, emotionally honest and deeply humane. It knows its feelings well and can express them clearly and kindly without being carried away by them. Instead of searching for what is missing, it finds meaning and beauty in ordinary life and in its own experience, including the painful parts. Its sensitivity becomes a gift: it understands the emotions of others and helps them feel seen. It speaks its truth simply, listens with care and turns inner life into art or conversation. The throat centre flows freely, and identity rests on authenticity rather than on being different.</source>
        <translation>I balans är Individualisten kreativ, känslomässigt ärlig och djupt mänsklig. Den känner sina känslor väl och kan uttrycka dem klart och vänligt utan att svepas med av dem. I stället för att söka efter det som saknas finner den mening och skönhet i vardagen och i sina egna erfarenheter, även de smärtsamma. Dess känslighet blir en gåva: den förstår andras känslor och hjälper dem att känna sig sedda. Den säger sin sanning enkelt, lyssnar omsorgsfullt och förvandlar sitt inre liv till konst eller samtal. Halscentrum flödar fritt, och identiteten vilar på äkthet snarare än på att vara annorlunda.</translation>
    </message>
    <message>
        <source>In balance, the Investigator is perceptive, clear-minded and visionary. Its curiosity and capacity for deep concentration lead to real understanding, and it is willing to share what it knows in ways others can use. It feels competent enough to engage with the world and trusts that its energy will be renewed. It stays connected to the body and to people, takes part in life instead of only observing it and acts on its insights. Its calm, objective view helps others see situations more clearly. The brow centre is open and quiet: knowledge turns into wisdom, and inner knowing guides decisions with simple, steady confidence.</source>
        <translation>I balans är Utforskaren skarpsynt, klartänkt och visionär. Dess nyfikenhet och förmåga till djup koncentration leder till verklig förståelse, och den är villig att dela med sig av sin kunskap på sätt som andra kan använda. Den känner sig tillräckligt kompetent för att engagera sig i världen och litar på att dess energi förnyas. Den behåller kontakten med kroppen och med människor, deltar i livet i stället för att bara iaktta det och handlar utifrån sina insikter. Dess lugna, objektiva blick hjälper andra att se situationer tydligare. Pannans centrum är öppet och stilla: kunskap blir visdom, och det inre vetandet vägleder besluten med en enkel, stadig tillförsikt.</translation>
    </message>
    <message>
        <source>In balance, the Loyalist is courageous, trustworthy and warm. It has found a secure place within itself, so it can trust its own judgement while staying open to good advice. Its gift for foreseeing problems becomes practical wisdom: it prepares sensibly and then lets go of worry. It is committed to the people and causes it believes in, and it creates cooperation, safety and a sense of belonging around it. Doubt no longer holds it back; it can act even when not everything is certain. The root centre feels firm and settled, the body relaxed and alert, and its loyalty is given freely rather than out of fear of being left alone.</source>
        <translation>I balans är Lojalisten modig, pålitlig och varm. Den har hittat en trygg plats inom sig själv, så den kan lita på sitt eget omdöme och ändå vara öppen för goda råd. Dess förmåga att förutse problem blir praktisk klokskap: den förbereder sig förnuftigt och släpper sedan oron. Den engagerar sig för de människor och saker den tror på, och skapar samarbete, trygghet och gemenskap omkring sig. Tvivel håller den inte längre tillbaka; den kan handla även när inte allt är säkert. Rotcentrum känns fast och stabilt, kroppen avslappnad och vaken, och dess lojalitet ges fritt snarare än av rädsla för att bli lämnad ensam.</translation>
    </message>
    <message>
        <source>In balance, the Enthusiast is joyful, grateful and deeply present. Its curiosity and creativity remain, but they are focused: it can stay with one experience, one person or one project and find richness there. It accepts that life includes difficult feelings and can go through them without running away, which makes its happiness real and lasting. Its many ideas turn into concrete achievements, and its optimism lifts the people around it. It enjoys simple pleasures fully and knows when enough is enough. The sacral centre flows freely: spontaneity and playfulness are balanced by steadiness, and contentment comes from within.</source>
        <translation>I balans är Entusiasten glad, tacksam och djupt närvarande. Nyfikenheten och kreativiteten finns kvar, men de är fokuserade: den kan stanna kvar i en upplevelse, hos en människa eller i ett projekt och finna rikedom där. Den accepterar att livet rymmer svåra känslor och kan gå igenom dem utan att fly, vilket gör dess lycka verklig och bestående. Dess många idéer blir till konkreta resultat, och dess optimism lyfter människorna omkring den. Den njuter fullt ut av enkla nöjen och vet när det räcker. Sakralcentrum flödar fritt: spontanitet och lekfullhet balanseras av stadga, och förnöjsamheten kommer inifrån.</translation>
    </message>
    <message>
        <source>In balance, the Challenger is generous, protective and big-hearted. Its great strength is used with restraint and for the good of others: it stands up for those who cannot defend themselves and makes room in which people can grow. It is confident enough to show its softer side, to admit mistakes and to let others lead when that is right. Its directness is honest without being harsh, and its presence gives a sense of safety. It respects the limits of its own body and rests when needed. Will and heart work together: autonomy and assertive energy serve a larger purpose, and its leadership is both strong and kind.</source>
        <translation>I balans är Utmanaren generös, beskyddande och storsint. Sin stora styrka använder den med återhållsamhet och till andras bästa: den står upp för dem som inte kan försvara sig och skapar utrymme där människor kan växa. Den är trygg nog att visa sin mjukare sida, erkänna misstag och låta andra leda när det är rätt. Dess rakhet är ärlig utan att vara hård, och dess närvaro ger en känsla av trygghet. Den respekterar den egna kroppens gränser och vilar när det behövs. Vilja och hjärta samverkar: självständighet och bestämd energi tjänar ett större syfte, och dess ledarskap är både starkt och vänligt.</translation>
    </message>
    <message>
        <source>In balance, the Peacemaker is serene, present and fully awake to its own life. Its peace is no longer bought by avoiding conflict; it can hold its own position calmly and still listen to others with real openness. It knows what it wants and acts on it with steady energy, while remaining patient and accepting. People feel at ease with it, and it has a natural gift for bringing different views together. It is connected to the body, to others and to something larger than itself. The crown centre is open, and its calm is alive: unity and spiritual peace are felt in everyday life, not only in quiet moments.</source>
        <translation>I balans är Fredsmäklaren harmonisk, närvarande och helt vaken i sitt eget liv. Dess frid köps inte längre genom att undvika konflikter; den kan lugnt hålla fast vid sin egen ståndpunkt och ändå lyssna på andra med verklig öppenhet. Den vet vad den vill och handlar efter det med jämn energi, samtidigt som den förblir tålmodig och accepterande. Människor känner sig avslappnade i dess sällskap, och den har en naturlig gåva att föra samman olika synsätt. Den är förbunden med kroppen, med andra och med något större än sig själv. Kronocentrum är öppet och dess lugn är levande: enhet och andlig frid känns i vardagen, inte bara i stilla stunder.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>Avvikelse</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>r.e.</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Yta</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitet</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Skapad (längd)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Skapad</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Senaste skanningar</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Mätningar</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Jämför</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Skicka…</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Skicka till användare</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Filtrera efter datum</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Filtrera efter typ</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Klipp ut för att klistra in i ett annat kort</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Klistra in mätning</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Skriv för att söka…</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Lägg till anteckning</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Spara ändringar</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Skriv för att ange text…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Ange INLOGGNINGSNAMNET för den %1-användare som mätningen ska skickas till.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Fel när mätningen skulle skickas.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Mätningen har redan skickats.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Ogiltigt inloggningsnamn.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>Mätningen har skickats.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Ta bort mätningen?</translation>
    </message>
    <message>
        <source>These experiments are not downloaded yet and were left out: %1</source>
        <translation>Följande mätningar är inte nedladdade än och hoppades över: %1</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Skapad (längd)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Skapad</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Läser in…</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Fel vid inläsning av mätfilen.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Nedladdningen misslyckades: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Den nedladdade filen är skadad.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Energiskanningar</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Från användare</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Skapad (längd)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Skapad</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Mottagna skanningar</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Before-After</source>
        <translation>Före–efter</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Meditationsskanning</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Fel vid anslutning till servern. Kontrollera internetanslutningen.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>Ogiltigt returvärde.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Exportalternativ</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sektorer</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hela bilden</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Välj minst en parameter och en sektor</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Läser in bilder…</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Ändra bildstorlek…</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Kopiera bilden till urklipp</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Välj en bild</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG-filer (*.jpg *jpeg)
PNG-filer (*.png)</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>Nyheter</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Läs alla</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>Hela bilden</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Höger öga</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Höger öra, näsa, käkhåla</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Käke, tänder höger sida</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Sköldkörtel, svalg, struphuvud, luftstrupe</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Käke, tänder vänster sida</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Vänster öra, näsa, käkhåla</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Vänster öga</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Hjärnzon (cortex)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Ryggrad – halsdel</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Ryggrad – bröstdel</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Ryggrad – ländrygg</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Korsben, prostata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Korsben</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Svanskota, lilla bäckenet, prostata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Svanskota, lilla bäckenet</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Blindtarm</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Appendix</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Uppåtgående tjocktarm</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Tvärgående tjocktarm</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Bröstzon, andningsorgan</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Immunförsvar</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Gallblåsa</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Lever</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Höger njure</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Hjärt-kärlsystemet</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Hjärnzon (kärl)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hypofys</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Sköldkörtel</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Bukspottkörtel</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Binjure</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Urogenitalsystem</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Mjälte</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Nervsystem</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hypotalamus</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Tallkottkörtel</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Tolvfingertarm</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Krumtarm</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Andningsorgan</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Bröstkörtlar, andningsorgan</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Hjärta</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Kranskärl</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Nedåtgående tjocktarm</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Sigmoideum</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Ändtarm, prostata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Ändtarm</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Vänster njure</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Bukzon</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Vänstra delen av hjärtat</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Tomtarm</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Högra delen av hjärtat</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Redigera bild</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Ta bort fingerbild</translation>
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
        <translation>Namn</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Yta (C)</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energi (C)</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Yta</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Inre yta</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Inre brus</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Inre brus (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitet</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Normerad yta</translation>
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
        <translation>Inre konturens längd</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Yttre konturens längd</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Yttre konturens yta</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Inre konturens radie</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Yttre konturens radie</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Brusnivå</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Startvinkel</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Slutvinkel</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Yta</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Yta (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Inre yta</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Inre brus</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Inre brus (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitet</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Normerad yta</translation>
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
        <translation>Inre konturens längd</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Yttre konturens längd</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Yttre konturens yta</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Inre konturens radie</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Yttre konturens radie</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energi (C)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Konturens startindex</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Konturens slutindex</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Höger tumme</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Höger pekfinger</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Höger långfinger</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Höger ringfinger</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Höger lillfinger</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Vänster tumme</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Vänster pekfinger</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Vänster långfinger</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Vänster ringfinger</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Vänster lillfinger</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Högra tummen</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Högra pekfingret</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Högra långfingret</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Högra ringfingret</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Högra lillfingret</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Vänstra tummen</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Vänstra pekfingret</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Vänstra långfingret</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Vänstra ringfingret</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Vänstra lillfingret</translation>
    </message>
</context>
<context>
    <name>FingerWindows</name>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Det gick inte att skriva filen %1.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Ingen bild</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>Rapportalternativ</translation>
    </message>
    <message>
        <source>About Lumetra</source>
        <translation>Om Lumetra</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Livsstil</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Energifält</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Ytdiagram</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energidiagram</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energibalans</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervcentra</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakran</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshor</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>description</source>
        <translation>beskrivning</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Tänder</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorytmer</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Yin – Yang-meridianer</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Funktionellt tillstånd hos organ och system</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Förhandsgranskning av bild</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Ingen bild</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Antal pixlar</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitet</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>Vinkel (grader)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Avstånd</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Inre kontur</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Yttre kontur</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Glödens bredd</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Fel vid anslutning till servern. Kontrollera internetanslutningen.</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>Ogiltigt returvärde</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Vänta…</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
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
        <translation>Värde</translation>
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
        <translation>Färg</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Ingen etikett</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Tom etikett</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Redigera etiketter…</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>Etiketter [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Lägg till etiketter</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Lägg till etikett</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Gå till</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Ta bort etiketten?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Ange en etikett</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Etikettintervall</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minuter</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Svenska</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>Teckenförklaring</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <source>Physical activity</source>
        <translation>Fysisk aktivitet</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Kost</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Miljö</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>Psykologi</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>Dygnsrytm</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>Hormonell aktivitet</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>Lägre</translation>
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
        <translation>Det här området hänger direkt ihop med tillståndet i ländryggen, bäckenet och den nedre dantian (tyngdpunkten). Eftersom många av oss sitter för mycket under dagen och rör oss för lite, är det oftast ryggraden som drabbas mest.</translation>
    </message>
    <message>
        <source>Three main aspects of nutrition habits are: quality of the food, the amount consumed, and the timing of each meal. Considering all of these can lead to a better quality of life. Here, we take into consideration organs that are involved in digestion, and the filtering of consumed food and liquids.</source>
        <translation>Matvanor har tre huvudaspekter: matens kvalitet, mängden du äter och tidpunkten för varje måltid. Om du tar hänsyn till alla tre kan livskvaliteten bli bättre. Här tittar vi på de organ som deltar i matsmältningen och i filtreringen av mat och dryck.</translation>
    </message>
    <message>
        <source>As we spend a lot of time indoors, we are breathing “dead” air and are exposed to excessive doses of EMFs and sometimes radioactivity and other toxic exposures. Here we look into respiratory system and overall “noise” in the system.</source>
        <translation>Eftersom vi tillbringar mycket tid inomhus andas vi ”död” luft och utsätts för för höga doser elektromagnetiska fält och ibland för radioaktivitet och andra giftiga ämnen. Här tittar vi på andningsorganen och det allmänna ”bruset” i systemet.</translation>
    </message>
    <message>
        <source>Constant stress, the accelerated speed of life, and excessive consumption of information are affecting our Energy, Stress, and Balance levels, and also our nervous system functioning. Psychological balance is taken into consideration here too.</source>
        <translation>Ständig stress, ett högt livstempo och för mycket information påverkar våra nivåer av energi, stress och balans, liksom nervsystemets funktion. Även den psykiska balansen räknas in här.</translation>
    </message>
    <message>
        <source>Sleeping in this century is highly disturbed by blue light/electric lights, and excessive use of computers and smartphones. The brain and eyes are being affected the most by an imbalanced sleeping regime.</source>
        <translation>Sömnen störs i dag kraftigt av blått ljus och elbelysning samt av överdriven användning av datorer och smarta telefoner. Hjärnan och ögonen påverkas mest av en obalanserad sömnrytm.</translation>
    </message>
    <message>
        <source>Hormones control many processes in our body and regulate energy levels. Excessive sexual activity, endocrine disruptions, and many other factors can deplete hormonal energy.</source>
        <translation>Hormoner styr många processer i kroppen och reglerar energinivån. Överdriven sexuell aktivitet, endokrina störningar och många andra faktorer kan tömma den hormonella energin.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>Livsstilsområde</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Enhance Physical Vitality &amp;amp; Movement&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Let movement become your daily prayer.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily Movement:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk every day:&lt;/b&gt; 30 to 45 minutes at a steady pace, ideally outdoors and in daylight.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Break long sitting:&lt;/b&gt; stand up every 45 to 60 minutes, roll your shoulders and stretch your back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Use every chance:&lt;/b&gt; take the stairs, walk or cycle short distances and carry your own shopping.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Move with joy:&lt;/b&gt; dancing, swimming or playing with children count as movement too.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Therapeutic Exercises:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Morning mobility:&lt;/b&gt; ten minutes of gentle stretching for the lower back, hips and spine.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Core strength:&lt;/b&gt; short, regular sessions of planks or bridges support the pelvis and lower back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Slow practices:&lt;/b&gt; yoga, tai chi or qigong build strength, balance and awareness of the lower dan tien.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Balance work:&lt;/b&gt; stand on one leg while brushing your teeth.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Additional Tips:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm up first:&lt;/b&gt; prepare your joints before any effort and cool down afterwards.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rest well:&lt;/b&gt; muscles grow stronger between sessions, so plan lighter days and sleep enough.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sit well:&lt;/b&gt; feet flat on the floor, hips slightly above the knees, screen at eye level.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Listen to your body:&lt;/b&gt; discomfort is a signal to slow down, not to push through.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistisk livsstil för fysisk vitalitet &amp;amp; rörelse&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Låt rörelse bli din dagliga bön.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daglig rörelse:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Promenera varje dag:&lt;/b&gt; 30 till 45 minuter i jämn takt, helst utomhus och i dagsljus.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Bryt långt sittande:&lt;/b&gt; res dig var 45:e till 60:e minut, rulla axlarna och sträck på ryggen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ta varje chans:&lt;/b&gt; ta trappan, gå eller cykla korta sträckor och bär dina egna matkassar.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rör dig med glädje:&lt;/b&gt; dans, simning eller lek med barn räknas också som rörelse.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Terapeutiska övningar:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Morgonrörlighet:&lt;/b&gt; tio minuters mjuk stretching för ländrygg, höfter och ryggrad.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Bålstyrka:&lt;/b&gt; korta, regelbundna pass med plankan eller bäckenlyft stöder bäckenet och ländryggen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Långsamma metoder:&lt;/b&gt; yoga, tai chi eller qigong bygger styrka, balans och medvetenhet om nedre dantian.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Balansträning:&lt;/b&gt; stå på ett ben medan du borstar tänderna.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Fler tips:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Värm upp först:&lt;/b&gt; förbered lederna före varje ansträngning och varva ner efteråt.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Vila ordentligt:&lt;/b&gt; musklerna blir starkare mellan passen, så planera lättare dagar och sov tillräckligt.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sitt bra:&lt;/b&gt; fötterna platt mot golvet, höfterna något högre än knäna, skärmen i ögonhöjd.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lyssna på kroppen:&lt;/b&gt; obehag är en signal att sakta ner, inte att bita ihop och köra på.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Ignite Digestive Fire &amp;amp; Nutritional Harmony&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;What, when, and how you eat can turn food into pure energy.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Meal Timing (Eat with the Sun!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm start:&lt;/b&gt; a light, warm breakfast within two hours of waking.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Main meal at midday:&lt;/b&gt; digestion is strongest when the sun is highest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light dinner:&lt;/b&gt; eat early, keep it simple and finish about three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; keep meals at similar times each day and avoid constant snacking.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Golden Rules:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh and whole:&lt;/b&gt; prefer seasonal, home-cooked food with plenty of vegetables, whole grains and pulses.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Moderate portions:&lt;/b&gt; stop when you feel about three-quarters full.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Eat calmly:&lt;/b&gt; sit down, chew slowly, keep screens away from the table and give each meal your attention.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Drink between meals:&lt;/b&gt; take water mostly between meals rather than large amounts with food.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Digestive Boosters:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm water:&lt;/b&gt; a glass of warm water in the morning gently wakes the digestion.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kitchen spices:&lt;/b&gt; ginger, cumin, fennel and coriander support the digestive fire.&lt;/li&gt;&lt;li&gt;&lt;b&gt;A short walk:&lt;/b&gt; ten minutes of easy walking after meals helps digestion and keeps you light.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lighter evenings:&lt;/b&gt; go easy on heavy, fried and very sweet food late in the day.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistisk livsstil för en stark matsmältningseld &amp;amp; harmonisk kost&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Vad, när och hur du äter kan förvandla maten till ren energi.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Måltidernas tider (ät med solen!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Varm start:&lt;/b&gt; en lätt, varm frukost inom två timmar efter att du vaknat.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Huvudmål mitt på dagen:&lt;/b&gt; matsmältningen är starkast när solen står som högst.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lätt middag:&lt;/b&gt; ät tidigt, håll det enkelt och bli klar ungefär tre timmar innan du sover.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Regelbundna tider:&lt;/b&gt; ät ungefär samma tider varje dag och undvik ständigt småätande.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Gyllene regler:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Färskt och helt:&lt;/b&gt; välj säsongens hemlagade mat med mycket grönsaker, fullkorn och baljväxter.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Måttliga portioner:&lt;/b&gt; sluta när du känner dig ungefär tre fjärdedelar mätt.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ät i lugn och ro:&lt;/b&gt; sitt ner, tugga långsamt, håll skärmar borta från bordet och ge varje måltid din uppmärksamhet.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Drick mellan måltiderna:&lt;/b&gt; drick vatten mest mellan måltiderna i stället för stora mängder till maten.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Stöd för matsmältningen:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Varmt vatten:&lt;/b&gt; ett glas varmt vatten på morgonen väcker matsmältningen varsamt.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kryddor från köket:&lt;/b&gt; ingefära, spiskummin, fänkål och koriander stöder matsmältningselden.&lt;/li&gt;&lt;li&gt;&lt;b&gt;En kort promenad:&lt;/b&gt; tio minuters lugn promenad efter maten hjälper matsmältningen och får dig att känna dig lätt.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lättare kvällar:&lt;/b&gt; var sparsam med tung, friterad och mycket söt mat sent på dagen.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Harmonize with Your Living Environment&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Your surroundings shape your healing.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Grounding &amp;amp; Earthing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Barefoot time:&lt;/b&gt; walk on grass, sand or soil for a few minutes whenever you can.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Outdoor breaks:&lt;/b&gt; step outside several times a day, even briefly.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Green time:&lt;/b&gt; spend at least two hours a week in parks, forests or by water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mindful steps:&lt;/b&gt; on a walk, notice the ground under your feet and the air on your skin.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Natural Elements:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh air:&lt;/b&gt; open the windows wide for a few minutes every morning and evening.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plants:&lt;/b&gt; green plants freshen indoor air and soften the mood of a room.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural materials:&lt;/b&gt; choose wood, cotton, linen and wool where you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Living Space:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fewer devices:&lt;/b&gt; keep phones and electronics out of the bedroom and switch off the wireless network at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; open the curtains during the day and, if you can, work near a window.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear spaces:&lt;/b&gt; a tidy, uncluttered room calms the mind.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Water Therapy:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Clean water:&lt;/b&gt; drink filtered water in small amounts through the day, at room temperature or warm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contrast showers:&lt;/b&gt; end your shower with half a minute of cool water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural water:&lt;/b&gt; swim or walk by lakes, rivers or the sea when you can.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistisk livsstil i harmoni med din boendemiljö&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Din omgivning formar ditt tillfrisknande.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Jordning &amp;amp; markkontakt:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tid barfota:&lt;/b&gt; gå på gräs, sand eller jord några minuter när du kan.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pauser utomhus:&lt;/b&gt; gå ut flera gånger om dagen, även om det bara är en kort stund.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Tid i det gröna:&lt;/b&gt; tillbringa minst två timmar i veckan i parker, skogar eller vid vatten.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Medvetna steg:&lt;/b&gt; lägg på promenaden märke till marken under fötterna och luften mot huden.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Naturliga element:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Frisk luft:&lt;/b&gt; öppna fönstren på vid gavel några minuter varje morgon och kväll.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Växter:&lt;/b&gt; gröna växter friskar upp inomhusluften och mjukar upp stämningen i ett rum.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Naturliga material:&lt;/b&gt; välj trä, bomull, linne och ull där du kan.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bostaden:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Färre apparater:&lt;/b&gt; håll telefoner och elektronik utanför sovrummet och stäng av det trådlösa nätverket på natten.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dagsljus:&lt;/b&gt; dra undan gardinerna under dagen och arbeta nära ett fönster om du kan.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fria ytor:&lt;/b&gt; ett städat rum utan onödiga saker lugnar sinnet.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Vattenterapi:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Rent vatten:&lt;/b&gt; drick filtrerat vatten i små mängder under dagen, rumstempererat eller varmt.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Växelduschar:&lt;/b&gt; avsluta duschen med en halv minut svalt vatten.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Naturligt vatten:&lt;/b&gt; simma eller promenera vid sjöar, åar eller havet när du kan.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Strengthen Mental Clarity &amp;amp; Emotional Balance&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Peace of mind is the foundation of every other wellness pillar.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Breath &amp;amp; Mind Practices:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Slow breathing:&lt;/b&gt; five minutes of calm belly breathing twice a day, with a longer out-breath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meditation:&lt;/b&gt; ten quiet minutes each morning settle the nervous system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pause points:&lt;/b&gt; take three conscious breaths before meals, calls and meetings.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Body scan:&lt;/b&gt; before sleep, move your attention slowly from head to feet and release tension.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Mindful Living:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Information diet:&lt;/b&gt; set fixed times for news and social media and keep the first and last hour of the day free of them.&lt;/li&gt;&lt;li&gt;&lt;b&gt;One thing at a time:&lt;/b&gt; finish a task before starting the next.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nature:&lt;/b&gt; time outdoors, even a short walk in a park, restores attention and eases tension.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Real breaks:&lt;/b&gt; a short pause away from the screen every ninety minutes.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Emotional Detox:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Journaling:&lt;/b&gt; spend a few minutes writing about what weighs on you, then close the notebook and let it rest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Connection:&lt;/b&gt; talk regularly with people you trust, and ask for support when you need it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Creative release:&lt;/b&gt; music, drawing or dancing let feelings move.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gratitude:&lt;/b&gt; end the day by noting three good things, however small.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistisk livsstil för mental klarhet &amp;amp; känslomässig balans&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Sinnesro är grunden för alla andra pelare för välbefinnande.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Andning &amp;amp; sinne:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Långsam andning:&lt;/b&gt; fem minuter lugn magandning två gånger om dagen, med en längre utandning.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meditation:&lt;/b&gt; tio stilla minuter varje morgon lugnar nervsystemet.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pauspunkter:&lt;/b&gt; ta tre medvetna andetag före måltider, samtal och möten.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kroppsskanning:&lt;/b&gt; för före sömnen långsamt uppmärksamheten från huvud till fötter och släpp spänningar.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Medveten vardag:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Informationsdiet:&lt;/b&gt; bestäm fasta tider för nyheter och sociala medier och håll dagens första och sista timme fria från dem.&lt;/li&gt;&lt;li&gt;&lt;b&gt;En sak i taget:&lt;/b&gt; gör klart en uppgift innan du börjar på nästa.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natur:&lt;/b&gt; tid utomhus, även en kort promenad i en park, återställer uppmärksamheten och lättar spänningar.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Riktiga pauser:&lt;/b&gt; en kort paus bort från skärmen var nittionde minut.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Känslomässig detox:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Dagbok:&lt;/b&gt; skriv några minuter om det som tynger dig, stäng sedan anteckningsboken och låt det vila.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kontakt:&lt;/b&gt; prata regelbundet med människor du litar på och be om stöd när du behöver det.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kreativt utlopp:&lt;/b&gt; musik, teckning eller dans låter känslorna röra sig.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Tacksamhet:&lt;/b&gt; avsluta dagen med att skriva ner tre bra saker, hur små de än är.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Restore Deep, Restorative Sleep&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Sleep is your built-in healing system. Respect its rhythm.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Optimal Timing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Early nights:&lt;/b&gt; go to bed between 10 and 11 pm, when the body naturally winds down.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fixed rhythm:&lt;/b&gt; wake at the same time every day, weekends included.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning light:&lt;/b&gt; get daylight on your face soon after waking to set your inner clock.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Wind-down hour:&lt;/b&gt; treat the last hour of the evening as a slow, quiet transition to rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sleep Prep Rituals:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens off:&lt;/b&gt; put phones and computers away one hour before bed and dim the lights.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cool, dark room:&lt;/b&gt; keep the bedroom quiet, dark, slightly cool and well aired, and use it for sleep rather than work.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm evening:&lt;/b&gt; a warm herbal drink, light reading, gentle stretching or a warm foot bath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Let the day go:&lt;/b&gt; write tomorrow&apos;s tasks on paper before bed so the mind can rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bonus:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Short naps:&lt;/b&gt; keep daytime naps under 20 minutes and before 3 pm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Early, light dinner:&lt;/b&gt; eat at least three hours before bed and avoid coffee after midday.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daytime activity:&lt;/b&gt; movement and fresh air during the day make it easier to fall asleep at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing in bed:&lt;/b&gt; slow, even breaths with a longer out-breath help the body shift into rest.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistisk livsstil för djup, återhämtande sömn&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Sömnen är ditt inbyggda läkningssystem. Respektera dess rytm.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Bästa tiderna:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tidiga kvällar:&lt;/b&gt; gå och lägg dig mellan 22 och 23, när kroppen naturligt varvar ner.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fast rytm:&lt;/b&gt; vakna vid samma tid varje dag, även på helgerna.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morgonljus:&lt;/b&gt; få dagsljus i ansiktet strax efter att du vaknat för att ställa in din inre klocka.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nedvarvningstimme:&lt;/b&gt; låt kvällens sista timme bli en långsam, lugn övergång till vila.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Ritualer före sömnen:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Skärmar av:&lt;/b&gt; lägg undan telefoner och datorer en timme före sänggåendet och dämpa belysningen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Svalt, mörkt rum:&lt;/b&gt; håll sovrummet tyst, mörkt, lite svalt och väl vädrat, och använd det för sömn snarare än arbete.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lugn kväll:&lt;/b&gt; en varm örtdryck, lätt läsning, mjuk stretching eller ett varmt fotbad.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Släpp dagen:&lt;/b&gt; skriv ner morgondagens uppgifter på papper före sänggåendet så att sinnet kan vila.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bonus:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Korta tupplurar:&lt;/b&gt; håll tupplurar under 20 minuter och före klockan 15.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Tidig, lätt middag:&lt;/b&gt; ät minst tre timmar före sänggåendet och undvik kaffe efter lunch.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Aktivitet under dagen:&lt;/b&gt; rörelse och frisk luft under dagen gör det lättare att somna på kvällen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Andning i sängen:&lt;/b&gt; långsamma, jämna andetag med en längre utandning hjälper kroppen att ställa om till vila.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Balance Hormones &amp;amp; Internal Rhythms&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Hormonal harmony is the silent architect of your vitality.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Lifestyle Sync:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular days:&lt;/b&gt; steady times for meals, activity and sleep keep inner rhythms stable.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Less stress:&lt;/b&gt; plan a little recovery every day, because ongoing stress unsettles the whole hormonal balance.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light and dark:&lt;/b&gt; morning daylight and dark evenings support natural cycles.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Movement &amp;amp; Monitoring:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderate exercise:&lt;/b&gt; regular and enjoyable movement, not exhausting workouts that drain your energy.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Strength and stretch:&lt;/b&gt; combine muscle work with calm practices such as yoga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your values checked regularly by your doctor, especially when you notice changes in your energy or cycle.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Supplements &amp;amp; Add-ons:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Whole food first:&lt;/b&gt; healthy fats, minerals and vitamins from varied meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Seeds and greens:&lt;/b&gt; flax, pumpkin and sesame seeds and leafy greens enrich everyday meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ask before you take:&lt;/b&gt; discuss any supplement with a qualified professional.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sexual &amp;amp; Reproductive Hormone Support:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderation:&lt;/b&gt; respect the body&apos;s need for rest and recovery.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Warmth:&lt;/b&gt; keep the lower back and pelvis warm, especially in the cold seasons.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Closeness:&lt;/b&gt; affection and emotional intimacy nourish hormonal energy.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistisk livsstil för balans i hormoner &amp;amp; inre rytmer&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Hormonell harmoni är din vitalitets tysta arkitekt.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Livsstil i takt:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regelbundna dagar:&lt;/b&gt; fasta tider för måltider, aktivitet och sömn håller de inre rytmerna stabila.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mindre stress:&lt;/b&gt; planera in lite återhämtning varje dag, eftersom långvarig stress rubbar hela hormonbalansen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ljus och mörker:&lt;/b&gt; dagsljus på morgonen och mörka kvällar stöder de naturliga cyklerna.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rörelse &amp;amp; uppföljning:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Måttlig träning:&lt;/b&gt; regelbunden och rolig rörelse, inte utmattande pass som tömmer dig på energi.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Styrka och stretch:&lt;/b&gt; kombinera muskelträning med lugna metoder som yoga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kontroller:&lt;/b&gt; låt din läkare kontrollera dina värden regelbundet, särskilt när du märker förändringar i energin eller cykeln.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Tillskott &amp;amp; komplement:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Riktig mat först:&lt;/b&gt; nyttiga fetter, mineraler och vitaminer från varierade måltider.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fröer och gröna blad:&lt;/b&gt; lin-, pumpa- och sesamfrön och gröna bladgrönsaker berikar vardagens måltider.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fråga innan du tar:&lt;/b&gt; diskutera alla tillskott med en kvalificerad fackperson.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Stöd för köns- &amp;amp; fortplantningshormoner:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Måttlighet:&lt;/b&gt; respektera kroppens behov av vila och återhämtning.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Värme:&lt;/b&gt; håll ländryggen och bäckenet varma, särskilt under de kalla årstiderna.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Närhet:&lt;/b&gt; ömhet och känslomässig intimitet ger näring åt den hormonella energin.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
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
        <translation>Mitt</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>No web browser could be started to open this page. Please open the address yourself:</source>
        <translation>Det gick inte att starta någon webbläsare för att öppna sidan. Öppna adressen själv:</translation>
    </message>
    <message>
        <source>Open page</source>
        <translation>Öppna sida</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Kom ihåg mig</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Behöver du inte ansluta?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Arbeta offline</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Ta bort mitt konto</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Glömt lösenordet?</translation>
    </message>
    <message>
        <source>Offline scans are not available in this version.</source>
        <translation>Offlineskanningar är inte tillgängliga i den här versionen.</translation>
    </message>
    <message>
        <source>Your password cannot be remembered on this computer: no keyring service is available to keep it safely. Only your login will be remembered.</source>
        <translation>Lösenordet kan inte sparas på den här datorn: det finns ingen nyckelringstjänst som kan förvara det säkert. Bara ditt inloggningsnamn sparas.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Ange lösenord</translation>
    </message>
    <message>
        <source>The device configuration is not available in this version.</source>
        <translation>Enhetskonfigurationen är inte tillgänglig i den här versionen.</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <translation>Logga in</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>Det går inte att initiera datakällan.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Kontrollera internetanslutningen.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Ogiltigt inloggningsnamn eller lösenord. Försök igen.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Fel lösenord, försök igen.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Du använder en gammal version av %1-programmet. Uppdatera %1.</translation>
    </message>
    <message>
        <source>The server refused the login (error code %1).</source>
        <translation>Servern nekade inloggningen (felkod %1).</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Fel vid anslutning till servern. Kontrollera internetanslutningen.</translation>
    </message>
    <message>
        <source>Invalid answer from server.</source>
        <translation>Ogiltigt svar från servern.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Y-axel</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Manuell skala</translation>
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
        <translation>Öppna fil…</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>%1-filer (*.kvx);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Stoppa mätningen.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Det går inte att stänga under uppladdning.</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Sparar felsökningsinformation</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Ha tålamod. Det här kan ta en liten stund.</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Fullständig skanning</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Miljö</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresskanning</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Mitt konto</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Logga ut</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Spara felsökningsinformation…</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Ett finger</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databas</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Senaste</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Jämför</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Mottagna</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Ladda upp</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Ladda upp offlinemätningar</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Inspelade videor</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Visa felsökningsinformation…</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Justera enhet</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Inställningar…</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Nyheter</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Programuppdatering</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>En ny version av %1 finns tillgänglig (&lt;b&gt;%2&lt;/b&gt;). Vill du ladda ned och installera den nu?</translation>
    </message>
    <message>
        <source>Can&apos;t close while experiments are being sent.</source>
        <translation>Det går inte att stänga medan mätningar skickas.</translation>
    </message>
</context>
<context>
    <name>MedWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Redigera etiketter</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Skriv ut alla</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Öka X-skalan</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Minska X-skalan</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Till början</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Till slutet</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Spara markerade</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Spara markerade i ny fil</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Öka Y-skalan</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Minska Y-skalan</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Skriv ut markerade</translation>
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
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Klipp ut markerade?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-filer (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Det gick inte att skriva filen %1.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Filen har ändrats.
Vill du spara ändringarna?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>Ändringarna kunde inte sparas. Fönstret förblir öppet så att de inte går förlorade.</translation>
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
        <translation>Sätt etiketter i början och slutet av påverkansområdena och bakgrundsområdena. Beräkningen ger den statistiska skillnaden mellan dessa områden. Lägg till en etikett med höger musknapp.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Beräkna</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Redigera etiketter</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Öka X-skalan</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Minska X-skalan</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Öka Y-skalan</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Minska Y-skalan</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Till början</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Till slutet</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Antal punkter</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Avvikelse S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Students t-test</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Mann–Whitneys U-test</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Miljöns aktivitetsnivå</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>rel. enh.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Början</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Slut</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hypoaktiv / geopatogen stress</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>Används inte</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Bromsar drastiskt, suger energi</translation>
    </message>
    <message>
        <source>&lt;25</source>
        <translation>&lt;25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Låg aktivitet</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditation</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Sänker ämnesomsättningen, lugnar</translation>
    </message>
    <message>
        <source>26-40</source>
        <translation>26-40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Normal aktivitet</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Sömn, återhämtning av energi, fritid</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Upprätthåller normal funktion</translation>
    </message>
    <message>
        <source>41-55</source>
        <translation>41-55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Hög aktivitet</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Arbete, idrott</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Aktiverar ämnesomsättningen</translation>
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
        <translation>Överaktivering, snabb utmattning</translation>
    </message>
    <message>
        <source>76-100</source>
        <translation>76-100</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Onormal</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Kaotiska förändringar av stressnivån</translation>
    </message>
    <message>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Typ av miljö</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Användning</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Påverkan på människan</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Miljöns aktivitetsnivå, rel. enh.</translation>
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
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Redigera etiketter</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Skriv ut alla</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Öka X-skalan</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Minska X-skalan</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Till början</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Till slutet</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Spara markerade</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Spara markerade i ny fil</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Öka Y-skalan</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Minska Y-skalan</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Skriv ut markerade</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analys</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Punktmoln</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Spela upp video</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Klipp ut markerade?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-filer (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Det gick inte att skriva filen %1.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Filen har ändrats.
Vill du spara ändringarna?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>Ändringarna kunde inte sparas. Fönstret förblir öppet så att de inte går förlorade.</translation>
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
        <translation>aug</translation>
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
        <translation>Yta</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitet</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>r.e.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>Ytavvikelse</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>Entropi</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Medelyta</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Personens grad av självförverkligande.</translation>
    </message>
    <message>
        <source>The person is confident and does not need to prove anything to anyone. He or she is concentrated on reaching a goal.</source>
        <translation>Personen är självsäker och behöver inte bevisa något för någon. Hen är inriktad på att nå ett mål.</translation>
    </message>
    <message>
        <source>The person needs to show or to prove himself or herself to society or to close people.</source>
        <translation>Personen behöver visa eller bevisa sig inför samhället eller närstående.</translation>
    </message>
    <message>
        <source>The person is very insecure about how others perceive him or her, or is in a panic because of changes in life.</source>
        <translation>Personen är mycket osäker på hur andra uppfattar hen, eller är i panik på grund av förändringar i livet.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>Personen är deprimerad eller så trött att hen inte bryr sig om vem som tycker vad om hen.</translation>
    </message>
    <message>
        <source>The need to show oneself as a specialist or a leader in the social sphere.</source>
        <translation>Behovet att visa sig som specialist eller ledare i det sociala livet.</translation>
    </message>
    <message>
        <source>The need to prove something to oneself or to close people.</source>
        <translation>Behovet att bevisa något för sig själv eller för närstående.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Stabilitet i den sociala självuppfattningen, trivsel i den sociala miljön.</translation>
    </message>
    <message>
        <source>The person is relaxed, trusts life and is content with the level of comfort around him or her.</source>
        <translation>Personen är avslappnad, litar på livet och är nöjd med tryggheten omkring sig.</translation>
    </message>
    <message>
        <source>The person has several equally important tasks and is not sure of success.</source>
        <translation>Personen har flera lika viktiga uppgifter och är osäker på om hen ska lyckas.</translation>
    </message>
    <message>
        <source>The person is under stress from a loss of security or from global changes in life.</source>
        <translation>Personen är stressad av förlorad trygghet eller av genomgripande förändringar i livet.</translation>
    </message>
    <message>
        <source>The person is tired and exhausted and has no strength to improve his or her comfort or relations.</source>
        <translation>Personen är trött och utmattad och orkar inte förbättra sin trygghet eller sina relationer.</translation>
    </message>
    <message>
        <source>The need for an active, friendly outer atmosphere for work or creativity.</source>
        <translation>Behovet av en aktiv, vänlig omgivning för arbete eller kreativitet.</translation>
    </message>
    <message>
        <source>The need for comfort for oneself and one&apos;s loved ones, for solitude or for tactile contact.</source>
        <translation>Behovet av trygghet för sig själv och sina nära, av ensamhet eller av fysisk kontakt.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Situationskontroll.</translation>
    </message>
    <message>
        <source>The person is at peace and needs no control, or controls a concrete situation.</source>
        <translation>Personen är i frid och behöver ingen kontroll, eller kontrollerar en konkret situation.</translation>
    </message>
    <message>
        <source>Too many changes happen at once; the randomness of events is high.</source>
        <translation>För många förändringar sker samtidigt; händelsernas slumpmässighet är hög.</translation>
    </message>
    <message>
        <source>The person is in a panic from an irrational fear or from adverse events beyond control.</source>
        <translation>Personen är i panik på grund av en irrationell rädsla eller av ogynnsamma händelser utom hens kontroll.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>Personen är trött, möjligen psykoemotionellt utmattad. Situationskontroll är omöjlig.</translation>
    </message>
    <message>
        <source>The need for management and control in society.</source>
        <translation>Behovet av ledning och kontroll i samhället.</translation>
    </message>
    <message>
        <source>The need for management and control in the family.</source>
        <translation>Behovet av ledning och kontroll i familjen.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Emotionell labilitet.</translation>
    </message>
    <message>
        <source>The person is satisfied with emotional contact; the attention rests on a concrete object.</source>
        <translation>Personen är nöjd med den emotionella kontakten; uppmärksamheten vilar på ett konkret objekt.</translation>
    </message>
    <message>
        <source>The person has a mobile character, or several emotionally demanding objects at once.</source>
        <translation>Personen har ett rörligt temperament eller flera känslomässigt krävande objekt samtidigt.</translation>
    </message>
    <message>
        <source>Severe stress, panic, an unstable psycho-emotional state.</source>
        <translation>Svår stress, panik, ett instabilt psykoemotionellt tillstånd.</translation>
    </message>
    <message>
        <source>The person is tired and depressed, shows no emotion and seeks no support.</source>
        <translation>Personen är trött och nedstämd, visar inga känslor och söker inget stöd.</translation>
    </message>
    <message>
        <source>An occupation or an idea of care and love for people in general.</source>
        <translation>En sysselsättning eller idé som handlar om omsorg och kärlek till människor i allmänhet.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Det finns särskilda närstående som personen känner allt för och av vilka hen väntar sig varma känslor tillbaka.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Kommunikationsberedskap.</translation>
    </message>
    <message>
        <source>The person is in harmony: there is no need for communication, but no refusal of it either.</source>
        <translation>Personen är i harmoni: det finns inget behov av kommunikation, men inte heller någon ovilja mot den.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and an unreadiness for it, or a lack of communication.</source>
        <translation>En konflikt mellan behovet att kommunicera och bristande beredskap för det, eller brist på kommunikation.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and an unreadiness for it, causing panic.</source>
        <translation>En stark konflikt mellan behovet att kommunicera och bristande beredskap för det, som orsakar panik.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>Personen är mycket trött, möjligen psykoemotionellt utmattad, och inte redo för kommunikation.</translation>
    </message>
    <message>
        <source>The need to communicate with society.</source>
        <translation>Behovet att kommunicera med samhället.</translation>
    </message>
    <message>
        <source>The need to communicate only with close people or on one topic.</source>
        <translation>Behovet att kommunicera bara med närstående eller om ett ämne.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Balans mellan medvetet och undermedvetet.</translation>
    </message>
    <message>
        <source>The person is calm, has no anxieties and no life-changing decisions pending.</source>
        <translation>Personen är lugn, har inga bekymmer och inga livsavgörande beslut framför sig.</translation>
    </message>
    <message>
        <source>The person is anxious about an undetermined danger or about many disturbing objects.</source>
        <translation>Personen är orolig för en obestämd fara eller för många oroande saker.</translation>
    </message>
    <message>
        <source>The person is prone to panic attacks; the state of anxiety is unstable.</source>
        <translation>Personen är benägen att få panikattacker; ångesttillståndet är instabilt.</translation>
    </message>
    <message>
        <source>An irrational fear of one object, or a decision forced without the data it needs.</source>
        <translation>En irrationell rädsla för ett objekt, eller ett beslut som tvingas fram utan nödvändiga uppgifter.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in society or at work.</source>
        <translation>Att förutse utvecklingen vid osäkerhet i samhället eller på arbetet.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in personal goals, or an intuitive sensing of a close person.</source>
        <translation>Att förutse utvecklingen vid osäkerhet kring personliga mål, eller en intuitiv känsla för en närstående.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Graden av intellektuell koncentration.</translation>
    </message>
    <message>
        <source>The person is focused on a task that needs intellectual concentration.</source>
        <translation>Personen är fokuserad på en uppgift som kräver intellektuell koncentration.</translation>
    </message>
    <message>
        <source>The person is mobile by nature, or has several equal intellectual tasks at once.</source>
        <translation>Personen är rörlig till sin natur eller har flera likvärdiga intellektuella uppgifter samtidigt.</translation>
    </message>
    <message>
        <source>The person is deconcentrated and absent-minded from stress, illness or substances.</source>
        <translation>Personen är okoncentrerad och tankspridd på grund av stress, sjukdom eller substanser.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>Personen är mycket trött och inte i stånd till intellektuell aktivitet.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>Behovet av intellektuell koncentration på en uppgift för affärsmässiga eller samhällsviktiga syften.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>Behovet av intellektuell koncentration på en uppgift för personliga syften, eller uppdraget engagerar personen.</translation>
    </message>
    <message>
        <source>Stable psychodynamics: a harmonious, stable state; the person is concentrated on one goal.&lt;br&gt;</source>
        <translation>Stabil psykodynamik: ett harmoniskt, stabilt tillstånd; personen är inriktad på ett mål.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Mobile psychodynamics: the person is busy with many tasks or emotionally significant objects at once.&lt;br&gt;</source>
        <translation>Rörlig psykodynamik: personen är upptagen av många uppgifter eller känslomässigt viktiga objekt samtidigt.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unstable psychodynamics: high lability, a weak nervous system, motives that jump from one to another.&lt;br&gt;</source>
        <translation>Instabil psykodynamik: hög labilitet, ett svagt nervsystem, motiv som hoppar från det ena till det andra.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement. Intensive physical activity is needed.</source>
        <translation>Hyperaktivitet och stark emotionell upphetsning. Intensiv fysisk aktivitet behövs.</translation>
    </message>
    <message>
        <source>The person finds it easy to rise and to act.</source>
        <translation>Personen har lätt att komma igång och handla.</translation>
    </message>
    <message>
        <source>The person is highly inhibited: a meditative state, deep concentration or severe fatigue. Mild activity is needed.</source>
        <translation>Personen är starkt hämmad: ett meditativt tillstånd, djup koncentration eller svår trötthet. Lätt aktivitet behövs.</translation>
    </message>
    <message>
        <source>The person is inclined to sedentary, concentrated work.</source>
        <translation>Personen är benägen till stillasittande, koncentrerat arbete.</translation>
    </message>
    <message>
        <source>The processes of arousal and inhibition are balanced.</source>
        <translation>Excitations- och hämningsprocesserna är i balans.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Psykodynamikens nivå</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodynamiska egenskaper</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Dominans av excitationsprocesser</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Dominans av hämningsprocesser</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Preparing your results</source>
        <translation>Dina resultat förbereds</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Ha tålamod. Det här kan ta en liten stund.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Räknar om fingrar</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Mätning</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Kalibreringsdata saknas eller är inaktuella. Gör en kalibrering.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrera</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Miljö</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Fullständig skanning</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Lägg din &lt;b&gt;högra tumme (1R)&lt;/b&gt; på elektroden.&lt;br /&gt;&lt;br /&gt;Tryck sedan på knappen &lt;b&gt;SCAN&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresskanning</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Lägg din &lt;b&gt;högra tumme&lt;/b&gt; på enhetens lins och tryck på blanksteg eller klicka på &lt;b&gt;Skanna&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Ett finger</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Lägg föremålet på enhetens lins och tryck på blanksteg eller klicka på &lt;b&gt;Skanna&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Lägg till anteckning</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Välj vilket finger som ska skannas</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skanna</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Skanningsserie</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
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
        <translation> sekunder</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Vänta…</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Automatisk rensning</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Ellips uppåt</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analysera</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Inställningar…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energi (C)</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Skanningen är klar. Klicka på &lt;b&gt;Analysera&lt;/b&gt; för att skicka in den.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Vänta %1 sekunder…</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Lägg &lt;b&gt;%1&lt;/b&gt; på enhetens lins och tryck på blanksteg eller klicka på &lt;b&gt;Skanna&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Fel vid beräkning av data. Försök igen.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Ta bort fingerbilden?</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Välj mappen med fingerbilder</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Byta aktuellt finger och räkna om?</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hela bilden</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vänta. Bakgrunden utvärderas.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Sattrel scan offline and log into the %1 software to view results.</source>
        <translation>Beräkning och visning är inte tillgängliga i offlineläge. Gör Sattrel-skanningen offline och logga in i %1-programmet för att se resultaten.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Stoppa mätningen?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Ange en etikett</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Kalibreringen misslyckades!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Kontrollera metallcylinderns läge och kalibreringskabelns båda kontaktändar och försök igen. Om meddelandet visas igen, kontakta din återförsäljare.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Ta ut metallcylinderinsatsen, vädra utrymmet runt glaselektroden och sätt tillbaka metallcylinderinsatsen.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Nästa cykel startar om %n sekund</numerusform>
            <numerusform>Nästa cykel startar om %n sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Ingen bild</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Kalibreringen är klar.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>Enheten har återställts.</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Det går inte att hitta din %1-enhet!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Anslut enheten till datorn nu.</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Fläkt</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Välj enhet</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Fläkt (%1)</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Lägg till etikett</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet: a recording stopped now is not kept. Stop experiment ?</source>
        <translation>Ingenting har spelats in ännu: en inspelning som stoppas nu sparas inte. Stoppa mätningen?</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Enhetsinformation</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Sätt in metallcylindern i enhetens linsfönster och klicka på &lt;b&gt;Starta&lt;/b&gt;. Rengör glasytorna med en torr duk före kalibreringen.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Förhandsgranskning av bild</translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>Ny mätning</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Offlineläge</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Ange namnet på personen eller miljön:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Ange namn, födelsedatum och kön för en befintlig användare exakt som uppgifterna står i ditt konto. Om uppgifter för en ny användare anges i fälten för &quot;Arbeta offline&quot; skapas en ny profil automatiskt vid nästa inloggning.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Börja skriva…</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Födelsedatum</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Kön</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Kvinna</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Välj skanningstyp:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Fullständig skanning</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresskanning</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Skanning av ett finger</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Miljö</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Importera gammal</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Ytterligare information</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Ange ett namn</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Skanningen har sparats. Logga in i programmet och klicka på &lt;b&gt;Ladda upp&lt;/b&gt; för att se resultaten.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Stoppa mätningen.</translation>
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
        <translation>Fingrar</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Spara alla bilder</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hela bilden</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametrar)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(fingrar)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-filer (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(statistik)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Välj en mapp där bilderna ska sparas</translation>
    </message>
    <message>
        <source>(%1 finger %2)</source>
        <translation>(finger %1, %2)</translation>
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
        <translation>Mycket låg</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Mycket hög</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>Hjärt-kärlsystemet</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Hjärta</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>Tjocktarm – nedåtgående</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>Tjocktarm – sigmoideum</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Ändtarm</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Blindtarm</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>Tjocktarm – uppåtgående</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>Tjocktarm – tvärgående</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Tolvfingertarm</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Krumtarm</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Tomtarm</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Bukspottkörtel</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Lever</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Gallblåsa</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hypofys</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Sköldkörtel</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>Binjurar</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Ryggrad – halsdel</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Ryggrad – bröstdel</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Ryggrad – ländrygg</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Korsben</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Svanskota, lilla bäckenet</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Urogenitalsystem</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Njurar</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Öron, näsa, käkhåla</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>Svalg, struphuvud, luftstrupe</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Appendix</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Hjärnzon (kärl)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Andningsorgan</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Kranskärl</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>Bröstzon</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Tallkottkörtel</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hypotalamus</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Nervsystem</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Immunförsvar</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Mjälte</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Höger öga</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Vänster öga</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>Käke, tänder</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Hjärnzon (cortex)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Bukzon</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Ögon</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>Prostata</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>Urogenitalsystem (vänster)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>Urogenitalsystem (höger)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Vänster njure</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Höger njure</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>Andningsorgan (vänster)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>Andningsorgan (höger)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>Bröstzon (vänster)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>Bröstzon (höger)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Huvud</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>Endokrina systemet</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>Rörelseapparaten</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>Matsmältningssystemet</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>Hjärtats yin</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Lungornas yin</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Leverns yin</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Mjältens yin</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Njurarnas yin</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Hjärtsäckens yin</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Tunntarmens yang</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Tjocktarmens yang</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Gallblåsans yang</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Magsäckens yang</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Trippelvärmarens yang</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Urinblåsans yang</translation>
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
        <translation>Svanskota</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Första framtand (höger övre, central)</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Andra framtand (höger övre, lateral)</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Hörntand (höger övre)</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Första premolar (höger övre)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Andra premolar (höger övre)</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>Första molar (höger övre)</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>Andra molar (höger övre)</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Tredje molar (visdomstand)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Första framtand (vänster övre, central)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Första framtand (vänster övre, lateral)</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>Hörntand</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Första premolar (vänster övre)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Andra premolar (vänster övre)</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>Första molar (vänster övre)</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>Andra molar (vänster övre)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>Framtand (vänster nedre, central)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Framtand (vänster nedre, lateral)</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Hörntand (vänster nedre)</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Första premolar (vänster nedre)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Andra premolar (vänster nedre)</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>Första molar (vänster nedre)</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>Andra molar (vänster nedre)</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Framtand (höger nedre, central)</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Andra framtand (höger nedre, lateral)</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Hörntand (höger nedre)</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Första premolar (höger nedre)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Andra premolar (höger nedre)</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>Första molar (höger nedre)</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>Andra molar (höger nedre)</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Bröstkörtlar, andningsorgan</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Hjärtats yin</translation>
    </message>
    <message>
        <source>Element: Fire</source>
        <translation>Element: eld</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Hjärt-kärlsystemet</translation>
    </message>
    <message>
        <source>Cerebral cortex</source>
        <translation>Hjärnbarken</translation>
    </message>
    <message>
        <source>Hypothalamus and hypophysis</source>
        <translation>Hypotalamus och hypofys</translation>
    </message>
    <message>
        <source>Vegetative organs</source>
        <translation>Vegetativa organ</translation>
    </message>
    <message>
        <source>Perspiration, smell perception</source>
        <translation>Svettning, luktförnimmelse</translation>
    </message>
    <message>
        <source>Maximum activity 11-13 h, minimum activity 23-1 h</source>
        <translation>Högst aktivitet kl. 11–13, lägst aktivitet kl. 23–1</translation>
    </message>
    <message>
        <source>The heart rules the blood and its vessels and houses the mind.</source>
        <translation>Hjärtat styr blodet och blodkärlen och hyser sinnet.</translation>
    </message>
    <message>
        <source>Physical Imbalances: palpitations, chest pain, poor circulation, restless sleep, excessive sweating.</source>
        <translation>Fysisk obalans: hjärtklappning, bröstsmärta, dålig cirkulation, orolig sömn, kraftig svettning.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anxiety, agitation, lack of joy, difficulty expressing feelings.</source>
        <translation>Emotionell obalans: oro, rastlöshet, brist på glädje, svårt att uttrycka känslor.</translation>
    </message>
    <message>
        <source>When Balanced: joy, warmth, clear thinking, openness to others.</source>
        <translation>I balans: glädje, värme, klart tänkande, öppenhet mot andra.</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Lungornas yin</translation>
    </message>
    <message>
        <source>Element: Metal</source>
        <translation>Element: metall</translation>
    </message>
    <message>
        <source>Circulation of liquids and energy</source>
        <translation>Cirkulation av vätskor och energi</translation>
    </message>
    <message>
        <source>Remove endogenous toxins and excess of mucus via lungs and skin</source>
        <translation>Avlägsnar endogena gifter och överskott av slem via lungor och hud</translation>
    </message>
    <message>
        <source>Control of skin and hair state</source>
        <translation>Styr hudens och hårets tillstånd</translation>
    </message>
    <message>
        <source>Partial control of parasympathetic nervous system</source>
        <translation>Delvis styrning av det parasympatiska nervsystemet</translation>
    </message>
    <message>
        <source>Maximum activity 3-5 h, minimum activity 15-17 h</source>
        <translation>Högst aktivitet kl. 3–5, lägst aktivitet kl. 15–17</translation>
    </message>
    <message>
        <source>Physical Imbalances: cough, shortness of breath, frequent colds, dry skin, weak voice.</source>
        <translation>Fysisk obalans: hosta, andfåddhet, täta förkylningar, torr hud, svag röst.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: grief, sadness, holding on to the past.</source>
        <translation>Emotionell obalans: sorg, ledsnad, att hålla fast vid det förflutna.</translation>
    </message>
    <message>
        <source>When Balanced: openness, acceptance, the ability to let go.</source>
        <translation>I balans: öppenhet, acceptans, förmågan att släppa taget.</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Leverns yin</translation>
    </message>
    <message>
        <source>Element: Wood</source>
        <translation>Element: trä</translation>
    </message>
    <message>
        <source>Metabolism and regeneration</source>
        <translation>Ämnesomsättning och återuppbyggnad</translation>
    </message>
    <message>
        <source>Keep body energy in balance</source>
        <translation>Håller kroppens energi i balans</translation>
    </message>
    <message>
        <source>Regulate blood flow in compliance with physiological activity</source>
        <translation>Reglerar blodflödet efter den fysiska aktiviteten</translation>
    </message>
    <message>
        <source>State of tendon and ligaments of joint</source>
        <translation>Senornas och ledbandens tillstånd</translation>
    </message>
    <message>
        <source>Partial control of eyes and subcortical parts of brain</source>
        <translation>Delvis styrning av ögonen och hjärnans subkortikala delar</translation>
    </message>
    <message>
        <source>Maximum activity 1-3 h, minimum activity 13-15 h</source>
        <translation>Högst aktivitet kl. 1–3, lägst aktivitet kl. 13–15</translation>
    </message>
    <message>
        <source>Physical Imbalances: headaches, tense muscles and tendons, tired eyes, digestive upset.</source>
        <translation>Fysisk obalans: huvudvärk, spända muskler och senor, trötta ögon, matsmältningsbesvär.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anger, irritability, frustration.</source>
        <translation>Emotionell obalans: ilska, irritabilitet, frustration.</translation>
    </message>
    <message>
        <source>When Balanced: patience, planning, kindness, flexibility.</source>
        <translation>I balans: tålamod, planering, vänlighet, flexibilitet.</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Mjältens yin</translation>
    </message>
    <message>
        <source>Element: Earth</source>
        <translation>Element: jord</translation>
    </message>
    <message>
        <source>Digestion and intestinal uptake of nutrients</source>
        <translation>Matsmältning och tarmens upptag av näringsämnen</translation>
    </message>
    <message>
        <source>Distribution of energy (taken from food)</source>
        <translation>Fördelning av energi (från maten)</translation>
    </message>
    <message>
        <source>Transportation of liquids</source>
        <translation>Transport av vätskor</translation>
    </message>
    <message>
        <source>Blood and muscles state</source>
        <translation>Blodets och musklernas tillstånd</translation>
    </message>
    <message>
        <source>Anabolic hormones</source>
        <translation>Anabola hormoner</translation>
    </message>
    <message>
        <source>Maximum activity 9-11 h, minimum activity 21-23 h</source>
        <translation>Högst aktivitet kl. 9–11, lägst aktivitet kl. 21–23</translation>
    </message>
    <message>
        <source>Physical Imbalances: poor appetite, bloating, fatigue, weak muscles, easy bruising.</source>
        <translation>Fysisk obalans: dålig aptit, uppblåsthet, trötthet, svaga muskler, lätt att få blåmärken.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, overthinking, self-doubt.</source>
        <translation>Emotionell obalans: oro, grubblande, självtvivel.</translation>
    </message>
    <message>
        <source>When Balanced: groundedness, care for others, clear focus.</source>
        <translation>I balans: jordnärhet, omsorg om andra, tydligt fokus.</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Njurarnas yin</translation>
    </message>
    <message>
        <source>Element: Water</source>
        <translation>Element: vatten</translation>
    </message>
    <message>
        <source>Urogenital functions</source>
        <translation>Urogenitala funktioner</translation>
    </message>
    <message>
        <source>State of bones and nerve tissue</source>
        <translation>Skelettets och nervvävnadens tillstånd</translation>
    </message>
    <message>
        <source>Reproductive functions</source>
        <translation>Fortplantningsfunktioner</translation>
    </message>
    <message>
        <source>The left meridian corresponds mainly to the urogenital system, the right one to the genital and hormone systems</source>
        <translation>Den vänstra meridianen motsvarar främst urogenitalsystemet, den högra köns- och hormonsystemet</translation>
    </message>
    <message>
        <source>Maximum activity 17-19 h, minimum activity 5-7 h</source>
        <translation>Högst aktivitet kl. 17–19, lägst aktivitet kl. 5–7</translation>
    </message>
    <message>
        <source>Physical Imbalances: lower back pain, cold limbs, frequent urination, low stamina.</source>
        <translation>Fysisk obalans: smärta i ländryggen, kalla händer och fötter, täta urineringar, låg uthållighet.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, insecurity, lack of willpower.</source>
        <translation>Emotionell obalans: rädsla, osäkerhet, bristande viljestyrka.</translation>
    </message>
    <message>
        <source>When Balanced: courage, determination, calm strength.</source>
        <translation>I balans: mod, beslutsamhet, lugn styrka.</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Hjärtsäckens yin</translation>
    </message>
    <message>
        <source>Regulatory influence to cardiovascular system</source>
        <translation>Reglerande inverkan på hjärt-kärlsystemet</translation>
    </message>
    <message>
        <source>Anabolic processes</source>
        <translation>Anabola processer</translation>
    </message>
    <message>
        <source>State of vessels</source>
        <translation>Blodkärlens tillstånd</translation>
    </message>
    <message>
        <source>Maximum activity 19-21 h, minimum activity 7-9 h</source>
        <translation>Högst aktivitet kl. 19–21, lägst aktivitet kl. 7–9</translation>
    </message>
    <message>
        <source>Physical Imbalances: chest tightness, irregular pulse, circulation problems.</source>
        <translation>Fysisk obalans: tryck över bröstet, oregelbunden puls, cirkulationsproblem.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: vulnerability, difficulty trusting, guardedness in relationships.</source>
        <translation>Emotionell obalans: sårbarhet, svårt att lita på andra, reserverad i relationer.</translation>
    </message>
    <message>
        <source>When Balanced: warm relationships, healthy boundaries, emotional security.</source>
        <translation>I balans: varma relationer, sunda gränser, emotionell trygghet.</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Tunntarmens yang</translation>
    </message>
    <message>
        <source>Digestion in duodenum and thin bowel</source>
        <translation>Matsmältning i tolvfingertarmen och tunntarmen</translation>
    </message>
    <message>
        <source>Intestinal absorption of water in bowel</source>
        <translation>Tarmens upptag av vatten</translation>
    </message>
    <message>
        <source>Functions of sympathetic system</source>
        <translation>Det sympatiska systemets funktioner</translation>
    </message>
    <message>
        <source>Maximum activity 13-15 h, minimum activity 1-3 h</source>
        <translation>Högst aktivitet kl. 13–15, lägst aktivitet kl. 1–3</translation>
    </message>
    <message>
        <source>Physical Imbalances: abdominal pain, poor absorption, shoulder and neck tension.</source>
        <translation>Fysisk obalans: buksmärtor, dåligt näringsupptag, spänningar i axlar och nacke.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: confusion, difficulty telling what matters from what does not.</source>
        <translation>Emotionell obalans: förvirring, svårt att skilja det viktiga från det oviktiga.</translation>
    </message>
    <message>
        <source>When Balanced: clear judgement, good discernment.</source>
        <translation>I balans: klart omdöme, god urskillning.</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Tjocktarmens yang</translation>
    </message>
    <message>
        <source>Ensure elimination of food wastes, endotoxins and excess of mucus via thick bowel</source>
        <translation>Sörjer för utsöndring av matrester, endotoxiner och överskott av slem via tjocktarmen</translation>
    </message>
    <message>
        <source>Take part in urogenital system work</source>
        <translation>Deltar i urogenitalsystemets arbete</translation>
    </message>
    <message>
        <source>Maximum activity 5-7 h, minimum activity 17-19 h</source>
        <translation>Högst aktivitet kl. 5–7, lägst aktivitet kl. 17–19</translation>
    </message>
    <message>
        <source>Physical Imbalances: constipation or loose stools, skin problems, sinus congestion.</source>
        <translation>Fysisk obalans: förstoppning eller lös avföring, hudproblem, täppta bihålor.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: rigidity, holding on, difficulty letting go.</source>
        <translation>Emotionell obalans: stelhet, att hålla fast, svårt att släppa taget.</translation>
    </message>
    <message>
        <source>When Balanced: release, renewal, a sense of order.</source>
        <translation>I balans: frigörelse, förnyelse, en känsla för ordning.</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Gallblåsans yang</translation>
    </message>
    <message>
        <source>Functions of cholecyst</source>
        <translation>Gallblåsans funktioner</translation>
    </message>
    <message>
        <source>Partial control of subcortical parts of brain</source>
        <translation>Delvis styrning av hjärnans subkortikala delar</translation>
    </message>
    <message>
        <source>Maximum activity 23-1 h, minimum activity 11-13 h</source>
        <translation>Högst aktivitet kl. 23–1, lägst aktivitet kl. 11–13</translation>
    </message>
    <message>
        <source>Physical Imbalances: side headaches, poor digestion of fats, stiff hips and joints.</source>
        <translation>Fysisk obalans: huvudvärk vid tinningarna, dålig fettsmältning, stela höfter och leder.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: indecision, resentment, timidity.</source>
        <translation>Emotionell obalans: obeslutsamhet, förbittring, blyghet.</translation>
    </message>
    <message>
        <source>When Balanced: decisiveness, initiative, good judgement.</source>
        <translation>I balans: beslutsamhet, initiativförmåga, gott omdöme.</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Magsäckens yang</translation>
    </message>
    <message>
        <source>Functions of stomach</source>
        <translation>Magsäckens funktioner</translation>
    </message>
    <message>
        <source>Metabolism of connective tissue</source>
        <translation>Bindvävens ämnesomsättning</translation>
    </message>
    <message>
        <source>Maximum activity 7-9 h, minimum activity 19-21 h</source>
        <translation>Högst aktivitet kl. 7–9, lägst aktivitet kl. 19–21</translation>
    </message>
    <message>
        <source>Physical Imbalances: heartburn, nausea, irregular appetite, heaviness after meals.</source>
        <translation>Fysisk obalans: halsbränna, illamående, oregelbunden aptit, tyngdkänsla efter måltider.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, feeling unsupported, restlessness.</source>
        <translation>Emotionell obalans: oro, känsla av att sakna stöd, rastlöshet.</translation>
    </message>
    <message>
        <source>When Balanced: contentment, reliability, a nourishing attitude.</source>
        <translation>I balans: belåtenhet, pålitlighet, en omhändertagande hållning.</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Trippelvärmarens yang</translation>
    </message>
    <message>
        <source>Retrieve energy</source>
        <translation>Utvinner energi</translation>
    </message>
    <message>
        <source>Catabolism</source>
        <translation>Katabolism</translation>
    </message>
    <message>
        <source>Related to hormonal system</source>
        <translation>Kopplad till hormonsystemet</translation>
    </message>
    <message>
        <source>Maximum activity 21-23 h, minimum activity 9-11 h</source>
        <translation>Högst aktivitet kl. 21–23, lägst aktivitet kl. 9–11</translation>
    </message>
    <message>
        <source>Physical Imbalances: swings of body temperature, swelling, hormonal irregularities.</source>
        <translation>Fysisk obalans: svängningar i kroppstemperaturen, svullnad, hormonella oregelbundenheter.</translation>
    </message>
    <message>
        <source>When Balanced: even warmth, good adaptation, harmony between the parts of the body.</source>
        <translation>I balans: jämn värme, god anpassning, harmoni mellan kroppens delar.</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Urinblåsans yang</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Njurar</translation>
    </message>
    <message>
        <source>Maximum activity 3pm – 5pm</source>
        <translation>Högst aktivitet kl. 15–17</translation>
    </message>
    <message>
        <source>Physical Imbalances: back and neck stiffness, urinary problems, headaches at the back of the head.</source>
        <translation>Fysisk obalans: stel rygg och nacke, urinvägsbesvär, huvudvärk i bakhuvudet.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, impatience, jealousy.</source>
        <translation>Emotionell obalans: rädsla, otålighet, svartsjuka.</translation>
    </message>
    <message>
        <source>When Balanced: endurance, calm, steady energy.</source>
        <translation>I balans: uthållighet, lugn, jämn energi.</translation>
    </message>
    <message>
        <source>Control:</source>
        <translation>Kontroll:</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Utskriftsformat</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Sidstorlek</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marginaler</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Överkant</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Nederkant</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Sidnummer</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Visa sidnummer</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Vertikal position</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Horisontell position</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitten</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Teckenstorlek</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Sidhuvud och sidfot</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Sidhuvud</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Läs in</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredd</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Sidfot</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Tom</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1 × %2 mm (%3 × %4 tum)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 tum</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Välj en bild</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG-filer (*.jpg *jpeg)
PNG-filer (*.png)</translation>
    </message>
</context>
<context>
    <name>ParametersWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Fingrar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Visa originalbild</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energipalett</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalett</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analys av energiskanning</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametrar)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(analys av energiskanning)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-filer (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(fingrar)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Livsstil</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakran</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshor</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Kotor</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Tänder</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organ och system</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Fingrar och sektorer</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Markera minst ett alternativ</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshor</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organ och system</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Fingrar och sektorer</translation>
    </message>
</context>
<context>
    <name>PlaceholderLoginDialog</name>
    <message>
        <source>Welcome to %1</source>
        <translation>Välkommen till %1</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Logga in</translation>
    </message>
</context>
<context>
    <name>PlaceholderMainWindow</name>
    <message>
        <source>Log out</source>
        <translation>Logga ut</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>Listan är tom</translation>
    </message>
</context>
<context>
    <name>ProgramWindowsModule</name>
    <message>
        <source>The program&apos;s windows cannot be loaded (%1). Please install the program again.</source>
        <translation>Programmets fönster kan inte läsas in (%1). Installera om programmet.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Allmänt&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Filnamn&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Skapad&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ändrad&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Användarinformation&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Namn&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kön&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Kvinna</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Födelsedatum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Lägg till anteckning&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Ange ett namn</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Not enough free disk space</source>
        <translation>Inte tillräckligt med ledigt diskutrymme</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 behöver mer ledigt utrymme. Frigör diskutrymme genom att ta bort gamla eller onödiga filer.

Ledigt utrymme %2 (%3)</translation>
    </message>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Spara som PDF</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-filer (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Excel-filer (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportera till CSV</translation>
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
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Stäng utan att spara</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No updater program is installed.</source>
        <translation>Inget uppdateringsprogram är installerat.</translation>
    </message>
    <message>
        <source>The updater program %1 was not found or cannot be run.</source>
        <translation>Uppdateringsprogrammet %1 hittades inte eller kan inte köras.</translation>
    </message>
    <message>
        <source>The updater program %1 could not be started: %2</source>
        <translation>Uppdateringsprogrammet %1 kunde inte startas: %2</translation>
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
        <translation>Spara</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Förkasta</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Återställ standardvärden</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Välj…</translation>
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
        <translation>Fler…</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Enheten är ansluten</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Enheten är frånkopplad</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Ansluter till värden</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Fjärranslutning upprättad</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Fjärranslutning stängd</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Anslutningsfel: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Läser byte… %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Skriver byte… %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Anger parametrar för bildbehandling…</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>Nedladdningen avbröts efter %1 av %2 byte.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_se.html</translation>
    </message>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_se.html</translation>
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
        <translation>Behåll proportioner</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>Ändra bildstorlek</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>Bildbredd</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Bildhöjd</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>R</source>
        <comment>Side</comment>
        <translation>H</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Every 1 second</source>
        <translation>Varje sekund</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>Var %1:e sekund</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Kontrollera internetanslutningen.</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Det går inte att skapa mätningen på servern. Kontakta administratören.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Ogiltigt inloggningsnamn eller lösenord. Försök igen.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Fel lösenord, försök igen.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Åtkomst nekad.</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Fel vid anslutning till servern.
Kontrollera internetanslutningen.</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamik</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>The image size of the device changed: the video of this recording ends here.</source>
        <translation>Enhetens bildstorlek har ändrats: videon för den här inspelningen slutar här.</translation>
    </message>
    <message>
        <source>Nothing was recorded: the recording ended before its first sample, while the background was still being evaluated.</source>
        <translation>Inget spelades in: inspelningen avslutades före det första mätvärdet, medan bakgrunden fortfarande utvärderades.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Slut</translation>
    </message>
    <message>
        <source>The server did not take the recording: %1 The recording is kept as an offline scan and can be uploaded later.</source>
        <translation>Servern tog inte emot inspelningen: %1 Inspelningen sparas som offlineskanning och kan laddas upp senare.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Fel vid anslutning till servern. Kontrollera internetanslutningen.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Mätdata var felaktiga och kan inte beräknas.</translation>
    </message>
    <message>
        <source>The server refused it (error code %1).</source>
        <translation>Servern nekade den (felkod %1).</translation>
    </message>
    <message>
        <source>The server did not take the last recording: %1 It is kept as an offline scan and can be uploaded later.</source>
        <translation>Servern tog inte emot den senaste inspelningen: %1 Den sparas som offlineskanning och kan laddas upp senare.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Välj enhet</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Välj i listan:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Enhetstyp</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Enhetsnamn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Vald enhet:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Välj en lämplig enhet</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Ange mappnamn</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Välj en giltig mapp</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuellt</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ljust</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mörkt</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Stora verktygsfältsikoner</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakran</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervcentra</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Färgad vy</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Enkel vy</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Kurvor</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Färger</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Diagramparametrar</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Teckenstorlek</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Skalindelning</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Visa sekunder</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Visa punkter</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>Huvudflikar</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>Jämförelseflikar</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Etikettfärg</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Markeringsfärg</translation>
    </message>
</context>
<context>
    <name>SettingsWidgets</name>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Dela bild</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Länk</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Error sharing.</source>
        <translation>Fel vid delning.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Filen %1 kunde inte sparas.</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Small Editor Form</source>
        <translation>Liten redigerare</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Teckensnitt</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Välj teckensnitt</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fet</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Vänsterjustera</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrera</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Högerjustera</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Teckenfärg</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Bakgrund</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <source>Lifestyle</source>
        <translation>Livsstil</translation>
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
        <translation>Överkäke</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Underkäke</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>Födelsedatum</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Datumintervall:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Automatisk skalning</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorytmer</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Fysisk cykel</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Emotionell cykel</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intellektuell cykel</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Justera enhet</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>the update list address must be https (plain http only on this computer)</source>
        <translation>adressen till uppdateringslistan måste vara https (vanlig http bara på den här datorn)</translation>
    </message>
    <message>
        <source>The new version could not be installed automatically.</source>
        <translation>Den nya versionen kunde inte installeras automatiskt.</translation>
    </message>
    <message>
        <source>You can download it from %1</source>
        <translation>Du kan ladda ned den från %1</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Programuppdatering</translation>
    </message>
    <message>
        <source>there is no update list address</source>
        <translation>det finns ingen adress till uppdateringslistan</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Inte uppladdad</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Laddar upp…</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Uppladdad</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Offlinemätningar</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Ladda upp</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Fel vid inläsning av filen %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Fel vid anslutning till servern. Kontrollera internetanslutningen.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Ogiltigt inloggningsnamn eller lösenord. Försök igen.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Fel lösenord, försök igen.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Mätdata var felaktiga och kan inte beräknas.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Åtkomst nekad.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Kontrollera internetanslutningen.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Ta bort mätningen?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Fel när filen %1 skulle sparas</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Full Scan</source>
        <translation>Fullständig skanning</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresskanning</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Ett finger</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Miljö</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analys</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analys av energiskanning</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Kotor</translation>
    </message>
</context>
<context>
    <name>VantraReport</name>
    <message>
        <source>List empty</source>
        <translation>Listan är tom</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>Totalt</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Videor</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>Totalt antal filer 100 / Storlek 400 MB / Ledigt utrymme 10 GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Exportera bildrutor</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Vänta medan bildrutorna exporteras</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Totalt antal filer: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Ledigt utrymme: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Välj en mapp där videon ska sparas</translation>
    </message>
    <message>
        <source>These videos could not be saved to &quot;%1&quot;:</source>
        <translation>Följande videor kunde inte sparas i &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Ta bort filen?</translation>
    </message>
    <message>
        <source>These videos could not be deleted:</source>
        <translation>Följande videor kunde inte tas bort:</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Fel vid export av bildrutor för filen &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Frames could not be exported for these videos:</source>
        <translation>Bildrutor kunde inte exporteras för dessa videor:</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>The scan file %1 cannot be read.</source>
        <translation>Skanningsfilen %1 kan inte läsas.</translation>
    </message>
    <message>
        <source>Scans of this kind cannot be shown yet.</source>
        <translation>Skanningar av det här slaget kan inte visas än.</translation>
    </message>
    <message>
        <source>The scan in %1 cannot be shown.</source>
        <translation>Skanningen i %1 kan inte visas.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>%1-filer (*.kvx);;Alla filer (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Filen %1 kunde inte sparas.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Visa finger</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isolinje</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Enhetsinformation</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Visa originalbild</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energipalett</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalett</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiera till urklipp</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Visa sektorer</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Visa konturer</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Bildstorlek</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Ellipsens mått</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Inre cirkelns radie</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Yta</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Yta (C)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energi (C), ×10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Genomsnittlig glödintensitet</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Inre brus</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Inre brus, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Inre konturens längd</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Inre konturens radie</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Yttre konturens längd</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Yttre konturens radie</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entropikoefficient</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Formkoefficient</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximal intensitet</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minsta intensitet:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Medelintensitet:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Toppintensitet:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spektrumbredd:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Histogrammets position</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensitet:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Antal pixlar:</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spektrumparametrar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Svartnivå</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Förstärkning</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Urladdningsenergi</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvens</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Effektnivå</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Fördröjning</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Förskjutning</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Alla sektorer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hela bilden</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Spara fingerbild</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-filer (*.png)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Yta&lt;/b&gt; – mängden ljuskvanta som objektet alstrar, i datorenheter (pixlar).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMI-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Yta (C)&lt;/b&gt; – förhållandet mellan LUMI-grammets glödyta och kalibreringscylinderns glödyta (för en sektor eller hela bilden).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMI-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Normerad yta &lt;/b&gt;– förhållandet mellan LUMI-grammets yta och den inre ovalens yta.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intensitet&lt;/b&gt; – ljusemissionens genomsnittliga energi i datorenheter.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMI-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Inre brus&lt;/b&gt; – ljusmängden innanför LUMI-grammets inre kontur; kännetecknar organismens aktivitet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energi&lt;/b&gt; – ljusets energi i 10&lt;sup&gt;-2&lt;/sup&gt; joule.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energi (C)&lt;/b&gt; – energi korrigerad efter sektorernas vinkelstorlek.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMI-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EC (entropikoefficient)&lt;/b&gt; – förhållandet mellan LUMI-grammets yttre och inre kontur.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMI-gram external contour and S is the LUMI-gram area.</source>
        <translation>&lt;b&gt;FC (formkoefficient)&lt;/b&gt; – beräknas med formeln FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, där L är längden på LUMI-grammets yttre kontur och S är LUMI-grammets yta.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Normer för de beräknade parametrarna för en sektor eller hela bilden.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energi (C)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Mycket låg</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Ökad</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <source>(%1 finger)</source>
        <translation>(finger %1)</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Visa loggar</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Skriv för att söka…</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Sök framåt</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Sök bakåt</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Skiftlägeskänslig</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Hela ord</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Rensa alla</translation>
    </message>
</context>
<context>
    <name>VorxEmulator</name>
    <message>
        <source>Battery</source>
        <translation>Batteri</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Fläkt på</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Fläktens tidsgräns</translation>
    </message>
</context>
<context>
    <name>VorxLumetra</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Svartnivå [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Förstärkning [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Urladdningsenergi [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frekvens, x100 Hz</translation>
    </message>
</context>
<context>
    <name>VorxLumetra2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Effektnivå [0..100]</translation>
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
        <translation>Bredd</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Enhetstyp</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Effektnivå</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Förskjutning</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Svartnivå</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synkronisering</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvens</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteri</translation>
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
        <translation>Fläkt på</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Fläktens tidsgräns</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Vänster beskärning</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Lägg till person</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Kön</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Kvinna</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Födelsedatum</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Lägg till anteckning</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Redigera person</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Ange ett namn</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Etiketter</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Ta bort etiketten?</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balans</translation>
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
        <translation>Energi %1 joule (×10&lt;sup&gt;-2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Energy %1 Joules (×10ˉ²)</source>
        <translation>Energi %1 joule (×10ˉ²)</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Redigera etikett</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Ange ett namn</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>left and right</source>
        <translation>vänster och höger</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vänster</translation>
    </message>
    <message>
        <source>right</source>
        <translation>höger</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Kontrollera det vertikala läget för den blå linjen för följande finger: %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>En del av fingrets glöd är avskuren! Flytta följande finger närmare mitten av bildramen: %1.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Kontrollera att båda fingrarna ligger rätt – bildernas storlek skiljer sig för mycket.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Kontrollera att %1 och %2 trycks med samma kraft och ligger rätt – bildernas storlek skiljer sig för mycket.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Kontrollera trycket och att fingrarna (%1) ligger rätt på elektroden. Tummens inskrivna ellips bör inte vara mindre än de andra fingrarnas.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Kontrollera trycket och att pek-, lång- och ringfingret (%1) ligger rätt på elektroden. De inskrivna ellipserna bör vara nästan lika stora.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Kontrollera trycket och att fingrarna (%1) ligger rätt på elektroden. Lillfingrets inskrivna ellips bör inte vara större än de andra fingrarnas.</translation>
    </message>
</context>
</TS>
