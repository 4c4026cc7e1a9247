/*
 * Offers the program's languages and switches between them. initTranslations builds the list,
 * built-in English first and then one item and one translator for each file that loads, and picks
 * the stored or the system language. Each switch goes through setCurrentLangIndex, which swaps the
 * installed translators, sets the layout direction, stores the code and then announces the change.
 * Items and translators are parallel lists shifted by one, because English has no translator here.
 */
#include "languagemanager.h"

#include "appconfig.h"
#include "languageitem.h"
#include "qobjecthelper.h"
#include "translatedtables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>

namespace {
// Holds the language's code and not its index, since an index shifts when translation files are
// added or removed.
const QString languageKey = QStringLiteral("lang/sellang");
}

LanguageManager::LanguageManager(QObject *parent)
    : QObject(parent)
    , m_qtTranslationsFolder(QLibraryInfo::location(QLibraryInfo::TranslationsPath))
    , m_ownQtTranslationsFolder(QStringLiteral(":/qtlang"))
{
}

LanguageManager::~LanguageManager()
{
    // The items and translators may belong to the parent, which may outlive the manager.
    clear();
    // These two are children of the manager, so they are only uninstalled here; QObject deletes
    // them afterwards.
    for (QTranslator *translator : { m_qtTranslator, m_ownQtTranslator }) {
        if (translator)
            QCoreApplication::removeTranslator(translator);
    }
}

QObject *LanguageManager::owner()
{
    // With a parent the items and translators are its children, so clear() has to delete them
    // explicitly.
    return parent() ? parent() : this;
}

QString LanguageManager::codeFromFileName(const QString &fileName)
{
    const int first = fileName.indexOf(QLatin1Char('_'));
    // First underscore to last dot: in "lumetra_pt.qm" these are 7 and 10, so two characters from
    // position 8 give "pt". A name without such a pair gives an empty code.
    const int last = fileName.lastIndexOf(QLatin1Char('.'));
    if (first < 0 || last <= first)
        return QString();
    return fileName.mid(first + 1, last - first - 1);
}

QStringList LanguageManager::translationFiles(const QString &folder)
{
    // As the name filter "lumetra_*.qm" would choose them (without case), compared by hand: a name
    // filter compiles a regular expression at start.
    QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    const auto offered = [](const QString &name) {
        // 11 is the prefix (8) plus the suffix (3), so "lumetra_.qm" passes too, as the star may
        // match nothing.
        return name.size() >= 11 && name.startsWith(QLatin1String("lumetra_"), Qt::CaseInsensitive)
            && name.endsWith(QLatin1String(".qm"), Qt::CaseInsensitive);
    };
    files.erase(
        std::remove_if(files.begin(), files.end(), [&](const QString &name) { return !offered(name); }),
        files.end());
    return files;
}

QString LanguageManager::isoLocaleName(const QString &code)
{
    // The codes of our file names that are not the ISO ones.
    static const struct
    {
        const char *code;
        const char *iso;
    } differing[] = { { "cn", "zh_CN" }, { "tw", "zh_TW" }, { "jp", "ja" }, { "se", "sv" } };
    for (const auto &entry : differing) {
        if (code == QLatin1String(entry.code))
            return QString::fromLatin1(entry.iso);
    }
    // Other codes, such as "de", pass through unchanged.
    return code;
}

QLocale LanguageManager::chosenLocale()
{
    if (!AppConfig::exists() || !AppConfig::instance()->isLoaded())
        return QLocale();
    const QString code = AppConfig::instance()->value(languageKey).toString();
    return code.isEmpty() ? QLocale() : QLocale(isoLocaleName(code));
}

QString LanguageManager::startLanguageCode(const QString &stored, const QString &systemLocale)
{
    // A stored choice is taken as it is; only the system's name is lowered and cut at the
    // underscore, so "de_DE" becomes "de".
    if (!stored.isEmpty())
        return stored;
    QString wanted = (systemLocale.isEmpty() ? QLocale::system().name() : systemLocale).toLower();
    const int underscore = wanted.indexOf(QLatin1Char('_'));
    if (underscore >= 0)
        wanted.truncate(underscore);
    return wanted;
}

void LanguageManager::installQtTranslation(const QString &code)
{
    // Both are taken out before the English return below, so no Qt texts of the previous language
    // remain.
    for (QTranslator *translator : { m_qtTranslator, m_ownQtTranslator }) {
        if (translator)
            QCoreApplication::removeTranslator(translator);
    }
    m_qtTranslatorInstalled = false;
    if (code.isEmpty() || code == QLatin1String("en"))
        return;
    // Only exact files: QTranslator's fallbacks would take "qtbase.qm" or another country's (the
    // Brazilian file for the program's European Portuguese).
    const auto install = [this](QTranslator *&translator, const QString &folder, const QString &file) {
        if (folder.isEmpty() || !QFileInfo::exists(QDir(folder).filePath(file)))
            return false;
        if (!translator)
            translator = new QTranslator(this);
        return translator->load(file, folder) && QCoreApplication::installTranslator(translator);
    };
    // Qt's file first, then ours, which the last installed makes the first asked: ours holds the
    // languages Qt does not translate and the texts Qt's file of a language leaves in English.
    const bool qt = install(m_qtTranslator, m_qtTranslationsFolder,
                            QStringLiteral("qtbase_%1.qm").arg(isoLocaleName(code)));
    // Our file is named by our own code and Qt's by the ISO one: "cn" looks for "qt_cn.qm" but
    // "qtbase_zh_CN.qm".
    const bool own
        = install(m_ownQtTranslator, m_ownQtTranslationsFolder, QStringLiteral("qt_%1.qm").arg(code));
    m_qtTranslatorInstalled = qt || own;
}

void LanguageManager::clear()
{
    for (QTranslator *translator : qAsConst(m_translators)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    m_translators.clear();
    qDeleteAll(m_items);
    m_items.clear();
}

void LanguageManager::initTranslations(const QString &folder, const QString &systemLocale)
{
    const QStringList files = translationFiles(folder);
    clear();

    const bool haveConfig = AppConfig::exists() && AppConfig::instance()->isLoaded();
    const QString wanted = startLanguageCode(
        haveConfig ? AppConfig::instance()->stringValue(languageKey) : QString(), systemLocale);

    // Without this reset a repeated call could find the index unchanged, and setCurrentLangIndex
    // would return before installing anything.
    m_currentIndex = -1;
    m_items.append(new LanguageItem(QStringLiteral("English"), QStringLiteral("en"), owner()));
    for (const QString &file : files) {
        auto *translator = new QTranslator(owner());
        if (!translator->load(file, folder)) {
            // A file that does not load adds neither translator nor item, which keeps the two
            // lists in step.
            delete translator;
            continue;
        }
        const QString code = codeFromFileName(file);
        m_translators.append(translator);
        m_items.append(new LanguageItem(translator->translate("Language", "Langname"), code, owner()));
        if (code == wanted)
            setCurrentLangIndex(m_items.size() - 1);
    }
    // No file matched, so English is used. This also writes "en" to a loaded configuration, and a
    // later call then no longer asks the system locale.
    if (m_currentIndex == -1)
        setCurrentLangIndex(0);
}

void LanguageManager::setCurrentLangIndex(int value)
{
    if (value < 0 || value == m_currentIndex || value >= m_items.size())
        return;
    m_currentIndex = value;
    for (QTranslator *translator : qAsConst(m_translators))
        QCoreApplication::removeTranslator(translator);
    // Qt's translation first: the last installed is asked first, so ours wins where both translate.
    installQtTranslation(m_items.at(value)->locale());
    // Item 0 is English and needs no translator; item 3 uses translator 2.
    if (value > 0 && value - 1 < m_translators.size())
        QCoreApplication::installTranslator(m_translators.at(value - 1));
    // Existing widgets that did not set a direction of their own mirror at once.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(getRTL() ? Qt::RightToLeft : Qt::LeftToRight);
    if (AppConfig::exists() && AppConfig::instance()->isLoaded())
        AppConfig::instance()->setValue(languageKey, m_items.at(value)->locale());
    // Rebuilt before the signal, so that its receivers find the tables already in the new
    // language.
    TranslatedTables::rebuild();
    emit currentLangIndexChanged();
}

QString LanguageManager::getCurrentLanguage() const
{
    // An index outside the list gives an empty name, not a failed access.
    return m_currentIndex >= 0 && m_currentIndex < m_items.size() ? m_items.at(m_currentIndex)->name()
                                                                  : QString();
}

QString LanguageManager::getCurrentLanguageLocale() const
{
    return m_currentIndex >= 0 && m_currentIndex < m_items.size() ? m_items.at(m_currentIndex)->locale()
                                                                  : QString();
}

QVariant LanguageManager::getLanguages() const
{
    QVariantList list;
    const QStringList ignored = { QStringLiteral("objectName"), QStringLiteral("values") };
    // Keeps the order of m_items, so a position in the result is the index setCurrentLangIndex
    // takes.
    for (const LanguageItem *item : m_items)
        list.append(QObjectHelper::qobject2qvariant(item, ignored));
    return list;
}

bool LanguageManager::getRTL() const
{
    // Without a translation translate() returns the key itself, which is not "RTL", so the layout
    // runs left to right.
    return QCoreApplication::translate("QApplication", "QT_LAYOUT_DIRECTION") == QLatin1String("RTL");
}
