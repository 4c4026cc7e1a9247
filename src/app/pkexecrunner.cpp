#include "pkexecrunner.h"

#include <QFileInfo>
#include <QProcess>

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

PrivilegeRunner::Result PkexecRunner::run(const QString &program, const QStringList &arguments)
{
    Result result;
    if (!isAvailable())
        return result;
    QProcess process;
    process.setProgram(m_pkexec);
    process.setArguments(QStringList { program } + arguments);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted())
        return result;
    if (!process.waitForFinished(m_timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.outcome
        = (result.exitCode == 126 || result.exitCode == 127) ? Outcome::Refused : Outcome::Finished;
    return result;
}
