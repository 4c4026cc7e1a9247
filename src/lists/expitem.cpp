/*
 * Stores the fields of a scan and announces changes to them. The setters share one macro that
 * leaves early when the value is unchanged, so bindings that write a value back do not loop.
 * toJson() gives the part of the record that is written out.
 */
#include "expitem.h"

// Works only in a function whose parameter is called value, and its return leaves that function.
// The member is assigned before the signal, so handlers read the new value.
#define EXPITEM_SETTER(Setter, member, signal)                                                               \
    if (member == value)                                                                                     \
        return;                                                                                              \
    member = value;                                                                                          \
    emit signal();

ExpItem::ExpItem(QObject *parent)
    : BaseItem(parent)
{
}

void ExpItem::setExptype(ExperimentTypes::Type value)
{
    EXPITEM_SETTER(setExptype, m_exptype, exptypeChanged)
}
void ExpItem::setDt(qint64 value)
{
    EXPITEM_SETTER(setDt, m_dt, dtChanged)
}
void ExpItem::setLength(int value)
{
    EXPITEM_SETTER(setLength, m_length, lengthChanged)
}
void ExpItem::setComments(const QString &value)
{
    EXPITEM_SETTER(setComments, m_comments, commentsChanged)
}
void ExpItem::setExpData(const QString &value)
{
    EXPITEM_SETTER(setExpData, m_expdata, expdataChanged)
}
void ExpItem::setLabel(int value)
{
    EXPITEM_SETTER(setLabel, m_label, labelChanged)
}
void ExpItem::setDownloading(bool value)
{
    EXPITEM_SETTER(setDownloading, m_downloading, downloadingChanged)
}
void ExpItem::setDownloadprogress(int value) { EXPITEM_SETTER(setDownloadprogress, m_downloadprogress,
                                                              downloadprogressChanged) }

#undef EXPITEM_SETTER

QJsonObject ExpItem::toJson() const
{
    // Only the id and the two texts are written; time, length, kind, label and download state are
    // left out.
    return { { QStringLiteral("expid"), id() },
             { QStringLiteral("comments"), m_comments },
             { QStringLiteral("expdata"), m_expdata } };
}
