#include "serverfixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The program loads what its login dialog needs and nothing more before the dialog is on screen:
// libraries that only some windows use are loaded when such a window needs them.
class TestStartupLibraries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void notLoadedBeforeTheLoginDialog_data();
    void notLoadedBeforeTheLoginDialog();
    void loginOpensTheWindowsWithTheirLibraries();

private:
    QStringList m_loaded;
};

namespace {

// A fresh home and XDG folders, the runtime folder included: a program the user runs meanwhile
// would otherwise take the start over as its single instance. No session bus either.
QProcessEnvironment freshEnvironment(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    for (const char *variable : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
        env.insert(QString::fromLatin1(variable), home);
    const QString runtime = home + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    return env;
}

} // namespace

void TestStartupLibraries::initTestCase()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // Downloads older than the cache days go at start-up, before any login; offline scans and
    // newer downloads stay.
    const QString cache = home.filePath(QStringLiteral("Lumetra/Lumetra/cache/"));
    QVERIFY(QDir().mkpath(cache));
    const QDateTime old = QDateTime::currentDateTime().addDays(-20);
    for (const char *name : { "12.kvx", "12.json", "off_0.kvx", "13.kvx", "notes.txt" }) {
        QFile file(cache + QString::fromLatin1(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Written out before the time is set: a later flush would make the file new again.
        QVERIFY(file.write("x") == 1 && file.flush());
        if (qstrcmp(name, "13.kvx") != 0)
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    QProcess program;
    QProcessEnvironment env = freshEnvironment(home.path());
    env.insert(QStringLiteral("LUMETRA_STARTUP_PROBE"), QStringLiteral("libraries"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.start(QStringLiteral(LUMETRA_PROGRAM_PATH), QStringList());
    QVERIFY2(program.waitForFinished(60000), "the program did not show its login dialog and end");
    m_loaded = QString::fromLocal8Bit(program.readAllStandardOutput())
                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // the probe works: the dialog's own libraries are listed
    QVERIFY2(!m_loaded.filter(QStringLiteral("libQt5Widgets.so")).isEmpty(),
             qPrintable(QString::fromLocal8Bit(program.readAllStandardError())));
    QStringList left = QDir(cache).entryList(QDir::Files, QDir::Name);
    QCOMPARE(left, QStringList({ "13.kvx", "notes.txt", "off_0.kvx" }));
}

void TestStartupLibraries::notLoadedBeforeTheLoginDialog_data()
{
    QTest::addColumn<QString>("library");
    QTest::newRow("spreadsheets") << "libxlsxwriter.so";
    QTest::newRow("video") << "libavcodec.so";
    QTest::newRow("video and music") << "libQt5Multimedia.so";
    QTest::newRow("music") << "libasound.so";
    QTest::newRow("old scripts") << "libQt5Script.so";
    QTest::newRow("USB chips") << "libftdi1.so";
    QTest::newRow("USB") << "libusb-1.0.so";
    QTest::newRow("QR codes") << "libqrcodegencpp.so";
    QTest::newRow("scan file parser") << "libpugixml.so";
    // the windows after the login and the libraries only they use
    QTest::newRow("windows module") << "liblumetra_windows.so";
    QTest::newRow("serial ports") << "libQt5SerialPort.so";
    QTest::newRow("web sockets") << "libQt5WebSockets.so";
    QTest::newRow("script engine") << "libQt5Qml.so";
    QTest::newRow("curve fitting") << "libalglib.so";
    QTest::newRow("sound stretching") << "libSoundTouch.so";
    QTest::newRow("MP3 encoder") << "libmp3lame.so";
    // the account server's client comes with the windows module, opened by the first login
    QTest::newRow("Qt Network") << "libQt5Network.so";
    QTest::newRow("Kerberos") << "libkrb5.so";
    // the first request to the account server makes its network manager, not the start
    QTest::newRow("generic network bearer") << "libqgenericbearer.so";
    QTest::newRow("network manager bearer") << "libqnmbearer.so";
    // the keyring is asked once the dialog is on screen, through a module of its own
    QTest::newRow("keyring module") << "liblumetra_keyring.so";
    QTest::newRow("keyring") << "libqt5keychain.so";
    // without a session bus the desktop portal's module and the bus libraries stay unloaded
    QTest::newRow("portal module") << "liblumetra_portal.so";
    QTest::newRow("Qt DBus") << "libQt5DBus.so";
    QTest::newRow("D-Bus") << "libdbus-1.so";
    QTest::newRow("systemd") << "libsystemd.so";
    // the dialog's pictures need no image reader: the logo is plain pixels, the check box
    // indicators are drawn by the style when painted
    QTest::newRow("SVG image plugin") << "libqsvg.so";
    QTest::newRow("JPEG image plugin") << "libqjpeg.so";
    // printing and PDF writing belong to the windows after the login
    QTest::newRow("print support") << "libQt5PrintSupport.so";
}

void TestStartupLibraries::notLoadedBeforeTheLoginDialog()
{
    QFETCH(QString, library);
    const QStringList found = m_loaded.filter(library);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char(' '))));
}

// The windows after the login are a module of their own: a real login against the stand-in server
// opens it and shows the main window, with the libraries only those windows use.
void TestStartupLibraries::loginOpensTheWindowsWithTheirLibraries()
{
    ServerFixture server;
    QVERIFY(server.start());
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment env = freshEnvironment(home.path());
    env.insert(QStringLiteral("LUMETRA_STARTUP_PROBE"), QStringLiteral("login"));
    env.insert(QStringLiteral("LUMETRA_SERVER"), server.base());
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::SeparateChannels);
    qRegisterMetaType<QProcess::ExitStatus>();
    QSignalSpy finished(&program, qOverload<int, QProcess::ExitStatus>(&QProcess::finished));
    program.start(QStringLiteral(LUMETRA_PROGRAM_PATH), QStringList());
    QVERIFY(program.waitForStarted());
    program.write("alice\nalice-pass\n");
    program.closeWriteChannel();
    // The test's event loop serves the program's requests to the stand-in meanwhile.
    QVERIFY2(finished.wait(120000), "the program did not log in and show its main window");
    const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, qPrintable(error));
    const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const int shown = lines.indexOf(QStringLiteral("-- main window"));
    QVERIFY2(shown > 0, qPrintable(error));
    const QStringList beforeLogin = lines.mid(0, shown);
    const QStringList withMainWindow = lines.mid(shown + 1);
    for (const QString &library :
         { QStringLiteral("liblumetra_windows.so"), QStringLiteral("libavcodec.so") }) {
        QVERIFY2(beforeLogin.filter(library).isEmpty(), qPrintable(library));
        QVERIFY2(!withMainWindow.filter(library).isEmpty(), qPrintable(library));
    }
}

QTEST_GUILESS_MAIN(TestStartupLibraries)
#include "tst_startuplibraries.moc"
