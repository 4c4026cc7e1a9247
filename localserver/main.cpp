#include "lumetraserver.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = { -1, -1 };

void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(signalPipe[1], &c, 1);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lumetra-server"));

    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        out << ServerOptions::usage();
        return 0;
    }
    ServerOptions options;
    options.demoScans = true;
    QString error;
    if (!options.parse(args, &error)) {
        err << "lumetra-server: " << error << "\n" << ServerOptions::usage();
        return 2;
    }

    LumetraServer server(options);
    if (!server.start(&error)) {
        err << "lumetra-server: " << error << "\n";
        return 1;
    }
    if (!server.demoLogin().isEmpty()) {
        out << "demo account created: login " << server.demoLogin() << " password " << server.demoPassword()
            << " (also in " << options.dataDir << "/demo-account.txt)\n";
    }
    out << "http-port: " << server.httpPort() << "\n";
    out << "relay-port: " << server.relayPort() << "\n";
    out.flush();

    // Stop cleanly on SIGINT/SIGTERM so SQLite is closed properly.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) == 0) {
        auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);
    }
    const int rc = app.exec();
    server.stop();
    return rc;
}
