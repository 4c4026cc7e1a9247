// A second process for the update check: the program ends while a check still waits for its
// answer (the user quits right after logging in).
//   updaterhelper <dataDir> <listUrl>   starts the check and prints "checking"; on a line on stdin
//   ends the event loop, releases the services as the engine does, prints "pending" when the
//   check still waits (else "idle") and returns 0; the updater itself goes at process exit.
#include "appconfig.h"
#include "debuglogger.h"
#include "serviceregistry.h"
#include "updater.h"

#include <QApplication>
#include <QDir>
#include <QSocketNotifier>
#include <QTextStream>

#include <unistd.h>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    const QDir dir(args.at(1));
    DebugLogger::instance()->setLogPath(dir.filePath(QStringLiteral("logs")));
    AppConfig::instance()->load(dir.filePath(QStringLiteral("config.ini")));
    Updater::instance()->check(args.at(2), QStringLiteral("6.1.3.88"));

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [] { QCoreApplication::exit(0); });
    QTextStream out(stdout);
    out << "checking" << Qt::endl;
    const int result = QApplication::exec();
    ServiceRegistry::releaseAll();
    out << (Updater::instance()->isChecking() ? "pending" : "idle") << Qt::endl;
    return result;
}
