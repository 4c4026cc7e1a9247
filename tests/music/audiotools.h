#pragma once

// The outside programs that judge the music tests' files (ffprobe, ffmpeg, sox, python3), and the
// checks of an MP3 file the writers made. The checks fail the calling test function through
// QVERIFY; the caller looks at QTest::currentTestFailed() before going on.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtTest>

namespace audiotools {

// The program's standard output and error; a text that says why when it is not installed or does
// not end in time.
inline QString run(const QString &program, const QStringList &arguments, int timeoutMs = 60000)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return QStringLiteral("missing program ") + program;
    QProcess process;
    process.start(path, arguments);
    if (!process.waitForFinished(timeoutMs))
        return QStringLiteral("timeout");
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

// Checks with ffprobe that the file's first stream is the writer's MP3 (44.1 kHz, two channels,
// 256 kbit/s); `duration` receives the file's length in seconds.
inline void checkWriterMp3(const QString &path, double &duration)
{
    const QString probe
        = run(QStringLiteral("ffprobe"),
              { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_streams"),
                QStringLiteral("-show_format"), QStringLiteral("-of"), QStringLiteral("json"), path });
    const QJsonObject json = QJsonDocument::fromJson(probe.toUtf8()).object();
    const QJsonObject stream = json.value(QStringLiteral("streams")).toArray().first().toObject();
    QVERIFY2(!stream.isEmpty(), qPrintable(probe));
    QCOMPARE(stream.value(QStringLiteral("codec_name")).toString(), QStringLiteral("mp3"));
    QCOMPARE(stream.value(QStringLiteral("sample_rate")).toString(), QStringLiteral("44100"));
    QCOMPARE(stream.value(QStringLiteral("channels")).toInt(), 2);
    QCOMPARE(stream.value(QStringLiteral("bit_rate")).toString(), QStringLiteral("256000"));
    duration = json.value(QStringLiteral("format"))
                   .toObject()
                   .value(QStringLiteral("duration"))
                   .toString()
                   .toDouble();
}

// The decoded file's level in dB as ffmpeg's volume detector reports it; `measure` is
// "max_volume" or "mean_volume".
inline void detectVolume(const QString &path, const QString &measure, double &level, int timeoutMs = 60000)
{
    const QString volume = run(QStringLiteral("ffmpeg"),
                               { QStringLiteral("-v"), QStringLiteral("info"), QStringLiteral("-i"), path,
                                 QStringLiteral("-af"), QStringLiteral("volumedetect"), QStringLiteral("-f"),
                                 QStringLiteral("null"), QStringLiteral("-") },
                               timeoutMs);
    const QRegularExpressionMatch match
        = QRegularExpression(measure + QStringLiteral(": (-?[0-9.]+) dB")).match(volume);
    QVERIFY2(match.hasMatch(), qPrintable(volume));
    level = match.captured(1).toDouble();
}

} // namespace audiotools
