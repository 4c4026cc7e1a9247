/*
 * Paints line numbers and fold markers from the entries the editor supplies, and turns clicks in
 * the fold strip into fold or unfold calls on that editor. Painting and clicking both place the
 * strip at the right edge, foldAreaWidth wide, and a width of 0 switches it off. The marker
 * pictures are refreshed during painting, just before they are needed.
 */
#include "sidebarwidget.h"

#include "jsedit.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// Scales a triangle given in unit coordinates to the marker size. With size 16 and ratio 1.5 the
// pixmap has 24 x 24 device pixels, but the painter still works in 16 logical units, so the point
// (0.8, 0.5) lands at (12.8, 8).
QPixmap drawFoldTriangle(int size, qreal ratio, const QColor &color, const QPolygonF &unitTriangle)
{
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    QPolygonF triangle;
    for (const QPointF &point : unitTriangle)
        triangle << QPointF(point.x() * size, point.y() * size);
    painter.drawPolygon(triangle);
    return pixmap;
}

} // namespace

SidebarWidget::SidebarWidget(JSEdit *editor)
    : QWidget(editor)
{
}

void SidebarWidget::updateMarkers()
{
    const int f = foldAreaWidth;
    const qreal ratio = devicePixelRatioF();
    // The pictures depend on size, colour and pixel ratio, so a change in one of them, such as a
    // move to a screen with another scaling, forces a redraw. The initial size of -1 makes the
    // first call draw.
    if (f == m_markerSize && markerColor == m_markerColorDrawn && ratio == m_markerRatio)
        return;
    m_markerSize = f;
    m_markerColorDrawn = markerColor;
    m_markerRatio = ratio;
    foldedMarker = drawFoldTriangle(f, ratio, markerColor,
                                    QPolygonF({ QPointF(0.4, 0.25), QPointF(0.4, 0.75), QPointF(0.8, 0.5) }));
    unfoldedMarker = drawFoldTriangle(
        f, ratio, markerColor, QPolygonF({ QPointF(0.25, 0.4), QPointF(0.75, 0.4), QPointF(0.5, 0.8) }));
}

void SidebarWidget::paintTo(QPainter &painter, const QRect &exposed)
{
    const int w = width();
    const int f = foldAreaWidth;
    painter.fillRect(exposed, backgroundColor);
    painter.setPen(numberColor);
    painter.setFont(font);
    const int h = QFontMetrics(font).height();
    for (const BlockInfo &entry : qAsConst(entries)) {
        // Leaves 4 pixels between number and fold strip: a width of 50 with a strip of 14 gives
        // 32.
        const int numberWidth = w - f - 4;
        if (numberWidth > 0)
            painter.drawText(QRect(0, entry.top, numberWidth, h), Qt::AlignRight,
                             QString::number(entry.lineNumber));
    }
    if (f > 0) {
        updateMarkers();
        painter.fillRect(QRect(w - f, 0, f, height()), foldAreaColor);
        for (const BlockInfo &entry : qAsConst(entries)) {
            if (entry.foldable)
                painter.drawPixmap(w - f, entry.top, entry.folded ? foldedMarker : unfoldedMarker);
        }
    }
}

void SidebarWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    paintTo(painter, event->rect());
}

void SidebarWidget::mousePressEvent(QMouseEvent *event)
{
    const int f = foldAreaWidth;
    if (f == 0)
        return;
    const int x = qRound(event->localPos().x());
    const int y = qRound(event->localPos().y());
    if (x < width() - f)
        return;
    auto *editor = qobject_cast<JSEdit *>(parentWidget());
    if (!editor)
        return;
    const int lineSpacing = QFontMetrics(editor->font()).lineSpacing();
    for (const BlockInfo &entry : qAsConst(entries)) {
        // The range is half open, so a click on the border between two lines belongs to the lower
        // one.
        if (entry.top <= y && y < entry.top + lineSpacing) {
            if (!entry.foldable)
                return;
            if (editor->isFolded(entry.lineNumber))
                editor->unfold(entry.lineNumber);
            else
                editor->fold(entry.lineNumber);
            return;
        }
    }
}
