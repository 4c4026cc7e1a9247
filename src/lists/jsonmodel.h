#pragma once

// A page of server records kept in step with the account server through a queue of JSON-RPC
// requests, sent one at a time through the model's own content source. Subclasses name the
// method and parameters of each request (prepareRequest) and apply the replies (parseResponse).
// A request that a parseResponse or an endLoading handler queues is sent only after every
// endLoading handler ran.

#include "baselistmodel.h"
#include "jsonrequest.h"
#include "qjsonrpcmessage.h"

#include <QJsonObject>
#include <QMutex>

class ContentSource;

class JSONModel : public BaseListModel
{
    Q_OBJECT
    Q_PROPERTY(ContentSource *contentSource READ getContentSource CONSTANT)
    Q_PROPERTY(FetchMode fetchMode READ getFetchmode WRITE setFetchmode NOTIFY fetchModeChanged)
    Q_PROPERTY(
        LoadingStatus loadingStatus READ loadingStatus WRITE setLoadingStatus NOTIFY loadingStatusChanged)
    Q_PROPERTY(QString loadingErrorString READ loadingErrorString WRITE setLoadingErrorString NOTIFY
                   loadingErrorStringChanged)
    Q_PROPERTY(int numLines READ getNumLines WRITE setNumLines NOTIFY numLinesChanged)
    Q_PROPERTY(QString sortColumn READ getSortColumn WRITE setSortColumn NOTIFY sortColumnChanged)
    Q_PROPERTY(Qt::SortOrder sortOrder READ getSortOrder WRITE setSortOrder NOTIFY sortOrderChanged)
    Q_PROPERTY(QString filter READ getFilter WRITE setFilterUpdate NOTIFY filterChanged)
    Q_PROPERTY(QVariantMap fetchedItem READ getFetchedItemV NOTIFY fetchedItemChanged)

public:
    enum LoadingStatus
    {
        Idle = 0,
        FullReloadProcessing = 1,
        LoadMoreProcessing = 2,
        ReqProcessing = 3
    };
    Q_ENUM(LoadingStatus)
    enum FetchMode
    {
        FetchMore = 0,
        FetchPaging = 1
    };
    Q_ENUM(FetchMode)

    explicit JSONModel(QObject *parent = nullptr);
    ~JSONModel() override;

    static QString connectErrorText();
    static QString invalidReplyText();

    ContentSource *getContentSource() const { return m_source; }
    FetchMode getFetchmode() const { return m_fetchMode; }
    void setFetchmode(FetchMode mode);
    LoadingStatus loadingStatus() const { return m_loadingStatus; }
    void setLoadingStatus(LoadingStatus status);
    QString loadingErrorString() const { return m_loadingErrorString; }
    void setLoadingErrorString(const QString &text);
    int getNumLines() const { return m_numLines; }
    void setNumLines(int lines);
    QString getSortColumn() const { return m_sortColumn; }
    void setSortColumn(const QString &column);
    Qt::SortOrder getSortOrder() const { return m_sortOrder; }
    void setSortOrder(Qt::SortOrder order);
    QVariantMap getFetchedItemV() const { return m_fetchedItem->getValues(); }
    QSharedPointer<BaseItem> getFetchedItem() const { return m_fetchedItem; }
    bool isBusy() const { return m_busy; }
    int queuedCount() const;

    Q_INVOKABLE void setFilter(const QString &flt, bool update = true);
    Q_INVOKABLE QString getFilter() const { return m_filter; }
    Q_INVOKABLE void setFindFieldValue(const QString &val);
    Q_INVOKABLE QString getFindFieldValue() const { return m_findValue; }
    Q_INVOKABLE int getPageNum() const { return m_page; }
    Q_INVOKABLE int getTotalRecords() const { return m_total; }
    // At most MaxPages, the most the page bar shows, however large the server's count.
    Q_INVOKABLE int getTotalPages() const;
    static constexpr int MaxPages = 1000000;
    Q_INVOKABLE virtual int getIdByFindValue() const;
    Q_INVOKABLE virtual void fetch(int id);
    Q_INVOKABLE virtual void remove(int id);
    virtual void append(const QSharedPointer<BaseItem> &item);
    virtual void edit(const QSharedPointer<BaseItem> &item);
    virtual bool editDiff(const QSharedPointer<BaseItem> &prev, const QSharedPointer<BaseItem> &item);
    Q_INVOKABLE void append(const QVariantMap &value);
    Q_INVOKABLE void edit(const QVariantMap &value);
    Q_INVOKABLE bool editdiff(const QVariantMap &prevvalue, const QVariantMap &value);
    void addRequest(const QSharedPointer<JSONRequest> &request);

    // The "orderfield" text: "%1|%2" of sort column and order, or empty.
    QString orderFieldText() const;
    int fromPos() const { return (m_page - 1) * m_numLines; }

    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

public slots:
    void readResponse(const QJsonRpcMessage &message);
    virtual void refreshData();
    virtual void fullRefresh();
    void incPage();
    void decPage();
    void toFirst();
    void toLast();
    void setPageNum(int num, bool update = true);
    void setFilterUpdate(const QString &filter);

signals:
    void beginLoading(JSONRequest::JSONRequestType rtype);
    void endLoading(bool isError, const QString &errorString, JSONRequest::JSONRequestType rtype);
    void loadingStatusChanged(JSONModel::LoadingStatus loadingStatus);
    void loadingErrorStringChanged(const QString &loadingErrorString);
    void fetchModeChanged();
    void numLinesChanged();
    void sortColumnChanged();
    void sortOrderChanged();
    void filterChanged();
    void fetchedItemChanged();

protected:
    virtual void prepareRequest(QString &method, QJsonObject &params,
                                const QSharedPointer<JSONRequest> &request) const;
    virtual bool parseResponse(const QJsonValue &result, QSharedPointer<JSONRequest> &request);

    // Shared reply readers: a change reply's code (a number, or an object's "errorcode"; anything
    // but a whole number in int range reads as NoResultCode, a refusal), a list reply's
    // "errorcode" (left out, it reads as 0) and "total" (the current page is clamped to the new
    // page count).
    static constexpr int NoResultCode = -1;
    static int resultCode(const QJsonValue &result);
    // True for an object reply whose "errorcode" is 0 or left out.
    static bool objectReplyAccepted(const QJsonValue &result);
    bool readListHeader(const QJsonValue &result);
    void setCurrentPage(int page) { m_page = page; }
    // Sets the page size without loading (constructors).
    void initNumLines(int lines) { m_numLines = lines; }
    void setFetchedItem(const QSharedPointer<BaseItem> &item);
    // The answer to a change of rows (edit, removal, move): false when the server refused it;
    // otherwise a paged list reloads its page and a list fetched in full applies the change to
    // its own rows by calling applyInPlace.
    template<typename ApplyInPlace> bool acceptChange(const QJsonValue &result, ApplyInPlace applyInPlace)
    {
        if (resultCode(result) != 0)
            return false;
        if (getFetchmode() == FetchPaging)
            refreshData();
        else
            applyInPlace();
        return true;
    }

private:
    void makeRequest();

    ContentSource *m_source = nullptr;
    FetchMode m_fetchMode = FetchPaging;
    LoadingStatus m_loadingStatus = Idle;
    QString m_loadingErrorString;
    int m_numLines = 0;
    int m_page = 1;
    int m_total = 0;
    QString m_filter;
    QString m_findValue;
    QString m_sortColumn;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QMutex m_mutex;
    QVector<QSharedPointer<JSONRequest>> m_queue;
    bool m_busy = false;
    QSharedPointer<BaseItem> m_fetchedItem;
};
