/*
 * Checks the remaining result sections of a scan: lifestyle, enneagram, analysis, chakras,
 * diagram, calibration and aura, each read through a DataFile. Lifestyle and enneagram scans are
 * written as raw XML by loadScan, the other sections as keys in a ScanTreeFixture, and tests of
 * texts and lookups set values on a parameter object without a file. Several rules recur: female
 * keys with a fallback to the plain ones, old values kept when a section is missing while loaded()
 * turns false, and signals on real changes. Spies are created before the load they count.
 */
#include "analysisparams.h"
#include "auraparams.h"
#include "calibrationparams.h"
#include "chakrainformation.h"
#include "chakraparams.h"
#include "colortable.h"
#include "datafile.h"
#include "diagramparams.h"
#include "drawingutils.h"
#include "enneagramparams.h"
#include "lifestyleparams.h"
#include "programcolors.h"
#include "scantreefixture.h"

#include <QBuffer>

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

// One object runs all the slots, so a member outlives a single test. Apart from the directory
// below nothing is kept between tests; each makes its own DataFile or parameter object.
class TestResultLoaders : public QObject
{
    Q_OBJECT

private slots:
    void lifestyleValues_data();
    void lifestyleValues();
    void lifestyleFullStatus_data();
    void lifestyleFullStatus();
    void lifestyleLookups();
    void lifestyleTexts();
    void lifestyleMissingCommonKeepsValues();
    void lifestyleConclusionShape_data();
    void lifestyleConclusionShape();
    void enneagramValues();
    void enneagramDescriptions();
    void enneagramTextShape_data();
    void enneagramTextShape();
    void enneagramOrder();
    void enneagramReloadIsQuiet();
    void analysisValues_data();
    void analysisValues();
    void analysisEnergyReserve_data();
    void analysisEnergyReserve();
    void analysisMissingSectionKeepsValues();
    void analysisSignalsOnlyOnChange();
    void chakraValues();
    void chakraDescriptions();
    void chakraMissingSection();
    void diagramEntries_data();
    void diagramEntries();
    void diagramKeepsHs();
    void calibrationValues();
    void auraProjections();
    void auraFailures_data();
    void auraFailures();
    void auraPalette();
    void beforeAfterHalves();

private:
    bool loadScan(DataFile &file, int sex, const QByteArray &lifestyle, const QByteArray &enneagram);
    // Created with the test object and removed with it. Each loadScan call overwrites the same
    // file name in it.
    QTemporaryDir m_dir;
};

// Writes a minimal scan and loads it. A null byte array leaves the whole section out, while a
// non-null one is pasted into the section's "common" node as it stands and so must be well-formed
// XML. Returns false if writing or loading fails.
bool TestResultLoaders::loadScan(DataFile &file, int sex, const QByteArray &lifestyle,
                                 const QByteArray &enneagram)
{
    const QByteArray data = "<lumetra>\n<userinfo><sex value=\"" + QByteArray::number(sex)
        + "\"/></userinfo>\n<expinfo/>\n<energy>\n"
        + (lifestyle.isNull() ? QByteArray() : "<lifestyle><common>" + lifestyle + "</common></lifestyle>\n")
        + (enneagram.isNull() ? QByteArray() : "<enneagram><common>" + enneagram + "</common></enneagram>\n")
        + "</energy>\n</lumetra>\n";
    const QString path = m_dir.filePath(QStringLiteral("scan.kvx"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size())
        return false;
    // Closed before loading so that buffered bytes reach the file; otherwise the loader could see
    // it incomplete.
    out.close();
    return file.load(path);
}

void TestResultLoaders::lifestyleValues_data()
{
    QTest::addColumn<int>("sex");
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<double>("physical");

    // Both keys are present in the first two rows with different figures, so the result shows
    // which one was read.
    QTest::newRow("man reads plain key")
        << 0 << QByteArray("<physical value=\"70\"/><physicalW value=\"60\"/>") << 70.0;
    QTest::newRow("woman reads W key")
        << 1 << QByteArray("<physical value=\"70\"/><physicalW value=\"60\"/>") << 60.0;
    // The code 2 is treated as female too. With no "W" key the plain one is used instead of 0.
    QTest::newRow("woman falls back") << 2 << QByteArray("<physical value=\"70\"/>") << 70.0;
    // The section exists, so it counts as loaded, and the absent key simply reads as 0.
    QTest::newRow("missing key is 0") << 0 << QByteArray("<nutrition value=\"70\"/>") << 0.0;
}

void TestResultLoaders::lifestyleValues()
{
    QFETCH(int, sex);
    QFETCH(QByteArray, keys);
    QFETCH(double, physical);
    DataFile file;
    QVERIFY(loadScan(file, sex, keys, QByteArray()));
    QVERIFY(file.lifestyleParams()->loaded());
    QCOMPARE(file.lifestyleParams()->physical(), physical);
    // Index 0 is the same figure as physical(); the index order is that of the keys listed in
    // lifestyleFullStatus.
    QCOMPARE(file.lifestyleParams()->value(0), physical);
}

// Rows give the six figures in index order and the overall code. Six figures above their norm give
// 0, five or three give 1, two give 2, and none outside gives 3.
void TestResultLoaders::lifestyleFullStatus_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<int>("status");
    QTest::newRow("all above") << QVector<double>({ 80, 82, 92, 86, 87, 86 }) << 0;
    QTest::newRow("five above") << QVector<double>({ 80, 82, 92, 86, 87, 80 }) << 1;
    QTest::newRow("three above") << QVector<double>({ 80, 82, 92, 80, 80, 80 }) << 1;
    QTest::newRow("two above") << QVector<double>({ 80, 82, 80, 80, 80, 80 }) << 2;
    QTest::newRow("all inside") << QVector<double>({ 70, 70, 80, 80, 80, 80 }) << 3;
    // Each of these figures sits inside its range with the ends included: 66 is the lower end for
    // physical activity and 81 the upper end for nutrition.
    QTest::newRow("bounds are inside") << QVector<double>({ 66, 81, 78, 85, 75, 85 }) << 3;
    // Physical activity at 65.9 misses its lower end of 66 by a tenth. The other five are above
    // their ranges, yet the code is 4 and not 1.
    QTest::newRow("one below wins") << QVector<double>({ 65.9, 82, 92, 86, 87, 86 }) << 4;
}

void TestResultLoaders::lifestyleFullStatus()
{
    QFETCH(QVector<double>, values);
    QFETCH(int, status);
    // Position i is the index used by value(), status() and the other lookups, so the order
    // matters here.
    static const char *const keys[]
        = { "physical", "nutrition", "environment", "psychology", "sleeping", "hormonal" };
    QByteArray xml;
    for (int i = 0; i < 6; ++i)
        xml += QByteArray("<") + keys[i] + " value=\"" + QByteArray::number(values[i]) + "\"/>";
    DataFile file;
    QVERIFY(loadScan(file, 0, xml, QByteArray()));
    QCOMPARE(file.lifestyleParams()->fullStatus(), status);
}

void TestResultLoaders::lifestyleLookups()
{
    LifestyleParams params;
    // The four figures hit the edges on purpose: 66 and 81 lie exactly on a bound and stay Normal,
    // 91.5 is above its range and Ideal, 73.99 is just below its range and Lower.
    params.setPhysical(66);
    params.setNutrition(81);
    params.setEnvironment(91.5);
    params.setPsychology(73.99);
    QCOMPARE(params.status(0), int(LifestyleParams::Normal));
    QCOMPARE(params.status(1), int(LifestyleParams::Normal));
    QCOMPARE(params.status(2), int(LifestyleParams::Ideal));
    QCOMPARE(params.status(3), int(LifestyleParams::Lower));
    // There are six spheres, so 6 and -1 are out of range. Lookups then answer with neutral
    // results: Normal, green, 0 or a null string.
    QCOMPARE(params.status(6), int(LifestyleParams::Normal));
    QCOMPARE(params.color(2), ProgramColors::PViolet);
    QCOMPARE(params.color(3), ZoneColors::ZRed);
    QCOMPARE(params.color(-1), ZoneColors::ZGreen);
    QCOMPARE(params.value(6), 0.0);
    QVERIFY(params.title(6).isNull());
    QVERIFY(params.fullDescription(-1).isNull());
    QVERIFY(params.conclusion(6).isNull());
    QCOMPARE(LifestyleParams::normData(6).low, 0.0);
    QCOMPARE(LifestyleParams::normData(5).high, 85.0);
    QCOMPARE(params.count(), 6);
    QCOMPARE(LifestyleParams::statusZones(), QStringList({ "Lower", "Normal", "Ideal" }));
    QCOMPARE(params.fullStatus(), 2);
}

void TestResultLoaders::lifestyleTexts()
{
    // The bounds are printed as whole percentages, and the comparison signs are escaped because
    // the text is HTML.
    QCOMPARE(LifestyleParams::normsText(0),
             QStringLiteral("<font color=\"#e6859f\">Lower:</font> &lt;66%<br>"
                            "<font color=\"#b3d79c\">Normal:</font> &gt;66%<br>"
                            "<font color=\"#660099\">Ideal:</font> &gt;79%"));
    const QString table = LifestyleParams::normsTable();
    // One heading row and one row for each of the six spheres.
    QCOMPARE(table.count(QStringLiteral("<tr>")), 7);
    QVERIFY(table.contains(QStringLiteral("<tr><td>Physical activity</td><td>&lt;66%</td><td>66-79%</td>"
                                          "<td>&gt;79%</td></tr>")));
    QVERIFY(
        table.startsWith(QStringLiteral("<table border=\"1\" style=\"border-style:solid\" cellspacing=\"-1\" "
                                        "cellpadding=\"3\"><tr><td>Sphere of the lifestyle</td>")));
    // No figures are set: these texts depend on the index alone.
    LifestyleParams params;
    QVERIFY(params.fullDescription(4).startsWith(QStringLiteral("Sleeping in this century")));
    QVERIFY(params.conclusion(2).contains(QStringLiteral("Your surroundings shape your healing.")));
    QCOMPARE(params.physicalDescription(), QStringLiteral("Physical activity"));
    // The label of the sleeping sphere speaks of the day's regime, so labels cannot be derived
    // from the key names.
    QCOMPARE(params.sleepingDescription(), QStringLiteral("Regime of the day"));
}

void TestResultLoaders::lifestyleMissingCommonKeepsValues()
{
    DataFile file;
    QVERIFY(loadScan(file, 0, "<physical value=\"70\"/>", QByteArray()));
    QVERIFY(file.lifestyleParams()->loaded());
    // The null array leaves the lifestyle node out altogether. The load still succeeds, and the
    // earlier 70 stays readable, so only loaded() tells that it does not belong to this file.
    QVERIFY(loadScan(file, 0, QByteArray(), QByteArray()));
    QVERIFY(!file.lifestyleParams()->loaded());
    QCOMPARE(file.lifestyleParams()->physical(), 70.0);
}

namespace {

// What a reader sees of a rich text: translators are held to the same lengths, so they are counted
// without markup.
int visibleLength(const QString &richText)
{
    // Qt's own HTML reader does the counting: tags vanish and an entity counts as one character,
    // so "<b>A &amp; B</b>" has length 5.
    QTextDocument document;
    document.setHtml(richText);
    return document.toPlainText().length();
}

} // namespace

void TestResultLoaders::lifestyleConclusionShape_data()
{
    // Titles and headings are written with their entities, since they are compared with the raw
    // HTML and not with the visible text. Headings must be listed in the order in which they
    // appear.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("motto");
    QTest::addColumn<QStringList>("headings");
    QTest::newRow("physical") << 0 << "Holistic Lifestyle to Enhance Physical Vitality &amp; Movement"
                              << "Let movement become your daily prayer."
                              << QStringList { "Daily Movement:", "Therapeutic Exercises:",
                                               "Additional Tips:" };
    QTest::newRow("nutrition") << 1 << "Holistic Lifestyle to Ignite Digestive Fire &amp; Nutritional Harmony"
                               << "What, when, and how you eat can turn food into pure energy."
                               << QStringList { "Meal Timing (Eat with the Sun!):", "Golden Rules:",
                                                "Digestive Boosters:" };
    QTest::newRow("environment") << 2 << "Holistic Lifestyle to Harmonize with Your Living Environment"
                                 << "Your surroundings shape your healing."
                                 << QStringList { "Grounding &amp; Earthing:", "Natural Elements:",
                                                  "Living Space:", "Water Therapy:" };
    QTest::newRow("psychology") << 3
                                << "Holistic Lifestyle to Strengthen Mental Clarity &amp; Emotional Balance"
                                << "Peace of mind is the foundation of every other wellness pillar."
                                << QStringList { "Breath &amp; Mind Practices:", "Mindful Living:",
                                                 "Emotional Detox:" };
    QTest::newRow("sleeping") << 4 << "Holistic Lifestyle to Restore Deep, Restorative Sleep"
                              << "Sleep is your built-in healing system. Respect its rhythm."
                              << QStringList { "Optimal Timing:", "Sleep Prep Rituals:", "Bonus:" };
    QTest::newRow("hormonal") << 5 << "Holistic Lifestyle to Balance Hormones &amp; Internal Rhythms"
                              << "Hormonal harmony is the silent architect of your vitality."
                              << QStringList { "Lifestyle Sync:", "Movement &amp; Monitoring:",
                                               "Supplements &amp; Add-ons:",
                                               "Sexual &amp; Reproductive Hormone Support:" };
}

void TestResultLoaders::lifestyleConclusionShape()
{
    QFETCH(int, index);
    QFETCH(QString, title);
    QFETCH(QString, motto);
    QFETCH(QStringList, headings);
    const QString conclusion = LifestyleParams().conclusion(index);
    // Both texts go into a single arg() call, which replaces the two markers in one pass; chained
    // calls could mistake a percent sign in the title for a marker.
    const QString head
        = QStringLiteral("<span class=\"subdescr\"><b>%1</b><br><br><i>&laquo;%2&raquo;</i><br><br>")
              .arg(title, motto);
    // On failure the message shows the actual beginning, cut to the expected length, so the two
    // can be set side by side.
    QVERIFY2(conclusion.startsWith(head), qPrintable(conclusion.left(head.size())));
    QVERIFY(conclusion.endsWith(QStringLiteral("</ul></span>")));
    // The rest is nothing but sections: a bold heading, then a list of items.
    static const QRegularExpression section(
        QStringLiteral("<b>([^<]*)</b><ul>((?:<li>(?:(?!</li>).)*</li>)+)</ul>"));
    // Group 1 of the pattern is the heading, group 2 the whole run of items. The lookahead keeps
    // an item from running past its own closing tag into the next one.
    QStringList found;
    int at = head.size();
    // Anchored at the current offset, so sections must follow one another without a gap. Stray
    // text between two of them ends the loop early, and the checks after it then fail on the
    // headings or on the remaining tail.
    for (QRegularExpressionMatch match = section.match(conclusion, at, QRegularExpression::NormalMatch,
                                                       QRegularExpression::AnchoredMatchOption);
         match.hasMatch(); match = section.match(conclusion, at, QRegularExpression::NormalMatch,
                                                 QRegularExpression::AnchoredMatchOption)) {
        found << match.captured(1);
        // Counts items that open with bold text; a section needs at least two of them.
        QVERIFY2(match.captured(2).count(QStringLiteral("<li><b>")) >= 2, qPrintable(match.captured(1)));
        // The next search begins right behind this section. A match is never empty, so the offset
        // grows and the loop ends.
        at = match.capturedEnd();
    }
    QCOMPARE(found, headings);
    // After the last section just the closing tag may be left over.
    QCOMPARE(conclusion.mid(at), QStringLiteral("</span>"));
    const int length = visibleLength(conclusion);
    QVERIFY2(length >= 1000 && length <= 1500, qPrintable(QString::number(length)));
}

void TestResultLoaders::enneagramTextShape_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("firstLine");
    // The third name is spelt "Achiever" here, as in the long text, while the short title checked
    // in enneagramValues is "Archiever". The two come from different strings and are not
    // interchangeable.
    const char *names[] = { "Reformer", "Helper",     "Achiever",   "Individualist", "Investigator",
                            "Loyalist", "Enthusiast", "Challenger", "Peacemaker" };
    // Types are counted from 1 in the text and from 0 in the code: index 0 expects "Type 1", index
    // 8 "Type 9".
    for (int i = 0; i < 9; ++i)
        QTest::newRow(names[i])
            << i << QStringLiteral("<b>Type %1 \u2013 The %2</b>").arg(i + 1).arg(QLatin1String(names[i]));
}

void TestResultLoaders::enneagramTextShape()
{
    QFETCH(int, index);
    QFETCH(QString, firstLine);
    EnneagramParams params;
    const QString separator = QStringLiteral("<br><br>");
    // Below 70 the imbalanced text follows the description, from 70 on the balanced one.
    for (const double value : { 0.0, 100.0 }) {
        // All nine figures get the same value, so the row's index falls in the wanted state
        // whichever type it is.
        params.setReformer(value);
        params.setHelper(value);
        params.setArchiever(value);
        params.setIndividualist(value);
        params.setInvestigator(value);
        params.setLoyalist(value);
        params.setEnthusiast(value);
        params.setChallenger(value);
        params.setPeacemaker(value);
        // The separator cuts the text into first line, description and state text. Three parts are
        // required, so a type's texts must not contain a double line break of their own.
        const QStringList parts = params.fullDescription(index).split(separator);
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts.at(0), firstLine);
        // Besides the bold first line the texts are plain prose.
        QVERIFY2(!parts.at(1).contains(QLatin1Char('<')), qPrintable(parts.at(1)));
        QVERIFY2(!parts.at(2).contains(QLatin1Char('<')), qPrintable(parts.at(2)));
        const int description = visibleLength(parts.at(1));
        QVERIFY2(description >= 300 && description <= 600, qPrintable(QString::number(description)));
        const int state = visibleLength(parts.at(2));
        // The two state texts have different limits: imbalanced ones may run to 1550 visible
        // characters, balanced ones to 900.
        if (value < 70)
            QVERIFY2(state >= 550 && state <= 1550, qPrintable(QString::number(state)));
        else
            QVERIFY2(state >= 500 && state <= 900, qPrintable(QString::number(state)));
    }
}

void TestResultLoaders::enneagramValues()
{
    DataFile file;
    // The challenger value is stored under its historical key; "challenger" itself is not read.
    QVERIFY(loadScan(file, 1, QByteArray(),
                     "<reformer value=\"50\"/><chalennger value=\"12\"/><challenger value=\"99\"/>"
                     "<peacemakerW value=\"30\"/>"));
    // The scan is a woman's, yet the figures come from plain keys: this section has no female
    // variants, so the peacemaker figure stored under a "W" key is not seen and reads 0.
    const EnneagramParams *params = file.enneagramParams();
    QVERIFY(params->loaded());
    QCOMPARE(params->reformer(), 50.0);
    QCOMPARE(params->challenger(), 12.0);
    QCOMPARE(params->peacemaker(), 0.0);
    QCOMPARE(params->count(), 9);
    QCOMPARE(params->title(2), QStringLiteral("Archiever"));
    QCOMPARE(params->archieverDescription(), QStringLiteral("Archiever"));
    QCOMPARE(params->color(0), QColor(177, 26, 39));
    QCOMPARE(params->color(8), QColor(106, 46, 122));
    // The ninth and last type has index 8, so 9 is out of range and yields a null title, an
    // invalid colour and 0.
    QVERIFY(params->title(9).isNull());
    QVERIFY(!params->color(9).isValid());
    QCOMPARE(params->value(9), 0.0);
    // For an index out of range the long text is not empty: the separator remains, so isEmpty()
    // cannot be used to detect a bad index.
    QCOMPARE(params->fullDescription(9), QStringLiteral("<br><br>"));
}

void TestResultLoaders::enneagramDescriptions()
{
    EnneagramParams params;
    // The two figures sit on either side of the limit: exactly 70 counts as balanced, 69.99 does
    // not.
    params.setHelper(70);
    params.setReformer(69.99);
    const QString balanced = params.fullDescription(1);
    const QString imbalanced = params.fullDescription(0);
    QVERIFY(balanced.startsWith(QStringLiteral("<b>Type 2 \u2013 The Helper</b><br><br>")));
    QVERIFY(balanced.contains(QStringLiteral("In balance")));
    QVERIFY(imbalanced.startsWith(QStringLiteral("<b>Type 1 \u2013 The Reformer</b><br><br>")));
    QVERIFY(!imbalanced.contains(QStringLiteral("In balance")));
    QVERIFY(params.fullDescription(2).startsWith(QStringLiteral("<b>Type 3 \u2013 The Achiever</b>")));
}

void TestResultLoaders::enneagramOrder()
{
    EnneagramParams params;
    // Contains ties on purpose: 80 at indexes 1, 2 and 7, and 50 at 0 and 5.
    const double values[] = { 50, 80, 80, 10, 0, 50, 90, 80, 20 };
    params.setReformer(values[0]);
    params.setHelper(values[1]);
    params.setArchiever(values[2]);
    params.setIndividualist(values[3]);
    params.setInvestigator(values[4]);
    params.setLoyalist(values[5]);
    params.setEnthusiast(values[6]);
    params.setChallenger(values[7]);
    params.setPeacemaker(values[8]);
    // Highest value first, and equal values keep their index order. So 90 at index 6 leads, then
    // come 1, 2, 7 with 80, then 0 and 5 with 50, and the 0 at index 4 ends the list.
    QCOMPARE(params.orderedByValue(), QVector<int>({ 6, 1, 2, 7, 0, 5, 8, 3, 4 }));
}

void TestResultLoaders::enneagramReloadIsQuiet()
{
    DataFile file;
    const QByteArray values = "<reformer value=\"50\"/><helper value=\"60\"/>";
    // Both spies watch the section object inside the file, which stays the same object across
    // loads.
    QSignalSpy loaded(file.enneagramParams(), &ParamsBase::loadedChanged);
    QSignalSpy reformer(file.enneagramParams(), &EnneagramParams::reformerChanged);
    QVERIFY(loadScan(file, 0, QByteArray(), values));
    QCOMPARE(reformer.count(), 1);
    QCOMPARE(loaded.count(), 1);
    // Reading the same section again changes nothing and signals nothing.
    file.enneagramParams()->load(QStringLiteral("energy/enneagram"), ExperimentTypes::FULL_SCAN);
    QCOMPARE(reformer.count(), 1);
    QCOMPARE(loaded.count(), 1);
}

namespace {

// The analysis node of a full scan. Tests of other sections also put a key here when they need a
// valid scan that lacks their own section.
const QString kCommon = QStringLiteral("energy/params/common");

// Gives a picture the form in which a scan stores it, PNG data as base64 text. PNG loses nothing,
// so pixels can later be compared exactly with the source picture.
QString pngText(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// A field picture with a brightness ramp, so every crop and palette has something to show.
QImage fieldPicture(QImage::Format format)
{
    QImage image(40, 30, format);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The level rises by 6 per column and 2 per row, so neighbouring pixels differ and a
            // shifted crop is noticed. Pixel (5, 5) gets 30 + 10 = 40. The largest sum, 292, wraps
            // round to 36 to stay within a byte.
            const int level = (x * 6 + y * 2) % 256;
            // The grey picture receives the level itself, so its bytes are known in advance; the
            // colour picture runs red up and green down with the same level.
            if (format == QImage::Format_Grayscale8)
                image.scanLine(y)[x] = uchar(level);
            else
                image.setPixel(x, y, qRgb(level, 255 - level, 40));
        }
    }
    return image;
}

// One projection node: crop 5,5 - 24,19 (20 x 15), ellipse at (15, 12) with semi-axes 5 and 4,
// two outline points and two sectors.
void fillProjection(ScanTreeFixture &scan, const QString &path, bool withBw, bool withSectors = true)
{
    scan.set(path + QStringLiteral("/common"), QStringLiteral("area"), QStringLiteral("1200"));
    scan.set(path + QStringLiteral("/common"), QStringLiteral("intencity"), QStringLiteral("2500000"));
    scan.set(path + QStringLiteral("/common"), QStringLiteral("midintencity"), 83.5);
    scan.set(path + QStringLiteral("/common"), QStringLiteral("symm"), 91.25);
    // The edges are inclusive, which gives the width 24 - 5 + 1 = 20 and the height 19 - 5 + 1 =
    // 15.
    const QString crop = path + QStringLiteral("/croprect");
    scan.set(crop, QStringLiteral("left"), QStringLiteral("5"))
        .set(crop, QStringLiteral("top"), QStringLiteral("5"));
    scan.set(crop, QStringLiteral("right"), QStringLiteral("24"));
    scan.set(crop, QStringLiteral("bottom"), QStringLiteral("19"));
    const QString contour = path + QStringLiteral("/contour");
    // Alternating x and y in coordinates of the full picture: the points (10, 10) and (20, 12).
    // Relative to the ellipse centre (15, 12) they become (-5, -2) and (5, 0), which
    // auraProjections expects.
    scan.set(contour, QStringLiteral("contour"), QStringLiteral("10|10|20|12"));
    scan.set(contour, QStringLiteral("acenterx"), QStringLiteral("15"));
    scan.set(contour, QStringLiteral("acentery"), QStringLiteral("12"));
    scan.set(contour, QStringLiteral("axisa"), QStringLiteral("5"));
    scan.set(contour, QStringLiteral("axisb"), QStringLiteral("4"));
    scan.set(contour, QStringLiteral("awidth"), QStringLiteral("3"));
    const QString sectors = path + QStringLiteral("/sectors");
    if (!withSectors)
        return;
    scan.set(sectors, QStringLiteral("count"), QStringLiteral("2"));
    scan.set(sectors, QStringLiteral("sec0_angle1"), 10.5).set(sectors, QStringLiteral("sec0_angle2"), 40.0);
    scan.set(sectors, QStringLiteral("sec0_finger"), QStringLiteral("5"));
    scan.set(sectors, QStringLiteral("sec0_finger_sec"), QStringLiteral("2"));
    // The second sector has a finger but neither angles nor a sector number, to show that the
    // missing number reads as 0.
    scan.set(sectors, QStringLiteral("sec1_finger"), QStringLiteral("0"));
    scan.set(path, QStringLiteral("picture"), pngText(fieldPicture(QImage::Format_RGB32)));
    // The grey picture is optional. Without it a projection still loads but cannot be recoloured,
    // see auraPalette.
    if (withBw)
        scan.set(path, QStringLiteral("picturebw"), pngText(fieldPicture(QImage::Format_Grayscale8)));
}

// Fills the left, front and right projections with identical content, so one set of expectations
// fits all three. The path lets a before/after scan place the field in one of its halves.
void fillField(ScanTreeFixture &scan, const QString &path = QStringLiteral("energy/efield"),
               bool withBw = true)
{
    for (const char *view : { "efieldl", "efieldf", "efieldr" })
        fillProjection(scan, path + QLatin1Char('/') + QLatin1String(view), withBw);
}

} // namespace

// The resilience, the two counts and the two dominations are tested with and without their keys.
// Absent keys do not all read 0: the counts become 20 and the dominations 4.
void TestResultLoaders::analysisValues_data()
{
    QTest::addColumn<int>("sex");
    QTest::addColumn<bool>("femaleKeys");
    QTest::addColumn<bool>("plainKeys");
    QTest::addColumn<double>("resilience");
    QTest::addColumn<int>("leftCount");
    QTest::addColumn<double>("leftDomination");
    QTest::addColumn<double>("rightDomination");

    QTest::newRow("man ignores W keys") << 0 << true << true << 40.0 << 3 << 1.5 << 2.0;
    QTest::newRow("woman reads W keys") << 1 << true << true << 55.0 << 7 << 2.5 << 3.0;
    QTest::newRow("woman falls back to plain keys") << 2 << false << true << 40.0 << 3 << 1.5 << 2.0;
    QTest::newRow("missing keys give defaults") << 0 << false << false << 0.0 << 20 << 4.0 << 4.0;
    QTest::newRow("woman without any key gets defaults") << 1 << false << false << 0.0 << 20 << 4.0 << 4.0;
}

void TestResultLoaders::analysisValues()
{
    QFETCH(int, sex);
    QFETCH(bool, femaleKeys);
    QFETCH(bool, plainKeys);
    ScanTreeFixture scan(sex);
    // These two are written for every row and under plain names, so they are expected unchanged
    // for both sexes.
    scan.set(kCommon, QStringLiteral("Stress"), 3.25).set(kCommon, QStringLiteral("Energy"), 47.5);
    if (plainKeys) {
        scan.set(kCommon, QStringLiteral("Resilience"), 40.0);
        // A count stored with decimals is truncated.
        scan.set(kCommon, QStringLiteral("LeftDisbalanceOrgansCount"), 3.9);
        scan.set(kCommon, QStringLiteral("RightDisbalanceOrgansCount"), QStringLiteral("5"));
        scan.set(kCommon, QStringLiteral("LeftBalanceEnergyDomination"), 1.5);
        scan.set(kCommon, QStringLiteral("RightBalanceEnergyDomination"), 2.0);
    }
    // The right count deliberately gets no "W" key. In the woman's row it must therefore come from
    // the plain key while its neighbours come from the female ones, so the fallback works key by
    // key.
    if (femaleKeys) {
        scan.set(kCommon, QStringLiteral("ResilienceW"), 55.0);
        scan.set(kCommon, QStringLiteral("LeftDisbalanceOrgansCountW"), QStringLiteral("7"));
        scan.set(kCommon, QStringLiteral("LeftBalanceEnergyDominationW"), 2.5);
        scan.set(kCommon, QStringLiteral("RightBalanceEnergyDominationW"), 3.0);
    }
    DataFile file;
    QVERIFY(scan.loadInto(file));
    const AnalysisParams *params = file.analysisParams();
    QVERIFY(params->loaded());
    QCOMPARE(params->stress(), 3.25);
    QCOMPARE(params->energy(), 47.5);
    QTEST(params->resilience(), "resilience");
    QTEST(params->leftDisbalanceOrgansCount(), "leftCount");
    QTEST(params->leftBalanceEnergyDomination(), "leftDomination");
    QTEST(params->rightBalanceEnergyDomination(), "rightDomination");
    // Gives 5 whenever plain keys exist, including for the woman with female keys, and otherwise
    // the default count of 20.
    QCOMPARE(params->rightDisbalanceOrgansCount(), plainKeys ? 5 : 20);
    // Reading through the property system is what QML does; it must give the same figure as the
    // getter.
    QCOMPARE(params->property("resilience").toDouble(), params->resilience());
    QCOMPARE(params->property("resilienceDescription").toString(), QStringLiteral("Resilience"));
    QCOMPARE(params->organsDisalanceEnergyDescription(),
             QStringLiteral("Balance Sympathetic/Parasympathetic, Joules (×10ˉ²)"));
}

// The path of the section decides the kind of scan: "energy/params" makes a full scan, "params" a
// stress test, "before/energy/params" one half of a before/after scan. Just the full scan may
// borrow the diagram's hs figure when the reserve key is missing.
void TestResultLoaders::analysisEnergyReserve_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<bool>("reserveKey");
    QTest::addColumn<bool>("diagram");
    QTest::addColumn<double>("reserve");

    QTest::newRow("full scan key") << "energy/params" << true << true << 61.0;
    QTest::newRow("full scan falls back to hs") << "energy/params" << false << true << 33.5;
    QTest::newRow("full scan without hs") << "energy/params" << false << false << 0.0;
    QTest::newRow("stress test key") << "params" << true << true << 61.0;
    QTest::newRow("stress test never falls back") << "params" << false << true << 0.0;
    QTest::newRow("before/after never falls back") << "before/energy/params" << false << true << 0.0;
}

void TestResultLoaders::analysisEnergyReserve()
{
    QFETCH(QString, section);
    QFETCH(bool, reserveKey);
    QFETCH(bool, diagram);
    QFETCH(double, reserve);
    ScanTreeFixture scan;
    const QString common = section + QStringLiteral("/common");
    // Keeps the common node in existence for the rows without a reserve key, so the section still
    // loads and the 0 comes from the missing key rather than from a missing section.
    scan.set(common, QStringLiteral("Stress"), 2.0);
    if (reserveKey)
        scan.set(common, QStringLiteral("EnergyReserve"), 61.0);
    // Other kinds carry the figure only in their own diagram, if at all (an "energy" section
    // would make the file a full scan).
    if (diagram && section == QLatin1String("energy/params"))
        scan.set(QStringLiteral("energy/diagram/common"), QStringLiteral("hs"), 33.5);
    // The before half gets an hs of its own, and the reserve must stay 0 all the same.
    if (diagram && section.startsWith(QLatin1String("before")))
        scan.set(QStringLiteral("before/energy/diagram/common"), QStringLiteral("hs"), 33.5);
    DataFile file;
    QVERIFY(scan.loadInto(file));
    QVERIFY(file.analysisParams()->loaded());
    QCOMPARE(file.analysisParams()->energyReserve(), reserve);
}

void TestResultLoaders::analysisMissingSectionKeepsValues()
{
    ScanTreeFixture withSection;
    withSection.set(kCommon, QStringLiteral("Stress"), 4.5);
    ScanTreeFixture without;
    // Some other energy node is filled, so this remains a full scan that lacks only the analysis
    // section.
    without.set(QStringLiteral("energy/chakras/common"), QStringLiteral("Value0"), 1.0);
    DataFile file;
    QSignalSpy loaded(file.analysisParams(), &ParamsBase::loadedChanged);
    QVERIFY(withSection.loadInto(file));
    QVERIFY(file.analysisParams()->loaded());
    QVERIFY(without.loadInto(file));
    QVERIFY(!file.analysisParams()->loaded());
    QCOMPARE(file.analysisParams()->stress(), 4.5);
    // One change to true with the first file and one back to false with the second.
    QCOMPARE(loaded.count(), 2);
}

void TestResultLoaders::analysisSignalsOnlyOnChange()
{
    ScanTreeFixture scan;
    // Energy is stored as 0, which equals the value the object starts with. It is read but must
    // not be announced, and neither must resilience, whose absent key gives 0 as well.
    scan.set(kCommon, QStringLiteral("Stress"), 4.5).set(kCommon, QStringLiteral("Energy"), 0.0);
    DataFile file;
    QSignalSpy stress(file.analysisParams(), &AnalysisParams::stressChanged);
    QSignalSpy energy(file.analysisParams(), &AnalysisParams::energyChanged);
    QSignalSpy resilience(file.analysisParams(), &AnalysisParams::resilienceChanged);
    QVERIFY(scan.loadInto(file));
    QCOMPARE(stress.count(), 1);
    QCOMPARE(energy.count(), 0);
    QCOMPARE(resilience.count(), 0);
    // Reads the section again from the file already loaded. The stored stress equals the current
    // one, so its count stays at 1.
    file.analysisParams()->load(QStringLiteral("energy/params"), ExperimentTypes::FULL_SCAN);
    QCOMPARE(stress.count(), 1);

    // A difference far below the value's own precision is no change.
    AnalysisParams::Values values;
    // A relative difference of 1e-14 is taken as equal, so noise in the last digits of a double
    // does not reach listeners. The step to 4.5001 further down is a real change and is announced.
    values.stress = 4.5 * (1 + 1e-14);
    file.analysisParams()->setValues(values);
    QCOMPARE(stress.count(), 1);
    values.stress = 4.5001;
    file.analysisParams()->setValues(values);
    QCOMPARE(stress.count(), 2);
}

void TestResultLoaders::chakraValues()
{
    ScanTreeFixture scan;
    const QString common = QStringLiteral("energy/chakras/common");
    // Only four of the seven chakras get keys; the rest must read 0.
    const double values[] = { 7, 14, 21, 28 };
    for (int j = 0; j < 4; ++j) {
        scan.set(common, QStringLiteral("Value%1").arg(j), values[j]);
        scan.set(common, QStringLiteral("Align%1").arg(j), 70.0);
        scan.set(common, QStringLiteral("Asymmetry%1").arg(j), -j * 1.5);
    }
    DataFile file;
    ChakraParams *chakras = file.chakraParams();
    // Taken before the load. The later comparison shows that the same seven objects are kept and
    // filled with new figures, so pointers to them survive a load, unlike the items of the organ
    // lists.
    const QVector<ChakraParam *> before = chakras->chakras();
    QSignalSpy changed(chakras, &ChakraParams::chakrasChanged);
    QVERIFY(scan.loadInto(file));
    QVERIFY(chakras->loaded());
    // Many figures change in this load, but the list is announced once.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(chakras->chakras(), before);
    QCOMPARE(chakras->chakras().at(3)->value(), 28.0);
    QCOMPARE(chakras->chakras().at(3)->asymmetry(), -4.5);
    QCOMPARE(chakras->chakras().at(4)->value(), 0.0);
    QCOMPARE(chakras->chakras().at(6)->align(), 0.0);
    // Means are always over seven chakras.
    QCOMPARE(chakras->midValue(), 70.0 / 7);
    // Four chakras have an alignment of 70, so the sum is 280 and the mean over seven is 40.
    // Dividing by the four stored ones would give 70. For the values the sum is 70 and the mean
    // 10.
    QCOMPARE(chakras->midAlign(), 280.0 / 7);

    QQmlListProperty<ChakraParam> list = chakras->chakrasProperty();
    QCOMPARE(list.count(&list), 7);
    QCOMPARE(list.at(&list, 2), chakras->chakras().at(2));
    // Index 7 is just past the last chakra and gives a null pointer.
    QVERIFY(!list.at(&list, 7));
    QCOMPARE(chakras->chakras().at(0)->property("alignDescription").toString(), QStringLiteral("Alignment"));
    QCOMPARE(chakras->midValueDescription(), QStringLiteral("Average energy"));
}

void TestResultLoaders::chakraDescriptions()
{
    ScanTreeFixture scan;
    scan.set(QStringLiteral("energy/chakras/common"), QStringLiteral("Value2"), 12.345);
    scan.set(QStringLiteral("energy/chakras/common"), QStringLiteral("Align2"), 87.9);
    DataFile file;
    QVERIFY(scan.loadInto(file));
    const ChakraParams *chakras = file.chakraParams();
    // The section adds only its stored value and alignment of the chakra; the wording comes from
    // ChakraInformation, so both calls must return the same string. The last argument is handed on
    // unchanged.
    QCOMPARE(chakras->description(2, false),
             ChakraInformation::instance()->getChakraDescriptionStr(2, 12.345, 87.9, false));
    // The value 12.345 shows up in the text cut to one decimal.
    QVERIFY(chakras->description(2, false).contains(QStringLiteral("12.3")));
    QCOMPARE(chakras->smallDescription(2, true),
             ChakraInformation::instance()->getChakraSmallDescriptionTableStr(2, 12.345, 87.9, true));
    // Valid indexes are 0 to 6; anything outside gives an empty text instead of reaching into the
    // list.
    QVERIFY(chakras->description(7, false).isEmpty());
    QVERIFY(chakras->description(-1, true).isEmpty());
    QVERIFY(chakras->smallDescription(7, true).isEmpty());
}

void TestResultLoaders::chakraMissingSection()
{
    ScanTreeFixture withChakras;
    withChakras.set(QStringLiteral("energy/chakras/common"), QStringLiteral("Value0"), 9.0);
    ScanTreeFixture without;
    without.set(kCommon, QStringLiteral("Stress"), 1.0);
    DataFile file;
    QVERIFY(withChakras.loadInto(file));
    // Created after the first load, so it counts nothing but what the file without chakras causes.
    // That must be no signal, since the old figures are kept.
    QSignalSpy changed(file.chakraParams(), &ChakraParams::chakrasChanged);
    QVERIFY(without.loadInto(file));
    QVERIFY(!file.chakraParams()->loaded());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(file.chakraParams()->chakras().at(0)->value(), 9.0);
}

void TestResultLoaders::diagramEntries_data()
{
    QTest::addColumn<int>("sex");
    QTest::addColumn<bool>("femaleName");
    QTest::addColumn<QString>("firstName");
    // Both names are stored in the first two rows, so the sex alone decides. In the third row the
    // female name is absent and the woman gets the plain one.
    QTest::newRow("man reads Name") << 0 << true << "Heart";
    QTest::newRow("woman reads NameW") << 1 << true << "Uterus";
    QTest::newRow("woman falls back to Name") << 1 << false << "Heart";
}

void TestResultLoaders::diagramEntries()
{
    QFETCH(int, sex);
    QFETCH(bool, femaleName);
    ScanTreeFixture scan(sex);
    const QString left = QStringLiteral("energy/diagram/left");
    // The count covers the stored entries including the nameless one, so it is the range of
    // indexes to read and not the length of the resulting list.
    scan.set(left, QStringLiteral("count"), QStringLiteral("3"));
    scan.set(left, QStringLiteral("Name0"), QStringLiteral("Heart"));
    if (femaleName)
        scan.set(left, QStringLiteral("NameW0"), QStringLiteral("Uterus"));
    scan.set(left, QStringLiteral("Value0"), 10.0).set(left, QStringLiteral("ValueI0"), 1.0);
    // Finger code 7 is expected as FINGER_3L below, whereas the sector number is taken over as
    // stored.
    scan.set(left, QStringLiteral("Finger0"), QStringLiteral("7"));
    scan.set(left, QStringLiteral("Sector0"), QStringLiteral("4"));
    // Entry 1 has figures but no name: it is dropped.
    scan.set(left, QStringLiteral("Value1"), 1000.0);
    // This entry has no female name, so in the woman's scan it falls back to "Name" while entry 0
    // uses "NameW".
    scan.set(left, QStringLiteral("Name2"), QStringLiteral("Liver"));
    scan.set(left, QStringLiteral("Value2"), 20.0).set(left, QStringLiteral("ValueI2"), 4.0);
    DataFile file;
    QVERIFY(scan.loadInto(file));
    const DiagramParams *diagram = file.diagramParams();
    QVERIFY(diagram->loaded());
    QCOMPARE(diagram->leftValues().size(), 2);
    QTEST(diagram->leftValues().at(0)->name(), "firstName");
    QCOMPARE(diagram->leftValues().at(0)->finger(), FingerType::FINGER_3L);
    QCOMPARE(diagram->leftValues().at(0)->sector(), 4);
    QCOMPARE(diagram->leftValues().at(1)->name(), QStringLiteral("Liver"));
    // The mean runs over the two entries kept: (10 + 20) / 2 = 15, and (1 + 4) / 2 = 2.5 for the
    // second figure. With the dropped entry's 1000 it would be about 343.
    QCOMPARE(diagram->leftValue(), 15.0);
    QCOMPARE(diagram->leftValueI(), 2.5);
    QVERIFY(diagram->rightValues().isEmpty());
    QCOMPARE(diagram->rightValue(), 0.0);
    // No common node is stored, so hs still has its starting value of -100 and not 0.
    QCOMPARE(diagram->hs(), -100.0);
}

void TestResultLoaders::diagramKeepsHs()
{
    ScanTreeFixture withHs;
    withHs.set(QStringLiteral("energy/diagram/common"), QStringLiteral("hs"), 12.0);
    withHs.set(QStringLiteral("energy/diagram/right"), QStringLiteral("count"), QStringLiteral("1"));
    withHs.set(QStringLiteral("energy/diagram/right"), QStringLiteral("Name0"), QStringLiteral("Lung"));
    ScanTreeFixture withoutCommon;
    // A count of 0 is enough to make the diagram node exist, so the section counts as loaded
    // though it holds no entries.
    withoutCommon.set(QStringLiteral("energy/diagram/left"), QStringLiteral("count"), QStringLiteral("0"));
    ScanTreeFixture noDiagram;
    noDiagram.set(kCommon, QStringLiteral("Stress"), 1.0);

    DataFile file;
    QVERIFY(withHs.loadInto(file));
    QCOMPARE(file.diagramParams()->hs(), 12.0);
    QCOMPARE(file.diagramParams()->rightValues().size(), 1);
    // A diagram without "common" keeps hs but replaces the entries.
    QVERIFY(withoutCommon.loadInto(file));
    QVERIFY(file.diagramParams()->loaded());
    QCOMPARE(file.diagramParams()->hs(), 12.0);
    QVERIFY(file.diagramParams()->rightValues().isEmpty());
    QVERIFY(noDiagram.loadInto(file));
    // Without any diagram node the section is reported as not loaded, in contrast to the scan
    // before, which merely lacked "common".
    QVERIFY(!file.diagramParams()->loaded());
}

void TestResultLoaders::calibrationValues()
{
    DataFile fresh;
    // An unread calibration starts with neutral figures, so code that uses it before a load
    // multiplies by 1.
    QCOMPARE(fresh.calibrationParams()->energyMultiplier(), 1.0);
    QCOMPARE(fresh.calibrationParams()->midIntensity(), 130.0);

    ScanTreeFixture full;
    full.set(QStringLiteral("energy/calibration/common"), QStringLiteral("DeviceType"),
             QStringLiteral("LUMETRA3"));
    full.set(QStringLiteral("energy/calibration/common"), QStringLiteral("EnergyMultiplier"), 1.25);
    full.set(QStringLiteral("energy/calibration/common"), QStringLiteral("MidIntensity"), 121.5);
    DataFile file;
    // The spy sits on the device object that belongs to the section, so it must be connected
    // before the load that fills in the type.
    QSignalSpy device(file.calibrationParams()->device(), &DeviceInfo::deviceChanged);
    QVERIFY(full.loadInto(file));
    QVERIFY(file.calibrationParams()->loaded());
    QCOMPARE(file.calibrationParams()->device()->type(), int(DeviceType::LUMETRA3));
    QCOMPARE(device.count(), 1);
    QCOMPARE(file.calibrationParams()->energyMultiplier(), 1.25);
    QCOMPARE(file.calibrationParams()->midIntensity(), 121.5);

    // A one-finger scan's calibration without the figures reads 0, not the fresh values.
    ScanTreeFixture oneFinger;
    // The section is found under the finger list for this kind of scan. Only a device text is
    // stored, one that matches no known type.
    oneFinger.set(QStringLiteral("fingerlist/calibration/common"), QStringLiteral("DeviceType"),
                  QStringLiteral("no such device"));
    QVERIFY(oneFinger.loadInto(file));
    QVERIFY(file.calibrationParams()->loaded());
    // An unrecognised text replaces the earlier type with UNKNOWN; the type of the previous file
    // is not kept.
    QCOMPARE(file.calibrationParams()->device()->type(), int(DeviceType::UNKNOWN));
    QCOMPARE(file.calibrationParams()->energyMultiplier(), 0.0);
    QCOMPARE(file.calibrationParams()->midIntensity(), 0.0);
}

void TestResultLoaders::auraProjections()
{
    ScanTreeFixture scan;
    fillField(scan);
    DataFile file;
    AuraParams *aura = file.auraParams();
    // Before any scan there is no bound size, so the given size comes back unchanged.
    QCOMPARE(aura->expandedTo(QSize(30, 10)), QSize(30, 10));
    QVERIFY(scan.loadInto(file));
    QVERIFY(aura->loaded());
    QVERIFY(aura->paletteSupported());
    for (const AuraParam *projection : { aura->left(), aura->front(), aura->right() }) {
        QCOMPARE(projection->area(), 1200);
        QCOMPARE(projection->intencity(), 2500000);
        QCOMPARE(projection->energy(), 10.0);
        QCOMPARE(projection->midIntencity(), 83.5);
        QCOMPARE(projection->symmetry(), 91.25);
        QCOMPARE(projection->ellipseWidth(), 3);
        QCOMPARE(projection->image().size(), QSize(20, 15));
        QCOMPARE(projection->imageOriginal().size(), QSize(20, 15));
        // The crop's first pixel is pixel (5, 5) of the source, with level 40: red 40, green 215,
        // blue 40. A crop shifted by one would give another level.
        QCOMPARE(projection->image().pixel(0, 0), fieldPicture(QImage::Format_RGB32).pixel(5, 5));
        // The ellipse centre moves into crop coordinates, the outline around that centre.
        QCOMPARE(projection->ellipse()->cx(), 10.0);
        // The crop starts at (5, 5), so the centre (15, 12) becomes (10, 7). The semi-axes are
        // lengths and stay as stored.
        QCOMPARE(projection->ellipse()->cy(), 7.0);
        QCOMPARE(projection->ellipse()->axisA(), 5.0);
        QCOMPARE(projection->contourPoints(), QVector<QPoint>({ QPoint(-5, -2), QPoint(5, 0) }));
        // The same outline again as a list of maps with coordinate keys, the form that QML can
        // read.
        QCOMPARE(projection->contour().at(1).toMap().value(QStringLiteral("x")).toInt(), 5);
        QCOMPARE(projection->sectors().size(), 2);
        const AuraSector *sector = projection->sectors().at(0);
        QVERIFY(sector->parent() == projection);
        // Qt requires a child object to live in its parent's thread, so this goes together with
        // the parent check above.
        QCOMPARE(sector->thread(), projection->thread());
        QCOMPARE(sector->startAngle(), 10.5);
        QCOMPARE(sector->finger(), FingerType::FINGER_1L);
        // Sectors are stored from 0 and shown from 1: the stored 2 appears as 3 in the name.
        QCOMPARE(sector->name(),
                 QStringLiteral("%1 (sector: 3)").arg(FingerType::name(FingerType::FINGER_1L)));
        QCOMPARE(projection->sectors().at(1)->sector(), 0);
    }
    // The size is large enough to hold the picture with the ellipse centre in its middle. Across,
    // 10 pixels lie on both sides of the centre, giving 20. Down, 7 lie above and 8 below, and
    // twice the larger is 16.
    QCOMPARE(aura->boundSize(), QSize(20, 16));
    // Each dimension takes the larger of the two: 30 against 20, and 10 against 16.
    QCOMPARE(aura->expandedTo(QSize(30, 10)), QSize(30, 16));

    // A reload replaces the sectors rather than adding to them.
    QVERIFY(scan.loadInto(file, QStringLiteral("again.kvx")));
    QCOMPARE(aura->left()->sectors().size(), 2);
}

void TestResultLoaders::auraFailures_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QSize>("leftSize");
    QTest::addColumn<QSize>("boundSize");
    // Equal to a default QSize, which is invalid. The bound size has this value unless the whole
    // field could be loaded.
    const QSize none(-1, -1);
    // The left projection is complete, so its picture is readable, yet the field as a whole is not
    // loaded because one of the three is missing.
    QTest::newRow("no right projection") << "drop efieldr" << false << QSize(20, 15) << none;
    // The right edge is moved to 4 while the left one stays at 5, so the width would be 4 - 5 + 1
    // = 0 and there is nothing to crop.
    QTest::newRow("crop right of left") << "crop reversed" << false << QSize() << none;
    // The centre (15, 12) of the uncropped ellipse is far outside the one-pixel picture.
    QTest::newRow("all-zero crop is one pixel") << "crop zero" << true << QSize(1, 1) << QSize(30, 24);
    QTest::newRow("no picture") << "no picture" << false << QSize() << none;
    QTest::newRow("undecodable picture") << "bad picture" << false << QSize() << none;
    QTest::newRow("no sectors node") << "no sectors" << false << QSize() << none;
}

void TestResultLoaders::auraFailures()
{
    QFETCH(QString, change);
    QFETCH(bool, loaded);
    QFETCH(QSize, leftSize);
    ScanTreeFixture scan;
    const QString left = QStringLiteral("energy/efield/efieldl");
    // Just the left projection is damaged by most rows. The front one is complete in each row,
    // which is what makes the check on its picture below possible.
    fillProjection(scan, left, true, change != QLatin1String("no sectors"));
    fillProjection(scan, QStringLiteral("energy/efield/efieldf"), true);
    if (change != QLatin1String("drop efieldr"))
        fillProjection(scan, QStringLiteral("energy/efield/efieldr"), true);
    if (change == QLatin1String("crop reversed"))
        scan.set(left + QStringLiteral("/croprect"), QStringLiteral("right"), QStringLiteral("4"));
    if (change == QLatin1String("crop zero")) {
        // Both ends are inclusive, so edges from 0 to 0 still cover one pixel and the crop is
        // valid. Twice the centre's distance then gives the bound size: 2 * 15 = 30 by 2 * 12 =
        // 24.
        for (const char *key : { "left", "top", "right", "bottom" })
            scan.set(left + QStringLiteral("/croprect"), QLatin1String(key), QStringLiteral("0"));
    }
    if (change == QLatin1String("no picture"))
        scan.set(left, QStringLiteral("picture"), QString());
    if (change == QLatin1String("bad picture"))
        scan.set(left, QStringLiteral("picture"), QStringLiteral("bm90IGEgcGljdHVyZQ=="));
    DataFile file;
    // The file itself loads in every row; a damaged field shows up in the section's own loaded()
    // flag.
    QVERIFY(scan.loadInto(file));
    QCOMPARE(file.auraParams()->loaded(), loaded);
    // What was read before the missing piece stays readable.
    QCOMPARE(file.auraParams()->left()->area(), 1200);
    // A null QImage reports the size 0 x 0, not the invalid -1 x -1, so the table's invalid size
    // is translated before comparing.
    QCOMPARE(file.auraParams()->left()->image().size(), leftSize.isValid() ? leftSize : QSize(0, 0));
    // A failed left projection does not keep the front one from being read.
    QCOMPARE(file.auraParams()->front()->image().size(), QSize(20, 15));
    QTEST(file.auraParams()->boundSize(), "boundSize");
}

void TestResultLoaders::auraPalette()
{
    ScanTreeFixture withoutBw;
    fillField(withoutBw, QStringLiteral("energy/efield"), false);
    DataFile file;
    QVERIFY(withoutBw.loadInto(file));
    // The field is complete without the grey pictures; their absence costs the recolouring and
    // nothing else.
    QVERIFY(file.auraParams()->loaded());
    QVERIFY(!file.auraParams()->paletteSupported());
    QVERIFY(file.auraParams()->front()->imageOriginal().isNull());
    // With no grey picture to recolour, the ordinary colour picture is returned, so callers get
    // something to show in either case.
    QCOMPARE(file.auraParams()->front()->imageNewPalette(), file.auraParams()->front()->image());

    ScanTreeFixture withBw;
    fillField(withBw);
    QVERIFY(withBw.loadInto(file, QStringLiteral("bw.kvx")));
    QVERIFY(file.auraParams()->paletteSupported());
    const QImage recoloured = file.auraParams()->left()->imageNewPalette();
    // An indexed picture holds one byte per pixel and a colour table, so changing the palette
    // means changing the table and leaving the pixels alone.
    QCOMPARE(recoloured.format(), QImage::Format_Indexed8);
    QCOMPARE(recoloured.size(), QSize(20, 15));
    // The palette depends on how often each level occurs. Since the recoloured picture keeps those
    // levels as its indexes, taking the spectrum from it leads to the same colour table.
    QCOMPARE(recoloured.colorTable(), calcEnergyPaletteNew(calcImageSpectrum(recoloured), false));
    // Indexed pixels keep the grey levels of the black-and-white crop.
    QCOMPARE(int(recoloured.constScanLine(0)[0]),
             qGray(file.auraParams()->left()->imageOriginal().pixel(0, 0)));
}

void TestResultLoaders::beforeAfterHalves()
{
    // The two halves get different figures and different sections, so a mix-up between them would
    // show. The stored sex is female, and it applies to the after half as well, whose resilience
    // has just a "W" key.
    ScanTreeFixture scan(1);
    scan.set(QStringLiteral("before/energy/params/common"), QStringLiteral("Stress"), 1.5);
    scan.set(QStringLiteral("after/energy/params/common"), QStringLiteral("Stress"), 2.5);
    scan.set(QStringLiteral("after/energy/params/common"), QStringLiteral("ResilienceW"), 66.0);
    scan.set(QStringLiteral("before/energy/chakras/common"), QStringLiteral("Value0"), 7.0);
    scan.set(QStringLiteral("after/energy/chakras/common"), QStringLiteral("Value0"), 14.0);
    scan.set(QStringLiteral("after/energy/diagram/common"), QStringLiteral("hs"), 5.0);
    fillField(scan, QStringLiteral("after/energy/efield"));
    DataFile file;
    QVERIFY(scan.loadInto(file));
    // The kind of scan follows from the nodes present; it is not stored as a key here.
    QCOMPARE(file.expType(), ExperimentTypes::BA_SCAN);
    // The argument picks the half: false for before, true for after.
    QCOMPARE(file.analysisParams(false)->stress(), 1.5);
    QCOMPARE(file.analysisParams(true)->stress(), 2.5);
    QCOMPARE(file.analysisParams(true)->resilience(), 66.0);
    QCOMPARE(file.chakraParams(false)->chakras().at(0)->value(), 7.0);
    QCOMPARE(file.chakraParams(true)->chakras().at(0)->value(), 14.0);
    // Each half has its own loaded() flag: the diagram and the aura exist only in the after half,
    // and their absence in the before half does not affect it.
    QVERIFY(!file.diagramParams(false)->loaded());
    QCOMPARE(file.diagramParams(true)->hs(), 5.0);
    QVERIFY(!file.auraParams(false)->loaded());
    QVERIFY(file.auraParams(true)->loaded());
    // Neither half was given a calibration node, so the file's calibration stays unloaded.
    QVERIFY(!file.calibrationParams()->loaded());
}

// Provides main() with the application object that Qt Gui classes such as QTextDocument rely on.
// The moc file must follow in the same .cpp, because the test class is defined here and not in a
// header.
QTEST_MAIN(TestResultLoaders)
#include "tst_resultloaders.moc"
