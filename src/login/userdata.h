#pragma once

// The signed-in account: login (trimmed), password digest (MD5 hex of the trimmed password; the
// clear password is never kept), the person, the account name, the received-scan counters and
// the function options table (function -> option -> value) sent at login, with the built-in
// edition table as defaults before that. The built-in addresses are paths on the account server:
// until a server sends its own, they are read on the server the settings name at the time of the
// question, so a user who chose another server is sent to its pages. Process-wide singleton; GUI
// thread only.

#include "singleton.h"

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QVariant>

class UserData : public Singleton<UserData>
{
    Q_OBJECT
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(QString login READ login WRITE setLogin NOTIFY loginChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString fname READ fname NOTIFY fnameChanged)
    Q_PROPERTY(QString lname READ lname NOTIFY lnameChanged)
    Q_PROPERTY(int sex READ sex NOTIFY sexChanged)
    Q_PROPERTY(QDate birthday READ birthday NOTIFY birthdayChanged)
    Q_PROPERTY(QString accountName READ accountName NOTIFY accountNameChanged)
    Q_PROPERTY(int sentExperimentCount READ sentExperimentCount NOTIFY sentExperimentCountChanged)
    Q_PROPERTY(
        int receivedExperimentsCount READ receivedExperimentsCount NOTIFY receivedExperimentsCountChanged)

public:
    using Options = QHash<QString, QHash<QString, QVariant>>;

    explicit UserData(QObject *parent = nullptr);

    Q_INVOKABLE void reset();
    void load(const QJsonObject &answer);

    bool loaded() const { return m_loaded; }
    QString login() const { return m_login; }
    void setLogin(const QString &login);
    QString password() const { return m_password; }
    void setPassword(const QString &password);
    QString fname() const { return m_fname; }
    QString lname() const { return m_lname; }
    int sex() const { return m_sex; }
    QDate birthday() const { return m_birthday; }
    QString accountName() const { return m_accountName; }
    int sentExperimentCount() const { return m_sentExperimentCount; }
    int receivedExperimentsCount() const { return m_receivedExperimentsCount; }

    Q_INVOKABLE void viewReceived();

    Q_INVOKABLE QVariant getFunctionOption(const QString &function, const QString &option,
                                           const QVariant &defaultvalue = QVariant()) const;
    Q_INVOKABLE QString getFunctionOptionString(const QString &function, const QString &option,
                                                const QString &defaultvalue = QString()) const;
    Q_INVOKABLE int getFunctionOptionInt(const QString &function, const QString &option,
                                         int defaultvalue = 0) const;
    Q_INVOKABLE QString getTranslated(const QString &function, const QString &option) const;

signals:
    void loadedChanged();
    void fnameChanged();
    void lnameChanged();
    void sexChanged();
    void birthdayChanged();
    void sentExperimentCountChanged();
    void receivedExperimentsCountChanged();
    void accountNameChanged(const QString &value);
    void loginChanged(const QString &val);
    void passwordChanged(const QString &val);

private:
    void parseFunctions(const QJsonObject &object);
    void setLoaded(bool value);
    void setFname(const QString &value);
    void setLname(const QString &value);
    void setSex(int value);
    void setBirthday(const QDate &value);
    void setSentExperimentCount(int value);
    void setReceivedExperimentsCount(int value);

    bool m_loaded = false;
    QString m_login;
    QString m_password;
    QString m_fname;
    QString m_lname;
    int m_sex = 0;
    QDate m_birthday;
    QString m_accountName;
    int m_sentExperimentCount = 0;
    int m_receivedExperimentsCount = 0;
    Options m_options;
    // The table is the built-in edition table, whose addresses lie on the configured server.
    bool m_builtInOptions = false;
};
