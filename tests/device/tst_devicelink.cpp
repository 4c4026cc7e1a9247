#include "accountstore.h"
#include "appconfig.h"
#include "calibrationrig.h"
#include "calibrator.h"
#include "clientsession.h"
#include "contentsourcemanager.h"
#include "cylindermodel.h"
#include "datafile.h"
#include "debuglogger.h"
#include "devicecontroller.h"
#include "devicelink.h"
#include "devicehooks.h"
#include "devicerig.h"
#include "deviceservices.h"
#include "devicesimulator.h"
#include "downloadsource.h"
#include "fakeftdiapi.h"
#include "lumetraserver.h"
#include "networkmanager.h"
#include "relayframe.h"
#include "remotedevicetuner.h"
#include "servercore.h"
#include "serverfixture.h"
#include "userdata.h"
#include "vorxhardwareftdi.h"
#include "vorxhardwareweb.h"

#include <QJsonDocument>
#include <QScopeGuard>
#include <QSemaphore>
#include <QUrlQuery>
#include <QWebSocket>
#include <QSettings>
#include <QSignalSpy>
#include <QJsonObject>
#include <QtTest>

#include <thread>

namespace {

const QString kChip = QStringLiteral("3C0031000D51333338363233");

// A remote user of one account on the relay, as another desk's program meets it: its connection
// stays open, it lists the offered devices and sends read frames of its own.
class RelayUser : public QObject
{
public:
    QWebSocket socket;
    QList<QJsonObject> frames;

    RelayUser(int relayPort, const QString &loginData)
    {
        QUrl url(QStringLiteral("ws://127.0.0.1:%1/").arg(relayPort));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("logindata"), QString::fromLatin1(QUrl::toPercentEncoding(loginData)));
        url.setQuery(query);
        connect(&socket, &QWebSocket::textMessageReceived, this,
                [this](const QString &text) { frames.append(QJsonDocument::fromJson(text.toUtf8()).object()); });
        socket.open(url);
    }
    bool connected()
    {
        return QTest::qWaitFor([this]() { return socket.state() == QAbstractSocket::ConnectedState; }, 30000);
    }
    // The next frame after sending this one; {"none": …} when none comes within the time.
    QJsonObject ask(const QJsonObject &frame, int timeoutMs)
    {
        const int before = frames.size();
        socket.sendTextMessage(QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
        if (!QTest::qWaitFor([&]() { return frames.size() > before; }, timeoutMs))
            return { { "none", "no answer" } };
        return frames.at(before);
    }
    // The offered devices (id to the login that offers it); {"none": …} when no list comes.
    QJsonObject list()
    {
        const QJsonObject answer = ask({ { "command", "list" } }, 30000);
        if (answer.value(QStringLiteral("command")).toString() != QLatin1String("list"))
            return answer;
        return answer.value(QStringLiteral("value")).toObject();
    }
    // A read of 4 bytes from the device; the answer's frame, or {"none": …}.
    QJsonObject read(int timeoutMs)
    {
        return ask({ { "command", "send" }, { "device", kChip }, { "action", "r" }, { "value", 4 } }, timeoutMs);
    }
};

} // namespace

using CalibrationRig::Outcome;
using CalibrationRig::runToEnd;

class TestDeviceLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void deviceLinkWiring();
    void onlineCalibrationReachesServer_data();
    void onlineCalibrationReachesServer();
    void refusedLoginStopsCalibration();
    void offlineCalibrationFiles();
    void slowServerNeverStallsTheGuiThread();
    void largeRawPictureThroughTheRelay();
    void relayFollowsTheSignIn();
    void relayClosesAtLogOut();
    void offeredDeviceEndsAtLogOut();

private:
    void startDevice(int power, int gain);
    // The devices the relay offers to an account (id to the login that offers it), as a client
    // signed in to that account hears them; {"error": …} when none is heard.
    QJsonObject offeredTo(const QString &login, const QString &password);
    void setServerParams(const QJsonObject &params);

    QTemporaryDir m_dir;
    std::unique_ptr<ServerFixture> m_server;
    std::shared_ptr<DeviceSimulator> m_sim;
    CalibrationRig::ProgramController m_controller;
};

void TestDeviceLink::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_server = std::make_unique<ServerFixture>();
    ServerOptions options;
    options.createDemo = false;
    options.fastPasswordHash = true;
    QVERIFY(m_server->start(options));
    connectClientToStandIn(*m_server, m_dir);
    DeviceLink::install();
}

void TestDeviceLink::cleanupTestCase()
{
    DeviceLink::uninstall();
}

void TestDeviceLink::init()
{
    // Short delays and series for every run; the server sends them as the chip's parameter set.
    setServerParams({ { "delayTime", 20 }, { "numImages", 2 }, { "numImagesFirstCheck", 1 } });
}

void TestDeviceLink::cleanup()
{
    m_server->server().core().faults().clear();
    m_controller.reset();
    m_sim.reset();
}

void TestDeviceLink::setServerParams(const QJsonObject &params)
{
    QVERIFY(m_server->setCalibrationParams(kChip, params));
}

void TestDeviceLink::startDevice(int power, int gain)
{
    CalibrationRig::startCylinderDevice(m_sim, m_controller, power, gain, kChip);
}

QJsonObject TestDeviceLink::offeredTo(const QString &login, const QString &password)
{
    QWebSocket client;
    QUrl url(QStringLiteral("ws://127.0.0.1:%1/").arg(m_server->server().relayPort()));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("logindata"),
                       QString::fromLatin1(QUrl::toPercentEncoding(m_server->loginData(login, password))));
    url.setQuery(query);
    QJsonObject list;
    bool listed = false;
    connect(&client, &QWebSocket::textMessageReceived, this, [&list, &listed](const QString &text) {
        const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
        if (o.value(QStringLiteral("command")).toString() == QLatin1String("list")) {
            list = o.value(QStringLiteral("value")).toObject();
            listed = true;
        }
    });
    client.open(url);
    if (!QTest::qWaitFor([&client]() { return client.state() == QAbstractSocket::ConnectedState; }, 30000))
        return { { "error", "not connected" } };
    client.sendTextMessage(QStringLiteral("{\"command\":\"list\"}"));
    if (!QTest::qWaitFor([&listed]() { return listed; }, 30000))
        return { { "error", "no list" } };
    client.close();
    (void)QTest::qWaitFor([&client]() { return client.state() == QAbstractSocket::UnconnectedState; }, 30000);
    return list;
}

void TestDeviceLink::deviceLinkWiring()
{
    // The device layer's settings are the program's settings file, its log the program log.
    QCOMPARE(QFileInfo(DeviceServices::settingsFile()).absoluteFilePath(),
             QFileInfo(AppConfig::instance()->fileName()).absoluteFilePath());
    DeviceServices::setValue(QStringLiteral("device/noiseLevel"), 17);
    QCOMPARE(AppConfig::instance()->intValue(QStringLiteral("device/noiseLevel")), 17);
    DeviceServices::log(QStringLiteral("device line 4711"));
    QFile log(DebugLogger::instance()->getLogName());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("device line 4711"));
    log.close();

    // A device search is one entry of the program log, and a line another thread writes
    // meanwhile joins it.
    DebugLogger::instance()->clear();
    QSemaphore searching, written;
    std::thread search([&] {
        DeviceServices::beginBuffering();
        DeviceServices::log(QStringLiteral("search A"));
        searching.release();
        written.acquire();
        DeviceServices::log(QStringLiteral("search B"));
        DeviceServices::endBuffering();
    });
    searching.acquire();
    DebugLogger::instance()->write(QStringLiteral("GUI line"));
    written.release();
    search.join();
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    QVERIFY2(text.contains("|search A\nGUI line\nsearch B\n"), text.constData());
    QCOMPARE(text.count('|'), 1);
}

void TestDeviceLink::onlineCalibrationReachesServer_data()
{
    // A calibrator makes its server calls itself: also without the program's device wiring.
    QTest::addColumn<bool>("linked");
    QTest::newRow("device link installed") << true;
    QTest::newRow("without the device link") << false;
}

void TestDeviceLink::onlineCalibrationReachesServer()
{
    QFETCH(bool, linked);
    if (!linked)
        DeviceLink::uninstall();
    const auto relink = qScopeGuard([linked] {
        if (!linked)
            DeviceLink::install();
    });
    Calibrator::setCalibrationDates(kChip, 0, 0, 1.0);
    // The power is raised by its delta for the measuring, corrected and lowered again at the end.
    startDevice(300, 140);
    Calibrator calibrator;
    Outcome outcome(calibrator);
    QSignalSpy uploaded(&calibrator, &Calibrator::endUploadCalibration);
    QVERIFY(runToEnd(calibrator, outcome));
    QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.errorText()));
    QCOMPARE(outcome.complete.first().first().toBool(), true);
    QCOMPARE(uploaded.count(), 1);
    QCOMPARE(m_sim->paramValue(QStringLiteral("hi_volt")).toInt(), 329);

    // The server's values became the chip's stored set.
    QCOMPARE(calibrator.calibrationData().iParam("numImages"), 2);
    // The stand-in recorded the calibration, and the chip is done for today.
    const QJsonObject info = m_server->result(QStringLiteral("dev_getDeviceInfo"), { { "chipid", kChip } })
                                 .toObject()
                                 .value(QStringLiteral("deviceinfo"))
                                 .toObject();
    QVERIFY(info.value(QStringLiteral("lastcalibration")).toDouble() > 0);
    const double multiplier = Calibrator::calibrationMultiplier(kChip);
    QVERIFY(multiplier > 0.5 && multiplier < 2.0);
    QVERIFY(!Calibrator::needToCalibrate(false, kChip));
    QVERIFY(!Calibrator::needToCalibrate(true, kChip));
    QVERIFY(Calibrator::calibrationDate(kChip) > 0);
}

void TestDeviceLink::refusedLoginStopsCalibration()
{
    startDevice(330, 140);
    ContentSourceManager::instance()->setLoginPass(QStringLiteral("alice"), QStringLiteral("wrong"));
    Calibrator calibrator;
    Outcome outcome(calibrator);
    const bool ended = runToEnd(calibrator, outcome);
    ContentSourceManager::instance()->setLoginPass(
        QStringLiteral("alice"), AccountStore::passwordDigest(QStringLiteral("alice-pass")));
    QVERIFY(ended);
    QCOMPARE(outcome.complete.count(), 1);
    QCOMPARE(outcome.complete.first().first().toBool(), false);
    QCOMPARE(outcome.errorText(), QStringLiteral("Error calculating data. Please try again."));
    QVERIFY(!calibrator.working());
    // Nothing is signalled any more once the run has ended.
    CalibrationRig::checkSilentAfterEnd(*m_controller, outcome);
}

void TestDeviceLink::offlineCalibrationFiles()
{
    startDevice(330, 140);
    // Offline, the chip's stored set steers the run.
    CalibrationRig::storeOfflineParams(*m_controller, kChip);
    const QString folder = ContentSourceManager::instance()
                               ->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE)
                               ->getCacheDir();
    QDir(folder).removeRecursively();
    for (const QString &expected : { QStringLiteral("off_0.kvx"), QStringLiteral("off_1.kvx") }) {
        Calibrator calibrator;
        Outcome outcome(calibrator);
        CalibrationRig::runOfflineToEnd(calibrator, outcome, true);
        if (QTest::currentTestFailed())
            return;

        const QString path = QDir(folder).filePath(expected);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        DataFile file;
        QVERIFY(file.load(path));
        QCOMPARE(int(file.expType()), int(ExperimentTypes::CALIBRATION_SCAN));
        QVERIFY(file.isOffline());
        QCOMPARE(file.chipId(), kChip);
        const QJsonObject result = QJsonDocument::fromJson(file.offlineDataString().toUtf8()).object();
        QCOMPARE(result.value(QStringLiteral("chipid")).toString(), kChip);
        QCOMPARE(result.value(QStringLiteral("devicetype")).toString(), m_controller->deviceName());
        const double calvalue = result.value(QStringLiteral("calvalue")).toString().toDouble();
        QVERIFY(calvalue > 0);
        QVERIFY(qAbs(result.value(QStringLiteral("multiplier")).toString().toDouble() - 130.0 / calvalue)
                < 1e-3);
        QVERIFY(result.value(QStringLiteral("testobjectarea")).toString().toDouble() > 11000);
    }
    // Offline work counts as calibrated only for offline scans.
    QCOMPARE(Calibrator::calibrationDate(kChip), quint64(0));
    QVERIFY(!Calibrator::needToCalibrate(true, kChip));
    QVERIFY(Calibrator::needToCalibrate(false, kChip));
}

void TestDeviceLink::slowServerNeverStallsTheGuiThread()
{
    // Both server calls of a calibration answer late; meanwhile a timer of the GUI thread keeps
    // firing from the top-level event loop, never from a wait nested in the calibration.
    Fault slow;
    slow.delayMs = 1500;
    m_server->server().core().faults().setFault(QStringLiteral("cal_calibrationParams"), slow);
    m_server->server().core().faults().setFault(QStringLiteral("cal_setCalibration"), slow);
    startDevice(330, 140);
    Calibrator calibrator;
    Outcome outcome(calibrator);
    CalibrationRig::PhaseTicker ticks(calibrator, 10);
    QCOMPARE(QThread::currentThread()->loopLevel(), 0);

    calibrator.start();
    QCOMPARE(ticks.downloaded.count(), 0); // start() did not wait for the answer
    QTRY_VERIFY_WITH_TIMEOUT(!outcome.complete.isEmpty(), 60000);
    ticks.timer.stop();
    QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.errorText()));
    QCOMPARE(outcome.complete.first().first().toBool(), true);
    QCOMPARE(ticks.uploaded.count(), 1);
    QVERIFY(Calibrator::calibrationDate(kChip) > 0);
    QVERIFY2(ticks.awaitingParams >= 10, qPrintable(QString::number(ticks.awaitingParams)));
    QVERIFY2(ticks.awaitingUpload >= 10, qPrintable(QString::number(ticks.awaitingUpload)));
    QCOMPARE(ticks.deepestLoop, 0);
}

void TestDeviceLink::largeRawPictureThroughTheRelay()
{
    // A third-generation raw picture larger than one relay read (1280 x 1024 bytes), from a
    // device offered by this computer's tuner, through the stand-in's relay, to a second
    // controller that uses the relay transport.
    const QSize size(1280, 1024);
    QVERIFY(size.width() * size.height() > RelayFrame::maxReadBytes);
    const auto restore = qScopeGuard([] {
        DeviceServices::withSettings([](QSettings &s) {
            s.remove(QStringLiteral("device/hardware"));
            s.remove(QStringLiteral("device/hardwarename"));
        });
        DeviceLink::install();
    });
    // Post-processing left by other runs for this chip would change the picture.
    DeviceServices::withSettings([](QSettings &s) { s.remove(QStringLiteral("device_") + kChip); });
    VorxHardwareWeb::Access access;
    const QUrl relay(QStringLiteral("ws://127.0.0.1:%1/").arg(m_server->server().relayPort()));
    const QString loginData = m_server->loginData(QStringLiteral("alice"), QStringLiteral("alice-pass"));
    access.relayUrl = [relay]() { return relay; };
    access.loginData = [loginData]() { return loginData; };
    VorxHardwareWeb::setAccess(access);
    VorxHardwareWeb::setAccountLogin([]() { return QStringLiteral("alice"); });

    m_sim = std::make_shared<DeviceSimulator>(DeviceSimulator::Gen3);
    for (DeviceSimulator::Param &p : m_sim->params) {
        if (p.name == QLatin1String("width"))
            p.value = size.width();
        else if (p.name == QLatin1String("height"))
            p.value = size.height();
    }
    m_sim->imageSize = size;
    // The picture is still on its way when its first bytes are read, as from a real device: no
    // early fetch brings it along.
    m_sim->faults().outputUnannounced = true;
    m_controller = CalibrationRig::makeController(m_sim);
    QTRY_VERIFY_WITH_TIMEOUT(m_controller->connected(), 30000);
    RemoteDeviceTuner tuner(m_controller.get());

    DeviceController remote([]() { return QVector<VorxHardware *> { new VorxHardwareWeb }; });
    remote.setPrefferedHardwareAndName(QStringLiteral("Web"), kChip);
    // Asked for at once, as the settings form does, before the device thread has made the relay
    // transport: the connection is made once it exists.
    remote.startRemoteScan();
    QTRY_VERIFY_WITH_TIMEOUT(remote.connected(), 60000);
    QCOMPARE(remote.imageSize(), size);

    LogCapture log;
    QSignalSpy ready(&remote, &DeviceController::imageReady);
    for (int scan = 1; scan <= 2; ++scan) {
        remote.getImage(scan, -1);
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), scan, 60000);
        QCOMPARE(ready.last().first().toInt(), scan);
        const QImage picture = remote.image();
        QCOMPARE(picture.size(), size);
        for (int i : { 0, 1048575, 1048576, size.width() * size.height() - 1 })
            QCOMPARE(quint8(picture.constBits()[i]), DeviceSimulator::imagePixel(i));
    }
    QVERIFY(log.contains(QStringLiteral("Received bytes %1/%1").arg(size.width() * size.height())));
    QVERIFY(!log.contains(QStringLiteral("Error receiving image")));
}

void TestDeviceLink::relayFollowsTheSignIn()
{
    // This computer offers its device to Alice's account through the stand-in's relay, and a
    // second controller uses it remotely, all with the program's own relay access: the address
    // from the server settings, the login data of the signed-in account.
    const auto restore = qScopeGuard([] {
        DeviceServices::withSettings([](QSettings &s) {
            s.remove(QStringLiteral("device/hardware"));
            s.remove(QStringLiteral("device/hardwarename"));
        });
        AppConfig::instance()->remove(QStringLiteral("server/relayPort"));
        NetworkManager::instance()->setCountry(QStringLiteral("en"));
        DeviceLink::install();
    });
    DeviceServices::withSettings([](QSettings &s) { s.remove(QStringLiteral("device_") + kChip); });
    AppConfig::instance()->setValue(QStringLiteral("server/relayPort"), m_server->server().relayPort());
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
    UserData *user = UserData::instance();
    user->setLogin(QStringLiteral("alice"));
    user->setPassword(QStringLiteral("alice-pass"));
    QCOMPARE(VorxHardwareWeb::currentAccess().relayUrl().port(), m_server->server().relayPort());

    m_sim = std::make_shared<DeviceSimulator>(DeviceSimulator::Gen3);
    m_controller = CalibrationRig::makeController(m_sim);
    QTRY_VERIFY_WITH_TIMEOUT(m_controller->connected(), 30000);
    RemoteDeviceTuner tuner(m_controller.get());
    DeviceController remote([]() { return QVector<VorxHardware *> { new VorxHardwareWeb }; });
    remote.setPrefferedHardwareAndName(QStringLiteral("Web"), kChip);
    remote.startRemoteScan();
    QTRY_VERIFY_WITH_TIMEOUT(remote.connected(), 60000);
    VorxHardware *web = remote.availableHardware().first();

    QCOMPARE(offeredTo(QStringLiteral("alice"), QStringLiteral("alice-pass")), QJsonObject({ { kChip, "alice" } }));

    // Alice signs out and Bob in; nothing asks for the relay again. The remote side's relay
    // connection now speaks for Bob, and her device is closed there. This computer's offer keeps
    // the connection it made for Alice: the sign-in reaches the relay with its next connection.
    LogCapture log;
    user->setLogin(QStringLiteral("bob"));
    user->setPassword(QStringLiteral("bob-pass"));
    QTRY_VERIFY_WITH_TIMEOUT(!remote.connected(), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("Connected to: ")), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("No suitable devices found.")), 60000);
    QVERIFY(web->items().isEmpty());
    QVERIFY(!remote.connected());
    QCOMPARE(offeredTo(QStringLiteral("alice"), QStringLiteral("alice-pass")),
             QJsonObject({ { kChip, "alice" } }));
    QCOMPARE(offeredTo(QStringLiteral("bob"), QStringLiteral("bob-pass")), QJsonObject());
    QVERIFY(tuner.socket()->state() == QAbstractSocket::ConnectedState);
    // The login and the password of one sign-in make one new connection.
    QCOMPARE(log.lines().filter(QStringLiteral("Relay connection closed for a new sign-in")).size(), 1);

    // Alice signs in again: her device is back.
    user->setLogin(QStringLiteral("alice"));
    user->setPassword(QStringLiteral("alice-pass"));
    QTRY_VERIFY_WITH_TIMEOUT(remote.connected(), 60000);
    QCOMPARE(web->items().size(), 1);
    QCOMPARE(web->items().first().openKey, kChip);
    QCOMPARE(web->items().first().serial, QStringLiteral("alice"));
}

// At log-out the relay stops speaking for the account: the connection made for it closes, the
// device used over it is lost and the devices it listed are dropped, and nobody signed in makes no
// new connection, also when the access is announced again. The next sign-in, also as the same
// account, connects again.
void TestDeviceLink::relayClosesAtLogOut()
{
    const auto restore = qScopeGuard([] {
        DeviceServices::withSettings([](QSettings &s) {
            s.remove(QStringLiteral("device/hardware"));
            s.remove(QStringLiteral("device/hardwarename"));
        });
        AppConfig::instance()->remove(QStringLiteral("server/relayPort"));
        DeviceLink::install();
    });
    DeviceServices::withSettings([](QSettings &s) { s.remove(QStringLiteral("device_") + kChip); });
    AppConfig::instance()->setValue(QStringLiteral("server/relayPort"), m_server->server().relayPort());
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
    UserData *user = UserData::instance();
    user->setLogin(QStringLiteral("alice"));
    user->setPassword(QStringLiteral("alice-pass"));

    m_sim = std::make_shared<DeviceSimulator>(DeviceSimulator::Gen3);
    m_controller = CalibrationRig::makeController(m_sim);
    QTRY_VERIFY_WITH_TIMEOUT(m_controller->connected(), 30000);
    RemoteDeviceTuner tuner(m_controller.get());
    DeviceController remote([]() { return QVector<VorxHardware *> { new VorxHardwareWeb }; });
    remote.setPrefferedHardwareAndName(QStringLiteral("Web"), kChip);
    remote.startRemoteScan();
    QTRY_VERIFY_WITH_TIMEOUT(remote.connected(), 60000);
    VorxHardware *web = remote.availableHardware().first();

    LogCapture log;
    DeviceLink::signOut();
    QVERIFY(!VorxHardwareWeb::currentAccess().relayUrl().isValid());
    QTRY_VERIFY_WITH_TIMEOUT(!remote.connected(), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("Relay connection closed: nobody is signed in")),
                             60000);
    QVERIFY(web->items().isEmpty());
    // Announced again meanwhile (a server setting changed): still no connection. The device loop
    // looks for the device on three more turns, past the dropped connection's reconnect time.
    DeviceHooks::instance()->announceRelayAccessChange();
    const int searches = log.lines().filter(QStringLiteral("No suitable devices found.")).size();
    QTRY_VERIFY_WITH_TIMEOUT(log.lines().filter(QStringLiteral("No suitable devices found.")).size()
                                 >= searches + 3,
                             60000);
    QVERIFY(!remote.connected());
    QVERIFY(web->items().isEmpty());
    QVERIFY(!log.contains(QStringLiteral("Connected to: ")));

    // A login attempt the server has not accepted (yet) opens nothing.
    user->reset();
    user->setLogin(QStringLiteral("alice"));
    user->setPassword(QStringLiteral("alice-pass"));
    const int attempts = log.lines().filter(QStringLiteral("No suitable devices found.")).size();
    QTRY_VERIFY_WITH_TIMEOUT(log.lines().filter(QStringLiteral("No suitable devices found.")).size()
                                 >= attempts + 3,
                             60000);
    QVERIFY(!remote.connected());
    QVERIFY(!VorxHardwareWeb::currentAccess().relayUrl().isValid());

    // The server accepts Alice's sign-in.
    user->load(QJsonObject { { QStringLiteral("fname"), QStringLiteral("Alice") } });
    QTRY_VERIFY_WITH_TIMEOUT(remote.connected(), 60000);
    QCOMPARE(web->items().size(), 1);
    QCOMPARE(web->items().first().openKey, kChip);
}

// The device offered by this computer ends at log-out: the remote users of the account signed out
// neither list it nor reach it any more, also over a connection opened before. It is offered again
// only once the server has accepted the next sign-in, and then to that account.
void TestDeviceLink::offeredDeviceEndsAtLogOut()
{
    const auto restore = qScopeGuard([] {
        AppConfig::instance()->remove(QStringLiteral("server/relayPort"));
        DeviceLink::install();
    });
    DeviceServices::withSettings([](QSettings &s) { s.remove(QStringLiteral("device_") + kChip); });
    const int relayPort = m_server->server().relayPort();
    AppConfig::instance()->setValue(QStringLiteral("server/relayPort"), relayPort);
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
    UserData *user = UserData::instance();
    user->reset();
    user->setLogin(QStringLiteral("alice"));
    user->setPassword(QStringLiteral("alice-pass"));
    user->load(QJsonObject { { QStringLiteral("fname"), QStringLiteral("Alice") } });

    m_sim = std::make_shared<DeviceSimulator>(DeviceSimulator::Gen3);
    m_controller = CalibrationRig::makeController(m_sim);
    QTRY_VERIFY_WITH_TIMEOUT(m_controller->connected(), 30000);
    RemoteDeviceTuner tuner(m_controller.get());
    QStringList events;
    connect(&tuner, &RemoteDeviceTuner::textEvent, this, [&events](const QString &text) { events << text; });

    RelayUser alice(relayPort, m_server->loginData(QStringLiteral("alice"), QStringLiteral("alice-pass")));
    QVERIFY(alice.connected());
    QTRY_COMPARE_WITH_TIMEOUT(alice.list(), QJsonObject({ { kChip, "alice" } }), 60000);
    const QJsonObject before = alice.read(30000);
    QCOMPARE(before.value(QStringLiteral("command")).toString(), QStringLiteral("answer"));

    // Alice logs out at this desk; her remote user's connection stays open.
    DeviceLink::signOut();
    QTRY_COMPARE_WITH_TIMEOUT(tuner.socket()->state(), QAbstractSocket::UnconnectedState, 30000);
    QVERIFY(!tuner.reconnecting());
    QTRY_COMPARE_WITH_TIMEOUT(alice.list(), QJsonObject(), 30000);
    // A read goes nowhere: the relay drops a request for a device it does not know, and nothing of
    // the device comes back.
    QCOMPARE(alice.read(3000), QJsonObject({ { "none", "no answer" } }));
    RelayUser later(relayPort, m_server->loginData(QStringLiteral("alice"), QStringLiteral("alice-pass")));
    QVERIFY(later.connected());
    QCOMPARE(later.list(), QJsonObject());

    // Typing a login is not a sign-in: nothing is offered until the server accepted it, and the
    // device stays away from Alice's account meanwhile.
    events.clear();
    user->reset();
    user->setLogin(QStringLiteral("bob"));
    user->setPassword(QStringLiteral("bob-pass"));
    QTest::qWait(2500);
    QCOMPARE(tuner.socket()->state(), QAbstractSocket::UnconnectedState);
    QVERIFY2(events.filter(QStringLiteral("Connecting to host")).isEmpty(), qPrintable(events.join('\n')));
    QCOMPARE(alice.list(), QJsonObject());

    // The server accepts Bob's sign-in: his account gets the device, Alice's does not.
    user->load(QJsonObject { { QStringLiteral("fname"), QStringLiteral("Bob") } });
    QTRY_COMPARE_WITH_TIMEOUT(tuner.socket()->state(), QAbstractSocket::ConnectedState, 60000);
    RelayUser bob(relayPort, m_server->loginData(QStringLiteral("bob"), QStringLiteral("bob-pass")));
    QVERIFY(bob.connected());
    QTRY_COMPARE_WITH_TIMEOUT(bob.list(), QJsonObject({ { kChip, "bob" } }), 60000);
    QCOMPARE(bob.read(30000).value(QStringLiteral("command")).toString(), QStringLiteral("answer"));
    QCOMPARE(alice.list(), QJsonObject());
    QCOMPARE(alice.read(3000), QJsonObject({ { "none", "no answer" } }));
}

QTEST_MAIN(TestDeviceLink)
#include "tst_devicelink.moc"
