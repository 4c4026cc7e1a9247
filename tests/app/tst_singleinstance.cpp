#include "singleinstance.h"

#include <QDialog>
#include <QLocalSocket>
#include <QTimer>
#include <QtTest>

namespace {

QString helperPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/apphelper");
}

// Reads "message:..." lines of a primary helper until one arrives.
QString nextMessage(QProcess &primary)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 20000) {
        if (!primary.canReadLine() && !primary.waitForReadyRead(1000))
            continue;
        while (primary.canReadLine()) {
            const QString line = QString::fromUtf8(primary.readLine()).chopped(1);
            if (line.startsWith(QStringLiteral("message:")))
                return line.mid(8);
        }
    }
    return QStringLiteral("<none>");
}

int send(const QString &runtime, const QString &id, const QString &message)
{
    QProcess sender;
    sender.start(helperPath(), { QStringLiteral("send"), runtime, id, message });
    if (!sender.waitForFinished(30000))
        return -100;
    return sender.exitStatus() == QProcess::NormalExit ? sender.exitCode() : -200;
}

// waitForFinished() answers false for a process that has already ended, which happens whenever
// the event loop of a QTRY_ macro saw it end first; that is a finished process, not a hung one.
bool hasFinished(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return process.error() != QProcess::FailedToStart;
    return process.waitForFinished(30000);
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void handOverBetweenProcesses_data();
    void handOverBetweenProcesses();
    void nobodyRunning();
    void staleLockIsTakenOver();
    void silentPrimaryTimesOut();
    void senderEndsWhileTheMessageIsHandled();
    void brokenMessagesAreDropped();
    void socketIsPrivateToTheUser();
    void activationWindowComesToTheFront();
    void secondProgramStartHandsOver_data();
    void secondProgramStartHandsOver();
};

void TestSingleInstance::handOverBetweenProcesses_data()
{
    QTest::addColumn<QString>("message");
    QTest::newRow("empty text") << QString();
    QTest::newRow("one file") << QStringLiteral("/home/u/scan one.kvx");
    QTest::newRow("two arguments") << QStringLiteral("-d##########/tmp/a.kvx");
    QTest::newRow("utf-8") << QStringLiteral("/tmp/Ärger ✓.kvx");
    QTest::newRow("large") << QString(100000, QLatin1Char('x'));
}

void TestSingleInstance::handOverBetweenProcesses()
{
    QFETCH(QString, message);
    QTemporaryDir runtime;
    const QString id = QStringLiteral("handover");
    QProcess primary;
    primary.start(helperPath(), { QStringLiteral("primary"), runtime.path(), id });
    QVERIFY(primary.waitForReadyRead(30000));
    QCOMPARE(primary.readLine(), QByteArray("ready\n"));

    QCOMPARE(send(runtime.path(), id, message), 0);
    QCOMPARE(
        nextMessage(primary),
        QString::fromLatin1(QCryptographicHash::hash(message.toUtf8(), QCryptographicHash::Sha1).toHex()));

    QCOMPARE(send(runtime.path(), id, QStringLiteral("quit")), 0);
    QVERIFY(primary.waitForFinished(30000));
    QCOMPARE(primary.exitCode(), 0);
}

void TestSingleInstance::nobodyRunning()
{
    QTemporaryDir runtime;
    QElapsedTimer timer;
    timer.start();
    // The sender finds no lock holder, so it is the primary itself and hands nothing over.
    QCOMPARE(send(runtime.path(), QStringLiteral("alone"), QStringLiteral("x")), 2);
    QVERIFY(timer.elapsed() < 4000);
}

void TestSingleInstance::staleLockIsTakenOver()
{
    QTemporaryDir runtime;
    const QString id = QStringLiteral("stale");
    QProcess crashed;
    crashed.start(helperPath(), { QStringLiteral("primary"), runtime.path(), id });
    QVERIFY(crashed.waitForReadyRead(30000));
    crashed.kill();
    QVERIFY(crashed.waitForFinished(30000));

    // The lock and socket files are left behind; the next start becomes the primary anyway.
    SingleInstance next(id, nullptr, runtime.path());
    QVERIFY(!next.isRunning());
    QVERIFY(next.isListening());
    QSignalSpy received(&next, &SingleInstance::messageReceived);
    QProcess sender;
    sender.start(helperPath(), { QStringLiteral("send"), runtime.path(), id, QStringLiteral("after crash") });
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 30000);
    QCOMPARE(received.first().first().toString(), QStringLiteral("after crash"));
    QVERIFY(hasFinished(sender));
    QCOMPARE(sender.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sender.exitCode(), 0);
}

void TestSingleInstance::silentPrimaryTimesOut()
{
    QTemporaryDir runtime;
    const QString id = QStringLiteral("silent");
    SingleInstance primary(id, nullptr, runtime.path());
    QVERIFY(primary.isListening());
    QProcess sender;
    QElapsedTimer timer;
    timer.start();
    sender.start(helperPath(), { QStringLiteral("send"), runtime.path(), id, QStringLiteral("hello?") });
    // No event loop runs here, so the primary never answers: the sender gives up after 5000 ms
    // and goes on as a primary of its own.
    QVERIFY(sender.waitForFinished(30000));
    QCOMPARE(sender.exitCode(), 2);
    QVERIFY2(timer.elapsed() >= 4500, QByteArray::number(timer.elapsed()).constData());
}

void TestSingleInstance::senderEndsWhileTheMessageIsHandled()
{
    // Opening a handed-over file can put up a modal dialog (a file that cannot be read): the
    // sender has delivered its message and ends while the dialog still waits for the user.
    QTemporaryDir runtime;
    const QString id = QStringLiteral("busy");
    SingleInstance primary(id, nullptr, runtime.path());
    QVERIFY(primary.isListening());
    QProcess sender;
    bool senderEndedDuringDialog = false;
    connect(&primary, &SingleInstance::messageReceived, this, [&](const QString &message) {
        QCOMPARE(message, QStringLiteral("/home/u/unreadable.kvx"));
        QDialog dialog;
        connect(&sender, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &dialog,
                &QDialog::accept);
        // The bound of the wait, not a time the test expects.
        QTimer::singleShot(60000, &dialog, &QDialog::reject);
        if (sender.state() == QProcess::NotRunning || dialog.exec() == QDialog::Accepted)
            senderEndedDuringDialog = true;
    });
    QSignalSpy received(&primary, &SingleInstance::messageReceived);
    sender.start(helperPath(),
                 { QStringLiteral("send"), runtime.path(), id, QStringLiteral("/home/u/unreadable.kvx") });
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 60000);
    QVERIFY(senderEndedDuringDialog);
    QVERIFY(hasFinished(sender));
    QCOMPARE(sender.exitStatus(), QProcess::NormalExit);
    // 0: the message was taken; 2 would mean the sender gave up waiting and started on its own.
    QCOMPARE(sender.exitCode(), 0);
}

void TestSingleInstance::brokenMessagesAreDropped()
{
    QTemporaryDir runtime;
    SingleInstance primary(QStringLiteral("broken"), nullptr, runtime.path());
    QSignalSpy received(&primary, &SingleInstance::messageReceived);

    QLocalSocket oversized;
    oversized.connectToServer(primary.socketPath());
    QVERIFY(oversized.waitForConnected(30000));
    oversized.write(QByteArray::fromHex("ffffffff") + QByteArray(64, 'x'));
    oversized.flush();
    QTRY_COMPARE_WITH_TIMEOUT(oversized.state(), QLocalSocket::UnconnectedState, 30000);

    QLocalSocket truncated;
    truncated.connectToServer(primary.socketPath());
    QVERIFY(truncated.waitForConnected(30000));
    truncated.write(QByteArray::fromHex("00000010") + "short");
    truncated.flush();
    QTest::qWait(100);
    truncated.abort();

    // A frame that arrives in pieces is put together.
    QLocalSocket pieces;
    pieces.connectToServer(primary.socketPath());
    QVERIFY(pieces.waitForConnected(30000));
    pieces.write(QByteArray::fromHex("0000"));
    pieces.flush();
    QTest::qWait(50);
    pieces.write(QByteArray::fromHex("0005") + "he");
    pieces.flush();
    QTest::qWait(50);
    pieces.write("llo");
    pieces.flush();
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 30000);
    QCOMPARE(received.first().first().toString(), QStringLiteral("hello"));
    QTRY_VERIFY_WITH_TIMEOUT(pieces.bytesAvailable() > 0 || pieces.waitForReadyRead(10), 30000);
    QCOMPARE(pieces.read(1), QByteArray("\x01"));
}

void TestSingleInstance::socketIsPrivateToTheUser()
{
    QTemporaryDir runtime;
    SingleInstance primary(QStringLiteral("private"), nullptr, runtime.path());
    const QFileInfo socket(primary.socketPath());
    QVERIFY(socket.exists());
    QVERIFY(socket.fileName().contains(QString::number(socket.ownerId())));
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(socket.permissions() & others, QFile::Permissions());
}

void TestSingleInstance::activationWindowComesToTheFront()
{
    QTemporaryDir runtime;
    SingleInstance primary(QStringLiteral("front"), nullptr, runtime.path());
    QWidget window;
    window.showMinimized();
    primary.setActivationWindow(&window, true);
    QProcess sender;
    sender.start(helperPath(),
                 { QStringLiteral("send"), runtime.path(), QStringLiteral("front"), QString() });
    QTRY_VERIFY_WITH_TIMEOUT(!(window.windowState() & Qt::WindowMinimized), 30000);
    QVERIFY(window.isVisible());
    QVERIFY(hasFinished(sender));
    QCOMPARE(sender.exitCode(), 0);

    // With activation on message off, the message alone does not raise it.
    window.showMinimized();
    primary.setActivationWindow(&window, false);
    QSignalSpy received(&primary, &SingleInstance::messageReceived);
    sender.start(helperPath(),
                 { QStringLiteral("send"), runtime.path(), QStringLiteral("front"), QStringLiteral("x") });
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 30000);
    QVERIFY(window.windowState() & Qt::WindowMinimized);
    QVERIFY(hasFinished(sender));
    QCOMPARE(sender.exitCode(), 0);
}

void TestSingleInstance::secondProgramStartHandsOver_data()
{
    QTest::addColumn<QString>("language"); // stored in the settings; empty: none chosen
    QTest::newRow("no language chosen") << QString();
    QTest::newRow("German") << QStringLiteral("de");
}

void TestSingleInstance::secondProgramStartHandsOver()
{
    QFETCH(QString, language);
    // The build names the program it made for this test; only a run outside CTest lacks it, and
    // in CI even that is a failure rather than a quiet skip.
    const QString program = qEnvironmentVariable("LUMETRA_PROGRAM");
    if (program.isEmpty()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            QFAIL("LUMETRA_PROGRAM is not set: the end-to-end case cannot run");
        QSKIP("LUMETRA_PROGRAM is not set (run through CTest)");
    }
    QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program + QStringLiteral(" is not built")));
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path() + QStringLiteral("/run"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env.remove(QStringLiteral("LANGUAGE"));
    QVERIFY(QDir().mkpath(home.path() + QStringLiteral("/run")));
    if (!language.isEmpty()) {
        const QString folder = home.path() + QStringLiteral("/data/Lumetra/Lumetra");
        QVERIFY(QDir().mkpath(folder));
        QFile settings(folder + QStringLiteral("/config.ini"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[lang]\nsellang=" + language.toUtf8() + "\n");
    }
    QFile::setPermissions(home.path() + QStringLiteral("/run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString log = home.path() + QStringLiteral("/data/Lumetra/Lumetra/logs/debug.txt");

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(program, QStringList());
    QVERIFY(first.waitForStarted());
    // The first program is up once its log shows the start banner, and it takes hand-overs once its
    // event loop runs: a probe message from here, with a patient time-out, shows that (on a loaded
    // machine a sanitizer build can take longer than the program's own time-out to get there).
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log), 30000);
    {
        SingleInstance probe(QStringLiteral("Lumetra"), nullptr, home.path() + QStringLiteral("/run"));
        QVERIFY(probe.isRunning());
        QVERIFY(probe.sendMessage(QString(), 60000));
    }

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(program, { QStringLiteral("/tmp/some scan.kvx") });
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);
    // The second start hands its file over and ends without a word.
    QCOMPARE(second.readAllStandardOutput(), QByteArray());

    first.kill();
    QVERIFY(first.waitForFinished(30000));
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Only the first process started an engine and wrote to the log.
    QCOMPARE(file.readAll().count("Start Lumetra"), 1);
}

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
