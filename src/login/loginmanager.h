#pragma once

// The logic behind the login dialog: signs in with "user_getInfo", reads the result code, and on
// success fills UserData, hands the login to the content-source manager, remembers the login
// (and the password, in the desktop keyring only), reloads the account-dependent reference
// lists and empties the file caches whose data version on the server advanced. Every attempt
// ends in exactly one endlogin(): empty text on success, the message otherwise.
//
// Lives as the login dialog's child on the GUI thread.

#include "qjsonrpcmessage.h"

#include <QObject>
#include <QStringList>

class ContentSource;
class PasswordKeyring;

class LoginManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList logins READ logins NOTIFY loginsChanged)
    Q_PROPERTY(bool remember READ remember NOTIFY rememberChanged)
    Q_PROPERTY(QString login READ login NOTIFY loginChanged)
    Q_PROPERTY(QString password READ password NOTIFY passwordChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QString softVersion READ softVersion CONSTANT)
    Q_PROPERTY(QString osType READ osType CONSTANT)
    Q_PROPERTY(QString osVersion READ osVersion CONSTANT)
    Q_PROPERTY(QString cpuType READ cpuType CONSTANT)

public:
    explicit LoginManager(QObject *parent = nullptr);
    ~LoginManager() override;

    QStringList logins() const { return m_logins; }
    bool remember() const { return m_remember; }
    QString login() const { return m_login; }
    QString password() const { return m_password; }
    QString language() const { return m_language; }
    void setLanguage(const QString &language);
    QString softVersion() const { return m_softVersion; }
    QString osType() const { return m_osType; }
    QString osVersion() const { return m_osVersion; }
    QString cpuType() const { return m_cpuType; }

    ContentSource *contentSource() const { return m_source; }

    Q_INVOKABLE void doLogin(const QString &login, const QString &password, bool remember);
    Q_INVOKABLE void readConfig();
    // Asks the desktop keyring whether it can keep passwords; the answer is keyringAvailability().
    void checkKeyring(const QString &login);

signals:
    void loginsChanged();
    void rememberChanged();
    void loginChanged();
    void passwordChanged();
    void languageChanged();
    void beginlogin();
    void endlogin(const QString &error);
    // After every use of the keyring: false when no keyring service can keep the password.
    void keyringAvailability(bool available, const QString &error);

private slots:
    void readLoginResponse(const QJsonRpcMessage &response);

private:
    void setRemember(bool value);
    void setLoginText(const QString &value);
    void setPasswordText(const QString &value);
    void storeSuccess(const QJsonObject &result);
    void updateDataVersions(const QJsonValue &versions);
    QString messageForCode(int code) const;

    QStringList m_logins;
    bool m_remember = false;
    QString m_login;
    QString m_password;
    QString m_language;
    QString m_softVersion;
    QString m_osType;
    QString m_osVersion;
    QString m_cpuType;
    ContentSource *m_source = nullptr;
    PasswordKeyring *m_keyring = nullptr;
};
