#pragma once

// Writes a RIFF WAVE file with 8- or 16-bit PCM samples to a C stream or into a byte array. The
// sink always starts with a complete 44-byte header; its lengths are zero until finishHeader() or
// the destructor fills them in. Every failure throws std::runtime_error with an English message;
// the destructor never throws.
// Texts that carry a file name hold it in UTF-8, whatever the locale's encoding. Not shared between threads.

#include "wavfileheader.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <string>

class WavOutFile
{
public:
    // fileName in the locale's 8-bit encoding, as the C library takes it.
    WavOutFile(const char *fileName, int sampleRate, int bits, int channels);
    // Opens the file by its local 8-bit name; an open error names it as given.
    WavOutFile(const QString &fileName, int sampleRate, int bits, int channels);
    // Takes the stream over: it is closed by the destructor.
    WavOutFile(FILE *file, int sampleRate, int bits, int channels);
    // Clears the caller's array and builds the file in it.
    WavOutFile(QByteArray *data, int sampleRate, int bits, int channels);
    ~WavOutFile();
    WavOutFile(const WavOutFile &) = delete;
    WavOutFile &operator=(const WavOutFile &) = delete;

    // 8-bit files only: raw sample bytes.
    void write(const char *buffer, int count);
    // Signed 16-bit values, converted to the file's width.
    void write(const short *buffer, int count);
    // Signed 16-bit values to a 16-bit file, written without a copy.
    int write16(const short *buffer, int count);
    // Values in [-1, 1], limited and converted to 16 bits first.
    void write(const float *buffer, int count);
    void finishHeader();

    // The text of a file that cannot be created, its name in UTF-8; the MP3 writer shares it.
    static std::string openErrorText(const QString &fileName);

    const WavFileHeader &header() const { return m_header; }
    int bytesWritten() const { return m_bytesWritten; }

private:
    void openFile(const QByteArray &localName, const QString &shownName, int sampleRate, int bits,
                  int channels);
    void fillInHeader(unsigned sampleRate, unsigned bits, unsigned channels);
    void writeHeader();
    void writeShortItems(const short *buffer, int count);

    FILE *m_fptr = nullptr;
    QByteArray *m_data = nullptr;
    WavFileHeader m_header {};
    int m_bytesWritten = 0;
};
