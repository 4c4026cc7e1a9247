/*
 * Shows result values as bars over a scale of zones and lets a click or a linked legend pick one.
 * Rows, options and zones are held by the private object d, and screen and picture are both drawn
 * by its paintTo. Zones must come before values, since a first row may take its zone's colour, and
 * calcAll after the last value, since it sets the positions of the bars. Painting stores the bar
 * rectangles that the mouse handlers test.
 */
#include "hzonesbarwidget.h"

#include "colortable.h"
#include "hzonesbarwidgetprivate.h"
#include "legendwidget.h"
#include "outsidetext.h"
#include "thememanager.h"
#include "utilsgui.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include <cmath>

HZonesBarWidget::HZonesBarWidget(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<HZonesBarWidgetPrivate>())
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMouseTracking(true);
}

HZonesBarWidget::~HZonesBarWidget() = default;

void HZonesBarWidget::addZone(const AnalysisZone *zone, double step)
{
    if (zone)
        d->m_zones.append(new HZonesBarZone(zone, step, this));
}

void HZonesBarWidget::setTitle(const QString &title)
{
    d->m_titleText = title;
    update();
}

QString HZonesBarWidget::title() const
{
    return d->m_titleText;
}

void HZonesBarWidget::setAbsValues(bool on)
{
    d->m_absValues = on;
}

// Read by calcAll when it writes the scale texts, so it has to be set before that call;
// setAbsValues is read at painting.
void HZonesBarWidget::setAbsPosZoneValues(bool on)
{
    d->m_absPosZoneValues = on;
}

void HZonesBarWidget::setShowZoneInTitle(bool on)
{
    d->m_showZoneInTitle = on;
}

void HZonesBarWidget::setDrawZeroLine(bool on)
{
    d->m_drawZeroLine = on;
}

void HZonesBarWidget::setCenterTitle(bool on)
{
    d->m_centerTitle = on;
}

void HZonesBarWidget::addValue(const QString &name, double value, const QString &comments,
                               const QColor &color, int colour)
{
    HZonesBarValue row;
    row.name = name;
    row.value = value;
    row.comments = comments;
    // Kept even for a single row, since appendRow needs the number to recolour the first row when
    // a second one comes.
    row.colour = colour >= 0 ? colour : d->m_values.size();
    // Asked before the row is appended, because colorFor takes an empty list to mean a single row.
    row.color = d->colorFor(value, color, row.colour);
    d->appendRow(row);
    updateGeometry();
    update();
}

void HZonesBarWidget::addDoubleValue(const QString &name, double value, double value2,
                                     const QString &comments, const QColor &color, const QColor &color2,
                                     int colour)
{
    HZonesBarValue row;
    row.name = name;
    row.value = value;
    row.value2 = value2;
    row.isDouble = true;
    row.comments = comments;
    row.colour = colour >= 0 ? colour : d->m_values.size();
    row.color = d->colorFor(value, color, row.colour);
    row.color2 = d->colorFor(value2, color2, row.colour);
    d->appendRow(row);
    updateGeometry();
    update();
}

// Applies to the row added last, so it has to follow that row's addValue or addDoubleValue; with
// no rows it does nothing.
void HZonesBarWidget::setLastValueSuffix(const QString &suffix, const QString &suffix2)
{
    if (d->m_values.isEmpty())
        return;
    d->m_values.last().suffix = suffix;
    d->m_values.last().suffix2 = suffix2;
}

void HZonesBarWidget::calcAll()
{
    d->calcAll();
}

// Zones, title and options stay, so new values can follow directly; they need calcAll again for
// their positions.
void HZonesBarWidget::reset()
{
    d->m_values.clear();
    d->m_selectedIndex = -1;
    if (m_legend)
        m_legend->clear();
    updateGeometry();
    update();
}

int HZonesBarWidget::getBarValuesCount() const
{
    return d->m_values.size();
}

HZonesBarValue *HZonesBarWidget::getBarValue(int index) const
{
    return index >= 0 && index < d->m_values.size() ? &d->m_values[index] : nullptr;
}

const AnalysisZone *HZonesBarWidget::findZoneByValue(double value) const
{
    return d->findZoneByValue(value);
}

bool HZonesBarWidget::allInMin() const
{
    return d->allInMin();
}

int HZonesBarWidget::getSelectedIndex() const
{
    return d->m_selectedIndex;
}

double HZonesBarWidget::zeroPos() const
{
    return d->m_zeroPos;
}

QStringList HZonesBarWidget::tickTexts(int zone) const
{
    QStringList texts;
    if (zone < 0 || zone >= d->m_zones.size())
        return texts;
    for (const ValPos &tick : d->m_zones[zone]->ticks())
        texts << tick.text;
    return texts;
}

QVector<QPair<QString, QRect>> HZonesBarWidget::shownScaleLabels() const
{
    return d->m_scaleLabels;
}

void HZonesBarWidget::setLegendWidget(LegendWidget *legend)
{
    // The old legend is let go first, or its row changes would go on moving the selection here.
    if (m_legend)
        disconnect(m_legend, &LegendWidget::currentRowChanged, this,
                   &HZonesBarWidget::currentLegendRowChanged);
    m_legend = legend;
    if (m_legend)
        connect(m_legend, &LegendWidget::currentRowChanged, this, &HZonesBarWidget::currentLegendRowChanged);
}

void HZonesBarWidget::prepareAll()
{
    if (!m_legend)
        return;
    m_legend->clear();
    for (const HZonesBarValue &row : qAsConst(d->m_values))
        m_legend->addLegendItem(row.color, row.name, row.comments);
    m_legend->setCurrentRow(0);
}

void HZonesBarWidget::currentLegendRowChanged(int currentRow)
{
    d->m_selectedIndex = currentRow;
    update();
}

void HZonesBarWidget::paintTo(QPainter &painter, const QRect &rect, bool dark)
{
    d->paintTo(painter, rect, dark);
}

QPixmap HZonesBarWidget::getAsPicture(QSize size, double scale)
{
    // Only the width of size is used, or 700 when either side is negative; the height follows from
    // the number of rows.
    const int w = size.width() < 0 || size.height() < 0 ? 700 : size.width();
    const int h = d->heightFor(d->m_rowHeight);
    QPixmap pixmap = blankPicture(QSize(w, h), scale);
    const int selected = d->m_selectedIndex;
    // The selection is put aside while painting, so the picture carries no selection frame.
    d->m_selectedIndex = -1;
    {
        QPainter painter(&pixmap);
        // paintTo mirrors by the painter's direction, so the picture's painter is given that of
        // the widget.
        painter.setLayoutDirection(layoutDirection());
        d->paintTo(painter, QRect(0, 0, w, h), false);
    }
    d->m_selectedIndex = selected;
    return pixmap;
}

QSize HZonesBarWidget::sizeHint() const
{
    return QSize(-1, d->heightFor(d->m_rowHeight));
}

QSize HZonesBarWidget::minimumSizeHint() const
{
    return sizeHint();
}

void HZonesBarWidget::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    const int y = event->pos().y();
    for (int i = 0; i < d->m_values.size(); ++i) {
        const HZonesBarValue &row = d->m_values[i];
        // Only the pointer's height counts, so a click beside a short bar still picks its row; a
        // row not painted yet has a null rectangle and is passed over.
        const bool inFirst = !row.barRect.isNull() && y >= row.barRect.top() && y <= row.barRect.bottom();
        const bool inSecond
            = row.isDouble && !row.barRect2.isNull() && y >= row.barRect2.top() && y <= row.barRect2.bottom();
        if (inFirst || inSecond) {
            emit clicked(i);
            return;
        }
    }
    emit clicked(-1);
}

void HZonesBarWidget::mouseMoveEvent(QMouseEvent *event)
{
    QString tip;
    for (const HZonesBarValue &row : qAsConst(d->m_values)) {
        // Unlike a click, the tip needs the pointer on the bar itself.
        if (row.barRect.contains(event->pos()) || (row.isDouble && row.barRect2.contains(event->pos()))) {
            tip = row.name;
            break;
        }
    }
    setToolTip(plainForAutoText(tip)); // a scan's name: the person's and the date
    QWidget::mouseMoveEvent(event);
}

void HZonesBarWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // A QWidget subclass with its own paintEvent shows a style sheet background only when it draws
    // this primitive.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    d->paintTo(painter, contentsRect(), ThemeManager::instance()->dark());
}
