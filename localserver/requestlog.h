#pragma once

#include <QJsonObject>
#include <QString>
#include <QVector>

#include <mutex>

// The JSON-RPC calls the server answered, with their parameters less the login data, so that
// tests can check exactly what a client sent. Kept in memory only.
class RequestLog
{
public:
    struct Entry
    {
        QString method;
        QJsonObject params;
    };

    void record(const QString &method, QJsonObject params)
    {
        params.remove(QStringLiteral("logindata"));
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.append({ method, params });
    }
    QVector<Entry> entries() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_entries;
    }
    // The calls of one method, oldest first.
    QVector<QJsonObject> calls(const QString &method) const
    {
        QVector<QJsonObject> out;
        for (const Entry &entry : entries()) {
            if (entry.method == method)
                out.append(entry.params);
        }
        return out;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.clear();
    }

private:
    mutable std::mutex m_mutex;
    QVector<Entry> m_entries;
};
