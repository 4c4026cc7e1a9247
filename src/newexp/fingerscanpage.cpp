/*
 * Runs the scan pages that have one panel per finger, keeping the panels, the prompt and the error
 * line in step with the controller. The kind given to attach() decides which grid is built, and
 * later how a finger is mapped to a panel. Prompts, error texts and panel states change only while
 * this kind is current, whereas prepareScan() and showImage() make no such test, so their caller
 * has to choose the right page.
 */
#include "fingerscanpage.h"

#include "calcparams.h"
#include "fingerpanel.h"
#include "fingersgridwidget.h"
#include "fingertype.h"
#include "newexpwidget.h"
#include "scanner.h"

#include <QLabel>
#include <QVBoxLayout>

FingerScanPage::FingerScanPage(QWidget *parent)
    : CapturePage(parent)
{
}

void FingerScanPage::attach(Scanner *scanner, const CapturePageSetup &setup)
{
    // Comes first: it sets the kind, prefix, layout and panel receiver that the lines below read.
    attachControls(scanner, setup);
    m_errorFingers = control<QLabel>(namePrefix() + QStringLiteral("ErrorFingersLabel"));

    // The grid goes below the control row.
    m_grid = new FingersGridWidget(this);
    if (kind() == ExperimentTypes::FULL_SCAN) {
        m_grid->setupKestoGrid(m_panelReceiver);
        m_grid->setObjectName(QStringLiteral("TenFingersGrid"));
    } else {
        m_grid->setupTwoFingersGrid(m_panelReceiver);
        m_grid->setObjectName(QStringLiteral("TwoFingersGrid"));
    }
    // The stretch factor of 1 lets the grid take the spare height.
    m_layout->addWidget(m_grid, 1);
    // Edit buttons appear with the first image of a panel.
    m_grid->setEditing(false);
    m_errorFingers->hide();
    finishSetup();
}

void FingerScanPage::setPanelState(int index, FingerCheckState state)
{
    if (FingerPanel *panel = isCurrent() ? m_grid->findPanelByIndex(index) : nullptr)
        panel->setPanelState(state);
}

void FingerScanPage::followErrorFingers()
{
    if (!isCurrent())
        return;
    m_errorFingers->setText(m_scanner->errorFingersString());
    m_errorFingers->setVisible(m_scanner->isErrorFingers());
}

void FingerScanPage::followCurrentFinger()
{
    if (!isCurrent())
        return;
    const FingerType::Type finger = m_scanner->currentFinger();
    if (kind() == ExperimentTypes::FULL_SCAN)
        m_grid->setCurrentFinger(int(finger));
    else
        m_grid->setCurrentFinger(finger == FingerType::FINGER_4L ? 0 : 1);
    setPrompt(NewExpWidget::tr("Place your <b>%1</b> on the device lens and either press the spacebar or "
                               "click on <b>Scan</b>.")
                  .arg(FingerType::longName(finger)));
}

void FingerScanPage::updateAnalyzeState()
{
    // The base sets the buttons whichever kind is current; only the prompt is limited to this
    // page's own scan.
    CapturePage::updateAnalyzeState();
    if (m_scanner->canAnalyze() && isCurrent())
        setPrompt(NewExpWidget::tr("Scan complete. Please click <b>Analyze</b> to submit."));
}

void FingerScanPage::prepareScan()
{
    m_grid->setNoImage();
}

void FingerScanPage::showImage(int index)
{
    // The index only selects the panel. The record is the controller's current one, so this must
    // be called before the controller goes on to the next image.
    const std::shared_ptr<const CalcParams> record = m_scanner->fingerParameters();
    FingerPanel *panel = m_grid->getPanel(index);
    if (!panel || !record)
        return;
    showCapture(panel, *record);
}
