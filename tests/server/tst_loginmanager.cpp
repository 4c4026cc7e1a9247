/*
 * Runs a login manager against a local HTTP server that stands in for the real service, and checks
 * what each answer leaves behind. A test sets the server's canned answer, starts a login and waits
 * for the end signal, whose text is empty on success and the user's message on refusal. It then
 * reads the request the server recorded and the process-wide objects the login changes: settings,
 * user data, content sources and translated tables. Settings and recorded requests are cleared
 * before each test, but the other shared objects keep their state from one test to the next. The
 * last tests cover restoring a remembered login and the keyring's request queue.
 */
#include "appconfig.h"
#include "contentsource.h"
#include "contentsourcemanager.h"
#include "downloadsource.h"
#include "fingerproperty.h"
#include "fingerpropertylist.h"
#include "loadedlibraries.h"
#include "loginmanager.h"
#include "passwordkeyring.h"
#include "testhttpserver.h"
#include "translatedtables.h"
#include "userdata.h"

#include <QPointer>
#include <QtTest>

// Qt Test runs the private slots in the order declared, and that order matters: resultCodes()
// expects the user data not to be loaded, and init() does not reset it, so it has to stand before
// the tests that log in successfully.
class TestLoginManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void resultCodes_data();
    void resultCodes();
    void successfulLogin();
    void answerWithoutCodeLogsIn();
    void loginReloadsOnlyTheAccountLists();
    void dataVersions_data();
    void dataVersions();
    void readConfig();
    void loginsWithSeparators_data();
    void loginsWithSeparators();
    void keyringWaitsWhileHeld();

private:
    QString login(LoginManager &manager, const QString &name, const QString &password, bool remember);
    // Sets the answer for all later requests until the next call. The result is JSON text; with
    // asError it is ignored and an RPC error goes out instead.
    void answerWith(const QByteArray &result, bool asError = false);

    // Holds the files the tests write, and is deleted with the test object.
    QTemporaryDir m_dir;
    std::unique_ptr<TestHttpServer> m_server;
};

// The order is fixed: the environment needs the directory and the running server's address, and
// the content sources are set up only once that environment stands.
void TestLoginManager::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_server = std::make_unique<TestHttpServer>();
    initServerTestEnvironment(m_dir.path(), m_server->baseUrl());
    ContentSourceManager::init();
}

// Qt Test calls this before each test function and also before each data row, so a row never sees
// the logins, remembered name or data versions stored by the row before it. The server's handler
// is not reset.
void TestLoginManager::init()
{
    m_server->clearRequests();
    AppConfig *config = AppConfig::instance();
    for (const QString &group :
         { QStringLiteral("logins"), QStringLiteral("defl"), QStringLiteral("data_res_versions") })
        config->remove(group);
}

void TestLoginManager::answerWith(const QByteArray &result, bool asError)
{
    m_server->setHandler([result, asError](const RecordedRequest &r) {
        if (asError)
            return TestHttpServer::rpcError(r, -32000, QStringLiteral("Server error"));
        // The result is wrapped in an array and taken out again because Qt 5's QJsonDocument
        // parses only an object or an array at the top level. That lets a bare 0 serve as a
        // result: "[0]" parses, and element 0 is the number.
        return TestHttpServer::rpcResult(r, QJsonDocument::fromJson("[" + result + "]").array().at(0));
    });
}

// Makes one login attempt and returns the text of endlogin, which is empty when the login was
// accepted. The bracketed texts report a timeout or a wrong number of signals; they equal neither
// an empty string nor an expected message, so the caller's comparison fails and shows the reason.
QString TestLoginManager::login(LoginManager &manager, const QString &name, const QString &password,
                                bool remember)
{
    // Both spies must exist before doLogin(), or a beginlogin emitted inside that call would be
    // missed.
    QSignalSpy begin(&manager, &LoginManager::beginlogin);
    QSignalSpy end(&manager, &LoginManager::endlogin);
    manager.doLogin(name, password, remember);
    // wait() counts only signals that arrive while it runs, so endlogin has to come from the event
    // loop, after doLogin() has returned.
    if (!end.wait(10000))
        return QStringLiteral("<no endlogin>");
    if (begin.count() != 1 || end.count() != 1)
        return QStringLiteral("<signal count>");
    return end.first().first().toString();
}

// The rows fall into three groups: codes with their own message, whole codes without one, which
// are named by number, and answers whose code is not a whole int, which are invalid. The last
// group matters because QJsonValue::toInt() returns its default for such values, and with a
// default of 0 they would pass as an accepted login.
void TestLoginManager::resultCodes_data()
{
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<bool>("asError");
    QTest::addColumn<QString>("message");

    QTest::newRow("no connection code")
        << QByteArray(R"({"errorcode":-1})") << false << "Please check internet connection.";
    QTest::newRow("unknown login") << QByteArray(R"({"errorcode":1})") << false
                                   << "Invalid login or password. Please try again.";
    QTest::newRow("wrong password") << QByteArray(R"({"errorcode":2})") << false
                                    << "Incorrect password, please try again.";
    QTest::newRow("old version")
        << QByteArray(R"({"errorcode":6})") << false
        << "You are using old version of Lumetra software. Please update your Lumetra.";
    QTest::newRow("unknown code") << QByteArray(R"({"errorcode":42})") << false
                                  << "The server refused the login (error code 42).";
    QTest::newRow("error response") << QByteArray() << true
                                    << "Error connect to server. Please check internet connection.";
    QTest::newRow("code as text") << QByteArray(R"({"errorcode":"0"})") << false
                                  << "Invalid answer from server.";
    // A number turned into an object gives an empty one, which would look like an answer without a
    // code and so be accepted. The result must therefore be checked to be an object first.
    QTest::newRow("bare number") << QByteArray("0") << false << "Invalid answer from server.";
    // Cut down to 2, this would wrongly tell the user that the password is incorrect.
    QTest::newRow("fractional code") << QByteArray(R"({"errorcode":2.5})") << false
                                     << "Invalid answer from server.";
    // Cut down to 0, this would log the user in.
    QTest::newRow("fraction below one")
        << QByteArray(R"({"errorcode":0.5})") << false << "Invalid answer from server.";
    // 1e10 lies above the largest 32-bit int, 2147483647, so the range has to be checked before
    // the value is converted.
    QTest::newRow("code beyond int") << QByteArray(R"({"errorcode":1e10})") << false
                                     << "Invalid answer from server.";
    QTest::newRow("code below int") << QByteArray(R"({"errorcode":-1e10})") << false
                                    << "Invalid answer from server.";
    // JSON does not tell 2.0 from 2, so this counts as the whole code 2 and gets its message.
    QTest::newRow("whole code written as fraction")
        << QByteArray(R"({"errorcode":2.0})") << false << "Incorrect password, please try again.";
}

void TestLoginManager::resultCodes()
{
    QFETCH(QByteArray, result);
    QFETCH(bool, asError);
    QFETCH(QString, message);

    answerWith(result, asError);
    LoginManager manager;
    QCOMPARE(login(manager, QStringLiteral("demo"), QStringLiteral("secret"), true), message);
    // A refused attempt stores nothing and leaves the manager's login as it was.
    AppConfig *config = AppConfig::instance();
    QVERIFY(!config->contains(QStringLiteral("defl/rm")));
    config->beginGroup(QStringLiteral("logins"));
    QVERIFY(config->childKeys().isEmpty());
    config->endGroup();
    QVERIFY(!UserData::instance()->loaded());
    // The user data carries the name that was tried even after a refusal; loaded() is what tells
    // whether an account stands behind it.
    QCOMPARE(UserData::instance()->login(), QStringLiteral("demo"));
    // The user sees only the general connection message, while the server's own text and code go
    // to the log.
    if (asError)
        QVERIFY(serverTestLog().contains(QStringLiteral("Err: Server error (-32000)")));
}

void TestLoginManager::successfulLogin()
{
    answerWith(R"({"errorcode":0,"fname":"Ada","account":"ada","sentexpcount":2,
                   "functions":{"scan":{"full_scan_name":"Whole"}}})");
    LoginManager manager;
    manager.setLanguage(QStringLiteral("de"));
    // The stray spaces are deliberate: the request, the settings and the content sources must get
    // "demo" and the digest of "secret", while the manager's own login() keeps "demo " as typed.
    QCOMPARE(login(manager, QStringLiteral("demo "), QStringLiteral(" secret"), true), QString());

    const QString digest = QStringLiteral("5ebe2294ecd0e0f08eab7690d2a6ee69");
    const RecordedRequest request = m_server->requests().last();
    const QJsonObject sent = request.json();
    QCOMPARE(sent.value(QStringLiteral("method")).toString(), QStringLiteral("user_getInfo"));
    const QJsonObject params = sent.value(QStringLiteral("params")).toObject();
    QCOMPARE(params.value(QStringLiteral("softversion")).toString(), QStringLiteral("6.1.3.88"));
    QCOMPARE(params.value(QStringLiteral("lang")).toString(), QStringLiteral("de"));
    const QJsonObject environment = params.value(QStringLiteral("environment")).toObject();
    QCOMPARE(environment.value(QStringLiteral("ostype")).toString(), QStringLiteral("linux"));
    QVERIFY(environment.contains(QStringLiteral("osversion")));
    QVERIFY(environment.contains(QStringLiteral("cpu")));
    // The deciphered login data has three parts joined by "|||": the trimmed name, the password's
    // digest and a fixed word. The password itself is not sent in plain form.
    QCOMPARE(ContentSource::decipher(params.value(QStringLiteral("logindata")).toString()),
             QStringLiteral("demo|||") + digest + QStringLiteral("|||lumetra"));

    UserData *user = UserData::instance();
    QVERIFY(user->loaded());
    QCOMPARE(user->fname(), QStringLiteral("Ada"));
    QCOMPARE(user->getTranslated(QStringLiteral("scan"), QStringLiteral("full_scan_name")),
             QStringLiteral("Whole"));
    QCOMPARE(ContentSourceManager::instance()->login(), QStringLiteral("demo"));
    QCOMPARE(ContentSourceManager::instance()->password(), digest);
    QCOMPARE(ContentSourceManager::instance()->getDownloadSource()->login(), QStringLiteral("demo"));

    AppConfig *config = AppConfig::instance();
    QCOMPARE(config->boolValue(QStringLiteral("logins/demo")), true);
    QCOMPARE(config->boolValue(QStringLiteral("defl/rm")), true);
    QCOMPARE(config->stringValue(QStringLiteral("defl/lg")), QStringLiteral("demo"));
    // The password never reaches the settings file.
    QCOMPARE(config->stringValue(QStringLiteral("defl/ps")), QString());
    // The settings must be written out first, since the file is then read as raw bytes. Searching
    // the whole text finds the password or its digest under any key, not just the one checked
    // above.
    QVERIFY(config->sync());
    QFile ini(config->fileName());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    QVERIFY(!text.contains("secret"));
    QVERIFY(!text.contains(digest.toLatin1()));
    QCOMPARE(manager.login(), QStringLiteral("demo "));

    // Remember off: "rm" false, the old login entry stays, readConfig gives nothing.
    QCOMPARE(login(manager, QStringLiteral("demo"), QStringLiteral("secret"), false), QString());
    // The default of true makes a missing key fail the check: turning remember off must store an
    // explicit false.
    QCOMPARE(config->boolValue(QStringLiteral("defl/rm"), true), false);
    QCOMPARE(config->stringValue(QStringLiteral("defl/lg")), QStringLiteral("demo"));
    manager.readConfig();
    // The stored name is still "demo", but with "rm" false it is not offered as the current login;
    // it only stays in the list of known names.
    QCOMPARE(manager.login(), QString());
    QCOMPARE(manager.password(), QString());
    QCOMPARE(manager.logins(), QStringList({ QStringLiteral("demo") }));
    QVERIFY(!serverTestLog().contains(QStringLiteral("secret")));
}

void TestLoginManager::answerWithoutCodeLogsIn()
{
    // "errorcode" reads with default 0: an account object without it is an accepted login.
    answerWith(R"({"fname":"Ada","account":"ada"})");
    LoginManager manager;
    QCOMPARE(login(manager, QStringLiteral("demo"), QStringLiteral("secret"), true), QString());
    QVERIFY(UserData::instance()->loaded());
    QCOMPARE(UserData::instance()->fname(), QStringLiteral("Ada"));
    QCOMPARE(AppConfig::instance()->boolValue(QStringLiteral("logins/demo")), true);
}

// Spies on four table ranks to see which ones a login rebuilds, then rebuilds all tables to see
// how the finger properties are replaced.
void TestLoginManager::loginReloadsOnlyTheAccountLists()
{
    // The scan kinds, chakras and doshas follow the account; the finger properties and analysis
    // zones do not, and a login must not pile up new finger properties beside the old ones.
    FingerPropertyList *properties = FingerPropertyList::instance();
    const auto propertyCount = [properties] {
        // Counts the list's direct children, not its items(), so that entries which were replaced
        // but never deleted show up too.
        return properties->findChildren<FingerProperty *>(QString(), Qt::FindDirectChildrenOnly).size();
    };
    QCOMPARE(propertyCount(), 15);
    const QVector<FingerProperty *> before = properties->items();
    const QStringList namesBefore = properties->propertyNames();

    QVector<int> rebuilt;
    const QList<int> spied { TranslatedTables::ExpTypesModel, TranslatedTables::ChakraInformation,
                             TranslatedTables::AnalysisZonesList, TranslatedTables::DoshaInformation };
    for (int rank : spied) {
        // Each rank must be free, because the spy is registered under it and removed from it
        // afterwards.
        QVERIFY(!TranslatedTables::contains(rank));
        TranslatedTables::add(rank, [&rebuilt, rank] { rebuilt.append(rank); });
    }
    // The spies hold a reference to the local vector, so they must be gone before it is. The guard
    // is declared after the vector and thus runs first, also when a failed check returns early.
    const auto unspy = qScopeGuard([spied] {
        for (int rank : spied)
            TranslatedTables::remove(rank);
    });

    answerWith(R"({"errorcode":0,"fname":"Ada","account":"ada"})");
    LoginManager manager;
    for (int i = 0; i < 3; ++i)
        QCOMPARE(login(manager, QStringLiteral("demo"), QStringLiteral("secret"), false), QString());
    const QVector<int> once { TranslatedTables::ExpTypesModel, TranslatedTables::ChakraInformation,
                              TranslatedTables::DoshaInformation };
    // Three logins give nine entries, the same three ranks in the same order each time;
    // AnalysisZonesList must not appear.
    QCOMPARE(rebuilt, once + once + once);
    QCOMPARE(propertyCount(), 15);
    QCOMPARE(properties->items(), before);

    // A language switch rebuilds every table; the list's finger properties are replaced, not
    // added to, while the entries of the earlier loads stay alive (as children of the list) for
    // whoever still holds one.
    const QPointer<FingerProperty> held(before.first());
    TranslatedTables::rebuild();
    TranslatedTables::rebuild();
    // Carries out pending deleteLater() calls now. Without this, an old entry already marked for
    // deletion would still look alive below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(properties->items().size(), 15);
    QCOMPARE(properties->propertyNames(), namesBefore);
    QVERIFY(!properties->items().contains(before.first()));
    QVERIFY(held);
}

void TestLoginManager::dataVersions_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("received");
    QTest::addColumn<bool>("scansCleared");
    QTest::addColumn<bool>("reportsCleared");

    QTest::newRow("newer scan files") << "kvx" << 2 << 3 << true << false;
    QTest::newRow("same scan files") << "kvx" << 3 << 3 << false << false;
    // Only a higher number clears the cache: going from 4 to 3 keeps the files, yet 3 is stored
    // afterwards.
    QTest::newRow("older scan files") << "kvx" << 4 << 3 << false << false;
    QTest::newRow("newer reports") << "vantra" << 0 << 1 << false << true;
    QTest::newRow("other key") << "other" << 0 << 9 << false << false;
}

void TestLoginManager::dataVersions()
{
    QFETCH(QString, key);
    QFETCH(int, stored);
    QFETCH(int, received);
    QFETCH(bool, scansCleared);
    QFETCH(bool, reportsCleared);

    AppConfig::instance()->setValue(QStringLiteral("data_res_versions/") + key, stored);
    DownloadSource *scans
        = ContentSourceManager::instance()->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    DownloadSource *reports
        = ContentSourceManager::instance()->getDownloadSource(ContentSourceManager::REPORT_DOWNLOAD_SOURCE);
    QVERIFY(scans && reports);
    const QString scanFile = scans->getTempCacheFileName(1);
    const QString reportFile = reports->getTempCacheFileName(1);
    // Lies in the same cache directory as the scan files but must survive even when those are
    // cleared.
    const QString offline = scans->getCacheDir() + QStringLiteral("off_1.kvx");
    // The files must exist before the login, or the checks for kept files would have nothing to
    // find.
    for (const QString &name : { scanFile, reportFile, offline }) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(name.endsWith(QLatin1String("json")) ? "{}" : "<lumetra></lumetra>");
    }

    answerWith(
        QStringLiteral(R"({"errorcode":0,"data_res_versions":{"%1":%2}})").arg(key).arg(received).toUtf8());
    LoginManager manager;
    QCOMPARE(login(manager, QStringLiteral("demo"), QStringLiteral("secret"), false), QString());
    QCOMPARE(QFile::exists(scanFile), !scansCleared);
    QCOMPARE(QFile::exists(reportFile), !reportsCleared);
    QVERIFY(QFile::exists(offline));
    // The received number is stored in every row, also for an older version or a key that clears
    // nothing.
    QCOMPARE(AppConfig::instance()->intValue(QStringLiteral("data_res_versions/") + key), received);
}

void TestLoginManager::readConfig()
{
    AppConfig *config = AppConfig::instance();
    config->setValue(QStringLiteral("logins/alice"), true);
    config->setValue(QStringLiteral("logins/bob"), true);
    config->setValue(QStringLiteral("defl/rm"), true);
    config->setValue(QStringLiteral("defl/lg"), QStringLiteral("bob"));
    LoginManager manager;
    QSignalSpy logins(&manager, &LoginManager::loginsChanged);
    auto *keyring = manager.findChild<PasswordKeyring *>();
    QVERIFY(keyring);
    // Must be in place before readConfig(), which starts the keyring read.
    QSignalSpy keyringAnswers(keyring, &PasswordKeyring::passwordRead);
    manager.readConfig();
    QCOMPARE(manager.logins(), QStringList({ QStringLiteral("alice"), QStringLiteral("bob") }));
    QCOMPARE(logins.count(), 1);
    QVERIFY(manager.remember());
    QCOMPARE(manager.login(), QStringLiteral("bob"));
    // No keyring runs here: once the keyring has answered the one read, the password has not
    // been restored from anywhere else.
    QTRY_COMPARE_WITH_TIMEOUT(keyringAnswers.count(), 1, 30000);
    QCOMPARE(keyringAnswers.first().at(0).toString(), QStringLiteral("bob"));
    QCOMPARE(manager.password(), QString());
    manager.readConfig();
    // The second read finds the same names, so loginsChanged is not emitted again.
    QCOMPARE(logins.count(), 1);
}

// Names that would break as plain settings keys. A slash separates groups, so "team/ada" would
// land in a subgroup "team". The third row already contains the text of an escape: unless its
// percent signs are escaped too, "50%2F%ada" would come back as "50/%ada".
void TestLoginManager::loginsWithSeparators_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("slash") << "team/ada";
    QTest::newRow("backslash") << "office\\ada";
    QTest::newRow("percent signs and an escape's text") << "50%2F%ada";
    QTest::newRow("plain") << "ada@example.org";
}

void TestLoginManager::loginsWithSeparators()
{
    QFETCH(QString, name);
    answerWith(R"({"errorcode":0})");
    LoginManager manager;
    QCOMPARE(login(manager, name, QStringLiteral("secret"), false), QString());
    // The second login must find the entry of the first one; storing the name in another form
    // would leave two keys.
    QCOMPARE(login(manager, name, QStringLiteral("secret"), false), QString());
    // One name in the group, offered as the login that signed in.
    LoginManager next;
    next.readConfig();
    QCOMPARE(next.logins(), QStringList({ name }));
    AppConfig *config = AppConfig::instance();
    config->beginGroup(QStringLiteral("logins"));
    // childKeys() lists only keys directly in the group, so a name split at its slash would give 0
    // here.
    QCOMPARE(config->childKeys().size(), 1);
    config->endGroup();
}

// The keyring's jobs come from a module opened on the first request that runs; held requests wait
// and run in order once released, a keyring deleted meanwhile drops its own.
void TestLoginManager::keyringWaitsWhileHeld()
{
    PasswordKeyring::holdRequests(true);
    PasswordKeyring keyring;
    QSignalSpy answers(&keyring, &PasswordKeyring::availability);
    QSignalSpy reads(&keyring, &PasswordKeyring::passwordRead);
    auto *dropped = new PasswordKeyring;
    QSignalSpy droppedAnswers(dropped, &PasswordKeyring::availability);
    keyring.check(QStringLiteral("alice"));
    dropped->check(QStringLiteral("bob"));
    keyring.read(QStringLiteral("alice"));
    // Runs the event loop once, giving a request that was not really held the chance to answer.
    QTest::qWait(0);
    QCOMPARE(answers.count(), 0);
    // Its request stands between the two of the other keyring, so this also shows that removing it
    // leaves the neighbours in the queue.
    delete dropped;
    PasswordKeyring::holdRequests(false);
    // Two answers are due because read() reports availability as well as its result; the result
    // must be there by the time the second one arrives.
    QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 2, 30000);
    // No keyring service runs here: the read fails and says so.
    QCOMPARE(reads.count(), 1);
    QCOMPARE(reads.first().at(0).toString(), QStringLiteral("alice"));
    QCOMPARE(reads.first().at(2).toBool(), false);
    QCOMPARE(droppedAnswers.count(), 0);
    const QStringList loaded = LoadedLibraries::list();
    QVERIFY2(!loaded.filter(QStringLiteral("liblumetra_keyring.so")).isEmpty(), qPrintable(loaded.join(' ')));
    QVERIFY(!loaded.filter(QStringLiteral("libqt5keychain.so")).isEmpty());
    // Not held: a request runs at once.
    keyring.check(QStringLiteral("carol"));
    QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 3, 30000);
}

// Supplies main() with the application object whose event loop the waits above depend on. The moc
// output is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestLoginManager)
#include "tst_loginmanager.moc"
