#include "appconfig.h"
#include "appengine.h"
#include "appenginewidgets.h"
#include "appfolders.h"
#include "appsession.h"
#include "datafile.h"
#include "downloadsource.h"
#include "drawingutils.h"
#include "firstidlewatch.h"
#include "iconsource.h"
#include "loadedlibraries.h"
#include "logindialog.h"
#include "loginnetwork.h"
#include "mainwindowbase.h"
#include "passwordkeyring.h"
#include "programtranslatedtables.h"
#include "programwindows.h"
#include "programwindowsmodule.h"
#include "singleinstance.h"
#include "styledebug.h"
#include "thememanager.h"
#include "userdata.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>

namespace {

// The windows after the login come from their own module, opened on first need.
MainWindowBase *makeMainWindow()
{
    const ProgramWindows *windows = ProgramWindowsModule::get();
    return windows ? windows->makeMainWindow() : nullptr;
}

void printLoadedLibraries()
{
    for (const QString &name : LoadedLibraries::list())
        std::printf("%s\n", qPrintable(name));
}

// Reads one line of standard input, without its line end.
QString readInputLine()
{
    char line[1024];
    if (!std::fgets(line, sizeof line, stdin))
        return QString();
    return QString::fromLocal8Bit(line).trimmed();
}

// Start-up measurement: with LUMETRA_STARTUP_PROBE set, the monotonic clock (ns) is printed as
// soon as the login dialog is on screen and the event loop first has nothing left to do (the
// dialog answers the user), and the dialog is closed, which ends the program. With
// LUMETRA_STARTUP_PROBE=libraries the shared objects loaded as the dialog appears (before its
// pictures are first drawn) are printed instead. With
// LUMETRA_STARTUP_PROBE=login they are printed, then the dialog logs in with the login and the
// password read from the first two lines of standard input, and once the main window shows,
// "-- main window" and the shared objects loaded by then are printed and the program ends.
void probeStartup(AppSession &session)
{
    if (!qEnvironmentVariableIsSet("LUMETRA_STARTUP_PROBE"))
        return;
    const QByteArray mode = qgetenv("LUMETRA_STARTUP_PROBE");
    const bool libraries = mode == "libraries";
    const bool login = mode == "login";
    QObject::connect(&session, &AppSession::loginDialogCreated, [libraries, login](QDialog *dialog) {
        auto probe = [dialog, libraries, login] {
            if (libraries || login)
                printLoadedLibraries();
            else
                std::printf("%lld\n", static_cast<long long>(QDeadlineTimer::current().deadlineNSecs()));
            std::fflush(stdout);
            if (!login) {
                dialog->reject();
                return;
            }
            const QString name = readInputLine();
            const QString password = readInputLine();
            auto *passwordEdit = dialog->findChild<QLineEdit *>(QStringLiteral("PasswordEdit"));
            auto *loginBox = dialog->findChild<QComboBox *>(QStringLiteral("LoginCombo"));
            auto *loginButton = dialog->findChild<QAbstractButton *>(QStringLiteral("LoginButton"));
            if (!passwordEdit || !loginBox || !loginButton) {
                dialog->reject();
                return;
            }
            passwordEdit->setText(password);
            loginBox->setEditText(name);
            loginButton->click();
        };
        if (libraries || login)
            QTimer::singleShot(0, dialog, probe);
        else
            FirstIdleWatch::afterShown(dialog, probe);
    });
    if (login) {
        QObject::connect(&session, &AppSession::mainWindowShown, [] {
            std::printf("-- main window\n");
            printLoadedLibraries();
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        });
    }
}

} // namespace

int main(int argc, char *argv[])
{
    AppEngine::init();
    QApplication app(argc, argv);
    // The desktop's generic family made concrete: the same digits and signs after words of every
    // script.
    QApplication::setFont(withConcreteFamily(QApplication::font()));
    const QString arguments = AppSession::joinArguments(argc, argv);

    AppConfig::instance()->holdWrites(true);
    PasswordKeyring::holdRequests(true);
    SingleInstance single(QStringLiteral("Lumetra"));
    // A running program takes this one's arguments: this one ends at once, without a word.
    if (single.isRunning() && single.sendMessage(arguments, SingleInstance::DefaultTimeout))
        return 0;
    single.listen();

    AppEngine::StartupHooks hooks;
    hooks.contentSources = [] {
        // The start-up's part of the content services that needs no network code: the cache
        // folders and the removal of downloads older than the cache days. The disk cache of
        // replies, the download sources and the system proxy are Qt Network objects; they are set
        // up when the windows module is opened, before its first request.
        const QString cache = checkLocalDirectory(QStringLiteral("cache"));
        checkLocalDirectory(QStringLiteral("webcache"));
        DownloadSource::clearOldFiles(cache, QStringLiteral("kvx"), DownloadSource::CacheDays);
        DownloadSource::clearOldFiles(cache, QStringLiteral("json"), DownloadSource::CacheDays);
        DataFile::setFunctionOptionReader([](const QString &function, const QString &option, bool def) {
            return UserData::instance()->getFunctionOption(function, option, def).toBool();
        });
    };
    // The scan-kind model and the scan data's reference tables: the start language's choice
    // creates them, each later switch builds them again.
    hooks.translations = [] { ProgramTranslatedTables::registerAll(); };
    hooks.theme = [] { ThemeManager::instance()->init(); };
    hooks.icons = [] { IconSource::registerDefaults(); };
    hooks.styleDebug = [] { StyleDebug::attach(QKeySequence(Qt::Key_F5)); };
    AppEngine::setStartupHooks(hooks);

    AppSession session(&single);
    session.setLoginDialogFactory([] {
        auto *login = new LoginDialog(nullptr, AppEngineWidgets::instance()->languageManager());
        login->setDeviceConfigFactory([]() -> QWidget * {
            const ProgramWindows *windows = ProgramWindowsModule::get();
            return windows ? windows->makeDeviceConfigForm() : nullptr;
        });
        login->setOfflineWindowFactory([](QWidget *parent) -> QDialog * {
            const ProgramWindows *windows = ProgramWindowsModule::get();
            return windows ? windows->makeOfflineScanWindow(parent) : nullptr;
        });
        return login;
    });
    probeStartup(session);
    // The account server's client is in the windows module, opened by the first login (or
    // whatever else needs the module first).
    LoginNetwork::setLoader([] { return ProgramWindowsModule::get() != nullptr; });
    // Once the first login dialog is on screen: the settings changed by the start-up are written
    // (no disk flush before it) and the keyring (its module and the session bus) answers the
    // dialog's questions.
    QObject::connect(&session, &AppSession::loginDialogCreated, &session, [] {
        static bool done = false;
        if (!done) {
            done = true;
            QTimer::singleShot(0, qApp, [] {
                AppConfig::instance()->holdWrites(false);
                PasswordKeyring::holdRequests(false);
            });
        }
    });
    session.setMainWindowFactory(&makeMainWindow);
    session.addLogoutHook([] {
        if (ProgramWindowsModule::isLoaded())
            ProgramWindowsModule::get()->logout();
    });
    return session.run(arguments);
}
