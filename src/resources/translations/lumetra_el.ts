<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Εισαγάγετε ετικέτα</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Θέση</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> ώρα</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> λεπτό</translation>
    </message>
    <message>
        <source> second</source>
        <translation> δευτερόλεπτο</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Επεξεργασία ετικέτας</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Εισαγάγετε όνομα</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Stress</source>
        <translation>Στρες</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Αριθμός οργάνων σε ανισορροπία αριστερά</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Αριθμός οργάνων σε ανισορροπία δεξιά</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Ενεργειακή υπεροχή αριστερά</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Ενεργειακή υπεροχή δεξιά</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Ανθεκτικότητα</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Ενεργειακό απόθεμα</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Ισορροπία συμπαθητικού/παρασυμπαθητικού</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Doshas</source>
        <translation>Ντόσα</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Χαμηλό</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Βέλτιστο</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Αυξημένο</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Υψηλό</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Πολύ υψηλό</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Υπερβολικό</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Χαμηλό</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Μειωμένο</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Βέλτιστο</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Ενισχυμένο</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Υψηλό</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Υψηλό</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Μέτριο</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Βέλτιστο</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>Πολύ χαμηλό</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Χαμηλό</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>Μειωμένο</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Βέλτιστο</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>Υψηλό</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Χαμηλό</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Μειωμένο</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Μέσο</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Φυσιολογικό</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Υψηλό</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Χαμηλό</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Μειωμένο</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Βέλτιστο</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Ενισχυμένο</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Υψηλό</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>DD</source>
        <translation>ΗΗ</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>ΜΜ</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>ΕΕΕΕ</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Λεπτομέρειες ενεργειακής προβολής</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Μέση ένταση λάμψης</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Περάστε τον δείκτη του ποντικιού πάνω από κάθε εικόνα της ενεργειακής προβολής για να επιλέξετε όργανο ή σύστημα.</translation>
    </message>
</context>
<context>
    <name>AuraSector</name>
    <message>
        <source>%1 (sector: %2)</source>
        <translation>%1 (τομέας: %2)</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Μπροστά</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Σύγκριση</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Τσάκρα</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Ενεργειακό πεδίο</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Εμφάνιση ισορροπημένης προβολής</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Περάστε τον δείκτη πάνω από κάθε τσάκρα για να δείτε την περιγραφή του</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Πριν - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Μετά - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Αποθήκευση ενεργειακού πεδίου</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(ενεργειακό πεδίο)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(τσάκρα)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Σύγκριση πεδίων</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Όλα τα συστήματα</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Biorhythms</source>
        <translation>Βιορυθμοί</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Ημερομηνία γέννησης</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Εμφάνιση από</translation>
    </message>
    <message>
        <source>to</source>
        <translation>έως</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Ημέρα</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Σωματικός κύκλος</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Συναισθηματικός κύκλος</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Διανοητικός κύκλος</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>Επεξεργαστής σεναρίων</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>The scan whose data the parameters below come from (a data source, not source code)</extracomment>
        <translation>Πηγή</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Πληκτρολογήστε για αναζήτηση παραμέτρου...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Νέο</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Εκτέλεση</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Εκτέλεση όλων</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>Εξαγωγή εικόνων δακτύλων</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message numerus="yes">
        <source>The script was stopped: it ran longer than %n second(s).</source>
        <translation>
            <numerusform>Το σενάριο διακόπηκε: εκτελούνταν για περισσότερο από %n δευτερόλεπτο.</numerusform>
            <numerusform>Το σενάριο διακόπηκε: εκτελούνταν για περισσότερο από %n δευτερόλεπτα.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Μη χειρισμένη εξαίρεση στη γραμμή %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Αποτελέσματα για %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Το έγγραφο έχει τροποποιηθεί.
Θέλετε να αποθηκεύσετε τις αλλαγές;</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Άνοιγμα σεναρίου</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Σενάρια (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Αποθήκευση σεναρίου</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Επιλέξτε φάκελο για την αποθήκευση των εικόνων</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση αυτών των εικόνων:
%1</translation>
    </message>
    <message>
        <source>Image %1x%2</source>
        <translation>Εικόνα %1x%2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>Δεν είναι δυνατή η εγγραφή στο αρχείο &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Η βαθμονόμηση απέτυχε. Ελέγξτε τη σύνδεση του καλωδίου βαθμονόμησης και δοκιμάστε ξανά. Αν το πρόβλημα παραμένει, επικοινωνήστε με τον τοπικό αντιπρόσωπο.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Σφάλμα κατά τον υπολογισμό των δεδομένων. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Λάθος θέση του κυλίνδρου τιτανίου.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Δεν είναι δυνατή η βαθμονόμηση της συσκευής.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>Ρυθμίσεις λήψης</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Θέση έλλειψης</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Φάσμα</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματα</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Χειροκίνητα</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Εμφάνιση τομέων</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Επαναφορά θέσης έλλειψης</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Εμφάνιση περιγραμμάτων</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Εσωτερικός θόρυβος</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Εσωτερικός θόρυβος, %</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Αναγνωριστικό chip</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Σειριακός αριθμός</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Ακτίνα περιοχής ανάλυσης</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Λήψη εικόνας</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Παράμετροι συσκευής</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Δυναμική</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Διάστημα</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Εγγραφή βίντεο</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Η συσκευή δεν είναι συνδεδεμένη</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <source>Cannot save the picture to %1.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση της εικόνας στο %1.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Αντιγραφή στο πρόχειρο</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Μέγεθος εικόνας</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Διαστάσεις έλλειψης</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Ακτίνα εσωτερικού κύκλου</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Κανονικοποιημένο εμβαδόν</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Ενέργεια, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Μέση ένταση λάμψης</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Μήκος εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Ακτίνα εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Μήκος εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Ακτίνα εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Συντελεστής εντροπίας</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Συντελεστής σχήματος</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Παράμετροι φάσματος</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Μέγιστη ένταση</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Ελάχιστη ένταση:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Μέση ένταση:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Ένταση κορυφής:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Πλάτος φάσματος:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Θέση ιστογράμματος</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Ένταση:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Πλήθος εικονοστοιχείων:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Εμφάνιση αρχικής εικόνας</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Ενεργειακή παλέτα</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Παλέτα αντίθεσης</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Λίστα καρτελών</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Προσθήκη καρτέλας</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Φίλτρο</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Φιλτράρισμα κατά ετικέτα</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Επικόλληση πειράματος</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Πληκτρολογήστε για αναζήτηση...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Διαγραφή του χρήστη &lt;b&gt;%1&lt;/b&gt;;</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>Συμπεράσματα</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Φύλο</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Ημερομηνία γέννησης</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <source>M</source>
        <translation>Α</translation>
    </message>
    <message>
        <source>F</source>
        <translation>Γ</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>Αριθμός τσάκρα</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Όνομα τσάκρα</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Όνομα κέντρου</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Χρώμα</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Προβολή στο σωματικό επίπεδο</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Λέξεις-κλειδιά</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Στοιχείο</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>Αίσθηση που ελέγχει</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Ψυχολογικές πτυχές</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Σωματικές πτυχές</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Λειτουργικές εκδηλώσεις</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Αποτέλεσμα της εργασίας με το τσάκρα</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Εναλλακτικό χρώμα</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ευθυγράμμιση</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>Muladhara</source>
        <translation>Μουλαντάρα</translation>
    </message>
    <message>
        <source>red</source>
        <translation>κόκκινο</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Απόληξη της σπονδυλικής στήλης ανάμεσα στον πρωκτό και τα γεννητικά όργανα, περιοχή του περινέου</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>ζωτική δύναμη, ισχύς, αντοχή</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Γη</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>ενέργεια της Γης</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>όσφρηση</translation>
    </message>
    <message>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>ασφάλεια, σύνεση, υπομονή, επαγρύπνηση, εγωισμός, αυτοάμυνα, αγώνας</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>επινεφρίδια, σκελετός, σπονδυλική στήλη, νωτιαίος μυελός, νεφρά, απευθυσμένο</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>αναπαραγωγικό σύστημα, περιοχή της λεκάνης, γεννητικά όργανα, σεξουαλική ικανότητα και λειτουργίες των υγρών</translation>
    </message>
    <message>
        <source>movement functions, endurance, vital capacity, inner strength, love of living via body fitness</source>
        <translation>κινητικές λειτουργίες, αντοχή, ζωτική χωρητικότητα, εσωτερική δύναμη, αγάπη για τη ζωή μέσα από τη φυσική κατάσταση</translation>
    </message>
    <message>
        <source>strengthening of the immunity, cheerfulness, endurance, decisiveness, optimism, regaining the zest for life</source>
        <translation>ενίσχυση της ανοσίας, ευθυμία, αντοχή, αποφασιστικότητα, αισιοδοξία, ανάκτηση της όρεξης για ζωή</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Σβαντιστάνα</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>πορτοκαλί</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4-6 cm κάτω από τον ομφαλό, στο ύψος του ηβικού οστού</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>ελκυστικότητα, υλική δημιουργικότητα</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Νερό</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>ενέργεια της ζωής</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>γεύση</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>πάθος, αυτοεκτίμηση, φόβος, εξουσία, επιθετικότητα, περιφρόνηση, εγωισμός, λιτότητα</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>πεπτικό σύστημα, έντερα, ουρογεννητικό σύστημα</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>επινεφρίδια, οστά, δόντια, νύχια. Ελέγχει επίσης το αίμα, τα νεφρά και την ουροδόχο κύστη</translation>
    </message>
    <message>
        <source>sexual power, sense of taste, enjoyment of food and of bodily pleasure</source>
        <translation>σεξουαλική δύναμη, αίσθηση της γεύσης, απόλαυση του φαγητού και των σωματικών ηδονών</translation>
    </message>
    <message>
        <source>spiritual growth, success in material and creative work</source>
        <translation>πνευματική ανάπτυξη, επιτυχία στην υλική και δημιουργική εργασία</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Μανιπούρα</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>κίτρινο</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5-7 cm πάνω από τον ομφαλό, ηλιακό πλέγμα</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>θέληση, επιμονή, δύναμη, αποφασιστικότητα</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Φωτιά</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>ηθική</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>όραση</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation>αυτοέκφραση, αυτοεπιβεβαίωση, θάρρος, συναισθηματικότητα, ενθουσιασμός, πονηριά, φόβος</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>στομάχι, πάγκρεας, απεκκριτικοί αδένες, ήπαρ, ηλιακό πλέγμα</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>πάγκρεας, ήπαρ, πεπτικό σύστημα, σπλήνα, χοληδόχος κύστη και οσφυϊκή χώρα</translation>
    </message>
    <message>
        <source>coordination of movements, perception of one&apos;s own body</source>
        <translation>συντονισμός των κινήσεων, αντίληψη του σώματος</translation>
    </message>
    <message>
        <source>viability, longevity, health, organising ability, clear speech</source>
        <translation>ζωτικότητα, μακροζωία, υγεία, οργανωτική ικανότητα, καθαρός λόγος</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Αναχάτα</translation>
    </message>
    <message>
        <source>green</source>
        <translation>πράσινο</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>κέντρο του θώρακα</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>αγάπη, καλοσύνη, συμπόνια, αρμονία</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Αέρας</translation>
    </message>
    <message>
        <source>love</source>
        <translation>αγάπη</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>όργανα της αφής</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>καθήκον, υπευθυνότητα, ενσυναίσθηση, αγάπη για τον πλησίον, αναποφασιστικότητα</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>καρδιαγγειακό σύστημα, κυκλοφορία του αίματος, πνεύμονες, θυρεοειδής αδένας, μαστικοί αδένες</translation>
    </message>
    <message>
        <source>love, tenderness, tactile sensitivity</source>
        <translation>αγάπη, τρυφερότητα, απτική ευαισθησία</translation>
    </message>
    <message>
        <source>control of feelings, confidence, harmony of Yang and Yin</source>
        <translation>έλεγχος των συναισθημάτων, αυτοπεποίθηση, αρμονία του Γιανγκ και του Γιν</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Βισούντα</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>γαλάζιο</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>βάση του λαιμού, θύμος αδένας</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>δημιουργικότητα, αρμονία, ψυχραιμία, αυτοπραγμάτωση</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Αιθέρας</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>δημιουργικότητα</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>ακοή</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>συναίσθημα, έμπνευση, δημιουργία, κοινωνικότητα, συναισθηματική-πνευματική δραστηριότητα</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>νωτιαίος μυελός, λάρυγγας, λαιμός, οισοφάγος, καρδιά, πνεύμονες</translation>
    </message>
    <message>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>θυρεοειδής, λαιμός, λάρυγγας, φωνή, αναπνευστικές οδοί, άνω τμήμα των πνευμόνων, διάθεση και ενέργεια</translation>
    </message>
    <message>
        <source>breathing, voice, swallowing, creative expression</source>
        <translation>αναπνοή, φωνή, κατάποση, δημιουργική έκφραση</translation>
    </message>
    <message>
        <source>calmness, clear voice, poetic and prophetic gifts</source>
        <translation>ηρεμία, καθαρή φωνή, ποιητικά και προφητικά χαρίσματα</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Άτζνα</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>μπλε</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>κέντρο του εγκεφάλου, επίφυση</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>σοφία, θέληση</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Φως</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>νους, διαίσθηση</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>διαίσθηση</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation>λογική, θέληση, διάνοια, συλλογιστική, ενσυναίσθηση, έμπνευση, κατευθυντικότητα, ανάλυση, φαντασία</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>εγκέφαλος, υπόφυση, υποθάλαμος, κεφάλι, νευρικό σύστημα</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>υπόφυση και επίφυση, ενδοκρινικό σύστημα, αριστερό εγκεφαλικό ημισφαίριο, μύτη, μάτια, παραρρίνιοι κόλποι, νευρικό σύστημα</translation>
    </message>
    <message>
        <source>visions, imagination, clairvoyance</source>
        <translation>οράματα, φαντασία, διορατικότητα</translation>
    </message>
    <message>
        <source>insight into the essence of things, of past, present and future</source>
        <translation>διείσδυση στην ουσία των πραγμάτων, του παρελθόντος, του παρόντος και του μέλλοντος</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Σαχασράρα</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>βιολετί</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>κορυφή του κεφαλιού</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>κοσμική αντίληψη, υπερσυνείδηση, ενότητα</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>θέληση, συνείδηση, δημιουργικότητα</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>συλλογικός νους</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>πνευματικότητα, σοφία, φώτιση, αυτοπραγμάτωση, ανιδιοτέλεια, ακεραιότητα</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>εγκέφαλος, επίφυση, δέρμα, αναπαραγωγή, ορμονική ισορροπία</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>υποθάλαμος, εγκέφαλος, δεξί εγκεφαλικό ημισφαίριο, υπόφυση, κεντρικό νευρικό σύστημα, λειτουργίες του υποσυνείδητου</translation>
    </message>
    <message>
        <source>abstract thinking, super-consciousness</source>
        <translation>αφηρημένη σκέψη, υπερσυνείδηση</translation>
    </message>
    <message>
        <source>super-consciousness, universal consciousness, calm</source>
        <translation>υπερσυνείδηση, συμπαντική συνείδηση, ηρεμία</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Autonomic Nervous System Centers ANS Centers&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Κέντρα του αυτόνομου νευρικού συστήματος (κέντρα ΑΝΣ)&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>Όργανα και συστήματα που ελέγχει:</translation>
    </message>
    <message>
        <source>Physical aspects:</source>
        <translation>Σωματικές πτυχές:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>Ψυχολογικές πτυχές:</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Psychosomatic approach&lt;/h3&gt;&lt;p&gt;Chakras connect the energetic state of the organs with psychological states. The chakra sectors follow Ayurvedic medicine and differ from the finger sectors of the fingers view. The size of a centre is the energy of its sectors; its left or right orientation is the difference between the energies of the two hands.&lt;/p&gt;&lt;p&gt;The grey/green corridor is normal, the yellow corridors show an average and the red corridors a high deviation. The left side of the chart stands for social life and extroversion, the right side for private life and introversion.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Ψυχοσωματική προσέγγιση&lt;/h3&gt;&lt;p&gt;Τα τσάκρα συνδέουν την ενεργειακή κατάσταση των οργάνων με τις ψυχολογικές καταστάσεις. Οι τομείς των τσάκρα ακολουθούν την αγιουρβεδική ιατρική και διαφέρουν από τους τομείς της προβολής δακτύλων. Το μέγεθος ενός κέντρου είναι η ενέργεια των τομέων του· ο προσανατολισμός του προς τα αριστερά ή προς τα δεξιά είναι η διαφορά ανάμεσα στις ενέργειες των δύο χεριών.&lt;/p&gt;&lt;p&gt;Ο γκρι/πράσινος διάδρομος είναι το φυσιολογικό, οι κίτρινοι διάδρομοι δείχνουν μέτρια απόκλιση και οι κόκκινοι μεγάλη απόκλιση. Η αριστερή πλευρά του γραφήματος αντιστοιχεί στην κοινωνική ζωή και την εξωστρέφεια, η δεξιά στην ιδιωτική ζωή και την εσωστρέφεια.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Theme: survival, security and physical vitality. Extreme introversion: withdrawal into worries about safety, distrust and little drive to act. Extreme extraversion: restless activity, greed and aggressiveness in defending one&apos;s own.</source>
        <translation>Θέμα: επιβίωση, ασφάλεια και σωματική ζωτικότητα. Ακραία εσωστρέφεια: απόσυρση σε ανησυχίες για την ασφάλεια, δυσπιστία και ελάχιστη ορμή για δράση. Ακραία εξωστρέφεια: ανήσυχη δραστηριότητα, απληστία και επιθετικότητα στην υπεράσπιση όσων θεωρεί κανείς δικά του.</translation>
    </message>
    <message>
        <source>Theme: desire, pleasure and material creativity. Extreme introversion: suppressed desires, shyness and guilt about pleasure. Extreme extraversion: dependence on pleasure and on the approval of others, excess in food and relationships.</source>
        <translation>Θέμα: επιθυμία, ηδονή και υλική δημιουργικότητα. Ακραία εσωστρέφεια: καταπιεσμένες επιθυμίες, ντροπαλότητα και ενοχές για την ηδονή. Ακραία εξωστρέφεια: εξάρτηση από την ηδονή και από την επιδοκιμασία των άλλων, υπερβολές στο φαγητό και στις σχέσεις.</translation>
    </message>
    <message>
        <source>Theme: will, self-esteem and personal power. Extreme introversion: low self-esteem, indecision and avoiding conflicts. Extreme extraversion: the need to dominate and control, ambition at any price and anger.</source>
        <translation>Θέμα: θέληση, αυτοεκτίμηση και προσωπική δύναμη. Ακραία εσωστρέφεια: χαμηλή αυτοεκτίμηση, αναποφασιστικότητα και αποφυγή των συγκρούσεων. Ακραία εξωστρέφεια: ανάγκη για κυριαρχία και έλεγχο, φιλοδοξία με κάθε κόστος και θυμός.</translation>
    </message>
    <message>
        <source>Theme: love, compassion and relationships. Extreme introversion: emotional distance, loneliness and fear of being hurt. Extreme extraversion: self-sacrifice, jealousy and losing oneself in the needs of others.</source>
        <translation>Θέμα: αγάπη, συμπόνια και σχέσεις. Ακραία εσωστρέφεια: συναισθηματική απόσταση, μοναξιά και φόβος μήπως πληγωθεί κανείς. Ακραία εξωστρέφεια: αυτοθυσία, ζήλια και απώλεια του εαυτού στις ανάγκες των άλλων.</translation>
    </message>
    <message>
        <source>Theme: communication, self-expression and creativity. Extreme introversion: difficulty in expressing oneself and holding back one&apos;s ideas. Extreme extraversion: talking too much, not listening and the need to be heard.</source>
        <translation>Θέμα: επικοινωνία, αυτοέκφραση και δημιουργικότητα. Ακραία εσωστρέφεια: δυσκολία έκφρασης και συγκράτηση των προσωπικών ιδεών. Ακραία εξωστρέφεια: πολυλογία, αδυναμία να ακούσει κανείς και ανάγκη να εισακουστεί.</translation>
    </message>
    <message>
        <source>Theme: intellect, intuition and insight. Extreme introversion: living in one&apos;s thoughts, brooding and detachment from reality. Extreme extraversion: imposing one&apos;s views, suspicion of the motives of others and intellectual arrogance.</source>
        <translation>Θέμα: διάνοια, διαίσθηση και ενόραση. Ακραία εσωστρέφεια: ζωή κλεισμένη στις σκέψεις, μηρυκασμός σκέψεων και αποκοπή από την πραγματικότητα. Ακραία εξωστρέφεια: επιβολή των απόψεων στους άλλους, καχυποψία για τα κίνητρα των άλλων και διανοητική αλαζονεία.</translation>
    </message>
    <message>
        <source>Theme: spirituality, meaning and unity. Extreme introversion: isolation from the world and a sense of meaninglessness. Extreme extraversion: a mission to save others, spiritual pride and losing touch with everyday life.</source>
        <translation>Θέμα: πνευματικότητα, νόημα και ενότητα. Ακραία εσωστρέφεια: απομόνωση από τον κόσμο και αίσθηση έλλειψης νοήματος. Ακραία εξωστρέφεια: αποστολή σωτηρίας των άλλων, πνευματική έπαρση και απώλεια επαφής με την καθημερινή ζωή.</translation>
    </message>
    <message>
        <source>Nervous system center 1</source>
        <translation>Νευρικό κέντρο 1</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>Νευρικό κέντρο 2</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>Νευρικό κέντρο 3</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>Νευρικό κέντρο 4</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>Νευρικό κέντρο 5</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>Νευρικό κέντρο 6</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>Νευρικό κέντρο 7</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>Εφαρμογή</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Ασυμμετρία</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ευθυγράμμιση</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Ευθυγράμμιση</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Μέση ενέργεια</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Πληροφορίες νευρικού κέντρου</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Πληροφορίες τσάκρα</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Extravert</source>
        <translation>Εξωστρεφής</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Κοινωνική ζωή</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Προς τους άλλους</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Εργασία</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Εσωστρεφής</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Εσωτερικά συναισθήματα</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Προς τον εαυτό</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Σπίτι</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ευθυγράμμιση</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>Δυναμική των τσάκρα</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>Ασυμμετρία τσάκρα %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Μπροστά</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Εμφάνιση αρχικής εικόνας</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Ενεργειακή παλέτα</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Παλέτα αντίθεσης</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>Σύγκριση</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Εκκαθάριση όλων</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>Συγκρίνοντας τρεις διαδοχικές σαρώσεις παίρνετε πρόσθετες πληροφορίες, με ανάλυση της ψυχοσυναισθηματικής κατάστασης.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Αφαίρεση από τη σύγκριση;</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Δημιουργία (διάρκεια)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare parameters</source>
        <translation>Σύγκριση παραμέτρων</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Τρόπος ζωής</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Σύγκριση</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Ενεργειακό πεδίο</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Τσάκρα</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Ντόσα</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Εννεάγραμμα</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Ισορροπία</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Ενεργειακό διάγραμμα</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Διάγραμμα εμβαδού</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Δάκτυλα</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Γραφήματα</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Νευροδυναμική</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Αναφορά</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Καμπύλες</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Διαγράμματα</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Νέφος</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Ελάχ.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Μέγ.</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Μέσο</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Έγχρωμη προβολή</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Νευρικά κέντρα</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Αριστερή ενέργεια</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Μπροστινή ενέργεια</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Δεξιά ενέργεια</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Ευθυγράμμιση τσάκρα</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Ευθυγράμμιση νευρικών κέντρων</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Φόρτωση... (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Ολόκληρη εικόνα</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Σύγκριση %1 - καμπύλες</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Σύγκριση %1 - διαγράμματα</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Σύγκριση %1 - νέφος</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Σύγκριση %1</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Σύγκριση %1 - στατιστικά</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Σύγκριση ενεργειακού πεδίου</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Σύγκριση διαγράμματος</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Ισορροπία %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Σύγκριση πεδίων</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <source>The table could not be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του πίνακα.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Νευροδυναμικά χαρακτηριστικά</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>Ενεργειακό απόθεμα* %1%</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της εικόνας:
%1</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Πολύ χαμηλό</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Χαμηλό</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Βέλτιστο</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλό</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Πολύ υψηλό</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Προεπισκόπηση εκτύπωσης</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Αποθήκευση ως PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be written to %1.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή της εικόνας στο %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Αρχεία PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written to %1.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου PDF στο %1.</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Image</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Δάκτυλο</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Δάκτυλα και τομείς</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Τομέας</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Όργανα και συστήματα</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Σύστημα</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Όργανο</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Ισορροπία</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>Ενέργεια Α</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Ενέργεια Δ</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Συντελεστής σχήματος Α</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Συντελεστής σχήματος Δ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Ενεργειακό πεδίο</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Μπροστά</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Τρόπος ζωής</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Ντόσα</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Ενεργειακή απόκλιση</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Απόκλιση</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Σπόνδυλοι</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Δόντια</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Εννεάγραμμα</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Γιν Γιανγκ</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>Γιν</translation>
    </message>
    <message>
        <source>Yang</source>
        <translation>Γιανγκ</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <source>DD</source>
        <translation>ΗΗ</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>ΜΜ</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>ΕΕΕΕ</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>Φίλτρο ημερομηνίας</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Εκκαθάριση</translation>
    </message>
</context>
<context>
    <name>DebugInfoActions</name>
    <message>
        <source>Please enter password</source>
        <translation>Εισαγάγετε κωδικό πρόσβασης</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Αποθήκευση πληροφοριών αποσφαλμάτωσης</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Αρχεία ZIP (*.zip)</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>Ρύθμιση συσκευής</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Φάσμα</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Ισογραμμή</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Αποτελέσματα</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>Έλεγχος ποιότητας</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Μη φιλτραρισμένη εικόνα</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Εμφάνιση περιγραμμάτων</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Εμφάνιση κέντρου εικόνας</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>Κέντρο εικόνας (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Ενέργεια άνω τομέα, 10&lt;sup&gt;-2&lt;/sup&gt; τζάουλ</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Ενέργεια κάτω τομέα, 10&lt;sup&gt;-2&lt;/sup&gt; τζάουλ</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Ενέργεια αριστερού τομέα, 10&lt;sup&gt;-2&lt;/sup&gt; τζάουλ</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Ενέργεια δεξιού τομέα, 10&lt;sup&gt;-2&lt;/sup&gt; τζάουλ</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>Διαφορά άνω/κάτω, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>Διαφορά αριστερά/δεξιά, %</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Εμφάνιση φιλτραρισμένου φάσματος</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Βαθμονόμηση</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>Εσωτερική έλλειψη</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Ενεργειακή ισορροπία</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>Έλεγχος φορτίου</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματα</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Σύνδεση... Περιμένετε.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Πληροφορίες συσκευής</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Αναγνωριστικό chip</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Σειριακός αριθμός</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Φίλτρο θορύβου</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Χειροκίνητα</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Επίπεδο</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Σάρωση</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Λήψη εικόνας</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Ανάγνωση παραμέτρων</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Σάρωση σειράς</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Αριθμός εικόνων</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> δευτερόλεπτα</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Διάστημα</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Παράμετροι συσκευής</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου: %1</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture cannot be saved to %1.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση της εικόνας στο %1.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Η συσκευή δεν είναι συνδεδεμένη</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>Σε εξέλιξη...</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Καμία εικόνα</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Αφαιρέστε το ένθετο του μεταλλικού κυλίνδρου, αερίστε τον χώρο γύρω από το γυάλινο ηλεκτρόδιο και τοποθετήστε ξανά το ένθετο.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Ο επόμενος κύκλος θα ξεκινήσει σε %n δευτερόλεπτο</numerusform>
            <numerusform>Ο επόμενος κύκλος θα ξεκινήσει σε %n δευτερόλεπτα</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Επιτυχία</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>Λάθος εσωτερική ακτίνα: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>Λάθος ενεργειακή ισορροπία ανάμεσα στο πάνω και το κάτω μέρος της εικόνας %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>Λάθος ενεργειακή ισορροπία ανάμεσα στο αριστερό και το δεξί μέρος της εικόνας %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>Οι παράμετροι δεν υπάρχουν</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>Ορίστηκε νέα τιμή: %1</translation>
    </message>
    <message>
        <source>The new value %1 was not written to the device</source>
        <translation>Η νέα τιμή %1 δεν γράφτηκε στη συσκευή</translation>
    </message>
    <message>
        <source>The device did not confirm the new charge control value. The QC Check is not complete; please run it again.</source>
        <translation>Η συσκευή δεν επιβεβαίωσε τη νέα τιμή του ελέγχου φορτίου. Ο έλεγχος ποιότητας δεν ολοκληρώθηκε· εκτελέστε τον ξανά.</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>Ο έλεγχος ποιότητας ολοκληρώθηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>Διακόψτε τον έλεγχο ποιότητας.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Αντιγραφή στο πρόχειρο</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Μέγεθος εικόνας</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Διαστάσεις έλλειψης</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Ακτίνα εσωτερικού κύκλου</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Κανονικοποιημένο εμβαδόν</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Ενέργεια, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Μέση ένταση λάμψης</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Μήκος εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Ακτίνα εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Μήκος εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Ακτίνα εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Συντελεστής εντροπίας</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Συντελεστής σχήματος</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Παράμετροι φάσματος</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Μέγιστη ένταση</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Ελάχιστη ένταση:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Μέση ένταση:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Ένταση κορυφής:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Πλάτος φάσματος:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Θέση ιστογράμματος</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Ένταση:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Πλήθος εικονοστοιχείων:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Εμφάνιση αρχικής εικόνας</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Ενεργειακή παλέτα</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Παλέτα αντίθεσης</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Πληροφορίες συσκευής</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Φόρτωση πληροφοριών συσκευής...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Σφάλμα κατά τη φόρτωση των δεδομένων</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Αναγνωριστικό chip</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Ημερομηνία ενεργοποίησης</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Ημερομηνία τελευταίας λήψης</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Ημερομηνία τελευταίας βαθμονόμησης</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Συνολικός αριθμός σαρώσεων</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Συνολικός αριθμός λήψεων</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Σειριακός αριθμός</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>Μη έγκυρη τιμή επιστροφής</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Εφαρμογή αλλαγών</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Προεπιλογές</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Φόρτωση</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Επαναφορά προεπιλεγμένων τιμών</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Εισαγάγετε όνομα</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Υπάρχει ήδη προεπιλογή με αυτό το όνομα.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Διαγραφή της προεπιλογής;</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Ορισμένο από τον χρήστη</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>Δεξί μάτι</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Δεξί αυτί, μύτη, ιγμόρειο</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Γνάθος, δόντια δεξιά πλευρά</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Θυρεοειδής, φάρυγγας, λάρυγγας, τραχεία</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Γνάθος, δόντια αριστερή πλευρά</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Αριστερό αυτί, μύτη, ιγμόρειο</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Αριστερό μάτι</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Εγκεφαλική ζώνη (φλοιός)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Σπονδυλική στήλη – αυχενική μοίρα</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Σπονδυλική στήλη – θωρακική μοίρα</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Σπονδυλική στήλη – οσφυϊκή μοίρα</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Ιερό οστό, προστάτης</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Ιερό οστό</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Κόκκυγας, ελάσσων πύελος, προστάτης</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Κόκκυγας, ελάσσων πύελος</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Τυφλό έντερο</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Σκωληκοειδής απόφυση</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Ανιόν κόλον</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Εγκάρσιο κόλον</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Θωρακική ζώνη, αναπνευστικό σύστημα</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Ανοσοποιητικό σύστημα</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Χοληδόχος κύστη</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Ήπαρ</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Δεξιός νεφρός</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Καρδιαγγειακό σύστημα</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Εγκεφαλική ζώνη (αγγεία)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Υπόφυση</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Θυρεοειδής</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Πάγκρεας</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Επινεφρίδιο</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Ουρογεννητικό σύστημα</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Σπλήνας</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Νευρικό σύστημα</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Υποθάλαμος</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Επίφυση</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Δωδεκαδάκτυλο</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Ειλεός</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Αναπνευστικό σύστημα</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Μαστικοί αδένες, αναπνευστικό σύστημα</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Καρδιά</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Στεφανιαία αγγεία</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Κατιόν κόλον</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Σιγμοειδές κόλον</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Ορθό, προστάτης</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Ορθό</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Αριστερός νεφρός</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Κοιλιακή ζώνη</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Αριστερό τμήμα της καρδιάς</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Νήστιδα</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Δεξί τμήμα της καρδιάς</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Εμφάνιση ετικετών</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Εμφάνιση τίτλου</translation>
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
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Συνδέεται με τα στοιχεία</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Διέπει</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Συνδέεται με τα εξής όργανα</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Σημάδια ανισορροπίας μπορεί να είναι</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Για εξισορρόπηση, η Αγιουρβέδα συνιστά</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Ενεργειακή απόκλιση</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Απόκλιση</translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <source>Vata</source>
        <translation>Βάτα</translation>
    </message>
    <message>
        <source>air and ether (space)</source>
        <translation>αέρας και αιθέρας (χώρος)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>την κίνηση, μαζί με την αναπνοή, την κυκλοφορία και τις νευρικές ώσεις</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>παχύ έντερο, εγκέφαλος, μηροί, οστά, νεφρά, ουροδόχος κύστη, πάγκρεας</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>άγχος, αϋπνία, ξηρό δέρμα και πεπτικά προβλήματα</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>ζεστές και θρεπτικές τροφές, σταθερή καθημερινή ρουτίνα και πρακτικές που ευνοούν τη γείωση και τη χαλάρωση</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Πίττα</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>φωτιά και νερό</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>την πέψη, τον μεταβολισμό και την παραγωγή ενέργειας</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>λεπτό έντερο, ήπαρ, σπλήνα, χοληδόχος κύστη, νεφρά, καρδιά, πάγκρεας</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>ευερεθιστότητα, φλεγμονές, οξύτητα και δερματικά προβλήματα</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>δροσιστικές και καταπραϋντικές τροφές, ενσυνειδητότητα και δραστηριότητες που ευνοούν μια ήρεμη και ισορροπημένη κατάσταση</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Κάφα</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>γη και νερό</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>τη δομή και τη λίπανση του σώματος</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>στομάχι, πνεύμονες, περικάρδιο, τριπλός θερμαστής, ουροδόχος κύστη, πάγκρεας</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>λήθαργος, αύξηση βάρους, συμφόρηση και αναπνευστικά προβλήματα</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>ζεστές και ελαφριές τροφές, τακτική άσκηση και δραστηριότητες που ευνοούν τη διέγερση και τη θερμότητα</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Ενεργειακή απόκλιση</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Απόκλιση</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Συνδέεται με τα στοιχεία</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Διέπει</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Συνδέεται με τα εξής όργανα</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Σημάδια ανισορροπίας μπορεί να είναι</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Για εξισορρόπηση, η Αγιουρβέδα συνιστά</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas that govern the physiological and psychological functions of the human body. These doshas are known as Vata, Pitta, and Kapha. According to Ayurvedic philosophy, everyone has a unique combination of these doshas, known as their Prakriti (constitution), which influences their physical, mental, and emotional characteristics. Imbalances in the doshas are believed to be the root cause of various health issues.</source>
        <translation>Η Αγιουρβέδα, ένα αρχαίο ιατρικό σύστημα που γεννήθηκε στην Ινδία, αναγνωρίζει τρεις θεμελιώδεις ενέργειες, τα ντόσα, που διέπουν τις φυσιολογικές και ψυχολογικές λειτουργίες του ανθρώπινου σώματος: Βάτα, Πίττα και Κάφα. Σύμφωνα με την αγιουρβεδική φιλοσοφία, κάθε άνθρωπος έχει έναν μοναδικό συνδυασμό αυτών των ντόσα, την Πρακρίτι του (ιδιοσυγκρασία), που επηρεάζει τα σωματικά, νοητικά και συναισθηματικά του χαρακτηριστικά. Οι ανισορροπίες των ντόσα θεωρούνται η βαθύτερη αιτία πολλών προβλημάτων υγείας.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Ενεργειακή απόκλιση</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Πληροφορίες ντόσα</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The server or account changed before the download ended.</source>
        <translation>Ο διακομιστής ή ο λογαριασμός άλλαξε πριν ολοκληρωθεί η λήψη.</translation>
    </message>
    <message>
        <source>The server sent another scan than the one in the list.</source>
        <translation>Ο διακομιστής έστειλε άλλη σάρωση από αυτή της λίστας.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Επεξεργασία εγγράφου</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Έντονα</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Πλάγια</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Υπογράμμιση</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Στοίχιση αριστερά</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Στοίχιση στο κέντρο</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Στοίχιση δεξιά</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Πλήρης στοίχιση</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Χρώμα γραμματοσειράς</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Φόντο</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Εισαγωγή εικόνας</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Διαμόρφωση σελίδας</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου %1.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Αποθήκευση ως PDF</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Εκτύπωση εγγράφου</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>Δεν ήταν δυνατή η εκτύπωση του εγγράφου.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Κοινοποίηση</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>Επεξεργασία εικόνας δακτύλου</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Μέγεθος πινέλου</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Επεξεργασία έλλειψης</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Επαναφορά έλλειψης</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Επεξεργασία εικόνας</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Χρώμα γεμίσματος</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Επεξεργασία πειράματος εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Αποθήκευση αλλαγών</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Σφάλμα κατά την αποθήκευση του αρχείου %1</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Edit Style Form</source>
        <translation>Φόρμα επεξεργασίας στυλ</translation>
    </message>
    <message>
        <source>Apply style</source>
        <translation>Εφαρμογή στυλ</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Organ</source>
        <translation>Όργανο</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Πολύ χαμηλό</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Χαμηλό</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Φυσιολογικό</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλό</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Πολύ υψηλό</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>ενέργεια</translation>
    </message>
    <message>
        <source>left</source>
        <translation>αριστερά</translation>
    </message>
    <message>
        <source>right</source>
        <translation>δεξιά</translation>
    </message>
</context>
<context>
    <name>EnergyCompareReport</name>
    <message>
        <source>Energy,%1</source>
        <translation>Ενέργεια,%1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ευθυγράμμιση</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Χρώμα</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS αριστερά</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS δεξιά</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Ενεργειακό διάγραμμα</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Απόκλιση</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Τρόπος ζωής</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Elevated stress is a meaningful health signal, not merely a sign that you need to &amp;laquo;relax&amp;raquo;. The most effective approach is usually &lt;b&gt;multimodal&lt;/b&gt;: identify the main stressors, restore sleep and daily rhythms, add regular moderate movement, use brief techniques that calm the nervous system, and get professional support when symptoms persist or impair daily functioning. Self-help approaches endorsed by the WHO include grounding, disengaging from unhelpful thoughts, acting on personal values, being kind to yourself and making room for difficult emotions.</source>
        <translation>Το αυξημένο στρες είναι σημαντικό σήμα για την υγεία, όχι απλώς ένδειξη ότι χρειάζεται να &amp;laquo;χαλαρώσετε&amp;raquo;. Η πιο αποτελεσματική προσέγγιση είναι συνήθως &lt;b&gt;πολυπαραγοντική&lt;/b&gt;: εντοπισμός των κύριων στρεσογόνων παραγόντων, αποκατάσταση του ύπνου και των καθημερινών ρυθμών, τακτική μέτρια κίνηση, σύντομες τεχνικές που ηρεμούν το νευρικό σύστημα και επαγγελματική υποστήριξη όταν τα συμπτώματα επιμένουν ή δυσκολεύουν την καθημερινότητα. Στις προσεγγίσεις αυτοβοήθειας που προτείνει ο ΠΟΥ περιλαμβάνονται η γείωση, η απόσταση από άχρηστες σκέψεις, η δράση σύμφωνα με τις προσωπικές αξίες, η καλοσύνη προς τον εαυτό και η αποδοχή των δύσκολων συναισθημάτων.</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Συστάσεις</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>Άμεσα μέτρα</translation>
    </message>
    <message>
        <source>Breathe slowly for 3-5 minutes, making the exhalation slightly longer than the inhalation, without forcing deep breaths.</source>
        <translation>Αναπνέετε αργά για 3-5 λεπτά, κάνοντας την εκπνοή λίγο μεγαλύτερη από την εισπνοή, χωρίς να πιέζετε για βαθιές αναπνοές.</translation>
    </message>
    <message>
        <source>Take a short walk, stretch, or change environment when tension escalates.</source>
        <translation>Κάντε έναν σύντομο περίπατο, τεντωθείτε ή αλλάξτε περιβάλλον όταν η ένταση αυξάνεται.</translation>
    </message>
    <message>
        <source>Reduce simultaneous demands: choose one controllable next action instead of trying to solve everything at once.</source>
        <translation>Μειώστε τις ταυτόχρονες απαιτήσεις: επιλέξτε μία επόμενη ενέργεια που ελέγχετε αντί να προσπαθείτε να λύσετε τα πάντα μαζί.</translation>
    </message>
    <message>
        <source>Limit repeated exposure to distressing news, work messages and social media, particularly before sleep.</source>
        <translation>Περιορίστε την επαναλαμβανόμενη έκθεση σε ανησυχητικές ειδήσεις, επαγγελματικά μηνύματα και μέσα κοινωνικής δικτύωσης, ιδίως πριν από τον ύπνο.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>Μην κρατάτε το τηλέφωνο δίπλα στο κρεβάτι τη νύχτα.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>Καθημερινές βάσεις</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep a consistent sleep and wake schedule of about 7-9 hours for most adults.</source>
        <translation>Ο καλός ύπνος είναι το κυριότερο: τηρείτε σταθερό πρόγραμμα ύπνου και αφύπνισης, περίπου 7-9 ώρες για τους περισσότερους ενήλικες.</translation>
    </message>
    <message>
        <source>Build toward regular moderate physical activity; when you feel depleted, start with 10-20 minutes of walking and increase gradually.</source>
        <translation>Φτάστε σταδιακά σε τακτική μέτρια σωματική δραστηριότητα· όταν νιώθετε εξαντλημένοι, ξεκινήστε με 10-20 λεπτά περπάτημα και αυξήστε σιγά σιγά.</translation>
    </message>
    <message>
        <source>Eat regular, balanced meals and do not use alcohol, nicotine, sedatives or other substances as your main way of coping.</source>
        <translation>Τρώτε τακτικά και ισορροπημένα και μη χρησιμοποιείτε αλκοόλ, νικοτίνη, ηρεμιστικά ή άλλες ουσίες ως κύριο τρόπο αντιμετώπισης.</translation>
    </message>
    <message>
        <source>Plan genuine recovery time with enjoyable activities that are not about performance.</source>
        <translation>Προγραμματίστε πραγματικό χρόνο αποκατάστασης με ευχάριστες δραστηριότητες που δεν αφορούν την απόδοση.</translation>
    </message>
    <message>
        <source>Keep in contact with at least one supportive person: social connection protects you during prolonged stress.</source>
        <translation>Διατηρήστε επαφή με τουλάχιστον ένα άτομο που σας στηρίζει: η κοινωνική σύνδεση σας προστατεύει στο παρατεταμένο στρες.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>Ψυχολογικές στρατηγικές</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1-2 weeks: triggers, bodily symptoms, thoughts, sleep, caffeine and alcohol, and what helped.</source>
        <translation>Κρατήστε για 1-2 εβδομάδες ένα σύντομο ημερολόγιο στρες: εκλυτικοί παράγοντες, σωματικά συμπτώματα, σκέψεις, ύπνος, καφεΐνη και αλκοόλ, και τι βοήθησε.</translation>
    </message>
    <message>
        <source>Separate the problems you can control from those you cannot: take a small action on the first, and practise acceptance and redirected attention for the second.</source>
        <translation>Ξεχωρίστε τα προβλήματα που μπορείτε να ελέγξετε από όσα δεν μπορείτε: κάντε ένα μικρό βήμα για τα πρώτα και ασκηθείτε στην αποδοχή και στη μετατόπιση της προσοχής για τα δεύτερα.</translation>
    </message>
    <message>
        <source>Consider cognitive-behavioural therapy, mindfulness-based therapy or a structured WHO self-help programme; guided self-help is useful when therapy is hard to reach.</source>
        <translation>Εξετάστε τη γνωσιακή-συμπεριφορική θεραπεία, μια θεραπεία βασισμένη στην ενσυνειδητότητα ή ένα δομημένο πρόγραμμα αυτοβοήθειας του ΠΟΥ· η καθοδηγούμενη αυτοβοήθεια είναι χρήσιμη όταν η θεραπεία είναι δυσπρόσιτη.</translation>
    </message>
    <message>
        <source>When work is a major contributor, discuss realistic priorities, boundaries, workload and recovery periods rather than relying on individual coping alone.</source>
        <translation>Όταν η εργασία συμβάλλει σημαντικά, συζητήστε ρεαλιστικές προτεραιότητες, όρια, φόρτο εργασίας και περιόδους αποκατάστασης αντί να βασίζεστε μόνο στις δικές σας αντοχές.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>Τις επόμενες δύο εβδομάδες δώστε προτεραιότητα στη συνέπεια αντί για την ένταση:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>Σταθερές ώρες ύπνου και αφύπνισης.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>Είκοσι λεπτά ήπιας έως μέτριας κίνησης τις περισσότερες ημέρες.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>Πέντε λεπτά αργής αναπνοής ή γείωσης δύο φορές την ημέρα.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>Μία ουσιαστική κοινωνική επαφή κάθε μέρα ή αρκετές φορές την εβδομάδα.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>Μία σαφής, εφικτή ενέργεια για τον κύριο στρεσογόνο παράγοντα.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week: sleep, perceived stress, mood, functioning and coping behaviours.</source>
        <translation>Μια σύντομη ανασκόπηση στο τέλος κάθε εβδομάδας: ύπνος, αισθητό στρες, διάθεση, λειτουργικότητα και τρόποι αντιμετώπισης.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of &amp;laquo;trying to relax.&amp;raquo; It reflects sustained activation of the stress response and can affect sleep, concentration, mood, blood pressure, digestion, immunity, and daily functioning. The most effective approach combines immediate calming strategies with longer-term changes and, when necessary, professional support.</source>
        <translation>Το υψηλό στρες δεν λύνεται απλώς &amp;laquo;προσπαθώντας να χαλαρώσετε&amp;raquo;. Αντανακλά παρατεταμένη ενεργοποίηση της αντίδρασης στρες και μπορεί να επηρεάσει τον ύπνο, τη συγκέντρωση, τη διάθεση, την αρτηριακή πίεση, την πέψη, την ανοσία και την καθημερινή λειτουργικότητα. Η πιο αποτελεσματική προσέγγιση συνδυάζει άμεσες στρατηγικές ηρεμίας με μακροπρόθεσμες αλλαγές και, όταν χρειάζεται, επαγγελματική υποστήριξη.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>Άμεσες προτεραιότητες</translation>
    </message>
    <message>
        <source>Breathe slowly for 2-5 minutes: inhale gently for about 4 seconds and exhale for about 6; stop if you feel dizzy or uncomfortable.</source>
        <translation>Αναπνέετε αργά για 2-5 λεπτά: εισπνεύστε απαλά για περίπου 4 δευτερόλεπτα και εκπνεύστε για περίπου 6· σταματήστε αν ζαλιστείτε ή νιώσετε δυσφορία.</translation>
    </message>
    <message>
        <source>Reduce stimulation for a while: screens, notifications, caffeine and stressful conversations.</source>
        <translation>Μειώστε για λίγο τα ερεθίσματα: οθόνες, ειδοποιήσεις, καφεΐνη και αγχωτικές συζητήσεις.</translation>
    </message>
    <message>
        <source>When you are exhausted or overstimulated, choose a gentle walk or light stretching instead of intense exercise.</source>
        <translation>Όταν είστε εξαντλημένοι ή υπερδιεγερμένοι, επιλέξτε έναν ήρεμο περίπατο ή ελαφριές διατάσεις αντί για έντονη άσκηση.</translation>
    </message>
    <message>
        <source>Use a grounding technique: name five things you see, four you feel, three you hear, two you smell and one you taste.</source>
        <translation>Χρησιμοποιήστε μια τεχνική γείωσης: ονομάστε πέντε πράγματα που βλέπετε, τέσσερα που αισθάνεστε, τρία που ακούτε, δύο που μυρίζετε και ένα που γεύεστε.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>Αποφύγετε να χρησιμοποιείτε αλκοόλ, νικοτίνη ή ηρεμιστικά ως κύριο τρόπο αντιμετώπισης.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>Καθημερινές συστάσεις</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule, with a calming wind-down period before bed.</source>
        <translation>Τηρείτε σταθερό πρόγραμμα ύπνου και αφύπνισης, με ένα ήρεμο διάστημα χαλάρωσης πριν από τον ύπνο.</translation>
    </message>
    <message>
        <source>Get daylight exposure and gentle physical activity during the day.</source>
        <translation>Εκτεθείτε στο φως της ημέρας και κάντε ήπια σωματική δραστηριότητα κατά τη διάρκεια της ημέρας.</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables, whole grains and enough fluid, rather than relying on sugar or excessive caffeine for energy.</source>
        <translation>Τρώτε τακτικά γεύματα με πρωτεΐνη, λαχανικά, δημητριακά ολικής άλεσης και αρκετά υγρά, αντί να βασίζεστε στη ζάχαρη ή σε πολλή καφεΐνη για ενέργεια.</translation>
    </message>
    <message>
        <source>Divide demanding tasks into smaller steps and schedule brief pauses before exhaustion develops.</source>
        <translation>Χωρίστε τις απαιτητικές εργασίες σε μικρότερα βήματα και προγραμματίστε σύντομα διαλείμματα πριν εμφανιστεί εξάντληση.</translation>
    </message>
    <message>
        <source>Protect boundaries around work and communication, especially outside working hours.</source>
        <translation>Προστατέψτε τα όρια γύρω από την εργασία και την επικοινωνία, ιδίως εκτός ωραρίου.</translation>
    </message>
    <message>
        <source>Do one restorative activity a day that is not about performance: nature, music, social connection, mindfulness or a hobby.</source>
        <translation>Κάντε καθημερινά μία αναζωογονητική δραστηριότητα που δεν αφορά την απόδοση: φύση, μουσική, κοινωνική επαφή, ενσυνειδητότητα ή ένα χόμπι.</translation>
    </message>
    <message>
        <source>For one to two weeks, note your stress triggers, sleep, caffeine, symptoms and recovery, without letting the notes become another source of stress.</source>
        <translation>Για μία έως δύο εβδομάδες, σημειώνετε τους στρεσογόνους παράγοντες, τον ύπνο, την καφεΐνη, τα συμπτώματα και την αποκατάσταση, χωρίς οι σημειώσεις να γίνουν άλλη μία πηγή στρες.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>Επείγοντα προειδοποιητικά σημάδια</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, severe shortness of breath, fainting, new neurological symptoms or thoughts of self-harm. If you are in immediate danger, contact local emergency services or a crisis service.</source>
        <translation>Ζητήστε επειγόντως ιατρική βοήθεια για πόνο στο στήθος, σοβαρή δύσπνοια, λιποθυμία, νέα νευρολογικά συμπτώματα ή σκέψεις αυτοτραυματισμού. Αν βρίσκεστε σε άμεσο κίνδυνο, επικοινωνήστε με τις υπηρεσίες έκτακτης ανάγκης ή με μια γραμμή υποστήριξης σε κρίση.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>Πρακτικό συμπέρασμα</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>Ένα λογικό πλάνο για αρχή:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>Σταθεροποιήστε τις ώρες ύπνου και γευμάτων.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>Προσθέστε καθημερινή ήπια κίνηση και σύντομες ασκήσεις αναπνοής.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>Μειώστε την καφεΐνη και τα περιττά ερεθίσματα.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>Εντοπίστε και τροποποιήστε τους κύριους στρεσογόνους παράγοντες.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>Ζητήστε επαγγελματική αξιολόγηση αν τα συμπτώματα επιμένουν, είναι σοβαρά ή επιδεινώνονται.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>Ο στόχος δεν είναι να εξαλειφθεί κάθε στρες, αλλά να αποκατασταθεί η ικανότητα ανάκαμψης ανάμεσα στις στρεσογόνες περιόδους.</translation>
    </message>
    <message>
        <source>Low energy and high stress reinforce each other: stress impairs sleep, appetite, concentration and recovery, and insufficient recovery makes ordinary demands feel more stressful. Persistent or unexplained fatigue is not automatically &amp;laquo;burnout&amp;raquo;: common medical contributors include anaemia, thyroid disease, diabetes, effects of medication, mood disorders, sleep apnoea, nutritional deficiencies and a recent infection.</source>
        <translation>Η χαμηλή ενέργεια και το υψηλό στρες ενισχύουν το ένα το άλλο: το στρες επιβαρύνει τον ύπνο, την όρεξη, τη συγκέντρωση και την αποκατάσταση, και η ανεπαρκής αποκατάσταση κάνει τις συνηθισμένες απαιτήσεις πιο αγχωτικές. Η επίμονη ή ανεξήγητη κόπωση δεν είναι αυτόματα &amp;laquo;επαγγελματική εξουθένωση&amp;raquo;: συχνές ιατρικές αιτίες είναι η αναιμία, οι παθήσεις του θυρεοειδούς, ο διαβήτης, οι επιδράσεις φαρμάκων, οι διαταραχές της διάθεσης, η άπνοια ύπνου, οι διατροφικές ελλείψεις και μια πρόσφατη λοίμωξη.</translation>
    </message>
    <message>
        <source>The most appropriate approach is a medically informed, gradual restoration of sleep, activity, nutrition and psychological recovery, rather than pushing harder or relying on stimulants.</source>
        <translation>Η καταλληλότερη προσέγγιση είναι η σταδιακή, ιατρικά τεκμηριωμένη αποκατάσταση του ύπνου, της δραστηριότητας, της διατροφής και της ψυχικής ανάκαμψης, αντί να πιέζεστε περισσότερο ή να βασίζεστε σε διεγερτικά.</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>Ο ύπνος πρώτος στόχος της αποκατάστασης</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>Ξυπνάτε την ίδια ώρα κάθε μέρα, και τα Σαββατοκύριακα.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and reduce stimulating screen use before bed.</source>
        <translation>Φροντίστε για ένα ήσυχο, σκοτεινό και δροσερό υπνοδωμάτιο και μειώστε τη διεγερτική χρήση οθονών πριν από τον ύπνο.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>Αποφύγετε τα αργά βαριά γεύματα, το αλκοόλ και την καφεΐνη κοντά στην ώρα του ύπνου.</translation>
    </message>
    <message>
        <source>Ask specifically about sleep apnoea if you snore loudly, choke or gasp during sleep, wake with headaches or are markedly sleepy during the day.</source>
        <translation>Ρωτήστε συγκεκριμένα για άπνοια ύπνου αν ροχαλίζετε δυνατά, πνίγεστε ή λαχανιάζετε στον ύπνο, ξυπνάτε με πονοκέφαλο ή νυστάζετε έντονα κατά τη διάρκεια της ημέρας.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>Ήπια, δοσολογημένη δραστηριότητα</translation>
    </message>
    <message>
        <source>Begin with manageable movement, such as a 10-20-minute walk, mobility work or gentle cycling, and increase it gradually if your symptoms do not worsen.</source>
        <translation>Ξεκινήστε με διαχειρίσιμη κίνηση, όπως 10-20 λεπτά περπάτημα, ασκήσεις κινητικότητας ή ήπια ποδηλασία, και αυξήστε σταδιακά αν τα συμπτώματα δεν επιδεινωθούν.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of overexertion followed by prolonged recovery.</source>
        <translation>Αποφύγετε το μοτίβο &amp;laquo;όλα ή τίποτα&amp;raquo;: υπερπροσπάθεια που ακολουθείται από παρατεταμένη αποκατάσταση.</translation>
    </message>
    <message>
        <source>Regular activity supports sleep, mood, concentration and quality of life; match its intensity to your current capacity.</source>
        <translation>Η τακτική δραστηριότητα υποστηρίζει τον ύπνο, τη διάθεση, τη συγκέντρωση και την ποιότητα ζωής· προσαρμόστε την ένταση στις τωρινές σας δυνατότητες.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>Σταθεροποιήστε τη διατροφή και την ενυδάτωση</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables or fruit, fibre-rich carbohydrates and healthy fats.</source>
        <translation>Τρώτε τακτικά γεύματα με πρωτεΐνη, λαχανικά ή φρούτα, υδατάνθρακες πλούσιους σε φυτικές ίνες και υγιή λιπαρά.</translation>
    </message>
    <message>
        <source>Do not use repeated caffeine or high-sugar foods as your main energy strategy.</source>
        <translation>Μη χρησιμοποιείτε την επαναλαμβανόμενη καφεΐνη ή τα πολύ γλυκά τρόφιμα ως κύρια στρατηγική ενέργειας.</translation>
    </message>
    <message>
        <source>Drink enough fluid, and review restrictive diets with a clinician or dietitian, particularly after weight loss or a reduced appetite.</source>
        <translation>Πίνετε αρκετά υγρά και συζητήστε τις περιοριστικές δίαιτες με γιατρό ή διαιτολόγο, ιδίως μετά από απώλεια βάρους ή μειωμένη όρεξη.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>Μειώστε το φορτίο στρες, όχι μόνο την αντίδραση στο στρες</translation>
    </message>
    <message>
        <source>Make one concrete change to each of your two or three largest stressors: fewer nonessential commitments, boundaries in communication, delegation or protected recovery time.</source>
        <translation>Κάντε μία συγκεκριμένη αλλαγή σε καθέναν από τους δύο ή τρεις μεγαλύτερους στρεσογόνους παράγοντες: λιγότερες μη απαραίτητες δεσμεύσεις, όρια στην επικοινωνία, ανάθεση εργασιών ή προστατευμένο χρόνο αποκατάστασης.</translation>
    </message>
    <message>
        <source>Practise brief daily down-regulation: slow breathing, progressive muscle relaxation, mindfulness, time in nature or a quiet walk.</source>
        <translation>Ασκηθείτε καθημερινά σε μια σύντομη χαλάρωση: αργή αναπνοή, προοδευτική μυϊκή χαλάρωση, ενσυνειδητότητα, χρόνο στη φύση ή έναν ήρεμο περίπατο.</translation>
    </message>
    <message>
        <source>Consider psychotherapy or another evidence-based mental-health intervention when anxiety, low mood, irritability, hopelessness or loss of interest persists.</source>
        <translation>Εξετάστε την ψυχοθεραπεία ή άλλη τεκμηριωμένη παρέμβαση ψυχικής υγείας αν το άγχος, η πεσμένη διάθεση, η ευερεθιστότητα, η απελπισία ή η απώλεια ενδιαφέροντος επιμένουν.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>Αρχίστε να καταγράφετε την καθημερινή σας δραστηριότητα</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, energy, stress intensity, meals, caffeine and alcohol, menstrual or hormonal symptoms where relevant, pain and problems with thinking, to reveal your triggers.</source>
        <translation>Καταγράψτε την ώρα και την ποιότητα του ύπνου, την ενέργεια, την ένταση του στρες, τα γεύματα, την καφεΐνη και το αλκοόλ, τα εμμηνορροϊκά ή ορμονικά συμπτώματα όπου ισχύει, τον πόνο και τις δυσκολίες σκέψης, για να εντοπίσετε τους εκλυτικούς σας παράγοντες.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>Συμβουλευτείτε έναν επαγγελματία</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>Ζητήστε επείγουσα βοήθεια</translation>
    </message>
    <message>
        <source>Seek urgent medical care for fatigue with chest pain, severe shortness of breath, fainting, new neurological weakness or confusion, a persistent high fever, significant unexplained weight loss, black or bloody stools or thoughts of self-harm. Persistent tiredness with weight loss, changes of mood or gasping during sleep also calls for a medical evaluation rather than self-management alone.</source>
        <translation>Ζητήστε επειγόντως ιατρική φροντίδα αν η κόπωση συνοδεύεται από πόνο στο στήθος, σοβαρή δύσπνοια, λιποθυμία, νέα νευρολογική αδυναμία ή σύγχυση, επίμονο υψηλό πυρετό, σημαντική ανεξήγητη απώλεια βάρους, μαύρα ή αιματηρά κόπρανα ή σκέψεις αυτοτραυματισμού. Η επίμονη κούραση με απώλεια βάρους, αλλαγές στη διάθεση ή λαχάνιασμα στον ύπνο χρειάζεται επίσης ιατρική εκτίμηση και όχι μόνο αυτοδιαχείριση.</translation>
    </message>
    <message>
        <source>A practical first goal is a stable baseline rather than peak energy: consistent sleep and wake times, regular nourishing meals, brief daily movement, one structured period of stress reduction and a timely assessment of possible medical causes.</source>
        <translation>Ένας πρακτικός πρώτος στόχος είναι μια σταθερή βάση και όχι η μέγιστη ενέργεια: σταθερές ώρες ύπνου και αφύπνισης, τακτικά θρεπτικά γεύματα, σύντομη καθημερινή κίνηση, ένα οργανωμένο διάστημα μείωσης του στρες και έγκαιρη εκτίμηση πιθανών ιατρικών αιτιών.</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as inadequate sleep, a poor diet, dehydration, lack of exercise and stress, and it can be linked to medical conditions such as anaemia, vitamin deficiencies, thyroid problems or chronic illness. Lifestyle changes often help; persistent fatigue should prompt a medical evaluation.</source>
        <translation>Η χαμηλή ενέργεια οφείλεται συχνά σε παράγοντες του τρόπου ζωής, όπως ανεπαρκής ύπνος, κακή διατροφή, αφυδάτωση, έλλειψη άσκησης και στρες, και μπορεί να σχετίζεται με παθήσεις όπως αναιμία, ελλείψεις βιταμινών, προβλήματα θυρεοειδούς ή χρόνιες ασθένειες. Οι αλλαγές στον τρόπο ζωής συχνά βοηθούν· η επίμονη κόπωση πρέπει να οδηγεί σε ιατρική εκτίμηση.</translation>
    </message>
    <message>
        <source>Get high-quality sleep of at least 7 hours per night, and have sleep disorders addressed.</source>
        <translation>Κοιμάστε ποιοτικά τουλάχιστον 7 ώρες κάθε νύχτα και αντιμετωπίστε τις διαταραχές ύπνου.</translation>
    </message>
    <message>
        <source>Drink enough water throughout the day: even mild dehydration impairs energy.</source>
        <translation>Πίνετε αρκετό νερό όλη την ημέρα: ακόμη και η ήπια αφυδάτωση μειώνει την ενέργεια.</translation>
    </message>
    <message>
        <source>Eat a balanced diet of unprocessed foods, lean proteins, whole grains, fruit and vegetables.</source>
        <translation>Ακολουθήστε ισορροπημένη διατροφή με ανεπεξέργαστα τρόφιμα, άπαχες πρωτεΐνες, δημητριακά ολικής άλεσης, φρούτα και λαχανικά.</translation>
    </message>
    <message>
        <source>Stay physically active on a regular basis for your cardiovascular health and mood.</source>
        <translation>Μένετε τακτικά σωματικά δραστήριοι για την καρδιαγγειακή σας υγεία και τη διάθεσή σας.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques and adjustments to your lifestyle.</source>
        <translation>Διαχειριστείτε το στρες με τεχνικές χαλάρωσης και προσαρμογές στον τρόπο ζωής σας.</translation>
    </message>
    <message>
        <source>Use Restiva device every night before going to sleep.</source>
        <translation>Χρησιμοποιείτε τη συσκευή Restiva κάθε βράδυ πριν από τον ύπνο.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>Αποφύγετε τα βαριά γεύματα και την πρόσθετη ζάχαρη που προκαλούν πτώσεις ενέργειας.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>Πίνετε 1–2 λίτρα νερό την ημέρα.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>Διακόπτετε το πολύωρο κάθισμα με κίνηση ή διατάσεις.</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>Ασταθές αυτόνομο νευρικό σύστημα (ΑΝΣ)</translation>
    </message>
    <message>
        <source>Dysfunction or instability of the ANS is often linked to underlying conditions such as neurological diseases, systemic illnesses or injuries, with maladaptive responses of heart rate, blood pressure, breathing and other vital processes.</source>
        <translation>Η δυσλειτουργία ή αστάθεια του ΑΝΣ συνδέεται συχνά με υποκείμενες παθήσεις, όπως νευρολογικές νόσους, συστηματικές ασθένειες ή τραυματισμούς, με δυσπροσαρμοστικές αντιδράσεις του καρδιακού ρυθμού, της αρτηριακής πίεσης, της αναπνοής και άλλων ζωτικών λειτουργιών.</translation>
    </message>
    <message>
        <source>It can bring orthostatic hypotension, dizziness, fatigue, cardiovascular instability and digestive issues, and the risks rise when it is left untreated.</source>
        <translation>Μπορεί να προκαλέσει ορθοστατική υπόταση, ζάλη, κόπωση, καρδιαγγειακή αστάθεια και πεπτικά προβλήματα, και οι κίνδυνοι αυξάνονται αν δεν αντιμετωπιστεί.</translation>
    </message>
    <message>
        <source>It often shows as sympathetic hyperactivity relative to parasympathetic tone.</source>
        <translation>Συχνά εκδηλώνεται ως συμπαθητική υπερδραστηριότητα σε σχέση με τον παρασυμπαθητικό τόνο.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>Συστάσεις για ασταθές ΑΝΣ</translation>
    </message>
    <message>
        <source>Avoid common triggers: heat, prolonged standing, dehydration, alcohol, very large meals and sudden changes of posture; smaller meals may be better tolerated.</source>
        <translation>Αποφύγετε τους συνήθεις εκλυτικούς παράγοντες: ζέστη, παρατεταμένη ορθοστασία, αφυδάτωση, αλκοόλ, πολύ μεγάλα γεύματα και απότομες αλλαγές θέσης· τα μικρότερα γεύματα συχνά γίνονται καλύτερα ανεκτά.</translation>
    </message>
    <message>
        <source>Exercise carefully: start with recumbent cycling, swimming or other exercise that is not upright, move gradually to upright exercise, and never push through significant symptoms.</source>
        <translation>Ασκηθείτε προσεκτικά: ξεκινήστε με ποδήλατο σε ημικατακεκλιμένη θέση, κολύμπι ή άλλη άσκηση που δεν γίνεται όρθια, περάστε σταδιακά σε όρθια άσκηση και μην πιέζεστε ποτέ παρά τα σημαντικά συμπτώματα.</translation>
    </message>
    <message>
        <source>Hydration: roughly 2-3 L a day, adjusted individually when you have heart, kidney or blood-pressure problems.</source>
        <translation>Ενυδάτωση: περίπου 2-3 λίτρα την ημέρα, εξατομικευμένα αν έχετε προβλήματα καρδιάς, νεφρών ή αρτηριακής πίεσης.</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>Συμβουλευτείτε επαγγελματίες.</translation>
    </message>
    <message>
        <source>Get urgent medical attention for fainting with chest pain, severe shortness of breath, a sustained or very abnormal heart rhythm, new neurological symptoms or rapidly worsening symptoms.</source>
        <translation>Ζητήστε επειγόντως ιατρική βοήθεια για λιποθυμία με πόνο στο στήθος, σοβαρή δύσπνοια, παρατεταμένο ή πολύ ανώμαλο καρδιακό ρυθμό, νέα νευρολογικά συμπτώματα ή ταχέως επιδεινούμενα συμπτώματα.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) refers to a state where the &amp;laquo;fight or flight&amp;raquo; response is overactive, creating an imbalance with the calming parasympathetic nervous system (PNS). This prolonged overactivation leads to physical, emotional, and hormonal disruptions.</source>
        <translation>Η κυριαρχία του συμπαθητικού νευρικού συστήματος (ΣΝΣ) αναφέρεται σε μια κατάσταση όπου η αντίδραση &amp;laquo;μάχης ή φυγής&amp;raquo; είναι υπερδραστήρια και δημιουργεί ανισορροπία με το ηρεμιστικό παρασυμπαθητικό νευρικό σύστημα (ΠΝΣ). Αυτή η παρατεταμένη υπερδιέγερση οδηγεί σε σωματικές, συναισθηματικές και ορμονικές διαταραχές.</translation>
    </message>
    <message>
        <source>Symptoms: raised heart rate and blood pressure, muscle tension especially in the neck, shoulders and jaw, digestive issues, headaches, excessive sweating, cold hands and feet, tremors, anxiety, restlessness, irritability, difficulty concentrating, sleep problems and hypervigilance.</source>
        <translation>Συμπτώματα: αυξημένος καρδιακός ρυθμός και αρτηριακή πίεση, μυϊκή ένταση ιδίως στον αυχένα, τους ώμους και τη γνάθο, πεπτικά προβλήματα, πονοκέφαλοι, υπερβολική εφίδρωση, κρύα χέρια και πόδια, τρέμουλο, άγχος, ανησυχία, ευερεθιστότητα, δυσκολία συγκέντρωσης, προβλήματα ύπνου και υπερεγρήγορση.</translation>
    </message>
    <message>
        <source>Causes: chronic stress, a poor diet, lack of sleep, emotional trauma, physical injury, inflammation and stressors of the environment.</source>
        <translation>Αιτίες: χρόνιο στρες, κακή διατροφή, έλλειψη ύπνου, συναισθηματικά τραύματα, σωματικοί τραυματισμοί, φλεγμονή και περιβαλλοντικοί στρεσογόνοι παράγοντες.</translation>
    </message>
    <message>
        <source>Long-term effects: high cortisol, thyroid dysfunction, weakened immunity, tissue damage, chronic inflammation and neuropathic pain.</source>
        <translation>Μακροπρόθεσμες επιπτώσεις: υψηλή κορτιζόλη, δυσλειτουργία του θυρεοειδούς, εξασθενημένη ανοσία, βλάβη ιστών, χρόνια φλεγμονή και νευροπαθητικός πόνος.</translation>
    </message>
    <message>
        <source>Sleep: restful sleep needs a shift toward parasympathetic dominance; an overactive SNS keeps heart rate, blood pressure, sweating and arousal up, so that falling and staying asleep is difficult.</source>
        <translation>Ύπνος: ο ξεκούραστος ύπνος χρειάζεται μετατόπιση προς την παρασυμπαθητική κυριαρχία· ένα υπερδραστήριο ΣΝΣ κρατά ψηλά τον καρδιακό ρυθμό, την αρτηριακή πίεση, την εφίδρωση και τη διέγερση, ώστε είναι δύσκολο να αποκοιμηθείτε και να κοιμηθείτε χωρίς διακοπές.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, meditation, deep breathing and relaxation to calm the overactive SNS.</source>
        <translation>Διαχειριστείτε το στρες με ενσυνειδητότητα, διαλογισμό, βαθιά αναπνοή και χαλάρωση για να ηρεμήσει το υπερδραστήριο ΣΝΣ.</translation>
    </message>
    <message>
        <source>Choose gentle physical activity such as walking, yoga, Tai Chi or swimming against muscle tension and for your cardiovascular health.</source>
        <translation>Επιλέξτε ήπια σωματική δραστηριότητα, όπως περπάτημα, γιόγκα, τάι τσι ή κολύμπι, κατά της μυϊκής έντασης και για την καρδιαγγειακή σας υγεία.</translation>
    </message>
    <message>
        <source>Prioritize good sleep hygiene to support parasympathetic recovery.</source>
        <translation>Δώστε προτεραιότητα στην καλή υγιεινή του ύπνου για να υποστηρίξετε την παρασυμπαθητική αποκατάσταση.</translation>
    </message>
    <message>
        <source>Follow a balanced, whole-food diet and limit stimulants such as caffeine and alcohol.</source>
        <translation>Ακολουθήστε ισορροπημένη διατροφή με ανεπεξέργαστα τρόφιμα και περιορίστε τα διεγερτικά, όπως η καφεΐνη και το αλκοόλ.</translation>
    </message>
    <message>
        <source>Practice pacing and avoid overexertion to prevent sympathetic overload.</source>
        <translation>Κατανείμετε τις δυνάμεις σας και αποφύγετε την υπερκόπωση για να προλάβετε τη συμπαθητική υπερφόρτωση.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities to foster relaxation and emotional well-being.</source>
        <translation>Εντάξτε χόμπι και ευχάριστες δραστηριότητες που ενισχύουν τη χαλάρωση και τη συναισθηματική ευεξία.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>Αλλαγές στον τρόπο ζωής για ενίσχυση του νυχτερινού παρασυμπαθητικού τόνου</translation>
    </message>
    <message>
        <source>Keep a consistent sleep schedule and a calming bedtime routine, avoid screens for at least an hour before bed, sleep in a dark, cool and quiet bedroom with comfortable bedding, and dim the lights in the evening to support melatonin.</source>
        <translation>Τηρείτε σταθερό πρόγραμμα ύπνου και μια χαλαρωτική βραδινή ρουτίνα, αποφεύγετε τις οθόνες τουλάχιστον μία ώρα πριν από τον ύπνο, κοιμάστε σε σκοτεινό, δροσερό και ήσυχο υπνοδωμάτιο με άνετα κλινοσκεπάσματα και χαμηλώνετε τα φώτα το βράδυ για να υποστηρίξετε τη μελατονίνη.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>Τεχνικές αναπνοής και χαλάρωσης</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing to activate the parasympathetic nervous system (PNS).</source>
        <translation>Ασκηθείτε στη διαφραγματική (βαθιά κοιλιακή) αναπνοή για να ενεργοποιήσετε το παρασυμπαθητικό νευρικό σύστημα (ΠΝΣ).</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>Χρησιμοποιήστε διαλογισμό ενσυνειδητότητας ή καθοδηγούμενες ασκήσεις χαλάρωσης πριν από τον ύπνο.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Restiva&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>Χρησιμοποιείτε τη συσκευή &lt;b&gt;Restiva&lt;/b&gt; κάθε βράδυ στο κρεβάτι πριν κοιμηθείτε.</translation>
    </message>
    <message>
        <source>Try grounding practices such as walking barefoot on natural surfaces or using grounding systems.</source>
        <translation>Δοκιμάστε πρακτικές γείωσης, όπως το περπάτημα ξυπόλυτοι σε φυσικές επιφάνειες ή τη χρήση συστημάτων γείωσης.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>Χρησιμοποιήστε ηρεμιστικά αρώματα όπως λεβάντα ή χαμομήλι (αρωματοθεραπεία) για να χαλαρώσετε.</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>Σωματική δραστηριότητα</translation>
    </message>
    <message>
        <source>Do gentle exercises such as yoga, tai chi or meditation during the day or early evening to reduce sympathetic overactivity.</source>
        <translation>Κάντε ήπιες ασκήσεις όπως γιόγκα, τάι τσι ή διαλογισμό κατά τη διάρκεια της ημέρας ή νωρίς το απόγευμα για να μειώσετε τη συμπαθητική υπερδραστηριότητα.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>Περπατάτε τουλάχιστον 20 λεπτά κάθε βράδυ μετά το δείπνο.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance means that the body&apos;s &amp;laquo;rest and digest&amp;raquo; state prevails. It supports calmness, relaxation and recovery, but it may also indicate slow reactions and depressed mental activity.</source>
        <translation>Η παρασυμπαθητική κυριαρχία σημαίνει ότι επικρατεί η κατάσταση &amp;laquo;ξεκούρασης και πέψης&amp;raquo; του σώματος. Ευνοεί την ηρεμία, τη χαλάρωση και την αποκατάσταση, αλλά μπορεί επίσης να υποδηλώνει αργές αντιδράσεις και μειωμένη πνευματική δραστηριότητα.</translation>
    </message>
    <message>
        <source>It promotes physical and mental well-being, counteracts stress responses and supports homeostasis, the conservation of energy, healing and immune resilience; an excessive dominance may cause low blood pressure, fatigue or slowed digestion.</source>
        <translation>Ενισχύει τη σωματική και ψυχική ευεξία, αντισταθμίζει τις αντιδράσεις στρες και υποστηρίζει την ομοιόσταση, την εξοικονόμηση ενέργειας, την ίαση και την ανοσολογική ανθεκτικότητα· η υπερβολική κυριαρχία μπορεί να προκαλέσει χαμηλή αρτηριακή πίεση, κόπωση ή αργή πέψη.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses is essential for optimal health and resilience.</source>
        <translation>Η ισορροπία ανάμεσα στην παρασυμπαθητική κυριαρχία και σε κατάλληλες συμπαθητικές αντιδράσεις είναι απαραίτητη για βέλτιστη υγεία και ανθεκτικότητα.</translation>
    </message>
    <message>
        <source>This scan holds no summary results, so there is no data for conclusions.</source>
        <translation>Αυτή η σάρωση δεν περιέχει συνοπτικά αποτελέσματα, οπότε δεν υπάρχουν δεδομένα για συμπεράσματα.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>Βρίσκεστε στη βέλτιστη ζώνη. Συνεχίστε έτσι.</translation>
    </message>
    <message>
        <source>This scan holds no figures of the autonomic balance, so there is no data for this section.</source>
        <translation>Αυτή η σάρωση δεν περιέχει τιμές της αυτόνομης ισορροπίας, οπότε δεν υπάρχουν δεδομένα για αυτή την ενότητα.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>Η αυτόνομη ισορροπία σας βρίσκεται σε βέλτιστη κατάσταση. Συνεχίστε έτσι.</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>Βρίσκεστε σε καλή ισορροπία (ομοιόσταση) με το περιβάλλον. Τα σωματικά σας προβλήματα αντισταθμίζονται από τη δύναμη του σώματος και του νου σας. Συνεχίστε έτσι.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>Η ισορροπία σας (ομοιόσταση) με το περιβάλλον είναι μειωμένη. Τα σωματικά σας προβλήματα δεν αντισταθμίζονται πλήρως από τη δύναμη του σώματος και του νου σας. Ελέγξτε τα επίπεδα στρες και ενέργειας.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical and psychological problems are not compensated by the power of your body and mind. Check your stress and energy levels. Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>Η ισορροπία σας (ομοιόσταση) με το περιβάλλον είναι χαμηλή. Τα σωματικά και ψυχικά σας προβλήματα δεν αντισταθμίζονται από τη δύναμη του σώματος και του νου σας. Ελέγξτε τα επίπεδα στρες και ενέργειας. Κάντε έναν γενικό έλεγχο της σωματικής σας κατάστασης. Δώστε προσοχή στους πόνους, την κόπωση και άλλα συμπτώματα.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>Το απόθεμα των μιτοχονδρίων σας είναι βέλτιστο. Μπορείτε να αξιοποιήσετε όλη τη δύναμη του σώματος και του νου σας. Συνεχίστε έτσι.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>Το απόθεμα των μιτοχονδρίων σας είναι μέτριο. Προσπαθήστε να αποφεύγετε το υψηλό στρες και τις μεγάλες σωματικές καταπονήσεις. Προσέξτε τον ύπνο και τη διατροφή σας.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>Το απόθεμα των μιτοχονδρίων σας είναι μειωμένο. Προσπαθήστε να αποφεύγετε το υψηλό στρες και τις μεγάλες σωματικές καταπονήσεις. Προσέξτε τον ύπνο και τη διατροφή σας. Ελέγξτε τα επίπεδα στρες και ενέργειας.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Consult specialist. Check your stress and energy levels.  Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>Το απόθεμα των μιτοχονδρίων σας είναι χαμηλό. Για να αποφύγετε αρνητικές συνέπειες, πρέπει να βρείτε την αιτία. Συμβουλευτείτε ειδικό. Ελέγξτε τα επίπεδα στρες και ενέργειας. Κάντε έναν γενικό έλεγχο της σωματικής σας κατάστασης. Δώστε προσοχή στους πόνους, την κόπωση και άλλα συμπτώματα.</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Ενεργειακό απόθεμα</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Απόκλιση</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Όργανα</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Δόντι</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Μεσημβρινοί</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Σπόνδυλοι</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Τρόπος ζωής</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;by the Lumetra lifestyle team&lt;/i&gt;</source>
        <translation>Συμπεράσματα και συστάσεις για τον τρόπο ζωής&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;από την ομάδα τρόπου ζωής της Lumetra&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Οι παρακάτω τομείς της ζωής σας χρειάζονται διόρθωση:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Ο τρόπος ζωής σας είναι ιδανικός! Πώς το καταφέρατε; Μοιραστείτε τα μυστικά σας με τους άλλους.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Ο τρόπος ζωής σας είναι σχεδόν ιδανικός. Μας εντυπωσιάσατε!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Έχετε έναν φυσιολογικό τρόπο ζωής, αλλά υπάρχουν περιθώρια βελτίωσης. Μπορείτε ακόμη καλύτερα.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Ο τρόπος ζωής σας είναι συνηθισμένος, αλλά μπορείτε καλύτερα!</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Χαμηλό</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Φυσιολογικό</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Υψηλό</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Ισορροπία</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>Επίπεδο ενέργειας: %1</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Στρες</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Ισορροπία συμπαθητικού/παρασυμπαθητικού</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Ανθεκτικότητα</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>Ενεργειακό απόθεμα</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Summary</source>
        <translation>Σύνοψη</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Αναφορά</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Δάκτυλα</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Εμφάνιση αρχικής εικόνας</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Ενεργειακή παλέτα</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Παλέτα αντίθεσης</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Αποθήκευση όλων των εικόνων</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Τσάκρα</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva</source>
        <translation>Για να χρησιμοποιήσετε εξατομικευμένη μουσική χρειάζεστε το Restiva</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Εμφάνιση ισορροπημένης προβολής</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Έγχρωμη προβολή</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Νευρικά κέντρα</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Δυναμική</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Ισορροπία Γιν – Γιανγκ</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Αριστερή πλευρά</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Δεξιά πλευρά</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Μεσημβρινός</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Χαμηλό&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Μειωμένο&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Βέλτιστο&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Αυξημένο&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Υψηλό&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Ντόσα</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Τρόπος ζωής</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Εννεάγραμμα</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Δόντια</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Σπόνδυλοι</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Διάγραμμα εμβαδού</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Ενεργειακό διάγραμμα</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Εμφάνιση βέλτιστου διαγράμματος εμβαδού</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Εμφάνιση βέλτιστου ενεργειακού διαγράμματος</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Εμφάνιση διαγράμματος εμβαδού</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Ενεργειακή ισορροπία</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Ενέργεια οργάνων</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Όργανα και συστήματα</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Ανάλυση ενεργειακής σάρωσης</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Συστάσεις</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Βιορυθμοί</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Ενεργειακό πεδίο</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Διαγράμματα</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Ισορροπία</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Γιν Γιανγκ</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Προϊόντα</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>Περάστε τον δείκτη από πάνω για να δείτε την περιγραφή</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>Πώς ερμηνεύεται;</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Ανάπτυξη</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Στρες</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου.</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(παράμετροι)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;The palette button in the top left corner of that pop-up window shows the raw image in grey scale. This mode has 256 grades and is more informative for visual analysis than the coloured mode, which has only 10 grades.</source>
        <translation>Εδώ βλέπετε την πραγματική κατανομή των τομέων για κάθε δάκτυλο: κάντε κλικ σε ένα δάκτυλο και θα ανοίξει ένα αναδυόμενο παράθυρο.&lt;br&gt;&lt;br&gt;Το κουμπί της παλέτας στην επάνω αριστερή γωνία αυτού του παραθύρου δείχνει την ακατέργαστη εικόνα σε κλίμακα του γκρι. Αυτή η λειτουργία έχει 256 διαβαθμίσεις και είναι πιο κατατοπιστική για οπτική ανάλυση από την έγχρωμη, που έχει μόνο 10.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is a projection of the sectors of the finger images; it is not an aura. The colours are artificial: the actual glow is grey scale. The raw images are on the &quot;Fingers&quot; tab (click a finger and choose the grey scale mode). They serve for structural analysis and for comparison with the manual &quot;Types of Lumeq/Vorx images&quot;, which you can request from your local Lumetra distributor.</source>
        <translation>Αυτή η καρτέλα χρησιμεύει για την οπτική αξιολόγηση της λάμψης, ώστε να εντοπιστούν ανώμαλες εκπομπές.&lt;br&gt;&lt;br&gt;Το φως γύρω από το μοντέλο του σώματος είναι προβολή των τομέων των εικόνων των δακτύλων· δεν είναι αύρα. Τα χρώματα είναι τεχνητά: η πραγματική λάμψη είναι σε κλίμακα του γκρι. Οι ακατέργαστες εικόνες βρίσκονται στην καρτέλα &quot;Δάκτυλα&quot; (κάντε κλικ σε ένα δάκτυλο και επιλέξτε τη λειτουργία κλίμακας του γκρι). Χρησιμεύουν για δομική ανάλυση και για σύγκριση με το εγχειρίδιο &quot;Τύποι εικόνων Lumeq/Vorx&quot;, που μπορείτε να ζητήσετε από τον τοπικό διανομέα της Lumetra.</translation>
    </message>
    <message>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;By TCM 6 meridians have acupuncture points on the hands and 6 on the feet, while the sector diagram is based on Su-Jok. This tab builds a bridge between the two and analyses the TCM meridians through Su-Jok points. Meridians with only one corresponding sector on the hands have no balance.&lt;br&gt;&lt;br&gt;Two parameters are shown:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energy&lt;/i&gt; – the average energy of the meridian&apos;s sectors;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Balance&lt;/i&gt; – the difference between the left and the right sectors, in %.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>Το πρόγραμμα &quot;Γιν Γιανγκ&quot; αφορά τους 12 ενεργειακούς μεσημβρινούς της παραδοσιακής κινεζικής ιατρικής (ΠΚΙ).&lt;br&gt;&lt;br&gt;Σύμφωνα με την ΠΚΙ, 6 μεσημβρινοί έχουν σημεία βελονισμού στα χέρια και 6 στα πόδια, ενώ το διάγραμμα των τομέων βασίζεται στο Su-Jok. Αυτή η καρτέλα γεφυρώνει τα δύο και αναλύει τους μεσημβρινούς της ΠΚΙ μέσω των σημείων Su-Jok. Οι μεσημβρινοί με έναν μόνο αντίστοιχο τομέα στα χέρια δεν έχουν ισορροπία.&lt;br&gt;&lt;br&gt;Εμφανίζονται δύο παράμετροι:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Ενέργεια&lt;/i&gt; – η μέση ενέργεια των τομέων του μεσημβρινού·&lt;/li&gt;&lt;li&gt;&lt;i&gt;Ισορροπία&lt;/i&gt; – η διαφορά ανάμεσα στους αριστερούς και τους δεξιούς τομείς, σε %.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>More than 30 years of research and application of Vorx technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.&lt;br&gt;&lt;br&gt;Six key areas of life affect the energy state most: &lt;ul&gt;&lt;li&gt;nutrition;&lt;/li&gt;&lt;li&gt;sleeping regime;&lt;/li&gt;&lt;li&gt;hormonal (sexual) activity;&lt;/li&gt;&lt;li&gt;environment;&lt;/li&gt;&lt;li&gt;physical activity (dan tien state);&lt;/li&gt;&lt;li&gt;psychology / state of consciousness.&lt;/li&gt;&lt;/ul&gt;Each area is linked to organs, systems and integral parameters. Click a sphere to see its description.&lt;br&gt;&lt;br&gt;The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>Περισσότερα από 30 χρόνια έρευνας και εφαρμογής της τεχνολογίας Vorx έχουν δείξει ότι η συντριπτική πλειονότητα των ανθρώπων παρουσιάζει παρόμοιες αποκλίσεις στην ενεργειακή κατάσταση οργάνων και συστημάτων, που σχετίζονται άμεσα με τον τρόπο ζωής τους.&lt;br&gt;&lt;br&gt;Έξι βασικοί τομείς της ζωής επηρεάζουν περισσότερο την ενεργειακή κατάσταση: &lt;ul&gt;&lt;li&gt;διατροφή·&lt;/li&gt;&lt;li&gt;πρόγραμμα ύπνου·&lt;/li&gt;&lt;li&gt;ορμονική (σεξουαλική) δραστηριότητα·&lt;/li&gt;&lt;li&gt;περιβάλλον·&lt;/li&gt;&lt;li&gt;σωματική δραστηριότητα (κατάσταση του dan tien)·&lt;/li&gt;&lt;li&gt;ψυχολογία / κατάσταση συνείδησης.&lt;/li&gt;&lt;/ul&gt;Κάθε τομέας συνδέεται με όργανα, συστήματα και ολοκληρωτικές παραμέτρους. Κάντε κλικ σε μια σφαίρα για να δείτε την περιγραφή της.&lt;br&gt;&lt;br&gt;Ο παρακάτω πίνακας δείχνει τις νόρμες για κάθε τομέα της ζωής:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Enneagram of Personality in Lumetra&lt;br&gt;&lt;br&gt;The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.&lt;br&gt;&lt;br&gt;The word comes from the Greek &lt;i&gt;ennea&lt;/i&gt; (nine) and &lt;i&gt;gramma&lt;/i&gt; (something written or drawn). The types form three centres of intelligence:&lt;ul&gt;&lt;li&gt;heart types 2, 3, 4 (emotional);&lt;/li&gt;&lt;li&gt;head types 5, 6, 7 (intellectual);&lt;/li&gt;&lt;li&gt;body types 8, 9, 1 (instinctual).&lt;/li&gt;&lt;/ul&gt;The analysis focuses on the seven types 1 to 7.</source>
        <translation>Το εννεάγραμμα της προσωπικότητας στη Lumetra&lt;br&gt;&lt;br&gt;Το εννεάγραμμα είναι ένα σύστημα τυπολογίας που κατατάσσει την ανθρώπινη προσωπικότητα σε εννέα διακριτούς τύπους, καθένας με τα δικά του βαθύτερα κίνητρα, φόβους, επιθυμίες και πρότυπα συμπεριφοράς.&lt;br&gt;&lt;br&gt;Η λέξη προέρχεται από τα ελληνικά &lt;i&gt;εννέα&lt;/i&gt; και &lt;i&gt;γράμμα&lt;/i&gt; (κάτι γραμμένο ή σχεδιασμένο). Οι τύποι σχηματίζουν τρία κέντρα νοημοσύνης:&lt;ul&gt;&lt;li&gt;τύποι της καρδιάς 2, 3, 4 (συναισθηματικοί)·&lt;/li&gt;&lt;li&gt;τύποι του κεφαλιού 5, 6, 7 (διανοητικοί)·&lt;/li&gt;&lt;li&gt;τύποι του σώματος 8, 9, 1 (ενστικτώδεις).&lt;/li&gt;&lt;/ul&gt;Η ανάλυση εστιάζει στους επτά τύπους 1 έως 7.</translation>
    </message>
    <message>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.&lt;br&gt;&lt;br&gt;Rooted in Eastern medicine and acupuncture, such charts link each tooth to organs through the meridians and the nervous system. They are not diagnostic tools: an infection or imbalance of an organ may show in its tooth, and the reverse.</source>
        <translation>Η σύνδεση της στοματικής υγείας με το υπόλοιπο σώμα απεικονίζεται συχνά με έναν χάρτη δοντιών-οργάνων ή μεσημβρινών.&lt;br&gt;&lt;br&gt;Οι χάρτες αυτοί, με ρίζες στην ανατολική ιατρική και τον βελονισμό, συνδέουν κάθε δόντι με όργανα μέσω των μεσημβρινών και του νευρικού συστήματος. Δεν είναι διαγνωστικά εργαλεία: μια λοίμωξη ή ανισορροπία ενός οργάνου μπορεί να φανεί στο δόντι του, και αντίστροφα.</translation>
    </message>
    <message>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.&lt;br&gt;&lt;br&gt;Acupuncture points correspond to spinal nerve segments through somatic-visceral reflexes: each organ is connected to specific spinal segments, and points near a vertebra may affect the organs innervated there. So each vertebra is linked to points and organs, and this tab links the organ energies to the vertebrae. The Energy norms are the same as on all other tabs.</source>
        <translation>Σύμφωνα με την ΠΚΙ και ορισμένους κλάδους της σύγχρονης ολιστικής ιατρικής, οι σπόνδυλοι, τα νεύρα και τα σημεία/οι μεσημβρινοί βελονισμού συνδέονται μεταξύ τους.&lt;br&gt;&lt;br&gt;Τα σημεία βελονισμού αντιστοιχούν σε τμήματα των νωτιαίων νεύρων μέσω σωματοσπλαχνικών αντανακλαστικών: κάθε όργανο συνδέεται με συγκεκριμένα τμήματα της σπονδυλικής στήλης, και σημεία κοντά σε έναν σπόνδυλο μπορεί να επηρεάζουν τα όργανα που νευρώνονται εκεί. Έτσι κάθε σπόνδυλος συνδέεται με σημεία και όργανα, και αυτή η καρτέλα συνδέει τις ενέργειες των οργάνων με τους σπονδύλους. Οι νόρμες της ενέργειας είναι ίδιες με όλες τις άλλες καρτέλες.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;A disbalance between the left and the right diagram may mean a temporary reaction to stress, recovery or a beginning illness. More problematic sectors on the right diagram point to problems on the conscious level, more on the left to problems on the subconscious level.&lt;br&gt;&lt;br&gt;The HS parameter (Integral Area) equals the average value of the diagram:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Very Low Integral Area&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low Integral Area&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Normal Integral Area&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High Integral Area&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very High Integral Area&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>Η τιμή κάθε οργάνου και συστήματος βασίζεται στην παράμετρο Εμβαδόν της λάμψης: τον λόγο ανάμεσα στη λάμψη του κυλίνδρου βαθμονόμησης και στη λάμψη του δακτύλου.&lt;br&gt;&lt;br&gt;Μια ανισορροπία ανάμεσα στο αριστερό και το δεξί διάγραμμα μπορεί να σημαίνει προσωρινή αντίδραση στο στρες, ανάρρωση ή αρχόμενη ασθένεια. Περισσότεροι προβληματικοί τομείς στο δεξί διάγραμμα δείχνουν προβλήματα σε συνειδητό επίπεδο, περισσότεροι στο αριστερό προβλήματα σε υποσυνείδητο επίπεδο.&lt;br&gt;&lt;br&gt;Η παράμετρος HS (Ολοκληρωτικό εμβαδόν) ισούται με τη μέση τιμή του διαγράμματος:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Πολύ χαμηλό ολοκληρωτικό εμβαδόν&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Χαμηλό ολοκληρωτικό εμβαδόν&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Φυσιολογικό ολοκληρωτικό εμβαδόν&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Υψηλό ολοκληρωτικό εμβαδόν&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Πολύ υψηλό ολοκληρωτικό εμβαδόν&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are those of the &quot;Balance&quot; and &quot;Organs energy&quot; tabs. Compare the left and the right diagram as on the area diagram: a disbalance may mean a temporary reaction to stress, recovery, a beginning illness, or problems on the conscious (right) or subconscious (left) level. Look for the highest and the lowest organs, and compare scans in the compare mode.&lt;br&gt;&lt;br&gt;The «Show Area diagram» button overlays both diagrams to find the biggest and the smallest (or negative) gaps.&lt;br&gt;&lt;br&gt;The Energy Reserve percentage is experimental and has no norms yet.</source>
        <translation>Η τιμή κάθε οργάνου και συστήματος βασίζεται στην παράμετρο Ενέργεια (Εμβαδόν * Ένταση * Συντελεστής διόρθωσης).&lt;br&gt;&lt;br&gt;Οι τιμές είναι ίδιες με εκείνες των καρτελών &quot;Ισορροπία&quot; και &quot;Ενέργεια οργάνων&quot;. Συγκρίνετε το αριστερό και το δεξί διάγραμμα όπως στο διάγραμμα εμβαδού: μια ανισορροπία μπορεί να σημαίνει προσωρινή αντίδραση στο στρες, ανάρρωση, αρχόμενη ασθένεια ή προβλήματα σε συνειδητό (δεξιά) ή υποσυνείδητο (αριστερά) επίπεδο. Αναζητήστε τα όργανα με τις υψηλότερες και τις χαμηλότερες τιμές και συγκρίνετε σαρώσεις στη λειτουργία σύγκρισης.&lt;br&gt;&lt;br&gt;Το κουμπί «Εμφάνιση διαγράμματος εμβαδού» υπερθέτει τα δύο διαγράμματα για να βρείτε τις μεγαλύτερες και τις μικρότερες (ή αρνητικές) διαφορές.&lt;br&gt;&lt;br&gt;Το ποσοστό του ενεργειακού αποθέματος είναι πειραματικό και δεν έχει ακόμη νόρμες.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands.&lt;br&gt;&lt;br&gt;Dimmed columns mean an imbalance below 20% (normal), highlighted columns an imbalance over 20%. A temporary imbalance is a normal adaptation: look for columns that are imbalanced in several scans (one scan in four may be a temporary adaptation). An imbalance over 40% is significant even in one scan (its value is on the &quot;Organs energy&quot; tab).&lt;br&gt;&lt;br&gt;&lt;i&gt;Hint:&lt;/i&gt; concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>Λίστα οργάνων και συστημάτων που έχουν τομείς και στα δύο χέρια.&lt;br&gt;&lt;br&gt;Οι αχνές στήλες σημαίνουν ανισορροπία κάτω από 20% (φυσιολογική), οι επισημασμένες στήλες ανισορροπία πάνω από 20%. Μια προσωρινή ανισορροπία είναι φυσιολογική προσαρμογή: αναζητήστε στήλες που εμφανίζουν ανισορροπία σε περισσότερες σαρώσεις (μία σάρωση στις τέσσερις μπορεί να είναι προσωρινή προσαρμογή). Ανισορροπία πάνω από 40% είναι σημαντική ακόμη και σε μία σάρωση (η τιμή της βρίσκεται στην καρτέλα &quot;Ενέργεια οργάνων&quot;).&lt;br&gt;&lt;br&gt;&lt;i&gt;Συμβουλή:&lt;/i&gt; εστιάστε το πολύ σε 3 από τα όργανα με τη μεγαλύτερη ανισορροπία.</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;&lt;br&gt;The values equal those of the &quot;Balance&quot; tab and the &quot;Energy reserve&quot; diagrams, plus the averages of the systems. The left square shows the Energy, the right square the Balance; the values follow the name in brackets in the same order. Most digestive organs have sectors on one hand only and therefore show the Energy alone.</source>
        <translation>Πλήρης λίστα οργάνων και συστημάτων με τα αντίστοιχα επίπεδα ενέργειας και ισορροπίας.&lt;br&gt;&lt;br&gt;Οι τιμές είναι ίσες με εκείνες της καρτέλας &quot;Ισορροπία&quot; και των διαγραμμάτων &quot;Ενεργειακό απόθεμα&quot;, μαζί με τους μέσους όρους των συστημάτων. Το αριστερό τετράγωνο δείχνει την ενέργεια, το δεξί την ισορροπία· οι τιμές ακολουθούν το όνομα σε παρένθεση με την ίδια σειρά. Τα περισσότερα πεπτικά όργανα έχουν τομείς μόνο στο ένα χέρι και γι&apos; αυτό δείχνουν μόνο την ενέργεια.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.&lt;br&gt;&lt;br&gt;Without a date of birth on the card the Biorhythms tab is not shown. Each cycle has its own wavelength. You can choose the months of the forecast. Days when all three cycles are at the bottom may be difficult for the person.</source>
        <translation>Αυτό το γράφημα εξαρτάται από την ημερομηνία γέννησης, αφού και οι 3 βιορυθμοί – σωματικός, συναισθηματικός και διανοητικός – υπολογίζονται από αυτήν.&lt;br&gt;&lt;br&gt;Χωρίς ημερομηνία γέννησης στην καρτέλα του ατόμου, η καρτέλα Βιορυθμοί δεν εμφανίζεται. Κάθε κύκλος έχει το δικό του μήκος κύματος. Μπορείτε να επιλέξετε τους μήνες της πρόβλεψης. Οι ημέρες που και οι τρεις κύκλοι βρίσκονται στο χαμηλότερο σημείο μπορεί να είναι δύσκολες για το άτομο.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Φόρτωση...</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Αποθήκευση μουσικής</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(μουσική)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>Αρχεία MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Δημιουργία μουσικής με βάση την ευθυγράμμιση αυτού του κέντρου</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Δημιουργία μουσικής με βάση την ευθυγράμμιση αυτού του τσάκρα</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(προϊόντα)</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Όργανα</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Δόντι</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Σύμπτυξη</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>ο διακομιστής</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Η λήψη απέτυχε: %1</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(ενεργειακό πεδίο)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της εικόνας:
%1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Αποθήκευση ενεργειακού πεδίου</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(διάγραμμα εμβαδού)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(ενεργειακό διάγραμμα)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(ισορροπία %1)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(ενέργεια οργάνων)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(yin yang)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(βιορυθμοί)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(δάκτυλα)</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(ισορροπία οργάνων)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Επιλέξτε φάκελο για την αποθήκευση των εικόνων</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση αυτών των εικόνων:
%1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(Συμπεράσματα)</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Lumetra parameters and characterizes the level of physiological stress.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Calm&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Increased&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very high&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Excessive&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy of the whole body:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Decreased&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Heightened&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Balance sympathetic/parasympathetic&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; Joules) – the energy difference of the left and the right side:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Medium&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Resilience&lt;/b&gt; – the ability to recover after stress:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy Reserve&lt;/b&gt; – the energy the body can draw on:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;low level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;lowered level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;averaged level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;normal level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;high level&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;Ο &lt;b&gt;δείκτης στρες&lt;/b&gt; υπολογίζεται από ένα σύνολο παραμέτρων της Lumetra και χαρακτηρίζει το επίπεδο του φυσιολογικού στρες.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Ήρεμο&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Βέλτιστο&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Αυξημένο&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Υψηλό&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Πολύ υψηλό&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Υπερβολικό&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Ενέργεια&lt;/b&gt; – η ενέργεια ολόκληρου του σώματος:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Χαμηλή&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Μειωμένη&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Βέλτιστη&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Ενισχυμένη&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Υψηλή&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Ισορροπία συμπαθητικού/παρασυμπαθητικού&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; τζάουλ) – η διαφορά ενέργειας ανάμεσα στην αριστερή και τη δεξιά πλευρά:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Βέλτιστη&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Μέτρια&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Υψηλή&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Ανθεκτικότητα&lt;/b&gt; – η ικανότητα ανάκαμψης μετά από στρες:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Βέλτιστη&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Χαμηλή&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Ενεργειακό απόθεμα&lt;/b&gt; – η ενέργεια που μπορεί να αντλήσει το σώμα:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;χαμηλό επίπεδο&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;μειωμένο επίπεδο&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;μέσο επίπεδο&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;φυσιολογικό επίπεδο&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;υψηλό επίπεδο&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>Ενεργειακό απόθεμα* %1%</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Για να χρησιμοποιήσετε εξατομικευμένη μουσική χρειάζεστε το Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>Partner products</source>
        <translation>Προϊόντα συνεργάτη</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <source>Reformer</source>
        <translation>Τελειομανής</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Βοηθός</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>Επιτυχημένος</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>Ατομικιστής</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Ερευνητής</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>Ενθουσιώδης</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>Ειρηνοποιός</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>Πιστός</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>Προκλητικός</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Reformer is moved by a deep wish to be good, to live with integrity and to set right what is wrong. At its core lies the fear of being corrupt, flawed or blameworthy, so it holds itself to high standards and watches its own impulses closely. Its energy is associated with the root centre, the base of stability, security and groundedness: when this centre is steady, the Reformer&apos;s ideals rest on firm ground instead of on constant effort.</source>
        <translation>&lt;b&gt;Τύπος 1 – Ο Τελειομανής&lt;/b&gt;&lt;br&gt;&lt;br&gt;Τον Τελειομανή τον κινεί μια βαθιά επιθυμία να είναι καλός, να ζει με ακεραιότητα και να διορθώνει ό,τι είναι λάθος. Στον πυρήνα του βρίσκεται ο φόβος ότι είναι διεφθαρμένος, ελαττωματικός ή αξιόμεμπτος, γι’ αυτό θέτει στον εαυτό του υψηλά πρότυπα και παρακολουθεί στενά τις παρορμήσεις του. Η ενέργειά του συνδέεται με το κέντρο της ρίζας, τη βάση της σταθερότητας, της ασφάλειας και της γείωσης: όταν αυτό το κέντρο είναι σταθερό, τα ιδανικά του Τελειομανή πατούν σε γερό έδαφος και όχι σε αδιάκοπη προσπάθεια.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Helper is moved by the wish to be loved and to feel needed, and it reaches out to people with warmth, attention and practical care. Its core fear is to be unwanted or unworthy of love for its own sake, so it may measure its value by what it gives. Its energy is associated with the heart centre, the place of love, compassion and connection: when this centre is open in both directions, giving and receiving flow with the same ease.</source>
        <translation>&lt;b&gt;Τύπος 2 – Ο Βοηθός&lt;/b&gt;&lt;br&gt;&lt;br&gt;Τον Βοηθό τον κινεί η επιθυμία να τον αγαπούν και να νιώθει ότι τον χρειάζονται, και πλησιάζει τους ανθρώπους με ζεστασιά, προσοχή και έμπρακτη φροντίδα. Ο βασικός του φόβος είναι ότι είναι ανεπιθύμητος ή ανάξιος αγάπης για αυτό που είναι, γι’ αυτό μπορεί να μετρά την αξία του με όσα δίνει. Η ενέργειά του συνδέεται με το κέντρο της καρδιάς, τον τόπο της αγάπης, της συμπόνιας και της σύνδεσης: όταν αυτό το κέντρο είναι ανοιχτό και προς τις δύο κατευθύνσεις, το να δίνεις και το να παίρνεις ρέουν με την ίδια ευκολία.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Achiever is moved by the wish to be valuable, admired and successful, and it has a rare gift for setting goals and reaching them. Its core fear is to be worthless without its accomplishments, so it can come to confuse who it is with what it does. Its energy is associated with the solar plexus, the centre of personal power, confidence and self-esteem: when this centre is healthy, drive comes from genuine worth rather than from the need for recognition.</source>
        <translation>&lt;b&gt;Τύπος 3 – Ο Επιτυχημένος&lt;/b&gt;&lt;br&gt;&lt;br&gt;Τον Επιτυχημένο τον κινεί η επιθυμία να έχει αξία, να τον θαυμάζουν και να πετυχαίνει, και έχει το σπάνιο χάρισμα να θέτει στόχους και να τους κατακτά. Ο βασικός του φόβος είναι ότι χωρίς τα επιτεύγματά του δεν αξίζει τίποτα, γι’ αυτό μπορεί να φτάσει να συγχέει το ποιος είναι με το τι κάνει. Η ενέργειά του συνδέεται με το ηλιακό πλέγμα, το κέντρο της προσωπικής δύναμης, της αυτοπεποίθησης και της αυτοεκτίμησης: όταν αυτό το κέντρο είναι υγιές, η ορμή του πηγάζει από πραγματική αξία και όχι από την ανάγκη για αναγνώριση.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Individualist is moved by the wish to find its true identity and to live a life of meaning and beauty. Its core fear is to have no significance of its own, to be ordinary or to lack something that others seem to have. Its energy is associated with the throat centre, the centre of authentic self-expression, communication and truth-telling: when this centre flows freely, deep feelings find words, art and honest conversation instead of staying locked inside.</source>
        <translation>&lt;b&gt;Τύπος 4 – Ο Ατομικιστής&lt;/b&gt;&lt;br&gt;&lt;br&gt;Τον Ατομικιστή τον κινεί η επιθυμία να βρει την αληθινή του ταυτότητα και να ζήσει μια ζωή γεμάτη νόημα και ομορφιά. Ο βασικός του φόβος είναι ότι δεν έχει δική του σημασία, ότι είναι συνηθισμένος ή ότι του λείπει κάτι που οι άλλοι φαίνεται να έχουν. Η ενέργειά του συνδέεται με το κέντρο του λαιμού, το κέντρο της αυθεντικής αυτοέκφρασης, της επικοινωνίας και της φιλαλήθειας: όταν αυτό το κέντρο ρέει ελεύθερα, τα βαθιά συναισθήματα βρίσκουν δρόμο σε λέξεις, στην τέχνη και σε ειλικρινείς συζητήσεις αντί να μένουν κλεισμένα μέσα.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Investigator is moved by the wish to understand the world and to be capable and competent in it. Its core fear is to be helpless, overwhelmed or intruded upon, so it guards its time, energy and privacy with care. Its energy is associated with the brow centre, the centre of insight, perception and inner knowledge: when this centre is clear, keen observation matures into wisdom that can be shared and applied rather than kept at a safe distance.</source>
        <translation>&lt;b&gt;Τύπος 5 – Ο Ερευνητής&lt;/b&gt;&lt;br&gt;&lt;br&gt;Τον Ερευνητή τον κινεί η επιθυμία να κατανοήσει τον κόσμο και να είναι ικανός και επαρκής μέσα σε αυτόν. Ο βασικός του φόβος είναι να βρεθεί αβοήθητος, κατακλυσμένος ή να εισβάλουν άλλοι στον χώρο του, γι’ αυτό προστατεύει με φροντίδα τον χρόνο, την ενέργεια και την ιδιωτικότητά του. Η ενέργειά του συνδέεται με το κέντρο του μετώπου, το κέντρο της ενόρασης, της αντίληψης και της εσωτερικής γνώσης: όταν αυτό το κέντρο είναι καθαρό, η οξεία παρατήρηση ωριμάζει σε σοφία που μπορεί να μοιραστεί και να εφαρμοστεί αντί να μένει σε ασφαλή απόσταση.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Loyalist is moved by the wish for security, support and guidance, and it gives great commitment to the people and groups it trusts. Its core fear is to be left without support, alone in an unpredictable world, so it scans ahead for what could go wrong. Its energy is associated with the root centre in its aspect of basic trust, security and safety: when this foundation is firm, vigilance relaxes into calm confidence in oneself and in life.</source>
        <translation>&lt;b&gt;Τύπος 6 – Ο Πιστός&lt;/b&gt;&lt;br&gt;&lt;br&gt;Τον Πιστό τον κινεί η επιθυμία για ασφάλεια, στήριξη και καθοδήγηση, και αφοσιώνεται βαθιά στους ανθρώπους και τις ομάδες που εμπιστεύεται. Ο βασικός του φόβος είναι να μείνει χωρίς στήριγμα, μόνος σε έναν απρόβλεπτο κόσμο, γι’ αυτό προσπαθεί να προβλέψει τι θα μπορούσε να πάει στραβά. Η ενέργειά του συνδέεται με το κέντρο της ρίζας στην όψη του της βασικής εμπιστοσύνης, της ασφάλειας και της προστασίας: όταν αυτό το θεμέλιο είναι στέρεο, η επαγρύπνηση χαλαρώνει σε ήρεμη εμπιστοσύνη στον εαυτό και στη ζωή.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Enthusiast is moved by the wish to be happy, satisfied and free, and it meets life with curiosity, humour and a quick, inventive mind. Its core fear is to be deprived, trapped or stuck in pain, so it keeps many options open and moves on when things become heavy. Its energy is associated with the sacral centre, the centre of pleasure, spontaneity, creativity and emotional fluidity: when this centre is balanced, joy becomes deep and lasting rather than restless.</source>
        <translation>&lt;b&gt;Τύπος 7 – Ο Ενθουσιώδης&lt;/b&gt;&lt;br&gt;&lt;br&gt;Τον Ενθουσιώδη τον κινεί η επιθυμία να είναι ευτυχισμένος, ικανοποιημένος και ελεύθερος, και αντιμετωπίζει τη ζωή με περιέργεια, χιούμορ και ένα γρήγορο, εφευρετικό μυαλό. Ο βασικός του φόβος είναι να στερηθεί, να παγιδευτεί ή να κολλήσει στον πόνο, γι’ αυτό κρατά πολλές επιλογές ανοιχτές και προχωρά παρακάτω όταν τα πράγματα βαραίνουν. Η ενέργειά του συνδέεται με το ιερό κέντρο, το κέντρο της απόλαυσης, του αυθορμητισμού, της δημιουργικότητας και της συναισθηματικής ροής: όταν αυτό το κέντρο είναι ισορροπημένο, η χαρά γίνεται βαθιά και διαρκής αντί για ανήσυχη.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Challenger is moved by the wish to protect itself and those it cares for, and to stay in charge of its own life. Its core fear is to be harmed, controlled or at the mercy of others, so it meets the world with directness and strength. Its energy is associated with the solar plexus in its aspect of will, autonomy and assertive energy: when this centre is balanced, raw power becomes steady, generous leadership that makes room for others.</source>
        <translation>&lt;b&gt;Τύπος 8 – Ο Προκλητικός&lt;/b&gt;&lt;br&gt;&lt;br&gt;Τον Προκλητικό τον κινεί η επιθυμία να προστατεύσει τον εαυτό του και όσους νοιάζεται, και να παραμένει κύριος της ζωής του. Ο βασικός του φόβος είναι να πληγωθεί, να ελεγχθεί ή να βρεθεί στο έλεος των άλλων, γι’ αυτό αντιμετωπίζει τον κόσμο με ευθύτητα και δύναμη. Η ενέργειά του συνδέεται με το ηλιακό πλέγμα στην όψη του της θέλησης, της αυτονομίας και της διεκδικητικής ενέργειας: όταν αυτό το κέντρο είναι ισορροπημένο, η ωμή δύναμη γίνεται σταθερή, γενναιόδωρη ηγεσία που αφήνει χώρο στους άλλους.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Peacemaker is moved by the wish for inner stability and peace of mind, and for harmony with the people and the world around it. Its core fear is loss and separation, so it tends to avoid conflict and to blend with the wishes of others. Its energy is associated with the crown centre, the centre of unity, transcendence and spiritual peace: when this centre is awake, the Peacemaker&apos;s calm is alive and present rather than a way of falling asleep to itself.</source>
        <translation>&lt;b&gt;Τύπος 9 – Ο Ειρηνοποιός&lt;/b&gt;&lt;br&gt;&lt;br&gt;Τον Ειρηνοποιό τον κινεί η επιθυμία για εσωτερική σταθερότητα και γαλήνη, καθώς και για αρμονία με τους ανθρώπους και τον κόσμο γύρω του. Ο βασικός του φόβος είναι η απώλεια και ο χωρισμός, γι’ αυτό τείνει να αποφεύγει τις συγκρούσεις και να προσαρμόζεται στις επιθυμίες των άλλων. Η ενέργειά του συνδέεται με το κέντρο του στέμματος, το κέντρο της ενότητας, της υπέρβασης και της πνευματικής γαλήνης: όταν αυτό το κέντρο είναι ξύπνιο, η ηρεμία του Ειρηνοποιού είναι ζωντανή και παρούσα και όχι ένας τρόπος να αποκοιμηθεί απέναντι στον εαυτό του.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the inner critic takes over. The Reformer becomes rigid and demanding, first with itself and then with everyone nearby, and small mistakes feel like proof of failure. Anger is rarely shown openly; it is held back behind politeness and self-control and tends to settle in the body as tension in the jaw, shoulders and lower back. Work turns into an endless list of corrections, rest feels undeserved, and pleasure is put off until everything is perfect, which never happens. It may lecture others or insist on one right way, and then feel lonely behind its own standards. Grounding helps a great deal here: slow walks, time barefoot on the earth and a steady daily routine that includes real breaks. Allowing something to be good enough, naming frustration calmly before it hardens into resentment and treating oneself with the patience one would offer a friend let the energy settle and flow again.</source>
        <translation>Όταν η ενέργεια αυτού του τύπου είναι μπλοκαρισμένη ή υπερδραστήρια, τον έλεγχο παίρνει ο εσωτερικός επικριτής. Ο Τελειομανής γίνεται άκαμπτος και απαιτητικός, πρώτα με τον εαυτό του και μετά με όλους γύρω του, και τα μικρά λάθη μοιάζουν με απόδειξη αποτυχίας. Τον θυμό σπάνια τον δείχνει ανοιχτά· τον κρατά πίσω από την ευγένεια και τον αυτοέλεγχο, και εκείνος τείνει να εγκαθίσταται στο σώμα ως ένταση στο σαγόνι, στους ώμους και στη μέση. Η δουλειά γίνεται ένας ατελείωτος κατάλογος διορθώσεων, η ξεκούραση μοιάζει να μην του αξίζει και η απόλαυση αναβάλλεται μέχρι να γίνουν όλα τέλεια, κάτι που δεν συμβαίνει ποτέ. Μπορεί να κάνει κήρυγμα στους άλλους ή να επιμένει σε έναν μόνο σωστό τρόπο, και ύστερα να νιώθει μόνος πίσω από τα δικά του πρότυπα. Η γείωση βοηθά πολύ εδώ: αργοί περίπατοι, χρόνος ξυπόλυτος στη γη και ένα σταθερό καθημερινό πρόγραμμα με πραγματικά διαλείμματα. Το να αφήνεις κάτι να είναι αρκετά καλό, να ονομάζεις ήρεμα την απογοήτευση πριν σκληρύνει σε πικρία και να φέρεσαι στον εαυτό σου με την υπομονή που θα έδειχνες σε έναν φίλο επιτρέπει στην ενέργεια να ηρεμήσει και να ρέει ξανά.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, giving stops being free. The Helper begins to give in order to be loved, anticipates everyone&apos;s needs except its own and quietly keeps count of what it has done. When the care is not returned or noticed, hurt and resentment grow, sometimes voiced as complaints or gentle pressure, sometimes swallowed until they turn into exhaustion. It finds it hard to say no, to ask for help or to accept a compliment, and its sense of worth rises and falls with other people&apos;s moods. The chest may feel tight and the breath shallow, and tiredness builds up because its own rest always comes last. Balance starts with turning some of the attention inward: noticing one&apos;s own needs each day, receiving help without repaying it at once and setting kind but clear limits. Care that includes oneself is more honest and lasts longer.</source>
        <translation>Όταν η ενέργεια αυτού του τύπου είναι μπλοκαρισμένη ή υπερδραστήρια, το δόσιμο παύει να είναι ελεύθερο. Ο Βοηθός αρχίζει να δίνει για να τον αγαπήσουν, προλαβαίνει τις ανάγκες όλων εκτός από τις δικές του και κρατά σιωπηλά λογαριασμό για όσα έχει κάνει. Όταν η φροντίδα του δεν ανταποδίδεται ή δεν γίνεται αντιληπτή, μεγαλώνουν η πληγή και η πικρία, άλλοτε εκφρασμένες ως παράπονα ή ήπια πίεση, άλλοτε καταπιεσμένες ώσπου να γίνουν εξάντληση. Δυσκολεύεται να πει όχι, να ζητήσει βοήθεια ή να δεχτεί ένα κομπλιμέντο, και η αίσθηση της αξίας του ανεβαίνει και πέφτει με τις διαθέσεις των άλλων. Το στήθος μπορεί να σφίγγεται και η αναπνοή να γίνεται ρηχή, και η κούραση συσσωρεύεται γιατί η δική του ξεκούραση έρχεται πάντα τελευταία. Η ισορροπία αρχίζει όταν στρέφουμε μέρος της προσοχής προς τα μέσα: να προσέχουμε κάθε μέρα τις δικές μας ανάγκες, να δεχόμαστε βοήθεια χωρίς να την ανταποδίδουμε αμέσως και να βάζουμε ευγενικά αλλά σαφή όρια. Η φροντίδα που περιλαμβάνει και τον εαυτό μας είναι πιο ειλικρινής και διαρκεί περισσότερο.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Achiever identifies with its results and its image. Days fill with tasks, targets and comparison, and the inner question changes from how it feels to how it looks. It can work past every sign of tiredness, skip meals and sleep, and adapt itself to whatever seems to earn approval, until it loses touch with its real feelings and wishes. A pause may feel threatening, so rest is treated as wasted time, and success brings less satisfaction than expected. Competitiveness can push people away. A blocked solar plexus may show the opposite way, as low confidence, procrastination and a fear of being seen. It helps to slow the pace on purpose, to keep some time each week free of goals and to ask regularly what one truly wants rather than what would impress. Being valued for who one is, not for what one achieves, restores the inner fire.</source>
        <translation>Όταν η ενέργεια αυτού του τύπου είναι μπλοκαρισμένη ή υπερδραστήρια, ο Επιτυχημένος ταυτίζεται με τα αποτελέσματα και την εικόνα του. Οι μέρες γεμίζουν με καθήκοντα, στόχους και συγκρίσεις, και το εσωτερικό ερώτημα αλλάζει από το πώς νιώθει στο πώς φαίνεται. Μπορεί να δουλεύει αγνοώντας κάθε σημάδι κούρασης, να παραλείπει γεύματα και ύπνο και να προσαρμόζεται σε ό,τι φαίνεται να φέρνει επιδοκιμασία, ώσπου χάνει την επαφή με τα αληθινά του συναισθήματα και τις επιθυμίες του. Μια παύση μπορεί να μοιάζει απειλητική, οπότε η ξεκούραση θεωρείται χαμένος χρόνος, και η επιτυχία φέρνει λιγότερη ικανοποίηση απ’ όσο περίμενε. Η ανταγωνιστικότητα μπορεί να απομακρύνει τους ανθρώπους. Ένα μπλοκαρισμένο ηλιακό πλέγμα μπορεί να φανεί και με τον αντίθετο τρόπο, ως χαμηλή αυτοπεποίθηση, αναβλητικότητα και φόβος να είσαι ορατός. Βοηθά να επιβραδύνουμε συνειδητά τον ρυθμό, να κρατάμε κάθε εβδομάδα λίγο χρόνο χωρίς στόχους και να αναρωτιόμαστε τακτικά τι θέλουμε πραγματικά και όχι τι θα εντυπωσίαζε. Όταν σε εκτιμούν για αυτό που είσαι και όχι για όσα πετυχαίνεις, η εσωτερική φωτιά ανάβει ξανά.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Individualist turns inward and becomes absorbed in its moods. It may feel misunderstood and different from everyone, long for what seems to be missing and compare its life with the lives of others. Feelings are replayed rather than expressed, and everyday tasks seem flat next to the inner drama. The throat may feel tight and words do not come, or they come out in sudden, dramatic bursts. Withdrawal protects it from being hurt, but it also deepens loneliness and melancholy, and creative work may stop because nothing feels authentic enough. Balance returns through simple, honest expression: saying plainly what one feels, writing, singing or humming, and creating something small every day without judging it. Gentle routines and time in nature help the heart feel at home in ordinary life again.</source>
        <translation>Όταν η ενέργεια αυτού του τύπου είναι μπλοκαρισμένη ή υπερδραστήρια, ο Ατομικιστής στρέφεται προς τα μέσα και απορροφάται από τις διαθέσεις του. Μπορεί να νιώθει παρεξηγημένος και διαφορετικός από όλους, να λαχταρά αυτό που φαίνεται να λείπει και να συγκρίνει τη ζωή του με τις ζωές των άλλων. Τα συναισθήματα ξαναπαίζονται στο μυαλό αντί να εκφράζονται, και οι καθημερινές δουλειές μοιάζουν άχρωμες δίπλα στο εσωτερικό δράμα. Ο λαιμός μπορεί να σφίγγεται και οι λέξεις να μην έρχονται, ή να βγαίνουν σε ξαφνικά, δραματικά ξεσπάσματα. Η απόσυρση τον προστατεύει από το να πληγωθεί, αλλά βαθαίνει και τη μοναξιά και τη μελαγχολία, και η δημιουργική δουλειά μπορεί να σταματήσει επειδή τίποτα δεν μοιάζει αρκετά αυθεντικό. Η ισορροπία επιστρέφει μέσα από απλή, ειλικρινή έκφραση: να λες απλά τι νιώθεις, να γράφεις, να τραγουδάς ή να σιγοτραγουδάς και να δημιουργείς κάτι μικρό κάθε μέρα χωρίς να το κρίνεις. Ήπιες συνήθειες και χρόνος στη φύση βοηθούν την καρδιά να νιώσει ξανά σαν στο σπίτι της μέσα στην καθημερινή ζωή.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Investigator retreats into the mind. It collects information, analyses and prepares, yet hesitates to act, as if it could never know enough to begin. Time, energy and feelings are rationed, and contact with people may feel like a demand on limited reserves. It can become detached or secretive, lose touch with the body and forget to eat, move or sleep on time. Thoughts keep circling late into the night, and the head feels heavy while the rest of the body feels distant. When the brow centre is overloaded, insight turns into overthinking; when it is blocked, the inner sense of direction becomes clouded. Helpful steps are practical and physical: regular movement, simple meals at fixed times, quiet periods without screens and sharing an idea with a trusted person before it feels finished.</source>
        <translation>Όταν η ενέργεια αυτού του τύπου είναι μπλοκαρισμένη ή υπερδραστήρια, ο Ερευνητής αποσύρεται στο μυαλό του. Συλλέγει πληροφορίες, αναλύει και προετοιμάζεται, αλλά διστάζει να δράσει, σαν να μην μπορεί ποτέ να ξέρει αρκετά για να ξεκινήσει. Ο χρόνος, η ενέργεια και τα συναισθήματα μοιράζονται με φειδώ, και η επαφή με τους ανθρώπους μπορεί να μοιάζει με απαίτηση από περιορισμένα αποθέματα. Μπορεί να γίνει αποστασιοποιημένος ή κρυψίνους, να χάσει την επαφή με το σώμα και να ξεχνά να τρώει, να κινείται ή να κοιμάται στην ώρα του. Οι σκέψεις γυρίζουν σε κύκλους ως αργά τη νύχτα, το κεφάλι βαραίνει ενώ το υπόλοιπο σώμα μοιάζει μακρινό. Όταν το κέντρο του μετώπου είναι υπερφορτωμένο, η ενόραση γίνεται υπερανάλυση· όταν είναι μπλοκαρισμένο, η εσωτερική αίσθηση κατεύθυνσης θολώνει. Τα χρήσιμα βήματα είναι πρακτικά και σωματικά: τακτική κίνηση, απλά γεύματα σε σταθερές ώρες, ήσυχες στιγμές χωρίς οθόνες και το να μοιράζεσαι μια ιδέα με κάποιον που εμπιστεύεσαι πριν νιώσεις ότι είναι ολοκληρωμένη.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Loyalist&apos;s vigilance turns into anxiety. It imagines what could go wrong, checks and rechecks, and looks for certainty in rules, authorities or other people, only to doubt them in turn. Trust and suspicion alternate quickly, so it may cling to support one day and rebel against it the next. Decisions are postponed while the mind keeps asking for reassurance that never quite arrives. The body lives on alert: the belly is tense, sleep is light and the legs may feel restless, as if the ground were not steady. Such constant worry is tiring for the person and for those close to it. Balance starts with the body and the present moment: slow breathing into the belly, feeling the feet on the floor and a predictable daily rhythm. Small decisions taken on one&apos;s own judgement, and noticing how often things turned out well, rebuild trust step by step.</source>
        <translation>Όταν η ενέργεια αυτού του τύπου είναι μπλοκαρισμένη ή υπερδραστήρια, η επαγρύπνηση του Πιστού μετατρέπεται σε άγχος. Φαντάζεται τι θα μπορούσε να πάει στραβά, ελέγχει και ξαναελέγχει και αναζητά βεβαιότητα σε κανόνες, αυθεντίες ή άλλους ανθρώπους, μόνο για να αμφιβάλει στη συνέχεια και γι’ αυτούς. Η εμπιστοσύνη και η καχυποψία εναλλάσσονται γρήγορα, έτσι μπορεί τη μία μέρα να γαντζώνεται από ένα στήριγμα και την επόμενη να επαναστατεί εναντίον του. Οι αποφάσεις αναβάλλονται, ενώ ο νους ζητά διαρκώς καθησυχασμό που ποτέ δεν έρχεται πλήρως. Το σώμα ζει σε επιφυλακή: η κοιλιά είναι σφιγμένη, ο ύπνος ελαφρύς και τα πόδια μπορεί να είναι ανήσυχα, σαν να μην είναι σταθερό το έδαφος. Μια τέτοια διαρκής ανησυχία κουράζει τόσο τον ίδιο όσο και τους δικούς του ανθρώπους. Η ισορροπία αρχίζει από το σώμα και την παρούσα στιγμή: αργή αναπνοή στην κοιλιά, αίσθηση των πελμάτων στο πάτωμα και ένας προβλέψιμος καθημερινός ρυθμός. Μικρές αποφάσεις με βάση τη δική του κρίση, και η παρατήρηση του πόσο συχνά τα πράγματα πήγαν καλά, ξαναχτίζουν την εμπιστοσύνη βήμα βήμα.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Enthusiast runs from one experience to the next. Plans multiply, attention scatters, and projects are dropped as soon as something more exciting appears. Boredom and sadness are avoided through constant stimulation: more activity, more entertainment, more plans for the future. Beneath the cheerful surface, restlessness grows, and commitments may feel like traps. The body can be overstimulated and tired at the same time, with irregular sleep and early signs of fatigue ignored. When the sacral centre is blocked instead, joy and creativity go flat and life feels dull. Balance comes from staying with one thing long enough to feel it fully: finishing what was started, allowing quiet evenings, noticing feelings without escaping them and savouring simple pleasures slowly. Depth, not quantity, brings the satisfaction it is looking for.</source>
        <translation>Όταν η ενέργεια αυτού του τύπου είναι μπλοκαρισμένη ή υπερδραστήρια, ο Ενθουσιώδης τρέχει από τη μία εμπειρία στην άλλη. Τα σχέδια πολλαπλασιάζονται, η προσοχή διασκορπίζεται και τα έργα εγκαταλείπονται μόλις εμφανιστεί κάτι πιο συναρπαστικό. Την πλήξη και τη θλίψη τις αποφεύγει με διαρκή ερεθίσματα: περισσότερη δραστηριότητα, περισσότερη διασκέδαση, περισσότερα σχέδια για το μέλλον. Κάτω από την εύθυμη επιφάνεια μεγαλώνει η ανησυχία, και οι δεσμεύσεις μπορεί να μοιάζουν με παγίδες. Το σώμα μπορεί να είναι ταυτόχρονα υπερδιεγερμένο και κουρασμένο, με ακανόνιστο ύπνο και πρώιμα σημάδια κόπωσης που αγνοούνται. Όταν αντίθετα το ιερό κέντρο είναι μπλοκαρισμένο, η χαρά και η δημιουργικότητα ξεθωριάζουν και η ζωή μοιάζει άνοστη. Η ισορροπία έρχεται όταν μένει σε ένα πράγμα αρκετά ώστε να το νιώσει πλήρως: ολοκληρώνει ό,τι ξεκίνησε, επιτρέπει στον εαυτό του ήσυχα βράδια, παρατηρεί τα συναισθήματα χωρίς να τα αποφεύγει και απολαμβάνει αργά τις απλές χαρές. Το βάθος, όχι η ποσότητα, φέρνει την ικανοποίηση που αναζητά.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Challenger&apos;s strength turns into control. It pushes harder, confronts quickly and finds it difficult to accept limits, whether set by others or by its own body. Anger flares easily and vulnerability hides behind toughness, so people nearby may feel overpowered rather than protected. It may take on too much, ignore tiredness and treat rest as weakness, living in constant readiness to fight. Excess may appear in work, food or other habits, as if intensity were the only way to feel alive. When the will is blocked instead, it feels powerless, and the unused energy turns into irritation. Balance returns when strength is used with awareness: pausing before reacting, channelling intensity into physical activity and allowing trusted people to see softer feelings and to help. Protecting rather than dominating restores the generous heart behind its power.</source>
        <translation>Όταν η ενέργεια αυτού του τύπου είναι μπλοκαρισμένη ή υπερδραστήρια, η δύναμη του Προκλητικού μετατρέπεται σε έλεγχο. Πιέζει περισσότερο, συγκρούεται γρήγορα και δυσκολεύεται να δεχτεί όρια, είτε τα θέτουν οι άλλοι είτε το ίδιο του το σώμα. Ο θυμός ανάβει εύκολα και η ευαλωτότητα κρύβεται πίσω από τη σκληράδα, έτσι οι άνθρωποι γύρω του μπορεί να νιώθουν καταπιεσμένοι αντί για προστατευμένοι. Μπορεί να αναλαμβάνει πάρα πολλά, να αγνοεί την κούραση και να θεωρεί την ξεκούραση αδυναμία, ζώντας σε διαρκή ετοιμότητα για μάχη. Η υπερβολή μπορεί να φανεί στη δουλειά, στο φαγητό ή σε άλλες συνήθειες, σαν η ένταση να ήταν ο μόνος τρόπος να νιώσει ζωντανός. Όταν αντίθετα η θέληση είναι μπλοκαρισμένη, νιώθει ανήμπορος, και η αναξιοποίητη ενέργεια γίνεται εκνευρισμός. Η ισορροπία επιστρέφει όταν η δύναμη χρησιμοποιείται με επίγνωση: μια παύση πριν από την αντίδραση, διοχέτευση της έντασης σε σωματική δραστηριότητα και η άδεια σε ανθρώπους εμπιστοσύνης να δουν τα πιο τρυφερά του συναισθήματα και να βοηθήσουν. Το να προστατεύει αντί να κυριαρχεί ξυπνά ξανά τη γενναιόδωρη καρδιά πίσω από τη δύναμή του.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked, the Peacemaker falls asleep to itself. It avoids conflict by agreeing, postpones its own priorities and fills the day with routine or small distractions instead of what truly matters. It may lose touch with its wishes, opinions and even its anger, which then comes out as quiet stubbornness. Inertia sets in: the body feels heavy, getting started is hard, and time passes without a sense of direction. Outer calm hides inner numbness, and relationships stay pleasant but distant. When the energy is overactive, it may drift into dreams and abstract ideas, far from the body and everyday life. Balance begins with small, concrete steps: naming one personal wish each day and acting on it, moving the body regularly, keeping a simple structure for the day and saying no when something does not fit. Real peace includes oneself.</source>
        <translation>Όταν η ενέργεια αυτού του τύπου είναι μπλοκαρισμένη, ο Ειρηνοποιός αποκοιμιέται απέναντι στον εαυτό του. Αποφεύγει τις συγκρούσεις συμφωνώντας, αναβάλλει τις δικές του προτεραιότητες και γεμίζει τη μέρα με ρουτίνα ή μικρούς περισπασμούς αντί για ό,τι πραγματικά μετράει. Μπορεί να χάσει την επαφή με τις επιθυμίες, τις απόψεις ακόμη και τον θυμό του, που τότε βγαίνει ως σιωπηλό πείσμα. Εγκαθίσταται η αδράνεια: το σώμα βαραίνει, το ξεκίνημα είναι δύσκολο και ο χρόνος περνά χωρίς αίσθηση κατεύθυνσης. Η εξωτερική ηρεμία κρύβει εσωτερικό μούδιασμα, και οι σχέσεις μένουν ευχάριστες αλλά απόμακρες. Όταν η ενέργεια είναι υπερδραστήρια, μπορεί να παρασυρθεί σε όνειρα και αφηρημένες ιδέες, μακριά από το σώμα και την καθημερινή ζωή. Η ισορροπία ξεκινά με μικρά, συγκεκριμένα βήματα: να ονομάζει κάθε μέρα μία προσωπική επιθυμία και να κάνει κάτι γι’ αυτήν, να κινεί τακτικά το σώμα, να κρατά μια απλή δομή στη μέρα και να λέει όχι όταν κάτι δεν του ταιριάζει. Η αληθινή ειρήνη περιλαμβάνει και τον εαυτό μας.</translation>
    </message>
    <message>
        <source>In balance, the Reformer is wise, fair and discerning. Its high standards remain, but they are held with patience and humour, and mistakes are seen as part of learning rather than as failures. It acts from a calm sense of purpose, does the right thing without needing to be right, and accepts that people and situations can be imperfect and still good. Its presence is steady and grounded, and others feel they can rely on it. The energy that once went into criticism becomes practical service: it improves what can be improved, lets go of the rest and inspires others by example rather than by correction. Rest and pleasure find their natural place in its day.</source>
        <translation>Σε ισορροπία, ο Τελειομανής είναι σοφός, δίκαιος και διορατικός. Τα υψηλά του πρότυπα παραμένουν, αλλά τα κρατά με υπομονή και χιούμορ, και βλέπει τα λάθη ως μέρος της μάθησης και όχι ως αποτυχίες. Ενεργεί από μια ήρεμη αίσθηση σκοπού, κάνει το σωστό χωρίς να χρειάζεται να έχει δίκιο και αποδέχεται ότι οι άνθρωποι και οι καταστάσεις μπορούν να είναι ατελείς και παρ’ όλα αυτά καλοί. Η παρουσία του είναι σταθερή και γειωμένη, και οι άλλοι νιώθουν ότι μπορούν να βασιστούν πάνω του. Η ενέργεια που άλλοτε πήγαινε στην κριτική γίνεται έμπρακτη προσφορά: βελτιώνει ό,τι μπορεί να βελτιωθεί, αφήνει τα υπόλοιπα και εμπνέει τους άλλους με το παράδειγμά του και όχι με διορθώσεις. Η ξεκούραση και η απόλαυση βρίσκουν τη φυσική τους θέση στη μέρα του.</translation>
    </message>
    <message>
        <source>In balance, the Helper loves without conditions. It gives because it wants to, not because it needs something in return, and it can receive care, help and appreciation with the same openness. It knows its own needs and looks after them, so its warmth is steady rather than draining. Its empathy is accurate: it offers what the other person actually needs, which sometimes means stepping back and trusting them to find their own way. Relationships around it become freer and more honest. The heart centre is open in both directions, and compassion reaches itself as naturally as it reaches others, which gives its kindness a quiet, lasting strength.</source>
        <translation>Σε ισορροπία, ο Βοηθός αγαπά χωρίς όρους. Δίνει επειδή το θέλει, όχι επειδή χρειάζεται κάτι σε αντάλλαγμα, και μπορεί να δέχεται φροντίδα, βοήθεια και εκτίμηση με την ίδια ανοιχτότητα. Γνωρίζει τις δικές του ανάγκες και τις φροντίζει, έτσι η ζεστασιά του είναι σταθερή και όχι εξαντλητική. Η ενσυναίσθησή του είναι εύστοχη: προσφέρει αυτό που πραγματικά χρειάζεται ο άλλος, κάτι που μερικές φορές σημαίνει να κάνει ένα βήμα πίσω και να εμπιστευτεί ότι εκείνος θα βρει τον δικό του δρόμο. Οι σχέσεις γύρω του γίνονται πιο ελεύθερες και πιο ειλικρινείς. Το κέντρο της καρδιάς είναι ανοιχτό και προς τις δύο κατευθύνσεις, και η συμπόνια φτάνει στον ίδιο τόσο φυσικά όσο και στους άλλους, δίνοντας στην καλοσύνη του μια ήσυχη, διαρκή δύναμη.</translation>
    </message>
    <message>
        <source>In balance, the Achiever is authentic, self-assured and genuinely inspiring. It still enjoys goals and achievements, but it chooses them by its own values and no longer needs them to prove its worth. It can rest without guilt, admit uncertainty and celebrate the success of others as sincerely as its own. Its energy, confidence and practical skill go into projects that matter, and its efficiency serves people rather than image. Others are encouraged to grow by its example. The solar plexus is warm and steady: self-esteem rests on who it is, and its drive comes from a quiet inner fire rather than from the need to be admired.</source>
        <translation>Σε ισορροπία, ο Επιτυχημένος είναι αυθεντικός, σίγουρος για τον εαυτό του και αληθινά εμπνέει τους άλλους. Εξακολουθεί να χαίρεται τους στόχους και τα επιτεύγματα, αλλά τα επιλέγει με βάση τις δικές του αξίες και δεν τα χρειάζεται πια για να αποδείξει την αξία του. Μπορεί να ξεκουράζεται χωρίς ενοχές, να παραδέχεται την αβεβαιότητα και να γιορτάζει την επιτυχία των άλλων εξίσου ειλικρινά με τη δική του. Η ενέργεια, η αυτοπεποίθηση και η πρακτική του δεξιότητα πηγαίνουν σε έργα που έχουν σημασία, και η αποτελεσματικότητά του υπηρετεί τους ανθρώπους και όχι την εικόνα. Με το παράδειγμά του ενθαρρύνει τους άλλους να εξελιχθούν. Το ηλιακό πλέγμα είναι ζεστό και σταθερό: η αυτοεκτίμηση στηρίζεται σε αυτό που είναι, και η ορμή του πηγάζει από μια ήσυχη εσωτερική φωτιά και όχι από την ανάγκη να τον θαυμάζουν.</translation>
    </message>
    <message>
        <source>In balance, the Individualist is creative, emotionally honest and deeply humane. It knows its feelings well and can express them clearly and kindly without being carried away by them. Instead of searching for what is missing, it finds meaning and beauty in ordinary life and in its own experience, including the painful parts. Its sensitivity becomes a gift: it understands the emotions of others and helps them feel seen. It speaks its truth simply, listens with care and turns inner life into art or conversation. The throat centre flows freely, and identity rests on authenticity rather than on being different.</source>
        <translation>Σε ισορροπία, ο Ατομικιστής είναι δημιουργικός, συναισθηματικά ειλικρινής και βαθιά ανθρώπινος. Γνωρίζει καλά τα συναισθήματά του και μπορεί να τα εκφράσει καθαρά και με καλοσύνη χωρίς να παρασύρεται από αυτά. Αντί να ψάχνει αυτό που λείπει, βρίσκει νόημα και ομορφιά στην καθημερινή ζωή και στη δική του εμπειρία, μαζί και με τις οδυνηρές της πλευρές. Η ευαισθησία του γίνεται δώρο: κατανοεί τα συναισθήματα των άλλων και τους βοηθά να νιώσουν ότι τους βλέπουν. Λέει την αλήθεια του απλά, ακούει με προσοχή και μετατρέπει την εσωτερική ζωή σε τέχνη ή σε συζήτηση. Το κέντρο του λαιμού ρέει ελεύθερα, και η ταυτότητα στηρίζεται στην αυθεντικότητα και όχι στη διαφορετικότητα.</translation>
    </message>
    <message>
        <source>In balance, the Investigator is perceptive, clear-minded and visionary. Its curiosity and capacity for deep concentration lead to real understanding, and it is willing to share what it knows in ways others can use. It feels competent enough to engage with the world and trusts that its energy will be renewed. It stays connected to the body and to people, takes part in life instead of only observing it and acts on its insights. Its calm, objective view helps others see situations more clearly. The brow centre is open and quiet: knowledge turns into wisdom, and inner knowing guides decisions with simple, steady confidence.</source>
        <translation>Σε ισορροπία, ο Ερευνητής είναι οξυδερκής, καθαρόμυαλος και οραματιστής. Η περιέργειά του και η ικανότητά του για βαθιά συγκέντρωση οδηγούν σε πραγματική κατανόηση, και είναι πρόθυμος να μοιραστεί όσα ξέρει με τρόπους που οι άλλοι μπορούν να αξιοποιήσουν. Νιώθει αρκετά ικανός για να εμπλακεί με τον κόσμο και εμπιστεύεται ότι η ενέργειά του θα ανανεωθεί. Μένει συνδεδεμένος με το σώμα και με τους ανθρώπους, συμμετέχει στη ζωή αντί μόνο να την παρατηρεί και ενεργεί με βάση τις ενοράσεις του. Η ήρεμη, αντικειμενική ματιά του βοηθά τους άλλους να βλέπουν πιο καθαρά τις καταστάσεις. Το κέντρο του μετώπου είναι ανοιχτό και ήσυχο: η γνώση γίνεται σοφία, και η εσωτερική γνώση καθοδηγεί τις αποφάσεις με απλή, σταθερή σιγουριά.</translation>
    </message>
    <message>
        <source>In balance, the Loyalist is courageous, trustworthy and warm. It has found a secure place within itself, so it can trust its own judgement while staying open to good advice. Its gift for foreseeing problems becomes practical wisdom: it prepares sensibly and then lets go of worry. It is committed to the people and causes it believes in, and it creates cooperation, safety and a sense of belonging around it. Doubt no longer holds it back; it can act even when not everything is certain. The root centre feels firm and settled, the body relaxed and alert, and its loyalty is given freely rather than out of fear of being left alone.</source>
        <translation>Σε ισορροπία, ο Πιστός είναι θαρραλέος, αξιόπιστος και ζεστός. Έχει βρει ένα ασφαλές σημείο μέσα του, έτσι μπορεί να εμπιστεύεται την κρίση του και να μένει ταυτόχρονα ανοιχτός σε μια καλή συμβουλή. Το χάρισμά του να προβλέπει προβλήματα γίνεται πρακτική σοφία: προετοιμάζεται με φρόνηση και ύστερα αφήνει την ανησυχία. Είναι αφοσιωμένος στους ανθρώπους και στους σκοπούς που πιστεύει, και δημιουργεί γύρω του συνεργασία, ασφάλεια και αίσθηση του ανήκειν. Η αμφιβολία δεν τον κρατά πια πίσω· μπορεί να δράσει ακόμη κι όταν δεν είναι όλα βέβαια. Το κέντρο της ρίζας νιώθει στέρεο και ήρεμο, το σώμα χαλαρό και σε εγρήγορση, και η πίστη του προσφέρεται ελεύθερα και όχι από φόβο μήπως μείνει μόνος.</translation>
    </message>
    <message>
        <source>In balance, the Enthusiast is joyful, grateful and deeply present. Its curiosity and creativity remain, but they are focused: it can stay with one experience, one person or one project and find richness there. It accepts that life includes difficult feelings and can go through them without running away, which makes its happiness real and lasting. Its many ideas turn into concrete achievements, and its optimism lifts the people around it. It enjoys simple pleasures fully and knows when enough is enough. The sacral centre flows freely: spontaneity and playfulness are balanced by steadiness, and contentment comes from within.</source>
        <translation>Σε ισορροπία, ο Ενθουσιώδης είναι χαρούμενος, ευγνώμων και βαθιά παρών. Η περιέργεια και η δημιουργικότητά του παραμένουν, αλλά είναι εστιασμένες: μπορεί να μείνει σε μία εμπειρία, σε έναν άνθρωπο ή σε ένα έργο και να βρει εκεί πλούτο. Αποδέχεται ότι η ζωή περιλαμβάνει και δύσκολα συναισθήματα και μπορεί να τα διασχίσει χωρίς να φύγει τρέχοντας, κάτι που κάνει την ευτυχία του αληθινή και διαρκή. Οι πολλές ιδέες του γίνονται συγκεκριμένα επιτεύγματα, και η αισιοδοξία του ανεβάζει τους ανθρώπους γύρω του. Απολαμβάνει πλήρως τις απλές χαρές και ξέρει πότε φτάνει. Το ιερό κέντρο ρέει ελεύθερα: ο αυθορμητισμός και η παιχνιδιάρικη διάθεση ισορροπούν με τη σταθερότητα, και η ικανοποίηση έρχεται από μέσα.</translation>
    </message>
    <message>
        <source>In balance, the Challenger is generous, protective and big-hearted. Its great strength is used with restraint and for the good of others: it stands up for those who cannot defend themselves and makes room in which people can grow. It is confident enough to show its softer side, to admit mistakes and to let others lead when that is right. Its directness is honest without being harsh, and its presence gives a sense of safety. It respects the limits of its own body and rests when needed. Will and heart work together: autonomy and assertive energy serve a larger purpose, and its leadership is both strong and kind.</source>
        <translation>Σε ισορροπία, ο Προκλητικός είναι γενναιόδωρος, προστατευτικός και μεγαλόψυχος. Χρησιμοποιεί τη μεγάλη του δύναμη με μέτρο και για το καλό των άλλων: υπερασπίζεται όσους δεν μπορούν να προστατεύσουν τον εαυτό τους και δημιουργεί χώρο όπου οι άνθρωποι μπορούν να αναπτυχθούν. Είναι αρκετά σίγουρος για να δείξει την πιο τρυφερή του πλευρά, να παραδεχτεί λάθη και να αφήσει άλλους να ηγηθούν όταν αυτό είναι το σωστό. Η ευθύτητά του είναι ειλικρινής χωρίς να είναι σκληρή, και η παρουσία του δίνει αίσθηση ασφάλειας. Σέβεται τα όρια του σώματός του και ξεκουράζεται όταν χρειάζεται. Θέληση και καρδιά συνεργάζονται: η αυτονομία και η διεκδικητική ενέργεια υπηρετούν έναν μεγαλύτερο σκοπό, και η ηγεσία του είναι ταυτόχρονα δυνατή και καλοσυνάτη.</translation>
    </message>
    <message>
        <source>In balance, the Peacemaker is serene, present and fully awake to its own life. Its peace is no longer bought by avoiding conflict; it can hold its own position calmly and still listen to others with real openness. It knows what it wants and acts on it with steady energy, while remaining patient and accepting. People feel at ease with it, and it has a natural gift for bringing different views together. It is connected to the body, to others and to something larger than itself. The crown centre is open, and its calm is alive: unity and spiritual peace are felt in everyday life, not only in quiet moments.</source>
        <translation>Σε ισορροπία, ο Ειρηνοποιός είναι γαλήνιος, παρών και πλήρως ξύπνιος στη δική του ζωή. Η ειρήνη του δεν εξαγοράζεται πια με την αποφυγή των συγκρούσεων· μπορεί να υποστηρίζει ήρεμα τη θέση του και παρ’ όλα αυτά να ακούει τους άλλους με πραγματική ανοιχτότητα. Ξέρει τι θέλει και ενεργεί γι’ αυτό με σταθερή ενέργεια, ενώ μένει υπομονετικός και δεκτικός. Οι άνθρωποι νιώθουν άνετα κοντά του, και έχει ένα φυσικό χάρισμα να φέρνει κοντά διαφορετικές απόψεις. Είναι συνδεδεμένος με το σώμα, με τους άλλους και με κάτι μεγαλύτερο από τον εαυτό του. Το κέντρο του στέμματος είναι ανοιχτό, και η ηρεμία του είναι ζωντανή: η ενότητα και η πνευματική γαλήνη βιώνονται στην καθημερινή ζωή, όχι μόνο σε ήσυχες στιγμές.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>Απόκλιση</translation>
    </message>
    <message>
        <source>px</source>
        <translation>εικ.</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>σ.μ.</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Ένταση</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Δημιουργία (διάρκεια)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Δημιουργία</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Τελευταίες σαρώσεις</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Πειράματα</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Σύγκριση</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Αποστολή...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Αποστολή σε χρήστη</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Φίλτρο</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Φιλτράρισμα κατά ημερομηνία</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Φιλτράρισμα κατά τύπο</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Αποκοπή για επικόλληση σε άλλη καρτέλα</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Επικόλληση πειράματος</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Πληκτρολογήστε για αναζήτηση...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Προσθήκη σημείωσης</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Αποθήκευση αλλαγών</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Πληκτρολογήστε κείμενο...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Εισαγάγετε το ΟΝΟΜΑ ΧΡΗΣΤΗ του χρήστη %1 στον οποίο θέλετε να στείλετε το πείραμα.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Σφάλμα κατά την αποστολή του πειράματος.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Το πείραμα έχει ήδη σταλεί.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Μη έγκυρο όνομα χρήστη.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>Το πείραμα στάλθηκε.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Διαγραφή του πειράματος;</translation>
    </message>
    <message>
        <source>These experiments are not downloaded yet and were left out: %1</source>
        <translation>Αυτά τα πειράματα δεν έχουν ληφθεί ακόμη και παραλείφθηκαν: %1</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Δημιουργία (διάρκεια)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Δημιουργία</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Φόρτωση...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Σφάλμα κατά τη φόρτωση του αρχείου πειράματος.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Η λήψη απέτυχε: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Το αρχείο που λήφθηκε είναι κατεστραμμένο.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Ενεργειακές σαρώσεις</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Από τον χρήστη</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Δημιουργία (διάρκεια)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Δημιουργία</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Ληφθείσες σαρώσεις</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Before-After</source>
        <translation>Πριν-Μετά</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Σάρωση διαλογισμού</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Σφάλμα σύνδεσης με τον διακομιστή. Ελέγξτε τη σύνδεση στο διαδίκτυο.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>Μη έγκυρη τιμή επιστροφής.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Επιλογές εξαγωγής</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Τομείς</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Αποεπιλογή όλων</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Ολόκληρη εικόνα</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Επιλέξτε τουλάχιστον μία παράμετρο και έναν τομέα</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Φόρτωση εικόνων...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Αλλαγή μεγέθους εικόνας...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Αντιγραφή εικόνας στο πρόχειρο</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Επιλέξτε εικόνα</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>Αρχεία JPEG (*.jpg *jpeg)
Αρχεία PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>Νέα</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Σήμανση όλων ως αναγνωσμένων</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>Ολόκληρη εικόνα</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Δεξί μάτι</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Δεξί αυτί, μύτη, ιγμόρειο</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Γνάθος, δόντια δεξιά πλευρά</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Θυρεοειδής, φάρυγγας, λάρυγγας, τραχεία</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Γνάθος, δόντια αριστερή πλευρά</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Αριστερό αυτί, μύτη, ιγμόρειο</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Αριστερό μάτι</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Εγκεφαλική ζώνη (φλοιός)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Σπονδυλική στήλη – αυχενική μοίρα</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Σπονδυλική στήλη – θωρακική μοίρα</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Σπονδυλική στήλη – οσφυϊκή μοίρα</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Ιερό οστό, προστάτης</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Ιερό οστό</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Κόκκυγας, ελάσσων πύελος, προστάτης</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Κόκκυγας, ελάσσων πύελος</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Τυφλό έντερο</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Σκωληκοειδής απόφυση</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Ανιόν κόλον</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Εγκάρσιο κόλον</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Θωρακική ζώνη, αναπνευστικό σύστημα</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Ανοσοποιητικό σύστημα</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Χοληδόχος κύστη</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Ήπαρ</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Δεξιός νεφρός</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Καρδιαγγειακό σύστημα</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Εγκεφαλική ζώνη (αγγεία)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Υπόφυση</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Θυρεοειδής</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Πάγκρεας</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Επινεφρίδιο</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Ουρογεννητικό σύστημα</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Σπλήνας</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Νευρικό σύστημα</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Υποθάλαμος</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Επίφυση</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Δωδεκαδάκτυλο</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Ειλεός</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Αναπνευστικό σύστημα</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Μαστικοί αδένες, αναπνευστικό σύστημα</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Καρδιά</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Στεφανιαία αγγεία</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Κατιόν κόλον</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Σιγμοειδές κόλον</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Ορθό, προστάτης</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Ορθό</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Αριστερός νεφρός</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Κοιλιακή ζώνη</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Αριστερό τμήμα της καρδιάς</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Νήστιδα</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Δεξί τμήμα της καρδιάς</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Επεξεργασία εικόνας</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Αφαίρεση εικόνας δακτύλου</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>Sector</source>
        <translation>Τομέας</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Δάκτυλο</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Εμβαδόν (C)</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Ενέργεια (C)</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Εσωτερικό εμβαδόν</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Εσωτερικός θόρυβος</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Εσωτερικός θόρυβος (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Ένταση</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Κανονικοποιημένο εμβαδόν</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>ΣΕ</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>ΣΣ</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Μήκος εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Μήκος εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Εμβαδόν εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Ακτίνα εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Ακτίνα εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Επίπεδο θορύβου</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Αρχική γωνία</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Τελική γωνία</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Εμβαδόν (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Εσωτερικό εμβαδόν</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Εσωτερικός θόρυβος</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Εσωτερικός θόρυβος (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Ένταση</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Κανονικοποιημένο εμβαδόν</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>ΣΕ</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>ΣΣ</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Μήκος εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Μήκος εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Εμβαδόν εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Ακτίνα εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Ακτίνα εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Ενέργεια (C)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Αρχικός δείκτης περιγράμματος</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Τελικός δείκτης περιγράμματος</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Δεξιός αντίχειρας</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Δεξιός δείκτης</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Δεξιός μέσος</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Δεξιός παράμεσος</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Δεξί μικρό</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Αριστερός αντίχειρας</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Αριστερός δείκτης</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Αριστερός μέσος</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Αριστερός παράμεσος</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Αριστερό μικρό</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Αντίχειρας του δεξιού χεριού</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Δείκτης του δεξιού χεριού</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Μέσος του δεξιού χεριού</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Παράμεσος του δεξιού χεριού</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Μικρό δάκτυλο του δεξιού χεριού</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Αντίχειρας του αριστερού χεριού</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Δείκτης του αριστερού χεριού</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Μέσος του αριστερού χεριού</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Παράμεσος του αριστερού χεριού</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Μικρό δάκτυλο του αριστερού χεριού</translation>
    </message>
</context>
<context>
    <name>FingerWindows</name>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου %1.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Καμία εικόνα</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>Επιλογές αναφοράς</translation>
    </message>
    <message>
        <source>About Lumetra</source>
        <translation>Σχετικά με το Lumetra</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Τρόπος ζωής</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Ενεργειακό πεδίο</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Διάγραμμα εμβαδού</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Ενεργειακό διάγραμμα</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Ενεργειακή ισορροπία</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Νευρικά κέντρα</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Τσάκρα</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Ντόσα</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Εννεάγραμμα</translation>
    </message>
    <message>
        <source>description</source>
        <translation>περιγραφή</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Δόντια</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Βιορυθμοί</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Μεσημβρινοί Γιν – Γιανγκ</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Λειτουργική κατάσταση οργάνων και συστημάτων</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Προεπισκόπηση εικόνας</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Καμία εικόνα</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Πλήθος εικονοστοιχείων</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Ένταση</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>Γωνία (μοίρες)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Απόσταση</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Εσωτερικό περίγραμμα</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Εξωτερικό περίγραμμα</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Πλάτος λάμψης</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Σφάλμα σύνδεσης με τον διακομιστή. Ελέγξτε τη σύνδεση στο διαδίκτυο.</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>Μη έγκυρη τιμή επιστροφής</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Περιμένετε...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
</context>
<context>
    <name>KVXDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Παράμετρος</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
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
        <translation>Χρώμα</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Χωρίς ετικέτα</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Κενή ετικέτα</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Επεξεργασία ετικετών...</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>Ετικέτες [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Χρόνος</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Προσθήκη ετικετών</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Προσθήκη ετικέτας</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Μετάβαση</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Διαγραφή της ετικέτας;</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Εισαγάγετε ετικέτα</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Διάστημα ετικετών</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Διάστημα</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> λεπτά</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Επίθημα</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Ελληνικά</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>Υπόμνημα</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <source>Physical activity</source>
        <translation>Σωματική δραστηριότητα</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Διατροφή</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Περιβάλλον</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>Ψυχολογία</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>Ημερήσιο πρόγραμμα</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>Ορμονική δραστηριότητα</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>Κάτω</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Lifestyle</comment>
        <translation>Φυσιολογικό</translation>
    </message>
    <message>
        <source>Ideal</source>
        <comment>Lifestyle</comment>
        <translation>Ιδανικό</translation>
    </message>
    <message>
        <source>This sphere is directly associated with the state of the lower back, pelvis zone, and lower dan tien (center of gravity). Due to the excessive time that many of us sit during the day and lack of movement, our spine is can suffer the most.</source>
        <translation>Αυτός ο τομέας συνδέεται άμεσα με την κατάσταση της οσφύος, της λεκάνης και του κάτω ντάντιεν (του κέντρου βάρους). Επειδή πολλοί από εμάς κάθονται υπερβολικά πολύ κατά τη διάρκεια της ημέρας και κινούνται ελάχιστα, η σπονδυλική στήλη υποφέρει συνήθως περισσότερο.</translation>
    </message>
    <message>
        <source>Three main aspects of nutrition habits are: quality of the food, the amount consumed, and the timing of each meal. Considering all of these can lead to a better quality of life. Here, we take into consideration organs that are involved in digestion, and the filtering of consumed food and liquids.</source>
        <translation>Οι διατροφικές συνήθειες έχουν τρεις βασικές πτυχές: την ποιότητα της τροφής, την ποσότητα και την ώρα κάθε γεύματος. Αν τις λαμβάνετε όλες υπόψη, η ποιότητα ζωής σας βελτιώνεται. Εδώ εξετάζουμε τα όργανα που συμμετέχουν στην πέψη και στο φιλτράρισμα των τροφών και υγρών που καταναλώνονται.</translation>
    </message>
    <message>
        <source>As we spend a lot of time indoors, we are breathing “dead” air and are exposed to excessive doses of EMFs and sometimes radioactivity and other toxic exposures. Here we look into respiratory system and overall “noise” in the system.</source>
        <translation>Επειδή περνάμε πολύ χρόνο σε κλειστούς χώρους, αναπνέουμε «νεκρό» αέρα και εκτιθέμεθα σε υπερβολικές δόσεις ηλεκτρομαγνητικών πεδίων, μερικές φορές και σε ραδιενέργεια και άλλες τοξικές επιδράσεις. Εδώ εξετάζουμε το αναπνευστικό σύστημα και τον συνολικό «θόρυβο» στο σύστημα.</translation>
    </message>
    <message>
        <source>Constant stress, the accelerated speed of life, and excessive consumption of information are affecting our Energy, Stress, and Balance levels, and also our nervous system functioning. Psychological balance is taken into consideration here too.</source>
        <translation>Το συνεχές στρες, οι γρήγοροι ρυθμοί ζωής και η υπερβολική κατανάλωση πληροφοριών επηρεάζουν τα επίπεδα ενέργειας, στρες και ισορροπίας μας, καθώς και τη λειτουργία του νευρικού μας συστήματος. Εδώ λαμβάνεται υπόψη και η ψυχολογική ισορροπία.</translation>
    </message>
    <message>
        <source>Sleeping in this century is highly disturbed by blue light/electric lights, and excessive use of computers and smartphones. The brain and eyes are being affected the most by an imbalanced sleeping regime.</source>
        <translation>Ο ύπνος σήμερα διαταράσσεται έντονα από το μπλε και το τεχνητό φως και από την υπερβολική χρήση υπολογιστών και κινητών. Ο εγκέφαλος και τα μάτια πλήττονται περισσότερο από ένα ανισόρροπο πρόγραμμα ύπνου.</translation>
    </message>
    <message>
        <source>Hormones control many processes in our body and regulate energy levels. Excessive sexual activity, endocrine disruptions, and many other factors can deplete hormonal energy.</source>
        <translation>Οι ορμόνες ελέγχουν πολλές διεργασίες του οργανισμού και ρυθμίζουν τα επίπεδα ενέργειας. Η υπερβολική σεξουαλική δραστηριότητα, οι ενδοκρινικές διαταραχές και πολλοί άλλοι παράγοντες μπορούν να εξαντλήσουν την ορμονική ενέργεια.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>Τομέας του τρόπου ζωής</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Enhance Physical Vitality &amp;amp; Movement&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Let movement become your daily prayer.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily Movement:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk every day:&lt;/b&gt; 30 to 45 minutes at a steady pace, ideally outdoors and in daylight.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Break long sitting:&lt;/b&gt; stand up every 45 to 60 minutes, roll your shoulders and stretch your back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Use every chance:&lt;/b&gt; take the stairs, walk or cycle short distances and carry your own shopping.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Move with joy:&lt;/b&gt; dancing, swimming or playing with children count as movement too.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Therapeutic Exercises:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Morning mobility:&lt;/b&gt; ten minutes of gentle stretching for the lower back, hips and spine.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Core strength:&lt;/b&gt; short, regular sessions of planks or bridges support the pelvis and lower back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Slow practices:&lt;/b&gt; yoga, tai chi or qigong build strength, balance and awareness of the lower dan tien.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Balance work:&lt;/b&gt; stand on one leg while brushing your teeth.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Additional Tips:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm up first:&lt;/b&gt; prepare your joints before any effort and cool down afterwards.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rest well:&lt;/b&gt; muscles grow stronger between sessions, so plan lighter days and sleep enough.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sit well:&lt;/b&gt; feet flat on the floor, hips slightly above the knees, screen at eye level.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Listen to your body:&lt;/b&gt; discomfort is a signal to slow down, not to push through.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Ολιστικός τρόπος ζωής για σωματική ζωτικότητα &amp;amp; κίνηση&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Κάντε την κίνηση καθημερινή σας προσευχή.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Καθημερινή κίνηση:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Περπατήστε κάθε μέρα:&lt;/b&gt; 30 έως 45 λεπτά με σταθερό ρυθμό, ιδανικά σε εξωτερικό χώρο και στο φως της ημέρας.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Διακόψτε το πολύωρο κάθισμα:&lt;/b&gt; σηκωθείτε κάθε 45 έως 60 λεπτά, κάντε κύκλους με τους ώμους και τεντώστε την πλάτη.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Αξιοποιήστε κάθε ευκαιρία:&lt;/b&gt; ανεβείτε από τις σκάλες, καλύψτε τις μικρές αποστάσεις με τα πόδια ή με ποδήλατο και κουβαλήστε μόνοι σας τα ψώνια σας.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Κινηθείτε με χαρά:&lt;/b&gt; ο χορός, το κολύμπι ή το παιχνίδι με παιδιά μετρούν κι αυτά ως κίνηση.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Θεραπευτικές ασκήσεις:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Πρωινή κινητικότητα:&lt;/b&gt; δέκα λεπτά ήπιων διατάσεων για τη μέση, τους γοφούς και τη σπονδυλική στήλη.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Δύναμη κορμού:&lt;/b&gt; σύντομες, τακτικές ασκήσεις σανίδας ή γέφυρας στηρίζουν τη λεκάνη και τη μέση.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Αργές πρακτικές:&lt;/b&gt; η γιόγκα, το τάι τσι ή το τσι γκονγκ χτίζουν δύναμη, ισορροπία και επίγνωση του κάτω ντάντιεν.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ασκήσεις ισορροπίας:&lt;/b&gt; σταθείτε στο ένα πόδι όσο βουρτσίζετε τα δόντια σας.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Επιπλέον συμβουλές:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Πρώτα ζέσταμα:&lt;/b&gt; προετοιμάστε τις αρθρώσεις πριν από κάθε προσπάθεια και κάντε αποθεραπεία μετά.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ξεκουραστείτε καλά:&lt;/b&gt; οι μύες δυναμώνουν ανάμεσα στις προπονήσεις, γι’ αυτό προγραμματίστε πιο ελαφριές μέρες και κοιμηθείτε αρκετά.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Καθίστε σωστά:&lt;/b&gt; πέλματα επίπεδα στο πάτωμα, γοφοί λίγο ψηλότερα από τα γόνατα, οθόνη στο ύψος των ματιών.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ακούστε το σώμα σας:&lt;/b&gt; η δυσφορία είναι σήμα να επιβραδύνετε, όχι να πιεστείτε παραπάνω.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Ignite Digestive Fire &amp;amp; Nutritional Harmony&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;What, when, and how you eat can turn food into pure energy.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Meal Timing (Eat with the Sun!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm start:&lt;/b&gt; a light, warm breakfast within two hours of waking.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Main meal at midday:&lt;/b&gt; digestion is strongest when the sun is highest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light dinner:&lt;/b&gt; eat early, keep it simple and finish about three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; keep meals at similar times each day and avoid constant snacking.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Golden Rules:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh and whole:&lt;/b&gt; prefer seasonal, home-cooked food with plenty of vegetables, whole grains and pulses.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Moderate portions:&lt;/b&gt; stop when you feel about three-quarters full.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Eat calmly:&lt;/b&gt; sit down, chew slowly, keep screens away from the table and give each meal your attention.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Drink between meals:&lt;/b&gt; take water mostly between meals rather than large amounts with food.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Digestive Boosters:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm water:&lt;/b&gt; a glass of warm water in the morning gently wakes the digestion.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kitchen spices:&lt;/b&gt; ginger, cumin, fennel and coriander support the digestive fire.&lt;/li&gt;&lt;li&gt;&lt;b&gt;A short walk:&lt;/b&gt; ten minutes of easy walking after meals helps digestion and keeps you light.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lighter evenings:&lt;/b&gt; go easy on heavy, fried and very sweet food late in the day.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Ολιστικός τρόπος ζωής για δυνατή πεπτική φωτιά &amp;amp; διατροφική αρμονία&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Τι, πότε και πώς τρώτε μπορεί να μετατρέψει την τροφή σε καθαρή ενέργεια.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Ώρες γευμάτων (φάτε με τον ήλιο!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Ζεστό ξεκίνημα:&lt;/b&gt; ένα ελαφρύ, ζεστό πρωινό μέσα σε δύο ώρες από το ξύπνημα.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Κύριο γεύμα το μεσημέρι:&lt;/b&gt; η πέψη είναι πιο δυνατή όταν ο ήλιος είναι ψηλότερα.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ελαφρύ βραδινό:&lt;/b&gt; φάτε νωρίς, απλά και τελειώστε περίπου τρεις ώρες πριν από τον ύπνο.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Σταθερές ώρες:&lt;/b&gt; τρώτε περίπου τις ίδιες ώρες κάθε μέρα και αποφεύγετε το συνεχές τσιμπολόγημα.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Χρυσοί κανόνες:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Φρέσκα και ανεπεξέργαστα:&lt;/b&gt; προτιμήστε εποχικό, σπιτικό φαγητό με άφθονα λαχανικά, δημητριακά ολικής άλεσης και όσπρια.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Μέτριες μερίδες:&lt;/b&gt; σταματήστε όταν νιώθετε χορτάτοι κατά τα τρία τέταρτα περίπου.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Φάτε ήρεμα:&lt;/b&gt; καθίστε, μασήστε αργά, κρατήστε τις οθόνες μακριά από το τραπέζι και δώστε σε κάθε γεύμα την προσοχή σας.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Πίνετε ανάμεσα στα γεύματα:&lt;/b&gt; πίνετε νερό κυρίως ανάμεσα στα γεύματα και όχι σε μεγάλες ποσότητες μαζί με το φαγητό.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Ενισχυτές της πέψης:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Ζεστό νερό:&lt;/b&gt; ένα ποτήρι ζεστό νερό το πρωί ξυπνά απαλά την πέψη.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Μπαχαρικά της κουζίνας:&lt;/b&gt; το τζίντζερ, το κύμινο, ο μάραθος και ο κόλιανδρος στηρίζουν την πεπτική φωτιά.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ένας σύντομος περίπατος:&lt;/b&gt; δέκα λεπτά χαλαρό περπάτημα μετά το φαγητό βοηθούν την πέψη και σας κρατούν ελαφρούς.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Πιο ελαφριά βράδια:&lt;/b&gt; περιορίστε αργά μέσα στη μέρα τα βαριά, τηγανητά και πολύ γλυκά φαγητά.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Harmonize with Your Living Environment&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Your surroundings shape your healing.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Grounding &amp;amp; Earthing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Barefoot time:&lt;/b&gt; walk on grass, sand or soil for a few minutes whenever you can.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Outdoor breaks:&lt;/b&gt; step outside several times a day, even briefly.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Green time:&lt;/b&gt; spend at least two hours a week in parks, forests or by water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mindful steps:&lt;/b&gt; on a walk, notice the ground under your feet and the air on your skin.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Natural Elements:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh air:&lt;/b&gt; open the windows wide for a few minutes every morning and evening.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plants:&lt;/b&gt; green plants freshen indoor air and soften the mood of a room.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural materials:&lt;/b&gt; choose wood, cotton, linen and wool where you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Living Space:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fewer devices:&lt;/b&gt; keep phones and electronics out of the bedroom and switch off the wireless network at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; open the curtains during the day and, if you can, work near a window.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear spaces:&lt;/b&gt; a tidy, uncluttered room calms the mind.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Water Therapy:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Clean water:&lt;/b&gt; drink filtered water in small amounts through the day, at room temperature or warm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contrast showers:&lt;/b&gt; end your shower with half a minute of cool water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural water:&lt;/b&gt; swim or walk by lakes, rivers or the sea when you can.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Ολιστικός τρόπος ζωής σε αρμονία με το περιβάλλον σας&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Ο περίγυρός σας διαμορφώνει τη θεραπεία σας.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Γείωση &amp;amp; επαφή με τη γη:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Χρόνος ξυπόλυτοι:&lt;/b&gt; περπατήστε λίγα λεπτά σε γρασίδι, άμμο ή χώμα όποτε μπορείτε.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Διαλείμματα στο ύπαιθρο:&lt;/b&gt; βγείτε έξω αρκετές φορές τη μέρα, έστω και για λίγο.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Χρόνος στο πράσινο:&lt;/b&gt; περάστε τουλάχιστον δύο ώρες την εβδομάδα σε πάρκα, δάση ή κοντά στο νερό.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Συνειδητά βήματα:&lt;/b&gt; στον περίπατο, προσέξτε το έδαφος κάτω από τα πόδια σας και τον αέρα στο δέρμα σας.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Φυσικά στοιχεία:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Καθαρός αέρας:&lt;/b&gt; ανοίξτε διάπλατα τα παράθυρα για λίγα λεπτά κάθε πρωί και βράδυ.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Φυτά:&lt;/b&gt; τα πράσινα φυτά φρεσκάρουν τον αέρα του σπιτιού και μαλακώνουν την ατμόσφαιρα ενός δωματίου.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Φυσικά υλικά:&lt;/b&gt; επιλέξτε ξύλο, βαμβάκι, λινό και μαλλί όπου μπορείτε.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Χώρος διαβίωσης:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Λιγότερες συσκευές:&lt;/b&gt; κρατήστε τα τηλέφωνα και τις ηλεκτρονικές συσκευές έξω από την κρεβατοκάμαρα και κλείνετε το ασύρματο δίκτυο τη νύχτα.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Φως της ημέρας:&lt;/b&gt; ανοίγετε τις κουρτίνες τη μέρα και, αν μπορείτε, δουλεύετε κοντά σε παράθυρο.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Τακτοποιημένοι χώροι:&lt;/b&gt; ένα συμμαζεμένο δωμάτιο χωρίς περιττά πράγματα ηρεμεί τον νου.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Υδροθεραπεία:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Καθαρό νερό:&lt;/b&gt; πίνετε φιλτραρισμένο νερό σε μικρές ποσότητες μέσα στη μέρα, σε θερμοκρασία δωματίου ή ζεστό.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Εναλλασσόμενο ντους:&lt;/b&gt; τελειώστε το ντους με μισό λεπτό δροσερό νερό.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Φυσικά νερά:&lt;/b&gt; κολυμπήστε ή περπατήστε δίπλα σε λίμνες, ποτάμια ή τη θάλασσα όποτε μπορείτε.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Strengthen Mental Clarity &amp;amp; Emotional Balance&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Peace of mind is the foundation of every other wellness pillar.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Breath &amp;amp; Mind Practices:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Slow breathing:&lt;/b&gt; five minutes of calm belly breathing twice a day, with a longer out-breath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meditation:&lt;/b&gt; ten quiet minutes each morning settle the nervous system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pause points:&lt;/b&gt; take three conscious breaths before meals, calls and meetings.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Body scan:&lt;/b&gt; before sleep, move your attention slowly from head to feet and release tension.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Mindful Living:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Information diet:&lt;/b&gt; set fixed times for news and social media and keep the first and last hour of the day free of them.&lt;/li&gt;&lt;li&gt;&lt;b&gt;One thing at a time:&lt;/b&gt; finish a task before starting the next.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nature:&lt;/b&gt; time outdoors, even a short walk in a park, restores attention and eases tension.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Real breaks:&lt;/b&gt; a short pause away from the screen every ninety minutes.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Emotional Detox:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Journaling:&lt;/b&gt; spend a few minutes writing about what weighs on you, then close the notebook and let it rest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Connection:&lt;/b&gt; talk regularly with people you trust, and ask for support when you need it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Creative release:&lt;/b&gt; music, drawing or dancing let feelings move.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gratitude:&lt;/b&gt; end the day by noting three good things, however small.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Ολιστικός τρόπος ζωής για πνευματική διαύγεια &amp;amp; συναισθηματική ισορροπία&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Η γαλήνη του νου είναι το θεμέλιο κάθε άλλου πυλώνα ευεξίας.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Πρακτικές αναπνοής &amp;amp; νου:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Αργή αναπνοή:&lt;/b&gt; πέντε λεπτά ήρεμης κοιλιακής αναπνοής δύο φορές τη μέρα, με μεγαλύτερη εκπνοή.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Διαλογισμός:&lt;/b&gt; δέκα ήσυχα λεπτά κάθε πρωί ηρεμούν το νευρικό σύστημα.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Σημεία παύσης:&lt;/b&gt; πάρτε τρεις συνειδητές ανάσες πριν από γεύματα, τηλεφωνήματα και συναντήσεις.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Σάρωση σώματος:&lt;/b&gt; πριν από τον ύπνο, περάστε αργά την προσοχή σας από το κεφάλι ως τα πέλματα και αφήστε την ένταση.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Ενσυνείδητη ζωή:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Δίαιτα πληροφοριών:&lt;/b&gt; ορίστε σταθερές ώρες για ειδήσεις και μέσα κοινωνικής δικτύωσης και κρατήστε την πρώτη και την τελευταία ώρα της μέρας ελεύθερες από αυτά.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ένα πράγμα τη φορά:&lt;/b&gt; ολοκληρώστε μια εργασία πριν ξεκινήσετε την επόμενη.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Φύση:&lt;/b&gt; ο χρόνος στο ύπαιθρο, ακόμη και ένας σύντομος περίπατος σε πάρκο, αποκαθιστά την προσοχή και απαλύνει την ένταση.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Πραγματικά διαλείμματα:&lt;/b&gt; ένα σύντομο διάλειμμα μακριά από την οθόνη κάθε ενενήντα λεπτά.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Συναισθηματική αποτοξίνωση:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Ημερολόγιο:&lt;/b&gt; γράψτε για λίγα λεπτά για ό,τι σας βαραίνει, ύστερα κλείστε το τετράδιο και αφήστε το να ησυχάσει.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Σύνδεση:&lt;/b&gt; μιλάτε τακτικά με ανθρώπους που εμπιστεύεστε και ζητήστε στήριξη όταν τη χρειάζεστε.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Δημιουργική εκτόνωση:&lt;/b&gt; η μουσική, η ζωγραφική ή ο χορός αφήνουν τα συναισθήματα να κινηθούν.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ευγνωμοσύνη:&lt;/b&gt; κλείστε τη μέρα σημειώνοντας τρία καλά πράγματα, όσο μικρά κι αν είναι.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Restore Deep, Restorative Sleep&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Sleep is your built-in healing system. Respect its rhythm.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Optimal Timing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Early nights:&lt;/b&gt; go to bed between 10 and 11 pm, when the body naturally winds down.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fixed rhythm:&lt;/b&gt; wake at the same time every day, weekends included.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning light:&lt;/b&gt; get daylight on your face soon after waking to set your inner clock.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Wind-down hour:&lt;/b&gt; treat the last hour of the evening as a slow, quiet transition to rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sleep Prep Rituals:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens off:&lt;/b&gt; put phones and computers away one hour before bed and dim the lights.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cool, dark room:&lt;/b&gt; keep the bedroom quiet, dark, slightly cool and well aired, and use it for sleep rather than work.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm evening:&lt;/b&gt; a warm herbal drink, light reading, gentle stretching or a warm foot bath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Let the day go:&lt;/b&gt; write tomorrow&apos;s tasks on paper before bed so the mind can rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bonus:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Short naps:&lt;/b&gt; keep daytime naps under 20 minutes and before 3 pm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Early, light dinner:&lt;/b&gt; eat at least three hours before bed and avoid coffee after midday.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daytime activity:&lt;/b&gt; movement and fresh air during the day make it easier to fall asleep at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing in bed:&lt;/b&gt; slow, even breaths with a longer out-breath help the body shift into rest.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Ολιστικός τρόπος ζωής για βαθύ, αναζωογονητικό ύπνο&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Ο ύπνος είναι το ενσωματωμένο σύστημα ίασής σας. Σεβαστείτε τον ρυθμό του.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Ιδανικές ώρες:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Νωρίς στο κρεβάτι:&lt;/b&gt; πέστε για ύπνο μεταξύ 10 και 11 το βράδυ, όταν το σώμα χαλαρώνει φυσικά.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Σταθερός ρυθμός:&lt;/b&gt; ξυπνάτε την ίδια ώρα κάθε μέρα, και τα Σαββατοκύριακα.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Πρωινό φως:&lt;/b&gt; αφήστε το φως της ημέρας να πέσει στο πρόσωπό σας λίγο μετά το ξύπνημα, για να ρυθμίσετε το εσωτερικό σας ρολόι.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ώρα χαλάρωσης:&lt;/b&gt; δείτε την τελευταία ώρα της βραδιάς ως αργή, ήσυχη μετάβαση στην ξεκούραση.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Τελετουργίες πριν από τον ύπνο:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Οθόνες κλειστές:&lt;/b&gt; αφήστε στην άκρη τηλέφωνα και υπολογιστές μία ώρα πριν από τον ύπνο και χαμηλώστε τα φώτα.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Δροσερό, σκοτεινό δωμάτιο:&lt;/b&gt; κρατήστε την κρεβατοκάμαρα ήσυχη, σκοτεινή, ελαφρώς δροσερή και καλά αεριζόμενη, και χρησιμοποιήστε τη για ύπνο και όχι για δουλειά.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ήρεμο βράδυ:&lt;/b&gt; ένα ζεστό ρόφημα από βότανα, ελαφρύ διάβασμα, ήπιες διατάσεις ή ένα ζεστό ποδόλουτρο.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Αφήστε τη μέρα να φύγει:&lt;/b&gt; γράψτε σε χαρτί τις δουλειές της επόμενης μέρας πριν πέσετε για ύπνο, ώστε να ξεκουραστεί ο νους.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Μπόνους:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Σύντομοι υπνάκοι:&lt;/b&gt; κρατήστε τον μεσημεριανό υπνάκο κάτω από 20 λεπτά και πριν από τις 3 το απόγευμα.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Νωρίς ένα ελαφρύ βραδινό:&lt;/b&gt; φάτε τουλάχιστον τρεις ώρες πριν από τον ύπνο και αποφύγετε τον καφέ μετά το μεσημέρι.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Δραστηριότητα τη μέρα:&lt;/b&gt; η κίνηση και ο καθαρός αέρας μέσα στη μέρα κάνουν ευκολότερο τον ύπνο τη νύχτα.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Αναπνοή στο κρεβάτι:&lt;/b&gt; αργές, ομαλές ανάσες με μεγαλύτερη εκπνοή βοηθούν το σώμα να περάσει σε κατάσταση ξεκούρασης.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Balance Hormones &amp;amp; Internal Rhythms&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Hormonal harmony is the silent architect of your vitality.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Lifestyle Sync:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular days:&lt;/b&gt; steady times for meals, activity and sleep keep inner rhythms stable.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Less stress:&lt;/b&gt; plan a little recovery every day, because ongoing stress unsettles the whole hormonal balance.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light and dark:&lt;/b&gt; morning daylight and dark evenings support natural cycles.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Movement &amp;amp; Monitoring:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderate exercise:&lt;/b&gt; regular and enjoyable movement, not exhausting workouts that drain your energy.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Strength and stretch:&lt;/b&gt; combine muscle work with calm practices such as yoga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your values checked regularly by your doctor, especially when you notice changes in your energy or cycle.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Supplements &amp;amp; Add-ons:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Whole food first:&lt;/b&gt; healthy fats, minerals and vitamins from varied meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Seeds and greens:&lt;/b&gt; flax, pumpkin and sesame seeds and leafy greens enrich everyday meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ask before you take:&lt;/b&gt; discuss any supplement with a qualified professional.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sexual &amp;amp; Reproductive Hormone Support:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderation:&lt;/b&gt; respect the body&apos;s need for rest and recovery.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Warmth:&lt;/b&gt; keep the lower back and pelvis warm, especially in the cold seasons.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Closeness:&lt;/b&gt; affection and emotional intimacy nourish hormonal energy.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Ολιστικός τρόπος ζωής για ισορροπία ορμονών &amp;amp; εσωτερικών ρυθμών&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Η ορμονική αρμονία είναι ο σιωπηλός αρχιτέκτονας της ζωτικότητάς σας.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Συντονισμένος τρόπος ζωής:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Τακτικές μέρες:&lt;/b&gt; σταθερές ώρες για γεύματα, δραστηριότητα και ύπνο κρατούν σταθερούς τους εσωτερικούς ρυθμούς.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Λιγότερο άγχος:&lt;/b&gt; προγραμματίστε λίγη αποκατάσταση κάθε μέρα, γιατί το παρατεταμένο στρες διαταράσσει όλη την ορμονική ισορροπία.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Φως και σκοτάδι:&lt;/b&gt; το πρωινό φως της ημέρας και τα σκοτεινά βράδια στηρίζουν τους φυσικούς κύκλους.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Κίνηση &amp;amp; παρακολούθηση:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Μέτρια άσκηση:&lt;/b&gt; τακτική και ευχάριστη κίνηση, όχι εξαντλητικές προπονήσεις που σας αδειάζουν από ενέργεια.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Δύναμη και διατάσεις:&lt;/b&gt; συνδυάστε ενδυνάμωση με ήρεμες πρακτικές όπως η γιόγκα.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Έλεγχοι:&lt;/b&gt; ζητήστε από τον γιατρό σας να ελέγχει τακτικά τις τιμές σας, ιδίως όταν παρατηρείτε αλλαγές στην ενέργεια ή στον κύκλο σας.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Συμπληρώματα &amp;amp; προσθήκες:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Πρώτα η πλήρης τροφή:&lt;/b&gt; υγιεινά λιπαρά, μέταλλα και βιταμίνες από ποικίλα γεύματα.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Σπόροι και χόρτα:&lt;/b&gt; λιναρόσπορος, κολοκυθόσποροι, σουσάμι και φυλλώδη λαχανικά εμπλουτίζουν τα καθημερινά γεύματα.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ρωτήστε πριν πάρετε:&lt;/b&gt; συζητήστε κάθε συμπλήρωμα με έναν καταρτισμένο επαγγελματία.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Στήριξη των σεξουαλικών &amp;amp; αναπαραγωγικών ορμονών:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Μέτρο:&lt;/b&gt; σεβαστείτε την ανάγκη του σώματος για ξεκούραση και αποκατάσταση.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ζεστασιά:&lt;/b&gt; κρατάτε ζεστή τη μέση και τη λεκάνη, ιδίως τις κρύες εποχές.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Εγγύτητα:&lt;/b&gt; η τρυφερότητα και η συναισθηματική οικειότητα τρέφουν την ορμονική ενέργεια.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <source>Min</source>
        <translation>Ελάχ.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Μέγ.</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Μέσο</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>No web browser could be started to open this page. Please open the address yourself:</source>
        <translation>Δεν ήταν δυνατό να ξεκινήσει πρόγραμμα περιήγησης για το άνοιγμα αυτής της σελίδας. Ανοίξτε μόνοι σας τη διεύθυνση:</translation>
    </message>
    <message>
        <source>Open page</source>
        <translation>Άνοιγμα σελίδας</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Να με θυμάσαι</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Δεν χρειάζεστε σύνδεση;</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Εργασία εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Διαγραφή του λογαριασμού μου</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Ξεχάσατε τον κωδικό;</translation>
    </message>
    <message>
        <source>Offline scans are not available in this version.</source>
        <translation>Οι σαρώσεις εκτός σύνδεσης δεν είναι διαθέσιμες σε αυτή την έκδοση.</translation>
    </message>
    <message>
        <source>Your password cannot be remembered on this computer: no keyring service is available to keep it safely. Only your login will be remembered.</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να απομνημονευθεί σε αυτόν τον υπολογιστή: δεν υπάρχει υπηρεσία κλειδοθήκης για να τον φυλάξει με ασφάλεια. Θα απομνημονευθεί μόνο το όνομα χρήστη.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Εισαγάγετε κωδικό πρόσβασης</translation>
    </message>
    <message>
        <source>The device configuration is not available in this version.</source>
        <translation>Η ρύθμιση της συσκευής δεν είναι διαθέσιμη σε αυτή την έκδοση.</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <translation>Σύνδεση</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>Δεν είναι δυνατή η προετοιμασία της πηγής δεδομένων.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Ελέγξτε τη σύνδεση στο διαδίκτυο.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Μη έγκυρο όνομα χρήστη ή κωδικός πρόσβασης. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Λάθος κωδικός πρόσβασης, δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Χρησιμοποιείτε παλιά έκδοση του λογισμικού %1. Ενημερώστε το %1.</translation>
    </message>
    <message>
        <source>The server refused the login (error code %1).</source>
        <translation>Ο διακομιστής απέρριψε τη σύνδεση (κωδικός σφάλματος %1).</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Σφάλμα σύνδεσης με τον διακομιστή. Ελέγξτε τη σύνδεση στο διαδίκτυο.</translation>
    </message>
    <message>
        <source>Invalid answer from server.</source>
        <translation>Μη έγκυρη απάντηση από τον διακομιστή.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Άξονας Y</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Χειροκίνητη κλίμακα</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Ελάχιστο</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Μέγιστο</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open File...</source>
        <translation>Άνοιγμα αρχείου...</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>Αρχεία %1 (*.kvx);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Διακόψτε το πείραμα.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Δεν είναι δυνατό το κλείσιμο κατά τη μεταφόρτωση.</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Αποθήκευση πληροφοριών αποσφαλμάτωσης</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Κάντε υπομονή. Αυτό μπορεί να διαρκέσει λίγα λεπτά.</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Πλήρης σάρωση</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Περιβάλλον</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Σάρωση στρες</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Ο λογαριασμός μου</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Άνοιγμα αρχείου</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Αποθήκευση πληροφοριών αποσφαλμάτωσης...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Ένα δάκτυλο</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Βάση δεδομένων</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Πρόσφατα</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Σύγκριση</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Ληφθέντα</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Μεταφόρτωση</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Μεταφόρτωση πειραμάτων εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Βαθμονόμηση</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Βίντεο</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Εγγεγραμμένα βίντεο</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Παρακολούθηση</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Λογαριασμός</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Προβολή πληροφοριών αποσφαλμάτωσης...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Ρύθμιση συσκευής</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ρυθμίσεις...</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Νέα</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Ενημέρωση λογισμικού</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Είναι διαθέσιμη νέα έκδοση του %1 (&lt;b&gt;%2&lt;/b&gt;). Θέλετε να γίνει λήψη και εγκατάσταση τώρα;</translation>
    </message>
    <message>
        <source>Can&apos;t close while experiments are being sent.</source>
        <translation>Δεν είναι δυνατό το κλείσιμο κατά την αποστολή πειραμάτων.</translation>
    </message>
</context>
<context>
    <name>MedWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Επεξεργασία ετικετών</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Εκτύπωση όλων</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Αύξηση κλίμακας X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Σμίκρυνση</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Μείωση κλίμακας X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Στην αρχή</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Στο τέλος</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Αποθήκευση επιλογής</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Αποθήκευση επιλογής σε νέο αρχείο</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Αύξηση κλίμακας Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Μείωση κλίμακας Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Εκτύπωση επιλογής</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <source>[*]</source>
        <translation>[*]</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Αποκοπή της επιλογής;</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου %1.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Το αρχείο έχει τροποποιηθεί.
Θέλετε να αποθηκεύσετε τις αλλαγές;</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση των αλλαγών. Το παράθυρο παραμένει ανοιχτό ώστε να μη χαθούν.</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Τοποθετήστε ετικέτες στην αρχή και στο τέλος των περιοχών επίδρασης και των περιοχών υποβάθρου. Ο υπολογισμός θα αξιολογήσει τη στατιστική διαφορά ανάμεσα σε αυτές τις περιοχές. Χρησιμοποιήστε το δεξί κουμπί του ποντικιού για να προσθέσετε ετικέτα.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Υπολογισμός</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Επεξεργασία ετικετών</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Αύξηση κλίμακας X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Σμίκρυνση</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Μείωση κλίμακας X</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Αύξηση κλίμακας Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Μείωση κλίμακας Y</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Στην αρχή</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Στο τέλος</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Αριθμός σημείων</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Διάρκεια</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Απόκλιση S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Κριτήριο t του Student</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Κριτήριο U των Mann-Whitney</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Επίπεδο δραστηριότητας περιβάλλοντος</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>σχετ. μον.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Αρχή</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Τέλος</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Υποδραστήριο / γεωπαθογόνο στρες</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>Να αποφεύγεται</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Επιβραδύνει δραστικά, απορροφά την ενέργεια</translation>
    </message>
    <message>
        <source>&lt;25</source>
        <translation>&lt;25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Χαμηλή δραστηριότητα</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Διαλογισμός</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Επιβραδύνει τον μεταβολισμό, ηρεμεί</translation>
    </message>
    <message>
        <source>26-40</source>
        <translation>26-40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Κανονική δραστηριότητα</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Ύπνος, αναπλήρωση ενέργειας, ελεύθερος χρόνος</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Διατηρεί την κανονική λειτουργική δραστηριότητα</translation>
    </message>
    <message>
        <source>41-55</source>
        <translation>41-55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Υψηλή δραστηριότητα</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Εργασία, αθλητικές δραστηριότητες</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Ενεργοποιεί τον μεταβολισμό</translation>
    </message>
    <message>
        <source>56-75</source>
        <translation>56-75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Υπερδραστήριο</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Υπερδιέγερση, γρήγορη εξάντληση</translation>
    </message>
    <message>
        <source>76-100</source>
        <translation>76-100</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Μη φυσιολογικό</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Χαοτικές μεταβολές του επιπέδου στρες</translation>
    </message>
    <message>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Τύπος περιβάλλοντος</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Χρήση</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Επίδραση στον άνθρωπο</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Επίπεδο δραστηριότητας περιβάλλοντος, σχ. μον.</translation>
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
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Επεξεργασία ετικετών</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Εκτύπωση όλων</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Αύξηση κλίμακας X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Σμίκρυνση</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Μείωση κλίμακας X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Στην αρχή</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Στο τέλος</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Αποθήκευση επιλογής</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Αποθήκευση επιλογής σε νέο αρχείο</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Αύξηση κλίμακας Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Μείωση κλίμακας Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Εκτύπωση επιλογής</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Νέφος</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Αναπαραγωγή βίντεο</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Αποκοπή της επιλογής;</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου %1.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Το αρχείο έχει τροποποιηθεί.
Θέλετε να αποθηκεύσετε τις αλλαγές;</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση των αλλαγών. Το παράθυρο παραμένει ανοιχτό ώστε να μη χαθούν.</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>Ιαν</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Φεβ</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Μαρ</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Απρ</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Μαΐ</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Ιουν</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Ιουλ</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Αυγ</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Σεπ</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Οκτ</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Νοε</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Δεκ</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <source>px</source>
        <translation>εικ.</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Ένταση</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>σ.μ.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>Απόκλιση εμβαδού</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>Εντροπία</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Χρόνος</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Μέσο εμβαδόν</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Το επίπεδο αυτοπραγμάτωσης του ατόμου.</translation>
    </message>
    <message>
        <source>The person is confident and does not need to prove anything to anyone. He or she is concentrated on reaching a goal.</source>
        <translation>Το άτομο έχει αυτοπεποίθηση και δεν χρειάζεται να αποδείξει τίποτα σε κανέναν. Είναι συγκεντρωμένο στην επίτευξη ενός στόχου.</translation>
    </message>
    <message>
        <source>The person needs to show or to prove himself or herself to society or to close people.</source>
        <translation>Το άτομο έχει ανάγκη να προβληθεί ή να αποδείξει την αξία του στην κοινωνία ή στους οικείους του.</translation>
    </message>
    <message>
        <source>The person is very insecure about how others perceive him or her, or is in a panic because of changes in life.</source>
        <translation>Το άτομο νιώθει μεγάλη ανασφάλεια για το πώς το αντιλαμβάνονται οι άλλοι ή βρίσκεται σε πανικό εξαιτίας αλλαγών στη ζωή του.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>Το άτομο είναι καταθλιπτικό ή τόσο κουρασμένο ώστε δεν το νοιάζει τι σκέφτεται οποιοσδήποτε γι&apos; αυτό.</translation>
    </message>
    <message>
        <source>The need to show oneself as a specialist or a leader in the social sphere.</source>
        <translation>Η ανάγκη να προβληθεί ως ειδικός ή ηγέτης στην κοινωνική σφαίρα.</translation>
    </message>
    <message>
        <source>The need to prove something to oneself or to close people.</source>
        <translation>Η ανάγκη να αποδείξει κάτι στον εαυτό του ή στους οικείους του.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Σταθερότητα της κοινωνικής αυτοαντίληψης, άνεση του κοινωνικού περιβάλλοντος.</translation>
    </message>
    <message>
        <source>The person is relaxed, trusts life and is content with the level of comfort around him or her.</source>
        <translation>Το άτομο είναι χαλαρό, εμπιστεύεται τη ζωή και είναι ικανοποιημένο με το επίπεδο άνεσης γύρω του.</translation>
    </message>
    <message>
        <source>The person has several equally important tasks and is not sure of success.</source>
        <translation>Το άτομο έχει πολλά εξίσου σημαντικά καθήκοντα και δεν είναι βέβαιο για την επιτυχία.</translation>
    </message>
    <message>
        <source>The person is under stress from a loss of security or from global changes in life.</source>
        <translation>Το άτομο βρίσκεται υπό στρες λόγω απώλειας ασφάλειας ή μεγάλων αλλαγών στη ζωή του.</translation>
    </message>
    <message>
        <source>The person is tired and exhausted and has no strength to improve his or her comfort or relations.</source>
        <translation>Το άτομο είναι κουρασμένο και εξαντλημένο και δεν έχει τη δύναμη να βελτιώσει την άνεσή του ή τις σχέσεις του.</translation>
    </message>
    <message>
        <source>The need for an active, friendly outer atmosphere for work or creativity.</source>
        <translation>Η ανάγκη για ενεργή, φιλική εξωτερική ατμόσφαιρα για εργασία ή δημιουργικότητα.</translation>
    </message>
    <message>
        <source>The need for comfort for oneself and one&apos;s loved ones, for solitude or for tactile contact.</source>
        <translation>Η ανάγκη για άνεση για τον εαυτό του και τους αγαπημένους του, για μοναξιά ή για σωματική επαφή.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Έλεγχος καταστάσεων.</translation>
    </message>
    <message>
        <source>The person is at peace and needs no control, or controls a concrete situation.</source>
        <translation>Το άτομο είναι ήρεμο και δεν χρειάζεται έλεγχο ή ελέγχει μια συγκεκριμένη κατάσταση.</translation>
    </message>
    <message>
        <source>Too many changes happen at once; the randomness of events is high.</source>
        <translation>Συμβαίνουν πάρα πολλές αλλαγές ταυτόχρονα· η τυχαιότητα των γεγονότων είναι υψηλή.</translation>
    </message>
    <message>
        <source>The person is in a panic from an irrational fear or from adverse events beyond control.</source>
        <translation>Το άτομο βρίσκεται σε πανικό από έναν παράλογο φόβο ή από δυσμενή γεγονότα πέρα από τον έλεγχό του.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>Το άτομο είναι κουρασμένο, πιθανώς ψυχοσυναισθηματικά εξαντλημένο. Ο έλεγχος καταστάσεων είναι αδύνατος.</translation>
    </message>
    <message>
        <source>The need for management and control in society.</source>
        <translation>Η ανάγκη για διοίκηση και έλεγχο στην κοινωνία.</translation>
    </message>
    <message>
        <source>The need for management and control in the family.</source>
        <translation>Η ανάγκη για διοίκηση και έλεγχο στην οικογένεια.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Συναισθηματική αστάθεια.</translation>
    </message>
    <message>
        <source>The person is satisfied with emotional contact; the attention rests on a concrete object.</source>
        <translation>Το άτομο είναι ικανοποιημένο από τη συναισθηματική επαφή· η προσοχή του στρέφεται σε ένα συγκεκριμένο αντικείμενο.</translation>
    </message>
    <message>
        <source>The person has a mobile character, or several emotionally demanding objects at once.</source>
        <translation>Το άτομο έχει ευκίνητο χαρακτήρα ή πολλά συναισθηματικά απαιτητικά αντικείμενα ταυτόχρονα.</translation>
    </message>
    <message>
        <source>Severe stress, panic, an unstable psycho-emotional state.</source>
        <translation>Σοβαρό στρες, πανικός, ασταθής ψυχοσυναισθηματική κατάσταση.</translation>
    </message>
    <message>
        <source>The person is tired and depressed, shows no emotion and seeks no support.</source>
        <translation>Το άτομο είναι κουρασμένο και καταθλιπτικό, δεν δείχνει συναισθήματα και δεν αναζητά στήριξη.</translation>
    </message>
    <message>
        <source>An occupation or an idea of care and love for people in general.</source>
        <translation>Μια ασχολία ή ιδέα φροντίδας και αγάπης για τους ανθρώπους γενικά.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Υπάρχουν συγκεκριμένα, κοντινά πρόσωπα για τα οποία το άτομο νιώθει όλα τα συναισθήματα και από τα οποία περιμένει θερμά συναισθήματα σε αντάλλαγμα.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Ετοιμότητα για επικοινωνία.</translation>
    </message>
    <message>
        <source>The person is in harmony: there is no need for communication, but no refusal of it either.</source>
        <translation>Το άτομο βρίσκεται σε αρμονία: δεν έχει ανάγκη για επικοινωνία, αλλά ούτε την αρνείται.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and an unreadiness for it, or a lack of communication.</source>
        <translation>Σύγκρουση ανάμεσα στην ανάγκη για επικοινωνία και στην έλλειψη ετοιμότητας γι&apos; αυτήν ή έλλειψη επικοινωνίας.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and an unreadiness for it, causing panic.</source>
        <translation>Έντονη σύγκρουση ανάμεσα στην ανάγκη για επικοινωνία και στην έλλειψη ετοιμότητας γι&apos; αυτήν, που προκαλεί πανικό.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>Το άτομο είναι πολύ κουρασμένο, πιθανώς ψυχοσυναισθηματικά εξαντλημένο, και δεν είναι έτοιμο για επικοινωνία.</translation>
    </message>
    <message>
        <source>The need to communicate with society.</source>
        <translation>Η ανάγκη για επικοινωνία με την κοινωνία.</translation>
    </message>
    <message>
        <source>The need to communicate only with close people or on one topic.</source>
        <translation>Η ανάγκη για επικοινωνία μόνο με οικεία πρόσωπα ή για ένα μόνο θέμα.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Ισορροπία συνειδητού-υποσυνείδητου.</translation>
    </message>
    <message>
        <source>The person is calm, has no anxieties and no life-changing decisions pending.</source>
        <translation>Το άτομο είναι ήρεμο, δεν έχει ανησυχίες ούτε εκκρεμείς αποφάσεις που αλλάζουν τη ζωή του.</translation>
    </message>
    <message>
        <source>The person is anxious about an undetermined danger or about many disturbing objects.</source>
        <translation>Το άτομο ανησυχεί για έναν ακαθόριστο κίνδυνο ή για πολλά ανησυχητικά αντικείμενα.</translation>
    </message>
    <message>
        <source>The person is prone to panic attacks; the state of anxiety is unstable.</source>
        <translation>Το άτομο είναι επιρρεπές σε κρίσεις πανικού· η κατάσταση άγχους είναι ασταθής.</translation>
    </message>
    <message>
        <source>An irrational fear of one object, or a decision forced without the data it needs.</source>
        <translation>Παράλογος φόβος για ένα αντικείμενο ή απόφαση που επιβάλλεται χωρίς τα απαραίτητα δεδομένα.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in society or at work.</source>
        <translation>Πρόβλεψη εξελίξεων υπό αβεβαιότητα στην κοινωνία ή στην εργασία.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in personal goals, or an intuitive sensing of a close person.</source>
        <translation>Πρόβλεψη εξελίξεων υπό αβεβαιότητα στους προσωπικούς στόχους ή διαισθητική αντίληψη ενός οικείου προσώπου.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Το επίπεδο διανοητικής συγκέντρωσης.</translation>
    </message>
    <message>
        <source>The person is focused on a task that needs intellectual concentration.</source>
        <translation>Το άτομο είναι προσηλωμένο σε ένα έργο που απαιτεί διανοητική συγκέντρωση.</translation>
    </message>
    <message>
        <source>The person is mobile by nature, or has several equal intellectual tasks at once.</source>
        <translation>Το άτομο είναι ευκίνητο από τη φύση του ή έχει ταυτόχρονα πολλά ισοδύναμα διανοητικά καθήκοντα.</translation>
    </message>
    <message>
        <source>The person is deconcentrated and absent-minded from stress, illness or substances.</source>
        <translation>Το άτομο είναι αποσυγκεντρωμένο και αφηρημένο λόγω στρες, ασθένειας ή ουσιών.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>Το άτομο είναι πολύ κουρασμένο και δεν μπορεί να ασχοληθεί με διανοητικές δραστηριότητες.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>Η ανάγκη για διανοητική συγκέντρωση σε ένα έργο για επαγγελματικούς ή κοινωνικά σημαντικούς σκοπούς.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>Η ανάγκη για διανοητική συγκέντρωση σε ένα έργο για προσωπικούς σκοπούς ή η αποστολή ενθουσιάζει το άτομο.</translation>
    </message>
    <message>
        <source>Stable psychodynamics: a harmonious, stable state; the person is concentrated on one goal.&lt;br&gt;</source>
        <translation>Σταθερή ψυχοδυναμική: αρμονική, σταθερή κατάσταση· το άτομο είναι συγκεντρωμένο σε έναν στόχο.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Mobile psychodynamics: the person is busy with many tasks or emotionally significant objects at once.&lt;br&gt;</source>
        <translation>Ευκίνητη ψυχοδυναμική: το άτομο ασχολείται ταυτόχρονα με πολλά καθήκοντα ή συναισθηματικά σημαντικά αντικείμενα.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unstable psychodynamics: high lability, a weak nervous system, motives that jump from one to another.&lt;br&gt;</source>
        <translation>Ασταθής ψυχοδυναμική: υψηλή αστάθεια, αδύναμο νευρικό σύστημα, κίνητρα που πηδούν από το ένα στο άλλο.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement. Intensive physical activity is needed.</source>
        <translation>Υπερδραστηριότητα και έντονη συναισθηματική διέγερση. Χρειάζεται έντονη σωματική δραστηριότητα.</translation>
    </message>
    <message>
        <source>The person finds it easy to rise and to act.</source>
        <translation>Το άτομο κινητοποιείται και δρα εύκολα.</translation>
    </message>
    <message>
        <source>The person is highly inhibited: a meditative state, deep concentration or severe fatigue. Mild activity is needed.</source>
        <translation>Το άτομο είναι έντονα ανασταλμένο: διαλογιστική κατάσταση, βαθιά συγκέντρωση ή σοβαρή κόπωση. Χρειάζεται ήπια δραστηριότητα.</translation>
    </message>
    <message>
        <source>The person is inclined to sedentary, concentrated work.</source>
        <translation>Το άτομο έχει κλίση στην καθιστική, συγκεντρωμένη εργασία.</translation>
    </message>
    <message>
        <source>The processes of arousal and inhibition are balanced.</source>
        <translation>Οι διαδικασίες διέγερσης και αναστολής είναι σε ισορροπία.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Το επίπεδο της ψυχοδυναμικής</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Νευροδυναμικά χαρακτηριστικά</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Υπεροχή των διαδικασιών διέγερσης</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Υπεροχή των διαδικασιών αναστολής</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Preparing your results</source>
        <translation>Προετοιμασία των αποτελεσμάτων σας</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Κάντε υπομονή. Αυτό μπορεί να διαρκέσει λίγα λεπτά.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Επανυπολογισμός δακτύλων</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Πείραμα</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Τα δεδομένα βαθμονόμησης δεν υπάρχουν ή είναι παρωχημένα. Προχωρήστε σε βαθμονόμηση.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Βαθμονόμηση</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Περιβάλλον</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Πλήρης σάρωση</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Τοποθετήστε τον &lt;b&gt;δεξιό αντίχειρα (1R)&lt;/b&gt; στο ηλεκτρόδιο.&lt;br /&gt;&lt;br /&gt;Στη συνέχεια πατήστε το κουμπί &lt;b&gt;ΣΑΡΩΣΗ&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Σάρωση στρες</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Τοποθετήστε τον &lt;b&gt;δεξιό αντίχειρα&lt;/b&gt; στον φακό της συσκευής και πατήστε το πλήκτρο διαστήματος ή κάντε κλικ στο &lt;b&gt;Σάρωση&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Ένα δάκτυλο</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Τοποθετήστε το αντικείμενο στον φακό της συσκευής και πατήστε το πλήκτρο διαστήματος ή κάντε κλικ στο &lt;b&gt;Σάρωση&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Προσθήκη σημείωσης</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Επιλέξτε δάκτυλο για σάρωση</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Σάρωση</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Σάρωση σειράς</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Εικόνες</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Διάστημα</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> δευτερόλεπτα</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Περιμένετε...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Αυτόματος καθαρισμός</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Καθαρισμός</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Έλλειψη πάνω</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ρυθμίσεις...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Ενέργεια (C)</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Η σάρωση ολοκληρώθηκε. Κάντε κλικ στο &lt;b&gt;Ανάλυση&lt;/b&gt; για υποβολή.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Περιμένετε %1 δευτερόλεπτα...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Δάκτυλο για τοποθέτηση στον φακό της συσκευής: &lt;b&gt;%1&lt;/b&gt;. Στη συνέχεια πατήστε το πλήκτρο διαστήματος ή κάντε κλικ στο &lt;b&gt;Σάρωση&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Σφάλμα κατά τον υπολογισμό των δεδομένων. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Αφαίρεση της εικόνας δακτύλου;</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Επιλέξτε τον φάκελο με τις εικόνες των δακτύλων</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Αλλαγή του τρέχοντος δακτύλου και επανυπολογισμός;</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Ολόκληρη εικόνα</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Εικόνα %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Περιμένετε. Αξιολόγηση υποβάθρου.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Sattrel scan offline and log into the %1 software to view results.</source>
        <translation>Ο υπολογισμός και η απεικόνιση δεν είναι διαθέσιμα εκτός σύνδεσης. Κάντε τη σάρωση Sattrel εκτός σύνδεσης και συνδεθείτε στο λογισμικό %1 για να δείτε τα αποτελέσματα.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Διακοπή του πειράματος;</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Εισαγάγετε ετικέτα</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Η βαθμονόμηση απέτυχε!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Ελέγξτε τη θέση του μεταλλικού κυλίνδρου και τα δύο άκρα επαφής του καλωδίου βαθμονόμησης και δοκιμάστε ξανά. Αν το μήνυμα εμφανιστεί ξανά, επικοινωνήστε με τον αντιπρόσωπό σας.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Αφαιρέστε το ένθετο του μεταλλικού κυλίνδρου, αερίστε τον χώρο γύρω από το γυάλινο ηλεκτρόδιο και τοποθετήστε ξανά το ένθετο.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Ο επόμενος κύκλος θα ξεκινήσει σε %n δευτερόλεπτο</numerusform>
            <numerusform>Ο επόμενος κύκλος θα ξεκινήσει σε %n δευτερόλεπτα</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Καμία εικόνα</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Η βαθμονόμηση ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>Έγινε επαναφορά της συσκευής.</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Δεν βρέθηκε η συσκευή %1!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Συνδέστε τώρα τη συσκευή στον υπολογιστή σας.</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ανεμιστήρας</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Επιλογή συσκευής</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Ανεμιστήρας (%1)</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Προσθήκη ετικέτας</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet: a recording stopped now is not kept. Stop experiment ?</source>
        <translation>Δεν έχει καταγραφεί τίποτα ακόμη: μια εγγραφή που διακόπτεται τώρα δεν διατηρείται. Διακοπή του πειράματος;</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Βαθμονόμηση</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Πληροφορίες συσκευής</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Τοποθετήστε τον μεταλλικό κύλινδρο στο παράθυρο του φακού της συσκευής και κάντε κλικ στο &lt;b&gt;Έναρξη&lt;/b&gt;. Πριν από τη βαθμονόμηση καθαρίστε τις γυάλινες επιφάνειες με στεγνό πανί.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Προεπισκόπηση εικόνας</translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>Νέο πείραμα</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Λειτουργία εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Εισαγάγετε το όνομα του ατόμου ή του περιβάλλοντος:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Εισαγάγετε όνομα, ημερομηνία γέννησης και φύλο υπάρχοντος χρήστη ακριβώς όπως εμφανίζονται στον λογαριασμό σας. Αν εισαγάγετε στοιχεία νέου χρήστη στα πεδία &quot;Εργασία εκτός σύνδεσης&quot;, θα δημιουργηθεί αυτόματα νέο προφίλ στην επόμενη σύνδεση.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Αρχίστε να πληκτρολογείτε...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Ημερομηνία γέννησης</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Φύλο</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Άνδρας</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Γυναίκα</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Επιλέξτε τύπο σάρωσης:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Πλήρης σάρωση</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Σάρωση στρες</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Σάρωση ενός δακτύλου</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Περιβάλλον</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Βαθμονόμηση</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Εισαγωγή παλιού</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Πρόσθετες πληροφορίες</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Εισαγάγετε όνομα</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Η σάρωση αποθηκεύτηκε. Για να δείτε τα αποτελέσματα, συνδεθείτε στο λογισμικό και κάντε κλικ στο &lt;b&gt;Μεταφόρτωση&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Διακόψτε το πείραμα.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>Εικόνες</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Δάκτυλα</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Αποθήκευση όλων των εικόνων</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Ολόκληρη εικόνα</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Εικόνα %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(παράμετροι)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(δάκτυλα)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(στατιστικά)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Επιλέξτε φάκελο για την αποθήκευση των εικόνων</translation>
    </message>
    <message>
        <source>(%1 finger %2)</source>
        <translation>(δάχτυλο %1, %2)</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Πολύ χαμηλό</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Χαμηλό</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Φυσιολογικό</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλό</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Πολύ υψηλό</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>Καρδιαγγειακό σύστημα</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Καρδιά</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>Κόλον – κατιόν</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>Κόλον – σιγμοειδές</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Ορθό</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Τυφλό έντερο</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>Κόλον – ανιόν</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>Κόλον – εγκάρσιο</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Δωδεκαδάκτυλο</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Ειλεός</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Νήστιδα</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Πάγκρεας</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Ήπαρ</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Χοληδόχος κύστη</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Υπόφυση</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Θυρεοειδής</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>Επινεφρίδια</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Σπονδυλική στήλη – αυχενική μοίρα</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Σπονδυλική στήλη – θωρακική μοίρα</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Σπονδυλική στήλη – οσφυϊκή μοίρα</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Ιερό οστό</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Κόκκυγας, ελάσσων πύελος</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Ουρογεννητικό σύστημα</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Νεφρά</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Αυτιά, μύτη, ιγμόρειο</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>Φάρυγγας, λάρυγγας, τραχεία</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Σκωληκοειδής απόφυση</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Εγκεφαλική ζώνη (αγγεία)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Αναπνευστικό σύστημα</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Στεφανιαία αγγεία</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>Θωρακική ζώνη</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Επίφυση</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Υποθάλαμος</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Νευρικό σύστημα</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Ανοσοποιητικό σύστημα</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Σπλήνας</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Δεξί μάτι</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Αριστερό μάτι</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>Γνάθος, δόντια</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Εγκεφαλική ζώνη (φλοιός)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Κοιλιακή ζώνη</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Μάτια</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>Προστάτης</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>Ουρογεννητικό σύστημα (αριστερά)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>Ουρογεννητικό σύστημα (δεξιά)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Αριστερός νεφρός</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Δεξιός νεφρός</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>Αναπνευστικό σύστημα (αριστερά)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>Αναπνευστικό σύστημα (δεξιά)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>Θωρακική ζώνη (αριστερά)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>Θωρακική ζώνη (δεξιά)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Κεφαλή</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>Ενδοκρινικό σύστημα</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>Μυοσκελετικό σύστημα</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>Πεπτικό σύστημα</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>Γιν της Καρδιάς</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Γιν των Πνευμόνων</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Γιν του Ήπατος</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Γιν της Σπλήνας</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Γιν των Νεφρών</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Γιν του Περικαρδίου</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Γιανγκ του Λεπτού εντέρου</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Γιανγκ του Παχέος εντέρου</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Γιανγκ της Χοληδόχου κύστης</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Γιανγκ του Στομάχου</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Γιανγκ του Τριπλού θερμαστή</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Γιανγκ της Ουροδόχου κύστης</translation>
    </message>
    <message>
        <source>Vata</source>
        <translation>Βάτα</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Πίττα</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Κάφα</translation>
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
        <translation>Κόκκυγας</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Πρώτος τομέας (άνω δεξιά, κεντρικός)</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Δεύτερος τομέας (άνω δεξιά, πλάγιος)</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Κυνόδοντας (άνω δεξιά)</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Πρώτος προγόμφιος (άνω δεξιά)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Δεύτερος προγόμφιος (άνω δεξιά)</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>Πρώτος γομφίος (άνω δεξιά)</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>Δεύτερος γομφίος (άνω δεξιά)</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Τρίτος γομφίος (φρονιμίτης)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Πρώτος τομέας (άνω αριστερά, κεντρικός)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Πρώτος τομέας (άνω αριστερά, πλάγιος)</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>Κυνόδοντας</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Πρώτος προγόμφιος (άνω αριστερά)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Δεύτερος προγόμφιος (άνω αριστερά)</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>Πρώτος γομφίος (άνω αριστερά)</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>Δεύτερος γομφίος (άνω αριστερά)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>Τομέας (κάτω αριστερά, κεντρικός)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Τομέας (κάτω αριστερά, πλάγιος)</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Κυνόδοντας (κάτω αριστερά)</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Πρώτος προγόμφιος (κάτω αριστερά)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Δεύτερος προγόμφιος (κάτω αριστερά)</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>Πρώτος γομφίος (κάτω αριστερά)</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>Δεύτερος γομφίος (κάτω αριστερά)</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Τομέας (κάτω δεξιά, κεντρικός)</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Δεύτερος τομέας (κάτω δεξιά, πλάγιος)</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Κυνόδοντας (κάτω δεξιά)</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Πρώτος προγόμφιος (κάτω δεξιά)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Δεύτερος προγόμφιος (κάτω δεξιά)</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>Πρώτος γομφίος (κάτω δεξιά)</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>Δεύτερος γομφίος (κάτω δεξιά)</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Μαστικοί αδένες, αναπνευστικό σύστημα</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Γιν της Καρδιάς</translation>
    </message>
    <message>
        <source>Element: Fire</source>
        <translation>Στοιχείο: Φωτιά</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Καρδιαγγειακό σύστημα</translation>
    </message>
    <message>
        <source>Cerebral cortex</source>
        <translation>Εγκεφαλικός φλοιός</translation>
    </message>
    <message>
        <source>Hypothalamus and hypophysis</source>
        <translation>Υποθάλαμος και υπόφυση</translation>
    </message>
    <message>
        <source>Vegetative organs</source>
        <translation>Φυτικά όργανα</translation>
    </message>
    <message>
        <source>Perspiration, smell perception</source>
        <translation>Εφίδρωση, αντίληψη οσμών</translation>
    </message>
    <message>
        <source>Maximum activity 11-13 h, minimum activity 23-1 h</source>
        <translation>Μέγιστη δραστηριότητα 11-13, ελάχιστη δραστηριότητα 23-1</translation>
    </message>
    <message>
        <source>The heart rules the blood and its vessels and houses the mind.</source>
        <translation>Η καρδιά κυβερνά το αίμα και τα αγγεία του και φιλοξενεί τον νου.</translation>
    </message>
    <message>
        <source>Physical Imbalances: palpitations, chest pain, poor circulation, restless sleep, excessive sweating.</source>
        <translation>Σωματικές ανισορροπίες: αίσθημα παλμών, πόνος στο στήθος, κακή κυκλοφορία, ανήσυχος ύπνος, υπερβολική εφίδρωση.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anxiety, agitation, lack of joy, difficulty expressing feelings.</source>
        <translation>Συναισθηματικές ανισορροπίες: άγχος, ταραχή, έλλειψη χαράς, δυσκολία στην έκφραση συναισθημάτων.</translation>
    </message>
    <message>
        <source>When Balanced: joy, warmth, clear thinking, openness to others.</source>
        <translation>Σε ισορροπία: χαρά, ζεστασιά, καθαρή σκέψη, ανοιχτότητα προς τους άλλους.</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Γιν των Πνευμόνων</translation>
    </message>
    <message>
        <source>Element: Metal</source>
        <translation>Στοιχείο: Μέταλλο</translation>
    </message>
    <message>
        <source>Circulation of liquids and energy</source>
        <translation>Κυκλοφορία υγρών και ενέργειας</translation>
    </message>
    <message>
        <source>Remove endogenous toxins and excess of mucus via lungs and skin</source>
        <translation>Απομάκρυνση ενδογενών τοξινών και περίσσειας βλέννας μέσω πνευμόνων και δέρματος</translation>
    </message>
    <message>
        <source>Control of skin and hair state</source>
        <translation>Έλεγχος της κατάστασης δέρματος και μαλλιών</translation>
    </message>
    <message>
        <source>Partial control of parasympathetic nervous system</source>
        <translation>Μερικός έλεγχος του παρασυμπαθητικού νευρικού συστήματος</translation>
    </message>
    <message>
        <source>Maximum activity 3-5 h, minimum activity 15-17 h</source>
        <translation>Μέγιστη δραστηριότητα 3-5, ελάχιστη δραστηριότητα 15-17</translation>
    </message>
    <message>
        <source>Physical Imbalances: cough, shortness of breath, frequent colds, dry skin, weak voice.</source>
        <translation>Σωματικές ανισορροπίες: βήχας, δύσπνοια, συχνά κρυολογήματα, ξηρό δέρμα, αδύναμη φωνή.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: grief, sadness, holding on to the past.</source>
        <translation>Συναισθηματικές ανισορροπίες: πένθος, θλίψη, προσκόλληση στο παρελθόν.</translation>
    </message>
    <message>
        <source>When Balanced: openness, acceptance, the ability to let go.</source>
        <translation>Σε ισορροπία: ανοιχτότητα, αποδοχή, ικανότητα να αφήνει κανείς πράγματα να φύγουν.</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Γιν του Ήπατος</translation>
    </message>
    <message>
        <source>Element: Wood</source>
        <translation>Στοιχείο: Ξύλο</translation>
    </message>
    <message>
        <source>Metabolism and regeneration</source>
        <translation>Μεταβολισμός και αναγέννηση</translation>
    </message>
    <message>
        <source>Keep body energy in balance</source>
        <translation>Διατήρηση της ενέργειας του σώματος σε ισορροπία</translation>
    </message>
    <message>
        <source>Regulate blood flow in compliance with physiological activity</source>
        <translation>Ρύθμιση της ροής του αίματος ανάλογα με τη φυσιολογική δραστηριότητα</translation>
    </message>
    <message>
        <source>State of tendon and ligaments of joint</source>
        <translation>Κατάσταση τενόντων και συνδέσμων των αρθρώσεων</translation>
    </message>
    <message>
        <source>Partial control of eyes and subcortical parts of brain</source>
        <translation>Μερικός έλεγχος των ματιών και των υποφλοιωδών περιοχών του εγκεφάλου</translation>
    </message>
    <message>
        <source>Maximum activity 1-3 h, minimum activity 13-15 h</source>
        <translation>Μέγιστη δραστηριότητα 1-3, ελάχιστη δραστηριότητα 13-15</translation>
    </message>
    <message>
        <source>Physical Imbalances: headaches, tense muscles and tendons, tired eyes, digestive upset.</source>
        <translation>Σωματικές ανισορροπίες: πονοκέφαλοι, σφιγμένοι μύες και τένοντες, κουρασμένα μάτια, πεπτικές διαταραχές.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anger, irritability, frustration.</source>
        <translation>Συναισθηματικές ανισορροπίες: θυμός, ευερεθιστότητα, απογοήτευση.</translation>
    </message>
    <message>
        <source>When Balanced: patience, planning, kindness, flexibility.</source>
        <translation>Σε ισορροπία: υπομονή, προγραμματισμός, καλοσύνη, ευελιξία.</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Γιν της Σπλήνας</translation>
    </message>
    <message>
        <source>Element: Earth</source>
        <translation>Στοιχείο: Γη</translation>
    </message>
    <message>
        <source>Digestion and intestinal uptake of nutrients</source>
        <translation>Πέψη και εντερική απορρόφηση θρεπτικών συστατικών</translation>
    </message>
    <message>
        <source>Distribution of energy (taken from food)</source>
        <translation>Κατανομή της ενέργειας (που προέρχεται από την τροφή)</translation>
    </message>
    <message>
        <source>Transportation of liquids</source>
        <translation>Μεταφορά υγρών</translation>
    </message>
    <message>
        <source>Blood and muscles state</source>
        <translation>Κατάσταση αίματος και μυών</translation>
    </message>
    <message>
        <source>Anabolic hormones</source>
        <translation>Αναβολικές ορμόνες</translation>
    </message>
    <message>
        <source>Maximum activity 9-11 h, minimum activity 21-23 h</source>
        <translation>Μέγιστη δραστηριότητα 9-11, ελάχιστη δραστηριότητα 21-23</translation>
    </message>
    <message>
        <source>Physical Imbalances: poor appetite, bloating, fatigue, weak muscles, easy bruising.</source>
        <translation>Σωματικές ανισορροπίες: κακή όρεξη, φούσκωμα, κόπωση, αδύναμοι μύες, εύκολοι μώλωπες.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, overthinking, self-doubt.</source>
        <translation>Συναισθηματικές ανισορροπίες: ανησυχία, υπερβολική σκέψη, αμφιβολία για τον εαυτό.</translation>
    </message>
    <message>
        <source>When Balanced: groundedness, care for others, clear focus.</source>
        <translation>Σε ισορροπία: γείωση, φροντίδα για τους άλλους, καθαρή εστίαση.</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Γιν των Νεφρών</translation>
    </message>
    <message>
        <source>Element: Water</source>
        <translation>Στοιχείο: Νερό</translation>
    </message>
    <message>
        <source>Urogenital functions</source>
        <translation>Ουρογεννητικές λειτουργίες</translation>
    </message>
    <message>
        <source>State of bones and nerve tissue</source>
        <translation>Κατάσταση οστών και νευρικού ιστού</translation>
    </message>
    <message>
        <source>Reproductive functions</source>
        <translation>Αναπαραγωγικές λειτουργίες</translation>
    </message>
    <message>
        <source>The left meridian corresponds mainly to the urogenital system, the right one to the genital and hormone systems</source>
        <translation>Ο αριστερός μεσημβρινός αντιστοιχεί κυρίως στο ουροποιητικό σύστημα, ο δεξιός στο γεννητικό και το ορμονικό σύστημα</translation>
    </message>
    <message>
        <source>Maximum activity 17-19 h, minimum activity 5-7 h</source>
        <translation>Μέγιστη δραστηριότητα 17-19, ελάχιστη δραστηριότητα 5-7</translation>
    </message>
    <message>
        <source>Physical Imbalances: lower back pain, cold limbs, frequent urination, low stamina.</source>
        <translation>Σωματικές ανισορροπίες: οσφυαλγία, κρύα άκρα, συχνουρία, χαμηλή αντοχή.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, insecurity, lack of willpower.</source>
        <translation>Συναισθηματικές ανισορροπίες: φόβος, ανασφάλεια, έλλειψη θέλησης.</translation>
    </message>
    <message>
        <source>When Balanced: courage, determination, calm strength.</source>
        <translation>Σε ισορροπία: θάρρος, αποφασιστικότητα, ήρεμη δύναμη.</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Γιν του Περικαρδίου</translation>
    </message>
    <message>
        <source>Regulatory influence to cardiovascular system</source>
        <translation>Ρυθμιστική επίδραση στο καρδιαγγειακό σύστημα</translation>
    </message>
    <message>
        <source>Anabolic processes</source>
        <translation>Αναβολικές διεργασίες</translation>
    </message>
    <message>
        <source>State of vessels</source>
        <translation>Κατάσταση των αγγείων</translation>
    </message>
    <message>
        <source>Maximum activity 19-21 h, minimum activity 7-9 h</source>
        <translation>Μέγιστη δραστηριότητα 19-21, ελάχιστη δραστηριότητα 7-9</translation>
    </message>
    <message>
        <source>Physical Imbalances: chest tightness, irregular pulse, circulation problems.</source>
        <translation>Σωματικές ανισορροπίες: σφίξιμο στο στήθος, ακανόνιστος σφυγμός, κυκλοφορικά προβλήματα.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: vulnerability, difficulty trusting, guardedness in relationships.</source>
        <translation>Συναισθηματικές ανισορροπίες: ευαλωτότητα, δυσκολία να εμπιστευτεί κανείς, επιφυλακτικότητα στις σχέσεις.</translation>
    </message>
    <message>
        <source>When Balanced: warm relationships, healthy boundaries, emotional security.</source>
        <translation>Σε ισορροπία: ζεστές σχέσεις, υγιή όρια, συναισθηματική ασφάλεια.</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Γιανγκ του Λεπτού εντέρου</translation>
    </message>
    <message>
        <source>Digestion in duodenum and thin bowel</source>
        <translation>Πέψη στο δωδεκαδάκτυλο και στο λεπτό έντερο</translation>
    </message>
    <message>
        <source>Intestinal absorption of water in bowel</source>
        <translation>Εντερική απορρόφηση νερού</translation>
    </message>
    <message>
        <source>Functions of sympathetic system</source>
        <translation>Λειτουργίες του συμπαθητικού συστήματος</translation>
    </message>
    <message>
        <source>Maximum activity 13-15 h, minimum activity 1-3 h</source>
        <translation>Μέγιστη δραστηριότητα 13-15, ελάχιστη δραστηριότητα 1-3</translation>
    </message>
    <message>
        <source>Physical Imbalances: abdominal pain, poor absorption, shoulder and neck tension.</source>
        <translation>Σωματικές ανισορροπίες: κοιλιακός πόνος, κακή απορρόφηση, ένταση στους ώμους και στον αυχένα.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: confusion, difficulty telling what matters from what does not.</source>
        <translation>Συναισθηματικές ανισορροπίες: σύγχυση, δυσκολία να ξεχωρίσει κανείς τι έχει σημασία και τι όχι.</translation>
    </message>
    <message>
        <source>When Balanced: clear judgement, good discernment.</source>
        <translation>Σε ισορροπία: καθαρή κρίση, καλή διάκριση.</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Γιανγκ του Παχέος εντέρου</translation>
    </message>
    <message>
        <source>Ensure elimination of food wastes, endotoxins and excess of mucus via thick bowel</source>
        <translation>Εξασφάλιση της αποβολής υπολειμμάτων τροφής, ενδοτοξινών και περίσσειας βλέννας μέσω του παχέος εντέρου</translation>
    </message>
    <message>
        <source>Take part in urogenital system work</source>
        <translation>Συμμετοχή στη λειτουργία του ουρογεννητικού συστήματος</translation>
    </message>
    <message>
        <source>Maximum activity 5-7 h, minimum activity 17-19 h</source>
        <translation>Μέγιστη δραστηριότητα 5-7, ελάχιστη δραστηριότητα 17-19</translation>
    </message>
    <message>
        <source>Physical Imbalances: constipation or loose stools, skin problems, sinus congestion.</source>
        <translation>Σωματικές ανισορροπίες: δυσκοιλιότητα ή μαλακά κόπρανα, δερματικά προβλήματα, συμφόρηση των ιγμορείων.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: rigidity, holding on, difficulty letting go.</source>
        <translation>Συναισθηματικές ανισορροπίες: ακαμψία, προσκόλληση, δυσκολία να αφήσει κανείς πράγματα να φύγουν.</translation>
    </message>
    <message>
        <source>When Balanced: release, renewal, a sense of order.</source>
        <translation>Σε ισορροπία: απελευθέρωση, ανανέωση, αίσθηση τάξης.</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Γιανγκ της Χοληδόχου κύστης</translation>
    </message>
    <message>
        <source>Functions of cholecyst</source>
        <translation>Λειτουργίες της χοληδόχου κύστης</translation>
    </message>
    <message>
        <source>Partial control of subcortical parts of brain</source>
        <translation>Μερικός έλεγχος των υποφλοιωδών περιοχών του εγκεφάλου</translation>
    </message>
    <message>
        <source>Maximum activity 23-1 h, minimum activity 11-13 h</source>
        <translation>Μέγιστη δραστηριότητα 23-1, ελάχιστη δραστηριότητα 11-13</translation>
    </message>
    <message>
        <source>Physical Imbalances: side headaches, poor digestion of fats, stiff hips and joints.</source>
        <translation>Σωματικές ανισορροπίες: πλάγιοι πονοκέφαλοι, κακή πέψη των λιπαρών, δυσκαμψία στους γοφούς και τις αρθρώσεις.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: indecision, resentment, timidity.</source>
        <translation>Συναισθηματικές ανισορροπίες: αναποφασιστικότητα, μνησικακία, δειλία.</translation>
    </message>
    <message>
        <source>When Balanced: decisiveness, initiative, good judgement.</source>
        <translation>Σε ισορροπία: αποφασιστικότητα, πρωτοβουλία, καλή κρίση.</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Γιανγκ του Στομάχου</translation>
    </message>
    <message>
        <source>Functions of stomach</source>
        <translation>Λειτουργίες του στομάχου</translation>
    </message>
    <message>
        <source>Metabolism of connective tissue</source>
        <translation>Μεταβολισμός του συνδετικού ιστού</translation>
    </message>
    <message>
        <source>Maximum activity 7-9 h, minimum activity 19-21 h</source>
        <translation>Μέγιστη δραστηριότητα 7-9, ελάχιστη δραστηριότητα 19-21</translation>
    </message>
    <message>
        <source>Physical Imbalances: heartburn, nausea, irregular appetite, heaviness after meals.</source>
        <translation>Σωματικές ανισορροπίες: καούρες, ναυτία, ακανόνιστη όρεξη, βάρος μετά τα γεύματα.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, feeling unsupported, restlessness.</source>
        <translation>Συναισθηματικές ανισορροπίες: έγνοια, αίσθημα έλλειψης στήριξης, νευρικότητα.</translation>
    </message>
    <message>
        <source>When Balanced: contentment, reliability, a nourishing attitude.</source>
        <translation>Σε ισορροπία: ικανοποίηση, αξιοπιστία, στάση που φροντίζει.</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Γιανγκ του Τριπλού θερμαστή</translation>
    </message>
    <message>
        <source>Retrieve energy</source>
        <translation>Ανάκτηση ενέργειας</translation>
    </message>
    <message>
        <source>Catabolism</source>
        <translation>Καταβολισμός</translation>
    </message>
    <message>
        <source>Related to hormonal system</source>
        <translation>Σχετίζεται με το ορμονικό σύστημα</translation>
    </message>
    <message>
        <source>Maximum activity 21-23 h, minimum activity 9-11 h</source>
        <translation>Μέγιστη δραστηριότητα 21-23, ελάχιστη δραστηριότητα 9-11</translation>
    </message>
    <message>
        <source>Physical Imbalances: swings of body temperature, swelling, hormonal irregularities.</source>
        <translation>Σωματικές ανισορροπίες: διακυμάνσεις της θερμοκρασίας του σώματος, οιδήματα, ορμονικές διαταραχές.</translation>
    </message>
    <message>
        <source>When Balanced: even warmth, good adaptation, harmony between the parts of the body.</source>
        <translation>Σε ισορροπία: ομοιόμορφη θερμότητα, καλή προσαρμογή, αρμονία ανάμεσα στα μέρη του σώματος.</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Γιανγκ της Ουροδόχου κύστης</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Νεφρά</translation>
    </message>
    <message>
        <source>Maximum activity 3pm – 5pm</source>
        <translation>Μέγιστη δραστηριότητα 15:00 – 17:00</translation>
    </message>
    <message>
        <source>Physical Imbalances: back and neck stiffness, urinary problems, headaches at the back of the head.</source>
        <translation>Σωματικές ανισορροπίες: δυσκαμψία πλάτης και αυχένα, ουρολογικά προβλήματα, πονοκέφαλοι στο πίσω μέρος του κεφαλιού.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, impatience, jealousy.</source>
        <translation>Συναισθηματικές ανισορροπίες: φόβος, ανυπομονησία, ζήλια.</translation>
    </message>
    <message>
        <source>When Balanced: endurance, calm, steady energy.</source>
        <translation>Σε ισορροπία: αντοχή, ηρεμία, σταθερή ενέργεια.</translation>
    </message>
    <message>
        <source>Control:</source>
        <translation>Έλεγχος:</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Διαμόρφωση σελίδας</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Μορφή</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Μέγεθος σελίδας</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Περιθώρια</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Πάνω</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Κάτω</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Αριθμοί σελίδων</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Εμφάνιση αριθμών σελίδων</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Κατακόρυφη θέση</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Οριζόντια θέση</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Κέντρο</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Μέγεθος γραμματοσειράς</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Κεφαλίδα και υποσέλιδο</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Κεφαλίδα</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Φόρτωση</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Εκκαθάριση</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Πλάτος</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Ύψος</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Θέση</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Υποσέλιδο</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Κενό</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 ίντσες)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 ίντσες</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Επιλέξτε εικόνα</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>Αρχεία JPEG (*.jpg *jpeg)
Αρχεία PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>ParametersWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Δάκτυλα</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Εμφάνιση αρχικής εικόνας</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Ενεργειακή παλέτα</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Παλέτα αντίθεσης</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Ανάλυση ενεργειακής σάρωσης</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(παράμετροι)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(ανάλυση ενεργειακής σάρωσης)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(δάκτυλα)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Επιλογές</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Τρόπος ζωής</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Τσάκρα</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Ντόσα</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Σπόνδυλοι</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Δόντια</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Εννεάγραμμα</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Γιν Γιανγκ</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Όργανα και συστήματα</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Δάκτυλα και τομείς</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Επιλέξτε τουλάχιστον μία επιλογή</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Ντόσα</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Γιν Γιανγκ</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Όργανα και συστήματα</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Δάκτυλα και τομείς</translation>
    </message>
</context>
<context>
    <name>PlaceholderLoginDialog</name>
    <message>
        <source>Welcome to %1</source>
        <translation>Καλώς ήρθατε στο %1</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Σύνδεση</translation>
    </message>
</context>
<context>
    <name>PlaceholderMainWindow</name>
    <message>
        <source>Log out</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Αρχείο</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>Κενή λίστα</translation>
    </message>
</context>
<context>
    <name>ProgramWindowsModule</name>
    <message>
        <source>The program&apos;s windows cannot be loaded (%1). Please install the program again.</source>
        <translation>Δεν είναι δυνατή η φόρτωση των παραθύρων του προγράμματος (%1). Εγκαταστήστε ξανά το πρόγραμμα.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Ιδιότητες</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Γενικά&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Όνομα αρχείου&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Δημιουργία&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Τροποποίηση&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Στοιχεία χρήστη&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Όνομα&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Φύλο&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Άνδρας</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Γυναίκα</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ημερομηνία γέννησης&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Προσθήκη σημείωσης&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Εισαγάγετε όνομα</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Not enough free disk space</source>
        <translation>Ανεπαρκής ελεύθερος χώρος στον δίσκο</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>Το %1 χρειάζεται επιπλέον ελεύθερο χώρο. Ελευθερώστε χώρο στον δίσκο διαγράφοντας παλιά ή περιττά αρχεία.

Ελεύθερος χώρος %2 (%3)</translation>
    </message>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Αποθήκευση ως PDF</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Αρχεία CSV (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Αρχεία Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Εξαγωγή σε CSV</translation>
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
        <translation>&amp;Αποθήκευση</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ά&amp;κυρο</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Κλείσιμο</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Κλείσιμο χωρίς αποθήκευση</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No updater program is installed.</source>
        <translation>Δεν είναι εγκατεστημένο πρόγραμμα ενημέρωσης.</translation>
    </message>
    <message>
        <source>The updater program %1 was not found or cannot be run.</source>
        <translation>Το πρόγραμμα ενημέρωσης %1 δεν βρέθηκε ή δεν μπορεί να εκτελεστεί.</translation>
    </message>
    <message>
        <source>The updater program %1 could not be started: %2</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση του προγράμματος ενημέρωσης %1: %2</translation>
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
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ναι</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>Ό&amp;χι</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Ματαίωση</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Παράβλεψη</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Απόρριψη</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Επαναφορά προεπιλογών</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Επιλογή...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Τυπικά</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Περισσότερα...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Η συσκευή συνδέθηκε</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Η συσκευή αποσυνδέθηκε</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Σύνδεση με τον κεντρικό υπολογιστή</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Η απομακρυσμένη σύνδεση αποκαταστάθηκε</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Η απομακρυσμένη σύνδεση έκλεισε</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Σφάλμα σύνδεσης: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Ανάγνωση byte... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Εγγραφή byte... %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Ορισμός παραμέτρων επεξεργασίας εικόνας...</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>Η λήψη διακόπηκε μετά από %1 από τα %2 byte.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_el.html</translation>
    </message>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_el.html</translation>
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
        <translation>Διατήρηση αναλογιών</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>Αλλαγή μεγέθους εικόνας</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>Πλάτος εικόνας</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Ύψος εικόνας</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>Α</translation>
    </message>
    <message>
        <source>R</source>
        <comment>Side</comment>
        <translation>Δ</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Every 1 second</source>
        <translation>Κάθε 1 δευτερόλεπτο</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>Κάθε %1 δευτερόλεπτα</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Ελέγξτε τη σύνδεση στο διαδίκτυο.</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Δεν είναι δυνατή η δημιουργία πειράματος στον διακομιστή· επικοινωνήστε με τον διαχειριστή.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Μη έγκυρο όνομα χρήστη ή κωδικός πρόσβασης. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Λάθος κωδικός πρόσβασης, δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Δεν επιτρέπεται η πρόσβαση.</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Σφάλμα σύνδεσης με τον διακομιστή.
Ελέγξτε τη σύνδεση στο διαδίκτυο.</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Δυναμική</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Αρχή</translation>
    </message>
    <message>
        <source>The image size of the device changed: the video of this recording ends here.</source>
        <translation>Το μέγεθος εικόνας της συσκευής άλλαξε: το βίντεο αυτής της εγγραφής τελειώνει εδώ.</translation>
    </message>
    <message>
        <source>Nothing was recorded: the recording ended before its first sample, while the background was still being evaluated.</source>
        <translation>Δεν καταγράφηκε τίποτα: η εγγραφή τελείωσε πριν από το πρώτο δείγμα, ενώ το υπόβαθρο αξιολογούνταν ακόμη.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Τέλος</translation>
    </message>
    <message>
        <source>The server did not take the recording: %1 The recording is kept as an offline scan and can be uploaded later.</source>
        <translation>Ο διακομιστής δεν δέχτηκε την εγγραφή: %1 Η εγγραφή διατηρείται ως σάρωση εκτός σύνδεσης και μπορεί να μεταφορτωθεί αργότερα.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Σφάλμα σύνδεσης με τον διακομιστή. Ελέγξτε τη σύνδεση στο διαδίκτυο.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Τα δεδομένα του πειράματος ήταν λανθασμένα και δεν μπορούν να υπολογιστούν.</translation>
    </message>
    <message>
        <source>The server refused it (error code %1).</source>
        <translation>Ο διακομιστής την απέρριψε (κωδικός σφάλματος %1).</translation>
    </message>
    <message>
        <source>The server did not take the last recording: %1 It is kept as an offline scan and can be uploaded later.</source>
        <translation>Ο διακομιστής δεν δέχτηκε την τελευταία εγγραφή: %1 Διατηρείται ως σάρωση εκτός σύνδεσης και μπορεί να μεταφορτωθεί αργότερα.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Επιλογή συσκευής</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματα</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Επιλέξτε από τη λίστα:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Τύπος συσκευής</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Όνομα συσκευής</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Επιλεγμένη συσκευή:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Επιλέξτε κατάλληλη συσκευή</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Νέος φάκελος</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Εισαγάγετε όνομα φακέλου</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Επιλέξτε έγκυρο φάκελο</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Θέμα</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματα</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Χειροκίνητα</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Φως</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Σκούρο</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Μεγάλα εικονίδια γραμμής εργαλείων</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Τσάκρα</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Νευρικά κέντρα</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Έγχρωμη προβολή</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Απλή προβολή</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Καμπύλες</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Χρώματα</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Παράμετροι καμπυλών</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Μέγεθος γραμματοσειράς</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Διαβάθμιση</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Ακρίβεια</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Εμφάνιση δευτερολέπτων</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Εμφάνιση σημείων</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>Κύριες καρτέλες</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>Καρτέλες σύγκρισης</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Χρώμα ετικετών</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Χρώμα επιλογής</translation>
    </message>
</context>
<context>
    <name>SettingsWidgets</name>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Κοινοποίηση εικόνας</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Σύνδεσμος</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Error sharing.</source>
        <translation>Σφάλμα κοινοποίησης.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Διάλογος</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του αρχείου %1.</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Small Editor Form</source>
        <translation>Φόρμα μικρού επεξεργαστή</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Γραμματοσειρά</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Επιλογή γραμματοσειράς</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Έντονα</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Πλάγια</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Στοίχιση αριστερά</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Στοίχιση στο κέντρο</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Στοίχιση δεξιά</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Χρώμα γραμματοσειράς</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Φόντο</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <source>Lifestyle</source>
        <translation>Τρόπος ζωής</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Εικονίδιο</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <source>Upper</source>
        <translation>Πάνω</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Κάτω</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>Ημερομηνία γέννησης</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Εύρος ημερομηνιών:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Παράμετρος</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Στρες</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Αυτόματη κλίμακα</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Βιορυθμοί</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Σωματικός κύκλος</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Συναισθηματικός κύκλος</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Διανοητικός κύκλος</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Ρύθμιση συσκευής</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>the update list address must be https (plain http only on this computer)</source>
        <translation>η διεύθυνση της λίστας ενημερώσεων πρέπει να είναι https (απλό http μόνο σε αυτόν τον υπολογιστή)</translation>
    </message>
    <message>
        <source>The new version could not be installed automatically.</source>
        <translation>Δεν ήταν δυνατή η αυτόματη εγκατάσταση της νέας έκδοσης.</translation>
    </message>
    <message>
        <source>You can download it from %1</source>
        <translation>Μπορείτε να τη λάβετε από %1</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Ενημέρωση λογισμικού</translation>
    </message>
    <message>
        <source>there is no update list address</source>
        <translation>δεν υπάρχει διεύθυνση λίστας ενημερώσεων</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Δεν έχει μεταφορτωθεί</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Μεταφόρτωση...</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Μεταφορτώθηκε</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Πειράματα εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Μεταφόρτωση</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Σφάλμα κατά τη φόρτωση του αρχείου %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Σφάλμα σύνδεσης με τον διακομιστή. Ελέγξτε τη σύνδεση στο διαδίκτυο.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Μη έγκυρο όνομα χρήστη ή κωδικός πρόσβασης. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Λάθος κωδικός πρόσβασης, δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Τα δεδομένα του πειράματος ήταν λανθασμένα και δεν μπορούν να υπολογιστούν.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Δεν επιτρέπεται η πρόσβαση.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Ελέγξτε τη σύνδεση στο διαδίκτυο.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Διαγραφή του πειράματος;</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Σφάλμα κατά την αποθήκευση του αρχείου %1</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Full Scan</source>
        <translation>Πλήρης σάρωση</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Σάρωση στρες</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Ένα δάκτυλο</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Περιβάλλον</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Ανάλυση ενεργειακής σάρωσης</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Σπόνδυλοι</translation>
    </message>
</context>
<context>
    <name>VantraReport</name>
    <message>
        <source>List empty</source>
        <translation>Κενή λίστα</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>Συνολικά</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Βίντεο</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>Συνολικός αριθμός αρχείων 100 / Μέγεθος 400 MB / Ελεύθερος χώρος 10 GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Εξαγωγή καρέ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Περιμένετε όσο γίνεται η εξαγωγή των καρέ</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Συνολικός αριθμός αρχείων: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Ελεύθερος χώρος: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Επιλέξτε φάκελο για την αποθήκευση του βίντεο</translation>
    </message>
    <message>
        <source>These videos could not be saved to &quot;%1&quot;:</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση αυτών των βίντεο στο &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Διαγραφή του αρχείου;</translation>
    </message>
    <message>
        <source>These videos could not be deleted:</source>
        <translation>Δεν ήταν δυνατή η διαγραφή αυτών των βίντεο:</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Σφάλμα κατά την εξαγωγή καρέ για το αρχείο &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Frames could not be exported for these videos:</source>
        <translation>Δεν ήταν δυνατή η εξαγωγή καρέ για αυτά τα βίντεο:</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>The scan file %1 cannot be read.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αρχείου σάρωσης %1.</translation>
    </message>
    <message>
        <source>Scans of this kind cannot be shown yet.</source>
        <translation>Οι σαρώσεις αυτού του τύπου δεν μπορούν ακόμη να εμφανιστούν.</translation>
    </message>
    <message>
        <source>The scan in %1 cannot be shown.</source>
        <translation>Δεν είναι δυνατή η εμφάνιση της σάρωσης στο %1.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>Αρχεία %1 (*.kvx);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του αρχείου %1.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Προβολή δακτύλου</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Κύρια</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Φάσμα</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Ισογραμμή</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Συσκευή</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Πληροφορίες συσκευής</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Εμφάνιση αρχικής εικόνας</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Ενεργειακή παλέτα</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Παλέτα αντίθεσης</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Αντιγραφή στο πρόχειρο</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Εμφάνιση τομέων</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Εμφάνιση περιγραμμάτων</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Μέγεθος εικόνας</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Διαστάσεις έλλειψης</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Ακτίνα εσωτερικού κύκλου</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Εμβαδόν (C)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Ενέργεια (C), ×10&lt;sup&gt;-2&lt;/sup&gt; τζάουλ</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Μέση ένταση λάμψης</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Εσωτερικός θόρυβος</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Εσωτερικός θόρυβος, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Μήκος εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Ακτίνα εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Μήκος εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Ακτίνα εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Συντελεστής εντροπίας</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Συντελεστής σχήματος</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Μέγιστη ένταση</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Ελάχιστη ένταση:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Μέση ένταση:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Ένταση κορυφής:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Πλάτος φάσματος:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Θέση ιστογράμματος</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Ένταση:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Πλήθος εικονοστοιχείων:</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Παράμετροι φάσματος</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Αναγνωριστικό chip</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Επίπεδο μαύρου</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ενίσχυση</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Ενέργεια εκκένωσης</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Συχνότητα</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Επίπεδο ισχύος</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Καθυστέρηση</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Προπορεία</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Όλοι οι τομείς</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Ολόκληρη εικόνα</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Αποθήκευση εικόνας δακτύλου</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Εμβαδόν&lt;/b&gt; - Ποσότητα κβάντων φωτός που παράγει το υποκείμενο, σε μονάδες υπολογιστή (εικονοστοιχεία).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMI-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Εμβαδόν (C)&lt;/b&gt; - λόγος του εμβαδού της λάμψης ή του LUMI-γράμματος προς το εμβαδόν της λάμψης του κυλίνδρου βαθμονόμησης (για τομέα ή ολόκληρη εικόνα).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMI-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Κανονικοποιημένο εμβαδόν &lt;/b&gt;- ο λόγος του εμβαδού του LUMI-γράμματος προς το εμβαδόν του εσωτερικού οβάλ.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Ένταση&lt;/b&gt; - Μέση ενέργεια της εκπομπής φωτός σε μονάδες υπολογιστή.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMI-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Εσωτερικός θόρυβος&lt;/b&gt; - Ποσότητα φωτός στο εσωτερικό περίγραμμα του LUMI-γράμματος – χαρακτηριστικό της δραστηριότητας του οργανισμού.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Ενέργεια&lt;/b&gt; - Ενέργεια του φωτός σε 10&lt;sup&gt;-2&lt;/sup&gt; τζάουλ.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Ενέργεια (C)&lt;/b&gt; - ενέργεια διορθωμένη ως προς το γωνιακό μέγεθος των τομέων.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMI-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;ΣΕ (Συντελεστής εντροπίας)&lt;/b&gt; - ο λόγος του εξωτερικού περιγράμματος του LUMI-γράμματος προς το εσωτερικό περίγραμμα.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMI-gram external contour and S is the LUMI-gram area.</source>
        <translation>&lt;b&gt;ΣΣ (Συντελεστής σχήματος)&lt;/b&gt; - υπολογίζεται με τον τύπο: ΣΣ = aL&lt;sup&gt;2&lt;/sup&gt;/S, όπου L είναι το μήκος του εξωτερικού περιγράμματος του LUMI-γράμματος και S το εμβαδόν του LUMI-γράμματος.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Νόρμες των υπολογιζόμενων παραμέτρων για τομέα ή ολόκληρη εικόνα.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Ενέργεια (C)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Πολύ χαμηλό</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Χαμηλό</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Βέλτιστο</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Ενισχυμένο</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλό</translation>
    </message>
    <message>
        <source>(%1 finger)</source>
        <translation>(δάχτυλο %1)</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Προβολή αρχείων καταγραφής</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Πληκτρολογήστε για αναζήτηση...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Αναζήτηση προς τα εμπρός</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Αναζήτηση προς τα πίσω</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Διάκριση πεζών-κεφαλαίων</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Ολόκληρες λέξεις</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Εκκαθάριση όλων</translation>
    </message>
</context>
<context>
    <name>VorxEmulator</name>
    <message>
        <source>Battery</source>
        <translation>Μπαταρία</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ανεμιστήρας σε λειτουργία</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Χρονικό όριο ανεμιστήρα</translation>
    </message>
</context>
<context>
    <name>VorxLumetra</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Επίπεδο μαύρου [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Ενίσχυση [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Ενέργεια εκκένωσης [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Συχνότητα, x100 Hz</translation>
    </message>
</context>
<context>
    <name>VorxLumetra2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Επίπεδο ισχύος [0..100]</translation>
    </message>
</context>
<context>
    <name>VorxLumetra3</name>
    <message>
        <source>Chip ID</source>
        <translation>Αναγνωριστικό chip</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Πλάτος</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Ύψος</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Τύπος συσκευής</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Επίπεδο ισχύος</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Προπορεία</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Επίπεδο μαύρου</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Συγχρονισμός</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Συχνότητα</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Μπαταρία</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Καλώδιο</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Έκδοση</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ανεμιστήρας σε λειτουργία</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Χρονικό όριο ανεμιστήρα</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Αριστερή αποκοπή</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Προσθήκη ατόμου</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Φύλο</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Άνδρας</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Γυναίκα</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Ημερομηνία γέννησης</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Προσθήκη σημείωσης</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Επεξεργασία ατόμου</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Εισαγάγετε όνομα</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Ετικέτες</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Διαγραφή της ετικέτας;</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Ισορροπία</translation>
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
        <translation>Ενέργεια %1 J (×10&lt;sup&gt;-2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Energy %1 Joules (×10ˉ²)</source>
        <translation>Ενέργεια %1 J (×10ˉ²)</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Επεξεργασία ετικέτας</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Χρώμα</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Εισαγάγετε όνομα</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>left and right</source>
        <translation>αριστερού και δεξιού</translation>
    </message>
    <message>
        <source>left</source>
        <translation>αριστερού</translation>
    </message>
    <message>
        <source>right</source>
        <translation>δεξιού</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Ελέγξτε την κατακόρυφη θέση της μπλε γραμμής για αυτά τα δάκτυλα: %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>Μέρος της λάμψης του δακτύλου έχει αποκοπεί! Μετακινήστε αυτά τα δάκτυλα πιο κοντά στο κέντρο του πλαισίου της εικόνας: %1.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Βεβαιωθείτε ότι και τα δύο δάκτυλα είναι σωστά τοποθετημένα - τα μεγέθη των εικόνων διαφέρουν πολύ.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Βεβαιωθείτε ότι τα δάκτυλα «%1» και «%2» πιέζονται με την ίδια δύναμη και είναι σωστά τοποθετημένα - τα μεγέθη των εικόνων διαφέρουν πολύ.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Ελέγξτε την πίεση και τη σωστή τοποθέτηση των δακτύλων του %1 χεριού στο ηλεκτρόδιο. Η εγγεγραμμένη έλλειψη του αντίχειρα δεν πρέπει να είναι μικρότερη από εκείνη των άλλων δακτύλων.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Ελέγξτε την πίεση και τη σωστή τοποθέτηση του δείκτη, του μέσου και του παράμεσου του %1 χεριού στο ηλεκτρόδιο. Τα μεγέθη των εγγεγραμμένων ελλείψεων πρέπει να είναι σχεδόν ίσα.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Ελέγξτε την πίεση και τη σωστή τοποθέτηση των δακτύλων του %1 χεριού στο ηλεκτρόδιο. Η εγγεγραμμένη έλλειψη του μικρού δακτύλου δεν πρέπει να είναι μεγαλύτερη από εκείνη των άλλων δακτύλων.</translation>
    </message>
</context>
</TS>
