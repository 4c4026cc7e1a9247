#include "loginmanager.h"

#include "appconfig.h"
#include "appengine.h"
#include "contentsource.h"
#include "loginnetwork.h"
#include "passwordkeyring.h"
#include "serverlog.h"
#include "translatedtables.h"
#include "userdata.h"
#include "utils.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QSysInfo>

namespace {

// Settings keys made from server names keep only a safe alphabet.
QString safeKey(const QString &name)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_-]"));
    QString key = name;
    key.remove(unsafe);
    return key;
}

// A login as a name of the group "logins". The settings read a slash in a name as a group
// separator, which would hide such a login from the list; it is written as %2F, and the "%" that
// marks the escape as %25. Every other login is its own name, as before.
QString loginSettingsName(const QString &login)
{
    QString name = login;
    name.replace(QLatin1Char('%'), QLatin1String("%25"));
    name.replace(QLatin1Char('/'), QLatin1String("%2F"));
    return name;
}

QString loginFromSettingsName(const QString &name)
{
    QString login;
    login.reserve(name.size());
    for (int i = 0; i < name.size(); ++i) {
        const QStringRef escape = name.midRef(i, 3);
        if (escape == QLatin1String("%2F")) {
            login += QLatin1Char('/');
            i += 2;
        } else if (escape == QLatin1String("%25")) {
            login += QLatin1Char('%');
            i += 2;
        } else {
            login += name.at(i);
        }
    }
    return login;
}

} // namespace

LoginManager::LoginManager(QObject *parent)
    : QObject(parent)
    , m_softVersion(QString::fromLatin1(AppEngine::Version))
    , m_osType(getOSName())
    , m_osVersion(QSysInfo::productVersion())
    , m_cpuType(QSysInfo::currentCpuArchitecture())
    , m_keyring(new PasswordKeyring(this))
{
    connect(m_keyring, &PasswordKeyring::passwordRead, this,
            [this](const QString &login, const QString &password, bool ok) {
                // A late answer for a login the user has since changed is dropped.
                if (ok && m_remember && login == m_login.trimmed())
                    setPasswordText(password);
            });
    connect(m_keyring, &PasswordKeyring::availability, this, &LoginManager::keyringAvailability);
}

void LoginManager::checkKeyring(const QString &login)
{
    m_keyring->check(login.trimmed());
}

LoginManager::~LoginManager()
{
    delete m_source;
}

void LoginManager::setLanguage(const QString &language)
{
    if (m_language == language)
        return;
    m_language = language;
    emit languageChanged();
}

void LoginManager::setRemember(bool value)
{
    if (m_remember == value)
        return;
    m_remember = value;
    emit rememberChanged();
}

void LoginManager::setLoginText(const QString &value)
{
    if (m_login == value)
        return;
    m_login = value;
    emit loginChanged();
}

void LoginManager::setPasswordText(const QString &value)
{
    if (m_password == value)
        return;
    m_password = value;
    emit passwordChanged();
}

void LoginManager::doLogin(const QString &login, const QString &password, bool remember)
{
    emit beginlogin();
    UserData *user = UserData::instance();
    user->reset();
    user->setLogin(login);
    user->setPassword(password);
    setRemember(remember);
    setLoginText(login);
    setPasswordText(password);

    // The account server's client is brought in by the first login.
    if (!m_source) {
        m_source = LoginNetwork::createSource(this);
        if (m_source)
            connect(m_source, &ContentSource::ready, this, &LoginManager::readLoginResponse);
    }
    if (!m_source || !m_source->isInit()) {
        emit endlogin(tr("Can't init data source."));
        return;
    }
    m_source->setLoginPassword(user->login(), user->password());

    QJsonObject environment;
    environment.insert(QStringLiteral("ostype"), m_osType);
    environment.insert(QStringLiteral("osversion"), m_osVersion);
    environment.insert(QStringLiteral("cpu"), m_cpuType);
    QJsonObject params;
    params.insert(QStringLiteral("softversion"), m_softVersion);
    params.insert(QStringLiteral("lang"), m_language);
    params.insert(QStringLiteral("environment"), environment);
    m_source->sendRequest(QStringLiteral("user_getInfo"), params);
}

QString LoginManager::messageForCode(int code) const
{
    switch (code) {
    case -1:
        return tr("Please check internet connection.");
    case 1:
        return tr("Invalid login or password. Please try again.");
    case 2:
        return tr("Incorrect password, please try again.");
    case 6:
        return tr("You are using old version of %1 software. Please update your %1.")
            .arg(QString::fromLatin1(AppEngine::ProductName));
    default:
        return tr("The server refused the login (error code %1).").arg(code);
    }
}

void LoginManager::readLoginResponse(const QJsonRpcMessage &response)
{
    if (response.type() != QJsonRpcMessage::Response) {
        emit endlogin(tr("Error connect to server. Please check internet connection."));
        serverLog(QStringLiteral("Err: %1 (%2)").arg(response.errorMessage()).arg(response.errorCode()));
        return;
    }
    const QJsonValue resultValue = response.result();
    const QJsonValue code = resultValue.toObject().value(QStringLiteral("errorcode"));
    // An answer object without "errorcode" is a success (the code reads as 0); one whose code is
    // not a whole number in int range, or an answer that is no object at all, says nothing about
    // the login.
    const std::optional<int> sent
        = code.isUndefined() ? std::optional<int>(0) : ContentSource::resultCode(code);
    if (!resultValue.isObject() || !sent) {
        serverLog(QStringLiteral("Err: user_getInfo answered without a usable result code"));
        emit endlogin(tr("Invalid answer from server."));
        return;
    }
    const int errorCode = *sent;
    if (errorCode != 0) {
        emit endlogin(messageForCode(errorCode));
        return;
    }
    storeSuccess(resultValue.toObject());
    emit endlogin(QString());
}

void LoginManager::storeSuccess(const QJsonObject &result)
{
    UserData *user = UserData::instance();
    user->load(result);
    LoginNetwork::setLoginPass(user->login(), user->password());

    AppConfig *config = AppConfig::instance();
    config->beginGroup(QStringLiteral("logins"));
    const QString name = loginSettingsName(user->login());
    const bool known = config->childKeys().contains(name);
    config->endGroup();
    if (!known)
        config->setValue(QStringLiteral("logins/") + name, true);

    config->setValue(QStringLiteral("defl/rm"), m_remember);
    if (m_remember) {
        config->setValue(QStringLiteral("defl/lg"), user->login());
        // The password itself goes to the keyring only; the settings never hold it.
        config->setValue(QStringLiteral("defl/ps"), QString());
        m_keyring->store(user->login(), m_password.trimmed());
    }

    // The reference lists that follow the account's options and language; the finger properties
    // and analysis zones depend on neither and stay as they are.
    TranslatedTables::rebuild({ TranslatedTables::ExpTypesModel, TranslatedTables::ChakraInformation,
                                TranslatedTables::DoshaInformation });

    updateDataVersions(result.value(QStringLiteral("data_res_versions")));
}

void LoginManager::updateDataVersions(const QJsonValue &versions)
{
    if (!versions.isObject())
        return;
    AppConfig *config = AppConfig::instance();
    const QJsonObject table = versions.toObject();
    for (auto it = table.begin(); it != table.end(); ++it) {
        const QString key = safeKey(it.key());
        if (key.isEmpty())
            continue;
        const QString settingsKey = QStringLiteral("data_res_versions/") + key;
        const int received = it.value().toInt();
        const int stored = config->intValue(settingsKey, 0);
        if (stored < received) {
            if (it.key() == QLatin1String("kvx") || it.key() == QLatin1String("vantra"))
                LoginNetwork::dropCachedData(it.key());
        }
        config->setValue(settingsKey, received);
    }
}

void LoginManager::readConfig()
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(QStringLiteral("logins"));
    QStringList names;
    for (const QString &name : config->childKeys())
        names << loginFromSettingsName(name);
    config->endGroup();
    if (names != m_logins) {
        m_logins = names;
        emit loginsChanged();
    }

    setRemember(config->boolValue(QStringLiteral("defl/rm"), false));
    if (m_remember) {
        setLoginText(config->stringValue(QStringLiteral("defl/lg")));
        setPasswordText(QString());
        if (!m_login.trimmed().isEmpty())
            m_keyring->read(m_login.trimmed());
    } else {
        setLoginText(QString());
        setPasswordText(QString());
    }
}
