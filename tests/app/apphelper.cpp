// A second process for the tests that need one: single-instance hand-over, a fatal message,
// and a settings writer that the test kills at random moments.
//   apphelper primary <runtimeDir> <id>         prints "ready", then the SHA-1 of each message, ends on
//   "quit" apphelper send <runtimeDir> <id> <message>  exit 0 when the running instance took it (and
//   prints "delivered" or "kept" and the report of the program's second start), 2 if not
//   apphelper fatal <logDir> <text>             logs through qFatal and aborts
//   apphelper settings <file>                   rewrites the settings file until killed
#include "appconfig.h"
#include "debuglogger.h"
#include "singleinstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QTextStream>

#include <cstdio>

namespace {

int primary(const QString &dir, const QString &id)
{
    SingleInstance single(id, nullptr, dir);
    QTextStream out(stdout);
    if (single.isRunning()) {
        out << "busy" << Qt::endl;
        return 3;
    }
    QObject::connect(&single, &SingleInstance::messageReceived, [&out](const QString &message) {
        // A hash keeps the line short: a long message must not fill the pipe and stall the answer.
        out << "message:" << QCryptographicHash::hash(message.toUtf8(), QCryptographicHash::Sha1).toHex()
            << Qt::endl;
        if (message == QLatin1String("quit"))
            QCoreApplication::exit(0);
    });
    out << "ready" << Qt::endl;
    return QCoreApplication::exec();
}

int settingsWriter(const QString &file)
{
    AppConfig config;
    config.load(file);
    QTextStream out(stdout);
    // Every round writes all keys with the round's number; a reader must always see one
    // complete round, never a mix or a cut file.
    for (int round = 1;; ++round) {
        for (int i = 0; i < 200; ++i)
            config.setValue(QStringLiteral("group%1/key%2").arg(i % 7).arg(i),
                            QStringLiteral("%1-%2").arg(round).arg(QString(200, QLatin1Char('x'))));
        config.setValue(QStringLiteral("round"), round);
        config.sync();
        if (round == 1)
            out << "ready" << Qt::endl;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (mode == QLatin1String("primary"))
        return primary(args.value(2), args.value(3));
    if (mode == QLatin1String("send")) {
        SingleInstance single(args.value(3), nullptr, args.value(2));
        const bool taken
            = single.isRunning() && single.sendMessage(args.value(4), SingleInstance::DefaultTimeout);
        return taken ? 0 : 2;
    }
    if (mode == QLatin1String("fatal")) {
        DebugLogger::instance()->setLogPath(args.value(2));
        qFatal("%s", qPrintable(args.value(3)));
    }
    if (mode == QLatin1String("settings"))
        return settingsWriter(args.value(2));
    std::fputs("unknown mode\n", stderr);
    return 1;
}
