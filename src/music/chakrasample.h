#pragma once

// One prepared track of the chakra music: a sample file read with WavInFile, pitch-shifted with
// SoundTouch and scaled by a gain, kept as interleaved floats. loadAndProcess() is the job the
// generator runs on the thread pool; each job owns its sample, nothing is shared.

#include <QString>
#include <QVarLengthArray>

#include <memory>

class WavInFile;

class ChakraSample
{
public:
    ChakraSample();
    ~ChakraSample();
    ChakraSample(const ChakraSample &) = delete;
    ChakraSample &operator=(const ChakraSample &) = delete;

    // Opens the file; reader errors (std::runtime_error) pass to the caller.
    void loadSample(const QString &fileName);
    void process(double pitchSemiTones, float gain);
    void loadAndProcess(const QString &fileName, double pitchSemiTones, float gain);

    // Interleaved values in the given time: channels × (sample rate × seconds), truncated.
    int lengthToSamples(float seconds) const;
    // The sample repeated from start on for length values; 0 outside that range.
    float value(int position, int start, int length) const;
    void freeFile();

    int size() const { return m_data.size(); }
    const float *data() const { return m_data.constData(); }
    int bits() const { return m_bits; }
    int sampleRate() const { return m_sampleRate; }
    int channels() const { return m_channels; }

    // The samples SoundTouch accepts; outside them a file is refused before it is processed.
    // SoundTouch takes 16 channels, but its anti-alias filter stops the program on an assertion
    // at 16, so 15 is the most we pass on. Any rate is passed on (SoundTouch refuses one above
    // 192 kHz itself, and a slow one only gives a short sample), except a rate field beyond 2^31,
    // which reads as a negative number: SoundTouch takes it, and the music's start offsets
    // computed from it no longer fit an int.
    static constexpr int MaxChannels = 15;
    static constexpr int ReadBufferSize = 6720;

private:
    std::unique_ptr<WavInFile> m_file;
    QVarLengthArray<float, 256> m_data;
    int m_bits = 0;
    int m_sampleRate = 0;
    int m_channels = 0;
};
