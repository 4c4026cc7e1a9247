/*
 * Defines the card's setters through a macro and makes the birthday travel as text. For diff and
 * toJson, BaseItem does the general work and the birthday entry is then overwritten; fromJson
 * gives BaseItem what withoutBirthday returns and sets the date through a callback.
 */
#include "carditem.h"

#include "resultvalue.h"

CardItem::CardItem(QObject *parent)
    : BaseItem(parent)
{
}

LUMETRA_NOTIFYING_SETTER(CardItem, setName, m_name, const QString &, nameChanged)
LUMETRA_NOTIFYING_SETTER(CardItem, setSex, m_sex, int, sexChanged)
LUMETRA_NOTIFYING_SETTER(CardItem, setBirthday, m_birthday, const QDate &, birthdayChanged)
LUMETRA_NOTIFYING_SETTER(CardItem, setComments, m_comments, const QString &, commentsChanged)
LUMETRA_NOTIFYING_SETTER(CardItem, setLabel, m_label, int, labelChanged)

QVariantMap CardItem::diff(const QVariantMap &other) const
{
    QVariantMap changes = BaseItem::diff(other);
    const QString key = QStringLiteral("birthday");
    // Only a birthday that BaseItem reported is rewritten, from the value in other: 5 March 1980
    // becomes 1980-03-05, and an invalid date becomes an empty string.
    if (changes.contains(key)) {
        const QDate date = other.value(key).toDate();
        changes.insert(key, date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString());
    }
    return changes;
}

QJsonObject CardItem::toJson() const
{
    QJsonObject object = BaseItem::toJson();
    object.insert(QStringLiteral("birthday"),
                  m_birthday.isValid() ? m_birthday.toString(QStringLiteral("yyyy-MM-dd")) : QString());
    return object;
}

void CardItem::fromJson(const QJsonObject &object)
{
    BaseItem::fromJson(withoutBirthday(object, [this](const QDate &birthday) { setBirthday(birthday); }));
}
