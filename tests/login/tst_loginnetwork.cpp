#include "appconfig.h"
#include "loginmanager.h"
#include "loginnetwork.h"

#include <QtTest>

// The login path reaches the account server only through the hooks its client installs; the
// client is loaded on the first login, and what the login path set meanwhile reaches it.
class TestLoginNetwork : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void countryKeptUntilInstalled();
    void loadedOnFirstNeedOnly();
    void loginWithoutClient();

private:
    QTemporaryDir m_dir;
};

void TestLoginNetwork::initTestCase()
{
    QVERIFY(m_dir.isValid());
    AppConfig::instance()->load(m_dir.filePath("config.ini"));
}

void TestLoginNetwork::countryKeptUntilInstalled()
{
    LoginNetwork::setCountry(QStringLiteral("de"));
    QStringList countries;
    LoginNetwork::Hooks hooks;
    hooks.setCountry = [&countries](const QString &country) { countries << country; };
    LoginNetwork::install(hooks);
    QCOMPARE(countries, QStringList({ "de" }));
    LoginNetwork::setCountry(QStringLiteral("fr"));
    QCOMPARE(countries, QStringList({ "de", "fr" }));
    QCOMPARE(LoginNetwork::country(), QStringLiteral("fr"));
    LoginNetwork::install(LoginNetwork::Hooks());
}

void TestLoginNetwork::loadedOnFirstNeedOnly()
{
    LoginNetwork::uninstall();
    int loads = 0;
    QStringList calls;
    LoginNetwork::setLoader([&loads, &calls] {
        ++loads;
        LoginNetwork::Hooks hooks;
        hooks.createSource = [&calls](QObject *) {
            calls << QStringLiteral("source");
            return nullptr;
        };
        hooks.setLoginPass = [&calls](const QString &login, const QString &) { calls << login; };
        hooks.dropCachedData = [&calls](const QString &kind) { calls << kind; };
        LoginNetwork::install(hooks);
        return true;
    });
    // Making the manager (the dialog does it at start) loads nothing.
    LoginManager manager;
    QCOMPARE(loads, 0);
    QSignalSpy ended(&manager, &LoginManager::endlogin);
    manager.doLogin(QStringLiteral("alice"), QStringLiteral("secret"), false);
    QCOMPARE(loads, 1);
    QCOMPARE(calls, QStringList({ "source" }));
    // This client makes no source: the login says so.
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().toString(), QStringLiteral("Can't init data source."));
    // Loaded once only.
    LoginNetwork::setLoginPass(QStringLiteral("alice"), QStringLiteral("secret"));
    LoginNetwork::dropCachedData(QStringLiteral("kvx"));
    QCOMPARE(loads, 1);
    QCOMPARE(calls, QStringList({ "source", "alice", "kvx" }));
    LoginNetwork::setLoader(nullptr);
    LoginNetwork::uninstall();
}

void TestLoginNetwork::loginWithoutClient()
{
    // The client cannot be loaded: the login ends with a message and nothing crashes.
    LoginNetwork::uninstall();
    int loads = 0;
    LoginNetwork::setLoader([&loads] {
        ++loads;
        return false;
    });
    LoginManager manager;
    QSignalSpy ended(&manager, &LoginManager::endlogin);
    manager.doLogin(QStringLiteral("alice"), QStringLiteral("secret"), false);
    QCOMPARE(loads, 1);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().toString(), QStringLiteral("Can't init data source."));
    LoginNetwork::setCountry(QStringLiteral("de"));
    QCOMPARE(loads, 1);
    LoginNetwork::setLoader(nullptr);
}

QTEST_MAIN(TestLoginNetwork)
#include "tst_loginnetwork.moc"
