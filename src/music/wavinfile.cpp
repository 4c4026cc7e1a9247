/*
 * Reads PCM sound from one of two sources: a C stream when m_fptr is set, otherwise m_infile
 * through m_stream. The constructors open the source and call init(), which walks the chunks up to
 * the start of the sound data and refuses other encodings. The read() overloads build on each
 * other, floats on 16-bit values and those on raw bytes for 8-bit files. All of them stop at the
 * data length given in the header and add to m_dataRead, on which eof() and dataLeft() rely.
 */
#include "wavinfile.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const char *const wavCorruptText = "Input file is corrupt or not a WAV file";

std::string wavReaderWidthText(int bits)
{
    return "\nOnly 8/16 bit sample WAV files supported. Can't open WAV file with " + std::to_string(bits)
        + " bit sample format. ";
}

bool wavLabelIs(const char *label, const char *expected)
{
    return std::memcmp(label, expected, 4) == 0;
}

} // namespace

WavInFile::WavInFile(const char *fileName)
{
    m_fptr = std::fopen(fileName, "rb");
    if (!m_fptr)
        throw std::runtime_error("Error : Unable to open file \""
                                 + QFile::decodeName(fileName).toUtf8().toStdString() + "\" for reading.");
    init();
}

WavInFile::WavInFile(FILE *file)
{
    m_fptr = file;
    if (!m_fptr)
        throw std::runtime_error("Error : Unable to access input stream for reading");
    init();
}

WavInFile::WavInFile(const QString &fileName)
{
    m_infile.setFileName(fileName);
    // A missing or unreadable file gets the open error of the other constructors.
    if (!m_infile.open(QIODevice::ReadOnly))
        throw std::runtime_error("Error : Unable to open file \"" + fileName.toUtf8().toStdString()
                                 + "\" for reading.");
    m_stream.setDevice(&m_infile);
    m_fptr = nullptr;
    init();
}

WavInFile::~WavInFile()
{
    if (m_fptr)
        std::fclose(m_fptr);
    m_fptr = nullptr;
}

void WavInFile::init()
{
    if (readWavHeaders() != 0) {
        // The constructor throws, so the destructor will not close what it was given.
        if (m_fptr) {
            std::fclose(m_fptr);
            m_fptr = nullptr;
        }
        throw std::runtime_error(wavCorruptText);
    }
    // Format tag 1 is uncompressed PCM, the one encoding whose bytes the read() methods can take
    // as sample values.
    if (m_header.formatTag != 1) {
        if (m_fptr) {
            std::fclose(m_fptr);
            m_fptr = nullptr;
        }
        throw std::runtime_error("Input file uses unsupported encoding.");
    }
    m_dataRead = 0;
}

// A failed read of the QFile source gives -1, which becomes 0 here. Both sources thus report
// trouble in the same way, as fewer bytes than asked for, and callers compare the result with
// their count.
int WavInFile::readfromfile(char *buffer, int count)
{
    if (count <= 0)
        return 0;
    if (m_fptr)
        return int(std::fread(buffer, 1, size_t(count), m_fptr));
    return std::max(0, m_stream.readRawData(buffer, count));
}

bool WavInFile::sourceAtEnd() const
{
    if (m_fptr)
        return std::feof(m_fptr) != 0;
    return m_infile.atEnd();
}

bool WavInFile::skip(qint64 count)
{
    if (m_fptr)
        return fseeko(m_fptr, off_t(count), SEEK_CUR) == 0;
    return m_infile.seek(m_infile.pos() + count);
}

// Reads the bytes instead of seeking over them, so a chunk that claims more than the source holds
// is noticed. 5000 bytes are taken as 4096 and then 904.
bool WavInFile::consume(qint64 count)
{
    char scratch[4096];
    while (count > 0) {
        const int step = int(std::min<qint64>(count, qint64(sizeof scratch)));
        if (readfromfile(scratch, step) != step)
            return false;
        count -= step;
        // The source standing at its end while the chunk still owes bytes, or (for QFile, whose
        // end is known without a failed read) right after the chunk's last byte: no data follows.
        if (count > 0 && sourceAtEnd())
            return false;
        if (!m_fptr && sourceAtEnd())
            return false;
    }
    return true;
}

int WavInFile::readRIFFBlock()
{
    if (!wavLabelIs(m_header.riffLabel, "RIFF") || !wavLabelIs(m_header.waveLabel, "WAVE"))
        return -1;
    return 0;
}

// Called once the data chunk is reached. The format label is filled in only by a format chunk read
// earlier, so a file whose sound data comes first is refused.
int WavInFile::checkCharTags() const
{
    if (wavLabelIs(m_header.formatLabel, "fmt ") && wavLabelIs(m_header.dataLabel, "data"))
        return 0;
    return -1;
}

// Handles one chunk and leaves the source behind it. Returns 0 to go on with the next chunk, 1 at
// the data chunk with the source on the first sample byte, and -1 when the chunk cannot be read.
int WavInFile::readHeaderBlock()
{
    char label[4];
    if (readfromfile(label, 4) != 4)
        return -1;
    // Bytes outside 32 to 122 cannot belong to a chunk label, so the reader has lost its place or
    // the file is no WAV. A zero byte ends the check early.
    for (char c : label) {
        if (c == 0)
            break;
        const int byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte > 122)
            return -1;
    }

    if (wavLabelIs(label, "fmt ")) {
        std::memcpy(m_header.formatLabel, label, 4);
        uint32_t length = 0;
        if (readfromfile(reinterpret_cast<char *>(&length), 4) != 4)
            return -1;
        m_header.formatLength = length;
        // The six fields from formatTag to bitsPerSample lie together and take 2 + 2 + 4 + 4 + 2 +
        // 2 = 16 bytes. A longer chunk must not write past them into dataLabel; a shorter one
        // leaves the remaining fields at zero.
        const int keep = int(std::min<uint32_t>(length, 16));
        if (readfromfile(reinterpret_cast<char *>(&m_header.formatTag), keep) != keep)
            return -1;
        // Further format fields are not kept; a chunk of odd length is followed by a pad byte.
        const qint64 rest = qint64(length) - keep + (length & 1);
        if (rest > 0 && !skip(rest))
            return -1;
        return 0;
    }

    if (wavLabelIs(label, "data")) {
        std::memcpy(m_header.dataLabel, label, 4);
        if (readfromfile(reinterpret_cast<char *>(&m_header.dataLength), 4) != 4)
            return -1;
        return 1;
    }

    uint32_t length = 0;
    if (readfromfile(reinterpret_cast<char *>(&length), 4) != 4)
        return -1;
    if (length == 0)
        return 0;
    // An odd-length chunk is followed by a pad byte that belongs to it.
    return consume(qint64(length) + (length & 1)) ? 0 : -1;
}

int WavInFile::readWavHeaders()
{
    // Clearing matters for rewind() as well: labels left from the first pass would otherwise
    // satisfy checkCharTags() without being read again.
    std::memset(&m_header, 0, sizeof m_header);
    char *bytes = reinterpret_cast<char *>(&m_header);
    if (readfromfile(bytes, 12) != 12)
        return 1;
    if (readRIFFBlock() != 0)
        return 1;
    for (;;) {
        const int result = readHeaderBlock();
        if (result < 0)
            return 1;
        if (result == 1)
            return checkCharTags();
    }
}

// The subtraction is done in 64 bits, since a data length above 2^31 would not fit an int.
qint64 WavInFile::dataLeft() const
{
    return std::max<qint64>(0, qint64(m_header.dataLength) - m_dataRead);
}

int WavInFile::read(char *buffer, int count)
{
    if (m_header.bitsPerSample != 8)
        throw std::runtime_error("Error: WavInFile::read(char*, int) works only with 8bit samples.");
    const int bytes = int(std::min<qint64>(std::max(count, 0), dataLeft()));
    const int done = readfromfile(buffer, bytes);
    m_dataRead += done;
    return done;
}

int WavInFile::read(short *buffer, int count)
{
    if (m_header.bitsPerSample == 16) {
        // Two bytes per value, cut to what the data chunk still holds. If 5 bytes are left, a
        // large request reads all 5 and returns 2 values.
        const int bytes = int(std::min<qint64>(2 * qint64(std::max(count, 0)), dataLeft()));
        const int done = readfromfile(reinterpret_cast<char *>(buffer), bytes);
        m_dataRead += done;
        return done / 2;
    }
    if (m_header.bitsPerSample == 8) {
        std::vector<char> temp(size_t(std::max(count, 0)));
        const int done = read(temp.data(), count);
        // 8-bit samples are unsigned with silence at 128, so 0 becomes -32768, 128 becomes 0 and
        // 255 becomes 32512.
        for (int i = 0; i < done; ++i)
            buffer[i] = short((int(static_cast<unsigned char>(temp[size_t(i)])) - 128) * 256);
        return done;
    }
    throw std::runtime_error(wavReaderWidthText(m_header.bitsPerSample));
}

int WavInFile::read(float *buffer, int count)
{
    std::vector<short> temp(size_t(std::max(count, 0)));
    const int done = read(temp.data(), count);
    // Dividing by 32768 maps -32768 to exactly -1, while 32767 stays just below 1.
    const double scale = 1.0 / 32768.0;
    for (int i = 0; i < done; ++i)
        buffer[i] = float(temp[size_t(i)] * scale);
    return done;
}

// The second test covers a file that ends before its stated data length. A C stream knows its end
// only after a read has run into it, so the last read there may still deliver nothing.
int WavInFile::eof() const
{
    if (m_dataRead == qint64(m_header.dataLength))
        return 1;
    return sourceAtEnd() ? 1 : 0;
}

void WavInFile::rewind()
{
    // Goes back to byte 0 and walks the chunks again, because the position of the first sample is
    // not stored.
    const bool sought = m_fptr ? std::fseek(m_fptr, 0, SEEK_SET) == 0 : m_infile.seek(0);
    if (!sought || readWavHeaders() != 0)
        throw std::runtime_error(wavCorruptText);
    m_dataRead = 0;
}

// Counts frames, not single values: 176,400 data bytes with a block size of 4 give 44,100.
unsigned WavInFile::getNumSamples() const
{
    if (m_header.blockAlign == 0)
        return 0;
    return m_header.dataLength / m_header.blockAlign;
}

unsigned WavInFile::getLengthMS() const
{
    if (m_header.sampleRate == 0)
        return 0;
    // A tiny rate with a large data length would not fit: held at the largest value.
    const double ms = getNumSamples() * 1000.0 / m_header.sampleRate + 0.5;
    return ms >= double(std::numeric_limits<unsigned>::max()) ? std::numeric_limits<unsigned>::max()
                                                              : unsigned(ms);
}
