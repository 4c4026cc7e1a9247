#include "chakramusic.h"

#include "chakramusicwriter.h"
#include "chakramusicwritermp3.h"
#include "chakramusicwriterwav.h"
#include "chakrasample.h"
#include "debuglogger.h"
#include "dialogseam.h"

#include <QFile>
#include <QFutureSynchronizer>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

// Resources of a static library are registered on first use; the samples are large, so only a
// program that makes music carries and registers them.
static void registerChakraSampleResources()
{
    Q_INIT_RESOURCE(chakrasamples);
}

namespace {

constexpr int chakraTrackCount = 2 * ChakraMusicParams::ChakraCount;

// One track of the mix: the sample repeated from start on for length values; a length of 0 or
// less plays nothing.
struct ChakraMixTrack
{
    const ChakraSample *sample = nullptr;
    qint64 start = 0;
    qint64 length = 0;
};

// A length in output values for a time limit, truncated toward zero; limits beyond what an int holds
// are held at its range rather than overflowing.
int chakraLimitValues(float seconds, int maxStart)
{
    const float values = float(seconds * float(ChakraMusic::OutputRate)) * 2.0f - float(maxStart);
    const float bound = float(std::numeric_limits<int>::max() / 4);
    if (std::isnan(values))
        return 0;
    return int(std::max(-bound, std::min(bound, values)));
}

// Whole repetitions of the sample within the limit. The remainder takes the sign of the limit, so
// a limit below zero (a phase that ends before the last chakra enters) gives a length of 0 or
// less: the track plays nothing, and a plain track after it starts that much earlier.
int chakraRepeatedLength(int limit, const ChakraSample &sample)
{
    // An empty sample plays nothing rather than dividing by its size.
    if (sample.size() == 0)
        return 0;
    return limit - limit % sample.size();
}

short chakraOutputValue(float sum)
{
    float scaled = sum * 32768.0f;
    if (std::isnan(scaled))
        return 0;
    scaled = std::max(-32768.0f, std::min(32767.0f, scaled));
    return short(scaled);
}

} // namespace

ChakraMusic::ChakraMusic(QObject *parent)
    : QObject(parent)
{
    static const bool registered = (registerChakraSampleResources(), true);
    Q_UNUSED(registered);
}

template<typename Target>
bool ChakraMusic::generateWith(ChakraMusicParams *params, double pitchFactor, double gainFactor,
                               float firstLength, float secondLength, Target target, bool mp3)
{
    std::unique_ptr<ChakraMusicWriter> writer;
    try {
        if (mp3)
            writer = std::make_unique<ChakraMusicWriterMP3>(target);
        else
            writer = std::make_unique<ChakraMusicWriterWav>(target);
    } catch (const std::exception &error) {
        reportFailure(error);
        return false;
    }
    return generateMusicFile(writer.get(), params, pitchFactor, gainFactor, firstLength, secondLength);
}

bool ChakraMusic::generateMusic(ChakraMusicParams *params, double pitchFactor, double gainFactor,
                                float firstLength, float secondLength, const QString &fileName, bool mp3)
{
    // The writers open the file by its local 8-bit name and name it in their messages as given.
    return generateWith(params, pitchFactor, gainFactor, firstLength, secondLength, fileName, mp3);
}

bool ChakraMusic::generateMusic(ChakraMusicParams *params, double pitchFactor, double gainFactor,
                                float firstLength, float secondLength, QByteArray *data, bool mp3)
{
    return generateWith(params, pitchFactor, gainFactor, firstLength, secondLength, data, mp3);
}

bool ChakraMusic::generateMusicFile(ChakraMusicWriter *writer, ChakraMusicParams *params, double pitchFactor,
                                    double gainFactor, float firstLength, float secondLength)
{
    std::array<ChakraMusicParams, ChakraMusicParams::ChakraCount> chakras;
    std::copy(params, params + ChakraMusicParams::ChakraCount, chakras.begin());

    emit progress(0);
    try {
        // Even index: the chakra's shifted track; odd: its plain track.
        std::array<std::unique_ptr<ChakraSample>, chakraTrackCount> samples;
        {
            // Each job keeps its own error, so every job ends normally and the wait sees them all.
            std::array<QString, chakraTrackCount> errors;
            QFutureSynchronizer<void> jobs;
            for (int i = 0; i < ChakraMusicParams::ChakraCount; ++i) {
                const ChakraMusicParams &chakra = chakras[size_t(i)];
                const double shiftedPitch = chakra.pitch * pitchFactor;
                const float shiftedGain = float((chakra.level - 1.0) * gainFactor + 1.0);
                const struct
                {
                    double pitch;
                    float gain;
                } setups[2] = { { shiftedPitch, shiftedGain }, { 0.0, 1.0f } };
                for (int t = 0; t < 2; ++t) {
                    const size_t track = size_t(2 * i + t);
                    samples[track] = std::make_unique<ChakraSample>();
                    ChakraSample *sample = samples[track].get();
                    QString *error = &errors[track];
                    const QString file = chakra.sampleFile;
                    const double pitch = setups[t].pitch;
                    const float gain = setups[t].gain;
                    jobs.addFuture(QtConcurrent::run(QThreadPool::globalInstance(), [=] {
                        try {
                            sample->loadAndProcess(file, pitch, gain);
                        } catch (const std::exception &failure) {
                            *error = QString::fromUtf8(failure.what());
                        }
                    }));
                }
            }
            jobs.waitForFinished();
            if (m_cancelled)
                return false;
            for (const QString &error : errors) {
                if (!error.isNull())
                    throw std::runtime_error(error.toUtf8().toStdString());
            }
        }

        int maxStart = 0;
        for (int i = 0; i < ChakraMusicParams::ChakraCount; ++i) {
            ChakraMusicParams &chakra = chakras[size_t(i)];
            chakra.startOffset = samples[size_t(2 * i)]->lengthToSamples(chakra.startTime);
            params[i].startOffset = chakra.startOffset;
            maxStart = std::max(maxStart, chakra.startOffset);
        }
        const int firstLimit = chakraLimitValues(firstLength, maxStart);
        const int secondLimit = chakraLimitValues(secondLength, maxStart);

        std::array<ChakraMixTrack, chakraTrackCount> tracks;
        qint64 total = 0;
        for (int i = 0; i < ChakraMusicParams::ChakraCount; ++i) {
            const ChakraSample &shifted = *samples[size_t(2 * i)];
            const ChakraSample &plain = *samples[size_t(2 * i + 1)];
            const qint64 start = chakras[size_t(i)].startOffset;
            const qint64 shiftedLength = chakraRepeatedLength(firstLimit, shifted);
            const qint64 plainLength = chakraRepeatedLength(secondLimit, plain);
            tracks[size_t(2 * i)] = { &shifted, start, shiftedLength };
            tracks[size_t(2 * i + 1)] = { &plain, start + shiftedLength, plainLength };
            total = std::max(total, start + shiftedLength + plainLength);
        }

        // The mix is the sum over the tracks in chakra order (shifted, then plain); a track adds
        // nothing outside its range, so only the part of a block it covers is visited.
        std::array<float, BlockSize> mix {};
        std::array<short, BlockSize> block {};
        int lastPercent = 0;
        for (qint64 blockStart = 0; blockStart < total; blockStart += BlockSize) {
            if (m_cancelled)
                return false;
            const int count = int(std::min<qint64>(BlockSize, total - blockStart));
            std::fill(mix.begin(), mix.begin() + count, 0.0f);
            for (const ChakraMixTrack &track : tracks) {
                const qint64 from = std::max<qint64>(blockStart, track.start);
                const qint64 to = std::min<qint64>(blockStart + count, track.start + track.length);
                if (from >= to)
                    continue;
                const float *values = track.sample->data();
                const int size = track.sample->size();
                int index = int((from - track.start) % size);
                for (qint64 p = from; p < to; ++p) {
                    mix[size_t(p - blockStart)] += values[index];
                    if (++index == size)
                        index = 0;
                }
            }
            for (int k = 0; k < count; ++k)
                block[size_t(k)] = chakraOutputValue(mix[size_t(k)]);

            const qint64 next = blockStart + count;
            if (next < total) {
                const int percent = int(quint64(next) * 100 / quint64(total));
                if (percent != lastPercent) {
                    lastPercent = percent;
                    emit progress(percent);
                }
            }
            writer->write16(block.data(), count);
        }
        writer->finish();
    } catch (const std::exception &error) {
        // The samples are released by now.
        reportFailure(error);
        return false;
    }
    emit progress(100);
    return true;
}

void ChakraMusic::reportFailure(const std::exception &error)
{
    // The texts carry file names, which are UTF-8 here: Latin-1 would garble any name beyond it.
    const QString message = QString::fromUtf8(error.what());
    if (m_showFailures)
        DialogSeam::warning(nullptr, tr("Application"), message);
    {
        DebugLogger::Helper helper;
        helper.noquote() << message;
    }
    emit failed(message);
}
