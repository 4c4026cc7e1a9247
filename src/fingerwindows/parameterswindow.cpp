/*
 * Assembles the stress and energy bars and the finger pictures once in the constructor; each
 * loadFile then refills them and decides which page actions the toolbar offers. Exclusive action
 * groups drive pages and palettes, and every page handler just switches the stacked widget. No
 * member holds the current palette: setPalette gives it to all panels, and whoever needs it asks
 * the first panel. Exports and finger clicks work from the loaded document and do nothing without
 * one.
 */
#include "parameterswindow.h"

#include "accountwindows.h"
#include "appconfig.h"
#include "baseoutfile.h"
#include "datafile.h"
#include "doubleclickfilter.h"
#include "fingerpanel.h"
#include "fingerparams.h"
#include "fingersgridwidget.h"
#include "fingerwindowsupport.h"
#include "sebcontainerwidget.h"
#include "ui_parameterswindow.h"
#include "utilsgui.h"
#include "viewfingerwindow.h"

#include <QAction>
#include <QActionGroup>

#include <algorithm>

namespace {

const QString kParamsPaletteKey = QStringLiteral("viewParams/palette");

} // namespace

ParametersWindow::ParametersWindow(QWidget *parent, QWidget *viewer)
    : ExpWindow(parent, viewer)
    , ui(std::make_unique<Ui_ParametersWindow>())
{
    FingerWindows::initResources();
    ui->setupUi(this);
    correctToolBar(ui->mainToolBar, true);

    m_pageActions = new QActionGroup(this);
    m_pageActions->setExclusive(true);
    m_pageActions->addAction(ui->actionParameters);
    m_pageActions->addAction(ui->actionFingers);

    m_fingersGrid = new FingersGridWidget(ui->FingersTab);
    m_fingersGrid->setObjectName(QStringLiteral("fingersGrid"));
    // Each panel's click arrives in fingerPanelClicked with the panel's finger, so one slot serves
    // both pictures.
    m_fingersGrid->setupTwoFingersGrid(FingerPanelReceiver(this, &ParametersWindow::fingerPanelClicked));
    // A click opens the finger's window; a double click opens no second one.
    for (FingerPanel *panel : m_fingersGrid->getPanels())
        DoubleClickFilter::install(panel, &FingerPanel::clicked);
    ui->FingersTabLayout->addWidget(m_fingersGrid, 1);

    m_paletteActions = new QActionGroup(this);
    m_paletteActions->setExclusive(true);
    // The stored palette number is used below as an index into this array, so its order has to
    // follow the numeric order of the PALETTE_ constants. The buttons are paired with the actions
    // by position.
    QAction *const paletteActions[]
        = { ui->actionShowOriginalImage, ui->actionShowOldPalette, ui->actionShowNewPalette };
    QToolButton *const paletteButtons[]
        = { ui->ShowOriginalImageButton, ui->ShowOldPaletteButton, ui->ShowNewPaletteButton };
    for (int p = 0; p < 3; ++p) {
        m_paletteActions->addAction(paletteActions[p]);
        paletteButtons[p]->setDefaultAction(paletteActions[p]);
    }

    // The setting may hold any number. One outside the known range would read past the action
    // array, so it falls back to the new palette.
    int palette = AppConfig::instance()->intValue(kParamsPaletteKey, PALETTE_NEW);
    if (palette < PALETTE_GREY || palette > PALETTE_NEW)
        palette = PALETTE_NEW;
    // setChecked only moves the tick and does not emit triggered, so the panels need the explicit
    // setPalette call that follows.
    paletteActions[palette]->setChecked(true);
    setPalette(palette);

    m_analysisBars = new SEBContainerWidget(true, ui->AnalysisTab);
    m_analysisBars->setObjectName(QStringLiteral("analysisBars"));
    hideFullScanBars();
    ui->AnalysisTabLayout->addWidget(m_analysisBars, 1);
}

ParametersWindow::~ParametersWindow()
{
    // The body runs before QWidget deletes its children, so the panels can still be asked. The
    // first one speaks for all.
    const QVector<FingerPanel *> panels = m_fingersGrid->getPanels();
    if (!panels.isEmpty())
        AppConfig::instance()->setValue(kParamsPaletteKey, panels.first()->showImagePalette());
}

// Hides bars 2, 3 and 4, leaving 0 and 1. It has to run again after every load of the bars, which
// can show them anew.
void ParametersWindow::hideFullScanBars()
{
    for (int bar = 2; bar < 5; ++bar)
        m_analysisBars->setVisibleWidget(bar, false);
}

QToolBar *ParametersWindow::getToolbarWidget() const
{
    return ui->mainToolBar;
}

QString ParametersWindow::defaultName(const QString &extension, const QString &suffix) const
{
    return dataFile ? dataFile->defaultSaveFileName(extension, suffix) : QString();
}

void ParametersWindow::setPalette(int palette)
{
    for (FingerPanel *panel : m_fingersGrid->getPanels())
        panel->setShowImagePalette(palette);
}

bool ParametersWindow::loadFile(DataFile *file)
{
    // The base class has to accept the document first; on failure the pages and actions stay as
    // they were.
    if (!ExpWindow::loadFile(file))
        return false;
    // An offline scan fills only the pictures, from its data string, so the bars page is
    // withdrawn.
    if (file->isOffline()) {
        ui->actionFingers->setVisible(m_fingersGrid->loadFromOfflineString(file->offlineDataString(), 0));
        ui->actionParameters->setVisible(false);
    } else {
        ui->actionFingers->setVisible(m_fingersGrid->load(file, false));
        // The window is used for one scan after another, so the bars are cleared before new values
        // go in.
        m_analysisBars->reset();
        ui->actionParameters->setVisible(
            m_analysisBars->load(file, defaultName(QString(), QString()), false));
        // Loading shows every bar that holds a value; a stress test is judged by stress and energy.
        hideFullScanBars();
    }
    // Requires both pages, so an offline scan, whose parameters action is hidden above, offers no
    // export.
    ui->actionExport_to_CSV->setVisible(ui->actionParameters->isVisible() && ui->actionFingers->isVisible());
    // Runs after all visibility decisions, since it picks among the visible page actions; its
    // result also decides whether the stack is shown.
    ui->stackedWidget->setVisible(activateFirstvisibleAction(m_pageActions->actions(), true));
    correctToolBar(ui->mainToolBar, true);
    return true;
}

void ParametersWindow::on_actionParameters_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->AnalysisTab);
}

void ParametersWindow::on_actionFingers_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->FingersTab);
}

void ParametersWindow::on_actionShowOriginalImage_triggered()
{
    setPalette(PALETTE_GREY);
}

void ParametersWindow::on_actionShowOldPalette_triggered()
{
    setPalette(PALETTE_OLD);
}

void ParametersWindow::on_actionShowNewPalette_triggered()
{
    setPalette(PALETTE_NEW);
}

void ParametersWindow::fingerPanelClicked(FingerType::Type finger)
{
    if (!dataFile)
        return;
    // A finger can lack a record, in which case the click opens nothing.
    const FingerParam *record = dataFile->fingerParams(false)->get(finger);
    if (!record)
        return;
    const QVector<FingerPanel *> panels = m_fingersGrid->getPanels();
    const int palette = panels.isEmpty() ? int(PALETTE_NEW) : panels.first()->showImagePalette();
    // Sector -1 selects "All sectors" in the new window, which also starts in the palette shown
    // here.
    AccountWindows::addOpenedFrom(ViewFingerWindow::showFingerWindow(record, -1,
                                                                     defaultName(QString(), QString()), false,
                                                                     ImagePaletteOptions(palette)),
                                  this);
}

void ParametersWindow::on_actionExport_to_CSV_triggered()
{
    if (!dataFile)
        return;
    QString path;
    QSharedPointer<BaseOutFile> file
        = FingerWindows::openExportFile(this, defaultName(QStringLiteral("csv"), tr("(parameters)")), &path);
    if (!file)
        return;
    dataFile->exportSingleStressTest(file);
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
    // all_of is true for an empty list too, so a grid without panels also ends here.
    if (std::all_of(panels.begin(), panels.end(), [](FingerPanel *panel) { return panel->isEmptyImage(); }))
        return;
    if (!m_fingersGrid->saveAsPicture(name, false))
        FingerWindows::reportWriteFailure(this, name);
}
