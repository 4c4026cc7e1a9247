#pragma once

// A paged paint device that turns printed pages into pictures: pages are recorded as vector
// pictures while painting and rasterised afterwards at the device's resolution on its background
// colour. A new painter on the device starts a fresh recording. GUI thread only.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPagedPaintDevice>

class ImagePagedDevicePrivate;
class PicturesPaintEngine;

class ImagePagedDevice : public QPagedPaintDevice
{
public:
    ImagePagedDevice();
    ~ImagePagedDevice() override;

    void setResolution(int dpi) { m_resolution = dpi; }
    int resolution() const { return m_resolution; }
    void setBgColor(const QColor &color) { m_bgColor = color; }
    QColor bgColor() const { return m_bgColor; }

    QPaintEngine *paintEngine() const override;
    bool newPage() override;

    int pageCount() const;
    QList<QImage> renderPages() const;
    QImage renderPage(int index) const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QRect paintRectPixels() const;

    ImagePagedDevicePrivate *m_private;
    int m_resolution = 300;
    QColor m_bgColor = Qt::white;
    PicturesPaintEngine *m_engine;
};
