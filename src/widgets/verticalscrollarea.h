#pragma once

// A scroll area that moves its widget up and down only, for a column of controls that may be taller
// than a small screen. It asks for the width its widget needs with room for the scroll bar beside
// it, so the widget is never cut at its side nor scrolled sideways, and for the height its widget
// asks, so where there is room the column shows whole without a scroll bar. Its least height is
// that of a scroll bar: a window holding it can be made as short as the screen (or maximised on
// it), and the column then scrolls to its lower controls instead of running past the screen's edge.
// The widget keeps its own background and stretches to the area's width and, where the area is
// taller, to its height.
//
// The mouse wheel scrolls the column: over a spin box or a choice box that the user has not
// clicked into (it has no focus) it moves the list around that control or the column, not that
// control's value, so scrolling the page never changes a setting on the way (WheelGuard). Focus
// that Tab or Backtab moves onto a control of the column, from outside it too, scrolls that control
// into view; a click never moves the column under the pointer, nor does focus the program hands
// on. The area itself takes no focus.
//
// Threads: GUI thread only.

#include <QScrollArea>

class VerticalScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit VerticalScrollArea(QWidget *parent = nullptr);

    // Puts `widget` into a new area that takes its place in its parent's layout (its position and
    // stretch), named after it with "ScrollArea" appended. Answers null, leaving the widget where
    // it is, when the widget stands in no layout of its parent.
    static VerticalScrollArea *wrap(QWidget *widget);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The width the area takes beside its widget: its frame and the vertical scroll bar.
    int sideRoom() const;
    void showFocused(QWidget *now);
};
