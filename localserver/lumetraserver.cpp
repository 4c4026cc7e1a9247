#include "lumetraserver.h"

#include "capturemethods.h"
#include "cardmethods.h"
#include "demoaccount.h"
#include "devicemethods.h"
#include "explistmethods.h"
#include "httpfrontend.h"
#include "labelmethods.h"
#include "relayserver.h"
#include "rpcdispatcher.h"
#include "servercore.h"
#include "usermethods.h"

#include <QDebug>

LumetraServer::LumetraServer(const ServerOptions &options, QObject *parent)
    : QObject(parent)
    , m_core(std::make_unique<ServerCore>(options))
    , m_dispatcher(std::make_unique<RpcDispatcher>(*m_core))
    , m_cards(std::make_unique<CardMethods>(*m_core))
    , m_expLists(std::make_unique<ExpListMethods>(*m_core))
    , m_capture(std::make_unique<CaptureMethods>(*m_core))
{
    UserMethods::registerWith(*m_dispatcher, *m_core);
    LabelMethods::registerWith(*m_dispatcher, *m_core);
    DeviceMethods::registerWith(*m_dispatcher, *m_core);
    m_cards->registerWith(*m_dispatcher);
    m_expLists->registerWith(*m_dispatcher);
    m_capture->registerWith(*m_dispatcher);
}

LumetraServer::~LumetraServer()
{
    stop();
}

bool LumetraServer::start(QString *error)
{
    if (!m_core->open(error))
        return false;
    QString demoError;
    if (m_core->options().createDemo) {
        // The server serves without it; the next start tries again.
        DemoAccount::ensure(*m_core, &m_demoLogin, &m_demoPassword, &demoError);
        if (!demoError.isEmpty())
            qWarning().noquote() << QStringLiteral("lumetra-server: %1").arg(demoError);
    }
    if (!m_demoLogin.isEmpty()) {
        if (demoError.isEmpty())
            m_demoPasswordFile = DemoAccount::passwordFile(m_core->options().dataDir);
    } else {
        // A demo account made by an earlier start: its password is where the file says, or the
        // owner learns here that it is not.
        QString problem;
        m_demoPasswordFile = DemoAccount::savedPasswordFile(*m_core, &problem);
        if (!problem.isEmpty())
            qWarning().noquote() << QStringLiteral("lumetra-server: %1").arg(problem);
    }

    m_http = std::make_unique<HttpFrontend>(*m_core, *m_dispatcher);
    const int httpPort = m_http->start(m_core->options().bindAddress, m_core->options().httpPort);
    if (httpPort < 0) {
        *error = QStringLiteral("cannot listen for HTTP on %1:%2")
                     .arg(m_core->options().bindAddress)
                     .arg(m_core->options().httpPort);
        m_http.reset();
        return false;
    }
    m_core->setHttpPort(httpPort);

    // The programs learn the relay's port from the server that runs (relayPort(), the file beside
    // the lock): a wanted port another program holds gives way to a free one, so the programs'
    // login data never go to that other program. Accounts, scans and downloads do not need the
    // relay; a server that cannot open one at all says so and the rest keeps serving.
    m_relay = new RelayServer(m_core->accounts(), this);
    const QString &address = m_core->options().bindAddress;
    const int wanted = m_core->options().relayPort;
    int relayPort = m_relay->listen(address, wanted);
    if (relayPort < 0 && wanted != 0) {
        relayPort = m_relay->listen(address, 0);
        if (relayPort >= 0)
            qWarning(
                "lumetra-server: the relay port %d is in use by another program; the relay listens on %d",
                wanted, relayPort);
    }
    if (relayPort < 0)
        qWarning("lumetra-server: cannot listen for the relay on %s (port %d nor a free one): this server "
                 "runs without a relay",
                 qPrintable(address), wanted);
    return true;
}

void LumetraServer::stop()
{
    // The relay stores nothing and closes at once; the HTTP side may still finish a request.
    if (m_relay) {
        m_relay->close();
        delete m_relay;
        m_relay = nullptr;
    }
    if (m_http) {
        m_http->stop();
        m_http.reset();
    }
}

int LumetraServer::httpPort() const
{
    return m_core->httpPort();
}

int LumetraServer::relayPort() const
{
    return m_relay ? m_relay->port() : -1;
}
