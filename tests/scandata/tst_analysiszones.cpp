/*
 * Checks the value bands that turn a figure into a name, a colour and a position on a bar. Most
 * tests read the built-in sets from the shared AnalysisZonesList, while two build a small
 * AnalysisZones of their own to try the empty case and the arithmetic. Band names are stored as
 * text when the sets are loaded, so a translator must be installed during the load and may go
 * afterwards. As the list is one object for all tests, those that load it in another language call
 * loadItems() again to put the source texts back.
 */
#include "analysisparams.h"
#include "analysiszoneslist.h"
#include "lumetraresources.h"
#include "programcolors.h"
#include "translatedtables.h"

#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

// The value bands of the scan-level figures: band lookups, positions on a bar, stripe colours
// and the rebuild on a language change.
class TestAnalysisZones : public QObject
{
    Q_OBJECT

private slots:
    void stressBands_data();
    void stressBands();
    void barPositions();
    void stripeColours_data();
    void stripeColours();
    void builtInSets();
    void emptySet();
    void calcTruncatesWeights();
    void languageChangeRebuilds();
    void bandsTranslatedPerSet_data();
    void bandsTranslatedPerSet();
};

namespace {

// Answers every band and set name with a marked text, as a loaded language would.
class MarkingTranslator : public QTranslator
{
public:
    // A null string for other contexts means no translation here, so Qt goes on to other
    // translators or the source text.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "AnalysisZonesList") == 0 || qstrcmp(context, "AnalysisParams") == 0)
            return QStringLiteral("<") + QString::fromUtf8(sourceText) + QStringLiteral(">");
        return QString();
    }
    // A QTranslator with no file loaded counts as empty, and Qt sends no language change event
    // when an empty one is installed.
    bool isEmpty() const override { return false; }
};

} // namespace

void TestAnalysisZones::stressBands_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("name");
    // A band owns its upper bound: 2.0 is still Low, and 2.01 is the first to be Optimal.
    QTest::newRow("bound belongs to the lower band") << 2.0 << "Low";
    QTest::newRow("just above the bound") << 2.01 << "Optimal";
    // The set runs from 0 to 10. Values outside it get the nearest end band, so 12 is Excessive
    // and -1 is Low.
    QTest::newRow("above every band") << 12.0 << "Excessive";
    QTest::newRow("below every band") << -1.0 << "Low";
    QTest::newRow("inside a middle band") << 5.0 << "High";
}

void TestAnalysisZones::stressBands()
{
    QFETCH(double, value);
    const AnalysisZones *stress = AnalysisZonesList::instance()->stress();
    // QTEST fetches the expected value itself from the column named in its second argument.
    QTEST(stress->findZoneNameByValue(value), "name");
    QTEST(stress->findZoneByValue(value)->name(), "name");
}

void TestAnalysisZones::barPositions()
{
    const AnalysisZones *stress = AnalysisZonesList::instance()->stress();
    // Running totals of the band weights 2, 3, 3, 2, 2 and 2. Positions on the bar follow these
    // weights out of 14, not the width of the value ranges.
    const double ends[] = { 0, 2, 5, 8, 10, 12, 14 };
    QCOMPARE(stress->zones().size(), 6);
    for (int k = 0; k < 6; ++k) {
        QCOMPARE(stress->zones().at(k)->percentMin(), ends[k] / 14);
        QCOMPARE(stress->zones().at(k)->percentMax(), ends[k + 1] / 14);
    }
    // 2.5 lies halfway through the second band, which takes 3 of the 14 parts after the first 2:
    // (2 + 1.5) / 14 = 0.25.
    QCOMPARE(stress->calcValPos(2.5), 2.0 / 14 + 3.0 / 14 * 0.5);
    const AnalysisZones *doshas = AnalysisZonesList::instance()->doshas();
    // Values beyond the bounds of -5 and 5 stop at the ends of the bar.
    QCOMPARE(doshas->calcValPos(-10), 0.0);
    QCOMPARE(doshas->calcValPos(9), 1.0);
    QCOMPARE(doshas->minBound(), -5.0);
    QCOMPARE(doshas->maxBound(), 5.0);

    const AnalysisZones *balance = AnalysisZonesList::instance()->organsDisbalanceDomination();
    // This set mirrors around zero: -2 and 2 share a name, and the third band leaves 25 of 80
    // parts on either side, so 0 falls at 40 / 80 = 0.5.
    QCOMPARE(balance->findZoneNameByValue(-2), QStringLiteral("Medium"));
    QCOMPARE(balance->findZoneNameByValue(2), QStringLiteral("Medium"));
    QCOMPARE(balance->zones().at(2)->percentMin(), 25.0 / 80);
    QCOMPARE(balance->zones().at(2)->percentMax(), 55.0 / 80);
    QCOMPARE(balance->calcValPos(0), 0.5);
}

// A stripe is a part of a band with a colour of its own; the rest of the band keeps the band's
// colour.
void TestAnalysisZones::stripeColours_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("inside the optimal stripe") << 2.8 << ZoneColors::ZGreen;
    QTest::newRow("optimal outside the stripe") << 2.2 << ZoneColors::ZGreen.lighter(110);
    // Unlike a band, which leaves its lower bound to the band below, a stripe includes its start.
    QTest::newRow("stripe start is inside") << 2.5 << ZoneColors::ZGreen;
    QTest::newRow("increased stripe") << 3.9 << ZoneColors::ZGreen.darker(120);
    QTest::newRow("band without stripe") << 1.0 << ZoneColors::ZYellow;
}

void TestAnalysisZones::stripeColours()
{
    QFETCH(double, value);
    QTEST(AnalysisZonesList::instance()->stress()->findZoneColorByValue(value), "colour");
}

void TestAnalysisZones::builtInSets()
{
    const AnalysisZonesList *list = AnalysisZonesList::instance();
    // The two energy sets share a name and differ in scale, 0 to 100 against 0 to 10, so the
    // bounds tell them apart.
    struct Expected
    {
        const AnalysisZones *set;
        const char *name;
        int count;
        double min;
        double max;
    };
    const Expected expected[] = {
        { list->stress(), "Stress", 6, 0, 10 },
        { list->energy(), "Energy", 5, 0, 100 },
        { list->energyOne(), "Energy", 5, 0, 10 },
        { list->resilience(), "Resilience", 5, 0, 100 },
        { list->energyReserve(), "Energy reserve", 5, 0, 100 },
        { list->doshas(), "Doshas", 5, -5, 5 },
    };
    for (const Expected &e : expected) {
        QCOMPARE(e.set->name(), QLatin1String(e.name));
        QCOMPARE(e.set->zones().size(), e.count);
        QCOMPARE(e.set->minBound(), e.min);
        QCOMPARE(e.set->maxBound(), e.max);
        // The weights of a set must fill the bar exactly, so the last band ends at 1.0.
        QCOMPARE(e.set->zones().last()->percentMax(), 1.0);
        // With no value name, a lookup by value falls back on the band's own name;
        // calcTruncatesWeights() has a band with one.
        for (const AnalysisZone *zone : e.set->zones())
            QVERIFY(zone->valueName().isEmpty());
    }
    QCOMPARE(list->organsDisbalanceDomination()->name(), AnalysisParams::organsDisalanceEnergyDescription());
    QCOMPARE(list->energyOne()->findZoneNameByValue(5), QStringLiteral("Optimal"));
    QCOMPARE(list->energyReserve()->findZoneNameByValue(50), QStringLiteral("Averaged"));
    QCOMPARE(list->resilience()->findZoneColorByValue(90), ZoneColors::ZGreen.darker(110));
    // The first three bands weigh 5 of 10 parts, so the fourth starts in the middle.
    QCOMPARE(list->resilience()->zones().at(3)->percentMin(), 5.0 / 10);
    // Transparent marks a band without a stripe.
    QCOMPARE(list->stress()->zones().first()->subZoneColor(), QColor(Qt::transparent));
}

void TestAnalysisZones::emptySet()
{
    AnalysisZones set;
    // Clearing or calculating a set that has no bands changes nothing, so listeners must not be
    // told.
    QSignalSpy changed(&set, &AnalysisZones::zonesChanged);
    set.clear();
    set.calc();
    QCOMPARE(changed.count(), 0);
    // With no bands, lookups give null, an empty name or an invalid colour, and numbers come out
    // as 0 with no division by a zero total.
    QVERIFY(!set.findZoneByValue(1));
    QCOMPARE(set.calcValPos(1), 0.0);
    QVERIFY(set.findZoneNameByValue(1).isEmpty());
    QVERIFY(!set.findZoneColorByValue(1).isValid());
    QCOMPARE(set.minBound(), 0.0);
    QCOMPARE(set.maxBound(), 0.0);
}

void TestAnalysisZones::calcTruncatesWeights()
{
    AnalysisZones set;
    set.add(0, 1, 1.5, QStringLiteral("a"), Qt::red);
    set.add(1, 2, 1.5, QStringLiteral("b"), Qt::green, QStringLiteral("named"));
    set.calc();
    // 1.5 + 1.5 sums as int(int(1.5) + 1.5) = 2.
    QCOMPARE(set.zones().at(0)->percentMax(), 0.75);
    // Just the total is cut, not the running sum: 1.5 / 2 = 0.75 above, then 3.0 / 2 = 1.5 here.
    // Whole weights lose nothing and end at 1.0.
    QCOMPARE(set.zones().at(1)->percentMax(), 1.5);
    // The value name given to add() wins over the band name "b".
    QCOMPARE(set.findZoneNameByValue(1.5), QStringLiteral("named"));
    // The spy starts after the bands are added, so it counts clear() alone: one signal, though two
    // bands go.
    QSignalSpy changed(&set, &AnalysisZones::zonesChanged);
    set.clear();
    QCOMPARE(changed.count(), 1);
}

void TestAnalysisZones::languageChangeRebuilds()
{
    AnalysisZonesList *list = AnalysisZonesList::instance();
    AnalysisZones *stress = list->stress();
    // A QPointer turns null when its object is deleted, which lets the test see that the old band
    // is gone.
    QPointer<AnalysisZone> oldBand = stress->zones().first();
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    TranslatedTables::rebuild();
    QCoreApplication::removeTranslator(&translator);
    // A rebuild keeps the set objects and replaces their bands. Code may hold on to a set across a
    // language change, but not to a band.
    QCOMPARE(list->stress(), stress);
    QVERIFY(oldBand.isNull());
    QCOMPARE(stress->name(), QStringLiteral("<Stress>"));
    QCOMPARE(stress->zones().first()->name(), QStringLiteral("<Low>"));
    QCOMPARE(list->doshas()->name(), QStringLiteral("<Doshas>"));
    // Still six: the new bands take the place of the old ones and are not added to them.
    QCOMPARE(stress->zones().size(), 6);
    list->loadItems();
    QCOMPARE(stress->name(), QStringLiteral("Stress"));
}

void TestAnalysisZones::bandsTranslatedPerSet_data()
{
    QTest::addColumn<QString>("code");
    // The code is also the row name, so a failure says which language it concerns.
    for (const char *code : { "ar", "bs", "cn", "cs", "de", "el", "es", "fr", "hu", "it",
                              "jp", "ko", "nl", "pt", "ro", "ru", "se", "sl", "sr", "tw" })
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestAnalysisZones::bandsTranslatedPerSet()
{
    // Each band has an entry of its own under its set's word in every language's translation file,
    // so "High" stress, energy and balance can each take the form its language needs; no entry
    // shared by the sets is left for a band name. The program shows those entries.
    QFETCH(QString, code);
    // The directory macro must expand to a string literal, as it is joined to the file name at
    // compile time.
    QFile ts(QStringLiteral(LUMETRA_TRANSLATIONS_DIR "/lumetra_%1.ts").arg(code));
    QVERIFY2(ts.open(QIODevice::ReadOnly), qPrintable(ts.fileName()));
    // (source, disambiguation) -> finished translation, in the context of the bands.
    QHash<QPair<QString, QString>, QString> entries;
    QXmlStreamReader xml(&ts);
    QString context;
    QString source;
    QString comment;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // In a .ts file the context name comes before its messages, so it holds for all of them
        // until the next name.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // A message may have no comment element; without this reset it would take over the
            // comment of the message before it.
            source.clear();
            comment.clear();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")
                   && context == QLatin1String("AnalysisZonesList")) {
            // A finished translation has no type attribute; one marked unfinished does, and is
            // left out here.
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            const QString text = xml.readElementText();
            if (finished && !text.isEmpty())
                entries.insert(qMakePair(source, comment), text);
        }
    }
    // atEnd() is also true after a parse error, so without this check a broken file would pass for
    // a short one.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));

    AnalysisZonesList *list = AnalysisZonesList::instance();
    // Loading with no translator installed gives the source names, which are the keys of the
    // entries.
    list->loadItems();
    // The second value is the disambiguation word of the set. Both energy sets use the same one
    // and so share their entries.
    const std::pair<AnalysisZones *, const char *> sets[]
        = { { list->stress(), "Stress" },         { list->energy(), "Energy" },
            { list->energyOne(), "Energy" },      { list->organsDisbalanceDomination(), "Disbalance energy" },
            { list->resilience(), "Resilience" }, { list->energyReserve(), "Energy reserve" },
            { list->doshas(), "Doshas" } };
    QHash<const AnalysisZones *, QStringList> expected;
    for (const auto &entry : sets) {
        const QString word = QString::fromLatin1(entry.second);
        for (const AnalysisZone *zone : entry.first->zones()) {
            const auto own = qMakePair(zone->name(), word);
            QVERIFY2(entries.contains(own), qPrintable(QStringLiteral("%1 (%2)").arg(zone->name(), word)));
            // An entry without a word would serve several sets at once, which is just what must
            // not be left.
            QVERIFY2(!entries.contains(qMakePair(zone->name(), QString())), qPrintable(zone->name()));
            expected[entry.first].append(entries.value(own));
        }
    }

    lumetraInitResources();
    QTranslator translator;
    // The .qm file is the compiled form the program loads, so the comparison below also fails if
    // it does not match the .ts file.
    QVERIFY(translator.load(QStringLiteral("lumetra_%1.qm").arg(code), QStringLiteral(":/lang")));
    QCoreApplication::installTranslator(&translator);
    list->loadItems();
    QCoreApplication::removeTranslator(&translator);
    for (const auto &entry : sets) {
        // Names are gathered in band order, the order in which the expected list was filled, so
        // two swapped names are noticed.
        QStringList shown;
        for (const AnalysisZone *zone : entry.first->zones())
            shown.append(zone->name());
        QCOMPARE(shown, expected.value(entry.first));
    }
    // Puts the source texts back. If a row fails before this line, the loadItems() near the start
    // of the next one does it.
    list->loadItems();
}

QTEST_MAIN(TestAnalysisZones)
#include "tst_analysiszones.moc"
