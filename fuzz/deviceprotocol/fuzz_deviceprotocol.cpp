// Arbitrary bytes as the device's answers to every command of the three generations: open,
// parameter read and write, capture. Nothing may crash, hang or leak.

#include "deviceservices.h"
#include "scripthardware.h"
#include "vorxcommands.h"
#include "vorxlumetra.h"
#include "vorxlumetra2.h"
#include "vorxlumetra3.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Only the first input runs the body; later ones return at the flag. The temporary folder is
// static, so the settings path handed over stays valid for every later input.
void setUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    DeviceServices::setLogSink([](const QString &) {});
    static QTemporaryDir dir;
    DeviceServices::setSettingsFile(dir.filePath(QStringLiteral("device.ini")));
}

// Gives the same bytes straight to each command's parser, with no driver or hardware between. Each
// one sees only a prefix cut to its own response size, and the length passed is what is really
// there: for a response size of 8, a 3-byte input is parsed as 3 bytes.
void parseAll(const QByteArray &bytes)
{
    std::vector<std::unique_ptr<VorxCommand>> commands;
    commands.emplace_back(new GetImageSizeCommand);
    commands.emplace_back(new GetDeviceStateCommand);
    commands.emplace_back(new GetDeviceState2Command);
    commands.emplace_back(new GetProtocolVersionCommand);
    commands.emplace_back(new GetFirmwareCommand);
    commands.emplace_back(new GetSerialNumber2Command);
    commands.emplace_back(new GetEnvironmentCommand);
    commands.emplace_back(new GetCoilVoltageCommand);
    for (auto &c : commands) {
        // A fresh copy for each command, because the parser gets a writable pointer and must not
        // change what the next one reads.
        QByteArray copy = bytes.left(static_cast<int>(c->getResponseSize()));
        if (copy.isEmpty())
            continue;
        c->parseResponse(reinterpret_cast<unsigned char *>(copy.data()), static_cast<unsigned>(copy.size()));
        c->debugPrint();
    }
}

void driveDriver(VorxDevice &driver, ScriptHardware &hw)
{
    if (!driver.open(&hw))
        return;
    driver.readParams();
    QVariantMap values;
    // One more than the value just read, so the write asks for a change; a value that is no number
    // reads as 0 and is written as 1.
    for (const DeviceParameter *p : driver.parameters())
        values.insert(p->name(), p->value().toInt() + 1);
    driver.writeParams(values);
    driver.setFan(true);
    QList<QByteArray> images;
    bool compressed = false;
    driver.getImage(images, compressed, 3, false);
    driver.getImage(images, compressed, -1, true);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUp();
    if (size < 1)
        return 0;
    const QByteArray script(reinterpret_cast<const char *>(data + 1), static_cast<int>(size - 1));
    ScriptHardware hw(script);
    hw.open(QIODevice::ReadWrite);
    // The remainder picks the target: 6 gives 2, the third driver, and 7 gives 3, the bare
    // parsers.
    switch (data[0] % 4) {
    case 0: {
        VorxLumetra driver;
        driver.setCameraOnDelay(0);
        driveDriver(driver, hw);
        break;
    }
    case 1: {
        VorxLumetra2 driver;
        driver.setCameraOnDelay(0);
        driveDriver(driver, hw);
        break;
    }
    case 2: {
        VorxLumetra3 driver;
        driveDriver(driver, hw);
        break;
    }
    default:
        parseAll(script);
        break;
    }
    return 0;
}
