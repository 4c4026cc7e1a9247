#pragma once

// Encodes the generator's 16-bit stereo blocks to MP3 (44,100 Hz, joint stereo, 256 kbit/s) and
// writes them to a file it opens, a C stream it is given (left open) or a byte array it appends to.
// A file that cannot be created, a failed write and an encoder error throw std::runtime_error, so a
// failed generation is never reported as done.

#include "chakramusicwriter.h"

#include <array>

struct lame_global_struct;

class ChakraMusicWriterMP3 : public ChakraMusicWriter
{
public:
    // fileName in the locale's 8-bit encoding.
    explicit ChakraMusicWriterMP3(const char *fileName);
    // Opens the file by its local 8-bit name; the open error names it as given, in UTF-8.
    explicit ChakraMusicWriterMP3(const QString &fileName);
    explicit ChakraMusicWriterMP3(FILE *file);
    explicit ChakraMusicWriterMP3(QByteArray *data);
    ~ChakraMusicWriterMP3() override;

    int initLame();
    int write16(short *samples, int count) override;
    void finish() override;
    void writeOutBuffer(int length);

    static constexpr int OutputBufferSize = 8196;
    // Values handed to the encoder in one call: the output buffer holds its worst case.
    static constexpr int MaxValuesPerCall = 1024;

private:
    void openFile(const QByteArray &localName, const QString &shownName);
    // Flushes the encoder and writes its last bytes; throws on failure.
    void flushEncoder();
    void closeOwnFile();

    bool m_ownsFile = false;
    FILE *m_file = nullptr;
    QByteArray *m_data = nullptr;
    std::array<unsigned char, OutputBufferSize> m_buffer {};
    lame_global_struct *m_lame = nullptr;
    bool m_finished = false;
};
