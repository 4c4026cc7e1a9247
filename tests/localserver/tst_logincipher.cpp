#include "accountstore.h"
#include "logincipher.h"
#include "overcommit.h"
#include "serverdatabase.h"

#include <QTemporaryDir>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>
#if __has_include("simplecrypt.h")
#include "simplecrypt.h"
#define HAVE_CLIENT_CIPHER 1
#endif
#include <QtTest>

namespace {

// A server database in a folder of its own, removed with it.
struct TemporaryStore
{
    QTemporaryDir dir;
    ServerDatabase db;
    QString error;
    bool open() { return db.open(dir.filePath(QStringLiteral("db.sqlite")), &error); }
};

} // namespace

class TestLoginCipher : public QObject
{
    Q_OBJECT

private slots:
    void roundTripAndRandomByte();
    void frozenVector();
    void rejects_data();
    void rejects();
    void authenticate_data();
    void authenticate();
    void serverHashCost();
    void uncheckableLoginIsNoWrongPassword_data();
    void uncheckableLoginIsNoWrongPassword();
    void unreadableAccountsAreNoUnknownLogin();
    void checksAtOnceAndRemembered();
    void agreesWithClientCipher();
};

void TestLoginCipher::roundTripAndRandomByte()
{
    const LoginCipher cipher;
    const QString plain = QStringLiteral("demo|||0123456789abcdef0123456789abcdef|||lumetra");
    const QString a = cipher.encrypt(plain);
    QString b = cipher.encrypt(plain);
    for (int i = 0; i < 8 && a == b; ++i) // one chance in 256 per draw that the random bytes agree
        b = cipher.encrypt(plain);
    QVERIFY(a != b);
    QString outA, outB;
    QVERIFY(cipher.decrypt(a, &outA));
    QVERIFY(cipher.decrypt(b, &outB));
    QCOMPARE(outA, plain);
    QCOMPARE(outB, plain);
    // Non-ASCII logins survive as UTF-8.
    QString out;
    QVERIFY(cipher.decrypt(cipher.encrypt(QStringLiteral("Jürgen|||x|||lumetra")), &out));
    QCOMPARE(out, QStringLiteral("Jürgen|||x|||lumetra"));
}

void TestLoginCipher::frozenVector()
{
    // The byte form: version 3, flags 2, then the chained body (random byte, CRC, payload).
    const LoginCipher cipher(Q_UINT64_C(0x0102030405060708));
    const QByteArray raw = QByteArray::fromBase64(cipher.encrypt(QStringLiteral("a"), 0x55).toLatin1());
    QCOMPARE(raw.size(), 2 + 1 + 2 + 1);
    QCOMPARE(int(raw.at(0)), 3);
    QCOMPARE(int(raw.at(1)), 2);
    const quint16 crc = qChecksum("a", 1);
    const quint8 k0 = 0x08, k1 = 0x07, k2 = 0x06, k3 = 0x05;
    const quint8 c0 = 0x55 ^ k0;
    const quint8 c1 = quint8(crc >> 8) ^ k1 ^ c0;
    const quint8 c2 = quint8(crc & 0xff) ^ k2 ^ c1;
    const quint8 c3 = quint8('a') ^ k3 ^ c2;
    QCOMPARE(quint8(raw.at(2)), c0);
    QCOMPARE(quint8(raw.at(3)), c1);
    QCOMPARE(quint8(raw.at(4)), c2);
    QCOMPARE(quint8(raw.at(5)), c3);
}

void TestLoginCipher::rejects_data()
{
    QTest::addColumn<QString>("cipherText");
    const LoginCipher cipher;
    const QString good = cipher.encrypt(QStringLiteral("demo|||d|||lumetra"), 7);
    QByteArray flipped = QByteArray::fromBase64(good.toLatin1());
    flipped[8] = char(flipped[8] ^ 0x10);
    QByteArray badVersion = QByteArray::fromBase64(good.toLatin1());
    badVersion[0] = 2;
    QTest::newRow("flipped body byte") << QString::fromLatin1(flipped.toBase64());
    QTest::newRow("wrong version") << QString::fromLatin1(badVersion.toBase64());
    QTest::newRow("wrong key") << LoginCipher(42).encrypt(QStringLiteral("demo|||d|||lumetra"));
    QTest::newRow("not base64") << QStringLiteral("%%%***");
    QTest::newRow("empty") << QString();
    QTest::newRow("too short") << QString::fromLatin1(QByteArray("\x03\x02", 2).toBase64());
}

void TestLoginCipher::rejects()
{
    QFETCH(QString, cipherText);
    QString out;
    QVERIFY(!LoginCipher().decrypt(cipherText, &out));
}

void TestLoginCipher::authenticate_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<int>("code");
    const QString digest = AccountStore::passwordDigest(QStringLiteral("secret"));
    QTest::newRow("ok") << QStringLiteral("ann|||%1|||lumetra").arg(digest) << 0;
    QTest::newRow("login with separator") << QStringLiteral("a|||b|||%1|||lumetra").arg(digest) << 0;
    QTest::newRow("wrong digest") << QStringLiteral("ann|||%1|||lumetra").arg(QString(32, QLatin1Char('0')))
                                  << 2;
    QTest::newRow("unknown login") << QStringLiteral("nobody|||%1|||lumetra").arg(digest) << 1;
    QTest::newRow("login case differs") << QStringLiteral("Ann|||%1|||lumetra").arg(digest) << 1;
    QTest::newRow("wrong client word") << QStringLiteral("ann|||%1|||other").arg(digest) << 1;
    QTest::newRow("empty login data") << QStringLiteral("||||||lumetra") << 1;
}

void TestLoginCipher::authenticate()
{
    QFETCH(QString, plain);
    QFETCH(int, code);
    TemporaryStore temporary;
    QVERIFY2(temporary.open(), qPrintable(temporary.error));
    ServerDatabase &db = temporary.db;
    AccountStore store(db, LoginCipher::kDefaultKey, true);
    QVERIFY(store.createAccount(QStringLiteral("ann"), QStringLiteral("secret")) > 0);
    QVERIFY(store.createAccount(QStringLiteral("a|||b"), QStringLiteral("secret")) > 0);
    QCOMPARE(store.createAccount(QStringLiteral("ann"), QStringLiteral("other")), qint64(0));
    // Twice: the second check comes from the verified cache and must agree.
    for (int i = 0; i < 2; ++i)
        QCOMPARE(store.authenticate(store.cipher().encrypt(plain)).code, code);
    // The password itself is not stored, only its salted hash.
    auto st = db.prepare("SELECT pwhash FROM accounts WHERE login = 'ann'");
    QVERIFY(st->next());
    QVERIFY(st->text(0).startsWith(QLatin1String("$argon2")));

    QVERIFY(!st->text(0).contains(AccountStore::passwordDigest(QStringLiteral("secret"))));
}

void TestLoginCipher::serverHashCost()
{
    TemporaryStore temporary;
    QVERIFY2(temporary.open(), qPrintable(temporary.error));
    ServerDatabase &db = temporary.db;
    // Accounts made by the server itself use the full interactive cost.
    AccountStore full(db, LoginCipher::kDefaultKey);
    QVERIFY(full.createAccount(QStringLiteral("full"), QStringLiteral("secret")) > 0);
    auto cost = db.prepare("SELECT pwhash FROM accounts WHERE login = 'full'");
    QVERIFY(cost->next());
    QVERIFY2(cost->text(0).contains(QLatin1String("m=65536")), qPrintable(cost->text(0)));
    const QString data = full.cipher().encrypt(
        QStringLiteral("full|||%1|||lumetra").arg(AccountStore::passwordDigest(QStringLiteral("secret"))));
    QCOMPARE(full.authenticate(data).code, 0);
}

void TestLoginCipher::uncheckableLoginIsNoWrongPassword_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("code");

    const int failed = AuthResult::CheckFailed;
    QTest::newRow("sound hash, right password") << QString() << QString() << "secret" << 0;
    QTest::newRow("sound hash, wrong password") << QString() << QString() << "Secret" << 2;
    // The hash asks for more memory than this machine has: the hash cannot be computed.
    const QString noMemory = QStringLiteral("m=%1,").arg(unobtainableMemoryKiB());
    QTest::newRow("no memory for the hash") << "m=8," << noMemory << "secret" << failed;
    QTest::newRow("no memory, wrong password") << "m=8," << noMemory << "Secret" << failed;
    QTest::newRow("stored hash cut short") << "$v=19$"
                                           << "$v=19"
                                           << "secret" << failed;
    QTest::newRow("stored hash of another kind") << "$argon2id$"
                                                 << "$scrypt$"
                                                 << "secret" << failed;
}

// The password check needs the memory its stored hash names; when the hash cannot be computed the
// server has failed, and answering "wrong password" would tell a signed-in program to give up a
// password that is right. Once the hash can be computed again, the right password signs in.
void TestLoginCipher::uncheckableLoginIsNoWrongPassword()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, password);
    QFETCH(int, code);
    if (QByteArray(QTest::currentDataTag()).startsWith("no memory")) {
        if (kernelGrantsAnyAllocation())
            QSKIP("this kernel grants any allocation (vm.overcommit_memory 1), so a check that lacks "
                  "memory cannot be staged here");
    }
    TemporaryStore temporary;
    QVERIFY2(temporary.open(), qPrintable(temporary.error));
    ServerDatabase &db = temporary.db;
    AccountStore store(db, LoginCipher::kDefaultKey, true);
    QVERIFY(store.createAccount(QStringLiteral("ann"), QStringLiteral("secret")) > 0);
    auto read = db.prepare("SELECT pwhash FROM accounts WHERE login = 'ann'");
    QVERIFY(read->next());
    const QString sound = read->text(0);
    read.reset();
    QVERIFY2(sound.contains(QLatin1String("$argon2id$v=19$m=8,t=1,p=1$")), qPrintable(sound));
    const auto storeHash = [&db](const QString &hash) {
        auto st = db.prepare("UPDATE accounts SET pwhash = ? WHERE login = 'ann'");
        st->bind(1, hash);
        return st->exec();
    };
    QVERIFY(storeHash(QString(sound).replace(from, to)));

    const QString data = store.cipher().encrypt(
        QStringLiteral("ann|||%1|||lumetra").arg(AccountStore::passwordDigest(password)));
    QCOMPARE(store.authenticate(data).code, code);
    QCOMPARE(store.authenticatePlain(QStringLiteral("ann"), AccountStore::passwordDigest(password)).code,
             code);

    QVERIFY(storeHash(sound));
    QCOMPARE(
        store.authenticatePlain(QStringLiteral("ann"), AccountStore::passwordDigest(QStringLiteral("secret")))
            .code,
        0);
}

// A login is unknown only when the accounts could be read and it is not among them; accounts that
// cannot be read are the server's fault, not the user's login.
void TestLoginCipher::unreadableAccountsAreNoUnknownLogin()
{
    TemporaryStore temporary;
    QVERIFY2(temporary.open(), qPrintable(temporary.error));
    ServerDatabase &db = temporary.db;
    AccountStore store(db, LoginCipher::kDefaultKey, true);
    QVERIFY(store.createAccount(QStringLiteral("ann"), QStringLiteral("secret")) > 0);
    const QString digest = AccountStore::passwordDigest(QStringLiteral("secret"));
    QCOMPARE(store.authenticatePlain(QStringLiteral("bob"), digest).code, 1);
    QVERIFY(db.prepare("ALTER TABLE accounts RENAME TO accounts_away")->exec());
    QCOMPARE(store.authenticatePlain(QStringLiteral("ann"), digest).code, int(AuthResult::CheckFailed));
    QCOMPARE(store.authenticatePlain(QStringLiteral("bob"), digest).code, int(AuthResult::CheckFailed));
    QVERIFY(db.prepare("ALTER TABLE accounts_away RENAME TO accounts")->exec());
    QCOMPARE(store.authenticatePlain(QStringLiteral("ann"), digest).code, 0);
}

// Each password check needs the memory its hash names (64 MiB at the server's cost), so no more
// than two run at once, whatever the number of requests arriving together. A login verified once
// with a digest is remembered and computes no further hash until its stored hash changes.
void TestLoginCipher::checksAtOnceAndRemembered()
{
    TemporaryStore temporary;
    QVERIFY2(temporary.open(), qPrintable(temporary.error));
    ServerDatabase &db = temporary.db;
    // The server's own cost: each hash takes long enough that checks started together overlap.
    AccountStore store(db, LoginCipher::kDefaultKey);
    QVERIFY(store.createAccount(QStringLiteral("ann"), QStringLiteral("secret")) > 0);
    QCOMPARE(store.checkStats().hashesComputed, 0);

    // The digests of the passwords given, each checked by a thread of its own, all let go at once.
    const auto checkAtOnce = [&store](const QStringList &passwords) {
        std::mutex mutex;
        std::condition_variable gate;
        bool go = false;
        std::vector<int> codes(size_t(passwords.size()), -100);
        std::vector<std::thread> threads;
        for (int i = 0; i < passwords.size(); ++i) {
            const QString digest = AccountStore::passwordDigest(passwords.at(i));
            threads.emplace_back([&, i, digest] {
                {
                    std::unique_lock<std::mutex> lock(mutex);
                    gate.wait(lock, [&] { return go; });
                }
                codes[size_t(i)] = store.authenticatePlain(QStringLiteral("ann"), digest).code;
            });
        }
        {
            std::lock_guard<std::mutex> lock(mutex);
            go = true;
        }
        gate.notify_all();
        for (auto &thread : threads)
            thread.join();
        return codes;
    };

    // Wrong passwords are never remembered: every one is hashed, two at a time.
    QStringList wrong;
    for (int i = 0; i < 6; ++i)
        wrong << QStringLiteral("wrong-%1").arg(i);
    QCOMPARE(checkAtOnce(wrong), std::vector<int>(6, 2));
    AccountStore::CheckStats stats = store.checkStats();
    QCOMPARE(stats.hashesComputed, 6);
    QVERIFY2(stats.mostAtOnce <= AccountStore::kMaxConcurrentChecks,
             qPrintable(QStringLiteral("%1 checks ran at once").arg(stats.mostAtOnce)));
    QCOMPARE(stats.mostAtOnce, AccountStore::kMaxConcurrentChecks);

    // The right password from many requests at once: the checks that waited for a slot find it
    // verified by one that ran, so at most the two that started together compute a hash.
    QStringList right;
    for (int i = 0; i < 6; ++i)
        right << QStringLiteral("secret");
    QCOMPARE(checkAtOnce(right), std::vector<int>(6, 0));
    stats = store.checkStats();
    QVERIFY2(stats.hashesComputed >= 7 && stats.hashesComputed <= 8,
             qPrintable(QStringLiteral("%1 hashes computed").arg(stats.hashesComputed)));
    QVERIFY(stats.mostAtOnce <= AccountStore::kMaxConcurrentChecks);

    // Checked again, the same login and password compute no hash; a wrong one still does.
    const int before = stats.hashesComputed;
    const QString secret = AccountStore::passwordDigest(QStringLiteral("secret"));
    QCOMPARE(store.authenticatePlain(QStringLiteral("ann"), secret).code, 0);
    QCOMPARE(
        store.authenticate(store.cipher().encrypt(QStringLiteral("ann|||%1|||lumetra").arg(secret))).code, 0);
    QCOMPARE(store.checkStats().hashesComputed, before);
    QCOMPARE(store.authenticatePlain(QStringLiteral("ann"), AccountStore::passwordDigest(QStringLiteral("x")))
                 .code,
             2);
    QCOMPARE(store.checkStats().hashesComputed, before + 1);

    // A changed password is checked afresh: the old one is refused, the new one hashed once.
    QVERIFY(store.setPassword(store.accountId(QStringLiteral("ann")), QStringLiteral("new-secret")));
    QCOMPARE(store.authenticatePlain(QStringLiteral("ann"), secret).code, 2);
    QCOMPARE(store.checkStats().hashesComputed, before + 2);
    const QString fresh = AccountStore::passwordDigest(QStringLiteral("new-secret"));
    QCOMPARE(store.authenticatePlain(QStringLiteral("ann"), fresh).code, 0);
    QCOMPARE(store.authenticatePlain(QStringLiteral("ann"), fresh).code, 0);
    QCOMPARE(store.checkStats().hashesComputed, before + 3);
    QVERIFY(store.checkStats().mostAtOnce <= AccountStore::kMaxConcurrentChecks);
}

void TestLoginCipher::agreesWithClientCipher()
{
#ifdef HAVE_CLIENT_CIPHER
    QCOMPARE(LoginCipher::kDefaultKey, SimpleCrypt::DefaultKey);
    SimpleCrypt client(SimpleCrypt::DefaultKey);
    client.setCompressionMode(SimpleCrypt::CompressionOff);
    client.setIntegrityMode(SimpleCrypt::IntegrityCrc16);
    const QString plain = QStringLiteral("Zoë|||0123456789abcdef0123456789abcdef|||lumetra");
    QString out;
    QVERIFY(LoginCipher().decrypt(client.encryptToString(plain), &out));
    QCOMPARE(out, plain);
    QCOMPARE(client.decryptToString(LoginCipher().encrypt(plain)), plain);
#else
    QSKIP("the client cipher is not in this tree");
#endif
}

QTEST_GUILESS_MAIN(TestLoginCipher)
#include "tst_logincipher.moc"
