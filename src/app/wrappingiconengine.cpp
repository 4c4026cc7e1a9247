/*
 * Size, name and null queries go to the held icon, while painting goes through the virtual
 * pixmap(), which a subclass overrides to alter the picture.
 */
#include "wrappingiconengine.h"

#include <QPainter>
#include <QPixmap>

WrappingIconEngine::WrappingIconEngine(const QIcon &icon)
    : m_icon(icon)
{
}

void WrappingIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    // At ratio 2, a 16×16 rect asks for a 32×32 pixmap; without a device the ratio is 1.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
}

QSize WrappingIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return m_icon.actualSize(size, mode, state);
}

QList<QSize> WrappingIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) const
{
    return m_icon.availableSizes(mode, state);
}

QString WrappingIconEngine::iconName() const
{
    return m_icon.name();
}

void WrappingIconEngine::virtual_hook(int id, void *data)
{
    // QIconEngine::isNull() is not virtual and asks through this hook.
    if (id == QIconEngine::IsNullHook) {
        *static_cast<bool *>(data) = m_icon.isNull();
        return;
    }
    QIconEngine::virtual_hook(id, data);
}
