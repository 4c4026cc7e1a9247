/*
 * Exercises the KVX document classes through their public calls: trees are built in code or parsed
 * from bytes, saved, read again and compared as values, as types and as raw bytes. A tree is made
 * of nodes that hold an ordered list of named values and an ordered list of named children. The
 * usual path is createNodePath or loadData, then save or saveToData, then a second document that
 * reads the result, so reader and writer check each other. Fixed byte strings pin down the layout
 * itself, which a round trip alone could not do. Faulty input is judged by a false return and by
 * the line number in errorString. Tests that need real files share one temporary folder, and
 * data-driven ones overwrite the same file name for each row.
 */
#include "kvxdocument.h"
#include "kvxreader.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>
#include <QtTest>

#include <cmath>
#include <csignal>
#include <cstring>
#include <memory>
#include <sys/resource.h>

namespace {

// A file that cannot be opened reads as empty, so a comparison with non-empty expected bytes fails
// instead of needing its own error path.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening for writing alone truncates, so a shorter text leaves no tail of a longer earlier one.
// The QFile closes on return, which flushes its buffer before the caller lets a document load the
// path.
bool writeAll(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

// Qt Test runs the private slots in the order they are declared here. A slot ending in _data is
// not a test itself: it fills the table for the slot of the same name without the suffix, which
// then runs once per row. Renaming one of a pair without the other breaks that link.
class TestKVXDocument : public QObject
{
    Q_OBJECT

private slots:
    void writerGolden();
    void textKeepsItsForm_data();
    void textKeepsItsForm();
    void programValuesRoundTrip_data();
    void programValuesRoundTrip();
    void rereadFileIsByteIdentical();
    void malformedFilesFail_data();
    void malformedFilesFail();
    void unopenableFileKeepsTree();
    void failedLoadKeepsWhatWasRead_data();
    void failedLoadKeepsWhatWasRead();
    void readerExtras();
    void siblingReplacesEarlier();
    void manyNamesKeepOrderAndReplace();
    void arrays();
    void boolAndDates();
    void paths();
    void toJson();
    void saveFailures();
    void standardReaderSeesLineBreaks();
    void concurrentReaders();
    void nestingDepth_data();
    void nestingDepth();
    void deepTreeTearsDown();
    void attributeTexts_data();
    void attributeTexts();
    void badAttributesFail_data();
    void badAttributesFail();
    void longTextsKeepTypeAndBytes_data();
    void longTextsKeepTypeAndBytes();
    void numbersReadAsQStringReadsThem_data();
    void numbersReadAsQStringReadsThem();
    void byteOrderMarksInsideRoundTrip_data();
    void byteOrderMarksInsideRoundTrip();

private:
    // Lives as long as the test object and is removed with its contents when that object is
    // destroyed. Tests share the folder, so a new test needs a file name that does not collide
    // with a file another one expects to find or to be absent, such as missing.kvx.
    QTemporaryDir m_dir;
};

// Fixes the written layout: four blanks per level, one value per line, and a newline after the
// closing root tag. Program doubles get ten decimals, so 0.5 becomes 0.5000000000. A change to any
// of these alters the files on disk even when the values still read back correctly.
void TestKVXDocument::writerGolden()
{
    KVXDocument doc;
    KVXNode *root = doc.rootNode()->appendChild(QStringLiteral("lumetra"));
    root->appendValue(QStringLiteral("version"), 1);
    KVXNode *user = root->appendChild(QStringLiteral("userinfo"));
    user->appendValue(QStringLiteral("name"), QStringLiteral("A & B"));
    user->appendValue(QStringLiteral("sex"), 1);
    user->appendValue(QStringLiteral("weight"), 0.5);
    // Holds the characters an attribute needs escaped. Tab, newline and carriage return must leave
    // as numeric references, because an XML reader turns the raw characters into blanks.
    user->appendValue(QStringLiteral("note"), QStringLiteral("\"q\" 'a' <b>\tx\ny\rz"));
    const QString path = m_dir.filePath(QStringLiteral("golden.kvx"));
    QVERIFY(doc.save(path));
    const QByteArray expected
        = "<lumetra>\n"
          "    <version value=\"1\"/>\n"
          "    <userinfo>\n"
          "        <name value=\"A &amp; B\"/>\n"
          "        <sex value=\"1\"/>\n"
          "        <weight value=\"0.5000000000\"/>\n"
          "        <note value=\"&quot;q&quot; &#039;a&#039; &lt;b&gt;&#9;x&#10;y&#13;z\"/>\n"
          "    </userinfo>\n"
          "</lumetra>\n";
    const QByteArray actual = readAll(path);
    // The sizes are compared first so that a missing or extra byte shows up as two plain numbers
    // before the contents are compared.
    QCOMPARE(actual.size(), expected.size());
    QCOMPARE(actual, expected);
}

// The type column is the type expected after reading back, not the one stored: each row goes in as
// text, and the reader picks the type from the text and the element name.
void TestKVXDocument::textKeepsItsForm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");

    QTest::newRow("leading zeros") << "name"
                                   << "007" << int(QMetaType::Int);
    QTest::newRow("short real") << "comments"
                                << "1.5" << int(QMetaType::Double);
    QTest::newRow("exponent") << "value"
                              << "1e3" << int(QMetaType::Double);
    QTest::newRow("plus sign") << "value"
                               << "+12" << int(QMetaType::Int);
    QTest::newRow("blanks around") << "value"
                                   << " 42 " << int(QMetaType::Int);
    QTest::newRow("nan text") << "comments"
                              << "nan" << int(QMetaType::Double);
    QTest::newRow("plain text") << "name"
                                << "Ann" << int(QMetaType::QString);
    QTest::newRow("empty") << "name"
                           << "" << int(QMetaType::QString);
    // The text 0012 would read as the integer 12. Names that spell chipid or chip_id, whatever
    // their case, stay text so that the leading zeros remain part of the identifier.
    QTest::newRow("chip id") << "chipid"
                             << "0012" << int(QMetaType::QString);
    QTest::newRow("chip id upper") << "CHIPID"
                                   << "0012" << int(QMetaType::QString);
    QTest::newRow("chip id underscore") << "chip_id"
                                        << "0012" << int(QMetaType::QString);
    // One extra letter is enough to lose the exemption: the name is matched whole, not by its
    // beginning, so the same 0012 becomes an integer here.
    QTest::newRow("not a chip id") << "ChipIDs"
                                   << "0012" << int(QMetaType::Int);
    // 99999999999 lies above 2147483647, the largest int, so it falls through to a real instead of
    // wrapping or staying text.
    QTest::newRow("huge integer") << "value"
                                  << "99999999999" << int(QMetaType::Double);
    QTest::newRow("base64") << "pic"
                            << "iVBORw0KGgo=" << int(QMetaType::QString);
}

// Goes through two write and read cycles. The first shows that the reader assigns the type yet
// keeps the spelling, and the second that saving the now typed item writes that spelling and not a
// reformatted number: 007 must not come back as 7, nor 1e3 as 1000.
void TestKVXDocument::textKeepsItsForm()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, type);

    const QString path = m_dir.filePath(QStringLiteral("text.kvx"));
    KVXDocument doc;
    doc.createNodePath(QStringLiteral("lumetra/userinfo"))->appendValue(name, text);
    QVERIFY(doc.save(path));

    KVXDocument reread;
    QVERIFY2(reread.load(path), qPrintable(reread.errorString()));
    const KVXItem *item = reread.path(QStringLiteral("lumetra/userinfo"))->value(name);
    QVERIFY(item);
    QCOMPARE(item->toVariant().userType(), type);
    QCOMPARE(item->toString(), text);

    QVERIFY(reread.save(path));
    KVXDocument third;
    QVERIFY(third.load(path));
    // The default differs from the texts in the table, so a lost value cannot pass for the
    // empty-text row.
    QCOMPARE(third.path(QStringLiteral("lumetra/userinfo"))->stringValue(name, QStringLiteral("missing")),
             text);
}

// The written column is the text form expected both in memory and after a reload. One third
// becomes 0.3333333333, so a double set by the program is rounded to ten decimals and is not
// restored exactly.
void TestKVXDocument::programValuesRoundTrip_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("written");

    QTest::newRow("int") << QVariant(-17) << "-17";
    QTest::newRow("int max") << QVariant(2147483647) << "2147483647";
    QTest::newRow("double") << QVariant(0.5) << "0.5000000000";
    QTest::newRow("double rounded") << QVariant(1.0 / 3.0) << "0.3333333333";
    QTest::newRow("text") << QVariant(QStringLiteral("Zoë & \"Jo\"")) << "Zoë & \"Jo\"";
    QTest::newRow("multi-line text") << QVariant(QStringLiteral("abc\ndef\tghi\r\n")) << "abc\ndef\tghi\r\n";
}

void TestKVXDocument::programValuesRoundTrip()
{
    QFETCH(QVariant, value);
    QFETCH(QString, written);

    KVXDocument doc;
    // The leading, doubled and trailing slashes are deliberate: empty path parts are skipped, so
    // the node is found later under plain lumetra/expinfo.
    KVXNode *node = doc.createNodePath(QStringLiteral("/lumetra//expinfo/"));
    // The variant is unpacked so that the appendValue overload for the real type runs. Passing the
    // text instead would skip the number formatting under test.
    if (value.userType() == QMetaType::Int)
        node->appendValue(QStringLiteral("v"), value.toInt());
    else if (value.userType() == QMetaType::Double)
        node->appendValue(QStringLiteral("v"), value.toDouble());
    else
        node->appendValue(QStringLiteral("v"), value.toString());
    // Checked before saving as well, since the ten-decimal form already applies to the value in
    // memory and not just to the file.
    QCOMPARE(node->stringValue(QStringLiteral("v"), QString()), written);

    const QString path = m_dir.filePath(QStringLiteral("program.kvx"));
    QVERIFY(doc.save(path));
    KVXDocument reread;
    QVERIFY(reread.load(path));
    const KVXNode *readNode = reread.path(QStringLiteral("lumetra/expinfo"));
    QVERIFY(readNode);
    QCOMPARE(readNode->stringValue(QStringLiteral("v"), QString()), written);
    if (value.userType() == QMetaType::Int)
        QCOMPARE(readNode->intValue(QStringLiteral("v"), 0), value.toInt());
    // Rounding to ten decimals moves a value by at most 5e-11, which is inside the margin of
    // 1e-10.
    if (value.userType() == QMetaType::Double)
        QVERIFY(std::fabs(readNode->doubleValue(QStringLiteral("v"), 0) - value.toDouble()) < 1e-10);
}

// The names are out of alphabetical order and the numbers have odd spellings, so any sorting or
// reformatting between load and save changes the bytes. At each level the values stand before the
// child nodes, and the empty node fingers takes an opening and a closing line, which is the
// writer's own form.
void TestKVXDocument::rereadFileIsByteIdentical()
{
    const QByteArray original = "<lumetra>\n"
                                "    <version value=\"1\"/>\n"
                                "    <zeta value=\"007\"/>\n"
                                "    <alpha value=\"1.50\"/>\n"
                                "    <energy>\n"
                                "        <b value=\"x&amp;y\"/>\n"
                                "        <a value=\"1|2|3\"/>\n"
                                "        <fingers>\n"
                                "        </fingers>\n"
                                "    </energy>\n"
                                "    <userinfo>\n"
                                "        <name value=\"-0\"/>\n"
                                "    </userinfo>\n"
                                "</lumetra>\n";
    const QString path = m_dir.filePath(QStringLiteral("order.kvx"));
    QVERIFY(writeAll(path, original));
    KVXDocument doc;
    QVERIFY(doc.load(path));
    QVERIFY(doc.save(path));
    QCOMPARE(readAll(path), original);
}

void TestKVXDocument::malformedFilesFail_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("line");

    QTest::newRow("truncated") << QByteArray("<lumetra>\n    <userinfo>\n        <name value=\"A\"/>\n") << 4;
    QTest::newRow("cut inside a tag") << QByteArray("<lumetra>\n    <userinfo>\n        <name val") << 3;
    QTest::newRow("mismatched end tag") << QByteArray("<lumetra>\n  <a>\n  </b>\n</lumetra>\n") << 3;
    QTest::newRow("two roots") << QByteArray("<a/>\n<b/>\n") << 2;
    QTest::newRow("empty file") << QByteArray() << 1;
    QTest::newRow("unquoted attribute") << QByteArray("<lumetra>\n<x value=1/>\n</lumetra>\n") << 2;
    // The length is passed because the data contains zero bytes: without it QByteArray would stop
    // at the first one and the row would test a shorter input.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << 1;
}

// Compares just the prefix with the line number. The wording after it is left free, so the
// parser's messages can change without touching the table.
void TestKVXDocument::malformedFilesFail()
{
    QFETCH(QByteArray, data);
    QFETCH(int, line);

    const QString path = m_dir.filePath(QStringLiteral("bad.kvx"));
    QVERIFY(writeAll(path, data));
    KVXDocument doc;
    QVERIFY(!doc.load(path));
    QVERIFY2(doc.errorString().startsWith(QStringLiteral("XML ERROR: %1: ").arg(line)),
             qPrintable(doc.errorString()));
}

// A file that cannot be opened is a different failure from a malformed one: load returns false,
// but the existing tree is untouched and no error text is set. On a fresh document an empty
// errorString after a failed load therefore means the file was never parsed.
void TestKVXDocument::unopenableFileKeepsTree()
{
    KVXDocument doc;
    doc.createNodePath(QStringLiteral("lumetra/userinfo"))
        ->appendValue(QStringLiteral("name"), QStringLiteral("Ann"));
    QVERIFY(!doc.load(m_dir.filePath(QStringLiteral("missing.kvx"))));
    QVERIFY(doc.errorString().isEmpty());
    QCOMPARE(doc.stringData(QStringLiteral("lumetra/userinfo"), QStringLiteral("name"), QString()),
             QStringLiteral("Ann"));
}

void TestKVXDocument::failedLoadKeepsWhatWasRead_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("expinfoRead");

    const QByteArray start = "<lumetra>\n    <userinfo>\n        <name value=\"Ann\"/>\n    </userinfo>\n"
                             "    <expinfo>\n        <n value=\"5\"/>\n";
    QTest::newRow("mismatched end tag") << start + "    </wrong>\n</lumetra>\n" << 7 << true;
    QTest::newRow("cut after a value") << start << 7 << true;
    QTest::newRow("cut inside a tag") << start + "        <m val" << 7 << true;
    QTest::newRow("attribute given twice")
        << start + "        <m value=\"1\" value=\"2\"/>\n    </expinfo>\n</lumetra>\n"
        << 7 << true;
    // The fault comes before expinfo opens, so the partial tree must contain userinfo and lack
    // expinfo altogether, not hold an empty node of that name.
    QTest::newRow("fault before the second section")
        << QByteArray("<lumetra>\n    <userinfo>\n        <name value=\"Ann\"/>\n    </userinfo>\n    <&/>\n")
        << 5 << false;
}

// A file with a markup fault fails to load, and the tree holds what was read before the fault in
// place of the old tree. The error text stays until the next failed load: a good file after it
// loads and leaves the text as it was.
void TestKVXDocument::failedLoadKeepsWhatWasRead()
{
    QFETCH(QByteArray, data);
    QFETCH(int, line);
    QFETCH(bool, expinfoRead);

    const QString bad = m_dir.filePath(QStringLiteral("partial.kvx"));
    const QString good = m_dir.filePath(QStringLiteral("whole.kvx"));
    QVERIFY(writeAll(bad, data));
    QVERIFY(writeAll(good, "<lumetra>\n    <other value=\"1\"/>\n</lumetra>\n"));

    // The same document goes through good, bad and good again, because what is tested is how one
    // load affects the state left by the previous one.
    KVXDocument doc;
    QVERIFY(doc.load(good));
    QVERIFY(doc.errorString().isEmpty());
    QVERIFY(!doc.load(bad));
    const QString error = doc.errorString();
    QVERIFY2(error.startsWith(QStringLiteral("XML ERROR: %1: ").arg(line)), qPrintable(error));
    // the old tree is gone, the new one holds what came before the fault
    QCOMPARE(doc.stringData(QStringLiteral("lumetra"), QStringLiteral("other"), QStringLiteral("none")),
             QStringLiteral("none"));
    QCOMPARE(doc.stringData(QStringLiteral("lumetra/userinfo"), QStringLiteral("name"), QString()),
             QStringLiteral("Ann"));
    const KVXNode *expinfo = doc.path(QStringLiteral("lumetra/expinfo"));
    // Presence is compared with the row's flag first, and the value is read only when the node
    // exists, as path returns null for a missing one.
    QCOMPARE(expinfo != nullptr, expinfoRead);
    if (expinfo)
        QCOMPARE(expinfo->intValue(QStringLiteral("n"), 0), 5);

    QVERIFY(doc.load(good));
    // Success does not clear the message, so callers must go by the return value of load. A
    // non-empty errorString may belong to an earlier attempt.
    QCOMPARE(doc.errorString(), error);
    // The cast gives both sides the same pointer type, which the QCOMPARE template needs. The null
    // result also shows that the partial tree was replaced and not merged with the new one.
    QCOMPARE(doc.path(QStringLiteral("lumetra/userinfo")), static_cast<KVXNode *>(nullptr));
    QCOMPARE(doc.path(QStringLiteral("lumetra"))->intValue(QStringLiteral("other"), 0), 1);

    // so does a tree read from bytes
    KVXDocument fromBytes;
    QVERIFY(!fromBytes.loadData(data));
    // The message is the same as for the file, so it depends on the contents and not on whether
    // they came from a path or from memory.
    QCOMPARE(fromBytes.errorString(), error);
    QCOMPARE(fromBytes.stringData(QStringLiteral("lumetra/userinfo"), QStringLiteral("name"), QString()),
             QStringLiteral("Ann"));
    QVERIFY(fromBytes.loadData(QByteArray("<lumetra/>")));
    QCOMPARE(fromBytes.errorString(), error);
}

// Collects input the writer does not produce but the reader must accept: a prolog, comments,
// processing instructions, loose text, version attributes on nodes, HTML entities and children
// inside value elements. The non-value parts are skipped without disturbing the entries around
// them.
void TestKVXDocument::readerExtras()
{
    const QByteArray data = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<!-- comment -->\n"
                            "<lumetra>\n"
                            "  some text\n"
                            "  <?pi data?>\n"
                            "  <energy version=\"1\">\n"
                            "    <version value=\"1\"/>\n"
                            "  </energy>\n"
                            "  <params version=\"2\"/>\n"
                            "  <expinfo>\n"
                            "    <comments value=\"&laquo;x&raquo;&nbsp;&copy;\"/>\n"
                            "    <other value=\"a&unknownentity;b\"/>\n"
                            "    <stray value=\"1\"><inner value=\"2\"/></stray>\n"
                            "  </expinfo>\n"
                            "  <after value=\"3\"/>\n"
                            "</lumetra>\n";
    KVXDocument doc;
    QVERIFY2(doc.loadData(data), qPrintable(doc.errorString()));
    // A version attribute on a node is stored as a value named version. It stays text, even for 2,
    // whereas a value element with the text 1 becomes an integer. The type thus tells which of the
    // two supplied the entry, as the energy check relies on.
    const KVXItem *nodeVersion = doc.path(QStringLiteral("lumetra/params"))->value(QStringLiteral("version"));
    QVERIFY(nodeVersion);
    QCOMPARE(nodeVersion->toVariant().userType(), int(QMetaType::QString));
    QCOMPARE(nodeVersion->toString(), QStringLiteral("2"));
    // A value element named "version" wins over the attribute: it is stored later.
    QCOMPARE(
        doc.path(QStringLiteral("lumetra/energy"))->value(QStringLiteral("version"))->toVariant().userType(),
        int(QMetaType::Int));
    const KVXNode *expinfo = doc.path(QStringLiteral("lumetra/expinfo"));
    QCOMPARE(expinfo->stringValue(QStringLiteral("comments"), QString()), QStringLiteral("«x»\u00a0©"));
    QCOMPARE(expinfo->stringValue(QStringLiteral("other"), QString()), QStringLiteral("ab"));
    // A child inside a value element lands beside it and leaves the nesting intact.
    QCOMPARE(expinfo->intValue(QStringLiteral("inner"), 0), 2);
    // The element after expinfo must still land in lumetra. If the closing tag of stray had closed
    // expinfo instead, every later element would sit one level off.
    QCOMPARE(doc.path(QStringLiteral("lumetra"))->intValue(QStringLiteral("after"), 0), 3);

    // A character XML cannot carry is dropped on writing, so the file stays readable.
    doc.path(QStringLiteral("lumetra/expinfo"))
        ->appendValue(QStringLiteral("control"), QString(QStringLiteral("x") + QChar(0) + QChar(0x1b) + "y"));
    KVXDocument reread;
    QVERIFY2(reread.loadData(doc.saveToData()), qPrintable(reread.errorString()));
    QCOMPARE(
        reread.path(QStringLiteral("lumetra/expinfo"))->stringValue(QStringLiteral("control"), QString()),
        QStringLiteral("xy"));
}

// Names are unique among the values of a node and among its children. The second node a takes the
// place of the first whole, without merging, so x is gone, and a repeated value takes over the
// type too: v goes from the integer 1 to the text t.
void TestKVXDocument::siblingReplacesEarlier()
{
    KVXDocument doc;
    QVERIFY(
        doc.loadData("<lumetra><a><x value=\"1\"/></a><a><y value=\"2\"/></a><v value=\"1\"/><v value=\"t\"/>"
                     "</lumetra>"));
    const KVXNode *a = doc.path(QStringLiteral("lumetra/a"));
    QVERIFY(!a->value(QStringLiteral("x")));
    QCOMPARE(a->intValue(QStringLiteral("y"), 0), 2);
    QCOMPARE(doc.path(QStringLiteral("lumetra"))->stringValue(QStringLiteral("v"), QString()),
             QStringLiteral("t"));
}

// Nodes with many entries and files with many names: every name is found, a repeated one replaces
// its earlier entry in place, and the file is written back in its own order.
void TestKVXDocument::manyNamesKeepOrderAndReplace()
{
    // Built by hand with 300 values, four repeats, 40 children and one repeated child. The repeats
    // carry an r before the name, so v5 ends as rv5 and cannot be mistaken for its first text, 5.
    QByteArray file = "<lumetra>\n    <n>\n";
    for (int i = 0; i < 300; ++i)
        file += "        <v" + QByteArray::number(i) + " value=\"" + QByteArray::number(i) + "\"/>\n";
    // Names that share their beginnings with others, and repeats after the node has grown.
    for (const char *repeat : { "v5", "v16", "v17", "v299" })
        file += "        <" + QByteArray(repeat) + " value=\"r" + QByteArray(repeat) + "\"/>\n";
    for (int i = 0; i < 40; ++i)
        file += "        <c" + QByteArray::number(i) + ">\n        </c" + QByteArray::number(i) + ">\n";
    // The replacement c3 has no value attribute, so it is a node, and its version attribute
    // becomes the single entry that identifies it as the later one.
    file += "        <c3 version=\"again\"/>\n    </n>\n</lumetra>\n";

    KVXDocument doc;
    QVERIFY2(doc.loadData(file), qPrintable(doc.errorString()));
    KVXNode *node = doc.path(QStringLiteral("lumetra/n"));
    QVERIFY(node);
    // The sizes stay at 300 and 40 although 304 value elements and 41 child elements were read,
    // which shows that repeats did not add entries.
    QCOMPARE(node->values().size(), 300);
    QCOMPARE(node->children().size(), 40);
    for (int i = 0; i < 300; ++i) {
        const QString name = QStringLiteral("v%1").arg(i);
        // Position is checked apart from lookup: v5 must still stand at index 5 after its repeat,
        // not move to the end.
        QCOMPARE(node->values().nameAt(i), name);
        const bool repeated = i == 5 || i == 16 || i == 17 || i == 299;
        QCOMPARE(node->stringValue(name, QString()),
                 repeated ? QStringLiteral("r") + name : QString::number(i));
    }
    for (int i = 0; i < 40; ++i) {
        const QString name = QStringLiteral("c%1").arg(i);
        QCOMPARE(node->children().nameAt(i), name);
        QVERIFY(node->child(name));
    }
    QCOMPARE(node->child(QStringLiteral("c3"))->stringValue(QStringLiteral("version"), QString()),
             QStringLiteral("again"));
    // Near misses: one number past the end, and a bare prefix shared by the stored values. A
    // lookup that compared only part of a name would find something here.
    QVERIFY(!node->value(QStringLiteral("v300")));
    QVERIFY(!node->value(QStringLiteral("v")));
    QVERIFY(!node->child(QStringLiteral("c40")));

    // The program's own changes to such a node, and its copy.
    node->appendValue(QStringLiteral("v7"), 70);
    // A new name goes to the end. With 300 entries at indexes 0 to 299, w takes index 300, while
    // setting v7 just before kept index 7.
    node->appendValue(QStringLiteral("w"), 1);
    QCOMPARE(node->values().nameAt(7), QStringLiteral("v7"));
    QCOMPARE(node->intValue(QStringLiteral("v7"), 0), 70);
    QCOMPARE(node->values().nameAt(300), QStringLiteral("w"));
    // copy hands a new node to the caller, so the unique_ptr frees it. The lookups on the copy
    // show that finding by name works there too, not only walking by index.
    const std::unique_ptr<KVXNode> copy(node->copy());
    QCOMPARE(copy->values().size(), 301);
    QCOMPARE(copy->intValue(QStringLiteral("v7"), 0), 70);
    QCOMPARE(copy->stringValue(QStringLiteral("v299"), QString()), QStringLiteral("rv299"));
    QCOMPARE(copy->values().nameAt(300), QStringLiteral("w"));

    KVXDocument reread;
    QVERIFY2(reread.loadData(doc.saveToData()), qPrintable(reread.errorString()));
    // Compared with the document's own output, not with the input text, since the input holds
    // repeats that the tree has already folded into their first positions.
    QCOMPARE(reread.saveToData(), doc.saveToData());
}

// Arrays are kept as one text with bars between the parts. The second argument caps how many
// numbers are read, and a part that is empty or not a number counts as 0 so that later parts keep
// their index.
void TestKVXDocument::arrays()
{
    KVXNode node;
    node.appendValue(QStringLiteral("gap"), QStringLiteral("1||3"));
    node.appendValue(QStringLiteral("trail"), QStringLiteral("1|2|"));
    node.appendValue(QStringLiteral("odd"), QStringLiteral("1|2|3"));
    node.appendValue(QStringLiteral("four"), QStringLiteral("1|2|3|4"));
    node.appendValue(QStringLiteral("reals"), QStringLiteral("1.5|x|-2"));

    // A missing name gives one zero and not an empty array, so callers may find an element there
    // that was never stored. A cap of 0, below, is what gives an empty result.
    QCOMPARE(node.intArray(QStringLiteral("missing"), 10000), QVector<int>({ 0 }));
    QCOMPARE(node.intArray(QStringLiteral("gap"), 10000), QVector<int>({ 1, 0, 3 }));
    // The bar at the end opens one more, empty part: 1|2| has three parts and reads as 1, 2, 0.
    QCOMPARE(node.intArray(QStringLiteral("trail"), 256), QVector<int>({ 1, 2, 0 }));
    QCOMPARE(node.intArray(QStringLiteral("gap"), 0), QVector<int>());
    QCOMPARE(node.intArray(QStringLiteral("four"), 2), QVector<int>({ 1, 2 }));
    QCOMPARE(node.doubleArray(QStringLiteral("reals"), 10000), QVector<double>({ 1.5, 0, -2 }));
    // Points take the numbers in pairs, and a number left without a partner is dropped: 1|2|3
    // gives the single point (1, 2).
    QCOMPARE(node.pointArray(QStringLiteral("odd"), 10000), QVector<QPoint>({ QPoint(1, 2) }));
    // The cap counts numbers, not points. With 3 of the four numbers allowed, only the first pair
    // is complete; a cap on points would have let (3, 4) through as well.
    QCOMPARE(node.pointArray(QStringLiteral("four"), 3), QVector<QPoint>({ QPoint(1, 2) }));
}

void TestKVXDocument::boolAndDates()
{
    KVXNode node;
    node.appendValue(QStringLiteral("two"), QStringLiteral("2"));
    node.appendValue(QStringLiteral("when"), QStringLiteral("2024-03-01T10:00:00"));
    node.appendValue(QStringLiteral("day"), QStringLiteral("1970-03-05"));
    node.appendValue(QStringLiteral("bad"), QStringLiteral("yesterday"));

    // The second argument is the number that means true, not a default. A missing entry counts as
    // 0, so it is false when compared with 1 and true when compared with 0.
    QVERIFY(!node.boolValue(QStringLiteral("missing"), 1));
    QVERIFY(node.boolValue(QStringLiteral("missing"), 0));
    QVERIFY(!node.boolValue(QStringLiteral("two"), 1));
    QVERIFY(node.boolValue(QStringLiteral("two"), 2));

    // With the flag set, the stored clock time is taken as UTC without shifting: 10:00 in the text
    // stays 10:00, whatever zone the machine runs in.
    const QDateTime utc = node.dateTimeValue(QStringLiteral("when"), true);
    QCOMPARE(utc.timeSpec(), Qt::UTC);
    QCOMPARE(utc, QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC));
    QCOMPARE(node.dateValue(QStringLiteral("day")), QDate(1970, 3, 5));
    // A missing date falls back to today, while a stored text that is no date, checked next, gives
    // an invalid date. Callers can therefore tell bad data from absent data only in the second
    // case.
    QCOMPARE(node.dateValue(QStringLiteral("missing")), QDate::currentDate());
    QVERIFY(!node.dateValue(QStringLiteral("bad")).isValid());

    // The flag asks for the second name first. As twoW does not exist yet, the value of two is
    // used, and the default 7 is left for the case where neither is found. Once twoW is added, the
    // flag alone decides between 5 and 2. The results are compared as doubles even for the int
    // variant.
    QCOMPARE(node.intValueAlt(QStringLiteral("two"), QStringLiteral("twoW"), true, 7), 2.0);
    node.appendValue(QStringLiteral("twoW"), 5);
    QCOMPARE(node.intValueAlt(QStringLiteral("two"), QStringLiteral("twoW"), true, 7), 5.0);
    QCOMPARE(node.intValueAlt(QStringLiteral("two"), QStringLiteral("twoW"), false, 7), 2.0);
    QCOMPARE(node.doubleValueAlt(QStringLiteral("none"), QStringLiteral("noneW"), true, 7.5), 7.5);
}

// Path parts are split at slashes, empty parts are ignored, and case matters. The empty path names
// the document's root node, which sits above lumetra.
void TestKVXDocument::paths()
{
    KVXDocument doc;
    KVXNode *deep = doc.createNodePath(QStringLiteral("lumetra/energy/organs"));
    QCOMPARE(doc.path(QStringLiteral("//lumetra/energy//organs/")), deep);
    QCOMPARE(doc.path(QString()), doc.rootNode());
    // Creating a path that exists returns the same node, so repeated calls neither replace a
    // branch nor lose its values.
    QCOMPARE(doc.createNodePath(QStringLiteral("lumetra/energy/organs")), deep);
    QVERIFY(!doc.path(QStringLiteral("lumetra/Energy")));
    QCOMPARE(doc.stringData(QStringLiteral("lumetra/none"), QStringLiteral("x"), QStringLiteral("def")),
             QStringLiteral("def"));
    // The UTC flag holds even for the fallback value of a missing node, so a caller that asked for
    // UTC never has to handle local time.
    QCOMPARE(doc.dateTimeData(QStringLiteral("lumetra/none"), QStringLiteral("x"), true).timeSpec(), Qt::UTC);

    // The copy is deep: its nodes are found under the same names but at other addresses. It
    // belongs to the caller and not to the document, hence the delete below.
    KVXNode *copy = doc.rootNode()->copy();
    QVERIFY(copy->child(QStringLiteral("lumetra"))
                ->child(QStringLiteral("energy"))
                ->child(QStringLiteral("organs")));
    QVERIFY(copy->child(QStringLiteral("lumetra")) != doc.path(QStringLiteral("lumetra")));
    delete copy;
}

// The tree may hold a value and a child node of the same name, since these are separate lists, but
// a JSON object has one slot per key. For the name same, the node is expected to win over the
// value.
void TestKVXDocument::toJson()
{
    KVXDocument doc;
    QVERIFY(
        doc.loadData("<lumetra><energy><n value=\"3\"/><r value=\"2.5\"/><t value=\"abc\"/>"
                     "<pic value=\"xyz\"/><sub><pic value=\"q\"/><k value=\"1\"/></sub><same value=\"1\"/>"
                     "<same><z value=\"0\"/></same></energy></lumetra>"));
    // Exclusion goes by name at every level below the start, so the pic inside sub must vanish as
    // well as the one beside it.
    const QStringList excluded { QStringLiteral("pic") };
    const QJsonObject object
        = QJsonDocument::fromJson(doc.toJSONString(QStringLiteral("lumetra/energy"), excluded).toUtf8())
              .object();
    QCOMPARE(object.value(QStringLiteral("n")).toDouble(), 3.0);
    QVERIFY(object.value(QStringLiteral("n")).isDouble());
    QCOMPARE(object.value(QStringLiteral("r")).toDouble(), 2.5);
    QCOMPARE(object.value(QStringLiteral("t")).toString(), QStringLiteral("abc"));
    QVERIFY(!object.contains(QStringLiteral("pic")));
    QVERIFY(!object.value(QStringLiteral("sub")).toObject().contains(QStringLiteral("pic")));
    QVERIFY(object.value(QStringLiteral("same")).isObject());
    // A null string, not an empty JSON object, reports that the path does not exist.
    QVERIFY(doc.toJSONString(QStringLiteral("lumetra/none"), excluded).isNull());
}

// Covers three ways a save can fail: a folder that does not exist, a target that is itself a
// folder, and a write that breaks off midway. In the last case the earlier file must survive
// whole.
void TestKVXDocument::saveFailures()
{
    KVXDocument doc;
    doc.createNodePath(QStringLiteral("lumetra"))->appendValue(QStringLiteral("version"), 1);
    QVERIFY(!doc.save(m_dir.filePath(QStringLiteral("no/such/folder/x.kvx"))));

    // A failed write leaves the previous file as it was.
    const QString path = m_dir.filePath(QStringLiteral("kept.kvx"));
    QVERIFY(writeAll(path, "old"));
    // A folder standing where the file should go cannot be replaced.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder.kvx")));
    QVERIFY(!doc.save(m_dir.filePath(QStringLiteral("folder.kvx"))));

    // A full disk, which stops root as well as anyone: the process may write no more than a few
    // bytes to any file, so the new text cannot be written out whole.
    struct rlimit before
    {
    };
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Crossing the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write fails with an error that save can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Starts from the current limits and lowers only the soft one. The hard limit stays, so the
    // process can raise the soft one back afterwards without privileges.
    struct rlimit tiny = before;
    // Eight bytes are fewer than the ten of the first output line, <lumetra> with its newline, so
    // even this tiny document cannot be written out.
    tiny.rlim_cur = 8;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    // The result is kept and checked later because QVERIFY returns from the function on failure.
    // Checking here would leave the limit and the ignored signal in force for the tests that
    // follow.
    const bool saved = doc.save(path);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(!saved);
    QCOMPARE(readAll(path), QByteArray("old"));
    // and no half-written copy is left beside it
    QCOMPARE(QDir(m_dir.path()).entryList({ QStringLiteral("kept.kvx*") }, QDir::Files | QDir::Hidden),
             QStringList { QStringLiteral("kept.kvx") });
}

// Reads the file with an independent XML parser. A raw newline or tab in an attribute would reach
// it as a blank, so the comparison succeeds only when the writer used numeric references.
void TestKVXDocument::standardReaderSeesLineBreaks()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    KVXDocument doc;
    doc.createNodePath(QStringLiteral("lumetra/expinfo"))
        ->appendValue(QStringLiteral("comments"), QStringLiteral("line 1\nline\t2"));
    const QString path = m_dir.filePath(QStringLiteral("std.kvx"));
    QVERIFY(doc.save(path));
    QProcess process;
    process.start(python,
                  { QStringLiteral("-c"),
                    QStringLiteral("import sys, xml.etree.ElementTree as E\n"
                                   "r = E.parse(sys.argv[1]).getroot()\n"
                                   "sys.stdout.write(repr(r.find('expinfo/comments').get('value')))"),
                    path });
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    // The script prints the value's repr, so line breaks arrive as visible backslash sequences.
    // This also keeps the output apart from any newline translation on the standard stream.
    QCOMPARE(process.readAllStandardOutput(), QByteArray("'line 1\\nline\\t2'"));
}

// Several threads look up paths and read numbers in one document at the same time. The tree is
// complete before the first task starts and nothing changes it afterwards, so the test covers
// shared reading and not reading during a change.
void TestKVXDocument::concurrentReaders()
{
    KVXDocument doc;
    KVXNode *fingers = doc.createNodePath(QStringLiteral("lumetra/energy/fingers"));
    for (int f = 0; f < 10; ++f) {
        KVXNode *finger = fingers->appendChild(QStringLiteral("finger%1").arg(f));
        for (int k = 0; k < 200; ++k)
            finger->appendValue(QStringLiteral("Area%1").arg(k), k * f);
    }
    QVector<QFuture<int>> futures;
    for (int f = 0; f < 10; ++f) {
        // The document is captured by reference so that the tasks really share it, but f by value,
        // because the loop changes it while earlier tasks may still be waiting to run.
        futures.append(QtConcurrent::run([&doc, f] {
            const KVXNode *finger = doc.path(QStringLiteral("lumetra/energy/fingers/finger%1").arg(f));
            int sum = 0;
            // The default of -1 makes a failed lookup lower the sum, where 0 would go unnoticed.
            for (int k = 0; k < 200; ++k)
                sum += finger->intValue(QStringLiteral("Area%1").arg(k), -1);
            return sum;
        }));
    }
    // result waits for its task. The numbers 0 to 199 add up to 19900, so finger 3 must give
    // 59700.
    for (int f = 0; f < 10; ++f)
        QCOMPARE(futures[f].result(), f * 199 * 200 / 2);
}

// The cap comes from KVXReader::maxDepth, so the rows on either side of it follow when the
// constant changes. The last row nests value elements, which add no levels to the tree but still
// count towards the cap.
void TestKVXDocument::nestingDepth_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("valueElements");
    QTest::addColumn<bool>("loads");

    QTest::newRow("at the cap") << KVXReader::maxDepth << false << true;
    QTest::newRow("one over the cap") << KVXReader::maxDepth + 1 << false << false;
    QTest::newRow("crafted 100000") << 100000 << false << false;
    QTest::newRow("value elements count too") << KVXReader::maxDepth + 1 << true << false;
}

void TestKVXDocument::nestingDepth()
{
    QFETCH(int, depth);
    QFETCH(bool, valueElements);
    QFETCH(bool, loads);

    // One tag goes on each line, so the element at depth n stands on line n. That is why the first
    // element over the cap must be reported on line maxDepth + 1, even when 100000 are given.
    QByteArray data;
    for (int i = 0; i < depth; ++i)
        data += valueElements && i > 0 ? "<v value=\"1\">\n" : "<a>\n";
    for (int i = depth - 1; i >= 0; --i)
        data += valueElements && i > 0 ? "</v>\n" : "</a>\n";
    KVXDocument doc;
    QCOMPARE(doc.loadData(data), loads);
    if (loads) {
        // Walks down while a node has exactly one child, counting the steps. It uses a loop
        // because the test's own walk should not depend on stack depth either.
        const KVXNode *node = doc.rootNode();
        int levels = 0;
        while (node->children().size() == 1) {
            node = node->children().at(0);
            ++levels;
        }
        QCOMPARE(levels, depth);
    } else {
        // The element that goes one level too deep is named.
        QVERIFY2(doc.errorString().startsWith(QStringLiteral("XML ERROR: %1: ").arg(KVXReader::maxDepth + 1)),
                 qPrintable(doc.errorString()));
        // What was read above it stays, and no deeper than the cap.
        const KVXNode *node = doc.rootNode();
        int levels = 0;
        while (node->children().size() == 1) {
            node = node->children().at(0);
            ++levels;
        }
        // With nested value elements only the outer node a becomes a child node. The values all
        // land beside each other in it, so the tree is one level deep although the input went down
        // to the cap.
        QCOMPARE(levels, valueElements ? 1 : KVXReader::maxDepth);
    }
}

// Three deletions of deep chains are forced: by replacing the top node twice, and by destroying
// the document. One call frame per level would risk running out of stack at 300000 levels.
void TestKVXDocument::deepTreeTearsDown()
{
    // A tree the program builds has no depth cap; tearing it down must not recurse per level.
    auto doc = std::make_unique<KVXDocument>();
    KVXNode *node = doc->rootNode();
    for (int i = 0; i < 300000; ++i)
        node = node->appendChild(QStringLiteral("n"));
    node->appendValue(QStringLiteral("leaf"), 1);
    // Replacing a deep branch deletes it the same way.
    doc->rootNode()->appendChild(QStringLiteral("n"));
    // No children means the new node n took the old one's place, so the deep branch has been
    // dropped by now and not kept alongside.
    QCOMPARE(doc->rootNode()->child(QStringLiteral("n"))->children().size(), 0);
    node = doc->rootNode();
    for (int i = 0; i < 300000; ++i)
        node = node->appendChild(QStringLiteral("n"));
    // Destroys the document explicitly inside the test, so that a crash in the teardown is
    // reported against this test.
    doc.reset();
}

// The attribute column is raw markup as it stands between the quotes, and text is what the reader
// must make of it. A null QString marks a row that must fail to load, so a row that expects an
// empty text has to use a non-null empty string.
void TestKVXDocument::attributeTexts_data()
{
    QTest::addColumn<QByteArray>("attribute");
    QTest::addColumn<QString>("text");

    QTest::newRow("plain") << QByteArray("abc") << QStringLiteral("abc");
    // XML reads a literal tab or line break inside an attribute as a blank, and CR LF as one line
    // end and so one blank. Breaks given as references, in a row below, are kept.
    QTest::newRow("literal breaks are blanks") << QByteArray("a\nb\tc\rd") << QStringLiteral("a b c d");
    QTest::newRow("CR LF is one blank") << QByteArray("a\r\nb") << QStringLiteral("a b");
    QTest::newRow("references keep breaks") << QByteArray("a&#10;b&#9;c&#13;") << QStringLiteral("a\nb\tc\r");
    // The first reference is valid and means A. The second fails the row: XML wants a small x, and
    // there are no digits either.
    QTest::newRow("hex reference") << QByteArray("&#x41;&#X;") << QString();
    // The code point lies above U+FFFF, so it takes two UTF-16 units in the QString. Truncating
    // the reference to 16 bits would give another character.
    QTest::newRow("astral reference") << QByteArray("&#x1F600;") << QStringLiteral("\U0001F600");
    QTest::newRow("predefined") << QByteArray("&lt;&gt;&amp;&apos;&quot;") << QStringLiteral("<>&'\"");
    QTest::newRow("html entity") << QByteArray("&laquo;x&raquo;") << QStringLiteral("\u00abx\u00bb");
    // Decoding happens once. The &amp; turns into a plain ampersand, and the result must not be
    // looked at again as an entity.
    QTest::newRow("escaped entity stays text") << QByteArray("&amp;laquo;") << QStringLiteral("&laquo;");
    QTest::newRow("unknown entity dropped") << QByteArray("a&zzz;b") << QStringLiteral("ab");
    QTest::newRow("utf-8") << QByteArray("Zo\xc3\xab") << QStringLiteral("Zo\u00eb");
    QTest::newRow("greater-than") << QByteArray("a>b") << QStringLiteral("a>b");
}

void TestKVXDocument::attributeTexts()
{
    QFETCH(QByteArray, attribute);
    QFETCH(QString, text);

    KVXDocument doc;
    const bool loaded = doc.loadData("<lumetra>\n<t value=\"" + attribute + "\"/>\n</lumetra>\n");
    if (text.isNull()) {
        // Rows with a null text hold a reference XML does not allow.
        QVERIFY(!loaded);
        QVERIFY2(doc.errorString().startsWith(QStringLiteral("XML ERROR: 2: ")),
                 qPrintable(doc.errorString()));
        return;
    }
    QVERIFY2(loaded, qPrintable(doc.errorString()));
    QCOMPARE(doc.stringData(QStringLiteral("lumetra"), QStringLiteral("t"), QString()), text);
}

// These faults stop the load, unlike an unknown but well-formed entity name, which is merely
// dropped. The line column points to the element that holds the fault.
void TestKVXDocument::badAttributesFail_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("line");

    QTest::newRow("less-than in a value") << QByteArray("<a>\n<b value=\"x<y\"/>\n</a>") << 2;
    QTest::newRow("unterminated reference") << QByteArray("<a>\n\n<b value=\"x&amp y\"/></a>") << 3;
    QTest::newRow("empty reference") << QByteArray("<a>\n<b value=\"&;\"/></a>") << 2;
    QTest::newRow("reference to NUL") << QByteArray("<a>\n<b value=\"&#0;\"/></a>") << 2;
    // Hex 110000 is one above 10FFFF, the last Unicode code point, so the row sits right at the
    // edge of the range check.
    QTest::newRow("reference past Unicode") << QByteArray("<a>\n<b value=\"&#x110000;\"/></a>") << 2;
    QTest::newRow("control character") << QByteArray("<a>\n<b value=\"x\x01y\"/></a>") << 2;
    QTest::newRow("repeated attribute") << QByteArray("<a>\n<b value=\"1\" value=\"2\"/></a>") << 2;
    // The version attribute of a node goes through the same character checks as a value attribute,
    // although it is stored by another rule.
    QTest::newRow("bad version text") << QByteArray("<a>\n<b version=\"&#1;\"/></a>") << 2;
    QTest::newRow("text before the root") << QByteArray("\n\nx<a/>") << 3;
}

void TestKVXDocument::badAttributesFail()
{
    QFETCH(QByteArray, data);
    QFETCH(int, line);

    KVXDocument doc;
    QVERIFY(!doc.loadData(data));
    QVERIFY2(doc.errorString().startsWith(QStringLiteral("XML ERROR: %1: ").arg(line)),
             qPrintable(doc.errorString()));
}

// Long texts must obey the same typing and escaping rules as short ones, so a shortcut taken by
// length must not change the result. The blanks before 42 check this: the text has 302 characters
// and is still an integer.
void TestKVXDocument::longTextsKeepTypeAndBytes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("type");

    // Cycles through 22 characters of the base64 alphabet up to 4000, which gives a text that is
    // clearly no number and contains nothing that needs escaping.
    QByteArray base64;
    for (int i = 0; i < 4000; ++i)
        base64 += char("ABCDEFGHabcdefgh0123+/"[i % 22]);
    QTest::newRow("picture") << base64 << int(QMetaType::QString);
    QTest::newRow("long text that is a number") << QByteArray(300, ' ') + "42" << int(QMetaType::Int);
    QTest::newRow("long chip id") << "0" + QByteArray(300, '1') << int(QMetaType::QString);
    QTest::newRow("long text with a reference") << base64 + "&amp;" + base64 << int(QMetaType::QString);
}

void TestKVXDocument::longTextsKeepTypeAndBytes()
{
    QFETCH(QByteArray, text);
    QFETCH(int, type);

    // The element name depends on the row, because 301 digits remain text only under a chip id
    // name. Under the name picture they would be tried as a number.
    const QString name = QTest::currentDataTag() == QByteArray("long chip id") ? QStringLiteral("ChipID")
                                                                               : QStringLiteral("picture");
    const QByteArray file = "<lumetra>\n    <" + name.toUtf8() + " value=\"" + text + "\"/>\n</lumetra>\n";
    KVXDocument doc;
    QVERIFY2(doc.loadData(file), qPrintable(doc.errorString()));
    const KVXItem *item = doc.path(QStringLiteral("lumetra"))->value(name);
    QVERIFY(item);
    QCOMPARE(item->toVariant().userType(), type);
    // The only reference in the table is &amp;, so this one replacement gives the decoded text.
    // Both toString and toUtf8 return the decoded form, while saving must put the reference back
    // and match the file byte for byte.
    const QString expected = QString::fromUtf8(text).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    QCOMPARE(item->toString(), expected);
    QCOMPARE(item->toUtf8(), expected.toUtf8());
    QCOMPARE(doc.saveToData(), file);

    // A value the program sets replaces the kept bytes.
    doc.path(QStringLiteral("lumetra"))->value(name)->setValue(7);
    // Checks that toUtf8 does not go on returning bytes kept from the file once setValue has run.
    QCOMPARE(doc.path(QStringLiteral("lumetra"))->value(name)->toUtf8(), QByteArray("7"));
}

// The generated main needs just the class declared above. The tests defined further down still
// run, since the slots are taken from the class and not from the place of their bodies.
QTEST_MAIN(TestKVXDocument)
// A byte-order mark after a file's first byte belongs to a name or a value. A file opened, saved
// and opened again keeps every name and value byte for byte.
void TestKVXDocument::byteOrderMarksInsideRoundTrip_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("sameBytes"); // the file is in the writer's own layout

    // One UTF-16 unit in memory and the three bytes EF BB BF in UTF-8, which is how the rows below
    // spell it in the file.
    const QString bom(QChar(0xFEFF));
    // The null text says that the entry is a node and not a value. An empty node is written as an
    // opening and a closing line, so the short form in this row does not come back with the same
    // bytes.
    QTest::newRow("root named by a mark") << QByteArray("<\xEF\xBB\xBF/>") << bom << QString() << false;
    QTest::newRow("value element named by a mark")
        << QByteArray("<lumetra>\n    <\xEF\xBB\xBF value=\"1\"/>\n</lumetra>\n") << bom
        << QStringLiteral("1") << true;
    QTest::newRow("node name starting with a mark")
        << QByteArray("<lumetra>\n    <\xEF\xBB\xBFnode>\n        <a value=\"x\"/>\n    </\xEF\xBB\xBFnode>\n"
                      "</lumetra>\n")
        << QString(bom + QStringLiteral("node")) << QString() << true;
    // The literal is split after the mark because a hex escape in C++ takes in as many hex digits
    // as follow, and a, b and c are such digits.
    QTest::newRow("value starting with a mark")
        << QByteArray("<lumetra>\n    <t value=\"\xEF\xBB\xBF"
                      "abc\"/>\n</lumetra>\n")
        << QStringLiteral("t") << QString(bom + QStringLiteral("abc")) << true;
    // The reference must decode to the same text as the raw mark in the row before. Its spelling
    // in the saved file is not compared with the input.
    QTest::newRow("value starting with a referenced mark")
        << QByteArray("<lumetra>\n    <t value=\"&#xFEFF;abc\"/>\n</lumetra>\n") << QStringLiteral("t")
        << QString(bom + QStringLiteral("abc")) << false;
}

void TestKVXDocument::byteOrderMarksInsideRoundTrip()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, sameBytes);

    const QString path = m_dir.filePath(QStringLiteral("marks.kvx"));
    QVERIFY(writeAll(path, file));
    KVXDocument doc;
    QVERIFY2(doc.load(path), qPrintable(doc.errorString()));
    // The named entry is the root's first child, or a child of "lumetra".
    const KVXNode *root = doc.path(QString());
    QVERIFY(root);
    // In the first row there is no lumetra, so the document's root node itself is the parent of
    // the entry.
    const KVXNode *parent
        = root->child(QStringLiteral("lumetra")) ? root->child(QStringLiteral("lumetra")) : root;
    if (text.isNull()) {
        QVERIFY2(parent->child(name), qPrintable(parent->children().nameAt(0)));
    } else {
        QVERIFY(parent->value(name));
        QCOMPARE(parent->value(name)->toString(), text);
    }
    QVERIFY(doc.save(path));
    const QByteArray saved = readAll(path);
    // Looks for the name in the raw bytes, so a mark lost by the reader or the writer is noticed
    // before the file is parsed again.
    QVERIFY2(saved.contains(name.toUtf8()), saved.constData());

    KVXDocument again;
    QVERIFY2(again.load(path), qPrintable(again.errorString()));
    // After one save the form must be stable: reading that file and writing it again gives the
    // same bytes, even for the rows whose input was laid out differently.
    QCOMPARE(again.saveToData(), saved);
    if (sameBytes)
        QCOMPARE(saved, file);
}

// Number texts are read from the file's bytes: each is an integer, a real or a text exactly as
// QString's own C-locale conversions read it, with the same value and the text kept.
void TestKVXDocument::numbersReadAsQStringReadsThem_data()
{
    QTest::addColumn<QByteArray>("text");
    for (const char *text : { "0",
                              "-0",
                              "007",
                              "123456789",
                              "-123456789",
                              "1234567890",
                              "2147483647",
                              "2147483648",
                              "-2147483649",
                              "0.1",
                              "-12.5",
                              "3.1415926536",
                              "00.50",
                              "1234567.1234567891",
                              "0.30000000000000004",
                              "5.",
                              ".5",
                              "1.2.3",
                              "-",
                              "1e5",
                              "+5",
                              "12a",
                              "9999999999999999999999.5",
                              "-0.0",
                              "-000000001",
                              "0.1234567891",
                              "-98765.43210",
                              "12345678901234.5",
                              "123456789012345.6",
                              "0.000000000000001",
                              "9007199254740.993",
                              "0.00000000000000000000012345",
                              "1.00000000000000000000000001" })
        QTest::newRow(text) << QByteArray(text);
}

// The expected type and value are not in the table but come from QString's conversions at run
// time. A new text can therefore be added as a single line, as long as it needs no escaping in an
// attribute.
void TestKVXDocument::numbersReadAsQStringReadsThem()
{
    QFETCH(QByteArray, text);

    KVXDocument doc;
    QVERIFY(doc.loadData("<lumetra>\n    <v value=\"" + text + "\"/>\n</lumetra>\n"));
    const KVXItem *item = doc.path(QStringLiteral("lumetra"))->value(QStringLiteral("v"));
    QVERIFY(item);
    const QString string = QString::fromLatin1(text);
    bool isInt = false;
    bool isReal = false;
    const int i = string.toInt(&isInt, 10);
    const double d = string.toDouble(&isReal);
    const QVariant value = item->toVariant();
    // The integer test must come first: 007 converts both ways and counts as an integer, while
    // 2147483648 fails toInt and so counts as a real.
    if (isInt) {
        QCOMPARE(value.userType(), int(QMetaType::Int));
        QCOMPARE(value.toInt(), i);
    } else if (isReal) {
        QCOMPARE(value.userType(), int(QMetaType::Double));
        // Bit for bit: QCOMPARE would allow a tolerance.
        const double read = value.toDouble();
        // Comparing the bytes also tells -0.0 from 0.0, which the == operator treats as equal. The
        // message uses 17 significant digits, enough to tell any two doubles apart.
        QVERIFY2(std::memcmp(&read, &d, sizeof d) == 0, qPrintable(QString::number(read, 'g', 17)));
    } else {
        QCOMPARE(value.userType(), int(QMetaType::QString));
    }
    QCOMPARE(item->toString(), string);
    // Whatever type was chosen, the original spelling goes back into the file, so 00.50 is not
    // tidied to 0.5 and digits beyond a double's precision are kept.
    QCOMPARE(doc.saveToData(), "<lumetra>\n    <v value=\"" + text + "\"/>\n</lumetra>\n");
}

#include "tst_kvxdocument.moc"
