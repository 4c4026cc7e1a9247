/*
 * Forwards data and painting to ImageHistogramWidgetPrivate and turns pointer movement into a
 * marked level. A move goes through moveMarker() to setMarkerPos(), which reads x against the area
 * stored by the last paintTo(); only a changed level repaints and emits histogramSelected().
 * Painting elsewhere through paintTo() therefore also shifts the area used for the pointer until
 * the widget paints again.
 */
#include "imagehistogramwidget.h"

#include "imagehistogramwidgetprivate.h"
#include "thememanager.h"
#include "utilsgui.h"

#include <QMouseEvent>
#include <QPainter>

ImageHistogramWidget::ImageHistogramWidget(QWidget *parent)
    : QFrame(parent)
    , d(std::make_unique<ImageHistogramWidgetPrivate>())
{
    // Without tracking, move events arrive only while a button is held.
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    d->font = setupFontSize(this, 10);
}

ImageHistogramWidget::~ImageHistogramWidget() = default;

void ImageHistogramWidget::loadColors(const QVector<unsigned int> &colors, bool repaint)
{
    d->loadColors(colors);
    if (repaint)
        update();
}

void ImageHistogramWidget::loadHistogram(const QVector<unsigned int> &colors,
                                         const std::array<int, 256> &counts)
{
    d->loadHistogram(colors, counts);
    update();
}

int ImageHistogramWidget::spectrumValue(int level) const
{
    return d->spectrumValue(level);
}

int ImageHistogramWidget::markerLevel() const
{
    return d->marker;
}

QRect ImageHistogramWidget::histogramArea() const
{
    return d->area;
}

void ImageHistogramWidget::paintTo(QPainter &painter, const QRect &rect, bool dark)
{
    d->paintTo(painter, rect, dark);
}

void ImageHistogramWidget::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    paintTo(painter, contentsRect(), ThemeManager::instance()->dark());
}

void ImageHistogramWidget::moveMarker(int x)
{
    if (!d->setMarkerPos(x))
        return;
    // The marker is drawn inside the histogram area, so the strips and numbers need no repaint.
    update(d->area);
    emit histogramSelected(d->marker);
}

void ImageHistogramWidget::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    moveMarker(qRound(event->localPos().x()));
}

void ImageHistogramWidget::leaveEvent(QEvent *event)
{
    event->accept();
    // A position left of the area, which begins to the right of the count text.
    moveMarker(-1);
}
