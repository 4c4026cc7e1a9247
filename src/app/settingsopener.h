#pragma once

// One run of the settings dialog for the main window: fills every control from the component
// that owns the preference (theme manager, engine, chakra chart, plot stack, stored tab orders),
// runs the dialog modally through the DialogSeam and, on OK, hands the values back in a fixed
// order. Cancel applies nothing. GUI thread only; an opener is used for one run.

#include "settingshost.h"

#include <memory>

class SettingsDialog;

class SettingsOpener
{
public:
    static constexpr const char *FullScanTabsKey = "viewFullScan/tabs";
    static constexpr const char *CompareTabsKey = "viewCompare/tabs";

    explicit SettingsOpener(SettingsHost &host);
    ~SettingsOpener();

    // True when the dialog was accepted and applied.
    bool run();

    // The two halves of run(), for callers that drive the dialog themselves.
    void fill(SettingsDialog &dialog);
    void apply(const SettingsDialog &dialog);

private:
    ChakraViewOptions *chakraOptions();
    PlotViewOptions *plotOptions();

    SettingsHost &m_host;
    // The chart the run reads from and applies to: the same one for both, though the run may
    // build windows (the comparison) with charts of their own in between.
    ChakraViewOptions *m_chakra = nullptr;
    std::unique_ptr<StoredChakraViewOptions> m_hiddenChakra;
    std::unique_ptr<StoredPlotViewOptions> m_hiddenPlots;
    std::unique_ptr<TabbedResultWindow> m_hiddenFullScan;
};
