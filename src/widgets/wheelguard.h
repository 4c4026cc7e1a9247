#pragma once

// Keeps the mouse wheel from changing a value the user did not aim it at: a spin box, choice box
// or slider inside a scroll area's widget (or inside a column of controls) that the user has not
// clicked or tabbed into lets the wheel pass it by, as a widget that takes none, on to the list
// around it and, once that list is at its end, to what is around the area. Focus that reached a
// control any other way (a button disabled under it hands focus on to the next control, a window
// gives focus to its first one) does not count: the control takes the wheel once the user clicks
// or tabs into it. Such a control takes focus from a click or Tab only, never from the wheel; that
// is set whenever it is shown in the area, however and whenever it was made or placed there. A
// list's scroll bar is no value control: the wheel over it moves the list.
//
// Threads: GUI thread only.

#include <QObject>

class QWidget;

class WheelGuard : public QObject
{
    Q_OBJECT

public:
    // Guards the controls of a scroll area's widget, whichever widget it holds, or of any other
    // widget the controls inside it (a column of settings that does not scroll), for as long as
    // `holder` lives (the guard is its child).
    static void install(QWidget *holder);

    // Whether a Tab or Backtab press is being handled right now: focus that moves then is moved
    // by the user's keyboard. Qt hands focus on from a control being disabled with the same
    // reason as a Tab, with no key pressed.
    static bool tabKeyUnderWay();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WheelGuard(QWidget *holder);
    // The widget whose controls are guarded now: the area's widget, or the holder itself.
    QWidget *guarded() const;
    // A spin box, choice box or slider inside the guarded widget; a list's scroll bar is none.
    bool isValueControl(QObject *watched) const;

    QWidget *m_holder;
};
