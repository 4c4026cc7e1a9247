/*
 * Takes the engine through a start, one language switch and a shutdown for each stored language,
 * and reads sample texts from the five translated tables along the way. The start-up hook is
 * installed once for the whole run. After that each row gets a fresh data folder, writes its
 * language setting, and starts the engine with the first AppEngineWidgets::instance() call;
 * cleanup() frees the engine again. Existence is checked before any text is read, because reading
 * goes through instance(), which can itself create a table.
 */
#include "analysiszones.h"
#include "analysiszoneslist.h"
#include "appconfig.h"
#include "appenginewidgets.h"
#include "appfolders.h"
#include "chakrainformation.h"
#include "doshainformation.h"
#include "experimenttypes.h"
#include "exptypesmodel.h"
#include "fingerpropertylist.h"
#include "languageitem.h"
#include "programtranslatedtables.h"

#include <QtTest>

// The translated tables the program registers at start-up (the start-up hook of main.cpp), against
// the real engine and the built-in translations: the start language's choice creates all five in
// that language, and each later switch builds all five again, the scan-kind model first.
class TestProgramTranslatedTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startLanguageCreatesTheTables_data();
    void startLanguageCreatesTheTables();

private:
    // Replaced before each row, which deletes the previous row's folder. It outlives cleanup(), so
    // the folder is still there while the engine shuts down.
    std::unique_ptr<QTemporaryDir> m_home;
};

namespace {

// One sample text from each table, and two from the scan-kind model, enough to tell which language
// a table was built in.
struct TableTexts
{
    QString kind;
    // Name of a kind that is not among the shown rows by default, so a rebuild that translated
    // only the shown rows would be noticed.
    QString hiddenKind;
    QString chakra;
    QString zone;
    QString figure;
    QString dosha;
};

// Call this only when the tables exist and are filled: first entries are used without a check.
TableTexts readTables()
{
    // The values fill the struct by position. All the fields are strings, so a swapped pair would
    // still compile; keep this order equal to the order of the fields.
    return { ExpTypesModel::instance()->getExpName(ExperimentTypes::FULL_SCAN),
             ExpTypesModel::instance()->getExpName(ExperimentTypes::BA_SCAN),
             ChakraInformation::instance()->items().value(0)->name(),
             AnalysisZonesList::instance()->stress()->findZoneNameByValue(1),
             FingerPropertyList::instance()->items().value(0)->propertyDescription(),
             DoshaInformation::instance()->at(0)->name() };
}

bool anyTableExists()
{
    // Asks exists() and not instance(), since the latter makes a scan-kind model when there is
    // none and the answer would then always be true.
    return ExpTypesModel::exists() || ChakraInformation::exists() || AnalysisZonesList::exists()
        || FingerPropertyList::exists() || DoshaInformation::exists();
}

// Notes, in order, the first sign of each table's rebuild: the scan-kind model announces its
// rows' removal, the chakra and dosha tables delete their old records, the zone sets and the
// finger figures announce their new contents.
class RebuildWitness
{
public:
    // Connects to the tables and records as they are at this moment, so build the witness after
    // the tables and before the switch.
    RebuildWitness()
    {
        // With m_context as receiver, the connections end together with the witness. Without it,
        // the records deleted later at the engine's shutdown would call into a dead object.
        QObject::connect(ExpTypesModel::instance(), &QAbstractItemModel::rowsAboutToBeRemoved, &m_context,
                         [this] { note(QStringLiteral("kinds")); });
        // The signal belongs to the first record, not to the table: it fires when the rebuild
        // deletes that record.
        QObject::connect(ChakraInformation::instance()->items().value(0), &QObject::destroyed, &m_context,
                         [this] { note(QStringLiteral("chakras")); });
        QObject::connect(AnalysisZonesList::instance()->stress(), &AnalysisZones::zonesChanged, &m_context,
                         [this] { note(QStringLiteral("zones")); });
        QObject::connect(FingerPropertyList::instance(), &FingerPropertyList::propertiesChanged, &m_context,
                         [this] { note(QStringLiteral("figures")); });
        QObject::connect(DoshaInformation::instance()->at(0), &QObject::destroyed, &m_context,
                         [this] { note(QStringLiteral("doshas")); });
    }

    QStringList order() const { return m_order; }

private:
    void note(const QString &table)
    {
        // A rebuild may signal more than once; keeping only the first sign of each table makes the
        // list comparable with rankOrder.
        if (!m_order.contains(table))
            m_order.append(table);
    }

    QObject m_context;
    QStringList m_order;
};

// The expected order of rebuilding. The words must match those passed to note() above.
const QStringList rankOrder { "kinds", "chakras", "zones", "figures", "doshas" };

} // namespace

void TestProgramTranslatedTables::initTestCase()
{
    AppEngine::init();
    QCoreApplication::setApplicationName(QStringLiteral("Lumetra"));
    AppEngine::setArguments({ QStringLiteral("lumetra") });
    AppEngine::StartupHooks hooks;
    // Nothing else here registers the tables, so without this hook the engine would start with
    // none of them. It has to be set before the first AppEngineWidgets::instance() call.
    hooks.translations = [] { ProgramTranslatedTables::registerAll(); };
    AppEngine::setStartupHooks(hooks);
}

void TestProgramTranslatedTables::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    // On Linux QStandardPaths takes the user's data location from this variable. It is set before
    // the engine starts, so a row sees neither the developer's data nor that of an earlier row.
    qputenv("XDG_DATA_HOME", m_home->path().toUtf8());
    QVERIFY(!anyTableExists());
}

void TestProgramTranslatedTables::cleanup()
{
    // QtTest runs cleanup() after a failed row too, so the next row still begins without an
    // engine.
    AppEngineWidgets::free();
    // The engine released them at its shutdown.
    QVERIFY(!anyTableExists());
}

void TestProgramTranslatedTables::startLanguageCreatesTheTables_data()
{
    // The language code written to the settings before the start; the other columns are the texts
    // expected right after it.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("hiddenKind");
    QTest::addColumn<QString>("chakra");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("dosha");
    QTest::newRow("Russian") << "ru" << QString::fromUtf8("Полное сканирование")
                             << QString::fromUtf8("До и после") << QString::fromUtf8("Муладхара")
                             << QString::fromUtf8("Низкий") << QString::fromUtf8("Площадь")
                             << QString::fromUtf8("Вата");
    QTest::newRow("Arabic") << "ar" << QString::fromUtf8("فحص كامل") << QString::fromUtf8("قبل-بعد")
                            << QString::fromUtf8("مولادهارا") << QString::fromUtf8("منخفض")
                            << QString::fromUtf8("المساحة") << QString::fromUtf8("فاتا");
    // An empty code means that no setting is written at all, which tests the fallback to English.
    // This is also the one row that later switches to Russian.
    QTest::newRow("nothing stored: English") << QString() << "Full Scan"
                                             << "Before-After"
                                             << "Muladhara"
                                             << "Low"
                                             << "Area"
                                             << "Vata";
}

void TestProgramTranslatedTables::startLanguageCreatesTheTables()
{
    QFETCH(QString, stored);
    QFETCH(QString, kind);
    QFETCH(QString, hiddenKind);
    QFETCH(QString, chakra);
    QFETCH(QString, zone);
    QFETCH(QString, figure);
    QFETCH(QString, dosha);
    // The setting has to be in place before the engine is first asked for, and the local config
    // object is gone by then as its scope ends here.
    if (!stored.isEmpty()) {
        AppConfig config;
        config.load(getSettingsFileName());
        config.setValue(QStringLiteral("lang/sellang"), stored);
    }
    // The first call in each row starts the engine, and with it the hook that creates the tables.
    AppEngineWidgets *engine = AppEngineWidgets::instance();
    // These checks come before readTables(), whose instance() calls could create a missing table
    // and hide that the start had not made it.
    QVERIFY(ExpTypesModel::exists());
    QVERIFY(ChakraInformation::exists());
    QVERIFY(AnalysisZonesList::exists());
    QVERIFY(FingerPropertyList::exists());
    QVERIFY(DoshaInformation::exists());
    const TableTexts start = readTables();
    QCOMPARE(start.kind, kind);
    QCOMPARE(start.hiddenKind, hiddenKind);
    QCOMPARE(start.chakra, chakra);
    QCOMPARE(start.zone, zone);
    QCOMPARE(start.figure, figure);
    QCOMPARE(start.dosha, dosha);

    // A later switch (to English, or from English to Russian) builds every one again in the new
    // language, the scan-kind model first; the model is the one the start made.
    ExpTypesModel *model = ExpTypesModel::instance();
    // Index 0 is English, the target for the rows that started in Russian or Arabic.
    int switchTo = 0;
    if (stored.isEmpty()) {
        // Looks up Russian by its locale, so the test does not depend on its place in the list. If
        // it stood third, the loop would stop at 2; if it were missing, switchTo would equal the
        // size and the check below would fail.
        const QVector<LanguageItem *> &languages = engine->getLanguagesVector();
        while (switchTo < languages.size() && languages.at(switchTo)->locale() != QLatin1String("ru"))
            ++switchTo;
        QVERIFY(switchTo < languages.size());
    }
    RebuildWitness witness;
    engine->setCurrentLangIndex(switchTo);
    // Comparing whole lists checks two things: the order, and that no table was left out, as a
    // missing one would make the list shorter.
    QCOMPARE(witness.order(), rankOrder);
    // The switch refills the same object, so pointers to the model held elsewhere remain valid.
    QCOMPARE(ExpTypesModel::instance(), model);
    const TableTexts switched = readTables();
    if (switchTo == 0) {
        QCOMPARE(switched.kind, QStringLiteral("Full Scan"));
        QCOMPARE(switched.hiddenKind, QStringLiteral("Before-After"));
        QCOMPARE(switched.chakra, QStringLiteral("Muladhara"));
        QCOMPARE(switched.zone, QStringLiteral("Low"));
        QCOMPARE(switched.figure, QStringLiteral("Area"));
        QCOMPARE(switched.dosha, QStringLiteral("Vata"));
    } else {
        QCOMPARE(switched.kind, QString::fromUtf8("Полное сканирование"));
        QCOMPARE(switched.hiddenKind, QString::fromUtf8("До и после"));
        QCOMPARE(switched.chakra, QString::fromUtf8("Муладхара"));
        QCOMPARE(switched.zone, QString::fromUtf8("Низкий"));
        QCOMPARE(switched.figure, QString::fromUtf8("Площадь"));
        QCOMPARE(switched.dosha, QString::fromUtf8("Вата"));
    }
}

QTEST_MAIN(TestProgramTranslatedTables)
#include "tst_programtranslatedtables.moc"
