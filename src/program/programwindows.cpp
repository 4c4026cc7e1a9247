#include "programwindows.h"

#include "compare.h"
#include "deviceconfigform.h"
#include "devicecontroller.h"
#include "devicelink.h"
#include "mainwindow.h"
#include "mainwindowadapters.h"
#include "resultwindows.h"
#include "tunedevicedialog.h"

namespace {

void installWindows()
{
    DeviceLink::install();
    installResultWindows();
}

MainWindowBase *makeMainWindow()
{
    MainWindowPages pages = MainWindow::defaultPages();
    installPageAdapters(pages);
    pages.tuneDeviceWindow = [] {
        // The tuning window offers this computer's device; it owns the controller it uses.
        auto *controller = new DeviceController();
        auto *dialog = new TuneDeviceDialog(controller);
        controller->setParent(dialog);
        return dialog;
    };
    return new MainWindow(nullptr, pages);
}

QWidget *makeDeviceConfigForm()
{
    return DeviceConfigForm::createWithOwnController();
}

void clearAfterLogout()
{
    Compare::instance()->clear();
}

} // namespace

extern "C" __attribute__((visibility("default"))) const ProgramWindows *lumetraProgramWindows()
{
    static const ProgramWindows windows { &installWindows, &makeMainWindow, &makeDeviceConfigForm,
                                          &clearAfterLogout };
    return &windows;
}
