<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bs">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiraj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Zalijepi</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Po&amp;novi</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Poništi</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Izreži</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Odaberi sve</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiraj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Zalijepi</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Po&amp;novi</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Poništi</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Kopiraj &amp;lokaciju veze</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Izreži</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Odaberi sve</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Folder nije pronađen.
Provjerite da li ste unijeli ispravan naziv foldera.</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Datoteka nije pronađena.
Provjerite da li ste unijeli ispravno ime datoteke.</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Datoteka %1</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Datoteka %1 već postoji.
Želite li je zamijeniti?</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Odaberi</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Izbriši</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Novi folder</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otvori</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Preimenuj</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Sačuvaj</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>Stavka „%1“ je zaštićena od upisivanja.
Želite li je ipak izbrisati?</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Alias</source>
        <comment>Mac OS X Finder</comment>
        <translation>Alias</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>Jeste li sigurni da želite izbrisati „%1“?</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazad</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Pređi na detaljan prikaz</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Pređi na prikaz liste</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Folder se nije mogao izbrisati.</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Napravi novi folder</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Napravi novi folder</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detaljan prikaz</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Folderi</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Ime datoteke:</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>Folder datoteka</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Datoteke</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Tip datoteka:</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Pronađi folder</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Naprijed</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Idi nazad</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Idi naprijed</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Idi u nadređeni folder</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Prikaz liste</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Lista mjesta i zabilješki</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Traži u:</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Moj računar</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Novi folder</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvori</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Nadređeni folder</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Nedavna mjesta</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ukloni</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Sačuvaj kao</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Prečica</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Prikaži </translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Prikaži &amp;skrivene datoteke</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Bočna traka</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nepoznato</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>%1 byte(s)</source>
        <translation>%1 bajt(ova)</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bajtova</translation>
    </message>
    <message>
        <source>&lt;b&gt;The name &quot;%1&quot; can not be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuations marks.</source>
        <translation>&lt;b&gt;Ime „%1“ se ne može koristiti.&lt;/b&gt;&lt;p&gt;Pokušajte s drugim imenom, s manje znakova ili bez znakova interpunkcije.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The name &quot;%1&quot; cannot be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuation marks.</source>
        <translation>&lt;b&gt;Ime „%1“ se ne može koristiti.&lt;/b&gt;&lt;p&gt;Pokušajte s drugim imenom, s manje znakova ili bez znakova interpunkcije.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Računar</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Datum izmjene</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nevažeće ime datoteke</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Vrsta</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Moj računar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veličina</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Dodaj u prilagođene boje</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>&amp;Osnovne boje</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>Prila&amp;gođene boje</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Zelena:</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Uzmi boju sa ekrana</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Crvena:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>Za&amp;sićenost:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Vrijednost:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>&amp;Alfa kanal:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Plava:</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>Pokazivač na %1, %2
Pritisnite Esc za otkazivanje</translation>
    </message>
    <message>
        <source>Cursor at %1, %2, color: %3
Press ESC to cancel</source>
        <translation>Pokazivač na %1, %2, boja: %3
Pritisnite Esc za otkazivanje</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Nijansa:</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>Uzmi boju sa ekrana</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Odabir boje</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>Datoteka %1 već postoji.
Želite li je zamijeniti?</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 nema ispravnu sintaksu. Koristite „,“ za razdvajanje opsega i stranica i „-“ za zadavanje opsega, i pazite da se opsezi međusobno ne preklapaju.</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 je folder.
Odaberite drugo ime datoteke.</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Opcije &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Opcije &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Š&amp;tampaj</translation>
    </message>
    <message>
        <source>1 (1x1)</source>
        <translation>1 (1x1)</translation>
    </message>
    <message>
        <source>16 (4x4)</source>
        <translation>16 (4x4)</translation>
    </message>
    <message>
        <source>2 (2x1)</source>
        <translation>2 (2x1)</translation>
    </message>
    <message>
        <source>4 (2x2)</source>
        <translation>4 (2x2)</translation>
    </message>
    <message>
        <source>6 (2x3)</source>
        <translation>6 (2x3)</translation>
    </message>
    <message>
        <source>9 (3x3)</source>
        <translation>9 (3x3)</translation>
    </message>
    <message>
        <source>A0</source>
        <translation>A0</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>A6</source>
        <translation>A6</translation>
    </message>
    <message>
        <source>A7</source>
        <translation>A7</translation>
    </message>
    <message>
        <source>A8</source>
        <translation>A8</translation>
    </message>
    <message>
        <source>A9</source>
        <translation>A9</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Sve stranice</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatski</translation>
    </message>
    <message>
        <source>B0</source>
        <translation>B0</translation>
    </message>
    <message>
        <source>B1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>B10</source>
        <translation>B10</translation>
    </message>
    <message>
        <source>B2</source>
        <translation>B2</translation>
    </message>
    <message>
        <source>B3</source>
        <translation>B3</translation>
    </message>
    <message>
        <source>B4</source>
        <translation>B4</translation>
    </message>
    <message>
        <source>B5</source>
        <translation>B5</translation>
    </message>
    <message>
        <source>B6</source>
        <translation>B6</translation>
    </message>
    <message>
        <source>B7</source>
        <translation>B7</translation>
    </message>
    <message>
        <source>B8</source>
        <translation>B8</translation>
    </message>
    <message>
        <source>B9</source>
        <translation>B9</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Odozdo prema gore, slijeva nadesno</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Odozdo prema gore, zdesna nalijevo</translation>
    </message>
    <message>
        <source>C5E</source>
        <translation>C5E</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Prilagođeno</translation>
    </message>
    <message>
        <source>DLE</source>
        <translation>DLE</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Sukobi u postavkama obostranog štampanja</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Parne stranice</translation>
    </message>
    <message>
        <source>Executive</source>
        <translation>Executive</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>U datoteku %1 se ne može pisati.
Odaberite drugo ime datoteke.</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folio</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Nevažeće zadavanje stranica</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Ledger</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Slijeva nadesno, odozdo prema gore</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Slijeva nadesno, odozgo prema dolje</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Lokalna datoteka</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Neparne stranice</translation>
    </message>
    <message>
        <source>Options 'Pages Per Sheet' and 'Page Set' cannot be used together.
Please turn one of those options off.</source>
        <translation>Opcije „Stranica po listu“ i „Skup stranica“ se ne mogu koristiti zajedno.
Isključite jednu od njih.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Štampanje</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Štampaj u datoteku ...</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Štampaj u datoteku (PDF)</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Zdesna nalijevo, odozdo prema gore</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Zdesna nalijevo, odozgo prema dolje</translation>
    </message>
    <message>
        <source>Tabloid</source>
        <translation>Tabloid</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>Vrijednost „od“ ne može biti veća od vrijednosti „do“.</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Postoje sukobi u postavkama obostranog štampanja. Želite li ih ispraviti?</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Odozgo prema dolje, slijeva nadesno</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Odozgo prema dolje, zdesna nalijevo</translation>
    </message>
    <message>
        <source>US Common #10 Envelope</source>
        <translation>Američka koverta #10</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Zapiši PDF datoteku</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Advanced</source>
        <translation>Napredno</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Stranica</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Neke opcije su u sukobu. Ispravite ih.</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Sukobi naprednih opcija</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Opcije zadatka</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Sukobi u postavkama stranice</translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation>Svojstva štampača</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Postoje sukobi u opcijama postavki stranice. Želite li ih ispraviti?</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Postoje sukobi u nekim naprednim opcijama. Želite li ih ispraviti?</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Collate</source>
        <translation>Složi kopije</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>U boji</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Režim boja</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopije</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Broj kopija:</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Trenutna stranica</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Obostrano štampanje</translation>
    </message>
    <message>
        <source>Duplex Printing</source>
        <translation>Obostrano štampanje</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Nijanse sive</translation>
    </message>
    <message>
        <source>Long side</source>
        <translation>Duža ivica</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Uvez po dužoj ivici</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Bez</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Isključeno</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcije</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Postavke izlaza</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Skup stranica:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Stranice</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Stranice od</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Štampaj sve</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Opseg štampanja</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Obrnutim redoslijedom</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Odabrano</translation>
    </message>
    <message>
        <source>Short side</source>
        <translation>Kraća ivica</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Uvez po kraćoj ivici</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Navedite stranice ili opsege razdvojene zarezima. Opseg se zadaje s dva broja razdvojena crticom. Npr. 3,5-7,9 štampa stranice 3, 5, 6, 7 i 9.</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naziv:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Lokacija:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>Izlazna &amp;datoteka:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Svojstva</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pregled</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Štampač</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tip:</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Centimeters (cm)</source>
        <translation>Centimetri (cm)</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Cicero (CC)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Prilagođeno</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>DD</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>Didot (DD)</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Visina:</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Inči (in)</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Položeno</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margine</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Milimetri (mm)</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orijentacija</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Raspored stranica</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Redoslijed stranica:</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Veličina stranice:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Stranica po listu:</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papir</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Izvor papira:</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>Pika (P̸)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Tipografske tačke (pt)</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Uspravno</translation>
    </message>
    <message>
        <source>P̸</source>
        <translation>P̸</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Obrnuto položeno</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Obrnuto uspravno</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Širina:</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>donja margina</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>lijeva margina</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>desna margina</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>gornja margina</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>%1 x %2 in</source>
        <translation>%1 x %2 in</translation>
    </message>
    <message>
        <source>A0</source>
        <translation>A0</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>A10</source>
        <translation>A10</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>A3 Extra</source>
        <translation>A3 Extra</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A4 Extra</source>
        <translation>A4 Extra</translation>
    </message>
    <message>
        <source>A4 Plus</source>
        <translation>A4 Plus</translation>
    </message>
    <message>
        <source>A4 Small</source>
        <translation>A4 Small</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>A5 Extra</source>
        <translation>A5 Extra</translation>
    </message>
    <message>
        <source>A6</source>
        <translation>A6</translation>
    </message>
    <message>
        <source>A7</source>
        <translation>A7</translation>
    </message>
    <message>
        <source>A8</source>
        <translation>A8</translation>
    </message>
    <message>
        <source>A9</source>
        <translation>A9</translation>
    </message>
    <message>
        <source>ANSI C</source>
        <translation>ANSI C</translation>
    </message>
    <message>
        <source>ANSI D</source>
        <translation>ANSI D</translation>
    </message>
    <message>
        <source>ANSI E</source>
        <translation>ANSI E</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>Architect A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>Architect B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>Architect C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>Architect D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>Architect E</translation>
    </message>
    <message>
        <source>B0</source>
        <translation>B0</translation>
    </message>
    <message>
        <source>B1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>B10</source>
        <translation>B10</translation>
    </message>
    <message>
        <source>B2</source>
        <translation>B2</translation>
    </message>
    <message>
        <source>B3</source>
        <translation>B3</translation>
    </message>
    <message>
        <source>B4</source>
        <translation>B4</translation>
    </message>
    <message>
        <source>B5</source>
        <translation>B5</translation>
    </message>
    <message>
        <source>B5 Extra</source>
        <translation>B5 Extra</translation>
    </message>
    <message>
        <source>B6</source>
        <translation>B6</translation>
    </message>
    <message>
        <source>B7</source>
        <translation>B7</translation>
    </message>
    <message>
        <source>B8</source>
        <translation>B8</translation>
    </message>
    <message>
        <source>B9</source>
        <translation>B9</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Prilagođeno</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>Prilagođeno (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>Prilagođeno (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>Prilagođeno (%1in x %2in)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>Prilagođeno (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>Prilagođeno (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>Prilagođeno (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>Dvostruka dopisnica</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>Koverta B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>Koverta B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>Koverta B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>Koverta C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>Koverta C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>Koverta C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>Koverta C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>Koverta C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>Koverta C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>Koverta C6</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>Koverta C65</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>Koverta C7</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>Koverta Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>Koverta Chou 4</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Koverta DL</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>Koverta za pozivnicu</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>Italijanska koverta</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>Koverta Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>Koverta Kaku 3</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>Koverta Monarch</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>Koverta PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>Koverta PRC 10</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>Koverta PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>Koverta PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>Koverta PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>Koverta PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>Koverta PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>Koverta PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>Koverta PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>Koverta PRC 9</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>Lična koverta</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>Koverta US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>Koverta US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>Koverta US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>Koverta US 14</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>Koverta US 9</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>Koverta You 4</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Executive (7,25 x 10,5 in)</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>Executive (7,5 x 10 in)</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>Njemački beskrajni papir (8,5 x 12 in)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>Njemački beskrajni papir Legal (8,5 x 13 in)</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>Američki beskrajni papir (14,875 x 11 in)</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>Folio (8,27 x 13 in)</translation>
    </message>
    <message>
        <source>JIS B0</source>
        <translation>JIS B0</translation>
    </message>
    <message>
        <source>JIS B1</source>
        <translation>JIS B1</translation>
    </message>
    <message>
        <source>JIS B10</source>
        <translation>JIS B10</translation>
    </message>
    <message>
        <source>JIS B2</source>
        <translation>JIS B2</translation>
    </message>
    <message>
        <source>JIS B3</source>
        <translation>JIS B3</translation>
    </message>
    <message>
        <source>JIS B4</source>
        <translation>JIS B4</translation>
    </message>
    <message>
        <source>JIS B5</source>
        <translation>JIS B5</translation>
    </message>
    <message>
        <source>JIS B6</source>
        <translation>JIS B6</translation>
    </message>
    <message>
        <source>JIS B7</source>
        <translation>JIS B7</translation>
    </message>
    <message>
        <source>JIS B8</source>
        <translation>JIS B8</translation>
    </message>
    <message>
        <source>JIS B9</source>
        <translation>JIS B9</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>Ledger / ANSI B</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>Legal Extra</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>Letter / ANSI A</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>Letter Extra</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>Letter Plus</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>Letter Small</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>PRC 16K</source>
        <translation>PRC 16K</translation>
    </message>
    <message>
        <source>PRC 32K</source>
        <translation>PRC 32K</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K veliki</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>Dopisnica</translation>
    </message>
    <message>
        <source>Quarto</source>
        <translation>Quarto</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Statement</translation>
    </message>
    <message>
        <source>Super A</source>
        <translation>Super A</translation>
    </message>
    <message>
        <source>Super B</source>
        <translation>Super B</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>Tabloid / ANSI B</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>Tabloid Extra</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Izvezi u PDF</translation>
    </message>
    <message>
        <source>Export to PostScript</source>
        <translation>Izvezi u PostScript</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Prva stranica</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Uklopi stranicu</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Uklopi širinu</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Položeno</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Posljednja stranica</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Sljedeća stranica</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Postavke stranice</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Postavke stranice</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Uspravno</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Prethodna stranica</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Pregled prije štampanja</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Prikaži naspramne stranice</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Prikaži pregled svih stranica</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Prikaži jednu stranicu</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Uvećaj</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Umanji</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add Favorite</source>
        <translation>Dodaj u omiljene</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>Podesi svjetlinu</translation>
    </message>
    <message>
        <source>Adjust contrast</source>
        <translation>Podesi kontrast</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Application Left</source>
        <translation>Aplikacija lijevo</translation>
    </message>
    <message>
        <source>Application Right</source>
        <translation>Aplikacija desno</translation>
    </message>
    <message>
        <source>Audio Cycle Track</source>
        <translation>Kružna promjena numere</translation>
    </message>
    <message>
        <source>Audio Forward</source>
        <translation>Zvuk unaprijed</translation>
    </message>
    <message>
        <source>Audio Random Play</source>
        <translation>Nasumična reprodukcija zvuka</translation>
    </message>
    <message>
        <source>Audio Repeat</source>
        <translation>Ponavljanje zvuka</translation>
    </message>
    <message>
        <source>Audio Rewind</source>
        <translation>Premotavanje zvuka unazad</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Odsutan</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazad</translation>
    </message>
    <message>
        <source>Back Forward</source>
        <translation>Nazad naprijed</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Backtab</source>
        <translation>Backtab</translation>
    </message>
    <message>
        <source>Bass Boost</source>
        <translation>Pojačanje basa</translation>
    </message>
    <message>
        <source>Bass Down</source>
        <translation>Smanji bas</translation>
    </message>
    <message>
        <source>Bass Up</source>
        <translation>Pojačaj bas</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Baterija</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Plavo</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Knjiga</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Preglednik</translation>
    </message>
    <message>
        <source>CD</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendar</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Pozovi</translation>
    </message>
    <message>
        <source>Camera Focus</source>
        <translation>Fokus kamere</translation>
    </message>
    <message>
        <source>Camera Shutter</source>
        <translation>Okidač kamere</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>CapsLock</source>
        <translation>CapsLock</translation>
    </message>
    <message>
        <source>Channel Down</source>
        <translation>Prethodni kanal</translation>
    </message>
    <message>
        <source>Channel Up</source>
        <translation>Sljedeći kanal</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Očisti</translation>
    </message>
    <message>
        <source>Clear Grab</source>
        <translation>Otpusti zahvat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Code input</source>
        <translation>Unos koda</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Zajednica</translation>
    </message>
    <message>
        <source>Context1</source>
        <translation>Kontekst1</translation>
    </message>
    <message>
        <source>Context2</source>
        <translation>Kontekst2</translation>
    </message>
    <message>
        <source>Context3</source>
        <translation>Kontekst3</translation>
    </message>
    <message>
        <source>Context4</source>
        <translation>Kontekst4</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>DOS</source>
        <translation>DOS</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenti</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dolje</translation>
    </message>
    <message>
        <source>Eisu Shift</source>
        <translation>Eisu Shift</translation>
    </message>
    <message>
        <source>Eisu toggle</source>
        <translation>Eisu toggle</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Izbaci</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Izvrši</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izađi</translation>
    </message>
    <message>
        <source>F%1</source>
        <translation>F%1</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Omiljeno</translation>
    </message>
    <message>
        <source>Finance</source>
        <translation>Finansije</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Pronađi</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Preokreni</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Naprijed</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Igra</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Idi</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zeleno</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Vodič</translation>
    </message>
    <message>
        <source>Hangul</source>
        <translation>Hangul</translation>
    </message>
    <message>
        <source>Hangul Banja</source>
        <translation>Hangul Banja</translation>
    </message>
    <message>
        <source>Hangul End</source>
        <translation>Hangul End</translation>
    </message>
    <message>
        <source>Hangul Hanja</source>
        <translation>Hangul Hanja</translation>
    </message>
    <message>
        <source>Hangul Jamo</source>
        <translation>Hangul Jamo</translation>
    </message>
    <message>
        <source>Hangul Jeonja</source>
        <translation>Hangul Jeonja</translation>
    </message>
    <message>
        <source>Hangul PostHanja</source>
        <translation>Hangul PostHanja</translation>
    </message>
    <message>
        <source>Hangul PreHanja</source>
        <translation>Hangul PreHanja</translation>
    </message>
    <message>
        <source>Hangul Romaja</source>
        <translation>Hangul Romaja</translation>
    </message>
    <message>
        <source>Hangul Special</source>
        <translation>Hangul Special</translation>
    </message>
    <message>
        <source>Hangul Start</source>
        <translation>Hangul Start</translation>
    </message>
    <message>
        <source>Hangup</source>
        <translation>Prekini poziv</translation>
    </message>
    <message>
        <source>Hankaku</source>
        <translation>Hankaku</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Henkan</source>
        <translation>Henkan</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Hibernacija</translation>
    </message>
    <message>
        <source>Hiragana</source>
        <translation>Hiragana</translation>
    </message>
    <message>
        <source>Hiragana Katakana</source>
        <translation>Hiragana Katakana</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historija</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Home Office</source>
        <translation>Kućna kancelarija</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Početna stranica</translation>
    </message>
    <message>
        <source>Hot Links</source>
        <translation>Brze veze</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Kana Lock</source>
        <translation>Kana Lock</translation>
    </message>
    <message>
        <source>Kana Shift</source>
        <translation>Kana Shift</translation>
    </message>
    <message>
        <source>Kanji</source>
        <translation>Kanji</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>Katakana</translation>
    </message>
    <message>
        <source>Keyboard Brightness Down</source>
        <translation>Smanji svjetlinu tastature</translation>
    </message>
    <message>
        <source>Keyboard Brightness Up</source>
        <translation>Povećaj svjetlinu tastature</translation>
    </message>
    <message>
        <source>Keyboard Light On/Off</source>
        <translation>Uključi/isključi svjetlo tastature</translation>
    </message>
    <message>
        <source>Keyboard Menu</source>
        <translation>Meni tastature</translation>
    </message>
    <message>
        <source>Last Number Redial</source>
        <translation>Pozovi posljednji broj</translation>
    </message>
    <message>
        <source>Launch (0)</source>
        <translation>Pokreni (0)</translation>
    </message>
    <message>
        <source>Launch (1)</source>
        <translation>Pokreni (1)</translation>
    </message>
    <message>
        <source>Launch (2)</source>
        <translation>Pokreni (2)</translation>
    </message>
    <message>
        <source>Launch (3)</source>
        <translation>Pokreni (3)</translation>
    </message>
    <message>
        <source>Launch (4)</source>
        <translation>Pokreni (4)</translation>
    </message>
    <message>
        <source>Launch (5)</source>
        <translation>Pokreni (5)</translation>
    </message>
    <message>
        <source>Launch (6)</source>
        <translation>Pokreni (6)</translation>
    </message>
    <message>
        <source>Launch (7)</source>
        <translation>Pokreni (7)</translation>
    </message>
    <message>
        <source>Launch (8)</source>
        <translation>Pokreni (8)</translation>
    </message>
    <message>
        <source>Launch (9)</source>
        <translation>Pokreni (9)</translation>
    </message>
    <message>
        <source>Launch (A)</source>
        <translation>Pokreni (A)</translation>
    </message>
    <message>
        <source>Launch (B)</source>
        <translation>Pokreni (B)</translation>
    </message>
    <message>
        <source>Launch (C)</source>
        <translation>Pokreni (C)</translation>
    </message>
    <message>
        <source>Launch (D)</source>
        <translation>Pokreni (D)</translation>
    </message>
    <message>
        <source>Launch (E)</source>
        <translation>Pokreni (E)</translation>
    </message>
    <message>
        <source>Launch (F)</source>
        <translation>Pokreni (F)</translation>
    </message>
    <message>
        <source>Launch (G)</source>
        <translation>Pokreni (G)</translation>
    </message>
    <message>
        <source>Launch (H)</source>
        <translation>Pokreni (H)</translation>
    </message>
    <message>
        <source>Launch Mail</source>
        <translation>Pokreni poštu</translation>
    </message>
    <message>
        <source>Launch Media</source>
        <translation>Pokreni medije</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lijevo</translation>
    </message>
    <message>
        <source>LightBulb</source>
        <translation>Sijalica</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Odjava</translation>
    </message>
    <message>
        <source>Mail Forward</source>
        <translation>Proslijedi poruku</translation>
    </message>
    <message>
        <source>Market</source>
        <translation>Tržište</translation>
    </message>
    <message>
        <source>Massyo</source>
        <translation>Massyo</translation>
    </message>
    <message>
        <source>Media Fast Forward</source>
        <translation>Brzo premotavanje unaprijed</translation>
    </message>
    <message>
        <source>Media Next</source>
        <translation>Sljedeća numera</translation>
    </message>
    <message>
        <source>Media Pause</source>
        <translation>Pauza reprodukcije</translation>
    </message>
    <message>
        <source>Media Play</source>
        <translation>Pokreni reprodukciju</translation>
    </message>
    <message>
        <source>Media Previous</source>
        <translation>Prethodna numera</translation>
    </message>
    <message>
        <source>Media Record</source>
        <translation>Snimaj</translation>
    </message>
    <message>
        <source>Media Rewind</source>
        <translation>Brzo premotavanje unazad</translation>
    </message>
    <message>
        <source>Media Stop</source>
        <translation>Zaustavi reprodukciju</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Sastanak</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Bilješka</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Meni</translation>
    </message>
    <message>
        <source>Menu PB</source>
        <translation>Meni PB</translation>
    </message>
    <message>
        <source>Messenger</source>
        <translation>Brze poruke</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Microphone Mute</source>
        <translation>Isključi mikrofon</translation>
    </message>
    <message>
        <source>Microphone Volume Down</source>
        <translation>Utišaj mikrofon</translation>
    </message>
    <message>
        <source>Microphone Volume Up</source>
        <translation>Pojačaj mikrofon</translation>
    </message>
    <message>
        <source>Monitor Brightness Down</source>
        <translation>Smanji svjetlinu ekrana</translation>
    </message>
    <message>
        <source>Monitor Brightness Up</source>
        <translation>Povećaj svjetlinu ekrana</translation>
    </message>
    <message>
        <source>Muhenkan</source>
        <translation>Muhenkan</translation>
    </message>
    <message>
        <source>Multiple Candidate</source>
        <translation>Više kandidata</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzika</translation>
    </message>
    <message>
        <source>My Sites</source>
        <translation>Moje web stranice</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Vijesti</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Num</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Num Lock</translation>
    </message>
    <message>
        <source>NumLock</source>
        <translation>NumLock</translation>
    </message>
    <message>
        <source>Number Lock</source>
        <translation>Number Lock</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvori</translation>
    </message>
    <message>
        <source>Open URL</source>
        <translation>Otvori URL</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Zalijepi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>PgDown</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Slike</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Pusti</translation>
    </message>
    <message>
        <source>Power Down</source>
        <translation>Gašenje</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Isključivanje</translation>
    </message>
    <message>
        <source>Previous Candidate</source>
        <translation>Prethodni kandidat</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation>Print Screen</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Štampač</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Crveno</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponovi</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Osvježi</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ponovo učitaj</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Odgovori</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
    <message>
        <source>Romaji</source>
        <translation>Romaji</translation>
    </message>
    <message>
        <source>Rotate Windows</source>
        <translation>Rotiraj prozore</translation>
    </message>
    <message>
        <source>Rotation KB</source>
        <translation>Rotacija KB</translation>
    </message>
    <message>
        <source>Rotation PB</source>
        <translation>Rotacija PB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Screensaver</source>
        <translation>Čuvar ekrana</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Scroll Lock</translation>
    </message>
    <message>
        <source>ScrollLock</source>
        <translation>ScrollLock</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pretraga</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Odaberi</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Prodavnica</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Spavanje</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Razmak</translation>
    </message>
    <message>
        <source>Spellchecker</source>
        <translation>Provjera pravopisa</translation>
    </message>
    <message>
        <source>Split Screen</source>
        <translation>Podijeli ekran</translation>
    </message>
    <message>
        <source>Spreadsheet</source>
        <translation>Tabelarni proračun</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Stanje pripravnosti</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zaustavi</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Titlovi</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Podrška</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Suspenduj</translation>
    </message>
    <message>
        <source>SysReq</source>
        <translation>SysReq</translation>
    </message>
    <message>
        <source>System Request</source>
        <translation>Sistemski zahtjev</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Task Panel</source>
        <translation>Traka zadataka</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Vrijeme</translation>
    </message>
    <message>
        <source>To-do list</source>
        <translation>Lista obaveza</translation>
    </message>
    <message>
        <source>Toggle Call/Hangup</source>
        <translation>Pozovi/prekini poziv</translation>
    </message>
    <message>
        <source>Toggle Media Play/Pause</source>
        <translation>Pusti/pauziraj reprodukciju</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Alati</translation>
    </message>
    <message>
        <source>Top Menu</source>
        <translation>Glavni meni</translation>
    </message>
    <message>
        <source>Touchpad Off</source>
        <translation>Isključi dodirnu podlogu</translation>
    </message>
    <message>
        <source>Touchpad On</source>
        <translation>Uključi dodirnu podlogu</translation>
    </message>
    <message>
        <source>Touchpad Toggle</source>
        <translation>Uključi/isključi dodirnu podlogu</translation>
    </message>
    <message>
        <source>Touroku</source>
        <translation>Touroku</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Putovanja</translation>
    </message>
    <message>
        <source>Treble Down</source>
        <translation>Smanji visoke tonove</translation>
    </message>
    <message>
        <source>Treble Up</source>
        <translation>Pojačaj visoke tonove</translation>
    </message>
    <message>
        <source>Ultra Wide Band</source>
        <translation>Ultraširokopojasna veza</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Gore</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Voice Dial</source>
        <translation>Glasovno biranje</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Utišaj</translation>
    </message>
    <message>
        <source>Volume Mute</source>
        <translation>Isključi zvuk</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Pojačaj</translation>
    </message>
    <message>
        <source>WWW</source>
        <translation>WWW</translation>
    </message>
    <message>
        <source>Wake Up</source>
        <translation>Buđenje</translation>
    </message>
    <message>
        <source>WebCam</source>
        <translation>Web kamera</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Bežična veza</translation>
    </message>
    <message>
        <source>Word Processor</source>
        <translation>Program za obradu teksta</translation>
    </message>
    <message>
        <source>XFer</source>
        <translation>Prenos</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Žuto</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Zenkaku</source>
        <translation>Zenkaku</translation>
    </message>
    <message>
        <source>Zenkaku Hankaku</source>
        <translation>Zenkaku Hankaku</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zumiranje</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Uvećaj</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Umanji</translation>
    </message>
    <message>
        <source>iTouch</source>
        <translation>iTouch</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>&lt;h3&gt;About Qt&lt;/h3&gt;&lt;p&gt;This program uses Qt version %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;O biblioteci Qt&lt;/h3&gt;&lt;p&gt;Ovaj program koristi Qt verzije %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.&lt;/p&gt;&lt;p&gt;Qt is available under multiple licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of GNU (L)GPL.&lt;/p&gt;&lt;p&gt;Qt licensed under GNU (L)GPL is appropriate for the development of Qt&amp;nbsp;applications provided you can comply with the terms and conditions of the respective licenses.&lt;/p&gt;&lt;p&gt;Please see &lt;a href=&quot;http://%2/&quot;&gt;%2&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt is The Qt Company Ltd product developed as an open source project. See &lt;a href=&quot;http://%3/&quot;&gt;%3&lt;/a&gt; for more information.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Qt je skup C++ alata za razvoj višeplatformskih aplikacija.&lt;/p&gt;&lt;p&gt;Qt omogućava da se isti izvorni kod prenosi na sve glavne operativne sisteme stonih računara. Dostupan je i za ugrađeni Linux i druge ugrađene i mobilne operativne sisteme.&lt;/p&gt;&lt;p&gt;Qt je dostupan pod više vrsta licenci, osmišljenih tako da zadovolje potrebe naših različitih korisnika.&lt;/p&gt;&lt;p&gt;Qt pod našim komercijalnim ugovorom o licenci pogodan je za razvoj vlasničkog/komercijalnog softvera kada ne želite izvorni kod dijeliti s trećim licima ili iz nekog drugog razloga ne možete ispuniti uslove licence GNU (L)GPL.&lt;/p&gt;&lt;p&gt;Qt pod licencom GNU (L)GPL pogodan je za razvoj Qt&amp;nbsp;aplikacija, pod uslovom da možete ispuniti odredbe i uslove odgovarajućih licenci.&lt;/p&gt;&lt;p&gt;Pregled licenci za Qt potražite na &lt;a href=&quot;http://%2/&quot;&gt;%2&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd i drugi saradnici.&lt;/p&gt;&lt;p&gt;Qt i logo Qt su zaštitni znakovi kompanije The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt je proizvod kompanije The Qt Company Ltd koji se razvija kao projekat otvorenog koda. Više informacija potražite na &lt;a href=&quot;http://%3/&quot;&gt;%3&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.&lt;/p&gt;&lt;p&gt;Qt is available under three different licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of the GNU LGPL version 2.1 or GNU GPL version 3.0.&lt;/p&gt;&lt;p&gt;Qt licensed under the GNU LGPL version 2.1 is appropriate for the development of Qt applications provided you can comply with the terms and conditions of the GNU LGPL version 2.1.&lt;/p&gt;&lt;p&gt;Qt licensed under the GNU General Public License version 3.0 is appropriate for the development of Qt applications where you wish to use such applications in combination with software subject to the terms of the GNU GPL version 3.0 or where you are otherwise willing to comply with the terms of the GNU GPL version 3.0.&lt;/p&gt;&lt;p&gt;Please see &lt;a href=&quot;http://qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) 2015 The Qt Company Ltd and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of Digia Plc and/or its subsidiary(-ies).&lt;/p&gt;&lt;p&gt;Qt is developed as an open source project on &lt;a href=&quot;http://qt-project.org/&quot;&gt;qt-project.org&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Qt is a Digia product. See &lt;a href=&quot;http://qt.io/&quot;&gt;qt.io&lt;/a&gt; for more information.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Qt je skup C++ alata za razvoj višeplatformskih aplikacija.&lt;/p&gt;&lt;p&gt;Qt omogućava da se isti izvorni kod prenosi na sve glavne operativne sisteme stonih računara. Dostupan je i za ugrađeni Linux i druge ugrađene i mobilne operativne sisteme.&lt;/p&gt;&lt;p&gt;Qt je dostupan pod tri različite vrste licenci, osmišljene tako da zadovolje potrebe naših različitih korisnika.&lt;/p&gt;&lt;p&gt;Qt pod našim komercijalnim ugovorom o licenci pogodan je za razvoj vlasničkog/komercijalnog softvera kada ne želite izvorni kod dijeliti s trećim licima ili iz nekog drugog razloga ne možete ispuniti uslove licence GNU LGPL verzije 2.1 ili GNU GPL verzije 3.0.&lt;/p&gt;&lt;p&gt;Qt pod licencom GNU LGPL verzije 2.1 pogodan je za razvoj Qt aplikacija, pod uslovom da možete ispuniti odredbe i uslove licence GNU LGPL verzije 2.1.&lt;/p&gt;&lt;p&gt;Qt pod licencom GNU General Public License verzije 3.0 pogodan je za razvoj Qt aplikacija kada želite te aplikacije koristiti zajedno sa softverom koji podliježe uslovima licence GNU GPL verzije 3.0 ili kada ste iz nekog drugog razloga spremni ispuniti uslove licence GNU GPL verzije 3.0.&lt;/p&gt;&lt;p&gt;Pregled licenci za Qt potražite na &lt;a href=&quot;http://qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Copyright (C) 2015 The Qt Company Ltd i drugi saradnici.&lt;/p&gt;&lt;p&gt;Qt i logo Qt su zaštitni znakovi kompanije Digia Plc i/ili njenih zavisnih društava.&lt;/p&gt;&lt;p&gt;Qt se razvija kao projekat otvorenog koda na &lt;a href=&quot;http://qt-project.org/&quot;&gt;qt-project.org&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Qt je proizvod kompanije Digia. Više informacija potražite na &lt;a href=&quot;http://qt.io/&quot;&gt;qt.io&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.&lt;/p&gt;&lt;p&gt;Qt is available under three different licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of the GNU LGPL version 3 or GNU LGPL version 2.1.&lt;/p&gt;&lt;p&gt;Qt licensed under the GNU LGPL version 3 is appropriate for the development of Qt applications provided you can comply with the terms and conditions of the GNU LGPL version 3.&lt;/p&gt;&lt;p&gt;Qt licensed under the GNU LGPL version 2.1 is appropriate for the development of Qt applications provided you can comply with the terms and conditions of the GNU LGPL version 2.1.&lt;/p&gt;&lt;p&gt;Please see &lt;a href=&quot;http://%2/&quot;&gt;%2&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 Digia Plc and/or its subsidiary(-ies) and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of Digia Plc and/or its subsidiary(-ies).&lt;/p&gt;&lt;p&gt;Qt is a Digia product developed as an open source project. See &lt;a href=&quot;http://%3/&quot;&gt;%3&lt;/a&gt; for more information.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Qt je skup C++ alata za razvoj višeplatformskih aplikacija.&lt;/p&gt;&lt;p&gt;Qt omogućava da se isti izvorni kod prenosi na sve glavne operativne sisteme stonih računara. Dostupan je i za ugrađeni Linux i druge ugrađene i mobilne operativne sisteme.&lt;/p&gt;&lt;p&gt;Qt je dostupan pod tri različite vrste licenci, osmišljene tako da zadovolje potrebe naših različitih korisnika.&lt;/p&gt;&lt;p&gt;Qt pod našim komercijalnim ugovorom o licenci pogodan je za razvoj vlasničkog/komercijalnog softvera kada ne želite izvorni kod dijeliti s trećim licima ili iz nekog drugog razloga ne možete ispuniti uslove licence GNU LGPL verzije 3 ili GNU LGPL verzije 2.1.&lt;/p&gt;&lt;p&gt;Qt pod licencom GNU LGPL verzije 3 pogodan je za razvoj Qt aplikacija, pod uslovom da možete ispuniti odredbe i uslove licence GNU LGPL verzije 3.&lt;/p&gt;&lt;p&gt;Qt pod licencom GNU LGPL verzije 2.1 pogodan je za razvoj Qt aplikacija, pod uslovom da možete ispuniti odredbe i uslove licence GNU LGPL verzije 2.1.&lt;/p&gt;&lt;p&gt;Pregled licenci za Qt potražite na &lt;a href=&quot;http://%2/&quot;&gt;%2&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 Digia Plc i/ili njena zavisna društva i drugi saradnici.&lt;/p&gt;&lt;p&gt;Qt i logo Qt su zaštitni znakovi kompanije Digia Plc i/ili njenih zavisnih društava.&lt;/p&gt;&lt;p&gt;Qt je proizvod kompanije Digia koji se razvija kao projekat otvorenog koda. Više informacija potražite na &lt;a href=&quot;http://%3/&quot;&gt;%3&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.&lt;/p&gt;&lt;p&gt;Qt is available under three different licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of the GNU LGPL version 3 or GNU LGPL version 2.1.&lt;/p&gt;&lt;p&gt;Qt licensed under the GNU LGPL version 3 is appropriate for the development of Qt&amp;nbsp;applications provided you can comply with the terms and conditions of the GNU LGPL version 3.&lt;/p&gt;&lt;p&gt;Qt licensed under the GNU LGPL version 2.1 is appropriate for the development of Qt&amp;nbsp;applications provided you can comply with the terms and conditions of the GNU LGPL version 2.1.&lt;/p&gt;&lt;p&gt;Please see &lt;a href=&quot;http://%2/&quot;&gt;%2&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt is The Qt Company Ltd product developed as an open source project. See &lt;a href=&quot;http://%3/&quot;&gt;%3&lt;/a&gt; for more information.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Qt je skup C++ alata za razvoj višeplatformskih aplikacija.&lt;/p&gt;&lt;p&gt;Qt omogućava da se isti izvorni kod prenosi na sve glavne operativne sisteme stonih računara. Dostupan je i za ugrađeni Linux i druge ugrađene i mobilne operativne sisteme.&lt;/p&gt;&lt;p&gt;Qt je dostupan pod tri različite vrste licenci, osmišljene tako da zadovolje potrebe naših različitih korisnika.&lt;/p&gt;&lt;p&gt;Qt pod našim komercijalnim ugovorom o licenci pogodan je za razvoj vlasničkog/komercijalnog softvera kada ne želite izvorni kod dijeliti s trećim licima ili iz nekog drugog razloga ne možete ispuniti uslove licence GNU LGPL verzije 3 ili GNU LGPL verzije 2.1.&lt;/p&gt;&lt;p&gt;Qt pod licencom GNU LGPL verzije 3 pogodan je za razvoj Qt&amp;nbsp;aplikacija, pod uslovom da možete ispuniti odredbe i uslove licence GNU LGPL verzije 3.&lt;/p&gt;&lt;p&gt;Qt pod licencom GNU LGPL verzije 2.1 pogodan je za razvoj Qt&amp;nbsp;aplikacija, pod uslovom da možete ispuniti odredbe i uslove licence GNU LGPL verzije 2.1.&lt;/p&gt;&lt;p&gt;Pregled licenci za Qt potražite na &lt;a href=&quot;http://%2/&quot;&gt;%2&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd i drugi saradnici.&lt;/p&gt;&lt;p&gt;Qt i logo Qt su zaštitni znakovi kompanije The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt je proizvod kompanije The Qt Company Ltd koji se razvija kao projekat otvorenog koda. Više informacija potražite na &lt;a href=&quot;http://%3/&quot;&gt;%3&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.&lt;/p&gt;&lt;p&gt;Qt is available under three different licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of the GNU LGPL version 3.&lt;/p&gt;&lt;p&gt;Qt licensed under the GNU LGPL version 3 is appropriate for the development of Qt&amp;nbsp;applications provided you can comply with the terms and conditions of the GNU LGPL version 3.&lt;/p&gt;&lt;p&gt;Please see &lt;a href=&quot;http://%2/&quot;&gt;%2&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt is The Qt Company Ltd product developed as an open source project. See &lt;a href=&quot;http://%3/&quot;&gt;%3&lt;/a&gt; for more information.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Qt je skup C++ alata za razvoj višeplatformskih aplikacija.&lt;/p&gt;&lt;p&gt;Qt omogućava da se isti izvorni kod prenosi na sve glavne operativne sisteme stonih računara. Dostupan je i za ugrađeni Linux i druge ugrađene i mobilne operativne sisteme.&lt;/p&gt;&lt;p&gt;Qt je dostupan pod tri različite vrste licenci, osmišljene tako da zadovolje potrebe naših različitih korisnika.&lt;/p&gt;&lt;p&gt;Qt pod našim komercijalnim ugovorom o licenci pogodan je za razvoj vlasničkog/komercijalnog softvera kada ne želite izvorni kod dijeliti s trećim licima ili iz nekog drugog razloga ne možete ispuniti uslove licence GNU LGPL verzije 3.&lt;/p&gt;&lt;p&gt;Qt pod licencom GNU LGPL verzije 3 pogodan je za razvoj Qt&amp;nbsp;aplikacija, pod uslovom da možete ispuniti odredbe i uslove licence GNU LGPL verzije 3.&lt;/p&gt;&lt;p&gt;Pregled licenci za Qt potražite na &lt;a href=&quot;http://%2/&quot;&gt;%2&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd i drugi saradnici.&lt;/p&gt;&lt;p&gt;Qt i logo Qt su zaštitni znakovi kompanije The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt je proizvod kompanije The Qt Company Ltd koji se razvija kao projekat otvorenog koda. Više informacija potražite na &lt;a href=&quot;http://%3/&quot;&gt;%3&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>O biblioteci Qt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Sakrij detalje...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Prikaži detalje...</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Bottom</source>
        <translation>Dno</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Lijeva ivica</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Stranica prema dolje</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>Stranica ulijevo</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>Stranica udesno</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Stranica prema gore</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Desna ivica</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Pomjeri prema dolje</translation>
    </message>
    <message>
        <source>Scroll here</source>
        <translation>Pomjeri ovdje</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Pomjeri ulijevo</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Pomjeri udesno</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Pomjeri prema gore</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Vrh</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>Pomjeri ulijevo</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Pomjeri udesno</translation>
    </message>
</context>
<context>
    <name>QUnicodeControlCharacterMenu</name>
    <message>
        <source>FSI First strong isolate</source>
        <translation>FSI Izolacija prema prvom jakom znaku</translation>
    </message>
    <message>
        <source>Insert Unicode control character</source>
        <translation>Umetni Unicode kontrolni znak</translation>
    </message>
    <message>
        <source>LRE Start of left-to-right embedding</source>
        <translation>LRE Početak umetanja slijeva nadesno</translation>
    </message>
    <message>
        <source>LRI Left-to-right isolate</source>
        <translation>LRI Izolacija slijeva nadesno</translation>
    </message>
    <message>
        <source>LRM Left-to-right mark</source>
        <translation>LRM Oznaka slijeva nadesno</translation>
    </message>
    <message>
        <source>LRO Start of left-to-right override</source>
        <translation>LRO Početak nametanja smjera slijeva nadesno</translation>
    </message>
    <message>
        <source>PDF Pop directional formatting</source>
        <translation>PDF Kraj oblikovanja smjera</translation>
    </message>
    <message>
        <source>PDI Pop directional isolate</source>
        <translation>PDI Kraj izolacije smjera</translation>
    </message>
    <message>
        <source>RLE Start of right-to-left embedding</source>
        <translation>RLE Početak umetanja zdesna nalijevo</translation>
    </message>
    <message>
        <source>RLI Right-to-left isolate</source>
        <translation>RLI Izolacija zdesna nalijevo</translation>
    </message>
    <message>
        <source>RLM Right-to-left mark</source>
        <translation>RLM Oznaka zdesna nalijevo</translation>
    </message>
    <message>
        <source>RLO Start of right-to-left override</source>
        <translation>RLO Početak nametanja smjera zdesna nalijevo</translation>
    </message>
    <message>
        <source>ZWJ Zero width joiner</source>
        <translation>ZWJ Spajač nulte širine</translation>
    </message>
    <message>
        <source>ZWNJ Zero width non-joiner</source>
        <translation>ZWNJ Razdvajač nulte širine</translation>
    </message>
    <message>
        <source>ZWSP Zero width space</source>
        <translation>ZWSP Razmak nulte širine</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>Unesite vrijednost:</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>QWizard</name>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Završi</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoć</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Sljedeće</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Sljedeće &gt;</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Nazad</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nastavi</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotovo</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Idi nazad</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>Odaberi &amp;sve</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>Po&amp;većaj</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>Sm&amp;anji</translation>
    </message>
</context>
<context>
    <name>QDockWidget</name>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Closes the dock widget</source>
        <translation>Zatvara usidreni panel</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Odvoji</translation>
    </message>
    <message>
        <source>Undocks and re-attaches the dock widget</source>
        <translation>Odvaja i ponovo usidrava panel</translation>
    </message>
</context>
<context>
    <name>QKeySequenceEdit</name>
    <message>
        <source>%1, ...</source>
        <translation>%1, ...</translation>
    </message>
    <message>
        <source>Press shortcut</source>
        <translation>Pritisnite prečicu</translation>
    </message>
</context>
<context>
    <name>QUndoStack</name>
    <message>
        <source>Redo</source>
        <translation>Ponovi</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ponovi: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Poništi: %1</translation>
    </message>
</context>
<context>
    <name>QUndoGroup</name>
    <message>
        <source>Redo</source>
        <translation>Ponovi</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ponovi: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Poništi: %1</translation>
    </message>
</context>
<context>
    <name>QUndoModel</name>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;prazno&gt;</translation>
    </message>
</context>
<context>
    <name>QErrorMessage</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;U redu</translation>
    </message>
    <message>
        <source>&amp;Show this message again</source>
        <translation>&amp;Prikaži ovu poruku ponovo</translation>
    </message>
    <message>
        <source>Critical Error:</source>
        <translation>Kritična greška:</translation>
    </message>
    <message>
        <source>Debug Message:</source>
        <translation>Poruka za otklanjanje grešaka:</translation>
    </message>
    <message>
        <source>Fatal Error:</source>
        <translation>Fatalna greška:</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Informacija:</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>Upozorenje:</translation>
    </message>
</context>
<context>
    <name>QFontDialog</name>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Font</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Veličina</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Podvučeno</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efekti</translation>
    </message>
    <message>
        <source>Font st&amp;yle</source>
        <translation>&amp;Stil fonta</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Primjer</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Odabir fonta</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>P&amp;recrtano</translation>
    </message>
    <message>
        <source>Wr&amp;iting System</source>
        <translation>Pis&amp;mo</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Banner Pages</source>
        <translation>Naslovne stranice</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Podaci za obračun:</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>Klasifikovano</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Povjerljivo</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Danju (06:00 do 17:59)</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Kraj:</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Zadrži neograničeno</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Zadatak</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Upravljanje zadatkom</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Prioritet zadatka:</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Noću (18:00 do 05:59)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Bez</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Štampaj odmah</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Zakazano štampanje:</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Druga smjena (16:00 do 23:59)</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Tajno</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Određeno vrijeme</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardno</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Početak:</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Treća smjena (00:00 do 07:59)</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Strogo povjerljivo</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Neklasifikovano</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Vikend (subota i nedjelja)</translation>
    </message>
</context>
<context>
    <name>QWhatsThisAction</name>
    <message>
        <source>What's This?</source>
        <translation>Šta je ovo?</translation>
    </message>
</context>
<context>
    <name>QPPDOptionsModel</name>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vrijednost</translation>
    </message>
</context>
<context>
    <name>QComboBox</name>
    <message>
        <source>False</source>
        <translation>Netačno</translation>
    </message>
    <message>
        <source>Open the combo box selection popup</source>
        <translation>Otvori listu za odabir</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Tačno</translation>
    </message>
</context>
</TS>
