/*
 * Keeps the accounts in the server database and checks the login data of requests against them. A
 * check deciphers the data, splits it into login and digest, reads the stored hash, and then
 * either finds the pair among the verified ones or recomputes the hash with libsodium. Three
 * mutexes divide the shared state: the database's own, one for the verified tags, and one for the
 * check slots and their statistics. The slow hashing runs with none of them held by this code, so
 * other requests can go on meanwhile.
 */
#include "accountstore.h"

#include "serverdatabase.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QStringList>

#include <sodium.h>

#include <new>

// The two limits set the cost of hashes made from now on. Existing hashes carry their own costs in
// their text, so changing fastHash does not invalidate them.
AccountStore::AccountStore(ServerDatabase &db, quint64 cipherKey, bool fastHash)
    : m_db(db)
    , m_cipher(cipherKey)
    , m_opsLimit(fastHash ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE)
    , m_memLimit(fastHash ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE)
{
    // The library picks its fast password-hash code and sets itself up for threads here; every
    // later call relies on it. It may be called any number of times.
    if (sodium_init() < 0)
        qFatal("the password library could not be set up");
    // A fresh random key for each store object, drawn after sodium_init. Tags made with it match
    // nothing in another process or after a restart.
    m_cacheKey.resize(crypto_generichash_KEYBYTES);
    randombytes_buf(m_cacheKey.data(), size_t(m_cacheKey.size()));
}

// Trimming makes " abc " and "abc" the same password. The digest is lower-case hex, and since the
// hash is made from this text, a client has to send the same form to match.
QString AccountStore::passwordDigest(const QString &password)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(password.trimmed().toUtf8(), QCryptographicHash::Md5).toHex());
}

QString AccountStore::generatePassword()
{
    // Leaves out l, o, I, O, 0 and 1. That makes 24 small letters, 24 capitals and 8 digits, 56
    // characters in all, so 12 of them give about 69 bits.
    static const char alphabet[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString password;
    // The "- 1" keeps the terminating zero of the array out of the draw. randombytes_uniform gives
    // each index the same chance, which a plain remainder would not.
    for (int i = 0; i < 12; ++i)
        password += QLatin1Char(alphabet[randombytes_uniform(sizeof(alphabet) - 1)]);
    return password;
}

QString AccountStore::loginProblem(const QString &login)
{
    if (login.isEmpty())
        return QStringLiteral("the login is empty");
    // The size counts UTF-16 units, not bytes.
    if (login.size() > kMaxLoginLength)
        return QStringLiteral("the login is longer than %1 characters").arg(kMaxLoginLength);
    // The program keeps each login as a settings key and trims what the user types, so blanks,
    // separators of keys and control characters could never sign in.
    for (const QChar c : login) {
        if (c.isLetterOrNumber() || QStringLiteral("._-@+").contains(c))
            continue;
        // Control characters are tested before blanks because a tab is both: it is reported as
        // U+0009, which the user can look up, while an ordinary space is reported as a blank.
        const QString found = c.category() == QChar::Other_Control ? QStringLiteral("U+")
                + QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'))
            : c.isSpace() ? QStringLiteral("a blank")
                          : QStringLiteral("'%1'").arg(c);
        return QStringLiteral("the login may hold only letters, digits and . _ - @ + (found %1)").arg(found);
    }
    return QString();
}

// The text written by crypto_pwhash_str holds the algorithm, the costs and a new random salt
// beside the hash, so the same password gives a different text each time. False means that the
// hash could not be computed, usually for lack of memory.
bool AccountStore::hashPassword(const QString &password, QString *hash) const
{
    const QByteArray digest = passwordDigest(password).toLatin1();
    char text[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(text, digest.constData(), size_t(digest.size()), m_opsLimit, m_memLimit) != 0)
        return false;
    *hash = QString::fromLatin1(text);
    return true;
}

qint64 AccountStore::createAccount(const QString &login, const QString &password, const QJsonObject &fields)
{
    QString hash;
    // Hashed before the database is locked, since this takes long and would hold up other users of
    // the database.
    if (!hashPassword(password, &hash))
        return 0;

    std::lock_guard<std::recursive_mutex> lock(m_db.mutex());
    auto st = m_db.prepare("INSERT INTO accounts(login, pwhash, fname, lname, sex, birthday, account) "
                           "VALUES(?, ?, ?, ?, ?, ?, ?)");
    // Fields missing from the object are stored as an empty string, or as 0 for the number.
    st->bind(1, login.trimmed())
        .bind(2, hash)
        .bind(3, fields.value(QStringLiteral("fname")).toString())
        .bind(4, fields.value(QStringLiteral("lname")).toString())
        .bind(5, fields.value(QStringLiteral("sex")).toInt())
        .bind(6, fields.value(QStringLiteral("birthday")).toString())
        .bind(7, fields.value(QStringLiteral("account")).toString());
    if (!st->exec())
        return 0;
    // Read under the same lock as the insert, so that no other thread's insert through this
    // database object can come between and supply its id.
    return m_db.lastInsertId();
}

// The login is compared as given, without trimming. When next() yields no row, ok() tells an empty
// result from a failed read.
qint64 AccountStore::accountId(const QString &login, bool *readable)
{
    std::lock_guard<std::recursive_mutex> lock(m_db.mutex());
    auto st = m_db.prepare("SELECT id FROM accounts WHERE login = ?");
    st->bind(1, login);
    const qint64 id = st->next() ? st->integer(0) : 0;
    if (readable)
        *readable = st->ok();
    return id;
}

// Replaces the stored object as a whole; keys absent from the new one are not kept from the old.
bool AccountStore::setFunctions(qint64 accountId, const QJsonObject &functions)
{
    std::lock_guard<std::recursive_mutex> lock(m_db.mutex());
    auto st = m_db.prepare("UPDATE accounts SET functions = ? WHERE id = ?");
    st->bind(1, QString::fromUtf8(QJsonDocument(functions).toJson(QJsonDocument::Compact)))
        .bind(2, accountId);
    return st->exec();
}

bool AccountStore::setPassword(qint64 accountId, const QString &password)
{
    QString hash;
    if (!hashPassword(password, &hash))
        return false;
    std::lock_guard<std::recursive_mutex> lock(m_db.mutex());
    auto st = m_db.prepare("UPDATE accounts SET pwhash = ? WHERE id = ?");
    st->bind(1, hash).bind(2, accountId);
    // An update that matches no row still runs without error, so the count of changed rows is what
    // shows that the account exists.
    return st->exec() && m_db.changes() == 1;
}

bool AccountStore::removeAccount(qint64 accountId)
{
    std::lock_guard<std::recursive_mutex> lock(m_db.mutex());
    // Each early return below leaves the transaction uncommitted, so a failure halfway does not
    // leave an account with part of its data gone.
    ServerDatabase::Transaction transaction(m_db);
    if (!transaction.begun())
        return false;
    // The order matters: images and sends are found through the account's rows in scans, so they
    // have to go before those rows do. The account itself goes last. ?1 stands for the same value
    // wherever it occurs, so one bind serves a statement that uses it twice.
    const char *const statements[] = {
        "DELETE FROM images WHERE scan IN (SELECT id FROM scans WHERE account = ?1)",
        // Copies already handed to other accounts are theirs; only the record of the sending goes.
        "DELETE FROM sends WHERE recipient = ?1 OR origin IN (SELECT id FROM scans WHERE account = ?1)",
        "DELETE FROM scans WHERE account = ?1",
        "DELETE FROM cards WHERE account = ?1",
        "DELETE FROM labels WHERE account = ?1",
        "DELETE FROM accounts WHERE id = ?1",
    };
    for (const char *sql : statements) {
        auto st = m_db.prepare(sql);
        st->bind(1, accountId);
        if (!st->exec())
            return false;
    }
    return transaction.commit();
}

// Takes login, digest and a fixed closing word, joined by the separator. Data that cannot be
// deciphered or split this way gives the default result, code 1, the same as an unknown login.
AuthResult AccountStore::authenticate(const QString &loginData)
{
    QString plain;
    if (!m_cipher.decrypt(loginData, &plain))
        return {};
    // Split from the right: a login may itself contain the separator.
    const QString sep = QStringLiteral("|||");
    const int wordAt = plain.lastIndexOf(sep);
    // Covers a missing separator (-1) and one at the very start (0). The second must stop here
    // too: the next search would start from -1, which lastIndexOf takes as the end of the string.
    if (wordAt <= 0 || plain.mid(wordAt + sep.size()) != QLatin1String("lumetra"))
        return {};
    const int digestAt = plain.lastIndexOf(sep, wordAt - 1);
    if (digestAt < 0)
        return {};
    // For "ann|||5f4d|||lumetra", wordAt is 10 and digestAt is 3, so the digest is the 10 - 3 - 3
    // = 4 characters from position 6, and the login is the first 3.
    const QString digest = plain.mid(digestAt + sep.size(), wordAt - digestAt - sep.size());
    return authenticatePlain(plain.left(digestAt), digest);
}

// The result starts as code 1 and changes as the check gets further. Once the login is found
// accountId and login are filled in, also when the password then proves wrong, so a caller must go
// by the code and not by the id.
AuthResult AccountStore::authenticatePlain(const QString &login, const QString &digest)
{
    AuthResult result;
    if (login.isEmpty())
        return result;
    QString stored;
    {
        // The lock covers just this read and ends with the block; hashing under it would stop
        // other database work for the length of a check.
        std::lock_guard<std::recursive_mutex> lock(m_db.mutex());
        auto st = m_db.prepare("SELECT id, pwhash FROM accounts WHERE login = ?");
        st->bind(1, login);
        if (!st->next()) {
            // No such login, or the store could not be read: the second is the server's fault.
            if (!st->ok())
                result.code = AuthResult::CheckFailed;
            return result;
        }
        result.accountId = st->integer(0);
        stored = st->text(1);
    }
    result.login = login;
    const QByteArray tag = cacheTag(digest, stored);
    // The usual path for repeated requests: a known tag needs neither a slot nor a hash.
    if (isVerified(login, tag)) {
        result.code = 0;
        return result;
    }
    Verdict verdict = Verdict::Failed;
    {
        std::unique_lock<std::mutex> slot(m_checkMutex);
        m_checkFree.wait(slot, [this] { return m_checksRunning < kMaxConcurrentChecks; });
        ++m_checksRunning;
        m_stats.mostAtOnce = qMax(m_stats.mostAtOnce, m_checksRunning);
        // The mutex guards the counter, not the hashing. It must be free before the check runs,
        // because the release below and the hash count lock it again and std::mutex is not
        // recursive.
        slot.unlock();
        // The slot is given back however the check ends (an allocation that throws included):
        // a slot kept would leave every later check waiting for ever.
        const auto release = qScopeGuard([this] {
            std::lock_guard<std::mutex> lock(m_checkMutex);
            --m_checksRunning;
            // One freed slot can serve one waiter, and the waiters share the same condition, so
            // waking a single one is enough.
            m_checkFree.notify_one();
        });
        try {
            // Requests that waited for a slot mostly carry the digest another one has just verified.
            if (isVerified(login, tag)) {
                verdict = Verdict::Match;
            } else {
                {
                    std::lock_guard<std::mutex> lock(m_checkMutex);
                    ++m_stats.hashesComputed;
                }
                verdict = verifyDigest(stored, digest.toUtf8());
                // Remembered before the slot is given back, so that a check waiting for it finds
                // the digest verified and computes no second hash.
                if (verdict == Verdict::Match) {
                    std::lock_guard<std::mutex> lock(m_cacheMutex);
                    // One tag is kept for each login, and a newer one replaces it. Mismatches and
                    // failures are not remembered, so they are computed afresh next time.
                    m_verified.insert(login, tag);
                }
            }
        } catch (const std::bad_alloc &) {
            verdict = Verdict::Failed;
        }
    }
    switch (verdict) {
    case Verdict::Match:
        break;
    case Verdict::Mismatch:
        result.code = 2;
        return result;
    case Verdict::Failed:
        qWarning("lumetra-server: the password of \"%s\" could not be checked (no memory for its hash, or "
                 "the stored hash is unreadable)",
                 qPrintable(login));
        result.code = AuthResult::CheckFailed;
        return result;
    }
    result.code = 0;
    return result;
}

AccountStore::CheckStats AccountStore::checkStats() const
{
    std::lock_guard<std::mutex> lock(m_checkMutex);
    return m_stats;
}

bool AccountStore::isVerified(const QString &login, const QByteArray &tag)
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    // An unknown login yields an empty array, which never equals a tag, as cacheTag returns
    // crypto_generichash_BYTES bytes.
    return m_verified.value(login) == tag;
}

// Failed means that no answer about the password could be reached, because the stored text is not
// in the expected form or the hash could not be computed. Mismatch is returned only after a full
// computation.
AccountStore::Verdict AccountStore::verifyDigest(const QString &storedHash, const QByteArray &digest)
{
    // "$argon2id$v=19$m=<KiB>,t=<passes>,p=1$<salt>$<hash>", salt and hash in unpadded Base64, as
    // crypto_pwhash_str writes it (also "$argon2i$").
    const QStringList parts = storedHash.split(QLatin1Char('$'));
    // The leading "$" makes the first part empty, so a well-formed text splits into six: empty,
    // algorithm, version, costs, salt and hash.
    if (parts.size() != 6 || !parts.at(0).isEmpty() || parts.at(2) != QLatin1String("v=19"))
        return Verdict::Failed;
    int algorithm = 0;
    if (parts.at(1) == QLatin1String("argon2id"))
        algorithm = crypto_pwhash_ALG_ARGON2ID13;
    else if (parts.at(1) == QLatin1String("argon2i"))
        algorithm = crypto_pwhash_ALG_ARGON2I13;
    else
        return Verdict::Failed;
    const QStringList costs = parts.at(3).split(QLatin1Char(','));
    if (costs.size() != 3 || !costs.at(0).startsWith(QLatin1String("m="))
        || !costs.at(1).startsWith(QLatin1String("t=")) || costs.at(2) != QLatin1String("p=1"))
        return Verdict::Failed;
    bool okMemory = false, okPasses = false;
    const qulonglong memoryKiB = costs.at(0).mid(2).toULongLong(&okMemory);
    const qulonglong passes = costs.at(1).mid(2).toULongLong(&okPasses);
    // The upper bound also keeps the later multiplication by 1024 from overflowing; m=65536
    // becomes 67108864 bytes, or 64 MiB. The number of passes has no range test here, since
    // crypto_pwhash itself refuses values outside its limits.
    if (!okMemory || !okPasses || memoryKiB == 0 || memoryKiB > crypto_pwhash_MEMLIMIT_MAX / 1024)
        return Verdict::Failed;

    const auto decode = [](const QString &text, QByteArray *bytes) {
        const QByteArray in = text.toLatin1();
        // Base64 text is longer than the bytes it stands for, so its own length is room enough: 22
        // characters decode to 16 bytes. The array is cut to the real length afterwards.
        bytes->resize(in.size());
        size_t length = 0;
        // With no end pointer given, characters left over after the decoded part make the call
        // fail, so a text with a damaged tail is refused.
        if (sodium_base642bin(reinterpret_cast<unsigned char *>(bytes->data()), size_t(bytes->size()),
                              in.constData(), size_t(in.size()), nullptr, &length, nullptr,
                              sodium_base64_VARIANT_ORIGINAL_NO_PADDING)
            != 0)
            return false;
        bytes->resize(int(length));
        return true;
    };
    QByteArray salt, expected;
    // crypto_pwhash reads exactly crypto_pwhash_SALTBYTES bytes of salt without being told a
    // length, so any other size has to be turned away first.
    if (!decode(parts.at(4), &salt) || salt.size() != int(crypto_pwhash_SALTBYTES)
        || !decode(parts.at(5), &expected) || expected.size() < int(crypto_pwhash_BYTES_MIN))
        return Verdict::Failed;

    // crypto_pwhash fails only when it cannot run (above all when its memory cannot be had); a
    // hash it computed either matches or the digest is wrong.
    QByteArray computed(expected.size(), '\0');
    if (crypto_pwhash(reinterpret_cast<unsigned char *>(computed.data()), size_t(computed.size()),
                      digest.constData(), size_t(digest.size()),
                      reinterpret_cast<const unsigned char *>(salt.constData()), passes,
                      size_t(memoryKiB) * 1024, algorithm)
        != 0)
        return Verdict::Failed;
    // sodium_memcmp takes the same time wherever the first difference lies, so the duration does
    // not tell how much of the hash was right.
    const bool same = sodium_memcmp(computed.constData(), expected.constData(), size_t(expected.size())) == 0;
    sodium_memzero(computed.data(), size_t(computed.size()));
    return same ? Verdict::Match : Verdict::Mismatch;
}

QByteArray AccountStore::cacheTag(const QString &digest, const QString &storedHash) const
{
    // The zero byte marks where the digest ends; without it "ab" with "c" and "a" with "bc" would
    // give the same input and so the same tag. With the stored hash in the input, a changed
    // password makes the old tag stop matching.
    const QByteArray in = digest.toUtf8() + '\0' + storedHash.toLatin1();
    QByteArray out(crypto_generichash_BYTES, '\0');
    crypto_generichash(reinterpret_cast<unsigned char *>(out.data()), size_t(out.size()),
                       reinterpret_cast<const unsigned char *>(in.constData()), size_t(in.size()),
                       reinterpret_cast<const unsigned char *>(m_cacheKey.constData()),
                       size_t(m_cacheKey.size()));
    return out;
}

// The base address must come without a closing slash, since each path added here begins with one.
// The update address ends in an open "os=" query, whose value is left to whoever uses it.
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
