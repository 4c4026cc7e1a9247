/*
 * Records painting as a list of QPicture objects, one per page. begin() drops the earlier
 * recording and opens the first page, newPage() closes the current page and opens the next, and
 * end() closes the last. Between pages there is no current engine and drawing calls are ignored.
 */
#include "picturespaintengine.h"

#include <QPainter>
#include <QPicture>

// Without this feature flag QPainter resolves object-bounding gradients itself before they reach
// the engine.
PicturesPaintEngine::PicturesPaintEngine()
    : QPaintEngine(QPaintEngine::PaintEngineFeatures(QPaintEngine::AllFeatures)
                   & ~QPaintEngine::ObjectBoundingModeGradients)
{
}

// The painter has to end before its picture is deleted, because a paint device must outlive the
// painter active on it.
PicturesPaintEngine::~PicturesPaintEngine()
{
    closePage();
    qDeleteAll(m_pages);
}

void PicturesPaintEngine::openPage()
{
    auto *picture = new QPicture;
    closePage();
    m_pagePainter = new QPainter(picture);
    m_pageEngine = m_pagePainter->paintEngine();
    m_pages.append(picture);
}

void PicturesPaintEngine::closePage()
{
    if (!m_pagePainter)
        return;
    m_pagePainter->end();
    delete m_pagePainter;
    m_pagePainter = nullptr;
    m_pageEngine = nullptr;
}

// Pointers taken from pages() earlier dangle after this call, since the engine owns the pictures.
bool PicturesPaintEngine::begin(QPaintDevice *)
{
    closePage();
    qDeleteAll(m_pages);
    m_pages.clear();
    openPage();
    return true;
}

bool PicturesPaintEngine::newPage()
{
    openPage();
    return true;
}

bool PicturesPaintEngine::end()
{
    closePage();
    return true;
}

void PicturesPaintEngine::updateState(const QPaintEngineState &state)
{
    if (m_pageEngine)
        m_pageEngine->updateState(state);
}

void PicturesPaintEngine::drawPath(const QPainterPath &path)
{
    if (m_pageEngine)
        m_pageEngine->drawPath(path);
}

void PicturesPaintEngine::drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode)
{
    if (m_pageEngine)
        m_pageEngine->drawPolygon(points, pointCount, mode);
}

// Images arrive here too: the base class's drawImage() converts them to pixmaps.
void PicturesPaintEngine::drawPixmap(const QRectF &target, const QPixmap &pixmap, const QRectF &source)
{
    if (m_pageEngine)
        m_pageEngine->drawPixmap(target, pixmap, source);
}

void PicturesPaintEngine::drawTextItem(const QPointF &position, const QTextItem &textItem)
{
    if (m_pageEngine)
        m_pageEngine->drawTextItem(position, textItem);
}

void PicturesPaintEngine::drawTiledPixmap(const QRectF &target, const QPixmap &pixmap, const QPointF &offset)
{
    if (m_pageEngine)
        m_pageEngine->drawTiledPixmap(target, pixmap, offset);
}
