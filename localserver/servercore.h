#pragma once

#include "accountstore.h"
#include "faultinjector.h"
#include "requestlog.h"
#include "scanengine.h"
#include "serverdatabase.h"
#include "serveroptions.h"

#include <QString>

#include <atomic>
#include <memory>

// What every part of the server shares: options, the store, accounts, the calculation engine
// and the fault knob; plus the record checks every method needs.
class ServerCore
{
public:
    explicit ServerCore(const ServerOptions &options);

    bool open(QString *error);

    const ServerOptions &options() const { return m_options; }
    ServerDatabase &db() { return m_db; }
    AccountStore &accounts() { return *m_accounts; }
    FaultInjector &faults() { return m_faults; }
    RequestLog &requests() { return m_requests; }
    ScanEngine &engine() { return *m_engine; }
    void setEngine(std::unique_ptr<ScanEngine> engine) { m_engine = std::move(engine); }

    // "http://host:port" of the HTTP side, once it listens.
    QString baseUrl() const;
    void setHttpPort(int port) { m_httpPort = port; }
    int httpPort() const { return m_httpPort; }

    // The account that owns a record, 0 when it does not exist. The database lock is taken.
    bool ownsCard(qint64 account, qint64 cardId);
    bool ownsLabel(qint64 account, qint64 labelId, bool isexp);
    bool ownsScan(qint64 account, qint64 scanId);

    // The chip's latest calibration, or the defaults where it has none; `read` false when the
    // store could not be read (the defaults then stand for what is unknown, not for none).
    ScanCalibration calibrationFor(const QString &chipId, const QString &deviceType, bool *read);
    // Device statistics: marks the chip as seen and adds to its counters.
    void touchDevice(const QString &chipId, int expDelta, int scanDelta, bool started, bool calibrated);

    // Stores a calibration result (all values JSON strings, as the client sends them); 0 or 5.
    int storeCalibration(const QJsonObject &values);

    static qint64 now();

private:
    ServerOptions m_options;
    ServerDatabase m_db;
    std::unique_ptr<AccountStore> m_accounts;
    std::unique_ptr<ScanEngine> m_engine;
    FaultInjector m_faults;
    RequestLog m_requests;
    std::atomic<int> m_httpPort { 0 };
};
