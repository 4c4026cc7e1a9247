#pragma once

// A row of controls that goes on further lines where the room is too short for it, so that every
// control keeps its whole text however long the language's words. It takes over the items of a
// horizontal row made by a form, in their order, spacers and stretches included. Each line is laid
// out as a horizontal box lays out its row: fixed spacers keep their width, the room left goes to
// the spacers, stretches and controls that expand. With room for everything it is that row;
// wrapped, each line is filled in order with as many controls as fit, the spacers at a break are
// dropped, and a line where nothing expands keeps its controls at the left, or at the right end
// when they come after the row's last spacer. Its minimum width is that of its widest control, so
// the row never makes its page wider than that control; its minimum height is that of the lines it
// takes at the width it was last laid out at, so a page or window sized to its minimum keeps room
// for the wrapped lines (a change of the lines asks the layouts above to measure again).
//
// Threads: GUI thread only.

#include <QLayout>
#include <QList>
#include <QRect>

class QBoxLayout;

class WrapRowLayout : public QLayout
{
    Q_OBJECT

public:
    WrapRowLayout();
    ~WrapRowLayout() override;

    // Puts a wrapping row in the place of `row` inside `outer`, with its items, spacing, margins
    // and object name; `row` is deleted. Answers the new row, or null when `row` is not in `outer`.
    static WrapRowLayout *replace(QBoxLayout *outer, QBoxLayout *row);
    // The same for the box layout a widget holds itself (a form's tool bar row): the widget gets
    // the wrapping row. Answers it, or null when the widget holds no box layout.
    static WrapRowLayout *replace(QWidget *owner);

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;
    void invalidate() override;

    // The number of lines the row takes at that width (1 when everything fits).
    int lineCount(int width) const;

private:
    struct Placed
    {
        QLayoutItem *item;
        QRect rect;
    };
    int gap() const;
    // Lays the items out in `rect` (margins already taken off); answers the height used and, when
    // `placed` is given, where each shown item goes.
    int arrange(const QRect &rect, QList<Placed> *placed, int *lines = nullptr) const;
    // Places one line's entries (indices of items, spacers among them) in `rect`.
    void placeLine(const QList<int> &entries, const QRect &rect, bool afterLastGap,
                   QList<Placed> *placed) const;

    // The least height at the width last laid out, one line's when never laid out.
    int leastHeight() const;

    QList<QLayoutItem *> m_items;
    mutable int m_cachedWidth = -1;
    mutable int m_cachedHeight = -1;
    // The width the row was last laid out at (kept through invalidate(), which forgets the
    // geometry), and the least height minimumSize() last answered.
    int m_laidWidth = -1;
    mutable int m_reportedHeight = -1;
};
