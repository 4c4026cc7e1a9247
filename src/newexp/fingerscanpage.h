#pragma once

// The capture page of a full scan (ten fingers) or of a stress scan (the two ring fingers): the
// grid of finger panels, the prompt naming the finger to scan and the list of fingers whose
// images were refused.
//
// Threads: GUI thread only.

#include "capturepage.h"
#include "fingercheckstate.h"

class FingerScanPage : public CapturePage
{
    Q_OBJECT

public:
    explicit FingerScanPage(QWidget *parent = nullptr);

    // Takes the page's controls from the form and adds the grid. setup.kind: FULL_SCAN or
    // STRESSTEST_SCAN. The grid's panels report their clicks and edit buttons to setup.panels.
    void attach(Scanner *scanner, const CapturePageSetup &setup);

    FingersGridWidget *grid() const override { return m_grid; }

    void updateAnalyzeState() override;
    void prepareScan() override;
    void showImage(int index) override;
    void followErrorFingers();
    void followCurrentFinger();
    // The verdict on the placement of the controller's image `index`, on its panel.
    void setPanelState(int index, FingerCheckState state);

private:
    QLabel *m_errorFingers = nullptr;
    FingersGridWidget *m_grid = nullptr;
};
