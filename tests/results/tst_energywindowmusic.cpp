// The chakra music action of the full-scan window on a scan the stand-in server computed: the
// file name, the overlay while the music is made, and the MP3 file judged by ffprobe.

#include "appconfig.h"
#include "custommessageform.h"
#include "datafile.h"
#include "energywindow.h"
#include "scripteddialoghandler.h"
#include "serverfixture.h"
#include "ui_energywindow.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

class TestEnergyWindowMusic : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void musicOfTheShownScan();
    void nothingWithoutChakras();

private:
    std::unique_ptr<ServerFixture> m_server;
    QTemporaryDir m_dir;
    QString m_scan;
};

void TestEnergyWindowMusic::initTestCase()
{
    QVERIFY(m_dir.isValid());
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    m_server = std::make_unique<ServerFixture>();
    ServerOptions options;
    options.createDemo = false;
    QVERIFY(m_server->start(options));
    m_scan = m_server->saveFullScan(m_dir.path(), QStringLiteral("Anna"), 1);
    QVERIFY(!m_scan.isEmpty());
}

void TestEnergyWindowMusic::musicOfTheShownScan()
{
    EnergyWindow window;
    QVERIFY(window.openFile(m_scan));
    window.form()->ChakraOnlyCentersButton->click();
    auto seam = ScriptedDialogHandler::install();
    const QString path = m_dir.filePath(QStringLiteral("music.mp3"));
    seam->handler->answerFile(QString());
    seam->handler->answerFile(path);

    // Cancelled: nothing is made.
    window.form()->CreateMusicButton->click();
    QCOMPARE(seam->handler->fileRequests.size(), 1);
    QVERIFY(seam->handler->fileRequests.first().startPath.endsWith(QStringLiteral(" - Anna (music).mp3")));
    QVERIFY(!window.waitingOverlay()->isVisible());

    window.show();
    window.form()->CreateMusicButton->click();
    QVERIFY(QFile::exists(path));
    QVERIFY(!window.waitingOverlay()->isVisible());
    QVERIFY(!QGuiApplication::overrideCursor());

    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-print_format"),
                  QStringLiteral("json"), QStringLiteral("-show_streams"), QStringLiteral("-show_format"),
                  path });
    QVERIFY(probe.waitForFinished(60000));
    const QJsonObject info = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
    const QJsonObject stream = info.value(QStringLiteral("streams")).toArray().first().toObject();
    QCOMPARE(stream.value(QStringLiteral("codec_name")).toString(), QStringLiteral("mp3"));
    QCOMPARE(stream.value(QStringLiteral("sample_rate")).toString(), QStringLiteral("44100"));
    QCOMPARE(stream.value(QStringLiteral("channels")).toInt(), 2);
    const double duration = info.value(QStringLiteral("format"))
                                .toObject()
                                .value(QStringLiteral("duration"))
                                .toString()
                                .toDouble();
    QVERIFY2(duration > 300 && duration < 700, qPrintable(QString::number(duration)));
}

void TestEnergyWindowMusic::nothingWithoutChakras()
{
    EnergyWindow window;
    DataFile empty;
    QVERIFY(window.loadFile(&empty));
    auto seam = ScriptedDialogHandler::install();
    QMetaObject::invokeMethod(&window, "on_CreateMusicButton_clicked");
    QVERIFY(seam->handler->fileRequests.isEmpty());
}

QTEST_MAIN(TestEnergyWindowMusic)
#include "tst_energywindowmusic.moc"
