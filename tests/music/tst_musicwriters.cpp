/*
 * Tests the MP3 and WAV music writers on paths, C streams and byte arrays. A typical test feeds a
 * two-tone stereo signal in blocks through the common ChakraMusicWriter interface, completes the
 * output with finish() or by ending the writer's scope, and then inspects the bytes. The two
 * writers treat their targets differently: MP3 output is appended to a byte array and leaves a
 * given stream open, while WAV output replaces the array and closes the stream. Failures must
 * arrive as std::runtime_error with an exact message.
 */
#include "audiotools.h"
#include "chakramusicwritermp3.h"
#include "chakramusicwriterwav.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

// The MP3 writer's file is checked with ffprobe and decoded with ffmpeg; failures to create or
// write the file are errors, never a silent end.
class TestMusicWriters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mp3FileAsFfprobeSeesIt();
    void mp3ChunkingDoesNotChangeOutput();
    void mp3ByteArrayAppends();
    void mp3EmptyWriterStillCompletesFile();
    void mp3StreamStaysOpen();
    void mp3CreateFailureReported();
    void mp3WriteFailureReported();
    void mp3EncoderErrorReported();
    void wavFileLengths();
    void wavStreamIsClosed();
    void wavByteArrayReplaced();

private:
    static std::vector<short> tone(int frames);
    static void writeBlocks(ChakraMusicWriter &writer, std::vector<short> values, int block);
    QTemporaryDir m_dir;
};

// Interleaved stereo: frame i fills values 2i and 2i + 1, so the result holds twice as many values
// as frames.
std::vector<short> TestMusicWriters::tone(int frames)
{
    std::vector<short> values(size_t(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        values[size_t(2 * i)] = short(12000 * std::sin(2 * M_PI * 440.0 * i / 44100.0));
        values[size_t(2 * i + 1)] = short(8000 * std::sin(2 * M_PI * 554.37 * i / 44100.0));
    }
    return values;
}

void TestMusicWriters::writeBlocks(ChakraMusicWriter &writer, std::vector<short> values, int block)
{
    // The block size counts single values, not frames, and the last block is cut to what is left:
    // 176,400 values in blocks of 1024 give 172 full calls and one of 272.
    for (size_t done = 0; done < values.size(); done += size_t(block))
        writer.write16(values.data() + done, int(std::min(size_t(block), values.size() - done)));
}

void TestMusicWriters::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestMusicWriters::mp3FileAsFfprobeSeesIt()
{
    const QString path = m_dir.filePath(QStringLiteral("tone.mp3"));
    {
        ChakraMusicWriterMP3 writer(QFile::encodeName(path).constData());
        writeBlocks(writer, tone(2 * 44100), 1024);
        writer.finish();
    }
    double duration = 0;
    audiotools::checkWriterMp3(path, duration);
    // A failed check inside the helper returns only from the helper, so the test has to stop
    // itself here.
    if (QTest::currentTestFailed())
        return;
    // The encoder adds its delay and pads the last frame: at most a few frames of 26 ms more.
    QVERIFY2(duration >= 2.0 && duration < 2.15, qPrintable(QString::number(duration)));

    // Decoded, the tone is there at its level: 12,000 of 32,768 is about -8.7 dB.
    double max = 0;
    audiotools::detectVolume(path, QStringLiteral("max_volume"), max);
    if (QTest::currentTestFailed())
        return;
    // The louder left channel sets the maximum; the right one, 8000 of 32,768, lies near -12.2 dB.
    QVERIFY2(std::fabs(max + 8.7) < 1.0, qPrintable(QString::number(max)));
}

void TestMusicWriters::mp3ChunkingDoesNotChangeOutput()
{
    // One large block goes to the encoder in pieces its buffer can hold; the stream is the same as
    // from the generator's blocks of 1024 values.
    const std::vector<short> values = tone(30000);
    QByteArray blocks;
    QByteArray whole;
    {
        ChakraMusicWriterMP3 writer(&blocks);
        writeBlocks(writer, values, 1024);
        writer.finish();
    }
    {
        ChakraMusicWriterMP3 writer(&whole);
        writeBlocks(writer, values, int(values.size()));
        writer.finish();
    }
    // Without this, two empty outputs would compare equal.
    QVERIFY(blocks.size() > 10000);
    QCOMPARE(whole, blocks);
}

void TestMusicWriters::mp3ByteArrayAppends()
{
    QByteArray data("prefix");
    {
        ChakraMusicWriterMP3 writer(&data);
        writeBlocks(writer, tone(44100), 1024);
        // Completed by the destructor as well.
    }
    QVERIFY(data.startsWith("prefix"));
    QVERIFY(data.size() > 20000);
    // The first MP3 frame header follows the prefix: sync bits, layer III.
    QCOMPARE(quint8(data[6]), quint8(0xff));
    // The prefix is 6 bytes long, so bytes 6 and 7 are the first written ones; the mask keeps the
    // top three bits, which complete the 11 sync bits.
    QCOMPARE(quint8(data[7]) & 0xe0, 0xe0);
}

void TestMusicWriters::mp3EmptyWriterStillCompletesFile()
{
    const QString path = m_dir.filePath(QStringLiteral("empty.mp3"));
    {
        ChakraMusicWriterMP3 writer(QFile::encodeName(path).constData());
    }
    QVERIFY(QFile::exists(path));
    // Created and closed: the file can be removed and a new one made at the same place.
    QVERIFY(QFile::remove(path));
}

void TestMusicWriters::mp3StreamStaysOpen()
{
    FILE *stream = std::tmpfile();
    QVERIFY(stream);
    {
        ChakraMusicWriterMP3 writer(stream);
        writeBlocks(writer, tone(4410), 1024);
        writer.finish();
    }
    const long size = std::ftell(stream);
    QVERIFY(size > 1000);
    // fputc returns the character written, or EOF on error, so this shows that the stream is still
    // usable; the test closes it itself.
    QCOMPARE(std::fputc('x', stream), int('x'));
    QCOMPARE(std::fclose(stream), 0);
}

void TestMusicWriters::mp3CreateFailureReported()
{
    const QString path = m_dir.filePath(QStringLiteral("no/such/folder/music.mp3"));
    try {
        ChakraMusicWriterMP3 writer(QFile::encodeName(path).constData());
        // QFAIL returns from the test without throwing, so the handler below cannot take it for
        // the expected error.
        QFAIL("a file in a missing folder was taken as created");
    } catch (const std::runtime_error &e) {
        QCOMPARE(QString::fromLocal8Bit(e.what()),
                 QStringLiteral("Error : Unable to open file \"%1\" for writing.").arg(path));
    }
    QVERIFY(!QFile::exists(path));
}

void TestMusicWriters::mp3WriteFailureReported()
{
    try {
        // On Linux this device opens normally but has no space for written bytes. Buffering can
        // delay the error, so finish() belongs inside the try block too.
        ChakraMusicWriterMP3 writer("/dev/full");
        writeBlocks(writer, tone(44100), 1024);
        writer.finish();
        QFAIL("writing to a full device was not reported");
    } catch (const std::runtime_error &e) {
        QCOMPARE(QString::fromLatin1(e.what()), QStringLiteral("Error while writing to an MP3 file."));
    }
}

void TestMusicWriters::mp3EncoderErrorReported()
{
    QByteArray data("kept");
    // Declared outside the try block, so it is still alive at the last comparison and its
    // destructor has not yet touched the array.
    ChakraMusicWriterMP3 writer(&data);
    try {
        writer.writeOutBuffer(-3);
        QFAIL("a negative encoder count was written");
    } catch (const std::runtime_error &e) {
        QCOMPARE(QString::fromLatin1(e.what()), QStringLiteral("MP3 encoder error -3."));
    }
    QCOMPARE(data, QByteArray("kept"));
}

void TestMusicWriters::wavFileLengths()
{
    const QString path = m_dir.filePath(QStringLiteral("music.wav"));
    {
        ChakraMusicWriterWav writer(QFile::encodeName(path).constData());
        writeBlocks(writer, tone(1000), 1024);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // 1000 stereo frames are 2000 values of 2 bytes. Nothing calls finish() here, so the
    // destructor has to fill in the lengths checked below.
    QCOMPARE(bytes.size(), 44 + 2 * 2000);
    // Offsets in the header: 4 is the RIFF length (file size less 8, here 4036), 22 the channels,
    // 24 the sample rate, 34 the bits per sample and 40 the data length.
    const auto u32 = [&](int offset) { return qFromLittleEndian<quint32>(bytes.constData() + offset); };
    QCOMPARE(u32(4), quint32(36 + 4000));
    QCOMPARE(u32(40), quint32(4000));
    QCOMPARE(u32(24), quint32(44100));
    QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 22), quint16(2));
    QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 34), quint16(16));
}

void TestMusicWriters::wavStreamIsClosed()
{
    FILE *stream = std::tmpfile();
    QVERIFY(stream);
    // Taken while the stream is open, because the FILE pointer may not be used once it is closed.
    const int fd = fileno(stream);
    {
        ChakraMusicWriterWav writer(stream);
        writeBlocks(writer, tone(100), 1024);
    }
    // The WAV writer closes the stream it was given; its descriptor is gone.
    errno = 0;
    QCOMPARE(fcntl(fd, F_GETFD), -1);
    QCOMPARE(errno, EBADF);
}

void TestMusicWriters::wavByteArrayReplaced()
{
    QByteArray data("old bytes that go");
    {
        ChakraMusicWriterWav writer(&data);
        writeBlocks(writer, tone(10), 1024);
        writer.finish();
    }
    // 10 frames of 4 bytes; the 17 old bytes are gone.
    QCOMPARE(data.size(), 44 + 40);
    QVERIFY(data.startsWith("RIFF"));
}

QTEST_GUILESS_MAIN(TestMusicWriters)
#include "tst_musicwriters.moc"
