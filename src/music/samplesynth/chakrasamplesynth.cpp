// Synthesises the seven built-in chakra samples: a soft pad on the chakra's note with a bell
// struck every four seconds, 16-bit stereo PCM at 44,100 Hz with the 44-byte header (data chunk
// at byte 36). The chakras rise through the C major scale from C3; samples 3 and 6 last 24 s, the
// others 32 s. The level stays low (peak about -18 dBFS) because the generator adds seven tracks.
//
// Usage: lumetra_chakrasamplesynth OUTPUT_FOLDER

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int sampleRate = 44100;
constexpr double pi = 3.14159265358979323846;
constexpr double peakLevel = 0.125;

struct ChakraVoice
{
    double seconds;
    double note;
};

constexpr ChakraVoice voices[7] = {
    { 32.0, 130.81 }, { 32.0, 146.83 }, { 24.0, 164.81 }, { 32.0, 174.61 },
    { 32.0, 196.00 }, { 24.0, 220.00 }, { 32.0, 246.94 },
};

void putLe(std::vector<unsigned char> &out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xff));
}

void putLabel(std::vector<unsigned char> &out, const char *label)
{
    out.insert(out.end(), label, label + 4);
}

// Raised-cosine fade: 0 at 0, 1 at 1.
double fade(double x)
{
    x = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(pi * x);
}

double padVoice(double t, double note, int channel)
{
    // The right channel is tuned a little higher: the slow beat between the two is the pad's motion.
    const double f = note * (channel == 0 ? 1.0 : 1.0025);
    const double partials[][2] = { { 1.0, 1.0 }, { 2.0, 0.45 }, { 3.0, 0.18 }, { 1.5, 0.3 }, { 4.0, 0.08 } };
    double sum = 0;
    for (const auto &partial : partials)
        sum += partial[1] * std::sin(2 * pi * f * partial[0] * t + channel * 0.7 * partial[0]);
    // A whole number of tremolo cycles in every sample, so a repeat does not jump.
    const double tremolo = 1.0 + 0.18 * std::sin(2 * pi * 0.25 * t + channel * pi / 2);
    return sum * tremolo;
}

double bellVoice(double t, double note, int channel)
{
    constexpr double interval = 4.0;
    constexpr double firstStrike = 0.5;
    if (t < firstStrike)
        return 0;
    const int strike = int((t - firstStrike) / interval);
    const double since = t - firstStrike - strike * interval;
    const double f = 2.0 * note;
    const double attack = std::min(1.0, since / 0.004);
    const double tone = std::exp(-since / 1.4) * std::sin(2 * pi * f * since)
        + 0.45 * std::exp(-since / 0.5) * std::sin(2 * pi * f * 2.76 * since)
        + 0.2 * std::exp(-since / 0.22) * std::sin(2 * pi * f * 5.40 * since);
    // Strikes move gently between the channels.
    const double pan = (strike % 2 == 0) == (channel == 0) ? 0.8 : 0.45;
    return attack * pan * tone;
}

bool writeSample(const std::string &path, const ChakraVoice &voice)
{
    const int frames = int(voice.seconds * sampleRate);
    std::vector<double> mix(size_t(frames) * 2);
    double peak = 0;
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / sampleRate;
        const double envelope = fade(t / 1.0) * fade((voice.seconds - t) / 1.5);
        for (int channel = 0; channel < 2; ++channel) {
            const double value = envelope
                * (0.6 * padVoice(t, voice.note, channel) + 0.9 * bellVoice(t, voice.note, channel));
            mix[size_t(2 * i + channel)] = value;
            peak = std::max(peak, std::fabs(value));
        }
    }

    const uint32_t dataBytes = uint32_t(frames) * 4;
    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes);
    putLabel(out, "RIFF");
    putLe(out, dataBytes + 36, 4);
    putLabel(out, "WAVE");
    putLabel(out, "fmt ");
    putLe(out, 16, 4);
    putLe(out, 1, 2);
    putLe(out, 2, 2);
    putLe(out, sampleRate, 4);
    putLe(out, sampleRate * 4, 4);
    putLe(out, 4, 2);
    putLe(out, 16, 2);
    putLabel(out, "data");
    putLe(out, dataBytes, 4);
    const double scale = peak > 0 ? peakLevel * 32767.0 / peak : 0.0;
    for (double value : mix)
        putLe(out, uint32_t(uint16_t(int16_t(std::lround(value * scale)))), 2);

    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    return std::fclose(file) == 0 && written;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    for (int i = 0; i < 7; ++i) {
        const std::string path = std::string(argv[1]) + "/chakra_sample" + std::to_string(i + 1) + ".wav";
        if (!writeSample(path, voices[i])) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
