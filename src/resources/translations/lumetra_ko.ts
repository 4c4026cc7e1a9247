<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Stress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excessive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heightened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Averaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AuraSector</name>
    <message>
        <source>%1 (sector: %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Biorhythms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The script was stopped: it ran longer than %n second(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationPage</name>
    <message>
        <source>Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration stopped. The device has not been calibrated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the picture to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>Muladhara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>movement functions, endurance, vital capacity, inner strength, love of living via body fitness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>strengthening of the immunity, cheerfulness, endurance, decisiveness, optimism, regaining the zest for life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>taste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sexual power, sense of taste, enjoyment of food and of bodily pleasure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spiritual growth, success in material and creative work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>morality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>coordination of movements, perception of one&apos;s own body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>viability, longevity, health, organising ability, clear speech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>love</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>love, tenderness, tactile sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>control of feelings, confidence, harmony of Yang and Yin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>azure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ether</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>creativity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hearing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>breathing, voice, swallowing, creative expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calmness, clear voice, poetic and prophetic gifts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>intuition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>visions, imagination, clairvoyance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>insight into the essence of things, of past, present and future</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>violet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abstract thinking, super-consciousness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>super-consciousness, universal consciousness, calm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Autonomic Nervous System Centers ANS Centers&lt;/h3&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical aspects:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Psychosomatic approach&lt;/h3&gt;&lt;p&gt;Chakras connect the energetic state of the organs with psychological states. The chakra sectors follow Ayurvedic medicine and differ from the finger sectors of the fingers view. The size of a centre is the energy of its sectors; its left or right orientation is the difference between the energies of the two hands.&lt;/p&gt;&lt;p&gt;The grey/green corridor is normal, the yellow corridors show an average and the red corridors a high deviation. The left side of the chart stands for social life and extroversion, the right side for private life and introversion.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme: %1. Extreme introversion means these qualities are held back; extreme extraversion means they are spent outward.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Extravert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Social life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>noright_border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>noradius_border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>noleft_border</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>btn-success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>btn-warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>btn-info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>title text-bright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text-bright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sector</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <source>DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>btn-success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>btn-danger</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebugInfoActions</name>
    <message>
        <source>Please enter password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture cannot be saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The charge control value was not changed: the device has no such parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new value %1 was not written to the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device did not confirm the new charge control value. The QC Check is not complete; please run it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceControls</name>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User defined</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>HS = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Governs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <source>Vata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>air and ether (space)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>notop_border noright_border noleft_border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>btn-success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>btn-danger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Edit Style Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply style</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>J</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;&amp;nbsp;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;&amp;nbsp;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Products</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partner products</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;The palette button in the top left corner of that pop-up window shows the raw image in grey scale. This mode has 256 grades and is more informative for visual analysis than the coloured mode, which has only 10 grades.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is a projection of the sectors of the finger images; it is not an aura. The colours are artificial: the actual glow is grey scale. The raw images are on the &quot;Fingers&quot; tab (click a finger and choose the grey scale mode). They serve for structural analysis and for comparison with the manual &quot;Types of Lumeq/Vorx images&quot;, which you can request from your local Lumetra distributor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;By TCM 6 meridians have acupuncture points on the hands and 6 on the feet, while the sector diagram is based on Su-Jok. This tab builds a bridge between the two and analyses the TCM meridians through Su-Jok points. Meridians with only one corresponding sector on the hands have no balance.&lt;br&gt;&lt;br&gt;Two parameters are shown:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energy&lt;/i&gt; – the average energy of the meridian&apos;s sectors;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Balance&lt;/i&gt; – the difference between the left and the right sectors, in %.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than 30 years of research and application of Vorx technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.&lt;br&gt;&lt;br&gt;Six key areas of life affect the energy state most: &lt;ul&gt;&lt;li&gt;nutrition;&lt;/li&gt;&lt;li&gt;sleeping regime;&lt;/li&gt;&lt;li&gt;hormonal (sexual) activity;&lt;/li&gt;&lt;li&gt;environment;&lt;/li&gt;&lt;li&gt;physical activity (dan tien state);&lt;/li&gt;&lt;li&gt;psychology / state of consciousness.&lt;/li&gt;&lt;/ul&gt;Each area is linked to organs, systems and integral parameters. Click a sphere to see its description.&lt;br&gt;&lt;br&gt;The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enneagram of Personality in Lumetra&lt;br&gt;&lt;br&gt;The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.&lt;br&gt;&lt;br&gt;The word comes from the Greek &lt;i&gt;ennea&lt;/i&gt; (nine) and &lt;i&gt;gramma&lt;/i&gt; (something written or drawn). The types form three centres of intelligence:&lt;ul&gt;&lt;li&gt;heart types 2, 3, 4 (emotional);&lt;/li&gt;&lt;li&gt;head types 5, 6, 7 (intellectual);&lt;/li&gt;&lt;li&gt;body types 8, 9, 1 (instinctual).&lt;/li&gt;&lt;/ul&gt;The analysis focuses on the seven types 1 to 7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.&lt;br&gt;&lt;br&gt;Rooted in Eastern medicine and acupuncture, such charts link each tooth to organs through the meridians and the nervous system. They are not diagnostic tools: an infection or imbalance of an organ may show in its tooth, and the reverse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.&lt;br&gt;&lt;br&gt;Acupuncture points correspond to spinal nerve segments through somatic-visceral reflexes: each organ is connected to specific spinal segments, and points near a vertebra may affect the organs innervated there. So each vertebra is linked to points and organs, and this tab links the organ energies to the vertebrae. The Energy norms are the same as on all other tabs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;A disbalance between the left and the right diagram may mean a temporary reaction to stress, recovery or a beginning illness. More problematic sectors on the right diagram point to problems on the conscious level, more on the left to problems on the subconscious level.&lt;br&gt;&lt;br&gt;The HS parameter (Integral Area) equals the average value of the diagram:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Very Low Integral Area&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low Integral Area&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Normal Integral Area&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High Integral Area&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very High Integral Area&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are those of the &quot;Balance&quot; and &quot;Organs energy&quot; tabs. Compare the left and the right diagram as on the area diagram: a disbalance may mean a temporary reaction to stress, recovery, a beginning illness, or problems on the conscious (right) or subconscious (left) level. Look for the highest and the lowest organs, and compare scans in the compare mode.&lt;br&gt;&lt;br&gt;The «Show Area diagram» button overlays both diagrams to find the biggest and the smallest (or negative) gaps.&lt;br&gt;&lt;br&gt;The Energy Reserve percentage is experimental and has no norms yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands.&lt;br&gt;&lt;br&gt;Dimmed columns mean an imbalance below 20% (normal), highlighted columns an imbalance over 20%. A temporary imbalance is a normal adaptation: look for columns that are imbalanced in several scans (one scan in four may be a temporary adaptation). An imbalance over 40% is significant even in one scan (its value is on the &quot;Organs energy&quot; tab).&lt;br&gt;&lt;br&gt;&lt;i&gt;Hint:&lt;/i&gt; concentrate on at most 3 of the most imbalanced organs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;&lt;br&gt;The values equal those of the &quot;Balance&quot; tab and the &quot;Energy reserve&quot; diagrams, plus the averages of the systems. The left square shows the Energy, the right square the Balance; the values follow the name in brackets in the same order. Most digestive organs have sectors on one hand only and therefore show the Energy alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Lumetra parameters and characterizes the level of physiological stress.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Calm&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Increased&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very high&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Excessive&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy of the whole body:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Decreased&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Heightened&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Balance sympathetic/parasympathetic&lt;/b&gt; (휐&lt;sup&gt;-2&lt;/sup&gt; Joules) – the energy difference of the left and the right side:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Medium&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Resilience&lt;/b&gt; – the ability to recover after stress:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy Reserve&lt;/b&gt; – the energy the body can draw on:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;low level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;lowered level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;averaged level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;normal level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;high level&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.&lt;br&gt;&lt;br&gt;Without a date of birth on the card the Biorhythms tab is not shown. Each cycle has its own wavelength. You can choose the months of the forecast. Days when all three cycles are at the bottom may be difficult for the person.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(music)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(products)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <source>Reformer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnvironmentView</name>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Sattrel scan offline and log into the %1 software to view results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has been recorded yet: a recording stopped now is not kept. Stop experiment ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These experiments are not downloaded yet and were left out: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Before-After</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bottomline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>btn-transparent-hover</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>Sector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right little</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left little</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FingerWindows</name>
    <message>
        <source>Could not write the file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVXDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>한국어</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <source>Physical activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Lifestyle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ideal</source>
        <comment>Lifestyle</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>No web browser could be started to open this page. Please open the address yourself:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>subtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>btn-info btn_big</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text-primary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>btn-primary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>defbutton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline scans are not available in this version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password cannot be remembered on this computer: no keyring service is available to keep it safely. Only your login will be remembered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device configuration is not available in this version.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused the login (error code %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid answer from server.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Can&apos;t open the file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comparison window is not available in this version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>News</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>notop_border noright_border noleft_border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonWindow</name>
    <message>
        <source>[*]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play video</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person is confident and does not need to prove anything to anyone. He or she is concentrated on reaching a goal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person needs to show or to prove himself or herself to society or to close people.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person is very insecure about how others perceive him or her, or is in a panic because of changes in life.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The need to show oneself as a specialist or a leader in the social sphere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The need to prove something to oneself or to close people.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person is relaxed, trusts life and is content with the level of comfort around him or her.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person has several equally important tasks and is not sure of success.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person is under stress from a loss of security or from global changes in life.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person is tired and exhausted and has no strength to improve his or her comfort or relations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The need for an active, friendly outer atmosphere for work or creativity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The need for comfort for oneself and one&apos;s loved ones, for solitude or for tactile contact.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person is at peace and needs no control, or controls a concrete situation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many changes happen at once; the randomness of events is high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person is in a panic from an irrational fear or from adverse events beyond control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The need for management and control in society.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The need for management and control in the family.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person is satisfied with emotional contact; the attention rests on a concrete object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person has a mobile character, or several emotionally demanding objects at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Severe stress, panic, an unstable psycho-emotional state.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person is tired and depressed, shows no emotion and seeks no support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An occupation or an idea of care and love for people in general.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person is in harmony: there is no need for communication, but no refusal of it either.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and an unreadiness for it, or a lack of communication.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and an unreadiness for it, causing panic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The need to communicate with society.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The need to communicate only with close people or on one topic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person is calm, has no anxieties and no life-changing decisions pending.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person is anxious about an undetermined danger or about many disturbing objects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person is prone to panic attacks; the state of anxiety is unstable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An irrational fear of one object, or a decision forced without the data it needs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in society or at work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in personal goals, or an intuitive sensing of a close person.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person is focused on a task that needs intellectual concentration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person is mobile by nature, or has several equal intellectual tasks at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person is deconcentrated and absent-minded from stress, illness or substances.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stable psychodynamics: a harmonious, stable state; the person is concentrated on one goal.&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile psychodynamics: the person is busy with many tasks or emotionally significant objects at once.&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unstable psychodynamics: high lability, a weak nervous system, motives that jump from one to another.&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement. Intensive physical activity is needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person finds it easy to rise and to act.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person is highly inhibited: a meditative state, deep concentration or severe fatigue. Mild activity is needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person is inclined to sedentary, concentrated work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The processes of arousal and inhibition are balanced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Preparing your results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) captured.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 images captured: &lt;b&gt;Analyze&lt;/b&gt; needs at least %2 images. Please scan %n more.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Analyze needs at least %n image(s) of the item.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The captured images will be discarded and the scan is not saved. Cancel the scan?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>largetitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import old</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very high</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element: Fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerebral cortex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hypothalamus and hypophysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vegetative organs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perspiration, smell perception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum activity 11-13 h, minimum activity 23-1 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The heart rules the blood and its vessels and houses the mind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Imbalances: palpitations, chest pain, poor circulation, restless sleep, excessive sweating.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotional Imbalances: anxiety, agitation, lack of joy, difficulty expressing feelings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Balanced: joy, warmth, clear thinking, openness to others.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element: Metal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circulation of liquids and energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove endogenous toxins and excess of mucus via lungs and skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control of skin and hair state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial control of parasympathetic nervous system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum activity 3-5 h, minimum activity 15-17 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Imbalances: cough, shortness of breath, frequent colds, dry skin, weak voice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotional Imbalances: grief, sadness, holding on to the past.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Balanced: openness, acceptance, the ability to let go.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element: Wood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metabolism and regeneration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep body energy in balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulate blood flow in compliance with physiological activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State of tendon and ligaments of joint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial control of eyes and subcortical parts of brain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum activity 1-3 h, minimum activity 13-15 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Imbalances: headaches, tense muscles and tendons, tired eyes, digestive upset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotional Imbalances: anger, irritability, frustration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Balanced: patience, planning, kindness, flexibility.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element: Earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digestion and intestinal uptake of nutrients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribution of energy (taken from food)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transportation of liquids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blood and muscles state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anabolic hormones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum activity 9-11 h, minimum activity 21-23 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Imbalances: poor appetite, bloating, fatigue, weak muscles, easy bruising.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, overthinking, self-doubt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Balanced: groundedness, care for others, clear focus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element: Water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urogenital functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State of bones and nerve tissue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reproductive functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The left meridian corresponds mainly to the urogenital system, the right one to the genital and hormone systems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum activity 17-19 h, minimum activity 5-7 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Imbalances: lower back pain, cold limbs, frequent urination, low stamina.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, insecurity, lack of willpower.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Balanced: courage, determination, calm strength.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulatory influence to cardiovascular system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anabolic processes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State of vessels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum activity 19-21 h, minimum activity 7-9 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Imbalances: chest tightness, irregular pulse, circulation problems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotional Imbalances: vulnerability, difficulty trusting, guardedness in relationships.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Balanced: warm relationships, healthy boundaries, emotional security.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digestion in duodenum and thin bowel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intestinal absorption of water in bowel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Functions of sympathetic system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum activity 13-15 h, minimum activity 1-3 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Imbalances: abdominal pain, poor absorption, shoulder and neck tension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotional Imbalances: confusion, difficulty telling what matters from what does not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Balanced: clear judgement, good discernment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ensure elimination of food wastes, endotoxins and excess of mucus via thick bowel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take part in urogenital system work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum activity 5-7 h, minimum activity 17-19 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Imbalances: constipation or loose stools, skin problems, sinus congestion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotional Imbalances: rigidity, holding on, difficulty letting go.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Balanced: release, renewal, a sense of order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Functions of cholecyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial control of subcortical parts of brain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum activity 23-1 h, minimum activity 11-13 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Imbalances: side headaches, poor digestion of fats, stiff hips and joints.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotional Imbalances: indecision, resentment, timidity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Balanced: decisiveness, initiative, good judgement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Functions of stomach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metabolism of connective tissue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum activity 7-9 h, minimum activity 19-21 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Imbalances: heartburn, nausea, irregular appetite, heaviness after meals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, feeling unsupported, restlessness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Balanced: contentment, reliability, a nourishing attitude.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieve energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catabolism</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Related to hormonal system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum activity 21-23 h, minimum activity 9-11 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Imbalances: swings of body temperature, swelling, hormonal irregularities.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Balanced: even warmth, good adaptation, harmony between the parts of the body.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum activity 3pm – 5pm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Imbalances: back and neck stiffness, urinary problems, headaches at the back of the head.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, impatience, jealousy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Balanced: endurance, calm, steady energy.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> pt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Footer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParametersWindow</name>
    <message>
        <source>Save as picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaceholderLoginDialog</name>
    <message>
        <source>Welcome to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaceholderMainWindow</name>
    <message>
        <source>Log out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramWindowsModule</name>
    <message>
        <source>The program&apos;s windows cannot be loaded (%1). Please install the program again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Not enough free disk space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No updater program is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The updater program %1 was not found or cannot be run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The updater program %1 could not be started: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingWindow</name>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_full.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>energy_compare.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>params.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vantra_energy_full.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vantra_compare.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vantra_report.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nutri_report.html</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResizeImageDialog</name>
    <message>
        <source>Keep ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image height</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <comment>Side</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Every 1 second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To scan without the server, log out and choose &quot;Work offline&quot;; the scans are uploaded after the next login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was captured: the server does not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image was not sent to the server and is not part of the scan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video could not be started: this recording has no video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image size of the device changed: the video of this recording ends here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was recorded: the recording ended before its first sample, while the background was still being evaluated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>panellabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>panelwidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> pt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Error sharing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Small Editor Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <source>Lifestyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>largetitle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <source>Upper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More tabs and actions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdatePrompt</name>
    <message>
        <source>Software Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>the update list address must be https (plain http only on this computer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new version could not be installed automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can download it from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>btn-success btn_big</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VantraReport</name>
    <message>
        <source>List empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>headline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>btn-info btn_big</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>btn-danger btn_big</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These videos could not be saved to &quot;%1&quot;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These videos could not be deleted:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scan file %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scans of this kind cannot be shown yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scan in %1 cannot be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMI-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMI-gram area to the area of the inner oval.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMI-gram – characteristic of the organism activity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMI-gram external contour to the internal contour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMI-gram external contour and S is the LUMI-gram area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VorxEmulator</name>
    <message>
        <source>Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VorxLumetra</name>
    <message>
        <source>Black level [0..255]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VorxLumetra2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VorxLumetra3</name>
    <message>
        <source>Chip ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>×10&lt;sup&gt;-2&lt;/sup&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>×10ˉ²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>left and right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
