/*
 * Checks two answers of ServerAddress against tables of cases: whether a host text means the local
 * computer, and which address a path becomes for given server settings and a country. Each host
 * answer is also compared with that of QHostAddress, so the two cannot drift apart unnoticed. The
 * settings travel through the shared AppConfig instance, loaded once from a temporary folder; each
 * path row writes its two keys there and takes them out again.
 */
#include "appconfig.h"
#include "serveraddress.h"

#include <QtTest>

#include <QHostAddress>

// The login path reads the server's address without the network library; the client's own
// addresses come from the same answer, so both sides always name one server.
class TestServerAddress : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void loopbackHosts_data();
    void loopbackHosts();
    void pathsOnServer_data();
    void pathsOnServer();

private:
    // A member, so the folder with the settings file lasts for the whole run and is deleted with
    // the test object.
    QTemporaryDir m_dir;
};

void TestServerAddress::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Points the shared settings at a file in the temporary folder, which keeps the user's own
    // settings out of the test.
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    // A server named in the shell that starts the test must not influence the expected addresses.
    qunsetenv("LUMETRA_SERVER");
}

void TestServerAddress::loopbackHosts_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("loopback");

    QTest::newRow("IPv4 loopback") << "127.0.0.1" << true;
    // The whole block whose first byte is 127 is loopback, not just its best-known address.
    QTest::newRow("IPv4 loopback, end of the range") << "127.255.255.254" << true;
    // In the short form the last number fills the remaining three bytes, so 1 stands for 0, 0, 1.
    QTest::newRow("IPv4 short form") << "127.1" << true;
    // The four bytes as one number: 127 * 16777216 + 1 = 2130706433.
    QTest::newRow("IPv4 as one number") << "2130706433" << true;
    QTest::newRow("IPv4 in hexadecimal") << "0x7f000001" << true;
    // A leading zero marks octal: 0177 is 64 + 56 + 7 = 127.
    QTest::newRow("IPv4 in octal") << "0177.0.0.1" << true;
    QTest::newRow("IPv4 with leading zeros") << "127.000.000.001" << true;
    QTest::newRow("IPv6 loopback") << "::1" << true;
    QTest::newRow("IPv6 loopback written out") << "0:0:0:0:0:0:0:1" << true;
    QTest::newRow("IPv4 loopback mapped into IPv6") << "::ffff:127.0.0.1" << true;
    // The last two groups hold the IPv4 bytes: 7f00 is 127 and 0, and 1 is 0 and 1.
    QTest::newRow("IPv4 loopback mapped, in hexadecimal") << "::ffff:7f00:1" << true;
    QTest::newRow("localhost") << "localhost" << true;
    QTest::newRow("localhost in capitals") << "LOCALHOST" << true;
    // Without the ffff group this is not a mapped address, so the IPv4 bytes at its end do not
    // count.
    QTest::newRow("IPv4 compatible form is no loopback") << "::127.0.0.1" << false;
    // The first byte is 128, one past the loopback block.
    QTest::newRow("another network") << "128.0.0.1" << false;
    QTest::newRow("any address") << "0.0.0.0" << false;
    QTest::newRow("IPv6 any address") << "::" << false;
    QTest::newRow("mapped private address") << "::ffff:10.0.0.1" << false;
    QTest::newRow("link-local") << "fe80::1" << false;
    QTest::newRow("a name") << "example.org" << false;
    // Guards against a test on the beginning of the text only: this is a name that can belong to
    // any computer.
    QTest::newRow("a name that begins like a loopback address") << "127.0.0.1.example.org" << false;
    // The name is matched whole, in any letter case; the trailing dot already makes it a different
    // text.
    QTest::newRow("localhost as a fully qualified name") << "localhost." << false;
    QTest::newRow("empty") << "" << false;
}

void TestServerAddress::loopbackHosts()
{
    QFETCH(QString, host);
    QFETCH(bool, loopback);
    QCOMPARE(ServerAddress::isLoopbackHost(host), loopback);
    // The network library's own answer for the host as an address text gives it: the same.
    const QUrl url(
        QStringLiteral("http://%1/").arg(host.contains(QLatin1Char(':')) ? '[' + host + ']' : host),
        QUrl::StrictMode);
    // QHostAddress reads numeric addresses only and does no name lookup, so it would deny
    // localhost, which the table expects to be loopback. That name is left out of the second
    // comparison.
    if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0) {
        const QHostAddress address(url.host());
        // Other names and the empty host give a null address, which counts as not loopback, just
        // as the table expects.
        QCOMPARE(!address.isNull() && address.isLoopback(), loopback);
    }
}

void TestServerAddress::pathsOnServer_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("addressRu");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    // With both settings empty the path lands on the local server at port 8765.
    QTest::newRow("the stand-in by default") << ""
                                             << ""
                                             << "en"
                                             << "/account/"
                                             << "http://127.0.0.1:8765/account/";
    QTest::newRow("another port") << "http://127.0.0.1:9123"
                                  << ""
                                  << "en"
                                  << "/help/"
                                  << "http://127.0.0.1:9123/help/";
    // The port stays, and the query at the end is kept open so that a value can be appended to it.
    QTest::newRow("a remote server over https") << "https://accounts.example.org:8443"
                                                << ""
                                                << "en"
                                                << "/update/list?os="
                                                << "https://accounts.example.org:8443/update/list?os=";
    // The scheme is raised to https for a host that is not loopback, while the loopback rows
    // around it keep plain http.
    QTest::newRow("plain http to another computer becomes https") << "http://accounts.example.org"
                                                                  << ""
                                                                  << "en"
                                                                  << "/"
                                                                  << "https://accounts.example.org/";
    // The brackets and the port survive, and http stays because this is a loopback host.
    QTest::newRow("IPv6 literal") << "http://[::1]:9000"
                                  << ""
                                  << "en"
                                  << "/account/"
                                  << "http://[::1]:9000/account/";
    // Country "ru" selects the second address setting; the first one is ignored although it is
    // filled.
    QTest::newRow("the second server's country") << "https://accounts.example.org"
                                                 << "https://ru.example.org"
                                                 << "ru"
                                                 << "/account/"
                                                 << "https://ru.example.org/account/";
    // The country code is compared with its letter case, so "RU" falls back to the first server.
    QTest::newRow("country code in capitals is another country") << "https://accounts.example.org"
                                                                 << "https://ru.example.org"
                                                                 << "RU"
                                                                 << "/account/"
                                                                 << "https://accounts.example.org/account/";
    QTest::newRow("a full address stays") << "https://accounts.example.org"
                                          << ""
                                          << "en"
                                          << "https://help.example.net/"
                                          << "https://help.example.net/";
    // It begins with a slash as a path does, but two slashes introduce a host, so the server must
    // not be put in front of it.
    QTest::newRow("an address of another host without its scheme stays") << "https://accounts.example.org"
                                                                         << ""
                                                                         << "en"
                                                                         << "//elsewhere.example.net/x"
                                                                         << "//elsewhere.example.net/x";
    // Only text that starts with a single slash is joined to the server; anything else comes back
    // unchanged.
    QTest::newRow("text that is no path stays") << "https://accounts.example.org"
                                                << ""
                                                << "en"
                                                << "Lumetra"
                                                << "Lumetra";
}

void TestServerAddress::pathsOnServer()
{
    QFETCH(QString, address);
    QFETCH(QString, addressRu);
    QFETCH(QString, country);
    QFETCH(QString, path);
    QFETCH(QString, expected);

    AppConfig *config = AppConfig::instance();
    // Removed on every way out, so that a failing row leaves the next one the default server.
    const auto restore = qScopeGuard([config] {
        config->remove(QStringLiteral("server/address"));
        config->remove(QStringLiteral("server/address_ru"));
    });
    // Both keys are written even when the column is empty, so the default row covers settings that
    // are present but blank.
    config->setValue(QStringLiteral("server/address"), address);
    config->setValue(QStringLiteral("server/address_ru"), addressRu);
    QCOMPARE(ServerAddress::onServer(path, country), expected);
}

QTEST_MAIN(TestServerAddress)
#include "tst_serveraddress.moc"
