#pragma once

// The windows that show the signed-in account's scans and cards. The main window is the account's
// first one; a window opened from one of them (a finger, the chakra dynamics, a script, a report)
// is the account's too, while a window opened from a scan file on disk is not. At log-out they
// close before the account is left, each through its own close event, so that one holding unsaved
// work asks first.
//
// The mark is a property of the window itself: it goes with the window and needs no list. GUI
// thread only.

class QWidget;

namespace AccountWindows {

// Marks a top-level window as one of the account's.
void add(QWidget *window);

// Marks window as the account's when the window that holds origin is one of the account's.
void addOpenedFrom(QWidget *window, const QWidget *origin);

// True when the window holding widget is one of the account's.
bool holds(const QWidget *widget);

// Closes every window of the account other than except, each through its close event, those
// marked modified first. False as soon as one stays open (its user kept unsaved work); the ones not
// reached yet stay open too.
bool closeAll(const QWidget *except);

} // namespace AccountWindows
