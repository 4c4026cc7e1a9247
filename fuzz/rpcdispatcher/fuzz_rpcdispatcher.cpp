// Arbitrary request bodies into the stand-in's JSON-RPC dispatcher, and arbitrary parameters
// into every one of its methods with a valid login, so that each handler sees outside values.
// Input: byte 0 picks the method, byte 1 holds flags (bit 0: raw body, bit 1: no login data),
// the rest is the body (raw) or the params object.

#include "accountstore.h"
#include "fuzzharness.h"
#include "jsonguard.h"
#include "logincipher.h"
#include "lumetraserver.h"
#include "rpcdispatcher.h"
#include "servercore.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

struct Harness
{
    Harness()
    {
        app = makeFuzzApplication<QCoreApplication>("fuzz_rpcdispatcher");
        ServerOptions options;
        options.dataDir = dir.path();
        options.httpPort = 0;
        options.relayPort = 0;
        options.createDemo = false;
        options.fastPasswordHash = true;
        options.keepAliveSeconds = 1;
        server = std::make_unique<LumetraServer>(options);
        QString error;
        if (!server->start(&error))
            std::abort();
        AccountStore &accounts = server->core().accounts();
        if (accounts.createAccount(QStringLiteral("alice"), QStringLiteral("alice-pass"),
                                   { { QStringLiteral("fname"), QStringLiteral("Alice") } })
                <= 0
            || accounts.createAccount(QStringLiteral("bob"), QStringLiteral("bob-pass")) <= 0)
            std::abort();
        loginData = accounts.cipher().encrypt(QStringLiteral("alice|||")
                                              + AccountStore::passwordDigest(QStringLiteral("alice-pass"))
                                              + QStringLiteral("|||lumetra"));
        methods = server->dispatcher().methods();
    }

    QTemporaryDir dir;
    // Never destroyed (see makeFuzzApplication).
    QCoreApplication *app = nullptr;
    std::unique_ptr<LumetraServer> server;
    QString loginData;
    QStringList methods;
};

Harness &harness()
{
    static Harness h;
    return h;
}

void checkAnswer(const QByteArray &answer)
{
    // Whatever came in, the answer is one JSON-RPC object with either a result or an error.
    const QJsonObject reply = QJsonDocument::fromJson(answer).object();
    if (reply.value(QStringLiteral("jsonrpc")).toString() != QLatin1String("2.0"))
        std::abort();
    if (reply.contains(QStringLiteral("result")) == reply.contains(QStringLiteral("error")))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Harness &h = harness();
    if (size < 2)
        return 0;
    const QString method = h.methods.at(int(data[0]) % h.methods.size());
    const uint8_t flags = data[1];
    const QByteArray rest(reinterpret_cast<const char *>(data + 2), int(size - 2));
    RpcDispatcher &dispatcher = h.server->dispatcher();

    if (flags & 1) {
        checkAnswer(dispatcher.handle(rest).body);
        return 0;
    }
    QJsonObject params = JsonGuard::parse(rest).object();
    if (!(flags & 2))
        params.insert(QStringLiteral("logindata"), h.loginData);
    const QJsonObject request { { QStringLiteral("jsonrpc"), QStringLiteral("2.0") },
                                { QStringLiteral("id"), 1 },
                                { QStringLiteral("method"), method },
                                { QStringLiteral("params"), params } };
    checkAnswer(dispatcher.handle(QJsonDocument(request).toJson(QJsonDocument::Compact)).body);
    return 0;
}
