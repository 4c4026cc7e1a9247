#pragma once

// The capture video sink the scan controller uses by default: the H.264 QuickTime writer.

#include "capturevideosink.h"

#include <memory>

class VideoEncoder;

class EncoderVideoSink : public CaptureVideoSink
{
public:
    EncoderVideoSink();
    ~EncoderVideoSink() override;

    bool start(const QString &fileName, int frameValue, int timeScale, int width, int height) override;
    bool addFrame(const char *grey) override;
    bool end() override;
    QString extension() const override;

    VideoEncoder *encoder() const { return m_encoder.get(); }

private:
    std::unique_ptr<VideoEncoder> m_encoder;
};
