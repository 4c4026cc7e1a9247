#pragma once

// Remembered passwords in the desktop keyring (Secret Service or KWallet through QtKeychain),
// one entry per login under the service "Lumetra". Never falls back to a file: where no keyring
// service runs, storing fails and only the login is remembered. Jobs are asynchronous; results
// arrive by signal on the GUI thread. QtKeychain itself is in a module opened on the first request
// (keyringbackend.h); while requests are held (holdRequests) they wait, so nothing of it is loaded.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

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

    // While held, requests of every keyring wait and run, in order, once released: the program
    // holds them until its first window is on screen.
    static void holdRequests(bool hold);
    // Where the keyring module is looked for: next to the program, then where it was built.
    static QStringList modulePaths();

signals:
    void stored(const QString &login, bool ok, const QString &error);
    void passwordRead(const QString &login, const QString &password, bool ok);
    // After every store, read or check: false when no keyring service could keep a password.
    void availability(bool available, const QString &error);

private:
    void request(std::function<void()> job);
};
