// The capture video writer and the frame exporter, checked with the outside tools ffprobe and
// ImageMagick's identify; a child process killed in the middle of a recording shows what a crash
// leaves behind.

#include "debuglogger.h"
#include "videodecoder.h"
#include "videoencoder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>

namespace {

// A grey test frame whose value grows with the frame number and with x, so frames differ.
QByteArray greyFrame(int width, int height, int index)
{
    QByteArray grey(width * height, '\0');
    // Each frame starts 40 higher than the one before and rises by 100 from left to right. With
    // width 321, frame 2 runs from 80 to 180; frame 5 starts at 200, wraps at 256 and ends at 44.
    // The qMax() keeps a one pixel wide frame from dividing by zero.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            grey[y * width + x] = char((index * 40 + (x * 100) / qMax(1, width - 1)) % 256);
    return grey;
}

QByteArray flatFrame(int width, int height, int value)
{
    return QByteArray(width * height, char(value));
}

struct Probe
{
    QString format;
    QString codec;
    QString pixelFormat;
    int width = 0;
    int height = 0;
    // Stays -1 when ffprobe fails or gives no count, so it cannot be mistaken for an empty
    // recording.
    int frames = -1;
    QString frameRate;
    QString averageRate;
    QString error;
};

Probe probe(const QString &file)
{
    Probe result;
    QProcess ffprobe;
    // With -count_frames ffprobe decodes the stream and counts what it could read, instead of
    // repeating a number stored in the file. The result is nb_read_frames below.
    ffprobe.start(
        QStringLiteral("ffprobe"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
          QStringLiteral("-select_streams"), QStringLiteral("v:0"), QStringLiteral("-show_entries"),
          QStringLiteral("stream=codec_name,pix_fmt,width,height,nb_read_frames,r_frame_rate,avg_frame_"
                         "rate:format=format_name"),
          QStringLiteral("-of"), QStringLiteral("json"), file });
    if (!ffprobe.waitForFinished(60000) || ffprobe.exitCode() != 0) {
        result.error = QString::fromUtf8(ffprobe.readAllStandardError());
        return result;
    }
    // Messages are kept after a successful exit too: with -v error, text here means ffprobe met a
    // problem but carried on. writesMovie() demands that there is none.
    result.error = QString::fromUtf8(ffprobe.readAllStandardError());
    const QJsonObject root = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
    result.format = root.value("format").toObject().value("format_name").toString();
    const QJsonObject stream = root.value("streams").toArray().first().toObject();
    result.codec = stream.value("codec_name").toString();
    result.pixelFormat = stream.value("pix_fmt").toString();
    result.width = stream.value("width").toInt();
    result.height = stream.value("height").toInt();
    result.frames = stream.value("nb_read_frames").toString(QStringLiteral("-1")).toInt();
    result.frameRate = stream.value("r_frame_rate").toString();
    result.averageRate = stream.value("avg_frame_rate").toString();
    return result;
}

// identify's "width height" of every picture it is given, one line each.
QStringList identifySizes(const QStringList &files)
{
    QProcess identify;
    // The doubled backslash hands the two characters \n to identify, which turns them into a line
    // break after each picture. A line reads "JPEG 82 62", the format first.
    identify.start(QStringLiteral("identify"),
                   QStringList { QStringLiteral("-format"), QStringLiteral("%m %w %h\\n") } + files);
    // The error text takes the place of the sizes, so the caller's comparison fails and prints it.
    if (!identify.waitForFinished(60000) || identify.exitCode() != 0)
        return { QString::fromUtf8(identify.readAllStandardError()) };
    return QString::fromUtf8(identify.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// Writes a rate as ffprobe does, as a fraction in lowest terms: 25 and 2 give "25/2", 50 and 2
// would give "25/1".
QString reducedRate(int num, int den)
{
    const int divisor = std::gcd(num, den);
    return QStringLiteral("%1/%2").arg(num / divisor).arg(den / divisor);
}

bool writeVideo(const QString &file, int frameValue, int timeScale, int width, int height, int frames)
{
    VideoEncoder encoder;
    if (!encoder.start(file, frameValue, timeScale, width, height))
        return false;
    for (int i = 0; i < frames; ++i) {
        if (!encoder.addFrame(greyFrame(width, height, i).constData()))
            return false;
    }
    return encoder.end();
}

// The child of the crash test: records frames into argv[2] forever, reporting each on stdout.
int recordUntilKilled(const char *file, int width, int height)
{
    VideoEncoder encoder;
    if (!encoder.start(QString::fromLocal8Bit(file), 1, 1, width, height))
        return 2;
    // The loop is left only through a refused frame or the death of the process, so end() is never
    // reached and the file is never finished in the regular way.
    for (int i = 0;; ++i) {
        if (!encoder.addFrame(greyFrame(width, height, i).constData()))
            return 3;
        // Printed after addFrame() has returned, so a number the parent reads stands for a frame
        // the encoder accepted.
        std::printf("%d\n", i + 1);
        // stdout is a pipe here and is buffered; without the flush the parent would wait for a
        // line that has not left the child.
        std::fflush(stdout);
        // Waits for the parent's go-ahead, so the parent decides when the crash comes.
        if (std::getchar() == EOF)
            std::raise(SIGKILL);
    }
}

} // namespace

class TestVideoEncoder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writesMovie_data();
    void writesMovie();
    void refusesBadInput_data();
    void refusesBadInput();
    void lifecycle();
    void replacesExistingFile();
    void exportsFrames_data();
    void exportsFrames();
    void exportFailures();
    void crashKeepsFrames();

private:
    // Shared by the test functions, so they use different file names. It is removed together with
    // the test object.
    QTemporaryDir m_dir;
};

void TestVideoEncoder::initTestCase()
{
    QVERIFY(m_dir.isValid());
    DebugLogger::instance()->setLogPath(m_dir.filePath(QStringLiteral("logs")));
    QCOMPARE(VideoEncoder::extension(), QStringLiteral("mov"));
}

void TestVideoEncoder::writesMovie_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("frameValue");
    QTest::addColumn<int>("timeScale");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QSize>("size");
    QTest::newRow("640x480, 5 per second") << 640 << 480 << 1 << 5 << 12 << QSize(640, 480);
    QTest::newRow("one per second") << 320 << 240 << 1 << 1 << 3 << QSize(320, 240);
    QTest::newRow("12.5 per second") << 160 << 120 << 2 << 25 << 40 << QSize(160, 120);
    // yuv420p keeps one colour sample for two pixels in each direction, so both sides have to be
    // even: 321x241 becomes 322x242.
    QTest::newRow("odd size padded") << 321 << 241 << 1 << 10 << 5 << QSize(322, 242);
    QTest::newRow("one pixel") << 1 << 1 << 1 << 2 << 2 << QSize(2, 2);
}

void TestVideoEncoder::writesMovie()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, frameValue);
    QFETCH(int, timeScale);
    QFETCH(int, frames);
    QFETCH(QSize, size);
    const QString file = m_dir.filePath(QStringLiteral("movie %1.mov").arg(QTest::currentDataTag()));
    QVERIFY(writeVideo(file, frameValue, timeScale, width, height, frames));
    const Probe result = probe(file);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QVERIFY2(result.format.split(',').contains(QStringLiteral("mov")), qPrintable(result.format));
    QCOMPARE(result.codec, QStringLiteral("h264"));
    QCOMPARE(result.pixelFormat, QStringLiteral("yuv420p"));
    QCOMPARE(QSize(result.width, result.height), size);
    QCOMPARE(result.frames, frames);
    QCOMPARE(result.frameRate, reducedRate(timeScale, frameValue));
    QCOMPARE(result.averageRate, reducedRate(timeScale, frameValue));
}

void TestVideoEncoder::refusesBadInput_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("frameValue");
    QTest::addColumn<int>("timeScale");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Each row spoils one argument and leaves the others valid, so a refusal can be traced to that
    // one.
    QTest::newRow("no width") << "bad.mov" << 1 << 1 << 0 << 10;
    QTest::newRow("negative height") << "bad.mov" << 1 << 1 << 10 << -2;
    QTest::newRow("no frame time") << "bad.mov" << 0 << 1 << 10 << 10;
    QTest::newRow("no time scale") << "bad.mov" << 1 << 0 << 10 << 10;
    QTest::newRow("missing folder") << "missing/bad.mov" << 1 << 1 << 10 << 10;
}

void TestVideoEncoder::refusesBadInput()
{
    QFETCH(QString, file);
    QFETCH(int, frameValue);
    QFETCH(int, timeScale);
    QFETCH(int, width);
    QFETCH(int, height);
    VideoEncoder encoder;
    QVERIFY(!encoder.start(m_dir.filePath(file), frameValue, timeScale, width, height));
    QVERIFY(!encoder.isStarted());
    QVERIFY(!encoder.errorString().isEmpty());
    // A refused start must not leave an empty file behind.
    QVERIFY(!QFile::exists(m_dir.filePath(file)));
    QVERIFY(!encoder.addFrame(flatFrame(10, 10, 0).constData()));
    QVERIFY(encoder.end());
}

void TestVideoEncoder::lifecycle()
{
    const QString file = m_dir.filePath(QStringLiteral("lifecycle.mov"));
    VideoEncoder encoder;
    const QByteArray frame = flatFrame(64, 48, 100);
    QVERIFY(!encoder.addFrame(frame.constData()));
    QVERIFY(!QFile::exists(file));
    QVERIFY(encoder.start(file, 1, 4, 64, 48));
    QVERIFY(encoder.isStarted());
    // A null frame is refused without ending the recording and is not counted: the two frames
    // after it give a count of 2.
    QVERIFY(!encoder.addFrame(nullptr));
    QVERIFY(encoder.addFrame(frame.constData()));
    QVERIFY(encoder.addFrame(frame.constData()));
    QCOMPARE(encoder.frameCount(), 2);
    QVERIFY(encoder.end());
    QVERIFY(!encoder.isStarted());
    // The late addFrame() and the second end() below must not touch the finished file. The second
    // look uses a new QFileInfo, because an existing one may keep the size it read first.
    const qint64 size = QFileInfo(file).size();
    QVERIFY(!encoder.addFrame(frame.constData()));
    QVERIFY(encoder.end());
    QCOMPARE(QFileInfo(file).size(), size);
    QCOMPARE(probe(file).frames, 2);
}

void TestVideoEncoder::replacesExistingFile()
{
    const QString file = m_dir.filePath(QStringLiteral("replaced.mov"));
    // The first recording is longer and narrower than the second, so remains of it would show as
    // extra frames or as width 32.
    QVERIFY(writeVideo(file, 1, 1, 32, 32, 7));
    QCOMPARE(probe(file).frames, 7);
    QVERIFY(writeVideo(file, 1, 1, 48, 32, 2));
    const Probe result = probe(file);
    QCOMPARE(result.frames, 2);
    QCOMPARE(result.width, 48);
}

void TestVideoEncoder::exportsFrames_data()
{
    QTest::addColumn<QString>("base");
    QTest::newRow("plain") << QStringLiteral("three grey");
    // Frame names are the video's name as it is: no place marker in it is filled.
    QTest::newRow("place markers") << QStringLiteral("take %1 of %2");
    QTest::newRow("marker at the end") << QStringLiteral("grey%1");
    QTest::newRow("percent") << QStringLiteral("100% %L1");
}

void TestVideoEncoder::exportsFrames()
{
    QFETCH(QString, base);
    // Three flat frames of known greys, exported into a folder named without a trailing separator.
    const QString file = m_dir.filePath(base + QStringLiteral(".mov"));
    // Both ends of the range and its middle. If the video range of 16 to 235 were not expanded on
    // export, black would come back as 16 and white as 235, both outside the tolerance below.
    const int greys[] = { 0, 128, 255 };
    {
        VideoEncoder encoder;
        QVERIFY(encoder.start(file, 1, 2, 81, 61));
        for (int grey : greys)
            QVERIFY(encoder.addFrame(flatFrame(81, 61, grey).constData()));
        QVERIFY(encoder.end());
    }
    const QString folder = m_dir.filePath(QStringLiteral("frames %1").arg(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    QString error;
    QVERIFY(VideoDecoder::decode(file, folder, &error));
    QVERIFY(error.isEmpty());
    // Sorted by name, so entry i is frame i and can be held against greys[i].
    const QStringList written = QDir(folder).entryList(QDir::Files, QDir::Name);
    QCOMPARE(written, QStringList({ base + "_0.jpg", base + "_1.jpg", base + "_2.jpg" }));
    QStringList paths;
    for (const QString &name : written)
        paths << QDir(folder).filePath(name);
    QCOMPARE(identifySizes(paths), QStringList({ "JPEG 82 62", "JPEG 82 62", "JPEG 82 62" }));
    for (int i = 0; i < 3; ++i) {
        const QImage picture(paths.at(i));
        // The last point is the bottom right pixel of the 82x62 picture. It lies outside the
        // recorded 81x61 pixels, so the padding has to carry the frame's grey as well.
        for (const QPoint &point : { QPoint(0, 0), QPoint(40, 30), QPoint(81, 61) }) {
            const QColor color = picture.pixelColor(point);
            // H.264, the colour conversion and JPEG can each shift a value slightly, so every
            // channel may be off by 3.
            QVERIFY2(qAbs(color.red() - greys[i]) <= 3 && qAbs(color.green() - greys[i]) <= 3
                         && qAbs(color.blue() - greys[i]) <= 3,
                     qPrintable(QStringLiteral("frame %1 at %2,%3: %4")
                                    .arg(i)
                                    .arg(point.x())
                                    .arg(point.y())
                                    .arg(color.name())));
        }
    }
}

void TestVideoEncoder::exportFailures()
{
    const QString folder = m_dir.filePath(QStringLiteral("failures"));
    QVERIFY(QDir().mkpath(folder));
    // Not a video.
    const QString text = m_dir.filePath(QStringLiteral("notes.mov"));
    QFile notes(text);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("these are not frames\n");
    notes.close();
    QString error;
    QVERIFY(!VideoDecoder::decode(text, folder, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!VideoDecoder::decode(m_dir.filePath(QStringLiteral("absent.mov")), folder, &error));
    // A name is a file name, never a protocol of the media library.
    const QString real = m_dir.filePath(QStringLiteral("real.mov"));
    QVERIFY(writeVideo(real, 1, 1, 16, 16, 2));
    // The file behind the prefix is a good video, so this call can fail only if the whole string
    // is not accepted as a name.
    QVERIFY(!VideoDecoder::decode(QStringLiteral("concat:") + real, folder, &error));
    QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
    // Frames that cannot be written are reported, not passed over.
    const QString video = m_dir.filePath(QStringLiteral("unwritable.mov"));
    QVERIFY(writeVideo(video, 1, 1, 16, 16, 2));
    QVERIFY(!VideoDecoder::decode(video, m_dir.filePath(QStringLiteral("no such folder")), &error));
    // The video has two frames, 0 and 1. The message must name the second, so reporting just the
    // first failed frame is not enough.
    QVERIFY2(error.contains(QStringLiteral("unwritable_1.jpg")), qPrintable(error));
    QFile log(DebugLogger::instance()->getLogName());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(
        QString::fromUtf8(log.readAll()).contains(QStringLiteral("Exporting frames of \"%1\"").arg(video)));
}

void TestVideoEncoder::crashKeepsFrames()
{
    const QString file = m_dir.filePath(QStringLiteral("crashed.mov"));
    QProcess child;
    // The child's error output goes straight to the test's own, while its stdout stays readable
    // here for the frame numbers.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--record-until-killed"), file });
    QVERIFY(child.waitForStarted());
    const int recorded = 6;
    for (int i = 1; i <= recorded; ++i) {
        // waitForReadyRead() may return with part of a line, so it is repeated until a whole one
        // has arrived.
        while (!child.canReadLine())
            QVERIFY2(child.waitForReadyRead(60000), "the recording child stopped answering");
        QCOMPARE(child.readLine().trimmed().toInt(), i);
        // The last frame gets no go-ahead: after five line breaks the child has recorded six
        // frames and waits in getchar(), so no seventh can be under way when it is killed.
        if (i < recorded)
            child.write("\n");
    }
    child.kill();
    QVERIFY(child.waitForFinished(60000));
    // A child that gave up by itself with code 2 or 3 would count as a normal exit and fail here.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    const Probe result = probe(file);
    QCOMPARE(result.codec, QStringLiteral("h264"));
    QCOMPARE(QSize(result.width, result.height), QSize(160, 120));
    QCOMPARE(result.frames, recorded);
    const QString folder = m_dir.filePath(QStringLiteral("crashed frames"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(VideoDecoder::decode(file, folder));
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), recorded);
}

int main(int argc, char **argv)
{
    // Handled before qExec() sees the arguments, because Qt Test would reject the flag as an
    // unknown option.
    if (argc == 3 && qstrcmp(argv[1], "--record-until-killed") == 0)
        return recordUntilKilled(argv[2], 160, 120);
    QCoreApplication app(argc, argv);
    TestVideoEncoder test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_videoencoder.moc"
