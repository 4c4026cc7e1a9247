/*
 * Places a round lens window over a point of another widget and draws enlarged content in it.
 * setZoomPoint moves the window and stores the enlarged position; the repaint it triggers runs
 * through paintEvent to paintTo, which cuts the matching piece out of the stored pixmap. The zoom
 * widget has to be set before a point takes effect, and the zoom factor is applied when a point is
 * stored, not when painting.
 */
#include "lenswidget.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>

LensWidget::LensWidget(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LensWidget::setZoomPoint(const QPoint &p)
{
    // Without a zoom widget (none set, or gone) there is nowhere to place the lens.
    if (!m_zoomWidget)
        return;
    const QRect contents = m_zoomWidget->contentsRect();
    QPoint q = p - contents.topLeft();
    q.setX(std::clamp(q.x(), contents.left(), contents.right()));
    q.setY(std::clamp(q.y(), contents.top(), contents.bottom()));
    const QPoint global = m_zoomWidget->mapToGlobal(q);
    // The same point again changes nothing, unless the zoom widget's window has moved meanwhile:
    // then the lens goes with it (the picture under it stays the same).
    if (p == m_lastPoint && global == m_lastGlobal)
        return;
    const QRect g = geometry();
    move(global.x() - (g.right() - g.left()) / 2, global.y() - (g.bottom() - g.top()) / 2);
    m_lastGlobal = global;
    if (p == m_lastPoint)
        return;
    m_zoomPosition = q * m_zoomFactor;
    m_lastPoint = p;
    repaint();
}

void LensWidget::paintTo(QPainter &painter, const QRect &rect)
{
    painter.save();
    painter.fillRect(rect, palette().color(QPalette::Window));
    if (!m_pixmap.isNull()) {
        const qreal r = m_pixmap.devicePixelRatio();
        // The source rectangle is in the pixmap's device pixels, hence the factor r. With a
        // 200-pixel rect at 0, zoom position x 300 and ratio 2, it starts at (300 - 99) * 2 = 402
        // and is 400 wide.
        const QRect source(qRound((m_zoomPosition.x() - (rect.left() + rect.right()) / 2) * r),
                           qRound((m_zoomPosition.y() - (rect.top() + rect.bottom()) / 2) * r),
                           qRound(rect.width() * r), qRound(rect.height() * r));
        painter.drawPixmap(rect, m_pixmap, source);
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    const double radius = rect.width() * 0.5 + 0.5;
    painter.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawEllipse(QRectF(3, 3, 2 * (radius - 3), 2 * (radius - 3)));
    painter.setPen(QPen(QColor(196, 196, 196), 3));
    painter.drawEllipse(QRectF(1, 1, 2 * (radius - 1), 2 * (radius - 1)));
    painter.setPen(QPen(QColor(196, 196, 196), 1));
    painter.drawEllipse(QRectF(5, 5, 2 * (radius - 5), 2 * (radius - 5)));
    painter.restore();
}

void LensWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintTo(painter, contentsRect());
}

void LensWidget::resizeEvent(QResizeEvent *event)
{
    const int m = std::min(width(), height());
    // The mask is the largest centred circle: a 200 x 100 window gets a 100-pixel circle at (50,
    // 0).
    setMask(QRegion(width() / 2 - m / 2, height() / 2 - m / 2, m, m, QRegion::Ellipse));
    QWidget::resizeEvent(event);
}
