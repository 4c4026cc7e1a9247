// The crash copy of an environment recording: its binary layout read by an independent Python
// reader, owner-only permissions, reading back damaged copies, setting an earlier copy aside for
// its own account (never as an offline scan), and the upload at the next start against the
// stand-in server: an account's copies for that account only, a copy recorded offline with the
// next login, like an offline scan.

#include "contentsourcemanager.h"
#include "datafile.h"
#include "experimenttempfile.h"
#include "loginmanager.h"
#include "servercore.h"
#include "serverdatabase.h"
#include "serverfixture.h"
#include "testhttpserver.h"
#include "utils.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <limits>

namespace {

// The script walks the file strictly in order and shares no code with the program, so a change to
// field order, width or byte order shows up here. Numbers are big-endian. A text is a 32-bit byte
// count followed by UTF-16, with 0xFFFFFFFF standing for a null text. After the fixed header, the
// rest of the file is read as texts, one per record, until the last byte; a file that ends inside
// a field raises EOFError and the script exits with an error.
const char *const kPythonReader = R"PY(
import json, struct, sys

data = open(sys.argv[1], 'rb').read()
pos = 0

def take(fmt):
    global pos
    size = struct.calcsize(fmt)
    if pos + size > len(data):
        raise EOFError
    value = struct.unpack_from(fmt, data, pos)
    pos += size
    return value[0]

def qstring():
    global pos
    n = take('>I')
    if n == 0xFFFFFFFF:
        return None
    if pos + n > len(data):
        raise EOFError
    text = data[pos:pos + n].decode('utf-16-be')
    pos += n
    return text

out = {}
out['login'] = qstring()
out['card'] = take('>i')
out['name'] = qstring()
out['sex'] = take('>i')
out['birthdayJd'] = take('>q')
out['chip'] = qstring()
out['createdJd'] = take('>q')
out['createdMs'] = take('>I')
out['createdSpec'] = take('>b')
out['type'] = take('>i')
records = []
while pos < len(data):
    records.append(qstring())
out['records'] = records
print(json.dumps(out))
)PY";

// Runs the reader script on a copy and returns the header fields and records it printed as one
// JSON object. Each failure gives an empty object, so callers check for that before they compare
// fields.
QJsonObject readWithPython(const QString &path)
{
    // The temporary file has to outlive the process, because it is deleted when this object goes
    // out of scope.
    QTemporaryFile script;
    script.setFileTemplate(QDir::tempPath() + QStringLiteral("/reader-XXXXXX.py"));
    if (!script.open())
        return {};
    script.write(kPythonReader);
    // Closing flushes the script to disk before python3 opens it by name; the file itself stays
    // until the object is destroyed.
    script.close();
    QProcess python;
    python.start(QStringLiteral("python3"), { script.fileName(), path });
    // A python3 that cannot be started also ends here, since waitForFinished() then returns false.
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        qWarning() << python.readAllStandardError();
        return {};
    }
    // json.dumps() escapes non-ASCII characters by default, so the output is plain ASCII and texts
    // such as "alïce" arrive intact whatever the locale of the process.
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

qint64 julianDay(const QDate &d)
{
    return d.toJulianDay();
}

} // namespace

// Each test builds a copy with ExperimentTempFile::create() and append(), then looks at the result
// through the files on disk, getData(), or the server's own records. The tests share one folder,
// one server and one signed-in session, so every test has to leave alice signed in for the next.
class TestExperimentTempFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the first test; a failure here skips all the tests.
    void initTestCase();
    // Qt Test runs this before each test and again before each data row, so a row never sees the
    // copies of the row before it.
    void init();
    void binaryLayoutReadByPython();
    void readBack_data();
    void readBack();
    void dataLength_data();
    void dataLength();
    void appendWithoutCopyCreatesNothing();
    void newRecordingKeepsEarlierCopyForItsAccount();
    void upload_data();
    void upload();
    void offlineCopyGoesWithTheNextLogin_data();
    void offlineCopyGoesWithTheNextLogin();

private:
    // Writes a copy with fixed person data (card 77, Ada Lovelace, CHIP42, created at m_created)
    // and the given records; readBack() compares against these same values, so change both
    // together.
    void makeCopy(const QString &login, const QStringList &records);
    bool logIn(const QString &login);
    // The account and card name of each environment scan the server holds of that person.
    QStringList scansOfPerson(const QString &name);
    // Absolute paths of the off_*.kvx files beside the crash copy, sorted by name. The tests
    // expect this list to stay empty when a copy is set aside.
    QStringList offlineScans() const;

    // Declared before the server, so the folder is deleted only after the server has been
    // destroyed.
    QTemporaryDir m_dir;
    ServerFixture m_server;
    QDateTime m_created { QDate(2026, 3, 14), QTime(9, 26, 53, 589), Qt::UTC };
};

void TestExperimentTempFile::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The server must run before the environment is set up, because its base address is passed on
    // there, and both must be in place before the login.
    QVERIFY(m_server.start());
    initServerTestEnvironment(m_dir.path(), m_server.base());
    ContentSourceManager::init();
    LoginManager manager;
    QSignalSpy ended(&manager, &LoginManager::endlogin);
    manager.doLogin(QStringLiteral("alice"), QStringLiteral("alice-pass"), false);
    QVERIFY(ended.wait(20000));
    // The signal's first argument is the error text, empty on success; comparing it, instead of
    // testing it, prints the text when the login fails.
    QCOMPARE(ended.first().first().toString(), QString());
}

bool TestExperimentTempFile::logIn(const QString &login)
{
    LoginManager manager;
    QSignalSpy ended(&manager, &LoginManager::endlogin);
    manager.doLogin(login, login + QStringLiteral("-pass"), false);
    return ended.wait(20000) && ended.first().first().toString().isEmpty();
}

// Reads the server's database directly, so the answer does not depend on who is signed in. Each
// entry is "account/card name", for example "bob/Offline recorded offline", in the order the scans
// were stored; an empty list means that no environment scan was filed for that name.
QStringList TestExperimentTempFile::scansOfPerson(const QString &name)
{
    ServerDatabase &db = m_server.server().core().db();
    // Held while the rows are read. The statement is declared after the lock and is therefore
    // destroyed before the mutex is released.
    std::lock_guard<std::recursive_mutex> lock(db.mutex());
    auto st = db.prepare("SELECT a.login, c.name FROM scans s JOIN accounts a ON a.id = s.account "
                         "JOIN cards c ON c.id = s.card WHERE c.name = ? AND s.exptype = 1 ORDER BY s.id");
    st->bind(1, name);
    QStringList found;
    while (st->next())
        found.append(st->text(0) + QLatin1Char('/') + st->text(1));
    return found;
}

void TestExperimentTempFile::init()
{
    // The copies of earlier tests must be gone before a new one is created: a leftover with
    // records would be set aside by the next create() and upset the counts of kept copies.
    ExperimentTempFile::remove();
    for (const QString &name : offlineScans() + ExperimentTempFile::keptCopies())
        QFile::remove(name);
}

QStringList TestExperimentTempFile::offlineScans() const
{
    QStringList names;
    const QString folder = QFileInfo(ExperimentTempFile::fileName()).absolutePath();
    for (const QFileInfo &info : listDirectory(folder, QStringLiteral("off_*.kvx"), QString(), QDir::Name))
        names.append(info.absoluteFilePath());
    return names;
}

void TestExperimentTempFile::makeCopy(const QString &login, const QStringList &records)
{
    QVERIFY(ExperimentTempFile::create(login, 77, QStringLiteral("Ada Lovelace"), 1, QDate(1815, 12, 10),
                                       QStringLiteral("CHIP42"), m_created,
                                       ExperimentTypes::ENVIRONMENT_SCAN));
    for (const QString &r : records)
        QVERIFY(ExperimentTempFile::append(r));
}

void TestExperimentTempFile::binaryLayoutReadByPython()
{
    // A local time is stored converted to UTC.
    const QDateTime local = m_created.toOffsetFromUtc(3600);
    const QDate birthday(1815, 12, 10);
    // The values are picked for the layout: a non-ASCII login for the UTF-16 text, a negative card
    // for the signed field, a null name for the null marker and a time one hour ahead of UTC for
    // the conversion.
    QVERIFY(ExperimentTempFile::create(QStringLiteral("alïce"), -5, QString(), 1, birthday,
                                       QStringLiteral("CHIP42"), local, ExperimentTypes::ENVIRONMENT_SCAN));
    const QStringList records { QStringLiteral("1773480413;5120;87.25"), QStringLiteral("lbl;0;Start €") };
    for (const QString &r : records)
        QVERIFY(ExperimentTempFile::append(r));

    QFile file(ExperimentTempFile::fileName());
    // The recording holds personal data, so neither group nor others may read or write it.
    QCOMPARE(file.permissions()
                 & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());
    QVERIFY(file.permissions() & QFile::WriteOwner);

    const QJsonObject read = readWithPython(file.fileName());
    QVERIFY(!read.isEmpty());
    QCOMPARE(read.value(QStringLiteral("login")).toString(), QStringLiteral("alïce"));
    QCOMPARE(read.value(QStringLiteral("card")).toInt(), -5);
    QVERIFY(read.value(QStringLiteral("name")).isNull()); // an empty name is written as a null text
    QCOMPARE(read.value(QStringLiteral("sex")).toInt(), 1);
    // JSON numbers come back as doubles; a Julian day is far below 2^53, so the conversion to
    // qint64 is exact.
    QCOMPARE(qint64(read.value(QStringLiteral("birthdayJd")).toDouble()), julianDay(birthday));
    QCOMPARE(read.value(QStringLiteral("chip")).toString(), QStringLiteral("CHIP42"));
    QCOMPARE(qint64(read.value(QStringLiteral("createdJd")).toDouble()), julianDay(m_created.date()));
    // The local time was 10:26:53.589 at one hour ahead; stored as UTC it is 09:26:53.589, which
    // is 34013589 milliseconds since midnight.
    QCOMPARE(read.value(QStringLiteral("createdMs")).toInt(), m_created.time().msecsSinceStartOfDay());
    // 1 is the value of Qt::UTC in the time specification that QDataStream writes after the date
    // and time.
    QCOMPARE(read.value(QStringLiteral("createdSpec")).toInt(), 1);
    QCOMPARE(read.value(QStringLiteral("type")).toInt(), 1);
    QCOMPARE(read.value(QStringLiteral("records")).toArray().toVariantList(),
             QVariantList({ records.at(0), records.at(1) }));
    QVERIFY(ExperimentTempFile::isCopyOf(m_created, ExperimentTypes::ENVIRONMENT_SCAN));
    // A copy belongs to a recording only if the creation time matches to the millisecond; the
    // check above also shows that the UTC time matches a copy created with the local one.
    QVERIFY(!ExperimentTempFile::isCopyOf(m_created.addMSecs(1), ExperimentTypes::ENVIRONMENT_SCAN));
}

void TestExperimentTempFile::readBack_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<int>("cut"); // bytes cut off the end of the file
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("length");

    // The separator stands before every record, the first included, so a copy without records
    // gives an empty string.
    const QString s = QStringLiteral("!expdatasplitter!");
    QTest::newRow("header only") << QStringList() << 0 << QString() << 0;
    // The length runs from the first to the last sample, 160 - 100 = 60 seconds; a label after the
    // last sample does not change it.
    QTest::newRow("last record a label")
        << QStringList { "100;5;1.5", "lbl;0;Start", "160;6;2", "lbl;1;Note" } << 0
        << s + "100;5;1.5" + s + "lbl;0;Start" + s + "160;6;2" + s + "lbl;1;Note" << 60;
    QTest::newRow("one sample and a label")
        << QStringList { "100;5;1.5", "lbl;0;Start" } << 0 << s + "100;5;1.5" + s + "lbl;0;Start" << 0;
    // A character takes two bytes, so three missing bytes leave "190;7;3" incomplete. A partial
    // sample could hold a wrong number and is dropped whole, which leaves 130 - 100 = 30 seconds.
    QTest::newRow("record cut by a crash") << QStringList { "100;5;1.5", "130;5;1.5", "190;7;3" } << 3
                                           << s + "100;5;1.5" + s + "130;5;1.5" << 30;
    // Four bytes are two characters, so "Note" becomes "No". Unlike a sample, a label is still of
    // use when shortened.
    QTest::newRow("label cut by a crash keeps its written text")
        << QStringList { "100;5;1.5", "130;5;1.5", "lbl;1;Note" } << 4
        << s + "100;5;1.5" + s + "130;5;1.5" + s + "lbl;1;No" << 30;
    // Six bytes are three characters, which leaves "lbl;1". The index 12 can no longer be told
    // from 1 and the text is missing, so the label is dropped.
    QTest::newRow("label cut inside its index")
        << QStringList { "100;5;1.5", "lbl;12;X" } << 6 << s + "100;5;1.5" << 0;
    // The emoji is two UTF-16 units; cutting two bytes leaves only the first, which is no valid
    // character and has to go as well.
    QTest::newRow("label cut inside a surrogate pair")
        << QStringList { "100;5;1.5", QStringLiteral("lbl;0;A\U0001F600") } << 2
        << s + "100;5;1.5" + s + "lbl;0;A" << 0;
    // The last record takes 4 + 14 = 18 bytes, so 16 missing bytes leave just two of its length
    // field.
    QTest::newRow("record cut in its length")
        << QStringList { "100;5;1.5", "160;6;2" } << 16 << s + "100;5;1.5" << 0;
    // The data is passed on unchanged, but the impossible time is left out of the length, which is
    // 160 - 100 = 60.
    QTest::newRow("tampered first time")
        << QStringList { "-9223372036854775808;5;1.5", "100;5;1.5", "160;6;2" } << 0
        << s + "-9223372036854775808;5;1.5" + s + "100;5;1.5" + s + "160;6;2" << 60;
}

void TestExperimentTempFile::readBack()
{
    QFETCH(QStringList, records);
    QFETCH(int, cut);
    QFETCH(QString, data);
    QFETCH(int, length);

    makeCopy(QStringLiteral("alice"), records);
    if (cut > 0) {
        QFile file(ExperimentTempFile::fileName());
        // Shortening the finished file imitates a crash in the middle of a write; the header stays
        // whole in every row.
        QVERIFY(file.resize(file.size() - cut));
    }
    DataFile scan;
    QString login;
    int cardId = 0;
    QVERIFY(ExperimentTempFile::getData(scan, login, cardId));
    QCOMPARE(login, QStringLiteral("alice"));
    QCOMPARE(cardId, 77);
    QCOMPARE(scan.userName(), QStringLiteral("Ada Lovelace"));
    QCOMPARE(scan.userBirthday(), QDate(1815, 12, 10));
    QCOMPARE(scan.chipId(), QStringLiteral("CHIP42"));
    QCOMPARE(scan.created(), m_created);
    QCOMPARE(scan.expType(), ExperimentTypes::ENVIRONMENT_SCAN);
    // A copy read back is handed over in the form of an offline scan, although no off_*.kvx file
    // is written for it.
    QVERIFY(scan.isOffline());
    QCOMPARE(scan.offlineDataString(), data);
    QCOMPARE(scan.expLength(), length);
}

void TestExperimentTempFile::dataLength_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<int>("length");

    QTest::newRow("two samples") << QStringList { "100;5;1.5", "160;6;2" } << 60;
    // "1e3" is not a plain whole number and "x" is no number at all, so 100 and 130 are the first
    // and last sample times: 30 seconds.
    QTest::newRow("labels and a bad time skipped")
        << QStringList { "lbl;0;9999", "x;1;1", "100;5;1.5", "lbl;1;Note", "1e3;1;1", "130;5;1" } << 30;
    QTest::newRow("one sample") << QStringList { "100;5;1.5", "lbl;0;Start" } << 0;
    // Times the recorder cannot write (it writes unsigned 32-bit seconds) are no sample times.
    QTest::newRow("smallest 64-bit first time")
        << QStringList { "-9223372036854775808;5;1", "9223372036854775807;5;1" } << 0;
    // The last time is ignored, which leaves one usable sample and so a length of 0.
    QTest::newRow("largest 64-bit last time") << QStringList { "100;5;1", "9223372036854775807;5;1" } << 0;
    // -5 is skipped, so the count starts at 100: 120 - 100 = 20.
    QTest::newRow("negative time") << QStringList { "-5;5;1", "100;5;1", "120;5;1" } << 20;
    // The difference of 4294967295 does not fit an int and is clamped to the largest value instead
    // of wrapping round; the row with the times reversed is clamped to the smallest.
    QTest::newRow("whole 32-bit range")
        << QStringList { "0;5;1", "4294967295;5;1" } << std::numeric_limits<int>::max();
    // A last time before the first gives a negative length, 100 - 200 = -100; it is not raised to
    // 0.
    QTest::newRow("clock set back") << QStringList { "200;5;1", "100;5;1" } << -100;
    QTest::newRow("whole 32-bit range backwards")
        << QStringList { "4294967295;5;1", "0;5;1" } << std::numeric_limits<int>::min();
}

void TestExperimentTempFile::dataLength()
{
    QFETCH(QStringList, records);
    QFETCH(int, length);
    const QString s = QStringLiteral("!expdatasplitter!");
    QCOMPARE(ExperimentTempFile::dataLength(s + records.join(s)), length);
}

void TestExperimentTempFile::appendWithoutCopyCreatesNothing()
{
    makeCopy(QStringLiteral("alice"), {});
    ExperimentTempFile::remove();
    // Appending without a copy reports success yet must not create a file, since a file without
    // the header could not be read back.
    QVERIFY(ExperimentTempFile::append(QStringLiteral("1;2;3")));
    QVERIFY(!QFile::exists(ExperimentTempFile::fileName()));
    DataFile scan;
    QString login;
    int cardId = 0;
    QVERIFY(!ExperimentTempFile::getData(scan, login, cardId));
}

void TestExperimentTempFile::newRecordingKeepsEarlierCopyForItsAccount()
{
    // A copy whose upload has not happened yet waits for its own account; no other account is
    // offered it as an offline scan.
    makeCopy(QStringLiteral("bob"), { "100;5;1.5", "lbl;0;Start", "200;6;2.5" });
    // Read before the next create() moves the file; the lambda closes it on return. The kept copy
    // must match these bytes exactly.
    const QByteArray bobsBytes = [] {
        QFile file(ExperimentTempFile::fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(!bobsBytes.isEmpty());
    const QDateTime next = m_created.addSecs(3600);
    QVERIFY(ExperimentTempFile::create(QStringLiteral("alice"), 1, QStringLiteral("Next"), 0, QDate(),
                                       QString(), next, ExperimentTypes::ENVIRONMENT_SCAN));
    QVERIFY(ExperimentTempFile::isCopyOf(next, ExperimentTypes::ENVIRONMENT_SCAN));
    QCOMPARE(offlineScans(), QStringList());
    const QStringList kept = ExperimentTempFile::keptCopies();
    QCOMPARE(kept.size(), 1);
    // Kept copies are numbered from 0, and init() has removed any others, so the first one gets
    // this name.
    QVERIFY(kept.first().endsWith(QStringLiteral("/tmpdata_0.tmp")));
    QFile keptFile(kept.first());
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    QCOMPARE(keptFile.readAll(), bobsBytes);
    QCOMPARE(keptFile.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    DataFile scan;
    QString login;
    int cardId = 0;
    QVERIFY(ExperimentTempFile::getData(kept.first(), scan, login, cardId));
    QCOMPARE(login, QStringLiteral("bob"));
    QCOMPARE(scan.expLength(), 100);

    // A copy without records is simply replaced.
    QVERIFY(ExperimentTempFile::create(QStringLiteral("alice"), 1, QString(), 0, QDate(), QString(),
                                       next.addSecs(60), ExperimentTypes::ENVIRONMENT_SCAN));
    // Alice's copy held only a header, so replacing it adds no second kept copy.
    QCOMPARE(ExperimentTempFile::keptCopies(), kept);
    QCOMPARE(offlineScans(), QStringList());

    // Alice's login leaves bob's recording for bob and sends nothing of it.
    ExperimentTempFile::upload(QStringLiteral("alice"));
    QCOMPARE(ExperimentTempFile::keptCopies(), kept);
    QVERIFY(!ExperimentTempFile::exists()); // hers held no record
}

// "stored" is the login written into the copy and "current" the one given to upload(), where an
// empty text asks for every copy. "sent" tells whether the server's scan list changes, "kept"
// whether the copy is still on disk afterwards.
void TestExperimentTempFile::upload_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("withRecords");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<bool>("kept");

    QTest::newRow("same login") << "alice"
                                << "alice" << true << true << false;
    QTest::newRow("another account's copy") << "bob"
                                            << "alice" << true << false << true;
    QTest::newRow("every copy asked for") << "alice" << QString() << true << true << false;
    QTest::newRow("every copy asked for, another account's") << "bob" << QString() << true << true << false;
    // Recorded offline: it goes with the next login.
    QTest::newRow("empty stored login") << QString() << "alice" << true << true << false;
    QTest::newRow("no records") << "alice"
                                << "alice" << false << false << false;
    QTest::newRow("same login, set aside") << "alice"
                                           << "alice" << true << true << false;
    QTest::newRow("another account's copy, set aside") << "bob"
                                                       << "alice" << true << false << true;
    QTest::newRow("every copy asked for, set aside") << "bob" << QString() << true << true << false;
}

void TestExperimentTempFile::upload()
{
    QFETCH(QString, stored);
    QFETCH(QString, current);
    QFETCH(bool, withRecords);
    QFETCH(bool, sent);
    QFETCH(bool, kept);

    // A person of the row's own: the server files a copy without a card under the account's card
    // of that person.
    const QString person = QStringLiteral("Upload %1").arg(QString::fromLatin1(QTest::currentDataTag()));
    // The card name contains the row's tag, so scans sent by other rows cannot appear in this
    // card's list.
    const qint64 card = m_server.addCard(person, 1, QStringLiteral("1980-01-02"));
    QVERIFY(card > 0);
    QVERIFY(ExperimentTempFile::create(stored, int(card), person, 1, QDate(1980, 1, 2),
                                       QStringLiteral("CHIP42"), m_created,
                                       ExperimentTypes::ENVIRONMENT_SCAN));
    if (withRecords) {
        QVERIFY(ExperimentTempFile::append(QStringLiteral("1773480413;5120;87.25")));
        QVERIFY(ExperimentTempFile::append(QStringLiteral("lbl;0;Start")));
        QVERIFY(ExperimentTempFile::append(QStringLiteral("1773480473;5200;88")));
    }
    // Set aside by a recording that began after it: the same rule holds for a kept copy.
    const bool setAside = QByteArray(QTest::currentDataTag()).endsWith("set aside");
    if (setAside) {
        // Creating a second copy moves the first, which has records, aside. The second gets none,
        // so upload() should delete it without sending it.
        QVERIFY(ExperimentTempFile::create(stored, int(card), QString(), 1, QDate(), QString(),
                                           m_created.addSecs(60), ExperimentTypes::ENVIRONMENT_SCAN));
        QCOMPARE(ExperimentTempFile::keptCopies().size(), 1);
    }
    const QJsonValue before
        = m_server.result(QStringLiteral("exp_getExpList"), { { QStringLiteral("cardid"), card } });
    ExperimentTempFile::upload(current);
    if (setAside) {
        QCOMPARE(ExperimentTempFile::keptCopies().size(), kept ? 1 : 0);
        QVERIFY(!ExperimentTempFile::exists()); // the later copy held no record
    } else {
        QCOMPARE(QFile::exists(ExperimentTempFile::fileName()), kept);
    }
    const QJsonValue after
        = m_server.result(QStringLiteral("exp_getExpList"), { { QStringLiteral("cardid"), card } });
    // The lists are compared whole, so any scan added to the card counts as sent.
    QCOMPARE(after != before, sent);
}

void TestExperimentTempFile::offlineCopyGoesWithTheNextLogin_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("storedCard");
    QTest::addColumn<bool>("setAside");
    QTest::addColumn<bool>("refused");

    QTest::newRow("recorded offline")
        << QString() << int(ExperimentTempFile::OfflineCardId) << false << false;
    // An earlier version wrote the account of the last session and card 0 into an offline copy.
    QTest::newRow("offline after another account's log-out") << "alice" << 0 << false << false;
    // With setAside both copies hold records, so one upload() call has to handle the current and
    // the kept copy.
    QTest::newRow("set aside by a later offline recording")
        << QString() << int(ExperimentTempFile::OfflineCardId) << true << false;
    QTest::newRow("server refuses") << QString() << int(ExperimentTempFile::OfflineCardId) << true << true;
}

void TestExperimentTempFile::offlineCopyGoesWithTheNextLogin()
{
    QFETCH(QString, stored);
    QFETCH(int, storedCard);
    QFETCH(bool, setAside);
    QFETCH(bool, refused);

    const QString person = QStringLiteral("Offline %1").arg(QString::fromLatin1(QTest::currentDataTag()));
    // Bob has a card of that person; alice has one too, which must not get bob's recording.
    const qint64 bobsCard = m_server.addCard(person, 0, QStringLiteral("1975-06-30"), QStringLiteral("bob"),
                                             QStringLiteral("bob-pass"));
    QVERIFY(bobsCard > 0);
    QVERIFY(m_server.addCard(person, 0, QStringLiteral("1975-06-30")) > 0);
    const QStringList records { "1773480413;5120;87.25", "lbl;0;Start", "1773480473;5200;88" };
    const int copies = setAside ? 2 : 1;
    for (int i = 0; i < copies; ++i) {
        // The second copy is dated an hour after the first; creating it sets the first aside,
        // which leaves copies - 1 kept ones.
        QVERIFY(ExperimentTempFile::create(stored, storedCard, person, 0, QDate(1975, 6, 30),
                                           QStringLiteral("CHIP42"), m_created.addSecs(3600 * i),
                                           ExperimentTypes::ENVIRONMENT_SCAN));
        for (const QString &record : records)
            QVERIFY(ExperimentTempFile::append(record));
    }
    QCOMPARE(ExperimentTempFile::keptCopies().size(), copies - 1);

    RequestLog &log = m_server.server().core().requests();
    // From here on the log holds just the requests of the logins and the upload, so the uploads
    // can be counted exactly.
    log.clear();
    if (refused) {
        Fault fault;
        fault.result = 1;
        // A non-zero result makes the server refuse each upload until the faults are cleared.
        m_server.server().core().faults().setFault(QStringLiteral("exp_uploadExperiment"), fault);
    }
    // Bob logs in next.
    QVERIFY(logIn(QStringLiteral("bob")));
    ExperimentTempFile::upload(QStringLiteral("bob"));
    m_server.server().core().faults().clear();
    // Gives the session back to alice for the next row. The faults are already cleared, so in the
    // refused row this login alone must not send the waiting copies, or the checks below would
    // fail.
    const bool bobLoggedOut = logIn(QStringLiteral("alice"));
    QVERIFY(bobLoggedOut);

    // Every copy was offered, without a card: the server chose bob's card of the person.
    const QVector<QJsonObject> uploads = log.calls(QStringLiteral("exp_uploadExperiment"));
    QCOMPARE(uploads.size(), copies);
    // The request carries the offline card id whatever card the copy stored, the row with card 0
    // included.
    for (const QJsonObject &upload : uploads)
        QCOMPARE(upload.value(QStringLiteral("cardid")).toInt(), int(ExperimentTempFile::OfflineCardId));
    if (refused) {
        // Nothing is lost: both copies wait for the next login.
        QVERIFY(ExperimentTempFile::exists());
        QCOMPARE(ExperimentTempFile::keptCopies().size(), copies - 1);
        QCOMPARE(scansOfPerson(person), QStringList());
        return;
    }
    QVERIFY(!ExperimentTempFile::exists());
    QCOMPARE(ExperimentTempFile::keptCopies(), QStringList());
    QStringList bobs;
    for (int i = 0; i < copies; ++i)
        bobs.append(QStringLiteral("bob/") + person);
    // One entry per copy, all under bob; a scan filed under alice's card of the same name would
    // show up as an extra "alice/" entry.
    QCOMPARE(scansOfPerson(person), bobs);
}

// Supplies main() with an application object, which the signal spies need for the event loop they
// wait in.
QTEST_MAIN(TestExperimentTempFile)
#include "tst_experimenttempfile.moc"
