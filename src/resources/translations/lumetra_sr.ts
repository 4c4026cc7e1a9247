<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr" sourcelanguage="en">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Унесите ознаку</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ознака</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положај</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> ч</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> мин</translation>
    </message>
    <message>
        <source> second</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Измени ознаку</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Унесите име</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Stress</source>
        <translation>Стрес</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Број органа са дисбалансом лево</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Број органа са дисбалансом десно</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Превласт енергије лево</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Превласт енергије десно</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Отпорност</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Енергетска резерва</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Баланс симпатикус/парасимпатикус</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Doshas</source>
        <translation>Доше</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Низак</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Оптималан</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Повишен</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Висок</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Веома висок</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Прекомеран</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Низак</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Снижен</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Оптималан</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Увећан</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Висок</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Висок</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Умерен</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Оптималан</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>Веома низак</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Низак</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>Снижен</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Оптималан</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>Висок</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Низак</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Снижен</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Просечан</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Нормалан</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Висок</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Низак</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Снижен</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Оптималан</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Увећан</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Висок</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>DD</source>
        <translation>ДД</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>ММ</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>ГГГГ</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Детаљи енергетске слике</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Површина</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Просечан интензитет сјаја</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Пређите мишем преко слике да бисте изабрали орган или систем.</translation>
    </message>
</context>
<context>
    <name>AuraSector</name>
    <message>
        <source>%1 (sector: %2)</source>
        <translation>%1 (сектор: %2)</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Лево</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спреда</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Десно</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Упореди</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакре</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Енергетско поље</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Прикажи уравнотежени приказ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Пређите мишем преко чакре да бисте видели њен опис</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Пре - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>После - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Сачувај енергетско поље</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(енергетско поље)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG датотеке (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(чакре)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Упореди поља</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Сви системи</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Biorhythms</source>
        <translation>Биоритмови</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Датум рођења</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Прикажи од</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Дан</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Физички циклус</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Емоционални циклус</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Интелектуални циклус</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>Уређивач скрипти</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Излаз</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>The scan whose data the parameters below come from (a data source, not source code)</extracomment>
        <translation>Извор</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Претрага</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Унесите назив параметра...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ново</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сачувај као</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Исеци</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копирај</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Налепи</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Опозови</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Понови</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помоћ</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Покрени</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Покрени све</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Извези</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>Извези слике прстију</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Уметни</translation>
    </message>
    <message numerus="yes">
        <source>The script was stopped: it ran longer than %n second(s).</source>
        <translation>
            <numerusform>Скрипта је заустављена: радила је дуже од %n секунде.</numerusform>
            <numerusform>Скрипта је заустављена: радила је дуже од %n секунде.</numerusform>
            <numerusform>Скрипта је заустављена: радила је дуже од %n секунди.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Необрађени изузетак у реду %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Резултати за %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Документ је измењен.
Да ли желите да сачувате измене?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Отвори скрипту</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Скрипте (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Сачувај скрипту</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Изаберите фасциклу за чување слика</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Следеће слике нису могле да се сачувају:
%1</translation>
    </message>
    <message>
        <source>Image %1x%2</source>
        <translation>Слика %1x%2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Није могуће отворити „%1“</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>Није могуће писати у датотеку „%1“</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Заустави</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Калибрација није успела. Проверите везу калибрационог кабла и покушајте поново. Ако се проблем настави, обратите се локалном заступнику.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Грешка при израчунавању података. Покушајте поново.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Погрешан положај титанијумског цилиндра.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Калибрација уређаја није могућа.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>Подешавања снимања</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Положај елипсе</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Слика</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Спектар</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Аутоматски</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ручно</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Прикажи секторе</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Ресетуј положај елипсе</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Прикажи контуре</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Унутрашњи шум</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Унутрашњи шум, %</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Опште</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID чипа</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серијски број</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Полупречник области анализе</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Преузми слику</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Параметри уређаја</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Динамика</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Снимај видео</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Уређај није повезан</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG датотеке (*.png)</translation>
    </message>
    <message>
        <source>Cannot save the picture to %1.</source>
        <translation>Слика не може да се сачува у %1.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копирај у оставу</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Величина слике</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Димензије елипсе</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Полупречник унутрашњег круга</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Површина</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Нормализована површина</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Енергија, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Просечан интензитет сјаја</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Дужина унутрашње контуре</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Полупречник унутрашње контуре</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Дужина спољашње контуре</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Полупречник спољашње контуре</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Коефицијент ентропије</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Коефицијент облика</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Параметри спектра</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Највећи интензитет</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Најмањи интензитет:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Средњи интензитет:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Вршни интензитет:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Ширина спектра:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Положај хистограма</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Интензитет:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Број пиксела:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Прикажи оригиналну слику</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Енергетска палета</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастна палета</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Листа картица</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додај</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Додај картицу</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Измени</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Избриши</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ознака</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Филтер</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Филтрирај по ознаци</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Налепи</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Налепи експеримент</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Унесите текст за претрагу...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Избрисати корисника &lt;b&gt;%1&lt;/b&gt;?</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>Приказ</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>Закључци</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Датум рођења</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ознака</translation>
    </message>
    <message>
        <source>M</source>
        <translation>М</translation>
    </message>
    <message>
        <source>F</source>
        <translation>Ж</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>Број чакре</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Назив чакре</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Назив центра</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Боја</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Пројекција на физички ниво</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Кључне речи</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Елемент</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>Контролисано осећање</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Психолошки аспекти</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Физички аспекти</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Функционалне манифестације</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Ефекат рада са чакром</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Алтернативна боја</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Поравнање</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>Muladhara</source>
        <translation>Муладхара</translation>
    </message>
    <message>
        <source>red</source>
        <translation>црвена</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Крај кичме између ануса и гениталија, подручје међице</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>животна сила, моћ, издржљивост</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Земља</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>енергија Земље</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>чуло мириса</translation>
    </message>
    <message>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>сигурност, разборитост, стрпљење, будност, себичност, самоодбрана, борба</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>надбубрежна жлезда, скелет, кичма, кичмена мождина, бубрези, ректум</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>репродуктивни систем, карлица, полни органи, потенција и функције течности</translation>
    </message>
    <message>
        <source>movement functions, endurance, vital capacity, inner strength, love of living via body fitness</source>
        <translation>функције кретања, издржљивост, витални капацитет, унутрашња снага, љубав према животу кроз физичку кондицију</translation>
    </message>
    <message>
        <source>strengthening of the immunity, cheerfulness, endurance, decisiveness, optimism, regaining the zest for life</source>
        <translation>јачање имунитета, ведрина, издржљивост, одлучност, оптимизам, повратак радости живљења</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Свадистана</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>наранџаста</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4–6 cm испод пупка, у висини стидне кости</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>привлачност, материјална креативност</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Вода</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>животна енергија</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>укус</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>страст, самопроцена, страх, властољубље, агресивност, презир, егоизам, штедљивост</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>органи за варење, црева, урогенитални систем</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>надбубрежна жлезда, кости, зуби, нокти. Контролише и крв, бубреге и бешику</translation>
    </message>
    <message>
        <source>sexual power, sense of taste, enjoyment of food and of bodily pleasure</source>
        <translation>сексуална снага, чуло укуса, уживање у храни и телесним задовољствима</translation>
    </message>
    <message>
        <source>spiritual growth, success in material and creative work</source>
        <translation>духовни раст, успех у материјалном и стваралачком раду</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Манипура</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жута</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5–7 cm изнад пупка, соларни плексус</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>воља, истрајност, моћ, одлучност</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Ватра</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>моралност</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>вид</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation>самоизражавање, самопотврђивање, храброст, емотивност, ентузијазам, лукавство, страх</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>желудац, гуштерача, егзокрине жлезде, јетра, соларни плексус</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>гуштерача, јетра, систем за варење, слезина, жучна кеса и доњи део леђа</translation>
    </message>
    <message>
        <source>coordination of movements, perception of one&apos;s own body</source>
        <translation>координација покрета, опажање сопственог тела</translation>
    </message>
    <message>
        <source>viability, longevity, health, organising ability, clear speech</source>
        <translation>виталност, дуговечност, здравље, организационе способности, јасан говор</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Анахата</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелена</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>средиште грудног коша</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>љубав, доброта, саосећање, хармонија</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Ваздух</translation>
    </message>
    <message>
        <source>love</source>
        <translation>љубав</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>чуло додира</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>дужност, одговорност, емпатија, љубав према ближњем, неодлучност</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>кардиоваскуларни систем, крвоток, плућа, штитна жлезда, млечне жлезде</translation>
    </message>
    <message>
        <source>love, tenderness, tactile sensitivity</source>
        <translation>љубав, нежност, осетљивост на додир</translation>
    </message>
    <message>
        <source>control of feelings, confidence, harmony of Yang and Yin</source>
        <translation>контрола осећања, самопоуздање, хармонија јанга и јина</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Вишуда</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>азурна</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>корен врата, тимус</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>креативност, хармонија, смиреност, самоостварење</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Етар</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>креативност</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>слух</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>емоције, инспирација, стварање, друштвеност, емоционално-духовна активност</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>кичмена мождина, грло, врат, једњак, срце, плућа</translation>
    </message>
    <message>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>штитна жлезда, врат, грло, глас, дисајни путеви, горњи део плућа, расположење и енергија</translation>
    </message>
    <message>
        <source>breathing, voice, swallowing, creative expression</source>
        <translation>дисање, глас, гутање, креативно изражавање</translation>
    </message>
    <message>
        <source>calmness, clear voice, poetic and prophetic gifts</source>
        <translation>смиреност, јасан глас, песнички и пророчки дар</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Ађна</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>плава</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>средиште мозга, епифиза</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>мудрост, воља</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлост</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>ум, интуиција</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>интуиција</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation>разум, воља, интелект, логика, емпатија, инспирација, усмереност, анализа, машта</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>мозак, хипофиза, хипоталамус, глава, нервни систем</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>хипофиза и епифиза, ендокрини систем, лева мождана хемисфера, нос, очи, синуси, нервни систем</translation>
    </message>
    <message>
        <source>visions, imagination, clairvoyance</source>
        <translation>визије, машта, видовитост</translation>
    </message>
    <message>
        <source>insight into the essence of things, of past, present and future</source>
        <translation>увид у суштину ствари, прошлости, садашњости и будућности</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Сахасрара</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>љубичаста</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>теме главе, врх главе</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>космичко опажање, надсвест, јединство</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>воља, свест, креативност</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>колективни ум</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>духовност, мудрост, просветљење, самоостварење, несебичност, интегритет</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>мозак, епифиза, кожа, репродукција, хормонска равнотежа</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>хипоталамус, велики мозак, десна мождана хемисфера, хипофиза, централни нервни систем, подсвесни процеси</translation>
    </message>
    <message>
        <source>abstract thinking, super-consciousness</source>
        <translation>апстрактно мишљење, надсвест</translation>
    </message>
    <message>
        <source>super-consciousness, universal consciousness, calm</source>
        <translation>надсвест, универзална свест, мир</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Autonomic Nervous System Centers ANS Centers&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Центри аутономног нервног система (центри АНС)&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>Органи и системи под контролом:</translation>
    </message>
    <message>
        <source>Physical aspects:</source>
        <translation>Физички аспекти:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>Психолошки аспекти:</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Psychosomatic approach&lt;/h3&gt;&lt;p&gt;Chakras connect the energetic state of the organs with psychological states. The chakra sectors follow Ayurvedic medicine and differ from the finger sectors of the fingers view. The size of a centre is the energy of its sectors; its left or right orientation is the difference between the energies of the two hands.&lt;/p&gt;&lt;p&gt;The grey/green corridor is normal, the yellow corridors show an average and the red corridors a high deviation. The left side of the chart stands for social life and extroversion, the right side for private life and introversion.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Психосоматски приступ&lt;/h3&gt;&lt;p&gt;Чакре повезују енергетско стање органа са психолошким стањима. Сектори чакри прате ајурведску медицину и разликују се од сектора прстију у приказу прстију. Величина центра је енергија његових сектора; његово усмерење лево или десно је разлика између енергија две руке.&lt;/p&gt;&lt;p&gt;Сиво-зелени коридор је нормалан, жути коридори показују средње, а црвени велико одступање. Лева страна графикона означава друштвени живот и екстравертност, десна приватни живот и интровертност.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Theme: survival, security and physical vitality. Extreme introversion: withdrawal into worries about safety, distrust and little drive to act. Extreme extraversion: restless activity, greed and aggressiveness in defending one&apos;s own.</source>
        <translation>Тема: опстанак, сигурност и телесна виталност. Изразита интровертност: повлачење у бриге о сигурности, неповерење и слаб подстицај за деловање. Изразита екстравертност: немирна активност, похлепа и агресивност у одбрани свога.</translation>
    </message>
    <message>
        <source>Theme: desire, pleasure and material creativity. Extreme introversion: suppressed desires, shyness and guilt about pleasure. Extreme extraversion: dependence on pleasure and on the approval of others, excess in food and relationships.</source>
        <translation>Тема: жеља, задовољство и материјална креативност. Изразита интровертност: потиснуте жеље, стидљивост и осећај кривице због задовољства. Изразита екстравертност: зависност од задовољства и од одобравања других, неумереност у храни и у односима.</translation>
    </message>
    <message>
        <source>Theme: will, self-esteem and personal power. Extreme introversion: low self-esteem, indecision and avoiding conflicts. Extreme extraversion: the need to dominate and control, ambition at any price and anger.</source>
        <translation>Тема: воља, самопоштовање и лична моћ. Изразита интровертност: ниско самопоштовање, неодлучност и избегавање сукоба. Изразита екстравертност: потреба за доминацијом и контролом, амбиција по сваку цену и бес.</translation>
    </message>
    <message>
        <source>Theme: love, compassion and relationships. Extreme introversion: emotional distance, loneliness and fear of being hurt. Extreme extraversion: self-sacrifice, jealousy and losing oneself in the needs of others.</source>
        <translation>Тема: љубав, саосећање и односи. Изразита интровертност: емоционална дистанца, усамљеност и страх од емотивне повреде. Изразита екстравертност: самопожртвовање, љубомора и губљење себе у потребама других.</translation>
    </message>
    <message>
        <source>Theme: communication, self-expression and creativity. Extreme introversion: difficulty in expressing oneself and holding back one&apos;s ideas. Extreme extraversion: talking too much, not listening and the need to be heard.</source>
        <translation>Тема: комуникација, самоизражавање и креативност. Изразита интровертност: тешкоће у изражавању и задржавање сопствених идеја за себе. Изразита екстравертност: претерана причљивост, неспособност слушања и потреба да се буде саслушан.</translation>
    </message>
    <message>
        <source>Theme: intellect, intuition and insight. Extreme introversion: living in one&apos;s thoughts, brooding and detachment from reality. Extreme extraversion: imposing one&apos;s views, suspicion of the motives of others and intellectual arrogance.</source>
        <translation>Тема: интелект, интуиција и увид. Изразита интровертност: живот у сопственим мислима, непрестано премишљање и одвојеност од стварности. Изразита екстравертност: наметање сопствених ставова, сумњичавост према мотивима других и интелектуална ароганција.</translation>
    </message>
    <message>
        <source>Theme: spirituality, meaning and unity. Extreme introversion: isolation from the world and a sense of meaninglessness. Extreme extraversion: a mission to save others, spiritual pride and losing touch with everyday life.</source>
        <translation>Тема: духовност, смисао и јединство. Изразита интровертност: изолација од света и осећај бесмисла. Изразита екстравертност: мисија спасавања других, духовна охолост и губитак додира са свакодневним животом.</translation>
    </message>
    <message>
        <source>Nervous system center 1</source>
        <translation>Нервни центар 1</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>Нервни центар 2</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>Нервни центар 3</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>Нервни центар 4</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>Нервни центар 5</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>Нервни центар 6</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>Нервни центар 7</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>Апликација</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Асиметрија</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Поравнање</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Поравнање</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Просечна енергија</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Подаци о нервном центру</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Подаци о чакри</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Extravert</source>
        <translation>Екстраверт</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Друштвени живот</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Према другима</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Посао</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Интроверт</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Унутрашње емоције</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Према себи</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Дом</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Поравнање</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>Динамика чакри</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>Асиметрија чакре %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Form</source>
        <translation>Образац</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Лево</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спреда</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Десно</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Прикажи оригиналну слику</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Енергетска палета</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастна палета</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>Упореди</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додај</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Обриши све</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>Поређењем три узастопна скенирања добијате додатне информације уз анализу психоемоционалног стања.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Уклонити из поређења?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Направљено (трајање)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare parameters</source>
        <translation>Упореди параметре</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Штампај</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Начин живота</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Упореди</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Енергетско поље</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакре</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доше</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Енеаграм</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализа</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Енергетски дијаграм</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Дијаграм површине</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Прсти</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Графикони</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Неуродинамика</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Извештај</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Извези</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Криве</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Дијаграми</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Облак</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Сред.</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Приказ у боји</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Нервни центри</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Енергија лево</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Енергија спреда</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Енергија десно</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Поравнање чакри</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Поравнање нервних центара</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Учитавање... (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Цела слика</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Поређење: %1 - криве</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Поређење: %1 - дијаграми</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Поређење: %1 - облак</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Поређење: %1</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Поређење: %1 - статистика</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Поређење енергетских поља</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Поређење дијаграма</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Баланс: %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Упореди поља</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG датотеке (*.png)</translation>
    </message>
    <message>
        <source>The table could not be written.</source>
        <translation>Табела није могла да се запише.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Неуродинамичке карактеристике</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>Енергетска резерва* %1%</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>Слика није могла да се сачува:
%1</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Веома низак</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низак</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Оптималан</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Висок</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Веома висок</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Преглед пре штампе</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сачувај као PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Извези</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG датотеке (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be written to %1.</source>
        <translation>Слика није могла да се запише у %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF датотеке (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written to %1.</source>
        <translation>PDF датотека није могла да се запише у %1.</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Image</source>
        <translation>Слика</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Прст</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Прсти и сектори</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Сектор</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Органи и системи</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Систем</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Орган</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>Енергија Л</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Енергија Д</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Фактор облика Л</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Фактор облика Д</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назив</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Енергетско поље</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Лево</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Површина</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спреда</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Десно</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Начин живота</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доше</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Одступање енергије</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Одступање</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Пршљенови</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Зуби</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Енеаграм</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Јин Јанг</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>Јин</translation>
    </message>
    <message>
        <source>Yang</source>
        <translation>Јанг</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <source>DD</source>
        <translation>ДД</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>ММ</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>ГГГГ</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>Филтер по датуму</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Примени</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Обриши</translation>
    </message>
</context>
<context>
    <name>DebugInfoActions</name>
    <message>
        <source>Please enter password</source>
        <translation>Унесите лозинку</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Сачувај податке за отклањање грешака</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>ZIP архиве (*.zip)</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>Конфигурација уређаја</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Слика</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Спектар</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Изолинија</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Резултати</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>Контрола квалитета</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Нефилтрирана слика</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Прикажи контуре</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Прикажи центар слике</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>Центар слике (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Енергија горњег сектора, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Енергија доњег сектора, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Енергија левог сектора, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Енергија десног сектора, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>Разлика горе/доле, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>Разлика лево/десно, %</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Прикажи филтрирани спектар</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Извези</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибрација</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>Унутрашња елипса</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Енергетски баланс</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>Контрола наелектрисања</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Аутоматски</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Повезивање... Сачекајте.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Подаци о уређају</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID чипа</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серијски број</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Филтер шума</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ручно</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Ниво</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Скенирај</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Преузми слику</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Учитај параметре</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Серија скенирања</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Број слика</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> секунди</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Параметри уређаја</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>Датотека не може да се запише: %1</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG датотеке (*.png)</translation>
    </message>
    <message>
        <source>The picture cannot be saved to %1.</source>
        <translation>Слика не може да се сачува у %1.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Уређај није повезан</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>У току...</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Нема слике</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Извадите метални цилиндар, проветрите простор око стаклене електроде и вратите цилиндар на место.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Следећи циклус почиње за %n секунду</numerusform>
            <numerusform>Следећи циклус почиње за %n секунде</numerusform>
            <numerusform>Следећи циклус почиње за %n секунди</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>Погрешан унутрашњи полупречник: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>Погрешан енергетски баланс између горњег и доњег дела слике: %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>Погрешан енергетски баланс између левог и десног дела слике: %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>Параметри не постоје</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>Постављена нова вредност: %1</translation>
    </message>
    <message>
        <source>The new value %1 was not written to the device</source>
        <translation>Нова вредност %1 није уписана у уређај</translation>
    </message>
    <message>
        <source>The device did not confirm the new charge control value. The QC Check is not complete; please run it again.</source>
        <translation>Уређај није потврдио нову вредност контроле наелектрисања. Контрола квалитета није завршена; покрените је поново.</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>Контрола квалитета је успешно завршена.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>Зауставите контролу квалитета.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копирај у оставу</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Величина слике</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Димензије елипсе</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Полупречник унутрашњег круга</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Површина</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Нормализована површина</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Енергија, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Просечан интензитет сјаја</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Дужина унутрашње контуре</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Полупречник унутрашње контуре</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Дужина спољашње контуре</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Полупречник спољашње контуре</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Коефицијент ентропије</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Коефицијент облика</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Параметри спектра</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Највећи интензитет</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Најмањи интензитет:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Средњи интензитет:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Вршни интензитет:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Ширина спектра:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Положај хистограма</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Интензитет:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Број пиксела:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Прикажи оригиналну слику</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Енергетска палета</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастна палета</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Подаци о уређају</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Учитавање података о уређају...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Грешка при учитавању података</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID чипа</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Датум покретања</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Датум последњег снимања</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Датум последње калибрације</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Укупан број скенирања</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Укупан број снимака</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серијски број</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Непознато</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>Неважећа повратна вредност</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Примени измене</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Унапред дефинисана подешавања</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Учитај</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Избриши</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Врати подразумевано</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Унесите име</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Подешавање са тим именом већ постоји.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Избрисати подешавање?</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Кориснички дефинисано</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>Десно око</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Десно уво, нос, максиларни синус</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Вилица, зуби десна страна</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Штитна жлезда, грло, гркљан, душник</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Вилица, зуби лева страна</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Лево уво, нос, максиларни синус</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Лево око</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Мождана зона (кора)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Кичма – вратни део</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Кичма – грудни део</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Кичма – слабински део</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Крсна кост, простата</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Крсна кост</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Тртична кост, мала карлица, простата</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Тртична кост, мала карлица</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Слепо црево</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Црвуљак</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Узлазно дебело црево</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Попречно дебело црево</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Грудна зона, респираторни систем</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Имунски систем</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Жучна кеса</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Јетра</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Десни бубрег</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Кардиоваскуларни систем</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Мождана зона (крвни судови)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Хипофиза</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Штитна жлезда</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Панкреас</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Надбубрежна жлезда</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Урогенитални систем</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Слезина</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Нервни систем</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Хипоталамус</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Епифиза</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Дванаестопалачно црево</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Вито црево</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Респираторни систем</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Млечне жлезде, респираторни систем</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Срце</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Коронарни крвни судови</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Силазно дебело црево</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Сигмоидно црево</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Ректум, простата</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Ректум</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Леви бубрег</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Трбушна зона</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Леви део срца</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Празно црево</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Десни део срца</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Прикажи натписе</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Прикажи наслов</translation>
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
        <translation>Лево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Десно</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Повезана са елементима</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Управља</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Повезана са следећим органима</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Знаци неравнотеже могу бити</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>За равнотежу ајурведа препоручује</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Одступање енергије</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Одступање</translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <source>Vata</source>
        <translation>Вата</translation>
    </message>
    <message>
        <source>air and ether (space)</source>
        <translation>ваздух и етар (простор)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>кретање, укључујући дисање, циркулацију и нервне импулсе</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>дебело црево, мозак, бутине, кости, бубрези, мокраћна бешика, гуштерача</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>анксиозност, несаница, сува кожа и проблеми са варењем</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>топла и хранљива храна, рутина и праксе које подстичу уземљење и опуштање</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Пита</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>ватра и вода</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>варење, метаболизам и производња енергије</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>танко црево, јетра, слезина, жучна кеса, бубрези, срце, гуштерача</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>раздражљивост, упале, повишена киселост и проблеми са кожом</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>храна која хлади и смирује, пуна свесност и активности које подстичу мирно и сабрано стање</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Кафа</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>земља и вода</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>структура и подмазивање у телу</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>желудац, плућа, перикард, троструки грејач, мокраћна бешика, гуштерача</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>тромост, гојење, загушење и проблеми са дисањем</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>топла и лака храна, редовна физичка активност и активности које подстичу и загревају</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Одступање енергије</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Одступање</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Повезана са елементима</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Управља</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Повезана са следећим органима</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Знаци неравнотеже могу бити</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>За равнотежу ајурведа препоручује</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas that govern the physiological and psychological functions of the human body. These doshas are known as Vata, Pitta, and Kapha. According to Ayurvedic philosophy, everyone has a unique combination of these doshas, known as their Prakriti (constitution), which influences their physical, mental, and emotional characteristics. Imbalances in the doshas are believed to be the root cause of various health issues.</source>
        <translation>Ајурведа, древни медицински систем настао у Индији, препознаје три основне енергије или доше које управљају физиолошким и психолошким функцијама људског тела: Вата, Пита и Кафа. Према ајурведској филозофији, свака особа има јединствену комбинацију ових доша, своју пракрити (конституцију), која утиче на њене телесне, менталне и емоционалне особине. Сматра се да је неравнотежа доша основни узрок многих здравствених проблема.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Одступање енергије</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Подаци о доши</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The server or account changed before the download ended.</source>
        <translation>Сервер или налог су промењени пре него што се преузимање завршило.</translation>
    </message>
    <message>
        <source>The server sent another scan than the one in the list.</source>
        <translation>Сервер је послао друго скенирање, а не оно са листе.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Уређивање документа</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Штампај</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Исеци</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копирај</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Налепи</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Опозови</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Понови</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Подебљано</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курзив</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подвучено</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Поравнај лево</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Центрирај</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Поравнај десно</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Поравнај обострано</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Боја фонта</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Позадина</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Уметни слику</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Подешавање странице</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Датотека %1 није могла да се запише.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сачувај као PDF</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Штампај документ</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>Документ није могао да се одштампа.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Подели</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>Уређивање слике прста</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Опозови</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Понови</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Величина четкице</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Измени елипсу</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Ресетуј елипсу</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Уреди слику</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Боја попуне</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Уређивање офлајн експеримента</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Сачувај измене</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Упозорење</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Грешка при чувању датотеке %1</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Edit Style Form</source>
        <translation>Уређивач стилова</translation>
    </message>
    <message>
        <source>Apply style</source>
        <translation>Примени стил</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Organ</source>
        <translation>Орган</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Веома низак</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низак</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Нормалан</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Висок</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Веома висок</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>енергија</translation>
    </message>
    <message>
        <source>left</source>
        <translation>лево</translation>
    </message>
    <message>
        <source>right</source>
        <translation>десно</translation>
    </message>
</context>
<context>
    <name>EnergyCompareReport</name>
    <message>
        <source>Energy,%1</source>
        <translation>Енергија,%1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Поравнање</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Боја</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS лево</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS десно</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Енергетски дијаграм</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Одступање</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Начин живота</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Elevated stress is a meaningful health signal, not merely a sign that you need to &amp;laquo;relax&amp;raquo;. The most effective approach is usually &lt;b&gt;multimodal&lt;/b&gt;: identify the main stressors, restore sleep and daily rhythms, add regular moderate movement, use brief techniques that calm the nervous system, and get professional support when symptoms persist or impair daily functioning. Self-help approaches endorsed by the WHO include grounding, disengaging from unhelpful thoughts, acting on personal values, being kind to yourself and making room for difficult emotions.</source>
        <translation>Повишен стрес је важан здравствени сигнал, а не само знак да треба да се &amp;laquo;опустите&amp;raquo;. Најделотворнији је обично &lt;b&gt;свеобухватан&lt;/b&gt; приступ: препознати главне стресоре, вратити сан и дневни ритам, увести редовно умерено кретање, користити кратке технике које смирују нервни систем и потражити стручну помоћ када симптоми трају или ометају свакодневни живот. Међу приступима самопомоћи које препоручује СЗО су уземљење, удаљавање од бескорисних мисли, деловање у складу са сопственим вредностима, благост према себи и давање простора тешким емоцијама.</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Препоруке</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>Хитне мере</translation>
    </message>
    <message>
        <source>Breathe slowly for 3-5 minutes, making the exhalation slightly longer than the inhalation, without forcing deep breaths.</source>
        <translation>Дишите полако 3–5 минута, тако да издах буде мало дужи од удаха, без форсирања дубоких удаха.</translation>
    </message>
    <message>
        <source>Take a short walk, stretch, or change environment when tension escalates.</source>
        <translation>Када напетост расте, кратко прошетајте, истегните се или промените окружење.</translation>
    </message>
    <message>
        <source>Reduce simultaneous demands: choose one controllable next action instead of trying to solve everything at once.</source>
        <translation>Смањите истовремене захтеве: изаберите један следећи корак који можете да контролишете уместо да све решавате одједном.</translation>
    </message>
    <message>
        <source>Limit repeated exposure to distressing news, work messages and social media, particularly before sleep.</source>
        <translation>Ограничите понављано праћење узнемирујућих вести, пословних порука и друштвених мрежа, нарочито пре спавања.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>Не држите телефон ноћу поред кревета.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>Свакодневне основе</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep a consistent sleep and wake schedule of about 7-9 hours for most adults.</source>
        <translation>Најважнији је добар сан: држите се сталног времена спавања и буђења, за већину одраслих око 7–9 сати.</translation>
    </message>
    <message>
        <source>Build toward regular moderate physical activity; when you feel depleted, start with 10-20 minutes of walking and increase gradually.</source>
        <translation>Постепено уведите редовну умерену физичку активност; када се осећате исцрпљено, почните са 10–20 минута ходања и постепено повећавајте.</translation>
    </message>
    <message>
        <source>Eat regular, balanced meals and do not use alcohol, nicotine, sedatives or other substances as your main way of coping.</source>
        <translation>Једите редовно и уравнотежено и не користите алкохол, никотин, седативе или друге супстанце као главни начин суочавања са стресом.</translation>
    </message>
    <message>
        <source>Plan genuine recovery time with enjoyable activities that are not about performance.</source>
        <translation>Планирајте право време за опоравак са пријатним активностима које нису везане за учинак.</translation>
    </message>
    <message>
        <source>Keep in contact with at least one supportive person: social connection protects you during prolonged stress.</source>
        <translation>Одржавајте контакт са бар једном особом која вас подржава: друштвена повезаност штити вас током дуготрајног стреса.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>Психолошке стратегије</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1-2 weeks: triggers, bodily symptoms, thoughts, sleep, caffeine and alcohol, and what helped.</source>
        <translation>Водите 1–2 недеље кратак дневник стреса: окидачи, телесни симптоми, мисли, сан, кофеин и алкохол и шта је помогло.</translation>
    </message>
    <message>
        <source>Separate the problems you can control from those you cannot: take a small action on the first, and practise acceptance and redirected attention for the second.</source>
        <translation>Одвојите проблеме на које можете да утичете од оних на које не можете: код првих направите мали корак, а код других вежбајте прихватање и преусмеравање пажње.</translation>
    </message>
    <message>
        <source>Consider cognitive-behavioural therapy, mindfulness-based therapy or a structured WHO self-help programme; guided self-help is useful when therapy is hard to reach.</source>
        <translation>Размислите о когнитивно-бихејвиоралној терапији, терапији заснованој на свесности или структурираном програму самопомоћи СЗО; вођена самопомоћ је корисна када је терапија тешко доступна.</translation>
    </message>
    <message>
        <source>When work is a major contributor, discuss realistic priorities, boundaries, workload and recovery periods rather than relying on individual coping alone.</source>
        <translation>Ако посао знатно доприноси стресу, разговарајте о реалним приоритетима, границама, обиму посла и периодима опоравка уместо да се ослањате само на сопствено суочавање.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>У наредне две недеље дајте предност редовности над интензитетом:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>Стално време одласка на спавање и буђења.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>Двадесет минута благог до умереног кретања већину дана.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>Пет минута спорог дисања или уземљења два пута дневно.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>Један смислен друштвени контакт дневно или неколико пута недељно.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>Један јасно одређен, изводљив корак у вези са главним стресором.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week: sleep, perceived stress, mood, functioning and coping behaviours.</source>
        <translation>Кратак осврт на крају сваке недеље: сан, доживљени стрес, расположење, функционисање и начини суочавања.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of &amp;laquo;trying to relax.&amp;raquo; It reflects sustained activation of the stress response and can affect sleep, concentration, mood, blood pressure, digestion, immunity, and daily functioning. The most effective approach combines immediate calming strategies with longer-term changes and, when necessary, professional support.</source>
        <translation>Висок стрес се не решава једноставно &amp;laquo;покушајем да се опустите&amp;raquo;. Он одражава дуготрајну активацију стресног одговора и може утицати на сан, концентрацију, расположење, крвни притисак, варење, имунитет и свакодневно функционисање. Најделотворнији приступ спаја тренутне стратегије смиривања са дугорочним променама и, када је потребно, стручном подршком.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>Први приоритети</translation>
    </message>
    <message>
        <source>Breathe slowly for 2-5 minutes: inhale gently for about 4 seconds and exhale for about 6; stop if you feel dizzy or uncomfortable.</source>
        <translation>Дишите полако 2–5 минута: нежно удишите око 4 секунде и издишите око 6; престаните ако осетите вртоглавицу или нелагодност.</translation>
    </message>
    <message>
        <source>Reduce stimulation for a while: screens, notifications, caffeine and stressful conversations.</source>
        <translation>Неко време смањите надражаје: екране, обавештења, кофеин и стресне разговоре.</translation>
    </message>
    <message>
        <source>When you are exhausted or overstimulated, choose a gentle walk or light stretching instead of intense exercise.</source>
        <translation>Када сте исцрпљени или пренадражени, изаберите мирну шетњу или лагано истезање уместо интензивног вежбања.</translation>
    </message>
    <message>
        <source>Use a grounding technique: name five things you see, four you feel, three you hear, two you smell and one you taste.</source>
        <translation>Користите технику уземљења: набројте пет ствари које видите, четири које осећате, три које чујете, две које миришете и једну чији укус осећате.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>Не користите алкохол, никотин или седативе као главни начин суочавања са стресом.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>Дневне препоруке</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule, with a calming wind-down period before bed.</source>
        <translation>Држите се сталног времена спавања и буђења, уз мирно раздобље опуштања пре спавања.</translation>
    </message>
    <message>
        <source>Get daylight exposure and gentle physical activity during the day.</source>
        <translation>Током дана боравите на дневном светлу и благо се крећите.</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables, whole grains and enough fluid, rather than relying on sugar or excessive caffeine for energy.</source>
        <translation>Једите редовне оброке са беланчевинама, поврћем, интегралним житарицама и довољно течности, уместо да се за енергију ослањате на шећер или превише кофеина.</translation>
    </message>
    <message>
        <source>Divide demanding tasks into smaller steps and schedule brief pauses before exhaustion develops.</source>
        <translation>Захтевне задатке поделите на мање кораке и планирајте кратке паузе пре него што наступи исцрпљеност.</translation>
    </message>
    <message>
        <source>Protect boundaries around work and communication, especially outside working hours.</source>
        <translation>Чувајте границе посла и комуникације, посебно ван радног времена.</translation>
    </message>
    <message>
        <source>Do one restorative activity a day that is not about performance: nature, music, social connection, mindfulness or a hobby.</source>
        <translation>Сваког дана посветите се једној окрепљујућој активности која није везана за учинак: природа, музика, дружење, свесност или хоби.</translation>
    </message>
    <message>
        <source>For one to two weeks, note your stress triggers, sleep, caffeine, symptoms and recovery, without letting the notes become another source of stress.</source>
        <translation>Једну до две недеље бележите окидаче стреса, сан, кофеин, симптоме и опоравак, а да белешке саме не постану нови извор стреса.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>Хитни знаци упозорења</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, severe shortness of breath, fainting, new neurological symptoms or thoughts of self-harm. If you are in immediate danger, contact local emergency services or a crisis service.</source>
        <translation>Одмах потражите лекарску помоћ код бола у грудима, тешког недостатка ваздуха, несвестице, нових неуролошких симптома или мисли о самоповређивању. Ако сте у непосредној опасности, позовите хитну службу или кризну службу.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>Практични закључак</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>Разуман почетни план:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>Уједначите време спавања и оброка.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>Додајте свакодневно лагано кретање и кратке вежбе дисања.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>Смањите кофеин и непотребне надражаје.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>Препознајте и промените главне стресоре.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>Затражите стручну процену ако симптоми трају, озбиљни су или се погоршавају.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>Циљ није уклонити сав стрес, већ вратити способност опоравка између стресних периода.</translation>
    </message>
    <message>
        <source>Low energy and high stress reinforce each other: stress impairs sleep, appetite, concentration and recovery, and insufficient recovery makes ordinary demands feel more stressful. Persistent or unexplained fatigue is not automatically &amp;laquo;burnout&amp;raquo;: common medical contributors include anaemia, thyroid disease, diabetes, effects of medication, mood disorders, sleep apnoea, nutritional deficiencies and a recent infection.</source>
        <translation>Ниска енергија и висок стрес међусобно се појачавају: стрес нарушава сан, апетит, концентрацију и опоравак, а недовољан опоравак чини уобичајене захтеве стреснијим. Дуготрајан или необјашњив умор није аутоматски &amp;laquo;сагоревање&amp;raquo;: чести медицински узроци су анемија, болести штитне жлезде, дијабетес, деловање лекова, поремећаји расположења, апнеја у сну, недостатак хранљивих материја и недавна инфекција.</translation>
    </message>
    <message>
        <source>The most appropriate approach is a medically informed, gradual restoration of sleep, activity, nutrition and psychological recovery, rather than pushing harder or relying on stimulants.</source>
        <translation>Најприкладнији је медицински утемељен, постепен опоравак сна, активности, исхране и психичке равнотеже, уместо додатног форсирања или ослањања на стимулансе.</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>Сан као први циљ опоравка</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>Будите се увек у исто време, и викендом.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and reduce stimulating screen use before bed.</source>
        <translation>Уредите тиху, тамну и хладну спаваћу собу и смањите стимулативну употребу екрана пре спавања.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>Избегавајте касне тешке оброке, алкохол и кофеин пред спавање.</translation>
    </message>
    <message>
        <source>Ask specifically about sleep apnoea if you snore loudly, choke or gasp during sleep, wake with headaches or are markedly sleepy during the day.</source>
        <translation>Посебно питајте за апнеју у сну ако гласно хрчете, гушите се или хватате ваздух у сну, будите се са главобољом или сте током дана изразито поспани.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>Блага, дозирана активност</translation>
    </message>
    <message>
        <source>Begin with manageable movement, such as a 10-20-minute walk, mobility work or gentle cycling, and increase it gradually if your symptoms do not worsen.</source>
        <translation>Почните са кретањем које можете да савладате, попут 10–20 минута ходања, вежби покретљивости или лагане вожње бицикла, и постепено повећавајте ако се симптоми не погоршају.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of overexertion followed by prolonged recovery.</source>
        <translation>Избегавајте образац &amp;laquo;све или ништа&amp;raquo;: преоптерећење праћено дугим опоравком.</translation>
    </message>
    <message>
        <source>Regular activity supports sleep, mood, concentration and quality of life; match its intensity to your current capacity.</source>
        <translation>Редовна активност подржава сан, расположење, концентрацију и квалитет живота; прилагодите њен интензитет својим тренутним могућностима.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>Уједначите исхрану и унос течности</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables or fruit, fibre-rich carbohydrates and healthy fats.</source>
        <translation>Једите редовне оброке са беланчевинама, поврћем или воћем, угљеним хидратима богатим влакнима и здравим мастима.</translation>
    </message>
    <message>
        <source>Do not use repeated caffeine or high-sugar foods as your main energy strategy.</source>
        <translation>Не користите понављани кофеин или веома слатку храну као главну стратегију за енергију.</translation>
    </message>
    <message>
        <source>Drink enough fluid, and review restrictive diets with a clinician or dietitian, particularly after weight loss or a reduced appetite.</source>
        <translation>Пијте довољно течности и рестриктивне дијете проверите са лекаром или нутриционистом, посебно након губитка тежине или код смањеног апетита.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>Смањите стресно оптерећење, не само реакцију на стрес</translation>
    </message>
    <message>
        <source>Make one concrete change to each of your two or three largest stressors: fewer nonessential commitments, boundaries in communication, delegation or protected recovery time.</source>
        <translation>Код сваког од своја два или три највећа стресора направите једну конкретну промену: мање небитних обавеза, границе у комуникацији, делегирање или заштићено време за опоравак.</translation>
    </message>
    <message>
        <source>Practise brief daily down-regulation: slow breathing, progressive muscle relaxation, mindfulness, time in nature or a quiet walk.</source>
        <translation>Сваког дана кратко успорите: споро дисање, прогресивна мишићна релаксација, свесност, време у природи или мирна шетња.</translation>
    </message>
    <message>
        <source>Consider psychotherapy or another evidence-based mental-health intervention when anxiety, low mood, irritability, hopelessness or loss of interest persists.</source>
        <translation>Размислите о психотерапији или другом научно утемељеном третману менталног здравља ако анксиозност, потиштеност, раздражљивост, безнађе или губитак интересовања трају.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>Почните да записујете своје дневне активности</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, energy, stress intensity, meals, caffeine and alcohol, menstrual or hormonal symptoms where relevant, pain and problems with thinking, to reveal your triggers.</source>
        <translation>Бележите време и квалитет сна, енергију, јачину стреса, оброке, кофеин и алкохол, по потреби менструалне или хормонске симптоме, бол и потешкоће са размишљањем, како бисте открили своје окидаче.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>Посаветујте се са стручњаком</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>Потражите хитну помоћ</translation>
    </message>
    <message>
        <source>Seek urgent medical care for fatigue with chest pain, severe shortness of breath, fainting, new neurological weakness or confusion, a persistent high fever, significant unexplained weight loss, black or bloody stools or thoughts of self-harm. Persistent tiredness with weight loss, changes of mood or gasping during sleep also calls for a medical evaluation rather than self-management alone.</source>
        <translation>Одмах потражите лекарску помоћ ако умор прате бол у грудима, тежак недостатак ваздуха, несвестица, нова неуролошка слабост или сметеност, дуготрајна висока температура, значајан необјашњив губитак тежине, црна или крвава столица или мисли о самоповређивању. Дуготрајан умор са губитком тежине, променама расположења или хватањем ваздуха у сну такође захтева лекарски преглед, а не само самопомоћ.</translation>
    </message>
    <message>
        <source>A practical first goal is a stable baseline rather than peak energy: consistent sleep and wake times, regular nourishing meals, brief daily movement, one structured period of stress reduction and a timely assessment of possible medical causes.</source>
        <translation>Практичан први циљ је стабилна основа, а не врхунска енергија: стално време спавања и буђења, редовни хранљиви оброци, кратко свакодневно кретање, један планирани период за смањење стреса и правовремена процена могућих медицинских узрока.</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as inadequate sleep, a poor diet, dehydration, lack of exercise and stress, and it can be linked to medical conditions such as anaemia, vitamin deficiencies, thyroid problems or chronic illness. Lifestyle changes often help; persistent fatigue should prompt a medical evaluation.</source>
        <translation>Ниска енергија је често последица начина живота, попут недовољно сна, лоше исхране, дехидрације, недостатка кретања и стреса, а може бити повезана и са болестима попут анемије, недостатка витамина, проблема са штитном жлездом или хроничних болести. Промене начина живота често помажу; дуготрајан умор треба да доведе до лекарског прегледа.</translation>
    </message>
    <message>
        <source>Get high-quality sleep of at least 7 hours per night, and have sleep disorders addressed.</source>
        <translation>Спавајте квалитетно, најмање 7 сати ноћу, и лечите поремећаје сна.</translation>
    </message>
    <message>
        <source>Drink enough water throughout the day: even mild dehydration impairs energy.</source>
        <translation>Током дана пијте довољно воде: и блага дехидрација смањује енергију.</translation>
    </message>
    <message>
        <source>Eat a balanced diet of unprocessed foods, lean proteins, whole grains, fruit and vegetables.</source>
        <translation>Храните се уравнотежено: непрерађена храна, немасне беланчевине, интегралне житарице, воће и поврће.</translation>
    </message>
    <message>
        <source>Stay physically active on a regular basis for your cardiovascular health and mood.</source>
        <translation>Будите редовно физички активни ради здравља срца и крвних судова и доброг расположења.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques and adjustments to your lifestyle.</source>
        <translation>Савладавајте стрес техникама опуштања и прилагођавањем начина живота.</translation>
    </message>
    <message>
        <source>Use Restiva device every night before going to sleep.</source>
        <translation>Користите уређај Restiva сваке вечери пре спавања.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>Избегавајте тешке оброке и додати шећер који изазивају падове енергије.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>Пијте 1–2 литра воде дневно.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>Дуго седење прекидајте кретањем или истезањем.</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>Нестабилан аутономни нервни систем (АНС)</translation>
    </message>
    <message>
        <source>Dysfunction or instability of the ANS is often linked to underlying conditions such as neurological diseases, systemic illnesses or injuries, with maladaptive responses of heart rate, blood pressure, breathing and other vital processes.</source>
        <translation>Поремећај или нестабилност АНС-а често је повезан са основним болестима, попут неуролошких болести, системских болести или повреда, са неприлагођеним одговорима срчаног ритма, крвног притиска, дисања и других виталних процеса.</translation>
    </message>
    <message>
        <source>It can bring orthostatic hypotension, dizziness, fatigue, cardiovascular instability and digestive issues, and the risks rise when it is left untreated.</source>
        <translation>Може изазвати ортостатску хипотензију, вртоглавицу, умор, нестабилност крвотока и тегобе са варењем, а ризици расту ако се не лечи.</translation>
    </message>
    <message>
        <source>It often shows as sympathetic hyperactivity relative to parasympathetic tone.</source>
        <translation>Често се испољава као прекомерна активност симпатикуса у односу на тонус парасимпатикуса.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>Препоруке код нестабилног АНС-а</translation>
    </message>
    <message>
        <source>Avoid common triggers: heat, prolonged standing, dehydration, alcohol, very large meals and sudden changes of posture; smaller meals may be better tolerated.</source>
        <translation>Избегавајте уобичајене окидаче: врућину, дуго стајање, дехидрацију, алкохол, веома обилне оброке и нагле промене положаја; мањи оброци се често боље подносе.</translation>
    </message>
    <message>
        <source>Exercise carefully: start with recumbent cycling, swimming or other exercise that is not upright, move gradually to upright exercise, and never push through significant symptoms.</source>
        <translation>Вежбајте опрезно: почните са лежећим бициклом, пливањем или другим вежбањем које није у стојећем положају, постепено пређите на вежбе у стојећем положају и никада не форсирајте упркос израженим симптомима.</translation>
    </message>
    <message>
        <source>Hydration: roughly 2-3 L a day, adjusted individually when you have heart, kidney or blood-pressure problems.</source>
        <translation>Унос течности: отприлике 2–3 л дневно, индивидуално прилагођено код проблема са срцем, бубрезима или крвним притиском.</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>Посаветујте се са стручњацима.</translation>
    </message>
    <message>
        <source>Get urgent medical attention for fainting with chest pain, severe shortness of breath, a sustained or very abnormal heart rhythm, new neurological symptoms or rapidly worsening symptoms.</source>
        <translation>Одмах потражите лекарску помоћ код несвестице са болом у грудима, тешког недостатка ваздуха, дуготрајног или веома неправилног срчаног ритма, нових неуролошких симптома или симптома који се брзо погоршавају.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) refers to a state where the &amp;laquo;fight or flight&amp;raquo; response is overactive, creating an imbalance with the calming parasympathetic nervous system (PNS). This prolonged overactivation leads to physical, emotional, and hormonal disruptions.</source>
        <translation>Превласт симпатичког нервног система (СНС) означава стање у којем је реакција &amp;laquo;бори се или бежи&amp;raquo; прекомерно активна и нарушава равнотежу са смирујућим парасимпатичким нервним системом (ПНС). Ова дуготрајна прекомерна активација доводи до телесних, емоционалних и хормонских поремећаја.</translation>
    </message>
    <message>
        <source>Symptoms: raised heart rate and blood pressure, muscle tension especially in the neck, shoulders and jaw, digestive issues, headaches, excessive sweating, cold hands and feet, tremors, anxiety, restlessness, irritability, difficulty concentrating, sleep problems and hypervigilance.</source>
        <translation>Симптоми: убрзан пулс и повишен крвни притисак, мишићна напетост, нарочито у врату, раменима и вилици, тегобе са варењем, главобоље, појачано знојење, хладне руке и стопала, дрхтање, анксиозност, немир, раздражљивост, потешкоће са концентрацијом, проблеми са сном и претерана будност.</translation>
    </message>
    <message>
        <source>Causes: chronic stress, a poor diet, lack of sleep, emotional trauma, physical injury, inflammation and stressors of the environment.</source>
        <translation>Узроци: хронични стрес, лоша исхрана, недостатак сна, емоционалне трауме, телесне повреде, упале и стресори из окружења.</translation>
    </message>
    <message>
        <source>Long-term effects: high cortisol, thyroid dysfunction, weakened immunity, tissue damage, chronic inflammation and neuropathic pain.</source>
        <translation>Дугорочне последице: висок кортизол, поремећаји штитне жлезде, ослабљен имунитет, оштећења ткива, хроничне упале и неуропатски бол.</translation>
    </message>
    <message>
        <source>Sleep: restful sleep needs a shift toward parasympathetic dominance; an overactive SNS keeps heart rate, blood pressure, sweating and arousal up, so that falling and staying asleep is difficult.</source>
        <translation>Сан: окрепљујући сан захтева помак ка превласти парасимпатикуса; прекомерно активан СНС одржава високим пулс, крвни притисак, знојење и узбуђење, па је тешко заспати и преспавати ноћ.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, meditation, deep breathing and relaxation to calm the overactive SNS.</source>
        <translation>Савладавајте стрес свесношћу, медитацијом, дубоким дисањем и опуштањем како бисте смирили прекомерно активан СНС.</translation>
    </message>
    <message>
        <source>Choose gentle physical activity such as walking, yoga, Tai Chi or swimming against muscle tension and for your cardiovascular health.</source>
        <translation>Изаберите благу физичку активност попут ходања, јоге, таи чија или пливања, против мишићне напетости и за здравље срца и крвних судова.</translation>
    </message>
    <message>
        <source>Prioritize good sleep hygiene to support parasympathetic recovery.</source>
        <translation>Дајте предност доброј хигијени сна како бисте подржали парасимпатички опоравак.</translation>
    </message>
    <message>
        <source>Follow a balanced, whole-food diet and limit stimulants such as caffeine and alcohol.</source>
        <translation>Храните се уравнотежено и целовито и ограничите стимулансе попут кофеина и алкохола.</translation>
    </message>
    <message>
        <source>Practice pacing and avoid overexertion to prevent sympathetic overload.</source>
        <translation>Распоредите снагу и избегавајте пренапрезање како бисте спречили преоптерећење симпатикуса.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities to foster relaxation and emotional well-being.</source>
        <translation>Уврстите хобије и пријатне активности које подстичу опуштање и емоционално благостање.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>Промене начина живота за јачи ноћни тонус парасимпатикуса</translation>
    </message>
    <message>
        <source>Keep a consistent sleep schedule and a calming bedtime routine, avoid screens for at least an hour before bed, sleep in a dark, cool and quiet bedroom with comfortable bedding, and dim the lights in the evening to support melatonin.</source>
        <translation>Држите се сталног распореда спавања и смирујућег вечерњег ритуала, избегавајте екране најмање сат пре спавања, спавајте у тамној, хладној и тихој соби са удобном постељином и увече пригушите светла како бисте подржали лучење мелатонина.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>Технике дисања и опуштања</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing to activate the parasympathetic nervous system (PNS).</source>
        <translation>Вежбајте дијафрагмално (дубоко трбушно) дисање како бисте активирали парасимпатички нервни систем (ПНС).</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>Пре спавања користите медитацију свесности или вођене вежбе опуштања.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Restiva&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>Користите уређај &lt;b&gt;Restiva&lt;/b&gt; сваке вечери у кревету пре спавања.</translation>
    </message>
    <message>
        <source>Try grounding practices such as walking barefoot on natural surfaces or using grounding systems.</source>
        <translation>Испробајте праксе уземљења, попут ходања босих ногу по природним површинама или коришћења система за уземљење.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>За лакше опуштање користите умирујуће мирисе попут лаванде или камилице (ароматерапија).</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>Физичка активност</translation>
    </message>
    <message>
        <source>Do gentle exercises such as yoga, tai chi or meditation during the day or early evening to reduce sympathetic overactivity.</source>
        <translation>Током дана или рано увече радите благе вежбе попут јоге, таи чија или медитације како бисте смањили прекомерну активност симпатикуса.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>Сваке вечери после вечере прошетајте најмање 20 минута.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance means that the body&apos;s &amp;laquo;rest and digest&amp;raquo; state prevails. It supports calmness, relaxation and recovery, but it may also indicate slow reactions and depressed mental activity.</source>
        <translation>Превласт парасимпатикуса значи да у телу преовлађује стање &amp;laquo;одмора и варења&amp;raquo;. Оно подржава смиреност, опуштање и опоравак, али може указивати и на успорене реакције и смањену менталну активност.</translation>
    </message>
    <message>
        <source>It promotes physical and mental well-being, counteracts stress responses and supports homeostasis, the conservation of energy, healing and immune resilience; an excessive dominance may cause low blood pressure, fatigue or slowed digestion.</source>
        <translation>Оно подстиче телесно и ментално благостање, делује против стресних реакција и подржава хомеостазу, чување енергије, зарастање и имунолошку отпорност; претерана превласт може изазвати низак крвни притисак, умор или успорено варење.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses is essential for optimal health and resilience.</source>
        <translation>Равнотежа између превласти парасимпатикуса и одговарајућих реакција симпатикуса кључна је за оптимално здравље и отпорност.</translation>
    </message>
    <message>
        <source>This scan holds no summary results, so there is no data for conclusions.</source>
        <translation>Ово скенирање не садржи збирне резултате, па нема података за закључке.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>Налазите се у оптималној зони. Наставите тако.</translation>
    </message>
    <message>
        <source>This scan holds no figures of the autonomic balance, so there is no data for this section.</source>
        <translation>Ово скенирање не садржи вредности аутономне равнотеже, па за овај одељак нема података.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>Ваша аутономна равнотежа је у оптималном стању. Наставите тако.</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>Налазите се у доброј равнотежи (хомеостази) са окружењем. Ваше телесне проблеме надокнађује снага вашег тела и ума. Наставите тако.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>Ваша равнотежа (хомеостаза) са окружењем је смањена. Снага вашег тела и ума не надокнађује у потпуности ваше телесне проблеме. Проверите ниво стреса и енергије.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical and psychological problems are not compensated by the power of your body and mind. Check your stress and energy levels. Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>Ваша равнотежа (хомеостаза) са окружењем је ниска. Снага вашег тела и ума не надокнађује ваше телесне и психичке проблеме. Проверите ниво стреса и енергије. Обавите општи преглед телесног стања. Обратите пажњу на болове, умор и друге симптоме.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>Резерва ваших митохондрија је оптимална. Можете користити сву снагу свог тела и ума. Наставите тако.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>Резерва ваших митохондрија је просечна. Покушајте да избегавате јак стрес и велика физичка оптерећења. Пазите на сан и исхрану.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>Резерва ваших митохондрија је смањена. Покушајте да избегавате јак стрес и велика физичка оптерећења. Пазите на сан и исхрану. Проверите ниво стреса и енергије.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Consult specialist. Check your stress and energy levels.  Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>Резерва ваших митохондрија је ниска. Да бисте избегли негативне последице, морате пронаћи узрок. Посаветујте се са стручњаком. Проверите ниво стреса и енергије. Обавите општи преглед телесног стања. Обратите пажњу на болове, умор и друге симптоме.</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Енергетска резерва</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Одступање</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назив</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Органи</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Зуб</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Меридијани</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Пршљенови</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Начин живота</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;by the Lumetra lifestyle team&lt;/i&gt;</source>
        <translation>Закључци и препоруке о начину живота&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;од тима Lumetra за начин живота&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Следеће сфере вашег живота треба кориговати:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Ваш начин живота је идеалан! Како сте то постигли? Поделите своје тајне са другима.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Ваш начин живота је готово идеалан. Одушевљени смо!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Имате уобичајен начин живота, али има простора за напредак. Можете и боље.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Ваш начин живота је уобичајен, али можете и боље!</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Низак</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Нормалан</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Висок</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>Ниво енергије: %1</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Стрес</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Баланс симпатикус/парасимпатикус</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Отпорност</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>Енергетска резерва</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Summary</source>
        <translation>Резиме</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Извештај</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Прсти</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Прикажи оригиналну слику</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Енергетска палета</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастна палета</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информације</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Сачувај све слике</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакре</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva</source>
        <translation>За индивидуалну музику потребан вам је Restiva</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Прикажи уравнотежени приказ</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Приказ у боји</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Нервни центри</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Динамика</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Баланс јин – јанг</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Лева страна</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Десна страна</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Меридијан</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Ниска&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Снижена&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Оптимална&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Повишена&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Висока&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доше</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Начин живота</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Енеаграм</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Зуби</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Пршљенови</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Дијаграм површине</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Енергетски дијаграм</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Прикажи оптимални дијаграм површине</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Прикажи оптимални енергетски дијаграм</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Прикажи дијаграм површине</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Енергетски баланс</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Енергија органа</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Органи и системи</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Анализа енергетског скенирања</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Препоруке</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Биоритмови</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Енергетско поље</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализа</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Дијаграми</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Јин Јанг</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Производи</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Извези</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>Пређите мишем да бисте видели опис</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>Како тумачити?</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Прошири</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Стрес</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Датотека није могла да се запише.</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(параметри)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;The palette button in the top left corner of that pop-up window shows the raw image in grey scale. This mode has 256 grades and is more informative for visual analysis than the coloured mode, which has only 10 grades.</source>
        <translation>Стварну расподелу сектора на сваком прсту видећете кликом на било који прст – отвориће се искачући прозор.&lt;br&gt;&lt;br&gt;Дугме палете у горњем левом углу тог прозора приказује необрађену слику у нијансама сиве. Овај режим има 256 нивоа и за визуелну анализу је информативнији од режима у боји, који има само 10 нивоа.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is a projection of the sectors of the finger images; it is not an aura. The colours are artificial: the actual glow is grey scale. The raw images are on the &quot;Fingers&quot; tab (click a finger and choose the grey scale mode). They serve for structural analysis and for comparison with the manual &quot;Types of Lumeq/Vorx images&quot;, which you can request from your local Lumetra distributor.</source>
        <translation>Ова картица служи за визуелну процену сјаја ради откривања неуобичајених емисија.&lt;br&gt;&lt;br&gt;Светлост око модела тела је пројекција сектора слика прстију, а не аура. Боје су вештачке: стварни сјај је у нијансама сиве. Необрађене слике налазе се на картици „Прсти“ (кликните на прст и изаберите режим сиве скале). Служе за структурну анализу и за поређење са приручником „Types of Lumeq/Vorx images“, који можете затражити од локалног дистрибутера производа Lumetra.</translation>
    </message>
    <message>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;By TCM 6 meridians have acupuncture points on the hands and 6 on the feet, while the sector diagram is based on Su-Jok. This tab builds a bridge between the two and analyses the TCM meridians through Su-Jok points. Meridians with only one corresponding sector on the hands have no balance.&lt;br&gt;&lt;br&gt;Two parameters are shown:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energy&lt;/i&gt; – the average energy of the meridian&apos;s sectors;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Balance&lt;/i&gt; – the difference between the left and the right sectors, in %.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>Програм „Јин Јанг“ обухвата 12 енергетских меридијана традиционалне кинеске медицине (ТКМ).&lt;br&gt;&lt;br&gt;Према ТКМ, 6 меридијана има акупунктурне тачке на рукама, а 6 на стопалима, док се дијаграм сектора заснива на Су-Ђоку. Ова картица повезује та два система и анализира меридијане ТКМ преко Су-Ђок тачака. Меридијани са само једним одговарајућим сектором на рукама немају баланс.&lt;br&gt;&lt;br&gt;Приказана су два параметра:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Енергија&lt;/i&gt; – просечна енергија сектора меридијана;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Баланс&lt;/i&gt; – разлика између левих и десних сектора, у %.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>More than 30 years of research and application of Vorx technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.&lt;br&gt;&lt;br&gt;Six key areas of life affect the energy state most: &lt;ul&gt;&lt;li&gt;nutrition;&lt;/li&gt;&lt;li&gt;sleeping regime;&lt;/li&gt;&lt;li&gt;hormonal (sexual) activity;&lt;/li&gt;&lt;li&gt;environment;&lt;/li&gt;&lt;li&gt;physical activity (dan tien state);&lt;/li&gt;&lt;li&gt;psychology / state of consciousness.&lt;/li&gt;&lt;/ul&gt;Each area is linked to organs, systems and integral parameters. Click a sphere to see its description.&lt;br&gt;&lt;br&gt;The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>Више од 30 година истраживања и примене технологије Vorx показало је да огромна већина људи има слична одступања у енергетском стању органа и система, непосредно повезана са начином живота.&lt;br&gt;&lt;br&gt;На енергетско стање највише утиче шест кључних области живота: &lt;ul&gt;&lt;li&gt;исхрана;&lt;/li&gt;&lt;li&gt;режим спавања;&lt;/li&gt;&lt;li&gt;хормонска (сексуална) активност;&lt;/li&gt;&lt;li&gt;животна средина;&lt;/li&gt;&lt;li&gt;физичка активност (стање дан тјена);&lt;/li&gt;&lt;li&gt;психологија / стање свести.&lt;/li&gt;&lt;/ul&gt;Свака област је повезана са органима, системима и интегралним параметрима. Кликните на сферу да бисте видели њен опис.&lt;br&gt;&lt;br&gt;Табела испод приказује норме за сваку област живота:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Enneagram of Personality in Lumetra&lt;br&gt;&lt;br&gt;The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.&lt;br&gt;&lt;br&gt;The word comes from the Greek &lt;i&gt;ennea&lt;/i&gt; (nine) and &lt;i&gt;gramma&lt;/i&gt; (something written or drawn). The types form three centres of intelligence:&lt;ul&gt;&lt;li&gt;heart types 2, 3, 4 (emotional);&lt;/li&gt;&lt;li&gt;head types 5, 6, 7 (intellectual);&lt;/li&gt;&lt;li&gt;body types 8, 9, 1 (instinctual).&lt;/li&gt;&lt;/ul&gt;The analysis focuses on the seven types 1 to 7.</source>
        <translation>Енеаграм личности у програму Lumetra&lt;br&gt;&lt;br&gt;Енеаграм је систем типологије личности који људе сврстава у девет различитих типова, од којих сваки има своје кључне мотиве, страхове, жеље и обрасце понашања.&lt;br&gt;&lt;br&gt;Реч потиче од грчких речи &lt;i&gt;ennea&lt;/i&gt; (девет) и &lt;i&gt;gramma&lt;/i&gt; (нешто написано или нацртано). Типови чине три центра интелигенције:&lt;ul&gt;&lt;li&gt;типови срца 2, 3, 4 (емоционални);&lt;/li&gt;&lt;li&gt;типови главе 5, 6, 7 (интелектуални);&lt;/li&gt;&lt;li&gt;типови тела 8, 9, 1 (инстинктивни).&lt;/li&gt;&lt;/ul&gt;Анализа се усредсређује на седам типова, од 1 до 7.</translation>
    </message>
    <message>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.&lt;br&gt;&lt;br&gt;Rooted in Eastern medicine and acupuncture, such charts link each tooth to organs through the meridians and the nervous system. They are not diagnostic tools: an infection or imbalance of an organ may show in its tooth, and the reverse.</source>
        <translation>Веза између оралног здравља и остатка тела често се приказује табелом зуба и органа или меридијана.&lt;br&gt;&lt;br&gt;Такве табеле потичу из источне медицине и акупунктуре и повезују сваки зуб са органима преко меридијана и нервног система. Оне нису дијагностичко средство: инфекција или неравнотежа органа може се показати на његовом зубу, и обрнуто.</translation>
    </message>
    <message>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.&lt;br&gt;&lt;br&gt;Acupuncture points correspond to spinal nerve segments through somatic-visceral reflexes: each organ is connected to specific spinal segments, and points near a vertebra may affect the organs innervated there. So each vertebra is linked to points and organs, and this tab links the organ energies to the vertebrae. The Energy norms are the same as on all other tabs.</source>
        <translation>Према ТКМ и неким савременим дисциплинама интегративне медицине, пршљенови, нерви и акупунктурне тачке/меридијани међусобно су повезани.&lt;br&gt;&lt;br&gt;Акупунктурне тачке одговарају сегментима кичмених нерава преко соматско-висцералних рефлекса: сваки орган је повезан са одређеним кичменим сегментима, а тачке у близини пршљена могу утицати на органе које он инервише. Тако је сваки пршљен повезан са тачкама и органима, а ова картица повезује енергије органа са пршљеновима. Норме енергије су исте као на свим осталим картицама.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;A disbalance between the left and the right diagram may mean a temporary reaction to stress, recovery or a beginning illness. More problematic sectors on the right diagram point to problems on the conscious level, more on the left to problems on the subconscious level.&lt;br&gt;&lt;br&gt;The HS parameter (Integral Area) equals the average value of the diagram:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Very Low Integral Area&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low Integral Area&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Normal Integral Area&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High Integral Area&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very High Integral Area&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>Вредност за сваки орган и систем заснива се на параметру „Површина“ сјаја: односу сјаја прста и сјаја калибрационог цилиндра.&lt;br&gt;&lt;br&gt;Дисбаланс између левог и десног дијаграма може значити привремену реакцију на стрес, опоравак или почетак болести. Више проблематичних сектора на десном дијаграму указује на проблеме на свесном нивоу, а више на левом на проблеме на подсвесном нивоу.&lt;br&gt;&lt;br&gt;Параметар HS (интегрална површина) једнак је просечној вредности дијаграма:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Веома ниска интегрална површина&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Ниска интегрална површина&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Нормална интегрална површина&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Висока интегрална површина&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Веома висока интегрална површина&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are those of the &quot;Balance&quot; and &quot;Organs energy&quot; tabs. Compare the left and the right diagram as on the area diagram: a disbalance may mean a temporary reaction to stress, recovery, a beginning illness, or problems on the conscious (right) or subconscious (left) level. Look for the highest and the lowest organs, and compare scans in the compare mode.&lt;br&gt;&lt;br&gt;The «Show Area diagram» button overlays both diagrams to find the biggest and the smallest (or negative) gaps.&lt;br&gt;&lt;br&gt;The Energy Reserve percentage is experimental and has no norms yet.</source>
        <translation>Вредност за сваки орган и систем заснива се на параметру „Енергија“ (површина * интензитет * корекциони коефицијент).&lt;br&gt;&lt;br&gt;Вредности су исте као на картицама „Баланс“ и „Енергија органа“. Упоредите леви и десни дијаграм као на дијаграму површине: дисбаланс може значити привремену реакцију на стрес, опоравак, почетак болести или проблеме на свесном (десно) или подсвесном (лево) нивоу. Потражите органе са највишим и најнижим вредностима и упоредите скенирања у режиму поређења.&lt;br&gt;&lt;br&gt;Дугме „Прикажи дијаграм површине“ преклапа оба дијаграма како бисте пронашли највећа и најмања (или негативна) одступања.&lt;br&gt;&lt;br&gt;Проценат енергетске резерве је експериментални и још нема норме.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands.&lt;br&gt;&lt;br&gt;Dimmed columns mean an imbalance below 20% (normal), highlighted columns an imbalance over 20%. A temporary imbalance is a normal adaptation: look for columns that are imbalanced in several scans (one scan in four may be a temporary adaptation). An imbalance over 40% is significant even in one scan (its value is on the &quot;Organs energy&quot; tab).&lt;br&gt;&lt;br&gt;&lt;i&gt;Hint:&lt;/i&gt; concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>Листа органа и система који имају секторе на обе руке.&lt;br&gt;&lt;br&gt;Затамњени стубићи означавају дисбаланс испод 20% (нормално), истакнути дисбаланс изнад 20%. Привремени дисбаланс је нормална адаптација: тражите стубиће који су у дисбалансу у више скенирања (једно скенирање од четири може бити привремена адаптација). Дисбаланс изнад 40% значајан је и у једном скенирању (његова вредност је на картици „Енергија органа“).&lt;br&gt;&lt;br&gt;&lt;i&gt;Савет:&lt;/i&gt; усредсредите се на највише 3 органа са највећим дисбалансом.</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;&lt;br&gt;The values equal those of the &quot;Balance&quot; tab and the &quot;Energy reserve&quot; diagrams, plus the averages of the systems. The left square shows the Energy, the right square the Balance; the values follow the name in brackets in the same order. Most digestive organs have sectors on one hand only and therefore show the Energy alone.</source>
        <translation>Потпуна листа органа и система са одговарајућим нивоима енергије и баланса.&lt;br&gt;&lt;br&gt;Вредности су једнаке онима на картици „Баланс“ и на дијаграмима „Енергетска резерва“, уз просеке система. Леви квадрат приказује енергију, десни баланс; вредности следе иза назива у заградама, истим редоследом. Већина органа за варење има секторе само на једној руци, па приказује само енергију.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.&lt;br&gt;&lt;br&gt;Without a date of birth on the card the Biorhythms tab is not shown. Each cycle has its own wavelength. You can choose the months of the forecast. Days when all three cycles are at the bottom may be difficult for the person.</source>
        <translation>Овај графикон зависи од датума рођења, јер се сва 3 биоритма – физички, емоционални и интелектуални – израчунавају од тог датума.&lt;br&gt;&lt;br&gt;Без датума рођења на картици картица „Биоритмови“ се не приказује. Сваки циклус има своју таласну дужину. Можете изабрати месеце прогнозе. Дани када су сва три циклуса на дну могу бити тешки за особу.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Учитавање...</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Сачувај музику</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(музика)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3 датотеке (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Прављење музике на основу поравнања овог центра</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Прављење музике на основу поравнања ове чакре</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(производи)</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Органи</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Зуб</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Скупи</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>сервер</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Преузимање није успело: %1</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(енергетско поље)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG датотеке (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>Слика није могла да се сачува:
%1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Сачувај енергетско поље</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(дијаграм површине)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(енергетски дијаграм)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(баланс %1)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(енергија органа)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(јин јанг)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(биоритмови)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(прсти)</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(баланс органа)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Изаберите фасциклу за чување слика</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Следеће слике нису могле да се сачувају:
%1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(Закључци)</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Lumetra parameters and characterizes the level of physiological stress.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Calm&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Increased&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very high&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Excessive&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy of the whole body:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Decreased&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Heightened&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Balance sympathetic/parasympathetic&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; Joules) – the energy difference of the left and the right side:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Medium&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Resilience&lt;/b&gt; – the ability to recover after stress:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy Reserve&lt;/b&gt; – the energy the body can draw on:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;low level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;lowered level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;averaged level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;normal level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;high level&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;&lt;b&gt;Индекс стреса&lt;/b&gt; израчунава се на основу скупа параметара програма Lumetra и описује ниво физиолошког стреса.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Смирено&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Оптимално&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Повишено&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Високо&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Веома високо&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Прекомерно&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Енергија&lt;/b&gt; – енергија целог тела:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Ниска&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Смањена&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Оптимална&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Повишена&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Висока&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Баланс симпатикус/парасимпатикус&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; J) – разлика енергије леве и десне стране:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Оптималан&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Умерен&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Висок&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Отпорност&lt;/b&gt; – способност опоравка после стреса:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Оптимална&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Ниска&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Енергетска резерва&lt;/b&gt; – енергија на коју тело може да се ослони:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;низак ниво&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;снижен ниво&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;просечан ниво&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;нормалан ниво&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;висок ниво&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>Енергетска резерва* %1%</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>За индивидуалну музику потребан вам је Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>Partner products</source>
        <translation>Производи партнера</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <source>Reformer</source>
        <translation>Реформатор</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Помагач</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>Постигач</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>Индивидуалиста</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Истраживач</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>Ентузијаста</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>Миротворац</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>Лојалиста</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>Изазивач</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Reformer is moved by a deep wish to be good, to live with integrity and to set right what is wrong. At its core lies the fear of being corrupt, flawed or blameworthy, so it holds itself to high standards and watches its own impulses closely. Its energy is associated with the root centre, the base of stability, security and groundedness: when this centre is steady, the Reformer&apos;s ideals rest on firm ground instead of on constant effort.</source>
        <translation>&lt;b&gt;Тип 1 – Реформатор&lt;/b&gt;&lt;br&gt;&lt;br&gt;Реформатора покреће дубока жеља да буде добар, да живи честито и да исправи оно што није у реду. У његовој сржи лежи страх да ће бити искварен, мањкав или крив, па себи поставља високе стандарде и пажљиво мотри на сопствене пориве. Његова енергија повезана је са кореним центром, основом стабилности, сигурности и уземљености: када је овај центар постојан, идеали Реформатора почивају на чврстом тлу уместо на непрекидном напору.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Helper is moved by the wish to be loved and to feel needed, and it reaches out to people with warmth, attention and practical care. Its core fear is to be unwanted or unworthy of love for its own sake, so it may measure its value by what it gives. Its energy is associated with the heart centre, the place of love, compassion and connection: when this centre is open in both directions, giving and receiving flow with the same ease.</source>
        <translation>&lt;b&gt;Тип 2 – Помагач&lt;/b&gt;&lt;br&gt;&lt;br&gt;Помагача покреће жеља да буде вољен и да се осећа потребним, па људима прилази с топлином, пажњом и практичном бригом. Његов најдубљи страх је да неће бити жељен или да није вредан љубави сам по себи, па своју вредност може мерити оним што даје. Његова енергија повезана је са срчаним центром, местом љубави, саосећања и повезаности: када је овај центар отворен у оба смера, давање и примање теку подједнако лако.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Achiever is moved by the wish to be valuable, admired and successful, and it has a rare gift for setting goals and reaching them. Its core fear is to be worthless without its accomplishments, so it can come to confuse who it is with what it does. Its energy is associated with the solar plexus, the centre of personal power, confidence and self-esteem: when this centre is healthy, drive comes from genuine worth rather than from the need for recognition.</source>
        <translation>&lt;b&gt;Тип 3 – Постигач&lt;/b&gt;&lt;br&gt;&lt;br&gt;Постигача покреће жеља да буде вредан, цењен и успешан, и има редак дар да поставља циљеве и остварује их. Његов најдубљи страх је да без својих достигнућа ништа не вреди, па може почети да поистовећује оно што јесте с оним што ради. Његова енергија повезана је са соларним плексусом, центром личне снаге, самопоуздања и самопоштовања: када је овај центар здрав, полет извире из истинске вредности, а не из потребе за признањем.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Individualist is moved by the wish to find its true identity and to live a life of meaning and beauty. Its core fear is to have no significance of its own, to be ordinary or to lack something that others seem to have. Its energy is associated with the throat centre, the centre of authentic self-expression, communication and truth-telling: when this centre flows freely, deep feelings find words, art and honest conversation instead of staying locked inside.</source>
        <translation>&lt;b&gt;Тип 4 – Индивидуалиста&lt;/b&gt;&lt;br&gt;&lt;br&gt;Индивидуалисту покреће жеља да пронађе свој истински идентитет и да живи живот испуњен смислом и лепотом. Његов најдубљи страх је да нема сопствени значај, да је обичан или да му недостаје нешто што други као да имају. Његова енергија повезана је са грленим центром, центром аутентичног самоизражавања, комуникације и искрености: када овај центар слободно тече, дубока осећања налазе пут до речи, уметности и искреног разговора уместо да остану закључана унутра.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Investigator is moved by the wish to understand the world and to be capable and competent in it. Its core fear is to be helpless, overwhelmed or intruded upon, so it guards its time, energy and privacy with care. Its energy is associated with the brow centre, the centre of insight, perception and inner knowledge: when this centre is clear, keen observation matures into wisdom that can be shared and applied rather than kept at a safe distance.</source>
        <translation>&lt;b&gt;Тип 5 – Истраживач&lt;/b&gt;&lt;br&gt;&lt;br&gt;Истраживача покреће жеља да разуме свет и да у њему буде способан и стручан. Његов најдубљи страх је да буде беспомоћан, преоптерећен или угрожен туђим упадом, па брижљиво чува своје време, енергију и приватност. Његова енергија повезана је са чеоним центром, центром увида, опажања и унутрашњег знања: када је овај центар бистар, оштро запажање сазрева у мудрост која се може поделити и применити уместо да остане на безбедној удаљености.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Loyalist is moved by the wish for security, support and guidance, and it gives great commitment to the people and groups it trusts. Its core fear is to be left without support, alone in an unpredictable world, so it scans ahead for what could go wrong. Its energy is associated with the root centre in its aspect of basic trust, security and safety: when this foundation is firm, vigilance relaxes into calm confidence in oneself and in life.</source>
        <translation>&lt;b&gt;Тип 6 – Лојалиста&lt;/b&gt;&lt;br&gt;&lt;br&gt;Лојалисту покреће жеља за сигурношћу, подршком и смерницама, и он се снажно посвећује људима и групама којима верује. Његов најдубљи страх је да ће остати без подршке, сам у непредвидивом свету, па унапред мотри шта би могло да крене наопако. Његова енергија повезана је са кореним центром у смислу основног поверења, сигурности и заштићености: када је овај темељ чврст, будност се опушта у мирно поверење у себе и у живот.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Enthusiast is moved by the wish to be happy, satisfied and free, and it meets life with curiosity, humour and a quick, inventive mind. Its core fear is to be deprived, trapped or stuck in pain, so it keeps many options open and moves on when things become heavy. Its energy is associated with the sacral centre, the centre of pleasure, spontaneity, creativity and emotional fluidity: when this centre is balanced, joy becomes deep and lasting rather than restless.</source>
        <translation>&lt;b&gt;Тип 7 – Ентузијаста&lt;/b&gt;&lt;br&gt;&lt;br&gt;Ентузијасту покреће жеља да буде срећан, задовољан и слободан, па живот дочекује радозналошћу, хумором и брзим, домишљатим умом. Његов најдубљи страх је да буде ускраћен, заробљен или заглављен у болу, па држи многе могућности отвореним и иде даље када ствари постану тешке. Његова енергија повезана је са сакралним центром, центром ужитка, спонтаности, креативности и емоционалне флексибилности: када је овај центар у равнотежи, радост постаје дубока и трајна, а не немирна.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Challenger is moved by the wish to protect itself and those it cares for, and to stay in charge of its own life. Its core fear is to be harmed, controlled or at the mercy of others, so it meets the world with directness and strength. Its energy is associated with the solar plexus in its aspect of will, autonomy and assertive energy: when this centre is balanced, raw power becomes steady, generous leadership that makes room for others.</source>
        <translation>&lt;b&gt;Тип 8 – Изазивач&lt;/b&gt;&lt;br&gt;&lt;br&gt;Изазивача покреће жеља да заштити себе и оне до којих му је стало, и да задржи управу над сопственим животом. Његов најдубљи страх је да буде повређен, контролисан или препуштен туђој милости, па свету прилази отворено и снажно. Његова енергија повезана је са соларним плексусом у смислу воље, самосталности и асертивности: када је овај центар у равнотежи, сирова снага постаје постојано, великодушно вођство које оставља простор другима.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Peacemaker is moved by the wish for inner stability and peace of mind, and for harmony with the people and the world around it. Its core fear is loss and separation, so it tends to avoid conflict and to blend with the wishes of others. Its energy is associated with the crown centre, the centre of unity, transcendence and spiritual peace: when this centre is awake, the Peacemaker&apos;s calm is alive and present rather than a way of falling asleep to itself.</source>
        <translation>&lt;b&gt;Тип 9 – Миротворац&lt;/b&gt;&lt;br&gt;&lt;br&gt;Миротворца покреће жеља за унутрашњом стабилношћу и душевним миром, и за складом с људима и светом око себе. Његов најдубљи страх су губитак и раздвајање, па избегава сукобе и стапа се са жељама других. Његова енергија повезана је са теменим центром, центром јединства, трансценденције и духовног мира: када је овај центар будан, мир Миротворца је жив и присутан, а не начин да заспи за самог себе.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the inner critic takes over. The Reformer becomes rigid and demanding, first with itself and then with everyone nearby, and small mistakes feel like proof of failure. Anger is rarely shown openly; it is held back behind politeness and self-control and tends to settle in the body as tension in the jaw, shoulders and lower back. Work turns into an endless list of corrections, rest feels undeserved, and pleasure is put off until everything is perfect, which never happens. It may lecture others or insist on one right way, and then feel lonely behind its own standards. Grounding helps a great deal here: slow walks, time barefoot on the earth and a steady daily routine that includes real breaks. Allowing something to be good enough, naming frustration calmly before it hardens into resentment and treating oneself with the patience one would offer a friend let the energy settle and flow again.</source>
        <translation>Када је енергија овог типа блокирана или преактивна, унутрашњи критичар преузима контролу. Реформатор постаје крут и захтеван, најпре према себи, а затим према свима око себе, а ситне грешке доживљава као доказ неуспеха. Бес ретко показује отворено; задржава га иза учтивости и самоконтроле, па се он таложи у телу као напетост у вилици, раменима и доњем делу леђа. Рад се претвара у бесконачан списак исправки, одмор делује незаслужено, а задовољство се одлаже док све не буде савршено, што се никада не догоди. Може да држи придике другима или да инсистира на једином исправном начину, а онда се осећа усамљено иза сопствених мерила. Уземљење овде много помаже: споре шетње, време проведено босих ногу на земљи и постојана дневна рутина са правим паузама. Када допусти да нешто буде довољно добро, мирно именује фрустрацију пре него што се стврдне у огорченост и према себи се односи са стрпљењем какво би пружио пријатељу, енергија се смирује и поново тече.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, giving stops being free. The Helper begins to give in order to be loved, anticipates everyone&apos;s needs except its own and quietly keeps count of what it has done. When the care is not returned or noticed, hurt and resentment grow, sometimes voiced as complaints or gentle pressure, sometimes swallowed until they turn into exhaustion. It finds it hard to say no, to ask for help or to accept a compliment, and its sense of worth rises and falls with other people&apos;s moods. The chest may feel tight and the breath shallow, and tiredness builds up because its own rest always comes last. Balance starts with turning some of the attention inward: noticing one&apos;s own needs each day, receiving help without repaying it at once and setting kind but clear limits. Care that includes oneself is more honest and lasts longer.</source>
        <translation>Када је енергија овог типа блокирана или преактивна, давање престаје да буде слободно. Помагач почиње да даје како би био вољен, предвиђа свачије потребе осим својих и тихо води рачуна о свему што је учинио. Када његова брига није узвраћена или примећена, расту повређеност и огорченост, понекад изречене као приговори или благ притисак, понекад прогутане док се не претворе у исцрпљеност. Тешко му је да каже не, да затражи помоћ или да прихвати комплимент, а осећај сопствене вредности расте и пада с расположењем других. Груди могу бити стегнуте, дах плитак, а умор се гомила јер његов одмор увек долази последњи. Равнотежа почиње тиме што део пажње усмери ка себи: да сваког дана примети сопствене потребе, прихвати помоћ без журбе да је одмах врати и постави љубазне, али јасне границе. Брига која укључује и њега самог искренија је и траје дуже.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Achiever identifies with its results and its image. Days fill with tasks, targets and comparison, and the inner question changes from how it feels to how it looks. It can work past every sign of tiredness, skip meals and sleep, and adapt itself to whatever seems to earn approval, until it loses touch with its real feelings and wishes. A pause may feel threatening, so rest is treated as wasted time, and success brings less satisfaction than expected. Competitiveness can push people away. A blocked solar plexus may show the opposite way, as low confidence, procrastination and a fear of being seen. It helps to slow the pace on purpose, to keep some time each week free of goals and to ask regularly what one truly wants rather than what would impress. Being valued for who one is, not for what one achieves, restores the inner fire.</source>
        <translation>Када је енергија овог типа блокирана или преактивна, Постигач се поистовећује са својим резултатима и својим имиџом. Дани се пуне задацима, циљевима и поређењем, а унутрашње питање се мења из „како се осећам“ у „како изгледам“. Може да ради преко сваког знака умора, да прескаче оброке и сан и да се прилагођава свему што изгледа да доноси одобравање, све док не изгуби везу са својим правим осећањима и жељама. Пауза може деловати претеће, па се одмор сматра изгубљеним временом, а успех доноси мање задовољства него што је очекивао. Такмичарски дух може да удаљи људе. Блокиран соларни плексус може се показати и на супротан начин, као слабо самопоуздање, одуговлачење и страх да буде виђен. Помаже да намерно успори темпо, да сваке недеље сачува мало времена без циљева и да се редовно пита шта заиста жели, а не шта би оставило утисак. Када га цене због онога што јесте, а не због онога што постиже, унутрашња ватра се обнавља.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Individualist turns inward and becomes absorbed in its moods. It may feel misunderstood and different from everyone, long for what seems to be missing and compare its life with the lives of others. Feelings are replayed rather than expressed, and everyday tasks seem flat next to the inner drama. The throat may feel tight and words do not come, or they come out in sudden, dramatic bursts. Withdrawal protects it from being hurt, but it also deepens loneliness and melancholy, and creative work may stop because nothing feels authentic enough. Balance returns through simple, honest expression: saying plainly what one feels, writing, singing or humming, and creating something small every day without judging it. Gentle routines and time in nature help the heart feel at home in ordinary life again.</source>
        <translation>Када је енергија овог типа блокирана или преактивна, Индивидуалиста се окреће ка унутра и утапа у своја расположења. Може се осећати несхваћеним и другачијим од свих, чезнути за оним што му се чини да недостаје и поредити свој живот са животима других. Осећања се изнова проживљавају уместо да се изразе, а свакодневни послови делују бледо поред унутрашње драме. Грло може бити стегнуто и речи не долазе, или излазе у изненадним, драматичним налетима. Повлачење га штити од повреда, али и продубљује усамљеност и меланхолију, а стваралачки рад може да стане јер ништа не делује довољно аутентично. Равнотежа се враћа кроз једноставно, искрено изражавање: да отворено каже шта осећа, да пише, пева или певуши и да сваког дана створи нешто мало, не судећи о томе. Благе рутине и време у природи помажу срцу да се поново осећа као код куће у обичном животу.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Investigator retreats into the mind. It collects information, analyses and prepares, yet hesitates to act, as if it could never know enough to begin. Time, energy and feelings are rationed, and contact with people may feel like a demand on limited reserves. It can become detached or secretive, lose touch with the body and forget to eat, move or sleep on time. Thoughts keep circling late into the night, and the head feels heavy while the rest of the body feels distant. When the brow centre is overloaded, insight turns into overthinking; when it is blocked, the inner sense of direction becomes clouded. Helpful steps are practical and physical: regular movement, simple meals at fixed times, quiet periods without screens and sharing an idea with a trusted person before it feels finished.</source>
        <translation>Када је енергија овог типа блокирана или преактивна, Истраживач се повлачи у ум. Прикупља информације, анализира и припрема се, али оклева да делује, као да никада не би могао знати довољно да почне. Време, енергију и осећања распоређује штедљиво, а контакт с људима може доживети као захтев према ограниченим резервама. Може постати одвојен или тајновит, изгубити везу с телом и заборавити да на време једе, креће се или спава. Мисли круже до дубоко у ноћ, глава је тешка, а остатак тела делује далеко. Када је чеони центар преоптерећен, увид прелази у претерано размишљање; када је блокиран, унутрашњи осећај за правац постаје замагљен. Корисни кораци су практични и телесни: редовно кретање, једноставни оброци у стално време, мирни периоди без екрана и дељење неке идеје с особом од поверења пре него што делује довршено.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Loyalist&apos;s vigilance turns into anxiety. It imagines what could go wrong, checks and rechecks, and looks for certainty in rules, authorities or other people, only to doubt them in turn. Trust and suspicion alternate quickly, so it may cling to support one day and rebel against it the next. Decisions are postponed while the mind keeps asking for reassurance that never quite arrives. The body lives on alert: the belly is tense, sleep is light and the legs may feel restless, as if the ground were not steady. Such constant worry is tiring for the person and for those close to it. Balance starts with the body and the present moment: slow breathing into the belly, feeling the feet on the floor and a predictable daily rhythm. Small decisions taken on one&apos;s own judgement, and noticing how often things turned out well, rebuild trust step by step.</source>
        <translation>Када је енергија овог типа блокирана или преактивна, будност Лојалисте прелази у анксиозност. Замишља шта би могло поћи наопако, проверава па поново проверава и тражи извесност у правилима, ауторитетима или другим људима, само да би и у њих онда посумњао. Поверење и сумња брзо се смењују, па се једног дана може чврсто држати подршке, а већ сутрадан се против ње побунити. Одлуке се одлажу, док ум непрестано тражи уверавање које никако да стигне. Тело живи у стању узбуне: стомак је напет, сан лак, а ноге могу бити немирне, као да тло није стабилно. Таква стална брига исцрпљује и њега и оне који су му блиски. Равнотежа почиње телом и садашњим тренутком: спорим дисањем у стомак, осећајем стопала на поду и предвидивим дневним ритмом. Мале одлуке донете по сопственом суду и примећивање колико су често ствари добро испале корак по корак обнављају поверење.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Enthusiast runs from one experience to the next. Plans multiply, attention scatters, and projects are dropped as soon as something more exciting appears. Boredom and sadness are avoided through constant stimulation: more activity, more entertainment, more plans for the future. Beneath the cheerful surface, restlessness grows, and commitments may feel like traps. The body can be overstimulated and tired at the same time, with irregular sleep and early signs of fatigue ignored. When the sacral centre is blocked instead, joy and creativity go flat and life feels dull. Balance comes from staying with one thing long enough to feel it fully: finishing what was started, allowing quiet evenings, noticing feelings without escaping them and savouring simple pleasures slowly. Depth, not quantity, brings the satisfaction it is looking for.</source>
        <translation>Када је енергија овог типа блокирана или преактивна, Ентузијаста јури од једног искуства до другог. Планови се множе, пажња се расипа, а пројекти се напуштају чим се појави нешто узбудљивије. Досаду и тугу избегава сталним подстицајима: више активности, више забаве, више планова за будућност. Испод ведре површине расте немир, а обавезе могу деловати као замке. Тело може истовремено бити пренадражено и уморно, са неуредним сном и занемареним првим знацима исцрпљености. Када је сакрални центар, напротив, блокиран, радост и креативност се гасе, а живот делује досадно. Равнотежа долази када остане уз једну ствар довољно дуго да је у потпуности осети: да заврши оно што је започео, допусти себи мирне вечери, примећује осећања не бежећи од њих и полако ужива у једноставним задовољствима. Дубина, а не количина, доноси задовољство које тражи.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Challenger&apos;s strength turns into control. It pushes harder, confronts quickly and finds it difficult to accept limits, whether set by others or by its own body. Anger flares easily and vulnerability hides behind toughness, so people nearby may feel overpowered rather than protected. It may take on too much, ignore tiredness and treat rest as weakness, living in constant readiness to fight. Excess may appear in work, food or other habits, as if intensity were the only way to feel alive. When the will is blocked instead, it feels powerless, and the unused energy turns into irritation. Balance returns when strength is used with awareness: pausing before reacting, channelling intensity into physical activity and allowing trusted people to see softer feelings and to help. Protecting rather than dominating restores the generous heart behind its power.</source>
        <translation>Када је енергија овог типа блокирана или преактивна, снага Изазивача прелази у контролу. Притиска јаче, брзо улази у сукоб и тешко прихвата границе, било да их постављају други или његово сопствено тело. Бес лако плане, а рањивост се крије иза чврстине, па се људи око њега могу осећати надјачано, а не заштићено. Може да преузме превише, занемари умор и сматра одмор слабошћу, живећи у сталној спремности за борбу. Претераност се може јавити у послу, храни или другим навикама, као да је интензитет једини начин да се осети живим. Када је, напротив, блокирана воља, осећа се немоћно, а неискоришћена енергија прелази у раздражљивост. Равнотежа се враћа када снагу користи свесно: да застане пре него што реагује, усмери интензитет у физичку активност и допусти људима од поверења да виде његова нежнија осећања и да му помогну. Када штити уместо да доминира, обнавља се великодушно срце иза његове снаге.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked, the Peacemaker falls asleep to itself. It avoids conflict by agreeing, postpones its own priorities and fills the day with routine or small distractions instead of what truly matters. It may lose touch with its wishes, opinions and even its anger, which then comes out as quiet stubbornness. Inertia sets in: the body feels heavy, getting started is hard, and time passes without a sense of direction. Outer calm hides inner numbness, and relationships stay pleasant but distant. When the energy is overactive, it may drift into dreams and abstract ideas, far from the body and everyday life. Balance begins with small, concrete steps: naming one personal wish each day and acting on it, moving the body regularly, keeping a simple structure for the day and saying no when something does not fit. Real peace includes oneself.</source>
        <translation>Када је енергија овог типа блокирана, Миротворац заспи за самог себе. Сукобе избегава тако што пристаје, одлаже сопствене приоритете и испуњава дан рутином или ситним разонодама уместо оним што је заиста важно. Може изгубити везу са својим жељама, мишљењима, па чак и са својим бесом, који онда излази као тиха тврдоглавост. Наступа тромост: тело је тешко, тешко је почети, а време пролази без осећаја за правац. Спољашњи мир скрива унутрашњу обамрлост, а односи остају пријатни, али удаљени. Када је енергија преактивна, може одлутати у снове и апстрактне идеје, далеко од тела и свакодневног живота. Равнотежа почиње малим, конкретним корацима: да сваког дана именује једну личну жељу и поступи према њој, да редовно покреће тело, одржава једноставну структуру дана и каже не када му нешто не одговара. Прави мир укључује и њега самог.</translation>
    </message>
    <message>
        <source>In balance, the Reformer is wise, fair and discerning. Its high standards remain, but they are held with patience and humour, and mistakes are seen as part of learning rather than as failures. It acts from a calm sense of purpose, does the right thing without needing to be right, and accepts that people and situations can be imperfect and still good. Its presence is steady and grounded, and others feel they can rely on it. The energy that once went into criticism becomes practical service: it improves what can be improved, lets go of the rest and inspires others by example rather than by correction. Rest and pleasure find their natural place in its day.</source>
        <translation>У равнотежи, Реформатор је мудар, праведан и проницљив. Његови високи стандарди остају, али их носи са стрпљењем и хумором, а грешке види као део учења, а не као неуспехе. Делује из мирног осећаја сврхе, чини оно што је исправно без потребе да увек буде у праву и прихвата да људи и ситуације могу бити несавршени, а ипак добри. Његово присуство је постојано и уземљено, и други осећају да се могу ослонити на њега. Енергија која је некада одлазила у критику постаје практична служба: побољшава оно што се може побољшати, пушта остало и инспирише друге примером, а не исправљањем. Одмор и задовољство налазе своје природно место у његовом дану.</translation>
    </message>
    <message>
        <source>In balance, the Helper loves without conditions. It gives because it wants to, not because it needs something in return, and it can receive care, help and appreciation with the same openness. It knows its own needs and looks after them, so its warmth is steady rather than draining. Its empathy is accurate: it offers what the other person actually needs, which sometimes means stepping back and trusting them to find their own way. Relationships around it become freer and more honest. The heart centre is open in both directions, and compassion reaches itself as naturally as it reaches others, which gives its kindness a quiet, lasting strength.</source>
        <translation>У равнотежи, Помагач воли без услова. Даје зато што то жели, а не зато што му нешто треба заузврат, и бригу, помоћ и захвалност уме да прими с истом отвореношћу. Познаје своје потребе и води рачуна о њима, па је његова топлина постојана, а не исцрпљујућа. Његова емпатија је прецизна: нуди оно што другој особи заиста треба, што понекад значи да се повуче корак уназад и верује да ће она пронаћи свој пут. Односи око њега постају слободнији и искренији. Срчани центар је отворен у оба смера, а саосећање стиже до њега самог једнако природно као до других, што његовој доброти даје тиху, трајну снагу.</translation>
    </message>
    <message>
        <source>In balance, the Achiever is authentic, self-assured and genuinely inspiring. It still enjoys goals and achievements, but it chooses them by its own values and no longer needs them to prove its worth. It can rest without guilt, admit uncertainty and celebrate the success of others as sincerely as its own. Its energy, confidence and practical skill go into projects that matter, and its efficiency serves people rather than image. Others are encouraged to grow by its example. The solar plexus is warm and steady: self-esteem rests on who it is, and its drive comes from a quiet inner fire rather than from the need to be admired.</source>
        <translation>У равнотежи, Постигач је аутентичан, сигуран у себе и истински инспиративан. И даље ужива у циљевима и достигнућима, али их бира према сопственим вредностима и више му не требају да би доказао своју вредност. Уме да се одмори без осећаја кривице, да призна несигурност и да слави туђи успех једнако искрено као свој. Његова енергија, самопоуздање и практична вештина улазе у пројекте који имају смисла, а његова ефикасност служи људима, а не имиџу. Његов пример подстиче друге да расту. Соларни плексус је топао и постојан: самопоштовање почива на ономе што јесте, а полет извире из тихе унутрашње ватре, а не из потребе да буде предмет дивљења.</translation>
    </message>
    <message>
        <source>In balance, the Individualist is creative, emotionally honest and deeply humane. It knows its feelings well and can express them clearly and kindly without being carried away by them. Instead of searching for what is missing, it finds meaning and beauty in ordinary life and in its own experience, including the painful parts. Its sensitivity becomes a gift: it understands the emotions of others and helps them feel seen. It speaks its truth simply, listens with care and turns inner life into art or conversation. The throat centre flows freely, and identity rests on authenticity rather than on being different.</source>
        <translation>У равнотежи, Индивидуалиста је креативан, емоционално искрен и дубоко човечан. Добро познаје своја осећања и уме да их изрази јасно и благо, а да га она не понесу. Уместо да трага за оним што недостаје, проналази смисао и лепоту у обичном животу и у сопственом искуству, укључујући и његове болне делове. Његова осетљивост постаје дар: разуме емоције других и помаже им да се осећају виђенима. Своју истину изговара једноставно, слуша с пажњом и претвара унутрашњи живот у уметност или разговор. Грлени центар слободно тече, а идентитет почива на аутентичности, а не на различитости.</translation>
    </message>
    <message>
        <source>In balance, the Investigator is perceptive, clear-minded and visionary. Its curiosity and capacity for deep concentration lead to real understanding, and it is willing to share what it knows in ways others can use. It feels competent enough to engage with the world and trusts that its energy will be renewed. It stays connected to the body and to people, takes part in life instead of only observing it and acts on its insights. Its calm, objective view helps others see situations more clearly. The brow centre is open and quiet: knowledge turns into wisdom, and inner knowing guides decisions with simple, steady confidence.</source>
        <translation>У равнотежи, Истраживач је проницљив, бистрог ума и визионар. Радозналост и способност дубоке концентрације воде га до стварног разумевања, а спреман је да оно што зна подели на начин који другима користи. Осећа се довољно способним да се ангажује у свету и верује да ће се његова енергија обновити. Остаје повезан с телом и с људима, учествује у животу уместо да га само посматра и делује у складу са својим увидима. Његов миран, објективан поглед помаже другима да јасније сагледају ситуације. Чеони центар је отворен и миран: знање се претвара у мудрост, а унутрашње знање води одлуке с једноставним, постојаним поуздањем.</translation>
    </message>
    <message>
        <source>In balance, the Loyalist is courageous, trustworthy and warm. It has found a secure place within itself, so it can trust its own judgement while staying open to good advice. Its gift for foreseeing problems becomes practical wisdom: it prepares sensibly and then lets go of worry. It is committed to the people and causes it believes in, and it creates cooperation, safety and a sense of belonging around it. Doubt no longer holds it back; it can act even when not everything is certain. The root centre feels firm and settled, the body relaxed and alert, and its loyalty is given freely rather than out of fear of being left alone.</source>
        <translation>У равнотежи, Лојалиста је храбар, поуздан и топао. Пронашао је сигурно место у себи, па може да верује сопственом суду, а да остане отворен за добар савет. Његов дар да предвиди проблеме постаје практична мудрост: разумно се припреми, а затим пусти бригу. Посвећен је људима и циљевима у које верује и око себе ствара сарадњу, сигурност и осећај припадности. Сумња га више не спутава; може да делује и када није све извесно. Корени центар је чврст и смирен, тело опуштено и будно, а његова оданост поклања се слободно, а не из страха да ће остати сам.</translation>
    </message>
    <message>
        <source>In balance, the Enthusiast is joyful, grateful and deeply present. Its curiosity and creativity remain, but they are focused: it can stay with one experience, one person or one project and find richness there. It accepts that life includes difficult feelings and can go through them without running away, which makes its happiness real and lasting. Its many ideas turn into concrete achievements, and its optimism lifts the people around it. It enjoys simple pleasures fully and knows when enough is enough. The sacral centre flows freely: spontaneity and playfulness are balanced by steadiness, and contentment comes from within.</source>
        <translation>У равнотежи, Ентузијаста је радостан, захвалан и дубоко присутан. Његова радозналост и креативност остају, али су усредсређене: уме да остане уз једно искуство, једну особу или један пројекат и да у њима пронађе богатство. Прихвата да живот укључује и тешка осећања и може да прође кроз њих не бежећи, што његову срећу чини стварном и трајном. Његове бројне идеје претварају се у конкретна достигнућа, а његов оптимизам подиже људе око њега. У једноставним задовољствима ужива у потпуности и зна када је доста. Сакрални центар слободно тече: спонтаност и разиграност уравнотежене су постојаношћу, а задовољство долази изнутра.</translation>
    </message>
    <message>
        <source>In balance, the Challenger is generous, protective and big-hearted. Its great strength is used with restraint and for the good of others: it stands up for those who cannot defend themselves and makes room in which people can grow. It is confident enough to show its softer side, to admit mistakes and to let others lead when that is right. Its directness is honest without being harsh, and its presence gives a sense of safety. It respects the limits of its own body and rests when needed. Will and heart work together: autonomy and assertive energy serve a larger purpose, and its leadership is both strong and kind.</source>
        <translation>У равнотежи, Изазивач је великодушан, заштитнички настројен и широког срца. Своју велику снагу користи уздржано и за добро других: стаје у одбрану оних који не могу сами да се одбране и ствара простор у коме људи могу да расту. Довољно је сигуран у себе да покаже своју нежнију страну, призна грешке и препусти другима вођство када је то исправно. Његова непосредност је искрена, али не и груба, а његово присуство улива осећај сигурности. Поштује границе сопственог тела и одмара се када је потребно. Воља и срце раде заједно: самосталност и асертивност служе вишој сврси, а његово вођство је и снажно и благо.</translation>
    </message>
    <message>
        <source>In balance, the Peacemaker is serene, present and fully awake to its own life. Its peace is no longer bought by avoiding conflict; it can hold its own position calmly and still listen to others with real openness. It knows what it wants and acts on it with steady energy, while remaining patient and accepting. People feel at ease with it, and it has a natural gift for bringing different views together. It is connected to the body, to others and to something larger than itself. The crown centre is open, and its calm is alive: unity and spiritual peace are felt in everyday life, not only in quiet moments.</source>
        <translation>У равнотежи, Миротворац је спокојан, присутан и потпуно будан за сопствени живот. Његов мир се више не купује избегавањем сукоба; уме мирно да заступа свој став и да истовремено слуша друге са истинском отвореношћу. Зна шта жели и делује у складу с тим постојаном енергијом, остајући стрпљив и пријемчив. Људи се поред њега осећају опуштено, а има и природан дар да зближи различите погледе. Повезан је с телом, с другима и с нечим већим од себе. Темени центар је отворен, а његов мир је жив: јединство и духовни мир осећају се у свакодневном животу, а не само у тихим тренуцима.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>Одступање</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>рел. јед.</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Површина</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интензитет</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Направљено (трајање)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Направљено</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Последња скенирања</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Експерименти</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Упореди</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Пошаљи...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Пошаљи кориснику</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Избриши</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Филтер</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Филтрирај по датуму</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Филтрирај по типу</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Исеци</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Исеци ради лепљења у другу картицу</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Налепи</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Налепи експеримент</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ознака</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Унесите текст за претрагу...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Додај белешку</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Сачувај измене</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Унесите текст...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Све</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Унесите КОРИСНИЧКО ИМЕ корисника програма %1 коме шаљете експеримент.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Грешка при слању експеримента.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Експеримент је већ послат.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Неважеће корисничко име.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>Експеримент је послат.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Избрисати експеримент?</translation>
    </message>
    <message>
        <source>These experiments are not downloaded yet and were left out: %1</source>
        <translation>Ови експерименти још нису преузети и изостављени су: %1</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Направљено (трајање)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Направљено</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Учитавање...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Грешка при учитавању датотеке експеримента.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Преузимање није успело: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Преузета датотека је оштећена.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Енергетска скенирања</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Од корисника</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Направљено (трајање)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Направљено</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Примљена скенирања</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Before-After</source>
        <translation>Пре и после</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Скенирање медитације</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Грешка при повезивању са сервером. Проверите интернет везу.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>Неважећа повратна вредност.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Опције извоза</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Сектори</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Изабери све</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Поништи избор</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Цела слика</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Изаберите бар један параметар и сектор</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Учитавање слика...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Промени величину слике...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Копирај слику у оставу</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Изаберите слику</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG слике (*.jpg *jpeg)
PNG слике (*.png)</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>Вести</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Прочитај све</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>Цела слика</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Десно око</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Десно уво, нос, максиларни синус</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Вилица, зуби десна страна</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Штитна жлезда, грло, гркљан, душник</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Вилица, зуби лева страна</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Лево уво, нос, максиларни синус</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Лево око</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Мождана зона (кора)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Кичма – вратни део</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Кичма – грудни део</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Кичма – слабински део</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Крсна кост, простата</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Крсна кост</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Тртична кост, мала карлица, простата</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Тртична кост, мала карлица</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Слепо црево</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Црвуљак</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Узлазно дебело црево</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Попречно дебело црево</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Грудна зона, респираторни систем</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Имунски систем</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Жучна кеса</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Јетра</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Десни бубрег</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Кардиоваскуларни систем</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Мождана зона (крвни судови)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Хипофиза</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Штитна жлезда</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Панкреас</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Надбубрежна жлезда</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Урогенитални систем</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Слезина</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Нервни систем</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Хипоталамус</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Епифиза</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Дванаестопалачно црево</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Вито црево</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Респираторни систем</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Млечне жлезде, респираторни систем</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Срце</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Коронарни крвни судови</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Силазно дебело црево</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Сигмоидно црево</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Ректум, простата</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Ректум</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Леви бубрег</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Трбушна зона</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Леви део срца</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Празно црево</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Десни део срца</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Уреди слику</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Уклони слику прста</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>Sector</source>
        <translation>Сектор</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Прст</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Површина (К)</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Енергија (К)</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Површина</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Унутрашња површина</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Унутрашњи шум</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Унутрашњи шум (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интензитет</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Нормирана површина</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>КЕ</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>КФ</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Дужина унутрашње контуре</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Дужина спољашње контуре</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Површина спољашње контуре</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Полупречник унутрашње контуре</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Полупречник спољашње контуре</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Ниво шума</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Почетни угао</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Крајњи угао</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Површина</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Површина (К)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Унутрашња површина</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Унутрашњи шум</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Унутрашњи шум (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интензитет</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Нормирана површина</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>КЕ</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>КФ</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Дужина унутрашње контуре</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Дужина спољашње контуре</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Површина спољашње контуре</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Полупречник унутрашње контуре</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Полупречник спољашње контуре</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Енергија (К)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Почетни индекс контуре</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Крајњи индекс контуре</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Десни палац</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Десни кажипрст</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Десни средњи</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Десни домали</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Десни мали</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Леви палац</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Леви кажипрст</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Леви средњи</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Леви домали</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Леви мали</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Палац десне руке</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Кажипрст десне руке</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Средњи прст десне руке</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Домали прст десне руке</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Мали прст десне руке</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Палац леве руке</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Кажипрст леве руке</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Средњи прст леве руке</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Домали прст леве руке</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Мали прст леве руке</translation>
    </message>
</context>
<context>
    <name>FingerWindows</name>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Датотека %1 није могла да се запише.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Нема слике</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>Опције извештаја</translation>
    </message>
    <message>
        <source>About Lumetra</source>
        <translation>О програму Lumetra</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Начин живота</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Енергетско поље</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Дијаграм површине</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Енергетски дијаграм</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Енергетски баланс</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Нервни центри</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакре</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доше</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Енеаграм</translation>
    </message>
    <message>
        <source>description</source>
        <translation>опис</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Зуби</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Биоритмови</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Јин – јанг меридијани</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Функционално стање органа и система</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Преглед слике</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Нема слике</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Број пиксела</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интензитет</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>Угао (степени)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Растојање</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Унутрашња контура</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Спољашња контура</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Ширина сјаја</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Грешка при повезивању са сервером. Проверите интернет везу.</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>Неважећа повратна вредност</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Сачекајте...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Претходно</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следеће</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Освежи</translation>
    </message>
</context>
<context>
    <name>KVXDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Параметар</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Вредност</translation>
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
        <translation>Боја</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>Све</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Без ознаке</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Празна ознака</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Измени ознаке...</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>Ознаке [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Време</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Додај ознаке</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Додај ознаку</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Измени</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Избриши</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Иди на</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Избрисати ознаку?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ознака</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Унесите ознаку</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Интервал ознака</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> минута</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Суфикс</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ознака</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Српски</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>Легенда</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <source>Physical activity</source>
        <translation>Физичка активност</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Исхрана</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Животна средина</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>Психологија</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>Дневни режим</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>Хормонска активност</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>Испод норме</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Lifestyle</comment>
        <translation>Нормалан</translation>
    </message>
    <message>
        <source>Ideal</source>
        <comment>Lifestyle</comment>
        <translation>Идеалан</translation>
    </message>
    <message>
        <source>This sphere is directly associated with the state of the lower back, pelvis zone, and lower dan tien (center of gravity). Due to the excessive time that many of us sit during the day and lack of movement, our spine is can suffer the most.</source>
        <translation>Ова сфера је директно повезана са стањем доњег дела леђа, карлице и доњег дантиена (тежишта). Пошто многи од нас током дана предуго седе и премало се крећу, највише обично трпи кичма.</translation>
    </message>
    <message>
        <source>Three main aspects of nutrition habits are: quality of the food, the amount consumed, and the timing of each meal. Considering all of these can lead to a better quality of life. Here, we take into consideration organs that are involved in digestion, and the filtering of consumed food and liquids.</source>
        <translation>Навике у исхрани имају три главна аспекта: квалитет хране, количину и време сваког оброка. Ако водите рачуна о сва три, квалитет живота се побољшава. Овде разматрамо органе који учествују у варењу и у филтрирању унете хране и течности.</translation>
    </message>
    <message>
        <source>As we spend a lot of time indoors, we are breathing “dead” air and are exposed to excessive doses of EMFs and sometimes radioactivity and other toxic exposures. Here we look into respiratory system and overall “noise” in the system.</source>
        <translation>Пошто много времена проводимо у затвореном, удишемо „мртав“ ваздух и изложени смо превеликим дозама електромагнетних поља, понекад и радиоактивности и другим отровним утицајима. Овде посматрамо респираторни систем и општи „шум“ у систему.</translation>
    </message>
    <message>
        <source>Constant stress, the accelerated speed of life, and excessive consumption of information are affecting our Energy, Stress, and Balance levels, and also our nervous system functioning. Psychological balance is taken into consideration here too.</source>
        <translation>Стални стрес, убрзан темпо живота и превише информација утичу на наш ниво енергије, стреса и баланса, као и на рад нервног система. Овде се узима у обзир и психичка равнотежа.</translation>
    </message>
    <message>
        <source>Sleeping in this century is highly disturbed by blue light/electric lights, and excessive use of computers and smartphones. The brain and eyes are being affected the most by an imbalanced sleeping regime.</source>
        <translation>Сан је данас јако поремећен плавим и вештачким светлом, као и претераном употребом рачунара и паметних телефона. Неуравнотежен ритам спавања највише погађа мозак и очи.</translation>
    </message>
    <message>
        <source>Hormones control many processes in our body and regulate energy levels. Excessive sexual activity, endocrine disruptions, and many other factors can deplete hormonal energy.</source>
        <translation>Хормони управљају многим процесима у телу и регулишу ниво енергије. Претерана сексуална активност, ендокрини поремећаји и многи други чиниоци могу исцрпети хормонску енергију.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>Сфера начина живота</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Enhance Physical Vitality &amp;amp; Movement&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Let movement become your daily prayer.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily Movement:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk every day:&lt;/b&gt; 30 to 45 minutes at a steady pace, ideally outdoors and in daylight.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Break long sitting:&lt;/b&gt; stand up every 45 to 60 minutes, roll your shoulders and stretch your back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Use every chance:&lt;/b&gt; take the stairs, walk or cycle short distances and carry your own shopping.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Move with joy:&lt;/b&gt; dancing, swimming or playing with children count as movement too.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Therapeutic Exercises:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Morning mobility:&lt;/b&gt; ten minutes of gentle stretching for the lower back, hips and spine.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Core strength:&lt;/b&gt; short, regular sessions of planks or bridges support the pelvis and lower back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Slow practices:&lt;/b&gt; yoga, tai chi or qigong build strength, balance and awareness of the lower dan tien.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Balance work:&lt;/b&gt; stand on one leg while brushing your teeth.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Additional Tips:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm up first:&lt;/b&gt; prepare your joints before any effort and cool down afterwards.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rest well:&lt;/b&gt; muscles grow stronger between sessions, so plan lighter days and sleep enough.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sit well:&lt;/b&gt; feet flat on the floor, hips slightly above the knees, screen at eye level.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Listen to your body:&lt;/b&gt; discomfort is a signal to slow down, not to push through.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Холистички начин живота за телесну виталност &amp;amp; кретање&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Нека кретање постане ваша свакодневна молитва.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Свакодневно кретање:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Шетајте сваки дан:&lt;/b&gt; 30 до 45 минута уједначеним темпом, најбоље напољу и по дневном светлу.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Прекидајте дуго седење:&lt;/b&gt; на сваких 45 до 60 минута устаните, закружите раменима и истегните леђа.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Користите сваку прилику:&lt;/b&gt; идите степеницама, кратке удаљености прелазите пешице или бициклом и сами носите куповину.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Крећите се с радошћу:&lt;/b&gt; плес, пливање или игра с децом такође се рачунају као кретање.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Терапијске вежбе:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Јутарња покретљивост:&lt;/b&gt; десет минута благог истезања доњег дела леђа, кукова и кичме.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Снага трупа:&lt;/b&gt; кратки, редовни тренинзи с планком или мостом подржавају карлицу и доњи део леђа.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Споре праксе:&lt;/b&gt; јога, таи чи или ћигонг граде снагу, равнотежу и свест о доњем дан тјену.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Вежба равнотеже:&lt;/b&gt; стојте на једној нози док перете зубе.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Додатни савети:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Најпре загревање:&lt;/b&gt; припремите зглобове пре сваког напора и после тога се постепено смирите.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Добро се одморите:&lt;/b&gt; мишићи јачају између тренинга, зато планирајте лакше дане и довољно спавајте.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Седите правилно:&lt;/b&gt; стопала равно на поду, кукови мало изнад колена, екран у висини очију.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ослушкујте тело:&lt;/b&gt; нелагодност је знак да успорите, а не да истрајете на силу.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Ignite Digestive Fire &amp;amp; Nutritional Harmony&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;What, when, and how you eat can turn food into pure energy.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Meal Timing (Eat with the Sun!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm start:&lt;/b&gt; a light, warm breakfast within two hours of waking.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Main meal at midday:&lt;/b&gt; digestion is strongest when the sun is highest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light dinner:&lt;/b&gt; eat early, keep it simple and finish about three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; keep meals at similar times each day and avoid constant snacking.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Golden Rules:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh and whole:&lt;/b&gt; prefer seasonal, home-cooked food with plenty of vegetables, whole grains and pulses.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Moderate portions:&lt;/b&gt; stop when you feel about three-quarters full.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Eat calmly:&lt;/b&gt; sit down, chew slowly, keep screens away from the table and give each meal your attention.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Drink between meals:&lt;/b&gt; take water mostly between meals rather than large amounts with food.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Digestive Boosters:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm water:&lt;/b&gt; a glass of warm water in the morning gently wakes the digestion.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kitchen spices:&lt;/b&gt; ginger, cumin, fennel and coriander support the digestive fire.&lt;/li&gt;&lt;li&gt;&lt;b&gt;A short walk:&lt;/b&gt; ten minutes of easy walking after meals helps digestion and keeps you light.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lighter evenings:&lt;/b&gt; go easy on heavy, fried and very sweet food late in the day.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Холистички начин живота за снажну ватру варења &amp;amp; складну исхрану&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Шта, када и како једете може храну претворити у чисту енергију.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Време оброка (једите са сунцем!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Топао почетак:&lt;/b&gt; лак, топао доручак у року од два сата након буђења.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Главни оброк у подне:&lt;/b&gt; варење је најјаче када је сунце највише.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Лагана вечера:&lt;/b&gt; једите рано, једноставно и завршите око три сата пре спавања.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Редовно време:&lt;/b&gt; једите сваког дана у приближно исто време и избегавајте стално грицкање.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Златна правила:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Свеже и целовито:&lt;/b&gt; бирајте сезонску, домаћу храну с много поврћа, целовитих житарица и махунарки.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Умерене порције:&lt;/b&gt; станите када се осетите отприлике три четвртине сити.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Једите мирно:&lt;/b&gt; седите, жваћите полако, држите екране даље од стола и посветите сваком оброку пажњу.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Пијте између оброка:&lt;/b&gt; воду пијте углавном између оброка, а не у великим количинама уз јело.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Подршка варењу:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Топла вода:&lt;/b&gt; чаша топле воде ујутру нежно буди варење.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Зачини из кухиње:&lt;/b&gt; ђумбир, ким, коморач и коријандер подржавају ватру варења.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Кратка шетња:&lt;/b&gt; десет минута лаганог хода после оброка помаже варењу и држи вас лаким.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Лакше вечери:&lt;/b&gt; касно током дана умерено са тешком, прженом и веома слатком храном.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Harmonize with Your Living Environment&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Your surroundings shape your healing.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Grounding &amp;amp; Earthing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Barefoot time:&lt;/b&gt; walk on grass, sand or soil for a few minutes whenever you can.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Outdoor breaks:&lt;/b&gt; step outside several times a day, even briefly.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Green time:&lt;/b&gt; spend at least two hours a week in parks, forests or by water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mindful steps:&lt;/b&gt; on a walk, notice the ground under your feet and the air on your skin.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Natural Elements:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh air:&lt;/b&gt; open the windows wide for a few minutes every morning and evening.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plants:&lt;/b&gt; green plants freshen indoor air and soften the mood of a room.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural materials:&lt;/b&gt; choose wood, cotton, linen and wool where you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Living Space:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fewer devices:&lt;/b&gt; keep phones and electronics out of the bedroom and switch off the wireless network at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; open the curtains during the day and, if you can, work near a window.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear spaces:&lt;/b&gt; a tidy, uncluttered room calms the mind.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Water Therapy:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Clean water:&lt;/b&gt; drink filtered water in small amounts through the day, at room temperature or warm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contrast showers:&lt;/b&gt; end your shower with half a minute of cool water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural water:&lt;/b&gt; swim or walk by lakes, rivers or the sea when you can.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Холистички начин живота у складу са вашим окружењем&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Ваше окружење обликује ваше исцељење.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Уземљење &amp;amp; додир са земљом:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Боси:&lt;/b&gt; кад год можете, неколико минута ходајте по трави, песку или земљи.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Паузе на отвореном:&lt;/b&gt; изађите напоље неколико пута дневно, макар накратко.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Време у зеленилу:&lt;/b&gt; проведите најмање два сата недељно у парковима, шумама или поред воде.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Свесни кораци:&lt;/b&gt; у шетњи обратите пажњу на тло под ногама и ваздух на кожи.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Природни елементи:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Свеж ваздух:&lt;/b&gt; свако јутро и вече на неколико минута широм отворите прозоре.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Биљке:&lt;/b&gt; зелене биљке освежавају ваздух у затвореном и омекшавају расположење у просторији.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Природни материјали:&lt;/b&gt; где год можете, бирајте дрво, памук, лан и вуну.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Животни простор:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Мање уређаја:&lt;/b&gt; телефоне и електронику држите ван спаваће собе, а бежичну мрежу ноћу искључите.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Дневно светло:&lt;/b&gt; дању размакните завесе и, ако можете, радите близу прозора.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Уредан простор:&lt;/b&gt; уредна соба без нереда смирује ум.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Терапија водом:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Чиста вода:&lt;/b&gt; током дана пијте филтрирану воду у малим количинама, собне температуре или топлу.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Наизменично туширање:&lt;/b&gt; туширање завршите с пола минута хладне воде.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Природне воде:&lt;/b&gt; кад год можете, пливајте или шетајте поред језера, река или мора.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Strengthen Mental Clarity &amp;amp; Emotional Balance&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Peace of mind is the foundation of every other wellness pillar.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Breath &amp;amp; Mind Practices:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Slow breathing:&lt;/b&gt; five minutes of calm belly breathing twice a day, with a longer out-breath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meditation:&lt;/b&gt; ten quiet minutes each morning settle the nervous system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pause points:&lt;/b&gt; take three conscious breaths before meals, calls and meetings.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Body scan:&lt;/b&gt; before sleep, move your attention slowly from head to feet and release tension.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Mindful Living:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Information diet:&lt;/b&gt; set fixed times for news and social media and keep the first and last hour of the day free of them.&lt;/li&gt;&lt;li&gt;&lt;b&gt;One thing at a time:&lt;/b&gt; finish a task before starting the next.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nature:&lt;/b&gt; time outdoors, even a short walk in a park, restores attention and eases tension.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Real breaks:&lt;/b&gt; a short pause away from the screen every ninety minutes.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Emotional Detox:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Journaling:&lt;/b&gt; spend a few minutes writing about what weighs on you, then close the notebook and let it rest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Connection:&lt;/b&gt; talk regularly with people you trust, and ask for support when you need it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Creative release:&lt;/b&gt; music, drawing or dancing let feelings move.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gratitude:&lt;/b&gt; end the day by noting three good things, however small.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Холистички начин живота за бистар ум &amp;amp; емоционалну равнотежу&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Душевни мир је темељ свих осталих стубова добробити.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Вежбе дисања &amp;amp; ума:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Споро дисање:&lt;/b&gt; два пута дневно пет минута мирног трбушног дисања, с дужим издахом.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Медитација:&lt;/b&gt; десет мирних минута свако јутро смирује нервни систем.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Тачке застанка:&lt;/b&gt; пре оброка, позива и састанака удахните три пута свесно.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Скенирање тела:&lt;/b&gt; пре спавања полако померајте пажњу од главе до стопала и отпуштајте напетост.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Свестан живот:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Информациона дијета:&lt;/b&gt; одредите стално време за вести и друштвене мреже, а први и последњи сат дана оставите без њих.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Једно по једно:&lt;/b&gt; завршите један задатак пре него што почнете следећи.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Природа:&lt;/b&gt; време напољу, макар кратка шетња парком, враћа пажњу и ублажава напетост.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Праве паузе:&lt;/b&gt; кратак предах даље од екрана на сваких деведесет минута.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Емоционални детокс:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Дневник:&lt;/b&gt; неколико минута пишите о ономе што вас оптерећује, а затим затворите свеску и оставите то да мирује.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Повезаност:&lt;/b&gt; редовно разговарајте с људима у које имате поверења и затражите подршку када вам је потребна.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Стваралачко ослобађање:&lt;/b&gt; музика, цртање или плес покрећу осећања.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Захвалност:&lt;/b&gt; завршите дан бележећи три добре ствари, ма колико биле мале.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Restore Deep, Restorative Sleep&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Sleep is your built-in healing system. Respect its rhythm.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Optimal Timing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Early nights:&lt;/b&gt; go to bed between 10 and 11 pm, when the body naturally winds down.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fixed rhythm:&lt;/b&gt; wake at the same time every day, weekends included.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning light:&lt;/b&gt; get daylight on your face soon after waking to set your inner clock.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Wind-down hour:&lt;/b&gt; treat the last hour of the evening as a slow, quiet transition to rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sleep Prep Rituals:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens off:&lt;/b&gt; put phones and computers away one hour before bed and dim the lights.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cool, dark room:&lt;/b&gt; keep the bedroom quiet, dark, slightly cool and well aired, and use it for sleep rather than work.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm evening:&lt;/b&gt; a warm herbal drink, light reading, gentle stretching or a warm foot bath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Let the day go:&lt;/b&gt; write tomorrow&apos;s tasks on paper before bed so the mind can rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bonus:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Short naps:&lt;/b&gt; keep daytime naps under 20 minutes and before 3 pm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Early, light dinner:&lt;/b&gt; eat at least three hours before bed and avoid coffee after midday.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daytime activity:&lt;/b&gt; movement and fresh air during the day make it easier to fall asleep at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing in bed:&lt;/b&gt; slow, even breaths with a longer out-breath help the body shift into rest.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Холистички начин живота за дубок, окрепљујући сан&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Сан је ваш уграђени систем исцељења. Поштујте његов ритам.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Оптимално време:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Рано у кревет:&lt;/b&gt; легните између 22 и 23 часа, када се тело природно смирује.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Сталан ритам:&lt;/b&gt; будите се сваког дана у исто време, и викендом.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Јутарње светло:&lt;/b&gt; убрзо после буђења изложите лице дневном светлу да бисте подесили унутрашњи сат.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Сат за смиривање:&lt;/b&gt; последњи сат вечери нека буде спор, тих прелаз ка одмору.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Ритуали пре спавања:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Угашени екрани:&lt;/b&gt; склоните телефоне и рачунаре сат пре спавања и пригушите светла.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Хладна, тамна соба:&lt;/b&gt; нека спаваћа соба буде тиха, тамна, благо хладна и добро проветрена, и користите је за спавање, а не за рад.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Мирно вече:&lt;/b&gt; топао биљни чај, лагано читање, благо истезање или топла купка за стопала.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Пустите дан:&lt;/b&gt; пре спавања запишите сутрашње задатке на папир да би ум могао да се одмори.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Бонус:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Кратко дремање:&lt;/b&gt; дневни дремеж нека траје мање од 20 минута и буде пре 15 часова.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Рана, лагана вечера:&lt;/b&gt; једите најмање три сата пре спавања и избегавајте кафу после поднева.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Активност током дана:&lt;/b&gt; кретање и свеж ваздух током дана олакшавају успављивање ноћу.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Дисање у кревету:&lt;/b&gt; спори, уједначени удисаји с дужим издахом помажу телу да пређе у одмор.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Balance Hormones &amp;amp; Internal Rhythms&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Hormonal harmony is the silent architect of your vitality.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Lifestyle Sync:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular days:&lt;/b&gt; steady times for meals, activity and sleep keep inner rhythms stable.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Less stress:&lt;/b&gt; plan a little recovery every day, because ongoing stress unsettles the whole hormonal balance.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light and dark:&lt;/b&gt; morning daylight and dark evenings support natural cycles.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Movement &amp;amp; Monitoring:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderate exercise:&lt;/b&gt; regular and enjoyable movement, not exhausting workouts that drain your energy.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Strength and stretch:&lt;/b&gt; combine muscle work with calm practices such as yoga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your values checked regularly by your doctor, especially when you notice changes in your energy or cycle.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Supplements &amp;amp; Add-ons:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Whole food first:&lt;/b&gt; healthy fats, minerals and vitamins from varied meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Seeds and greens:&lt;/b&gt; flax, pumpkin and sesame seeds and leafy greens enrich everyday meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ask before you take:&lt;/b&gt; discuss any supplement with a qualified professional.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sexual &amp;amp; Reproductive Hormone Support:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderation:&lt;/b&gt; respect the body&apos;s need for rest and recovery.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Warmth:&lt;/b&gt; keep the lower back and pelvis warm, especially in the cold seasons.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Closeness:&lt;/b&gt; affection and emotional intimacy nourish hormonal energy.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Холистички начин живота за хормонску равнотежу &amp;amp; унутрашње ритмове&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Хормонски склад је тихи архитекта ваше виталности.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Живот у ритму:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Уредни дани:&lt;/b&gt; стално време за оброке, активност и сан одржава унутрашње ритмове стабилним.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Мање стреса:&lt;/b&gt; сваког дана планирајте мало опоравка, јер дуготрајни стрес ремети целокупну хормонску равнотежу.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Светлост и тама:&lt;/b&gt; јутарње дневно светло и тамне вечери подржавају природне циклусе.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Кретање &amp;amp; праћење:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Умерено вежбање:&lt;/b&gt; редовно кретање које вам прија, а не исцрпљујући тренинзи који црпе енергију.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Снага и истезање:&lt;/b&gt; комбинујте вежбе за мишиће с мирним праксама као што је јога.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Прегледи:&lt;/b&gt; редовно проверавајте своје вредности код лекара, нарочито када приметите промене у енергији или циклусу.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Додаци &amp;amp; подршка:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Најпре целовита храна:&lt;/b&gt; здраве масти, минерали и витамини из разноврсних оброка.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Семенке и зелениш:&lt;/b&gt; ланено, бундевино и сусамово семе и лиснато поврће обогаћују свакодневне оброке.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Питајте пре узимања:&lt;/b&gt; сваки додатак исхрани размотрите са квалификованим стручњаком.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Подршка полним &amp;amp; репродуктивним хормонима:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Умереност:&lt;/b&gt; поштујте потребу тела за одмором и опоравком.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Топлина:&lt;/b&gt; држите доњи део леђа и карлицу у топлом, нарочито у хладним годишњим добима.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Блискост:&lt;/b&gt; нежност и емоционална интимност хране хормонску енергију.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Сред.</translation>
    </message>
</context>
<context>
    <name>LinkOpener</name>
    <message>
        <source>No web browser could be started to open this page. Please open the address yourself:</source>
        <translation>Није могуће покренути веб-прегледач да би се отворила ова страница. Отворите адресу сами:</translation>
    </message>
    <message>
        <source>Open page</source>
        <translation>Отвори страницу</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Корисничко име</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Лозинка</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Запамти ме</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Не морате да се повежете?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Ради офлајн</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Избриши мој налог</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Избриши</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Заборављена лозинка?</translation>
    </message>
    <message>
        <source>Offline scans are not available in this version.</source>
        <translation>Офлајн скенирања нису доступна у овој верзији.</translation>
    </message>
    <message>
        <source>Your password cannot be remembered on this computer: no keyring service is available to keep it safely. Only your login will be remembered.</source>
        <translation>Лозинка не може да се запамти на овом рачунару: није доступан сервис за безбедно чување кључева. Запамтиће се само корисничко име.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Унесите лозинку</translation>
    </message>
    <message>
        <source>The device configuration is not available in this version.</source>
        <translation>Конфигурација уређаја није доступна у овој верзији.</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <translation>Пријави се</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>Није могуће иницијализовати извор података.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Проверите интернет везу.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Неважеће корисничко име или лозинка. Покушајте поново.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Нетачна лозинка, покушајте поново.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Користите стару верзију програма %1. Ажурирајте %1.</translation>
    </message>
    <message>
        <source>The server refused the login (error code %1).</source>
        <translation>Сервер је одбио пријаву (код грешке %1).</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Грешка при повезивању са сервером. Проверите интернет везу.</translation>
    </message>
    <message>
        <source>Invalid answer from server.</source>
        <translation>Неважећи одговор сервера.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Оса Y</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Ручна размера</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open File...</source>
        <translation>Отвори датотеку...</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>%1 датотеке (*.kvx);;Све датотеке (*)</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Зауставите експеримент.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Затварање није могуће током отпремања.</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Чување података за отклањање грешака</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Будите стрпљиви. Ово може потрајати неколико тренутака.</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Потпуно скенирање</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Животна средина</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Увези</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Скенирање стреса</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Мој налог</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Одјави се</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Отвори датотеку</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Сачувај податке за отклањање грешака...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Један прст</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База података</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Недавно</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Упореди</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Примљено</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Отпреми</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Отпреми офлајн експерименте</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибрација</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Снимљени видео-снимци</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Праћење</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помоћ</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Налог</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Прикажи податке за отклањање грешака...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Подеси уређај</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Подешавања...</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Вести</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Ажурирање програма</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Доступна је нова верзија програма %1 (&lt;b&gt;%2&lt;/b&gt;). Да ли желите да је сада преузмете и инсталирате?</translation>
    </message>
    <message>
        <source>Can&apos;t close while experiments are being sent.</source>
        <translation>Затварање није могуће док се експерименти шаљу.</translation>
    </message>
</context>
<context>
    <name>MedWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Измени ознаке</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Исеци</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Штампај све</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увећај</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Повећај размеру X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Умањи</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Смањи размеру X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>На почетак</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>На крај</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Претходно</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следеће</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Извези</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Сачувај изабрано</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Сачувај изабрано у нову датотеку</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Опозови</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Повећај размеру Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Смањи размеру Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Штампај изабрано</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>[*]</source>
        <translation>[*]</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Штампај</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Приказ</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Исећи изабрано?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG датотеке (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Датотека %1 није могла да се запише.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Датотека је измењена.
Да ли желите да сачувате измене?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>Измене нису могле да се сачувају. Прозор остаје отворен да се не би изгубиле.</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Поставите ознаке на почетак и на крај подручја утицаја и подручја позадине. Прорачун ће проценити статистичку разлику између наведених подручја. Ознаку додајете десним тастером миша.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Израчунај</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Измени ознаке</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увећај</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Повећај размеру X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Умањи</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Смањи размеру X</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Повећај размеру Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Смањи размеру Y</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>На почетак</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Претходно</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следеће</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>На крај</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Број тачака</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Дужина</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Одступање S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Вредност</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Студентов t-тест</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Ман–Витнијев U-тест</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Ниво активности средине</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>рел. јед.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Извези</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Приказ</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Почетак</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Крај</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Хипоактивно / геопатогени стрес</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>Не користити</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Драстично успорава, црпи енергију</translation>
    </message>
    <message>
        <source>&lt;25</source>
        <translation>&lt;25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Ниска активност</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Медитација</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Успорава метаболизам, смирује</translation>
    </message>
    <message>
        <source>26-40</source>
        <translation>26-40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Нормална активност</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Сан, обнова енергије, одмор</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Одржава нормалну функционалну активност</translation>
    </message>
    <message>
        <source>41-55</source>
        <translation>41-55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Висока активност</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Посао, спортске активности</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Активира метаболизам</translation>
    </message>
    <message>
        <source>56-75</source>
        <translation>56-75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Хиперактивно</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Хиперактивација, брза исцрпљеност</translation>
    </message>
    <message>
        <source>76-100</source>
        <translation>76-100</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Ненормално</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Хаотичне промене нивоа стреса</translation>
    </message>
    <message>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Врста окружења</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Употреба</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Утицај на човека</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Ниво активности окружења, рел. јед.</translation>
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
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Измени ознаке</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Исеци</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Штампај све</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увећај</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Повећај размеру X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Умањи</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Смањи размеру X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>На почетак</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>На крај</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Претходно</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следеће</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Извези</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Сачувај изабрано</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Сачувај изабрано у нову датотеку</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Опозови</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Повећај размеру Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Смањи размеру Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Штампај изабрано</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализа</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Облак</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Пусти видео</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Штампај</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Приказ</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Исећи изабрано?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG датотеке (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Датотека %1 није могла да се запише.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Датотека је измењена.
Да ли желите да сачувате измене?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>Измене нису могле да се сачувају. Прозор остаје отворен да се не би изгубиле.</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>јан</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>феб</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>мар</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>апр</translation>
    </message>
    <message>
        <source>May</source>
        <translation>мај</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>јун</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>јул</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>авг</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>сеп</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>окт</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>нов</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>дец</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>Површина</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интензитет</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>рел. јед.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>Одступање површине</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>Ентропија</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Време</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Средња површина</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ознака</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Ниво самоостварења личности.</translation>
    </message>
    <message>
        <source>The person is confident and does not need to prove anything to anyone. He or she is concentrated on reaching a goal.</source>
        <translation>Особа је самоуверена и никоме ништа не мора да доказује. Усредсређена је на постизање циља.</translation>
    </message>
    <message>
        <source>The person needs to show or to prove himself or herself to society or to close people.</source>
        <translation>Особа има потребу да се покаже или докаже друштву или блиским људима.</translation>
    </message>
    <message>
        <source>The person is very insecure about how others perceive him or her, or is in a panic because of changes in life.</source>
        <translation>Особа је веома несигурна у то како је други доживљавају или је у паници због промена у животу.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>Особа је депресивна или толико уморна да јој није важно ко шта о њој мисли.</translation>
    </message>
    <message>
        <source>The need to show oneself as a specialist or a leader in the social sphere.</source>
        <translation>Потреба да се особа покаже као стручњак или вођа у друштвеној сфери.</translation>
    </message>
    <message>
        <source>The need to prove something to oneself or to close people.</source>
        <translation>Потреба да се нешто докаже себи или блиским људима.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Стабилност друштвене самоперцепције, удобност друштвеног окружења.</translation>
    </message>
    <message>
        <source>The person is relaxed, trusts life and is content with the level of comfort around him or her.</source>
        <translation>Особа је опуштена, верује животу и задовољна је нивоом удобности око себе.</translation>
    </message>
    <message>
        <source>The person has several equally important tasks and is not sure of success.</source>
        <translation>Особа има неколико подједнако важних задатака и није сигурна у успех.</translation>
    </message>
    <message>
        <source>The person is under stress from a loss of security or from global changes in life.</source>
        <translation>Особа је под стресом због губитка сигурности или великих промена у животу.</translation>
    </message>
    <message>
        <source>The person is tired and exhausted and has no strength to improve his or her comfort or relations.</source>
        <translation>Особа је уморна и исцрпљена и нема снаге да побољша своју удобност или односе.</translation>
    </message>
    <message>
        <source>The need for an active, friendly outer atmosphere for work or creativity.</source>
        <translation>Потреба за активном, пријатељском спољашњом атмосфером за рад или стваралаштво.</translation>
    </message>
    <message>
        <source>The need for comfort for oneself and one&apos;s loved ones, for solitude or for tactile contact.</source>
        <translation>Потреба за удобношћу за себе и своје најближе, за самоћом или за додиром.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Контрола ситуације.</translation>
    </message>
    <message>
        <source>The person is at peace and needs no control, or controls a concrete situation.</source>
        <translation>Особа је мирна и не треба јој контрола или контролише конкретну ситуацију.</translation>
    </message>
    <message>
        <source>Too many changes happen at once; the randomness of events is high.</source>
        <translation>Превише промена се дешава истовремено; догађаји су веома непредвидиви.</translation>
    </message>
    <message>
        <source>The person is in a panic from an irrational fear or from adverse events beyond control.</source>
        <translation>Особа је у паници због ирационалног страха или неповољних догађаја ван своје контроле.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>Особа је уморна, можда психоемоционално исцрпљена. Контрола ситуације није могућа.</translation>
    </message>
    <message>
        <source>The need for management and control in society.</source>
        <translation>Потреба за управљањем и контролом у друштву.</translation>
    </message>
    <message>
        <source>The need for management and control in the family.</source>
        <translation>Потреба за управљањем и контролом у породици.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Емоционална лабилност.</translation>
    </message>
    <message>
        <source>The person is satisfied with emotional contact; the attention rests on a concrete object.</source>
        <translation>Особа је задовољна емоционалним контактом; пажња је усмерена на конкретан објекат.</translation>
    </message>
    <message>
        <source>The person has a mobile character, or several emotionally demanding objects at once.</source>
        <translation>Особа има покретљив карактер или више емоционално захтевних објеката истовремено.</translation>
    </message>
    <message>
        <source>Severe stress, panic, an unstable psycho-emotional state.</source>
        <translation>Јак стрес, паника, нестабилно психоемоционално стање.</translation>
    </message>
    <message>
        <source>The person is tired and depressed, shows no emotion and seeks no support.</source>
        <translation>Особа је уморна и потиштена, не показује емоције и не тражи подршку.</translation>
    </message>
    <message>
        <source>An occupation or an idea of care and love for people in general.</source>
        <translation>Занимање или идеја бриге и љубави према људима уопште.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Постоје одређени блиски људи према којима особа гаји сва осећања и од којих очекује топла осећања заузврат.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Спремност за комуникацију.</translation>
    </message>
    <message>
        <source>The person is in harmony: there is no need for communication, but no refusal of it either.</source>
        <translation>Особа је у хармонији: нема потребе за комуникацијом, али ни одбијања комуникације.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and an unreadiness for it, or a lack of communication.</source>
        <translation>Сукоб између потребе за комуникацијом и неспремности за њу или недостатак комуникације.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and an unreadiness for it, causing panic.</source>
        <translation>Јак сукоб између потребе за комуникацијом и неспремности за њу, који изазива панику.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>Особа је веома уморна, можда психоемоционално исцрпљена, и није спремна за комуникацију.</translation>
    </message>
    <message>
        <source>The need to communicate with society.</source>
        <translation>Потреба за комуникацијом са друштвом.</translation>
    </message>
    <message>
        <source>The need to communicate only with close people or on one topic.</source>
        <translation>Потреба за комуникацијом само са блиским људима или о једној теми.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Баланс свесног и подсвесног.</translation>
    </message>
    <message>
        <source>The person is calm, has no anxieties and no life-changing decisions pending.</source>
        <translation>Особа је мирна, нема брига нити је чекају одлуке које мењају живот.</translation>
    </message>
    <message>
        <source>The person is anxious about an undetermined danger or about many disturbing objects.</source>
        <translation>Особа је забринута због неодређене опасности или због многих узнемирујућих објеката.</translation>
    </message>
    <message>
        <source>The person is prone to panic attacks; the state of anxiety is unstable.</source>
        <translation>Особа је склона нападима панике; стање анксиозности је нестабилно.</translation>
    </message>
    <message>
        <source>An irrational fear of one object, or a decision forced without the data it needs.</source>
        <translation>Ирационални страх од једног објекта или одлука изнуђена без потребних података.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in society or at work.</source>
        <translation>Предвиђање развоја догађаја у неизвесности у друштву или на послу.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in personal goals, or an intuitive sensing of a close person.</source>
        <translation>Предвиђање развоја догађаја у неизвесности у личним циљевима или интуитивно осећање блиске особе.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Ниво интелектуалне концентрације.</translation>
    </message>
    <message>
        <source>The person is focused on a task that needs intellectual concentration.</source>
        <translation>Особа је усредсређена на задатак који захтева интелектуалну концентрацију.</translation>
    </message>
    <message>
        <source>The person is mobile by nature, or has several equal intellectual tasks at once.</source>
        <translation>Особа је по природи покретна или има неколико једнаких интелектуалних задатака истовремено.</translation>
    </message>
    <message>
        <source>The person is deconcentrated and absent-minded from stress, illness or substances.</source>
        <translation>Особа је расејана и неусредсређена због стреса, болести или супстанци.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>Особа је веома уморна и није у стању да се бави интелектуалним активностима.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>Потреба за интелектуалном концентрацијом на задатак у пословне или друштвено важне сврхе.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>Потреба за интелектуалном концентрацијом на задатак у личне сврхе или особу покреће њена мисија.</translation>
    </message>
    <message>
        <source>Stable psychodynamics: a harmonious, stable state; the person is concentrated on one goal.&lt;br&gt;</source>
        <translation>Стабилна психодинамика: складно, стабилно стање; особа је усредсређена на један циљ.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Mobile psychodynamics: the person is busy with many tasks or emotionally significant objects at once.&lt;br&gt;</source>
        <translation>Покретна психодинамика: особа је заузета многим задацима или емоционално значајним објектима истовремено.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unstable psychodynamics: high lability, a weak nervous system, motives that jump from one to another.&lt;br&gt;</source>
        <translation>Нестабилна психодинамика: висока лабилност, слаб нервни систем, мотиви који скачу с једног на други.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement. Intensive physical activity is needed.</source>
        <translation>Хиперактивност и јако емоционално узбуђење. Потребна је интензивна физичка активност.</translation>
    </message>
    <message>
        <source>The person finds it easy to rise and to act.</source>
        <translation>Особа се лако покреће и делује.</translation>
    </message>
    <message>
        <source>The person is highly inhibited: a meditative state, deep concentration or severe fatigue. Mild activity is needed.</source>
        <translation>Особа је веома инхибирана: медитативно стање, дубока концентрација или јак умор. Потребна је блага активност.</translation>
    </message>
    <message>
        <source>The person is inclined to sedentary, concentrated work.</source>
        <translation>Особа је склона седећем, усредсређеном раду.</translation>
    </message>
    <message>
        <source>The processes of arousal and inhibition are balanced.</source>
        <translation>Процеси узбуђења и инхибиције су уравнотежени.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Ниво психодинамике</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Неуродинамичке карактеристике</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Превласт процеса узбуђења</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Превласт процеса инхибиције</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Preparing your results</source>
        <translation>Припрема резултата</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Будите стрпљиви. Ово може потрајати неколико тренутака.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Поновно израчунавање прстију</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Експеримент</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Подаци о калибрацији не постоје или су застарели. Извршите калибрацију.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калибриши</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Животна средина</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Потпуно скенирање</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Прислоните &lt;b&gt;десни палац (1R)&lt;/b&gt; на електроду.&lt;br /&gt;&lt;br /&gt;Затим притисните дугме &lt;b&gt;СКЕНИРАЈ&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Скенирање стреса</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Ставите &lt;b&gt;десни палац&lt;/b&gt; на сочиво уређаја и притисните размак или кликните на &lt;b&gt;Скенирај&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Један прст</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Ставите предмет на сочиво уређаја и притисните размак или кликните на &lt;b&gt;Скенирај&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Додај белешку</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Увези</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Изаберите прст за скенирање</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Скенирај</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Серија скенирања</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Слике</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> секунди</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Сачекајте...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Аутоматско чишћење</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Очисти</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Елипса нагоре</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Анализирај</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Подешавања...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ресетуј</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Енергија (К)</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Скенирање је завршено. Кликните на &lt;b&gt;Анализирај&lt;/b&gt; да бисте послали податке.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Сачекајте %1 с...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Ставите &lt;b&gt;%1&lt;/b&gt; на сочиво уређаја и притисните размак или кликните на &lt;b&gt;Скенирај&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Грешка при израчунавању података. Покушајте поново.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Уклонити слику прста?</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Изаберите фасциклу са сликама прстију</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Променити тренутни прст и поново израчунати?</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Цела слика</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Слика %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Сачекајте. Процена позадине је у току.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Sattrel scan offline and log into the %1 software to view results.</source>
        <translation>Израчунавање и визуелизација нису доступни у офлајн режиму. Обавите Sattrel скенирање офлајн, па се пријавите у програм %1 да бисте видели резултате.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Зауставити експеримент?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ознака</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Унесите ознаку</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Калибрација није успела!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Проверите положај металног цилиндра и оба контактна краја калибрационе жице, па покушајте поново. Ако се ова порука поново појави, обратите се свом продавцу.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Извадите метални цилиндар, проветрите простор око стаклене електроде и вратите цилиндар на место.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Следећи циклус почиње за %n секунду</numerusform>
            <numerusform>Следећи циклус почиње за %n секунде</numerusform>
            <numerusform>Следећи циклус почиње за %n секунди</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Нема слике</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Калибрација је завршена.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>Уређај је ресетован.</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Уређај %1 није пронађен!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Сада повежите уређај са рачунаром.</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Вентилатор</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Изаберите уређај</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Вентилатор (%1)</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Додај ознаку</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Цео екран</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Приказ</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet: a recording stopped now is not kept. Stop experiment ?</source>
        <translation>Још ништа није снимљено: снимак заустављен сада неће бити сачуван. Зауставити експеримент?</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибрација</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Подаци о уређају</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Уметните метални цилиндар у отвор сочива уређаја и кликните на &lt;b&gt;Старт&lt;/b&gt;. Пре калибрације обришите стаклене површине сувом крпом.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Преглед слике</translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>Нови експеримент</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Офлајн режим</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Унесите име особе или назив средине:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Унесите име, датум рођења и пол постојећег корисника тачно онако како су наведени у вашем налогу. Ако у поља „Ради офлајн“ унесете податке новог корисника, нови профил ће аутоматски бити направљен при следећој пријави.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Почните да куцате...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Датум рођења</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Мушки</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Женски</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Изаберите врсту скенирања:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Потпуно скенирање</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Скенирање стреса</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Скенирање једног прста</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Животна средина</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибрација</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Увези старо</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Додатне информације</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Унесите име</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Скенирање је сачувано. Да бисте видели резултате, пријавите се у програм и кликните на &lt;b&gt;Отпреми&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Зауставите експеримент.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>Слике</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Прсти</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Извези</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Сачувај све слике</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Цела слика</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Слика %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(параметри)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(прсти)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG датотеке (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(статистика)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Изаберите фасциклу за чување слика</translation>
    </message>
    <message>
        <source>(%1 finger %2)</source>
        <translation>(прст %1, %2)</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Веома низак</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низак</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Нормалан</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Висок</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Веома висок</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>Кардиоваскуларни систем</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Срце</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>Дебело црево – силазно</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>Дебело црево – сигмоидно</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Ректум</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Слепо црево</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>Дебело црево – узлазно</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>Дебело црево – попречно</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Дванаестопалачно црево</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Вито црево</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Празно црево</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Панкреас</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Јетра</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Жучна кеса</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Хипофиза</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Штитна жлезда</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>Надбубрежне жлезде</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Кичма – вратни део</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Кичма – грудни део</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Кичма – слабински део</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Крсна кост</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Тртична кост, мала карлица</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Урогенитални систем</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Бубрези</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Уши, нос, максиларни синус</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>Грло, гркљан, душник</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Црвуљак</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Мождана зона (крвни судови)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Респираторни систем</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Коронарни крвни судови</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>Грудна зона</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Епифиза</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Хипоталамус</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Нервни систем</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Имунски систем</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Слезина</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Десно око</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Лево око</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>Вилица, зуби</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Мождана зона (кора)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Трбушна зона</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Очи</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>Простата</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>Урогенитални систем (лево)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>Урогенитални систем (десно)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Леви бубрег</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Десни бубрег</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>Респираторни систем (лево)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>Респираторни систем (десно)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>Грудна зона (лево)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>Грудна зона (десно)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Глава</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>Ендокрини систем</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>Мишићно-скелетни систем</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>Систем органа за варење</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>Јин срца</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Јин плућа</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Јин јетре</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Јин слезине</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Јин бубрега</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Јин перикарда</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Јанг танког црева</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Јанг дебелог црева</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Јанг жучне кесе</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Јанг желуца</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Јанг троструког грејача</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Јанг мокраћне бешике</translation>
    </message>
    <message>
        <source>Vata</source>
        <translation>Вата</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Пита</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Кафа</translation>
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
        <translation>Тртична кост</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Први секутић (горњи десни, централни)</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Други секутић (горњи десни, бочни)</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Очњак (горњи десни)</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Први преткутњак (горњи десни)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Други преткутњак (горњи десни)</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>Први кутњак (горњи десни)</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>Други кутњак (горњи десни)</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Трећи кутњак (умњак)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Први секутић (горњи леви, централни)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Први секутић (горњи леви, бочни)</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>Очњак</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Први преткутњак (горњи леви)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Други преткутњак (горњи леви)</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>Први кутњак (горњи леви)</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>Други кутњак (горњи леви)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>Секутић (доњи леви, централни)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Секутић (доњи леви, бочни)</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Очњак (доњи леви)</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Први преткутњак (доњи леви)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Други преткутњак (доњи леви)</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>Први кутњак (доњи леви)</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>Други кутњак (доњи леви)</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Секутић (доњи десни, централни)</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Други секутић (доњи десни, бочни)</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Очњак (доњи десни)</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Први преткутњак (доњи десни)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Други преткутњак (доњи десни)</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>Први кутњак (доњи десни)</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>Други кутњак (доњи десни)</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Млечне жлезде, респираторни систем</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Јин срца</translation>
    </message>
    <message>
        <source>Element: Fire</source>
        <translation>Елемент: Ватра</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Кардиоваскуларни систем</translation>
    </message>
    <message>
        <source>Cerebral cortex</source>
        <translation>Мождана кора</translation>
    </message>
    <message>
        <source>Hypothalamus and hypophysis</source>
        <translation>Хипоталамус и хипофиза</translation>
    </message>
    <message>
        <source>Vegetative organs</source>
        <translation>Вегетативни органи</translation>
    </message>
    <message>
        <source>Perspiration, smell perception</source>
        <translation>Знојење, опажање мириса</translation>
    </message>
    <message>
        <source>Maximum activity 11-13 h, minimum activity 23-1 h</source>
        <translation>Највећа активност 11–13 ч, најмања активност 23–1 ч</translation>
    </message>
    <message>
        <source>The heart rules the blood and its vessels and houses the mind.</source>
        <translation>Срце управља крвљу и крвним судовима и у њему борави ум.</translation>
    </message>
    <message>
        <source>Physical Imbalances: palpitations, chest pain, poor circulation, restless sleep, excessive sweating.</source>
        <translation>Физичке неравнотеже: лупање срца, бол у грудима, слаба циркулација, немиран сан, прекомерно знојење.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anxiety, agitation, lack of joy, difficulty expressing feelings.</source>
        <translation>Емоционалне неравнотеже: анксиозност, узнемиреност, недостатак радости, тешкоће у изражавању осећања.</translation>
    </message>
    <message>
        <source>When Balanced: joy, warmth, clear thinking, openness to others.</source>
        <translation>У равнотежи: радост, топлина, јасно мишљење, отвореност према другима.</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Јин плућа</translation>
    </message>
    <message>
        <source>Element: Metal</source>
        <translation>Елемент: Метал</translation>
    </message>
    <message>
        <source>Circulation of liquids and energy</source>
        <translation>Циркулација течности и енергије</translation>
    </message>
    <message>
        <source>Remove endogenous toxins and excess of mucus via lungs and skin</source>
        <translation>Уклањање ендогених токсина и вишка слузи преко плућа и коже</translation>
    </message>
    <message>
        <source>Control of skin and hair state</source>
        <translation>Контрола стања коже и косе</translation>
    </message>
    <message>
        <source>Partial control of parasympathetic nervous system</source>
        <translation>Делимична контрола парасимпатичког нервног система</translation>
    </message>
    <message>
        <source>Maximum activity 3-5 h, minimum activity 15-17 h</source>
        <translation>Највећа активност 3–5 ч, најмања активност 15–17 ч</translation>
    </message>
    <message>
        <source>Physical Imbalances: cough, shortness of breath, frequent colds, dry skin, weak voice.</source>
        <translation>Физичке неравнотеже: кашаљ, кратак дах, честе прехладе, сува кожа, слаб глас.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: grief, sadness, holding on to the past.</source>
        <translation>Емоционалне неравнотеже: туга, жалост, везаност за прошлост.</translation>
    </message>
    <message>
        <source>When Balanced: openness, acceptance, the ability to let go.</source>
        <translation>У равнотежи: отвореност, прихватање, способност да се пусти.</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Јин јетре</translation>
    </message>
    <message>
        <source>Element: Wood</source>
        <translation>Елемент: Дрво</translation>
    </message>
    <message>
        <source>Metabolism and regeneration</source>
        <translation>Метаболизам и регенерација</translation>
    </message>
    <message>
        <source>Keep body energy in balance</source>
        <translation>Одржавање енергије тела у равнотежи</translation>
    </message>
    <message>
        <source>Regulate blood flow in compliance with physiological activity</source>
        <translation>Регулација протока крви у складу са физиолошком активношћу</translation>
    </message>
    <message>
        <source>State of tendon and ligaments of joint</source>
        <translation>Стање тетива и лигамената зглобова</translation>
    </message>
    <message>
        <source>Partial control of eyes and subcortical parts of brain</source>
        <translation>Делимична контрола очију и субкортикалних делова мозга</translation>
    </message>
    <message>
        <source>Maximum activity 1-3 h, minimum activity 13-15 h</source>
        <translation>Највећа активност 1–3 ч, најмања активност 13–15 ч</translation>
    </message>
    <message>
        <source>Physical Imbalances: headaches, tense muscles and tendons, tired eyes, digestive upset.</source>
        <translation>Физичке неравнотеже: главобоље, напети мишићи и тетиве, уморне очи, проблеми са варењем.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anger, irritability, frustration.</source>
        <translation>Емоционалне неравнотеже: бес, раздражљивост, фрустрација.</translation>
    </message>
    <message>
        <source>When Balanced: patience, planning, kindness, flexibility.</source>
        <translation>У равнотежи: стрпљење, планирање, љубазност, флексибилност.</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Јин слезине</translation>
    </message>
    <message>
        <source>Element: Earth</source>
        <translation>Елемент: Земља</translation>
    </message>
    <message>
        <source>Digestion and intestinal uptake of nutrients</source>
        <translation>Варење и апсорпција хранљивих материја у цревима</translation>
    </message>
    <message>
        <source>Distribution of energy (taken from food)</source>
        <translation>Расподела енергије (добијене из хране)</translation>
    </message>
    <message>
        <source>Transportation of liquids</source>
        <translation>Транспорт течности</translation>
    </message>
    <message>
        <source>Blood and muscles state</source>
        <translation>Стање крви и мишића</translation>
    </message>
    <message>
        <source>Anabolic hormones</source>
        <translation>Анаболички хормони</translation>
    </message>
    <message>
        <source>Maximum activity 9-11 h, minimum activity 21-23 h</source>
        <translation>Највећа активност 9–11 ч, најмања активност 21–23 ч</translation>
    </message>
    <message>
        <source>Physical Imbalances: poor appetite, bloating, fatigue, weak muscles, easy bruising.</source>
        <translation>Физичке неравнотеже: слаб апетит, надимање, умор, слаби мишићи, лако стварање модрица.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, overthinking, self-doubt.</source>
        <translation>Емоционалне неравнотеже: брига, претерано размишљање, сумња у себе.</translation>
    </message>
    <message>
        <source>When Balanced: groundedness, care for others, clear focus.</source>
        <translation>У равнотежи: приземљеност, брига о другима, јасна усредсређеност.</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Јин бубрега</translation>
    </message>
    <message>
        <source>Element: Water</source>
        <translation>Елемент: Вода</translation>
    </message>
    <message>
        <source>Urogenital functions</source>
        <translation>Урогениталне функције</translation>
    </message>
    <message>
        <source>State of bones and nerve tissue</source>
        <translation>Стање костију и нервног ткива</translation>
    </message>
    <message>
        <source>Reproductive functions</source>
        <translation>Репродуктивне функције</translation>
    </message>
    <message>
        <source>The left meridian corresponds mainly to the urogenital system, the right one to the genital and hormone systems</source>
        <translation>Леви меридијан углавном одговара урогениталном систему, десни полном и хормонском систему</translation>
    </message>
    <message>
        <source>Maximum activity 17-19 h, minimum activity 5-7 h</source>
        <translation>Највећа активност 17–19 ч, најмања активност 5–7 ч</translation>
    </message>
    <message>
        <source>Physical Imbalances: lower back pain, cold limbs, frequent urination, low stamina.</source>
        <translation>Физичке неравнотеже: бол у доњем делу леђа, хладни удови, често мокрење, слаба издржљивост.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, insecurity, lack of willpower.</source>
        <translation>Емоционалне неравнотеже: страх, несигурност, недостатак снаге воље.</translation>
    </message>
    <message>
        <source>When Balanced: courage, determination, calm strength.</source>
        <translation>У равнотежи: храброст, одлучност, мирна снага.</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Јин перикарда</translation>
    </message>
    <message>
        <source>Regulatory influence to cardiovascular system</source>
        <translation>Регулаторни утицај на кардиоваскуларни систем</translation>
    </message>
    <message>
        <source>Anabolic processes</source>
        <translation>Анаболички процеси</translation>
    </message>
    <message>
        <source>State of vessels</source>
        <translation>Стање крвних судова</translation>
    </message>
    <message>
        <source>Maximum activity 19-21 h, minimum activity 7-9 h</source>
        <translation>Највећа активност 19–21 ч, најмања активност 7–9 ч</translation>
    </message>
    <message>
        <source>Physical Imbalances: chest tightness, irregular pulse, circulation problems.</source>
        <translation>Физичке неравнотеже: стезање у грудима, неправилан пулс, проблеми са циркулацијом.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: vulnerability, difficulty trusting, guardedness in relationships.</source>
        <translation>Емоционалне неравнотеже: рањивост, тешкоће са поверењем, опрезност у односима.</translation>
    </message>
    <message>
        <source>When Balanced: warm relationships, healthy boundaries, emotional security.</source>
        <translation>У равнотежи: топли односи, здраве границе, емоционална сигурност.</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Јанг танког црева</translation>
    </message>
    <message>
        <source>Digestion in duodenum and thin bowel</source>
        <translation>Варење у дванаестопалачном и танком цреву</translation>
    </message>
    <message>
        <source>Intestinal absorption of water in bowel</source>
        <translation>Апсорпција воде у цревима</translation>
    </message>
    <message>
        <source>Functions of sympathetic system</source>
        <translation>Функције симпатичког система</translation>
    </message>
    <message>
        <source>Maximum activity 13-15 h, minimum activity 1-3 h</source>
        <translation>Највећа активност 13–15 ч, најмања активност 1–3 ч</translation>
    </message>
    <message>
        <source>Physical Imbalances: abdominal pain, poor absorption, shoulder and neck tension.</source>
        <translation>Физичке неравнотеже: бол у стомаку, слаба апсорпција, напетост рамена и врата.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: confusion, difficulty telling what matters from what does not.</source>
        <translation>Емоционалне неравнотеже: збуњеност, тешкоће у разликовању важног од неважног.</translation>
    </message>
    <message>
        <source>When Balanced: clear judgement, good discernment.</source>
        <translation>У равнотежи: јасно расуђивање, добра моћ разликовања.</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Јанг дебелог црева</translation>
    </message>
    <message>
        <source>Ensure elimination of food wastes, endotoxins and excess of mucus via thick bowel</source>
        <translation>Избацивање остатака хране, ендотоксина и вишка слузи преко дебелог црева</translation>
    </message>
    <message>
        <source>Take part in urogenital system work</source>
        <translation>Учешће у раду урогениталног система</translation>
    </message>
    <message>
        <source>Maximum activity 5-7 h, minimum activity 17-19 h</source>
        <translation>Највећа активност 5–7 ч, најмања активност 17–19 ч</translation>
    </message>
    <message>
        <source>Physical Imbalances: constipation or loose stools, skin problems, sinus congestion.</source>
        <translation>Физичке неравнотеже: затвор или дијареја, проблеми са кожом, запушени синуси.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: rigidity, holding on, difficulty letting go.</source>
        <translation>Емоционалне неравнотеже: крутост, држање за прошло, тешкоће да се пусти.</translation>
    </message>
    <message>
        <source>When Balanced: release, renewal, a sense of order.</source>
        <translation>У равнотежи: ослобађање, обнова, осећај реда.</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Јанг жучне кесе</translation>
    </message>
    <message>
        <source>Functions of cholecyst</source>
        <translation>Функције жучне кесе</translation>
    </message>
    <message>
        <source>Partial control of subcortical parts of brain</source>
        <translation>Делимична контрола субкортикалних делова мозга</translation>
    </message>
    <message>
        <source>Maximum activity 23-1 h, minimum activity 11-13 h</source>
        <translation>Највећа активност 23–1 ч, најмања активност 11–13 ч</translation>
    </message>
    <message>
        <source>Physical Imbalances: side headaches, poor digestion of fats, stiff hips and joints.</source>
        <translation>Физичке неравнотеже: бочне главобоље, слабо варење масти, укоченост кукова и зглобова.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: indecision, resentment, timidity.</source>
        <translation>Емоционалне неравнотеже: неодлучност, озлојеђеност, стидљивост.</translation>
    </message>
    <message>
        <source>When Balanced: decisiveness, initiative, good judgement.</source>
        <translation>У равнотежи: одлучност, иницијатива, добро расуђивање.</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Јанг желуца</translation>
    </message>
    <message>
        <source>Functions of stomach</source>
        <translation>Функције желуца</translation>
    </message>
    <message>
        <source>Metabolism of connective tissue</source>
        <translation>Метаболизам везивног ткива</translation>
    </message>
    <message>
        <source>Maximum activity 7-9 h, minimum activity 19-21 h</source>
        <translation>Највећа активност 7–9 ч, најмања активност 19–21 ч</translation>
    </message>
    <message>
        <source>Physical Imbalances: heartburn, nausea, irregular appetite, heaviness after meals.</source>
        <translation>Физичке неравнотеже: горушица, мучнина, неуједначен апетит, тежина после оброка.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, feeling unsupported, restlessness.</source>
        <translation>Емоционалне неравнотеже: брига, осећај да нема подршке, немир.</translation>
    </message>
    <message>
        <source>When Balanced: contentment, reliability, a nourishing attitude.</source>
        <translation>У равнотежи: задовољство, поузданост, брижан однос.</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Јанг троструког грејача</translation>
    </message>
    <message>
        <source>Retrieve energy</source>
        <translation>Обнављање енергије</translation>
    </message>
    <message>
        <source>Catabolism</source>
        <translation>Катаболизам</translation>
    </message>
    <message>
        <source>Related to hormonal system</source>
        <translation>Повезан са хормонским системом</translation>
    </message>
    <message>
        <source>Maximum activity 21-23 h, minimum activity 9-11 h</source>
        <translation>Највећа активност 21–23 ч, најмања активност 9–11 ч</translation>
    </message>
    <message>
        <source>Physical Imbalances: swings of body temperature, swelling, hormonal irregularities.</source>
        <translation>Физичке неравнотеже: колебања телесне температуре, отоци, хормонске неправилности.</translation>
    </message>
    <message>
        <source>When Balanced: even warmth, good adaptation, harmony between the parts of the body.</source>
        <translation>У равнотежи: уједначена топлота, добра прилагодљивост, хармонија међу деловима тела.</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Јанг мокраћне бешике</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Бубрези</translation>
    </message>
    <message>
        <source>Maximum activity 3pm – 5pm</source>
        <translation>Највећа активност 15–17 ч</translation>
    </message>
    <message>
        <source>Physical Imbalances: back and neck stiffness, urinary problems, headaches at the back of the head.</source>
        <translation>Физичке неравнотеже: укоченост леђа и врата, проблеми са мокрењем, главобоље у потиљку.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, impatience, jealousy.</source>
        <translation>Емоционалне неравнотеже: страх, нестрпљење, љубомора.</translation>
    </message>
    <message>
        <source>When Balanced: endurance, calm, steady energy.</source>
        <translation>У равнотежи: издржљивост, смиреност, постојана енергија.</translation>
    </message>
    <message>
        <source>Control:</source>
        <translation>Контрола:</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Подешавање странице</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Опште</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информације</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Величина странице</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Маргине</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Лево</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Горе</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Десно</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Доле</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Бројеви страница</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Прикажи бројеве страница</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Вертикални положај</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Хоризонтални положај</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Центар</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Величина фонта</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Заглавље и подножје</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Заглавље</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Слика</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Учитај</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Висина</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положај</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Подножје</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Празно</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 инча)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 инча</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Изаберите слику</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG слике (*.jpg *jpeg)
PNG слике (*.png)</translation>
    </message>
</context>
<context>
    <name>ParametersWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Прсти</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Извези</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Прикажи оригиналну слику</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Енергетска палета</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастна палета</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Анализа енергетског скенирања</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(параметри)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(анализа енергетског скенирања)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG датотеке (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(прсти)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Опције</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Начин живота</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакре</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доше</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Пршљенови</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Зуби</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Енеаграм</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Јин Јанг</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Органи и системи</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Прсти и сектори</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Означите бар једну опцију</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доше</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Јин Јанг</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Органи и системи</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Прсти и сектори</translation>
    </message>
</context>
<context>
    <name>PlaceholderLoginDialog</name>
    <message>
        <source>Welcome to %1</source>
        <translation>Добро дошли у %1</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Пријави се</translation>
    </message>
</context>
<context>
    <name>PlaceholderMainWindow</name>
    <message>
        <source>Log out</source>
        <translation>Одјави се</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Датотека</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>Листа је празна</translation>
    </message>
</context>
<context>
    <name>ProgramWindowsModule</name>
    <message>
        <source>The program&apos;s windows cannot be loaded (%1). Please install the program again.</source>
        <translation>Прозори програма не могу да се учитају (%1). Поново инсталирајте програм.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Својства</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Опште&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Име датотеке&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Направљено&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Измењено&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Подаци о кориснику&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Измени</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Име&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Пол&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Мушки</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Женски</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Датум рођења&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Додај белешку&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Унесите име</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Not enough free disk space</source>
        <translation>Нема довољно слободног простора на диску</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>Програму %1 потребно је додатно слободно место. Ослободите простор на диску брисањем старих или непотребних датотека.

Слободно %2 (%3)</translation>
    </message>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сачувај као PDF</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV датотеке (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Excel датотеке (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Извези у CSV</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>бајтова</translation>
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
        <translation>&amp;У реду</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сачувај</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Откажи</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Затвори</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Затвори без чувања</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No updater program is installed.</source>
        <translation>Програм за ажурирање није инсталиран.</translation>
    </message>
    <message>
        <source>The updater program %1 was not found or cannot be run.</source>
        <translation>Програм за ажурирање %1 није пронађен или не може да се покрене.</translation>
    </message>
    <message>
        <source>The updater program %1 could not be started: %2</source>
        <translation>Програм за ажурирање %1 није могао да се покрене: %2</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Не</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прекини</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Покушај поново</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Занемари</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Одбаци</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Врати подразумеване вредности</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Штампај</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Изабери...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Стандардне</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Још...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Уређај је повезан</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Уређај је искључен</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Повезивање са хостом</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Удаљена веза је успостављена</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Удаљена веза је затворена</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Грешка у вези: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Читање бајтова... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Писање бајтова... %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Постављање параметара обраде слике...</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>Преузимање је прекинуто после %1 од %2 бајтова.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_sr.html</translation>
    </message>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_sr.html</translation>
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
        <translation>Задржи размеру</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>Промена величине слике</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>Ширина слике</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Висина слике</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>Л</translation>
    </message>
    <message>
        <source>R</source>
        <comment>Side</comment>
        <translation>Д</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Every 1 second</source>
        <translation>Сваке секунде</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>Сваких %1 с</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Проверите интернет везу.</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Експеримент не може да се направи на серверу, обратите се администратору.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Неважеће корисничко име или лозинка. Покушајте поново.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Нетачна лозинка, покушајте поново.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Приступ је одбијен.</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Грешка при повезивању са сервером.
Проверите интернет везу.</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Динамика</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>The image size of the device changed: the video of this recording ends here.</source>
        <translation>Величина слике уређаја се променила: видео овог снимка се овде завршава.</translation>
    </message>
    <message>
        <source>Nothing was recorded: the recording ended before its first sample, while the background was still being evaluated.</source>
        <translation>Ништа није снимљено: снимање се завршило пре првог узорка, док је процена позадине још трајала.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Крај</translation>
    </message>
    <message>
        <source>The server did not take the recording: %1 The recording is kept as an offline scan and can be uploaded later.</source>
        <translation>Сервер није прихватио снимак: %1 Снимак је сачуван као офлајн скенирање и може се касније отпремити.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Грешка при повезивању са сервером. Проверите интернет везу.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Подаци експеримента су погрешни и не могу да се обраде.</translation>
    </message>
    <message>
        <source>The server refused it (error code %1).</source>
        <translation>Сервер га је одбио (код грешке %1).</translation>
    </message>
    <message>
        <source>The server did not take the last recording: %1 It is kept as an offline scan and can be uploaded later.</source>
        <translation>Сервер није прихватио последњи снимак: %1 Сачуван је као офлајн скенирање и може се касније отпремити.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Изаберите уређај</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Аутоматски</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Изаберите са листе:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Тип уређаја</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Назив уређаја</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Изабрани уређај:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Изаберите одговарајући уређај</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Нова фасцикла</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Унесите назив фасцикле</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Изаберите важећу фасциклу</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Подешавања</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Аутоматски</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ручно</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светла</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тамна</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Велике иконе на траци алатки</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакре</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Нервни центри</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Приказ у боји</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Једноставан приказ</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Криве</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Боје</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Параметри графикона</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Величина фонта</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Подела скале</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Прецизност</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Прикажи секунде</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Прикажи тачке</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>Главне картице</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>Картице поређења</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Боја ознака</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Боја избора</translation>
    </message>
</context>
<context>
    <name>SettingsWidgets</name>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Подели слику</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Веза</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Error sharing.</source>
        <translation>Грешка при дељењу.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Дијалог</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Информације</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Датотека %1 није могла да се сачува.</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Small Editor Form</source>
        <translation>Мали уређивач</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Фонт</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Изабери фонт</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Подебљано</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курзив</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Поравнај лево</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Центрирај</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Поравнај десно</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Боја фонта</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Позадина</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <source>Lifestyle</source>
        <translation>Начин живота</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Икона</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <source>Upper</source>
        <translation>Горњи</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Доњи</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>Датум рођења</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Период:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметар</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Стрес</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Аутоматска размера</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Биоритмови</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Физички циклус</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Емоционални циклус</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Интелектуални циклус</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Подеси уређај</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>the update list address must be https (plain http only on this computer)</source>
        <translation>адреса листе ажурирања мора користити https (обичан http само на овом рачунару)</translation>
    </message>
    <message>
        <source>The new version could not be installed automatically.</source>
        <translation>Нова верзија није могла аутоматски да се инсталира.</translation>
    </message>
    <message>
        <source>You can download it from %1</source>
        <translation>Можете је преузети са %1</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Ажурирање програма</translation>
    </message>
    <message>
        <source>there is no update list address</source>
        <translation>нема адресе листе ажурирања</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Није отпремљено</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Отпремање...</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Отпремљено</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Избриши</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Измени</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Офлајн експерименти</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Отпреми</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Грешка при учитавању датотеке %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Упозорење</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Грешка при повезивању са сервером. Проверите интернет везу.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Неважеће корисничко име или лозинка. Покушајте поново.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Нетачна лозинка, покушајте поново.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Подаци експеримента су погрешни и не могу да се обраде.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Приступ је одбијен.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Проверите интернет везу.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Избрисати експеримент?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Грешка при чувању датотеке %1</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Full Scan</source>
        <translation>Потпуно скенирање</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Скенирање стреса</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Један прст</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Животна средина</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализа</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Анализа енергетског скенирања</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Пршљенови</translation>
    </message>
</context>
<context>
    <name>VantraReport</name>
    <message>
        <source>List empty</source>
        <translation>Листа је празна</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>Укупно</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Видео-снимци</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>Укупно датотека: 100 / Величина: 400 MB / Слободно: 10 GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Извези кадрове</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Избриши</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Сачекајте док се кадрови извозе</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Укупно датотека: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Слободно: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Изаберите фасциклу за чување видео-снимка</translation>
    </message>
    <message>
        <source>These videos could not be saved to &quot;%1&quot;:</source>
        <translation>Ови видео-снимци нису могли да се сачувају у „%1“:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Избрисати датотеку?</translation>
    </message>
    <message>
        <source>These videos could not be deleted:</source>
        <translation>Ови видео-снимци нису могли да се избришу:</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Грешка при извозу кадрова за датотеку „%1“</translation>
    </message>
    <message>
        <source>Frames could not be exported for these videos:</source>
        <translation>Кадрови за ове видео записе нису могли бити извезени:</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>Цео екран</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Извези</translation>
    </message>
    <message>
        <source>The scan file %1 cannot be read.</source>
        <translation>Датотека скенирања %1 не може да се прочита.</translation>
    </message>
    <message>
        <source>Scans of this kind cannot be shown yet.</source>
        <translation>Скенирања ове врсте још не могу да се прикажу.</translation>
    </message>
    <message>
        <source>The scan in %1 cannot be shown.</source>
        <translation>Скенирање у %1 не може да се прикаже.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сачувај као</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>%1 датотеке (*.kvx);;Све датотеке (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Датотека %1 није могла да се сачува.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Приказ прста</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Главно</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Спектар</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Изолинија</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информације</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Уређај</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Подаци о уређају</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Прикажи оригиналну слику</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Енергетска палета</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастна палета</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копирај у оставу</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Штампај</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Прикажи секторе</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Прикажи контуре</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Величина слике</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Димензије елипсе</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Полупречник унутрашњег круга</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Површина</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Површина (К)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Енергија (К), ×10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Просечан интензитет сјаја</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Унутрашњи шум</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Унутрашњи шум, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Дужина унутрашње контуре</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Полупречник унутрашње контуре</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Дужина спољашње контуре</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Полупречник спољашње контуре</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Коефицијент ентропије</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Коефицијент облика</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Највећи интензитет</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Најмањи интензитет:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Средњи интензитет:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Вршни интензитет:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Ширина спектра:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Положај хистограма</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Интензитет:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Број пиксела:</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Параметри спектра</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Извези</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID чипа</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Ниво црне</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Појачање</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Енергија пражњења</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Фреквенција</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Ниво снаге</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Кашњење</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Претицање</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Сви сектори</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Цела слика</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Сачувај слику прста</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG датотеке (*.png)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Површина&lt;/b&gt; - количина светлосних кваната које објекат емитује, у рачунарским јединицама - пикселима.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMI-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Површина (К)&lt;/b&gt; - однос површине сјаја LUMI-грама и површине сјаја калибрационог цилиндра (за сектор или целу слику).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMI-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Нормирана површина &lt;/b&gt;- однос површине LUMI-грама и површине унутрашњег овала.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Интензитет&lt;/b&gt; - просечна енергија светлосне емисије у рачунарским јединицама.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMI-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Унутрашњи шум&lt;/b&gt; - количина светлости унутар унутрашње контуре LUMI-грама – показатељ активности организма.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Енергија&lt;/b&gt; - енергија светлости у 10&lt;sup&gt;-2&lt;/sup&gt; J.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Енергија (К)&lt;/b&gt; - енергија коригована за угаону величину сектора.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMI-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;КЕ (коефицијент ентропије)&lt;/b&gt; - однос спољашње и унутрашње контуре LUMI-грама.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMI-gram external contour and S is the LUMI-gram area.</source>
        <translation>&lt;b&gt;КФ (коефицијент облика)&lt;/b&gt; - израчунава се по формули: КФ = aL&lt;sup&gt;2&lt;/sup&gt;/S, где је L дужина спољашње контуре LUMI-грама, а S површина LUMI-грама.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Норме израчунатих параметара за сектор или целу слику.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Вредност</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Енергија (К)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Веома низак</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низак</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Оптималан</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Увећан</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Висок</translation>
    </message>
    <message>
        <source>(%1 finger)</source>
        <translation>(прст %1)</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Преглед дневника</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Унесите текст за претрагу...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Тражи унапред</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Тражи уназад</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Разликуј велика и мала слова</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Целе речи</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Обриши све</translation>
    </message>
</context>
<context>
    <name>VorxEmulator</name>
    <message>
        <source>Battery</source>
        <translation>Батерија</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Вентилатор укључен</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Време искључења вентилатора</translation>
    </message>
</context>
<context>
    <name>VorxLumetra</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Ниво црне [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Појачање [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Енергија пражњења [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Фреквенција, x100 Hz</translation>
    </message>
</context>
<context>
    <name>VorxLumetra2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Ниво снаге [0..100]</translation>
    </message>
</context>
<context>
    <name>VorxLumetra3</name>
    <message>
        <source>Chip ID</source>
        <translation>ID чипа</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Висина</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Тип уређаја</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Ниво снаге</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Претицање</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Ниво црне</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхронизација</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Фреквенција</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Батерија</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Кабл</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Верзија</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Вентилатор укључен</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Време искључења вентилатора</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Одсецање лево</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Додај особу</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Мушки</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Женски</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Датум рођења</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Додај белешку</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Измени особу</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Унесите име</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Ознаке</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додај</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Измени</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Избриши</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Избрисати ознаку?</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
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
        <translation>Енергија %1 J (×10&lt;sup&gt;-2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Energy %1 Joules (×10ˉ²)</source>
        <translation>Енергија %1 J (×10ˉ²)</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Измени ознаку</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Боја</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Унесите име</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>left and right</source>
        <translation>леве и десне</translation>
    </message>
    <message>
        <source>left</source>
        <translation>леве</translation>
    </message>
    <message>
        <source>right</source>
        <translation>десне</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Проверите вертикални положај плаве линије на прстима: %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>Део сјаја прста је одсечен! Померите ближе средини кадра прсте: %1.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Проверите да ли су оба прста правилно постављена – величине слика се превише разликују.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Проверите да ли су прсти „%1“ и „%2“ притиснути једнаком снагом и правилно постављени – величине слика се превише разликују.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Проверите притисак и правилан положај прстију %1 руке на електроди. Уписана елипса палца не би требало да буде мања од елипси осталих прстију.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Проверите притисак и правилан положај кажипрста, средњег и домалог прста %1 руке на електроди. Величине уписаних елипси треба да буду приближно једнаке.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Проверите притисак и правилан положај прстију %1 руке на електроди. Уписана елипса малог прста не би требало да буде већа од елипси осталих прстију.</translation>
    </message>
</context>
</TS>
