#pragma once

// The application engine: brings the process-wide services up in a fixed order (constructor)
// and releases them in the fixed order of ServiceRegistry (destructor), the log last. It runs on
// the GUI thread only and lives in the foundation library, so it never links the subsystems
// above it: their start-up work arrives as StartupHooks and their shutdown through
// ServiceRegistry. Both are set up by main() (the composition root) before the engine exists.
//
// The engine carries the program's languages: its LanguageManager is a child of the engine, made
// in the constructor and choosing the start language at its step of the start-up, so the
// translators go with the engine after every service is released. The language properties and
// currentLangIndexChanged are the manager's, passed on unchanged.

#include <QCommandLineParser>
#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

class LanguageItem;
class LanguageManager;

class AppEngine : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isDebug READ getIsDebug CONSTANT)
    Q_PROPERTY(bool isDesktop READ getIsDesktop CONSTANT)
    Q_PROPERTY(bool isTablet READ getIsTablet CONSTANT)
    Q_PROPERTY(bool isNoFreeDiskSpace READ getNoFreeDiskSpace CONSTANT)
    Q_PROPERTY(qint64 freeDiskSpace READ getFreeDiskSpace CONSTANT)
    Q_PROPERTY(qint64 totalDiskSpace READ getTotalDiskSpace CONSTANT)
    Q_PROPERTY(int startYear READ getStartYear CONSTANT)
    Q_PROPERTY(QString zfDeviceName READ getZfDeviceName CONSTANT)
    Q_PROPERTY(QString remoteHostUrlAccountsAjax READ remoteHostUrlAccountsAjax CONSTANT)
    Q_PROPERTY(QVariant languages READ getLanguages CONSTANT)
    Q_PROPERTY(int currentLanguageIndex READ getCurrentLangIndex WRITE setCurrentLangIndex NOTIFY
                   currentLangIndexChanged)
    Q_PROPERTY(QString currentLanguage READ getCurrentLanguage NOTIFY currentLangIndexChanged)
    Q_PROPERTY(QString currentLanguageLocale READ getCurrentLanguageLocale NOTIFY currentLangIndexChanged)
    Q_PROPERTY(bool rtl READ getRTL NOTIFY currentLangIndexChanged)

public:
    // What the volume of the data folder holds; valid is false when it could not be measured.
    struct DiskSpace
    {
        bool valid = false;
        qint64 available = 0;
        qint64 total = 0;
    };
    using DiskSpaceProvider = std::function<DiskSpace(const QString &path)>;

    // Start-up work of the subsystems above the foundation, run at their fixed steps.
    struct StartupHooks
    {
        std::function<void()> contentSources; // server-side services, disk caches
        // Just before the start language is chosen: the translated reference tables that choice
        // creates register here.
        std::function<void()> translations;
        std::function<void()> theme; // theme manager set-up
        std::function<void()> icons; // scan-kind icons
        std::function<void()> styleDebug; // live style-sheet editor, only with "-d"
        std::function<QString()> accountsAjaxUrl;
    };

    static constexpr const char *ProductName = "Lumetra";
    static constexpr const char *Version = "6.1.3.88";
    static constexpr qint64 MinFreeDiskSpace = 104857600;

    // Before the application object exists: names, version and high-DPI attributes.
    static void init();

    // Set by main() before the engine is created; kept for the whole process.
    static void setStartupHooks(const StartupHooks &hooks);
    // Where remoteHostUrlAccountsAjax comes from: the account server's client, once it is loaded.
    static void setAccountsAjaxUrl(std::function<QString()> url);
    static void setDiskSpaceProvider(DiskSpaceProvider provider);
    // The command line to parse instead of the application's arguments (tests, benchmarks).
    static void setArguments(const QStringList &arguments);

    explicit AppEngine(QObject *parent = nullptr);
    ~AppEngine() override;

    bool getIsDebug() const { return m_isDebug; }
    bool getIsDesktop() const { return true; }
    bool getIsTablet() const { return false; }
    bool getNoFreeDiskSpace() const { return m_isNoFreeDiskSpace; }
    qint64 getFreeDiskSpace() const { return m_freeDiskSpace; }
    qint64 getTotalDiskSpace() const { return m_totalDiskSpace; }
    int getStartYear() const { return m_startYear; }
    QString getZfDeviceName() const { return QString::fromLatin1(ProductName); }
    QString remoteHostUrlAccountsAjax() const;

    static DiskSpace measureDiskSpace(const QString &path);

    // Builds the language list from ":/lang" and chooses the start language (the stored one, else
    // the system's, else English); the start-up calls it once.
    void initTranslations();
    int getCurrentLangIndex() const;
    QString getCurrentLanguage() const;
    QString getCurrentLanguageLocale() const;
    QVariant getLanguages() const;
    const QVector<LanguageItem *> &getLanguagesVector() const;
    bool getRTL() const;
    // The engine's own languages, for the windows that take them (the login dialog).
    LanguageManager *languageManager() const { return m_languages; }

    // Date and text helpers for date choosers and labels (translations in the context "AppEngine").
    Q_INVOKABLE QStringList getDaysList(bool withempty) const;
    Q_INVOKABLE QStringList getMonthList(bool withempty) const;
    // From startYear down to the current year - 100, both included.
    Q_INVOKABLE QStringList getYearList(bool withempty) const;
    Q_INVOKABLE QString getMonthShortName(int month) const;
    Q_INVOKABLE int getWeekNumber(QDate date) const;
    Q_INVOKABLE int daysInMonth(int year, int month) const;
    // Seconds since 1970-01-01 UTC; 64 bits, so it stays right after January 2038.
    Q_INVOKABLE qint64 currentTimeStamp() const;
    Q_INVOKABLE QString capitalize(const QString &str) const;

public slots:
    void setCurrentLangIndex(int value);

signals:
    void currentLangIndexChanged();

protected:
    static StartupHooks hooks();

private:
    void parseCommandLine();
    void measureVolume();

    LanguageManager *m_languages = nullptr;
    bool m_isDebug = false;
    bool m_isNoFreeDiskSpace = false;
    qint64 m_freeDiskSpace = 0;
    qint64 m_totalDiskSpace = 0;
    int m_startYear = 0;
};
