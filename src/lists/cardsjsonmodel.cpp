/*
 * Turns card operations into server calls and their replies into rows, on top of the request
 * handling in LFJSONModel. prepareRequest picks the call and packs the request's data, and
 * parseResponse reads that same data back when the reply arrives, so the two must agree on the
 * type each request kind carries. List replies fill the rows and the letter index. Adding a card
 * in paged mode runs over two replies joined by m_findAfterAppend: the append reply sets the flag
 * and the find value, and the find reply clears it and reloads the list.
 */
#include "cardsjsonmodel.h"

#include "jsoninteger.h"

#include <QJsonArray>

#include <limits>

CardsJSONModel::CardsJSONModel(QObject *parent)
    : LFJSONModel(parent)
{
    // These two roles stand for text worked out in getCustomData, not for stored fields. Their
    // names are used again for the columns below, so a rename has to be made in both places.
    appendRole(m_sexNameRole, "sexname");
    appendRole(m_birthdayStringRole, "birthdaystring");
    addColumn("id", QStringLiteral("id"));
    addColumn("name", tr("Name"));
    addColumn("sexname", tr("Sex"));
    addColumn("birthdaystring", tr("Birthday"));
    addColumn("labelname", tr("Label"));
}

QString CardsJSONModel::letterFindValue(QChar letter)
{
    return QStringLiteral("###%1***").arg(letter);
}

QString CardsJSONModel::idFindValue(int id)
{
    return QStringLiteral("###%1+++").arg(id);
}

QSharedPointer<BaseItem> CardsJSONModel::createItem() const
{
    return QSharedPointer<CardItem>::create();
}

// Sex is stored as a number, where 0 reads as M and any other value as F. A birthday of 5 March
// 1980 shows as "05.03.1980", and a card without a valid date gets an empty cell.
QVariant CardsJSONModel::getCustomData(const QSharedPointer<BaseItem> &item, int role) const
{
    if (role == m_sexNameRole)
        return item->property("sex").toInt() == 0 ? tr("M") : tr("F");
    if (role == m_birthdayStringRole) {
        const QDate date = item->property("birthday").toDate();
        return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    }
    return LFJSONModel::getCustomData(item, role);
}

QVariant CardsJSONModel::getDecoration(int row, int column) const
{
    // Relies on the order of the addColumn calls in the constructor: id is column 0, name is
    // column 1.
    if (column == 1)
        return noThumbIcon();
    return LFJSONModel::getDecoration(row, column);
}

// Moves nothing itself: it emits dropped once per dragged id, with the card under the drop as
// target, and leaves the work to the receiver. A drop outside the rows is refused.
bool CardsJSONModel::processDrops(const QVector<int> &ids, const QModelIndex &parent)
{
    if (!parent.isValid() || parent.row() < 0 || parent.column() < 0 || parent.model() == nullptr)
        return false;
    const int target = getIdByRow(parent.row());
    for (int id : ids)
        emit dropped(id, target);
    return true;
}

// Looks only through the rows held now, so -1 can also mean that the card is on another page.
int CardsJSONModel::getIdByFindValue() const
{
    const QString value = getFindFieldValue();
    if (value.isEmpty())
        return -1;
    // A letter value is exactly seven characters, "###A***", with the letter at position 3. Names
    // are trimmed and upper-cased before the test, and the first match in row order wins.
    if (value.size() == 7 && value.startsWith(QLatin1String("###")) && value.endsWith(QLatin1String("***"))) {
        const QString letter = value.mid(3, 1).toUpper();
        for (const auto &item : m_items) {
            if (item->property("name").toString().toUpper().trimmed().startsWith(letter))
                return item->id();
        }
        return -1;
    }
    // Seven characters is the shortest id value, "###5+++". For "###42+++" the size is 8, so
    // mid(3, 2) yields "42".
    if (value.size() >= 7 && value.startsWith(QLatin1String("###")) && value.endsWith(QLatin1String("+++"))) {
        bool ok = false;
        const int id = value.mid(3, value.size() - 6).toInt(&ok);
        if (ok)
            return itemExists(id) ? id : -1;
        // Without a number between the marks it is no card id but a name like any other.
    }
    return findByProperty("name", value);
}

// The letter index belongs to the loaded list, so it is emptied with the rows; setAlphabet signals
// only if there was one.
void CardsJSONModel::clearItems()
{
    LFJSONModel::clearItems();
    setAlphabet(QString());
}

void CardsJSONModel::fullRefresh()
{
    LFJSONModel::fullRefresh();
}

void CardsJSONModel::setAlphabet(const QString &alphabet)
{
    if (m_alphabet == alphabet)
        return;
    m_alphabet = alphabet;
    emit alphabetChanged();
}

// Append and Edit must carry a non-null item, which is dereferenced unchecked; Delete and Get
// carry an id, SetSomeFields a map and Find a string.
void CardsJSONModel::prepareRequest(QString &method, QJsonObject &params,
                                    const QSharedPointer<JSONRequest> &request) const
{
    switch (request->type()) {
    case JSONRequest::List:
    case JSONRequest::ListAppend:
        method = QStringLiteral("cards_getCards");
        params.insert(QStringLiteral("frompos"), fromPos());
        params.insert(QStringLiteral("limit"), getNumLines());
        params.insert(QStringLiteral("qfilter"), getFilter());
        params.insert(QStringLiteral("qlabelfilter"), getLabelFilterString());
        params.insert(QStringLiteral("orderfield"), orderFieldText());
        params.insert(QStringLiteral("adddata"), QString());
        break;
    case JSONRequest::Append:
    case JSONRequest::Edit:
        method = request->type() == JSONRequest::Append ? QStringLiteral("cards_addCard")
                                                        : QStringLiteral("cards_editCard");
        params.insert(QStringLiteral("fieldsarray"),
                      request->data().value<QSharedPointer<BaseItem>>()->toJson());
        break;
    case JSONRequest::Delete:
    case JSONRequest::Get:
        method = request->type() == JSONRequest::Delete ? QStringLiteral("cards_deleteCard")
                                                        : QStringLiteral("cards_getCard");
        params.insert(QStringLiteral("id"), request->data().toInt());
        break;
    // Uses the same server call as Edit but sends just the fields in the map, where Edit sends the
    // whole card.
    case JSONRequest::SetSomeFields:
        method = QStringLiteral("cards_editCard");
        params.insert(QStringLiteral("fieldsarray"), QJsonObject::fromVariantMap(request->data().toMap()));
        break;
    case JSONRequest::Find:
        method = QStringLiteral("cards_findCard");
        params.insert(QStringLiteral("fname"), request->data().toString());
        // The page a card falls on depends on the sort order and the page size, so both go along
        // with the search text.
        params.insert(QStringLiteral("orderfield"), orderFieldText());
        params.insert(QStringLiteral("pagesize"), getNumLines());
        break;
    default:
        break;
    }
}

bool CardsJSONModel::parseResponse(const QJsonValue &result, QSharedPointer<JSONRequest> &request)
{
    const QJsonObject object = result.toObject();
    switch (request->type()) {
    case JSONRequest::List:
    case JSONRequest::ListAppend: {
        // The header is checked before any row is appended, so a refused reply adds no cards.
        if (!readListHeader(result))
            return false;
        for (const QJsonValue &entry : object.value(QStringLiteral("cardslist")).toArray()) {
            QSharedPointer<BaseItem> card = createItem();
            card->fromJson(entry.toObject());
            appendItem(card);
        }
        setAlphabet(object.value(QStringLiteral("alphabet")).toString());
        return true;
    }
    case JSONRequest::Append: {
        if (resultCode(result) != 0)
            return false;
        // When rows are fetched continuously there is no page to jump to, so the list is simply
        // reloaded. In paged mode the new card's name becomes the find value, and the flag is
        // raised first so that it is already set when the find starts.
        if (getFetchmode() == FetchMore) {
            fullRefresh();
        } else {
            m_findAfterAppend = true;
            setFindFieldValue(request->data().value<QSharedPointer<BaseItem>>()->property("name").toString());
        }
        return true;
    }
    case JSONRequest::Edit:
    case JSONRequest::SetSomeFields:
        // The local change is passed as a callback, leaving it to acceptChange to judge the reply
        // before the rows are touched.
        return acceptChange(result, [&] {
            applyLocalChange(request->type() == JSONRequest::SetSomeFields
                                 ? request->data().toMap()
                                 : request->data().value<QSharedPointer<BaseItem>>()->getValues());
        });
    case JSONRequest::Delete:
        return acceptChange(result, [&] { removeItem(request->data().toInt()); });
    case JSONRequest::Get: {
        if (!objectReplyAccepted(result) || jsonIntValue(object.value(QStringLiteral("total"))) != 1)
            return false;
        // A reply with no card or with several is refused, and the card fetched before stays.
        const QJsonArray cards = object.value(QStringLiteral("cardslist")).toArray();
        if (cards.size() != 1 || !cards.first().isObject())
            return false;
        QSharedPointer<BaseItem> card = createItem();
        card->fromJson(cards.first().toObject());
        setFetchedItem(card);
        return true;
    }
    case JSONRequest::Find: {
        if (!objectReplyAccepted(result))
            return false;
        // The page counted from 0; one left out, or no whole number in int range, is the first.
        int p = jsonIntValue(object.value(QStringLiteral("pagenum"))).value_or(0);
        if (p < 0) {
            // Not found: the page stays. The list is reloaded all the same after an append, whose
            // card is then on it if anywhere.
            if (m_findAfterAppend) {
                m_findAfterAppend = false;
                refreshData();
            }
            return true;
        }
        // The page is the peer's word: past the last page the list can have, or with its first row
        // beyond an int, it would overflow the page or its first row.
        p = qMin(p, qMin(MaxPages - 1, std::numeric_limits<int>::max() / qMax(1, getNumLines())));
        // The reply counts pages from 0 and the model from 1, so a reply of 2 means page 3. If
        // that page is already current there is nothing to load, except after an append, when its
        // rows lack the new card.
        if (p + 1 != getPageNum() || m_findAfterAppend) {
            m_findAfterAppend = false;
            setCurrentPage(p + 1);
            refreshData();
        }
        return true;
    }
    default:
        return true;
    }
}
