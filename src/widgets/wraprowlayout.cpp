#include "wraprowlayout.h"

#include <QApplication>
#include <QBoxLayout>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {

// The size an item is laid out at: what it asks for, within its own bounds.
QSize itemSize(const QLayoutItem *item)
{
    return item->sizeHint().expandedTo(item->minimumSize()).boundedTo(item->maximumSize());
}

} // namespace

WrapRowLayout::WrapRowLayout() = default;

WrapRowLayout::~WrapRowLayout()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

WrapRowLayout *WrapRowLayout::replace(QBoxLayout *outer, QBoxLayout *row)
{
    const int at = outer && row ? outer->indexOf(row) : -1;
    if (at < 0)
        return nullptr;
    const int stretch = outer->stretch(at);
    auto *wrap = new WrapRowLayout;
    wrap->setSpacing(row->spacing());
    wrap->setContentsMargins(row->contentsMargins());
    while (QLayoutItem *item = row->takeAt(0))
        wrap->addItem(item);
    outer->takeAt(at);
    const QString name = row->objectName();
    delete row;
    wrap->setObjectName(name);
    outer->insertLayout(at, wrap, stretch);
    return wrap;
}

void WrapRowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
    invalidate();
}

int WrapRowLayout::count() const
{
    return m_items.size();
}

QLayoutItem *WrapRowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem *WrapRowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem *item = m_items.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations WrapRowLayout::expandingDirections() const
{
    return Qt::Horizontal;
}

bool WrapRowLayout::hasHeightForWidth() const
{
    return true;
}

int WrapRowLayout::heightForWidth(int width) const
{
    if (width != m_cachedWidth) {
        const QMargins m = contentsMargins();
        m_cachedWidth = width;
        m_cachedHeight = arrange(QRect(0, 0, std::max(0, width - m.left() - m.right()), 0), nullptr)
            + m.top() + m.bottom();
    }
    return m_cachedHeight;
}

int WrapRowLayout::lineCount(int width) const
{
    const QMargins m = contentsMargins();
    int lines = 0;
    arrange(QRect(0, 0, std::max(0, width - m.left() - m.right()), 0), nullptr, &lines);
    return lines;
}

QSize WrapRowLayout::minimumSize() const
{
    QSize size;
    for (QLayoutItem *item : m_items) {
        if (item->spacerItem() || item->isEmpty())
            continue;
        size = size.expandedTo(itemSize(item));
    }
    const QMargins m = contentsMargins();
    return size.expandedTo(QSize(0, 0)) + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize WrapRowLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    int shown = 0;
    for (QLayoutItem *item : m_items) {
        if (item->spacerItem() || item->isEmpty())
            continue;
        const QSize size = itemSize(item);
        width += size.width();
        height = std::max(height, size.height());
        ++shown;
    }
    if (shown > 1)
        width += (shown - 1) * gap();
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

void WrapRowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QMargins m = contentsMargins();
    const QRect inner = rect.marginsRemoved(m);
    QList<Placed> placed;
    arrange(inner, &placed);
    const Qt::LayoutDirection direction
        = parentWidget() ? parentWidget()->layoutDirection() : QApplication::layoutDirection();
    for (const Placed &p : qAsConst(placed))
        p.item->setGeometry(QStyle::visualRect(direction, inner, p.rect));
}

void WrapRowLayout::invalidate()
{
    m_cachedWidth = -1;
    m_cachedHeight = -1;
    QLayout::invalidate();
}

int WrapRowLayout::gap() const
{
    const int own = spacing();
    if (own >= 0)
        return own;
    const QWidget *widget = parentWidget();
    const QStyle *style = widget ? widget->style() : QApplication::style();
    const int metric = style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, widget);
    return metric >= 0 ? metric : 6;
}

int WrapRowLayout::arrange(const QRect &rect, QList<Placed> *placed, int *lineCountOut) const
{
    struct Line
    {
        QList<int> items;
        // Positions in `items` before which a gap of the row stands.
        QList<int> gapsBefore;
        int used = 0;
        int height = 0;
    };
    const int spacing = gap();
    const int room = rect.width();
    int lastGap = -1;
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items.at(i)->spacerItem())
            lastGap = i;

    QList<Line> lines;
    bool gapPending = false;
    for (int i = 0; i < m_items.size(); ++i) {
        QLayoutItem *item = m_items.at(i);
        if (item->spacerItem()) {
            gapPending = true;
            continue;
        }
        if (item->isEmpty())
            continue;
        const QSize size = itemSize(item);
        if (lines.isEmpty() || (!lines.last().items.isEmpty() && lines.last().used + spacing + size.width() > room)) {
            // A gap at the break goes with it: the new line starts with this control.
            lines.append(Line());
            gapPending = false;
        }
        Line &line = lines.last();
        if (gapPending && !line.items.isEmpty())
            line.gapsBefore << line.items.size();
        gapPending = false;
        line.used += (line.items.isEmpty() ? 0 : spacing) + size.width();
        line.items << i;
        line.height = std::max(line.height, size.height());
    }
    if (lineCountOut)
        *lineCountOut = lines.size();

    int y = rect.top();
    for (int l = 0; l < lines.size(); ++l) {
        const Line &line = lines.at(l);
        if (l > 0)
            y += spacing;
        const int free = std::max(0, room - line.used);
        int x = rect.left();
        const bool afterLastGap = lastGap >= 0 && line.items.first() > lastGap;
        if (line.gapsBefore.isEmpty() && afterLastGap)
            x += free;
        if (placed) {
            const int gaps = line.gapsBefore.size();
            for (int k = 0; k < line.items.size(); ++k) {
                const int g = line.gapsBefore.indexOf(k);
                if (g >= 0)
                    x += free / gaps + (g < free % gaps ? 1 : 0);
                QLayoutItem *item = m_items.at(line.items.at(k));
                const QSize size = itemSize(item);
                const int width = std::min(size.width(), std::max(room, item->minimumSize().width()));
                const int height = std::min(size.height(), line.height);
                placed->append({ item, QRect(x, y + (line.height - height) / 2, width, height) });
                x += width + spacing;
            }
        }
        y += line.height;
    }
    return y - rect.top();
}
