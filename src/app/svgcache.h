#pragma once

// Process-wide cache of SVG renderers by file name (at most 100, least recently used evicted),
// with helpers that draw an SVG into a rectangle or a pixmap keeping its aspect ratio.
// Renderers returned by get() may be deleted by later insertions: use them at once.
// GUI thread (painting code); the instance is created thread-safely.

#include <QCache>
#include <QObject>
#include <QPixmap>
#include <QRectF>
#include <QSvgRenderer>

class QPainter;

class SVGCacheInternal : public QObject
{
    Q_OBJECT

public:
    SVGCacheInternal();
    QSvgRenderer *get(const QString &fileName);
    bool contains(const QString &fileName) const { return m_cache.contains(fileName); }
    int count() const { return m_cache.count(); }

private:
    QCache<QString, QSvgRenderer> m_cache;
};

class SVGCache : public QObject
{
    Q_OBJECT

public:
    static SVGCacheInternal &internal();
    static QSvgRenderer *get(const QString &fileName);
    static void render(const QString &fileName, QPainter *painter, const QRectF &rect,
                       Qt::AspectRatioMode mode);
    static QPixmap toPixmap(const QString &fileName, QSize size, Qt::AspectRatioMode mode);
};
