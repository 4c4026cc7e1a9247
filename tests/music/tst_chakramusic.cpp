#include "chakramusic.h"
#include "chakramusicjob.h"
#include "chakramusicwriter.h"
#include "chakrasample.h"
#include "debuglogger.h"
#include "scripteddialoghandler.h"
#include "wavinfile.h"
#include "wavoutfile.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QThreadPool>
#include <QtTest>

#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// The generator over small samples of our own: where each chakra's two tracks lie in the mix, what
// the mix sums to, its blocks and progress signals, and how a failure is reported.
class TestChakraMusic : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void trackLayout_data();
    void trackLayout();
    void progressSignals();
    void blocks_data();
    void blocks();
    void clipping_data();
    void clipping();
    void limitsBeforeTheLastEntry_data();
    void limitsBeforeTheLastEntry();
    void sampleFailures_data();
    void sampleFailures();
    void firstTrackFailureReported();
    void channelLimit_data();
    void channelLimit();
    void sampleRates_data();
    void sampleRates();
    void unwritableOutputReported();
    void unwritableNamedOutput_data();
    void unwritableNamedOutput();
    void outputOpenedByTheLocalName_data();
    void outputOpenedByTheLocalName();
    void byteArrayWav();
    void mp3File();
    void jobOnItsOwnThread();
    void jobFailureComesBackAsText();
    void jobCancelledKeepsWhatWasWritten_data();
    void jobCancelledKeepsWhatWasWritten();

private:
    // Writes a 44,100 Hz 16-bit sample whose value at frame i and channel c is f(i, c).
    QString makeSample(const QString &name, int channels, int frames,
                       const std::function<float(int, int)> &f, int rate = 44100);
    std::array<ChakraMusicParams, 7> records(const QString &first, const QString &others) const;

    QTemporaryDir m_dir;
    std::unique_ptr<ScriptedDialogHandler::Guard> m_dialogs;
    QString m_tone;
    QString m_silent;
    QString m_monoSilent;
};

namespace {

// Loads and pitch-shifts a sample in a child process and tells how that ended: "refused: <message>",
// "accepted", or the signal that stopped the child. The audio library stops the whole program
// with an assertion on a format it cannot take, so a sample that must be refused before it gets
// there is tried where a failure cannot take the test program down with it.
QString outcomeInChild(const QString &file)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return QStringLiteral("no pipe");
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return QStringLiteral("no child");
    }
    if (pid == 0) {
        ::close(fds[0]);
        std::string outcome;
        try {
            ChakraSample sample;
            sample.loadAndProcess(file, 2.0, 1.0f);
            outcome = "accepted";
        } catch (const std::exception &e) {
            outcome = std::string("refused: ") + e.what();
        }
        [[maybe_unused]] const auto written = ::write(fds[1], outcome.data(), outcome.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray text;
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        text.append(buffer, int(n));
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFSIGNALED(status))
        return QStringLiteral("stopped by signal %1 in the audio library").arg(WTERMSIG(status));
    return QString::fromStdString(text.toStdString());
}

// Keeps every block the generator writes.
class RecordingWriter : public ChakraMusicWriter
{
public:
    RecordingWriter()
        : ChakraMusicWriter(static_cast<QByteArray *>(nullptr))
    {
    }
    int write16(short *samples, int count) override
    {
        blocks.append(count);
        values.insert(values.end(), samples, samples + count);
        return count;
    }
    void finish() override { ++finished; }

    QList<int> blocks;
    std::vector<short> values;
    int finished = 0;
};

// Puts the locale's 8-bit encoding to the named one for its lifetime (none: leaves it as it is).
class LocalEncoding
{
public:
    explicit LocalEncoding(const QByteArray &name)
        : m_before(QTextCodec::codecForLocale())
    {
        if (!name.isEmpty())
            QTextCodec::setCodecForLocale(QTextCodec::codecForName(name));
    }
    ~LocalEncoding() { QTextCodec::setCodecForLocale(m_before); }
    LocalEncoding(const LocalEncoding &) = delete;
    LocalEncoding &operator=(const LocalEncoding &) = delete;

private:
    QTextCodec *m_before;
};

short expectedOutput(float sum)
{
    return short(std::max(-32768.0f, std::min(32767.0f, sum * 32768.0f)));
}

// A start time whose entry position, as the sample computes it, is exactly `values`.
float startTimeFor(const ChakraSample &sample, int values)
{
    float t = float(values) / float(sample.channels() * sample.sampleRate());
    while (sample.lengthToSamples(t) < values)
        t = std::nextafter(t, 1e9f);
    while (sample.lengthToSamples(t) > values)
        t = std::nextafter(t, 0.0f);
    return t;
}

} // namespace

QString TestChakraMusic::makeSample(const QString &name, int channels, int frames,
                                    const std::function<float(int, int)> &f, int rate)
{
    const QString path = m_dir.filePath(name);
    WavOutFile out(QFile::encodeName(path).constData(), rate, 16, channels);
    std::vector<float> values(size_t(frames * channels));
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c)
            values[size_t(i * channels + c)] = f(i, c);
    }
    out.write(values.data(), int(values.size()));
    return path;
}

std::array<ChakraMusicParams, 7> TestChakraMusic::records(const QString &first, const QString &others) const
{
    std::array<ChakraMusicParams, 7> params;
    for (int i = 0; i < 7; ++i) {
        params[size_t(i)].sampleFile = i == 0 ? first : others;
        params[size_t(i)].startTime = float(i * 0.05);
        params[size_t(i)].startOffset = -1;
    }
    return params;
}

void TestChakraMusic::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_tone = makeSample(QStringLiteral("tone.wav"), 2, 11025, [](int i, int c) {
        return float(0.3 * std::sin(2 * M_PI * (c ? 495.0 : 330.0) * i / 44100.0));
    });
    m_silent = makeSample(QStringLiteral("silent.wav"), 2, 8820, [](int, int) { return 0.0f; });
    m_monoSilent = makeSample(QStringLiteral("monosilent.wav"), 1, 4410, [](int, int) { return 0.0f; });
    DebugLogger::instance()->setLogPath(m_dir.filePath(QStringLiteral("logs")));
}

void TestChakraMusic::init()
{
    m_dialogs = ScriptedDialogHandler::install();
}

void TestChakraMusic::cleanup()
{
    m_dialogs.reset();
}

void TestChakraMusic::trackLayout_data()
{
    QTest::addColumn<double>("level");
    QTest::addColumn<double>("pitch");
    QTest::newRow("raised a semitone, gain 1.1") << 2.0 << 0.2;
    QTest::newRow("lowered, gain 0.95") << 0.5 << -0.4;
    QTest::newRow("neutral chakra plays the plain sample twice") << 1.0 << 0.0;
}

void TestChakraMusic::trackLayout()
{
    QFETCH(double, level);
    QFETCH(double, pitch);
    std::array<ChakraMusicParams, 7> params = records(m_tone, m_silent);
    params[0].level = level;
    params[0].pitch = pitch;
    const float firstLength = 1.0f;
    const float secondLength = 1.6f;

    RecordingWriter writer;
    ChakraMusic music;
    QVERIFY(music.generateMusicFile(&writer, params.data(), 5.0, 0.1, firstLength, secondLength));
    QVERIFY(m_dialogs->handler->messageRequests.isEmpty());
    QCOMPARE(writer.finished, 1);

    // The same preparation as the generator's, done here on this thread.
    ChakraSample shifted;
    ChakraSample plain;
    shifted.loadAndProcess(m_tone, pitch * 5.0, float((level - 1.0) * 0.1 + 1.0));
    plain.loadAndProcess(m_tone, 0.0, 1.0f);
    QVERIFY(plain.size() > 20000);
    if (pitch == 0.0 && level == 1.0) {
        QCOMPARE(shifted.size(), plain.size());
        QVERIFY(std::equal(shifted.data(), shifted.data() + shifted.size(), plain.data()));
    } else {
        QVERIFY(!std::equal(shifted.data(), shifted.data() + std::min(shifted.size(), plain.size()),
                            plain.data()));
    }

    // Entry positions are written back: 0, 4410, 8820 ... values (0.05 s apart, stereo).
    for (int i = 0; i < 7; ++i)
        QCOMPARE(params[size_t(i)].startOffset, shifted.lengthToSamples(float(i * 0.05)));
    QCOMPARE(params[6].startOffset, 26460);
    const int maxStart = params[6].startOffset;
    const int firstLimit = int(firstLength * 44100.0f * 2.0f - float(maxStart));
    const int secondLimit = int(secondLength * 44100.0f * 2.0f - float(maxStart));
    const int shiftedLength = firstLimit - firstLimit % shifted.size();
    const int plainLength = secondLimit - secondLimit % plain.size();
    QVERIFY(shiftedLength >= 2 * shifted.size());
    QVERIFY(plainLength >= 2 * plain.size());

    // The silent chakras last longest: the seventh enters last.
    ChakraSample silent;
    silent.loadAndProcess(m_silent, 0.0, 1.0f);
    const int total = std::max(shiftedLength + plainLength,
                               maxStart + (firstLimit - firstLimit % silent.size())
                                   + (secondLimit - secondLimit % silent.size()));
    QCOMPARE(int(writer.values.size()), total);
    for (int p = 0; p < total; ++p) {
        const float sum
            = 0.0f + shifted.value(p, 0, shiftedLength) + plain.value(p, shiftedLength, plainLength);
        if (writer.values[size_t(p)] != expectedOutput(sum))
            QFAIL(qPrintable(QStringLiteral("value %1: %2, expected %3")
                                 .arg(p)
                                 .arg(writer.values[size_t(p)])
                                 .arg(expectedOutput(sum))));
    }
    // The tone is really there, and silence after both tracks of the first chakra.
    QVERIFY(*std::max_element(writer.values.begin(), writer.values.begin() + shiftedLength) > 5000);
    QCOMPARE(writer.values.back(), short(0));
}

void TestChakraMusic::progressSignals()
{
    std::array<ChakraMusicParams, 7> params = records(m_tone, m_silent);
    RecordingWriter writer;
    ChakraMusic music;
    QSignalSpy spy(&music, &ChakraMusic::progress);
    music.generateMusicFile(&writer, params.data(), 5.0, 0.1, 0.5f, 0.5f);

    const quint64 total = writer.values.size();
    QVERIFY(total > 50 * 1024);
    QList<int> expected { 0 };
    for (quint64 p = 1024; p < total; p += 1024) {
        const int percent = int(p * 100 / total);
        if (percent != expected.last())
            expected.append(percent);
    }
    expected.append(100);
    QList<int> received;
    for (const QList<QVariant> &signal : spy)
        received.append(signal.at(0).toInt());
    QCOMPARE(received, expected);
    // One writer call per block, the last holding the remainder.
    QCOMPARE(writer.blocks.size(), int((total + 1023) / 1024));
    QCOMPARE(quint64(writer.blocks.last()), total - quint64(writer.blocks.size() - 1) * 1024);
}

void TestChakraMusic::blocks_data()
{
    QTest::addColumn<bool>("mono");
    QTest::addColumn<int>("lastStart");
    QTest::addColumn<QList<int>>("blocks");
    QTest::newRow("2048 values") << false << 2048 << QList<int> { 1024, 1024 };
    QTest::newRow("2049 values") << true << 2049 << QList<int> { 1024, 1024, 1 };
    QTest::newRow("nothing to write") << false << 0 << QList<int> {};
}

void TestChakraMusic::blocks()
{
    QFETCH(bool, mono);
    QFETCH(int, lastStart);
    QFETCH(QList<int>, blocks);
    // Phases shorter than any sample: every track is empty and the piece is silence up to the
    // last entry.
    const QString sample = mono ? m_monoSilent : m_silent;
    std::array<ChakraMusicParams, 7> params = records(sample, sample);
    ChakraSample probe;
    probe.loadSample(sample);
    for (ChakraMusicParams &record : params)
        record.startTime = 0.0f;
    params[6].startTime = startTimeFor(probe, lastStart);

    RecordingWriter writer;
    ChakraMusic music;
    QSignalSpy spy(&music, &ChakraMusic::progress);
    QVERIFY(music.generateMusicFile(&writer, params.data(), 5.0, 0.1, 0.001f, 0.001f));
    QCOMPARE(writer.blocks, blocks);
    QCOMPARE(int(writer.values.size()), lastStart);
    QVERIFY(std::all_of(writer.values.begin(), writer.values.end(), [](short v) { return v == 0; }));
    QCOMPARE(spy.first().at(0).toInt(), 0);
    QCOMPARE(spy.last().at(0).toInt(), 100);
    if (lastStart == 0)
        QCOMPARE(spy.size(), 2);
}

void TestChakraMusic::clipping_data()
{
    QTest::addColumn<float>("level");
    QTest::addColumn<int>("expected");
    QTest::newRow("above 1.0") << 0.9f << 32767;
    QTest::newRow("below -1.0") << -0.9f << -32768;
}

void TestChakraMusic::clipping()
{
    QFETCH(float, level);
    QFETCH(int, expected);
    const QString loud = makeSample(QStringLiteral("loud.wav"), 2, 22050, [=](int, int) { return level; });
    std::array<ChakraMusicParams, 7> params = records(loud, loud);
    RecordingWriter writer;
    ChakraMusic music;
    QVERIFY(music.generateMusicFile(&writer, params.data(), 0.0, 0.0, 1.0f, 1.0f));
    // Once all seven play, seven times 0.9 is far outside the 16-bit range.
    const size_t middle = writer.values.size() / 2;
    QCOMPARE(int(writer.values[middle]), expected);
    QCOMPARE(int(writer.values[middle + 1]), expected);
}

void TestChakraMusic::limitsBeforeTheLastEntry_data()
{
    QTest::addColumn<float>("firstLength");
    QTest::addColumn<float>("secondLength");
    QTest::addColumn<bool>("silent");
    // The last chakra enters at 1 s: a phase shorter than that has a limit below zero.
    QTest::newRow("first phase over before the last entry") << 0.0f << 3.0f << false;
    QTest::newRow("second phase over before the last entry") << 3.0f << 0.2f << false;
    QTest::newRow("both over: nothing is written") << 0.0f << 0.0f << true;
}

void TestChakraMusic::limitsBeforeTheLastEntry()
{
    QFETCH(float, firstLength);
    QFETCH(float, secondLength);
    QFETCH(bool, silent);
    std::array<ChakraMusicParams, 7> params = records(m_tone, m_silent);
    params[0].level = 2.0;
    params[0].pitch = 0.2;
    params[6].startTime = 1.0f;

    RecordingWriter writer;
    ChakraMusic music;
    QSignalSpy spy(&music, &ChakraMusic::progress);
    QVERIFY(music.generateMusicFile(&writer, params.data(), 5.0, 0.1, firstLength, secondLength));
    QVERIFY(m_dialogs->handler->messageRequests.isEmpty());
    QCOMPARE(params[6].startOffset, 88200);

    // Each length is the limit less its remainder by the sample's size, the remainder taking the
    // limit's sign: below zero a track plays nothing and the plain track after it starts earlier.
    const int firstLimit = int(firstLength * 44100.0f * 2.0f - 88200.0f);
    const int secondLimit = int(secondLength * 44100.0f * 2.0f - 88200.0f);
    struct Track
    {
        std::unique_ptr<ChakraSample> sample;
        int start;
        int length;
    };
    std::vector<Track> tracks;
    qint64 total = 0;
    for (const ChakraMusicParams &chakra : params) {
        auto shifted = std::make_unique<ChakraSample>();
        shifted->loadAndProcess(chakra.sampleFile, chakra.pitch * 5.0,
                                float((chakra.level - 1.0) * 0.1 + 1.0));
        auto plain = std::make_unique<ChakraSample>();
        plain->loadAndProcess(chakra.sampleFile, 0.0, 1.0f);
        const int shiftedLength = firstLimit - firstLimit % shifted->size();
        const int plainLength = secondLimit - secondLimit % plain->size();
        total = std::max(total, qint64(chakra.startOffset) + shiftedLength + plainLength);
        tracks.push_back({ std::move(shifted), chakra.startOffset, shiftedLength });
        tracks.push_back({ std::move(plain), chakra.startOffset + shiftedLength, plainLength });
    }
    QCOMPARE(int(writer.values.size()), int(total));
    QCOMPARE(writer.values.empty(), silent);
    for (int p = 0; p < int(total); ++p) {
        float sum = 0.0f;
        for (const Track &track : tracks)
            sum = sum + track.sample->value(p, track.start, track.length);
        if (writer.values[size_t(p)] != expectedOutput(sum))
            QFAIL(qPrintable(QStringLiteral("value %1: %2, expected %3")
                                 .arg(p)
                                 .arg(writer.values[size_t(p)])
                                 .arg(expectedOutput(sum))));
    }
    if (silent)
        QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.first().at(0).toInt(), 0);
    QCOMPARE(spy.last().at(0).toInt(), 100);
}

void TestChakraMusic::sampleFailures_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("error");
    // The locale's 8-bit encoding the program runs under (empty: the test's own, UTF-8).
    QTest::addColumn<QByteArray>("localEncoding");
    const QString notWav = m_dir.filePath(QStringLiteral("notwav.wav"));
    QFile text(notWav);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("this is no sound");
    text.close();
    QTest::newRow("not a WAV file") << notWav << QStringLiteral("Input file is corrupt or not a WAV file")
                                    << QByteArray();
    const QString missing = m_dir.filePath(QStringLiteral("missing.wav"));
    QTest::newRow("missing") << missing
                             << QStringLiteral("Error : Unable to open file \"%1\" for reading.").arg(missing)
                             << QByteArray();
    // The name comes back as the user wrote it, in any script.
    const QString missingNamed = m_dir.filePath(QStringLiteral("Звук ψ 音.wav"));
    QTest::newRow("missing, a name beyond Latin-1")
        << missingNamed << QStringLiteral("Error : Unable to open file \"%1\" for reading.").arg(missingNamed)
        << QByteArray();
    // Also in the log when the user's locale has an 8-bit encoding of its own.
    const QString missingCyrillic = m_dir.filePath(QStringLiteral("Звук.wav"));
    QTest::newRow("missing, a Cyrillic name, Latin-1 locale")
        << missingCyrillic
        << QStringLiteral("Error : Unable to open file \"%1\" for reading.").arg(missingCyrillic)
        << QByteArray("ISO-8859-1");
    QTest::newRow("missing, a Cyrillic name, KOI8-R locale")
        << missingCyrillic
        << QStringLiteral("Error : Unable to open file \"%1\" for reading.").arg(missingCyrillic)
        << QByteArray("KOI8-R");
    const QString noChannels
        = makeSample(QStringLiteral("nochannels.wav"), 0, 0, [](int, int) { return 0.0f; });
    QTest::newRow("no channels") << noChannels
                                 << QStringLiteral("Unsupported WAV format: 0 channels at 44100 Hz.")
                                 << QByteArray();
    // SoundTouch's filter asserts on 16 channels: refused, not passed on.
    const QString sixteen
        = makeSample(QStringLiteral("sixteen.wav"), 16, 8000, [](int, int) { return 0.25f; });
    QTest::newRow("16 channels") << sixteen
                                 << QStringLiteral("Unsupported WAV format: 16 channels at 44100 Hz.")
                                 << QByteArray();
}

void TestChakraMusic::sampleFailures()
{
    QFETCH(QString, sample);
    QFETCH(QString, error);
    QFETCH(QByteArray, localEncoding);
    QTextCodec *const testEncoding = QTextCodec::codecForLocale();
    const auto encodingBack = qScopeGuard([testEncoding] { QTextCodec::setCodecForLocale(testEncoding); });
    if (!localEncoding.isEmpty()) {
        QTextCodec *encoding = QTextCodec::codecForName(localEncoding);
        QVERIFY2(encoding, localEncoding.constData());
        QTextCodec::setCodecForLocale(encoding);
    }
    // First where a sample that reaches the audio library cannot stop the test program.
    if (error.startsWith(QLatin1String("Unsupported WAV format")))
        QCOMPARE(outcomeInChild(sample), QStringLiteral("refused: ") + error);
    std::array<ChakraMusicParams, 7> params = records(m_tone, m_silent);
    params[3].sampleFile = sample;
    const QString output = m_dir.filePath(QStringLiteral("failed.wav"));

    ChakraMusic music;
    QSignalSpy spy(&music, &ChakraMusic::progress);
    music.generateMusic(params.data(), 5.0, 0.1, 1.0f, 1.0f, output, false);

    QCOMPARE(m_dialogs->handler->messageRequests.size(), 1);
    const MessageRequest &message = m_dialogs->handler->messageRequests.first();
    QCOMPARE(message.kind, MessageRequest::Warning);
    QCOMPARE(message.title, QStringLiteral("Application"));
    QCOMPARE(message.text, error);
    QCOMPARE(message.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(message.parent.isNull());
    QVERIFY2(DebugLogger::instance()->lastLogLines(2).contains(error),
             qPrintable(DebugLogger::instance()->lastLogLines(2)));
    // Started, never finished.
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().at(0).toInt(), 0);
    // The file was made before the jobs and holds no music.
    QCOMPARE(QFileInfo(output).size(), 44);
}

void TestChakraMusic::firstTrackFailureReported()
{
    // Two chakras fail, the later one first: chakra 5's sample is refused at once, chakra 0's
    // sample is a pipe that only gives its (broken) bytes once a job of chakra 5 has failed. The
    // report names the failure of the first track, not the first failure in time.
    QByteArray header(44, '\0');
    std::memcpy(header.data(), "RIFF", 4);
    qToLittleEndian<quint32>(36, header.data() + 4);
    std::memcpy(header.data() + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, header.data() + 16);
    qToLittleEndian<quint16>(3, header.data() + 20); // floating point: an encoding the reader refuses
    qToLittleEndian<quint16>(2, header.data() + 22);
    qToLittleEndian<quint32>(44100, header.data() + 24);
    qToLittleEndian<quint32>(44100 * 8, header.data() + 28);
    qToLittleEndian<quint16>(8, header.data() + 32);
    qToLittleEndian<quint16>(32, header.data() + 34);
    std::memcpy(header.data() + 36, "data", 4);
    const QString refused = m_dir.filePath(QStringLiteral("floatencoding.wav"));
    QFile file(refused);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(header);
    file.close();
    const QString pipe = m_dir.filePath(QStringLiteral("late.wav"));
    const QByteArray pipeName = QFile::encodeName(pipe);
    QVERIFY(::mkfifo(pipeName.constData(), 0600) == 0);

    const int watch = inotify_init1(IN_CLOEXEC);
    QVERIFY(watch >= 0);
    QVERIFY(inotify_add_watch(watch, QFile::encodeName(refused).constData(), IN_CLOSE_NOWRITE) >= 0);
    std::atomic<bool> done { false };
    std::atomic<bool> refusedFirst { false };
    std::thread feeder([&] {
        // A job closes the refused file as its reader gives up (the two jobs' closes may come
        // as one event).
        alignas(inotify_event) char buffer[4096];
        pollfd ready { watch, POLLIN, 0 };
        if (::poll(&ready, 1, 60000) > 0 && ::read(watch, buffer, sizeof buffer) > 0)
            refusedFirst = true;
        const int out = ::open(pipeName.constData(), O_WRONLY);
        if (out >= 0) {
            [[maybe_unused]] const auto written = ::write(out, "this is no sound", 16);
            ::close(out);
        }
        // A reader that opens the pipe after that gets its end at once rather than waiting.
        while (!done) {
            const int again = ::open(pipeName.constData(), O_WRONLY | O_NONBLOCK);
            if (again >= 0)
                ::close(again);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });

    // Both jobs of chakra 0 wait on the pipe: the others need threads of their own meanwhile.
    QThreadPool *pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(std::max(threads, 4));
    std::array<ChakraMusicParams, 7> params = records(pipe, m_silent);
    params[5].sampleFile = refused;
    RecordingWriter writer;
    ChakraMusic music;
    QSignalSpy failed(&music, &ChakraMusic::failed);
    const bool written = music.generateMusicFile(&writer, params.data(), 5.0, 0.1, 1.0f, 1.0f);
    done = true;
    feeder.join();
    ::close(watch);
    pool->setMaxThreadCount(threads);

    QVERIFY(!written);
    QVERIFY(refusedFirst);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(m_dialogs->handler->messageRequests.size(), 1);
    QCOMPARE(m_dialogs->handler->messageRequests.first().text,
             QStringLiteral("Input file is corrupt or not a WAV file"));
    QVERIFY(writer.values.empty());
}

void TestChakraMusic::sampleRates_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("error");
    // A slow sample is only short; it is taken as it is.
    QTest::newRow("0 Hz") << 0 << QString();
    QTest::newRow("8 Hz") << 8 << QString();
    QTest::newRow("999 Hz") << 999 << QString();
    QTest::newRow("192 kHz") << 192000 << QString();
    // The audio library's own refusal, shown as it gives it.
    QTest::newRow("192,001 Hz") << 192001 << QStringLiteral("Error: Excessive samplerate");
    // A rate field beyond 2^31 is read as a negative number.
    QTest::newRow("beyond 2^31") << int(0x80000010u)
                                 << QStringLiteral("Unsupported WAV format: 2 channels at %1 Hz.")
                                        .arg(int(0x80000010u));
}

void TestChakraMusic::sampleRates()
{
    QFETCH(int, rate);
    QFETCH(QString, error);
    const QString file = makeSample(QStringLiteral("rate%1.wav").arg(uint(rate)), 2, 4000,
                                    [](int i, int c) { return 0.2f * float(std::sin(0.02 * (c + 1) * i)); },
                                    rate);
    QCOMPARE(outcomeInChild(file), error.isEmpty() ? QStringLiteral("accepted") : QStringLiteral("refused: ") + error);
    ChakraSample sample;
    QString thrown;
    try {
        sample.loadAndProcess(file, 2.0, 1.0f);
    } catch (const std::runtime_error &e) {
        thrown = QString::fromStdString(e.what());
    }
    QCOMPARE(thrown, error);
    QCOMPARE(sample.sampleRate(), rate);
    if (error.isEmpty())
        QVERIFY2(sample.size() > 0, qPrintable(QString::number(sample.size())));
    else
        QCOMPARE(sample.size(), 0);
}

void TestChakraMusic::channelLimit_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("error");
    QTest::newRow("15 channels, the most taken") << 15 << QString();
    QTest::newRow("16 channels") << 16 << QStringLiteral("Unsupported WAV format: 16 channels at 44100 Hz.");
    QTest::newRow("24 channels") << 24 << QStringLiteral("Unsupported WAV format: 24 channels at 44100 Hz.");
}

void TestChakraMusic::channelLimit()
{
    QFETCH(int, channels);
    QFETCH(QString, error);
    QCOMPARE(ChakraSample::MaxChannels, 15);
    // Each channel its own tone, so that a lost or mixed-up channel shows.
    const int frames = 8000;
    const QString file = makeSample(QStringLiteral("channels%1.wav").arg(channels), channels, frames,
                                    [](int i, int c) { return 0.2f * float(std::sin(0.01 * (c + 1) * i)); });
    // A refusal is checked first in a child: a limit moved past what the audio library takes
    // must fail here, not stop the test program.
    if (!error.isEmpty())
        QCOMPARE(outcomeInChild(file), QStringLiteral("refused: ") + error);
    ChakraSample sample;
    QString thrown;
    try {
        // A shifted pitch runs the anti-alias filter, which the channel limit is there for.
        sample.loadAndProcess(file, 2.0, 1.0f);
    } catch (const std::runtime_error &e) {
        thrown = QString::fromStdString(e.what());
    }
    QCOMPARE(thrown, error);
    QCOMPARE(sample.channels(), channels);
    if (!error.isEmpty()) {
        QCOMPARE(sample.size(), 0);
        return;
    }
    QCOMPARE(sample.size() % channels, 0);
    // Pitch shifting keeps the length within a few blocks.
    QVERIFY2(sample.size() / channels > frames / 2, qPrintable(QString::number(sample.size())));
    for (int c = 0; c < channels; ++c) {
        double energy = 0;
        for (int i = c; i < sample.size(); i += channels)
            energy += double(sample.data()[i]) * double(sample.data()[i]);
        QVERIFY2(energy > 0.0, qPrintable(QStringLiteral("channel %1 is silent").arg(c)));
    }
}

void TestChakraMusic::unwritableOutputReported()
{
    std::array<ChakraMusicParams, 7> params = records(m_tone, m_silent);
    const QString output = m_dir.filePath(QStringLiteral("no/such/folder/music.mp3"));
    ChakraMusic music;
    QSignalSpy spy(&music, &ChakraMusic::progress);
    music.generateMusic(params.data(), 5.0, 0.1, 1.0f, 1.0f, output, true);
    QCOMPARE(m_dialogs->handler->messageRequests.size(), 1);
    QCOMPARE(m_dialogs->handler->messageRequests.first().text,
             QStringLiteral("Error : Unable to open file \"%1\" for writing.").arg(output));
    QVERIFY(!spy.contains(QVariantList { 100 }));

    const QString named = m_dir.filePath(QStringLiteral("нет/папки/музыка.mp3"));
    music.generateMusic(params.data(), 5.0, 0.1, 1.0f, 1.0f, named, true);
    QCOMPARE(m_dialogs->handler->messageRequests.size(), 2);
    QCOMPARE(m_dialogs->handler->messageRequests.last().text,
             QStringLiteral("Error : Unable to open file \"%1\" for writing.").arg(named));
    m_dialogs->handler->messageRequests.removeLast();

    // A device that takes no bytes fails while the music is written.
    music.generateMusic(params.data(), 5.0, 0.1, 1.0f, 1.0f, QStringLiteral("/dev/full"), true);
    QCOMPARE(m_dialogs->handler->messageRequests.size(), 2);
    QCOMPARE(m_dialogs->handler->messageRequests.last().text,
             QStringLiteral("Error while writing to an MP3 file."));
    QVERIFY(!spy.contains(QVariantList { 100 }));
}

void TestChakraMusic::unwritableNamedOutput_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("mp3");
    // The locale's 8-bit encoding the program runs under (empty: the test's own, UTF-8).
    QTest::addColumn<QByteArray>("localEncoding");

    // A plain file where the folder should be: no one may create a file in it, not even root.
    const QString blocked = m_dir.filePath(QStringLiteral("blocked"));
    QFile blocker(blocked);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString missing = m_dir.filePath(QStringLiteral("no such folder"));
    const struct
    {
        const char *script;
        QString name;
    } names[] = { { "Cyrillic", QStringLiteral("Музыка чакр") },
                  { "Greek", QStringLiteral("Μουσική") },
                  { "Chinese", QStringLiteral("脉轮音乐") } };
    const QByteArray encodings[] = { QByteArray(), QByteArray("ISO-8859-1"), QByteArray("KOI8-R") };
    for (bool mp3 : { false, true }) {
        const QString suffix = QLatin1String(mp3 ? ".mp3" : ".wav");
        for (const QByteArray &encoding : encodings) {
            const QByteArray locale = encoding.isEmpty() ? QByteArray("UTF-8") : encoding;
            for (const auto &name : names)
                QTest::addRow("%s, %s name, %s locale", mp3 ? "MP3" : "WAV", name.script, locale.constData())
                    << blocked + QLatin1Char('/') + name.name + suffix << mp3 << encoding;
            QTest::addRow("%s, Cyrillic name in a missing folder, %s locale", mp3 ? "MP3" : "WAV",
                          locale.constData())
                << missing + QStringLiteral("/Звук") + suffix << mp3 << encoding;
        }
    }
}

// A destination that cannot be created is named in the warning and in the log exactly as the user
// wrote it, whatever the locale's 8-bit encoding; no music is made.
void TestChakraMusic::unwritableNamedOutput()
{
    QFETCH(QString, output);
    QFETCH(bool, mp3);
    QFETCH(QByteArray, localEncoding);
    if (!localEncoding.isEmpty())
        QVERIFY2(QTextCodec::codecForName(localEncoding), localEncoding.constData());
    const LocalEncoding encoding(localEncoding);

    std::array<ChakraMusicParams, 7> params = records(m_tone, m_silent);
    ChakraMusic music;
    QSignalSpy progress(&music, &ChakraMusic::progress);
    QSignalSpy failed(&music, &ChakraMusic::failed);
    QVERIFY(!music.generateMusic(params.data(), 5.0, 0.1, 1.0f, 1.0f, output, mp3));

    const QString error = QStringLiteral("Error : Unable to open file \"%1\" for writing.").arg(output);
    QCOMPARE(m_dialogs->handler->messageRequests.size(), 1);
    QCOMPARE(m_dialogs->handler->messageRequests.first().text, error);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().at(0).toString(), error);
    QVERIFY2(DebugLogger::instance()->lastLogLines(2).contains(error),
             qPrintable(DebugLogger::instance()->lastLogLines(2)));
    QVERIFY(progress.isEmpty());
}

void TestChakraMusic::outputOpenedByTheLocalName_data()
{
    QTest::addColumn<bool>("mp3");
    QTest::addColumn<QByteArray>("localEncoding");
    QTest::newRow("WAV, UTF-8 locale") << false << QByteArray("UTF-8");
    QTest::newRow("WAV, KOI8-R locale") << false << QByteArray("KOI8-R");
    QTest::newRow("MP3, UTF-8 locale") << true << QByteArray("UTF-8");
    QTest::newRow("MP3, KOI8-R locale") << true << QByteArray("KOI8-R");
}

// The writers create the file under the name's bytes in the locale's encoding, as every other
// file of the program is named on disk.
void TestChakraMusic::outputOpenedByTheLocalName()
{
    QFETCH(bool, mp3);
    QFETCH(QByteArray, localEncoding);
    QTextCodec *codec = QTextCodec::codecForName(localEncoding);
    QVERIFY2(codec, localEncoding.constData());
    const QString folder
        = m_dir.filePath(QStringLiteral("local-%1-%2")
                             .arg(QString::fromLatin1(localEncoding), QLatin1String(mp3 ? "mp3" : "wav")));
    QVERIFY(QDir().mkpath(folder));
    const QString output = folder + QStringLiteral("/Звук") + QLatin1String(mp3 ? ".mp3" : ".wav");
    const QByteArray onDisk = folder.toUtf8() + '/' + codec->fromUnicode(output.mid(folder.size() + 1));

    {
        const LocalEncoding encoding(localEncoding);
        std::array<ChakraMusicParams, 7> params = records(m_tone, m_silent);
        ChakraMusic music;
        QVERIFY(music.generateMusic(params.data(), 5.0, 0.1, 0.5f, 0.5f, output, mp3));
    }
    QVERIFY(m_dialogs->handler->messageRequests.isEmpty());
    // Looked up by its bytes: the test's own encoding may not read them back as the name.
    struct stat info;
    QVERIFY2(::stat(onDisk.constData(), &info) == 0, onDisk.toHex().constData());
    QVERIFY(info.st_size > 44);
    const QByteArray utf8 = output.toUtf8();
    if (utf8 != onDisk)
        QVERIFY(::stat(utf8.constData(), &info) != 0);
}

void TestChakraMusic::byteArrayWav()
{
    std::array<ChakraMusicParams, 7> params = records(m_tone, m_silent);
    QByteArray data("replaced");
    RecordingWriter reference;
    ChakraMusic music;
    std::array<ChakraMusicParams, 7> copy = params;
    music.generateMusicFile(&reference, copy.data(), 5.0, 0.1, 0.5f, 0.5f);
    music.generateMusic(params.data(), 5.0, 0.1, 0.5f, 0.5f, &data, false);
    QCOMPARE(data.size(), 44 + 2 * int(reference.values.size()));
    QVERIFY(data.startsWith("RIFF"));
    QCOMPARE(qFromLittleEndian<quint32>(data.constData() + 40), quint32(2 * reference.values.size()));
    QCOMPARE(QByteArray::fromRawData(data.constData() + 44, data.size() - 44),
             QByteArray::fromRawData(reinterpret_cast<const char *>(reference.values.data()),
                                     int(2 * reference.values.size())));
}

void TestChakraMusic::mp3File()
{
    std::array<ChakraMusicParams, 7> params = records(m_tone, m_silent);
    const QString output = m_dir.filePath(QStringLiteral("piece.mp3"));
    ChakraMusic music;
    QSignalSpy spy(&music, &ChakraMusic::progress);
    music.generateMusic(params.data(), 5.0, 0.1, 1.0f, 1.0f, output, true);
    QVERIFY(m_dialogs->handler->messageRequests.isEmpty());
    QCOMPARE(spy.last().at(0).toInt(), 100);
    QFile file(output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // About 1.4 s at 256 kbit/s.
    QVERIFY2(file.size() > 30000, qPrintable(QString::number(file.size())));
}

void TestChakraMusic::jobOnItsOwnThread()
{
    const QString output = m_dir.filePath(QStringLiteral("job.wav"));
    ChakraMusicJob job(records(m_tone, m_silent), 5.0, 0.1, 20.0f, 20.0f, output, false);
    QSignalSpy progress(&job, &ChakraMusicJob::progress);
    QSignalSpy finished(&job, &ChakraMusicJob::finished);
    // Progress is delivered to the job's thread, the generation runs on another.
    QSet<QThread *> threads;
    connect(&job, &ChakraMusicJob::progress, this, [&threads] { threads << QThread::currentThread(); });
    job.start();
    QVERIFY(job.isRunning());
    job.start();
    QVERIFY(finished.wait(120000));
    QVERIFY(!job.isRunning());
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first(), (QVariantList { true, QString() }));
    QCOMPARE(threads, QSet<QThread *> { QThread::currentThread() });
    QCOMPARE(progress.first().at(0).toInt(), 0);
    QCOMPARE(progress.last().at(0).toInt(), 100);
    QVERIFY(m_dialogs->handler->messageRequests.isEmpty());
    // Twenty seconds of each phase, the entries delayed by up to 0.3 s.
    WavInFile written(QFile::encodeName(output).constData());
    QVERIFY2(written.getNumSamples() > 39u * 44100u, qPrintable(QString::number(written.getNumSamples())));
}

void TestChakraMusic::jobFailureComesBackAsText()
{
    std::array<ChakraMusicParams, 7> params = records(m_tone, m_silent);
    params[2].sampleFile = m_dir.filePath(QStringLiteral("missing.wav"));
    const QString output = m_dir.filePath(QStringLiteral("jobfailed.wav"));
    ChakraMusicJob job(params, 5.0, 0.1, 1.0f, 1.0f, output, false);
    QSignalSpy finished(&job, &ChakraMusicJob::finished);
    job.start();
    QVERIFY(finished.wait(60000));
    // No dialog from the job's thread; the text comes back with finished(). The file stays with
    // what was written: the header of a piece without music.
    QVERIFY(m_dialogs->handler->messageRequests.isEmpty());
    QCOMPARE(finished.first().at(0).toBool(), false);
    QCOMPARE(finished.first().at(1).toString(),
             QStringLiteral("Error : Unable to open file \"%1\" for reading.").arg(params[2].sampleFile));
    QCOMPARE(QFileInfo(output).size(), 44);
}

void TestChakraMusic::jobCancelledKeepsWhatWasWritten_data()
{
    QTest::addColumn<bool>("destroy");
    QTest::newRow("cancel") << false;
    QTest::newRow("destroyed while running") << true;
}

void TestChakraMusic::jobCancelledKeepsWhatWasWritten()
{
    QFETCH(bool, destroy);
    const QString output = m_dir.filePath(QStringLiteral("cancelled.mp3"));
    auto job
        = std::make_unique<ChakraMusicJob>(records(m_tone, m_silent), 5.0, 0.1, 600.0f, 600.0f, output, true);
    QSignalSpy progress(job.get(), &ChakraMusicJob::progress);
    QSignalSpy finished(job.get(), &ChakraMusicJob::finished);
    job->start();
    // Cancelled while the mixing writes the file.
    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && QFileInfo(output).size() > 0, 60000);
    if (destroy) {
        job.reset();
    } else {
        job->cancel();
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.first(), (QVariantList { false, QString() }));
    }
    // The music made until the cancel stays, closed as a whole file.
    QVERIFY2(QFileInfo(output).size() > 0, qPrintable(QString::number(QFileInfo(output).size())));
    QVERIFY(m_dialogs->handler->messageRequests.isEmpty());
    QVERIFY(!progress.contains(QVariantList { 100 }));
}

QTEST_MAIN(TestChakraMusic)
#include "tst_chakramusic.moc"
