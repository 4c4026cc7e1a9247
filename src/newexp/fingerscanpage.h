#pragma once

// The capture page of a full scan (ten fingers) or of a stress scan (the two ring fingers): the
// grid of finger panels, the prompt naming the finger to scan and the list of fingers whose
// images were refused.
//
// Threads: GUI thread only.

#include "capturepage.h"

class FingerScanPage : public CapturePage
{
    Q_OBJECT

public:
    // kind: FULL_SCAN or STRESSTEST_SCAN.
    FingerScanPage(Scanner *scanner, const CapturePageSetup &setup, QWidget *parent);

    FingersGridWidget *grid() const override { return m_grid; }

private:
    void updateAnalyzeState() override;
    void prepareScan() override;
    void showImage(int index) override;
    void followErrorFingers();
    void followCurrentFinger();
    void chooseFinger(FingerType::Type finger);

    QLabel *m_errorFingers = nullptr;
    FingersGridWidget *m_grid = nullptr;
};
