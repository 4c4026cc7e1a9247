/*
 * Turns the command line into the fields of ServerOptions in one pass from left to right, stopping
 * at the first bad argument with a message in *error. Fields keep what they held before the call
 * until an option overwrites them, so a repeated value option takes its last value, while a second
 * account command is refused. The required data folder and the choice of cipher key depend on the
 * whole line and are settled after the pass.
 */
#include "serveroptions.h"

#include "logincipher.h"

bool ServerOptions::parse(const QStringList &args, QString *error)
{
    // Writes the port only for a whole number from 0 to 65535: "70000", "-1" or "80a" leave the
    // old value in place. 0 passes because it asks for a free port.
    auto portValue = [&](const QString &text, int *port) {
        bool ok = false;
        const int v = text.toInt(&ok);
        if (!ok || v < 0 || v > 65535)
            return false;
        *port = v;
        return true;
    };
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        const bool hasValue = i + 1 < args.size();
        const QString value = hasValue ? args.at(i + 1) : QString();
        if (arg == QLatin1String("--no-demo")) {
            createDemo = false;
            continue;
        }
        if (arg == QLatin1String("--no-demo-scans")) {
            demoScans = false;
            continue;
        }
        // The flags without a value have already continued, so from here each option needs one. A
        // last argument is not looked up by name, hence the message covers both cases.
        if (!hasValue) {
            *error = QStringLiteral("unknown option or missing value: %1").arg(arg);
            return false;
        }
        // Steps over the value so that the loop does not take it for an option: with "--data d
        // --bind b", i goes from 0 to 1 here and the loop moves it on to 2.
        ++i;
        const AccountCommand command = arg == QLatin1String("--add-account") ? AccountCommand::Add
            : arg == QLatin1String("--set-password")                         ? AccountCommand::SetPassword
            : arg == QLatin1String("--delete-account")                       ? AccountCommand::Delete
                                                                             : AccountCommand::None;
        if (command != AccountCommand::None) {
            // The same command given twice is refused too, or the second login would silently
            // replace the first.
            if (accountCommand != AccountCommand::None) {
                *error = QStringLiteral("only one account command at a time");
                return false;
            }
            accountCommand = command;
            accountLogin = value;
        } else if (arg == QLatin1String("--data")) {
            dataDir = value;
        } else if (arg == QLatin1String("--http-port")) {
            if (!portValue(value, &httpPort)) {
                *error = QStringLiteral("bad port: %1").arg(value);
                return false;
            }
        } else if (arg == QLatin1String("--relay-port")) {
            if (!portValue(value, &relayPort)) {
                *error = QStringLiteral("bad port: %1").arg(value);
                return false;
            }
        } else if (arg == QLatin1String("--bind")) {
            bindAddress = value;
        } else if (arg == QLatin1String("--public-host")) {
            publicHost = value;
        } else if (arg == QLatin1String("--min-version")) {
            minVersion = value;
        } else if (arg == QLatin1String("--cipher-key")) {
            bool ok = false;
            // Fails on empty text, on non-hexadecimal digits and on more than 64 bits. An explicit
            // 0 parses, but then counts as not given below.
            cipherKey = value.toULongLong(&ok, 16);
            if (!ok) {
                *error = QStringLiteral("bad cipher key");
                return false;
            }
        } else {
            *error = QStringLiteral("unknown option: %1").arg(arg);
            return false;
        }
    }
    if (dataDir.isEmpty()) {
        *error = QStringLiteral("--data DIR is required");
        return false;
    }
    if (cipherKey == 0) {
        bool ok = false;
        const quint64 fromEnv = qEnvironmentVariable("LUMETRA_CIPHER_KEY").toULongLong(&ok, 16);
        // The command line comes first, then the environment, then the built-in default. An
        // unreadable or zero environment value falls through to the default without an error.
        cipherKey = ok && fromEnv ? fromEnv : LoginCipher::kDefaultKey;
    }
    return true;
}

QString ServerOptions::usage()
{
    return QStringLiteral(
        "usage: lumetra-server --data DIR [--http-port N] [--relay-port N] [--bind ADDR]\n"
        "                      [--public-host HOST] [--min-version V] [--cipher-key HEX]\n"
        "                      [--no-demo] [--no-demo-scans]\n"
        "       lumetra-server --data DIR --add-account LOGIN | --set-password LOGIN\n"
        "                                 | --delete-account LOGIN\n"
        "Port 0 picks a free port; the ports in use are printed as \"http-port: N\" and\n"
        "\"relay-port: N\" and written to DIR/lumetra-server.port and\n"
        "DIR/lumetra-server.relay-port. A relay port in use by another program gives way\n"
        "to a free one (the HTTP port does not). Faults for tests are read from\n"
        "DIR/faults.json.\n"
        "The account commands change the accounts in DIR, with or without a server running\n"
        "on it. --add-account and --set-password read the password from standard input\n"
        "(one line; at a terminal it is asked for without echo); an empty one is generated\n"
        "and printed once. A login holds letters, digits and . _ - @ + only.\n"
        "--no-demo-scans creates the demo account without its computed scans.\n"
        "Only one server serves a data folder: a second one started on DIR exits with\n"
        "code 3 and names the process that holds it.\n");
}
