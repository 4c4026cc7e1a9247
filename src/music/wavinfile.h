#pragma once

// Reads a RIFF WAVE file with 8- or 16-bit PCM samples from a C stream or through QFile (so resource
// paths work), as 16-bit integers or as floats in [-1, 1). Every failure throws std::runtime_error
// with an English message; a constructor either leaves the reader at the first sample or throws.
// Not shared between threads; one reader per job.

#include "wavfileheader.h"

#include <QDataStream>
#include <QFile>
#include <QString>

#include <cstdio>

class WavInFile
{
public:
    explicit WavInFile(const char *fileName);
    // Takes the stream over: it is closed by the destructor.
    explicit WavInFile(FILE *file);
    explicit WavInFile(const QString &fileName);
    ~WavInFile();
    WavInFile(const WavInFile &) = delete;
    WavInFile &operator=(const WavInFile &) = delete;

    // 8-bit files only: raw sample bytes.
    int read(char *buffer, int count);
    // Up to count sample values; returns how many were delivered.
    int read(short *buffer, int count);
    int read(float *buffer, int count);
    int eof() const;
    void rewind();
    // Raw bytes from whichever source is in use; returns how many were read.
    int readfromfile(char *buffer, int count);

    int getNumChannels() const { return m_header.channels; }
    int getNumBits() const { return m_header.bitsPerSample; }
    int getSampleRate() const { return int(m_header.sampleRate); }
    unsigned getDataSizeInBytes() const { return m_header.dataLength; }
    int getBytesPerSample() const { return int(qint64(getNumChannels()) * getNumBits() / 8); }
    unsigned getNumSamples() const;
    unsigned getLengthMS() const;
    const WavFileHeader &header() const { return m_header; }

private:
    void init();
    int readWavHeaders();
    int readRIFFBlock();
    int readHeaderBlock();
    int checkCharTags() const;
    // Skips count bytes by a relative seek; false when the source refuses.
    bool skip(qint64 count);
    // Consumes count bytes of a chunk the reader does not keep; false at a failed read or end.
    bool consume(qint64 count);
    bool sourceAtEnd() const;
    // The data bytes not yet read, never negative.
    qint64 dataLeft() const;

    FILE *m_fptr = nullptr;
    QFile m_infile;
    QDataStream m_stream;
    // 64 bits: the data length field may claim up to 4 GiB.
    qint64 m_dataRead = 0;
    WavFileHeader m_header {};
};
