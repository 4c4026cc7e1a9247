/*
 * Opens the windows library at the first get() and keeps the outcome in one static record that
 * later calls read. get() builds the path, has openModule() load the library and fetch its
 * function table, then runs the table's install() before handing the table out. A failed attempt
 * is logged, shown to the user and remembered, so later calls return null without another try.
 */
#include "programwindowsmodule.h"

#include "appengine.h"
#include "debuglogger.h"
#include "dialogseam.h"
#include "programwindows.h"

#include <QCoreApplication>
#include <QLibrary>

#include <memory>

namespace {

struct OpenedModule
{
    // Never unloaded: its windows and services are released at exit.
    std::unique_ptr<QLibrary> library;
    const ProgramWindows *windows = nullptr;
    bool tried = false;
};

OpenedModule &openedModule()
{
    static OpenedModule module;
    return module;
}

const ProgramWindows *openModule(QLibrary *library, QString *error)
{
    // Symbols are bound during load(), so a missing one fails here with an error text instead of
    // at some later call.
    library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library->load()) {
        *error = library->errorString();
        return nullptr;
    }
    using Entry = const ProgramWindows *(*)();
    const auto entry = reinterpret_cast<Entry>(library->resolve(LUMETRA_PROGRAM_WINDOWS_ENTRY));
    const ProgramWindows *windows = entry ? entry() : nullptr;
    if (!windows || !windows->install || !windows->makeMainWindow || !windows->makeDeviceConfigForm
        || !windows->logout) {
        *error = QStringLiteral("%1 has no complete entry point").arg(library->fileName());
        return nullptr;
    }
    return windows;
}

} // namespace

QString ProgramWindowsModule::filePath()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(FileName);
}

bool ProgramWindowsModule::isLoaded()
{
    return openedModule().windows != nullptr;
}

const ProgramWindows *ProgramWindowsModule::get()
{
    OpenedModule &module = openedModule();
    if (module.windows || module.tried)
        return module.windows;
    // Set before loading: a call that arrives during the attempt gets null rather than starting a
    // second one.
    module.tried = true;
    QString error;
    module.library = std::make_unique<QLibrary>(filePath());
    module.windows = openModule(module.library.get(), &error);
    if (!module.windows) {
        DebugLogger::instance()->write(QStringLiteral("Cannot open the program's windows: %1").arg(error));
        DialogSeam::critical(nullptr, QString::fromLatin1(AppEngine::ProductName),
                             QCoreApplication::translate("ProgramWindowsModule",
                                                         "The program's windows cannot be loaded (%1). "
                                                         "Please install the program again.")
                                 .arg(error));
        return nullptr;
    }
    // The table is already stored, so a get() made from within install() returns it and does not
    // install again.
    module.windows->install();
    return module.windows;
}
