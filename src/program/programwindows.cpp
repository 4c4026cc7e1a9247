#include "programwindows.h"

#include "compare.h"
#include "contentsourcemanager.h"
#include "devicelink.h"
#include "mainwindow.h"
#include "mainwindowadapters.h"
#include "resultwindows.h"

namespace {

void installWindows()
{
    // The account server's client: web cache, download sources and their clean-up; the login
    // path reaches the server through it from now on.
    ContentSourceManager::init();
    installAccountAddress();
    DeviceLink::install();
    installResultWindows();
}

MainWindowBase *makeMainWindow()
{
    MainWindowPages pages = MainWindow::defaultPages();
    installPageAdapters(pages);
    return new MainWindow(nullptr, pages);
}

QWidget *makeDeviceConfigForm()
{
    return deviceConfigFormOnSharedDevice();
}

QDialog *makeOfflineScanWindow(QWidget *parent)
{
    return offlineScanWindowOnSharedDevice(parent);
}

void clearAfterLogout()
{
    Compare::instance()->clear();
    // The relay stops speaking for the account that logged out.
    DeviceLink::signOut();
}

} // namespace

extern "C" __attribute__((visibility("default"))) const ProgramWindows *lumetraProgramWindows()
{
    static const ProgramWindows windows { &installWindows, &makeMainWindow, &makeDeviceConfigForm,
                                          &makeOfflineScanWindow, &clearAfterLogout };
    return &windows;
}
