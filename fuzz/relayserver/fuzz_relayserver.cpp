// Arbitrary text frames from a device-side peer and a client peer of one account, sent to the
// real relay over WebSocket. The first byte picks the sender; the rest is the frame. After each
// frame the client asks for the device list, and the relay must still answer it.

#include "accountstore.h"
#include "fuzzharness.h"
#include "relayserver.h"
#include "servercore.h"
#include "serveroptions.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QWebSocket>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// Made once and kept for the whole process, so the relay, the account and both connections carry
// over from one input to the next. The core has to exist before the relay, which works on its
// accounts. The answer count only grows, so callers compare it with an earlier reading.
struct Rig
{
    QTemporaryDir dir;
    std::unique_ptr<ServerCore> core;
    std::unique_ptr<RelayServer> relay;
    std::unique_ptr<QWebSocket> device;
    std::unique_ptr<QWebSocket> client;
    int answers = 0;
};

// Polls by running this thread's event loop, since the sockets move data only there and a plain
// sleep would never see the condition change. A condition that already holds returns at once;
// after 10 seconds it gives up with false.
bool waitFor(const std::function<bool()> &condition)
{
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Returns only once the socket is connected. An empty device name leaves that item out of the
// address, which is how the client differs from the device.
std::unique_ptr<QWebSocket> connectPeer(Rig &rig, const QString &device)
{
    QUrl url(QStringLiteral("ws://127.0.0.1:%1/").arg(rig.relay->port()));
    QUrlQuery query;
    if (!device.isEmpty())
        query.addQueryItem(QStringLiteral("device"), device);
    // Name and password must match the account that rig() creates.
    const QString loginData = rig.core->accounts().cipher().encrypt(
        QStringLiteral("fuzz|||") + AccountStore::passwordDigest(QStringLiteral("fuzz-pass"))
        + QStringLiteral("|||lumetra"));
    // Encoded beforehand because QUrlQuery leaves characters such as a plus sign as they are.
    query.addQueryItem(QStringLiteral("logindata"), QString::fromLatin1(QUrl::toPercentEncoding(loginData)));
    url.setQuery(query);
    auto socket = std::make_unique<QWebSocket>();
    socket->open(url);
    if (!waitFor([&] { return socket->state() == QAbstractSocket::ConnectedState; }))
        std::abort();
    return socket;
}

Rig &rig()
{
    static Rig *r = nullptr;
    if (r)
        return *r;
    makeFuzzApplication<QCoreApplication>("fuzz_relayserver");
    r = new Rig;
    ServerOptions options;
    options.dataDir = r->dir.path();
    options.fastPasswordHash = true;
    options.createDemo = false;
    r->core = std::make_unique<ServerCore>(options);
    QString error;
    if (!r->core->open(&error)
        || r->core->accounts().createAccount(QStringLiteral("fuzz"), QStringLiteral("fuzz-pass")) <= 0)
        std::abort();
    r->relay = std::make_unique<RelayServer>(r->core->accounts());
    // Port 0 lets the system choose a free one; connectPeer() reads it back from the relay.
    if (r->relay->listen(QStringLiteral("127.0.0.1"), 0) <= 0)
        std::abort();
    return *r;
}

// Replaces a peer whose connection ended during an earlier input. Dropping the old client socket
// also drops its signal connection, so the counter is connected again with each new one.
void ensurePeers(Rig &r)
{
    if (!r.device || r.device->state() != QAbstractSocket::ConnectedState) {
        r.device = connectPeer(r, QStringLiteral("DEV"));
    }
    if (!r.client || r.client->state() != QAbstractSocket::ConnectedState) {
        r.client = connectPeer(r, QString());
        QObject::connect(r.client.get(), &QWebSocket::textMessageReceived, [&r](const QString &text) {
            if (text.startsWith(QLatin1String("{\"command\":\"list\"")))
                ++r.answers;
        });
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    Rig &r = rig();
    ensurePeers(r);
    const QString frame
        = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), static_cast<int>(size - 1));
    QWebSocket &sender = (data[0] & 1) ? *r.device : *r.client;
    sender.sendTextMessage(frame);
    // No events run between sending and this reading, so no answer can slip in uncounted.
    const int before = r.answers;
    r.client->sendTextMessage(QStringLiteral("{\"command\":\"list\"}"));
    if (!waitFor([&] { return r.answers > before; }))
        std::abort();
    return 0;
}
