#include "chakrainformation.h"
#include "lumetraresources.h"

#include <QTextEdit>
#include <QtTest>

class TestChakraInformation : public QObject
{
    Q_OBJECT

private slots:
    void table();
    void description_data();
    void description();
    void centersLeaveOutTheChakraTexts();
    void outOfRange();
    void smallTable();
    void pictureSuffix_data();
    void pictureSuffix();
    void picturesAreBuiltIn_data();
    void picturesAreBuiltIn();
    void descriptionShowsThePicture();
};

void TestChakraInformation::table()
{
    const QVector<ChakraInfo> &items = ChakraInformation::instance()->items();
    QCOMPARE(items.size(), 7);
    QCOMPARE(items.at(0).number, 1);
    QCOMPARE(items.at(0).name, QStringLiteral("Muladhara"));
    QCOMPARE(items.at(6).nameCenter, QStringLiteral("Nervous system center 7"));
    QCOMPARE(items.at(0).color, QColor(0xD3, 0x11, 0x45));
    QCOMPARE(items.at(4).altColor, QColor(20, 147, 227));
    QCOMPARE(items.at(3).physicalAspectsCenter, items.at(3).physicalAspects);
    // Exactly one of the two feeling fields is filled.
    for (const ChakraInfo &c : items)
        QVERIFY(c.feelings.isEmpty() != c.feelingsOrgan.isEmpty());
    QCOMPARE(ChakraInfo::description(QStringLiteral("align")), QStringLiteral("Alignment"));
    // Entries are readable by property name.
    QCOMPARE(ChakraInfo::staticMetaObject.property(ChakraInfo::staticMetaObject.indexOfProperty("keyWords"))
                 .readOnGadget(&items.at(2))
                 .toString(),
             QStringLiteral("will, persistence, power, resolution"));
}

void TestChakraInformation::description_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("feeling");
    QTest::newRow("chakra 1") << 0 << "sense of smell";
    QTest::newRow("chakra 6") << 5 << "intuition";
}

void TestChakraInformation::description()
{
    QFETCH(int, index);
    QFETCH(QString, feeling);
    const QString text = ChakraInformation::instance()->getChakraDescriptionStr(index, 12.345, 87.9, false);
    QVERIFY(text.startsWith(QStringLiteral("<b>Number of chakra:</b> %1<br />").arg(index + 1)));
    QVERIFY(text.contains(QStringLiteral("<b>Energy: </b>12.3 ")));
    QVERIFY(text.contains(QStringLiteral("<b>Alignment: </b>87%<br />")));
    QCOMPARE(text.count(QStringLiteral("Controlled feeling")), 1);
    QVERIFY(text.contains(QStringLiteral("<b>Controlled feeling:</b> %1<br />").arg(feeling)));
    QVERIFY(text.endsWith(QStringLiteral("<b>An effect from working with chakra:</b> ")
                          + ChakraInformation::instance()->items().at(index).effect));
}

void TestChakraInformation::centersLeaveOutTheChakraTexts()
{
    const QString text = ChakraInformation::instance()->getChakraDescriptionStr(2, 1, -5.5, true);
    QVERIFY(text.startsWith(QStringLiteral("<b>Nervous system center 3</b><br />")));
    for (const char *caption : { "Color", "Projection", "Key words", "Element", "Controlled feeling",
                                 "Functional manifestations", "An effect" })
        QVERIFY2(!text.contains(QLatin1String(caption)), caption);
    QVERIFY(text.contains(QStringLiteral("Physical aspects")));
    QVERIFY(text.contains(QStringLiteral("<b>Alignment: </b>-5%")));
    QVERIFY(!ChakraInformation::instance()->getChakrasDescription(true).isEmpty());
    QVERIFY(ChakraInformation::instance()->getChakrasDescription(false).contains(QStringLiteral("#d31145")));
}

void TestChakraInformation::outOfRange()
{
    ChakraInformation *info = ChakraInformation::instance();
    QCOMPARE(info->getChakraDescriptionStr(7, 1, 1, false), QString());
    QCOMPARE(info->getChakraDescriptionStr(-1, 1, 1, false), QString());
    QCOMPARE(info->getChakraSmallDescriptionTableStr(-1, 1, 1, false), QString());
    QCOMPARE(info->getChakraSmallDescriptionTableStr(7, 1, 1, true), QString());
}

void TestChakraInformation::smallTable()
{
    const QString text
        = ChakraInformation::instance()->getChakraSmallDescriptionTableStr(2, 4.25, 50.5, false);
    QVERIFY(text.startsWith(QStringLiteral("<table cellspacing=\"2\" cellpadding=\"0\" border=\"0\"><tr>")));
    QVERIFY(text.contains(QStringLiteral("<img src=\":/images/chakra_3.png\"")));
    QVERIFY(text.contains(QStringLiteral("<b>Name of chakra:</b> Manipura</p></td>")));
    QVERIFY(text.endsWith(QStringLiteral("<b>Alignment: </b>50%</p></td></tr></table>")));
}

void TestChakraInformation::pictureSuffix_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("1") << qreal(1.0) << "";
    QTest::newRow("1.25") << qreal(1.25) << "@15x";
    QTest::newRow("1.5") << qreal(1.5) << "@15x";
    QTest::newRow("2") << qreal(2.0) << "@2x";
}

void TestChakraInformation::pictureSuffix()
{
    QFETCH(qreal, ratio);
    QFETCH(QString, suffix);
    QCOMPARE(ChakraInformation::pictureSuffix(ratio), suffix);
}

void TestChakraInformation::picturesAreBuiltIn_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("pixels");
    QTest::newRow("1") << qreal(1.0) << 64;
    QTest::newRow("1.25") << qreal(1.25) << 96;
    QTest::newRow("2") << qreal(2.0) << 128;
}

// Every picture name the small table can give, whatever the screen, is a picture of the program's.
void TestChakraInformation::picturesAreBuiltIn()
{
    QFETCH(qreal, ratio);
    QFETCH(int, pixels);
    lumetraInitResources();
    for (int number = 1; number <= 7; ++number) {
        const QString name = QStringLiteral(":/images/chakra_%1%2.png")
                                 .arg(number)
                                 .arg(ChakraInformation::pictureSuffix(ratio));
        const QImage picture(name);
        QVERIFY2(!picture.isNull(), qPrintable(name));
        QCOMPARE(picture.size(), QSize(pixels, pixels));
        // Drawn, not blank: the middle of the symbol is opaque.
        QCOMPARE(qAlpha(picture.pixel(pixels / 2, pixels / 2)), 255);
    }
}

// The description box beside the chakra chart is a plain text edit: it finds the picture the table
// names among the resources (no empty stand-in in its place).
void TestChakraInformation::descriptionShowsThePicture()
{
    lumetraInitResources();
    QTextEdit box;
    box.setReadOnly(true);
    box.resize(400, 120);
    const QString html = ChakraInformation::instance()->getChakraSmallDescriptionTableStr(4, 3.5, 80, false);
    box.setHtml(html);
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("<img src=\"([^\"]+)\"")).match(html);
    QVERIFY(match.hasMatch());
    const QVariant picture = box.document()->resource(QTextDocument::ImageResource, QUrl(match.captured(1)));
    QVERIFY2(picture.isValid(), qPrintable(match.captured(1)));
    QImage image = picture.value<QImage>();
    if (image.isNull())
        image.loadFromData(picture.toByteArray());
    QVERIFY2(!image.isNull(), qPrintable(match.captured(1)));
    const QString suffix = ChakraInformation::pictureSuffix(qApp->devicePixelRatio());
    QCOMPARE(image.width(), suffix.isEmpty() ? 64 : suffix == QLatin1String("@15x") ? 96 : 128);
}

QTEST_MAIN(TestChakraInformation)
#include "tst_chakrainformation.moc"
