/*
 * Lays out, paints and hit-tests a row of page numbers. A new page count, current page or font
 * marks the layout stale, and the next paint measures the texts again and stores the blocks. Mouse
 * handlers test the pointer against those stored blocks, so hovering and clicking always refer to
 * the row as last painted. Block positions are relative to the left edge of the contents; painting
 * adds that offset and the mouse handlers subtract it. A click only emits a signal, and the
 * current page stays as it is until setNavigation is called.
 */
#include "pagednavigationwidget.h"

#include "utilsgui.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <climits>

namespace {
const QString navigationGapText = QString(QChar(0x2026));
}

PagedNavigationWidget::PagedNavigationWidget(QWidget *parent)
    : QWidget(parent)
{
    // Without tracking, move events would arrive only while a button is held and plain hovering
    // would highlight nothing.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
}

PagedNavigationWidget::~PagedNavigationWidget() = default;

// A count above one million is ignored and the old state stays. The current page is clamped to
// 1..count, and is 1 when the count is zero or less. The hover is dropped because its page may
// have moved or gone.
void PagedNavigationWidget::setNavigation(int count, int current)
{
    if (count > 1000000)
        return;
    m_count = count;
    m_current = qMax(qMin(current, count), 1);
    m_hovered = NoPage;
    // No real width is -1, so the next paint has to lay the row out again.
    m_laidOutWidth = -1;
    update();
}

QSize PagedNavigationWidget::sizeHint() const
{
    return QSize(-1, getFontPixelSize(font(), const_cast<PagedNavigationWidget *>(this)) + 2 * m_sideMargin);
}

QVector<PagedNavigationBlock>
PagedNavigationWidget::layoutBlocks(int count, int current, int width, int sideMargin,
                                    const std::function<int(const QString &)> &textWidth)
{
    // The row is 1, an optional left gap, the l pages before the current one, the current page, the
    // r pages after it, an optional right gap and the last page. Shortening takes one page from the
    // side with more of them (the right one on a tie), the one farthest from the current page; the
    // first page taken from a side becomes its gap. Only the pages that can still show are ever made:
    // while l + r blocks of the narrowest possible width overflow the bar, the shortening goes on
    // whatever those pages measure, so the layout jumps straight to that point.
    QVector<PagedNavigationBlock> blocks;
    if (count <= 0)
        return blocks;
    current = qBound(1, current, count);
    auto blockWidth = [&](const QString &text) { return textWidth(text) + 2 * sideMargin; };
    int narrowest = INT_MAX;
    for (char digit = '0'; digit <= '9'; ++digit)
        narrowest = qMin(narrowest, blockWidth(QString(QLatin1Char(digit))));
    // Keeps the division below valid even when the width function returns zero.
    narrowest = qMax(1, narrowest);
    const int gapWidth = blockWidth(navigationGapText);
    auto pageWidth = [&](int page) { return blockWidth(QString::number(page)); };

    // Pages strictly between the first page and the current one, and below between the current one
    // and the last. For count 10 and current 5 these are 3 (pages 2 to 4) and 4 (pages 6 to 9).
    // Either is -1 when the current page is itself the first or last, hence the qMax(0, ...) in
    // the page loops.
    const qint64 left0 = current - 2;
    const qint64 right0 = qint64(count) - current - 1;
    const qint64 fitting = qMax(0, width) / narrowest;
    const qint64 skipped = qMax<qint64>(0, left0 + right0 - fitting);
    qint64 left = left0;
    qint64 right = right0;
    if (skipped > 0) {
        // Each step takes from the longer side until both are even, then from the right and the
        // left in turn.
        const qint64 even = left0 > right0 ? left0 - right0 : right0 - left0;
        const qint64 low = qMin(left0, right0);
        // While the sides are uneven, all skipped pages come from the longer one. For count 100,
        // current 50, width 200 and a narrowest block of 10, the sides are 48 and 49 and 77 pages
        // are skipped. One evens the sides, and the other 76 leave 48 - 38 = 10 on each. An odd
        // rest takes its extra page from the right, as the step-by-step loop would.
        if (skipped <= even) {
            if (left0 > right0)
                left -= skipped;
            else
                right -= skipped;
        } else {
            const qint64 rest = skipped - even;
            right = low - (rest + 1) / 2;
            left = low - rest / 2;
        }
    }

    // The sum must match the blocks built further down, including gaps already opened by the jump,
    // because it decides both the shortening and the centring.
    qint64 sum = 0;
    if (current > 1)
        sum += pageWidth(1);
    if (current < count)
        sum += pageWidth(count);
    if (left < left0)
        sum += gapWidth;
    if (right < right0)
        sum += gapWidth;
    for (qint64 page = current - qMax<qint64>(0, left); page <= current + qMax<qint64>(0, right); ++page)
        sum += pageWidth(int(page));
    while (sum > width) {
        if (left > right) {
            if (left <= 0)
                break;
            sum -= pageWidth(int(current - left));
            // Only the first page taken from a side adds a gap; after a jump the side is already
            // shorter and its gap is counted.
            if (left == left0)
                sum += gapWidth;
            --left;
        } else {
            // Here the right side is at least as long as the left, so neither has a page to give.
            // The row then stays wider than the bar.
            if (right <= 0)
                break;
            sum -= pageWidth(int(current + right));
            if (right == right0)
                sum += gapWidth;
            --right;
        }
    }

    auto makeBlock = [&](int page) {
        PagedNavigationBlock block;
        block.page = page;
        block.text = page < 0 ? navigationGapText : QString::number(page);
        block.width = blockWidth(block.text);
        return block;
    };
    if (current > 1)
        blocks.append(makeBlock(1));
    if (left < left0)
        blocks.append(makeBlock(-1));
    for (qint64 page = current - qMax<qint64>(0, left); page <= current + qMax<qint64>(0, right); ++page)
        blocks.append(makeBlock(int(page)));
    if (right < right0)
        blocks.append(makeBlock(-1));
    if (current < count)
        blocks.append(makeBlock(count));
    // Centres the row. When it is wider than the bar, x starts negative and the row overhangs both
    // ends.
    int x = int((width - sum) / 2);
    for (PagedNavigationBlock &block : blocks) {
        block.x = x;
        x += block.width;
    }
    return blocks;
}

// Blocks cover x up to but not including their right edge, so neighbours never both match. Gaps
// have page -1 and give NoPage, which makes them neither hoverable nor clickable.
int PagedNavigationWidget::pageAt(const QVector<PagedNavigationBlock> &blocks, int x)
{
    for (const PagedNavigationBlock &block : blocks) {
        if (block.page > 0 && x >= block.x && x < block.x + block.width)
            return block.page;
    }
    return NoPage;
}

void PagedNavigationWidget::paintTo(QPainter &painter, const QRect &rect)
{
    painter.save();
    QFont normal = font();
    normal.setStyleStrategy(QFont::PreferAntialias);
    painter.setFont(normal);
    // Hover repaints reuse the stored blocks; only a changed width or a reset to -1 measures the
    // texts again.
    if (m_laidOutWidth != rect.width()) {
        const QFontMetrics metrics(normal);
        m_blocks = layoutBlocks(m_count, m_current, rect.width(), m_sideMargin,
                                [&metrics](const QString &text) { return metrics.horizontalAdvance(text); });
        m_laidOutWidth = rect.width();
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont bold = normal;
    bold.setBold(true);
    for (const PagedNavigationBlock &block : qAsConst(m_blocks)) {
        const QRect box(rect.left() + block.x, rect.top(), block.width, rect.height());
        if (block.page > 0 && block.page == m_hovered) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(palette().color(QPalette::Highlight));
            painter.drawRoundedRect(box, m_sideMargin - 1, m_sideMargin - 1);
            painter.setPen(palette().color(QPalette::HighlightedText));
        } else {
            painter.setPen(palette().color(QPalette::WindowText));
        }
        // A gap's -1 never equals the current page, which is at least 1.
        painter.setFont(block.page == m_current ? bold : normal);
        painter.drawText(box, Qt::AlignCenter, block.text);
    }
    painter.restore();
}

void PagedNavigationWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintTo(painter, contentsRect());
}

void PagedNavigationWidget::mouseMoveEvent(QMouseEvent *event)
{
    const int page = pageAt(m_blocks, qRound(event->localPos().x()) - contentsRect().left());
    // Repaints only when the pointer crosses into another block, not on each move.
    if (page != m_hovered) {
        m_hovered = page;
        update();
    }
    event->accept();
}

void PagedNavigationWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const int page = pageAt(m_blocks, qRound(event->localPos().x()) - contentsRect().left());
        if (page > 0)
            emit pageSelected(page);
    }
    event->accept();
}

// No move event follows once the pointer is outside, so the highlight has to be cleared here.
void PagedNavigationWidget::leaveEvent(QEvent *event)
{
    m_hovered = NoPage;
    update();
    event->accept();
}

bool PagedNavigationWidget::event(QEvent *event)
{
    // Stored widths were measured in the old font. With no layout stored there is nothing to drop,
    // and the event takes the normal path.
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange)
        && m_laidOutWidth != -1) {
        m_laidOutWidth = -1;
        event->accept();
        update();
        return true;
    }
    return QWidget::event(event);
}
