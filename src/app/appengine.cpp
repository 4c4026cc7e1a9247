/*
 * Starts the program's shared services and shuts them down again. The static setters fill one
 * process-wide setup, which the constructor reads while it opens the log, parses the command line,
 * loads the settings and runs the hooks between its own steps. The destructor releases the
 * services in ranges of the registry's order around the exit line in the log. The remaining
 * methods hand language questions to the language manager and date questions to DateTexts.
 */
#include "appengine.h"

#include "appconfig.h"
#include "appfolders.h"
#include "datetexts.h"
#include "debuglogger.h"
#include "installedvalue.h"
#include "languagemanager.h"
#include "lumetraresources.h"
#include "serviceregistry.h"

#include <QApplication>
#include <QDate>
#include <QPixmapCache>
#include <QStorageInfo>
#include <QSysInfo>

#include <climits>

namespace {

struct EngineSetup
{
    AppEngine::StartupHooks hooks;
    AppEngine::DiskSpaceProvider diskSpace;
    QStringList arguments;
    // Tells an empty list set on purpose from no list set at all; only the latter falls back to
    // the application's arguments.
    bool argumentsSet = false;
};

// Set before any engine exists and kept for the whole process.
using InstalledEngineSetup = InstalledValue<AppEngine, EngineSetup>;

void runHook(const std::function<void()> &hook)
{
    if (hook)
        hook();
}

} // namespace

void AppEngine::init()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Lumetra"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("lumetra.example"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(Version));
    QCoreApplication::setApplicationName(QStringLiteral("Lumetra"));
    // Qt reads the scaling attribute while the application object is being built, so setting it
    // later has no effect.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
}

void AppEngine::setStartupHooks(const StartupHooks &hooks)
{
    InstalledEngineSetup::update([&hooks](EngineSetup &setup) { setup.hooks = hooks; });
}

void AppEngine::setAccountsAjaxUrl(std::function<QString()> url)
{
    // Replaces this one hook and keeps the others. A later setStartupHooks() overwrites the whole
    // set, this one included.
    InstalledEngineSetup::update(
        [&url](EngineSetup &setup) { setup.hooks.accountsAjaxUrl = std::move(url); });
}

void AppEngine::setDiskSpaceProvider(DiskSpaceProvider provider)
{
    InstalledEngineSetup::update([&provider](EngineSetup &setup) { setup.diskSpace = std::move(provider); });
}

void AppEngine::setArguments(const QStringList &arguments)
{
    InstalledEngineSetup::update([&arguments](EngineSetup &setup) {
        setup.arguments = arguments;
        setup.argumentsSet = true;
    });
}

AppEngine::StartupHooks AppEngine::hooks()
{
    return InstalledEngineSetup::get().hooks;
}

AppEngine::AppEngine(QObject *parent)
    : QObject(parent)
    , m_languages(new LanguageManager(this))
{
    connect(m_languages, &LanguageManager::currentLangIndexChanged, this,
            &AppEngine::currentLangIndexChanged);
    lumetraInitResources();
    // The two parts are joined without a separator, so getExeFilePath() has to end with one.
    QCoreApplication::addLibraryPath(getExeFilePath() + QStringLiteral("plugins"));
    // The limit counts kilobytes: 1048576 allows 1 GiB of cached pixmaps.
    QPixmapCache::setCacheLimit(1048576);

    DebugLogger *log = DebugLogger::instance();
    log->setLogPath(QStringLiteral("logs"));
    log->write(QStringLiteral("-------------------------"));
    log->write(
        QStringLiteral("Start %1 (%2)!").arg(QString::fromLatin1(ProductName), QString::fromLatin1(Version)));
    log->write(QStringLiteral("CPU: %1").arg(QSysInfo::currentCpuArchitecture()));
    log->write(QStringLiteral("Kernel: %1 %2").arg(QSysInfo::kernelType(), QSysInfo::kernelVersion()));
    log->write(QStringLiteral("OS Version: %1").arg(QSysInfo::productVersion()));

    // For --help, --version or an unknown option the parser ends the process here, before the
    // settings are loaded or a hook runs.
    parseCommandLine();

    // Has to precede initTranslations(), which prefers the stored language to the system's.
    AppConfig::instance()->load(getSettingsFileName());
    // This is a copy, so a hook that changes the setup does not alter the steps still to come.
    const StartupHooks startup = hooks();
    runHook(startup.contentSources);
    runHook(startup.translations);
    initTranslations();
    measureVolume();
    // Fixed once per run: a start in 2030 gives 2040, and it stays so if the program runs past New
    // Year.
    m_startYear = QDate::currentDate().year() + 10;
    runHook(startup.theme);
    runHook(startup.icons);
    if (m_isDebug)
        runHook(startup.styleDebug);
}

AppEngine::~AppEngine()
{
    // Services whose release stores settings or must precede the exit line go first.
    ServiceRegistry::releaseRange(INT_MIN, ServiceRegistry::ExitLine);
    DebugLogger::instance()->write(QStringLiteral("Exit from %1!").arg(QString::fromLatin1(ProductName)));
    // The settings store is released at its place even if nothing created it yet.
    AppConfig::instance();
    // The settings store goes in this range, ahead of the logger, because its destructor still
    // logs a failed write.
    ServiceRegistry::releaseRange(ServiceRegistry::ExitLine, ServiceRegistry::DebugLogger);
    ServiceRegistry::releaseRange(ServiceRegistry::DebugLogger, INT_MAX);
}

void AppEngine::initTranslations()
{
    m_languages->initTranslations();
}

int AppEngine::getCurrentLangIndex() const
{
    return m_languages->getCurrentLangIndex();
}

void AppEngine::setCurrentLangIndex(int value)
{
    m_languages->setCurrentLangIndex(value);
}

QString AppEngine::getCurrentLanguage() const
{
    return m_languages->getCurrentLanguage();
}

QString AppEngine::getCurrentLanguageLocale() const
{
    return m_languages->getCurrentLanguageLocale();
}

QVariant AppEngine::getLanguages() const
{
    return m_languages->getLanguages();
}

const QVector<LanguageItem *> &AppEngine::getLanguagesVector() const
{
    return m_languages->getLanguagesVector();
}

bool AppEngine::getRTL() const
{
    return m_languages->getRTL();
}

QString AppEngine::remoteHostUrlAccountsAjax() const
{
    // Looked up on each call, so an address source installed after the engine was built is used.
    // Until then the result is empty.
    const std::function<QString()> url = hooks().accountsAjaxUrl;
    return url ? url() : QString();
}

void AppEngine::parseCommandLine()
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(ProductName));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(QStringLiteral("d"), QStringLiteral("Show debug information")));
    // Describes the argument for the help text; the file name itself is not read in this method.
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("Scan file to open"),
                                 QStringLiteral("[file]"));
    const EngineSetup setup = InstalledEngineSetup::get();
    // The parser takes the first entry of a given list as the program name and skips it, so a list
    // set through setArguments() must begin with one.
    if (setup.argumentsSet)
        parser.process(setup.arguments);
    else
        parser.process(*QCoreApplication::instance());
    m_isDebug = parser.isSet(QStringLiteral("d"));
}

AppEngine::DiskSpace AppEngine::measureDiskSpace(const QString &path)
{
    QStorageInfo storage(path);
    DiskSpace space;
    // An unknown or unmounted volume leaves valid false and both sizes 0.
    if (storage.isValid() && storage.isReady()) {
        space.valid = true;
        space.available = storage.bytesAvailable();
        space.total = storage.bytesTotal();
    }
    return space;
}

void AppEngine::measureVolume()
{
    const QString folder = getDataStorageDir();
    const DiskSpaceProvider provider = InstalledEngineSetup::get().diskSpace;
    const DiskSpace space = provider ? provider(folder) : measureDiskSpace(folder);
    // A failed measurement keeps the initial values, so an unknown volume is not reported as full.
    // The limit of 104857600 bytes is 100 MiB: exactly that much free space is still enough, one
    // byte less sets the flag.
    if (space.valid) {
        m_freeDiskSpace = space.available;
        m_totalDiskSpace = space.total;
        m_isNoFreeDiskSpace = m_freeDiskSpace < MinFreeDiskSpace;
    }
}

QStringList AppEngine::getDaysList(bool withempty) const
{
    return DateTexts::daysList(withempty);
}

QStringList AppEngine::getMonthList(bool withempty) const
{
    return DateTexts::monthList(withempty);
}

QStringList AppEngine::getYearList(bool withempty) const
{
    // The upper end is the year fixed at start-up, not one worked out on each call.
    return DateTexts::yearList(withempty, m_startYear);
}

QString AppEngine::getMonthShortName(int month) const
{
    return DateTexts::monthShortName(month);
}

int AppEngine::getWeekNumber(QDate date) const
{
    return DateTexts::weekNumber(date);
}

int AppEngine::daysInMonth(int year, int month) const
{
    return DateTexts::daysInMonth(year, month);
}

qint64 AppEngine::currentTimeStamp() const
{
    return DateTexts::currentTimeStamp();
}

QString AppEngine::capitalize(const QString &str) const
{
    return DateTexts::capitalize(str);
}
