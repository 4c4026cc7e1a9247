#pragma once

// What the program adds to the main window: the full-scan tab list and plot stacks of the settings
// run, the remote device tuning window on the program's device controller, and the upload of a
// recording left over by a crash.

#include "mainwindowpages.h"

class QDialog;
class QWidget;

// The engine's account-page address comes from the account server's client from now on.
void installAccountAddress();
// Fills the hooks this program has; scan files open in the main window's own single-scan windows
// (MainWindow::defaultPages).
void installPageAdapters(MainWindowPages &pages);

// The device form of the login dialog (parentless, it may outlive the dialog) and the offline
// scan window, on the program's device controller (DeviceController::instance(), made when the
// first device window needs it and released by the engine at the device's place of the shutdown,
// after the device windows without a parent still open).
QWidget *deviceConfigFormOnSharedDevice();
QDialog *offlineScanWindowOnSharedDevice(QWidget *parent);

// The remote device tuning window on that same controller. DeviceController::setTransportFactory
// chooses, before the first use, where the controller looks for devices (the main window's
// new-scan page captures from it too).
void installDeviceTuning(MainWindowPages &pages);
// The full-scan results and plot windows the settings run reads from and updates.
void installSettingsWindows(MainWindowPages &pages);
// The crash copy of an interrupted recording goes to the server when the main window is built.
void installCrashCopyUpload(MainWindowPages &pages);
