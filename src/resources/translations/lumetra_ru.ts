<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Введите метку</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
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
        <translation>Изменить метку</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Введите имя</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Stress</source>
        <translation>Стресс</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Число органов с дисбалансом слева</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Число органов с дисбалансом справа</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Преобладание энергии слева</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Преобладание энергии справа</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Устойчивость</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Энергетический резерв</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Баланс симпатической/парасимпатической систем</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Doshas</source>
        <translation>Доши</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Оптимальный</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Повышенный</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Очень высокий</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Чрезмерный</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Пониженный</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Оптимальный</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Увеличенный</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Умеренный</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Оптимальный</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>Очень низкий</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>Пониженный</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Оптимальный</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Пониженный</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Нормальный</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Пониженный</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Оптимальный</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Увеличенный</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Высокий</translation>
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
        <translation>Детали энергетической картины</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Средняя интенсивность свечения</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Наведите курсор на изображение, чтобы выбрать орган или систему.</translation>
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
        <translation>Слева</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакры</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Энергетическое поле</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Показать сбалансированный вид</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Наведите курсор на чакру, чтобы увидеть её описание</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>До - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>После - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Сохранить энергетическое поле</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(энергетическое поле)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(чакры)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Сравнить поля</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Все системы</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Biorhythms</source>
        <translation>Биоритмы</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Показать с</translation>
    </message>
    <message>
        <source>to</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Физический цикл</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Эмоциональный цикл</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Интеллектуальный цикл</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>Редактор скриптов</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>The scan whose data the parameters below come from (a data source, not source code)</extracomment>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Введите название параметра...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Выполнить все</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>Экспорт изображений пальцев</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставка</translation>
    </message>
    <message numerus="yes">
        <source>The script was stopped: it ran longer than %n second(s).</source>
        <translation>
            <numerusform>Скрипт остановлен: он выполнялся дольше %n секунды.</numerusform>
            <numerusform>Скрипт остановлен: он выполнялся дольше %n секунд.</numerusform>
            <numerusform>Скрипт остановлен: он выполнялся дольше %n секунд.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Необработанное исключение в строке %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Результаты для %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Документ был изменён.
Сохранить изменения?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Открыть скрипт</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Скрипты (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Сохранить скрипт</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Выберите папку для сохранения изображений</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Не удалось сохранить следующие изображения:
%1</translation>
    </message>
    <message>
        <source>Image %1x%2</source>
        <translation>Снимок %1x%2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Не удаётся открыть «%1»</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>Не удаётся записать в файл «%1»</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Калибровка не удалась. Проверьте подключение калибровочного кабеля и повторите попытку. Если проблема сохраняется, обратитесь к местному представителю.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Ошибка расчёта данных. Повторите попытку.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Неправильное положение титанового цилиндра.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Не удаётся откалибровать устройство.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>Параметры съёмки</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Положение эллипса</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Спектр</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Показать секторы</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Сбросить положение эллипса</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Показать контуры</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Внутренний шум</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Внутренний шум, %</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID чипа</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Радиус области анализа</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Получить изображение</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Параметры устройства</translation>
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
        <translation>Записывать видео</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Устройство не подключено</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <source>Cannot save the picture to %1.</source>
        <translation>Не удалось сохранить изображение в %1.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Размер изображения</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Размеры эллипса</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Радиус внутреннего круга</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Нормированная площадь</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Энергия, 10&lt;sup&gt;-2&lt;/sup&gt; Дж</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Средняя интенсивность свечения</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Длина внутреннего контура</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Радиус внутреннего контура</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Длина внешнего контура</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Радиус внешнего контура</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Коэффициент энтропии</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Коэффициент формы</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Параметры спектра</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Максимальная интенсивность</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Минимальная интенсивность:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Средняя интенсивность:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Пиковая интенсивность:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Ширина спектра:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Положение гистограммы</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Интенсивность:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Число пикселей:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Показать исходное изображение</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Энергетическая палитра</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастная палитра</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Список карточек</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Добавить карточку</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Фильтр по метке</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Вставить эксперимент</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Введите текст для поиска...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Удалить пользователя &lt;b&gt;%1&lt;/b&gt;?</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>Заключения</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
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
        <translation>Номер чакры</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Название чакры</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Название центра</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Проекция на физический уровень</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Ключевые слова</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Стихия</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>Управляемое чувство</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Психологические аспекты</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Физические аспекты</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Функциональные проявления</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Эффект от работы с чакрой</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Альтернативный цвет</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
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
        <translation>красный</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Окончание позвоночника между анусом и половыми органами, область промежности</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>жизненная сила, мощь, выносливость</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Земля</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>энергия Земли</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>обоняние</translation>
    </message>
    <message>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>безопасность, благоразумие, терпение, бдительность, эгоизм, самозащита, борьба</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>надпочечники, скелет, позвоночник, спинной мозг, почки, прямая кишка</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>репродуктивная система, область таза, половые органы, потенция и водный обмен</translation>
    </message>
    <message>
        <source>movement functions, endurance, vital capacity, inner strength, love of living via body fitness</source>
        <translation>двигательные функции, выносливость, жизненная ёмкость, внутренняя сила, любовь к жизни через физическую форму</translation>
    </message>
    <message>
        <source>strengthening of the immunity, cheerfulness, endurance, decisiveness, optimism, regaining the zest for life</source>
        <translation>укрепление иммунитета, бодрость, выносливость, решительность, оптимизм, возвращение вкуса к жизни</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Свадхистана</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>оранжевый</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>на 4–6 см ниже пупка, на уровне лобковой кости</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>привлекательность, материальное творчество</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Вода</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>энергия жизни</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>вкус</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>страсть, самооценка, страх, властность, агрессивность, презрение, эгоизм, бережливость</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>пищеварительный тракт, кишечник, мочеполовая система</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>надпочечники, кости, зубы, ногти. Также управляет кровью, почками и мочевым пузырём</translation>
    </message>
    <message>
        <source>sexual power, sense of taste, enjoyment of food and of bodily pleasure</source>
        <translation>сексуальная сила, вкусовое восприятие, удовольствие от еды и телесных наслаждений</translation>
    </message>
    <message>
        <source>spiritual growth, success in material and creative work</source>
        <translation>духовный рост, успех в материальной и творческой работе</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Манипура</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>на 5–7 см выше пупка, солнечное сплетение</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>воля, настойчивость, сила, решимость</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Огонь</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>нравственность</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>зрение</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation>самовыражение, самоутверждение, смелость, эмоциональность, энтузиазм, хитрость, страх</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>желудок, поджелудочная железа, железы внешней секреции, печень, солнечное сплетение</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>поджелудочная железа, печень, пищеварительная система, селезёнка, желчный пузырь и поясница</translation>
    </message>
    <message>
        <source>coordination of movements, perception of one&apos;s own body</source>
        <translation>координация движений, восприятие собственного тела</translation>
    </message>
    <message>
        <source>viability, longevity, health, organising ability, clear speech</source>
        <translation>жизнеспособность, долголетие, здоровье, организаторские способности, ясная речь</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Анахата</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>центр грудной клетки</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>любовь, доброта, сострадание, гармония</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Воздух</translation>
    </message>
    <message>
        <source>love</source>
        <translation>любовь</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>органы осязания</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>долг, ответственность, сопереживание, любовь к ближнему, нерешительность</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>сердечно-сосудистая система, кровообращение, лёгкие, щитовидная железа, молочные железы</translation>
    </message>
    <message>
        <source>love, tenderness, tactile sensitivity</source>
        <translation>любовь, нежность, тактильная чувствительность</translation>
    </message>
    <message>
        <source>control of feelings, confidence, harmony of Yang and Yin</source>
        <translation>владение чувствами, уверенность, гармония Ян и Инь</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Вишудха</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>голубой</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>основание шеи, вилочковая железа</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>творчество, гармония, самообладание, самореализация</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Эфир</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>творчество</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>слух</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>эмоции, вдохновение, созидание, общительность, эмоционально-духовная активность</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>спинной мозг, горло, шея, пищевод, сердце, лёгкие</translation>
    </message>
    <message>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>щитовидная железа, шея, горло, голос, дыхательные пути, верхушки лёгких, настроение и энергия</translation>
    </message>
    <message>
        <source>breathing, voice, swallowing, creative expression</source>
        <translation>дыхание, голос, глотание, творческое самовыражение</translation>
    </message>
    <message>
        <source>calmness, clear voice, poetic and prophetic gifts</source>
        <translation>спокойствие, ясный голос, поэтический и пророческий дар</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Аджна</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>центр мозга, эпифиз</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>мудрость, воля</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Свет</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>разум, интуиция</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>интуиция</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation>рассудок, воля, интеллект, логика, эмпатия, вдохновение, целеустремлённость, анализ, воображение</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>мозг, гипофиз, гипоталамус, голова, нервная система</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>гипофиз и эпифиз, эндокринная система, левое полушарие мозга, нос, глаза, пазухи, нервная система</translation>
    </message>
    <message>
        <source>visions, imagination, clairvoyance</source>
        <translation>видения, воображение, ясновидение</translation>
    </message>
    <message>
        <source>insight into the essence of things, of past, present and future</source>
        <translation>проникновение в суть вещей, в прошлое, настоящее и будущее</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Сахасрара</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>фиолетовый</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>макушка, темя</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>космическое восприятие, сверхсознание, единство</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>воля, сознание, творчество</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>коллективный разум</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>духовность, мудрость, просветление, самореализация, бескорыстие, целостность</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>мозг, эпифиз, кожа, репродукция, гормональный баланс</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>гипоталамус, большой мозг, правое полушарие мозга, гипофиз, центральная нервная система, подсознательные процессы</translation>
    </message>
    <message>
        <source>abstract thinking, super-consciousness</source>
        <translation>абстрактное мышление, сверхсознание</translation>
    </message>
    <message>
        <source>super-consciousness, universal consciousness, calm</source>
        <translation>сверхсознание, вселенское сознание, покой</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Autonomic Nervous System Centers ANS Centers&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Центры вегетативной нервной системы (центры ВНС)&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>Органы и системы под контролем:</translation>
    </message>
    <message>
        <source>Physical aspects:</source>
        <translation>Физические аспекты:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>Психологические аспекты:</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Psychosomatic approach&lt;/h3&gt;&lt;p&gt;Chakras connect the energetic state of the organs with psychological states. The chakra sectors follow Ayurvedic medicine and differ from the finger sectors of the fingers view. The size of a centre is the energy of its sectors; its left or right orientation is the difference between the energies of the two hands.&lt;/p&gt;&lt;p&gt;The grey/green corridor is normal, the yellow corridors show an average and the red corridors a high deviation. The left side of the chart stands for social life and extroversion, the right side for private life and introversion.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Психосоматический подход&lt;/h3&gt;&lt;p&gt;Чакры связывают энергетическое состояние органов с психологическими состояниями. Секторы чакр соответствуют аюрведической медицине и отличаются от секторов пальцев на вкладке пальцев. Размер центра — это энергия его секторов; его смещение влево или вправо — разница между энергиями двух рук.&lt;/p&gt;&lt;p&gt;Серо-зелёный коридор — норма, жёлтые коридоры показывают среднее, а красные — сильное отклонение. Левая сторона диаграммы отражает социальную жизнь и экстраверсию, правая — личную жизнь и интроверсию.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Theme: survival, security and physical vitality. Extreme introversion: withdrawal into worries about safety, distrust and little drive to act. Extreme extraversion: restless activity, greed and aggressiveness in defending one&apos;s own.</source>
        <translation>Тема: выживание, безопасность и физическая жизненная сила. Крайняя интроверсия: уход в тревоги о безопасности, недоверие и слабое побуждение к действию. Крайняя экстраверсия: беспокойная активность, жадность и агрессивность в защите своего.</translation>
    </message>
    <message>
        <source>Theme: desire, pleasure and material creativity. Extreme introversion: suppressed desires, shyness and guilt about pleasure. Extreme extraversion: dependence on pleasure and on the approval of others, excess in food and relationships.</source>
        <translation>Тема: желание, удовольствие и материальное творчество. Крайняя интроверсия: подавленные желания, застенчивость и чувство вины за удовольствие. Крайняя экстраверсия: зависимость от удовольствий и от одобрения окружающих, излишества в еде и в отношениях.</translation>
    </message>
    <message>
        <source>Theme: will, self-esteem and personal power. Extreme introversion: low self-esteem, indecision and avoiding conflicts. Extreme extraversion: the need to dominate and control, ambition at any price and anger.</source>
        <translation>Тема: воля, самооценка и личная сила. Крайняя интроверсия: низкая самооценка, нерешительность и избегание конфликтов. Крайняя экстраверсия: потребность доминировать и контролировать, честолюбие любой ценой и гнев.</translation>
    </message>
    <message>
        <source>Theme: love, compassion and relationships. Extreme introversion: emotional distance, loneliness and fear of being hurt. Extreme extraversion: self-sacrifice, jealousy and losing oneself in the needs of others.</source>
        <translation>Тема: любовь, сострадание и отношения. Крайняя интроверсия: эмоциональная отстранённость, одиночество и страх душевной боли. Крайняя экстраверсия: самопожертвование, ревность и растворение в потребностях других.</translation>
    </message>
    <message>
        <source>Theme: communication, self-expression and creativity. Extreme introversion: difficulty in expressing oneself and holding back one&apos;s ideas. Extreme extraversion: talking too much, not listening and the need to be heard.</source>
        <translation>Тема: общение, самовыражение и творчество. Крайняя интроверсия: трудности с самовыражением и привычка держать свои идеи при себе. Крайняя экстраверсия: многословие, неумение слушать и потребность быть услышанным.</translation>
    </message>
    <message>
        <source>Theme: intellect, intuition and insight. Extreme introversion: living in one&apos;s thoughts, brooding and detachment from reality. Extreme extraversion: imposing one&apos;s views, suspicion of the motives of others and intellectual arrogance.</source>
        <translation>Тема: интеллект, интуиция и глубокое понимание. Крайняя интроверсия: жизнь в своих мыслях, бесконечное обдумывание и оторванность от реальности. Крайняя экстраверсия: навязывание своих взглядов, подозрительность к мотивам других и интеллектуальное высокомерие.</translation>
    </message>
    <message>
        <source>Theme: spirituality, meaning and unity. Extreme introversion: isolation from the world and a sense of meaninglessness. Extreme extraversion: a mission to save others, spiritual pride and losing touch with everyday life.</source>
        <translation>Тема: духовность, смысл и единство. Крайняя интроверсия: изоляция от мира и ощущение бессмысленности. Крайняя экстраверсия: стремление спасать других, духовная гордыня и утрата связи с повседневной жизнью.</translation>
    </message>
    <message>
        <source>Nervous system center 1</source>
        <translation>Нервный центр 1</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>Нервный центр 2</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>Нервный центр 3</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>Нервный центр 4</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>Нервный центр 5</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>Нервный центр 6</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>Нервный центр 7</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Асимметрия</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Средняя энергия</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Сведения о нервном центре</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Сведения о чакре</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Extravert</source>
        <translation>Экстраверт</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Социальная жизнь</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>К другим</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Работа</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Интроверт</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Внутренние эмоции</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>К себе</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Дом</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>Динамика чакр</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>Асимметрия чакры %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Показать исходное изображение</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Энергетическая палитра</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастная палитра</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>Сравнение трёх последовательных сканирований даёт дополнительную информацию и анализ психоэмоционального состояния.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Удалить из сравнения?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Создано (длительность)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare parameters</source>
        <translation>Сравнить параметры</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Образ жизни</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Энергетическое поле</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакры</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доши</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Эннеаграмма</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Энергетическая диаграмма</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Диаграмма площади</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Пальцы</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Графики</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Нейродинамика</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Кривые</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Диаграммы</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Облако</translation>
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
        <translation>Цветной вид</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Нервные центры</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Энергия слева</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Энергия спереди</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Энергия справа</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Выравнивание чакр</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Выравнивание нервных центров</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Загрузка... (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Всё изображение</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Сравнение: %1 - кривые</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Сравнение: %1 - диаграммы</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Сравнение: %1 - облако</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Сравнение: %1</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Сравнение: %1 - статистика</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Сравнение энергетических полей</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Сравнение диаграмм</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Баланс: %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Сравнить поля</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <source>The table could not be written.</source>
        <translation>Не удалось записать таблицу.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Нейродинамические характеристики</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>Энергетический резерв* %1%</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>Не удалось сохранить изображение:
%1</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Очень низкий</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Оптимальный</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Очень высокий</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сохранить в PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be written to %1.</source>
        <translation>Не удалось записать изображение в %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written to %1.</source>
        <translation>Не удалось записать PDF-файл в %1.</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Палец</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Пальцы и секторы</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Сектор</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Органы и системы</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Орган</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>Энергия Л</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Энергия П</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Коэффициент формы Л</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Коэффициент формы П</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Энергетическое поле</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Образ жизни</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доши</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Отклонение энергии</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Отклонение</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Позвонки</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Зубы</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Эннеаграмма</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Инь Ян</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>Инь</translation>
    </message>
    <message>
        <source>Yang</source>
        <translation>Ян</translation>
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
        <translation>Фильтр по дате</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>DebugInfoActions</name>
    <message>
        <source>Please enter password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Сохранить отладочную информацию</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Архивы ZIP (*.zip)</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>Настройка устройства</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Спектр</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Изолиния</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>Проверка ОТК</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Нефильтрованное изображение</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Показать контуры</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Показать центр изображения</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>Центр изображения (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Энергия верхнего сектора, 10&lt;sup&gt;-2&lt;/sup&gt; Дж</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Энергия нижнего сектора, 10&lt;sup&gt;-2&lt;/sup&gt; Дж</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Энергия левого сектора, 10&lt;sup&gt;-2&lt;/sup&gt; Дж</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Энергия правого сектора, 10&lt;sup&gt;-2&lt;/sup&gt; Дж</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>Разница верх/низ, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>Разница лево/право, %</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Показать фильтрованный спектр</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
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
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>Внутренний эллипс</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Энергетический баланс</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>Контроль заряда</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Подключение... Подождите.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Сведения об устройстве</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID чипа</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Фильтр шума</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Сканировать</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Получить изображение</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Прочитать параметры</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Серия сканирований</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Число изображений</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Параметры устройства</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>Не удаётся записать файл: %1</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture cannot be saved to %1.</source>
        <translation>Не удаётся сохранить изображение в %1.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Устройство не подключено</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>Выполняется...</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Нет изображения</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Извлеките металлический цилиндр, проветрите пространство вокруг стеклянного электрода и вставьте цилиндр обратно.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Следующий цикл начнётся через %n секунду</numerusform>
            <numerusform>Следующий цикл начнётся через %n секунды</numerusform>
            <numerusform>Следующий цикл начнётся через %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Пройдено</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>Неверный внутренний радиус: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>Неверный энергетический баланс между верхней и нижней частями изображения: %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>Неверный энергетический баланс между левой и правой частями изображения: %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>Параметры отсутствуют</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>Установлено новое значение: %1</translation>
    </message>
    <message>
        <source>The new value %1 was not written to the device</source>
        <translation>Новое значение %1 не записано в устройство</translation>
    </message>
    <message>
        <source>The device did not confirm the new charge control value. The QC Check is not complete; please run it again.</source>
        <translation>Устройство не подтвердило новое значение контроля заряда. Проверка ОТК не завершена; запустите её снова.</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>Проверка ОТК пройдена.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>Остановите проверку ОТК.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Размер изображения</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Размеры эллипса</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Радиус внутреннего круга</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Нормированная площадь</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Энергия, 10&lt;sup&gt;-2&lt;/sup&gt; Дж</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Средняя интенсивность свечения</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Длина внутреннего контура</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Радиус внутреннего контура</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Длина внешнего контура</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Радиус внешнего контура</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Коэффициент энтропии</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Коэффициент формы</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Параметры спектра</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Максимальная интенсивность</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Минимальная интенсивность:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Средняя интенсивность:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Пиковая интенсивность:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Ширина спектра:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Положение гистограммы</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Интенсивность:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Число пикселей:</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Показать исходное изображение</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Энергетическая палитра</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастная палитра</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Сведения об устройстве</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Загрузка сведений об устройстве...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Ошибка загрузки данных</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID чипа</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Дата ввода в эксплуатацию</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Дата последней съёмки</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Дата последней калибровки</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Всего сканирований</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Всего снимков</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>Недопустимое возвращаемое значение</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Применить изменения</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Предустановки</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Сбросить по умолчанию</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Введите имя</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Предустановка с таким именем уже существует.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Удалить предустановку?</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Пользовательская</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>Правый глаз</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Правое ухо, нос, гайморова пазуха</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Челюсть, зубы справа</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Щитовидная железа, горло, гортань, трахея</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Челюсть, зубы слева</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Левое ухо, нос, гайморова пазуха</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Левый глаз</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Церебральная зона (кора)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Позвоночник – шейный отдел</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Позвоночник – грудной отдел</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Позвоночник – поясничный отдел</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Крестец, простата</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Крестец</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Копчик, зона малого таза, простата</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Копчик, зона малого таза</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Слепая кишка</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Аппендикс</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Восходящая ободочная кишка</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Поперечная ободочная кишка</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Грудная зона, дыхательная система</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Иммунная система</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Желчный пузырь</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Печень</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Правая почка</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Сердечно-сосудистая система</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Церебральная зона (сосуды)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Гипофиз</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Щитовидная железа</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Поджелудочная железа</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Надпочечник</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Мочеполовая система</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Селезёнка</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Нервная система</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Гипоталамус</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Эпифиз</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Двенадцатиперстная кишка</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Подвздошная кишка</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Дыхательная система</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Молочные железы, дыхательная система</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Сердце</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Коронарные сосуды</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Нисходящая ободочная кишка</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Сигмовидная кишка</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Прямая кишка, простата</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Прямая кишка</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Левая почка</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Брюшная зона</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Левая половина сердца</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Тощая кишка</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Правая половина сердца</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Показать подписи</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Показать заголовок</translation>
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
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Governs</source>
        <translation>Управляет</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Связана со стихиями</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Связана со следующими органами</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Признаки дисбаланса могут включать</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Для равновесия аюрведа рекомендует</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Отклонение энергии</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Отклонение</translation>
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
        <translation>воздух и эфир (пространство)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>движение, включая дыхание, кровообращение и нервные импульсы</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>толстая кишка, мозг, бёдра, кости, почки, мочевой пузырь, поджелудочная железа</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>тревожность, бессонница, сухость кожи и проблемы с пищеварением</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>тёплая и питательная пища, режим дня и практики, которые заземляют и расслабляют</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Питта</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>огонь и вода</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>пищеварение, обмен веществ и выработка энергии</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>тонкая кишка, печень, селезёнка, желчный пузырь, почки, сердце, поджелудочная железа</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>раздражительность, воспаления, повышенная кислотность и проблемы с кожей</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>охлаждающая и успокаивающая пища, осознанность и занятия, которые помогают сохранять спокойствие и собранность</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Капха</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>земля и вода</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>структура и смазка в организме</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>желудок, лёгкие, перикард, тройной обогреватель, мочевой пузырь, поджелудочная железа</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>вялость, набор веса, застойные явления и проблемы с дыханием</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>тёплая и лёгкая пища, регулярные физические упражнения и занятия, которые бодрят и согревают</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Отклонение энергии</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Отклонение</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Связана со стихиями</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Управляет</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Связана со следующими органами</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Признаки дисбаланса могут включать</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Для равновесия аюрведа рекомендует</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas that govern the physiological and psychological functions of the human body. These doshas are known as Vata, Pitta, and Kapha. According to Ayurvedic philosophy, everyone has a unique combination of these doshas, known as their Prakriti (constitution), which influences their physical, mental, and emotional characteristics. Imbalances in the doshas are believed to be the root cause of various health issues.</source>
        <translation>Аюрведа — древняя система медицины, зародившаяся в Индии, — выделяет три фундаментальные энергии, или доши, которые управляют физиологическими и психологическими функциями человеческого организма: Вата, Питта и Капха. Согласно аюрведической философии, у каждого человека есть своё уникальное сочетание этих дош — пракрити (конституция), которое определяет его физические, умственные и эмоциональные особенности. Дисбаланс дош считается первопричиной многих проблем со здоровьем.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Отклонение энергии</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Сведения о доше</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The server or account changed before the download ended.</source>
        <translation>Сервер или учётная запись изменились до окончания загрузки.</translation>
    </message>
    <message>
        <source>The server sent another scan than the one in the list.</source>
        <translation>Сервер прислал другое сканирование, а не то, что в списке.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Редактирование документа</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчёркнутый</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Цвет шрифта</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Вставить изображение</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Параметры страницы</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Не удалось записать файл %1.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сохранить в PDF</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Печать документа</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>Не удалось напечатать документ.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>Редактирование изображения пальца</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Размер кисти</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Изменить эллипс</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Сбросить эллипс</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Редактировать изображение</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Цвет заливки</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Редактирование автономного эксперимента</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Сохранить изменения</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Ошибка сохранения файла %1</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Edit Style Form</source>
        <translation>Редактор стилей</translation>
    </message>
    <message>
        <source>Apply style</source>
        <translation>Применить стиль</translation>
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
        <translation>Энергия</translation>
    </message>
    <message>
        <source>J</source>
        <translation>Дж</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Очень низкий</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Нормальный</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Очень высокий</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>энергия</translation>
    </message>
    <message>
        <source>left</source>
        <translation>слева</translation>
    </message>
    <message>
        <source>right</source>
        <translation>справа</translation>
    </message>
</context>
<context>
    <name>EnergyCompareReport</name>
    <message>
        <source>Energy,%1</source>
        <translation>Энергия,%1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS слева</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS справа</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Энергетическая диаграмма</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Отклонение</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Образ жизни</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Elevated stress is a meaningful health signal, not merely a sign that you need to &amp;laquo;relax&amp;raquo;. The most effective approach is usually &lt;b&gt;multimodal&lt;/b&gt;: identify the main stressors, restore sleep and daily rhythms, add regular moderate movement, use brief techniques that calm the nervous system, and get professional support when symptoms persist or impair daily functioning. Self-help approaches endorsed by the WHO include grounding, disengaging from unhelpful thoughts, acting on personal values, being kind to yourself and making room for difficult emotions.</source>
        <translation>Повышенный стресс — важный сигнал о здоровье, а не просто знак того, что нужно «расслабиться». Наиболее эффективен обычно &lt;b&gt;комплексный&lt;/b&gt; подход: выявить главные стрессоры, восстановить сон и суточный ритм, добавить регулярную умеренную нагрузку, использовать короткие техники, успокаивающие нервную систему, и обращаться за профессиональной помощью, если симптомы сохраняются или мешают повседневной жизни. К методам самопомощи, которые рекомендует ВОЗ, относятся заземление, дистанцирование от бесполезных мыслей, действия в соответствии со своими ценностями, доброе отношение к себе и принятие трудных эмоций.</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Рекомендации</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>Неотложные меры</translation>
    </message>
    <message>
        <source>Breathe slowly for 3-5 minutes, making the exhalation slightly longer than the inhalation, without forcing deep breaths.</source>
        <translation>Дышите медленно 3–5 минут, делая выдох немного длиннее вдоха и не форсируя глубокие вдохи.</translation>
    </message>
    <message>
        <source>Take a short walk, stretch, or change environment when tension escalates.</source>
        <translation>Когда напряжение растёт, коротко прогуляйтесь, потянитесь или смените обстановку.</translation>
    </message>
    <message>
        <source>Reduce simultaneous demands: choose one controllable next action instead of trying to solve everything at once.</source>
        <translation>Уменьшите число одновременных требований: выберите одно следующее действие, которое зависит от вас, вместо того чтобы решать всё сразу.</translation>
    </message>
    <message>
        <source>Limit repeated exposure to distressing news, work messages and social media, particularly before sleep.</source>
        <translation>Ограничьте постоянный поток тревожных новостей, рабочих сообщений и социальных сетей, особенно перед сном.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>Не держите телефон ночью рядом с кроватью.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>Ежедневная основа</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep a consistent sleep and wake schedule of about 7-9 hours for most adults.</source>
        <translation>Главное — хороший сон: соблюдайте постоянный режим сна и бодрствования, для большинства взрослых это около 7–9 часов.</translation>
    </message>
    <message>
        <source>Build toward regular moderate physical activity; when you feel depleted, start with 10-20 minutes of walking and increase gradually.</source>
        <translation>Постепенно переходите к регулярной умеренной физической активности; если чувствуете себя опустошённым, начните с 10–20 минут ходьбы и понемногу увеличивайте.</translation>
    </message>
    <message>
        <source>Eat regular, balanced meals and do not use alcohol, nicotine, sedatives or other substances as your main way of coping.</source>
        <translation>Питайтесь регулярно и сбалансированно и не используйте алкоголь, никотин, успокоительные или другие вещества как основной способ справляться.</translation>
    </message>
    <message>
        <source>Plan genuine recovery time with enjoyable activities that are not about performance.</source>
        <translation>Планируйте настоящее время для восстановления с приятными занятиями, не связанными с результатом.</translation>
    </message>
    <message>
        <source>Keep in contact with at least one supportive person: social connection protects you during prolonged stress.</source>
        <translation>Поддерживайте контакт хотя бы с одним человеком, который вас поддерживает: общение защищает при длительном стрессе.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>Психологические стратегии</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1-2 weeks: triggers, bodily symptoms, thoughts, sleep, caffeine and alcohol, and what helped.</source>
        <translation>Ведите 1–2 недели короткий дневник стресса: поводы, телесные симптомы, мысли, сон, кофеин и алкоголь, а также то, что помогло.</translation>
    </message>
    <message>
        <source>Separate the problems you can control from those you cannot: take a small action on the first, and practise acceptance and redirected attention for the second.</source>
        <translation>Отделите проблемы, на которые вы можете повлиять, от тех, на которые не можете: в первых сделайте небольшой шаг, со вторыми практикуйте принятие и переключение внимания.</translation>
    </message>
    <message>
        <source>Consider cognitive-behavioural therapy, mindfulness-based therapy or a structured WHO self-help programme; guided self-help is useful when therapy is hard to reach.</source>
        <translation>Рассмотрите когнитивно-поведенческую терапию, терапию на основе осознанности или структурированную программу самопомощи ВОЗ; самопомощь под руководством полезна, когда терапия труднодоступна.</translation>
    </message>
    <message>
        <source>When work is a major contributor, discuss realistic priorities, boundaries, workload and recovery periods rather than relying on individual coping alone.</source>
        <translation>Если значительную роль играет работа, обсудите реалистичные приоритеты, границы, объём работы и время на восстановление, а не полагайтесь только на собственные силы.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>В ближайшие две недели ставьте регулярность выше интенсивности:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>Постоянное время отхода ко сну и подъёма.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>Двадцать минут лёгкой или умеренной нагрузки в большинство дней.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>Пять минут медленного дыхания или заземления дважды в день.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>Один значимый социальный контакт ежедневно или несколько раз в неделю.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>Одно чёткое и выполнимое действие в отношении главного стрессора.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week: sleep, perceived stress, mood, functioning and coping behaviours.</source>
        <translation>Короткий итог в конце каждой недели: сон, ощущаемый стресс, настроение, работоспособность и способы совладания.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of &amp;laquo;trying to relax.&amp;raquo; It reflects sustained activation of the stress response and can affect sleep, concentration, mood, blood pressure, digestion, immunity, and daily functioning. The most effective approach combines immediate calming strategies with longer-term changes and, when necessary, professional support.</source>
        <translation>Сильный стресс не решается простой «попыткой расслабиться». Он отражает длительную активацию стрессовой реакции и может влиять на сон, концентрацию, настроение, давление, пищеварение, иммунитет и повседневную жизнь. Эффективнее всего сочетать приёмы быстрого успокоения с долгосрочными изменениями и, при необходимости, профессиональной поддержкой.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>Первоочередные шаги</translation>
    </message>
    <message>
        <source>Breathe slowly for 2-5 minutes: inhale gently for about 4 seconds and exhale for about 6; stop if you feel dizzy or uncomfortable.</source>
        <translation>Дышите медленно 2–5 минут: мягкий вдох примерно 4 секунды и выдох примерно 6; остановитесь, если появится головокружение или дискомфорт.</translation>
    </message>
    <message>
        <source>Reduce stimulation for a while: screens, notifications, caffeine and stressful conversations.</source>
        <translation>На время уменьшите раздражители: экраны, уведомления, кофеин и напряжённые разговоры.</translation>
    </message>
    <message>
        <source>When you are exhausted or overstimulated, choose a gentle walk or light stretching instead of intense exercise.</source>
        <translation>Если вы истощены или перевозбуждены, выберите спокойную прогулку или лёгкую растяжку вместо интенсивной тренировки.</translation>
    </message>
    <message>
        <source>Use a grounding technique: name five things you see, four you feel, three you hear, two you smell and one you taste.</source>
        <translation>Используйте технику заземления: назовите пять вещей, которые видите, четыре, которые ощущаете, три, которые слышите, две, запах которых чувствуете, и одну, вкус которой ощущаете.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>Не используйте алкоголь, никотин или успокоительные как основной способ справляться.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>Ежедневные рекомендации</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule, with a calming wind-down period before bed.</source>
        <translation>Соблюдайте постоянный режим сна и бодрствования, со спокойным временем для расслабления перед сном.</translation>
    </message>
    <message>
        <source>Get daylight exposure and gentle physical activity during the day.</source>
        <translation>Днём бывайте на дневном свету и мягко двигайтесь.</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables, whole grains and enough fluid, rather than relying on sugar or excessive caffeine for energy.</source>
        <translation>Питайтесь регулярно: белок, овощи, цельнозерновые продукты и достаточно жидкости, а не сахар или избыток кофеина ради энергии.</translation>
    </message>
    <message>
        <source>Divide demanding tasks into smaller steps and schedule brief pauses before exhaustion develops.</source>
        <translation>Разбивайте сложные задачи на небольшие шаги и планируйте короткие паузы до того, как наступит истощение.</translation>
    </message>
    <message>
        <source>Protect boundaries around work and communication, especially outside working hours.</source>
        <translation>Защищайте границы работы и общения, особенно в нерабочее время.</translation>
    </message>
    <message>
        <source>Do one restorative activity a day that is not about performance: nature, music, social connection, mindfulness or a hobby.</source>
        <translation>Каждый день уделяйте время одному восстанавливающему занятию, не связанному с результатом: природа, музыка, общение, осознанность или хобби.</translation>
    </message>
    <message>
        <source>For one to two weeks, note your stress triggers, sleep, caffeine, symptoms and recovery, without letting the notes become another source of stress.</source>
        <translation>Одну-две недели записывайте поводы для стресса, сон, кофеин, симптомы и восстановление, не позволяя записям стать ещё одним источником стресса.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>Тревожные признаки, требующие срочной помощи</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, severe shortness of breath, fainting, new neurological symptoms or thoughts of self-harm. If you are in immediate danger, contact local emergency services or a crisis service.</source>
        <translation>Срочно обратитесь за медицинской помощью при боли в груди, сильной одышке, обмороке, новых неврологических симптомах или мыслях о причинении себе вреда. При непосредственной опасности звоните в экстренные службы или на телефон доверия.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>Практический вывод</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>Разумный план для начала:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>Упорядочить время сна и приёмов пищи.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>Добавить ежедневную лёгкую активность и короткие дыхательные упражнения.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>Сократить кофеин и лишние раздражители.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>Выявить основные стрессоры и изменить ситуацию с ними.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>Обратитесь к специалисту, если симптомы сохраняются, выражены или усиливаются.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>Цель не в том, чтобы устранить весь стресс, а в том, чтобы вернуть способность восстанавливаться между стрессовыми периодами.</translation>
    </message>
    <message>
        <source>Low energy and high stress reinforce each other: stress impairs sleep, appetite, concentration and recovery, and insufficient recovery makes ordinary demands feel more stressful. Persistent or unexplained fatigue is not automatically &amp;laquo;burnout&amp;raquo;: common medical contributors include anaemia, thyroid disease, diabetes, effects of medication, mood disorders, sleep apnoea, nutritional deficiencies and a recent infection.</source>
        <translation>Низкая энергия и высокий стресс усиливают друг друга: стресс нарушает сон, аппетит, концентрацию и восстановление, а недостаточное восстановление делает обычные нагрузки более тяжёлыми. Стойкая или необъяснимая усталость — не обязательно «выгорание»: частые медицинские причины — анемия, болезни щитовидной железы, диабет, действие лекарств, расстройства настроения, апноэ сна, дефицит питательных веществ и недавняя инфекция.</translation>
    </message>
    <message>
        <source>The most appropriate approach is a medically informed, gradual restoration of sleep, activity, nutrition and psychological recovery, rather than pushing harder or relying on stimulants.</source>
        <translation>Наиболее разумный подход — постепенное, под медицинским контролем, восстановление сна, активности, питания и психологического равновесия, а не попытки работать ещё больше или опора на стимуляторы.</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>Сон — первая цель восстановления</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>Вставайте в одно и то же время, в том числе в выходные.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and reduce stimulating screen use before bed.</source>
        <translation>Сделайте спальню тихой, тёмной и прохладной и сократите возбуждающее использование экранов перед сном.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>Избегайте поздней тяжёлой еды, алкоголя и кофеина незадолго до сна.</translation>
    </message>
    <message>
        <source>Ask specifically about sleep apnoea if you snore loudly, choke or gasp during sleep, wake with headaches or are markedly sleepy during the day.</source>
        <translation>Отдельно спросите врача об апноэ сна, если вы громко храпите, задыхаетесь или хватаете воздух во сне, просыпаетесь с головной болью или заметно сонливы днём.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>Мягкая, дозированная активность</translation>
    </message>
    <message>
        <source>Begin with manageable movement, such as a 10-20-minute walk, mobility work or gentle cycling, and increase it gradually if your symptoms do not worsen.</source>
        <translation>Начните с посильного движения — 10–20 минут ходьбы, упражнений на подвижность или спокойной езды на велосипеде — и постепенно увеличивайте нагрузку, если симптомы не усиливаются.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of overexertion followed by prolonged recovery.</source>
        <translation>Избегайте схемы «всё или ничего»: перенапряжение, а затем долгое восстановление.</translation>
    </message>
    <message>
        <source>Regular activity supports sleep, mood, concentration and quality of life; match its intensity to your current capacity.</source>
        <translation>Регулярная активность поддерживает сон, настроение, концентрацию и качество жизни; подбирайте её интенсивность по своим нынешним возможностям.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>Наладить питание и питьевой режим</translation>
    </message>
    <message>
        <source>Eat regular meals with protein, vegetables or fruit, fibre-rich carbohydrates and healthy fats.</source>
        <translation>Питайтесь регулярно: белок, овощи или фрукты, углеводы с высоким содержанием клетчатки и полезные жиры.</translation>
    </message>
    <message>
        <source>Do not use repeated caffeine or high-sugar foods as your main energy strategy.</source>
        <translation>Не делайте постоянный кофеин или очень сладкую еду основным источником энергии.</translation>
    </message>
    <message>
        <source>Drink enough fluid, and review restrictive diets with a clinician or dietitian, particularly after weight loss or a reduced appetite.</source>
        <translation>Пейте достаточно жидкости и обсуждайте ограничительные диеты с врачом или диетологом, особенно после потери веса или при сниженном аппетите.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>Снижать стрессовую нагрузку, а не только реакцию на стресс</translation>
    </message>
    <message>
        <source>Make one concrete change to each of your two or three largest stressors: fewer nonessential commitments, boundaries in communication, delegation or protected recovery time.</source>
        <translation>Внесите одно конкретное изменение в каждый из двух-трёх главных стрессоров: меньше необязательных обязательств, границы в общении, делегирование или защищённое время для восстановления.</translation>
    </message>
    <message>
        <source>Practise brief daily down-regulation: slow breathing, progressive muscle relaxation, mindfulness, time in nature or a quiet walk.</source>
        <translation>Ежедневно ненадолго снижайте напряжение: медленное дыхание, прогрессивная мышечная релаксация, осознанность, время на природе или спокойная прогулка.</translation>
    </message>
    <message>
        <source>Consider psychotherapy or another evidence-based mental-health intervention when anxiety, low mood, irritability, hopelessness or loss of interest persists.</source>
        <translation>Рассмотрите психотерапию или другое научно обоснованное вмешательство, если тревога, подавленное настроение, раздражительность, безнадёжность или потеря интереса сохраняются.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>Начните записывать свою ежедневную активность</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, energy, stress intensity, meals, caffeine and alcohol, menstrual or hormonal symptoms where relevant, pain and problems with thinking, to reveal your triggers.</source>
        <translation>Записывайте время и качество сна, энергию, силу стресса, приёмы пищи, кофеин и алкоголь, при необходимости менструальные или гормональные симптомы, боль и трудности с мышлением, чтобы выявить свои триггеры.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>Обратитесь к специалисту</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>Срочно обратитесь за помощью</translation>
    </message>
    <message>
        <source>Seek urgent medical care for fatigue with chest pain, severe shortness of breath, fainting, new neurological weakness or confusion, a persistent high fever, significant unexplained weight loss, black or bloody stools or thoughts of self-harm. Persistent tiredness with weight loss, changes of mood or gasping during sleep also calls for a medical evaluation rather than self-management alone.</source>
        <translation>Срочно обратитесь за медицинской помощью, если усталость сопровождается болью в груди, сильной одышкой, обмороком, новой неврологической слабостью или спутанностью сознания, стойкой высокой температурой, значительной необъяснимой потерей веса, чёрным или кровянистым стулом или мыслями о причинении себе вреда. Стойкая усталость с потерей веса, изменениями настроения или остановками дыхания во сне также требует медицинского обследования, а не только самопомощи.</translation>
    </message>
    <message>
        <source>A practical first goal is a stable baseline rather than peak energy: consistent sleep and wake times, regular nourishing meals, brief daily movement, one structured period of stress reduction and a timely assessment of possible medical causes.</source>
        <translation>Практичная первая цель — стабильная основа, а не пик энергии: постоянное время сна и подъёма, регулярное полноценное питание, ежедневное короткое движение, одно запланированное время для снижения стресса и своевременная проверка возможных медицинских причин.</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as inadequate sleep, a poor diet, dehydration, lack of exercise and stress, and it can be linked to medical conditions such as anaemia, vitamin deficiencies, thyroid problems or chronic illness. Lifestyle changes often help; persistent fatigue should prompt a medical evaluation.</source>
        <translation>Низкая энергия часто вызвана образом жизни — недостатком сна, неправильным питанием, обезвоживанием, нехваткой движения и стрессом — и может быть связана с заболеваниями, такими как анемия, дефицит витаминов, проблемы с щитовидной железой или хронические болезни. Изменения образа жизни часто помогают; при стойкой усталости нужно медицинское обследование.</translation>
    </message>
    <message>
        <source>Get high-quality sleep of at least 7 hours per night, and have sleep disorders addressed.</source>
        <translation>Спите качественно, не меньше 7 часов за ночь, и лечите нарушения сна.</translation>
    </message>
    <message>
        <source>Drink enough water throughout the day: even mild dehydration impairs energy.</source>
        <translation>Пейте достаточно воды в течение дня: даже лёгкое обезвоживание снижает энергию.</translation>
    </message>
    <message>
        <source>Eat a balanced diet of unprocessed foods, lean proteins, whole grains, fruit and vegetables.</source>
        <translation>Питайтесь сбалансированно: необработанные продукты, нежирный белок, цельные злаки, фрукты и овощи.</translation>
    </message>
    <message>
        <source>Stay physically active on a regular basis for your cardiovascular health and mood.</source>
        <translation>Регулярно сохраняйте физическую активность ради здоровья сердца и сосудов и хорошего настроения.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques and adjustments to your lifestyle.</source>
        <translation>Справляйтесь со стрессом с помощью техник расслабления и изменений образа жизни.</translation>
    </message>
    <message>
        <source>Use Restiva device every night before going to sleep.</source>
        <translation>Пользуйтесь прибором Restiva каждый вечер перед сном.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>Избегайте тяжёлой пищи и добавленного сахара, которые вызывают упадок сил.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>Пейте 1–2 литра воды в день.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>Прерывайте долгое сидение движением или растяжкой.</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>Нестабильная вегетативная нервная система (ВНС)</translation>
    </message>
    <message>
        <source>Dysfunction or instability of the ANS is often linked to underlying conditions such as neurological diseases, systemic illnesses or injuries, with maladaptive responses of heart rate, blood pressure, breathing and other vital processes.</source>
        <translation>Нарушение или нестабильность ВНС часто связаны с основными заболеваниями — неврологическими, системными или травмами — и проявляются неадекватными реакциями частоты сердечных сокращений, давления, дыхания и других жизненно важных процессов.</translation>
    </message>
    <message>
        <source>It can bring orthostatic hypotension, dizziness, fatigue, cardiovascular instability and digestive issues, and the risks rise when it is left untreated.</source>
        <translation>Она может вызывать ортостатическую гипотензию, головокружение, усталость, нестабильность сердечно-сосудистой системы и проблемы с пищеварением; без лечения риски растут.</translation>
    </message>
    <message>
        <source>It often shows as sympathetic hyperactivity relative to parasympathetic tone.</source>
        <translation>Часто она проявляется как гиперактивность симпатической системы по отношению к парасимпатическому тонусу.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>Рекомендации при нестабильной ВНС</translation>
    </message>
    <message>
        <source>Avoid common triggers: heat, prolonged standing, dehydration, alcohol, very large meals and sudden changes of posture; smaller meals may be better tolerated.</source>
        <translation>Избегайте типичных провоцирующих факторов: жары, долгого стояния, обезвоживания, алкоголя, очень обильной еды и резкой смены положения тела; небольшие порции часто переносятся лучше.</translation>
    </message>
    <message>
        <source>Exercise carefully: start with recumbent cycling, swimming or other exercise that is not upright, move gradually to upright exercise, and never push through significant symptoms.</source>
        <translation>Тренируйтесь осторожно: начните с велотренажёра в положении полулёжа, плавания или других упражнений не стоя, постепенно переходите к упражнениям стоя и никогда не преодолевайте выраженные симптомы силой.</translation>
    </message>
    <message>
        <source>Hydration: roughly 2-3 L a day, adjusted individually when you have heart, kidney or blood-pressure problems.</source>
        <translation>Питьевой режим: примерно 2–3 л в день, с индивидуальной поправкой при проблемах с сердцем, почками или давлением.</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>Обратитесь к специалистам.</translation>
    </message>
    <message>
        <source>Get urgent medical attention for fainting with chest pain, severe shortness of breath, a sustained or very abnormal heart rhythm, new neurological symptoms or rapidly worsening symptoms.</source>
        <translation>Срочно обратитесь за медицинской помощью при обмороке с болью в груди, сильной одышке, стойком или резко нарушенном сердечном ритме, новых неврологических симптомах или быстро нарастающих симптомах.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) refers to a state where the &amp;laquo;fight or flight&amp;raquo; response is overactive, creating an imbalance with the calming parasympathetic nervous system (PNS). This prolonged overactivation leads to physical, emotional, and hormonal disruptions.</source>
        <translation>Преобладание симпатической нервной системы (СНС) — это состояние, при котором реакция «бей или беги» чрезмерно активна и нарушает равновесие с успокаивающей парасимпатической нервной системой (ПНС). Длительная перевозбуждённость приводит к физическим, эмоциональным и гормональным нарушениям.</translation>
    </message>
    <message>
        <source>Symptoms: raised heart rate and blood pressure, muscle tension especially in the neck, shoulders and jaw, digestive issues, headaches, excessive sweating, cold hands and feet, tremors, anxiety, restlessness, irritability, difficulty concentrating, sleep problems and hypervigilance.</source>
        <translation>Симптомы: учащённый пульс и повышенное давление, мышечное напряжение, особенно в шее, плечах и челюсти, проблемы с пищеварением, головные боли, повышенная потливость, холодные руки и ноги, дрожь, тревога, беспокойство, раздражительность, трудности с концентрацией, нарушения сна и сверхнастороженность.</translation>
    </message>
    <message>
        <source>Causes: chronic stress, a poor diet, lack of sleep, emotional trauma, physical injury, inflammation and stressors of the environment.</source>
        <translation>Причины: хронический стресс, неправильное питание, недосыпание, эмоциональные травмы, физические травмы, воспаление и стрессоры окружающей среды.</translation>
    </message>
    <message>
        <source>Long-term effects: high cortisol, thyroid dysfunction, weakened immunity, tissue damage, chronic inflammation and neuropathic pain.</source>
        <translation>Долгосрочные последствия: высокий кортизол, нарушения функции щитовидной железы, ослабленный иммунитет, повреждение тканей, хроническое воспаление и невропатическая боль.</translation>
    </message>
    <message>
        <source>Sleep: restful sleep needs a shift toward parasympathetic dominance; an overactive SNS keeps heart rate, blood pressure, sweating and arousal up, so that falling and staying asleep is difficult.</source>
        <translation>Сон: для полноценного сна нужен сдвиг в сторону парасимпатического преобладания; перевозбуждённая СНС удерживает высоким пульс, давление, потливость и возбуждение, поэтому трудно заснуть и спать без пробуждений.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, meditation, deep breathing and relaxation to calm the overactive SNS.</source>
        <translation>Справляйтесь со стрессом с помощью осознанности, медитации, глубокого дыхания и расслабления, чтобы успокоить перевозбуждённую СНС.</translation>
    </message>
    <message>
        <source>Choose gentle physical activity such as walking, yoga, Tai Chi or swimming against muscle tension and for your cardiovascular health.</source>
        <translation>Выбирайте мягкую физическую активность — ходьбу, йогу, тайцзи или плавание — против мышечного напряжения и ради здоровья сердца и сосудов.</translation>
    </message>
    <message>
        <source>Prioritize good sleep hygiene to support parasympathetic recovery.</source>
        <translation>Уделяйте первоочередное внимание гигиене сна, чтобы поддержать парасимпатическое восстановление.</translation>
    </message>
    <message>
        <source>Follow a balanced, whole-food diet and limit stimulants such as caffeine and alcohol.</source>
        <translation>Питайтесь сбалансированно, цельными продуктами, и ограничьте стимуляторы, такие как кофеин и алкоголь.</translation>
    </message>
    <message>
        <source>Practice pacing and avoid overexertion to prevent sympathetic overload.</source>
        <translation>Распределяйте силы и избегайте перенапряжения, чтобы не допустить симпатической перегрузки.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities to foster relaxation and emotional well-being.</source>
        <translation>Включайте в жизнь хобби и приятные занятия, которые способствуют расслаблению и эмоциональному благополучию.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>Изменения образа жизни для усиления ночного парасимпатического тонуса</translation>
    </message>
    <message>
        <source>Keep a consistent sleep schedule and a calming bedtime routine, avoid screens for at least an hour before bed, sleep in a dark, cool and quiet bedroom with comfortable bedding, and dim the lights in the evening to support melatonin.</source>
        <translation>Соблюдайте постоянный режим сна и спокойный вечерний ритуал, не пользуйтесь экранами как минимум за час до сна, спите в тёмной, прохладной и тихой спальне с удобной постелью и вечером приглушайте свет, чтобы поддержать выработку мелатонина.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>Дыхательные и релаксационные техники</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing to activate the parasympathetic nervous system (PNS).</source>
        <translation>Практикуйте диафрагмальное (глубокое брюшное) дыхание, чтобы активировать парасимпатическую нервную систему (ПНС).</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>Перед сном используйте медитацию осознанности или упражнения на расслабление под руководством.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Restiva&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>Пользуйтесь прибором &lt;b&gt;Restiva&lt;/b&gt; каждый вечер в постели перед сном.</translation>
    </message>
    <message>
        <source>Try grounding practices such as walking barefoot on natural surfaces or using grounding systems.</source>
        <translation>Попробуйте практики заземления, например ходьбу босиком по естественным поверхностям или заземляющие системы.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>Используйте успокаивающие ароматы, например лаванду или ромашку (ароматерапия), чтобы легче расслабиться.</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>Физическая активность</translation>
    </message>
    <message>
        <source>Do gentle exercises such as yoga, tai chi or meditation during the day or early evening to reduce sympathetic overactivity.</source>
        <translation>Днём или ранним вечером выполняйте мягкие упражнения — йогу, тайцзи или медитацию, — чтобы снизить симпатическую гиперактивность.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>Каждый вечер после ужина гуляйте не меньше 20 минут.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance means that the body&apos;s &amp;laquo;rest and digest&amp;raquo; state prevails. It supports calmness, relaxation and recovery, but it may also indicate slow reactions and depressed mental activity.</source>
        <translation>Преобладание парасимпатической системы означает, что в организме преобладает состояние «покоя и пищеварения». Оно способствует спокойствию, расслаблению и восстановлению, но может указывать и на замедленные реакции и сниженную умственную активность.</translation>
    </message>
    <message>
        <source>It promotes physical and mental well-being, counteracts stress responses and supports homeostasis, the conservation of energy, healing and immune resilience; an excessive dominance may cause low blood pressure, fatigue or slowed digestion.</source>
        <translation>Оно способствует физическому и душевному благополучию, противодействует стрессовым реакциям и поддерживает гомеостаз, сбережение энергии, заживление и иммунную устойчивость; чрезмерное преобладание может вызывать низкое давление, усталость или замедленное пищеварение.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses is essential for optimal health and resilience.</source>
        <translation>Равновесие между парасимпатическим преобладанием и адекватными симпатическими реакциями необходимо для оптимального здоровья и устойчивости.</translation>
    </message>
    <message>
        <source>This scan holds no summary results, so there is no data for conclusions.</source>
        <translation>В этом сканировании нет итоговых результатов, поэтому данных для выводов нет.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>Вы находитесь в оптимальной зоне. Продолжайте в том же духе.</translation>
    </message>
    <message>
        <source>This scan holds no figures of the autonomic balance, so there is no data for this section.</source>
        <translation>В этом сканировании нет показателей вегетативного баланса, поэтому данных для этого раздела нет.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>Ваш вегетативный баланс в оптимальном состоянии. Продолжайте в том же духе.</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>Вы находитесь в хорошем равновесии (гомеостазе) с окружающей средой. Ваши физические проблемы компенсируются силами тела и разума. Продолжайте в том же духе.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>Ваше равновесие (гомеостаз) с окружающей средой снижено. Ваши физические проблемы не полностью компенсируются силами тела и разума. Проверьте свой уровень стресса и энергии.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical and psychological problems are not compensated by the power of your body and mind. Check your stress and energy levels. Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>Ваше равновесие (гомеостаз) с окружающей средой низкое. Ваши физические и психологические проблемы не компенсируются силами тела и разума. Проверьте свой уровень стресса и энергии. Пройдите общее обследование физического состояния. Обратите внимание на боли, усталость и другие симптомы.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>Резерв ваших митохондрий оптимален. Вы можете использовать всю силу своего тела и разума. Продолжайте в том же духе.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>Резерв ваших митохондрий средний. Старайтесь избегать сильного стресса и больших физических нагрузок. Следите за сном и питанием.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>Резерв ваших митохондрий снижен. Старайтесь избегать сильного стресса и больших физических нагрузок. Следите за сном и питанием. Проверьте свой уровень стресса и энергии.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Consult specialist. Check your stress and energy levels.  Make an overall checkup of your physical state. Pay attention to your pains, fatigue, negative symptoms.</source>
        <translation>Резерв ваших митохондрий низкий. Чтобы избежать негативных последствий, нужно найти причину. Обратитесь к специалисту. Проверьте свой уровень стресса и энергии. Пройдите общее обследование физического состояния. Обратите внимание на боли, усталость и другие симптомы.</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Энергетический резерв</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Отклонение</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Органы</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Зуб</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Меридианы</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Позвонки</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Образ жизни</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;by the Lumetra lifestyle team&lt;/i&gt;</source>
        <translation>Выводы и рекомендации по образу жизни&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;от команды Lumetra по образу жизни&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Следующие сферы вашей жизни требуют коррекции:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Ваш образ жизни идеален! Как вам это удалось? Поделитесь своими секретами с другими.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Ваш образ жизни почти идеален. Мы впечатлены!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>У вас обычный образ жизни, но есть куда расти. Вы можете ещё лучше.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>У вас обычный образ жизни, но вы можете лучше!</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Нормальный</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>Уровень энергии: %1</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Стресс</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Баланс симпатической/парасимпатической систем</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Устойчивость</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>Энергетический резерв</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Пальцы</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Показать исходное изображение</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Энергетическая палитра</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастная палитра</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Сохранить все изображения</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакры</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva</source>
        <translation>Для индивидуальной музыки нужна программа Restiva</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Показать сбалансированный вид</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Цветной вид</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Нервные центры</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Динамика</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Баланс Инь – Ян</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Левая сторона</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Правая сторона</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Меридиан</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Низкая&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Пониженная&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Оптимальная&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Повышенная&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Высокая&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доши</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Образ жизни</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Эннеаграмма</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Зубы</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Позвонки</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Диаграмма площади</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Энергетическая диаграмма</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Показать оптимальную диаграмму площади</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Показать оптимальную энергетическую диаграмму</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Показать диаграмму площади</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Энергетический баланс</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Энергия органов</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Органы и системы</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Анализ энергетического сканирования</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Рекомендации</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Биоритмы</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Энергетическое поле</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Диаграммы</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Инь Ян</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Продукты</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>Наведите курсор, чтобы увидеть описание</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>Как это понимать?</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Стресс</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Не удалось записать файл.</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(параметры)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;The palette button in the top left corner of that pop-up window shows the raw image in grey scale. This mode has 256 grades and is more informative for visual analysis than the coloured mode, which has only 10 grades.</source>
        <translation>Чтобы увидеть фактическое распределение секторов на каждом пальце, щёлкните по пальцу — откроется всплывающее окно.&lt;br&gt;&lt;br&gt;Кнопка палитры в левом верхнем углу этого окна показывает исходное изображение в оттенках серого. В этом режиме 256 градаций, поэтому для визуального анализа он информативнее цветного режима, в котором всего 10 градаций.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is a projection of the sectors of the finger images; it is not an aura. The colours are artificial: the actual glow is grey scale. The raw images are on the &quot;Fingers&quot; tab (click a finger and choose the grey scale mode). They serve for structural analysis and for comparison with the manual &quot;Types of Lumeq/Vorx images&quot;, which you can request from your local Lumetra distributor.</source>
        <translation>Эта вкладка служит для визуальной оценки свечения и поиска аномальных выбросов.&lt;br&gt;&lt;br&gt;Свечение вокруг модели тела — это проекция секторов изображений пальцев, а не аура. Цвета условные: реальное свечение — в оттенках серого. Исходные изображения находятся на вкладке «Пальцы» (щёлкните по пальцу и выберите режим оттенков серого). Они служат для структурного анализа и для сравнения с руководством «Types of Lumeq/Vorx images», которое можно запросить у местного дистрибьютора Lumetra.</translation>
    </message>
    <message>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;By TCM 6 meridians have acupuncture points on the hands and 6 on the feet, while the sector diagram is based on Su-Jok. This tab builds a bridge between the two and analyses the TCM meridians through Su-Jok points. Meridians with only one corresponding sector on the hands have no balance.&lt;br&gt;&lt;br&gt;Two parameters are shown:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Energy&lt;/i&gt; – the average energy of the meridian&apos;s sectors;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Balance&lt;/i&gt; – the difference between the left and the right sectors, in %.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>Программа «Инь Ян» посвящена 12 энергетическим меридианам традиционной китайской медицины (ТКМ).&lt;br&gt;&lt;br&gt;Согласно ТКМ, у 6 меридианов точки акупунктуры находятся на руках, а у 6 — на ногах, тогда как секторная диаграмма основана на Су-Джок. Эта вкладка связывает обе системы и анализирует меридианы ТКМ через точки Су-Джок. У меридианов, которым на руках соответствует только один сектор, баланса нет.&lt;br&gt;&lt;br&gt;Показаны два параметра:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Энергия&lt;/i&gt; – средняя энергия секторов меридиана;&lt;/li&gt;&lt;li&gt;&lt;i&gt;Баланс&lt;/i&gt; – разница между левыми и правыми секторами, в %.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>More than 30 years of research and application of Vorx technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.&lt;br&gt;&lt;br&gt;Six key areas of life affect the energy state most: &lt;ul&gt;&lt;li&gt;nutrition;&lt;/li&gt;&lt;li&gt;sleeping regime;&lt;/li&gt;&lt;li&gt;hormonal (sexual) activity;&lt;/li&gt;&lt;li&gt;environment;&lt;/li&gt;&lt;li&gt;physical activity (dan tien state);&lt;/li&gt;&lt;li&gt;psychology / state of consciousness.&lt;/li&gt;&lt;/ul&gt;Each area is linked to organs, systems and integral parameters. Click a sphere to see its description.&lt;br&gt;&lt;br&gt;The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>Более 30 лет исследований и применения технологии Vorx показали, что у подавляющего большинства людей наблюдаются сходные отклонения в энергетическом состоянии органов и систем, напрямую связанные с их образом жизни.&lt;br&gt;&lt;br&gt;Сильнее всего на энергетическое состояние влияют шесть ключевых сфер жизни: &lt;ul&gt;&lt;li&gt;питание;&lt;/li&gt;&lt;li&gt;режим сна;&lt;/li&gt;&lt;li&gt;гормональная (сексуальная) активность;&lt;/li&gt;&lt;li&gt;окружающая среда;&lt;/li&gt;&lt;li&gt;физическая активность (состояние дань-тянь);&lt;/li&gt;&lt;li&gt;психология / состояние сознания.&lt;/li&gt;&lt;/ul&gt;Каждая сфера связана с органами, системами и интегральными параметрами. Щёлкните по сфере, чтобы увидеть её описание.&lt;br&gt;&lt;br&gt;В таблице ниже приведены нормы для каждой сферы жизни:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Enneagram of Personality in Lumetra&lt;br&gt;&lt;br&gt;The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.&lt;br&gt;&lt;br&gt;The word comes from the Greek &lt;i&gt;ennea&lt;/i&gt; (nine) and &lt;i&gt;gramma&lt;/i&gt; (something written or drawn). The types form three centres of intelligence:&lt;ul&gt;&lt;li&gt;heart types 2, 3, 4 (emotional);&lt;/li&gt;&lt;li&gt;head types 5, 6, 7 (intellectual);&lt;/li&gt;&lt;li&gt;body types 8, 9, 1 (instinctual).&lt;/li&gt;&lt;/ul&gt;The analysis focuses on the seven types 1 to 7.</source>
        <translation>Эннеаграмма личности в Lumetra&lt;br&gt;&lt;br&gt;Эннеаграмма — это система типологии личности, которая делит людей на девять типов, у каждого из которых свои глубинные мотивы, страхи, желания и модели поведения.&lt;br&gt;&lt;br&gt;Слово происходит от греческих &lt;i&gt;ennea&lt;/i&gt; (девять) и &lt;i&gt;gramma&lt;/i&gt; (написанное или начерченное). Типы образуют три центра интеллекта:&lt;ul&gt;&lt;li&gt;типы сердца 2, 3, 4 (эмоциональные);&lt;/li&gt;&lt;li&gt;типы головы 5, 6, 7 (интеллектуальные);&lt;/li&gt;&lt;li&gt;типы тела 8, 9, 1 (инстинктивные).&lt;/li&gt;&lt;/ul&gt;Анализ охватывает семь типов — с 1 по 7.</translation>
    </message>
    <message>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.&lt;br&gt;&lt;br&gt;Rooted in Eastern medicine and acupuncture, such charts link each tooth to organs through the meridians and the nervous system. They are not diagnostic tools: an infection or imbalance of an organ may show in its tooth, and the reverse.</source>
        <translation>Связь здоровья полости рта с остальным организмом часто показывают с помощью схемы соответствия зубов органам или меридианам.&lt;br&gt;&lt;br&gt;Такие схемы происходят из восточной медицины и акупунктуры и связывают каждый зуб с органами через меридианы и нервную систему. Они не являются средством диагностики: инфекция или дисбаланс органа могут проявиться в соответствующем зубе, и наоборот.</translation>
    </message>
    <message>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.&lt;br&gt;&lt;br&gt;Acupuncture points correspond to spinal nerve segments through somatic-visceral reflexes: each organ is connected to specific spinal segments, and points near a vertebra may affect the organs innervated there. So each vertebra is linked to points and organs, and this tab links the organ energies to the vertebrae. The Energy norms are the same as on all other tabs.</source>
        <translation>Согласно ТКМ и некоторым направлениям современной интегративной медицины, позвонки, нервы и точки/меридианы акупунктуры взаимосвязаны.&lt;br&gt;&lt;br&gt;Точки акупунктуры соответствуют сегментам спинномозговых нервов через соматовисцеральные рефлексы: каждый орган связан с определёнными сегментами позвоночника, и точки рядом с позвонком могут влиять на органы, которые он иннервирует. Поэтому каждый позвонок связан с точками и органами, и эта вкладка соотносит энергию органов с позвонками. Нормы энергии такие же, как на всех остальных вкладках.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;A disbalance between the left and the right diagram may mean a temporary reaction to stress, recovery or a beginning illness. More problematic sectors on the right diagram point to problems on the conscious level, more on the left to problems on the subconscious level.&lt;br&gt;&lt;br&gt;The HS parameter (Integral Area) equals the average value of the diagram:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Very Low Integral Area&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low Integral Area&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Normal Integral Area&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High Integral Area&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very High Integral Area&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>Значение для каждого органа и системы основано на параметре «Площадь» свечения: отношении свечения пальца к свечению калибровочного цилиндра.&lt;br&gt;&lt;br&gt;Дисбаланс между левой и правой диаграммами может означать временную реакцию на стресс, восстановление или начинающееся заболевание. Больше проблемных секторов на правой диаграмме указывает на проблемы на сознательном уровне, на левой — на подсознательном.&lt;br&gt;&lt;br&gt;Параметр HS (интегральная площадь) равен среднему значению диаграммы:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Очень низкая интегральная площадь&lt;/i&gt; [-2.0&amp;gt;-3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Низкая интегральная площадь&lt;/i&gt; [-0.6&amp;gt;-2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Нормальная интегральная площадь&lt;/i&gt; [-0.6&amp;gt;1.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Высокая интегральная площадь&lt;/i&gt; [1.0&amp;lt;2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Очень высокая интегральная площадь&lt;/i&gt; [2.0&amp;lt;3.0]&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are those of the &quot;Balance&quot; and &quot;Organs energy&quot; tabs. Compare the left and the right diagram as on the area diagram: a disbalance may mean a temporary reaction to stress, recovery, a beginning illness, or problems on the conscious (right) or subconscious (left) level. Look for the highest and the lowest organs, and compare scans in the compare mode.&lt;br&gt;&lt;br&gt;The «Show Area diagram» button overlays both diagrams to find the biggest and the smallest (or negative) gaps.&lt;br&gt;&lt;br&gt;The Energy Reserve percentage is experimental and has no norms yet.</source>
        <translation>Значение для каждого органа и системы основано на параметре «Энергия» (площадь * интенсивность * поправочный коэффициент).&lt;br&gt;&lt;br&gt;Значения те же, что на вкладках «Баланс» и «Энергия органов». Сравнивайте левую и правую диаграммы так же, как на диаграмме площади: дисбаланс может означать временную реакцию на стресс, восстановление, начинающееся заболевание или проблемы на сознательном (справа) или подсознательном (слева) уровне. Найдите органы с самыми высокими и самыми низкими значениями и сравните сканирования в режиме сравнения.&lt;br&gt;&lt;br&gt;Кнопка «Показать диаграмму площади» накладывает обе диаграммы, чтобы найти самые большие и самые маленькие (или отрицательные) расхождения.&lt;br&gt;&lt;br&gt;Процент энергетического резерва экспериментальный, норм для него пока нет.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands.&lt;br&gt;&lt;br&gt;Dimmed columns mean an imbalance below 20% (normal), highlighted columns an imbalance over 20%. A temporary imbalance is a normal adaptation: look for columns that are imbalanced in several scans (one scan in four may be a temporary adaptation). An imbalance over 40% is significant even in one scan (its value is on the &quot;Organs energy&quot; tab).&lt;br&gt;&lt;br&gt;&lt;i&gt;Hint:&lt;/i&gt; concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>Список органов и систем, секторы которых есть на обеих руках.&lt;br&gt;&lt;br&gt;Бледные столбцы означают дисбаланс ниже 20% (норма), выделенные — дисбаланс выше 20%. Временный дисбаланс — нормальная адаптация: ищите столбцы, которые несбалансированы в нескольких сканированиях (одно сканирование из четырёх может отражать временную адаптацию). Дисбаланс выше 40% значим даже в одном сканировании (его значение — на вкладке «Энергия органов»).&lt;br&gt;&lt;br&gt;&lt;i&gt;Совет:&lt;/i&gt; сосредоточьтесь не более чем на 3 самых несбалансированных органах.</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;&lt;br&gt;The values equal those of the &quot;Balance&quot; tab and the &quot;Energy reserve&quot; diagrams, plus the averages of the systems. The left square shows the Energy, the right square the Balance; the values follow the name in brackets in the same order. Most digestive organs have sectors on one hand only and therefore show the Energy alone.</source>
        <translation>Полный список органов и систем с соответствующими уровнями энергии и баланса.&lt;br&gt;&lt;br&gt;Значения совпадают со значениями вкладки «Баланс» и диаграмм «Энергетический резерв», плюс средние значения по системам. Левый квадрат показывает энергию, правый — баланс; значения идут после названия в скобках в том же порядке. У большинства органов пищеварения секторы есть только на одной руке, поэтому для них показана только энергия.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.&lt;br&gt;&lt;br&gt;Without a date of birth on the card the Biorhythms tab is not shown. Each cycle has its own wavelength. You can choose the months of the forecast. Days when all three cycles are at the bottom may be difficult for the person.</source>
        <translation>Этот график зависит от даты рождения, так как все 3 биоритма — физический, эмоциональный и интеллектуальный — рассчитываются от этой даты.&lt;br&gt;&lt;br&gt;Если в карточке нет даты рождения, вкладка «Биоритмы» не показывается. У каждого цикла своя длина волны. Можно выбрать месяцы прогноза. Дни, когда все три цикла находятся внизу, могут быть для человека трудными.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Сохранить музыку</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(музыка)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>Файлы MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Создание музыки на основе выравнивания этого центра</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Создание музыки на основе выравнивания этой чакры</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(продукты)</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Органы</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Зуб</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>сервер</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Ошибка загрузки: %1</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(энергетическое поле)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <translation>Не удалось сохранить изображение:
%1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Сохранить энергетическое поле</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(диаграмма площади)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(энергетическая диаграмма)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(баланс %1)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(энергия органов)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(инь ян)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(биоритмы)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(пальцы)</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(баланс органов)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Выберите папку для сохранения изображений</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Не удалось сохранить следующие изображения:
%1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(Заключения)</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Lumetra parameters and characterizes the level of physiological stress.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Calm&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Increased&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Very high&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Excessive&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy of the whole body:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Decreased&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Heightened&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Balance sympathetic/parasympathetic&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; Joules) – the energy difference of the left and the right side:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Medium&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;High&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Resilience&lt;/b&gt; – the ability to recover after stress:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Optimal&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Low&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Energy Reserve&lt;/b&gt; – the energy the body can draw on:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;low level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;lowered level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;averaged level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;normal level&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;high level&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p style=&quot;margin-bottom: 0;&quot;&gt;&lt;b&gt;Индекс стресса&lt;/b&gt; рассчитывается по набору параметров Lumetra и характеризует уровень физиологического стресса.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;i&gt;Спокойствие&lt;/i&gt; [0.0 &amp;gt; 2.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Оптимальный&lt;/i&gt; [2.0 &amp;gt; 3.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Повышенный&lt;/i&gt; [3.0 &amp;gt; 4.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Высокий&lt;/i&gt; [4.0 &amp;gt; 6.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Очень высокий&lt;/i&gt; [6.0 &amp;gt; 8.0]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Чрезмерный&lt;/i&gt; [8.0 &amp;gt; 10.0]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Энергия&lt;/b&gt; – энергия всего организма:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Низкая&lt;/i&gt; [0 - 20]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Сниженная&lt;/i&gt; [20 - 40]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Оптимальная&lt;/i&gt; [40 - 60]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Повышенная&lt;/i&gt; [60 - 80]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Высокая&lt;/i&gt; [80 - 100]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Баланс симпатической/парасимпатической систем&lt;/b&gt; (×10&lt;sup&gt;-2&lt;/sup&gt; Дж) – разница энергии левой и правой сторон:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Оптимальный&lt;/i&gt; [0 - 1.5]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Умеренный&lt;/i&gt; [1.5 - 2.3]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Высокий&lt;/i&gt; [&amp;gt; 2.3]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Устойчивость&lt;/b&gt; – способность восстанавливаться после стресса:&lt;ul&gt;&lt;li&gt;&lt;i&gt;Оптимальная&lt;/i&gt; [&amp;gt; 50%]&lt;/li&gt;&lt;li&gt;&lt;i&gt;Низкая&lt;/i&gt; [&amp;lt; 50%]&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Энергетический резерв&lt;/b&gt; – энергия, на которую может опираться организм:&lt;ul&gt;&lt;li&gt;[&amp;lt; 20%] &lt;i&gt;низкий уровень&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[20 - 40%] &lt;i&gt;пониженный уровень&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[41 - 60%] &lt;i&gt;средний уровень&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[61 - 80%] &lt;i&gt;нормальный уровень&lt;/i&gt;&lt;/li&gt;&lt;li&gt;[&amp;gt; 80%] &lt;i&gt;высокий уровень&lt;/i&gt;&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Energy reserve* %1%</source>
        <translation>Энергетический резерв* %1%</translation>
    </message>
    <message>
        <source>To use individual music you need to have Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Для индивидуальной музыки нужна программа Restiva (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>Partner products</source>
        <translation>Продукты партнёра</translation>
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
        <translation>Помощник</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>Достигатор</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>Индивидуалист</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Исследователь</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>Энтузиаст</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>Миротворец</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>Лоялист</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>Бунтарь</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Reformer is moved by a deep wish to be good, to live with integrity and to set right what is wrong. At its core lies the fear of being corrupt, flawed or blameworthy, so it holds itself to high standards and watches its own impulses closely. Its energy is associated with the root centre, the base of stability, security and groundedness: when this centre is steady, the Reformer&apos;s ideals rest on firm ground instead of on constant effort.</source>
        <translation>&lt;b&gt;Тип 1 – Реформатор&lt;/b&gt;&lt;br&gt;&lt;br&gt;Реформатором движет глубокое желание быть хорошим, жить честно и исправлять то, что неправильно. В его основе лежит страх оказаться испорченным, несовершенным или достойным упрёка, поэтому он предъявляет к себе высокие требования и пристально следит за своими порывами. Его энергия связана с корневым центром — основой стабильности, безопасности и заземлённости: когда этот центр устойчив, идеалы Реформатора опираются на твёрдую почву, а не на постоянное усилие.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Helper is moved by the wish to be loved and to feel needed, and it reaches out to people with warmth, attention and practical care. Its core fear is to be unwanted or unworthy of love for its own sake, so it may measure its value by what it gives. Its energy is associated with the heart centre, the place of love, compassion and connection: when this centre is open in both directions, giving and receiving flow with the same ease.</source>
        <translation>&lt;b&gt;Тип 2 – Помощник&lt;/b&gt;&lt;br&gt;&lt;br&gt;Помощником движет желание быть любимым и чувствовать себя нужным, и он тянется к людям с теплом, вниманием и практической заботой. Его главный страх — оказаться ненужным или недостойным любви просто так, поэтому он может измерять свою ценность тем, что отдаёт. Его энергия связана с сердечным центром — местом любви, сострадания и близости: когда этот центр открыт в обе стороны, давать и принимать становится одинаково легко.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Achiever is moved by the wish to be valuable, admired and successful, and it has a rare gift for setting goals and reaching them. Its core fear is to be worthless without its accomplishments, so it can come to confuse who it is with what it does. Its energy is associated with the solar plexus, the centre of personal power, confidence and self-esteem: when this centre is healthy, drive comes from genuine worth rather than from the need for recognition.</source>
        <translation>&lt;b&gt;Тип 3 – Достигатор&lt;/b&gt;&lt;br&gt;&lt;br&gt;Достигатором движет желание быть ценным, вызывать восхищение и добиваться успеха, и у него редкий дар ставить цели и достигать их. Его главный страх — оказаться ничего не стоящим без своих достижений, поэтому он может начать путать то, кто он есть, с тем, что он делает. Его энергия связана с солнечным сплетением — центром личной силы, уверенности и самооценки: когда этот центр здоров, напор рождается из подлинной ценности, а не из потребности в признании.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Individualist is moved by the wish to find its true identity and to live a life of meaning and beauty. Its core fear is to have no significance of its own, to be ordinary or to lack something that others seem to have. Its energy is associated with the throat centre, the centre of authentic self-expression, communication and truth-telling: when this centre flows freely, deep feelings find words, art and honest conversation instead of staying locked inside.</source>
        <translation>&lt;b&gt;Тип 4 – Индивидуалист&lt;/b&gt;&lt;br&gt;&lt;br&gt;Индивидуалистом движет желание найти своё истинное «я» и прожить жизнь, полную смысла и красоты. Его главный страх — не иметь собственной значимости, быть заурядным или лишённым чего-то, что, кажется, есть у других. Его энергия связана с горловым центром — центром подлинного самовыражения, общения и правдивости: когда этот центр свободен, глубокие чувства находят выход в словах, искусстве и честном разговоре, а не остаются запертыми внутри.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Investigator is moved by the wish to understand the world and to be capable and competent in it. Its core fear is to be helpless, overwhelmed or intruded upon, so it guards its time, energy and privacy with care. Its energy is associated with the brow centre, the centre of insight, perception and inner knowledge: when this centre is clear, keen observation matures into wisdom that can be shared and applied rather than kept at a safe distance.</source>
        <translation>&lt;b&gt;Тип 5 – Исследователь&lt;/b&gt;&lt;br&gt;&lt;br&gt;Исследователем движет желание понять мир и быть в нём способным и компетентным. Его главный страх — оказаться беспомощным, перегруженным или стать объектом вторжения, поэтому он бережно охраняет своё время, энергию и личное пространство. Его энергия связана с межбровным центром — центром прозрения, восприятия и внутреннего знания: когда этот центр ясен, острая наблюдательность созревает в мудрость, которой можно делиться и которую можно применять, а не держать на безопасном расстоянии.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Loyalist is moved by the wish for security, support and guidance, and it gives great commitment to the people and groups it trusts. Its core fear is to be left without support, alone in an unpredictable world, so it scans ahead for what could go wrong. Its energy is associated with the root centre in its aspect of basic trust, security and safety: when this foundation is firm, vigilance relaxes into calm confidence in oneself and in life.</source>
        <translation>&lt;b&gt;Тип 6 – Лоялист&lt;/b&gt;&lt;br&gt;&lt;br&gt;Лоялистом движет стремление к безопасности, поддержке и ориентирам, и он глубоко предан людям и группам, которым доверяет. Его главный страх — остаться без опоры, одному в непредсказуемом мире, поэтому он заранее высматривает, что может пойти не так. Его энергия связана с корневым центром в его аспекте базового доверия, защищённости и безопасности: когда эта основа прочна, настороженность сменяется спокойной уверенностью в себе и в жизни.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Enthusiast is moved by the wish to be happy, satisfied and free, and it meets life with curiosity, humour and a quick, inventive mind. Its core fear is to be deprived, trapped or stuck in pain, so it keeps many options open and moves on when things become heavy. Its energy is associated with the sacral centre, the centre of pleasure, spontaneity, creativity and emotional fluidity: when this centre is balanced, joy becomes deep and lasting rather than restless.</source>
        <translation>&lt;b&gt;Тип 7 – Энтузиаст&lt;/b&gt;&lt;br&gt;&lt;br&gt;Энтузиастом движет желание быть счастливым, довольным и свободным, и он встречает жизнь с любопытством, юмором и быстрым, изобретательным умом. Его главный страх — лишиться чего-то, оказаться в ловушке или застрять в боли, поэтому он держит открытыми много возможностей и идёт дальше, когда становится тяжело. Его энергия связана с сакральным центром — центром удовольствия, спонтанности, творчества и эмоциональной текучести: когда этот центр уравновешен, радость становится глубокой и прочной, а не беспокойной.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Challenger is moved by the wish to protect itself and those it cares for, and to stay in charge of its own life. Its core fear is to be harmed, controlled or at the mercy of others, so it meets the world with directness and strength. Its energy is associated with the solar plexus in its aspect of will, autonomy and assertive energy: when this centre is balanced, raw power becomes steady, generous leadership that makes room for others.</source>
        <translation>&lt;b&gt;Тип 8 – Бунтарь&lt;/b&gt;&lt;br&gt;&lt;br&gt;Бунтарём движет желание защитить себя и тех, кто ему дорог, и оставаться хозяином собственной жизни. Его главный страх — быть раненым, оказаться под чужим контролем или во власти других, поэтому он встречает мир прямотой и силой. Его энергия связана с солнечным сплетением в его аспекте воли, самостоятельности и напористой энергии: когда этот центр уравновешен, грубая сила превращается в устойчивое, великодушное лидерство, которое оставляет место другим.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Peacemaker is moved by the wish for inner stability and peace of mind, and for harmony with the people and the world around it. Its core fear is loss and separation, so it tends to avoid conflict and to blend with the wishes of others. Its energy is associated with the crown centre, the centre of unity, transcendence and spiritual peace: when this centre is awake, the Peacemaker&apos;s calm is alive and present rather than a way of falling asleep to itself.</source>
        <translation>&lt;b&gt;Тип 9 – Миротворец&lt;/b&gt;&lt;br&gt;&lt;br&gt;Миротворцем движет стремление к внутренней устойчивости и душевному покою, к гармонии с людьми и миром вокруг. Его главный страх — потеря и разлука, поэтому он склонен избегать конфликтов и подстраиваться под желания других. Его энергия связана с коронным центром — центром единства, трансцендентности и духовного покоя: когда этот центр пробуждён, спокойствие Миротворца живое и присутствующее, а не способ уснуть для самого себя.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the inner critic takes over. The Reformer becomes rigid and demanding, first with itself and then with everyone nearby, and small mistakes feel like proof of failure. Anger is rarely shown openly; it is held back behind politeness and self-control and tends to settle in the body as tension in the jaw, shoulders and lower back. Work turns into an endless list of corrections, rest feels undeserved, and pleasure is put off until everything is perfect, which never happens. It may lecture others or insist on one right way, and then feel lonely behind its own standards. Grounding helps a great deal here: slow walks, time barefoot on the earth and a steady daily routine that includes real breaks. Allowing something to be good enough, naming frustration calmly before it hardens into resentment and treating oneself with the patience one would offer a friend let the energy settle and flow again.</source>
        <translation>Когда энергия этого типа заблокирована или чрезмерно активна, власть берёт внутренний критик. Реформатор становится жёстким и требовательным — сначала к себе, потом ко всем вокруг, и мелкие ошибки кажутся доказательством провала. Гнев он редко показывает открыто: он прячется за вежливостью и самоконтролем и оседает в теле напряжением в челюсти, плечах и пояснице. Работа превращается в бесконечный список исправлений, отдых кажется незаслуженным, а удовольствие откладывается до тех пор, пока всё не станет идеальным, — то есть навсегда. Он может поучать других или настаивать на единственно верном пути, а потом чувствовать себя одиноким за стеной собственных требований. Здесь очень помогает заземление: неспешные прогулки, время босиком на земле и устойчивый распорядок дня с настоящими перерывами. Разрешить чему-то быть достаточно хорошим, спокойно называть раздражение, пока оно не застыло в обиду, и относиться к себе с тем терпением, которое мы дарим другу, — так энергия успокаивается и снова начинает течь.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, giving stops being free. The Helper begins to give in order to be loved, anticipates everyone&apos;s needs except its own and quietly keeps count of what it has done. When the care is not returned or noticed, hurt and resentment grow, sometimes voiced as complaints or gentle pressure, sometimes swallowed until they turn into exhaustion. It finds it hard to say no, to ask for help or to accept a compliment, and its sense of worth rises and falls with other people&apos;s moods. The chest may feel tight and the breath shallow, and tiredness builds up because its own rest always comes last. Balance starts with turning some of the attention inward: noticing one&apos;s own needs each day, receiving help without repaying it at once and setting kind but clear limits. Care that includes oneself is more honest and lasts longer.</source>
        <translation>Когда энергия этого типа заблокирована или чрезмерно активна, отдавать становится уже не свободно. Помощник начинает давать ради того, чтобы его любили, предугадывает потребности всех, кроме своих, и втайне ведёт счёт сделанному. Когда забота остаётся без ответа или без внимания, растут обида и горечь — иногда они прорываются упрёками или мягким давлением, иногда проглатываются, пока не обернутся истощением. Ему трудно сказать «нет», попросить о помощи или принять комплимент, а чувство собственной ценности поднимается и падает вместе с настроением окружающих. В груди может быть стеснение, дыхание становится поверхностным, а усталость накапливается, потому что собственный отдых всегда оказывается последним. Равновесие начинается с того, чтобы обратить часть внимания внутрь: каждый день замечать свои потребности, принимать помощь, не спеша сразу отплатить, и ставить добрые, но ясные границы. Забота, которая включает и себя, честнее и длится дольше.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Achiever identifies with its results and its image. Days fill with tasks, targets and comparison, and the inner question changes from how it feels to how it looks. It can work past every sign of tiredness, skip meals and sleep, and adapt itself to whatever seems to earn approval, until it loses touch with its real feelings and wishes. A pause may feel threatening, so rest is treated as wasted time, and success brings less satisfaction than expected. Competitiveness can push people away. A blocked solar plexus may show the opposite way, as low confidence, procrastination and a fear of being seen. It helps to slow the pace on purpose, to keep some time each week free of goals and to ask regularly what one truly wants rather than what would impress. Being valued for who one is, not for what one achieves, restores the inner fire.</source>
        <translation>Когда энергия этого типа заблокирована или чрезмерно активна, Достигатор отождествляет себя со своими результатами и своим образом. Дни заполняются задачами, целями и сравнением, а внутренний вопрос меняется с «как я себя чувствую» на «как я выгляжу». Он может работать, не замечая никаких признаков усталости, пропускать еду и сон и подстраиваться под всё, что, кажется, приносит одобрение, пока не потеряет связь со своими настоящими чувствами и желаниями. Пауза может казаться угрозой, поэтому отдых считается потерянным временем, а успех приносит меньше удовлетворения, чем ожидалось. Соперничество может отталкивать людей. Заблокированное солнечное сплетение может проявиться и наоборот — неуверенностью, откладыванием дел и страхом быть на виду. Помогает сознательно замедлять темп, оставлять каждую неделю немного времени без целей и регулярно спрашивать себя, чего хочется на самом деле, а не что произведёт впечатление. Когда тебя ценят за то, кто ты есть, а не за то, чего ты достиг, внутренний огонь возвращается.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Individualist turns inward and becomes absorbed in its moods. It may feel misunderstood and different from everyone, long for what seems to be missing and compare its life with the lives of others. Feelings are replayed rather than expressed, and everyday tasks seem flat next to the inner drama. The throat may feel tight and words do not come, or they come out in sudden, dramatic bursts. Withdrawal protects it from being hurt, but it also deepens loneliness and melancholy, and creative work may stop because nothing feels authentic enough. Balance returns through simple, honest expression: saying plainly what one feels, writing, singing or humming, and creating something small every day without judging it. Gentle routines and time in nature help the heart feel at home in ordinary life again.</source>
        <translation>Когда энергия этого типа заблокирована или чрезмерно активна, Индивидуалист уходит в себя и погружается в свои настроения. Он может чувствовать себя непонятым и не таким, как все, тосковать по тому, чего, как ему кажется, не хватает, и сравнивать свою жизнь с жизнью других. Чувства прокручиваются снова и снова, вместо того чтобы находить выражение, а повседневные дела кажутся плоскими рядом с внутренней драмой. В горле может возникать ком, слова не идут — или вырываются внезапно и бурно. Уход в себя защищает от боли, но и углубляет одиночество и меланхолию, а творчество может остановиться, потому что ничто не кажется достаточно подлинным. Равновесие возвращается через простое, честное самовыражение: прямо говорить о том, что чувствуешь, писать, петь или напевать и каждый день создавать что-то небольшое, не оценивая это. Мягкий распорядок и время на природе помогают сердцу снова почувствовать себя дома в обычной жизни.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Investigator retreats into the mind. It collects information, analyses and prepares, yet hesitates to act, as if it could never know enough to begin. Time, energy and feelings are rationed, and contact with people may feel like a demand on limited reserves. It can become detached or secretive, lose touch with the body and forget to eat, move or sleep on time. Thoughts keep circling late into the night, and the head feels heavy while the rest of the body feels distant. When the brow centre is overloaded, insight turns into overthinking; when it is blocked, the inner sense of direction becomes clouded. Helpful steps are practical and physical: regular movement, simple meals at fixed times, quiet periods without screens and sharing an idea with a trusted person before it feels finished.</source>
        <translation>Когда энергия этого типа заблокирована или чрезмерно активна, Исследователь уходит в голову. Он собирает информацию, анализирует и готовится, но медлит с действием, словно никогда не будет знать достаточно, чтобы начать. Время, силы и чувства выдаются по норме, а общение с людьми может ощущаться как посягательство на ограниченные запасы. Он может стать отстранённым или скрытным, потерять связь с телом и забывать вовремя есть, двигаться и спать. Мысли кружат до поздней ночи, голова тяжелеет, а остальное тело кажется далёким. Когда межбровный центр перегружен, прозрение превращается в бесконечное обдумывание; когда он заблокирован, внутреннее чувство направления затуманивается. Полезные шаги — практичные и телесные: регулярное движение, простая еда в одно и то же время, тихие периоды без экранов и готовность поделиться идеей с близким человеком ещё до того, как она покажется законченной.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Loyalist&apos;s vigilance turns into anxiety. It imagines what could go wrong, checks and rechecks, and looks for certainty in rules, authorities or other people, only to doubt them in turn. Trust and suspicion alternate quickly, so it may cling to support one day and rebel against it the next. Decisions are postponed while the mind keeps asking for reassurance that never quite arrives. The body lives on alert: the belly is tense, sleep is light and the legs may feel restless, as if the ground were not steady. Such constant worry is tiring for the person and for those close to it. Balance starts with the body and the present moment: slow breathing into the belly, feeling the feet on the floor and a predictable daily rhythm. Small decisions taken on one&apos;s own judgement, and noticing how often things turned out well, rebuild trust step by step.</source>
        <translation>Когда энергия этого типа заблокирована или чрезмерно активна, бдительность Лоялиста превращается в тревогу. Он представляет, что может пойти не так, проверяет и перепроверяет, ищет определённости в правилах, авторитетах или других людях — лишь затем, чтобы в свою очередь усомниться в них. Доверие и подозрительность быстро сменяют друг друга, поэтому сегодня он может держаться за поддержку, а завтра бунтовать против неё. Решения откладываются, а ум всё ждёт заверений, которые так и не приходят. Тело живёт в режиме тревоги: живот напряжён, сон чуткий, ноги могут беспокоить, словно земля под ними неустойчива. Такое постоянное беспокойство утомляет и самого человека, и его близких. Равновесие начинается с тела и настоящего момента: медленное дыхание животом, ощущение стоп на полу и предсказуемый ритм дня. Небольшие решения, принятые по собственному суждению, и внимание к тому, как часто всё заканчивалось хорошо, шаг за шагом восстанавливают доверие.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Enthusiast runs from one experience to the next. Plans multiply, attention scatters, and projects are dropped as soon as something more exciting appears. Boredom and sadness are avoided through constant stimulation: more activity, more entertainment, more plans for the future. Beneath the cheerful surface, restlessness grows, and commitments may feel like traps. The body can be overstimulated and tired at the same time, with irregular sleep and early signs of fatigue ignored. When the sacral centre is blocked instead, joy and creativity go flat and life feels dull. Balance comes from staying with one thing long enough to feel it fully: finishing what was started, allowing quiet evenings, noticing feelings without escaping them and savouring simple pleasures slowly. Depth, not quantity, brings the satisfaction it is looking for.</source>
        <translation>Когда энергия этого типа заблокирована или чрезмерно активна, Энтузиаст бежит от одного впечатления к другому. Планы множатся, внимание рассеивается, а проекты бросаются, как только появляется что-то более захватывающее. От скуки и грусти он спасается постоянной стимуляцией: больше дел, больше развлечений, больше планов на будущее. Под весёлой поверхностью растёт беспокойство, и обязательства начинают казаться ловушками. Тело может быть одновременно перевозбуждённым и усталым, сон — нерегулярным, а первые признаки утомления — незамеченными. Если же сакральный центр заблокирован, радость и творчество угасают, и жизнь кажется пресной. Равновесие приходит, когда удаётся оставаться с чем-то одним достаточно долго, чтобы прочувствовать это полностью: доводить начатое до конца, позволять себе тихие вечера, замечать чувства, не убегая от них, и медленно смаковать простые радости. Удовлетворение, которого он ищет, приносит глубина, а не количество.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked or overactive, the Challenger&apos;s strength turns into control. It pushes harder, confronts quickly and finds it difficult to accept limits, whether set by others or by its own body. Anger flares easily and vulnerability hides behind toughness, so people nearby may feel overpowered rather than protected. It may take on too much, ignore tiredness and treat rest as weakness, living in constant readiness to fight. Excess may appear in work, food or other habits, as if intensity were the only way to feel alive. When the will is blocked instead, it feels powerless, and the unused energy turns into irritation. Balance returns when strength is used with awareness: pausing before reacting, channelling intensity into physical activity and allowing trusted people to see softer feelings and to help. Protecting rather than dominating restores the generous heart behind its power.</source>
        <translation>Когда энергия этого типа заблокирована или чрезмерно активна, сила Бунтаря превращается в контроль. Он давит сильнее, быстро идёт на конфронтацию и с трудом принимает границы — установленные другими или собственным телом. Гнев вспыхивает легко, а уязвимость прячется за жёсткостью, поэтому окружающие могут чувствовать себя подавленными, а не защищёнными. Он может брать на себя слишком много, не замечать усталости и считать отдых слабостью, живя в постоянной готовности к бою. Излишества могут проявляться в работе, еде или других привычках, словно только интенсивность позволяет чувствовать себя живым. Если же воля заблокирована, он ощущает бессилие, а неиспользованная энергия превращается в раздражение. Равновесие возвращается, когда сила используется осознанно: сделать паузу перед реакцией, направить интенсивность в физическую активность и позволить близким людям увидеть более мягкие чувства и помочь. Защищать, а не подавлять — так оживает великодушное сердце за его силой.</translation>
    </message>
    <message>
        <source>When the energy of this type is blocked, the Peacemaker falls asleep to itself. It avoids conflict by agreeing, postpones its own priorities and fills the day with routine or small distractions instead of what truly matters. It may lose touch with its wishes, opinions and even its anger, which then comes out as quiet stubbornness. Inertia sets in: the body feels heavy, getting started is hard, and time passes without a sense of direction. Outer calm hides inner numbness, and relationships stay pleasant but distant. When the energy is overactive, it may drift into dreams and abstract ideas, far from the body and everyday life. Balance begins with small, concrete steps: naming one personal wish each day and acting on it, moving the body regularly, keeping a simple structure for the day and saying no when something does not fit. Real peace includes oneself.</source>
        <translation>Когда энергия этого типа заблокирована, Миротворец засыпает для самого себя. Он избегает конфликтов, соглашаясь, откладывает собственные приоритеты и заполняет день рутиной или мелкими отвлечениями вместо того, что действительно важно. Он может потерять связь со своими желаниями, мнениями и даже со своим гневом, который затем проявляется тихим упрямством. Наступает инертность: тело тяжёлое, начать трудно, а время идёт без ощущения направления. Внешнее спокойствие скрывает внутреннее оцепенение, а отношения остаются приятными, но далёкими. Когда энергия чрезмерно активна, он может уплывать в мечты и отвлечённые идеи, вдали от тела и повседневной жизни. Равновесие начинается с маленьких конкретных шагов: каждый день называть одно личное желание и действовать ради него, регулярно двигаться, придерживаться простой структуры дня и говорить «нет», когда что-то не подходит. Настоящий мир включает и самого себя.</translation>
    </message>
    <message>
        <source>In balance, the Reformer is wise, fair and discerning. Its high standards remain, but they are held with patience and humour, and mistakes are seen as part of learning rather than as failures. It acts from a calm sense of purpose, does the right thing without needing to be right, and accepts that people and situations can be imperfect and still good. Its presence is steady and grounded, and others feel they can rely on it. The energy that once went into criticism becomes practical service: it improves what can be improved, lets go of the rest and inspires others by example rather than by correction. Rest and pleasure find their natural place in its day.</source>
        <translation>В равновесии Реформатор мудр, справедлив и проницателен. Его высокие требования сохраняются, но он держит их с терпением и юмором, а ошибки видит частью обучения, а не провалами. Он действует из спокойного чувства цели, поступает правильно, не нуждаясь в собственной правоте, и принимает, что люди и ситуации могут быть несовершенными и всё же хорошими. Его присутствие устойчиво и заземлено, и другие чувствуют, что на него можно положиться. Энергия, которая раньше уходила на критику, становится практическим служением: он улучшает то, что можно улучшить, отпускает остальное и вдохновляет других примером, а не поправками. Отдых и удовольствие находят своё естественное место в его дне.</translation>
    </message>
    <message>
        <source>In balance, the Helper loves without conditions. It gives because it wants to, not because it needs something in return, and it can receive care, help and appreciation with the same openness. It knows its own needs and looks after them, so its warmth is steady rather than draining. Its empathy is accurate: it offers what the other person actually needs, which sometimes means stepping back and trusting them to find their own way. Relationships around it become freer and more honest. The heart centre is open in both directions, and compassion reaches itself as naturally as it reaches others, which gives its kindness a quiet, lasting strength.</source>
        <translation>В равновесии Помощник любит без условий. Он отдаёт, потому что хочет, а не потому, что ему что-то нужно взамен, и с той же открытостью может принимать заботу, помощь и признательность. Он знает свои потребности и заботится о них, поэтому его тепло ровное и не истощает. Его эмпатия точна: он предлагает то, что человеку действительно нужно, а иногда это значит отступить и довериться тому, что другой найдёт свой путь. Отношения вокруг него становятся свободнее и честнее. Сердечный центр открыт в обе стороны, и сострадание так же естественно обращено к себе, как и к другим, — это придаёт его доброте тихую, прочную силу.</translation>
    </message>
    <message>
        <source>In balance, the Achiever is authentic, self-assured and genuinely inspiring. It still enjoys goals and achievements, but it chooses them by its own values and no longer needs them to prove its worth. It can rest without guilt, admit uncertainty and celebrate the success of others as sincerely as its own. Its energy, confidence and practical skill go into projects that matter, and its efficiency serves people rather than image. Others are encouraged to grow by its example. The solar plexus is warm and steady: self-esteem rests on who it is, and its drive comes from a quiet inner fire rather than from the need to be admired.</source>
        <translation>В равновесии Достигатор подлинный, уверенный в себе и по-настоящему вдохновляющий. Он по-прежнему радуется целям и достижениям, но выбирает их по своим ценностям и больше не нуждается в них, чтобы доказать свою ценность. Он может отдыхать без чувства вины, признавать неуверенность и радоваться успехам других так же искренне, как своим. Его энергия, уверенность и практические навыки идут в важные дела, а его эффективность служит людям, а не имиджу. Его пример побуждает других расти. Солнечное сплетение тёплое и устойчивое: самооценка опирается на то, кто он есть, а его напор идёт от тихого внутреннего огня, а не от потребности в восхищении.</translation>
    </message>
    <message>
        <source>In balance, the Individualist is creative, emotionally honest and deeply humane. It knows its feelings well and can express them clearly and kindly without being carried away by them. Instead of searching for what is missing, it finds meaning and beauty in ordinary life and in its own experience, including the painful parts. Its sensitivity becomes a gift: it understands the emotions of others and helps them feel seen. It speaks its truth simply, listens with care and turns inner life into art or conversation. The throat centre flows freely, and identity rests on authenticity rather than on being different.</source>
        <translation>В равновесии Индивидуалист творческий, эмоционально честный и глубоко человечный. Он хорошо знает свои чувства и может выражать их ясно и бережно, не поддаваясь им. Вместо того чтобы искать недостающее, он находит смысл и красоту в обычной жизни и в собственном опыте, включая его болезненные стороны. Его чувствительность становится даром: он понимает эмоции других и помогает им почувствовать, что их видят. Он говорит свою правду просто, внимательно слушает и превращает внутреннюю жизнь в искусство или разговор. Горловой центр свободен, а самоощущение опирается на подлинность, а не на непохожесть.</translation>
    </message>
    <message>
        <source>In balance, the Investigator is perceptive, clear-minded and visionary. Its curiosity and capacity for deep concentration lead to real understanding, and it is willing to share what it knows in ways others can use. It feels competent enough to engage with the world and trusts that its energy will be renewed. It stays connected to the body and to people, takes part in life instead of only observing it and acts on its insights. Its calm, objective view helps others see situations more clearly. The brow centre is open and quiet: knowledge turns into wisdom, and inner knowing guides decisions with simple, steady confidence.</source>
        <translation>В равновесии Исследователь проницателен, ясно мыслит и обладает даром видения. Его любопытство и способность к глубокой концентрации ведут к настоящему пониманию, и он готов делиться знаниями так, чтобы другие могли ими воспользоваться. Он чувствует себя достаточно компетентным, чтобы взаимодействовать с миром, и доверяет тому, что его силы восстановятся. Он сохраняет связь с телом и с людьми, участвует в жизни, а не только наблюдает за ней, и действует согласно своим прозрениям. Его спокойный, объективный взгляд помогает другим яснее видеть ситуацию. Межбровный центр открыт и спокоен: знание превращается в мудрость, а внутреннее знание направляет решения с простой, ровной уверенностью.</translation>
    </message>
    <message>
        <source>In balance, the Loyalist is courageous, trustworthy and warm. It has found a secure place within itself, so it can trust its own judgement while staying open to good advice. Its gift for foreseeing problems becomes practical wisdom: it prepares sensibly and then lets go of worry. It is committed to the people and causes it believes in, and it creates cooperation, safety and a sense of belonging around it. Doubt no longer holds it back; it can act even when not everything is certain. The root centre feels firm and settled, the body relaxed and alert, and its loyalty is given freely rather than out of fear of being left alone.</source>
        <translation>В равновесии Лоялист смел, надёжен и душевен. Он нашёл прочную опору внутри себя, поэтому может доверять собственному суждению и при этом оставаться открытым для хорошего совета. Его умение предвидеть проблемы становится практической мудростью: он разумно готовится, а затем отпускает тревогу. Он предан людям и делам, в которые верит, и создаёт вокруг себя сотрудничество, безопасность и чувство принадлежности. Сомнения больше не сдерживают его: он может действовать, даже когда не всё определено. Корневой центр ощущается прочным и устойчивым, тело — расслабленным и бодрым, а его верность дарится свободно, а не из страха остаться одному.</translation>
    </message>
    <message>
        <source>In balance, the Enthusiast is joyful, grateful and deeply present. Its curiosity and creativity remain, but they are focused: it can stay with one experience, one person or one project and find richness there. It accepts that life includes difficult feelings and can go through them without running away, which makes its happiness real and lasting. Its many ideas turn into concrete achievements, and its optimism lifts the people around it. It enjoys simple pleasures fully and knows when enough is enough. The sacral centre flows freely: spontaneity and playfulness are balanced by steadiness, and contentment comes from within.</source>
        <translation>В равновесии Энтузиаст радостен, благодарен и глубоко присутствует в моменте. Его любопытство и творчество сохраняются, но становятся сосредоточенными: он может оставаться с одним переживанием, одним человеком или одним проектом и находить в этом богатство. Он принимает, что в жизни есть трудные чувства, и может проживать их, не убегая, — поэтому его счастье настоящее и прочное. Его многочисленные идеи воплощаются в конкретные достижения, а его оптимизм поднимает дух окружающих. Он в полной мере наслаждается простыми радостями и знает меру. Сакральный центр свободен: спонтанность и игривость уравновешены устойчивостью, а удовлетворённость рождается изнутри.</translation>
    </message>
    <message>
        <source>In balance, the Challenger is generous, protective and big-hearted. Its great strength is used with restraint and for the good of others: it stands up for those who cannot defend themselves and makes room in which people can grow. It is confident enough to show its softer side, to admit mistakes and to let others lead when that is right. Its directness is honest without being harsh, and its presence gives a sense of safety. It respects the limits of its own body and rests when needed. Will and heart work together: autonomy and assertive energy serve a larger purpose, and its leadership is both strong and kind.</source>
        <translation>В равновесии Бунтарь щедр, заботлив и великодушен. Свою большую силу он использует сдержанно и на благо других: заступается за тех, кто не может защитить себя, и создаёт пространство, в котором люди могут расти. Он достаточно уверен в себе, чтобы показать свою мягкую сторону, признать ошибки и уступить руководство другим, когда это правильно. Его прямота честна, но не резка, а его присутствие даёт ощущение безопасности. Он уважает пределы своего тела и отдыхает, когда это нужно. Воля и сердце действуют заодно: самостоятельность и напористая энергия служат большей цели, а его лидерство одновременно сильное и доброе.</translation>
    </message>
    <message>
        <source>In balance, the Peacemaker is serene, present and fully awake to its own life. Its peace is no longer bought by avoiding conflict; it can hold its own position calmly and still listen to others with real openness. It knows what it wants and acts on it with steady energy, while remaining patient and accepting. People feel at ease with it, and it has a natural gift for bringing different views together. It is connected to the body, to others and to something larger than itself. The crown centre is open, and its calm is alive: unity and spiritual peace are felt in everyday life, not only in quiet moments.</source>
        <translation>В равновесии Миротворец безмятежен, присутствует в моменте и полностью пробуждён к собственной жизни. Его мир больше не покупается ценой избегания конфликтов: он может спокойно отстаивать свою позицию и при этом по-настоящему открыто слушать других. Он знает, чего хочет, и действует ради этого с ровной энергией, оставаясь терпеливым и принимающим. Людям с ним легко, и у него природный дар соединять разные точки зрения. Он связан с телом, с другими и с чем-то бо́льшим, чем он сам. Коронный центр открыт, и его спокойствие живое: единство и духовный покой ощущаются в повседневной жизни, а не только в тихие минуты.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>Отклонение</translation>
    </message>
    <message>
        <source>px</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>отн. ед.</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 Дж</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Создано (длительность)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создано</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Последние сканирования</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Эксперименты</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Отправить...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Отправить пользователю</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Фильтр по дате</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Фильтр по типу</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Вырезать для вставки в другую карточку</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Вставить эксперимент</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Введите текст для поиска...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Добавить заметку</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Сохранить изменения</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Введите текст...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Введите ЛОГИН пользователя %1, которому нужно отправить эксперимент.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Ошибка отправки эксперимента.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Эксперимент уже отправлен.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Неверный логин.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>Эксперимент отправлен.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Удалить эксперимент?</translation>
    </message>
    <message>
        <source>These experiments are not downloaded yet and were left out: %1</source>
        <translation>Эти эксперименты ещё не скачаны и были пропущены: %1</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Создано (длительность)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создано</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Ошибка загрузки файла эксперимента.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Ошибка загрузки: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Скачанный файл повреждён.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Энергетические сканирования</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>От пользователя</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Создано (длительность)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создано</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Полученные сканирования</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Before-After</source>
        <translation>До и после</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Сканирование медитации</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Ошибка подключения к серверу. Проверьте подключение к Интернету.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>Недопустимое возвращаемое значение.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Параметры экспорта</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Секторы</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Всё изображение</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Выберите хотя бы один параметр и сектор</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Загрузка изображений...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Изменить размер изображения...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Копировать изображение в буфер обмена</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Выберите изображение</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>Изображения JPEG (*.jpg *jpeg)
Изображения PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>Новости</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Прочитать все</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>Всё изображение</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Правый глаз</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Правое ухо, нос, гайморова пазуха</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Челюсть, зубы справа</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Щитовидная железа, горло, гортань, трахея</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Челюсть, зубы слева</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Левое ухо, нос, гайморова пазуха</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Левый глаз</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Церебральная зона (кора)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Позвоночник – шейный отдел</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Позвоночник – грудной отдел</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Позвоночник – поясничный отдел</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Крестец, простата</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Крестец</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Копчик, зона малого таза, простата</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Копчик, зона малого таза</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Слепая кишка</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Аппендикс</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Восходящая ободочная кишка</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Поперечная ободочная кишка</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Грудная зона, дыхательная система</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Иммунная система</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Желчный пузырь</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Печень</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Правая почка</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Сердечно-сосудистая система</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Церебральная зона (сосуды)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Гипофиз</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Щитовидная железа</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Поджелудочная железа</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Надпочечник</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Мочеполовая система</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Селезёнка</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Нервная система</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Гипоталамус</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Эпифиз</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Двенадцатиперстная кишка</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Подвздошная кишка</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Дыхательная система</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Молочные железы, дыхательная система</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Сердце</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Коронарные сосуды</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Нисходящая ободочная кишка</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Сигмовидная кишка</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Прямая кишка, простата</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Прямая кишка</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Левая почка</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Брюшная зона</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Левая половина сердца</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Тощая кишка</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Правая половина сердца</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Редактировать изображение</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Удалить изображение пальца</translation>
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
        <translation>Имя</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Палец</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Площадь (К)</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Энергия (К)</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Внутренняя площадь</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Внутренний шум</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Внутренний шум (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Нормированная площадь</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>КЭ</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>КФ</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Длина внутреннего контура</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Длина внешнего контура</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Площадь внешнего контура</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Радиус внутреннего контура</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Радиус внешнего контура</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Уровень шума</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Начальный угол</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Конечный угол</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Площадь (К)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Внутренняя площадь</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Внутренний шум</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Внутренний шум (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Нормированная площадь</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>КЭ</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>КФ</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Длина внутреннего контура</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Длина внешнего контура</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Площадь внешнего контура</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Радиус внутреннего контура</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Радиус внешнего контура</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Энергия (К)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Начальный индекс контура</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Конечный индекс контура</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Правый большой</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Правый указательный</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Правый средний</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Правый безымянный</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Правый мизинец</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Левый большой</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Левый указательный</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Левый средний</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Левый безымянный</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Левый мизинец</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Большой палец правой руки</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Указательный палец правой руки</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Средний палец правой руки</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Безымянный палец правой руки</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Мизинец правой руки</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Большой палец левой руки</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Указательный палец левой руки</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Средний палец левой руки</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Безымянный палец левой руки</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Мизинец левой руки</translation>
    </message>
</context>
<context>
    <name>FingerWindows</name>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Не удалось записать файл %1.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Нет изображения</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>Параметры отчёта</translation>
    </message>
    <message>
        <source>About Lumetra</source>
        <translation>О Lumetra</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Образ жизни</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Энергетическое поле</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Диаграмма площади</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Энергетическая диаграмма</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Энергетический баланс</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Нервные центры</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакры</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доши</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Эннеаграмма</translation>
    </message>
    <message>
        <source>description</source>
        <translation>описание</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Зубы</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Биоритмы</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Меридианы Инь – Ян</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Функциональное состояние органов и систем</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Предпросмотр изображения</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Нет изображения</translation>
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
        <translation>Число пикселей</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интенсивность</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>Угол (градусы)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Внутренний контур</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Внешний контур</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Ширина свечения</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Ошибка подключения к серверу. Проверьте подключение к Интернету.</translation>
    </message>
    <message>
        <source>Invalid return value</source>
        <translation>Недопустимое возвращаемое значение</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Подождите...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>KVXDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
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
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Без метки</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Пустая метка</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Изменить метки...</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>Метки [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Добавить метки</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Добавить метку</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Удалить метку?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Введите метку</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Интервал меток</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> мин</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Суффикс</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Русский</translation>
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
        <translation>Физическая активность</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Питание</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Окружающая среда</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>Психология</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>Режим дня</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>Гормональная активность</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>Ниже нормы</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Lifestyle</comment>
        <translation>Нормальный</translation>
    </message>
    <message>
        <source>Ideal</source>
        <comment>Lifestyle</comment>
        <translation>Идеальный</translation>
    </message>
    <message>
        <source>This sphere is directly associated with the state of the lower back, pelvis zone, and lower dan tien (center of gravity). Due to the excessive time that many of us sit during the day and lack of movement, our spine is can suffer the most.</source>
        <translation>Эта сфера напрямую связана с состоянием поясницы, области таза и нижнего даньтяня (центра тяжести). Из-за того, что многие из нас слишком долго сидят днём и мало двигаются, сильнее всего страдает позвоночник.</translation>
    </message>
    <message>
        <source>Three main aspects of nutrition habits are: quality of the food, the amount consumed, and the timing of each meal. Considering all of these can lead to a better quality of life. Here, we take into consideration organs that are involved in digestion, and the filtering of consumed food and liquids.</source>
        <translation>У пищевых привычек три главных аспекта: качество еды, её количество и время каждого приёма пищи. Если учитывать их все, качество жизни заметно улучшается. Здесь мы рассматриваем органы, участвующие в пищеварении и в очищении поступающей пищи и жидкости.</translation>
    </message>
    <message>
        <source>As we spend a lot of time indoors, we are breathing “dead” air and are exposed to excessive doses of EMFs and sometimes radioactivity and other toxic exposures. Here we look into respiratory system and overall “noise” in the system.</source>
        <translation>Мы проводим много времени в помещениях, дышим «мёртвым» воздухом и подвергаемся избыточному воздействию электромагнитных полей, а иногда радиации и других токсичных факторов. Здесь мы оцениваем дыхательную систему и общий «шум» в организме.</translation>
    </message>
    <message>
        <source>Constant stress, the accelerated speed of life, and excessive consumption of information are affecting our Energy, Stress, and Balance levels, and also our nervous system functioning. Psychological balance is taken into consideration here too.</source>
        <translation>Постоянный стресс, ускоренный темп жизни и избыток информации влияют на наши уровни энергии, стресса и баланса, а также на работу нервной системы. Здесь учитывается и психологическое равновесие.</translation>
    </message>
    <message>
        <source>Sleeping in this century is highly disturbed by blue light/electric lights, and excessive use of computers and smartphones. The brain and eyes are being affected the most by an imbalanced sleeping regime.</source>
        <translation>Сон в наше время сильно нарушают синий свет и электрическое освещение, а также чрезмерное использование компьютеров и смартфонов. Больше всего от нарушенного режима сна страдают мозг и глаза.</translation>
    </message>
    <message>
        <source>Hormones control many processes in our body and regulate energy levels. Excessive sexual activity, endocrine disruptions, and many other factors can deplete hormonal energy.</source>
        <translation>Гормоны управляют многими процессами в организме и регулируют уровень энергии. Чрезмерная сексуальная активность, эндокринные нарушения и многие другие факторы могут истощать гормональную энергию.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>Сфера образа жизни</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Enhance Physical Vitality &amp;amp; Movement&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Let movement become your daily prayer.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily Movement:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk every day:&lt;/b&gt; 30 to 45 minutes at a steady pace, ideally outdoors and in daylight.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Break long sitting:&lt;/b&gt; stand up every 45 to 60 minutes, roll your shoulders and stretch your back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Use every chance:&lt;/b&gt; take the stairs, walk or cycle short distances and carry your own shopping.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Move with joy:&lt;/b&gt; dancing, swimming or playing with children count as movement too.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Therapeutic Exercises:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Morning mobility:&lt;/b&gt; ten minutes of gentle stretching for the lower back, hips and spine.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Core strength:&lt;/b&gt; short, regular sessions of planks or bridges support the pelvis and lower back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Slow practices:&lt;/b&gt; yoga, tai chi or qigong build strength, balance and awareness of the lower dan tien.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Balance work:&lt;/b&gt; stand on one leg while brushing your teeth.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Additional Tips:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm up first:&lt;/b&gt; prepare your joints before any effort and cool down afterwards.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rest well:&lt;/b&gt; muscles grow stronger between sessions, so plan lighter days and sleep enough.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sit well:&lt;/b&gt; feet flat on the floor, hips slightly above the knees, screen at eye level.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Listen to your body:&lt;/b&gt; discomfort is a signal to slow down, not to push through.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Целостный образ жизни для физической жизненной силы &amp;amp; движения&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Пусть движение станет вашей ежедневной молитвой.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Ежедневное движение:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Ходите каждый день:&lt;/b&gt; 30–45 минут в ровном темпе, лучше на улице и при дневном свете.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Прерывайте долгое сидение:&lt;/b&gt; каждые 45–60 минут вставайте, разминайте плечи и потягивайте спину.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Используйте любую возможность:&lt;/b&gt; поднимайтесь по лестнице, короткие расстояния проходите пешком или проезжайте на велосипеде, сами носите покупки.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Двигайтесь с радостью:&lt;/b&gt; танцы, плавание или игры с детьми — это тоже движение.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Лечебные упражнения:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Утренняя разминка:&lt;/b&gt; десять минут мягкой растяжки для поясницы, бёдер и позвоночника.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Сильный корпус:&lt;/b&gt; короткие регулярные занятия — планка или ягодичный мостик — поддерживают таз и поясницу.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Медленные практики:&lt;/b&gt; йога, тайцзи или цигун развивают силу, равновесие и осознание нижнего даньтяня.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Тренировка равновесия:&lt;/b&gt; стойте на одной ноге, пока чистите зубы.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Дополнительные советы:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Сначала разминка:&lt;/b&gt; готовьте суставы перед любой нагрузкой и делайте заминку после неё.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Хорошо отдыхайте:&lt;/b&gt; мышцы крепнут между занятиями, поэтому планируйте более лёгкие дни и высыпайтесь.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Правильно сидите:&lt;/b&gt; стопы полностью на полу, бёдра чуть выше колен, экран на уровне глаз.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Слушайте своё тело:&lt;/b&gt; дискомфорт — сигнал замедлиться, а не преодолевать себя через силу.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Ignite Digestive Fire &amp;amp; Nutritional Harmony&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;What, when, and how you eat can turn food into pure energy.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Meal Timing (Eat with the Sun!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm start:&lt;/b&gt; a light, warm breakfast within two hours of waking.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Main meal at midday:&lt;/b&gt; digestion is strongest when the sun is highest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light dinner:&lt;/b&gt; eat early, keep it simple and finish about three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; keep meals at similar times each day and avoid constant snacking.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Golden Rules:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh and whole:&lt;/b&gt; prefer seasonal, home-cooked food with plenty of vegetables, whole grains and pulses.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Moderate portions:&lt;/b&gt; stop when you feel about three-quarters full.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Eat calmly:&lt;/b&gt; sit down, chew slowly, keep screens away from the table and give each meal your attention.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Drink between meals:&lt;/b&gt; take water mostly between meals rather than large amounts with food.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Digestive Boosters:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Warm water:&lt;/b&gt; a glass of warm water in the morning gently wakes the digestion.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kitchen spices:&lt;/b&gt; ginger, cumin, fennel and coriander support the digestive fire.&lt;/li&gt;&lt;li&gt;&lt;b&gt;A short walk:&lt;/b&gt; ten minutes of easy walking after meals helps digestion and keeps you light.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lighter evenings:&lt;/b&gt; go easy on heavy, fried and very sweet food late in the day.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Целостный образ жизни для сильного пищеварительного огня &amp;amp; гармоничного питания&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;То, что, когда и как вы едите, может превратить пищу в чистую энергию.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Время приёма пищи (ешьте по солнцу!):&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Тёплое начало:&lt;/b&gt; лёгкий тёплый завтрак в течение двух часов после пробуждения.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Основная еда в полдень:&lt;/b&gt; пищеварение сильнее всего, когда солнце стоит выше всего.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Лёгкий ужин:&lt;/b&gt; ужинайте рано и просто и заканчивайте примерно за три часа до сна.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Постоянные часы:&lt;/b&gt; ешьте каждый день примерно в одно время и избегайте постоянных перекусов.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Золотые правила:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Свежее и цельное:&lt;/b&gt; выбирайте сезонную домашнюю еду с большим количеством овощей, цельных злаков и бобовых.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Умеренные порции:&lt;/b&gt; останавливайтесь, когда почувствуете, что сыты примерно на три четверти.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ешьте спокойно:&lt;/b&gt; садитесь за стол, медленно жуйте, убирайте экраны со стола и уделяйте каждой трапезе внимание.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Пейте между едой:&lt;/b&gt; пейте воду в основном между приёмами пищи, а не в большом количестве во время еды.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Помощники пищеварения:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Тёплая вода:&lt;/b&gt; стакан тёплой воды утром мягко пробуждает пищеварение.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Кухонные специи:&lt;/b&gt; имбирь, зира, фенхель и кориандр поддерживают пищеварительный огонь.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Короткая прогулка:&lt;/b&gt; десять минут спокойной ходьбы после еды помогают пищеварению и дарят лёгкость.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Лёгкие вечера:&lt;/b&gt; поздно вечером ограничивайте тяжёлую, жареную и очень сладкую пищу.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Harmonize with Your Living Environment&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Your surroundings shape your healing.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Grounding &amp;amp; Earthing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Barefoot time:&lt;/b&gt; walk on grass, sand or soil for a few minutes whenever you can.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Outdoor breaks:&lt;/b&gt; step outside several times a day, even briefly.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Green time:&lt;/b&gt; spend at least two hours a week in parks, forests or by water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mindful steps:&lt;/b&gt; on a walk, notice the ground under your feet and the air on your skin.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Natural Elements:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh air:&lt;/b&gt; open the windows wide for a few minutes every morning and evening.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plants:&lt;/b&gt; green plants freshen indoor air and soften the mood of a room.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural materials:&lt;/b&gt; choose wood, cotton, linen and wool where you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Living Space:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fewer devices:&lt;/b&gt; keep phones and electronics out of the bedroom and switch off the wireless network at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; open the curtains during the day and, if you can, work near a window.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Clear spaces:&lt;/b&gt; a tidy, uncluttered room calms the mind.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Water Therapy:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Clean water:&lt;/b&gt; drink filtered water in small amounts through the day, at room temperature or warm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contrast showers:&lt;/b&gt; end your shower with half a minute of cool water.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Natural water:&lt;/b&gt; swim or walk by lakes, rivers or the sea when you can.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Целостный образ жизни в гармонии с окружающей средой&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Ваше окружение формирует ваше исцеление.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Заземление &amp;amp; контакт с землёй:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Время босиком:&lt;/b&gt; при любой возможности ходите несколько минут по траве, песку или земле.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Перерывы на воздухе:&lt;/b&gt; выходите на улицу несколько раз в день, пусть даже ненадолго.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Время среди зелени:&lt;/b&gt; проводите не меньше двух часов в неделю в парках, лесах или у воды.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Осознанные шаги:&lt;/b&gt; на прогулке замечайте землю под ногами и воздух на коже.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Природные стихии:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Свежий воздух:&lt;/b&gt; каждое утро и вечер широко открывайте окна на несколько минут.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Растения:&lt;/b&gt; зелёные растения освежают воздух в доме и смягчают атмосферу комнаты.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Натуральные материалы:&lt;/b&gt; по возможности выбирайте дерево, хлопок, лён и шерсть.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Жилое пространство:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Меньше устройств:&lt;/b&gt; не держите телефоны и электронику в спальне и отключайте беспроводную сеть на ночь.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Дневной свет:&lt;/b&gt; днём раздвигайте шторы и по возможности работайте у окна.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Свободное пространство:&lt;/b&gt; аккуратная комната без лишних вещей успокаивает ум.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Водная терапия:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Чистая вода:&lt;/b&gt; пейте фильтрованную воду небольшими порциями в течение дня, комнатной температуры или тёплую.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Контрастный душ:&lt;/b&gt; заканчивайте душ полуминутой прохладной воды.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Природные водоёмы:&lt;/b&gt; плавайте или гуляйте у озёр, рек или моря, когда есть возможность.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Strengthen Mental Clarity &amp;amp; Emotional Balance&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Peace of mind is the foundation of every other wellness pillar.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Breath &amp;amp; Mind Practices:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Slow breathing:&lt;/b&gt; five minutes of calm belly breathing twice a day, with a longer out-breath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Meditation:&lt;/b&gt; ten quiet minutes each morning settle the nervous system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pause points:&lt;/b&gt; take three conscious breaths before meals, calls and meetings.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Body scan:&lt;/b&gt; before sleep, move your attention slowly from head to feet and release tension.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Mindful Living:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Information diet:&lt;/b&gt; set fixed times for news and social media and keep the first and last hour of the day free of them.&lt;/li&gt;&lt;li&gt;&lt;b&gt;One thing at a time:&lt;/b&gt; finish a task before starting the next.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nature:&lt;/b&gt; time outdoors, even a short walk in a park, restores attention and eases tension.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Real breaks:&lt;/b&gt; a short pause away from the screen every ninety minutes.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Emotional Detox:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Journaling:&lt;/b&gt; spend a few minutes writing about what weighs on you, then close the notebook and let it rest.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Connection:&lt;/b&gt; talk regularly with people you trust, and ask for support when you need it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Creative release:&lt;/b&gt; music, drawing or dancing let feelings move.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gratitude:&lt;/b&gt; end the day by noting three good things, however small.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Целостный образ жизни для ясности ума &amp;amp; эмоционального равновесия&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Душевный покой — основа всех остальных опор благополучия.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Практики дыхания &amp;amp; ума:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Медленное дыхание:&lt;/b&gt; дважды в день по пять минут спокойного дыхания животом с удлинённым выдохом.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Медитация:&lt;/b&gt; десять тихих минут каждое утро успокаивают нервную систему.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Точки паузы:&lt;/b&gt; делайте три осознанных вдоха перед едой, звонками и встречами.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Сканирование тела:&lt;/b&gt; перед сном медленно ведите внимание от головы к стопам и отпускайте напряжение.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Осознанная жизнь:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Информационная диета:&lt;/b&gt; выделите для новостей и соцсетей определённое время и оставьте первый и последний час дня свободными от них.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Одно дело за раз:&lt;/b&gt; заканчивайте одну задачу, прежде чем браться за следующую.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Природа:&lt;/b&gt; время на воздухе, даже короткая прогулка в парке, восстанавливает внимание и снимает напряжение.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Настоящие перерывы:&lt;/b&gt; каждые девяносто минут — короткая пауза вдали от экрана.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Эмоциональный детокс:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Дневник:&lt;/b&gt; несколько минут пишите о том, что вас тяготит, затем закройте тетрадь и оставьте это.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Общение:&lt;/b&gt; регулярно разговаривайте с людьми, которым доверяете, и просите поддержки, когда она нужна.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Творческая разрядка:&lt;/b&gt; музыка, рисование или танец дают чувствам двигаться.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Благодарность:&lt;/b&gt; завершайте день, отмечая три хорошие вещи, пусть даже мелкие.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Restore Deep, Restorative Sleep&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Sleep is your built-in healing system. Respect its rhythm.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Optimal Timing:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Early nights:&lt;/b&gt; go to bed between 10 and 11 pm, when the body naturally winds down.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fixed rhythm:&lt;/b&gt; wake at the same time every day, weekends included.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning light:&lt;/b&gt; get daylight on your face soon after waking to set your inner clock.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Wind-down hour:&lt;/b&gt; treat the last hour of the evening as a slow, quiet transition to rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sleep Prep Rituals:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens off:&lt;/b&gt; put phones and computers away one hour before bed and dim the lights.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cool, dark room:&lt;/b&gt; keep the bedroom quiet, dark, slightly cool and well aired, and use it for sleep rather than work.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm evening:&lt;/b&gt; a warm herbal drink, light reading, gentle stretching or a warm foot bath.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Let the day go:&lt;/b&gt; write tomorrow&apos;s tasks on paper before bed so the mind can rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Bonus:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Short naps:&lt;/b&gt; keep daytime naps under 20 minutes and before 3 pm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Early, light dinner:&lt;/b&gt; eat at least three hours before bed and avoid coffee after midday.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daytime activity:&lt;/b&gt; movement and fresh air during the day make it easier to fall asleep at night.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing in bed:&lt;/b&gt; slow, even breaths with a longer out-breath help the body shift into rest.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Целостный образ жизни для глубокого восстанавливающего сна&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Сон — ваша встроенная система исцеления. Уважайте его ритм.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Оптимальное время:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Ранний отбой:&lt;/b&gt; ложитесь между 22 и 23 часами, когда тело естественным образом замедляется.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Постоянный ритм:&lt;/b&gt; вставайте в одно и то же время каждый день, включая выходные.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Утренний свет:&lt;/b&gt; вскоре после пробуждения подставьте лицо дневному свету, чтобы настроить внутренние часы.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Час затихания:&lt;/b&gt; превратите последний час вечера в медленный, тихий переход к отдыху.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Ритуалы перед сном:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Экраны выключены:&lt;/b&gt; за час до сна уберите телефоны и компьютеры и приглушите свет.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Прохладная тёмная комната:&lt;/b&gt; спальня должна быть тихой, тёмной, слегка прохладной и проветренной — и служить для сна, а не для работы.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Спокойный вечер:&lt;/b&gt; тёплый травяной чай, лёгкое чтение, мягкая растяжка или тёплая ванночка для ног.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Отпустите день:&lt;/b&gt; перед сном запишите завтрашние дела на бумаге, чтобы ум мог отдохнуть.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Бонус:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Короткий дневной сон:&lt;/b&gt; не дольше 20 минут и до 15:00.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ранний лёгкий ужин:&lt;/b&gt; ешьте не позже чем за три часа до сна и не пейте кофе после полудня.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Дневная активность:&lt;/b&gt; движение и свежий воздух днём помогают легче засыпать ночью.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Дыхание в постели:&lt;/b&gt; медленные ровные вдохи с удлинённым выдохом помогают телу перейти в режим отдыха.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Holistic Lifestyle to Balance Hormones &amp;amp; Internal Rhythms&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Hormonal harmony is the silent architect of your vitality.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Lifestyle Sync:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular days:&lt;/b&gt; steady times for meals, activity and sleep keep inner rhythms stable.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Less stress:&lt;/b&gt; plan a little recovery every day, because ongoing stress unsettles the whole hormonal balance.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light and dark:&lt;/b&gt; morning daylight and dark evenings support natural cycles.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Movement &amp;amp; Monitoring:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderate exercise:&lt;/b&gt; regular and enjoyable movement, not exhausting workouts that drain your energy.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Strength and stretch:&lt;/b&gt; combine muscle work with calm practices such as yoga.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your values checked regularly by your doctor, especially when you notice changes in your energy or cycle.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Supplements &amp;amp; Add-ons:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Whole food first:&lt;/b&gt; healthy fats, minerals and vitamins from varied meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Seeds and greens:&lt;/b&gt; flax, pumpkin and sesame seeds and leafy greens enrich everyday meals.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ask before you take:&lt;/b&gt; discuss any supplement with a qualified professional.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Sexual &amp;amp; Reproductive Hormone Support:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Moderation:&lt;/b&gt; respect the body&apos;s need for rest and recovery.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Warmth:&lt;/b&gt; keep the lower back and pelvis warm, especially in the cold seasons.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Closeness:&lt;/b&gt; affection and emotional intimacy nourish hormonal energy.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Целостный образ жизни для баланса гормонов &amp;amp; внутренних ритмов&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;&amp;laquo;Гормональная гармония — тихий архитектор вашей жизненной силы.&amp;raquo;&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Согласованный образ жизни:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Размеренные дни:&lt;/b&gt; постоянное время еды, активности и сна поддерживает устойчивость внутренних ритмов.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Меньше стресса:&lt;/b&gt; каждый день планируйте немного восстановления, ведь затяжной стресс нарушает весь гормональный баланс.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Свет и темнота:&lt;/b&gt; утренний дневной свет и тёмные вечера поддерживают естественные циклы.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Движение &amp;amp; контроль:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Умеренные нагрузки:&lt;/b&gt; регулярное и приятное движение, а не изнуряющие тренировки, отнимающие силы.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Сила и растяжка:&lt;/b&gt; сочетайте работу мышц со спокойными практиками, например йогой.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Обследования:&lt;/b&gt; регулярно проверяйте показатели у врача, особенно если замечаете перемены в энергии или цикле.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Добавки &amp;amp; дополнения:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Сначала цельная еда:&lt;/b&gt; полезные жиры, минералы и витамины из разнообразного питания.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Семена и зелень:&lt;/b&gt; семена льна, тыквы и кунжута и листовая зелень обогащают повседневные блюда.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Спросите, прежде чем принимать:&lt;/b&gt; обсуждайте любую добавку с квалифицированным специалистом.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Поддержка половых &amp;amp; репродуктивных гормонов:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Умеренность:&lt;/b&gt; уважайте потребность тела в отдыхе и восстановлении.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Тепло:&lt;/b&gt; держите поясницу и таз в тепле, особенно в холодное время года.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Близость:&lt;/b&gt; нежность и эмоциональная близость питают гормональную энергию.&lt;/li&gt;&lt;/ul&gt;&lt;/span&gt;</translation>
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
        <translation>Не удалось запустить веб-браузер, чтобы открыть эту страницу. Откройте адрес самостоятельно:</translation>
    </message>
    <message>
        <source>Open page</source>
        <translation>Открыть страницу</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Логин</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Запомнить меня</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Не нужно подключение?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Работать автономно</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Удалить мою учётную запись</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message>
        <source>Offline scans are not available in this version.</source>
        <translation>Автономные сканирования недоступны в этой версии.</translation>
    </message>
    <message>
        <source>Your password cannot be remembered on this computer: no keyring service is available to keep it safely. Only your login will be remembered.</source>
        <translation>Пароль нельзя запомнить на этом компьютере: нет службы связки ключей для его надёжного хранения. Будет запомнен только логин.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>The device configuration is not available in this version.</source>
        <translation>Настройка устройства недоступна в этой версии.</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <translation>Войти</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>Не удаётся инициализировать источник данных.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Проверьте подключение к Интернету.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Неверный логин или пароль. Повторите попытку.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Неверный пароль, повторите попытку.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Вы используете старую версию программы %1. Обновите %1.</translation>
    </message>
    <message>
        <source>The server refused the login (error code %1).</source>
        <translation>Сервер отклонил вход (код ошибки %1).</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Ошибка подключения к серверу. Проверьте подключение к Интернету.</translation>
    </message>
    <message>
        <source>Invalid answer from server.</source>
        <translation>Некорректный ответ сервера.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Ось Y</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Ручной масштаб</translation>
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
        <translation>Открыть файл...</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>Файлы %1 (*.kvx);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Остановите эксперимент.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Нельзя закрыть программу во время загрузки на сервер.</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Сохранение отладочной информации</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Подождите. Это может занять некоторое время.</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Полное сканирование</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Окружающая среда</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Стресс-сканирование</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Моя учётная запись</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Сохранить отладочную информацию...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Один палец</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База данных</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Полученные</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Загрузить на сервер</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Загрузить автономные эксперименты</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Записанные видео</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Трекер</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Просмотреть отладочную информацию...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Настроить устройство</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Новости</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Обновление программы</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Доступна новая версия %1 (&lt;b&gt;%2&lt;/b&gt;). Скачать и установить её сейчас?</translation>
    </message>
    <message>
        <source>Can&apos;t close while experiments are being sent.</source>
        <translation>Нельзя закрыть программу во время отправки экспериментов.</translation>
    </message>
</context>
<context>
    <name>MedWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Изменить метки</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Печатать все</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Увеличить масштаб по X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Уменьшить масштаб по X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>В начало</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>В конец</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Сохранить выбранное</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Сохранить выбранное в новый файл</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Увеличить масштаб по Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Уменьшить масштаб по Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Печатать выбранное</translation>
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
        <translation>Печать</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Вырезать выбранное?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Не удалось записать файл %1.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Файл был изменён.
Сохранить изменения?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>Не удалось сохранить изменения. Окно остаётся открытым, чтобы они не потерялись.</translation>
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
        <translation>Поставьте метки в начале и в конце участков воздействия и фоновых участков. В результате расчёта будет оценено статистическое различие между этими участками. Чтобы добавить метку, щёлкните правой кнопкой мыши.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Изменить метки</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Увеличить масштаб по X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Уменьшить масштаб по X</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Увеличить масштаб по Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Уменьшить масштаб по Y</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>В начало</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>В конец</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Число точек</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Отклонение S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>t-критерий Стьюдента</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>U-критерий Манна–Уитни</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Уровень активности среды</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>отн. ед.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Гипоактивная / геопатогенный стресс</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>Не использовать</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Резко замедляет, забирает энергию</translation>
    </message>
    <message>
        <source>&lt;25</source>
        <translation>&lt;25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Низкая активность</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Медитация</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Замедляет обмен веществ, успокаивает</translation>
    </message>
    <message>
        <source>26-40</source>
        <translation>26-40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Нормальная активность</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Сон, восстановление энергии, отдых</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Поддерживает нормальную функциональную активность</translation>
    </message>
    <message>
        <source>41-55</source>
        <translation>41-55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Высокая активность</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Работа, занятия спортом</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Активизирует обмен веществ</translation>
    </message>
    <message>
        <source>56-75</source>
        <translation>56-75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Гиперактивная</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Гиперактивация, быстрое истощение</translation>
    </message>
    <message>
        <source>76-100</source>
        <translation>76-100</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Аномальная</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Хаотичные изменения уровня стресса</translation>
    </message>
    <message>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Тип среды</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Применение</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Влияние на человека</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Уровень активности среды, отн. ед.</translation>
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
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Изменить метки</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Печатать все</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Увеличить масштаб по X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Уменьшить масштаб по X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>В начало</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>В конец</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Сохранить выбранное</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Сохранить выбранное в новый файл</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Увеличить масштаб по Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Уменьшить масштаб по Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Печатать выбранное</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Облако</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Воспроизвести видео</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Вырезать выбранное?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not write the file %1.</source>
        <translation>Не удалось записать файл %1.</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Файл был изменён.
Сохранить изменения?</translation>
    </message>
    <message>
        <source>The changes could not be saved. The window stays open so that they are not lost.</source>
        <translation>Не удалось сохранить изменения. Окно остаётся открытым, чтобы они не потерялись.</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>Янв</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Фев</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Мар</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Апр</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Май</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Июн</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Июл</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Авг</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Сен</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Окт</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Ноя</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Дек</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>px</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>отн. ед.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 Дж</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>Отклонение площади</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>Энтропия</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Средняя площадь</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Уровень самоактуализации личности.</translation>
    </message>
    <message>
        <source>The person is confident and does not need to prove anything to anyone. He or she is concentrated on reaching a goal.</source>
        <translation>Человек уверен в себе и никому ничего не должен доказывать. Он сосредоточен на достижении цели.</translation>
    </message>
    <message>
        <source>The person needs to show or to prove himself or herself to society or to close people.</source>
        <translation>Человеку нужно проявить или доказать себя обществу или близким.</translation>
    </message>
    <message>
        <source>The person is very insecure about how others perceive him or her, or is in a panic because of changes in life.</source>
        <translation>Человек очень неуверен в том, как его воспринимают другие, или в панике из-за перемен в жизни.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>Человек подавлен или настолько устал, что ему всё равно, кто и что о нём думает.</translation>
    </message>
    <message>
        <source>The need to show oneself as a specialist or a leader in the social sphere.</source>
        <translation>Потребность проявить себя как специалист или лидер в социальной сфере.</translation>
    </message>
    <message>
        <source>The need to prove something to oneself or to close people.</source>
        <translation>Потребность доказать что-то себе или близким.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Устойчивость социального самовосприятия, комфорт социального окружения.</translation>
    </message>
    <message>
        <source>The person is relaxed, trusts life and is content with the level of comfort around him or her.</source>
        <translation>Человек расслаблен, доверяет жизни и доволен уровнем комфорта вокруг себя.</translation>
    </message>
    <message>
        <source>The person has several equally important tasks and is not sure of success.</source>
        <translation>У человека несколько одинаково важных задач, и он не уверен в успехе.</translation>
    </message>
    <message>
        <source>The person is under stress from a loss of security or from global changes in life.</source>
        <translation>Человек испытывает стресс из-за утраты безопасности или глобальных перемен в жизни.</translation>
    </message>
    <message>
        <source>The person is tired and exhausted and has no strength to improve his or her comfort or relations.</source>
        <translation>Человек устал и истощён, у него нет сил улучшить свой комфорт или отношения.</translation>
    </message>
    <message>
        <source>The need for an active, friendly outer atmosphere for work or creativity.</source>
        <translation>Потребность в активной, дружелюбной внешней атмосфере для работы или творчества.</translation>
    </message>
    <message>
        <source>The need for comfort for oneself and one&apos;s loved ones, for solitude or for tactile contact.</source>
        <translation>Потребность в комфорте для себя и близких, в уединении или в тактильном контакте.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Ситуационный контроль.</translation>
    </message>
    <message>
        <source>The person is at peace and needs no control, or controls a concrete situation.</source>
        <translation>Человек спокоен и не нуждается в контроле либо контролирует конкретную ситуацию.</translation>
    </message>
    <message>
        <source>Too many changes happen at once; the randomness of events is high.</source>
        <translation>Слишком много перемен происходит одновременно; случайность событий высока.</translation>
    </message>
    <message>
        <source>The person is in a panic from an irrational fear or from adverse events beyond control.</source>
        <translation>Человек в панике из-за иррационального страха или неблагоприятных событий, которые он не может контролировать.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>Человек устал, возможно, психоэмоционально истощён. Ситуационный контроль невозможен.</translation>
    </message>
    <message>
        <source>The need for management and control in society.</source>
        <translation>Потребность в управлении и контроле в обществе.</translation>
    </message>
    <message>
        <source>The need for management and control in the family.</source>
        <translation>Потребность в управлении и контроле в семье.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Эмоциональная лабильность.</translation>
    </message>
    <message>
        <source>The person is satisfied with emotional contact; the attention rests on a concrete object.</source>
        <translation>Человек удовлетворён эмоциональным контактом; внимание сосредоточено на конкретном объекте.</translation>
    </message>
    <message>
        <source>The person has a mobile character, or several emotionally demanding objects at once.</source>
        <translation>У человека подвижный характер или сразу несколько эмоционально значимых объектов.</translation>
    </message>
    <message>
        <source>Severe stress, panic, an unstable psycho-emotional state.</source>
        <translation>Сильный стресс, паника, неустойчивое психоэмоциональное состояние.</translation>
    </message>
    <message>
        <source>The person is tired and depressed, shows no emotion and seeks no support.</source>
        <translation>Человек устал и подавлен, не проявляет эмоций и не ищет поддержки.</translation>
    </message>
    <message>
        <source>An occupation or an idea of care and love for people in general.</source>
        <translation>Занятие или идея заботы и любви к людям в целом.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Есть конкретные близкие люди, к которым человек испытывает все чувства и от которых ждёт тёплых чувств в ответ.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Готовность к общению.</translation>
    </message>
    <message>
        <source>The person is in harmony: there is no need for communication, but no refusal of it either.</source>
        <translation>Человек в гармонии: потребности в общении нет, но нет и отказа от него.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and an unreadiness for it, or a lack of communication.</source>
        <translation>Конфликт между потребностью в общении и неготовностью к нему либо недостаток общения.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and an unreadiness for it, causing panic.</source>
        <translation>Сильный конфликт между потребностью в общении и неготовностью к нему, вызывающий панику.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>Человек очень устал, возможно, психоэмоционально истощён и не готов к общению.</translation>
    </message>
    <message>
        <source>The need to communicate with society.</source>
        <translation>Потребность в общении с обществом.</translation>
    </message>
    <message>
        <source>The need to communicate only with close people or on one topic.</source>
        <translation>Потребность в общении только с близкими людьми или на одну тему.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Баланс сознательного и подсознательного.</translation>
    </message>
    <message>
        <source>The person is calm, has no anxieties and no life-changing decisions pending.</source>
        <translation>Человек спокоен, у него нет тревог и не предстоит решений, меняющих жизнь.</translation>
    </message>
    <message>
        <source>The person is anxious about an undetermined danger or about many disturbing objects.</source>
        <translation>Человек тревожится из-за неопределённой опасности или множества беспокоящих объектов.</translation>
    </message>
    <message>
        <source>The person is prone to panic attacks; the state of anxiety is unstable.</source>
        <translation>Человек склонен к паническим атакам; состояние тревоги неустойчиво.</translation>
    </message>
    <message>
        <source>An irrational fear of one object, or a decision forced without the data it needs.</source>
        <translation>Иррациональный страх перед одним объектом или решение, которое приходится принимать без нужных данных.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in society or at work.</source>
        <translation>Предвидение развития событий в условиях неопределённости в обществе или на работе.</translation>
    </message>
    <message>
        <source>Anticipating developments under uncertainty in personal goals, or an intuitive sensing of a close person.</source>
        <translation>Предвидение развития событий в условиях неопределённости в личных целях или интуитивное чувствование близкого человека.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Уровень интеллектуальной концентрации.</translation>
    </message>
    <message>
        <source>The person is focused on a task that needs intellectual concentration.</source>
        <translation>Человек сосредоточен на задаче, требующей интеллектуальной концентрации.</translation>
    </message>
    <message>
        <source>The person is mobile by nature, or has several equal intellectual tasks at once.</source>
        <translation>Человек подвижен по натуре или решает сразу несколько равнозначных интеллектуальных задач.</translation>
    </message>
    <message>
        <source>The person is deconcentrated and absent-minded from stress, illness or substances.</source>
        <translation>Человек несосредоточен и рассеян из-за стресса, болезни или воздействия веществ.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>Человек очень устал и не способен к интеллектуальной деятельности.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>Потребность в интеллектуальной концентрации на задаче ради деловых или общественно значимых целей.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>Потребность в интеллектуальной концентрации на задаче ради личных целей, или человека воодушевляет его миссия.</translation>
    </message>
    <message>
        <source>Stable psychodynamics: a harmonious, stable state; the person is concentrated on one goal.&lt;br&gt;</source>
        <translation>Стабильная психодинамика: гармоничное, устойчивое состояние; человек сосредоточен на одной цели.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Mobile psychodynamics: the person is busy with many tasks or emotionally significant objects at once.&lt;br&gt;</source>
        <translation>Подвижная психодинамика: человек занят сразу многими задачами или эмоционально значимыми объектами.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unstable psychodynamics: high lability, a weak nervous system, motives that jump from one to another.&lt;br&gt;</source>
        <translation>Нестабильная психодинамика: высокая лабильность, слабая нервная система, мотивы быстро сменяют друг друга.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement. Intensive physical activity is needed.</source>
        <translation>Гиперактивность и сильное эмоциональное возбуждение. Нужна интенсивная физическая активность.</translation>
    </message>
    <message>
        <source>The person finds it easy to rise and to act.</source>
        <translation>Человеку легко подняться и начать действовать.</translation>
    </message>
    <message>
        <source>The person is highly inhibited: a meditative state, deep concentration or severe fatigue. Mild activity is needed.</source>
        <translation>Человек сильно заторможен: медитативное состояние, глубокая концентрация или сильная усталость. Нужна умеренная активность.</translation>
    </message>
    <message>
        <source>The person is inclined to sedentary, concentrated work.</source>
        <translation>Человек склонен к сидячей, сосредоточенной работе.</translation>
    </message>
    <message>
        <source>The processes of arousal and inhibition are balanced.</source>
        <translation>Процессы возбуждения и торможения уравновешены.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Уровень психодинамики</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Нейродинамические характеристики</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Преобладание процессов возбуждения</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Преобладание процессов торможения</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Preparing your results</source>
        <translation>Подготовка результатов</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Подождите. Это может занять некоторое время.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Пересчёт пальцев</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Эксперимент</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Данные калибровки отсутствуют или устарели. Выполните калибровку.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калибровать</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Окружающая среда</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Полное сканирование</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Приложите &lt;b&gt;большой палец правой руки (1R)&lt;/b&gt; к электроду.&lt;br /&gt;&lt;br /&gt;Затем нажмите кнопку &lt;b&gt;СКАНИРОВАТЬ&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Стресс-сканирование</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Положите &lt;b&gt;большой палец правой руки&lt;/b&gt; на линзу устройства и нажмите пробел или кнопку &lt;b&gt;Сканировать&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Один палец</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Положите предмет на линзу устройства и нажмите пробел или кнопку &lt;b&gt;Сканировать&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Добавить заметку</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Выберите палец для сканирования</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Сканировать</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Серия сканирований</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Подождите...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Автоочистка</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Эллипс вверх</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Анализировать</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Энергия (К)</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Сканирование завершено. Нажмите &lt;b&gt;Анализировать&lt;/b&gt;, чтобы отправить данные.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Подождите... Осталось %1 с</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Положите &lt;b&gt;%1&lt;/b&gt; на линзу устройства и нажмите пробел или кнопку &lt;b&gt;Сканировать&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Ошибка расчёта данных. Повторите попытку.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Удалить изображение пальца?</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Выберите папку с изображениями пальцев</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Сменить текущий палец и пересчитать?</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Всё изображение</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Снимок %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Подождите. Идёт оценка фона.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Sattrel scan offline and log into the %1 software to view results.</source>
        <translation>Расчёт и визуализация недоступны в автономном режиме. Выполните сканирование Sattrel в автономном режиме, затем войдите в программу %1, чтобы увидеть результаты.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Остановить эксперимент?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Введите метку</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Калибровка не удалась!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Проверьте положение металлического цилиндра и оба контакта калибровочного провода и повторите попытку. Если это сообщение появится снова, обратитесь к своему дилеру.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Извлеките металлический цилиндр, проветрите пространство вокруг стеклянного электрода и вставьте цилиндр обратно.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Следующий цикл начнётся через %n секунду</numerusform>
            <numerusform>Следующий цикл начнётся через %n секунды</numerusform>
            <numerusform>Следующий цикл начнётся через %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Нет изображения</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Калибровка завершена.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>Устройство сброшено.</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Устройство %1 не найдено!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Подключите устройство к компьютеру.</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Вентилятор</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Выбрать устройство</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Вентилятор (%1)</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Добавить метку</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet: a recording stopped now is not kept. Stop experiment ?</source>
        <translation>Пока ничего не записано: запись, остановленная сейчас, не сохранится. Остановить эксперимент?</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Сведения об устройстве</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Вставьте металлический цилиндр в окно линзы устройства и нажмите &lt;b&gt;Старт&lt;/b&gt;. Перед калибровкой протрите стеклянные поверхности сухой тканью.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Предпросмотр изображения</translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>Новый эксперимент</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Автономный режим</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Введите имя человека или название среды:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Введите имя, дату рождения и пол существующего пользователя точно так же, как они указаны в вашей учётной записи. Если в полях «Работать автономно» указаны данные нового пользователя, новый профиль будет создан автоматически при следующем входе.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Начните вводить текст...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Мужской</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Женский</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Выберите тип сканирования:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Полное сканирование</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Стресс-сканирование</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Сканирование одного пальца</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Окружающая среда</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Импорт старых</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Дополнительные сведения</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Введите имя</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Сканирование сохранено. Чтобы увидеть результаты, войдите в программу и нажмите &lt;b&gt;Загрузить на сервер&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Остановите эксперимент.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Пальцы</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Сохранить все изображения</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Всё изображение</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Изображение %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(параметры)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(пальцы)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(статистика)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Выберите папку для сохранения изображений</translation>
    </message>
    <message>
        <source>(%1 finger %2)</source>
        <translation>(палец %1, %2)</translation>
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
        <translation>Очень низкий</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Нормальный</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Очень высокий</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>Сердечно-сосудистая система</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Сердце</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>Ободочная кишка – нисходящая</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>Ободочная кишка – сигмовидная</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Прямая кишка</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Слепая кишка</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>Ободочная кишка – восходящая</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>Ободочная кишка – поперечная</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Двенадцатиперстная кишка</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Подвздошная кишка</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Тощая кишка</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Поджелудочная железа</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Печень</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Желчный пузырь</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Гипофиз</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Щитовидная железа</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>Надпочечники</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Позвоночник – шейный отдел</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Позвоночник – грудной отдел</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Позвоночник – поясничный отдел</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Крестец</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Копчик, зона малого таза</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Мочеполовая система</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Почки</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Уши, нос, гайморова пазуха</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>Горло, гортань, трахея</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Аппендикс</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Церебральная зона (сосуды)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Дыхательная система</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Коронарные сосуды</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>Грудная зона</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Эпифиз</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Гипоталамус</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Нервная система</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Иммунная система</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Селезёнка</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Правый глаз</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Левый глаз</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>Челюсть, зубы</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Церебральная зона (кора)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Брюшная зона</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Глаза</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>Простата</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>Мочеполовая система (слева)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>Мочеполовая система (справа)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Левая почка</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Правая почка</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>Дыхательная система (слева)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>Дыхательная система (справа)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>Грудная зона (слева)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>Грудная зона (справа)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Голова</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>Эндокринная система</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>Опорно-двигательный аппарат</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>Пищеварительная система</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>Инь сердца</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Инь лёгких</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Инь печени</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Инь селезёнки</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Инь почек</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Инь перикарда</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Ян тонкого кишечника</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Ян толстого кишечника</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Ян желчного пузыря</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Ян желудка</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Ян тройного обогревателя</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Ян мочевого пузыря</translation>
    </message>
    <message>
        <source>Vata</source>
        <translation>Вата</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Питта</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Капха</translation>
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
        <translation>Копчик</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Первый резец (верхний правый, центральный)</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Второй резец (верхний правый, боковой)</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Клык (верхний правый)</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Первый премоляр (верхний правый)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Второй премоляр (верхний правый)</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>Первый моляр (верхний правый)</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>Второй моляр (верхний правый)</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Третий моляр (зуб мудрости)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Первый резец (верхний левый, центральный)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Первый резец (верхний левый, боковой)</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>Клык</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Первый премоляр (верхний левый)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Второй премоляр (верхний левый)</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>Первый моляр (верхний левый)</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>Второй моляр (верхний левый)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>Резец (нижний левый, центральный)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Резец (нижний левый, боковой)</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Клык (нижний левый)</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Первый премоляр (нижний левый)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Второй премоляр (нижний левый)</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>Первый моляр (нижний левый)</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>Второй моляр (нижний левый)</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Резец (нижний правый, центральный)</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Второй резец (нижний правый, боковой)</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Клык (нижний правый)</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Первый премоляр (нижний правый)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Второй премоляр (нижний правый)</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>Первый моляр (нижний правый)</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>Второй моляр (нижний правый)</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Молочные железы, дыхательная система</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Инь сердца</translation>
    </message>
    <message>
        <source>Element: Fire</source>
        <translation>Стихия: Огонь</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Сердечно-сосудистая система</translation>
    </message>
    <message>
        <source>Cerebral cortex</source>
        <translation>Кора головного мозга</translation>
    </message>
    <message>
        <source>Hypothalamus and hypophysis</source>
        <translation>Гипоталамус и гипофиз</translation>
    </message>
    <message>
        <source>Vegetative organs</source>
        <translation>Вегетативные органы</translation>
    </message>
    <message>
        <source>Perspiration, smell perception</source>
        <translation>Потоотделение, восприятие запахов</translation>
    </message>
    <message>
        <source>Maximum activity 11-13 h, minimum activity 23-1 h</source>
        <translation>Максимальная активность 11–13 ч, минимальная активность 23–1 ч</translation>
    </message>
    <message>
        <source>The heart rules the blood and its vessels and houses the mind.</source>
        <translation>Сердце управляет кровью и сосудами и является вместилищем разума.</translation>
    </message>
    <message>
        <source>Physical Imbalances: palpitations, chest pain, poor circulation, restless sleep, excessive sweating.</source>
        <translation>Физические нарушения: сердцебиение, боль в груди, плохое кровообращение, беспокойный сон, повышенная потливость.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anxiety, agitation, lack of joy, difficulty expressing feelings.</source>
        <translation>Эмоциональные нарушения: тревога, возбуждение, недостаток радости, трудности с выражением чувств.</translation>
    </message>
    <message>
        <source>When Balanced: joy, warmth, clear thinking, openness to others.</source>
        <translation>В равновесии: радость, теплота, ясность мышления, открытость людям.</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Инь лёгких</translation>
    </message>
    <message>
        <source>Element: Metal</source>
        <translation>Стихия: Металл</translation>
    </message>
    <message>
        <source>Circulation of liquids and energy</source>
        <translation>Циркуляция жидкостей и энергии</translation>
    </message>
    <message>
        <source>Remove endogenous toxins and excess of mucus via lungs and skin</source>
        <translation>Выведение эндогенных токсинов и избытка слизи через лёгкие и кожу</translation>
    </message>
    <message>
        <source>Control of skin and hair state</source>
        <translation>Контроль состояния кожи и волос</translation>
    </message>
    <message>
        <source>Partial control of parasympathetic nervous system</source>
        <translation>Частичный контроль парасимпатической нервной системы</translation>
    </message>
    <message>
        <source>Maximum activity 3-5 h, minimum activity 15-17 h</source>
        <translation>Максимальная активность 3–5 ч, минимальная активность 15–17 ч</translation>
    </message>
    <message>
        <source>Physical Imbalances: cough, shortness of breath, frequent colds, dry skin, weak voice.</source>
        <translation>Физические нарушения: кашель, одышка, частые простуды, сухость кожи, слабый голос.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: grief, sadness, holding on to the past.</source>
        <translation>Эмоциональные нарушения: горе, печаль, привязанность к прошлому.</translation>
    </message>
    <message>
        <source>When Balanced: openness, acceptance, the ability to let go.</source>
        <translation>В равновесии: открытость, принятие, умение отпускать.</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Инь печени</translation>
    </message>
    <message>
        <source>Element: Wood</source>
        <translation>Стихия: Дерево</translation>
    </message>
    <message>
        <source>Metabolism and regeneration</source>
        <translation>Обмен веществ и регенерация</translation>
    </message>
    <message>
        <source>Keep body energy in balance</source>
        <translation>Поддержание энергии организма в равновесии</translation>
    </message>
    <message>
        <source>Regulate blood flow in compliance with physiological activity</source>
        <translation>Регуляция кровотока в соответствии с физиологической активностью</translation>
    </message>
    <message>
        <source>State of tendon and ligaments of joint</source>
        <translation>Состояние сухожилий и связок суставов</translation>
    </message>
    <message>
        <source>Partial control of eyes and subcortical parts of brain</source>
        <translation>Частичный контроль глаз и подкорковых отделов мозга</translation>
    </message>
    <message>
        <source>Maximum activity 1-3 h, minimum activity 13-15 h</source>
        <translation>Максимальная активность 1–3 ч, минимальная активность 13–15 ч</translation>
    </message>
    <message>
        <source>Physical Imbalances: headaches, tense muscles and tendons, tired eyes, digestive upset.</source>
        <translation>Физические нарушения: головные боли, напряжение мышц и сухожилий, усталость глаз, расстройства пищеварения.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: anger, irritability, frustration.</source>
        <translation>Эмоциональные нарушения: гнев, раздражительность, досада.</translation>
    </message>
    <message>
        <source>When Balanced: patience, planning, kindness, flexibility.</source>
        <translation>В равновесии: терпение, умение планировать, доброта, гибкость.</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Инь селезёнки</translation>
    </message>
    <message>
        <source>Element: Earth</source>
        <translation>Стихия: Земля</translation>
    </message>
    <message>
        <source>Digestion and intestinal uptake of nutrients</source>
        <translation>Пищеварение и всасывание питательных веществ в кишечнике</translation>
    </message>
    <message>
        <source>Distribution of energy (taken from food)</source>
        <translation>Распределение энергии (получаемой из пищи)</translation>
    </message>
    <message>
        <source>Transportation of liquids</source>
        <translation>Транспорт жидкостей</translation>
    </message>
    <message>
        <source>Blood and muscles state</source>
        <translation>Состояние крови и мышц</translation>
    </message>
    <message>
        <source>Anabolic hormones</source>
        <translation>Анаболические гормоны</translation>
    </message>
    <message>
        <source>Maximum activity 9-11 h, minimum activity 21-23 h</source>
        <translation>Максимальная активность 9–11 ч, минимальная активность 21–23 ч</translation>
    </message>
    <message>
        <source>Physical Imbalances: poor appetite, bloating, fatigue, weak muscles, easy bruising.</source>
        <translation>Физические нарушения: плохой аппетит, вздутие живота, усталость, слабость мышц, склонность к синякам.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, overthinking, self-doubt.</source>
        <translation>Эмоциональные нарушения: беспокойство, навязчивые мысли, неуверенность в себе.</translation>
    </message>
    <message>
        <source>When Balanced: groundedness, care for others, clear focus.</source>
        <translation>В равновесии: заземлённость, забота о других, ясная сосредоточенность.</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Инь почек</translation>
    </message>
    <message>
        <source>Element: Water</source>
        <translation>Стихия: Вода</translation>
    </message>
    <message>
        <source>Urogenital functions</source>
        <translation>Мочеполовые функции</translation>
    </message>
    <message>
        <source>State of bones and nerve tissue</source>
        <translation>Состояние костей и нервной ткани</translation>
    </message>
    <message>
        <source>Reproductive functions</source>
        <translation>Репродуктивные функции</translation>
    </message>
    <message>
        <source>The left meridian corresponds mainly to the urogenital system, the right one to the genital and hormone systems</source>
        <translation>Левый меридиан соответствует главным образом мочеполовой системе, правый — половой и гормональной системам</translation>
    </message>
    <message>
        <source>Maximum activity 17-19 h, minimum activity 5-7 h</source>
        <translation>Максимальная активность 17–19 ч, минимальная активность 5–7 ч</translation>
    </message>
    <message>
        <source>Physical Imbalances: lower back pain, cold limbs, frequent urination, low stamina.</source>
        <translation>Физические нарушения: боль в пояснице, холодные конечности, частое мочеиспускание, низкая выносливость.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, insecurity, lack of willpower.</source>
        <translation>Эмоциональные нарушения: страх, неуверенность, недостаток силы воли.</translation>
    </message>
    <message>
        <source>When Balanced: courage, determination, calm strength.</source>
        <translation>В равновесии: смелость, решительность, спокойная сила.</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Инь перикарда</translation>
    </message>
    <message>
        <source>Regulatory influence to cardiovascular system</source>
        <translation>Регулирующее влияние на сердечно-сосудистую систему</translation>
    </message>
    <message>
        <source>Anabolic processes</source>
        <translation>Анаболические процессы</translation>
    </message>
    <message>
        <source>State of vessels</source>
        <translation>Состояние сосудов</translation>
    </message>
    <message>
        <source>Maximum activity 19-21 h, minimum activity 7-9 h</source>
        <translation>Максимальная активность 19–21 ч, минимальная активность 7–9 ч</translation>
    </message>
    <message>
        <source>Physical Imbalances: chest tightness, irregular pulse, circulation problems.</source>
        <translation>Физические нарушения: стеснение в груди, неровный пульс, проблемы с кровообращением.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: vulnerability, difficulty trusting, guardedness in relationships.</source>
        <translation>Эмоциональные нарушения: ранимость, трудности с доверием, настороженность в отношениях.</translation>
    </message>
    <message>
        <source>When Balanced: warm relationships, healthy boundaries, emotional security.</source>
        <translation>В равновесии: тёплые отношения, здоровые границы, эмоциональная защищённость.</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Ян тонкого кишечника</translation>
    </message>
    <message>
        <source>Digestion in duodenum and thin bowel</source>
        <translation>Пищеварение в двенадцатиперстной и тонкой кишке</translation>
    </message>
    <message>
        <source>Intestinal absorption of water in bowel</source>
        <translation>Всасывание воды в кишечнике</translation>
    </message>
    <message>
        <source>Functions of sympathetic system</source>
        <translation>Функции симпатической системы</translation>
    </message>
    <message>
        <source>Maximum activity 13-15 h, minimum activity 1-3 h</source>
        <translation>Максимальная активность 13–15 ч, минимальная активность 1–3 ч</translation>
    </message>
    <message>
        <source>Physical Imbalances: abdominal pain, poor absorption, shoulder and neck tension.</source>
        <translation>Физические нарушения: боль в животе, плохое усвоение пищи, напряжение плеч и шеи.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: confusion, difficulty telling what matters from what does not.</source>
        <translation>Эмоциональные нарушения: растерянность, трудности с отделением важного от неважного.</translation>
    </message>
    <message>
        <source>When Balanced: clear judgement, good discernment.</source>
        <translation>В равновесии: ясность суждений, хорошая способность различать.</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Ян толстого кишечника</translation>
    </message>
    <message>
        <source>Ensure elimination of food wastes, endotoxins and excess of mucus via thick bowel</source>
        <translation>Выведение остатков пищи, эндотоксинов и избытка слизи через толстую кишку</translation>
    </message>
    <message>
        <source>Take part in urogenital system work</source>
        <translation>Участие в работе мочеполовой системы</translation>
    </message>
    <message>
        <source>Maximum activity 5-7 h, minimum activity 17-19 h</source>
        <translation>Максимальная активность 5–7 ч, минимальная активность 17–19 ч</translation>
    </message>
    <message>
        <source>Physical Imbalances: constipation or loose stools, skin problems, sinus congestion.</source>
        <translation>Физические нарушения: запор или жидкий стул, проблемы с кожей, заложенность пазух.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: rigidity, holding on, difficulty letting go.</source>
        <translation>Эмоциональные нарушения: ригидность, цепляние за прошлое, неумение отпускать.</translation>
    </message>
    <message>
        <source>When Balanced: release, renewal, a sense of order.</source>
        <translation>В равновесии: освобождение, обновление, чувство порядка.</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Ян желчного пузыря</translation>
    </message>
    <message>
        <source>Functions of cholecyst</source>
        <translation>Функции желчного пузыря</translation>
    </message>
    <message>
        <source>Partial control of subcortical parts of brain</source>
        <translation>Частичный контроль подкорковых отделов мозга</translation>
    </message>
    <message>
        <source>Maximum activity 23-1 h, minimum activity 11-13 h</source>
        <translation>Максимальная активность 23–1 ч, минимальная активность 11–13 ч</translation>
    </message>
    <message>
        <source>Physical Imbalances: side headaches, poor digestion of fats, stiff hips and joints.</source>
        <translation>Физические нарушения: боли в боковых частях головы, плохое переваривание жиров, скованность бёдер и суставов.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: indecision, resentment, timidity.</source>
        <translation>Эмоциональные нарушения: нерешительность, обида, робость.</translation>
    </message>
    <message>
        <source>When Balanced: decisiveness, initiative, good judgement.</source>
        <translation>В равновесии: решительность, инициативность, здравость суждений.</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Ян желудка</translation>
    </message>
    <message>
        <source>Functions of stomach</source>
        <translation>Функции желудка</translation>
    </message>
    <message>
        <source>Metabolism of connective tissue</source>
        <translation>Обмен веществ в соединительной ткани</translation>
    </message>
    <message>
        <source>Maximum activity 7-9 h, minimum activity 19-21 h</source>
        <translation>Максимальная активность 7–9 ч, минимальная активность 19–21 ч</translation>
    </message>
    <message>
        <source>Physical Imbalances: heartburn, nausea, irregular appetite, heaviness after meals.</source>
        <translation>Физические нарушения: изжога, тошнота, нерегулярный аппетит, тяжесть после еды.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: worry, feeling unsupported, restlessness.</source>
        <translation>Эмоциональные нарушения: беспокойство, ощущение отсутствия поддержки, неусидчивость.</translation>
    </message>
    <message>
        <source>When Balanced: contentment, reliability, a nourishing attitude.</source>
        <translation>В равновесии: удовлетворённость, надёжность, заботливое отношение.</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Ян тройного обогревателя</translation>
    </message>
    <message>
        <source>Retrieve energy</source>
        <translation>Восстановление энергии</translation>
    </message>
    <message>
        <source>Catabolism</source>
        <translation>Катаболизм</translation>
    </message>
    <message>
        <source>Related to hormonal system</source>
        <translation>Связь с гормональной системой</translation>
    </message>
    <message>
        <source>Maximum activity 21-23 h, minimum activity 9-11 h</source>
        <translation>Максимальная активность 21–23 ч, минимальная активность 9–11 ч</translation>
    </message>
    <message>
        <source>Physical Imbalances: swings of body temperature, swelling, hormonal irregularities.</source>
        <translation>Физические нарушения: колебания температуры тела, отёки, гормональные сбои.</translation>
    </message>
    <message>
        <source>When Balanced: even warmth, good adaptation, harmony between the parts of the body.</source>
        <translation>В равновесии: равномерное тепло, хорошая адаптация, гармония между частями тела.</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Ян мочевого пузыря</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Почки</translation>
    </message>
    <message>
        <source>Maximum activity 3pm – 5pm</source>
        <translation>Максимальная активность 15–17 ч</translation>
    </message>
    <message>
        <source>Physical Imbalances: back and neck stiffness, urinary problems, headaches at the back of the head.</source>
        <translation>Физические нарушения: скованность спины и шеи, проблемы с мочеиспусканием, головные боли в затылке.</translation>
    </message>
    <message>
        <source>Emotional Imbalances: fear, impatience, jealousy.</source>
        <translation>Эмоциональные нарушения: страх, нетерпение, ревность.</translation>
    </message>
    <message>
        <source>When Balanced: endurance, calm, steady energy.</source>
        <translation>В равновесии: выносливость, спокойствие, ровная энергия.</translation>
    </message>
    <message>
        <source>Control:</source>
        <translation>Контроль:</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Параметры страницы</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Размер страницы</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Поля</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Номера страниц</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Показывать номера страниц</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Положение по вертикали</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Положение по горизонтали</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> пт</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Колонтитулы</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Верхний колонтитул</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Нижний колонтитул</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Пусто</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 мм (%3x%4 дюйма)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 дюйма</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Выберите изображение</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>Изображения JPEG (*.jpg *jpeg)
Изображения PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>ParametersWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Пальцы</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Показать исходное изображение</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Энергетическая палитра</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастная палитра</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Анализ энергетического сканирования</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(параметры)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(анализ энергетического сканирования)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(пальцы)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Образ жизни</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакры</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доши</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Позвонки</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Зубы</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Эннеаграмма</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Инь Ян</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Органы и системы</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Пальцы и секторы</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Отметьте хотя бы один параметр</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доши</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Инь Ян</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Органы и системы</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Пальцы и секторы</translation>
    </message>
</context>
<context>
    <name>PlaceholderLoginDialog</name>
    <message>
        <source>Welcome to %1</source>
        <translation>Добро пожаловать в %1</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Войти</translation>
    </message>
</context>
<context>
    <name>PlaceholderMainWindow</name>
    <message>
        <source>Log out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>Список пуст</translation>
    </message>
</context>
<context>
    <name>ProgramWindowsModule</name>
    <message>
        <source>The program&apos;s windows cannot be loaded (%1). Please install the program again.</source>
        <translation>Не удаётся загрузить окна программы (%1). Переустановите программу.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Общие&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Имя файла&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Создан&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Изменён&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Сведения о пользователе&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Имя&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Пол&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Мужской</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Женский</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Дата рождения&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Добавить заметку&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Введите имя</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Not enough free disk space</source>
        <translation>Недостаточно свободного места на диске</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>Программе %1 требуется дополнительное свободное место. Освободите место на диске, удалив старые или ненужные файлы.

Свободно %2 (%3)</translation>
    </message>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сохранить в PDF</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Файлы Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Экспорт в CSV</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>байт</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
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
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>От&amp;мена</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Закрыть без сохранения</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No updater program is installed.</source>
        <translation>Программа обновления не установлена.</translation>
    </message>
    <message>
        <source>The updater program %1 was not found or cannot be run.</source>
        <translation>Программа обновления %1 не найдена или не может быть запущена.</translation>
    </message>
    <message>
        <source>The updater program %1 could not be started: %2</source>
        <translation>Не удалось запустить программу обновления %1: %2</translation>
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
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Выбрать...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Стандартные</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Другие...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Устройство подключено</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Устройство отключено</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Подключение к узлу</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Удалённое соединение установлено</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Удалённое соединение закрыто</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Ошибка соединения: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Чтение байтов... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Запись байтов... %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Установка параметров обработки изображения...</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>Загрузка прервалась после %1 из %2 байт.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_ru.html</translation>
    </message>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_ru.html</translation>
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
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>Размер изображения</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>Ширина изображения</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Высота изображения</translation>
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
        <translation>П</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Every 1 second</source>
        <translation>Каждую секунду</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>Каждые %1 с</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Проверьте подключение к Интернету.</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Не удаётся создать эксперимент на сервере, обратитесь к администратору.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Неверный логин или пароль. Повторите попытку.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Неверный пароль, повторите попытку.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Доступ запрещён.</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Ошибка подключения к серверу.
Проверьте подключение к Интернету.</translation>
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
        <translation>Размер изображения устройства изменился: видео этой записи заканчивается здесь.</translation>
    </message>
    <message>
        <source>Nothing was recorded: the recording ended before its first sample, while the background was still being evaluated.</source>
        <translation>Ничего не записано: запись завершилась до первого отсчёта, пока ещё шла оценка фона.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>The server did not take the recording: %1 The recording is kept as an offline scan and can be uploaded later.</source>
        <translation>Сервер не принял запись: %1 Запись сохранена как автономное сканирование, её можно загрузить на сервер позже.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Ошибка подключения к серверу. Проверьте подключение к Интернету.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Данные эксперимента некорректны, расчёт невозможен.</translation>
    </message>
    <message>
        <source>The server refused it (error code %1).</source>
        <translation>Сервер отклонил запись (код ошибки %1).</translation>
    </message>
    <message>
        <source>The server did not take the last recording: %1 It is kept as an offline scan and can be uploaded later.</source>
        <translation>Сервер не принял последнюю запись: %1 Она сохранена как автономное сканирование, её можно загрузить на сервер позже.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Выбрать устройство</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Выберите из списка:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Тип устройства</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Выбранное устройство:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Выберите подходящее устройство</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Введите имя папки</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Выберите допустимую папку</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Крупные значки панели инструментов</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакры</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Нервные центры</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Цветной вид</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Простой вид</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Кривые</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Параметры графиков</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> пт</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Шкала</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Показывать секунды</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Показывать точки</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>Основные вкладки</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>Вкладки сравнения</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Цвет меток</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Цвет выделения</translation>
    </message>
</context>
<context>
    <name>SettingsWidgets</name>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Поделиться изображением</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Error sharing.</source>
        <translation>Ошибка при отправке.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Не удалось сохранить файл %1.</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Small Editor Form</source>
        <translation>Мини-редактор</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Выбрать шрифт</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Цвет шрифта</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <source>Lifestyle</source>
        <translation>Образ жизни</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <source>Upper</source>
        <translation>Верхние</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Нижние</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Период:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Стресс</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Автомасштаб</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Биоритмы</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Физический цикл</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Эмоциональный цикл</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Интеллектуальный цикл</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Настроить устройство</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>the update list address must be https (plain http only on this computer)</source>
        <translation>адрес списка обновлений должен использовать https (обычный http допускается только на этом компьютере)</translation>
    </message>
    <message>
        <source>The new version could not be installed automatically.</source>
        <translation>Не удалось автоматически установить новую версию.</translation>
    </message>
    <message>
        <source>You can download it from %1</source>
        <translation>Её можно скачать с %1</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Обновление программы</translation>
    </message>
    <message>
        <source>there is no update list address</source>
        <translation>адрес списка обновлений не задан</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Не загружено</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Загружено</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Автономные эксперименты</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Загрузить на сервер</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Ошибка загрузки файла %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Ошибка подключения к серверу. Проверьте подключение к Интернету.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Неверный логин или пароль. Повторите попытку.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Неверный пароль, повторите попытку.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Данные эксперимента некорректны, расчёт невозможен.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Доступ запрещён.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Проверьте подключение к Интернету.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Удалить эксперимент?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Ошибка сохранения файла %1</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Full Scan</source>
        <translation>Полное сканирование</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Стресс-сканирование</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Один палец</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Окружающая среда</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Анализ энергетического сканирования</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Позвонки</translation>
    </message>
</context>
<context>
    <name>VantraReport</name>
    <message>
        <source>List empty</source>
        <translation>Список пуст</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>Общая</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>Всего файлов: 100 / Размер: 400 МБ / Свободно: 10 ГБ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Экспорт кадров</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Подождите, идёт экспорт кадров</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Всего файлов: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Свободно: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Выберите папку для сохранения видео</translation>
    </message>
    <message>
        <source>These videos could not be saved to &quot;%1&quot;:</source>
        <translation>Не удалось сохранить эти видео в «%1»:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Удалить файл?</translation>
    </message>
    <message>
        <source>These videos could not be deleted:</source>
        <translation>Не удалось удалить эти видео:</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Ошибка экспорта кадров из файла «%1»</translation>
    </message>
    <message>
        <source>Frames could not be exported for these videos:</source>
        <translation>Не удалось экспортировать кадры из этих видео:</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>The scan file %1 cannot be read.</source>
        <translation>Не удаётся прочитать файл сканирования %1.</translation>
    </message>
    <message>
        <source>Scans of this kind cannot be shown yet.</source>
        <translation>Сканирования этого типа пока нельзя показать.</translation>
    </message>
    <message>
        <source>The scan in %1 cannot be shown.</source>
        <translation>Не удаётся показать сканирование из %1.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>%1 files (*.kvx);;All Files (*)</source>
        <translation>Файлы %1 (*.kvx);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Не удалось сохранить файл %1.</translation>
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
        <translation>Просмотр пальца</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Спектр</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Изолиния</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Сведения об устройстве</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Показать исходное изображение</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Энергетическая палитра</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастная палитра</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Показать секторы</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Показать контуры</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Размер изображения</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Размеры эллипса</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Радиус внутреннего круга</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Площадь (К)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Энергия (К), ×10&lt;sup&gt;-2&lt;/sup&gt; Дж</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Средняя интенсивность свечения</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Внутренний шум</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Внутренний шум, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Длина внутреннего контура</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Радиус внутреннего контура</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Длина внешнего контура</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Радиус внешнего контура</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Коэффициент энтропии</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Коэффициент формы</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Максимальная интенсивность</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Минимальная интенсивность:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Средняя интенсивность:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Пиковая интенсивность:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Ширина спектра:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Положение гистограммы</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Интенсивность:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Число пикселей:</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Параметры спектра</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID чипа</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Уровень чёрного</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Энергия разряда</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Уровень мощности</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Опережение</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Все секторы</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Всё изображение</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Сохранить изображение пальца</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Площадь&lt;/b&gt; - количество квантов света, испускаемых объектом, в компьютерных единицах - пикселях.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMI-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Площадь (К)&lt;/b&gt; - отношение площади свечения LUMI-граммы к площади свечения калибровочного цилиндра (для сектора или всего изображения).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMI-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Нормированная площадь &lt;/b&gt;- отношение площади LUMI-граммы к площади внутреннего овала.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Интенсивность&lt;/b&gt; - усреднённая энергия светового излучения в компьютерных единицах.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMI-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Внутренний шум&lt;/b&gt; - количество света внутри внутреннего контура LUMI-граммы – характеристика активности организма.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Энергия&lt;/b&gt; - энергия света в 10&lt;sup&gt;-2&lt;/sup&gt; Дж.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Энергия (К)&lt;/b&gt; - энергия с поправкой на угловой размер секторов.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMI-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;КЭ (коэффициент энтропии)&lt;/b&gt; - отношение внешнего контура LUMI-граммы к внутреннему.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMI-gram external contour and S is the LUMI-gram area.</source>
        <translation>&lt;b&gt;КФ (коэффициент формы)&lt;/b&gt; - рассчитывается по формуле: КФ = aL&lt;sup&gt;2&lt;/sup&gt;/S, где L — длина внешнего контура LUMI-граммы, а S — площадь LUMI-граммы.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Нормы рассчитанных параметров для сектора или всего изображения.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Энергия (К)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Очень низкий</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Оптимальный</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Увеличенный</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>(%1 finger)</source>
        <translation>(палец %1)</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Просмотр журналов</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Введите текст для поиска...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Искать вперёд</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Искать назад</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>С учётом регистра</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Слова целиком</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
</context>
<context>
    <name>VorxEmulator</name>
    <message>
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Вентилятор вкл.</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Тайм-аут вентилятора</translation>
    </message>
</context>
<context>
    <name>VorxLumetra</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Уровень чёрного [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Усиление [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Энергия разряда [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Частота, x100 Гц</translation>
    </message>
</context>
<context>
    <name>VorxLumetra2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Уровень мощности [0..100]</translation>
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
        <translation>Высота</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Тип устройства</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Уровень мощности</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Опережение</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Уровень чёрного</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Кабель</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Вентилятор вкл.</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Тайм-аут вентилятора</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Обрезка слева</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Добавить человека</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Мужской</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Женский</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Добавить заметку</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Изменить данные человека</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Введите имя</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Метки</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Удалить метку?</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Joules (×10&lt;sup&gt;-2&lt;/sup&gt;)</source>
        <translation>Дж (×10&lt;sup&gt;-2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Joules (×10ˉ²)</source>
        <translation>Дж (×10ˉ²)</translation>
    </message>
    <message>
        <source>Energy %1 Joules (×10&lt;sup&gt;-2&lt;/sup&gt;)</source>
        <translation>Энергия %1 Дж (×10&lt;sup&gt;-2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Energy %1 Joules (×10ˉ²)</source>
        <translation>Энергия %1 Дж (×10ˉ²)</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Изменить метку</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Введите имя</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>left and right</source>
        <translation>левой и правой</translation>
    </message>
    <message>
        <source>left</source>
        <translation>левой</translation>
    </message>
    <message>
        <source>right</source>
        <translation>правой</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Проверьте вертикальное положение синей линии у пальцев: %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>Часть свечения пальца обрезана! Переместите ближе к центру кадра пальцы: %1.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Убедитесь, что оба пальца расположены правильно: размеры изображений слишком различаются.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Убедитесь, что пальцы «%1» и «%2» прижаты с одинаковой силой и расположены правильно: размеры изображений слишком различаются.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Проверьте силу нажатия и положение пальцев %1 руки на электроде. Вписанный эллипс большого пальца не должен быть меньше, чем у остальных пальцев.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Проверьте силу нажатия и положение указательного, среднего и безымянного пальцев %1 руки на электроде. Размеры вписанных эллипсов должны быть почти одинаковыми.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Проверьте силу нажатия и положение пальцев %1 руки на электроде. Вписанный эллипс мизинца не должен быть больше, чем у остальных пальцев.</translation>
    </message>
</context>
</TS>
