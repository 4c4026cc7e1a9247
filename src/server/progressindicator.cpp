/*
 * Paints a ring of dots that fade with age. A timer advances the step counter and asks for a
 * repaint, and painting derives the picture from that counter and the widget's size. The timer
 * runs between the show and hide events, so a hidden indicator causes no wake-ups.
 */
#include "progressindicator.h"

#include <QPainter>
#include <QTimer>

namespace {
constexpr int Dots = 12;
}

ProgressIndicator::ProgressIndicator(QWidget *parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(80);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % Dots;
        update();
    });
}

bool ProgressIndicator::isAnimated() const
{
    return m_timer->isActive();
}

void ProgressIndicator::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_timer->start();
}

void ProgressIndicator::hideEvent(QHideEvent *event)
{
    m_timer->stop();
    QWidget::hideEvent(event);
}

void ProgressIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = qMin(width(), height());
    const double radius = side / 2.0 - 3;
    const double dot = qMax(1.5, side / 12.0);
    painter.translate(width() / 2.0, height() / 2.0);
    QColor color = palette().color(QPalette::WindowText);
    for (int i = 0; i < Dots; ++i) {
        // Age counts the steps since a dot led the ring. With m_step 2, dot 2 has age 0 and is
        // opaque, while dot 3 has age (2 - 3 + 12) % 12 = 11 and alpha 1/12. Adding Dots keeps the
        // remainder from going negative.
        const int age = (m_step - i + Dots) % Dots;
        color.setAlphaF(1.0 - double(age) / Dots);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.save();
        painter.rotate(360.0 * i / Dots);
        painter.drawEllipse(QPointF(0, -radius), dot, dot);
        painter.restore();
    }
}
