#include "serveroptions.h"

#include "logincipher.h"

bool ServerOptions::parse(const QStringList &args, QString *error)
{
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
        if (!hasValue) {
            *error = QStringLiteral("unknown option or missing value: %1").arg(arg);
            return false;
        }
        ++i;
        if (arg == QLatin1String("--data")) {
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
        cipherKey = ok && fromEnv ? fromEnv : LoginCipher::kDefaultKey;
    }
    return true;
}

QString ServerOptions::usage()
{
    return QStringLiteral("usage: lumetra-server --data DIR [--http-port N] [--relay-port N] [--bind ADDR]\n"
                          "                      [--public-host HOST] [--min-version V] [--cipher-key HEX]\n"
                          "                      [--no-demo]\n"
                          "Port 0 picks a free port; the ports in use are printed as \"http-port: N\" and\n"
                          "\"relay-port: N\". Faults for tests are read from DIR/faults.json.\n");
}
