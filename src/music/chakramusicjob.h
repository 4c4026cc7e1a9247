#pragma once

// Makes one music file with ChakraMusic on a thread of its own, so the window that asked for it
// stays responsive. progress() and finished() arrive on the thread that owns the job. A job runs
// once. Destroying a running job cancels it and waits for its thread (at most the sample preparation
// still under way). A failed or cancelled job leaves the file with what was written until then:
// the music made so far is the user's, and the file is complete up to that point.

#include "chakramusicparams.h"

#include <QObject>
#include <QString>

#include <array>
#include <atomic>
#include <memory>

class ChakraMusic;
class QThread;

class ChakraMusicJob : public QObject
{
    Q_OBJECT

public:
    using Params = std::array<ChakraMusicParams, ChakraMusicParams::ChakraCount>;

    ChakraMusicJob(const Params &params, double pitchFactor, double gainFactor, float firstLength,
                   float secondLength, const QString &fileName, bool mp3, QObject *parent = nullptr);
    ~ChakraMusicJob() override;

    void start();
    bool isRunning() const { return m_running; }
    QString fileName() const { return m_fileName; }
    // Stops the generation at its next block; finished() then reports a file not written.
    void cancel();

signals:
    void progress(int percent);
    // written: the file is complete. error: the failure's text, empty when there was none (also
    // after cancel()). The file keeps what was written either way.
    void finished(bool written, const QString &error);

private:
    void threadFinished();

    Params m_params;
    double m_pitchFactor;
    double m_gainFactor;
    float m_firstLength;
    float m_secondLength;
    QString m_fileName;
    bool m_mp3;
    std::unique_ptr<ChakraMusic> m_music;
    QThread *m_thread = nullptr;
    bool m_running = false;
    // Written by the thread, read after it ended.
    std::atomic<bool> m_written { false };
    QString m_error;
};
