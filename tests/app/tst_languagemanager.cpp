/*
 * Exercises LanguageManager, the tables registered with TranslatedTables, the date texts and the
 * translated standard buttons. A typical test builds its own manager, may store a language code
 * first, calls initTranslations with a folder and a system locale, and reads back the chosen code,
 * the saved setting, month names or widget texts. Installed translators and the layout direction
 * belong to the whole application and AppConfig is one shared instance, so state can leak from
 * test to test: init and cleanup renew the settings, and deleting a manager takes its translators
 * away. Two registered callbacks record how often and in which order tables are rebuilt.
 */
#include "appconfig.h"
#include "appsession.h"
#include "datetexts.h"
#include "languageitem.h"
#include "languagemanager.h"
#include "lumetraresources.h"
#include "translatedtables.h"
#include "utils.h"

#include <QtTest>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTimer>
#include <QTranslator>

// Languages against the real built-in translations.
class TestLanguageManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyLanguageNamesItself();
    void startLanguage_data();
    void startLanguage();
    void switchingRebuildsTables();
    void ignoredSwitches();
    void itemsBelongToTheParent_data();
    void itemsBelongToTheParent();
    void brokenTranslationLeftOut();
    void rightToLeft();
    void rightToLeftWithoutQtsFile();
    void qtOwnTexts_data();
    void qtOwnTexts();
    void standardButtonsWithoutQt_data();
    void standardButtonsWithoutQt();
    void codes_data();
    void codes();
    void translationFilesAsTheNameFilter();
    void dateTexts();

private:
    // Home of the config.ini that init loads. The folder lives as long as the test object, so the
    // file has to be deleted between tests for a stored language not to carry over.
    QTemporaryDir m_dir;
    // Counted by the dosha callback alone, so one rebuild of the tables adds one, not one per
    // table.
    int m_rebuilds = 0;
    // Gets one word per callback, in the order they run; init empties it, and a test that looks at
    // a single switch clears it after the start.
    QStringList m_rebuildOrder;
};

// Runs once, before the first init. The callbacks are added here and not in init because they stay
// registered across tests; they write to members, which init can reset without touching the
// registration.
void TestLanguageManager::initTestCase()
{
    lumetraInitResources();
    TranslatedTables::add(TranslatedTables::DoshaInformation, [this] {
        ++m_rebuilds;
        m_rebuildOrder << "dosha";
    });
    // Added second but expected to run first: switchingRebuildsTables wants "kinds" before
    // "dosha". With the calls in this order, a rebuild that simply followed registration would be
    // noticed.
    TranslatedTables::add(TranslatedTables::ExpTypesModel, [this] { m_rebuildOrder << "kinds"; });
}

// Qt Test calls this before every test function and every data row. The file must be gone before
// load, or a row would start in the language that the row before it had saved.
void TestLanguageManager::init()
{
    QFile::remove(m_dir.filePath("config.ini"));
    AppConfig::instance()->load(m_dir.filePath("config.ini"));
    m_rebuilds = 0;
    m_rebuildOrder.clear();
}

// Runs after each test or row, even a failed one, so the next init starts from a new settings
// object and not from values still held in memory.
void TestLanguageManager::cleanup()
{
    AppConfig::free();
}

// Checks the offered list against the built-in files: its order, a non-empty name for each entry,
// a distinct flag for each code, and the same data in the list handed out as variants.
void TestLanguageManager::everyLanguageNamesItself()
{
    LanguageManager languages;
    languages.initTranslations(":/lang", "en_US");
    // The codes in the order in which the list must hold them. English is left out because it
    // comes first without a translator of its own, so codes.at(i) is found at index i + 1 and 20
    // codes make 21 languages.
    const QStringList codes = { "ar", "bs", "cn", "cs", "de", "el", "es", "fr", "hu", "it",
                                "jp", "ko", "nl", "pt", "ro", "ru", "se", "sl", "sr", "tw" };
    QCOMPARE(languages.getLanguagesVector().size(), codes.size() + 1);
    QCOMPARE(languages.getLanguagesVector().first()->name(), QStringLiteral("English"));
    QVERIFY(QFile::exists(":/lang/images/en.svg"));
    for (int i = 0; i < codes.size(); ++i) {
        const LanguageItem *item = languages.getLanguagesVector().at(i + 1);
        QCOMPARE(item->locale(), codes.at(i));
        QVERIFY2(!item->name().isEmpty(), qPrintable(codes.at(i)));
    }
    // Every flag draws as a picture of its own at the size of the language list's icons.
    QSet<QByteArray> pictures;
    for (const QString &code : codes + QStringList { "en" }) {
        QSvgRenderer flag(QStringLiteral(":/lang/images/%1.svg").arg(code));
        QVERIFY2(flag.isValid(), qPrintable(code));
        QImage image(24, 16, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        flag.render(&painter);
        // The painter has to let go of the image before its pixels are read and its bytes copied.
        painter.end();
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        }
        // Two colours rule out a blank or one-coloured drawing, and an opaque top left pixel shows
        // that the flag covers the icon up to its corner, since the image was filled with
        // transparency.
        QVERIFY2(colours.size() >= 2 && qAlpha(image.pixel(0, 0)) == 255, qPrintable(code));
        // The raw pixels serve as the picture's identity. The set keeps equal byte arrays once, so
        // two codes with the same flag would leave fewer than 21 entries.
        pictures.insert(
            QByteArray(reinterpret_cast<const char *>(image.constBits()), int(image.sizeInBytes())));
    }
    QCOMPARE(pictures.size(), codes.size() + 1);
    const QVariantList list = languages.getLanguages().toList();
    QCOMPARE(list.size(), 21);
    // "ru" is codes.at(15), and English in front moves it to 16.
    QCOMPARE(list.at(16).toMap().value("locale").toString(), QStringLiteral("ru"));
    QCOMPARE(list.at(16).toMap().value("name").toString(), QString::fromUtf8("Русский"));
    // Two entries means that the map carries locale and name and nothing else.
    QCOMPARE(list.at(16).toMap().size(), 2);
}

// An empty stored value stands for a first start, where the system locale decides. No offered code
// is "zh", so zh_CN ends in English although "cn" is in the list. A stored code beats the system:
// "xx" has no file and gives English, not the Russian of ru_RU.
void TestLanguageManager::startLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("systemLocale");
    QTest::addColumn<QString>("expectedCode");
    QTest::newRow("system ru_RU") << QString() << "ru_RU"
                                  << "ru";
    QTest::newRow("system zh_CN") << QString() << "zh_CN"
                                  << "en";
    QTest::newRow("stored de wins") << "de"
                                    << "ru_RU"
                                    << "de";
    QTest::newRow("stored unknown") << "xx"
                                    << "ru_RU"
                                    << "en";
}

void TestLanguageManager::startLanguage()
{
    QFETCH(QString, stored);
    QFETCH(QString, systemLocale);
    QFETCH(QString, expectedCode);
    // Has to happen before initTranslations, which reads the setting to choose the language.
    if (!stored.isEmpty())
        AppConfig::instance()->setValue("lang/sellang", stored);
    LanguageManager languages;
    languages.initTranslations(":/lang", systemLocale);
    QCOMPARE(languages.getCurrentLanguageLocale(), expectedCode);
    // The language really in use is written back, so an unknown "xx" is replaced by "en" and a
    // first start leaves its choice in the settings.
    QCOMPARE(AppConfig::instance()->stringValue("lang/sellang"), expectedCode);
    // Starting rebuilds the tables exactly once, also when the result is English.
    QCOMPARE(m_rebuilds, 1);
    // The German row expects "Jan" too, because the German short name is the same as the English
    // one; for that row only the code checks above tell the languages apart.
    QCOMPARE(getMonthName(0), expectedCode == "ru" ? QString::fromUtf8("Янв") : QStringLiteral("Jan"));
}

// Switches Russian, English, Russian, German and checks after each step that texts, tables, signal
// and setting have followed.
void TestLanguageManager::switchingRebuildsTables()
{
    LanguageManager languages;
    languages.initTranslations(":/lang", "ru_RU");
    const int russian = languages.getCurrentLangIndex();
    QSignalSpy changed(&languages, &LanguageManager::currentLangIndexChanged);
    // The start has already run both callbacks; without clearing, the list would hold four words
    // instead of the two of the switch below.
    m_rebuildOrder.clear();

    languages.setCurrentLangIndex(0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_rebuildOrder, QStringList({ "kinds", "dosha" }));
    QCOMPARE(getMonthName(0), QStringLiteral("Jan"));
    QCOMPARE(languages.getCurrentLanguage(), QStringLiteral("English"));
    QCOMPARE(AppConfig::instance()->stringValue("lang/sellang"), QStringLiteral("en"));

    languages.setCurrentLangIndex(russian);
    QCOMPARE(changed.count(), 2);
    // getMonthName counts from 0, so 11 is December.
    QCOMPARE(getMonthName(11), QString::fromUtf8("Дек"));

    // One switch replaces the other translation: German over Russian leaves no Russian text.
    const int german = languages.getCurrentLangIndex() - 11;
    QCOMPARE(languages.getLanguagesVector().at(german)->locale(), QStringLiteral("de"));
    languages.setCurrentLangIndex(german);
    QCOMPARE(getMonthName(0), QStringLiteral("Jan"));
    // January reads the same in English and German, so March is what proves that the German
    // translation is active.
    QCOMPARE(getMonthName(2), QString::fromUtf8("Mär"));
}

// Choosing the current index, a negative one or one just past the end must do nothing at all: no
// signal and no rebuild. The tests below count on the first case when they go through English to
// force a real switch.
void TestLanguageManager::ignoredSwitches()
{
    LanguageManager languages;
    languages.initTranslations(":/lang", "en_GB");
    QCOMPARE(languages.getCurrentLangIndex(), 0);
    QSignalSpy changed(&languages, &LanguageManager::currentLangIndexChanged);
    // Not zero, as the start itself rebuilt the tables; only a change from here on counts.
    const int before = m_rebuilds;
    languages.setCurrentLangIndex(0);
    languages.setCurrentLangIndex(-1);
    languages.setCurrentLangIndex(languages.getLanguagesVector().size());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_rebuilds, before);
}

void TestLanguageManager::itemsBelongToTheParent_data()
{
    QTest::addColumn<bool>("withParent");
    QTest::addColumn<bool>("parentGoesFirst");
    QTest::newRow("no parent") << false << false;
    QTest::newRow("parent; the manager goes alone") << true << false;
    QTest::newRow("parent; it goes with its manager") << true << true;
}

// The items and translators are the parent's children (the engine's, in the program) and go with
// the manager, whichever of the two is deleted first.
void TestLanguageManager::itemsBelongToTheParent()
{
    QFETCH(bool, withParent);
    QFETCH(bool, parentGoesFirst);
    auto parent = std::make_unique<QObject>();
    auto *languages = new LanguageManager(withParent ? parent.get() : nullptr);
    // Qt's own translations are the manager's helpers, not language translators.
    languages->setQtTranslationsFolder(QString());
    languages->setOwnQtTranslationsFolder(QString());
    // Before the list is built: index 0 and no language.
    QCOMPARE(languages->getCurrentLangIndex(), 0);
    QVERIFY(languages->getCurrentLanguageLocale().isEmpty());

    languages->initTranslations(":/lang", "ru_RU");
    QCOMPARE(getMonthName(0), QString::fromUtf8("Янв"));
    // Without a parent the manager itself owns the items and translators, so the same checks run
    // on its children.
    QObject *owner = withParent ? static_cast<QObject *>(parent.get()) : languages;
    // QPointer turns null when its object is destroyed, which lets the test look at the objects
    // after their owner has gone.
    QList<QPointer<QObject>> owned;
    QVector<LanguageItem *> items;
    int translators = 0;
    for (QObject *child : owner->children()) {
        if (auto *item = qobject_cast<LanguageItem *>(child))
            items.append(item);
        if (qobject_cast<QTranslator *>(child))
            ++translators;
        // With a parent the manager is among the children as well. It is kept out, as only the
        // items and translators are counted and followed.
        if (child != languages)
            owned.append(child);
    }
    QCOMPARE(items, languages->getLanguagesVector());
    // English needs no translator, so there is one fewer than there are items: 20 for 21.
    QCOMPARE(translators, items.size() - 1);
    // No child of a third kind may be left over.
    QCOMPARE(owned.size(), items.size() + translators);

    // A parent that goes first deletes the manager as its child, so the manager is deleted by hand
    // only in the other case.
    if (parentGoesFirst)
        parent.reset();
    else
        delete languages;
    for (const QPointer<QObject> &object : qAsConst(owned))
        QVERIFY(object.isNull());
    if (parent)
        QVERIFY(parent->children().isEmpty());
    // Back to the source text: a deleted translator must no longer be installed in the
    // application.
    QCOMPARE(getMonthName(0), QStringLiteral("Jan"));
}

// The folder holds one real file and one with a fitting name but no translation in it. Only
// English and German are offered, and the stored "xx" falls back to English although the broken
// file carries that very code.
void TestLanguageManager::brokenTranslationLeftOut()
{
    QTemporaryDir folder;
    QFile::copy(":/lang/lumetra_de.qm", folder.filePath("lumetra_de.qm"));
    QFile broken(folder.filePath("lumetra_xx.qm"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("this is not a translation");
    broken.close();
    AppConfig::instance()->setValue("lang/sellang", "xx");
    LanguageManager languages;
    languages.initTranslations(folder.path(), "ru_RU");
    QCOMPARE(languages.getLanguagesVector().size(), 2);
    QCOMPARE(languages.getCurrentLanguageLocale(), QStringLiteral("en"));
}

// Stores Arabic before the start and then switches to English, checking the manager, the
// application and an open tab bar each time. The last switch also gives the following tests a left
// to right application.
void TestLanguageManager::rightToLeft()
{
    // A window that exists before the switch mirrors with the application.
    QTabBar tabs;
    tabs.addTab("one");
    tabs.addTab("two");
    tabs.resize(300, 40);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    QVERIFY(tabs.tabRect(0).left() < tabs.tabRect(1).left());

    AppConfig::instance()->setValue("lang/sellang", "ar");
    LanguageManager languages;
    // No system locale is passed; the stored "ar" decides.
    languages.initTranslations(":/lang");
    QVERIFY(languages.getRTL());
    QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
    QVERIFY(tabs.isRightToLeft());
    // The tab bar lays out its tabs again through events, so the positions are polled and not
    // compared at once.
    QTRY_VERIFY(tabs.tabRect(0).left() > tabs.tabRect(1).left());

    languages.setCurrentLangIndex(0);
    QVERIFY(!languages.getRTL());
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    QVERIFY(!tabs.isRightToLeft());
    QTRY_VERIFY(tabs.tabRect(0).left() < tabs.tabRect(1).left());
}

// Qt sets the application's direction again from its own context at every later change of the
// installed translators: Arabic stays right to left where Debian's Qt translation is missing.
void TestLanguageManager::rightToLeftWithoutQtsFile()
{
    AppConfig::instance()->setValue("lang/sellang", "ar");
    LanguageManager languages;
    languages.setQtTranslationsFolder(QString());
    languages.initTranslations(":/lang");
    QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
    QTranslator other;
    QVERIFY(other.load("lumetra_de.qm", ":/lang"));
    // Adding and removing an unrelated translator makes Qt announce a language change twice, and
    // each of them makes it work out the direction anew. Queued events are then run, so that a
    // late reset would show in the check.
    QCoreApplication::installTranslator(&other);
    QCoreApplication::removeTranslator(&other);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
    // The direction is application-wide and would outlast this manager.
    languages.setCurrentLangIndex(0);
}

// The last column is what hasQtTranslation must report. It is true for Swedish as well, since a
// file from the program's own folder counts like one of Qt's; English needs neither.
void TestLanguageManager::qtOwnTexts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<bool>("qtHasIt");
    QTest::newRow("German") << "de"
                            << "Abbrechen" << true;
    QTest::newRow("Chinese, simplified (cn is zh_CN)") << "cn" << QString::fromUtf8("取消") << true;
    QTest::newRow("Chinese, traditional (tw is zh_TW)") << "tw" << QString::fromUtf8("取消") << true;
    QTest::newRow("Japanese (jp is ja)") << "jp" << QString::fromUtf8("キャンセル") << true;
    // Qt has no Swedish translation: our own file of Qt's texts gives them.
    QTest::newRow("Swedish (our own)") << "se"
                                       << "Avbryt" << true;
    QTest::newRow("English") << "en"
                             << "Cancel" << false;
}

// Runs each language twice, first with Qt's texts and then with the program's translation alone,
// and expects the same word on the Cancel button both times.
void TestLanguageManager::qtOwnTexts()
{
    QFETCH(QString, code);
    QFETCH(QString, cancel);
    QFETCH(bool, qtHasIt);
    const QString qtFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    QVERIFY2(QFile::exists(QDir(qtFolder).filePath("qtbase_de.qm")),
             "Qt's translations are missing (scripts/deps installs qttranslations5-l10n)");
    // A standard button that exists before the switch follows it.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    // Starting in Russian gives the button a text that no row expects, so every row sees a real
    // change.
    AppConfig::instance()->setValue("lang/sellang", "ru");
    LanguageManager languages;
    languages.initTranslations(":/lang", "en_US");
    // The style may put an & for the keyboard shortcut into the text, which is not part of the
    // word. The button gets its new text through events, hence the polling.
    QTRY_COMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove('&'), QString::fromUtf8("Отмена"));
    int index = -1;
    for (int i = 0; i < languages.getLanguagesVector().size(); ++i) {
        if (languages.getLanguagesVector().at(i)->locale() == code)
            index = i;
    }
    QVERIFY(index >= 0);
    languages.setCurrentLangIndex(index);
    QCOMPARE(languages.hasQtTranslation(), qtHasIt);
    QTRY_COMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove('&'), cancel);

    // Without Qt's texts only the program's translation is installed, which carries the button texts.
    languages.setQtTranslationsFolder(QString());
    languages.setOwnQtTranslationsFolder(QString());
    languages.setCurrentLangIndex(0);
    QTRY_COMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove('&'), QStringLiteral("Cancel"));
    languages.setCurrentLangIndex(index);
    QVERIFY(!languages.hasQtTranslation());
    QTRY_COMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove('&'), cancel);
}

void TestLanguageManager::standardButtonsWithoutQt_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("abort");
    QTest::addColumn<QString>("ignore");
    QTest::newRow("Bosnian") << "bs"
                             << "Prekini"
                             << "Zanemari";
    QTest::newRow("Greek") << "el" << QString::fromUtf8("Ματαίωση") << QString::fromUtf8("Παράβλεψη");
    QTest::newRow("Portuguese") << "pt"
                                << "Interromper"
                                << "Ignorar";
    QTest::newRow("Romanian") << "ro" << QString::fromUtf8("Abandonează") << QString::fromUtf8("Ignoră");
    QTest::newRow("Serbian") << "sr" << QString::fromUtf8("Прекини") << QString::fromUtf8("Занемари");
    QTest::newRow("Slovenian") << "sl"
                               << "Prekini"
                               << "Prezri";
    QTest::newRow("Swedish") << "se"
                             << "Avbryt"
                             << "Ignorera";
}

// The start-up box about low disk space, in a language that Qt itself does not translate: its
// Abort and Ignore buttons speak the language all the same.
void TestLanguageManager::standardButtonsWithoutQt()
{
    QFETCH(QString, code);
    QFETCH(QString, abort);
    QFETCH(QString, ignore);
    AppConfig::instance()->setValue("lang/sellang", code);
    LanguageManager languages;
    // The program's translation alone: our own file of Qt's texts has the buttons too.
    languages.setOwnQtTranslationsFolder(QString());
    languages.initTranslations(":/lang", "en_US");
    QCOMPARE(languages.getCurrentLanguageLocale(), code);
    QVERIFY2(!languages.hasQtTranslation(), "Qt translates this language itself now: pick another one");

    QString seenAbort;
    QString seenIgnore;
    // The box blocks in its own event loop, so the click has to be arranged before it opens; the
    // timer then fires inside that loop. The texts are copied out because the box is gone by the
    // time they are compared. The local variables outlive the lambda, as the call below returns
    // only after the box has closed.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        seenAbort = box->button(QMessageBox::Abort)->text();
        seenIgnore = box->button(QMessageBox::Ignore)->text();
        QTest::mouseClick(box->button(QMessageBox::Ignore), Qt::LeftButton);
    });
    QCOMPARE(AppSession::askWithMessageBox(QStringLiteral("Disk"), QStringLiteral("Full")),
             QMessageBox::Ignore);
    QCOMPARE(seenAbort, abort);
    QCOMPARE(seenIgnore, ignore);
}

// The code lies between the first underscore and the dot, so "lumetra_pt_br.qm" gives "pt_br" and
// not "br". A name that lacks either mark gives an empty code.
void TestLanguageManager::codes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("code");
    QTest::newRow("plain") << "lumetra_de.qm"
                           << "de";
    QTest::newRow("two parts") << "lumetra_pt_br.qm"
                               << "pt_br";
    QTest::newRow("no underscore") << "lumetra.qm"
                                   << "";
    QTest::newRow("no dot") << "lumetra_de"
                            << "";
}

void TestLanguageManager::codes()
{
    QFETCH(QString, file);
    QFETCH(QString, code);
    QCOMPARE(LanguageManager::codeFromFileName(file), code);
}

// Checks sizes, placeholders and limits. A true first argument puts a placeholder in front, so 31
// days make 32 entries and "01" is at index 1.
void TestLanguageManager::dateTexts()
{
    const QStringList days = DateTexts::daysList(true);
    QCOMPARE(days.size(), 32);
    QCOMPARE(days.first(), QStringLiteral("DD"));
    QCOMPARE(days.at(1), QStringLiteral("01"));
    QCOMPARE(DateTexts::monthList(false).size(), 12);
    QCOMPARE(DateTexts::monthList(true).first(), QStringLiteral("MM"));
    const int year = QDate::currentDate().year();
    const QStringList years = DateTexts::yearList(true, year + 10);
    // The years run downwards from ten ahead to a hundred back: 10 + 1 + 100 = 111, and the
    // placeholder makes 112.
    QCOMPARE(years.size(), 112);
    QCOMPARE(years.at(0), QStringLiteral("YYYY"));
    QCOMPARE(years.at(1), QString::number(year + 10));
    QCOMPARE(years.last(), QString::number(year - 100));
    QCOMPARE(DateTexts::capitalize("hELLO wORLD"), QStringLiteral("Hello world"));
    QCOMPARE(DateTexts::capitalize(QString()), QString());
    QCOMPARE(DateTexts::daysInMonth(2024, 2), 29);
    // Here months count from 1, and a month that does not exist has 0 days.
    QCOMPARE(DateTexts::daysInMonth(2024, 13), 0);
    // By ISO weeks this Sunday still belongs to the last week of the year before.
    QCOMPARE(DateTexts::weekNumber(QDate(2021, 1, 3)), 53);
    QVERIFY(DateTexts::currentTimeStamp() > qint64(1700000000));
    // An index past the last month gives an empty text.
    QCOMPARE(DateTexts::monthShortName(12), QString());
}

// The offered files are those the name filter "lumetra_*.qm" chooses (without case, no folders or
// hidden files), by name, in the program's resources as in a folder on disk.
void TestLanguageManager::translationFilesAsTheNameFilter()
{
    const auto byFilter = [](const QString &folder) {
        return QDir(folder).entryList(QStringList(QStringLiteral("lumetra_*.qm")), QDir::Files, QDir::Name);
    };
    lumetraInitResources();
    const QStringList offered = LanguageManager::translationFiles(QStringLiteral(":/lang"));
    // Two empty lists would be equal as well, so the next comparison needs this to mean anything.
    QVERIFY(offered.size() > 10);
    QCOMPARE(offered, byFilter(QStringLiteral(":/lang")));

    QTemporaryDir dir;
    // Four of the ten names fit. "lumetra_.qm" is one of them, since the star also matches
    // nothing; the others fail by their start, their ending, the missing underscore or the leading
    // dot.
    for (const char *name :
         { "lumetra_de.qm", "LUMETRA_FR.QM", "lumetra_.qm", "lumetra_ru.qm.bak", "lumetra.qm",
           "xlumetra_it.qm", "qtbase_de.qm", ".lumetra_es.qm", "lumetra_pl.qmx", "lumetra_a_b.qm" })
        QVERIFY(string2file(dir.filePath(QString::fromLatin1(name)), "x"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("lumetra_dir.qm")));
    const QStringList fromDisk = LanguageManager::translationFiles(dir.path());
    QCOMPARE(fromDisk, byFilter(dir.path()));
    // Names sort by character code: capitals come first, then the dot, then letters, so
    // "lumetra_.qm" stands before "lumetra_a_b.qm".
    QCOMPARE(fromDisk,
             QStringList({ QStringLiteral("LUMETRA_FR.QM"), QStringLiteral("lumetra_.qm"),
                           QStringLiteral("lumetra_a_b.qm"), QStringLiteral("lumetra_de.qm") }));
}

QTEST_MAIN(TestLanguageManager)
#include "tst_languagemanager.moc"
