#pragma once

#include <QByteArray>
#include <QString>

class ServerCore;

// The account a fresh server starts with: login "demo", a random password, a few cards and
// labels. The password is shown once and written to "demo-account.txt" (owner-only) in the
// data folder.
class DemoAccount
{
public:
    // Creates the account when the store has none; false when nothing was created. `error` tells
    // why one was wanted and not made, or that its password file could not be written.
    static bool ensure(ServerCore &core, QString *login, QString *password, QString *error = nullptr);
    // Where the demo login and password are kept for the owner of the data folder.
    static QString passwordFile(const QString &dataDir);
    // That file when the demo account it names is in the store; empty otherwise.
    static QString savedPasswordFile(ServerCore &core);
    static constexpr const char *Login = "demo";
    // A finger picture (PNG) of the demo scans: a glow ring whose width and brightness vary with
    // the angle, over faint noise. `finger` (0-9) turns the pattern; `vigour` scales the glow
    // (about 0.9 to 1.0 gives energies, doshas and balance in their usual bands).
    static QByteArray glowPicture(int finger, double vigour, quint32 seed);
};
