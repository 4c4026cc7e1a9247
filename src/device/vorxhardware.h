#pragma once

// Base of every device transport: a sequential, unbuffered byte device with a device list, the
// device to open, a read time-out, a stop request and the identity of the opened device.
// A transport lives in the device thread; only stop() may be called from another thread (it ends a
// blocking read early), and items() hands out a copy taken under a lock so that windows on the GUI
// thread may read the list while the device thread refreshes it. A transport builds its new list
// aside and hands it over whole (setItems), so a reader sees the old list or the new one, never
// one half filled.

#include "vorxhardwareitem.h"

#include <QIODevice>
#include <QMutex>
#include <QVector>
#include <atomic>

class VorxHardware : public QIODevice
{
    Q_OBJECT

public:
    explicit VorxHardware(QObject *parent = nullptr);
    ~VorxHardware() override;

    bool isSequential() const override { return true; }
    bool open(OpenMode mode) override;
    void close() override;

    virtual QString getName() const = 0;
    virtual bool autoConnect() const = 0;
    virtual bool listDevices();
    virtual bool checkConnection() = 0;
    virtual bool setTimeout(unsigned int msecs);

    void setPrefferedName(const QString &name);
    QString prefferedName() const { return m_prefferedName; }
    QString lastError() const;
    QString serial() const { return m_serial; }
    QString chipID() const { return m_chipId; }
    void setChipID(const QString &chipId) { m_chipId = chipId; }
    QString icon() const { return m_icon; }
    QVector<VorxHardwareItem> items() const;
    unsigned int timeout() const { return m_timeout; }
    QString description() const { return m_description; }
    bool stopRequested() const { return m_stopRequest.load(); }

public slots:
    virtual void stop();

protected:
    qint64 writeData(const char *data, qint64 size) override;
    virtual bool internalOpenDevice() = 0;

    void setLastError(const QString &text);
    void appendItem(const VorxHardwareItem &item);
    void setItems(const QVector<VorxHardwareItem> &items);

    unsigned int m_timeout = 2000;
    QString m_description = QStringLiteral("Vorx Camera");
    std::atomic_bool m_stopRequest { false };
    QString m_prefferedName;
    QString m_serial;
    QString m_chipId;
    QString m_icon;

private:
    mutable QMutex m_mutex;
    QString m_lastError;
    QVector<VorxHardwareItem> m_items;
};
