/*
 * Turns blocks of interleaved 16-bit stereo values into MP3 data with LAME. The constructors
 * choose one target, a C stream or a byte array, and set up the encoder. After that write16()
 * encodes each piece into m_buffer, and writeOutBuffer() passes the bytes on and turns encoder or
 * write errors into exceptions. LAME holds sound back between calls, so the output is complete
 * only after finish() has flushed the encoder. The destructor makes up for a missing finish(), but
 * keeps its errors quiet.
 */
#include "chakramusicwritermp3.h"

#include "wavoutfile.h"

#include <QFile>

#include <lame.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

const char *const mp3WriteErrorText = "Error while writing to an MP3 file.";

} // namespace

ChakraMusicWriterMP3::ChakraMusicWriterMP3(const char *fileName)
    : ChakraMusicWriter(fileName)
    , m_ownsFile(true)
{
    openFile(QByteArray(fileName), QFile::decodeName(fileName));
}

ChakraMusicWriterMP3::ChakraMusicWriterMP3(const QString &fileName)
    : ChakraMusicWriter(fileName)
    , m_ownsFile(true)
{
    openFile(QFile::encodeName(fileName), fileName);
}

void ChakraMusicWriterMP3::openFile(const QByteArray &localName, const QString &shownName)
{
    // Opened by the locale's 8-bit name; the message names the file as the user wrote it.
    m_file = std::fopen(localName.constData(), "wb");
    if (!m_file)
        throw std::runtime_error(WavOutFile::openErrorText(shownName));
    // The exception leaves a constructor, so the destructor will not run: encoder and file are
    // released here first.
    if (initLame() < 0) {
        lame_close(m_lame);
        std::fclose(m_file);
        throw std::runtime_error("The MP3 encoder cannot be set up.");
    }
}

ChakraMusicWriterMP3::ChakraMusicWriterMP3(FILE *file)
    : ChakraMusicWriter(file)
    , m_file(file)
{
    if (initLame() < 0) {
        lame_close(m_lame);
        throw std::runtime_error("The MP3 encoder cannot be set up.");
    }
}

ChakraMusicWriterMP3::ChakraMusicWriterMP3(QByteArray *data)
    : ChakraMusicWriter(data)
    , m_data(data)
{
    if (initLame() < 0) {
        lame_close(m_lame);
        throw std::runtime_error("The MP3 encoder cannot be set up.");
    }
}

ChakraMusicWriterMP3::~ChakraMusicWriterMP3()
{
    if (!m_finished) {
        try {
            flushEncoder();
        } catch (const std::exception &) {
            // A destructor must not throw; finish() is where a failure is reported.
        }
    }
    if (m_lame)
        lame_close(m_lame);
    if (m_ownsFile && m_file)
        std::fclose(m_file);
}

int ChakraMusicWriterMP3::initLame()
{
    m_lame = lame_init();
    if (!m_lame)
        return -1;
    lame_set_out_samplerate(m_lame, 44100);
    lame_set_num_channels(m_lame, 2);
    lame_set_mode(m_lame, JOINT_STEREO);
    lame_set_brate(m_lame, 256);
    lame_set_quality(m_lame, 5);
    return lame_init_params(m_lame);
}

// Takes LAME's return value as it comes: negative is an error code, 0 means the encoder is still
// collecting input, and a positive number counts the bytes ready in m_buffer.
void ChakraMusicWriterMP3::writeOutBuffer(int length)
{
    if (length < 0)
        throw std::runtime_error("MP3 encoder error " + std::to_string(length) + ".");
    if (length == 0)
        return;
    if (m_file) {
        if (std::fwrite(m_buffer.data(), size_t(length), 1, m_file) != 1)
            throw std::runtime_error(mp3WriteErrorText);
    } else if (m_data) {
        m_data->append(reinterpret_cast<const char *>(m_buffer.data()), length);
    }
}

int ChakraMusicWriterMP3::write16(short *samples, int count)
{
    // Larger blocks than the generator's go to the encoder in pieces its output buffer can hold.
    for (int done = 0; done + 1 < count; done += MaxValuesPerCall) {
        // LAME counts samples per channel, hence values / 2. A block of 2500 values goes out as
        // 1024, 1024 and 452 values, that is 512, 512 and 226 pairs. For 512 pairs LAME's worst
        // case is 1.25 * 512 + 7200 = 7840 bytes, which fits the 8196 of the buffer.
        const int values = std::min(MaxValuesPerCall, count - done);
        const int bytes = lame_encode_buffer_interleaved(m_lame, samples + done, values / 2, m_buffer.data(),
                                                         OutputBufferSize);
        writeOutBuffer(bytes);
    }
    return count;
}

void ChakraMusicWriterMP3::flushEncoder()
{
    // Set before the flush, so that a flush that throws is not tried again by the destructor.
    m_finished = true;
    writeOutBuffer(lame_encode_flush(m_lame, m_buffer.data(), OutputBufferSize));
}

void ChakraMusicWriterMP3::closeOwnFile()
{
    if (!m_ownsFile || !m_file)
        return;
    // Closing writes out what the stream still buffers, so its result counts as a write result.
    // The pointer is cleared before the throw, or the destructor would close the file twice.
    const int result = std::fclose(m_file);
    m_file = nullptr;
    if (result != 0)
        throw std::runtime_error(mp3WriteErrorText);
}

void ChakraMusicWriterMP3::finish()
{
    if (m_finished)
        return;
    flushEncoder();
    if (m_file && std::fflush(m_file) != 0)
        throw std::runtime_error(mp3WriteErrorText);
    closeOwnFile();
}
