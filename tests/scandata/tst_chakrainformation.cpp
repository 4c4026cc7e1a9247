/*
 * Checks the chakra table that the program reaches through ChakraInformation::instance(): its
 * entries and their change signals, the HTML texts made from them and the pictures those texts
 * name. Many of the tests read that one shared table, so a test that installs a translator and
 * reloads it must take the translator out and reload again before its first comparison. A failed
 * QVERIFY or QCOMPARE returns from the slot at once and would leave the table in the wrong
 * language for the tests after it. The expected texts are English, which the table holds when no
 * translator is installed.
 */
#include "chakrainformation.h"
#include "lumetraresources.h"

#include <QPointer>
#include <QQmlListProperty>
#include <QTextEdit>
#include <QTranslator>
#include <QRegularExpression>
#include <QtTest>

// Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
// _data isn't a test itself: it fills the rows, and the slot of the same name without the ending
// then runs once for each row.
class TestChakraInformation : public QObject
{
    Q_OBJECT

private slots:
    void table();
    void entriesNotifyOnChange_data();
    void entriesNotifyOnChange();
    void chakrasList();
    void description_data();
    void description();
    void centerNames_data();
    void centerNames();
    void meaningsOfEachChakra_data();
    void meaningsOfEachChakra();
    void centersLeaveOutTheChakraTexts();
    void outOfRange();
    void smallTable();
    void pictureSuffix_data();
    void pictureSuffix();
    void picturesAreBuiltIn_data();
    void picturesAreBuiltIn();
    void descriptionShowsThePicture();
};

// Spot checks on chosen entries. Positions count from 0 and chakra numbers from 1, so items.at(6)
// is centre 7.
void TestChakraInformation::table()
{
    const QVector<ChakraInfo *> &items = ChakraInformation::instance()->items();
    QCOMPARE(items.size(), 7);
    QCOMPARE(items.at(0)->number(), 1);
    QCOMPARE(items.at(0)->name(), QStringLiteral("Muladhara"));
    QCOMPARE(items.at(6)->nameCenter(), QStringLiteral("Nervous system center 7"));
    QCOMPARE(items.at(0)->color(), QColor(0xD3, 0x11, 0x45));
    QCOMPARE(items.at(4)->altColor(), QColor(20, 147, 227));
    // The centre's text is a field of its own, but for this entry it must equal the chakra's text.
    QCOMPARE(items.at(3)->physicalAspectsCenter(), items.at(3)->physicalAspects());
    // Exactly one of the two feeling fields is filled.
    for (const ChakraInfo *c : items)
        QVERIFY(c->feelings().isEmpty() != c->feelingsOrgan().isEmpty());
    // Entries are readable by property name.
    QCOMPARE(items.at(2)->property("keyWords").toString(),
             QStringLiteral("will, persistence, power, resolution"));
    // The measured values start at zero. QCOMPARE compares doubles with a relative tolerance, so
    // against 0.0 only an exact zero passes.
    QCOMPARE(items.at(2)->property("value").toDouble(), 0.0);
    QCOMPARE(items.at(2)->property("align").toDouble(), 0.0);
}

// One row for each writable property, with a value to write and the caption expected beside it.
// The value must differ from what a new ChakraInfo holds: writing an equal value emits nothing,
// and the test wants one signal.
void TestChakraInformation::entriesNotifyOnChange_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("caption");
    const QString text = QStringLiteral("changed");
    QTest::newRow("number") << QByteArray("number") << QVariant(9) << "Number of chakra";
    QTest::newRow("name") << QByteArray("name") << QVariant(text) << "Name of chakra";
    QTest::newRow("nameCenter") << QByteArray("nameCenter") << QVariant(text) << "Name of center";
    QTest::newRow("colorName") << QByteArray("colorName") << QVariant(text) << "Color";
    QTest::newRow("projection") << QByteArray("projection") << QVariant(text)
                                << "Projection onto physical level";
    QTest::newRow("keyWords") << QByteArray("keyWords") << QVariant(text) << "Key words";
    QTest::newRow("element") << QByteArray("element") << QVariant(text) << "Element";
    QTest::newRow("energy") << QByteArray("energy") << QVariant(text) << "Energy";
    // The two feeling fields share one caption, since an entry fills only one of them.
    QTest::newRow("feelings") << QByteArray("feelings") << QVariant(text) << "Controlled feeling";
    QTest::newRow("feelingsOrgan") << QByteArray("feelingsOrgan") << QVariant(text) << "Controlled feeling";
    QTest::newRow("psychologicalAspects")
        << QByteArray("psychologicalAspects") << QVariant(text) << "Psychological aspects";
    QTest::newRow("physicalAspects") << QByteArray("physicalAspects") << QVariant(text) << "Physical aspects";
    QTest::newRow("physicalAspectsCenter")
        << QByteArray("physicalAspectsCenter") << QVariant(text) << "Physical aspects";
    QTest::newRow("functional") << QByteArray("functional") << QVariant(text) << "Functional manifestations";
    QTest::newRow("effect") << QByteArray("effect") << QVariant(text) << "An effect from working with chakra";
    QTest::newRow("color") << QByteArray("color") << QVariant(QColor(1, 2, 3)) << "Color";
    QTest::newRow("altColor") << QByteArray("altColor") << QVariant(QColor(4, 5, 6)) << "Alternative color";
    QTest::newRow("value") << QByteArray("value") << QVariant(12.5) << "Energy";
    QTest::newRow("align") << QByteArray("align") << QVariant(-3.25) << "Alignment";
}

// Each field is a notifying property: its setter stores the value and emits once, and writing the
// same value again emits nothing. Its caption is a constant translated text beside it.
void TestChakraInformation::entriesNotifyOnChange()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QString, caption);

    // A separate entry, not one from the shared table, so the written values don't reach the other
    // tests.
    ChakraInfo info;
    const QMetaObject *meta = info.metaObject();
    // indexOfProperty() gives -1 for an unknown name and property(-1) is an invalid QMetaProperty,
    // so a misspelt or removed property fails at the next line.
    const QMetaProperty field = meta->property(meta->indexOfProperty(property.constData()));
    QVERIFY(field.isValid());
    QVERIFY(field.isWritable());
    QVERIFY(field.hasNotifySignal());
    // The signal's name is part of the rule: "number" must notify through "numberChanged".
    QCOMPARE(field.notifySignal().name(), property + "Changed");
    // The property is known only by its name here, so the spy is built from the signal's
    // QMetaMethod and not from a member pointer.
    QSignalSpy changed(&info, field.notifySignal());
    QVERIFY(field.write(&info, value));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(field.read(&info), value);
    // The write itself still succeeds with the same value; only the signal must stay out, so the
    // count remains 1.
    QVERIFY(field.write(&info, value));
    QCOMPARE(changed.count(), 1);

    // The caption is found by name as well: for "number" it is the property "numberDescription".
    // Being constant, it needs no signal of its own.
    const QMetaProperty description
        = meta->property(meta->indexOfProperty(QByteArray(property + "Description").constData()));
    QVERIFY(description.isValid());
    QVERIFY(description.isConstant());
    QVERIFY(!description.isWritable());
    QCOMPARE(description.read(&info).toString(), caption);
}

// The table is a list of its seven child objects, readable as a list property; a rebuild makes
// new entries in place of the old, which are gone, and then tells the list's readers.
void TestChakraInformation::chakrasList()
{
    ChakraInformation *table = ChakraInformation::instance();
    const QMetaProperty list = table->metaObject()->property(table->metaObject()->indexOfProperty("chakras"));
    QVERIFY(list.isValid());
    QVERIFY(list.hasNotifySignal());
    QCOMPARE(list.notifySignal().name(), QByteArray("chakrasChanged"));

    // QQmlListProperty holds plain function pointers, which take the list property itself as their
    // first argument.
    QQmlListProperty<ChakraInfo> chakras = table->chakras();
    QCOMPARE(chakras.count(&chakras), 7);
    // A QPointer turns null when its object is destroyed, so these can be asked about the old
    // entries after the rebuild without touching freed memory.
    QVector<QPointer<ChakraInfo>> before;
    for (int i = 0; i < 7; ++i) {
        ChakraInfo *entry = chakras.at(&chakras, i);
        QVERIFY(entry);
        QCOMPARE(entry, table->items().at(i));
        QCOMPARE(entry->parent(), table);
        QCOMPARE(entry->number(), i + 1);
        before.append(entry);
    }
    // Positions just outside 0 to 6 must give null, since a reader of the list may ask for any
    // index.
    QCOMPARE(chakras.at(&chakras, 7), static_cast<ChakraInfo *>(nullptr));
    QCOMPARE(chakras.at(&chakras, -1), static_cast<ChakraInfo *>(nullptr));

    // A reader of the list learns of the new entries by the signal, when the old ones are gone.
    QSignalSpy changed(table, &ChakraInformation::chakrasChanged);
    // The counts are taken inside the signal handler because the order matters: looking after
    // loadItems() returns couldn't tell whether the old entries died before or after the signal.
    int deadAtSignal = 0;
    int entriesAtSignal = 0;
    // Sender and receiver live in the same thread, so the lambda runs directly inside loadItems(),
    // at the moment of the signal.
    const QMetaObject::Connection reader = connect(table, &ChakraInformation::chakrasChanged, this, [&] {
        for (const QPointer<ChakraInfo> &old : before)
            deadAtSignal += old.isNull() ? 1 : 0;
        entriesAtSignal = int(table->items().size());
    });
    table->loadItems();
    // The lambda holds references to local variables, so it is disconnected before the first check
    // that could leave the function and let a later rebuild call it.
    disconnect(reader);
    QCOMPARE(entriesAtSignal, 7);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(deadAtSignal, 7);
    // Counting the children shows that the rebuild neither left old entries under the table nor
    // added a second set.
    QCOMPARE(table->findChildren<ChakraInfo *>(QString(), Qt::FindDirectChildrenOnly).size(), 7);
    for (const QPointer<ChakraInfo> &old : before)
        QVERIFY(old.isNull());
    // The list property was made before the rebuild and must still serve, so it has to read the
    // table's current entries and not a copy.
    QCOMPARE(chakras.count(&chakras), 7);
    QCOMPARE(chakras.at(&chakras, 0)->name(), QStringLiteral("Muladhara"));
}

// The rows take one chakra from each end of the table, with the feeling that its description must
// show.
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
    // The numbers show how each value is written: 12.345 becomes "12.3" with one decimal, while
    // 87.9 becomes "87%", because the alignment is cut to a whole number and not rounded.
    const QString text = ChakraInformation::instance()->getChakraDescriptionStr(index, 12.345, 87.9, false);
    QVERIFY(text.startsWith(QStringLiteral("<b>Number of chakra:</b> %1<br />").arg(index + 1)));
    QVERIFY(text.contains(QStringLiteral("<b>Energy: </b>12.3 ")));
    QVERIFY(text.contains(QStringLiteral("<b>Alignment: </b>87%<br />")));
    // Whichever of the two feeling fields is filled, the caption must appear just once; an empty
    // field mustn't leave a caption without text.
    QCOMPARE(text.count(QStringLiteral("Controlled feeling")), 1);
    QVERIFY(text.contains(QStringLiteral("<b>Controlled feeling:</b> %1<br />").arg(feeling)));
    QVERIFY(text.endsWith(QStringLiteral("<b>An effect from working with chakra:</b> ")
                          + ChakraInformation::instance()->items().at(index)->effect()));
}

// An empty code means English without a translator. The Hungarian pattern puts the number first,
// which shows that the position of the number is up to the language.
void TestChakraInformation::centerNames_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("English") << QString() << QStringLiteral("Nervous system center %1");
    QTest::newRow("Russian") << QStringLiteral("ru") << QString::fromUtf8("Нервный центр %1");
    QTest::newRow("Hungarian") << QStringLiteral("hu") << QString::fromUtf8("%1. idegközpont");
}

void TestChakraInformation::centerNames()
{
    QFETCH(QString, code);
    QFETCH(QString, pattern);
    QStringList expected;
    for (int n = 1; n <= 7; ++n)
        expected.append(pattern.arg(n));

    // The language files are read from ":/lang", a resource path, so this call comes before the
    // load.
    lumetraInitResources();
    QTranslator translator;
    if (!code.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral("lumetra_%1.qm").arg(code), QStringLiteral(":/lang")));
        QCoreApplication::installTranslator(&translator);
    }
    ChakraInformation *info = ChakraInformation::instance();
    // The entries take their texts when they are loaded, so the table is reloaded once the
    // translator is in place.
    info->loadItems();
    // The names are copied out now because the next loadItems() destroys the entries they come
    // from.
    QStringList shown;
    for (const ChakraInfo *c : info->items())
        shown.append(c->nameCenter());
    // Each centre is a text of its own in the language file, so a language may word each one.
    QStringList entries;
    for (int n = 1; n <= 7; ++n) {
        const QByteArray source = QStringLiteral("Nervous system center %1").arg(n).toUtf8();
        // This asks the translator itself, with the English text as the key. For a text it lacks
        // it returns an empty string, so a missing entry shows up here instead of falling back to
        // English.
        entries.append(code.isEmpty() ? QString::fromUtf8(source)
                                      : translator.translate("ChakraInformation", source.constData()));
    }
    // Both steps come before the comparisons, so that a failed row still leaves the table in
    // English for the next test.
    QCoreApplication::removeTranslator(&translator);
    info->loadItems();

    QCOMPARE(shown, expected);
    QCOMPARE(entries, expected);
}

void TestChakraInformation::meaningsOfEachChakra_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("English") << QString();
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("Arabic") << QStringLiteral("ar");
    QTest::newRow("Japanese") << QStringLiteral("jp");
}

// The psychosomatic introduction gives every chakra, in the chakra's colour, its own theme and its
// own meaning of extreme introversion and extraversion, in the chosen language.
void TestChakraInformation::meaningsOfEachChakra()
{
    QFETCH(QString, code);
    lumetraInitResources();
    QTranslator translator;
    if (!code.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral("lumetra_%1.qm").arg(code), QStringLiteral(":/lang")));
        QCoreApplication::installTranslator(&translator);
    }
    ChakraInformation *info = ChakraInformation::instance();
    info->loadItems();
    // The text in the chosen language is taken first; the lambda below then removes the translator
    // and reloads, so its result and the shared table are English from there on.
    const QString text = info->getChakrasDescription(false);
    const QString english = [&] {
        QCoreApplication::removeTranslator(&translator);
        info->loadItems();
        return info->getChakrasDescription(false);
    }();

    // Captures the chakra's digit and its meaning. Neither the heading nor the meaning may hold a
    // "<", so a paragraph with further markup inside wouldn't match and the count of seven below
    // would fail.
    const QRegularExpression paragraph(QStringLiteral("<p><font color=\"[^\"]+\"><b>(\\d)\\. [^<]+</b> ([^<]+)</font></p>"));
    QStringList meanings;
    QStringList englishMeanings;
    for (auto it = paragraph.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The first match must be number 1, the second number 2 and so on, so a paragraph that is
        // missing or out of order is caught at its place.
        QCOMPARE(m.captured(1).toInt(), meanings.size() + 1);
        meanings.append(m.captured(2));
    }
    for (auto it = paragraph.globalMatch(english); it.hasNext();)
        englishMeanings.append(it.next().captured(2));
    QCOMPARE(meanings.size(), 7);
    QCOMPARE(englishMeanings.size(), 7);
    for (int i = 0; i < 7; ++i) {
        // The two labels are looked for only in the English text; in other languages they are
        // translated too.
        QVERIFY2(englishMeanings.at(i).contains(QLatin1String("Extreme introversion: "))
                     && englishMeanings.at(i).contains(QLatin1String("Extreme extraversion: ")),
                 qPrintable(englishMeanings.at(i)));
        // Compares each meaning with those before it, 21 pairs for seven chakras, so that no two
        // chakras share a text.
        for (int j = 0; j < i; ++j)
            QVERIFY2(meanings.at(i) != meanings.at(j), qPrintable(meanings.at(i)));
        // An untranslated text falls back to English, so a meaning equal to the English one would
        // mean that the language lacks it.
        if (!code.isEmpty())
            QVERIFY2(meanings.at(i) != englishMeanings.at(i), qPrintable(meanings.at(i)));
    }
}

void TestChakraInformation::centersLeaveOutTheChakraTexts()
{
    // With true as the last argument the text describes the nervous system centre: position 2 is
    // centre 3, and the chakra's own fields stay out. The alignment of -5.5 becomes "-5%", cut
    // towards zero; rounding down would give -6.
    const QString text = ChakraInformation::instance()->getChakraDescriptionStr(2, 1, -5.5, true);
    QVERIFY(text.startsWith(QStringLiteral("<b>Nervous system center 3</b><br />")));
    // The search is case-sensitive, so a lower-case "color" in the HTML markup doesn't count as
    // the caption "Color".
    for (const char *caption : { "Color", "Projection", "Key words", "Element", "Controlled feeling",
                                 "Functional manifestations", "An effect" })
        QVERIFY2(!text.contains(QLatin1String(caption)), caption);
    QVERIFY(text.contains(QStringLiteral("Physical aspects")));
    QVERIFY(text.contains(QStringLiteral("<b>Alignment: </b>-5%")));
    QVERIFY(!ChakraInformation::instance()->getChakrasDescription(true).isEmpty());
    // This is the first chakra's colour, QColor(0xD3, 0x11, 0x45), written as an HTML colour in
    // lower case.
    QVERIFY(ChakraInformation::instance()->getChakrasDescription(false).contains(QStringLiteral("#d31145")));
}

// The valid positions are 0 to 6; -1 and 7 are the nearest wrong ones. Both text functions answer
// them with an empty string, for chakras and for centres.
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
    // Position 2 is chakra 3, which shows in both the picture's name and the chakra's name. 50.5
    // is cut to "50%", as in the long description.
    const QString text
        = ChakraInformation::instance()->getChakraSmallDescriptionTableStr(2, 4.25, 50.5, false);
    QVERIFY(text.startsWith(QStringLiteral("<table cellspacing=\"2\" cellpadding=\"0\" border=\"0\"><tr>")));
    QVERIFY(text.contains(QStringLiteral("<img src=\":/images/chakra_3.png\"")));
    QVERIFY(text.contains(QStringLiteral("<b>Name of chakra:</b> Manipura</p></td>")));
    QVERIFY(text.endsWith(QStringLiteral("<b>Alignment: </b>50%</p></td></tr></table>")));
}

// A ratio between two picture sizes takes the larger one: 1.25 uses the picture drawn for 1.5, so
// it is scaled down and not up.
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

// The sizes follow from a base of 64 pixels: 64 * 1.5 = 96 and 64 * 2 = 128. The ratio 1.25 gets
// 96 because it uses the 1.5 picture.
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
        // QImage reports a missing or unreadable file only by being null, so this comes before the
        // size and the pixel are read.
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
    // Position 4 is chakra 5. The picture's address is then taken from this same HTML, so the test
    // asks the document for exactly what the table named.
    const QString html = ChakraInformation::instance()->getChakraSmallDescriptionTableStr(4, 3.5, 80, false);
    box.setHtml(html);
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("<img src=\"([^\"]+)\"")).match(html);
    QVERIFY(match.hasMatch());
    const QVariant picture = box.document()->resource(QTextDocument::ImageResource, QUrl(match.captured(1)));
    QVERIFY2(picture.isValid(), qPrintable(match.captured(1)));
    // The document may hand back a decoded image or the raw bytes of the file, so the bytes are
    // decoded when there is no image.
    QImage image = picture.value<QImage>();
    if (image.isNull())
        image.loadFromData(picture.toByteArray());
    QVERIFY2(!image.isNull(), qPrintable(match.captured(1)));
    const QString suffix = ChakraInformation::pictureSuffix(qApp->devicePixelRatio());
    // The width shows that the picture fits the screen the test runs on: 64 without a suffix, 96
    // for "@15x", otherwise 128.
    QCOMPARE(image.width(), suffix.isEmpty() ? 64 : suffix == QLatin1String("@15x") ? 96 : 128);
}

// QTEST_MAIN creates the application object, which the QTextEdit and qApp above need. The moc file
// is included because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestChakraInformation)
#include "tst_chakrainformation.moc"
