/*
 * Holds one account's state and announces its changes by signals. The constructor calls reset(),
 * which fills the option table from the bundled JSON and blanks the person; load() replaces both
 * with the server's answer, and a later reset() goes back, leaving login and password alone. Both
 * sources pass through parseFunctions() and so share one layout. Lookups read that table, and
 * m_builtInOptions decides whether a "urls" text is still resolved against the configured server.
 */
#include "userdata.h"

#include "appconfig.h"
#include "loginnetwork.h"
#include "serveraddress.h"
#include "serverresources.h"
#include "utils.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>

namespace {

// Holds the sent total as it stood when the user last viewed the received scans, not the number of
// new ones.
const QString kReceivedCountKey = QStringLiteral("main/receivedcount");
const QString kUrlsFunction = QStringLiteral("urls");

} // namespace

UserData::UserData(QObject *parent)
    : Singleton<UserData>(parent)
{
    registerRelease(ServiceRegistry::UserData);
    // Must come before reset(), which opens the edition table from these resources; unregistered,
    // the table would stay empty.
    initServerResources();
    reset();
}

// Starts from an empty table, so without a "functions" object every lookup gives its default. A
// function whose value is no object is still entered, with no options.
void UserData::parseFunctions(const QJsonObject &object)
{
    m_options.clear();
    const QJsonValue functions = object.value(QStringLiteral("functions"));
    if (!functions.isObject())
        return;
    const QJsonObject table = functions.toObject();
    for (auto it = table.begin(); it != table.end(); ++it) {
        QHash<QString, QVariant> options;
        const QJsonObject entries = it.value().toObject();
        // A null option is stored as an invalid QVariant, not left out, so the caller's default
        // does not apply: getFunctionOptionInt() with default 5 gives 0.
        for (auto option = entries.begin(); option != entries.end(); ++option)
            options.insert(option.key(), option.value().isNull() ? QVariant() : option.value().toVariant());
        m_options.insert(it.key(), options);
    }
}

void UserData::reset()
{
    setLoaded(false);
    m_options.clear();
    QFile file(QStringLiteral(":/userdata/userdata.json"));
    if (file.open(QIODevice::ReadOnly)) {
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        if (document.isObject() && document.object().contains(QStringLiteral("lumetra")))
            parseFunctions(document.object().value(QStringLiteral("lumetra")).toObject());
    }
    m_builtInOptions = true;
    setFname(QString());
    setLname(QString());
    setSex(0);
    setBirthday(QDate::currentDate());
    setSentExperimentCount(0);
    setReceivedExperimentsCount(0);
    m_accountName.clear();
    emit accountNameChanged(m_accountName);
}

void UserData::load(const QJsonObject &answer)
{
    setLoaded(true);
    parseFunctions(answer);
    m_builtInOptions = false;
    setFname(answer.value(QStringLiteral("fname")).toString());
    setLname(answer.value(QStringLiteral("lname")).toString());
    setSex(answer.value(QStringLiteral("sex")).toInt(0));
    setBirthday(QDate::fromString(answer.value(QStringLiteral("birthday")).toString(), Qt::ISODate));
    m_accountName = answer.value(QStringLiteral("account")).toString();
    setSentExperimentCount(answer.value(QStringLiteral("sentexpcount")).toInt(0));
    // Needs the new total stored just above. With 12 sent and 9 noted at the last viewing, 3 are
    // new; viewReceived() then notes 12, and a later total of 14 gives 2.
    setReceivedExperimentsCount(m_sentExperimentCount
                                - AppConfig::instance()->intValue(kReceivedCountKey, 0));
    // Comes last, so a directly connected slot finds the whole answer in place; loadedChanged is
    // emitted before the fields are filled.
    emit accountNameChanged(m_accountName);
}

void UserData::setLogin(const QString &login)
{
    m_login = login.trimmed();
    emit loginChanged(m_login);
}

// Expects the clear text: handing password() back in would digest the digest.
void UserData::setPassword(const QString &password)
{
    m_password = md5(password.trimmed());
    emit passwordChanged(m_password);
}

void UserData::viewReceived()
{
    AppConfig::instance()->setValue(kReceivedCountKey, m_sentExperimentCount);
    setReceivedExperimentsCount(0);
}

QVariant UserData::getFunctionOption(const QString &function, const QString &option,
                                     const QVariant &defaultvalue) const
{
    const auto found = m_options.constFind(function);
    if (found == m_options.cend())
        return defaultvalue;
    // An empty option asks only whether the function is in the table.
    if (option.isEmpty())
        return true;
    const auto value = found->constFind(option);
    if (value == found->cend())
        return defaultvalue;
    // The country picks the server as it does for the requests (the login dialog sets it).
    if (m_builtInOptions && function == kUrlsFunction && value->type() == QVariant::String)
        return ServerAddress::onServer(value->toString(), LoginNetwork::country());
    return value.value();
}

QString UserData::getFunctionOptionString(const QString &function, const QString &option,
                                          const QString &defaultvalue) const
{
    return getFunctionOption(function, option, defaultvalue).toString();
}

int UserData::getFunctionOptionInt(const QString &function, const QString &option, int defaultvalue) const
{
    return getFunctionOption(function, option, defaultvalue).toInt();
}

// The option's text is itself the translation key; without a translation it comes back trimmed but
// otherwise unchanged.
QString UserData::getTranslated(const QString &function, const QString &option) const
{
    const QString text = getFunctionOptionString(function, option).trimmed();
    if (text.isEmpty())
        return QString();
    const QByteArray source = text.toUtf8();
    return QCoreApplication::translate("User option names", source.constData());
}

void UserData::setLoaded(bool value)
{
    if (m_loaded == value)
        return;
    m_loaded = value;
    emit loadedChanged();
}

// Like the setters below, stores before emitting, so a slot reads the new value, and stays silent
// when nothing changed.
void UserData::setFname(const QString &value)
{
    if (m_fname == value)
        return;
    m_fname = value;
    emit fnameChanged();
}

void UserData::setLname(const QString &value)
{
    if (m_lname == value)
        return;
    m_lname = value;
    emit lnameChanged();
}

void UserData::setSex(int value)
{
    if (m_sex == value)
        return;
    m_sex = value;
    emit sexChanged();
}

void UserData::setBirthday(const QDate &value)
{
    if (m_birthday == value)
        return;
    m_birthday = value;
    emit birthdayChanged();
}

void UserData::setSentExperimentCount(int value)
{
    if (m_sentExperimentCount == value)
        return;
    m_sentExperimentCount = value;
    emit sentExperimentCountChanged();
}

void UserData::setReceivedExperimentsCount(int value)
{
    if (m_receivedExperimentsCount == value)
        return;
    m_receivedExperimentsCount = value;
    emit receivedExperimentsCountChanged();
}
