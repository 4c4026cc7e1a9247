/*
 * Encodes grey images one by one with libx264 and writes them into a fragmented QuickTime file.
 * start() builds the FFmpeg state in Private and sets m_started only once the header is written;
 * addFrame() fills the shared YUV frame, stamps it and lets writePackets() move the finished
 * packets to the file; end() drains the encoder, writes the trailer and closes the file. The order
 * is start(), addFrame() as often as needed, end(); start() and the destructor call end()
 * themselves. Failures pass through fail(), which keeps and logs the reason, and release() frees
 * the state at any stage.
 */
#include "videoencoder.h"

#include "debuglogger.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
}

namespace {

QString encoderErrorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof(text));
    return QString::fromUtf8(text);
}

// Grey 0..255 to limited-range luma 16..235; the chroma planes stay neutral (128), so a player
// shows the grey value itself.
const std::array<uint8_t, 256> &greyToLuma()
{
    static const std::array<uint8_t, 256> table = [] {
        std::array<uint8_t, 256> values {};
        // Adding 127 before the division rounds to the nearest value: 0 gives 16, 128 gives 16 +
        // 28159 / 255 = 126, and 255 gives 16 + 219 = 235.
        for (int g = 0; g < 256; ++g)
            values[size_t(g)] = uint8_t(16 + (g * 219 + 127) / 255);
        return values;
    }();
    return table;
}

} // namespace

struct VideoEncoder::Private
{
    AVFormatContext *format = nullptr;
    AVCodecContext *codec = nullptr;
    AVStream *stream = nullptr;
    AVFrame *frame = nullptr;
    AVPacket *packet = nullptr;
    // The size rounded up to even numbers, used for the codec and the frame; m_width and m_height
    // stay the size of the caller's images.
    int codedWidth = 0;
    int codedHeight = 0;
};

VideoEncoder::VideoEncoder(QObject *parent)
    : QObject(parent)
{
}

// Defined here because the unique_ptr can delete Private only where the type is complete. A
// failure of end() can only be logged at this point.
VideoEncoder::~VideoEncoder()
{
    end();
}

QString VideoEncoder::extension()
{
    return QStringLiteral("mov");
}

// Returns false so that callers can return it directly. A later failure replaces the text of an
// earlier one, so after end() the last reason remains.
bool VideoEncoder::fail(const QString &what, int code)
{
    m_error = code < 0 ? QStringLiteral("%1: %2").arg(what, encoderErrorText(code)) : what;
    DebugLogger::instance()->write(QStringLiteral("Video \"%1\": %2").arg(m_fileName, m_error));
    return false;
}

void VideoEncoder::release()
{
    if (!d)
        return;
    // avformat_free_context does not close the file, so that happens first. After end() has closed
    // it, pb is null and this is skipped.
    if (d->format && d->format->pb && !(d->format->oformat->flags & AVFMT_NOFILE))
        avio_closep(&d->format->pb);
    // The stream belongs to the format context and is freed with it.
    avformat_free_context(d->format);
    avcodec_free_context(&d->codec);
    av_frame_free(&d->frame);
    av_packet_free(&d->packet);
    d.reset();
}

bool VideoEncoder::start(const QString &fileName, int frameValue, int timeScale, int width, int height)
{
    // Comes before m_fileName changes, so that a failure while finishing the previous video is
    // logged under that video's name.
    end();
    m_fileName = fileName;
    m_error.clear();
    m_width = width;
    m_height = height;
    m_frameValue = frameValue;
    m_timeScale = timeScale;
    m_nextPts = 0;
    m_started = false;
    // Checked before the old file is removed: a call with bad values leaves an existing file
    // untouched.
    if (width <= 0 || height <= 0 || frameValue <= 0 || timeScale <= 0)
        return fail(QStringLiteral("invalid frame size %1 x %2 or frame time %3/%4")
                        .arg(width)
                        .arg(height)
                        .arg(frameValue)
                        .arg(timeScale),
                    0);
    if (QFileInfo::exists(fileName) && !QFile::remove(fileName))
        return fail(QStringLiteral("the existing file cannot be replaced"), 0);

    // The library's own chatter (encoder statistics) stays out of the program's output.
    av_log_set_level(AV_LOG_ERROR);
    d = std::make_unique<Private>();
    // Rounds up to even: 641 becomes 642, 640 stays 640.
    d->codedWidth = (width + 1) & ~1;
    d->codedHeight = (height + 1) & ~1;
    const QByteArray path = QFile::encodeName(fileName);
    int rc = avformat_alloc_output_context2(&d->format, nullptr, "mov", path.constData());
    if (rc < 0 || !d->format) {
        release();
        return fail(QStringLiteral("no QuickTime writer"), rc);
    }
    const AVCodec *h264 = avcodec_find_encoder_by_name("libx264");
    if (!h264) {
        release();
        return fail(QStringLiteral("no H.264 encoder"), 0);
    }
    d->stream = avformat_new_stream(d->format, nullptr);
    d->codec = avcodec_alloc_context3(h264);
    d->frame = av_frame_alloc();
    d->packet = av_packet_alloc();
    if (!d->stream || !d->codec || !d->frame || !d->packet) {
        release();
        return fail(QStringLiteral("out of memory"), AVERROR(ENOMEM));
    }

    AVCodecContext *codec = d->codec;
    codec->width = d->codedWidth;
    codec->height = d->codedHeight;
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick lasts one frame, so the timestamp is simply the frame number. With 1/25, frame 50
    // is shown at 2 seconds.
    codec->time_base = AVRational { frameValue, timeScale };
    codec->framerate = AVRational { timeScale, frameValue };
    codec->sample_aspect_ratio = AVRational { 1, 1 };
    // The limited range must match the luma values from greyToLuma(), or players would show wrong
    // grey levels.
    codec->color_range = AVCOL_RANGE_MPEG;
    codec->colorspace = AVCOL_SPC_SMPTE170M;
    codec->color_primaries = AVCOL_PRI_SMPTE170M;
    codec->color_trc = AVCOL_TRC_SMPTE170M;
    codec->gop_size = 30;
    codec->max_b_frames = 0;
    codec->thread_count = 1;
    // QuickTime keeps the H.264 parameter sets in the track header instead of the stream. The flag
    // takes effect only if set before the encoder is opened.
    if (d->format->oformat->flags & AVFMT_GLOBALHEADER)
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary *codecOptions = nullptr;
    // No look-ahead and no reordering: each frame leaves the encoder as soon as it is added. The
    // fastest preset keeps a noisy 640 x 480 frame near 3 ms on one core (bench_video).
    av_dict_set(&codecOptions, "preset", "ultrafast", 0);
    av_dict_set(&codecOptions, "tune", "zerolatency", 0);
    rc = avcodec_open2(codec, h264, &codecOptions);
    av_dict_free(&codecOptions);
    if (rc < 0) {
        release();
        return fail(QStringLiteral("the H.264 encoder cannot be opened"), rc);
    }
    // Copied after opening, since only then does the codec context hold the encoder's header data.
    rc = avcodec_parameters_from_context(d->stream->codecpar, codec);
    if (rc < 0) {
        release();
        return fail(QStringLiteral("the video track cannot be set up"), rc);
    }
    // Only a request: avformat_write_header may choose another time base, which is why
    // writePackets() converts the timestamps.
    d->stream->time_base = codec->time_base;
    d->stream->avg_frame_rate = codec->framerate;
    d->stream->r_frame_rate = codec->framerate;

    d->frame->format = codec->pix_fmt;
    d->frame->width = codec->width;
    d->frame->height = codec->height;
    rc = av_frame_get_buffer(d->frame, 0);
    if (rc < 0) {
        release();
        return fail(QStringLiteral("out of memory"), rc);
    }

    // Opened only when the encoder is ready, so that earlier failures do not leave an empty file
    // behind.
    rc = avio_open(&d->format->pb, path.constData(), AVIO_FLAG_WRITE);
    if (rc < 0) {
        release();
        return fail(QStringLiteral("the file cannot be created"), rc);
    }
    AVDictionary *muxOptions = nullptr;
    av_dict_set(&muxOptions, "movflags", "+frag_keyframe+empty_moov", 0);
    rc = avformat_write_header(d->format, &muxOptions);
    av_dict_free(&muxOptions);
    if (rc < 0) {
        // Closes the file first, since Windows does not remove an open one.
        release();
        QFile::remove(fileName);
        return fail(QStringLiteral("the movie header cannot be written"), rc);
    }
    avio_flush(d->format->pb);
    m_started = true;
    return true;
}

// Moves all packets the encoder has ready into the file. With flush false it also ends the
// fragment; with flush true that is left to the trailer written by end().
bool VideoEncoder::writePackets(bool flush)
{
    for (;;) {
        int rc = avcodec_receive_packet(d->codec, d->packet);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
            break;
        if (rc < 0)
            return fail(QStringLiteral("the frame cannot be encoded"), rc);
        // Set while times still count codec ticks, where 1 means one frame; the conversion below
        // scales it too.
        if (d->packet->duration <= 0)
            d->packet->duration = 1;
        d->packet->stream_index = d->stream->index;
        av_packet_rescale_ts(d->packet, d->codec->time_base, d->stream->time_base);
        // Takes over the packet's data and leaves the packet blank, so it can be reused without an
        // unref.
        rc = av_interleaved_write_frame(d->format, d->packet);
        if (rc < 0)
            return fail(QStringLiteral("the frame cannot be written"), rc);
    }
    if (!flush) {
        // Close the fragment now, so the frame is on disk before the next one is captured.
        int rc = av_write_frame(d->format, nullptr);
        if (rc < 0)
            return fail(QStringLiteral("the frame cannot be written"), rc);
        avio_flush(d->format->pb);
        // Output is buffered, so a full disk may show up only here and not in the result of the
        // write call.
        if (d->format->pb->error < 0)
            return fail(QStringLiteral("the frame cannot be written"), d->format->pb->error);
    }
    return true;
}

bool VideoEncoder::addFrame(const char *grey)
{
    if (!m_started || !grey)
        return false;
    // The encoder may still hold the previous frame's buffer; in that case this supplies a new
    // one. The plane pointers must therefore be read afterwards.
    int rc = av_frame_make_writable(d->frame);
    if (rc < 0)
        return fail(QStringLiteral("out of memory"), rc);

    const auto &luma = greyToLuma();
    const auto *source = reinterpret_cast<const uint8_t *>(grey);
    uint8_t *plane = d->frame->data[0];
    const int stride = d->frame->linesize[0];
    for (int y = 0; y < d->codedHeight; ++y) {
        // The row is clamped to the last source row: at height 481 the coded height is 482, and
        // row 481 repeats row 480.
        const uint8_t *in = source + size_t(qMin(y, m_height - 1)) * size_t(m_width);
        uint8_t *out = plane + size_t(y) * size_t(stride);
        for (int x = 0; x < m_width; ++x)
            out[x] = luma[in[x]];
        if (d->codedWidth > m_width)
            out[m_width] = out[m_width - 1];
    }
    // Each chroma plane has half the width and height: 320 x 240 for a 640 x 480 picture.
    for (int p = 1; p <= 2; ++p) {
        for (int y = 0; y < d->codedHeight / 2; ++y)
            std::memset(d->frame->data[p] + size_t(y) * size_t(d->frame->linesize[p]), 128,
                        size_t(d->codedWidth / 2));
    }
    d->frame->pts = m_nextPts;
    rc = avcodec_send_frame(d->codec, d->frame);
    if (rc < 0)
        return fail(QStringLiteral("the frame cannot be encoded"), rc);
    // Advanced only after the encoder took the frame, so a refused frame leaves no gap in time.
    ++m_nextPts;
    return writePackets(false);
}

bool VideoEncoder::end()
{
    if (!m_started)
        return true;
    // Cleared first, so a second end() does nothing and returns true, whatever fails below.
    m_started = false;
    bool ok = true;
    int rc = avcodec_send_frame(d->codec, nullptr);
    if (rc < 0)
        ok = fail(QStringLiteral("the encoder cannot be flushed"), rc);
    if (ok)
        ok = writePackets(true);
    // Written even if draining failed, so that the frames already stored still get their closing
    // index.
    rc = av_write_trailer(d->format);
    if (rc < 0)
        ok = fail(QStringLiteral("the movie cannot be finished"), rc);
    if (d->format->pb) {
        avio_flush(d->format->pb);
        if (d->format->pb->error < 0)
            ok = fail(QStringLiteral("the movie cannot be finished"), d->format->pb->error);
        // Closed here and not left to release(), because release() ignores the result and a failed
        // close must be reported.
        rc = avio_closep(&d->format->pb);
        if (rc < 0)
            ok = fail(QStringLiteral("the movie cannot be closed"), rc);
    }
    release();
    return ok;
}
