#pragma once

// The scans of one person card with chosen result values, fetched from the account server: one
// scan-list request, then one value request for all listed scans and all wanted paths. The rows
// keep the server's order (by id, ascending or descending) and hold only scans the value reply
// names. Changing the card, limit, order, kind filter, date range or the wanted values fetches
// again; a change while a fetch runs is fetched once more when it ends. GUI thread only.

#include "experimentproperty.h"
#include "experimentpropertycache.h"
#include "experimenttypes.h"

#include <QAbstractListModel>
#include <QDate>
#include <QQmlListProperty>
#include <QSet>
#include <QSharedPointer>
#include <QVector>

class ContentSource;
class ExperimentPropertyItem;
class QJsonRpcMessage;

class ExperimentPropertyModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int cardId READ cardId WRITE setCardId NOTIFY cardIdChanged)
    Q_PROPERTY(QDate dateBegin READ dateBegin WRITE setDateBegin NOTIFY dateBeginChanged)
    Q_PROPERTY(QDate dateEnd READ dateEnd WRITE setDateEnd NOTIFY dateEndChanged)
    Q_PROPERTY(int expLimit READ expLimit WRITE setExpLimit NOTIFY expLimitChanged)
    Q_PROPERTY(bool loading READ loading WRITE setLoading NOTIFY loadingChanged)
    Q_PROPERTY(bool isError READ isError WRITE setIsError NOTIFY isErrorChanged)
    Q_PROPERTY(QString errorString READ errorString WRITE setErrorString NOTIFY errorStringChanged)
    Q_PROPERTY(int count READ getCount NOTIFY countChanged)
    Q_PROPERTY(
        QQmlListProperty<ExperimentProperty> propertyNames READ propertyNames NOTIFY propertyNamesChanged)

public:
    enum Roles
    {
        IdRole = Qt::UserRole + 1,
        TypeRole,
        DtRole,
        CreatedRole,
        ValuesRole,
        ExpValuesRole
    };

    explicit ExperimentPropertyModel(QObject *parent = nullptr);
    ~ExperimentPropertyModel() override;

    int cardId() const { return m_cardId; }
    void setCardId(int id);
    int expLimit() const { return m_expLimit; }
    void setExpLimit(int limit);
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    void setSortOrder(Qt::SortOrder order);
    Q_INVOKABLE void setExperimentType(ExperimentTypes::Type type, bool set = true, bool clearall = false);
    QSet<int> experimentTypes() const { return m_kinds; }

    QDate dateBegin() const { return m_dateBegin; }
    QDate dateEnd() const { return m_dateEnd; }
    void setDateBegin(const QDate &date);
    void setDateEnd(const QDate &date);
    Q_INVOKABLE void setDateRange(const QDate &a, const QDate &b);
    Q_INVOKABLE bool isDay() const { return m_dateBegin == m_dateEnd; }

    Q_INVOKABLE void appendProperty(const QString &title, const QString &path);
    void appendPropertyName(ExperimentProperty *property);
    void clearPropertyNames();
    QVector<ExperimentProperty *> getPropertyNames() const { return m_properties; }
    QQmlListProperty<ExperimentProperty> propertyNames();
    int propertyNameCount() const { return m_properties.size(); }
    ExperimentProperty *propertyName(int i) const { return m_properties.at(i); }

    int getCount() const { return m_rows.size(); }
    Q_INVOKABLE ExperimentPropertyItem *get(int index) const;

    bool loading() const { return m_loading; }
    void setLoading(bool on);
    bool isError() const { return m_isError; }
    void setIsError(bool on);
    QString errorString() const { return m_errorString; }
    void setErrorString(const QString &text);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The "typefilter" number of a kind set: 2000 plus each kind k_i times 100^i.
    static qint64 typeFilter(const QVector<int> &kinds);

public slots:
    void sync();

signals:
    void cardIdChanged();
    void dateBeginChanged();
    void dateEndChanged();
    void expLimitChanged();
    void sortOrderChanged();
    void loadingChanged();
    void isErrorChanged();
    void errorStringChanged();
    void countChanged();
    void propertyNamesChanged();

private slots:
    void readResponse(const QJsonRpcMessage &message);

private:
    void fail(const QString &text);
    void storeValues(const QJsonObject &values);
    static ExperimentPropertyCache::Scan cachedScan(const ExperimentPropertyItem &item);
    void rebuild();

    bool m_loading = false;
    bool m_isError = false;
    QString m_errorString;
    int m_cardId = -1;
    QDate m_dateBegin;
    QDate m_dateEnd;
    int m_expLimit = 0;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QSet<int> m_kinds;
    QVector<ExperimentProperty *> m_properties;
    QVector<QSharedPointer<ExperimentPropertyItem>> m_rows;
    QVector<QSharedPointer<ExperimentPropertyItem>> m_pending;
    bool m_listOutstanding = false;
    bool m_syncAgain = false;
    ContentSource *m_source = nullptr;
};
