#pragma once

// The object in the device thread: creates the transports, searches and probes devices, opens the
// driver that fits and runs the device loop (ticks, connection check, captures, parameter
// exchanges, reconnection).
//
// Threads: everything here runs in the device thread except the calls listed as "any thread".
// Requests from the GUI thread are plain values the loop picks up on its next turn (atomics, or
// the preferred pair and the pending parameters under a lock). Operations that must reach the
// driver or the transport are posted as jobs and run between two turns of the loop, never during
// a capture, a parameter exchange, a probe or the connection check. What the GUI may read of the
// driver comes from a snapshot copied after every change.

#include "devicesnapshot.h"
#include "ellipse.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <QVariantMap>
#include <QVector>
#include <atomic>
#include <functional>
#include <memory>

class VorxDevice;
class VorxHardware;

class DeviceWorker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        int scanFingerNumber READ scanFingerNumber WRITE setScanFingerNumber NOTIFY scanFingerNumberChanged)
    Q_PROPERTY(
        int seriesDelayTime READ seriesDelayTime WRITE setSeriesDelayTime NOTIFY seriesDelayTimeChanged)
    Q_PROPERTY(int serieCounter READ serieCounter WRITE setSerieCounter NOTIFY serieCounterChanged)
    Q_PROPERTY(int maxBadImages READ maxBadImages WRITE setMaxBadImages NOTIFY maxBadImagesChanged)

public:
    enum WorkMode
    {
        Idle = 0,
        SingleImage = 1,
        Series = 2,
        EndSeries = 3,
        ReadParams = 4,
        WriteParams = 5
    };
    Q_ENUM(WorkMode)

    using TransportFactory = std::function<QVector<VorxHardware *>()>;

    explicit DeviceWorker(QObject *parent = nullptr);
    ~DeviceWorker() override;

    // Before the loop starts: which transports to create (tests put simulated ones here).
    void setTransportFactory(TransportFactory factory) { m_factory = std::move(factory); }
    static QVector<VorxHardware *> defaultTransports();

    // Any thread.
    int scanFingerNumber() const { return m_scanFingerNumber; }
    int seriesDelayTime() const { return m_seriesDelayTime; }
    int serieCounter() const { return m_serieCounter; }
    int maxBadImages() const { return m_maxBadImages; }
    void setScanFingerNumber(int finger);
    void setSeriesDelayTime(int msecs);
    void setSerieCounter(int counter);
    void setMaxBadImages(int count);
    void setWorkMode(WorkMode mode);
    // Ends the series that runs or was asked for and has not ended yet; does nothing without one.
    // Each series is reported ended (endSerie) once: a series that reached its count and a stop
    // that meets it do not end it twice, and a request made right after the stop (a single
    // capture, another series) does not lose its end.
    void stopSeries();
    WorkMode workMode() const { return static_cast<WorkMode>(m_workMode.load()); }
    bool connected() const;
    DeviceSnapshot snapshot() const;
    QVector<VorxHardware *> availableHardware() const;
    void setSeriesMaxCaptures(int n);
    void setSeriesStartDelayTime(int msecs);
    void setPrefferedHardware(const QString &hardware, const QString &name);
    void stop();

    // Runs fn with the driver (or null) between two turns of the loop. post() returns at once;
    // callAsync() returns at once too and hands fn's result to done on context's thread later,
    // or fallback when the loop does not run or has not run fn within waitMs. done is never
    // called once context is gone.
    void post(std::function<void(VorxDevice *, VorxHardware *)> fn);
    template<typename T>
    void callAsync(std::function<T(VorxDevice *, VorxHardware *)> fn, T fallback, QObject *context,
                   std::function<void(T)> done, int waitMs = 30000);

    // Any thread, carried out in the loop; done runs on context's thread with the result and the
    // bytes the transport holds afterwards (0 and empty when the loop does not answer in time).
    struct DirectResult
    {
        qint64 written = 0;
        QByteArray bytes;
        qint64 available = 0;
    };
    using DirectDone = std::function<void(const DirectResult &)>;
    void writeDirect(const QByteArray &bytes, QObject *context, DirectDone done);
    void readDirect(int n, QObject *context, DirectDone done);
    void bytesAvailable(QObject *context, std::function<void(qint64)> done);
    void setBrightnessAndContrast(int brightness, int contrast);
    void setFan(bool on);
    void setImageProcessParameters(const QVariantMap &map);
    void startRemoteScan();

    // Device thread only.
    VorxDevice *device() const { return m_device; }

public slots:
    void run();
    void readParams();
    // False when the request was refused (the loop is not idle): nothing will be written.
    bool writeParams(const QVariantMap &params);
    void closeDevice();

signals:
    void scanFingerNumberChanged();
    void seriesDelayTimeChanged();
    // Carries the value: the loop may reset the counter before a queued receiver reads it.
    void serieCounterChanged(int serieCounter);
    void maxBadImagesChanged();
    void connectionChanged();
    void workModeChanged();
    void imageReceived(const QByteArrayList &images, const QDateTime &dt, bool customEllipse,
                       Ellipse *ellipse);
    void ticker(int counter);
    void endSerie();
    void paramsReceived();
    void paramsSent();
    void parametersChanged();
    void hardwareItemListChanged(const QString &hardwareName);
    void connecting(bool connecting);
    // The loop has made its transports: availableHardware() lists them from now on.
    void transportsCreated();

private:
    bool openDevice();
    bool probeDevice(VorxHardware *transport, const QString &openKey);
    void capture(bool series);
    void tick();
    void actOnMode();
    // Resets the series state and reports the end of count series.
    void reportSeriesEnds(int count);
    void processEventsAndSleep();
    void runJobs();
    void refreshSnapshot();
    // Ends the work of mode done: the mode becomes next unless a request has changed it meanwhile.
    void leaveMode(WorkMode done, WorkMode next);
    // The same without workModeChanged, which the caller emits after its report when this
    // returns true: the report's receivers find the loop idle, and still hear of it going idle
    // only after the report.
    bool switchModeQuietly(WorkMode done, WorkMode next);
    void connectRelays(); // with m_mutex held

    TransportFactory m_factory;
    QVector<VorxHardware *> m_transports;
    VorxDevice *m_device = nullptr;
    bool m_deviceReady = false; // the probe has finished: the GUI may see the driver
    VorxHardware *m_current = nullptr;

    std::atomic_int m_workMode { Idle };
    // Which series are still to end, changed together with the mode under the lock.
    QMutex m_seriesMutex;
    bool m_seriesOpen = false; // a series was asked for and neither stopped nor at its count
    int m_seriesEndsOwed = 0; // series stopped or at their count whose end is not reported yet
    std::atomic_int m_scanFingerNumber { -1 };
    std::atomic_int m_seriesDelayTime { 5000 };
    std::atomic_int m_serieCounter { 0 };
    std::atomic_int m_maxBadImages { 5 };
    std::atomic_int m_seriesMax { 0 };
    std::atomic<qint64> m_nextSeriesTime { 0 };
    std::atomic<qint64> m_seriesStartDelay { -1 };
    std::atomic_bool m_stopRequest { false };
    std::atomic_bool m_reopenRequest { false };
    std::atomic_bool m_running { false };
    // Asked for before the transports existed: the relay connects once they are made.
    bool m_remoteScanRequested = false; // under m_mutex
    std::atomic_int m_tickCounter { 0 };

    QElapsedTimer m_clock;
    qint64 m_loopTime = 0;
    qint64 m_lastSecond = 0;
    qint64 m_stepsDone = 0;
    bool m_recovery = false;
    int m_badCaptures = 0;
    QDateTime m_captureTime;

    mutable QMutex m_mutex; // preferred pair, pending values, jobs, snapshot, transports vector
    QString m_prefferedHardware;
    QString m_prefferedName;
    QVariantMap m_pending;
    QVector<std::function<void()>> m_jobs;
    DeviceSnapshot m_snapshot;
};

template<typename T>
void DeviceWorker::callAsync(std::function<T(VorxDevice *, VorxHardware *)> fn, T fallback, QObject *context,
                             std::function<void(T)> done, int waitMs)
{
    struct Shared
    {
        QMutex mutex;
        T value;
        bool delivered = false; // context's thread only
    };
    auto shared = std::make_shared<Shared>();
    shared->value = fallback;
    auto deliver = [shared, done]() {
        if (shared->delivered)
            return;
        shared->delivered = true;
        T value;
        {
            QMutexLocker lock(&shared->mutex);
            value = shared->value;
        }
        done(value);
    };
    QTimer::singleShot(waitMs, context, deliver);
    // The carrier's end in the device thread is the queued signal that brings the result; Qt
    // drops it when the context is gone by then.
    auto *carrier = new QObject;
    QObject::connect(carrier, &QObject::destroyed, context, deliver, Qt::QueuedConnection);
    {
        QMutexLocker lock(&m_mutex);
        if (m_running) {
            carrier->moveToThread(thread());
            // The job owns the carrier: run or dropped unrun, the carrier goes, and with it its
            // connection.
            std::shared_ptr<QObject> owner(carrier);
            m_jobs.append([this, fn, shared, owner]() mutable {
                const T value = fn(m_device, m_current);
                {
                    QMutexLocker l(&shared->mutex);
                    shared->value = value;
                }
                owner.reset();
            });
            return;
        }
    }
    delete carrier;
}
