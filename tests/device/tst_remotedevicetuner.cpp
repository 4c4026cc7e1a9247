/*
 * Runs a device controller over a simulated chip and connects it, through the remote tuner, to a
 * small WebSocket server on the local machine that plays the relay. Frames go out from that
 * server, the tuner passes them to the simulated device, and the answers are collected in arrival
 * order for the tests to compare. What the tuner reports as it works is read either from the
 * dialog's lines or straight from its text signal. Relay, tuner and dialog share the test's
 * thread, so each wait has to keep the event loop running. The relay and the login data it is
 * offered are set up once and shared by the tests, while each test that needs a device starts its
 * own.
 */
#include "appconfig.h"
#include "devicecontroller.h"
#include "deviceservices.h"
#include "devicesimulator.h"
#include "fakeftdiapi.h"
#include "remotedevicetuner.h"
#include "tunedevicedialog.h"
#include "vorxhardwareftdi.h"
#include "vorxhardwareweb.h"

#include <QJsonDocument>
#include <QLocale>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketServer>
#include <QtTest>

namespace {

// The value expected for the device item that opens the connection's query in offersLocalDevice.
const QString kChip = QStringLiteral("3C0031000D51333338363233");

// The relay as the device-side peer meets it: accepts connections that bring login data, keeps
// the latest one with its query, and sends the peer what a remote user asks for.
class RelayStandIn : public QObject
{
public:
    QWebSocketServer server { QStringLiteral("relay"), QWebSocketServer::NonSecureMode };
    // Contains '+', '/' and '=', which have their own meaning in a query, so a login only matches
    // if the peer's URL carries them intact.
    QString acceptedLoginData = QStringLiteral("LOGINDATA+/=");
    // Becomes null by itself when the socket is destroyed, so the tests read a null peer as
    // "connection gone".
    QPointer<QWebSocket> peer;
    QUrlQuery query;
    // Counts on across the tests and is not set back to zero.
    int refused = 0;
    // Grows for as long as the relay lives. Readers note its size before sending and look only at
    // what was added after that.
    QList<QJsonObject> answers;

    RelayStandIn()
    {
        // Port 0 lets the system pick a free port, and url() reads the chosen one back, so a fixed
        // port cannot clash with another process.
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QWebSocketServer::newConnection, this, [this]() {
            QWebSocket *s = server.nextPendingConnection();
            // Gives the socket an owner. A refused one returns below before deleteLater is
            // connected, so it stays until the relay itself goes.
            s->setParent(this);
            const QUrlQuery q(s->requestUrl());
            // Compared fully decoded, so that a '+' sent as %2B still equals the plain '+' in
            // acceptedLoginData.
            if (q.queryItemValue(QStringLiteral("logindata"), QUrl::FullyDecoded) != acceptedLoginData) {
                ++refused;
                s->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("login required"));
                return;
            }
            // Query and peer are set only after the login matched, so a refused attempt leaves the
            // previous values in place.
            query = q;
            peer = s;
            connect(s, &QWebSocket::textMessageReceived, this, [this](const QString &text) {
                answers.append(QJsonDocument::fromJson(text.toUtf8()).object());
            });
            // Destroying the socket on disconnect is what clears peer. Without it the waits for a
            // null peer would run into their time-out.
            connect(s, &QWebSocket::disconnected, s, &QObject::deleteLater);
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(server.serverPort())); }
    void post(const QJsonObject &frame)
    {
        peer->sendTextMessage(QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
    }
    // Sends a frame, then a sentinel read that must be answered after anything the frame caused;
    // returns the answers that came before the sentinel's.
    QList<QJsonObject> askWithSentinel(const QString &frameText)
    {
        // Callers wait for peer first, because with none connected nothing is sent and the list
        // comes back empty.
        const int before = answers.size();
        if (!peer)
            return {};
        peer->sendTextMessage(frameText);
        post({ { "command", "send" }, { "action", "r" }, { "value", 0 }, { "resourceId", 424242 } });
        // Proving that a frame gets no answer would otherwise need a fixed delay. If the
        // sentinel's answer does not come within 30 seconds, one marked object is returned, so a
        // dead connection cannot pass for an empty list.
        if (!QTest::qWaitFor(
                [&]() {
                    for (int i = before; i < answers.size(); ++i)
                        if (answers.at(i).value(QStringLiteral("resourceId")).toInt() == 424242)
                            return true;
                    return false;
                },
                30000))
            return { QJsonObject { { "sentinel", "missing" } } };
        // Drops the sentinel's own answer at the end. With 3 answers before, one for the frame and
        // one for the sentinel, the size is 5 and mid(3, 1) returns just the frame's.
        return answers.mid(before, answers.size() - before - 1);
    }
    // Sends a frame to the peer and returns its answer (empty when none comes).
    QJsonObject ask(const QJsonObject &frame, int timeoutMs = 10000)
    {
        const int before = answers.size();
        if (!peer)
            return {};
        peer->sendTextMessage(QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
        // Waits by running the event loop, which the tuner on this same thread needs in order to
        // receive the frame and reply.
        if (!QTest::qWaitFor([&]() { return answers.size() > before; }, timeoutMs))
            return {};
        return answers.at(before);
    }
};

// Each line starts with its time, so only the end is compared. The added space makes the match
// begin at a word: "4" would match "Write bytes... 4" but not a line ending in "14".
bool hasLine(const TuneDeviceDialog &dialog, const QString &text)
{
    for (const QString &line : dialog.lines())
        if (line.endsWith(QLatin1Char(' ') + text))
            return true;
    return false;
}

} // namespace

// Uses real sockets and event loop waits, so the generous time-outs are upper limits and a passing
// run moves on as soon as its condition holds.
class TestRemoteDeviceTuner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void offersLocalDevice();
    void eventListKeepsNewestLines();
    void eventTimeInTheProgramLanguage_data();
    void eventTimeInTheProgramLanguage();
    void refusedLoginRetries();
    void framesAreUtf8AndIdsChecked_data();
    void framesAreUtf8AndIdsChecked();
    void answersWithoutBlockingTheGuiThread();

private:
    std::unique_ptr<DeviceController> startDevice();

    QTemporaryDir m_dir;
    // Lives from initTestCase on, so its answers and refusals carry over from one test to the
    // next.
    std::unique_ptr<RelayStandIn> m_relay;
    // Replaced by each startDevice() call and kept here so that a test can unplug and replug the
    // chip.
    std::shared_ptr<FakeFtdiApi> m_api;
    // What the peer presents as its login. Changing it makes the relay refuse or accept the
    // attempts that follow.
    QString m_loginData;
};

void TestRemoteDeviceTuner::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Points the settings into the temporary directory, at the same path from which the language
    // test loads its configuration.
    DeviceServices::setSettingsFile(m_dir.filePath(QStringLiteral("config.ini")));
    m_relay = std::make_unique<RelayStandIn>();
    QVERIFY(m_relay->server.isListening());
    m_loginData = m_relay->acceptedLoginData;
    VorxHardwareWeb::Access access;
    const QUrl url = m_relay->url();
    access.relayUrl = [url]() { return url; };
    // Reads the member at each call instead of copying it, which lets refusedLoginRetries change
    // the login while a tuner is already trying.
    access.loginData = [this]() { return m_loginData; };
    VorxHardwareWeb::setAccess(access);
    VorxHardwareWeb::setAccountLogin([]() { return QStringLiteral("alice"); });
}

void TestRemoteDeviceTuner::cleanupTestCase()
{
    // The installed access holds a lambda that captures this object, so it is replaced before the
    // object goes away.
    VorxHardwareWeb::setAccess({});
    VorxHardwareWeb::setAccountLogin(nullptr);
}

// Returns null if the simulated device is not connected within 15 seconds. QVERIFY cannot be used
// here because it returns without a value, so each caller checks the result.
std::unique_ptr<DeviceController> TestRemoteDeviceTuner::startDevice()
{
    m_api = std::make_shared<FakeFtdiApi>();
    m_api->addChip("SIM0001", std::make_shared<DeviceSimulator>(DeviceSimulator::Gen3));
    // The factory holds its own reference to this fake, so a later call that replaces m_api does
    // not change the one an existing controller uses.
    auto api = m_api;
    auto controller = std::make_unique<DeviceController>(
        [api]() { return QVector<VorxHardware *> { new VorxHardwareFTDI(api) }; });
    if (!QTest::qWaitFor([&]() { return controller->connected(); }, 15000))
        return nullptr;
    return controller;
}

void TestRemoteDeviceTuner::offersLocalDevice()
{
    std::unique_ptr<DeviceController> controller = startDevice();
    QVERIFY(controller);
    // Created with new and without a parent because closing the window is expected to delete it.
    // The guard shows at the end that this happened.
    auto *dialog = new TuneDeviceDialog(controller.get());
    QPointer<TuneDeviceDialog> guard(dialog);
    dialog->show();
    QTRY_VERIFY_WITH_TIMEOUT(hasLine(*dialog, QStringLiteral("Remote connection established")), 30000);
    QVERIFY(hasLine(*dialog, QStringLiteral("Device connected")));
    QVERIFY(hasLine(*dialog, QStringLiteral("Connecting to host")));
    QTRY_VERIFY_WITH_TIMEOUT(m_relay->peer, 30000);

    // The connection names the device, the account and its post-processing settings, and proves
    // the account.
    const QList<QPair<QString, QString>> items = m_relay->query.queryItems();
    // Checked by position, since device must come first and login second. value() gives an empty
    // pair for a missing item, so a short query fails the comparison instead of stopping the
    // program.
    QCOMPARE(items.value(0).first, QStringLiteral("device"));
    QCOMPARE(items.value(0).second, kChip);
    QCOMPARE(items.value(1), qMakePair(QStringLiteral("login"), QStringLiteral("alice")));
    QCOMPARE(m_relay->query.queryItemValue(QStringLiteral("processImage")), QStringLiteral("true"));
    QVERIFY(m_relay->query.hasQueryItem(QStringLiteral("processImageContrast")));

    // The identification frame goes to the local device, and its answer comes back; a read larger
    // than the bound is cut down. A request without an id is answered with id 0.
    const QJsonObject written = m_relay->ask(
        { { "command", "send" }, { "action", "w" }, { "value", "wAAAwA==" }, { "resourceId", 7 } });
    QCOMPARE(written.value(QStringLiteral("command")).toString(), QStringLiteral("answer"));
    QCOMPARE(written.value(QStringLiteral("resourceId")).toInt(), 7);
    // The eight base64 characters end in two padding signs and so stand for 4 bytes, the count
    // that both the answer and the dialog's line report.
    QCOMPARE(written.value(QStringLiteral("value")).toInt(), 4);
    QVERIFY(written.value(QStringLiteral("bytes")).toInt() > 0);
    QVERIFY(hasLine(*dialog, QStringLiteral("Write bytes... 4")));
    // Asks for 1 << 30, that is 1073741824 bytes, and gives no id. The dialog's line below must
    // show MaxReadBytes instead of the requested size.
    const QJsonObject read = m_relay->ask({ { "command", "send" }, { "action", "r" }, { "value", 1 << 30 } });
    QCOMPARE(read.value(QStringLiteral("resourceId")).toInt(), 0);
    QVERIFY(!QByteArray::fromBase64(read.value(QStringLiteral("value")).toString().toLatin1()).isEmpty());
    // The write was answered with bytes above 0. After a read this large the count must be down to
    // 0.
    QCOMPARE(read.value(QStringLiteral("bytes")).toInt(), 0);
    QVERIFY(hasLine(*dialog, QStringLiteral("Read bytes... %1").arg(RemoteDeviceTuner::MaxReadBytes)));

    // Remote post-processing values are kept within their ranges, and nothing is answered; neither
    // are malformed frames or the relay's own commands.
    QCOMPARE(m_relay->askWithSentinel(QString::fromUtf8(
                 QJsonDocument(QJsonObject { { "command", "setparams" },
                                             { "params", QJsonObject { { "processImageContrast", 300 } } } })
                     .toJson())),
             QList<QJsonObject>());
    QVERIFY(hasLine(*dialog, QStringLiteral("Set image process parameters...")));
    // 300 lies above the range and must arrive as 255. The value reaches the controller some time
    // after the frame, hence the wait.
    QTRY_COMPARE_WITH_TIMEOUT(
        controller->imageProcessParameters().value(QStringLiteral("processImageContrast")).toInt(), 255,
        30000);
    // In turn a relay command, JSON that is cut off, and a command without its other fields. Each
    // must leave only the sentinel's answer.
    QCOMPARE(m_relay->askWithSentinel(QStringLiteral("{\"command\":\"list\"}")), QList<QJsonObject>());
    QCOMPARE(m_relay->askWithSentinel(QStringLiteral("{\"command\":")), QList<QJsonObject>());
    QCOMPARE(m_relay->askWithSentinel(QStringLiteral("{\"command\":\"getparams\"}")), QList<QJsonObject>());

    // Unplugging the device ends the offer; no reconnection is tried until it is back.
    m_api->setConnected("SIM0001", false);
    QTRY_VERIFY_WITH_TIMEOUT(hasLine(*dialog, QStringLiteral("Device disconnected")), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_relay->peer, 30000);
    // The closing line has to be the last one. A new attempt would have added a "Connecting to
    // host" line after it.
    QTRY_VERIFY_WITH_TIMEOUT(dialog->lines().last().endsWith(QStringLiteral(" Remote connection closed")),
                             30000);
    QVERIFY(!dialog->tuner()->reconnecting());
    // The same controller and dialog stay in use, so the peer has to come back without anything
    // being reopened.
    m_api->setConnected("SIM0001", true);
    QTRY_VERIFY_WITH_TIMEOUT(m_relay->peer, 30000);

    // Closing the window ends the peer.
    dialog->close();
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_relay->peer, 30000);
}

void TestRemoteDeviceTuner::eventListKeepsNewestLines()
{
    TuneDeviceDialog dialog(nullptr);
    // This dialog lives on the stack, so closing it must not delete it.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    // Lets the start-up line arrive before the counted ones, so that it is among the oldest and
    // cannot end up last.
    QTRY_VERIFY_WITH_TIMEOUT(hasLine(dialog, QStringLiteral("Device disconnected")), 30000);
    for (int i = 0; i < 102; ++i)
        dialog.tuner()->addEvent(QStringLiteral("line %1").arg(i));
    QTRY_VERIFY_WITH_TIMEOUT(dialog.lines().size() >= 101, 30000);
    const QStringList lines = dialog.lines();
    QCOMPARE(lines.size(), 101);
    QVERIFY(lines.last().endsWith(QStringLiteral(" line 101")));
    QVERIFY(!lines.join(QLatin1Char('\n')).contains(QStringLiteral(" line 0\n")));
}

void TestRemoteDeviceTuner::eventTimeInTheProgramLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("de");
    QTest::newRow("ar") << QStringLiteral("ar") << QStringLiteral("ar");
    // The program's own code for Japanese differs from the locale name, so this row fails if the
    // code is passed to QLocale unchanged.
    QTest::newRow("jp") << QStringLiteral("jp") << QStringLiteral("ja");
}

// The time of each line names its day and month in the program's language, not in English or the
// system's (the C locale here).
void TestRemoteDeviceTuner::eventTimeInTheProgramLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, locale);
    // A precondition for the checks below: with the system itself in one of the tested languages,
    // a line in the system's language would pass too.
    QCOMPARE(QLocale::system().name(), QStringLiteral("C"));
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    AppConfig::instance()->setValue(QStringLiteral("lang/sellang"), language);
    // A failing QVERIFY returns from the function at once. The guard removes the language even
    // then, so the next row and test start without it.
    const auto restore = qScopeGuard([] { AppConfig::instance()->remove(QStringLiteral("lang/sellang")); });
    TuneDeviceDialog dialog(nullptr);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.tuner()->addEvent(QStringLiteral("marker"));
    QTRY_VERIFY(hasLine(dialog, QStringLiteral("marker")));
    QString line;
    for (const QString &shown : dialog.lines())
        if (shown.endsWith(QStringLiteral(" marker")))
            line = shown;
    const QLocale program(locale);
    const QDate day = QDate::currentDate();
    QVERIFY2(line.startsWith(program.dayName(day.dayOfWeek(), QLocale::ShortFormat) + QLatin1Char(' ')
                             + program.monthName(day.month(), QLocale::ShortFormat) + QLatin1Char(' ')),
             qPrintable(line));
    // The short day names differ enough for this check: on a Monday the German line begins with
    // "Mo", which does not start with the English "Mon".
    QVERIFY2(!line.startsWith(QLocale::c().dayName(day.dayOfWeek(), QLocale::ShortFormat)), qPrintable(line));
}

void TestRemoteDeviceTuner::refusedLoginRetries()
{
    std::unique_ptr<DeviceController> controller = startDevice();
    QVERIFY(controller);
    // Set before the tuner exists, so its very first attempt is refused.
    m_loginData = QStringLiteral("someone else");
    auto tuner = std::make_unique<RemoteDeviceTuner>(controller.get());
    QStringList events;
    connect(tuner.get(), &RemoteDeviceTuner::textEvent, this,
            [&events](const QString &text) { events << text; });
    // Two refusals are needed to show a retry, as one would only show the first attempt. The other
    // tests log in with accepted data and add nothing to this count.
    QTRY_VERIFY_WITH_TIMEOUT(m_relay->refused >= 2, 30000);
    QVERIFY(events.filter(QStringLiteral("Connecting to host")).size() >= 2);
    // Nothing is restarted here: the running tuner must pick up the corrected login on a later
    // attempt.
    m_loginData = m_relay->acceptedLoginData;
    QTRY_VERIFY_WITH_TIMEOUT(m_relay->peer, 30000);
    tuner.reset();
    QTRY_VERIFY_WITH_TIMEOUT(!m_relay->peer, 30000);
}

void TestRemoteDeviceTuner::framesAreUtf8AndIdsChecked_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("answers"); // before the sentinel's
    // With one answer expected, 0 here means that the id is too large for an int and is compared
    // as a double. With no answers expected it is not used.
    QTest::addColumn<int>("resourceId");

    QTest::newRow("non-ASCII text") << QStringLiteral("{\"command\":\"send\",\"action\":\"r\",\"value\":0,"
                                                      "\"resourceId\":5,\"from\":\"J\u00fcrgen \u6d4b\"}")
                                    << 1 << 5;
    // 4000000000 is above the int limit of 2147483647 but below the unsigned 32-bit limit of
    // 4294967295, and must come back unchanged.
    QTest::newRow("large id") << QStringLiteral(
        "{\"command\":\"send\",\"action\":\"r\",\"value\":0,\"resourceId\":4000000000}")
                              << 1 << 0;
    // An id far beyond 32 bits gets no answer at all, and neither does the fractional one in the
    // next row.
    QTest::newRow("huge id") << QStringLiteral(
        "{\"command\":\"send\",\"action\":\"r\",\"value\":0,\"resourceId\":1e300}")
                             << 0 << 0;
    QTest::newRow("fraction id") << QStringLiteral(
        "{\"command\":\"send\",\"action\":\"r\",\"value\":0,\"resourceId\":2.5}")
                                 << 0 << 0;
    // An impossible size is treated differently from an impossible id: the request is still
    // answered, under its own id 6.
    QTest::newRow("huge size") << QStringLiteral(
        "{\"command\":\"send\",\"action\":\"r\",\"value\":-1e300,\"resourceId\":6}")
                               << 1 << 6;
    // Two values for one key leave it open which id is meant, so the frame must go unanswered.
    QTest::newRow("repeated key") << QStringLiteral(
        "{\"command\":\"send\",\"action\":\"r\",\"value\":0,\"resourceId\":7,\"resourceId\":8}")
                                  << 0 << 0;
}

void TestRemoteDeviceTuner::framesAreUtf8AndIdsChecked()
{
    QFETCH(QString, frame);
    QFETCH(int, answers);
    QFETCH(int, resourceId);
    std::unique_ptr<DeviceController> controller = startDevice();
    QVERIFY(controller);
    // Declared after the controller, so it is destroyed first and never outlives the controller it
    // was given.
    RemoteDeviceTuner tuner(controller.get());
    QTRY_VERIFY_WITH_TIMEOUT(m_relay->peer, 30000);
    const QList<QJsonObject> got = m_relay->askWithSentinel(frame);
    QCOMPARE(got.size(), answers);
    if (answers == 1) {
        QCOMPARE(got.first().value(QStringLiteral("command")).toString(), QStringLiteral("answer"));
        if (resourceId)
            QCOMPARE(got.first().value(QStringLiteral("resourceId")).toInt(), resourceId);
        else
            QCOMPARE(got.first().value(QStringLiteral("resourceId")).toDouble(), 4000000000.0);
    }
}

void TestRemoteDeviceTuner::answersWithoutBlockingTheGuiThread()
{
    std::unique_ptr<DeviceController> controller = startDevice();
    QVERIFY(controller);
    RemoteDeviceTuner tuner(controller.get());
    QTRY_VERIFY_WITH_TIMEOUT(m_relay->peer, 30000);
    QStringList events;
    connect(&tuner, &RemoteDeviceTuner::textEvent, this, [&events](const QString &text) { events << text; });
    // This write comes first so that the device has bytes waiting, from which the later read can
    // take its 4.
    QVERIFY(
        m_relay
            ->ask({ { "command", "send" }, { "action", "w" }, { "value", "wAAAwA==" }, { "resourceId", 1 } })
            .value(QStringLiteral("bytes"))
            .toInt()
        > 0);

    // The device loop is held until the GUI thread lets it go: a tuner that waited for the read on
    // the GUI thread could never see the release and would answer with nothing after its time-out.
    auto release = std::make_shared<QSemaphore>();
    // The job shares ownership of the semaphore, so it stays valid even if the test returns early.
    // The 60 second limit is longer than the 30 second wait below, so the hold cannot run out
    // before the count is checked.
    controller->worker()->post([release](VorxDevice *, VorxHardware *) { release->tryAcquire(1, 60000); });
    const int before = m_relay->answers.size();
    m_relay->post({ { "command", "send" }, { "action", "r" }, { "value", 4 }, { "resourceId", 2 } });
    // This line appears when the tuner takes up the request, not when the bytes are there. The
    // unchanged answer count right after it shows that the read is still pending while the event
    // loop runs.
    QTRY_VERIFY_WITH_TIMEOUT(!events.filter(QStringLiteral("Read bytes... 4")).isEmpty(), 30000);
    QCOMPARE(m_relay->answers.size(), before);
    release->release();
    // Exactly one more answer must come once the device loop is free, and it has to carry id 2 and
    // the 4 bytes asked for.
    QTRY_COMPARE_WITH_TIMEOUT(m_relay->answers.size(), before + 1, 30000);
    const QJsonObject read = m_relay->answers.at(before);
    QCOMPARE(read.value(QStringLiteral("resourceId")).toInt(), 2);
    QCOMPARE(QByteArray::fromBase64(read.value(QStringLiteral("value")).toString().toLatin1()).size(), 4);
}

// The dialogs are widgets and need a full application object, which this macro creates before
// running the tests.
QTEST_MAIN(TestRemoteDeviceTuner)
#include "tst_remotedevicetuner.moc"
