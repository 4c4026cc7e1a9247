/*
 * Tests the updater end to end: version parsing and ordering, reading of the update list, the rule
 * for list addresses, fetching over HTTP, and launching the external updater program. Network
 * tests run against a small HTTP server inside the test process, whose worker threads share a
 * mutex-guarded table of answers and request records with the test thread. Launch tests put a
 * shell script in place of the updater and read back the arguments it received. Settings and the
 * log are reset before each test row, since many checks search the whole log. Tests that use the
 * program-wide updater must undo their handlers and shared services before they end.
 */
#include "appconfig.h"
#include "appversion.h"
#include "debuglogger.h"
#include "networkmanager.h"
#include "scripteddialoghandler.h"
#include "updater.h"
#include "updaterlauncher.h"
#include "userdata.h"

#include <QtTest>

#include <QJsonObject>
#include <QPushButton>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Lets AppVersion travel through QVariant, which the data columns in versionOrder_data() and
// QFETCH in versionOrder() rely on.
Q_DECLARE_METATYPE(AppVersion)

// A real HTTP server on 127.0.0.1 with a free port, serving whatever the test sets for a path.
class ListServer
{
public:
    // Tests fill this by position, as in { 200, "0", 0 } or with a fourth value for held, so the
    // order of the fields matters.
    struct Answer
    {
        int status = 200;
        QByteArray body;
        // Slept through without holding the mutex, so other requests and the test thread carry on
        // meanwhile.
        int delayMs = 0;
        // Answered only once release() is called (or the server goes).
        bool held = false;
    };

    // Returns only when the server is running, so a test can use base() at once.
    ListServer()
    {
        // The pattern matches every path, so unexpected requests are recorded too. The handler
        // runs on the server's own threads, hence the locking.
        m_server.Get(".*", [this](const httplib::Request &request, httplib::Response &response) {
            Answer answer;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                // Recorded before any delay or hold: paths() therefore shows that a request has
                // arrived while its answer is still pending, which the tests for dropped and
                // unfinished checks wait for.
                m_paths.append(QString::fromStdString(request.path));
                // The answer is copied under the lock, so a later set() can't change it halfway
                // through. A path nobody set gets a 404.
                answer = m_answers.value(QString::fromStdString(request.path), Answer { 404, "not here", 0 });
            }
            if (answer.delayMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
            if (answer.held) {
                std::unique_lock<std::mutex> lock(m_mutex);
                // The wait gives up the mutex, so release() can take it. The condition covers
                // spurious wakeups and a release that came before the request, in which case there
                // is no wait at all.
                m_releasedChanged.wait(lock, [this] { return m_released; });
            }
            response.status = answer.status;
            response.set_content(answer.body.toStdString(), "text/plain");
        });
        // Called once a response has been written (or its connection failed): a request is then
        // wholly served, whatever the client did with it.
        m_server.set_logger([this](const httplib::Request &request, const httplib::Response &) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_served.append(QString::fromStdString(request.path));
        });
        // The system picks a free port, so the tests need no fixed one; base() builds its
        // addresses from it.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        // Listening blocks until stop(), so it needs its own thread. It starts in the
        // constructor's body, when all members the handlers use exist.
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // The socket is bound already, so a request made before listen() starts waits in the backlog.
        while (!m_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ListServer()
    {
        // Must come before the join: a handler still waiting on a held answer would keep the
        // server from finishing, and the join would hang.
        release();
        m_server.stop();
        // Destroying a std::thread that is still joinable ends the process, and the handlers use
        // members that go right after this.
        m_thread.join();
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    void set(const QString &path, const Answer &answer)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers.insert(path, answer);
    }
    QStringList paths() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_paths;
    }
    // Differs from paths() in time: a path appears here only after its response was written or
    // failed, not when the request came in.
    QStringList served() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_served;
    }
    // Held answers go out.
    void release()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Set under the mutex so that a handler between testing the flag and going to sleep
            // can't miss the notification.
            m_released = true;
        }
        m_releasedChanged.notify_all();
    }

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    // Mutable so that the const getters can lock it. Guards the answers, both path lists and the
    // released flag.
    mutable std::mutex m_mutex;
    QMap<QString, Answer> m_answers;
    QStringList m_paths;
    QStringList m_served;
    // Never goes back to false: after release(), held answers on this server go out without
    // waiting.
    bool m_released = false;
    std::condition_variable m_releasedChanged;
};

// Qt Test runs the private slots in the order declared. A slot ending in _data supplies rows for
// the slot of the same name, and init() and cleanup() run around each row, not just around each
// function.
class TestUpdater : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void versionParse_data();
    void versionParse();
    void versionOrder_data();
    void versionOrder();
    void listBodies_data();
    void listBodies();
    void allowedAddresses_data();
    void allowedAddresses();
    void fetchFromLocalServer_data();
    void fetchFromLocalServer();
    void refusedAddressSendsNothing();
    void noAddressIsLoggedAsNone_data();
    void noAddressIsLoggedAsNone();
    void newCheckDropsPendingReply();
    void programEndsWhileChecking();
    void launcherGetsArgumentsInOrder();
    void launcherGetsServerInUse_data();
    void launcherGetsServerInUse();
    void failedLaunchIsReported_data();
    void failedLaunchIsReported();

private:
    QString log() const;
    QString recordingUpdater(const QString &record);
    // Lives as long as the test object, so files in it are seen by later tests unless removed; the
    // folder itself is deleted at the end.
    QTemporaryDir m_dir;
};

void TestUpdater::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Sends the log into the temporary folder, where log() reads it back.
    DebugLogger::instance()->setLogPath(m_dir.filePath(QStringLiteral("logs")));
}

// The settings file is removed before loading so that nothing an earlier row stored is read again.
// The log is cleared because a leftover line could satisfy a search or spoil a check that some
// text is absent.
void TestUpdater::init()
{
    QFile::remove(m_dir.filePath(QStringLiteral("config.ini")));
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    DebugLogger::instance()->clear();
}

void TestUpdater::cleanup()
{
    AppConfig::free();
}

// An unreadable log gives an empty string, so searches for a text fail, but a check that a text is
// absent would pass; noAddressIsLoggedAsNone() pairs the two for that reason.
QString TestUpdater::log() const
{
    QFile file(DebugLogger::instance()->getLogName());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The expected text is given for failed parses too, since the version left behind is part of the
// contract: "6.x.0.0" fails but leaves 6.0.0.0.
void TestUpdater::versionParse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("expected");
    QTest::newRow("four parts") << "6.1.3.88" << true << "6.1.3.88";
    QTest::newRow("two parts fill zeros") << "6.2" << true << "6.2.0.0";
    QTest::newRow("blanks around") << "  7.0.1.2 \t" << true << "7.0.1.2";
    QTest::newRow("parts beyond the fourth ignored") << "1.2.3.4.5" << true << "1.2.3.4";
    QTest::newRow("text in a part keeps parts read") << "6.x.0.0" << false << "6.0.0.0";
    // Parsing stops at the empty part, so the 1 behind it is not taken over as another part.
    QTest::newRow("empty part") << "6..1" << false << "6.0.0.0";
    QTest::newRow("empty text") << "" << false << "1.0.0.0";
}

void TestUpdater::versionParse()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, expected);
    AppVersion version;
    QCOMPARE(version.parse(text), ok);
    QCOMPARE(version.toString(), expected);
}

void TestUpdater::versionOrder_data()
{
    QTest::addColumn<AppVersion>("a");
    QTest::addColumn<AppVersion>("b");
    QTest::addColumn<int>("order");
    QTest::newRow("equal") << AppVersion(6, 1, 3, 88) << AppVersion(6, 1, 3, 88) << 0;
    QTest::newRow("revision decides") << AppVersion(6, 1, 3, 88) << AppVersion(6, 1, 3, 89) << -1;
    QTest::newRow("major beats the rest") << AppVersion(7, 0, 0, 0) << AppVersion(6, 9, 9, 99) << 1;
    // Build 30 is greater than 0, but minor 2 against 1 has already decided.
    QTest::newRow("minor before build") << AppVersion(6, 2, 0, 0) << AppVersion(6, 1, 30, 0) << 1;
    QTest::newRow("default is 1.0.0.0") << AppVersion() << AppVersion(1, 0, 0, 0) << 0;
}

// Checks all the operators against one sign, -1, 0 or 1, so two of them that contradict each other
// can't both pass.
void TestUpdater::versionOrder()
{
    QFETCH(AppVersion, a);
    QFETCH(AppVersion, b);
    QFETCH(int, order);
    QCOMPARE(a < b, order < 0);
    QCOMPARE(a > b, order > 0);
    QCOMPARE(a == b, order == 0);
    QCOMPARE(a <= b, order <= 0);
    QCOMPARE(a >= b, order >= 0);
}

void TestUpdater::listBodies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("found"); // empty: no newer version
    // When empty, the log is not checked for that row.
    QTest::addColumn<QString>("logged");
    QTest::newRow("newer after the running one") << QByteArray("1\n6.1.3.88=x\n6.1.4.0=y\n") << "6.1.4.0"
                                                 << "";
    QTest::newRow("first greater wins") << QByteArray("1\n6.1.3.90=a\n6.2.0.0=b") << "6.1.3.90"
                                        << "";
    QTest::newRow("short version") << QByteArray("1\n6.2=b") << "6.2.0.0"
                                   << "";
    QTest::newRow("text in a part skipped") << QByteArray("1\n6.x.0.0=a\n6.1.3.89=b") << "6.1.3.89"
                                            << "";
    QTest::newRow("line without equals skipped") << QByteArray("1\n9.0.0.0\n") << ""
                                                 << "";
    QTest::newRow("only older and equal") << QByteArray("1\n6.1.3.88=a\n5.9=b") << ""
                                          << "";
    QTest::newRow("windows line ends") << QByteArray("1\r\n6.1.3.88=x\r\n6.1.4.0=y\r\n") << "6.1.4.0"
                                       << "";
    QTest::newRow("blank lines and padding") << QByteArray("\n\n  1  \n\n   6.1.5=z  \n") << "6.1.5.0"
                                             << "";
    // The length is given because the constructor would otherwise stop at the zero byte: 2 for the
    // code line, 10 for the entry, 1 for the zero, 1 for the line end and 5 for "7.0=b" make 19.
    // The newer 7.0 must not be found, so the cut ends the whole list and not just its line.
    QTest::newRow("text after a zero byte ignored") << QByteArray("1\n6.1.3.80=a\0\n7.0=b", 19) << ""
                                                    << "";
    QTest::newRow("no updates") << QByteArray("0") << ""
                                << "No updates on server.";
    // The bar before and the line end after the message show that the blanks on both sides were
    // trimmed.
    QTest::newRow("server message") << QByteArray("-1\n  Service paused  \n") << ""
                                    << "|Service paused\n";
    QTest::newRow("server message missing") << QByteArray("-1\n") << ""
                                            << "Can't read next line";
    // The newer 7.0 below a bad code is not offered.
    QTest::newRow("word as code") << QByteArray("hello\n7.0=x") << ""
                                  << "Wrong retcode: hello";
    QTest::newRow("unknown code") << QByteArray("2\n7.0=x") << ""
                                  << "";
    QTest::newRow("empty body") << QByteArray("  \n ") << ""
                                << "";
    // The bytes are not valid UTF-8, so only the fixed start of the logged text is compared.
    QTest::newRow("binary junk") << QByteArray("\xff\xfe\x01=\x02\n=") << ""
                                 << "Wrong retcode: ";
}

void TestUpdater::listBodies()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, found);
    QFETCH(QString, logged);
    Updater updater;
    // Sets the running version that parseUpdateFile() compares with. The empty address means no
    // request is started.
    updater.check(QString(), QStringLiteral("6.1.3.88"));
    AppVersion version;
    const bool newer = updater.parseUpdateFile(Updater::updateListLines(body), version);
    QCOMPARE(newer, !found.isEmpty());
    if (newer)
        QCOMPARE(version.toString(), found);
    if (!logged.isEmpty())
        QVERIFY2(log().contains(logged), qPrintable(log()));
}

// https is accepted for any host and plain http only for the local machine, unless the setting
// allows it elsewhere. The setting loosens http alone: file and ftp stay refused with it on.
void TestUpdater::allowedAddresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("allowInsecure");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("https anywhere") << "https://updates.example.org/list/linux" << false << true;
    QTest::newRow("http on loopback") << "http://127.0.0.1:9000/list" << false << true;
    QTest::newRow("http on localhost") << "http://localhost/list" << false << true;
    QTest::newRow("http on ipv6 loopback") << "http://[::1]:8000/list" << false << true;
    QTest::newRow("http elsewhere") << "http://updates.example.org/list" << false << false;
    QTest::newRow("http elsewhere, allowed by setting") << "http://updates.example.org/list" << true << true;
    QTest::newRow("file scheme") << "file:///etc/passwd" << true << false;
    QTest::newRow("ftp") << "ftp://updates.example.org/list" << true << false;
    QTest::newRow("empty") << "" << true << false;
    QTest::newRow("no host") << "https:///list" << false << false;
}

void TestUpdater::allowedAddresses()
{
    QFETCH(QString, url);
    QFETCH(bool, allowInsecure);
    QFETCH(bool, allowed);
    // Strict parsing leaves a malformed address invalid instead of repairing it, so the rule
    // judges the text as written.
    QCOMPARE(Updater::isAllowedListUrl(QUrl(url, QUrl::StrictMode), allowInsecure), allowed);
}

void TestUpdater::fetchFromLocalServer_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("signalled");
    QTest::addColumn<QString>("logged");
    QTest::newRow("newer version") << 200 << QByteArray("1\n6.1.3.88=a\n6.1.4.0=b\n") << "6.1.4.0"
                                   << "New version: 6.1.4.0";
    QTest::newRow("no newer version") << 200 << QByteArray("1\n6.1.3.88=a\n") << ""
                                      << "No new versions.";
    QTest::newRow("no updates") << 200 << QByteArray("0\n") << ""
                                << "No updates on server.";
    QTest::newRow("bad list") << 200 << QByteArray("<html>oops</html>") << ""
                              << "Wrong retcode: <html>oops</html>";
    // The body names a newer version, which must be ignored because the status is an error.
    QTest::newRow("server error") << 500 << QByteArray("1\n9.0=x") << ""
                                  << "Error downloding update data: ";
    QTest::newRow("missing list") << 404 << QByteArray() << ""
                                  << "Error downloding update data: ";
    // A list of valid lines beyond the bound is not read to its end and names no version.
    QTest::newRow("list larger than the bound")
        << 200 << QByteArray("1\n6.1.3.88=a\n6.1.4.0=b\n") + QByteArray("#\n").repeated(200 * 1024) << ""
        << "Error downloding update data: the reply is larger than 262144 bytes";
}

void TestUpdater::fetchFromLocalServer()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, signalled);
    QFETCH(QString, logged);
    ListServer server;
    server.set(QStringLiteral("/update/linux"), { status, body, 0 });
    Updater updater;
    // Attached before the check so that no signal can be missed.
    QSignalSpy spy(&updater, &Updater::updateAvailable);
    const QString url = server.base() + QStringLiteral("/update/%1");
    updater.check(url, QStringLiteral("6.1.3.88"));
    // The placeholder in the address is replaced by the platform name, so the server has to be set
    // up for the path ending in linux.
    QCOMPARE(updater.listAddress(), server.base() + QStringLiteral("/update/linux"));
    QCOMPARE(updater.currentVersion(), AppVersion(6, 1, 3, 88));
    // The reply is handled by the event loop, which hasn't run since check(), so the check must
    // still be pending here. The next line runs the loop until it is done.
    QVERIFY(updater.isChecking());
    QTRY_VERIFY_WITH_TIMEOUT(!updater.isChecking(), 30000);
    // Exactly one request, with no retry after an error or an oversized reply.
    QCOMPARE(server.paths(), QStringList { QStringLiteral("/update/linux") });
    QCOMPARE(spy.count(), signalled.isEmpty() ? 0 : 1);
    if (!signalled.isEmpty())
        QCOMPARE(spy.at(0).at(0).toString(), signalled);
    QVERIFY2(log().contains(QStringLiteral("Start checking for updates: ") + server.base()),
             qPrintable(log()));
    QVERIFY2(log().contains(logged), qPrintable(log()));
}

void TestUpdater::refusedAddressSendsNothing()
{
    Updater updater;
    QSignalSpy spy(&updater, &Updater::updateAvailable);
    updater.check(QStringLiteral("http://updates.example.org/list/%1"), QStringLiteral("6.1.3.88"));
    // Checked without running the event loop: the refusal happens inside check() itself. The
    // address is kept all the same, as the next line shows.
    QVERIFY(!updater.isChecking());
    QCOMPARE(updater.listAddress(), QStringLiteral("http://updates.example.org/list/linux"));
    QVERIFY(log().contains(QStringLiteral("Error downloding update data: the update list address must be https")));
    QCOMPARE(spy.count(), 0);
}

// Without an update address in the account options the caller passes the placeholder alone: the
// log says there is no address rather than blaming its scheme.
void TestUpdater::noAddressIsLoggedAsNone_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("placeholder alone") << "%1";
    QTest::newRow("blank before the placeholder") << "  %1";
    QTest::newRow("nothing") << "";
}

void TestUpdater::noAddressIsLoggedAsNone()
{
    QFETCH(QString, url);
    Updater updater;
    QSignalSpy spy(&updater, &Updater::updateAvailable);
    updater.check(url, QStringLiteral("6.1.3.88"));
    QVERIFY(!updater.isChecking());
    QVERIFY2(log().contains(QStringLiteral("Error downloding update data: there is no update list address")),
             qPrintable(log()));
    // The refusal of a wrong scheme mentions https, so its absence shows that this other message
    // was not logged.
    QVERIFY2(!log().contains(QStringLiteral("https")), qPrintable(log()));
    QCOMPARE(spy.count(), 0);
}

void TestUpdater::newCheckDropsPendingReply()
{
    ListServer server;
    server.set(QStringLiteral("/slow/linux"), { 200, "1\n9.0.0.0=a", 1500 });
    server.set(QStringLiteral("/fast/linux"), { 200, "1\n6.1.4.0=a", 0 });
    Updater updater;
    QSignalSpy spy(&updater, &Updater::updateAvailable);
    updater.check(server.base() + QStringLiteral("/slow/%1"), QStringLiteral("6.1.3.88"));
    // Waits until the slow request has reached the server; otherwise the second check might
    // replace a request that was never sent, and no late answer would exist.
    QTRY_COMPARE_WITH_TIMEOUT(server.paths().size(), 1, 30000);
    updater.check(server.base() + QStringLiteral("/fast/%1"), QStringLiteral("6.1.3.88"));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 30000);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("6.1.4.0"));
    // The dropped answer goes out later and must not be read. Once the server has sent it, a
    // further check is answered after it; when that one is done, the dropped answer has had
    // every chance to be read.
    QTRY_VERIFY_WITH_TIMEOUT(server.served().contains(QStringLiteral("/slow/linux")), 30000);
    // The answer "0" raises no signal but leaves its own log line, so the end of this check can be
    // seen without changing the signal count.
    server.set(QStringLiteral("/sentinel/linux"), { 200, "0", 0 });
    updater.check(server.base() + QStringLiteral("/sentinel/%1"), QStringLiteral("6.1.3.88"));
    QTRY_VERIFY_WITH_TIMEOUT(!updater.isChecking(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QStringLiteral("No updates on server.")), 30000);
    QCOMPARE(spy.count(), 1);
}

void TestUpdater::programEndsWhileChecking()
{
    // The user quits while the list is still on its way: the services are released, the check
    // still waits, and the program's updater goes at process exit without a crash, a hang, a
    // warning or a leak report.
    ListServer server;
    // Held until release(), so the helper can't receive its answer before it is told to quit.
    server.set(QStringLiteral("/update/linux"), { 200, "1\n9.0.0.0=a", 0, true });
    const QString data = m_dir.filePath(QStringLiteral("ends-while-checking"));
    QVERIFY(QDir().mkpath(data));
    QProcess helper;
    // The helper program has to be built into the same folder as this test. It gets its data
    // folder and the list address, and is told to quit through its standard input.
    helper.start(QCoreApplication::applicationDirPath() + QStringLiteral("/updaterhelper"),
                 { data, server.base() + QStringLiteral("/update/%1") });
    QVERIFY(helper.waitForStarted(30000));
    // The request has arrived but is unanswered, so the helper is certain to quit in the middle of
    // a check.
    QTRY_COMPARE_WITH_TIMEOUT(server.paths(), QStringList { QStringLiteral("/update/linux") }, 60000);
    helper.write("quit\n");
    // Comes before release(): the helper must end on its own, without the answer.
    QVERIFY(helper.waitForFinished(120000));
    const QString output = QString::fromUtf8(helper.readAllStandardOutput());
    const QString errors = QString::fromUtf8(helper.readAllStandardError());
    server.release();
    QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
    // Any output on standard error fails the test, be it a warning or a leak report. Compared
    // before the exit code so that a failure shows the text.
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    QCOMPARE(helper.exitCode(), 0);
    QCOMPARE(output, QStringLiteral("checking\npending\n"));
    QFile logFile(data + QStringLiteral("/logs/debug.txt"));
    QVERIFY2(logFile.open(QIODevice::ReadOnly), qPrintable(logFile.fileName()));
    const QString log = QString::fromUtf8(logFile.readAll());
    QVERIFY2(log.contains(QStringLiteral("Start checking for updates: ")), qPrintable(log));
    // A check cut off by quitting must not be logged as a failed download.
    QVERIFY2(!log.contains(QStringLiteral("Error downloding")), qPrintable(log));
}

void TestUpdater::launcherGetsArgumentsInOrder()
{
    const QString script = m_dir.filePath(QStringLiteral("record-updater.sh"));
    const QString record = m_dir.filePath(QStringLiteral("arguments.txt"));
    QFile::remove(record);
    {
        // The inner block closes the file before the script is launched: its text must be written
        // out, and Linux refuses to run a file that is open for writing.
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Writes one argument per line to a temporary file and then renames it within the same
        // folder. The record thus appears complete, and waiting for it to exist is enough.
        file.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"" + record.toUtf8()
                   + "\"\n");
    }
    QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    AppConfig::instance()->setValue(QString::fromLatin1(UpdaterLauncher::ProgramKey), script);

    ListServer server;
    server.set(QStringLiteral("/update/linux"), { 200, "1\n6.1.4.0=b", 0 });
    Updater updater;
    // Stands in for the account server lookup. Its text is passed on as it is, scheme included.
    updater.setServerAddressSource([] { return QStringLiteral("https://accounts.example.org:8443"); });
    QSignalSpy spy(&updater, &Updater::updateAvailable);
    updater.check(server.base() + QStringLiteral("/update/%1"), QStringLiteral("6.1.3.88"));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 30000);

    // Records message boxes instead of showing them, so an unexpected one is counted and can't
    // block the test.
    auto dialogs = ScriptedDialogHandler::install();
    QSignalSpy failed(&updater, &Updater::updateFailed);
    int quits = 0;
    // Replaces the real quitting, which would end the test process.
    updater.setQuitHandler([&quits] { ++quits; });
    updater.startUpdate();
    QCOMPARE(quits, 1);
    // The script runs as a process of its own and may finish after startUpdate() has returned.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 30000);
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList arguments
        = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The address and version come from the check above; -w carries the process id of the running
    // program and -r its path. The order is compared as well.
    const QStringList expected {
        QStringLiteral("-cU"),
        QStringLiteral("-u") + server.base() + QStringLiteral("/update/linux"),
        QStringLiteral("-shttps://accounts.example.org:8443"),
        QStringLiteral("-v6.1.3.88"),
        QStringLiteral("-w%1").arg(QCoreApplication::applicationPid()),
        QStringLiteral("-r") + QCoreApplication::applicationFilePath(),
    };
    QCOMPARE(arguments, expected);
    QCOMPARE(failed.count(), 0);
    QVERIFY((*dialogs)->messageRequests.isEmpty());
    QVERIFY(log().contains(QStringLiteral("Run updater and exit.")));
    QVERIFY(log().contains(QStringLiteral("|Result: 1\n")));
}

// Writes the recording script and returns its path, or an empty string if it can't be written. An
// old record is removed first, so that once the file exists it comes from the coming launch.
QString TestUpdater::recordingUpdater(const QString &record)
{
    const QString script = m_dir.filePath(QStringLiteral("record-updater.sh"));
    QFile::remove(record);
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"" + record.toUtf8()
               + "\"\n");
    file.close();
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return script;
}

void TestUpdater::launcherGetsServerInUse_data()
{
    QTest::addColumn<QString>("setting"); // "server/address"
    QTest::addColumn<QString>("expected"); // the "-s" argument
    QTest::newRow("https server") << "https://accounts.example.org:8443"
                                  << "-saccounts.example.org:8443";
    QTest::newRow("local stand-in") << "http://127.0.0.1:18099"
                                    << "-s127.0.0.1:18099";
}

// The program's own updater, as the main window reaches it: nobody hands it the server, yet the
// updater is told the account server the program speaks to.
void TestUpdater::launcherGetsServerInUse()
{
    QFETCH(QString, setting);
    QFETCH(QString, expected);
    const QString record = m_dir.filePath(QStringLiteral("server-arguments.txt"));
    const QString script = recordingUpdater(record);
    QVERIFY(!script.isEmpty());
    AppConfig::instance()->setValue(QString::fromLatin1(UpdaterLauncher::ProgramKey), script);
    AppConfig::instance()->setValue(QStringLiteral("server/address"), setting);
    // Dropped after the setting is stored, so that the next instance is created with the new
    // server address in place.
    NetworkManager::free();

    Updater *updater = Updater::instance();
    updater->setQuitHandler([] {});
    updater->startUpdate();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 30000);
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList arguments
        = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // No check was made on this updater here, yet the argument count stays at six and the server
    // keeps its third place.
    QCOMPARE(arguments.size(), 6);
    QCOMPARE(arguments.at(2), expected);
    // mid(2) cuts off the "-s", leaving the bare address to compare with the one the program
    // itself uses.
    QCOMPARE(NetworkManager::instance()->remoteAddr(), expected.mid(2));
    // The shared updater outlives this test, so the handler is taken back, and the network manager
    // is dropped so that later tests don't get this server.
    updater->setQuitHandler(nullptr);
    NetworkManager::free();
}

// A "-" is a marker, not a value: as download page it selects the program's own updater, as
// account site it means that no account data is loaded.
void TestUpdater::failedLaunchIsReported_data()
{
    QTest::addColumn<QString>("program"); // "<dir>" stands for the test folder
    QTest::addColumn<bool>("executable");
    QTest::addColumn<QString>("downloadPage");
    QTest::addColumn<QString>("accountSite"); // "urls"/"site" of the signed-in account
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("named"); // the download page the message names; empty: none
    QTest::newRow("no updater configured") << "" << false << ""
                                           << "-"
                                           << "No updater program is installed."
                                           << "";
    QTest::newRow("missing program") << "<dir>/nothing-here" << false << "https://example.org/download"
                                     << "-"
                                     << "was not found"
                                     << "https://example.org/download";
    QTest::newRow("not executable") << "<dir>/plain-file" << false << ""
                                    << "-"
                                    << "cannot be run"
                                    << "";
    QTest::newRow("account's site") << "" << false << "-"
                                    << "https://shop.example.org/get"
                                    << "No updater program is installed."
                                    << "https://shop.example.org/get";
    // An address that isn't http or https must not be offered to the user, so the message names no
    // page at all.
    QTest::newRow("site not http") << "" << false << "-"
                                   << "javascript:alert(1)"
                                   << "No updater program is installed."
                                   << "";
}

void TestUpdater::failedLaunchIsReported()
{
    QFETCH(QString, program);
    QFETCH(QString, downloadPage);
    QFETCH(QString, accountSite);
    QFETCH(QString, reason);
    QFETCH(QString, named);
    program.replace(QStringLiteral("<dir>"), m_dir.path());
    // Creates the file without execute permission, so that it is found but can't be run.
    if (program.endsWith(QStringLiteral("plain-file"))) {
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
    }
    AppConfig::instance()->setValue(QString::fromLatin1(UpdaterLauncher::ProgramKey), program);
    auto dialogs = ScriptedDialogHandler::install();
    if (accountSite != QLatin1String("-")) {
        const QJsonObject urls { { QStringLiteral("site"), accountSite } };
        UserData::instance()->load(QJsonObject {
            { QStringLiteral("functions"), QJsonObject { { QStringLiteral("urls"), urls } } } });
    }
    // The program's own updater, unless the row names the page itself.
    const bool programsOwn = downloadPage == QLatin1String("-");
    // The shared instance belongs to the program, while the other one belongs to this function and
    // is deleted below.
    Updater *owned = programsOwn ? Updater::instance() : new Updater;
    Updater &updater = *owned;
    if (downloadPage != QLatin1String("-"))
        updater.setDownloadPage(downloadPage);
    QSignalSpy failed(&updater, &Updater::updateFailed);
    int quits = 0;
    updater.setQuitHandler([&quits] { ++quits; });
    updater.startUpdate();
    // The program keeps running: the user is told instead.
    QCOMPARE(quits, 0);
    // One failure must give exactly one signal and one warning box.
    QCOMPARE(failed.count(), 1);
    QCOMPARE((*dialogs)->messageRequests.size(), 1);
    const MessageRequest request = (*dialogs)->messageRequests.first();
    QCOMPARE(request.kind, MessageRequest::Warning);
    QVERIFY2(request.text.contains(reason), qPrintable(request.text));
    if (named.isEmpty())
        QVERIFY2(!request.text.contains(QStringLiteral("download it from")), qPrintable(request.text));
    else
        QVERIFY2(request.text.contains(QStringLiteral("You can download it from %1").arg(named)),
                 qPrintable(request.text));
    QVERIFY(log().contains(QStringLiteral("|Result: 0\n")));
    // The handler refers to the local counter, and the shared updater lives on after this
    // function, so it must not keep it.
    updater.setQuitHandler(nullptr);
    if (!programsOwn)
        delete owned;
    // Keeps the account's site from showing up in the message of a later row.
    UserData::free();
}

// Supplies main() with an application object, whose event loop the network and the waiting macros
// need. The moc file is included below because the test class is declared in a source file and not
// in a header.
QTEST_MAIN(TestUpdater)
#include "tst_updater.moc"
