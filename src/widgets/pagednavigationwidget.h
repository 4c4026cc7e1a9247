#pragma once

// A one-line bar of page numbers under the server-backed lists. When the numbers do not fit,
// runs of them collapse into "…" gaps so that the first, the last and the current page stay
// visible; the current page is bold, the hovered one highlighted, and a click emits pageSelected.

#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>

// One drawn item: a page number, or a gap (page -1, text "…").
struct PagedNavigationBlock
{
    int page = -1;
    int x = 0;
    int width = 0;
    QString text;
};

class PagedNavigationWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PagedNavigationWidget(QWidget *parent = nullptr);
    ~PagedNavigationWidget() override;

    void setNavigation(int count, int current);
    int pageCount() const { return m_count; }
    int currentPage() const { return m_current; }
    int hoveredPage() const { return m_hovered; }
    QVector<PagedNavigationBlock> blocks() const { return m_blocks; }

    QSize sizeHint() const override;

    // The row of blocks for a bar of this width: textWidth gives a text's width in the bar's font.
    static QVector<PagedNavigationBlock> layoutBlocks(int count, int current, int width, int sideMargin,
                                                      const std::function<int(const QString &)> &textWidth);
    // The page under x (relative to the contents' left edge), or -2 for none.
    static int pageAt(const QVector<PagedNavigationBlock> &blocks, int x);

    void paintTo(QPainter &painter, const QRect &rect);

    static constexpr int SideMargin = 3;
    static constexpr int NoPage = -2;

signals:
    void pageSelected(int num);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_sideMargin = SideMargin;
    int m_count = 0;
    int m_current = 1;
    int m_hovered = NoPage;
    int m_laidOutWidth = -1;
    QVector<PagedNavigationBlock> m_blocks;
};
