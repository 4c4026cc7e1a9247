#include "appengine.h"
#include "appsession.h"
#include "contentsourcemanager.h"
#include "datafile.h"
#include "devicelink.h"
#include "iconsource.h"
#include "languagemanager.h"
#include "logindialog.h"
#include "placeholdermainwindow.h"
#include "singleinstance.h"
#include "styledebug.h"
#include "thememanager.h"
#include "uploadwidget.h"
#include "userdata.h"

#include <QApplication>
#include <QDockWidget>

namespace {

// Until the real main window exists, the placeholder carries the offline-scan upload page.
MainWindowBase *makeMainWindow()
{
    auto *window = new PlaceholderMainWindow();
    auto *dock = new QDockWidget(UploadWidget::tr("Offline experiments"), window);
    dock->setObjectName(QStringLiteral("UploadDock"));
    dock->setWidget(new UploadWidget(dock));
    window->addDockWidget(Qt::BottomDockWidgetArea, dock);
    return window;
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

    AppSession session(&single);
    session.setLoginDialogFactory([&languages] { return new LoginDialog(nullptr, languages); });
    session.setMainWindowFactory(&makeMainWindow);
    return session.run(arguments);
}
