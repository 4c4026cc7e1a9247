#pragma once

#include "logincipher.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <mutex>

class ServerDatabase;

// Who sent a request, as proven by its enciphered login data.
struct AuthResult
{
    int code = 1; // 0 ok, 1 unknown login or bad login data, 2 wrong password
    qint64 accountId = 0;
    QString login;
};

// Accounts: creation with a salted password hash, and the check of the login data that every
// request and relay peer carries. The client sends the MD5 digest of the password, so the digest
// is what gets hashed; a verified digest is remembered as a keyed hash to keep requests cheap.
class AccountStore
{
public:
    AccountStore(ServerDatabase &db, quint64 cipherKey, bool fastHash = false);

    static QString passwordDigest(const QString &password);

    // Creates an account; returns its id or 0 when the login exists or storage failed.
    qint64 createAccount(const QString &login, const QString &password, const QJsonObject &fields = {});
    qint64 accountId(const QString &login);
    bool setFunctions(qint64 accountId, const QJsonObject &functions);

    AuthResult authenticate(const QString &loginData);
    AuthResult authenticatePlain(const QString &login, const QString &digest);

    static QJsonObject defaultFunctions(const QString &baseUrl);

    const LoginCipher &cipher() const { return m_cipher; }

private:
    QByteArray cacheTag(const QString &digest) const;

    ServerDatabase &m_db;
    LoginCipher m_cipher;
    QByteArray m_cacheKey;
    unsigned long long m_opsLimit;
    size_t m_memLimit;
    std::mutex m_cacheMutex;
    QHash<QString, QByteArray> m_verified;
};
