#pragma once

// Keeps the mouse wheel from changing a value on the way while it scrolls a scroll area: a spin
// box, choice box or slider inside the area's widget that the user has not clicked or tabbed into
// (it has no focus) lets the wheel pass it by, as a widget that takes none, on to the list around
// it and, once that list is at its end, to what is around the area. Such a control takes focus
// from a click or Tab only, never from the wheel; that is set whenever it is shown in the area,
// however and whenever it was made or placed there. A list's scroll bar is no value control: the
// wheel over it moves the list.
//
// Threads: GUI thread only.

#include <QObject>

class QScrollArea;

class WheelGuard : public QObject
{
    Q_OBJECT

public:
    // Guards the controls of `area`'s widget, whichever widget it holds, for as long as the area
    // lives (the guard is its child).
    static void install(QScrollArea *area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WheelGuard(QScrollArea *area);
    // A spin box, choice box or slider inside the area's widget; a list's scroll bar is none.
    bool isValueControl(QObject *watched) const;

    QScrollArea *m_area;
};
