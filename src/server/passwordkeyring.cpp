/*
 * Turns each call into one asynchronous QtKeychain job keyed by the login, and the end of a store,
 * read or check into signals. Those calls share one pattern: configure the job, connect to its
 * finished signal, then start it. No state is kept between calls, so the lambdas of store and read
 * capture the login to tell whose answer it is.
 */
#include "passwordkeyring.h"

#include "serverlog.h"

#include <qt5keychain/keychain.h>

namespace {

// A missing entry or a user who declined to unlock still means a keyring is there.
bool keyringAnswered(QKeychain::Error error)
{
    return error == QKeychain::NoError || error == QKeychain::EntryNotFound
        || error == QKeychain::AccessDeniedByUser;
}

} // namespace

PasswordKeyring::PasswordKeyring(QObject *parent)
    : QObject(parent)
{
}

void PasswordKeyring::store(const QString &login, const QString &password)
{
    auto *job = new QKeychain::WritePasswordJob(QString::fromLatin1(Service), this);
    // The job deletes itself once it has finished, so its pointer must not be kept; the parent
    // covers a job still pending when this object goes.
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(login);
    job->setTextData(password);
    connect(job, &QKeychain::Job::finished, this, [this, login](QKeychain::Job *done) {
        const bool ok = done->error() == QKeychain::NoError;
        if (!ok)
            serverLog(QStringLiteral("Password not remembered (no keyring): %1").arg(done->errorString()));
        emit stored(login, ok, ok ? QString() : done->errorString());
        emit availability(keyringAnswered(done->error()), done->errorString());
    });
    job->start();
}

void PasswordKeyring::read(const QString &login)
{
    auto *job = new QKeychain::ReadPasswordJob(QString::fromLatin1(Service), this);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(login);
    connect(job, &QKeychain::Job::finished, this, [this, login](QKeychain::Job *done) {
        const bool ok = done->error() == QKeychain::NoError;
        const auto *readJob = static_cast<QKeychain::ReadPasswordJob *>(done);
        // A login without an entry gives ok == false and an empty password here, yet
        // availability(true) next, because the keyring did answer.
        emit passwordRead(login, ok ? readJob->textData() : QString(), ok);
        emit availability(keyringAnswered(done->error()), done->errorString());
    });
    job->start();
}

void PasswordKeyring::check(const QString &login)
{
    auto *job = new QKeychain::ReadPasswordJob(QString::fromLatin1(Service), this);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    // Any key will do; an empty one some services refuse.
    job->setKey(login.isEmpty() ? QStringLiteral("-") : login);
    // The text read is ignored, as only the error code counts: EntryNotFound for "-" still proves
    // that a keyring is there.
    connect(job, &QKeychain::Job::finished, this, [this](QKeychain::Job *done) {
        emit availability(keyringAnswered(done->error()), done->errorString());
    });
    job->start();
}

void PasswordKeyring::remove(const QString &login)
{
    // Nothing is connected to this job, so a removal emits neither a result nor availability().
    auto *job = new QKeychain::DeletePasswordJob(QString::fromLatin1(Service), this);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(login);
    job->start();
}
