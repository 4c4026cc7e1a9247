/*
 * Draws a tinted layer with an optional icon and text over its parent widget. An event filter on
 * the parent keeps the layer's size and stacking in step, and moves along when the layer gets
 * another parent. Setters repaint, and those behind a property return early when the value is
 * unchanged, so no change signal is sent.
 */
#include "overlaywidget.h"

#include <QEvent>
#include <QPainter>
#include <QResizeEvent>

OverlayWidget::OverlayWidget(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(false);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    newParent();
}

void OverlayWidget::newParent()
{
    if (!parent())
        return;
    parent()->installEventFilter(this);
    raise();
}

void OverlayWidget::setIconSize(const QSize &size)
{
    if (size == m_iconSize)
        return;
    m_iconSize = size;
    emit iconSizeChanged();
    update();
}

void OverlayWidget::setBgColor(const QColor &color)
{
    if (color == m_bgColor)
        return;
    m_bgColor = color;
    emit bgColorChanged();
    update();
}

void OverlayWidget::setAlpha(int alpha)
{
    alpha = qBound(0, alpha, 255);
    if (alpha == m_alpha)
        return;
    m_alpha = alpha;
    emit alphaChanged();
    update();
}

void OverlayWidget::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
    update();
}

void OverlayWidget::setTextColor(const QColor &color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    emit textColorChanged();
    update();
}

void OverlayWidget::setIcon(const QIcon &icon)
{
    m_icon = icon;
    update();
}

void OverlayWidget::setMouseEvents(bool on)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, !on);
}

void OverlayWidget::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    // Besides the size, this puts the layer back at the parent's origin, which the resize filter
    // does not do.
    if (visible && parentWidget())
        setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
}

bool OverlayWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent()) {
        if (event->type() == QEvent::ChildAdded)
            raise();
        else if (event->type() == QEvent::Resize)
            resize(static_cast<QResizeEvent *>(event)->size());
    }
    return QWidget::eventFilter(watched, event);
}

bool OverlayWidget::event(QEvent *event)
{
    // At this point parent() is still the old parent, so the filter can be taken off it; after
    // ParentChange it is the new one.
    if (event->type() == QEvent::ParentAboutToChange) {
        if (parent())
            parent()->removeEventFilter(this);
    } else if (event->type() == QEvent::ParentChange) {
        newParent();
    }
    return QWidget::event(event);
}

void OverlayWidget::mousePressEvent(QMouseEvent *event)
{
    // The base handler ignores the press, so it also travels on to the parent. Any mouse button
    // emits clicked().
    QWidget::mousePressEvent(event);
    emit clicked();
}

void OverlayWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor background = m_bgColor;
    background.setAlpha(m_alpha);
    painter.fillRect(rect(), background);

    QRect textRect = rect();
    if (!m_icon.isNull()) {
        // The icon is drawn more opaque than the background: alpha 96 gives 160 / 255, about 0.63,
        // and from 191 up it is solid. The opacity stays set for the text below.
        painter.setOpacity(qMin(m_alpha + 64, 255) / 255.0);
        const QPixmap pixmap = m_icon.pixmap(m_iconSize, QIcon::Normal, QIcon::Off);
        const QPoint topLeft((width() - m_iconSize.width()) / 2, (height() - m_iconSize.height()) / 2);
        painter.drawPixmap(QRect(topLeft, m_iconSize), pixmap);
        // With an icon, the text is centred between the icon's top and the lower edge: at height
        // 200 and icon height 64, between 68 and 199.
        textRect.setTop(topLeft.y());
    }
    if (!m_text.isEmpty()) {
        painter.setPen(m_textColor);
        painter.drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap, m_text);
    }
}
