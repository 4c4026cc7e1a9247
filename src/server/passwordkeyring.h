#pragma once

// Remembered passwords in the desktop keyring (Secret Service or KWallet through QtKeychain),
// one entry per login under the service "Lumetra". Never falls back to a file: where no keyring
// service runs, storing fails and only the login is remembered. Jobs are asynchronous; results
// arrive by signal on the GUI thread.

#include <QObject>
#include <QString>

class PasswordKeyring : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *Service = "Lumetra";

    explicit PasswordKeyring(QObject *parent = nullptr);

    void store(const QString &login, const QString &password);
    void read(const QString &login);
    void remove(const QString &login);
    // Asks whether a keyring service answers; the answer comes as availability().
    void check(const QString &login);

signals:
    void stored(const QString &login, bool ok, const QString &error);
    void passwordRead(const QString &login, const QString &password, bool ok);
    // After every store, read or check: false when no keyring service could keep a password.
    void availability(bool available, const QString &error);
};
