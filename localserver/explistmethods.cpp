#include "explistmethods.h"

#include "environmentseries.h"
#include "listquery.h"
#include "rpcdispatcher.h"
#include "servercore.h"

#include <QStringList>

#include <cmath>

namespace {

const QHash<QString, QString> &scanOrderFields()
{
    static const QHash<QString, QString> fields { { QStringLiteral("id"), QStringLiteral("id") },
                                                  { QStringLiteral("dt"), QStringLiteral("dt") },
                                                  { QStringLiteral("createdlength"), QStringLiteral("dt") },
                                                  { QStringLiteral("name"), QStringLiteral("name") },
                                                  { QStringLiteral("fromlogin"),
                                                    QStringLiteral("fromlogin") },
                                                  { QStringLiteral("length"), QStringLiteral("length") },
                                                  { QStringLiteral("exptype"), QStringLiteral("exptype") } };
    return fields;
}

// Value of a resolved data path: numbers as numbers, anything else as text.
QJsonValue typedValue(const QString &text)
{
    bool ok = false;
    const qint64 i = text.toLongLong(&ok);
    if (ok)
        return i;
    // JSON has no "nan" or "inf": such a value goes out as the text it is stored as.
    const double d = text.toDouble(&ok);
    if (ok && std::isfinite(d))
        return d;
    return text;
}

} // namespace

ExpListMethods::ExpListMethods(ServerCore &core)
    : m_core(core)
{
}

void ExpListMethods::registerWith(RpcDispatcher &dispatcher)
{
    using C = RpcDispatcher::Convention;
    dispatcher.add(QStringLiteral("exp_getExpList"), C::Object,
                   [this](RpcCall &c) { return list(c, Scope::Card); });
    dispatcher.add(QStringLiteral("exp_getLastExpList"), C::Object,
                   [this](RpcCall &c) { return list(c, Scope::Recent); });
    dispatcher.add(QStringLiteral("exp_getReceivedExpList"), C::Object,
                   [this](RpcCall &c) { return list(c, Scope::Received); });
    dispatcher.add(QStringLiteral("exp_getParams"), C::Object, [this](RpcCall &c) { return getParams(c); });
    dispatcher.add(QStringLiteral("exp_editExp"), C::Number, [this](RpcCall &c) { return editExp(c); });
    dispatcher.add(QStringLiteral("exp_editExpFields"), C::Number,
                   [this](RpcCall &c) { return editExpFields(c); });
    dispatcher.add(QStringLiteral("exp_deleteExp"), C::Number, [this](RpcCall &c) { return deleteExp(c); });
    dispatcher.add(QStringLiteral("exp_moveExp"), C::Number, [this](RpcCall &c) { return moveExp(c); });
    dispatcher.add(QStringLiteral("exp_sendExp"), C::Number, [this](RpcCall &c) { return sendExp(c); });
}

QVector<QJsonObject> ExpListMethods::loadScans(qint64 account)
{
    QVector<QJsonObject> scans;
    auto st = m_core.db().prepare(
        "SELECT s.id, s.exptype, s.dt, s.length, s.comments, s.label, s.card, "
        "COALESCE(c.name, ''), COALESCE(c.sex, 0), COALESCE(c.birthday, ''), s.fromlogin "
        "FROM scans s LEFT JOIN cards c ON c.id = s.card "
        "WHERE s.account = ? AND s.state = 1 AND s.exptype <> 3");
    st->bind(1, account);
    while (st->next()) {
        scans.append(QJsonObject { { QStringLiteral("id"), st->integer(0) },
                                   { QStringLiteral("exptype"), st->integer(1) },
                                   { QStringLiteral("dt"), st->integer(2) },
                                   { QStringLiteral("length"), st->integer(3) },
                                   { QStringLiteral("comments"), st->text(4) },
                                   { QStringLiteral("expdata"), QString() },
                                   { QStringLiteral("label"), st->integer(5) },
                                   { QStringLiteral("cardid"), st->integer(6) },
                                   { QStringLiteral("name"), st->text(7) },
                                   { QStringLiteral("sex"), st->integer(8) },
                                   { QStringLiteral("birthday"), st->text(9) },
                                   { QStringLiteral("fromlogin"), st->text(10) } });
    }
    return scans;
}

QJsonObject ExpListMethods::list(RpcCall &call, Scope scope)
{
    const qint64 frompos = call.integer(QStringLiteral("frompos"), 0);
    const qint64 limit = call.integer(QStringLiteral("limit"), 0);
    const QSet<int> kinds = ListQuery::kinds(call.integer(QStringLiteral("typefilter"), -1));
    const QString ymd = call.text(QStringLiteral("ymdfilter"), QString());
    const QSet<qint64> labels = ListQuery::labels(call.text(QStringLiteral("labelfilter"), QString()));
    const QString orderfield = call.text(QStringLiteral("orderfield"), QString());
    const QString qfilter = call.text(QStringLiteral("qfilter"), QString()).trimmed();
    const qint64 cardId = scope == Scope::Card ? call.integer(QStringLiteral("cardid")) : 0;
    ListQuery::matchesDay(ymd, 0); // a malformed filter is refused before any work

    std::lock_guard<std::recursive_mutex> lock(m_core.db().mutex());
    if (scope == Scope::Card && !m_core.ownsCard(call.account(), cardId))
        throw RpcRefusal { 6 };
    QVector<QJsonObject> matching;
    for (const QJsonObject &scan : loadScans(call.account())) {
        const QString fromLogin = scan.value(QStringLiteral("fromlogin")).toString();
        if (scope == Scope::Card && jsonInt(scan.value(QStringLiteral("cardid"))) != cardId)
            continue;
        if (scope == Scope::Recent && !fromLogin.isEmpty())
            continue;
        if (scope == Scope::Received && fromLogin.isEmpty())
            continue;
        if (!kinds.isEmpty() && !kinds.contains(int(jsonInt(scan.value(QStringLiteral("exptype"))))))
            continue;
        if (!labels.isEmpty() && !labels.contains(jsonInt(scan.value(QStringLiteral("label")))))
            continue;
        if (!ListQuery::matchesDay(ymd, jsonInt(scan.value(QStringLiteral("dt")))))
            continue;
        if (!qfilter.isEmpty() && scope != Scope::Card) {
            const bool byName
                = scan.value(QStringLiteral("name")).toString().contains(qfilter, Qt::CaseInsensitive);
            const bool byLogin = scope == Scope::Received && fromLogin.contains(qfilter, Qt::CaseInsensitive);
            if (!byName && !byLogin)
                continue;
        }
        QJsonObject record = scan;
        if (scope != Scope::Received)
            record.remove(QStringLiteral("fromlogin"));
        matching.append(record);
    }
    ListQuery::sort(&matching, orderfield, scanOrderFields(), QStringLiteral("dt"), true);
    return { { QStringLiteral("errorcode"), 0 },
             { QStringLiteral("total"), matching.size() },
             { QStringLiteral("explist"), ListQuery::page(matching, frompos, limit) } };
}

QJsonObject ExpListMethods::getParams(RpcCall &call)
{
    const QStringList ids = call.text(QStringLiteral("idlist")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QStringList paths
        = call.text(QStringLiteral("params")).split(QStringLiteral("|||"), Qt::SkipEmptyParts);
    if (ids.size() > 10000 || paths.size() > 100)
        throw RpcError { -32602, QStringLiteral("Invalid params: too many ids or paths") };
    QJsonObject values;
    std::lock_guard<std::recursive_mutex> lock(m_core.db().mutex());
    for (const QString &idText : ids) {
        bool ok = false;
        const qint64 id = idText.trimmed().toLongLong(&ok);
        if (!ok || id <= 0)
            continue;
        auto query
            = m_core.db().prepare("SELECT result FROM scans WHERE id = ? AND account = ? AND state = 1");
        query->bind(1, id).bind(2, call.account());
        if (!query->next())
            continue;
        ScanNode tree;
        QJsonObject entry;
        if (ScanNode::parse(query->text(0), &tree)) {
            for (const QString &path : paths) {
                QString value;
                if (tree.resolve(path, &value))
                    entry.insert(path, typedValue(value));
            }
        }
        values.insert(QString::number(id), entry);
    }
    return { { QStringLiteral("errorcode"), 0 }, { QStringLiteral("values"), values } };
}

int ExpListMethods::editExp(RpcCall &call)
{
    const qint64 id = call.integer(QStringLiteral("expid"));
    const QString comments = call.text(QStringLiteral("comments"), QString());
    const QString expdata = call.text(QStringLiteral("expdata"), QString());
    std::lock_guard<std::recursive_mutex> lock(m_core.db().mutex());
    auto st = m_core.db().prepare("SELECT exptype FROM scans WHERE id = ? AND account = ?");
    st->bind(1, id).bind(2, call.account());
    if (!st->next())
        return 6;
    const int exptype = int(st->integer(0));
    ServerDatabase::Transaction transaction(m_core.db());
    if (!transaction.begun())
        return 5;
    auto update = m_core.db().prepare("UPDATE scans SET comments = ?, modified = ? WHERE id = ?");
    update->bind(1, comments).bind(2, ServerCore::now()).bind(3, id);
    if (!update->exec())
        return 5;
    // An empty data text keeps the stored series: the comment editor echoes the list's "".
    if (!expdata.isEmpty() && (exptype == 1 || exptype == 6)) {
        ScanNode section;
        if (!EnvironmentSeries::build(exptype, expdata, &section))
            return 5;
        ScanNode result(QStringLiteral("result"));
        result.addChild(section);
        auto data = m_core.db().prepare("UPDATE scans SET expdata = ?, result = ? WHERE id = ?");
        data->bind(1, expdata).bind(2, result.toXml()).bind(3, id);
        if (!data->exec())
            return 5;
    }
    return transaction.commit() ? 0 : 5;
}

int ExpListMethods::editExpFields(RpcCall &call)
{
    const QJsonObject fields = call.object(QStringLiteral("fields"));
    const qint64 id = RpcCall::toInteger(fields.value(QStringLiteral("id")), QStringLiteral("id"));
    std::lock_guard<std::recursive_mutex> lock(m_core.db().mutex());
    if (!m_core.ownsScan(call.account(), id))
        return 6;
    ServerDatabase::Transaction transaction(m_core.db());
    if (!transaction.begun())
        return 5;
    if (fields.contains(QStringLiteral("label"))) {
        const qint64 label
            = RpcCall::toInteger(fields.value(QStringLiteral("label")), QStringLiteral("label"));
        if (label != 0 && !m_core.ownsLabel(call.account(), label, true))
            return 6;
        auto st = m_core.db().prepare("UPDATE scans SET label = ? WHERE id = ?");
        st->bind(1, label).bind(2, id);
        if (!st->exec())
            return 5;
    }
    if (fields.contains(QStringLiteral("comments"))) {
        auto st = m_core.db().prepare("UPDATE scans SET comments = ?, modified = ? WHERE id = ?");
        st->bind(1, RpcCall::toText(fields.value(QStringLiteral("comments")), QStringLiteral("comments")))
            .bind(2, ServerCore::now())
            .bind(3, id);
        if (!st->exec())
            return 5;
    }
    return transaction.commit() ? 0 : 5;
}

int ExpListMethods::deleteExp(RpcCall &call)
{
    const qint64 id = call.integer(QStringLiteral("expid"));
    std::lock_guard<std::recursive_mutex> lock(m_core.db().mutex());
    if (!m_core.ownsScan(call.account(), id))
        return 6;
    ServerDatabase::Transaction transaction(m_core.db());
    if (!transaction.begun())
        return 5;
    auto images = m_core.db().prepare("DELETE FROM images WHERE scan = ?");
    images->bind(1, id);
    auto scan = m_core.db().prepare("DELETE FROM scans WHERE id = ?");
    scan->bind(1, id);
    if (!images->exec() || !scan->exec())
        return 5;
    return transaction.commit() ? 0 : 5;
}

int ExpListMethods::moveExp(RpcCall &call)
{
    const qint64 id = call.integer(QStringLiteral("expid"));
    const qint64 card = call.integer(QStringLiteral("destcardid"));
    std::lock_guard<std::recursive_mutex> lock(m_core.db().mutex());
    if (!m_core.ownsScan(call.account(), id) || !m_core.ownsCard(call.account(), card))
        return 6;
    auto st = m_core.db().prepare("UPDATE scans SET card = ?, modified = ? WHERE id = ?");
    st->bind(1, card).bind(2, ServerCore::now()).bind(3, id);
    return st->exec() ? 0 : 5;
}

int ExpListMethods::sendExp(RpcCall &call)
{
    const qint64 id = call.integer(QStringLiteral("expid"));
    const QString recipientLogin = call.text(QStringLiteral("sendlogin")).trimmed();
    std::lock_guard<std::recursive_mutex> lock(m_core.db().mutex());
    auto scan = m_core.db().prepare(
        "SELECT s.card, s.exptype, s.dt, s.length, s.comments, s.expdata, s.chipid, "
        "s.result, c.name, c.sex, c.birthday FROM scans s JOIN cards c ON c.id = s.card "
        "WHERE s.id = ? AND s.account = ? AND s.state = 1");
    scan->bind(1, id).bind(2, call.account());
    // A store that cannot be read is the server's fault: answering "not yours" (6), "no such
    // login" (10) or "bad data" (5) would tell the user something wrong about the scan.
    const auto unreadable = [] {
        return RpcError { -32603, QStringLiteral("Internal error: the store could not be read") };
    };
    if (!scan->next()) {
        if (!scan->ok())
            throw unreadable();
        return 6;
    }
    bool readable = false;
    const qint64 recipient = m_core.accounts().accountId(recipientLogin, &readable);
    if (!readable)
        throw unreadable();
    if (recipient == 0)
        return 10;
    auto sent = m_core.db().prepare("SELECT 1 FROM sends WHERE origin = ? AND recipient = ?");
    sent->bind(1, id).bind(2, recipient);
    if (sent->next())
        return 20;
    if (!sent->ok())
        throw unreadable();

    ServerDatabase::Transaction transaction(m_core.db());
    if (!transaction.begun())
        return 5;
    // The copy goes under the recipient's card of the same person, made when missing.
    const QString name = scan->text(8);
    const qint64 sex = scan->integer(9);
    const QString birthday = scan->text(10);
    qint64 card = 0;
    auto findCard = m_core.db().prepare("SELECT id FROM cards WHERE account = ? AND name = ? AND sex = ? AND "
                                        "birthday = ? ORDER BY id LIMIT 1");
    findCard->bind(1, recipient).bind(2, name).bind(3, sex).bind(4, birthday);
    if (findCard->next()) {
        card = findCard->integer(0);
    } else if (!findCard->ok()) {
        throw unreadable();
    } else {
        auto addCard
            = m_core.db().prepare("INSERT INTO cards(account, name, sex, birthday) VALUES(?, ?, ?, ?)");
        addCard->bind(1, recipient).bind(2, name).bind(3, sex).bind(4, birthday);
        if (!addCard->exec())
            return 5;
        card = m_core.db().lastInsertId();
    }
    auto copy = m_core.db().prepare("INSERT INTO scans(account, card, exptype, dt, length, comments, "
                                    "expdata, chipid, state, result, fromlogin, "
                                    "origin, modified) VALUES(?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?)");
    copy->bind(1, recipient)
        .bind(2, card)
        .bind(3, scan->integer(1))
        .bind(4, scan->integer(2))
        .bind(5, scan->integer(3))
        .bind(6, scan->text(4))
        .bind(7, scan->text(5))
        .bind(8, scan->text(6))
        .bind(9, scan->text(7))
        .bind(10, call.login())
        .bind(11, id)
        .bind(12, ServerCore::now());
    auto record = m_core.db().prepare("INSERT INTO sends(origin, recipient) VALUES(?, ?)");
    record->bind(1, id).bind(2, recipient);
    auto count = m_core.db().prepare("UPDATE accounts SET sentexpcount = sentexpcount + 1 WHERE id = ?");
    count->bind(1, recipient);
    if (!copy->exec() || !record->exec() || !count->exec())
        return 5;
    return transaction.commit() ? 0 : 5;
}
