/*
 * Lays out, paints and hit-tests a grid of colours with plain arithmetic shared by static helpers.
 * Mouse moves store the pointer and repaint, which draws the highlight; a press recomputes the
 * same rectangles to find its target. A swatch and an accepted colour dialog both end in choose(),
 * which records the colour, emits it and closes the popup. Colour count and key visibility
 * determine the size, so both setters resize.
 */
#include "rcolorpickerpopup.h"

#include "dialogseam.h"
#include "utilsgui.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolButton>

RColorPickerPopup::RColorPickerPopup(QWidget *parent)
    : QWidget(parent, Qt::Popup)
    , m_colors(standardColors())
{
    // Without tracking, moves arrive only while a button is held and hovering would highlight
    // nothing.
    setMouseTracking(true);
    resize(popupSize(m_colors.size(), m_keyVisible));
}

RColorPickerPopup::~RColorPickerPopup() = default;

QVector<QColor> RColorPickerPopup::standardColors()
{
    QVector<QColor> colors;
    colors.reserve(256);
    // Six steps of 51 span 0 to 255 in each channel. The index is 36 * green + 6 * blue + red, so
    // pure blue is at 30.
    for (int green = 0; green < 6; ++green)
        for (int blue = 0; blue < 6; ++blue)
            for (int red = 0; red < 6; ++red)
                colors.append(QColor(red * 51, green * 51, blue * 51));
    // Multiplying before the integer division keeps the steps even: i = 1 gives 6 and i = 39 gives
    // 249, so this ramp stops short of white.
    for (int i = 0; i < 40; ++i)
        colors.append(QColor(i * 256 / 40, i * 256 / 40, i * 256 / 40));
    return colors;
}

QSize RColorPickerPopup::popupSize(int colorCount, bool keyVisible)
{
    // Rounds up to whole rows: 256 colours give 16 rows, 17 give 2. With the key visible, 16 rows
    // make a height of 310, without it 265.
    const int rows = (colorCount + 15) / 16;
    return QSize(267, 16 * rows + 54 - (keyVisible ? 0 : 45));
}

QRect RColorPickerPopup::swatchRect(int index, int y0)
{
    // Squares of 13 pixels sit 16 apart. Index 17 with y0 = 22 is column 1, row 1, so its corner
    // is at (23, 38).
    return QRect(7 + 16 * (index % 16), y0 + 16 * (index / 16), 13, 13);
}

QRect RColorPickerPopup::moreButtonRect(int colorCount, int width)
{
    // Offset of the last row: 240 for 256 colours, which puts the button at y 283 to 302. An empty
    // list gives 0 as well, because -1 / 16 truncates to zero.
    const int lastRow = 16 * ((colorCount - 1) / 16);
    return QRect(QPoint(3, lastRow + 43), QPoint(width - 5, lastRow + 62));
}

void RColorPickerPopup::setColors(const QVector<QColor> &colors)
{
    m_colors = colors;
    resize(popupSize(m_colors.size(), m_keyVisible));
    update();
}

void RColorPickerPopup::setKeyVisible(bool visible)
{
    m_keyVisible = visible;
    resize(popupSize(m_colors.size(), m_keyVisible));
    update();
}

void RColorPickerPopup::paintTo(QPainter &painter, const QRect &rect, const QPoint &pointer)
{
    painter.save();
    // From here coordinates are relative to rect's corner, and pointer must be given in the same
    // terms.
    painter.translate(rect.topLeft());
    drawMenuFrame(painter, this);
    int y0 = 6;
    if (m_keyVisible) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(10, 1, rect.width(), 19), Qt::AlignLeft | Qt::AlignVCenter, tr("Standard"));
        y0 = 22;
    }
    // Rebuilt at each paint, so swatches() describes the last painting and lags behind setColors()
    // until then.
    m_swatches.clear();
    for (int j = 0; j < m_colors.size(); ++j) {
        const QRect square = swatchRect(j, y0);
        painter.fillRect(square, m_colors.at(j));
        m_swatches.append(ColorKeyInfo { m_colors.at(j), square });
    }
    if (m_keyVisible) {
        m_moreButton = moreButtonRect(m_colors.size(), rect.width());
        QStyleOptionToolButton option;
        option.initFrom(this);
        option.rect = m_moreButton;
        option.text = tr("More...");
        option.toolButtonStyle = Qt::ToolButtonTextOnly;
        option.state = QStyle::State_Enabled | QStyle::State_AutoRaise;
        if (m_moreButton.contains(pointer))
            option.state |= QStyle::State_MouseOver | QStyle::State_Raised;
        style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
    } else {
        m_moreButton = QRect();
    }
    painter.setPen(palette().color(QPalette::Highlight));
    painter.setBrush(Qt::NoBrush);
    for (const ColorKeyInfo &swatch : qAsConst(m_swatches)) {
        // The outline runs one pixel clear of the square and fits in the 3 pixel gap, so it does
        // not touch neighbouring swatches.
        if (swatch.rect.contains(pointer))
            painter.drawRect(swatch.rect.adjusted(-2, -2, 1, 1));
    }
    painter.restore();
}

void RColorPickerPopup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintTo(painter, rect(), m_pointer);
}

void RColorPickerPopup::mouseMoveEvent(QMouseEvent *event)
{
    m_pointer = event->pos();
    update();
    QWidget::mouseMoveEvent(event);
}

void RColorPickerPopup::leaveEvent(QEvent *event)
{
    // This point lies outside all swatches and the button, so the repaint removes the highlight.
    m_pointer = QPoint(-1, -1);
    update();
    QWidget::leaveEvent(event);
}

void RColorPickerPopup::choose(const QColor &color)
{
    // Stored before the signal, so a slot that asks selectedColor() gets the new colour.
    m_selected = color;
    emit selected(color);
    close();
}

void RColorPickerPopup::mousePressEvent(QMouseEvent *event)
{
    const QPoint position = event->pos();
    // An open popup also receives presses made outside it; these close it without a choice.
    if (!rect().contains(position)) {
        close();
        return;
    }
    // Hit tests use the same geometry as painting, so a press before the first paint works too.
    const int y0 = m_keyVisible ? 22 : 6;
    for (int j = 0; j < m_colors.size(); ++j) {
        if (swatchRect(j, y0).contains(position)) {
            choose(m_colors.at(j));
            return;
        }
    }
    if (m_keyVisible && moreButtonRect(m_colors.size(), width()).contains(position))
        openColorDialog();
}

void RColorPickerPopup::openColorDialog()
{
    QColorDialog dialog(this);
    if (m_selected.isValid())
        dialog.setCurrentColor(m_selected);
    // Cancelling emits nothing and keeps the earlier choice.
    if (DialogSeam::exec(&dialog) == QDialog::Accepted && dialog.selectedColor().isValid())
        choose(dialog.selectedColor());
}
