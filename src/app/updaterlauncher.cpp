/*
 * Turns an update request into command-line switches and launches the configured updater as a
 * process of its own. The caller builds the list with arguments() and hands it to start(), which
 * asks program() for the path on each call, so a changed setting counts at the next start.
 */
#include "updaterlauncher.h"

#include "appconfig.h"
#include "appfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

QStringList UpdaterLauncher::arguments(const Request &request)
{
    return {
        QStringLiteral("-cU"),
        QStringLiteral("-u%1").arg(request.listUrl),
        QStringLiteral("-s%1").arg(request.serverAddress),
        QStringLiteral("-v%1").arg(request.version),
        QStringLiteral("-w%1").arg(request.processId),
        QStringLiteral("-r%1").arg(request.executablePath),
    };
}

QString UpdaterLauncher::program() const
{
    const QString configured = AppConfig::instance()->stringValue(QString::fromLatin1(ProgramKey)).trimmed();
    if (configured.isEmpty())
        return QString();
    if (QDir::isAbsolutePath(configured))
        return QDir::cleanPath(configured);
    // Joined without a separator, so getExeFilePath() has to end in one.
    return QDir::cleanPath(getExeFilePath() + configured);
}

bool UpdaterLauncher::start(const QStringList &arguments, QString *error) const
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QString path = program();
    if (path.isEmpty())
        return fail(QObject::tr("No updater program is installed."));
    const QFileInfo info(path);
    // Checked before the launch so that a wrong path gets its own message instead of a general
    // start error.
    if (!info.isFile() || !info.isExecutable())
        return fail(QObject::tr("The updater program %1 was not found or cannot be run.").arg(path));
    QProcess process;
    process.setProgram(path);
    process.setArguments(arguments);
    process.setWorkingDirectory(info.absolutePath());
    // Success means only that the process was launched; its exit code is not seen here.
    if (!process.startDetached())
        return fail(
            QObject::tr("The updater program %1 could not be started: %2").arg(path, process.errorString()));
    if (error)
        error->clear();
    return true;
}
