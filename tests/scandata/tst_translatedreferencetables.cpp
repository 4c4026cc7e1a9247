/*
 * Starts the real engine once per data row and checks that the four reference tables exist right
 * after the start, with texts in the stored language. The start hook set in initTestCase()
 * registers the tables; a row then stores its language, creates the engine, reads one text from
 * each table, and switches to English to read them again. The tables are shared instances, so
 * init() and cleanup() both check that none is left over between rows.
 */
#include "analysiszoneslist.h"
#include "appconfig.h"
#include "appenginewidgets.h"
#include "appfolders.h"
#include "chakrainformation.h"
#include "doshainformation.h"
#include "fingerpropertylist.h"
#include "translatedreferencetables.h"

#include <QtTest>

// The reference tables the program registers at start-up, against the real engine and the
// built-in translations: the start language's choice creates each of them in that language.
class TestTranslatedReferenceTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startLanguageCreatesTheTables_data();
    void startLanguageCreatesTheTables();

private:
    // Holds the data directory of the current row; init() replaces it, which deletes the directory
    // of the row before.
    std::unique_ptr<QTemporaryDir> m_home;
};

namespace {

// Holds one sample text from each of the four tables, enough to tell in which language they were
// built.
struct TableTexts
{
    QString chakra;
    QString zone;
    QString figure;
    QString dosha;
};

// Takes the first entry of three tables and the stress zone for the value 1. It does not check for
// missing entries, so the tables must exist and be filled when it is called.
TableTexts readTables()
{
    return { ChakraInformation::instance()->items().value(0)->name(),
             AnalysisZonesList::instance()->stress()->findZoneNameByValue(1),
             FingerPropertyList::instance()->items().value(0)->propertyDescription(),
             DoshaInformation::instance()->at(0)->name() };
}

// True as soon as one table exists, so a check that this is false demands that all four are
// absent.
bool anyTableExists()
{
    return ChakraInformation::exists() || AnalysisZonesList::exists() || FingerPropertyList::exists()
        || DoshaInformation::exists();
}

} // namespace

void TestTranslatedReferenceTables::initTestCase()
{
    AppEngine::init();
    QCoreApplication::setApplicationName(QStringLiteral("Lumetra"));
    AppEngine::setArguments({ QStringLiteral("lumetra") });
    AppEngine::StartupHooks hooks;
    // The hook only has to be in place before a test body first asks for the engine; nothing is
    // registered at this point.
    hooks.translations = [] { TranslatedReferenceTables::registerAll(); };
    AppEngine::setStartupHooks(hooks);
}

void TestTranslatedReferenceTables::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    // On Linux, Qt takes the user's data location from this variable. It is set before the engine
    // is created, so that each row starts from a new directory.
    qputenv("XDG_DATA_HOME", m_home->path().toUtf8());
    QVERIFY(!anyTableExists());
}

void TestTranslatedReferenceTables::cleanup()
{
    // Ending the engine here lets the next row go through a full start again with its own
    // language.
    AppEngineWidgets::free();
    // The engine released them at its shutdown.
    QVERIFY(!anyTableExists());
}

void TestTranslatedReferenceTables::startLanguageCreatesTheTables_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("chakra");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("dosha");
    QTest::newRow("Russian") << "ru" << QString::fromUtf8("Муладхара") << QString::fromUtf8("Низкий")
                             << QString::fromUtf8("Площадь") << QString::fromUtf8("Вата");
    QTest::newRow("Arabic") << "ar" << QString::fromUtf8("مولادهارا") << QString::fromUtf8("منخفض")
                            << QString::fromUtf8("المساحة") << QString::fromUtf8("فاتا");
    // The null string makes the test skip writing a language, so this row covers the default.
    QTest::newRow("nothing stored: English") << QString() << "Muladhara"
                                             << "Low"
                                             << "Area"
                                             << "Vata";
}

void TestTranslatedReferenceTables::startLanguageCreatesTheTables()
{
    QFETCH(QString, stored);
    QFETCH(QString, chakra);
    QFETCH(QString, zone);
    QFETCH(QString, figure);
    QFETCH(QString, dosha);
    // The language has to be written before the engine is created below, because the start is what
    // builds the tables. The inner scope also ends the config object before then.
    if (!stored.isEmpty()) {
        AppConfig config;
        config.load(getSettingsFileName());
        config.setValue(QStringLiteral("lang/sellang"), stored);
    }
    // No table was there in init(), so the checks that follow show that this start created them.
    AppEngineWidgets *engine = AppEngineWidgets::instance();
    QVERIFY(ChakraInformation::exists());
    QVERIFY(AnalysisZonesList::exists());
    QVERIFY(FingerPropertyList::exists());
    QVERIFY(DoshaInformation::exists());
    const TableTexts start = readTables();
    QCOMPARE(start.chakra, chakra);
    QCOMPARE(start.zone, zone);
    QCOMPARE(start.figure, figure);
    QCOMPARE(start.dosha, dosha);

    // A later switch builds them again in the new language.
    engine->setCurrentLangIndex(0);
    // Index 0 is English. The texts are fetched through instance() again because the switch
    // rebuilds the tables, so nothing read from the earlier ones may be reused. In the row without
    // a stored language the texts stay the same.
    const TableTexts english = readTables();
    QCOMPARE(english.chakra, QStringLiteral("Muladhara"));
    QCOMPARE(english.zone, QStringLiteral("Low"));
    QCOMPARE(english.figure, QStringLiteral("Area"));
    QCOMPARE(english.dosha, QStringLiteral("Vata"));
}

QTEST_MAIN(TestTranslatedReferenceTables)
#include "tst_translatedreferencetables.moc"
