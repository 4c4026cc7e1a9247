/*
 * Implements notes drawn over an image, either as text or as a filled and outlined path. Positions
 * are fractions of the image, so a note keeps its place at any zoom. calcRect() turns them into a
 * rectangle for the current frame and scale; painting and hit tests work from that rectangle, so
 * it must be called again whenever frame or scale changes. Text takes its colours from the parent
 * ImageNotesWidget, paths from the item's own pen and brush colours.
 */
#include "imagenoteitem.h"

#include "imagenoteswidget.h"

#include <QPainter>

#include <cmath>

ImageNoteItem::ImageNoteItem(int uid, const QPointF &position, QObject *parent)
    : QObject(parent)
    , m_uid(uid)
    , m_position(position)
{
}

// Like the setters below, it returns early on an equal value, so the signal means a real change
// and two objects that update each other come to rest.
void ImageNoteItem::setSelectable(bool on)
{
    if (on == m_selectable)
        return;
    m_selectable = on;
    emit selectableChanged();
}

void ImageNoteItem::setSelected(bool on)
{
    if (on == m_selected)
        return;
    m_selected = on;
    emit selectedChanged();
}

void ImageNoteItem::setPenColor(const QColor &color)
{
    if (color == m_penColor)
        return;
    m_penColor = color;
    emit penColorChanged();
}

void ImageNoteItem::setBrushColor(const QColor &color)
{
    if (color == m_brushColor)
        return;
    m_brushColor = color;
    emit brushColorChanged();
}

void ImageNoteItem::setSelectedPenColor(const QColor &color)
{
    if (color == m_selectedPenColor)
        return;
    m_selectedPenColor = color;
    emit selectedPenColorChanged();
}

void ImageNoteItem::setSelectedBrushColor(const QColor &color)
{
    if (color == m_selectedBrushColor)
        return;
    m_selectedBrushColor = color;
    emit selectedBrushColorChanged();
}

void ImageNoteItem::setPosition(const QPointF &position)
{
    // QPointF compares with a small tolerance, so a tiny rounding difference counts as no move.
    if (position == m_position)
        return;
    m_position = position;
    emit positionChanged();
}

void ImageNoteItem::setRect(const QRect &rect)
{
    if (rect == m_rect)
        return;
    m_rect = rect;
    emit rectChanged();
}

bool ImageNoteItem::contains(const QPoint &point) const
{
    return m_rect.contains(point);
}

// Returns an offset from the frame's corner, not a position; the caller adds topLeft(). The
// fraction is first cut to a whole image pixel and then divided by the scale: 0.333 of a width of
// 800 is 266.4, cut to 266, and gives 133 at scale 2. The scale must not be 0.
QPoint ImageNoteItem::scalePoint(const QPointF &point, const QRect &frame, double scale)
{
    const double width = frame.right() - frame.left() + 1;
    const double height = frame.bottom() - frame.top() + 1;
    return QPoint(qRound(std::trunc(width * point.x()) / scale),
                  qRound(std::trunc(height * point.y()) / scale));
}

ImageNoteItemText::ImageNoteItemText(const QString &text, int uid, const QPointF &position, QObject *parent)
    : ImageNoteItem(uid, position, parent)
    , m_text(text)
{
}

// The position marks the centre of the text. The box size depends only on the font, so zooming
// moves the text but does not resize it; the painter needs the same font here as in paint(), or
// the box will not fit the text.
void ImageNoteItemText::calcRect(const QRect &frame, double scale, QPainter &painter)
{
    const QFontMetrics metrics(painter.font());
    QRect box(0, 0, metrics.horizontalAdvance(m_text), metrics.height());
    box.moveCenter(frame.topLeft() + scalePoint(position(), frame, scale));
    setRect(box);
}

void ImageNoteItemText::paint(QPainter &painter)
{
    const auto *widget = qobject_cast<const ImageNotesWidget *>(parent());
    // Black remains if the parent is not an ImageNotesWidget, which includes having no parent.
    QColor color = Qt::black;
    if (widget)
        color = selected() ? widget->selectColor() : widget->textColor();
    painter.setPen(color);
    painter.drawText(rect(), Qt::AlignCenter, m_text);
}

// Builds the path from steps: type 0 moves, 1 draws a line, and 2 draws a cubic curve from two
// control points and an end point. Steps of another type or with too few numbers are skipped, and
// the next one continues from the current point. Coordinates are fractions of the image, so the
// item's own position stays at (0, 0).
ImageNoteItemPath::ImageNoteItemPath(const QVector<ImageNoteItemPathItem> &steps, int uid, QObject *parent)
    : ImageNoteItem(uid, QPointF(), parent)
{
    for (const ImageNoteItemPathItem &step : steps) {
        const QVector<double> &p = step.points;
        switch (step.type) {
        case 0:
            if (p.size() >= 2)
                m_path.moveTo(p[0], p[1]);
            break;
        case 1:
            if (p.size() >= 2)
                m_path.lineTo(p[0], p[1]);
            break;
        case 2:
            if (p.size() >= 6)
                m_path.cubicTo(p[0], p[1], p[2], p[3], p[4], p[5]);
            break;
        default:
            break;
        }
    }
}

// The rectangle is the whole image as displayed, not the path's bounds: a frame of 800 x 600 at
// scale 2 gives 400 x 300.
void ImageNoteItemPath::calcRect(const QRect &frame, double scale, QPainter &)
{
    setRect(QRect(frame.topLeft(), QSize(qRound(frame.width() / scale), qRound(frame.height() / scale))));
}

void ImageNoteItemPath::paint(QPainter &painter)
{
    painter.save();
    QTransform transform;
    // Translation is set before scaling, so the offset itself is not scaled: in a rectangle of 400
    // x 300 at (10, 20), the path point (0.5, 0.5) lands on (210, 170).
    transform.translate(rect().left(), rect().top());
    transform.scale(rect().width(), rect().height());
    painter.setWorldTransform(transform);
    // A colour that was never set draws nothing rather than black.
    const QColor penColour = selected() ? selectedPenColor() : penColor();
    const QColor brushColour = selected() ? selectedBrushColor() : brushColor();
    QPen pen(penColour);
    // A cosmetic pen keeps its width in pixels; otherwise the transform would widen it by the size
    // of the image.
    pen.setCosmetic(true);
    painter.setPen(penColour.isValid() ? pen : QPen(Qt::NoPen));
    painter.setBrush(brushColour.isValid() ? QBrush(brushColour) : QBrush(Qt::NoBrush));
    painter.drawPath(m_path);
    painter.restore();
}

// Reverses the transform of paint() and tests the path's area instead of the rectangle, which
// covers the whole image. With the rectangle above, (210, 170) becomes (0.5, 0.5).
bool ImageNoteItemPath::contains(const QPoint &point) const
{
    // Before calcRect() has given a size, nothing is hit, and the divisions below do not meet a
    // zero.
    if (rect().width() <= 0 || rect().height() <= 0)
        return false;
    return m_path.contains(QPointF(double(point.x() - rect().left()) / rect().width(),
                                   double(point.y() - rect().top()) / rect().height()));
}
