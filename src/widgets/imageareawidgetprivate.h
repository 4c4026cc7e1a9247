#pragma once

// The state of one ImageAreaWidget: the picture being edited, the view and the stroke in progress.

#include <QColor>
#include <QImage>
#include <QPoint>

class ImageAreaWidgetPrivate
{
public:
    QImage image; // premultiplied ARGB32
    double zoom = 1.0; // screen pixels per image pixel
    QColor paintColor = Qt::black;
    int brushSize = 1; // pen width in image pixels
    bool painting = false;
    bool changed = false;
    QPoint lastPoint; // widget pixels
    QPoint currentPoint;
    QPoint cursorPoint { -100, -100 }; // (-100, -100) while the pointer is outside
};
