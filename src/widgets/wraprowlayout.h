#pragma once

// A row of controls that goes on further lines where the room is too short for it, so that every
// control keeps its whole text however long the language's words. It takes over the items of a
// horizontal row made by a form, in their order; the row's spacers are its gaps. With room for
// everything it looks like that row: the gaps share the room left. Wrapped, each line is filled
// in order with as many controls as fit; a line with a gap between its controls spreads them as
// the row does, a line of the controls after the row's last gap keeps them at the right end, any
// other line at the left. Its minimum width is that of its widest control, so the row never
// makes its page wider than that control.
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

    QList<QLayoutItem *> m_items;
    mutable int m_cachedWidth = -1;
    mutable int m_cachedHeight = -1;
};
