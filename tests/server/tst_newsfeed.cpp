/*
 * Takes a news feed from XML text through the model, the downloading reader, the window and the
 * item delegate. The downloads come from a local server fixture that serves news.xml from its data
 * directory when a test has written one. A FeedReader starts loading when it is constructed, so
 * the feed, faults, read marks and server address must be in place before that. Opened links are
 * collected in a list and do not reach the desktop. The settings, the log and the fixture are
 * shared by the tests, and init() resets the state that would otherwise leak from one to the next.
 */
#include "appconfig.h"
#include "debuglogger.h"
#include "feedmodel.h"
#include "feedreader.h"
#include "feedwindow.h"
#include "languageitem.h"
#include "languagemanager.h"
#include "linkopener.h"
#include "listmodeltester.h"
#include "networkmanager.h"
#include "newsfeeddelegate.h"
#include "overlaywidget.h"
#include "servercore.h"
#include "serverfixture.h"

#include <QListView>
#include <QPainter>
#include <QTcpServer>
#include <QToolButton>
#include <QtTest>

namespace {

// Taken from the model, so that the tests seed and read the same settings entry that the model
// uses.
const QString GuidsKey = QString::fromLatin1(FeedModel::GuidsKey);

// Builds one item and leaves out the optional tags that have no text. Nothing is escaped here:
// callers must pass text that is already valid inside XML, which also lets them write entities on
// purpose.
QString rssItem(const QString &guid, const QString &title, const QString &link = QString(),
                const QString &description = QString(), const QString &pubDate = QString())
{
    QString xml = QStringLiteral("<item><title>%1</title>").arg(title);
    if (!link.isEmpty())
        xml += QStringLiteral("<link>%1</link>").arg(link);
    if (!description.isEmpty())
        xml += QStringLiteral("<description>%1</description>").arg(description);
    // Tests for null, unlike the other fields: a null guid omits the tag, while an empty one would
    // write an empty tag.
    if (!guid.isNull())
        xml += QStringLiteral("<guid>%1</guid>").arg(guid);
    if (!pubDate.isEmpty())
        xml += QStringLiteral("<pubDate>%1</pubDate>").arg(pubDate);
    return xml + QStringLiteral("</item>\n");
}

// The channel gets a title, link and description of its own, so a parser that mixed them up with
// the item fields would be noticed.
QString rss(const QString &items)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel>"
                          "<title>Channel title</title><link>https://example.org/</link>"
                          "<description>Channel text</description>\n%1</channel></rss>\n")
        .arg(items);
}

QStringList guidsOf(const FeedModel &model)
{
    QStringList guids;
    for (int row = 0; row < model.rowCount(); ++row)
        guids << model.item(row).guid;
    return guids;
}

// Returns the whole log so far, or nothing if it can't be opened. The log grows across tests, so
// callers compare against a count or length taken earlier.
QString logText()
{
    QFile file(DebugLogger::instance()->getLogName());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The stored read marks decoded the way an older program would: Base64 of a QDataStream (version
// 17) string list.
QStringList storedGuids()
{
    const QByteArray bytes = QByteArray::fromBase64(AppConfig::instance()->stringValue(GuidsKey).toLatin1());
    QDataStream stream(bytes);
    // Has to be set before reading. Otherwise the stream would use the default format of the Qt
    // version in use and not the fixed one of the stored data.
    stream.setVersion(QDataStream::Qt_5_9);
    QStringList list;
    stream >> list;
    return list;
}

} // namespace

// Qt Test calls init() and cleanup() around each test function, and for data-driven tests around
// each row.
class TestNewsFeed : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void parse_data();
    void parse();
    void modelRolesAndFlags();
    void readMarksPersist();
    void download_data();
    void download();
    void windowMarksAndOpensItems();
    void windowRefusesUnsafeLinks();
    void windowDatesFollowTheLanguage();
    void delegateCutsLongDescriptions();
    void descriptionLoadsNoLocalFiles();

private:
    void writeFeed(const QByteArray &body);
    // Filled by the opener installed in initTestCase() and emptied by init(), so it holds the
    // links of the current test in click order.
    QList<QUrl> m_opened;
    // Holds the settings file, the logs and the test picture, and is deleted together with this
    // object.
    QTemporaryDir m_dir;
    ServerFixture m_fixture;
};

void TestNewsFeed::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_fixture.start());
    // The settings go to a file in the temporary directory, which keeps the user's own
    // configuration out of the tests.
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    DebugLogger::instance()->setLogPath(m_dir.filePath(QStringLiteral("logs")));
    // The opener stays installed for all tests and captures this object, so every link the window
    // opens ends up in m_opened.
    LinkOpener::setOpener([this](const QUrl &url) {
        m_opened << url;
        return true;
    });
}

// Brings the shared state back to a known start. The address must be written before setCountry(),
// which makes the network manager take it up; the closed-port row, for one, leaves another address
// behind.
void TestNewsFeed::init()
{
    AppConfig::instance()->setValue(QStringLiteral("server/address"), m_fixture.base());
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
    AppConfig::instance()->remove(GuidsKey);
    // Without this file the server answers with the three items lumetra-news-1 to lumetra-news-3,
    // which several tests count on.
    QFile::remove(QDir(m_fixture.dataDir()).filePath(QStringLiteral("news.xml")));
    // The fixture keeps running between tests, so the status 500 set by one download row would
    // also hit the next ones.
    m_fixture.server().core().faults().clear();
    m_opened.clear();
}

// Runs after a failed test as well, so a feed written for one test does not outlast it.
void TestNewsFeed::cleanup()
{
    QFile::remove(QDir(m_fixture.dataDir()).filePath(QStringLiteral("news.xml")));
}

// Replaces the feed the server delivers. The file is closed when the function returns, so the text
// is complete on disk before a reader asks for it.
void TestNewsFeed::writeFeed(const QByteArray &body)
{
    QFile file(QDir(m_fixture.dataDir()).filePath(QStringLiteral("news.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(body);
}

void TestNewsFeed::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("guids");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<bool>("logsError");

    QTest::newRow("channel texts are not items")
        << rss(rssItem(QStringLiteral("a"), QStringLiteral("First"))
               + rssItem(QStringLiteral("b"), QStringLiteral("Second")))
        << QStringList { "a", "b" } << QStringList { "First", "Second" } << false;
    // The first item with a guid wins and later ones are dropped. The comparison is
    // case-sensitive, so "A" counts as a new item beside "a".
    QTest::newRow("same guid listed once")
        << rss(rssItem(QStringLiteral("a"), QStringLiteral("First"))
               + rssItem(QStringLiteral("a"), QStringLiteral("Again"))
               + rssItem(QStringLiteral("A"), QStringLiteral("Other case")))
        << QStringList { "a", "A" } << QStringList { "First", "Other case" } << false;
    // A missing guid is treated as the empty guid, which makes the second item a duplicate of the
    // first.
    QTest::newRow("items without guid share one")
        << rss(rssItem(QString(), QStringLiteral("One")) + rssItem(QString(), QStringLiteral("Two")))
        << QStringList { "" } << QStringList { "One" } << false;
    // XML decoding first turns the title into markup with a bold "Big", an "&amp;", a line break
    // tag and a newline. Removing the tags, decoding the entity, turning both breaks into spaces
    // and trimming then gives "Big & small news". The guid is trimmed too.
    QTest::newRow("title with breaks and entities")
        << rss(rssItem(QStringLiteral(" g "),
                       QStringLiteral("  &lt;b&gt;Big&lt;/b&gt; &amp;amp;&lt;br&gt;small\nnews  ")))
        << QStringList { "g" } << QStringList { "Big & small news" } << false;
    // The wrong end tag stops the parser. The item finished before it stays, the one still open is
    // lost, and the error is logged.
    QTest::newRow("broken feed keeps earlier items")
        << QStringLiteral("<rss><channel>") + rssItem(QStringLiteral("a"), QStringLiteral("Kept"))
            + QStringLiteral("<item><title>Lost</title></wrong></channel></rss>")
        << QStringList { "a" } << QStringList { "Kept" } << true;
    // Text that merely ends too early also loses the unfinished item but is not logged as an
    // error, unlike the mismatched tag above.
    QTest::newRow("cut-off feed logs nothing") << QStringLiteral("<rss><channel>")
            + rssItem(QStringLiteral("a"), QStringLiteral("Kept")) + QStringLiteral("<item><title>Half")
                                               << QStringList { "a" } << QStringList { "Kept" } << false;
    // The control character is not allowed in XML, so parsing fails before there is any item.
    QTest::newRow("not xml") << QStringLiteral("\x01 nothing") << QStringList() << QStringList() << true;
    QTest::newRow("empty") << QString() << QStringList() << QStringList() << false;
}

void TestNewsFeed::parse()
{
    QFETCH(QString, text);
    QFETCH(QStringList, guids);
    QFETCH(QStringList, titles);
    QFETCH(bool, logsError);

    // Rows share one log file, so only an increase over this count tells that the current row
    // logged an error.
    const int logBefore = logText().count(QStringLiteral("XML ERROR:"));
    FeedModel model;
    ListModelTester tester(&model);
    // Gives the model an item to lose. Even text without items must replace the old content, so
    // "old" may not be left over in any row.
    model.loadFromString(rss(rssItem(QStringLiteral("old"), QStringLiteral("Replaced"))));
    model.loadFromString(text);
    QCOMPARE(guidsOf(model), guids);
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << model.data(model.index(row), Qt::DisplayRole).toString();
    QCOMPARE(shown, titles);
    QCOMPARE(logText().count(QStringLiteral("XML ERROR:")) > logBefore, logsError);
}

void TestNewsFeed::modelRolesAndFlags()
{
    FeedModel model;
    ListModelTester tester(&model);
    // The link has spaces around it that must be trimmed, and the second date is not a date at
    // all.
    model.loadFromString(rss(
        rssItem(QStringLiteral("n1"), QStringLiteral("Title"), QStringLiteral(" https://example.org/n1 "),
                QStringLiteral("&lt;p&gt;Body&lt;/p&gt;"), QStringLiteral("Mon, 04 Mar 2024 10:00:00 +0000"))
        + rssItem(QStringLiteral("n2"), QStringLiteral("No date"), QString(), QString(),
                  QStringLiteral("yesterday"))));
    QCOMPARE(model.rowCount(), 2);
    const QModelIndex first = model.index(0);
    QCOMPARE(first.data(FeedModel::GuidRole).toString(), QStringLiteral("n1"));
    QCOMPARE(first.data(FeedModel::TitleRole).toString(), QStringLiteral("Title"));
    QCOMPARE(first.data(FeedModel::LinkRole).toString(), QStringLiteral("https://example.org/n1"));
    // Unlike the title, the description keeps its markup, since it is shown as rich text.
    QCOMPARE(first.data(FeedModel::DescriptionRole).toString(), QStringLiteral("<p>Body</p>"));
    QCOMPARE(first.data(FeedModel::PubDateRole).toDateTime(),
             QDateTime(QDate(2024, 3, 4), QTime(10, 0), Qt::UTC));
    QCOMPARE(first.data(FeedModel::UnreadRole).toBool(), true);
    QVERIFY(!first.data(Qt::DecorationRole).isValid());
    // An unreadable date does not drop the item; it only leaves the date invalid.
    QVERIFY(!model.index(1).data(FeedModel::PubDateRole).toDateTime().isValid());
    // Items are enabled but not selectable, and the invalid index gives the same flags.
    QCOMPARE(model.flags(first), Qt::ItemIsEnabled);
    QCOMPARE(model.flags(QModelIndex()), Qt::ItemIsEnabled);
    // Rows past the end or below zero give a default item, so callers need no range check of their
    // own.
    QCOMPARE(model.item(5), FeedItem());
    QCOMPARE(model.item(-1), FeedItem());
    QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());
}

void TestNewsFeed::readMarksPersist()
{
    // One mark belongs to an item of the feed and one to an item that is no longer in it.
    AppConfig::instance()->setListValue<QString>(GuidsKey, { QStringLiteral("b"), QStringLiteral("gone") });
    const QString text = rss(rssItem(QStringLiteral("a"), QStringLiteral("A"))
                             + rssItem(QStringLiteral("b"), QStringLiteral("B"))
                             + rssItem(QStringLiteral("c"), QStringLiteral("C")));
    {
        FeedModel model;
        model.loadFromString(text);
        QCOMPARE(model.item(0).unread, true);
        QCOMPARE(model.item(1).unread, false);
        QVERIFY(model.haveUnreadMessages());

        QSignalSpy changed(&model, &FeedModel::dataChanged);
        // The second call for the same row still appends the guid and signals again, while row 7
        // does not exist and does nothing. That makes two signals and turns the list b, gone into
        // b, gone, a, a.
        model.setRead(0);
        model.setRead(0);
        model.setRead(7);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(model.item(0).unread, false);
        QCOMPARE(model.readGuids(), QStringList({ "b", "gone", "a", "a" }));
    }
    // Read back once the model is gone, to show that the marks reached the settings and in which
    // format. The outdated "gone" and the repeated "a" are kept.
    QCOMPARE(storedGuids(), QStringList({ "b", "gone", "a", "a" }));
    {
        FeedModel model;
        model.loadFromString(text);
        QCOMPARE(model.item(0).unread, false);
        QVERIFY(model.item(2).unread);
        // Replaces the stored list by the guids of the current feed, in feed order. This is where
        // "gone" and the duplicate disappear.
        model.markAllRead();
        QVERIFY(!model.haveUnreadMessages());
    }
    QCOMPARE(storedGuids(), QStringList({ "a", "b", "c" }));
    {
        FeedModel empty;
        QSignalSpy changed(&empty, &FeedModel::dataChanged);
        // Without items the call changes nothing. Otherwise an empty or failed download could wipe
        // the marks, and old news would count as unread again.
        empty.markAllRead();
        QCOMPARE(changed.count(), 0);
    }
    QCOMPARE(storedGuids(), QStringList({ "a", "b", "c" }));
}

void TestNewsFeed::download_data()
{
    // The setup word selects a branch in download(); "default" matches none of them. An empty
    // logged text means that the log is not checked for that row.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("guids");
    QTest::addColumn<bool>("newItems");
    QTest::addColumn<QString>("logged");

    // One of the three items is marked as read beforehand, so two remain and the reader reports
    // new items.
    QTest::newRow("stand-in feed, one read")
        << "default" << QStringList { "lumetra-news-1", "lumetra-news-2", "lumetra-news-3" } << true
        << "Start downloading feed: ";
    QTest::newRow("all read") << "all read"
                              << QStringList { "lumetra-news-1", "lumetra-news-2", "lumetra-news-3" } << false
                              << "";
    QTest::newRow("text ends at a zero byte") << "zero byte" << QStringList { "z" } << true << "";
    // The logged texts are compared letter for letter with what the program writes.
    QTest::newRow("server error") << "http 500" << QStringList() << false << "Error downloding feed data: ";
    QTest::newRow("no server") << "closed port" << QStringList() << false << "Error downloding feed data: ";
    // A well-formed feed beyond the bound is not read to its end, so none of it is shown.
    QTest::newRow("larger than the bound")
        << "oversized" << QStringList() << false
        << "Error downloding feed data: the reply is larger than 2097152 bytes";
}

void TestNewsFeed::download()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, guids);
    QFETCH(bool, newItems);
    QFETCH(QString, logged);

    AppConfig::instance()->setListValue<QString>(GuidsKey, { QStringLiteral("lumetra-news-1") });
    if (setup == QLatin1String("all read")) {
        AppConfig::instance()->setListValue<QString>(GuidsKey,
                                                     { QStringLiteral("lumetra-news-1"),
                                                       QStringLiteral("lumetra-news-2"),
                                                       QStringLiteral("lumetra-news-3") });
    } else if (setup == QLatin1String("zero byte")) {
        // The length of 6 is needed because the bytes begin with a zero, at which a plain C string
        // would end. The broken tag after the zero must not disturb the item before it.
        writeFeed(rss(rssItem(QStringLiteral("z"), QStringLiteral("Zero"))).toUtf8()
                  + QByteArray("\0<junk", 6));
    } else if (setup == QLatin1String("oversized")) {
        // The title alone has 3145728 characters, more than the bound of 2097152 bytes.
        writeFeed(rss(rssItem(QStringLiteral("big"), QString(3 * 1024 * 1024, QLatin1Char('n')))).toUtf8());
    } else if (setup == QLatin1String("http 500")) {
        Fault fault;
        fault.httpStatus = 500;
        m_fixture.server().core().faults().setFault(QStringLiteral("news"), fault);
    } else if (setup == QLatin1String("closed port")) {
        // Listening lets the system pick a free port. After close() nothing answers on it, so the
        // connection fails without depending on a fixed port number.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        AppConfig::instance()->setValue(QStringLiteral("server/address"),
                                        QStringLiteral("http://127.0.0.1:%1").arg(port));
        // Needed here again, as init() called it for the fixture's address, which has just been
        // replaced.
        NetworkManager::instance()->setCountry(QStringLiteral("en"));
    }

    // Taken before the reader exists, since it may log its start message as soon as it is
    // constructed. Later only the text beyond this length is searched.
    const int logSize = logText().size();
    FeedReader reader;
    ListModelTester tester(reader.model());
    QSignalSpy loading(&reader, &FeedReader::loadingChanged);
    QSignalSpy changed(&reader, &FeedReader::newItemsChanged);
    // Loading is already on before the event loop has run. The spies therefore miss the start and
    // see just the one change at the end.
    QVERIFY(reader.loading());
    QVERIFY(!reader.newItems());
    QTRY_VERIFY_WITH_TIMEOUT(!reader.loading(), 30000);
    QCOMPARE(loading.count(), 1);
    QCOMPARE(guidsOf(*reader.model()), guids);
    QCOMPARE(reader.newItems(), newItems);
    // The flag starts as false, so there is one signal if unread items arrive and none if all are
    // read or the download fails.
    QCOMPARE(changed.count(), newItems ? 1 : 0);
    if (!logged.isEmpty())
        QVERIFY2(logText().mid(logSize).contains(logged), qPrintable(logText().mid(logSize)));
}

void TestNewsFeed::windowMarksAndOpensItems()
{
    // "older" matches no item of the feed; it shows further down that reading everything clears
    // outdated marks.
    AppConfig::instance()->setListValue<QString>(
        GuidsKey, { QStringLiteral("lumetra-news-1"), QStringLiteral("older") });
    FeedReader reader;
    FeedWindow window(&reader);
    QCOMPARE(window.windowTitle(), QStringLiteral("News"));
    QCOMPARE(window.size(), QSize(700, 600));
    QVERIFY(window.windowFlags().testFlag(Qt::Popup));
    // The click handler is the window's slot, connected by name: one click opens one link.
    QVERIFY(window.metaObject()->indexOfSlot("on_FeedList_clicked(QModelIndex)") >= 0);
    auto *readAll = window.findChild<QToolButton *>(QStringLiteral("ReadAllButton"));
    auto *list = window.findChild<QListView *>(QStringLiteral("FeedList"));
    QVERIFY(readAll && list);
    QVERIFY(reader.loading());
    // The window is not shown yet, so isVisible() would be false for any child. isHidden() tells
    // whether the overlay itself has been hidden.
    QVERIFY(!window.overlay()->isHidden());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(!reader.loading(), 30000);
    QVERIFY(!window.overlay()->isVisible());
    QVERIFY(readAll->isVisible());
    QCOMPARE(list->model()->rowCount(), 3);

    const QModelIndex second = list->model()->index(1, 0);
    QVERIFY(second.data(FeedModel::UnreadRole).toBool());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(second).center());
    // The link in the feed points to the fixture's own address. The click both opens it and marks
    // the item as read.
    QCOMPARE(m_opened, QList<QUrl>({ QUrl(m_fixture.base() + QStringLiteral("/news/2")) }));
    QVERIFY(!second.data(FeedModel::UnreadRole).toBool());
    // The third item is still unread, so the reader keeps reporting new items.
    QVERIFY(reader.newItems());
    // An item already read can be opened again, and its guid is then added to the marks a second
    // time.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(second).center());
    QCOMPARE(m_opened.size(), 2);
    QCOMPARE(reader.model()->readGuids().count(QStringLiteral("lumetra-news-2")), 2);

    // One click marks all items, closes the window and hides the button, as nothing is left to
    // mark. The marks become just the three current guids, without "older" and without the
    // repeated second one.
    QTest::mouseClick(readAll, Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QVERIFY(!reader.newItems());
    QVERIFY(readAll->isHidden());
    QCOMPARE(reader.model()->readGuids(),
             QStringList({ "lumetra-news-1", "lumetra-news-2", "lumetra-news-3" }));

    // Shown again because the click before has closed it, so that the close button can be tried on
    // its own.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.findChild<QToolButton *>(QStringLiteral("CloseButton")), Qt::LeftButton);
    QVERIFY(!window.isVisible());
}

// A click marks the item as read whatever its link is, but the link is passed on only if its kind
// is accepted. Of the four, that is just the mail address; the script, the local file and the
// relative path are refused.
void TestNewsFeed::windowRefusesUnsafeLinks()
{
    writeFeed(
        rss(rssItem(QStringLiteral("js"), QStringLiteral("Script"), QStringLiteral("javascript:alert(1)"))
            + rssItem(QStringLiteral("file"), QStringLiteral("File"), QStringLiteral("file:///etc/passwd"))
            + rssItem(QStringLiteral("rel"), QStringLiteral("Relative"), QStringLiteral("/news/1"))
            + rssItem(QStringLiteral("mail"), QStringLiteral("Mail"),
                      QStringLiteral("mailto:news@example.org")))
            .toUtf8());
    FeedReader reader;
    FeedWindow window(&reader);
    auto *list = window.findChild<QListView *>(QStringLiteral("FeedList"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(!reader.loading(), 30000);
    QCOMPARE(list->model()->rowCount(), 4);
    for (int row = 0; row < 4; ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        // Checked for the refused links too: otherwise such an item would stay unread however
        // often it is clicked.
        QVERIFY(!index.data(FeedModel::UnreadRole).toBool());
    }
    QCOMPARE(m_opened, QList<QUrl>({ QUrl(QStringLiteral("mailto:news@example.org")) }));
    QVERIFY(!reader.newItems());
}

void TestNewsFeed::windowDatesFollowTheLanguage()
{
    writeFeed(rss(rssItem(QStringLiteral("dated"), QStringLiteral("Dated"), QString(), QString(),
                          QStringLiteral("Mon, 04 Mar 2024 10:00:00 +0000")))
                  .toUtf8());
    // A stored choice of language would otherwise win over the en_US given below, and the first
    // checks expect English.
    AppConfig::instance()->remove(QStringLiteral("lang/sellang"));
    LanguageManager languages;
    languages.initTranslations(QStringLiteral(FEED_FIXTURE_TRANSLATIONS), QStringLiteral("en_US"));
    int german = -1;
    for (int i = 0; i < languages.getLanguagesVector().size(); ++i) {
        if (languages.getLanguagesVector().at(i)->locale() == QLatin1String("de"))
            german = i;
    }
    // Fails both when German was not found, which leaves -1, and when it is the first entry, since
    // index 0 is used for English further down.
    QVERIFY(german > 0);

    FeedReader reader;
    FeedWindow window(&reader);
    auto *list = window.findChild<QListView *>(QStringLiteral("FeedList"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(!reader.loading(), 30000);
    QCOMPARE(list->model()->rowCount(), 1);
    // The model hands out a date and not text. The wording comes from the delegate, so a new
    // language needs no reload of the feed.
    const QDateTime date = list->model()->index(0, 0).data(FeedModel::PubDateRole).toDateTime();
    QVERIFY(date.isValid());
    // The tests run under the C locale; the interface language here is English.
    QCOMPARE(window.delegate()->dateText(date),
             QLocale(QLocale::English).toString(date, QLocale::LongFormat));

    languages.setCurrentLangIndex(german);
    const QString germanDate = QLocale(QLocale::German).toString(date, QLocale::LongFormat);
    // Retried while events are processed, because the window need not have taken up the new
    // language at the moment the index changes.
    QTRY_COMPARE(window.delegate()->dateText(date), germanDate);
    QCOMPARE(window.windowTitle(), QStringLiteral("Neuigkeiten"));

    // A window made while the language is already chosen starts with it.
    FeedReader second;
    FeedWindow later(&second);
    QCOMPARE(later.delegate()->dateText(date), germanDate);

    languages.setCurrentLangIndex(0);
    QTRY_COMPARE(window.delegate()->dateText(date),
                 QLocale(QLocale::English).toString(date, QLocale::LongFormat));
    QCOMPARE(window.windowTitle(), QStringLiteral("News"));
    // Lets the second download finish before its reader goes out of scope.
    QTRY_VERIFY_WITH_TIMEOUT(!second.loading(), 30000);
    AppConfig::instance()->remove(QStringLiteral("lang/sellang"));
}

// Descriptions of 2240 and 4480 characters get the same height, which shows that there is an upper
// limit, while a single line stays below it.
void TestNewsFeed::delegateCutsLongDescriptions()
{
    const QString longText
        = QStringLiteral("<p>%1</p>").arg(QStringLiteral("Many words in a long story. ").repeated(80));
    FeedModel model;
    // All titles are equal, so a difference in height can only come from the descriptions.
    // Escaping carries their markup through the XML as text.
    model.loadFromString(rss(
        rssItem(QStringLiteral("short"), QStringLiteral("Same title"), QString(), QStringLiteral("One line"))
        + rssItem(QStringLiteral("long"), QStringLiteral("Same title"), QString(), longText.toHtmlEscaped())
        + rssItem(QStringLiteral("longer"), QStringLiteral("Same title"), QString(),
                  (longText + longText).toHtmlEscaped())));
    QCOMPARE(model.rowCount(), 3);
    NewsFeedDelegate delegate;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 400, 50);
    option.font = QFont(QStringLiteral("DejaVu Sans"));
    // A size in pixels keeps the heights independent of the screen's resolution.
    option.font.setPixelSize(15);
    const int shortHeight = delegate.sizeHint(option, model.index(0)).height();
    const int longHeight = delegate.sizeHint(option, model.index(1)).height();
    QCOMPARE(delegate.sizeHint(option, model.index(2)).height(), longHeight);
    QVERIFY2(shortHeight < longHeight, qPrintable(QStringLiteral("%1 %2").arg(shortHeight).arg(longHeight)));
    // The width is taken from the rectangle in the option, whose height of 50 does not limit the
    // hint.
    QCOMPARE(delegate.sizeHint(option, model.index(0)).width(), 400);

    QImage image(400, longHeight, QImage::Format_RGB32);
    // Starts out black, so a white pixel later on can only have been painted by the delegate.
    image.fill(Qt::black);
    QPainter painter(&image);
    option.rect = image.rect();
    option.palette.setColor(QPalette::Base, Qt::white);
    delegate.paint(&painter, option, model.index(1));
    painter.end();
    // The last rows inside the margin fade fully into the background.
    const int fadedRow = longHeight - delegate.margin() - 1;
    // Samples every seventh column between the margins. Text that was cut off hard, without the
    // fade, would leave darker pixels in this row.
    for (int x = delegate.margin(); x < 400 - delegate.margin(); x += 7)
        QCOMPARE(QColor(image.pixel(x, fadedRow)), QColor(Qt::white));
}

// Uses a picture that really exists and can be read, so missing red pixels mean that the delegate
// did not load it, not that the path was wrong.
void TestNewsFeed::descriptionLoadsNoLocalFiles()
{
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString picture = m_dir.filePath(QStringLiteral("red.png"));
    QVERIFY(red.save(picture));
    // The file URL is put into the markup, which is escaped below so that it arrives in the model
    // as description text.
    const QString description = QStringLiteral("<p><img src=\"%1\" width=\"40\" height=\"40\"/>text</p>")
                                    .arg(QUrl::fromLocalFile(picture).toString());
    FeedModel model;
    model.loadFromString(rss(
        rssItem(QStringLiteral("img"), QStringLiteral("Picture"), QString(), description.toHtmlEscaped())));
    NewsFeedDelegate delegate;
    QStyleOptionViewItem option;
    // The area is larger than the 40 by 40 picture, leaving room for it to show if it were loaded.
    option.rect = QRect(0, 0, 300, 160);
    option.palette.setColor(QPalette::Base, Qt::white);
    QImage image(300, 160, QImage::Format_RGB32);
    QPainter painter(&image);
    delegate.paint(&painter, option, model.index(0));
    painter.end();
    // Looks at each of the 48000 pixels, as the place where the picture would appear depends on
    // the layout. Pixels of this format read back as opaque, just like the value from qRgb(), so
    // the two can be compared directly.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QVERIFY(image.pixel(x, y) != qRgb(255, 0, 0));
}

QTEST_MAIN(TestNewsFeed)
#include "tst_newsfeed.moc"
