#include "parameterswindow.h"

#include "appconfig.h"
#include "baseoutfile.h"
#include "datafile.h"
#include "fingerpanel.h"
#include "fingerparams.h"
#include "fingersgridwidget.h"
#include "fingerwindowsupport.h"
#include "sebcontainerwidget.h"
#include "utilsgui.h"
#include "viewfingerwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kParamsPaletteKey = QStringLiteral("viewParams/palette");

} // namespace

ParametersWindow::ParametersWindow(QWidget *parent, QWidget *viewer)
    : ExpWindow(parent, viewer)
{
    FingerWindows::initResources();
    buildForm();
    correctToolBar(m_toolBar, true);

    int palette = AppConfig::instance()->intValue(kParamsPaletteKey, PALETTE_NEW);
    if (palette < PALETTE_GREY || palette > PALETTE_NEW)
        palette = PALETTE_NEW;
    m_paletteAction[palette]->setChecked(true);
    setPalette(palette);
}

ParametersWindow::~ParametersWindow()
{
    const QVector<FingerPanel *> panels = m_fingersGrid->getPanels();
    if (!panels.isEmpty())
        AppConfig::instance()->setValue(kParamsPaletteKey, panels.first()->showImagePalette());
}

void ParametersWindow::buildForm()
{
    const FingerWindows::TabWindowFrame frame = FingerWindows::newTabWindowFrame(this, "ParametersWindow");
    m_toolBar = frame.toolBar;
    m_stack = frame.stack;

    auto makeAction = [this](const char *name, const QString &text, const char *icon, bool checkable) {
        return FingerWindows::newTabAction(this, name, text, icon, checkable);
    };
    m_actionParameters = makeAction("actionParameters", tr("Parameters"), ":/images/icons/fingers.svg", true);
    m_actionFingers = makeAction("actionFingers", tr("Fingers"), ":/images/icons/one_finger.svg", true);
    m_actionExport
        = makeAction("actionExport_to_CSV", tr("Export"), ":/images/icons/file-delimited.svg", false);
    m_toolBar->addAction(m_actionParameters);
    m_toolBar->addAction(m_actionFingers);
    m_toolBar->addAction(m_actionExport);
    m_pageActions = new QActionGroup(this);
    m_pageActions->setExclusive(true);
    m_pageActions->addAction(m_actionParameters);
    m_pageActions->addAction(m_actionFingers);
    connect(m_actionParameters, &QAction::triggered, this, &ParametersWindow::on_actionParameters_triggered);
    connect(m_actionFingers, &QAction::triggered, this, &ParametersWindow::on_actionFingers_triggered);
    connect(m_actionExport, &QAction::triggered, this, &ParametersWindow::on_actionExport_to_CSV_triggered);

    m_paletteAction[0] = makeAction("actionShowOriginalImage", tr("Show original image"),
                                    ":/images/icons/finger-gray.svg", true);
    m_paletteAction[1]
        = makeAction("actionShowOldPalette", tr("Energy palette"), ":/images/icons/one_finger.svg", true);
    m_paletteAction[2] = makeAction("actionShowNewPalette", tr("Contrast palette"),
                                    ":/images/icons/one_finger_newp.svg", true);
    m_paletteActions = new QActionGroup(this);
    m_paletteActions->setExclusive(true);
    for (int p = 0; p < 3; ++p) {
        m_paletteActions->addAction(m_paletteAction[p]);
        connect(m_paletteAction[p], &QAction::triggered, this, [this, p] { setPalette(p); });
    }

    // Page 0: the fingers.
    auto *fingersLayout = FingerWindows::newPage<QVBoxLayout>(m_stack, "FingersTab", "FingersTabLayout",
                                                              QMargins(8, 4, 8, 8));
    QWidget *fingersPage = fingersLayout->parentWidget();
    auto *fingersTop = new QGridLayout();
    fingersTop->setObjectName(QStringLiteral("FingersTopLayout"));
    fingersTop->setSpacing(4);
    fingersTop->setColumnStretch(0, 20);
    fingersTop->addWidget(FingerWindows::newHeading(fingersPage, "label_4", tr("Fingers")), 0, 0);
    QWidget *paletteSwitch
        = FingerWindows::newPaletteSwitch(fingersPage, m_paletteAction, "horizontalLayout", QSize(16, 16));
    fingersTop->addWidget(paletteSwitch, 0, 1);
    auto *fingersPicture
        = FingerWindows::newPictureButton(fingersPage, "FingersSaveAsPictureButton",
                                          ":/images/icons/image-outline.svg", tr("Save as picture"), 16);
    fingersTop->addWidget(fingersPicture, 0, 2);
    fingersLayout->addLayout(fingersTop);
    m_fingersGrid = new FingersGridWidget(fingersPage);
    m_fingersGrid->setObjectName(QStringLiteral("fingersGrid"));
    m_fingersGrid->setupTwoFingersGrid(FingerPanelReceiver(this, &ParametersWindow::fingerPanelClicked));
    fingersLayout->addWidget(m_fingersGrid, 1);
    m_stack->addWidget(fingersPage);

    // Page 1: the analysis bars.
    auto *analysisLayout = FingerWindows::newPage<QVBoxLayout>(m_stack, "AnalysisTab", "AnalysisTabLayout",
                                                               QMargins(8, 4, 8, 8));
    QWidget *analysisPage = analysisLayout->parentWidget();
    auto *analysisTop = new QGridLayout();
    analysisTop->setObjectName(QStringLiteral("AnalysisTopLayout"));
    analysisTop->setSpacing(4);
    analysisTop->setColumnStretch(0, 20);
    analysisTop->addWidget(
        FingerWindows::newHeading(analysisPage, "ParamsHeaderLabel", tr("Energy Scan Analysis")), 0, 0);
    auto *analysisPicture
        = FingerWindows::newPictureButton(analysisPage, "AnalysisSaveAsPictureButton",
                                          ":/images/icons/image-outline.svg", tr("Save as picture"), 16);
    analysisTop->addWidget(analysisPicture, 0, 1);
    analysisLayout->addLayout(analysisTop);
    m_analysisBars = new SEBContainerWidget(true, analysisPage);
    m_analysisBars->setObjectName(QStringLiteral("analysisBars"));
    hideFullScanBars();
    analysisLayout->addWidget(m_analysisBars, 1);
    m_stack->addWidget(analysisPage);
    m_stack->setCurrentIndex(0);

    connect(fingersPicture, &QToolButton::clicked, this,
            &ParametersWindow::on_FingersSaveAsPictureButton_clicked);
    connect(analysisPicture, &QToolButton::clicked, this,
            &ParametersWindow::on_AnalysisSaveAsPictureButton_clicked);
}

void ParametersWindow::hideFullScanBars()
{
    for (int bar = 2; bar < 5; ++bar)
        m_analysisBars->setVisibleWidget(bar, false);
}

QWidget *ParametersWindow::getToolbarWidget() const
{
    return m_toolBar;
}

QString ParametersWindow::defaultName(const QString &extension, const QString &suffix) const
{
    return document() ? document()->defaultSaveFileName(extension, suffix) : QString();
}

void ParametersWindow::setPalette(int palette)
{
    for (FingerPanel *panel : m_fingersGrid->getPanels())
        panel->setShowImagePalette(palette);
}

bool ParametersWindow::loadFile(DataFile *file)
{
    if (!ExpWindow::loadFile(file))
        return false;
    if (file->isOffline()) {
        m_actionFingers->setVisible(m_fingersGrid->loadFromOfflineString(file->offlineDataString(), 0));
        m_actionParameters->setVisible(false);
    } else {
        m_actionFingers->setVisible(m_fingersGrid->load(file, false));
        m_analysisBars->reset();
        m_actionParameters->setVisible(m_analysisBars->load(file, defaultName(QString(), QString()), false));
        // Loading shows every bar that holds a value; a stress test is judged by stress and energy.
        hideFullScanBars();
    }
    m_actionExport->setVisible(m_actionParameters->isVisible() && m_actionFingers->isVisible());
    m_stack->setVisible(activateFirstvisibleAction(m_pageActions->actions(), true));
    correctToolBar(m_toolBar, true);
    return true;
}

void ParametersWindow::on_actionParameters_triggered()
{
    m_stack->setCurrentIndex(1);
}

void ParametersWindow::on_actionFingers_triggered()
{
    m_stack->setCurrentIndex(0);
}

void ParametersWindow::fingerPanelClicked(FingerType::Type finger)
{
    if (!document())
        return;
    const FingerParam *record = document()->fingerParams(false)->get(finger);
    if (!record)
        return;
    const QVector<FingerPanel *> panels = m_fingersGrid->getPanels();
    const int palette = panels.isEmpty() ? int(PALETTE_NEW) : panels.first()->showImagePalette();
    ViewFingerWindow::showFingerWindow(record, -1, defaultName(QString(), QString()), false,
                                       ImagePaletteOptions(palette));
}

void ParametersWindow::on_actionExport_to_CSV_triggered()
{
    if (!document())
        return;
    QString path;
    QSharedPointer<BaseOutFile> file
        = FingerWindows::openExportFile(this, defaultName(QStringLiteral("csv"), tr("(parameters)")), &path);
    if (!file)
        return;
    document()->exportSingleStressTest(file);
    FingerWindows::finishOutFile(this, *file, path);
}

void ParametersWindow::on_AnalysisSaveAsPictureButton_clicked()
{
    const QString name = getSaveFileName(this, tr("Save as picture"),
                                         defaultName(QStringLiteral("png"), tr("(energy scan analysis)")),
                                         tr("PNG files (*.png)"));
    if (name.isEmpty())
        return;
    FingerWindows::savePicture(this, m_analysisBars->getAsPicture(QSize(-1, -1), 1.0, false), name);
}

void ParametersWindow::on_FingersSaveAsPictureButton_clicked()
{
    const QString name
        = getSaveFileName(this, tr("Save as picture"), defaultName(QStringLiteral("png"), tr("(fingers)")),
                          tr("PNG files (*.png)"));
    if (name.isEmpty())
        return;
    // Nothing to write without pictures; otherwise a file that cannot be written is reported.
    const QVector<FingerPanel *> panels = m_fingersGrid->getPanels();
    if (std::all_of(panels.begin(), panels.end(), [](FingerPanel *panel) { return panel->isEmptyImage(); }))
        return;
    if (!m_fingersGrid->saveAsPicture(name, false))
        FingerWindows::reportWriteFailure(this, name);
}
