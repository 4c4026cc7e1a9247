/*
 * Connects scan kinds to the windows that show their results. The general registration runs first,
 * then come an opener for single fingers of a full scan, creators per scan kind in the default
 * factory, and the dialog that chooses what a finger export contains. No window is opened here;
 * the callbacks do that when they are called.
 */
#include "resultwindows.h"

#include "bawindow.h"
#include "dialogseam.h"
#include "energywindow.h"
#include "exportfingerparamsdialog.h"
#include "expwindowfactory.h"
#include "fingerresultwindows.h"
#include "fingerwindowsupport.h"
#include "monwindow.h"
#include "resultswindowfactory.h"
#include "viewfingerwindow.h"

#include <QDialog>

#include <memory>

void installResultWindows()
{
    registerResultsWindows();
    // A finger of a full scan opens in the finger view.
    EnergyWindow::setFingerWindowOpener([](const FingerParam *record, const QVector<int> &sectors,
                                           const QString &title, ImagePaletteOptions palette) -> QWidget * {
        return ViewFingerWindow::showFingerWindow(record, sectors, title, false, palette);
    });
    const std::shared_ptr<ExpWindowFactory> factory = ExpWindowFactory::defaultFactory();
    // The environment window starts with the area and intensity plots shown.
    factory->registerWindow(ExperimentTypes::ENVIRONMENT_SCAN, [](QWidget *viewer) -> ExpWindow * {
        return new MonWindow(nullptr, viewer, { 0, 1 });
    });
    factory->registerWindow(ExperimentTypes::BA_SCAN,
                            [](QWidget *viewer) -> ExpWindow * { return new BAWindow(nullptr, viewer); });
    // These kinds share one creator function, so each lambda keeps its own copy of kind; a
    // reference would dangle once the loop has moved on.
    for (const ExperimentTypes::Type kind :
         { ExperimentTypes::STRESSTEST_SCAN, ExperimentTypes::MEDITATION_SCAN,
           ExperimentTypes::ONEFINGER_SCAN }) {
        factory->registerWindow(kind,
                                [kind](QWidget *viewer) { return createFingerResultWindow(kind, viewer); });
    }

    FingerWindows::setFingerExportChooser(
        [](QWidget *parent, const QStringList &sectorNames, FingerWindows::FingerExportChoice *choice) {
            // The dialog lists the finger figures, which are loaded on first use.
            FingerWindows::fingerProperties();
            ExportFingerParamsDialog dialog(sectorNames, parent);
            if (DialogSeam::exec(&dialog) != QDialog::Accepted)
                return false;
            // Only an accepted dialog gets this far; after a cancel the caller's choice is left as
            // it was.
            choice->sectors = dialog.selectedSectors();
            choice->parameters = dialog.selectedParameters();
            return true;
        });
}
