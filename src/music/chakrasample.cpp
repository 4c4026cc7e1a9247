/*
 * Prepares a sample in memory: loadSample() opens the file and notes its format, process() sends
 * the whole sound through SoundTouch and applies the gain, and value() then reads the result as a
 * loop. process() reads from where the file stands to its end, so each run needs a fresh
 * loadSample() before it.
 */
#include "chakrasample.h"

#include "wavinfile.h"

#include <SoundTouch.h>

#include <stdexcept>
#include <string>
#include <vector>

ChakraSample::ChakraSample() = default;

ChakraSample::~ChakraSample() = default;

void ChakraSample::loadSample(const QString &fileName)
{
    // The old file goes first: if the new one cannot be opened, m_file stays empty and process()
    // refuses to run.
    m_file.reset();
    m_file = std::make_unique<WavInFile>(fileName);
    m_bits = m_file->getNumBits();
    m_sampleRate = m_file->getSampleRate();
    m_channels = m_file->getNumChannels();
}

void ChakraSample::process(double pitchSemiTones, float gain)
{
    m_data.clear();
    if (!m_file)
        throw std::runtime_error("No sample file is open.");
    // The reader does not judge the format; SoundTouch must not see one it cannot take.
    if (m_channels < 1 || m_channels > MaxChannels || m_sampleRate < 0)
        throw std::runtime_error("Unsupported WAV format: " + std::to_string(m_channels) + " channels at "
                                 + std::to_string(m_sampleRate) + " Hz.");

    soundtouch::SoundTouch processor;
    processor.setSampleRate(uint(m_sampleRate));
    processor.setChannels(uint(m_channels));
    processor.setPitchSemiTones(pitchSemiTones);
    processor.setSetting(SETTING_USE_AA_FILTER, 1);

    std::vector<float> buffer(ReadBufferSize);
    // SoundTouch counts frames, one value per channel, while the buffer counts values: with 2
    // channels 6720 values hold 3360 frames.
    const uint capacity = uint(ReadBufferSize / m_channels);
    const auto receiveAll = [&] {
        for (;;) {
            const uint frames = processor.receiveSamples(buffer.data(), capacity);
            if (frames == 0)
                break;
            m_data.append(buffer.data(), int(frames) * m_channels);
        }
    };

    while (!m_file->eof()) {
        const int values = m_file->read(buffer.data(), ReadBufferSize);
        // A source that reports neither data nor its end (a read error) ends the sample too.
        if (values <= 0)
            break;
        processor.putSamples(buffer.data(), uint(values / m_channels));
        receiveAll();
    }
    // Pushes out the end of the sound that SoundTouch still holds; without it the sample would
    // lose its tail.
    processor.flush();
    receiveAll();

    for (float &value : m_data)
        value *= gain;
}

void ChakraSample::loadAndProcess(const QString &fileName, double pitchSemiTones, float gain)
{
    loadSample(fileName);
    process(pitchSemiTones, gain);
}

int ChakraSample::lengthToSamples(float seconds) const
{
    return int(float(m_channels) * (float(m_sampleRate) * seconds));
}

float ChakraSample::value(int position, int start, int length) const
{
    // With 100 stored values and start 10, position 215 has offset 205 and reads value 5 of the
    // third pass, provided length is above 205.
    const int offset = position - start;
    if (offset < 0 || offset >= length || m_data.isEmpty())
        return 0.0f;
    return m_data[offset % m_data.size()];
}

void ChakraSample::freeFile()
{
    m_file.reset();
}
