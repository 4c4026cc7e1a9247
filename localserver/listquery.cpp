/*
 * Interprets the filter, order and paging parameters of list requests and applies them to records
 * held in memory as JSON objects. kinds() and labels() turn a filter into a set, matchesDay()
 * tests one timestamp, sort() orders the records and page() cuts out the part to send, so sorting
 * has to come before paging. A malformed day filter throws an RpcError, while unreadable label
 * parts and unknown order fields are passed over.
 */
#include "listquery.h"

#include "rpccall.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>

namespace {

RpcError badFilter()
{
    return RpcError { -32602, QStringLiteral("Invalid params: ymdfilter") };
}

int offsetSeconds(const QString &text)
{
    if (text.size() != 6 || (text.at(0) != QLatin1Char('+') && text.at(0) != QLatin1Char('-'))
        || text.at(3) != QLatin1Char(':'))
        throw badFilter();
    bool okH = false, okM = false;
    const int h = text.mid(1, 2).toInt(&okH);
    const int m = text.mid(4, 2).toInt(&okM);
    if (!okH || !okM || h > 14 || m > 59)
        throw badFilter();
    // "+05:30" gives 5 * 3600 + 30 * 60 = 19800.
    const int secs = h * 3600 + m * 60;
    return text.at(0) == QLatin1Char('-') ? -secs : secs;
}

int number(const QString &text)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < 0)
        throw badFilter();
    return v;
}

int compareValues(const QJsonValue &a, const QJsonValue &b)
{
    if (a.isString() || b.isString())
        return a.toString().compare(b.toString(), Qt::CaseInsensitive);
    const double x = a.toDouble();
    const double y = b.toDouble();
    return x < y ? -1 : (x > y ? 1 : 0);
}

} // namespace

QSet<int> ListQuery::kinds(qint64 typefilter)
{
    if (typefilter < 0)
        return {};
    if (typefilter < 2000)
        return { int(typefilter) };
    // Above 2000, each pair of decimal digits is one kind, taken from the right: 3203 leaves 1203,
    // which yields 3 and then 12.
    qint64 rest = typefilter - 2000;
    if (rest == 0)
        return { 0 };
    QSet<int> set;
    while (rest > 0) {
        set.insert(int(rest % 100));
        rest /= 100;
    }
    return set;
}

QSet<qint64> ListQuery::labels(const QString &filter)
{
    QSet<qint64> set;
    for (const QString &part : filter.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 v = part.trimmed().toLongLong(&ok);
        if (!ok)
            continue;
        // One negative number cancels the whole filter: "3,-1" gives an empty set, not {3}.
        if (v < 0)
            return {};
        set.insert(v);
    }
    return set;
}

bool ListQuery::matchesDay(const QString &filter, qint64 dt)
{
    if (filter.isEmpty())
        return true;
    const QStringList parts = filter.split(QLatin1Char('|'));
    if (parts.size() != 4 && parts.size() != 7)
        throw badFilter();
    const int offset = offsetSeconds(parts.last());
    // Adding the offset and reading the sum as UTC gives the calendar day in the filter's zone:
    // 82800 (23:00 on 1 January 1970) with "+02:00" becomes 90000, which falls on 2 January.
    const QDate day = QDateTime::fromSecsSinceEpoch(dt + offset, Qt::UTC).date();
    if (parts.size() == 4) {
        const int y = number(parts.at(0));
        const int m = number(parts.at(1));
        const int d = number(parts.at(2));
        // A zero part matches anything, so "0|5|0|+00:00" accepts every day in May.
        return (y == 0 || day.year() == y) && (m == 0 || day.month() == m) && (d == 0 || day.day() == d);
    }
    const QDate from(number(parts.at(0)), number(parts.at(1)), number(parts.at(2)));
    const QDate to(number(parts.at(3)), number(parts.at(4)), number(parts.at(5)));
    if (!from.isValid() || !to.isValid())
        throw badFilter();
    return day >= from && day <= to;
}

void ListQuery::sort(QVector<QJsonObject> *records, const QString &orderfield,
                     const QHash<QString, QString> &allowed, const QString &defaultKey,
                     bool defaultDescending)
{
    QString key = defaultKey;
    bool descending = defaultDescending;
    const QStringList parts = orderfield.split(QLatin1Char('|'));
    if (parts.size() == 2 && allowed.contains(parts.at(0))) {
        key = allowed.value(parts.at(0));
        descending = parts.at(1) == QLatin1String("1");
    }
    const QString idKey = QStringLiteral("id");
    std::stable_sort(records->begin(), records->end(), [&](const QJsonObject &a, const QJsonObject &b) {
        int c = compareValues(a.value(key), b.value(key));
        // Ties fall back to the id, so pages cut by separate requests agree on the order of equal
        // records.
        if (c == 0)
            c = compareValues(a.value(idKey), b.value(idKey));
        return descending ? c > 0 : c < 0;
    });
}

QJsonArray ListQuery::page(const QVector<QJsonObject> &records, qint64 frompos, qint64 limit)
{
    QJsonArray out;
    const qint64 start = qMax<qint64>(0, frompos);
    // With 10 records, frompos 8 and limit 5, the end is min(10, 13) = 10 and two records go out;
    // a limit of 0 or less runs to the last record.
    const qint64 end = limit <= 0 ? records.size() : qMin<qint64>(records.size(), start + limit);
    for (qint64 i = start; i < end; ++i) {
        QJsonObject record = records.at(int(i));
        // keys() returns a separate list, so removing entries from the record does not disturb
        // this loop.
        for (const QString &key : record.keys()) {
            if (key.startsWith(QLatin1Char('_')))
                record.remove(key);
        }
        out.append(record);
    }
    return out;
}
