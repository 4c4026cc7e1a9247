/*
 * Turns calls on the list into queued requests and replies back into rows and signals. Public
 * methods end in addRequest, makeRequest sends the head of the queue, and readResponse takes it
 * off, applies the reply and calls makeRequest for the next. List requests carry no payload, so
 * page, sort and filter have to be read from the model when prepareRequest runs, at sending time.
 * m_mutex guards the queue, and m_busy holds further sending back until the current reply has been
 * dealt with.
 */
#include "jsonmodel.h"

#include "contentsource.h"
#include "contentsourcemanager.h"
#include "debuglogger.h"
#include "jsoninteger.h"

#include <QMutexLocker>

#include <climits>

JSONModel::JSONModel(QObject *parent)
    : BaseListModel(parent)
    , m_fetchedItem(new BaseItem)
{
    // Queued connections and signal spies need the argument types by name.
    static const int registered = qRegisterMetaType<JSONRequest::JSONRequestType>()
        + qRegisterMetaType<JSONModel::LoadingStatus>() + qRegisterMetaType<QJsonRpcMessage>();
    Q_UNUSED(registered)
    m_source = ContentSourceManager::instance()->createSource(this);
    connect(m_source, &ContentSource::ready, this, &JSONModel::readResponse);
}

JSONModel::~JSONModel() = default;

QString JSONModel::connectErrorText()
{
    return tr("Error connect to server. Please check internet connection.");
}

QString JSONModel::invalidReplyText()
{
    return tr("Invalid return value");
}

void JSONModel::setFetchmode(FetchMode mode)
{
    if (m_fetchMode == mode)
        return;
    m_fetchMode = mode;
    emit fetchModeChanged();
}

// Emits even when the status is unchanged, so two edits in a row announce ReqProcessing twice.
void JSONModel::setLoadingStatus(LoadingStatus status)
{
    m_loadingStatus = status;
    emit loadingStatusChanged(status);
}

void JSONModel::setLoadingErrorString(const QString &text)
{
    m_loadingErrorString = text;
    emit loadingErrorStringChanged(text);
}

void JSONModel::setNumLines(int lines)
{
    if (m_numLines == lines)
        return;
    m_numLines = lines;
    emit numLinesChanged();
    const int pages = getTotalPages();
    // Larger pages mean fewer of them: with 95 records, page 10 at 10 lines becomes page 4 at 25
    // lines. This has to come before the reload, which would otherwise ask for a page past the
    // end.
    if (m_page > pages)
        m_page = pages;
    refreshData();
}

// Stores and announces the column without loading; sort() is the path that also reloads.
void JSONModel::setSortColumn(const QString &column)
{
    if (m_sortColumn == column)
        return;
    m_sortColumn = column;
    emit sortColumnChanged();
}

void JSONModel::setSortOrder(Qt::SortOrder order)
{
    if (m_sortOrder == order)
        return;
    m_sortOrder = order;
    emit sortOrderChanged();
}

int JSONModel::queuedCount() const
{
    return m_queue.size();
}

// With update the list restarts at page 1, since the old page may not exist under the new filter.
// Without it the caller has to reload.
void JSONModel::setFilter(const QString &flt, bool update)
{
    if (m_filter == flt)
        return;
    m_filter = flt;
    emit filterChanged();
    if (update)
        fullRefresh();
}

void JSONModel::setFilterUpdate(const QString &filter)
{
    setFilter(filter, true);
}

void JSONModel::setFindFieldValue(const QString &val)
{
    if (m_findValue == val)
        return;
    m_findValue = val;
    // An empty value only ends the search. The table sets it once the row is found, so the same
    // text can be searched for again.
    if (!val.isEmpty())
        addRequest(QSharedPointer<JSONRequest>::create(JSONRequest::Find, val));
}

int JSONModel::getTotalPages() const
{
    // Rounds up: at 20 lines, 40 records give 39 / 20 + 1 = 2 pages and 41 give 3. Subtracting
    // first keeps a total near INT_MAX from overflowing.
    if (m_numLines > 0 && m_total > 0)
        return qMin((m_total - 1) / m_numLines + 1, MaxPages);
    return 1;
}

int JSONModel::getIdByFindValue() const
{
    // The table takes -1 as nothing found and keeps its search value.
    return -1;
}

void JSONModel::fetch(int id)
{
    addRequest(QSharedPointer<JSONRequest>::create(JSONRequest::Get, id));
}

void JSONModel::remove(int id)
{
    addRequest(QSharedPointer<JSONRequest>::create(JSONRequest::Delete, id));
}

void JSONModel::append(const QSharedPointer<BaseItem> &item)
{
    addRequest(QSharedPointer<JSONRequest>::create(JSONRequest::Append, QVariant::fromValue(item)));
}

void JSONModel::edit(const QSharedPointer<BaseItem> &item)
{
    addRequest(QSharedPointer<JSONRequest>::create(JSONRequest::Edit, QVariant::fromValue(item)));
}

bool JSONModel::editDiff(const QSharedPointer<BaseItem> &prev, const QSharedPointer<BaseItem> &item)
{
    if (!prev || !item)
        return false;
    QVariantMap changes = prev->diff(item->getSavedProperties());
    changes.insert(QStringLiteral("id"), prev->id());
    // The id is always in the map, so a size of 1 means no field changed and nothing is sent; one
    // changed field gives 2.
    if (changes.size() <= 1)
        return false;
    addRequest(QSharedPointer<JSONRequest>::create(JSONRequest::SetSomeFields, changes));
    return true;
}

void JSONModel::append(const QVariantMap &value)
{
    QSharedPointer<BaseItem> item = createItem();
    item->setValues(value);
    // Goes through the virtual overload, so a subclass that overrides it handles these calls too.
    append(item);
}

void JSONModel::edit(const QVariantMap &value)
{
    QSharedPointer<BaseItem> item = createItem();
    item->setValues(value);
    edit(item);
}

bool JSONModel::editdiff(const QVariantMap &prevvalue, const QVariantMap &value)
{
    QSharedPointer<BaseItem> prev = createItem();
    prev->setValues(prevvalue);
    QSharedPointer<BaseItem> item = createItem();
    item->setValues(value);
    return editDiff(prev, item);
}

void JSONModel::addRequest(const QSharedPointer<JSONRequest> &request)
{
    {
        QMutexLocker locker(&m_mutex);
        m_queue.append(request);
    }
    // Called after the lock is released, because makeRequest takes the same non-recursive mutex.
    makeRequest();
}

QString JSONModel::orderFieldText() const
{
    if (m_sortColumn.isEmpty())
        return QString();
    // Ascending is 0 and descending 1, so a column "name" sorted downwards gives "name|1".
    return QStringLiteral("%1|%2").arg(m_sortColumn).arg(int(m_sortOrder));
}

bool JSONModel::canFetchMore(const QModelIndex &) const
{
    return m_fetchMode == FetchMore && m_page < getTotalPages();
}

void JSONModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    // Raised before the request is queued, so that fromPos() already points at the next page: page
    // 2 at 20 lines starts at 20.
    ++m_page;
    addRequest(QSharedPointer<JSONRequest>::create(JSONRequest::ListAppend));
}

Qt::ItemFlags JSONModel::flags(const QModelIndex &index) const
{
    // Dropping is allowed for the invalid index too, which stands for the empty area below the
    // rows.
    Qt::ItemFlags f = BaseListModel::flags(index) | Qt::ItemIsDropEnabled;
    if (index.isValid())
        f |= Qt::ItemIsDragEnabled;
    return f;
}

void JSONModel::sort(int column, Qt::SortOrder order)
{
    // Views pass -1 for no sorting; the column is then forgotten and the rows stay as they are.
    if (column < 0 || column >= m_columns.size()) {
        m_sortColumn.clear();
        return;
    }
    m_sortColumn = QString::fromUtf8(m_columns.at(column).first);
    m_sortOrder = order;
    refreshData();
}

void JSONModel::refreshData()
{
    // Before the view has reported its page size there is nothing sensible to ask for; setNumLines
    // calls here again once it is known.
    if (m_numLines < 1) {
        clearItems();
        return;
    }
    addRequest(QSharedPointer<JSONRequest>::create(JSONRequest::List));
}

void JSONModel::fullRefresh()
{
    m_page = 1;
    refreshData();
}

void JSONModel::incPage()
{
    if (m_page >= 0 && m_page + 1 <= getTotalPages()) {
        ++m_page;
        refreshData();
    }
}

void JSONModel::decPage()
{
    // Also steps back from one page past the end, from 4 to 3 when 3 pages are left, which the
    // table relies on after an empty reply.
    if (m_page >= 2 && m_page - 1 <= getTotalPages()) {
        --m_page;
        refreshData();
    }
}

void JSONModel::toFirst()
{
    if (m_page != 1) {
        m_page = 1;
        refreshData();
    }
}

void JSONModel::toLast()
{
    if (m_page != getTotalPages()) {
        m_page = getTotalPages();
        refreshData();
    }
}

void JSONModel::setPageNum(int num, bool update)
{
    // A page out of range is ignored, not clamped.
    if (num < 1 || num == m_page || num > getTotalPages())
        return;
    m_page = num;
    if (update)
        refreshData();
}

// Runs with m_mutex held, so an override must not call addRequest or queuedCount, which would lock
// it again.
void JSONModel::prepareRequest(QString &, QJsonObject &, const QSharedPointer<JSONRequest> &) const { }

bool JSONModel::parseResponse(const QJsonValue &, QSharedPointer<JSONRequest> &)
{
    return true;
}

int JSONModel::resultCode(const QJsonValue &result)
{
    const QJsonValue code = result.isObject() ? result.toObject().value(QStringLiteral("errorcode")) : result;
    // Only a whole number is a code: 0.5, "7", null, {} or 1e30 are no success.
    return ContentSource::resultCode(code).value_or(NoResultCode);
}

bool JSONModel::objectReplyAccepted(const QJsonValue &result)
{
    // A code that is there must be 0; a reply that names none carries no refusal and reads as 0.
    const QJsonValue code = result.toObject().value(QStringLiteral("errorcode"));
    return result.isObject() && (code.isUndefined() || resultCode(code) == 0);
}

bool JSONModel::readListHeader(const QJsonValue &result)
{
    // Cleared first, so a refused reply or one without a count leaves no stale total behind.
    m_total = 0;
    const QJsonObject object = result.toObject();
    if (!objectReplyAccepted(result))
        return false;
    // The count is the peer's word: a huge one must not turn into a huge page count.
    qint64 total = 0;
    if (jsonInteger(object.value(QStringLiteral("total")), &total))
        m_total = int(qBound<qint64>(0, total, INT_MAX));
    if (m_page > getTotalPages())
        m_page = getTotalPages();
    return true;
}

void JSONModel::setFetchedItem(const QSharedPointer<BaseItem> &item)
{
    // Must not be null: getFetchedItemV reads through it unchecked.
    m_fetchedItem = item;
    emit fetchedItemChanged();
}

void JSONModel::makeRequest()
{
    QString method;
    QJsonObject params;
    JSONRequest::JSONRequestType type;
    {
        QMutexLocker locker(&m_mutex);
        if (m_busy || m_queue.isEmpty())
            return;
        // The request stays at the head of the queue until its reply arrives, so queuedCount
        // includes the one under way.
        const QSharedPointer<JSONRequest> request = m_queue.first();
        type = request->type();
        // Directly connected handlers run under the lock and must not queue requests.
        emit beginLoading(type);
        m_busy = true;
        prepareRequest(method, params, request);
    }
    switch (type) {
    case JSONRequest::List:
        setLoadingStatus(FullReloadProcessing);
        break;
    case JSONRequest::ListAppend:
        setLoadingStatus(LoadMoreProcessing);
        break;
    default:
        setLoadingStatus(ReqProcessing);
        break;
    }
    m_source->sendRequest(method, params);
}

void JSONModel::readResponse(const QJsonRpcMessage &message)
{
    QSharedPointer<JSONRequest> request;
    {
        QMutexLocker locker(&m_mutex);
        if (m_queue.isEmpty())
            return; // an answer nobody waits for
        // Replies are matched by order alone: with one request under way, the head is the one
        // being answered.
        request = m_queue.takeFirst();
    }
    bool isError = false;
    QString errorText;
    if (message.type() == QJsonRpcMessage::Response) {
        // Cleared only for a real response, so a failed connection keeps the old rows, and
        // ListAppend adds to them.
        if (request->type() == JSONRequest::List)
            clearItems();
        if (!parseResponse(message.result(), request)) {
            isError = true;
            errorText = invalidReplyText();
        }
    } else {
        isError = true;
        errorText = connectErrorText();
        DebugLogger::instance()->write(
            QStringLiteral("Err: %1 (%2)").arg(message.errorMessage()).arg(message.errorCode()));
    }
    emit endLoading(isError, errorText, request->type());
    // Until here a request queued by a handler finds m_busy set and merely waits in the queue.
    m_busy = false;
    if (m_loadingErrorString != errorText)
        setLoadingErrorString(errorText);
    bool empty = false;
    {
        QMutexLocker locker(&m_mutex);
        empty = m_queue.isEmpty();
    }
    // With more requests waiting, the status passes straight to the next one without showing Idle
    // in between.
    if (empty)
        setLoadingStatus(Idle);
    makeRequest();
}
