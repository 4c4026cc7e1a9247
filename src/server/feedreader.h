#pragma once

// Downloads the news feed once, when it is made, and owns the model of its items. The main
// window keeps one per window and follows newItems for its news action. No retry, no refresh.
// GUI thread only.

#include <QObject>
#include <QPointer>

class FeedModel;
class QNetworkReply;

class FeedReader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool newItems READ newItems NOTIFY newItemsChanged)
    Q_PROPERTY(FeedModel *model READ model CONSTANT)

public:
    explicit FeedReader(QObject *parent = nullptr);
    ~FeedReader() override;

    bool loading() const { return m_loading; }
    bool newItems() const { return m_newItems; }
    FeedModel *model() const { return m_model; }

    void setRead(int row);

public slots:
    void markAllRead();

signals:
    void loadingChanged();
    void newItemsChanged();

private slots:
    void feedDownloadFinished();

private:
    void setLoading(bool loading);
    void setNewItems(bool newItems);

    bool m_loading = true;
    bool m_newItems = false;
    FeedModel *m_model = nullptr;
    QPointer<QNetworkReply> m_reply;
};
