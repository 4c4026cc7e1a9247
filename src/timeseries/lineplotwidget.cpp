/*
 * Shows several series in one scrollable plot and lets the mouse pan it, select a block of samples
 * and open the scale dialog. The series, view position, block and display options live in the
 * private object d; the widget changes them, asks for a repaint and emits signals. Painting runs
 * from paintEvent through paintTo into d, and the mouse handlers map pointer columns to samples
 * with the rectangles and step held there. Adding values, labelling, deleting and undoing act on
 * all series together, apart from the methods for the selected or last one. A legend, if attached,
 * lists the series in order and its current row chooses the selected one.
 */
#include "lineplotwidget.h"

#include "appconfig.h"
#include "colortable.h"
#include "datafile.h"
#include "dialogseam.h"
#include "legendwidget.h"
#include "lineplotgeometry.h"
#include "lineplotwidgetprivate.h"
#include "loneplotscaledialog.h"
#include "programcolors.h"
#include "thememanager.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDataStream>
#include <QDoubleSpinBox>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

LinePlotWidget::LinePlotWidget(QWidget *parent)
    : QFrame(parent)
    , d(std::make_unique<LinePlotWidgetPrivate>())
{
    setFrameShape(QFrame::NoFrame);
    setCursor(Qt::CrossCursor);
    reset(true);
}

// Defaulted here, where the header of the private class is included, because unique_ptr needs the
// complete type to delete it.
LinePlotWidget::~LinePlotWidget() = default;

// Ends a drag in progress: mouseMoveEvent acts only while m_selecting or m_panning is set, so
// moves that follow with the button still down change nothing.
void LinePlotWidget::resetMouseState()
{
    m_selecting = false;
    m_panning = false;
    m_lastMousePosition = QPoint(-1, -1);
}

// Empties the plot before it signals, so a slot that reads the block or the series sees the new
// state. Unlike clearAll it also empties the attached legend.
void LinePlotWidget::reset(bool notify)
{
    d->resetPlot();
    resetMouseState();
    if (notify)
        emit selectionChanged();
    update();
    if (m_legend)
        m_legend->clear();
}

void LinePlotWidget::clearAll(bool notify)
{
    d->clearAll();
    resetMouseState();
    if (notify)
        emit selectionChanged();
    update();
}

void LinePlotWidget::addNewPlotData(const QString &name)
{
    // The size is read before the append, so the colour number equals the index the new set will
    // have: 0 for the first set, 1 for the second.
    d->m_dataSets.append(LineDataSet(name, findSuitableColor(d->m_dataSets.size()), QString()));
    d->m_selectedPlotData = d->m_dataSets.size() - 1;
    update();
}

void LinePlotWidget::appendPlotDataFromString(const QString &name, const QString &text)
{
    d->m_dataSets.append(LineDataSet(name, findSuitableColor(d->m_dataSets.size()), QString()));
    d->m_selectedPlotData = d->m_dataSets.size() - 1;
    d->m_dataSets.last().loadFromString(text);
}

// Makes a new selected set and fills it through setLastPlotDataWithFunction; the set starts empty,
// so no reset is asked for.
void LinePlotWidget::appendPlotDataWithFunction(const QString &name, const QVector<LinePlotValue> *first,
                                                const QVector<LinePlotValue> *second, QVariant &data,
                                                LinePlotCalcFunction function)
{
    addNewPlotData(name);
    setLastPlotDataWithFunction(first, second, data, function, false);
    update();
}

// Computes one sample of the last set for each sample of first, keeping its time and label. The
// same data object goes by reference into each call in index order, so function can carry a
// running state from sample to sample. Without a source or function only the optional reset takes
// effect.
void LinePlotWidget::setLastPlotDataWithFunction(const QVector<LinePlotValue> *first,
                                                 const QVector<LinePlotValue> *second, QVariant &data,
                                                 LinePlotCalcFunction function, bool resetFirst)
{
    if (d->m_dataSets.isEmpty())
        return;
    LineDataSet &set = d->m_dataSets.last();
    if (resetFirst)
        set.reset();
    if (first && function) {
        // The source may be this very set's samples (a plot fed from itself): read a copy then.
        const QVector<LinePlotValue> source = *first;
        // The bound and the first argument both use the copy, so samples added to the set neither
        // lengthen the loop nor move the data function reads. The vector is implicitly shared; the
        // samples are duplicated only if the set's own vector is changed.
        for (int j = 0; j < source.size(); ++j) {
            LinePlotValue point;
            point.value = function(&source, second, data, j);
            point.time = source[j].time;
            point.label = source[j].label;
            set.addPoint(point);
        }
    }
    update();
}

// Appends the same value and time to each set. With scrollToEnd the view then follows the newest
// sample.
void LinePlotWidget::addValue(double value, quint32 time, bool scrollToEnd)
{
    for (LineDataSet &set : d->m_dataSets)
        set.addValue(value, time);
    if (scrollToEnd) {
        // Comes before the scroll because the next line reads the graph's width, which has to
        // cover the sample just added.
        d->extendGraph();
        // The full width lies beyond the last useful view position; the clamp brings it back to
        // the right end.
        setViewPositionX(d->m_graphRect.width(), true);
        // Needed although setViewPositionX repaints too: that method returns early when the
        // position is unchanged, and the new sample must still be drawn.
        update();
    }
}

// Extends the sets by one value computed from the newest sample of first, with that sample's time.
// Value and time are both worked out before addValue runs, so first may be the samples of a set
// that is about to grow.
void LinePlotWidget::addValueWithFunction(const QVector<LinePlotValue> *first,
                                          const QVector<LinePlotValue> *second, QVariant &data,
                                          LinePlotCalcFunction function, bool scrollToEnd)
{
    if (!first || first->isEmpty() || !function)
        return;
    const int last = first->size() - 1;
    addValue(function(first, second, data, last), first->at(last).time, scrollToEnd);
}

// Pads short sets until the sample at index exists: with index 9, a set of 7 samples gets 3 fill
// values. Longer sets stay as they are, and a negative index adds nothing.
void LinePlotWidget::addPointsTo(int index, bool repaint, double fillValue)
{
    for (LineDataSet &set : d->m_dataSets)
        if (set.count() < index + 1)
            set.addValues(fillValue, index + 1 - set.count());
    if (repaint)
        update();
}

void LinePlotWidget::removePointsFrom(int index, bool repaint)
{
    if (index < 0)
        return;
    // Sets that end before index are passed over. The range is inclusive, so the last sample
    // removed is count - 1.
    for (LineDataSet &set : d->m_dataSets)
        if (index < set.count())
            set.deletePoints(index, set.count() - 1);
    if (repaint)
        update();
}

// Index -1 labels the last sample of each set, which is a different index in each when their
// lengths differ.
void LinePlotWidget::addLabel(const QString &text, int index, bool repaint)
{
    for (LineDataSet &set : d->m_dataSets)
        set.addLabel(text, index);
    if (repaint)
        update();
}

// Null when nothing is selected or the stored number no longer fits the list. The number is kept
// unchecked elsewhere, so it has to be tested at each use.
LineDataSet *LinePlotWidget::selectedSet()
{
    const int s = d->m_selectedPlotData;
    return s >= 0 && s < d->m_dataSets.size() ? &d->m_dataSets[s] : nullptr;
}

void LinePlotWidget::addLabelToSelected(const QString &text, int index, bool repaint)
{
    if (LineDataSet *set = selectedSet())
        set->addLabel(text, index);
    if (repaint)
        update();
}

QString LinePlotWidget::getLabelFromSelected(int index) const
{
    // Makes the same range test as selectedSet, which a const method cannot call. Without a valid
    // selection the label is null.
    const int s = d->m_selectedPlotData;
    return s >= 0 && s < d->m_dataSets.size() ? d->m_dataSets[s].getLabel(index) : QString();
}

int LinePlotWidget::getNumLabelsFromSelected() const
{
    const int s = d->m_selectedPlotData;
    return s >= 0 && s < d->m_dataSets.size() ? d->m_dataSets[s].getNumLabels() : 0;
}

// Takes back one step in each set, so a block deleted across all series returns in all of them
// together.
void LinePlotWidget::undo()
{
    for (LineDataSet &set : d->m_dataSets)
        set.undo();
    update();
}

int LinePlotWidget::getDataSetCount() const
{
    return d->m_dataSets.size();
}

// The pointer leads into the widget's own list. Adding or clearing sets may move or destroy the
// object, so callers should fetch it again after such changes.
const LineDataSet *LinePlotWidget::getDataSet(int index) const
{
    return index >= 0 && index < d->m_dataSets.size() ? &d->m_dataSets[index] : nullptr;
}

const LineDataSet *LinePlotWidget::getLastLineDataSet() const
{
    return d->m_dataSets.isEmpty() ? nullptr : &d->m_dataSets.constLast();
}

void LinePlotWidget::setDataSetComments(int index, const QString &comments)
{
    if (index >= 0 && index < d->m_dataSets.size())
        d->m_dataSets[index].setComments(comments);
}

// Gives the live samples, not a copy: they change with the set, and the pointer lasts no longer
// than the one from getDataSet.
const QVector<LinePlotValue> *LinePlotWidget::getValuesArray(int index) const
{
    const LineDataSet *set = getDataSet(index);
    return set ? &set->points() : nullptr;
}

const QVector<LinePlotValue> *LinePlotWidget::getLastValuesArray() const
{
    const LineDataSet *set = getLastLineDataSet();
    return set ? &set->points() : nullptr;
}

const QVector<LinePlotValue> *LinePlotWidget::getSelectedValuesArray() const
{
    const LineDataSet *set = d->selectedOrLast();
    return set ? &set->points() : nullptr;
}

const LinePlotValue *LinePlotWidget::getLastSelectedValue() const
{
    const LineDataSet *set = d->selectedOrLast();
    return set ? set->getLastValue() : nullptr;
}

int LinePlotWidget::getMaxValuesCount() const
{
    return d->maxValuesCount();
}

int LinePlotWidget::getMinValuesCount() const
{
    return d->minValuesCount();
}

int LinePlotWidget::getPointStep() const
{
    return d->m_pointStep;
}

QRect LinePlotWidget::getGraphRect() const
{
    return d->m_graphRect;
}

QRect LinePlotWidget::getViewRect() const
{
    return d->m_viewRect;
}

QRect LinePlotWidget::getDrawRect() const
{
    return d->m_drawRect;
}

QRect LinePlotWidget::getYAxisLabelRect() const
{
    return d->m_yAxisLabelRect;
}

QVector<QRect> LinePlotWidget::getLabelRects() const
{
    return d->m_labelRects;
}

QVector<QRect> LinePlotWidget::getTimeMarkRects() const
{
    return d->m_timeMarkRects;
}

QVector<QRect> LinePlotWidget::getCalcCaptionRects() const
{
    return d->m_calcCaptionRects;
}

QVector<QRect> LinePlotWidget::getCalcNumberRects() const
{
    return d->m_calcNumberRects;
}

QStringList LinePlotWidget::getValueLabels() const
{
    return d->m_valueLabels;
}

QRect LinePlotWidget::getCalcBoxRect() const
{
    return d->m_calcBoxRect;
}

bool LinePlotWidget::isBlockSelected() const
{
    return d->isBlockSelected();
}

// Accepts -1 for no block end, or an index that exists in the longest set; other values leave the
// old one in place. The begin may lie after the end, as when the block is dragged to the left.
void LinePlotWidget::setBlockBegin(int index)
{
    if (index != -1 && (index < 0 || index >= getMaxValuesCount()))
        return;
    d->m_blockBegin = index;
    update();
}

void LinePlotWidget::setBlockEnd(int index)
{
    if (index != -1 && (index < 0 || index >= getMaxValuesCount()))
        return;
    d->m_blockEnd = index;
    update();
}

int LinePlotWidget::getBlockBegin() const
{
    return d->m_blockBegin;
}

int LinePlotWidget::getBlockEnd() const
{
    return d->m_blockEnd;
}

// Removes the block from each set and then forgets it, because its indices would now name the
// samples that moved up. The signal comes last so that listeners find no block.
void LinePlotWidget::deleteSelectedBlock(bool notify)
{
    if (!d->isBlockSelected())
        return;
    for (LineDataSet &set : d->m_dataSets)
        set.deletePoints(d->m_blockBegin, d->m_blockEnd);
    d->m_blockBegin = d->m_blockEnd = -1;
    update();
    if (notify)
        emit selectionChanged();
}

void LinePlotWidget::deleteUnselected(bool notify)
{
    if (!d->isBlockSelected())
        return;
    for (LineDataSet &set : d->m_dataSets)
        set.deleteOutside(d->m_blockBegin, d->m_blockEnd);
    // The kept samples are renumbered from 0, so the old indices no longer fit: a block 100 .. 199
    // is now 0 .. 99.
    d->m_blockBegin = d->m_blockEnd = -1;
    if (notify)
        emit selectionChanged();
}

void LinePlotWidget::clearSelection(bool notify)
{
    d->m_blockBegin = d->m_blockEnd = -1;
    update();
    if (notify)
        emit selectionChanged();
}

// Takes the count of the longest set, so the index may lie past the end of a shorter one. With
// view position 100, left edge 50 and step 4, x 90 gives (90 + 100 - 50) / 4 = 35.
int LinePlotWidget::getPointIndexFromX(int x) const
{
    return LinePlotGeometry::pointIndexFromX(x, d->m_viewPositionX, d->m_drawRect.left(), d->m_pointStep,
                                             getMaxValuesCount());
}

void LinePlotWidget::setScaleX(int scale)
{
    if (scale < 1 || scale == d->m_scaleX)
        return;
    d->m_scaleX = scale;
    update();
}

int LinePlotWidget::getScaleX() const
{
    return d->m_scaleX;
}

// Stops at max but does not pull a scale that is already larger back down to it.
void LinePlotWidget::incScaleX(int max)
{
    if (d->m_scaleX < max)
        ++d->m_scaleX;
    update();
}

void LinePlotWidget::decScaleX()
{
    if (d->m_scaleX > 1)
        --d->m_scaleX;
    update();
}

int LinePlotWidget::getScaleY() const
{
    return d->m_scaleY;
}

void LinePlotWidget::incScaleY(int max)
{
    if (d->m_scaleY < max)
        ++d->m_scaleY;
    update();
}

void LinePlotWidget::decScaleY()
{
    if (d->m_scaleY > 1)
        --d->m_scaleY;
    update();
}

void LinePlotWidget::setViewPositionX(int x, bool clamp)
{
    // An unchanged position causes neither clamping nor a repaint, so callers that need a repaint
    // in any case must ask for it themselves.
    if (x == d->m_viewPositionX)
        return;
    d->m_viewPositionX = x;
    if (clamp)
        d->setViewPosition(d->m_viewPositionX, d->m_viewPositionY, true);
    update();
}

int LinePlotWidget::getViewPositionX() const
{
    return d->m_viewPositionX;
}

int LinePlotWidget::getViewPositionY() const
{
    return d->m_viewPositionY;
}

// Takes the ends in either order: 5 and -5 are stored as -5 .. 5. It leaves the automatic scale
// switch alone; openScaleDialog sets that separately.
void LinePlotWidget::setYMinMax(double a, double b)
{
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    // Both ends must match within the tolerance to skip the repaint; a change of one end is enough
    // to store the pair.
    if (std::fabs(lo - d->m_yMin) <= 1e-12 && std::fabs(hi - d->m_yMax) <= 1e-12)
        return;
    d->m_yMin = lo;
    d->m_yMax = hi;
    update();
}

double LinePlotWidget::getYMin() const
{
    return d->m_yMin;
}

double LinePlotWidget::getYMax() const
{
    return d->m_yMax;
}

bool LinePlotWidget::getAutoScale() const
{
    return d->m_autoScale;
}

void LinePlotWidget::getValueAxisRange(double &bottom, double &top) const
{
    d->valueRange(bottom, top);
}

void LinePlotWidget::setAutoScale(bool on)
{
    d->m_autoScale = on;
    update();
}

int LinePlotWidget::getSelectedPlotData() const
{
    return d->m_selectedPlotData;
}

void LinePlotWidget::setGraduation(int n)
{
    d->m_graduation = n;
    update();
}

int LinePlotWidget::getGraduation() const
{
    return d->m_graduation;
}

void LinePlotWidget::setShowAsBars(bool on)
{
    d->m_showAsBars = on;
    update();
}

bool LinePlotWidget::getShowAsBars() const
{
    return d->m_showAsBars;
}

void LinePlotWidget::setShowCalcValues(bool on)
{
    d->m_showCalcValues = on;
    update();
}

bool LinePlotWidget::getShowCalcValues() const
{
    return d->m_showCalcValues;
}

void LinePlotWidget::setShowSeconds(bool on)
{
    d->m_showSeconds = on;
    update();
}

bool LinePlotWidget::getShowSeconds() const
{
    return d->m_showSeconds;
}

void LinePlotWidget::setShowPoints(bool on)
{
    d->m_showPoints = on;
    update();
}

bool LinePlotWidget::getShowPoints() const
{
    return d->m_showPoints;
}

void LinePlotWidget::setShowHighlightTime(bool on)
{
    d->m_showHighlightTime = on;
    update();
}

bool LinePlotWidget::getShowHighlightTime() const
{
    return d->m_showHighlightTime;
}

void LinePlotWidget::setLabelColor(const QColor &color)
{
    d->m_labelColor = color;
    update();
}

QColor LinePlotWidget::getLabelColor() const
{
    return d->m_labelColor;
}

void LinePlotWidget::setBlockColor(const QColor &color)
{
    d->m_blockColor = color;
    update();
}

QColor LinePlotWidget::getBlockColor() const
{
    return d->m_blockColor;
}

void LinePlotWidget::setAddNumbersColor(const QColor &color)
{
    d->m_addNumbersColor = color;
    update();
}

QColor LinePlotWidget::getAddNumbersColor() const
{
    return d->m_addNumbersColor;
}

void LinePlotWidget::setPrecission(int n)
{
    d->m_precission = n;
}

int LinePlotWidget::getPrecission() const
{
    return d->m_precission;
}

void LinePlotWidget::setFontSize(int n)
{
    d->m_fontSize = n;
    update();
}

int LinePlotWidget::getFontSize() const
{
    return d->m_fontSize;
}

void LinePlotWidget::setTitleFontSize(int n)
{
    d->m_titleFontSize = n;
    update();
}

int LinePlotWidget::getTitleFontSize() const
{
    return d->m_titleFontSize;
}

void LinePlotWidget::setXAxisLabel(const QString &text)
{
    d->m_xAxisLabel = text;
    update();
}

QString LinePlotWidget::getXAxisLabel() const
{
    return d->m_xAxisLabel;
}

void LinePlotWidget::setYAxisLabel(const QString &text)
{
    d->m_yAxisLabel = text;
    update();
}

QString LinePlotWidget::getYAxisLabel() const
{
    return d->m_yAxisLabel;
}

void LinePlotWidget::setTitle(const QString &text)
{
    d->m_title = text;
    update();
}

QString LinePlotWidget::getTitle() const
{
    return d->m_title;
}

// Paints into a rectangle of any painter, for the screen or a page. The signal tells listeners the
// view position, the graph width and the visible width.
void LinePlotWidget::paintTo(QPainter &painter, const QRect &rect, bool dark, bool printing)
{
    const bool changed = d->paintTo(painter, rect, dark, printing);
    // Printing stays silent, so that the layout of a page does not reach listeners as a change of
    // the view on screen.
    if (!printing && changed)
        emit visibleAreaChanged(d->m_viewPositionX, d->m_viewPositionY, d->m_graphRect.width(),
                                d->m_drawRect.width());
}

int LinePlotWidget::valueLabelMargin(QPainter &painter) const
{
    return d->labelMargin(painter);
}

// The function is stored and may run long after this call, so whatever it captures by reference
// must live until it is replaced or the widget is gone.
void LinePlotWidget::setValueLabelMarginSource(std::function<int(QPainter &)> source)
{
    d->m_labelMarginSource = std::move(source);
    update();
}

void LinePlotWidget::paintEvent(QPaintEvent *event)
{
    // Has to finish before the painter below is created: the base class may open its own painter
    // on this widget, and Qt allows one active painter per device.
    QFrame::paintEvent(event);
    QPainter painter(this);
    // The Min/Max/Mid box takes the plot's background.
    painter.setBackground(palette().brush(backgroundRole()));
    paintTo(painter, contentsRect(), ThemeManager::instance()->dark(), false);
}

// The right button starts a block, if mouse selection is allowed, and reports the sample under it.
// The left button opens the scale dialog when pressed left of the plotting area and starts panning
// elsewhere.
void LinePlotWidget::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::RightButton) {
        if (d->m_showAsBars)
            return;
        const int index = getPointIndexFromX(qRound(event->localPos().x()));
        if (m_canMouseSelect) {
            // Drops the old end first, so the listeners of the signal see a block that has only
            // begun, not one stretching to the previous end.
            d->m_blockEnd = -1;
            d->m_blockBegin = index;
            m_selecting = true;
            update();
            emit selectionChanged();
        }
        // Sent even when selecting is switched off; -1 means that there is no sample to report.
        if (index != -1)
            emit rightClicked(index);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // Returns before m_panning is set, so moving the mouse after the dialog has closed does not
    // drag the view.
    if (event->pos().x() < d->m_drawRect.left()) {
        openScaleDialog();
        return;
    }
    m_lastMousePosition = event->pos();
    setCursor(Qt::ClosedHandCursor);
    m_panning = true;
}

// Tests the buttons held during the move, not a changed button as press and release do. With both
// held, the block selection takes precedence over panning.
void LinePlotWidget::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if ((event->buttons() & Qt::RightButton) && m_selecting) {
        // The index is clamped to the samples, so dragging beyond the plot holds the block at the
        // first or last one.
        d->m_blockEnd = getPointIndexFromX(qRound(event->localPos().x()));
        update();
        emit selectionChanged();
        return;
    }
    if ((event->buttons() & Qt::LeftButton) && m_panning) {
        const QPoint pos = event->pos();
        // The view moves against the pointer, so the graph follows the hand: from x 100 to 90 the
        // view position grows by 10.
        d->setViewPosition(d->m_viewPositionX + m_lastMousePosition.x() - pos.x(),
                           d->m_viewPositionY + m_lastMousePosition.y() - pos.y(), true);
        update();
        // Advances even when the clamp held the view at an edge, so the graph moves at once when
        // the drag turns back.
        m_lastMousePosition = pos;
    }
}

void LinePlotWidget::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // Only a release that ends a selection begun here sets the end. A click without a drag leaves
    // both ends on the same sample.
    if (event->button() == Qt::RightButton && m_selecting) {
        d->m_blockEnd = getPointIndexFromX(qRound(event->localPos().x()));
        m_selecting = false;
        emit selectionChanged();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        setCursor(Qt::CrossCursor);
        m_panning = false;
    }
}

// Steps the vertical scale between 1 and 10, and only under automatic scaling. The event is
// accepted first, so the parent does not scroll even when the wheel has no effect here.
void LinePlotWidget::wheelEvent(QWheelEvent *event)
{
    event->accept();
    if (!d->m_autoScale)
        return;
    const int delta = event->angleDelta().y();
    // A delta of 0, as from a purely horizontal wheel, matches neither branch and keeps the scale.
    if (delta > 0 && d->m_scaleY < 10)
        ++d->m_scaleY;
    else if (delta < 0 && d->m_scaleY > 1)
        --d->m_scaleY;
    update();
}

// Lets the user type the value range or return to automatic scaling. Cancelling changes nothing,
// since the fields of d are written only after acceptance.
void LinePlotWidget::openScaleDialog()
{
    LonePlotScaleDialog dialog(this);
    // A range of 0 .. 100 is taken as not yet chosen. Under automatic scaling the dialog then
    // offers the range of the data with the manual box already ticked; otherwise it shows the
    // stored range and mode.
    const bool untouched = std::fabs(d->m_yMin) <= 1e-12 && std::fabs(d->m_yMax - 100) <= 1e-12;
    if (d->m_autoScale && untouched) {
        double lo = 0, hi = 0;
        d->dataRange(lo, hi);
        dialog.ui()->YMinEdit->setValue(lo);
        dialog.ui()->YMaxEdit->setValue(hi);
        dialog.ui()->ManualScaleCheck->setChecked(true);
    } else {
        dialog.ui()->YMinEdit->setValue(d->m_yMin);
        dialog.ui()->YMaxEdit->setValue(d->m_yMax);
        dialog.ui()->ManualScaleCheck->setChecked(!d->m_autoScale);
    }
    if (DialogSeam::exec(&dialog) != QDialog::Accepted)
        return;
    // Sorts the two entries, so a minimum typed above the maximum is accepted and swapped.
    setYMinMax(dialog.ui()->YMinEdit->value(), dialog.ui()->YMaxEdit->value());
    d->m_autoScale = !dialog.ui()->ManualScaleCheck->isChecked();
    // setYMinMax returns without a repaint when the range is the same, but the scale mode may have
    // changed.
    update();
}

// Drops the connection to the old legend first, so it can no longer change the selection, and
// setting the same legend twice leaves a single connection. Null detaches the legend.
void LinePlotWidget::setLegendWidget(LegendWidget *legend)
{
    if (m_legend)
        disconnect(m_legend, &LegendWidget::currentRowChanged, this,
                   &LinePlotWidget::currentLegendRowChanged);
    m_legend = legend;
    if (m_legend)
        connect(m_legend, &LegendWidget::currentRowChanged, this, &LinePlotWidget::currentLegendRowChanged);
}

void LinePlotWidget::prepareAll()
{
    if (!m_legend)
        return;
    m_legend->clear();
    // Rows are added in the order of the sets, so a row number is also a set index;
    // currentLegendRowChanged relies on this.
    for (const LineDataSet &set : qAsConst(d->m_dataSets))
        m_legend->addLegendItem(set.color(), set.name(), set.comments());
    m_legend->setCurrentRow(d->m_selectedPlotData);
}

// Stores the row unchecked; the methods that use the selection test it against the number of sets.
void LinePlotWidget::currentLegendRowChanged(int currentrow)
{
    d->m_selectedPlotData = currentrow;
    update();
}

// Joins the blocks of all sets and encodes them once, since encoding each alone could leave
// padding in the middle of the text. Each block starts with its own count, so a reader can step
// from one to the next. Two sets of 3 unlabelled samples give 2 * (4 + 3 * 16) = 104 bytes, or 140
// characters. With selectedOnly and no block the text is empty.
QString LinePlotWidget::saveText(bool selectedOnly) const
{
    QByteArray bytes;
    if (!selectedOnly) {
        // Constness does not pass through the pointer d, so qAsConst is needed here to keep the
        // loop from detaching the list.
        for (const LineDataSet &set : qAsConst(d->m_dataSets))
            bytes += LineDataSet::encodeBlock(set.points().constData(), set.count());
    } else if (d->isBlockSelected()) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream stream(&buffer);
        // Pins the serialization format, so that a newer Qt with another default does not change
        // the stored bytes.
        stream.setVersion(QDataStream::Qt_5_15);
        for (const LineDataSet &set : qAsConst(d->m_dataSets))
            set.saveSelectedToStream(stream, d->m_blockBegin, d->m_blockEnd);
    }
    return QString::fromLatin1(bytes.toBase64());
}

// False only for a missing file object; a selection without a block is still stored, as empty
// text.
bool LinePlotWidget::save(DataFile *file, const QString &group, const QString &name, bool selectedOnly) const
{
    if (!file)
        return false;
    file->setSaveData(group, name, saveText(selectedOnly));
    return true;
}

// Stores only colours, fonts and display switches; scales, titles and the view are left out. The
// keys must stay spelled exactly as in loadFromConfig, including Precission, or saved settings are
// no longer found.
void LinePlotWidget::saveToConfig(const QString &group) const
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    config->setValue(QStringLiteral("LabelColor"), d->m_labelColor);
    config->setValue(QStringLiteral("BlockColor"), d->m_blockColor);
    config->setValue(QStringLiteral("AddNumbersColor"), d->m_addNumbersColor);
    config->setValue(QStringLiteral("Graduation"), d->m_graduation);
    config->setValue(QStringLiteral("Precission"), d->m_precission);
    config->setValue(QStringLiteral("FontSize"), d->m_fontSize);
    config->setValue(QStringLiteral("TitleFontSize"), d->m_titleFontSize);
    config->setValue(QStringLiteral("ShowSeconds"), d->m_showSeconds);
    config->setValue(QStringLiteral("ShowPoints"), d->m_showPoints);
    config->setValue(QStringLiteral("ShowHighlightTime"), d->m_showHighlightTime);
    config->endGroup();
}

// Writes the fields directly and not through the setters, so a single repaint at the end covers
// them all.
void LinePlotWidget::loadFromConfig(const QString &group)
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    d->m_labelColor = config->colorValue(QStringLiteral("LabelColor"), ProgramColors::PRed);
    d->m_blockColor = config->colorValue(QStringLiteral("BlockColor"), ProgramColors::PLightGreen);
    d->m_addNumbersColor = config->colorValue(QStringLiteral("AddNumbersColor"), ProgramColors::PLightBlue);
    d->m_graduation = config->intValue(QStringLiteral("Graduation"), 10);
    d->m_precission = config->intValue(QStringLiteral("Precission"), 2);
    d->m_fontSize = config->intValue(QStringLiteral("FontSize"), 10);
    d->m_titleFontSize = config->intValue(QStringLiteral("TitleFontSize"), 15);
    d->m_showSeconds = config->boolValue(QStringLiteral("ShowSeconds"), false);
    d->m_showPoints = config->boolValue(QStringLiteral("ShowPoints"), true);
    d->m_showHighlightTime = config->boolValue(QStringLiteral("ShowHighlightTime"), true);
    config->endGroup();
    update();
}

void LinePlotWidget::assign(const LinePlotWidget *other)
{
    // Assigning a plot to itself has to stop here, because the reset below would empty the source
    // before it is read.
    if (!other || other == this)
        return;
    reset(false);
    for (const LineDataSet &set : qAsConst(other->d->m_dataSets)) {
        QString text;
        // Samples travel as series text, which carries values, times and labels only. Name and
        // comments are therefore copied separately, the colour follows from the position in the
        // list, and undo steps are not taken over.
        set.saveToString(text);
        addNewPlotData(set.name());
        d->m_dataSets.last().loadFromString(text);
        d->m_dataSets.last().setComments(set.comments());
    }
    d->m_fontSize = other->d->m_fontSize;
    d->m_showAsBars = other->d->m_showAsBars;
    d->m_showCalcValues = other->d->m_showCalcValues;
    d->m_showSeconds = other->d->m_showSeconds;
    d->m_showPoints = other->d->m_showPoints;
    d->m_graduation = other->d->m_graduation;
    d->m_precission = other->d->m_precission;
    d->m_scaleX = other->d->m_scaleX;
    d->m_scaleY = other->d->m_scaleY;
    d->m_labelColor = other->d->m_labelColor;
    d->m_blockColor = other->d->m_blockColor;
    d->m_xAxisLabel = other->d->m_xAxisLabel;
    d->m_yAxisLabel = other->d->m_yAxisLabel;
    d->m_title = other->d->m_title;
    d->m_autoScale = other->d->m_autoScale;
    d->m_yMin = other->d->m_yMin;
    d->m_yMax = other->d->m_yMax;
    setViewPositionX(other->d->m_viewPositionX, true);
    // Must follow the loop, since addNewPlotData selects each set it adds.
    d->m_selectedPlotData = other->d->m_selectedPlotData;
    // The setters check the index against the longest set, so the block can be copied only once
    // the samples are in place.
    setBlockBegin(other->d->m_blockBegin);
    setBlockEnd(other->d->m_blockEnd);
    // Both plots now share one legend, and a change of its row selects a series in each of them.
    setLegendWidget(other->m_legend);
    m_canMouseSelect = other->m_canMouseSelect;
    update();
}
