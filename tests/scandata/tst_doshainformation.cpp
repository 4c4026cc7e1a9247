/*
 * Checks the shared table of three doshas: its stored records, the HTML text built for one dosha
 * and for the whole section, and the rebuild after a language switch. The resources are set up
 * once before the first case. The shared table is freed after each case, so the next instance()
 * call does not meet a table left by an earlier one. Slots ending in _data fill the rows that the
 * slot of the same name then fetches.
 */
#include "doshainformation.h"
#include "lumetraresources.h"
#include "translatedtables.h"

#include <QtTest>

class TestDoshaInformation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void records_data();
    void records();
    void labels();
    void oneDosha_data();
    void oneDosha();
    void outsideIndex_data();
    void outsideIndex();
    void wholeSection();
    void languageSwitchRebuilds();
};

void TestDoshaInformation::initTestCase()
{
    // languageSwitchRebuilds() loads its translation from the resource path :/lang, so the
    // resources have to be in place before any case runs.
    lumetraInitResources();
}

void TestDoshaInformation::cleanup()
{
    // Qt Test calls this after each data row as well as after each plain case, so a table rebuilt
    // in one language cannot leak into the next check.
    DoshaInformation::free();
}

void TestDoshaInformation::records_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("association");
    QTest::addColumn<QString>("organs");
    QTest::newRow("Vata") << 0 << "Vata"
                          << "air and ether (space)"
                          << "colon, brain, thighs, bones, kidney, urinary bladder, pancreas";
    QTest::newRow("Pitta") << 1 << "Pitta"
                           << "fire and water"
                           << "small intestine, liver, spleen, gallbladder, kidney, heart, pancreas";
    QTest::newRow("Kapha") << 2 << "Kapha"
                           << "earth and water"
                           << "stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas";
}

void TestDoshaInformation::records()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, association);
    QFETCH(QString, organs);
    DoshaInformation *table = DoshaInformation::instance();
    QCOMPARE(table->count(), 3);
    QCOMPARE(table->doshasList().size(), 3);
    const DoshaInfo *info = table->at(index);
    QCOMPARE(info->name(), name);
    QCOMPARE(info->association(), association);
    QCOMPARE(info->organs(), organs);
    // The table holds descriptive text; a record's energy stays 0 until setEnergy() is called on
    // it.
    QCOMPARE(info->energy(), 0.0);
    // The table is the QObject parent of its records, so a pointer from at() is valid no longer
    // than the table itself.
    QCOMPARE(info->parent(), table);
}

void TestDoshaInformation::labels()
{
    // A record made outside the table still has its captions, as they do not depend on the table's
    // data.
    DoshaInfo info;
    QCOMPARE(info.property("associationDescription").toString(),
             QStringLiteral("Associated with the elements"));
    QCOMPARE(info.energyDescription(), QStringLiteral("Energy deviation"));
    QSignalSpy energy(&info, &DoshaInfo::energyChanged);
    info.setEnergy(1);
    // Setting the value it already has must not emit again, so the two calls give one signal.
    info.setEnergy(1);
    QCOMPARE(energy.count(), 1);
}

void TestDoshaInformation::oneDosha_data()
{
    QTest::addColumn<bool>("withValues");
    QTest::addColumn<QString>("expected");
    // Both rows end in this text, which opens with one spacer. The row with values puts a second
    // spacer before its energy line, hence the count of 2 or 1 in oneDosha().
    const QString tail = QStringLiteral("<span>&nbsp;</span><br />"
                                        "<b>Associated with the elements:</b> fire and water<br />"
                                        "<b>Governs:</b> digestion, metabolism, and energy production<br />"
                                        "<b>Connected with the following organs:</b> small intestine, liver, "
                                        "spleen, gallbladder, kidney, heart, "
                                        "pancreas<br />"
                                        "<b>Characteristics of imbalance may include:</b> irritability, "
                                        "inflammation, acidity, and skin issues<br />"
                                        "<b>To balance, Ayurveda recommends:</b> cooling and soothing foods, "
                                        "mindfulness, and activities that "
                                        "promote a calm and composed state");
    QTest::newRow("without values") << false << QStringLiteral("<b>Pitta</b><br />") + tail;
    // Both numbers are written with two decimals: 1.5 becomes 1.50 and -3 becomes -3.00%.
    QTest::newRow("with values") << true
                                 << QStringLiteral(
                                        "<b>Pitta</b><br /><span>&nbsp;</span><br />"
                                        "<b>Energy deviation: </b>1.50  Joules (×10<sup>-2</sup>)<br />"
                                        "<b>Deviation: </b>-3.00%<br />")
            + tail;
}

void TestDoshaInformation::oneDosha()
{
    QFETCH(bool, withValues);
    QFETCH(QString, expected);
    // Energy and deviation are passed in both rows; with withValues false they must leave no trace
    // in the text.
    const QString text = DoshaInformation::instance()->getDoshaDescriptionStr(1, 1.5, -3, withValues);
    QCOMPARE(text, expected);
    QCOMPARE(text.count(QStringLiteral("<span>&nbsp;</span><br />")), withValues ? 2 : 1);
}

void TestDoshaInformation::outsideIndex_data()
{
    QTest::addColumn<int>("index");
    // Valid indexes are 0 to 2, so 3 and -1 are the nearest ones outside on either side.
    QTest::newRow("3") << 3;
    QTest::newRow("-1") << -1;
}

void TestDoshaInformation::outsideIndex()
{
    QFETCH(int, index);
    // isNull() is stricter than isEmpty(): an empty but non-null string would fail here.
    QVERIFY(DoshaInformation::instance()->getDoshaDescriptionStr(index, 0, 0, true).isNull());
}

void TestDoshaInformation::wholeSection()
{
    const QString text = DoshaInformation::instance()->getDoshasDescription();
    QVERIFY(text.startsWith("Ayurveda, an ancient system of medicine"));
    // Each dosha is set off by two spacers and its bold name, so three matches mean one block per
    // dosha.
    QCOMPARE(text.count("<span>&nbsp;</span><br /><span>&nbsp;</span><br/><b>"), 3);
    QVERIFY(text.endsWith("activities that promote stimulation and warmth"));
    QVERIFY(text.contains("<br/><b>Vata</b><br />"));
}

void TestDoshaInformation::languageSwitchRebuilds()
{
    // The previous cleanup freed the table, so it is created here first; the check below needs it
    // to be registered for rebuilding.
    DoshaInformation::instance();
    QVERIFY(TranslatedTables::contains(TranslatedTables::DoshaInformation));
    QTranslator russian;
    QVERIFY(russian.load("lumetra_ru.qm", ":/lang"));
    QCoreApplication::installTranslator(&russian);
    // The translator has to be installed before the rebuild, because the new texts are looked up
    // while it is active. Records are fetched anew through instance() afterwards instead of
    // keeping pointers across the rebuild.
    TranslatedTables::rebuild();
    QCOMPARE(DoshaInformation::instance()->at(0)->name(), QString::fromUtf8("Вата"));
    QVERIFY(DoshaInformation::instance()
                ->getDoshaDescriptionStr(0, 0, 0, false)
                .contains(QString::fromUtf8("<b>Управляет:</b>")));
    QCoreApplication::removeTranslator(&russian);
    TranslatedTables::rebuild();
    QCOMPARE(DoshaInformation::instance()->at(0)->name(), QStringLiteral("Vata"));
}

QTEST_MAIN(TestDoshaInformation)
#include "tst_doshainformation.moc"
