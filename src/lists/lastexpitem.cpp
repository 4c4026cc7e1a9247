/*
 * Fills a scan item that also carries its person, and copies that person into a card on request.
 */
#include "lastexpitem.h"

#include "resultvalue.h"

LastExpItem::LastExpItem(QObject *parent)
    : ExpItem(parent)
{
}

LUMETRA_NOTIFYING_SETTER(LastExpItem, setCardid, m_cardid, int, cardidChanged)
LUMETRA_NOTIFYING_SETTER(LastExpItem, setName, m_name, const QString &, nameChanged)
LUMETRA_NOTIFYING_SETTER(LastExpItem, setSex, m_sex, int, sexChanged)
LUMETRA_NOTIFYING_SETTER(LastExpItem, setBirthday, m_birthday, const QDate &, birthdayChanged)

void LastExpItem::fillCard(QSharedPointer<CardItem> &card) const
{
    // A null card is left as it is; none is created here.
    if (!card)
        return;
    card->setId(m_cardid);
    card->setName(m_name);
    card->setSex(m_sex);
    card->setBirthday(m_birthday);
    card->setLabel(0);
}

void LastExpItem::fromJson(const QJsonObject &object)
{
    // The birthday is set through the callback, and what withoutBirthday returns goes directly to
    // BaseItem::fromJson.
    BaseItem::fromJson(withoutBirthday(object, [this](const QDate &birthday) { setBirthday(birthday); }));
}
