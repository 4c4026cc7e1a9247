// The keyring module: PasswordKeyring's jobs on QtKeychain (Secret Service or KWallet), never
// with a fallback to a file.
#include "keyringbackend.h"

#include <qt5keychain/keychain.h>

#include <QObject>

namespace {

// Errors without a case of their own become Failed; the job's error text still reaches the
// callback beside the result.
KeyringBackend::Result resultOf(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoError:
        return KeyringBackend::Done;
    case QKeychain::EntryNotFound:
        return KeyringBackend::EntryNotFound;
    case QKeychain::AccessDeniedByUser:
        return KeyringBackend::AccessDenied;
    default:
        return KeyringBackend::Failed;
    }
}

void runJob(QKeychain::Job *job, const QString &key, const KeyringBackend::Finished &finished)
{
    // The job deletes itself after finishing; its owner, as parent, deletes it if it goes first.
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    // The callback is captured by copy because it runs after this function has returned. The
    // connection is made before start() so the end of the job cannot be missed.
    QObject::connect(job, &QKeychain::Job::finished, job, [finished](QKeychain::Job *done) {
        // The cast gives null for write and delete jobs, so they report an empty password, as does
        // a failed read.
        const auto *readJob = qobject_cast<QKeychain::ReadPasswordJob *>(done);
        const bool ok = done->error() == QKeychain::NoError;
        if (finished)
            finished(resultOf(done->error()), ok && readJob ? readJob->textData() : QString(),
                     done->errorString());
    });
    job->start();
}

void writePassword(QObject *owner, const QString &service, const QString &key, const QString &password,
                   KeyringBackend::Finished finished)
{
    auto *job = new QKeychain::WritePasswordJob(service, owner);
    job->setTextData(password);
    runJob(job, key, finished);
}

void readPassword(QObject *owner, const QString &service, const QString &key,
                  KeyringBackend::Finished finished)
{
    runJob(new QKeychain::ReadPasswordJob(service, owner), key, finished);
}

void removePassword(QObject *owner, const QString &service, const QString &key,
                    KeyringBackend::Finished finished)
{
    runJob(new QKeychain::DeletePasswordJob(service, owner), key, finished);
}

} // namespace

// C linkage keeps the exported name unmangled, equal to LUMETRA_KEYRING_ENTRY, and default
// visibility lets a symbol lookup find it.
extern "C" __attribute__((visibility("default"))) const KeyringBackend *lumetraKeyringBackend()
{
    // Built on the first call; later calls return the same address, owned by the module.
    static const KeyringBackend backend = [] {
        KeyringBackend b;
        b.write = &writePassword;
        b.read = &readPassword;
        b.remove = &removePassword;
        return b;
    }();
    return &backend;
}
