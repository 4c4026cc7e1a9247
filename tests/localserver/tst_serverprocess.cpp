// The stand-in server program as a user runs it: started as a process on free ports, its account
// commands on the data folder, sign-in with the program's own client, and stopping by SIGTERM.

#include "accountstore.h"
#include "appconfig.h"
#include "contentsourcemanager.h"
#include "debuglogger.h"
#include "demoaccount.h"
#include "logincipher.h"
#include "loginmanager.h"
#include "networkmanager.h"
#include "overcommit.h"
#include "serverdatabase.h"

#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QWebSocket>

namespace {

QString serverProgram()
{
    return qEnvironmentVariable("LUMETRA_BINARY_DIR") + QStringLiteral("/localserver/lumetra-server");
}

// A running server program and everything it printed.
struct ServerProcess
{
    QProcess process;
    QByteArray output;
    int httpPort = 0;
    int relayPort = 0;

    explicit ServerProcess(const QString &dataDir)
    {
        QObject::connect(&process, &QProcess::readyReadStandardOutput, &process,
                         [this] { output += process.readAllStandardOutput(); });
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.setProgram(serverProgram());
        process.setArguments({ QStringLiteral("--data"), dataDir, QStringLiteral("--http-port"),
                               QStringLiteral("0"), QStringLiteral("--relay-port"), QStringLiteral("0") });
    }

    ~ServerProcess()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(30000);
        }
    }

    // True once the program said which ports it listens on.
    bool listening()
    {
        const QRegularExpression http(QStringLiteral("^http-port: (\\d+)$"),
                                      QRegularExpression::MultilineOption);
        // -1: no relay.
        const QRegularExpression relay(QStringLiteral("^relay-port: (-1|\\d+)$"),
                                       QRegularExpression::MultilineOption);
        const QString text = QString::fromUtf8(output);
        const auto h = http.match(text);
        const auto r = relay.match(text);
        if (!h.hasMatch() || !r.hasMatch())
            return false;
        httpPort = h.captured(1).toInt();
        relayPort = r.captured(1).toInt();
        return true;
    }

    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(httpPort); }
};

// The demo password a server printed when it made the demo account; empty when it made none.
QString createdDemoPassword(const QByteArray &output)
{
    const QRegularExpression created(QStringLiteral("demo account created: login demo password (\\S+)"));
    return created.match(QString::fromUtf8(output)).captured(1);
}

QString loginData(const QString &login, const QString &password)
{
    return LoginCipher().encrypt(login + QStringLiteral("|||") + AccountStore::passwordDigest(password)
                                 + QStringLiteral("|||lumetra"));
}

} // namespace

class TestServerProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void demoPasswordFileNamedOnEveryStart();
    void demoPasswordSetWhereItsFileCannotBeWritten();
    void accountsMadeFromTheCommandLineSignIn();
    void badLoginsRefused_data();
    void badLoginsRefused();
    void sigtermEndsOpenConnections();
    void secondServerOnOneFolderRefused();
    void secondServerOnOnePortRefused();
    void uncheckableLoginIsAServerFault_data();
    void uncheckableLoginIsAServerFault();
    void relayPortWrittenBesideTheLock_data();
    void relayPortWrittenBesideTheLock();

private:
    // Runs one account command; its exit code, -1 when it did not finish.
    int command(const QStringList &args, const QByteArray &input, QString *out = nullptr,
                QString *err = nullptr);
    bool addCard(const QString &base, const QString &name, const QString &login, const QString &password);
    QString signIn(const QString &base, const QString &login, const QString &password);
    QJsonObject rpc(const QString &base, const QString &method, QJsonObject params, const QString &login,
                    const QString &password);

    QTemporaryDir m_dir;
    QNetworkAccessManager m_nam;
};

void TestServerProcess::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(QFileInfo(serverProgram()).isExecutable(), qPrintable(serverProgram()));
    m_nam.setProxy(QNetworkProxy::NoProxy);
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    DebugLogger::instance()->setLogPath(m_dir.filePath(QStringLiteral("logs")));
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
    ContentSourceManager::init();
}

int TestServerProcess::command(const QStringList &args, const QByteArray &input, QString *out, QString *err)
{
    QProcess process;
    process.start(serverProgram(), args);
    if (!process.waitForStarted(30000))
        return -1;
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        return -1;
    if (out)
        *out = QString::fromUtf8(process.readAllStandardOutput());
    if (err)
        *err = QString::fromUtf8(process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QString TestServerProcess::signIn(const QString &base, const QString &login, const QString &password)
{
    AppConfig::instance()->setValue(QStringLiteral("server/address"), base);
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
    LoginManager manager;
    QSignalSpy ended(&manager, &LoginManager::endlogin);
    manager.doLogin(login, password, false);
    if (!ended.wait(30000) || ended.size() != 1)
        return QStringLiteral("no end of login");
    return ended.first().first().toString();
}

QJsonObject TestServerProcess::rpc(const QString &base, const QString &method, QJsonObject params,
                                   const QString &login, const QString &password)
{
    params.insert(QStringLiteral("logindata"), loginData(login, password));
    const QJsonObject request { { QStringLiteral("id"), 1 },
                                { QStringLiteral("jsonrpc"), QStringLiteral("2.0") },
                                { QStringLiteral("method"), method },
                                { QStringLiteral("params"), params } };
    QNetworkRequest post(QUrl(base + QStringLiteral("/nuvo/rpc.php")));
    post.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply *reply = m_nam.post(post, QJsonDocument(request).toJson(QJsonDocument::Compact));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    finished.wait(30000);
    reply->deleteLater();
    return QJsonDocument::fromJson(reply->readAll()).object();
}

bool TestServerProcess::addCard(const QString &base, const QString &name, const QString &login,
                                const QString &password)
{
    const QJsonObject fields { { QStringLiteral("id"), -1 },
                               { QStringLiteral("name"), name },
                               { QStringLiteral("sex"), 0 } };
    return rpc(base, QStringLiteral("cards_addCard"), { { QStringLiteral("fieldsarray"), fields } }, login,
               password)
               .value(QStringLiteral("result"))
               .toInt(-1)
        == 0;
}

void TestServerProcess::demoPasswordFileNamedOnEveryStart()
{
    const QString data = m_dir.filePath(QStringLiteral("demo"));
    const QString file = DemoAccount::passwordFile(data);
    {
        // The demo account's computed scans are not what this is about, and under the sanitizers
        // on a loaded machine they took longer than a minute.
        ServerProcess first(data);
        first.process.setArguments(first.process.arguments() << QStringLiteral("--no-demo-scans"));
        first.process.start();
        QTRY_VERIFY_WITH_TIMEOUT(first.listening(), 60000);
        QVERIFY2(first.output.contains("demo account created: login demo password "),
                 first.output.constData());
        first.process.terminate();
        QVERIFY(first.process.waitForFinished(30000));
        QCOMPARE(first.process.exitCode(), 0);
    }
    QCOMPARE(QFile::permissions(file) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
             QFileDevice::Permissions());

    for (int start = 0; start < 2; ++start) {
        ServerProcess later(data);
        later.process.start();
        QTRY_VERIFY_WITH_TIMEOUT(later.listening(), 60000);
        // Where the password is, never the password itself.
        QVERIFY2(later.output.contains(
                     QStringLiteral("demo account: login and password in %1 (readable only by you)")
                         .arg(file)
                         .toUtf8()),
                 later.output.constData());
        QVERIFY(!later.output.contains("password demo") && !later.output.contains("created"));
        later.process.terminate();
        QVERIFY(later.process.waitForFinished(30000));
    }

    // A start stopped after the demo account was stored and before its file was written: the next
    // ones say that the password is kept nowhere and how to set a new one, and name no file.
    QVERIFY(QFile::remove(file));
    {
        ServerProcess lost(data);
        lost.process.start();
        QTRY_VERIFY_WITH_TIMEOUT(lost.listening(), 60000);
        lost.process.terminate();
        QVERIFY(lost.process.waitForFinished(30000));
        QVERIFY2(!lost.output.contains("demo account"), lost.output.constData());
        const QByteArray said = lost.process.readAllStandardError();
        QVERIFY2(said.contains(
                     QStringLiteral("the demo account's password is kept nowhere (%1 is missing); set a new "
                                    "one with: lumetra-server --data %2 --set-password demo")
                         .arg(file, data)
                         .toUtf8()),
                 said.constData());
    }

    // A new password for the demo account makes the file stale: it says so instead of holding
    // one, and the start says nothing about it any more.
    QString out;
    QCOMPARE(
        command({ QStringLiteral("--data"), data, QStringLiteral("--set-password"), QStringLiteral("demo") },
                "new-demo-pass\n", &out),
        0);
    QFile note(file);
    QVERIFY(note.open(QIODevice::ReadOnly));
    QVERIFY(!note.readAll().contains("new-demo-pass"));
    ServerProcess after(data);
    after.process.start();
    QTRY_VERIFY_WITH_TIMEOUT(after.listening(), 60000);
    QVERIFY2(!after.output.contains("demo account"), after.output.constData());
    QCOMPARE(signIn(after.base(), QStringLiteral("demo"), QStringLiteral("new-demo-pass")), QString());
    after.process.terminate();
    QVERIFY(after.process.waitForFinished(30000));
    const QByteArray said = after.process.readAllStandardError();
    QVERIFY2(!said.contains("demo"), said.constData());
}

// A new demo password whose file cannot be written (a folder in its place) is set, and the command
// says so, says that the file was not written and what to do, and fails as the other commands do
// when they could not do all they were asked; a password it made is shown all the same. Once the
// folder is gone, setting the password again writes the file.
void TestServerProcess::demoPasswordSetWhereItsFileCannotBeWritten()
{
    const QString data = m_dir.filePath(QStringLiteral("demo note blocked"));
    const QString file = DemoAccount::passwordFile(data);
    {
        ServerProcess first(data);
        first.process.setArguments(first.process.arguments() << QStringLiteral("--no-demo-scans"));
        first.process.start();
        QTRY_VERIFY_WITH_TIMEOUT(first.listening(), 60000);
        first.process.terminate();
        QVERIFY(first.process.waitForFinished(30000));
    }
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkpath(file));

    QString out, err;
    const QStringList setPassword { QStringLiteral("--data"), data, QStringLiteral("--set-password"),
                                    QStringLiteral("demo") };
    QCOMPARE(command(setPassword, "\n", &out, &err), 1);
    QVERIFY2(err.contains(QStringLiteral("password of \"demo\" set")), qPrintable(out + err));
    QVERIFY2(err.contains(QStringLiteral("but %1 (").arg(file)), qPrintable(err));
    QVERIFY2(err.contains(QStringLiteral(") could not be written")), qPrintable(err));
    QVERIFY2(err.contains(QStringLiteral("remove the folder %1 and set the password again").arg(file)),
             qPrintable(err));
    const QRegularExpressionMatch shown
        = QRegularExpression(QStringLiteral("^password: (\\S{12}) \\(shown only now\\)$"),
                             QRegularExpression::MultilineOption)
              .match(out);
    QVERIFY2(shown.hasMatch(), qPrintable(out + err));
    {
        ServerProcess after(data);
        after.process.start();
        QTRY_VERIFY_WITH_TIMEOUT(after.listening(), 60000);
        QCOMPARE(signIn(after.base(), QStringLiteral("demo"), shown.captured(1)), QString());
        after.process.terminate();
        QVERIFY(after.process.waitForFinished(30000));
    }

    QVERIFY(QDir().rmdir(file));
    QCOMPARE(command(setPassword, "chosen-demo-pass\n", &out, &err), 0);
    QVERIFY2(out.contains(QStringLiteral("password of \"demo\" set")), qPrintable(out + err));
    QVERIFY(QFileInfo(file).isFile());
    QFile note(file);
    QVERIFY(note.open(QIODevice::ReadOnly));
    QVERIFY(!note.readAll().contains("chosen-demo-pass"));
}

void TestServerProcess::accountsMadeFromTheCommandLineSignIn()
{
    const QString data = m_dir.filePath(QStringLiteral("accounts"));
    const QStringList dataArg { QStringLiteral("--data"), data };
    QString out, err;
    // Before any server ran on the folder.
    QCOMPARE(command(dataArg + QStringList { QStringLiteral("--add-account"), QStringLiteral("bob") },
                     "bob's password\n", &out, &err),
             0);
    QVERIFY2(out.contains(QStringLiteral("account \"bob\" added")), qPrintable(out + err));
    QVERIFY2(!out.contains(QStringLiteral("bob's password")), qPrintable(out));

    ServerProcess server(data);
    server.process.start();
    QTRY_VERIFY_WITH_TIMEOUT(server.listening(), 60000);

    // While it runs, with no password given: one is made and shown once.
    QCOMPARE(
        command(dataArg
                    + QStringList { QStringLiteral("--add-account"), QStringLiteral("carol@example.org") },
                QByteArray(), &out, &err),
        0);
    const QRegularExpressionMatch shown
        = QRegularExpression(QStringLiteral("^password: (\\S{12}) \\(shown only now\\)$"),
                             QRegularExpression::MultilineOption)
              .match(out);
    QVERIFY2(shown.hasMatch(), qPrintable(out + err));
    const QString carolPassword = shown.captured(1);

    // Both sign in with the program's client, each into their own account.
    QCOMPARE(signIn(server.base(), QStringLiteral("bob"), QStringLiteral("bob's password")), QString());
    QCOMPARE(signIn(server.base(), QStringLiteral("carol@example.org"), carolPassword), QString());
    QCOMPARE(signIn(server.base(), QStringLiteral("bob"), carolPassword),
             QStringLiteral("Incorrect password, please try again."));

    // A second account of the same login is refused and changes nothing.
    QCOMPARE(command(dataArg + QStringList { QStringLiteral("--add-account"), QStringLiteral("bob") },
                     "other\n", &out, &err),
             1);
    QVERIFY2(err.contains(QStringLiteral("an account with this login exists")), qPrintable(err));
    QCOMPARE(signIn(server.base(), QStringLiteral("bob"), QStringLiteral("bob's password")), QString());

    // A new password counts at once on the running server, the old one no longer does.
    QCOMPARE(command(dataArg + QStringList { QStringLiteral("--set-password"), QStringLiteral("bob") },
                     "bob's new one\n", &out, &err),
             0);
    QCOMPARE(signIn(server.base(), QStringLiteral("bob"), QStringLiteral("bob's password")),
             QStringLiteral("Incorrect password, please try again."));
    QCOMPARE(signIn(server.base(), QStringLiteral("bob"), QStringLiteral("bob's new one")), QString());

    // Deleting takes the account's cards along; the other account keeps its own.
    QVERIFY(
        addCard(server.base(), QStringLiteral("Carol"), QStringLiteral("carol@example.org"), carolPassword));
    QVERIFY(addCard(server.base(), QStringLiteral("Bob"), QStringLiteral("bob"),
                    QStringLiteral("bob's new one")));
    QCOMPARE(command(dataArg + QStringList { QStringLiteral("--delete-account"), QStringLiteral("bob") }, {},
                     &out, &err),
             0);
    QVERIFY2(out.contains(QStringLiteral("account \"bob\" deleted")), qPrintable(out + err));
    QCOMPARE(signIn(server.base(), QStringLiteral("bob"), QStringLiteral("bob's new one")),
             QStringLiteral("Invalid login or password. Please try again."));
    QCOMPARE(signIn(server.base(), QStringLiteral("carol@example.org"), carolPassword), QString());
    const QJsonArray cards
        = rpc(server.base(), QStringLiteral("cards_getCards"), { { QStringLiteral("limit"), 0 } },
              QStringLiteral("carol@example.org"), carolPassword)
              .value(QStringLiteral("result"))
              .toObject()
              .value(QStringLiteral("cardslist"))
              .toArray();
    QCOMPARE(cards.size(), 1);
    {
        // Nothing of the deleted account is left behind in the store.
        ServerDatabase store;
        QString error;
        QVERIFY2(store.open(data + QStringLiteral("/server.sqlite"), &error), qPrintable(error));
        auto orphans = store.prepare(
            "SELECT (SELECT COUNT(*) FROM cards WHERE account NOT IN (SELECT id FROM accounts))"
            " + (SELECT COUNT(*) FROM labels WHERE account NOT IN (SELECT id FROM accounts))");
        QVERIFY(orphans->next());
        QCOMPARE(orphans->integer(0), 0);
    }

    QCOMPARE(command(dataArg + QStringList { QStringLiteral("--delete-account"), QStringLiteral("bob") }, {},
                     &out, &err),
             1);
    QVERIFY2(err.contains(QStringLiteral("no account has this login")), qPrintable(err));
}

void TestServerProcess::badLoginsRefused_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("reason");

    QTest::newRow("empty") << "--add-account" << QString() << QByteArray("pw\n") << "the login is empty";
    QTest::newRow("blank inside") << "--add-account"
                                  << "ann lee" << QByteArray("pw\n") << "found a blank";
    QTest::newRow("trailing blank") << "--add-account"
                                    << "ann " << QByteArray("pw\n") << "found a blank";
    QTest::newRow("settings separator") << "--add-account"
                                        << "ann/lee" << QByteArray("pw\n") << "found '/'";
    QTest::newRow("control character") << "--add-account"
                                       << "ann\tlee" << QByteArray("pw\n") << "found U+0009";
    QTest::newRow("too long") << "--add-account" << QString(65, QLatin1Char('a')) << QByteArray("pw\n")
                              << "longer than 64 characters";
    QTest::newRow("blank password") << "--add-account"
                                    << "ann" << QByteArray("   \n") << "the password is blank";
    QTest::newRow("unknown for a password") << "--set-password"
                                            << "nobody" << QByteArray("pw\n") << "no account has this login";
    QTest::newRow("unknown for deleting") << "--delete-account"
                                          << "nobody" << QByteArray() << "no account has this login";
}

void TestServerProcess::badLoginsRefused()
{
    QFETCH(QString, option);
    QFETCH(QString, login);
    QFETCH(QByteArray, input);
    QFETCH(QString, reason);
    const QString data = m_dir.filePath(QStringLiteral("refusals"));
    QString out, err;
    QCOMPARE(command({ QStringLiteral("--data"), data, option, login }, input, &out, &err), 1);
    QVERIFY2(err.contains(reason), qPrintable(err));
    QVERIFY2(out.isEmpty(), qPrintable(out));
    // Nothing was stored: the same login cannot be deleted.
    QCOMPARE(command({ QStringLiteral("--data"), data, QStringLiteral("--delete-account"), login }, {}), 1);
}

void TestServerProcess::sigtermEndsOpenConnections()
{
    const QString data = m_dir.filePath(QStringLiteral("sigterm"));
    QCOMPARE(
        command({ QStringLiteral("--data"), data, QStringLiteral("--add-account"), QStringLiteral("dora") },
                "dora-pass\n"),
        0);
    auto server = std::make_unique<ServerProcess>(data);
    server->process.start();
    QTRY_VERIFY_WITH_TIMEOUT(server->listening(), 60000);

    // Something stored just before the stop.
    QVERIFY(
        addCard(server->base(), QStringLiteral("Kept"), QStringLiteral("dora"), QStringLiteral("dora-pass")));

    // An idle keep-alive connection after one answer, one with half a request, and a relay peer.
    QTcpSocket idle;
    idle.connectToHost(QStringLiteral("127.0.0.1"), quint16(server->httpPort));
    QVERIFY(idle.waitForConnected(30000));
    idle.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: keep-alive\r\n\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(idle.bytesAvailable() > 0, 30000);
    QVERIFY(idle.readAll().startsWith("HTTP/1.1 200"));
    QTcpSocket halfSent;
    halfSent.connectToHost(QStringLiteral("127.0.0.1"), quint16(server->httpPort));
    QVERIFY(halfSent.waitForConnected(30000));
    halfSent.write("POST /nuvo/rpc.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1000\r\n\r\n{\"id\":");
    QVERIFY(halfSent.waitForBytesWritten(30000));

    QWebSocket peer;
    QUrl relay(QStringLiteral("ws://127.0.0.1:%1/").arg(server->relayPort));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("logindata"),
                       QString::fromLatin1(QUrl::toPercentEncoding(
                           loginData(QStringLiteral("dora"), QStringLiteral("dora-pass")))));
    relay.setQuery(query);
    QSignalSpy connected(&peer, &QWebSocket::connected);
    QSignalSpy disconnected(&peer, &QWebSocket::disconnected);
    peer.open(relay);
    QVERIFY(connected.wait(30000));

    // Before connections were cut, an idle one held the server for the 30 s keep-alive time and a
    // half-sent request for the 60 s read time-out; the ceiling sits well below both and leaves
    // room for a loaded machine.
    server->process.terminate();
    QVERIFY2(server->process.waitForFinished(20000), "still running 20 s after SIGTERM");
    QCOMPARE(server->process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(server->process.exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(disconnected.count() == 1, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(idle.state() == QAbstractSocket::UnconnectedState, 30000);
    server.reset();

    // The stored card is there after a restart.
    ServerProcess again(data);
    again.process.start();
    QTRY_VERIFY_WITH_TIMEOUT(again.listening(), 60000);
    const QJsonArray cards
        = rpc(again.base(), QStringLiteral("cards_getCards"), { { QStringLiteral("limit"), 0 } },
              QStringLiteral("dora"), QStringLiteral("dora-pass"))
              .value(QStringLiteral("result"))
              .toObject()
              .value(QStringLiteral("cardslist"))
              .toArray();
    QCOMPARE(cards.size(), 1);
    QCOMPARE(cards.first().toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Kept"));
}

// The relay's port as the programs learn it: the server writes the port its relay listens on
// beside its lock. A wanted port that another program holds gives way to a free one, so the login
// data a program brings to the relay never reach that other program.
void TestServerProcess::relayPortWrittenBesideTheLock_data()
{
    QTest::addColumn<bool>("held");
    QTest::newRow("wanted port free") << false;
    QTest::newRow("wanted port held by another program") << true;
}

void TestServerProcess::relayPortWrittenBesideTheLock()
{
    QFETCH(bool, held);
    const QString data = m_dir.filePath(QStringLiteral("relayport-%1").arg(held));
    QCOMPARE(
        command({ QStringLiteral("--data"), data, QStringLiteral("--add-account"), QStringLiteral("finn") },
                "finn-pass\n"),
        0);
    // Another program listening where the relay is wanted; for the free row, a port just freed.
    // Another program on the machine may take a freed port before the server does: the server
    // says so, and the row tries again with another freed port.
    QTcpServer other;
    int wanted = 0;
    std::unique_ptr<ServerProcess> server;
    for (int attempt = 1;; ++attempt) {
        QVERIFY(other.listen(QHostAddress::LocalHost, 0));
        wanted = other.serverPort();
        if (!held)
            other.close();

        server = std::make_unique<ServerProcess>(data);
        server->process.setArguments({ QStringLiteral("--data"), data, QStringLiteral("--http-port"),
                                       QStringLiteral("0"), QStringLiteral("--relay-port"),
                                       QString::number(wanted), QStringLiteral("--no-demo") });
        server->process.start();
        QTRY_VERIFY_WITH_TIMEOUT(server->listening(), 60000);
        QVERIFY2(server->relayPort > 0, server->output.constData());
        if (server->relayPort == wanted) {
            QVERIFY2(!held, "the relay took the port another program listens on");
            break;
        }
        // Any other port is taken only for a wanted port in use, and the server names both.
        const QString said
            = QStringLiteral("the relay port %1 is in use by another program; the relay listens on %2")
                  .arg(wanted)
                  .arg(server->relayPort);
        QString errors;
        QTRY_VERIFY2_WITH_TIMEOUT(
            (errors += QString::fromUtf8(server->process.readAllStandardError())).contains(said),
            qPrintable(errors), 30000);
        if (held)
            break;
        QVERIFY2(attempt < 5, "every port freed for the relay was taken by another program meanwhile");
        qWarning("the freed port %d was taken by another program before the server started; trying another",
                 wanted);
        server->process.terminate();
        QVERIFY(server->process.waitForFinished(30000));
    }
    QFile written(data + QStringLiteral("/lumetra-server.relay-port"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray::number(server->relayPort) + '\n');
    written.close();

    // The relay answers on the written port, for the account whose login data it is given.
    QWebSocket peer;
    QUrl relay(QStringLiteral("ws://127.0.0.1:%1/").arg(server->relayPort));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("logindata"),
                       QString::fromLatin1(QUrl::toPercentEncoding(
                           loginData(QStringLiteral("finn"), QStringLiteral("finn-pass")))));
    relay.setQuery(query);
    QSignalSpy answered(&peer, &QWebSocket::textMessageReceived);
    connect(&peer, &QWebSocket::connected, &peer,
            [&peer] { peer.sendTextMessage(QStringLiteral("{\"command\":\"list\"}")); });
    peer.open(relay);
    QTRY_VERIFY_WITH_TIMEOUT(!answered.isEmpty(), 30000);
    QCOMPARE(answered.first().first().toString(), QStringLiteral("{\"command\":\"list\",\"value\":{}}"));
    if (held)
        QVERIFY(other.isListening());
    peer.close();

    // Stopped, the server takes the file away with its port.
    server->process.terminate();
    QVERIFY(server->process.waitForFinished(30000));
    QVERIFY(!QFile::exists(written.fileName()));
}

QTEST_MAIN(TestServerProcess)

// Two servers on one data folder would both write its database and scan files: the second one
// started on it refuses with a message that names the first and exits non-zero, before it listens
// or touches the folder. A killed server leaves nothing that blocks the next start.
void TestServerProcess::secondServerOnOneFolderRefused()
{
    const QString data = m_dir.filePath(QStringLiteral("twice"));
    auto first = std::make_unique<ServerProcess>(data);
    first->process.setArguments(first->process.arguments() << QStringLiteral("--no-demo-scans"));
    first->process.start();
    QTRY_VERIFY_WITH_TIMEOUT(first->listening(), 60000);

    QString out;
    QString err;
    const QStringList serve { QStringLiteral("--data"),         data,
                              QStringLiteral("--http-port"),    QStringLiteral("0"),
                              QStringLiteral("--relay-port"),   QStringLiteral("0"),
                              QStringLiteral("--no-demo-scans") };
    QCOMPARE(command(serve, QByteArray(), &out, &err), 3);
    QVERIFY2(err.contains(QStringLiteral("is in use by another lumetra-server (process %1)")
                              .arg(first->process.processId())),
             qPrintable(err));
    QVERIFY2(!out.contains(QStringLiteral("http-port:")), qPrintable(out));
    // The first one still serves.
    QCOMPARE(first->process.state(), QProcess::Running);
    // Account commands still work beside the running server.
    QCOMPARE(
        command({ QStringLiteral("--data"), data, QStringLiteral("--add-account"), QStringLiteral("erin") },
                "erin-pass\n"),
        0);
    QCOMPARE(signIn(first->base(), QStringLiteral("erin"), QStringLiteral("erin-pass")), QString());

    // Killed without a chance to clean up: the next server starts all the same.
    first->process.kill();
    QVERIFY(first->process.waitForFinished(30000));
    first.reset();
    ServerProcess next(data);
    next.process.setArguments(next.process.arguments() << QStringLiteral("--no-demo-scans"));
    next.process.start();
    QTRY_VERIFY_WITH_TIMEOUT(next.listening(), 60000);
    QCOMPARE(signIn(next.base(), QStringLiteral("erin"), QStringLiteral("erin-pass")), QString());
}

// A second server started on another data folder with the port of a running one must not listen
// beside it: the system would hand each new connection to either of the two, and a program signed
// in to the first had requests answered "wrong password" by the second (its own demo account, with
// another password). The second one ends with a message, and every new connection still reaches
// the first.
void TestServerProcess::secondServerOnOnePortRefused()
{
    ServerProcess first(m_dir.filePath(QStringLiteral("port-first")));
    first.process.setArguments(first.process.arguments() << QStringLiteral("--no-demo-scans"));
    first.process.start();
    QTRY_VERIFY_WITH_TIMEOUT(first.listening(), 60000);
    const QString password = createdDemoPassword(first.output);
    QVERIFY2(!password.isEmpty(), first.output.constData());

    ServerProcess second(m_dir.filePath(QStringLiteral("port-second")));
    second.process.setArguments({ QStringLiteral("--data"), m_dir.filePath(QStringLiteral("port-second")),
                                  QStringLiteral("--http-port"), QString::number(first.httpPort),
                                  QStringLiteral("--relay-port"), QStringLiteral("0"),
                                  QStringLiteral("--no-demo-scans") });
    second.process.start();
    QTRY_VERIFY_WITH_TIMEOUT(second.process.state() == QProcess::NotRunning || second.listening(), 120000);

    // Each request on a connection of its own, as a program opens new ones after idle minutes.
    const QString data = loginData(QStringLiteral("demo"), password);
    QVector<int> codes;
    for (int i = 0; i < 16; ++i) {
        const QJsonObject request { { QStringLiteral("id"), i },
                                    { QStringLiteral("jsonrpc"), QStringLiteral("2.0") },
                                    { QStringLiteral("method"), QStringLiteral("labels_getLabels") },
                                    { QStringLiteral("params"),
                                      QJsonObject { { QStringLiteral("isexp"), false },
                                                    { QStringLiteral("logindata"), data } } } };
        QNetworkRequest post(QUrl(first.base() + QStringLiteral("/nuvo/rpc.php")));
        post.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        post.setRawHeader("Connection", "close");
        QNetworkReply *reply = m_nam.post(post, QJsonDocument(request).toJson(QJsonDocument::Compact));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(30000));
        reply->deleteLater();
        codes << QJsonDocument::fromJson(reply->readAll())
                     .object()
                     .value(QStringLiteral("result"))
                     .toObject()
                     .value(QStringLiteral("errorcode"))
                     .toInt(-100);
    }
    QStringList answers;
    for (const int code : qAsConst(codes))
        answers << QString::number(code);
    QVERIFY2(codes == QVector<int>(16, 0), qPrintable(answers.join(QLatin1Char(' '))));

    QVERIFY2(second.process.state() == QProcess::NotRunning || second.process.waitForFinished(30000),
             "the second server still runs");
    QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process.exitCode(), 1);
    const QString err = QString::fromUtf8(second.process.readAllStandardError());
    QVERIFY2(err.contains(QStringLiteral("cannot listen for HTTP on 127.0.0.1:%1").arg(first.httpPort)),
             qPrintable(err));
    QCOMPARE(first.process.state(), QProcess::Running);
}

void TestServerProcess::uncheckableLoginIsAServerFault_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // A hash whose form cannot be read: the check cannot run on any machine.
    QTest::newRow("stored hash cut short") << "$v=19$"
                                           << "$v=19";
    // The hash asks for more memory than this machine has: its memory cannot be had.
    QTest::newRow("no memory for the hash") << "$m=65536,"
                                            << QStringLiteral("$m=%1,").arg(unobtainableMemoryKiB());
}

// A password check needs its stored hash and the memory that hash names (64 MiB for the server's
// own accounts). When either fails the server has failed: it answers with a JSON-RPC error (the
// program shows a connection problem and keeps its data), a download with 503, never "wrong
// password", which would tell the program that a right password is wrong.
void TestServerProcess::uncheckableLoginIsAServerFault()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    if (QByteArray(QTest::currentDataTag()).startsWith("no memory")) {
        if (kernelGrantsAnyAllocation())
            QSKIP("this kernel grants any allocation (vm.overcommit_memory 1), so a check that lacks "
                  "memory cannot be staged here");
    }
    const QString data = m_dir.filePath(
        QStringLiteral("uncheckable-%1")
            .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))));
    ServerProcess server(data);
    server.process.setArguments(server.process.arguments() << QStringLiteral("--no-demo-scans"));
    server.process.start();
    QTRY_VERIFY_WITH_TIMEOUT(server.listening(), 60000);
    const QString password = createdDemoPassword(server.output);
    QVERIFY2(!password.isEmpty(), server.output.constData());
    QCOMPARE(signIn(server.base(), QStringLiteral("demo"), password), QString());

    // The stored hash is changed by another program on the server's database, as an account
    // command would: the server reads it afresh at the next check.
    ServerDatabase store;
    QString error;
    QVERIFY2(store.open(data + QStringLiteral("/server.sqlite"), &error), qPrintable(error));
    const auto storedHash = [&store] {
        auto st = store.prepare("SELECT pwhash FROM accounts WHERE login = 'demo'");
        return st->next() ? st->text(0) : QString();
    };
    const auto setStoredHash = [&store](const QString &hash) {
        auto st = store.prepare("UPDATE accounts SET pwhash = ? WHERE login = 'demo'");
        st->bind(1, hash);
        return st->exec();
    };
    const QString sound = storedHash();
    QVERIFY2(sound.contains(QLatin1String("$m=65536,")) && sound.contains(from), qPrintable(sound));
    QVERIFY(setStoredHash(QString(sound).replace(from, to)));

    for (const QString &method :
         { QStringLiteral("labels_getLabels"), QStringLiteral("exp_uploadExperiment") }) {
        const QJsonObject answer = rpc(server.base(), method, { { QStringLiteral("isexp"), false } },
                                       QStringLiteral("demo"), password);
        QVERIFY2(!answer.contains(QStringLiteral("result")) && answer.contains(QStringLiteral("error")),
                 QJsonDocument(answer).toJson().constData());
        QCOMPARE(answer.value(QStringLiteral("error")).toObject().value(QStringLiteral("code")).toInt(),
                 -32603);
    }
    QCOMPARE(signIn(server.base(), QStringLiteral("demo"), password),
             QStringLiteral("Error connect to server. Please check internet connection."));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("login"), QStringLiteral("demo"));
    query.addQueryItem(QStringLiteral("pass"), AccountStore::passwordDigest(password));
    query.addQueryItem(QStringLiteral("expid"), QStringLiteral("1"));
    QUrl download(server.base() + QStringLiteral("/nuvo/expget.php"));
    download.setQuery(query);
    QNetworkReply *reply = m_nam.get(QNetworkRequest(download));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(30000));
    reply->deleteLater();
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 503);

    // Once the hash can be computed again the same password signs in.
    QVERIFY(setStoredHash(sound));
    QCOMPARE(signIn(server.base(), QStringLiteral("demo"), password), QString());
}

#include "tst_serverprocess.moc"
