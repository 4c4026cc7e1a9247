// The scan property cache file read back: every value a server reply can hold survives a write
// and a read, and damaged or tampered files (counts past the bytes present, types the cache never
// writes, cut or padded files, nesting without end) read as nothing, without allocating at their
// word. The service drops a damaged file when it takes its folder and writes a sound one at release;
// the shared file of earlier versions is left alone.

#include "appfolders.h"
#include "experimentpropertycache.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// A stream of the cache's version over the bytes.
struct Writer
{
    Writer()
        : stream(&bytes, QIODevice::WriteOnly)
    {
        stream.setVersion(QDataStream::Qt_5_2);
    }
    QByteArray bytes;
    QDataStream stream;
};

// One entry (scan 5) holding one pair: path "p" and a variant whose type and body follow.
QByteArray oneValue(quint32 type, const QByteArray &body)
{
    Writer w;
    w.stream << quint32(1) << qint32(5) << quint32(1) << QStringLiteral("p") << type << qint8(0);
    w.stream.writeRawData(body.constData(), body.size());
    return w.bytes;
}

QByteArray written(const QHash<qint32, QVariantMap> &table)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ExperimentPropertyCache::write(&buffer, table);
    return buffer.data();
}

bool readBytes(const QByteArray &bytes, QHash<qint32, QVariantMap> &table)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ExperimentPropertyCache::read(&buffer, table);
}

} // namespace

class TestExperimentPropertyCache : public QObject
{
    Q_OBJECT

private slots:
    void everyReplyValueReadsBack();
    void damagedFilesReadAsNothing_data();
    void damagedFilesReadAsNothing();
    void serviceDropsDamagedFile();
    void sharedFileOfEarlierVersionsUntouched();
};

void TestExperimentPropertyCache::everyReplyValueReadsBack()
{
    // The values come from the server's JSON reply: numbers, texts, booleans, null, lists, objects.
    const QVariantMap values
        = QJsonDocument::fromJson(R"({"//*/a":1.25,"//*/b":7,"//*/c":"Ä text","//*/d":true,"//*/e":null,)"
                                  R"("//*/f":[1,"x",[false,null],{"g":2.5}],"//*/h":{"i":{"j":[]}},"":""})")
              .object()
              .toVariantMap();
    QCOMPARE(values.size(), 8);
    QHash<qint32, QVariantMap> table { { 1201, values }, { -3, {} }, { 7, { { QString(), QString() } } } };
    QHash<qint32, QVariantMap> back;
    QVERIFY(readBytes(written(table), back));
    QCOMPARE(back, table);
    QCOMPARE(back.value(1201).value(QStringLiteral("//*/e")).userType(), int(QMetaType::Nullptr));
    QCOMPARE(back.value(1201).value(QStringLiteral("//*/b")).userType(), int(QMetaType::LongLong));
    QVERIFY(readBytes(written({}), back));
    QVERIFY(back.isEmpty());
}

void TestExperimentPropertyCache::damagedFilesReadAsNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray sound = oneValue(QMetaType::Double, QByteArray(8, '\0'));
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("cut inside a value") << sound.left(sound.size() - 3);
    QTest::newRow("bytes after the table") << sound + QByteArray(1, '\0');
    {
        Writer w;
        w.stream << quint32(0x7fffffffu);
        QTest::newRow("table claims 2^31-1 entries") << w.bytes;
    }
    {
        Writer w;
        w.stream << quint32(1) << qint32(5) << quint32(0x7fffffffu);
        QTest::newRow("values claim 2^31-1 pairs") << w.bytes;
    }
    {
        Writer w;
        w.stream << quint32(0x7fffffffu);
        QTest::newRow("list claims 2^31-1 items") << oneValue(QMetaType::QVariantList, w.bytes);
    }
    {
        Writer w;
        w.stream << quint32(1000) << QStringLiteral("pad");
        QTest::newRow("text longer than the file") << oneValue(QMetaType::QString, w.bytes);
    }
    {
        Writer w;
        w.stream << quint32(3) << quint16('a') << quint8(0);
        QTest::newRow("text of an odd length") << oneValue(QMetaType::QString, w.bytes);
    }
    {
        // A picture would go through the image plugins.
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        Writer w;
        w.stream << QHash<qint32, QVariantMap> { { 5, { { QStringLiteral("p"), picture } } } };
        QTest::newRow("picture value") << w.bytes;
    }
    {
        Writer w;
        w.stream << QHash<qint32, QVariantMap> {
            { 5, { { QStringLiteral("p"), QDateTime(QDate(2024, 1, 2), QTime(3, 4), Qt::UTC) } } }
        };
        QTest::newRow("date value") << w.bytes;
    }
    QTest::newRow("unknown type number") << oneValue(0x7fffffffu, QByteArray());
    {
        // Lists in lists far deeper than any reply.
        QByteArray body;
        for (int i = 0; i < 200; ++i) {
            Writer w;
            w.stream << quint32(1) << quint32(QMetaType::QVariantList) << qint8(0);
            body += w.bytes;
        }
        Writer end;
        end.stream << quint32(0);
        QTest::newRow("nesting without end") << oneValue(QMetaType::QVariantList, body + end.bytes);
    }
}

void TestExperimentPropertyCache::damagedFilesReadAsNothing()
{
    QFETCH(QByteArray, bytes);
    QHash<qint32, QVariantMap> table { { 1, { { QStringLiteral("kept?"), 1.0 } } } };
    QVERIFY(!readBytes(bytes, table));
    QVERIFY(table.isEmpty());
}

void TestExperimentPropertyCache::serviceDropsDamagedFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("exp_params_cache.bin"));
    {
        // A list claiming 2^31-1 items: read at its word, it asks for 16 GiB.
        Writer w;
        w.stream << quint32(0x7fffffffu);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(oneValue(QMetaType::QVariantList, w.bytes));
    }
    ExperimentPropertyCache *cache = ExperimentPropertyCache::instance();
    cache->useFolder(folder.path());
    QCOMPARE(cache->fileName(), path);
    QVERIFY(!cache->contains({ 5, 1700000000, 2 }));
    QVERIFY(!QFile::exists(path));

    // Filled again and written at release: the next start reads it.
    cache->setValue({ 5, 1700000000, 2 }, { { QStringLiteral("p"), 1.5 } });
    ExperimentPropertyCache::free();
    QVERIFY(QFile::exists(path));
    ExperimentPropertyCache::instance()->useFolder(folder.path());
    QCOMPARE(ExperimentPropertyCache::instance()->value({ 5, 1700000000, 2 }),
             (QVariantMap { { QStringLiteral("p"), 1.5 } }));
    ExperimentPropertyCache::free();
}

// The one file of earlier versions in the cache folder held every server's scans under their
// ids: it is neither read (its values would pass for another server's scan of that id) nor
// written back, at a switch of folder or at release.
void TestExperimentPropertyCache::sharedFileOfEarlierVersionsUntouched()
{
    const QString shared
        = checkLocalDirectory(QStringLiteral("cache")) + QStringLiteral("exp_params_cache.bin");
    const QByteArray earlier = written({ { 5,
                                           { { QStringLiteral("p"), 2.5 },
                                             { QStringLiteral("@created"), qint64(1700000000) },
                                             { QStringLiteral("@kind"), qint64(2) } } } });
    {
        QFile file(shared);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(earlier), qint64(earlier.size()));
    }
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(first.isValid() && second.isValid());
    ExperimentPropertyCache *cache = ExperimentPropertyCache::instance();
    QVERIFY(!cache->contains({ 5, 1700000000, 2 }));
    QCOMPARE(cache->value({ 5, 1700000000, 2 }), QVariantMap());
    cache->setValue({ 6, 1700000000, 2 }, { { QStringLiteral("q"), 1.0 } });
    cache->useFolder(first.path());
    QVERIFY(!cache->contains({ 5, 1700000000, 2 }));
    cache->setValue({ 7, 1700000000, 2 }, { { QStringLiteral("r"), 1.0 } });
    cache->useFolder(second.path());
    ExperimentPropertyCache::free();

    QFile file(shared);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), earlier);
    QVERIFY(QFile::exists(first.filePath(QStringLiteral("exp_params_cache.bin"))));
    QVERIFY(!QFile::exists(second.filePath(QStringLiteral("exp_params_cache.bin"))));
    QFile::remove(shared);
}

QTEST_MAIN(TestExperimentPropertyCache)
#include "tst_experimentpropertycache.moc"
