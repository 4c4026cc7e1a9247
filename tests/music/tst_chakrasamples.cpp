/*
 * Checks the seven bundled sample files and the parameter records that name them. One data-driven
 * test compares each resource at three levels: its raw bytes, what WavInFile reports and returns,
 * and what Python and sox see in a copy written to a shared temporary folder. A second test checks
 * the record built for each index and that its file exists. Both rely on the setup step, which
 * constructs the music generator so that the resource paths resolve.
 */
#include "audiotools.h"
#include "chakramusic.h"
#include "chakramusicparams.h"
#include "wavinfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

// The seven built-in samples: the format and lengths the generator's timing rests on, read by our
// reader from the resources and by Python's wave module and sox from copies on disk.
class TestChakraSamples : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void builtIn_data();
    void builtIn();
    void records();

private:
    QTemporaryDir m_dir;
};

void TestChakraSamples::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Making a generator registers the samples.
    ChakraMusic music;
}

void TestChakraSamples::builtIn_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("dataBytes");
    // At 4 bytes a stereo frame and 44,100 frames a second, 5,644,800 bytes last exactly 32 s and
    // 4,233,600 bytes last 24 s.
    const int bytes[7] = { 5644800, 5644800, 4233600, 5644800, 5644800, 4233600, 5644800 };
    for (int i = 0; i < 7; ++i)
        QTest::addRow("chakra %d", i + 1) << i << bytes[i];
}

void TestChakraSamples::builtIn()
{
    QFETCH(int, index);
    QFETCH(int, dataBytes);
    const QString name = ChakraMusicParams::builtInSample(index);
    QCOMPARE(name, QStringLiteral(":/music/chakra_sample%1.wav").arg(index + 1));

    QFile resource(name);
    QVERIFY2(resource.open(QIODevice::ReadOnly), qPrintable(name));
    const QByteArray bytes = resource.readAll();
    // 44 is 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header.
    QCOMPARE(bytes.size(), 44 + dataBytes);
    // A 16-byte format chunk and the data chunk at byte 36, nothing else.
    QCOMPARE(bytes.mid(12, 8), QByteArray("fmt \x10\0\0\0", 8));
    QCOMPARE(bytes.mid(36, 4), QByteArray("data"));

    WavInFile reader(name);
    QCOMPARE(reader.getNumChannels(), 2);
    QCOMPARE(reader.getNumBits(), 16);
    QCOMPARE(reader.getSampleRate(), 44100);
    QCOMPARE(int(reader.getDataSizeInBytes()), dataBytes);
    QCOMPARE(reader.header().blockAlign, uint16_t(4));
    std::vector<float> buffer(6720);
    int values = 0;
    int blocks = 0;
    int last = 0;
    while (!reader.eof()) {
        last = reader.read(buffer.data(), 6720);
        values += last;
        ++blocks;
    }
    QCOMPARE(values, dataBytes / 2);
    // Both lengths fill whole blocks: 2,822,400 values make 420 and 2,116,800 make 315. The
    // remainder is then 0, so the last read must return 6720, and eof() must turn true without an
    // extra read that returns 0.
    QCOMPARE(last, (dataBytes / 2) % 6720 ? (dataBytes / 2) % 6720 : 6720);
    QCOMPARE(blocks, (dataBytes / 2 + 6719) / 6720);

    const QString copy = m_dir.filePath(QStringLiteral("sample%1.wav").arg(index + 1));
    QFile out(copy);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    // Python and sox open the copy by path, so buffered bytes have to reach the disk first.
    out.close();
    const QString python
        = audiotools::run(QStringLiteral("python3"),
                          { QStringLiteral("-c"),
                            QStringLiteral("import sys, wave\n"
                                           "w = wave.open(sys.argv[1])\n"
                                           "print(w.getnchannels(), w.getsampwidth(), w.getframerate(), "
                                           "w.getnframes())\n"),
                            copy });
    QCOMPARE(python.trimmed(), QStringLiteral("2 2 44100 %1").arg(dataBytes / 4));

    // Sounding, and quiet enough that seven of them mixed stay mostly below full scale.
    const QString stat
        = audiotools::run(QStringLiteral("sox"), { copy, QStringLiteral("-n"), QStringLiteral("stat") });
    const QRegularExpressionMatch rms
        = QRegularExpression(QStringLiteral("RMS\\s+amplitude:\\s+([0-9.]+)")).match(stat);
    const QRegularExpressionMatch max
        = QRegularExpression(QStringLiteral("Maximum amplitude:\\s+([0-9.]+)")).match(stat);
    QVERIFY2(rms.hasMatch() && max.hasMatch(), qPrintable(stat));
    QVERIFY2(rms.captured(1).toDouble() > 0.01, qPrintable(stat));
    // Seven peaks just under 0.15 add up to at most 1.05.
    QVERIFY2(max.captured(1).toDouble() < 0.15, qPrintable(stat));
}

void TestChakraSamples::records()
{
    for (int i = 0; i < 7; ++i) {
        const ChakraMusicParams record = ChakraMusicParams::forChakra(i, 3.5 + i, -0.1 * i);
        QCOMPARE(record.level, 3.5 + i);
        QCOMPARE(record.pitch, -0.1 * i);
        // No start time is passed in, so it comes from the index: 0 for the first record, 60 for
        // the last.
        QCOMPARE(record.startTime, float(i * 10.0));
        QCOMPARE(record.sampleFile, QStringLiteral(":/music/chakra_sample%1.wav").arg(i + 1));
        QVERIFY(QFile::exists(record.sampleFile));
    }
}

QTEST_GUILESS_MAIN(TestChakraSamples)
#include "tst_chakrasamples.moc"
