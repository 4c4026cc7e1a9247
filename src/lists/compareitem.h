/*
 * Holds a flat copy of the scan and card fields that a comparison row needs, exposed as properties
 * with change signals. assign fills it in one go; later edits to the card or scan do not reach the
 * row until it is assigned again or replaced. The inherited id is that of the scan.
 */
#pragma once

#include "carditem.h"
#include "expitem.h"

// A row of the comparison selection: a scan and its person.
class CompareItem : public BaseItem
{
    Q_OBJECT
    Q_PROPERTY(int sex READ sex WRITE setSex NOTIFY sexChanged)
    Q_PROPERTY(qint64 dt READ dt WRITE setDt NOTIFY dtChanged)
    Q_PROPERTY(int length READ length WRITE setLength NOTIFY lengthChanged)
    Q_PROPERTY(ExperimentTypes::Type type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY commentsChanged)
    Q_PROPERTY(QDate birthday READ birthday WRITE setBirthday NOTIFY birthdayChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)

public:
    explicit CompareItem(QObject *parent = nullptr);

    int sex() const { return m_sex; }
    void setSex(int value);
    qint64 dt() const { return m_dt; }
    void setDt(qint64 value);
    int length() const { return m_length; }
    void setLength(int value);
    ExperimentTypes::Type type() const { return m_type; }
    void setType(ExperimentTypes::Type value);
    QString comments() const { return m_comments; }
    void setComments(const QString &value);
    QDate birthday() const { return m_birthday; }
    void setBirthday(const QDate &value);
    QString name() const { return m_name; }
    void setName(const QString &value);

    Q_INVOKABLE void assign(const QSharedPointer<CardItem> &card, const QSharedPointer<ExpItem> &scan);

signals:
    // Sent after the new value is stored, and not when a setter receives the value already held.
    void sexChanged();
    void dtChanged();
    void lengthChanged();
    void typeChanged();
    void commentsChanged();
    void birthdayChanged();
    void nameChanged();

private:
    int m_sex = 0;
    qint64 m_dt = 0;
    int m_length = 0;
    // Until a scan is assigned the type is one that Compare::canCompare rejects.
    ExperimentTypes::Type m_type = ExperimentTypes::UNKNOWN_SCAN;
    QString m_comments;
    // A null date until a card with a birthday is assigned, so check isValid before formatting it.
    QDate m_birthday;
    QString m_name;
};
