#include "accountadmin.h"
#include "lumetraserver.h"
#include "servercore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <string>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The exit code when another server already serves the data folder.
constexpr int AlreadyRunningExit = 3;

int signalPipe[2] = { -1, -1 };

// Beside the lock: the port a serving server answers on, for a run that finds the folder in use
// (scripts/run, whatever runtime folder it has). Only meaningful while the lock is held.
const char *const PortFileName = "lumetra-server.port";
// And the port of its relay, written before the port above, so once that one is there this one
// is final: missing when the server opened no relay.
const char *const RelayPortFileName = "lumetra-server.relay-port";

bool writePortFile(const QString &path, quint16 port)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QByteArray::number(port) + '\n');
    return file.commit();
}

void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(signalPipe[1], &c, 1);
}

// One line of standard input without its line end. At a terminal the user is asked and the typed
// password is not echoed.
QString readPasswordLine(const QString &login, QTextStream &err)
{
    const bool terminal = ::isatty(STDIN_FILENO) == 1;
    termios saved {};
    if (terminal) {
        err << "Password for \"" << login << "\" (empty: generate one): ";
        err.flush();
        if (::tcgetattr(STDIN_FILENO, &saved) == 0) {
            termios quiet = saved;
            quiet.c_lflag &= tcflag_t(~ECHO);
            ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
        }
    }
    std::string line;
    for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar())
        line.push_back(char(c));
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        err << "\n";
        err.flush();
    }
    return QString::fromStdString(line);
}

int runAccountCommand(const ServerOptions &options, QTextStream &out, QTextStream &err)
{
    ServerCore core(options);
    QString error;
    if (!core.open(&error)) {
        err << "lumetra-server: " << error << "\n";
        return 1;
    }
    AccountAdmin admin(core);
    AccountAdmin::Outcome outcome;
    switch (options.accountCommand) {
    case ServerOptions::AccountCommand::Add: {
        // A bad login is refused before a password is asked for.
        const QString problem = AccountStore::loginProblem(options.accountLogin);
        if (!problem.isEmpty()) {
            err << "lumetra-server: cannot add \"" << options.accountLogin << "\": " << problem << "\n";
            return 1;
        }
        outcome = admin.addAccount(options.accountLogin, readPasswordLine(options.accountLogin, err));
        break;
    }
    case ServerOptions::AccountCommand::SetPassword:
        // An unknown login is refused before a password is asked for.
        outcome = admin.setPassword(options.accountLogin,
                                    core.accounts().accountId(options.accountLogin) == 0
                                        ? QString()
                                        : readPasswordLine(options.accountLogin, err));
        break;
    case ServerOptions::AccountCommand::Delete:
        outcome = admin.deleteAccount(options.accountLogin);
        break;
    case ServerOptions::AccountCommand::None:
        break;
    }
    if (outcome.ok)
        out << outcome.message << "\n";
    else
        err << "lumetra-server: " << outcome.message << "\n";
    // A password made here was set even where something after it failed: it is shown only now.
    if (!outcome.generatedPassword.isEmpty())
        out << "password: " << outcome.generatedPassword << " (shown only now)\n";
    return outcome.ok ? 0 : 1;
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
    if (options.accountCommand != ServerOptions::AccountCommand::None)
        return runAccountCommand(options, out, err);

    // One serving server per data folder: two would write the same database and scan files. The
    // lock goes with the process, so a killed server does not block the next start.
    if (!QDir().mkpath(options.dataDir)) {
        err << "lumetra-server: cannot create the data folder " << options.dataDir << "\n";
        return 1;
    }
    QLockFile folderLock(QDir(options.dataDir).filePath(QStringLiteral("lumetra-server.lock")));
    // Held as long as the server runs, however long that is.
    folderLock.setStaleLockTime(0);
    if (!folderLock.tryLock(0)) {
        qint64 pid = 0;
        QString host;
        QString appName;
        if (folderLock.error() == QLockFile::LockFailedError
            && folderLock.getLockInfo(&pid, &host, &appName)) {
            err << "lumetra-server: the data folder " << options.dataDir
                << " is in use by another lumetra-server (process " << pid
                << "); stop that one or start with another --data folder\n";
        } else {
            err << "lumetra-server: cannot lock the data folder " << options.dataDir << "\n";
        }
        return AlreadyRunningExit;
    }
    // A killed server's port is no longer true; until this one listens there is none.
    const QString portFile = QDir(options.dataDir).filePath(QString::fromLatin1(PortFileName));
    const QString relayPortFile = QDir(options.dataDir).filePath(QString::fromLatin1(RelayPortFileName));
    QFile::remove(portFile);
    QFile::remove(relayPortFile);

    // Stop cleanly on SIGINT/SIGTERM so SQLite is closed properly. Installed before the start, so
    // a signal during it (the demo account's scans take a while) stops the server once it is up.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) == 0) {
        auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);
    }

    LumetraServer server(options);
    if (!server.start(&error)) {
        err << "lumetra-server: " << error << "\n";
        return 1;
    }
    const QString demoFile = server.demoPasswordFile();
    if (!server.demoLogin().isEmpty()) {
        out << "demo account created: login " << server.demoLogin() << " password " << server.demoPassword();
        if (!demoFile.isEmpty())
            out << " (also in " << demoFile << ", readable only by you)";
        out << "\n";
    } else if (!demoFile.isEmpty()) {
        out << "demo account: login and password in " << demoFile << " (readable only by you)\n";
    }
    if (server.relayPort() > 0) {
        if (!writePortFile(relayPortFile, quint16(server.relayPort())))
            err << "lumetra-server: cannot write " << relayPortFile << "\n";
    } else {
        err << "lumetra-server: no relay is open: the program cannot offer or use devices of other "
               "computers through this server\n";
    }
    err.flush();
    if (!writePortFile(portFile, server.httpPort()))
        err << "lumetra-server: cannot write " << portFile << "\n";
    out << "http-port: " << server.httpPort() << "\n";
    out << "relay-port: " << server.relayPort() << "\n";
    out.flush();

    const int rc = app.exec();
    server.stop();
    QFile::remove(portFile);
    QFile::remove(relayPortFile);
    return rc;
}
