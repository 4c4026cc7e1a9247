/*
 * Runs a program through pkexec without blocking and reports the outcome through a callback. Each
 * run has its own QProcess, which owns its deadline timer and deletes itself at the end. The
 * handlers capture no runner, so they work after it is destroyed.
 */
#include "pkexecrunner.h"

#include <QFileInfo>
#include <QProcess>
#include <QTimer>

PkexecRunner::PkexecRunner(const QString &pkexecPath, int timeoutMs)
    : m_pkexec(pkexecPath)
    , m_timeoutMs(timeoutMs)
{
}

bool PkexecRunner::isAvailable() const
{
    const QFileInfo info(m_pkexec);
    return info.isFile() && info.isExecutable();
}

void PkexecRunner::run(const QString &program, const QStringList &arguments, Done done)
{
    if (!isAvailable()) {
        // Here the callback runs before run() returns, so callers must be ready for that.
        done(Result());
        return;
    }
    // Lives until the tool ends, even when the runner is gone by then.
    auto *process = new QProcess;
    process->setProgram(m_pkexec);
    process->setArguments(QStringList { program } + arguments);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    auto *deadline = new QTimer(process);
    deadline->setSingleShot(true);
    // A killed process ends as a crash, so the finished handler then reports a default Result.
    QObject::connect(deadline, &QTimer::timeout, process, &QProcess::kill);
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, done](QProcess::ProcessError error) {
                         // Only a failed start goes without a finished signal. Other errors are
                         // left to that handler, so that done is not called twice.
                         if (error != QProcess::FailedToStart)
                             return;
                         process->deleteLater();
                         done(Result());
                     });
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                     [process, deadline, done](int exitCode, QProcess::ExitStatus status) {
                         deadline->stop();
                         process->deleteLater();
                         Result result;
                         if (status == QProcess::NormalExit) {
                             result.exitCode = exitCode;
                             // Codes 126 and 127 count as refusal; any other, such as 1, is
                             // Finished and passed on in exitCode.
                             result.outcome = (exitCode == 126 || exitCode == 127) ? Outcome::Refused
                                                                                   : Outcome::Finished;
                         }
                         done(result);
                     });
    deadline->start(m_timeoutMs);
    process->start();
}
