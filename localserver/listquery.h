#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QVector>

// Filters, order and paging shared by the list methods. Records are the JSON objects the client
// receives; keys starting with "_" are helpers for sorting and filtering and never leave.
class ListQuery
{
public:
    // The kinds a "typefilter" admits; empty = every kind.
    static QSet<int> kinds(qint64 typefilter);
    // The labels a label filter admits; empty = every label.
    static QSet<qint64> labels(const QString &filter);
    // Whether a start time (UTC seconds) passes a "ymdfilter" ("" passes everything). A filter
    // that does not parse throws RpcError.
    static bool matchesDay(const QString &filter, qint64 dt);

    // Sorts by "field|direction" when the field is one the caller allows (mapped to a record key),
    // else by the default key; ties are broken by id.
    static void sort(QVector<QJsonObject> *records, const QString &orderfield,
                     const QHash<QString, QString> &allowed, const QString &defaultKey,
                     bool defaultDescending);
    static QJsonArray page(const QVector<QJsonObject> &records, qint64 frompos, qint64 limit);
};
