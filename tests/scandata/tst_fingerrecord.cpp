// Finger result records: the ellipse, histogram, contour, sectors and device settings of one finger,
// the record as loaded from a scan file or a live analysis, the loader of a whole scan and the
// table of selectable finger figures.

#include "calcparams.h"
#include "colortable.h"
#include "contour.h"
#include "datafile.h"
#include "deviceinfo.h"
#include "drawingutils.h"
#include "ellipse.h"
#include "fingerdeviceinfo.h"
#include "fingerhistogram.h"
#include "fingerparam.h"
#include "fingerparams.h"
#include "fingerproperty.h"
#include "fingerpropertylist.h"
#include "fingersector.h"
#include "kvxdocument.h"
#include "translatedtables.h"
#include "tsectorset.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Draws a small test picture and returns it as base64 text of a PNG, the form in which the cases
// store it under the picture key. Red grows with x and green with y in steps of 40, taken modulo
// 256: x = 5 gives 200 and x = 7 would wrap to 24.
QString pngBase64(int width, int height, QImage::Format format = QImage::Format_Grayscale8)
{
    QImage image(width, height, format);
    image.fill(Qt::black);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, QColor::fromRgb((x * 40) % 256, (y * 40) % 256, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// A finger node with only the sections a case needs.
struct FingerNode
{
    // Has to be declared before finger: members are initialised in order of declaration, and
    // finger is made by calling appendChild() on this node.
    KVXNode fingers;
    // Points at the child kept under fingers, so it is valid as long as this object lives.
    KVXNode *finger;

    explicit FingerNode(const QString &key = QStringLiteral("R1"))
        : finger(fingers.appendChild(key))
    {
    }
    // Appends a child on each call, so a case keeps the returned pointer when it wants to add more
    // values to the same section later.
    KVXNode *section(const QString &name) { return finger->appendChild(name); }
};

// Translates every caption of the finger record into a recognisable test language.
class PrefixTranslator : public QTranslator
{
public:
    // A translator that has loaded no file reports itself as empty, and Qt then sends no language
    // change event when it is installed.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string means no translation, so texts of other contexts fall back to the next
        // translator or to the source text. Within the context the result is easy to recognise:
        // Area becomes xx Area.
        return qstrcmp(context, "FingerParam") == 0 ? QStringLiteral("xx ") + QString::fromUtf8(source)
                                                    : QString();
    }
};

} // namespace

// The cases build their own nodes, documents and records and share none of them. The list of
// selectable figures is a shared instance instead, which propertyList() frees at its end.
class TestFingerRecord : public QObject
{
    Q_OBJECT

private slots:
    void ellipseSetters();
    void ellipseText_data();
    void ellipseText();
    void ellipseGeometry();
    void spectrumDerived_data();
    void spectrumDerived();
    void spectrumLoad();
    void contourLoad();
    void sectorKeys();
    void sectorNamesAndDefaults();
    void sectorFromAnalysis();
    void deviceInfo_data();
    void deviceInfo();
    void deviceInfoMissing();
    void recordMissingKey();
    void recordCommonAndDefaults();
    void recordSectors();
    void recordSpectrumAndPicture();
    void recordWithoutPicture();
    void recordFromLiveAnalysis();
    void staticNames();
    void loaderKinds_data();
    void loaderKinds();
    void loaderThroughScanFile();
    void loaderMissingPath();
    void propertyList();
    void sharedFigures();
    void figuresAreReadOnly_data();
    void figuresAreReadOnly();
};

void TestFingerRecord::ellipseSetters()
{
    Ellipse e;
    QSignalSpy cx(&e, &Ellipse::cxChanged);
    QSignalSpy theta(&e, &Ellipse::thetaChanged);
    // One call sets all five values, and each property that really changes sends its own signal
    // once.
    e.set(10, 20, 30, 40, 0.5);
    QCOMPARE(cx.count(), 1);
    QCOMPARE(theta.count(), 1);
    // A difference far below the value's precision is no change; any change away from 0 is.
    e.setCx(10 + 1e-12);
    // The step of 1e-12 on a value of 10 is a relative change of 1e-13 and is ignored; 10.001
    // below differs by about 1e-4 and counts.
    QCOMPARE(cx.count(), 1);
    e.setCx(10.001);
    QCOMPARE(cx.count(), 2);
    Ellipse other;
    other.set(10.001, 20, 30, 40, 0.5);
    // assign() compares value by value as the setters do, so copying an equal ellipse sends
    // nothing.
    e.assign(&other);
    QCOMPARE(cx.count(), 2);
    // Reset goes through change detection too: theta falls from 0.5 to 0, which is its second
    // signal.
    e.reset();
    QCOMPARE(e.cx(), 0.0);
    QCOMPARE(theta.count(), 2);
    // A relative comparison has no scale at 0, so even 1e-300 must count as a change from it.
    e.setTheta(1e-300);
    QCOMPARE(theta.count(), 3);
    QVERIFY(Ellipse::sameValue(0, 0));
    QVERIFY(!Ellipse::sameValue(0, 1e-300));
}

void TestFingerRecord::ellipseText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("splitter");
    QTest::addColumn<bool>("changes");
    QTest::newRow("five numbers") << "1|2|3|4|5"
                                  << "|" << true;
    // Empty parts are dropped before the parts are counted, which leaves exactly five here. The
    // histogram reader differs: there an empty part keeps its place and reads 0.
    QTest::newRow("empty part dropped") << "1||2|3|4|5"
                                        << "|" << true;
    // Any other number of parts than five leaves the ellipse as it was; nothing is taken over
    // partly.
    QTest::newRow("four numbers") << "1|2|3|4"
                                  << "|" << false;
    QTest::newRow("six numbers") << "1|2|3|4|5|6"
                                 << "|" << false;
    QTest::newRow("other splitter") << "1;2;3;4;5"
                                    << ";" << true;
    // An unreadable part still counts as one of the five and sets its own value to 0.
    QTest::newRow("unreadable part reads 0") << "1|x|3|4|5"
                                             << "|" << true;
}

void TestFingerRecord::ellipseText()
{
    QFETCH(QString, text);
    QFETCH(QString, splitter);
    QFETCH(bool, changes);
    Ellipse e;
    // The value 9 appears in none of the texts, so an untouched ellipse can be told from a parsed
    // one.
    e.set(9, 9, 9, 9, 9);
    e.fromString(text, splitter);
    if (!changes) {
        QCOMPARE(e.toString(), QStringLiteral("9.000000|9.000000|9.000000|9.000000|9.000000"));
        return;
    }
    QCOMPARE(e.cx(), 1.0);
    QCOMPARE(e.theta(), 5.0);
    // The row with x in second place expects cy to be 0; in the other accepted rows the second
    // number is 2.
    QCOMPARE(e.cy(), text.contains(QLatin1String("x")) ? 0.0 : 2.0);

    Ellipse written;
    // Writing uses six decimals and, unless told otherwise, the | that the parsing rows use as
    // well.
    written.set(120.5, 98, 80, 60, 0.25);
    QCOMPARE(written.toString(), QStringLiteral("120.500000|98.000000|80.000000|60.000000|0.250000"));
    QCOMPARE(written.toString(QStringLiteral("; ")),
             QStringLiteral("120.500000; 98.000000; 80.000000; 60.000000; 0.250000"));
}

void TestFingerRecord::ellipseGeometry()
{
    Ellipse e;
    QVERIFY(e.isNull());
    e.set(0.5, 100, 30, 20, 0);
    QVERIFY(!e.isNull());
    // With 30 and 20 as third and fourth values the radius is 20, the smaller one and not the mean
    // of 25.
    QCOMPARE(e.radius(), 20.0);
    // A centre at x = 0.5 already counts as outside, while x = 1 below is inside. At the other end
    // x = 640 is outside an image 640 wide, so the upper bound is exclusive.
    QVERIFY(e.notIn(640, 480));
    e.setCx(640);
    QVERIFY(e.notIn(640, 480));
    // Position and size are judged separately: this centre lies within the image, yet the zero
    // fourth value makes the ellipse null.
    e.set(1, 1, 30, 0, 0);
    QVERIFY(!e.notIn(640, 480));
    QVERIFY(e.isNull());
}

void TestFingerRecord::spectrumDerived_data()
{
    QTest::addColumn<QVector<int>>("levels"); // pairs of level, count
    QTest::addColumn<QVector<int>>("expected"); // max, maxI, minI, midI, peakI, width
    QTest::newRow("empty") << QVector<int> {} << QVector<int> { 0, 0, 0, 0, 0, 0 };
    // Level 0 is left out of the derived figures, so 500 counts there still give a maximum, peak
    // and width of 0.
    QTest::newRow("only level 0") << QVector<int> { 0, 500 } << QVector<int> { 0, 0, 0, 0, 0, 0 };
    // The 9 counts at level 0 are ignored. Levels 10 and 20 tie with 4 counts and the lower one is
    // the peak. The mean is (10*4 + 20*4 + 30*2) / 10 = 18, and the width is 30 - 10 = 20.
    QTest::newRow("tie goes to lower level")
        << QVector<int> { 0, 9, 10, 4, 20, 4, 30, 2 } << QVector<int> { 4, 30, 10, 18, 10, 20 };
    // The mean of levels 1 and 2 is 1.5 and is cut to 1, not rounded to 2.
    QTest::newRow("mean truncated") << QVector<int> { 1, 1, 2, 1 } << QVector<int> { 1, 2, 1, 1, 1, 1 };
    // The counts add up to 4000000000, more than a 32-bit int can hold, so the sums need a wider
    // type. The mean of 254.5 is cut to 254.
    QTest::newRow("large counts") << QVector<int> { 255, 2000000000, 254, 2000000000 }
                                  << QVector<int> { 2000000000, 255, 254, 254, 254, 1 };
}

void TestFingerRecord::spectrumDerived()
{
    QFETCH(QVector<int>, levels);
    QFETCH(QVector<int>, expected);
    TSpectrum counts {};
    // Each step reads a level and its count; the bound i + 1 keeps the loop from reading past the
    // end of the list.
    for (int i = 0; i + 1 < levels.size(); i += 2)
        counts[levels[i]] = levels[i + 1];
    Spectrum s;
    QSignalSpy changed(&s, &Spectrum::spectrumChanged);
    s.setSpectrum(counts);
    // A new histogram is all zeros, so setting zeros is no change. Counts at level 0 alone do send
    // the signal, although the derived figures stay 0.
    QCOMPARE(changed.count(), levels.isEmpty() ? 0 : 1);
    QCOMPARE((QVector<int> { s.max(), s.maxIntencity(), s.minIntencity(), s.midIntencity(), s.peakIntencity(),
                             s.width() }),
             expected);
    // The same counts a second time must not raise the number of signals.
    s.setSpectrum(counts);
    QCOMPARE(changed.count(), levels.isEmpty() ? 0 : 1);
    QCOMPARE(s.spectrumData().size(), 256);
}

void TestFingerRecord::spectrumLoad()
{
    FingerNode f;
    Spectrum s;
    // A missing section makes load() return false. A section without the filtered value, as below,
    // is accepted and reads as all zeros.
    QVERIFY(!s.load(f.finger, QStringLiteral("spectrum")));
    QCOMPARE(s.maxIntencity(), 0);
    KVXNode *node = f.section(QStringLiteral("spectrum"));
    QVERIFY(s.load(f.finger, QStringLiteral("spectrum")));
    QCOMPARE(s.spectrum()[0], 0);
    // Fewer than 256 numbers leave the rest 0; more are ignored; empty or unreadable parts read 0.
    node->appendValue(QStringLiteral("filtered"), QStringLiteral("5||x|7"));
    QVERIFY(s.load(f.finger, QStringLiteral("spectrum")));
    // The text 5||x|7 fills levels 0 to 3 with 5, 0, 0 and 7: the empty and the unreadable part
    // both keep their place, so later counts do not shift.
    QCOMPARE(s.spectrum()[0], 5);
    QCOMPARE(s.spectrum()[1], 0);
    QCOMPARE(s.spectrum()[3], 7);
    QStringList many;
    for (int i = 0; i < 300; ++i)
        many << QString::number(i);
    // Stores the same key again; the following load has to see this longer text and not the
    // earlier one.
    node->appendValue(QStringLiteral("filtered"), many.join(QLatin1Char('|')));
    QVERIFY(s.load(f.finger, QStringLiteral("spectrum")));
    // Count i was written for level i, so level 255 holding 255 shows that the first 256 numbers
    // were taken in order and the 44 after them ignored.
    QCOMPARE(s.spectrum()[255], 255);
    QCOMPARE(s.maxIntencity(), 255);
}

void TestFingerRecord::contourLoad()
{
    KVXNode node;
    Contour c;
    c.load(&node);
    QVERIFY(c.innerPoints().isEmpty());
    QVERIFY(c.iDist().isEmpty());
    // An absent angle list reads as a single 0.0, whereas absent points and distances give empty
    // lists.
    QCOMPARE(c.angles(), QVector<qreal> { 0.0 });

    QStringList inner;
    // Two numbers make one point, x before y: 720 numbers give 360 points, and point 1 is made of
    // numbers 2 and 3.
    for (int i = 0; i < 720; ++i)
        inner << QString::number(i);
    node.appendValue(QStringLiteral("inner"), inner.join(QLatin1Char('|')));
    node.appendValue(QStringLiteral("outer"), QStringLiteral("1|2|3|4"));
    // Inner and outer distances alternate in one list. The inner ones are 10 and 30, the outer
    // ones 20 and 40; the fifth number has no partner and is dropped.
    node.appendValue(QStringLiteral("dist"), QStringLiteral("10|20|30|40|50"));
    node.appendValue(QStringLiteral("angle"), QStringLiteral("0.5|1.5"));
    c.load(&node);
    QCOMPARE(c.innerPoints().size(), 360);
    QCOMPARE(c.innerPoints().at(1), QPoint(2, 3));
    QCOMPARE(c.outerPoints(), (QVector<QPoint> { QPoint(1, 2), QPoint(3, 4) }));
    QCOMPARE(c.iDist(), (QVector<int> { 10, 30 }));
    QCOMPARE(c.oDist(), (QVector<int> { 20, 40 }));
    QCOMPARE(c.angles(), (QVector<qreal> { 0.5, 1.5 }));
    QCOMPARE(c.outer().at(1).toMap().value(QStringLiteral("x")).toInt(), 3);

    // More numbers than the reader takes are cut, never read past.
    QStringList huge;
    for (int i = 0; i < Contour::MaxStoredNumbers + 11; ++i)
        huge << QStringLiteral("1");
    node.appendValue(QStringLiteral("inner"), huge.join(QLatin1Char('|')));
    c.load(&node);
    // Eleven numbers more than the limit are offered. The surplus is cut and, at two numbers a
    // point, half of MaxStoredNumbers points remain.
    QCOMPARE(c.innerPoints().size(), Contour::MaxStoredNumbers / 2);

    CountourPoint points[2];
    // The values are inner x and y, outer x and y, inner and outer distance, and the angle, in
    // that order.
    points[1] = { 1, 2, 3, 4, 5, 6, 0.25 };
    // The overload for analysis results replaces what was read from text; the size falls from the
    // long list to the two points given.
    c.load(points, 2);
    QCOMPARE(c.innerPoints().size(), 2);
    QCOMPARE(c.outerPoints().at(1), QPoint(3, 4));
    QCOMPARE(c.oDist().at(1), 6);
    QCOMPARE(c.angles().at(1), 0.25);
    // After a reset the angle list is really empty, without the single 0.0 that loading an empty
    // node leaves.
    c.reset();
    QVERIFY(c.angles().isEmpty());
}

void TestFingerRecord::sectorKeys()
{
    KVXNode sectors;
    // Index 2 is left out on purpose, so that exists() can be checked for a gap between stored
    // sectors.
    for (int i : { 0, 1, 3 }) {
        sectors.appendValue(QStringLiteral("Area%1").arg(i), 100 + i);
        sectors.appendValue(QStringLiteral("Intencity%1").arg(i), 500000);
        sectors.appendValue(QStringLiteral("Energy%1").arg(i), 1.5);
    }
    // The optional suffix stands between the figure's name and the index, as in AreaStat0, so both
    // kinds of sector can share one node.
    sectors.appendValue(QStringLiteral("AreaStat0"), 7);
    sectors.appendValue(QStringLiteral("IntencityStat0"), 11);
    sectors.appendValue(QStringLiteral("EnergyAbs1"), 9.0);
    QVERIFY(FingerSector::exists(&sectors, 0, QString()));
    QVERIFY(!FingerSector::exists(&sectors, 2, QString()));
    QVERIFY(FingerSector::exists(&sectors, 0, QStringLiteral("Stat")));
    // A null node is allowed and simply has no sectors, so callers may pass the result of a failed
    // section search.
    QVERIFY(!FingerSector::exists(nullptr, 0, QString()));

    FingerSector regular;
    regular.load(&sectors, 0, false, QString());
    QCOMPARE(regular.area(), 100);
    QCOMPARE(regular.intensity(), 500000);
    // Without a stored absolute energy it follows from the intensity.
    QCOMPARE(regular.energyAbs(), 2.0);
    QCOMPARE(regular.areaC(), regular.energy());
    // The intensity of this sector would give 2.0 as well, but a stored absolute energy of 9.0
    // goes before the derived one.
    FingerSector withAbs;
    withAbs.load(&sectors, 1, false, QString());
    QCOMPARE(withAbs.energyAbs(), 9.0);
    FingerSector stat;
    stat.load(&sectors, 0, false, QStringLiteral("Stat"));
    QCOMPARE(stat.area(), 7);
    QCOMPARE(stat.intensity(), 11);
    // No EnergyStat0 is stored, so the energy is 0; it must not be borrowed from the regular
    // Energy0, which is 1.5.
    QCOMPARE(stat.energy(), 0.0);
}

void TestFingerRecord::sectorNamesAndDefaults()
{
    KVXNode sectors;
    sectors.appendValue(QStringLiteral("Area1"), 1);
    sectors.appendValue(QStringLiteral("Name1"), QStringLiteral("Heart"));
    sectors.appendValue(QStringLiteral("NameW1"), QStringLiteral("Heart (W)"));
    sectors.appendValue(QStringLiteral("Area2"), 1);
    sectors.appendValue(QStringLiteral("Name2"), QStringLiteral("Liver"));
    FingerSector s;
    QSignalSpy named(&s, &FingerSector::nameChanged);
    // The third argument prefers the NameW key. If that is missing the plain name is used, as for
    // sector 2.
    s.load(&sectors, 1, true, QString());
    QCOMPARE(s.name(), QStringLiteral("Heart (W)"));
    s.load(&sectors, 1, false, QString());
    QCOMPARE(s.name(), QStringLiteral("Heart"));
    s.load(&sectors, 2, true, QString());
    QCOMPARE(s.name(), QStringLiteral("Liver"));
    s.load(&sectors, 4, true, QString());
    // With no name stored at all the sector is called by its number counted from 1, so index 4
    // becomes 5.
    QCOMPARE(s.name(), QStringLiteral("5"));
    // The four loads so far gave four different names, hence four signals; loading index 4 once
    // more gives the same name and no further one.
    QCOMPARE(named.count(), 4);
    s.load(&sectors, 4, false, QString());
    QCOMPARE(named.count(), 4);
    QCOMPARE(s.property("areaDescription").toString(), QStringLiteral("Area"));
    // Here the caption is empty for a sector, while a whole record has a text for the same figure,
    // as recordCommonAndDefaults() checks.
    QVERIFY(s.property("midIntensityDescription").toString().isEmpty());
}

void TestFingerRecord::sectorFromAnalysis()
{
    Sector in;
    in.StartAngle = 1;
    in.EndAngle = 2;
    // The names are fixed character arrays in the analysis structure, so they are copied in with
    // qstrcpy() instead of being assigned.
    qstrcpy(in.Name, "Kidney");
    qstrcpy(in.NameW, "Kidney W");
    in.Area = 40;
    in.Intencity = 12;
    in.Energy = 0.75;
    in.EnergyAbs = 0.5;
    in.StartContourIndex = 3;
    in.EndContourIndex = 9;
    FingerSector s;
    s.load(in);
    // The plain name is taken here, not NameW.
    QCOMPARE(s.name(), QStringLiteral("Kidney"));
    QCOMPARE(s.area(), 40);
    QCOMPARE(s.intensity(), 12);
    // As when reading from a file, areaC follows the energy. The absolute energy is taken as
    // given, 0.5, and not worked out from the intensity of 12.
    QCOMPARE(s.areaC(), 0.75);
    QCOMPARE(s.energyAbs(), 0.5);
    QCOMPARE(s.endContourIndex(), 9);
    QCOMPARE(s.endAngle(), 2.0);
}

void TestFingerRecord::deviceInfo_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("chip");
    QTest::addColumn<int>("expectedType");
    QTest::addColumn<QString>("expectedChip");
    QTest::addColumn<int>("energy");
    QTest::addColumn<int>("frequency");
    // Type 3 takes its levels from hi_volt and freq, giving 33 and 44; the other two rows use
    // energy and frequency, giving 11 and 22. The lower-case %cid% marker is cut from the chip id
    // here, while the upper-case one in the next row stays.
    QTest::newRow("third generation") << "LUMETRA3"
                                      << "%cid%A1B2" << 3 << "A1B2" << 33 << 44;
    QTest::newRow("second generation") << "LUMETRA2"
                                       << "%CID%A1B2" << 2 << "%CID%A1B2" << 11 << 22;
    QTest::newRow("unknown name") << "nonsense"
                                  << "" << 0 << "" << 11 << 22;
}

void TestFingerRecord::deviceInfo()
{
    QFETCH(QString, type);
    QFETCH(QString, chip);
    FingerNode f;
    KVXNode *device = f.section(QStringLiteral("device"));
    device->appendValue(QStringLiteral("type"), type);
    if (!chip.isEmpty())
        device->appendValue(QStringLiteral("chipid"), chip);
    // Both pairs of keys are stored in each row with different numbers, so the result shows which
    // pair was read.
    device->appendValue(QStringLiteral("energy"), 11);
    device->appendValue(QStringLiteral("frequency"), 22);
    device->appendValue(QStringLiteral("hi_volt"), 33);
    device->appendValue(QStringLiteral("freq"), 44);
    device->appendValue(QStringLiteral("gain"), 5);
    FingerDeviceInfo info;
    QSignalSpy changed(info.device(), &DeviceInfo::deviceChanged);
    info.load(f.finger, QStringLiteral("device"));
    // Even a name that is not recognised, and so gives type 0, is reported as one change of
    // device.
    QCOMPARE(changed.count(), 1);
    QTEST(info.device()->type(), "expectedType");
    QTEST(info.chipId(), "expectedChip");
    QTEST(info.energyLevel(), "energy");
    QTEST(info.frequencyCode(), "frequency");
    QCOMPARE(info.gain(), 5);
    // A figure missing from an existing section reads as -1. That differs from an object that has
    // loaded nothing, whose gain is 0 in deviceInfoMissing().
    QCOMPARE(info.blackLevel(), -1);
    QCOMPARE(info.advance(), -1);
}

void TestFingerRecord::deviceInfoMissing()
{
    FingerNode f;
    KVXNode *device = f.section(QStringLiteral("device"));
    device->appendValue(QStringLiteral("type"), QStringLiteral("LUMETRA2"));
    device->appendValue(QStringLiteral("chipid"), QStringLiteral("C1"));
    device->appendValue(QStringLiteral("gain"), 5);
    FingerDeviceInfo info;
    QCOMPARE(info.gain(), 0);
    info.load(f.finger, QStringLiteral("device"));
    QVERIFY(info.device()->isZf2());
    QCOMPARE(info.device()->name(), QStringLiteral("LUMETRA2"));
    QSignalSpy changed(info.device(), &DeviceInfo::deviceChanged);
    FingerNode empty;
    // Without a device section the device goes back to unknown and says so once, but the chip id
    // and gain of the previous load remain.
    info.load(empty.finger, QStringLiteral("device"));
    QCOMPARE(changed.count(), 1);
    QVERIFY(info.device()->isUnknown());
    QCOMPARE(info.chipId(), QStringLiteral("C1"));
    QCOMPARE(info.gain(), 5);
    // The device is already unknown, so the same load again sends no signal.
    info.load(empty.finger, QStringLiteral("device"));
    QCOMPARE(changed.count(), 1);
}

void TestFingerRecord::recordMissingKey()
{
    FingerNode f;
    f.section(QStringLiteral("common"))->appendValue(QStringLiteral("Area"), 10);
    KVXNode *sectors = f.section(QStringLiteral("sectors"));
    sectors->appendValue(QStringLiteral("Area0"), 1);
    FingerParam record;
    QVERIFY(record.load(&f.fingers, QStringLiteral("R1"), false));
    // value(0) gives a null pointer for an empty list, so a missing sector fails the next check
    // instead of reading out of range.
    FingerSector *sector = record.sectors().value(0);
    QVERIFY(sector);
    // A load that finds no node must leave the record as it was. Comparing the sector pointer
    // afterwards shows that the sectors were not even rebuilt.
    QVERIFY(!record.load(&f.fingers, QStringLiteral("L9"), false));
    QVERIFY(!record.load(nullptr, QStringLiteral("R1"), false));
    QCOMPARE(record.area(), 10);
    QCOMPARE(record.sectors().size(), 1);
    QCOMPARE(record.sectors().first(), sector);
}

void TestFingerRecord::recordCommonAndDefaults()
{
    FingerNode f;
    KVXNode *common = f.section(QStringLiteral("common"));
    // Number 7 is the left middle finger; recordFromLiveAnalysis() uses 2 for the right one, so
    // the hands are five apart.
    common->appendValue(QStringLiteral("Finger"), 7);
    // No energy is stored, so all three energy figures follow from the intensity. 250000 gives
    // 1.0, the same ratio as 500000 to 2.0 in sectorKeys().
    common->appendValue(QStringLiteral("Intensity"), 250000);
    common->appendValue(QStringLiteral("InnerArea"), 12.5);
    KVXNode *ellipse = f.section(QStringLiteral("ellipse"));
    ellipse->appendValue(QStringLiteral("CX"), 100.5);
    ellipse->appendValue(QStringLiteral("Theta"), 1.25);
    // This section feeds two places: the form coefficient and the area go to the record itself,
    // the point list to its contour object.
    KVXNode *contour = f.section(QStringLiteral("contour"));
    contour->appendValue(QStringLiteral("OuterFormCoeff"), 1.5);
    contour->appendValue(QStringLiteral("OuterContourArea"), 900);
    contour->appendValue(QStringLiteral("inner"), QStringLiteral("1|2|3|4"));
    f.section(QStringLiteral("stat"))->appendValue(QStringLiteral("Stress"), 3.5);

    FingerParam record;
    QVERIFY(record.load(&f.fingers, QStringLiteral("R1"), false));
    QCOMPARE(int(record.finger()), 7);
    QCOMPARE(record.name(), QStringLiteral("Left middle"));
    QCOMPARE(record.energy(), 1.0);
    QCOMPARE(record.energyI(), 1.0);
    QCOMPARE(record.energyAbs(), 1.0);
    QCOMPARE(record.innerArea(), 12.5);
    QCOMPARE(record.ellipse()->cx(), 100.5);
    QCOMPARE(record.ellipse()->cy(), 0.0);
    QCOMPARE(record.ellipse()->theta(), 1.25);
    QCOMPARE(record.outerFormCoeff(), 1.5);
    QCOMPARE(record.outerContourArea(), 900);
    QCOMPARE(record.contour()->innerPoints().size(), 2);
    QCOMPARE(record.stress(), 3.5);
    // areaC of a record comes from its sectors; with none loaded it is 0.
    QCOMPARE(record.areaC(), 0.0);
    QCOMPARE(record.property("midIntensityDescription").toString(), QStringLiteral("Intensity"));
    QCOMPARE(record.property("coeffEntropyDescription").toString(), QStringLiteral("EC"));

    // A second finger node without the sections: everything but the finger number falls back.
    Ellipse *ellipsePointer = record.ellipse();
    FingerNode bare(QStringLiteral("L1"));
    QVERIFY(record.load(&bare.fingers, QStringLiteral("L1"), false));
    // The number from the previous load stays while the name is cleared, so after such a load the
    // two no longer match.
    QCOMPARE(int(record.finger()), 7);
    QVERIFY(record.name().isEmpty());
    QCOMPARE(record.energy(), 0.0);
    QCOMPARE(record.innerArea(), 0.0);
    // The ellipse object is kept and its values are overwritten, so pointers and connections to it
    // survive a new load.
    QCOMPARE(record.ellipse(), ellipsePointer);
    QCOMPARE(record.ellipse()->cx(), 0.0);
    QCOMPARE(record.outerContourArea(), 0);
    QVERIFY(record.contour()->innerPoints().isEmpty());
    QCOMPARE(record.stress(), 0.0);
}

void TestFingerRecord::recordSectors()
{
    FingerNode f;
    KVXNode *sectors = f.section(QStringLiteral("sectors"));
    // Sectors are read from index 0 up to the first gap. Index 2 is missing, so sector 3 is not
    // loaded and adds neither a name nor its energy of 4.
    for (int i : { 0, 1, 3 }) {
        sectors->appendValue(QStringLiteral("Area%1").arg(i), 1);
        sectors->appendValue(QStringLiteral("Energy%1").arg(i), double(i + 1));
        sectors->appendValue(QStringLiteral("Name%1").arg(i), QStringLiteral("Organ%1").arg(i));
        sectors->appendValue(QStringLiteral("NameW%1").arg(i), QStringLiteral("OrganW%1").arg(i));
    }
    sectors->appendValue(QStringLiteral("AreaStat0"), 1);
    // A statistical sector's stored name is a number that is put after the word Sector. The second
    // one has no name and takes its index plus one, which gives Sector 2.
    sectors->appendValue(QStringLiteral("NameStat0"), QStringLiteral("3"));
    sectors->appendValue(QStringLiteral("AreaStat1"), 1);

    FingerParam record;
    QVERIFY(record.load(&f.fingers, QStringLiteral("R1"), true));
    QCOMPARE(record.sectorNames(), (QStringList { QStringLiteral("OrganW0"), QStringLiteral("OrganW1") }));
    QCOMPARE(record.statSectorNames(),
             (QStringList { QStringLiteral("Sector 3"), QStringLiteral("Sector 2") }));
    // The mean energy of the two loaded sectors: (1 + 2) / 2.
    QCOMPARE(record.areaC(), 1.5);
    // Sectors of a load belong to nobody until the record adopts them.
    QVERIFY(!record.sectors().first()->parent());
    record.reparent();
    QCOMPARE(record.sectors().first()->parent(), &record);
    QCOMPARE(record.statSectors().last()->parent(), &record);
    // The choice between the two sets of names belongs to each load, so loading the same node
    // again with false switches back to the plain ones.
    QVERIFY(record.load(&f.fingers, QStringLiteral("R1"), false));
    QCOMPARE(record.sectorNames().first(), QStringLiteral("Organ0"));
}

void TestFingerRecord::recordSpectrumAndPicture()
{
    FingerNode f;
    f.finger->appendValue(QStringLiteral("picture"), pngBase64(6, 5, QImage::Format_ARGB32));
    FingerParam record;
    QVERIFY(record.load(&f.fingers, QStringLiteral("R1"), false));
    // A 32-bit picture becomes 8-bit indexed; without a stored spectrum the picture's own
    // histogram is the spectrum and the filtered one stays empty.
    QCOMPARE(record.picture().format(), QImage::Format_Indexed8);
    QCOMPARE(record.palette(), record.picture().colorTable());
    // Each pixel is counted once, so the histogram of a 6 by 5 picture adds up to 30.
    int total = 0;
    for (int count : record.spectrum()->spectrum())
        total += count;
    QCOMPARE(total, 30);
    QCOMPARE(record.spectrumFiltered()->maxIntencity(), 0);
    // The energy palettes have 256 entries whatever the picture holds, and each energy picture
    // must carry exactly its own palette as colour table.
    QCOMPARE(record.paletteEnergy().size(), 256);
    QCOMPARE(record.pictureEnergy().colorTable(), record.paletteEnergy());
    QCOMPARE(record.pictureNewEnergy().colorTable(), record.paletteNewEnergy());
    QCOMPARE(record.paletteData().size(), record.palette().size());
    const QVariantMap first = record.paletteEnergyData().first().toMap();
    QCOMPARE(first.value(QStringLiteral("r")).toInt(), qRed(record.paletteEnergy().first()));

    f.section(QStringLiteral("spectrum"))
        ->appendValue(QStringLiteral("filtered"), QStringLiteral("0|0|0|0|0|8|9"));
    QVERIFY(record.load(&f.fingers, QStringLiteral("R1"), false));
    // The first level with counts is 5, and the noise level is the one just below it.
    QCOMPARE(record.noiseLevel(), uchar(4));
    // A stored filtered histogram now fills both objects, and the one counted from the picture is
    // no longer used.
    QCOMPARE(record.spectrumFiltered()->spectrum(), record.spectrum()->spectrum());
    QCOMPARE(record.spectrum()->spectrum()[6], 9);
}

void TestFingerRecord::recordWithoutPicture()
{
    FingerNode f;
    f.finger->appendValue(QStringLiteral("picture"), pngBase64(4, 4));
    FingerParam record;
    QVERIFY(record.load(&f.fingers, QStringLiteral("R1"), false));
    // Remembered because loading no picture keeps the length of this palette and just blackens its
    // entries.
    const int paletteSize = record.palette().size();
    QVERIFY(paletteSize > 0);
    // Text that does not decode to a picture and an empty text must end in the same state, and the
    // load still succeeds in both cases.
    for (const QString &picture : { QStringLiteral("not a picture"), QString() }) {
        f.finger->appendValue(QStringLiteral("picture"), picture);
        QVERIFY(record.load(&f.fingers, QStringLiteral("R1"), false));
        QVERIFY(record.picture().isNull());
        QVERIFY(record.pictureEnergy().isNull());
        QVERIFY(record.pictureNewEnergy().isNull());
        QCOMPARE(record.palette().size(), paletteSize);
        QCOMPARE(record.paletteEnergy().size(), 256);
        // Opaque black throughout: the colours of the picture loaded first must not linger in any
        // of the three palettes.
        for (const QVector<QRgb> &table :
             { record.palette(), record.paletteEnergy(), record.paletteNewEnergy() })
            QVERIFY(std::all_of(table.begin(), table.end(), [](QRgb c) { return c == 0xFF000000; }));
    }
}

void TestFingerRecord::recordFromLiveAnalysis()
{
    CalcParams live(2);
    live.Finger = 2;
    live.Area = 321;
    live.Energy = 0.4;
    live.VarR = 1.25;
    live.CX = 10;
    live.AxisA = 30;
    // Tells how many of the contour points are valid; the record must show exactly this many.
    live.CountourSize = 360;
    live.contour[5].innerX = 77;
    live.spectrum[3] = 4;
    live.filtered[9] = 5;
    live.noiseLevel = 8;
    // Cleared first, so that the two sectors added below are the whole set and their order gives
    // the expected names.
    live.sectors.clear();
    live.sectors.initSector(0, 45, "Heart");
    live.sectors.initSector(45, 90, "Lung");
    live.statSectors.clear();
    // Makes one sector, to which the next line adds a second one named 2. The record has to show
    // them as Sector 1 and Sector 2.
    live.statSectors.divideEqual(1);
    live.statSectors.initSector(0, 360, "2");
    // The other sector's energy counts as 0, so the mean that becomes areaC is (0 + 3) / 2 = 1.5.
    live.sectors[1].Energy = 3;

    FingerParam record;
    // Set before the load because the analysis brings no stress figure of its own: this load must
    // keep the value, whereas one from a node resets it.
    record.setStress(2.5);
    QImage image(8, 8, QImage::Format_Grayscale8);
    image.fill(9);
    record.load(live, image);
    QCOMPARE(record.area(), 321);
    // The energy of the analysis becomes the absolute energy of the record as it is.
    QCOMPARE(record.energyAbs(), 0.4);
    QCOMPARE(record.varR(), 1.25);
    QCOMPARE(record.stress(), 2.5);
    QCOMPARE(record.name(), QStringLiteral("Right middle"));
    QCOMPARE(record.ellipse()->axisA(), 30.0);
    QCOMPARE(record.contour()->innerPoints().size(), 360);
    QCOMPARE(record.contour()->innerPoints().at(5).x(), 77);
    QCOMPARE(record.spectrum()->spectrum()[3], 4);
    QCOMPARE(record.spectrumFiltered()->maxIntencity(), 9);
    QCOMPARE(record.noiseLevel(), uchar(8));
    QCOMPARE(record.sectorNames(), (QStringList { QStringLiteral("Heart"), QStringLiteral("Lung") }));
    QCOMPARE(record.statSectorNames(),
             (QStringList { QStringLiteral("Sector 1"), QStringLiteral("Sector 2") }));
    QCOMPARE(record.areaC(), 1.5);
    // This load adopts its sectors at once; after a load from a node that takes a separate call of
    // reparent().
    QCOMPARE(record.sectors().first()->parent(), &record);
    QCOMPARE(record.picture().format(), QImage::Format_Indexed8);
    // The energy colours come from the filtered histogram of the analysis.
    std::array<int, 256> filtered {};
    filtered[9] = 5;
    QCOMPARE(record.paletteEnergy(), calcEnergyPalette(filtered, false));
}

void TestFingerRecord::staticNames()
{
    const QStringList thumb = FingerParam::sectorNamesForFinger(FingerType::FINGER_1R);
    QVERIFY(!thumb.isEmpty());
    // The number of names has to agree with the sector set for number 0, so the two cannot drift
    // apart unnoticed.
    QCOMPARE(thumb.size(), TSectorSet(0).count());
    // A number that belongs to no finger gives an empty list.
    QVERIFY(FingerParam::sectorNamesForFinger(FingerType::Type(42)).isEmpty());
    const QStringList stats = FingerParam::statSectorNamesStatic();
    QCOMPARE(stats.size(), 16);
    QCOMPARE(stats.first(), QStringLiteral("Sector 1"));
    QCOMPARE(stats.last(), QStringLiteral("Sector 16"));
}

namespace {

// A scan file with the given fingers under `section`/fingers; each finger gets its number and a
// sector, female names beside the male ones.
QString writeScan(const QString &folder, const QString &section, const QStringList &keys, int sex)
{
    KVXDocument document;
    KVXNode *root = document.createNodePath(QStringLiteral("lumetra"));
    // The sex stored here decides which of the two sector names is shown when the scan is loaded.
    root->appendChild(QStringLiteral("userinfo"))->appendValue(QStringLiteral("sex"), sex);
    root->appendChild(QStringLiteral("expinfo"))
        ->appendValue(QStringLiteral("comments"), QStringLiteral("x"));
    // The path starts with the root node made above and has to extend that node, so that user data
    // and fingers end up in one tree.
    KVXNode *fingers
        = document.createNodePath(QStringLiteral("lumetra/") + section + QStringLiteral("/fingers"));
    for (int i = 0; i < keys.size(); ++i) {
        KVXNode *finger = fingers->appendChild(keys.at(i));
        finger->appendChild(QStringLiteral("common"))->appendValue(QStringLiteral("Finger"), i);
        KVXNode *sectors = finger->appendChild(QStringLiteral("sectors"));
        sectors->appendValue(QStringLiteral("Area0"), 1);
        sectors->appendValue(QStringLiteral("Name0"), QStringLiteral("Man"));
        sectors->appendValue(QStringLiteral("NameW0"), QStringLiteral("Woman"));
    }
    const QString path = folder + QStringLiteral("/scan.kvx");
    // An empty string reports that the file could not be written.
    return document.save(path) ? path : QString();
}

} // namespace

void TestFingerRecord::loaderKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("children");
    QTest::addColumn<QStringList>("loaded"); // keys in record order
    QTest::addColumn<bool>("complete");
    // The expected records follow this order of keys, left and right in turn.
    const QStringList ten { "L1", "R1", "L2", "R2", "L3", "R3", "L4", "R4", "L5", "R5" };
    QTest::newRow("full scan") << int(ExperimentTypes::FULL_SCAN) << ten << ten << true;
    QStringList withoutR3 = ten;
    withoutR3.removeAll(QStringLiteral("R3"));
    // A missing finger still gets a record at its place, so there are ten, but the load reports
    // that the scan is incomplete.
    QTest::newRow("full scan without R3") << int(ExperimentTypes::FULL_SCAN) << withoutR3 << ten << false;
    // The record order is fixed as left, then right, whatever the order of the nodes, and the
    // extra node is ignored.
    QTest::newRow("stress test") << int(ExperimentTypes::STRESSTEST_SCAN)
                                 << QStringList { "extra", "fingerR", "fingerL" }
                                 << QStringList { "fingerL", "fingerR" } << true;
    // Names without a number come first in alphabetical order, then the numbered ones by value: as
    // plain text finger10 would come before finger2.
    QTest::newRow("one finger by number")
        << int(ExperimentTypes::ONEFINGER_SCAN) << QStringList { "finger10", "finger2", "b", "finger1", "a" }
        << QStringList { "a", "b", "finger1", "finger2", "finger10" } << true;
    // This kind takes no records from the node, and that counts as complete even though fingers
    // are there.
    QTest::newRow("meditation") << int(ExperimentTypes::MEDITATION_SCAN) << ten << QStringList() << true;
}

void TestFingerRecord::loaderKinds()
{
    QFETCH(int, kind);
    QFETCH(QStringList, children);
    QFETCH(QStringList, loaded);
    QFETCH(bool, complete);
    KVXNode fingers;
    // The intensity marks each child with its position plus one, which leaves 0 free to mean that
    // nothing was loaded.
    for (int i = 0; i < children.size(); ++i)
        fingers.appendChild(children.at(i))
            ->appendChild(QStringLiteral("common"))
            ->appendValue(QStringLiteral("Intensity"), i + 1);
    FingerParams loader;
    QCOMPARE(loader.loadFromNode(&fingers, ExperimentTypes::Type(kind), false), complete);
    QCOMPARE(loader.fingers().size(), loaded.size());
    for (int i = 0; i < loaded.size(); ++i) {
        // indexOf() gives -1 for a missing key, which is expected as intensity 0. Without R3, the
        // child L4 is at index 5 and carries 6, yet it must appear as record 6 of the list.
        const int stored = children.indexOf(loaded.at(i));
        QCOMPARE(loader.fingers().at(i)->intensity(), stored < 0 ? 0 : stored + 1);
        QCOMPARE(loader.fingers().at(i)->parent(), &loader);
    }
}

void TestFingerRecord::loaderThroughScanFile()
{
    QTemporaryDir dir;
    const QStringList ten { "L1", "R1", "L2", "R2", "L3", "R3", "L4", "R4", "L5", "R5" };
    for (int sex : { 0, 1 }) {
        const QString path = writeScan(dir.path(), QStringLiteral("energy"), ten, sex);
        QVERIFY(!path.isEmpty());
        DataFile scan;
        // The loader is fetched before the scan is loaded so that the spy is in place; scan.load()
        // then fills this same object.
        FingerParams *loader = scan.fingerParams(false);
        QSignalSpy fingersChanged(loader, &FingerParams::fingersChanged);
        QVERIFY(scan.load(path));
        QVERIFY(loader->loaded());
        // One signal stands for the whole set, not one for each of the ten fingers.
        QCOMPARE(fingersChanged.count(), 1);
        QCOMPARE(loader->fingers().size(), 10);
        QCOMPARE(loader->get(FingerType::FINGER_3R)->sectorNames(),
                 QStringList { sex ? QStringLiteral("Woman") : QStringLiteral("Man") });
        // get() uses the finger number as a position, so FINGER_3R is record 2 and number 10 lies
        // just past the end and gives null.
        QCOMPARE(loader->get(FingerType::FINGER_3R), loader->fingers().at(2));
        QVERIFY(!loader->get(FingerType::Type(10)));
        FingerSector *sector = loader->fingers().at(0)->sectors().first();
        // The sectors must have been adopted by now. Qt wants a child and its parent in the same
        // thread, hence the thread check after it.
        QCOMPARE(sector->parent(), loader->fingers().at(0));
        QCOMPARE(sector->thread(), loader->thread());
    }
}

void TestFingerRecord::loaderMissingPath()
{
    QTemporaryDir dir;
    const QString path = writeScan(dir.path(), QStringLiteral("energy"), { QStringLiteral("L1") }, 0);
    DataFile scan;
    // An incomplete set of fingers does not make the file as a whole fail to load; the loader
    // alone reports it.
    QVERIFY(scan.load(path));
    FingerParams *loader = scan.fingerParams(false);
    // Nine of ten fingers are missing: records stay, the loader is not loaded.
    QVERIFY(!loader->loaded());
    QCOMPARE(loader->fingers().size(), 10);
    QCOMPARE(loader->get(FingerType::FINGER_1R), loader->fingers().at(0));
    // Sets the flag by hand, so that the failing load below has a state to take back and its
    // signal can be seen.
    loader->setLoaded(true);
    QSignalSpy fingersChanged(loader, &FingerParams::fingersChanged);
    QSignalSpy loadedChanged(loader, &ParamsBase::loadedChanged);
    loader->load(QStringLiteral("no/such/path"), ExperimentTypes::FULL_SCAN);
    QVERIFY(loader->fingers().isEmpty());
    QVERIFY(!loader->loaded());
    QCOMPARE(fingersChanged.count(), 0);
    QCOMPARE(loadedChanged.count(), 1);
}

void TestFingerRecord::propertyList()
{
    FingerPropertyList *list = FingerPropertyList::instance();
    // The order matters: the checks below address entries by index, for example 3 for
    // midIntensity, 7 for energyAbs and 8 for energyI.
    const QStringList names { "area",
                              "areaC",
                              "normArea",
                              "midIntensity",
                              "innerArea",
                              "innerNoiseArea",
                              "innerNoiseAreaPercent",
                              "energyAbs",
                              "energyI",
                              "outerFormCoeff",
                              "coeffEntropy",
                              "innerContourLength",
                              "innerContourRadius",
                              "outerContourLength",
                              "outerContourRadius" };
    QCOMPARE(list->items().size(), names.size());
    QCOMPARE(list->propertyNames().size(), names.size());
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(list->items().at(i)->propertyName(), names.at(i));
    QCOMPARE(list->propertyNames().at(3), QStringLiteral("Intensity"));
    QCOMPARE(list->propertyNames().at(7), QStringLiteral("Energy"));
    QCOMPARE(list->propertyNames().at(8), QStringLiteral("Energy (C)"));

    // Colour rules: plain figures have none, the two zone figures follow their zones.
    FingerProperty *plain = list->items().at(0);
    // Transparent stands for no colour rule.
    QCOMPARE(plain->color(1.0), QColor(Qt::transparent));
    QCOMPARE(list->items().at(1)->color(-30.0), getAreaCColor(-30.0));
    QCOMPARE(list->items().at(8)->color(0.9), getEnergyColor(0.9));

    // A language switch rebuilds the entries with new captions; the old ones stay alive with the
    // list, however long the caller that holds one keeps it.
    QPointer<FingerProperty> old(plain);
    QSignalSpy properties(list, &FingerPropertyList::propertiesChanged);
    QSignalSpy propertyNames(list, &FingerPropertyList::propertyNamesChanged);
    PrefixTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Captions are looked up during the rebuild. The translator can therefore be removed right
    // after it, and the new entries keep their xx texts.
    TranslatedTables::rebuild();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(properties.count(), 1);
    QCOMPARE(propertyNames.count(), 1);
    QVERIFY(old);
    QCOMPARE(old->propertyDescription(), QStringLiteral("Area"));
    QVERIFY(list->items().at(0) != old.data());
    QCOMPARE(list->items().size(), names.size());
    QCOMPARE(list->propertyNames().at(0), QStringLiteral("xx Area"));
    QCOMPARE(list->items().at(14)->propertyDescription(), QStringLiteral("xx Outer contour radius"));
    // Carries out pending deleteLater() calls, which processEvents() alone may leave waiting. An
    // old entry scheduled for deletion would vanish here and fail the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QVERIFY(old);
    QCOMPARE(old->propertyName(), QStringLiteral("area"));
    // Both generations are direct children of the list, 15 old and 15 new entries.
    QCOMPARE(list->findChildren<FingerProperty *>(QString(), Qt::FindDirectChildrenOnly).size(),
             2 * names.size());
    // Deleting the list ends the life of its children, and with them the old entry that outlived
    // the rebuild.
    FingerPropertyList::free();
    QVERIFY(!old);
}

void TestFingerRecord::sharedFigures()
{
    // The figures a record and its sectors share: same names, types and order in both, each
    // read-only, each with its caption property.
    const QStringList shared { "innerNoiseArea",
                               "innerNoiseAreaPercent",
                               "intensity",
                               "midIntensity",
                               "normArea",
                               "coeffEntropy",
                               "outerFormCoeff",
                               "innerContourLength",
                               "outerContourLength",
                               "outerContourArea",
                               "innerContourRadius",
                               "outerContourRadius",
                               "energy" };
    const QVector<int> types { QMetaType::Int,    QMetaType::Double, QMetaType::Int,    QMetaType::Double,
                               QMetaType::Double, QMetaType::Double, QMetaType::Double, QMetaType::Double,
                               QMetaType::Double, QMetaType::Int,    QMetaType::Double, QMetaType::Double,
                               QMetaType::Double };
    FingerParam record;
    FingerSector sector;
    for (QObject *object : { static_cast<QObject *>(&record), static_cast<QObject *>(&sector) }) {
        const QMetaObject *meta = object->metaObject();
        const int first = meta->indexOfProperty("innerNoiseArea");
        QVERIFY(first >= 0);
        for (int i = 0; i < shared.size(); ++i) {
            // Figures and captions alternate from the first shared one on, so figure i is at first
            // + 2i and its caption right after it. The last, energy with i = 12, is at first + 24.
            const QMetaProperty figure = meta->property(first + 2 * i);
            const QMetaProperty caption = meta->property(first + 2 * i + 1);
            QCOMPARE(QString::fromLatin1(figure.name()), shared.at(i));
            QCOMPARE(figure.userType(), types.at(i));
            QVERIFY(!figure.isWritable());
            QCOMPARE(QString::fromLatin1(caption.name()), shared.at(i) + QStringLiteral("Description"));
            QVERIFY(caption.isConstant());
            // Read-only: a write by name changes nothing.
            const QVariant before = object->property(figure.name());
            // Writing a declared read-only property by name returns false; the values 7 + i differ
            // from the 0 of a new object, so a write that got through would show.
            QVERIFY(!object->setProperty(figure.name(), 7 + i));
            QCOMPARE(object->property(figure.name()), before);
        }
    }
    // Their place among the sector's other properties is unchanged.
    QStringList names;
    // Starts behind the properties of QObject itself, so that index 0 is the first one the sector
    // declares.
    for (int i = QObject::staticMetaObject.propertyCount(); i < sector.metaObject()->propertyCount(); ++i)
        names.append(QString::fromLatin1(sector.metaObject()->property(i).name()));
    QCOMPARE(names.mid(0, 12),
             (QStringList { "name", "nameDescription", "startAngle", "startAngleDescription", "endAngle",
                            "endAngleDescription", "area", "areaDescription", "areaC", "areaCDescription",
                            "innerArea", "innerAreaDescription" }));
    // Twelve entries come before the shared block and its 13 figures with captions take 26, so the
    // rest starts at 38. Adding a shared figure moves this number.
    QCOMPARE(names.mid(38),
             (QStringList { "energyI", "energyIDescription", "energyAbs", "energyAbsDescription",
                            "startContourIndex", "startContourIndexDescription", "endContourIndex",
                            "endContourIndexDescription" }));
    QCOMPARE(sector.areaC(), sector.energy());
}

void TestFingerRecord::figuresAreReadOnly_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("writable");

    // The figures come from the scan file or the analysis; only a sector's name may be set by name.
    QTest::newRow("finger record") << "FingerParam" << QStringList();
    QTest::newRow("sector") << "FingerSector" << QStringList { QStringLiteral("name") };
    QTest::newRow("capture settings") << "FingerDeviceInfo" << QStringList();
    QTest::newRow("contour") << "Contour" << QStringList();
}

void TestFingerRecord::figuresAreReadOnly()
{
    QFETCH(QString, className);
    QFETCH(QStringList, writable);
    // The data rows carry class names as plain strings, and this map leads from them to the meta
    // objects.
    const QMap<QString, const QMetaObject *> metas {
        { QStringLiteral("FingerParam"), &FingerParam::staticMetaObject },
        { QStringLiteral("FingerSector"), &FingerSector::staticMetaObject },
        { QStringLiteral("FingerDeviceInfo"), &FingerDeviceInfo::staticMetaObject },
        { QStringLiteral("Contour"), &Contour::staticMetaObject },
    };
    const QMetaObject *meta = metas.value(className);
    QVERIFY(meta);
    QStringList found;
    // Starts at the class's own properties; the inherited objectName is writable and would
    // otherwise turn up in each list.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        if (meta->property(i).isWritable())
            found.append(QString::fromLatin1(meta->property(i).name()));
    }
    QCOMPARE(found, writable);
    // Guards against an empty pass: a class that had lost its properties would also have no
    // writable ones.
    QVERIFY(meta->propertyCount() - meta->propertyOffset() > 5);
}

QTEST_MAIN(TestFingerRecord)
#include "tst_fingerrecord.moc"
