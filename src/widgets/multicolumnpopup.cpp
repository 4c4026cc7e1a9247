/*
 * Lays out a grid of equal cells, paints it and turns a press on a cell into the selected value.
 * The cells in m_items are derived data: a setter that changes the values, selection, columns or
 * empty entry calls resizeContents, which rebuilds them and resizes the window. Painting and hit
 * testing both read those rectangles, so a change that skips the rebuild would leave them stale.
 */
#include "multicolumnpopup.h"

#include "utilsgui.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

MultiColumnPopup::MultiColumnPopup(QWidget *parent)
    : QWidget(parent, Qt::Popup)
{
    // Without tracking, moves arrive only while a button is held and cells would not light up
    // under the pointer.
    setMouseTracking(true);
    resizeContents();
}

MultiColumnPopup::~MultiColumnPopup() = default;

QString MultiColumnPopup::selectedText() const
{
    return m_selected >= 0 && m_selected < m_values.size() ? m_values.at(m_selected) : m_emptyName;
}

// Selects the first value, or -1 for an empty list, and emits selected even if the text stays the
// same.
void MultiColumnPopup::setValues(const QStringList &values)
{
    m_values = values;
    m_selected = values.isEmpty() ? -1 : 0;
    resizeContents();
    emit selected(selectedText());
}

// An unchanged or out-of-range index is ignored without a signal; -1 is accepted even while the
// empty entry is not shown.
void MultiColumnPopup::setSelectedIndex(int index)
{
    if (index == m_selected || (index != -1 && (index < 0 || index >= m_values.size())))
        return;
    m_selected = index;
    resizeContents();
    emit selected(selectedText());
}

// Searches the cells rather than the values, so the name of the empty entry matches too while it
// is shown. The first of several equal texts wins, and an unknown text changes nothing.
void MultiColumnPopup::setSelectedValue(const QString &value)
{
    for (const MultiColumnPopupItem &item : qAsConst(m_items)) {
        if (item.text == value) {
            setSelectedIndex(item.index);
            return;
        }
    }
}

void MultiColumnPopup::setColumnCount(int count)
{
    if (count <= 0 || count == m_columns)
        return;
    m_columns = count;
    resizeContents();
}

void MultiColumnPopup::setEmptyValueName(const QString &name)
{
    m_emptyName = name;
    resizeContents();
}

void MultiColumnPopup::setWithEmpty(bool on)
{
    if (m_withEmpty == on)
        return;
    m_withEmpty = on;
    resizeContents();
}

void MultiColumnPopup::resizeContents()
{
    m_items.clear();
    const QFontMetrics metrics(font());
    int maxWidth = 0;
    int maxHeight = 0;
    auto addItem = [&](const QString &text, int index) {
        const QRect bounds = metrics.boundingRect(text);
        maxWidth = qMax(maxWidth, bounds.width());
        maxHeight = qMax(maxHeight, bounds.height());
        m_items.append(MultiColumnPopupItem { QRect(), text, index });
    };
    // The empty entry takes the first cell and shifts the values by one, so a cell's position is
    // not its value index; use item.index.
    if (m_withEmpty)
        addItem(m_emptyName, -1);
    for (int i = 0; i < m_values.size(); ++i)
        addItem(m_values.at(i), i);
    const QSize cell(maxWidth + 2 * m_insetH, maxHeight + 2 * m_insetV);
    const int n = m_items.size();
    const int f = style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this);
    // Rounds up: 11 cells in 4 columns need 3 rows. setColumnCount refuses counts below 1, which
    // keeps the division valid.
    const int rows = n / m_columns + (n % m_columns ? 1 : 0);
    const int width = m_columns * cell.width() + 2 * f;
    resize(width, rows * cell.height() + 2 * f);
    // Rows fill in the reading direction: right to left the first cell is the top right one.
    const bool mirrored = isRightToLeft();
    for (int k = 0; k < n; ++k) {
        const int column = k % m_columns;
        const int row = k / m_columns;
        // With three cells 30 wide and a frame of 1, the width is 92 and the first cell starts at
        // 61, leaving one pixel for the frame.
        const int x = mirrored ? width - f - (column + 1) * cell.width() : f + column * cell.width();
        m_items[k].rect = QRect(QPoint(x, f + row * cell.height()), cell);
    }
    update();
}

// The pointer is in grid coordinates, not the painter's. The cell under it and the selected cell
// share one highlight, so two cells can be lit at once.
void MultiColumnPopup::paintTo(QPainter &painter, const QRect &rect, const QPoint &pointer) const
{
    painter.save();
    painter.translate(rect.topLeft());
    painter.fillRect(QRect(QPoint(0, 0), rect.size()), palette().color(QPalette::Window));
    drawMenuFrame(painter, const_cast<MultiColumnPopup *>(this));
    for (const MultiColumnPopupItem &item : m_items) {
        if (item.rect.contains(pointer) || item.index == m_selected) {
            painter.fillRect(item.rect, palette().color(QPalette::Highlight));
            painter.setPen(palette().color(QPalette::HighlightedText));
        } else {
            painter.setPen(palette().color(QPalette::WindowText));
        }
        painter.drawText(item.rect, Qt::AlignCenter, item.text);
    }
    painter.restore();
}

void MultiColumnPopup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintTo(painter, rect(), m_pointer);
}

void MultiColumnPopup::mouseMoveEvent(QMouseEvent *event)
{
    m_pointer = event->pos();
    update();
}

// A popup window also receives presses outside itself, and those close it. A press on the frame or
// on an unfilled place in the last row does nothing.
void MultiColumnPopup::mousePressEvent(QMouseEvent *event)
{
    if (!rect().contains(event->pos())) {
        close();
        return;
    }
    for (const MultiColumnPopupItem &item : qAsConst(m_items)) {
        if (item.rect.contains(event->pos())) {
            // Set directly because setSelectedIndex ignores an unchanged index; picking the
            // current value again must still emit the signal.
            m_selected = item.index;
            resizeContents();
            emit selected(item.text);
            close();
            return;
        }
    }
}

void MultiColumnPopup::showEvent(QShowEvent *event)
{
    // Where the pointer was when the grid last closed says nothing now: no cell lights up under
    // the pointer until it moves again.
    m_pointer = QPoint(-1, -1);
    // The program's language may have changed the reading direction since the last layout.
    resizeContents();
    QWidget::showEvent(event);
    // The button under the pointer keeps its hover look until it hears that the pointer left.
    if (parentWidget())
        QApplication::postEvent(parentWidget(), new QEvent(QEvent::Leave));
}
