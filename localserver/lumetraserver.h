#pragma once

#include "serveroptions.h"

#include <QObject>

#include <memory>

class HttpFrontend;
class RelayServer;
class RpcDispatcher;
class ServerCore;
class CardMethods;
class ExpListMethods;
class CaptureMethods;

// The whole stand-in server: store, JSON-RPC methods, HTTP side and relay. Lives in a thread
// with a Qt event loop (the relay needs one); HTTP requests are served by their own threads.
class LumetraServer : public QObject
{
    Q_OBJECT

public:
    explicit LumetraServer(const ServerOptions &options, QObject *parent = nullptr);
    ~LumetraServer() override;

    bool start(QString *error);
    void stop();

    int httpPort() const;
    int relayPort() const;
    ServerCore &core() { return *m_core; }
    // The JSON-RPC methods, for callers that hand over bodies without HTTP (the fuzzer).
    RpcDispatcher &dispatcher() { return *m_dispatcher; }

    // Set on first start when the demo account was created.
    QString demoLogin() const { return m_demoLogin; }
    QString demoPassword() const { return m_demoPassword; }
    // The file that holds the demo account's login and password; empty when none does.
    QString demoPasswordFile() const { return m_demoPasswordFile; }

private:
    std::unique_ptr<ServerCore> m_core;
    std::unique_ptr<RpcDispatcher> m_dispatcher;
    std::unique_ptr<CardMethods> m_cards;
    std::unique_ptr<ExpListMethods> m_expLists;
    std::unique_ptr<CaptureMethods> m_capture;
    std::unique_ptr<HttpFrontend> m_http;
    RelayServer *m_relay = nullptr;
    QString m_demoLogin;
    QString m_demoPassword;
    QString m_demoPasswordFile;
};
