/*
 * Finds the configured fault, if there is one, for a method or download name. Faults come from two
 * tables, one filled in-process and one parsed from a JSON file, and each lookup first checks the
 * file's timestamp, so an edit takes effect without a restart. One mutex guards both tables, since
 * the HTTP workers look faults up concurrently.
 */
#include "faultinjector.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

void FaultInjector::setFault(const QString &name, const Fault &fault)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_manual.insert(name, fault);
}

void FaultInjector::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_manual.clear();
}

Fault FaultInjector::faultFor(const QString &name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    reloadFile();
    // In-process faults win as a whole: a manual "*" hides even an exact name from the file.
    for (const auto *table : { &m_manual, &m_fromFile }) {
        auto it = table->constFind(name);
        if (it != table->constEnd())
            return *it;
        it = table->constFind(QStringLiteral("*"));
        if (it != table->constEnd())
            return *it;
    }
    return {};
}

Fault FaultInjector::fromJson(const QJsonObject &object)
{
    Fault f;
    f.delayMs = qBound(0, object.value(QStringLiteral("delayMs")).toInt(), 600000);
    // Only a JSON number sets the optional, so an explicit 0 differs from a missing key.
    if (object.value(QStringLiteral("rpcError")).isDouble())
        f.rpcError = object.value(QStringLiteral("rpcError")).toInt();
    if (object.value(QStringLiteral("result")).isDouble())
        f.result = object.value(QStringLiteral("result")).toInt();
    if (object.contains(QStringLiteral("rawResult")))
        f.rawResult = object.value(QStringLiteral("rawResult"));
    if (object.value(QStringLiteral("httpStatus")).isDouble())
        f.httpStatus = qBound(100, object.value(QStringLiteral("httpStatus")).toInt(), 599);
    f.drop = object.value(QStringLiteral("drop")).toBool();
    if (object.value(QStringLiteral("truncateAt")).isDouble())
        f.truncateAt = qMax(0, object.value(QStringLiteral("truncateAt")).toInt());
    return f;
}

// Runs with m_mutex already held by faultFor(); std::mutex is not recursive, so this must not lock
// it again.
void FaultInjector::reloadFile()
{
    if (m_file.isEmpty())
        return;
    const QFileInfo info(m_file);
    if (!info.exists()) {
        m_fromFile.clear();
        // Forgetting the stamp makes a file that reappears be read again, even with its old
        // modification time.
        m_fileStamp = {};
        return;
    }
    if (info.lastModified() == m_fileStamp)
        return;
    m_fileStamp = info.lastModified();
    m_fromFile.clear();
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonObject root = QJsonDocument::fromJson(file.read(1 << 20)).object();
    for (auto it = root.begin(); it != root.end(); ++it)
        m_fromFile.insert(it.key(), fromJson(it.value().toObject()));
}
