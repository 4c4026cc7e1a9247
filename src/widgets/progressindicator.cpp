/*
 * Draws a spinner whose running state is the timer id: -1 means stopped, and then nothing is
 * painted. Each timer tick advances the angle and requests a repaint, which derives the capsule
 * sizes from the available rectangle.
 */
#include "progressindicator.h"

#include <QPainter>
#include <QTimerEvent>

ProgressIndicator::ProgressIndicator(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

ProgressIndicator::~ProgressIndicator() = default;

// Fractions are cut off at each step. Side 24 gives radii 11 and 4, length 7, width int(2.45) = 2
// and corner radius 1. From side 33 on, capsules are thinner relative to their length.
ProgressIndicator::Geometry ProgressIndicator::geometryFor(int side)
{
    Geometry g {};
    g.outerRadius = int((side - 1) * 0.5);
    g.innerRadius = int((side - 1) * 0.5 * 0.38);
    g.length = g.outerRadius - g.innerRadius;
    g.width = side < 33 ? int(g.length * 0.35) : int(g.length * 0.23);
    g.cornerRadius = int(g.width / 2);
    return g;
}

bool ProgressIndicator::isAnimated() const
{
    return m_timerId != -1;
}

// Starting again while running rewinds the angle but keeps the one timer.
void ProgressIndicator::startAnimation()
{
    m_angle = 0;
    if (m_timerId == -1)
        m_timerId = startTimer(m_delay);
}

void ProgressIndicator::stopAnimation()
{
    if (m_timerId != -1)
        killTimer(m_timerId);
    m_timerId = -1;
    // Erases the last frame, since a stopped spinner paints nothing.
    update();
}

void ProgressIndicator::setAnimationDelay(int delay)
{
    m_delay = delay;
    // A running timer keeps its interval, so it is replaced; the angle carries on.
    if (m_timerId != -1) {
        killTimer(m_timerId);
        m_timerId = startTimer(m_delay);
    }
    emit animationDelayChanged();
}

void ProgressIndicator::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (visible)
        startAnimation();
    else
        stopAnimation();
}

QSize ProgressIndicator::sizeHint() const
{
    return QSize(24, 24);
}

int ProgressIndicator::heightForWidth(int width) const
{
    return width;
}

void ProgressIndicator::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId) {
        QWidget::timerEvent(event);
        return;
    }
    // Steps of 30 degrees match the spacing of the twelve capsules.
    m_angle = (m_angle + 30) % 360;
    update();
}

void ProgressIndicator::paintTo(QPainter &painter, const QRect &rect) const
{
    if (!isAnimated())
        return;
    const Geometry g = geometryFor(qMin(rect.width(), rect.height()));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor color = palette().color(QPalette::WindowText);
    for (int i = 0; i < 12; ++i) {
        // Capsule 0 is opaque at the current angle; each next one lies 30 degrees behind and
        // fainter, down to 1/12.
        color.setAlphaF(1.0 - i / 12.0);
        painter.setBrush(color);
        // Restoring after each capsule keeps the translations and rotations from adding up.
        painter.save();
        painter.translate(rect.left() + (rect.width() - 1) / 2, rect.top() + (rect.height() - 1) / 2);
        painter.rotate(m_angle - 30 * i);
        painter.drawRoundedRect(QRect(int(-g.width * 0.5), -g.outerRadius, g.width, g.length), g.cornerRadius,
                                g.cornerRadius);
        painter.restore();
    }
    painter.restore();
}

void ProgressIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintTo(painter, rect());
}
