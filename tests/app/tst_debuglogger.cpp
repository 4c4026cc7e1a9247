/*
 * Checks the text log by driving the logger with a hand-set clock and comparing the bytes it
 * leaves in a temporary folder. Each case moves m_now, calls logger() and writes, then rebuilds
 * the expected file from line() for a stamped entry and mark() for a repeat. The logger is one
 * shared instance that remembers its last entry, so init() and cleanup() free it around every
 * case. Later cases cover what feeds the log or grows beside it: Qt messages, streaming helpers,
 * scope loggers, pruned pictures and the zip archive.
 */
#include "debuglogger.h"
#include "funclogger.h"
#include "funcprofiler.h"

#include <QtConcurrent>
#include <QtTest>
#include <private/qzipreader_p.h>

namespace {

// The odd 100 ms leave room to see carries: 903 ms later the clock reads 12:00:02.003, so a mark
// has to change its second as well.
const QDateTime Base(QDate(2026, 3, 14), QTime(12, 0, 1, 100));

// 23 characters long. With the '|' that line() adds, the text of an entry starts at byte 24, which
// is why later checks use mid(24).
QByteArray stamp(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz")).toLatin1();
}
QByteArray line(const QDateTime &time, const QByteArray &text)
{
    return stamp(time) + '|' + text + '\n';
}
// A repeat mark carries only seconds and milliseconds, "01:250|.|" for Base + 150 ms, and no line
// end: further marks join the same line, and the next different entry supplies the missing LF.
QByteArray mark(const QDateTime &time)
{
    return time.toString(QStringLiteral("ss:zzz")).toLatin1() + "|.|";
}

// A file that cannot be opened reads as empty, so comparing with empty bytes does not tell a
// missing log from a cleared one.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The check macros return from this helper only. After a failure here the calling test runs on,
// although it is already recorded as failed.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

struct Entry
{
    // Offset from Base, not from the entry before it.
    int atMs;
    QString text;
};

} // namespace

// Lets the list travel through addColumn and QFETCH. It has to stand outside the namespaces and
// ahead of the first use of the type in a table.
Q_DECLARE_METATYPE(QList<Entry>)

class TestDebugLogger : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this pair around every data row, not just once for each test function, so rows
    // cannot see each other's log.
    void init();
    void cleanup();

    void grammar_data();
    void grammar();
    void pendingRepeatContinuesInNextRun();
    void droppedWithoutFolder();
    void rotation();
    void rotationKeepsAppendingWhenOldFileCannotBeReplaced();
    void clearKeepsRepeatMemory();
    void lastLogLines_data();
    void lastLogLines();
    void messageHandler_data();
    void messageHandler();
    void fatalMessageIsWrittenBeforeAbort();
    void buffering();
    void concurrentWritersNeverInterleave();
    void helperAndScopes();
    void helperWriteNow_data();
    void helperWriteNow();
    void imagesArePruned_data();
    void imagesArePruned();
    void archive();
    void archiveFailsForUncreatableFile();

private:
    DebugLogger *logger();
    // Built from the folder alone, without asking the logger, so it also works while no logger
    // exists or none has a folder.
    QString logFile() const { return m_dir->path() + QStringLiteral("/debug.txt"); }

    std::unique_ptr<QTemporaryDir> m_dir;
    // The time the logger sees. Tests set it before a write; it stands still in between, which
    // makes stamps predictable to the millisecond.
    QDateTime m_now;
};

// Use this instead of instance() after every free(): a new instance does not have the test clock
// yet. Setting it again on an existing one changes nothing.
DebugLogger *TestDebugLogger::logger()
{
    DebugLogger *log = DebugLogger::instance();
    // The lambda reads m_now through this, so the logger must not outlive the test object;
    // cleanup() frees it in time.
    log->setClock([this] { return m_now; });
    return log;
}

void TestDebugLogger::init()
{
    // Every case starts with a fresh logger (empty repeat memory) over its own folder.
    DebugLogger::free();
    // Assigning a new folder destroys the previous object, which deletes the old folder with its
    // contents. The logger over it has to be gone by then.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_now = Base;
    logger()->setLogPath(m_dir->path());
}

void TestDebugLogger::cleanup()
{
    DebugLogger::free();
}

void TestDebugLogger::grammar_data()
{
    QTest::addColumn<QList<Entry>>("entries");
    QTest::addColumn<QByteArray>("expected");

    const QString a = QStringLiteral("A");
    const QString b = QStringLiteral("B");
    QTest::newRow("one entry") << QList<Entry> { { 0, a } } << line(Base, "A");
    // The second stamp is 12:00:01:105. Each entry ends its own line, so no LF is added between
    // two different entries.
    QTest::newRow("two entries, no empty line")
        << QList<Entry> { { 0, a }, { 5, b } } << line(Base, "A") + line(Base.addMSecs(5), "B");
    QTest::newRow("one repeat between")
        << QList<Entry> { { 0, a }, { 150, a }, { 300, b } }
        << line(Base, "A") + mark(Base.addMSecs(150)) + '\n' + line(Base.addMSecs(300), "B");
    // 12:00:01.100, .250, 12:00:02.003, then B at 12:00:02.500.
    QTest::newRow("repeat line of two marks")
        << QList<Entry> { { 0, a }, { 150, a }, { 903, a }, { 1400, b } }
        << line(Base, "A") + "01:250|.|02:003|.|\n" + line(Base.addMSecs(1400), "B");
    // Only the first line gets a stamp. Inner line ends and the trailing blank are kept as they
    // are.
    QTest::newRow("multi-line entry keeps its lines")
        << QList<Entry> { { 0, QStringLiteral("sending: {\n    \"id\": 1\n} ") } }
        << line(Base, "sending: {\n    \"id\": 1\n} ");
    QTest::newRow("utf-8 text") << QList<Entry> { { 0, QStringLiteral("Grüße ✓") } }
                                << line(Base, QStringLiteral("Grüße ✓").toUtf8());
    // A run starts with an empty last entry: an empty first entry is already a repeat.
    QTest::newRow("empty entries") << QList<Entry> { { 0, QString() },
                                                     { 1, a },
                                                     { 2, QString() },
                                                     { 3, QString() } }
                                   << mark(Base) + "\n" + line(Base.addMSecs(1), "A")
            + line(Base.addMSecs(2), "") + mark(Base.addMSecs(3));

    // Exactly the longest entry that is kept whole; the next row is one character longer and loses
    // its last one.
    const QString exact(50000, QLatin1Char('x'));
    QTest::newRow("50000 characters whole") << QList<Entry> { { 0, exact } } << line(Base, exact.toLatin1());
    const QString over = exact + QLatin1Char('y');
    // The uncut text is compared with the stored cut text, so a long entry never repeats.
    QTest::newRow("50001 characters cut, never a repeat")
        << QList<Entry> { { 0, over }, { 1, over } }
        << line(Base, exact.toLatin1()) + line(Base.addMSecs(1), exact.toLatin1());
    // The first write stores the 50000 characters left after the cut. The second text equals them
    // exactly, so it becomes a mark at 01:101.
    QTest::newRow("cut text itself repeats") << QList<Entry> { { 0, over }, { 1, exact } }
                                             << line(Base, exact.toLatin1()) + mark(Base.addMSecs(1));
}

void TestDebugLogger::grammar()
{
    QFETCH(QList<Entry>, entries);
    QFETCH(QByteArray, expected);
    for (const Entry &entry : entries) {
        // The clock moves before the write, because the stamp is taken from it. The logger stays
        // the same through the loop, which is what lets repeats be recognised.
        m_now = Base.addMSecs(entry.atMs);
        logger()->write(entry.text);
    }
    const QByteArray actual = readAll(logFile());
    QCOMPARE(actual, expected);
    QCOMPARE(actual.size(), expected.size());
}

void TestDebugLogger::pendingRepeatContinuesInNextRun()
{
    logger()->write(QStringLiteral("A"));
    m_now = Base.addMSecs(10);
    logger()->write(QStringLiteral("A"));
    // Ends the run but leaves the file, whose last line is now the open mark "01:110|.|".
    DebugLogger::free();
    m_now = Base.addMSecs(20);
    logger()->setLogPath(m_dir->path());
    logger()->write(QStringLiteral("A"));
    // A new run has no repeat memory and no pending LF: the first entry continues the mark line.
    QCOMPARE(readAll(logFile()), line(Base, "A") + mark(Base.addMSecs(10)) + line(Base.addMSecs(20), "A"));
}

void TestDebugLogger::droppedWithoutFolder()
{
    DebugLogger::free();
    // Taken straight from instance() and never given a folder, unlike the logger that init() had
    // prepared.
    DebugLogger *log = DebugLogger::instance();
    QVERIFY(log->getLogName().isNull());
    log->write(QStringLiteral("lost"));
    // A null string means there is no log to read. A readable log gives a non-null string even for
    // zero lines, as lastLogLines() checks.
    QVERIFY(log->lastLogLines(5).isNull());
    QVERIFY(!QFile::exists(logFile()));
}

void TestDebugLogger::rotation()
{
    const QString old = m_dir->path() + QStringLiteral("/debug_old.txt");
    writeFile(old, "previous old file\n");
    const QByteArray full(DebugLogger::DefaultMaxLogSize, 'z');
    // Put in place after init() has already set the folder, so the expected result depends on the
    // size found when writing, not on one remembered from setLogPath().
    writeFile(logFile(), full);

    // Exactly at the limit the file is still appended to.
    logger()->write(QStringLiteral("A"));
    QCOMPARE(QFileInfo(logFile()).size(), full.size() + line(Base, "A").size());
    QCOMPARE(readAll(old), QByteArray("previous old file\n"));

    // Now above it: the whole former content moves to the old file, replacing it, and the entry
    // (here a repeat mark) starts the new file.
    m_now = Base.addMSecs(7);
    // The file is now 26 bytes over the limit: 23 for the stamp, then '|', "A" and LF.
    logger()->write(QStringLiteral("A"));
    // Repeat memory outlives the rotation, so the new file opens with a mark whose entry stands at
    // the end of the old file.
    QCOMPARE(readAll(logFile()), mark(Base.addMSecs(7)));
    const QByteArray rotated = readAll(old);
    QCOMPARE(rotated.size(), full.size() + line(Base, "A").size());
    QVERIFY(rotated.endsWith(line(Base, "A")));
}

void TestDebugLogger::rotationKeepsAppendingWhenOldFileCannotBeReplaced()
{
    // A folder in the old file's place cannot be removed by QFile::remove: rotation fails.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("debug_old.txt/blocker")));
    // One byte above the limit, so the very next write tries to rotate.
    const QByteArray full(DebugLogger::DefaultMaxLogSize + 1, 'z');
    writeFile(logFile(), full);
    logger()->write(QStringLiteral("B"));
    const QByteArray content = readAll(logFile());
    QCOMPARE(content.size(), full.size() + line(Base, "B").size());
    // Both ends are checked along with the size: nothing of the former content may be lost when
    // the old file's place is blocked.
    QVERIFY(content.startsWith(full));
    QVERIFY(content.endsWith(line(Base, "B")));
}

void TestDebugLogger::clearKeepsRepeatMemory()
{
    logger()->write(QStringLiteral("A"));
    logger()->clear();
    // QFileInfo also gives 0 for a file that does not exist, so this accepts an emptied log and a
    // deleted one.
    QCOMPARE(QFileInfo(logFile()).size(), 0);
    m_now = Base.addMSecs(1);
    logger()->write(QStringLiteral("A"));
    QCOMPARE(readAll(logFile()), mark(Base.addMSecs(1)));
}

void TestDebugLogger::lastLogLines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    // The empty piece after the final LF counts as a line: the pieces are a, b, c and an empty
    // one, and the last three give "b\nc\n".
    QTest::newRow("last three of a b c") << QByteArray("a\nb\nc\n") << 3 << QStringLiteral("b\nc\n");
    QTest::newRow("zero") << QByteArray("a\nb\nc\n") << 0 << QStringLiteral("");
    QTest::newRow("more than there are") << QByteArray("a\nb") << 10 << QStringLiteral("a\nb");
    // Without a final LF there is no empty piece, so two lines are b and c.
    QTest::newRow("no final LF") << QByteArray("a\nb\nc") << 2 << QStringLiteral("b\nc");
    QTest::newRow("utf-8") << QStringLiteral("x\nÄ✓\n").toUtf8() << 2 << QStringLiteral("Ä✓\n");
}

void TestDebugLogger::lastLogLines()
{
    QFETCH(QByteArray, content);
    QFETCH(int, count);
    QFETCH(QString, expected);
    writeFile(logFile(), content);
    const QString actual = logger()->lastLogLines(count);
    // Needed beside the comparison, since QString treats a null and an empty string as equal.
    QVERIFY(!actual.isNull());
    QCOMPARE(actual, expected);
}

void TestDebugLogger::messageHandler_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("lineNumber");
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<QString>("expected");
    QTest::newRow("warning with file, line, function")
        << int(QtWarningMsg) << QByteArray("a.cpp") << 12 << QByteArray("void f()")
        << QStringLiteral("Qt Warning: hello (a.cpp:12, void f())");
    QTest::newRow("function only") << int(QtCriticalMsg) << QByteArray() << 0 << QByteArray("g")
                                   << QStringLiteral("Qt Critical: hello (g)");
    QTest::newRow("file only") << int(QtInfoMsg) << QByteArray("b.cpp") << 3 << QByteArray()
                               << QStringLiteral("Qt Info: hello (b.cpp:3)");
    QTest::newRow("no context") << int(QtDebugMsg) << QByteArray() << 0 << QByteArray()
                                << QStringLiteral("Qt Debug: hello");
}

void TestDebugLogger::messageHandler()
{
    QFETCH(int, type);
    QFETCH(QByteArray, file);
    QFETCH(int, lineNumber);
    QFETCH(QByteArray, function);
    QFETCH(QString, expected);
    logger();
    // The context keeps bare pointers, so the fetched byte arrays must live until the call is
    // over. An empty array would give a pointer to "", not null, hence the explicit nullptr for a
    // missing file or function.
    const QMessageLogContext context(file.isEmpty() ? nullptr : file.constData(), lineNumber,
                                     function.isEmpty() ? nullptr : function.constData(), "default");
    DebugLogger::messageOutput(QtMsgType(type), context, QStringLiteral("hello"));
    QCOMPARE(readAll(logFile()), line(Base, expected.toUtf8()));

    // The handler is installed: Qt's own messages end in the log too.
    DebugLogger::free();
    logger()->setLogPath(m_dir->path());
    // Called on a plain QMessageLogger rather than through the macro, so no file, line or function
    // is attached and the entry ends right after the message.
    QMessageLogger().warning("through qWarning");
    QVERIFY(readAll(logFile()).contains("|Qt Warning: through qWarning"));
    // An address with a password in a Qt message loses the password.
    QMessageLogger().warning("request failed: http://h/dl?login=me&pass=hunter2");
    QVERIFY(readAll(logFile()).contains("|Qt Warning: request failed: http://h/dl?login=me&pass=***\n"));
    QVERIFY(!readAll(logFile()).contains("hunter2"));
}

void TestDebugLogger::fatalMessageIsWrittenBeforeAbort()
{
    // A fatal message aborts the process, so it is raised in a child that logs into this test's
    // folder.
    QProcess helper;
    helper.start(QCoreApplication::applicationDirPath() + QStringLiteral("/apphelper"),
                 { QStringLiteral("fatal"), m_dir->path(), QStringLiteral("disk on fire") });
    QVERIFY(helper.waitForFinished(30000));
    // A normal exit would mean the message did not abort, and the log line would then prove
    // nothing.
    QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
    QVERIFY2(readAll(logFile()).contains("|Qt Fatal: disk on fire"), readAll(logFile()).constData());
}

void TestDebugLogger::buffering()
{
    DebugLogger *log = logger();
    // Everything written until endBuffering() becomes one entry, its texts joined by LF. The file
    // stays empty until then.
    log->beginBuffering();
    log->write(QStringLiteral("try 1"));
    log->write(QStringLiteral("no device"));
    QCOMPARE(QFileInfo(logFile()).size(), 0);
    log->endBuffering();
    m_now = Base.addMSecs(40);
    log->beginBuffering();
    log->write(QStringLiteral("try 1"));
    log->write(QStringLiteral("no device"));
    log->endBuffering();
    // An identical attempt is a single repeat mark.
    QCOMPARE(readAll(logFile()), line(Base, "try 1\nno device") + mark(Base.addMSecs(40)));

    m_now = Base.addMSecs(80);
    // An empty stretch still writes an entry. It differs from the last one, so the mark line is
    // closed with LF and a stamp with no text follows.
    log->beginBuffering();
    log->endBuffering();
    QCOMPARE(readAll(logFile()),
             line(Base, "try 1\nno device") + mark(Base.addMSecs(40)) + '\n' + line(Base.addMSecs(80), ""));
}

void TestDebugLogger::concurrentWritersNeverInterleave()
{
    DebugLogger *log = logger();
    // Takes out the lambda over m_now. The times written no longer matter, as the pattern below
    // accepts any digits.
    log->setClock({});
    // An entry text has at most 38 characters, 39 with its LF, so 6 * 100 of them need at most
    // 23400, well below the 50000 where a buffered stretch would be cut.
    constexpr int Threads = 6;
    // Small enough that all of it fits one entry: a buffered stretch is written as one entry,
    // cut at MaxEntryLength, and a descheduled toggler may hold the buffer open through all of it.
    constexpr int PerThread = 100;
    QList<int> ids;
    for (int t = 0; t < Threads; ++t)
        ids.append(t);
    // Buffering is switched on and off while others write: the buffer is shared under the mutex.
    auto toggler = QtConcurrent::run([log] {
        // A stretch in which nobody wrote gives an empty entry, and several in a row give marks,
        // so the file holds more than the numbered entries.
        for (int i = 0; i < 200; ++i) {
            log->beginBuffering();
            log->endBuffering();
        }
    });
    QtConcurrent::blockingMap(ids, [log](int t) {
        for (int i = 0; i < PerThread; ++i)
            log->write(
                QStringLiteral("thread %1 entry %2 %3").arg(t).arg(i).arg(QString(20, QLatin1Char('#'))));
    });
    // Must finish before the file is read: until the last endBuffering() some entries may still be
    // in the buffer.
    toggler.waitForFinished();
    const QList<QByteArray> lines = readAll(logFile()).split('\n');
    // Repeat marks (empty buffered attempts), an optional stamp, an optional entry text: no
    // line may hold parts of two entries.
    static const QRegularExpression pattern(
        QStringLiteral("^(?:\\d\\d:\\d{3}\\|\\.\\|)*(?:\\d{4}-\\d\\d-\\d\\d "
                       "\\d\\d:\\d\\d:\\d\\d:\\d{3}\\|)?(thread \\d entry \\d+ #{20})?$"));
    // Order between threads is open, so entries are gathered by text. Thread and entry number make
    // each text unique, and 600 distinct ones mean none was lost.
    QSet<QString> entries;
    for (const QByteArray &l : lines) {
        const auto match = pattern.match(QString::fromLatin1(l));
        QVERIFY2(match.hasMatch(), l.constData());
        // Lines of marks or a bare stamp, and the empty piece after a final LF, match without any
        // entry text.
        if (match.capturedLength(1) > 0)
            entries.insert(match.captured(1));
    }
    QCOMPARE(entries.size(), Threads * PerThread);
}

void TestDebugLogger::helperAndScopes()
{
    // The temporary is destroyed at the end of this statement, and its destructor writes the
    // entry.
    DebugLogger::Helper() << "sending:" << QStringLiteral("quoted") << 5;
    {
        DebugLogger::Helper helper;
        helper.noquote() << "received:" << QStringLiteral("{}");
    }
    {
        FuncLogger outer(QStringLiteral("outer"));
        // Destroyed before outer, so the closing lines come in reverse order, each at the depth of
        // its opening line.
        FuncLogger inner(QStringLiteral("inner"));
    }
    {
        FuncProfiler profiler(QStringLiteral("work"));
    }
    const QByteArray content = readAll(logFile());
    const QList<QByteArray> lines = content.split('\n');
    // Seven entries and the empty piece after the last LF. Neighbouring entries differ, so no
    // marks appear.
    QCOMPARE(lines.size(), 8);
    // Strings streamed without noquote() keep their quotes, and each item is followed by a blank,
    // including the last.
    QCOMPARE(lines[0].mid(24), QByteArray("sending: \"quoted\" 5 "));
    QCOMPARE(lines[1].mid(24), QByteArray("received: {} "));
    QCOMPARE(lines[2].mid(24), QByteArray("> outer"));
    QCOMPARE(lines[3].mid(24), QByteArray("  > inner"));
    QCOMPARE(lines[4].mid(24), QByteArray("  < inner"));
    QCOMPARE(lines[5].mid(24), QByteArray("< outer"));
    // The profiler's line arrives as a Qt debug message through the installed handler, hence the
    // prefix. The measured number varies, so only its form is checked.
    QVERIFY2(QRegularExpression(QStringLiteral("^Qt Debug: \"work\" \\d+$"))
                 .match(QString::fromLatin1(lines[6].mid(24)))
                 .hasMatch(),
             lines[6].constData());
    // The depth is shared by all scope loggers. Were it left above 0, entries of later scopes
    // would be indented too far.
    QCOMPARE(FuncLogger::m_indent.load(), 0);
}

void TestDebugLogger::helperWriteNow_data()
{
    QTest::addColumn<bool>("streamAfter");
    // The destructor writes the whole collected text again, with or without more streamed since.
    QTest::newRow("nothing streamed after") << false;
    QTest::newRow("more streamed after") << true;
}

void TestDebugLogger::helperWriteNow()
{
    QFETCH(bool, streamAfter);
    {
        DebugLogger::Helper helper;
        helper << "first";
        helper.writeToLog();
        // Read while the helper is still alive, so the entry can only come from writeToLog(), not
        // from the destructor.
        QCOMPARE(readAll(logFile()).split('\n').first().mid(24), QByteArray("first "));
        if (streamAfter)
            helper << "second";
    }
    const QList<QByteArray> lines = readAll(logFile()).split('\n');
    QCOMPARE(lines.first().mid(24), QByteArray("first "));
    if (streamAfter) {
        QCOMPARE(lines.size(), 3);
        // writeToLog() does not empty the collected text, so the destructor writes "first" once
        // more in front of "second".
        QCOMPARE(lines.at(1).mid(24), QByteArray("first second "));
        QVERIFY(lines.at(2).isEmpty());
    } else {
        // The same text again: a repeat mark, not a second entry.
        QCOMPARE(lines.size(), 2);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d{3}\\|\\.\\|$"))
                     .match(QString::fromLatin1(lines.at(1)))
                     .hasMatch(),
                 lines.at(1).constData());
    }
}

void TestDebugLogger::imagesArePruned_data()
{
    QTest::addColumn<int>("existing");
    QTest::addColumn<int>("remaining");
    // The new picture counts too: 150 + 1 = 151, with nothing removed.
    QTest::newRow("150 stay") << 150 << 151;
    QTest::newRow("200: the first created goes") << 200 << 200;
    // 31 of the 230 go, leaving 199, and the new picture makes 200.
    QTest::newRow("230: down to 199 plus the new one") << 230 << 200;
}

void TestDebugLogger::imagesArePruned()
{
    QFETCH(int, existing);
    QFETCH(int, remaining);
    const QString folder = m_dir->path() + QLatin1Char('/');
    QImage small(2, 2, QImage::Format_Grayscale8);
    small.fill(7);
    QByteArray png;
    {
        // The inner scope closes the buffer before its bytes are copied into the many picture
        // files.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        small.save(&buffer, "PNG");
    }
    // Created oldest first; names sort the same way, and modification times back that up where
    // the file system has no birth times.
    const QDateTime past = QDateTime::currentDateTime().addDays(-1);
    for (int i = 0; i < existing; ++i) {
        const QString name = folder + QStringLiteral("old_%1.png").arg(i, 4, 10, QLatin1Char('0'));
        writeFile(name, png);
        // Opened again because setFileTime() works on an open file, and only after writeFile() has
        // closed it, since writing would set the modification time anew.
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(past.addSecs(i), QFileDevice::FileModificationTime));
    }
    // Neither counted nor deleted: pruning looks at pictures only.
    writeFile(folder + QStringLiteral("notes.txt"), "not a picture");

    // One-digit parts show that the file name pads them: 9:08:07.006 becomes 09_08_07_006.
    m_now = QDateTime(QDate(2026, 3, 14), QTime(9, 8, 7, 6));
    // Width and height differ, so a swap would show in the logged "(30x20)" and in the picture
    // read back.
    QImage image(30, 20, QImage::Format_Grayscale8);
    image.fill(100);
    logger()->writeImage(image, QStringLiteral("bad_"));

    const QStringList pngs = QDir(folder).entryList({ QStringLiteral("*.png") }, QDir::Files, QDir::Name);
    QCOMPARE(pngs.size(), remaining);
    QVERIFY(pngs.contains(QStringLiteral("bad_09_08_07_006.png")));
    // The count before pruning less what stays: 230 + 1 - 200 = 31, so old_0000 to old_0030 must
    // be gone and old_0031 must be the first one left.
    const int removed = existing + 1 - remaining;
    for (int i = 0; i < existing; ++i)
        QCOMPARE(pngs.contains(QStringLiteral("old_%1.png").arg(i, 4, 10, QLatin1Char('0'))), i >= removed);
    QVERIFY(QFile::exists(folder + QStringLiteral("notes.txt")));
    QVERIFY(readAll(logFile()).endsWith("|Image: bad_09_08_07_006.png (30x20)\n"));
    QCOMPARE(QImage(folder + QStringLiteral("bad_09_08_07_006.png")).size(), QSize(30, 20));
}

void TestDebugLogger::archive()
{
    logger()->write(QStringLiteral("current"));
    writeFile(m_dir->path() + QStringLiteral("/debug_old.txt"), "old content\n");
    writeFile(m_dir->path() + QStringLiteral("/shot.png"), "png bytes");
    writeFile(m_dir->path() + QStringLiteral("/ignored.dat"), "not archived");
    // This folder belongs to the user's data, not to m_dir, and is not removed with it. That is
    // why the file put there is deleted at the end.
    const QString updaterDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Drenlo/Kovrin");
    QVERIFY(QDir().mkpath(updaterDir));
    writeFile(updaterDir + QStringLiteral("/app.log"), "updater says hi");

    // A folder of its own, so the zip is not created inside the folder being packed.
    QTemporaryDir out;
    const QString zipName = out.path() + QStringLiteral("/Debug_information_10_00_00_000.zip");
    writeFile(zipName, "an older file that is replaced");
    QVERIFY(logger()->saveLogArchive(zipName));

    QZipReader zip(zipName);
    QCOMPARE(zip.status(), QZipReader::NoError);
    QStringList names;
    const auto infos = zip.fileInfoList();
    for (const auto &info : infos)
        names.append(info.filePath);
    // The order inside the zip does not matter, only that exactly these names are there, without
    // folders and without ignored.dat.
    names.sort();
    QCOMPARE(names,
             (QStringList { QStringLiteral("app.log"), QStringLiteral("debug.txt"),
                            QStringLiteral("debug_old.txt"), QStringLiteral("shot.png") }));
    // Compared with the log as it is after saving, so an entry written once the file was packed
    // would make the two differ.
    QCOMPARE(zip.fileData(QStringLiteral("debug.txt")), readAll(logFile()));
    QCOMPARE(zip.fileData(QStringLiteral("debug_old.txt")), QByteArray("old content\n"));
    QCOMPARE(zip.fileData(QStringLiteral("shot.png")), QByteArray("png bytes"));
    QCOMPARE(zip.fileData(QStringLiteral("app.log")), QByteArray("updater says hi"));
    QVERIFY(QFile::remove(updaterDir + QStringLiteral("/app.log")));
}

void TestDebugLogger::archiveFailsForUncreatableFile()
{
    // A plain file stands where the path needs a folder, so the zip cannot be created there,
    // whatever rights the user has.
    writeFile(m_dir->path() + QStringLiteral("/plainfile"), "x");
    QVERIFY(!logger()->saveLogArchive(m_dir->path() + QStringLiteral("/plainfile/inside.zip")));
}

QTEST_MAIN(TestDebugLogger)
#include "tst_debuglogger.moc"
