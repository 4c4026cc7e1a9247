// The neuro report's figures and text choices at their boundaries, on hand-made scan figures, and
// the report over scan documents without results.

#include "chakraparam.h"
#include "chakraparams.h"
#include "datafile.h"
#include "neuroreport.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Scan = NeuroReport::ScanInput;

// A scan whose chakras all read energy 5, asymmetry 0 and alignment 100.
Scan calmScan()
{
    // The domination and organ count fields are not set here, and figures() counts on them adding
    // nothing to its sums.
    Scan scan;
    // The braces fill the fields by position: value, asymmetry, align. Another field order in
    // ChakraInput would change the meaning here and in the deviation() calls of figures().
    for (NeuroReport::ChakraInput &chakra : scan.chakras)
        chakra = { 5, 0, 100 };
    return scan;
}

QVector<Scan> calmScans(int n)
{
    // Every element is a separate scan, so a test can alter one of them and leave the rest calm.
    return QVector<Scan>(n, calmScan());
}

// Alignments (and asymmetries) of one chakra over the scans.
QVector<Scan> chakraSeries(int k, const QVector<double> &aligns, const QVector<double> &asymmetries)
{
    // The number of alignments sets the number of scans; the six other chakras stay calm and
    // change by 0.
    QVector<Scan> scans = calmScans(aligns.size());
    for (int s = 0; s < aligns.size(); ++s) {
        scans[s].chakras[size_t(k)].align = aligns[s];
        // A missing asymmetry reads as 1. The cases that pass {} therefore keep one sign
        // throughout, and only the alignments make a change.
        scans[s].chakras[size_t(k)].asymmetry = asymmetries.value(s, 1);
    }
    return scans;
}

// Builds three scans whose A is a and whose B is b, with calm chakras. For a = 3 the left products
// are 3, 6 and 0, which sum to 9 and average 3.
QVector<Scan> withDominance(double a, double b)
{
    QVector<Scan> scans = calmScans(3);
    // A and B are means over the scans of domination x organ count.
    const double left[] = { a, a * 2, 0 };
    const int leftOrgans[] = { 1, 1, 0 };
    // The right side is the left one reversed, so the first scan feeds only A, the last only B,
    // and the middle one both.
    const double right[] = { 0, b, b * 2 };
    const int rightOrgans[] = { 0, 1, 1 };
    for (int s = 0; s < 3; ++s) {
        scans[s].leftDomination = left[s];
        scans[s].leftOrgans = leftOrgans[s];
        scans[s].rightDomination = right[s];
        scans[s].rightOrgans = rightOrgans[s];
    }
    return scans;
}

} // namespace

// QtTest runs each private slot as a test of its own, and no slot relies on what another leaves
// behind.
class TestNeuroReport : public QObject
{
    Q_OBJECT

private slots:
    void figures();
    void texts();
    void documentsWithoutResults();
};

void TestNeuroReport::figures()
{
    // Three scans with alignments 90, 90, 20: d = 10, 10, 80, the ring pairs change by 70, 0, 70.
    NeuroReport::Figures f = NeuroReport::compute(chakraSeries(0, { 90, 90, 20 }, { 1, 1, 1 }));
    QCOMPARE(f.change[0], 70.0);
    QCOMPARE(f.change[1], 0.0);
    // The six calm chakras count too: 70 / 7 = 10.
    QCOMPARE(f.psychodynamics, 10);
    // A sign change between two alignments of 80 is a change of 40 (from -20 to +20).
    f = NeuroReport::compute(chakraSeries(2, { 80, 80, 80 }, { 1, -1, -1 }));
    QCOMPARE(f.change[2], 40.0);
    // The signs are summed over the scans: 1 - 1 - 1 = -1.
    QCOMPARE(f.sign[2], -1);
    // An asymmetry of exactly 0 counts as positive for the deviation, as 0 for the sign.
    QCOMPARE(NeuroReport::deviation({ 5, 0, 70 }), 30.0);
    // The asymmetry gives only the sign, however small it is; the size is 100 - 70.
    QCOMPARE(NeuroReport::deviation({ 5, -0.1, 70 }), -30.0);
    f = NeuroReport::compute(chakraSeries(3, { 80, 80, 80, 80 }, { 1, 1, 1, 0 }));
    // The fourth scan adds 0 to the sum of signs, yet its deviation is +20 like the others, so the
    // change below stays 0.
    QCOMPARE(f.sign[3], 3);
    QCOMPARE(f.change[3], 0.0);
    // The mean energy and the dominance figures are means over the scans.
    QVector<Scan> scans = calmScans(4);
    scans[0].chakras[6].value = 2;
    scans[1].leftDomination = 2.5;
    scans[1].leftOrgans = 4;
    scans[2].rightDomination = 1.5;
    scans[2].rightOrgans = 2;
    f = NeuroReport::compute(scans);
    QCOMPARE(f.mean[6], (2 + 5 + 5 + 5) / 4.0);
    // Scans without domination still count in the divisor: 2.5 x 4 = 10 over four scans, and 1.5 x
    // 2 = 3 for the inhibition.
    QCOMPARE(f.arousal, 10 / 4.0);
    QCOMPARE(f.inhibition, 3 / 4.0);
    // P is the mean change rounded, halves up: six changes of 30 and one of 33.5 make 30.5 -> 31.
    scans = calmScans(3);
    for (size_t k = 0; k < 7; ++k)
        scans[1].chakras[k].align = k == 6 ? 66.5 : 70;
    f = NeuroReport::compute(scans);
    QCOMPARE(f.psychodynamics, 31);
    // Now the last change is 33.4, the sum 213.4 and the mean about 30.49, just under the half.
    scans[1].chakras[6].align = 66.6;
    QCOMPARE(NeuroReport::compute(scans).psychodynamics, 30);
}

void TestNeuroReport::texts()
{
    struct Case
    {
        const char *name;
        QVector<Scan> scans;
        // Every text here must occur somewhere in the document and none of those in absent may; an
        // empty list checks nothing.
        QStringList present;
        QStringList absent;
    };
    const QString calm0 = NeuroReport::levelText(0, 0);
    const QString middle0 = NeuroReport::levelText(0, 1);
    const QString high0 = NeuroReport::levelText(0, 2);
    const QString stable = NeuroReport::psychodynamicsText(0);
    const QString mobile = NeuroReport::psychodynamicsText(1);
    const QString unstable = NeuroReport::psychodynamicsText(2);
    const QString arousal = QStringLiteral("Dominance of arousal processes");
    const QString inhibition = QStringLiteral("Dominance of inhibition processes");
    auto state = [](NeuroReport::State s) { return NeuroReport::stateText(s); };
    // Only the middle scan differs, so each chakra changes by series, and the mean over seven
    // equal changes is series again. That makes P the number in the case's name.
    auto everyChakra = [](int series) {
        // All seven chakras change by the same amount.
        QVector<Scan> scans = calmScans(3);
        for (NeuroReport::ChakraInput &chakra : scans[1].chakras)
            chakra.align = 100 - series;
        return scans;
    };
    // The same value in every scan makes the mean equal to it, so the limit can be tested
    // directly: 3.49 reads as tired, 3.5 does not.
    auto meanOf = [](double value) {
        QVector<Scan> scans = calmScans(3);
        for (Scan &scan : scans)
            scan.chakras[4].value = value;
        return scans;
    };
    // With alignment 100 the deviation is 0 whatever the sign, so these scans vary only the sum of
    // signs. Over four scans a sum of 3 gives the personal text, -3 the social one, and 4 neither.
    auto signs = [](const QVector<double> &asymmetries) {
        QVector<Scan> scans = calmScans(asymmetries.size());
        for (int s = 0; s < asymmetries.size(); ++s)
            scans[s].chakras[5].asymmetry = asymmetries[s];
        return scans;
    };

    // Most cases come in pairs around a limit. Changes and P turn to the middle text at 31 and to
    // the high one at 61. Arousal needs A greater than B, so a tie goes to inhibition. The larger
    // figure then picks the state: 2.0 is still balanced, 5.1 is the middle state and 5.2 the
    // strongest.
    const Case cases[] = {
        { "identical", calmScans(3), { stable, calm0, NeuroReport::levelText(6, 0) }, { mobile, middle0 } },
        { "change 70", chakraSeries(0, { 90, 90, 20 }, {}), { stable, high0 }, { calm0, middle0 } },
        { "change 30.99", chakraSeries(0, { 100, 69.01, 100 }, {}), { calm0 }, { middle0 } },
        { "change 31", chakraSeries(0, { 100, 69, 100 }, {}), { middle0 }, { calm0, high0 } },
        { "change 60.9", chakraSeries(0, { 100, 39.1, 100 }, {}), { middle0 }, { high0 } },
        { "change 61", chakraSeries(0, { 100, 39, 100 }, {}), { high0 }, { middle0 } },
        { "P 30", everyChakra(30), { stable }, { mobile } },
        { "P 31", everyChakra(31), { mobile }, { stable } },
        { "P 60", everyChakra(60), { mobile }, { unstable } },
        { "P 61", everyChakra(61), { unstable }, { mobile } },
        { "mean 3.5", meanOf(3.5), {}, { NeuroReport::tirednessText(4) } },
        { "mean 3.49", meanOf(3.49), { NeuroReport::tirednessText(4) }, {} },
        { "signs + + + 0",
          signs({ 1, 1, 1, 0 }),
          { NeuroReport::personalNeedText(5) },
          { NeuroReport::socialNeedText(5) } },
        { "signs + + + +",
          signs({ 1, 1, 1, 1 }),
          {},
          { NeuroReport::personalNeedText(5), NeuroReport::socialNeedText(5) } },
        { "signs - - 0 -",
          signs({ -1, -1, 0, -1 }),
          { NeuroReport::socialNeedText(5) },
          { NeuroReport::personalNeedText(5) } },
        { "A = B", withDominance(3, 3), { inhibition, state(NeuroReport::Sedentary) }, { arousal } },
        { "A 5.1",
          withDominance(5.1, 0),
          { arousal, state(NeuroReport::EasyToRise) },
          { state(NeuroReport::Hyperactive) } },
        { "A 5.2", withDominance(5.2, 0), { arousal, state(NeuroReport::Hyperactive) }, {} },
        { "A 2.0",
          withDominance(2.0, 1),
          { arousal, state(NeuroReport::Balanced) },
          { state(NeuroReport::EasyToRise) } },
        { "B 5.1",
          withDominance(0, 5.1),
          { inhibition, state(NeuroReport::Sedentary) },
          { state(NeuroReport::Inhibited) } },
        { "B 5.2", withDominance(1, 5.2), { inhibition, state(NeuroReport::Inhibited) }, {} },
        { "B 2.0",
          withDominance(0, 2.0),
          { inhibition, state(NeuroReport::Balanced) },
          { state(NeuroReport::Sedentary) } },
    };
    for (const Case &c : cases) {
        const QString text = NeuroReport::document(NeuroReport::compute(c.scans));
        // QVERIFY2 leaves the function at the first failure, so the case name in the message tells
        // where it stopped. Passing both arguments to one arg() call keeps a percent sign in the
        // name or text from being expanded.
        for (const QString &part : c.present)
            QVERIFY2(text.contains(part), qPrintable(QStringLiteral("%1: missing %2").arg(c.name, part)));
        for (const QString &part : c.absent)
            QVERIFY2(!text.contains(part), qPrintable(QStringLiteral("%1: unexpected %2").arg(c.name, part)));
    }

    // Every characteristic has its title and texts; nothing outside them.
    for (int k = 0; k < NeuroReport::ChakraCount; ++k) {
        QVERIFY(!NeuroReport::characteristicTitle(k).isEmpty());
        // contains() is true for an empty string, so an empty text would pass as present in the
        // cases above without being in the report.
        for (int level = 0; level < 3; ++level)
            QVERIFY(!NeuroReport::levelText(k, level).isEmpty());
        QVERIFY(!NeuroReport::tirednessText(k).isEmpty());
        QVERIFY(NeuroReport::socialNeedText(k) != NeuroReport::personalNeedText(k));
    }
    // 7 and 3 are the first indexes past the end; they must give an empty string.
    QVERIFY(NeuroReport::characteristicTitle(7).isEmpty());
    QVERIFY(NeuroReport::levelText(0, 3).isEmpty());
    QCOMPARE(NeuroReport::characteristicTitle(0),
             QStringLiteral("The level of self-actualization of the individual."));
    QCOMPARE(NeuroReport::characteristicTitle(6), QStringLiteral("The level of intellectual concentration."));
}

void TestNeuroReport::documentsWithoutResults()
{
    // The list holds plain pointers, so this vector owns the files. It is declared before the list
    // and the report and thus outlives both; when it grows, only the unique_ptrs move, not the
    // files.
    std::vector<std::unique_ptr<DataFile>> owned;
    DataFileList files;
    for (int s = 0; s < 3; ++s) {
        owned.push_back(std::make_unique<DataFile>());
        files.append(owned.back().get());
    }
    NeuroReport report;
    // Two scans are too few for a report, and the content stays empty.
    report.setDataFileList(files.mid(0, 2));
    QVERIFY(report.content().isEmpty());
    // Reused for three scans: without results every chakra reads 0, so the person is tired
    // everywhere, stable, and neither process dominates.
    report.reset();
    report.setDataFileList(files);
    const QString text = report.content();
    QVERIFY(text.startsWith(QStringLiteral("<b>The level of psychodynamics</b><br><br>")));
    QVERIFY(text.contains(NeuroReport::psychodynamicsText(0)));
    for (int k = 0; k < NeuroReport::ChakraCount; ++k)
        QVERIFY(text.contains(NeuroReport::tirednessText(k)));
    // A and B are both 0 here: the tie gives inhibition, and 0 falls in the balanced range.
    // endsWith also proves that nothing follows the state text.
    QVERIFY(text.endsWith(QStringLiteral("Dominance of inhibition processes<br><br>")
                          + NeuroReport::stateText(NeuroReport::Balanced)));
    // The content is kept until reset.
    QCOMPARE(report.content(), text);
    // Without this reset the kept text of the three scans would still be returned for the single
    // one.
    report.reset();
    report.setDataFileList(files.mid(0, 1));
    QVERIFY(report.content().isEmpty());
}

// Supplies main(), which sets up the application object and runs the slots. The moc file has to be
// included because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestNeuroReport)
#include "tst_neuroreport.moc"
