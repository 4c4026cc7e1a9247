#pragma once

#include <QString>

class ServerCore;

// The account commands of the server program (`--add-account`, `--set-password`,
// `--delete-account`): they work on the data folder directly, with or without a server running on
// it, and refuse a bad or unknown login with a message that says why.
class AccountAdmin
{
public:
    struct Outcome
    {
        bool ok = false;
        // One line for the user: what was done, or why nothing was.
        QString message;
        // Set when the password was made here; it is shown once and stored nowhere in the clear,
        // also where the password was set and something after it failed.
        QString generatedPassword;
    };

    explicit AccountAdmin(ServerCore &core);

    // An empty password makes one.
    Outcome addAccount(const QString &login, const QString &password);
    Outcome setPassword(const QString &login, const QString &password);
    Outcome deleteAccount(const QString &login);

private:
    // The password to store: the given one, or a generated one noted in the outcome; false when
    // the given one is blank.
    static bool choosePassword(const QString &given, QString *password, Outcome *outcome);
    // The demo account's password file no longer tells the truth once its password changed or the
    // account is gone. Where a password was set, what could not be noted in the file (empty when
    // it was noted, or for another account).
    QString forgetDemoPassword(const QString &login, bool passwordSet);

    ServerCore &m_core;
};
