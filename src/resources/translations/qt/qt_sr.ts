<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копирај</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Налепи</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Понови</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Опозови</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Исеци</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Избриши</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Изабери све</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копирај</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Налепи</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Понови</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Опозови</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Копирај &amp;локацију везе</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Исеци</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Избриши</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Изабери све</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Фасцикла није пронађена.
Проверите да ли сте унели исправан назив фасцикле.</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Датотека није пронађена.
Проверите да ли сте унели исправно име датотеке.</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Датотека %1</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Датотека %1 већ постоји.
Да ли желите да је замените?</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Изабери</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Избриши</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Нова фасцикла</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Отвори</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Преименуј</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сачувај</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>Ставка „%1“ је заштићена од уписа.
Да ли ипак желите да је избришете?</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Алијас</translation>
    </message>
    <message>
        <source>Alias</source>
        <comment>Mac OS X Finder</comment>
        <translation>Алијас</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Све датотеке (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Све датотеке (*)</translation>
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
        <translation>Да ли сте сигурни да желите да избришете „%1“?</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Пређи на детаљан приказ</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Пређи на приказ листе</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Фасцикла није могла да се избрише.</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Направи нову фасциклу</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Направи нову фасциклу</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Избриши</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Детаљан приказ</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Фасцикле</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Фасцикла:</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Датотека</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Име &amp;датотеке:</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>Фасцикла датотека</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Датотеке</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Тип датотека:</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Пронађи фасциклу</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Фасцикла</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Напред</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Иди назад</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Иди напред</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Иди у надређену фасциклу</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Приказ листе</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Листа места и обележивача</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Тражи у:</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Мој рачунар</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Нова фасцикла</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Надређена фасцикла</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Недавна места</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Уклони</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сачувај као</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Пречица</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Прикажи </translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Прикажи &amp;скривене датотеке</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Бочна трака</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Непознато</translation>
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
        <translation>%1 бајт(ова)</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 бајтова</translation>
    </message>
    <message>
        <source>&lt;b&gt;The name &quot;%1&quot; can not be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuations marks.</source>
        <translation>&lt;b&gt;Име „%1“ не може да се користи.&lt;/b&gt;&lt;p&gt;Покушајте са другим именом, са мање знакова или без знакова интерпункције.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The name &quot;%1&quot; cannot be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuation marks.</source>
        <translation>&lt;b&gt;Име „%1“ не може да се користи.&lt;/b&gt;&lt;p&gt;Покушајте са другим именом, са мање знакова или без знакова интерпункције.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Рачунар</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Датум измене</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Неважеће име датотеке</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Врста</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Мој рачунар</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Величина</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Додај у прилагођене боје</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>&amp;Основне боје</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>Прила&amp;гођене боје</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Зелена:</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Узми боју са екрана</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Црвена:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>За&amp;сићеност:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Вредност:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>&amp;Алфа канал:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Плава:</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>Показивач на %1, %2
Притисните Esc за отказивање</translation>
    </message>
    <message>
        <source>Cursor at %1, %2, color: %3
Press ESC to cancel</source>
        <translation>Показивач на %1, %2, боја: %3
Притисните Esc за отказивање</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Нијанса:</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>Узми боју са екрана</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Избор боје</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>Датотека %1 већ постоји.
Да ли желите да је замените?</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 нема исправну синтаксу. Користите „,“ за раздвајање опсега и страница и „-“ за задавање опсега, и пазите да се опсези међусобно не преклапају.</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 је фасцикла.
Изаберите друго име датотеке.</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Опције &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Опције &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Штампај</translation>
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
        <translation>Све странице</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Аутоматски</translation>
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
        <translation>Одоздо нагоре, слева надесно</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Одоздо нагоре, здесна налево</translation>
    </message>
    <message>
        <source>C5E</source>
        <translation>C5E</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Прилагођено</translation>
    </message>
    <message>
        <source>DLE</source>
        <translation>DLE</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Сукоби у подешавањима обостраног штампања</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Парне странице</translation>
    </message>
    <message>
        <source>Executive</source>
        <translation>Executive</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>У датотеку %1 не може да се пише.
Изаберите друго име датотеке.</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folio</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Неважеће задавање страница</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Ledger</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Слева надесно, одоздо нагоре</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Слева надесно, одозго надоле</translation>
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
        <translation>Локална датотека</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Непарне странице</translation>
    </message>
    <message>
        <source>Options 'Pages Per Sheet' and 'Page Set' cannot be used together.
Please turn one of those options off.</source>
        <translation>Опције „Страница по листу“ и „Скуп страница“ не могу да се користе заједно.
Искључите једну од њих.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Штампање</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Штампај у датотеку ...</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Штампај у датотеку (PDF)</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Здесна налево, одоздо нагоре</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Здесна налево, одозго надоле</translation>
    </message>
    <message>
        <source>Tabloid</source>
        <translation>Tabloid</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>Вредност „од“ не може бити већа од вредности „до“.</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Постоје сукоби у подешавањима обостраног штампања. Да ли желите да их исправите?</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Одозго надоле, слева надесно</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Одозго надоле, здесна налево</translation>
    </message>
    <message>
        <source>US Common #10 Envelope</source>
        <translation>Америчка коверта #10</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Запиши PDF датотеку</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Advanced</source>
        <translation>Напредно</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Образац</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Неке опције су у сукобу. Исправите их.</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Сукоби напредних опција</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Опције задатка</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Сукоби у подешавању странице</translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation>Својства штампача</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Постоје сукоби у опцијама подешавања странице. Да ли желите да их исправите?</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Постоје сукоби у неким напредним опцијама. Да ли желите да их исправите?</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Collate</source>
        <translation>Сложи копије</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>У боји</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Режим боја</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Копије</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Број копија:</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Тренутна страница</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Обострано штампање</translation>
    </message>
    <message>
        <source>Duplex Printing</source>
        <translation>Обострано штампање</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Образац</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Нијансе сиве</translation>
    </message>
    <message>
        <source>Long side</source>
        <translation>Дужа ивица</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Повез по дужој ивици</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Без</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Искључено</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Опције</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Подешавања излаза</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Скуп страница:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Странице</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Странице од</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Штампај све</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Опсег штампања</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Обрнутим редоследом</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Изабрано</translation>
    </message>
    <message>
        <source>Short side</source>
        <translation>Краћа ивица</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Повез по краћој ивици</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Наведите странице или опсеге раздвојене зарезима. Опсег се задаје са два броја раздвојена цртицом. Нпр. 3,5-7,9 штампа странице 3, 5, 6, 7 и 9.</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Назив:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Образац</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Локација:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>Излазна &amp;датотека:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Својства</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Преглед</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Штампач</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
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
        <translation>Центиметри (cm)</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Цицеро (CC)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Прилагођено</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>DD</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>Дидо (DD)</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Образац</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Висина:</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Инчи (in)</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Положено</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Маргине</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Милиметри (mm)</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Оријентација</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Распоред страница</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Редослед страница:</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Величина странице:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Страница по листу:</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Папир</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Извор папира:</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>Пика (P̸)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Типографске тачке (pt)</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Усправно</translation>
    </message>
    <message>
        <source>P̸</source>
        <translation>P̸</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Обрнуто положено</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Обрнуто усправно</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>доња маргина</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>лева маргина</translation>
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
        <translation>десна маргина</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>горња маргина</translation>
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
        <translation>Прилагођено</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>Прилагођено (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>Прилагођено (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>Прилагођено (%1in x %2in)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>Прилагођено (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>Прилагођено (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>Прилагођено (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>Двострука дописница</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>Коверта B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>Коверта B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>Коверта B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>Коверта C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>Коверта C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>Коверта C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>Коверта C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>Коверта C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>Коверта C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>Коверта C6</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>Коверта C65</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>Коверта C7</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>Коверта Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>Коверта Chou 4</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Коверта DL</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>Коверта за позивницу</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>Италијанска коверта</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>Коверта Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>Коверта Kaku 3</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>Коверта Monarch</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>Коверта PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>Коверта PRC 10</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>Коверта PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>Коверта PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>Коверта PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>Коверта PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>Коверта PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>Коверта PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>Коверта PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>Коверта PRC 9</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>Лична коверта</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>Коверта US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>Коверта US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>Коверта US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>Коверта US 14</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>Коверта US 9</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>Коверта You 4</translation>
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
        <translation>Немачки бескрајни папир (8,5 x 12 in)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>Немачки бескрајни папир Legal (8,5 x 13 in)</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>Амерички бескрајни папир (14,875 x 11 in)</translation>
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
        <translation>PRC 32K велики</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>Дописница</translation>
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
        <translation>Извези у PDF</translation>
    </message>
    <message>
        <source>Export to PostScript</source>
        <translation>Извези у PostScript</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Прва страница</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Уклопи страницу</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Уклопи ширину</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Положено</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Последња страница</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следећа страница</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Подешавање странице</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Подешавање странице</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Усправно</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Претходна страница</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Преглед пре штампе</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Прикажи наспрамне странице</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Прикажи преглед свих страница</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Прикажи једну страницу</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увећај</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Умањи</translation>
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
        <translation>Додај у омиљене</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>Подеси осветљеност</translation>
    </message>
    <message>
        <source>Adjust contrast</source>
        <translation>Подеси контраст</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Application Left</source>
        <translation>Апликација лево</translation>
    </message>
    <message>
        <source>Application Right</source>
        <translation>Апликација десно</translation>
    </message>
    <message>
        <source>Audio Cycle Track</source>
        <translation>Кружна промена нумере</translation>
    </message>
    <message>
        <source>Audio Forward</source>
        <translation>Звук унапред</translation>
    </message>
    <message>
        <source>Audio Random Play</source>
        <translation>Насумична репродукција звука</translation>
    </message>
    <message>
        <source>Audio Repeat</source>
        <translation>Понављање звука</translation>
    </message>
    <message>
        <source>Audio Rewind</source>
        <translation>Премотавање звука уназад</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Одсутан</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Back Forward</source>
        <translation>Назад напред</translation>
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
        <translation>Појачање баса</translation>
    </message>
    <message>
        <source>Bass Down</source>
        <translation>Смањи бас</translation>
    </message>
    <message>
        <source>Bass Up</source>
        <translation>Појачај бас</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Батерија</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Плаво</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Књига</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Прегледач</translation>
    </message>
    <message>
        <source>CD</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калкулатор</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календар</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Позови</translation>
    </message>
    <message>
        <source>Camera Focus</source>
        <translation>Фокус камере</translation>
    </message>
    <message>
        <source>Camera Shutter</source>
        <translation>Окидач камере</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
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
        <translation>Претходни канал</translation>
    </message>
    <message>
        <source>Channel Up</source>
        <translation>Следећи канал</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очисти</translation>
    </message>
    <message>
        <source>Clear Grab</source>
        <translation>Отпусти захват</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Code input</source>
        <translation>Унос кода</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Заједница</translation>
    </message>
    <message>
        <source>Context1</source>
        <translation>Контекст1</translation>
    </message>
    <message>
        <source>Context2</source>
        <translation>Контекст2</translation>
    </message>
    <message>
        <source>Context3</source>
        <translation>Контекст3</translation>
    </message>
    <message>
        <source>Context4</source>
        <translation>Контекст4</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копирај</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Исеци</translation>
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
        <translation>Екран</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Документи</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Доле</translation>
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
        <translation>Избаци</translation>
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
        <translation>Изврши</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Изађи</translation>
    </message>
    <message>
        <source>F%1</source>
        <translation>F%1</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Омиљено</translation>
    </message>
    <message>
        <source>Finance</source>
        <translation>Финансије</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Пронађи</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Преокрени</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Напред</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Иди</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелено</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Водич</translation>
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
        <translation>Прекини позив</translation>
    </message>
    <message>
        <source>Hankaku</source>
        <translation>Hankaku</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помоћ</translation>
    </message>
    <message>
        <source>Henkan</source>
        <translation>Henkan</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Хибернација</translation>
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
        <translation>Историја</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Home Office</source>
        <translation>Кућна канцеларија</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Почетна страница</translation>
    </message>
    <message>
        <source>Hot Links</source>
        <translation>Брзе везе</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Информације</translation>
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
        <translation>Смањи осветљеност тастатуре</translation>
    </message>
    <message>
        <source>Keyboard Brightness Up</source>
        <translation>Повећај осветљеност тастатуре</translation>
    </message>
    <message>
        <source>Keyboard Light On/Off</source>
        <translation>Укључи/искључи светло тастатуре</translation>
    </message>
    <message>
        <source>Keyboard Menu</source>
        <translation>Мени тастатуре</translation>
    </message>
    <message>
        <source>Last Number Redial</source>
        <translation>Позови последњи број</translation>
    </message>
    <message>
        <source>Launch (0)</source>
        <translation>Покрени (0)</translation>
    </message>
    <message>
        <source>Launch (1)</source>
        <translation>Покрени (1)</translation>
    </message>
    <message>
        <source>Launch (2)</source>
        <translation>Покрени (2)</translation>
    </message>
    <message>
        <source>Launch (3)</source>
        <translation>Покрени (3)</translation>
    </message>
    <message>
        <source>Launch (4)</source>
        <translation>Покрени (4)</translation>
    </message>
    <message>
        <source>Launch (5)</source>
        <translation>Покрени (5)</translation>
    </message>
    <message>
        <source>Launch (6)</source>
        <translation>Покрени (6)</translation>
    </message>
    <message>
        <source>Launch (7)</source>
        <translation>Покрени (7)</translation>
    </message>
    <message>
        <source>Launch (8)</source>
        <translation>Покрени (8)</translation>
    </message>
    <message>
        <source>Launch (9)</source>
        <translation>Покрени (9)</translation>
    </message>
    <message>
        <source>Launch (A)</source>
        <translation>Покрени (A)</translation>
    </message>
    <message>
        <source>Launch (B)</source>
        <translation>Покрени (B)</translation>
    </message>
    <message>
        <source>Launch (C)</source>
        <translation>Покрени (C)</translation>
    </message>
    <message>
        <source>Launch (D)</source>
        <translation>Покрени (D)</translation>
    </message>
    <message>
        <source>Launch (E)</source>
        <translation>Покрени (E)</translation>
    </message>
    <message>
        <source>Launch (F)</source>
        <translation>Покрени (F)</translation>
    </message>
    <message>
        <source>Launch (G)</source>
        <translation>Покрени (G)</translation>
    </message>
    <message>
        <source>Launch (H)</source>
        <translation>Покрени (H)</translation>
    </message>
    <message>
        <source>Launch Mail</source>
        <translation>Покрени пошту</translation>
    </message>
    <message>
        <source>Launch Media</source>
        <translation>Покрени медије</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Лево</translation>
    </message>
    <message>
        <source>LightBulb</source>
        <translation>Сијалица</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Одјава</translation>
    </message>
    <message>
        <source>Mail Forward</source>
        <translation>Проследи поруку</translation>
    </message>
    <message>
        <source>Market</source>
        <translation>Тржиште</translation>
    </message>
    <message>
        <source>Massyo</source>
        <translation>Massyo</translation>
    </message>
    <message>
        <source>Media Fast Forward</source>
        <translation>Брзо премотавање унапред</translation>
    </message>
    <message>
        <source>Media Next</source>
        <translation>Следећа нумера</translation>
    </message>
    <message>
        <source>Media Pause</source>
        <translation>Пауза репродукције</translation>
    </message>
    <message>
        <source>Media Play</source>
        <translation>Покрени репродукцију</translation>
    </message>
    <message>
        <source>Media Previous</source>
        <translation>Претходна нумера</translation>
    </message>
    <message>
        <source>Media Record</source>
        <translation>Снимај</translation>
    </message>
    <message>
        <source>Media Rewind</source>
        <translation>Брзо премотавање уназад</translation>
    </message>
    <message>
        <source>Media Stop</source>
        <translation>Заустави репродукцију</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Састанак</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Белешка</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Мени</translation>
    </message>
    <message>
        <source>Menu PB</source>
        <translation>Мени PB</translation>
    </message>
    <message>
        <source>Messenger</source>
        <translation>Брзе поруке</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Microphone Mute</source>
        <translation>Искључи микрофон</translation>
    </message>
    <message>
        <source>Microphone Volume Down</source>
        <translation>Утишај микрофон</translation>
    </message>
    <message>
        <source>Microphone Volume Up</source>
        <translation>Појачај микрофон</translation>
    </message>
    <message>
        <source>Monitor Brightness Down</source>
        <translation>Смањи осветљеност екрана</translation>
    </message>
    <message>
        <source>Monitor Brightness Up</source>
        <translation>Повећај осветљеност екрана</translation>
    </message>
    <message>
        <source>Muhenkan</source>
        <translation>Muhenkan</translation>
    </message>
    <message>
        <source>Multiple Candidate</source>
        <translation>Више кандидата</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музика</translation>
    </message>
    <message>
        <source>My Sites</source>
        <translation>Моји сајтови</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ново</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Вести</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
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
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Open URL</source>
        <translation>Отвори URL</translation>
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
        <translation>Налепи</translation>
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
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Слике</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Пусти</translation>
    </message>
    <message>
        <source>Power Down</source>
        <translation>Гашење</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Искључивање</translation>
    </message>
    <message>
        <source>Previous Candidate</source>
        <translation>Претходни кандидат</translation>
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
        <translation>Штампач</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Црвено</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Понови</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Освежи</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Поново учитај</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Одговори</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Десно</translation>
    </message>
    <message>
        <source>Romaji</source>
        <translation>Romaji</translation>
    </message>
    <message>
        <source>Rotate Windows</source>
        <translation>Ротирај прозоре</translation>
    </message>
    <message>
        <source>Rotation KB</source>
        <translation>Ротација KB</translation>
    </message>
    <message>
        <source>Rotation PB</source>
        <translation>Ротација PB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Screensaver</source>
        <translation>Чувар екрана</translation>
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
        <translation>Претрага</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Изабери</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Пошаљи</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Подешавања</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Продавница</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Спавање</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Размак</translation>
    </message>
    <message>
        <source>Spellchecker</source>
        <translation>Провера правописа</translation>
    </message>
    <message>
        <source>Split Screen</source>
        <translation>Подели екран</translation>
    </message>
    <message>
        <source>Spreadsheet</source>
        <translation>Табеларни прорачун</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Стање приправности</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Заустави</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Титлови</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Подршка</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Суспендуј</translation>
    </message>
    <message>
        <source>SysReq</source>
        <translation>SysReq</translation>
    </message>
    <message>
        <source>System Request</source>
        <translation>Системски захтев</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Task Panel</source>
        <translation>Трака задатака</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Терминал</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Време</translation>
    </message>
    <message>
        <source>To-do list</source>
        <translation>Листа обавеза</translation>
    </message>
    <message>
        <source>Toggle Call/Hangup</source>
        <translation>Позови/прекини позив</translation>
    </message>
    <message>
        <source>Toggle Media Play/Pause</source>
        <translation>Пусти/паузирај репродукцију</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Алатке</translation>
    </message>
    <message>
        <source>Top Menu</source>
        <translation>Главни мени</translation>
    </message>
    <message>
        <source>Touchpad Off</source>
        <translation>Искључи додирну таблу</translation>
    </message>
    <message>
        <source>Touchpad On</source>
        <translation>Укључи додирну таблу</translation>
    </message>
    <message>
        <source>Touchpad Toggle</source>
        <translation>Укључи/искључи додирну таблу</translation>
    </message>
    <message>
        <source>Touroku</source>
        <translation>Touroku</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Путовања</translation>
    </message>
    <message>
        <source>Treble Down</source>
        <translation>Смањи високе тонове</translation>
    </message>
    <message>
        <source>Treble Up</source>
        <translation>Појачај високе тонове</translation>
    </message>
    <message>
        <source>Ultra Wide Band</source>
        <translation>Ултраширокопојасна веза</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Опозови</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Горе</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Приказ</translation>
    </message>
    <message>
        <source>Voice Dial</source>
        <translation>Гласовно бирање</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Утишај</translation>
    </message>
    <message>
        <source>Volume Mute</source>
        <translation>Искључи звук</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Појачај</translation>
    </message>
    <message>
        <source>WWW</source>
        <translation>WWW</translation>
    </message>
    <message>
        <source>Wake Up</source>
        <translation>Буђење</translation>
    </message>
    <message>
        <source>WebCam</source>
        <translation>Веб-камера</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Бежична веза</translation>
    </message>
    <message>
        <source>Word Processor</source>
        <translation>Програм за обраду текста</translation>
    </message>
    <message>
        <source>XFer</source>
        <translation>Пренос</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жуто</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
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
        <translation>Зумирање</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увећај</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Умањи</translation>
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
        <translation>&lt;h3&gt;О библиотеци Qt&lt;/h3&gt;&lt;p&gt;Овај програм користи Qt верзије %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.&lt;/p&gt;&lt;p&gt;Qt is available under multiple licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of GNU (L)GPL.&lt;/p&gt;&lt;p&gt;Qt licensed under GNU (L)GPL is appropriate for the development of Qt&amp;nbsp;applications provided you can comply with the terms and conditions of the respective licenses.&lt;/p&gt;&lt;p&gt;Please see &lt;a href=&quot;http://%2/&quot;&gt;%2&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt is The Qt Company Ltd product developed as an open source project. See &lt;a href=&quot;http://%3/&quot;&gt;%3&lt;/a&gt; for more information.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Qt је скуп C++ алата за развој вишеплатформских апликација.&lt;/p&gt;&lt;p&gt;Qt омогућава да се исти изворни код преноси на све главне оперативне системе стоних рачунара. Доступан је и за уграђени Linux и друге уграђене и мобилне оперативне системе.&lt;/p&gt;&lt;p&gt;Qt је доступан под више врста лиценци, осмишљених тако да задовоље потребе наших различитих корисника.&lt;/p&gt;&lt;p&gt;Qt под нашим комерцијалним уговором о лиценци погодан је за развој власничког/комерцијалног софтвера када не желите да изворни код делите са трећим лицима или из неког другог разлога не можете да испуните услове лиценце GNU (L)GPL.&lt;/p&gt;&lt;p&gt;Qt под лиценцом GNU (L)GPL погодан је за развој Qt&amp;nbsp;апликација, под условом да можете да испуните одредбе и услове одговарајућих лиценци.&lt;/p&gt;&lt;p&gt;Преглед лиценци за Qt потражите на &lt;a href=&quot;http://%2/&quot;&gt;%2&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd и други сарадници.&lt;/p&gt;&lt;p&gt;Qt и лого Qt су заштитни знаци компаније The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt је производ компаније The Qt Company Ltd који се развија као пројекат отвореног кода. Више информација потражите на &lt;a href=&quot;http://%3/&quot;&gt;%3&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.&lt;/p&gt;&lt;p&gt;Qt is available under three different licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of the GNU LGPL version 2.1 or GNU GPL version 3.0.&lt;/p&gt;&lt;p&gt;Qt licensed under the GNU LGPL version 2.1 is appropriate for the development of Qt applications provided you can comply with the terms and conditions of the GNU LGPL version 2.1.&lt;/p&gt;&lt;p&gt;Qt licensed under the GNU General Public License version 3.0 is appropriate for the development of Qt applications where you wish to use such applications in combination with software subject to the terms of the GNU GPL version 3.0 or where you are otherwise willing to comply with the terms of the GNU GPL version 3.0.&lt;/p&gt;&lt;p&gt;Please see &lt;a href=&quot;http://qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) 2015 The Qt Company Ltd and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of Digia Plc and/or its subsidiary(-ies).&lt;/p&gt;&lt;p&gt;Qt is developed as an open source project on &lt;a href=&quot;http://qt-project.org/&quot;&gt;qt-project.org&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Qt is a Digia product. See &lt;a href=&quot;http://qt.io/&quot;&gt;qt.io&lt;/a&gt; for more information.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Qt је скуп C++ алата за развој вишеплатформских апликација.&lt;/p&gt;&lt;p&gt;Qt омогућава да се исти изворни код преноси на све главне оперативне системе стоних рачунара. Доступан је и за уграђени Linux и друге уграђене и мобилне оперативне системе.&lt;/p&gt;&lt;p&gt;Qt је доступан под три различите врсте лиценци, осмишљене тако да задовоље потребе наших различитих корисника.&lt;/p&gt;&lt;p&gt;Qt под нашим комерцијалним уговором о лиценци погодан је за развој власничког/комерцијалног софтвера када не желите да изворни код делите са трећим лицима или из неког другог разлога не можете да испуните услове лиценце GNU LGPL верзије 2.1 или GNU GPL верзије 3.0.&lt;/p&gt;&lt;p&gt;Qt под лиценцом GNU LGPL верзије 2.1 погодан је за развој Qt апликација, под условом да можете да испуните одредбе и услове лиценце GNU LGPL верзије 2.1.&lt;/p&gt;&lt;p&gt;Qt под лиценцом GNU General Public License верзије 3.0 погодан је за развој Qt апликација када желите да те апликације користите заједно са софтвером који подлеже условима лиценце GNU GPL верзије 3.0 или када сте из неког другог разлога спремни да испуните услове лиценце GNU GPL верзије 3.0.&lt;/p&gt;&lt;p&gt;Преглед лиценци за Qt потражите на &lt;a href=&quot;http://qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Copyright (C) 2015 The Qt Company Ltd и други сарадници.&lt;/p&gt;&lt;p&gt;Qt и лого Qt су заштитни знаци компаније Digia Plc и/или њених зависних друштава.&lt;/p&gt;&lt;p&gt;Qt се развија као пројекат отвореног кода на &lt;a href=&quot;http://qt-project.org/&quot;&gt;qt-project.org&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Qt је производ компаније Digia. Више информација потражите на &lt;a href=&quot;http://qt.io/&quot;&gt;qt.io&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.&lt;/p&gt;&lt;p&gt;Qt is available under three different licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of the GNU LGPL version 3 or GNU LGPL version 2.1.&lt;/p&gt;&lt;p&gt;Qt licensed under the GNU LGPL version 3 is appropriate for the development of Qt applications provided you can comply with the terms and conditions of the GNU LGPL version 3.&lt;/p&gt;&lt;p&gt;Qt licensed under the GNU LGPL version 2.1 is appropriate for the development of Qt applications provided you can comply with the terms and conditions of the GNU LGPL version 2.1.&lt;/p&gt;&lt;p&gt;Please see &lt;a href=&quot;http://%2/&quot;&gt;%2&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 Digia Plc and/or its subsidiary(-ies) and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of Digia Plc and/or its subsidiary(-ies).&lt;/p&gt;&lt;p&gt;Qt is a Digia product developed as an open source project. See &lt;a href=&quot;http://%3/&quot;&gt;%3&lt;/a&gt; for more information.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Qt је скуп C++ алата за развој вишеплатформских апликација.&lt;/p&gt;&lt;p&gt;Qt омогућава да се исти изворни код преноси на све главне оперативне системе стоних рачунара. Доступан је и за уграђени Linux и друге уграђене и мобилне оперативне системе.&lt;/p&gt;&lt;p&gt;Qt је доступан под три различите врсте лиценци, осмишљене тако да задовоље потребе наших различитих корисника.&lt;/p&gt;&lt;p&gt;Qt под нашим комерцијалним уговором о лиценци погодан је за развој власничког/комерцијалног софтвера када не желите да изворни код делите са трећим лицима или из неког другог разлога не можете да испуните услове лиценце GNU LGPL верзије 3 или GNU LGPL верзије 2.1.&lt;/p&gt;&lt;p&gt;Qt под лиценцом GNU LGPL верзије 3 погодан је за развој Qt апликација, под условом да можете да испуните одредбе и услове лиценце GNU LGPL верзије 3.&lt;/p&gt;&lt;p&gt;Qt под лиценцом GNU LGPL верзије 2.1 погодан је за развој Qt апликација, под условом да можете да испуните одредбе и услове лиценце GNU LGPL верзије 2.1.&lt;/p&gt;&lt;p&gt;Преглед лиценци за Qt потражите на &lt;a href=&quot;http://%2/&quot;&gt;%2&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 Digia Plc и/или њена зависна друштва и други сарадници.&lt;/p&gt;&lt;p&gt;Qt и лого Qt су заштитни знаци компаније Digia Plc и/или њених зависних друштава.&lt;/p&gt;&lt;p&gt;Qt је производ компаније Digia који се развија као пројекат отвореног кода. Више информација потражите на &lt;a href=&quot;http://%3/&quot;&gt;%3&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.&lt;/p&gt;&lt;p&gt;Qt is available under three different licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of the GNU LGPL version 3 or GNU LGPL version 2.1.&lt;/p&gt;&lt;p&gt;Qt licensed under the GNU LGPL version 3 is appropriate for the development of Qt&amp;nbsp;applications provided you can comply with the terms and conditions of the GNU LGPL version 3.&lt;/p&gt;&lt;p&gt;Qt licensed under the GNU LGPL version 2.1 is appropriate for the development of Qt&amp;nbsp;applications provided you can comply with the terms and conditions of the GNU LGPL version 2.1.&lt;/p&gt;&lt;p&gt;Please see &lt;a href=&quot;http://%2/&quot;&gt;%2&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt is The Qt Company Ltd product developed as an open source project. See &lt;a href=&quot;http://%3/&quot;&gt;%3&lt;/a&gt; for more information.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Qt је скуп C++ алата за развој вишеплатформских апликација.&lt;/p&gt;&lt;p&gt;Qt омогућава да се исти изворни код преноси на све главне оперативне системе стоних рачунара. Доступан је и за уграђени Linux и друге уграђене и мобилне оперативне системе.&lt;/p&gt;&lt;p&gt;Qt је доступан под три различите врсте лиценци, осмишљене тако да задовоље потребе наших различитих корисника.&lt;/p&gt;&lt;p&gt;Qt под нашим комерцијалним уговором о лиценци погодан је за развој власничког/комерцијалног софтвера када не желите да изворни код делите са трећим лицима или из неког другог разлога не можете да испуните услове лиценце GNU LGPL верзије 3 или GNU LGPL верзије 2.1.&lt;/p&gt;&lt;p&gt;Qt под лиценцом GNU LGPL верзије 3 погодан је за развој Qt&amp;nbsp;апликација, под условом да можете да испуните одредбе и услове лиценце GNU LGPL верзије 3.&lt;/p&gt;&lt;p&gt;Qt под лиценцом GNU LGPL верзије 2.1 погодан је за развој Qt&amp;nbsp;апликација, под условом да можете да испуните одредбе и услове лиценце GNU LGPL верзије 2.1.&lt;/p&gt;&lt;p&gt;Преглед лиценци за Qt потражите на &lt;a href=&quot;http://%2/&quot;&gt;%2&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd и други сарадници.&lt;/p&gt;&lt;p&gt;Qt и лого Qt су заштитни знаци компаније The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt је производ компаније The Qt Company Ltd који се развија као пројекат отвореног кода. Више информација потражите на &lt;a href=&quot;http://%3/&quot;&gt;%3&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.&lt;/p&gt;&lt;p&gt;Qt is available under three different licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of the GNU LGPL version 3.&lt;/p&gt;&lt;p&gt;Qt licensed under the GNU LGPL version 3 is appropriate for the development of Qt&amp;nbsp;applications provided you can comply with the terms and conditions of the GNU LGPL version 3.&lt;/p&gt;&lt;p&gt;Please see &lt;a href=&quot;http://%2/&quot;&gt;%2&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt is The Qt Company Ltd product developed as an open source project. See &lt;a href=&quot;http://%3/&quot;&gt;%3&lt;/a&gt; for more information.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Qt је скуп C++ алата за развој вишеплатформских апликација.&lt;/p&gt;&lt;p&gt;Qt омогућава да се исти изворни код преноси на све главне оперативне системе стоних рачунара. Доступан је и за уграђени Linux и друге уграђене и мобилне оперативне системе.&lt;/p&gt;&lt;p&gt;Qt је доступан под три различите врсте лиценци, осмишљене тако да задовоље потребе наших различитих корисника.&lt;/p&gt;&lt;p&gt;Qt под нашим комерцијалним уговором о лиценци погодан је за развој власничког/комерцијалног софтвера када не желите да изворни код делите са трећим лицима или из неког другог разлога не можете да испуните услове лиценце GNU LGPL верзије 3.&lt;/p&gt;&lt;p&gt;Qt под лиценцом GNU LGPL верзије 3 погодан је за развој Qt&amp;nbsp;апликација, под условом да можете да испуните одредбе и услове лиценце GNU LGPL верзије 3.&lt;/p&gt;&lt;p&gt;Преглед лиценци за Qt потражите на &lt;a href=&quot;http://%2/&quot;&gt;%2&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd и други сарадници.&lt;/p&gt;&lt;p&gt;Qt и лого Qt су заштитни знаци компаније The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt је производ компаније The Qt Company Ltd који се развија као пројекат отвореног кода. Више информација потражите на &lt;a href=&quot;http://%3/&quot;&gt;%3&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>О библиотеци Qt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помоћ</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Сакриј детаље...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Прикажи детаље...</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Bottom</source>
        <translation>Дно</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Лева ивица</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Страница надоле</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>Страница улево</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>Страница удесно</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Страница нагоре</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Десна ивица</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Помери надоле</translation>
    </message>
    <message>
        <source>Scroll here</source>
        <translation>Помери овде</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Помери улево</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Помери удесно</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Помери нагоре</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Врх</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>Помери улево</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Помери удесно</translation>
    </message>
</context>
<context>
    <name>QUnicodeControlCharacterMenu</name>
    <message>
        <source>FSI First strong isolate</source>
        <translation>FSI Изолација према првом јаком знаку</translation>
    </message>
    <message>
        <source>Insert Unicode control character</source>
        <translation>Уметни Unicode контролни знак</translation>
    </message>
    <message>
        <source>LRE Start of left-to-right embedding</source>
        <translation>LRE Почетак уметања слева надесно</translation>
    </message>
    <message>
        <source>LRI Left-to-right isolate</source>
        <translation>LRI Изолација слева надесно</translation>
    </message>
    <message>
        <source>LRM Left-to-right mark</source>
        <translation>LRM Ознака слева надесно</translation>
    </message>
    <message>
        <source>LRO Start of left-to-right override</source>
        <translation>LRO Почетак наметања смера слева надесно</translation>
    </message>
    <message>
        <source>PDF Pop directional formatting</source>
        <translation>PDF Крај обликовања смера</translation>
    </message>
    <message>
        <source>PDI Pop directional isolate</source>
        <translation>PDI Крај изолације смера</translation>
    </message>
    <message>
        <source>RLE Start of right-to-left embedding</source>
        <translation>RLE Почетак уметања здесна налево</translation>
    </message>
    <message>
        <source>RLI Right-to-left isolate</source>
        <translation>RLI Изолација здесна налево</translation>
    </message>
    <message>
        <source>RLM Right-to-left mark</source>
        <translation>RLM Ознака здесна налево</translation>
    </message>
    <message>
        <source>RLO Start of right-to-left override</source>
        <translation>RLO Почетак наметања смера здесна налево</translation>
    </message>
    <message>
        <source>ZWJ Zero width joiner</source>
        <translation>ZWJ Спајач нулте ширине</translation>
    </message>
    <message>
        <source>ZWNJ Zero width non-joiner</source>
        <translation>ZWNJ Раздвајач нулте ширине</translation>
    </message>
    <message>
        <source>ZWSP Zero width space</source>
        <translation>ZWSP Размак нулте ширине</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>Унесите вредност:</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
</context>
<context>
    <name>QWizard</name>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Заврши</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Помоћ</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Следеће</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Следеће &gt;</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Назад</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>Потврди</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Настави</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Иди назад</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помоћ</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>Изабери &amp;све</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>По&amp;већај</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>См&amp;ањи</translation>
    </message>
</context>
<context>
    <name>QDockWidget</name>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Closes the dock widget</source>
        <translation>Затвара усидрени панел</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Одвоји</translation>
    </message>
    <message>
        <source>Undocks and re-attaches the dock widget</source>
        <translation>Одваја и поново усидрава панел</translation>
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
        <translation>Притисните пречицу</translation>
    </message>
</context>
<context>
    <name>QUndoStack</name>
    <message>
        <source>Redo</source>
        <translation>Понови</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Понови: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Опозови</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Опозови: %1</translation>
    </message>
</context>
<context>
    <name>QUndoGroup</name>
    <message>
        <source>Redo</source>
        <translation>Понови</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Понови: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Опозови</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Опозови: %1</translation>
    </message>
</context>
<context>
    <name>QUndoModel</name>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;празно&gt;</translation>
    </message>
</context>
<context>
    <name>QErrorMessage</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;У реду</translation>
    </message>
    <message>
        <source>&amp;Show this message again</source>
        <translation>&amp;Прикажи ову поруку поново</translation>
    </message>
    <message>
        <source>Critical Error:</source>
        <translation>Критична грешка:</translation>
    </message>
    <message>
        <source>Debug Message:</source>
        <translation>Порука за отклањање грешака:</translation>
    </message>
    <message>
        <source>Fatal Error:</source>
        <translation>Фатална грешка:</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Информација:</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>Упозорење:</translation>
    </message>
</context>
<context>
    <name>QFontDialog</name>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Фонт</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Величина</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>Подв&amp;учено</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Ефекти</translation>
    </message>
    <message>
        <source>Font st&amp;yle</source>
        <translation>&amp;Стил фонта</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Пример</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Избор фонта</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>П&amp;рецртано</translation>
    </message>
    <message>
        <source>Wr&amp;iting System</source>
        <translation>&amp;Писмо</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Banner Pages</source>
        <translation>Насловне странице</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Подаци за обрачун:</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>Класификовано</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Поверљиво</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Дању (06:00 до 17:59)</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Крај:</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Задржи неограничено</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Задатак</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Управљање задатком</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Приоритет задатка:</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Ноћу (18:00 до 05:59)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Без</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Штампај одмах</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Заказано штампање:</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Друга смена (16:00 до 23:59)</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Тајно</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Одређено време</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандардно</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Почетак:</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Трећа смена (00:00 до 07:59)</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Строго поверљиво</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Некласификовано</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Викенд (субота и недеља)</translation>
    </message>
</context>
<context>
    <name>QWhatsThisAction</name>
    <message>
        <source>What's This?</source>
        <translation>Шта је ово?</translation>
    </message>
</context>
<context>
    <name>QPPDOptionsModel</name>
    <message>
        <source>Name</source>
        <translation>Назив</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Вредност</translation>
    </message>
</context>
<context>
    <name>QComboBox</name>
    <message>
        <source>False</source>
        <translation>Нетачно</translation>
    </message>
    <message>
        <source>Open the combo box selection popup</source>
        <translation>Отвори листу за избор</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Тачно</translation>
    </message>
</context>
</TS>
