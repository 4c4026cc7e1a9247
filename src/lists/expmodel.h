#pragma once

// The common base of the scan lists: kind and date filters, the scan change requests and the
// download state of each row, fed by the scan file download source.

#include "expitem.h"
#include "lfjsonmodel.h"

#include <QMutex>

struct ExpMoveItem
{
    int expid = 0;
    int cardid = 0;
};
Q_DECLARE_METATYPE(ExpMoveItem)

class ExpModel : public LFJSONModel
{
    Q_OBJECT

public:
    explicit ExpModel(QObject *parent = nullptr);

    void setTypeFilter(int type);
    int getTypeFilter() const { return m_typeFilter; }
    bool isTypeFiltered() const { return m_typeFilter != -1; }
    void setYMDFilter(int Y, int M, int D);
    QString getYMDFilter() const { return m_ymdFilter; }
    bool isYMDFiltered() const { return !m_ymdFilter.isEmpty(); }
    void moveExperiment(int expid, int cardid);
    Q_INVOKABLE void clearItems() override;
    void setDownloadState(int id, bool downloading, int progress);
    QVariant getCustomData(const QSharedPointer<BaseItem> &item, int role) const override;

    // The "ymdfilter" text of a day (zero parts mean any) at a UTC offset "+HH:MM".
    static QString ymdText(int Y, int M, int D, const QString &offset);

    virtual QString getListMethod() const = 0;
    virtual void setAddListParams(QJsonObject &params) const = 0;

signals:
    void downloading(int id, int percent);
    void downloadFinished(int id, bool iserror, const QString &errorstring);

protected:
    void prepareRequest(QString &method, QJsonObject &params,
                        const QSharedPointer<JSONRequest> &request) const override;
    bool parseResponse(const QJsonValue &result, QSharedPointer<JSONRequest> &request) override;
    // The scan-kind icon of a row.
    QVariant kindIcon(int row) const;

private slots:
    void expAdded(int id);
    void expDownloadStarted(int id);
    void expDownloading(int id, int percent);
    void expDownloadFinished(int id, bool iserror, const QString &errorstring);

private:
    bool changeNeedsRefresh(const QVariantMap &changes) const override;

    int m_typeFilter = -1;
    QString m_ymdFilter;
    QMutex m_rowsMutex;
    int m_createdLengthRole = 0;
};
