#pragma once

// The real pages the main window shows, fitted to the page interfaces it knows: the comparison
// window, the full-scan tab list of the settings run, the list of recorded videos, the new-scan
// page and the remote device tuning window sharing one device controller, with the upload of a
// recording left over by a crash (FFmpeg comes with the program's windows module, after the login
// dialog).

#include "mainwindowpages.h"

class QDialog;
class QWidget;

// The engine's account-page address comes from the account server's client from now on.
void installAccountAddress();
// Fills the factories of pages that exist in this program; scan files open in the main window's
// own single-scan windows (MainWindow::defaultPages).
void installPageAdapters(MainWindowPages &pages);

// The device form of the login dialog (parentless, it may outlive the dialog) and the offline
// scan window, on the program's device controller (DeviceController::instance(), made when the
// first device window needs it and released by the engine at the device's place of the shutdown,
// after the device windows without a parent still open).
QWidget *deviceConfigFormOnSharedDevice();
QDialog *offlineScanWindowOnSharedDevice(QWidget *parent);

// The new-scan page and the remote device tuning window on that same controller (the page goes
// before it, since its scan controller uses the device). DeviceController::setTransportFactory
// chooses, before the first use, where the controller looks for devices.
void installNewScanPage(MainWindowPages &pages);
// The page of recorded videos.
void installVideoList(MainWindowPages &pages);
// The full-scan results and plot windows the settings run reads from and updates.
void installSettingsWindows(MainWindowPages &pages);
// The crash copy of an interrupted recording goes to the server when the main window is built.
void installCrashCopyUpload(MainWindowPages &pages);
