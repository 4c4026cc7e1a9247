#pragma once

// The real pages the main window shows, fitted to the page interfaces it knows: the comparison
// window, the full-scan tab list of the settings run, the list of recorded videos, the new-scan
// page and the remote device tuning window sharing one device controller, with the upload of a
// recording left over by a crash (FFmpeg comes with the program's windows module, after the login
// dialog).

#include "deviceworker.h"
#include "mainwindowpages.h"

#include <memory>

class DeviceController;
class QDialog;
class QWidget;

// The engine's account-page address comes from the account server's client from now on.
void installAccountAddress();
// Fills the factories of pages that exist in this program; scan files open in the main window's
// own single-scan windows (MainWindow::defaultPages).
void installPageAdapters(MainWindowPages &pages);

// The one device controller of this computer, made by the first window that needs it (looking
// for devices through the given transports; null: every transport, with the device chosen in the
// settings) and kept until the program ends: it goes at the device's rank of the shutdown
// (ServiceRegistry::DeviceController), after the device windows without a parent still open.
std::shared_ptr<DeviceController> sharedDeviceController(DeviceWorker::TransportFactory transports = nullptr);
// The device form of the login dialog (parentless, it may outlive the dialog) and the offline
// scan window, on that controller; each holds it until it is deleted.
QWidget *deviceConfigFormOnSharedDevice(DeviceWorker::TransportFactory transports = nullptr);
QDialog *offlineScanWindowOnSharedDevice(QWidget *parent,
                                         DeviceWorker::TransportFactory transports = nullptr);

// The new-scan page and the remote device tuning window on the device controller of this
// computer (sharedDeviceController, made when the first of them is needed; the page goes before
// it, since its scan controller uses the device). The controller looks for devices through the
// given transports; null: every transport, with the device chosen in the settings.
void installNewScanPage(MainWindowPages &pages, DeviceWorker::TransportFactory transports = nullptr);
// The page of recorded videos.
void installVideoList(MainWindowPages &pages);
// The full-scan results and plot windows the settings run reads from and updates.
void installSettingsWindows(MainWindowPages &pages);
// The crash copy of an interrupted recording goes to the server when the main window is built.
void installCrashCopyUpload(MainWindowPages &pages);
