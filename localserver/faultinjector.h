#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <mutex>
#include <optional>

// What a test asks the server to do wrong for one method or download: answer late, answer with
// a JSON-RPC error, an HTTP status or another business code, drop the connection, or cut a
// download short.
struct Fault
{
    int delayMs = 0;
    std::optional<int> rpcError; // JSON-RPC error code instead of the answer
    std::optional<int> result; // business code instead of the answer ("errorcode" or number)
    // The whole "result" instead of the answer, whatever it holds (a peer that breaks the
    // method's convention).
    std::optional<QJsonValue> rawResult;
    std::optional<int> httpStatus; // HTTP status with the answer
    bool drop = false; // close the connection without an answer
    // Downloads only: announce the whole length but close after this many body bytes.
    std::optional<int> truncateAt;
};

// Off unless configured: by setFault() in-process, or by a "faults.json" file in the data folder
// ({"exp_calcExp": {"delayMs": 70000}, "*": {...}}), reread whenever it changes.
class FaultInjector
{
public:
    void setFile(const QString &path) { m_file = path; }
    void setFault(const QString &name, const Fault &fault);
    void clear();
    // The fault for a method name or a download ("expget", "expreport", "news", "update", "share").
    Fault faultFor(const QString &name);

    static Fault fromJson(const QJsonObject &object);

private:
    void reloadFile();

    std::mutex m_mutex;
    QString m_file;
    QDateTime m_fileStamp;
    QHash<QString, Fault> m_manual;
    QHash<QString, Fault> m_fromFile;
};
