/*
 * Draws a coloured box and an icon behind the text that QLabel paints itself. setStyle is the hub:
 * the constructor, setMargins and setBgColors all end in it, so colours, minimum height and
 * contents margins stay in step. applyMargins reserves the strip in which paintTo later puts the
 * icon, so the two must agree on icon size and side.
 */
#include "informationlabel.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

InformationLabel::InformationLabel(QWidget *parent)
    : QLabel(parent)
    , m_fillColor(palette().color(QPalette::Button))
    , m_borderColor(palette().color(QPalette::Light))
{
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
    setStyle(InfoStyle);
}

InformationLabel::~InformationLabel() = default;

void InformationLabel::setShowBorder(bool on)
{
    if (m_showBorder == on)
        return;
    m_showBorder = on;
    emit showBorderChanged();
    update();
}

void InformationLabel::setStyle(Style style)
{
    m_style = style;
    struct Colors
    {
        const char *border;
        const char *fill;
        const char *text;
    };
    // Rows are indexed by the Style value and must keep the enum's order. PlainStyle is 3 and has
    // no row, hence the test below.
    static const Colors table[] = {
        { "#C8DEE2", "#F5FBFD", "#426A7E" },
        { "#E87D1D", "#EEE0D3", "#91633B" },
        { "#EED3D7", "#FDF5F5", "#923E3C" },
    };
    if (style != PlainStyle) {
        const Colors &colors = table[int(style)];
        m_borderColor = QColor(QLatin1String(colors.border));
        m_fillColor = QColor(QLatin1String(colors.fill));
        setTextColor(QColor(QLatin1String(colors.text)));
        // Leaves room for the 16-pixel icon between the margins: a margin of 4 gives 24.
        setMinimumHeight(2 * m_margin + 16);
    } else {
        setMinimumHeight(2 * m_margin);
    }
    applyMargins();
    update();
}

// The icon stands where a line of text begins: on the left, or on the right in a right-to-left
// layout, and the text keeps its room beside it on that side.
void InformationLabel::applyMargins()
{
    // The 16-pixel icon plus a gap of 4, so with a margin of 4 the text starts 24 pixels in.
    const int iconRoom = m_style != PlainStyle ? 20 : 0;
    if (layoutDirection() == Qt::RightToLeft)
        setContentsMargins(m_margin, m_margin, m_margin + iconRoom, m_margin);
    else
        setContentsMargins(m_margin + iconRoom, m_margin, m_margin, m_margin);
}

// Contents margins are stored as fixed left and right values, so they must be set anew when the
// direction flips.
void InformationLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        applyMargins();
}

void InformationLabel::setMargins(int margin)
{
    m_margin = margin;
    setStyle(m_style);
}

void InformationLabel::setTextColor(const QColor &color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, color);
    setPalette(colors);
    // A theme's style sheet colours the text of every widget and would win over the palette; the
    // message's own colour is the one its fill is made for.
    setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
}

// The colours given here last only in PlainStyle; for the other styles setStyle replaces them from
// its table.
void InformationLabel::setBgColors(const QColor &fill, const QColor &border)
{
    m_fillColor = fill;
    m_borderColor = border == QColor(Qt::transparent) ? fill : border;
    setStyle(m_style);
}

void InformationLabel::paintTo(QPainter &painter, const QRect &rect) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF box(rect);
    if (m_showBorder) {
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        // One device pixel in logical units: at a ratio of 2 it is 0.5. Insetting the box by it
        // keeps the outline inside the rectangle.
        const qreal t = 1 / qMax<qreal>(1, ratio);
        box.adjust(t, t, -t, -t);
        painter.setPen(QPen(m_borderColor, t));
        painter.setBrush(m_fillColor);
        painter.drawRoundedRect(box, 2, 2);
    } else {
        painter.fillRect(box, m_fillColor);
    }
    // The pictures are read when first drawn: reading them costs more than making the label.
    static const char *const iconFiles[]
        = { ":/images/icons/information_blue.svg", ":/images/icons/alert_yellow.svg",
            ":/images/icons/alert-circle_red.svg" };
    const QIcon *icon = nullptr;
    if (m_style != PlainStyle) {
        QIcon &drawn = m_icons[int(m_style)];
        if (drawn.isNull())
            drawn = QIcon(QLatin1String(iconFiles[int(m_style)]));
        icon = &drawn;
    }
    if (icon) {
        const QRect outline = box.toRect();
        // QRect::right() is left + width - 1, hence the + 1. For an outline from 1 to 98 and a
        // margin of 4, x is 79 and the icon ends at 94, four pixels from the edge.
        const int x = layoutDirection() == Qt::RightToLeft ? outline.right() + 1 - m_margin - 16
                                                           : outline.left() + m_margin;
        icon->paint(&painter, QRect(x, outline.top() + m_margin - 1, 16, 16));
    }
    painter.restore();
}

void InformationLabel::paintEvent(QPaintEvent *event)
{
    {
        // This painter must be gone before QLabel::paintEvent opens its own on the same widget,
        // hence the inner block.
        QPainter painter(this);
        paintTo(painter, rect());
    }
    QLabel::paintEvent(event);
}
