#include "readingwayicon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {

class ReadingWayIconEngine : public QIconEngine
{
public:
    explicit ReadingWayIconEngine(const QIcon &icon)
        : m_icon(icon)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap picture = m_icon.pixmap(size, mode, state);
        if (!QGuiApplication::isRightToLeft() || picture.isNull())
            return picture;
        // The button asks at every paint: the same picture gets the same mirrored one, so whoever
        // caches by the picture's key (the theme's recolouring) keeps one entry.
        if (picture.cacheKey() != m_mirroredFrom) {
            m_mirrored = QPixmap::fromImage(picture.toImage().mirrored(true, false));
            m_mirrored.setDevicePixelRatio(picture.devicePixelRatio());
            m_mirroredFrom = picture.cacheKey();
        }
        return m_mirrored;
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon.actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override
    {
        return m_icon.availableSizes(mode, state);
    }
    QString iconName() const override { return m_icon.name(); }
    QString key() const override { return QStringLiteral("ReadingWayIconEngine"); }
    QIconEngine *clone() const override { return new ReadingWayIconEngine(m_icon); }
    void virtual_hook(int id, void *data) override
    {
        if (id == QIconEngine::IsNullHook) {
            *static_cast<bool *>(data) = m_icon.isNull();
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    QIcon m_icon;
    QPixmap m_mirrored;
    qint64 m_mirroredFrom = 0;
};

} // namespace

QIcon readingWayIcon(const QIcon &leftToRight)
{
    if (leftToRight.isNull())
        return leftToRight;
    return QIcon(new ReadingWayIconEngine(leftToRight));
}
