/*
 * Turns texts, streamed values and Qt's own messages into entries of one log file. Each route ends
 * in writeLocked(), which either adds to the buffer or appends to the file, rotating it first when
 * it has grown too large. Until setLogPath() has supplied a path, entries are dropped. The public
 * methods take the mutex themselves, so none of them that locks may be called while it is held;
 * the methods ending in Locked expect it to be held already.
 */
#include "debuglogger.h"

#include "appfolders.h"
#include "logredaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cstdlib>

namespace {

QString formatTime(const QDateTime &time, const QString &format)
{
    // The C locale keeps the digits ASCII whatever the user's locale.
    return QLocale::c().toString(time, format);
}

} // namespace

// The stream writes straight into m_text, which is declared before it and therefore exists first
// and is destroyed last.
DebugLogger::Helper::Helper()
    : m_stream(&m_text)
{
}

DebugLogger::Helper::~Helper()
{
    DebugLogger::instance()->write(m_text);
}

DebugLogger::Helper &DebugLogger::Helper::noquote()
{
    m_stream.noquote();
    return *this;
}

DebugLogger::Helper &DebugLogger::Helper::quote()
{
    m_stream.quote();
    return *this;
}

DebugLogger::Helper &DebugLogger::Helper::nospace()
{
    m_stream.nospace();
    return *this;
}

DebugLogger::Helper &DebugLogger::Helper::space()
{
    m_stream.space();
    return *this;
}

void DebugLogger::Helper::writeToLog()
{
    DebugLogger::instance()->write(m_text);
}

DebugLogger::DebugLogger(QObject *parent)
    : Singleton<DebugLogger>(parent)
{
    registerRelease(ServiceRegistry::DebugLogger);
    qInstallMessageHandler(&DebugLogger::messageOutput);
}

DebugLogger::~DebugLogger() = default;

// The absolute branch ends the folder with a separator, because file names are appended to it
// directly. The folder is made before the mutex is taken, and both file paths change under one
// lock, so a writer never sees a mixed pair.
void DebugLogger::setLogPath(const QString &folder)
{
    const QString dir = QDir::isAbsolutePath(folder)
        ? QDir::toNativeSeparators(QDir::cleanPath(folder)) + QDir::separator()
        : checkLocalDirectory(folder);
    makeDirectory(dir);
    QMutexLocker locker(&m_mutex);
    m_logFolder = folder;
    m_logDir = dir;
    m_logFilePath = dir + m_logFileName;
    m_oldLogFilePath = dir + m_oldLogFileName;
}

// Only the copy of the path is made under the mutex; the directory work follows after its release.
// The folder is requested again on each call, not just when it was set.
QString DebugLogger::getLogPath() const
{
    QString dir;
    {
        QMutexLocker locker(&m_mutex);
        dir = m_logDir;
    }
    if (dir.isEmpty())
        return checkLocalDirectory(QString());
    makeDirectory(dir);
    return dir;
}

QString DebugLogger::getLogName() const
{
    QMutexLocker locker(&m_mutex);
    return m_logFilePath;
}

void DebugLogger::setClock(Clock clock)
{
    QMutexLocker locker(&m_mutex);
    m_clock = std::move(clock);
}

void DebugLogger::setMaxLogSize(qint64 bytes)
{
    QMutexLocker locker(&m_mutex);
    m_maxLogSize = bytes;
}

void DebugLogger::setMaxImageCount(int count)
{
    // Relaxed order is enough: the number stands alone and no other data is published with it.
    m_maxImageCount.store(count, std::memory_order_relaxed);
}

// Does not lock: the caller already holds the mutex, which is not recursive, so taking it again
// would block for good.
QDateTime DebugLogger::nowLocked() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

QDateTime DebugLogger::now() const
{
    Clock clock;
    {
        QMutexLocker locker(&m_mutex);
        clock = m_clock;
    }
    // Called outside the lock: a clock may itself write to the log.
    return clock ? clock() : QDateTime::currentDateTime();
}

void DebugLogger::write(const QString &text)
{
    QMutexLocker locker(&m_mutex);
    writeLocked(text);
}

void DebugLogger::writeLocked(const QString &text)
{
    if (m_logFilePath.isNull())
        return;
    const QString cut = text.size() > MaxEntryLength ? text.left(MaxEntryLength) : text;
    // While buffering, entries gather without time stamps, separated by line feeds, and the file
    // is not touched.
    if (m_buffering) {
        if (!m_buffer.isEmpty())
            m_buffer += QLatin1Char('\n');
        m_buffer += cut;
        return;
    }

    QFile file(m_logFilePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    // The size is checked before the new entry is added, so the file may pass the limit by one
    // entry before it is rotated.
    if (file.size() > m_maxLogSize) {
        file.close();
        // QFile::rename() does not overwrite, so the old log has to go first. The file is closed
        // before this because Windows may refuse to rename an open one.
        bool rotated = !QFile::exists(m_oldLogFilePath) || QFile::remove(m_oldLogFilePath);
        rotated = rotated && QFile::rename(m_logFilePath, m_oldLogFilePath);
        // When the old file cannot be replaced the current one keeps growing: losing its
        // content would be worse than an oversized log.
        file.setFileName(m_logFilePath);
        const QIODevice::OpenMode mode = rotated ? (QIODevice::WriteOnly | QIODevice::Truncate)
                                                 : (QIODevice::WriteOnly | QIODevice::Append);
        if (!file.open(mode))
            return;
    }

    const QDateTime time = nowLocked();
    QByteArray out;
    // Writing A, A, A, B gives a full line for A, then two short marks on one line, as in
    // "05:120|.|05:480|.|". The count is then 3, so B starts with a line feed that ends the marks,
    // and the count returns to 1.
    if (text == m_lastEntry) {
        out = formatTime(time, QStringLiteral("ss:zzz")).toUtf8() + "|.|";
        ++m_repeatCount;
    } else {
        if (m_repeatCount >= 2)
            out += '\n';
        out += formatTime(time, QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz")).toUtf8();
        out += '|';
        out += cut.toUtf8();
        out += '\n';
        m_lastEntry = cut;
        m_repeatCount = 1;
    }
    file.write(out);
    file.close();
}

void DebugLogger::writeFatal(const QString &text)
{
    // The mutex may be held by the very thread that failed, or by a stuck one: never wait long.
    if (!m_mutex.tryLock(200))
        return;
    if (m_buffering) {
        // What the interrupted attempt collected may explain the failure: keep it too.
        m_buffering = false;
        writeLocked(m_buffer);
    }
    writeLocked(text);
    m_mutex.unlock();
}

// Starts with an empty buffer: anything collected since an earlier call and not yet written is
// discarded.
void DebugLogger::beginBuffering()
{
    QMutexLocker locker(&m_mutex);
    m_buffer.clear();
    m_buffering = true;
}

// The flag is cleared first, otherwise the buffer would be appended to itself. Collected entries A
// and B reach the file as one entry with one time stamp, and the length limit applies to them
// together.
void DebugLogger::endBuffering()
{
    QMutexLocker locker(&m_mutex);
    m_buffering = false;
    writeLocked(m_buffer);
}

// Empties the current log only; the rotated one stays.
void DebugLogger::clear()
{
    QMutexLocker locker(&m_mutex);
    if (m_logFilePath.isNull())
        return;
    QFile file(m_logFilePath);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.resize(0);
}

QString DebugLogger::lastLogLines(int count)
{
    QMutexLocker locker(&m_mutex);
    if (m_logFilePath.isNull())
        return QString();
    QFile file(m_logFilePath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // The piece after the final line feed counts as a line: "a", "b" and a closing line feed split
    // into three pieces, so a count of 2 drops "a" and returns "b" with its line feed. A negative
    // count is taken as 0.
    const int drop = std::max(0, lines.size() - std::max(0, count));
    lines.erase(lines.begin(), lines.begin() + drop);
    const QString result = lines.join(QLatin1Char('\n'));
    // Null is kept for a log that has no path or cannot be opened; a readable log with nothing to
    // return gives an empty text.
    return result.isNull() ? QStringLiteral("") : result;
}

// Builds texts such as "Qt Warning: message (main.cpp:12, run)". File and function may be null, as
// Qt leaves them out in release builds by default, and the bracket then shrinks or disappears. A
// fatal message does not return to Qt: the process aborts here.
void DebugLogger::messageOutput(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QString label;
    switch (type) {
    case QtDebugMsg:
        label = QStringLiteral("Debug");
        break;
    case QtInfoMsg:
        label = QStringLiteral("Info");
        break;
    case QtWarningMsg:
        label = QStringLiteral("Warning");
        break;
    case QtCriticalMsg:
        label = QStringLiteral("Critical");
        break;
    case QtFatalMsg:
        label = QStringLiteral("Fatal");
        break;
    }
    QString text = QStringLiteral("Qt %1: %2").arg(label, message);
    QString suffix;
    if (context.file)
        suffix = QStringLiteral("%1:%2").arg(QString::fromUtf8(context.file)).arg(context.line);
    if (context.function) {
        if (!suffix.isEmpty())
            suffix += QStringLiteral(", ");
        suffix += QString::fromUtf8(context.function);
    }
    if (!suffix.isEmpty())
        text += QStringLiteral(" (") + suffix + QLatin1Char(')');
    // Qt's own messages may quote a request address; its secrets stay out of the log.
    text = redactSecrets(text, 0);

    if (type == QtFatalMsg) {
        // The cause of the abort is worth a line in the log when it can be had quickly.
        instance()->writeFatal(text);
        std::abort();
    }
    instance()->write(text);
}
