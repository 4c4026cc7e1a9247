// The chakra music action of the full-scan window on a scan the stand-in server computed: the
// file name, the overlay and the disabled button while the music is made off the GUI thread, and
// the MP3 file judged by ffprobe; closing the window while the music is made.

#include "appconfig.h"
#include "custommessageform.h"
#include "datafile.h"
#include "energywindow.h"
#include "scripteddialoghandler.h"
#include "serverfixture.h"
#include "ui_energywindow.h"
#include "userdata.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

class TestEnergyWindowMusic : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void musicOfTheShownScan();
    void closingWhileMakingMusic();
    void newScanWhileMakingMusic();
    void settingsReloadWhileMakingMusic();
    void nothingWithoutChakras();
    void toolTipIsOneSentence();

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
    QVERIFY(window.waitingOverlay()->isHidden());

    window.show();
    QToolButton *button = window.form()->CreateMusicButton;
    button->click();
    // The click returns at once: the music is made off the GUI thread, the button waits for it.
    QVERIFY(!window.waitingOverlay()->isHidden());
    QVERIFY(!button->isEnabled());
    auto *bottom = window.waitingOverlay()->findChild<QLabel *>(QStringLiteral("BottomTextLabel"));
    QVERIFY(bottom);
    // Nothing is claimed before the generator reports.
    QCOMPARE(bottom->text(), QString());
    // A second click, and a click that was already queued, start nothing.
    button->click();
    QMetaObject::invokeMethod(button, "clicked", Qt::QueuedConnection);
    // The event loop stays live: a timer fires and the progress reaches the overlay meanwhile.
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
    timer.start(10);
    QSet<QString> shown;
    QTRY_VERIFY_WITH_TIMEOUT((shown << bottom->text(), button->isEnabled()), 120000);
    QVERIFY2(ticks > 1, qPrintable(QString::number(ticks)));
    QVERIFY2(shown.size() > 2, qPrintable(QStringList(shown.values()).join(QLatin1Char(' '))));
    QCOMPARE(seam->handler->fileRequests.size(), 2);
    QVERIFY(QFile::exists(path));
    QVERIFY(window.waitingOverlay()->isHidden());
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(seam->handler->messageRequests.isEmpty());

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

void TestEnergyWindowMusic::closingWhileMakingMusic()
{
    auto window = std::make_unique<EnergyWindow>();
    QVERIFY(window->openFile(m_scan));
    window->show();
    auto seam = ScriptedDialogHandler::install();
    const QString path = m_dir.filePath(QStringLiteral("closed.mp3"));
    seam->handler->answerFile(path);
    window->form()->CreateMusicButton->click();
    QVERIFY(!window->form()->CreateMusicButton->isEnabled());
    // Wait until the mixing writes the file, then close the window through its close button.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > 0, 120000);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<EnergyWindow> watched(window.release());
    QVERIFY(watched->close());
    QTRY_VERIFY(watched.isNull());
    // The music made until then stays; nothing is reported.
    QVERIFY(QFileInfo(path).size() > 0);
    QVERIFY(seam->handler->messageRequests.isEmpty());
    QCoreApplication::processEvents();
}

void TestEnergyWindowMusic::newScanWhileMakingMusic()
{
    auto window = std::make_unique<EnergyWindow>();
    QVERIFY(window->openFile(m_scan));
    window->show();
    auto seam = ScriptedDialogHandler::install();
    const QString before = m_dir.filePath(QStringLiteral("before.mp3"));
    const QString after = m_dir.filePath(QStringLiteral("after.mp3"));
    seam->handler->answerFile(before);
    seam->handler->answerFile(after);
    QToolButton *button = window->form()->CreateMusicButton;
    button->click();
    QVERIFY(!button->isEnabled());
    QVERIFY(!window->waitingOverlay()->isHidden());

    // The viewer hands over the next scan while the music is made: its page is free.
    QVERIFY(window->openFile(m_scan));
    QVERIFY(button->isEnabled());
    QVERIFY(window->waitingOverlay()->isHidden());
    // The music of the scan before goes on to its file without showing itself again.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(before).size() > 0, 120000);
    QVERIFY(window->waitingOverlay()->isHidden());
    QVERIFY(button->isEnabled());

    // The button makes the music of the scan now shown.
    button->click();
    QCOMPARE(seam->handler->fileRequests.size(), 2);
    QVERIFY(!button->isEnabled());
    QVERIFY(!window->waitingOverlay()->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(after).size() > 0, 120000);

    // Closing the window ends both; each file keeps what was written.
    window.reset();
    QVERIFY(QFileInfo(before).size() > 0);
    QVERIFY(QFileInfo(after).size() > 0);
    QVERIFY(seam->handler->messageRequests.isEmpty());
    QCoreApplication::processEvents();
}

void TestEnergyWindowMusic::settingsReloadWhileMakingMusic()
{
    EnergyWindow window;
    QVERIFY(window.openFile(m_scan));
    window.show();
    auto seam = ScriptedDialogHandler::install();
    const QString path = m_dir.filePath(QStringLiteral("reloaded.mp3"));
    seam->handler->answerFile(path);
    QToolButton *button = window.form()->CreateMusicButton;
    button->click();
    QVERIFY(!window.waitingOverlay()->isHidden());

    // OK in the settings reloads the shown scan: its music still shows its progress, and the
    // button cannot start a second piece into the same file.
    window.reloadTabs();
    QVERIFY(!window.waitingOverlay()->isHidden());
    QVERIFY(!button->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), 120000);
    QVERIFY(window.waitingOverlay()->isHidden());
    QVERIFY(QFileInfo(path).size() > 0);
    QCOMPARE(seam->handler->fileRequests.size(), 1);
    QVERIFY(seam->handler->messageRequests.isEmpty());
}

void TestEnergyWindowMusic::nothingWithoutChakras()
{
    EnergyWindow window;
    DataFile empty;
    QVERIFY(window.loadFile(&empty));
    auto seam = ScriptedDialogHandler::install();
    // The button's signal, whether or not the button is enabled.
    QMetaObject::invokeMethod(window.form()->CreateMusicButton, "clicked");
    QVERIFY(seam->handler->fileRequests.isEmpty());
}

namespace {

// A language that puts the link in the middle of the sentence.
class LinkFirstTranslator : public QTranslator
{
public:
    static constexpr const char *Source
        = "To use individual music you need to have Restiva (<a href=\"%1\">%2</a>)";
    static QString translation()
    {
        return QStringLiteral("Mit <a href=\"%1\">%2</a> klingt die Musik nach Ihnen (Restiva).");
    }
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "EnergyWindow") == 0 && qstrcmp(source, Source) == 0)
            return translation();
        return QString();
    }
};

} // namespace

void TestEnergyWindowMusic::toolTipIsOneSentence()
{
    LinkFirstTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    EnergyWindow window;
    QCoreApplication::removeTranslator(&translator);
    // The translated sentence keeps its order around the account's link.
    UserData *user = UserData::instance();
    const QString site = user->getFunctionOptionString(QStringLiteral("urls"), QStringLiteral("site"));
    const QString name = user->getFunctionOptionString(QStringLiteral("urls"), QStringLiteral("site_name"));
    QCOMPARE(window.form()->CreateMusicButton->toolTip(),
             LinkFirstTranslator::translation().arg(site.toHtmlEscaped(), name.toHtmlEscaped()));
}

QTEST_MAIN(TestEnergyWindowMusic)
#include "tst_energywindowmusic.moc"
