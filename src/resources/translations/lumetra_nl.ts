<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Voer een label in</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> uur</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> minuut</translation>
    </message>
    <message>
        <source> second</source>
        <translation> seconde</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Label bewerken</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Voer een naam in</translation>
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
        <translation>Aantal organen in onbalans links</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Aantal organen in onbalans rechts</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Energiedominantie links</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Energiedominantie rechts</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Veerkracht</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energiereserve</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Balans sympathisch/parasympathisch</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Doshas</source>
        <translation>Dosha&apos;s</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Verhoogd</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Zeer hoog</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Overmatig</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Verlaagd</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Toegenomen</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>Zeer laag</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>Verlaagd</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Verlaagd</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Gemiddeld niveau</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Verlaagd</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Toegenomen</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Hoog</translation>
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
        <translation>JJJJ</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Details van de energieweergave</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Oppervlakte</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Gemiddelde gloedintensiteit</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Beweeg de muisaanwijzer over een afbeelding van de energieweergave om een orgaan of systeem te kiezen.</translation>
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
        <translation>Links</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Voorkant</translation>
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
        <translation>Vergelijken</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra&apos;s</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energieveld</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Gebalanceerde weergave tonen</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Beweeg de muisaanwijzer over een chakra om de beschrijving te zien</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Voor – %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Na – %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Energieveld opslaan</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energieveld)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-bestanden (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(chakra&apos;s)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Velden vergelijken</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Alle systemen</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmes</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geboortedatum</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Tonen vanaf</translation>
    </message>
    <message>
        <source>to</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Lichamelijke cyclus</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Emotionele cyclus</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intellectuele cyclus</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>Scripteditor</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uitvoer</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>The scan whose data the parameters below come from (a data source, not source code)</extracomment>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Typ om een parameter te zoeken…</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Uitvoeren</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Alles uitvoeren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>Vingerafbeeldingen exporteren</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Invoegen</translation>
    </message>
    <message numerus="yes">
        <source>The script was stopped: it ran longer than %n second(s).</source>
        <translation>
            <numerusform>Het script is gestopt: het liep langer dan %n seconde.</numerusform>
            <numerusform>Het script is gestopt: het liep langer dan %n seconden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Onafgevangen uitzondering op regel %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Resultaten voor %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Het document is gewijzigd.
Wilt u de wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Script openen</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Scripts (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Script opslaan</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Kies een map om de afbeeldingen op te slaan</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Deze afbeeldingen konden niet worden opgeslagen:
%1</translation>
    </message>
    <message>
        <source>Image %1x%2</source>
        <translation>Afbeelding %1x%2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Kan &quot;%1&quot; niet openen</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>Kan niet schrijven naar bestand &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>De kalibratie is mislukt. Controleer de aansluiting van de kalibratiekabel en probeer het opnieuw. Blijft het probleem bestaan, neem dan contact op met uw plaatselijke vertegenwoordiger.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Fout bij het berekenen van de gegevens. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Verkeerde positie van de titanium cilinder.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Het apparaat kan niet worden gekalibreerd.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>Opname-instellingen</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Positie van de ellips</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Sectoren tonen</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Positie van de ellips resetten</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Contouren tonen</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Binnenruis</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Binnenruis, %</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Algemeen</translation>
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
        <translation>Straal van het analysegebied</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Afbeelding opnemen</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Apparaatparameters</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamiek</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Video opnemen</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Apparaat niet verbonden</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-bestanden (*.png)</translation>
    </message>
    <message>
        <source>Cannot save the picture to %1.</source>
        <translation>De afbeelding kan niet worden opgeslagen in %1.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Afbeeldingsgrootte</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Afmetingen van de ellips</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Straal van de binnencirkel</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Oppervlakte</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Genormaliseerde oppervlakte</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Gemiddelde gloedintensiteit</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lengte binnencontour</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Straal binnencontour</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lengte buitencontour</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Straal buitencontour</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entropiecoëfficiënt</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Vormcoëfficiënt</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spectrumparameters</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximale intensiteit</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimale intensiteit:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Gemiddelde intensiteit:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Piekintensiteit:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spectrumbreedte:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Positie van het histogram</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensiteit:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Aantal pixels:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originele afbeelding tonen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalet</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Contrastpalet</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Kaartenlijst</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Kaart toevoegen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Filteren op label</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Meting plakken</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Typ om te zoeken…</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Gebruiker &lt;b&gt;%1&lt;/b&gt; verwijderen?</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>Bekijken</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>Conclusies</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geslacht</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geboortedatum</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>F</source>
        <translation>V</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>Nummer van de chakra</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Naam van de chakra</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Naam van het centrum</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Projectie op het fysieke niveau</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Trefwoorden</translation>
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
        <translation>Beheerst gevoel</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Psychologische aspecten</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Lichamelijke aspecten</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Functionele uitingen</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Effect van het werken met de chakra</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Alternatieve kleur</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Uitlijning</translation>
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
        <translation>rood</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Uiteinde van de wervelkolom tussen anus en geslachtsdelen, perineumgebied</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>levenskracht, kracht, uithoudingsvermogen</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Aarde</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>energie van de aarde</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>reukzin</translation>
    </message>
    <message>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>veiligheid, voorzichtigheid, geduld, waakzaamheid, eigenbelang, zelfverdediging, strijd</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>bijnier, skelet, ruggengraat, ruggenmerg, nier, endeldarm</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>voortplantingsorganen, bekkengebied, geslachtsorganen, potentie en vochthuishouding</translation>
    </message>
    <message>
        <source>movement functions, endurance, vital capacity, inner strength, love of living via body fitness</source>
        <translation>bewegingsfuncties, uithoudingsvermogen, vitaliteit, innerlijke kracht, levenslust via lichamelijke fitheid</translation>
    </message>
    <message>
        <source>strengthening of the immunity, cheerfulness, endurance, decisiveness, optimism, regaining the zest for life</source>
        <translation>versterking van de immuniteit, opgewektheid, uithoudingsvermogen, besluitvaardigheid, optimisme, hervonden levenslust</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Svadhisthana</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranje</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4-6 cm onder de navel, ter hoogte van het schaambeen</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>aantrekkingskracht, materiële creativiteit</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>energie van het leven</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>smaak</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>hartstocht, zelfwaardering, angst, gezag, agressiviteit, minachting, egoïsme, zuinigheid</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>spijsverteringsstelsel, darmen, urogenitaal stelsel</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>bijnier, botten, tanden, nagels. Stuurt ook bloed, nieren en blaas aan</translation>
    </message>
    <message>
        <source>sexual power, sense of taste, enjoyment of food and of bodily pleasure</source>
        <translation>seksuele kracht, smaakzin, genieten van eten en van lichamelijk genot</translation>
    </message>
    <message>
        <source>spiritual growth, success in material and creative work</source>
        <translation>spirituele groei, succes in materieel en creatief werk</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5-7 cm boven de navel, zonnevlecht</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>wil, volharding, kracht, vastberadenheid</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Vuur</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>moraal</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>gezichtsvermogen</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation>zelfexpressie, zelfbevestiging, moed, emotionaliteit, enthousiasme, sluwheid, angst</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>maag, alvleesklier, uitscheidingsklieren, lever, zonnevlecht</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>alvleesklier, lever, spijsverteringsstelsel, milt, galblaas en onderrug</translation>
    </message>
    <message>
        <source>coordination of movements, perception of one&apos;s own body</source>
        <translation>coördinatie van bewegingen, waarneming van het eigen lichaam</translation>
    </message>
    <message>
        <source>viability, longevity, health, organising ability, clear speech</source>
        <translation>levensvatbaarheid, lang leven, gezondheid, organisatietalent, heldere spraak</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Anahata</translation>
    </message>
    <message>
        <source>green</source>
        <translation>groen</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>midden van de borstkas</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>liefde, vriendelijkheid, mededogen, harmonie</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Lucht</translation>
    </message>
    <message>
        <source>love</source>
        <translation>liefde</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>tastorganen</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>verplichting, verantwoordelijkheid, empathie, naastenliefde, besluiteloosheid</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>hart- en vaatstelsel, bloedsomloop, longen, schildklier, borstklieren</translation>
    </message>
    <message>
        <source>love, tenderness, tactile sensitivity</source>
        <translation>liefde, tederheid, gevoeligheid voor aanraking</translation>
    </message>
    <message>
        <source>control of feelings, confidence, harmony of Yang and Yin</source>
        <translation>beheersing van gevoelens, vertrouwen, harmonie van yang en yin</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Vishuddha</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>hemelsblauw</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>basis van de hals, thymus</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>creativiteit, harmonie, kalmte, zelfverwezenlijking</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Ether</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>creativiteit</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>gehoor</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>emotie, inspiratie, schepping, sociabiliteit, emotioneel-spirituele activiteit</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>ruggenmerg, keel, hals, slokdarm, hart, longen</translation>
    </message>
    <message>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>schildklier, hals, keel, stem, luchtwegen, bovenste deel van de longen, stemming en energie</translation>
    </message>
    <message>
        <source>breathing, voice, swallowing, creative expression</source>
        <translation>ademhaling, stem, slikken, creatieve expressie</translation>
    </message>
    <message>
        <source>calmness, clear voice, poetic and prophetic gifts</source>
        <translation>kalmte, heldere stem, poëtische en profetische gaven</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Ajna</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blauw</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>het midden van de hersenen, pijnappelklier</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>wijsheid, wil</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>geest, intuïtie</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>intuïtie</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation>verstand, wil, intellect, logica, empathie, inspiratie, doelgerichtheid, analyse, verbeelding</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>hersenen, hypofyse, hypothalamus, hoofd, zenuwstelsel</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>hypofyse en pijnappelklier, hormoonstelsel, linker hersenhelft, neus, ogen, bijholten, zenuwstelsel</translation>
    </message>
    <message>
        <source>visions, imagination, clairvoyance</source>
        <translation>visioenen, verbeelding, helderziendheid</translation>
    </message>
    <message>
        <source>insight into the essence of things, of past, present and future</source>
        <translation>inzicht in het wezen der dingen, in verleden, heden en toekomst</translation>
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
        <translation>kruin van het hoofd, vertex</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>kosmische waarneming, bovenbewustzijn, eenheid</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>wil, bewustzijn, creativiteit</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>collectieve geest</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>spiritualiteit, wijsheid, verlichting, zelfverwezenlijking, onbaatzuchtigheid, integriteit</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>hersenen, pijnappelklier, huid, voortplanting, hormoonbalans</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>hypothalamus, grote hersenen, rechter hersenhelft, hypofyse, centraal zenuwstelsel, onbewuste processen</translation>
    </message>
    <message>
        <source>abstract thinking, super-consciousness</source>
        <translation>abstract denken, bovenbewustzijn</translation>
    </message>
    <message>
        <source>super-consciousness, universal consciousness, calm</source>
        <translation>bovenbewustzijn, universeel bewustzijn, rust</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Autonomic Nervous System Centers ANS Centers&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Centra van het autonome zenuwstelsel (AZS-centra)&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>Aangestuurde organen en systemen:</translation>
    </message>
    <message>
        <source>Physical aspects:</source>
        <translation>Lichamelijke aspecten:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>Psychologische aspecten:</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Psychosomatic approach&lt;/h3&gt;&lt;p&gt;Chakras connect the energetic state of the organs with psychological states. The chakra sectors follow Ayurvedic medicine and differ from the finger sectors of the fingers view. The size of a centre is the energy of its sectors; its left or right orientation is the difference between the energies of the two hands.&lt;/p&gt;&lt;p&gt;The grey/green corridor is normal, the yellow corridors show an average and the red corridors a high deviation. The left side of the chart stands for social life and extroversion, the right side for private life and introversion.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Psychosomatische benadering&lt;/h3&gt;&lt;p&gt;Chakra&apos;s verbinden de energetische toestand van de organen met psychische toestanden. De chakrasectoren volgen de ayurvedische geneeskunde en verschillen van de vingersectoren in de vingerweergave. De grootte van een centrum is de energie van zijn sectoren; de afwijking naar links of rechts is het energieverschil tussen beide handen.&lt;/p&gt;&lt;p&gt;De grijs-groene zone is normaal, de gele zones tonen een gemiddelde en de rode zones een sterke afwijking. De linkerkant van de grafiek staat voor het sociale leven en extraversie, de rechterkant voor het privéleven en introversie.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Theme: survival, security and physical vitality. Extreme introversion: withdrawal into worries about safety, distrust and little drive to act. Extreme extraversion: restless activity, greed and aggressiveness in defending one&apos;s own.</source>
        <translation>Thema: overleven, veiligheid en lichamelijke vitaliteit. Extreme introversie: terugtrekken in zorgen om de eigen veiligheid, wantrouwen en weinig drang om te handelen. Extreme extraversie: rusteloze activiteit, hebzucht en agressiviteit bij het verdedigen van het eigene.</translation>
    </message>
    <message>
        <source>Theme: desire, pleasure and material creativity. Extreme introversion: suppressed desires, shyness and guilt about pleasure. Extreme extraversion: dependence on pleasure and on the approval of others, excess in food and relationships.</source>
        <translation>Thema: verlangen, genot en materiële creativiteit. Extreme introversie: onderdrukte verlangens, verlegenheid en schuldgevoel over genot. Extreme extraversie: afhankelijkheid van genot en van de goedkeuring van anderen, overdaad in eten en relaties.</translation>
    </message>
    <message>
        <source>Theme: will, self-esteem and personal power. Extreme introversion: low self-esteem, indecision and avoiding conflicts. Extreme extraversion: the need to dominate and control, ambition at any price and anger.</source>
        <translation>Thema: wil, eigenwaarde en persoonlijke kracht. Extreme introversie: een laag gevoel van eigenwaarde, besluiteloosheid en het vermijden van conflicten. Extreme extraversie: de behoefte om te domineren en te controleren, ambitie tegen elke prijs en woede.</translation>
    </message>
    <message>
        <source>Theme: love, compassion and relationships. Extreme introversion: emotional distance, loneliness and fear of being hurt. Extreme extraversion: self-sacrifice, jealousy and losing oneself in the needs of others.</source>
        <translation>Thema: liefde, mededogen en relaties. Extreme introversie: emotionele afstand, eenzaamheid en angst om gekwetst te worden. Extreme extraversie: zelfopoffering, jaloezie en zichzelf verliezen in de behoeften van anderen.</translation>
    </message>
    <message>
        <source>Theme: communication, self-expression and creativity. Extreme introversion: difficulty in expressing oneself and holding back one&apos;s ideas. Extreme extraversion: talking too much, not listening and the need to be heard.</source>
        <translation>Thema: communicatie, zelfexpressie en creativiteit. Extreme introversie: moeite om zich te uiten en het inhouden van de eigen ideeën. Extreme extraversie: te veel praten, niet luisteren en de behoefte om gehoord te worden.</translation>
    </message>
    <message>
        <source>Theme: intellect, intuition and insight. Extreme introversion: living in one&apos;s thoughts, brooding and detachment from reality. Extreme extraversion: imposing one&apos;s views, suspicion of the motives of others and intellectual arrogance.</source>
        <translation>Thema: intellect, intuïtie en inzicht. Extreme introversie: leven in de eigen gedachten, piekeren en afstand tot de werkelijkheid. Extreme extraversie: de eigen opvattingen opdringen, wantrouwen tegenover de beweegredenen van anderen en intellectuele arrogantie.</translation>
    </message>
    <message>
        <source>Theme: spirituality, meaning and unity. Extreme introversion: isolation from the world and a sense of meaninglessness. Extreme extraversion: a mission to save others, spiritual pride and losing touch with everyday life.</source>
        <translation>Thema: spiritualiteit, zingeving en eenheid. Extreme introversie: isolement van de wereld en een gevoel van zinloosheid. Extreme extraversie: de drang om anderen te redden, spirituele hoogmoed en het contact met het dagelijks leven verliezen.</translation>
    </message>
    <message>
        <source>Nervous system center 1</source>
        <translation>Zenuwcentrum 1</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>Zenuwcentrum 2</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>Zenuwcentrum 3</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>Zenuwcentrum 4</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>Zenuwcentrum 5</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>Zenuwcentrum 6</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>Zenuwcentrum 7</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>Toepassing</translation>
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
        <translation>Uitlijning</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Uitlijning</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Gemiddelde energie</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Info over zenuwcentrum</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Info over chakra</translation>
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
        <translation>Sociaal leven</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Gericht op anderen</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Werk</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Introvert</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Innerlijke gevoelens</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Gericht op zichzelf</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Thuis</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Uitlijning</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>Dynamiek van de chakra&apos;s</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>Chakra-asymmetrie %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Voorkant</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originele afbeelding tonen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalet</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Contrastpalet</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>Vergelijken</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>Door drie opeenvolgende scans te vergelijken krijgt u aanvullende informatie met een analyse van de psycho-emotionele toestand.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Uit de vergelijking verwijderen?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Gemaakt (duur)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare parameters</source>
        <translation>Parameters vergelijken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Leefstijl</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergelijken</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energieveld</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra&apos;s</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha&apos;s</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiediagram</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Oppervlaktediagram</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Vingers</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafieken</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Neurodynamiek</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Curven</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagrammen</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Puntenwolk</translation>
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
        <translation>Midden</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Gekleurde weergave</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Zenuwcentra</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Energie links</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Energie voorkant</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Energie rechts</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Uitlijning van de chakra&apos;s</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Uitlijning van de zenuwcentra</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Laden… (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hele afbeelding</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Vergelijking %1 – curven</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Vergelijking %1 – diagrammen</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Vergelijking %1 – puntenwolk</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Vergelijking %1</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Vergelijking %1 – statistiek</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Energievelden vergelijken</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Diagrammen vergelijken</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Balans %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Velden vergelijken</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-bestanden (*.png)</translation>
    </message>
    <message>
        <source>The table could not be written.</source>
        <translation>De tabel kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodynamische kenmerken</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>Energiereserve* %1%</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>De afbeelding kon niet worden opgeslagen:
%1</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Zeer laag</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Zeer hoog</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Afdrukvoorbeeld</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als pdf</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-bestanden (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be written to %1.</source>
        <translation>De afbeelding kon niet worden geschreven naar %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pdf-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written to %1.</source>
        <translation>Het pdf-bestand kon niet worden geschreven naar %1.</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Vinger</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Vingers en sectoren</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organen en systemen</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Orgaan</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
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
        <translation>Vormfactor L</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Vormfactor R</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energieveld</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Oppervlakte</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Voorkant</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Leefstijl</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha&apos;s</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energieafwijking</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Afwijking</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Wervels</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Tanden</translation>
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
        <translation>JJJJ</translation>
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
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
</context>
<context>
    <name>DebugInfoActions</name>
    <message>
        <source>Please enter password</source>
        <translation>Voer het wachtwoord in</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Diagnose-informatie opslaan</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip-bestanden (*.zip)</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>Apparaatconfiguratie</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isolijn</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultaten</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>QC-controle</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Ongefilterde afbeelding</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Contouren tonen</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Midden van de afbeelding tonen</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>Midden van de afbeelding (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie bovenste sector, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie onderste sector, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie linker sector, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie rechter sector, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>Verschil boven/onder, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>Verschil links/rechts, %</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Gefilterd spectrum tonen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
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
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>Binnenste ellips</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energiebalans</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>Ladingsregeling</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Verbinden… Even geduld.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Apparaatinformatie</translation>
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
        <translation>Ruisfilter</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Afbeelding opnemen</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Parameters lezen</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Scanreeks</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Aantal afbeeldingen</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> seconden</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Apparaatparameters</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>Het bestand kan niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-bestanden (*.png)</translation>
    </message>
    <message>
        <source>The picture cannot be saved to %1.</source>
        <translation>De afbeelding kan niet worden opgeslagen in %1.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Apparaat niet verbonden</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>Bezig…</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Geen afbeelding</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Neem het inzetstuk met de metalen cilinder uit, ventileer de ruimte rond de glaselektrode en plaats het inzetstuk met de metalen cilinder terug.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>De volgende cyclus begint over %n seconde</numerusform>
            <numerusform>De volgende cyclus begint over %n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Geslaagd</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>Onjuiste binnenstraal: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>Onjuiste energiebalans tussen het bovenste en onderste deel van de afbeelding %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>Onjuiste energiebalans tussen het linker en rechter deel van de afbeelding %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>Parameters bestaan niet</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>Nieuwe waarde ingesteld: %1</translation>
    </message>
    <message>
        <source>The new value %1 was not written to the device</source>
        <translation>De nieuwe waarde %1 is niet naar het apparaat geschreven</translation>
    </message>
    <message>
        <source>The device did not confirm the new charge control value. The QC Check is not complete; please run it again.</source>
        <translation>Het apparaat heeft de nieuwe waarde van de ladingsregeling niet bevestigd. De QC-controle is niet voltooid; voer deze opnieuw uit.</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>QC-controle geslaagd.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>Stop de QC-controle.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Afbeeldingsgrootte</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Afmetingen van de ellips</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Straal van de binnencirkel</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Oppervlakte</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Genormaliseerde oppervlakte</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Gemiddelde gloedintensiteit</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lengte binnencontour</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Straal binnencontour</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lengte buitencontour</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Straal buitencontour</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entropiecoëfficiënt</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Vormcoëfficiënt</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spectrumparameters</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximale intensiteit</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimale intensiteit:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Gemiddelde intensiteit:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Piekintensiteit:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spectrumbreedte:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Positie van het histogram</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensiteit:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Aantal pixels:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originele afbeelding tonen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalet</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Contrastpalet</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Apparaatinformatie</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Apparaatinformatie laden…</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Fout bij het laden van de gegevens</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Datum van ingebruikname</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Datum van laatste opname</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Datum van laatste kalibratie</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Totaal aantal scans</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Totaal aantal opnamen</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>Ongeldige retourwaarde</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Wijzigingen toepassen</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Voorinstellingen</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Voer een naam in</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Er bestaat al een voorinstelling met deze naam.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Voorinstelling verwijderen?</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Door gebruiker gedefinieerd</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>Rechteroog</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Rechteroor, neus, kaakholte</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Kaak, tanden rechterzijde</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Schildklier, keel, strottenhoofd, luchtpijp</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Kaak, tanden linkerzijde</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Linkeroor, neus, kaakholte</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Linkeroog</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Hersenzone (cortex)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Wervelkolom – halsgebied</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Wervelkolom – borstgebied</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Wervelkolom – lendengebied</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Heiligbeen, prostaat</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Heiligbeen</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Stuitje, kleine bekken, prostaat</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Stuitje, kleine bekken</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Blindedarm</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Appendix</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Opstijgende dikke darm</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Dwarse dikke darm</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Borstgebied, ademhalingsstelsel</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Immuunsysteem</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Galblaas</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Lever</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rechternier</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Hart- en vaatstelsel</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Hersenzone (bloedvaten)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hypofyse</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Schildklier</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Alvleesklier</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Bijnier</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Urogenitaal stelsel</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Milt</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Zenuwstelsel</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hypothalamus</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifyse</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Twaalfvingerige darm</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Kronkeldarm</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Ademhalingsstelsel</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Borstklieren, ademhalingsstelsel</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Hart</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Kransvaten</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Afdalende dikke darm</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Sigmoïd</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Endeldarm, prostaat</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Endeldarm</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Linkernier</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Buikgebied</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Linkerdeel van het hart</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Nuchtere darm</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Rechterdeel van het hart</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Labels tonen</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Titel tonen</translation>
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
        <translation>Naam</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Verbonden met de elementen</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Beheerst</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Verbonden met de volgende organen</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Kenmerken van onbalans kunnen zijn</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Om in balans te komen, raadt ayurveda aan</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energieafwijking</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Afwijking</translation>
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
        <translation>lucht en ether (ruimte)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>beweging, waaronder ademhaling, bloedsomloop en zenuwimpulsen</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>dikke darm, hersenen, dijen, botten, nier, urineblaas, alvleesklier</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>angst, slapeloosheid, droge huid en spijsverteringsproblemen</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>warme en voedzame maaltijden, regelmaat en gewoonten die aarding en ontspanning bevorderen</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>vuur en water</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>spijsvertering, stofwisseling en energieproductie</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>dunne darm, lever, milt, galblaas, nier, hart, alvleesklier</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>prikkelbaarheid, ontstekingen, verzuring en huidproblemen</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>verkoelende en kalmerende maaltijden, mindfulness en activiteiten die een rustige, kalme toestand bevorderen</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>aarde en water</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>structuur en smering in het lichaam</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>maag, longen, pericard, drievoudige verwarmer, urineblaas, alvleesklier</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>lusteloosheid, gewichtstoename, verstopping en ademhalingsproblemen</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>warme en lichte maaltijden, regelmatige beweging en activiteiten die stimuleren en verwarmen</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energieafwijking</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Afwijking</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Verbonden met de elementen</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Beheerst</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Verbonden met de volgende organen</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Kenmerken van onbalans kunnen zijn</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Om in balans te komen, raadt ayurveda aan</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas that govern the physiological and psychological functions of the human body. These doshas are known as Vata, Pitta, and Kapha. According to Ayurvedic philosophy, everyone has a unique combination of these doshas, known as their Prakriti (constitution), which influences their physical, mental, and emotional characteristics. Imbalances in the doshas are believed to be the root cause of various health issues.</source>
        <translation>Ayurveda, een eeuwenoud geneeskundig systeem uit India, onderscheidt drie fundamentele energieën of dosha’s die de fysiologische en psychische functies van het menselijk lichaam sturen: Vata, Pitta en Kapha. Volgens de ayurvedische filosofie heeft ieder mens een unieke combinatie van deze dosha’s, zijn Prakriti (constitutie), die zijn lichamelijke, mentale en emotionele eigenschappen beïnvloedt. Onevenwichtigheden in de dosha’s gelden als de diepere oorzaak van uiteenlopende gezondheidsproblemen.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Energieafwijking</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Info over dosha</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The server or account changed before the download ended.</source>
        <translation>De server of het account is gewijzigd voordat de download klaar was.</translation>
    </message>
    <message>
        <source>The server sent another scan than the one in the list.</source>
        <translation>De server heeft een andere scan gestuurd dan die in de lijst.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Document bewerken</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Vet</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Onderstrepen</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Links uitlijnen</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centreren</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechts uitlijnen</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Uitvullen</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Afbeelding invoegen</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Pagina-instelling</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Het bestand %1 kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als pdf</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Document afdrukken</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>Het document kon niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Delen</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>Vingerafbeelding bewerken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Penseelgrootte</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Ellips bewerken</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Ellips resetten</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Afbeelding bewerken</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Vulkleur</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Offline meting bewerken</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Wijzigingen opslaan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Fout bij het opslaan van bestand %1</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Edit Style Form</source>
        <translation>Stijlformulier bewerken</translation>
    </message>
    <message>
        <source>Apply style</source>
        <translation>Stijl toepassen</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Organ</source>
        <translation>Orgaan</translation>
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
        <translation>Zeer laag</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Zeer hoog</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>energie</translation>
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
        <translation>Naam</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Uitlijning</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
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
        <translation>Energiediagram</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Afwijking</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Leefstijl</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Elevated stress is a meaningful health signal, not merely a sign that you need to &amp;laquo;relax&amp;raquo;. The most effective approach is usually &lt;b&gt;multimodal&lt;/b&gt;: identify the main stressors, restore sleep and daily rhythms, add regular moderate movement, use brief techniques that calm the nervous system, and get professional support when symptoms persist or impair daily functioning. Self-help approaches endorsed by the WHO include grounding, disengaging from unhelpful thoughts, acting on personal values, being kind to yourself and making room for difficult emotions.</source>
        <translation>Verhoogde stress is een belangrijk gezondheidssignaal en niet alleen een teken dat u zich moet &amp;laquo;ontspannen&amp;raquo;. De meest effectieve aanpak is meestal &lt;b&gt;multimodaal&lt;/b&gt;: de belangrijkste stressfactoren herkennen, slaap en dagritme herstellen, regelmatig matig bewegen, korte technieken gebruiken die het zenuwstelsel kalmeren en professionele hulp zoeken als klachten aanhouden of het dagelijks functioneren belemmeren. Zelfhulpmethoden die de WHO aanbeveelt zijn onder meer aarden, afstand nemen van onbehulpzame gedachten, handelen naar uw eigen waarden, vriendelijk zijn voor uzelf en ruimte maken voor moeilijke emoties.</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Aanbevelingen</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>Directe maatregelen</translation>
    </message>
    <message>
        <source>Breathe slowly for 3-5 minutes, making the exhalation slightly longer than the inhalation, without forcing deep breaths.</source>
        <translation>Adem 3-5 minuten langzaam en maak de uitademing iets langer dan de inademing, zonder diepe ademteugen te forceren.</translation>
    </message>
    <message>
        <source>Take a short walk, stretch, or change environment when tension escalates.</source>
        <translation>Maak een korte wandeling, rek u uit of verander van omgeving als de spanning oploopt.</translation>
    </message>
    <message>
        <source>Reduce simultaneous demands: choose one controllable next action instead of trying to solve everything at once.</source>
        <translation>Verminder gelijktijdige eisen: kies één volgende stap die u in de hand hebt in plaats van alles tegelijk te willen oplossen.</translation>
    </message>
    <message>
        <source>Limit repeated exposure to distressing news, work messages and social media, particularly before sleep.</source>
        <translation>Beperk het herhaaldelijk volgen van verontrustend nieuws, werkberichten en sociale media, vooral voor het slapengaan.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>Leg uw telefoon &apos;s nachts niet naast het bed.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>Dagelijkse basis</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep a consistent sleep and wake schedule of about 7-9 hours for most adults.</source>
        <translation>Goede slaap is het belangrijkst: houd vaste slaap- en opstatijden aan, voor de meeste volwassenen ongeveer 7-9 uur.</translation>
    </message>
    <message>
        <source>Build toward regular moderate physical activity; when you feel depleted, start with 10-20 minutes of walking and increase gradually.</source>
        <translation>Bouw op naar regelmatige matige lichaamsbeweging; voelt u zich uitgeput, begin dan met 10-20 minuten wandelen en bouw geleidelijk op.</translation>
    </message>
    <message>
        <source>Eat regular, balanced meals and do not use alcohol, nicotine, sedatives or other substances as your main way of coping.</source>
        <translation>Eet regelmatige, evenwichtige maaltijden en gebruik alcohol, nicotine, kalmeringsmiddelen of andere middelen niet als belangrijkste manier om met stress om te gaan.</translation>
    </message>
    <message>
        <source>Plan genuine recovery time with enjoyable activities that are not about performance.</source>
        <translation>Plan echte hersteltijd in met plezierige activiteiten waarbij het niet om presteren gaat.</translation>
    </message>
    <message>
        <source>Keep in contact with at least one supportive person: social connection protects you during prolonged stress.</source>
        <translation>Houd contact met minstens één persoon die u steunt: sociale verbondenheid beschermt u bij langdurige stress.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>Psychologische strategieën</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1-2 weeks: triggers, bodily symptoms, thoughts, sleep, caffeine and alcohol, and what helped.</source>
        <translation>Houd 1-2 weken een kort stressdagboek bij: aanleidingen, lichamelijke klachten, gedachten, slaap, cafeïne en alcohol, en wat hielp.</translation>
    </message>
    <message>
        <source>Separate the problems you can control from those you cannot: take a small action on the first, and practise acceptance and redirected attention for the second.</source>
        <translation>Scheid problemen die u kunt beïnvloeden van problemen die u niet kunt beïnvloeden: zet bij de eerste een kleine stap en oefen bij de tweede acceptatie en het verleggen van uw aandacht.</translation>
    </message>
    <message>
        <source>Consider cognitive-behavioural therapy, mindfulness-based therapy or a structured WHO self-help programme; guided self-help is useful when therapy is hard to reach.</source>
        <translation>Overweeg cognitieve gedragstherapie, een op mindfulness gebaseerde therapie of een gestructureerd zelfhulpprogramma van de WHO; begeleide zelfhulp is nuttig als therapie moeilijk bereikbaar is.</translation>
    </message>
    <message>
        <source>When work is a major contributor, discuss realistic priorities, boundaries, workload and recovery periods rather than relying on individual coping alone.</source>
        <translation>Als werk een grote rol speelt, bespreek dan realistische prioriteiten, grenzen, werkdruk en hersteltijd in plaats van alleen op uw eigen draagkracht te vertrouwen.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>Kies de komende twee weken voor regelmaat boven intensiteit:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>Vaste tijden om te gaan slapen en op te staan.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>Op de meeste dagen twintig minuten lichte tot matige beweging.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>Twee keer per dag vijf minuten langzaam ademen of aarden.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>Dagelijks of meerdere keren per week één betekenisvol sociaal contact.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>Eén duidelijke, haalbare stap rond de belangrijkste stressfactor.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week: sleep, perceived stress, mood, functioning and coping behaviours.</source>
        <translation>Een korte terugblik aan het eind van elke week: slaap, ervaren stress, stemming, functioneren en manieren van omgaan met stress.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of &amp;laquo;trying to relax.&amp;raquo; It reflects sustained activation of the stress response and can affect sleep, concentration, mood, blood pressure, digestion, immunity, and daily functioning. The most effective approach combines immediate calming strategies with longer-term changes and, when necessary, professional support.</source>
        <translation>Hoge stress los je niet simpelweg op door &amp;laquo;te proberen te ontspannen&amp;raquo;. Het weerspiegelt een aanhoudende activering van de stressreactie en kan slaap, concentratie, stemming, bloeddruk, spijsvertering, afweer en dagelijks functioneren beïnvloeden. De meest effectieve aanpak combineert directe kalmerende strategieën met veranderingen op langere termijn en, zo nodig, professionele steun.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>Directe prioriteiten</translation>
    </message>
    <message>
        <source>Breathe slowly for 2-5 minutes: inhale gently for about 4 seconds and exhale for about 6; stop if you feel dizzy or uncomfortable.</source>
        <translation>Adem 2-5 minuten langzaam: adem zacht ongeveer 4 seconden in en ongeveer 6 seconden uit; stop als u duizelig wordt of zich onprettig voelt.</translation>
    </message>
    <message>
        <source>Reduce stimulation for a while: screens, notifications, caffeine and stressful conversations.</source>
        <translation>Verminder een tijdje de prikkels: schermen, meldingen, cafeïne en stressvolle gesprekken.</translation>
    </message>
    <message>
        <source>When you are exhausted or overstimulated, choose a gentle walk or light stretching instead of intense exercise.</source>
        <translation>Bent u uitgeput of overprikkeld, kies dan een rustige wandeling of licht rekken in plaats van intensieve training.</translation>
    </message>
    <message>
        <source>Use a grounding technique: name five things you see, four you feel, three you hear, two you smell and one you taste.</source>
        <translation>Gebruik een aardingstechniek: noem vijf dingen die u ziet, vier die u voelt, drie die u hoort, twee die u ruikt en één die u proeft.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>Gebruik alcohol, nicotine of kalmeringsmiddelen niet als belangrijkste manier om met stress om te gaan.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>Dagelijkse aanbevelingen</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule, with a calming wind-down period before bed.</source>
        <translation>Houd vaste slaap- en opstatijden aan, met een rustige periode om tot rust te komen voor het slapengaan.</translation>
    </message>
    <message>
        <source>Get daylight exposure and gentle physical activity during the day.</source>
        <translation>Zoek overdag daglicht op en beweeg rustig.</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables, whole grains and enough fluid, rather than relying on sugar or excessive caffeine for energy.</source>
        <translation>Eet regelmatige maaltijden met eiwit, groente, volkoren granen en voldoende vocht, in plaats van voor energie op suiker of veel cafeïne te leunen.</translation>
    </message>
    <message>
        <source>Divide demanding tasks into smaller steps and schedule brief pauses before exhaustion develops.</source>
        <translation>Verdeel veeleisende taken in kleinere stappen en plan korte pauzes in voordat uitputting ontstaat.</translation>
    </message>
    <message>
        <source>Protect boundaries around work and communication, especially outside working hours.</source>
        <translation>Bewaak grenzen rond werk en bereikbaarheid, vooral buiten werktijd.</translation>
    </message>
    <message>
        <source>Do one restorative activity a day that is not about performance: nature, music, social connection, mindfulness or a hobby.</source>
        <translation>Doe elke dag één herstellende activiteit waarbij het niet om presteren gaat: natuur, muziek, contact met anderen, mindfulness of een hobby.</translation>
    </message>
    <message>
        <source>For one to two weeks, note your stress triggers, sleep, caffeine, symptoms and recovery, without letting the notes become another source of stress.</source>
        <translation>Noteer een tot twee weken uw stressaanleidingen, slaap, cafeïne, klachten en herstel, zonder dat de aantekeningen zelf een nieuwe bron van stress worden.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>Dringende waarschuwingssignalen</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, severe shortness of breath, fainting, new neurological symptoms or thoughts of self-harm. If you are in immediate danger, contact local emergency services or a crisis service.</source>
        <translation>Zoek direct medische hulp bij pijn op de borst, ernstige kortademigheid, flauwvallen, nieuwe neurologische klachten of gedachten aan zelfbeschadiging. Bent u in acuut gevaar, bel dan de hulpdiensten of een crisisdienst.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>Praktische conclusie</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>Een redelijk startplan:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>Slaap- en maaltijden stabiliseren.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>Dagelijks lichte beweging en korte ademhalingsoefeningen toevoegen.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>Cafeïne en onnodige prikkels verminderen.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>De belangrijkste stressfactoren herkennen en aanpakken.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>Laat u professioneel onderzoeken als de klachten aanhouden, ernstig zijn of erger worden.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>Het doel is niet alle stress weg te nemen, maar het vermogen te herstellen om tussen stressvolle periodes op te laden.</translation>
    </message>
    <message>
        <source>Low energy and high stress reinforce each other: stress impairs sleep, appetite, concentration and recovery, and insufficient recovery makes ordinary demands feel more stressful. Persistent or unexplained fatigue is not automatically &amp;laquo;burnout&amp;raquo;: common medical contributors include anaemia, thyroid disease, diabetes, effects of medication, mood disorders, sleep apnoea, nutritional deficiencies and a recent infection.</source>
        <translation>Weinig energie en veel stress versterken elkaar: stress verstoort slaap, eetlust, concentratie en herstel, en onvoldoende herstel maakt gewone eisen stressvoller. Aanhoudende of onverklaarde vermoeidheid is niet automatisch een &amp;laquo;burn-out&amp;raquo;: veelvoorkomende medische oorzaken zijn bloedarmoede, schildklierziekten, diabetes, bijwerkingen van medicijnen, stemmingsstoornissen, slaapapneu, voedingstekorten en een recente infectie.</translation>
    </message>
    <message>
        <source>The most appropriate approach is a medically informed, gradual restoration of sleep, activity, nutrition and psychological recovery, rather than pushing harder or relying on stimulants.</source>
        <translation>Het meest passend is een medisch onderbouwd, geleidelijk herstel van slaap, activiteit, voeding en psychisch herstel, in plaats van harder door te duwen of op stimulerende middelen te leunen.</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>Maak slaap het eerste herstelpunt</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>Sta elke dag op hetzelfde tijdstip op, ook in het weekend.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and reduce stimulating screen use before bed.</source>
        <translation>Zorg voor een rustige, donkere, koele slaapkamer en beperk prikkelend schermgebruik voor het slapengaan.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>Vermijd late zware maaltijden, alcohol en cafeïne vlak voor het slapengaan.</translation>
    </message>
    <message>
        <source>Ask specifically about sleep apnoea if you snore loudly, choke or gasp during sleep, wake with headaches or are markedly sleepy during the day.</source>
        <translation>Vraag gericht naar slaapapneu als u luid snurkt, zich verslikt of naar adem hapt tijdens de slaap, met hoofdpijn wakker wordt of overdag opvallend slaperig bent.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>Rustige, gedoseerde activiteit</translation>
    </message>
    <message>
        <source>Begin with manageable movement, such as a 10-20-minute walk, mobility work or gentle cycling, and increase it gradually if your symptoms do not worsen.</source>
        <translation>Begin met haalbare beweging, zoals 10-20 minuten wandelen, mobiliteitsoefeningen of rustig fietsen, en bouw geleidelijk op als uw klachten niet verergeren.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of overexertion followed by prolonged recovery.</source>
        <translation>Vermijd het &amp;laquo;alles-of-niets&amp;raquo;-patroon van overbelasting gevolgd door langdurig herstel.</translation>
    </message>
    <message>
        <source>Regular activity supports sleep, mood, concentration and quality of life; match its intensity to your current capacity.</source>
        <translation>Regelmatige activiteit ondersteunt slaap, stemming, concentratie en kwaliteit van leven; stem de intensiteit af op uw huidige belastbaarheid.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>Voeding en vochtinname stabiliseren</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables or fruit, fibre-rich carbohydrates and healthy fats.</source>
        <translation>Eet regelmatige maaltijden met eiwit, groente of fruit, vezelrijke koolhydraten en gezonde vetten.</translation>
    </message>
    <message>
        <source>Do not use repeated caffeine or high-sugar foods as your main energy strategy.</source>
        <translation>Gebruik herhaalde cafeïne of suikerrijk voedsel niet als belangrijkste energiestrategie.</translation>
    </message>
    <message>
        <source>Drink enough fluid, and review restrictive diets with a clinician or dietitian, particularly after weight loss or a reduced appetite.</source>
        <translation>Drink voldoende en bespreek beperkende diëten met een arts of diëtist, vooral na gewichtsverlies of bij verminderde eetlust.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>De stressbelasting verminderen, niet alleen de stressreactie</translation>
    </message>
    <message>
        <source>Make one concrete change to each of your two or three largest stressors: fewer nonessential commitments, boundaries in communication, delegation or protected recovery time.</source>
        <translation>Verander bij elk van uw twee of drie grootste stressfactoren één concreet ding: minder onbelangrijke verplichtingen, grenzen in de communicatie, delegeren of beschermde hersteltijd.</translation>
    </message>
    <message>
        <source>Practise brief daily down-regulation: slow breathing, progressive muscle relaxation, mindfulness, time in nature or a quiet walk.</source>
        <translation>Oefen dagelijks kort het afschakelen: langzaam ademen, progressieve spierontspanning, mindfulness, tijd in de natuur of een rustige wandeling.</translation>
    </message>
    <message>
        <source>Consider psychotherapy or another evidence-based mental-health intervention when anxiety, low mood, irritability, hopelessness or loss of interest persists.</source>
        <translation>Overweeg psychotherapie of een andere wetenschappelijk onderbouwde behandeling als angst, sombere stemming, prikkelbaarheid, hopeloosheid of verlies van interesse aanhouden.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>Begin met het noteren van uw dagelijkse activiteiten</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, energy, stress intensity, meals, caffeine and alcohol, menstrual or hormonal symptoms where relevant, pain and problems with thinking, to reveal your triggers.</source>
        <translation>Noteer slaaptijden en -kwaliteit, energie, stressniveau, maaltijden, cafeïne en alcohol, zo nodig menstruele of hormonale klachten, pijn en denkproblemen, om uw aanleidingen te ontdekken.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>Raadpleeg een professional</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>Zoek dringend hulp</translation>
    </message>
    <message>
        <source>Seek urgent medical care for fatigue with chest pain, severe shortness of breath, fainting, new neurological weakness or confusion, a persistent high fever, significant unexplained weight loss, black or bloody stools or thoughts of self-harm. Persistent tiredness with weight loss, changes of mood or gasping during sleep also calls for a medical evaluation rather than self-management alone.</source>
        <translation>Zoek direct medische hulp bij vermoeidheid met pijn op de borst, ernstige kortademigheid, flauwvallen, nieuwe neurologische zwakte of verwardheid, aanhoudende hoge koorts, aanzienlijk onverklaard gewichtsverlies, zwarte of bloederige ontlasting of gedachten aan zelfbeschadiging. Aanhoudende vermoeidheid met gewichtsverlies, stemmingsveranderingen of naar adem happen tijdens de slaap vraagt ook om medisch onderzoek en niet alleen om zelfzorg.</translation>
    </message>
    <message>
        <source>A practical first goal is a stable baseline rather than peak energy: consistent sleep and wake times, regular nourishing meals, brief daily movement, one structured period of stress reduction and a timely assessment of possible medical causes.</source>
        <translation>Een praktisch eerste doel is een stabiele basis in plaats van topenergie: vaste slaap- en opstatijden, regelmatige voedzame maaltijden, dagelijks kort bewegen, één vast moment voor stressvermindering en tijdig onderzoek naar mogelijke medische oorzaken.</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as inadequate sleep, a poor diet, dehydration, lack of exercise and stress, and it can be linked to medical conditions such as anaemia, vitamin deficiencies, thyroid problems or chronic illness. Lifestyle changes often help; persistent fatigue should prompt a medical evaluation.</source>
        <translation>Weinig energie komt vaak door leefstijlfactoren zoals te weinig slaap, ongezonde voeding, uitdroging, te weinig beweging en stress, en kan samenhangen met medische aandoeningen zoals bloedarmoede, vitaminetekorten, schildklierproblemen of chronische ziekte. Leefstijlveranderingen helpen vaak; aanhoudende vermoeidheid vraagt om medisch onderzoek.</translation>
    </message>
    <message>
        <source>Get high-quality sleep of at least 7 hours per night, and have sleep disorders addressed.</source>
        <translation>Slaap goed en minstens 7 uur per nacht, en laat slaapstoornissen behandelen.</translation>
    </message>
    <message>
        <source>Drink enough water throughout the day: even mild dehydration impairs energy.</source>
        <translation>Drink verspreid over de dag voldoende water: zelfs lichte uitdroging vermindert de energie.</translation>
    </message>
    <message>
        <source>Eat a balanced diet of unprocessed foods, lean proteins, whole grains, fruit and vegetables.</source>
        <translation>Eet evenwichtig met onbewerkte voeding, magere eiwitten, volkoren granen, fruit en groente.</translation>
    </message>
    <message>
        <source>Stay physically active on a regular basis for your cardiovascular health and mood.</source>
        <translation>Blijf regelmatig lichamelijk actief voor uw hart en bloedvaten en uw stemming.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques and adjustments to your lifestyle.</source>
        <translation>Ga stress te lijf met ontspanningstechnieken en aanpassingen in uw leefstijl.</translation>
    </message>
    <message>
        <source>Use Restiva device every night before going to sleep.</source>
        <translation>Gebruik het Restiva-apparaat elke avond voor het slapengaan.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>Vermijd zware maaltijden en toegevoegde suikers die energiedips veroorzaken.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>Drink 1–2 liter water per dag.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>Onderbreek lang zitten met beweging of rekoefeningen.</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>Instabiel autonoom zenuwstelsel (AZS)</translation>
    </message>
    <message>
        <source>Dysfunction or instability of the ANS is often linked to underlying conditions such as neurological diseases, systemic illnesses or injuries, with maladaptive responses of heart rate, blood pressure, breathing and other vital processes.</source>
        <translation>Een disfunctie of instabiliteit van het AZS hangt vaak samen met onderliggende aandoeningen zoals neurologische ziekten, systeemziekten of letsel, met onaangepaste reacties van hartslag, bloeddruk, ademhaling en andere vitale processen.</translation>
    </message>
    <message>
        <source>It can bring orthostatic hypotension, dizziness, fatigue, cardiovascular instability and digestive issues, and the risks rise when it is left untreated.</source>
        <translation>Het kan leiden tot orthostatische hypotensie, duizeligheid, vermoeidheid, instabiliteit van hart en bloedvaten en spijsverteringsklachten; onbehandeld nemen de risico&apos;s toe.</translation>
    </message>
    <message>
        <source>It often shows as sympathetic hyperactivity relative to parasympathetic tone.</source>
        <translation>Het uit zich vaak als sympathische overactiviteit ten opzichte van de parasympathische tonus.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>Aanbevelingen bij een instabiel AZS</translation>
    </message>
    <message>
        <source>Avoid common triggers: heat, prolonged standing, dehydration, alcohol, very large meals and sudden changes of posture; smaller meals may be better tolerated.</source>
        <translation>Vermijd bekende uitlokkers: hitte, lang staan, uitdroging, alcohol, zeer grote maaltijden en plotselinge houdingsveranderingen; kleinere maaltijden worden vaak beter verdragen.</translation>
    </message>
    <message>
        <source>Exercise carefully: start with recumbent cycling, swimming or other exercise that is not upright, move gradually to upright exercise, and never push through significant symptoms.</source>
        <translation>Train voorzichtig: begin met ligfietsen, zwemmen of andere oefeningen die niet staand gebeuren, ga geleidelijk over op staande oefeningen en ga nooit door bij duidelijke klachten.</translation>
    </message>
    <message>
        <source>Hydration: roughly 2-3 L a day, adjusted individually when you have heart, kidney or blood-pressure problems.</source>
        <translation>Vochtinname: ongeveer 2-3 liter per dag, individueel aangepast bij hart-, nier- of bloeddrukproblemen.</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>Raadpleeg professionals.</translation>
    </message>
    <message>
        <source>Get urgent medical attention for fainting with chest pain, severe shortness of breath, a sustained or very abnormal heart rhythm, new neurological symptoms or rapidly worsening symptoms.</source>
        <translation>Zoek direct medische hulp bij flauwvallen met pijn op de borst, ernstige kortademigheid, een aanhoudend of sterk afwijkend hartritme, nieuwe neurologische klachten of snel verergerende klachten.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) refers to a state where the &amp;laquo;fight or flight&amp;raquo; response is overactive, creating an imbalance with the calming parasympathetic nervous system (PNS). This prolonged overactivation leads to physical, emotional, and hormonal disruptions.</source>
        <translation>Een dominantie van het sympathische zenuwstelsel (SZS) is een toestand waarin de &amp;laquo;vecht-of-vlucht&amp;raquo;-reactie overactief is, met een onevenwicht ten opzichte van het kalmerende parasympathische zenuwstelsel (PZS). Deze langdurige overactivering leidt tot lichamelijke, emotionele en hormonale verstoringen.</translation>
    </message>
    <message>
        <source>Symptoms: raised heart rate and blood pressure, muscle tension especially in the neck, shoulders and jaw, digestive issues, headaches, excessive sweating, cold hands and feet, tremors, anxiety, restlessness, irritability, difficulty concentrating, sleep problems and hypervigilance.</source>
        <translation>Symptomen: verhoogde hartslag en bloeddruk, spierspanning vooral in nek, schouders en kaak, spijsverteringsklachten, hoofdpijn, overmatig zweten, koude handen en voeten, trillen, angst, rusteloosheid, prikkelbaarheid, concentratieproblemen, slaapproblemen en overmatige waakzaamheid.</translation>
    </message>
    <message>
        <source>Causes: chronic stress, a poor diet, lack of sleep, emotional trauma, physical injury, inflammation and stressors of the environment.</source>
        <translation>Oorzaken: chronische stress, ongezonde voeding, slaaptekort, emotioneel trauma, lichamelijk letsel, ontsteking en stressfactoren uit de omgeving.</translation>
    </message>
    <message>
        <source>Long-term effects: high cortisol, thyroid dysfunction, weakened immunity, tissue damage, chronic inflammation and neuropathic pain.</source>
        <translation>Gevolgen op lange termijn: verhoogd cortisol, schildklierstoornissen, verzwakte afweer, weefselschade, chronische ontsteking en neuropathische pijn.</translation>
    </message>
    <message>
        <source>Sleep: restful sleep needs a shift toward parasympathetic dominance; an overactive SNS keeps heart rate, blood pressure, sweating and arousal up, so that falling and staying asleep is difficult.</source>
        <translation>Slaap: herstellende slaap vraagt om een verschuiving naar parasympathische dominantie; een overactief SZS houdt hartslag, bloeddruk, zweten en alertheid hoog, zodat in- en doorslapen moeilijk is.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, meditation, deep breathing and relaxation to calm the overactive SNS.</source>
        <translation>Ga stress te lijf met mindfulness, meditatie, diepe ademhaling en ontspanning om het overactieve SZS te kalmeren.</translation>
    </message>
    <message>
        <source>Choose gentle physical activity such as walking, yoga, Tai Chi or swimming against muscle tension and for your cardiovascular health.</source>
        <translation>Kies rustige lichaamsbeweging zoals wandelen, yoga, tai chi of zwemmen, tegen spierspanning en voor uw hart en bloedvaten.</translation>
    </message>
    <message>
        <source>Prioritize good sleep hygiene to support parasympathetic recovery.</source>
        <translation>Geef voorrang aan een goede slaaphygiëne om het parasympathische herstel te ondersteunen.</translation>
    </message>
    <message>
        <source>Follow a balanced, whole-food diet and limit stimulants such as caffeine and alcohol.</source>
        <translation>Eet evenwichtig en volwaardig en beperk stimulerende middelen zoals cafeïne en alcohol.</translation>
    </message>
    <message>
        <source>Practice pacing and avoid overexertion to prevent sympathetic overload.</source>
        <translation>Doseer uw krachten en vermijd overbelasting om sympathische overbelasting te voorkomen.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities to foster relaxation and emotional well-being.</source>
        <translation>Neem hobby&apos;s en plezierige activiteiten op die ontspanning en emotioneel welzijn bevorderen.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>Leefstijlveranderingen voor een sterkere parasympathische tonus &apos;s nachts</translation>
    </message>
    <message>
        <source>Keep a consistent sleep schedule and a calming bedtime routine, avoid screens for at least an hour before bed, sleep in a dark, cool and quiet bedroom with comfortable bedding, and dim the lights in the evening to support melatonin.</source>
        <translation>Houd een vast slaapschema en een rustgevend avondritueel aan, vermijd schermen minstens een uur voor het slapengaan, slaap in een donkere, koele en stille slaapkamer met comfortabel beddengoed en dim &apos;s avonds het licht om de aanmaak van melatonine te ondersteunen.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>Ademhalings- en ontspanningstechnieken</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing to activate the parasympathetic nervous system (PNS).</source>
        <translation>Oefen de middenrifademhaling (diepe buikademhaling) om het parasympathische zenuwstelsel (PZS) te activeren.</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>Gebruik voor het slapengaan mindfulnessmeditatie of begeleide ontspanningsoefeningen.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Restiva&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>Gebruik het &lt;b&gt;Restiva&lt;/b&gt;-apparaat elke avond in bed voor het slapen.</translation>
    </message>
    <message>
        <source>Try grounding practices such as walking barefoot on natural surfaces or using grounding systems.</source>
        <translation>Probeer aardingsoefeningen zoals blootsvoets lopen op natuurlijke ondergrond of aardingssystemen.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>Gebruik kalmerende geuren zoals lavendel of kamille (aromatherapie) om te ontspannen.</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>Lichamelijke activiteit</translation>
    </message>
    <message>
        <source>Do gentle exercises such as yoga, tai chi or meditation during the day or early evening to reduce sympathetic overactivity.</source>
        <translation>Doe overdag of vroeg in de avond rustige oefeningen zoals yoga, tai chi of meditatie om de sympathische overactiviteit te verminderen.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>Wandel elke avond na het eten minstens 20 minuten.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance means that the body&apos;s &amp;laquo;rest and digest&amp;raquo; state prevails. It supports calmness, relaxation and recovery, but it may also indicate slow reactions and depressed mental activity.</source>
        <translation>Parasympathische dominantie betekent dat de &amp;laquo;rust-en-verteer&amp;raquo;-toestand van het lichaam overheerst. Die bevordert kalmte, ontspanning en herstel, maar kan ook wijzen op trage reacties en verminderde mentale activiteit.</translation>
    </message>
    <message>
        <source>It promotes physical and mental well-being, counteracts stress responses and supports homeostasis, the conservation of energy, healing and immune resilience; an excessive dominance may cause low blood pressure, fatigue or slowed digestion.</source>
        <translation>Ze bevordert lichamelijk en geestelijk welzijn, gaat stressreacties tegen en ondersteunt homeostase, energiebesparing, genezing en afweer; een overmatige dominantie kan lage bloeddruk, vermoeidheid of een trage spijsvertering veroorzaken.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses is essential for optimal health and resilience.</source>
        <translation>Een evenwicht tussen parasympathische dominantie en passende sympathische reacties is essentieel voor optimale gezondheid en veerkracht.</translation>
    </message>
    <message>
        <source>This scan holds no summary results, so there is no data for conclusions.</source>
        <translation>Deze scan bevat geen samenvattende resultaten, dus er zijn geen gegevens voor conclusies.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>U bevindt zich in de optimale zone. Ga zo door.</translation>
    </message>
    <message>
        <source>This scan holds no figures of the autonomic balance, so there is no data for this section.</source>
        <translation>Deze scan bevat geen waarden van de autonome balans, dus er zijn geen gegevens voor dit onderdeel.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>Uw autonome balans is in optimale toestand. Ga zo door.</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>U bent in goed evenwicht (homeostase) met uw omgeving. Uw lichamelijke problemen worden gecompenseerd door de kracht van lichaam en geest. Ga zo door.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>Uw evenwicht (homeostase) met de omgeving is verminderd. Uw lichamelijke problemen worden niet volledig gecompenseerd door de kracht van lichaam en geest. Controleer uw stress- en energieniveau.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical and psychological problems are not compensated by the power of your body and mind. Check your stress and energy levels. Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>Uw evenwicht (homeostase) met de omgeving is laag. Uw lichamelijke en psychische problemen worden niet gecompenseerd door de kracht van lichaam en geest. Controleer uw stress- en energieniveau. Laat uw lichamelijke toestand grondig nakijken. Let op pijn, vermoeidheid en andere klachten.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>De reserve van uw mitochondriën is optimaal. U kunt alle kracht van lichaam en geest benutten. Ga zo door.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>De reserve van uw mitochondriën is gemiddeld. Probeer hoge stress en zware lichamelijke belasting te vermijden. Let op uw slaap en voeding.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>De reserve van uw mitochondriën is verminderd. Probeer hoge stress en zware lichamelijke belasting te vermijden. Let op uw slaap en voeding. Controleer uw stress- en energieniveau.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Consult specialist. Check your stress and energy levels.  Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>De reserve van uw mitochondriën is laag. Om negatieve gevolgen te voorkomen, moet u de oorzaak vinden. Raadpleeg een specialist. Controleer uw stress- en energieniveau. Laat uw lichamelijke toestand grondig nakijken. Let op pijn, vermoeidheid en andere klachten.</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energiereserve</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Afwijking</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organen</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Tand</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Meridianen</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Wervels</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Leefstijl</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;by the Lumetra lifestyle team&lt;/i&gt;</source>
        <translation>Conclusies en aanbevelingen over uw leefstijl&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;door het leefstijlteam van Lumetra&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>De volgende levensgebieden vragen om verbetering:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Uw leefstijl is ideaal! Hoe hebt u dat voor elkaar gekregen? Deel uw geheimen met anderen.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Uw leefstijl is bijna ideaal. We zijn onder de indruk!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>U hebt een normale leefstijl, maar er is ruimte voor verbetering. Het kan nog beter.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Uw leefstijl is gemiddeld, maar het kan beter!</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balans</translation>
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
        <translation>Balans sympathisch/parasympathisch</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Veerkracht</translation>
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
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Vingers</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originele afbeelding tonen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalet</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Contrastpalet</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Alle afbeeldingen opslaan</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra&apos;s</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva</source>
        <translation>Voor persoonlijke muziek hebt u Restiva nodig</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Gebalanceerde weergave tonen</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Gekleurde weergave</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Zenuwcentra</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamiek</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Yin-yangbalans</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Linkerkant</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Rechterkant</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridiaan</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Laag&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Verlaagd&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimaal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Verhoogd&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Hoog&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha&apos;s</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Leefstijl</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Tanden</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Wervels</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Oppervlaktediagram</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiediagram</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Optimaal oppervlaktediagram tonen</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Optimaal energiediagram tonen</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Oppervlaktediagram tonen</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energiebalans</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Orgaanenergie</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organen en systemen</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analyse van de energiescan</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Aanbevelingen</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmes</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energieveld</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagrammen</translation>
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
        <translation>Producten</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>Beweeg de muisaanwijzer erover om de beschrijving te zien</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>Hoe te interpreteren?</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Uitvouwen</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Het bestand kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parameters)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;The palette button in the top left corner of that pop-up window shows the raw image in grey scale. This mode has 256 grades and is more informative for visual analysis than the coloured mode, which has only 10 grades.</source>
        <translation>Hier ziet u de werkelijke verdeling van de sectoren voor elke vinger: klik op een vinger en er verschijnt een venster.&lt;br&gt;&lt;br&gt;De paletknop linksboven in dat venster toont de ruwe afbeelding in grijstinten. Deze modus heeft 256 niveaus en is informatiever voor visuele analyse dan de kleurmodus, die slechts 10 niveaus heeft.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is a projection of the sectors of the finger images; it is not an aura. The colours are artificial: the actual glow is grey scale. The raw images are on the &quot;Fingers&quot; tab (click a finger and choose the grey scale mode). They serve for structural analysis and for comparison with the manual &quot;Types of Lumeq/Vorx images&quot;, which you can request from your local Lumetra distributor.</source>
        <translation>Dit tabblad dient voor de visuele beoordeling van de gloed om afwijkende emissies te vinden.&lt;br&gt;&lt;br&gt;Het licht rond het lichaamsmodel is een projectie van de sectoren van de vingerafbeeldingen; het is geen aura. De kleuren zijn kunstmatig: de werkelijke gloed is grijs. De ruwe afbeeldingen staan op het tabblad &quot;Vingers&quot; (klik op een vinger en kies de grijstintenmodus). Ze dienen voor structuuranalyse en voor vergelijking met de handleiding &quot;Types of Lumeq/Vorx images&quot;, die u kunt aanvragen bij uw plaatselijke Lumetra-distributeur.</translation>
    </message>
    <message>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;By TCM 6 meridians have acupuncture points on the hands and 6 on the feet, while the sector diagram is based on Su-Jok. This tab builds a bridge between the two and analyses the TCM meridians through Su-Jok points. Meridians with only one corresponding sector on the hands have no balance.&lt;br&gt;&lt;br&gt;Two parameters are shown:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energy&lt;/i&gt; – the average energy of the meridian&apos;s sectors;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Balance&lt;/i&gt; – the difference between the left and the right sectors, in %.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>Het programma &quot;Yin Yang&quot; behandelt 12 energiemeridianen volgens de Traditionele Chinese Geneeskunde (TCG).&lt;br&gt;&lt;br&gt;Volgens de TCG hebben 6 meridianen acupunctuurpunten op de handen en 6 op de voeten, terwijl het sectordiagram op Su-Jok is gebaseerd. Dit tabblad slaat een brug tussen beide en analyseert de TCG-meridianen via Su-Jok-punten. Meridianen met slechts één bijbehorende sector op de handen hebben geen balans.&lt;br&gt;&lt;br&gt;Er worden twee parameters getoond:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energie&lt;/i&gt; – de gemiddelde energie van de sectoren van de meridiaan;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Balans&lt;/i&gt; – het verschil tussen de linker en de rechter sectoren, in %.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>More than 30 years of research and application of Vorx technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.&lt;br&gt;&lt;br&gt;Six key areas of life affect the energy state most: &lt;ul&gt;&lt;li&gt;nutrition;&lt;/li&gt;&lt;li&gt;sleeping regime;&lt;/li&gt;&lt;li&gt;hormonal (sexual) activity;&lt;/li&gt;&lt;li&gt;environment;&lt;/li&gt;&lt;li&gt;physical activity (dan tien state);&lt;/li&gt;&lt;li&gt;psychology / state of consciousness.&lt;/li&gt;&lt;/ul&gt;Each area is linked to organs, systems and integral parameters. Click a sphere to see its description.&lt;br&gt;&lt;br&gt;The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>Meer dan 30 jaar onderzoek en toepassing van de Vorx-technologie hebben aangetoond dat de overgrote meerderheid van de mensen vergelijkbare afwijkingen vertoont in de energietoestand van organen en systemen die rechtstreeks samenhangen met hun leefstijl.&lt;br&gt;&lt;br&gt;Zes levensgebieden beïnvloeden de energietoestand het sterkst: &lt;ul&gt;&lt;li&gt;voeding;&lt;/li&gt;&lt;li&gt;slaappatroon;&lt;/li&gt;&lt;li&gt;hormonale (seksuele) activiteit;&lt;/li&gt;&lt;li&gt;omgeving;&lt;/li&gt;&lt;li&gt;lichamelijke activiteit (toestand van de dan tien);&lt;/li&gt;&lt;li&gt;psychologie / bewustzijnstoestand.&lt;/li&gt;&lt;/ul&gt;Elk gebied is gekoppeld aan organen, systemen en integrale parameters. Klik op een bol om de beschrijving te zien.&lt;br&gt;&lt;br&gt;De tabel hieronder toont de normen voor elk levensgebied:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Enneagram of Personality in Lumetra&lt;br&gt;&lt;br&gt;The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.&lt;br&gt;&lt;br&gt;The word comes from the Greek &lt;i&gt;ennea&lt;/i&gt; (nine) and &lt;i&gt;gramma&lt;/i&gt; (something written or drawn). The types form three centres of intelligence:&lt;ul&gt;&lt;li&gt;heart types 2, 3, 4 (emotional);&lt;/li&gt;&lt;li&gt;head types 5, 6, 7 (intellectual);&lt;/li&gt;&lt;li&gt;body types 8, 9, 1 (instinctual).&lt;/li&gt;&lt;/ul&gt;The analysis focuses on the seven types 1 to 7.</source>
        <translation>Enneagram van de persoonlijkheid in Lumetra&lt;br&gt;&lt;br&gt;Het enneagram is een systeem van persoonlijkheidstypologie dat de menselijke persoonlijkheid indeelt in negen afzonderlijke typen, elk met eigen kernmotivaties, angsten, verlangens en gedragspatronen.&lt;br&gt;&lt;br&gt;Het woord komt van het Griekse &lt;i&gt;ennea&lt;/i&gt; (negen) en &lt;i&gt;gramma&lt;/i&gt; (iets geschrevens of getekends). De typen vormen drie intelligentiecentra:&lt;ul&gt;&lt;li&gt;harttypen 2, 3, 4 (emotioneel);&lt;/li&gt;&lt;li&gt;hoofdtypen 5, 6, 7 (intellectueel);&lt;/li&gt;&lt;li&gt;buiktypen 8, 9, 1 (instinctief).&lt;/li&gt;&lt;/ul&gt;De analyse richt zich op de zeven typen 1 tot en met 7.</translation>
    </message>
    <message>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.&lt;br&gt;&lt;br&gt;Rooted in Eastern medicine and acupuncture, such charts link each tooth to organs through the meridians and the nervous system. They are not diagnostic tools: an infection or imbalance of an organ may show in its tooth, and the reverse.</source>
        <translation>Het verband tussen de mondgezondheid en de rest van het lichaam wordt vaak weergegeven met een tand-orgaan- of meridiaankaart.&lt;br&gt;&lt;br&gt;Zulke kaarten, geworteld in de oosterse geneeskunde en acupunctuur, verbinden elke tand via de meridianen en het zenuwstelsel met organen. Het zijn geen diagnostische hulpmiddelen: een infectie of onbalans van een orgaan kan zich in de bijbehorende tand tonen, en omgekeerd.</translation>
    </message>
    <message>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.&lt;br&gt;&lt;br&gt;Acupuncture points correspond to spinal nerve segments through somatic-visceral reflexes: each organ is connected to specific spinal segments, and points near a vertebra may affect the organs innervated there. So each vertebra is linked to points and organs, and this tab links the organ energies to the vertebrae. The Energy norms are the same as on all other tabs.</source>
        <translation>Wervels, zenuwen en acupunctuurpunten/meridianen hangen met elkaar samen volgens de TCG en enkele moderne disciplines van de integratieve geneeskunde.&lt;br&gt;&lt;br&gt;Acupunctuurpunten komen via somato-viscerale reflexen overeen met segmenten van de ruggenmergszenuwen: elk orgaan is verbonden met bepaalde ruggenmergsegmenten, en punten bij een wervel kunnen de daar geïnnerveerde organen beïnvloeden. Zo is elke wervel gekoppeld aan punten en organen, en dit tabblad koppelt de orgaanenergieën aan de wervels. De energienormen zijn dezelfde als op alle andere tabbladen.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;A disbalance between the left and the right diagram may mean a temporary reaction to stress, recovery or a beginning illness. More problematic sectors on the right diagram point to problems on the conscious level, more on the left to problems on the subconscious level.&lt;br&gt;&lt;br&gt;The HS parameter (Integral Area) equals the average value of the diagram:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Very Low Integral Area&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low Integral Area&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Normal Integral Area&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High Integral Area&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very High Integral Area&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>De waarde voor elk orgaan en systeem is gebaseerd op de oppervlakteparameter van de gloed: de verhouding tussen de gloed van de kalibratiecilinder en die van de vinger.&lt;br&gt;&lt;br&gt;Een onbalans tussen het linker en het rechter diagram kan wijzen op een tijdelijke reactie op stress, herstel of een beginnende ziekte. Meer problematische sectoren in het rechter diagram wijzen op problemen op bewust niveau, meer in het linker op problemen op onbewust niveau.&lt;br&gt;&lt;br&gt;De parameter HS (integrale oppervlakte) is gelijk aan de gemiddelde waarde van het diagram:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Zeer lage integrale oppervlakte&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Lage integrale oppervlakte&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Normale integrale oppervlakte&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Hoge integrale oppervlakte&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Zeer hoge integrale oppervlakte&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are those of the &quot;Balance&quot; and &quot;Organs energy&quot; tabs. Compare the left and the right diagram as on the area diagram: a disbalance may mean a temporary reaction to stress, recovery, a beginning illness, or problems on the conscious (right) or subconscious (left) level. Look for the highest and the lowest organs, and compare scans in the compare mode.&lt;br&gt;&lt;br&gt;The «Show Area diagram» button overlays both diagrams to find the biggest and the smallest (or negative) gaps.&lt;br&gt;&lt;br&gt;The Energy Reserve percentage is experimental and has no norms yet.</source>
        <translation>De waarde voor elk orgaan en systeem is gebaseerd op de energieparameter (oppervlakte * intensiteit * correctiecoëfficiënt).&lt;br&gt;&lt;br&gt;De waarden zijn die van de tabbladen &quot;Balans&quot; en &quot;Orgaanenergie&quot;. Vergelijk het linker en het rechter diagram zoals bij het oppervlaktediagram: een onbalans kan wijzen op een tijdelijke reactie op stress, herstel, een beginnende ziekte of problemen op bewust (rechts) of onbewust (links) niveau. Zoek de organen met de hoogste en de laagste waarden en vergelijk scans in de vergelijkingsmodus.&lt;br&gt;&lt;br&gt;De knop «Oppervlaktediagram tonen» legt beide diagrammen over elkaar om de grootste en de kleinste (of negatieve) verschillen te vinden.&lt;br&gt;&lt;br&gt;Het percentage van de energiereserve is experimenteel en heeft nog geen normen.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands.&lt;br&gt;&lt;br&gt;Dimmed columns mean an imbalance below 20% (normal), highlighted columns an imbalance over 20%. A temporary imbalance is a normal adaptation: look for columns that are imbalanced in several scans (one scan in four may be a temporary adaptation). An imbalance over 40% is significant even in one scan (its value is on the &quot;Organs energy&quot; tab).&lt;br&gt;&lt;br&gt;&lt;i&gt;Hint:&lt;/i&gt; concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>Lijst van organen en systemen met sectoren op beide handen.&lt;br&gt;&lt;br&gt;Gedimde kolommen betekenen een onbalans onder 20% (normaal), gemarkeerde kolommen een onbalans boven 20%. Een tijdelijke onbalans is een normale aanpassing: let op kolommen die in meerdere scans uit balans zijn (één scan op vier kan een tijdelijke aanpassing zijn). Een onbalans boven 40% is al in één scan van belang (de waarde staat op het tabblad &quot;Orgaanenergie&quot;).&lt;br&gt;&lt;br&gt;&lt;i&gt;Tip:&lt;/i&gt; concentreer u op hoogstens 3 van de organen met de grootste onbalans.</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;&lt;br&gt;The values equal those of the &quot;Balance&quot; tab and the &quot;Energy reserve&quot; diagrams, plus the averages of the systems. The left square shows the Energy, the right square the Balance; the values follow the name in brackets in the same order. Most digestive organs have sectors on one hand only and therefore show the Energy alone.</source>
        <translation>Volledige lijst van organen en systemen met de bijbehorende energie- en balansniveaus.&lt;br&gt;&lt;br&gt;De waarden zijn gelijk aan die van het tabblad &quot;Balans&quot; en de diagrammen &quot;Energiereserve&quot;, aangevuld met de gemiddelden van de systemen. Het linker vierkant toont de energie, het rechter vierkant de balans; de waarden volgen de naam tussen haakjes in dezelfde volgorde. De meeste spijsverteringsorganen hebben alleen sectoren op één hand en tonen daarom alleen de energie.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.&lt;br&gt;&lt;br&gt;Without a date of birth on the card the Biorhythms tab is not shown. Each cycle has its own wavelength. You can choose the months of the forecast. Days when all three cycles are at the bottom may be difficult for the person.</source>
        <translation>Deze grafiek hangt af van de geboortedatum, omdat alle 3 bioritmes – lichamelijk, emotioneel en intellectueel – vanaf deze datum worden berekend.&lt;br&gt;&lt;br&gt;Zonder geboortedatum op de kaart wordt het tabblad Bioritmes niet getoond. Elke cyclus heeft zijn eigen golflengte. U kunt de maanden van de voorspelling kiezen. Dagen waarop alle drie de cycli op hun laagste punt zijn, kunnen moeilijk zijn voor de persoon.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Muziek opslaan</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(muziek)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3-bestanden (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Muziek maken op basis van de uitlijning van dit centrum</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Muziek maken op basis van de uitlijning van deze chakra</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(producten)</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organen</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Tand</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Samenvouwen</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>de server</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Downloaden mislukt: %1</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energieveld)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-bestanden (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>De afbeelding kon niet worden opgeslagen:
%1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Energieveld opslaan</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(oppervlaktediagram)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(energiediagram)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(balans %1)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(orgaanenergie)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(yin yang)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(bioritmes)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(vingers)</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(orgaanbalans)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Kies een map om de afbeeldingen op te slaan</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Deze afbeeldingen konden niet worden opgeslagen:
%1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(conclusies)</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Lumetra parameters and characterizes the level of physiological stress.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Calm&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Increased&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very high&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Excessive&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy of the whole body:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Decreased&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Heightened&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Balance sympathetic/parasympathetic&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; Joules) – the energy difference of the left and the right side:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Medium&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Resilience&lt;/b&gt; – the ability to recover after stress:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy Reserve&lt;/b&gt; – the energy the body can draw on:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;low level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;lowered level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;averaged level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;normal level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;high level&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;De &lt;b&gt;stressindex&lt;/b&gt; wordt berekend uit een reeks Lumetra-parameters en kenmerkt het niveau van fysiologische stress.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Rustig&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimaal&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Verhoogd&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Hoog&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Zeer hoog&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Overmatig&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energie&lt;/b&gt; – de energie van het hele lichaam:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Laag&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Verlaagd&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimaal&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Toegenomen&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Hoog&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Balans sympathisch/parasympathisch&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; joule) – het energieverschil tussen de linker- en de rechterkant:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimaal&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Gemiddeld&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Hoog&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Veerkracht&lt;/b&gt; – het vermogen om na stress te herstellen:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimaal&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Laag&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energiereserve&lt;/b&gt; – de energie waarop het lichaam kan terugvallen:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;laag niveau&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;verlaagd niveau&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;gemiddeld niveau&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;normaal niveau&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;hoog niveau&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>Energiereserve* %1%</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Voor persoonlijke muziek hebt u Restiva nodig (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>Partner products</source>
        <translation>Partnerproducten</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <source>Reformer</source>
        <translation>Hervormer</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Helper</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>Presteerder</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>Individualist</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Onderzoeker</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>Enthousiasteling</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>Vredestichter</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>Loyalist</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>Uitdager</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Reformer is moved by a deep wish to be good, to live with integrity and to set right what is wrong. At its core lies the fear of being corrupt, flawed or blameworthy, so it holds itself to high standards and watches its own impulses closely. Its energy is associated with the root centre, the base of stability, security and groundedness: when this centre is steady, the Reformer&apos;s ideals rest on firm ground instead of on constant effort.</source>
        <translation>&lt;b&gt;Type 1 – De Hervormer&lt;/b&gt;&lt;br&gt;&lt;br&gt;De Hervormer wordt gedreven door een diepe wens om goed te zijn, integer te leven en recht te zetten wat verkeerd is. In de kern ligt de angst om verdorven, onvolmaakt of laakbaar te zijn, daarom legt hij de lat voor zichzelf hoog en houdt hij zijn eigen impulsen nauwlettend in de gaten. Zijn energie hangt samen met het wortelcentrum, de basis van stabiliteit, zekerheid en geaardheid: wanneer dit centrum stevig is, rusten de idealen van de Hervormer op vaste grond in plaats van op voortdurende inspanning.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Helper is moved by the wish to be loved and to feel needed, and it reaches out to people with warmth, attention and practical care. Its core fear is to be unwanted or unworthy of love for its own sake, so it may measure its value by what it gives. Its energy is associated with the heart centre, the place of love, compassion and connection: when this centre is open in both directions, giving and receiving flow with the same ease.</source>
        <translation>&lt;b&gt;Type 2 – De Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;De Helper wordt gedreven door de wens bemind te worden en zich nodig te voelen, en hij gaat met warmte, aandacht en praktische zorg op mensen af. Zijn kernangst is ongewenst te zijn of liefde niet waard te zijn om wie hij is, daarom kan hij zijn waarde afmeten aan wat hij geeft. Zijn energie hangt samen met het hartcentrum, de plek van liefde, mededogen en verbondenheid: wanneer dit centrum in beide richtingen open is, stromen geven en ontvangen even gemakkelijk.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Achiever is moved by the wish to be valuable, admired and successful, and it has a rare gift for setting goals and reaching them. Its core fear is to be worthless without its accomplishments, so it can come to confuse who it is with what it does. Its energy is associated with the solar plexus, the centre of personal power, confidence and self-esteem: when this centre is healthy, drive comes from genuine worth rather than from the need for recognition.</source>
        <translation>&lt;b&gt;Type 3 – De Presteerder&lt;/b&gt;&lt;br&gt;&lt;br&gt;De Presteerder wordt gedreven door de wens waardevol, bewonderd en succesvol te zijn, en heeft een zeldzaam talent om doelen te stellen en te bereiken. Zijn kernangst is waardeloos te zijn zonder zijn prestaties, daarom kan hij gaan verwarren wie hij is met wat hij doet. Zijn energie hangt samen met de zonnevlecht, het centrum van persoonlijke kracht, zelfvertrouwen en eigenwaarde: wanneer dit centrum gezond is, komt zijn gedrevenheid voort uit echte eigenwaarde en niet uit de behoefte aan erkenning.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Individualist is moved by the wish to find its true identity and to live a life of meaning and beauty. Its core fear is to have no significance of its own, to be ordinary or to lack something that others seem to have. Its energy is associated with the throat centre, the centre of authentic self-expression, communication and truth-telling: when this centre flows freely, deep feelings find words, art and honest conversation instead of staying locked inside.</source>
        <translation>&lt;b&gt;Type 4 – De Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;De Individualist wordt gedreven door de wens zijn ware identiteit te vinden en een leven vol betekenis en schoonheid te leiden. Zijn kernangst is geen eigen betekenis te hebben, gewoon te zijn of iets te missen wat anderen wel lijken te hebben. Zijn energie hangt samen met het keelcentrum, het centrum van authentieke zelfexpressie, communicatie en waarachtigheid: wanneer dit centrum vrij stroomt, vinden diepe gevoelens hun weg naar woorden, kunst en eerlijke gesprekken in plaats van binnen opgesloten te blijven.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Investigator is moved by the wish to understand the world and to be capable and competent in it. Its core fear is to be helpless, overwhelmed or intruded upon, so it guards its time, energy and privacy with care. Its energy is associated with the brow centre, the centre of insight, perception and inner knowledge: when this centre is clear, keen observation matures into wisdom that can be shared and applied rather than kept at a safe distance.</source>
        <translation>&lt;b&gt;Type 5 – De Onderzoeker&lt;/b&gt;&lt;br&gt;&lt;br&gt;De Onderzoeker wordt gedreven door de wens de wereld te begrijpen en daarin bekwaam en capabel te zijn. Zijn kernangst is hulpeloos, overweldigd of binnengedrongen te worden, daarom bewaakt hij zorgvuldig zijn tijd, energie en privacy. Zijn energie hangt samen met het voorhoofdcentrum, het centrum van inzicht, waarneming en innerlijk weten: wanneer dit centrum helder is, rijpt scherpe observatie tot wijsheid die gedeeld en toegepast kan worden in plaats van op veilige afstand te blijven.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Loyalist is moved by the wish for security, support and guidance, and it gives great commitment to the people and groups it trusts. Its core fear is to be left without support, alone in an unpredictable world, so it scans ahead for what could go wrong. Its energy is associated with the root centre in its aspect of basic trust, security and safety: when this foundation is firm, vigilance relaxes into calm confidence in oneself and in life.</source>
        <translation>&lt;b&gt;Type 6 – De Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;De Loyalist wordt gedreven door de wens naar zekerheid, steun en richting, en zet zich vol overgave in voor de mensen en groepen die hij vertrouwt. Zijn kernangst is zonder steun te komen staan, alleen in een onvoorspelbare wereld, daarom kijkt hij vooruit naar wat er mis zou kunnen gaan. Zijn energie hangt samen met het wortelcentrum in zijn aspect van basisvertrouwen, zekerheid en veiligheid: wanneer dit fundament stevig is, maakt waakzaamheid plaats voor een rustig vertrouwen in zichzelf en in het leven.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Enthusiast is moved by the wish to be happy, satisfied and free, and it meets life with curiosity, humour and a quick, inventive mind. Its core fear is to be deprived, trapped or stuck in pain, so it keeps many options open and moves on when things become heavy. Its energy is associated with the sacral centre, the centre of pleasure, spontaneity, creativity and emotional fluidity: when this centre is balanced, joy becomes deep and lasting rather than restless.</source>
        <translation>&lt;b&gt;Type 7 – De Enthousiasteling&lt;/b&gt;&lt;br&gt;&lt;br&gt;De Enthousiasteling wordt gedreven door de wens gelukkig, tevreden en vrij te zijn, en treedt het leven tegemoet met nieuwsgierigheid, humor en een snelle, vindingrijke geest. Zijn kernangst is iets tekort te komen, vast te zitten of in pijn te blijven steken, daarom houdt hij veel mogelijkheden open en trekt hij verder wanneer het zwaar wordt. Zijn energie hangt samen met het sacraal centrum, het centrum van plezier, spontaniteit, creativiteit en emotionele soepelheid: wanneer dit centrum in balans is, wordt vreugde diep en blijvend in plaats van rusteloos.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Challenger is moved by the wish to protect itself and those it cares for, and to stay in charge of its own life. Its core fear is to be harmed, controlled or at the mercy of others, so it meets the world with directness and strength. Its energy is associated with the solar plexus in its aspect of will, autonomy and assertive energy: when this centre is balanced, raw power becomes steady, generous leadership that makes room for others.</source>
        <translation>&lt;b&gt;Type 8 – De Uitdager&lt;/b&gt;&lt;br&gt;&lt;br&gt;De Uitdager wordt gedreven door de wens zichzelf en de mensen om wie hij geeft te beschermen, en zelf de regie over zijn leven te houden. Zijn kernangst is gekwetst, gecontroleerd of aan anderen overgeleverd te worden, daarom treedt hij de wereld direct en krachtig tegemoet. Zijn energie hangt samen met de zonnevlecht in haar aspect van wilskracht, zelfstandigheid en assertieve energie: wanneer dit centrum in balans is, wordt rauwe kracht tot rustig, genereus leiderschap dat ruimte laat voor anderen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Peacemaker is moved by the wish for inner stability and peace of mind, and for harmony with the people and the world around it. Its core fear is loss and separation, so it tends to avoid conflict and to blend with the wishes of others. Its energy is associated with the crown centre, the centre of unity, transcendence and spiritual peace: when this centre is awake, the Peacemaker&apos;s calm is alive and present rather than a way of falling asleep to itself.</source>
        <translation>&lt;b&gt;Type 9 – De Vredestichter&lt;/b&gt;&lt;br&gt;&lt;br&gt;De Vredestichter wordt gedreven door de wens naar innerlijke stabiliteit en gemoedsrust, en naar harmonie met de mensen en de wereld om hem heen. Zijn kernangst is verlies en scheiding, daarom vermijdt hij vaak conflicten en past hij zich aan de wensen van anderen aan. Zijn energie hangt samen met het kruincentrum, het centrum van eenheid, transcendentie en spirituele vrede: wanneer dit centrum wakker is, is de rust van de Vredestichter levendig en aanwezig, en geen manier om voor zichzelf in slaap te vallen.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the inner critic takes over. The Reformer becomes rigid and demanding, first with itself and then with everyone nearby, and small mistakes feel like proof of failure. Anger is rarely shown openly; it is held back behind politeness and self-control and tends to settle in the body as tension in the jaw, shoulders and lower back. Work turns into an endless list of corrections, rest feels undeserved, and pleasure is put off until everything is perfect, which never happens. It may lecture others or insist on one right way, and then feel lonely behind its own standards. Grounding helps a great deal here: slow walks, time barefoot on the earth and a steady daily routine that includes real breaks. Allowing something to be good enough, naming frustration calmly before it hardens into resentment and treating oneself with the patience one would offer a friend let the energy settle and flow again.</source>
        <translation>Wanneer de energie van dit type geblokkeerd of overactief is, neemt de innerlijke criticus het over. De Hervormer wordt star en veeleisend, eerst voor zichzelf en daarna voor iedereen in de buurt, en kleine fouten voelen als bewijs van falen. Boosheid toont hij zelden openlijk; die blijft achter beleefdheid en zelfbeheersing en nestelt zich in het lichaam als spanning in kaak, schouders en onderrug. Werk wordt een eindeloze lijst verbeteringen, rust voelt onverdiend en plezier wordt uitgesteld tot alles perfect is, wat nooit gebeurt. Hij kan anderen de les lezen of op één juiste manier staan, en zich daarna eenzaam voelen achter zijn eigen normen. Aarding helpt hier veel: rustige wandelingen, blootsvoets op de aarde staan en een vaste dagelijkse routine met echte pauzes. Iets goed genoeg laten zijn, frustratie kalm benoemen voordat die verhardt tot wrok, en zichzelf behandelen met het geduld dat men een vriend zou geven, laten de energie tot rust komen en weer stromen.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, giving stops being free. The Helper begins to give in order to be loved, anticipates everyone&apos;s needs except its own and quietly keeps count of what it has done. When the care is not returned or noticed, hurt and resentment grow, sometimes voiced as complaints or gentle pressure, sometimes swallowed until they turn into exhaustion. It finds it hard to say no, to ask for help or to accept a compliment, and its sense of worth rises and falls with other people&apos;s moods. The chest may feel tight and the breath shallow, and tiredness builds up because its own rest always comes last. Balance starts with turning some of the attention inward: noticing one&apos;s own needs each day, receiving help without repaying it at once and setting kind but clear limits. Care that includes oneself is more honest and lasts longer.</source>
        <translation>Wanneer de energie van dit type geblokkeerd of overactief is, is geven niet langer vrij. De Helper gaat geven om geliefd te zijn, voelt ieders behoeften aan behalve de eigen en houdt stilletjes bij wat hij allemaal gedaan heeft. Wanneer de zorg niet beantwoord of opgemerkt wordt, groeien gekwetstheid en wrok, soms geuit als klachten of zachte druk, soms ingeslikt tot ze uitmonden in uitputting. Hij vindt het moeilijk nee te zeggen, om hulp te vragen of een compliment aan te nemen, en zijn gevoel van eigenwaarde stijgt en daalt met de stemming van anderen. De borst kan beklemd aanvoelen en de adem oppervlakkig, en vermoeidheid stapelt zich op omdat zijn eigen rust altijd als laatste komt. Balans begint met een deel van de aandacht naar binnen te richten: elke dag de eigen behoeften opmerken, hulp aannemen zonder die meteen terug te betalen en vriendelijke maar duidelijke grenzen stellen. Zorg die ook jezelf omvat, is eerlijker en houdt het langer vol.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Achiever identifies with its results and its image. Days fill with tasks, targets and comparison, and the inner question changes from how it feels to how it looks. It can work past every sign of tiredness, skip meals and sleep, and adapt itself to whatever seems to earn approval, until it loses touch with its real feelings and wishes. A pause may feel threatening, so rest is treated as wasted time, and success brings less satisfaction than expected. Competitiveness can push people away. A blocked solar plexus may show the opposite way, as low confidence, procrastination and a fear of being seen. It helps to slow the pace on purpose, to keep some time each week free of goals and to ask regularly what one truly wants rather than what would impress. Being valued for who one is, not for what one achieves, restores the inner fire.</source>
        <translation>Wanneer de energie van dit type geblokkeerd of overactief is, vereenzelvigt de Presteerder zich met zijn resultaten en zijn imago. De dagen vullen zich met taken, doelen en vergelijkingen, en de innerlijke vraag verschuift van hoe het voelt naar hoe het eruitziet. Hij kan doorwerken voorbij elk signaal van vermoeidheid, maaltijden en slaap overslaan en zich aanpassen aan alles wat goedkeuring lijkt op te leveren, tot hij het contact met zijn echte gevoelens en wensen verliest. Een pauze kan bedreigend voelen, dus rust geldt als verspilde tijd, en succes geeft minder voldoening dan verwacht. Competitiedrang kan mensen afstoten. Een geblokkeerde zonnevlecht kan zich ook omgekeerd uiten, als weinig zelfvertrouwen, uitstelgedrag en angst om gezien te worden. Het helpt om bewust het tempo te vertragen, elke week wat tijd vrij te houden van doelen en regelmatig te vragen wat men werkelijk wil in plaats van wat indruk zou maken. Gewaardeerd worden om wie men is, niet om wat men bereikt, wakkert het innerlijke vuur weer aan.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Individualist turns inward and becomes absorbed in its moods. It may feel misunderstood and different from everyone, long for what seems to be missing and compare its life with the lives of others. Feelings are replayed rather than expressed, and everyday tasks seem flat next to the inner drama. The throat may feel tight and words do not come, or they come out in sudden, dramatic bursts. Withdrawal protects it from being hurt, but it also deepens loneliness and melancholy, and creative work may stop because nothing feels authentic enough. Balance returns through simple, honest expression: saying plainly what one feels, writing, singing or humming, and creating something small every day without judging it. Gentle routines and time in nature help the heart feel at home in ordinary life again.</source>
        <translation>Wanneer de energie van dit type geblokkeerd of overactief is, keert de Individualist naar binnen en gaat hij op in zijn stemmingen. Hij kan zich onbegrepen en anders dan iedereen voelen, verlangen naar wat lijkt te ontbreken en zijn leven vergelijken met dat van anderen. Gevoelens worden herbeleefd in plaats van geuit, en alledaagse taken lijken vlak naast het innerlijke drama. De keel kan dichtgesnoerd aanvoelen en woorden komen niet, of ze komen er plotseling en dramatisch uit. Terugtrekken beschermt hem tegen pijn, maar verdiept ook eenzaamheid en melancholie, en creatief werk kan stilvallen omdat niets authentiek genoeg voelt. Balans keert terug via eenvoudige, eerlijke expressie: gewoon zeggen wat je voelt, schrijven, zingen of neuriën, en elke dag iets kleins maken zonder het te beoordelen. Zachte routines en tijd in de natuur helpen het hart zich weer thuis te voelen in het gewone leven.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Investigator retreats into the mind. It collects information, analyses and prepares, yet hesitates to act, as if it could never know enough to begin. Time, energy and feelings are rationed, and contact with people may feel like a demand on limited reserves. It can become detached or secretive, lose touch with the body and forget to eat, move or sleep on time. Thoughts keep circling late into the night, and the head feels heavy while the rest of the body feels distant. When the brow centre is overloaded, insight turns into overthinking; when it is blocked, the inner sense of direction becomes clouded. Helpful steps are practical and physical: regular movement, simple meals at fixed times, quiet periods without screens and sharing an idea with a trusted person before it feels finished.</source>
        <translation>Wanneer de energie van dit type geblokkeerd of overactief is, trekt de Onderzoeker zich terug in zijn hoofd. Hij verzamelt informatie, analyseert en bereidt voor, maar aarzelt om te handelen, alsof hij nooit genoeg kan weten om te beginnen. Tijd, energie en gevoelens worden gerantsoeneerd, en contact met mensen kan voelen als een aanslag op beperkte reserves. Hij kan afstandelijk of geheimzinnig worden, het contact met het lichaam verliezen en vergeten op tijd te eten, te bewegen of te slapen. Gedachten blijven tot diep in de nacht rondcirkelen, het hoofd voelt zwaar en de rest van het lichaam ver weg. Wanneer het voorhoofdcentrum overbelast is, wordt inzicht tot piekeren; wanneer het geblokkeerd is, raakt het innerlijke richtingsgevoel vertroebeld. Behulpzame stappen zijn praktisch en lichamelijk: regelmatig bewegen, eenvoudige maaltijden op vaste tijden, rustige momenten zonder schermen en een idee delen met iemand die je vertrouwt voordat het af voelt.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Loyalist&apos;s vigilance turns into anxiety. It imagines what could go wrong, checks and rechecks, and looks for certainty in rules, authorities or other people, only to doubt them in turn. Trust and suspicion alternate quickly, so it may cling to support one day and rebel against it the next. Decisions are postponed while the mind keeps asking for reassurance that never quite arrives. The body lives on alert: the belly is tense, sleep is light and the legs may feel restless, as if the ground were not steady. Such constant worry is tiring for the person and for those close to it. Balance starts with the body and the present moment: slow breathing into the belly, feeling the feet on the floor and a predictable daily rhythm. Small decisions taken on one&apos;s own judgement, and noticing how often things turned out well, rebuild trust step by step.</source>
        <translation>Wanneer de energie van dit type geblokkeerd of overactief is, slaat de waakzaamheid van de Loyalist om in angst. Hij stelt zich voor wat er mis kan gaan, controleert en controleert opnieuw, en zoekt zekerheid in regels, autoriteiten of andere mensen, om vervolgens ook aan hen te twijfelen. Vertrouwen en wantrouwen wisselen elkaar snel af, zodat hij zich de ene dag aan steun vastklampt en er de volgende dag tegen in opstand komt. Beslissingen worden uitgesteld terwijl het hoofd blijft vragen om geruststelling die nooit helemaal komt. Het lichaam leeft op scherp: de buik is gespannen, de slaap licht en de benen kunnen onrustig zijn, alsof de grond niet stevig is. Zulke voortdurende zorgen zijn vermoeiend voor de persoon zelf en voor de mensen om hem heen. Balans begint bij het lichaam en het huidige moment: rustig ademen naar de buik, de voeten op de vloer voelen en een voorspelbaar dagritme. Kleine beslissingen op eigen oordeel, en opmerken hoe vaak dingen goed afliepen, bouwen het vertrouwen stap voor stap weer op.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Enthusiast runs from one experience to the next. Plans multiply, attention scatters, and projects are dropped as soon as something more exciting appears. Boredom and sadness are avoided through constant stimulation: more activity, more entertainment, more plans for the future. Beneath the cheerful surface, restlessness grows, and commitments may feel like traps. The body can be overstimulated and tired at the same time, with irregular sleep and early signs of fatigue ignored. When the sacral centre is blocked instead, joy and creativity go flat and life feels dull. Balance comes from staying with one thing long enough to feel it fully: finishing what was started, allowing quiet evenings, noticing feelings without escaping them and savouring simple pleasures slowly. Depth, not quantity, brings the satisfaction it is looking for.</source>
        <translation>Wanneer de energie van dit type geblokkeerd of overactief is, rent de Enthousiasteling van de ene ervaring naar de volgende. Plannen vermenigvuldigen zich, de aandacht versnippert, en projecten worden losgelaten zodra er iets spannenders opduikt. Verveling en verdriet worden vermeden door voortdurende prikkels: meer activiteit, meer vermaak, meer plannen voor de toekomst. Onder het vrolijke oppervlak groeit rusteloosheid, en verplichtingen kunnen als vallen aanvoelen. Het lichaam kan tegelijk overprikkeld en moe zijn, met onregelmatige slaap en genegeerde eerste tekenen van vermoeidheid. Is het sacraal centrum juist geblokkeerd, dan worden vreugde en creativiteit vlak en voelt het leven saai. Balans ontstaat door lang genoeg bij één ding te blijven om het ten volle te voelen: afmaken wat begonnen is, rustige avonden toelaten, gevoelens opmerken zonder ervoor te vluchten en langzaam genieten van eenvoudige genoegens. Diepgang, niet hoeveelheid, brengt de voldoening die hij zoekt.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Challenger&apos;s strength turns into control. It pushes harder, confronts quickly and finds it difficult to accept limits, whether set by others or by its own body. Anger flares easily and vulnerability hides behind toughness, so people nearby may feel overpowered rather than protected. It may take on too much, ignore tiredness and treat rest as weakness, living in constant readiness to fight. Excess may appear in work, food or other habits, as if intensity were the only way to feel alive. When the will is blocked instead, it feels powerless, and the unused energy turns into irritation. Balance returns when strength is used with awareness: pausing before reacting, channelling intensity into physical activity and allowing trusted people to see softer feelings and to help. Protecting rather than dominating restores the generous heart behind its power.</source>
        <translation>Wanneer de energie van dit type geblokkeerd of overactief is, slaat de kracht van de Uitdager om in controle. Hij duwt harder, gaat snel de confrontatie aan en kan moeilijk grenzen aanvaarden, of ze nu door anderen of door zijn eigen lichaam gesteld worden. Woede laait gemakkelijk op en kwetsbaarheid verschuilt zich achter hardheid, zodat mensen in de buurt zich eerder overweldigd dan beschermd kunnen voelen. Hij kan te veel op zich nemen, vermoeidheid negeren en rust als zwakte zien, levend in voortdurende strijdvaardigheid. Overdaad kan zich tonen in werk, eten of andere gewoonten, alsof intensiteit de enige manier is om zich levend te voelen. Is de wil juist geblokkeerd, dan voelt hij zich machteloos en wordt de onbenutte energie tot irritatie. Balans keert terug wanneer kracht bewust wordt ingezet: even stilstaan voor het reageren, intensiteit kanaliseren in lichamelijke activiteit en vertrouwde mensen zachtere gevoelens laten zien en laten helpen. Beschermen in plaats van overheersen brengt het gulle hart achter zijn kracht weer tot leven.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked, the Peacemaker falls asleep to itself. It avoids conflict by agreeing, postpones its own priorities and fills the day with routine or small distractions instead of what truly matters. It may lose touch with its wishes, opinions and even its anger, which then comes out as quiet stubbornness. Inertia sets in: the body feels heavy, getting started is hard, and time passes without a sense of direction. Outer calm hides inner numbness, and relationships stay pleasant but distant. When the energy is overactive, it may drift into dreams and abstract ideas, far from the body and everyday life. Balance begins with small, concrete steps: naming one personal wish each day and acting on it, moving the body regularly, keeping a simple structure for the day and saying no when something does not fit. Real peace includes oneself.</source>
        <translation>Wanneer de energie van dit type geblokkeerd is, valt de Vredestichter voor zichzelf in slaap. Hij vermijdt conflicten door in te stemmen, stelt zijn eigen prioriteiten uit en vult de dag met routine of kleine afleidingen in plaats van met wat er werkelijk toe doet. Hij kan het contact verliezen met zijn wensen, meningen en zelfs zijn boosheid, die dan naar buiten komt als stille koppigheid. Traagheid treedt in: het lichaam voelt zwaar, beginnen is moeilijk en de tijd verstrijkt zonder richting. Uiterlijke rust verbergt innerlijke verdoving, en relaties blijven aangenaam maar afstandelijk. Wanneer de energie overactief is, kan hij wegdrijven in dromen en abstracte ideeën, ver van het lichaam en het dagelijks leven. Balans begint met kleine, concrete stappen: elke dag één persoonlijke wens benoemen en ernaar handelen, regelmatig bewegen, een eenvoudige dagstructuur aanhouden en nee zeggen wanneer iets niet past. Echte vrede omvat ook jezelf.</translation>
    </message>
    <message>
        <source>In balance, the Reformer is wise, fair and discerning. Its high standards remain, but they are held with patience and humour, and mistakes are seen as part of learning rather than as failures. It acts from a calm sense of purpose, does the right thing without needing to be right, and accepts that people and situations can be imperfect and still good. Its presence is steady and grounded, and others feel they can rely on it. The energy that once went into criticism becomes practical service: it improves what can be improved, lets go of the rest and inspires others by example rather than by correction. Rest and pleasure find their natural place in its day.</source>
        <translation>In balans is de Hervormer wijs, rechtvaardig en onderscheidend. Zijn hoge normen blijven, maar hij hanteert ze met geduld en humor, en fouten ziet hij als deel van het leren in plaats van als mislukkingen. Hij handelt vanuit een rustig besef van doel, doet het juiste zonder gelijk te hoeven krijgen en aanvaardt dat mensen en situaties onvolmaakt en toch goed kunnen zijn. Zijn aanwezigheid is stabiel en geaard, en anderen voelen dat ze op hem kunnen bouwen. De energie die vroeger in kritiek ging, wordt praktische dienstbaarheid: hij verbetert wat verbeterd kan worden, laat de rest los en inspireert anderen door zijn voorbeeld in plaats van door correctie. Rust en plezier krijgen een natuurlijke plaats in zijn dag.</translation>
    </message>
    <message>
        <source>In balance, the Helper loves without conditions. It gives because it wants to, not because it needs something in return, and it can receive care, help and appreciation with the same openness. It knows its own needs and looks after them, so its warmth is steady rather than draining. Its empathy is accurate: it offers what the other person actually needs, which sometimes means stepping back and trusting them to find their own way. Relationships around it become freer and more honest. The heart centre is open in both directions, and compassion reaches itself as naturally as it reaches others, which gives its kindness a quiet, lasting strength.</source>
        <translation>In balans heeft de Helper onvoorwaardelijk lief. Hij geeft omdat hij dat wil, niet omdat hij er iets voor terug nodig heeft, en hij kan zorg, hulp en waardering met dezelfde openheid ontvangen. Hij kent zijn eigen behoeften en zorgt ervoor, zodat zijn warmte constant is in plaats van uitputtend. Zijn empathie is raak: hij biedt wat de ander werkelijk nodig heeft, en soms betekent dat een stap terug doen en erop vertrouwen dat de ander zijn eigen weg vindt. Relaties om hem heen worden vrijer en eerlijker. Het hartcentrum is in beide richtingen open, en mededogen bereikt hemzelf even vanzelfsprekend als anderen, wat zijn vriendelijkheid een stille, blijvende kracht geeft.</translation>
    </message>
    <message>
        <source>In balance, the Achiever is authentic, self-assured and genuinely inspiring. It still enjoys goals and achievements, but it chooses them by its own values and no longer needs them to prove its worth. It can rest without guilt, admit uncertainty and celebrate the success of others as sincerely as its own. Its energy, confidence and practical skill go into projects that matter, and its efficiency serves people rather than image. Others are encouraged to grow by its example. The solar plexus is warm and steady: self-esteem rests on who it is, and its drive comes from a quiet inner fire rather than from the need to be admired.</source>
        <translation>In balans is de Presteerder authentiek, zelfverzekerd en werkelijk inspirerend. Hij geniet nog steeds van doelen en prestaties, maar kiest ze op basis van zijn eigen waarden en heeft ze niet meer nodig om zijn waarde te bewijzen. Hij kan rusten zonder schuldgevoel, onzekerheid toegeven en het succes van anderen even oprecht vieren als het zijne. Zijn energie, zelfvertrouwen en praktische vaardigheid gaan naar projecten die ertoe doen, en zijn efficiëntie dient mensen in plaats van imago. Anderen worden door zijn voorbeeld aangemoedigd om te groeien. De zonnevlecht is warm en stabiel: eigenwaarde rust op wie hij is, en zijn gedrevenheid komt voort uit een stil innerlijk vuur in plaats van uit de behoefte om bewonderd te worden.</translation>
    </message>
    <message>
        <source>In balance, the Individualist is creative, emotionally honest and deeply humane. It knows its feelings well and can express them clearly and kindly without being carried away by them. Instead of searching for what is missing, it finds meaning and beauty in ordinary life and in its own experience, including the painful parts. Its sensitivity becomes a gift: it understands the emotions of others and helps them feel seen. It speaks its truth simply, listens with care and turns inner life into art or conversation. The throat centre flows freely, and identity rests on authenticity rather than on being different.</source>
        <translation>In balans is de Individualist creatief, emotioneel eerlijk en diep menselijk. Hij kent zijn gevoelens goed en kan ze helder en vriendelijk uiten zonder erdoor meegesleept te worden. In plaats van te zoeken naar wat ontbreekt, vindt hij betekenis en schoonheid in het gewone leven en in zijn eigen ervaring, ook in de pijnlijke kanten ervan. Zijn gevoeligheid wordt een gave: hij begrijpt de emoties van anderen en helpt hen zich gezien te voelen. Hij spreekt zijn waarheid eenvoudig uit, luistert met aandacht en maakt van zijn innerlijk leven kunst of gesprek. Het keelcentrum stroomt vrij, en identiteit rust op echtheid in plaats van op anders zijn.</translation>
    </message>
    <message>
        <source>In balance, the Investigator is perceptive, clear-minded and visionary. Its curiosity and capacity for deep concentration lead to real understanding, and it is willing to share what it knows in ways others can use. It feels competent enough to engage with the world and trusts that its energy will be renewed. It stays connected to the body and to people, takes part in life instead of only observing it and acts on its insights. Its calm, objective view helps others see situations more clearly. The brow centre is open and quiet: knowledge turns into wisdom, and inner knowing guides decisions with simple, steady confidence.</source>
        <translation>In balans is de Onderzoeker scherpzinnig, helder van geest en visionair. Zijn nieuwsgierigheid en vermogen tot diepe concentratie leiden tot echt begrip, en hij is bereid zijn kennis te delen op manieren waar anderen iets mee kunnen. Hij voelt zich bekwaam genoeg om zich met de wereld te verbinden en vertrouwt erop dat zijn energie zich zal herstellen. Hij blijft verbonden met het lichaam en met mensen, neemt deel aan het leven in plaats van het alleen te observeren en handelt naar zijn inzichten. Zijn rustige, objectieve blik helpt anderen situaties helderder te zien. Het voorhoofdcentrum is open en stil: kennis wordt wijsheid, en innerlijk weten leidt beslissingen met eenvoudig, rustig vertrouwen.</translation>
    </message>
    <message>
        <source>In balance, the Loyalist is courageous, trustworthy and warm. It has found a secure place within itself, so it can trust its own judgement while staying open to good advice. Its gift for foreseeing problems becomes practical wisdom: it prepares sensibly and then lets go of worry. It is committed to the people and causes it believes in, and it creates cooperation, safety and a sense of belonging around it. Doubt no longer holds it back; it can act even when not everything is certain. The root centre feels firm and settled, the body relaxed and alert, and its loyalty is given freely rather than out of fear of being left alone.</source>
        <translation>In balans is de Loyalist moedig, betrouwbaar en warm. Hij heeft een veilige plek in zichzelf gevonden, zodat hij op zijn eigen oordeel kan vertrouwen en toch open blijft voor goede raad. Zijn talent om problemen te voorzien wordt praktische wijsheid: hij bereidt zich verstandig voor en laat daarna de zorgen los. Hij zet zich in voor de mensen en zaken waarin hij gelooft, en schept om zich heen samenwerking, veiligheid en een gevoel van erbij horen. Twijfel houdt hem niet langer tegen; hij kan handelen ook als niet alles zeker is. Het wortelcentrum voelt stevig en rustig, het lichaam ontspannen en alert, en zijn trouw wordt vrij gegeven in plaats van uit angst om alleen te blijven.</translation>
    </message>
    <message>
        <source>In balance, the Enthusiast is joyful, grateful and deeply present. Its curiosity and creativity remain, but they are focused: it can stay with one experience, one person or one project and find richness there. It accepts that life includes difficult feelings and can go through them without running away, which makes its happiness real and lasting. Its many ideas turn into concrete achievements, and its optimism lifts the people around it. It enjoys simple pleasures fully and knows when enough is enough. The sacral centre flows freely: spontaneity and playfulness are balanced by steadiness, and contentment comes from within.</source>
        <translation>In balans is de Enthousiasteling vreugdevol, dankbaar en diep aanwezig. Zijn nieuwsgierigheid en creativiteit blijven, maar ze zijn gericht: hij kan bij één ervaring, één persoon of één project blijven en daar rijkdom vinden. Hij aanvaardt dat het leven ook moeilijke gevoelens kent en kan erdoorheen gaan zonder weg te lopen, wat zijn geluk echt en blijvend maakt. Zijn vele ideeën worden concrete resultaten, en zijn optimisme tilt de mensen om hem heen op. Hij geniet ten volle van eenvoudige genoegens en weet wanneer genoeg genoeg is. Het sacraal centrum stroomt vrij: spontaniteit en speelsheid worden in evenwicht gehouden door standvastigheid, en tevredenheid komt van binnenuit.</translation>
    </message>
    <message>
        <source>In balance, the Challenger is generous, protective and big-hearted. Its great strength is used with restraint and for the good of others: it stands up for those who cannot defend themselves and makes room in which people can grow. It is confident enough to show its softer side, to admit mistakes and to let others lead when that is right. Its directness is honest without being harsh, and its presence gives a sense of safety. It respects the limits of its own body and rests when needed. Will and heart work together: autonomy and assertive energy serve a larger purpose, and its leadership is both strong and kind.</source>
        <translation>In balans is de Uitdager gul, beschermend en grootmoedig. Zijn grote kracht zet hij met terughoudendheid en ten goede van anderen in: hij komt op voor wie zich niet kan verdedigen en schept ruimte waarin mensen kunnen groeien. Hij is zeker genoeg om zijn zachtere kant te tonen, fouten toe te geven en anderen de leiding te laten wanneer dat juist is. Zijn directheid is eerlijk zonder hard te zijn, en zijn aanwezigheid geeft een gevoel van veiligheid. Hij respecteert de grenzen van zijn eigen lichaam en rust wanneer dat nodig is. Wil en hart werken samen: zelfstandigheid en assertieve energie dienen een groter doel, en zijn leiderschap is zowel sterk als vriendelijk.</translation>
    </message>
    <message>
        <source>In balance, the Peacemaker is serene, present and fully awake to its own life. Its peace is no longer bought by avoiding conflict; it can hold its own position calmly and still listen to others with real openness. It knows what it wants and acts on it with steady energy, while remaining patient and accepting. People feel at ease with it, and it has a natural gift for bringing different views together. It is connected to the body, to others and to something larger than itself. The crown centre is open, and its calm is alive: unity and spiritual peace are felt in everyday life, not only in quiet moments.</source>
        <translation>In balans is de Vredestichter sereen, aanwezig en volledig wakker in zijn eigen leven. Zijn vrede wordt niet langer gekocht door conflicten te vermijden; hij kan rustig zijn eigen standpunt innemen en toch met echte openheid naar anderen luisteren. Hij weet wat hij wil en handelt ernaar met gelijkmatige energie, terwijl hij geduldig en aanvaardend blijft. Mensen voelen zich bij hem op hun gemak, en hij heeft een natuurlijke gave om uiteenlopende standpunten samen te brengen. Hij is verbonden met het lichaam, met anderen en met iets dat groter is dan hijzelf. Het kruincentrum is open en zijn rust is levendig: eenheid en spirituele vrede worden gevoeld in het dagelijks leven, niet alleen in stille momenten.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>Afwijking</translation>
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
        <translation>Oppervlakte</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensiteit</translation>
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
        <translation>Naam</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Gemaakt (duur)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Gemaakt</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Laatste scans</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Metingen</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergelijken</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Verzenden…</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Naar gebruiker verzenden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Filteren op datum</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Filteren op type</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Knippen om in een andere kaart te plakken</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Meting plakken</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Typ om te zoeken…</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Notitie toevoegen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Wijzigingen opslaan</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Typ om tekst in te voeren…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Voer de LOGIN in van de %1-gebruiker naar wie de meting moet worden verzonden.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Fout bij het verzenden van de meting.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Meting is al verzonden.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Ongeldige login.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>De meting is verzonden.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Meting verwijderen?</translation>
    </message>
    <message>
        <source>These experiments are not downloaded yet and were left out: %1</source>
        <translation>Deze metingen zijn nog niet gedownload en zijn overgeslagen: %1</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Gemaakt (duur)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Gemaakt</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Fout bij het laden van het meetbestand.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Downloaden mislukt: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Het gedownloade bestand is beschadigd.</translation>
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
        <translation>Van gebruiker</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Gemaakt (duur)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Gemaakt</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Ontvangen scans</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Before-After</source>
        <translation>Voor-na</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Meditatiescan</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Fout bij het verbinden met de server. Controleer de internetverbinding.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>Ongeldige retourwaarde.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Exportopties</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sectoren</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Alles deselecteren</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hele afbeelding</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Kies ten minste één parameter en één sector</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Afbeeldingen laden…</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Afbeeldingsgrootte wijzigen…</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Afbeelding naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Kies een afbeelding</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG-bestanden (*.jpg *jpeg)
PNG-bestanden (*.png)</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>Nieuws</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Alles lezen</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>Hele afbeelding</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Rechteroog</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Rechteroor, neus, kaakholte</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Kaak, tanden rechterzijde</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Schildklier, keel, strottenhoofd, luchtpijp</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Kaak, tanden linkerzijde</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Linkeroor, neus, kaakholte</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Linkeroog</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Hersenzone (cortex)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Wervelkolom – halsgebied</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Wervelkolom – borstgebied</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Wervelkolom – lendengebied</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Heiligbeen, prostaat</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Heiligbeen</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Stuitje, kleine bekken, prostaat</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Stuitje, kleine bekken</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Blindedarm</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Appendix</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Opstijgende dikke darm</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Dwarse dikke darm</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Borstgebied, ademhalingsstelsel</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Immuunsysteem</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Galblaas</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Lever</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rechternier</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Hart- en vaatstelsel</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Hersenzone (bloedvaten)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hypofyse</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Schildklier</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Alvleesklier</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Bijnier</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Urogenitaal stelsel</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Milt</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Zenuwstelsel</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hypothalamus</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifyse</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Twaalfvingerige darm</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Kronkeldarm</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Ademhalingsstelsel</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Borstklieren, ademhalingsstelsel</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Hart</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Kransvaten</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Afdalende dikke darm</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Sigmoïd</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Endeldarm, prostaat</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Endeldarm</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Linkernier</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Buikgebied</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Linkerdeel van het hart</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Nuchtere darm</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Rechterdeel van het hart</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Afbeelding bewerken</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Vingerafbeelding verwijderen</translation>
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
        <translation>Naam</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Vinger</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Oppervlakte (C)</translation>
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
        <translation>Oppervlakte</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Binnenoppervlakte</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Binnenruis</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Binnenruis (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensiteit</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Genormaliseerde oppervlakte</translation>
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
        <translation>Lengte binnencontour</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lengte buitencontour</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Oppervlakte buitencontour</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Straal binnencontour</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Straal buitencontour</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Ruisniveau</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Beginhoek</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Eindhoek</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Oppervlakte</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Oppervlakte (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Binnenoppervlakte</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Binnenruis</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Binnenruis (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensiteit</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Genormaliseerde oppervlakte</translation>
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
        <translation>Lengte binnencontour</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lengte buitencontour</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Oppervlakte buitencontour</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Straal binnencontour</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Straal buitencontour</translation>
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
        <translation>Beginindex contour</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Eindindex contour</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Rechterduim</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Rechterwijsvinger</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Rechtermiddelvinger</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Rechterringvinger</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Rechterpink</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Linkerduim</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Linkerwijsvinger</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Linkermiddelvinger</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Linkerringvinger</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Linkerpink</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Duim rechts</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Wijsvinger rechts</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Middelvinger rechts</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Ringvinger rechts</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Pink rechts</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Duim links</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Wijsvinger links</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Middelvinger links</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Ringvinger links</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Pink links</translation>
    </message>
</context>
<context>
    <name>FingerWindows</name>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Het bestand %1 kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Geen afbeelding</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>Rapportopties</translation>
    </message>
    <message>
        <source>About Lumetra</source>
        <translation>Over Lumetra</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Leefstijl</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Energieveld</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Oppervlaktediagram</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiediagram</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energiebalans</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Zenuwcentra</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra&apos;s</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha&apos;s</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>description</source>
        <translation>beschrijving</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Tanden</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmes</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Yin-Yang-meridianen</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Functionele toestand van organen en systemen</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Voorbeeld van de afbeelding</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Geen afbeelding</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Aantal pixels</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensiteit</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>Hoek (graden)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Binnencontour</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Buitencontour</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Breedte van de gloed</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Fout bij het verbinden met de server. Controleer de internetverbinding.</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>Ongeldige retourwaarde</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Even geduld…</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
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
        <translation>Waarde</translation>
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
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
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
        <translation>Geen label</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Leeg label</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Labels bewerken…</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>Labels [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Labels toevoegen</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Label toevoegen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Ga naar</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Label verwijderen?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Voer een label in</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Labelinterval</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minuten</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Achtervoegsel</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Nederlands</translation>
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
        <translation>Lichamelijke activiteit</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Voeding</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Omgeving</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>Psychologie</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>Dagritme</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>Hormonale activiteit</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>Lager</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Lifestyle</comment>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Ideal</source>
        <comment>Lifestyle</comment>
        <translation>Ideaal</translation>
    </message>
    <message>
        <source>This sphere is directly associated with the state of the lower back, pelvis zone, and lower dan tien (center of gravity). Due to the excessive time that many of us sit during the day and lack of movement, our spine is can suffer the most.</source>
        <translation>Dit levensgebied hangt direct samen met de toestand van de onderrug, het bekken en de onderste dantian (het zwaartepunt). Omdat velen van ons overdag te lang zitten en te weinig bewegen, lijdt vaak vooral de wervelkolom.</translation>
    </message>
    <message>
        <source>Three main aspects of nutrition habits are: quality of the food, the amount consumed, and the timing of each meal. Considering all of these can lead to a better quality of life. Here, we take into consideration organs that are involved in digestion, and the filtering of consumed food and liquids.</source>
        <translation>Voedingsgewoonten hebben drie hoofdaspecten: de kwaliteit van het voedsel, de hoeveelheid en het tijdstip van elke maaltijd. Wie met alle drie rekening houdt, wint aan levenskwaliteit. Hier kijken we naar de organen die betrokken zijn bij de spijsvertering en bij het filteren van eten en drinken.</translation>
    </message>
    <message>
        <source>As we spend a lot of time indoors, we are breathing “dead” air and are exposed to excessive doses of EMFs and sometimes radioactivity and other toxic exposures. Here we look into respiratory system and overall “noise” in the system.</source>
        <translation>Omdat we veel tijd binnen doorbrengen, ademen we ‘dode’ lucht in en worden we blootgesteld aan te veel elektromagnetische velden en soms aan radioactiviteit en andere giftige stoffen. Hier kijken we naar het ademhalingsstelsel en de algemene ‘ruis’ in het systeem.</translation>
    </message>
    <message>
        <source>Constant stress, the accelerated speed of life, and excessive consumption of information are affecting our Energy, Stress, and Balance levels, and also our nervous system functioning. Psychological balance is taken into consideration here too.</source>
        <translation>Voortdurende stress, het hoge levenstempo en de overvloed aan informatie beïnvloeden ons energie-, stress- en balansniveau en de werking van ons zenuwstelsel. Ook het psychisch evenwicht wordt hier meegenomen.</translation>
    </message>
    <message>
        <source>Sleeping in this century is highly disturbed by blue light/electric lights, and excessive use of computers and smartphones. The brain and eyes are being affected the most by an imbalanced sleeping regime.</source>
        <translation>Slaap wordt tegenwoordig sterk verstoord door blauw licht en kunstlicht en door overmatig gebruik van computers en smartphones. Hersenen en ogen lijden het meest onder een onevenwichtig slaappatroon.</translation>
    </message>
    <message>
        <source>Hormones control many processes in our body and regulate energy levels. Excessive sexual activity, endocrine disruptions, and many other factors can deplete hormonal energy.</source>
        <translation>Hormonen sturen veel processen in ons lichaam en regelen het energieniveau. Overmatige seksuele activiteit, hormonale verstoringen en veel andere factoren kunnen de hormonale energie uitputten.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>Levensgebied</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Enhance Physical Vitality &amp;amp; Movement&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Let movement become your daily prayer.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily Movement:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk every day:&lt;/b&gt; 30 to 45 minutes at a steady pace, ideally outdoors and in daylight.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Break long sitting:&lt;/b&gt; stand up every 45 to 60 minutes, roll your shoulders and stretch your back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Use every chance:&lt;/b&gt; take the stairs, walk or cycle short distances and carry your own shopping.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Move with joy:&lt;/b&gt; dancing, swimming or playing with children count as movement too.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Therapeutic Exercises:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Morning mobility:&lt;/b&gt; ten minutes of gentle stretching for the lower back, hips and spine.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Core strength:&lt;/b&gt; short, regular sessions of planks or bridges support the pelvis and lower back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Slow practices:&lt;/b&gt; yoga, tai chi or qigong build strength, balance and awareness of the lower dan tien.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Balance work:&lt;/b&gt; stand on one leg while brushing your teeth.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Additional Tips:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm up first:&lt;/b&gt; prepare your joints before any effort and cool down afterwards.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rest well:&lt;/b&gt; muscles grow stronger between sessions, so plan lighter days and sleep enough.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sit well:&lt;/b&gt; feet flat on the floor, hips slightly above the knees, screen at eye level.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Listen to your body:&lt;/b&gt; discomfort is a signal to slow down, not to push through.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistische leefstijl voor meer lichamelijke vitaliteit &amp;amp; beweging&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Maak van beweging uw dagelijkse gebed.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Dagelijkse beweging:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Wandel elke dag:&lt;/b&gt; 30 tot 45 minuten in een stevig tempo, bij voorkeur buiten en bij daglicht.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Onderbreek lang zitten:&lt;/b&gt; sta elke 45 tot 60 minuten op, rol uw schouders en strek uw rug.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Grijp elke kans:&lt;/b&gt; neem de trap, loop of fiets korte afstanden en draag zelf uw boodschappen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Beweeg met plezier:&lt;/b&gt; dansen, zwemmen of spelen met kinderen telt ook als beweging.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Therapeutische oefeningen:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Ochtendmobiliteit:&lt;/b&gt; tien minuten zacht rekken voor onderrug, heupen en wervelkolom.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rompkracht:&lt;/b&gt; korte, regelmatige sessies planken of bruggetjes ondersteunen het bekken en de onderrug.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Langzame oefenvormen:&lt;/b&gt; yoga, tai chi of qigong bouwen kracht, evenwicht en bewustzijn van de onderste dantian op.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Evenwichtstraining:&lt;/b&gt; sta op één been terwijl u uw tanden poetst.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Extra tips:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Eerst opwarmen:&lt;/b&gt; bereid uw gewrichten voor op elke inspanning en koel daarna af.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rust goed uit:&lt;/b&gt; spieren worden sterker tussen de sessies door, dus plan lichtere dagen en slaap genoeg.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Zit goed:&lt;/b&gt; voeten plat op de vloer, heupen iets hoger dan de knieën, scherm op ooghoogte.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Luister naar uw lichaam:&lt;/b&gt; ongemak is een signaal om te vertragen, niet om door te zetten.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Ignite Digestive Fire &amp;amp; Nutritional Harmony&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;What, when, and how you eat can turn food into pure energy.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Meal Timing (Eat with the Sun!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm start:&lt;/b&gt; a light, warm breakfast within two hours of waking.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Main meal at midday:&lt;/b&gt; digestion is strongest when the sun is highest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light dinner:&lt;/b&gt; eat early, keep it simple and finish about three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; keep meals at similar times each day and avoid constant snacking.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Golden Rules:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh and whole:&lt;/b&gt; prefer seasonal, home-cooked food with plenty of vegetables, whole grains and pulses.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Moderate portions:&lt;/b&gt; stop when you feel about three-quarters full.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Eat calmly:&lt;/b&gt; sit down, chew slowly, keep screens away from the table and give each meal your attention.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Drink between meals:&lt;/b&gt; take water mostly between meals rather than large amounts with food.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Digestive Boosters:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm water:&lt;/b&gt; a glass of warm water in the morning gently wakes the digestion.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kitchen spices:&lt;/b&gt; ginger, cumin, fennel and coriander support the digestive fire.&lt;/li&gt;&lt;li&gt;&lt;b&gt;A short walk:&lt;/b&gt; ten minutes of easy walking after meals helps digestion and keeps you light.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lighter evenings:&lt;/b&gt; go easy on heavy, fried and very sweet food late in the day.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistische leefstijl voor een krachtig spijsverteringsvuur &amp;amp; evenwichtige voeding&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Wat, wanneer en hoe u eet, kan voedsel in pure energie omzetten.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Maaltijdtijden (eet met de zon mee!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warme start:&lt;/b&gt; een licht, warm ontbijt binnen twee uur na het opstaan.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Hoofdmaaltijd rond het middaguur:&lt;/b&gt; de spijsvertering is het sterkst wanneer de zon het hoogst staat.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Licht avondeten:&lt;/b&gt; eet vroeg, houd het eenvoudig en ben ongeveer drie uur voor het slapengaan klaar.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Vaste tijden:&lt;/b&gt; eet elke dag op ongeveer dezelfde tijden en vermijd voortdurend snacken.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Gouden regels:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Vers en onbewerkt:&lt;/b&gt; kies seizoensgebonden, zelfgekookt eten met veel groenten, volkoren granen en peulvruchten.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gematigde porties:&lt;/b&gt; stop wanneer u zich ongeveer voor driekwart vol voelt.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Eet rustig:&lt;/b&gt; ga zitten, kauw langzaam, houd schermen weg van tafel en geef elke maaltijd uw aandacht.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Drink tussen de maaltijden:&lt;/b&gt; drink water vooral tussen de maaltijden door in plaats van grote hoeveelheden bij het eten.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Steun voor de spijsvertering:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm water:&lt;/b&gt; een glas warm water in de ochtend maakt de spijsvertering zacht wakker.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Keukenkruiden:&lt;/b&gt; gember, komijn, venkel en koriander ondersteunen het spijsverteringsvuur.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Een korte wandeling:&lt;/b&gt; tien minuten rustig lopen na het eten helpt de spijsvertering en houdt u licht.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lichtere avonden:&lt;/b&gt; wees later op de dag zuinig met zwaar, gefrituurd en erg zoet eten.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Harmonize with Your Living Environment&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Your surroundings shape your healing.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Grounding &amp;amp; Earthing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Barefoot time:&lt;/b&gt; walk on grass, sand or soil for a few minutes whenever you can.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Outdoor breaks:&lt;/b&gt; step outside several times a day, even briefly.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Green time:&lt;/b&gt; spend at least two hours a week in parks, forests or by water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mindful steps:&lt;/b&gt; on a walk, notice the ground under your feet and the air on your skin.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Natural Elements:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh air:&lt;/b&gt; open the windows wide for a few minutes every morning and evening.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plants:&lt;/b&gt; green plants freshen indoor air and soften the mood of a room.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural materials:&lt;/b&gt; choose wood, cotton, linen and wool where you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Living Space:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fewer devices:&lt;/b&gt; keep phones and electronics out of the bedroom and switch off the wireless network at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; open the curtains during the day and, if you can, work near a window.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear spaces:&lt;/b&gt; a tidy, uncluttered room calms the mind.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Water Therapy:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Clean water:&lt;/b&gt; drink filtered water in small amounts through the day, at room temperature or warm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contrast showers:&lt;/b&gt; end your shower with half a minute of cool water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural water:&lt;/b&gt; swim or walk by lakes, rivers or the sea when you can.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistische leefstijl in harmonie met uw leefomgeving&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Uw omgeving vormt uw genezing.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Aarding &amp;amp; contact met de grond:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Blootsvoets:&lt;/b&gt; loop wanneer het kan een paar minuten over gras, zand of aarde.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pauzes buiten:&lt;/b&gt; ga meerdere keren per dag naar buiten, al is het maar even.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Tijd in het groen:&lt;/b&gt; breng minstens twee uur per week door in parken, bossen of bij het water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Bewuste stappen:&lt;/b&gt; merk tijdens een wandeling de grond onder uw voeten en de lucht op uw huid op.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Natuurlijke elementen:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Frisse lucht:&lt;/b&gt; zet elke ochtend en avond de ramen een paar minuten wijd open.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Planten:&lt;/b&gt; groene planten verfrissen de binnenlucht en maken de sfeer in een kamer zachter.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natuurlijke materialen:&lt;/b&gt; kies waar mogelijk hout, katoen, linnen en wol.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Woonruimte:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Minder apparaten:&lt;/b&gt; houd telefoons en elektronica uit de slaapkamer en zet het draadloze netwerk ’s nachts uit.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daglicht:&lt;/b&gt; open overdag de gordijnen en werk zo mogelijk bij een raam.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Opgeruimde ruimtes:&lt;/b&gt; een nette, overzichtelijke kamer brengt het hoofd tot rust.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Waterkuur:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Schoon water:&lt;/b&gt; drink verspreid over de dag kleine hoeveelheden gefilterd water, op kamertemperatuur of warm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Wisseldouches:&lt;/b&gt; sluit uw douche af met een halve minuut koel water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natuurlijk water:&lt;/b&gt; zwem of wandel bij meren, rivieren of de zee wanneer u kunt.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Strengthen Mental Clarity &amp;amp; Emotional Balance&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Peace of mind is the foundation of every other wellness pillar.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Breath &amp;amp; Mind Practices:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Slow breathing:&lt;/b&gt; five minutes of calm belly breathing twice a day, with a longer out-breath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meditation:&lt;/b&gt; ten quiet minutes each morning settle the nervous system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pause points:&lt;/b&gt; take three conscious breaths before meals, calls and meetings.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Body scan:&lt;/b&gt; before sleep, move your attention slowly from head to feet and release tension.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Mindful Living:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Information diet:&lt;/b&gt; set fixed times for news and social media and keep the first and last hour of the day free of them.&lt;/li&gt;&lt;li&gt;&lt;b&gt;One thing at a time:&lt;/b&gt; finish a task before starting the next.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nature:&lt;/b&gt; time outdoors, even a short walk in a park, restores attention and eases tension.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Real breaks:&lt;/b&gt; a short pause away from the screen every ninety minutes.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Emotional Detox:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Journaling:&lt;/b&gt; spend a few minutes writing about what weighs on you, then close the notebook and let it rest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Connection:&lt;/b&gt; talk regularly with people you trust, and ask for support when you need it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Creative release:&lt;/b&gt; music, drawing or dancing let feelings move.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gratitude:&lt;/b&gt; end the day by noting three good things, however small.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistische leefstijl voor mentale helderheid &amp;amp; emotioneel evenwicht&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Gemoedsrust is het fundament van elke andere pijler van welzijn.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Adem- &amp;amp; mentale oefeningen:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Rustig ademen:&lt;/b&gt; twee keer per dag vijf minuten kalme buikademhaling, met een langere uitademing.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meditatie:&lt;/b&gt; tien stille minuten elke ochtend brengen het zenuwstelsel tot rust.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pauzemomenten:&lt;/b&gt; neem drie bewuste ademhalingen voor maaltijden, telefoontjes en vergaderingen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Bodyscan:&lt;/b&gt; breng voor het slapen uw aandacht langzaam van hoofd tot voeten en laat spanning los.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bewust leven:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Informatiedieet:&lt;/b&gt; leg vaste tijden vast voor nieuws en sociale media en houd het eerste en laatste uur van de dag ervan vrij.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Eén ding tegelijk:&lt;/b&gt; maak een taak af voordat u aan de volgende begint.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natuur:&lt;/b&gt; tijd buiten, zelfs een korte wandeling in een park, herstelt de aandacht en verzacht spanning.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Echte pauzes:&lt;/b&gt; elke negentig minuten een korte pauze weg van het scherm.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Emotionele detox:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Dagboek:&lt;/b&gt; schrijf een paar minuten over wat op u drukt, sluit dan het schrift en laat het rusten.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Verbinding:&lt;/b&gt; praat regelmatig met mensen die u vertrouwt en vraag om steun wanneer u die nodig hebt.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Creatieve ontlading:&lt;/b&gt; muziek, tekenen of dansen brengen gevoelens in beweging.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dankbaarheid:&lt;/b&gt; sluit de dag af door drie goede dingen te noteren, hoe klein ook.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Restore Deep, Restorative Sleep&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Sleep is your built-in healing system. Respect its rhythm.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Optimal Timing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Early nights:&lt;/b&gt; go to bed between 10 and 11 pm, when the body naturally winds down.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fixed rhythm:&lt;/b&gt; wake at the same time every day, weekends included.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning light:&lt;/b&gt; get daylight on your face soon after waking to set your inner clock.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Wind-down hour:&lt;/b&gt; treat the last hour of the evening as a slow, quiet transition to rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sleep Prep Rituals:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens off:&lt;/b&gt; put phones and computers away one hour before bed and dim the lights.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cool, dark room:&lt;/b&gt; keep the bedroom quiet, dark, slightly cool and well aired, and use it for sleep rather than work.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm evening:&lt;/b&gt; a warm herbal drink, light reading, gentle stretching or a warm foot bath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Let the day go:&lt;/b&gt; write tomorrow&apos;s tasks on paper before bed so the mind can rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bonus:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Short naps:&lt;/b&gt; keep daytime naps under 20 minutes and before 3 pm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Early, light dinner:&lt;/b&gt; eat at least three hours before bed and avoid coffee after midday.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daytime activity:&lt;/b&gt; movement and fresh air during the day make it easier to fall asleep at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing in bed:&lt;/b&gt; slow, even breaths with a longer out-breath help the body shift into rest.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistische leefstijl voor diepe, herstellende slaap&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Slaap is uw ingebouwde herstelsysteem. Respecteer het ritme ervan.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Optimale tijden:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Vroeg naar bed:&lt;/b&gt; ga tussen 22 en 23 uur slapen, wanneer het lichaam vanzelf tot rust komt.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Vast ritme:&lt;/b&gt; sta elke dag op hetzelfde tijdstip op, ook in het weekend.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ochtendlicht:&lt;/b&gt; laat kort na het opstaan daglicht op uw gezicht vallen om uw innerlijke klok in te stellen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Uur van afbouw:&lt;/b&gt; maak van het laatste uur van de avond een rustige, stille overgang naar de nachtrust.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rituelen voor het slapengaan:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Schermen uit:&lt;/b&gt; leg telefoons en computers een uur voor het slapengaan weg en dim de lichten.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Koele, donkere kamer:&lt;/b&gt; houd de slaapkamer stil, donker, licht koel en goed gelucht, en gebruik haar om te slapen, niet om te werken.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rustige avond:&lt;/b&gt; een warme kruidenthee, licht leeswerk, zacht rekken of een warm voetbad.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Laat de dag los:&lt;/b&gt; schrijf voor het slapengaan de taken van morgen op papier, zodat het hoofd kan rusten.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bonus:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Korte dutjes:&lt;/b&gt; houd dutjes overdag korter dan 20 minuten en vóór 15 uur.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Vroeg en licht avondeten:&lt;/b&gt; eet minstens drie uur voor het slapengaan en drink na de middag geen koffie meer.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Overdag actief:&lt;/b&gt; beweging en frisse lucht overdag maken het makkelijker om ’s nachts in slaap te vallen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ademen in bed:&lt;/b&gt; langzame, gelijkmatige ademhalingen met een langere uitademing helpen het lichaam over te schakelen naar rust.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Balance Hormones &amp;amp; Internal Rhythms&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Hormonal harmony is the silent architect of your vitality.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Lifestyle Sync:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular days:&lt;/b&gt; steady times for meals, activity and sleep keep inner rhythms stable.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Less stress:&lt;/b&gt; plan a little recovery every day, because ongoing stress unsettles the whole hormonal balance.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light and dark:&lt;/b&gt; morning daylight and dark evenings support natural cycles.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Movement &amp;amp; Monitoring:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderate exercise:&lt;/b&gt; regular and enjoyable movement, not exhausting workouts that drain your energy.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Strength and stretch:&lt;/b&gt; combine muscle work with calm practices such as yoga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your values checked regularly by your doctor, especially when you notice changes in your energy or cycle.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Supplements &amp;amp; Add-ons:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Whole food first:&lt;/b&gt; healthy fats, minerals and vitamins from varied meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Seeds and greens:&lt;/b&gt; flax, pumpkin and sesame seeds and leafy greens enrich everyday meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ask before you take:&lt;/b&gt; discuss any supplement with a qualified professional.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sexual &amp;amp; Reproductive Hormone Support:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderation:&lt;/b&gt; respect the body&apos;s need for rest and recovery.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Warmth:&lt;/b&gt; keep the lower back and pelvis warm, especially in the cold seasons.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Closeness:&lt;/b&gt; affection and emotional intimacy nourish hormonal energy.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistische leefstijl voor hormonaal evenwicht &amp;amp; innerlijke ritmes&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Hormonale harmonie is de stille architect van uw vitaliteit.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Leefstijl in ritme:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regelmatige dagen:&lt;/b&gt; vaste tijden voor maaltijden, activiteit en slaap houden innerlijke ritmes stabiel.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Minder stress:&lt;/b&gt; plan elke dag wat herstel in, want aanhoudende stress verstoort het hele hormonale evenwicht.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Licht en donker:&lt;/b&gt; daglicht in de ochtend en donkere avonden ondersteunen natuurlijke cycli.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Beweging &amp;amp; controle:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Gematigde training:&lt;/b&gt; regelmatige en plezierige beweging, geen uitputtende trainingen die uw energie opslurpen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kracht en rekken:&lt;/b&gt; combineer spierwerk met rustige oefenvormen zoals yoga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Controles:&lt;/b&gt; laat uw waarden regelmatig door uw arts controleren, vooral wanneer u veranderingen in uw energie of cyclus opmerkt.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Supplementen &amp;amp; aanvullingen:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Eerst volwaardige voeding:&lt;/b&gt; gezonde vetten, mineralen en vitaminen uit gevarieerde maaltijden.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Zaden en groenten:&lt;/b&gt; lijnzaad, pompoen- en sesamzaad en bladgroenten verrijken dagelijkse maaltijden.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Eerst vragen, dan nemen:&lt;/b&gt; bespreek elk supplement met een gekwalificeerde deskundige.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Ondersteuning van geslachts- &amp;amp; voortplantingshormonen:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Matigheid:&lt;/b&gt; respecteer de behoefte van het lichaam aan rust en herstel.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Warmte:&lt;/b&gt; houd onderrug en bekken warm, vooral in de koude seizoenen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nabijheid:&lt;/b&gt; genegenheid en emotionele intimiteit voeden de hormonale energie.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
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
        <translation>Midden</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>No web browser could be started to open this page. Please open the address yourself:</source>
        <translation>Er kon geen webbrowser worden gestart om deze pagina te openen. Open het adres zelf:</translation>
    </message>
    <message>
        <source>Open page</source>
        <translation>Pagina openen</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Aangemeld blijven</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Geen verbinding nodig?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Offline werken</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Mijn account verwijderen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Wachtwoord vergeten?</translation>
    </message>
    <message>
        <source>Offline scans are not available in this version.</source>
        <translation>Offline scans zijn niet beschikbaar in deze versie.</translation>
    </message>
    <message>
        <source>Your password cannot be remembered on this computer: no keyring service is available to keep it safely. Only your login will be remembered.</source>
        <translation>Uw wachtwoord kan op deze computer niet worden onthouden: er is geen sleutelbosdienst beschikbaar om het veilig te bewaren. Alleen uw login wordt onthouden.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Voer het wachtwoord in</translation>
    </message>
    <message>
        <source>The device configuration is not available in this version.</source>
        <translation>De apparaatconfiguratie is niet beschikbaar in deze versie.</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <translation>Aanmelden</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>Gegevensbron kan niet worden geïnitialiseerd.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Controleer de internetverbinding.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Ongeldige login of ongeldig wachtwoord. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Onjuist wachtwoord, probeer het opnieuw.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>U gebruikt een oude versie van de %1-software. Werk %1 bij.</translation>
    </message>
    <message>
        <source>The server refused the login (error code %1).</source>
        <translation>De server heeft de aanmelding geweigerd (foutcode %1).</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Fout bij het verbinden met de server. Controleer de internetverbinding.</translation>
    </message>
    <message>
        <source>Invalid answer from server.</source>
        <translation>Ongeldig antwoord van de server.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Y-as</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Handmatige schaal</translation>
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
        <translation>Bestand openen…</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>%1-bestanden (*.kvx);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Stop de meting.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Kan niet sluiten tijdens het uploaden.</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Diagnose-informatie opslaan</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Even geduld. Dit kan enkele ogenblikken duren.</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Volledige scan</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Omgeving</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stressscan</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Mijn account</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Diagnose-informatie opslaan…</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Eén vinger</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergelijken</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Ontvangen</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Offline metingen uploaden</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Opgenomen video&apos;s</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Diagnose-informatie bekijken…</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Apparaat afstellen</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Nieuws</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Software-update</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Er is een nieuwe versie van %1 beschikbaar (&lt;b&gt;%2&lt;/b&gt;). Wilt u deze nu downloaden en installeren?</translation>
    </message>
    <message>
        <source>Can&apos;t close while experiments are being sent.</source>
        <translation>Kan niet sluiten tijdens het verzenden van metingen.</translation>
    </message>
</context>
<context>
    <name>MedWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Labels bewerken</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Alles afdrukken</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X-schaal vergroten</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X-schaal verkleinen</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Naar begin</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Naar einde</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Selectie opslaan</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Selectie opslaan in nieuw bestand</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y-schaal vergroten</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y-schaal verkleinen</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Selectie afdrukken</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>[*]</source>
        <translation>[*]</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Selectie knippen?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-bestanden (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Het bestand %1 kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Het bestand is gewijzigd.
Wilt u de wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>De wijzigingen konden niet worden opgeslagen. Het venster blijft open, zodat ze niet verloren gaan.</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Plaats labels aan het begin en aan het einde van de invloedsgebieden en de achtergrondgebieden. De berekening bepaalt het statistische verschil tussen deze gebieden. Gebruik de rechtermuisknop om een label toe te voegen.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berekenen</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Labels bewerken</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X-schaal vergroten</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X-schaal verkleinen</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y-schaal vergroten</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y-schaal verkleinen</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Naar begin</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Naar einde</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Aantal punten</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Afwijking S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>t-toets van Student</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Mann-Whitney-U-toets</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Activiteitsniveau van de omgeving</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>rel. eenh.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hypoactief / geopathogene stress</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>Niet gebruiken</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Vertraagt sterk, zuigt energie weg</translation>
    </message>
    <message>
        <source>&lt;25</source>
        <translation>&lt;25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Lage activiteit</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditatie</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Vertraagt de stofwisseling, kalmeert</translation>
    </message>
    <message>
        <source>26-40</source>
        <translation>26-40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Normale activiteit</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Slaap, energieherstel, vrije tijd</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Handhaaft de normale functionele activiteit</translation>
    </message>
    <message>
        <source>41-55</source>
        <translation>41-55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Hoge activiteit</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Werk, sport</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Activeert de stofwisseling</translation>
    </message>
    <message>
        <source>56-75</source>
        <translation>56-75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Hyperactief</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Overactivering, snelle uitputting</translation>
    </message>
    <message>
        <source>76-100</source>
        <translation>76-100</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Abnormaal</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Chaotische schommelingen van het stressniveau</translation>
    </message>
    <message>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Soort omgeving</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Gebruik</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Invloed op de mens</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Activiteitsniveau van de omgeving, r.e.</translation>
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
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Labels bewerken</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Alles afdrukken</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X-schaal vergroten</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X-schaal verkleinen</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Naar begin</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Naar einde</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Selectie opslaan</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Selectie opslaan in nieuw bestand</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y-schaal vergroten</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y-schaal verkleinen</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Selectie afdrukken</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Puntenwolk</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Video afspelen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Selectie knippen?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-bestanden (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Het bestand %1 kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Het bestand is gewijzigd.
Wilt u de wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>De wijzigingen konden niet worden opgeslagen. Het venster blijft open, zodat ze niet verloren gaan.</translation>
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
        <translation>mrt</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mei</translation>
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
        <translation>Oppervlakte</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensiteit</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>r.e.</translation>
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
        <translation>Oppervlakteafwijking</translation>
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
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Gemiddelde oppervlakte</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Het niveau van zelfverwezenlijking van de persoon.</translation>
    </message>
    <message>
        <source>The person is confident and does not need to prove anything to anyone. He or she is concentrated on reaching a goal.</source>
        <translation>De persoon is zelfverzekerd en hoeft niemand iets te bewijzen. Hij of zij is gericht op het bereiken van een doel.</translation>
    </message>
    <message>
        <source>The person needs to show or to prove himself or herself to society or to close people.</source>
        <translation>De persoon moet zich tonen of bewijzen tegenover de maatschappij of naasten.</translation>
    </message>
    <message>
        <source>The person is very insecure about how others perceive him or her, or is in a panic because of changes in life.</source>
        <translation>De persoon is erg onzeker over hoe anderen hem of haar zien, of raakt in paniek door veranderingen in het leven.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>De persoon is depressief of zo moe dat het hem of haar niet uitmaakt wie of wat anderen van hem of haar denken.</translation>
    </message>
    <message>
        <source>The need to show oneself as a specialist or a leader in the social sphere.</source>
        <translation>De behoefte om zich in de sociale sfeer te tonen als specialist of leider.</translation>
    </message>
    <message>
        <source>The need to prove something to oneself or to close people.</source>
        <translation>De behoefte om iets te bewijzen aan zichzelf of aan naasten.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Stabiliteit van de sociale zelfwaarneming, het comfort van de sociale omgeving.</translation>
    </message>
    <message>
        <source>The person is relaxed, trusts life and is content with the level of comfort around him or her.</source>
        <translation>De persoon is ontspannen, vertrouwt op het leven en is tevreden met het comfort om zich heen.</translation>
    </message>
    <message>
        <source>The person has several equally important tasks and is not sure of success.</source>
        <translation>De persoon heeft meerdere even belangrijke taken en is niet zeker van succes.</translation>
    </message>
    <message>
        <source>The person is under stress from a loss of security or from global changes in life.</source>
        <translation>De persoon staat onder stress door een verlies van zekerheid of door ingrijpende veranderingen in het leven.</translation>
    </message>
    <message>
        <source>The person is tired and exhausted and has no strength to improve his or her comfort or relations.</source>
        <translation>De persoon is moe en uitgeput en heeft geen kracht om zijn of haar comfort of relaties te verbeteren.</translation>
    </message>
    <message>
        <source>The need for an active, friendly outer atmosphere for work or creativity.</source>
        <translation>De behoefte aan een actieve, vriendelijke omgeving voor werk of creativiteit.</translation>
    </message>
    <message>
        <source>The need for comfort for oneself and one&apos;s loved ones, for solitude or for tactile contact.</source>
        <translation>De behoefte aan comfort voor zichzelf en dierbaren, aan eenzaamheid of aan lichamelijk contact.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Situationele controle.</translation>
    </message>
    <message>
        <source>The person is at peace and needs no control, or controls a concrete situation.</source>
        <translation>De persoon is in vrede en heeft geen controle nodig, of beheerst een concrete situatie.</translation>
    </message>
    <message>
        <source>Too many changes happen at once; the randomness of events is high.</source>
        <translation>Er gebeuren te veel veranderingen tegelijk; de willekeur van de gebeurtenissen is groot.</translation>
    </message>
    <message>
        <source>The person is in a panic from an irrational fear or from adverse events beyond control.</source>
        <translation>De persoon is in paniek door een irrationele angst of door ongunstige gebeurtenissen buiten zijn of haar macht.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>De persoon is moe, mogelijk psycho-emotioneel uitgeput. Situationele controle is onmogelijk.</translation>
    </message>
    <message>
        <source>The need for management and control in society.</source>
        <translation>De behoefte aan leiding en controle in de maatschappij.</translation>
    </message>
    <message>
        <source>The need for management and control in the family.</source>
        <translation>De behoefte aan leiding en controle in het gezin.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Emotionele labiliteit.</translation>
    </message>
    <message>
        <source>The person is satisfied with emotional contact; the attention rests on a concrete object.</source>
        <translation>De persoon is tevreden met het emotionele contact; de aandacht rust op een concreet object.</translation>
    </message>
    <message>
        <source>The person has a mobile character, or several emotionally demanding objects at once.</source>
        <translation>De persoon heeft een beweeglijk karakter, of meerdere emotioneel veeleisende objecten tegelijk.</translation>
    </message>
    <message>
        <source>Severe stress, panic, an unstable psycho-emotional state.</source>
        <translation>Ernstige stress, paniek, een instabiele psycho-emotionele toestand.</translation>
    </message>
    <message>
        <source>The person is tired and depressed, shows no emotion and seeks no support.</source>
        <translation>De persoon is moe en neerslachtig, toont geen emoties en zoekt geen steun.</translation>
    </message>
    <message>
        <source>An occupation or an idea of care and love for people in general.</source>
        <translation>Een bezigheid of idee van zorg en liefde voor mensen in het algemeen.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Er zijn bepaalde naasten voor wie de persoon alle gevoelens heeft en van wie hij of zij warme gevoelens terugverwacht.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Bereidheid tot communicatie.</translation>
    </message>
    <message>
        <source>The person is in harmony: there is no need for communication, but no refusal of it either.</source>
        <translation>De persoon is in harmonie: er is geen behoefte aan communicatie, maar ook geen weigering.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and an unreadiness for it, or a lack of communication.</source>
        <translation>Een conflict tussen de behoefte aan communicatie en een onbereidheid daartoe, of een gebrek aan communicatie.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and an unreadiness for it, causing panic.</source>
        <translation>Een sterk conflict tussen de behoefte aan communicatie en een onbereidheid daartoe, dat paniek veroorzaakt.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>De persoon is erg moe, mogelijk psycho-emotioneel uitgeput, en niet klaar voor communicatie.</translation>
    </message>
    <message>
        <source>The need to communicate with society.</source>
        <translation>De behoefte om met de maatschappij te communiceren.</translation>
    </message>
    <message>
        <source>The need to communicate only with close people or on one topic.</source>
        <translation>De behoefte om alleen met naasten of over één onderwerp te communiceren.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Balans tussen bewust en onbewust.</translation>
    </message>
    <message>
        <source>The person is calm, has no anxieties and no life-changing decisions pending.</source>
        <translation>De persoon is kalm, heeft geen zorgen en staat niet voor levensveranderende beslissingen.</translation>
    </message>
    <message>
        <source>The person is anxious about an undetermined danger or about many disturbing objects.</source>
        <translation>De persoon maakt zich zorgen over een onbepaald gevaar of over veel verontrustende zaken.</translation>
    </message>
    <message>
        <source>The person is prone to panic attacks; the state of anxiety is unstable.</source>
        <translation>De persoon is vatbaar voor paniekaanvallen; de angsttoestand is instabiel.</translation>
    </message>
    <message>
        <source>An irrational fear of one object, or a decision forced without the data it needs.</source>
        <translation>Een irrationele angst voor één object, of een beslissing die wordt afgedwongen zonder de benodigde gegevens.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in society or at work.</source>
        <translation>Het anticiperen op ontwikkelingen bij onzekerheid in de maatschappij of op het werk.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in personal goals, or an intuitive sensing of a close person.</source>
        <translation>Het anticiperen op ontwikkelingen bij onzekerheid in persoonlijke doelen, of een intuïtief aanvoelen van een naaste.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Het niveau van intellectuele concentratie.</translation>
    </message>
    <message>
        <source>The person is focused on a task that needs intellectual concentration.</source>
        <translation>De persoon is gericht op een taak die intellectuele concentratie vraagt.</translation>
    </message>
    <message>
        <source>The person is mobile by nature, or has several equal intellectual tasks at once.</source>
        <translation>De persoon is van nature beweeglijk, of heeft meerdere gelijkwaardige intellectuele taken tegelijk.</translation>
    </message>
    <message>
        <source>The person is deconcentrated and absent-minded from stress, illness or substances.</source>
        <translation>De persoon is ongeconcentreerd en verstrooid door stress, ziekte of middelen.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>De persoon is erg moe en niet in staat tot intellectuele activiteiten.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>De behoefte aan intellectuele concentratie op een taak voor zakelijke of maatschappelijk belangrijke doelen.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>De behoefte aan intellectuele concentratie op een taak voor persoonlijke doelen, of de missie enthousiasmeert de persoon.</translation>
    </message>
    <message>
        <source>Stable psychodynamics: a harmonious, stable state; the person is concentrated on one goal.&lt;br&gt;</source>
        <translation>Stabiele psychodynamiek: een harmonieuze, stabiele toestand; de persoon is gericht op één doel.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Mobile psychodynamics: the person is busy with many tasks or emotionally significant objects at once.&lt;br&gt;</source>
        <translation>Beweeglijke psychodynamiek: de persoon is met veel taken of emotioneel belangrijke objecten tegelijk bezig.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unstable psychodynamics: high lability, a weak nervous system, motives that jump from one to another.&lt;br&gt;</source>
        <translation>Instabiele psychodynamiek: hoge labiliteit, een zwak zenuwstelsel, motieven die van het een naar het ander springen.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement. Intensive physical activity is needed.</source>
        <translation>Hyperactiviteit en sterke emotionele opwinding. Intensieve lichamelijke activiteit is nodig.</translation>
    </message>
    <message>
        <source>The person finds it easy to rise and to act.</source>
        <translation>De persoon komt gemakkelijk in actie.</translation>
    </message>
    <message>
        <source>The person is highly inhibited: a meditative state, deep concentration or severe fatigue. Mild activity is needed.</source>
        <translation>De persoon is sterk geremd: een meditatieve toestand, diepe concentratie of ernstige vermoeidheid. Lichte activiteit is nodig.</translation>
    </message>
    <message>
        <source>The person is inclined to sedentary, concentrated work.</source>
        <translation>De persoon neigt naar zittend, geconcentreerd werk.</translation>
    </message>
    <message>
        <source>The processes of arousal and inhibition are balanced.</source>
        <translation>De processen van opwinding en remming zijn in evenwicht.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Het niveau van psychodynamiek</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodynamische kenmerken</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Overheersing van opwindingsprocessen</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Overheersing van remmingsprocessen</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Preparing your results</source>
        <translation>Uw resultaten worden voorbereid</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Even geduld. Dit kan enkele ogenblikken duren.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Vingers opnieuw berekenen</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Meting</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Kalibratiegegevens ontbreken of zijn verouderd. Voer een kalibratie uit.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibreren</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Omgeving</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Volledige scan</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Plaats uw &lt;b&gt;rechterduim (1R)&lt;/b&gt; op de elektrode.&lt;br /&gt;&lt;br /&gt;Druk daarna op de knop &lt;b&gt;SCAN&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stressscan</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Plaats uw &lt;b&gt;rechterduim&lt;/b&gt; op de lens van het apparaat en druk op de spatiebalk of klik op &lt;b&gt;Scannen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Eén vinger</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Plaats het object op de lens van het apparaat en druk op de spatiebalk of klik op &lt;b&gt;Scannen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Notitie toevoegen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Kies de vinger die u wilt scannen</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Scanreeks</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> seconden</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Even geduld…</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Automatisch opschonen</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Opschonen</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Ellips omhoog</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analyseren</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energie (C)</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Scan voltooid. Klik op &lt;b&gt;Analyseren&lt;/b&gt; om te verzenden.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Wacht %1 seconden…</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Plaats uw &lt;b&gt;%1&lt;/b&gt; op de lens van het apparaat en druk op de spatiebalk of klik op &lt;b&gt;Scannen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Fout bij het berekenen van de gegevens. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Vingerafbeelding verwijderen?</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Kies de map met vingerafbeeldingen</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Huidige vinger wijzigen en opnieuw berekenen?</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hele afbeelding</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Afbeelding %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Even geduld. De achtergrond wordt beoordeeld.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Sattrel scan offline and log into the %1 software to view results.</source>
        <translation>Berekening en weergave zijn niet beschikbaar in de offlinemodus. Voer de Sattrel-scan offline uit en meld u aan bij de %1-software om de resultaten te bekijken.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Meting stoppen?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Voer een label in</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Kalibratie mislukt!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Controleer de positie van de metalen cilinder en beide contactuiteinden van de kalibratiekabel en probeer het opnieuw. Verschijnt deze melding opnieuw, neem dan contact op met uw dealer.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Neem het inzetstuk met de metalen cilinder uit, ventileer de ruimte rond de glaselektrode en plaats het inzetstuk met de metalen cilinder terug.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>De volgende cyclus begint over %n seconde</numerusform>
            <numerusform>De volgende cyclus begint over %n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Geen afbeelding</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Kalibratie voltooid.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>Het apparaat is gereset.</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Uw %1-apparaat is niet gevonden!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Sluit het apparaat nu aan op uw computer.</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ventilator</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Apparaat kiezen</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Ventilator (%1)</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Label toevoegen</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Bekijken</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet: a recording stopped now is not kept. Stop experiment ?</source>
        <translation>Er is nog niets opgenomen: een opname die nu wordt gestopt, wordt niet bewaard. Meting stoppen?</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Apparaatinformatie</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Plaats de metalen cilinder in het lensvenster van het apparaat en klik op &lt;b&gt;Start&lt;/b&gt;. Reinig vóór de kalibratie de glazen oppervlakken met een droge doek.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Voorbeeld van de afbeelding</translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>Nieuwe meting</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Offlinemodus</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Voer de naam van de persoon of de omgeving in:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Voer naam, geboortedatum en geslacht van een bestaande gebruiker precies zo in als ze in uw account staan. Worden in de velden van &quot;Offline werken&quot; gegevens voor een nieuwe gebruiker ingevoerd, dan wordt bij de volgende aanmelding automatisch een nieuw profiel aangemaakt.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Begin met typen…</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geboortedatum</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geslacht</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Vrouw</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Kies het type scan:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Volledige scan</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stressscan</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Scan van één vinger</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Omgeving</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Oude importeren</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Aanvullende informatie</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Voer een naam in</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>De scan is opgeslagen. Meld u aan bij de software en klik op &lt;b&gt;Uploaden&lt;/b&gt; om de resultaten te zien.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Stop de meting.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Vingers</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Alle afbeeldingen opslaan</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hele afbeelding</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Afbeelding %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parameters)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(vingers)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-bestanden (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(statistiek)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Kies een map om de afbeeldingen op te slaan</translation>
    </message>
    <message>
        <source>(%1 finger %2)</source>
        <translation>(vinger %1, %2)</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Zeer laag</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Zeer hoog</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>Hart- en vaatstelsel</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Hart</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>Dikke darm – afdalend</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>Dikke darm – sigmoïd</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Endeldarm</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Blindedarm</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>Dikke darm – opstijgend</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>Dikke darm – dwars</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Twaalfvingerige darm</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Kronkeldarm</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Nuchtere darm</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Alvleesklier</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Lever</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Galblaas</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hypofyse</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Schildklier</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>Bijnieren</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Wervelkolom – halsgebied</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Wervelkolom – borstgebied</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Wervelkolom – lendengebied</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Heiligbeen</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Stuitje, kleine bekken</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Urogenitaal stelsel</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Nieren</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Oren, neus, kaakholte</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>Keel, strottenhoofd, luchtpijp</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Appendix</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Hersenzone (bloedvaten)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Ademhalingsstelsel</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Kransvaten</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>Borstgebied</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifyse</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hypothalamus</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Zenuwstelsel</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Immuunsysteem</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Milt</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Rechteroog</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Linkeroog</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>Kaak, tanden</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Hersenzone (cortex)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Buikgebied</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Ogen</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>Prostaat</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>Urogenitaal stelsel (links)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>Urogenitaal stelsel (rechts)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Linkernier</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rechternier</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>Ademhalingsstelsel (links)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>Ademhalingsstelsel (rechts)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>Borstgebied (links)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>Borstgebied (rechts)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Hoofd</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>Hormoonstelsel</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>Bewegingsapparaat</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>Spijsverteringsstelsel</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin van het hart</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin van de longen</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin van de lever</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin van de milt</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin van de nieren</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin van het pericard</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang van de dunne darm</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang van de dikke darm</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang van de galblaas</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang van de maag</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang van de drievoudige verwarmer</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang van de blaas</translation>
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
        <translation>Stuitje</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Eerste snijtand (rechtsboven, centraal)</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Tweede snijtand (rechtsboven, lateraal)</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Hoektand (rechtsboven)</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Eerste premolaar (rechtsboven)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Tweede premolaar (rechtsboven)</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>Eerste kies (rechtsboven)</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>Tweede kies (rechtsboven)</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Derde kies (verstandskies)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Eerste snijtand (linksboven, centraal)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Eerste snijtand (linksboven, lateraal)</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>Hoektand</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Eerste premolaar (linksboven)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Tweede premolaar (linksboven)</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>Eerste kies (linksboven)</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>Tweede kies (linksboven)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>Snijtand (linksonder, centraal)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Snijtand (linksonder, lateraal)</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Hoektand (linksonder)</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Eerste premolaar (linksonder)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Tweede premolaar (linksonder)</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>Eerste kies (linksonder)</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>Tweede kies (linksonder)</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Snijtand (rechtsonder, centraal)</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Tweede snijtand (rechtsonder, lateraal)</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Hoektand (rechtsonder)</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Eerste premolaar (rechtsonder)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Tweede premolaar (rechtsonder)</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>Eerste kies (rechtsonder)</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>Tweede kies (rechtsonder)</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Borstklieren, ademhalingsstelsel</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin van het hart</translation>
    </message>
    <message>
        <source>Element: Fire</source>
        <translation>Element: vuur</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Hart- en vaatstelsel</translation>
    </message>
    <message>
        <source>Cerebral cortex</source>
        <translation>Hersenschors</translation>
    </message>
    <message>
        <source>Hypothalamus and hypophysis</source>
        <translation>Hypothalamus en hypofyse</translation>
    </message>
    <message>
        <source>Vegetative organs</source>
        <translation>Vegetatieve organen</translation>
    </message>
    <message>
        <source>Perspiration, smell perception</source>
        <translation>Transpiratie, reukwaarneming</translation>
    </message>
    <message>
        <source>Maximum activity 11-13 h, minimum activity 23-1 h</source>
        <translation>Maximale activiteit 11-13 uur, minimale activiteit 23-1 uur</translation>
    </message>
    <message>
        <source>The heart rules the blood and its vessels and houses the mind.</source>
        <translation>Het hart heerst over het bloed en de bloedvaten en huisvest de geest.</translation>
    </message>
    <message>
        <source>Physical Imbalances: palpitations, chest pain, poor circulation, restless sleep, excessive sweating.</source>
        <translation>Lichamelijke onbalans: hartkloppingen, pijn op de borst, slechte doorbloeding, onrustige slaap, overmatig zweten.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anxiety, agitation, lack of joy, difficulty expressing feelings.</source>
        <translation>Emotionele onbalans: angst, onrust, gebrek aan vreugde, moeite om gevoelens te uiten.</translation>
    </message>
    <message>
        <source>When Balanced: joy, warmth, clear thinking, openness to others.</source>
        <translation>In balans: vreugde, warmte, helder denken, openheid naar anderen.</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin van de longen</translation>
    </message>
    <message>
        <source>Element: Metal</source>
        <translation>Element: metaal</translation>
    </message>
    <message>
        <source>Circulation of liquids and energy</source>
        <translation>Circulatie van vloeistoffen en energie</translation>
    </message>
    <message>
        <source>Remove endogenous toxins and excess of mucus via lungs and skin</source>
        <translation>Afvoer van endogene gifstoffen en overtollig slijm via longen en huid</translation>
    </message>
    <message>
        <source>Control of skin and hair state</source>
        <translation>Beheersing van de toestand van huid en haar</translation>
    </message>
    <message>
        <source>Partial control of parasympathetic nervous system</source>
        <translation>Gedeeltelijke aansturing van het parasympathische zenuwstelsel</translation>
    </message>
    <message>
        <source>Maximum activity 3-5 h, minimum activity 15-17 h</source>
        <translation>Maximale activiteit 3-5 uur, minimale activiteit 15-17 uur</translation>
    </message>
    <message>
        <source>Physical Imbalances: cough, shortness of breath, frequent colds, dry skin, weak voice.</source>
        <translation>Lichamelijke onbalans: hoesten, kortademigheid, vaak verkouden, droge huid, zwakke stem.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: grief, sadness, holding on to the past.</source>
        <translation>Emotionele onbalans: rouw, verdriet, vasthouden aan het verleden.</translation>
    </message>
    <message>
        <source>When Balanced: openness, acceptance, the ability to let go.</source>
        <translation>In balans: openheid, aanvaarding, het vermogen om los te laten.</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin van de lever</translation>
    </message>
    <message>
        <source>Element: Wood</source>
        <translation>Element: hout</translation>
    </message>
    <message>
        <source>Metabolism and regeneration</source>
        <translation>Stofwisseling en herstel</translation>
    </message>
    <message>
        <source>Keep body energy in balance</source>
        <translation>Houdt de lichaamsenergie in balans</translation>
    </message>
    <message>
        <source>Regulate blood flow in compliance with physiological activity</source>
        <translation>Regelt de bloedstroom naar gelang de lichamelijke activiteit</translation>
    </message>
    <message>
        <source>State of tendon and ligaments of joint</source>
        <translation>Toestand van pezen en gewrichtsbanden</translation>
    </message>
    <message>
        <source>Partial control of eyes and subcortical parts of brain</source>
        <translation>Gedeeltelijke aansturing van de ogen en de subcorticale hersendelen</translation>
    </message>
    <message>
        <source>Maximum activity 1-3 h, minimum activity 13-15 h</source>
        <translation>Maximale activiteit 1-3 uur, minimale activiteit 13-15 uur</translation>
    </message>
    <message>
        <source>Physical Imbalances: headaches, tense muscles and tendons, tired eyes, digestive upset.</source>
        <translation>Lichamelijke onbalans: hoofdpijn, gespannen spieren en pezen, vermoeide ogen, spijsverteringsklachten.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anger, irritability, frustration.</source>
        <translation>Emotionele onbalans: woede, prikkelbaarheid, frustratie.</translation>
    </message>
    <message>
        <source>When Balanced: patience, planning, kindness, flexibility.</source>
        <translation>In balans: geduld, planning, vriendelijkheid, flexibiliteit.</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin van de milt</translation>
    </message>
    <message>
        <source>Element: Earth</source>
        <translation>Element: aarde</translation>
    </message>
    <message>
        <source>Digestion and intestinal uptake of nutrients</source>
        <translation>Spijsvertering en opname van voedingsstoffen in de darm</translation>
    </message>
    <message>
        <source>Distribution of energy (taken from food)</source>
        <translation>Verdeling van de energie (uit voedsel)</translation>
    </message>
    <message>
        <source>Transportation of liquids</source>
        <translation>Transport van vloeistoffen</translation>
    </message>
    <message>
        <source>Blood and muscles state</source>
        <translation>Toestand van bloed en spieren</translation>
    </message>
    <message>
        <source>Anabolic hormones</source>
        <translation>Anabole hormonen</translation>
    </message>
    <message>
        <source>Maximum activity 9-11 h, minimum activity 21-23 h</source>
        <translation>Maximale activiteit 9-11 uur, minimale activiteit 21-23 uur</translation>
    </message>
    <message>
        <source>Physical Imbalances: poor appetite, bloating, fatigue, weak muscles, easy bruising.</source>
        <translation>Lichamelijke onbalans: weinig eetlust, opgeblazen gevoel, vermoeidheid, zwakke spieren, snel blauwe plekken.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, overthinking, self-doubt.</source>
        <translation>Emotionele onbalans: zorgen, piekeren, twijfel aan zichzelf.</translation>
    </message>
    <message>
        <source>When Balanced: groundedness, care for others, clear focus.</source>
        <translation>In balans: gegrondheid, zorg voor anderen, heldere focus.</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin van de nieren</translation>
    </message>
    <message>
        <source>Element: Water</source>
        <translation>Element: water</translation>
    </message>
    <message>
        <source>Urogenital functions</source>
        <translation>Urogenitale functies</translation>
    </message>
    <message>
        <source>State of bones and nerve tissue</source>
        <translation>Toestand van botten en zenuwweefsel</translation>
    </message>
    <message>
        <source>Reproductive functions</source>
        <translation>Voortplantingsfuncties</translation>
    </message>
    <message>
        <source>The left meridian corresponds mainly to the urogenital system, the right one to the genital and hormone systems</source>
        <translation>De linker meridiaan komt vooral overeen met het urogenitale stelsel, de rechter met het geslachts- en hormoonstelsel</translation>
    </message>
    <message>
        <source>Maximum activity 17-19 h, minimum activity 5-7 h</source>
        <translation>Maximale activiteit 17-19 uur, minimale activiteit 5-7 uur</translation>
    </message>
    <message>
        <source>Physical Imbalances: lower back pain, cold limbs, frequent urination, low stamina.</source>
        <translation>Lichamelijke onbalans: pijn onder in de rug, koude ledematen, vaak plassen, weinig uithoudingsvermogen.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, insecurity, lack of willpower.</source>
        <translation>Emotionele onbalans: angst, onzekerheid, gebrek aan wilskracht.</translation>
    </message>
    <message>
        <source>When Balanced: courage, determination, calm strength.</source>
        <translation>In balans: moed, vastberadenheid, rustige kracht.</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin van het pericard</translation>
    </message>
    <message>
        <source>Regulatory influence to cardiovascular system</source>
        <translation>Regulerende invloed op het hart- en vaatstelsel</translation>
    </message>
    <message>
        <source>Anabolic processes</source>
        <translation>Anabole processen</translation>
    </message>
    <message>
        <source>State of vessels</source>
        <translation>Toestand van de bloedvaten</translation>
    </message>
    <message>
        <source>Maximum activity 19-21 h, minimum activity 7-9 h</source>
        <translation>Maximale activiteit 19-21 uur, minimale activiteit 7-9 uur</translation>
    </message>
    <message>
        <source>Physical Imbalances: chest tightness, irregular pulse, circulation problems.</source>
        <translation>Lichamelijke onbalans: beklemd gevoel op de borst, onregelmatige pols, circulatieproblemen.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: vulnerability, difficulty trusting, guardedness in relationships.</source>
        <translation>Emotionele onbalans: kwetsbaarheid, moeite met vertrouwen, terughoudendheid in relaties.</translation>
    </message>
    <message>
        <source>When Balanced: warm relationships, healthy boundaries, emotional security.</source>
        <translation>In balans: warme relaties, gezonde grenzen, emotionele geborgenheid.</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang van de dunne darm</translation>
    </message>
    <message>
        <source>Digestion in duodenum and thin bowel</source>
        <translation>Spijsvertering in de twaalfvingerige darm en de dunne darm</translation>
    </message>
    <message>
        <source>Intestinal absorption of water in bowel</source>
        <translation>Opname van water in de darm</translation>
    </message>
    <message>
        <source>Functions of sympathetic system</source>
        <translation>Functies van het sympathische stelsel</translation>
    </message>
    <message>
        <source>Maximum activity 13-15 h, minimum activity 1-3 h</source>
        <translation>Maximale activiteit 13-15 uur, minimale activiteit 1-3 uur</translation>
    </message>
    <message>
        <source>Physical Imbalances: abdominal pain, poor absorption, shoulder and neck tension.</source>
        <translation>Lichamelijke onbalans: buikpijn, slechte opname van voedingsstoffen, spanning in schouders en nek.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: confusion, difficulty telling what matters from what does not.</source>
        <translation>Emotionele onbalans: verwarring, moeite om belangrijk van onbelangrijk te onderscheiden.</translation>
    </message>
    <message>
        <source>When Balanced: clear judgement, good discernment.</source>
        <translation>In balans: helder oordeel, goed onderscheidingsvermogen.</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang van de dikke darm</translation>
    </message>
    <message>
        <source>Ensure elimination of food wastes, endotoxins and excess of mucus via thick bowel</source>
        <translation>Zorgt voor de afvoer van voedselresten, endotoxinen en overtollig slijm via de dikke darm</translation>
    </message>
    <message>
        <source>Take part in urogenital system work</source>
        <translation>Neemt deel aan de werking van het urogenitale stelsel</translation>
    </message>
    <message>
        <source>Maximum activity 5-7 h, minimum activity 17-19 h</source>
        <translation>Maximale activiteit 5-7 uur, minimale activiteit 17-19 uur</translation>
    </message>
    <message>
        <source>Physical Imbalances: constipation or loose stools, skin problems, sinus congestion.</source>
        <translation>Lichamelijke onbalans: verstopping of dunne ontlasting, huidproblemen, verstopte bijholten.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: rigidity, holding on, difficulty letting go.</source>
        <translation>Emotionele onbalans: starheid, vasthouden, moeite met loslaten.</translation>
    </message>
    <message>
        <source>When Balanced: release, renewal, a sense of order.</source>
        <translation>In balans: loslaten, vernieuwing, gevoel voor orde.</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang van de galblaas</translation>
    </message>
    <message>
        <source>Functions of cholecyst</source>
        <translation>Functies van de galblaas</translation>
    </message>
    <message>
        <source>Partial control of subcortical parts of brain</source>
        <translation>Gedeeltelijke aansturing van de subcorticale hersendelen</translation>
    </message>
    <message>
        <source>Maximum activity 23-1 h, minimum activity 11-13 h</source>
        <translation>Maximale activiteit 23-1 uur, minimale activiteit 11-13 uur</translation>
    </message>
    <message>
        <source>Physical Imbalances: side headaches, poor digestion of fats, stiff hips and joints.</source>
        <translation>Lichamelijke onbalans: hoofdpijn aan de zijkant, slechte vetvertering, stijve heupen en gewrichten.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: indecision, resentment, timidity.</source>
        <translation>Emotionele onbalans: besluiteloosheid, wrok, verlegenheid.</translation>
    </message>
    <message>
        <source>When Balanced: decisiveness, initiative, good judgement.</source>
        <translation>In balans: besluitvaardigheid, initiatief, goed oordeel.</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang van de maag</translation>
    </message>
    <message>
        <source>Functions of stomach</source>
        <translation>Functies van de maag</translation>
    </message>
    <message>
        <source>Metabolism of connective tissue</source>
        <translation>Stofwisseling van het bindweefsel</translation>
    </message>
    <message>
        <source>Maximum activity 7-9 h, minimum activity 19-21 h</source>
        <translation>Maximale activiteit 7-9 uur, minimale activiteit 19-21 uur</translation>
    </message>
    <message>
        <source>Physical Imbalances: heartburn, nausea, irregular appetite, heaviness after meals.</source>
        <translation>Lichamelijke onbalans: brandend maagzuur, misselijkheid, onregelmatige eetlust, zwaar gevoel na de maaltijd.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, feeling unsupported, restlessness.</source>
        <translation>Emotionele onbalans: zorgen, gevoel van gebrek aan steun, rusteloosheid.</translation>
    </message>
    <message>
        <source>When Balanced: contentment, reliability, a nourishing attitude.</source>
        <translation>In balans: tevredenheid, betrouwbaarheid, een zorgzame houding.</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang van de drievoudige verwarmer</translation>
    </message>
    <message>
        <source>Retrieve energy</source>
        <translation>Winning van energie</translation>
    </message>
    <message>
        <source>Catabolism</source>
        <translation>Katabolisme</translation>
    </message>
    <message>
        <source>Related to hormonal system</source>
        <translation>Verbonden met het hormoonstelsel</translation>
    </message>
    <message>
        <source>Maximum activity 21-23 h, minimum activity 9-11 h</source>
        <translation>Maximale activiteit 21-23 uur, minimale activiteit 9-11 uur</translation>
    </message>
    <message>
        <source>Physical Imbalances: swings of body temperature, swelling, hormonal irregularities.</source>
        <translation>Lichamelijke onbalans: schommelingen van de lichaamstemperatuur, zwellingen, hormonale onregelmatigheden.</translation>
    </message>
    <message>
        <source>When Balanced: even warmth, good adaptation, harmony between the parts of the body.</source>
        <translation>In balans: gelijkmatige warmte, goed aanpassingsvermogen, harmonie tussen de delen van het lichaam.</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang van de blaas</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Nieren</translation>
    </message>
    <message>
        <source>Maximum activity 3pm – 5pm</source>
        <translation>Maximale activiteit 15-17 uur</translation>
    </message>
    <message>
        <source>Physical Imbalances: back and neck stiffness, urinary problems, headaches at the back of the head.</source>
        <translation>Lichamelijke onbalans: stijve rug en nek, urinewegproblemen, hoofdpijn achter in het hoofd.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, impatience, jealousy.</source>
        <translation>Emotionele onbalans: angst, ongeduld, jaloezie.</translation>
    </message>
    <message>
        <source>When Balanced: endurance, calm, steady energy.</source>
        <translation>In balans: uithoudingsvermogen, rust, gelijkmatige energie.</translation>
    </message>
    <message>
        <source>Control:</source>
        <translation>Controle:</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Pagina-instelling</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Paginaformaat</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marges</translation>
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
        <translation>Boven</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Onder</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Paginanummers</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Paginanummers tonen</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Verticale positie</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Horizontale positie</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Midden</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Lettergrootte</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Kop- en voettekst</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Koptekst</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Voettekst</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leeg</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1 × %2 mm (%3 × %4 inch)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 inch</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Kies een afbeelding</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG-bestanden (*.jpg *jpeg)
PNG-bestanden (*.png)</translation>
    </message>
</context>
<context>
    <name>ParametersWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Vingers</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originele afbeelding tonen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalet</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Contrastpalet</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analyse van de energiescan</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parameters)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(analyse van de energiescan)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-bestanden (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(vingers)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Leefstijl</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra&apos;s</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha&apos;s</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Wervels</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Tanden</translation>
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
        <translation>Organen en systemen</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Vingers en sectoren</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Kies ten minste één optie</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha&apos;s</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organen en systemen</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Vingers en sectoren</translation>
    </message>
</context>
<context>
    <name>PlaceholderLoginDialog</name>
    <message>
        <source>Welcome to %1</source>
        <translation>Welkom bij %1</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Aanmelden</translation>
    </message>
</context>
<context>
    <name>PlaceholderMainWindow</name>
    <message>
        <source>Log out</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>Lijst leeg</translation>
    </message>
</context>
<context>
    <name>ProgramWindowsModule</name>
    <message>
        <source>The program&apos;s windows cannot be loaded (%1). Please install the program again.</source>
        <translation>De vensters van het programma kunnen niet worden geladen (%1). Installeer het programma opnieuw.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Algemeen&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bestandsnaam&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Gemaakt&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Gewijzigd&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Gebruikersinformatie&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Naam&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Geslacht&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Vrouw</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Geboortedatum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Notitie toevoegen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Voer een naam in</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Not enough free disk space</source>
        <translation>Onvoldoende vrije schijfruimte</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 heeft extra vrije ruimte nodig. Maak schijfruimte vrij door oude of overbodige bestanden te verwijderen.

Vrije ruimte %2 (%3)</translation>
    </message>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als pdf</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Excel-bestanden (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporteren naar CSV</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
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
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Sl&amp;uiten</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Sluiten zonder opslaan</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No updater program is installed.</source>
        <translation>Er is geen updateprogramma geïnstalleerd.</translation>
    </message>
    <message>
        <source>The updater program %1 was not found or cannot be run.</source>
        <translation>Het updateprogramma %1 is niet gevonden of kan niet worden uitgevoerd.</translation>
    </message>
    <message>
        <source>The updater program %1 could not be started: %2</source>
        <translation>Het updateprogramma %1 kon niet worden gestart: %2</translation>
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
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbreken</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Kiezen…</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Meer…</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Apparaat verbonden</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Apparaat losgekoppeld</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Verbinden met host</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Externe verbinding tot stand gebracht</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Externe verbinding gesloten</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Verbindingsfout: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Bytes lezen… %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Bytes schrijven… %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Parameters voor beeldverwerking instellen…</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>De download stopte na %1 van %2 bytes.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_nl.html</translation>
    </message>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_nl.html</translation>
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
        <translation>Verhouding behouden</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>Afbeeldingsgrootte wijzigen</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>Breedte van de afbeelding</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Hoogte van de afbeelding</translation>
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
        <translation>Elke seconde</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>Elke %1 seconden</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Controleer de internetverbinding.</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Kan de meting niet op de server aanmaken. Neem contact op met de beheerder.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Ongeldige login of ongeldig wachtwoord. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Onjuist wachtwoord, probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Toegang geweigerd.</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Fout bij het verbinden met de server.
Controleer de internetverbinding.</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamiek</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>The image size of the device changed: the video of this recording ends here.</source>
        <translation>Het beeldformaat van het apparaat is gewijzigd: de video van deze opname eindigt hier.</translation>
    </message>
    <message>
        <source>Nothing was recorded: the recording ended before its first sample, while the background was still being evaluated.</source>
        <translation>Er is niets opgenomen: de opname eindigde vóór het eerste meetpunt, terwijl de achtergrond nog werd beoordeeld.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>The server did not take the recording: %1 The recording is kept as an offline scan and can be uploaded later.</source>
        <translation>De server heeft de opname niet aangenomen: %1 De opname blijft bewaard als offline scan en kan later worden geüpload.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Fout bij het verbinden met de server. Controleer de internetverbinding.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>De meetgegevens waren onjuist en kunnen niet worden berekend.</translation>
    </message>
    <message>
        <source>The server refused it (error code %1).</source>
        <translation>De server heeft de opname geweigerd (foutcode %1).</translation>
    </message>
    <message>
        <source>The server did not take the last recording: %1 It is kept as an offline scan and can be uploaded later.</source>
        <translation>De server heeft de laatste opname niet aangenomen: %1 Ze blijft bewaard als offline scan en kan later worden geüpload.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Apparaat kiezen</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Kies uit de lijst:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Apparaattype</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Apparaatnaam</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Gekozen apparaat:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Kies een geschikt apparaat</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Voer een mapnaam in</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Kies een geldige map</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Grote werkbalkpictogrammen</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra&apos;s</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Zenuwcentra</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Gekleurde weergave</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Eenvoudige weergave</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Curven</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Grafiekparameters</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Lettergrootte</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Schaalverdeling</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Nauwkeurigheid</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Seconden tonen</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Punten tonen</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>Hoofdtabbladen</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>Vergelijkingstabbladen</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Kleur van labels</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Selectiekleur</translation>
    </message>
</context>
<context>
    <name>SettingsWidgets</name>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Afbeelding delen</translation>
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
        <translation>Fout bij het delen.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Het bestand %1 kon niet worden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Small Editor Form</source>
        <translation>Kleine editor</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Lettertype kiezen</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Vet</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Links uitlijnen</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centreren</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechts uitlijnen</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <source>Lifestyle</source>
        <translation>Leefstijl</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Pictogram</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <source>Upper</source>
        <translation>Bovenkaak</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Onderkaak</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>Geboortedatum</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Periode:</translation>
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
        <translation>Automatisch schalen</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmes</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Lichamelijke cyclus</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Emotionele cyclus</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intellectuele cyclus</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Apparaat afstellen</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>the update list address must be https (plain http only on this computer)</source>
        <translation>het adres van de updatelijst moet https zijn (gewoon http alleen op deze computer)</translation>
    </message>
    <message>
        <source>The new version could not be installed automatically.</source>
        <translation>De nieuwe versie kon niet automatisch worden geïnstalleerd.</translation>
    </message>
    <message>
        <source>You can download it from %1</source>
        <translation>U kunt deze downloaden via %1</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Software-update</translation>
    </message>
    <message>
        <source>there is no update list address</source>
        <translation>er is geen adres voor de updatelijst</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Niet geüpload</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Uploaden…</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Geüpload</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Offline metingen</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Fout bij het laden van bestand %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Fout bij het verbinden met de server. Controleer de internetverbinding.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Ongeldige login of ongeldig wachtwoord. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Onjuist wachtwoord, probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>De meetgegevens waren onjuist en kunnen niet worden berekend.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Toegang geweigerd.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Controleer de internetverbinding.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Meting verwijderen?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Fout bij het opslaan van bestand %1</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Full Scan</source>
        <translation>Volledige scan</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stressscan</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Eén vinger</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Omgeving</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analyse van de energiescan</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Wervels</translation>
    </message>
</context>
<context>
    <name>VantraReport</name>
    <message>
        <source>List empty</source>
        <translation>Lijst leeg</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>Totaal</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Video&apos;s</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>Totaal aantal bestanden 100 / Grootte 400 MB / Vrije ruimte 10 GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Frames exporteren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Even geduld, de frames worden geëxporteerd</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Totaal aantal bestanden: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Vrije ruimte: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Kies een map om de video op te slaan</translation>
    </message>
    <message>
        <source>These videos could not be saved to &quot;%1&quot;:</source>
        <translation>Deze video&apos;s konden niet worden opgeslagen in &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Bestand verwijderen?</translation>
    </message>
    <message>
        <source>These videos could not be deleted:</source>
        <translation>Deze video&apos;s konden niet worden verwijderd:</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Fout bij het exporteren van frames voor bestand &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Frames could not be exported for these videos:</source>
        <translation>De frames van deze video&apos;s konden niet worden geëxporteerd:</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>The scan file %1 cannot be read.</source>
        <translation>Het scanbestand %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Scans of this kind cannot be shown yet.</source>
        <translation>Scans van dit type kunnen nog niet worden getoond.</translation>
    </message>
    <message>
        <source>The scan in %1 cannot be shown.</source>
        <translation>De scan in %1 kan niet worden getoond.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>%1-bestanden (*.kvx);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Het bestand %1 kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Vinger bekijken</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isolijn</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Apparaatinformatie</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originele afbeelding tonen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalet</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Contrastpalet</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Sectoren tonen</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Contouren tonen</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Afbeeldingsgrootte</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Afmetingen van de ellips</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Straal van de binnencirkel</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Oppervlakte</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Oppervlakte (C)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie (C), ×10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Gemiddelde gloedintensiteit</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Binnenruis</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Binnenruis, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lengte binnencontour</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Straal binnencontour</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lengte buitencontour</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Straal buitencontour</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entropiecoëfficiënt</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Vormcoëfficiënt</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximale intensiteit</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimale intensiteit:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Gemiddelde intensiteit:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Piekintensiteit:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spectrumbreedte:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Positie van het histogram</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensiteit:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Aantal pixels:</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spectrumparameters</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Zwartniveau</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Versterking</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Ontladingsenergie</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Vermogensniveau</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Vertraging</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Voorloop</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Alle sectoren</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hele afbeelding</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Vingerafbeelding opslaan</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-bestanden (*.png)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Oppervlakte&lt;/b&gt; – hoeveelheid lichtquanta die het object voortbrengt, in computereenheden (pixels).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMI-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Oppervlakte (C)&lt;/b&gt; – verhouding van de oppervlakte van de LUMI-gramgloed tot de oppervlakte van de gloed van de kalibratiecilinder (voor een sector of de hele afbeelding).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMI-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Genormaliseerde oppervlakte &lt;/b&gt;– de verhouding van de LUMI-gramoppervlakte tot de oppervlakte van het binnenste ovaal.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intensiteit&lt;/b&gt; – gemiddelde energie van de lichtemissie in computereenheden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMI-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Binnenruis&lt;/b&gt; – hoeveelheid licht binnen de binnencontour van het LUMI-gram; kenmerkend voor de activiteit van het organisme.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energie&lt;/b&gt; – lichtenergie in 10&lt;sup&gt;-2&lt;/sup&gt; joule.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energie (C)&lt;/b&gt; – energie gecorrigeerd naar de hoekgrootte van de sectoren.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMI-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EC (entropiecoëfficiënt)&lt;/b&gt; – de verhouding van de buitencontour van het LUMI-gram tot de binnencontour.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMI-gram external contour and S is the LUMI-gram area.</source>
        <translation>&lt;b&gt;FC (vormcoëfficiënt)&lt;/b&gt; – wordt berekend met de formule FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, waarbij L de lengte van de buitencontour van het LUMI-gram is en S de oppervlakte van het LUMI-gram.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Normen van de berekende parameters voor een sector of de hele afbeelding.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energie (C)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Zeer laag</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Toegenomen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>(%1 finger)</source>
        <translation>(vinger %1)</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Logboeken bekijken</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Typ om te zoeken…</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Vooruit zoeken</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Achteruit zoeken</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Hoofdlettergevoelig</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Hele woorden</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alles wissen</translation>
    </message>
</context>
<context>
    <name>VorxEmulator</name>
    <message>
        <source>Battery</source>
        <translation>Batterij</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilator aan</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Time-out ventilator</translation>
    </message>
</context>
<context>
    <name>VorxLumetra</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Zwartniveau [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Versterking [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Ontladingsenergie [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frequentie, x100 Hz</translation>
    </message>
</context>
<context>
    <name>VorxLumetra2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Vermogensniveau [0..100]</translation>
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
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Apparaattype</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Vermogensniveau</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Voorloop</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Zwartniveau</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterij</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Kabel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilator aan</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Time-out ventilator</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Links afsnijden</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Persoon toevoegen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geslacht</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Vrouw</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geboortedatum</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Notitie toevoegen</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Persoon bewerken</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Voer een naam in</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Label verwijderen?</translation>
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
        <translation>Energie %1 joule (×10&lt;sup&gt;-2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Energy %1 Joules (×10ˉ²)</source>
        <translation>Energie %1 joule (×10ˉ²)</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Label bewerken</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Voer een naam in</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>left and right</source>
        <translation>links en rechts</translation>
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
        <translation>Controleer de verticale positie van de blauwe lijn bij deze vinger(s): %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>Een deel van de vingergloed is afgesneden! Leg deze vinger(s) dichter bij het midden van het beeldkader: %1.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Controleer of beide vingers goed zijn geplaatst – de afbeeldingen verschillen te veel in grootte.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Controleer of %1 en %2 met gelijke kracht en in de juiste positie worden aangedrukt – de afbeeldingen verschillen te veel in grootte.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Controleer de druk en de juiste positie van de vingers (%1) op de elektrode. De ingeschreven ellips van de duim mag niet kleiner zijn dan die van de andere vingers.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Controleer de druk en de juiste positie van wijs-, middel- en ringvinger (%1) op de elektrode. De ingeschreven ellipsen moeten vrijwel even groot zijn.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Controleer de druk en de juiste positie van de vingers (%1) op de elektrode. De ingeschreven ellips van de pink mag niet groter zijn dan die van de andere vingers.</translation>
    </message>
</context>
</TS>
