/*
 * Checks the bytes SimpleCrypt writes and reads, its error codes on damaged input, and the key
 * programCipherKey() picks. The output is a version byte 3, a flags byte and an enciphered body: a
 * random byte, an optional checksum and the payload. Expected bytes come from hand-worked vectors
 * and from reference::encipher(), and are compared in both directions. Tests that need exact bytes
 * first pin the compression mode and the random source, because both change the output. Only
 * keySetting() uses shared state, the AppConfig singleton, and it frees that at the end of the
 * row.
 */
#include "appconfig.h"
#include "cipherkey.h"
#include "simplecrypt.h"

#include <QtTest>

// An independent implementation of the cipher layout, written from the format description,
// so that a slip in the class (byte order, chaining, checksum) cannot hide behind itself.
namespace reference {
// Works bit by bit, lowest bit first; 0x8408 is the polynomial 0x1021 with its bits reversed.
// Empty input skips the loop and gives ~0xFFFF = 0, so an empty payload carries two zero checksum
// bytes.
quint16 crcX25(const QByteArray &data)
{
    quint16 crc = 0xFFFF;
    for (char c : data) {
        // Without the cast, a platform with signed char would extend 0x80 to 0xFF80 and disturb
        // the upper half of crc.
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0x8408) : quint16(crc >> 1);
    }
    return quint16(~crc);
}

// The checksum covers the plain payload but not the random byte, and the two header bytes stay
// unenciphered. The flags byte is fixed at 2, so the result is comparable only with a SimpleCrypt
// that has compression off and CRC-16 on.
QByteArray encipher(quint64 key, quint8 randomByte, const QByteArray &payload)
{
    QByteArray body;
    body.append(char(randomByte));
    const quint16 crc = crcX25(payload);
    body.append(char(crc >> 8));
    body.append(char(crc & 0xFF));
    body.append(payload);
    quint8 previous = 0;
    for (int i = 0; i < body.size(); ++i) {
        // Takes key bytes from the lowest up and wraps after eight: for 0x0807060504030201, i = 0
        // gives 01, i = 7 gives 08 and i = 8 gives 01 again.
        const quint8 k = quint8(key >> (8 * (i % 8)));
        const quint8 c = quint8(body.at(i)) ^ k ^ previous;
        body[i] = char(c);
        // The chain runs over enciphered bytes, not plain ones, so a change in one byte carries
        // into the bytes after it.
        previous = c;
    }
    return QByteArray("\x03\x02", 2) + body;
}
} // namespace reference

// Qt Test runs each private slot as a test; a slot with the suffix _data fills the table for its
// namesake, which then runs once per row.
class TestSimpleCrypt : public QObject
{
    Q_OBJECT
private slots:
    void crcIsX25();
    void fixedVectors_data();
    void fixedVectors();
    void matchesReference_data();
    void matchesReference();
    void emptyText();
    void roundTrips_data();
    void roundTrips();
    void compressionChoice();
    void randomByteSpreads();
    void tampering();
    void malformedInput_data();
    void malformedInput();
    void wrongKey();
    void noKey();
    void keySetting_data();
    void keySetting();
};

void TestSimpleCrypt::crcIsX25()
{
    // 0x906E is the published check value of CRC-16/X-25 for these nine digits. Testing
    // qChecksum() and the reference against it shows that both compute the same checksum.
    QCOMPARE(qChecksum("123456789", 9), quint16(0x906E));
    QCOMPARE(reference::crcX25("123456789"), quint16(0x906E));
}

void TestSimpleCrypt::fixedVectors_data()
{
    QTest::addColumn<quint64>("key");
    QTest::addColumn<quint8>("randomByte");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("cipher");
    // Worked by hand: key bytes little-endian, CRC-16/X-25 big-endian, chained exclusive-or.
    // key 0x0807060504030201, random 0x00, "A": crc("A") = 0xA3F5
    // body 00 A3 F5 41 -> 01, 01^A3^02=A0, A0^F5^03=56, 56^41^04=13
    QTest::newRow("one letter") << Q_UINT64_C(0x0807060504030201) << quint8(0) << "A"
                                << QString::fromLatin1(QByteArray::fromHex("030201a05613").toBase64());
    // With a zero key and a zero checksum only the chaining is left, so the random byte 5A
    // repeats: 5A, 00^5A = 5A, 00^5A = 5A.
    QTest::newRow("zero key, empty") << Q_UINT64_C(0) << quint8(0x5A) << ""
                                     << QString::fromLatin1(QByteArray::fromHex("03025a5a5a").toBase64());
}

void TestSimpleCrypt::fixedVectors()
{
    QFETCH(quint64, key);
    QFETCH(quint8, randomByte);
    QFETCH(QString, plain);
    QFETCH(QString, cipher);
    if (plain == "A")
        QCOMPARE(qChecksum("A", 1), quint16(0xA3F5));
    SimpleCrypt crypt(key);
    crypt.setCompressionMode(SimpleCrypt::CompressionOff);
    crypt.setRandomSource([randomByte]() { return randomByte; });
    QCOMPARE(crypt.encryptToString(plain), cipher);
    QCOMPARE(crypt.decryptToString(cipher), plain);
    // A failed decryption also returns empty data, so in the row with empty text only the error
    // code tells success from failure.
    QCOMPARE(crypt.lastErrorCode(), SimpleCrypt::CipherErrorNone);
}

void TestSimpleCrypt::matchesReference_data()
{
    QTest::addColumn<quint64>("key");
    QTest::addColumn<QByteArray>("plain");
    QTest::newRow("program key, login data")
        << quint64(SimpleCrypt::DefaultKey) << QByteArray("anna@example.org\npass");
    QTest::newRow("all bytes") << Q_UINT64_C(0xfedcba9876543210) << [] {
        QByteArray b;
        for (int i = 0; i < 256; ++i)
            b.append(char(i));
        return b;
    }();
    QTest::newRow("utf-8") << Q_UINT64_C(1) << QString::fromUtf8("Пароль ✓").toUtf8();
}

void TestSimpleCrypt::matchesReference()
{
    QFETCH(quint64, key);
    QFETCH(QByteArray, plain);
    // 0x7F, 0x80 and 0xFF lie on both sides of the sign bit, where a mix-up of char and quint8
    // would show.
    for (int randomByte : { 0, 1, 0x7F, 0x80, 0xFF }) {
        SimpleCrypt crypt(key);
        crypt.setCompressionMode(SimpleCrypt::CompressionOff);
        crypt.setRandomSource([randomByte]() { return quint8(randomByte); });
        const QByteArray expected = reference::encipher(key, quint8(randomByte), plain);
        QCOMPARE(crypt.encryptToByteArray(plain), expected);
        QCOMPARE(crypt.decryptToByteArray(expected), plain);
    }
}

void TestSimpleCrypt::emptyText()
{
    SimpleCrypt crypt(SimpleCrypt::DefaultKey);
    crypt.setCompressionMode(SimpleCrypt::CompressionOff);
    const QByteArray bytes = crypt.encryptToByteArray(QString());
    // Two header bytes, one random byte and two checksum bytes; base64 turns these 5 bytes into 8
    // characters, padding included.
    QCOMPARE(bytes.size(), 5);
    QCOMPARE(bytes.at(0), char(3));
    QCOMPARE(bytes.at(1), char(2));
    const QString text = crypt.encryptToString(QString());
    QCOMPARE(text.size(), 8);
    QCOMPARE(crypt.decryptToString(text), QString());
    QCOMPARE(crypt.lastErrorCode(), SimpleCrypt::CipherErrorNone);
}

void TestSimpleCrypt::roundTrips_data()
{
    QTest::addColumn<int>("compression");
    QTest::addColumn<int>("integrity");
    QTest::addColumn<char>("flags");
    // In the flags byte, 1 marks compression, 2 the CRC-16 and 4 the SHA-1 hash, so forced
    // compression with SHA-1 gives 1 + 4 = 5.
    QTest::newRow("off, crc") << int(SimpleCrypt::CompressionOff) << int(SimpleCrypt::IntegrityCrc16)
                              << char(2);
    QTest::newRow("forced, crc") << int(SimpleCrypt::CompressionForced) << int(SimpleCrypt::IntegrityCrc16)
                                 << char(3);
    QTest::newRow("forced, sha1") << int(SimpleCrypt::CompressionForced) << int(SimpleCrypt::IntegritySha1)
                                  << char(5);
    QTest::newRow("off, none") << int(SimpleCrypt::CompressionOff) << int(SimpleCrypt::IntegrityNone)
                               << char(0);
}

void TestSimpleCrypt::roundTrips()
{
    QFETCH(int, compression);
    QFETCH(int, integrity);
    QFETCH(char, flags);
    SimpleCrypt crypt(SimpleCrypt::DefaultKey);
    crypt.setCompressionMode(SimpleCrypt::CompressionMode(compression));
    crypt.setIntegrityMode(SimpleCrypt::IntegrityProtectionMode(integrity));
    const QString plain = QString::fromUtf8("Grüße, 世界 — ").repeated(5);
    const QByteArray cipher = crypt.encryptToByteArray(plain);
    QCOMPARE(cipher.at(1), flags);
    QCOMPARE(crypt.decryptToString(cipher), plain);
    QCOMPARE(crypt.lastErrorCode(), SimpleCrypt::CipherErrorNone);
}

void TestSimpleCrypt::compressionChoice()
{
    SimpleCrypt crypt(SimpleCrypt::DefaultKey);
    // The compression mode is left at its default here: eight characters stay uncompressed (flags
    // 2), while the long run of one letter below is compressed (flags 3).
    QCOMPARE(crypt.encryptToByteArray(QStringLiteral("secret12")).at(1), char(2));
    const QByteArray longText(4000, 'x');
    const QByteArray cipher = crypt.encryptToByteArray(longText);
    QCOMPARE(cipher.at(1), char(3));
    QVERIFY(cipher.size() < 200);
    QCOMPARE(crypt.decryptToByteArray(cipher), longText);
}

void TestSimpleCrypt::randomByteSpreads()
{
    SimpleCrypt a(SimpleCrypt::DefaultKey);
    SimpleCrypt b(SimpleCrypt::DefaultKey);
    a.setRandomSource([] { return quint8(1); });
    b.setRandomSource([] { return quint8(2); });
    const QByteArray ca = a.encryptToByteArray(QStringLiteral("same text"));
    const QByteArray cb = b.encryptToByteArray(QStringLiteral("same text"));
    QCOMPARE(ca.left(2), cb.left(2));
    // The random bytes differ by 1^2 = 3, and the chaining passes that difference on to each later
    // byte, as the rest of the body is the same.
    for (int i = 2; i < ca.size(); ++i)
        QVERIFY2(ca.at(i) != cb.at(i), qPrintable(QString::number(i)));
    // The random byte travels inside the body, so the reader needs the same key but not the same
    // random source.
    QCOMPARE(a.decryptToString(cb), QStringLiteral("same text"));
}

void TestSimpleCrypt::tampering()
{
    SimpleCrypt crypt(SimpleCrypt::DefaultKey);
    crypt.setCompressionMode(SimpleCrypt::CompressionOff);
    crypt.setRandomSource([] { return quint8(0x33); });
    QByteArray cipher = crypt.encryptToByteArray(QStringLiteral("abcdefgh"));
    // Index 6 is body byte 4, the letter b. Because of the chaining the flip reaches two plain
    // bytes, b and c, and the CRC no longer fits.
    cipher[6] = char(cipher.at(6) ^ 0x10);
    QVERIFY(crypt.decryptToByteArray(cipher).isEmpty());
    QCOMPARE(crypt.lastErrorCode(), SimpleCrypt::CipherErrorIntegrity);

    crypt.setIntegrityMode(SimpleCrypt::IntegritySha1);
    cipher = crypt.encryptToByteArray(QStringLiteral("abcdefgh"));
    // The last byte has no successor, so just the final letter changes, from h to i; the hash must
    // notice even that.
    cipher[cipher.size() - 1] = char(cipher.at(cipher.size() - 1) ^ 1);
    QVERIFY(crypt.decryptToByteArray(cipher).isEmpty());
    QCOMPARE(crypt.lastErrorCode(), SimpleCrypt::CipherErrorIntegrity);

    // The object stays usable after a failure.
    crypt.setIntegrityMode(SimpleCrypt::IntegrityCrc16);
    QCOMPARE(crypt.decryptToString(crypt.encryptToString(QStringLiteral("ok"))), QStringLiteral("ok"));
}

void TestSimpleCrypt::malformedInput_data()
{
    QTest::addColumn<QByteArray>("cipher");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("warns");
    QTest::newRow("empty") << QByteArray() << int(SimpleCrypt::CipherErrorVersion) << true;
    QTest::newRow("version only") << QByteArray("\x03", 1) << int(SimpleCrypt::CipherErrorVersion) << true;
    // The literal is split because a hex escape takes in every hex digit that follows; joined,
    // \x02 would swallow abcdef.
    QTest::newRow("wrong version") << QByteArray("\x02\x02"
                                                 "abcdef")
                                   << int(SimpleCrypt::CipherErrorVersion) << true;
    QTest::newRow("crc flag, no body")
        << QByteArray("\x03\x02", 2) << int(SimpleCrypt::CipherErrorIntegrity) << false;
    // The body has two bytes; after the random byte one is left, too few for a two-byte checksum.
    QTest::newRow("crc flag, one byte")
        << QByteArray("\x03\x02\x10\x20", 4) << int(SimpleCrypt::CipherErrorIntegrity) << false;
    QTest::newRow("sha1 flag, short")
        << QByteArray("\x03\x04\x01\x02\x03", 5) << int(SimpleCrypt::CipherErrorIntegrity) << false;
    // After the random byte come a four-byte length prefix of zero and one byte that is no valid
    // zlib stream. Without a checksum flag the failure shows as empty data and a warning, not as
    // an error code.
    QTest::newRow("bad compressed payload")
        << QByteArray("\x03\x01\x00\x00\x00\x00\x00\x00", 8) << int(SimpleCrypt::CipherErrorNone) << true;
    QTest::newRow("huge claimed length")
        << QByteArray("\x03\x01\x00\xff\xff\xff\xff\x00", 8) << int(SimpleCrypt::CipherErrorNone) << false;
}

void TestSimpleCrypt::malformedInput()
{
    QFETCH(QByteArray, cipher);
    QFETCH(int, error);
    QFETCH(bool, warns);
    // A zero key leaves the body bytes unchanged apart from the chaining; fine for shape tests.
    SimpleCrypt crypt(0);
    if (cipher.size() > 2 && (cipher.at(1) & 1)) {
        // Re-encipher the body so the claimed length prefix survives deciphering.
        QByteArray body = cipher.mid(2);
        char previous = 0;
        // Chains on the byte just written, as the cipher does. The body 00 FF FF FF FF 00 becomes
        // 00 FF 00 FF 00 00 and deciphers back to the claimed length 0xFFFFFFFF.
        for (int i = 0; i < body.size(); ++i) {
            body[i] = char(body.at(i) ^ previous);
            previous = body.at(i);
        }
        cipher = cipher.left(2) + body;
    }
    // The expectation must be set before the call, and the test fails if no warning comes. A false
    // value sets no expectation; it does not prove silence.
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
    QVERIFY(crypt.decryptToByteArray(cipher).isEmpty());
    QCOMPARE(int(crypt.lastErrorCode()), error);
}

void TestSimpleCrypt::wrongKey()
{
    SimpleCrypt writer(SimpleCrypt::DefaultKey);
    // Flips one bit in key byte 1, which deciphers body bytes 1, 9 and so on: the high checksum
    // byte and a payload letter come out wrong.
    SimpleCrypt reader(SimpleCrypt::DefaultKey ^ 0x0100);
    writer.setCompressionMode(SimpleCrypt::CompressionOff);
    int failures = 0;
    for (int i = 0; i < 50; ++i) {
        reader.decryptToByteArray(writer.encryptToByteArray(QStringLiteral("password %1").arg(i)));
        failures += reader.lastErrorCode() == SimpleCrypt::CipherErrorIntegrity;
    }
    // Leaves room for one chance match, since a 16-bit checksum can also fit wrong data.
    QVERIFY(failures >= 49);

    // The first part is the lowest key byte, so 1 to 8 equal the key 0x0807060504030201 used
    // below.
    const char parts[8] = { 1, 2, 3, 4, 5, 6, 7, 8 };
    SimpleCrypt byParts;
    byParts.setKeyParts(parts);
    SimpleCrypt byKey(Q_UINT64_C(0x0807060504030201));
    QCOMPARE(byKey.decryptToString(byParts.encryptToString(QStringLiteral("x"))), QStringLiteral("x"));
    // A key set from parts is not given back by key(), which reads 0 although the object enciphers
    // with it.
    QCOMPARE(byParts.key(), quint64(0));
}

// Having no key is different from having key 0: malformedInput() passes 0 and gets past this
// check.
void TestSimpleCrypt::noKey()
{
    SimpleCrypt crypt;
    QTest::ignoreMessage(QtWarningMsg, "No key set.");
    QVERIFY(crypt.encryptToByteArray(QStringLiteral("x")).isEmpty());
    QCOMPARE(crypt.lastErrorCode(), SimpleCrypt::CipherErrorNoKey);
    // Each ignoreMessage() call covers one message, so the second operation needs its own.
    QTest::ignoreMessage(QtWarningMsg, "No key set.");
    QVERIFY(crypt
                .decryptToByteArray(QByteArray("\x03\x02"
                                               "xyz"))
                .isEmpty());
    QCOMPARE(crypt.lastErrorCode(), SimpleCrypt::CipherErrorNoKey);
    QVERIFY(crypt.encryptToString(QStringLiteral("x")).isEmpty());

    SimpleCrypt keyed(SimpleCrypt::DefaultKey);
    // Text that is not base64 is expected to end at the version check, with the warning that check
    // gives.
    QTest::ignoreMessage(QtWarningMsg, "Invalid version or not a cyphertext.");
    QVERIFY(keyed.decryptToString(QStringLiteral("!!not base64!!")).isEmpty());
}

void TestSimpleCrypt::keySetting_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<quint64>("expected");
    // The casts matter: a value streamed into a row must have exactly the type of its column.
    QTest::newRow("absent") << QVariant() << quint64(SimpleCrypt::DefaultKey);
    QTest::newRow("hex") << QVariant("0x0102030405060708") << Q_UINT64_C(0x0102030405060708);
    QTest::newRow("decimal") << QVariant("12345") << Q_UINT64_C(12345);
    QTest::newRow("garbage") << QVariant("not a key") << quint64(SimpleCrypt::DefaultKey);
}

void TestSimpleCrypt::keySetting()
{
    QFETCH(QVariant, stored);
    QFETCH(quint64, expected);
    QCOMPARE(programCipherKey(), quint64(SimpleCrypt::DefaultKey)); // no settings loaded
    QTemporaryDir dir;
    AppConfig::instance()->load(dir.filePath("config.ini"));
    if (stored.isValid())
        AppConfig::instance()->setValue("security/cipherkey", stored);
    QCOMPARE(programCipherKey(), expected);
    // The next row starts by checking that no settings are loaded, so the instance must go now;
    // this also happens before dir is destroyed and removes the folder.
    AppConfig::free();
}

// The .moc file has to be included below because a Q_OBJECT class defined in a .cpp file needs its
// meta-object code in the same translation unit.
QTEST_MAIN(TestSimpleCrypt)
#include "tst_simplecrypt.moc"
