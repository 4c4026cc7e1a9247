/*
 * Writes small scan files into a temporary folder, loads them with DataFile and checks the kind of
 * scan, the person, the dates and which parameter loaders were filled; other tests save a document
 * or ask it for its file name and label. scanFile() wraps a test's sections in a fixed, valid
 * header, so that only those sections decide the result. Each test makes its own DataFile, and
 * what they share is the folder and the log, whose path initTestCase() sets before the first test
 * runs.
 */
#include "auraparams.h"
#include "datafile.h"
#include "debuglogger.h"
#include "directionisolates.h"
#include "enneagramparams.h"
#include "lifestyleparams.h"
#include "paramsbase.h"
#include "textorder.h"

#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Returns false when the file can't be opened or fewer bytes are taken than given. Opening for
// writing empties an existing file, so rows can reuse one path. The data is written without
// line-end translation, which keeps the size on disk equal to data.size().
bool writeAll(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A file that can't be opened gives the same empty array as an empty file, so callers must check
// the content they get.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The person and experiment sections of a valid online scan: sex 1 is a woman, and offline is 0.
// Tests that need a broken or incomplete header write their own text.
const QByteArray kHeader = "    <userinfo>\n"
                           "        <name value=\"Ann\"/>\n"
                           "        <sex value=\"1\"/>\n"
                           "        <birthday value=\"1970-03-05\"/>\n"
                           "    </userinfo>\n"
                           "    <expinfo>\n"
                           "        <comments value=\"c\"/>\n"
                           "        <created value=\"2024-03-01T10:00:00Z\"/>\n"
                           "        <modified value=\"2024-03-02T11:00:00Z\"/>\n"
                           "        <offline value=\"0\"/>\n"
                           "    </expinfo>\n";

// The given sections follow the header directly under the root element. They must bring their own
// indentation and line ends.
QByteArray scanFile(const QByteArray &sections)
{
    return "<lumetra>\n    <version value=\"1\"/>\n" + kHeader + sections + "</lumetra>\n";
}

} // namespace

class TestDataFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots. It keeps the log inside the temporary
    // folder, where malformedFileIsLogged() can read back what a failed load wrote.
    void initTestCase() { DebugLogger::instance()->setLogPath(m_dir.filePath(QStringLiteral("logs"))); }
    void scanKindDecidesLoaders_data();
    void scanKindDecidesLoaders();
    void headerRoundTrip_data();
    void headerRoundTrip();
    void offlineSectionWins();
    void chipPrefix_data();
    void chipPrefix();
    void failedLoads_data();
    void failedLoads();
    void malformedFileIsLogged();
    void missingUserInfoKeepsPerson();
    void resetClearsLoaders();
    void saveFailureIsReported();
    void defaultSaveFileName_data();
    void defaultSaveFileName();
    void scanLabelKeepsItsOrder_data();
    void scanLabelKeepsItsOrder();
    void offlineDataStringSwitchesOffline();
    void loaderFindsItsDocument();

private:
    // Removed with its files when the test object is destroyed. Each test that writes uses its own
    // file name here, so tests don't read each other's files.
    QTemporaryDir m_dir;
};

// Each row gives the sections after the header, the kind of scan they must lead to, and whether
// the lifestyle and enneagram loaders must be filled.
void TestDataFile::scanKindDecidesLoaders_data()
{
    QTest::addColumn<QByteArray>("sections");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("lifestyle");

    const QByteArray lifestyle = "        <lifestyle>\n            <common>\n"
                                 "                <physical value=\"70\"/>\n"
                                 "            </common>\n        </lifestyle>\n"
                                 "        <enneagram>\n            <common>\n"
                                 "                <reformer value=\"50\"/>\n"
                                 "            </common>\n        </enneagram>\n";
    QTest::newRow("full") << QByteArray("    <energy>\n" + lifestyle + "    </energy>\n")
                          << int(ExperimentTypes::FULL_SCAN) << true;
    // Both a plotdata and an energy section are present, and the kind is the environment scan. The
    // lifestyle data is in the file, yet its loader must stay empty, because the kind decides what
    // is loaded.
    QTest::newRow("environment first")
        << QByteArray("    <plotdata/>\n    <energy>\n" + lifestyle + "    </energy>\n")
        << int(ExperimentTypes::ENVIRONMENT_SCAN) << false;
    QTest::newRow("stress") << QByteArray("    <params/>\n") << int(ExperimentTypes::STRESSTEST_SCAN)
                            << false;
    QTest::newRow("before after") << QByteArray("    <before/>\n    <after/>\n")
                                  << int(ExperimentTypes::BA_SCAN) << false;
    QTest::newRow("meditation") << QByteArray("    <meddata/>\n") << int(ExperimentTypes::MEDITATION_SCAN)
                                << false;
    QTest::newRow("one finger") << QByteArray("    <fingerlist/>\n") << int(ExperimentTypes::ONEFINGER_SCAN)
                                << false;
    // A section that isn't recognised doesn't make the load fail; the kind is just unknown.
    QTest::newRow("unknown") << QByteArray("    <other/>\n") << int(ExperimentTypes::UNKNOWN_SCAN) << false;
    // The energy section alone makes a full scan. Without lifestyle and enneagram sections inside
    // it, those two loaders stay unloaded even for this kind.
    QTest::newRow("full without lifestyle")
        << QByteArray("    <energy>\n    </energy>\n") << int(ExperimentTypes::FULL_SCAN) << false;
}

void TestDataFile::scanKindDecidesLoaders()
{
    QFETCH(QByteArray, sections);
    QFETCH(int, kind);
    QFETCH(bool, lifestyle);

    const QString path = m_dir.filePath(QStringLiteral("kind.kvx"));
    QVERIFY(writeAll(path, scanFile(sections)));
    DataFile file;
    QVERIFY(file.load(path));
    QCOMPARE(int(file.expType()), kind);
    QCOMPARE(file.fileName(), path);
    // The size is the number of bytes in the file, so it is compared with the byte array that was
    // written.
    QCOMPARE(file.filesize(), qint64(scanFile(sections).size()));
    QCOMPARE(file.lifestyleParams()->loaded(), lifestyle);
    QCOMPARE(file.enneagramParams()->loaded(), lifestyle);
    if (lifestyle) {
        // The person is a woman without "physicalW": the plain key is read.
        QCOMPARE(file.lifestyleParams()->physical(), 70.0);
        QCOMPARE(file.enneagramParams()->reformer(), 50.0);
    }
    QVERIFY(!file.auraParams(true)->loaded());
    // Every slot must hold a loader object whatever the kind; a kind that doesn't use a loader
    // leaves it unloaded, not null.
    for (int slot = 0; slot < DataFile::LoaderCount; ++slot)
        QVERIFY(file.loader(slot));
}

// The rows hold values that are easily damaged on the way through a file, and the test expects
// each of them back unchanged.
void TestDataFile::headerRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("sex");
    QTest::addColumn<QDate>("birthday");
    QTest::addColumn<QString>("comments");
    QTest::addColumn<bool>("offline");

    QTest::newRow("man") << "Test Person" << 0 << QDate(1970, 3, 5) << "abc" << false;
    QTest::newRow("woman") << "Ann" << 1 << QDate(1985, 12, 31) << "" << false;
    // "007" and "1.5" must come back as the same texts. Treating them as numbers would lose the
    // leading zeros.
    QTest::newRow("number-like name") << "007" << 2 << QDate(2000, 1, 1) << "1.5" << false;
    // Values are stored in XML attributes, where a plain line break or tab is read back as a space
    // and "&", "<" and quotes have a meaning of their own, so all of these must be escaped on
    // saving.
    QTest::newRow("multi-line comment")
        << "Zoë <Ö>" << 0 << QDate(1950, 6, 7) << "abc\ndef\tg & \"h\"" << false;
    QTest::newRow("no birthday") << "X" << 0 << QDate() << "c" << false;
    QTest::newRow("offline") << "Off" << 1 << QDate(1999, 9, 9) << "o" << true;
}

void TestDataFile::headerRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(int, sex);
    QFETCH(QDate, birthday);
    QFETCH(QString, comments);
    QFETCH(bool, offline);

    const QString path = m_dir.filePath(QStringLiteral("header.kvx"));
    // The rows share one path, so the old file is removed first; otherwise a save that wrote
    // nothing could pass on the file of the row before.
    QFile::remove(path);
    const QDateTime created(QDate(2024, 3, 1), QTime(14, 5, 7), Qt::UTC);
    const QDateTime modified(QDate(2024, 3, 2), QTime(9, 0, 0), Qt::UTC);
    {
        // This document lives only in the inner block. What is compared later can therefore come
        // only from the file.
        DataFile file;
        file.setFileName(path);
        file.setUserName(name);
        file.setUserSex(sex);
        file.setUserBirthday(birthday);
        file.setComments(comments);
        file.setCreated(created);
        file.setModified(modified);
        if (offline) {
            // Giving the document offline data is what makes it offline; the flag isn't set
            // separately. The text holds both kinds of separator and must come back whole.
            file.setOfflineDataString(QStringLiteral("a!expdatasplitter_int!b!expdatasplitter!c"));
            file.setChipId(QStringLiteral("0A1B"));
            file.setExpType(ExperimentTypes::FULL_SCAN);
            file.setExpLength(10);
        }
        QVERIFY(file.saveFile());
    }
    const QByteArray firstBytes = readAll(path);
    QVERIFY(firstBytes.startsWith("<lumetra>\n    <version value=\"1\"/>\n    <userinfo>\n"));

    DataFile loaded;
    QVERIFY(loaded.load(path));
    QCOMPARE(loaded.userName(), name);
    QCOMPARE(loaded.userSex(), sex);
    // A missing birthday must come back as an invalid date, not as some default day.
    QCOMPARE(loaded.userBirthday(), birthday.isValid() ? birthday : QDate());
    QCOMPARE(loaded.comments(), comments);
    QCOMPARE(loaded.created(), created);
    QCOMPARE(loaded.modified(), modified);
    QCOMPARE(loaded.isOffline(), offline);
    if (offline) {
        QCOMPARE(loaded.chipId(), QStringLiteral("0A1B"));
        QCOMPARE(int(loaded.expType()), int(ExperimentTypes::FULL_SCAN));
        QCOMPARE(loaded.expLength(), 10);
        QCOMPARE(loaded.offlineDataString(), QStringLiteral("a!expdatasplitter_int!b!expdatasplitter!c"));
    } else {
        // An online document has no offlineinfo section at all, and its offline mark is written as
        // "0" rather than left out.
        QVERIFY(!loaded.path(QStringLiteral("offlineinfo")));
        QCOMPARE(loaded.stringData(QStringLiteral("expinfo"), QStringLiteral("offline")),
                 QStringLiteral("0"));
    }
    // Saving the loaded document again changes nothing.
    QVERIFY(loaded.saveFile());
    // Comparing the bytes also catches changes the getters wouldn't show, such as escaping a text
    // twice or adding a section again with each save.
    QCOMPARE(readAll(path), firstBytes);
}

// An offline section outranks the other sections. Its current_mode of 4 gives the stress test,
// although the energy section alone would make this a full scan, and so the lifestyle data beside
// it isn't loaded.
void TestDataFile::offlineSectionWins()
{
    const QString path = m_dir.filePath(QStringLiteral("offline.kvx"));
    QVERIFY(
        writeAll(path,
                 scanFile("    <offlineinfo>\n        <current_mode value=\"4\"/>\n    </offlineinfo>\n"
                          "    <energy>\n        <lifestyle>\n            <common/>\n        </lifestyle>\n"
                          "    </energy>\n")));
    DataFile file;
    QVERIFY(file.load(path));
    QVERIFY(file.isOffline());
    QCOMPARE(int(file.expType()), int(ExperimentTypes::STRESSTEST_SCAN));
    QVERIFY(!file.lifestyleParams()->loaded());
}

// A leading "%cid%" is taken off the stored chip number, so "%cid%0A1B" gives "0A1B". The match is
// case-sensitive, and a number without the prefix, such as "0012", keeps its leading zeros.
void TestDataFile::chipPrefix_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("chip");
    QTest::newRow("prefix") << "%cid%0A1B"
                            << "0A1B";
    QTest::newRow("no prefix") << "0012"
                               << "0012";
    QTest::newRow("other case") << "%CID%0A1B"
                                << "%CID%0A1B";
}

void TestDataFile::chipPrefix()
{
    QFETCH(QString, stored);
    QFETCH(QString, chip);
    const QString path = m_dir.filePath(QStringLiteral("chip.kvx"));
    QVERIFY(writeAll(path,
                     scanFile("    <offlineinfo>\n        <chipid value=\"" + stored.toUtf8()
                              + "\"/>\n"
                                "    </offlineinfo>\n")));
    DataFile file;
    QVERIFY(file.load(path));
    QCOMPARE(file.chipId(), chip);
}

// Three ways to fail: a complete header under the wrong root element, a file without an expinfo
// section, and one that ends too early. The cut at 120 bytes falls right after "<birthday", inside
// a tag that is never closed.
void TestDataFile::failedLoads_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("no root element") << QByteArray("<other>\n" + kHeader + "</other>\n");
    QTest::newRow("no expinfo") << QByteArray("<lumetra>\n    <userinfo/>\n</lumetra>\n");
    QTest::newRow("truncated") << scanFile("").left(120);
}

void TestDataFile::failedLoads()
{
    QFETCH(QByteArray, data);
    const QString path = m_dir.filePath(QStringLiteral("failed.kvx"));
    QVERIFY(writeAll(path, data));
    DataFile file;
    QVERIFY(!file.load(path));
    // A failed load must not leave the document tied to the path, but the size of the file that
    // was tried is still reported.
    QVERIFY(file.fileName().isEmpty());
    QCOMPARE(file.filesize(), qint64(data.size()));
}

void TestDataFile::malformedFileIsLogged()
{
    const QString path = m_dir.filePath(QStringLiteral("logged.kvx"));
    // The end tag "</b>" doesn't match "<a>" and stands on the third line, which is where the "3"
    // in the expected message comes from.
    QVERIFY(writeAll(path, "<lumetra>\n  <a>\n  </b>\n</lumetra>\n"));
    DataFile file;
    QVERIFY(!file.load(path));
    // Only the last five log lines are searched, so the message must be a recent one. The same
    // lines are printed if it isn't there.
    QVERIFY2(DebugLogger::instance()->lastLogLines(5).contains(
                 QStringLiteral("Error loading KVX file: XML ERROR: 3: ")),
             qPrintable(DebugLogger::instance()->lastLogLines(5)));
}

void TestDataFile::missingUserInfoKeepsPerson()
{
    const QString path = m_dir.filePath(QStringLiteral("nouser.kvx"));
    // There is no userinfo section, and the creation time has no zone mark; the check below
    // expects it to be read as UTC.
    QVERIFY(writeAll(path,
                     "<lumetra>\n    <expinfo>\n        <created value=\"2024-03-01T10:00:00\"/>\n"
                     "    </expinfo>\n</lumetra>\n"));
    DataFile file;
    // The person is set before the load and must survive it, because the file says nothing about a
    // person.
    file.setUserName(QStringLiteral("Card"));
    file.setUserSex(1);
    file.setUserBirthday(QDate(1980, 1, 2));
    // The spy is made after the setters, so it counts only the signals sent by the load.
    QSignalSpy ageSpy(&file, &DataFile::ageChanged);
    QVERIFY(file.load(path));
    QCOMPARE(file.userName(), QStringLiteral("Card"));
    QCOMPARE(file.userSex(), 1);
    // The age belongs to the day of the scan and not to today: 2024 - 1980 = 44, with the birthday
    // in January already past on 1 March. Loading a new creation date can therefore change the age
    // of the same person.
    QCOMPARE(file.age(), 2024 - 1980);
    QCOMPARE(file.created(), QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC));
    QVERIFY(ageSpy.count() >= 2);
}

void TestDataFile::resetClearsLoaders()
{
    const QString path = m_dir.filePath(QStringLiteral("reset.kvx"));
    QVERIFY(writeAll(path,
                     scanFile("    <energy>\n        <lifestyle>\n            <common/>\n"
                              "        </lifestyle>\n    </energy>\n")));
    DataFile file;
    QVERIFY(file.load(path));
    QVERIFY(file.lifestyleParams()->loaded());
    // Made after the load, so the single signal expected below is the one from reset().
    QSignalSpy spy(file.lifestyleParams(), &ParamsBase::loadedChanged);
    file.reset();
    QVERIFY(!file.lifestyleParams()->loaded());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(int(file.expType()), int(ExperimentTypes::UNKNOWN_SCAN));
    // After a reset the document has no experiment, which the id shows as -1 and the kind as
    // unknown.
    QCOMPARE(file.expId(), -1);
}

void TestDataFile::saveFailureIsReported()
{
    DataFile file;
    // The folder doesn't exist and saveFile() doesn't create it, so the save must return false.
    file.setFileName(m_dir.filePath(QStringLiteral("missing/folder/x.kvx")));
    QVERIFY(!file.saveFile());
    // The tree was updated all the same.
    QCOMPARE(file.stringData(QStringLiteral("expinfo"), QStringLiteral("offline")), QStringLiteral("0"));
}

void TestDataFile::defaultSaveFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("expected");

    // File names show the creation time in local time. The expected text goes through the same
    // conversion, so the rows hold in any time zone.
    const QString stamp
        = QDateTime(QDate(2024, 3, 1), QTime(14, 5), Qt::UTC).toLocalTime().toString("yyyy-MM-dd hh_mm");
    QTest::newRow("full") << "Ann"
                          << "pdf"
                          << "full" << stamp + " - Ann full.pdf";
    // Empty parts leave nothing behind: no " - " without a name and no dot without an extension.
    QTest::newRow("bare") << ""
                          << ""
                          << "" << stamp;
    // Only the slashes are taken out of "../../etc/x", which leaves "....etcx". The name then
    // can't lead into another folder.
    QTest::newRow("slashes removed") << "../../etc/x"
                                     << "csv"
                                     << "" << stamp + " - ....etcx.csv";
    // A name made only of dots is dropped completely, together with the " - " before it.
    QTest::newRow("dots only") << ".."
                               << "png"
                               << "" << stamp + ".png";
}

void TestDataFile::defaultSaveFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QFETCH(QString, suffix);
    QFETCH(QString, expected);
    DataFile file;
    file.setCreated(QDateTime(QDate(2024, 3, 1), QTime(14, 5), Qt::UTC));
    file.setUserName(name);
    QCOMPARE(file.defaultSaveFileName(extension, suffix), expected);
}

// The Arabic row matters most: right-to-left letters beside digits can make a painter reorder the
// date and the time.
void TestDataFile::scanLabelKeepsItsOrder_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Latin letters") << "John Smith";
    QTest::newRow("Arabic letters") << QString::fromUtf8("محمد علي");
    QTest::newRow("no name") << "";
}

// The label that names a scan in legends and charts reads, right to left as left to right, the
// date, then the time ("07_18", never "18_07"), then the person.
void TestDataFile::scanLabelKeepsItsOrder()
{
    QFETCH(QString, name);
    DataFile file;
    // The time is given as local and stored as UTC, so the label shows "07_18" in any time zone.
    file.setCreated(QDateTime(QDate(2026, 12, 15), QTime(7, 18)).toUTC());
    file.setUserName(name);
    const QString plain = file.defaultSaveFileName(QString(), QString());
    // Left to right, the label and the file name are the same text; the label differs only under a
    // right-to-left layout.
    QCOMPARE(file.scanLabel(), plain);

    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // The layout direction belongs to the whole application. The guard puts it back even when a
    // check below fails and returns early, so later tests aren't laid out right to left.
    const auto leftToRight = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    const QString label = file.scanLabel();
    // Without its isolates the label must be the plain text again, so nothing else was added or
    // moved.
    QCOMPARE(DirectionIsolates::stripped(label), plain);

    // As a right-to-left painter or label lays it out.
    const OneLineLayout line(label, Qt::RightToLeft);
    // These are positions in the stored text; where the parts appear on screen is asked of the
    // line below.
    const int date = label.indexOf(QStringLiteral("2026-12-15"));
    const int time = label.indexOf(QStringLiteral("07_18"));
    QVERIFY(date >= 0 && time > date);
    // Cursor positions inside each part: in the year, in the hour, in the minutes.
    const qreal year = line.x(date + 2);
    const qreal hour = line.x(time + 1);
    const qreal minutes = line.x(time + 4);
    // x grows to the right, so rising values mean that the year, the hour and the minutes appear
    // in that order from left to right, even though the line itself runs right to left.
    QVERIFY2(year < hour && hour < minutes,
             qPrintable(QStringLiteral("%1 %2 %3").arg(year).arg(hour).arg(minutes)));
    if (!name.isEmpty()) {
        const int person = label.indexOf(name);
        QVERIFY(person > time);
        const qreal inName = line.x(person + 2);
        // The name must be to the right of the minutes, also when its own letters run right to
        // left.
        QVERIFY2(minutes < inName, qPrintable(QStringLiteral("%1 %2").arg(minutes).arg(inName)));
    }
    // Files keep their names: only the label carries the isolates.
    QVERIFY(label != plain);
    QCOMPARE(file.defaultSaveFileName(QString(), QString()), plain);
}

void TestDataFile::offlineDataStringSwitchesOffline()
{
    DataFile file;
    QSignalSpy spy(&file, &DataFile::isOfflineChanged);
    // Even an empty text switches the document to offline: the call counts, not the content. The
    // flag changes once, so there is one signal.
    file.setOfflineDataString(QString());
    QVERIFY(file.isOffline());
    QCOMPARE(spy.count(), 1);
}

void TestDataFile::loaderFindsItsDocument()
{
    DataFile file;
    // The sex is set on the document only. The loader must answer with the same value, which shows
    // that it asks its owner.
    file.setUserSex(1);
    QCOMPARE(file.lifestyleParams()->getSex(), 1);
    QCOMPARE(file.lifestyleParams()->owner(), &file);
    // A loader without a document must still work: it has no owner, gives 0 as the sex, and counts
    // as loaded after load().
    ParamsBase orphan(nullptr);
    QVERIFY(!orphan.owner());
    QCOMPARE(orphan.getSex(), 0);
    orphan.load(QStringLiteral("x"), ExperimentTypes::FULL_SCAN);
    QVERIFY(orphan.loaded());
}

QTEST_MAIN(TestDataFile)
#include "tst_datafile.moc"
