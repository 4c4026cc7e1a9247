#pragma once

// The items of the news feed in feed order, each listed once by its guid (case-sensitive; items
// without a guid share the empty one), and the guids the user has opened. The opened guids are
// read from "feed/guids" when the model is made and written back when it goes, so read marks
// carry over to the next run. GUI thread only.

#include "feeditem.h"

#include <QAbstractListModel>
#include <QDataStream>
#include <QList>
#include <QStringList>

class FeedModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        GuidRole = Qt::UserRole + 1,
        TitleRole,
        PubDateRole,
        DescriptionRole,
        LinkRole,
        UnreadRole
    };

    static constexpr const char *GuidsKey = "feed/guids";
    // The stream version of the stored read marks (a string list reads the same at every version
    // since Qt 4, so marks stored by older programs load unchanged).
    static constexpr int GuidsStreamVersion = QDataStream::Qt_5_9;

    explicit FeedModel(QObject *parent = nullptr);
    ~FeedModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Replaces the items with those of an RSS text; items read before a syntax error stay.
    void loadFromString(const QString &rss);
    void appendItem(FeedItem &item);
    FeedItem item(int row) const;
    void setRead(int row);
    void markAllRead();
    bool haveUnreadMessages() const;
    QStringList readGuids() const { return m_readGuids; }

private:
    QList<FeedItem> m_items;
    QStringList m_readGuids;
    bool m_resetting = false;
};
