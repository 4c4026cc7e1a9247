/*
 * Sets up the server's shared objects and runs the record queries its methods have in common. The
 * constructor picks the calculation engine and creates the account store; open() must then make
 * the data folder and open the database before a query can run. The queries take the database's
 * recursive mutex themselves, so a caller that already holds it may call them too. Calibrations
 * are added as new rows, and calibrationFor() reads back the latest one for a chip.
 */
#include "servercore.h"

#include "fallbackscanengine.h"
#ifdef LUMETRA_SERVER_BATCH
#include "batchscanengine.h"
#endif

#include <QDateTime>
#include <QDir>
#include <QJsonObject>

#include <cmath>

ServerCore::ServerCore(const ServerOptions &options)
    : m_options(options)
{
#ifdef LUMETRA_SERVER_BATCH
    m_engine = std::make_unique<BatchScanEngine>();
#else
    m_engine = std::make_unique<FallbackScanEngine>();
#endif
    // m_db is declared before m_accounts, so it exists before the account store does and is
    // destroyed after it.
    m_accounts = std::make_unique<AccountStore>(
        m_db, options.cipherKey ? options.cipherKey : LoginCipher::kDefaultKey, options.fastPasswordHash);
}

bool ServerCore::open(QString *error)
{
    QDir dir(m_options.dataDir);
    if (!dir.mkpath(QStringLiteral("."))) {
        *error = QStringLiteral("cannot create the data folder %1").arg(m_options.dataDir);
        return false;
    }
    m_faults.setFile(dir.filePath(QStringLiteral("faults.json")));
    return m_db.open(dir.filePath(QStringLiteral("server.sqlite")), error);
}

QString ServerCore::baseUrl() const
{
    QString host = m_options.publicHost.isEmpty() ? m_options.bindAddress : m_options.publicHost;
    // An IPv6 address stands in brackets in a URL, or its colons read as the port's.
    if (host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('[')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    return QStringLiteral("http://%1:%2").arg(host).arg(m_httpPort.load());
}

// The statement is declared after the lock, so it is destroyed while the lock is still held.
// Another account's card gives false, just like an id that does not exist.
bool ServerCore::ownsCard(qint64 account, qint64 cardId)
{
    std::lock_guard<std::recursive_mutex> lock(m_db.mutex());
    auto st = m_db.prepare("SELECT 1 FROM cards WHERE id = ? AND account = ?");
    st->bind(1, cardId).bind(2, account);
    return st->next();
}

bool ServerCore::ownsLabel(qint64 account, qint64 labelId, bool isexp)
{
    std::lock_guard<std::recursive_mutex> lock(m_db.mutex());
    auto st = m_db.prepare("SELECT 1 FROM labels WHERE id = ? AND account = ? AND isexp = ?");
    st->bind(1, labelId).bind(2, account).bind(3, isexp ? 1 : 0);
    return st->next();
}

bool ServerCore::ownsScan(qint64 account, qint64 scanId)
{
    std::lock_guard<std::recursive_mutex> lock(m_db.mutex());
    auto st = m_db.prepare("SELECT 1 FROM scans WHERE id = ? AND account = ?");
    st->bind(1, scanId).bind(2, account);
    return st->next();
}

ScanCalibration ServerCore::calibrationFor(const QString &chipId, const QString &deviceType, bool *read)
{
    ScanCalibration calibration;
    calibration.deviceType = deviceType;
    std::lock_guard<std::recursive_mutex> lock(m_db.mutex());
    // The id settles ties between calibrations stamped in the same second: the higher one wins.
    auto st = m_db.prepare("SELECT calvalue, multiplier, devicetype, testobjectarea FROM calibrations "
                           "WHERE chipid = ? ORDER BY stamp DESC, id DESC LIMIT 1");
    st->bind(1, chipId);
    // No row and a failed read both give false here, so ok() is asked afterwards to tell them
    // apart.
    if (st->next()) {
        calibration.midIntensity = st->real(0);
        calibration.energyMultiplier = st->real(1);
        calibration.deviceType = st->text(2);
        calibration.testObjectArea = st->real(3);
    }
    *read = st->ok();
    return calibration;
}

void ServerCore::touchDevice(const QString &chipId, int expDelta, int scanDelta, bool started,
                             bool calibrated)
{
    if (chipId.isEmpty())
        return;
    const qint64 t = now();
    std::lock_guard<std::recursive_mutex> lock(m_db.mutex());
    // A known chip keeps its row and its firststart; a new one gets a row here, without which the
    // UPDATE below would match nothing.
    auto insert = m_db.prepare("INSERT OR IGNORE INTO devices(chipid, firststart) VALUES(?, ?)");
    insert->bind(1, chipId).bind(2, t).exec();
    // The flags choose between the new time and the column's own value: with started false,
    // laststart stays as it is.
    auto st = m_db.prepare("UPDATE devices SET expcount = expcount + ?, scancount = scancount + ?, "
                           "laststart = CASE WHEN ? THEN ? ELSE laststart END, "
                           "lastcalibration = CASE WHEN ? THEN ? ELSE lastcalibration END WHERE chipid = ?");
    st->bind(1, expDelta)
        .bind(2, scanDelta)
        .bind(3, started ? 1 : 0)
        .bind(4, t)
        .bind(5, calibrated ? 1 : 0)
        .bind(6, t)
        .bind(7, chipId);
    st->exec();
}

qint64 ServerCore::now()
{
    return QDateTime::currentSecsSinceEpoch();
}

int ServerCore::storeCalibration(const QJsonObject &values)
{
    auto number = [&](const char *key, double *out) {
        const QJsonValue v = values.value(QLatin1String(key));
        bool ok = v.isDouble();
        *out = ok ? v.toDouble() : v.toString().trimmed().toDouble(&ok);
        return ok && std::isfinite(*out);
    };
    const QString chipId = values.value(QStringLiteral("chipid")).toString().trimmed();
    const QString deviceType = values.value(QStringLiteral("devicetype")).toString().trimmed();
    double calvalue = 0, multiplier = 0, area = 0;
    // An empty deviceType is accepted. Bad input here and a failed insert below both answer 5.
    if (chipId.isEmpty() || !number("calvalue", &calvalue) || !number("multiplier", &multiplier)
        || !number("testobjectarea", &area))
        return 5;
    {
        std::lock_guard<std::recursive_mutex> lock(m_db.mutex());
        auto st = m_db.prepare(
            "INSERT INTO calibrations(chipid, calvalue, multiplier, devicetype, testobjectarea, "
            "stamp) VALUES(?, ?, ?, ?, ?, ?)");
        st->bind(1, chipId)
            .bind(2, calvalue)
            .bind(3, multiplier)
            .bind(4, deviceType)
            .bind(5, area)
            .bind(6, now());
        if (!st->exec())
            return 5;
    }
    // Reached once the row is stored, so a refused calibration does not move lastcalibration. The
    // zero deltas leave the counters alone.
    touchDevice(chipId, 0, 0, false, true);
    return 0;
}
