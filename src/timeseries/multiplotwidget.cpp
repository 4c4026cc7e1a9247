/*
 * Stacks several line plots in one column and drives them together. Samples of area and intensity
 * go to the two plots found by their save names, and derived plots are then calculated from the
 * last values of those two. Settings, labels, scrolling and selection are passed to all entries of
 * m_plots, so the first entry can answer for shared settings, while scroll geometry is read from
 * the first visible plot. The checked state of an entry's action decides whether it is painted
 * into pictures and counted for the common label margin. The order of m_plots matters: the
 * measured plots must stand before the ones calculated from them.
 */
#include "multiplotwidget.h"

#include "appconfig.h"
#include "csvfile.h"
#include "datafile.h"
#include "datatable.h"
#include "drawingutils.h"
#include "excelfile.h"
#include "legendwidget.h"
#include "lineplotwidget.h"
#include "utilsgui.h"

#include <QAction>
#include <QDateTime>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantMap>

#include <algorithm>
#include <memory>

namespace {

// These names serve as lookup keys in m_plots, as data keys in the file and as the start of the
// "_visible" keys in the configuration. Changing one would make existing files and settings
// unreadable under the new name.
const QString MultiPlotAreaName = QStringLiteral("plots");
const QString MultiPlotIntensityName = QStringLiteral("plote");
const QString MultiPlotEntropyName = QStringLiteral("plotm");

} // namespace

MultiPlotWidget::MultiPlotWidget(QWidget *parent)
    : QWidget(parent)
    , m_boxLayout(new QVBoxLayout(this))
    , m_selectPlotsMenu(new QMenu(this))
{
    m_boxLayout->setContentsMargins(0, 0, 0, 0);
    m_boxLayout->setSpacing(0);
    // Area and intensity come first because addValues and load walk the list once. A derived plot
    // standing before them would be calculated from series that still lack the new sample or the
    // newly loaded set.
    createPlot(tr("Area"), tr("px"), MultiPlotAreaName, nullptr, true);
    createPlot(tr("Intensity"), tr("r.u."), MultiPlotIntensityName, nullptr, true);
    createPlot(tr("Energy"), tr("10E-2 J"), QStringLiteral("ploten"), plotEncalcfunction, true);
    createPlot(tr("Area deviation"), tr("px"), QStringLiteral("plotdev"), plotDevcalcfunction, true);
    createPlot(tr("Entropy"), tr("%"), MultiPlotEntropyName, plotEntropyCalcfunction, true);
}

// Builds a plot with its menu action and appends both as one entry. A null calcFunction is for a
// plot that gets its values directly; otherwise the function calculates them from the area and
// intensity series.
void MultiPlotWidget::createPlot(const QString &title, const QString &unit, const QString &saveName,
                                 LinePlotCalcFunction calcFunction, bool actionVisible)
{
    auto *plot = new LinePlotWidget(this);
    plot->setXAxisLabel(tr("Time"));
    plot->setYAxisLabel(unit.toUpper());
    plot->setTitle(title);
    plot->setScaleX(10);
    plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(plot, &LinePlotWidget::visibleAreaChanged, this, &MultiPlotWidget::onPlotVisibleAreaChanged);
    connect(plot, &LinePlotWidget::selectionChanged, this, &MultiPlotWidget::onPlotBlockSelectionChanged);
    connect(plot, &LinePlotWidget::rightClicked, this, &MultiPlotWidget::onRightClicked);
    // The plot asks for this margin when it needs it, so the plotting areas start at the same x
    // even when one plot has much wider value labels than another.
    plot->setValueLabelMarginSource([this](QPainter &painter) { return sharedLabelMargin(painter); });
    m_boxLayout->addWidget(plot);

    auto *action = new QAction(title, this);
    action->setVisible(actionVisible);
    action->setCheckable(true);
    action->setChecked(true);
    // The size before the append below is the index this entry will get: 0 for the first plot, 1
    // for the second. actionViewTriggered uses it to find the plot, so entries must not be
    // reordered or removed without renewing this number.
    action->setData(m_plots.size());
    connect(action, &QAction::triggered, this, &MultiPlotWidget::actionViewTriggered);
    m_selectPlotsMenu->addAction(action);

    PlotInfo info;
    info.title = title;
    info.saveName = saveName;
    info.action = action;
    info.plot = plot;
    info.calcFunction = calcFunction;
    m_plots.append(info);
}

void MultiPlotWidget::createMedPlots()
{
    createPlot(tr("Entropy"), tr("%"), MultiPlotEntropyName, nullptr, true);
    // False hides the menu entry alone. The action is still checked, so paintTo and
    // sharedLabelMargin count this plot like the others.
    createPlot(tr("Mid area"), tr("px"), QStringLiteral("plotmids"), plotMidAreaCalcFunction, false);
}

// Adds or replaces "startindex" and keeps the other entries of the previous state. A previous
// value that holds no map yields a map with this one entry.
QVariant MultiPlotWidget::entropyStart(int index, const QVariant &previous)
{
    QVariantMap map = previous.toMap();
    map.insert(QStringLiteral("startindex"), index);
    return map;
}

// Looks the plot up anew at each call, so callers get the series of the current last data set
// rather than a pointer kept from before. Null when there is no area plot.
const QVector<LinePlotValue> *MultiPlotWidget::areaSeries()
{
    const PlotInfo *info = searchBySaveName(MultiPlotAreaName);
    return info ? info->plot->getLastValuesArray() : nullptr;
}

const QVector<LinePlotValue> *MultiPlotWidget::intensitySeries()
{
    const PlotInfo *info = searchBySaveName(MultiPlotIntensityName);
    return info ? info->plot->getLastValuesArray() : nullptr;
}

void MultiPlotWidget::addNewPlotData(const QString &name)
{
    for (PlotInfo &info : m_plots)
        info.plot->addNewPlotData(name);
}

// Handles one sample for all plots. Derived plots receive no time of their own, just the two
// series and their calculation state. A plot that is neither derived nor named as area or
// intensity gets nothing here.
void MultiPlotWidget::addValues(double area, double intensity, quint32 time, bool scroll)
{
    for (PlotInfo &info : m_plots) {
        if (info.isDerived())
            info.plot->addValueWithFunction(areaSeries(), intensitySeries(), info.calcData, info.calcFunction,
                                            scroll);
        else if (info.saveName == MultiPlotAreaName)
            info.plot->addValue(area, time, scroll);
        else if (info.saveName == MultiPlotIntensityName)
            info.plot->addValue(intensity, time, scroll);
    }
}

// Makes the newest sample the start of the entropy calculation. With 25 values in the last set the
// start index is 24. The rest of the calculation state is kept.
void MultiPlotWidget::started()
{
    PlotInfo *info = searchBySaveName(MultiPlotEntropyName);
    if (!info)
        return;
    const LineDataSet *set = info->plot->getLastLineDataSet();
    if (!set)
        return;
    info->calcData = entropyStart(set->count() - 1, info->calcData);
}

void MultiPlotWidget::addLabel(const QString &text, int index)
{
    for (PlotInfo &info : m_plots)
        info.plot->addLabel(text, index, true);
}

void MultiPlotWidget::addPointsTo(int index, bool update, double fillValue)
{
    for (PlotInfo &info : m_plots)
        info.plot->addPointsTo(index, update, fillValue);
}

void MultiPlotWidget::addLabelToSelected(const QString &text, int index)
{
    for (PlotInfo &info : m_plots)
        info.plot->addLabelToSelected(text, index, true);
}

void MultiPlotWidget::clearAll()
{
    for (PlotInfo &info : m_plots) {
        // The state can hold an index into the values being erased, so it has to go with them.
        // reset() leaves it in place.
        info.calcData = QVariant();
        info.plot->clearAll(true);
    }
}

void MultiPlotWidget::reset()
{
    for (PlotInfo &info : m_plots)
        info.plot->reset(true);
}

bool MultiPlotWidget::load(const DataFile *file, const QString &group, const QString &name)
{
    if (!file)
        return false;
    // Both measured series are required, as derived plots may need them. Checking before the loop
    // means that a refused file leaves the plots untouched.
    if (file->stringData(group, MultiPlotAreaName, QString()).isEmpty()
        || file->stringData(group, MultiPlotIntensityName, QString()).isEmpty())
        return false;
    for (PlotInfo &info : m_plots) {
        // The state of an earlier set must not leak into the loaded one, so calculation begins
        // afresh, for entropy at index 0.
        info.calcData = info.saveName == MultiPlotEntropyName ? entropyStart(0) : QVariant();
        const QString text = file->stringData(group, info.saveName, QString());
        bool appended = false;
        // Stored values win over calculation, even for a derived plot. Without them a derived plot
        // is calculated from the area and intensity sets appended earlier in this loop.
        if (!text.isEmpty()) {
            info.plot->appendPlotDataFromString(name, text);
            appended = true;
        } else if (info.isDerived()) {
            info.plot->appendPlotDataWithFunction(name, areaSeries(), intensitySeries(), info.calcData,
                                                  info.calcFunction);
            appended = true;
        }
        // A plot that is not derived and has no stored text gets no new set, so its last set
        // belongs to an earlier load and must not take these comments. This is also how plots can
        // end up with different numbers of sets.
        if (appended) {
            info.plot->setDataSetComments(info.plot->getDataSetCount() - 1, file->comments());
        }
    }
    return true;
}

bool MultiPlotWidget::save(DataFile *file, const QString &group, bool selectedOnly) const
{
    for (const PlotInfo &info : m_plots) {
        // Derived values are left out because load calculates them again from the saved area and
        // intensity.
        if (info.isDerived())
            continue;
        // Stops at the first failure; plots handled before it have already been written to the
        // file object.
        if (!info.plot->save(file, group, info.saveName, selectedOnly))
            return false;
    }
    return true;
}

// Writes one data set as a block: a time column, a label column and then a column for each plot
// that has this set. The block starts at the left edge or right of what the table already holds.
void MultiPlotWidget::createTable(DataTable &table, int dataSet, bool appendRight, bool withName) const
{
    // Read once before writing, since the table grows with the cells. If it has 7 columns (time,
    // label and five plots), the new block starts at column 7.
    const int c0 = appendRight ? table.columnCount() : 0;
    QVector<const PlotInfo *> parts;
    for (const PlotInfo &info : m_plots)
        if (info.plot->getDataSet(dataSet))
            parts.append(&info);
    if (parts.isEmpty())
        return;
    // Rows are limited to the shortest series, because the loop below indexes all of them with the
    // same i. Counts of 120, 120 and 118 give 118 rows.
    int m = parts.constFirst()->plot->getDataSet(dataSet)->count();
    for (const PlotInfo *info : qAsConst(parts)) {
        const LineDataSet *set = info->plot->getDataSet(dataSet);
        // Written before the check for an empty series, so a set without values still shows its
        // name.
        if (withName)
            table.set(0, c0, set->name());
        m = std::min(m, set->count());
    }
    if (m == 0)
        return;
    // With a name in row 0, row 1 stays blank and the headings go to row 2. Without a name they go
    // to row 0.
    const int r0 = withName ? 2 : 0;
    const QVector<LinePlotValue> &first = parts.constFirst()->plot->getDataSet(dataSet)->points();
    // The time column is headed by the local date of the first sample, as the rows below carry the
    // time of day alone. Reading first[0] relies on m being above zero.
    table.set(
        r0, c0,
        QDateTime::fromSecsSinceEpoch(first[0].time).toLocalTime().toString(QStringLiteral("dd.MM.yyyy")));
    table.set(r0, c0 + 1, tr("Label"));
    for (int k = 0; k < parts.size(); ++k)
        table.set(r0, c0 + 2 + k, parts[k]->title);
    for (int i = 0; i < m; ++i) {
        const int row = r0 + 1 + i;
        table.set(
            row, c0,
            QDateTime::fromSecsSinceEpoch(first[i].time).toLocalTime().toString(QStringLiteral("hh:mm:ss")));
        table.set(row, c0 + 1, first[i].label);
        for (int k = 0; k < parts.size(); ++k) {
            const LinePlotValue &p = parts[k]->plot->getDataSet(dataSet)->points()[i];
            // Invalid points are written as 0.0, so in the table they look the same as a measured
            // zero.
            table.set(row, c0 + 2 + k, p.isValid() ? p.value : 0.0);
        }
    }
}

bool MultiPlotWidget::exportData(QWidget *parent, const QString &fileName, QString *failedFile)
{
    int n = 0;
    // Plots may hold different numbers of sets, so the largest count is taken; createTable leaves
    // out plots that lack a given set.
    for (const PlotInfo &info : qAsConst(m_plots))
        n = std::max(n, info.plot->getDataSetCount());
    if (m_plots.isEmpty() || n == 0)
        return false;
    std::shared_ptr<BaseOutFile> file;
    QString path;
    // Records the path for the caller and returns false, so it can end a return expression.
    const auto failed = [&path, failedFile] {
        if (failedFile)
            *failedFile = path;
        return false;
    };
    // An empty path returns false without touching failedFile, which lets the caller tell this
    // case from a failure on a named file.
    if (!openOutFile<CSVFile, ExcelFile>(file, parent, fileName, &path))
        return path.isEmpty() ? false : failed();
    DataTable table(0, 0);
    // A single set is written without a name. Several are placed side by side, each under its
    // name.
    if (n == 1) {
        createTable(table, 0, false, false);
    } else {
        for (int j = 0; j < n; ++j)
            createTable(table, j, true, true);
    }
    *file << table;
    return file->finish() || failed();
}

void MultiPlotWidget::deleteSelectedBlock()
{
    // The flag is true for the last plot alone, when the other plots have already dropped their
    // blocks.
    for (int i = 0; i < m_plots.size(); ++i)
        m_plots[i].plot->deleteSelectedBlock(i == m_plots.size() - 1);
    // Derived plots are calculated again from the shortened series, as their values may depend on
    // samples that are now gone.
    recalcGraphs();
}

void MultiPlotWidget::deleteUnselected(bool notify)
{
    // The notify flag reaches just the last plot, so a listener is not called while some plots
    // still hold the old data.
    for (int i = 0; i < m_plots.size(); ++i)
        m_plots[i].plot->deleteUnselected(notify && i == m_plots.size() - 1);
}

void MultiPlotWidget::clearSelection(bool notify)
{
    for (int i = 0; i < m_plots.size(); ++i)
        m_plots[i].plot->clearSelection(notify && i == m_plots.size() - 1);
}

void MultiPlotWidget::undo()
{
    // Derived plots are skipped because recalcGraphs rebuilds them from the restored series.
    for (PlotInfo &info : m_plots)
        if (!info.isDerived())
            info.plot->undo();
    recalcGraphs();
}

// Rebuilds the last data set of the derived plots; earlier sets stay as they are. Entropy starts
// again at index 0, replacing a start set by started().
void MultiPlotWidget::recalcGraphs()
{
    for (PlotInfo &info : m_plots) {
        if (!info.isDerived())
            continue;
        info.calcData = info.saveName == MultiPlotEntropyName ? entropyStart(0) : QVariant();
        info.plot->setLastPlotDataWithFunction(areaSeries(), intensitySeries(), info.calcData,
                                               info.calcFunction, true);
    }
}

// Asking the first plot is enough because onPlotBlockSelectionChanged copies a selection to all
// plots.
bool MultiPlotWidget::isBlockSelected() const
{
    return !m_plots.isEmpty() && m_plots.constFirst().plot->isBlockSelected();
}

int MultiPlotWidget::getNumLabelsFromSelected() const
{
    return m_plots.isEmpty() ? 0 : m_plots.constFirst().plot->getNumLabelsFromSelected();
}

QString MultiPlotWidget::getLabelFromSelected(int index)
{
    const PlotInfo *info = findFirstVisible();
    return info ? info->plot->getLabelFromSelected(index) : QString("");
}

// Seconds from the selected value at position from to the last selected one. Returns 0 when
// nothing is selected or from lies outside the selection.
int MultiPlotWidget::getSelectedExpLength(int from) const
{
    if (m_plots.isEmpty())
        return 0;
    const QVector<LinePlotValue> *values = m_plots.constFirst().plot->getSelectedValuesArray();
    if (!values || values->isEmpty() || from < 0 || from >= values->size())
        return 0;
    // Widened before subtracting, so times that run backwards give a negative number instead of
    // wrapping to a huge one. Times 1000 and 1090 give 90.
    return int(qint64(values->constLast().time) - values->at(from).time);
}

void MultiPlotWidget::setScaleX(int scale)
{
    for (PlotInfo &info : m_plots)
        info.plot->setScaleX(scale);
}

void MultiPlotWidget::incScaleX(int max)
{
    for (PlotInfo &info : m_plots)
        info.plot->incScaleX(max);
}

void MultiPlotWidget::decScaleX()
{
    for (PlotInfo &info : m_plots)
        info.plot->decScaleX();
}

void MultiPlotWidget::incScaleY(int max)
{
    for (PlotInfo &info : m_plots)
        info.plot->incScaleY(max);
}

void MultiPlotWidget::decScaleY()
{
    for (PlotInfo &info : m_plots)
        info.plot->decScaleY();
}

void MultiPlotWidget::setViewPositionX(int x, bool clamp)
{
    for (PlotInfo &info : m_plots)
        info.plot->setViewPositionX(x, clamp);
}

int MultiPlotWidget::getScaleX() const
{
    return m_plots.isEmpty() ? 0 : m_plots.constFirst().plot->getScaleX();
}

int MultiPlotWidget::getScaleY() const
{
    return m_plots.isEmpty() ? 0 : m_plots.constFirst().plot->getScaleY();
}

int MultiPlotWidget::getMaxValuesCount() const
{
    return m_plots.isEmpty() ? 0 : m_plots.constFirst().plot->getMaxValuesCount();
}

int MultiPlotWidget::getViewPositionX()
{
    // A hidden plot is not painted, so its position and rectangles can be out of date; a visible
    // one is asked instead.
    const PlotInfo *info = findFirstVisible();
    return info ? info->plot->getViewPositionX() : 0;
}

int MultiPlotWidget::getTotalWidth()
{
    const PlotInfo *info = findFirstVisible();
    return info ? info->plot->getGraphRect().width() : 0;
}

int MultiPlotWidget::getOnePageWidth()
{
    const PlotInfo *info = findFirstVisible();
    return info ? info->plot->getViewRect().width() : 0;
}

void MultiPlotWidget::scrollToPoint(int index)
{
    const PlotInfo *info = findFirstVisible();
    if (!info)
        return;
    // The sample step is left by painting, hence the visible plot. Sample 30 at a step of 10
    // pixels scrolls to x = 300, which the plots are told to clamp.
    const int x = index * info->plot->getPointStep();
    for (PlotInfo &plot : m_plots)
        plot.plot->setViewPositionX(x, true);
}

PlotInfo *MultiPlotWidget::findFirstVisible()
{
    // isVisible is also false while this widget or its window is hidden. The result is then null
    // even if plots are checked, and callers must handle that.
    for (PlotInfo &info : m_plots)
        if (info.plot->isVisible())
            return &info;
    return nullptr;
}

PlotInfo *MultiPlotWidget::searchBySaveName(const QString &saveName)
{
    for (PlotInfo &info : m_plots)
        if (info.saveName == saveName)
            return &info;
    return nullptr;
}

void MultiPlotWidget::setVisiblePlot(int index, bool visible, bool noFallback)
{
    if (index < 0 || index >= m_plots.size())
        return;
    PlotInfo &info = m_plots[index];
    // setChecked does not emit triggered, so this does not lead back into actionViewTriggered.
    info.action->setChecked(visible);
    info.plot->setVisible(visible);
    if (noFallback)
        return;
    // Keeps at least one plot on screen: hiding the last visible one brings it straight back. The
    // isVisible test is needed because in a hidden window no plot counts as visible, and plots
    // would be switched on again by mistake.
    if (!findFirstVisible() && isVisible()) {
        info.plot->setVisible(true);
        info.action->setChecked(true);
    }
}

void MultiPlotWidget::setVisiblePlot(const QString &saveName, bool visible, bool noFallback)
{
    for (int i = 0; i < m_plots.size(); ++i) {
        if (m_plots[i].saveName == saveName) {
            setVisiblePlot(i, visible, noFallback);
            return;
        }
    }
}

void MultiPlotWidget::setVisibleAll(bool visible, bool noFallback)
{
    // With fallback on and five plots shown, hiding all leaves the fifth, since it is the one that
    // finds no other visible plot.
    for (int i = 0; i < m_plots.size(); ++i)
        setVisiblePlot(i, visible, noFallback);
}

void MultiPlotWidget::setShowAsBars(bool on)
{
    for (PlotInfo &info : m_plots)
        info.plot->setShowAsBars(on);
}

bool MultiPlotWidget::getShowAsBars() const
{
    return !m_plots.isEmpty() && m_plots.constFirst().plot->getShowAsBars();
}

void MultiPlotWidget::setShowCalcValues(bool on)
{
    for (PlotInfo &info : m_plots)
        info.plot->setShowCalcValues(on);
}

void MultiPlotWidget::setCanMouseSelect(bool on)
{
    for (PlotInfo &info : m_plots)
        info.plot->setCanMouseSelect(on);
}

void MultiPlotWidget::setShowSeconds(bool on)
{
    for (PlotInfo &info : m_plots)
        info.plot->setShowSeconds(on);
}

bool MultiPlotWidget::getShowSeconds() const
{
    return !m_plots.isEmpty() && m_plots.constFirst().plot->getShowSeconds();
}

void MultiPlotWidget::setShowPoints(bool on)
{
    for (PlotInfo &info : m_plots)
        info.plot->setShowPoints(on);
}

bool MultiPlotWidget::getShowPoints() const
{
    return !m_plots.isEmpty() && m_plots.constFirst().plot->getShowPoints();
}

void MultiPlotWidget::setLabelColor(const QColor &color)
{
    for (PlotInfo &info : m_plots)
        info.plot->setLabelColor(color);
}

QColor MultiPlotWidget::getLabelColor() const
{
    return m_plots.isEmpty() ? QColor(Qt::black) : m_plots.constFirst().plot->getLabelColor();
}

void MultiPlotWidget::setBlockColor(const QColor &color)
{
    for (PlotInfo &info : m_plots)
        info.plot->setBlockColor(color);
}

QColor MultiPlotWidget::getBlockColor() const
{
    return m_plots.isEmpty() ? QColor(Qt::black) : m_plots.constFirst().plot->getBlockColor();
}

void MultiPlotWidget::setFontSize(int size)
{
    for (PlotInfo &info : m_plots)
        info.plot->setFontSize(size);
}

int MultiPlotWidget::getFontSize() const
{
    return m_plots.isEmpty() ? 0 : m_plots.constFirst().plot->getFontSize();
}

void MultiPlotWidget::setGraduation(int n)
{
    for (PlotInfo &info : m_plots)
        info.plot->setGraduation(n);
}

int MultiPlotWidget::getGraduation() const
{
    return m_plots.isEmpty() ? 0 : m_plots.constFirst().plot->getGraduation();
}

void MultiPlotWidget::setPrecission(int n)
{
    for (PlotInfo &info : m_plots)
        info.plot->setPrecission(n);
}

int MultiPlotWidget::getPrecission() const
{
    return m_plots.isEmpty() ? 0 : m_plots.constFirst().plot->getPrecission();
}

void MultiPlotWidget::setLegendWidget(LegendWidget *legend)
{
    for (PlotInfo &info : m_plots)
        info.plot->setLegendWidget(legend);
}

void MultiPlotWidget::prepareAll()
{
    if (!m_plots.isEmpty())
        m_plots.constFirst().plot->prepareAll();
}

void MultiPlotWidget::loadFromConfig(const QString &group)
{
    for (PlotInfo &info : m_plots)
        info.plot->loadFromConfig(group);
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    for (PlotInfo &info : m_plots) {
        // Without a stored value the present state of the action is kept.
        const bool visible
            = config->boolValue(info.saveName + QStringLiteral("_visible"), info.action->isChecked());
        info.action->setChecked(visible);
        // Set directly rather than through setVisiblePlot, so a configuration with all plots
        // switched off is applied as stored.
        info.plot->setVisible(visible);
    }
    config->endGroup();
}

void MultiPlotWidget::saveToConfig(const QString &group) const
{
    if (m_plots.isEmpty())
        return;
    // The plots share these settings, so one copy is written, and loadFromConfig hands the same
    // group to all of them.
    m_plots.constFirst().plot->saveToConfig(group);
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    // The checked state is stored rather than isVisible, which would be false for all plots when
    // the window is already hidden.
    for (const PlotInfo &info : m_plots)
        config->setValue(info.saveName + QStringLiteral("_visible"), info.action->isChecked());
    config->endGroup();
}

void MultiPlotWidget::paintTo(QPainter &painter, QRect rect, bool dark, bool printing)
{
    int n = 0;
    for (const PlotInfo &info : qAsConst(m_plots))
        n += info.action->isChecked();
    if (n == 0)
        return;
    // Checked plots get equal heights, rounded down: 1000 pixels for 3 plots give 333 each and
    // leave one row free at the bottom. The return above prevents a division by zero.
    const int h = rect.height() / n;
    int k = 0;
    for (PlotInfo &info : m_plots) {
        if (!info.action->isChecked())
            continue;
        info.plot->paintTo(painter, QRect(rect.left(), rect.top() + k * h, rect.width(), h), dark, printing);
        // Counts painted plots rather than list positions, so an unchecked plot leaves no gap.
        ++k;
    }
}

// Returns the widest label margin among the checked plots, measured with the given painter because
// text width depends on the device.
int MultiPlotWidget::sharedLabelMargin(QPainter &painter)
{
    int margin = 0;
    for (const PlotInfo &info : qAsConst(m_plots)) {
        if (info.action->isChecked())
            margin = std::max(margin, info.plot->valueLabelMargin(painter));
    }
    // On screen each plot paints on its own: when one plot's labels widen or narrow the margin,
    // the others are painted again with it.
    const QPaintDevice *device = painter.device();
    // Pictures and printers have margins of their own and must not disturb the remembered screen
    // value. Storing the new margin before asking for repaints ends the cycle: plots painted next
    // find it unchanged and request nothing more.
    if (device && device->devType() == QInternal::Widget && margin != m_screenLabelMargin) {
        m_screenLabelMargin = margin;
        for (const PlotInfo &info : qAsConst(m_plots)) {
            // The plot being painted is left out, as it receives the new margin from this very
            // call.
            if (info.plot != device)
                info.plot->update();
        }
    }
    return margin;
}

QPixmap MultiPlotWidget::getAsPicture(bool withComments)
{
    int n = 0;
    const PlotInfo *last = nullptr;
    for (const PlotInfo &info : qAsConst(m_plots)) {
        if (info.plot->isVisible()) {
            ++n;
            last = &info;
        }
    }
    // With no visible plot there is no size to use. The null pixmap also makes saveAsPicture
    // return false.
    if (!last)
        return QPixmap();
    // The last visible plot sets the size for all: three visible plots, with the last 200 pixels
    // high, give a picture 600 pixels high.
    QPixmap pixmap(last->plot->width(), n * last->plot->height());
    pixmap.fill(Qt::white);
    {
        // The painter lives in its own block so that painting has ended before the pixmap is
        // joined with the legend or returned.
        QPainter painter(&pixmap);
        paintTo(painter, QRect(0, 0, pixmap.width(), pixmap.height()), false, false);
    }
    if (LegendWidget *legend = last->plot->legendWidget()) {
        const QPixmap legendPicture = legend->getAsPicture(1.0, withComments);
        return joinPixmaps({ pixmap, legendPicture }, false, 10, Qt::white, Qt::AlignLeft | Qt::AlignTop);
    }
    return pixmap;
}

bool MultiPlotWidget::saveAsPicture(const QString &fileName, bool withComments)
{
    return getAsPicture(withComments).save(fileName, "PNG");
}

void MultiPlotWidget::assign(const MultiPlotWidget *other)
{
    // Entries are paired by position, so both widgets need the same number of plots; otherwise
    // nothing is copied.
    if (!other || other == this || m_plots.isEmpty() || m_plots.size() != other->m_plots.size())
        return;
    for (int i = 0; i < m_plots.size(); ++i) {
        PlotInfo &mine = m_plots[i];
        const PlotInfo &theirs = other->m_plots[i];
        mine.title = theirs.title;
        mine.saveName = theirs.saveName;
        mine.calcData = theirs.calcData;
        // The function goes along with its state, so derived plots here continue the calculation
        // the way the other widget would.
        mine.calcFunction = theirs.calcFunction;
        mine.action->setChecked(theirs.action->isChecked());
        mine.plot->assign(theirs.plot);
        mine.plot->setVisible(theirs.plot->isVisible());
    }
}

void MultiPlotWidget::onPlotVisibleAreaChanged(int positionx, int positiony, int totalwidth, int pagewidth)
{
    emit visibleAreaChanged(positionx, positiony, totalwidth, pagewidth);
}

void MultiPlotWidget::onPlotBlockSelectionChanged()
{
    // sender() is set only while a signal is being delivered. In a direct call it is null, so no
    // selection is copied and just the signal below is sent.
    auto *source = qobject_cast<LinePlotWidget *>(sender());
    if (source) {
        const int begin = source->getBlockBegin();
        const int end = source->getBlockEnd();
        for (PlotInfo &info : m_plots) {
            // Begin and end are read before the loop and given to all plots, so the same samples
            // are marked everywhere by the time selectionChanged goes out.
            info.plot->setBlockBegin(begin);
            info.plot->setBlockEnd(end);
        }
    }
    emit selectionChanged();
}

void MultiPlotWidget::actionViewTriggered()
{
    auto *action = qobject_cast<QAction *>(sender());
    // Qt has already switched the action when triggered arrives, so isChecked is the wanted state.
    // Fallback stays on, which keeps the user from hiding the last plot.
    if (action)
        setVisiblePlot(action->data().toInt(), action->isChecked(), false);
}

void MultiPlotWidget::onRightClicked(int idx)
{
    emit rightClicked(idx);
}
