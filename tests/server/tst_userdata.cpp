/*
 * Checks how the shared UserData object answers from its built-in table before a login and from
 * the server's JSON answer after load. A load replaces the built-in options as a whole, and reset
 * brings them back. UserData and AppConfig are single instances that outlive each test, so
 * initTestCase prepares the settings once and init resets the user data before every test and data
 * row. Settings written to AppConfig are not undone by that, so a test that changes the server
 * addresses must restore them itself.
 */
#include "appconfig.h"
#include "loginnetwork.h"
#include "testhttpserver.h"
#include "userdata.h"

#include <QtTest>

class TestUserData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void builtInDefaults();
    void builtInAddressesOnChosenServer_data();
    void builtInAddressesOnChosenServer();
    void functionOptions_data();
    void functionOptions();
    void answerWithoutFunctions();
    void accountFields();
    void receivedCount();
    void loginAndDigest();

private:
    // A member and not a local in initTestCase, because QTemporaryDir deletes its folder when
    // destroyed and the environment is needed until the last test ends.
    QTemporaryDir m_dir;
};

void TestUserData::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // This runs before the first init, so the environment is in place before any test asks for
    // UserData.
    initServerTestEnvironment(m_dir.path(), QStringLiteral("http://127.0.0.1:8765"));
}

// Qt Test calls this before each test function and before each data row, so an answer loaded by
// one row can't reach the next.
void TestUserData::init()
{
    UserData::instance()->reset();
}

void TestUserData::builtInDefaults()
{
    UserData *user = UserData::instance();
    QVERIFY(!user->loaded());
    QCOMPARE(user->getTranslated(QStringLiteral("scan"), QStringLiteral("full_scan_name")),
             QStringLiteral("Full Scan"));
    QCOMPARE(user->getFunctionOptionInt(QStringLiteral("scan"), QStringLiteral("environment_skip_time")),
             180000);
    QCOMPARE(user->getFunctionOptionInt(QStringLiteral("scan"), QStringLiteral("one_finger_min_images")), 4);
    // Only the ending is checked here; the full addresses depend on the chosen server and have
    // their own test.
    QVERIFY(user->getFunctionOptionString(QStringLiteral("urls"), QStringLiteral("account"))
                .endsWith(QLatin1Char('/')));
    // The built-in table has no text for this option, so the translation is empty rather than the
    // option's key.
    QVERIFY(user->getTranslated(QStringLiteral("view"), QStringLiteral("analysis_name")).isEmpty());
    // After a reset the birthday is today, not an invalid date.
    QCOMPARE(user->birthday(), QDate::currentDate());
}

void TestUserData::builtInAddressesOnChosenServer_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("addressRu");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("server");

    QTest::newRow("the local stand-in") << "http://127.0.0.1:8765"
                                        << ""
                                        << "en"
                                        << "http://127.0.0.1:8765";
    // A port other than the one set in initTestCase shows that the addresses follow the current
    // setting.
    QTest::newRow("another stand-in port") << "http://127.0.0.1:9123"
                                           << ""
                                           << "en"
                                           << "http://127.0.0.1:9123";
    QTest::newRow("a remote server") << "https://accounts.example.org:8443"
                                     << ""
                                     << "en"
                                     << "https://accounts.example.org:8443";
    QTest::newRow("plain http to another computer is moved to https") << "http://accounts.example.org"
                                                                      << ""
                                                                      << "en"
                                                                      << "https://accounts.example.org";
    // The second address is used only together with the country ru. The next row keeps the same
    // two addresses with de and must get the main one.
    QTest::newRow("the second server of the country ru") << "https://accounts.example.org"
                                                         << "https://ru.example.org"
                                                         << "ru"
                                                         << "https://ru.example.org";
    QTest::newRow("another country keeps the main server") << "https://accounts.example.org"
                                                           << "https://ru.example.org"
                                                           << "de"
                                                           << "https://accounts.example.org";
}

void TestUserData::builtInAddressesOnChosenServer()
{
    QFETCH(QString, address);
    QFETCH(QString, addressRu);
    QFETCH(QString, country);
    QFETCH(QString, server);

    AppConfig *config = AppConfig::instance();
    UserData *user = UserData::instance();
    // Put back on every way out, so that a failing row leaves the next one the same start.
    const QVariant savedAddress = config->value(QStringLiteral("server/address"));
    const QVariant savedAddressRu = config->value(QStringLiteral("server/address_ru"));
    // A failing QCOMPARE returns from the function at once, so the clean-up sits in a guard and
    // not at the end. The lambda copies the saved values. The country is not read beforehand but
    // simply set back to en.
    const auto restore = qScopeGuard([=] {
        user->reset();
        LoginNetwork::setCountry(QStringLiteral("en"));
        for (const auto &[key, value] : { std::pair(QStringLiteral("server/address"), savedAddress),
                                          std::pair(QStringLiteral("server/address_ru"), savedAddressRu) }) {
            // An invalid value means that nothing was read for the key, so the key is removed
            // instead of being stored with an empty value.
            if (value.isValid())
                config->setValue(key, value);
            else
                config->remove(key);
        }
    });
    // No reset follows these three changes, so the built-in addresses must follow settings made
    // after init has already reset the user data.
    config->setValue(QStringLiteral("server/address"), address);
    config->setValue(QStringLiteral("server/address_ru"), addressRu);
    LoginNetwork::setCountry(country);
    auto url = [user](const char *option) {
        return user->getFunctionOptionString(QStringLiteral("urls"), QString::fromLatin1(option));
    };
    // Before any login: every built-in address lies on the server the program talks to.
    QCOMPARE(url("account"), server + QStringLiteral("/account/"));
    QCOMPARE(url("site"), server + QStringLiteral("/"));
    QCOMPARE(url("help"), server + QStringLiteral("/help/"));
    QCOMPARE(url("update"), server + QStringLiteral("/update/list?os="));
    QCOMPARE(user->getFunctionOption(QStringLiteral("urls"), QStringLiteral("account")).toString(),
             server + QStringLiteral("/account/"));
    // This option is in the urls table too but is not an address, so no server may be put in front
    // of it.
    QCOMPARE(url("site_name"), QStringLiteral("Lumetra"));

    // After a login the server's own addresses hold, as it sent them.
    user->load(QJsonDocument::fromJson(R"({"functions":{"urls":{"account":"https://pages.example.net/a/"}}})")
                   .object());
    QCOMPARE(url("account"), QStringLiteral("https://pages.example.net/a/"));
    // The answer holds only account. The missing help is empty and does not fall back to the
    // built-in address, so the two tables are not merged.
    QCOMPARE(url("help"), QString());
    // A failed or a new login starts over from the built-in table.
    user->reset();
    QCOMPARE(url("account"), server + QStringLiteral("/account/"));
}

void TestUserData::functionOptions_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QVariant>("defaultValue");
    QTest::addColumn<QVariant>("expected");

    // An empty option name asks whether the function itself exists. The answer is true even for an
    // empty table, and the default comes back only when the function is missing.
    QTest::newRow("existing function, empty option") << "urls"
                                                     << "" << QVariant(5) << QVariant(true);
    QTest::newRow("empty function table still exists") << "empty"
                                                       << "" << QVariant(5) << QVariant(true);
    QTest::newRow("missing function") << "nothing"
                                      << "" << QVariant(5) << QVariant(5);
    QTest::newRow("missing option") << "urls"
                                    << "nope" << QVariant(QStringLiteral("d"))
                                    << QVariant(QStringLiteral("d"));
    // A key that is present with null counts as answered, so the caller's default is not used.
    QTest::newRow("null is invalid, not the default")
        << "view"
        << "analysis_name" << QVariant(QStringLiteral("d")) << QVariant();
    QTest::newRow("number") << "scan"
                            << "one_finger_min_images" << QVariant() << QVariant(7.0);
    // Scan is not found because the table is called scan, so the default 1 comes back and not the
    // 7 from the answer.
    QTest::newRow("case counts") << "Scan"
                                 << "one_finger_min_images" << QVariant(1) << QVariant(1);
}

void TestUserData::functionOptions()
{
    QFETCH(QString, function);
    QFETCH(QString, option);
    QFETCH(QVariant, defaultValue);
    QFETCH(QVariant, expected);

    // The answer covers the edge cases in one go: a filled table, an empty one, a null value, a
    // string of blanks and a number.
    const QJsonObject answer = QJsonDocument::fromJson(R"({"errorcode":0,"functions":{
        "urls":{"account":"http://x/"}, "empty":{}, "view":{"analysis_name":null,"blank":"   "},
        "scan":{"one_finger_min_images":7}}})")
                                   .object();
    UserData *user = UserData::instance();
    user->load(answer);
    QCOMPARE(user->getFunctionOption(function, option, defaultValue), expected);
    // The typed readers treat null the same way: an empty string instead of d, and below it 0
    // instead of 9. These checks don't depend on the data row and repeat for each.
    QCOMPARE(user->getFunctionOptionString(QStringLiteral("view"), QStringLiteral("analysis_name"),
                                           QStringLiteral("d")),
             QString());
    QCOMPARE(user->getFunctionOptionInt(QStringLiteral("view"), QStringLiteral("analysis_name"), 9), 0);
    // A text of blanks alone counts as no translation.
    QCOMPARE(user->getTranslated(QStringLiteral("view"), QStringLiteral("blank")), QString());
}

void TestUserData::answerWithoutFunctions()
{
    UserData *user = UserData::instance();
    // Even an empty object counts as a loaded answer. The built-in table is then gone, so the
    // caller's 11 comes back below and not the built-in 180000.
    user->load(QJsonObject());
    QVERIFY(user->loaded());
    QCOMPARE(user->getTranslated(QStringLiteral("scan"), QStringLiteral("full_scan_name")), QString());
    QCOMPARE(user->getFunctionOptionInt(QStringLiteral("scan"), QStringLiteral("environment_skip_time"), 11),
             11);
    QCOMPARE(
        user->getFunctionOptionString(QStringLiteral("urls"), QStringLiteral("help"), QStringLiteral("d")),
        QStringLiteral("d"));
}

void TestUserData::accountFields()
{
    UserData *user = UserData::instance();
    QSignalSpy account(user, &UserData::accountNameChanged);
    // The count is sent as the string x, which is no number, so it must be read as 0.
    user->load(QJsonDocument::fromJson(R"({"fname":"Ada","lname":"Lovelace","sex":1,"birthday":"1815-12-10",
        "account":"ada@example.org","sentexpcount":"x"})")
                   .object());
    QCOMPARE(user->fname(), QStringLiteral("Ada"));
    QCOMPARE(user->lname(), QStringLiteral("Lovelace"));
    QCOMPARE(user->sex(), 1);
    QCOMPARE(user->birthday(), QDate(1815, 12, 10));
    QCOMPARE(user->accountName(), QStringLiteral("ada@example.org"));
    QCOMPARE(user->sentExperimentCount(), 0);
    QCOMPARE(account.count(), 1);

    // A birthday that is not in year-month-day form gives an invalid date, unlike a reset, which
    // gives today. A number sent as the first name is not turned into the text 5; the name becomes
    // empty, so Ada doesn't linger from the earlier load.
    user->load(QJsonDocument::fromJson(R"({"birthday":"10.12.1815","fname":5})").object());
    QVERIFY(!user->birthday().isValid());
    QCOMPARE(user->fname(), QString());
}

void TestUserData::receivedCount()
{
    // The setting holds the count last viewed. The answer then reports 5, so the difference is 5 -
    // 7 = -2, which is not cut off at zero.
    AppConfig::instance()->setValue(QStringLiteral("main/receivedcount"), 7);
    UserData *user = UserData::instance();
    user->load(QJsonDocument::fromJson(R"({"sentexpcount":5})").object());
    QCOMPARE(user->receivedExperimentsCount(), -2);
    // Viewing stores the server's 5 as the new setting, so the difference becomes 5 - 5 = 0.
    user->viewReceived();
    QCOMPARE(user->receivedExperimentsCount(), 0);
    QCOMPARE(AppConfig::instance()->intValue(QStringLiteral("main/receivedcount")), 5);
}

void TestUserData::loginAndDigest()
{
    UserData *user = UserData::instance();
    QSignalSpy password(user, &UserData::passwordChanged);
    user->setLogin(QStringLiteral("  demo "));
    QCOMPARE(user->login(), QStringLiteral("demo"));
    // Blanks around the password are dropped before the digest is made, so both calls give the
    // same value. The signal still comes both times, since it doesn't depend on the value having
    // changed.
    user->setPassword(QStringLiteral(" secret "));
    user->setPassword(QStringLiteral("secret"));
    QCOMPARE(password.count(), 2);
    // printf %s secret | md5sum
    QCOMPARE(user->password(), QStringLiteral("5eb65d433a752f20d1da4eb86c784c8a"));
    QCOMPARE(password.at(0).first().toString(), password.at(1).first().toString());
    user->reset();
    // The login name survives a reset, so a failed attempt doesn't clear what the user typed.
    QCOMPARE(user->login(), QStringLiteral("demo"));
}

// One TestUserData object runs all the tests in a single process, so its folder and the shared
// instances last from initTestCase to the end.
QTEST_MAIN(TestUserData)
#include "tst_userdata.moc"
