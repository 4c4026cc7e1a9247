// Arbitrary text frames as the relay delivers them to our two peers: the remote transport's link
// (lists, answers, parameters) and the device-side peer (reads, writes, parameter changes, without
// a local device). Each frame arrives through the peer's own socket signal, as from the relay.
// Nothing may crash, hang or leak, and every list frame reaches the transport's list handler.

#include "deviceservices.h"
#include "fuzzharness.h"
#include "relayframe.h"
#include "relaylink.h"
#include "remotedevicetuner.h"
#include "vorxhardwareweb.h"

#include <QCoreApplication>
#include <QWebSocket>
#include <cstdint>
#include <cstdlib>

namespace {

struct Peers
{
    int lists = 0;
    RelayLink link { VorxHardwareWeb::maxTransfer, [this](const QJsonObject &) { ++lists; } };
    QWebSocket *linkSocket = link.findChild<QWebSocket *>();
    RemoteDeviceTuner tuner { nullptr };
};

Peers &peers()
{
    static Peers *p = nullptr;
    if (p)
        return *p;
    makeFuzzApplication<QCoreApplication>("fuzz_relaypeer");
    DeviceServices::setLogSink([](const QString &) {});
    p = new Peers;
    if (!p->linkSocket)
        std::abort();
    return *p;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Peers &p = peers();
    const QString frame = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const QJsonObject decoded = RelayFrame::decode(frame);
    const int lists = p.lists;
    emit p.linkSocket->textMessageReceived(frame);
    if (decoded.value(QStringLiteral("command")).toString() == QLatin1String("list") && p.lists != lists + 1)
        std::abort();
    emit p.tuner.socket()->textMessageReceived(frame);
    return 0;
}
