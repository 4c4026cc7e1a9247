/*
 * Passes the blocks unchanged to a WavOutFile that is set to 44,100 Hz, 16 bits and 2 channels for
 * every kind of target; finish() has it enter the final lengths in the header.
 */
#include "chakramusicwriterwav.h"

#include "wavoutfile.h"

ChakraMusicWriterWav::ChakraMusicWriterWav(const char *fileName)
    : ChakraMusicWriter(fileName)
    , m_file(std::make_unique<WavOutFile>(fileName, 44100, 16, 2))
{
}

ChakraMusicWriterWav::ChakraMusicWriterWav(const QString &fileName)
    : ChakraMusicWriter(fileName)
    , m_file(std::make_unique<WavOutFile>(fileName, 44100, 16, 2))
{
}

ChakraMusicWriterWav::ChakraMusicWriterWav(FILE *file)
    : ChakraMusicWriter(file)
    , m_file(std::make_unique<WavOutFile>(file, 44100, 16, 2))
{
}

ChakraMusicWriterWav::ChakraMusicWriterWav(QByteArray *data)
    : ChakraMusicWriter(data)
    , m_file(std::make_unique<WavOutFile>(data, 44100, 16, 2))
{
}

// Defined here because unique_ptr needs the complete WavOutFile to delete it, and the header only
// declares that class.
ChakraMusicWriterWav::~ChakraMusicWriterWav() = default;

int ChakraMusicWriterWav::write16(short *samples, int count)
{
    return m_file->write16(samples, count);
}

void ChakraMusicWriterWav::finish()
{
    m_file->finishHeader();
}
