#pragma once

#include <QString>
#include <QStringList>

// How the server is started: `lumetra-server --data DIR [--http-port N] [--relay-port N]
// [--bind ADDR] [--public-host HOST] [--min-version V] [--cipher-key HEX]`, or one account
// command on the data folder instead of serving.
struct ServerOptions
{
    enum class AccountCommand
    {
        None,
        Add,
        SetPassword,
        Delete
    };

    QString dataDir;
    QString bindAddress = QStringLiteral("127.0.0.1");
    int httpPort = 8765;
    int relayPort = 8080;
    // Host name put into URLs the server hands out (share links, account pages); defaults to
    // the bind address.
    QString publicHost;
    QString minVersion; // empty: no version refusal
    quint64 cipherKey = 0; // 0: the program default
    bool createDemo = true;
    // Two calculated full scans and their before/after pair in the demo account. The server
    // program turns this on; tests that do not look at them are spared the calculations.
    bool demoScans = false;
    // How long an idle client connection is kept open. Stopping the server does not wait for it:
    // open connections are cut.
    int keepAliveSeconds = 30;
    // Cheapest password hashing; only for tests, which create many accounts under sanitizers.
    // Not reachable from the command line.
    bool fastPasswordHash = false;
    AccountCommand accountCommand = AccountCommand::None;
    QString accountLogin;

    // Fills the options from the arguments (without the program name); false with a message on
    // a bad command line.
    bool parse(const QStringList &args, QString *error);
    static QString usage();
};
