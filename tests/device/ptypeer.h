#pragma once

// The far end of a pseudo-terminal: the serial transport opens the slave side as its port, and
// this thread answers on the master side, either with a DeviceSimulator or with bytes the test
// writes itself.

#include "devicesimulator.h"

#include <QString>
#include <QThread>
#include <atomic>
#include <memory>

class PtyPeer : public QThread
{
public:
    explicit PtyPeer(std::shared_ptr<DeviceSimulator> device = nullptr);
    ~PtyPeer() override;

    bool isValid() const { return m_master >= 0; }
    QString slavePath() const { return m_slavePath; }
    void writeRaw(const QByteArray &bytes);
    QByteArray received() const;

protected:
    void run() override;

private:
    int m_master = -1;
    int m_slaveKeeper = -1;
    QString m_slavePath;
    std::shared_ptr<DeviceSimulator> m_device;
    std::atomic_bool m_quit { false };
    mutable QMutex m_mutex;
    QByteArray m_received;
};
