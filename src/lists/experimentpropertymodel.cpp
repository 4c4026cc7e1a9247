/*
 * Fetches a card's scans with chosen values in two steps and shows them as list rows. Setters that
 * change what is wanted end in sync(), which sends the list request. readResponse() takes both
 * replies from the one ready signal and tells them apart by m_listOutstanding: the list fills
 * m_pending and leads to a value request for scans not fully cached, and the values go into
 * ExperimentPropertyCache. rebuild() then turns m_pending into m_rows. m_loading spans both
 * requests; a sync() in that time just sets m_syncAgain, which rebuild() acts on.
 */
#include "experimentpropertymodel.h"

#include "contentsource.h"
#include "contentsourcemanager.h"
#include "debuglogger.h"
#include "experimentproperty.h"
#include "experimentpropertycache.h"
#include "experimentpropertyitem.h"
#include "jsoninteger.h"
#include "qjsonrpcmessage.h"
#include "utils.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

ExperimentPropertyModel::ExperimentPropertyModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // These two kinds are asked for until setExperimentType() changes the set.
    m_kinds << ExperimentTypes::FULL_SCAN << ExperimentTypes::STRESSTEST_SCAN;
    // The row count changes through inserts, removals and resets, so each of these signals is
    // passed on as countChanged.
    connect(this, &QAbstractItemModel::rowsInserted, this, &ExperimentPropertyModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &ExperimentPropertyModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &ExperimentPropertyModel::countChanged);
    m_source = ContentSourceManager::instance()->createSource(this);
    connect(m_source, &ContentSource::ready, this, &ExperimentPropertyModel::readResponse);
}

ExperimentPropertyModel::~ExperimentPropertyModel() = default;

void ExperimentPropertyModel::setCardId(int id)
{
    if (m_cardId == id)
        return;
    m_cardId = id;
    emit cardIdChanged();
    sync();
}

void ExperimentPropertyModel::setExpLimit(int limit)
{
    if (m_expLimit == limit)
        return;
    m_expLimit = limit;
    emit expLimitChanged();
    sync();
}

void ExperimentPropertyModel::setSortOrder(Qt::SortOrder order)
{
    if (m_sortOrder == order)
        return;
    m_sortOrder = order;
    emit sortOrderChanged();
    sync();
}

void ExperimentPropertyModel::setExperimentType(ExperimentTypes::Type type, bool set, bool clearall)
{
    if (clearall)
        m_kinds.clear();
    // With clearall and set both true the set has just been emptied, so the test lets the call
    // through and exactly this one kind remains.
    if (set == m_kinds.contains(int(type)))
        return;
    if (set)
        m_kinds.insert(int(type));
    else
        m_kinds.remove(int(type));
    sync();
}

void ExperimentPropertyModel::setDateBegin(const QDate &date)
{
    if (date == m_dateBegin)
        return;
    // With the end on the 10th, a begin of the 20th gives the range 10th to 20th: the old end
    // becomes the begin, which keeps begin at or before end.
    if (m_dateEnd < date) {
        m_dateBegin = m_dateEnd;
        m_dateEnd = date;
        emit dateEndChanged();
    } else {
        m_dateBegin = date;
    }
    emit dateBeginChanged();
    sync();
}

void ExperimentPropertyModel::setDateEnd(const QDate &date)
{
    if (date == m_dateEnd)
        return;
    // An end before the begin pulls the begin down with it. With the begin on the 10th, an end of
    // the 5th leaves the single day 5th to 5th.
    if (m_dateBegin > date) {
        m_dateBegin = date;
        emit dateBeginChanged();
    }
    m_dateEnd = date;
    emit dateEndChanged();
    sync();
}

void ExperimentPropertyModel::setDateRange(const QDate &a, const QDate &b)
{
    // The two dates may come in either order. Both members are stored before either signal goes
    // out, so a handler sees the finished range, and one sync() serves both changes.
    const QDate begin = qMin(a, b);
    const QDate end = qMax(a, b);
    const bool beginChanged = begin != m_dateBegin;
    const bool endChanged = end != m_dateEnd;
    m_dateBegin = begin;
    m_dateEnd = end;
    if (beginChanged)
        emit dateBeginChanged();
    if (endChanged)
        emit dateEndChanged();
    if (beginChanged || endChanged)
        sync();
}

void ExperimentPropertyModel::appendProperty(const QString &title, const QString &path)
{
    // The model is the parent, so the entry is freed with the model if clearPropertyNames() has
    // not deleted it earlier.
    auto *property = new ExperimentProperty(this);
    property->setTitle(title);
    property->setPath(path);
    m_properties.append(property);
    emit propertyNamesChanged();
    sync();
}

void ExperimentPropertyModel::appendPropertyName(ExperimentProperty *property)
{
    m_properties.append(property);
    emit propertyNamesChanged();
    sync();
}

void ExperimentPropertyModel::clearPropertyNames()
{
    // The entries are deleted, not just dropped: pointers taken from getPropertyNames() or
    // propertyName() are dead after this call.
    qDeleteAll(m_properties);
    m_properties.clear();
    emit propertyNamesChanged();
    sync();
}

QQmlListProperty<ExperimentProperty> ExperimentPropertyModel::propertyNames()
{
    // The functions capture nothing, as QQmlListProperty takes plain function pointers; they find
    // the model again through list->object. Their order is fixed: append, count, at, clear.
    return QQmlListProperty<ExperimentProperty>(
        this, nullptr,
        [](QQmlListProperty<ExperimentProperty> *list, ExperimentProperty *property) {
            static_cast<ExperimentPropertyModel *>(list->object)->appendPropertyName(property);
        },
        [](QQmlListProperty<ExperimentProperty> *list) {
            return static_cast<ExperimentPropertyModel *>(list->object)->propertyNameCount();
        },
        [](QQmlListProperty<ExperimentProperty> *list, int index) {
            return static_cast<ExperimentPropertyModel *>(list->object)->propertyName(index);
        },
        [](QQmlListProperty<ExperimentProperty> *list) {
            static_cast<ExperimentPropertyModel *>(list->object)->clearPropertyNames();
        });
}

ExperimentPropertyItem *ExperimentPropertyModel::get(int index) const
{
    // An index out of range gives null, which data() relies on for its own check.
    return index >= 0 && index < m_rows.size() ? m_rows.at(index).data() : nullptr;
}

void ExperimentPropertyModel::setLoading(bool on)
{
    if (m_loading == on)
        return;
    m_loading = on;
    emit loadingChanged();
}

void ExperimentPropertyModel::setIsError(bool on)
{
    if (m_isError == on)
        return;
    m_isError = on;
    emit isErrorChanged();
}

void ExperimentPropertyModel::setErrorString(const QString &text)
{
    if (m_errorString == text)
        return;
    m_errorString = text;
    emit errorStringChanged();
}

int ExperimentPropertyModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children, so a valid parent has none.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant ExperimentPropertyModel::data(const QModelIndex &index, int role) const
{
    ExperimentPropertyItem *item = index.isValid() ? get(index.row()) : nullptr;
    if (!item)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case IdRole:
        return item->id();
    case TypeRole:
        return int(item->exptype());
    case DtRole:
        return item->dt();
    case CreatedRole:
        return item->created();
    case ValuesRole:
        return item->getValues();
    case ExpValuesRole:
        return item->expValues();
    default:
        return {};
    }
}

QHash<int, QByteArray> ExperimentPropertyModel::roleNames() const
{
    return { { IdRole, "id" },      { TypeRole, "type" },     { DtRole, "dt" },
             { CreatedRole, "dt" }, { ValuesRole, "values" }, { ExpValuesRole, "expvalues" } };
}

qint64 ExperimentPropertyModel::typeFilter(const QVector<int> &kinds)
{
    // For kinds {1, 3} the sum is 2000 + 1 * 1 + 3 * 100 = 2301. The position of a kind decides
    // its weight, so {3, 1} would give 2103; sync() sorts the kinds first for that reason.
    qint64 filter = 2000;
    qint64 weight = 1;
    for (int kind : kinds) {
        filter += kind * weight;
        weight *= 100;
    }
    return filter;
}

void ExperimentPropertyModel::sync()
{
    // No card chosen: nothing is asked and nothing changes, not even a load that is under way.
    if (m_cardId == -1)
        return;
    // The running load was asked for with the old settings. It is left to finish, and however many
    // changes come meanwhile, they lead to one further request from rebuild().
    if (m_loading) {
        m_syncAgain = true;
        return;
    }
    m_syncAgain = false;
    setIsError(false);
    setErrorString(QString());
    // A scan opened from disk belongs to no card of the account (its card is 0): nothing to ask
    // the server for, and nothing of the card shown before stays shown.
    if (m_cardId <= 0) {
        if (!m_rows.isEmpty()) {
            beginResetModel();
            m_rows.clear();
            endResetModel();
        }
        return;
    }
    // Without wanted values there is nothing to show, so the rows go and no request is sent.
    if (m_properties.isEmpty()) {
        beginResetModel();
        m_rows.clear();
        endResetModel();
        return;
    }
    setLoading(true);
    // The next reply is the scan list; readResponse() clears this flag when it has arrived, so the
    // reply after it is read as values.
    m_listOutstanding = true;
    m_pending.clear();
    QJsonObject params { { QStringLiteral("frompos"), 0 },
                         { QStringLiteral("limit"), m_expLimit },
                         { QStringLiteral("orderfield"),
                           m_sortOrder == Qt::AscendingOrder ? QStringLiteral("id|0")
                                                             : QStringLiteral("id|1") },
                         { QStringLiteral("labelfilter"), QString() },
                         { QStringLiteral("cardid"), m_cardId } };
    // The filter needs both ends. Its text is year, month and day of the begin, then of the end,
    // then the local time zone offset, all separated by bars.
    if (m_dateBegin.isValid() && m_dateEnd.isValid()) {
        const QString format = QStringLiteral("yyyy|MM|dd");
        params.insert(QStringLiteral("ymdfilter"),
                      m_dateBegin.toString(format) + QLatin1Char('|') + m_dateEnd.toString(format)
                          + QLatin1Char('|') + getLocalTimeZoneOffset());
    }
    if (!m_kinds.isEmpty()) {
        QVector<int> kinds(m_kinds.cbegin(), m_kinds.cend());
        // A QSet iterates in no fixed order; sorting makes equal sets give an equal number.
        std::sort(kinds.begin(), kinds.end());
        params.insert(QStringLiteral("typefilter"), typeFilter(kinds));
    }
    m_source->sendRequest(QStringLiteral("exp_getExpList"), params);
}

void ExperimentPropertyModel::fail(const QString &text)
{
    // Both loading steps end here, whichever of them failed. m_rows is not touched, so the rows
    // shown before stay. The text is set before the flag, so a handler of isErrorChanged already
    // reads the right message.
    m_listOutstanding = false;
    m_pending.clear();
    setLoading(false);
    setErrorString(text);
    setIsError(true);
}

void ExperimentPropertyModel::readResponse(const QJsonRpcMessage &message)
{
    if (!m_loading)
        return; // an answer nobody waits for
    if (message.type() != QJsonRpcMessage::Response) {
        DebugLogger::instance()->write(
            QStringLiteral("Err: %1 (%2)").arg(message.errorMessage()).arg(message.errorCode()));
        fail(tr("Error connect to server. Please check internet connection."));
        return;
    }
    const QJsonObject result = message.result().toObject();
    // A reply without a code is success; a code that is there must be a whole-number 0 ("7", 0.5
    // or null is no code at all).
    const QJsonValue code = result.value(QStringLiteral("errorcode"));
    if (!code.isUndefined() && jsonIntValue(code) != 0) {
        fail(tr("Invalid return value."));
        return;
    }
    // This is the second reply. The values go through the cache, so rebuild() reads fetched and
    // earlier cached scans in the same way.
    if (!m_listOutstanding) {
        storeValues(result.value(QStringLiteral("values")).toObject());
        rebuild();
        return;
    }
    m_listOutstanding = false;
    QStringList paths;
    for (const ExperimentProperty *property : qAsConst(m_properties))
        paths << property->path();
    ExperimentPropertyCache *cache = ExperimentPropertyCache::instance();
    // The values cached for this server and account.
    cache->useFolder(ContentSourceManager::instance()->scopeFolder());
    QStringList ids;
    const QJsonArray list = result.value(QStringLiteral("explist")).toArray();
    for (const QJsonValue &entry : list) {
        QSharedPointer<ExperimentPropertyItem> item(new ExperimentPropertyItem);
        item->fromJson(entry.toObject());
        if (item->id() <= 0)
            continue;
        // Scans that need no request are kept here too, so the rows later follow the order of the
        // server's list.
        m_pending.append(item);
        // A scan whose cached values hold every wanted path costs no request.
        const ExperimentPropertyCache::Scan scan = cachedScan(*item);
        const QVariantMap cached = cache->value(scan);
        // all_of is true for an empty path list, which can occur if the wanted values are cleared
        // during the load; contains() still makes an uncached scan count as incomplete.
        const bool complete = cache->contains(scan)
            && std::all_of(paths.cbegin(), paths.cend(),
                           [&](const QString &path) { return cached.contains(path); });
        if (!complete)
            ids << QString::number(item->id());
    }
    // Everything was cached, so the second request is skipped.
    if (ids.isEmpty()) {
        rebuild();
        return;
    }
    // Scans 5 and 9 give the idlist "5,9". The paths are separated by three bars, and every wanted
    // path is asked for, even if a scan has some of them cached.
    m_source->sendRequest(QStringLiteral("exp_getParams"),
                          { { QStringLiteral("idlist"), ids.join(QLatin1Char(',')) },
                            { QStringLiteral("params"), paths.join(QStringLiteral("|||")) } });
}

ExperimentPropertyCache::Scan ExperimentPropertyModel::cachedScan(const ExperimentPropertyItem &item)
{
    // Lookup, storing and rebuilding all take their key from here, so they agree on what
    // identifies a scan: its id together with its time and kind.
    return { item.id(), qint64(item.dt()), int(item.exptype()) };
}

void ExperimentPropertyModel::storeValues(const QJsonObject &values)
{
    ExperimentPropertyCache *cache = ExperimentPropertyCache::instance();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        bool ok = false;
        // The keys of the reply are ids written as text: "12" is taken, while "abc", "0" and "-3"
        // are skipped.
        const int id = it.key().toInt(&ok);
        if (!ok || id <= 0)
            continue;
        // Values are kept for the scan the list named under that id; an id the list did not
        // name is not kept.
        const auto item = std::find_if(m_pending.cbegin(), m_pending.cend(),
                                       [id](const auto &pending) { return pending->id() == id; });
        if (item != m_pending.cend())
            cache->setValue(cachedScan(**item), it.value().toObject().toVariantMap());
    }
}

void ExperimentPropertyModel::rebuild()
{
    ExperimentPropertyCache *cache = ExperimentPropertyCache::instance();
    beginResetModel();
    m_rows.clear();
    for (const auto &item : qAsConst(m_pending)) {
        const ExperimentPropertyCache::Scan scan = cachedScan(*item);
        // A scan that was neither cached nor named in the value reply gets no row.
        if (!cache->contains(scan))
            continue;
        item->setExpValues(cache->value(scan));
        m_rows.append(item);
    }
    m_pending.clear();
    endResetModel();
    // Loading must end before sync() is called: with m_loading still set, sync() would just note
    // the wish again and send nothing.
    setLoading(false);
    if (m_syncAgain)
        sync();
}
