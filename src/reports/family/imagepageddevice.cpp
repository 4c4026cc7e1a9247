/*
 * Painting goes to an engine that keeps one QPicture per page, and renderPage() replays such a
 * picture onto an image of the paint rectangle's size. The page layout sits in the private object
 * handed to the base class; metric() and the image size both derive from it and m_resolution.
 * Layout and resolution should therefore stay unchanged between painting and rendering, or the
 * recorded coordinates no longer fit the image.
 */
#include "imagepageddevice.h"

#include "debuglogger.h"
#include "imagepageddeviceprivate.h"
#include "picturespaintengine.h"

#include <QPainter>
#include <QPicture>

ImagePagedDevice::ImagePagedDevice()
    : QPagedPaintDevice(new ImagePagedDevicePrivate)
    , m_engine(new PicturesPaintEngine)
{
    // Borrowed pointer to the object just handed to the base class, kept under its own type.
    m_private = static_cast<ImagePagedDevicePrivate *>(QPagedPaintDevicePrivate::get(this));
}

// The base class deletes the private part.
ImagePagedDevice::~ImagePagedDevice()
{
    delete m_engine;
}

QPaintEngine *ImagePagedDevice::paintEngine() const
{
    return m_engine;
}

bool ImagePagedDevice::newPage()
{
    return m_engine->newPage();
}

int ImagePagedDevice::pageCount() const
{
    return m_engine->pages().size();
}

QRect ImagePagedDevice::paintRectPixels() const
{
    return m_private->pageLayout().paintRectPixels(m_resolution);
}

int ImagePagedDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return paintRectPixels().width();
    case PdmHeight:
        return paintRectPixels().height();
    case PdmWidthMM:
        return qRound(m_private->pageLayout().paintRect(QPageLayout::Millimeter).width());
    case PdmHeightMM:
        return qRound(m_private->pageLayout().paintRect(QPageLayout::Millimeter).height());
    case PdmNumColors:
        // The largest int, as the colour count of a 32-bit depth does not fit the return type.
        return 2147483647;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
        return m_resolution;
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 1200;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    default:
        DebugLogger::Helper() << "ImagePagedDevice::metric: Invalid metric command";
        return 0;
    }
}

QImage ImagePagedDevice::renderPage(int index) const
{
    QImage image(paintRectPixels().size(), QImage::Format_ARGB32);
    image.fill(m_bgColor);
    const QList<QPicture *> &pages = m_engine->pages();
    // An index out of range gives a blank page in the background colour, not a null image.
    if (index < 0 || index >= pages.size())
        return image;
    QPainter painter(&image);
    painter.drawPicture(0, 0, *pages.at(index));
    painter.end();
    return image;
}

QList<QImage> ImagePagedDevice::renderPages() const
{
    QList<QImage> images;
    for (int index = 0; index < pageCount(); ++index)
        images.append(renderPage(index));
    return images;
}
