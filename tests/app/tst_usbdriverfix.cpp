/*
 * Exercises the driver-rule repair, the authorization object and the pkexec-based runner, with a
 * temporary folder for each test. init() makes a fresh folder tree and points the shared logger
 * into it, and testPaths() redirects the repair's target and work folder to the same place. The
 * repair is given either the in-process fake runner or a real PkexecRunner that starts a shell
 * script in place of pkexec. Results come back through callbacks, so waiting for them has to keep
 * the event loop turning. The log text is compared as well, since it shows which steps were taken.
 */
#include "adminauthorization.h"
#include "debuglogger.h"
#include "pkexecrunner.h"
#include "usbdriverfix.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Stands in for the privilege service: records every request, can refuse like a cancelled
// prompt, and otherwise runs the tool for real with the test's own rights.
class FakeRunner : public PrivilegeRunner
{
public:
    // Read by isAvailable() alone. run() ignores it, so a call recorded while this is false shows
    // that the caller skipped the check.
    bool available = true;
    bool refuse = false;
    // Each entry is the program followed by its arguments, so argument n sits at index n + 1.
    QList<QStringList> calls;
    // Taken while the request is being served, because the copy is expected to be gone once the
    // repair has ended.
    QFile::Permissions copyFolderPermissions;
    QByteArray copyContent;

    bool isAvailable() const override { return available; }
    void run(const QString &program, const QStringList &arguments, Done done) override
    {
        // The callback fires before run() returns, so the code under test also has to cope with a
        // runner that answers at once. The late answer is covered by pkexecRunnerDoesNotBlock().
        done(runNow(program, arguments));
    }
    Result runNow(const QString &program, const QStringList &arguments)
    {
        // Recorded before the refusal is looked at, so a refused request counts as a call too.
        calls.append(QStringList { program } + arguments);
        // The copy is the second argument from the end, just before the target. A tool called
        // without arguments, such as /bin/true, has nothing to inspect.
        if (arguments.size() >= 2) {
            const QString copy = arguments.at(arguments.size() - 2);
            // The inner QFileInfo finds the folder that holds the copy, the outer one reads the
            // mode bits of that folder rather than those of the file.
            copyFolderPermissions = QFileInfo(QFileInfo(copy).absolutePath()).permissions();
            QFile file(copy);
            if (file.open(QIODevice::ReadOnly))
                copyContent = file.readAll();
        }
        Result result;
        if (refuse) {
            result.outcome = Outcome::Refused;
            result.exitCode = 126;
            return result;
        }
        result.outcome = Outcome::Finished;
        // Waits for the tool and gives its exit code, or a negative number when it crashed or
        // could not be started. The outcome stays Finished even then.
        result.exitCode = QProcess::execute(program, arguments);
        return result;
    }
};

// A default-constructed Paths names the shipped rule, so the comparisons use its real content. A
// file that cannot be opened gives an empty array.
QByteArray shippedRule()
{
    QFile file(UsbDriverFix::Paths().shippedRule);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only if the callback ran and reported success before execute() returned. Use it only with a
// runner that answers at once, as FakeRunner does, because the callback holds references to locals
// of this function.
bool execute(AdminAuthorization &auth, const QString &program)
{
    bool called = false;
    bool result = false;
    auth.execute(program, {}, [&](bool succeeded) {
        called = true;
        result = succeeded;
    });
    return called && result;
}

// Runs the repair and gives its result once it has been reported; -1 when it never is.
int runFix(UsbDriverFix &fix)
{
    // Three states: -1 is not reported yet, 0 failed, 1 done. The wait ends as soon as the value
    // leaves -1, which has already happened when the runner answered at once.
    int result = -1;
    fix.checkAndUnloadDriver([&result](bool done) { result = done ? 1 : 0; });
    (void)QTest::qWaitFor([&result] { return result >= 0; }, 30000);
    return result;
}

} // namespace

// init() and cleanup() run around each test function, and around each row of a data-driven one, so
// no rule file or log entry reaches the next row.
class TestUsbDriverFix : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void authorization();
    void fix_data();
    void fix();
    void fixIsIdempotent();
    void pkexecRunner_data();
    void pkexecRunner();
    void pkexecRunnerDoesNotBlock();
    void pkexecRunnerTimeOut();

private:
    QStringList logEntries() const;
    UsbDriverFix::Paths testPaths() const;

    // Assigning a new folder in init() deletes the previous one with its contents. The last one
    // goes with the test object.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestUsbDriverFix::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("logs"))));
    // testPaths() points into rules.d and work, so both have to exist before a repair starts. The
    // "nowork" row depends on the opposite, a work folder that is missing.
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("rules.d"))));
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("work"))));
    DebugLogger::instance()->setLogPath(m_dir->filePath(QStringLiteral("logs")));
}

void TestUsbDriverFix::cleanup()
{
    // The logger outlives the single test, unlike the folder, so its entries have to be dropped
    // explicitly.
    DebugLogger::instance()->clear();
}

// Reduces the log to the bare messages in the order they were logged. A line counts if it has a
// bar at index 23, and the text from index 24 on is kept, so the 23 characters before the bar
// disappear.
QStringList TestUsbDriverFix::logEntries() const
{
    QStringList entries;
    const QStringList lines = DebugLogger::instance()->lastLogLines(1000).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // The length is tested first because at(23) needs an index inside the string. A line of
        // exactly 24 characters passes and gives an empty message.
        if (line.size() >= 24 && line.at(23) == QLatin1Char('|') && !line.contains(QLatin1String("Qt ")))
            entries.append(line.mid(24));
    }
    return entries;
}

UsbDriverFix::Paths TestUsbDriverFix::testPaths() const
{
    // shippedRule and installTool keep their defaults, so the repair reads the real rule and,
    // unless a row replaces it, calls the real tool.
    UsbDriverFix::Paths paths;
    paths.installedRule = m_dir->filePath(QStringLiteral("rules.d/99-lumetra-ftdi.rules"));
    paths.workFolder = m_dir->filePath(QStringLiteral("work"));
    return paths;
}

void TestUsbDriverFix::authorization()
{
    // One runner serves all three blocks, so its list of calls carries over from one to the next.
    FakeRunner runner;
    {
        // Already running as root: granted at once, without the signal and without the service.
        runner.available = false;
        AdminAuthorization auth(&runner);
        // The root check is replaced so that the result does not depend on the account that runs
        // the tests.
        auth.setRootCheck([] { return true; });
        QSignalSpy spy(&auth, &AdminAuthorization::authorized);
        QVERIFY(auth.authorize());
        QVERIFY(auth.isAuthorized());
        QVERIFY(auth.property("authorized").toBool());
        QCOMPARE(spy.count(), 0);
    }
    {
        // Neither root nor a service, so no way to gain rights is left and authorize() has to
        // fail.
        runner.available = false;
        AdminAuthorization auth(&runner);
        auth.setRootCheck([] { return false; });
        QVERIFY(!auth.authorize());
        QVERIFY(!auth.isAuthorized());
        // Nothing runs without rights.
        QVERIFY(!execute(auth, QStringLiteral("/bin/true")));
        QVERIFY(runner.calls.isEmpty());
    }
    {
        runner.available = true;
        AdminAuthorization auth(&runner);
        auth.setRootCheck([] { return false; });
        QSignalSpy spy(&auth, &AdminAuthorization::authorized);
        QVERIFY(auth.authorize());
        QVERIFY(auth.authorize());
        QCOMPARE(spy.count(), 1); // only when newly granted

        QVERIFY(execute(auth, QStringLiteral("/bin/true")));
        // /bin/false ends with exit code 1: the outcome is Finished, yet the request counts as
        // failed.
        QVERIFY(!execute(auth, QStringLiteral("/bin/false")));
        QCOMPARE(auth.lastResult().outcome, PrivilegeRunner::Outcome::Finished);
        QCOMPARE(auth.lastResult().exitCode, 1);
        // Rights were granted above, but a single request can still be refused, and lastResult()
        // has to tell that apart from a failing tool.
        runner.refuse = true;
        QVERIFY(!execute(auth, QStringLiteral("/bin/true")));
        QCOMPARE(auth.lastResult().outcome, PrivilegeRunner::Outcome::Refused);
    }
}

void TestUsbDriverFix::fix_data()
{
    // A keyword that fix() turns into the setup for the row.
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("installed");
    // The complete ordered log, so a row also fixes how far the repair gets before it stops.
    QTest::addColumn<QStringList>("log");

    QTest::newRow("fix present") << "present" << true << true << QStringList { "D2XX Fix exists" };
    QTest::newRow("no privilege service")
        << "unavailable" << false << false << QStringList { "D2XX not found", "Not authorized" };
    // A refusal logs the same lines as a failing tool plus a final "Not authorized", which is what
    // separates the two rows.
    QTest::newRow("prompt cancelled") << "refused" << false << false
                                      << QStringList { "D2XX not found", "Authorized", "Run installer",
                                                       "Exec command: 0", "Not authorized" };
    // The %1 stays open because this function runs before init() has made the folder for the row;
    // fix() fills in the path.
    QTest::newRow("copy fails") << "nowork" << false << false
                                << QStringList { "D2XX not found", "Authorized", "Cant copy fix file %1" };
    QTest::newRow("tool fails") << "toolfails" << false << false
                                << QStringList { "D2XX not found", "Authorized", "Run installer",
                                                 "Exec command: 0" };
    QTest::newRow("installed") << "installs" << true << true
                               << QStringList { "D2XX not found", "Authorized", "Run installer",
                                                "Exec command: 1" };
}

void TestUsbDriverFix::fix()
{
    QFETCH(QString, situation);
    QFETCH(bool, result);
    QFETCH(bool, installed);
    QFETCH(QStringList, log);

    auto runner = std::make_shared<FakeRunner>();
    UsbDriverFix::Paths paths = testPaths();
    // The marker is empty, yet the row expects "D2XX Fix exists": the presence of the file
    // decides, not its content.
    if (situation == QLatin1String("present")) {
        QFile marker(paths.installedRule);
        QVERIFY(marker.open(QIODevice::WriteOnly));
    }
    runner->available = situation != QLatin1String("unavailable");
    runner->refuse = situation == QLatin1String("refused");
    if (situation == QLatin1String("nowork"))
        paths.workFolder = m_dir->filePath(QStringLiteral("no/such/folder"));
    // /bin/false accepts any arguments and exits with 1, so the tool is run and fails without
    // touching the target.
    if (situation == QLatin1String("toolfails"))
        paths.installTool = QStringLiteral("/bin/false");

    // The paths are handed over at construction, so changes for a row have to be made above this
    // point.
    UsbDriverFix fix(runner, paths);
    fix.setRootCheck([] { return false; });
    QCOMPARE(runFix(fix), result ? 1 : 0);

    if (situation == QLatin1String("nowork"))
        log.last() = log.last().arg(QDir(paths.workFolder).filePath(QStringLiteral("99-lumetra-ftdi.rules")));
    QCOMPARE(logEntries(), log);
    QCOMPARE(QFileInfo::exists(paths.installedRule), installed);

    // The expected log also decides whether a call is due: rows that stop earlier must leave the
    // runner unused.
    const bool ran = log.contains(QStringLiteral("Run installer"));
    QCOMPARE(runner->calls.size(), ran ? 1 : 0);
    if (ran) {
        // One fixed command: the tool, its fixed options, the private copy and the target.
        const QStringList call = runner->calls.first();
        QCOMPARE(call.size(), 6);
        QCOMPARE(call.mid(0, 4),
                 QStringList() << paths.installTool << "-m"
                               << "0644"
                               << "-T");
        QCOMPARE(call.at(5), paths.installedRule);
        QVERIFY(call.at(4).startsWith(paths.workFolder + QStringLiteral("/lumetra-fix-")));
        // With all group and other bits clear, no other ordinary account can read or swap the rule
        // between the copying and the privileged install.
        QCOMPARE(runner->copyFolderPermissions
                     & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                        | QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());
        QCOMPARE(runner->copyContent, shippedRule());
        // The private copy is gone afterwards.
        QVERIFY(!QFileInfo::exists(call.at(4)));
        // Nothing may be left around the copy either. This is checked after a refusal and a failed
        // tool as well as after success.
        QVERIFY(QDir(paths.workFolder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }
    if (situation == QLatin1String("installs")) {
        QFile rule(paths.installedRule);
        QVERIFY(rule.open(QIODevice::ReadOnly));
        QCOMPARE(rule.readAll(), shippedRule());
        // The 0644 from the command leaves the owner as the only one who may write; group and
        // others can just read.
        QCOMPARE(rule.permissions() & (QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());
    }
}

void TestUsbDriverFix::fixIsIdempotent()
{
    auto runner = std::make_shared<FakeRunner>();
    const UsbDriverFix::Paths paths = testPaths();
    UsbDriverFix fix(runner, paths);
    fix.setRootCheck([] { return false; });
    // The first run installs the rule for real. The second finds it and stops, so the cleared log
    // gains one line and the runner keeps its single call.
    QCOMPARE(runFix(fix), 1);
    DebugLogger::instance()->clear();
    QCOMPARE(runFix(fix), 1);
    QCOMPARE(logEntries(), QStringList { "D2XX Fix exists" });
    QCOMPARE(runner->calls.size(), 1);
    // Catches an empty or wrong shipped rule, which the comparisons in fix() would accept as long
    // as both sides were equal.
    QVERIFY(shippedRule().contains("ATTR{idVendor}==\"0403\""));
}

void TestUsbDriverFix::pkexecRunner_data()
{
    QTest::addColumn<QString>("script"); // body of the stand-in for pkexec; empty: none installed
    QTest::addColumn<QString>("tool");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("exitCode");

    // With exec the script becomes the tool, so the tool's exit code is what the runner sees.
    QTest::newRow("tool succeeds") << "exec \"$@\""
                                   << "/bin/true" << int(PrivilegeRunner::Outcome::Finished) << 0;
    QTest::newRow("tool fails") << "exec \"$@\""
                                << "/bin/false" << int(PrivilegeRunner::Outcome::Finished) << 1;
    QTest::newRow("prompt dismissed") << "exit 126"
                                      << "/bin/true" << int(PrivilegeRunner::Outcome::Refused) << 126;
    // 126 and 127 both count as a refusal, and the code itself is passed on unchanged.
    QTest::newRow("not authorised") << "exit 127"
                                    << "/bin/true" << int(PrivilegeRunner::Outcome::Refused) << 127;
    // $$ is the shell's own process id. It dies by a signal and so has no exit code, which is
    // reported as NotStarted with -1.
    QTest::newRow("killed") << "kill -9 $$"
                            << "/bin/true" << int(PrivilegeRunner::Outcome::NotStarted) << -1;
    QTest::newRow("no service") << ""
                                << "/bin/true" << int(PrivilegeRunner::Outcome::NotStarted) << -1;
}

void TestUsbDriverFix::pkexecRunner()
{
    QFETCH(QString, script);
    QFETCH(QString, tool);
    QFETCH(int, outcome);
    QFETCH(int, exitCode);

    const QString service = m_dir->filePath(QStringLiteral("pkexec"));
    const QString record = m_dir->filePath(QStringLiteral("arguments"));
    if (!script.isEmpty()) {
        QFile file(service);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The arguments are written one per line before the row's own body runs, so a script that
        // refuses or is killed leaves a record too.
        file.write(
            QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n%2\n").arg(record, script).toUtf8());
        // Closed before it is started, because Linux does not execute a file that is still open
        // for writing.
        file.close();
        QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
    }

    // Without a script the service path leads to no file. run() is called all the same, to see
    // that it reports back instead of staying silent.
    PkexecRunner runner(service, 20000);
    QCOMPARE(runner.isAvailable(), !script.isEmpty());
    // A shell would split this at the blank and the semicolon and create the file "injected".
    const QString odd = QStringLiteral("a b; $(touch %1)").arg(m_dir->filePath(QStringLiteral("injected")));
    PrivilegeRunner::Result result;
    bool reported = false;
    runner.run(tool, { QStringLiteral("-x"), odd }, [&](const PrivilegeRunner::Result &r) {
        result = r;
        reported = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(reported, 30000);
    QCOMPARE(int(result.outcome), outcome);
    QCOMPARE(result.exitCode, exitCode);
    // Of these rows only the first meets both conditions; exit code 1 with Finished is no success.
    QCOMPARE(result.succeeded(), outcome == int(PrivilegeRunner::Outcome::Finished) && exitCode == 0);
    if (!script.isEmpty()) {
        // The tool and each argument arrive as they are, with no shell in between.
        QFile args(record);
        QVERIFY(args.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(args.readAll()),
                 tool + QStringLiteral("\n-x\n") + odd + QLatin1Char('\n'));
        QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("injected"))));
    }
}

void TestUsbDriverFix::pkexecRunnerDoesNotBlock()
{
    // The stand-in for the service waits until the test, on the same thread, lets it go: a runner
    // that blocked its caller would never see the release.
    const QString service = m_dir->filePath(QStringLiteral("pkexec"));
    const QString go = m_dir->filePath(QStringLiteral("go"));
    QFile file(service);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Looks for the go file every 0.05 seconds and then becomes the tool it was asked to run.
    file.write(QStringLiteral("#!/bin/sh\nwhile [ ! -e '%1' ]; do sleep 0.05; done\nexec \"$@\"\n")
                   .arg(go)
                   .toUtf8());
    file.close();
    QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));

    auto runner = std::make_shared<PkexecRunner>(service, 60000);
    UsbDriverFix::Paths paths = testPaths();
    UsbDriverFix fix(runner, paths);
    fix.setRootCheck([] { return false; });
    int result = -1;
    fix.checkAndUnloadDriver([&result](bool done) { result = done ? 1 : 0; });
    // Still -1 right after the call, since the answer can only arrive once the event loop turns.
    QCOMPARE(result, -1);
    // Opening for writing creates the empty file, and its existence is all the script waits for.
    QFile release(go);
    QVERIFY(release.open(QIODevice::WriteOnly));
    release.close();
    QTRY_COMPARE_WITH_TIMEOUT(result, 1, 30000);
    QVERIFY(QFileInfo::exists(paths.installedRule));
    QCOMPARE(logEntries().last(), QStringLiteral("Exec command: 1"));
}

void TestUsbDriverFix::pkexecRunnerTimeOut()
{
    const QString service = m_dir->filePath(QStringLiteral("pkexec"));
    QFile file(service);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The sleep of 60 seconds is far beyond the limit of 300 ms. Because of exec it is the very
    // process the runner started, not a child of it.
    file.write("#!/bin/sh\nexec sleep 60\n");
    file.close();
    QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
    PkexecRunner runner(service, 300);
    QElapsedTimer clock;
    clock.start();
    bool reported = false;
    PrivilegeRunner::Result result;
    // Preset to a value that is not expected, so the NotStarted checked below has to come from the
    // callback.
    result.outcome = PrivilegeRunner::Outcome::Finished;
    runner.run(QStringLiteral("/bin/true"), {}, [&](const PrivilegeRunner::Result &r) {
        result = r;
        reported = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(reported, 30000);
    // The lower bound shows that the limit was waited out, the upper one that the 60 seconds were
    // cut short.
    QVERIFY(clock.elapsed() >= 300);
    QVERIFY(clock.elapsed() < 30000);
    QCOMPARE(result.outcome, PrivilegeRunner::Outcome::NotStarted);
}

// Creates the application object that the event loop needs. The moc file is included because the
// class is declared in a source file rather than a header.
QTEST_MAIN(TestUsbDriverFix)
#include "tst_usbdriverfix.moc"
