#include "devicerig.h"
#include "scripthardware.h"
#include "vorxcommands.h"
#include "vorxlumetra.h"
#include "vorxlumetra2.h"
#include "vorxlumetra3.h"

#include <QSignalSpy>
#include <QTextCodec>
#include <QtTest>
#include <memory>

using Gen = DeviceSimulator::Generation;
// QTest columns and QFETCH carry values through QVariant, so this pointer type has to be declared
// as a metatype before any table uses it.
Q_DECLARE_METATYPE(QSharedPointer<VorxCommand>)

class TestDeviceProtocol : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before the tests, then runs the other private slots in the
    // order they are declared. Slots ending in _data are run to fill the table of their partner
    // and are not tests themselves.
    void initTestCase();
    void requestFrames_data();
    void requestFrames();
    void notices_data();
    void notices();
    void responses_data();
    void responses();
    void noiseIsBounded();

    void gen12OpenAndRead_data();
    void gen12OpenAndRead();
    void gen12Faults_data();
    void gen12Faults();
    void gen1CaptureCropsAndResamples_data();
    void gen1CaptureCropsAndResamples();
    void gen1TruncatedFrameFails();
    void gen12Writes_data();
    void gen12Writes();
    void gen2ReceiveOnlySendsTransfer();
    void gen1TickerQueriesState();

    void gen3OpenAndReread();
    void gen3ListFaults_data();
    void gen3ListFaults();
    void gen3Write();
    void gen3TextsGoOutAsUtf8();
    void gen3Scan_data();
    void gen3Scan();
    void gen3ScanFaults_data();
    void gen3ScanFaults();
    void gen3KestoFinger();

private:
    // Lives as long as the test object and removes its directory when destroyed, so the settings
    // file in it stays usable for the whole run.
    QTemporaryDir m_dir;
};

void TestDeviceProtocol::initTestCase()
{
    // A failed check here stops the run before any test starts, so no driver works with a settings
    // path in a directory that was never created.
    QVERIFY(m_dir.isValid());
    // Has to come before any driver is created, so that settings are kept in the temporary
    // directory and not in the file of the user running the tests.
    DeviceServices::setSettingsFile(m_dir.filePath(QStringLiteral("config.ini")));
}

// ---- frames

void TestDeviceProtocol::requestFrames_data()
{
    // The column type must match the type streamed into each row exactly, which is why the rows
    // below convert concrete commands to a pointer to the base class.
    QTest::addColumn<QSharedPointer<VorxCommand>>("command");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<uint>("responseSize");

    // Builds a start command for one device type and mode. The static cast shares ownership with
    // the concrete pointer, so the command outlives this lambda inside the table.
    auto start = [](DeviceType::Type t, int mode) {
        auto c = QSharedPointer<StartCommand>::create(t);
        c->startMode = mode;
        return c.staticCast<VorxCommand>();
    };
    // A frame is a command byte, two parameter bytes and the xor of those three: C0 ^ 01 ^ 00 =
    // C1. The last column is the size of the answer with its checksum byte but without the
    // three-byte notice that comes first; 0 means the notice is the whole answer.
    QTest::newRow("protocol") << QSharedPointer<VorxCommand>(new GetProtocolVersionCommand)
                              << QByteArray::fromHex("C00100C1") << 2u;
    QTest::newRow("firmware") << QSharedPointer<VorxCommand>(new GetFirmwareCommand)
                              << QByteArray::fromHex("C00200C2") << 17u;
    QTest::newRow("serial2") << QSharedPointer<VorxCommand>(new GetSerialNumber2Command)
                             << QByteArray::fromHex("C00300C3") << 13u;
    QTest::newRow("state") << QSharedPointer<VorxCommand>(new GetDeviceStateCommand)
                           << QByteArray::fromHex("C10000C1") << 7u;
    QTest::newRow("state2") << QSharedPointer<VorxCommand>(new GetDeviceState2Command)
                            << QByteArray::fromHex("C10100C0") << 6u;
    QTest::newRow("environment") << QSharedPointer<VorxCommand>(new GetEnvironmentCommand)
                                 << QByteArray::fromHex("C30000C3") << 7u;
    QTest::newRow("coil") << QSharedPointer<VorxCommand>(new GetCoilVoltageCommand)
                          << QByteArray::fromHex("C50000C5") << 3u;
    QTest::newRow("imagesize") << QSharedPointer<VorxCommand>(new GetImageSizeCommand)
                               << QByteArray::fromHex("CF0000CF") << 10u;
    // The parameter bytes come from public fields set before the frame is built: C9 ^ 7F ^ 00 =
    // B6.
    auto energy = QSharedPointer<SetDischargeEnergyCommand>::create();
    energy->voltageCode = 0x7F;
    QTest::newRow("energy") << energy.staticCast<VorxCommand>() << QByteArray::fromHex("C97F00B6") << 0u;
    // Different values for gain and black level make a swap visible. The xor could not show it,
    // because it is the same in either order.
    auto video = QSharedPointer<SetVideoCameraParametersCommand>::create();
    video->gain = 0x10;
    video->blackLevel = 0x20;
    QTest::newRow("video gain first")
        << video.staticCast<VorxCommand>() << QByteArray::fromHex("CE1020FE") << 0u;
    auto pulse = QSharedPointer<SetPulseParametersCommand>::create();
    pulse->frequencyCode = 5;
    pulse->pulseWidth = 9;
    QTest::newRow("pulse") << pulse.staticCast<VorxCommand>() << QByteArray::fromHex("CA0509C6") << 0u;
    // Mode 0 is the one mode shown to depend on the device type: the first generation sends 01 and
    // the second 00. Modes 1, 2 and 3 go out as 02, 03 and 04, and an unknown mode such as 9 falls
    // back to 00.
    QTest::newRow("start mode 0 gen1")
        << start(DeviceType::LUMETRA, 0) << QByteArray::fromHex("C20001C3") << 0u;
    QTest::newRow("start mode 0 gen2")
        << start(DeviceType::LUMETRA2, 0) << QByteArray::fromHex("C20000C2") << 0u;
    QTest::newRow("start mode 1") << start(DeviceType::LUMETRA2, 1) << QByteArray::fromHex("C20002C0") << 0u;
    QTest::newRow("start mode 2") << start(DeviceType::LUMETRA, 2) << QByteArray::fromHex("C20003C1") << 0u;
    QTest::newRow("start mode 3") << start(DeviceType::LUMETRA, 3) << QByteArray::fromHex("C20004C6") << 0u;
    QTest::newRow("start mode 9") << start(DeviceType::LUMETRA, 9) << QByteArray::fromHex("C20000C2") << 0u;
}

void TestDeviceProtocol::requestFrames()
{
    QFETCH(QSharedPointer<VorxCommand>, command);
    QFETCH(QByteArray, frame);
    QFETCH(uint, responseSize);
    // The buffer is larger than a frame and the length starts at 0, so the 4 checked below can
    // only come from prepareCommand.
    unsigned char buffer[8] = {};
    unsigned int length = 0;
    command->prepareCommand(buffer, length);
    QCOMPARE(length, 4u);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(buffer), 4).toHex(), frame.toHex());
    QCOMPARE(command->getResponseSize(), responseSize);
}

// ---- notices through the exchange

void TestDeviceProtocol::notices_data()
{
    // Each row is the raw reply to one command. A notice is the marker 45, a code and the xor of
    // both.
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("logLines"); // what the exchange logs after its request

    const QString received = QStringLiteral("Receive inbound command: %1");
    QTest::newRow("plain") << QByteArray::fromHex("450045") << true
                           << QStringList { received.arg("[0x45, 0x00, 0x45]") };
    // Bytes ahead of the marker are dropped and logged together on one line, and the notice after
    // them still counts.
    QTest::newRow("noise skipped")
        << QByteArray::fromHex("1234450045") << true
        << QStringList { QStringLiteral("Noise bytes: [0x12, 0x34]"), received.arg("[0x45, 0x00, 0x45]") };
    // Any well-formed notice answers a command, whatever its code, with nothing more said.
    QTest::newRow("other code") << QByteArray::fromHex("450742") << true
                                << QStringList { received.arg("[0x45, 0x07, 0x42]") };
    // A complete notice is logged even when it is then refused: 45 ^ 00 is 45, not the 00
    // received.
    QTest::newRow("bad xor") << QByteArray::fromHex("450000") << false
                             << QStringList { received.arg("[0x45, 0x00, 0x00]") };
    // The marker value may also appear as the code. The reader must not restart at the second 45,
    // since 45 ^ 45 = 00 makes this a valid notice.
    QTest::newRow("marker as code") << QByteArray::fromHex("454500") << true
                                    << QStringList { received.arg("[0x45, 0x45, 0x00]") };
    // With fewer than three bytes there is no notice to log, so a short reply and silence both
    // fail without a line.
    QTest::newRow("short") << QByteArray::fromHex("4500") << false << QStringList();
    QTest::newRow("silence") << QByteArray() << false << QStringList();
}

void TestDeviceProtocol::notices()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, accepted);
    QFETCH(QStringList, logLines);
    LogCapture log;
    ScriptHardware hw(answer);
    QVERIFY(hw.open(QIODevice::ReadWrite));
    VorxLumetra driver;
    driver.open(&hw); // fails (script is a notice only); the transport stays set
    // Opening has already read from the script, so it is loaded again to give the command under
    // test the full answer. The log is cleared for the same reason.
    hw.setScript(answer);
    log.clear();
    // This command expects no response data, so the notice alone decides whether sendCommand
    // succeeds.
    SetDischargeEnergyCommand cmd;
    QCOMPARE(driver.sendCommand(cmd), accepted);
    const QStringList lines = log.lines();
    QVERIFY(!lines.isEmpty());
    QVERIFY2(lines.first().startsWith(QStringLiteral("Sending ")), qPrintable(lines.first()));
    // The first line is the request itself and is checked above by its prefix; the rest must match
    // exactly, so an extra or missing log line fails the row.
    QCOMPARE(lines.mid(1), logLines);
}

// ---- response parsing

void TestDeviceProtocol::responses_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("payload");
    // When true, the test appends the right xor to the payload. When false, the payload already
    // ends with the checksum byte to be tried.
    QTest::addColumn<bool>("fixChecksum");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("expect");

    // Six payload bytes and the checksum make the seven that this command asks for. The third
    // byte, 0x96, is the voltage code 150.
    QTest::newRow("state ok")
        << "state" << QByteArray::fromHex("5502960C2040") << true << true
        << "ACC=1  Discharge=1  VoltageCode=150  EnergyLevel=2  Discharge Time = 100 msec";
    // The xor of the first six bytes is AD, so the trailing 00 is a wrong checksum on a response
    // of the right length.
    QTest::newRow("state bad checksum")
        << "state" << QByteArray::fromHex("5502960C204000") << false << false << "";
    // Two bytes and a correct checksum give three bytes where seven are expected, so this fails on
    // length and not on the xor.
    QTest::newRow("state short") << "state" << QByteArray::fromHex("5502") << true << false << "";
    // Sizes are 16-bit with the high byte first: 02D0 = 720 and 0240 = 576. The output size plus a
    // border of 8 on both sides gives the input size, 704 + 16 = 720.
    QTest::newRow("size ok") << "size" << QByteArray::fromHex("02D0024002C0023008") << true << true
                             << "Input image size = (720, 576); Output image size = (704, 560); Borders: 8";
    // The checksum is correct here, so the refusal comes from the zero output height: a
    // well-formed response can still be rejected for its content.
    QTest::newRow("size zero height")
        << "size" << QByteArray::fromHex("02D0024002C0000008") << true << false << "";
    // Both firmware rows have 16 payload bytes. This one is text from the first byte and is taken
    // as a name alone, while the next has binary fields in front of a seven-letter name, with 01
    // 02 read as version 258.
    QTest::newRow("firmware name only")
        << "firmware" << QByteArray("ABCDEFGHIJKLMNOP") << true << true << "name ABCDEFGHIJKLMNOP";
    QTest::newRow("firmware fields") << "firmware"
                                     << QByteArray::fromHex("000102030004000501") + QByteArray("SIMCAM2")
                                     << true << true
                                     << "version 258  build 3  platform 4  options 5  camera 1  name SIMCAM2";
    QTest::newRow("chip id") << "chip" << QByteArray::fromHex("0102030405060708090A0B0C") << true << true
                             << "STM32 Device ID: 0102030405060708090A0B0C";
    // The last two bytes are read low byte first, unlike the image sizes: 34 12 is 0x1234 = 4660.
    QTest::newRow("state2") << "state2" << QByteArray::fromHex("0102033412") << true << true
                            << "State2 decoding: PulseWidth=1  TimeAfterCapture=2  VLow=3  ICommand=4660";
}

void TestDeviceProtocol::responses()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, payload);
    QFETCH(bool, fixChecksum);
    QFETCH(bool, accepted);
    QFETCH(QString, expect);
    std::unique_ptr<VorxCommand> cmd;
    // The last branch takes any other kind, so a new kind of row needs its own branch or it is
    // silently parsed as state2.
    if (kind == "state")
        cmd.reset(new GetDeviceStateCommand);
    else if (kind == "size")
        cmd.reset(new GetImageSizeCommand);
    else if (kind == "firmware")
        cmd.reset(new GetFirmwareCommand);
    else if (kind == "chip")
        cmd.reset(new GetSerialNumber2Command);
    else
        cmd.reset(new GetDeviceState2Command);
    QByteArray response = payload;
    if (fixChecksum)
        response.append(static_cast<char>(VorxCommand::xorOf(
            reinterpret_cast<const uchar *>(payload.constData()), static_cast<unsigned>(payload.size()))));
    LogCapture log;
    // The response follows a valid notice, because sendCommand reads the notice before the
    // response data.
    ScriptHardware hw(QByteArray::fromHex("450045") + response);
    QVERIFY(hw.open(QIODevice::ReadWrite));
    VorxLumetra driver;
    driver.open(&hw);
    // Opening consumed the script, so notice and response are loaded again before the exchange
    // under test.
    hw.setScript(QByteArray::fromHex("450045") + response);
    log.clear();
    QCOMPARE(driver.sendCommand(*cmd), accepted);
    if (!expect.isEmpty())
        QVERIFY2(log.contains(expect), qPrintable(log.lines().join('\n')));
    // A refused response must not be decoded into the log, where its values would look like real
    // readings.
    if (!accepted)
        QVERIFY(!log.contains(QStringLiteral("decoding")));
}

void TestDeviceProtocol::noiseIsBounded()
{
    LogCapture log;
    DeviceRig rig(Gen::Gen1);
    QVERIFY(rig.open());
    VorxLumetra driver;
    QVERIFY(driver.open(rig.hw.get()));
    // Switched on after a clean open, so the failure below belongs to this one exchange. Without a
    // limit on skipped bytes, sendCommand would never return here.
    rig.sim->faults().endlessNoise = true;
    GetDeviceStateCommand state;
    QVERIFY(!driver.sendCommand(state));
    QVERIFY(log.contains(QStringLiteral("Too many noise bytes")));
}

// ---- first and second generation

void TestDeviceProtocol::gen12OpenAndRead_data()
{
    QTest::addColumn<int>("generation");
    QTest::addColumn<QString>("chipId");
    QTest::newRow("gen1") << int(Gen::Gen1) << QString();
    QTest::newRow("gen2") << int(Gen::Gen2) << QStringLiteral("0102030405060708090A0B0C");
}

void TestDeviceProtocol::gen12OpenAndRead()
{
    QFETCH(int, generation);
    QFETCH(QString, chipId);
    DeviceRig rig(static_cast<Gen>(generation));
    rig.sim->impulseCode = 200; // beyond the frequency's bound
    QVERIFY(rig.open());
    // Declared after the rig and therefore destroyed before it, while the transport it was given
    // still exists.
    std::unique_ptr<VorxLumetra> driver(generation == Gen::Gen1 ? new VorxLumetra : new VorxLumetra2);
    QSignalSpy params(driver.get(), &VorxDevice::parametersChanged);
    QVERIFY(driver->open(rig.hw.get()));
    QCOMPARE(driver->imageSize(), QSize(36, 26));
    QCOMPARE(driver->chipId(), chipId);
    // Opening reads several parameters but announces them with one signal, so listeners refresh
    // once.
    QCOMPARE(params.count(), 1);
    QCOMPARE(driver->findParam("blacklevel")->value().toInt(), 32);
    QCOMPARE(driver->findParam("gain")->value().toInt(), 12);
    QCOMPARE(driver->findParam("voltage")->value().toInt(), 150);
    // The simulator reports 200 and the driver shows 100, so values read from a device are held to
    // the parameter's bounds just as written ones are.
    QCOMPARE(driver->findParam("frequency")->value().toInt(), 100);
    QCOMPARE(driver->findParam("frequency")->readOnly(), generation == Gen::Gen1);
    if (generation == Gen::Gen2)
        QCOMPARE(driver->findParam("pulsewidth")->value().toInt(), 40);
    QVERIFY(!driver->haveFan());
    // Asking a device without a fan to switch it counts as success, so callers need not test
    // haveFan first.
    QVERIFY(driver->setFan(true));
}

void TestDeviceProtocol::gen12Faults_data()
{
    QTest::addColumn<int>("generation");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("logLine");

    QTest::newRow("noise before notices")
        << int(Gen::Gen1) << "noise" << true << "Noise bytes: [0x01, 0x02, 0x03]";
    // The broken exchanges below share one log line, because opening cannot succeed without a
    // usable image size, whatever kept it from arriving.
    QTest::newRow("bad notice") << int(Gen::Gen1) << "badNotice" << false << "Wrong image size";
    QTest::newRow("bad response checksum") << int(Gen::Gen2) << "badResponse" << false << "Wrong image size";
    QTest::newRow("truncated response") << int(Gen::Gen1) << "truncated" << false << "Wrong image size";
    QTest::newRow("silent") << int(Gen::Gen2) << "silent" << false << "Wrong image size";
    QTest::newRow("zero output size") << int(Gen::Gen1) << "zeroSize" << false << "Wrong image size";
    // The frame is 40 by 30, so a border of 15 on both sides leaves 10 columns but 30 - 2 * 15 = 0
    // rows.
    QTest::newRow("border eats frame") << int(Gen::Gen1) << "border" << false << "Wrong image size";
}

void TestDeviceProtocol::gen12Faults()
{
    QFETCH(int, generation);
    QFETCH(QString, fault);
    QFETCH(bool, opens);
    QFETCH(QString, logLine);
    LogCapture log;
    DeviceRig rig(static_cast<Gen>(generation));
    // A reference, so the branches below change the simulator's own fault settings and not a copy.
    auto &f = rig.sim->faults();
    if (fault == "noise")
        f.noiseBeforeNotice = QByteArray::fromHex("010203");
    else if (fault == "badNotice")
        f.badNoticeChecksum = true;
    else if (fault == "badResponse")
        f.badResponseChecksum = true;
    else if (fault == "truncated")
        f.truncateResponse = 5;
    else if (fault == "silent")
        f.silent = true;
    else if (fault == "zeroSize")
        f.zeroImageSize = true;
    else if (fault == "border")
        rig.sim->border = 15;
    QVERIFY(rig.open());
    std::unique_ptr<VorxLumetra> driver(generation == Gen::Gen1 ? new VorxLumetra : new VorxLumetra2);
    QCOMPARE(driver->open(rig.hw.get()), opens);
    QVERIFY2(log.contains(logLine), qPrintable(log.lines().join('\n')));
    // Opening has to stop at the bad size and not go on to query the device state.
    if (fault == "zeroSize")
        QVERIFY(!log.contains(QStringLiteral("GetDeviceStateCommand")));
}

void TestDeviceProtocol::gen1CaptureCropsAndResamples_data()
{
    QTest::addColumn<int>("border");
    QTest::addColumn<int>("ow");
    QTest::addColumn<int>("oh");
    // The border is cut from the 40 by 30 frame first, then the rest is scaled to the output size.
    // A border of 2 leaves 36 by 26, equal to the output, so rows need no scaling; a border of 0
    // is halved; the last row shrinks 34 columns to one.
    QTest::newRow("copy rows") << 2 << 36 << 26;
    QTest::newRow("half size") << 0 << 20 << 15;
    QTest::newRow("one column") << 3 << 1 << 10;
}

void TestDeviceProtocol::gen1CaptureCropsAndResamples()
{
    QFETCH(int, border);
    QFETCH(int, ow);
    QFETCH(int, oh);
    DeviceRig rig(Gen::Gen1);
    rig.sim->border = border;
    rig.sim->outputWidth = ow;
    rig.sim->outputHeight = oh;
    // Starts with the camera off so that the capture has to switch it on, which adds a command to
    // the expected sequence.
    rig.sim->cameraOn = false;
    QVERIFY(rig.open());
    VorxLumetra driver;
    // No wait after the camera is switched on, and no image processing, which would change the
    // pixels compared below.
    driver.setCameraOnDelay(0);
    driver.setProcessImage(false);
    QVERIFY(driver.open(rig.hw.get()));
    rig.sim->clearCommands();
    QList<QByteArray> images;
    // Starts as true so that the check below proves getImage sets it to false.
    bool compressed = true;
    QVERIFY(driver.getImage(images, compressed, -1, false));
    QVERIFY(!compressed);
    QCOMPARE(images.size(), 1);
    QCOMPARE(images.first().size(), ow * oh);
    // The size left after cropping. Integer division then picks the source pixel: with border 3,
    // 24 rows scaled to 10 and y = 9, the row is 3 + 9 * 24 / 10 = 24.
    const int cw = 40 - 2 * border, ch = 30 - 2 * border;
    for (int y = 0; y < oh; ++y)
        for (int x = 0; x < ow; ++x)
            QCOMPARE(quint8(images.first().at(y * ow + x)),
                     DeviceSimulator::framePixel(border + x * cw / ow, border + y * ch / oh));
    // Camera off: state, camera on, start and digitise, transfer.
    const QList<QByteArray> cmds = rig.sim->commands();
    QCOMPARE(cmds.size(), 4);
    QCOMPARE(cmds.at(0).toHex(), QByteArray("c10000c1"));
    QCOMPARE(cmds.at(1).toHex(), QByteArray("c20002c0"));
    QCOMPARE(cmds.at(2).toHex(), QByteArray("c20003c1"));
    QCOMPARE(cmds.at(3).toHex(), QByteArray("c20004c6"));
}

void TestDeviceProtocol::gen1TruncatedFrameFails()
{
    LogCapture log;
    DeviceRig rig(Gen::Gen1);
    QVERIFY(rig.open());
    VorxLumetra driver;
    QVERIFY(driver.open(rig.hw.get()));
    // One byte short of a full frame. Even this must fail the capture and leave the image list
    // empty, so a caller never gets a partial picture.
    rig.sim->faults().truncateFrame = 40 * 30 - 1;
    QList<QByteArray> images;
    bool compressed = false;
    QVERIFY(!driver.getImage(images, compressed, -1, false));
    QVERIFY(images.isEmpty());
    QVERIFY(log.contains(QStringLiteral("Received bytes 1199/1200")));
}

void TestDeviceProtocol::gen12Writes_data()
{
    QTest::addColumn<int>("generation");
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<QStringList>("frames");

    // Gain and black level share one frame, so changing either sends both: 4D is the new gain 77
    // and 20 the current black level 32.
    QTest::newRow("gen1 gain carries black level")
        << int(Gen::Gen1) << QVariantMap { { "gain", 77 } } << QStringList { "ce4d20a3" };
    // Values above the maximum are clamped and sent, not refused: 999 becomes FF.
    QTest::newRow("gen1 voltage clamped")
        << int(Gen::Gen1) << QVariantMap { { "voltage", 999 } } << QStringList { "c9ff0036" };
    // A value equal to the current one and an unknown name are both skipped, and writeParams still
    // returns true.
    QTest::newRow("gen1 unchanged sends nothing")
        << int(Gen::Gen1) << QVariantMap { { "gain", 12 }, { "nope", 3 } } << QStringList {};
    QTest::newRow("gen1 read-only frequency")
        << int(Gen::Gen1) << QVariantMap { { "frequency", 50 } } << QStringList {};
    // Frequency and pulse width also share a frame, so the current frequency 20 (14) goes out with
    // the new width 9.
    QTest::newRow("gen2 pulse width only")
        << int(Gen::Gen2) << QVariantMap { { "pulsewidth", 9 } } << QStringList { "ca1409d7" };
    // Changes go out in a fixed order of frames: pulse, voltage, then video. The parts not given
    // keep their values, pulse width 40 (28) and gain 12 (0C).
    QTest::newRow("gen2 all") << int(Gen::Gen2)
                              << QVariantMap { { "frequency", 30 }, { "voltage", 1 }, { "blacklevel", 2 } }
                              << QStringList { "ca1e28fc", "c90100c8", "ce0c02c0" };
}

void TestDeviceProtocol::gen12Writes()
{
    QFETCH(int, generation);
    QFETCH(QVariantMap, values);
    QFETCH(QStringList, frames);
    DeviceRig rig(static_cast<Gen>(generation));
    QVERIFY(rig.open());
    std::unique_ptr<VorxLumetra> driver(generation == Gen::Gen1 ? new VorxLumetra : new VorxLumetra2);
    QVERIFY(driver->open(rig.hw.get()));
    // Drops the commands recorded while opening, so the comparison sees just the frames caused by
    // writeParams.
    rig.sim->clearCommands();
    QVERIFY(driver->writeParams(values));
    QStringList sent;
    for (const QByteArray &c : rig.sim->commands())
        sent << QString::fromLatin1(c.toHex());
    QCOMPARE(sent, frames);
}

void TestDeviceProtocol::gen2ReceiveOnlySendsTransfer()
{
    DeviceRig rig(Gen::Gen2);
    QVERIFY(rig.open());
    VorxLumetra2 driver;
    QVERIFY(driver.open(rig.hw.get()));
    rig.sim->clearCommands();
    QList<QByteArray> images;
    bool compressed = false;
    // With the last argument true, the driver skips the state query and the start commands and
    // sends the transfer alone, C2 with parameter 04.
    QVERIFY(driver.getImage(images, compressed, -1, true));
    QCOMPARE(rig.sim->commands().size(), 1);
    QCOMPARE(rig.sim->commands().first().toHex(), QByteArray("c20004c6"));
}

void TestDeviceProtocol::gen1TickerQueriesState()
{
    for (int generation : { int(Gen::Gen1), int(Gen::Gen2) }) {
        DeviceRig rig(static_cast<Gen>(generation));
        QVERIFY(rig.open());
        std::unique_ptr<VorxLumetra> driver(generation == Gen::Gen1 ? new VorxLumetra : new VorxLumetra2);
        QVERIFY(driver->open(rig.hw.get()));
        rig.sim->clearCommands();
        // Eleven ticks, 0 to 10 inclusive. The first generation sends three commands in that span
        // and the second none.
        for (int tick = 0; tick <= 10; ++tick)
            driver->processTicker(tick);
        QCOMPARE(rig.sim->commands().size(), generation == Gen::Gen1 ? 3 : 0);
    }
}

// ---- third generation

void TestDeviceProtocol::gen3OpenAndReread()
{
    DeviceRig rig(Gen::Gen3);
    QVERIFY(rig.open());
    VorxLumetra3 driver;
    QSignalSpy chip(&driver, &VorxDevice::chipIdChanged);
    QVERIFY(driver.open(rig.hw.get()));
    QCOMPARE(driver.type(), DeviceType::TOBBIN);
    QCOMPARE(driver.chipId(), QStringLiteral("3C0031000D51333338363233"));
    QCOMPARE(driver.imageSize(), QSize(20, 10));
    QCOMPARE(driver.parameters().size(), 10);
    const DeviceParameter *gain = driver.findParam("gain");
    QCOMPARE(gain->value().toInt(), 12);
    QCOMPARE(gain->description(), QStringLiteral("Black level"));
    QCOMPARE(gain->max().toInt(), 255);
    QVERIFY(!gain->readOnly());
    QCOMPARE(driver.findParam("advance")->value().toDouble(), 100.5);
    QVERIFY(driver.findParam("chip_id")->readOnly());
    QVERIFY(!driver.findParam("custom")->readOnly());
    QVERIFY(driver.haveFan());
    QCOMPARE(driver.fanTimeout(), 30);
    QVERIFY(driver.calibrated());

    // The device now reports another chip id and width. Reading again must keep the identity and
    // image size taken at opening, since buffers and callers already depend on them.
    rig.sim->params[0].value = QStringLiteral("OTHER");
    rig.sim->params[1].value = 99;
    QVERIFY(driver.readParams());
    QCOMPARE(driver.chipId(), QStringLiteral("3C0031000D51333338363233"));
    QCOMPARE(driver.imageSize(), QSize(20, 10));
    // Width is an ordinary parameter in the list: it is writable and has no description, unlike
    // chip_id, which is read-only.
    QVERIFY(!driver.findParam("width")->readOnly());
    QVERIFY(driver.findParam("width")->description().isEmpty());
}

void TestDeviceProtocol::gen3ListFaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("logLine");
    QTest::newRow("veldra") << "veldra" << true << "hi_volt";
    QTest::newRow("bad checksum") << "checksum" << false << "Wrong checksum";
    QTest::newRow("empty text") << "emptyText" << false << "Sending 0xc1";
    QTest::newRow("checksum missing") << "truncated" << false << "Cant read checksum.";
    QTest::newRow("no size") << "noSize" << false << "Wrong image size";
}

void TestDeviceProtocol::gen3ListFaults()
{
    QFETCH(QString, fault);
    QFETCH(bool, opens);
    QFETCH(QString, logLine);
    LogCapture log;
    DeviceRig rig(Gen::Gen3);
    // Entry 3 holds the device name, from which the driver picks the type and with it the
    // parameters and limits it knows.
    if (fault == "veldra")
        rig.sim->params[3].value = QStringLiteral("Lumetra Veldra");
    else if (fault == "checksum")
        rig.sim->faults().badListChecksum = true;
    else if (fault == "emptyText")
        rig.sim->faults().emptyTextValue = true;
    else if (fault == "noSize")
        rig.sim->params.remove(1, 2);
    QVERIFY(rig.open());
    VorxLumetra3 driver;
    if (fault == "truncated") {
        // The list arrives without its checksum byte.
        ScriptHardware hw(QByteArray::fromHex("046761696e010c00000000"));
        QVERIFY(hw.open(QIODevice::ReadWrite));
        QVERIFY(!driver.open(&hw));
        QVERIFY(log.contains(logLine));
        QVERIFY(driver.parameters().isEmpty());
        return;
    }
    QCOMPARE(driver.open(rig.hw.get()), opens);
    QVERIFY2(log.contains(logLine), qPrintable(log.lines().join('\n')));
    // A failed open must leave no parameters behind, even if part of the list had been read.
    if (!opens)
        QVERIFY(driver.parameters().isEmpty());
    if (fault == "veldra") {
        QCOMPARE(driver.type(), DeviceType::VELDRA);
        QCOMPARE(driver.findParam("hi_volt")->max().toInt(), 10000);
        QVERIFY(!driver.calibrated());
    }
}

void TestDeviceProtocol::gen3Write()
{
    DeviceRig rig(Gen::Gen3);
    QVERIFY(rig.open());
    VorxLumetra3 driver;
    QVERIFY(driver.open(rig.hw.get()));
    rig.sim->clearCommands();
    // The map mixes a value above its maximum, a read-only parameter and a value below its
    // minimum. The whole write still succeeds, with the read-only one left out.
    QVERIFY(driver.writeParams({ { "gain", 300 }, { "chip_id", "X" }, { "advance", 1.5 } }));
    QVERIFY(rig.sim->lastWriteChecksumOk);
    // advance clamps to 20, gain to 255; names in ascending order; chip_id is read-only.
    QCOMPARE(rig.sim->params[6].value.toDouble(), 20.0);
    QCOMPARE(rig.sim->params[5].value.toInt(), 255);
    QCOMPARE(rig.sim->params[0].value.toString(), QStringLiteral("3C0031000D51333338363233"));

    rig.sim->clearCommands();
    QVERIFY(driver.setFan(false));
    QCOMPARE(rig.sim->commands().size(), 1);
    // CE is followed by the name length 06, fan_on, type 01, a four-byte zero, the closing 00 and
    // the checksum. The xor covers the list but not the CE: it gives 30, and would give FE with
    // the command byte.
    QCOMPARE(rig.sim->commands().first().toHex(), QByteArray("ce0666616e5f6f6e01000000000030"));
    rig.sim->clearCommands();
    QVERIFY(driver.setFan(false)); // unchanged value: nothing sent
    QVERIFY(rig.sim->commands().isEmpty());
}

void TestDeviceProtocol::gen3TextsGoOutAsUtf8()
{
    // Whatever the locale's codec, a text value reaches the device as UTF-8.
    QTextCodec *before = QTextCodec::codecForLocale();
    // This codec stores the first special letter as the single byte FC and has no code for the
    // last character, so a conversion through the locale would show up in the bytes sent.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    DeviceRig rig(Gen::Gen3);
    rig.sim->params.append({ QStringLiteral("label"), 0, QStringLiteral("x") });
    QVERIFY(rig.open());
    VorxLumetra3 driver;
    QVERIFY(driver.open(rig.hw.get()));
    const bool written = driver.writeParams({ { "label", QStringLiteral("J\u00fcrgen \u6d4b") } });
    // The codec is global to the process. It is put back before the result is checked, because a
    // failing QVERIFY returns at once and later tests would then run with the wrong codec.
    QTextCodec::setCodecForLocale(before);
    QVERIFY(written);
    QVERIFY(rig.sim->lastWriteChecksumOk);
    // The added zero byte checks that the text is terminated in the list. In UTF-8 the two special
    // characters take two and three bytes, so lengths must count bytes and not characters.
    QVERIFY2(rig.sim->lastWrittenList.contains(QStringLiteral("J\u00fcrgen \u6d4b").toUtf8() + '\0'),
             rig.sim->lastWrittenList.toHex().constData());
}

void TestDeviceProtocol::gen3Scan_data()
{
    QTest::addColumn<bool>("compressed");
    QTest::addColumn<int>("count");
    QTest::newRow("raw") << false << 1;
    QTest::newRow("run-length") << true << 1;
    QTest::newRow("three run-length") << true << 3;
}

void TestDeviceProtocol::gen3Scan()
{
    QFETCH(bool, compressed);
    QFETCH(int, count);
    DeviceRig rig(Gen::Gen3);
    rig.sim->compressed = compressed;
    rig.sim->imagesPerScan = count;
    QVERIFY(rig.open());
    VorxLumetra3 driver;
    QVERIFY(driver.open(rig.hw.get()));
    driver.setProcessImage(false);
    QList<QByteArray> images;
    // Starts as the opposite of the expected value, so the test fails if getImage leaves it
    // untouched.
    bool wasCompressed = !compressed;
    QVERIFY(driver.getImage(images, wasCompressed, -1, false));
    QCOMPARE(wasCompressed, compressed);
    QCOMPARE(images.size(), count);
    for (const QByteArray &image : images) {
        // Both transfer forms must end as plain pixels, 20 * 10 = 200 bytes for each image,
        // whatever the number of images in the scan.
        QCOMPARE(image.size(), 200);
        for (int i = 0; i < 200; ++i)
            QCOMPARE(quint8(image.at(i)), DeviceSimulator::imagePixel(i));
    }
    // Nothing may be left unread, or the next command would take old image bytes for its answer.
    QCOMPARE(rig.sim->pendingOutput(), 0);
}

void TestDeviceProtocol::gen3ScanFaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QString>("logLine");
    QTest::addColumn<int>("resyncs");
    QTest::addColumn<int>("badImages");

    // A failed scan is followed by a probe and another try, five tries at most. Two zero counts
    // cost two probes and the third scan succeeds; nine outlast the limit, so five probes are sent
    // and the call fails.
    QTest::newRow("zero count twice") << "zero2" << true << "Wrong number of images" << 2 << 0;
    QTest::newRow("zero count always") << "zero9" << false << "Try to make scan again 4/5" << 5 << 0;
    // Too many bytes end the try without a picture, while too few, as in the next two rows, hand
    // over what arrived as a bad picture on each of the five tries.
    QTest::newRow("run-length overrun") << "overrun" << false << "To many image bytes 201/200" << 5 << 0;
    QTest::newRow("run-length underrun") << "underrun" << false << "Image too small: 196/200" << 5 << 5;
    QTest::newRow("truncated raw") << "truncated" << false << "Received bytes 150/200" << 5 << 5;
    // A device that answers nothing gets a single probe. When that goes unanswered too, the driver
    // gives up and does not use its remaining tries.
    QTest::newRow("silent") << "silent" << false << "Cant read answer." << 1 << 0;
}

void TestDeviceProtocol::gen3ScanFaults()
{
    QFETCH(QString, fault);
    QFETCH(bool, succeeds);
    QFETCH(QString, logLine);
    QFETCH(int, resyncs);
    QFETCH(int, badImages);
    LogCapture log;
    int pictures = 0;
    // The sink captures a local counter by reference, so it must not stay installed after this
    // function; the last line removes it. It counts just the indexed 8-bit pictures named for a
    // failed scan.
    DeviceServices::setImageSink([&pictures](const QImage &image, const QString &name) {
        if (name == QLatin1String("bad_") && image.format() == QImage::Format_Indexed8)
            ++pictures;
    });
    DeviceRig rig(Gen::Gen3);
    QVERIFY(rig.open());
    VorxLumetra3 driver;
    QVERIFY(driver.open(rig.hw.get()));
    auto &f = rig.sim->faults();
    if (fault == "zero2")
        f.zeroImageCountScans = 2;
    else if (fault == "zero9")
        f.zeroImageCountScans = 9;
    else if (fault == "overrun") {
        rig.sim->compressed = true;
        f.rle = DeviceSimulator::Faults::RleOverrun;
    } else if (fault == "underrun") {
        rig.sim->compressed = true;
        f.rle = DeviceSimulator::Faults::RleUnderrun;
    } else if (fault == "truncated")
        f.truncateFrame = 150;
    else if (fault == "silent")
        f.silent = true;
    // The silent fault is already active here, but clearing acts on the simulator directly and
    // needs no answer. Probes counted below therefore come from getImage alone.
    rig.sim->clearCommands();
    QList<QByteArray> images;
    bool compressed = false;
    QCOMPARE(driver.getImage(images, compressed, -1, false), succeeds);
    QVERIFY2(log.contains(logLine), qPrintable(log.lines().join('\n')));
    int probes = 0;
    for (const QByteArray &c : rig.sim->commands())
        if (c == QByteArray::fromHex("C00000C0"))
            ++probes;
    QCOMPARE(probes, resyncs);
    QCOMPARE(pictures, badImages);
    DeviceServices::setImageSink(nullptr);
}

void TestDeviceProtocol::gen3KestoFinger()
{
    // The device name and the third argument of getImage together decide the first command. The
    // first row gives C3 followed by the value 3; a value of 10, or another device with the same
    // 3, gives the plain scan command C2.
    for (const auto &row : { std::make_tuple(QStringLiteral("Lumetra Kesto"), 3, QByteArray("c303")),
                             std::make_tuple(QStringLiteral("Lumetra Kesto"), 10, QByteArray("c2")),
                             std::make_tuple(QStringLiteral("Lumetra Tobbin"), 3, QByteArray("c2")) }) {
        DeviceRig rig(Gen::Gen3);
        rig.sim->params[3].value = std::get<0>(row);
        QVERIFY(rig.open());
        VorxLumetra3 driver;
        QVERIFY(driver.open(rig.hw.get()));
        rig.sim->clearCommands();
        QList<QByteArray> images;
        bool compressed = false;
        QVERIFY(driver.getImage(images, compressed, std::get<1>(row), false));
        QCOMPARE(rig.sim->commands().first().toHex(), std::get<2>(row));
    }
}

// Runs with a core application and no display, which is enough for QImage. The moc file is
// included after it because the test class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDeviceProtocol)
#include "tst_deviceprotocol.moc"
