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
    // That file when it holds the password of the demo account in the store; empty otherwise.
    // Where the store has a demo account whose password the file does not hold (it is missing,
    // cannot be read or holds another), `problem` tells so and how to set a new one; a password
    // set with the account command since is kept nowhere, and is no problem.
    static QString savedPasswordFile(ServerCore &core, QString *problem = nullptr);
    // Notes in the file that the demo account's password was set with the account command; false
    // with `error` naming the file and why when it cannot be written.
    static bool notePasswordSetByHand(const QString &dataDir, QString *error = nullptr);
    static constexpr const char *Login = "demo";
    // A finger picture (PNG) of the demo scans: a glow ring whose width and brightness vary with
    // the angle, over faint noise. `finger` (0-9) turns the pattern; `vigour` scales the glow
    // (about 0.9 to 1.0 gives energies, doshas and balance in their usual bands).
    static QByteArray glowPicture(int finger, double vigour, quint32 seed);

private:
    // The file written whole with `text`, owner-only; false with `error` naming it and why not.
    static bool writePasswordFile(const QString &dataDir, const QByteArray &text, QString *error = nullptr);
};
