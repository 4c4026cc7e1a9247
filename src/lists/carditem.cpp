/*
 * Stores the card's fields behind setters that signal only real changes, and converts the birthday
 * around BaseItem's general diff and JSON handling. It is written as yyyy-MM-dd, or as an empty
 * string when invalid, and read back through birthdayFromJson.
 */
#include "carditem.h"

CardItem::CardItem(QObject *parent)
    : BaseItem(parent)
{
}

void CardItem::setName(const QString &name)
{
    // An equal value returns before the signal, so listeners are not woken for nothing. The other
    // setters open with the same test.
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

void CardItem::setSex(int sex)
{
    if (m_sex == sex)
        return;
    m_sex = sex;
    emit sexChanged();
}

void CardItem::setBirthday(const QDate &birthday)
{
    if (m_birthday == birthday)
        return;
    m_birthday = birthday;
    emit birthdayChanged();
}

void CardItem::setComments(const QString &comments)
{
    if (m_comments == comments)
        return;
    m_comments = comments;
    emit commentsChanged();
}

void CardItem::setLabel(int label)
{
    if (m_label == label)
        return;
    m_label = label;
    emit labelChanged();
}

QVariantMap CardItem::diff(const QVariantMap &other) const
{
    QVariantMap changes = BaseItem::diff(other);
    const QString key = QStringLiteral("birthday");
    // An unchanged birthday must stay out of the result, so the text is inserted only where
    // BaseItem already reported a change. For 5 March 1980 it is 1980-03-05.
    if (changes.contains(key)) {
        const QDate date = other.value(key).toDate();
        changes.insert(key, date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString());
    }
    return changes;
}

QJsonObject CardItem::toJson() const
{
    QJsonObject object = BaseItem::toJson();
    // Replaces whatever BaseItem put under this key, and the key is present even without a
    // birthday.
    object.insert(QStringLiteral("birthday"),
                  m_birthday.isValid() ? m_birthday.toString(QStringLiteral("yyyy-MM-dd")) : QString());
    return object;
}

void CardItem::fromJson(const QJsonObject &object)
{
    const QString key = QStringLiteral("birthday");
    QJsonObject rest = object;
    // Without the key the stored birthday is kept. With it, the entry is taken out of the copy so
    // that BaseItem does not handle the raw value again.
    if (object.contains(key)) {
        setBirthday(birthdayFromJson(object.value(key)));
        rest.remove(key);
    }
    BaseItem::fromJson(rest);
}
