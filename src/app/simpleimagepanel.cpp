/*
 * Paints one picture stretched over the panel's contents rectangle. A new picture or zoom fixes
 * the widget's size again from sizeHint() and asks for a repaint.
 */
#include "simpleimagepanel.h"

#include <QMouseEvent>
#include <QPainter>

SimpleImagePanel::SimpleImagePanel(QWidget *parent)
    : QFrame(parent)
{
    // Not opaque: pictures with transparent parts (icons) show the background behind them.
    setFrameShape(QFrame::NoFrame);
}

SimpleImagePanel::~SimpleImagePanel() = default;

void SimpleImagePanel::setPicture(const QPixmap &picture)
{
    m_picture = picture.copy();
    setFixedSize(sizeHint());
    update();
}

void SimpleImagePanel::setZoom(int zoom)
{
    // Zero and negative zooms are ignored and the current one stays.
    if (zoom <= 0 || zoom == m_zoom)
        return;
    m_zoom = zoom;
    setFixedSize(sizeHint());
    update();
}

QSize SimpleImagePanel::sizeHint() const
{
    // A 16 by 24 picture at zoom 3 gives 48 by 72; without a picture the size is 0 by 0.
    return QSize(qRound(double(m_picture.width()) * m_zoom), qRound(double(m_picture.height()) * m_zoom));
}

void SimpleImagePanel::paintTo(QPainter &painter, const QRect &rect) const
{
    if (!m_picture.isNull())
        painter.drawPixmap(rect, m_picture);
}

void SimpleImagePanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    paintTo(painter, contentsRect());
}

void SimpleImagePanel::mousePressEvent(QMouseEvent *event)
{
    // An accepted press does not travel on to the parent widget.
    event->accept();
    emit clicked();
}
