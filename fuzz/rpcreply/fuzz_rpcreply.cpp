// Arbitrary bytes as the server's answer to the login request: the client's JSON-RPC message
// reader, then the login manager's handling of the answer (account data, options, settings).
// Whatever arrives, the login ends exactly once, and a message that is read writes out as a
// message of the same kind.

#include "appconfig.h"
#include "contentsource.h"
#include "contentsourcemanager.h"
#include "debuglogger.h"
#include "fuzzharness.h"
#include "loginmanager.h"
#include "qjsonrpcmessage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

struct Harness
{
    Harness()
    {
        app = makeFuzzApplication<QApplication>("fuzz_rpcreply");
        AppConfig::instance()->load(dir.filePath(QStringLiteral("config.ini")));
        // No server listens there: the set-up's own login is refused at once.
        AppConfig::instance()->setValue(QStringLiteral("server/address"),
                                        QStringLiteral("http://127.0.0.1:9/"));
        DebugLogger::instance()->setLogPath(dir.filePath(QStringLiteral("logs")));
        ContentSourceManager::init();
        login = std::make_unique<LoginManager>();
        QObject::connect(login.get(), &LoginManager::endlogin, [this](const QString &) { ++ended; });
        // The login manager makes its content source at the first login; that login ends before
        // any input, so no late answer of it is counted with one.
        login->doLogin(QStringLiteral("fuzz"), QStringLiteral("fuzz-pass"), false);
        source = login->contentSource();
        if (!source)
            std::abort();
        QElapsedTimer waited;
        waited.start();
        while (ended == 0 && waited.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (ended != 1)
            std::abort();
    }

    QTemporaryDir dir;
    // Never destroyed (see makeFuzzApplication).
    QApplication *app = nullptr;
    std::unique_ptr<LoginManager> login;
    ContentSource *source = nullptr;
    int ended = 0;
};

Harness &harness()
{
    static Harness h;
    return h;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Harness &h = harness();
    const QByteArray body(reinterpret_cast<const char *>(data), int(size));
    const QJsonRpcMessage message = QJsonRpcMessage::fromJson(body);
    message.id();
    message.method();
    message.params();
    message.errorCode();
    message.errorMessage();
    message.errorData();
    if (message.isValid() && QJsonRpcMessage::fromJson(message.toJson(false)).type() != message.type())
        std::abort();

    h.ended = 0;
    emit h.source->ready(message);
    if (h.ended != 1)
        std::abort();
    return 0;
}
