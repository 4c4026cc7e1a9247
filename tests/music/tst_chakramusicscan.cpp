/*
 * Checks generated chakra music against a length worked out separately. Setup starts the server
 * and loads one scan into members that the test then reads, so the test depends on setup having
 * succeeded. The test generates the MP3, then loads the same sample files through ChakraSample to
 * predict the duration, and compares that with the duration measured from the written file.
 */
#include "audiotools.h"
#include "chakramusic.h"
#include "chakraparams.h"
#include "chakrasample.h"
#include "datafile.h"
#include "scripteddialoghandler.h"
#include "serverfixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <memory>

// The music action's whole path: a full scan calculated by the stand-in server is loaded, its seven
// chakra results become the generator's records, and the piece is written as MP3 with the built-in
// samples and the action's arguments; ffprobe and ffmpeg judge the file.
class TestChakraMusicScan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void musicFromScan();

private:
    std::unique_ptr<ServerFixture> m_server;
    std::unique_ptr<DataFile> m_scan;
    // Holds both the saved scan and the MP3; QTemporaryDir deletes them when the test object is
    // destroyed.
    QTemporaryDir m_dir;
};

void TestChakraMusicScan::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_server = std::make_unique<ServerFixture>();
    ServerOptions options;
    options.createDemo = false;
    QVERIFY(m_server->start(options));
    const QString path = m_server->saveFullScan(m_dir.path(), QStringLiteral("Boris"), 0);
    QVERIFY(!path.isEmpty());
    m_scan = std::make_unique<DataFile>();
    QVERIFY(m_scan->load(path));
    QVERIFY(m_scan->chakraParams()->loaded());
}

void TestChakraMusicScan::cleanupTestCase()
{
    // Reverse order of creation. Both resets are harmless on null pointers, which matters because
    // Qt Test runs this even when initTestCase fails early.
    m_scan.reset();
    m_server.reset();
}

void TestChakraMusicScan::musicFromScan()
{
    auto dialogs = ScriptedDialogHandler::install();
    std::array<ChakraMusicParams, 7> params;
    const QVector<ChakraParam *> &chakras = m_scan->chakraParams()->chakras();
    QCOMPARE(chakras.size(), 7);
    bool shifted = false;
    for (int i = 0; i < 7; ++i) {
        params[size_t(i)]
            = ChakraMusicParams::forChakra(i, chakras.at(i)->value(), chakras.at(i)->asymmetry());
        shifted = shifted || chakras.at(i)->asymmetry() != 0.0;
    }
    // With every asymmetry at zero, the pitch-shifted path would go untested.
    QVERIFY2(shifted, "the computed scan has no asymmetry to shift by");

    const QString output = m_dir.filePath(QStringLiteral("chakras.mp3"));
    ChakraMusic music;
    QSignalSpy spy(&music, &ChakraMusic::progress);
    music.generateMusic(params.data(), 5.0, 0.1, 240.0f, 360.0f, output, true);
    // value(0) yields a default entry when the list is empty, so building the failure text cannot
    // read out of range.
    QVERIFY2(dialogs->handler->messageRequests.isEmpty(),
             qPrintable(dialogs->handler->messageRequests.value(0).text));
    QCOMPARE(spy.first().at(0).toInt(), 0);
    QCOMPARE(spy.last().at(0).toInt(), 100);
    QVERIFY(spy.size() > 50);
    for (int i = 0; i < 7; ++i)
        QCOMPARE(params[size_t(i)].startOffset, 882000 * i);

    // The expected length from the same preparation of each track, one at a time.
    const int maxStart = 5292000;
    // At 88200 values per second (44100 Hz, two channels), tracks start 10 s apart and the last at
    // 60 s. The limits are 240 - 60 = 180 s and 360 - 60 = 300 s.
    const int firstLimit = 15876000;
    const int secondLimit = 26460000;
    qint64 total = 0;
    for (int i = 0; i < 7; ++i) {
        ChakraSample shiftedTrack;
        // The factor 5.0 must match the one passed to generateMusic, since the shifted size
        // decides how many repeats fit.
        shiftedTrack.loadAndProcess(params[size_t(i)].sampleFile, params[size_t(i)].pitch * 5.0, 1.0f);
        ChakraSample plainTrack;
        plainTrack.loadAndProcess(params[size_t(i)].sampleFile, 0.0, 1.0f);
        // Each section keeps only whole repeats of its track, so the remainder is dropped. The
        // track that ends last sets the length, at most 60 + 180 + 300 = 540 s.
        total = std::max(total,
                         qint64(882000) * i + (firstLimit - firstLimit % shiftedTrack.size())
                             + (secondLimit - secondLimit % plainTrack.size()));
    }
    QCOMPARE(int(240.0f * 44100.0f * 2.0f - float(maxStart)), firstLimit);
    const double seconds = double(total) / (2 * 44100);
    // About 508 s, ended by the seventh chakra.
    QVERIFY2(seconds > 490 && seconds < 520, qPrintable(QString::number(seconds)));

    double duration = 0;
    audiotools::checkWriterMp3(output, duration);
    // A failed check inside a helper returns only from that helper, so the test has to stop itself
    // here.
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(std::fabs(duration - seconds) < 0.2,
             qPrintable(QStringLiteral("%1 s, expected %2 s").arg(duration).arg(seconds)));

    double mean = 0;
    audiotools::detectVolume(output, QStringLiteral("mean_volume"), mean, 120000);
    if (QTest::currentTestFailed())
        return;
    // A silent file of the right length would pass the duration check but not this one.
    QVERIFY2(mean > -35.0, qPrintable(QString::number(mean)));
}

QTEST_MAIN(TestChakraMusicScan)
#include "tst_chakramusicscan.moc"
