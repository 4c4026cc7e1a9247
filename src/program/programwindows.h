#pragma once

// The windows of the program after the login dialog: the main window with its pages, the result
// windows, the device layer and the device form. They are built into a module of their own that
// the program opens when the first of them is needed, so that the libraries only they use (serial
// ports, web sockets, printing, scripts, video, music) are not loaded before the login dialog is
// on screen. The module takes the program's own services (settings, log, account) from the
// program itself, which exports them.

class MainWindowBase;
class QDialog;
class QWidget;

struct ProgramWindows
{
    // Run once, right after the module is opened: registers the result windows and plugs in the
    // device layer.
    void (*install)();
    MainWindowBase *(*makeMainWindow)();
    // The device-configuration form of the login dialog, on the program's device controller.
    QWidget *(*makeDeviceConfigForm)();
    // The offline scan dialog of the login dialog ("Work offline"), on the program's device
    // controller; the caller runs and deletes it.
    QDialog *(*makeOfflineScanWindow)(QWidget *parent);
    // After a log-out, before the next login dialog.
    void (*logout)();
};

// The module's one entry point, looked up by this name.
#define LUMETRA_PROGRAM_WINDOWS_ENTRY "lumetraProgramWindows"
extern "C" const ProgramWindows *lumetraProgramWindows();
