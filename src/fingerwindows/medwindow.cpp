#include "medwindow.h"

#include "lineplotwidget.h"
#include "meditationdatatext.h"
#include "monstatwindow.h"
#include "multiplotwidget.h"
#include "ui_medwindow.h"

#include <QAction>

#include <algorithm>

namespace {
const QString MedEntropyName = QStringLiteral("plotm");
const QString MedMidAreaName = QStringLiteral("plotmids");
// The texts of the shared recording window, worded in this window's own context.
[[maybe_unused]] const char *const MedRecordingTexts[] = {
    QT_TRANSLATE_NOOP("MedWindow", "Print"),
    QT_TRANSLATE_NOOP("MedWindow", "View"),
    QT_TRANSLATE_NOOP("MedWindow", "Question"),
    QT_TRANSLATE_NOOP("MedWindow", "Cut selected ?"),
    QT_TRANSLATE_NOOP("MedWindow", "Save as picture"),
    QT_TRANSLATE_NOOP("MedWindow", "PNG files (*.png)"),
    QT_TRANSLATE_NOOP("MedWindow", "Could not write the file %1."),
    QT_TRANSLATE_NOOP("MedWindow", "Export"),
    QT_TRANSLATE_NOOP("MedWindow", "The file has been modified.\nDo you want to save your changes?"),
    QT_TRANSLATE_NOOP("MedWindow",
                      "The changes could not be saved. The window stays open so that they are not lost."),
};

// The selected data set of the first plot named saveName that is stored in the scan file (derived
// ones when stored is false); null when there is none.
const QVector<LinePlotValue> *medSeries(const MultiPlotWidget *stack, const QString &saveName, bool stored)
{
    for (int i = 0; i < stack->plotCount(); ++i) {
        const PlotInfo &info = stack->plotInfo(i);
        if (info.saveName == saveName && info.isDerived() != stored)
            return info.plot->getSelectedValuesArray();
    }
    return nullptr;
}
} // namespace

MedWindow::MedWindow(QWidget *parent, QWidget *viewer)
    : RecordingWindow(parent, viewer, QStringLiteral("meddata"), "MedWindow")
    , ui(std::make_unique<Ui_MedWindow>())
{
    ui->setupUi(this);
    setUpWindow(formObjects(*ui));
    plots->loadFromConfig(QStringLiteral("plots"));
    // Whatever the settings hold, a meditation opens on its entropy.
    plots->setVisibleAll(false, true);
    plots->setVisiblePlot(MedMidAreaName, false, true);
    plots->setVisiblePlot(MedEntropyName, true, true);
    updateNavigation();
}

MedWindow::~MedWindow() = default;

QString MedWindow::getUpdatedDataToServer() const
{
    if (plots->plotCount() < 2)
        return QString();
    const QVector<LinePlotValue> *area = plots->plotInfo(0).plot->getSelectedValuesArray();
    const QVector<LinePlotValue> *intensity = plots->plotInfo(1).plot->getSelectedValuesArray();
    // The stored entropy is what the scan file keeps after a cut; the one computed from area and
    // intensity stands in only for a recording that stores none.
    const QVector<LinePlotValue> *entropy = medSeries(plots, MedEntropyName, true);
    if (!entropy || entropy->isEmpty())
        entropy = medSeries(plots, MedEntropyName, false);
    if (!area || !intensity || !entropy)
        return QString();
    return meditationDataText(*area, *intensity, *entropy);
}

void MedWindow::documentLoaded(DataFile *)
{
    // Labels belong to the sample in every plot. A stored entropy series may come without them
    // (the recording labels area and intensity), and it is the plot shown: give it the area's.
    const QVector<LinePlotValue> *area = plots->plotInfo(0).plot->getSelectedValuesArray();
    if (!area)
        return;
    for (int i = 0; i < area->size(); ++i)
        if (!area->at(i).label.isEmpty())
            plots->addLabelToSelected(area->at(i).label, i);
}

void MedWindow::fillStatistics(MonStatwindow &statistics)
{
    statistics.plots->createMedPlots();
    statistics.plots->assign(plots);
    statistics.plots->loadFromConfig(QStringLiteral("plots"));
    statistics.plots->clearSelection(true);
    if (auto *calculate = statistics.findChild<QAction *>(QStringLiteral("actionCalculate")))
        calculate->setEnabled(statistics.plots->getNumLabelsFromSelected() > 1);
    const int count = std::min(plots->plotCount(), statistics.plots->plotCount());
    for (int i = 0; i < count; ++i)
        statistics.plots->setVisiblePlot(i, plots->plotInfo(i).action->isChecked(), true);
}

void MedWindow::preparePlotStack(MultiPlotWidget *stack) const
{
    stack->createMedPlots();
}

QString MedWindow::defaultBaseName() const
{
    return QStringLiteral("meditation");
}
