// Arbitrary text frames as the relay delivers them to our two peers: the remote transport (lists,
// answers, parameters) and the device-side peer (reads, writes, parameter changes, without a
// local device). Nothing may crash, hang or leak, and the transport's pending byte count stays
// within its bound.

#include "deviceservices.h"
#include "relayframe.h"
#include "remotedevicetuner.h"
#include "vorxhardwareweb.h"

#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>

namespace {

struct Peers
{
    VorxHardwareWeb transport;
    RemoteDeviceTuner tuner { nullptr };
};

Peers &peers()
{
    static Peers *p = nullptr;
    if (p)
        return *p;
    static int argc = 1;
    static char name[] = "fuzz_relaypeer";
    static char *argv[] = { name, nullptr };
    new QCoreApplication(argc, argv);
    DeviceServices::setLogSink([](const QString &) {});
    p = new Peers;
    return *p;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Peers &p = peers();
    const QString frame = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<int>(size));
    RelayFrame::decode(frame);
    QMetaObject::invokeMethod(&p.transport, "onTextMessageReceived", Qt::DirectConnection,
                              Q_ARG(QString, frame));
    QMetaObject::invokeMethod(&p.tuner, "onTextMessageReceived", Qt::DirectConnection, Q_ARG(QString, frame));
    if (p.transport.bytesAvailable() > VorxHardwareWeb::maxTransfer)
        std::abort();
    return 0;
}
