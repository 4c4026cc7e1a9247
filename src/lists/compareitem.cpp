/*
 * Copies scan and card data into a comparison row through setters that signal only real changes.
 */
#include "compareitem.h"

// Works only inside a setter whose parameter is called value. Its return leaves the whole setter
// when nothing changed, so any code placed after the macro would be skipped in that case.
#define COMPAREITEM_SET(member, signal)                                                                      \
    if (member == value)                                                                                     \
        return;                                                                                              \
    member = value;                                                                                          \
    emit signal();

CompareItem::CompareItem(QObject *parent)
    : BaseItem(parent)
{
}

void CompareItem::setSex(int value)
{
    COMPAREITEM_SET(m_sex, sexChanged)
}
void CompareItem::setDt(qint64 value)
{
    COMPAREITEM_SET(m_dt, dtChanged)
}
void CompareItem::setLength(int value)
{
    COMPAREITEM_SET(m_length, lengthChanged)
}
void CompareItem::setType(ExperimentTypes::Type value)
{
    COMPAREITEM_SET(m_type, typeChanged)
}
void CompareItem::setComments(const QString &value)
{
    COMPAREITEM_SET(m_comments, commentsChanged)
}
void CompareItem::setBirthday(const QDate &value)
{
    COMPAREITEM_SET(m_birthday, birthdayChanged)
}
void CompareItem::setName(const QString &value)
{
    COMPAREITEM_SET(m_name, nameChanged)
}

#undef COMPAREITEM_SET

// The row takes the scan's id, not the card's, so several scans of one person remain separate
// rows. Either argument may be null, and the fields it would supply then keep their present
// values.
void CompareItem::assign(const QSharedPointer<CardItem> &card, const QSharedPointer<ExpItem> &scan)
{
    if (scan) {
        setId(scan->id());
        setType(scan->exptype());
        setDt(scan->dt());
        setLength(scan->length());
        setComments(scan->comments());
    }
    if (card) {
        setSex(card->sex());
        setBirthday(card->birthday());
        setName(card->name());
    }
}
