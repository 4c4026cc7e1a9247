/*
 * Tests WavInFile and WavOutFile, against each other's conventions and against Python, sox and
 * ffmpeg. Small helpers assemble WAV files byte by byte, so a test can state the header it wants,
 * valid or broken, and write it to the shared temporary folder for the reader. Several reader
 * tests run twice, once through the QString constructor and once through the one that takes a C
 * path, and expect the same result. Writer tests look at the produced bytes, in a file or a byte
 * array, where the lengths in the header are final only after the writer has finished.
 */
#include "audiotools.h"
#include "wavinfile.h"
#include "wavoutfile.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <vector>

// WAV files written by our writer are read back by outside readers (Python's wave module, sox) and
// files made by outside writers (sox, ffmpeg) by our reader; broken headers are refused with the
// reader's messages, through both the QFile and the C stream path.
class TestWavFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void headers_data();
    void headers();
    void floatReadsInBlocks();
    void shortTail();
    void dataLongerThanFile();
    void eightBitReader();
    void widthErrors();
    void openErrors();
    void openErrorsNameTheFile_data();
    void openErrorsNameTheFile();
    void extremeFormatFields();
    void rewindReadsAgain();
    void writerLengths();
    void floatConversion_data();
    void floatConversion();
    void eightBitWriter();
    void byteArraySink();
    void writeFailureReported();
    void outsideReadersReadOurFile();
    void outsideWritersFilesRead_data();
    void outsideWritersFilesRead();

private:
    QString writeTemp(const QString &name, const QByteArray &bytes);
    QTemporaryDir m_dir;
};

namespace {

// Builds the low bytes of a value, least significant first, as RIFF fields are stored: le(1036, 4)
// gives 0c 04 00 00. Higher bits that do not fit are dropped.
QByteArray le(quint32 value, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
    return out;
}

// Derives the frame size and byte rate from the other fields: 2 channels of 16 bits at 44,100 Hz
// give 4 and 176,400. The extra bytes are filler that also counts in the chunk length, so extra =
// 2 yields a chunk of 18 bytes.
QByteArray fmtChunk(int tag, int channels, int rate, int bits, int extra = 0)
{
    const quint32 align = quint32(channels) * quint32(bits) / 8;
    QByteArray body = le(quint32(tag), 2) + le(quint32(channels), 2) + le(quint32(rate), 4)
        + le(align * quint32(rate), 4) + le(quint32(align), 2) + le(quint32(bits), 2);
    body.append(QByteArray(extra, '\x07'));
    return "fmt " + le(quint32(body.size()), 4) + body;
}

QByteArray chunk(const QByteArray &label, const QByteArray &body, bool pad = true)
{
    // The length field holds the body size without the pad byte: a body of "abc" is stored with
    // length 3 but takes 4 bytes, which keeps the next chunk at an even offset.
    QByteArray out = label + le(quint32(body.size()), 4) + body;
    if (pad && body.size() % 2)
        out.append('\0');
    return out;
}

QByteArray riff(const QByteArray &chunks)
{
    // The RIFF length covers the "WAVE" tag as well as the chunks, hence the 4: a 24-byte format
    // chunk and a 20-byte data chunk give 48.
    return "RIFF" + le(quint32(chunks.size() + 4), 4) + "WAVE" + chunks;
}

QByteArray shorts(const std::vector<short> &values)
{
    QByteArray out;
    for (short v : values)
        out += le(quint32(quint16(v)), 2);
    return out;
}

// Six values, 12 bytes: three stereo frames or six mono ones. The last two, half scale and the
// negative limit, are the ones the header test looks up by index.
const QByteArray someData = shorts({ 1, -1, 2, -2, 16384, -32768 });

} // namespace

void TestWavFile::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

QString TestWavFile::writeTemp(const QString &name, const QByteArray &bytes)
{
    // A file of the same name is overwritten, so data rows can share one. The file is closed on
    // return, before a reader opens it; an empty path reports a failed open or a short write.
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

void TestWavFile::headers_data()
{
    // An empty error means that the file must open with the given channels and data length. With
    // an error the constructor must throw that text, and the two numbers are not looked at.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("dataBytes");

    const QByteArray fmt = fmtChunk(1, 2, 44100, 16);
    const QByteArray data = chunk("data", someData);
    const QString corrupt = QStringLiteral("Input file is corrupt or not a WAV file");
    QTest::newRow("plain") << riff(fmt + data) << QString() << 2 << 12;
    QTest::newRow("format chunk of 18 bytes")
        << riff(fmtChunk(1, 1, 8000, 16, 2) + data) << QString() << 1 << 12;
    QTest::newRow("LIST chunk before data")
        << riff(fmt + chunk("LIST", "INFOISFT\x04\0\0\0ours") + data) << QString() << 2 << 12;
    // The reader has to skip the pad byte after the three-byte body, or it would look for the data
    // label one byte early.
    QTest::newRow("odd chunk with its pad byte")
        << riff(fmt + chunk("junk", "abc") + data) << QString() << 2 << 12;
    QTest::newRow("empty chunk") << riff(fmt + chunk("fact", QByteArray()) + data) << QString() << 2 << 12;
    QTest::newRow("data before format") << riff(data + fmt) << corrupt << 0 << 0;
    // Here and in the next row the odd byte lies just outside the range from space (0x20) to z
    // (0x7a): 0x1f is one below it and the brace, 0x7b, one above.
    QTest::newRow("label byte below space") << riff(fmt + chunk("ju\x1fk", "ab") + data) << corrupt << 0 << 0;
    QTest::newRow("label byte above z") << riff(fmt + chunk("ju{k", "ab") + data) << corrupt << 0 << 0;
    // Format tag 3 marks floating point samples. The header is otherwise well formed, so the
    // message differs from the one for corrupt files.
    QTest::newRow("floating point samples")
        << riff(fmtChunk(3, 2, 44100, 32) + data) << QStringLiteral("Input file uses unsupported encoding.")
        << 0 << 0;
    QTest::newRow("empty file") << QByteArray() << corrupt << 0 << 0;
    QTest::newRow("shorter than RIFF header") << QByteArray("RIFF\0\0\0") << corrupt << 0 << 0;
    QTest::newRow("not RIFF") << QByteArray("RIFX" + le(40, 4) + "WAVE" + fmt + data) << corrupt << 0 << 0;
    QTest::newRow("not WAVE") << QByteArray("RIFF" + le(40, 4) + "AVI " + fmt + data) << corrupt << 0 << 0;
    QTest::newRow("no data chunk") << riff(fmt) << corrupt << 0 << 0;
    // The chunk announces 16 bytes, but only 6 of them follow its 8-byte header.
    QTest::newRow("format chunk cut short") << riff(fmt.left(14)) << corrupt << 0 << 0;
    // The chunk claims 100,000 bytes and has three, so skipping it runs past the end of the file;
    // that must end in an error and not in an endless search for data.
    QTest::newRow("chunk longer than the file")
        << riff(fmt + "LIST" + le(100000, 4) + "abc") << corrupt << 0 << 0;
    QTest::newRow("data length cut short") << riff(fmt + "data" + "\x10\0") << corrupt << 0 << 0;
    // Read as chunk headers, 64 zero bytes are eight empty chunks with zero labels. The reader
    // must refuse them.
    QTest::newRow("zero labels only") << riff(fmt + QByteArray(64, '\0')) << corrupt << 0 << 0;
}

void TestWavFile::headers()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QFETCH(int, channels);
    QFETCH(int, dataBytes);
    const QString path = writeTemp(QStringLiteral("header.wav"), bytes);
    QVERIFY(!path.isEmpty());

    // The QFile path (resources, the generator's) and the C stream path agree.
    for (int viaStream = 0; viaStream < 2; ++viaStream) {
        try {
            // The argument type picks the constructor: a const char pointer in the local encoding,
            // or a QString.
            std::unique_ptr<WavInFile> reader = viaStream
                ? std::make_unique<WavInFile>(QFile::encodeName(path).constData())
                : std::make_unique<WavInFile>(path);
            // Reached only when the constructor did not throw, so a row that expects an error
            // fails here.
            QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("opened, expected: ") + error));
            QCOMPARE(reader->getNumChannels(), channels);
            QCOMPARE(int(reader->getDataSizeInBytes()), dataBytes);
            QCOMPARE(reader->getNumBits(), 16);
            std::vector<short> values(16, 0);
            // Asks for more than there is: 12 bytes of data hold 6 values, and the count returned
            // must say so for mono and stereo alike.
            QCOMPARE(reader->read(values.data(), 16), 6);
            QCOMPARE(values[4], short(16384));
            QCOMPARE(values[5], short(-32768));
            QVERIFY(reader->eof());
        } catch (const std::runtime_error &e) {
            // For a row that should open, the expected text is empty, so an unexpected exception
            // fails the comparison and shows its message.
            QCOMPARE(QString::fromLatin1(e.what()), error);
        }
    }
}

void TestWavFile::floatReadsInBlocks()
{
    // 10,000 stereo frames: blocks of 6720 values, then the remainder.
    std::vector<short> values(20000);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = short(int(i % 65536) - 32768);
    const QString path = writeTemp(QStringLiteral("blocks.wav"),
                                   riff(fmtChunk(1, 2, 44100, 16) + chunk("data", shorts(values))));
    WavInFile reader(path);
    QCOMPARE(reader.getSampleRate(), 44100);
    QCOMPARE(reader.getNumSamples(), 10000u);
    // 10,000 frames at 44,100 Hz last 226.76 ms, so the length must not be cut down to 226.
    QCOMPARE(reader.getLengthMS(), 227u);
    QCOMPARE(reader.getBytesPerSample(), 4);
    std::vector<float> buffer(6720);
    QList<int> counts;
    while (!reader.eof())
        counts.append(reader.read(buffer.data(), 6720));
    // 6720 + 6720 + 6560 = 20,000: the final read is short, and no further read returning 0 comes
    // after it.
    QCOMPARE(counts, QList<int>({ 6720, 6720, 6560 }));
    // The last block holds values 13440..19999; value i is i - 32768 in 16 bits.
    QCOMPARE(buffer[0], float((13440 - 32768) / 32768.0));

    const QString edges
        = writeTemp(QStringLiteral("edges.wav"),
                    riff(fmtChunk(1, 2, 44100, 16) + chunk("data", shorts({ -32768, 16384 }))));
    WavInFile edge(edges);
    float two[2];
    QCOMPARE(edge.read(two, 2), 2);
    // Samples are divided by 32,768, so the negative limit gives exactly -1 and 16,384 gives 0.5.
    QCOMPARE(two[0], -1.0f);
    QCOMPARE(two[1], 0.5f);
}

void TestWavFile::shortTail()
{
    const QString path = writeTemp(QStringLiteral("tail.wav"),
                                   riff(fmtChunk(1, 2, 44100, 16) + chunk("data", QByteArray(100, '\x01'))));
    WavInFile reader(path);
    std::vector<short> buffer(6720);
    // 100 bytes are 50 values, returned as a short count. A further read at the end returns 0 and
    // does not throw.
    QCOMPARE(reader.read(buffer.data(), 6720), 50);
    QVERIFY(reader.eof());
    QCOMPARE(reader.read(buffer.data(), 6720), 0);
}

void TestWavFile::dataLongerThanFile()
{
    // The header promises 1,000,000 bytes of data while 12 follow. Opening must work all the same,
    // and reading must end where the file does.
    const QByteArray bytes = riff(fmtChunk(1, 2, 44100, 16)) + "data" + le(1000000, 4) + someData;
    const QString path = writeTemp(QStringLiteral("long.wav"), bytes);
    for (int viaStream = 0; viaStream < 2; ++viaStream) {
        std::unique_ptr<WavInFile> reader = viaStream
            ? std::make_unique<WavInFile>(QFile::encodeName(path).constData())
            : std::make_unique<WavInFile>(path);
        std::vector<float> buffer(6720);
        int total = 0;
        int reads = 0;
        // The limit of ten reads keeps the test from hanging if eof() went by the promised length
        // and never turned true.
        while (!reader->eof() && reads++ < 10)
            total += reader->read(buffer.data(), 6720);
        QCOMPARE(total, 6);
        QVERIFY(reader->eof());
    }
}

void TestWavFile::eightBitReader()
{
    // Samples of 8 bits are unsigned with silence at 0x80. Read as 16 bits they become (byte -
    // 128) * 256: 0xff gives 32,512, 0x80 gives 0 and 0x00 gives -32,768.
    const QString path
        = writeTemp(QStringLiteral("eight.wav"),
                    riff(fmtChunk(1, 1, 8000, 8) + chunk("data", QByteArray("\xff\x80\x00", 3))));
    WavInFile reader(path);
    short values[3];
    QCOMPARE(reader.read(values, 3), 3);
    QCOMPARE(values[0], short(32512));
    QCOMPARE(values[1], short(0));
    QCOMPARE(values[2], short(-32768));
    reader.rewind();
    char raw[3];
    // The char overload returns the stored bytes without conversion.
    QCOMPARE(reader.read(raw, 3), 3);
    // Plain char may be signed, in which case 0xff would compare as -1; the casts avoid that.
    QCOMPARE(static_cast<unsigned char>(raw[0]), static_cast<unsigned char>(0xff));
}

void TestWavFile::widthErrors()
{
    const QString path24 = writeTemp(QStringLiteral("w24.wav"),
                                     riff(fmtChunk(1, 2, 44100, 24) + chunk("data", QByteArray(60, '\x02'))));
    WavInFile reader(path24);
    // A 24-bit file opens and reports its width; the refusal comes with the first read, so a
    // caller has to expect exceptions from read() as well.
    QCOMPARE(reader.getNumBits(), 24);
    short values[4];
    try {
        reader.read(values, 4);
        QFAIL("a 24-bit read did not throw");
    } catch (const std::runtime_error &e) {
        QCOMPARE(QString::fromLatin1(e.what()),
                 QStringLiteral("\nOnly 8/16 bit sample WAV files supported. Can't open WAV file with 24 bit "
                                "sample format. "));
    }
    const QString path16
        = writeTemp(QStringLiteral("w16.wav"), riff(fmtChunk(1, 2, 44100, 16) + chunk("data", someData)));
    WavInFile reader16(path16);
    char raw[4];
    try {
        // The byte overload is meant for 8-bit files only, so the 16-bit file that other overloads
        // can read is refused here.
        reader16.read(raw, 4);
        QFAIL("a byte read of a 16-bit file did not throw");
    } catch (const std::runtime_error &e) {
        QCOMPARE(QString::fromLatin1(e.what()),
                 QStringLiteral("Error: WavInFile::read(char*, int) works only with 8bit samples."));
    }
}

void TestWavFile::openErrors()
{
    const QString missing = m_dir.filePath(QStringLiteral("missing.wav"));
    const QString expected = QStringLiteral("Error : Unable to open file \"%1\" for reading.").arg(missing);
    QVERIFY_EXCEPTION_THROWN(WavInFile reader(missing), std::runtime_error);
    try {
        // The macro above has shown that opening throws; this second attempt is there to get at
        // the message.
        WavInFile reader(missing);
    } catch (const std::runtime_error &e) {
        QCOMPARE(QString::fromLocal8Bit(e.what()), expected);
    }
    try {
        WavInFile reader(QFile::encodeName(missing).constData());
        QFAIL("opened a missing file");
    } catch (const std::runtime_error &e) {
        QCOMPARE(QString::fromLocal8Bit(e.what()), expected);
    }
    try {
        // The cast selects the stream constructor, since a bare nullptr would fit more than one
        // pointer type.
        WavInFile reader(static_cast<FILE *>(nullptr));
        QFAIL("opened a null stream");
    } catch (const std::runtime_error &e) {
        QCOMPARE(QString::fromLatin1(e.what()),
                 QStringLiteral("Error : Unable to access input stream for reading"));
    }
    try {
        WavOutFile writer(QFile::encodeName(m_dir.filePath(QStringLiteral("no/such/folder.wav"))).constData(),
                          44100, 16, 2);
        QFAIL("created a file in a missing folder");
    } catch (const std::runtime_error &e) {
        QCOMPARE(QString::fromLocal8Bit(e.what()),
                 QStringLiteral("Error : Unable to open file \"%1\" for writing.")
                     .arg(m_dir.filePath(QStringLiteral("no/such/folder.wav"))));
    }
    try {
        WavOutFile writer(static_cast<FILE *>(nullptr), 44100, 16, 2);
        QFAIL("wrote to a null stream");
    } catch (const std::runtime_error &e) {
        QCOMPARE(QString::fromLatin1(e.what()),
                 QStringLiteral("Error : Unable to access output file stream."));
    }
}

void TestWavFile::openErrorsNameTheFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QByteArray>("localEncoding");
    // Two encodings times three ways of passing the name make six rows.
    for (const char *encoding : { "UTF-8", "KOI8-R" }) {
        for (const char *how : { "read by local name", "write by local name", "write by name" })
            QTest::addRow("%s, %s locale", how, encoding) << QString::fromLatin1(how) << QByteArray(encoding);
    }
}

// The open errors carry the name in UTF-8, however it was handed in and whatever the locale's
// 8-bit encoding: they are shown and logged as UTF-8.
void TestWavFile::openErrorsNameTheFile()
{
    QFETCH(QString, how);
    QFETCH(QByteArray, localEncoding);
    QTextCodec *const before = QTextCodec::codecForLocale();
    // The locale codec is shared by the whole process, and a failed check returns early, so the
    // guard puts the old codec back on every way out.
    const auto restore = qScopeGuard([before] { QTextCodec::setCodecForLocale(before); });
    QTextCodec *codec = QTextCodec::codecForName(localEncoding);
    QVERIFY2(codec, localEncoding.constData());
    QTextCodec::setCodecForLocale(codec);

    const QString path = m_dir.filePath(QStringLiteral("нет папки/Звук.wav"));
    // Has to come after the codec change, because encodeName follows the locale: a Cyrillic letter
    // takes one byte in KOI8-R and two in UTF-8.
    const QByteArray localPath = QFile::encodeName(path);
    QString expected = QStringLiteral("Error : Unable to open file \"%1\" for writing.").arg(path);
    try {
        if (how == QLatin1String("read by local name")) {
            // Set before the reader is constructed, because the constructor throws and nothing
            // after it in this branch would run.
            expected = QStringLiteral("Error : Unable to open file \"%1\" for reading.").arg(path);
            WavInFile reader(localPath.constData());
        } else if (how == QLatin1String("write by local name")) {
            WavOutFile writer(localPath.constData(), 44100, 16, 2);
        } else {
            WavOutFile writer(path, 44100, 16, 2);
        }
        QFAIL("opened a file in a missing folder");
    } catch (const std::runtime_error &e) {
        QCOMPARE(QString::fromUtf8(e.what()), expected);
    }
}

void TestWavFile::extremeFormatFields()
{
    // Widest channel count and width, no sample rate: the getters neither overflow nor divide by 0.
    const QString path = writeTemp(QStringLiteral("extreme.wav"),
                                   riff(fmtChunk(1, 65535, 0, 65535) + chunk("data", someData)));
    WavInFile reader(path);
    // 65,535 * 65,535 / 8 is 536,854,528. The 2-byte frame size field in the file holds only the
    // low 16 bits of that, 49,152, so the getter cannot take the field as it is. The LL keeps the
    // expected product from overflowing int.
    QCOMPARE(reader.getBytesPerSample(), int(65535LL * 65535 / 8));
    QCOMPARE(reader.getLengthMS(), 0u);
    short values[4];
    // The huge width is accepted on opening, and only reading the samples throws.
    QVERIFY_EXCEPTION_THROWN(reader.read(values, 4), std::runtime_error);

    // Four giga-bytes claimed at 54 Hz: more milliseconds than 32 bits hold.
    const QString slow = writeTemp(QStringLiteral("slow.wav"),
                                   riff(fmtChunk(1, 2, 54, 16)) + "data" + le(0xfffffff8u, 4) + someData);
    WavInFile slowReader(slow);
    // 0xfffffff8 bytes are 1,073,741,822 frames, at 54 Hz about 19.9 billion ms. The result has to
    // stop at the largest unsigned value, about 4.29 billion, and not wrap around.
    QCOMPARE(slowReader.getLengthMS(), std::numeric_limits<unsigned>::max());
}

void TestWavFile::rewindReadsAgain()
{
    // The LIST chunk, 10 bytes with its pad, moves the samples from offset 44 to 54, so a rewind
    // to a fixed 44 would return the wrong values.
    const QString path
        = writeTemp(QStringLiteral("rewind.wav"),
                    riff(fmtChunk(1, 2, 44100, 16) + chunk("LIST", "x") + chunk("data", someData)));
    for (int viaStream = 0; viaStream < 2; ++viaStream) {
        std::unique_ptr<WavInFile> reader = viaStream
            ? std::make_unique<WavInFile>(QFile::encodeName(path).constData())
            : std::make_unique<WavInFile>(path);
        short first[6];
        short second[6];
        QCOMPARE(reader->read(first, 6), 6);
        QVERIFY(reader->eof());
        reader->rewind();
        // Reading to the end has set the end state; rewind() must clear it as well as move the
        // position.
        QVERIFY(!reader->eof());
        QCOMPARE(reader->read(second, 6), 6);
        QVERIFY(std::equal(first, first + 6, second));
    }
}

void TestWavFile::writerLengths()
{
    const QString path = m_dir.filePath(QStringLiteral("lengths.wav"));
    const std::vector<short> values(500, 7);
    {
        WavOutFile writer(QFile::encodeName(path).constData(), 44100, 16, 2);
        // A write of zero values is allowed and counts nothing.
        writer.write(values.data(), 0);
        QCOMPARE(writer.bytesWritten(), 0);
        writer.write(values.data(), 500);
        // Flushes every open output stream, since the writer's own stream is not at hand here.
        // Without it the bytes might still sit in the buffer when the file is read.
        std::fflush(nullptr);
        // Until it is finished the file holds the placeholder header with zero lengths.
        QFile unfinished(path);
        QVERIFY(unfinished.open(QIODevice::ReadOnly));
        const QByteArray head = unfinished.read(44);
        QCOMPARE(head.mid(4, 4), le(0, 4));
        QCOMPARE(head.mid(40, 4), le(0, 4));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The writer went out of scope above, which completed the header: 500 values are 1000 bytes,
    // plus 44.
    QCOMPARE(bytes.size(), 1044);
    QCOMPARE(bytes.mid(4, 4), le(1036, 4));
    QCOMPARE(bytes.mid(40, 4), le(1000, 4));
    // riff() sees only the header, so it would put 36 in the RIFF length; the replacement sets
    // 1000 more, the length with the data.
    QCOMPARE(bytes.left(44),
             riff(fmtChunk(1, 2, 44100, 16) + "data" + le(1000, 4)).left(44).replace(4, 4, le(1036, 4)));
}

void TestWavFile::floatConversion_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("expected");
    // The factor is 32,768, so 1.0 lands one above the largest 16-bit value and is limited to
    // 32,767, while -1.0 fits exactly.
    QTest::newRow("one") << 1.0f << 32767;
    QTest::newRow("minus one") << -1.0f << -32768;
    QTest::newRow("just below one") << 0.99999f << 32767;
    QTest::newRow("half") << 0.5f << 16384;
    // -0.00001 * 32,768 is about -0.33 and must become 0, so fractions are not rounded downwards
    // to -1.
    QTest::newRow("tiny negative") << -0.00001f << 0;
    QTest::newRow("above range") << 3.0f << 32767;
    QTest::newRow("below range") << -3.0f << -32768;
    // Converting a NaN to an integer is undefined in C++, so the writer must catch it and store
    // silence.
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 0;
}

void TestWavFile::floatConversion()
{
    QFETCH(float, value);
    QFETCH(int, expected);
    QByteArray data;
    WavOutFile writer(&data, 44100, 16, 1);
    writer.write(&value, 1);
    // One mono value adds 2 bytes to the header. The array can be looked at while the writer is
    // still alive.
    QCOMPARE(data.size(), 46);
    // Puts the value together from its low and high byte; the cast to qint16 restores the sign, so
    // 00 80 reads as -32,768.
    QCOMPARE(int(qint16(quint8(data[44]) | quint8(data[45]) << 8)), expected);
}

void TestWavFile::eightBitWriter()
{
    QByteArray data;
    WavOutFile writer(&data, 8000, 8, 1);
    const short values[] = { 0, -32768, 32767 };
    writer.write(values, 3);
    // Samples are reduced to their high byte and shifted by 128, so 0 becomes 0x80, -32,768
    // becomes 0x00 and 32,767 becomes 0xff.
    QCOMPARE(data.mid(44), QByteArray("\x80\x00\xff", 3));
    QCOMPARE(writer.header().blockAlign, uint16_t(1));
    try {
        // Unlike write(), which converts to the file's width, write16() demands a 16-bit file.
        writer.write16(values, 3);
        QFAIL("write16 on an 8-bit file did not throw");
    } catch (const std::runtime_error &e) {
        QCOMPARE(QString::fromLatin1(e.what()),
                 QStringLiteral("\nOnly 8/16 bit sample WAV files supported. Can't open WAV file with 8 bit "
                                "sample format. "));
    }
    QByteArray data16;
    WavOutFile writer16(&data16, 8000, 16, 1);
    // The byte overload is refused in turn when the file has 16 bits.
    QVERIFY_EXCEPTION_THROWN(writer16.write("ab", 2), std::runtime_error);
}

void TestWavFile::byteArraySink()
{
    QByteArray data("old content");
    {
        WavOutFile writer(&data, 22050, 16, 2);
        // The constructor has already dropped the old content and put a whole header in its place,
        // before any sample is written.
        QCOMPARE(data.size(), 44);
        const short values[] = { 1, 2, 3, 4 };
        writer.write16(values, 4);
        // Counts are values, not frames, and both methods append to the same data: 4 + 2 values
        // make 12 bytes, and the RIFF length becomes 36 + 12 = 48.
        writer.write(values, 2);
    }
    QCOMPARE(data.size(), 44 + 12);
    QCOMPARE(data.left(4), QByteArray("RIFF"));
    QCOMPARE(data.mid(40, 4), le(12, 4));
    QCOMPARE(data.mid(4, 4), le(48, 4));
    QCOMPARE(data.mid(44, 4), shorts({ 1, 2 }));
    // No second header anywhere behind the first.
    QCOMPARE(data.indexOf("RIFF", 1), -1);
}

void TestWavFile::writeFailureReported()
{
    // A device that takes no bytes: the failure surfaces at the latest when the header is finished.
    FILE *full = std::fopen("/dev/full", "wb");
    QVERIFY(full);
    WavOutFile writer(full, 44100, 16, 2);
    // 200,000 bytes are far more than an ordinary stream buffer holds, so the error may come
    // during the write; finishHeader() inside the try block covers the case where it is held back.
    const std::vector<short> values(100000, 3);
    try {
        writer.write16(values.data(), int(values.size()));
        writer.finishHeader();
        QFAIL("writing to a full device was not reported");
    } catch (const std::runtime_error &e) {
        QCOMPARE(QString::fromLatin1(e.what()), QStringLiteral("Error while writing to a wav file."));
    }
}

void TestWavFile::outsideReadersReadOurFile()
{
    const QString path = m_dir.filePath(QStringLiteral("sine.wav"));
    {
        WavOutFile writer(QFile::encodeName(path).constData(), 44100, 16, 2);
        std::vector<float> values(2 * 44100);
        for (int i = 0; i < 44100; ++i) {
            values[size_t(2 * i)] = float(0.5 * std::sin(2 * M_PI * 440.0 * i / 44100.0));
            values[size_t(2 * i + 1)] = float(0.25 * std::sin(2 * M_PI * 660.0 * i / 44100.0));
        }
        // The writer has to be destroyed before the outside programs run, because the header
        // lengths are completed at that point.
        writer.write(values.data(), int(values.size()));
    }
    const QString python = audiotools::run(
        QStringLiteral("python3"),
        { QStringLiteral("-c"),
          QStringLiteral("import sys, wave\n"
                         "w = wave.open(sys.argv[1])\n"
                         "f = w.readframes(2)\n"
                         "print(w.getnchannels(), w.getsampwidth(), w.getframerate(), "
                         "w.getnframes(), int.from_bytes(f[4:6], 'little', signed=True))\n"),
          path });
    // Frame 1, left: 0.5 sin(2 pi 440 / 44100) in 16 bits.
    const int frame1 = int(float(0.5 * std::sin(2 * M_PI * 440.0 / 44100.0)) * 32768.0f);
    QCOMPARE(python.trimmed(), QStringLiteral("2 2 44100 44100 %1").arg(frame1));

    const QString info = audiotools::run(QStringLiteral("sox"), { QStringLiteral("--i"), path });
    QVERIFY2(info.contains(QStringLiteral("Channels       : 2")), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("Sample Rate    : 44100")), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("16-bit Signed Integer PCM")), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("00:00:01.00 = 44100 samples")), qPrintable(info));
    // remix 1 keeps the left channel alone, whose peak is near 0.5; the right one reaches only
    // 0.25, so swapped channels would be noticed.
    const QString stat = audiotools::run(
        QStringLiteral("sox"),
        { path, QStringLiteral("-n"), QStringLiteral("remix"), QStringLiteral("1"), QStringLiteral("stat") });
    QVERIFY2(stat.contains(QRegularExpression(QStringLiteral("Maximum amplitude:\\s+0\\.49"))),
             qPrintable(stat));
}

void TestWavFile::outsideWritersFilesRead_data()
{
    // The %1 among the arguments marks the place of the output path, which is filled in by the
    // test.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("frames");
    // Frames are duration times rate: 0.5 s at 44,100 Hz give 22,050, and 0.25 s at 8000 Hz in the
    // next row give 2000.
    QTest::newRow("sox 16-bit stereo")
        << QStringLiteral("sox")
        << QStringList { QStringLiteral("-n"),  QStringLiteral("-r"),   QStringLiteral("44100"),
                         QStringLiteral("-c"),  QStringLiteral("2"),    QStringLiteral("-b"),
                         QStringLiteral("16"),  QStringLiteral("%1"),   QStringLiteral("synth"),
                         QStringLiteral("0.5"), QStringLiteral("sine"), QStringLiteral("440") }
        << 2 << 16 << 22050;
    QTest::newRow("sox 8-bit mono") << QStringLiteral(
        "sox") << QStringList { QStringLiteral("-n"),   QStringLiteral("-r"),   QStringLiteral("8000"),
                                QStringLiteral("-c"),   QStringLiteral("1"),    QStringLiteral("-b"),
                                QStringLiteral("8"),    QStringLiteral("%1"),   QStringLiteral("synth"),
                                QStringLiteral("0.25"), QStringLiteral("sine"), QStringLiteral("300") }
                                    << 1 << 8 << 2000;
    // ffmpeg puts a LIST chunk with its name before the data.
    QTest::newRow("ffmpeg with LIST chunk")
        << QStringLiteral("ffmpeg")
        << QStringList { QStringLiteral("-v"),
                         QStringLiteral("error"),
                         QStringLiteral("-y"),
                         QStringLiteral("-f"),
                         QStringLiteral("lavfi"),
                         QStringLiteral("-i"),
                         QStringLiteral("sine=frequency=500:sample_rate=44100:duration=0.5"),
                         QStringLiteral("-ac"),
                         QStringLiteral("2"),
                         QStringLiteral("-c:a"),
                         QStringLiteral("pcm_s16le"),
                         QStringLiteral("%1") }
        << 2 << 16 << 22050;
}

void TestWavFile::outsideWritersFilesRead()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, channels);
    QFETCH(int, bits);
    QFETCH(int, frames);
    // The row name becomes part of the file name, with spaces replaced, so each row has a file of
    // its own, such as outside_sox_8-bit_mono.wav.
    const QString path
        = m_dir.filePath(QStringLiteral("outside_%1.wav").arg(QTest::currentDataTag()).replace(' ', '_'));
    arguments.replaceInStrings(QStringLiteral("%1"), path);
    audiotools::run(program, arguments);
    QVERIFY(QFile::exists(path));
    WavInFile reader(path);
    QCOMPARE(reader.getNumChannels(), channels);
    QCOMPARE(reader.getNumBits(), bits);
    std::vector<float> buffer(6720);
    int total = 0;
    float peak = 0;
    while (!reader.eof()) {
        const int n = reader.read(buffer.data(), 6720);
        // Before eof() a read must deliver something; a read of 0 values fails here and cannot
        // loop forever.
        QVERIFY(n > 0);
        for (int i = 0; i < n; ++i)
            peak = std::max(peak, std::fabs(buffer[size_t(i)]));
        total += n;
    }
    // Reads count single values, so 22,050 stereo frames come to 44,100.
    QCOMPARE(total, frames * channels);
    // The count alone would also be right for silence; the peak shows that real samples came
    // through.
    QVERIFY2(peak > 0.05f, qPrintable(QString::number(peak)));
}

QTEST_GUILESS_MAIN(TestWavFile)
#include "tst_wavfile.moc"
