/*
 * Checks a named tree that reads and writes XML, the builder that packs sample text into base64
 * binary plots, and the reader of image index, ellipse and device settings from one text. Each
 * test builds its own input, so no state passes between tests. Table-driven tests take their rows
 * from the matching _data slot, by column name. Packed plots are decoded here byte by byte, which
 * pins the stored format itself and not just a round trip.
 */
#include "adddata.h"
#include "environmentseries.h"
#include "scannode.h"

#include <QtTest>

#include <memory>

// Because Q_OBJECT sits in a .cpp file, the moc output has to be included at the bottom, or the
// meta-object code is missing at link time.
class TestScanNode : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds tests as private slots. A slot with a _data partner runs once per row, and the
    // _data slot is not run as a test itself.
    void writeAndParse();
    void resolve_data();
    void resolve();
    void malformedXml_data();
    void malformedXml();
    void nestingDepth_data();
    void nestingDepth();
    void deepTreeIsDestroyedWithoutRecursion();
    void series();
    void seriesTimesPast2038_data();
    void seriesTimesPast2038();
    void seriesRejects_data();
    void seriesRejects();
    void addData();
};

void TestScanNode::writeAndParse()
{
    ScanNode root(QStringLiteral("lumetra"));
    root.setValue(QStringLiteral("version"), 1);
    ScanNode &info = root.child(QStringLiteral("expinfo"));
    // Covers the five characters XML reserves, plus newline, tab and carriage return. An XML
    // parser turns raw line breaks and tabs inside an attribute into spaces, so these survive only
    // as character references.
    const QString tricky = QStringLiteral("a&b \"q\" 'x' <y>\nline2\ttab\r");
    info.setValue(QStringLiteral("comments"), tricky);
    // The leading zeros show that a text value is not turned into a number on the way.
    info.setValue(QStringLiteral("name"), QStringLiteral("007"));
    root.child(QStringLiteral("energy"))
        .child(QStringLiteral("params"))
        .setValue(QStringLiteral("Energy"), 42.5);
    const QString xml = root.toXml();
    QVERIFY(xml.startsWith(QLatin1String("<lumetra>")));
    QVERIFY(xml.trimmed().endsWith(QLatin1String("</lumetra>")));
    QVERIFY(!xml.contains(QLatin1Char('\t')));
    QVERIFY(xml.contains(QLatin1String("&#10;")));

    ScanNode back;
    QVERIFY(ScanNode::parse(xml, &back));
    QCOMPARE(back.findChild(QStringLiteral("expinfo"))->value(QStringLiteral("comments")), tricky);
    QCOMPARE(back.findChild(QStringLiteral("expinfo"))->value(QStringLiteral("name")), QStringLiteral("007"));
    // Writing the parsed tree again must give identical text, so element order and number
    // formatting have to survive too.
    QCOMPARE(back.toXml(), xml);
}

void TestScanNode::resolve_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("value");
    QTest::newRow("full scan energy") << QStringLiteral("//*/params/common/Energy") << QStringLiteral("1");
    QTest::newRow("chakras") << QStringLiteral("//*/chakras/common/Asymmetry0") << QStringLiteral("3");
    QTest::newRow("relative") << QStringLiteral("energy/params/common/Stress") << QStringLiteral("2");
    // A null QString marks a path that must not resolve. An empty literal is not null and would
    // mean a match with an empty value.
    QTest::newRow("unknown") << QStringLiteral("//*/params/common/Nothing") << QString();
}

void TestScanNode::resolve()
{
    QFETCH(QString, path);
    QFETCH(QString, value);
    ScanNode root(QStringLiteral("result"));
    ScanNode &energy = root.child(QStringLiteral("energy"));
    energy.child(QStringLiteral("params"))
        .child(QStringLiteral("common"))
        .setValue(QStringLiteral("Energy"), QStringLiteral("1"));
    energy.child(QStringLiteral("params"))
        .child(QStringLiteral("common"))
        .setValue(QStringLiteral("Stress"), QStringLiteral("2"));
    energy.child(QStringLiteral("chakras"))
        .child(QStringLiteral("common"))
        .setValue(QStringLiteral("Asymmetry0"), QStringLiteral("3"));
    // A deeper match must not win over the shallower one.
    energy.child(QStringLiteral("fingers"))
        .child(QStringLiteral("R1"))
        .child(QStringLiteral("params"))
        .child(QStringLiteral("common"))
        .setValue(QStringLiteral("Energy"), QStringLiteral("99"));
    QString got;
    // The return value alone tells found from not found; the output is compared only after a hit.
    QCOMPARE(root.resolve(path, &got), !value.isNull());
    if (!value.isNull())
        QCOMPARE(got, value);
}

void TestScanNode::malformedXml_data()
{
    QTest::addColumn<QString>("xml");
    QTest::newRow("empty") << QString();
    // The inner element is closed but the root never is.
    QTest::newRow("truncated") << QStringLiteral("<lumetra><a value=\"1\"/>");
    QTest::newRow("two roots") << QStringLiteral("<a></a><b></b>");
    // This is well-formed XML, yet refused: a value element needs an enclosing node to hold it.
    QTest::newRow("value at top") << QStringLiteral("<a value=\"1\"/>");
}

void TestScanNode::malformedXml()
{
    QFETCH(QString, xml);
    ScanNode node;
    QVERIFY(!ScanNode::parse(xml, &node));
}

void TestScanNode::nestingDepth_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("real file") << 6 << true;
    QTest::newRow("far above real") << 64 << true;
    // The cast yields a plain int, matching the column type that the row data is checked against.
    QTest::newRow("limit") << int(ScanNode::maxDepth) << true;
    QTest::newRow("one too deep") << ScanNode::maxDepth + 1 << false;
    QTest::newRow("very deep") << 5000 << false;
}

void TestScanNode::nestingDepth()
{
    QFETCH(int, depth);
    QFETCH(bool, accepted);
    QString xml;
    for (int i = 0; i < depth; ++i)
        xml += QStringLiteral("<n>");
    for (int i = 0; i < depth; ++i)
        xml += QStringLiteral("</n>");
    // The starting name makes any change by a failed parse visible.
    ScanNode node(QStringLiteral("before"));
    QCOMPARE(ScanNode::parse(xml, &node), accepted);
    if (!accepted) {
        // a refused text leaves the node as it was
        QCOMPARE(node.name(), QStringLiteral("before"));
        QVERIFY(node.children().empty());
        return;
    }
    // The root counts as level one: for depth 3 the loop steps down twice and ends at 3.
    int levels = 1;
    for (const ScanNode *n = &node; !n->children().empty(); n = &n->children().front())
        ++levels;
    QCOMPARE(levels, depth);
}

void TestScanNode::deepTreeIsDestroyedWithoutRecursion()
{
    // Far deeper than any stack holds frames for; destroying it must not recurse once per level.
    auto root = std::make_unique<ScanNode>(QStringLiteral("root"));
    ScanNode *node = root.get();
    for (int i = 0; i < 300000; ++i)
        node = &node->child(QStringLiteral("n"));
    node->setValue(QStringLiteral("leaf"), 1);
    // The tree is destroyed here. Running out of stack would end the process, so reaching the next
    // line is the real result.
    root.reset();
    QVERIFY(!root);
}

void TestScanNode::series()
{
    ScanNode section;
    qint64 first = 0, last = 0;
    // Records follow a marker and hold time;value;value. An lbl record names a point by zero-based
    // index, so this label belongs to the sample at time 100.
    const QString data = QStringLiteral(
        "!expdatasplitter!100;5;1.5!expdatasplitter!lbl;0;a;b!expdatasplitter!101;6;1.23457e+06");
    QVERIFY(EnvironmentSeries::build(1, data, &section, &first, &last));
    QCOMPARE(section.name(), QStringLiteral("plotdata"));
    QCOMPARE(first, qint64(100));
    QCOMPARE(last, qint64(101));
    QVERIFY(!section.hasValue(QStringLiteral("plotm")));
    const QByteArray bytes = QByteArray::fromBase64(section.value(QStringLiteral("plots")).toLatin1());
    // Layout is a 32-bit count, then per point a double, a label byte length, the label in UTF-16
    // and a 32-bit time. Here that is 4 + 22 + 16 = 42 bytes.
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::BigEndian);
    qint32 count = 0;
    in >> count;
    QCOMPARE(count, 2);
    double value = 0;
    quint32 labelBytes = 0;
    in >> value >> labelBytes;
    QCOMPARE(value, 5.0);
    QCOMPARE(labelBytes, quint32(6)); // "a;b" in UTF-16: the label is everything after the second ';'
    QByteArray label(6, '\0');
    // The length was already consumed above, so the label is read raw, without another length
    // prefix.
    in.readRawData(label.data(), 6);
    QCOMPARE(label, QByteArray("\0a\0;\0b", 6));
    qint32 time = 0;
    in >> time;
    QCOMPARE(time, 100);
    in >> value >> labelBytes >> time;
    // All ones is how QDataStream writes a null QString: no label, and no label bytes before the
    // time.
    QCOMPARE(labelBytes, 0xffffffffu);
    QCOMPARE(time, 101);

    // Kind 6 records carry a fourth field, which fills plotm.
    QVERIFY(EnvironmentSeries::build(6, QStringLiteral("!expdatasplitter!1;2;3;0.5"), &section));
    QCOMPARE(section.name(), QStringLiteral("meddata"));
    QVERIFY(section.hasValue(QStringLiteral("plotm")));
    // An empty series is still a count: four zero bytes, which base64 writes as AAAAAA==.
    QCOMPARE(EnvironmentSeries::encode({}), QStringLiteral("AAAAAA=="));
}

// The recorder writes sample times as unsigned 32-bit seconds; a recording that runs past
// 2038-01-19 03:14:07 UTC is taken whole, for uploads (kind 1) and meditation edits (kind 6).
void TestScanNode::seriesTimesPast2038_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("data");
    // The times are the largest signed 32-bit value, the one after it, and the largest unsigned
    // one.
    QTest::newRow("environment") << 1
                                 << QStringLiteral("!expdatasplitter!2147483647;5;1.5!expdatasplitter!2147483648;6;2"
                                                   "!expdatasplitter!4294967295;7;3");
    QTest::newRow("meditation") << 6
                                << QStringLiteral("!expdatasplitter!2147483647;5;1.5;0.1!expdatasplitter!"
                                                  "2147483648;6;2;0.2!expdatasplitter!4294967295;7;3;0.3");
}

void TestScanNode::seriesTimesPast2038()
{
    QFETCH(int, kind);
    QFETCH(QString, data);
    ScanNode section;
    qint64 first = 0, last = 0;
    QVERIFY(EnvironmentSeries::build(kind, data, &section, &first, &last));
    // The bounds are 64-bit, so times above 2147483647 must not come back negative.
    QCOMPARE(first, qint64(2147483647));
    QCOMPARE(last, qint64(4294967295));
    const QStringList names = kind == 6
        ? QStringList { QStringLiteral("plots"), QStringLiteral("plote"), QStringLiteral("plotm") }
        : QStringList { QStringLiteral("plots"), QStringLiteral("plote") };
    for (const QString &name : names) {
        const QByteArray bytes = QByteArray::fromBase64(section.value(name).toLatin1());
        QDataStream in(bytes);
        quint32 count = 0;
        in >> count;
        QCOMPARE(count, 3u);
        QList<quint32> times;
        for (quint32 i = 0; i < count; ++i) {
            double value = 0;
            quint32 labelBytes = 0;
            quint32 time = 0;
            in >> value >> labelBytes >> time;
            times.append(time);
        }
        // Reading past the end sets the status, and leftover bytes fail atEnd. Together they fix
        // the size at 4 + 3 * 16 = 52 bytes, as no point has a label.
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
        // The extra parentheses keep the commas in the braces from splitting the macro arguments.
        QCOMPARE(times, (QList<quint32> { 0x7fffffffu, 0x80000000u, 0xffffffffu }));
    }
}

void TestScanNode::seriesRejects_data()
{
    QTest::addColumn<QString>("data");
    QTest::newRow("empty") << QString();
    QTest::newRow("two fields") << QStringLiteral("!expdatasplitter!1;2");
    QTest::newRow("text value") << QStringLiteral("!expdatasplitter!1;x;2");
    // Only index 0 exists, so a label for point 4 refuses the whole text.
    QTest::newRow("label past end") << QStringLiteral("!expdatasplitter!1;2;3!expdatasplitter!lbl;4;x");
    QTest::newRow("negative time") << QStringLiteral("!expdatasplitter!-1;2;3");
    // 4294967296 is one more than 32 bits can hold and would wrap to 0.
    QTest::newRow("time past 32 bits") << QStringLiteral("!expdatasplitter!4294967296;2;3");
}

void TestScanNode::seriesRejects()
{
    QFETCH(QString, data);
    ScanNode section;
    QVERIFY(!EnvironmentSeries::build(1, data, &section));
}

void TestScanNode::addData()
{
    const QString text = QStringLiteral("12ellipse{1.000000|2.000000|3.000000|4.000000|0.500000}"
                                        "device{type=LUMETRA2|chipid=%cid%ABC|gain=5|voltage=70|bad name=1}");
    QCOMPARE(AddData::imageIndex(text), 12);
    // Without leading digits the index is -1, which keeps it apart from a real index 0.
    QCOMPARE(AddData::imageIndex(QStringLiteral("device{}")), -1);
    QCOMPARE(AddData::ellipse(text), QStringLiteral("1.000000|2.000000|3.000000|4.000000|0.500000"));
    // One field that is not a number discards the whole ellipse, not just that field.
    QCOMPARE(AddData::ellipse(QStringLiteral("ellipse{1|2|x|4|5}")), QString());
    const ScanNode device = AddData::deviceNode(text);
    QCOMPARE(device.value(QStringLiteral("type")), QStringLiteral("LUMETRA2"));
    // The %cid% marker passes through unchanged.
    QCOMPARE(device.value(QStringLiteral("chipid")), QStringLiteral("%cid%ABC"));
    // For type LUMETRA2 the voltage is stored under energy; the LUMETRA3 text below, with the same
    // voltage, gets no energy.
    QCOMPARE(device.value(QStringLiteral("energy")), QStringLiteral("70"));
    // A key with a space is dropped; XML element names cannot contain one.
    QVERIFY(!device.hasValue(QStringLiteral("bad name")));
    QVERIFY(!AddData::deviceNode(QStringLiteral("device{type=LUMETRA3|voltage=70}"))
                 .hasValue(QStringLiteral("energy")));
}

// Runs with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestScanNode)
#include "tst_scannode.moc"
