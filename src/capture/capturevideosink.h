#pragma once

// Where the scan controller writes the capture video of an environment recording: the three
// operations of a video writer and its file extension. The H.264 writer (EncoderVideoSink) is the
// default; tests put a recorder here. Without a sink, a recording asked to make a video logs that
// it cannot and goes on without one.

#include <QString>

class CaptureVideoSink
{
public:
    virtual ~CaptureVideoSink() = default;
    // A new video of width × height grey frames, each lasting frameValue / timeScale seconds.
    virtual bool start(const QString &fileName, int frameValue, int timeScale, int width, int height) = 0;
    // One frame of width × height grey bytes, rows without padding.
    virtual bool addFrame(const char *grey) = 0;
    virtual bool end() = 0;
    virtual QString extension() const = 0;
};
