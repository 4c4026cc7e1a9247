/*
 * Draws an image with an ellipse over it and turns mouse drags on five handles into changes of
 * that ellipse. The ellipse belongs to the settings object; the widget keeps just the handle
 * positions derived from it. A drag goes from the mouse events through moveTrackPoint into the
 * ellipse's setters, whose signals come back to ellipseChanged, which limits the values,
 * recomputes the handles, repaints and sets the changed flag. Ellipse and handles are in image
 * pixels, mouse positions in widget pixels, and the zoom converts between them.
 */
#include "ellipsepositionwidget.h"

#include "drawingutils.h"
#include "ellipsepossettings.h"
#include "geometry.h"
#include "imageareawidget.h"
#include "programcolors.h"
#include "thememanager.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QtMath>

#include <cmath>

namespace {
// Folds an angle into the range from 0 up to, but not including, 2π: -π/2 becomes 3π/2, and 2π
// becomes 0.
double ellipseEditorAngle(double angle)
{
    while (angle < 0)
        angle += 2 * M_PI;
    while (angle >= 2 * M_PI)
        angle -= 2 * M_PI;
    return angle;
}
} // namespace

// The settings object is kept as a plain pointer and read at each paint, so it must outlive the
// widget's use.
EllipsePositionWidget::EllipsePositionWidget(EllipsePosSettings *settings, QSize imageSize, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
{
    // Without tracking, moves arrive only while a button is held, and the cursor could not change
    // over a handle.
    setMouseTracking(true);
    connect(settings, &EllipsePosSettings::eraseRadiusChanged, this, qOverload<>(&QWidget::update));
    // The signals are connected once, to this object: later changes must be written into it, since
    // another Ellipse would go unnoticed.
    Ellipse *ellipse = settings->ellipse();
    for (auto signal : { &Ellipse::cxChanged, &Ellipse::cyChanged, &Ellipse::axisAChanged,
                         &Ellipse::axisBChanged, &Ellipse::thetaChanged })
        connect(ellipse, signal, this, &EllipsePositionWidget::ellipseChanged);
    QImage placeholder(imageSize, QImage::Format_Indexed8);
    createGrayscalePalette(placeholder);
    fillImageWithNoise(placeholder);
    setImage(placeholder);
    // Fills the handles even if the placeholder left the ellipse as it was. It also sets the
    // changed flag, so the flag is cleared after it.
    ellipseChanged();
    setChanged(false);
}

QSize EllipsePositionWidget::widgetSize() const
{
    return ImageAreaWidget::zoomedSize(m_image.size(), m_zoom);
}

QSize EllipsePositionWidget::sizeHint() const
{
    return widgetSize();
}

void EllipsePositionWidget::setChanged(bool on)
{
    if (m_changed == on)
        return;
    m_changed = on;
    emit changedChanged();
}

void EllipsePositionWidget::setShowSectors(bool on)
{
    if (m_showSectors == on)
        return;
    m_showSectors = on;
    emit showSectorsChanged();
    update();
}

void EllipsePositionWidget::setShowEraseRadius(bool on)
{
    if (m_showEraseRadius == on)
        return;
    m_showEraseRadius = on;
    emit showEraseRadiusChanged();
    update();
}

// The flag is cleared last because fixEllipseCenter may move the ellipse, and the signals of that
// move set it. A caller that wants to keep an earlier edit marked has to save the flag and set it
// again.
void EllipsePositionWidget::setImage(const QImage &image)
{
    m_image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    setFixedSize(widgetSize());
    fixEllipseCenter();
    update();
    setChanged(false);
}

// Goes through setImage to resize the widget, and so clears the changed flag as well.
void EllipsePositionWidget::setZoom(double zoom)
{
    m_zoom = zoom;
    setImage(m_image);
}

void EllipsePositionWidget::setSectors(const TSectorSet &sectors)
{
    m_sectors = sectors;
    update();
}

// Puts a circle in the middle with a fifth of the shorter side as radius: a 370 by 285 image gives
// centre (185, 142.5) and both axes 57. As y grows downwards, the angle 3π/2 points axis A up.
void EllipsePositionWidget::resetEllipse()
{
    m_settings->setEraseRadius(EllipsePosSettings::DefaultEraseRadius);
    const double w = m_image.width();
    const double h = m_image.height();
    m_settings->ellipse()->set(w * 0.5, h * 0.5, qMin(w, h) / 5, qMin(w, h) / 5, 3 * M_PI / 2);
}

void EllipsePositionWidget::ellipseChanged()
{
    fixEllipseCenter();
    setTrackPoints();
    update();
    setChanged(true);
}

// Limits the centre and the two axis lengths, whatever the angle. In a 320 by 240 image a centre
// at x = 315 goes to 310 and one at x = 4 to 10; axis A stays within 10 to 310, axis B within 10
// to 230.
void EllipsePositionWidget::fixEllipseCenter()
{
    Ellipse *e = m_settings->ellipse();
    const int m = EdgeMargin;
    const int w = m_image.width();
    const int h = m_image.height();
    // Every setter signals at once and comes back here, so each limit sees the values before it.
    if (e->cx() > w - m)
        e->setCx(w - m);
    if (e->cy() > h - m)
        e->setCy(h - m);
    if (e->cx() < m)
        e->setCx(m);
    if (e->cy() < m)
        e->setCy(m);
    if (e->axisA() > w - m)
        e->setAxisA(w - m);
    if (e->axisB() > h - m)
        e->setAxisB(h - m);
    if (e->axisA() < m)
        e->setAxisA(m);
    if (e->axisB() < m)
        e->setAxisB(m);
}

// Theta runs from the x axis to axis A, and axis B lies a quarter turn further, which is clockwise
// on the screen. With centre (100, 100), axis A 50 and theta 0, the A end is at (150, 100) and the
// B end straight below the centre.
void EllipsePositionWidget::setTrackPoints()
{
    const Ellipse *e = m_settings->ellipse();
    const QPointF c(e->cx(), e->cy());
    const double t = e->theta();
    m_handles[AxisAEnd] = c + e->axisA() * QPointF(std::cos(t), std::sin(t));
    m_handles[AxisAOppositeEnd] = c + e->axisA() * QPointF(std::cos(t + M_PI), std::sin(t + M_PI));
    m_handles[AxisBEnd] = c + e->axisB() * QPointF(std::cos(t + M_PI / 2), std::sin(t + M_PI / 2));
    m_handles[AxisBOppositeEnd]
        = c + e->axisB() * QPointF(std::cos(t + 3 * M_PI / 2), std::sin(t + 3 * M_PI / 2));
    m_handles[Centre] = c;
}

// The first match wins and the centre is tested last, so an axis end that overlaps the centre is
// the one taken. The square is measured in image pixels: at zoom 2 it reaches 8 widget pixels to
// each side.
int EllipsePositionWidget::findTrackPoint(double x, double y) const
{
    const QPointF p(x / m_zoom, y / m_zoom);
    const double half = 2 * HandleRadius;
    for (int i = 0; i < int(m_handles.size()); ++i) {
        const QPointF &h = m_handles[size_t(i)];
        if (qAbs(p.x() - h.x()) <= half && qAbs(p.y() - h.y()) <= half)
            return i;
    }
    return NoHandle;
}

void EllipsePositionWidget::moveTrackPoint(QPointF p)
{
    const int m = EdgeMargin;
    // The pointer may be outside the image during a drag, so the point is brought within the
    // margin first.
    p.setX(qMin(p.x(), double(m_image.width() - m)));
    p.setY(qMin(p.y(), double(m_image.height() - m)));
    p.setX(qMax(p.x(), double(m)));
    p.setY(qMax(p.y(), double(m)));
    Ellipse *e = m_settings->ellipse();
    switch (m_dragged) {
    case AxisAEnd:
    case AxisAOppositeEnd: {
        // The floor here is 5 pixels; the setter's signal then leads to fixEllipseCenter, which
        // raises the length to 10.
        e->setAxisA(qMax(std::hypot(p.x() - e->cx(), p.y() - e->cy()), m / 2.0));
        double theta = std::atan2(p.y() - e->cy(), p.x() - e->cx());
        // The opposite end lies half a turn from theta, so the pointer's angle is turned by π to
        // get theta back.
        if (m_dragged == AxisAOppositeEnd)
            theta += M_PI;
        e->setTheta(ellipseEditorAngle(theta));
        break;
    }
    case AxisBEnd:
    case AxisBOppositeEnd: {
        e->setAxisB(qMax(std::hypot(p.x() - e->cx(), p.y() - e->cy()), m / 2.0));
        // The B end is at theta + π/2, so theta is the pointer's angle less π/2, written as plus
        // 3π/2. A pointer straight below the centre gives π/2 + 3π/2 = 2π, which folds to 0.
        double theta = std::atan2(p.y() - e->cy(), p.x() - e->cx()) + 3 * M_PI / 2;
        if (m_dragged == AxisBOppositeEnd)
            theta += M_PI;
        e->setTheta(ellipseEditorAngle(theta));
        break;
    }
    case Centre:
        e->setCx(p.x());
        e->setCy(p.y());
        break;
    default:
        break;
    }
    setTrackPoints();
}

void EllipsePositionWidget::paintTo(QPainter &painter, const QRect &rect, bool dark) const
{
    painter.save();
    painter.translate(rect.topLeft());
    // The caller's transform, already moved to the rectangle's corner; the drawing below returns
    // to it for parts measured in widget pixels.
    const QTransform base = painter.transform();
    const double z = m_zoom;
    const int w = m_image.width();
    const int h = m_image.height();
    painter.fillRect(QRect(QPoint(0, 0), rect.size()), Qt::black);
    painter.drawImage(QRect(0, 0, int(w * z), int(h * z)), m_image);
    if (painter.device() && painter.device()->devicePixelRatioF() > 1)
        painter.setRenderHint(QPainter::Antialiasing);
    const Ellipse *e = m_settings->ellipse();
    if (m_showEraseRadius) {
        painter.setPen(QPen(QColor(0, 0, 255, 128), 1));
        painter.setBrush(Qt::NoBrush);
        const double r = m_settings->eraseRadius() * z;
        painter.drawEllipse(QPointF(e->cx() * z, e->cy() * z), r, r);
    }
    // Maps the ellipse's own coordinates to widget pixels. A point is rotated first, then moved to
    // the centre, then scaled, in reverse order of the calls: at zoom 2, centre (100, 50) and
    // theta 0, (10, 0) becomes (220, 100).
    QTransform frame;
    frame.scale(z, z);
    frame.translate(e->cx(), e->cy());
    frame.rotateRadians(e->theta());
    // No line inside the image is longer, so a ray of this length from the centre reaches the edge
    // at any angle.
    const double diagonal = std::sqrt(double(w) * w + double(h) * h);
    if (m_showSectors) {
        const QFontMetrics metrics(painter.font());
        const int fh = metrics.height();
        const int zw = metrics.horizontalAdvance(QLatin1Char('0'));
        // The numbers are placed where the sector's middle ray meets this inset rectangle, which
        // leaves room for the text inside the picture.
        const QRect numbers(QPoint(zw, 2 * fh), QPoint(int(w * z) - 1 - 2 * zw, int(h * z) - 1 - fh));
        int n = 0;
        for (const Sector &sector : m_sectors) {
            ++n;
            painter.setTransform(frame * base);
            // The transform enlarges the pen by the zoom; a width of 1 / z keeps the line one
            // pixel wide.
            painter.setPen(QPen(ProgramColors::PRed, 1 / z));
            painter.drawLine(QPointF(0, 0), calcPolarPointRadF(QPointF(0, 0), sector.StartAngle, diagonal));
            // Back to the untransformed frame, so that the number stays upright and at its font's
            // size.
            painter.setTransform(base);
            const double mid = sector.StartAngle + getAngularSize(sector.StartAngle, sector.EndAngle) / 2;
            const QPoint a = frame.map(calcPolarPointRad(QPoint(0, 0), mid, diagonal));
            const QPoint b = frame.map(QPoint(0, 0));
            const QPoint q = intersectLineAndRect(a, b, numbers);
            // The picture is black: in the dark theme the numbers take the light red that reads
            // on it, as on the finger panels.
            painter.setPen(dark ? ProgramColors::PSectorNumberOnDark : ProgramColors::PRed);
            painter.drawText(QPointF(q.x() - zw / 2.0, q.y() + fh / 2.0), QString::number(n));
        }
    }
    painter.setTransform(frame * base);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ProgramColors::PDarkGreen, 1 / z));
    painter.drawEllipse(QRectF(-e->axisA(), -e->axisB(), 2 * e->axisA(), 2 * e->axisB()));
    painter.setPen(QPen(ProgramColors::PDarkBlue, 1 / z));
    painter.drawLine(QPointF(0, 0), QPointF(diagonal, 0));
    // The handles are already in image coordinates with the rotation included, so they need the
    // zoom alone. They are drawn last to stay on top.
    painter.setTransform(base);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::yellow);
    for (const QPointF &handle : m_handles)
        painter.drawEllipse(handle * z, HandleRadius * z, HandleRadius * z);
    painter.restore();
}

void EllipsePositionWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // A plain QWidget subclass must draw this primitive itself for a style sheet's background to
    // show.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    paintTo(painter, contentsRect(), ThemeManager::exists() && ThemeManager::instance()->dark());
}

void EllipsePositionWidget::updateHoverCursor(const QPoint &position)
{
    setCursor(findTrackPoint(position.x(), position.y()) != NoHandle ? Qt::SizeAllCursor : Qt::ArrowCursor);
}

void EllipsePositionWidget::mousePressEvent(QMouseEvent *event)
{
    // A further press during a drag must not switch to another handle.
    if (event->button() != Qt::LeftButton || m_dragged != NoHandle)
        return;
    const QPoint position = event->localPos().toPoint();
    m_dragged = findTrackPoint(position.x(), position.y());
    if (m_dragged != NoHandle)
        setCursor(Qt::SizeAllCursor);
}

void EllipsePositionWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint position = event->localPos().toPoint();
    if (m_dragged != NoHandle) {
        moveTrackPoint(QPointF(position) / m_zoom);
        update();
    } else {
        updateHoverCursor(position);
    }
}

void EllipsePositionWidget::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragged = NoHandle;
    updateHoverCursor(event->localPos().toPoint());
}

void EllipsePositionWidget::leaveEvent(QEvent *event)
{
    // Ends the drag, so that a pointer coming back does not go on moving the handle.
    m_dragged = NoHandle;
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}
