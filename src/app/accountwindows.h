#pragma once

// The windows that show the signed-in account's scans and cards. The main window is the account's
// first one; a window opened from one of them (a finger, the chakra dynamics, a script, a report)
// is the account's too, and so is one opened from the scan viewer while it is shown full screen
// away from the main window; a window opened from a scan file on disk is not. When the account is
// left (log-out, closing the program, installing an update) they close first, each through its
// own close event, so that one holding unsaved work asks first.
//
// The mark is a property of the window itself: it goes with the window and needs no list. GUI
// thread only.

class QWidget;

namespace AccountWindows {

// Marks a top-level window as one of the account's.
void add(QWidget *window);

// Marks window as the account's when the window that holds origin is one of the account's.
void addOpenedFrom(QWidget *window, const QWidget *origin);

// Marks window, a part of home's window now shown as a window of its own (the scan viewer in full
// view), as standing for home's window: what opens from it is the account's exactly when home's
// window is. It is no window of the account itself: closeAll leaves it alone (it goes with the
// window it belongs to, and may refuse to close while it is away from it).
void addDetachedFrom(QWidget *window, const QWidget *home);

// True when the window holding widget is one of the account's, or stands for one.
bool holds(const QWidget *widget);

// Closes every window of the account other than except, each through its close event: first those
// marked modified (they ask about their unsaved work), then the others. Stops at the first one
// that stays open and returns false: those after it stay open, those before it stay closed. So
// Cancel on the first question keeps every window; with two windows holding unsaved work, the first
// one is closed (saved or discarded as its user chose) before the second asks, and Cancel there
// keeps only the second and those not reached. A window that refuses without being marked modified
// is reached only after every modified one and the unmarked ones before it have closed (of the
// account's windows only a script with unsaved work refuses, and it is marked).
bool closeAll(const QWidget *except);

} // namespace AccountWindows
