#include "appconfig.h"
#include "colorcontrast.h"
#include "drawingutils.h"
#include "fakethemechangedetector.h"
#include "iconsource.h"
#include "lumetraresources.h"
#include "portalthemechangedetector.h"
#include "rcolorpicker.h"
#include "scaledscreen.h"
#include "thememanager.h"
#include "themeproxystyle.h"

#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDBusVariant>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "utilsgui.h"

// Theme switching against the real built-in theme resources, rendered offscreen.
class TestThemeManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startTheme_data();
    void startTheme();
    void followsDesktopOnlyInAutoMode();
    void everySwitchEmitsChanged();
    void paletteRoles();
    void paletteForPictures_data();
    void paletteForPictures();
    void invalidColourText();
    void renderedThemes_data();
    void renderedThemes();
    void disabledToolButtons_data();
    void disabledToolButtons();
    void themeIndicators_data();
    void themeIndicators();
    void monoIconRecolouring_data();
    void monoIconRecolouring();
    void widgetIconColours_data();
    void widgetIconColours();
    void whiteIconsOnColouredButtons_data();
    void whiteIconsOnColouredButtons();
    void darkGreyWithAWhiteDetail_data();
    void darkGreyWithAWhiteDetail();
    void listAndComboIconColours_data();
    void listAndComboIconColours();
    void swatchesKeepTheirColour_data();
    void swatchesKeepTheirColour();
    void searchFieldIconSide_data();
    void searchFieldIconSide();
    void dialogButtonsRightToLeft_data();
    void dialogButtonsRightToLeft();
    void flagsStoredAtRelease();
    void portalValues_data();
    void portalValues();
    void scanKindIcons();
    void tabIconsFillTheirBox_data();
    void tabIconsFillTheirBox();
    void spinBoxArrowsWhole_data();
    void spinBoxArrowsWhole();
    void comboBoxArrow_data();
    void comboBoxArrow();
    void controlPicturesOnAScaledScreen();
    void controlsPicturesAtDoubleResolution();

private:
    FakeThemeChangeDetector *startManager(bool desktopDark);
    QTemporaryDir m_dir;
};

void TestThemeManager::initTestCase()
{
    lumetraInitResources();
    QVERIFY(QFile::exists(":/theme/light/palette.ini"));
    QVERIFY(QFile::exists(":/theme/dark/style.css"));
}

void TestThemeManager::init()
{
    QFile::remove(m_dir.filePath("config.ini"));
    AppConfig::instance()->load(m_dir.filePath("config.ini"));
}

void TestThemeManager::cleanup()
{
    ThemeManager::free();
    AppConfig::free();
}

FakeThemeChangeDetector *TestThemeManager::startManager(bool desktopDark)
{
    auto *fake = new FakeThemeChangeDetector(desktopDark);
    ThemeManager::instance()->setDetector(fake);
    return fake;
}

void TestThemeManager::startTheme_data()
{
    QTest::addColumn<QVariant>("autoSetting");
    QTest::addColumn<QVariant>("darkSetting");
    QTest::addColumn<bool>("desktopDark");
    QTest::addColumn<bool>("expectedDark");
    QTest::newRow("no settings, desktop dark") << QVariant() << QVariant() << true << true;
    QTest::newRow("no settings, desktop light") << QVariant() << QVariant(true) << false << false;
    QTest::newRow("manual dark") << QVariant(false) << QVariant(true) << false << true;
    QTest::newRow("manual light, desktop dark") << QVariant(false) << QVariant() << true << false;
}

void TestThemeManager::startTheme()
{
    QFETCH(QVariant, autoSetting);
    QFETCH(QVariant, darkSetting);
    QFETCH(bool, desktopDark);
    QFETCH(bool, expectedDark);
    if (autoSetting.isValid())
        AppConfig::instance()->setValue("theme/auto", autoSetting);
    if (darkSetting.isValid())
        AppConfig::instance()->setValue("theme/dark", darkSetting);
    startManager(desktopDark);
    QSignalSpy changed(ThemeManager::instance(), &ThemeManager::changed);
    ThemeManager::instance()->init();
    QCOMPARE(ThemeManager::instance()->dark(), expectedDark);
    QCOMPARE(ThemeManager::instance()->autoTheme(), !autoSetting.isValid() || autoSetting.toBool());
    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(expectedDark ? "#1E1E1E" : "#FFFFFF"));
    QVERIFY(qApp->styleSheet().contains(expectedDark ? "#1E1E1E" : "#ffffff"));
    QCOMPARE(changed.count(), 0);
}

void TestThemeManager::followsDesktopOnlyInAutoMode()
{
    FakeThemeChangeDetector *desktop = startManager(false);
    ThemeManager *manager = ThemeManager::instance();
    manager->init();
    QSignalSpy changed(manager, &ThemeManager::changed);

    desktop->setDark(false); // what is already in force: nothing
    QCOMPARE(changed.count(), 0);
    desktop->setDark(true);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().at(0).toBool(), true);
    QVERIFY(manager->dark());

    manager->setAutoTheme(false);
    desktop->setDark(false);
    QVERIFY(manager->dark());
    QCOMPARE(changed.count(), 1);
}

void TestThemeManager::everySwitchEmitsChanged()
{
    FakeThemeChangeDetector *desktop = startManager(false);
    ThemeManager *manager = ThemeManager::instance();
    AppConfig::instance()->setValue("theme/auto", false);
    manager->init();
    QSignalSpy changed(manager, &ThemeManager::changed);

    // Turning automatic mode on while the desktop is dark applies dark, and says so.
    desktop->setDark(true, false);
    manager->setAutoTheme(true);
    QVERIFY(manager->dark());
    QCOMPARE(changed.count(), 1);
    manager->setAutoTheme(true); // unchanged: nothing
    QCOMPARE(changed.count(), 1);

    manager->setAutoTheme(false);
    manager->setDarkTheme(false);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(0).toBool(), false);
    manager->setDarkTheme(false);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor("#FFFFFF"));
}

void TestThemeManager::paletteRoles()
{
    startManager(false);
    ThemeManager::instance()->init();
    const QPalette light = QApplication::palette();
    QCOMPARE(light.color(QPalette::Active, QPalette::Text), QColor("#333333"));
    QCOMPARE(light.color(QPalette::Disabled, QPalette::Text), QColor("#919191"));
    QCOMPARE(light.color(QPalette::Inactive, QPalette::Text), QColor("#333333"));
    QCOMPARE(light.color(QPalette::Active, QPalette::LinkVisited), QColor("#E87D1D"));
    ThemeManager::instance()->setDarkTheme(true);
    const QPalette dark = QApplication::palette();
    QCOMPARE(dark.color(QPalette::Disabled, QPalette::Base), QColor("#434343"));
    QCOMPARE(dark.color(QPalette::Active, QPalette::AlternateBase), QColor("#292929"));
    // Roles the file does not set come from the palette in force when it was first loaded.
    QCOMPARE(dark.color(QPalette::Active, QPalette::ToolTipText),
             light.color(QPalette::Active, QPalette::ToolTipText));
    QCOMPARE(ThemeManager::rolesMappings().size(), 19);
    QVERIFY(!ThemeManager::rolesMappings().values().contains("PlaceholderText"));
}

void TestThemeManager::paletteForPictures_data()
{
    QTest::addColumn<int>("applied");
    QTest::addColumn<bool>("askDark");
    QTest::addColumn<QColor>("windowText");
    const QColor own("#123456");
    QTest::newRow("no theme, light asked") << -1 << false << own;
    QTest::newRow("no theme, dark asked") << -1 << true << own;
    QTest::newRow("light theme, light asked") << 0 << false << own;
    QTest::newRow("light theme, dark asked") << 0 << true << QColor("#EBEBEB");
    QTest::newRow("dark theme, a picture's light") << 1 << false << QColor("#333333");
    QTest::newRow("dark theme, dark asked") << 1 << true << own;
}

// A widget paints with its own colours in the theme on screen, and with the other theme's as its
// files give them (a picture's light colours while the dark theme is on).
void TestThemeManager::paletteForPictures()
{
    QFETCH(int, applied);
    QFETCH(bool, askDark);
    QFETCH(QColor, windowText);
    if (applied >= 0) {
        startManager(applied == 1);
        ThemeManager::instance()->init();
        QCOMPARE(ThemeManager::instance()->dark(), applied == 1);
    }
    QWidget widget;
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, QColor("#123456"));
    widget.setPalette(palette);
    QCOMPARE(ThemeManager::paletteFor(&widget, askDark).color(QPalette::WindowText), windowText);
}

void TestThemeManager::invalidColourText()
{
    const QString path = m_dir.filePath("bad.ini");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[all]\nWindow=notacolour\nText=#123456\nUnknownRole=#FFFFFF\n");
    file.close();
    QSettings settings(path, QSettings::IniFormat);
    QPalette palette;
    ThemeManager::loadPaletteRoles(settings, "all", palette, QPalette::All);
    QVERIFY(!palette.color(QPalette::Active, QPalette::Window).isValid());
    QCOMPARE(palette.color(QPalette::Disabled, QPalette::Text), QColor("#123456"));
}

void TestThemeManager::renderedThemes_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("window");
    QTest::newRow("light") << false << QColor("#FFFFFF");
    QTest::newRow("dark") << true << QColor("#1E1E1E");
}

void TestThemeManager::renderedThemes()
{
    QFETCH(bool, dark);
    QFETCH(QColor, window);
    startManager(dark);
    ThemeManager::instance()->init();

    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    auto *button = new QPushButton("Go");
    button->setProperty("class", "btn-primary");
    button->setMinimumSize(80, 30);
    auto *title = new QLabel("Title");
    title->setProperty("class", "largetitle");
    layout->addWidget(button);
    layout->addWidget(title);
    page.resize(200, 100);
    page.ensurePolished();
    const QImage shot = page.grab().toImage();
    QCOMPARE(shot.pixelColor(1, 1), window);
    // The button's fill comes from the style class, whatever the theme.
    const QPoint inButton = button->geometry().topLeft() + QPoint(4, button->height() / 2);
    QCOMPARE(shot.pixelColor(inButton), QColor("#546672"));
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor("#0397d6"));
    QCOMPARE(title->font().pixelSize(), 18);
}

void TestThemeManager::disabledToolButtons_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("enabledText");
    QTest::addColumn<QColor>("disabledText");
    QTest::newRow("light") << false << QColor("#555555") << QColor("#919191");
    QTest::newRow("dark") << true << QColor("#e8e8e8") << QColor("#727272");
}

// The text pixel that differs most from the background: a fully covered glyph pixel.
static QColor strongestTextPixel(const QImage &shot, const QRect &area, const QColor &background)
{
    QColor best = background;
    int bestDistance = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            const int distance = qAbs(c.red() - background.red()) + qAbs(c.green() - background.green())
                + qAbs(c.blue() - background.blue());
            if (distance > bestDistance) {
                bestDistance = distance;
                best = c;
            }
        }
    }
    return best;
}

static bool closeColour(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 && qAbs(a.blue() - b.blue()) <= 8;
}

void TestThemeManager::disabledToolButtons()
{
    QFETCH(bool, dark);
    QFETCH(QColor, enabledText);
    QFETCH(QColor, disabledText);
    startManager(dark);
    ThemeManager::instance()->init();

    QWidget page;
    QFont font("DejaVu Sans");
    font.setPixelSize(13);
    page.setFont(font);
    auto *layout = new QVBoxLayout(&page);
    auto *enabled = new QToolButton;
    auto *disabled = new QToolButton;
    for (QToolButton *button : { enabled, disabled }) {
        button->setText("Full screen");
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        layout->addWidget(button);
    }
    disabled->setEnabled(false);
    page.resize(200, 100);
    page.ensurePolished();
    const QImage shot = page.grab().toImage();
    const QColor window = shot.pixelColor(1, 1);

    const QColor onText = strongestTextPixel(shot, enabled->geometry().adjusted(2, 2, -2, -2), window);
    const QColor offText = strongestTextPixel(shot, disabled->geometry().adjusted(2, 2, -2, -2), window);
    QVERIFY2(closeColour(onText, enabledText), qPrintable(onText.name()));
    QVERIFY2(closeColour(offText, disabledText), qPrintable(offText.name()));
}

void TestThemeManager::themeIndicators_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("centre");
    for (const bool dark : { false, true }) {
        const char *theme = dark ? "dark" : "light";
        QTest::addRow("%s check box, off", theme) << dark << "checkbox" << int(Qt::Unchecked) << QColor();
        QTest::addRow("%s check box, on", theme) << dark << "checkbox" << int(Qt::Checked) << QColor();
        QTest::addRow("%s radio button, off", theme) << dark << "radio" << int(Qt::Unchecked) << QColor();
        QTest::addRow("%s radio button, on", theme)
            << dark << "radio" << int(Qt::Checked) << QColor("#428BCA");
    }
}

// Check box and radio button indicators are the theme's pictures, drawn by the application style
// exactly as style sheet images of the same pictures would be.
void TestThemeManager::themeIndicators()
{
    if (ScaledScreen::isScaledRun())
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
    QFETCH(bool, dark);
    QFETCH(QString, kind);
    QFETCH(int, state);
    QFETCH(QColor, centre);
    startManager(dark);
    ThemeManager::instance()->init();
    ThemeProxyStyle *style = ThemeManager::instance()->style();
    QVERIFY(style);
    const QString folder = QStringLiteral(":/theme/%1/controls").arg(dark ? "dark" : "light");
    QCOMPARE(style->controlsFolder(), folder);

    auto shoot = [&kind, state] {
        QWidget page;
        auto *layout = new QVBoxLayout(&page);
        QAbstractButton *button = nullptr;
        if (kind == QLatin1String("checkbox")) {
            auto *box = new QCheckBox;
            box->setCheckState(Qt::CheckState(state));
            button = box;
        } else {
            button = new QRadioButton;
            button->setChecked(state == Qt::Checked);
        }
        layout->addWidget(button);
        page.resize(60, 40);
        page.ensurePolished();
        const QImage shot = page.grab().toImage();
        return std::make_pair(shot, button->geometry());
    };
    const auto drawn = shoot();

    // Without the pictures the platform's indicator shows.
    style->setControlsFolder(QString());
    const auto platform = shoot();
    QVERIFY(drawn.first != platform.first);

    // The same pictures as style sheet images give the same pixels.
    const QString sheet = qApp->styleSheet();
    const QString picture = folder + QLatin1Char('/') + kind;
    const QString selector = kind == QLatin1String("checkbox") ? "QCheckBox" : "QRadioButton";
    qApp->setStyleSheet(sheet
                        + QStringLiteral("\n%1::indicator:unchecked { image: url(%2.svg); }"
                                         "\n%1::indicator:checked { image: url(%2-checked.svg); }")
                              .arg(selector, picture));
    const auto reference = shoot();
    qApp->setStyleSheet(sheet);
    QCOMPARE(drawn.second, reference.second);
    QCOMPARE(drawn.first, reference.first);
    if (centre.isValid()) {
        // The shot has the screen's pixel ratio; the point is in the widget's coordinates.
        const qreal ratio = drawn.first.devicePixelRatio();
        const QPoint inside(qRound((drawn.second.left() + 7) * ratio), qRound(drawn.second.center().y() * ratio));
        QCOMPARE(drawn.first.pixelColor(inside), centre);
    }
}

void TestThemeManager::monoIconRecolouring_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("mono");
    QTest::addColumn<QColor>("expected"); // invalid: left to the base style
    QTest::newRow("dark normal") << true << int(QIcon::Normal) << true << QColor("#A6A6A6");
    QTest::newRow("dark active") << true << int(QIcon::Active) << true << QColor("#FFFFFF");
    QTest::newRow("dark selected") << true << int(QIcon::Selected) << true << QColor("#FFFFFF");
    QTest::newRow("dark disabled") << true << int(QIcon::Disabled) << true << QColor();
    QTest::newRow("dark coloured") << true << int(QIcon::Normal) << false << QColor();
    QTest::newRow("light normal") << false << int(QIcon::Normal) << true << QColor();
    QTest::newRow("light selected") << false << int(QIcon::Selected) << true << QColor("#FFFFFF");
    QTest::newRow("light coloured selected") << false << int(QIcon::Selected) << false << QColor();
}

void TestThemeManager::monoIconRecolouring()
{
    QFETCH(bool, dark);
    QFETCH(int, mode);
    QFETCH(bool, mono);
    QFETCH(QColor, expected);
    startManager(dark);
    ThemeManager::instance()->init();

    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int x = 0; x < 8; ++x)
        image.setPixelColor(x, 4, mono ? QColor(40, 40, 40, 200) : QColor(200, 20, 20, 200));
    QCOMPARE(ThemeProxyStyle::isMonoIcon(image), mono);

    // Through the application style, which the manager installed (behind the style sheet).
    QStyleOption option;
    option.palette = QApplication::palette();
    const QImage out = QApplication::style()
                           ->generatedIconPixmap(QIcon::Mode(mode), QPixmap::fromImage(image), &option)
                           .toImage()
                           .convertToFormat(QImage::Format_ARGB32);
    const QColor line = out.pixelColor(3, 4);
    if (expected.isValid()) {
        QCOMPARE(line.rgb(), expected.rgb());
        QCOMPARE(line.alpha(), 200);
        QCOMPARE(out.pixelColor(0, 0).alpha(), 0);
    } else {
        QVERIFY(line.rgb() != QColor("#A6A6A6").rgb() || mode == QIcon::Disabled);
        QVERIFY(line.rgb() != QColor("#FFFFFF").rgb());
    }
}

namespace {
int countColour(const QImage &picture, const QColor &colour)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour.rgba())
                ++count;
    return count;
}

// An icon as the form compiler writes it.
QIcon formIcon(const QString &name)
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/images/icons/") + name, QSize(), QIcon::Normal, QIcon::Off);
    return icon;
}
} // namespace

void TestThemeManager::widgetIconColours_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QColor>("own"); // the icon's colour on the light theme
    const QColor grey("#555555");
    const QColor slate("#4a5560");
    for (bool dark : { false, true }) {
        const char *theme = dark ? "dark" : "light";
        QTest::addRow("%s tool bar", theme) << dark << "toolbar"
                                            << "aura.svg" << grey;
        QTest::addRow("%s tool bar, slate icon", theme) << dark << "toolbar"
                                                        << "yin-yang.svg" << slate;
        QTest::addRow("%s tool bar, icon set after show", theme) << dark << "later"
                                                                 << "lifestyle.svg" << slate;
        QTest::addRow("%s tab", theme) << dark << "tab"
                                       << "balance.svg" << slate;
        QTest::addRow("%s tool button", theme) << dark << "button"
                                               << "chakras.svg" << grey;
        QTest::addRow("%s menu", theme) << dark << "menu"
                                        << "enneagram.svg" << slate;
    }
}

// The program's grey and slate icons as a window shows them: light grey on the dark theme, their
// own colour on the light one, also after a switch and for an icon set while the window is open.
void TestThemeManager::widgetIconColours()
{
    QFETCH(bool, dark);
    QFETCH(QString, where);
    QFETCH(QString, icon);
    QFETCH(QColor, own);
    startManager(dark);
    ThemeManager::instance()->init();

    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *bar = new QToolBar(&window);
    bar->setIconSize(QSize(24, 24));
    column->addWidget(bar);
    const bool later = where == QLatin1String("later");
    auto *action = new QAction(formIcon(later ? QStringLiteral("aura.svg") : icon), QString(), bar);
    addActionToToolBar(bar, action, QString(), Qt::ToolButtonIconOnly);
    correctToolBar(bar, false);
    auto *tabs = new QTabWidget(&window);
    tabs->setIconSize(QSize(24, 24));
    tabs->addTab(new QWidget, formIcon(icon), QString());
    column->addWidget(tabs);
    auto *button = new QToolButton(&window);
    button->setIconSize(QSize(24, 24));
    button->setIcon(QIcon(QStringLiteral(":/images/icons/") + icon));
    column->addWidget(button);
    auto *menu = new QMenu(&window);
    menu->addAction(formIcon(icon), QString());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (later)
        action->setIcon(formIcon(icon));

    QWidget *shown = where == QLatin1String("tab") ? static_cast<QWidget *>(tabs->tabBar())
        : where == QLatin1String("button")         ? static_cast<QWidget *>(button)
        : where == QLatin1String("menu")           ? static_cast<QWidget *>(menu)
                                                   : static_cast<QWidget *>(getActionButton(action));
    QVERIFY(shown);
    const QColor light("#A6A6A6");
    for (bool theme : { dark, !dark }) {
        ThemeManager::instance()->setDarkTheme(theme);
        const QImage picture = shown->grab().toImage();
        const QColor expected = theme ? light : own;
        const QColor other = theme ? own : light;
        QVERIFY2(
            countColour(picture, expected) > 20,
            qPrintable(QStringLiteral("%1 theme: too few %2 pixels")
                           .arg(theme ? QStringLiteral("dark") : QStringLiteral("light"), expected.name())));
        QCOMPARE(countColour(picture, other), 0);
    }
}

namespace {
// The colour most pixels of the picture have.
QColor commonestColour(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb commonest = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            commonest = it.key();
        }
    return QColor::fromRgba(commonest);
}

// The best contrast a pixel of the area has against the background.
double bestContrast(const QImage &picture, const QRect &area, const QColor &background)
{
    double best = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = qMax(best, contrastRatio(picture.pixelColor(x, y), background));
    return best;
}
} // namespace

void TestThemeManager::whiteIconsOnColouredButtons_data()
{
    QTest::addColumn<QString>("buttonClass");
    QTest::addColumn<QString>("panel"); // the colour of the panel under a transparent button
    QTest::addColumn<QString>("icon");
    QTest::newRow("btn-info") << "btn-info btn_big" << QString() << "close_white.svg";
    QTest::newRow("btn-success") << "btn-success" << QString() << "alert-circle-outline_white.svg";
    QTest::newRow("btn-danger") << "btn-danger" << QString() << "close_white.svg";
    // A message strip's close button.
    QTest::newRow("transparent on red") << "btn-transparent"
                                        << "#D31145"
                                        << "close_white.svg";
}

// A white icon on a coloured button (or a coloured panel) reads as well on the dark theme as on the
// light one: as well as white does on that background.
void TestThemeManager::whiteIconsOnColouredButtons()
{
    QFETCH(QString, buttonClass);
    QFETCH(QString, panel);
    QFETCH(QString, icon);
    startManager(true);
    ThemeManager::instance()->init();
    QVERIFY(ThemeManager::instance()->dark());

    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *host = new QWidget(&window);
    host->setObjectName(QStringLiteral("host"));
    if (!panel.isEmpty()) {
        host->setAttribute(Qt::WA_StyledBackground);
        host->setStyleSheet(QStringLiteral("#host { background-color: %1; }").arg(panel));
    }
    auto *row = new QHBoxLayout(host);
    row->setContentsMargins(12, 12, 12, 12);
    QAbstractButton *button = nullptr;
    if (panel.isEmpty()) {
        button = new QPushButton(host);
        button->setIconSize(QSize(24, 24));
    } else {
        // As the message strip makes it.
        auto *tool = new QToolButton(host);
        tool->setFixedSize(20, 20);
        tool->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button = tool;
    }
    button->setFocusPolicy(Qt::NoFocus);
    button->setProperty("class", buttonClass);
    button->setIcon(QIcon(QStringLiteral(":/images/icons/") + icon));
    row->addWidget(button);
    column->addWidget(host);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QImage picture = host->grab(button->geometry()).toImage();
    const QColor background = commonestColour(picture);
    if (!panel.isEmpty())
        QCOMPARE(background.name(), QColor(panel).name());
    const double white = contrastRatio(Qt::white, background);
    // The icon's square in the middle of the button (its rounded corners show the window).
    QRect iconArea(QPoint(0, 0), button->iconSize().boundedTo(picture.size()));
    iconArea.moveCenter(picture.rect().center());
    const double shown = bestContrast(picture, iconArea, background);
    QVERIFY2(shown >= white * 0.9,
             qPrintable(QStringLiteral("the icon's contrast on %1 is %2, white's %3")
                            .arg(background.name())
                            .arg(shown)
                            .arg(white)));
}

void TestThemeManager::darkGreyWithAWhiteDetail_data()
{
    QTest::addColumn<QIcon>("icon");
    QTest::addColumn<QPoint>("detail"); // a point of the white detail (none: not checked)
    // The tool bar's cogs and help circles: slate grey with a white centre.
    QPixmap cog(24, 24);
    cog.fill(Qt::transparent);
    {
        QPainter painter(&cog);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor("#6b7a86"));
        painter.drawEllipse(QRect(2, 2, 20, 20));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRect(9, 9, 6, 6));
    }
    QTest::newRow("slate cog, white centre") << QIcon(cog) << QPoint(12, 12);
    QTest::newRow("one finger scan kind") << formIcon(QStringLiteral("one_finger.svg")) << QPoint();
}

// A dark grey icon with a white detail is a grey icon all the same: on the dark theme it is drawn
// light grey, not left dark on the dark window, and its detail stays apart (a help disc keeps
// its mark).
void TestThemeManager::darkGreyWithAWhiteDetail()
{
    QFETCH(QIcon, icon);
    startManager(true);
    ThemeManager::instance()->init();
    QVERIFY(ThemeManager::instance()->dark());
    const QImage picture
        = ThemeProxyStyle::themedIcon(icon).pixmap(QSize(24, 24)).toImage().convertToFormat(QImage::Format_ARGB32);
    int solid = 0;
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qAlpha(pixel) < 0x80)
                continue;
            ++solid;
            if (qGray(pixel) < 0x80)
                ++dark;
        }
    QVERIFY(solid > 20);
    QCOMPARE(dark, 0);
    // The white detail stays apart from the light grey around it: it is left open.
    QFETCH(QPoint, detail);
    if (!detail.isNull()) {
        QVERIFY2(qAlpha(picture.pixel(detail)) < 0x40,
                 qPrintable(QString::number(qAlpha(picture.pixel(detail)), 16)));
        QCOMPARE(picture.pixelColor(4, 12), QColor("#A6A6A6"));
    }
}

void TestThemeManager::listAndComboIconColours_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("dark");
    for (bool dark : { true, false }) {
        const char *theme = dark ? "dark" : "light";
        QTest::addRow("list row, %s first", theme) << "list" << dark;
        QTest::addRow("combo box, %s first", theme) << "combo" << dark;
        QTest::addRow("open combo box, %s first", theme) << "popup" << dark;
        // A plain icon added to a combo box (the device kinds), not a scan kind's.
        QTest::addRow("combo box with a plain icon, %s first", theme) << "plain combo" << dark;
    }
}

// The scan kinds' grey icons in a list's rows and in a combo box: light grey on the dark theme,
// their own grey on the light one, following a switch while they are shown.
void TestThemeManager::listAndComboIconColours()
{
    QFETCH(QString, where);
    QFETCH(bool, dark);
    startManager(dark);
    ThemeManager::instance()->init();
    IconSource::registerDefaults();
    auto freeIcons = qScopeGuard([] { IconSource::free(); });

    QStandardItemModel rows;
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *list = new QListView(&window);
    list->setIconSize(QSize(24, 24));
    list->setModel(&rows);
    column->addWidget(list);
    auto *combo = new QComboBox(&window);
    combo->setIconSize(QSize(24, 24));
    column->addWidget(combo);
    // No texts: their smoothed letters could hold either grey.
    for (int kind : { 2, 1 }) {
        auto *item = new QStandardItem();
        item->setData(IconSource::instance()->icon(kind), Qt::DecorationRole);
        rows.appendRow(item);
        if (where == QLatin1String("plain combo"))
            combo->addItem(QIcon(kind == 2 ? QStringLiteral(":/images/icons/aura.svg")
                                           : QStringLiteral(":/images/icons/environment.svg")),
                           QString());
        else
            combo->addItem(IconSource::instance()->icon(kind), QString());
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (where == QLatin1String("popup")) {
        // The first row is then neither current nor highlighted.
        combo->setCurrentIndex(1);
        combo->showPopup();
        QTRY_VERIFY(combo->view()->isVisible());
    }
    auto closePopup = qScopeGuard([combo] { combo->hidePopup(); });

    const QColor grey("#555555");
    const QColor light("#A6A6A6");
    for (bool theme : { dark, !dark }) {
        ThemeManager::instance()->setDarkTheme(theme);
        QImage picture;
        if (where == QLatin1String("list")) {
            const QModelIndex first = rows.index(0, 0);
            QVERIFY(!list->selectionModel()->isSelected(first));
            picture = list->viewport()->grab(list->visualRect(first)).toImage();
        } else if (where == QLatin1String("popup")) {
            QAbstractItemView *view = combo->view();
            const QModelIndex first = view->model()->index(0, 0);
            QVERIFY(!view->selectionModel()->isSelected(first));
            picture = view->viewport()->grab(view->visualRect(first)).toImage();
        } else {
            picture = combo->grab().toImage();
        }
        const QColor expected = theme ? light : grey;
        const QColor other = theme ? grey : light;
        QVERIFY2(
            countColour(picture, expected) > 20,
            qPrintable(QStringLiteral("%1 theme: too few %2 pixels")
                           .arg(theme ? QStringLiteral("dark") : QStringLiteral("light"), expected.name())));
        QCOMPARE(countColour(picture, other), 0);
    }
}

void TestThemeManager::swatchesKeepTheirColour_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QColor>("colour");
    for (bool dark : { true, false }) {
        const char *theme = dark ? "dark" : "light";
        for (const char *where : { "picker", "menu", "menu highlighted", "checked menu" }) {
            QTest::addRow("%s %s black", theme, where)
                << dark << QString::fromLatin1(where) << QColor(Qt::black);
            QTest::addRow("%s %s dark grey", theme, where)
                << dark << QString::fromLatin1(where) << QColor(0x40, 0x40, 0x40);
            QTest::addRow("%s %s red", theme, where) << dark << QString::fromLatin1(where) << QColor(Qt::red);
        }
    }
}

// A colour swatch shows its colour: the colour picker's button (the plot settings' label colour)
// and the entries of the label menus, also highlighted and checked. Beside them a grey
// glyph of the same window still turns light on the dark theme.
void TestThemeManager::swatchesKeepTheirColour()
{
    QFETCH(bool, dark);
    QFETCH(QString, where);
    QFETCH(QColor, colour);
    startManager(dark);
    ThemeManager::instance()->init();

    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *picker = new RColorPicker(&window);
    picker->setIconSize(QSize(16, 16));
    picker->setColor(colour);
    column->addWidget(picker);
    auto *glyph = new QToolButton(&window);
    glyph->setIconSize(QSize(24, 24));
    glyph->setIcon(QIcon(QStringLiteral(":/images/icons/chakras.svg")));
    column->addWidget(glyph);
    // As the label menus build their entries.
    auto *menu = new QMenu(&window);
    menu->addAction(QStringLiteral("All"));
    QAction *entry = menu->addAction(iconFromColor(colour, 16), QStringLiteral("Label"));
    entry->setCheckable(true);
    entry->setChecked(where == QLatin1String("checked menu"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QImage picture;
    QRect swatch;
    if (where == QLatin1String("picker")) {
        picture = picker->grab().toImage();
        swatch = QRect(QPoint(), picker->size());
    } else {
        menu->popup(window.mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        if (where == QLatin1String("menu highlighted"))
            menu->setActiveAction(entry);
        swatch = menu->actionGeometry(entry);
        picture = menu->grab().toImage();
    }
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    // The swatch is the only 16-pixel square of one colour; count its pixels in the area.
    int inColour = 0;
    int lightened = 0;
    for (int y = swatch.top(); y <= swatch.bottom() && y < picture.height(); ++y)
        for (int x = swatch.left(); x <= swatch.right() && x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (pixel == colour.rgba())
                ++inColour;
            if (pixel == QColor("#A6A6A6").rgba() || pixel == qRgb(255, 255, 255))
                ++lightened;
        }
    QVERIFY2(inColour >= 14 * 14,
             qPrintable(QStringLiteral("%1 pixels of %2 (%3 light grey or white)")
                            .arg(inColour)
                            .arg(colour.name())
                            .arg(lightened)));
    if (where == QLatin1String("picker")) {
        picture.save(QDir::temp().filePath(QStringLiteral("swatch-%1.png").arg(dark ? "dark" : "light")));
        // The glyph beside it: light grey on the dark theme, its own grey on the light one.
        const QImage glyphPicture = glyph->grab().toImage();
        QCOMPARE(countColour(glyphPicture, QColor("#A6A6A6")) > 20, dark);
    }
}

void TestThemeManager::searchFieldIconSide_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("light, left to right") << false << false;
    QTest::newRow("light, right to left") << false << true;
    QTest::newRow("dark, left to right") << true << false;
    QTest::newRow("dark, right to left") << true << true;
}

// The search field's magnifier stands at the end the text does not start from, and the
// placeholder keeps clear of it in either direction.
void TestThemeManager::searchFieldIconSide()
{
    QFETCH(bool, dark);
    QFETCH(bool, rightToLeft);
    startManager(dark);
    ThemeManager::instance()->init();

    QLineEdit edit;
    edit.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    edit.setProperty("class", QStringLiteral("searchedit"));
    // No cursor blinking between the two pictures.
    edit.setFocusPolicy(Qt::NoFocus);
    edit.resize(240, 28);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    const QImage bare = edit.grab().toImage();
    // A placeholder as long as the field is wide.
    edit.setPlaceholderText(QString(40, QLatin1Char('W')));
    const QImage withText = edit.grab().toImage();
    QCOMPARE(bare.size(), withText.size());

    // Columns of the magnifier: what the bare field shows inside its frame besides the base.
    const QRgb base = bare.pixel(bare.width() / 2, bare.height() / 2);
    int iconLeft = bare.width();
    int iconRight = -1;
    for (int y = 4; y < bare.height() - 4; ++y)
        for (int x = 4; x < bare.width() - 4; ++x)
            if (bare.pixel(x, y) != base) {
                iconLeft = qMin(iconLeft, x);
                iconRight = qMax(iconRight, x);
            }
    QVERIFY(iconRight >= 0);
    QVERIFY(iconRight - iconLeft < 24);
    if (rightToLeft)
        QVERIFY2(iconRight < bare.width() / 2, qPrintable(QString::number(iconLeft)));
    else
        QVERIFY2(iconLeft > bare.width() / 2, qPrintable(QString::number(iconLeft)));

    // The placeholder draws nowhere in the magnifier's columns.
    int textPixels = 0;
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x) {
            if (withText.pixel(x, y) == bare.pixel(x, y))
                continue;
            ++textPixels;
            QVERIFY2(x < iconLeft || x > iconRight, qPrintable(QStringLiteral("placeholder at %1").arg(x)));
        }
    QVERIFY(textPixels > 100);
}

namespace {
// A platform style whose dialog buttons carry icons (as on the desktops that ask for them).
class IconButtonsStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};
} // namespace

void TestThemeManager::dialogButtonsRightToLeft_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right: icons as the platform wants") << false;
    QTest::newRow("right to left: text only, whole") << true;
}

// Qt draws the text of an icon button against the button's far edge when right to left, where
// the frame cuts it ("Cancel" in Arabic lost its first letter): there the standard buttons are
// text only, and each is as wide as its text.
void TestThemeManager::dialogButtonsRightToLeft()
{
    QFETCH(bool, rightToLeft);
    ThemeProxyStyle style(new IconButtonsStyle);
    QWidget dialog;
    dialog.setStyle(&style);
    dialog.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    auto *layout = new QVBoxLayout(&dialog);
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    box->setStyle(&style);
    layout->addWidget(box);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (QPushButton *button : { box->button(QDialogButtonBox::Ok), box->button(QDialogButtonBox::Cancel) }) {
        QCOMPARE(button->icon().isNull(), rightToLeft);
        QVERIFY(button->width() >= button->fontMetrics().horizontalAdvance(button->text()));
    }
    dialog.setStyle(nullptr);
    box->setStyle(nullptr);
}

void TestThemeManager::flagsStoredAtRelease()
{
    startManager(false);
    ThemeManager::instance()->init();
    ThemeManager::instance()->setAutoTheme(false);
    ThemeManager::instance()->setDarkTheme(true);
    ThemeManager::free();
    QCOMPARE(AppConfig::instance()->boolValue("theme/auto", true), false);
    QCOMPARE(AppConfig::instance()->boolValue("theme/dark", false), true);
}

void TestThemeManager::portalValues_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("dark");
    QTest::newRow("prefer dark") << QVariant(uint(1)) << true;
    QTest::newRow("prefer light") << QVariant(uint(2)) << false;
    QTest::newRow("no preference") << QVariant(uint(0)) << false;
    QTest::newRow("wrapped twice") << QVariant::fromValue(
        QDBusVariant(QVariant::fromValue(QDBusVariant(uint(1)))))
                                   << true;
    QTest::newRow("not a number") << QVariant(QStringLiteral("dark")) << false;
    QTest::newRow("nothing") << QVariant() << false;
}

void TestThemeManager::portalValues()
{
    QFETCH(QVariant, value);
    QFETCH(bool, dark);
    QCOMPARE(PortalThemeChangeDetector::isDarkScheme(value), dark);
}

void TestThemeManager::scanKindIcons()
{
    IconSource::registerDefaults();
    QCOMPARE(IconSource::instance()->path(2), QStringLiteral(":/images/icons/aura.svg"));
    QCOMPARE(IconSource::instance()->path(8), QStringLiteral(":/images/icons/one_finger.svg"));
    QVERIFY(!IconSource::instance()->icon(2).pixmap(16, 16).isNull());
    QVERIFY(IconSource::instance()->path(0).isEmpty());
    QVERIFY(IconSource::instance()->icon(0).isNull());
    QVERIFY(IconSource::instance()->path(-1).isEmpty());
    IconSource::put(2, "qrc:/images/icons/fingers.svg");
    QCOMPARE(IconSource::instance()->path(2), QStringLiteral("qrc:/images/icons/fingers.svg"));
    QVERIFY(!IconSource::instance()->icon(2).pixmap(16, 16).isNull());
    IconSource::free();
}

void TestThemeManager::tabIconsFillTheirBox_data()
{
    QTest::addColumn<QString>("icon");
    for (const char *name : { "chakras.svg", "aura.svg", "meditation.svg" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

// A tab icon drawn at the smallest size the windows use is a shape, not a hairline: its ink
// covers a good part of the box both across and down.
void TestThemeManager::tabIconsFillTheirBox()
{
    QFETCH(QString, icon);
    const QImage image = QIcon(QStringLiteral(":/images/icons/") + icon)
                             .pixmap(16, 16)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(16, 16));
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128)
                ink |= QRect(x, y, 1, 1);
    QVERIFY2(ink.width() >= 10 && ink.height() >= 10,
             qPrintable(QStringLiteral("%1: ink %2 x %3").arg(icon).arg(ink.width()).arg(ink.height())));
}

void TestThemeManager::spinBoxArrowsWhole_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QString>("font");
    for (const bool dark : { false, true }) {
        const char *theme = dark ? "dark" : "light";
        QTest::addRow("%s, left to right", theme) << dark << Qt::LeftToRight << QStringLiteral("DejaVu Sans");
        QTest::addRow("%s, right to left", theme) << dark << Qt::RightToLeft << QStringLiteral("DejaVu Sans");
        // Japanese text is set in a CJK font with taller lines.
        QTest::addRow("%s, Japanese font", theme)
            << dark << Qt::LeftToRight << QStringLiteral("Noto Sans CJK JP");
    }
}

// The one-image page's number of images and interval: the arrows of a spin box were drawn as
// fragments (a few pixels of a triangle in a cut-off platform button). Each arrow is a whole
// triangle inside its own button, at the trailing end of the box.
void TestThemeManager::spinBoxArrowsWhole()
{
    QFETCH(bool, dark);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QString, font);
    startManager(dark);
    ThemeManager::instance()->init();
    const QFont appFont = QApplication::font();
    QApplication::setFont(QFont(font, 9));
    QApplication::setLayoutDirection(direction);
    const auto restore = qScopeGuard([appFont] {
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QApplication::setFont(appFont);
    });
    QWidget page;
    auto *layout = new QHBoxLayout(&page);
    auto *spin = new QDoubleSpinBox;
    spin->setRange(0.1, 100);
    spin->setValue(5);
    spin->setSuffix(QStringLiteral(" s"));
    spin->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(spin);
    layout->addStretch();
    page.resize(200, 60);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QImage shot = spin->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.rect = spin->rect();
    option.subControls = QStyle::SC_All;
    option.frame = true;
    option.buttonSymbols = spin->buttonSymbols();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QColor arrow(dark ? "#E8E8E8" : "#555555");
    const QString name = QStringLiteral("spinbox-%1-%2.png").arg(dark ? "dark" : "light").arg(int(direction));
    // With LUMETRA_TEST_SHOTS naming a folder, the box's picture goes there for a look.
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty())
        shot.scaled(shot.size() * 4).save(QDir(shots).filePath(name));
    for (QStyle::SubControl button : { QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown }) {
        const QRect area = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, button, spin);
        QVERIFY(spin->rect().contains(area));
        // At the trailing end: the right in left-to-right, the left in right-to-left.
        if (direction == Qt::LeftToRight)
            QVERIFY2(area.left() > spin->width() / 2, qPrintable(name));
        else
            QVERIFY2(area.right() < spin->width() / 2, qPrintable(name));
        QRect ink;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor pixel = shot.pixelColor(x, y);
                if (qAbs(pixel.red() - arrow.red()) + qAbs(pixel.green() - arrow.green())
                        + qAbs(pixel.blue() - arrow.blue())
                    < 60)
                    ink |= QRect(x, y, 1, 1);
            }
        QVERIFY2(ink.width() >= 6 && ink.height() >= 4,
                 qPrintable(QStringLiteral("%1: arrow %2 x %3 in a button of %4 x %5")
                                .arg(name)
                                .arg(ink.width())
                                .arg(ink.height())
                                .arg(area.width())
                                .arg(area.height())));
        // Nothing of the triangle is cut off at the button's edges.
        QVERIFY2(ink.top() > area.top() && ink.bottom() < area.bottom(), qPrintable(name));
    }
}

QTEST_MAIN(TestThemeManager)
void TestThemeManager::comboBoxArrow_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<qreal>("ratio");
    for (const bool dark : { false, true }) {
        const char *theme = dark ? "dark" : "light";
        QTest::addRow("%s, left to right", theme) << dark << Qt::LeftToRight << false << true << 1.0;
        QTest::addRow("%s, right to left", theme) << dark << Qt::RightToLeft << false << true << 1.0;
        QTest::addRow("%s, editable", theme) << dark << Qt::LeftToRight << true << true << 1.0;
        QTest::addRow("%s, editable, right to left", theme) << dark << Qt::RightToLeft << true << true << 1.0;
        QTest::addRow("%s, disabled", theme) << dark << Qt::LeftToRight << false << false << 1.0;
        QTest::addRow("%s, double density", theme) << dark << Qt::LeftToRight << false << true << 2.0;
    }
}

// A combo box's drop-down arrow is the theme's picture, drawn by the application style exactly
// where and as the style sheet would draw it as the arrow's image, and the start reads no picture
// for it through the image plugins.
void TestThemeManager::comboBoxArrow()
{
    QFETCH(bool, dark);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, editable);
    QFETCH(bool, enabled);
    QFETCH(qreal, ratio);
    if (ScaledScreen::isScaledRun())
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
    startManager(dark);
    ThemeManager::instance()->init();
    const QString folder = QStringLiteral(":/theme/%1/controls").arg(dark ? "dark" : "light");
    QVERIFY(!qApp->styleSheet().contains(QStringLiteral("dropdown.svg)")));

    auto shoot = [direction, editable, enabled, ratio] {
        QWidget page;
        if (direction != Qt::LeftToRight)
            page.setLayoutDirection(direction);
        auto *layout = new QVBoxLayout(&page);
        auto *box = new QComboBox;
        box->setEditable(editable);
        box->addItems({ QStringLiteral("One"), QStringLiteral("Two") });
        box->setEnabled(enabled);
        layout->addWidget(box);
        page.resize(160, 50);
        page.ensurePolished();
        QImage image(page.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        page.render(&image);
        return image;
    };
    const QImage drawn = shoot();

    // The same picture as the style sheet's image gives the same pixels.
    ThemeProxyStyle *style = ThemeManager::instance()->style();
    const QString sheet = qApp->styleSheet();
    style->setControlsFolder(QString());
    qApp->setStyleSheet(sheet + QStringLiteral("\nQComboBox::down-arrow { image: url(%1/dropdown.svg); }").arg(folder));
    const QImage reference = shoot();
    qApp->setStyleSheet(sheet);
    // With LUMETRA_TEST_SHOTS naming a folder, both pictures go there for a look.
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty()) {
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("[^a-z]+"), "-");
        drawn.save(QDir(shots).filePath(QStringLiteral("combo-%1.png").arg(name)));
        reference.save(QDir(shots).filePath(QStringLiteral("combo-%1-sheet.png").arg(name)));
    }
    QCOMPARE(drawn, reference);

    // Without the theme's pictures the box shows no arrow: the picture above is the style's.
    QVERIFY(shoot() != drawn);
    style->setControlsFolder(folder);
}

// Every picture of a theme's controls folder comes with its double-resolution variant: the same
// drawing at twice the size.
void TestThemeManager::controlsPicturesAtDoubleResolution()
{
    int pictures = 0;
    for (const char *theme : { "light", "dark" }) {
        QDir folder(QStringLiteral(":/theme/%1/controls").arg(QLatin1String(theme)));
        const QStringList names = folder.entryList({ QStringLiteral("*.svg") }, QDir::Files, QDir::Name);
        for (const QString &name : names) {
            if (name.endsWith(QLatin1String("@2x.svg")))
                continue;
            ++pictures;
            const QString path = folder.filePath(name);
            const QString twice = folder.filePath(QString(name).replace(QLatin1String(".svg"), QLatin1String("@2x.svg")));
            QVERIFY2(QFile::exists(twice), qPrintable(twice));
            QSvgRenderer single(path);
            QSvgRenderer doubled(twice);
            QVERIFY2(single.isValid() && doubled.isValid(), qPrintable(path));
            QCOMPARE(doubled.defaultSize(), single.defaultSize() * 2);
            // Both drawn into the same pixels give the same picture, and something is drawn.
            auto drawn = [&doubled](QSvgRenderer &renderer) {
                QImage image(doubled.defaultSize() * 2, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::transparent);
                QPainter painter(&image);
                renderer.render(&painter);
                return image;
            };
            const QImage picture = drawn(doubled);
            QCOMPARE(picture, drawn(single));
            QImage empty(picture.size(), picture.format());
            empty.fill(Qt::transparent);
            QVERIFY2(picture != empty, qPrintable(twice));
        }
    }
    // check box, radio button (each on and off), tree branch (open, closed), the spin boxes' two
    // arrows, the tab rows' two arrows (each shown and disabled), search and drop-down, in each theme
    QCOMPARE(pictures, 28);
}

// The check box, radio button and drop-down rows again with the whole screen scaled: the style
// draws the pictures at the screen's pixel ratio, as the style sheet's images are.
void TestThemeManager::controlPicturesOnAScaledScreen()
{
    ScaledScreen::runScaled({ QStringLiteral("themeIndicators"), QStringLiteral("comboBoxArrow") }, 22);
}

#include "tst_thememanager.moc"
