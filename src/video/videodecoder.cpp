/*
 * Decodes the best video stream of a local file with FFmpeg and writes the decoded frames as JPEG
 * pictures. decode() runs one FrameExport: run() opens the file and the decoder and feeds it
 * packet by packet, receiveFrames() empties the decoder after each packet, and saveFrame()
 * converts and stores one picture. The FFmpeg objects sit in a FrameReader, so leaving at any
 * stage frees them. Errors travel up as false with their text in m_error; a picture that cannot be
 * written is only noted, and the export goes on to the end before it reports failure.
 */
#include "videodecoder.h"

#include "debuglogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

namespace {

// An unknown code still gives a generic text from av_strerror, so its result needs no check.
QString decoderErrorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof(text));
    return QString::fromUtf8(text);
}

// Owns what one export opens, so every early return frees it.
struct FrameReader
{
    AVFormatContext *format = nullptr;
    AVCodecContext *codec = nullptr;
    AVFrame *frame = nullptr;
    AVPacket *packet = nullptr;
    SwsContext *scaler = nullptr;

    // Works at whatever stage run() stopped, because each of these calls accepts a pointer that is
    // still null. avformat_close_input also closes the file.
    ~FrameReader()
    {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }
};

class FrameExport
{
public:
    FrameExport(const QString &videoFile, const QString &folder)
        : m_videoFile(videoFile)
        , m_folder(folder)
        , m_base(QFileInfo(videoFile).completeBaseName())
    {
    }

    bool run();
    QString error() const { return m_error; }

private:
    // Returns false so that callers can fail in one statement. FFmpeg's own text is added only for
    // a negative code.
    bool failed(const QString &what, int code = 0)
    {
        m_error = code < 0 ? QStringLiteral("%1: %2").arg(what, decoderErrorText(code)) : what;
        return false;
    }
    bool receiveFrames();
    bool saveFrame();

    FrameReader m_reader;
    QString m_videoFile;
    QString m_folder;
    QString m_base;
    QString m_error;
    QStringList m_failedFiles;
    int m_streamIndex = -1;
    // The number of the next picture, and at the end the count of decoded frames, including those
    // whose picture could not be written.
    int m_frameNumber = 0;
};

bool FrameExport::run()
{
    av_log_set_level(AV_LOG_ERROR);
    // A local file only: the name never selects another of the library's protocols.
    const QByteArray path = "file:" + QFile::encodeName(m_videoFile);
    AVDictionary *options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    // On failure this call frees the context and sets the pointer to null, so the destructor has
    // nothing left to close.
    int rc = avformat_open_input(&m_reader.format, path.constData(), nullptr, &options);
    av_dict_free(&options);
    if (rc < 0)
        return failed(QStringLiteral("the file cannot be opened as a video"), rc);
    rc = avformat_find_stream_info(m_reader.format, nullptr);
    if (rc < 0)
        return failed(QStringLiteral("the file cannot be read as a video"), rc);
    const AVCodec *decoder = nullptr;
    m_streamIndex = av_find_best_stream(m_reader.format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (m_streamIndex < 0 || !decoder)
        return failed(QStringLiteral("the file holds no video track"), m_streamIndex);
    m_reader.codec = avcodec_alloc_context3(decoder);
    m_reader.frame = av_frame_alloc();
    m_reader.packet = av_packet_alloc();
    if (!m_reader.codec || !m_reader.frame || !m_reader.packet)
        return failed(QStringLiteral("out of memory"));
    // Must come before avcodec_open2: it hands over the frame size and codec header data stored in
    // the container.
    rc = avcodec_parameters_to_context(m_reader.codec, m_reader.format->streams[m_streamIndex]->codecpar);
    if (rc >= 0)
        rc = avcodec_open2(m_reader.codec, decoder, nullptr);
    if (rc < 0)
        return failed(QStringLiteral("the video cannot be decoded"), rc);

    // Each packet is released before the next read. The decoder keeps its own reference to what it
    // still needs.
    while ((rc = av_read_frame(m_reader.format, m_reader.packet)) >= 0) {
        if (m_reader.packet->stream_index == m_streamIndex) {
            const int sent = avcodec_send_packet(m_reader.codec, m_reader.packet);
            av_packet_unref(m_reader.packet);
            if (sent < 0 && sent != AVERROR(EAGAIN))
                return failed(QStringLiteral("the video cannot be decoded"), sent);
            if (!receiveFrames())
                return false;
        } else {
            av_packet_unref(m_reader.packet);
        }
    }
    // av_read_frame is negative both at the end and on a read error; only the end of the file
    // counts as success.
    if (rc != AVERROR_EOF)
        return failed(QStringLiteral("the video cannot be read to its end"), rc);
    // A null packet starts draining: the decoder now gives out the frames it held back for
    // reordering, which would otherwise be missing from the export.
    avcodec_send_packet(m_reader.codec, nullptr);
    if (!receiveFrames())
        return false;
    if (!m_failedFiles.isEmpty())
        return failed(QStringLiteral("%1 of %2 frames cannot be written (%3)")
                          .arg(m_failedFiles.size())
                          .arg(m_frameNumber)
                          .arg(m_failedFiles.join(QStringLiteral(", "))));
    if (m_frameNumber == 0)
        return failed(QStringLiteral("the video holds no frame"));
    return true;
}

// One packet can yield no frame, one or several, so this loops until the decoder wants more input
// (EAGAIN) or is drained (EOF). Both count as success.
bool FrameExport::receiveFrames()
{
    for (;;) {
        const int rc = avcodec_receive_frame(m_reader.codec, m_reader.frame);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
            return true;
        if (rc < 0)
            return failed(QStringLiteral("the video cannot be decoded"), rc);
        const bool saved = saveFrame();
        av_frame_unref(m_reader.frame);
        if (!saved)
            return false;
    }
}

bool FrameExport::saveFrame()
{
    const AVFrame *frame = m_reader.frame;
    if (frame->width <= 0 || frame->height <= 0)
        return failed(QStringLiteral("the video has an empty frame"));
    // Reuses the scaler while size and pixel format stay the same and replaces it if they change
    // in mid-stream. Source and target sizes are equal, so only the pixel format is converted.
    m_reader.scaler = sws_getCachedContext(m_reader.scaler, frame->width, frame->height,
                                           AVPixelFormat(frame->format), frame->width, frame->height,
                                           AV_PIX_FMT_RGB24, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!m_reader.scaler)
        return failed(QStringLiteral("the frames cannot be converted"));
    // swscale writes whole SIMD blocks: convert into its own aligned buffer, then copy the rows.
    uint8_t *target[4] = {};
    int targetStride[4] = {};
    if (av_image_alloc(target, targetStride, frame->width, frame->height, AV_PIX_FMT_RGB24, 64) < 0)
        return failed(QStringLiteral("out of memory"));
    sws_scale(m_reader.scaler, frame->data, frame->linesize, 0, frame->height, target, targetStride);
    QImage image(frame->width, frame->height, QImage::Format_RGB888);
    if (!image.isNull()) {
        // The row strides differ, so rows are copied one at a time. At width 642 a row has 1926
        // bytes, but takes 1984 in the aligned buffer and 1928 in the QImage.
        for (int y = 0; y < frame->height; ++y)
            std::memcpy(image.scanLine(y), target[0] + size_t(y) * size_t(targetStride[0]),
                        size_t(frame->width) * 3);
    }
    // Freed before the null check below, so a failed image does not leak the buffer.
    av_freep(&target[0]);
    if (image.isNull())
        return failed(QStringLiteral("out of memory"));

    const QString name
        = QDir(m_folder).filePath(QStringLiteral("%1_%2.jpg").arg(m_base, QString::number(m_frameNumber)));
    // Counted before saving, so a failed write leaves a gap in the numbers and later pictures keep
    // their frame's number.
    ++m_frameNumber;
    if (!image.save(name, "JPG"))
        m_failedFiles.append(QDir::toNativeSeparators(name));
    return true;
}

} // namespace

bool VideoDecoder::decode(const QString &videoFile, const QString &folder, QString *errorText)
{
    FrameExport job(videoFile, folder);
    const bool ok = job.run();
    if (!ok)
        DebugLogger::instance()->write(QStringLiteral("Exporting frames of \"%1\" to \"%2\" failed: %3")
                                           .arg(videoFile, folder, job.error()));
    if (errorText)
        *errorText = ok ? QString() : job.error();
    return ok;
}
