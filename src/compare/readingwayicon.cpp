#include "readingwayicon.h"

#include "wrappingiconengine.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QPixmap>

namespace {

class ReadingWayIconEngine : public WrappingIconEngine
{
public:
    using WrappingIconEngine::WrappingIconEngine;

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap picture = wrappedIcon().pixmap(size, mode, state);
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
    QString key() const override { return QStringLiteral("ReadingWayIconEngine"); }
    QIconEngine *clone() const override { return new ReadingWayIconEngine(wrappedIcon()); }

private:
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
