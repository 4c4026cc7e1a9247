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
    if (m_core->options().createDemo)
        DemoAccount::ensure(*m_core, &m_demoLogin, &m_demoPassword);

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

    // Accounts, scans and downloads do not need the relay; a taken relay port is reported and the
    // rest keeps serving.
    m_relay = new RelayServer(m_core->accounts(), this);
    if (m_relay->listen(m_core->options().bindAddress, m_core->options().relayPort) < 0)
        qWarning("lumetra-server: cannot listen for the relay on %s:%d",
                 qPrintable(m_core->options().bindAddress), m_core->options().relayPort);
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
