#pragma once

// Records what is painted on a page image device: one picture per page, every drawing call
// forwarded to the engine of the current page's picture.

#include <QList>
#include <QPaintEngine>

class QPainter;
class QPicture;

class PicturesPaintEngine : public QPaintEngine
{
public:
    PicturesPaintEngine();
    ~PicturesPaintEngine() override;

    bool begin(QPaintDevice *device) override;
    bool end() override;
    void updateState(const QPaintEngineState &state) override;
    void drawPath(const QPainterPath &path) override;
    void drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode) override;
    void drawPixmap(const QRectF &target, const QPixmap &pixmap, const QRectF &source) override;
    void drawTextItem(const QPointF &position, const QTextItem &textItem) override;
    void drawTiledPixmap(const QRectF &target, const QPixmap &pixmap, const QPointF &offset) override;
    Type type() const override { return QPaintEngine::Picture; }

    bool newPage();
    const QList<QPicture *> &pages() const { return m_pages; }

private:
    void openPage();
    void closePage();

    QList<QPicture *> m_pages;
    QPainter *m_pagePainter = nullptr;
    QPaintEngine *m_pageEngine = nullptr;
};
