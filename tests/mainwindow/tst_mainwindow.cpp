// The main window's own rules on the offscreen platform against the stand-in server: starting a
// scan for the person of the checked page and coming back, the close guard on closing, log-out
// and installing an update, single-instance messages, which account addresses open, and the
// binary forms of the ordered flag lists and the drag payload read by an independent reader, and
// drops of that payload that name scans the lists do not hold (as from another program).

#include "accountstore.h"
#include "appconfig.h"
#include "baselistmodel.h"
#include "cardlistjsontable.h"
#include "cardlistwidget.h"
#include "cardsjsonmodel.h"
#include "compare.h"
#include "comparemodel.h"
#include "contentsourcemanager.h"
#include "debuglogger.h"
#include "explistwidget.h"
#include "expmodel.h"
#include "mainwindow.h"
#include "networkmanager.h"
#include "scripteddialoghandler.h"
#include "servercore.h"
#include "serverfixture.h"
#include "stubpages.h"
#include "userdata.h"

#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QToolBar>
#include <QtTest>

class UrlCatcher : public QObject
{
    Q_OBJECT

public slots:
    void open(const QUrl &url) { urls.append(url); }

public:
    QList<QUrl> urls;
};

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scanStartAndReturn();
    void closeGuard();
    void messages_data();
    void messages();
    void addresses_data();
    void addresses();
    void accountPagesOpenOnlySafeAddresses();
    void orderedFlagListReadByOtherReader();
    void dragPayloadReadByOtherReader();
    void dropsOfScansNotListedDoNothing();

private:
    MainWindow *makeWindow();
    QJsonValue readWithPython(const QStringList &arguments);

    ServerFixture m_server;
    QTemporaryDir m_home;
    StubNewScanPage *m_stub = nullptr;
    QStringList m_opened;
    int m_tuneWindows = 0;
    QPointer<QWidget> m_tuneWindow;
    UrlCatcher m_urls;
    QString m_pythonError;
};

void TestMainWindow::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(m_server.start());
    AppConfig::instance()->load(m_home.filePath(QStringLiteral("config.ini")));
    AppConfig::instance()->setValue(QStringLiteral("server/address"), m_server.base());
    DebugLogger::instance()->setLogPath(m_home.filePath(QStringLiteral("logs")));
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
    ContentSourceManager::init();
    ContentSourceManager::instance()->setLoginPass(
        QStringLiteral("alice"), AccountStore::passwordDigest(QStringLiteral("alice-pass")));
    UserData::instance()->setLogin(QStringLiteral("alice"));
    QVERIFY(m_server.addCard(QStringLiteral("Anna Berg"), 1, QStringLiteral("1980-01-02")) > 0);
    for (const char *scheme : { "http", "https", "file", "ftp" })
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_urls, "open");
}

MainWindow *TestMainWindow::makeWindow()
{
    MainWindowPages pages = MainWindow::defaultPages();
    pages.newScanPage = [this](QWidget *parent) { return m_stub = new StubNewScanPage(parent); };
    pages.openScanFile = [this](const QString &file) {
        m_opened.append(file);
        return true;
    };
    pages.tuneDeviceWindow = [this]() -> QWidget * {
        ++m_tuneWindows;
        return m_tuneWindow = new QWidget;
    };
    auto *window = new MainWindow(nullptr, pages);
    window->show();
    return window;
}

QJsonValue TestMainWindow::readWithPython(const QStringList &arguments)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 QStringList { qEnvironmentVariable("LUMETRA_SOURCE_DIR")
                               + QStringLiteral("/tests/mainwindow/read_flag_list.py") }
                     + arguments);
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        m_pythonError = QString::fromUtf8(python.readAllStandardError()) + python.errorString();
        return QJsonValue(QJsonValue::Undefined);
    }
    const QByteArray output = python.readAllStandardOutput();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(output, &error);
    if (error.error != QJsonParseError::NoError)
        m_pythonError = QString::fromUtf8(output) + error.errorString();
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(QJsonValue::Undefined);
}

void TestMainWindow::scanStartAndReturn()
{
    std::unique_ptr<MainWindow> window(makeWindow());
    const MainWindowForm &ui = window->form();
    CardListWidget *cards = window->cardList();
    QTRY_VERIFY_WITH_TIMEOUT(cards->cardsModel->rowCount() > 0, 30000);
    QTRY_VERIFY(ui.actionNewEnergyField->isEnabled());

    // The person of the current card goes to the new-scan page; the tool bar hides.
    cards->cardsTable->selectRow(0);
    auto card = cards->cardsModel->getItemByRow(0).dynamicCast<CardItem>();
    QVERIFY(card);
    ui.actionNewParameters->trigger();
    QVERIFY(m_stub);
    QCOMPARE(window->currentPage(), int(MainWindowForm::NewExpPage));
    QVERIFY(ui.toolBar->isHidden());
    QCOMPARE(m_stub->mode(), ExperimentTypes::STRESSTEST_SCAN);
    QCOMPARE(m_stub->cardId(), card->id());
    QCOMPARE(m_stub->userName(), card->name());

    // Ctrl+I reaches the page only while it is shown.
    ui.actionImportOldFiles->trigger();
    QCOMPARE(m_stub->importCount(), 1);

    m_stub->endScan(false, true);
    QCOMPARE(window->currentPage(), int(MainWindowForm::DatabasePage));
    QVERIFY(!ui.toolBar->isHidden());
    ui.actionImportOldFiles->trigger();
    QCOMPARE(m_stub->importCount(), 1);

    // Calibration needs no person; a failed one stays, a cancel returns to the database page.
    const int begins = m_stub->beginCount();
    ui.actionCalibration->trigger();
    QCOMPARE(m_stub->beginCount(), begins + 1);
    QCOMPARE(m_stub->mode(), ExperimentTypes::CALIBRATION_SCAN);
    m_stub->endScan(false, false);
    QCOMPARE(window->currentPage(), int(MainWindowForm::NewExpPage));
    m_stub->endScan(false, true);
    QCOMPARE(window->currentPage(), int(MainWindowForm::DatabasePage));
    QVERIFY(ui.actionDatabase->isChecked());

    // On the video page the scan actions are hidden; without a current row nothing starts.
    ui.actionVideo->trigger();
    QVERIFY(!ui.actionNewEnergyField->isVisible());
    ui.actionRecent->trigger();
    const int before = m_stub->beginCount();
    window->beginNewExperiment(ExperimentTypes::FULL_SCAN);
    QCOMPARE(m_stub->beginCount(), before);
    QCOMPARE(window->currentPage(), int(MainWindowForm::LastScansPage));
}

void TestMainWindow::closeGuard()
{
    const auto dialogs = ScriptedDialogHandler::install();
    std::unique_ptr<MainWindow> window(makeWindow());
    window->getExperimentWidget();
    m_stub->setExpStarted(true);

    // Closing is refused and nothing is stored.
    AppConfig::instance()->remove(QStringLiteral("main/geometry"));
    QVERIFY(!window->close());
    QCOMPARE(dialogs->handler->messageRequests.last().text, QStringLiteral("Please stop the experiment."));
    QVERIFY(!AppConfig::instance()->contains(QStringLiteral("main/geometry")));

    // Log-out runs the same guard: the loop goes on and ends with the later exit code.
    QTimer::singleShot(0, window.get(), [&window] { window->form().actionLog_out->trigger(); });
    QTimer::singleShot(0, [] { QCoreApplication::exit(5); });
    QCOMPARE(QApplication::exec(), 5);
    QCOMPARE(dialogs->handler->messageRequests.size(), 2);

    // So does installing an update the user agreed to.
    dialogs->handler->answerDialog(QMessageBox::Yes);
    window->updateAvailable(QStringLiteral("7.0.0.0"));
    QCOMPARE(dialogs->handler->dialogs.size(), 1);
    QCOMPARE(dialogs->handler->messageRequests.size(), 3);
    QCOMPARE(dialogs->handler->messageRequests.last().text, QStringLiteral("Please stop the experiment."));

    // The device is not handed to a remote user while a scan uses it.
    window->form().actionTuneDevice->trigger();
    QCOMPARE(m_tuneWindows, 0);
    QCOMPARE(dialogs->handler->messageRequests.size(), 4);
    QCOMPARE(dialogs->handler->messageRequests.last().text, QStringLiteral("Please stop the experiment."));

    // Once the scan stopped, log-out ends the loop with 1000 and closing stores the geometry.
    m_stub->setExpStarted(false);
    QTimer::singleShot(0, window.get(), [&window] { window->form().actionLog_out->trigger(); });
    QCOMPARE(QApplication::exec(), int(MainWindowBase::LogoutResult));
    QVERIFY(!AppConfig::instance()->contains(QStringLiteral("main/geometry")));
    QTimer::singleShot(0, window.get(), [&window] { window->close(); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(AppConfig::instance()->contains(QStringLiteral("main/geometry")));
    QVERIFY(AppConfig::instance()->contains(QStringLiteral("main/cardsSplitter")));
    window->form().actionTuneDevice->trigger();
    QCOMPARE(m_tuneWindows, 1);
    QCOMPARE(dialogs->handler->messageRequests.size(), 4);
    QVERIFY(m_tuneWindow && m_tuneWindow->isVisible());
    m_tuneWindow->close();
    QTRY_VERIFY(!m_tuneWindow);
}

void TestMainWindow::messages_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("one file") << "/data/a.kvx" << QStringList { QStringLiteral("/data/a.kvx") };
    QTest::newRow("-d alone") << "-d" << QStringList();
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("two arguments") << "-d##########/data/a.kvx" << QStringList();
    QTest::newRow("empty parts dropped")
        << "####################/data/b.kvx" << QStringList { QStringLiteral("/data/b.kvx") };
}

void TestMainWindow::messages()
{
    QFETCH(QString, message);
    QFETCH(QStringList, opened);
    std::unique_ptr<MainWindow> window(makeWindow());
    m_opened.clear();
    QSignalSpy shown(window.get(), &MainWindowBase::needToShow);
    window->handleMessage(message);
    QCOMPARE(m_opened, opened);
    QCOMPARE(shown.count(), 1);
}

void TestMainWindow::addresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opens");
    QTest::newRow("https") << "https://help.example.org/start" << true;
    QTest::newRow("http loopback") << "http://127.0.0.1:8000/help" << true;
    QTest::newRow("http localhost") << "http://localhost/help" << true;
    QTest::newRow("http elsewhere") << "http://help.example.org/" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("custom scheme") << "ftp://example.org/x" << false;
    QTest::newRow("no host") << "https:///path" << false;
    QTest::newRow("empty") << "" << false;
}

void TestMainWindow::addresses()
{
    QFETCH(QString, address);
    QFETCH(bool, opens);
    QCOMPARE(MainWindow::isOpenableAddress(QUrl(address)), opens);
}

void TestMainWindow::accountPagesOpenOnlySafeAddresses()
{
    std::unique_ptr<MainWindow> window(makeWindow());
    auto load = [](const QString &help, const QString &account) {
        QJsonObject urls { { QStringLiteral("help"), help }, { QStringLiteral("account"), account } };
        UserData::instance()->load(QJsonObject {
            { QStringLiteral("functions"), QJsonObject { { QStringLiteral("urls"), urls } } } });
    };
    load(QStringLiteral("https://help.example.org/"), QStringLiteral("file:///home/user/.ssh/id_rsa"));
    m_urls.urls.clear();
    window->form().actionHelp->trigger();
    window->form().actionMy_Account->trigger();
    QCOMPARE(m_urls.urls, QList<QUrl> { QUrl(QStringLiteral("https://help.example.org/")) });

    load(QString(), QStringLiteral("https://account.example.org/me"));
    m_urls.urls.clear();
    window->form().actionHelp->trigger();
    window->form().actionMy_Account->trigger();
    QCOMPARE(m_urls.urls, QList<QUrl> { QUrl(QStringLiteral("https://account.example.org/me")) });
    UserData::instance()->reset();
}

void TestMainWindow::orderedFlagListReadByOtherReader()
{
    const QString file = m_home.filePath(QStringLiteral("flags.ini"));
    const QList<QPair<QString, bool>> tabs { { QStringLiteral("summary"), true },
                                             { QStringLiteral("chakras"), false },
                                             { QStringLiteral("Ä-ö"), true } };
    {
        AppConfig config;
        config.load(file);
        config.setKeyValue<bool>(QStringLiteral("viewFullScan/tabs"), tabs);
        config.setKeyValue<bool>(QStringLiteral("viewCompare/tabs"), {});
        config.sync();
    }
    const QJsonValue read
        = readWithPython({ QStringLiteral("flags"), file, QStringLiteral("viewFullScan/tabs") });
    QVERIFY2(read.isArray(), qPrintable(m_pythonError));
    QCOMPARE(QJsonDocument(read.toArray()).toJson(QJsonDocument::Compact),
             QByteArray(R"([["summary",true],["chakras",false],["Ä-ö",true]])"));
    const QJsonValue empty
        = readWithPython({ QStringLiteral("flags"), file, QStringLiteral("viewCompare/tabs") });
    QVERIFY(empty.isArray());
    QCOMPARE(empty.toArray().size(), 0);
}

void TestMainWindow::dragPayloadReadByOtherReader()
{
    // A list with one column, so that its rows have valid indexes.
    struct IdList : BaseListModel
    {
        IdList() { addColumn("id", QStringLiteral("Id")); }
    } model;
    for (int id : { 7, -1, 70000, 7 }) {
        auto item = QSharedPointer<BaseItem>(new CardItem);
        item->setId(id);
        model.appendItem(item);
    }
    const QModelIndexList rows { model.index(0, 0), model.index(1, 0), model.index(2, 0), model.index(3, 0) };
    std::unique_ptr<QMimeData> data(model.mimeData(rows));
    QVERIFY(data);
    const QString file = m_home.filePath(QStringLiteral("drag.bin"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(data->data(BaseListModel::mimeType()));
    out.close();
    const QJsonValue read = readWithPython({ QStringLiteral("drag"), file });
    QVERIFY2(read.isArray(), qPrintable(m_pythonError));
    QCOMPARE(QJsonDocument(read.toArray()).toJson(QJsonDocument::Compact), QByteArray("[7,-1,70000]"));
}

void TestMainWindow::dropsOfScansNotListedDoNothing()
{
    const qint64 anna = m_server.addCard(QStringLiteral("Anna Drop"), 1, QStringLiteral("1980-01-02"));
    const qint64 bo = m_server.addCard(QStringLiteral("Bo Drop"), 0, QStringLiteral("1975-06-07"));
    QVERIFY(anna > 0 && bo > 0);
    StoredScan stored;
    stored.card = anna;
    const qint64 listed = m_server.insertScan(stored);
    stored.card = bo;
    const qint64 elsewhere = m_server.insertScan(stored);
    QVERIFY(listed > 0 && elsewhere > 0);

    std::unique_ptr<MainWindow> window(makeWindow());
    CardListWidget *cards = window->cardList();
    QTRY_VERIFY_WITH_TIMEOUT(
        cards->cardsModel->getRowById(int(anna)) >= 0 && cards->cardsModel->getRowById(int(bo)) >= 0, 30000);
    // The database list holds one scan (its page load is not what this test is about: under a
    // loaded machine it may lag, so the row is put in once the list is idle).
    QTRY_VERIFY_WITH_TIMEOUT(cards->cardsTable->currentRow() >= 0, 30000);
    ExpListWidget *scans = window->expList();
    QTRY_VERIFY_WITH_TIMEOUT(!scans->model->isBusy(), 30000);
    scans->model->clearItems();
    scans->model->appendItem(QVariantMap { { QStringLiteral("id"), int(listed) } });
    QVERIFY(scans->model->itemExists(int(listed)));
    QVERIFY(window->form().actionDatabase->isChecked());
    RequestLog &requests = m_server.server().core().requests();
    requests.clear();
    const auto payload = [](const QVector<int> &ids) {
        auto data = std::make_unique<QMimeData>();
        data->setData(BaseListModel::mimeType(), BaseListModel::encodeIds(ids));
        return data;
    };

    // Into the comparison: a drop naming no scan of the checked page adds nothing; one that names
    // a listed scan adds the page's selection, as a drag from the page does.
    QSignalSpy compareAsked(scans, &ExpListWidgetBase::compareClicked);
    CompareModel *compare = Compare::instance()->model();
    compare->dropMimeData(payload({ int(elsewhere), 999999, -1 }).get(), Qt::MoveAction, -1, -1,
                          QModelIndex());
    QVERIFY(!compare->dropMimeData(payload({}).get(), Qt::MoveAction, -1, -1, QModelIndex()));
    QCOMPARE(compareAsked.count(), 0);
    QVERIFY(
        compare->dropMimeData(payload({ 999999, int(listed) }).get(), Qt::MoveAction, -1, -1, QModelIndex()));
    QCOMPARE(compareAsked.count(), 1);

    // On a card: scans the list does not hold are not moved, the listed one is.
    const QModelIndex annaRow = cards->cardsModel->index(cards->cardsModel->getRowById(int(anna)), 0);
    const QModelIndex boRow = cards->cardsModel->index(cards->cardsModel->getRowById(int(bo)), 0);
    cards->cardsModel->dropMimeData(payload({ int(elsewhere), 999999 }).get(), Qt::MoveAction, -1, -1,
                                    annaRow);
    cards->cardsModel->dropMimeData(payload({ int(listed) }).get(), Qt::MoveAction, -1, -1, boRow);
    QTRY_COMPARE_WITH_TIMEOUT(requests.calls(QStringLiteral("exp_moveExp")).size(), 1, 30000);
    const QJsonObject moved = requests.calls(QStringLiteral("exp_moveExp")).first();
    QCOMPARE(moved.value(QStringLiteral("expid")).toInt(), int(listed));
    QCOMPARE(moved.value(QStringLiteral("destcardid")).toInt(), int(bo));
    // Both drops queued their requests at once, in drop order: once the list is idle every one
    // was sent.
    QTRY_VERIFY_WITH_TIMEOUT(!scans->model->isBusy(), 30000);
    QCOMPARE(requests.calls(QStringLiteral("exp_moveExp")).size(), 1);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
