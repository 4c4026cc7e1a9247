#include "appengine.h"
#include "appsession.h"
#include "compare.h"
#include "contentsourcemanager.h"
#include "datafile.h"
#include "deviceconfigform.h"
#include "devicelink.h"
#include "iconsource.h"
#include "languagemanager.h"
#include "loadedlibraries.h"
#include "logindialog.h"
#include "mainwindow.h"
#include "mainwindowadapters.h"
#include "resultwindows.h"
#include "singleinstance.h"
#include "styledebug.h"
#include "thememanager.h"
#include "userdata.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTimer>

#include <cstdio>

namespace {

MainWindowBase *makeMainWindow()
{
    MainWindowPages pages = MainWindow::defaultPages();
    installPageAdapters(pages);
    return new MainWindow(nullptr, pages);
}

// Start-up measurement: with LUMETRA_STARTUP_PROBE set, the monotonic clock (ns) is printed as
// soon as the login dialog is on screen, and the dialog is closed, which ends the program. With
// LUMETRA_STARTUP_PROBE=libraries the shared objects loaded by then are printed instead.
void probeStartup(AppSession &session)
{
    if (!qEnvironmentVariableIsSet("LUMETRA_STARTUP_PROBE"))
        return;
    const bool libraries = qgetenv("LUMETRA_STARTUP_PROBE") == "libraries";
    QObject::connect(&session, &AppSession::loginDialogCreated, [libraries](QDialog *dialog) {
        QTimer::singleShot(0, dialog, [dialog, libraries] {
            if (libraries) {
                for (const QString &name : LoadedLibraries::list())
                    std::printf("%s\n", qPrintable(name));
            } else {
                std::printf("%lld\n", static_cast<long long>(QDeadlineTimer::current().deadlineNSecs()));
            }
            std::fflush(stdout);
            dialog->reject();
        });
    });
}

} // namespace

int main(int argc, char *argv[])
{
    AppEngine::init();
    QApplication app(argc, argv);
    const QString arguments = AppSession::joinArguments(argc, argv);

    SingleInstance single(QStringLiteral("Lumetra"));
    if (single.isRunning() && single.sendMessage(arguments, SingleInstance::DefaultTimeout))
        return 0;
    single.listen();

    LanguageManager *languages = nullptr;
    AppEngine::StartupHooks hooks;
    hooks.contentSources = [] {
        ContentSourceManager::init();
        DataFile::setFunctionOptionReader([](const QString &function, const QString &option, bool def) {
            return UserData::instance()->getFunctionOption(function, option, def).toBool();
        });
        DeviceLink::install();
    };
    hooks.translations = [&app, &languages] {
        languages = new LanguageManager(&app);
        languages->initTranslations();
    };
    hooks.theme = [] { ThemeManager::instance()->init(); };
    hooks.icons = [] { IconSource::registerDefaults(); };
    hooks.styleDebug = [] { StyleDebug::attach(QKeySequence(Qt::Key_F5)); };
    AppEngine::setStartupHooks(hooks);

    installResultWindows();

    AppSession session(&single);
    session.setLoginDialogFactory([&languages] {
        auto *login = new LoginDialog(nullptr, languages);
        login->setDeviceConfigFactory([] { return DeviceConfigForm::createWithOwnController(); });
        return login;
    });
    session.setMainWindowFactory(&makeMainWindow);
    session.addLogoutHook([] { Compare::instance()->clear(); });
    probeStartup(session);
    return session.run(arguments);
}
