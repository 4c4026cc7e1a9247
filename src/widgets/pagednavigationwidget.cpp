#include "pagednavigationwidget.h"

#include "utilsgui.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
const QString navigationGapText = QString(QChar(0x2026));
}

PagedNavigationWidget::PagedNavigationWidget(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
}

PagedNavigationWidget::~PagedNavigationWidget() = default;

void PagedNavigationWidget::setNavigation(int count, int current)
{
    if (count > 1000000)
        return;
    m_count = count;
    m_current = qMax(qMin(current, count), 1);
    m_hovered = NoPage;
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
    QVector<PagedNavigationBlock> blocks;
    if (count <= 0)
        return blocks;
    auto makeBlock = [&](int page) {
        PagedNavigationBlock block;
        block.page = page;
        block.text = page < 0 ? navigationGapText : QString::number(page);
        block.width = textWidth(block.text) + 2 * sideMargin;
        return block;
    };
    blocks.reserve(count);
    for (int page = 1; page <= count; ++page)
        blocks.append(makeBlock(page));
    auto total = [&blocks] {
        int sum = 0;
        for (const PagedNavigationBlock &block : qAsConst(blocks))
            sum += block.width;
        return sum;
    };
    int c = current - 1;
    bool leftGap = false;
    bool rightGap = false;
    int sum = total();
    for (int pass = 0; sum > width && pass <= 100000; ++pass) {
        const int n = blocks.size();
        const int left = leftGap ? c - 2 : c - 1;
        const int right = rightGap ? n - c - 3 : n - c - 2;
        if (left > right) {
            if (left <= 0)
                break;
            if (!leftGap) {
                sum -= blocks[1].width;
                blocks[1] = makeBlock(-1);
                sum += blocks[1].width;
                leftGap = true;
            } else {
                sum -= blocks[2].width;
                blocks.remove(2);
                --c;
            }
        } else {
            if (right <= 0)
                break;
            if (!rightGap) {
                sum -= blocks[n - 2].width;
                blocks[n - 2] = makeBlock(-1);
                sum += blocks[n - 2].width;
                rightGap = true;
            } else {
                sum -= blocks[n - 3].width;
                blocks.remove(n - 3);
            }
        }
    }
    int x = (width - sum) / 2;
    for (PagedNavigationBlock &block : blocks) {
        block.x = x;
        x += block.width;
    }
    return blocks;
}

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

void PagedNavigationWidget::leaveEvent(QEvent *event)
{
    m_hovered = NoPage;
    update();
    event->accept();
}

bool PagedNavigationWidget::event(QEvent *event)
{
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange)
        && m_laidOutWidth != -1) {
        m_laidOutWidth = -1;
        event->accept();
        update();
        return true;
    }
    return QWidget::event(event);
}
