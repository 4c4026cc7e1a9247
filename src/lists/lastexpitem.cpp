#include "lastexpitem.h"

LastExpItem::LastExpItem(QObject *parent)
    : ExpItem(parent)
{
}

void LastExpItem::setCardid(int cardid)
{
    if (m_cardid == cardid)
        return;
    m_cardid = cardid;
    emit cardidChanged();
}

void LastExpItem::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

void LastExpItem::setSex(int sex)
{
    if (m_sex == sex)
        return;
    m_sex = sex;
    emit sexChanged();
}

void LastExpItem::setBirthday(const QDate &birthday)
{
    if (m_birthday == birthday)
        return;
    m_birthday = birthday;
    emit birthdayChanged();
}

void LastExpItem::fillCard(QSharedPointer<CardItem> &card) const
{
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
    const QString key = QStringLiteral("birthday");
    QJsonObject rest = object;
    if (object.contains(key)) {
        setBirthday(birthdayFromJson(object.value(key)));
        rest.remove(key);
    }
    BaseItem::fromJson(rest);
}
