/*
 * Turns list, edit, delete and move requests for scans into server calls and applies the replies
 * to the rows. A request passes through prepareRequest() on its way out and parseResponse() on its
 * way back, and both must read its data as the same type. Signals of the scan download source
 * reach the rows through setDownloadState(), and the progress callback reads the two properties
 * stored there. The row mutex is held while rows are cleared, appended from a list reply or given
 * a download state.
 */
#include "expmodel.h"

#include "contentsourcemanager.h"
#include "downloadsource.h"
#include "expitem.h"
#include "iconsource.h"
#include "nofocusdelegate.h"
#include "utils.h"

#include <QJsonArray>
#include <QMutexLocker>

ExpModel::ExpModel(QObject *parent)
    : LFJSONModel(parent)
{
    // The static local makes the registration run once, however many models are created.
    static const int registered = qRegisterMetaType<ExpMoveItem>("ExpMoveItem");
    Q_UNUSED(registered)
    appendRole(m_createdLengthRole, "createdlength");
    // The list delegates draw a progress pie for scan rows whose file is downloading.
    NoFocusDelegate::setProgressSource([](const QModelIndex &index) {
        // The index may belong to another kind of model; -1 then means no pie, as it does for a
        // row that is not downloading.
        const auto *model = qobject_cast<const ExpModel *>(index.model());
        if (!model)
            return -1;
        const QSharedPointer<BaseItem> item = model->getItemByRow(index.row());
        return item->property("downloading").toBool() ? item->property("downloadprogress").toInt() : -1;
    });
    // Without a download source nothing is connected, and the list works without progress.
    if (DownloadSource *source
        = ContentSourceManager::instance()->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE)) {
        connect(source, &DownloadSource::added, this, &ExpModel::expAdded);
        connect(source, &DownloadSource::started, this, &ExpModel::expDownloadStarted);
        connect(source, &DownloadSource::downloading, this, &ExpModel::expDownloading);
        connect(source, &DownloadSource::finished, this, &ExpModel::expDownloadFinished);
    }
}

// A type of -1 means no filter. Setting the value already in use returns early and so saves a
// reload.
void ExpModel::setTypeFilter(int type)
{
    if (m_typeFilter == type)
        return;
    m_typeFilter = type;
    refreshData();
}

// Pads the parts to fixed widths: 2024, 3, 0 and "+02:00" give "2024|03|00|+02:00". Three zeros
// give an empty string, which isYMDFiltered() reads as no filter, so the offset alone never counts
// as one.
QString ExpModel::ymdText(int Y, int M, int D, const QString &offset)
{
    if (Y == 0 && M == 0 && D == 0)
        return QString();
    return QStringLiteral("%1|%2|%3|%4")
        .arg(Y, 4, 10, QLatin1Char('0'))
        .arg(M, 2, 10, QLatin1Char('0'))
        .arg(D, 2, 10, QLatin1Char('0'))
        .arg(offset);
}

void ExpModel::setYMDFilter(int Y, int M, int D)
{
    // The offset is part of the compared text, so choosing the same day again after the local
    // offset changed still reloads the list.
    const QString text = ymdText(Y, M, D, getLocalTimeZoneOffset());
    if (text == m_ymdFilter)
        return;
    m_ymdFilter = text;
    refreshData();
}

// Only queues the request; the row stays in the list until parseResponse() handles the reply.
void ExpModel::moveExperiment(int expid, int cardid)
{
    addRequest(QSharedPointer<JSONRequest>::create(JSONRequest::Move,
                                                   QVariant::fromValue(ExpMoveItem { expid, cardid })));
}

void ExpModel::clearItems()
{
    // QMutex is not recursive: code that already holds it must not call this method or
    // setDownloadState() on the same thread, or it would deadlock.
    QMutexLocker locker(&m_rowsMutex);
    LFJSONModel::clearItems();
}

void ExpModel::setDownloadState(int id, bool downloading, int progress)
{
    // The source reports scans by id, whether or not this list holds them; an id without a row is
    // ignored.
    if (getRowById(id) < 0)
        return;
    QMutexLocker locker(&m_rowsMutex);
    editItem(QVariantMap { { QStringLiteral("id"), id },
                           { QStringLiteral("downloading"), downloading },
                           { QStringLiteral("downloadprogress"), progress } });
}

// The created-and-length text is not read from one property but built on demand from "dt" and
// "length"; other roles go to the base class.
QVariant ExpModel::getCustomData(const QSharedPointer<BaseItem> &item, int role) const
{
    if (role == m_createdLengthRole)
        return formatExpTimes(item->property("dt").toLongLong(), item->property("length").toULongLong(),
                              false);
    return LFJSONModel::getCustomData(item, role);
}

// The row must hold an item, because the result of the lookup is used directly.
QVariant ExpModel::kindIcon(int row) const
{
    return IconSource::instance()->icon(getItemByRow(row)->property("exptype").toInt());
}

// The type decides what the request's data must hold: an item pointer for Edit, an id for Delete,
// a map for SetSomeFields and an ExpMoveItem for Move. Other types leave method and params as they
// came.
void ExpModel::prepareRequest(QString &method, QJsonObject &params,
                              const QSharedPointer<JSONRequest> &request) const
{
    switch (request->type()) {
    case JSONRequest::List:
    case JSONRequest::ListAppend:
        method = getListMethod();
        // The subclass adds its parameters first, so a shared key inserted below would replace one
        // of the same name.
        setAddListParams(params);
        params.insert(QStringLiteral("frompos"), fromPos());
        params.insert(QStringLiteral("limit"), getNumLines());
        params.insert(QStringLiteral("typefilter"), m_typeFilter);
        params.insert(QStringLiteral("ymdfilter"), m_ymdFilter);
        params.insert(QStringLiteral("orderfield"), orderFieldText());
        params.insert(QStringLiteral("labelfilter"), getLabelFilterString());
        break;
    case JSONRequest::Edit:
        method = QStringLiteral("exp_editExp");
        // Replaces the whole parameter object with the item's own JSON.
        params = request->data().value<QSharedPointer<BaseItem>>()->toJson();
        break;
    case JSONRequest::Delete:
        method = QStringLiteral("exp_deleteExp");
        params.insert(QStringLiteral("expid"), request->data().toInt());
        break;
    case JSONRequest::SetSomeFields:
        method = QStringLiteral("exp_editExpFields");
        params.insert(QStringLiteral("fields"), QJsonObject::fromVariantMap(request->data().toMap()));
        break;
    case JSONRequest::Move: {
        const ExpMoveItem move = request->data().value<ExpMoveItem>();
        method = QStringLiteral("exp_moveExp");
        params.insert(QStringLiteral("expid"), move.expid);
        params.insert(QStringLiteral("destcardid"), move.cardid);
        break;
    }
    default:
        break;
    }
}

// Changing the kind or date under a matching filter may mean that the row no longer belongs in the
// list, which a local edit of the row can't settle.
bool ExpModel::changeNeedsRefresh(const QVariantMap &changes) const
{
    return LFJSONModel::changeNeedsRefresh(changes)
        || (isTypeFiltered() && changes.contains(QStringLiteral("exptype")))
        || (isYMDFiltered() && changes.contains(QStringLiteral("dt")));
}

bool ExpModel::parseResponse(const QJsonValue &result, QSharedPointer<JSONRequest> &request)
{
    switch (request->type()) {
    case JSONRequest::List:
    case JSONRequest::ListAppend: {
        if (!readListHeader(result))
            return false;
        ContentSourceManager *manager = ContentSourceManager::instance();
        DownloadSource *source = manager->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE);
        // Taken after the header was accepted and held until the last row is appended.
        QMutexLocker locker(&m_rowsMutex);
        for (const QJsonValue &entry : result.toObject().value(QStringLiteral("explist")).toArray()) {
            QSharedPointer<BaseItem> item = createItem();
            item->fromJson(entry.toObject());
            // A cached file of this id is shown only when it is this scan.
            if (const auto scan = item.dynamicCast<ExpItem>())
                manager->setScanEntry(scan->id(), scan->dt(), int(scan->exptype()));
            // A download may have begun before this row existed, so its earlier signals found no
            // row. Asking the source restores the flag; the percentage follows with the next
            // progress signal.
            if (source)
                item->setProperty("downloading", source->isDownloading(item->id()));
            appendItem(item);
        }
        return true;
    }
    case JSONRequest::Edit: {
        if (resultCode(result) != 0)
            return false;
        const QSharedPointer<BaseItem> edited = request->data().value<QSharedPointer<BaseItem>>();
        if (getFetchmode() == FetchPaging) {
            const int row = getRowById(edited->id());
            // An edited scan without a row gets kind -1, which matches neither exception below, so
            // the page reloads.
            const int kind = row >= 0 ? m_items.at(row)->property("exptype").toInt() : -1;
            // Environment and meditation windows save their own data; a reload would only move
            // the list under them.
            if (kind != ExperimentTypes::ENVIRONMENT_SCAN && kind != ExperimentTypes::MEDITATION_SCAN)
                refreshData();
        } else {
            // Outside paging mode the edited values are put into the rows already loaded, with no
            // reload requested here.
            applyLocalChange(edited->getValues());
        }
        return true;
    }
    case JSONRequest::SetSomeFields:
        // The lambda captures by reference, so acceptChange() has to run it before returning.
        return acceptChange(result, [&] { applyLocalChange(request->data().toMap()); });
    case JSONRequest::Delete:
        return acceptChange(result, [&] { removeItem(request->data().toInt()); });
    case JSONRequest::Move:
        return acceptChange(result, [&] { removeItem(request->data().value<ExpMoveItem>().expid); });
    default:
        return true;
    }
}

void ExpModel::expAdded(int id)
{
    setDownloadState(id, true, 0);
}

void ExpModel::expDownloadStarted(int id)
{
    setDownloadState(id, true, 0);
}

void ExpModel::expDownloading(int id, int percent)
{
    // The row is updated before the signal goes out, so a listener that reads the model finds the
    // new percentage.
    setDownloadState(id, true, percent);
    emit downloading(id, percent);
}

void ExpModel::expDownloadFinished(int id, bool iserror, const QString &errorstring)
{
    // Runs for failed downloads too, so the pie disappears either way; the error itself travels on
    // in the signal.
    setDownloadState(id, false, 0);
    emit downloadFinished(id, iserror, errorstring);
}
