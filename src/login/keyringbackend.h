#pragma once

// The keyring jobs live in a module of their own (liblumetra_keyring.so), opened by
// PasswordKeyring on its first request: QtKeychain and the session-bus libraries it needs are not
// loaded when the program starts. The module hands out this table of functions.

#include <QString>

#include <functional>

class QObject;

struct KeyringBackend
{
    enum Result
    {
        Done,
        EntryNotFound,
        AccessDenied,
        Failed
    };
    // Called on the owner's thread when the job ends; password is set for a successful read.
    using Finished = std::function<void(Result result, const QString &password, const QString &error)>;

    // Each job is a child of owner, so it ends with it.
    void (*write)(QObject *owner, const QString &service, const QString &key, const QString &password,
                  Finished finished)
        = nullptr;
    void (*read)(QObject *owner, const QString &service, const QString &key, Finished finished) = nullptr;
    void (*remove)(QObject *owner, const QString &service, const QString &key, Finished finished) = nullptr;
};

// The module's one exported function: returns its table.
#define LUMETRA_KEYRING_ENTRY "lumetraKeyringBackend"
