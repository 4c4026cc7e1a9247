/*
 * Extends the recent scan by the login of its sender, kept as a notifying property.
 */
#pragma once

#include "lastexpitem.h"

// A scan another account sent to this one.
class RecvExpItem : public LastExpItem
{
    Q_OBJECT
    Q_PROPERTY(QString fromlogin READ fromlogin WRITE setFromlogin NOTIFY fromloginChanged)

public:
    explicit RecvExpItem(QObject *parent = nullptr)
        : LastExpItem(parent)
    {
    }

    QString fromlogin() const { return m_fromlogin; }
    void setFromlogin(const QString &login)
    {
        // Setting the same login again emits nothing, so bound views are not updated without need.
        if (m_fromlogin == login)
            return;
        m_fromlogin = login;
        emit fromloginChanged();
    }

signals:
    void fromloginChanged();

private:
    QString m_fromlogin;
};
