/*
 * Checks the ini reader and writer and the two lists that hold the parsed sections and keys.
 * Reading tests write bytes to a new file, open it with true as the second argument, call parse()
 * and then query; nothing is there to query before parse() has run. Writing tests open with false,
 * let the object go out of scope and compare the file byte for byte. The same text is also parsed
 * from memory and must give the same table and return value as from a file.
 */
#include "cfastini.h"
#include "ckeylist.h"
#include "cnumberformat.h"
#include "csectionlist.h"

#include <QTemporaryDir>
#include <QtTest>
#include <clocale>

class TestCFastINI : public QObject
{
    Q_OBJECT

private:
    // One folder serves all tests of a run and goes away with the test object, so file names must
    // not collide between tests.
    QTemporaryDir m_dir;
    // The static counter gives f1.ini, f2.ini and so on, so no call overwrites the file of
    // another. The file is closed by the time the caller gets the path; an empty path means it
    // could not be opened.
    QString write(const QByteArray &content)
    {
        static int n = 0;
        const QString path = m_dir.filePath(QStringLiteral("f%1.ini").arg(++n));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        f.write(content);
        return path;
    }
    // A file that cannot be opened and an empty file both come back as an empty array.
    QByteArray readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void grammar_data();
    void grammar();
    void parseReportsFirstMalformedLine();
    void longLinesAreSplit();
    void textInMemoryReadsAsAFile_data();
    void textInMemoryReadsAsAFile();
    void unquoteChangesTable();
    void readArray_data();
    void readArray();
    void writerFormats();
    void numbersUseCLocale();
    void duplicateSectionsMerge();
    void missingFile();
    void capacity();
};

// Each row holds a file and one lookup in it. A semicolon starts a comment only after white space,
// and not as the first character of a value; several rows follow from that rule.
void TestCFastINI::grammar_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("expected"); // "<missing>" when the default comes back

    QTest::newRow("comments and inline note") << QByteArray("# hash\n; semi\n\n[s]\nk=value ; note\n")
                                              << QByteArray("s") << QByteArray("k") << QByteArray("value");
    QTest::newRow("semicolon inside value")
        << QByteArray("[s]\nk=a;b\n") << QByteArray("s") << QByteArray("k") << QByteArray("a;b");
    QTest::newRow("first value char is no comment")
        << QByteArray("[s]\nk= ;x\n") << QByteArray("s") << QByteArray("k") << QByteArray(";x");
    QTest::newRow("trimmed key and value") << QByteArray("  [s]  \r\n  key \t=  v w  \r\n") << QByteArray("s")
                                           << QByteArray("key") << QByteArray("v w");
    // The comment begins at the semicolon after the space, which leaves a header without its
    // closing bracket. Such a line is passed over and the keys after it still go to section a.
    QTest::newRow("malformed header keeps section")
        << QByteArray("[a]\n[b ;c]\nk=1\n") << QByteArray("a") << QByteArray("k") << QByteArray("1");
    // Empty brackets are a proper header that opens the section with the empty name, the same one
    // that takes keys standing before the first header.
    QTest::newRow("empty header") << QByteArray("[a]\n[]\nk=2\n") << QByteArray("") << QByteArray("k")
                                  << QByteArray("2");
    QTest::newRow("key before any header")
        << QByteArray("k=3\n[a]\n") << QByteArray("") << QByteArray("k") << QByteArray("3");
    QTest::newRow("header name not trimmed")
        << QByteArray("[ a ]\nk=4\n") << QByteArray(" a ") << QByteArray("k") << QByteArray("4");
    QTest::newRow("line without equals") << QByteArray("[a]\njust text\n") << QByteArray("a")
                                         << QByteArray("just text") << QByteArray("<missing>");
    // The comment cuts the line before the equals sign, so what remains is no key at all.
    QTest::newRow("equals after comment")
        << QByteArray("[a]\nk ;x=1\n") << QByteArray("a") << QByteArray("k") << QByteArray("<missing>");
    QTest::newRow("empty key") << QByteArray("[a]\n=5\n") << QByteArray("a") << QByteArray("")
                               << QByteArray("5");
    QTest::newRow("quotes kept") << QByteArray("[a]\nk=\"q\"\n") << QByteArray("a") << QByteArray("k")
                                 << QByteArray("\"q\"");
    QTest::newRow("case sensitive") << QByteArray("[a]\nKey=1\n") << QByteArray("a") << QByteArray("key")
                                    << QByteArray("<missing>");
    // The lookup uses the shortened name of 198 characters, which shows that the rest is dropped
    // and the section is still opened.
    const QByteArray longName(250, 'n');
    QTest::newRow("section name cut to 198") << QByteArray("[" + longName + "]\nk=6\n")
                                             << QByteArray(198, 'n') << QByteArray("k") << QByteArray("6");
}

void TestCFastINI::grammar()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, expected);
    CFastINI ini(write(content), true);
    ini.parse();
    // The last argument leaves quotes in place, so the row sees the value as it was parsed.
    QCOMPARE(QByteArray(ini.readString(section.constData(), key.constData(), "<missing>", false)), expected);
}

void TestCFastINI::parseReportsFirstMalformedLine()
{
    CFastINI good(write("[a]\nk=1\n"), true);
    QCOMPARE(good.parse(), 0);
    CFastINI bad(write("[a]\nk=1\nnothing\n[broken\n"), true);
    QCOMPARE(bad.parse(), 3);
    QCOMPARE(bad.readInteger("a", "k", 0), 1);
}

void TestCFastINI::longLinesAreSplit()
{
    // 9,999 characters are taken at once; the rest of the line becomes a line of its own.
    QByteArray line = "[a]\nk=" + QByteArray(9999 - 2, 'x') + "rest=7\n";
    CFastINI ini(write(line), true);
    QCOMPARE(ini.parse(), 0);
    // The key and the equals sign take 2 of the 9,999 characters, which leaves 9,997 for the
    // value. What follows is parsed as a key named rest, and the split does not count as a
    // malformed line.
    QCOMPARE(qstrlen(ini.readString("a", "k", "", false)), uint(9997));
    QCOMPARE(ini.readInteger("a", "rest", 0), 7);
}

namespace {

// Every section with its keys and values, in the order the reader keeps them.
QByteArrayList sectionsAndKeys(const CFastINI &ini)
{
    QByteArrayList lines;
    const CSectionList &sections = ini.sections();
    for (int s = 0; s < sections.count(); ++s) {
        const CSectionEntry *section = sections.at(s);
        lines << "[" + QByteArray(section->name.get()) + "]";
        // A null name or value is printed as <null>, so the comparison can tell it from an empty
        // one.
        for (int k = 0; k < section->keys->count(); ++k) {
            const CKeyEntry *key = section->keys->at(k);
            lines << QByteArray(key->name ? key->name.get() : "<null>") + "="
                    + QByteArray(key->value ? key->value.get() : "<null>");
        }
    }
    return lines;
}

} // namespace

void TestCFastINI::textInMemoryReadsAsAFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("sections and keys") << QByteArray("[b]\nk=2\n[a]\nk=1\nl = x y ; note\r\n");
    QTest::newRow("malformed lines") << QByteArray("[a]\nk=1\nnothing\n[broken\n");
    QTest::newRow("no line feed at the end") << QByteArray("[a]\nk=1\nlast=2");
    QTest::newRow("line longer than the buffer")
        << QByteArray("[a]\nk=" + QByteArray(9999 - 2, 'x') + "rest=7\n");
    // Two characters of key and equals sign, 9,996 of value and the line feed make exactly 9,999,
    // the case just before a line has to be split.
    QTest::newRow("line as long as the buffer")
        << QByteArray("[a]\nk=" + QByteArray(9999 - 3, 'x') + "\nn=8\n");
    QTest::newRow("empty lines only") << QByteArray("\n\n\n");
    QTest::newRow("nothing") << QByteArray();
}

// Text held in memory is cut into lines, and read, as the same text in a file.
void TestCFastINI::textInMemoryReadsAsAFile()
{
    QFETCH(QByteArray, content);
    CFastINI file(write(content), true);
    const int fileResult = file.parse();
    // This reader has no file; its table is filled by parseBuffer() alone. The length is passed
    // along, so the end of the text does not depend on a closing zero.
    CFastINI memory(QString(), true);
    QCOMPARE(memory.parseBuffer(content.constData(), std::size_t(content.size())), fileResult);
    QCOMPARE(sectionsAndKeys(memory), sectionsAndKeys(file));
    // Two empty tables would also be equal. Content with more than white space must therefore give
    // at least one section.
    QVERIFY(!sectionsAndKeys(file).isEmpty() || content.trimmed().isEmpty());
}

// Reading with unquote set strips the quotes in the stored value, so the order of these reads
// matters: later reads see 42 even when they do not ask for unquoting.
void TestCFastINI::unquoteChangesTable()
{
    CFastINI ini(write("[a]\nn=\"42\"\none=\"\n"), true);
    ini.parse();
    // The key exists, so the default of -1 is not used. The text begins with a quote character,
    // which is no number, and gives 0.
    QCOMPARE(ini.readInteger("a", "n", -1), 0);
    QCOMPARE(QByteArray(ini.readString("a", "n", "", true)), QByteArray("42"));
    QCOMPARE(QByteArray(ini.readString("a", "n", "", false)), QByteArray("42"));
    QCOMPARE(ini.readInteger("a", "n", -1), 42);
    // A single quote character is not a quoted value.
    QCOMPARE(QByteArray(ini.readString("a", "one", "", true)), QByteArray("\""));
}

// Empty pieces use up no slot, so "1||2|" fills two and leaves two. A piece that is no number does
// use one and stores 0, as in the row with x.
void TestCFastINI::readArray_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QVector<int>>("expected"); // 4 slots, pre-filled with 9

    QTest::newRow("empty pieces skipped") << QByteArray("\"1||2|\"") << QVector<int> { 1, 2, 9, 9 };
    QTest::newRow("stops at count") << QByteArray("\"1|2|3|4|5|6\"") << QVector<int> { 1, 2, 3, 4 };
    QTest::newRow("empty value untouched") << QByteArray("\"\"") << QVector<int> { 9, 9, 9, 9 };
    QTest::newRow("unquoted works too") << QByteArray("-3|x|7") << QVector<int> { -3, 0, 7, 9 };
    // The 500 digits end at INT_MAX for whole numbers, and the piece after them still lands in the
    // next slot.
    QTest::newRow("overlong piece is cut")
        << QByteArray("\"" + QByteArray(500, '1') + "|5\"") << QVector<int> { INT_MAX, 5, 9, 9 };
}

void TestCFastINI::readArray()
{
    QFETCH(QByteArray, value);
    QFETCH(QVector<int>, expected);
    CFastINI ini(write("[a]\nk=" + value + "\n"), true);
    ini.parse();
    int out[4] = { 9, 9, 9, 9 };
    ini.readArray("a", "k", out, 4);
    QCOMPARE(QVector<int>(out, out + 4), expected);
    double dout[4] = { 9, 9, 9, 9 };
    ini.readArray("a", "k", dout, 4);
    // For the overlong piece the double is far above the int range, where the conversion would be
    // undefined, so it is capped first.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(int(dout[i] > INT_MAX ? INT_MAX : dout[i]), expected[i]);
}

void TestCFastINI::writerFormats()
{
    const QString path = m_dir.filePath(QStringLiteral("written.ini"));
    {
        // The inner block ends the writer's life, which closes the file before its bytes are
        // compared.
        CFastINI ini(path, false);
        QVERIFY(ini.isOpen());
        ini.beginSection("common");
        ini.write("Name", "Heart", true);
        ini.write("Type", "LUMETRA", false);
        ini.write("Count", -12);
        // Doubles are written with fifteen digits after the point, whole values too, so 4.0
        // becomes 4.000000000000000.
        ini.write("Value", 4.0);
        ini.write("Small", -0.1);
        const int ints[] = { 9, 0, -4 };
        ini.writeArray("ints", ints, 3);
        const double doubles[] = { 0.5, 2 };
        ini.writeArray("doubles", doubles, 2);
        // A count of 0 still writes the key, with an empty quoted value.
        ini.writeArray("none", ints, 0);
    }
    QCOMPARE(readAll(path),
             QByteArray("[common]\nName=\"Heart\"\nType=LUMETRA\nCount=-12\n"
                        "Value=4.000000000000000\nSmall=-0.100000000000000\n"
                        "ints=\"9|0|-4\"\ndoubles=\"0.500000000000000|2.000000000000000\"\n"
                        "none=\"\"\n"));
}

void TestCFastINI::numbersUseCLocale()
{
    // A Qt program on Linux runs with the user's locale; a comma locale must not leak into the files.
    const char *previous = std::setlocale(LC_NUMERIC, nullptr);
    // The text returned by setlocale() may be overwritten by the next call, so it is copied before
    // the locale changes.
    const QByteArray saved(previous ? previous : "C");
    const bool haveComma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "de_DE");
    const QString path = m_dir.filePath(QStringLiteral("locale.ini"));
    {
        CFastINI ini(path, false);
        ini.beginSection("a");
        ini.write("v", 1.25);
    }
    QCOMPARE(readAll(path), QByteArray("[a]\nv=1.250000000000000\n"));
    CFastINI in(path, true);
    in.parse();
    QCOMPARE(in.readFloat("a", "v", 0), 1.25);
    // Leading white space is skipped and parsing stops at the first character that does not fit:
    // 2.5e1 is 25 and the x is left over.
    QCOMPARE(CNumberFormat::parseDouble(" 2.5e1x"), 25.0);
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_NUMERIC, saved.constData());
    if (!haveComma)
        qInfo("no comma locale installed; checked in the C locale only");
}

// Two headers with the same name feed one section, so z from the second [b] is found beside x from
// the first. A missing key and a missing section both give the default.
void TestCFastINI::duplicateSectionsMerge()
{
    CFastINI ini(write("[b]\nx=1\n[a]\ny=2\n[b]\nz=3\nx=4\n"), true);
    ini.parse();
    QCOMPARE(ini.sections().count(), 2);
    QCOMPARE(ini.readInteger("b", "z", 0), 3);
    QCOMPARE(ini.readInteger("b", "x", 0), 1); // the first of two equal keys
    QCOMPARE(ini.readInteger("a", "y", 0), 2);
    QCOMPARE(ini.readFloat("a", "missing", 1.5), 1.5);
    QCOMPARE(ini.readInteger("missing", "y", -7), -7);
}

void TestCFastINI::missingFile()
{
    CFastINI ini(m_dir.filePath(QStringLiteral("no/such/file.ini")), true);
    QVERIFY(!ini.isOpen());
    // Zero means no malformed line, not that a file was read. Callers have to ask isOpen() to
    // notice a missing file.
    QCOMPARE(ini.parse(), 0);
    QCOMPARE(ini.readInteger("a", "b", 5), 5);
    CFastINI out(m_dir.filePath(QStringLiteral("no/such/dir/out.ini")), false);
    QVERIFY(!out.isOpen());
    out.beginSection("a"); // no crash, nothing written
    out.write("k", 1);
}

void TestCFastINI::capacity()
{
    CKeyList keys(0);
    keys.add("b", "1");
    keys.add("a", "2");
    // An entry with neither name nor value is accepted and counted, and the sort below has to cope
    // with it.
    keys.add(nullptr, nullptr);
    QCOMPARE(keys.count(), 3);
    // The capacity cannot go below the number of entries held; 3 is the smallest value allowed
    // here.
    QVERIFY(!keys.setCapacity(2));
    QVERIFY(keys.setCapacity(3));
    keys.sort();
    QVERIFY(keys.find("a"));
    QCOMPARE(QByteArray(keys.find("b")->value.get()), QByteArray("1"));
    QVERIFY(!keys.find("c"));
    CSectionList sections(1);
    for (const char *n : { "z", "m", "a", "m2" })
        sections.add(n);
    // Sections need no sort call: added as z, m, a, m2, they already stand as a, m, m2, z. The
    // list also grew past its starting capacity of 1.
    QCOMPARE(QByteArray(sections.at(0)->name.get()), QByteArray("a"));
    QCOMPARE(QByteArray(sections.at(3)->name.get()), QByteArray("z"));
    QVERIFY(sections.find("m2"));
}

// These tests draw nothing, so the variant without a GUI application is enough.
QTEST_GUILESS_MAIN(TestCFastINI)
#include "tst_cfastini.moc"
