/*
 * DeviceRig joins the layers so that bytes written through hw reach sim by way of api, and the
 * answers come back the same path. LogCapture stands apart and collects the device layer's log
 * lines while it exists.
 */
#pragma once

// Test fixture pieces: a simulated device behind a fake USB chip behind the real USB transport,
// and a capture of the device layer's log lines.

#include "deviceservices.h"
#include "devicesimulator.h"
#include "fakeftdiapi.h"
#include "vorxhardwareftdi.h"

#include <QMutex>
#include <QStringList>
#include <memory>

struct DeviceRig
{
    std::shared_ptr<FakeFtdiApi> api = std::make_shared<FakeFtdiApi>();
    std::shared_ptr<DeviceSimulator> sim;
    std::unique_ptr<VorxHardwareFTDI> hw;

    explicit DeviceRig(DeviceSimulator::Generation generation)
        : sim(std::make_shared<DeviceSimulator>(generation))
    {
        // The serial must equal the preferred name given to hw below, since the fake chip is
        // opened by serial.
        api->addChip("SIM0001", sim);
        hw = std::make_unique<VorxHardwareFTDI>(api);
        hw->setPrefferedName(QStringLiteral("SIM0001"));
    }
    bool open() { return hw->open(QIODevice::ReadWrite); }
};

class LogCapture
{
public:
    LogCapture()
    {
        // The sink holds this object's address, which is why the destructor replaces it.
        DeviceServices::setLogSink([this](const QString &line) {
            QMutexLocker lock(&m_mutex);
            m_lines.append(line);
        });
    }
    ~LogCapture() { DeviceServices::setLogSink(nullptr); }
    QStringList lines() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }
    bool contains(const QString &text) const
    {
        // Searches a copy, so m_mutex is not taken twice.
        const QStringList all = lines();
        for (const QString &l : all)
            if (l.contains(text))
                return true;
        return false;
    }
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_lines.clear();
    }

private:
    mutable QMutex m_mutex;
    QStringList m_lines;
};
