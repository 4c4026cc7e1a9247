#include "wraprowlayout.h"

#include <QApplication>
#include <QBoxLayout>
#include <QStyle>
#include <QVector>
#include <QWidget>

#include <algorithm>

namespace {

// The size an item is laid out at: what it asks for, within its own bounds.
QSize wrapItemSize(const QLayoutItem *item)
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

WrapRowLayout *WrapRowLayout::replace(QWidget *owner)
{
    auto *row = owner ? qobject_cast<QBoxLayout *>(owner->layout()) : nullptr;
    if (!row)
        return nullptr;
    auto *wrap = new WrapRowLayout;
    wrap->setSpacing(row->spacing());
    wrap->setContentsMargins(row->contentsMargins());
    while (QLayoutItem *item = row->takeAt(0))
        wrap->addItem(item);
    const QString name = row->objectName();
    delete row;
    wrap->setObjectName(name);
    owner->setLayout(wrap);
    return wrap;
}

void WrapRowLayout::addItem(QLayoutItem *item)
{
    // A row within the row (a group of buttons) becomes this layout's child, which lays out its
    // widgets and is deleted with it.
    if (QLayout *inner = item->layout(); inner && !inner->parent())
        addChildLayout(inner);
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
        m_cachedHeight = arrange(QRect(0, 0, std::max(0, width - m.left() - m.right()), 0), nullptr) + m.top()
            + m.bottom();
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
        size = size.expandedTo(wrapItemSize(item));
    }
    const QMargins m = contentsMargins();
    QSize minimum = size.expandedTo(QSize(0, 0)) + QSize(m.left() + m.right(), m.top() + m.bottom());
    // Wrapped, the row takes its lines' height: a window that sizes itself to its minimum (Qt
    // takes a window's minimum without asking heights for widths) would otherwise push what lies
    // under the row past its bottom.
    minimum.setHeight(std::max(minimum.height(), leastHeight()));
    m_reportedHeight = minimum.height();
    return minimum;
}

int WrapRowLayout::leastHeight() const
{
    return m_laidWidth > 0 ? heightForWidth(m_laidWidth) : 0;
}

QSize WrapRowLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    int shown = 0;
    for (QLayoutItem *item : m_items) {
        if (item->spacerItem()) {
            width += item->sizeHint().width();
            continue;
        }
        if (item->isEmpty())
            continue;
        const QSize size = wrapItemSize(item);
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
    const int before = m_reportedHeight >= 0 ? leastHeight() : -1;
    m_laidWidth = rect.width();
    // Another number of lines: the minimum told to the layouts above is no longer true.
    if (before >= 0 && leastHeight() != before) {
        m_reportedHeight = -1;
        invalidate();
        if (QWidget *owner = parentWidget())
            owner->updateGeometry();
    }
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
        // Indices into m_items, in order: the line's controls and the spacers standing between them
        // (a line that starts or ends the row also keeps the spacers before or after everything).
        QList<int> entries;
        // Spacers met since the last control, laid out only if another control follows on the line.
        QList<int> pendingSpacers;
        int controls = 0;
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
    QList<int> leadingSpacers;
    int pendingWidth = 0;
    for (int i = 0; i < m_items.size(); ++i) {
        QLayoutItem *item = m_items.at(i);
        if (item->spacerItem()) {
            if (lines.isEmpty()) {
                leadingSpacers << i;
            } else {
                lines.last().pendingSpacers << i;
                pendingWidth += item->minimumSize().width();
            }
            continue;
        }
        if (item->isEmpty())
            continue;
        const QSize size = wrapItemSize(item);
        if (lines.isEmpty()
            || (lines.last().controls > 0
                && lines.last().used + pendingWidth + spacing + size.width() > room)) {
            // The spacers at the break go with it: the new line starts with this control.
            lines.append(Line());
            if (lines.size() == 1)
                lines.last().entries = leadingSpacers;
        }
        Line &line = lines.last();
        line.used += pendingWidth + (line.controls > 0 ? spacing : 0) + size.width();
        line.entries << line.pendingSpacers << i;
        line.pendingSpacers.clear();
        pendingWidth = 0;
        ++line.controls;
        line.height = std::max(line.height, size.height());
    }
    if (!lines.isEmpty())
        lines.last().entries << lines.last().pendingSpacers;
    if (lineCountOut)
        *lineCountOut = lines.size();

    int y = rect.top();
    for (int l = 0; l < lines.size(); ++l) {
        const Line &line = lines.at(l);
        if (l > 0)
            y += spacing;
        if (placed)
            placeLine(line.entries, QRect(rect.left(), y, room, line.height),
                      lastGap >= 0 && line.entries.first() > lastGap, placed);
        y += line.height;
    }
    return y - rect.top();
}

void WrapRowLayout::placeLine(const QList<int> &entries, const QRect &rect, bool afterLastGap,
                              QList<Placed> *placed) const
{
    // As a horizontal box lays its row out: every entry starts at its preferred width, the
    // spacing stands between controls only, the room left goes to the entries that expand (the
    // spacers and stretches made to share it, controls that ask for it) up to their maximum
    // widths, and room that is short is taken from what can shrink, spacers first.
    const int spacing = gap();
    const int n = entries.size();
    QVector<int> width(n);
    QVector<int> least(n);
    QVector<int> most(n);
    QVector<bool> grows(n);
    int used = 0;
    int controls = 0;
    for (int k = 0; k < n; ++k) {
        QLayoutItem *item = m_items.at(entries.at(k));
        const bool spacer = item->spacerItem() != nullptr;
        width[k] = spacer ? item->sizeHint().width() : wrapItemSize(item).width();
        least[k] = spacer ? item->minimumSize().width() : width[k];
        most[k] = std::max(width[k], item->maximumSize().width());
        grows[k] = (item->expandingDirections() & Qt::Horizontal) && most[k] > width[k];
        used += width[k];
        if (!spacer)
            ++controls;
    }
    used += std::max(0, controls - 1) * spacing;

    // Short of room: spacers give up their width down to their minimum.
    for (int k = 0; k < n && used > rect.width(); ++k) {
        const int give = std::min(width[k] - least[k], used - rect.width());
        width[k] -= give;
        used -= give;
    }
    // Room to spare: the entries that expand end up as wide as one another where they can, none
    // below its preferred width nor above its maximum.
    int free = std::max(0, rect.width() - used);
    QList<int> sharing;
    for (int k = 0; k < n; ++k)
        if (grows[k])
            sharing << k;
    while (free > 0 && !sharing.isEmpty()) {
        int pool = free;
        for (int k : qAsConst(sharing))
            pool += width[k];
        const int fair = pool / sharing.size();
        // One wider than the fair share already keeps its width; one whose maximum is less than
        // it takes its maximum; the others share what is left.
        const auto settled = [&](int k) { return width[k] >= fair || most[k] <= fair; };
        if (std::any_of(sharing.cbegin(), sharing.cend(), settled)) {
            for (int i = sharing.size() - 1; i >= 0; --i) {
                const int k = sharing.at(i);
                if (!settled(k))
                    continue;
                if (most[k] <= fair) {
                    free -= most[k] - width[k];
                    width[k] = most[k];
                }
                sharing.removeAt(i);
            }
            continue;
        }
        int extra = pool - fair * sharing.size();
        for (int k : qAsConst(sharing)) {
            const int w = fair + (extra-- > 0 ? 1 : 0);
            free -= w - width[k];
            width[k] = w;
        }
        break;
    }

    // Nothing on the line takes the room left: the controls after the row's last gap keep to the
    // right end, any others to the left.
    int x = rect.left() + (afterLastGap ? free : 0);
    bool first = true;
    for (int k = 0; k < n; ++k) {
        QLayoutItem *item = m_items.at(entries.at(k));
        if (item->spacerItem()) {
            x += width[k];
            continue;
        }
        if (!first)
            x += spacing;
        first = false;
        const QSize size = wrapItemSize(item);
        const int w = std::min(width[k], std::max(rect.width(), item->minimumSize().width()));
        const int height = std::min(size.height(), rect.height());
        placed->append({ item, QRect(x, rect.top() + (rect.height() - height) / 2, w, height) });
        x += width[k];
    }
}
