#include <QProcess>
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

private:
    QStringList m_loaded;
};

void TestStartupLibraries::initTestCase()
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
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
    // the first request to the account server makes its network manager, not the start
    QTest::newRow("generic network bearer") << "libqgenericbearer.so";
    QTest::newRow("network manager bearer") << "libqnmbearer.so";
}

void TestStartupLibraries::notLoadedBeforeTheLoginDialog()
{
    QFETCH(QString, library);
    const QStringList found = m_loaded.filter(library);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char(' '))));
}

QTEST_GUILESS_MAIN(TestStartupLibraries)
#include "tst_startuplibraries.moc"
