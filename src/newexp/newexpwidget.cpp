#include "newexpwidget.h"

#include "calcparams.h"
#include "calibrationpage.h"
#include "calibrator.h"
#include "custommessageform.h"
#include "devicecontroller.h"
#include "devicecontrols.h"
#include "dialogseam.h"
#include "editimagewindow.h"
#include "ellipse.h"
#include "ellipsepossettings.h"
#include "environmentview.h"
#include "fingerpanel.h"
#include "fingerparam.h"
#include "fingersgridwidget.h"
#include "grabimagepreviewwidget.h"
#include "imageareawidget.h"
#include "informationlabel.h"
#include "offlinefingercache.h"
#include "onefingerstatplot.h"
#include "progressindicator.h"
#include "scannerseamadapter.h"
#include "selectdirdialog.h"
#include "singleton.h"
#include "tsectorset.h"
#include "userdata.h"
#include "utilsgui.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace {

QString scanTitle(const QString &option, const QString &fallback)
{
    const QString text = Singleton<UserData>::instance()->getTranslated(QStringLiteral("scan"), option);
    return text.isEmpty() ? fallback : text;
}

void setClass(QWidget *widget, const QString &cls)
{
    widget->setProperty("class", cls);
}

double roundTwo(double value)
{
    return std::round(value * 100.0) / 100.0;
}

} // namespace

NewExpWidget::NewExpWidget(DeviceController *device, bool offline, QWidget *parent)
    : QWidget(parent)
    , m_device(device)
    , m_offline(offline)
    , m_scanner(new Scanner(device, this))
    , m_calibrator(new Calibrator(device, this))
    , m_seam(new ScannerSeamAdapter(m_scanner, this))
{
    m_scanner->setOffline(offline);
    m_calibrator->setOffline(offline);
    // The calibration page and the device controls come first: the capture pages take the fan
    // and scan buttons of the device controls into their rows.
    m_calibration = new CalibrationPage(device, m_calibrator, m_seam, this);
    m_controls = new DeviceControls(device, m_seam, this, m_calibration);
    // Ctrl+D chooses the device whenever the page is shown, also while none of its controls has
    // the keyboard focus (no device yet: every capture control is disabled).
    m_controls->selectDeviceAction()->setShortcutContext(Qt::WindowShortcut);
    buildForm();

    installEventFilter(this);
    m_full.scan->installEventFilter(this);
    m_stress.scan->installEventFilter(this);

    m_resultsPanel = new CustomMessageForm(CustomMessageForm::WaitMessage, tr("Preparing your results"),
                                           tr("Please be patient. This may take a few moments."), this);
    m_recalcPanel = new CustomMessageForm(CustomMessageForm::WaitMessage, tr("Recalculating fingers"),
                                          tr("Please be patient. This may take a few moments."), this);
    for (CustomMessageForm *panel : { m_resultsPanel, m_recalcPanel })
        panel->hide();

    m_errorLabel->hide();
    m_errorLabel->setStyle(InformationLabel::ErrorStyle);
    m_commentWidget->hide();
    m_calibrationWarning->setStyle(InformationLabel::AlertStyle);
    m_calibrationWarning->hide();
    connect(m_calibrationWarning, &QLabel::linkActivated, this,
            [this]() { beginNewExperiment(ExperimentTypes::CALIBRATION_SCAN); });

    m_preview = new GrabImagePreviewWidget(this);
    for (QToolButton *button : { m_env->importButton(), m_full.import, m_stress.import, m_one.import })
        connect(button, &QToolButton::clicked, this, &NewExpWidget::processImportEvent);

    m_tenGrid = new FingersGridWidget(m_full.page);
    m_tenGrid->setupKestoGrid(
        FingerPanelReceiver(this, &NewExpWidget::setCurrentFinger, &NewExpWidget::onEditFingerClicked));
    m_tenGrid->setObjectName(QStringLiteral("TenFingersGrid"));
    m_full.layout->addWidget(m_tenGrid, 1);
    m_twoGrid = new FingersGridWidget(m_stress.page);
    m_twoGrid->setupTwoFingersGrid(
        FingerPanelReceiver(this, &NewExpWidget::setCurrentFinger, &NewExpWidget::onEditFingerClicked));
    m_twoGrid->setObjectName(QStringLiteral("TwoFingersGrid"));
    m_stress.layout->addWidget(m_twoGrid, 1);
    // Edit buttons appear with the first image of a panel.
    m_tenGrid->setEditing(false);
    m_twoGrid->setEditing(false);
    m_full.errorFingers->hide();
    m_stress.errorFingers->hide();
    buildOneImageExtras();

    if (m_offline) {
        for (QToolButton *button :
             { m_full.import, m_stress.import, m_one.import, m_full.cancel, m_stress.cancel, m_one.cancel })
            button->hide();
        for (FingersGridWidget *grid : findChildren<FingersGridWidget *>())
            grid->setOffline(true);
        m_calibration->setOffline(true);
    }

    m_stack->setCurrentWidget(m_full.page);

    connectScanner();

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

NewExpWidget::~NewExpWidget() = default;

QTimer *NewExpWidget::deviceSearchTimer() const
{
    return m_controls->deviceSearchTimer();
}

QToolButton *NewExpWidget::makeButton(QWidget *parent, const QString &name, const QString &text,
                                      const QString &cls)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setFocusPolicy(Qt::NoFocus);
    if (!cls.isEmpty())
        setClass(button, cls);
    return button;
}

void NewExpWidget::buildForm()
{
    setObjectName(QStringLiteral("NewExpWidget"));
    setWindowTitle(tr("Experiment"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);

    m_errorLabel = new InformationLabel(this);
    m_errorLabel->setObjectName(QStringLiteral("ErrorLabel"));
    m_errorLabel->setText(QStringLiteral("Error TextLabel"));
    m_errorLabel->setOpenExternalLinks(true);
    layout->addWidget(m_errorLabel);

    m_calibrationWarning = new InformationLabel(this);
    m_calibrationWarning->setObjectName(QStringLiteral("WarningCalibrationLabel"));
    m_calibrationWarning->setTextFormat(Qt::RichText);
    m_calibrationWarning->setText(
        tr("Calibration data doesn't exist or is obsolete. Please proceed to calibration.")
        + QStringLiteral(" <a href=\"#\">") + tr("Calibrate") + QStringLiteral("</a>."));
    layout->addWidget(m_calibrationWarning);

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    layout->addWidget(m_stack, 1);

    m_env = new EnvironmentView(m_scanner, m_offline, m_stack);
    m_env->titleLabel()->setText(scanTitle(QStringLiteral("environment_name"), tr("Environment")));
    m_stack->addWidget(m_env);

    m_full = buildCapturePage(QStringLiteral("Energy"),
                              QStringLiteral("EnergyFanButton EnergyImportButton "
                                             "EnergyResetButton EnergyLabel "
                                             "FullScanUserNameLabel EnergyPageLayout"),
                              false);
    m_full.title->setText(scanTitle(QStringLiteral("full_scan_name"), tr("Full Scan")));
    m_full.info->setText(
        tr("Apply your <b>right thumb (1R)</b> finger to the electrode.<br /><br />After that "
           "press <b>SCAN</b> button."));
    m_stack->addWidget(m_full.page);
    m_full.page->setObjectName(QStringLiteral("EnergyPage"));

    m_stress = buildCapturePage(QStringLiteral("Params"),
                                QStringLiteral("ParamsFanButton ParamsImportButton "
                                               "Params_ResetButton StressTestLabel "
                                               "StressTestScanUserNameLabel "
                                               "ParamsPageLayout"),
                                false);
    m_stress.title->setText(scanTitle(QStringLiteral("stress_test_name"), tr("Stress Scan")));
    m_stress.info->setText(
        tr("Place your <b>right thumb</b> on the device lens and either press the spacebar or "
           "click on <b>Scan</b>."));
    m_stack->addWidget(m_stress.page);
    m_stress.page->setObjectName(QStringLiteral("ParamsPage"));

    m_one = buildCapturePage(QStringLiteral("OneFinger"),
                             QStringLiteral("OneFingerFanButton OneFingerImportButton "
                                            "OneFinger_ResetButton OneFingerLabel "
                                            "OneFingerUserNameLabel OneFingerLayout"),
                             true);
    m_one.title->setText(scanTitle(QStringLiteral("one_finger_name"), tr("One Finger")));
    m_one.info->setText(
        tr("Place item on the device lens and either press the spacebar or click on <b>Scan</b>."));
    m_stack->addWidget(m_one.page);
    m_one.page->setObjectName(QStringLiteral("OneFingerPage"));

    m_stack->addWidget(m_calibration);

    m_commentWidget = new QWidget(this);
    m_commentWidget->setObjectName(QStringLiteral("ExpcommentWidget"));
    m_commentWidget->setMaximumHeight(100);
    auto *commentLayout = new QVBoxLayout(m_commentWidget);
    auto *caption = new QLabel(tr("Add a note"));
    caption->setObjectName(QStringLiteral("label"));
    setClass(caption, QStringLiteral("subtitle"));
    m_comments = new QPlainTextEdit;
    m_comments->setObjectName(QStringLiteral("CommentsTextEdit"));
    m_comments->setMaximumHeight(70);
    commentLayout->addWidget(caption);
    commentLayout->addWidget(m_comments);
    layout->addWidget(m_commentWidget);
}

NewExpWidget::CapturePage NewExpWidget::buildCapturePage(const QString &prefix, const QString &names,
                                                         bool oneImage)
{
    // names: fan, import, reset, title, person label, page layout (the pages do not share a scheme)
    const QStringList n = names.split(QLatin1Char(' '));
    CapturePage p;
    p.page = new QWidget(m_stack);
    p.layout = new QVBoxLayout(p.page);
    p.layout->setObjectName(n.at(5));

    auto *top = new QHBoxLayout;
    p.title = new QLabel;
    p.title->setObjectName(n.at(3));
    setClass(p.title, QStringLiteral("largetitle"));
    p.userName = new QLabel;
    p.userName->setObjectName(n.at(4));
    setClass(p.userName, QStringLiteral("title"));
    p.userName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The scan kind's name is the account's option and the names are the cards': plain text.
    p.title->setTextFormat(Qt::PlainText);
    p.userName->setTextFormat(Qt::PlainText);
    // The fan buttons belong to the device controls, which keep them in step with the fan.
    p.fan = prefix == QLatin1String("Energy") ? m_controls->energyFanButton()
        : prefix == QLatin1String("Params")   ? m_controls->paramsFanButton()
                                              : m_controls->oneFingerFanButton();
    p.import = makeButton(p.page, n.at(1), tr("Import"), QString());
    p.import->setToolTip(tr("Import"));
    p.import->setIcon(QIcon(QStringLiteral(":/images/icons/file-import.svg")));
    top->addWidget(p.title);
    top->addWidget(p.userName, 1);
    top->addWidget(p.fan);
    top->addWidget(p.import);
    p.layout->addLayout(top);

    p.info = new QLabel;
    p.info->setObjectName(prefix + QStringLiteral("_InfoLabel"));
    p.info->setWordWrap(true);
    QHBoxLayout *infoRow = nullptr;
    if (oneImage) {
        infoRow = new QHBoxLayout;
        m_fingerChoice = new QWidget;
        m_fingerChoice->setObjectName(QStringLiteral("OneFingerSelectFingerWidget"));
        auto *choice = new QHBoxLayout(m_fingerChoice);
        auto *choiceLabel = new QLabel(tr("Please select finger to scan"));
        choiceLabel->setObjectName(QStringLiteral("OneFingerInfo1Label"));
        m_fingerCombo = new QComboBox;
        m_fingerCombo->setObjectName(QStringLiteral("OneFingerSelectFingerCombo"));
        for (int k = 0; k < 10; ++k)
            m_fingerCombo->addItem(FingerType::name(FingerType::Type(k)), k);
        choice->addWidget(choiceLabel);
        choice->addWidget(m_fingerCombo);
        infoRow->addWidget(m_fingerChoice);
        infoRow->addWidget(p.info, 1);
        p.layout->addLayout(infoRow);
    } else {
        p.layout->addWidget(p.info);
        p.errorFingers = new QLabel(QStringLiteral("TextLabel"));
        p.errorFingers->setObjectName(prefix + QStringLiteral("ErrorFingersLabel"));
        setClass(p.errorFingers, QStringLiteral("text-danger"));
        p.errorFingers->setWordWrap(true);
        p.layout->addWidget(p.errorFingers);
    }

    auto *controls = new QHBoxLayout;
    // The full-scan and stress scan buttons are the device controls' (they carry the finger menus
    // of the ten-finger device and run the capture); the one-image button is the page's.
    if (prefix == QLatin1String("Energy") || prefix == QLatin1String("Params")) {
        p.scan = prefix == QLatin1String("Energy") ? m_controls->energyGetDataButton()
                                                   : m_controls->paramsGetDataButton();
        p.scan->setText(tr("Scan"));
        p.scan->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        setClass(p.scan, QStringLiteral("btn-success btn_big"));
    } else {
        p.scan = makeButton(p.page, prefix + QStringLiteral("_GetDataButton"), tr("Scan"),
                            QStringLiteral("btn-success btn_big"));
    }
    p.scan->setFocusPolicy(Qt::StrongFocus);
    controls->addWidget(p.scan);
    if (oneImage) {
        m_scanSerie = makeButton(p.page, QStringLiteral("OneFinger_ScanSerieButton"), tr("Scan serie"),
                                 QStringLiteral("btn-success btn_big"));
        m_stopSerie = makeButton(p.page, QStringLiteral("OneFinger_StopSerieButton"), tr("Stop"),
                                 QStringLiteral("btn-warning btn_big"));
        auto *serie = new QWidget;
        serie->setObjectName(QStringLiteral("OneFinger_SeriePanel"));
        auto *serieLayout = new QHBoxLayout(serie);
        auto *imagesLabel = new QLabel(tr("Images"));
        imagesLabel->setObjectName(QStringLiteral("label_2"));
        m_imageNum = new QLabel(QStringLiteral("1/"));
        m_imageNum->setObjectName(QStringLiteral("OneFinger_ImageNumLabel"));
        m_numImages = new QSpinBox;
        m_numImages->setObjectName(QStringLiteral("OneFinger_NumImagesEdit"));
        m_numImages->setRange(1, 1000);
        auto *intervalLabel = new QLabel(tr("Interval"));
        intervalLabel->setObjectName(QStringLiteral("label_3"));
        m_interval = new QDoubleSpinBox;
        m_interval->setObjectName(QStringLiteral("OneFinger_IntervalEdit"));
        m_interval->setRange(0.1, 100);
        m_interval->setValue(5);
        m_interval->setSuffix(tr(" seconds"));
        for (QWidget *w : std::initializer_list<QWidget *> { imagesLabel, m_imageNum, m_numImages,
                                                             intervalLabel, m_interval }) {
            // Never squeezed below what the texts and values need.
            w->setMinimumWidth(w->sizeHint().width());
            w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            serieLayout->addWidget(w);
        }
        serieLayout->setContentsMargins(0, 0, 0, 0);
        serie->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        controls->addWidget(m_scanSerie);
        controls->addWidget(m_stopSerie);
        // The series settings sit beside the information text, where the row has room; in the row
        // of big buttons they would make the page wider than a small window.
        infoRow->addWidget(serie);
    }
    p.waitPanel = new QWidget;
    p.waitPanel->setObjectName(prefix + QStringLiteral("_WaitPanel"));
    auto *wait = new QHBoxLayout(p.waitPanel);
    auto *spinner = new ProgressIndicator;
    spinner->setObjectName(prefix + QStringLiteral("_WaitProgress"));
    spinner->setMinimumWidth(24);
    p.waitLabel = new QLabel(tr("Please wait..."));
    p.waitLabel->setObjectName(prefix + QStringLiteral("_WaitLabel"));
    wait->addWidget(spinner);
    wait->addWidget(p.waitLabel);
    controls->addWidget(p.waitPanel);
    controls->addStretch(1);
    p.autoClean = new QCheckBox(tr("Auto clean"));
    p.autoClean->setObjectName(prefix + QStringLiteral("_AutoCleanCheck"));
    p.autoClean->setFocusPolicy(Qt::NoFocus);
    controls->addWidget(p.autoClean);
    p.clean
        = makeButton(p.page, prefix + QStringLiteral("_CleanButton"), tr("Clean"), QStringLiteral("btn_big"));
    controls->addWidget(p.clean);
    if (!oneImage) {
        p.ellipseUp = makeButton(p.page, prefix + QStringLiteral("_EllipseUpButton"), tr("Ellipse up"),
                                 QStringLiteral("btn_big"));
        p.ellipseUp->setToolTip(tr("Ellipse up"));
        p.ellipseUp->setFixedSize(32, 32);
        p.ellipseUp->setStyleSheet(QStringLiteral("padding: 0"));
        p.ellipseUp->setToolButtonStyle(Qt::ToolButtonIconOnly);
        p.ellipseUp->setIcon(QIcon(QStringLiteral(":/images/icons/ellipseup.svg")));
        controls->addWidget(p.ellipseUp);
    }
    p.next = makeButton(p.page, prefix + QStringLiteral("_NextButton"), tr("Analyze"),
                        QStringLiteral("btn-info btn_big"));
    controls->addWidget(p.next);
    if (oneImage) {
        m_oneSettings = makeButton(p.page, QStringLiteral("OneFingerSettingsButton"), tr("Settings..."),
                                   QStringLiteral("btn_big"));
        m_oneSettings->setToolTip(tr("Settings..."));
        controls->addWidget(m_oneSettings);
    }
    p.reset = makeButton(p.page, n.at(2), oneImage ? tr("Reset") : tr("Stop"),
                         QStringLiteral("btn-warning btn_big"));
    controls->addWidget(p.reset);
    p.cancel = makeButton(p.page, prefix + QStringLiteral("_CancelButton"), tr("Cancel"),
                          QStringLiteral("btn-danger btn_big"));
    controls->addWidget(p.cancel);
    p.layout->addLayout(controls);
    return p;
}

void NewExpWidget::buildOneImageExtras()
{
    m_fingerChoice->hide();
    m_oneGrid = new FingersGridWidget;
    m_oneGrid->setObjectName(QStringLiteral("OneImageGrid"));
    QWidget *oneGridArea = m_oneGrid->makeScrollable();
    // A row of panels stays readable however much room the plot below takes.
    oneGridArea->setMinimumHeight(130);
    m_one.layout->addWidget(oneGridArea, 1);
    m_sectorCombo = new QComboBox(m_one.page);
    m_sectorCombo->setObjectName(QStringLiteral("OneFingerSelectSectorCombo"));
    m_one.layout->addWidget(m_sectorCombo);
    m_statPlot = new OneFingerStatPlot(m_one.page);
    m_statPlot->setObjectName(QStringLiteral("OneFingerStatPlot"));
    m_statPlot->setTitle(tr("Energy (C)"));
    m_statPlot->setAutoScale(true);
    m_statPlot->setMaxValues(50);
    // Room for the value labels of the scale, which a shorter plot leaves out.
    m_statPlot->setMinimumHeight(200);
    m_one.layout->addWidget(m_statPlot, 1);
    connect(m_fingerCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &NewExpWidget::oneFingerComboChanged);
    connect(m_sectorCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &NewExpWidget::oneFingerStatComboSelected);
    connect(m_scanSerie, &QToolButton::clicked, this, &NewExpWidget::startOneImageSerie);
    connect(m_stopSerie, &QToolButton::clicked, m_scanner, &Scanner::stopSerie);
    connect(m_oneSettings, &QToolButton::clicked, this, [this]() { m_scanner->editCaptureSettings(this); });
}

void NewExpWidget::connectScanner()
{
    Scanner *s = m_scanner;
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
    connect(s, &Scanner::beginRecalcFingers, this, &NewExpWidget::beginRecalcFingers);
    connect(s, &Scanner::endRecalcFingers, this, &NewExpWidget::endRecalcFingers);
    connect(s, &Scanner::imageReceived, this, &NewExpWidget::imageReceived);
    connect(s, &Scanner::autoCleanChanged, this, &NewExpWidget::autoCleanChanged);
    connect(s, &Scanner::autoCleanEnabledChanged, this, &NewExpWidget::autoCleanEnabledChanged);
    connect(s, &Scanner::cleanImagesEnabledChanged, this, &NewExpWidget::cleanImagesEnabledChanged);

    connect(m_comments, &QPlainTextEdit::textChanged, this,
            [this]() { m_scanner->setComments(m_comments->toPlainText().trimmed()); });

    for (CapturePage *p : { &m_full, &m_stress, &m_one }) {
        connect(p->autoClean, &QCheckBox::clicked, s, &Scanner::setAutoClean);
        connect(p->clean, &QToolButton::clicked, s, &Scanner::cleanImages);
        connect(p->next, &QToolButton::clicked, s, &Scanner::calculate);
        connect(p->reset, &QToolButton::clicked, s, &Scanner::reset);
        connect(p->cancel, &QToolButton::clicked, this, &NewExpWidget::onCancelButtonClicked);
        if (p->ellipseUp)
            connect(p->ellipseUp, &QToolButton::clicked, s, &Scanner::ellipseUp);
    }
    connect(m_env, &EnvironmentView::environmentValuesReceived, this,
            &NewExpWidget::environmentValuesReceived);
    connect(m_env->cancelButton(), &QToolButton::clicked, this, &NewExpWidget::onCancelButtonClicked);
    connect(m_calibration, &CalibrationPage::expEnded, this, [this](bool ok, bool cancel) {
        if (cancel)
            m_scanner->reset();
        emit expEnded(ok, cancel);
    });
    connect(m_one.scan, &QToolButton::clicked, this, [this]() { m_scanner->scan(0); });
}

void NewExpWidget::beginNewExperiment(ExperimentTypes::Type kind)
{
    m_comments->clear();
    switch (kind) {
    case ExperimentTypes::CALIBRATION_SCAN:
        m_scanner->startExperiment(kind);
        m_preview->hide();
        m_commentWidget->hide();
        m_stack->setCurrentWidget(m_calibration);
        break;
    case ExperimentTypes::ENVIRONMENT_SCAN:
    case ExperimentTypes::FULL_SCAN:
    case ExperimentTypes::STRESSTEST_SCAN:
    case ExperimentTypes::ONEFINGER_SCAN:
        m_scanner->startExperiment(kind);
        m_commentWidget->show();
        m_stack->setCurrentWidget(kind == ExperimentTypes::ENVIRONMENT_SCAN ? static_cast<QWidget *>(m_env)
                                      : kind == ExperimentTypes::FULL_SCAN  ? m_full.page
                                      : kind == ExperimentTypes::STRESSTEST_SCAN ? m_stress.page
                                                                                 : m_one.page);
        break;
    default:
        break;
    }
}

bool NewExpWidget::isExpStarted() const
{
    return m_scanner->expStarted() || m_calibrator->working();
}

void NewExpWidget::setCardId(int cardId)
{
    m_scanner->setCardId(cardId);
}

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

void NewExpWidget::setScanNames(const QString &names)
{
    for (QLabel *label : { m_env->userNameLabel(), m_full.userName, m_stress.userName, m_one.userName })
        label->setText(names);
}

NewExpWidget::CapturePage *NewExpWidget::pageOfKind()
{
    switch (m_scanner->currentMode()) {
    case ExperimentTypes::FULL_SCAN:
        return &m_full;
    case ExperimentTypes::STRESSTEST_SCAN:
        return &m_stress;
    case ExperimentTypes::ONEFINGER_SCAN:
        return &m_one;
    default:
        return nullptr;
    }
}

FingersGridWidget *NewExpWidget::gridOfKind() const
{
    switch (m_scanner->currentMode()) {
    case ExperimentTypes::FULL_SCAN:
        return m_tenGrid;
    case ExperimentTypes::STRESSTEST_SCAN:
        return m_twoGrid;
    case ExperimentTypes::ONEFINGER_SCAN:
        return m_oneGrid;
    default:
        return nullptr;
    }
}

void NewExpWidget::isError()
{
    m_errorLabel->setText(m_scanner->errorString());
    m_errorLabel->setVisible(m_scanner->isError());
}

void NewExpWidget::isErrorFingers()
{
    QLabel *label = m_scanner->currentMode() == ExperimentTypes::FULL_SCAN ? m_full.errorFingers
        : m_scanner->currentMode() == ExperimentTypes::STRESSTEST_SCAN     ? m_stress.errorFingers
                                                                           : nullptr;
    if (!label)
        return;
    label->setText(m_scanner->errorFingersString());
    label->setVisible(m_scanner->isErrorFingers());
}

void NewExpWidget::canScan()
{
    const bool on = m_scanner->canScan();
    for (QWidget *w : std::initializer_list<QWidget *> { m_full.scan, m_stress.scan, m_one.scan, m_scanSerie,
                                                         m_oneSettings })
        w->setEnabled(on);
    m_env->startButton()->setEnabled(on);
    m_env->settingsButton()->setEnabled(on);
    if (!on)
        return;
    QWidget *focus = nullptr;
    switch (m_scanner->currentMode()) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
        focus = m_env->startButton();
        break;
    case ExperimentTypes::FULL_SCAN:
        focus = m_full.scan;
        break;
    case ExperimentTypes::STRESSTEST_SCAN:
        focus = m_stress.scan;
        break;
    case ExperimentTypes::ONEFINGER_SCAN:
        focus = m_one.scan;
        break;
    default:
        break;
    }
    if (focus)
        focus->setFocus();
}

void NewExpWidget::canStop()
{
    const bool on = m_scanner->canStop();
    m_env->stopButton()->setEnabled(on);
    m_env->timerLabel()->setVisible(on);
    m_stopSerie->setVisible(on);
    m_imageNum->setVisible(on);
}

void NewExpWidget::canReset()
{
    const bool on = m_scanner->canReset();
    for (QWidget *w : std::initializer_list<QWidget *> { m_full.reset, m_stress.reset, m_one.reset })
        w->setEnabled(on);
    m_env->cancelButton()->setEnabled(on);
    m_env->settingsButton()->setEnabled(on);
}

void NewExpWidget::canAnalyze()
{
    const bool on = m_scanner->canAnalyze();
    for (QWidget *w : std::initializer_list<QWidget *> { m_full.next, m_stress.next, m_one.next,
                                                         m_full.ellipseUp, m_stress.ellipseUp })
        w->setEnabled(on);
    updateOneImagePrompt();
    if (!on)
        return;
    const QString done = tr("Scan complete. Please click <b>Analyze</b> to submit.");
    if (m_scanner->currentMode() == ExperimentTypes::FULL_SCAN)
        m_full.info->setText(done);
    else if (m_scanner->currentMode() == ExperimentTypes::STRESSTEST_SCAN)
        m_stress.info->setText(done);
}

void NewExpWidget::updateOneImagePrompt()
{
    if (m_scanner->currentMode() != ExperimentTypes::ONEFINGER_SCAN)
        return;
    const int captured = m_scanner->capturedImageCount();
    const int needed = m_scanner->captureTimes()->oneFingerMinImages();
    QString text;
    if (m_scanner->canAnalyze())
        text = tr("Scan complete. Please click <b>Analyze</b> to submit.");
    else if (captured == 0 || !m_scanner->expStarted())
        text = tr("Place item on the device lens and either press the spacebar or click on <b>Scan</b>.");
    else if (captured >= needed) // a series still running decides at its end
        text = tr("%n image(s) captured.", nullptr, captured);
    else
        text = tr("%1 of %2 images captured: <b>Analyze</b> needs at least %2 images. Please scan %n more.",
                  nullptr, needed - captured)
                   .arg(captured)
                   .arg(needed);
    m_one.info->setText(text);
    m_one.next->setToolTip(m_scanner->canAnalyze()
                               ? QString()
                               : tr("Analyze needs at least %n image(s) of the item.", nullptr, needed));
}

void NewExpWidget::needToCalibrate()
{
    m_calibrationWarning->setVisible(m_scanner->needToCalibrate());
}

void NewExpWidget::prepare()
{
    switch (m_scanner->currentMode()) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
        m_env->prepare();
        break;
    case ExperimentTypes::CALIBRATION_SCAN:
        m_calibration->calibrationWorking();
        break;
    case ExperimentTypes::FULL_SCAN:
        m_tenGrid->setNoImage();
        break;
    case ExperimentTypes::STRESSTEST_SCAN:
        m_twoGrid->setNoImage();
        break;
    case ExperimentTypes::ONEFINGER_SCAN:
        m_oneGrid->clear();
        m_statPlot->clear();
        OneFingerStatPlot::setZones(m_statPlot, true);
        m_sectorSeries.clear();
        oneFingerComboChanged(m_fingerCombo->currentIndex());
        m_sectorCombo->setCurrentIndex(0);
        updateOneImagePrompt();
        break;
    default:
        break;
    }
    canScan();
}

void NewExpWidget::scanning()
{
    if (CapturePage *p = pageOfKind()) {
        p->waitLabel->setText(tr("Please wait..."));
        p->waitPanel->setVisible(m_scanner->scanning());
    }
}

void NewExpWidget::serieChanged()
{
    m_imageNum->setVisible(m_scanner->isSerie());
}

void NewExpWidget::serieCounterChanged()
{
    m_imageNum->setText(
        QStringLiteral("%1/%2").arg(m_scanner->serieCounter()).arg(m_scanner->serieMaxCounter()));
}

void NewExpWidget::waiting()
{
    const bool on = m_scanner->isWaiting();
    for (QWidget *w :
         std::initializer_list<QWidget *> { m_full.waitPanel, m_stress.waitPanel, m_one.waitPanel })
        w->setVisible(on);
    m_env->waitLabel()->setVisible(on);
    if (m_scanner->currentMode() == ExperimentTypes::ENVIRONMENT_SCAN)
        m_env->waitingChanged();
}

void NewExpWidget::waitSeconds()
{
    if (m_scanner->currentMode() == ExperimentTypes::ENVIRONMENT_SCAN)
        m_env->waitSecondsChanged();
    else if (CapturePage *p = pageOfKind())
        p->waitLabel->setText(tr("Please wait %1 seconds...").arg(m_scanner->waitSeconds()));
}

void NewExpWidget::onPreview()
{
    m_preview->setVisible(m_scanner->onPreview());
}

void NewExpWidget::currentFingerChanged()
{
    const FingerType::Type finger = m_scanner->currentFinger();
    const QString prompt
        = tr("Place your <b>%1</b> on the device lens and either press the spacebar or click on <b>Scan</b>.")
              .arg(FingerType::longName(finger));
    switch (m_scanner->currentMode()) {
    case ExperimentTypes::FULL_SCAN:
        m_tenGrid->setCurrentFinger(int(finger));
        m_full.info->setText(prompt);
        break;
    case ExperimentTypes::STRESSTEST_SCAN:
        m_twoGrid->setCurrentFinger(finger == FingerType::FINGER_4L ? 0 : 1);
        m_stress.info->setText(prompt);
        break;
    case ExperimentTypes::ONEFINGER_SCAN: {
        const int at = findIndexForComboData(m_fingerCombo, int(finger));
        if (at >= 0)
            m_fingerCombo->setCurrentIndex(at);
        break;
    }
    default:
        break;
    }
}

void NewExpWidget::startUploadFinger(int index)
{
    FingersGridWidget *grid = gridOfKind();
    if (!grid)
        return;
    FingerPanel *panel = grid->findPanelByIndex(index);
    if (!panel && grid == m_oneGrid) {
        grid->addToRow(0, m_scanner->currentFinger(),
                       FingerPanelReceiver(this, nullptr, &NewExpWidget::onEditFingerClicked,
                                           &NewExpWidget::onRemoveFingerClicked));
        panel = grid->getPanel(grid->count() - 1);
        // The panel carries the controller's number of its image: removing and showing go by it.
        grid->setIndexOf(panel, index);
        panel->setShowRemoveButton(true);
        panel->setOverrideFingerName(tr("Image %1").arg(index + 1));
    }
    if (panel)
        panel->ShowUploadOverlay(true, false);
}

void NewExpWidget::endUploadFinger(int index, bool iserror)
{
    FingersGridWidget *grid = gridOfKind();
    FingerPanel *panel = grid ? grid->findPanelByIndex(index) : nullptr;
    if (!panel)
        return;
    FingerType::Type held = FingerType::FINGER_1R;
    // A new image the server did not get is gone; an edited one keeps the image it was to replace.
    if (grid == m_oneGrid && iserror && !m_scanner->fingerCache()->getFingerType(index, held))
        grid->removePanel(panel);
    else
        panel->ShowUploadOverlay(false, false);
    if (grid == m_oneGrid)
        updateOneImagePrompt();
}

void NewExpWidget::panelStateChanged(int index, Scanner::FingerCheckState state)
{
    FingersGridWidget *grid = gridOfKind();
    if (FingerPanel *panel = grid ? grid->findPanelByIndex(index) : nullptr)
        panel->setPanelState(FingerCheckState(int(state)));
}

void NewExpWidget::beginCalculate()
{
    m_resultsPanel->show();
    for (QWidget *w : std::initializer_list<QWidget *> { m_full.next, m_stress.next, m_one.next })
        w->setEnabled(false);
}

void NewExpWidget::endCalculate(bool error)
{
    m_resultsPanel->hide();
    for (QWidget *w : std::initializer_list<QWidget *> { m_full.next, m_stress.next, m_one.next })
        w->setEnabled(true);
    if (error) {
        DialogSeam::critical(this, windowTitle(), tr("Error calculating data. Please try again."));
        return;
    }
    emit expEnded(true, false);
    m_oneGrid->clear();
    m_statPlot->clear();
    OneFingerStatPlot::setZones(m_statPlot, true);
}

void NewExpWidget::beginRecalcFingers()
{
    m_fingerCombo->setEnabled(false);
    m_recalcPanel->show();
}

void NewExpWidget::endRecalcFingers(bool error)
{
    m_recalcPanel->hide();
    m_fingerCombo->setEnabled(true);
    if (error)
        DialogSeam::critical(this, windowTitle(), tr("Error calculating data. Please try again."));
    else
        oneFingerStatComboSelected(m_sectorCombo->currentIndex());
}

void NewExpWidget::imageReceived(int index)
{
    if (m_scanner->currentMode() == ExperimentTypes::ENVIRONMENT_SCAN) {
        if (m_scanner->onPreview()) {
            std::array<int, 256> histogram {};
            if (const std::shared_ptr<const CalcParams> record = m_scanner->fingerParameters())
                histogram = record->filtered;
            m_preview->setPreviewImage(m_scanner->imageFiltered(), histogram);
        }
        m_env->imageReceived();
        return;
    }
    const std::shared_ptr<const CalcParams> record = m_scanner->fingerParameters();
    FingersGridWidget *grid = gridOfKind();
    if (!grid || !record)
        return;
    FingerPanel *panel = grid == m_oneGrid ? grid->findPanelByIndex(index) : grid->getPanel(index);
    if (!panel)
        return;
    if (grid == m_oneGrid)
        panel->loadAnalysis(*record);
    panel->setPicture(m_scanner->imageFiltered(), record->filtered, true, true);
    panel->setNoiseLevel(record->noiseLevel);
    panel->setShowEditButton(true);
    panel->setEllipse(
        FingerPanelEllipse { record->CX, record->CY, record->AxisA, record->AxisB, record->Theta });
    if (grid != m_oneGrid)
        return;

    panel->setUseStatSectors(true);
    panel->setSelectedSector(m_sectorCombo->currentIndex() - 1);
    if (m_sectorSeries.isEmpty())
        m_sectorSeries.resize(1);
    m_sectorSeries[0].append(roundTwo(record->Energy));
    const int sectors = int(record->statSectors.size());
    for (int j = 0; j < sectors; ++j) {
        if (m_sectorSeries.size() <= j + 1)
            m_sectorSeries.resize(j + 2);
        m_sectorSeries[j + 1].append(roundTwo(record->statSectors[size_t(j)].EnergyAbs));
    }
    const int selected = qMax(0, m_sectorCombo->currentIndex());
    if (selected < m_sectorSeries.size() && !m_sectorSeries.at(selected).isEmpty())
        m_statPlot->addValue(m_sectorSeries.at(selected).last());
}

void NewExpWidget::autoCleanChanged()
{
    for (CapturePage *p : { &m_full, &m_stress, &m_one })
        p->autoClean->setChecked(m_scanner->autoClean());
}

void NewExpWidget::autoCleanEnabledChanged()
{
    for (CapturePage *p : { &m_full, &m_stress, &m_one })
        p->autoClean->setEnabled(m_scanner->autoCleanEnabled());
}

void NewExpWidget::cleanImagesEnabledChanged()
{
    for (CapturePage *p : { &m_full, &m_stress, &m_one })
        p->clean->setEnabled(m_scanner->cleanImagesEnabled());
}

void NewExpWidget::setCurrentFinger(FingerType::Type finger)
{
    m_scanner->setCurrentFinger(finger);
}

void NewExpWidget::onEditFingerClicked(FingerType::Type finger)
{
    auto *panel = qobject_cast<FingerPanel *>(sender());
    if (!panel)
        return;
    FingersGridWidget *grid = m_tenGrid->indexOf(panel) >= 0 ? m_tenGrid
        : m_twoGrid->indexOf(panel) >= 0                     ? m_twoGrid
                                                             : m_oneGrid;
    const int index = grid->indexOf(panel);
    if (index < 0)
        return;
    Ellipse ellipse;
    const FingerPanelEllipse &e = panel->ellipse();
    ellipse.set(e.cx, e.cy, e.axisA, e.axisB, e.theta);
    auto editor = std::make_unique<EditImageWindow>(this);
    editor->setImage(m_scanner->fingerImage(index), ellipse);
    if (DialogSeam::exec(editor.get()) != QDialog::Accepted)
        return;
    Ellipse edited;
    edited.assign(editor->ellipseSettings->ellipse());
    m_scanner->editFinger(finger, index, editor->imageArea->getIndexedImage(), editor->ellipseChanged(),
                          &edited);
}

void NewExpWidget::onRemoveFingerClicked(FingerType::Type)
{
    auto *panel = qobject_cast<FingerPanel *>(sender());
    if (!panel || m_oneGrid->indexOf(panel) < 0)
        return;
    if (!askQuestion(this, tr("Question"), tr("Remove finger image?")))
        return;
    if (m_scanner->removeFinger(m_oneGrid->indexOf(panel)))
        m_oneGrid->removePanel(panel);
    updateOneImagePrompt();
}

void NewExpWidget::onCancelButtonClicked()
{
    const ExperimentTypes::Type kind = m_scanner->currentMode();
    const bool captures = kind == ExperimentTypes::FULL_SCAN || kind == ExperimentTypes::STRESSTEST_SCAN
        || kind == ExperimentTypes::ONEFINGER_SCAN;
    // Captured images are the operator's work: they go only when the operator agrees.
    if (captures && m_scanner->expStarted() && m_scanner->fingerCache()->count() > 0
        && !askQuestion(
            this, tr("Question"),
            tr("The captured images will be discarded and the scan is not saved. Cancel the scan?")))
        return;
    m_scanner->reset();
    emit expEnded(false, true);
}

void NewExpWidget::processImportEvent()
{
    const QString path = SelectDirDialog::path(tr("Select directory containing finger images"),
                                               QStringLiteral("*.bmp"), this);
    if (!path.isEmpty())
        m_scanner->import(path);
}

void NewExpWidget::oneFingerComboChanged(int index)
{
    if (m_scanner->currentMode() != ExperimentTypes::ONEFINGER_SCAN || index < 0 || m_comboReverting)
        return;
    const auto finger = FingerType::Type(m_fingerCombo->itemData(index).toInt());
    if (!m_scanner->expStarted()) {
        m_scanner->setCurrentFinger(finger);
    } else {
        QVector<FingerPanel *> others;
        for (FingerPanel *panel : m_oneGrid->getPanels())
            if (panel->finger() != finger)
                others.append(panel);
        if (others.isEmpty()) {
            m_scanner->setCurrentFinger(finger);
        } else if (!askQuestion(this, tr("Question"), tr("Change current finger and recalculate?"))) {
            m_comboReverting = true;
            m_fingerCombo->setCurrentIndex(
                findIndexForComboData(m_fingerCombo, int(m_scanner->currentFinger())));
            m_comboReverting = false;
            return;
        } else {
            TSectorSet set(finger);
            set.divideEqual(16);
            for (FingerPanel *panel : others) {
                panel->setFinger(finger);
                panel->setOverrideFingerName(tr("Image %1").arg(panel->property("pindex").toInt() + 1));
                panel->setSectors(set, true);
            }
            m_scanner->setCurrentFinger(finger);
            m_scanner->recalcFingers();
        }
    }
    rebuildSectorList();
}

void NewExpWidget::rebuildSectorList()
{
    const QStringList names = FingerParam::statSectorNamesStatic();
    while (m_sectorSeries.size() <= names.size())
        m_sectorSeries.append(QVector<double>());
    const QSignalBlocker block(m_sectorCombo);
    m_sectorCombo->clear();
    m_sectorCombo->addItem(tr("Whole image"));
    for (const QString &name : names)
        m_sectorCombo->addItem(name);
    m_sectorCombo->setCurrentIndex(0);
    oneFingerStatComboSelected(0);
}

void NewExpWidget::oneFingerStatComboSelected(int index)
{
    for (FingerPanel *panel : m_oneGrid->getPanels()) {
        panel->setSelectedSector(-1);
        if (index > 0)
            panel->setSelectedSector(index - 1);
    }
    if (index >= 0 && index < m_sectorSeries.size() && !m_sectorSeries.at(index).isEmpty())
        m_statPlot->setValues(m_sectorSeries.at(index), QStringLiteral("energyI"));
}

void NewExpWidget::startOneImageSerie()
{
    // The box holds whole hundredths of a second; rounding keeps 2.01 s from becoming 2009 ms.
    m_scanner->startSerie(int(std::lround(m_interval->value() * 1000)), m_numImages->value(), 5);
}

bool NewExpWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const ExperimentTypes::Type mode = m_scanner->currentMode();
    if (mode != ExperimentTypes::FULL_SCAN && mode != ExperimentTypes::STRESSTEST_SCAN)
        return QWidget::eventFilter(watched, event);
    const int current = int(m_scanner->currentFinger());
    int next = current;
    if (mode == ExperimentTypes::FULL_SCAN) {
        switch (key->key()) {
        case Qt::Key_Home:
            next = 0;
            break;
        case Qt::Key_End:
            next = 9;
            break;
        case Qt::Key_Left:
            next = current > 0 ? current - 1 : current;
            break;
        case Qt::Key_Right:
            next = current < 9 ? current + 1 : current;
            break;
        case Qt::Key_Up:
            next = current >= 5 ? current - 5 : current;
            break;
        case Qt::Key_Down:
            next = current <= 4 ? current + 5 : current;
            break;
        case Qt::Key_Space:
            break;
        default:
            return QWidget::eventFilter(watched, event);
        }
    } else {
        switch (key->key()) {
        case Qt::Key_Left:
            next = current == FingerType::FINGER_4R ? int(FingerType::FINGER_4L) : current;
            break;
        case Qt::Key_Right:
            next = current == FingerType::FINGER_4L ? int(FingerType::FINGER_4R) : current;
            break;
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
    if (key->key() == Qt::Key_Space) {
        if (m_scanner->canScan())
            m_scanner->scan(-1);
    } else if (next != current) {
        m_scanner->setCurrentFinger(FingerType::Type(next));
    }
    return true;
}

void NewExpWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_preview->resizeToParent();
    for (CustomMessageForm *panel : { m_controls->deviceNotFoundPanel(), m_calibration->failedPanel(),
                                      m_calibration->pausePanel(), m_resultsPanel, m_recalcPanel })
        panel->resizeToParent();
}
