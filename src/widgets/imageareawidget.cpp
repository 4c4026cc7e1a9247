/*
 * Shows an image at a zoom factor and lets the left mouse button paint on it with a round brush.
 * The mouse handlers store positions in widget pixels, paintSegment divides them by the zoom and
 * draws into the image itself, and paintEvent shows the scaled image with the brush outline on
 * top. Each press pushes an undo command before the stroke changes the image.
 */
#include "imageareawidget.h"

#include "drawingutils.h"
#include "imageareawidgetprivate.h"
#include "imageundocommand.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QUndoStack>

#include <cmath>

ImageAreaWidget::ImageAreaWidget(QWidget *parent)
    : QWidget(parent)
    , undoStack(new QUndoStack(this))
    , d(std::make_unique<ImageAreaWidgetPrivate>())
{
    // QUndoStack accepts a limit only while it is empty, so it is set here; beyond 50 strokes the
    // oldest is dropped.
    undoStack->setUndoLimit(50);
    // Qt no longer clears the background, so paintTo has to fill the whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Delivers moves without a pressed button, so the outline, which replaces the hidden cursor,
    // can follow the pointer.
    setMouseTracking(true);
    setCursor(Qt::BlankCursor);
}

ImageAreaWidget::~ImageAreaWidget() = default;

QSize ImageAreaWidget::zoomedSize(const QSize &imageSize, double zoom)
{
    // Rounds halves up: 101 x 100 at zoom 0.5 gives 51 x 50.
    return QSize(int(std::lround(imageSize.width() * zoom)), int(std::lround(imageSize.height() * zoom)));
}

int ImageAreaWidget::outlineRadius(int brushSize, double zoom)
{
    return int(brushSize * zoom * 0.5);
}

QSize ImageAreaWidget::sizeHint() const
{
    return zoomedSize(d->image.size(), d->zoom);
}

void ImageAreaWidget::setImage(const QImage &image)
{
    // This format stores 32 bits per pixel, which getIndexedImage relies on when it reads lines as
    // QRgb.
    d->image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    setFixedSize(sizeHint());
    update();
}

// Takes the image unconverted, so it must already have the format setImage produces, as images
// from getImage do.
void ImageAreaWidget::restoreImage(const QImage &image)
{
    d->image = image;
    setFixedSize(sizeHint());
    update();
}

QImage ImageAreaWidget::getImage() const
{
    return d->image;
}

QImage ImageAreaWidget::getIndexedImage() const
{
    if (d->image.isNull())
        return QImage();
    QImage result(d->image.size(), QImage::Format_Indexed8);
    createGrayscalePalette(result);
    for (int y = 0; y < d->image.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(d->image.constScanLine(y));
        uchar *to = result.scanLine(y);
        // Keeps the lowest byte, the blue channel, which equals the grey level when all channels
        // match: 0xFF808080 becomes 128.
        for (int x = 0; x < d->image.width(); ++x)
            to[x] = uchar(from[x] & 0xFF);
    }
    return result;
}

bool ImageAreaWidget::getChanged() const
{
    return d->changed;
}

QColor ImageAreaWidget::getPaintColor() const
{
    return d->paintColor;
}

void ImageAreaWidget::setPaintColor(const QColor &color)
{
    d->paintColor = color;
}

int ImageAreaWidget::getBrushSize() const
{
    return d->brushSize;
}

void ImageAreaWidget::setBrushSize(int size)
{
    // Counted in image pixels: a brush of 10 covers 20 widget pixels at zoom 2.
    d->brushSize = size;
}

double ImageAreaWidget::getZoom() const
{
    return d->zoom;
}

// The zoom must be above 0, because paintSegment divides by it.
void ImageAreaWidget::setZoom(double zoom)
{
    d->zoom = zoom;
    setFixedSize(sizeHint());
    update();
}

void ImageAreaWidget::paintTo(QPainter &painter, const QRect &rect) const
{
    painter.save();
    painter.fillRect(rect, Qt::white);
    // Truncates where zoomedSize rounds, so the image can end a pixel before the widget does; the
    // white fill shows there.
    const QRect target(rect.topLeft(),
                       QSize(int(d->image.width() * d->zoom), int(d->image.height() * d->zoom)));
    if (!d->image.isNull())
        painter.drawImage(target, d->image);
    // The outline inverts what lies under it, so it shows on any grey level.
    const int r = outlineRadius(d->brushSize, d->zoom);
    const QPoint c = d->cursorPoint + rect.topLeft();
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    // QRect includes both corners, hence the - 1: centre 50 and radius 10 span 40 to 59, 20
    // pixels.
    painter.drawEllipse(QRect(QPoint(c.x() - r, c.y() - r), QPoint(c.x() + r - 1, c.y() + r - 1)));
    painter.restore();
}

void ImageAreaWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    paintTo(painter, contentsRect());
}

void ImageAreaWidget::paintSegment()
{
    if (d->image.isNull())
        return;
    // Converts widget to image pixels: 30 at zoom 1.5 becomes 20.
    const QPoint from(qRound(d->lastPoint.x() / d->zoom), qRound(d->lastPoint.y() / d->zoom));
    const QPoint to(qRound(d->currentPoint.x() / d->zoom), qRound(d->currentPoint.y() / d->zoom));
    QPainter painter(&d->image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(d->paintColor, d->brushSize, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A zero-length stroke is drawn as a point, which the round cap turns into a dot.
    if (from == to)
        painter.drawPoint(from);
    else
        painter.drawLine(from, to);
    d->changed = true;
}

void ImageAreaWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Nothing is painted yet; a click without movement leaves its dot on release.
    d->painting = true;
    d->lastPoint = d->currentPoint = event->localPos().toPoint();
    undoStack->push(new ImageUndoCommand(d->image, this));
}

void ImageAreaWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint position = event->localPos().toPoint();
    d->cursorPoint = position;
    if (d->painting) {
        d->currentPoint = position;
        paintSegment();
        // The next segment starts where this one ended, so the stroke has no gaps.
        d->lastPoint = position;
        emit changed();
    }
    update();
}

void ImageAreaWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (!d->painting)
        return;
    d->currentPoint = event->localPos().toPoint();
    // Paints the last stretch, from the latest move to the release point.
    paintSegment();
    d->painting = false;
    update();
    emit changed();
}

void ImageAreaWidget::leaveEvent(QEvent *event)
{
    // With a radius of up to 100 the outline now ends at -1 or before, outside the contents.
    d->cursorPoint = QPoint(-100, -100);
    update();
    QWidget::leaveEvent(event);
}
