/*
 * Holds a person's fields as Qt properties on top of BaseItem, each with a getter, a setter and a
 * change signal. The property names also serve as string keys, as in diff and in the card list's
 * delete question, so renaming one means changing those strings too.
 */
#pragma once

#include "baseitem.h"

#include <QDate>

// A person card.
class CardItem : public BaseItem
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int sex READ sex WRITE setSex NOTIFY sexChanged)
    Q_PROPERTY(QDate birthday READ birthday WRITE setBirthday NOTIFY birthdayChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY commentsChanged)
    Q_PROPERTY(int label READ label WRITE setLabel NOTIFY labelChanged)

public:
    explicit CardItem(QObject *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    int sex() const { return m_sex; }
    void setSex(int sex);
    QDate birthday() const { return m_birthday; }
    void setBirthday(const QDate &birthday);
    QString comments() const { return m_comments; }
    void setComments(const QString &comments);
    int label() const { return m_label; }
    void setLabel(int label);

    bool isValid() const { return id() > 0; }

public slots:
    QVariantMap diff(const QVariantMap &other) const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject &object) override;

signals:
    void nameChanged();
    void sexChanged();
    void birthdayChanged();
    void commentsChanged();
    void labelChanged();

private:
    QString m_name;
    // The edit dialog stores 0 for male and 1 for female.
    int m_sex = 0;
    // An invalid date, the default, stands for no birthday.
    QDate m_birthday;
    QString m_comments;
    int m_label = 0;
};
