<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Veuillez saisir une étiquette</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> heure</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> minute</translation>
    </message>
    <message>
        <source> second</source>
        <translation> seconde</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Modifier l&apos;étiquette</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Veuillez saisir un nom</translation>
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
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Nombre d&apos;organes en déséquilibre à gauche</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Nombre d&apos;organes en déséquilibre à droite</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Dominance énergétique gauche</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Dominance énergétique droite</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Résilience</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Réserve d&apos;énergie</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Équilibre sympathique/parasympathique</translation>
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
        <translation>Faible</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Accru</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Très élevé</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Excessif</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Diminué</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Augmenté</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>Très faible</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>Diminué</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Diminué</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Diminué</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Augmenté</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Élevé</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>DD</source>
        <translation>JJ</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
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
        <translation>Détails de la vue énergétique</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensité moyenne de la lueur</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Survolez chaque image de la vue énergétique pour choisir l&apos;organe ou le système à afficher.</translation>
    </message>
</context>
<context>
    <name>AuraSector</name>
    <message>
        <source>%1 (sector: %2)</source>
        <translation>%1 (secteur : %2)</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Champ énergétique</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Voir la vue équilibrée</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Survolez chaque chakra pour en voir la description</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Avant - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Après - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Enregistrer le champ énergétique</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(champ énergétique)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(chakras)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Comparer les champs</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Tous les systèmes</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Biorhythms</source>
        <translation>Biorythmes</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Afficher du</translation>
    </message>
    <message>
        <source>to</source>
        <translation>au</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Cycle physique</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Cycle émotionnel</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Cycle intellectuel</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>Éditeur de scripts</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>The scan whose data the parameters below come from (a data source, not source code)</extracomment>
        <translation>Source</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Saisissez le paramètre à rechercher...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Tout exécuter</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>Exporter les images des doigts</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message numerus="yes">
        <source>The script was stopped: it ran longer than %n second(s).</source>
        <translation>
            <numerusform>Le script a été arrêté : il a duré plus de %n seconde.</numerusform>
            <numerusform>Le script a été arrêté : il a duré plus de %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Exception non interceptée à la ligne %1 : %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Résultats pour %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Le document a été modifié.
Voulez-vous enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Ouvrir un script</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Scripts (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Enregistrer le script</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Choisir un dossier où enregistrer les images</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Ces images n&apos;ont pas pu être enregistrées :
%1</translation>
    </message>
    <message>
        <source>Image %1x%2</source>
        <translation>Image %1x%2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Impossible d&apos;ouvrir « %1 »</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>Impossible d&apos;écrire dans le fichier « %1 »</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>L&apos;étalonnage a échoué. Vérifiez le branchement du câble d&apos;étalonnage et réessayez. Si le problème persiste, contactez votre représentant local.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Erreur lors du calcul des données. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Position incorrecte du cylindre en titane.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Impossible d&apos;étalonner l&apos;appareil.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>Paramètres de capture</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Position de l&apos;ellipse</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectre</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Afficher les secteurs</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Réinitialiser la position de l&apos;ellipse</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Afficher les contours</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Bruit intérieur</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Bruit intérieur, %</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID de la puce</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Rayon de la zone d&apos;analyse</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Obtenir une image</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Paramètres de l&apos;appareil</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamique</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Enregistrer une vidéo</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Appareil non connecté</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>Cannot save the picture to %1.</source>
        <translation>Impossible d&apos;enregistrer l&apos;image dans %1.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensions de l&apos;ellipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Rayon du cercle intérieur</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Surface normalisée</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Énergie, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensité moyenne de la lueur</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Longueur du contour intérieur</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Rayon du contour intérieur</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Longueur du contour extérieur</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Rayon du contour extérieur</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coefficient d&apos;entropie</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coefficient de forme</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Paramètres du spectre</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensité maximale</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensité minimale :</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensité moyenne :</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensité de crête :</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Largeur du spectre :</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Position de l&apos;histogramme</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensité :</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Nombre de pixels :</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afficher l&apos;image d&apos;origine</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Palette énergétique</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Palette de contraste</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Liste des fiches</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Ajouter une fiche</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Filtrer par étiquette</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Coller l&apos;expérience</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Saisissez le texte à rechercher...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Supprimer l&apos;utilisateur &lt;b&gt;%1&lt;/b&gt; ?</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>Conclusions</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>M</source>
        <translation>H</translation>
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
        <translation>Numéro du chakra</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Nom du chakra</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Nom du centre</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Projection sur le plan physique</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>Sentiment maîtrisé</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Aspects psychologiques</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Aspects physiques</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Manifestations fonctionnelles</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Effet du travail sur le chakra</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Couleur alternative</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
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
        <translation>rouge</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Extrémité de la colonne vertébrale entre l&apos;anus et les organes génitaux, région du périnée</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>force vitale, puissance, endurance</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terre</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>énergie de la Terre</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>odorat</translation>
    </message>
    <message>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>sécurité, prudence, patience, vigilance, égoïsme, autodéfense, lutte</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>glandes surrénales, squelette, colonne vertébrale, moelle épinière, reins, rectum</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>appareil reproducteur, région pelvienne, organes sexuels, puissance sexuelle et fonctions liquidiennes</translation>
    </message>
    <message>
        <source>movement functions, endurance, vital capacity, inner strength, love of living via body fitness</source>
        <translation>fonctions motrices, endurance, capacité vitale, force intérieure, amour de la vie par la forme physique</translation>
    </message>
    <message>
        <source>strengthening of the immunity, cheerfulness, endurance, decisiveness, optimism, regaining the zest for life</source>
        <translation>renforcement de l&apos;immunité, gaieté, endurance, détermination, optimisme, retour de la joie de vivre</translation>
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
        <translation>4 à 6 cm sous le nombril, au niveau de l&apos;os pubien</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>attirance, créativité matérielle</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>énergie de la vie</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>goût</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>passion, estime de soi, peur, autorité, agressivité, mépris, égoïsme, économie</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>appareil digestif, intestins, système urogénital</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>glandes surrénales, os, dents, ongles. Régit aussi le sang, les reins et la vessie</translation>
    </message>
    <message>
        <source>sexual power, sense of taste, enjoyment of food and of bodily pleasure</source>
        <translation>puissance sexuelle, sens du goût, plaisir de la table et plaisir corporel</translation>
    </message>
    <message>
        <source>spiritual growth, success in material and creative work</source>
        <translation>croissance spirituelle, réussite dans le travail matériel et créatif</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5 à 7 cm au-dessus du nombril, plexus solaire</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>volonté, persévérance, puissance, résolution</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feu</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>moralité</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>vue</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation>expression de soi, affirmation de soi, courage, émotivité, enthousiasme, ruse, peur</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>estomac, pancréas, glandes excrétrices, foie, plexus solaire</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>pancréas, foie, système digestif, rate, vésicule biliaire et bas du dos</translation>
    </message>
    <message>
        <source>coordination of movements, perception of one&apos;s own body</source>
        <translation>coordination des mouvements, perception de son propre corps</translation>
    </message>
    <message>
        <source>viability, longevity, health, organising ability, clear speech</source>
        <translation>vitalité, longévité, santé, sens de l&apos;organisation, élocution claire</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Anahata</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>centre du thorax</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>amour, bonté, compassion, harmonie</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>love</source>
        <translation>amour</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>organes du toucher</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>devoir, responsabilité, empathie, amour du prochain, indécision</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>système cardiovasculaire, circulation sanguine, poumons, glande thyroïde, glandes mammaires</translation>
    </message>
    <message>
        <source>love, tenderness, tactile sensitivity</source>
        <translation>amour, tendresse, sensibilité tactile</translation>
    </message>
    <message>
        <source>control of feelings, confidence, harmony of Yang and Yin</source>
        <translation>maîtrise des émotions, confiance, harmonie du Yang et du Yin</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Vishuddha</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>bleu ciel</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>base du cou, thymus</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>créativité, harmonie, sérénité, réalisation de soi</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Éther</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>créativité</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>ouïe</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>émotion, inspiration, création, sociabilité, activité émotionnelle et spirituelle</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>moelle épinière, gorge, cou, œsophage, cœur, poumons</translation>
    </message>
    <message>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>thyroïde, cou, gorge, voix, voies respiratoires, haut des poumons, humeur et énergie</translation>
    </message>
    <message>
        <source>breathing, voice, swallowing, creative expression</source>
        <translation>respiration, voix, déglutition, expression créative</translation>
    </message>
    <message>
        <source>calmness, clear voice, poetic and prophetic gifts</source>
        <translation>calme, voix claire, dons poétiques et prophétiques</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Ajna</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>centre du cerveau, épiphyse</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>sagesse, volonté</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lumière</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>esprit, intuition</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>intuition</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation>raison, volonté, intellect, logique, empathie, inspiration, sens de l&apos;orientation, analyse, imagination</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>cerveau, hypophyse, hypothalamus, tête, système nerveux</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>hypophyse et épiphyse, système endocrinien, hémisphère cérébral gauche, nez, yeux, sinus, système nerveux</translation>
    </message>
    <message>
        <source>visions, imagination, clairvoyance</source>
        <translation>visions, imagination, don de clairvoyance</translation>
    </message>
    <message>
        <source>insight into the essence of things, of past, present and future</source>
        <translation>compréhension de l&apos;essence des choses, du passé, du présent et de l&apos;avenir</translation>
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
        <translation>sommet de la tête, vertex</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>perception cosmique, supraconscience, unité</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>volonté, conscience, créativité</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>esprit collectif</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>spiritualité, sagesse, illumination, réalisation de soi, altruisme, intégrité</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>cerveau, épiphyse, peau, reproduction, équilibre hormonal</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>hypothalamus, cerveau, hémisphère cérébral droit, hypophyse, système nerveux central, fonctionnement subconscient</translation>
    </message>
    <message>
        <source>abstract thinking, super-consciousness</source>
        <translation>pensée abstraite, supraconscience</translation>
    </message>
    <message>
        <source>super-consciousness, universal consciousness, calm</source>
        <translation>supraconscience, conscience universelle, calme</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Autonomic Nervous System Centers ANS Centers&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Centres du système nerveux autonome (centres SNA)&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>Organes et systèmes régis :</translation>
    </message>
    <message>
        <source>Physical aspects:</source>
        <translation>Aspects physiques :</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>Aspects psychologiques :</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Psychosomatic approach&lt;/h3&gt;&lt;p&gt;Chakras connect the energetic state of the organs with psychological states. The chakra sectors follow Ayurvedic medicine and differ from the finger sectors of the fingers view. The size of a centre is the energy of its sectors; its left or right orientation is the difference between the energies of the two hands.&lt;/p&gt;&lt;p&gt;The grey/green corridor is normal, the yellow corridors show an average and the red corridors a high deviation. The left side of the chart stands for social life and extroversion, the right side for private life and introversion.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Approche psychosomatique&lt;/h3&gt;&lt;p&gt;Les chakras relient l&apos;état énergétique des organes aux états psychologiques. Les secteurs des chakras suivent la médecine ayurvédique et diffèrent des secteurs de la vue des doigts. La taille d&apos;un centre correspond à l&apos;énergie de ses secteurs ; son orientation à gauche ou à droite correspond à la différence d&apos;énergie entre les deux mains.&lt;/p&gt;&lt;p&gt;Le couloir gris/vert correspond à la norme, les couloirs jaunes indiquent un écart moyen et les couloirs rouges un écart élevé. Le côté gauche du graphique représente la vie sociale et l&apos;extraversion, le côté droit la vie privée et l&apos;introversion.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Theme: survival, security and physical vitality. Extreme introversion: withdrawal into worries about safety, distrust and little drive to act. Extreme extraversion: restless activity, greed and aggressiveness in defending one&apos;s own.</source>
        <translation>Thème : survie, sécurité et vitalité physique. Introversion extrême : repli sur les inquiétudes pour sa sécurité, méfiance et peu d&apos;élan pour agir. Extraversion extrême : activité incessante, avidité et agressivité pour défendre ce qui est à soi.</translation>
    </message>
    <message>
        <source>Theme: desire, pleasure and material creativity. Extreme introversion: suppressed desires, shyness and guilt about pleasure. Extreme extraversion: dependence on pleasure and on the approval of others, excess in food and relationships.</source>
        <translation>Thème : désir, plaisir et créativité matérielle. Introversion extrême : désirs refoulés, timidité et culpabilité face au plaisir. Extraversion extrême : dépendance au plaisir et à l&apos;approbation d&apos;autrui, excès dans l&apos;alimentation et les relations.</translation>
    </message>
    <message>
        <source>Theme: will, self-esteem and personal power. Extreme introversion: low self-esteem, indecision and avoiding conflicts. Extreme extraversion: the need to dominate and control, ambition at any price and anger.</source>
        <translation>Thème : volonté, estime de soi et pouvoir personnel. Introversion extrême : faible estime de soi, indécision et évitement des conflits. Extraversion extrême : besoin de dominer et de contrôler, ambition à tout prix et colère.</translation>
    </message>
    <message>
        <source>Theme: love, compassion and relationships. Extreme introversion: emotional distance, loneliness and fear of being hurt. Extreme extraversion: self-sacrifice, jealousy and losing oneself in the needs of others.</source>
        <translation>Thème : amour, compassion et relations. Introversion extrême : distance émotionnelle, solitude et peur d&apos;être blessé. Extraversion extrême : sacrifice de soi, jalousie et oubli de soi dans les besoins des autres.</translation>
    </message>
    <message>
        <source>Theme: communication, self-expression and creativity. Extreme introversion: difficulty in expressing oneself and holding back one&apos;s ideas. Extreme extraversion: talking too much, not listening and the need to be heard.</source>
        <translation>Thème : communication, expression de soi et créativité. Introversion extrême : difficulté à s&apos;exprimer et tendance à garder ses idées pour soi. Extraversion extrême : parler trop, ne pas écouter et besoin d&apos;être entendu.</translation>
    </message>
    <message>
        <source>Theme: intellect, intuition and insight. Extreme introversion: living in one&apos;s thoughts, brooding and detachment from reality. Extreme extraversion: imposing one&apos;s views, suspicion of the motives of others and intellectual arrogance.</source>
        <translation>Thème : intellect, intuition et perspicacité. Introversion extrême : vie repliée dans ses pensées, ruminations et détachement de la réalité. Extraversion extrême : tendance à imposer ses opinions, soupçon envers les motivations d&apos;autrui et arrogance intellectuelle.</translation>
    </message>
    <message>
        <source>Theme: spirituality, meaning and unity. Extreme introversion: isolation from the world and a sense of meaninglessness. Extreme extraversion: a mission to save others, spiritual pride and losing touch with everyday life.</source>
        <translation>Thème : spiritualité, sens et unité. Introversion extrême : isolement du monde et sentiment de perte de sens. Extraversion extrême : mission de sauver les autres, orgueil spirituel et perte de contact avec la vie quotidienne.</translation>
    </message>
    <message>
        <source>Nervous system center 1</source>
        <translation>Centre nerveux 1</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>Centre nerveux 2</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>Centre nerveux 3</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>Centre nerveux 4</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>Centre nerveux 5</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>Centre nerveux 6</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>Centre nerveux 7</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Asymétrie</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Énergie moyenne</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Infos sur le centre nerveux</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Infos sur le chakra</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Extravert</source>
        <translation>Extraverti</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Vie sociale</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Vers les autres</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Introverti</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Émotions intérieures</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Vers soi-même</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Foyer</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>Dynamique des chakras</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>Asymétrie des chakras %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afficher l&apos;image d&apos;origine</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Palette énergétique</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Palette de contraste</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>La comparaison de trois scans consécutifs apporte des informations supplémentaires grâce à une analyse de l&apos;état psycho-émotionnel.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Retirer de la comparaison ?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Créé (durée)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare parameters</source>
        <translation>Comparer les paramètres</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Mode de vie</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Champ énergétique</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Ennéagramme</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Équilibre</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagramme d&apos;énergie</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagramme de surface</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Doigts</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Neurodynamique</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Courbes</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagrammes</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nuage</translation>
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
        <translation>Moy</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vue colorée</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centres nerveux</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Énergie gauche</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Énergie de face</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Énergie droite</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Alignement des chakras</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Alignement des centres nerveux</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Chargement... (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Comparaison %1 - courbes</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Comparaison %1 - diagrammes</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Comparaison %1 - nuage</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Comparaison %1</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Comparaison %1 - statistiques</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Comparer le champ énergétique</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Comparer le diagramme</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Équilibre %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Comparer les champs</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>The table could not be written.</source>
        <translation>Le tableau n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Caractéristiques neurodynamiques</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>Réserve d&apos;énergie* %1%</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée :
%1</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Très faible</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Très élevé</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be written to %1.</source>
        <translation>L&apos;image n&apos;a pas pu être écrite dans %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written to %1.</source>
        <translation>Le fichier PDF n&apos;a pas pu être écrit dans %1.</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Doigt</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Doigts et secteurs</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Secteur</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organes et systèmes</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Organe</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Équilibre</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>Énergie G</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Énergie D</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Facteur de forme G</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Facteur de forme D</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Champ énergétique</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Mode de vie</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Écart énergétique</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vertèbres</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dents</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Ennéagramme</translation>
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
        <translation>JJ</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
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
        <translation>Filtre de date</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>DebugInfoActions</name>
    <message>
        <source>Please enter password</source>
        <translation>Veuillez saisir le mot de passe</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Enregistrer les informations de débogage</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Fichiers ZIP (*.zip)</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>Configuration de l&apos;appareil</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectre</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isoligne</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>Contrôle qualité</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Image non filtrée</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Afficher les contours</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Afficher le centre de l&apos;image</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>Centre de l&apos;image (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Énergie du secteur supérieur, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Énergie du secteur inférieur, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Énergie du secteur gauche, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Énergie du secteur droit, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>Différence haut/bas, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>Différence gauche/droite, %</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Afficher le spectre filtré</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>Ellipse intérieure</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Équilibre énergétique</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>Contrôle de charge</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Connexion... Veuillez patienter.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informations sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID de la puce</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Filtre de bruit</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Obtenir une image</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Lire les paramètres</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Scanner une série</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Nombre d&apos;images</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secondes</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Paramètres de l&apos;appareil</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>Impossible d&apos;écrire le fichier : %1</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture cannot be saved to %1.</source>
        <translation>Impossible d&apos;enregistrer l&apos;image dans %1.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Appareil non connecté</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>En cours...</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Aucune image</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Retirez l&apos;insert du cylindre métallique, aérez la zone autour de l&apos;électrode en verre et remettez l&apos;insert en place.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Le cycle suivant commencera dans %n seconde</numerusform>
            <numerusform>Le cycle suivant commencera dans %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>Rayon intérieur incorrect : %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>Équilibre énergétique incorrect entre les parties supérieure et inférieure de l&apos;image %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>Équilibre énergétique incorrect entre les parties gauche et droite de l&apos;image %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>Les paramètres n&apos;existent pas</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>Nouvelle valeur définie : %1</translation>
    </message>
    <message>
        <source>The new value %1 was not written to the device</source>
        <translation>La nouvelle valeur %1 n&apos;a pas été écrite dans l&apos;appareil</translation>
    </message>
    <message>
        <source>The device did not confirm the new charge control value. The QC Check is not complete; please run it again.</source>
        <translation>L&apos;appareil n&apos;a pas confirmé la nouvelle valeur du contrôle de charge. Le contrôle qualité n&apos;est pas terminé ; veuillez le relancer.</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>Contrôle qualité réussi.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>Veuillez arrêter le contrôle qualité.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensions de l&apos;ellipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Rayon du cercle intérieur</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Surface normalisée</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Énergie, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensité moyenne de la lueur</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Longueur du contour intérieur</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Rayon du contour intérieur</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Longueur du contour extérieur</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Rayon du contour extérieur</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coefficient d&apos;entropie</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coefficient de forme</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Paramètres du spectre</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensité maximale</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensité minimale :</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensité moyenne :</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensité de crête :</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Largeur du spectre :</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Position de l&apos;histogramme</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensité :</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Nombre de pixels :</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afficher l&apos;image d&apos;origine</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Palette énergétique</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Palette de contraste</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Informations sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Chargement des informations de l&apos;appareil...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Erreur lors du chargement des données</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID de la puce</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Date de mise en service</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Date de la dernière capture</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Date du dernier étalonnage</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Nombre total de scans</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Nombre total de captures</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>Valeur de retour non valide</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Appliquer les modifications</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Veuillez saisir un nom</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Un préréglage portant ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Supprimer le préréglage ?</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Défini par l&apos;utilisateur</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>Œil droit</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Oreille droite, nez, sinus maxillaire</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Mâchoire, dents côté droit</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Glande thyroïde, gorge, larynx, trachée</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Mâchoire, dents côté gauche</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Oreille gauche, nez, sinus maxillaire</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Œil gauche</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Zone cérébrale (cortex)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Colonne vertébrale – zone cervicale</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Colonne vertébrale – zone thoracique</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Colonne vertébrale – zone lombaire</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Sacrum, prostate</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Sacrum</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Coccyx, petit bassin, prostate</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Coccyx, petit bassin</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Cæcum</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Appendice</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Côlon ascendant</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Côlon transverse</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Zone thoracique, système respiratoire</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Système immunitaire</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Vésicule biliaire</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Foie</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rein droit</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Système cardiovasculaire</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Zone cérébrale (vaisseaux)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hypophyse</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Glande thyroïde</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Pancréas</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Glande surrénale</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Système urogénital</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Système nerveux</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hypothalamus</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Épiphyse</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duodénum</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Iléon</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Système respiratoire</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Glandes mammaires, système respiratoire</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vaisseaux coronaires</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Côlon descendant</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Côlon sigmoïde</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Rectum, prostate</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Rectum</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Rein gauche</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Zone abdominale</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Partie gauche du cœur</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Jéjunum</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Partie droite du cœur</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Afficher les étiquettes</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Afficher le titre</translation>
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
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Éléments associés</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Régit</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Lié aux organes suivants</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Signes de déséquilibre possibles</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Pour rééquilibrer, l&apos;Ayurveda recommande</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Écart énergétique</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Écart</translation>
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
        <translation>air et éther (espace)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>le mouvement, notamment la respiration, la circulation et l&apos;influx nerveux</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>côlon, cerveau, cuisses, os, reins, vessie, pancréas</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>anxiété, insomnie, peau sèche et troubles digestifs</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>aliments chauds et nourrissants, routine et pratiques favorisant l&apos;ancrage et la détente</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>feu et eau</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>la digestion, le métabolisme et la production d&apos;énergie</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>intestin grêle, foie, rate, vésicule biliaire, reins, cœur, pancréas</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>irritabilité, inflammation, acidité et problèmes de peau</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>aliments rafraîchissants et apaisants, pleine conscience et activités favorisant le calme et la sérénité</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>terre et eau</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>la structure et la lubrification du corps</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>estomac, poumons, péricarde, triple réchauffeur, vessie, pancréas</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>léthargie, prise de poids, congestion et troubles respiratoires</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>aliments chauds et légers, exercice régulier et activités favorisant la stimulation et la chaleur</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Écart énergétique</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Éléments associés</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Régit</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Lié aux organes suivants</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Signes de déséquilibre possibles</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Pour rééquilibrer, l&apos;Ayurveda recommande</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas that govern the physiological and psychological functions of the human body. These doshas are known as Vata, Pitta, and Kapha. According to Ayurvedic philosophy, everyone has a unique combination of these doshas, known as their Prakriti (constitution), which influences their physical, mental, and emotional characteristics. Imbalances in the doshas are believed to be the root cause of various health issues.</source>
        <translation>L’ayurveda, un système de médecine ancien né en Inde, reconnaît trois énergies fondamentales, ou doshas, qui gouvernent les fonctions physiologiques et psychologiques du corps humain : Vata, Pitta et Kapha. Selon la philosophie ayurvédique, chacun possède une combinaison unique de ces doshas, sa Prakriti (constitution), qui influence ses caractéristiques physiques, mentales et émotionnelles. Les déséquilibres des doshas sont considérés comme la cause profonde de nombreux problèmes de santé.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Écart énergétique</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Infos sur le dosha</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The server or account changed before the download ended.</source>
        <translation>Le serveur ou le compte a changé avant la fin du téléchargement.</translation>
    </message>
    <message>
        <source>The server sent another scan than the one in the list.</source>
        <translation>Le serveur a envoyé un autre scan que celui de la liste.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Modifier le document</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Justifier</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Couleur de police</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Insérer une image</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Imprimer le document</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>Le document n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>Modifier l&apos;image du doigt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Modifier l&apos;ellipse</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Réinitialiser l&apos;ellipse</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Modifier l&apos;image</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Couleur de remplissage</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Modifier l&apos;expérience hors ligne</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Erreur lors de l&apos;enregistrement du fichier %1</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Edit Style Form</source>
        <translation>Formulaire d&apos;édition du style</translation>
    </message>
    <message>
        <source>Apply style</source>
        <translation>Appliquer le style</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Organ</source>
        <translation>Organe</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Très faible</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Très élevé</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>énergie</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
</context>
<context>
    <name>EnergyCompareReport</name>
    <message>
        <source>Energy,%1</source>
        <translation>Énergie,%1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS gauche</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS droite</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagramme d&apos;énergie</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Mode de vie</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Elevated stress is a meaningful health signal, not merely a sign that you need to &amp;laquo;relax&amp;raquo;. The most effective approach is usually &lt;b&gt;multimodal&lt;/b&gt;: identify the main stressors, restore sleep and daily rhythms, add regular moderate movement, use brief techniques that calm the nervous system, and get professional support when symptoms persist or impair daily functioning. Self-help approaches endorsed by the WHO include grounding, disengaging from unhelpful thoughts, acting on personal values, being kind to yourself and making room for difficult emotions.</source>
        <translation>Un stress élevé est un signal de santé important, pas seulement le signe qu’il faut &amp;laquo;se détendre&amp;raquo;. L’approche la plus efficace est généralement &lt;b&gt;multimodale&lt;/b&gt; : identifier les principaux facteurs de stress, rétablir le sommeil et les rythmes quotidiens, ajouter une activité modérée régulière, utiliser de courtes techniques qui apaisent le système nerveux et se faire aider par un professionnel lorsque les symptômes persistent ou gênent la vie quotidienne. Parmi les approches d’auto-assistance recommandées par l’OMS figurent l’ancrage, la prise de distance avec les pensées inutiles, l’action selon ses valeurs, la bienveillance envers soi-même et l’accueil des émotions difficiles.</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Recommandations</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>Mesures immédiates</translation>
    </message>
    <message>
        <source>Breathe slowly for 3-5 minutes, making the exhalation slightly longer than the inhalation, without forcing deep breaths.</source>
        <translation>Respirez lentement pendant 3 à 5 minutes en rendant l’expiration un peu plus longue que l’inspiration, sans forcer de grandes inspirations.</translation>
    </message>
    <message>
        <source>Take a short walk, stretch, or change environment when tension escalates.</source>
        <translation>Faites une courte marche, étirez-vous ou changez d’environnement quand la tension monte.</translation>
    </message>
    <message>
        <source>Reduce simultaneous demands: choose one controllable next action instead of trying to solve everything at once.</source>
        <translation>Réduisez les sollicitations simultanées : choisissez une prochaine action que vous pouvez maîtriser au lieu de tout vouloir résoudre en même temps.</translation>
    </message>
    <message>
        <source>Limit repeated exposure to distressing news, work messages and social media, particularly before sleep.</source>
        <translation>Limitez l’exposition répétée aux informations angoissantes, aux messages professionnels et aux réseaux sociaux, surtout avant de dormir.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>Ne gardez pas votre téléphone près du lit la nuit.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>Bases quotidiennes</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep a consistent sleep and wake schedule of about 7-9 hours for most adults.</source>
        <translation>Un bon sommeil est l’essentiel : gardez des horaires de coucher et de lever réguliers, environ 7 à 9 heures pour la plupart des adultes.</translation>
    </message>
    <message>
        <source>Build toward regular moderate physical activity; when you feel depleted, start with 10-20 minutes of walking and increase gradually.</source>
        <translation>Progressez vers une activité physique modérée régulière ; si vous êtes épuisé, commencez par 10 à 20 minutes de marche et augmentez progressivement.</translation>
    </message>
    <message>
        <source>Eat regular, balanced meals and do not use alcohol, nicotine, sedatives or other substances as your main way of coping.</source>
        <translation>Prenez des repas réguliers et équilibrés et n’utilisez pas l’alcool, la nicotine, les sédatifs ou d’autres substances comme principal moyen de faire face.</translation>
    </message>
    <message>
        <source>Plan genuine recovery time with enjoyable activities that are not about performance.</source>
        <translation>Prévoyez de vrais temps de récupération avec des activités agréables qui ne sont pas une question de performance.</translation>
    </message>
    <message>
        <source>Keep in contact with at least one supportive person: social connection protects you during prolonged stress.</source>
        <translation>Restez en contact avec au moins une personne qui vous soutient : le lien social vous protège en période de stress prolongé.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>Stratégies psychologiques</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1-2 weeks: triggers, bodily symptoms, thoughts, sleep, caffeine and alcohol, and what helped.</source>
        <translation>Tenez un bref journal du stress pendant 1 à 2 semaines : déclencheurs, symptômes physiques, pensées, sommeil, caféine et alcool, et ce qui vous a aidé.</translation>
    </message>
    <message>
        <source>Separate the problems you can control from those you cannot: take a small action on the first, and practise acceptance and redirected attention for the second.</source>
        <translation>Séparez les problèmes sur lesquels vous avez prise de ceux sur lesquels vous n’en avez pas : faites un petit pas pour les premiers, pratiquez l’acceptation et réorientez votre attention pour les seconds.</translation>
    </message>
    <message>
        <source>Consider cognitive-behavioural therapy, mindfulness-based therapy or a structured WHO self-help programme; guided self-help is useful when therapy is hard to reach.</source>
        <translation>Envisagez une thérapie cognitivo-comportementale, une thérapie basée sur la pleine conscience ou un programme d’auto-assistance structuré de l’OMS ; l’auto-assistance guidée est utile lorsqu’une thérapie est difficile d’accès.</translation>
    </message>
    <message>
        <source>When work is a major contributor, discuss realistic priorities, boundaries, workload and recovery periods rather than relying on individual coping alone.</source>
        <translation>Si le travail y contribue fortement, discutez de priorités réalistes, de limites, de charge de travail et de temps de récupération plutôt que de compter uniquement sur vos propres ressources.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>Pendant les deux prochaines semaines, privilégiez la régularité plutôt que l’intensité :</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>Des heures fixes de coucher et de lever.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>Vingt minutes d’activité douce à modérée la plupart des jours.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>Cinq minutes de respiration lente ou d’ancrage deux fois par jour.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>Un contact social qui compte, chaque jour ou plusieurs fois par semaine.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>Une action claire et réalisable sur le principal facteur de stress.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week: sleep, perceived stress, mood, functioning and coping behaviours.</source>
        <translation>Un bref bilan à la fin de chaque semaine : sommeil, stress ressenti, humeur, fonctionnement et façons de faire face.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of &amp;laquo;trying to relax.&amp;raquo; It reflects sustained activation of the stress response and can affect sleep, concentration, mood, blood pressure, digestion, immunity, and daily functioning. The most effective approach combines immediate calming strategies with longer-term changes and, when necessary, professional support.</source>
        <translation>Un stress élevé ne se règle pas simplement en &amp;laquo;essayant de se détendre&amp;raquo;. Il traduit une activation durable de la réponse au stress et peut affecter le sommeil, la concentration, l’humeur, la tension artérielle, la digestion, l’immunité et la vie quotidienne. L’approche la plus efficace associe des stratégies d’apaisement immédiat à des changements à plus long terme et, si nécessaire, à un soutien professionnel.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>Priorités immédiates</translation>
    </message>
    <message>
        <source>Breathe slowly for 2-5 minutes: inhale gently for about 4 seconds and exhale for about 6; stop if you feel dizzy or uncomfortable.</source>
        <translation>Respirez lentement pendant 2 à 5 minutes : inspirez doucement pendant environ 4 secondes et expirez pendant environ 6 ; arrêtez si vous avez des vertiges ou un malaise.</translation>
    </message>
    <message>
        <source>Reduce stimulation for a while: screens, notifications, caffeine and stressful conversations.</source>
        <translation>Réduisez les stimulations pendant un temps : écrans, notifications, caféine et conversations stressantes.</translation>
    </message>
    <message>
        <source>When you are exhausted or overstimulated, choose a gentle walk or light stretching instead of intense exercise.</source>
        <translation>Si vous êtes épuisé ou surstimulé, préférez une marche tranquille ou des étirements légers à un exercice intense.</translation>
    </message>
    <message>
        <source>Use a grounding technique: name five things you see, four you feel, three you hear, two you smell and one you taste.</source>
        <translation>Utilisez une technique d’ancrage : nommez cinq choses que vous voyez, quatre que vous ressentez, trois que vous entendez, deux que vous sentez et une que vous goûtez.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>Évitez d’utiliser l’alcool, la nicotine ou les sédatifs comme principal moyen de faire face.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>Recommandations quotidiennes</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule, with a calming wind-down period before bed.</source>
        <translation>Gardez des horaires de coucher et de lever réguliers, avec un moment calme pour décompresser avant d’aller au lit.</translation>
    </message>
    <message>
        <source>Get daylight exposure and gentle physical activity during the day.</source>
        <translation>Exposez-vous à la lumière du jour et pratiquez une activité physique douce pendant la journée.</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables, whole grains and enough fluid, rather than relying on sugar or excessive caffeine for energy.</source>
        <translation>Prenez des repas réguliers avec des protéines, des légumes, des céréales complètes et suffisamment de liquide, plutôt que de compter sur le sucre ou trop de caféine pour avoir de l’énergie.</translation>
    </message>
    <message>
        <source>Divide demanding tasks into smaller steps and schedule brief pauses before exhaustion develops.</source>
        <translation>Découpez les tâches exigeantes en petites étapes et prévoyez de courtes pauses avant que l’épuisement ne s’installe.</translation>
    </message>
    <message>
        <source>Protect boundaries around work and communication, especially outside working hours.</source>
        <translation>Protégez les limites autour du travail et de la communication, surtout en dehors des heures de travail.</translation>
    </message>
    <message>
        <source>Do one restorative activity a day that is not about performance: nature, music, social connection, mindfulness or a hobby.</source>
        <translation>Faites chaque jour une activité ressourçante qui n’est pas une question de performance : nature, musique, lien social, pleine conscience ou loisir.</translation>
    </message>
    <message>
        <source>For one to two weeks, note your stress triggers, sleep, caffeine, symptoms and recovery, without letting the notes become another source of stress.</source>
        <translation>Pendant une à deux semaines, notez vos déclencheurs de stress, votre sommeil, la caféine, vos symptômes et votre récupération, sans que ces notes deviennent une nouvelle source de stress.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>Signes d’alerte urgents</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, severe shortness of breath, fainting, new neurological symptoms or thoughts of self-harm. If you are in immediate danger, contact local emergency services or a crisis service.</source>
        <translation>Consultez d’urgence en cas de douleur thoracique, d’essoufflement important, d’évanouissement, de nouveaux symptômes neurologiques ou d’idées d’automutilation. En cas de danger immédiat, contactez les services d’urgence ou un service d’aide en situation de crise.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>Conclusion pratique</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>Un plan de départ raisonnable :</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>Stabiliser les horaires de sommeil et de repas.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>Ajouter chaque jour une activité légère et de courts exercices respiratoires.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>Réduire la caféine et les stimulations inutiles.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>Identifier et modifier les principaux facteurs de stress.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>Faites-vous évaluer par un professionnel si les symptômes persistent, sont sévères ou s’aggravent.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>Le but n’est pas d’éliminer tout stress, mais de retrouver la capacité de récupérer entre les périodes stressantes.</translation>
    </message>
    <message>
        <source>Low energy and high stress reinforce each other: stress impairs sleep, appetite, concentration and recovery, and insufficient recovery makes ordinary demands feel more stressful. Persistent or unexplained fatigue is not automatically &amp;laquo;burnout&amp;raquo;: common medical contributors include anaemia, thyroid disease, diabetes, effects of medication, mood disorders, sleep apnoea, nutritional deficiencies and a recent infection.</source>
        <translation>Une faible énergie et un stress élevé se renforcent mutuellement : le stress altère le sommeil, l’appétit, la concentration et la récupération, et une récupération insuffisante rend les exigences ordinaires plus stressantes. Une fatigue persistante ou inexpliquée n’est pas automatiquement un &amp;laquo;burn-out&amp;raquo; : parmi les causes médicales fréquentes figurent l’anémie, les maladies de la thyroïde, le diabète, les effets de médicaments, les troubles de l’humeur, l’apnée du sommeil, les carences nutritionnelles et une infection récente.</translation>
    </message>
    <message>
        <source>The most appropriate approach is a medically informed, gradual restoration of sleep, activity, nutrition and psychological recovery, rather than pushing harder or relying on stimulants.</source>
        <translation>L’approche la plus adaptée est un rétablissement progressif, encadré médicalement, du sommeil, de l’activité, de l’alimentation et de la récupération psychologique, plutôt que de forcer davantage ou de compter sur des stimulants.</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>Faire du sommeil la première cible de récupération</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>Gardez une heure de lever régulière, y compris le week-end.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and reduce stimulating screen use before bed.</source>
        <translation>Aménagez une chambre calme, sombre et fraîche et réduisez l’usage stimulant des écrans avant le coucher.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>Évitez les repas lourds tardifs, l’alcool et la caféine à l’approche du coucher.</translation>
    </message>
    <message>
        <source>Ask specifically about sleep apnoea if you snore loudly, choke or gasp during sleep, wake with headaches or are markedly sleepy during the day.</source>
        <translation>Posez précisément la question de l’apnée du sommeil si vous ronflez fort, vous étouffez ou cherchez votre souffle pendant le sommeil, vous réveillez avec des maux de tête ou êtes très somnolent dans la journée.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>Une activité douce et dosée</translation>
    </message>
    <message>
        <source>Begin with manageable movement, such as a 10-20-minute walk, mobility work or gentle cycling, and increase it gradually if your symptoms do not worsen.</source>
        <translation>Commencez par une activité réalisable, comme 10 à 20 minutes de marche, des exercices de mobilité ou du vélo tranquille, et augmentez progressivement si vos symptômes ne s’aggravent pas.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of overexertion followed by prolonged recovery.</source>
        <translation>Évitez le schéma du &amp;laquo;tout ou rien&amp;raquo; : un surmenage suivi d’une longue récupération.</translation>
    </message>
    <message>
        <source>Regular activity supports sleep, mood, concentration and quality of life; match its intensity to your current capacity.</source>
        <translation>Une activité régulière favorise le sommeil, l’humeur, la concentration et la qualité de vie ; adaptez son intensité à vos capacités du moment.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>Stabiliser l’alimentation et l’hydratation</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables or fruit, fibre-rich carbohydrates and healthy fats.</source>
        <translation>Prenez des repas réguliers avec des protéines, des légumes ou des fruits, des glucides riches en fibres et de bonnes graisses.</translation>
    </message>
    <message>
        <source>Do not use repeated caffeine or high-sugar foods as your main energy strategy.</source>
        <translation>Ne faites pas de la caféine à répétition ni des aliments très sucrés votre principale source d’énergie.</translation>
    </message>
    <message>
        <source>Drink enough fluid, and review restrictive diets with a clinician or dietitian, particularly after weight loss or a reduced appetite.</source>
        <translation>Buvez suffisamment et revoyez les régimes restrictifs avec un médecin ou un diététicien, surtout après une perte de poids ou une baisse d’appétit.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>Réduire la charge de stress, pas seulement la réaction au stress</translation>
    </message>
    <message>
        <source>Make one concrete change to each of your two or three largest stressors: fewer nonessential commitments, boundaries in communication, delegation or protected recovery time.</source>
        <translation>Apportez un changement concret à chacun de vos deux ou trois principaux facteurs de stress : moins d’engagements non essentiels, des limites dans la communication, la délégation ou un temps de récupération protégé.</translation>
    </message>
    <message>
        <source>Practise brief daily down-regulation: slow breathing, progressive muscle relaxation, mindfulness, time in nature or a quiet walk.</source>
        <translation>Pratiquez chaque jour une brève détente : respiration lente, relaxation musculaire progressive, pleine conscience, temps dans la nature ou marche tranquille.</translation>
    </message>
    <message>
        <source>Consider psychotherapy or another evidence-based mental-health intervention when anxiety, low mood, irritability, hopelessness or loss of interest persists.</source>
        <translation>Envisagez une psychothérapie ou une autre intervention de santé mentale fondée sur des preuves si l’anxiété, la déprime, l’irritabilité, le désespoir ou la perte d’intérêt persistent.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>Commencez à noter vos activités quotidiennes</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, energy, stress intensity, meals, caffeine and alcohol, menstrual or hormonal symptoms where relevant, pain and problems with thinking, to reveal your triggers.</source>
        <translation>Notez les horaires et la qualité du sommeil, l’énergie, l’intensité du stress, les repas, la caféine et l’alcool, les symptômes menstruels ou hormonaux le cas échéant, la douleur et les difficultés de réflexion, afin de repérer vos déclencheurs.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>Consulter un professionnel</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>Demander une aide urgente</translation>
    </message>
    <message>
        <source>Seek urgent medical care for fatigue with chest pain, severe shortness of breath, fainting, new neurological weakness or confusion, a persistent high fever, significant unexplained weight loss, black or bloody stools or thoughts of self-harm. Persistent tiredness with weight loss, changes of mood or gasping during sleep also calls for a medical evaluation rather than self-management alone.</source>
        <translation>Consultez d’urgence si la fatigue s’accompagne de douleur thoracique, d’essoufflement important, d’évanouissement, d’une faiblesse neurologique nouvelle ou d’une confusion, d’une forte fièvre persistante, d’une perte de poids importante inexpliquée, de selles noires ou sanglantes ou d’idées d’automutilation. Une fatigue persistante avec perte de poids, changements d’humeur ou pauses respiratoires pendant le sommeil nécessite aussi une évaluation médicale, et pas seulement une prise en charge personnelle.</translation>
    </message>
    <message>
        <source>A practical first goal is a stable baseline rather than peak energy: consistent sleep and wake times, regular nourishing meals, brief daily movement, one structured period of stress reduction and a timely assessment of possible medical causes.</source>
        <translation>Un premier objectif pratique est une base stable plutôt qu’un pic d’énergie : des horaires de sommeil réguliers, des repas nourrissants réguliers, un peu de mouvement chaque jour, un moment structuré de réduction du stress et une évaluation rapide des causes médicales possibles.</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as inadequate sleep, a poor diet, dehydration, lack of exercise and stress, and it can be linked to medical conditions such as anaemia, vitamin deficiencies, thyroid problems or chronic illness. Lifestyle changes often help; persistent fatigue should prompt a medical evaluation.</source>
        <translation>Une faible énergie est souvent due à des facteurs liés au mode de vie comme un sommeil insuffisant, une alimentation déséquilibrée, la déshydratation, le manque d’exercice et le stress, et peut être liée à des problèmes médicaux comme l’anémie, les carences en vitamines, les troubles thyroïdiens ou une maladie chronique. Les changements de mode de vie aident souvent ; une fatigue persistante doit conduire à une évaluation médicale.</translation>
    </message>
    <message>
        <source>Get high-quality sleep of at least 7 hours per night, and have sleep disorders addressed.</source>
        <translation>Dormez bien, au moins 7 heures par nuit, et faites traiter les troubles du sommeil.</translation>
    </message>
    <message>
        <source>Drink enough water throughout the day: even mild dehydration impairs energy.</source>
        <translation>Buvez suffisamment d’eau tout au long de la journée : même une légère déshydratation diminue l’énergie.</translation>
    </message>
    <message>
        <source>Eat a balanced diet of unprocessed foods, lean proteins, whole grains, fruit and vegetables.</source>
        <translation>Adoptez une alimentation équilibrée à base d’aliments non transformés, de protéines maigres, de céréales complètes, de fruits et de légumes.</translation>
    </message>
    <message>
        <source>Stay physically active on a regular basis for your cardiovascular health and mood.</source>
        <translation>Restez physiquement actif régulièrement pour votre santé cardiovasculaire et votre humeur.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques and adjustments to your lifestyle.</source>
        <translation>Gérez le stress par des techniques de relaxation et des ajustements de votre mode de vie.</translation>
    </message>
    <message>
        <source>Use Restiva device every night before going to sleep.</source>
        <translation>Utilisez l’appareil Restiva chaque soir avant de dormir.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>Évitez les repas lourds et les sucres ajoutés qui provoquent des coups de fatigue.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>Buvez 1 à 2 litres d’eau par jour.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>Interrompez les longues périodes assises par du mouvement ou des étirements.</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>Système nerveux autonome (SNA) instable</translation>
    </message>
    <message>
        <source>Dysfunction or instability of the ANS is often linked to underlying conditions such as neurological diseases, systemic illnesses or injuries, with maladaptive responses of heart rate, blood pressure, breathing and other vital processes.</source>
        <translation>Un dysfonctionnement ou une instabilité du SNA est souvent lié à des affections sous-jacentes comme des maladies neurologiques, des maladies générales ou des blessures, avec des réponses inadaptées de la fréquence cardiaque, de la tension artérielle, de la respiration et d’autres processus vitaux.</translation>
    </message>
    <message>
        <source>It can bring orthostatic hypotension, dizziness, fatigue, cardiovascular instability and digestive issues, and the risks rise when it is left untreated.</source>
        <translation>Il peut entraîner une hypotension orthostatique, des vertiges, de la fatigue, une instabilité cardiovasculaire et des troubles digestifs, et les risques augmentent sans traitement.</translation>
    </message>
    <message>
        <source>It often shows as sympathetic hyperactivity relative to parasympathetic tone.</source>
        <translation>Il se manifeste souvent par une hyperactivité sympathique par rapport au tonus parasympathique.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>Recommandations en cas de SNA instable</translation>
    </message>
    <message>
        <source>Avoid common triggers: heat, prolonged standing, dehydration, alcohol, very large meals and sudden changes of posture; smaller meals may be better tolerated.</source>
        <translation>Évitez les déclencheurs courants : chaleur, station debout prolongée, déshydratation, alcool, repas très copieux et changements brusques de position ; des repas plus petits sont souvent mieux tolérés.</translation>
    </message>
    <message>
        <source>Exercise carefully: start with recumbent cycling, swimming or other exercise that is not upright, move gradually to upright exercise, and never push through significant symptoms.</source>
        <translation>Faites de l’exercice avec prudence : commencez par le vélo couché, la natation ou d’autres exercices qui ne se font pas debout, passez progressivement aux exercices debout et ne forcez jamais malgré des symptômes importants.</translation>
    </message>
    <message>
        <source>Hydration: roughly 2-3 L a day, adjusted individually when you have heart, kidney or blood-pressure problems.</source>
        <translation>Hydratation : environ 2 à 3 L par jour, à adapter individuellement en cas de problèmes cardiaques, rénaux ou de tension artérielle.</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>Consultez des professionnels.</translation>
    </message>
    <message>
        <source>Get urgent medical attention for fainting with chest pain, severe shortness of breath, a sustained or very abnormal heart rhythm, new neurological symptoms or rapidly worsening symptoms.</source>
        <translation>Consultez d’urgence en cas d’évanouissement avec douleur thoracique, d’essoufflement important, de rythme cardiaque soutenu ou très anormal, de nouveaux symptômes neurologiques ou de symptômes qui s’aggravent rapidement.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) refers to a state where the &amp;laquo;fight or flight&amp;raquo; response is overactive, creating an imbalance with the calming parasympathetic nervous system (PNS). This prolonged overactivation leads to physical, emotional, and hormonal disruptions.</source>
        <translation>Une dominance du système nerveux sympathique (SNS) désigne un état où la réponse de &amp;laquo;combat ou fuite&amp;raquo; est suractive et crée un déséquilibre avec le système nerveux parasympathique (SNP), qui apaise. Cette suractivation prolongée entraîne des perturbations physiques, émotionnelles et hormonales.</translation>
    </message>
    <message>
        <source>Symptoms: raised heart rate and blood pressure, muscle tension especially in the neck, shoulders and jaw, digestive issues, headaches, excessive sweating, cold hands and feet, tremors, anxiety, restlessness, irritability, difficulty concentrating, sleep problems and hypervigilance.</source>
        <translation>Symptômes : fréquence cardiaque et tension artérielle élevées, tensions musculaires surtout dans la nuque, les épaules et la mâchoire, troubles digestifs, maux de tête, transpiration excessive, mains et pieds froids, tremblements, anxiété, agitation, irritabilité, difficultés de concentration, troubles du sommeil et hypervigilance.</translation>
    </message>
    <message>
        <source>Causes: chronic stress, a poor diet, lack of sleep, emotional trauma, physical injury, inflammation and stressors of the environment.</source>
        <translation>Causes : stress chronique, alimentation déséquilibrée, manque de sommeil, traumatismes émotionnels, blessures physiques, inflammation et facteurs de stress de l’environnement.</translation>
    </message>
    <message>
        <source>Long-term effects: high cortisol, thyroid dysfunction, weakened immunity, tissue damage, chronic inflammation and neuropathic pain.</source>
        <translation>Effets à long terme : cortisol élevé, troubles de la thyroïde, immunité affaiblie, lésions tissulaires, inflammation chronique et douleurs neuropathiques.</translation>
    </message>
    <message>
        <source>Sleep: restful sleep needs a shift toward parasympathetic dominance; an overactive SNS keeps heart rate, blood pressure, sweating and arousal up, so that falling and staying asleep is difficult.</source>
        <translation>Sommeil : un sommeil réparateur exige un passage vers la dominance parasympathique ; un SNS suractif maintient élevés la fréquence cardiaque, la tension, la transpiration et l’éveil, si bien qu’il est difficile de s’endormir et de rester endormi.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, meditation, deep breathing and relaxation to calm the overactive SNS.</source>
        <translation>Gérez le stress par la pleine conscience, la méditation, la respiration profonde et la relaxation pour calmer le SNS suractif.</translation>
    </message>
    <message>
        <source>Choose gentle physical activity such as walking, yoga, Tai Chi or swimming against muscle tension and for your cardiovascular health.</source>
        <translation>Choisissez une activité physique douce comme la marche, le yoga, le tai-chi ou la natation, contre les tensions musculaires et pour votre santé cardiovasculaire.</translation>
    </message>
    <message>
        <source>Prioritize good sleep hygiene to support parasympathetic recovery.</source>
        <translation>Donnez la priorité à une bonne hygiène de sommeil pour soutenir la récupération parasympathique.</translation>
    </message>
    <message>
        <source>Follow a balanced, whole-food diet and limit stimulants such as caffeine and alcohol.</source>
        <translation>Suivez une alimentation équilibrée à base d’aliments complets et limitez les excitants comme la caféine et l’alcool.</translation>
    </message>
    <message>
        <source>Practice pacing and avoid overexertion to prevent sympathetic overload.</source>
        <translation>Dosez vos efforts et évitez le surmenage pour prévenir la surcharge sympathique.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities to foster relaxation and emotional well-being.</source>
        <translation>Intégrez des loisirs et des activités agréables qui favorisent la détente et le bien-être émotionnel.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>Changements de mode de vie pour favoriser le tonus parasympathique nocturne</translation>
    </message>
    <message>
        <source>Keep a consistent sleep schedule and a calming bedtime routine, avoid screens for at least an hour before bed, sleep in a dark, cool and quiet bedroom with comfortable bedding, and dim the lights in the evening to support melatonin.</source>
        <translation>Gardez des horaires de sommeil réguliers et un rituel apaisant du coucher, évitez les écrans au moins une heure avant d’aller au lit, dormez dans une chambre sombre, fraîche et calme avec une literie confortable et tamisez les lumières le soir pour favoriser la mélatonine.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>Techniques de respiration et de relaxation</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing to activate the parasympathetic nervous system (PNS).</source>
        <translation>Pratiquez la respiration diaphragmatique (respiration abdominale profonde) pour activer le système nerveux parasympathique (SNP).</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>Pratiquez la méditation de pleine conscience ou des exercices de relaxation guidée avant le coucher.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Restiva&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>Utilisez l’appareil &lt;b&gt;Restiva&lt;/b&gt; chaque soir au lit avant de dormir.</translation>
    </message>
    <message>
        <source>Try grounding practices such as walking barefoot on natural surfaces or using grounding systems.</source>
        <translation>Essayez des pratiques d’ancrage, comme marcher pieds nus sur des surfaces naturelles ou utiliser des systèmes de mise à la terre.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>Utilisez des senteurs apaisantes comme la lavande ou la camomille (aromathérapie) pour favoriser la détente.</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>Activité physique</translation>
    </message>
    <message>
        <source>Do gentle exercises such as yoga, tai chi or meditation during the day or early evening to reduce sympathetic overactivity.</source>
        <translation>Faites des exercices doux comme le yoga, le tai-chi ou la méditation dans la journée ou en début de soirée pour réduire la suractivité sympathique.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>Marchez au moins 20 minutes chaque soir après le dîner.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance means that the body&apos;s &amp;laquo;rest and digest&amp;raquo; state prevails. It supports calmness, relaxation and recovery, but it may also indicate slow reactions and depressed mental activity.</source>
        <translation>La dominance parasympathique signifie que l’état de &amp;laquo;repos et digestion&amp;raquo; du corps prévaut. Elle favorise le calme, la détente et la récupération, mais peut aussi traduire des réactions lentes et une activité mentale ralentie.</translation>
    </message>
    <message>
        <source>It promotes physical and mental well-being, counteracts stress responses and supports homeostasis, the conservation of energy, healing and immune resilience; an excessive dominance may cause low blood pressure, fatigue or slowed digestion.</source>
        <translation>Elle favorise le bien-être physique et mental, contrecarre les réactions de stress et soutient l’homéostasie, l’économie d’énergie, la guérison et la résistance immunitaire ; une dominance excessive peut provoquer une tension basse, de la fatigue ou une digestion ralentie.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses is essential for optimal health and resilience.</source>
        <translation>Équilibrer la dominance parasympathique avec des réponses sympathiques adaptées est essentiel pour une santé et une résilience optimales.</translation>
    </message>
    <message>
        <source>This scan holds no summary results, so there is no data for conclusions.</source>
        <translation>Ce scan ne contient aucun résultat de synthèse ; il n’y a donc pas de données pour des conclusions.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>Vous êtes dans la zone optimale. Continuez ainsi.</translation>
    </message>
    <message>
        <source>This scan holds no figures of the autonomic balance, so there is no data for this section.</source>
        <translation>Ce scan ne contient aucune valeur de l’équilibre autonome ; il n’y a donc pas de données pour cette section.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>Votre équilibre autonome est dans un état optimal. Continuez ainsi.</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>Vous êtes en bon équilibre (homéostasie) avec votre environnement. Vos problèmes physiques sont compensés par la force de votre corps et de votre esprit. Continuez ainsi.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>Votre équilibre (homéostasie) avec l’environnement est diminué. Vos problèmes physiques ne sont pas entièrement compensés par la force de votre corps et de votre esprit. Vérifiez vos niveaux de stress et d’énergie.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical and psychological problems are not compensated by the power of your body and mind. Check your stress and energy levels. Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>Votre équilibre (homéostasie) avec l’environnement est faible. Vos problèmes physiques et psychologiques ne sont pas compensés par la force de votre corps et de votre esprit. Vérifiez vos niveaux de stress et d’énergie. Faites un bilan complet de votre état physique. Soyez attentif à vos douleurs, à votre fatigue et à vos autres symptômes.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>La réserve de vos mitochondries est optimale. Vous pouvez utiliser toute la force de votre corps et de votre esprit. Continuez ainsi.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>La réserve de vos mitochondries est moyenne. Essayez d’éviter un stress élevé et des charges physiques importantes. Veillez à votre sommeil et à votre alimentation.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>La réserve de vos mitochondries est diminuée. Essayez d’éviter un stress élevé et des charges physiques importantes. Veillez à votre sommeil et à votre alimentation. Vérifiez vos niveaux de stress et d’énergie.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Consult specialist. Check your stress and energy levels.  Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>La réserve de vos mitochondries est faible. Pour éviter des conséquences négatives, vous devez en trouver la cause. Consultez un spécialiste. Vérifiez vos niveaux de stress et d’énergie. Faites un bilan complet de votre état physique. Soyez attentif à vos douleurs, à votre fatigue et à vos autres symptômes.</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Réserve d&apos;énergie</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organes</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Dent</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Méridiens</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vertèbres</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Mode de vie</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;by the Lumetra lifestyle team&lt;/i&gt;</source>
        <translation>Conclusions et recommandations sur le mode de vie&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;par l’équipe mode de vie de Lumetra&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Les domaines de votre vie suivants sont à corriger :</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Votre mode de vie est idéal ! Comment avez-vous fait ? Partagez vos secrets avec les autres.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Votre mode de vie est presque idéal. Nous sommes impressionnés !</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Votre mode de vie est normal, mais il reste une marge de progrès. Vous pouvez faire encore mieux.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Votre mode de vie est dans la moyenne, mais vous pouvez faire mieux !</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Équilibre</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>Niveau d’énergie : %1</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Équilibre sympathique/parasympathique</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Résilience</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>Réserve d&apos;énergie</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Summary</source>
        <translation>Synthèse</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Doigts</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afficher l&apos;image d&apos;origine</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Palette énergétique</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Palette de contraste</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Enregistrer toutes les images</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva</source>
        <translation>Pour utiliser la musique personnalisée, vous devez disposer de Restiva</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Voir la vue équilibrée</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vue colorée</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centres nerveux</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamique</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Équilibre Yin – Yang</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Côté gauche</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Côté droit</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Méridien</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Faible&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Diminué&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Accru&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Élevé&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Mode de vie</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Ennéagramme</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dents</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vertèbres</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagramme de surface</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagramme d&apos;énergie</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Voir le diagramme de surface optimal</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Voir le diagramme d&apos;énergie optimal</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Afficher le diagramme de surface</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Équilibre énergétique</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Énergie des organes</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organes et systèmes</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analyse du scan énergétique</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Recommandations</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorythmes</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Champ énergétique</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagrammes</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Équilibre</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produits</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>Survolez pour voir la description</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>Comment interpréter ?</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Développer</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Le fichier n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(paramètres)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;The palette button in the top left corner of that pop-up window shows the raw image in grey scale. This mode has 256 grades and is more informative for visual analysis than the coloured mode, which has only 10 grades.</source>
        <translation>Vous voyez ici la répartition réelle des secteurs de chaque doigt : cliquez sur un doigt pour ouvrir une fenêtre.&lt;br&gt;&lt;br&gt;Le bouton de palette en haut à gauche de cette fenêtre affiche l&apos;image brute en niveaux de gris. Ce mode compte 256 niveaux et se prête mieux à l&apos;analyse visuelle que le mode coloré, qui n&apos;en compte que 10.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is a projection of the sectors of the finger images; it is not an aura. The colours are artificial: the actual glow is grey scale. The raw images are on the &quot;Fingers&quot; tab (click a finger and choose the grey scale mode). They serve for structural analysis and for comparison with the manual &quot;Types of Lumeq/Vorx images&quot;, which you can request from your local Lumetra distributor.</source>
        <translation>Cet onglet sert à l&apos;évaluation visuelle de la lueur afin de repérer des émissions anormales.&lt;br&gt;&lt;br&gt;La lumière autour du modèle du corps est une projection des secteurs des images des doigts ; ce n&apos;est pas une aura. Les couleurs sont artificielles : la lueur réelle est en niveaux de gris. Les images brutes se trouvent dans l&apos;onglet « Doigts » (cliquez sur un doigt et choisissez le mode niveaux de gris). Elles servent à l&apos;analyse structurelle et à la comparaison avec le manuel « Types of Lumeq/Vorx images », que vous pouvez demander à votre distributeur Lumetra local.</translation>
    </message>
    <message>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;By TCM 6 meridians have acupuncture points on the hands and 6 on the feet, while the sector diagram is based on Su-Jok. This tab builds a bridge between the two and analyses the TCM meridians through Su-Jok points. Meridians with only one corresponding sector on the hands have no balance.&lt;br&gt;&lt;br&gt;Two parameters are shown:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energy&lt;/i&gt; – the average energy of the meridian&apos;s sectors;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Balance&lt;/i&gt; – the difference between the left and the right sectors, in %.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>Le programme « Yin Yang » porte sur 12 méridiens énergétiques issus de la médecine traditionnelle chinoise (MTC).&lt;br&gt;&lt;br&gt;Selon la MTC, 6 méridiens ont leurs points d&apos;acupuncture sur les mains et 6 sur les pieds, tandis que le diagramme des secteurs repose sur le Su-Jok. Cet onglet fait le lien entre les deux et analyse les méridiens de la MTC au moyen des points Su-Jok. Les méridiens qui n&apos;ont qu&apos;un seul secteur correspondant sur les mains n&apos;ont pas d&apos;équilibre.&lt;br&gt;&lt;br&gt;Deux paramètres sont affichés :&lt;ul&gt;&lt;li&gt;&lt;i&gt;Énergie&lt;/i&gt; – l&apos;énergie moyenne des secteurs du méridien ;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Équilibre&lt;/i&gt; – la différence entre les secteurs gauches et droits, en %.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>More than 30 years of research and application of Vorx technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.&lt;br&gt;&lt;br&gt;Six key areas of life affect the energy state most: &lt;ul&gt;&lt;li&gt;nutrition;&lt;/li&gt;&lt;li&gt;sleeping regime;&lt;/li&gt;&lt;li&gt;hormonal (sexual) activity;&lt;/li&gt;&lt;li&gt;environment;&lt;/li&gt;&lt;li&gt;physical activity (dan tien state);&lt;/li&gt;&lt;li&gt;psychology / state of consciousness.&lt;/li&gt;&lt;/ul&gt;Each area is linked to organs, systems and integral parameters. Click a sphere to see its description.&lt;br&gt;&lt;br&gt;The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>Plus de 30 ans de recherche et d&apos;application de la technologie Vorx ont montré que la grande majorité des personnes présentent des écarts similaires dans l&apos;état énergétique des organes et des systèmes, directement liés à leur mode de vie.&lt;br&gt;&lt;br&gt;Six domaines de la vie influent le plus sur l&apos;état énergétique : &lt;ul&gt;&lt;li&gt;l&apos;alimentation ;&lt;/li&gt;&lt;li&gt;le rythme de sommeil ;&lt;/li&gt;&lt;li&gt;l&apos;activité hormonale (sexuelle) ;&lt;/li&gt;&lt;li&gt;l&apos;environnement ;&lt;/li&gt;&lt;li&gt;l&apos;activité physique (état du dan tien) ;&lt;/li&gt;&lt;li&gt;la psychologie / l&apos;état de conscience.&lt;/li&gt;&lt;/ul&gt;Chaque domaine est lié à des organes, des systèmes et des paramètres intégraux. Cliquez sur une sphère pour en voir la description.&lt;br&gt;&lt;br&gt;Le tableau ci-dessous indique les normes de chaque domaine de la vie :&lt;br&gt;</translation>
    </message>
    <message>
        <source>Enneagram of Personality in Lumetra&lt;br&gt;&lt;br&gt;The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.&lt;br&gt;&lt;br&gt;The word comes from the Greek &lt;i&gt;ennea&lt;/i&gt; (nine) and &lt;i&gt;gramma&lt;/i&gt; (something written or drawn). The types form three centres of intelligence:&lt;ul&gt;&lt;li&gt;heart types 2, 3, 4 (emotional);&lt;/li&gt;&lt;li&gt;head types 5, 6, 7 (intellectual);&lt;/li&gt;&lt;li&gt;body types 8, 9, 1 (instinctual).&lt;/li&gt;&lt;/ul&gt;The analysis focuses on the seven types 1 to 7.</source>
        <translation>L&apos;ennéagramme de la personnalité dans Lumetra&lt;br&gt;&lt;br&gt;L&apos;ennéagramme est une typologie de la personnalité qui classe la personnalité humaine en neuf types distincts, chacun ayant ses propres motivations profondes, peurs, désirs et schémas de comportement.&lt;br&gt;&lt;br&gt;Le mot vient du grec &lt;i&gt;ennea&lt;/i&gt; (neuf) et &lt;i&gt;gramma&lt;/i&gt; (ce qui est écrit ou dessiné). Les types forment trois centres d&apos;intelligence :&lt;ul&gt;&lt;li&gt;types du cœur 2, 3, 4 (émotionnels) ;&lt;/li&gt;&lt;li&gt;types de la tête 5, 6, 7 (intellectuels) ;&lt;/li&gt;&lt;li&gt;types du corps 8, 9, 1 (instinctifs).&lt;/li&gt;&lt;/ul&gt;L&apos;analyse porte sur les sept types 1 à 7.</translation>
    </message>
    <message>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.&lt;br&gt;&lt;br&gt;Rooted in Eastern medicine and acupuncture, such charts link each tooth to organs through the meridians and the nervous system. They are not diagnostic tools: an infection or imbalance of an organ may show in its tooth, and the reverse.</source>
        <translation>Le lien entre la santé bucco-dentaire et le reste du corps est souvent illustré par un tableau dents-organes ou dents-méridiens.&lt;br&gt;&lt;br&gt;Issus de la médecine orientale et de l&apos;acupuncture, ces tableaux relient chaque dent à des organes par les méridiens et le système nerveux. Ce ne sont pas des outils de diagnostic : une infection ou un déséquilibre d&apos;un organe peut se manifester au niveau de sa dent, et inversement.</translation>
    </message>
    <message>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.&lt;br&gt;&lt;br&gt;Acupuncture points correspond to spinal nerve segments through somatic-visceral reflexes: each organ is connected to specific spinal segments, and points near a vertebra may affect the organs innervated there. So each vertebra is linked to points and organs, and this tab links the organ energies to the vertebrae. The Energy norms are the same as on all other tabs.</source>
        <translation>Selon la MTC et certaines disciplines de médecine intégrative moderne, les vertèbres, les nerfs et les points/méridiens d&apos;acupuncture sont interconnectés.&lt;br&gt;&lt;br&gt;Les points d&apos;acupuncture correspondent aux segments nerveux rachidiens par des réflexes somato-viscéraux : chaque organe est relié à des segments rachidiens précis, et des points proches d&apos;une vertèbre peuvent agir sur les organes qui y sont innervés. Chaque vertèbre est donc liée à des points et à des organes, et cet onglet relie l&apos;énergie des organes aux vertèbres. Les normes d&apos;énergie sont les mêmes que dans tous les autres onglets.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;A disbalance between the left and the right diagram may mean a temporary reaction to stress, recovery or a beginning illness. More problematic sectors on the right diagram point to problems on the conscious level, more on the left to problems on the subconscious level.&lt;br&gt;&lt;br&gt;The HS parameter (Integral Area) equals the average value of the diagram:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Very Low Integral Area&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low Integral Area&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Normal Integral Area&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High Integral Area&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very High Integral Area&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>La valeur de chaque organe et système repose sur le paramètre Surface de la lueur : le rapport entre la lueur du cylindre d&apos;étalonnage et celle du doigt.&lt;br&gt;&lt;br&gt;Un déséquilibre entre le diagramme gauche et le diagramme droit peut signifier une réaction passagère au stress, une récupération ou une maladie débutante. Davantage de secteurs problématiques sur le diagramme droit indiquent des problèmes au niveau conscient, davantage sur le gauche des problèmes au niveau subconscient.&lt;br&gt;&lt;br&gt;Le paramètre HS (surface intégrale) est égal à la valeur moyenne du diagramme :&lt;ul&gt;&lt;li&gt;&lt;i&gt;Surface intégrale très faible&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Surface intégrale faible&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Surface intégrale normale&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Surface intégrale élevée&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Surface intégrale très élevée&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are those of the &quot;Balance&quot; and &quot;Organs energy&quot; tabs. Compare the left and the right diagram as on the area diagram: a disbalance may mean a temporary reaction to stress, recovery, a beginning illness, or problems on the conscious (right) or subconscious (left) level. Look for the highest and the lowest organs, and compare scans in the compare mode.&lt;br&gt;&lt;br&gt;The «Show Area diagram» button overlays both diagrams to find the biggest and the smallest (or negative) gaps.&lt;br&gt;&lt;br&gt;The Energy Reserve percentage is experimental and has no norms yet.</source>
        <translation>La valeur de chaque organe et système repose sur le paramètre Énergie (Surface * Intensité * Coefficient de correction).&lt;br&gt;&lt;br&gt;Les valeurs sont celles des onglets « Équilibre » et « Énergie des organes ». Comparez le diagramme gauche et le diagramme droit comme pour le diagramme de surface : un déséquilibre peut signifier une réaction passagère au stress, une récupération, une maladie débutante ou des problèmes au niveau conscient (droite) ou subconscient (gauche). Repérez les organes les plus hauts et les plus bas, et comparez les scans en mode comparaison.&lt;br&gt;&lt;br&gt;Le bouton « Afficher le diagramme de surface » superpose les deux diagrammes pour repérer les écarts les plus grands et les plus petits (ou négatifs).&lt;br&gt;&lt;br&gt;Le pourcentage de réserve d&apos;énergie est expérimental et n&apos;a pas encore de normes.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands.&lt;br&gt;&lt;br&gt;Dimmed columns mean an imbalance below 20% (normal), highlighted columns an imbalance over 20%. A temporary imbalance is a normal adaptation: look for columns that are imbalanced in several scans (one scan in four may be a temporary adaptation). An imbalance over 40% is significant even in one scan (its value is on the &quot;Organs energy&quot; tab).&lt;br&gt;&lt;br&gt;&lt;i&gt;Hint:&lt;/i&gt; concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>Liste des organes et systèmes qui ont des secteurs sur les deux mains.&lt;br&gt;&lt;br&gt;Les colonnes estompées indiquent un déséquilibre inférieur à 20 % (normal), les colonnes mises en évidence un déséquilibre supérieur à 20 %. Un déséquilibre passager est une adaptation normale : repérez les colonnes déséquilibrées dans plusieurs scans (un scan sur quatre peut refléter une adaptation passagère). Un déséquilibre supérieur à 40 % est significatif même dans un seul scan (sa valeur figure dans l&apos;onglet « Énergie des organes »).&lt;br&gt;&lt;br&gt;&lt;i&gt;Conseil :&lt;/i&gt; concentrez-vous sur 3 organes au plus parmi les plus déséquilibrés.</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;&lt;br&gt;The values equal those of the &quot;Balance&quot; tab and the &quot;Energy reserve&quot; diagrams, plus the averages of the systems. The left square shows the Energy, the right square the Balance; the values follow the name in brackets in the same order. Most digestive organs have sectors on one hand only and therefore show the Energy alone.</source>
        <translation>Liste complète des organes et systèmes avec leurs niveaux d&apos;énergie et d&apos;équilibre.&lt;br&gt;&lt;br&gt;Les valeurs sont celles de l&apos;onglet « Équilibre » et des diagrammes « Réserve d&apos;énergie », plus les moyennes des systèmes. Le carré de gauche indique l&apos;énergie, celui de droite l&apos;équilibre ; les valeurs suivent le nom entre parenthèses, dans le même ordre. La plupart des organes digestifs n&apos;ont de secteurs que sur une main et n&apos;affichent donc que l&apos;énergie.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.&lt;br&gt;&lt;br&gt;Without a date of birth on the card the Biorhythms tab is not shown. Each cycle has its own wavelength. You can choose the months of the forecast. Days when all three cycles are at the bottom may be difficult for the person.</source>
        <translation>Ce graphique dépend de la date de naissance, car les 3 biorythmes – physique, émotionnel et intellectuel – sont calculés à partir de cette date.&lt;br&gt;&lt;br&gt;Sans date de naissance sur la fiche, l&apos;onglet Biorythmes n&apos;est pas affiché. Chaque cycle a sa propre longueur d&apos;onde. Vous pouvez choisir les mois de la prévision. Les jours où les trois cycles sont au plus bas peuvent être difficiles pour la personne.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Enregistrer la musique</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(musique)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>Fichiers MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Créer une musique à partir de l&apos;alignement de ce centre</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Créer une musique à partir de l&apos;alignement de ce chakra</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(produits)</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organes</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Dent</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>le serveur</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Échec du téléchargement : %1</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(champ énergétique)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée :
%1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Enregistrer le champ énergétique</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(diagramme de surface)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(diagramme d&apos;énergie)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(équilibre %1)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(énergie des organes)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(yin yang)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(biorythmes)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(doigts)</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(équilibre des organes)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Choisir un dossier où enregistrer les images</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Ces images n&apos;ont pas pu être enregistrées :
%1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(Conclusions)</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Lumetra parameters and characterizes the level of physiological stress.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Calm&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Increased&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very high&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Excessive&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy of the whole body:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Decreased&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Heightened&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Balance sympathetic/parasympathetic&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; Joules) – the energy difference of the left and the right side:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Medium&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Resilience&lt;/b&gt; – the ability to recover after stress:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy Reserve&lt;/b&gt; – the energy the body can draw on:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;low level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;lowered level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;averaged level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;normal level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;high level&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;L&apos;&lt;b&gt;indice de stress&lt;/b&gt; est calculé à partir d&apos;un ensemble de paramètres Lumetra et caractérise le niveau de stress physiologique.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Calme&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Accru&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Élevé&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Très élevé&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Excessif&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Énergie&lt;/b&gt; – l&apos;énergie du corps entier :&lt;ul&gt;&lt;li&gt;&lt;i&gt;Faible&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Diminuée&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimale&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Augmentée&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Élevée&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Équilibre sympathique/parasympathique&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; joules) – la différence d&apos;énergie entre le côté gauche et le côté droit :&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Moyen&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Élevé&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Résilience&lt;/b&gt; – la capacité à récupérer après un stress :&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimale&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Faible&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Réserve d&apos;énergie&lt;/b&gt; – l&apos;énergie sur laquelle le corps peut puiser :&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;niveau faible&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;niveau diminué&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;niveau moyen&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;niveau normal&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;niveau élevé&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>Réserve d&apos;énergie* %1%</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Pour utiliser la musique personnalisée, vous devez disposer de Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>Partner products</source>
        <translation>Produits partenaires</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <source>Reformer</source>
        <translation>Réformateur</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Altruiste</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>Battant</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>Individualiste</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Observateur</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>Épicurien</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>Médiateur</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>Loyaliste</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>Chef</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Reformer is moved by a deep wish to be good, to live with integrity and to set right what is wrong. At its core lies the fear of being corrupt, flawed or blameworthy, so it holds itself to high standards and watches its own impulses closely. Its energy is associated with the root centre, the base of stability, security and groundedness: when this centre is steady, the Reformer&apos;s ideals rest on firm ground instead of on constant effort.</source>
        <translation>&lt;b&gt;Type 1 – Le Réformateur&lt;/b&gt;&lt;br&gt;&lt;br&gt;Le Réformateur est animé par un profond désir d’être bon, de vivre avec intégrité et de corriger ce qui ne va pas. Au fond de lui se trouve la peur d’être corrompu, imparfait ou blâmable ; il s’impose donc des exigences élevées et surveille de près ses propres élans. Son énergie est liée au centre racine, socle de la stabilité, de la sécurité et de l’ancrage : lorsque ce centre est stable, les idéaux du Réformateur reposent sur un sol ferme plutôt que sur un effort de chaque instant.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Helper is moved by the wish to be loved and to feel needed, and it reaches out to people with warmth, attention and practical care. Its core fear is to be unwanted or unworthy of love for its own sake, so it may measure its value by what it gives. Its energy is associated with the heart centre, the place of love, compassion and connection: when this centre is open in both directions, giving and receiving flow with the same ease.</source>
        <translation>&lt;b&gt;Type 2 – L’Altruiste&lt;/b&gt;&lt;br&gt;&lt;br&gt;L’Altruiste est animé par le désir d’être aimé et de se sentir nécessaire, et il va vers les autres avec chaleur, attention et un soin concret. Sa peur fondamentale est d’être indésirable ou indigne d’être aimé pour lui-même ; il peut ainsi mesurer sa valeur à ce qu’il donne. Son énergie est liée au centre du cœur, lieu de l’amour, de la compassion et du lien : lorsque ce centre est ouvert dans les deux sens, donner et recevoir se font avec la même aisance.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Achiever is moved by the wish to be valuable, admired and successful, and it has a rare gift for setting goals and reaching them. Its core fear is to be worthless without its accomplishments, so it can come to confuse who it is with what it does. Its energy is associated with the solar plexus, the centre of personal power, confidence and self-esteem: when this centre is healthy, drive comes from genuine worth rather than from the need for recognition.</source>
        <translation>&lt;b&gt;Type 3 – Le Battant&lt;/b&gt;&lt;br&gt;&lt;br&gt;Le Battant est animé par le désir d’avoir de la valeur, d’être admiré et de réussir, et il possède un rare talent pour se fixer des objectifs et les atteindre. Sa peur fondamentale est de ne rien valoir sans ses réussites ; il peut alors finir par confondre ce qu’il est avec ce qu’il fait. Son énergie est liée au plexus solaire, centre du pouvoir personnel, de la confiance et de l’estime de soi : lorsque ce centre est sain, l’élan naît d’une valeur réelle plutôt que du besoin de reconnaissance.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Individualist is moved by the wish to find its true identity and to live a life of meaning and beauty. Its core fear is to have no significance of its own, to be ordinary or to lack something that others seem to have. Its energy is associated with the throat centre, the centre of authentic self-expression, communication and truth-telling: when this centre flows freely, deep feelings find words, art and honest conversation instead of staying locked inside.</source>
        <translation>&lt;b&gt;Type 4 – L’Individualiste&lt;/b&gt;&lt;br&gt;&lt;br&gt;L’Individualiste est animé par le désir de trouver sa véritable identité et de mener une vie pleine de sens et de beauté. Sa peur fondamentale est de n’avoir aucune importance propre, d’être ordinaire ou de manquer de quelque chose que les autres semblent posséder. Son énergie est liée au centre de la gorge, centre de l’expression authentique de soi, de la communication et de la parole vraie : lorsque ce centre circule librement, les sentiments profonds trouvent des mots, de l’art et des échanges sincères au lieu de rester enfermés à l’intérieur.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Investigator is moved by the wish to understand the world and to be capable and competent in it. Its core fear is to be helpless, overwhelmed or intruded upon, so it guards its time, energy and privacy with care. Its energy is associated with the brow centre, the centre of insight, perception and inner knowledge: when this centre is clear, keen observation matures into wisdom that can be shared and applied rather than kept at a safe distance.</source>
        <translation>&lt;b&gt;Type 5 – L’Observateur&lt;/b&gt;&lt;br&gt;&lt;br&gt;L’Observateur est animé par le désir de comprendre le monde et d’y être capable et compétent. Sa peur fondamentale est d’être impuissant, submergé ou envahi ; il protège donc avec soin son temps, son énergie et son intimité. Son énergie est liée au centre du front, centre de l’intuition, de la perception et de la connaissance intérieure : lorsque ce centre est clair, une observation fine mûrit en une sagesse qui peut être partagée et appliquée au lieu d’être tenue à distance.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Loyalist is moved by the wish for security, support and guidance, and it gives great commitment to the people and groups it trusts. Its core fear is to be left without support, alone in an unpredictable world, so it scans ahead for what could go wrong. Its energy is associated with the root centre in its aspect of basic trust, security and safety: when this foundation is firm, vigilance relaxes into calm confidence in oneself and in life.</source>
        <translation>&lt;b&gt;Type 6 – Le Loyaliste&lt;/b&gt;&lt;br&gt;&lt;br&gt;Le Loyaliste est animé par le désir de sécurité, de soutien et de repères, et il s’engage pleinement envers les personnes et les groupes en qui il a confiance. Sa peur fondamentale est de se retrouver sans soutien, seul dans un monde imprévisible ; il guette donc à l’avance ce qui pourrait mal tourner. Son énergie est liée au centre racine dans sa dimension de confiance fondamentale, de sécurité et de protection : lorsque ce socle est solide, la vigilance se détend en une confiance paisible en soi et en la vie.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Enthusiast is moved by the wish to be happy, satisfied and free, and it meets life with curiosity, humour and a quick, inventive mind. Its core fear is to be deprived, trapped or stuck in pain, so it keeps many options open and moves on when things become heavy. Its energy is associated with the sacral centre, the centre of pleasure, spontaneity, creativity and emotional fluidity: when this centre is balanced, joy becomes deep and lasting rather than restless.</source>
        <translation>&lt;b&gt;Type 7 – L’Épicurien&lt;/b&gt;&lt;br&gt;&lt;br&gt;L’Épicurien est animé par le désir d’être heureux, comblé et libre, et il aborde la vie avec curiosité, humour et un esprit vif et inventif. Sa peur fondamentale est d’être privé, pris au piège ou enlisé dans la souffrance ; il garde donc de nombreuses options ouvertes et passe à autre chose quand tout devient pesant. Son énergie est liée au centre sacré, centre du plaisir, de la spontanéité, de la créativité et de la fluidité émotionnelle : lorsque ce centre est équilibré, la joie devient profonde et durable plutôt qu’agitée.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Challenger is moved by the wish to protect itself and those it cares for, and to stay in charge of its own life. Its core fear is to be harmed, controlled or at the mercy of others, so it meets the world with directness and strength. Its energy is associated with the solar plexus in its aspect of will, autonomy and assertive energy: when this centre is balanced, raw power becomes steady, generous leadership that makes room for others.</source>
        <translation>&lt;b&gt;Type 8 – Le Chef&lt;/b&gt;&lt;br&gt;&lt;br&gt;Le Chef est animé par le désir de se protéger, ainsi que ceux qui lui sont chers, et de rester maître de sa propre vie. Sa peur fondamentale est d’être blessé, contrôlé ou à la merci des autres ; il affronte donc le monde avec franchise et force. Son énergie est liée au plexus solaire dans sa dimension de volonté, d’autonomie et d’affirmation de soi : lorsque ce centre est équilibré, la puissance brute devient un leadership stable et généreux qui laisse de la place aux autres.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Peacemaker is moved by the wish for inner stability and peace of mind, and for harmony with the people and the world around it. Its core fear is loss and separation, so it tends to avoid conflict and to blend with the wishes of others. Its energy is associated with the crown centre, the centre of unity, transcendence and spiritual peace: when this centre is awake, the Peacemaker&apos;s calm is alive and present rather than a way of falling asleep to itself.</source>
        <translation>&lt;b&gt;Type 9 – Le Médiateur&lt;/b&gt;&lt;br&gt;&lt;br&gt;Le Médiateur est animé par le désir de stabilité intérieure et de paix de l’esprit, et d’harmonie avec les personnes et le monde qui l’entourent. Sa peur fondamentale est la perte et la séparation ; il tend donc à éviter les conflits et à se fondre dans les souhaits des autres. Son énergie est liée au centre coronal, centre de l’unité, de la transcendance et de la paix spirituelle : lorsque ce centre est éveillé, le calme du Médiateur est vivant et présent au lieu d’être une manière de s’endormir à lui-même.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the inner critic takes over. The Reformer becomes rigid and demanding, first with itself and then with everyone nearby, and small mistakes feel like proof of failure. Anger is rarely shown openly; it is held back behind politeness and self-control and tends to settle in the body as tension in the jaw, shoulders and lower back. Work turns into an endless list of corrections, rest feels undeserved, and pleasure is put off until everything is perfect, which never happens. It may lecture others or insist on one right way, and then feel lonely behind its own standards. Grounding helps a great deal here: slow walks, time barefoot on the earth and a steady daily routine that includes real breaks. Allowing something to be good enough, naming frustration calmly before it hardens into resentment and treating oneself with the patience one would offer a friend let the energy settle and flow again.</source>
        <translation>Lorsque l’énergie de ce type est bloquée ou suractive, le critique intérieur prend le dessus. Le Réformateur devient rigide et exigeant, d’abord envers lui-même puis envers tout son entourage, et la moindre erreur semble prouver un échec. La colère s’exprime rarement ouvertement ; elle reste contenue derrière la politesse et la maîtrise de soi et a tendance à s’installer dans le corps sous forme de tensions dans la mâchoire, les épaules et le bas du dos. Le travail devient une liste sans fin de corrections, le repos semble immérité, et le plaisir est remis à plus tard, jusqu’à ce que tout soit parfait, ce qui n’arrive jamais. Il peut faire la leçon aux autres ou imposer une seule bonne manière de faire, puis se sentir seul derrière ses propres exigences. L’ancrage aide beaucoup ici : des promenades lentes, du temps pieds nus sur la terre et une routine quotidienne stable qui comprend de vraies pauses. Accepter qu’une chose soit assez bien, exprimer calmement sa frustration avant qu’elle ne se durcisse en rancœur et se traiter avec la patience qu’on offrirait à un ami permettent à l’énergie de s’apaiser et de circuler à nouveau.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, giving stops being free. The Helper begins to give in order to be loved, anticipates everyone&apos;s needs except its own and quietly keeps count of what it has done. When the care is not returned or noticed, hurt and resentment grow, sometimes voiced as complaints or gentle pressure, sometimes swallowed until they turn into exhaustion. It finds it hard to say no, to ask for help or to accept a compliment, and its sense of worth rises and falls with other people&apos;s moods. The chest may feel tight and the breath shallow, and tiredness builds up because its own rest always comes last. Balance starts with turning some of the attention inward: noticing one&apos;s own needs each day, receiving help without repaying it at once and setting kind but clear limits. Care that includes oneself is more honest and lasts longer.</source>
        <translation>Lorsque l’énergie de ce type est bloquée ou suractive, le don cesse d’être libre. L’Altruiste se met à donner pour être aimé, devance les besoins de chacun sauf les siens et tient en silence le compte de tout ce qu’il a fait. Quand ses attentions ne sont ni rendues ni remarquées, la blessure et le ressentiment grandissent, parfois exprimés par des plaintes ou une pression douce, parfois ravalés jusqu’à se changer en épuisement. Il a du mal à dire non, à demander de l’aide ou à accepter un compliment, et son sentiment de valeur monte et descend avec l’humeur des autres. La poitrine peut sembler serrée et la respiration courte, et la fatigue s’accumule parce que son propre repos passe toujours en dernier. L’équilibre commence en tournant une partie de l’attention vers l’intérieur : remarquer chaque jour ses propres besoins, recevoir de l’aide sans la rendre aussitôt et poser des limites bienveillantes mais claires. Un soin qui s’étend aussi à soi-même est plus sincère et dure plus longtemps.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Achiever identifies with its results and its image. Days fill with tasks, targets and comparison, and the inner question changes from how it feels to how it looks. It can work past every sign of tiredness, skip meals and sleep, and adapt itself to whatever seems to earn approval, until it loses touch with its real feelings and wishes. A pause may feel threatening, so rest is treated as wasted time, and success brings less satisfaction than expected. Competitiveness can push people away. A blocked solar plexus may show the opposite way, as low confidence, procrastination and a fear of being seen. It helps to slow the pace on purpose, to keep some time each week free of goals and to ask regularly what one truly wants rather than what would impress. Being valued for who one is, not for what one achieves, restores the inner fire.</source>
        <translation>Lorsque l’énergie de ce type est bloquée ou suractive, le Battant s’identifie à ses résultats et à son image. Les journées se remplissent de tâches, d’objectifs et de comparaisons, et la question intérieure n’est plus « comment je me sens » mais « de quoi j’ai l’air ». Il peut travailler en ignorant tous les signes de fatigue, sauter des repas et des heures de sommeil et s’adapter à tout ce qui semble lui valoir l’approbation, jusqu’à perdre le contact avec ses vrais sentiments et ses vrais désirs. Une pause peut sembler menaçante ; le repos est donc vu comme du temps perdu, et la réussite apporte moins de satisfaction que prévu. L’esprit de compétition peut éloigner les gens. Un plexus solaire bloqué peut aussi se manifester à l’inverse, par un manque de confiance, la procrastination et la peur d’être vu. Il est utile de ralentir volontairement le rythme, de garder chaque semaine un peu de temps libre de tout objectif et de se demander régulièrement ce que l’on veut vraiment plutôt que ce qui impressionnerait. Être apprécié pour ce que l’on est, et non pour ce que l’on accomplit, ravive le feu intérieur.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Individualist turns inward and becomes absorbed in its moods. It may feel misunderstood and different from everyone, long for what seems to be missing and compare its life with the lives of others. Feelings are replayed rather than expressed, and everyday tasks seem flat next to the inner drama. The throat may feel tight and words do not come, or they come out in sudden, dramatic bursts. Withdrawal protects it from being hurt, but it also deepens loneliness and melancholy, and creative work may stop because nothing feels authentic enough. Balance returns through simple, honest expression: saying plainly what one feels, writing, singing or humming, and creating something small every day without judging it. Gentle routines and time in nature help the heart feel at home in ordinary life again.</source>
        <translation>Lorsque l’énergie de ce type est bloquée ou suractive, l’Individualiste se replie sur lui-même et s’absorbe dans ses humeurs. Il peut se sentir incompris et différent de tous, aspirer à ce qui semble lui manquer et comparer sa vie à celle des autres. Les sentiments sont ressassés plutôt qu’exprimés, et les tâches du quotidien paraissent fades à côté du drame intérieur. La gorge peut se serrer et les mots ne viennent pas, ou bien ils jaillissent soudain, de façon théâtrale. Le retrait le protège des blessures, mais il approfondit aussi la solitude et la mélancolie, et le travail créatif peut s’arrêter parce que rien ne semble assez authentique. L’équilibre revient par une expression simple et sincère : dire clairement ce que l’on ressent, écrire, chanter ou fredonner, et créer chaque jour quelque chose de petit sans le juger. Des routines douces et du temps dans la nature aident le cœur à se sentir de nouveau chez lui dans la vie ordinaire.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Investigator retreats into the mind. It collects information, analyses and prepares, yet hesitates to act, as if it could never know enough to begin. Time, energy and feelings are rationed, and contact with people may feel like a demand on limited reserves. It can become detached or secretive, lose touch with the body and forget to eat, move or sleep on time. Thoughts keep circling late into the night, and the head feels heavy while the rest of the body feels distant. When the brow centre is overloaded, insight turns into overthinking; when it is blocked, the inner sense of direction becomes clouded. Helpful steps are practical and physical: regular movement, simple meals at fixed times, quiet periods without screens and sharing an idea with a trusted person before it feels finished.</source>
        <translation>Lorsque l’énergie de ce type est bloquée ou suractive, l’Observateur se retire dans sa tête. Il rassemble des informations, analyse et se prépare, mais hésite à agir, comme s’il ne pouvait jamais en savoir assez pour commencer. Le temps, l’énergie et les sentiments sont rationnés, et le contact avec les autres peut sembler puiser dans des réserves limitées. Il peut devenir distant ou secret, perdre le contact avec son corps et oublier de manger, de bouger ou de dormir à heure fixe. Les pensées tournent en rond tard dans la nuit, la tête paraît lourde tandis que le reste du corps semble lointain. Quand le centre du front est surchargé, l’intuition se change en ruminations ; quand il est bloqué, le sens intérieur de l’orientation se brouille. Les étapes utiles sont pratiques et physiques : bouger régulièrement, prendre des repas simples à heures fixes, s’accorder des moments calmes sans écran et partager une idée avec une personne de confiance avant qu’elle ne paraisse aboutie.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Loyalist&apos;s vigilance turns into anxiety. It imagines what could go wrong, checks and rechecks, and looks for certainty in rules, authorities or other people, only to doubt them in turn. Trust and suspicion alternate quickly, so it may cling to support one day and rebel against it the next. Decisions are postponed while the mind keeps asking for reassurance that never quite arrives. The body lives on alert: the belly is tense, sleep is light and the legs may feel restless, as if the ground were not steady. Such constant worry is tiring for the person and for those close to it. Balance starts with the body and the present moment: slow breathing into the belly, feeling the feet on the floor and a predictable daily rhythm. Small decisions taken on one&apos;s own judgement, and noticing how often things turned out well, rebuild trust step by step.</source>
        <translation>Lorsque l’énergie de ce type est bloquée ou suractive, la vigilance du Loyaliste se change en anxiété. Il imagine ce qui pourrait mal tourner, vérifie et revérifie, et cherche la certitude dans les règles, les autorités ou les autres, pour finir par douter d’eux à leur tour. Confiance et méfiance alternent rapidement : il peut s’accrocher à un soutien un jour et se rebeller contre lui le lendemain. Les décisions sont repoussées, tandis que l’esprit réclame sans cesse une assurance qui n’arrive jamais tout à fait. Le corps vit en état d’alerte : le ventre est tendu, le sommeil léger et les jambes peuvent être agitées, comme si le sol n’était pas stable. Une inquiétude aussi constante épuise la personne elle-même et ses proches. L’équilibre commence par le corps et l’instant présent : respirer lentement dans le ventre, sentir ses pieds sur le sol et suivre un rythme quotidien prévisible. Prendre de petites décisions selon son propre jugement et remarquer combien de fois les choses se sont bien passées reconstruisent la confiance pas à pas.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Enthusiast runs from one experience to the next. Plans multiply, attention scatters, and projects are dropped as soon as something more exciting appears. Boredom and sadness are avoided through constant stimulation: more activity, more entertainment, more plans for the future. Beneath the cheerful surface, restlessness grows, and commitments may feel like traps. The body can be overstimulated and tired at the same time, with irregular sleep and early signs of fatigue ignored. When the sacral centre is blocked instead, joy and creativity go flat and life feels dull. Balance comes from staying with one thing long enough to feel it fully: finishing what was started, allowing quiet evenings, noticing feelings without escaping them and savouring simple pleasures slowly. Depth, not quantity, brings the satisfaction it is looking for.</source>
        <translation>Lorsque l’énergie de ce type est bloquée ou suractive, l’Épicurien court d’une expérience à l’autre. Les projets se multiplient, l’attention se disperse, et tout est abandonné dès que surgit quelque chose de plus excitant. L’ennui et la tristesse sont évités par une stimulation constante : plus d’activités, plus de divertissements, plus de projets d’avenir. Sous la surface joyeuse, l’agitation grandit, et les engagements peuvent sembler des pièges. Le corps peut être à la fois surstimulé et fatigué, le sommeil irrégulier et les premiers signes d’épuisement ignorés. Quand le centre sacré est au contraire bloqué, la joie et la créativité s’éteignent et la vie paraît terne. L’équilibre vient en restant assez longtemps avec une seule chose pour la vivre pleinement : terminer ce qui a été commencé, s’accorder des soirées calmes, accueillir ses émotions sans les fuir et savourer lentement les plaisirs simples. C’est la profondeur, et non la quantité, qui apporte la satisfaction qu’il recherche.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Challenger&apos;s strength turns into control. It pushes harder, confronts quickly and finds it difficult to accept limits, whether set by others or by its own body. Anger flares easily and vulnerability hides behind toughness, so people nearby may feel overpowered rather than protected. It may take on too much, ignore tiredness and treat rest as weakness, living in constant readiness to fight. Excess may appear in work, food or other habits, as if intensity were the only way to feel alive. When the will is blocked instead, it feels powerless, and the unused energy turns into irritation. Balance returns when strength is used with awareness: pausing before reacting, channelling intensity into physical activity and allowing trusted people to see softer feelings and to help. Protecting rather than dominating restores the generous heart behind its power.</source>
        <translation>Lorsque l’énergie de ce type est bloquée ou suractive, la force du Chef se change en contrôle. Il pousse plus fort, affronte vite et accepte mal les limites, qu’elles viennent des autres ou de son propre corps. La colère s’enflamme facilement et la vulnérabilité se cache derrière la dureté, si bien que son entourage peut se sentir écrasé plutôt que protégé. Il peut en prendre trop sur lui, ignorer la fatigue et voir le repos comme une faiblesse, toujours prêt au combat. L’excès peut apparaître dans le travail, la nourriture ou d’autres habitudes, comme si l’intensité était le seul moyen de se sentir vivant. Quand la volonté est au contraire bloquée, il se sent impuissant, et l’énergie inutilisée se transforme en irritation. L’équilibre revient lorsque la force est utilisée avec conscience : marquer une pause avant de réagir, canaliser l’intensité dans l’activité physique et laisser des personnes de confiance voir ses sentiments plus tendres et l’aider. Protéger plutôt que dominer révèle de nouveau le cœur généreux qui se cache derrière sa puissance.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked, the Peacemaker falls asleep to itself. It avoids conflict by agreeing, postpones its own priorities and fills the day with routine or small distractions instead of what truly matters. It may lose touch with its wishes, opinions and even its anger, which then comes out as quiet stubbornness. Inertia sets in: the body feels heavy, getting started is hard, and time passes without a sense of direction. Outer calm hides inner numbness, and relationships stay pleasant but distant. When the energy is overactive, it may drift into dreams and abstract ideas, far from the body and everyday life. Balance begins with small, concrete steps: naming one personal wish each day and acting on it, moving the body regularly, keeping a simple structure for the day and saying no when something does not fit. Real peace includes oneself.</source>
        <translation>Lorsque l’énergie de ce type est bloquée, le Médiateur s’endort à lui-même. Il évite les conflits en acquiesçant, remet ses propres priorités à plus tard et remplit ses journées de routine ou de petites distractions au lieu de ce qui compte vraiment. Il peut perdre le contact avec ses désirs, ses opinions et même sa colère, qui ressort alors sous forme d’entêtement silencieux. L’inertie s’installe : le corps semble lourd, il est difficile de se mettre en route, et le temps passe sans direction. Le calme extérieur cache un engourdissement intérieur, et les relations restent agréables mais distantes. Quand l’énergie est suractive, il peut se perdre dans les rêves et les idées abstraites, loin du corps et de la vie quotidienne. L’équilibre commence par de petits pas concrets : nommer chaque jour un souhait personnel et agir en ce sens, bouger régulièrement, donner à la journée une structure simple et dire non quand quelque chose ne convient pas. La vraie paix inclut aussi sa propre personne.</translation>
    </message>
    <message>
        <source>In balance, the Reformer is wise, fair and discerning. Its high standards remain, but they are held with patience and humour, and mistakes are seen as part of learning rather than as failures. It acts from a calm sense of purpose, does the right thing without needing to be right, and accepts that people and situations can be imperfect and still good. Its presence is steady and grounded, and others feel they can rely on it. The energy that once went into criticism becomes practical service: it improves what can be improved, lets go of the rest and inspires others by example rather than by correction. Rest and pleasure find their natural place in its day.</source>
        <translation>En équilibre, le Réformateur est sage, juste et plein de discernement. Ses exigences élevées demeurent, mais il les porte avec patience et humour, et les erreurs font partie de l’apprentissage plutôt que d’être des échecs. Il agit à partir d’un sens paisible de sa mission, fait ce qui est juste sans avoir besoin d’avoir raison et accepte que les personnes et les situations puissent être imparfaites et pourtant bonnes. Sa présence est stable et ancrée, et les autres sentent qu’ils peuvent compter sur lui. L’énergie qui allait autrefois à la critique devient un service concret : il améliore ce qui peut l’être, lâche prise sur le reste et inspire les autres par l’exemple plutôt que par la correction. Le repos et le plaisir trouvent naturellement leur place dans sa journée.</translation>
    </message>
    <message>
        <source>In balance, the Helper loves without conditions. It gives because it wants to, not because it needs something in return, and it can receive care, help and appreciation with the same openness. It knows its own needs and looks after them, so its warmth is steady rather than draining. Its empathy is accurate: it offers what the other person actually needs, which sometimes means stepping back and trusting them to find their own way. Relationships around it become freer and more honest. The heart centre is open in both directions, and compassion reaches itself as naturally as it reaches others, which gives its kindness a quiet, lasting strength.</source>
        <translation>En équilibre, l’Altruiste aime sans conditions. Il donne parce qu’il en a envie, non parce qu’il attend quelque chose en retour, et il peut recevoir soins, aide et reconnaissance avec la même ouverture. Il connaît ses propres besoins et en prend soin, si bien que sa chaleur reste constante au lieu de l’épuiser. Son empathie est juste : il offre ce dont l’autre a réellement besoin, ce qui signifie parfois se mettre en retrait et lui faire confiance pour trouver son propre chemin. Les relations autour de lui deviennent plus libres et plus sincères. Le centre du cœur est ouvert dans les deux sens, et sa compassion l’atteint lui-même aussi naturellement qu’elle atteint les autres, ce qui donne à sa bonté une force tranquille et durable.</translation>
    </message>
    <message>
        <source>In balance, the Achiever is authentic, self-assured and genuinely inspiring. It still enjoys goals and achievements, but it chooses them by its own values and no longer needs them to prove its worth. It can rest without guilt, admit uncertainty and celebrate the success of others as sincerely as its own. Its energy, confidence and practical skill go into projects that matter, and its efficiency serves people rather than image. Others are encouraged to grow by its example. The solar plexus is warm and steady: self-esteem rests on who it is, and its drive comes from a quiet inner fire rather than from the need to be admired.</source>
        <translation>En équilibre, le Battant est authentique, sûr de lui et véritablement inspirant. Il aime toujours les objectifs et les réussites, mais il les choisit selon ses propres valeurs et n’en a plus besoin pour prouver sa valeur. Il peut se reposer sans culpabilité, reconnaître ses incertitudes et célébrer la réussite des autres aussi sincèrement que la sienne. Son énergie, son assurance et son savoir-faire servent des projets qui comptent, et son efficacité est au service des personnes plutôt que de l’image. Son exemple encourage les autres à grandir. Le plexus solaire est chaleureux et stable : l’estime de soi repose sur ce qu’il est, et son élan vient d’un feu intérieur paisible plutôt que du besoin d’être admiré.</translation>
    </message>
    <message>
        <source>In balance, the Individualist is creative, emotionally honest and deeply humane. It knows its feelings well and can express them clearly and kindly without being carried away by them. Instead of searching for what is missing, it finds meaning and beauty in ordinary life and in its own experience, including the painful parts. Its sensitivity becomes a gift: it understands the emotions of others and helps them feel seen. It speaks its truth simply, listens with care and turns inner life into art or conversation. The throat centre flows freely, and identity rests on authenticity rather than on being different.</source>
        <translation>En équilibre, l’Individualiste est créatif, émotionnellement sincère et profondément humain. Il connaît bien ses sentiments et sait les exprimer clairement et avec bienveillance sans se laisser emporter par eux. Au lieu de chercher ce qui manque, il trouve du sens et de la beauté dans la vie ordinaire et dans sa propre expérience, y compris dans ses parts douloureuses. Sa sensibilité devient un don : il comprend les émotions des autres et les aide à se sentir vus. Il dit sa vérité simplement, écoute avec attention et transforme sa vie intérieure en art ou en dialogue. Le centre de la gorge circule librement, et son identité repose sur l’authenticité plutôt que sur le fait d’être différent.</translation>
    </message>
    <message>
        <source>In balance, the Investigator is perceptive, clear-minded and visionary. Its curiosity and capacity for deep concentration lead to real understanding, and it is willing to share what it knows in ways others can use. It feels competent enough to engage with the world and trusts that its energy will be renewed. It stays connected to the body and to people, takes part in life instead of only observing it and acts on its insights. Its calm, objective view helps others see situations more clearly. The brow centre is open and quiet: knowledge turns into wisdom, and inner knowing guides decisions with simple, steady confidence.</source>
        <translation>En équilibre, l’Observateur est perspicace, lucide et visionnaire. Sa curiosité et sa capacité de concentration profonde mènent à une compréhension réelle, et il est prêt à partager ce qu’il sait d’une manière utile aux autres. Il se sent assez compétent pour s’engager dans le monde et a confiance que son énergie se renouvellera. Il reste relié au corps et aux autres, prend part à la vie au lieu de seulement l’observer et agit selon ce qu’il a compris. Son regard calme et objectif aide les autres à voir les situations plus clairement. Le centre du front est ouvert et paisible : le savoir devient sagesse, et la connaissance intérieure guide les décisions avec une assurance simple et stable.</translation>
    </message>
    <message>
        <source>In balance, the Loyalist is courageous, trustworthy and warm. It has found a secure place within itself, so it can trust its own judgement while staying open to good advice. Its gift for foreseeing problems becomes practical wisdom: it prepares sensibly and then lets go of worry. It is committed to the people and causes it believes in, and it creates cooperation, safety and a sense of belonging around it. Doubt no longer holds it back; it can act even when not everything is certain. The root centre feels firm and settled, the body relaxed and alert, and its loyalty is given freely rather than out of fear of being left alone.</source>
        <translation>En équilibre, le Loyaliste est courageux, digne de confiance et chaleureux. Il a trouvé en lui-même un lieu sûr et peut donc se fier à son propre jugement tout en restant ouvert aux bons conseils. Son don pour anticiper les problèmes devient une sagesse pratique : il se prépare raisonnablement, puis laisse aller l’inquiétude. Il s’engage pour les personnes et les causes auxquelles il croit et crée autour de lui coopération, sécurité et sentiment d’appartenance. Le doute ne le retient plus ; il peut agir même lorsque tout n’est pas certain. Le centre racine est ferme et apaisé, le corps détendu et éveillé, et sa loyauté est offerte librement plutôt que par peur d’être laissé seul.</translation>
    </message>
    <message>
        <source>In balance, the Enthusiast is joyful, grateful and deeply present. Its curiosity and creativity remain, but they are focused: it can stay with one experience, one person or one project and find richness there. It accepts that life includes difficult feelings and can go through them without running away, which makes its happiness real and lasting. Its many ideas turn into concrete achievements, and its optimism lifts the people around it. It enjoys simple pleasures fully and knows when enough is enough. The sacral centre flows freely: spontaneity and playfulness are balanced by steadiness, and contentment comes from within.</source>
        <translation>En équilibre, l’Épicurien est joyeux, reconnaissant et profondément présent. Sa curiosité et sa créativité demeurent, mais elles sont concentrées : il peut rester avec une expérience, une personne ou un projet et y trouver de la richesse. Il accepte que la vie comporte des émotions difficiles et peut les traverser sans fuir, ce qui rend son bonheur réel et durable. Ses nombreuses idées se transforment en réalisations concrètes, et son optimisme porte les personnes qui l’entourent. Il savoure pleinement les plaisirs simples et sait quand c’est assez. Le centre sacré circule librement : la spontanéité et l’esprit ludique sont équilibrés par la constance, et le contentement vient de l’intérieur.</translation>
    </message>
    <message>
        <source>In balance, the Challenger is generous, protective and big-hearted. Its great strength is used with restraint and for the good of others: it stands up for those who cannot defend themselves and makes room in which people can grow. It is confident enough to show its softer side, to admit mistakes and to let others lead when that is right. Its directness is honest without being harsh, and its presence gives a sense of safety. It respects the limits of its own body and rests when needed. Will and heart work together: autonomy and assertive energy serve a larger purpose, and its leadership is both strong and kind.</source>
        <translation>En équilibre, le Chef est généreux, protecteur et doté d’un grand cœur. Sa grande force est utilisée avec retenue et pour le bien des autres : il défend ceux qui ne peuvent pas se défendre eux-mêmes et crée un espace où chacun peut grandir. Il est assez sûr de lui pour montrer sa part plus tendre, reconnaître ses erreurs et laisser d’autres mener quand c’est juste. Sa franchise est honnête sans être dure, et sa présence donne un sentiment de sécurité. Il respecte les limites de son propre corps et se repose quand il le faut. La volonté et le cœur œuvrent ensemble : l’autonomie et l’affirmation de soi servent un but plus grand, et son leadership est à la fois fort et bienveillant.</translation>
    </message>
    <message>
        <source>In balance, the Peacemaker is serene, present and fully awake to its own life. Its peace is no longer bought by avoiding conflict; it can hold its own position calmly and still listen to others with real openness. It knows what it wants and acts on it with steady energy, while remaining patient and accepting. People feel at ease with it, and it has a natural gift for bringing different views together. It is connected to the body, to others and to something larger than itself. The crown centre is open, and its calm is alive: unity and spiritual peace are felt in everyday life, not only in quiet moments.</source>
        <translation>En équilibre, le Médiateur est serein, présent et pleinement éveillé à sa propre vie. Sa paix ne s’achète plus au prix de l’évitement des conflits ; il peut tenir calmement sa position tout en écoutant les autres avec une réelle ouverture. Il sait ce qu’il veut et agit en ce sens avec une énergie constante, tout en restant patient et accueillant. Les gens se sentent à l’aise auprès de lui, et il a un don naturel pour rapprocher des points de vue différents. Il est relié au corps, aux autres et à quelque chose de plus grand que lui. Le centre coronal est ouvert, et son calme est vivant : l’unité et la paix spirituelle se vivent au quotidien, pas seulement dans les moments de silence.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>px</source>
        <translation>pixels</translation>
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
        <translation>Surface</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Créé (durée)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Derniers scans</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Expériences</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Envoyer...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Envoyer à un utilisateur</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Filtrer par date</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Filtrer par type</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Couper pour coller dans une autre fiche</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Coller l&apos;expérience</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Saisissez le texte à rechercher...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Ajouter une note</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Saisissez le texte...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Veuillez saisir l&apos;IDENTIFIANT de l&apos;utilisateur %1 à qui envoyer l&apos;expérience.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Erreur lors de l&apos;envoi de l&apos;expérience.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Expérience déjà envoyée.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Identifiant non valide.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>L&apos;expérience a été envoyée.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Supprimer l&apos;expérience ?</translation>
    </message>
    <message>
        <source>These experiments are not downloaded yet and were left out: %1</source>
        <translation>Ces expériences ne sont pas encore téléchargées et ont été ignorées : %1</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Créé (durée)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Erreur lors du chargement du fichier d&apos;expérience.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Échec du téléchargement : %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Le fichier téléchargé est endommagé.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Scans énergétiques</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>De l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Créé (durée)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Scans reçus</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Before-After</source>
        <translation>Avant-Après</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Scan de méditation</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Erreur de connexion au serveur. Veuillez vérifier la connexion Internet.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>Valeur de retour non valide.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Options d&apos;exportation</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Secteurs</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Veuillez sélectionner au moins un paramètre et un secteur</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Chargement des images...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Redimensionner l&apos;image...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Copier l&apos;image dans le presse-papiers</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>Images JPEG (*.jpg *jpeg)
Images PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>Actualités</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Tout lire</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Œil droit</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Oreille droite, nez, sinus maxillaire</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Mâchoire, dents côté droit</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Glande thyroïde, gorge, larynx, trachée</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Mâchoire, dents côté gauche</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Oreille gauche, nez, sinus maxillaire</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Œil gauche</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Zone cérébrale (cortex)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Colonne vertébrale – zone cervicale</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Colonne vertébrale – zone thoracique</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Colonne vertébrale – zone lombaire</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Sacrum, prostate</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Sacrum</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Coccyx, petit bassin, prostate</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Coccyx, petit bassin</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Cæcum</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Appendice</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Côlon ascendant</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Côlon transverse</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Zone thoracique, système respiratoire</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Système immunitaire</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Vésicule biliaire</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Foie</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rein droit</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Système cardiovasculaire</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Zone cérébrale (vaisseaux)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hypophyse</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Glande thyroïde</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Pancréas</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Glande surrénale</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Système urogénital</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Système nerveux</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hypothalamus</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Épiphyse</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duodénum</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Iléon</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Système respiratoire</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Glandes mammaires, système respiratoire</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vaisseaux coronaires</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Côlon descendant</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Côlon sigmoïde</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Rectum, prostate</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Rectum</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Rein gauche</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Zone abdominale</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Partie gauche du cœur</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Jéjunum</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Partie droite du cœur</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Modifier l&apos;image</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Retirer l&apos;image du doigt</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>Sector</source>
        <translation>Secteur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Doigt</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Surface (C)</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Énergie (C)</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Surface intérieure</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Bruit intérieur</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Bruit intérieur (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Surface normalisée</translation>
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
        <translation>Longueur du contour intérieur</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Longueur du contour extérieur</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Surface du contour extérieur</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Rayon du contour intérieur</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Rayon du contour extérieur</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Niveau de bruit</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Angle de début</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Angle de fin</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Surface (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Surface intérieure</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Bruit intérieur</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Bruit intérieur (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Surface normalisée</translation>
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
        <translation>Longueur du contour intérieur</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Longueur du contour extérieur</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Surface du contour extérieur</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Rayon du contour intérieur</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Rayon du contour extérieur</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Énergie (C)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Indice de début du contour</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Indice de fin du contour</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Pouce droit</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Index droit</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Majeur droit</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Annulaire droit</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Auriculaire droit</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Pouce gauche</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Index gauche</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Majeur gauche</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Annulaire gauche</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Auriculaire gauche</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Pouce de la main droite</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Index de la main droite</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Majeur de la main droite</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Annulaire de la main droite</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Auriculaire de la main droite</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Pouce de la main gauche</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Index de la main gauche</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Majeur de la main gauche</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Annulaire de la main gauche</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Auriculaire de la main gauche</translation>
    </message>
</context>
<context>
    <name>FingerWindows</name>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Impossible d&apos;écrire le fichier %1.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Aucune image</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>Options du rapport</translation>
    </message>
    <message>
        <source>About Lumetra</source>
        <translation>À propos de Lumetra</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Mode de vie</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Champ énergétique</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagramme de surface</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagramme d&apos;énergie</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Équilibre énergétique</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centres nerveux</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Ennéagramme</translation>
    </message>
    <message>
        <source>description</source>
        <translation>description</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dents</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorythmes</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Méridiens Yin – Yang</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>État fonctionnel des organes et systèmes</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Aperçu de l&apos;image</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Aucune image</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Nombre de pixels</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>Angle (degrés)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Contour intérieur</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Contour extérieur</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Largeur de la lueur</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Erreur de connexion au serveur. Veuillez vérifier la connexion Internet.</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>Valeur de retour non valide</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>KVXDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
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
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Sans étiquette</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Étiquette vide</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Modifier les étiquettes...</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>Étiquettes [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Ajouter des étiquettes</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Ajouter une étiquette</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Supprimer l&apos;étiquette ?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Veuillez saisir une étiquette</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Intervalle des étiquettes</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutes</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffixe</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <source>Physical activity</source>
        <translation>Activité physique</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>Psychologie</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>Rythme de la journée</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>Activité hormonale</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>Inférieur</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Lifestyle</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Ideal</source>
        <comment>Lifestyle</comment>
        <translation>Idéal</translation>
    </message>
    <message>
        <source>This sphere is directly associated with the state of the lower back, pelvis zone, and lower dan tien (center of gravity). Due to the excessive time that many of us sit during the day and lack of movement, our spine is can suffer the most.</source>
        <translation>Ce domaine est directement lié à l’état du bas du dos, de la zone du bassin et du dantian inférieur (le centre de gravité). Comme beaucoup d’entre nous restent assis trop longtemps dans la journée et manquent de mouvement, c’est souvent la colonne vertébrale qui en souffre le plus.</translation>
    </message>
    <message>
        <source>Three main aspects of nutrition habits are: quality of the food, the amount consumed, and the timing of each meal. Considering all of these can lead to a better quality of life. Here, we take into consideration organs that are involved in digestion, and the filtering of consumed food and liquids.</source>
        <translation>Les habitudes alimentaires reposent sur trois aspects : la qualité des aliments, la quantité consommée et l’heure de chaque repas. En tenir compte améliore la qualité de vie. Nous examinons ici les organes qui participent à la digestion et à la filtration des aliments et des boissons.</translation>
    </message>
    <message>
        <source>As we spend a lot of time indoors, we are breathing “dead” air and are exposed to excessive doses of EMFs and sometimes radioactivity and other toxic exposures. Here we look into respiratory system and overall “noise” in the system.</source>
        <translation>Comme nous passons beaucoup de temps à l’intérieur, nous respirons un air « mort » et sommes exposés à des doses excessives de champs électromagnétiques, parfois à la radioactivité et à d’autres substances toxiques. Nous examinons ici le système respiratoire et le « bruit » général dans l’organisme.</translation>
    </message>
    <message>
        <source>Constant stress, the accelerated speed of life, and excessive consumption of information are affecting our Energy, Stress, and Balance levels, and also our nervous system functioning. Psychological balance is taken into consideration here too.</source>
        <translation>Le stress permanent, le rythme de vie accéléré et l’excès d’informations affectent nos niveaux d’énergie, de stress et d’équilibre, ainsi que le fonctionnement de notre système nerveux. L’équilibre psychologique est également pris en compte ici.</translation>
    </message>
    <message>
        <source>Sleeping in this century is highly disturbed by blue light/electric lights, and excessive use of computers and smartphones. The brain and eyes are being affected the most by an imbalanced sleeping regime.</source>
        <translation>Aujourd’hui, le sommeil est fortement perturbé par la lumière bleue et l’éclairage électrique, ainsi que par l’usage excessif des ordinateurs et des smartphones. Le cerveau et les yeux sont les plus touchés par un rythme de sommeil déséquilibré.</translation>
    </message>
    <message>
        <source>Hormones control many processes in our body and regulate energy levels. Excessive sexual activity, endocrine disruptions, and many other factors can deplete hormonal energy.</source>
        <translation>Les hormones contrôlent de nombreux processus de l’organisme et régulent le niveau d’énergie. Une activité sexuelle excessive, des perturbations endocriniennes et bien d’autres facteurs peuvent épuiser l’énergie hormonale.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>Domaine du mode de vie</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Enhance Physical Vitality &amp;amp; Movement&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Let movement become your daily prayer.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily Movement:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk every day:&lt;/b&gt; 30 to 45 minutes at a steady pace, ideally outdoors and in daylight.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Break long sitting:&lt;/b&gt; stand up every 45 to 60 minutes, roll your shoulders and stretch your back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Use every chance:&lt;/b&gt; take the stairs, walk or cycle short distances and carry your own shopping.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Move with joy:&lt;/b&gt; dancing, swimming or playing with children count as movement too.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Therapeutic Exercises:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Morning mobility:&lt;/b&gt; ten minutes of gentle stretching for the lower back, hips and spine.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Core strength:&lt;/b&gt; short, regular sessions of planks or bridges support the pelvis and lower back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Slow practices:&lt;/b&gt; yoga, tai chi or qigong build strength, balance and awareness of the lower dan tien.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Balance work:&lt;/b&gt; stand on one leg while brushing your teeth.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Additional Tips:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm up first:&lt;/b&gt; prepare your joints before any effort and cool down afterwards.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rest well:&lt;/b&gt; muscles grow stronger between sessions, so plan lighter days and sleep enough.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sit well:&lt;/b&gt; feet flat on the floor, hips slightly above the knees, screen at eye level.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Listen to your body:&lt;/b&gt; discomfort is a signal to slow down, not to push through.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Mode de vie holistique pour renforcer la vitalité physique &amp;amp; le mouvement&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Faites du mouvement votre prière quotidienne.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Mouvement quotidien :&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Marchez chaque jour :&lt;/b&gt; 30 à 45 minutes à un rythme régulier, de préférence dehors et à la lumière du jour.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Interrompez la position assise :&lt;/b&gt; levez-vous toutes les 45 à 60 minutes, faites rouler vos épaules et étirez votre dos.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Saisissez chaque occasion :&lt;/b&gt; prenez l’escalier, faites les petits trajets à pied ou à vélo et portez vous-même vos courses.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Bougez avec plaisir :&lt;/b&gt; danser, nager ou jouer avec des enfants, c’est aussi du mouvement.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Exercices thérapeutiques :&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Mobilité du matin :&lt;/b&gt; dix minutes d’étirements doux pour le bas du dos, les hanches et la colonne.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gainage :&lt;/b&gt; de courtes séances régulières de planche ou de pont soutiennent le bassin et le bas du dos.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pratiques lentes :&lt;/b&gt; le yoga, le tai-chi ou le qi gong développent la force, l’équilibre et la conscience du dan tian inférieur.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Équilibre :&lt;/b&gt; tenez-vous sur une jambe en vous brossant les dents.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Conseils supplémentaires :&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Échauffez-vous d’abord :&lt;/b&gt; préparez vos articulations avant tout effort et revenez au calme ensuite.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Récupérez bien :&lt;/b&gt; les muscles se renforcent entre les séances ; prévoyez des journées plus légères et dormez suffisamment.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Asseyez-vous bien :&lt;/b&gt; pieds à plat sur le sol, hanches un peu plus hautes que les genoux, écran à hauteur des yeux.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Écoutez votre corps :&lt;/b&gt; une gêne est un signal pour ralentir, pas pour forcer.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Ignite Digestive Fire &amp;amp; Nutritional Harmony&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;What, when, and how you eat can turn food into pure energy.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Meal Timing (Eat with the Sun!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm start:&lt;/b&gt; a light, warm breakfast within two hours of waking.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Main meal at midday:&lt;/b&gt; digestion is strongest when the sun is highest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light dinner:&lt;/b&gt; eat early, keep it simple and finish about three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; keep meals at similar times each day and avoid constant snacking.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Golden Rules:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh and whole:&lt;/b&gt; prefer seasonal, home-cooked food with plenty of vegetables, whole grains and pulses.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Moderate portions:&lt;/b&gt; stop when you feel about three-quarters full.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Eat calmly:&lt;/b&gt; sit down, chew slowly, keep screens away from the table and give each meal your attention.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Drink between meals:&lt;/b&gt; take water mostly between meals rather than large amounts with food.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Digestive Boosters:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm water:&lt;/b&gt; a glass of warm water in the morning gently wakes the digestion.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kitchen spices:&lt;/b&gt; ginger, cumin, fennel and coriander support the digestive fire.&lt;/li&gt;&lt;li&gt;&lt;b&gt;A short walk:&lt;/b&gt; ten minutes of easy walking after meals helps digestion and keeps you light.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lighter evenings:&lt;/b&gt; go easy on heavy, fried and very sweet food late in the day.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Mode de vie holistique pour raviver le feu digestif &amp;amp; l’harmonie alimentaire&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Ce que vous mangez, quand et comment, peut transformer la nourriture en énergie pure.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Horaires des repas (mangez avec le soleil !) :&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Un début chaud :&lt;/b&gt; un petit-déjeuner léger et chaud dans les deux heures qui suivent le réveil.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Repas principal à midi :&lt;/b&gt; la digestion est la plus forte quand le soleil est au plus haut.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dîner léger :&lt;/b&gt; mangez tôt, simplement, et terminez environ trois heures avant de dormir.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Horaires réguliers :&lt;/b&gt; prenez vos repas à peu près aux mêmes heures chaque jour et évitez de grignoter sans cesse.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Règles d’or :&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Frais et complet :&lt;/b&gt; privilégiez une cuisine de saison faite maison, riche en légumes, céréales complètes et légumineuses.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Portions modérées :&lt;/b&gt; arrêtez-vous lorsque vous êtes rassasié aux trois quarts environ.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mangez au calme :&lt;/b&gt; asseyez-vous, mâchez lentement, laissez les écrans loin de la table et accordez votre attention à chaque repas.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Buvez entre les repas :&lt;/b&gt; buvez surtout entre les repas plutôt qu’en grande quantité pendant.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Soutiens de la digestion :&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Eau tiède :&lt;/b&gt; un verre d’eau tiède le matin réveille doucement la digestion.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Épices de cuisine :&lt;/b&gt; gingembre, cumin, fenouil et coriandre soutiennent le feu digestif.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Une courte marche :&lt;/b&gt; dix minutes de marche tranquille après le repas aident la digestion et vous gardent léger.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Soirées plus légères :&lt;/b&gt; le soir, limitez les plats lourds, frits et très sucrés.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Harmonize with Your Living Environment&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Your surroundings shape your healing.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Grounding &amp;amp; Earthing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Barefoot time:&lt;/b&gt; walk on grass, sand or soil for a few minutes whenever you can.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Outdoor breaks:&lt;/b&gt; step outside several times a day, even briefly.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Green time:&lt;/b&gt; spend at least two hours a week in parks, forests or by water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mindful steps:&lt;/b&gt; on a walk, notice the ground under your feet and the air on your skin.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Natural Elements:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh air:&lt;/b&gt; open the windows wide for a few minutes every morning and evening.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plants:&lt;/b&gt; green plants freshen indoor air and soften the mood of a room.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural materials:&lt;/b&gt; choose wood, cotton, linen and wool where you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Living Space:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fewer devices:&lt;/b&gt; keep phones and electronics out of the bedroom and switch off the wireless network at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; open the curtains during the day and, if you can, work near a window.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear spaces:&lt;/b&gt; a tidy, uncluttered room calms the mind.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Water Therapy:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Clean water:&lt;/b&gt; drink filtered water in small amounts through the day, at room temperature or warm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contrast showers:&lt;/b&gt; end your shower with half a minute of cool water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural water:&lt;/b&gt; swim or walk by lakes, rivers or the sea when you can.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Mode de vie holistique en harmonie avec votre lieu de vie&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Votre environnement façonne votre guérison.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Ancrage &amp;amp; contact avec la terre :&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Pieds nus :&lt;/b&gt; marchez quelques minutes sur l’herbe, le sable ou la terre dès que possible.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pauses dehors :&lt;/b&gt; sortez plusieurs fois par jour, même brièvement.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Temps de verdure :&lt;/b&gt; passez au moins deux heures par semaine dans des parcs, des forêts ou au bord de l’eau.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pas conscients :&lt;/b&gt; pendant une promenade, sentez le sol sous vos pieds et l’air sur votre peau.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Éléments naturels :&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Air frais :&lt;/b&gt; ouvrez grand les fenêtres quelques minutes chaque matin et chaque soir.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plantes :&lt;/b&gt; les plantes vertes rafraîchissent l’air intérieur et adoucissent l’ambiance d’une pièce.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Matières naturelles :&lt;/b&gt; choisissez le bois, le coton, le lin et la laine quand c’est possible.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Espace de vie :&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moins d’appareils :&lt;/b&gt; gardez téléphones et appareils électroniques hors de la chambre et coupez le Wi-Fi la nuit.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lumière du jour :&lt;/b&gt; ouvrez les rideaux dans la journée et, si possible, travaillez près d’une fenêtre.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Espaces dégagés :&lt;/b&gt; une pièce rangée et épurée apaise l’esprit.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Hydrothérapie :&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Eau propre :&lt;/b&gt; buvez de l’eau filtrée par petites quantités tout au long de la journée, à température ambiante ou tiède.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Douches contrastées :&lt;/b&gt; terminez votre douche par une demi-minute d’eau fraîche.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Eaux naturelles :&lt;/b&gt; nagez ou promenez-vous au bord des lacs, des rivières ou de la mer quand vous le pouvez.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Strengthen Mental Clarity &amp;amp; Emotional Balance&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Peace of mind is the foundation of every other wellness pillar.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Breath &amp;amp; Mind Practices:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Slow breathing:&lt;/b&gt; five minutes of calm belly breathing twice a day, with a longer out-breath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meditation:&lt;/b&gt; ten quiet minutes each morning settle the nervous system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pause points:&lt;/b&gt; take three conscious breaths before meals, calls and meetings.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Body scan:&lt;/b&gt; before sleep, move your attention slowly from head to feet and release tension.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Mindful Living:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Information diet:&lt;/b&gt; set fixed times for news and social media and keep the first and last hour of the day free of them.&lt;/li&gt;&lt;li&gt;&lt;b&gt;One thing at a time:&lt;/b&gt; finish a task before starting the next.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nature:&lt;/b&gt; time outdoors, even a short walk in a park, restores attention and eases tension.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Real breaks:&lt;/b&gt; a short pause away from the screen every ninety minutes.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Emotional Detox:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Journaling:&lt;/b&gt; spend a few minutes writing about what weighs on you, then close the notebook and let it rest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Connection:&lt;/b&gt; talk regularly with people you trust, and ask for support when you need it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Creative release:&lt;/b&gt; music, drawing or dancing let feelings move.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gratitude:&lt;/b&gt; end the day by noting three good things, however small.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Mode de vie holistique pour la clarté mentale &amp;amp; l’équilibre émotionnel&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;La paix de l’esprit est le fondement de tous les autres piliers du bien-être.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Pratiques du souffle &amp;amp; de l’esprit :&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Respiration lente :&lt;/b&gt; cinq minutes de respiration abdominale calme deux fois par jour, avec une expiration plus longue.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Méditation :&lt;/b&gt; dix minutes de calme chaque matin apaisent le système nerveux.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Points de pause :&lt;/b&gt; prenez trois respirations conscientes avant les repas, les appels et les réunions.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Scan corporel :&lt;/b&gt; avant de dormir, promenez lentement votre attention de la tête aux pieds et relâchez les tensions.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Vivre en pleine conscience :&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Diète d’informations :&lt;/b&gt; fixez des horaires pour les actualités et les réseaux sociaux et gardez-en libres la première et la dernière heure de la journée.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Une chose à la fois :&lt;/b&gt; terminez une tâche avant de commencer la suivante.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nature :&lt;/b&gt; le temps passé dehors, même une courte marche dans un parc, restaure l’attention et apaise les tensions.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Vraies pauses :&lt;/b&gt; une courte pause loin de l’écran toutes les quatre-vingt-dix minutes.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Détox émotionnelle :&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Journal :&lt;/b&gt; écrivez quelques minutes sur ce qui vous pèse, puis refermez le carnet et laissez reposer.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lien :&lt;/b&gt; parlez régulièrement avec des personnes de confiance et demandez du soutien quand vous en avez besoin.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Expression créative :&lt;/b&gt; la musique, le dessin ou la danse mettent les émotions en mouvement.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gratitude :&lt;/b&gt; terminez la journée en notant trois bonnes choses, même petites.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Restore Deep, Restorative Sleep&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Sleep is your built-in healing system. Respect its rhythm.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Optimal Timing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Early nights:&lt;/b&gt; go to bed between 10 and 11 pm, when the body naturally winds down.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fixed rhythm:&lt;/b&gt; wake at the same time every day, weekends included.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning light:&lt;/b&gt; get daylight on your face soon after waking to set your inner clock.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Wind-down hour:&lt;/b&gt; treat the last hour of the evening as a slow, quiet transition to rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sleep Prep Rituals:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens off:&lt;/b&gt; put phones and computers away one hour before bed and dim the lights.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cool, dark room:&lt;/b&gt; keep the bedroom quiet, dark, slightly cool and well aired, and use it for sleep rather than work.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm evening:&lt;/b&gt; a warm herbal drink, light reading, gentle stretching or a warm foot bath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Let the day go:&lt;/b&gt; write tomorrow&apos;s tasks on paper before bed so the mind can rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bonus:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Short naps:&lt;/b&gt; keep daytime naps under 20 minutes and before 3 pm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Early, light dinner:&lt;/b&gt; eat at least three hours before bed and avoid coffee after midday.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daytime activity:&lt;/b&gt; movement and fresh air during the day make it easier to fall asleep at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing in bed:&lt;/b&gt; slow, even breaths with a longer out-breath help the body shift into rest.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Mode de vie holistique pour retrouver un sommeil profond et réparateur&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Le sommeil est votre système de guérison intégré. Respectez son rythme.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Horaires optimaux :&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Couchers tôt :&lt;/b&gt; allez au lit entre 22 h et 23 h, quand le corps ralentit naturellement.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rythme fixe :&lt;/b&gt; levez-vous à la même heure chaque jour, week-end compris.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lumière du matin :&lt;/b&gt; exposez votre visage à la lumière du jour peu après le réveil pour régler votre horloge interne.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Heure de transition :&lt;/b&gt; faites de la dernière heure de la soirée un passage lent et calme vers le repos.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rituels du coucher :&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Écrans éteints :&lt;/b&gt; rangez téléphones et ordinateurs une heure avant le coucher et tamisez les lumières.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Chambre fraîche et sombre :&lt;/b&gt; gardez la chambre calme, sombre, légèrement fraîche et bien aérée, et réservez-la au sommeil plutôt qu’au travail.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Soirée calme :&lt;/b&gt; une tisane chaude, une lecture légère, des étirements doux ou un bain de pieds chaud.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Laissez partir la journée :&lt;/b&gt; notez sur papier les tâches du lendemain avant de vous coucher pour que l’esprit puisse se reposer.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;En bonus :&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Siestes courtes :&lt;/b&gt; limitez les siestes à moins de 20 minutes et faites-les avant 15 h.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dîner tôt et léger :&lt;/b&gt; mangez au moins trois heures avant le coucher et évitez le café après midi.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Activité en journée :&lt;/b&gt; le mouvement et l’air frais pendant la journée facilitent l’endormissement le soir.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Respirer au lit :&lt;/b&gt; des respirations lentes et régulières, avec une expiration plus longue, aident le corps à passer au repos.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Balance Hormones &amp;amp; Internal Rhythms&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Hormonal harmony is the silent architect of your vitality.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Lifestyle Sync:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular days:&lt;/b&gt; steady times for meals, activity and sleep keep inner rhythms stable.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Less stress:&lt;/b&gt; plan a little recovery every day, because ongoing stress unsettles the whole hormonal balance.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light and dark:&lt;/b&gt; morning daylight and dark evenings support natural cycles.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Movement &amp;amp; Monitoring:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderate exercise:&lt;/b&gt; regular and enjoyable movement, not exhausting workouts that drain your energy.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Strength and stretch:&lt;/b&gt; combine muscle work with calm practices such as yoga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your values checked regularly by your doctor, especially when you notice changes in your energy or cycle.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Supplements &amp;amp; Add-ons:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Whole food first:&lt;/b&gt; healthy fats, minerals and vitamins from varied meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Seeds and greens:&lt;/b&gt; flax, pumpkin and sesame seeds and leafy greens enrich everyday meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ask before you take:&lt;/b&gt; discuss any supplement with a qualified professional.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sexual &amp;amp; Reproductive Hormone Support:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderation:&lt;/b&gt; respect the body&apos;s need for rest and recovery.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Warmth:&lt;/b&gt; keep the lower back and pelvis warm, especially in the cold seasons.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Closeness:&lt;/b&gt; affection and emotional intimacy nourish hormonal energy.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Mode de vie holistique pour équilibrer les hormones &amp;amp; les rythmes internes&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;L’harmonie hormonale est l’architecte silencieuse de votre vitalité.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Vivre en rythme :&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Journées régulières :&lt;/b&gt; des horaires stables pour les repas, l’activité et le sommeil gardent les rythmes internes stables.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Moins de stress :&lt;/b&gt; prévoyez un peu de récupération chaque jour, car le stress persistant dérègle tout l’équilibre hormonal.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lumière et obscurité :&lt;/b&gt; la lumière du matin et des soirées sombres soutiennent les cycles naturels.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Mouvement &amp;amp; suivi :&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Exercice modéré :&lt;/b&gt; un mouvement régulier et agréable plutôt que des entraînements épuisants qui vident votre énergie.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Force et souplesse :&lt;/b&gt; associez le renforcement musculaire à des pratiques calmes comme le yoga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Bilans :&lt;/b&gt; faites contrôler régulièrement vos valeurs par votre médecin, surtout si vous remarquez des changements dans votre énergie ou votre cycle.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Compléments &amp;amp; extras :&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;D’abord une alimentation complète :&lt;/b&gt; bonnes graisses, minéraux et vitamines issus de repas variés.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Graines et verdure :&lt;/b&gt; les graines de lin, de courge et de sésame et les légumes à feuilles enrichissent les repas du quotidien.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Demandez avant de prendre :&lt;/b&gt; parlez de tout complément avec un professionnel qualifié.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Soutien des hormones sexuelles &amp;amp; reproductives :&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Modération :&lt;/b&gt; respectez le besoin de repos et de récupération du corps.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Chaleur :&lt;/b&gt; gardez le bas du dos et le bassin au chaud, surtout pendant la saison froide.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Proximité :&lt;/b&gt; la tendresse et l’intimité émotionnelle nourrissent l’énergie hormonale.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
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
        <translation>Moy</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>No web browser could be started to open this page. Please open the address yourself:</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé pour ouvrir cette page. Veuillez ouvrir l&apos;adresse vous-même :</translation>
    </message>
    <message>
        <source>Open page</source>
        <translation>Ouvrir la page</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Se souvenir de moi</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Pas besoin de vous connecter ?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Travailler hors ligne</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Supprimer mon compte</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message>
        <source>Offline scans are not available in this version.</source>
        <translation>Les scans hors ligne ne sont pas disponibles dans cette version.</translation>
    </message>
    <message>
        <source>Your password cannot be remembered on this computer: no keyring service is available to keep it safely. Only your login will be remembered.</source>
        <translation>Votre mot de passe ne peut pas être mémorisé sur cet ordinateur : aucun trousseau n&apos;est disponible pour le conserver en sécurité. Seul votre identifiant sera mémorisé.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Veuillez saisir le mot de passe</translation>
    </message>
    <message>
        <source>The device configuration is not available in this version.</source>
        <translation>La configuration de l&apos;appareil n&apos;est pas disponible dans cette version.</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <translation>Se connecter</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>Impossible d&apos;initialiser la source de données.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Veuillez vérifier la connexion Internet.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Identifiant ou mot de passe non valide. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Mot de passe incorrect, veuillez réessayer.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Vous utilisez une ancienne version du logiciel %1. Veuillez mettre à jour %1.</translation>
    </message>
    <message>
        <source>The server refused the login (error code %1).</source>
        <translation>Le serveur a refusé la connexion (code d&apos;erreur %1).</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Erreur de connexion au serveur. Veuillez vérifier la connexion Internet.</translation>
    </message>
    <message>
        <source>Invalid answer from server.</source>
        <translation>Réponse non valide du serveur.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Axe Y</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Échelle manuelle</translation>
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
        <translation>Ouvrir un fichier...</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>Fichiers %1 (*.kvx);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Veuillez arrêter l&apos;expérience.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Fermeture impossible pendant le téléversement.</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Enregistrement des informations de débogage</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Merci de patienter. Cela peut prendre quelques instants.</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Scan complet</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Scan de stress</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Mon compte</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Enregistrer les informations de débogage...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Un doigt</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Reçus</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Téléverser</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Téléverser les expériences hors ligne</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Vidéos enregistrées</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Suivi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Afficher les informations de débogage...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Régler l&apos;appareil</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Actualités</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Une nouvelle version de %1 est disponible (&lt;b&gt;%2&lt;/b&gt;). Voulez-vous la télécharger et l&apos;installer maintenant ?</translation>
    </message>
    <message>
        <source>Can&apos;t close while experiments are being sent.</source>
        <translation>Fermeture impossible pendant l&apos;envoi des expériences.</translation>
    </message>
</context>
<context>
    <name>MedWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Modifier les étiquettes</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Tout imprimer</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Agrandir l&apos;échelle X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Réduire l&apos;échelle X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Au début</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>À la fin</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Enregistrer la sélection</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Enregistrer la sélection dans un nouveau fichier</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Agrandir l&apos;échelle Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Réduire l&apos;échelle Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Imprimer la sélection</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>[*]</source>
        <translation>[*]</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Couper la sélection ?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Impossible d&apos;écrire le fichier %1.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Le fichier a été modifié.
Voulez-vous enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>Les modifications n&apos;ont pas pu être enregistrées. La fenêtre reste ouverte pour qu&apos;elles ne soient pas perdues.</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Placez des étiquettes au début et à la fin des zones d&apos;influence et des zones de fond. Le calcul évaluera la différence statistique entre ces zones. Cliquez avec le bouton droit de la souris pour ajouter une étiquette.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Modifier les étiquettes</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Agrandir l&apos;échelle X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Réduire l&apos;échelle X</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Agrandir l&apos;échelle Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Réduire l&apos;échelle Y</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Au début</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>À la fin</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Nombre de points</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Écart S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Test t de Student</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Test U de Mann-Whitney</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Niveau d&apos;activité de l&apos;environnement</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>u. rel.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hypoactif / stress géopathogène</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>À éviter</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Ralentit fortement, épuise l’énergie</translation>
    </message>
    <message>
        <source>&lt;25</source>
        <translation>&lt;25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Activité faible</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Méditation</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Ralentit le métabolisme, apaise</translation>
    </message>
    <message>
        <source>26-40</source>
        <translation>26-40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Activité normale</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Sommeil, récupération d’énergie, loisirs</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Maintient l’activité fonctionnelle normale</translation>
    </message>
    <message>
        <source>41-55</source>
        <translation>41-55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Activité élevée</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Travail, activités sportives</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Active le métabolisme</translation>
    </message>
    <message>
        <source>56-75</source>
        <translation>56-75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Hyperactif</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Suractivation, épuisement rapide</translation>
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
        <translation>Variations chaotiques du niveau de stress</translation>
    </message>
    <message>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Type d’environnement</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Influence sur la personne</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Niveau d’activité de l’environnement, u. r.</translation>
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
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Modifier les étiquettes</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Tout imprimer</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Agrandir l&apos;échelle X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Réduire l&apos;échelle X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Au début</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>À la fin</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Enregistrer la sélection</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Enregistrer la sélection dans un nouveau fichier</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Agrandir l&apos;échelle Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Réduire l&apos;échelle Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Imprimer la sélection</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nuage</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Lire la vidéo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Couper la sélection ?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Impossible d&apos;écrire le fichier %1.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Le fichier a été modifié.
Voulez-vous enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>Les modifications n&apos;ont pas pu être enregistrées. La fenêtre reste ouverte pour qu&apos;elles ne soient pas perdues.</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>janv.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>févr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>avr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>juil.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>août</translation>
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
        <translation>déc.</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>px</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>u.r.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>Écart de surface</translation>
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
        <translation>Temps</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Surface moyenne</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Le niveau de réalisation de soi de la personne.</translation>
    </message>
    <message>
        <source>The person is confident and does not need to prove anything to anyone. He or she is concentrated on reaching a goal.</source>
        <translation>La personne est sûre d&apos;elle et n&apos;a rien à prouver à qui que ce soit. Elle est concentrée sur l&apos;atteinte d&apos;un objectif.</translation>
    </message>
    <message>
        <source>The person needs to show or to prove himself or herself to society or to close people.</source>
        <translation>La personne a besoin de se montrer ou de faire ses preuves auprès de la société ou de ses proches.</translation>
    </message>
    <message>
        <source>The person is very insecure about how others perceive him or her, or is in a panic because of changes in life.</source>
        <translation>La personne est très inquiète de la façon dont les autres la perçoivent, ou est en panique à cause de changements dans sa vie.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>La personne est déprimée ou si fatiguée qu&apos;elle ne se soucie plus de ce que les autres pensent d&apos;elle.</translation>
    </message>
    <message>
        <source>The need to show oneself as a specialist or a leader in the social sphere.</source>
        <translation>Le besoin de se montrer comme spécialiste ou comme leader dans la sphère sociale.</translation>
    </message>
    <message>
        <source>The need to prove something to oneself or to close people.</source>
        <translation>Le besoin de prouver quelque chose à soi-même ou à ses proches.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>La stabilité de la perception sociale de soi, le confort de l&apos;environnement social.</translation>
    </message>
    <message>
        <source>The person is relaxed, trusts life and is content with the level of comfort around him or her.</source>
        <translation>La personne est détendue, fait confiance à la vie et se satisfait du niveau de confort qui l&apos;entoure.</translation>
    </message>
    <message>
        <source>The person has several equally important tasks and is not sure of success.</source>
        <translation>La personne a plusieurs tâches d&apos;égale importance et n&apos;est pas sûre de réussir.</translation>
    </message>
    <message>
        <source>The person is under stress from a loss of security or from global changes in life.</source>
        <translation>La personne est stressée par une perte de sécurité ou par de grands changements dans sa vie.</translation>
    </message>
    <message>
        <source>The person is tired and exhausted and has no strength to improve his or her comfort or relations.</source>
        <translation>La personne est fatiguée et épuisée et n&apos;a pas la force d&apos;améliorer son confort ou ses relations.</translation>
    </message>
    <message>
        <source>The need for an active, friendly outer atmosphere for work or creativity.</source>
        <translation>Le besoin d&apos;une atmosphère extérieure active et amicale pour le travail ou la créativité.</translation>
    </message>
    <message>
        <source>The need for comfort for oneself and one&apos;s loved ones, for solitude or for tactile contact.</source>
        <translation>Le besoin de confort pour soi et ses proches, de solitude ou de contact tactile.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Contrôle de la situation.</translation>
    </message>
    <message>
        <source>The person is at peace and needs no control, or controls a concrete situation.</source>
        <translation>La personne est en paix et n&apos;a besoin d&apos;aucun contrôle, ou contrôle une situation concrète.</translation>
    </message>
    <message>
        <source>Too many changes happen at once; the randomness of events is high.</source>
        <translation>Trop de changements se produisent à la fois ; les événements sont très aléatoires.</translation>
    </message>
    <message>
        <source>The person is in a panic from an irrational fear or from adverse events beyond control.</source>
        <translation>La personne est en panique à cause d&apos;une peur irrationnelle ou d&apos;événements défavorables qui échappent à son contrôle.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>La personne est fatiguée, peut-être épuisée sur le plan psycho-émotionnel. Le contrôle de la situation est impossible.</translation>
    </message>
    <message>
        <source>The need for management and control in society.</source>
        <translation>Le besoin de diriger et de contrôler dans la société.</translation>
    </message>
    <message>
        <source>The need for management and control in the family.</source>
        <translation>Le besoin de diriger et de contrôler dans la famille.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Labilité émotionnelle.</translation>
    </message>
    <message>
        <source>The person is satisfied with emotional contact; the attention rests on a concrete object.</source>
        <translation>La personne est satisfaite du contact émotionnel ; l&apos;attention se porte sur un objet concret.</translation>
    </message>
    <message>
        <source>The person has a mobile character, or several emotionally demanding objects at once.</source>
        <translation>La personne a un caractère mobile, ou plusieurs objets émotionnellement exigeants à la fois.</translation>
    </message>
    <message>
        <source>Severe stress, panic, an unstable psycho-emotional state.</source>
        <translation>Stress intense, panique, état psycho-émotionnel instable.</translation>
    </message>
    <message>
        <source>The person is tired and depressed, shows no emotion and seeks no support.</source>
        <translation>La personne est fatiguée et déprimée, ne montre aucune émotion et ne cherche aucun soutien.</translation>
    </message>
    <message>
        <source>An occupation or an idea of care and love for people in general.</source>
        <translation>Une occupation ou une idée d&apos;attention et d&apos;amour envers les gens en général.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Il existe des proches précis envers qui la personne éprouve tous ses sentiments et dont elle attend de la chaleur en retour.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Disposition à communiquer.</translation>
    </message>
    <message>
        <source>The person is in harmony: there is no need for communication, but no refusal of it either.</source>
        <translation>La personne est en harmonie : elle n&apos;a pas besoin de communiquer, mais ne le refuse pas non plus.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and an unreadiness for it, or a lack of communication.</source>
        <translation>Un conflit entre le besoin de communiquer et le fait de ne pas y être prêt, ou un manque de communication.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and an unreadiness for it, causing panic.</source>
        <translation>Un fort conflit entre le besoin de communiquer et le fait de ne pas y être prêt, qui provoque de la panique.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>La personne est très fatiguée, peut-être épuisée sur le plan psycho-émotionnel, et n&apos;est pas prête à communiquer.</translation>
    </message>
    <message>
        <source>The need to communicate with society.</source>
        <translation>Le besoin de communiquer avec la société.</translation>
    </message>
    <message>
        <source>The need to communicate only with close people or on one topic.</source>
        <translation>Le besoin de communiquer uniquement avec ses proches ou sur un seul sujet.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Équilibre conscient-subconscient.</translation>
    </message>
    <message>
        <source>The person is calm, has no anxieties and no life-changing decisions pending.</source>
        <translation>La personne est calme, n&apos;a pas d&apos;inquiétudes ni de décisions importantes pour sa vie en attente.</translation>
    </message>
    <message>
        <source>The person is anxious about an undetermined danger or about many disturbing objects.</source>
        <translation>La personne est anxieuse face à un danger indéterminé ou à de nombreux sujets d&apos;inquiétude.</translation>
    </message>
    <message>
        <source>The person is prone to panic attacks; the state of anxiety is unstable.</source>
        <translation>La personne est sujette aux crises de panique ; l&apos;état d&apos;anxiété est instable.</translation>
    </message>
    <message>
        <source>An irrational fear of one object, or a decision forced without the data it needs.</source>
        <translation>Une peur irrationnelle d&apos;un objet, ou une décision imposée sans les données nécessaires.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in society or at work.</source>
        <translation>Anticiper l&apos;évolution des choses dans l&apos;incertitude, dans la société ou au travail.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in personal goals, or an intuitive sensing of a close person.</source>
        <translation>Anticiper l&apos;évolution des choses dans l&apos;incertitude quant aux objectifs personnels, ou perception intuitive d&apos;un proche.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Le niveau de concentration intellectuelle.</translation>
    </message>
    <message>
        <source>The person is focused on a task that needs intellectual concentration.</source>
        <translation>La personne est concentrée sur une tâche qui demande une concentration intellectuelle.</translation>
    </message>
    <message>
        <source>The person is mobile by nature, or has several equal intellectual tasks at once.</source>
        <translation>La personne est d&apos;un naturel mobile, ou a plusieurs tâches intellectuelles équivalentes à la fois.</translation>
    </message>
    <message>
        <source>The person is deconcentrated and absent-minded from stress, illness or substances.</source>
        <translation>La personne est déconcentrée et distraite à cause du stress, d&apos;une maladie ou de substances.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>La personne est très fatiguée et incapable de se livrer à des activités intellectuelles.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>Le besoin de concentration intellectuelle sur une tâche à des fins professionnelles ou socialement importantes.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>Le besoin de concentration intellectuelle sur une tâche à des fins personnelles, ou la mission passionne la personne.</translation>
    </message>
    <message>
        <source>Stable psychodynamics: a harmonious, stable state; the person is concentrated on one goal.&lt;br&gt;</source>
        <translation>Psychodynamique stable : état harmonieux et stable ; la personne est concentrée sur un seul objectif.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Mobile psychodynamics: the person is busy with many tasks or emotionally significant objects at once.&lt;br&gt;</source>
        <translation>Psychodynamique mobile : la personne est occupée par de nombreuses tâches ou de nombreux objets émotionnellement importants à la fois.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unstable psychodynamics: high lability, a weak nervous system, motives that jump from one to another.&lt;br&gt;</source>
        <translation>Psychodynamique instable : forte labilité, système nerveux faible, motivations qui passent de l&apos;une à l&apos;autre.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement. Intensive physical activity is needed.</source>
        <translation>Hyperactivité et forte excitation émotionnelle. Une activité physique intense est nécessaire.</translation>
    </message>
    <message>
        <source>The person finds it easy to rise and to act.</source>
        <translation>La personne se lève et passe à l&apos;action facilement.</translation>
    </message>
    <message>
        <source>The person is highly inhibited: a meditative state, deep concentration or severe fatigue. Mild activity is needed.</source>
        <translation>La personne est très inhibée : état méditatif, concentration profonde ou grande fatigue. Une activité modérée est nécessaire.</translation>
    </message>
    <message>
        <source>The person is inclined to sedentary, concentrated work.</source>
        <translation>La personne est portée vers un travail sédentaire et concentré.</translation>
    </message>
    <message>
        <source>The processes of arousal and inhibition are balanced.</source>
        <translation>Les processus d&apos;excitation et d&apos;inhibition sont équilibrés.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Le niveau de psychodynamique</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Caractéristiques neurodynamiques</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Prédominance des processus d&apos;excitation</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Prédominance des processus d&apos;inhibition</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Preparing your results</source>
        <translation>Préparation de vos résultats</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Merci de patienter. Cela peut prendre quelques instants.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Recalcul des doigts</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Expérience</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Les données d&apos;étalonnage sont absentes ou périmées. Veuillez procéder à l&apos;étalonnage.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Étalonner</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Scan complet</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Posez votre &lt;b&gt;pouce droit (1R)&lt;/b&gt; sur l&apos;électrode.&lt;br /&gt;&lt;br /&gt;Appuyez ensuite sur le bouton &lt;b&gt;SCANNER&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Scan de stress</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Posez votre &lt;b&gt;pouce droit&lt;/b&gt; sur l&apos;objectif de l&apos;appareil, puis appuyez sur la barre d&apos;espace ou cliquez sur &lt;b&gt;Scanner&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Un doigt</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Posez l&apos;objet sur l&apos;objectif de l&apos;appareil, puis appuyez sur la barre d&apos;espace ou cliquez sur &lt;b&gt;Scanner&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Ajouter une note</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Veuillez choisir le doigt à scanner</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Scanner une série</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secondes</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Nettoyage auto</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Nettoyer</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Ellipse vers le haut</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Énergie (C)</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Scan terminé. Cliquez sur &lt;b&gt;Analyser&lt;/b&gt; pour l&apos;envoyer.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Veuillez patienter %1 secondes...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Posez votre &lt;b&gt;%1&lt;/b&gt; sur l&apos;objectif de l&apos;appareil, puis appuyez sur la barre d&apos;espace ou cliquez sur &lt;b&gt;Scanner&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Erreur lors du calcul des données. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Retirer l&apos;image du doigt ?</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Choisir le dossier contenant les images des doigts</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Changer de doigt et recalculer ?</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Image %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Veuillez patienter. Évaluation du fond en cours.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Sattrel scan offline and log into the %1 software to view results.</source>
        <translation>Le calcul et la visualisation ne sont pas disponibles en mode hors ligne. Effectuez le scan Sattrel hors ligne, puis connectez-vous au logiciel %1 pour voir les résultats.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Arrêter l&apos;expérience ?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Veuillez saisir une étiquette</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>L&apos;étalonnage a échoué !</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Vérifiez la position du cylindre métallique et les deux extrémités de contact du câble d&apos;étalonnage, puis réessayez. Si ce message s&apos;affiche de nouveau, contactez votre revendeur.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Retirez l&apos;insert du cylindre métallique, aérez la zone autour de l&apos;électrode en verre et remettez l&apos;insert en place.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Le cycle suivant commencera dans %n seconde</numerusform>
            <numerusform>Le cycle suivant commencera dans %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Aucune image</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Étalonnage terminé.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>L&apos;appareil a été réinitialisé.</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Impossible de trouver votre appareil %1 !</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Veuillez connecter l&apos;appareil à votre ordinateur maintenant.</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ventilateur</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Choisir l&apos;appareil</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Ventilateur (%1)</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Ajouter une étiquette</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet: a recording stopped now is not kept. Stop experiment ?</source>
        <translation>Rien n&apos;a encore été enregistré : un enregistrement arrêté maintenant n&apos;est pas conservé. Arrêter l&apos;expérience ?</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informations sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Insérez le cylindre métallique dans la fenêtre de l&apos;objectif de l&apos;appareil et cliquez sur &lt;b&gt;Démarrer&lt;/b&gt;. Avant l&apos;étalonnage, nettoyez les surfaces en verre avec un chiffon sec.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Aperçu de l&apos;image</translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>Nouvelle expérience</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Mode hors ligne</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Saisissez le nom de la personne ou de l&apos;environnement :</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Saisissez le nom, la date de naissance et le sexe d&apos;un utilisateur existant exactement comme ils figurent dans votre compte. Si vous saisissez les informations d&apos;un nouvel utilisateur dans les champs « Travailler hors ligne », un nouveau profil sera créé automatiquement à la prochaine connexion.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Commencez à saisir du texte...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Choisissez le type de scan :</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Scan complet</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Scan de stress</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Scan d&apos;un doigt</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Importer un ancien</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Informations complémentaires</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Veuillez saisir un nom</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Le scan a été enregistré. Pour voir les résultats, connectez-vous au logiciel et cliquez sur &lt;b&gt;Téléverser&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Veuillez arrêter l&apos;expérience.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Doigts</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Enregistrer toutes les images</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Image %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(paramètres)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(doigts)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(statistiques)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Choisir un dossier où enregistrer les images</translation>
    </message>
    <message>
        <source>(%1 finger %2)</source>
        <translation>(doigt %1, %2)</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Très faible</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Très élevé</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>Système cardiovasculaire</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>Côlon – descendant</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>Côlon – sigmoïde</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Rectum</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Cæcum</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>Côlon – ascendant</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>Côlon – transverse</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duodénum</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Iléon</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Jéjunum</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Pancréas</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Foie</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Vésicule biliaire</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hypophyse</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Glande thyroïde</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>Glandes surrénales</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Colonne vertébrale – zone cervicale</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Colonne vertébrale – zone thoracique</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Colonne vertébrale – zone lombaire</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Sacrum</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Coccyx, petit bassin</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Système urogénital</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Reins</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Oreilles, nez, sinus maxillaire</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>Gorge, larynx, trachée</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Appendice</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Zone cérébrale (vaisseaux)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Système respiratoire</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vaisseaux coronaires</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>Zone thoracique</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Épiphyse</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hypothalamus</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Système nerveux</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Système immunitaire</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Œil droit</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Œil gauche</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>Mâchoire, dents</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Zone cérébrale (cortex)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Zone abdominale</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Yeux</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>Prostate</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>Système urogénital (gauche)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>Système urogénital (droite)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Rein gauche</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rein droit</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>Système respiratoire (gauche)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>Système respiratoire (droite)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>Zone thoracique (gauche)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>Zone thoracique (droite)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Tête</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>Système endocrinien</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>Appareil locomoteur</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>Système digestif</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin du Cœur</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin des Poumons</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin du Foie</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin de la Rate</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin des Reins</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin du Péricarde</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang de l&apos;Intestin grêle</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang du Gros intestin</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang de la Vésicule biliaire</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang de l&apos;Estomac</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang du Triple réchauffeur</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang de la Vessie</translation>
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
        <translation>Coccyx</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Première incisive (supérieure droite, centrale)</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Deuxième incisive (supérieure droite, latérale)</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Canine (supérieure droite)</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Première prémolaire (supérieure droite)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Deuxième prémolaire (supérieure droite)</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>Première molaire (supérieure droite)</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>Deuxième molaire (supérieure droite)</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Troisième molaire (dent de sagesse)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Première incisive (supérieure gauche, centrale)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Première incisive (supérieure gauche, latérale)</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>Canine</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Première prémolaire (supérieure gauche)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Deuxième prémolaire (supérieure gauche)</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>Première molaire (supérieure gauche)</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>Deuxième molaire (supérieure gauche)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>Incisive (inférieure gauche, centrale)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Incisive (inférieure gauche, latérale)</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Canine (inférieure gauche)</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Première prémolaire (inférieure gauche)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Deuxième prémolaire (inférieure gauche)</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>Première molaire (inférieure gauche)</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>Deuxième molaire (inférieure gauche)</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Incisive (inférieure droite, centrale)</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Deuxième incisive (inférieure droite, latérale)</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Canine (inférieure droite)</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Première prémolaire (inférieure droite)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Deuxième prémolaire (inférieure droite)</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>Première molaire (inférieure droite)</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>Deuxième molaire (inférieure droite)</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Glandes mammaires, système respiratoire</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin du Cœur</translation>
    </message>
    <message>
        <source>Element: Fire</source>
        <translation>Élément : Feu</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Système cardiovasculaire</translation>
    </message>
    <message>
        <source>Cerebral cortex</source>
        <translation>Cortex cérébral</translation>
    </message>
    <message>
        <source>Hypothalamus and hypophysis</source>
        <translation>Hypothalamus et hypophyse</translation>
    </message>
    <message>
        <source>Vegetative organs</source>
        <translation>Organes végétatifs</translation>
    </message>
    <message>
        <source>Perspiration, smell perception</source>
        <translation>Transpiration, perception des odeurs</translation>
    </message>
    <message>
        <source>Maximum activity 11-13 h, minimum activity 23-1 h</source>
        <translation>Activité maximale 11-13 h, activité minimale 23-1 h</translation>
    </message>
    <message>
        <source>The heart rules the blood and its vessels and houses the mind.</source>
        <translation>Le cœur gouverne le sang et les vaisseaux et abrite l&apos;esprit.</translation>
    </message>
    <message>
        <source>Physical Imbalances: palpitations, chest pain, poor circulation, restless sleep, excessive sweating.</source>
        <translation>Déséquilibres physiques : palpitations, douleurs thoraciques, mauvaise circulation, sommeil agité, transpiration excessive.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anxiety, agitation, lack of joy, difficulty expressing feelings.</source>
        <translation>Déséquilibres émotionnels : anxiété, agitation, manque de joie, difficulté à exprimer ses sentiments.</translation>
    </message>
    <message>
        <source>When Balanced: joy, warmth, clear thinking, openness to others.</source>
        <translation>En équilibre : joie, chaleur, clarté d&apos;esprit, ouverture aux autres.</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin des Poumons</translation>
    </message>
    <message>
        <source>Element: Metal</source>
        <translation>Élément : Métal</translation>
    </message>
    <message>
        <source>Circulation of liquids and energy</source>
        <translation>Circulation des liquides et de l&apos;énergie</translation>
    </message>
    <message>
        <source>Remove endogenous toxins and excess of mucus via lungs and skin</source>
        <translation>Éliminer les toxines endogènes et l&apos;excès de mucus par les poumons et la peau</translation>
    </message>
    <message>
        <source>Control of skin and hair state</source>
        <translation>Régit l&apos;état de la peau et des cheveux</translation>
    </message>
    <message>
        <source>Partial control of parasympathetic nervous system</source>
        <translation>Régulation partielle du système nerveux parasympathique</translation>
    </message>
    <message>
        <source>Maximum activity 3-5 h, minimum activity 15-17 h</source>
        <translation>Activité maximale 3-5 h, activité minimale 15-17 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: cough, shortness of breath, frequent colds, dry skin, weak voice.</source>
        <translation>Déséquilibres physiques : toux, essoufflement, rhumes fréquents, peau sèche, voix faible.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: grief, sadness, holding on to the past.</source>
        <translation>Déséquilibres émotionnels : chagrin, tristesse, attachement au passé.</translation>
    </message>
    <message>
        <source>When Balanced: openness, acceptance, the ability to let go.</source>
        <translation>En équilibre : ouverture, acceptation, capacité à lâcher prise.</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin du Foie</translation>
    </message>
    <message>
        <source>Element: Wood</source>
        <translation>Élément : Bois</translation>
    </message>
    <message>
        <source>Metabolism and regeneration</source>
        <translation>Métabolisme et régénération</translation>
    </message>
    <message>
        <source>Keep body energy in balance</source>
        <translation>Maintenir l&apos;équilibre énergétique du corps</translation>
    </message>
    <message>
        <source>Regulate blood flow in compliance with physiological activity</source>
        <translation>Réguler le flux sanguin selon l&apos;activité physiologique</translation>
    </message>
    <message>
        <source>State of tendon and ligaments of joint</source>
        <translation>État des tendons et des ligaments articulaires</translation>
    </message>
    <message>
        <source>Partial control of eyes and subcortical parts of brain</source>
        <translation>Régulation partielle des yeux et des parties sous-corticales du cerveau</translation>
    </message>
    <message>
        <source>Maximum activity 1-3 h, minimum activity 13-15 h</source>
        <translation>Activité maximale 1-3 h, activité minimale 13-15 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: headaches, tense muscles and tendons, tired eyes, digestive upset.</source>
        <translation>Déséquilibres physiques : maux de tête, muscles et tendons tendus, yeux fatigués, troubles digestifs.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anger, irritability, frustration.</source>
        <translation>Déséquilibres émotionnels : colère, irritabilité, frustration.</translation>
    </message>
    <message>
        <source>When Balanced: patience, planning, kindness, flexibility.</source>
        <translation>En équilibre : patience, sens de l&apos;organisation, bienveillance, souplesse.</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin de la Rate</translation>
    </message>
    <message>
        <source>Element: Earth</source>
        <translation>Élément : Terre</translation>
    </message>
    <message>
        <source>Digestion and intestinal uptake of nutrients</source>
        <translation>Digestion et absorption intestinale des nutriments</translation>
    </message>
    <message>
        <source>Distribution of energy (taken from food)</source>
        <translation>Distribution de l&apos;énergie (tirée des aliments)</translation>
    </message>
    <message>
        <source>Transportation of liquids</source>
        <translation>Transport des liquides</translation>
    </message>
    <message>
        <source>Blood and muscles state</source>
        <translation>État du sang et des muscles</translation>
    </message>
    <message>
        <source>Anabolic hormones</source>
        <translation>Hormones anabolisantes</translation>
    </message>
    <message>
        <source>Maximum activity 9-11 h, minimum activity 21-23 h</source>
        <translation>Activité maximale 9-11 h, activité minimale 21-23 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: poor appetite, bloating, fatigue, weak muscles, easy bruising.</source>
        <translation>Déséquilibres physiques : manque d&apos;appétit, ballonnements, fatigue, muscles faibles, ecchymoses fréquentes.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, overthinking, self-doubt.</source>
        <translation>Déséquilibres émotionnels : inquiétude, rumination, doute de soi.</translation>
    </message>
    <message>
        <source>When Balanced: groundedness, care for others, clear focus.</source>
        <translation>En équilibre : ancrage, attention aux autres, concentration claire.</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin des Reins</translation>
    </message>
    <message>
        <source>Element: Water</source>
        <translation>Élément : Eau</translation>
    </message>
    <message>
        <source>Urogenital functions</source>
        <translation>Fonctions urogénitales</translation>
    </message>
    <message>
        <source>State of bones and nerve tissue</source>
        <translation>État des os et du tissu nerveux</translation>
    </message>
    <message>
        <source>Reproductive functions</source>
        <translation>Fonctions reproductrices</translation>
    </message>
    <message>
        <source>The left meridian corresponds mainly to the urogenital system, the right one to the genital and hormone systems</source>
        <translation>Le méridien gauche correspond surtout au système urogénital, le droit aux systèmes génital et hormonal</translation>
    </message>
    <message>
        <source>Maximum activity 17-19 h, minimum activity 5-7 h</source>
        <translation>Activité maximale 17-19 h, activité minimale 5-7 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: lower back pain, cold limbs, frequent urination, low stamina.</source>
        <translation>Déséquilibres physiques : douleurs lombaires, extrémités froides, mictions fréquentes, faible endurance.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, insecurity, lack of willpower.</source>
        <translation>Déséquilibres émotionnels : peur, insécurité, manque de volonté.</translation>
    </message>
    <message>
        <source>When Balanced: courage, determination, calm strength.</source>
        <translation>En équilibre : courage, détermination, force tranquille.</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin du Péricarde</translation>
    </message>
    <message>
        <source>Regulatory influence to cardiovascular system</source>
        <translation>Influence régulatrice sur le système cardiovasculaire</translation>
    </message>
    <message>
        <source>Anabolic processes</source>
        <translation>Processus anaboliques</translation>
    </message>
    <message>
        <source>State of vessels</source>
        <translation>État des vaisseaux</translation>
    </message>
    <message>
        <source>Maximum activity 19-21 h, minimum activity 7-9 h</source>
        <translation>Activité maximale 19-21 h, activité minimale 7-9 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: chest tightness, irregular pulse, circulation problems.</source>
        <translation>Déséquilibres physiques : oppression thoracique, pouls irrégulier, troubles circulatoires.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: vulnerability, difficulty trusting, guardedness in relationships.</source>
        <translation>Déséquilibres émotionnels : vulnérabilité, difficulté à faire confiance, méfiance dans les relations.</translation>
    </message>
    <message>
        <source>When Balanced: warm relationships, healthy boundaries, emotional security.</source>
        <translation>En équilibre : relations chaleureuses, limites saines, sécurité affective.</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang de l&apos;Intestin grêle</translation>
    </message>
    <message>
        <source>Digestion in duodenum and thin bowel</source>
        <translation>Digestion dans le duodénum et l&apos;intestin grêle</translation>
    </message>
    <message>
        <source>Intestinal absorption of water in bowel</source>
        <translation>Absorption intestinale de l&apos;eau</translation>
    </message>
    <message>
        <source>Functions of sympathetic system</source>
        <translation>Fonctions du système sympathique</translation>
    </message>
    <message>
        <source>Maximum activity 13-15 h, minimum activity 1-3 h</source>
        <translation>Activité maximale 13-15 h, activité minimale 1-3 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: abdominal pain, poor absorption, shoulder and neck tension.</source>
        <translation>Déséquilibres physiques : douleurs abdominales, mauvaise absorption, tensions dans les épaules et la nuque.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: confusion, difficulty telling what matters from what does not.</source>
        <translation>Déséquilibres émotionnels : confusion, difficulté à distinguer l&apos;essentiel de l&apos;accessoire.</translation>
    </message>
    <message>
        <source>When Balanced: clear judgement, good discernment.</source>
        <translation>En équilibre : jugement clair, bon discernement.</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang du Gros intestin</translation>
    </message>
    <message>
        <source>Ensure elimination of food wastes, endotoxins and excess of mucus via thick bowel</source>
        <translation>Assurer l&apos;élimination des déchets alimentaires, des endotoxines et de l&apos;excès de mucus par le gros intestin</translation>
    </message>
    <message>
        <source>Take part in urogenital system work</source>
        <translation>Participe au fonctionnement du système urogénital</translation>
    </message>
    <message>
        <source>Maximum activity 5-7 h, minimum activity 17-19 h</source>
        <translation>Activité maximale 5-7 h, activité minimale 17-19 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: constipation or loose stools, skin problems, sinus congestion.</source>
        <translation>Déséquilibres physiques : constipation ou selles molles, problèmes de peau, congestion des sinus.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: rigidity, holding on, difficulty letting go.</source>
        <translation>Déséquilibres émotionnels : rigidité, rétention, difficulté à lâcher prise.</translation>
    </message>
    <message>
        <source>When Balanced: release, renewal, a sense of order.</source>
        <translation>En équilibre : lâcher-prise, renouveau, sens de l&apos;ordre.</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang de la Vésicule biliaire</translation>
    </message>
    <message>
        <source>Functions of cholecyst</source>
        <translation>Fonctions de la vésicule biliaire</translation>
    </message>
    <message>
        <source>Partial control of subcortical parts of brain</source>
        <translation>Régulation partielle des parties sous-corticales du cerveau</translation>
    </message>
    <message>
        <source>Maximum activity 23-1 h, minimum activity 11-13 h</source>
        <translation>Activité maximale 23-1 h, activité minimale 11-13 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: side headaches, poor digestion of fats, stiff hips and joints.</source>
        <translation>Déséquilibres physiques : maux de tête latéraux, mauvaise digestion des graisses, hanches et articulations raides.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: indecision, resentment, timidity.</source>
        <translation>Déséquilibres émotionnels : indécision, ressentiment, timidité.</translation>
    </message>
    <message>
        <source>When Balanced: decisiveness, initiative, good judgement.</source>
        <translation>En équilibre : esprit de décision, initiative, bon jugement.</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang de l&apos;Estomac</translation>
    </message>
    <message>
        <source>Functions of stomach</source>
        <translation>Fonctions de l&apos;estomac</translation>
    </message>
    <message>
        <source>Metabolism of connective tissue</source>
        <translation>Métabolisme du tissu conjonctif</translation>
    </message>
    <message>
        <source>Maximum activity 7-9 h, minimum activity 19-21 h</source>
        <translation>Activité maximale 7-9 h, activité minimale 19-21 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: heartburn, nausea, irregular appetite, heaviness after meals.</source>
        <translation>Déséquilibres physiques : brûlures d&apos;estomac, nausées, appétit irrégulier, lourdeurs après les repas.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, feeling unsupported, restlessness.</source>
        <translation>Déséquilibres émotionnels : inquiétude, sentiment de ne pas être soutenu, agitation.</translation>
    </message>
    <message>
        <source>When Balanced: contentment, reliability, a nourishing attitude.</source>
        <translation>En équilibre : contentement, fiabilité, attitude nourricière.</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang du Triple réchauffeur</translation>
    </message>
    <message>
        <source>Retrieve energy</source>
        <translation>Récupérer l&apos;énergie</translation>
    </message>
    <message>
        <source>Catabolism</source>
        <translation>Catabolisme</translation>
    </message>
    <message>
        <source>Related to hormonal system</source>
        <translation>Lié au système hormonal</translation>
    </message>
    <message>
        <source>Maximum activity 21-23 h, minimum activity 9-11 h</source>
        <translation>Activité maximale 21-23 h, activité minimale 9-11 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: swings of body temperature, swelling, hormonal irregularities.</source>
        <translation>Déséquilibres physiques : variations de la température corporelle, gonflements, irrégularités hormonales.</translation>
    </message>
    <message>
        <source>When Balanced: even warmth, good adaptation, harmony between the parts of the body.</source>
        <translation>En équilibre : chaleur régulière, bonne adaptation, harmonie entre les parties du corps.</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang de la Vessie</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Reins</translation>
    </message>
    <message>
        <source>Maximum activity 3pm – 5pm</source>
        <translation>Activité maximale 15 h – 17 h</translation>
    </message>
    <message>
        <source>Physical Imbalances: back and neck stiffness, urinary problems, headaches at the back of the head.</source>
        <translation>Déséquilibres physiques : raideurs du dos et de la nuque, troubles urinaires, maux de tête à l&apos;arrière du crâne.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, impatience, jealousy.</source>
        <translation>Déséquilibres émotionnels : peur, impatience, jalousie.</translation>
    </message>
    <message>
        <source>When Balanced: endurance, calm, steady energy.</source>
        <translation>En équilibre : endurance, calme, énergie stable.</translation>
    </message>
    <message>
        <source>Control:</source>
        <translation>Contrôle :</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Taille de la page</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Numéros de page</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Afficher les numéros de page</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Position verticale</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Position horizontale</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>En-tête et pied de page</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pied de page</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 pouces)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 pouces</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>Images JPEG (*.jpg *jpeg)
Images PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>ParametersWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Doigts</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afficher l&apos;image d&apos;origine</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Palette énergétique</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Palette de contraste</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analyse du scan énergétique</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(paramètres)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(analyse du scan énergétique)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(doigts)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Mode de vie</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vertèbres</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dents</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Ennéagramme</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organes et systèmes</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Doigts et secteurs</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Veuillez cocher au moins une option</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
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
        <translation>Organes et systèmes</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Doigts et secteurs</translation>
    </message>
</context>
<context>
    <name>PlaceholderLoginDialog</name>
    <message>
        <source>Welcome to %1</source>
        <translation>Bienvenue dans %1</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Se connecter</translation>
    </message>
</context>
<context>
    <name>PlaceholderMainWindow</name>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>Liste vide</translation>
    </message>
</context>
<context>
    <name>ProgramWindowsModule</name>
    <message>
        <source>The program&apos;s windows cannot be loaded (%1). Please install the program again.</source>
        <translation>Les fenêtres du programme ne peuvent pas être chargées (%1). Veuillez réinstaller le programme.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Général&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nom du fichier&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Créé&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Modifié&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Infos utilisateur&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nom&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sexe&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Date de naissance&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ajouter une note&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Veuillez saisir un nom</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Not enough free disk space</source>
        <translation>Espace disque insuffisant</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 a besoin d&apos;espace libre supplémentaire. Veuillez libérer de l&apos;espace disque en supprimant les fichiers anciens ou inutiles.

Espace libre %2 (%3)</translation>
    </message>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Fichiers Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>octets</translation>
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
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Fermer sans enregistrer</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No updater program is installed.</source>
        <translation>Aucun programme de mise à jour n&apos;est installé.</translation>
    </message>
    <message>
        <source>The updater program %1 was not found or cannot be run.</source>
        <translation>Le programme de mise à jour %1 est introuvable ou ne peut pas être exécuté.</translation>
    </message>
    <message>
        <source>The updater program %1 could not be started: %2</source>
        <translation>Le programme de mise à jour %1 n&apos;a pas pu être lancé : %2</translation>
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
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Choisir...</translation>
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
        <translation>Autres...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Appareil connecté</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Appareil déconnecté</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Connexion à l&apos;hôte</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Connexion distante établie</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Connexion distante fermée</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Erreur de connexion : %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Lecture des octets... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Écriture des octets... %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Définition des paramètres de traitement d&apos;image...</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>Le téléchargement s’est arrêté après %1 octets sur %2.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_fr.html</translation>
    </message>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_fr.html</translation>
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
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>Redimensionner l&apos;image</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>Largeur de l&apos;image</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Hauteur de l&apos;image</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>G</translation>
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
        <translation>Toutes les secondes</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>Toutes les %1 secondes</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Veuillez vérifier la connexion Internet.</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Impossible de créer l&apos;expérience sur le serveur, veuillez contacter l&apos;administrateur.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Identifiant ou mot de passe non valide. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Mot de passe incorrect, veuillez réessayer.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Accès refusé.</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Erreur de connexion au serveur.
Veuillez vérifier la connexion Internet.</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamique</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>The image size of the device changed: the video of this recording ends here.</source>
        <translation>La taille d&apos;image de l&apos;appareil a changé : la vidéo de cet enregistrement s&apos;arrête ici.</translation>
    </message>
    <message>
        <source>Nothing was recorded: the recording ended before its first sample, while the background was still being evaluated.</source>
        <translation>Rien n&apos;a été enregistré : l&apos;enregistrement s&apos;est terminé avant son premier échantillon, pendant l&apos;évaluation du fond.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>The server did not take the recording: %1 The recording is kept as an offline scan and can be uploaded later.</source>
        <translation>Le serveur n&apos;a pas accepté l&apos;enregistrement : %1 L&apos;enregistrement est conservé comme scan hors ligne et pourra être téléversé plus tard.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Erreur de connexion au serveur. Veuillez vérifier la connexion Internet.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Les données de l&apos;expérience étaient incorrectes et ne peuvent pas être calculées.</translation>
    </message>
    <message>
        <source>The server refused it (error code %1).</source>
        <translation>Le serveur l&apos;a refusé (code d&apos;erreur %1).</translation>
    </message>
    <message>
        <source>The server did not take the last recording: %1 It is kept as an offline scan and can be uploaded later.</source>
        <translation>Le serveur n&apos;a pas accepté le dernier enregistrement : %1 Il est conservé comme scan hors ligne et pourra être téléversé plus tard.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Choisir l&apos;appareil</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Choisir dans la liste :</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Type d&apos;appareil</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Appareil choisi :
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Veuillez choisir un appareil adapté</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Saisissez le nom du dossier</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Veuillez choisir un dossier valide</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Grandes icônes de barre d&apos;outils</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centres nerveux</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vue colorée</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Vue simplifiée</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Courbes</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Paramètres des courbes</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Graduation</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Afficher les secondes</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Afficher les points</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>Onglets principaux</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>Onglets de comparaison</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Couleur des étiquettes</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Couleur de sélection</translation>
    </message>
</context>
<context>
    <name>SettingsWidgets</name>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Partager l&apos;image</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Error sharing.</source>
        <translation>Erreur de partage.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Le fichier %1 n&apos;a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Small Editor Form</source>
        <translation>Formulaire du petit éditeur</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Choisir la police</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Couleur de police</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <source>Lifestyle</source>
        <translation>Mode de vie</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <source>Upper</source>
        <translation>Supérieur</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Inférieur</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Période :</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Échelle auto</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorythmes</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Cycle physique</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Cycle émotionnel</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Cycle intellectuel</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Régler l&apos;appareil</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>the update list address must be https (plain http only on this computer)</source>
        <translation>l&apos;adresse de la liste des mises à jour doit être en https (http simple uniquement sur cet ordinateur)</translation>
    </message>
    <message>
        <source>The new version could not be installed automatically.</source>
        <translation>La nouvelle version n&apos;a pas pu être installée automatiquement.</translation>
    </message>
    <message>
        <source>You can download it from %1</source>
        <translation>Vous pouvez la télécharger depuis %1</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>there is no update list address</source>
        <translation>aucune adresse de la liste des mises à jour n&apos;est définie</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Non téléversé</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Téléversement...</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Téléversé</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Expériences hors ligne</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Téléverser</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Erreur lors du chargement du fichier %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Erreur de connexion au serveur. Veuillez vérifier la connexion Internet.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Identifiant ou mot de passe non valide. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Mot de passe incorrect, veuillez réessayer.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Les données de l&apos;expérience étaient incorrectes et ne peuvent pas être calculées.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Accès refusé.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Veuillez vérifier la connexion Internet.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Supprimer l&apos;expérience ?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Erreur lors de l&apos;enregistrement du fichier %1</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Full Scan</source>
        <translation>Scan complet</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Scan de stress</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Un doigt</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analyse du scan énergétique</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vertèbres</translation>
    </message>
</context>
<context>
    <name>VantraReport</name>
    <message>
        <source>List empty</source>
        <translation>Liste vide</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>Global</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>Nombre total de fichiers 100 / Taille 400 MB / Espace libre 10 GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Exporter les images</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Veuillez patienter pendant l&apos;exportation des images</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Nombre total de fichiers : &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Espace libre : &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Choisir un dossier où enregistrer la vidéo</translation>
    </message>
    <message>
        <source>These videos could not be saved to &quot;%1&quot;:</source>
        <translation>Ces vidéos n&apos;ont pas pu être enregistrées dans « %1 » :</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Supprimer le fichier ?</translation>
    </message>
    <message>
        <source>These videos could not be deleted:</source>
        <translation>Ces vidéos n&apos;ont pas pu être supprimées :</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Erreur lors de l&apos;exportation des images du fichier « %1 »</translation>
    </message>
    <message>
        <source>Frames could not be exported for these videos:</source>
        <translation>Impossible d&apos;exporter les images de ces vidéos :</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>The scan file %1 cannot be read.</source>
        <translation>Le fichier de scan %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Scans of this kind cannot be shown yet.</source>
        <translation>Les scans de ce type ne peuvent pas encore être affichés.</translation>
    </message>
    <message>
        <source>The scan in %1 cannot be shown.</source>
        <translation>Le scan contenu dans %1 ne peut pas être affiché.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>Fichiers %1 (*.kvx);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Le fichier %1 n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Vue du doigt</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectre</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isoligne</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informations sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afficher l&apos;image d&apos;origine</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Palette énergétique</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Palette de contraste</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Afficher les secteurs</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Afficher les contours</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensions de l&apos;ellipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Rayon du cercle intérieur</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Surface (C)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Énergie (C), ×10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensité moyenne de la lueur</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Bruit intérieur</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Bruit intérieur, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Longueur du contour intérieur</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Rayon du contour intérieur</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Longueur du contour extérieur</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Rayon du contour extérieur</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coefficient d&apos;entropie</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coefficient de forme</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensité maximale</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensité minimale :</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensité moyenne :</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensité de crête :</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Largeur du spectre :</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Position de l&apos;histogramme</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensité :</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Nombre de pixels :</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Paramètres du spectre</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID de la puce</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Niveau de noir</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Énergie de décharge</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Niveau de puissance</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avance</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Tous les secteurs</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Enregistrer l&apos;image du doigt</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Surface&lt;/b&gt; - quantité de quanta de lumière émis par le sujet, en unités informatiques (pixels).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMI-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Surface (C)&lt;/b&gt; - rapport entre la surface de la lueur du LUMI-gramme et la surface de la lueur du cylindre d&apos;étalonnage (pour un secteur ou l&apos;image entière).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMI-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Surface normalisée &lt;/b&gt;- rapport entre la surface du LUMI-gramme et la surface de l&apos;ovale intérieur.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intensité&lt;/b&gt; - énergie moyenne de l&apos;émission lumineuse, en unités informatiques.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMI-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Bruit intérieur&lt;/b&gt; - quantité de lumière dans le contour intérieur du LUMI-gramme, caractéristique de l&apos;activité de l&apos;organisme.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Énergie&lt;/b&gt; - énergie lumineuse en 10&lt;sup&gt;-2&lt;/sup&gt; joules.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Énergie (C)&lt;/b&gt; - énergie corrigée selon la taille angulaire des secteurs.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMI-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;CE (coefficient d&apos;entropie)&lt;/b&gt; - rapport entre le contour extérieur et le contour intérieur du LUMI-gramme.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMI-gram external contour and S is the LUMI-gram area.</source>
        <translation>&lt;b&gt;CF (coefficient de forme)&lt;/b&gt; - calculé selon la formule : CF = aL&lt;sup&gt;2&lt;/sup&gt;/S, où L est la longueur du contour extérieur du LUMI-gramme et S la surface du LUMI-gramme.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Normes des paramètres calculés pour un secteur ou l&apos;image entière.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Énergie (C)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Très faible</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Augmenté</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>(%1 finger)</source>
        <translation>(doigt %1)</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Afficher les journaux</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Saisissez le texte à rechercher...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Rechercher vers l&apos;avant</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Rechercher vers l&apos;arrière</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Mots entiers</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
</context>
<context>
    <name>VorxEmulator</name>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilateur allumé</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Délai du ventilateur</translation>
    </message>
</context>
<context>
    <name>VorxLumetra</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Niveau de noir [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Gain [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Énergie de décharge [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Fréquence, x100 Hz</translation>
    </message>
</context>
<context>
    <name>VorxLumetra2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Niveau de puissance [0..100]</translation>
    </message>
</context>
<context>
    <name>VorxLumetra3</name>
    <message>
        <source>Chip ID</source>
        <translation>ID de la puce</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Type d&apos;appareil</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Niveau de puissance</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avance</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Niveau de noir</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchro</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Câble</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilateur allumé</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Délai du ventilateur</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Coupe gauche</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Ajouter une personne</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Ajouter une note</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Modifier la personne</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Veuillez saisir un nom</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Supprimer l&apos;étiquette ?</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Équilibre</translation>
    </message>
    <message>
        <source>Joules (×10&lt;sup&gt;-2&lt;/sup&gt;)</source>
        <translation>joules (×10&lt;sup&gt;-2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Joules (×10ˉ²)</source>
        <translation>joules (×10ˉ²)</translation>
    </message>
    <message>
        <source>Energy %1 Joules (×10&lt;sup&gt;-2&lt;/sup&gt;)</source>
        <translation>Énergie %1 joules (×10&lt;sup&gt;-2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Energy %1 Joules (×10ˉ²)</source>
        <translation>Énergie %1 joules (×10ˉ²)</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Modifier l&apos;étiquette</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Veuillez saisir un nom</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>left and right</source>
        <translation>des deux mains</translation>
    </message>
    <message>
        <source>left</source>
        <translation>de la main gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>de la main droite</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Veuillez vérifier la position verticale de la ligne bleue des doigts suivants : %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>Une partie de la lueur du doigt est coupée ! Veuillez rapprocher du centre du cadre de l&apos;image les doigts suivants : %1.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Veuillez vérifier que les deux doigts sont bien placés : les tailles des images sont trop différentes.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Veuillez vérifier que ces doigts sont pressés avec la même force et bien placés : %1 et %2. Les tailles des images sont trop différentes.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Veuillez vérifier la pression et la position des doigts %1 sur l&apos;électrode. L&apos;ellipse inscrite du pouce ne doit pas être plus petite que celle des autres doigts.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Veuillez vérifier la pression et la position de l&apos;index, du majeur et de l&apos;annulaire %1 sur l&apos;électrode. Les ellipses inscrites doivent être de taille presque égale.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Veuillez vérifier la pression et la position des doigts %1 sur l&apos;électrode. L&apos;ellipse inscrite de l&apos;auriculaire ne doit pas être plus grande que celle des autres doigts.</translation>
    </message>
</context>
</TS>
