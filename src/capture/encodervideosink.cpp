/*
 * Hands the sink operations to an owned VideoEncoder and logs the encoder's error text when a
 * video fails to start.
 */
#include "encodervideosink.h"

#include "debuglogger.h"
#include "videoencoder.h"

EncoderVideoSink::EncoderVideoSink()
    : m_encoder(std::make_unique<VideoEncoder>())
{
}

// Defined here, where VideoEncoder is complete, because unique_ptr cannot delete a type that is
// only forward-declared in the header.
EncoderVideoSink::~EncoderVideoSink() = default;

bool EncoderVideoSink::start(const QString &fileName, int frameValue, int timeScale, int width, int height)
{
    if (m_encoder->start(fileName, frameValue, timeScale, width, height))
        return true;
    DebugLogger::instance()->write(QStringLiteral("Video: %1").arg(m_encoder->errorString()));
    return false;
}

bool EncoderVideoSink::addFrame(const char *grey)
{
    return m_encoder->addFrame(grey);
}

bool EncoderVideoSink::end()
{
    return m_encoder->end();
}

QString EncoderVideoSink::extension() const
{
    return VideoEncoder::extension();
}
