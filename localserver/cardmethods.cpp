/*
 * Answers the calls that list, find, add, change and delete an account's person cards. The reading
 * calls load the account's whole card list as JSON objects and filter, sort and page it in memory;
 * the writing calls go to the store with SQL statements. Each handler holds the store's mutex from
 * its ownership check or load to its last statement, so nothing that takes this mutex can slip
 * between them. Refusals share two codes: 5 for an unacceptable value or a failed statement, 6 for
 * a card or label the account does not have.
 */
#include "cardmethods.h"

#include "listquery.h"
#include "rpcdispatcher.h"
#include "servercore.h"

#include <QDate>
#include <QJsonArray>

#include <functional>
#include <set>

namespace {

// Maps the column names a client sorts by to the keys of the objects built by loadCards; the two
// must be changed together. "sexname", for example, sorts by the stored number under "sex".
const QHash<QString, QString> &cardOrderFields()
{
    static const QHash<QString, QString> fields {
        { QStringLiteral("id"), QStringLiteral("id") },
        { QStringLiteral("name"), QStringLiteral("name") },
        { QStringLiteral("sexname"), QStringLiteral("sex") },
        { QStringLiteral("birthdaystring"), QStringLiteral("birthday") },
        { QStringLiteral("labelname"), QStringLiteral("_labelname") }
    };
    return fields;
}

// "yyyy-MM-dd" or "" (unknown); anything else is refused.
QString checkedBirthday(const QJsonValue &value)
{
    const QString text = RpcCall::toText(value, QStringLiteral("birthday"));
    // The all-zero date counts as unknown and is stored as an empty string.
    if (text.isEmpty() || text == QLatin1String("0000-00-00"))
        return {};
    // isValid also rejects dates that do not exist: "2023-02-30" has the right shape but is
    // refused.
    if (!QDate::fromString(text, QStringLiteral("yyyy-MM-dd")).isValid())
        throw RpcRefusal { 5 };
    return text;
}

} // namespace

// Only a reference is kept, so the core must outlive this object.
CardMethods::CardMethods(ServerCore &core)
    : m_core(core)
{
}

// Object handlers build the whole reply including its errorcode, while Number handlers return just
// the code. The lambdas capture this, so the object must live as long as the dispatcher can call
// them.
void CardMethods::registerWith(RpcDispatcher &dispatcher)
{
    using C = RpcDispatcher::Convention;
    dispatcher.add(QStringLiteral("cards_getCards"), C::Object, [this](RpcCall &c) { return getCards(c); });
    dispatcher.add(QStringLiteral("cards_getCard"), C::Object, [this](RpcCall &c) { return getCard(c); });
    dispatcher.add(QStringLiteral("cards_findCard"), C::Object, [this](RpcCall &c) { return findCard(c); });
    dispatcher.add(QStringLiteral("cards_addCard"), C::Number, [this](RpcCall &c) { return addCard(c); });
    dispatcher.add(QStringLiteral("cards_editCard"), C::Number, [this](RpcCall &c) { return editCard(c); });
    dispatcher.add(QStringLiteral("cards_deleteCard"), C::Number,
                   [this](RpcCall &c) { return deleteCard(c); });
}

// Takes no lock itself: callers hold the store's mutex already. The rows come in no promised
// order, so a caller that needs one sorts them.
QVector<QJsonObject> CardMethods::loadCards(qint64 account)
{
    QVector<QJsonObject> cards;
    // The left join keeps cards whose label is 0 or no longer exists; COALESCE gives those an
    // empty label name.
    auto st = m_core.db().prepare("SELECT c.id, c.name, c.sex, c.birthday, c.comments, c.label, "
                                  "COALESCE(l.name, '') FROM cards c LEFT JOIN labels l ON l.id = c.label "
                                  "WHERE c.account = ?");
    st->bind(1, account);
    while (st->next()) {
        cards.append(QJsonObject { { QStringLiteral("id"), st->integer(0) },
                                   { QStringLiteral("name"), st->text(1) },
                                   { QStringLiteral("sex"), st->integer(2) },
                                   { QStringLiteral("birthday"), st->text(3) },
                                   { QStringLiteral("comments"), st->text(4) },
                                   { QStringLiteral("label"), st->integer(5) },
                                   { QStringLiteral("_labelname"), st->text(6) } });
    }
    return cards;
}

QJsonObject CardMethods::getCards(RpcCall &call)
{
    const qint64 frompos = call.integer(QStringLiteral("frompos"), 0);
    const qint64 limit = call.integer(QStringLiteral("limit"), 0);
    const QString qfilter = call.text(QStringLiteral("qfilter"), QString()).trimmed();
    const QSet<qint64> labels = ListQuery::labels(call.text(QStringLiteral("qlabelfilter"), QString()));
    const QString orderfield = call.text(QStringLiteral("orderfield"), QString());

    std::lock_guard<std::recursive_mutex> lock(m_core.db().mutex());
    QVector<QJsonObject> matching;
    // An ordered set gives each initial once and sorted: "berg", "Anna" and "adam" make "AB".
    std::set<QString> letters;
    for (const QJsonObject &card : loadCards(call.account())) {
        const QString name = card.value(QStringLiteral("name")).toString();
        if (!qfilter.isEmpty() && !name.contains(qfilter, Qt::CaseInsensitive))
            continue;
        if (!labels.isEmpty() && !labels.contains(jsonInt(card.value(QStringLiteral("label")))))
            continue;
        const QString trimmed = name.trimmed();
        // Initials are gathered after both filters but before paging, so the letter bar covers all
        // matching cards and not just the page sent. A blank name adds no letter.
        if (!trimmed.isEmpty())
            letters.insert(trimmed.left(1).toUpper());
        matching.append(card);
    }
    ListQuery::sort(&matching, orderfield, cardOrderFields(), QStringLiteral("name"), false);
    QString alphabet;
    for (const QString &letter : letters)
        alphabet += letter;
    return { { QStringLiteral("errorcode"), 0 },
             { QStringLiteral("total"), matching.size() },
             { QStringLiteral("cardslist"), ListQuery::page(matching, frompos, limit) },
             { QStringLiteral("alphabet"), alphabet } };
}

// Searches only the account's own cards, so another account's card is refused with the same code
// as one that does not exist.
QJsonObject CardMethods::getCard(RpcCall &call)
{
    const qint64 id = call.integer(QStringLiteral("id"));
    std::lock_guard<std::recursive_mutex> lock(m_core.db().mutex());
    for (const QJsonObject &card : loadCards(call.account())) {
        if (jsonInt(card.value(QStringLiteral("id"))) == id)
            return { { QStringLiteral("errorcode"), 0 },
                     { QStringLiteral("total"), 1 },
                     { QStringLiteral("cardslist"), ListQuery::page({ card }, 0, 0) } };
    }
    throw RpcRefusal { 6 };
}

// Finds the page on which a card stands in the unfiltered list. The order field and page size must
// be those the client lists with, or the page number will not fit its list.
QJsonObject CardMethods::findCard(RpcCall &call)
{
    const QString fname = call.text(QStringLiteral("fname"));
    const QString orderfield = call.text(QStringLiteral("orderfield"), QString());
    // At least 1, because the index is divided by it below.
    const qint64 pagesize = qMax<qint64>(1, call.integer(QStringLiteral("pagesize"), 1));

    std::lock_guard<std::recursive_mutex> lock(m_core.db().mutex());
    QVector<QJsonObject> cards = loadCards(call.account());
    ListQuery::sort(&cards, orderfield, cardOrderFields(), QStringLiteral("name"), false);

    std::function<bool(const QJsonObject &)> match;
    // "###" + one letter + "***" asks for the first card whose name begins with that letter, in
    // either case: "###b***" finds "Berg".
    if (fname.size() == 7 && fname.startsWith(QLatin1String("###")) && fname.endsWith(QLatin1String("***"))) {
        const QString letter = fname.mid(3, 1).toUpper();
        match = [letter](const QJsonObject &c) {
            return c.value(QStringLiteral("name")).toString().trimmed().toUpper().startsWith(letter);
        };
    } else if (fname.size() >= 7 && fname.startsWith(QLatin1String("###"))
               && fname.endsWith(QLatin1String("+++"))) {
        bool ok = false;
        // Six characters are markers, so "###15+++" has 8 - 6 = 2 characters of id, giving 15.
        // Text that is not a number leaves ok false and matches no card.
        const qint64 id = fname.mid(3, fname.size() - 6).toLongLong(&ok);
        match = [id, ok](const QJsonObject &c) { return ok && jsonInt(c.value(QStringLiteral("id"))) == id; };
    } else {
        // Any other text must equal the whole name, including its case.
        match = [fname](const QJsonObject &c) { return c.value(QStringLiteral("name")).toString() == fname; };
    }
    qint64 pagenum = -1;
    for (int i = 0; i < cards.size(); ++i) {
        if (match(cards.at(i))) {
            // Pages count from 0: index 25 with 10 cards a page is on page 2. Without a match the
            // reply is still errorcode 0, with pagenum -1.
            pagenum = i / pagesize;
            break;
        }
    }
    return { { QStringLiteral("errorcode"), 0 }, { QStringLiteral("pagenum"), pagenum } };
}

int CardMethods::addCard(RpcCall &call)
{
    const QJsonObject fields = call.object(QStringLiteral("fieldsarray"));
    const QString name
        = RpcCall::toText(fields.value(QStringLiteral("name")), QStringLiteral("name")).trimmed();
    const qint64 sex = RpcCall::toInteger(fields.value(QStringLiteral("sex")), QStringLiteral("sex"));
    const QString birthday = fields.contains(QStringLiteral("birthday"))
        ? checkedBirthday(fields.value(QStringLiteral("birthday")))
        : QString();
    // Missing or non-text comments become an empty string here.
    const QString comments = fields.value(QStringLiteral("comments")).toString().trimmed();
    const qint64 label = fields.contains(QStringLiteral("label"))
        ? RpcCall::toInteger(fields.value(QStringLiteral("label")), QStringLiteral("label"))
        : 0;
    if (name.isEmpty())
        return 5;
    std::lock_guard<std::recursive_mutex> lock(m_core.db().mutex());
    // Label 0 means no label and needs no ownership check.
    if (label != 0 && !m_core.ownsLabel(call.account(), label, false))
        return 6;
    auto st = m_core.db().prepare(
        "INSERT INTO cards(account, name, sex, birthday, comments, label) VALUES(?, ?, ?, ?, ?, ?)");
    st->bind(1, call.account())
        .bind(2, name)
        .bind(3, sex ? 1 : 0)
        .bind(4, birthday)
        .bind(5, comments)
        .bind(6, label);
    return st->exec() ? 0 : 5;
}

// Changes only the fields present in the call, all or none: a return or a refusal thrown before
// the commit leaves the card as it was.
int CardMethods::editCard(RpcCall &call)
{
    const QJsonObject fields = call.object(QStringLiteral("fieldsarray"));
    const qint64 id = RpcCall::toInteger(fields.value(QStringLiteral("id")), QStringLiteral("id"));
    std::lock_guard<std::recursive_mutex> lock(m_core.db().mutex());
    // The updates below select by id alone, so this check is what confines them to the account's
    // cards.
    if (!m_core.ownsCard(call.account(), id))
        return 6;
    ServerDatabase::Transaction transaction(m_core.db());
    if (!transaction.begun())
        return 5;
    auto update = [&](const char *sql, const auto &value) {
        auto st = m_core.db().prepare(sql);
        st->bind(1, value).bind(2, id);
        return st->exec();
    };
    bool ok = true;
    if (fields.contains(QStringLiteral("name"))) {
        const QString name
            = RpcCall::toText(fields.value(QStringLiteral("name")), QStringLiteral("name")).trimmed();
        if (name.isEmpty())
            return 5;
        // Once an update fails, ok stops the later ones from running. SQLite may have undone the
        // transaction itself by then, and a further statement would be stored on its own.
        ok = ok && update("UPDATE cards SET name = ? WHERE id = ?", name);
    }
    if (fields.contains(QStringLiteral("sex")))
        ok = ok
            && update("UPDATE cards SET sex = ? WHERE id = ?",
                      qint64(RpcCall::toInteger(fields.value(QStringLiteral("sex")), QStringLiteral("sex"))
                                 ? 1
                                 : 0));
    if (fields.contains(QStringLiteral("birthday")))
        ok = ok
            && update("UPDATE cards SET birthday = ? WHERE id = ?",
                      checkedBirthday(fields.value(QStringLiteral("birthday"))));
    if (fields.contains(QStringLiteral("comments")))
        ok = ok
            && update("UPDATE cards SET comments = ? WHERE id = ?",
                      RpcCall::toText(fields.value(QStringLiteral("comments")), QStringLiteral("comments"))
                          .trimmed());
    if (fields.contains(QStringLiteral("label"))) {
        const qint64 label
            = RpcCall::toInteger(fields.value(QStringLiteral("label")), QStringLiteral("label"));
        if (label != 0 && !m_core.ownsLabel(call.account(), label, false))
            return 6;
        ok = ok && update("UPDATE cards SET label = ? WHERE id = ?", label);
    }
    if (!ok)
        return 5;
    return transaction.commit() ? 0 : 5;
}

int CardMethods::deleteCard(RpcCall &call)
{
    const qint64 id = call.integer(QStringLiteral("id"));
    std::lock_guard<std::recursive_mutex> lock(m_core.db().mutex());
    if (!m_core.ownsCard(call.account(), id))
        return 6;
    ServerDatabase::Transaction transaction(m_core.db());
    if (!transaction.begun())
        return 5;
    // Images go first because they are found through the card's scans; with the scans already
    // deleted the subquery would be empty and the images would remain.
    auto images
        = m_core.db().prepare("DELETE FROM images WHERE scan IN (SELECT id FROM scans WHERE card = ?)");
    images->bind(1, id);
    auto scans = m_core.db().prepare("DELETE FROM scans WHERE card = ?");
    scans->bind(1, id);
    auto card = m_core.db().prepare("DELETE FROM cards WHERE id = ?");
    card->bind(1, id);
    // The first failure skips the remaining deletions, and without the commit none of them is
    // kept.
    if (!images->exec() || !scans->exec() || !card->exec())
        return 5;
    return transaction.commit() ? 0 : 5;
}
