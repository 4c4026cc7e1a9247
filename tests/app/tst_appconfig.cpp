/*
 * Exercises AppConfig against real INI files in a temporary folder: values go in through the
 * setters, reach the disk by sync, by destruction, by the singleton's release or by a deferred
 * save, and are read back through the typed getters or as raw bytes. The cases share one path,
 * which init renews before each test function and each data row, so a row starts without a file.
 * Several cases load a second store on the same path to prove that a value came from disk and not
 * from memory. One case needs the apphelper program beside the test binary, which it kills during
 * its writes.
 */
#include "appconfig.h"

#include <QtTest>

namespace {

// Gives an empty array when the file cannot be opened, so a content check on a missing file fails
// as an ordinary comparison, and a QTRY_VERIFY loop can keep polling until the file appears.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The single red pixel at (1, 1) on a green ground makes the picture uneven, so a store that kept
// just the size or the fill colour would not compare equal. The format is RGB32 because the tests
// convert what they read back to that format before comparing.
QImage sampleImage()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    image.setPixel(1, 1, qRgb(255, 0, 0));
    return image;
}

} // namespace

class TestAppConfig : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this slot by its name before each test function and again for each data row.
    void init();

    void beforeLoad();
    void missingFileGivesDefaults();
    void typedGetters_data();
    void typedGetters();
    void roundTripThroughFile();
    void groups();
    void pictures();
    void json_data();
    void json();
    void lists();
    void listWireFormat();
    void damagedListsAreEmpty_data();
    void damagedListsAreEmpty();
    void unwritableFileIsReported();
    void interruptedSaveNeverLeavesABrokenFile();
    void singletonReleaseWritesTheFile();
    void heldWritesWaitForTheRelease();

private:
    // Replacing the pointer in init destroys the previous folder object, which removes that folder
    // and its files from the disk.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;
};

void TestAppConfig::init()
{
    // A new folder for each run keeps one row's stored keys from being found by the next one.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The "sub" folder is deliberately not created here, so a save has to make it, and a test that
    // writes the file by hand must call mkpath first.
    m_file = m_dir->path() + QStringLiteral("/sub/config.ini");
}

// Fixes what an unloaded store answers. Most getters ignore the default that is passed in and
// return the empty value of their type: intValue with default 7 gives 0, and boolValue with
// default true gives false. The JSON and image getters differ and do return the default.
void TestAppConfig::beforeLoad()
{
    AppConfig config;
    QVERIFY(!config.value(QStringLiteral("a"), 5).isValid());
    QCOMPARE(config.stringValue(QStringLiteral("a"), QStringLiteral("x")), QString());
    QCOMPARE(config.boolValue(QStringLiteral("a"), true), false);
    QCOMPARE(config.intValue(QStringLiteral("a"), 7), 0);
    QCOMPARE(config.doubleValue(QStringLiteral("a"), 1.5), 0.0);
    QVERIFY(!config.colorValue(QStringLiteral("a"), Qt::red).isValid());
    QCOMPARE(config.pointValue(QStringLiteral("a"), QPoint(3, 4)), QPoint());
    // These two getters hand back the caller's default even without a loaded file, unlike the
    // scalar ones above; code that reads settings early sees that difference.
    QCOMPARE(config.jsonValue(QStringLiteral("a"), QJsonObject { { QStringLiteral("k"), 1 } }),
             (QJsonObject { { QStringLiteral("k"), 1 } }));
    QCOMPARE(config.imageValue(QStringLiteral("a"), sampleImage()), sampleImage());
    config.setValue(QStringLiteral("a"), 1);
    config.beginGroup(QStringLiteral("g"));
    config.endGroup();
    // Neither the write nor the group calls before load may crash, and the written value is
    // dropped: the key is still absent afterwards.
    QVERIFY(!config.contains(QStringLiteral("a")));
    QVERIFY(config.childKeys().isEmpty());
}

// Once load has run, even on a path that does not exist, an absent key yields the caller's
// default. Compare beforeLoad, where the same kind of call gives 0 or false.
void TestAppConfig::missingFileGivesDefaults()
{
    AppConfig config;
    config.load(m_file);
    QCOMPARE(config.stringValue(QStringLiteral("lang/sellang"), QStringLiteral("en")), QStringLiteral("en"));
    QCOMPARE(config.boolValue(QStringLiteral("theme/auto"), true), true);
    QCOMPARE(config.intValue(QStringLiteral("x/y"), 42), 42);
    QCOMPARE(config.colorValue(QStringLiteral("c"), Qt::blue), QColor(Qt::blue));
    QCOMPARE(config.pointValue(QStringLiteral("p"), QPoint(1, 2)), QPoint(1, 2));
    // Loading and reading must leave the disk alone; neither creates the file.
    QVERIFY(!QFile::exists(m_file));
    // The file and its folder appear on the first write.
    config.setValue(QStringLiteral("defl/rm"), false);
    // sync must report success here although the parent folder was missing a moment ago, so the
    // save path has to create it.
    QVERIFY(config.sync());
    QVERIFY(QFile::exists(m_file));
}

// The getter column names a branch in typedGetters, not a method: "int-word" and "int" both call
// intValue but on different keys. A new row therefore needs a matching branch there.
void TestAppConfig::typedGetters_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("getter");
    QTest::addColumn<QVariant>("defaultValue");
    QTest::addColumn<QVariant>("expected");
    // The literal is split before the last "e" because a hex escape takes as many hex digits as
    // follow it: "\x9fe" would be read as one oversized character instead of the byte 9f and the
    // letter e.
    const QByteArray ini
        = "[g]\nt=true\nn=42\nbig=9000000000\nneg=-3\nd=2.5\nword=hello\nred=#FF0000\nnocolor=notacolour\n"
          "utf=Gr\xc3\xbc\xc3\x9f"
          "e\n";
    QTest::newRow("bool") << ini << "bool" << QVariant(false) << QVariant(true);
    QTest::newRow("int") << ini << "int" << QVariant(1) << QVariant(42);
    // 9000000000 is above the unsigned 32-bit limit of 4294967295, so a getter that went through a
    // 32-bit integer would lose the value.
    QTest::newRow("int64") << ini << "int64" << QVariant(qlonglong(1)) << QVariant(qlonglong(9000000000LL));
    QTest::newRow("double in C notation") << ini << "double" << QVariant(1.0) << QVariant(2.5);
    // The file holds neg=-3. The expected result is 0, neither the default 1 nor the value -3
    // would wrap to as an unsigned number.
    QTest::newRow("unsigned of a negative text is 0") << ini << "uint" << QVariant(1) << QVariant(uint(0));
    QTest::newRow("text that is no number gives 0, not the default")
        << ini << "int-word" << QVariant(9) << QVariant(0);
    // The variant's own rule: any text but "", "0" and "false" is true.
    QTest::newRow("text that is no flag converts by the variant's rule")
        << ini << "bool-word" << QVariant(false) << QVariant(true);
    QTest::newRow("colour from text")
        << ini << "color" << QVariant(QColor(Qt::blue)) << QVariant(QColor(Qt::red));
    // The key exists but its text names no colour. The result is an invalid QColor and not the
    // blue default, so the default stands in for an absent key and not for a bad one.
    QTest::newRow("colour name that is none gives invalid")
        << ini << "nocolor" << QVariant(QColor(Qt::blue)) << QVariant(QColor());
    QTest::newRow("utf-8 text") << ini << "string" << QVariant(QString())
                                << QVariant(QStringLiteral("Grüße"));
    QTest::newRow("absent key gives the default") << ini << "absent" << QVariant(17) << QVariant(17);
}

// Writes the row's bytes straight to disk, without AppConfig, so the getters are tested on text
// that a person or another program could have put there.
void TestAppConfig::typedGetters()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, getter);
    QFETCH(QVariant, defaultValue);
    QFETCH(QVariant, expected);
    // QFile::open does not create folders, and "sub" does not exist yet.
    QVERIFY(QDir().mkpath(QFileInfo(m_file).path()));
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ini);
    // Closing flushes the buffered bytes; a load before this could see an empty file.
    file.close();
    AppConfig config;
    config.load(m_file);
    QVariant actual;
    // An unknown getter name falls through all branches and leaves actual invalid, so the
    // comparison at the end fails instead of passing unnoticed.
    if (getter == QLatin1String("bool"))
        actual = config.boolValue(QStringLiteral("g/t"), defaultValue.toBool());
    else if (getter == QLatin1String("int"))
        actual = config.intValue(QStringLiteral("g/n"), defaultValue.toInt());
    else if (getter == QLatin1String("int64"))
        actual = config.int64Value(QStringLiteral("g/big"), defaultValue.toLongLong());
    else if (getter == QLatin1String("double"))
        actual = config.doubleValue(QStringLiteral("g/d"), defaultValue.toDouble());
    else if (getter == QLatin1String("uint"))
        actual = config.unsignedIntValue(QStringLiteral("g/neg"), defaultValue.toInt());
    else if (getter == QLatin1String("int-word"))
        actual = config.intValue(QStringLiteral("g/word"), defaultValue.toInt());
    else if (getter == QLatin1String("bool-word"))
        actual = config.boolValue(QStringLiteral("g/word"), defaultValue.toBool());
    else if (getter == QLatin1String("color"))
        actual = config.colorValue(QStringLiteral("g/red"), defaultValue.value<QColor>());
    else if (getter == QLatin1String("nocolor"))
        actual = config.colorValue(QStringLiteral("g/nocolor"), defaultValue.value<QColor>());
    else if (getter == QLatin1String("string"))
        actual = config.stringValue(QStringLiteral("g/utf"), defaultValue.toString());
    else if (getter == QLatin1String("absent"))
        actual = config.intValue(QStringLiteral("g/none"), defaultValue.toInt());
    QCOMPARE(actual, expected);
}

// Stores one value of each kind, checks the text on disk, then loads it into a second store. There
// is no sync call: the end of the inner block destroys the first store, and that alone has to
// write the file.
void TestAppConfig::roundTripThroughFile()
{
    {
        AppConfig config;
        config.load(m_file);
        config.setValue(QStringLiteral("theme/dark"), true);
        config.setValue(QStringLiteral("theme/largeicons"), false);
        config.setValue(QStringLiteral("lang/sellang"), QStringLiteral("ru"));
        // 0.125 is 1/8 and exact in binary, so the later comparison needs no tolerance and the
        // text is the short "0.125".
        config.setValue(QStringLiteral("plots/scale"), 0.125);
        config.setValue(QStringLiteral("plots/color"), QColor(1, 2, 3));
        config.setValue(QStringLiteral("window/pos"), QPoint(-5, 7));
        config.setValue(QStringLiteral("name"), QStringLiteral("Ärger ✓"));
        // 2 to the power of 40 is 1099511627776, too large for 32 bits, which checks the 64-bit
        // path through the file as well.
        config.setValue(QStringLiteral("count"), qlonglong(1) << 40);
    }
    // Numbers in the C locale, texts in UTF-8, keys without a group in [General].
    const QByteArray text = readAll(m_file);
    // QVERIFY2 prints the whole file when the text is not found, which shows how the number was
    // written instead.
    QVERIFY2(text.contains("scale=0.125"), text.constData());
    QVERIFY(text.contains("[General]"));
    QVERIFY(text.contains(QStringLiteral("name=Ärger ✓").toUtf8()));

    AppConfig config;
    config.load(m_file);
    QCOMPARE(config.boolValue(QStringLiteral("theme/dark")), true);
    QCOMPARE(config.stringValue(QStringLiteral("lang/sellang")), QStringLiteral("ru"));
    QCOMPARE(config.doubleValue(QStringLiteral("plots/scale")), 0.125);
    QCOMPARE(config.colorValue(QStringLiteral("plots/color")), QColor(1, 2, 3));
    QCOMPARE(config.pointValue(QStringLiteral("window/pos")), QPoint(-5, 7));
    QCOMPARE(config.stringValue(QStringLiteral("name")), QStringLiteral("Ärger ✓"));
    QCOMPARE(config.int64Value(QStringLiteral("count")), qlonglong(1) << 40);
    config.remove(QStringLiteral("name"));
    QVERIFY(!config.contains(QStringLiteral("name")));
}

// A group prefixes the keys used inside it, and groups nest: "x" within "inner" within "defl" is
// the full key "defl/inner/x". Each beginGroup needs its endGroup, or the full paths used later
// would be looked up below the open group.
void TestAppConfig::groups()
{
    AppConfig config;
    config.load(m_file);
    config.beginGroup(QStringLiteral("defl"));
    config.setValue(QStringLiteral("rm"), true);
    config.setValue(QStringLiteral("lg"), QStringLiteral("demo"));
    // "rm" was set before "lg", yet "lg" is expected first: the keys come back sorted and not in
    // the order of writing.
    QCOMPARE(config.childKeys(), (QStringList { QStringLiteral("lg"), QStringLiteral("rm") }));
    config.beginGroup(QStringLiteral("inner"));
    config.setValue(QStringLiteral("x"), 1);
    config.endGroup();
    config.endGroup();
    QCOMPARE(config.boolValue(QStringLiteral("defl/rm")), true);
    QCOMPARE(config.intValue(QStringLiteral("defl/inner/x")), 1);
    // Back at the root nothing is listed, since childKeys leaves out keys that lie inside groups.
    // This also shows that both groups were closed.
    QVERIFY(config.childKeys().isEmpty());
}

// Covers images and pixmaps through the direct calls and through the meta-object system. PNG is
// lossless, so exact pixel comparison is valid; a lossy format would make these checks fail.
void TestAppConfig::pictures()
{
    AppConfig config;
    config.load(m_file);
    config.setImage(QStringLiteral("img"), sampleImage(), "PNG");
    const QImage back = config.imageValue(QStringLiteral("img"));
    // A decoded picture may come back in another pixel format, and the conversion lets the
    // comparison look at the pixels alone.
    QCOMPARE(back.convertToFormat(QImage::Format_RGB32), sampleImage());

    const QPixmap pixmap = QPixmap::fromImage(sampleImage());
    config.setPixmap(QStringLiteral("pix"), pixmap, "PNG");
    QCOMPARE(config.pixmapValue(QStringLiteral("pix")).toImage().convertToFormat(QImage::Format_RGB32),
             sampleImage());

    // A null picture is stored as the empty text and read back null, not as the default.
    config.setPixmap(QStringLiteral("none"), QPixmap(), "PNG");
    // Passing "x" as the default tells the two cases apart: an absent key would give "x", while an
    // existing empty entry gives the empty string.
    QCOMPARE(config.stringValue(QStringLiteral("none"), QStringLiteral("x")), QString());
    QVERIFY(config.pixmapValue(QStringLiteral("none"), pixmap).isNull());
    config.setValue(QStringLiteral("garbage"), QStringLiteral("!!not base64 of a picture!!"));
    // Text that cannot be decoded gives a null image although a default was passed. The next check
    // shows that the default is returned for an absent key.
    QVERIFY(config.imageValue(QStringLiteral("garbage"), sampleImage()).isNull());
    QVERIFY(!config.pixmapValue(QStringLiteral("absent"), pixmap).isNull());

    // Both setters can be called by name, with and without the format.
    QVERIFY(QMetaObject::invokeMethod(&config, "setImage", Q_ARG(QString, QStringLiteral("byName")),
                                      Q_ARG(QImage, sampleImage()), Q_ARG(const char *, "PNG"),
                                      Q_ARG(int, -1)));
    QCOMPARE(config.imageValue(QStringLiteral("byName")).convertToFormat(QImage::Format_RGB32),
             sampleImage());
    QVERIFY(QMetaObject::invokeMethod(&config, "setPixmap", Q_ARG(QString, QStringLiteral("pixByName")),
                                      Q_ARG(QPixmap, pixmap), Q_ARG(const char *, "PNG")));
    QCOMPARE(config.pixmapValue(QStringLiteral("pixByName")).toImage().convertToFormat(QImage::Format_RGB32),
             sampleImage());
    // This call leaves the format out, so a three-argument form of the slot must be known to the
    // meta-object system; invokeMethod returns false when no signature matches. It also overwrites
    // the picture stored just above with a null one.
    QVERIFY(QMetaObject::invokeMethod(&config, "setPixmap", Q_ARG(QString, QStringLiteral("pixByName")),
                                      Q_ARG(QPixmap, QPixmap())));
    QVERIFY(config.pixmapValue(QStringLiteral("pixByName"), pixmap).isNull());
}

// Separates two outcomes: an absent or empty entry gives the caller's default, while an entry with
// unusable content gives an empty object.
void TestAppConfig::json_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QJsonObject>("expected");
    const QJsonObject fallback { { QStringLiteral("fallback"), true } };
    // The invalid QVariant is a marker for json(), which then stores nothing and leaves the key
    // absent.
    QTest::newRow("absent key gives the default") << QVariant() << fallback;
    QTest::newRow("empty text gives the default") << QVariant(QString()) << fallback;
    QTest::newRow("text that is not Base64 JSON gives an empty object")
        << QVariant(QStringLiteral("bm90IGpzb24=")) << QJsonObject();
    // {"a":[1],"a":2}: Qt's parser would keep the last value (and leak the first).
    QTest::newRow("object that repeats a key gives an empty object")
        << QVariant(QStringLiteral("eyJhIjpbMV0sImEiOjJ9")) << QJsonObject();
}

void TestAppConfig::json()
{
    QFETCH(QVariant, stored);
    QFETCH(QJsonObject, expected);
    AppConfig config;
    config.load(m_file);
    // Storing an invalid variant could create the key, and the row is about a key that does not
    // exist, so the write is skipped.
    if (stored.isValid())
        config.setValue(QStringLiteral("j"), stored);
    QCOMPARE(config.jsonValue(QStringLiteral("j"), QJsonObject { { QStringLiteral("fallback"), true } }),
             expected);

    const QJsonObject object { { QStringLiteral("a"), 1 },
                               { QStringLiteral("list"), QJsonArray { 1, QStringLiteral("two") } } };
    config.setJson(QStringLiteral("k"), object);
    QCOMPARE(config.jsonValue(QStringLiteral("k")), object);
    // Pins the stored form and not just the round trip: the entry is the Base64 of the indented
    // JSON text. Changing to compact output would still read back equal but fails here.
    QCOMPARE(QByteArray::fromBase64(config.stringValue(QStringLiteral("k")).toLatin1()),
             QJsonDocument(object).toJson(QJsonDocument::Indented));
}

void TestAppConfig::lists()
{
    AppConfig config;
    config.load(m_file);
    const QList<QPair<QString, bool>> tabs { { QStringLiteral("chakras"), true },
                                             { QStringLiteral("organs"), false },
                                             { QStringLiteral("ä"), true } };
    config.setKeyValue(QStringLiteral("order/tabs"), tabs);
    // The empty entry in the middle must keep its place; a reader that skipped empty strings would
    // return two names instead of three.
    const QStringList names { QStringLiteral("one"), QString(), QStringLiteral("three") };
    config.setListValue(QStringLiteral("order/names"), QList<QString>(names));
    // The first store is still alive when the second one loads, so its destructor cannot have
    // saved anything yet; without this sync the second could find no file.
    config.sync();

    AppConfig reread;
    reread.load(m_file);
    // The comparison covers order as well as content, because the pairs form a list and not a map.
    QCOMPARE(reread.keyValue<bool>(QStringLiteral("order/tabs")), tabs);
    QCOMPARE(reread.listValue<QString>(QStringLiteral("order/names")), QList<QString>(names));
    QVERIFY(reread.keyValue<bool>(QStringLiteral("order/absent")).isEmpty());
    QVERIFY(reread.listValue<QString>(QStringLiteral("order/absent")).isEmpty());
}

// Fixes the exact bytes behind the Base64 text, so that files already written stay readable. A
// change of the stream layout can survive the round trip in lists() but not this comparison.
void TestAppConfig::listWireFormat()
{
    AppConfig config;
    config.load(m_file);
    config.setKeyValue(QStringLiteral("k"), QList<QPair<QString, bool>> { { QStringLiteral("A"), true } });
    // count 1, "A" as 2 bytes of UTF-16 BE, then the bool as one byte.
    QCOMPARE(QByteArray::fromBase64(config.stringValue(QStringLiteral("k")).toLatin1()),
             QByteArray::fromHex("00000001"
                                 "00000002"
                                 "0041"
                                 "01"));
    config.setListValue(QStringLiteral("l"), QList<QString> { QString(), QStringLiteral("B") });
    // The count 2 comes first, then ffffffff, which is how QDataStream marks a null string, with
    // no characters after it. "B" follows as length 2 and 0042, making 14 bytes in all. A string
    // that is empty but not null would have the length 00000000.
    QCOMPARE(QByteArray::fromBase64(config.stringValue(QStringLiteral("l")).toLatin1()),
             QByteArray::fromHex("00000002"
                                 "ffffffff"
                                 "00000002"
                                 "0042"));
}

void TestAppConfig::damagedListsAreEmpty_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // As pairs, the count is 2 and the first entry, "A" with true, is whole, but three bytes
    // remain where the next length needs four. As plain strings, the bytes after "A" form the
    // length 01000000, which is 16777216 with no data behind it. Both readings break off in the
    // second entry.
    QTest::newRow("short entry") << QByteArray::fromHex("00000002"
                                                        "00000002"
                                                        "0041"
                                                        "01"
                                                        "000000");
    // The count claims 2147483647 entries in a block of four bytes. Reserving memory by that
    // number before reading would be costly or fail.
    QTest::newRow("huge count, no entries") << QByteArray::fromHex("7fffffff");
    // The length asks for 2147483632 bytes while two are left.
    QTest::newRow("string longer than the data") << QByteArray::fromHex("00000001"
                                                                        "7ffffff0"
                                                                        "0041");
    QTest::newRow("nothing") << QByteArray();
}

// Reads each damaged block both as pairs and as strings. The answer must be an empty list and not
// the part read so far: in the "short entry" row the first entry decodes well and is still
// dropped.
void TestAppConfig::damagedListsAreEmpty()
{
    QFETCH(QByteArray, bytes);
    AppConfig config;
    config.load(m_file);
    config.setValue(QStringLiteral("k"), bytes.toBase64());
    QVERIFY(config.keyValue<bool>(QStringLiteral("k")).isEmpty());
    QVERIFY(config.listValue<QString>(QStringLiteral("k")).isEmpty());
}

void TestAppConfig::unwritableFileIsReported()
{
    // A plain file where the folder should be: the save cannot even create its temporary file.
    const QString blocked = m_dir->path() + QStringLiteral("/blocked");
    // The temporary QFile creates the empty file and closes it at the end of the statement, so no
    // open handle stays behind.
    QVERIFY(QFile(blocked).open(QIODevice::WriteOnly));
    AppConfig config;
    config.load(blocked + QStringLiteral("/config.ini"));
    config.setValue(QStringLiteral("keep"), QStringLiteral("new"));
    // The return value of sync is how a caller learns that the save failed.
    QVERIFY(!config.sync());
    // The value is not lost for this run.
    QCOMPARE(config.stringValue(QStringLiteral("keep")), QStringLiteral("new"));
    // The file standing in the way must stay as it was; a save may not replace or fill it to make
    // room for the folder.
    QCOMPARE(QFileInfo(blocked).size(), 0);
}

// Starts the settings writer, lets it finish at least one round, kills it at a varying moment and
// then reads the file with plain QSettings. The attempts share one file, so from the second on a
// writer starts from what a killed one left behind.
void TestAppConfig::interruptedSaveNeverLeavesABrokenFile()
{
    const QString helperPath = QCoreApplication::applicationDirPath() + QStringLiteral("/apphelper");
    // The fixed seed gives the same series of delays in each run; the moment the kill hits within
    // a save still depends on the machine.
    QRandomGenerator random(1234);
    int checked = 0;
    for (int attempt = 0; attempt < 12; ++attempt) {
        QProcess writer;
        writer.start(helperPath, { QStringLiteral("settings"), m_file });
        QVERIFY(writer.waitForStarted());
        // A writer killed between creating the settings lock file and filling it leaves an empty
        // lock, which the next writer only takes over once it is 30 s old: wait past that.
        QVERIFY(writer.waitForReadyRead(60000));
        // The writer prints "ready" after its first sync, so a complete file exists from here on.
        // The extra 0 to 149 ms let the kill land at different points of later rounds.
        QTest::qWait(int(random.bounded(0, 150)));
        writer.kill();
        // Reading may start only after the process is gone, or a last save could change the file
        // between two checks.
        QVERIFY(writer.waitForFinished(30000));
        // Whatever moment the writer died at, the file holds one complete round.
        QSettings settings(m_file, QSettings::IniFormat);
        QCOMPARE(settings.status(), QSettings::NoError);
        // A missing key converts to 0, and the writer counts from 1, so the check for a positive
        // number also catches an empty file.
        const int round = settings.value(QStringLiteral("round")).toInt();
        QVERIFY(round > 0);
        for (int i = 0; i < 200; ++i) {
            const QString value
                = settings.value(QStringLiteral("group%1/key%2").arg(i % 7).arg(i)).toString();
            // With round 3 and i = 9 the key is "group2/key9" and the value "3-" followed by 200
            // letters x. A value from another round shows a mixed save, an empty one a cut file.
            QCOMPARE(value, QStringLiteral("%1-%2").arg(round).arg(QString(200, QLatin1Char('x'))));
        }
        ++checked;
    }
    QCOMPARE(checked, 12);
}

void TestAppConfig::singletonReleaseWritesTheFile()
{
    AppConfig::instance()->load(m_file);
    AppConfig::instance()->setValue(QStringLiteral("theme/auto"), false);
    // setValue does not write at once; it leaves the save for later, so no file exists yet and the
    // one found below must come from free().
    QVERIFY(!QFile::exists(m_file));
    AppConfig::free();
    QVERIFY(readAll(m_file).contains("auto=false"));
    // A later use creates a fresh, unloaded store.
    QVERIFY(!AppConfig::instance()->isLoaded());
    // The check above created a new store through instance(); it is released so that no store is
    // left for the next case.
    AppConfig::free();
}

// Writes are held before load, so no change can reach the disk until the release. Releasing then
// saves at once, while changes made after it go back to the deferred save.
void TestAppConfig::heldWritesWaitForTheRelease()
{
    AppConfig config;
    config.holdWrites(true);
    config.load(m_file);
    config.setValue(QStringLiteral("lang/sellang"), QStringLiteral("de"));
    // The deferred save comes and goes without touching the disk; the value reads back.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // The event queue has been emptied, which would have run a pending save; a missing file shows
    // that the hold was respected.
    QVERIFY(!QFile::exists(m_file));
    QCOMPARE(config.stringValue(QStringLiteral("lang/sellang")), QStringLiteral("de"));
    config.holdWrites(false);
    // There is no event processing between the release and this check, so holdWrites(false) has to
    // write before it returns.
    QVERIFY(readAll(m_file).contains("sellang=de"));
    // Later changes are saved as before.
    config.setValue(QStringLiteral("lang/sellang"), QStringLiteral("ru"));
    // This save is deferred again, so the check runs the event loop and repeats until the text
    // appears or the time runs out.
    QTRY_VERIFY(readAll(m_file).contains("sellang=ru"));
}

// The macro creates the application object before the tests run; QPixmap, applicationDirPath and
// the deferred save all depend on one.
QTEST_MAIN(TestAppConfig)
#include "tst_appconfig.moc"
