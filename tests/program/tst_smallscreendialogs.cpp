// The dialogs and pages a user opens from the program's windows, in every language, on the smallest
// screen the program is made for (1000 x 700): the device form of the login dialog with a device's
// parameters loaded and after an image taken with its own button, the new-scan and calibration
// pages with the device's information and choice, a series of four images on the one-image page
// (in the main window and in the offline window), the picture editor of a finger taken on the full
// scan's page, the report window's page options, picture resize and share link, the scan's
// properties, export choices and lifestyle spheres, the finger export, the label dialogs of a
// recording and of the card list, and the offline scan's editor with its picture editor. Each is
// opened as a user opens it (its button, menu entry or key, through the dialog seam where it runs
// modally), shown at the size it takes by itself, made to fit the screen as a window manager does,
// and walked (screenwalk.h): every control inside the screen or in a view that scrolls to it, no
// text cut, every tab opened by a click, each choice box's list whole, and right to left no Latin
// run out of its order.
//
// The rows are the program's languages; LUMETRA_DIALOG_ROWS (a comma-separated list of row names)
// runs a part of them, so that CTest runs them as several tests side by side.

#include "appconfig.h"
#include "appenginewidgets.h"
#include "calibrationpage.h"
#include "calibrationrig.h"
#include "cardlistjsontable.h"
#include "cardlistwidget.h"
#include "cardsjsonmodel.h"
#include "clientsession.h"
#include "deviceconfigform.h"
#include "devicecontroller.h"
#include "deviceinfodialog.h"
#include "deviceparameterseditor.h"
#include "editdocumentwindow.h"
#include "editimagewindow.h"
#include "editofflineexpdialog.h"
#include "energywindow.h"
#include "environmentfixture.h"
#include "exportfingerparamsdialog.h"
#include "exttextedit.h"
#include "fingerpanel.h"
#include "fingerscans.h"
#include "fingersgridwidget.h"
#include "labelmenus.h"
#include "labelsdialog.h"
#include "lifestylewidget.h"
#include "logindialog.h"
#include "mainwindow.h"
#include "newexperimentwindow.h"
#include "newexpwidget.h"
#include "offlinescanfiles.h"
#include "pageoptionsdialog.h"
#include "paramsexportdialog.h"
#include "programlook.h"
#include "propertiesdialog.h"
#include "resizeimagedialog.h"
#include "resultwindows.h"
#include "scanner.h"
#include "screenwalk.h"
#include "scripteddialoghandler.h"
#include "selectdevicedialog.h"
#include "serverfixture.h"
#include "sharebutton.h"
#include "sharehelper.h"
#include "sharelinkdialog.h"
#include "singleexperimentwindow.h"
#include "spheredialog.h"
#include "translatedreferencetables.h"
#include "ui_mainwindow.h"
#include "uploadmodel.h"
#include "uploadtablewidget.h"
#include "uploadwidget.h"
#include "userdata.h"
#include "viewexpwidget.h"
#include "vorxhardwareemulator.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <initializer_list>
#include <memory>

namespace {

// English and the twenty translations, each in the light theme; German and Arabic (long words,
// right to left) in the dark one too.
const char *const Languages[] = { "en", "ar", "bs", "cn", "cs", "de", "el", "es", "fr", "hu", "it",
                                  "jp", "ko", "nl", "pt", "ro", "ru", "se", "sl", "sr", "tw" };
const char *const DarkLanguages[] = { "de", "ar" };

QStringList allRows()
{
    QStringList rows;
    for (const char *language : Languages)
        rows << QString::fromLatin1(language);
    for (const char *language : DarkLanguages)
        rows << QStringLiteral("%1 dark").arg(QLatin1String(language));
    return rows;
}

// The rows this run takes: those LUMETRA_DIALOG_ROWS names, or all.
QStringList chosenRows()
{
    const QStringList named
        = qEnvironmentVariable("LUMETRA_DIALOG_ROWS").split(QLatin1Char(','), Qt::SkipEmptyParts);
    return named.isEmpty() ? allRows() : named;
}

void addRows()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("dark");
    for (const QString &row : chosenRows())
        QTest::newRow(qPrintable(row))
            << row.section(QLatin1Char(' '), 0, 0) << row.endsWith(QLatin1String(" dark"));
}

// The language a log-in stores, which names days and months in dates, for as long as it lives.
class StoredLanguage
{
public:
    explicit StoredLanguage(const QString &language)
        : m_before(AppConfig::instance()->value(QLatin1String(Key)))
    {
        AppConfig::instance()->setValue(QLatin1String(Key), language);
    }
    ~StoredLanguage()
    {
        if (m_before.isValid())
            AppConfig::instance()->setValue(QLatin1String(Key), m_before);
        else
            AppConfig::instance()->remove(QLatin1String(Key));
    }
    StoredLanguage(const StoredLanguage &) = delete;
    StoredLanguage &operator=(const StoredLanguage &) = delete;

private:
    static constexpr const char *Key = "lang/sellang";
    QVariant m_before;
};

// The look of the row's language and theme, the language stored as a log-in stores it, and the
// walk that collects what is wrong.
#define LANGUAGE_ROW                                                                                         \
    QFETCH(QString, language);                                                                               \
    QFETCH(bool, dark);                                                                                      \
    const StoredLanguage storedLanguage(language);                                                           \
    const SmallScreen::ProgramLook shownLanguage(language, dark);                                            \
    QVERIFY2(shownLanguage.isLoaded(), qPrintable(language));                                                \
    SmallScreen::ScreenWalk walk(QString::fromLatin1(QTest::currentDataTag()));

#define NO_FAULTS(walk)                                                                                      \
    QVERIFY2((walk).faults().isEmpty(),                                                                      \
             qPrintable(QStringLiteral("\n") + (walk).faults().join(QLatin1Char('\n'))))

// A list that opens over the window (a choice box's list, a menu) inside the screen.
void checkOverScreen(QWidget *popup, SmallScreen::ScreenWalk &walk, const QString &name)
{
    const QSize screen(SmallScreen::Width, SmallScreen::Height - SmallScreen::Panel);
    if (popup->width() > screen.width() || popup->height() > screen.height())
        walk.addFault(name,
                      QStringLiteral("opens %1 x %2 on a screen of %3 x %4")
                          .arg(popup->width())
                          .arg(popup->height())
                          .arg(screen.width())
                          .arg(screen.height()));
}

// Each choice box the window shows, its list opened: the list inside the screen, its entries whole.
void checkChoiceBoxLists(QWidget *window, SmallScreen::ScreenWalk &walk, const QString &name)
{
    for (QComboBox *box : window->findChildren<QComboBox *>()) {
        if (!box->isVisibleTo(window) || !box->isEnabled() || box->count() == 0 || box->window() != window)
            continue;
        const QString list
            = QStringLiteral("%1 > list of %2").arg(name, SmallScreen::ScreenWalk::describe(box));
        box->showPopup();
        QWidget *popup = box->view()->window();
        if (!QTest::qWaitFor([popup] { return popup->isVisible(); }, 5000)) {
            walk.addFault(list, QStringLiteral("does not open"));
            continue;
        }
        checkOverScreen(popup, walk, list);
        walk.check(popup, list);
        box->hidePopup();
    }
}

// A window or dialog as it shows itself, made to fit the screen by the window manager, walked
// with its tabs and choice lists.
void walkShown(QWidget *window, SmallScreen::ScreenWalk &walk, const QString &name)
{
    if (!window->isVisible())
        window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return walk.addFault(name, QStringLiteral("not shown"));
    walk.fitToScreen(window, name);
    walk.walk(window, name);
    checkChoiceBoxLists(window, walk, name);
}

// The part of a widget its window shows, in the window's coordinates: what the widgets it stands
// in leave of it.
QRect shownPart(const QWidget *w, const QWidget *window)
{
    QRect part(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget *p = w->parentWidget(); p && p != window->parentWidget(); p = p->parentWidget())
        part = part.intersected(QRect(p->mapTo(window, QPoint(0, 0)), p->size()));
    return part;
}

// The main window maximised, as the program shows it after a log-in.
std::unique_ptr<MainWindow> maximisedMainWindow()
{
    MainWindowPages pages = MainWindow::defaultPages();
    pages.openScanFile = [](const QString &) { return true; };
    pages.tuneDeviceWindow = []() -> QWidget * { return new QWidget; };
    auto window = std::make_unique<MainWindow>(nullptr, pages);
    window->resize(SmallScreen::maximised());
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

// The program's device controller on the device emulator, chosen as the device to work.
CalibrationRig::ProgramController emulatedDevice()
{
    CalibrationRig::ProgramController controller = CalibrationRig::programController(
        [] { return QVector<VorxHardware *> { new VorxHardwareEmulator }; });
    controller->setPrefferedHardwareAndName(QStringLiteral("Emulator"), QStringLiteral("Emulator"));
    return controller;
}

QToolButton *shownCancelButton(QWidget *page)
{
    for (QToolButton *button : page->findChildren<QToolButton *>())
        if (button->objectName().endsWith(QLatin1String("_CancelButton")) && button->isVisible())
            return button;
    return nullptr;
}

// A series of four images taken with the one-image page's own buttons: each picture a quarter of
// the row's width and three quarters as high (four across, each seen whole on the screen, the
// results scrolled to it where the screen is short), then the page walked with them.
void takeOneFingerSeries(NewExpWidget *page, QWidget *window, SmallScreen::ScreenWalk &walk,
                         const QString &name)
{
    auto *count = page->findChild<QSpinBox *>(QStringLiteral("OneFinger_NumImagesEdit"));
    auto *interval = page->findChild<QDoubleSpinBox *>(QStringLiteral("OneFinger_IntervalEdit"));
    auto *start = page->findChild<QToolButton *>(QStringLiteral("OneFinger_ScanSerieButton"));
    QVERIFY(count && interval && start);
    count->setValue(4);
    interval->setValue(0.5);
    QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), 30000);
    QSignalSpy uploaded(page->scanner(), &Scanner::endUploadFinger);
    QTest::mouseClick(start, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(uploaded.count() == 4 && !page->scanner()->canStop(), 60000);
    FingersGridWidget *grid = page->oneImageGrid();
    QScrollArea *row = grid->getScroll();
    QVERIFY(row);
    QCOMPARE(grid->count(), 4);
    // The row's scrolling to its newest picture ends within a second; four need no scrolling.
    QScrollBar *across = row->horizontalScrollBar();
    (void)QTest::qWaitFor([across] { return across->maximum() == 0 && across->value() == 0; }, 5000);
    const QString series = name + QStringLiteral(" > series of four");
    const QRect screen(QPoint(0, 0), SmallScreen::maximised());
    const QGridLayout *layout = grid->getLayout();
    const QMargins margins = layout->contentsMargins();
    const int width
        = (row->width() - 2 - margins.left() - margins.right() - 3 * layout->horizontalSpacing()) / 4;
    const QSize quarter(width, width * 3 / 4);
    auto *sectors = page->findChild<QComboBox *>(QStringLiteral("OneFingerSelectSectorCombo"));
    QVERIFY(sectors);
    if (!QTest::qWaitFor([sectors, row] { return sectors->geometry().top() > row->geometry().bottom(); },
                         5000))
        walk.addFault(series,
                      QStringLiteral("the sector box at %1 lies over the pictures, down to %2")
                          .arg(sectors->geometry().top())
                          .arg(row->geometry().bottom()));
    for (FingerPanel *panel : grid->getPanels()) {
        // Where the screen is short the results scroll: scrolled to as a user scrolls. The row
        // itself scrolls only across, and four fit. On a loaded machine the page's last layout
        // may still be on its way.
        QRect shown;
        const auto seenWhole = [&] {
            for (QWidget *p = row->parentWidget(); p && p != window; p = p->parentWidget())
                if (auto *area = qobject_cast<QScrollArea *>(p))
                    area->ensureWidgetVisible(panel, 0, 0);
            QCoreApplication::processEvents();
            shown = shownPart(panel, window);
            return panel->size() == quarter && shown.size() == panel->size() && screen.contains(shown);
        };
        if (!QTest::qWaitFor(seenWhole, 5000) || width < (window->width() - 120) / 4)
            walk.addFault(series,
                          QStringLiteral("%1 is %2 x %3, %4 x %5 of it shown at %6,%7; a quarter of the "
                                         "row is %8 x %9")
                              .arg(panel->overrideFingerName())
                              .arg(panel->width())
                              .arg(panel->height())
                              .arg(shown.width())
                              .arg(shown.height())
                              .arg(shown.x())
                              .arg(shown.y())
                              .arg(quarter.width())
                              .arg(quarter.height()));
    }
    walk.walk(window, series);
}

// The login dialog shown with its Work offline button, the offline window made as the program
// makes it (the login dialog deletes it); null where the button is not shown.
QAbstractButton *showOfflineLogin(LoginDialog &login)
{
    login.setOfflineWindowFactory([](QWidget *parent) -> QDialog * {
        auto *window = new NewExperimentWindow(parent);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        return window;
    });
    login.show();
    if (!QTest::qWaitForWindowExposed(&login))
        return nullptr;
    auto *offline = login.findChild<QAbstractButton *>(QStringLiteral("WorkOfflineButton"));
    return offline && offline->isVisible() ? offline : nullptr;
}

// The top-level window of the class that came up since `before`.
template<class Window> Window *newWindow(const QWidgetList &before)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (!before.contains(window))
            if (auto *found = qobject_cast<Window *>(window))
                return found;
    return nullptr;
}

} // namespace

class TestSmallScreenDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void deviceForm_data() { addRows(); }
    void deviceForm();
    void newScanPages_data() { addRows(); }
    void newScanPages();
    void offlineNewScan_data() { addRows(); }
    void offlineNewScan();
    void offlineOneFingerSeries_data() { addRows(); }
    void offlineOneFingerSeries();
    void reportDialogs_data() { addRows(); }
    void reportDialogs();
    void scanDialogs_data() { addRows(); }
    void scanDialogs();
    void fingerExport_data() { addRows(); }
    void fingerExport();
    void labelDialogs_data() { addRows(); }
    void labelDialogs();
    void offlineScanEditor_data() { addRows(); }
    void offlineScanEditor();

private:
    // Picks the test's card on the scans page, as a click on its row does.
    bool chooseCard(MainWindow *window) const;

    std::unique_ptr<ServerFixture> m_server;
    QTemporaryDir m_dir;
    QString m_fullScan;
    QString m_oneFinger;
    QString m_recording;
    qint64 m_card = 0;
    std::unique_ptr<ScriptedDialogHandler::Guard> m_dialogs;
};

void TestSmallScreenDialogs::initTestCase()
{
    const QStringList known = allRows();
    for (const QString &row : chosenRows())
        QVERIFY2(known.contains(row), qPrintable(QStringLiteral("no row named \"%1\"").arg(row)));
    QVERIFY(m_dir.isValid());
    m_server = std::make_unique<ServerFixture>();
    QVERIFY(m_server->start());
    connectClientToStandIn(*m_server, m_dir);
    UserData::instance()->setLogin(QStringLiteral("alice"));
    // The account's options as the stand-in sends them at login.
    const QJsonObject info = m_server->result(QStringLiteral("user_getInfo"), QJsonObject()).toObject();
    QVERIFY(info.value(QStringLiteral("functions")).isObject());
    UserData::instance()->load(info);
    m_card = m_server->addCard(QStringLiteral("Boris Ivanov"), 0, QStringLiteral("1979-03-04"));
    QVERIFY(m_card > 0);
    m_fullScan = m_server->saveFullScan(m_dir.path(), QStringLiteral("Boris Ivanov"), 0);
    QVERIFY(!m_fullScan.isEmpty());
    m_oneFinger = m_dir.filePath(QStringLiteral("onefinger.kvx"));
    QVERIFY(fingerscans::computeOneFinger(*m_server, QStringLiteral("Olivia Roth"), 3, m_oneFinger));
    EnvironmentRecording recording;
    recording.labels = { { 20, QStringLiteral("Start") }, { 60, QStringLiteral("Rest") } };
    m_recording = m_dir.filePath(QStringLiteral("environment.kvx"));
    QVERIFY(recording.write(m_recording));
    // An offline scan waiting on the upload page.
    QVERIFY(QDir().mkpath(UploadWidget::defaultFolder()));
    QVERIFY(!offlinescan::writeScan(UploadWidget::defaultFolder(), 1, ExperimentTypes::FULL_SCAN,
                                    offlinescan::records(offlinescan::tenFingers()),
                                    QStringLiteral("Paula Offline"), 1700000000)
                 .isEmpty());
    // As the program does at start-up: the result windows and the finger export's choice, and the
    // translated reference tables that follow every language switch.
    installResultWindows();
    TranslatedReferenceTables::registerAll();
    AppEngineWidgets::instance();
}

void TestSmallScreenDialogs::cleanupTestCase()
{
    AppEngineWidgets::free();
    m_server.reset();
}

void TestSmallScreenDialogs::init()
{
    m_dialogs = ScriptedDialogHandler::install();
    DeviceController::setTransportFactory([] { return QVector<VorxHardware *>(); });
}

void TestSmallScreenDialogs::cleanup()
{
    m_dialogs.reset();
    DeviceController::free();
}

bool TestSmallScreenDialogs::chooseCard(MainWindow *window) const
{
    window->form()->actionDatabase->trigger();
    CardListWidget *cards = window->cardList();
    if (!QTest::qWaitFor(
            [cards] { return !cards->cardsModel->isBusy() && cards->cardsModel->queuedCount() == 0; }, 30000))
        return false;
    cards->findCard(int(m_card));
    return QTest::qWaitFor(
        [this, cards] {
            const int row = cards->cardsTable->currentRow();
            return row >= 0 && cards->cardsModel->getIdByRow(row) == m_card;
        },
        30000);
}

namespace {

// The quality check run from its page as the operator runs it: its tab clicked, Start pressed. The
// emulator cannot be calibrated, so the check ends at once with the calibrator's error in the
// results; the form, walked again with them, still fits the screen.
void walkQcCheck(DeviceConfigForm *form, SmallScreen::ScreenWalk &walk)
{
    const QString name = QStringLiteral("device form > QC check");
    auto *tabs = form->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QWidget *page = form->findChild<QWidget *>(QStringLiteral("QCTab"));
    auto *start = form->findChild<QPushButton *>(QStringLiteral("QCStartButton"));
    auto *stop = form->findChild<QPushButton *>(QStringLiteral("QCStopButton"));
    auto *calibration = form->findChild<QLabel *>(QStringLiteral("QCCalibrationLabel"));
    QVERIFY(tabs && page && start && stop && calibration);
    QTabBar *bar = tabs->tabBar();
    const int index = tabs->indexOf(page);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    QCOMPARE(tabs->currentWidget(), page);
    QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), 30000);
    QTest::mouseClick(start, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!stop->isEnabled(), 60000);
    QVERIFY(calibration->isVisible());
    QVERIFY(!calibration->text().isEmpty());
    QCOMPARE(tabs->currentWidget(), page);
    walk.fitToScreen(form, name);
    walk.walk(form, name);
    tabs->setCurrentWidget(page);
    walk.check(form, name);
}

} // namespace

// The login dialog's Ctrl+J and the access code open the device form; the emulator chosen in its
// list of transports, the form shows the device's parameters, and so takes its full size; then an
// image taken with the form's button fills its figures, and the quality check run on its page
// fills its results.
void TestSmallScreenDialogs::deviceForm()
{
    LANGUAGE_ROW
    CalibrationRig::ProgramController controller = CalibrationRig::programController(
        [] { return QVector<VorxHardware *> { new VorxHardwareEmulator }; });
    LoginDialog login;
    login.setDeviceConfigFactory([]() -> QWidget * { return new DeviceConfigForm(nullptr); });
    login.show();
    login.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&login));
    (*m_dialogs)->useDialog([](QDialog *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>();
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        QVERIFY(edit && buttons);
        QTest::keyClicks(edit, LoginDialog::deviceConfigAccessCode());
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    const QWidgetList before = QApplication::topLevelWidgets();
    QTest::keyClick(&login, Qt::Key_J, Qt::ControlModifier);
    QPointer<DeviceConfigForm> form = newWindow<DeviceConfigForm>(before);
    QVERIFY(form);
    const auto closeForm = qScopeGuard([&form] { delete form; });
    QVERIFY(QTest::qWaitForWindowExposed(form));
    auto *transports = form->findChild<QComboBox *>(QStringLiteral("HardwareCombo"));
    QVERIFY(transports);
    QTRY_VERIFY_WITH_TIMEOUT(transports->findText(QStringLiteral("Emulator")) > 0, 30000);
    transports->setCurrentIndex(transports->findText(QStringLiteral("Emulator")));
    auto *editor = form->findChild<DeviceParametersEditor *>();
    QVERIFY(editor);
    QTRY_VERIFY_WITH_TIMEOUT(editor->field(QStringLiteral("fan_timeout")), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!controller->busy(), 30000);
    walkShown(form, walk, QStringLiteral("device form"));
    // The parameters' buttons and the presets, each scrolled to as a user scrolls (the rows of
    // the parameters, then the device column) and then whole on the screen.
    const QRect screen(QPoint(0, 0), SmallScreen::framedRoom());
    for (QWidget *control : std::initializer_list<QWidget *> {
             editor->applyButton(), editor->presetsCombo(), editor->loadButton(), editor->saveButton(),
             editor->deleteButton(), editor->resetButton() }) {
        for (QWidget *p = control->parentWidget(); p && p != form; p = p->parentWidget())
            if (auto *area = qobject_cast<QScrollArea *>(p))
                area->ensureWidgetVisible(control, 0, 0);
        QCoreApplication::processEvents();
        const QRect shown = shownPart(control, form);
        if (shown.size() != control->size() || !screen.contains(shown))
            walk.addFault(
                QStringLiteral("device form"),
                QStringLiteral("%1 scrolled to: %2 x %3 of it shown at %4,%5 on a screen of %6 x %7")
                    .arg(SmallScreen::ScreenWalk::describe(control))
                    .arg(shown.width())
                    .arg(shown.height())
                    .arg(shown.x())
                    .arg(shown.y())
                    .arg(screen.width())
                    .arg(screen.height()));
    }
    // An image taken with the form's own button: its figures fill the parameters' column, which
    // takes the width its rows need, and the form is walked again with them.
    auto *getImage = form->findChild<QPushButton *>(QStringLiteral("GetImageButton"));
    auto *imageSize = form->findChild<QLabel *>(QStringLiteral("MainImageSizeLabel"));
    QVERIFY(getImage && imageSize);
    QTRY_VERIFY_WITH_TIMEOUT(getImage->isEnabled(), 30000);
    for (QWidget *p = getImage->parentWidget(); p && p != form; p = p->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(p))
            area->ensureWidgetVisible(getImage, 0, 0);
    QTest::mouseClick(getImage, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!imageSize->text().isEmpty(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!controller->busy(), 30000);
    walk.fitToScreen(form, QStringLiteral("device form > image"));
    walk.walk(form, QStringLiteral("device form > image"));
    walkQcCheck(form, walk);
    if (QTest::currentTestFailed())
        return;
    NO_FAULTS(walk);
}

// Each kind of new scan, begun from the scans page with a card chosen, the picture editor of the
// full scan's first finger, a series of four on the one-image page, and the calibration page with the
// device's information and the choice of device (Ctrl+D) it opens.
void TestSmallScreenDialogs::newScanPages()
{
    LANGUAGE_ROW
    CalibrationRig::ProgramController controller = emulatedDevice();
    std::unique_ptr<MainWindow> window = maximisedMainWindow();
    QVERIFY(window);
    const Ui_MainWindow &ui = *window->form();
    const std::pair<QAction *, const char *> kinds[] = { { ui.actionNewEnergyField, "full scan" },
                                                         { ui.actionNewParameters, "stress test" },
                                                         { ui.actionNewOneFingerScan, "one finger" },
                                                         { ui.actionNewEnv, "environment" },
                                                         { ui.actionCalibration, "calibration" } };
    for (const auto &kind : kinds) {
        if (kind.first != ui.actionCalibration)
            QVERIFY2(chooseCard(window.get()), kind.second);
        kind.first->trigger();
        NewExpWidget *page = window->getExperimentWidget();
        QVERIFY(page);
        QCOMPARE(window->currentPage(), int(MainWindow::NewExpPage));
        QTRY_VERIFY_WITH_TIMEOUT(page->scanner()->connected(), 30000);
        const QString name = QStringLiteral("new scan > %1").arg(QLatin1String(kind.second));
        walk.walk(window.get(), name);
        checkChoiceBoxLists(window.get(), walk, name);
        if (kind.first == ui.actionNewEnergyField) {
            // A finger taken with the page's Scan button, and its picture editor opened by the
            // pencil on the finger: with the finger's ellipse, the editor shows its ellipse buttons.
            auto *scan = page->findChild<QToolButton *>(QStringLiteral("Energy_GetDataButton"));
            QVERIFY(scan);
            QTRY_VERIFY_WITH_TIMEOUT(scan->isEnabled(), 30000);
            QSignalSpy received(page->scanner(), &Scanner::endUploadFinger);
            QTest::mouseClick(scan, Qt::LeftButton);
            QVERIFY(received.wait(60000) || !received.isEmpty());
            FingerPanel *finger = page->tenFingersGrid()->getPanel(0);
            QVERIFY2(!finger->isEmptyImage(), qPrintable(page->scanner()->errorString()));
            QVERIFY(finger->editButton()->isVisible());
            const int shown = (*m_dialogs)->dialogs.size();
            (*m_dialogs)->useDialog([&walk, &name](QDialog *dialog) {
                QVERIFY(qobject_cast<EditImageWindow *>(dialog));
                walkShown(dialog, walk, name + QStringLiteral(" > picture editor"));
            });
            QTest::mouseClick(finger->editButton(), Qt::LeftButton);
            QCOMPARE((*m_dialogs)->dialogs.size(), shown + 1);
        }
        if (kind.first == ui.actionNewOneFingerScan) {
            takeOneFingerSeries(page, window.get(), walk, name);
            if (QTest::currentTestFailed())
                return;
        }
        if (kind.first == ui.actionCalibration) {
            // The device's information, from its button on the page.
            QToolButton *info = page->calibrationPage()->deviceInfoButton();
            QVERIFY(info->isVisible());
            QTRY_VERIFY_WITH_TIMEOUT(info->isEnabled(), 30000);
            int shown = (*m_dialogs)->dialogs.size();
            (*m_dialogs)->useDialog([&walk](QDialog *dialog) {
                QVERIFY(qobject_cast<DeviceInfoDialog *>(dialog));
                walkShown(dialog, walk, QStringLiteral("device information"));
            });
            QTest::mouseClick(info, Qt::LeftButton);
            QCOMPARE((*m_dialogs)->dialogs.size(), shown + 1);
            // The choice of device, by its key.
            shown = (*m_dialogs)->dialogs.size();
            (*m_dialogs)->useDialog([&walk](QDialog *dialog) {
                QVERIFY(qobject_cast<SelectDeviceDialog *>(dialog));
                walkShown(dialog, walk, QStringLiteral("device choice"));
            });
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
            QTest::keyClick(page, Qt::Key_D, Qt::ControlModifier);
            QCOMPARE((*m_dialogs)->dialogs.size(), shown + 1);
        }
        QToolButton *cancel = shownCancelButton(page);
        QVERIFY2(cancel, kind.second);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(window->currentPage() != int(MainWindow::NewExpPage));
    }
    window.reset();
    UserData::instance()->setLogin(QStringLiteral("alice"));
    NO_FAULTS(walk);
}

// The login dialog's Work offline: the new-scan window without an account, its choice of scan with
// the person's entry, and a full scan begun in it for a person typed in.
void TestSmallScreenDialogs::offlineNewScan()
{
    LANGUAGE_ROW
    CalibrationRig::ProgramController controller = emulatedDevice();
    LoginDialog login;
    QAbstractButton *offline = showOfflineLogin(login);
    QVERIFY(offline);
    const int shown = (*m_dialogs)->dialogs.size();
    (*m_dialogs)->useDialog([&walk](QDialog *dialog) {
        QVERIFY(qobject_cast<NewExperimentWindow *>(dialog));
        walkShown(dialog, walk, QStringLiteral("offline scan window"));
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("InfoNameEdit"));
        auto *full = dialog->findChild<QAbstractButton *>(QStringLiteral("FullScanButton"));
        QVERIFY(name && full);
        QTest::keyClicks(name, QStringLiteral("Paula Offline"));
        QTest::mouseClick(full, Qt::LeftButton);
        auto *page = dialog->findChild<NewExpWidget *>();
        QVERIFY(page && page->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(page->scanner()->connected(), 30000);
        // Grown to the room the scan's page needs, within the screen.
        walk.fitToScreen(dialog, QStringLiteral("offline scan window > full scan"));
        walk.walk(dialog, QStringLiteral("offline scan window > full scan"));
        checkChoiceBoxLists(dialog, walk, QStringLiteral("offline scan window > full scan"));
    });
    QTest::mouseClick(offline, Qt::LeftButton);
    QCOMPARE((*m_dialogs)->dialogs.size(), shown + 1);
    NO_FAULTS(walk);
}

// The same window's one-image scan for a person typed in, and a series of four taken in it.
void TestSmallScreenDialogs::offlineOneFingerSeries()
{
    LANGUAGE_ROW
    CalibrationRig::ProgramController controller = emulatedDevice();
    LoginDialog login;
    QAbstractButton *offline = showOfflineLogin(login);
    QVERIFY(offline);
    const int shown = (*m_dialogs)->dialogs.size();
    (*m_dialogs)->useDialog([&walk](QDialog *dialog) {
        QVERIFY(qobject_cast<NewExperimentWindow *>(dialog));
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("InfoNameEdit"));
        auto *one = dialog->findChild<QAbstractButton *>(QStringLiteral("OneFingerScanButton"));
        QVERIFY(name && one);
        QTest::keyClicks(name, QStringLiteral("Paula Offline"));
        QTest::mouseClick(one, Qt::LeftButton);
        auto *page = dialog->findChild<NewExpWidget *>();
        QVERIFY(page && page->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(page->scanner()->connected(), 30000);
        // The room the window grows to on the small screen for a scan's page.
        dialog->resize(SmallScreen::framedRoom());
        walk.fitToScreen(dialog, QStringLiteral("offline scan window > one finger"));
        takeOneFingerSeries(page, dialog, walk, QStringLiteral("offline scan window > one finger"));
        // A new scan instead: the window closes as it does when no scan is under way.
        auto *reset = page->findChild<QToolButton *>(QStringLiteral("OneFinger_ResetButton"));
        QVERIFY(reset);
        QTest::mouseClick(reset, Qt::LeftButton);
        QTRY_VERIFY(!page->isExpStarted());
    });
    QTest::mouseClick(offline, Qt::LeftButton);
    QCOMPARE((*m_dialogs)->dialogs.size(), shown + 1);
    NO_FAULTS(walk);
}

// The report window of a short report with a picture: its page options, the resize of the
// picture (a double click on it) and the link its Share menu gives.
void TestSmallScreenDialogs::reportDialogs()
{
    LANGUAGE_ROW
    auto *window = new EditDocumentWindow(QStringLiteral("energyfullreport"));
    QPointer<EditDocumentWindow> guard(window);
    const auto closeWindow = qScopeGuard([&guard] { delete guard; });
    QImage chart(240, 120, QImage::Format_RGB32);
    chart.fill(QColor(20, 120, 200));
    window->addImageResources({ { QUrl(QStringLiteral("reportimage://chart")), chart } });
    window->loadHtml(QStringLiteral("<h1>Boris Ivanov</h1><p><img src=\"reportimage://chart\" width=\"240\" "
                                    "height=\"120\"></p><p>Energy 12.5 J</p>"),
                     QStringLiteral("Boris Ivanov"));
    window->resize(SmallScreen::maximised());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    ExtTextEdit *editor = window->editor();
    editor->updateDocument();
    editor->verticalScrollBar()->setValue(0);

    int shown = (*m_dialogs)->dialogs.size();
    (*m_dialogs)->useDialog([&walk](QDialog *dialog) {
        QVERIFY(qobject_cast<PageOptionsDialog *>(dialog));
        walkShown(dialog, walk, QStringLiteral("page options"));
    });
    auto *pageOptions = window->findChild<QAction *>(QStringLiteral("actionPageOptions"));
    QVERIFY(pageOptions);
    pageOptions->trigger();
    QCOMPARE((*m_dialogs)->dialogs.size(), shown + 1);

    // The picture where the report shows it.
    QTextCursor picture(editor->document());
    QTextImageFormat image;
    bool found = false;
    for (QTextBlock block = editor->document()->begin(); block.isValid() && !found; block = block.next())
        for (auto it = block.begin(); !it.atEnd() && !found; ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                found = true;
                image = it.fragment().charFormat().toImageFormat();
                picture.setPosition(it.fragment().position());
            }
    QVERIFY(found);
    const QRect place = editor->imageRect(picture, image);
    QVERIFY(!place.isEmpty());
    shown = (*m_dialogs)->dialogs.size();
    (*m_dialogs)->useDialog([&walk](QDialog *dialog) {
        QVERIFY(qobject_cast<ResizeImageDialog *>(dialog));
        walkShown(dialog, walk, QStringLiteral("picture size"));
    });
    QTest::mouseDClick(editor->viewport(), Qt::LeftButton, {}, place.center());
    QCOMPARE((*m_dialogs)->dialogs.size(), shown + 1);

    // Share, Link: the report goes to the server and the dialog gives its link.
    QAction *link = nullptr;
    for (QAction *entry : window->shareButton()->menu()->actions())
        if (entry->data().toInt() == int(ShareHelper::LINK_SHARE))
            link = entry;
    QVERIFY(link);
    shown = (*m_dialogs)->dialogs.size();
    (*m_dialogs)->useDialog([&walk](QDialog *dialog) {
        QVERIFY(qobject_cast<ShareLinkDialog *>(dialog));
        walkShown(dialog, walk, QStringLiteral("share link"));
    });
    link->trigger();
    QVERIFY2((*m_dialogs)->messageRequests.isEmpty(),
             qPrintable((*m_dialogs)->messageRequests.value(0).text));
    QCOMPARE((*m_dialogs)->dialogs.size(), shown + 1);
    NO_FAULTS(walk);
}

// A full scan opened in its own window: its properties (Info), the choice of what its export
// writes, and the description of a lifestyle sphere clicked on its page.
void TestSmallScreenDialogs::scanDialogs()
{
    LANGUAGE_ROW
    QPointer<SingleExperimentWindow> window = SingleExperimentWindow::openFile(m_fullScan);
    QVERIFY(window);
    const auto closeWindow = qScopeGuard([&window] { delete window; });
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    walk.fitToScreen(window, QStringLiteral("scan window"));

    int shown = (*m_dialogs)->dialogs.size();
    (*m_dialogs)->useDialog([&walk](QDialog *dialog) {
        QVERIFY(qobject_cast<PropertiesDialog *>(dialog));
        walkShown(dialog, walk, QStringLiteral("properties"));
    });
    auto *info = window->findChild<QAction *>(QStringLiteral("actionInfo"));
    QVERIFY(info);
    info->trigger();
    QCOMPARE((*m_dialogs)->dialogs.size(), shown + 1);

    auto *results = qobject_cast<EnergyWindow *>(window->viewer()->shownWindow());
    QVERIFY(results);
    shown = (*m_dialogs)->dialogs.size();
    (*m_dialogs)->useDialog([&walk](QDialog *dialog) {
        QVERIFY(qobject_cast<ParamsExportDialog *>(dialog));
        walkShown(dialog, walk, QStringLiteral("export choice"));
    });
    auto *exportParameters = results->findChild<QAction *>(QStringLiteral("actionExportParameters"));
    QVERIFY(exportParameters);
    exportParameters->trigger();
    QCOMPARE((*m_dialogs)->dialogs.size(), shown + 1);

    auto *lifestyle = results->findChild<QAction *>(QStringLiteral("actionLifestyle"));
    QVERIFY(lifestyle);
    lifestyle->trigger();
    LifeStyleWidget *spheres = results->lifestyleWidget();
    QTRY_VERIFY(spheres->count() > 0 && !spheres->item(0).rect.isEmpty());
    for (int index = 0; index < spheres->count(); ++index) {
        shown = (*m_dialogs)->dialogs.size();
        (*m_dialogs)->useDialog([&walk, index](QDialog *dialog) {
            QVERIFY(qobject_cast<SphereDialog *>(dialog));
            walkShown(dialog, walk, QStringLiteral("sphere %1").arg(index));
        });
        QTest::mouseClick(spheres, Qt::LeftButton, Qt::NoModifier, spheres->item(index).rect.center());
        QCOMPARE((*m_dialogs)->dialogs.size(), shown + 1);
    }
    NO_FAULTS(walk);
}

// A one-finger series in its own window: Export asks which sectors and figures to write.
void TestSmallScreenDialogs::fingerExport()
{
    LANGUAGE_ROW
    QPointer<SingleExperimentWindow> window = SingleExperimentWindow::openFile(m_oneFinger);
    QVERIFY(window);
    const auto closeWindow = qScopeGuard([&window] { delete window; });
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QWidget *results = window->viewer()->shownWindow();
    QVERIFY(results);
    auto *exportAction = results->findChild<QAction *>(QStringLiteral("actionExport_to_CSV"));
    QVERIFY(exportAction);
    const int shown = (*m_dialogs)->dialogs.size();
    (*m_dialogs)->useDialog([&walk](QDialog *dialog) {
        QVERIFY(qobject_cast<ExportFingerParamsDialog *>(dialog));
        walkShown(dialog, walk, QStringLiteral("finger export"));
    });
    exportAction->trigger();
    QCOMPARE((*m_dialogs)->dialogs.size(), shown + 1);
    NO_FAULTS(walk);
}

// A recording's labels (Edit labels) with a new label, labels at intervals and a label's text
// edited; the card list's labels (its label menu's last entry) with a new one.
void TestSmallScreenDialogs::labelDialogs()
{
    LANGUAGE_ROW
    {
        QPointer<SingleExperimentWindow> window = SingleExperimentWindow::openFile(m_recording);
        QVERIFY(window);
        const auto closeWindow = qScopeGuard([&window] { delete window; });
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QWidget *recording = window->viewer()->shownWindow();
        QVERIFY(recording);
        auto *editLabels = recording->findChild<QAction *>(QStringLiteral("actionEdit_labels"));
        QVERIFY(editLabels);
        ScriptedDialogHandler *dialogs = m_dialogs->handler.get();
        const int shown = dialogs->dialogs.size();
        dialogs->useDialog([&walk, dialogs](QDialog *dialog) {
            QVERIFY(qobject_cast<LabelsDialog *>(dialog));
            walkShown(dialog, walk, QStringLiteral("labels"));
            const std::pair<const char *, const char *> pickers[]
                = { { "AddLabelButton", "new label" }, { "AddLabelsButton", "labels at intervals" } };
            for (const auto &picker : pickers) {
                auto *button = dialog->findChild<QAbstractButton *>(QLatin1String(picker.first));
                QVERIFY(button && button->isVisible() && button->isEnabled());
                const QString name = QStringLiteral("labels > %1").arg(QLatin1String(picker.second));
                dialogs->useDialog([&walk, name](QDialog *opened) { walkShown(opened, walk, name); });
                const int before = dialogs->dialogs.size();
                QTest::mouseClick(button, Qt::LeftButton);
                QCOMPARE(dialogs->dialogs.size(), before + 1);
            }
            // A label's text, edited.
            auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("LabelsTable"));
            QVERIFY(table && table->rowCount() > 0);
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                              table->visualItemRect(table->item(0, 1)).center());
            auto *edit = dialog->findChild<QAbstractButton *>(QStringLiteral("EditButton"));
            QVERIFY(edit && edit->isEnabled());
            dialogs->useDialog(
                [&walk](QDialog *opened) { walkShown(opened, walk, QStringLiteral("labels > label")); });
            const int before = dialogs->dialogs.size();
            QTest::mouseClick(edit, Qt::LeftButton);
            QCOMPARE(dialogs->dialogs.size(), before + 1);
        });
        editLabels->trigger();
        QCOMPARE(dialogs->dialogs.size(), shown + 4);
    }

    std::unique_ptr<MainWindow> window = maximisedMainWindow();
    QVERIFY(window);
    window->form()->actionDatabase->trigger();
    CardListWidget *cards = window->cardList();
    QAction *editCardLabels = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (QAction *entry : cards->labelMenu->actions())
                if (!entry->isSeparator() && entry->isEnabled() && !entry->isCheckable()
                    && entry->data().toInt() == LabelMenus::EditLabelsValue)
                    editCardLabels = entry;
            return editCardLabels != nullptr;
        }(),
        30000);
    ScriptedDialogHandler *dialogs = m_dialogs->handler.get();
    const int shown = dialogs->dialogs.size();
    dialogs->useDialog([&walk, dialogs](QDialog *dialog) {
        walkShown(dialog, walk, QStringLiteral("card labels"));
        auto *add = dialog->findChild<QAbstractButton *>(QStringLiteral("AddButton"));
        QVERIFY(add);
        QTRY_VERIFY_WITH_TIMEOUT(add->isEnabled(), 30000);
        dialogs->useDialog(
            [&walk](QDialog *opened) { walkShown(opened, walk, QStringLiteral("card labels > new label")); });
        const int before = dialogs->dialogs.size();
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(dialogs->dialogs.size(), before + 1);
    });
    editCardLabels->trigger();
    QCOMPARE(dialogs->dialogs.size(), shown + 2);
    window.reset();
    UserData::instance()->setLogin(QStringLiteral("alice"));
    NO_FAULTS(walk);
}

// The upload page's offline scan, edited by its row's button, and the picture editor of one of
// its fingers.
void TestSmallScreenDialogs::offlineScanEditor()
{
    LANGUAGE_ROW
    std::unique_ptr<MainWindow> window = maximisedMainWindow();
    QVERIFY(window);
    window->form()->actionUpload->trigger();
    UploadWidget *upload = window->uploadPage();
    QVERIFY(upload && upload->isVisible());
    UploadTableWidget *table = upload->table();
    QTRY_VERIFY(table->uploadModel()->rowCount() > 0);
    ScriptedDialogHandler *dialogs = m_dialogs->handler.get();
    const int shown = dialogs->dialogs.size();
    dialogs->useDialog([&walk, dialogs](QDialog *dialog) {
        auto *editor = qobject_cast<EditOfflineExpDialog *>(dialog);
        QVERIFY(editor);
        walkShown(dialog, walk, QStringLiteral("offline scan"));
        FingerPanel *finger = editor->grid()->panelForFinger(FingerType::FINGER_1R);
        QVERIFY(finger && finger->editButton());
        dialogs->useDialog([&walk](QDialog *opened) {
            QVERIFY(qobject_cast<EditImageWindow *>(opened));
            walkShown(opened, walk, QStringLiteral("offline scan > picture editor"));
        });
        const int before = dialogs->dialogs.size();
        finger->editButton()->click();
        QCOMPARE(dialogs->dialogs.size(), before + 1);
    });
    const QRect cell = table->visualRect(table->uploadModel()->index(0, UploadModel::StatusColumn));
    QTest::mousePress(table->viewport(), Qt::LeftButton, {},
                      UploadTableWidget::editButtonRect(cell).center());
    QCOMPARE(dialogs->dialogs.size(), shown + 2);
    window.reset();
    UserData::instance()->setLogin(QStringLiteral("alice"));
    NO_FAULTS(walk);
}

QTEST_MAIN(TestSmallScreenDialogs)
#include "tst_smallscreendialogs.moc"
