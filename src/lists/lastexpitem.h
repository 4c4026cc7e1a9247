/*
 * Adds a person's card id, name, sex and birthday to a scan, so that a list row can show both
 * without looking up the card. The values are properties with change signals, like those of the
 * other list items.
 */
#pragma once

#include "carditem.h"
#include "expitem.h"

#include <QDate>

// A recent scan together with its person.
class LastExpItem : public ExpItem
{
    Q_OBJECT
    Q_PROPERTY(int cardid READ cardid WRITE setCardid NOTIFY cardidChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int sex READ sex WRITE setSex NOTIFY sexChanged)
    Q_PROPERTY(QDate birthday READ birthday WRITE setBirthday NOTIFY birthdayChanged)

public:
    explicit LastExpItem(QObject *parent = nullptr);

    int cardid() const { return m_cardid; }
    void setCardid(int cardid);
    QString name() const { return m_name; }
    void setName(const QString &name);
    int sex() const { return m_sex; }
    void setSex(int sex);
    QDate birthday() const { return m_birthday; }
    void setBirthday(const QDate &birthday);

    // The person of this scan into a card (label 0).
    void fillCard(QSharedPointer<CardItem> &card) const;

public slots:
    // Overridden because the birthday needs its own reading apart from the other fields.
    void fromJson(const QJsonObject &object) override;

signals:
    void cardidChanged();
    void nameChanged();
    void sexChanged();
    void birthdayChanged();

private:
    // Stays at -1 until a card id is set, so fillCard on a fresh item passes -1 on.
    int m_cardid = -1;
    QString m_name;
    int m_sex = 0;
    QDate m_birthday;
};
