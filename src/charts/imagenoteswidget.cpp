/*
 * Draws one picture with value labels and note items over it, and answers clicks from the geometry
 * that drawing left behind. paintTo serves both the screen and getAsPicture: it lays out the
 * labels, renders the picture, stores its frame and has each item compute its place, and
 * mousePressEvent tests against these results. Labels and items are selected separately: a click
 * on a label is only signalled, so select must be called from outside, while a click on an item
 * selects it here.
 */
#include "imagenoteswidget.h"

#include "colorcontrast.h"
#include "imagenoteitem.h"
#include "svgcache.h"
#include "thememanager.h"
#include "utilsgui.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include <cmath>

ImageNotesWidget::ImageNotesWidget(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(false);
    setMouseTracking(true);
    // The four colours are still invalid at this point and must be filled before the first paint.
    reloadColors();
}

void ImageNotesWidget::setMargin(int margin)
{
    if (margin == m_margin)
        return;
    m_margin = margin;
    emit marginChanged();
    update();
}

// Dropping the rendered pixmap makes the next paintTo render the new path. No repaint is requested
// here.
void ImageNotesWidget::setVectorImage(const QString &path)
{
    m_vectorImage = path;
    m_picture = QPixmap();
}

void ImageNotesWidget::addValue(const QString &text, const QColor &color, const QColor &markColor,
                                const QPointF &point)
{
    m_values.append({ text, color, markColor, point, false, QRect() });
}

void ImageNotesWidget::clear()
{
    m_values.clear();
    // Forgetting the size of the last layout makes the next paint place new labels even when the
    // widget has kept its size. Note items and the picture stay.
    m_layoutRect = QRect();
    update();
}

// At most one label ends up selected; an index that fits none, such as -1, deselects them all.
void ImageNotesWidget::select(int index)
{
    for (int i = 0; i < m_values.size(); ++i)
        m_values[i].selected = i == index;
    update();
}

int ImageNotesWidget::selectedValue() const
{
    for (int i = 0; i < m_values.size(); ++i) {
        if (m_values.at(i).selected)
            return i;
    }
    return -1;
}

void ImageNotesWidget::addItem(ImageNoteItem *item)
{
    if (item)
        m_items.append(item);
}

// A uid that matches no selectable item clears their selection. Items that are not selectable keep
// their state, and the signal is sent even when the selection stays the same.
void ImageNotesWidget::selectItem(int uid)
{
    for (ImageNoteItem *item : qAsConst(m_items)) {
        if (item->selectable())
            item->setSelected(item->uid() == uid);
    }
    emit itemSelected(uid);
    update();
}

int ImageNotesWidget::selectedItem() const
{
    for (const ImageNoteItem *item : m_items) {
        if (item->selected())
            return item->uid();
    }
    return -1;
}

// The two flags pick one of the item's four colours. The first item with this uid is changed; an
// unknown uid changes nothing and requests no repaint.
void ImageNotesWidget::setItemColor(int uid, bool pen, bool selected, const QColor &color)
{
    for (ImageNoteItem *item : qAsConst(m_items)) {
        if (item->uid() != uid)
            continue;
        if (pen && selected)
            item->setSelectedPenColor(color);
        else if (selected)
            item->setSelectedBrushColor(color);
        else if (pen)
            item->setPenColor(color);
        else
            item->setBrushColor(color);
        update();
        return;
    }
}

void ImageNotesWidget::paintTo(QPainter &painter, const QRect &rect)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // Set before the layout, because the label widths are measured with the painter's font.
    painter.setFont(setupFontSize(this, font().pointSize()));
    painter.fillRect(rect, m_bgColor);

    const QRect inner = rect.adjusted(m_margin, m_margin, -m_margin, -m_margin);
    QRect area = inner;
    // Labels are placed again only for another inner rectangle. A picture of another size
    // therefore moves them, and the next screen paint moves them back.
    if (!m_values.isEmpty() && inner != m_layoutRect) {
        m_layoutRect = inner;
        const QFontMetrics metrics(painter.font());
        int widest = 0;
        for (const ImageNoteValue &value : qAsConst(m_values))
            widest = qMax(widest, metrics.horizontalAdvance(value.text));
        // Each label gets an equal share of the height and is centred in it. With a height of 300,
        // six labels and a font height of 16, the step is 50, the box 20 and the first top 15
        // below the inner top. Capping the box at the step keeps crowded labels from overlapping.
        const double step = double(inner.height()) / m_values.size();
        const int boxHeight = qMin(metrics.height() + 4, int(step));
        for (int j = 0; j < m_values.size(); ++j) {
            const int top = int(inner.top() + j * step + (step - boxHeight) / 2);
            m_values[j].rect
                = QRect(QPoint(inner.right() - widest - 9, top), QPoint(inner.right(), top + boxHeight - 1));
        }
    }
    // All labels share one left edge, so the first tells where the picture's area must end.
    if (!m_values.isEmpty())
        area.setRight(m_values.first().rect.left() - m_margin);

    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (area.left() <= area.right() && area.top() <= area.bottom()) {
        // Rendered again for another height, and also when labels made the area narrower than the
        // picture, which would otherwise reach under the label column.
        const QSize shown = m_picture.size() / qMax(1.0, m_picture.devicePixelRatioF());
        if (m_picture.isNull() || int(m_picture.height() / m_picture.devicePixelRatioF()) != area.height()
            || shown.width() > area.width()) {
            // Rendered in device pixels and then marked with the ratio: an area of 300 x 400 at
            // ratio 2 asks for 600 x 800 pixels, which are drawn sharp within 300 x 400.
            m_picture = SVGCache::toPixmap(m_vectorImage,
                                           QSize(int(area.width() * ratio), int(area.height() * ratio)),
                                           Qt::KeepAspectRatio);
            m_picture.setDevicePixelRatio(ratio);
        }
        m_frame = QRect(area.topLeft(), m_picture.size());
        painter.drawPixmap(area.topLeft(), m_picture);
    } else {
        m_frame = QRect(area.topLeft(), QSize(0, 0));
    }

    for (const ImageNoteValue &value : qAsConst(m_values)) {
        painter.setPen(value.markColor);
        painter.setBrush(value.markColor);
        // A point of exactly (0, 0) counts as no point: the label gets neither line nor dot.
        if (!value.point.isNull()) {
            // The frame's size is in device pixels, hence the division: x = 0.5 in a frame 600
            // wide at ratio 2 lies 150 logical pixels from its left edge.
            const QPoint p(m_frame.left() + int(value.point.x() * m_frame.width() / ratio),
                           m_frame.top() + int(value.point.y() * m_frame.height() / ratio));
            painter.drawLine(p, QPoint(value.rect.left(), (value.rect.top() + value.rect.bottom()) / 2));
            painter.drawEllipse(QRect(QPoint(p.x() - 2, p.y() - 2), QPoint(p.x() + 1, p.y() + 1)));
        }
        if (value.selected) {
            // The pen still holds the mark colour here, so the outline of a selected label keeps
            // it; an unselected label is outlined in its text colour.
            painter.setBrush(m_selectColor);
            painter.drawRoundedRect(value.rect, 5, 5);
            painter.setPen(m_selectTextColor);
        } else {
            painter.setBrush(value.color);
            painter.setPen(labelTextColor(value.color));
            painter.drawRoundedRect(value.rect, 5, 5);
        }
        painter.drawText(value.rect, Qt::AlignCenter, value.text);
    }

    for (ImageNoteItem *item : qAsConst(m_items)) {
        // Must follow the picture, which sets m_frame, and come before paint, which draws at the
        // place computed here.
        item->calcRect(m_frame, ratio, painter);
        item->paint(painter);
    }
}

QColor ImageNotesWidget::labelTextColor(const QColor &fill) const
{
    // The window's text colour where it reads on the label; on a dark theme the light text would
    // vanish on the pale zone colours, so black or white then, whichever reads better.
    return readableTextColor(fill, { m_textColor });
}

QPixmap ImageNotesWidget::getAsPicture(QSize size, double scale)
{
    // A negative side, as in a default QSize, selects the standard size.
    if (size.width() < 0 || size.height() < 0)
        size = QSize(650, 900);
    QPixmap pixmap = blankPicture(size, scale);
    // A picture takes the light theme's colours whatever the screen shows (with the screen's, on
    // the dark theme, it was a dark block with light captions on the white page); the screen's
    // colours come back after it.
    const QColor screen[] = { m_bgColor, m_textColor, m_selectColor, m_selectTextColor };
    const QPalette light = ThemeManager::paletteFor(this, false);
    m_bgColor = light.color(QPalette::Window);
    m_textColor = light.color(QPalette::WindowText);
    m_selectColor = light.color(QPalette::Highlight);
    m_selectTextColor = light.color(QPalette::HighlightedText);
    QPainter painter(&pixmap);
    paintTo(painter, QRect(QPoint(0, 0), size));
    painter.end();
    m_bgColor = screen[0];
    m_textColor = screen[1];
    m_selectColor = screen[2];
    m_selectTextColor = screen[3];
    // The picture left the labels and items placed for its own size: painted again on screen at
    // once, so the next click hits the label or item where it is shown.
    repaint();
    return pixmap;
}

bool ImageNotesWidget::saveAsPicture(const QString &fileName, QSize size)
{
    return getAsPicture(size, 1.0).save(fileName, "PNG");
}

void ImageNotesWidget::reloadColors()
{
    const QPalette pal = palette();
    const auto assign = [](QColor &field, const QColor &value, auto signal) {
        if (field == value)
            return false;
        // Stored before the signal, so that a connected slot already reads the new colour.
        field = value;
        signal();
        return true;
    };
    assign(m_bgColor, pal.color(QPalette::Window), [this] { emit bgColorChanged(); });
    assign(m_textColor, pal.color(QPalette::WindowText), [this] { emit textColorChanged(); });
    assign(m_selectColor, pal.color(QPalette::Highlight), [this] { emit selectColorChanged(); });
    assign(m_selectTextColor, pal.color(QPalette::HighlightedText),
           [this] { emit selectTextColorChanged(); });
}

bool ImageNotesWidget::event(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange) {
        event->accept();
        reloadColors();
        update();
        return true;
    }
    return QWidget::event(event);
}

// Labels are tested before items, so a label wins where both lie under the pointer. Among
// overlapping items the one added first is taken.
void ImageNotesWidget::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    const QPoint position = event->localPos().toPoint();
    for (int i = 0; i < m_values.size(); ++i) {
        if (m_values.at(i).rect.contains(position)) {
            emit clickedOnNote(i);
            return;
        }
    }
    for (ImageNoteItem *item : qAsConst(m_items)) {
        if (item->selectable() && item->contains(position)) {
            selectItem(item->uid());
            return;
        }
    }
}

void ImageNotesWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // A QWidget subclass has to draw this itself for a style sheet's background and border to
    // appear; paintTo then fills only the contents rectangle.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    paintTo(painter, contentsRect());
}
