/*
 * Draws the nine enneagram values of loaded scans on a wheel of spokes and reports clicks on the
 * title circles at the spoke ends. load builds the shared axes once and appends a data set;
 * removeEmptyItems and prepareAll work on what is loaded by then, so they belong after the loads.
 * paintTo computes the layout for the size it is given and stores the circles' places in m_items,
 * which the mouse handlers test against, so the last painting decides what a click hits. The
 * legend's row number serves directly as the index of the selected data set.
 */
#include "radardiagramwidget.h"

#include "colortable.h"
#include "datafile.h"
#include "drawingutils.h"
#include "enneagramparams.h"
#include "legendwidget.h"
#include "programcolors.h"
#include "thememanager.h"
#include "utilsgui.h"

#include <QConicalGradient>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QSplitter>
#include <QStyleOption>

#include <cmath>

namespace RadarGeometry {

// Axis 0 points straight up and the others follow clockwise, because y grows downwards on screen:
// with 9 axes, axis 1 stands 40 degrees to the right of the top.
double axisAngle(int j, int n)
{
    return 2 * M_PI * j / n - M_PI / 2;
}

// The title circles lie outside the ring, so a full circle is kept free on every side: 650 by 650
// with circles of 100 gives min(450, 444) / 2 = 222. A small area can give zero or less, which
// titlesApart rejects.
double radius(const QSize &size, int circleSize)
{
    return qMin(size.width() - 2 * circleSize, size.height() - (2 * circleSize + 6)) / 2.0;
}

QRectF titleRect(const QPointF &centre, double radius, int circleSize, int j, int n)
{
    const double a = axisAngle(j, n);
    const QPointF c = centre + (radius + circleSize / 2.0) * QPointF(std::cos(a), std::sin(a));
    return QRectF(c.x() - circleSize / 2.0, c.y() - circleSize / 2.0, circleSize, circleSize);
}

// A value is a percentage of the radius: 50 lies halfway out, 100 on the ring. Nothing is clamped,
// so a larger value lands outside the ring.
QPointF valuePoint(const QPointF &centre, double radius, int j, int n, double value)
{
    const double a = axisAngle(j, n);
    return centre + QPointF(std::cos(a), std::sin(a)) * (value * radius / 100.0);
}

// Compares the straight distance between neighbouring centres with the diameter: radius 222,
// circles of 100 and 9 axes give 2 * 272 * sin(20 degrees), about 186, against the 102 needed.
bool titlesApart(double radius, int circleSize, int n)
{
    if (n < 2 || radius <= 0)
        return false;
    // The centres lie on a circle of radius R + circleSize / 2, one n-th of a turn apart.
    const double between = 2 * (radius + circleSize / 2.0) * std::sin(M_PI / n);
    return between >= circleSize + 2;
}

} // namespace RadarGeometry

RadarDiagramWidget::RadarDiagramWidget(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(false);
    // Without tracking, move events arrive only while a button is held, and hovering would not
    // show.
    setMouseTracking(true);
}

// Returns the chart itself even when it sits in a splitter beside the legend; the splitter is then
// the chart's parent. If the parent has no layout, placing the outer widget is left to the caller.
RadarDiagramWidget *RadarDiagramWidget::createRadarChart(QWidget *parent, bool withLegend)
{
    auto *chart = new RadarDiagramWidget(parent);
    chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (!withLegend) {
        if (parent && parent->layout())
            parent->layout()->addWidget(chart);
        return chart;
    }
    auto *splitter = new QSplitter(parent);
    splitter->addWidget(chart);
    LegendWidget *legend = nullptr;
    splitter->addWidget(LegendWidget::createLegendWidget(&legend));
    chart->m_legend = legend;
    if (legend)
        connect(legend, &LegendWidget::currentRowChanged, chart,
                &RadarDiagramWidget::currentLegendRowChanged);
    decorateSplitter(splitter);
    if (parent && parent->layout())
        parent->layout()->addWidget(splitter);
    splitter->setSizes({ 1000, 200 });
    return chart;
}

// The axes stay in m_items; the next load discards them because no data set is left, which also
// brings back axes taken out by removeEmptyItems.
void RadarDiagramWidget::reset()
{
    m_selectedData = -1;
    m_dataSets.clear();
    if (m_legend)
        m_legend->clear();
    update();
}

// The index is not checked here: one outside the data sets makes paintTo draw them all as outlines
// and leave the percentages out of the titles.
void RadarDiagramWidget::setSelectedData(int index)
{
    m_selectedData = index;
    update();
}

bool RadarDiagramWidget::load(const DataFile *file, const QString &title, int colour)
{
    const EnneagramParams *params = file ? file->enneagramParams() : nullptr;
    if (!params || !params->loaded())
        return false;
    if (m_dataSets.isEmpty())
        m_items.clear();
    if (m_items.isEmpty()) {
        for (int n = 1; n <= 9; ++n) {
            RadarItem item;
            item.title = QStringLiteral("%1. %2").arg(n).arg(params->title(n - 1));
            item.color = params->color(n - 1);
            item.type = n - 1;
            m_items.append(item);
        }
    }
    RadarDataSet set;
    // Read before the set is appended, so the size is the new set's own position: the third set
    // takes colour 2.
    set.color = findSuitableColor(colour >= 0 ? colour : m_dataSets.size());
    set.title = title;
    set.comments = file->comments();
    for (int i = 0; i < 9; ++i)
        set.values.append(params->value(i));
    m_dataSets.append(set);
    m_selectedData = m_dataSets.size() - 1;
    update();
    return true;
}

// One data set without a positive value is enough to drop an axis, even if the others have one
// there. The data sets keep all nine values, since the remaining axes find theirs through type.
// Going backwards keeps the indices still to be visited valid.
void RadarDiagramWidget::removeEmptyItems()
{
    for (int j = m_items.size() - 1; j >= 0; --j) {
        const int type = m_items.at(j).type;
        bool keep = true;
        for (const RadarDataSet &set : qAsConst(m_dataSets))
            if (type < set.values.size() && !(set.values.at(type) > 0))
                keep = false;
        if (!keep)
            m_items.removeAt(j);
    }
    update();
}

// Rows are added in the order of m_dataSets, because currentLegendRowChanged uses the row number
// as the data set index.
void RadarDiagramWidget::prepareAll()
{
    if (!m_legend)
        return;
    m_legend->clear();
    for (const RadarDataSet &set : qAsConst(m_dataSets))
        m_legend->addLegendItem(set.color, set.title, set.comments);
    m_legend->setCurrentRow(0);
}

void RadarDiagramWidget::currentLegendRowChanged(int currentrow)
{
    m_selectedData = currentrow;
    update();
}

double RadarDiagramWidget::valueAt(int dataSet, int axis) const
{
    if (dataSet < 0 || dataSet >= m_dataSets.size() || axis < 0 || axis >= m_items.size())
        return 0;
    return m_dataSets.at(dataSet).values.value(m_items.at(axis).type, 0.0);
}

void RadarDiagramWidget::paintTo(QPainter &painter, const QRect &rect, bool dark)
{
    const int n = m_items.size();
    if (n < 2)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The titles are drawn at 14 pixels where the circles have room. On a small chart the
    // circles, sized by the widest title, would overlap and each cover its neighbour's title, so
    // the font is made smaller until neighbours stand apart (down to 8 pixels).
    const QFont base = painter.font();
    int circleSize = 0;
    int textHeight = 0;
    double radius = 0;
    for (int pixels = 14; pixels >= 8; --pixels) {
        // Every try starts from the caller's font, not from the one set in the round before. If no
        // size fits, the measures for 8 pixels are used.
        painter.setFont(base);
        painter.setFont(setupFont(painter, pixels));
        const QFontMetrics metrics(painter.font(), painter.device());
        int widest = 0;
        for (const RadarItem &item : qAsConst(m_items))
            widest = qMax(widest, metrics.horizontalAdvance(item.title));
        circleSize = metrics.horizontalAdvance(QLatin1Char('0')) + widest;
        textHeight = metrics.height();
        radius = RadarGeometry::radius(rect.size(), circleSize);
        if (RadarGeometry::titlesApart(radius, circleSize, n))
            break;
    }
    const QPointF centre(rect.width() * 0.5, rect.height() * 0.5);
    const QColor grid = dark ? ProgramColors::POffWhite : ProgramColors::PDarkGray;
    const QPen thick(grid, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(grid, 1));
    for (int k = 1; k <= 9; ++k)
        painter.drawEllipse(centre, radius * k / 10, radius * k / 10);
    painter.setPen(thick);
    painter.drawEllipse(centre, radius, radius);
    for (int j = 0; j < n; ++j) {
        const double a = RadarGeometry::axisAngle(j, n);
        painter.setPen(thick);
        painter.drawLine(centre, centre + radius * QPointF(std::cos(a), std::sin(a)));
        // The place must be stored before drawTitleCircle reads it, and the thick pen set above
        // gives the circle its outline.
        m_items[j].rect = RadarGeometry::titleRect(centre, radius, circleSize, j, n);
        drawTitleCircle(painter, j, textHeight);
    }
    for (int k = 0; k < m_dataSets.size(); ++k)
        if (k != m_selectedData)
            paintData(painter, centre, radius, k, false);
    // Painted last, so that the selected scan lies over the outlines of the others.
    if (m_selectedData >= 0 && m_selectedData < m_dataSets.size())
        paintData(painter, centre, radius, m_selectedData, true);
    painter.restore();
}

void RadarDiagramWidget::drawTitleCircle(QPainter &painter, int index, int textHeight)
{
    const RadarItem &item = m_items.at(index);
    QPen pen = painter.pen();
    QColor grid = pen.color();
    pen.setWidthF(2.0);
    if (item.hovered) {
        painter.setBrush(item.color.lighter(120));
        pen.setColor(ProgramColors::PHighlight);
    } else {
        painter.setBrush(item.color);
    }
    painter.setPen(pen);
    painter.drawEllipse(item.rect);
    painter.setPen(ProgramColors::POffWhite);
    QString text = item.title;
    QRectF textRect = item.rect;
    if (m_selectedData >= 0 && m_selectedData < m_dataSets.size()) {
        text += QStringLiteral("\n%1%").arg(qRound(valueAt(m_selectedData, index)));
        // Makes room for the second line: with a text height of 20 the rectangle loses 10 at the
        // top and the centred text moves down by 5.
        textRect.setTop(textRect.top() + textHeight / 2.0);
    }
    painter.drawText(textRect, Qt::AlignCenter, text);
    painter.setBrush(Qt::NoBrush);
    pen.setColor(grid);
    painter.setPen(pen);
}

void RadarDiagramWidget::paintData(QPainter &painter, const QPointF &centre, double radius, int index,
                                   bool selected)
{
    const int n = m_items.size();
    const RadarDataSet &set = m_dataSets.at(index);
    QVector<QPointF> points;
    for (int j = 0; j < n; ++j)
        points.append(RadarGeometry::valuePoint(centre, radius, j, n, valueAt(index, j)));
    if (!selected) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(set.color, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawPolygon(points.constData(), n);
        return;
    }
    painter.setPen(Qt::NoPen);
    for (int j = 0; j < n; ++j) {
        const int next = (j + 1) % n;
        // Conical gradients run counter-clockwise, so this one starts at the later axis and
        // reaches the earlier one after 1/n of a turn. For 9 axes and j = 0 it runs from 49.5 to
        // 89.5 degrees, 90 being the top. The half degree keeps the wedge's edge off the seam
        // where the gradient jumps from its end back to its start.
        QConicalGradient gradient(centre, -0.5 - ((j + 1) * 360.0 / n - 90));
        QColor later = m_items.at(next).color;
        later.setAlpha(200);
        QColor earlier = m_items.at(j).color;
        earlier.setAlpha(200);
        gradient.setColorAt(0, later);
        gradient.setColorAt(1.0 / n, earlier);
        painter.setBrush(gradient);
        const QPointF triangle[] = { points.at(j), points.at(next), centre };
        painter.drawPolygon(triangle, 3);
    }
    painter.setBrush(Qt::NoBrush);
}

QPixmap RadarDiagramWidget::getAsPicture(QSize size, double scale, bool withLegend, bool legendComments)
{
    if (size.width() < 0 || size.height() < 0)
        size = QSize(DefaultSize, DefaultSize);
    QPixmap picture = blankPicture(size, scale);
    {
        // The inner block ends the painter before the pixmap is copied or joined.
        QPainter painter(&picture);
        paintTo(painter, QRect(QPoint(0, 0), size), false);
    }
    // The picture left the title circles placed for its own size: painted again on screen at
    // once, so the next click hits the circle where it is shown.
    repaint();
    if (!withLegend || !m_legend)
        return picture;
    return joinPixmaps({ picture, m_legend->getAsPicture(scale, legendComments) }, false, 10, Qt::white,
                       Qt::AlignLeft | Qt::AlignTop);
}

bool RadarDiagramWidget::saveAsPicture(const QString &fileName, QSize size, bool withLegend,
                                       bool legendComments)
{
    return getAsPicture(size, 1.0, withLegend, legendComments).save(fileName, "PNG");
}

void RadarDiagramWidget::repaintItem(const RadarItem &item)
{
    // The margin covers the outline, which reaches beyond the circle's rectangle, and its smoothed
    // edge.
    update(QRect(QPoint(qRound(item.rect.x()) - 2, qRound(item.rect.y()) - 2),
                 QPoint(qRound(item.rect.x()) + qRound(item.rect.width()) + 1,
                        qRound(item.rect.y()) + qRound(item.rect.height()) + 1)));
}

void RadarDiagramWidget::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    const QPointF p(qRound(event->localPos().x()), qRound(event->localPos().y()));
    for (RadarItem &item : m_items) {
        // The test uses the square around the circle, so its corners count as inside too.
        const bool inside = item.rect.contains(p);
        if (inside != item.hovered) {
            item.hovered = inside;
            repaintItem(item);
        }
    }
}

// No move event follows once the pointer has left, so a highlighted circle would otherwise stay
// highlighted.
void RadarDiagramWidget::leaveEvent(QEvent *)
{
    for (RadarItem &item : m_items) {
        if (item.hovered) {
            item.hovered = false;
            repaintItem(item);
        }
    }
}

void RadarDiagramWidget::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF p(qRound(event->localPos().x()), qRound(event->localPos().y()));
    for (const RadarItem &item : qAsConst(m_items)) {
        if (item.rect.contains(p)) {
            // Sends the type, not the position: with type 0 removed, the first circle sends 1.
            // Returning at once keeps the loop from going on over items that a connected slot may
            // have replaced.
            emit clicked(item.type);
            return;
        }
    }
}

void RadarDiagramWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A QWidget subclass has to draw this primitive itself for a style sheet's background to
    // appear.
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    paintTo(painter, contentsRect(), ThemeManager::exists() && ThemeManager::instance()->dark());
}
