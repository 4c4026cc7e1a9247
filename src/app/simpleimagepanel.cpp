#include "simpleimagepanel.h"

#include <QPainter>
#include <QtMath>

SimpleImagePanel::SimpleImagePanel(QWidget *parent)
    : QWidget(parent)
{
    setWindowFlag(Qt::FramelessWindowHint);
}

void SimpleImagePanel::setPicture(const QPixmap &picture)
{
    m_picture = picture.copy();
    setFixedSize(sizeHint());
    update();
}

void SimpleImagePanel::setZoom(int zoom)
{
    if (zoom <= 0 || zoom == m_zoom)
        return;
    m_zoom = zoom;
    setFixedSize(sizeHint());
    update();
}

QSize SimpleImagePanel::sizeHint() const
{
    const QSizeF logical = QSizeF(m_picture.size()) / qMax<qreal>(1.0, m_picture.devicePixelRatio());
    return QSize(qRound(logical.width() * m_zoom), qRound(logical.height() * m_zoom));
}

void SimpleImagePanel::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(QRect(QPoint(0, 0), sizeHint()), m_picture);
}
