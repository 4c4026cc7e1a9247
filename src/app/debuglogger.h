#pragma once

// The program log: "debug.txt" in the log folder, rotated to "debug_old.txt" above 10 MiB.
// Entries arrive from any thread; one non-recursive mutex guards the file, the repeat memory
// and the buffer, and nothing done while it is held logs. Every entry opens, appends and closes
// the file, so after a crash the file holds every entry up to the last.
//
// Line grammar: "yyyy-MM-dd hh:mm:ss:zzz|text" + LF (text cut at 50,000 UTF-16 units; its own
// line feeds are kept). An entry equal to the last one appends "ss:zzz|.|" without LF; one LF
// ends such a repeat line before the next different entry.
//
// Also installs the process's Qt message handler ("Qt %1: %2"). Secrets must be passed through
// redactSecrets() (logredaction.h) before they reach write().

#include "singleton.h"

#include <QDateTime>
#include <QDebug>
#include <QImage>
#include <QMutex>
#include <QString>

#include <atomic>
#include <functional>

class DebugLogger : public Singleton<DebugLogger>
{
    Q_OBJECT

public:
    // Collects streamed values (QDebug rules: a blank after each value, texts quoted unless
    // noquote()) into one entry, written when the Helper goes out of scope.
    class Helper
    {
    public:
        Helper();
        ~Helper();
        Helper(const Helper &) = delete;
        Helper &operator=(const Helper &) = delete;

        template<typename V> Helper &operator<<(const V &value)
        {
            m_stream << value;
            return *this;
        }
        Helper &noquote();
        Helper &quote();
        Helper &nospace();
        Helper &space();
        QDebug &stream() { return m_stream; }
        QString text() const { return m_text; }
        // Writes the collected text as one entry now. The text stays: the destructor writes all of
        // it once more (a repeat mark when nothing was streamed since).
        void writeToLog();

    private:
        QString m_text;
        QDebug m_stream;
    };

    using Clock = std::function<QDateTime()>;

    static constexpr qint64 DefaultMaxLogSize = 10485760;
    static constexpr int DefaultMaxImageCount = 200;
    static constexpr int MaxEntryLength = 50000;

    explicit DebugLogger(QObject *parent = nullptr);
    ~DebugLogger() override;

    // folder is relative to the data folder ("logs"); an absolute folder is taken as it is.
    void setLogPath(const QString &folder);
    QString getLogPath() const;
    QString getLogName() const;

    Q_INVOKABLE void write(const QString &text);
    Q_INVOKABLE void writeImage(const QImage &image, const QString &prefix);
    Q_INVOKABLE void writeImage(const QImage &image);
    void deleteOldImages(const QString &folder) const;

    void beginBuffering();
    void endBuffering();

    bool saveLogArchive(const QString &fileName);
    Q_INVOKABLE void clear();
    Q_INVOKABLE QString lastLogLines(int count);

    static void messageOutput(QtMsgType type, const QMessageLogContext &context, const QString &message);

    // Test and benchmark seams: the time source of entries and picture names, and the bounds.
    void setClock(Clock clock);
    void setMaxLogSize(qint64 bytes);
    void setMaxImageCount(int count);

private:
    // The clock's time; nowLocked() when the caller holds m_mutex, now() takes it itself.
    QDateTime now() const;
    QDateTime nowLocked() const;
    // Writes one entry; the caller holds m_mutex.
    void writeLocked(const QString &text);
    // Best effort for a fatal message: waits only briefly for the mutex.
    void writeFatal(const QString &text);

    qint64 m_maxLogSize = DefaultMaxLogSize;
    // Read by deleteOldImages() without the mutex, which guards the file entries.
    std::atomic<int> m_maxImageCount { DefaultMaxImageCount };
    QString m_logFileName = QStringLiteral("debug.txt");
    QString m_oldLogFileName = QStringLiteral("debug_old.txt");
    QString m_logFilePath;
    QString m_oldLogFilePath;
    QString m_logFolder;
    QString m_logDir;
    mutable QMutex m_mutex;
    QString m_lastEntry;
    int m_repeatCount = 1;
    bool m_buffering = false;
    QString m_buffer;
    Clock m_clock;
};
