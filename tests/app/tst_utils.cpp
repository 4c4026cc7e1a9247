/*
 * Pins the exact results of free helper functions for text, HTML, times, numbers, files and
 * folders, many of them as tables of input and expected output. A function ending in _data fills
 * the rows that the test of the same name fetches by column name, so names and types have to agree
 * between the two. The file tests build their own temporary folders, so they share nothing and
 * need no order. The time tests expect the process to run in UTC. The last two tests check that
 * the waiting helpers let events through.
 */
#include "outsidetext.h"
#include "utils.h"

#include <QtTest>

#include <atomic>

#include <QTranslator>

#include <QTextDocument>

// A test with a matching _data slot runs once for each row, the others run once. There are no
// fields, so whatever a test needs is built inside it.
class TestUtils : public QObject
{
    Q_OBJECT
private slots:
    void md5Hash_data();
    void md5Hash();
    void xorChecksum();
    void htmlEscape_data();
    void htmlEscape();
    void htmlBody_data();
    void htmlBody();
    void outsideTextShownAsText_data();
    void outsideTextShownAsText();
    void email_data();
    void email();
    void timeTexts_data();
    void timeTexts();
    void expTimes();
    void timeZoneOffset();
    void monthNames();
    void energyTexts_data();
    void energyTexts();
    void precision_data();
    void precision();
    void normalize_data();
    void normalize();
    void groups_data();
    void groups();
    void sanitize_data();
    void sanitize();
    void joinInside_data();
    void joinInside();
    void fileRoundTrips();
    void unreadableFiles();
    void suitableFileName();
    void listingAndExclusion();
    void listingChoosesAsTheNameFilter_data();
    void listingChoosesAsTheNameFilter();
    void clearBySize();
    void clearByDate();
    void copyTree();
    void copyOntoItselfRefused_data();
    void copyOntoItselfRefused();
    void iniAsMarkup();
    void waitTimeProcessesEvents_data();
    void waitTimeProcessesEvents();
    void processEventsAndSleepTakesOneTurn();
};

void TestUtils::md5Hash_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hash");
    QTest::newRow("empty") << QString() << "d41d8cd98f00b204e9800998ecf8427e";
    QTest::newRow("abc") << "abc"
                         << "900150983cd24fb0d6963f7d28e17f72";
    // The length 7 is given so that the string really contains the zero character. The expected
    // hash is that of "abc", so nothing after the zero may count.
    QTest::newRow("stops at zero") << QString::fromLatin1("abc\0def", 7)
                                   << "900150983cd24fb0d6963f7d28e17f72";
    // In UTF-8 this letter is the two bytes C3 A9. Hashing its single Latin-1 byte E9 instead
    // would fail the row.
    QTest::newRow("utf-8 bytes") << QString::fromUtf8(
        "é") << QString::fromLatin1(QCryptographicHash::hash("\xc3\xa9", QCryptographicHash::Md5).toHex());
}

void TestUtils::md5Hash()
{
    QFETCH(QString, text);
    QFETCH(QString, hash);
    QCOMPARE(md5(text), hash);
}

void TestUtils::xorChecksum()
{
    const quint8 bytes[] = { 0x01, 0x02, 0x04, 0x80, 0xFF };
    // Step by step: 01, 02 and 04 give 07, with 80 that becomes 87, and with FF it ends at 78.
    QCOMPARE(computeXorChecksum(bytes, 5), quint8(0x01 ^ 0x02 ^ 0x04 ^ 0x80 ^ 0xFF));
    // A length of zero gives 0, the neutral value of XOR. The length 2 below gives 01 ^ 02 = 03
    // from the same array, so the length alone sets the end.
    QCOMPARE(computeXorChecksum(bytes, 0), quint8(0));
    QCOMPARE(computeXorChecksum(bytes, 2), quint8(0x03));
}

void TestUtils::htmlEscape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("layout");
    QTest::addColumn<QString>("expected");
    QTest::newRow("specials") << "a<b>&\"c'" << false << "a&lt;b&gt;&amp;&quot;c&#039;";
    // The ampersand of an existing entity is escaped like any other, so a text must pass through
    // the function once only.
    QTest::newRow("entity escaped again") << "&lt;" << false << "&amp;lt;";
    QTest::newRow("blank kept without layout") << "a b\n" << false << "a b\n";
    // Layout mode keeps what HTML would collapse: a blank becomes &nbsp;, a tab four of them, and
    // a line feed stays but gets a <br /> in front.
    QTest::newRow("layout blank") << "two words" << true << "two&nbsp;words";
    QTest::newRow("layout line feed") << "a\nb" << true << "a<br />\nb";
    QTest::newRow("layout tab") << "\tx" << true << "&nbsp;&nbsp;&nbsp;&nbsp;x";
}

void TestUtils::htmlEscape()
{
    QFETCH(QString, text);
    QFETCH(bool, layout);
    QFETCH(QString, expected);
    QCOMPARE(htmlSpecialChars(text, layout), expected);
}

void TestUtils::htmlBody_data()
{
    QTest::addColumn<QString>("html");
    // 0 asks for the markup uncut. A positive limit first reduces it to plain text and then counts
    // characters.
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no body tag") << "  <p>x</p> " << 0 << "<p>x</p>";
    QTest::newRow("body with attributes")
        << "<html><body class=\"a\"> <b>in</b> </body></html>" << 0 << "<b>in</b>";
    // The content reaches to the last closing tag, so an earlier </body> stays in the result.
    QTest::newRow("last closing tag") << "<body>a</body>b</body>c" << 0 << "a</body>b";
    // A body tag that is never closed cannot be skipped, so the result starts at the tag itself,
    // and the "x" before it is dropped.
    QTest::newRow("unclosed body tag") << "x<body" << 0 << "<body";
    QTest::newRow("cut to plain text") << "<body><p>Hello wonderful world</p></body>" << 10 << "Hello wond";
    // The first six characters are "Hello" and a blank. Trimming comes after the cut, so the
    // result can be shorter than the limit.
    QTest::newRow("cut then trimmed") << "<p>Hello     world</p>" << 6 << "Hello";
}

void TestUtils::htmlBody()
{
    QFETCH(QString, html);
    QFETCH(int, maxLength);
    QFETCH(QString, expected);
    QCOMPARE(cutHtmlBody(html, maxLength), expected);
}

void TestUtils::outsideTextShownAsText_data()
{
    QTest::addColumn<QString>("text");
    // Complete tags next to a lone < and a bare &, so a mistake with either tags or entities shows
    // up.
    const QString markup = "<h1>BIG</h1>pulse <60 & a<b>c</b>";
    QTest::newRow("markup") << markup;
    // Text that already looks escaped. Decoded once too often, it would turn into a tag and vanish
    // from the display.
    QTest::newRow("escaped tag") << "&lt;img src=x&gt;";
    QTest::newRow("plain") << "pulse 60";
    QTest::newRow("quotes and line feed") << "say \"hi\" <br>\nit's <b>";
}

// Whatever the text looks like, the rich text made from it shows exactly its characters.
void TestUtils::outsideTextShownAsText()
{
    QFETCH(QString, text);
    QTextDocument document;
    // QTextDocument acts as the judge: the markup itself is left open, but what Qt displays from
    // it has to equal the input.
    document.setHtml(plainTextToHtml(text));
    QCOMPARE(document.toPlainText(), text);
    // The blanks and the line feed added around the text have to go, while a line feed inside it
    // stays.
    QCOMPARE(noteToPlainText(QStringLiteral("  ") + text + QStringLiteral("\n")), text);
    document.setHtml(noteToHtml(text));
    QCOMPARE(document.toPlainText(), text);
    // A tooltip is rich text only when it looks like it, as Qt decides when showing it.
    const QString tip = plainForAutoText(text);
    if (Qt::mightBeRichText(tip))
        document.setHtml(tip);
    else
        document.setPlainText(tip);
    QCOMPARE(document.toPlainText(), text);
    // Holds in both directions: text that Qt would take for markup has to be changed, and other
    // text has to come back untouched.
    QCOMPARE(tip == text, !Qt::mightBeRichText(text));
    // A note written in the scan list's rich-text editor is its text.
    QTextDocument edited;
    edited.setPlainText(text);
    // toHtml() writes a whole document with a head and styles, so the body is cut out before the
    // note is turned back into text.
    QCOMPARE(noteToPlainText(cutHtmlBody(edited.toHtml())), text.trimmed());
    // The limit counts characters of the shown text, not of the markup: "pulse 60" with 5 gives
    // "pulse".
    QCOMPARE(noteToPlainText(cutHtmlBody(edited.toHtml()), 5), text.left(5).trimmed());
}

void TestUtils::email_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    // An address anywhere in the text is enough; the text need not consist of it alone.
    QTest::newRow("inside sentence") << "Write to Anna.B@example.org today" << true;
    QTest::newRow("upper case") << "X@Y.COM" << true;
    QTest::newRow("no dot after at") << "anna@localhost" << false;
    // The suffix runs from a to q, which is 17 letters. The next row stops at p, the 16th, and is
    // accepted, so the two rows enclose the limit.
    QTest::newRow("17 letter suffix") << "a@b.abcdefghijklmnopq" << false;
    QTest::newRow("16 letter suffix") << "a@b.abcdefghijklmnop" << true;
    QTest::newRow("empty") << "" << false;
}

void TestUtils::email()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(isEmail(text), expected);
}

void TestUtils::timeTexts_data()
{
    QTest::addColumn<quint64>("seconds");
    QTest::addColumn<bool>("withSeconds");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << quint64(0) << false << "00:00";
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Without seconds the 5 is dropped.
    QTest::newRow("3725") << quint64(3725) << false << "01:02";
    QTest::newRow("3725 with seconds") << quint64(3725) << true << "01:02:05";
    // Hours neither wrap at 24 nor stop at two digits: 360000 / 3600 = 100.
    QTest::newRow("100 hours") << quint64(360000) << true << "100:00:00";
    // Above 4294967296, so a 32-bit value would wrap. 1388888 full hours leave 3200 seconds, which
    // is 53 minutes and a dropped rest of 20 seconds.
    QTest::newRow("beyond 32 bits") << quint64(5000000000ULL) << false << "1388888:53";
}

void TestUtils::timeTexts()
{
    QFETCH(quint64, seconds);
    QFETCH(bool, withSeconds);
    QFETCH(QString, expected);
    QCOMPARE(secondsToTimeString(seconds, withSeconds), expected);
}

void TestUtils::expTimes()
{
    // CTest runs us in UTC.
    QCOMPARE(formatExpTimes(86400 + 3600 + 120 + 3, 0, false), QStringLiteral("1970-01-02 01:02"));
    // The first number counts seconds since 1970: one day, one hour, two minutes and three
    // seconds. The second is a duration, 65 seconds shown as 00:01:05. The calls around this one
    // pass 0 and false and get neither seconds nor brackets.
    QCOMPARE(formatExpTimes(86400 + 3600 + 120 + 3, 65, true),
             QStringLiteral("1970-01-02 01:02:03 (00:01:05)"));
    // Larger than 2147483647, so the time must not pass through a signed 32-bit number on its way.
    QCOMPARE(formatExpTimes(4102444800LL, 0, false), QStringLiteral("2100-01-01 00:00"));
}

void TestUtils::timeZoneOffset()
{
    // Skipped instead of failed, because in another zone the right answer depends on the machine.
    if (qgetenv("TZ") != "UTC")
        QSKIP("needs TZ=UTC");
    QCOMPARE(getLocalTimeZoneOffset(), QStringLiteral("+00:00"));
}

void TestUtils::monthNames()
{
    // Months count from 0, so 11 is December. 12 and -1 both lie outside and give an empty text.
    QCOMPARE(getMonthName(0), QStringLiteral("Jan"));
    QCOMPARE(getMonthName(11), QStringLiteral("Dec"));
    QVERIFY(getMonthName(12).isEmpty());
    QVERIFY(getMonthName(-1).isEmpty());
}

void TestUtils::energyTexts_data()
{
    QTest::addColumn<double>("energy");
    QTest::addColumn<bool>("asInteger");
    QTest::addColumn<bool>("rich");
    QTest::addColumn<QString>("expected");
    // What the same call gives while the German translation is installed.
    QTest::addColumn<QString>("translated");
    QTest::newRow("plain two decimals")
        << 12.344 << false << false << QString::fromUtf8("Energy 12.34 Joules (×10ˉ²)")
        << QString::fromUtf8("Energie (×10ˉ² Joule): 12.34");
    // 12.5 is exact in binary, so this is a true tie. Rounding half to even would give 12 instead.
    QTest::newRow("integer rounds half up")
        << 12.5 << true << false << QString::fromUtf8("Energy 13 Joules (×10ˉ²)")
        << QString::fromUtf8("Energie (×10ˉ² Joule): 13");
    QTest::newRow("rich") << 3.0 << false << true
                          << QString::fromUtf8("Energy 3.00 Joules (×10<sup>-2</sup>)")
                          << QString::fromUtf8("Energie (×10<sup>-2</sup> Joule): 3.00");
}

void TestUtils::energyTexts()
{
    QFETCH(double, energy);
    QFETCH(bool, asInteger);
    QFETCH(bool, rich);
    QFETCH(QString, expected);
    QFETCH(QString, translated);
    QCOMPARE(createEnergyText(energy, asInteger, rich), expected);
    // The plain suffix is exactly U+00D7, "10", U+02C9, U+00B2.
    QCOMPARE(createEnergySuffix(false), QString::fromUtf8(" Joules (\u00d710\u02c9\u00b2)"));

    // Each text is translated whole: a language may put the value last and the unit first.
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(UTILS_FIXTURE_TRANSLATION)));
    QCoreApplication::installTranslator(&german);
    // Both texts are fetched first and compared after the translator is removed. A failing
    // QCOMPARE returns at once and would otherwise leave German installed for the tests that
    // follow.
    const QString text = createEnergyText(energy, asInteger, rich);
    const QString suffix = createEnergySuffix(false);
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(text, translated);
    QCOMPARE(suffix, QString::fromUtf8(" Joule (×10ˉ²)"));
}

void TestUtils::precision_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<unsigned>("decimals");
    // The number of decimals the value really needs, with the second column as the upper limit:
    // 2.50 needs one, 3.0 none.
    QTest::addColumn<int>("expected");
    QTest::newRow("2.50 at 2") << 2.50 << 2u << 1;
    QTest::newRow("3.0 at 3") << 3.0 << 3u << 0;
    QTest::newRow("zero") << 0.0 << 4u << 0;
    // One decimal is allowed, so the answer is 1 although 1.25 has two.
    QTest::newRow("1.25 at 1") << 1.25 << 1u << 1;
    QTest::newRow("1.20 at 2") << 1.20 << 2u << 1;
    QTest::newRow("-1.23 at 2") << -1.23 << 2u << 2;
    QTest::newRow("findn zero") << 0.0 << 0u << 0;
}

void TestUtils::precision()
{
    QFETCH(double, value);
    QFETCH(unsigned, decimals);
    QFETCH(int, expected);
    QCOMPARE(calcPrecission(value, decimals), expected);
    // Counts decimal digits without the sign, and 0 counts as one digit. The smallest int has no
    // positive counterpart in int, so its ten digits cannot be had by simply negating it.
    QCOMPARE(findn(0), 1);
    QCOMPARE(findn(-12345), 5);
    QCOMPARE(findn(std::numeric_limits<int>::min()), 10);
}

void TestUtils::normalize_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("up");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<double>("expected");
    // The step grows with the value: 23 goes to 30 in steps of 10, 1234 to 1200 in steps of 100,
    // and 54321 to 55000 in steps of 1000.
    QTest::newRow("23 up") << 23.0 << true << 1.0 << 30.0;
    // A value that already sits on a step moves on to the next one instead of staying.
    QTest::newRow("30 up moves a step") << 30.0 << true << 1.0 << 40.0;
    QTest::newRow("1234 down") << 1234.0 << false << 1.0 << 1200.0;
    QTest::newRow("0.7 up") << 0.7 << true << 1.0 << 1.0;
    // Below zero the direction depends on whether the value is on a step: -23 "up" goes away from
    // zero to -30, while -30 "up" goes to -20.
    QTest::newRow("-23 up") << -23.0 << true << 1.0 << -30.0;
    QTest::newRow("-23 down") << -23.0 << false << 1.0 << -20.0;
    QTest::newRow("-30 up") << -30.0 << true << 1.0 << -20.0;
    QTest::newRow("-30 down") << -30.0 << false << 1.0 << -40.0;
    // With the threshold at 10 the 5 comes back unchanged. Further down, 5.5 with a threshold of 1
    // is raised to 10.
    QTest::newRow("5 under threshold") << 5.0 << true << 10.0 << 5.0;
    QTest::newRow("0.2 down") << 0.2 << false << 1.0 << 0.0;
    QTest::newRow("10 down") << 10.0 << false << 1.0 << 0.0;
    QTest::newRow("5.5 up step 10") << 5.5 << true << 1.0 << 10.0;
    QTest::newRow("54321 up step 1000") << 54321.0 << true << 1.0 << 55000.0;
}

void TestUtils::normalize()
{
    QFETCH(double, value);
    QFETCH(bool, up);
    QFETCH(double, threshold);
    QFETCH(double, expected);
    // Adding 0.0 turns a negative zero into a plain one and changes no other value.
    QCOMPARE(normalizeValue(value, up, threshold) + 0.0, expected);
}

void TestUtils::groups_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("energyGroup");
    QTest::addColumn<int>("yinYang");
    QTest::newRow("2") << 2.0 << 0 << 0;
    // Just below 4, where both groupings change: 3.99 gives 1 and 0, while 4 gives 2 and 1.
    QTest::newRow("3.99") << 3.99 << 1 << 0;
    QTest::newRow("4") << 4.0 << 2 << 1;
    // For the second grouping 6 still belongs to the lower group and 6.01 to the next, whereas the
    // energy group stays 3 for both.
    QTest::newRow("6") << 6.0 << 3 << 1;
    QTest::newRow("6.01") << 6.01 << 3 << 3;
    QTest::newRow("8") << 8.0 << 4 << 3;
}

void TestUtils::groups()
{
    QFETCH(double, value);
    QFETCH(int, energyGroup);
    QFETCH(int, yinYang);
    QCOMPARE(getEnergyGroup(value), energyGroup);
    QCOMPARE(getYinYangMeridianGroup(value), yinYang);
}

void TestUtils::sanitize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // Reserved characters are dropped without a replacement, so two different names can end up the
    // same.
    QTest::newRow("reserved characters") << "a/b?c<d>e\\f:g*h|i\"j"
                                         << "abcdefghij";
    // Two dots would name the parent folder, so nothing is left of them and the caller gets an
    // empty name.
    QTest::newRow("two dots") << ".."
                              << "";
    QTest::newRow("trailing dot kept") << "scan."
                                       << "scan.";
    QTest::newRow("tab removed") << "a\tb"
                                 << "ab";
    // Removing the colon is what produces the two dots here, so the test for them has to come
    // after the removal.
    QTest::newRow("colon and dots") << ":.."
                                    << "";
    QTest::newRow("C1 control removed") << QString::fromUtf8("a\u0085b") << "ab";
    QTest::newRow("blanks and letters stay")
        << QString::fromUtf8("Иван Петров 2") << QString::fromUtf8("Иван Петров 2");
    // Once the slashes are gone, the four dots are merely the beginning of a single file name and
    // may stay.
    QTest::newRow("traversal") << "../../etc/passwd"
                               << "....etcpasswd";
}

void TestUtils::sanitize()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(sanitizeFileName(name), expected);
}

void TestUtils::joinInside_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << "report.pdf" << true;
    QTest::newRow("dots only") << ".." << false;
    // Accepted, because the slash is dropped and what remains is one name inside the folder.
    QTest::newRow("slashes stripped") << "../x" << true;
    QTest::newRow("empty") << "" << false;
}

void TestUtils::joinInside()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    // An empty path is the refusal, so callers have to test for it before they use the result.
    const QString path = joinInsideFolder(dir.path(), name);
    QCOMPARE(!path.isEmpty(), accepted);
    // absolutePath() gives the parent of the file, which has to be the folder itself and not
    // merely something below it.
    if (accepted)
        QCOMPARE(QFileInfo(path).absolutePath(), QDir(dir.path()).absolutePath());
}

void TestUtils::fileRoundTrips()
{
    QTemporaryDir dir;
    const QString text = QString::fromUtf8("Zeile 1 äö\n\nZeile 3");
    const QString path = dir.filePath("t.txt");
    QVERIFY(string2file(path, text));
    QCOMPARE(file2ba(path), text.toUtf8());
    // The blank line in the middle stays as an empty entry, so line numbers remain right.
    QCOMPARE(file2strings(path), QStringList({ QString::fromUtf8("Zeile 1 äö"), QString(), "Zeile 3" }));
    // The size is in bytes: each of the two umlauts counts double in UTF-8.
    QCOMPARE(fileSize(path), qint64(text.toUtf8().size()));

    // The length is given because the data starts with a zero byte. The FF and the CR LF would
    // show any text conversion on the way.
    const QByteArray bytes("\x00\x01\xff\r\n", 5);
    // Goes over the longer text written above, so the old content has to be cut off and not just
    // overwritten at the start.
    QVERIFY(ba2file(path, bytes));
    QCOMPARE(file2ba(path), bytes);
    QCOMPARE(file2base64(path), QString::fromLatin1(bytes.toBase64()));
    QCOMPARE(fileExtension("/x/y/Scan.KVX"), QStringLiteral("kvx"));
}

void TestUtils::unreadableFiles()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing");
    // The readers signal failure only by an empty result or a size of 0, the same as for an empty
    // file. The writers return false, also when the folder does not exist.
    QVERIFY(file2ba(missing).isEmpty());
    QVERIFY(file2base64(missing).isEmpty());
    QVERIFY(file2strings(missing).isEmpty());
    QCOMPARE(fileSize(missing), qint64(0));
    QVERIFY(ini2xmlstring(missing, 2).isEmpty());
    QVERIFY(!string2file(dir.filePath("no/such/folder/x"), "x"));
    QVERIFY(!ba2file(dir.filePath("no/such/folder/x"), "x"));
}

void TestUtils::suitableFileName()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QCOMPARE(findSuitableFileName(folder, "off_", "kvx"), folder + "off_0.kvx");
    QVERIFY(string2file(folder + "off_0.kvx", "x"));
    QVERIFY(string2file(folder + "off_1.kvx", "x"));
    // Counts up from 0 to the first free number: 0 and 1 are taken, so it gives 2. With the last
    // argument true, the folder and the extension are left out of the answer.
    QCOMPARE(findSuitableFileName(folder, "off_", "kvx"), folder + "off_2.kvx");
    QCOMPARE(findSuitableFileName(folder, "off_", "kvx", true), QStringLiteral("off_2"));
}

void TestUtils::listingAndExclusion()
{
    QTemporaryDir dir;
    for (const char *name : { "a.png", "OFF_b.png", "c.txt", "d_Off_.png" })
        QVERIFY(string2file(dir.filePath(QString::fromLatin1(name)), "x"));
    // A folder whose name fits the pattern. The count of 3 below shows that only files are listed.
    QDir(dir.path()).mkdir("sub.png");
    const QList<QFileInfo> all = listDirectory(dir.path() + "/", "*.png", QString(), QDir::Name);
    QCOMPARE(all.size(), 3);
    // The excluded text is found anywhere in a name and in any case, so OFF_b.png and d_Off_.png
    // both drop out. This call also leaves off the trailing slash that the one above passes.
    const QList<QFileInfo> kept = listDirectory(dir.path(), "*.png", "off_", QDir::Name);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.first().fileName(), QStringLiteral("a.png"));
    QVERIFY(listDirectory(dir.filePath("missing"), "*", QString()).isEmpty());
}

void TestUtils::listingChoosesAsTheNameFilter_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::newRow("a suffix") << QStringLiteral("*.png");
    QTest::newRow("a suffix of several dots") << QStringLiteral("*.png.bak");
    QTest::newRow("a suffix in capitals") << QStringLiteral("*.PNG");
    QTest::newRow("a name's beginning as well") << QStringLiteral("tmpdata_*.png");
    QTest::newRow("a wildcard in the suffix") << QStringLiteral("*.p?g");
    QTest::newRow("a character class") << QStringLiteral("*.[pt]ng");
    QTest::newRow("everything") << QStringLiteral("*");
}

// Whether a pattern is compared by hand or handed to QDir, the same names are listed, in the same
// order, as QDir's name filter lists them (without case, no folders, links or hidden files).
void TestUtils::listingChoosesAsTheNameFilter()
{
    QFETCH(QString, pattern);
    QTemporaryDir dir;
    // Names close to the patterns: apng has no dot, e.pngx runs on too long, and g.p.g fits *.p?g
    // with its second dot taken by the question mark, while h.pg is one character short.
    for (const char *name : { "a.png", "B.PNG", "c.Png", "apng", ".png", ".hidden.png", "d.png.bak", "e.pngx",
                              "tmpdata_1.png", "f.tng", "g.p.g", "h.pg" })
        QVERIFY(string2file(dir.filePath(QString::fromLatin1(name)), "x"));
    QVERIFY(QDir(dir.path()).mkdir("sub.png"));
    // A link whose name fits *.png. It has to stay out of the list although its target is a
    // regular file.
    QVERIFY(QFile::link(dir.filePath("a.png"), dir.filePath("link.png")));
    for (const QDir::SortFlags sort : { QDir::SortFlags(QDir::Name), QDir::SortFlags(QDir::Name | QDir::Reversed) }) {
        const QStringList expected
            = QDir(dir.path()).entryList(QStringList(pattern), QDir::Files | QDir::NoSymLinks, sort);
        // Without this check, two empty lists would count as agreement.
        QVERIFY(!expected.isEmpty());
        QStringList listed;
        for (const QFileInfo &info : listDirectory(dir.path(), pattern, QString(), sort))
            listed << info.fileName();
        QCOMPARE(listed, expected);
    }
}

void TestUtils::clearBySize()
{
    QTemporaryDir dir;
    const QDateTime base = QDateTime::currentDateTimeUtc().addSecs(-1000);
    // Oldest first: a (4 bytes), b (3 bytes), c (2 bytes), d (0 bytes).
    const QList<QPair<QString, QByteArray>> files
        = { { "a", "aaaa" }, { "b", "bbb" }, { "c", "cc" }, { "d", QByteArray() } };
    for (int i = 0; i < files.size(); ++i) {
        QFile f(dir.filePath(files[i].first));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(files[i].second);
        // Written out before the time is set, since data flushed later on closing would change the
        // modification time again.
        f.flush();
        // The times are set 10 seconds apart, because files written in quick succession could
        // share one and leave their order open.
        QVERIFY(f.setFileTime(base.addSecs(i * 10), QFileDevice::FileModificationTime));
    }
    // The sizes add up to 4 + 3 + 2 + 0 = 9, exactly the limit, so nothing is removed.
    clearDirectoryMaxSize(dir.path(), 9, "*", QString());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 4);
    // A limit of 0 means no limit, not an empty folder.
    clearDirectoryMaxSize(dir.path(), 0, "*", QString());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 4);
    // The oldest go first until the rest fits: 9 - 4 = 5 is still too much, 5 - 3 = 2 is within 3,
    // so c and d stay.
    clearDirectoryMaxSize(dir.path(), 3, "*", QString());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), QStringList({ "c", "d" }));
    // The 2 bytes of c exceed 1, so it goes. The total is then 0, and the empty d has no reason to
    // follow.
    clearDirectoryMaxSize(dir.path(), 1, "*", QString());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), QStringList({ "d" }));
}

void TestUtils::clearByDate()
{
    QTemporaryDir dir;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const char *name : { "old", "new", "off_old" }) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // "off_old" contains "old" as well, so it is aged 20 days too, and only the excluded text
        // can save it below.
        QVERIFY(f.setFileTime(QByteArray(name).contains("old") ? now.addDays(-20) : now,
                              QFileDevice::FileModificationTime));
    }
    clearDirectory(dir.path(), "*", "off_", now.addDays(-14));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), QStringList({ "new", "off_old" }));
    // Without a date and an excluded text age no longer matters, so the file dated now goes too.
    clearDirectory(dir.path(), "*", QString());
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

void TestUtils::copyTree()
{
    QTemporaryDir dir;
    const QString src = dir.filePath("src");
    QVERIFY(QDir().mkpath(src + "/sub/deeper"));
    QVERIFY(string2file(src + "/a.txt", "A"));
    QVERIFY(string2file(src + "/sub/deeper/b.txt", "B"));

    // A missing source has to fail before the destination folder is created.
    QVERIFY(!copyDirectory(dir.filePath("missing"), dir.filePath("x"), true));
    QVERIFY(!QFileInfo::exists(dir.filePath("x")));

    const QString dst = dir.filePath("dst");
    QVERIFY(copyDirectory(src, dst, false));
    QCOMPARE(file2ba(dst + "/sub/deeper/b.txt"), QByteArray("B"));

    // Exists in the destination alone, so its fate tells replacing from merging. The refused copy
    // has to leave it, and the overwriting one has to remove it.
    QVERIFY(string2file(dst + "/extra.txt", "E"));
    QVERIFY(!copyDirectory(src, dst, false));
    QVERIFY(QFileInfo::exists(dst + "/extra.txt"));
    QVERIFY(copyDirectory(src, dst, true));
    QVERIFY(!QFileInfo::exists(dst + "/extra.txt"));
    QCOMPARE(file2ba(dst + "/a.txt"), QByteArray("A"));

    // A destination inside the source is refused (copyOntoItselfRefused).
    QVERIFY(!copyDirectory(src, src + "/copy", false));
    QVERIFY(!QFileInfo::exists(src + "/copy"));
}

void TestUtils::copyOntoItselfRefused_data()
{
    // Paths relative to a temporary folder that holds "top/src" with "a.txt" and "sub/b.txt",
    // and a link "top/link" to "top/src".
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<bool>("overwrite");
    // Overwriting removes what the destination held. Onto itself or onto a folder above it, that
    // would take the source away before it could be read.
    QTest::newRow("onto itself") << "top/src"
                                 << "top/src" << true;
    QTest::newRow("onto itself, trailing slash") << "top/src"
                                                 << "top/src/" << true;
    // The same folder spelled differently, so comparing the two paths as text would not be enough.
    QTest::newRow("onto itself, dotted path") << "top/src"
                                              << "top/src/../src" << true;
    QTest::newRow("onto itself through a link") << "top/src"
                                                << "top/link" << true;
    QTest::newRow("onto its parent") << "top/src"
                                     << "top" << true;
    QTest::newRow("onto its parent's parent") << "top/src"
                                              << "." << true;
    QTest::newRow("parent through a link") << "top/link/sub"
                                           << "top/src" << true;
    QTest::newRow("into an existing sub-folder") << "top/src"
                                                 << "top/src/sub" << true;
    // Nothing is there to overwrite, but the copy would be created inside the tree that is being
    // read.
    QTest::newRow("into a new sub-folder") << "top/src"
                                           << "top/src/copy" << false;
    QTest::newRow("into a new deeper folder") << "top/src"
                                              << "top/src/x/y" << true;
    QTest::newRow("into itself without overwrite") << "top/src"
                                                   << "top/src" << false;
}

void TestUtils::copyOntoItselfRefused()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(bool, overwrite);
    QTemporaryDir dir;
    const QString src = dir.filePath("top/src");
    QVERIFY(QDir().mkpath(src + "/sub"));
    QVERIFY(string2file(src + "/a.txt", "A"));
    QVERIFY(string2file(src + "/sub/b.txt", "B"));
    QVERIFY(QFile::link(src, dir.filePath("top/link")));
    // Lists everything below the temporary folder by relative path. QDir::System brings in broken
    // links too, and links are not followed. The list is sorted because the iterator promises no
    // order.
    const auto tree = [&dir] {
        QStringList entries;
        QDirIterator it(dir.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            entries.append(it.next().mid(dir.path().size()));
        entries.sort();
        return entries;
    };
    const QStringList before = tree();

    QVERIFY(!copyDirectory(dir.filePath(source), dir.filePath(destination), overwrite));
    // This compares names only, so the contents of the two files are checked separately below.
    QCOMPARE(tree(), before);
    QCOMPARE(file2ba(src + "/a.txt"), QByteArray("A"));
    QCOMPARE(file2ba(src + "/sub/b.txt"), QByteArray("B"));
}

void TestUtils::iniAsMarkup()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.ini");
    // The key "top" stands before the first section and is missing from the expected markup.
    // Within a section the keys come out sorted, Name before Stress.
    QVERIFY(string2file(path, "top=1\n[common]\nStress=2.5\nName=x\n[second]\nk=v\n"));
    const QString expected = QStringLiteral("   <common>\n"
                                            "    <Name value=\"x\"/>\n"
                                            "    <Stress value=\"2.5\"/>\n"
                                            "   </common>\n"
                                            "   <second>\n"
                                            "    <k value=\"v\"/>\n"
                                            "   </second>\n");
    // With 2 passed, the sections are indented by three blanks and their keys by four.
    QCOMPARE(ini2xmlstring(path, 2), expected);
}

void TestUtils::waitTimeProcessesEvents_data()
{
    QTest::addColumn<int>("ms");

    QTest::newRow("none") << 0;
    QTest::newRow("negative") << -5;
    QTest::newRow("short") << 30;
    QTest::newRow("longer") << 120;
}

void TestUtils::waitTimeProcessesEvents()
{
    QFETCH(int, ms);
    // A timer that falls due during the wait and an event posted before it are both handled
    // before waitTime returns; the wait lasts at least the time asked for.
    bool posted = false;
    bool timed = false;
    // Queued, so it does not run during this call but only when events are processed.
    QMetaObject::invokeMethod(
        this, [&posted] { posted = true; }, Qt::QueuedConnection);
    // Due after a third of the wait, 10 ms for 30 and 40 ms for 120, which leaves ample room. For
    // -5 the division gives -1, and qMax() raises that to 0.
    QTimer::singleShot(qMax(0, ms / 3), this, [&timed] { timed = true; });
    QElapsedTimer clock;
    clock.start();
    waitTime(ms);
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed >= ms, qPrintable(QStringLiteral("returned after %1 ms").arg(elapsed)));
    if (ms > 0) {
        QVERIFY(posted);
        QVERIFY(timed);
    } else {
        // Nothing to wait for: no event is handled either.
        QVERIFY(!posted);
        // The queued call and the timer write to locals of this function, so both have to be
        // through before it returns.
        QTRY_VERIFY(posted && timed);
    }
}

void TestUtils::processEventsAndSleepTakesOneTurn()
{
    bool posted = false;
    QMetaObject::invokeMethod(
        this, [&posted] { posted = true; }, Qt::QueuedConnection);
    QElapsedTimer clock;
    clock.start();
    processEventsAndSleep();
    QVERIFY(posted);
    // One million nanoseconds is 1 ms, the least the call has to take, even though an event was
    // waiting.
    QVERIFY(clock.nsecsElapsed() >= 1000000);

    // The events of the thread that calls it: a worker's own event is handled there.
    QThread worker;
    QObject onWorker;
    // Makes the worker the home thread of this object, so the function connected below with it as
    // the context runs there.
    onWorker.moveToThread(&worker);
    // Atomic because the worker writes these flags while the main thread polls them.
    std::atomic<bool> handledOnWorker { false };
    std::atomic<bool> handledOnMain { false };
    // A failing check returns early, and destroying a QThread that still runs ends the program.
    // The guard is declared after the worker and its object, so it stops the thread before either
    // is destroyed.
    const auto stop = qScopeGuard([&worker] {
        worker.quit();
        worker.wait();
    });
    QObject::connect(&worker, &QThread::started, &onWorker, [&] {
        // Created on the worker, so the call queued for it belongs to the events of that thread.
        QObject local;
        QMetaObject::invokeMethod(
            &local, [&] { handledOnWorker = QThread::currentThread() == &worker; }, Qt::QueuedConnection);
        processEventsAndSleep();
        // Becomes true when the worker's event was still waiting as the call returned. The wait
        // below then ends in that case too, and the last check fails at once instead of after a
        // timeout.
        handledOnMain = !handledOnWorker;
    });
    worker.start();
    QTRY_VERIFY(handledOnWorker || handledOnMain);
    QVERIFY(handledOnWorker);
}

// Supplies the application object that installing a translator and processing events depend on.
QTEST_MAIN(TestUtils)
#include "tst_utils.moc"
