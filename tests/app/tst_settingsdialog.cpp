/*
 * Tests a settings dialog together with the opener that fills it, shows it and applies it, using
 * the real configuration, engine and theme manager but a fake host in place of the program's main
 * window. The usual path is: values are stored or held by the host, fill() puts them into the
 * controls, the test changes controls found by object name, and apply() or an accepted run()
 * carries them back to the configuration and to the windows the host hands out. Configuration,
 * theme, layout direction and style sheet belong to the whole process, so init() resets the stored
 * values and scope guards put direction and style sheet back. The engine has to exist before
 * config() is used, which is why initTestCase() creates it first.
 */
#include "appconfig.h"
#include "appenginewidgets.h"
#include "fakethemechangedetector.h"
#include "itemorderlist.h"
#include "itemorderlistcontrol.h"
#include "rcolorpicker.h"
#include "rcolorpickerpopup.h"
#include "scripteddialoghandler.h"
#include "settingsdialog.h"
#include "settingsopener.h"
#include "smallscreen.h"
#include "thememanager.h"
#include "utilsgui.h"

#include <QtTest>

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QWindow>

using TabOrder = QList<QPair<QString, bool>>;

namespace {

// A result window with a fixed tab list that counts what the settings run asks of it.
class FakeResultWindow : public TabbedResultWindow
{
public:
    // The counter is optional and not owned. It must outlive the window, because the destructor
    // writes through it.
    FakeResultWindow(const QStringList &keys, int *destroyed = nullptr)
        : m_keys(keys)
        , m_destroyed(destroyed)
    {
    }
    ~FakeResultWindow() override
    {
        // Windows that tests keep on the stack pass no counter, only the hidden ones made by
        // FakeHost do.
        if (m_destroyed)
            ++*m_destroyed;
    }
    // Built anew from the keys on each call, so "organs" gives the title "Tab organs" and the key
    // "organs". A key listed twice gives two entries, which sharedKeyIsOneRow() depends on.
    QList<TabActionInfo> tabActions() const override
    {
        QList<TabActionInfo> tabs;
        for (const QString &key : m_keys)
            tabs.append({ QStringLiteral("Tab ") + key, QIcon(), key });
        return tabs;
    }
    // Only counts, so a test can tell one reload from none or from two.
    void reloadTabs() override { ++reloads; }
    void updateChakrasView() override { ++chakraUpdates; }

    int reloads = 0;
    int chakraUpdates = 0;

private:
    QStringList m_keys;
    int *m_destroyed;
};

// Plot options held by the main window; counts how often it re-reads its settings.
class CountingPlotOptions : public StoredPlotViewOptions
{
public:
    // The base class does the real loading, so tests can check the loaded values as well as the
    // number of loads.
    void loadFromConfig(const QString &group) override
    {
        StoredPlotViewOptions::loadFromConfig(group);
        ++loads;
    }
    int loads = 0;
};

// Stands in for the main window's side of a settings run. A pointer left null means that no such
// widget is open: the opener then uses the stored chakra and plot options, a hidden window for the
// main tab list, and an empty compare list. Tests fill in just the members they need.
class FakeHost : public SettingsHost
{
public:
    QWidget *settingsParent() override { return &mainWindow; }
    ChakraViewOptions *chakraViewOptions() override { return heldChakra; }
    PlotViewOptions *plotViewOptions() override { return heldPlots; }
    QList<PlotViewOptions *> plotStacks() override { return stacks; }
    TabbedResultWindow *fullScanWindow() override { return heldFullScan; }
    // The caller owns the window. Its destruction is reported to hiddenDestroyed, so the host has
    // to outlive it.
    std::unique_ptr<TabbedResultWindow> createHiddenFullScanWindow() override
    {
        ++hiddenCreated;
        return std::make_unique<FakeResultWindow>(fullScanKeys, &hiddenDestroyed);
    }
    TabbedResultWindow *compareWindowTabs() override { return compare; }
    QList<TabbedResultWindow *> openFullScanWindows() override { return openFullScan; }
    // Reaches the tool bars of this host's own window, where applyStoresEveryControl() reads the
    // resulting size.
    void applyIconSize(bool large) override { changeToolBarIconsSize(&mainWindow, large); }

    QMainWindow mainWindow;
    // This is the standard order. The expected lists in the tests follow from it, since a tab
    // without a stored entry ends up behind the ones that have one.
    QStringList fullScanKeys { QStringLiteral("summary"), QStringLiteral("organs"),
                               QStringLiteral("chakras") };
    // The pointers from here to openFullScan are borrowed from the test's local variables and are
    // not deleted by the host.
    ChakraViewOptions *heldChakra = nullptr;
    PlotViewOptions *heldPlots = nullptr;
    QList<PlotViewOptions *> stacks;
    TabbedResultWindow *heldFullScan = nullptr;
    TabbedResultWindow *compare = nullptr;
    QList<TabbedResultWindow *> openFullScan;
    // Compared with hiddenDestroyed to show that the hidden window made for a run is also gone
    // after it.
    int hiddenCreated = 0;
    int hiddenDestroyed = 0;
};

AppConfig *config()
{
    return AppConfig::instance();
}

// The dialog's controls by their object names, as the form names them.
struct Controls
{
    // Keeps a reference, so the dialog must live longer than this object. A temporary Controls is
    // fine, as the pointers it returns belong to the dialog.
    explicit Controls(const QDialog &dialog)
        : d(dialog)
    {
    }
    // Searches the whole child tree by type and name, so a control of the right name but another
    // type counts as missing. QVERIFY cannot be used in a function that returns a value; qFatal
    // ends the program instead, and callers need no null check.
    template<typename T> T *get(const char *name) const
    {
        T *found = d.findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("control %s missing", name);
        return found;
    }
    QRadioButton *radio(const char *name) const { return get<QRadioButton>(name); }
    QCheckBox *check(const char *name) const { return get<QCheckBox>(name); }
    QSpinBox *spin(const char *name) const { return get<QSpinBox>(name); }
    ItemOrderList *list(const char *name) const { return get<ItemOrderList>(name); }
    // Matches a control of whatever widget class, which suits plain containers and checks on
    // enabled state.
    QWidget *widget(const char *name) const { return get<QWidget>(name); }
    const QDialog &d;
};

} // namespace

// Qt Test runs the private slots in the order declared, with init() and cleanup() around every
// data row. A slot ending in _data supplies the rows for the slot of the same name.
class TestSettingsDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void formLayout();
    void themeChoiceFollowsMode();
    void themeChoiceIndentedOnLeadingSide_data();
    void themeChoiceIndentedOnLeadingSide();
    void spinBoxBounds_data();
    void spinBoxBounds();
    void fillShowsStoredValues();
    void applyStoresEveryControl();
    void autoThemeHandsOnlyTheFlag();
    void runAcceptedAndCancelled_data();
    void runAcceptedAndCancelled();
    void tabListOrder_data();
    void tabListOrder();
    void lastCheckedTabStays_data();
    void lastCheckedTabStays();
    void noCompareWindowKeepsStoredOrder();
    void sharedKeyIsOneRow();
    void heldWidgetsAreUsed();
    void colorPickerChoice_data();
    void colorPickerChoice();
    void darkThemeWithOneClickOnOk();
    void everyTabReachable_data();
    void everyTabReachable();

private:
    // Replaced by init() before each row and handed to the theme manager. This class does not
    // delete it.
    FakeThemeChangeDetector *m_detector = nullptr;
};

void TestSettingsDialog::initTestCase()
{
    // The engine brings up the settings store (in this test's own data folder) and the log.
    AppEngineWidgets::instance();
    // When this fails, Qt Test runs none of the test functions, so no test works on settings that
    // were not loaded.
    QVERIFY(config()->isLoaded());
}

// Brings each data row to the same start: no stored dialog values, small icons and a new theme
// manager with a fake detector. The theme flags are not cleared here; tests whose result depends
// on them set them first.
void TestSettingsDialog::init()
{
    // The keys are copied into a list first, so the loop does not walk over something it is
    // shrinking. The groups with their own prefix are removed by name afterwards.
    const QStringList keys = config()->childKeys();
    for (const QString &key : keys)
        config()->remove(key);
    config()->remove(QStringLiteral("chakrawidget"));
    config()->remove(QStringLiteral("plots"));
    config()->remove(QStringLiteral("viewFullScan"));
    config()->remove(QStringLiteral("viewCompare"));
    // applyStoresEveryControl() expects exactly one largeIconsChanged signal and
    // autoThemeHandsOnlyTheFlag() expects none, so both need the flag to start as false.
    AppEngineWidgets::instance()->setLargeIcons(false);
    m_detector = new FakeThemeChangeDetector(false);
    // cleanup() frees the manager after each row, so instance() gives a new one here and the
    // detector has to be set again.
    ThemeManager::instance()->setDetector(m_detector);
}

void TestSettingsDialog::cleanup()
{
    // applyStoresEveryControl() has already freed the manager when this runs, so free() is also
    // called with no manager left.
    ThemeManager::free();
}

void TestSettingsDialog::cleanupTestCase()
{
    AppEngineWidgets::free();
}

void TestSettingsDialog::formLayout()
{
    // No opener is involved here: what is checked is the dialog as its constructor leaves it.
    SettingsDialog dialog(nullptr);
    const Controls ui(dialog);
    QCOMPARE(dialog.objectName(), QStringLiteral("SettingsDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings"));
    // With this flag set, Qt dialogs on Windows show a question mark button in the title bar.
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(ui.get<QTabWidget>("MainTabWidget")->currentIndex(), 0);
    // Pages and titles are matched by index, so this also fixes the tab order. everyTabReachable()
    // relies on it when it takes the tab at index 3 for "Main tabs".
    const QStringList pages { "ThemeTab", "ChakrasTab", "PlotsTab", "FullScanTab", "FullScanCompareTab" };
    const QStringList titles { "Theme", "Chakras", "Plots", "Main tabs", "Compare tabs" };
    QCOMPARE(ui.get<QTabWidget>("MainTabWidget")->count(), pages.size());
    for (int i = 0; i < pages.size(); ++i) {
        QCOMPARE(ui.get<QTabWidget>("MainTabWidget")->widget(i)->objectName(), pages.at(i));
        QCOMPARE(ui.get<QTabWidget>("MainTabWidget")->tabText(i), titles.at(i));
        QVERIFY2(!ui.get<QTabWidget>("MainTabWidget")->tabIcon(i).isNull(), qPrintable(pages.at(i)));
    }
    // findChild() would find a picker anywhere in the dialog, so the parent is compared to make
    // sure that it sits in the colours panel.
    for (const QString &name : { QStringLiteral("LabelColor"), QStringLiteral("BlockColor") }) {
        auto *picker = dialog.findChild<RColorPicker *>(name);
        QVERIFY(picker);
        QCOMPARE(picker->parentWidget(), ui.widget("ColorsWidget"));
    }
    // Style sheet rules can select widgets by the value of such a property, so the text has to
    // match to the letter.
    QCOMPARE(ui.widget("ColorsWidgetHeader")->property("class").toString(), QStringLiteral("panellabel"));
    QCOMPARE(ui.widget("ParamsWidget")->property("class").toString(), QStringLiteral("panelwidget"));
    QVERIFY(ui.list("FullScanTabs")->noEmpty());
    QVERIFY(ui.list("FullScanCompareTabs")->noEmpty());
    QCOMPARE(ui.spin("FontSizeSpinBox")->suffix(), QStringLiteral(" pt"));

    // An unknown name is ignored when setting and gives an invalid colour when reading. The red
    // meant for "NoSuchPicker" must not land elsewhere: LabelColor is still blue afterwards.
    dialog.setControlColor(QStringLiteral("LabelColor"), Qt::blue);
    dialog.setControlColor(QStringLiteral("NoSuchPicker"), Qt::red);
    QCOMPARE(dialog.controlColor(QStringLiteral("LabelColor")), QColor(Qt::blue));
    QVERIFY(!dialog.controlColor(QStringLiteral("NoSuchPicker")).isValid());

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(ui.get<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Cancel),
                      Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestSettingsDialog::themeChoiceFollowsMode()
{
    SettingsDialog dialog(nullptr);
    const Controls ui(dialog);
    // Auto, Manual and Auto again, so that both directions of the switch are seen and the last
    // step does not merely find the initial state.
    ui.radio("AutoThemeRadio")->setChecked(true);
    QVERIFY(!ui.widget("widget")->isEnabled());
    ui.radio("ManualThemeRadio")->setChecked(true);
    QVERIFY(ui.widget("widget")->isEnabled());
    QVERIFY(!ui.radio("AutoThemeRadio")->isChecked());
    ui.radio("AutoThemeRadio")->setChecked(true);
    QVERIFY(!ui.widget("widget")->isEnabled());
}

void TestSettingsDialog::themeChoiceIndentedOnLeadingSide_data()
{
    // The first column is the direction in which the dialog is built, the second the one it has
    // when measured. Where they differ, the dialog has to turn round while it is on the screen.
    QTest::addColumn<bool>("builtRightToLeft");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false << false;
    QTest::newRow("right to left") << true << true;
    QTest::newRow("switched to right to left") << false << true;
    QTest::newRow("switched back to left to right") << true << false;
}

// "Light" and "Dark" stand under "Auto" and "Manual", 20 pixels further in on the leading side:
// from the left edge left to right, from the right edge right to left.
void TestSettingsDialog::themeChoiceIndentedOnLeadingSide()
{
    QFETCH(bool, builtRightToLeft);
    QFETCH(bool, rightToLeft);
    // The direction is application-wide and a failed check returns from the function at once, so
    // the guard is set up before the first change.
    const auto leftToRight = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    QApplication::setLayoutDirection(builtRightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    SettingsDialog dialog(nullptr);
    const Controls ui(dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // The widgets take over the new direction through events, so the check lets the event loop run
    // until the radio button reports it.
    QTRY_COMPARE(ui.radio("LightThemeRadio")->isRightToLeft(), rightToLeft);
    // Delivers layout requests that are still waiting, so the positions measured below are the
    // final ones.
    QApplication::sendPostedEvents();

    // Gives the rectangle in the dialog's coordinates, so radio buttons with different parent
    // widgets can be compared.
    const auto box
        = [&dialog](const QWidget *w) { return QRect(w->mapTo(&dialog, QPoint(0, 0)), w->size()); };
    const QRect autoRadio = box(ui.radio("AutoThemeRadio"));
    const QRect manualRadio = box(ui.radio("ManualThemeRadio"));
    // The 28 pixels are the indent of 20 on the leading side plus 8 on the trailing side: with
    // "Auto" 200 pixels wide, "Light" is 172 wide.
    QTRY_COMPARE(box(ui.radio("LightThemeRadio")).width(), autoRadio.width() - 28);
    for (const char *name : { "LightThemeRadio", "DarkThemeRadio" }) {
        const QRect choice = box(ui.radio(name));
        // With "Auto" and "Manual" covering x from 0 to 199 right to left, a choice covers 8 to
        // 179: 199 - 179 = 20 at the leading edge and 8 - 0 = 8 at the other. QRect::right() is
        // one less than left plus width, which cancels out between two right edges.
        if (rightToLeft) {
            QCOMPARE(manualRadio.right() - choice.right(), 20);
            QCOMPARE(choice.left() - autoRadio.left(), 8);
        } else {
            QCOMPARE(choice.left() - manualRadio.left(), 20);
            QCOMPARE(autoRadio.right() - choice.right(), 8);
        }
    }
    // The check mark of each radio button is drawn at its leading edge: the choices' marks are
    // indented against the marks of "Auto" and "Manual" in both directions.
    QStyleOptionButton option;
    // initFrom() copies the widget's rectangle and direction, and the style needs both to put the
    // mark on the proper side.
    option.initFrom(ui.radio("LightThemeRadio"));
    const QRect mark = dialog.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option,
                                                      ui.radio("LightThemeRadio"));
    option.initFrom(ui.radio("AutoThemeRadio"));
    const QRect autoMark = dialog.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option,
                                                          ui.radio("AutoThemeRadio"));
    // The style gives the mark's position inside its own radio button, so the button's left edge
    // in the dialog is added before the two marks are compared.
    const int markX = box(ui.radio("LightThemeRadio")).left() + mark.left();
    const int autoMarkX = autoRadio.left() + autoMark.left();
    // The difference is turned round for right to left to stay positive. With "Auto" at 0 to 199,
    // "Light" at 8 to 179 and marks 16 pixels wide, the marks start at 184 and 164, which gives
    // 20.
    QCOMPARE(rightToLeft ? autoMarkX - markX : markX - autoMarkX, 20);
}

void TestSettingsDialog::spinBoxBounds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("entered");
    QTest::addColumn<int>("kept");
    // The rows check the limits of 3 and 99 for the font size, 0 at the low end for the graduation
    // and 10 at the high end for the precision. The last row shows that a value within the range
    // is left alone.
    QTest::newRow("font size below 3") << "FontSizeSpinBox" << 1 << 3;
    QTest::newRow("font size above 99") << "FontSizeSpinBox" << 150 << 99;
    QTest::newRow("graduation below 0") << "GraduationSpinBox" << -4 << 0;
    QTest::newRow("precision above 10") << "PrecissionSpinBox" << 20 << 10;
    QTest::newRow("precision inside") << "PrecissionSpinBox" << 7 << 7;
}

void TestSettingsDialog::spinBoxBounds()
{
    QFETCH(QString, name);
    QFETCH(int, entered);
    QFETCH(int, kept);
    SettingsDialog dialog(nullptr);
    auto *spin = dialog.findChild<QSpinBox *>(name);
    QVERIFY(spin);
    // QSpinBox moves a value outside its range to the nearest limit instead of refusing it, so 150
    // becomes 99 and -4 becomes 0.
    spin->setValue(entered);
    QCOMPARE(spin->value(), kept);
}

void TestSettingsDialog::fillShowsStoredValues()
{
    ThemeManager::instance()->setAutoTheme(false);
    ThemeManager::instance()->setDarkTheme(true);
    AppEngineWidgets::instance()->setLargeIcons(true);
    // The two colours differ, and so do the three numbers below, so controls that were mixed up
    // would fail the comparisons.
    config()->setValue(QStringLiteral("chakrawidget/onlyCenters"), true);
    config()->setValue(QStringLiteral("chakrawidget/simpleview"), false);
    config()->setValue(QStringLiteral("plots/LabelColor"), QColor(10, 20, 30));
    config()->setValue(QStringLiteral("plots/BlockColor"), QColor(40, 50, 60));
    config()->setValue(QStringLiteral("plots/FontSize"), 14);
    config()->setValue(QStringLiteral("plots/Graduation"), 5);
    config()->setValue(QStringLiteral("plots/Precission"), 4);
    config()->setValue(QStringLiteral("plots/ShowSeconds"), true);
    config()->setValue(QStringLiteral("plots/ShowPoints"), false);
    // This order differs from the host's standard one and has one tab unchecked, so neither order
    // nor check marks can come from the window's own list.
    config()->setKeyValue<bool>(QStringLiteral("viewFullScan/tabs"),
                                TabOrder { { "chakras", true }, { "summary", false }, { "organs", true } });

    FakeHost host;
    FakeResultWindow compare({ QStringLiteral("a"), QStringLiteral("b") });
    // Nothing is stored for the compare tabs, so both are expected in the window's order and
    // checked.
    host.compare = &compare;
    SettingsOpener opener(host);
    SettingsDialog dialog(&host.mainWindow);
    opener.fill(dialog);
    const Controls ui(dialog);
    QVERIFY(ui.radio("ManualThemeRadio")->isChecked());
    QVERIFY(ui.radio("DarkThemeRadio")->isChecked());
    QVERIFY(ui.widget("widget")->isEnabled());
    QVERIFY(ui.check("LargeIconsCheck")->isChecked());
    // The stored flags map to radio pairs: onlyCenters true selects EnergyCentersRadio, and
    // simpleview false selects ColorViewRadio.
    QVERIFY(ui.radio("EnergyCentersRadio")->isChecked());
    QVERIFY(ui.radio("ColorViewRadio")->isChecked());
    QCOMPARE(dialog.controlColor(QStringLiteral("LabelColor")), QColor(10, 20, 30));
    QCOMPARE(dialog.controlColor(QStringLiteral("BlockColor")), QColor(40, 50, 60));
    QCOMPARE(ui.spin("FontSizeSpinBox")->value(), 14);
    QCOMPARE(ui.spin("GraduationSpinBox")->value(), 5);
    QCOMPARE(ui.spin("PrecissionSpinBox")->value(), 4);
    QVERIFY(ui.check("ShowSecondsCheckBox")->isChecked());
    QVERIFY(!ui.check("ShowPointsCheckBox")->isChecked());
    QCOMPARE(ui.list("FullScanTabs")->order(),
             (TabOrder { { "chakras", true }, { "summary", false }, { "organs", true } }));
    // order() speaks of keys, while the row itself shows the title that came from the window's tab
    // list.
    QCOMPARE(ui.list("FullScanTabs")->control(0)->checkBox()->text(), QStringLiteral("Tab chakras"));
    QCOMPARE(ui.list("FullScanCompareTabs")->order(), (TabOrder { { "a", true }, { "b", true } }));
    // The host holds no main result window here, so the titles came from a hidden one, and one was
    // enough.
    QCOMPARE(host.hiddenCreated, 1);
}

void TestSettingsDialog::applyStoresEveryControl()
{
    FakeHost host;
    FakeResultWindow compare({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
    // This window is listed as open but is not the held one, so fill() still takes its tabs from a
    // hidden window. It is here to see whether apply() reaches windows that are already open.
    FakeResultWindow openWindow(host.fullScanKeys);
    CountingPlotOptions stack;
    host.compare = &compare;
    host.openFullScan = { &openWindow };
    host.stacks = { &stack };
    QToolBar *bar = host.mainWindow.addToolBar(QStringLiteral("main"));
    // Starts at a size other than the 24 pixels expected later, so the change is visible.
    bar->setIconSize(QSize(16, 16));

    SettingsOpener opener(host);
    SettingsDialog dialog(&host.mainWindow);
    // Has to come before the changes below: the order lists get their rows from it, and
    // setOrderAndVisible() works on rows that exist.
    opener.fill(dialog);
    const Controls ui(dialog);
    ui.radio("ManualThemeRadio")->setChecked(true);
    ui.radio("DarkThemeRadio")->setChecked(true);
    ui.check("LargeIconsCheck")->setChecked(true);
    ui.radio("EnergyCentersRadio")->setChecked(true);
    ui.radio("ColorViewRadio")->setChecked(true);
    dialog.setControlColor(QStringLiteral("LabelColor"), QColor(1, 2, 3));
    dialog.setControlColor(QStringLiteral("BlockColor"), QColor(4, 5, 6));
    ui.spin("FontSizeSpinBox")->setValue(12);
    ui.spin("GraduationSpinBox")->setValue(7);
    ui.spin("PrecissionSpinBox")->setValue(3);
    ui.check("ShowSecondsCheckBox")->setChecked(true);
    ui.check("ShowPointsCheckBox")->setChecked(false);
    // Only two of the three rows are named. From summary, organs, chakras, "organs" moves to
    // position 0 and "summary" to position 1, which leaves "chakras" last with its check mark
    // kept. The compare list goes from a, b, c to c, b, a in the same way.
    ui.list("FullScanTabs")->setOrderAndVisible({ { "organs", true }, { "summary", false } });
    ui.list("FullScanCompareTabs")->setOrderAndVisible({ { "c", true }, { "b", false } });

    // Created after fill() and just before apply(), so it counts only what apply() causes.
    QSignalSpy largeIcons(AppEngineWidgets::instance(), &AppEngineWidgets::largeIconsChanged);
    opener.apply(dialog);

    QVERIFY(!ThemeManager::instance()->autoTheme());
    QVERIFY(ThemeManager::instance()->dark());
    QCOMPARE(largeIcons.count(), 1);
    QCOMPARE(config()->boolValue(QStringLiteral("theme/largeicons")), true);
    QCOMPARE(bar->iconSize(), QSize(24, 24));
    QCOMPARE(config()->keyValue<bool>(QStringLiteral("viewFullScan/tabs")),
             (TabOrder { { "organs", true }, { "summary", false }, { "chakras", true } }));
    QCOMPARE(config()->keyValue<bool>(QStringLiteral("viewCompare/tabs")),
             (TabOrder { { "c", true }, { "b", false }, { "a", true } }));
    QCOMPARE(config()->boolValue(QStringLiteral("chakrawidget/onlyCenters")), true);
    // The fallback is the opposite of the expected value, so a key that was not written fails here
    // instead of passing by default. The ShowPoints and theme/auto checks below do the same.
    QCOMPARE(config()->boolValue(QStringLiteral("chakrawidget/simpleview"), true), false);
    QCOMPARE(config()->colorValue(QStringLiteral("plots/LabelColor")), QColor(1, 2, 3));
    QCOMPARE(config()->colorValue(QStringLiteral("plots/BlockColor")), QColor(4, 5, 6));
    QCOMPARE(config()->intValue(QStringLiteral("plots/FontSize")), 12);
    QCOMPARE(config()->intValue(QStringLiteral("plots/Graduation")), 7);
    QCOMPARE(config()->intValue(QStringLiteral("plots/Precission")), 3);
    QCOMPARE(config()->boolValue(QStringLiteral("plots/ShowSeconds")), true);
    QCOMPARE(config()->boolValue(QStringLiteral("plots/ShowPoints"), true), false);
    // Exactly one of each: a second reload or update from the same apply() would fail as well.
    QCOMPARE(compare.reloads, 1);
    QCOMPARE(compare.chakraUpdates, 1);
    QCOMPARE(openWindow.reloads, 1);
    QCOMPARE(openWindow.chakraUpdates, 1);
    QCOMPARE(stack.loads, 1);
    // The stack re-reads its options from the configuration, so the new values have to be stored
    // before it is told to load.
    QCOMPARE(stack.getFontSize(), 12);

    // The theme manager stores its flags when it is released.
    ThemeManager::free();
    QCOMPARE(config()->boolValue(QStringLiteral("theme/auto"), true), false);
    QCOMPARE(config()->boolValue(QStringLiteral("theme/dark")), true);
}

void TestSettingsDialog::autoThemeHandsOnlyTheFlag()
{
    ThemeManager *theme = ThemeManager::instance();
    theme->setAutoTheme(false);
    theme->setDarkTheme(false);
    // Keeps the detector on light, so a dark theme after apply() could only have come from the
    // Dark button.
    m_detector->setDark(false, false);
    FakeHost host;
    SettingsOpener opener(host);
    SettingsDialog dialog(nullptr);
    opener.fill(dialog);
    Controls(dialog).radio("AutoThemeRadio")->setChecked(true);
    QVERIFY(!Controls(dialog).widget("widget")->isEnabled());
    // Greyed out, yet set: it must not reach the theme manager.
    Controls(dialog).radio("DarkThemeRadio")->setChecked(true);
    QSignalSpy largeIcons(AppEngineWidgets::instance(), &AppEngineWidgets::largeIconsChanged);
    opener.apply(dialog);
    // LargeIconsCheck was left as fill() set it, and applying an unchanged value must not announce
    // a change.
    QCOMPARE(largeIcons.count(), 0);
    QVERIFY(theme->autoTheme());
    QVERIFY(!theme->dark());
}

void TestSettingsDialog::runAcceptedAndCancelled_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("ok") << int(QDialog::Accepted);
    QTest::newRow("cancel") << int(QDialog::Rejected);
}

void TestSettingsDialog::runAcceptedAndCancelled()
{
    QFETCH(int, answer);
    const bool accepted = answer == QDialog::Accepted;
    // Stored beforehand so that a cancelled run has something to spoil: it must come out exactly
    // the same.
    const TabOrder stored { { "organs", true }, { "summary", true }, { "chakras", false } };
    config()->setKeyValue<bool>(QStringLiteral("viewFullScan/tabs"), stored);
    FakeHost host;
    FakeResultWindow compare({ QStringLiteral("a") });
    host.compare = &compare;
    auto dialogs = ScriptedDialogHandler::install();
    // Becomes null when the dialog is destroyed, which makes the deletion visible after the run.
    QPointer<QDialog> shown;
    (*dialogs)->answerDialog(answer, [&shown](QDialog *dialog) {
        // This runs after the dialog has been filled and before the answer is returned, so the
        // changes made here are what an accepted run applies.
        shown = dialog;
        auto *settings = qobject_cast<SettingsDialog *>(dialog);
        // In a lambda a failed check leaves only the lambda. Qt Test still records the failure,
        // but the test function goes on.
        QVERIFY(settings);
        QCOMPARE(settings->parentWidget() != nullptr, true);
        Controls(*settings).radio("SimpleViewRadio")->setChecked(false);
        Controls(*settings).radio("ColorViewRadio")->setChecked(true);
        Controls(*settings).spin("FontSizeSpinBox")->setValue(30);
        Controls(*settings).list("FullScanTabs")->setOrderAndVisible({ { "chakras", true } });
    });

    SettingsOpener opener(host);
    QCOMPARE(opener.run(), accepted);
    QCOMPARE((*dialogs)->dialogs.size(), 1);
    QVERIFY(shown.isNull()); // the dialog is deleted after the run
    // Both answers need the tab titles, so the hidden window is made and destroyed once even when
    // the run is cancelled.
    QCOMPARE(host.hiddenCreated, 1);
    QCOMPARE(host.hiddenDestroyed, 1);
    // init() removed these keys, so a cancelled run must leave them absent and not merely at their
    // old values.
    QCOMPARE(config()->contains(QStringLiteral("chakrawidget/simpleview")), accepted);
    QCOMPARE(config()->contains(QStringLiteral("plots/FontSize")), accepted);
    // On acceptance "chakras" moves from the last row to the first and becomes checked, and the
    // other two close up behind it. On cancel the stored list is untouched.
    QCOMPARE(config()->keyValue<bool>(QStringLiteral("viewFullScan/tabs")),
             accepted ? (TabOrder { { "chakras", true }, { "organs", true }, { "summary", true } }) : stored);
    // A cancelled run leaves open windows alone.
    QCOMPARE(compare.reloads, accepted ? 1 : 0);
}

void TestSettingsDialog::tabListOrder_data()
{
    // "stored" is the configuration before fill(); "shown" is what the list displays and also what
    // apply() writes back. The tabs of the host are summary, organs, chakras in every row.
    QTest::addColumn<TabOrder>("stored");
    QTest::addColumn<TabOrder>("shown");
    QTest::newRow("nothing stored: standard order, all checked")
        << TabOrder {} << TabOrder { { "summary", true }, { "organs", true }, { "chakras", true } };
    // Unlike the first row, this one has an unchecked tab, so check marks have to travel with
    // their keys.
    QTest::newRow("reversed") << TabOrder { { "chakras", false }, { "organs", true }, { "summary", true } }
                              << TabOrder { { "chakras", false }, { "organs", true }, { "summary", true } };
    // "organs" goes to position 0 and "summary" to position 1, so "chakras", which has no stored
    // entry, is left at the end with its default check mark.
    QTest::newRow("newer tab goes last, checked")
        << TabOrder { { "organs", false }, { "summary", true } }
        << TabOrder { { "organs", false }, { "summary", true }, { "chakras", true } };
    // Each stored entry in turn goes to its stored position; an entry that names no tab is passed
    // over, but its position still counts.
    QTest::newRow("vanished tab keeps its place")
        << TabOrder { { "retired", true }, { "chakras", true }, { "summary", false } }
        << TabOrder { { "chakras", true }, { "organs", true }, { "summary", false } };
    // The last tab's stored position lies past the last row: it goes to the end, where it was.
    QTest::newRow("vanished tab first, then the tabs in their order")
        << TabOrder { { "retired", true }, { "summary", false }, { "organs", true }, { "chakras", true } }
        << TabOrder { { "summary", false }, { "organs", true }, { "chakras", true } };
}

void TestSettingsDialog::tabListOrder()
{
    QFETCH(TabOrder, stored);
    QFETCH(TabOrder, shown);
    // An empty list stands for "nothing stored": the key is left absent rather than written with
    // no entries.
    if (!stored.isEmpty())
        config()->setKeyValue<bool>(QStringLiteral("viewFullScan/tabs"), stored);
    FakeHost host;
    SettingsOpener opener(host);
    SettingsDialog dialog(nullptr);
    opener.fill(dialog);
    // In "vanished tab keeps its place", "retired" is skipped at position 0, "chakras" goes to 1
    // (summary, chakras, organs) and "summary" to 2 (chakras, organs, summary). In the last row
    // "summary" goes to 1, "organs" to 2 (summary, chakras, organs), and "chakras" would go to 3,
    // so it goes to the end.
    QCOMPARE(Controls(dialog).list("FullScanTabs")->order(), shown);
    // OK without a change stores the order shown.
    opener.apply(dialog);
    // Entries that name no tab are gone after this: "retired" is not among the rows shown and so
    // is not written again.
    QCOMPARE(config()->keyValue<bool>(QStringLiteral("viewFullScan/tabs")), shown);
}

void TestSettingsDialog::lastCheckedTabStays_data()
{
    QTest::addColumn<QString>("list");
    QTest::newRow("main tabs") << "FullScanTabs";
    QTest::newRow("compare tabs") << "FullScanCompareTabs";
}

void TestSettingsDialog::lastCheckedTabStays()
{
    QFETCH(QString, list);
    SettingsDialog dialog(nullptr);
    auto *tabs = dialog.findChild<ItemOrderList *>(list);
    QVERIFY(tabs);
    // The dialog has not been filled, so these two are the only rows and one of them is checked.
    tabs->add(QStringLiteral("One"), QIcon(), QStringLiteral("one"), true);
    tabs->add(QStringLiteral("Two"), QIcon(), QStringLiteral("two"), false);
    // Puts "two" in row 0 and "one" in row 1, which is why "one" is fetched with index 1 below.
    tabs->setOrderAndVisible({ { "two", false }, { "one", true } });
    // The rule runs queued, after the click has been handled.
    QCheckBox *one = tabs->control(1)->checkBox();
    one->click();
    // The click unchecks the only checked row, and the rule checks it again a little later. The
    // long timeout is only an upper limit; the wait ends as soon as the box is checked.
    QTRY_VERIFY_WITH_TIMEOUT(one->isChecked(), 30000);
    // Checking the other row first makes it allowed to uncheck "one".
    tabs->control(0)->checkBox()->click();
    one->click();
    QCoreApplication::sendPostedEvents(); // the queued rule has run: another row is checked
    QVERIFY(!one->isChecked());
    QCOMPARE(tabs->order(), (TabOrder { { "two", true }, { "one", false } }));
}

void TestSettingsDialog::sharedKeyIsOneRow()
{
    // Two tabs of one key (the two product pages) are one row, and one stored entry.
    FakeHost host;
    // "products" stands at positions 1 and 3. The list keeps the first position, so the row order
    // is summary, products, organs.
    host.fullScanKeys = QStringList { QStringLiteral("summary"), QStringLiteral("products"),
                                      QStringLiteral("organs"), QStringLiteral("products") };
    SettingsOpener opener(host);
    SettingsDialog dialog(&host.mainWindow);
    opener.fill(dialog);
    ItemOrderList *tabs = Controls(dialog).list("FullScanTabs");
    QCOMPARE(tabs->order(), (TabOrder { { "summary", true }, { "products", true }, { "organs", true } }));
    // The single row speaks for both tabs of the key, so one entry with false is all that is
    // stored.
    tabs->control(1)->checkBox()->setChecked(false);
    opener.apply(dialog);
    QCOMPARE(config()->keyValue<bool>(QStringLiteral("viewFullScan/tabs")),
             (TabOrder { { "summary", true }, { "products", false }, { "organs", true } }));
}

void TestSettingsDialog::noCompareWindowKeepsStoredOrder()
{
    // No window is open that could supply rows for these keys, so the list stays empty. Writing
    // that empty list back would lose the user's order, so apply() has to leave the key alone.
    const TabOrder stored { { "x", true }, { "y", false } };
    config()->setKeyValue<bool>(QStringLiteral("viewCompare/tabs"), stored);
    FakeHost host;
    SettingsOpener opener(host);
    SettingsDialog dialog(nullptr);
    opener.fill(dialog);
    QCOMPARE(Controls(dialog).list("FullScanCompareTabs")->count(), 0);
    opener.apply(dialog);
    QCOMPARE(config()->keyValue<bool>(QStringLiteral("viewCompare/tabs")), stored);
}

// When the host holds live widgets, they are the source for fill() and a target for apply(), and
// the configuration is written as well.
void TestSettingsDialog::heldWidgetsAreUsed()
{
    FakeHost host;
    StoredChakraViewOptions chakra;
    // The configuration has no chakra or plot values after init(), so what the controls show below
    // must come from these objects.
    chakra.setOnlyCenters(true);
    chakra.setSimpleView(false);
    CountingPlotOptions plots;
    plots.setFontSize(21);
    // A key that is not in fullScanKeys, so the list shows which window its rows came from.
    FakeResultWindow fullScan({ QStringLiteral("only") });
    host.heldChakra = &chakra;
    host.heldPlots = &plots;
    host.heldFullScan = &fullScan;
    SettingsOpener opener(host);
    SettingsDialog dialog(nullptr);
    opener.fill(dialog);
    QCOMPARE(host.hiddenCreated, 0);
    QVERIFY(Controls(dialog).radio("EnergyCentersRadio")->isChecked());
    QVERIFY(Controls(dialog).radio("ColorViewRadio")->isChecked());
    QCOMPARE(Controls(dialog).spin("FontSizeSpinBox")->value(), 21);
    QCOMPARE(Controls(dialog).list("FullScanTabs")->order(), (TabOrder { { "only", true } }));
    Controls(dialog).radio("ChakrasRadio")->setChecked(true);
    Controls(dialog).spin("FontSizeSpinBox")->setValue(9);
    opener.apply(dialog);
    // The held objects change directly, and the checks after it show that the same values also
    // reach the configuration.
    QVERIFY(!chakra.onlyCenters());
    QCOMPARE(plots.getFontSize(), 9);
    QCOMPARE(config()->intValue(QStringLiteral("plots/FontSize")), 9);
    QCOMPARE(config()->boolValue(QStringLiteral("chakrawidget/onlyCenters"), true), false);
}

void TestSettingsDialog::colorPickerChoice_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("chosen") << int(QDialog::Accepted);
    QTest::newRow("cancelled") << int(QDialog::Rejected);
}

void TestSettingsDialog::colorPickerChoice()
{
    QFETCH(int, answer);
    SettingsDialog dialog(nullptr);
    auto *picker = dialog.findChild<RColorPicker *>(QStringLiteral("BlockColor"));
    QVERIFY(picker);
    QSignalSpy changed(picker, &RColorPicker::colorChanged);
    dialog.setControlColor(QStringLiteral("BlockColor"), QColor(9, 9, 9));
    // Setting the colour from code must stay silent; colorChanged is expected only for a choice
    // made by the user.
    QCOMPARE(changed.count(), 0);
    auto dialogs = ScriptedDialogHandler::install();
    (*dialogs)->answerDialog(answer, [answer](QDialog *colorDialog) {
        auto *colors = qobject_cast<QColorDialog *>(colorDialog);
        QVERIFY(colors);
        // Set for both answers, so in the cancelled row there is a new colour that has to be
        // thrown away.
        colors->setCurrentColor(QColor(200, 100, 50));
        // What the user's button does before exec() returns.
        if (answer == QDialog::Accepted)
            colors->accept();
        else
            colors->reject();
    });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The button opens the swatch popup; its "More..." opens the colour dialog.
    QTest::mouseClick(picker, Qt::LeftButton);
    RColorPickerPopup *popup = picker->popup();
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), 30000);
    // The position follows from the number of colours and the popup's width, so the click still
    // hits the button when the palette changes.
    const QRect more = RColorPickerPopup::moreButtonRect(popup->colors().size(), popup->width());
    popup->repaint();
    QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, more.center());
    const bool chosen = answer == QDialog::Accepted;
    // The colour dialog is answered while the click is being handled, so the outcome can be
    // checked without waiting.
    QCOMPARE(changed.count(), chosen ? 1 : 0);
    QCOMPARE(dialog.controlColor(QStringLiteral("BlockColor")),
             chosen ? QColor(200, 100, 50) : QColor(9, 9, 9));
}

// Sees whether the settings dialog is still on the screen when the theme starts to switch.
class ThemeSwitchWatch : public QObject
{
public:
    // Set once the dialog is open. It turns null when the dialog is deleted, so a later palette
    // event does not touch a dead object.
    QPointer<QWidget> dialog;
    // Needed next to the flag below: without a single switch the flag would stay false and prove
    // nothing.
    int switches = 0;
    bool dialogShownAtSwitch = false;

protected:
    // A filter installed on the application sees the events of other objects too, so only the
    // palette change sent to the application itself is counted.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
            ++switches;
            // Once true it stays true, however many switches follow. A widget has no window handle
            // before its native window exists, hence the check before isExposed().
            dialogShownAtSwitch = dialogShownAtSwitch
                || (dialog && dialog->windowHandle() && dialog->windowHandle()->isExposed());
        }
        // The base class returns false, so the event still reaches its receiver and the filter
        // only observes.
        return QObject::eventFilter(watched, event);
    }
};

// The user opens the settings, picks Manual and Dark and clicks OK once: the dialog is off the
// screen before the long restyle starts (a dialog left on the screen meanwhile looks as if the
// click had been lost), it is gone afterwards, and the dark theme is applied whole.
void TestSettingsDialog::darkThemeWithOneClickOnOk()
{
    ThemeManager *theme = ThemeManager::instance();
    theme->init();
    // Starts from a fixed light theme, so that choosing Dark is a real change and lightSheet is
    // the sheet to compare against.
    theme->setAutoTheme(false);
    theme->setDarkTheme(false);
    const QString lightSheet = qApp->styleSheet();
    FakeHost host;
    host.mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.mainWindow));
    ThemeSwitchWatch watch;
    // Installed after the light theme is in place, like the signal spy below, so that only the
    // switch caused by OK is counted.
    qApp->installEventFilter(&watch);
    QSignalSpy changed(theme, &ThemeManager::changed);
    bool clicked = false;
    QString failure;
    // run() blocks in the dialog's own event loop, so the clicks have to be queued beforehand and
    // happen once that loop runs. Capturing by reference is fine because run() is called from this
    // same function.
    QTimer::singleShot(0, &host.mainWindow, [&] {
        // A check that fails in here cannot end the test function: it ends whatever is modal
        // instead, so the run returns at once and the failure is reported below.
        const auto fail = [&failure](const char *why) {
            failure = QString::fromLatin1(why);
            // Closes nested modal windows from the innermost outwards. The limit of 10 keeps a
            // window that refuses to close from looping for ever.
            for (int i = 0; i < 10 && QApplication::activeModalWidget(); ++i) {
                QWidget *modal = QApplication::activeModalWidget();
                if (auto *modalDialog = qobject_cast<QDialog *>(modal))
                    modalDialog->reject();
                else
                    modal->close();
            }
        };
        auto *dialog = qobject_cast<SettingsDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return fail("the settings dialog is not the modal window");
        if (!QTest::qWaitForWindowExposed(dialog))
            return fail("the settings dialog is not exposed");
        watch.dialog = dialog;
        const Controls ui(*dialog);
        // Manual comes first because "Light" and "Dark" are disabled while Auto is selected, and a
        // disabled button ignores clicks.
        QTest::mouseClick(ui.radio("ManualThemeRadio"), Qt::LeftButton);
        QTest::mouseClick(ui.radio("DarkThemeRadio"), Qt::LeftButton);
        // mouseClick() without a position hits the middle of the widget, so the button has to
        // react there and not only on its mark.
        if (!ui.radio("DarkThemeRadio")->isChecked())
            return fail("a click does not check Dark");
        QTest::mouseClick(ui.get<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        clicked = true;
    });
    SettingsOpener opener(host);
    const bool accepted = opener.run();
    // Checked before the result of the run, because a failure in the callback rejects the dialog
    // and its own message says why.
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(accepted);
    // Removed before the theme goes back to light at the end, so that switch is not counted.
    qApp->removeEventFilter(&watch);
    QVERIFY(clicked);
    QVERIFY(watch.dialog.isNull());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(watch.switches > 0);
    QVERIFY2(!watch.dialogShownAtSwitch, "the closed dialog was still on the screen when the theme switched");
    QVERIFY(theme->dark());
    QVERIFY(!theme->autoTheme());
    // One OK leads to one changed signal, although both the automatic flag and the dark flag are
    // handed over.
    QCOMPARE(changed.count(), 1);
    QVERIFY(!qApp->styleSheet().isEmpty());
    QVERIFY(qApp->styleSheet() != lightSheet);
    // Lightness runs from 0 to 255, so a value below 128 puts the window colour in the darker
    // half.
    QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 128);
    // An override cursor set during the switch has to be taken back, or it would stay over the
    // whole application.
    QVERIFY(!QApplication::overrideCursor());
    // Palette and style sheet belong to the application, and the manager stores its flags when it
    // is freed, so the dark theme would otherwise reach the tests that follow.
    theme->setDarkTheme(false);
}

void TestSettingsDialog::everyTabReachable_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("screenWidth");

    // Two languages, two themes and two widths make eight rows, with names such as "ar, light,
    // 1000 pixels".
    for (const char *language : { "ar", "de" })
        for (const bool dark : { false, true })
            for (const int width : { 1000, 600 })
                QTest::addRow("%s, %s, %d pixels", language, dark ? "dark" : "light", width)
                    << QString::fromLatin1(language) << dark << width;
}

// With a translation whose tab titles are long, on a small screen, every tab of the dialog is
// reached with the mouse: it is in sight or comes into sight through the tab row's scroll
// buttons, and a click on it opens it. The dialog keeps its size for that.
void TestSettingsDialog::everyTabReachable()
{
    QFETCH(QString, language);
    QFETCH(bool, dark);
    QFETCH(int, screenWidth);

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/lang/lumetra_%1.qm").arg(language)));
    // Installed before the dialog is built, so its texts are translated from the start.
    QCoreApplication::installTranslator(&translator);
    const bool rightToLeft = language == QLatin1String("ar");
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // Declared after the translator, so it runs before the translator is destroyed, also when a
    // check fails. The style sheet is cleared because it applies to every widget and would alter
    // the sizes in later tests.
    const auto restore = qScopeGuard([&translator] {
        QCoreApplication::removeTranslator(&translator);
        QApplication::setLayoutDirection(Qt::LeftToRight);
        qApp->setStyleSheet(QString());
    });
    // The program's style and the theme's style sheet, as at the program's start.
    ThemeManager::instance()->init();
    ThemeManager::instance()->setAutoTheme(false);
    ThemeManager::instance()->setTheme(dark);

    SettingsDialog dialog(nullptr);
    const Controls ui(dialog);
    auto *tabs = ui.get<QTabWidget>("MainTabWidget");
    QTabBar *bar = tabs->tabBar();
    // The tab at index 3 is "Main tabs" in English; another text there shows that the translation
    // is really in use and not the short English titles.
    QVERIFY(tabs->tabText(3) != QStringLiteral("Main tabs"));
    // The dialog on a screen of the given width: it may be no wider.
    dialog.setMaximumWidth(screenWidth);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The maximum set above must hold for the shown window too; the check further down then fixes
    // the exact width.
    QVERIFY(dialog.width() <= screenWidth);

    // When this variable names a directory, each row saves a picture there, for example
    // settings-de-dark-600.png. Without it nothing is written.
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty())
        dialog.grab().save(QDir(shots).filePath(
            QStringLiteral("settings-%1-%2-%3.png").arg(language, dark ? "dark" : "light").arg(screenWidth)));
    // However wide the row, the dialog keeps its form's width (or what its layout needs).
    QCOMPARE(dialog.width(), qMax(562, dialog.minimumSizeHint().width()));

    // The row's scroll buttons hide the tabs under them and show their arrows.
    const QString buttons = SmallScreen::tabScrollButtonFault(bar);
    // Like tabReachFault() below, the helper returns an empty text when all is well and a
    // description otherwise, which becomes the failure message.
    QVERIFY2(buttons.isEmpty(), qPrintable(buttons));
    // With five tabs this visits 4, 0, 3, 1, 4, 2. The jumps go both ways along the row, so both
    // scroll directions are needed when the tabs do not fit.
    for (const int index : { tabs->count() - 1, 0, 3, 1, 4, 2 }) {
        const QString fault = SmallScreen::tabReachFault(tabs, index);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
