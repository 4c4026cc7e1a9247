/*
 * Checks the URLs that NetworkManager builds from the settings in AppConfig and from the variables
 * LUMETRA_SERVER and LUMETRA_RELAY_PORT. Both objects are shared singletons, so a case first
 * writes its settings and variables, then calls setCountry() to have them taken up, and only then
 * reads the URLs. Settings and variables outlive a case, so the cases reset or overwrite what they
 * depend on. The temporary directory and the default address are set up once, before the first
 * case runs.
 */
#include "appconfig.h"
#include "networkmanager.h"
#include "testhttpserver.h"

#include <QtTest>

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot of the same name.
class TestNetworkManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void addresses_data();
    void addresses();
    void countryTable();
    void environmentDefault();
    void relayPortHandedOver_data();
    void relayPortHandedOver();

private:
    QTemporaryDir m_dir;
};

void TestNetworkManager::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The fallback cases below expect port 8765 because of the address given here, so the two have
    // to change together.
    initServerTestEnvironment(m_dir.path(), QStringLiteral("http://127.0.0.1:8765"));
}

void TestNetworkManager::addresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("allowInsecure");
    QTest::addColumn<int>("relayPort");
    QTest::addColumn<QString>("rpc");
    QTest::addColumn<QString>("relay");
    QTest::addColumn<QString>("remoteAddr");

    // A local host may keep plain http. The relay takes over the host but not the port: 9000 for
    // the pages still means 8080 for the relay, with ws for http and wss for https.
    QTest::newRow("loopback keeps http")
        << "http://127.0.0.1:9000" << false << 0 << "http://127.0.0.1:9000/nuvo/rpc.php"
        << "ws://127.0.0.1:8080/"
        << "127.0.0.1:9000";
    QTest::newRow("localhost keeps http")
        << "http://localhost:9000" << false << 0 << "http://localhost:9000/nuvo/rpc.php"
        << "ws://localhost:8080/"
        << "localhost:9000";
    // Only the scheme changes for a remote host. The port 8000 written in the address stays, even
    // though https would otherwise imply another one.
    QTest::newRow("remote moves to https")
        << "http://example.com:8000" << false << 0 << "https://example.com:8000/nuvo/rpc.php"
        << "wss://example.com:8080/"
        << "example.com:8000";
    QTest::newRow("remote http when allowed")
        << "http://example.com" << true << 0 << "http://example.com/nuvo/rpc.php"
        << "ws://example.com:8080/"
        << "example.com";
    QTest::newRow("no scheme means https")
        << "server.example.org" << false << 0 << "https://server.example.org/nuvo/rpc.php"
        << "wss://server.example.org:8080/"
        << "server.example.org";
    QTest::newRow("relay port setting")
        << "https://example.com" << false << 9443 << "https://example.com/nuvo/rpc.php"
        << "wss://example.com:9443/"
        << "example.com";
    QTest::newRow("path and query dropped")
        << "http://127.0.0.1:9000/x?pass=1" << false << 0 << "http://127.0.0.1:9000/nuvo/rpc.php"
        << "ws://127.0.0.1:8080/"
        << "127.0.0.1:9000";
    // An unsupported scheme discards the whole address, host included, and the default from
    // initTestCase() takes its place.
    QTest::newRow("unusable text falls back")
        << "ftp://example.com" << false << 0 << "http://127.0.0.1:8765/nuvo/rpc.php"
        << "ws://127.0.0.1:8080/"
        << "127.0.0.1:8765";
}

void TestNetworkManager::addresses()
{
    QFETCH(QString, address);
    QFETCH(bool, allowInsecure);
    QFETCH(int, relayPort);
    QFETCH(QString, rpc);
    QFETCH(QString, relay);
    QFETCH(QString, remoteAddr);

    // A value inherited from the shell could otherwise replace the default that the last row
    // expects.
    qunsetenv("LUMETRA_SERVER");
    AppConfig *config = AppConfig::instance();
    config->setValue(QStringLiteral("server/address"), address);
    config->setValue(QStringLiteral("server/allowInsecure"), allowInsecure);
    config->setValue(QStringLiteral("server/relayPort"), relayPort);
    NetworkManager *network = NetworkManager::instance();
    // The settings written above show up in the URLs only after this call.
    network->setCountry(QStringLiteral("en"));

    QCOMPARE(network->remoteHostURL().toString(), rpc);
    QCOMPARE(network->remoteHostWebsocketUrl().toString(), relay);
    QCOMPARE(network->remoteAddr(), remoteAddr);
    // Cuts the expected RPC URL before its path, so scheme, host and port remain as the start of
    // the other URLs. For the remote http row that leaves the bare host without a port.
    const QString base = rpc.left(rpc.indexOf(QStringLiteral("/nuvo/")));
    // The markers %1, %2 and %3 are expected to stay in the returned text, as the login, password
    // and id are not filled in here.
    QCOMPARE(network->getFilePath(), base + QStringLiteral("/nuvo/expget.php?login=%1&pass=%2&expid=%3"));
    QCOMPARE(network->remoteGetReportFilePath(),
             base + QStringLiteral("/nuvo/expreport.php?login=%1&pass=%2&expid=%3&type=vantra"));
    QCOMPARE(network->remoteHostAccountsAjax(), base + QStringLiteral("/accounts/ajax.php"));
    // The settings object is shared, so a port of 9443 or an allowed http would otherwise carry
    // over into later cases.
    config->setValue(QStringLiteral("server/relayPort"), 0);
    config->setValue(QStringLiteral("server/allowInsecure"), false);
}

void TestNetworkManager::countryTable()
{
    AppConfig *config = AppConfig::instance();
    config->setValue(QStringLiteral("server/address"), QStringLiteral("http://127.0.0.1:9100"));
    config->setValue(QStringLiteral("server/address_ru"), QStringLiteral("http://127.0.0.2:9200"));
    NetworkManager *network = NetworkManager::instance();
    // Created before the first country change, so that the counts below cover exactly the calls
    // made in this case.
    QSignalSpy changed(network, &NetworkManager::urlsChanged);

    network->setCountry(QStringLiteral("ru"));
    QCOMPARE(network->remoteHostURL().toString(), QStringLiteral("http://127.0.0.2:9200/nuvo/rpc.php"));
    QCOMPARE(network->remoteHostWebsocketUrl().host(), QStringLiteral("127.0.0.2"));
    network->setCountry(QStringLiteral("ru"));
    // Setting the same country again still signals, hence two signals for two calls.
    QCOMPARE(changed.count(), 2);
    // The lookup of a country's own address is case-sensitive: "RU" does not find address_ru and
    // gets the general address, just as "de" does without an entry.
    network->setCountry(QStringLiteral("RU"));
    QCOMPARE(network->remoteHostURL().toString(), QStringLiteral("http://127.0.0.1:9100/nuvo/rpc.php"));
    network->setCountry(QStringLiteral("de"));
    QCOMPARE(network->remoteHostURL().toString(), QStringLiteral("http://127.0.0.1:9100/nuvo/rpc.php"));
    QCOMPARE(changed.count(), 4);
    config->remove(QStringLiteral("server/address_ru"));
}

void TestNetworkManager::environmentDefault()
{
    AppConfig::instance()->remove(QStringLiteral("server/address"));
    // With no address in the settings, the variable supplies the server.
    qputenv("LUMETRA_SERVER", "http://127.0.0.1:9555");
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
    QCOMPARE(NetworkManager::instance()->remoteHostURL().toString(),
             QStringLiteral("http://127.0.0.1:9555/nuvo/rpc.php"));
    qunsetenv("LUMETRA_SERVER");
    // The variable is looked at again on each such call, so removing it brings back the default
    // and not the earlier 9555.
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
    QCOMPARE(NetworkManager::instance()->remoteHostURL().toString(),
             QStringLiteral("http://127.0.0.1:8765/nuvo/rpc.php"));
}

// scripts/run hands the program the stand-in it uses: the server's address and its relay's port.
// That port counts for that server alone, and a relay port in the settings comes first.
void TestNetworkManager::relayPortHandedOver_data()
{
    QTest::addColumn<QString>("address"); // the setting; empty: none
    QTest::addColumn<QByteArray>("server"); // $LUMETRA_SERVER
    QTest::addColumn<QByteArray>("handed"); // $LUMETRA_RELAY_PORT
    QTest::addColumn<int>("setting"); // "server/relayPort"; 0: none
    QTest::addColumn<QString>("relay");

    QTest::newRow("the handed-over server's relay")
        << QString() << QByteArray("http://127.0.0.1:9555") << QByteArray("40123") << 0
        << "ws://127.0.0.1:40123/";
    QTest::newRow("the same server also named in the settings")
        << "http://127.0.0.1:9555" << QByteArray("http://127.0.0.1:9555") << QByteArray("40123") << 0
        << "ws://127.0.0.1:40123/";
    // The host is the same but the port differs, 9600 against 9555, which already makes it another
    // server. The handed-over 40123 is then ignored.
    QTest::newRow("another server in the settings")
        << "http://127.0.0.1:9600" << QByteArray("http://127.0.0.1:9555") << QByteArray("40123") << 0
        << "ws://127.0.0.1:8080/";
    QTest::newRow("a port without a server")
        << QString() << QByteArray() << QByteArray("40123") << 0 << "ws://127.0.0.1:8080/";
    QTest::newRow("the setting comes first")
        << QString() << QByteArray("http://127.0.0.1:9555") << QByteArray("40123") << 9443
        << "ws://127.0.0.1:9443/";
    // 70000 is above 65535, the highest port number, so the usual 8080 applies.
    QTest::newRow("unusable port") << QString() << QByteArray("http://127.0.0.1:9555") << QByteArray("70000")
                                   << 0 << "ws://127.0.0.1:8080/";
    // The text must be a number as a whole; the leading 80 is not taken from it.
    QTest::newRow("not a number") << QString() << QByteArray("http://127.0.0.1:9555") << QByteArray("80x")
                                  << 0 << "ws://127.0.0.1:8080/";
}

void TestNetworkManager::relayPortHandedOver()
{
    QFETCH(QString, address);
    QFETCH(QByteArray, server);
    QFETCH(QByteArray, handed);
    QFETCH(int, setting);
    QFETCH(QString, relay);
    AppConfig *config = AppConfig::instance();
    // Set up before anything is changed. A failing QCOMPARE returns from the function at once, and
    // the guard still removes the settings and variables then.
    const auto restore = qScopeGuard([config] {
        qunsetenv("LUMETRA_SERVER");
        qunsetenv("LUMETRA_RELAY_PORT");
        config->remove(QStringLiteral("server/address"));
        config->remove(QStringLiteral("server/relayPort"));
    });
    if (address.isEmpty())
        config->remove(QStringLiteral("server/address"));
    else
        config->setValue(QStringLiteral("server/address"), address);
    // Zero stands for no setting in the table, so the key is removed and not stored as 0.
    if (setting)
        config->setValue(QStringLiteral("server/relayPort"), setting);
    else
        config->remove(QStringLiteral("server/relayPort"));
    if (server.isEmpty())
        qunsetenv("LUMETRA_SERVER");
    else
        qputenv("LUMETRA_SERVER", server);
    qputenv("LUMETRA_RELAY_PORT", handed);
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
    QCOMPARE(NetworkManager::instance()->remoteHostWebsocketUrl().toString(), relay);
}

// The class with Q_OBJECT is defined in this source file, so the code moc generates for it has to
// be included after the definition.
QTEST_MAIN(TestNetworkManager)
#include "tst_networkmanager.moc"
