/*
 * Keeps parsed SVG renderers by file name and draws with them: render and toPixmap both fetch the
 * renderer through get, then fit its default size to the space asked for.
 */
#include "svgcache.h"

#include <QPainter>

SVGCacheInternal::SVGCacheInternal()
    : m_cache(100)
{
}

QSvgRenderer *SVGCacheInternal::get(const QString &fileName)
{
    if (QSvgRenderer *renderer = m_cache.object(fileName))
        return renderer;
    // Each renderer costs 1 of the 100 allowed and belongs to the cache, so this insertion may
    // delete another one.
    m_cache.insert(fileName, new QSvgRenderer(fileName), 1);
    return m_cache.object(fileName);
}

Q_GLOBAL_STATIC(SVGCacheInternal, svgCacheInstance)

SVGCacheInternal &SVGCache::internal()
{
    return *svgCacheInstance();
}

QSvgRenderer *SVGCache::get(const QString &fileName)
{
    return internal().get(fileName);
}

void SVGCache::render(const QString &fileName, QPainter *painter, const QRectF &rect,
                      Qt::AspectRatioMode mode)
{
    QSvgRenderer *renderer = get(fileName);
    if (!renderer || !painter)
        return;
    const QSizeF defaultSize = renderer->defaultSize();
    const QSizeF size = defaultSize.isEmpty() ? rect.size() : defaultSize.scaled(rect.size(), mode);
    // Centres the fitted picture: a 100x50 default size kept in a 200x200 rectangle becomes
    // 200x100, starting 50 below the top.
    const QPointF topLeft
        = rect.topLeft() + QPointF((rect.width() - size.width()) / 2, (rect.height() - size.height()) / 2);
    renderer->render(painter, QRectF(topLeft, size));
}

QPixmap SVGCache::toPixmap(const QString &fileName, QSize size, Qt::AspectRatioMode mode)
{
    QSvgRenderer *renderer = get(fileName);
    if (!renderer)
        return QPixmap();
    const QSize defaultSize = renderer->defaultSize();
    if (!defaultSize.isEmpty())
        size = defaultSize.scaled(size, mode);
    if (size.isEmpty())
        return QPixmap();
    QPixmap pixmap(size);
    // A new pixmap's pixels are undefined until filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer->render(&painter);
    return pixmap;
}
