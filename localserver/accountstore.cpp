#include "accountstore.h"

#include "serverdatabase.h"

#include <QCryptographicHash>
#include <QJsonDocument>

#include <sodium.h>

AccountStore::AccountStore(ServerDatabase &db, quint64 cipherKey, bool fastHash)
    : m_db(db)
    , m_cipher(cipherKey)
    , m_opsLimit(fastHash ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE)
    , m_memLimit(fastHash ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE)
{
    m_cacheKey.resize(crypto_generichash_KEYBYTES);
    randombytes_buf(m_cacheKey.data(), size_t(m_cacheKey.size()));
}

QString AccountStore::passwordDigest(const QString &password)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(password.trimmed().toUtf8(), QCryptographicHash::Md5).toHex());
}

qint64 AccountStore::createAccount(const QString &login, const QString &password, const QJsonObject &fields)
{
    const QByteArray digest = passwordDigest(password).toLatin1();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, digest.constData(), size_t(digest.size()), m_opsLimit, m_memLimit) != 0)
        return 0;

    std::lock_guard<std::recursive_mutex> lock(m_db.mutex());
    auto st = m_db.prepare("INSERT INTO accounts(login, pwhash, fname, lname, sex, birthday, account) "
                           "VALUES(?, ?, ?, ?, ?, ?, ?)");
    st->bind(1, login.trimmed())
        .bind(2, QString::fromLatin1(hash))
        .bind(3, fields.value(QStringLiteral("fname")).toString())
        .bind(4, fields.value(QStringLiteral("lname")).toString())
        .bind(5, fields.value(QStringLiteral("sex")).toInt())
        .bind(6, fields.value(QStringLiteral("birthday")).toString())
        .bind(7, fields.value(QStringLiteral("account")).toString());
    if (!st->exec())
        return 0;
    return m_db.lastInsertId();
}

qint64 AccountStore::accountId(const QString &login)
{
    std::lock_guard<std::recursive_mutex> lock(m_db.mutex());
    auto st = m_db.prepare("SELECT id FROM accounts WHERE login = ?");
    st->bind(1, login);
    return st->next() ? st->integer(0) : 0;
}

bool AccountStore::setFunctions(qint64 accountId, const QJsonObject &functions)
{
    std::lock_guard<std::recursive_mutex> lock(m_db.mutex());
    auto st = m_db.prepare("UPDATE accounts SET functions = ? WHERE id = ?");
    st->bind(1, QString::fromUtf8(QJsonDocument(functions).toJson(QJsonDocument::Compact)))
        .bind(2, accountId);
    return st->exec();
}

AuthResult AccountStore::authenticate(const QString &loginData)
{
    QString plain;
    if (!m_cipher.decrypt(loginData, &plain))
        return {};
    // Split from the right: a login may itself contain the separator.
    const QString sep = QStringLiteral("|||");
    const int wordAt = plain.lastIndexOf(sep);
    if (wordAt <= 0 || plain.mid(wordAt + sep.size()) != QLatin1String("lumetra"))
        return {};
    const int digestAt = plain.lastIndexOf(sep, wordAt - 1);
    if (digestAt < 0)
        return {};
    const QString digest = plain.mid(digestAt + sep.size(), wordAt - digestAt - sep.size());
    return authenticatePlain(plain.left(digestAt), digest);
}

AuthResult AccountStore::authenticatePlain(const QString &login, const QString &digest)
{
    AuthResult result;
    if (login.isEmpty())
        return result;
    QString stored;
    {
        std::lock_guard<std::recursive_mutex> lock(m_db.mutex());
        auto st = m_db.prepare("SELECT id, pwhash FROM accounts WHERE login = ?");
        st->bind(1, login);
        if (!st->next())
            return result;
        result.accountId = st->integer(0);
        stored = st->text(1);
    }
    result.login = login;
    const QByteArray tag = cacheTag(digest);
    {
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        if (m_verified.value(login) == tag) {
            result.code = 0;
            return result;
        }
    }
    const QByteArray digestBytes = digest.toUtf8();
    const QByteArray storedBytes = stored.toLatin1();
    if (crypto_pwhash_str_verify(storedBytes.constData(), digestBytes.constData(), size_t(digestBytes.size()))
        != 0) {
        result.code = 2;
        return result;
    }
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    m_verified.insert(login, tag);
    result.code = 0;
    return result;
}

QByteArray AccountStore::cacheTag(const QString &digest) const
{
    const QByteArray in = digest.toUtf8();
    QByteArray out(crypto_generichash_BYTES, '\0');
    crypto_generichash(reinterpret_cast<unsigned char *>(out.data()), size_t(out.size()),
                       reinterpret_cast<const unsigned char *>(in.constData()), size_t(in.size()),
                       reinterpret_cast<const unsigned char *>(m_cacheKey.constData()),
                       size_t(m_cacheKey.size()));
    return out;
}

QJsonObject AccountStore::defaultFunctions(const QString &baseUrl)
{
    QJsonObject scan { { QStringLiteral("full_scan_name"), QStringLiteral("Full Scan") },
                       { QStringLiteral("stress_test_name"), QStringLiteral("Stress Scan") },
                       { QStringLiteral("one_finger_name"), QStringLiteral("One Finger") },
                       { QStringLiteral("environment_name"), QStringLiteral("Environment") },
                       { QStringLiteral("environment_skip_time"), 180000 },
                       { QStringLiteral("one_finger_min_images"), 4 },
                       { QStringLiteral("one_finger_not_finger"), false } };
    QJsonObject urls { { QStringLiteral("account"), baseUrl + QStringLiteral("/account/") },
                       { QStringLiteral("site"), baseUrl + QStringLiteral("/") },
                       { QStringLiteral("site_name"), QStringLiteral("Lumetra") },
                       { QStringLiteral("help"), baseUrl + QStringLiteral("/help/") },
                       { QStringLiteral("update"), baseUrl + QStringLiteral("/update/list?os=") } };
    QJsonObject view { { QStringLiteral("analysis_name"), QStringLiteral("Analysis") },
                       { QStringLiteral("analysis_header"), QStringLiteral("Energy Scan Analysis") },
                       { QStringLiteral("vertebras_name"), QStringLiteral("Vertebrae") } };
    return { { QStringLiteral("scan"), scan },
             { QStringLiteral("urls"), urls },
             { QStringLiteral("view"), view } };
}
