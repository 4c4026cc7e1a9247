/*
 * Turns every keyring call into a job that runs at once or, while requests are held, waits in a
 * queue shared by all keyrings. The job fetches the backend, which is resolved from a library on
 * first use, and passes it a callback that emits the result signals. When no backend loads,
 * store(), read() and check() queue that same callback with Failed, so their signals come through
 * the event loop after the call has returned. remove() has no callback and reports nothing.
 */
#include "passwordkeyring.h"

#include "keyringbackend.h"
#include "serverlog.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QPointer>
#include <QVector>

#include <memory>
#include <utility>

namespace {

struct KeyringModule
{
    // Never unloaded: jobs may still run at exit.
    std::unique_ptr<QLibrary> library;
    const KeyringBackend *backend = nullptr;
    QString error;
    // Set by the first attempt whatever its outcome: a failed load is not repeated in this
    // process, and later callers get the stored error.
    bool tried = false;
};

// Tries the module paths in order and keeps the first library whose entry function returns a
// backend with write, read and remove all set. If none qualifies, the collected errors are joined,
// logged once and given to every caller. If a later path succeeds, the errors of the earlier ones
// are dropped and *error becomes empty. The pointer passed in must not be null.
const KeyringBackend *keyringBackend(QString *error)
{
    static KeyringModule module;
    if (!module.tried) {
        module.tried = true;
        QStringList errors;
        for (const QString &path : PasswordKeyring::modulePaths()) {
            auto library = std::make_unique<QLibrary>(path);
            if (!library->load()) {
                errors << library->errorString();
                continue;
            }
            using Entry = const KeyringBackend *(*)();
            const auto entry = reinterpret_cast<Entry>(library->resolve(LUMETRA_KEYRING_ENTRY));
            // A library without the entry symbol ends up in the same branch as one with an
            // incomplete backend, and the next path is tried.
            const KeyringBackend *backend = entry ? entry() : nullptr;
            if (!backend || !backend->write || !backend->read || !backend->remove) {
                errors << QStringLiteral("%1 has no complete entry point").arg(path);
                continue;
            }
            module.library = std::move(library);
            module.backend = backend;
            break;
        }
        if (!module.backend) {
            module.error = QStringLiteral("The keyring module cannot be loaded: %1")
                               .arg(errors.join(QStringLiteral("; ")));
            serverLog(module.error);
        }
    }
    *error = module.error;
    return module.backend;
}

// A missing entry or a user who declined to unlock still means a keyring is there.
bool keyringAnswered(KeyringBackend::Result result)
{
    return result != KeyringBackend::Failed;
}

struct HeldRequests
{
    bool held = false;
    // The jobs capture their keyring as a plain pointer. The QPointer beside each one turns null
    // when that keyring is destroyed, which tells holdRequests() to skip the job.
    QVector<std::pair<QPointer<PasswordKeyring>, std::function<void()>>> waiting;
};

HeldRequests &heldRequests()
{
    static HeldRequests requests;
    return requests;
}

} // namespace

PasswordKeyring::PasswordKeyring(QObject *parent)
    : QObject(parent)
{
}

QStringList PasswordKeyring::modulePaths()
{
    QStringList paths;
    // applicationDirPath() needs an application object; without one only the built path is left.
    if (QCoreApplication::instance())
        paths << QCoreApplication::applicationDirPath() + QStringLiteral("/liblumetra_keyring.so");
#ifdef LUMETRA_KEYRING_MODULE_PATH
    const QString built = QStringLiteral(LUMETRA_KEYRING_MODULE_PATH);
    // When the program runs from the directory the module was built in, both paths can be equal;
    // the library is then tried, and its error listed, only once.
    if (!paths.contains(built))
        paths << built;
#endif
    return paths;
}

void PasswordKeyring::holdRequests(bool hold)
{
    HeldRequests &requests = heldRequests();
    requests.held = hold;
    if (hold)
        return;
    // The queue is emptied before the first job runs, so a job that makes or holds requests cannot
    // change the list being walked. A store() followed by a read() while held starts in that order
    // here.
    const auto waiting = std::exchange(requests.waiting, {});
    for (const auto &[keyring, job] : waiting) {
        if (keyring)
            job();
    }
}

void PasswordKeyring::request(std::function<void()> job)
{
    HeldRequests &requests = heldRequests();
    if (requests.held)
        requests.waiting.append({ QPointer<PasswordKeyring>(this), std::move(job) });
    else
        job();
}

void PasswordKeyring::store(const QString &login, const QString &password)
{
    // Login and password are captured by value, because a held job can run long after the caller's
    // strings are gone.
    request([this, login, password] {
        const auto finished
            = [this, login](KeyringBackend::Result result, const QString &, const QString &error) {
                  const bool ok = result == KeyringBackend::Done;
                  if (!ok)
                      serverLog(QStringLiteral("Password not remembered (no keyring): %1").arg(error));
                  // Only Done counts as stored. A user who declines to unlock the keyring gives
                  // stored() with false but availability() with true, so the two signals can
                  // disagree.
                  emit stored(login, ok, ok ? QString() : error);
                  emit availability(keyringAnswered(result), error);
              };
        QString error;
        if (const KeyringBackend *backend = keyringBackend(&error))
            backend->write(this, QString::fromLatin1(Service), login, password, finished);
        else
            QMetaObject::invokeMethod(
                this, [finished, error] { finished(KeyringBackend::Failed, QString(), error); },
                Qt::QueuedConnection);
    });
}

void PasswordKeyring::read(const QString &login)
{
    request([this, login] {
        const auto finished
            = [this, login](KeyringBackend::Result result, const QString &password, const QString &error) {
                  const bool ok = result == KeyringBackend::Done;
                  // The password is passed on only with Done; any other result gives an empty
                  // string and false.
                  emit passwordRead(login, ok ? password : QString(), ok);
                  emit availability(keyringAnswered(result), error);
              };
        QString error;
        if (const KeyringBackend *backend = keyringBackend(&error))
            backend->read(this, QString::fromLatin1(Service), login, finished);
        else
            QMetaObject::invokeMethod(
                this, [finished, error] { finished(KeyringBackend::Failed, QString(), error); },
                Qt::QueuedConnection);
    });
}

void PasswordKeyring::check(const QString &login)
{
    request([this, login] {
        // Only whether the keyring answered matters here, so the password read is ignored and a
        // login without an entry still reports available.
        const auto finished = [this](KeyringBackend::Result result, const QString &, const QString &error) {
            emit availability(keyringAnswered(result), error);
        };
        QString error;
        // Any key will do; an empty one some services refuse.
        const QString key = login.isEmpty() ? QStringLiteral("-") : login;
        if (const KeyringBackend *backend = keyringBackend(&error))
            backend->read(this, QString::fromLatin1(Service), key, finished);
        else
            QMetaObject::invokeMethod(
                this, [finished, error] { finished(KeyringBackend::Failed, QString(), error); },
                Qt::QueuedConnection);
    });
}

void PasswordKeyring::remove(const QString &login)
{
    request([this, login] {
        QString error;
        // No callback is passed, and without a backend the request simply ends; the load error was
        // already logged by the first attempt.
        if (const KeyringBackend *backend = keyringBackend(&error))
            backend->remove(this, QString::fromLatin1(Service), login, nullptr);
    });
}
