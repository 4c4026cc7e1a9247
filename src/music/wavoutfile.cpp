/*
 * Writes 8- or 16-bit PCM sound behind a 44-byte header, to a C stream or into a byte array. The
 * constructors put the header out with both lengths at 0, because the amount of sound is not known
 * yet. The write methods append and count the bytes in m_bytesWritten, and finishHeader() then
 * writes the header again over the first one with the real lengths. The destructor does this too
 * and closes the stream, including one that was handed in.
 */
#include "wavoutfile.h"

#include <QFile>

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const char *const wavWriteErrorText = "Error while writing to a wav file.";

std::string wavWriterWidthText(int bits)
{
    return "\nOnly 8/16 bit sample WAV files supported. Can't open WAV file with " + std::to_string(bits)
        + " bit sample format. ";
}

} // namespace

WavOutFile::WavOutFile(const char *fileName, int sampleRate, int bits, int channels)
{
    openFile(QByteArray(fileName), QFile::decodeName(fileName), sampleRate, bits, channels);
}

WavOutFile::WavOutFile(const QString &fileName, int sampleRate, int bits, int channels)
{
    openFile(QFile::encodeName(fileName), fileName, sampleRate, bits, channels);
}

std::string WavOutFile::openErrorText(const QString &fileName)
{
    return "Error : Unable to open file \"" + fileName.toUtf8().toStdString() + "\" for writing.";
}

void WavOutFile::openFile(const QByteArray &localName, const QString &shownName, int sampleRate, int bits,
                          int channels)
{
    // Opened by the locale's 8-bit name, as the rest of the program opens files; the message names
    // the file as the user wrote it, which that encoding may not hold.
    m_fptr = std::fopen(localName.constData(), "wb");
    if (!m_fptr)
        throw std::runtime_error(openErrorText(shownName));
    fillInHeader(unsigned(sampleRate), unsigned(bits), unsigned(channels));
    try {
        writeHeader();
    } catch (...) {
        // The callers are constructors, so after the rethrow no destructor would close the file.
        std::fclose(m_fptr);
        m_fptr = nullptr;
        throw;
    }
}

WavOutFile::WavOutFile(FILE *file, int sampleRate, int bits, int channels)
{
    m_fptr = file;
    if (!m_fptr)
        throw std::runtime_error("Error : Unable to access output file stream.");
    fillInHeader(unsigned(sampleRate), unsigned(bits), unsigned(channels));
    try {
        writeHeader();
    } catch (...) {
        std::fclose(m_fptr);
        throw;
    }
}

WavOutFile::WavOutFile(QByteArray *data, int sampleRate, int bits, int channels)
    : m_data(data)
{
    // The array starts empty and gets its header by append, because writeHeader() copies over the
    // first 44 bytes and needs them to be there.
    m_data->clear();
    fillInHeader(unsigned(sampleRate), unsigned(bits), unsigned(channels));
    m_data->append(reinterpret_cast<const char *>(&m_header), int(sizeof m_header));
}

WavOutFile::~WavOutFile()
{
    try {
        finishHeader();
    } catch (const std::exception &) {
        // A destructor must not throw; the caller that cares calls finishHeader() itself.
    }
    if (m_fptr)
        std::fclose(m_fptr);
    m_fptr = nullptr;
}

void WavOutFile::fillInHeader(unsigned sampleRate, unsigned bits, unsigned channels)
{
    std::memcpy(m_header.riffLabel, "RIFF", 4);
    m_header.riffLength = 0;
    std::memcpy(m_header.waveLabel, "WAVE", 4);
    std::memcpy(m_header.formatLabel, "fmt ", 4);
    m_header.formatLength = 16;
    m_header.formatTag = 1;
    m_header.channels = uint16_t(channels);
    m_header.sampleRate = sampleRate;
    m_header.bitsPerSample = uint16_t(bits);
    // Bits to bytes: 16 bits in 2 channels make 32 >> 3 = 4 bytes per frame, and at 44,100 Hz a
    // byte rate of 176,400.
    m_header.blockAlign = uint16_t((bits * channels) >> 3);
    m_header.byteRate = m_header.blockAlign * sampleRate;
    std::memcpy(m_header.dataLabel, "data", 4);
    m_header.dataLength = 0;
}

// Overwrites the header in place at the start of the target. For a stream the position then
// returns to the end, so that the next samples are added behind the sound and do not replace it.
void WavOutFile::writeHeader()
{
    if (m_data) {
        std::memcpy(m_data->data(), &m_header, sizeof m_header);
        return;
    }
    std::fseek(m_fptr, 0, SEEK_SET);
    if (std::fwrite(&m_header, sizeof m_header, 1, m_fptr) != 1)
        throw std::runtime_error(wavWriteErrorText);
    std::fseek(m_fptr, 0, SEEK_END);
}

void WavOutFile::finishHeader()
{
    // The RIFF length leaves out its own label and length field, 8 of the 44 header bytes, hence
    // 36. For 1000 bytes of sound the two lengths are 1036 and 1000. The totals are computed
    // afresh at each call, so a second call, such as the destructor's, does no harm.
    m_header.riffLength = uint32_t(m_bytesWritten) + 36;
    m_header.dataLength = uint32_t(m_bytesWritten);
    writeHeader();
    // Buffered bytes that cannot reach the disk are a failed write too.
    if (m_fptr && std::fflush(m_fptr) != 0)
        throw std::runtime_error(wavWriteErrorText);
}

void WavOutFile::write(const char *buffer, int count)
{
    if (m_header.bitsPerSample != 8)
        throw std::runtime_error("Error: WavOutFile::write(const char*, int) accepts only 8bit samples.");
    if (count <= 0)
        return;
    if (m_data) {
        m_data->append(buffer, count);
    } else if (std::fwrite(buffer, 1, size_t(count), m_fptr) != size_t(count)) {
        throw std::runtime_error(wavWriteErrorText);
    }
    // Counted only after the write succeeded, so bytes of a failed call do not enter the header
    // lengths.
    m_bytesWritten += count;
}

// Leaves the checks to its callers: count must be positive and the format 16-bit. The values go
// out in the host's byte order.
void WavOutFile::writeShortItems(const short *buffer, int count)
{
    if (m_data) {
        m_data->append(reinterpret_cast<const char *>(buffer), 2 * count);
    } else if (std::fwrite(buffer, 2, size_t(count), m_fptr) != size_t(count)) {
        throw std::runtime_error(wavWriteErrorText);
    }
    m_bytesWritten += 2 * count;
}

void WavOutFile::write(const short *buffer, int count)
{
    if (count < 1)
        return;
    // The high byte is kept and moved to the unsigned range of 8-bit WAV: -32768 becomes 0, 0
    // becomes 128 and 32767 becomes 255. The bytes then go through the char overload, which counts
    // one byte per value instead of two.
    if (m_header.bitsPerSample == 8) {
        std::vector<char> bytes(size_t(count), 0);
        for (int i = 0; i < count; ++i)
            bytes[size_t(i)] = char((buffer[i] >> 8) + 128);
        write(bytes.data(), count);
        return;
    }
    if (m_header.bitsPerSample == 16) {
        const std::vector<short> copy(buffer, buffer + count);
        writeShortItems(copy.data(), count);
        return;
    }
    throw std::runtime_error(wavWriterWidthText(m_header.bitsPerSample));
}

// Unlike write(), this does not convert for an 8-bit file but throws. Returns the number of values
// written, 0 for an empty block.
int WavOutFile::write16(const short *buffer, int count)
{
    if (m_header.bitsPerSample != 16)
        throw std::runtime_error(wavWriterWidthText(m_header.bitsPerSample));
    if (count < 1)
        return 0;
    writeShortItems(buffer, count);
    return count;
}

void WavOutFile::write(const float *buffer, int count)
{
    if (count < 1)
        return;
    std::vector<short> values(size_t(count), 0);
    for (int i = 0; i < count; ++i) {
        // Full scale is 32768, so 0.5 becomes 16384, while 1.0 would be one too many for a short
        // and is held at 32767. NaN is tested first because it passes both comparisons as false
        // and has no defined conversion to short.
        float scaled = buffer[i] * 32768.0f;
        if (std::isnan(scaled))
            scaled = 0.0f;
        else if (scaled > 32767.0f)
            scaled = 32767.0f;
        else if (scaled < -32768.0f)
            scaled = -32768.0f;
        values[size_t(i)] = short(scaled);
    }
    // The short overload picks the final width, so floats can go to 8-bit and 16-bit files alike.
    write(values.data(), count);
}
