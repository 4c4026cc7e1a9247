/*
 * Starts the program or hands its arguments over to an instance already running. AppEngine::init()
 * comes before the QApplication, and the hooks are set before the session runs and its result
 * becomes the exit code.
 */
#include "appengine.h"
#include "appsession.h"
#include "iconsource.h"
#include "languagemanager.h"
#include "singleinstance.h"
#include "thememanager.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    AppEngine::init();
    QApplication app(argc, argv);
    const QString arguments = AppSession::joinArguments(argc, argv);

    SingleInstance single(QStringLiteral("Lumetra"));
    // If delivery fails, this process carries on as a normal start, so the arguments are not lost.
    if (single.isRunning() && single.sendMessage(arguments, SingleInstance::DefaultTimeout))
        return 0;
    single.listen();

    AppEngine::StartupHooks hooks;
    hooks.translations = [&app] {
        auto *languages = new LanguageManager(&app);
        languages->initTranslations();
    };
    hooks.theme = [] { ThemeManager::instance()->init(); };
    hooks.icons = [] { IconSource::registerDefaults(); };
    AppEngine::setStartupHooks(hooks);

    AppSession session(&single);
    return session.run(arguments);
}
