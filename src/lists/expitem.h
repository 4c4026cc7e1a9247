/*
 * Declares the scan record that the list models fill and the views read. Each property has a
 * getter, a setter and a change signal, and the setter emits only when the value differs. The id
 * comes from BaseItem. Download state sits beside the scan's own data but is not part of toJson().
 */
#pragma once

#include "baseitem.h"
#include "experimenttypes.h"

// A scan of the account.
class ExpItem : public BaseItem
{
    Q_OBJECT
    Q_PROPERTY(ExperimentTypes::Type exptype READ exptype WRITE setExptype NOTIFY exptypeChanged)
    Q_PROPERTY(qint64 dt READ dt WRITE setDt NOTIFY dtChanged)
    Q_PROPERTY(int length READ length WRITE setLength NOTIFY lengthChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY commentsChanged)
    Q_PROPERTY(QString expdata READ expdata WRITE setExpData NOTIFY expdataChanged)
    Q_PROPERTY(int label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(bool downloading READ downloading WRITE setDownloading NOTIFY downloadingChanged)
    Q_PROPERTY(
        int downloadprogress READ downloadprogress WRITE setDownloadprogress NOTIFY downloadprogressChanged)

public:
    explicit ExpItem(QObject *parent = nullptr);

    ExperimentTypes::Type exptype() const { return m_exptype; }
    void setExptype(ExperimentTypes::Type type);
    // Seconds since the epoch, as ExperimentPropertyItem::created() reads it; 0 until it is set.
    qint64 dt() const { return m_dt; }
    void setDt(qint64 dt);
    int length() const { return m_length; }
    void setLength(int length);
    QString comments() const { return m_comments; }
    void setComments(const QString &comments);
    QString expdata() const { return m_expdata; }
    void setExpData(const QString &data);
    int label() const { return m_label; }
    void setLabel(int label);
    bool downloading() const { return m_downloading; }
    void setDownloading(bool downloading);
    int downloadprogress() const { return m_downloadprogress; }
    void setDownloadprogress(int progress);

public slots:
    // Carries just the id, comments and expdata, so a change to another field does not show in the
    // result.
    QJsonObject toJson() const override;

signals:
    void exptypeChanged();
    void dtChanged();
    void lengthChanged();
    void commentsChanged();
    void expdataChanged();
    void labelChanged();
    void downloadingChanged();
    void downloadprogressChanged();

private:
    // Stays UNKNOWN_SCAN until a kind is set.
    ExperimentTypes::Type m_exptype = ExperimentTypes::UNKNOWN_SCAN;
    qint64 m_dt = 0;
    int m_length = 0;
    QString m_comments;
    QString m_expdata;
    int m_label = 0;
    // State of a running download, kept in memory for display.
    bool m_downloading = false;
    int m_downloadprogress = 0;
};
