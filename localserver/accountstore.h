#pragma once

#include "logincipher.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <condition_variable>
#include <mutex>

class ServerDatabase;

// Who sent a request, as proven by its enciphered login data.
struct AuthResult
{
    // The login could not be checked (the check itself failed: no memory for the password hash,
    // a stored hash that cannot be read). A fault of the server, never a wrong password.
    static constexpr int CheckFailed = -1;

    int code = 1; // 0 ok, 1 unknown login or bad login data, 2 wrong password, CheckFailed
    qint64 accountId = 0;
    QString login;
};

// Accounts: creation with a salted password hash, and the check of the login data that every
// request and relay peer carries. The client sends the MD5 digest of the password, so the digest
// is what gets hashed; a verified digest is remembered as a keyed hash to keep requests cheap. The
// remembered tag covers the stored hash too, so a password changed or an account removed by another
// process (the account commands of the server program) takes effect at once.
//
// A check hashes with the memory cost stored in the account's hash (64 MiB for the server's own
// accounts), so at most kMaxConcurrentChecks run at once; the others wait and then usually find
// the digest verified meanwhile. A check whose hash cannot be computed is CheckFailed, not a
// wrong password: the library's own verification answers both alike.
class AccountStore
{
public:
    static constexpr int kMaxLoginLength = 64;
    static constexpr int kMaxConcurrentChecks = 2;

    AccountStore(ServerDatabase &db, quint64 cipherKey, bool fastHash = false);

    static QString passwordDigest(const QString &password);
    // A fresh password for an account made without one: 12 characters that are hard to misread.
    static QString generatePassword();
    // Empty when the login may name an account, otherwise why not.
    static QString loginProblem(const QString &login);

    // Creates an account; returns its id or 0 when the login exists or storage failed.
    qint64 createAccount(const QString &login, const QString &password, const QJsonObject &fields = {});
    // The id of the account with this login; 0 when there is none or the store cannot be read.
    // `readable`, when given, tells the two apart.
    qint64 accountId(const QString &login, bool *readable = nullptr);
    bool setFunctions(qint64 accountId, const QJsonObject &functions);
    bool setPassword(qint64 accountId, const QString &password);
    // Removes the account with its cards, labels, scans and their pictures; false when storage
    // failed (nothing is removed then).
    bool removeAccount(qint64 accountId);

    AuthResult authenticate(const QString &loginData);
    AuthResult authenticatePlain(const QString &login, const QString &digest);

    static QJsonObject defaultFunctions(const QString &baseUrl);

    const LoginCipher &cipher() const { return m_cipher; }

    // What the password checks cost since the store was made: the hashes computed (a login
    // already verified with the same digest and stored hash computes none) and the most checks
    // that held a slot at the same time.
    struct CheckStats
    {
        int hashesComputed = 0;
        int mostAtOnce = 0;
    };
    CheckStats checkStats() const;

private:
    enum class Verdict
    {
        Match,
        Mismatch,
        Failed
    };
    // Recomputes the stored hash from the digest with the stored salt and costs.
    static Verdict verifyDigest(const QString &storedHash, const QByteArray &digest);
    bool isVerified(const QString &login, const QByteArray &tag);
    QByteArray cacheTag(const QString &digest, const QString &storedHash) const;
    bool hashPassword(const QString &password, QString *hash) const;

    ServerDatabase &m_db;
    LoginCipher m_cipher;
    QByteArray m_cacheKey;
    unsigned long long m_opsLimit;
    size_t m_memLimit;
    std::mutex m_cacheMutex;
    QHash<QString, QByteArray> m_verified;
    mutable std::mutex m_checkMutex;
    std::condition_variable m_checkFree;
    int m_checksRunning = 0;
    CheckStats m_stats;
};
