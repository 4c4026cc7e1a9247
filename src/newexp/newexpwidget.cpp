/*
 * Runs one scan page from choice of kind to finished recording, for the offline dialog as for
 * other owners. Buttons, menus and keys are turned into calls on a Scanner, whose change signals
 * come back to slots here that read its state again and hand it to the page concerned.
 * beginNewExperiment starts the scanner and shows the page; images then arrive one by one, a
 * calculation follows, and expEnded tells the owner how it ended. The scanner's current mode, not
 * the page on screen, decides which capture page gets scan events. Construction order matters:
 * form, page attachment, overlays, connections, then a first reading of the state.
 */
#include "newexpwidget.h"

#include "calcparams.h"
#include "calibrationpage.h"
#include "calibrator.h"
#include "custommessageform.h"
#include "devicecontroller.h"
#include "devicecontrols.h"
#include "dialogseam.h"
#include "environmentview.h"
#include "fingercheckstate.h"
#include "fingerpanel.h"
#include "fingerscanpage.h"
#include "fingersgridwidget.h"
#include "grabimagepreviewwidget.h"
#include "informationlabel.h"
#include "offlinefingercache.h"
#include "oneimagepage.h"
#include "outsidetext.h"
#include "scannerseamadapter.h"
#include "selectdirdialog.h"
#include "singleton.h"
#include "ui_newexpwidget.h"
#include "userdata.h"
#include "utilsgui.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QToolButton>

#include <array>

namespace {

// The account's name of a scan kind, or the program's own.
QString scanKindTitle(const QString &option, const QString &fallback)
{
    // The key is the group "scan" plus the option. An empty text counts as no name of the
    // account's own, so the title is blank only when the fallback is blank too.
    const QString text = Singleton<UserData>::instance()->getTranslated(QStringLiteral("scan"), option);
    return text.isEmpty() ? fallback : text;
}

} // namespace

// m_seam is built from m_scanner, and C++ initialises members in the order the class declares
// them, whatever this list says. m_scanner must therefore stay declared before m_seam.
NewExpWidget::NewExpWidget(bool offline, QWidget *parent)
    : QWidget(parent)
    , m_device(DeviceController::instance())
    , m_offline(offline)
    , ui(std::make_unique<Ui_NewExpWidget>())
    , m_scanner(new Scanner(this))
    , m_calibrator(new Calibrator(this))
    , m_seam(new ScannerSeamAdapter(m_scanner, this))
{
    // Scans and calibrations are run by two separate objects, so each has to be told the mode.
    m_scanner->setOffline(offline);
    m_calibrator->setOffline(offline);
    // The form holds the pages with all their controls: setupUi connects the handlers of their
    // buttons by name, each once.
    ui->setupUi(this);
    // The form's names differ from the kinds of scan: EnergyStatePage is the environment page,
    // EnergyPage the full scan and ParamsPage the stress scan. The same prefixes return in the
    // button and slot names below.
    m_env = ui->EnergyStatePage;
    m_full = ui->EnergyPage;
    m_stress = ui->ParamsPage;
    m_one = ui->OneFingerPage;
    m_calibration = ui->CalibrationPage;
    // The calibration page and the device controls come first: the device controls follow the
    // connection on the calibration page.
    m_calibration->attach(m_device, m_calibrator, m_seam, this);
    // The three fan buttons and the two scan buttons of the finger pages are handed over here; the
    // one-image page gives only its fan button.
    m_controls = new DeviceControls(m_device, m_seam, this, m_calibration,
                                    { ui->EnergyFanButton, ui->ParamsFanButton, ui->OneFingerFanButton,
                                      ui->Energy_GetDataButton, ui->Params_GetDataButton });
    // Only the actions in the menus at this moment are connected. An action added to either menu
    // later would need its own connection to scanSpecificFinger.
    for (QMenu *menu : { m_controls->tenFingerMenu(), m_controls->ringFingerMenu() })
        for (QAction *action : menu->actions())
            connect(action, &QAction::triggered, this, &NewExpWidget::scanSpecificFinger);
    connect(m_device, &DeviceController::fanSupportedChanged, this, &NewExpWidget::updateFanButtons);
    connect(m_device, &DeviceController::fanOnChanged, this, &NewExpWidget::updateFanButtons);
    connect(m_device, &DeviceController::fanTimerChanged, this, &NewExpWidget::updateFanButtons);
    updateFanButtons();
    // Must follow setupUi, since the pages take their controls from the form, and must come before
    // the import and cancel buttons of the pages are asked for below.
    attachPages();
    // Ctrl+D chooses the device whenever the page is shown, also while none of its controls has
    // the keyboard focus (no device yet: every capture control is disabled).
    addAction(ui->actionSelectDevice);

    // Keys reach this filter in two ways: straight from a focused scan button, or as presses that
    // a focused child ignored and Qt passed up to this widget. Without the filters on the buttons,
    // they would take Space as a click and the arrows as a move of the focus.
    installEventFilter(this);
    ui->Energy_GetDataButton->installEventFilter(this);
    ui->Params_GetDataButton->installEventFilter(this);

    // Both notices are children of this page but sit in none of its layouts, so resizeEvent has to
    // fit them to the page. They appear in beginCalculate and beginRecalcFingers.
    m_resultsPanel = new CustomMessageForm(CustomMessageForm::WaitMessage, tr("Preparing your results"),
                                           tr("Please be patient. This may take a few moments."), this);
    m_recalcPanel = new CustomMessageForm(CustomMessageForm::WaitMessage, tr("Recalculating fingers"),
                                          tr("Please be patient. This may take a few moments."), this);
    for (CustomMessageForm *panel : { m_resultsPanel, m_recalcPanel })
        panel->hide();

    ui->ErrorLabel->hide();
    ui->ErrorLabel->setStyle(InformationLabel::ErrorStyle);
    ui->ExpcommentWidget->hide();
    ui->WarningCalibrationLabel->setStyle(InformationLabel::AlertStyle);
    ui->WarningCalibrationLabel->hide();
    // The link is appended to the text the form already holds, so this may run only once per
    // label. Its target "#" carries no meaning: activating the link at all starts a calibration.
    ui->WarningCalibrationLabel->setText(ui->WarningCalibrationLabel->text()
                                         + QStringLiteral(" <a href=\"#\">") + tr("Calibrate")
                                         + QStringLiteral("</a>."));
    connect(ui->WarningCalibrationLabel, &QLabel::linkActivated, this,
            [this]() { beginNewExperiment(ExperimentTypes::CALIBRATION_SCAN); });

    // The preview lies over the page, centred, outside its layouts: during the first images of an
    // environment recording it shows the latest one large, over the plots.
    m_preview = new GrabImagePreviewWidget(this);
    connect(m_env->importButton(), &QToolButton::clicked, this, &NewExpWidget::processImportEvent);
    for (CapturePage *page : std::initializer_list<CapturePage *> { m_full, m_stress, m_one })
        connect(page->importButton(), &QToolButton::clicked, this, &NewExpWidget::processImportEvent);

    // The environment page is absent here because attachPages has already passed it the offline
    // flag.
    if (m_offline) {
        for (CapturePage *page : std::initializer_list<CapturePage *> { m_full, m_stress, m_one })
            page->setOffline();
        m_calibration->setOffline(true);
    }

    // Only the page shown counts for the stack's size: a hidden page (another kind's longer rows)
    // never makes the new-scan page wider or taller than the page on screen needs.
    connect(ui->stackedWidget, &QStackedWidget::currentChanged, this, &NewExpWidget::followShownPage);
    // currentChanged is emitted only when the index really changes. If the form already opens on
    // this page no signal comes, hence the direct call that follows.
    ui->stackedWidget->setCurrentWidget(ui->EnergyPage);
    followShownPage();

    // Comes after the pages, notices and preview exist, because the slots use them without
    // checking for null.
    connectScanner();

    // The scan controller's state as it is now (the device controls and the calibration page
    // took theirs when they were made).
    isError();
    isErrorFingers();
    canScan();
    canStop();
    canReset();
    canAnalyze();
    needToCalibrate();
    waiting();
    onPreview();
    autoCleanChanged();
    autoCleanEnabledChanged();
    cleanImagesEnabledChanged();
}

// Defined here, where ui_newexpwidget.h is included, because the unique_ptr can delete the form
// only where its type is complete.
NewExpWidget::~NewExpWidget() = default;

QTimer *NewExpWidget::deviceSearchTimer() const
{
    return m_controls->deviceSearchTimer();
}

FingersGridWidget *NewExpWidget::tenFingersGrid() const
{
    return m_full->grid();
}

FingersGridWidget *NewExpWidget::twoFingersGrid() const
{
    return m_stress->grid();
}

FingersGridWidget *NewExpWidget::oneImageGrid() const
{
    return m_one->grid();
}

OneFingerStatPlot *NewExpWidget::oneImageStatPlot() const
{
    return m_one->statPlot();
}

const QVector<QVector<double>> &NewExpWidget::sectorSeries() const
{
    return m_one->sectorSeries();
}

void NewExpWidget::attachPages()
{
    m_env->attach(m_scanner, m_offline);
    m_env->titleLabel()->setText(scanKindTitle(QStringLiteral("environment_name"), tr("Environment")));

    // A click on a panel of the full-scan or stress grid chooses its finger; the one-image panels
    // come with a remove button instead.
    const FingerPanelReceiver fingerPanels(this, &NewExpWidget::setCurrentFinger,
                                           &NewExpWidget::onEditFingerClicked);
    // The null slot means that a click on a one-image panel chooses no finger. Edit requests from
    // all three grids share one slot, which finds the page again from the sending panel.
    const FingerPanelReceiver imagePanels(this, nullptr, &NewExpWidget::onEditFingerClicked,
                                          &NewExpWidget::onRemoveFingerClicked);
    m_full->attach(m_scanner,
                   { ExperimentTypes::FULL_SCAN, "Energy", "EnergyLabel", "FullScanUserNameLabel",
                     "EnergyImportButton", "EnergyResetButton", fingerPanels });
    m_full->setTitle(scanKindTitle(QStringLiteral("full_scan_name"), tr("Full Scan")));
    m_stress->attach(m_scanner,
                     { ExperimentTypes::STRESSTEST_SCAN, "Params", "StressTestLabel",
                       "StressTestScanUserNameLabel", "ParamsImportButton", "Params_ResetButton",
                       fingerPanels });
    m_stress->setTitle(scanKindTitle(QStringLiteral("stress_test_name"), tr("Stress Scan")));
    m_one->attach(m_scanner,
                  { ExperimentTypes::ONEFINGER_SCAN, "OneFinger", "OneFingerLabel", "OneFingerUserNameLabel",
                    "OneFingerImportButton", "OneFinger_ResetButton", imagePanels });
    m_one->setTitle(scanKindTitle(QStringLiteral("one_finger_name"), tr("One Finger")));
    m_one->setPrompt(
        tr("Place item on the device lens and either press the spacebar or click on <b>Scan</b>."));
}

void NewExpWidget::connectScanner()
{
    Scanner *s = m_scanner;
    connect(s, &Scanner::connectedChanged, this, &NewExpWidget::deviceConnected);
    // The flag and its text are announced separately but lead to one slot. It reads both from the
    // scanner each time, so the order of the two signals doesn't matter and a second call does no
    // harm. The refused fingers and the series counter with its maximum are handled in the same
    // way.
    connect(s, &Scanner::isErrorChanged, this, &NewExpWidget::isError);
    connect(s, &Scanner::errorStringChanged, this, &NewExpWidget::isError);
    connect(s, &Scanner::isErrorFingersChanged, this, &NewExpWidget::isErrorFingers);
    connect(s, &Scanner::errorFingersStringChanged, this, &NewExpWidget::isErrorFingers);
    connect(s, &Scanner::canScanChanged, this, &NewExpWidget::canScan);
    connect(s, &Scanner::canStopChanged, this, &NewExpWidget::canStop);
    connect(s, &Scanner::canResetChanged, this, &NewExpWidget::canReset);
    connect(s, &Scanner::canAnalyzeChanged, this, &NewExpWidget::canAnalyze);
    connect(s, &Scanner::needToCalibrateChanged, this, &NewExpWidget::needToCalibrate);
    connect(s, &Scanner::prepare, this, &NewExpWidget::prepare);
    connect(s, &Scanner::scanningChanged, this, &NewExpWidget::scanning);
    connect(s, &Scanner::isSerieChanged, this, &NewExpWidget::serieChanged);
    connect(s, &Scanner::serieCounterChanged, this, &NewExpWidget::serieCounterChanged);
    connect(s, &Scanner::serieMaxCounterChanged, this, &NewExpWidget::serieCounterChanged);
    connect(s, &Scanner::isWaitingChanged, this, &NewExpWidget::waiting);
    connect(s, &Scanner::waitSecondsChanged, this, &NewExpWidget::waitSeconds);
    connect(s, &Scanner::onPreviewChanged, this, &NewExpWidget::onPreview);
    connect(s, &Scanner::currentFingerChanged, this, &NewExpWidget::currentFingerChanged);
    connect(s, &Scanner::startUploadFinger, this, &NewExpWidget::startUploadFinger);
    connect(s, &Scanner::endUploadFinger, this, &NewExpWidget::endUploadFinger);
    connect(s, &Scanner::panelStateChanged, this, &NewExpWidget::panelStateChanged);
    connect(s, &Scanner::beginCalculate, this, &NewExpWidget::beginCalculate);
    connect(s, &Scanner::endCalculate, this, &NewExpWidget::endCalculate);
    connect(s, &Scanner::recordingKeptAfterReset, this, &NewExpWidget::recordingKeptAfterReset);
    connect(s, &Scanner::beginRecalcFingers, this, &NewExpWidget::beginRecalcFingers);
    connect(s, &Scanner::endRecalcFingers, this, &NewExpWidget::endRecalcFingers);
    connect(s, &Scanner::imageReceived, this, &NewExpWidget::imageReceived);
    connect(s, &Scanner::autoCleanChanged, this, &NewExpWidget::autoCleanChanged);
    connect(s, &Scanner::autoCleanEnabledChanged, this, &NewExpWidget::autoCleanEnabledChanged);
    connect(s, &Scanner::cleanImagesEnabledChanged, this, &NewExpWidget::cleanImagesEnabledChanged);

    // The scanner gets the trimmed text on each edit, so nothing has to be collected from the box
    // when the scan ends. Clearing the box in beginNewExperiment passes through here as well.
    connect(ui->CommentsTextEdit, &QPlainTextEdit::textChanged, this,
            [this]() { m_scanner->setComments(ui->CommentsTextEdit->toPlainText().trimmed()); });

    // Cancel means the same on each page, the environment and calibration pages below included:
    // one slot gives up the recording and reports the end.
    for (CapturePage *page : std::initializer_list<CapturePage *> { m_full, m_stress, m_one })
        connect(page->cancelButton(), &QToolButton::clicked, this, &NewExpWidget::onCancelButtonClicked);
    connect(m_env->cancelButton(), &QToolButton::clicked, this, &NewExpWidget::onCancelButtonClicked);
    connect(m_calibration->cancelButton(), &QToolButton::clicked, this, &NewExpWidget::onCancelButtonClicked);
    // This button shares the settings slot of the environment page. It needs an explicit
    // connection, as connection by name binds that slot only to the button it is named after.
    connect(m_one->settingsButton(), &QToolButton::clicked, this,
            &NewExpWidget::on_EnergyStateSettingsButton_clicked);
    // QOverload picks the signal that carries the index; in Qt 5 the combo box has a second one of
    // the same name that carries the text.
    connect(m_one->sectorCombo(), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &NewExpWidget::oneFingerStatComboSelected);
    connect(m_env, &EnvironmentView::environmentValuesReceived, this,
            &NewExpWidget::environmentValuesReceived);
    // The end of a calibration; its Cancel is this page's.
    connect(m_calibration, &CalibrationPage::expEnded, this, &NewExpWidget::expEnded);
}

// Callers set the person's data first, as NewExperimentWindow does, and then call this. In both
// branches the scanner is started before the stack changes page.
void NewExpWidget::beginNewExperiment(ExperimentTypes::Type kind)
{
    // Done before the scanner starts, so that the comment of the last scan isn't carried into the
    // new one.
    ui->CommentsTextEdit->clear();
    // A word about an earlier recording goes with the next scan: the line shows this scan's errors.
    isError();
    switch (kind) {
    case ExperimentTypes::CALIBRATION_SCAN:
        m_scanner->startExperiment(kind);
        // A calibration takes no comment and has no preview. Both may still be showing from a scan
        // that was on the page when the warning's link was clicked.
        m_preview->hide();
        ui->ExpcommentWidget->hide();
        ui->stackedWidget->setCurrentWidget(m_calibration);
        break;
    case ExperimentTypes::ENVIRONMENT_SCAN:
    case ExperimentTypes::FULL_SCAN:
    case ExperimentTypes::STRESSTEST_SCAN:
    case ExperimentTypes::ONEFINGER_SCAN:
        m_scanner->startExperiment(kind);
        ui->ExpcommentWidget->show();
        // The conditional operator needs one common type, and pointers to different page classes
        // have none. The casts make it QWidget, to which the last branch then converts by itself.
        ui->stackedWidget->setCurrentWidget(
            kind == ExperimentTypes::ENVIRONMENT_SCAN      ? static_cast<QWidget *>(m_env)
                : kind == ExperimentTypes::FULL_SCAN       ? static_cast<QWidget *>(m_full)
                : kind == ExperimentTypes::STRESSTEST_SCAN ? static_cast<QWidget *>(m_stress)
                                                           : m_one);
        break;
    // An unknown kind leaves the scanner and the shown page as they were; only the comment box and
    // the error line have been refreshed by then.
    default:
        break;
    }
}

// A calibration counts as running too, although the calibrator and not the scanner does the work.
// NewExperimentWindow refuses to close for as long as this is true.
bool NewExpWidget::isExpStarted() const
{
    return m_scanner->expStarted() || m_calibrator->working();
}

void NewExpWidget::setCardId(int cardId)
{
    m_scanner->setCardId(cardId);
}

// Like its neighbours, this only passes the value on and shows nothing. What the operator reads on
// the pages comes from setScanNames, so a caller needs both.
void NewExpWidget::setUserName(const QString &name)
{
    m_scanner->setUserName(name);
}

void NewExpWidget::setUserSex(int sex)
{
    m_scanner->setUserSex(sex);
}

void NewExpWidget::setUserBirthday(const QDate &birthday)
{
    m_scanner->setUserBirthday(birthday);
}

// Affects labels only; the scanner isn't told. NewExperimentWindow passes the name as typed here
// and the trimmed one to setUserName.
void NewExpWidget::setScanNames(const QString &names)
{
    m_env->userNameLabel()->setText(names);
    for (CapturePage *page : std::initializer_list<CapturePage *> { m_full, m_stress, m_one })
        page->setUserNames(names);
}

// Goes by the scanner's mode rather than the visible page. Environment and calibration scans have
// no capture page and give null, so callers must check the result.
CapturePage *NewExpWidget::currentCapturePage() const
{
    switch (m_scanner->currentMode()) {
    case ExperimentTypes::FULL_SCAN:
        return m_full;
    case ExperimentTypes::STRESSTEST_SCAN:
        return m_stress;
    case ExperimentTypes::ONEFINGER_SCAN:
        return m_one;
    default:
        return nullptr;
    }
}

CapturePage *NewExpWidget::pageOfSendingPanel(FingerPanel **panel) const
{
    *panel = qobject_cast<FingerPanel *>(sender());
    // sender() is valid only inside a slot reached by a signal, so this helper may be called only
    // from such a slot. Called directly, it finds no panel and returns null.
    if (!*panel)
        return nullptr;
    // The page is found by asking which grid holds the panel. A panel in none of the three gives
    // null although *panel is set, so callers must test the returned page and not the panel.
    for (CapturePage *page : std::initializer_list<CapturePage *> { m_full, m_stress, m_one })
        if (page->grid()->getPanels().contains(*panel))
            return page;
    return nullptr;
}

void NewExpWidget::updateFanButtons()
{
    m_controls->updateFanButtons();
}

void NewExpWidget::scanSpecificFinger()
{
    // The sender is the menu action that was triggered. It is read here because sender() answers
    // only for the object whose slot is running, which the controls object is not.
    m_controls->scanSpecificFinger(sender());
}

void NewExpWidget::deviceConnected()
{
    m_controls->deviceConnected();
}

void NewExpWidget::isError()
{
    // recordingKeptAfterReset may have left the label in its alert style, so an error has to set
    // its own style again. Text and visibility also come from the scanner, which removes such a
    // kept message.
    ui->ErrorLabel->setStyle(InformationLabel::ErrorStyle);
    ui->ErrorLabel->setText(m_scanner->errorString());
    ui->ErrorLabel->setVisible(m_scanner->isError());
}

void NewExpWidget::recordingKeptAfterReset(const QString &message)
{
    // Said once, where the operator now looks: in the page's message line, above whatever page it
    // shows (the reset came from there, the calibration's link), until the next scan or error; or,
    // where the page has been left meanwhile, in a box over the window.
    if (!isVisible()) {
        // isVisible() is false also when only a parent is hidden, so this branch covers a page
        // inside a hidden window. The message line stays as it was.
        DialogSeam::warning(window(), windowTitle(), plainForAutoText(message));
        return;
    }
    ui->ErrorLabel->setStyle(InformationLabel::AlertStyle);
    ui->ErrorLabel->setText(message);
    ui->ErrorLabel->show();
}

void NewExpWidget::isErrorFingers()
{
    // Only the two finger pages list refused fingers; the one-image page has no such list to
    // update.
    m_full->followErrorFingers();
    m_stress->followErrorFingers();
}

void NewExpWidget::canScan()
{
    for (CapturePage *page : std::initializer_list<CapturePage *> { m_full, m_stress, m_one })
        page->followCanScan();
    const bool on = m_scanner->canScan();
    m_env->startButton()->setEnabled(on);
    m_env->settingsButton()->setEnabled(on);
    // With the focus on the start button, Space starts the recording. The mode is checked so that
    // an environment button can't take the focus while another kind of scan is active.
    if (on && m_scanner->currentMode() == ExperimentTypes::ENVIRONMENT_SCAN)
        m_env->startButton()->setFocus();
}

void NewExpWidget::canStop()
{
    const bool on = m_scanner->canStop();
    m_env->stopButton()->setEnabled(on);
    m_env->timerLabel()->setVisible(on);
    m_one->followCanStop();
}

void NewExpWidget::canReset()
{
    for (CapturePage *page : std::initializer_list<CapturePage *> { m_full, m_stress, m_one })
        page->followCanReset();
    const bool on = m_scanner->canReset();
    m_env->cancelButton()->setEnabled(on);
    m_env->settingsButton()->setEnabled(on);
}

void NewExpWidget::canAnalyze()
{
    for (CapturePage *page : std::initializer_list<CapturePage *> { m_full, m_stress, m_one })
        page->updateAnalyzeState();
}

void NewExpWidget::needToCalibrate()
{
    ui->WarningCalibrationLabel->setVisible(m_scanner->needToCalibrate());
}

void NewExpWidget::prepare()
{
    // A scan cancelled during its calculation or the recalculation of its images hears of no end:
    // the notice goes with it, and the finger choice is the operator's again.
    m_resultsPanel->hide();
    m_recalcPanel->hide();
    m_one->setFingerChoiceEnabled(true);
    switch (m_scanner->currentMode()) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
        m_env->prepare();
        break;
    case ExperimentTypes::CALIBRATION_SCAN:
        m_calibration->calibrationWorking();
        break;
    default:
        // Reached by the three finger and image scans. In any other mode the lookup gives null and
        // nothing is prepared.
        if (CapturePage *page = currentCapturePage())
            page->prepareScan();
        break;
    }
    // The page has just been prepared for a new scan, so its scan controls are set again from the
    // scanner. canScanChanged can't be relied on for this, as the value may be the same as before.
    canScan();
}

void NewExpWidget::scanning()
{
    // Environment and calibration scans have no capture page, so the change passes without effect
    // here.
    if (CapturePage *page = currentCapturePage())
        page->followScanning();
}

void NewExpWidget::serieChanged()
{
    m_one->followSerie();
}

void NewExpWidget::serieCounterChanged()
{
    m_one->followSerieCounter();
}

void NewExpWidget::waiting()
{
    m_env->waitLabel()->setVisible(m_scanner->isWaiting());
    for (CapturePage *page : std::initializer_list<CapturePage *> { m_full, m_stress, m_one })
        page->followWaiting();
    // The wait label above follows the flag in every mode, but the environment page does its
    // further work only during its own scan.
    if (m_scanner->currentMode() == ExperimentTypes::ENVIRONMENT_SCAN)
        m_env->waitingChanged();
}

void NewExpWidget::waitSeconds()
{
    if (m_scanner->currentMode() == ExperimentTypes::ENVIRONMENT_SCAN)
        m_env->waitSecondsChanged();
    else if (CapturePage *page = currentCapturePage())
        page->followWaitSeconds();
}

void NewExpWidget::onPreview()
{
    const bool shown = m_scanner->onPreview();
    m_preview->setVisible(shown);
}

void NewExpWidget::currentFingerChanged()
{
    // All three pages follow, whatever the mode, so a page that isn't shown has the right finger
    // when it comes up.
    m_full->followCurrentFinger();
    m_stress->followCurrentFinger();
    m_one->followCurrentFinger();
}

void NewExpWidget::startUploadFinger(int index)
{
    if (CapturePage *page = currentCapturePage())
        page->startUpload(index);
}

void NewExpWidget::endUploadFinger(int index, bool iserror)
{
    if (CapturePage *page = currentCapturePage())
        page->endUpload(index, iserror);
}

// The cast goes through int, so the scanner's enum and FingerCheckState must keep the same numbers
// for the same verdicts. Changing one alone would compile and show wrong verdicts.
void NewExpWidget::panelStateChanged(int index, Scanner::FingerCheckState state)
{
    // Only the finger pages mark a verdict on their panels; the images of a one-image scan carry
    // none.
    const FingerCheckState verdict = FingerCheckState(int(state));
    m_full->setPanelState(index, verdict);
    m_stress->setPanelState(index, verdict);
}

void NewExpWidget::beginCalculate()
{
    // The Next buttons stay disabled while the notice is up, so that a second calculation can't be
    // asked for from them. endCalculate enables them again.
    m_resultsPanel->show();
    for (CapturePage *page : std::initializer_list<CapturePage *> { m_full, m_stress, m_one })
        page->nextButton()->setEnabled(false);
}

void NewExpWidget::endCalculate(bool error)
{
    m_resultsPanel->hide();
    for (CapturePage *page : std::initializer_list<CapturePage *> { m_full, m_stress, m_one })
        page->nextButton()->setEnabled(true);
    // A failure returns before expEnded, so the owner doesn't leave the page and the images of a
    // one-image scan are kept for another try.
    if (error) {
        // Where the controller knows more (a recording the server did not take, kept for a later
        // upload), the operator is told that rather than to try again.
        const QString reason = m_scanner->calculationError();
        DialogSeam::critical(this, windowTitle(),
                             reason.isEmpty() ? tr("Error calculating data. Please try again.")
                                              : plainForAutoText(reason));
        return;
    }
    // The arguments mean calculated and not cancelled; the offline dialog then returns to its
    // choice of scans. Slots connected directly have finished before the images are cleared on the
    // next line.
    emit expEnded(true, false);
    m_one->clearImages();
}

void NewExpWidget::beginRecalcFingers()
{
    // The finger can't be changed while its images are being recalculated. endRecalcFingers gives
    // the choice back on success and on failure, and prepare does so when the scan is cancelled in
    // between.
    m_one->setFingerChoiceEnabled(false);
    m_recalcPanel->show();
}

void NewExpWidget::endRecalcFingers(bool error)
{
    m_recalcPanel->hide();
    // Comes before the error box, so the choice is already free when the operator has read the
    // message. The selected sector is shown afresh only when the recalculation succeeded.
    m_one->setFingerChoiceEnabled(true);
    if (error)
        DialogSeam::critical(this, windowTitle(), tr("Error calculating data. Please try again."));
    else
        m_one->showSelectedSector();
}

void NewExpWidget::imageReceived(int index)
{
    if (m_scanner->currentMode() == ExperimentTypes::ENVIRONMENT_SCAN) {
        if (m_scanner->onPreview()) {
            // Starts as all zeros, so an image without a parameter record is still previewed, with
            // an empty histogram.
            std::array<int, 256> histogram {};
            if (const std::shared_ptr<const CalcParams> record = m_scanner->fingerParameters())
                histogram = record->filtered;
            m_preview->setPreviewImage(m_scanner->imageFiltered(), histogram);
        }
        // Called for previewed images too: the preview is an addition to the environment page's
        // own handling, not a replacement.
        m_env->imageReceived();
        return;
    }
    CapturePage *page = currentCapturePage();
    // Without a parameter record the image isn't shown. The index is passed on unchanged, so it is
    // the page that finds the panel for it.
    if (page && m_scanner->fingerParameters())
        page->showImage(index);
}

void NewExpWidget::autoCleanChanged()
{
    for (CapturePage *page : std::initializer_list<CapturePage *> { m_full, m_stress, m_one })
        page->followAutoClean();
}

void NewExpWidget::autoCleanEnabledChanged()
{
    for (CapturePage *page : std::initializer_list<CapturePage *> { m_full, m_stress, m_one })
        page->followAutoCleanEnabled();
}

void NewExpWidget::cleanImagesEnabledChanged()
{
    for (CapturePage *page : std::initializer_list<CapturePage *> { m_full, m_stress, m_one })
        page->followCleanEnabled();
}

void NewExpWidget::setCurrentFinger(FingerType::Type finger)
{
    // Nothing is marked here. The scanner announces the new finger, and currentFingerChanged then
    // updates the pages, so a click and an arrow key take the same path.
    m_scanner->setCurrentFinger(finger);
}

void NewExpWidget::onEditFingerClicked(FingerType::Type finger)
{
    FingerPanel *panel = nullptr;
    if (CapturePage *page = pageOfSendingPanel(&panel))
        page->editFinger(panel, finger);
}

void NewExpWidget::onRemoveFingerClicked(FingerType::Type)
{
    FingerPanel *panel = nullptr;
    // Acts only for a panel of the one-image page. A match also proves that the panel was found,
    // so it can't be null in the call below. The finger is ignored because the panel itself says
    // which image goes.
    if (pageOfSendingPanel(&panel) == m_one)
        m_one->removeFinger(panel);
}

void NewExpWidget::onCancelButtonClicked()
{
    // The recording is given up before the reset, and the owner hears of it last, when the scanner
    // is already reset. The offline dialog ignores this end, since the first argument is false,
    // and stays on its page.
    m_scanner->giveUpRecording();
    m_scanner->reset();
    emit expEnded(false, true);
}

void NewExpWidget::oneFingerStatComboSelected(int index)
{
    m_one->sectorChosen(index);
}

// Like the other slots named on_..., this one is connected by setupUi through its name. Renaming
// the slot or the control alone still compiles, but the button then does nothing.
void NewExpWidget::on_StartEStateButton_clicked()
{
    m_env->startRecording();
}

void NewExpWidget::on_StopEStateButton_clicked()
{
    m_env->askToStopRecording();
}

void NewExpWidget::on_AddLabelEStateButton_clicked()
{
    m_env->askForLabel();
}

void NewExpWidget::on_EnergyStateSettingsButton_clicked()
{
    // What the dialog shows when it closes applies, however it is closed.
    m_scanner->editCaptureSettings(this);
}

void NewExpWidget::on_EState_OnlyGraphsButton_clicked()
{
    m_env->showFullScreenGraphs();
}

void NewExpWidget::on_OneFinger_ScanSerieButton_clicked()
{
    m_one->startSerie();
}

void NewExpWidget::on_OneFingerSelectFingerCombo_currentIndexChanged(int index)
{
    // The combo box emits this signal also when code changes its index, so the page must expect
    // calls that no operator made.
    m_one->fingerChosen(index);
}

// The three pages have a fan button each, and connection by name needs a slot for each; all three
// do the same.
void NewExpWidget::on_EnergyFanButton_clicked()
{
    m_controls->turnFanOn();
}

void NewExpWidget::on_ParamsFanButton_clicked()
{
    m_controls->turnFanOn();
}

void NewExpWidget::on_OneFingerFanButton_clicked()
{
    m_controls->turnFanOn();
}

void NewExpWidget::on_DeviceInfoButton_clicked()
{
    m_controls->showDeviceInfo();
}

void NewExpWidget::on_actionSelectDevice_triggered()
{
    m_controls->selectDevice();
}

void NewExpWidget::processImportEvent()
{
    // Also called by NewExperimentWindow for its import action. An empty path leaves the scanner
    // untouched.
    const QString path = SelectDirDialog::path(tr("Select directory containing finger images"),
                                               QStringLiteral("*.bmp"), this);
    if (!path.isEmpty())
        m_scanner->import(path);
}

bool NewExpWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const ExperimentTypes::Type mode = m_scanner->currentMode();
    // Arrow keys and Space have this meaning only in the two finger scans. In other modes the
    // event goes on as usual, so Space still clicks a focused button.
    if (mode != ExperimentTypes::FULL_SCAN && mode != ExperimentTypes::STRESSTEST_SCAN)
        return QWidget::eventFilter(watched, event);
    const int current = int(m_scanner->currentFinger());
    int next = current;
    if (mode == ExperimentTypes::FULL_SCAN) {
        // The fingers 0 to 9 are treated as two rows of five, 0 to 4 above 5 to 9. Keys that would
        // leave the grid keep the current finger instead of wrapping round.
        switch (key->key()) {
        case Qt::Key_Home:
            next = 0;
            break;
        case Qt::Key_End:
            next = 9;
            break;
        case Qt::Key_Left:
            // Left and Right run through the numbers across the row break: Left from 5 gives 4,
            // and Left from 0 stays at 0.
            next = current > 0 ? current - 1 : current;
            break;
        case Qt::Key_Right:
            next = current < 9 ? current + 1 : current;
            break;
        case Qt::Key_Up:
            // Up and Down keep the column. Up from 7 gives 2, while from 3 it would leave the grid
            // and stays; Down from 4 gives 9, and from 5 it stays.
            next = current >= 5 ? current - 5 : current;
            break;
        case Qt::Key_Down:
            next = current <= 4 ? current + 5 : current;
            break;
        // Leaves next unchanged; the scan itself is started below, for both kinds alike.
        case Qt::Key_Space:
            break;
        default:
            return QWidget::eventFilter(watched, event);
        }
    } else {
        switch (key->key()) {
        // A stress scan has only the two ring fingers, so each arrow works from one of them and
        // does nothing from the other.
        case Qt::Key_Left:
            next = current == FingerType::FINGER_4R ? int(FingerType::FINGER_4L) : current;
            break;
        case Qt::Key_Right:
            next = current == FingerType::FINGER_4L ? int(FingerType::FINGER_4R) : current;
            break;
        // These keys change nothing here but are still consumed below; otherwise a focused button
        // would use Up or Down to move the focus away.
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Space:
            break;
        default:
            return QWidget::eventFilter(watched, event);
        }
    }
    // Space is consumed even when no scan is possible, so it never turns into a click on the
    // focused button as well.
    if (key->key() == Qt::Key_Space) {
        if (m_scanner->canScan())
            m_scanner->scan(-1);
    } else if (next != current) {
        m_scanner->setCurrentFinger(FingerType::Type(next));
    }
    // True ends the handling of the key: neither the watched button nor this widget sees the
    // press.
    return true;
}

void NewExpWidget::followShownPage()
{
    QStackedWidget *stack = ui->stackedWidget;
    // All pages are visited, not just the new one, because the page just left must be set back to
    // Ignored or it would go on counting towards the stack's size.
    for (int i = 0; i < stack->count(); ++i) {
        QWidget *page = stack->widget(i);
        const QSizePolicy::Policy policy
            = page == stack->currentWidget() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        page->setSizePolicy(policy, policy);
    }
}

void NewExpWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The notices and the preview lie outside the layouts, so nothing else fits them to the new
    // size. Hidden ones are resized too and are right when next shown. The pointers are used
    // unchecked, so the constructor must have set them before the first resize arrives.
    for (CustomMessageForm *panel : { m_controls->deviceNotFoundPanel(), m_calibration->failedPanel(),
                                      m_calibration->pausePanel(), m_resultsPanel, m_recalcPanel })
        panel->resizeToParent();
    m_preview->resizeToParent();
}
