/*
 * Parses an RSS text into a flat list of items and marks each as unread unless its guid is among
 * the stored ones. loadFromString() collects the text of one item element at a time and passes it
 * to appendItem(), which drops repeated guids and sets the unread flag. Reading an item changes
 * both its flag and the guid list, which the constructor loads and the destructor stores.
 */
#include "feedmodel.h"

#include "appconfig.h"
#include "serverlog.h"
#include "utils.h"

#include <QXmlStreamReader>

FeedModel::FeedModel(QObject *parent)
    : QAbstractListModel(parent)
{
    m_readGuids = AppConfig::instance()->listValue<QString>(QLatin1String(GuidsKey), GuidsStreamVersion);
}

FeedModel::~FeedModel()
{
    // The configuration singleton may already be gone when the program shuts down; the marks are
    // then not written.
    if (AppConfig::exists())
        AppConfig::instance()->setListValue<QString>(QLatin1String(GuidsKey), m_readGuids,
                                                     GuidsStreamVersion);
}

int FeedModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

QVariant FeedModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.row() < 0 || index.row() >= m_items.size())
        return QVariant();
    const FeedItem &item = m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return item.title;
    case GuidRole:
        return item.guid;
    case PubDateRole:
        return item.pubDate;
    case DescriptionRole:
        return item.description;
    case LinkRole:
        return item.link;
    case UnreadRole:
        return item.unread;
    default:
        return QVariant();
    }
}

Qt::ItemFlags FeedModel::flags(const QModelIndex &index) const
{
    // Items can be clicked, never selected.
    Q_UNUSED(index)
    return Qt::ItemIsEnabled;
}

void FeedModel::loadFromString(const QString &rss)
{
    beginResetModel();
    // Tells appendItem() to send no row signals, since the whole load is announced as one model
    // reset.
    m_resetting = true;
    m_items.clear();

    QXmlStreamReader reader(rss);
    FeedItem current;
    QString tag;
    QString pubDateText;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            tag = reader.name().toString();
            if (tag == QLatin1String("item")) {
                // Starting afresh also discards the channel's own title and link, which were
                // collected before the first item.
                current = FeedItem();
                pubDateText.clear();
            }
            break;
        case QXmlStreamReader::EndElement:
            if (reader.name() == QLatin1String("item")) {
                current.title
                    = toPlainText(current.title.trimmed(), 0).replace(QLatin1Char('\n'), QLatin1Char(' '));
                current.link = current.link.trimmed();
                current.description = current.description.trimmed();
                current.guid = current.guid.trimmed();
                // Expects dates such as "Tue, 10 Jun 2003 04:00:00 +0000"; other text gives an
                // invalid date, and the item is still listed.
                current.pubDate = QDateTime::fromString(pubDateText, Qt::RFC2822Date);
                appendItem(current);
            }
            break;
        case QXmlStreamReader::Characters:
            // The indentation between elements arrives as characters too, while tag still names
            // the last opened element.
            if (reader.isWhitespace())
                break;
            // Appended, not assigned, because the reader may deliver the text of one element in
            // several pieces.
            if (tag == QLatin1String("title"))
                current.title += reader.text();
            else if (tag == QLatin1String("link"))
                current.link += reader.text();
            else if (tag == QLatin1String("description"))
                current.description += reader.text();
            else if (tag == QLatin1String("guid"))
                current.guid += reader.text();
            else if (tag == QLatin1String("pubDate"))
                pubDateText += reader.text();
            break;
        default:
            break;
        }
    }
    // A text that ends too early is not logged; the items completed before the end are kept.
    if (reader.hasError() && reader.error() != QXmlStreamReader::PrematureEndOfDocumentError) {
        serverLog(QStringLiteral("XML ERROR:%1: %2").arg(reader.lineNumber()).arg(reader.errorString()));
    }

    m_resetting = false;
    endResetModel();
}

// The first item with a guid wins. The unread flag is also set in the caller's item, and outside a
// reset the new row is announced: with three items present it is row 3.
void FeedModel::appendItem(FeedItem &item)
{
    for (const FeedItem &existing : qAsConst(m_items)) {
        if (existing.guid == item.guid)
            return;
    }
    item.unread = !m_readGuids.contains(item.guid);
    if (!m_resetting)
        beginInsertRows(QModelIndex(), m_items.size(), m_items.size());
    m_items.append(item);
    if (!m_resetting)
        endInsertRows();
}

FeedItem FeedModel::item(int row) const
{
    // A row out of range gives a default item, whose unread flag is true.
    return row >= 0 && row < m_items.size() ? m_items.at(row) : FeedItem();
}

void FeedModel::setRead(int row)
{
    if (row < 0 || row >= m_items.size())
        return;
    m_items[row].unread = false;
    m_readGuids.append(m_items.at(row).guid);
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed);
}

void FeedModel::markAllRead()
{
    // An empty list returns before the clearing below, so a feed that failed to load does not wipe
    // the marks.
    if (m_items.isEmpty())
        return;
    // Rebuilt from the present items, which drops the guids of news no longer in the feed.
    m_readGuids.clear();
    for (FeedItem &item : m_items) {
        item.unread = false;
        m_readGuids.append(item.guid);
    }
    emit dataChanged(index(0), index(m_items.size() - 1));
}

bool FeedModel::haveUnreadMessages() const
{
    for (const FeedItem &item : m_items) {
        if (item.unread)
            return true;
    }
    return false;
}
