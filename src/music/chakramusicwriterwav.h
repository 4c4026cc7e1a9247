#pragma once

// Writes the generator's blocks as a 16-bit stereo 44,100 Hz PCM WAV file through WavOutFile; the
// open and write errors of WavOutFile pass to the caller. The stream it is given is closed at the
// end, as WavOutFile closes it.

#include "chakramusicwriter.h"

#include <memory>

class WavOutFile;

class ChakraMusicWriterWav : public ChakraMusicWriter
{
public:
    // fileName in the locale's 8-bit encoding.
    explicit ChakraMusicWriterWav(const char *fileName);
    // Opens the file by its local 8-bit name; the open error names it as given, in UTF-8.
    explicit ChakraMusicWriterWav(const QString &fileName);
    explicit ChakraMusicWriterWav(FILE *file);
    explicit ChakraMusicWriterWav(QByteArray *data);
    ~ChakraMusicWriterWav() override;

    int write16(short *samples, int count) override;
    void finish() override;

private:
    std::unique_ptr<WavOutFile> m_file;
};
