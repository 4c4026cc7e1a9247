#pragma once

// Turns the seven chakra results of a full scan into a piece of music. Every chakra's built-in
// sample becomes two tracks: one pitch-shifted by the chakra's asymmetry and scaled by its value,
// and the plain sample. The chakras enter one after another; each plays its shifted track in a loop
// for a first phase, then its plain track for a second; all are mixed into 16-bit stereo at
// 44,100 Hz and handed block by block to a music writer.
//
// The fourteen sample preparations run on the global thread pool while the calling thread waits;
// the mixing runs on the calling thread and reports its progress by signal. A failure (an
// unreadable sample, a file that cannot be written) is written to the program log, announced by
// failed() and, unless turned off for a generator that runs off the GUI thread, shown as a warning
// through DialogSeam; progress then never reaches 100. cancel() may be called from any thread: the
// generation then stops at the next block and reports nothing. The generator keeps no state
// between calls and works on a copy of the records it is given.

#include "chakramusicparams.h"

#include <QObject>

#include <atomic>
#include <exception>

class ChakraMusicWriter;

class ChakraMusic : public QObject
{
    Q_OBJECT

public:
    static constexpr int OutputRate = 44100;
    static constexpr int OutputChannels = 2;
    static constexpr int BlockSize = 1024;

    explicit ChakraMusic(QObject *parent = nullptr);

    // Off the GUI thread no dialog may open: the caller shows failed() itself.
    void setShowFailures(bool show) { m_showFailures = show; }
    // Thread-safe; the running generation (and any later one) stops and returns false.
    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }

    // params: seven records; their startOffset fields are written back. mp3 false writes WAV.
    // True when the file was written completely.
    bool generateMusic(ChakraMusicParams *params, double pitchFactor, double gainFactor, float firstLength,
                       float secondLength, const QString &fileName, bool mp3);
    // The same into a byte array (appended for MP3, replaced for WAV).
    bool generateMusic(ChakraMusicParams *params, double pitchFactor, double gainFactor, float firstLength,
                       float secondLength, QByteArray *data, bool mp3);
    // The generation proper; finishes the writer's output. Returns false after a reported failure.
    bool generateMusicFile(ChakraMusicWriter *writer, ChakraMusicParams *params, double pitchFactor,
                           double gainFactor, float firstLength, float secondLength);

signals:
    void progress(int percent);
    void failed(const QString &message);

private:
    template<typename Target>
    bool generateWith(ChakraMusicParams *params, double pitchFactor, double gainFactor, float firstLength,
                      float secondLength, Target target, bool mp3);
    void reportFailure(const std::exception &error);

    std::atomic<bool> m_cancelled { false };
    bool m_showFailures = true;
};
