#include "medwindow.h"

#include "lineplotwidget.h"
#include "meditationdatatext.h"
#include "monstatwindow.h"
#include "multiplotwidget.h"

#include <QAction>
#include <QCoreApplication>

#include <algorithm>

namespace {
const QString MedEntropyName = QStringLiteral("plotm");

// The form is the environment window's; its texts are this window's own, so that a language can
// word them for a meditation.
struct MedFormText
{
    const char *action;
    const char *text;
    const char *toolTip;
};
const MedFormText MedFormTexts[] = {
    { "actionSave_as_picture", QT_TRANSLATE_NOOP("MedWindow", "Save as picture"),
      QT_TRANSLATE_NOOP("MedWindow", "Save as picture") },
    { "actionEdit_labels", QT_TRANSLATE_NOOP("MedWindow", "Edit labels"), nullptr },
    { "actionCut", QT_TRANSLATE_NOOP("MedWindow", "Cut"), nullptr },
    { "actionPrint", QT_TRANSLATE_NOOP("MedWindow", "Print all"), nullptr },
    { "actionZoomIn", QT_TRANSLATE_NOOP("MedWindow", "Zoom in"),
      QT_TRANSLATE_NOOP("MedWindow", "Increase X scale") },
    { "actionZoomOut", QT_TRANSLATE_NOOP("MedWindow", "Zoom out"),
      QT_TRANSLATE_NOOP("MedWindow", "Decrease X scale") },
    { "actionTo_begin", QT_TRANSLATE_NOOP("MedWindow", "To begin"), nullptr },
    { "actionTo_end", QT_TRANSLATE_NOOP("MedWindow", "To end"), nullptr },
    { "actionPrevious", QT_TRANSLATE_NOOP("MedWindow", "Previous"), nullptr },
    { "actionNext", QT_TRANSLATE_NOOP("MedWindow", "Next"), nullptr },
    { "actionExport_to_CSV", QT_TRANSLATE_NOOP("MedWindow", "Export"),
      QT_TRANSLATE_NOOP("MedWindow", "Export") },
    { "actionSave_selected", QT_TRANSLATE_NOOP("MedWindow", "Save selected"),
      QT_TRANSLATE_NOOP("MedWindow", "Save selected to new file") },
    { "actionUndo", QT_TRANSLATE_NOOP("MedWindow", "Undo"), nullptr },
    { "actionZoomInVertical", QT_TRANSLATE_NOOP("MedWindow", "Zoom in"),
      QT_TRANSLATE_NOOP("MedWindow", "Increase Y scale") },
    { "actionZoomOutVertical", QT_TRANSLATE_NOOP("MedWindow", "Zoom out"),
      QT_TRANSLATE_NOOP("MedWindow", "Decrease Y scale") },
    { "actionPrintSelected", QT_TRANSLATE_NOOP("MedWindow", "Print selected"),
      QT_TRANSLATE_NOOP("MedWindow", "Print selected") },
    { "actionStatistics", QT_TRANSLATE_NOOP("MedWindow", "Statistics"), nullptr },
};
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
    : RecordingWindow(parent, viewer, QStringLiteral("meddata"), Kind::Meditation, "MedWindow")
{
    setUpWindow();
    setObjectName(QStringLiteral("MedWindow"));
    setWindowTitle(QCoreApplication::translate("MedWindow", "[*]"));
    for (const MedFormText &entry : MedFormTexts) {
        auto *action = findChild<QAction *>(QString::fromLatin1(entry.action));
        if (!action)
            continue;
        action->setText(QCoreApplication::translate("MedWindow", entry.text));
        if (entry.toolTip)
            action->setToolTip(QCoreApplication::translate("MedWindow", entry.toolTip));
    }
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
