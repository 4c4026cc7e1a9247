/*
 * Runs one ChakraMusic generation on a separate thread. start() launches it and the thread stores
 * its result in m_written; its end brings threadFinished, which deletes the thread and emits
 * finished. Cancelling only raises a flag in ChakraMusic that the generation checks.
 */
#include "chakramusicjob.h"

#include "chakramusic.h"

#include <QThread>

ChakraMusicJob::ChakraMusicJob(const Params &params, double pitchFactor, double gainFactor, float firstLength,
                               float secondLength, const QString &fileName, bool mp3, QObject *parent)
    : QObject(parent)
    , m_params(params)
    , m_pitchFactor(pitchFactor)
    , m_gainFactor(gainFactor)
    , m_firstLength(firstLength)
    , m_secondLength(secondLength)
    , m_fileName(fileName)
    , m_mp3(mp3)
    , m_music(std::make_unique<ChakraMusic>())
{
    m_music->setShowFailures(false);
    // Both signals are sent from the job's thread and queued to this object's thread.
    connect(m_music.get(), &ChakraMusic::progress, this, &ChakraMusicJob::progress);
    // With this as context the lambda runs on the job's own thread, so m_error needs no lock. The
    // failure is queued before the thread's end, so threadFinished finds it set.
    connect(m_music.get(), &ChakraMusic::failed, this, [this](const QString &message) {
        if (m_error.isEmpty())
            m_error = message;
    });
}

ChakraMusicJob::~ChakraMusicJob()
{
    if (!m_thread)
        return;
    // The thread uses this object's members, so it must end before they are destroyed.
    m_music->cancel();
    m_thread->wait();
    delete m_thread;
}

void ChakraMusicJob::start()
{
    if (m_thread)
        return;
    m_running = true;
    m_thread = QThread::create([this] {
        m_written = m_music->generateMusic(m_params.data(), m_pitchFactor, m_gainFactor, m_firstLength,
                                           m_secondLength, m_fileName, m_mp3);
    });
    m_thread->setObjectName(QStringLiteral("ChakraMusic"));
    connect(m_thread, &QThread::finished, this, &ChakraMusicJob::threadFinished);
    m_thread->start();
}

void ChakraMusicJob::cancel()
{
    m_music->cancel();
}

void ChakraMusicJob::threadFinished()
{
    // The state is reset before the signal, so a receiver already sees isRunning() as false.
    m_running = false;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    emit finished(m_written, m_error);
}
