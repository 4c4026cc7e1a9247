/*
 * Checks the device transports against a faked FTDI API, made-up serial port entries, a
 * pseudo-terminal peer and the emulator. The transports share one interface, so the tests take the
 * same path: list, open, write a request, read the answer, and look at the last error when a step
 * fails. Tests build their own transports and peers; what they share is the settings file and the
 * emulator's process-wide noise table. The last tests pin the emulator's picture down to single
 * pixels, which works because its noise can be read from a table and its glow comes from a
 * seedable generator.
 */
#include "devicenoisetable.h"
#include "devicerig.h"
#include "ptypeer.h"
#include "vorxemulator.h"
#include "vorxhardwareemulator.h"
#include "vorxhardwareserial.h"
#include "vorxlumetra3.h"

#include <QElapsedTimer>
#include <QtTest>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <thread>

using Gen = DeviceSimulator::Generation;

// Qt Test calls the private slots in the order they are declared, initTestCase first, and runs a
// slot once per row of the _data slot of the same name. A failing QVERIFY or QCOMPARE returns from
// the slot at once.
class TestDeviceTransports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void usbListing();
    void usbOpenFailures_data();
    void usbOpenFailures();
    void usbChipIdAndSettings();
    void usbShortReadAndQueue();
    void writeDiscardsLateAnswer();
    void serialListing_data();
    void serialListing();
    void readersSeeWholeLists_data();
    void readersSeeWholeLists();
    void serialOpenFailures();
    void serialThirdGenerationOverPty();
    void serialShortReadAndStop();
    void emulatorTransport();
    void noiseValues_data();
    void noiseValues();
    void emulatorsShareOneNoiseTable();
    void flameRowFromCLibraryGenerator();

private:
    QTemporaryDir m_dir;
};

// Points the settings at a file in a temporary directory before a transport is made. The directory
// belongs to the test object and so outlasts the tests.
void TestDeviceTransports::initTestCase()
{
    QVERIFY(m_dir.isValid());
    DeviceServices::setSettingsFile(m_dir.filePath(QStringLiteral("config.ini")));
}

// A search that finds nothing still succeeds, with an empty list; the missing device becomes an
// error at open. A search whose device count fails returns false instead.
void TestDeviceTransports::usbListing()
{
    auto api = std::make_shared<FakeFtdiApi>();
    VorxHardwareFTDI hw(api);
    QVERIFY(hw.listDevices());
    QVERIFY(hw.items().isEmpty());
    QVERIFY(!hw.open(QIODevice::ReadWrite));
    QCOMPARE(hw.lastError(), QStringLiteral("FTDI Device not found."));

    // The description has to match exactly: the trailing space keeps A1 out of the list. B2 is the
    // one item but keeps its place in the API's enumeration, hence "Device: 1" in the details.
    api->addChip("A1", nullptr).description = "Vorx Camera ";
    api->addChip("B2", nullptr);
    QVERIFY(hw.listDevices());
    QCOMPARE(hw.items().size(), 1);
    const VorxHardwareItem item = hw.items().first();
    QCOMPARE(item.name, QStringLiteral("Vorx Camera"));
    QCOMPARE(item.openKey, QStringLiteral("B2"));
    QCOMPARE(item.details,
             QStringLiteral("Device: 1\n Flags: 0x2\n Type: 0x5\n ID: 0x4036001\n LocId: 0x22\n "
                            "SerialNumber: B2\n Description: Vorx Camera\n ftHandle: 0x0000000000000000\n"));
    api->failCount = true;
    QVERIFY(!hw.listDevices());
}

void TestDeviceTransports::usbOpenFailures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("error");
    QTest::newRow("not attached") << "absent"
                                  << "FTDI Device open error: 2";
    QTest::newRow("baud rate") << "baud"
                               << "FTDI Set baud rate error";
    QTest::newRow("eeprom") << "eeprom"
                            << "FTDI Error: 4";
}

// Whichever stage fails, the chip must end up closed. The code 4 set on the chip appears in the
// EEPROM message but not in the baud rate one.
void TestDeviceTransports::usbOpenFailures()
{
    QFETCH(QString, fault);
    QFETCH(QString, error);
    auto api = std::make_shared<FakeFtdiApi>();
    FakeFtdiApi::Chip &chip = api->addChip("A1", nullptr);
    if (fault == "baud")
        chip.failBaud = 4;
    else if (fault == "eeprom")
        chip.failEeprom = 4;
    VorxHardwareFTDI hw(api);
    hw.setPrefferedName(fault == "absent" ? QStringLiteral("ZZ") : QStringLiteral("A1"));
    // Read after the set-up, so that the comparison covers open alone. An absent device may cost
    // one API call, the failed open itself, with no search before it.
    const int callsBefore = api->calls;
    QVERIFY(!hw.open(QIODevice::ReadWrite));
    QCOMPARE(hw.lastError(), error);
    QVERIFY(!chip.opened); // the handle is closed again
    if (fault == "absent")
        QCOMPARE(api->calls, callsBefore + 1);
}

void TestDeviceTransports::usbChipIdAndSettings()
{
    QCOMPARE(VorxHardwareFTDI::scrambleChipID(0xABCD1234u), 0xEE42F1FEu);
    auto api = std::make_shared<FakeFtdiApi>();
    FakeFtdiApi::Chip &chip = api->addChip("A1", nullptr);
    chip.word43 = 0x44E4;
    chip.word44 = 0x1F89;
    VorxHardwareFTDI hw(api);
    QVERIFY(!hw.setTimeout(700)); // closed: stored, not applied
    QCOMPARE(hw.timeout(), 700u);
    QVERIFY(hw.open(QIODevice::ReadWrite));
    // Printed as eight upper-case hex digits with the leading zero kept.
    QCOMPARE(hw.chipID(), QStringLiteral("0A27704C"));
    QCOMPARE(hw.serial(), QStringLiteral("A1"));
    QCOMPARE(chip.baud, 921600u);
    QCOMPARE(chip.flow, quint16(0x0100));
    // The timeout stored while the transport was closed reaches the chip at open.
    QCOMPARE(chip.readTimeout, 700u);
    QVERIFY(hw.checkConnection());
    chip.connected = false;
    QVERIFY(!hw.checkConnection());
    QCOMPARE(hw.bytesAvailable(), qint64(0));
    hw.close();
    QVERIFY(hw.chipID().isEmpty());
}

// One answer of 12 bytes is read in two parts: 5 bytes, then 20 asked for and the remaining 12 - 5
// = 7 delivered. A short read is no error, so callers have to look at the returned count.
void TestDeviceTransports::usbShortReadAndQueue()
{
    DeviceRig rig(Gen::Gen3);
    QVERIFY(rig.open());
    QCOMPARE(rig.hw->write(QByteArray::fromHex("C00000C0")), qint64(4));
    QCOMPARE(rig.hw->bytesAvailable(), qint64(12));
    char buf[20];
    QCOMPARE(rig.hw->read(buf, 5), qint64(5));
    QCOMPARE(rig.hw->read(buf, 20), qint64(7));
    QVERIFY(rig.hw->lastError().isEmpty());
    // A failing read returns 0, not -1; the caller learns of the failure from lastError.
    rig.api->chip("SIM0001")->failRead = true;
    QCOMPARE(rig.hw->read(buf, 1), qint64(0));
    QCOMPARE(rig.hw->lastError(), QStringLiteral("Failed to read the data, error: 4"));
}

// A write drops unread input, so a late answer cannot be taken for the reply to the next request:
// 12 bytes are waiting after two requests, not 24.
void TestDeviceTransports::writeDiscardsLateAnswer()
{
    DeviceRig rig(Gen::Gen3);
    QVERIFY(rig.open());
    rig.hw->write(QByteArray::fromHex("C00000C0")); // its answer is never read
    rig.hw->write(QByteArray::fromHex("C00000C0"));
    QCOMPARE(rig.hw->bytesAvailable(), qint64(12));
}

// Either the maker or the description is enough to list a port. The maker is compared with its
// case, so "ftdi" is refused.
void TestDeviceTransports::serialListing_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("manufacturer");
    QTest::addColumn<bool>("listed");
    QTest::newRow("ftdi maker") << "Something"
                                << "FTDI" << true;
    QTest::newRow("camera description") << "Vorx Camera"
                                        << "Other" << true;
    QTest::newRow("neither") << "Modem"
                             << "ftdi" << false;
    QTest::newRow("empty fields") << ""
                                  << "FTDI" << true;
}

void TestDeviceTransports::serialListing()
{
    QFETCH(QString, description);
    QFETCH(QString, manufacturer);
    QFETCH(bool, listed);
    SerialPortEntry e;
    e.portName = QStringLiteral("ttyUSB7");
    e.systemLocation = QStringLiteral("/dev/ttyUSB7");
    e.description = description;
    e.manufacturer = manufacturer;
    e.hasVendorIdentifier = true;
    // Set for the refused row too, so the vendor id does not decide the listing. It is printed in
    // hex without padding, 0x0403 as 403.
    e.vendorIdentifier = 0x0403;
    VorxHardwareSerial hw([e]() { return QVector<SerialPortEntry> { e }; });
    QVERIFY(hw.listDevices());
    QCOMPARE(hw.items().size(), listed ? 1 : 0);
    if (listed && description.isEmpty())
        QCOMPARE(
            hw.items().first().details,
            QStringLiteral("Port: ttyUSB7\n Location: /dev/ttyUSB7\n Description: N/A\n Manufacturer: FTDI\n "
                           "Serial number: N/A\n Vendor Identifier: 403\n Product Identifier: N/A\n"));
}

void TestDeviceTransports::readersSeeWholeLists_data()
{
    QTest::addColumn<QString>("transport");
    QTest::newRow("usb") << "usb";
    QTest::newRow("serial") << "serial";
}

void TestDeviceTransports::readersSeeWholeLists()
{
    // The selection windows read the list on the GUI thread while the device thread searches
    // again: every copy they get is a whole list, never one the search is still filling.
    QFETCH(QString, transport);
    constexpr int devices = 8;
    auto api = std::make_shared<FakeFtdiApi>();
    QVector<SerialPortEntry> ports;
    for (int i = 0; i < devices; ++i) {
        api->addChip(QByteArray("C") + QByteArray::number(i), nullptr);
        SerialPortEntry e;
        e.portName = QStringLiteral("ttyUSB%1").arg(i);
        e.manufacturer = QStringLiteral("FTDI");
        ports.append(e);
    }
    std::unique_ptr<VorxHardware> hw;
    if (transport == QLatin1String("usb"))
        hw = std::make_unique<VorxHardwareFTDI>(api);
    else
        hw = std::make_unique<VorxHardwareSerial>([ports]() { return ports; });
    QVERIFY(hw->listDevices());
    QCOMPARE(hw->items().size(), devices);

    std::atomic_bool done { false };
    std::atomic_int reads { 0 };
    QVector<int> partial; // the reader's until it is joined
    // No check that can return early may stand between here and the join: leaving the function
    // with the thread unjoined would end the program. The results are collected first and checked
    // afterwards.
    std::thread reader([&]() {
        while (!done) {
            const int n = hw->items().size();
            if (n != devices && partial.size() < 20)
                partial.append(n);
            ++reads;
        }
    });
    // Without this wait the 500 searches could be over before the reader starts, and nothing would
    // have run side by side.
    while (reads.load() == 0)
        QThread::yieldCurrentThread();
    bool listed = true;
    // The search stands before the && so that it still runs after a round has failed.
    for (int round = 0; round < 500; ++round)
        listed = hw->listDevices() && listed;
    done = true;
    reader.join();
    QVERIFY(listed);
    QVERIFY2(partial.isEmpty(), qPrintable(QStringLiteral("sizes seen: %1").arg([&partial]() {
                 QStringList sizes;
                 for (int n : qAsConst(partial))
                     sizes << QString::number(n);
                 return sizes.join(QLatin1Char(' '));
             }())));
    QCOMPARE(hw->items().size(), devices);
}

// One transport goes through three stages in order: with no port, open fails without a message; a
// listed port is not chosen without a preferred name; a preferred port that does not exist fails
// when it is opened.
void TestDeviceTransports::serialOpenFailures()
{
    QVector<SerialPortEntry> ports;
    // Captured by reference, so that a port added to the list later is found by the next search.
    VorxHardwareSerial hw([&ports]() { return ports; });
    QVERIFY(!hw.open(QIODevice::ReadWrite));
    QVERIFY(hw.lastError().isEmpty());
    SerialPortEntry e;
    e.portName = QStringLiteral("/nonexistent/port");
    e.manufacturer = QStringLiteral("FTDI");
    ports = { e };
    QVERIFY(!hw.open(QIODevice::ReadWrite));
    QCOMPARE(hw.lastError(), QStringLiteral("Preffered port not selected"));
    hw.setPrefferedName(e.portName);
    QVERIFY(!hw.open(QIODevice::ReadWrite));
    QVERIFY(hw.lastError().startsWith(QStringLiteral("Failed to open port /nonexistent/port, error: ")));
}

// Runs the third generation driver over a pseudo-terminal with the simulated device at the far
// end. Peer, transport and driver are declared in this order so that the driver is destroyed
// before the transport it uses, and the transport before the peer.
void TestDeviceTransports::serialThirdGenerationOverPty()
{
    auto sim = std::make_shared<DeviceSimulator>(Gen::Gen3);
    sim->compressed = true;
    PtyPeer peer(sim);
    QVERIFY(peer.isValid());
    SerialPortEntry e;
    e.portName = peer.slavePath();
    e.description = QStringLiteral("Vorx Camera");
    e.serialNumber = QStringLiteral("PTY1");
    VorxHardwareSerial hw([e]() { return QVector<SerialPortEntry> { e }; });
    hw.setTimeout(500);
    hw.setPrefferedName(peer.slavePath());
    QVERIFY2(hw.open(QIODevice::ReadWrite), qPrintable(hw.lastError()));
    QCOMPARE(hw.serial(), QStringLiteral("PTY1"));
    VorxLumetra3 driver;
    // Without processing, the picture's bytes can be compared with the simulator's own pixel
    // values.
    driver.setProcessImage(false);
    QVERIFY(driver.open(&hw));
    QCOMPARE(driver.type(), DeviceType::TOBBIN);
    QVERIFY(driver.writeParams({ { "gain", 99 } }));
    QTRY_VERIFY_WITH_TIMEOUT(sim->lastWriteChecksumOk, 30000);
    QList<QByteArray> images;
    bool compressed = false;
    QVERIFY(driver.getImage(images, compressed, -1, false));
    QVERIFY(compressed);
    // The picture travelled compressed but is handed out unpacked: 200 bytes, the last at index
    // 199.
    QCOMPARE(images.first().size(), 200);
    QCOMPARE(quint8(images.first().at(199)), DeviceSimulator::imagePixel(199));
    // Fetches the values from the device again, so the 99 has made the round trip.
    QVERIFY(driver.readParams());
    QCOMPARE(driver.findParam("gain")->value().toInt(), 99);
}

// A read waits for its whole count until the timeout, then hands over what has come: 5 of 12 bytes
// after at least 300 ms.
void TestDeviceTransports::serialShortReadAndStop()
{
    PtyPeer peer;
    QVERIFY(peer.isValid());
    SerialPortEntry e;
    e.portName = peer.slavePath();
    e.manufacturer = QStringLiteral("FTDI");
    VorxHardwareSerial hw([e]() { return QVector<SerialPortEntry> { e }; });
    hw.setTimeout(300);
    hw.setPrefferedName(peer.slavePath());
    QVERIFY(hw.open(QIODevice::ReadWrite));
    peer.writeRaw("12345");
    char buf[12];
    QElapsedTimer t;
    t.start();
    QCOMPARE(hw.read(buf, 12), qint64(5));
    QVERIFY(t.elapsed() >= 300);

    // A stop from another thread ends a waiting read with 0.
    std::thread stopper([&hw]() {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        hw.stop();
    });
    // The 5000 ms timeout lies far beyond the stop at about 100 ms, so a return within 3000 ms
    // comes from the stop. The two bytes sent are not delivered: the stopped read gives 0, not 2.
    hw.setTimeout(5000);
    peer.writeRaw("ab");
    t.restart();
    QCOMPARE(hw.read(buf, 12), qint64(0));
    QVERIFY(t.elapsed() < 3000);
    stopper.join();
}

void TestDeviceTransports::emulatorTransport()
{
    VorxHardwareEmulator hw;
    QVERIFY(hw.listDevices());
    QCOMPARE(hw.items().size(), 1);
    QCOMPARE(hw.items().first().serial, VorxHardwareEmulator::chipIdentifier);
    QVERIFY(hw.open(QIODevice::ReadWrite));
    QCOMPARE(hw.write(QByteArray::fromHex("C00000C0")), qint64(4));
    char buf[12];
    // Asking for less than the whole answer gives 0 and leaves the answer in place for the full
    // read that follows.
    QCOMPARE(hw.read(buf, 11), qint64(0));
    QCOMPARE(hw.read(buf, 12), qint64(12));
    // Three bytes, eight letters and a closing byte make 12. The closing 0x19 is the XOR of the
    // eleven before it: 45 00 45 cancel out, and the letters give 0x19.
    QCOMPARE(QByteArray(buf, 12),
             QByteArray::fromHex("450045") + QByteArray("emulator") + QByteArray("\x19"));
}

void TestDeviceTransports::noiseValues_data()
{
    QTest::addColumn<double>("g");
    QTest::addColumn<int>("value");
    QTest::newRow("mean") << 0.0 << 10;
    QTest::newRow("just under 20") << 1.9 << 19;
    QTest::newRow("capped") << 2.5 << 20;
    QTest::newRow("truncated to 0 from below") << -2.1 << 0;
    QTest::newRow("-2 wraps to 254, capped") << -2.5 << 20;
    QTest::newRow("far below") << -6.0 << 20;
}

void TestDeviceTransports::noiseValues()
{
    QFETCH(double, g);
    QFETCH(int, value);
    QCOMPARE(int(DeviceNoiseTable::value(g)), value);
}

namespace {
// Makes the inherited makeScan public for the tests below.
struct ScanningEmulator : VorxEmulator
{
    using VorxEmulator::makeScan;
};
} // namespace

// A second emulator does not start the noise over: its background carries on in the one table.
void TestDeviceTransports::emulatorsShareOneNoiseTable()
{
    ScanningEmulator first;
    ScanningEmulator second;
    DeviceNoiseTable &table = VorxEmulator::noiseTable();
    QList<QByteArray> images;
    bool compressed = true;
    QVERIFY(first.makeScan(images, compressed, 0, false));
    QVERIFY(!compressed);
    // Taken between the two scans: the second scan's noise must begin at this entry.
    const int cursor = table.cursor();
    QVERIFY(second.makeScan(images, compressed, 0, false));
    QCOMPARE(images.size(), 1);
    // The first row lies outside the ring: pure noise, the table's next values in order.
    const QByteArray row = images.first().left(VorxEmulator::width);
    QCOMPARE(row.size(), VorxEmulator::width);
    // The index wraps at the table's end: with the cursor on the last entry, pixel 1 is entry 0.
    for (int i = 0; i < row.size(); ++i)
        QCOMPARE(int(uchar(row.at(i))), int(table.at((cursor + i) % DeviceNoiseTable::size)));
    for (int i = 0; i < DeviceNoiseTable::size; ++i)
        QVERIFY(table.at(i) <= 20);
}

// The glow's newest row is the low bytes of the C library's generator, so a seed fixes it: the
// image shows the generation before the newest, whose last row (the ring's inner edge) is the
// 35th row the emulator drew (35 steps at construction, one more for the image).
void TestDeviceTransports::flameRowFromCLibraryGenerator()
{
    VorxEmulator::noiseTable(); // made before the seed: its draws do not count here
    std::srand(4321);
    std::vector<unsigned char> drawn;
    for (int i = 0; i < (VorxEmulator::flameHeight + 5) * VorxEmulator::flameWidth; ++i)
        drawn.push_back(static_cast<unsigned char>(std::rand() & 0xFF));
    // The same seed makes the emulator draw the numbers just recorded. Another call of rand before
    // the emulator has drawn its rows would shift them.
    std::srand(4321);
    ScanningEmulator emulator;
    QList<QByteArray> images;
    bool compressed = true;
    QVERIFY(emulator.makeScan(images, compressed, 0, false));
    QCOMPARE(images.size(), 1);
    const QByteArray &image = images.first();
    // The 35th row has index 34, which is flameHeight + 4.
    const size_t rowStart = static_cast<size_t>((VorxEmulator::flameHeight + 4) * VorxEmulator::flameWidth);
    int checked = 0;
    for (int y = 0; y < VorxEmulator::height; ++y) {
        for (int x = 0; x < VorxEmulator::width; ++x) {
            // An entry is row * flameWidth + column in the glow, or 0xFFFF outside the ring. The
            // division selects the last row and the remainder gives the column to compare.
            const quint16 entry = emulator.ringEntry(x, y);
            if (entry == 0xFFFF || entry / VorxEmulator::flameWidth != VorxEmulator::flameHeight - 1)
                continue;
            const unsigned char expected = drawn[rowStart + entry % VorxEmulator::flameWidth];
            if (expected <= 29) // the background noise may show through a low value
                continue;
            QCOMPARE(int(uchar(image.at(y * VorxEmulator::width + x))), int(expected));
            ++checked;
        }
    }
    // The loop skips many pixels; this keeps the test from passing with few or none compared.
    QVERIFY(checked > 100);
}

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestDeviceTransports)
#include "tst_devicetransports.moc"
