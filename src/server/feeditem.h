#pragma once

// One entry of the news feed as the feed gives it; unread unless its guid was opened before.

#include <QDateTime>
#include <QDebug>
#include <QMetaType>
#include <QString>

struct FeedItem
{
    QString guid;
    QString title; // plain text
    QDateTime pubDate;
    QString description; // HTML
    QString link;
    bool unread = true;

    bool operator==(const FeedItem &o) const
    {
        return guid == o.guid && title == o.title && pubDate == o.pubDate && description == o.description
            && link == o.link && unread == o.unread;
    }
    bool operator!=(const FeedItem &o) const { return !(*this == o); }
};

inline QDebug operator<<(QDebug debug, const FeedItem &item)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "FeedItem(" << item.guid << ", " << item.title << ", " << item.pubDate << ", "
                    << item.link << ", unread " << item.unread << ")";
    return debug;
}

Q_DECLARE_METATYPE(FeedItem)
