#pragma once

// Writes the grey capture images of a recording as a time-lapse video: one H.264 track (libx264,
// yuv420p, limited range, BT.601 tags) in a QuickTime movie, no sound. Frame k is presented at
// k × frameValue / timeScale seconds. Odd widths and heights are padded to even ones by repeating
// the last column and row, as 4:2:0 video needs even sizes.
//
// The movie is fragmented (an empty header, then one fragment per frame, flushed to disk as each
// frame is added), so a program that dies during a recording leaves a movie holding every frame
// added so far; end() writes the closing index. Everything runs synchronously on the caller's
// thread: nothing waits for the writer.

#include <QObject>
#include <QString>

#include <memory>

class VideoEncoder : public QObject
{
    Q_OBJECT

public:
    explicit VideoEncoder(QObject *parent = nullptr);
    // Finishes a video that is still open, as end() does.
    ~VideoEncoder() override;

    // Replaces any file at fileName with a new video of width × height frames lasting
    // frameValue / timeScale seconds each. False (and nothing left open) when the sizes or the
    // timing are not positive, the file cannot be written or the encoder cannot be set up.
    bool start(const QString &fileName, int frameValue, int timeScale, int width, int height);
    // Appends one frame from width × height grey bytes, rows one after another without padding.
    // False before start(), after end(), or when the frame cannot be encoded or written.
    bool addFrame(const char *grey);
    // Finishes the file. True when nothing was open or the file was completed; false (and logged)
    // when the last frames or the closing index could not be written.
    bool end();

    static QString extension();

    bool isStarted() const { return m_started; }
    QString fileName() const { return m_fileName; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // The frames written since start().
    qint64 frameCount() const { return m_nextPts; }
    // The reason of the last failure of start(), addFrame() or end(), in words.
    QString errorString() const { return m_error; }

private:
    struct Private;

    bool fail(const QString &what, int code);
    bool writePackets(bool flush);
    void release();

    std::unique_ptr<Private> d;
    QString m_fileName;
    QString m_error;
    int m_width = 0;
    int m_height = 0;
    int m_frameValue = 1;
    int m_timeScale = 1;
    qint64 m_nextPts = 0;
    bool m_started = false;
};
