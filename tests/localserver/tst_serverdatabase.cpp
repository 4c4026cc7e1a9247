#include "accountadmin.h"
#include "accountstore.h"
#include "demoaccount.h"
#include "lumetraserver.h"
#include "servercore.h"
#include "serverdatabase.h"
#include "serverfixture.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <mutex>
#include <thread>

#include <sqlite3.h>

// The stand-in's store as a start finds it: stores of earlier versions, upgrades that an earlier
// version left halfway, another process at the store, statements SQLite refuses, and the demo
// account a first start makes.
class TestServerDatabase : public QObject
{
    Q_OBJECT

private slots:
    void idsAreNeverGivenTwice_data();
    void idsAreNeverGivenTwice();
    void interruptedUpgrade_data();
    void interruptedUpgrade();
    void interruptedLabelsUpgrade_data();
    void interruptedLabelsUpgrade();
    void startChangesAreOneStep_data();
    void startChangesAreOneStep();
    void secondProcessWaitsForTheUpgrade();
    void undoneBySqliteReportsOneError();
    void failedCommitIsUndone();
    void damagedPageIsAStoreFailure_data();
    void damagedPageIsAStoreFailure();
    void unpreparedReadIsAStoreFailure();
    void storeWithoutWriteAheadLogRefused_data();
    void storeWithoutWriteAheadLogRefused();
    void storeThatCannotBeWrittenRefused();
    void unreadableStoreBlamesNoLog();
    void demoAccountIsWhole_data();
    void demoAccountIsWhole();
    void demoPasswordFileFollowsTheAccount();
    void demoPasswordFileCheckedAtEveryStart_data();
    void demoPasswordFileCheckedAtEveryStart();
};

namespace {

// The tables of a store written before ids were kept unique, as that version created them. Scan 9
// was sent to dave; both it and dave's copy were deleted since.
const char *const kStoreWithReusedIds = R"sql(
CREATE TABLE accounts(
    id INTEGER PRIMARY KEY, login TEXT NOT NULL UNIQUE, pwhash TEXT NOT NULL,
    fname TEXT NOT NULL DEFAULT '', lname TEXT NOT NULL DEFAULT '', sex INTEGER NOT NULL DEFAULT 0,
    birthday TEXT NOT NULL DEFAULT '', account TEXT NOT NULL DEFAULT '', functions TEXT,
    kvxversion INTEGER NOT NULL DEFAULT 1, vantraversion INTEGER NOT NULL DEFAULT 1,
    sentexpcount INTEGER NOT NULL DEFAULT 0);
CREATE TABLE cards(
    id INTEGER PRIMARY KEY, account INTEGER NOT NULL, name TEXT NOT NULL DEFAULT '',
    sex INTEGER NOT NULL DEFAULT 0, birthday TEXT NOT NULL DEFAULT '',
    comments TEXT NOT NULL DEFAULT '', label INTEGER NOT NULL DEFAULT 0);
CREATE INDEX cards_account ON cards(account);
CREATE TABLE labels(
    id INTEGER PRIMARY KEY, account INTEGER NOT NULL, isexp INTEGER NOT NULL,
    name TEXT NOT NULL DEFAULT '', color INTEGER NOT NULL DEFAULT 0);
CREATE TABLE scans(
    id INTEGER PRIMARY KEY, account INTEGER NOT NULL, card INTEGER NOT NULL,
    exptype INTEGER NOT NULL, dt INTEGER NOT NULL, length INTEGER NOT NULL DEFAULT 0,
    comments TEXT NOT NULL DEFAULT '', expdata TEXT NOT NULL DEFAULT '',
    label INTEGER NOT NULL DEFAULT 0, chipid TEXT NOT NULL DEFAULT '',
    state INTEGER NOT NULL DEFAULT 0, result TEXT, fromlogin TEXT NOT NULL DEFAULT '',
    origin INTEGER NOT NULL DEFAULT 0, modified INTEGER NOT NULL DEFAULT 0,
    dedupe TEXT);
CREATE INDEX scans_account ON scans(account);
CREATE INDEX scans_card ON scans(card);
INSERT INTO accounts(id, login, pwhash) VALUES(1, 'carol', 'x');
INSERT INTO cards(id, account, name) VALUES(4, 1, 'Carol');
INSERT INTO labels(id, account, isexp, name) VALUES(2, 1, 1, 'Old label');
INSERT INTO scans(id, account, card, exptype, dt, comments, label) VALUES(6, 1, 4, 2, 1600000000, 'kept', 2);
CREATE TABLE sends(
    origin INTEGER NOT NULL, recipient INTEGER NOT NULL, PRIMARY KEY(origin, recipient));
INSERT INTO accounts(id, login, pwhash) VALUES(2, 'dave', 'x');
INSERT INTO sends(origin, recipient) VALUES(9, 2);
)sql";

// The tables the earlier version made besides those whose ids it let go again.
const char *const kOtherTablesOfTheEarlierStore = R"sql(
CREATE TABLE images(
    scan INTEGER NOT NULL, slot INTEGER NOT NULL, finger INTEGER NOT NULL, png BLOB NOT NULL,
    adddata TEXT NOT NULL DEFAULT '', ellipse TEXT NOT NULL DEFAULT '', node TEXT,
    code INTEGER NOT NULL DEFAULT 0, analysis BLOB, calkey TEXT NOT NULL DEFAULT '',
    PRIMARY KEY(scan, slot));
CREATE TABLE devices(
    chipid TEXT PRIMARY KEY, firststart INTEGER NOT NULL DEFAULT 0,
    laststart INTEGER NOT NULL DEFAULT 0, lastcalibration INTEGER NOT NULL DEFAULT 0,
    expcount INTEGER NOT NULL DEFAULT 0, scancount INTEGER NOT NULL DEFAULT 0);
CREATE TABLE calibrations(
    id INTEGER PRIMARY KEY, chipid TEXT NOT NULL, calvalue REAL NOT NULL, multiplier REAL NOT NULL,
    devicetype TEXT NOT NULL, testobjectarea REAL NOT NULL, stamp INTEGER NOT NULL);
CREATE TABLE shares(
    token TEXT PRIMARY KEY, content BLOB NOT NULL, type TEXT NOT NULL, title TEXT);
)sql";

// The pictures' table of the first version, before it kept their analysis.
const char *const kImagesOfTheFirstVersion = R"sql(
CREATE TABLE images(
    scan INTEGER NOT NULL, slot INTEGER NOT NULL, finger INTEGER NOT NULL, png BLOB NOT NULL,
    adddata TEXT NOT NULL DEFAULT '', ellipse TEXT NOT NULL DEFAULT '', node TEXT,
    code INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(scan, slot));
)sql";

// The first steps of the upgrade of the scans table, each committed alone, as a version that
// went on without its transaction left them when it was stopped.
const char *const kScansRenamedAndMadeAnew = R"sql(
ALTER TABLE scans RENAME TO scans_before_unique_ids;
CREATE TABLE scans(
    id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER NOT NULL, card INTEGER NOT NULL,
    exptype INTEGER NOT NULL, dt INTEGER NOT NULL, length INTEGER NOT NULL DEFAULT 0,
    comments TEXT NOT NULL DEFAULT '', expdata TEXT NOT NULL DEFAULT '',
    label INTEGER NOT NULL DEFAULT 0, chipid TEXT NOT NULL DEFAULT '',
    state INTEGER NOT NULL DEFAULT 0, result TEXT, fromlogin TEXT NOT NULL DEFAULT '',
    origin INTEGER NOT NULL DEFAULT 0, modified INTEGER NOT NULL DEFAULT 0,
    dedupe TEXT);
)sql";

// The upgrade of the accounts table whole, as a server does it, and an account made and deleted
// while it serves.
const char *const kAccountsUpgradedAndOneMadeAndDeleted = R"sql(
ALTER TABLE accounts RENAME TO accounts_before_unique_ids;
CREATE TABLE accounts(
    id INTEGER PRIMARY KEY AUTOINCREMENT, login TEXT NOT NULL UNIQUE, pwhash TEXT NOT NULL,
    fname TEXT NOT NULL DEFAULT '', lname TEXT NOT NULL DEFAULT '', sex INTEGER NOT NULL DEFAULT 0,
    birthday TEXT NOT NULL DEFAULT '', account TEXT NOT NULL DEFAULT '', functions TEXT,
    kvxversion INTEGER NOT NULL DEFAULT 1, vantraversion INTEGER NOT NULL DEFAULT 1,
    sentexpcount INTEGER NOT NULL DEFAULT 0);
INSERT INTO accounts SELECT * FROM accounts_before_unique_ids;
DROP TABLE accounts_before_unique_ids;
INSERT INTO accounts(login, pwhash) VALUES('erin', 'x');
DELETE FROM accounts WHERE login = 'erin';
)sql";

// The first steps of the upgrade of the labels table, each committed alone.
const char *const kLabelsRenamedAndMadeAnew = R"sql(
ALTER TABLE labels RENAME TO labels_before_unique_ids;
CREATE TABLE labels(
    id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER NOT NULL, isexp INTEGER NOT NULL,
    name TEXT NOT NULL DEFAULT '', color INTEGER NOT NULL DEFAULT 0);
)sql";

// A connection of the test's own to a store file, beside the server's.
class StoreConnection
{
public:
    explicit StoreConnection(const QString &path)
    {
        if (sqlite3_open(path.toUtf8().constData(), &m_db) != SQLITE_OK) {
            sqlite3_close(m_db);
            m_db = nullptr;
        }
    }
    ~StoreConnection() { sqlite3_close(m_db); }
    StoreConnection(const StoreConnection &) = delete;
    StoreConnection &operator=(const StoreConnection &) = delete;

    bool isOpen() const { return m_db != nullptr; }
    sqlite3 *handle() const { return m_db; }
    // Empty when every statement ran; else SQLite's message and the statements.
    QString run(const QString &sql)
    {
        char *message = nullptr;
        const int code = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message);
        const QString text = QString::fromUtf8(message ? message : "");
        sqlite3_free(message);
        return code == SQLITE_OK ? QString() : text + QStringLiteral(" in ") + sql;
    }
    // The first column of the query's first row; -1 when there is none.
    qint64 count(const char *sql)
    {
        sqlite3_stmt *st = nullptr;
        qint64 value = -1;
        if (sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            value = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        return value;
    }
    QStringList columns(const char *table)
    {
        QStringList names;
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(m_db, "SELECT name FROM pragma_table_info(?)", -1, &st, nullptr)
            == SQLITE_OK) {
            sqlite3_bind_text(st, 1, table, -1, SQLITE_STATIC);
            while (sqlite3_step(st) == SQLITE_ROW)
                names << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        }
        sqlite3_finalize(st);
        return names;
    }

private:
    sqlite3 *m_db = nullptr;
};

QString storePath(const QString &dataDir)
{
    return QDir(dataDir).filePath(QStringLiteral("server.sqlite"));
}

// The first column of a query on the server's own connection; -1 when there is no row.
qint64 serverCount(ServerDatabase &db, const char *sql)
{
    std::lock_guard<std::recursive_mutex> lock(db.mutex());
    auto st = db.prepare(sql);
    return st->next() ? st->integer(0) : -1;
}

// SQLite's own file system for the connections opened while it is installed, seen from the test:
// it counts the waits of a connection for a lock another one holds, and it can fall short of what a
// write-ahead log needs as some file systems do: leave out shared memory (some network file systems),
// refuse to map it (as Linux refuses where a file system has none), or refuse to open the log.
class WatchedFileSystem
{
public:
    enum class Shortfall
    {
        None,
        NoSharedMemory,
        SharedMemoryRefused,
        LogRefused,
        // The store's own file is opened for reading alone, as where it may not be written.
        StoreReadOnly,
        // Reading one page of the store's file fails (a failing disk).
        PageUnreadable
    };

    explicit WatchedFileSystem(Shortfall shortfall = Shortfall::None)
        : m_shortfall(shortfall)
    {
        m_base = sqlite3_vfs_find("unix");
        m_vfs = *m_base;
        m_vfs.zName = "lumetra-test-watched";
        m_vfs.pAppData = this;
        m_vfs.xOpen = &WatchedFileSystem::open;
        m_vfs.xSleep = &WatchedFileSystem::sleep;
        m_registered = sqlite3_vfs_register(&m_vfs, 1) == SQLITE_OK;
    }
    ~WatchedFileSystem()
    {
        if (m_registered) {
            sqlite3_vfs_unregister(&m_vfs);
            sqlite3_vfs_register(m_base, 1);
        }
    }
    WatchedFileSystem(const WatchedFileSystem &) = delete;
    WatchedFileSystem &operator=(const WatchedFileSystem &) = delete;

    bool isInstalled() const { return m_registered; }
    int waits() const { return m_waits.load(); }
    // For PageUnreadable: where the page starts in the file.
    static void setUnreadableOffset(qint64 offset) { s_unreadableOffset = offset; }

private:
    static WatchedFileSystem &of(sqlite3_vfs *vfs)
    {
        return *static_cast<WatchedFileSystem *>(vfs->pAppData);
    }

    static int open(sqlite3_vfs *vfs, const char *name, sqlite3_file *file, int flags, int *outFlags)
    {
        WatchedFileSystem &self = of(vfs);
        if (self.m_shortfall == Shortfall::LogRefused && (flags & SQLITE_OPEN_WAL)) {
            file->pMethods = nullptr;
            return SQLITE_CANTOPEN;
        }
        if (self.m_shortfall == Shortfall::StoreReadOnly && (flags & SQLITE_OPEN_MAIN_DB))
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        const int code = self.m_base->xOpen(self.m_base, name, file, flags, outFlags);
        if (code == SQLITE_OK && file->pMethods && (flags & SQLITE_OPEN_MAIN_DB)
            && (self.m_shortfall == Shortfall::NoSharedMemory
                || self.m_shortfall == Shortfall::SharedMemoryRefused
                || self.m_shortfall == Shortfall::PageUnreadable)) {
            // The log's index is shared through the store's own file (the log and the journals have
            // methods of their own); every store has the same ones.
            std::call_once(self.m_methodsMade, [&] {
                self.m_methods = *file->pMethods;
                if (self.m_shortfall == Shortfall::PageUnreadable) {
                    s_read = self.m_methods.xRead;
                    self.m_methods.xRead = &WatchedFileSystem::failPage;
                    return;
                }
                if (self.m_shortfall == Shortfall::SharedMemoryRefused) {
                    s_map = self.m_methods.xShmMap;
                    self.m_methods.xShmMap = &WatchedFileSystem::refuseMapping;
                    return;
                }
                // Those of the first version have no shared memory.
                self.m_methods.iVersion = 1;
                self.m_methods.xShmMap = nullptr;
                self.m_methods.xShmLock = nullptr;
                self.m_methods.xShmBarrier = nullptr;
                self.m_methods.xShmUnmap = nullptr;
            });
            file->pMethods = &self.m_methods;
        }
        return code;
    }

    // As Linux does where the file system refuses to map the log's index: it is opened (and closed
    // with the store), and then its mapping fails.
    static int refuseMapping(sqlite3_file *file, int region, int size, int extend, void volatile **page)
    {
        const int code = s_map(file, region, size, extend, page);
        *page = nullptr;
        return code == SQLITE_OK ? SQLITE_IOERR_SHMMAP : code;
    }

    static int failPage(sqlite3_file *file, void *buffer, int amount, sqlite3_int64 offset)
    {
        // Whole pages only: the opening reads the header's first bytes on its own.
        if (offset == s_unreadableOffset && amount >= 512)
            return SQLITE_IOERR_READ;
        return s_read(file, buffer, amount, offset);
    }

    // SQLite's busy handler sleeps here between its tries for a lock.
    static int sleep(sqlite3_vfs *vfs, int microseconds)
    {
        WatchedFileSystem &self = of(vfs);
        ++self.m_waits;
        return self.m_base->xSleep(self.m_base, microseconds);
    }

    static inline int (*s_map)(sqlite3_file *, int, int, int, void volatile **) = nullptr;
    static inline int (*s_read)(sqlite3_file *, void *, int, sqlite3_int64) = nullptr;
    static inline std::atomic<qint64> s_unreadableOffset { -1 };
    Shortfall m_shortfall;
    bool m_registered = false;
    sqlite3_vfs *m_base = nullptr;
    sqlite3_vfs m_vfs {};
    std::once_flag m_methodsMade;
    sqlite3_io_methods m_methods {};
    std::atomic<int> m_waits { 0 };
};

// The messages the program prints while it lives.
class PrintedMessages
{
public:
    PrintedMessages()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&PrintedMessages::handle);
    }
    ~PrintedMessages()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    PrintedMessages(const PrintedMessages &) = delete;
    PrintedMessages &operator=(const PrintedMessages &) = delete;

    QStringList all() const
    {
        QMutexLocker lock(&m_lock);
        return m_messages;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        PrintedMessages *self = s_current;
        {
            QMutexLocker lock(&self->m_lock);
            self->m_messages << message;
        }
        if (self->m_previous)
            self->m_previous(type, context, message);
    }

    static inline PrintedMessages *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_lock;
    QStringList m_messages;
};

} // namespace

Q_DECLARE_METATYPE(WatchedFileSystem::Shortfall)

void TestServerDatabase::idsAreNeverGivenTwice_data()
{
    QTest::addColumn<bool>("oldStore");
    QTest::newRow("new store") << false;
    QTest::newRow("store of the earlier version") << true;
}

// Deleting the newest scan, card, label or account never hands its id to the next one: a client
// that cached the deleted row would take it for the new one.
void TestServerDatabase::idsAreNeverGivenTwice()
{
    QFETCH(bool, oldStore);
    ServerFixture store;
    if (oldStore) {
        StoreConnection earlier(storePath(store.dataDir()));
        QVERIFY(earlier.isOpen());
        QCOMPARE(earlier.run(QString::fromLatin1(kStoreWithReusedIds)), QString());
    }
    QVERIFY(store.start());
    ServerDatabase &db = store.server().core().db();
    auto count = [&](const char *sql) { return serverCount(db, sql); };
    if (oldStore) {
        // Every row of the earlier store is there under its own id, with its values.
        QCOMPARE(count("SELECT count(*) FROM scans WHERE id = 6 AND account = 1 AND card = 4 AND "
                       "comments = 'kept' AND label = 2 AND dt = 1600000000"),
                 1);
        QCOMPARE(count("SELECT count(*) FROM cards WHERE id = 4 AND name = 'Carol'"), 1);
        QCOMPARE(count("SELECT count(*) FROM labels WHERE id = 2 AND name = 'Old label'"), 1);
        QCOMPARE(count("SELECT count(*) FROM accounts WHERE id = 1 AND login = 'carol'"), 1);
        // The indexes came back with the tables.
        QCOMPARE(count("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name IN "
                       "('cards_account', 'scans_account', 'scans_card')"),
                 3);
    }

    // Scans
    const qint64 card = store.addCard(QStringLiteral("Dora"));
    QVERIFY(card > 0);
    StoredScan scan;
    scan.card = card;
    const qint64 first = store.insertScan(scan);
    QVERIFY(first > 0);
    // Scan 9, sent on and then deleted (with its copy) before the upgrade, is still named by the
    // record of its sending: its id is not given again.
    if (oldStore)
        QVERIFY2(first > 9, qPrintable(QStringLiteral("new scan %1").arg(first)));
    QCOMPARE(store.result(QStringLiteral("exp_deleteExp"), { { QStringLiteral("expid"), first } }),
             QJsonValue(0));
    scan.dt += 60;
    const qint64 second = store.insertScan(scan);
    QVERIFY2(second > first, qPrintable(QStringLiteral("%1 after %2").arg(second).arg(first)));

    // Cards
    const qint64 newestCard = store.addCard(QStringLiteral("Emil"));
    QVERIFY(newestCard > card);
    QCOMPARE(store.result(QStringLiteral("cards_deleteCard"), { { QStringLiteral("id"), newestCard } }),
             QJsonValue(0));
    const qint64 nextCard = store.addCard(QStringLiteral("Frida"));
    QVERIFY2(nextCard > newestCard, qPrintable(QStringLiteral("%1 after %2").arg(nextCard).arg(newestCard)));

    // Labels
    auto addLabel = [&](const QString &name) {
        const QJsonObject fields { { QStringLiteral("id"), -1 },
                                   { QStringLiteral("name"), name },
                                   { QStringLiteral("color"), 0 } };
        if (store.result(QStringLiteral("labels_addLabel"),
                         { { QStringLiteral("isexp"), true }, { QStringLiteral("fieldsarray"), fields } })
            != QJsonValue(0))
            return qint64(0);
        return count("SELECT max(id) FROM labels");
    };
    const qint64 label = addLabel(QStringLiteral("Gone"));
    QVERIFY(label > 0);
    QCOMPARE(store.result(QStringLiteral("labels_deleteLabel"),
                          { { QStringLiteral("isexp"), true }, { QStringLiteral("id"), label } }),
             QJsonValue(0));
    const qint64 nextLabel = addLabel(QStringLiteral("New"));
    QVERIFY2(nextLabel > label, qPrintable(QStringLiteral("%1 after %2").arg(nextLabel).arg(label)));

    // Accounts
    AccountStore &accounts = store.server().core().accounts();
    const qint64 account = accounts.createAccount(QStringLiteral("gina"), QStringLiteral("gina-pass"), {});
    QVERIFY(account > 0);
    QVERIFY(accounts.removeAccount(account));
    const qint64 nextAccount
        = accounts.createAccount(QStringLiteral("hugo"), QStringLiteral("hugo-pass"), {});
    QVERIFY2(nextAccount > account, qPrintable(QStringLiteral("%1 after %2").arg(nextAccount).arg(account)));
}

void TestServerDatabase::interruptedUpgrade_data()
{
    // The statements run on the earlier store beside the server (by another connection, in
    // order) before it starts; whether that connection holds the write lock during the start.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<bool>("locked");
    // What the refused start's error holds (empty: the start finishes the upgrade; a part that
    // begins with "!" it must not hold); the scans there are then (in both tables, after a
    // refusal), of them those made since the stop.
    QTest::addColumn<QStringList>("refusal");
    QTest::addColumn<qint64>("scans");
    QTest::addColumn<qint64>("madeSince");
    // After a refusal, the rows settled by hand as the error advises, one step after another: a
    // start after each step but the last is refused again with the text of `stillRefused`, and
    // after the last one a start finishes.
    QTest::addColumn<QStringList>("advice");
    QTest::addColumn<QStringList>("stillRefused");
    // The comments of scan 6 once a start finished (empty: it is gone).
    QTest::addColumn<QString>("sixth");
    // A query on the finished store that must answer 1 (empty: none).
    QTest::addColumn<QString>("finally");
    const QString kept = QStringLiteral("kept");
    const QString renamed = QString::fromLatin1(kScansRenamedAndMadeAnew);
    const QString copied = QStringLiteral("INSERT INTO scans SELECT * FROM scans_before_unique_ids");
    const QStringList none;
    QTest::newRow("write lock held by another connection")
        << QStringList() << true << QStringList() << qint64(1) << qint64(0) << none << none << kept
        << QString();
    QTest::newRow("stopped with the new table empty")
        << QStringList { renamed } << false << QStringList() << qint64(1) << qint64(0) << none << none << kept
        << QString();
    QTest::newRow("stopped before the old table was dropped")
        << QStringList { renamed, copied } << false << QStringList() << qint64(1) << qint64(0) << none << none
        << kept << QString();
    // The earlier version went on serving from the full new table, where the user deleted or
    // edited scan 6 and made another; scan 5 stayed as it was copied. Rows made again as they
    // were would look the same: the store does not tell, and the start changes nothing.
    const QString scanFive = QStringLiteral("INSERT INTO scans(id, account, card, exptype, dt, comments) "
                                            "VALUES(5, 1, 4, 2, 1500000000, 'untouched')");
    const QString scanSeven = QStringLiteral("INSERT INTO scans(id, account, card, exptype, dt, comments) "
                                             "VALUES(7, 1, 4, 2, 1700000000, 'seventh')");
    const QString madeSince = QStringLiteral("INSERT INTO scans(account, card, exptype, dt, comments) "
                                             "VALUES(2, 4, 1, 1700000001, 'made since')");
    const QStringList named { QStringLiteral("table scans:"), QStringLiteral("scans_before_unique_ids"),
                              QStringLiteral("start again") };
    // The advice: the row of the new table stands; the old one stands.
    const QStringList newStands { QStringLiteral("DELETE FROM scans_before_unique_ids WHERE id = 6") };
    const QStringList oldStands { QStringLiteral("DELETE FROM scans WHERE id = 6; INSERT INTO scans SELECT * "
                                                 "FROM scans_before_unique_ids WHERE id = 6") };
    QTest::newRow("deleted since the copy")
        << QStringList { scanFive, renamed, copied, QStringLiteral("DELETE FROM scans WHERE id = 6"),
                         madeSince }
        << false << (named + QStringList { QStringLiteral("missing there: 6") }) << qint64(4) << qint64(1)
        << newStands << none << QString() << QString();
    QTest::newRow("edited since the copy")
        << QStringList { scanFive, renamed, copied,
                         QStringLiteral("UPDATE scans SET comments = 'edited' WHERE id = 6"), madeSince }
        << false << (named + QStringList { QStringLiteral("different there: 6") }) << qint64(5) << qint64(1)
        << newStands << none << QStringLiteral("edited") << QString();
    QTest::newRow("every row deleted since the copy")
        << QStringList { renamed, copied, QStringLiteral("DELETE FROM scans") } << false
        << (named + QStringList { QStringLiteral("missing there: 6") }) << qint64(1) << qint64(0) << newStands
        << none << QString() << QString();
    QTest::newRow("the one row edited since the copy")
        << QStringList { renamed, copied,
                         QStringLiteral("UPDATE scans SET comments = 'edited' WHERE id = 6") }
        << false << (named + QStringList { QStringLiteral("different there: 6") }) << qint64(2) << qint64(0)
        << oldStands << none << kept << QString();
    // The data folder's backup copy from before the upgrade restored, as the error advises where
    // two different rows may hold one id: the old table takes the new one's place.
    const QStringList backupRestored { QStringLiteral(
        "DROP TABLE scans; ALTER TABLE scans_before_unique_ids RENAME TO scans") };
    // The earlier version went on serving from the empty new table: a row made again as an old
    // one was (a person or label made again) and a new one whose id reached the old rows' highest.
    // A copy and an edit since would look the same, so the error does not advise to delete either
    // of the two scans 6 unless a person knows the copy ran: here it did not, and both are kept.
    QTest::newRow("rows made since reach the old ids, one as it was")
        << QStringList { scanFive, renamed, scanFive, madeSince } << false
        << (named
            + QStringList { QStringLiteral("different there: 6"),
                            QStringLiteral("Where you know they were copied"), QStringLiteral("to keep both"),
                            QStringLiteral("restore a backup copy") })
        << qint64(4) << qint64(1) << backupRestored << none << kept
        << QStringLiteral("SELECT count(*) = 2 FROM scans");
    // The earlier version went on serving from the empty new table, and a row made there holds
    // every value of an old row by chance. No copy ran, but a row made since may be an old one
    // made again under another id: a copy could make it twice, so a person decides.
    const QStringList sixCopied { QStringLiteral(
        "INSERT INTO scans SELECT * FROM scans_before_unique_ids WHERE id = 6") };
    // Where no id of a row named was ever given in the new table, the row was never copied and the
    // old table holds its only copy: the error says so and never advises deleting it.
    const QStringList onlyThere { QStringLiteral("were never copied into scans"),
                                  QStringLiteral("exists only in scans_before_unique_ids"),
                                  QStringLiteral("into scans under its own id"),
                                  QStringLiteral("!delete the one"), QStringLiteral("!does not tell") };
    QTest::newRow("a row made again as an old one")
        << QStringList { scanFive, renamed, scanFive } << false
        << (named + QStringList { QStringLiteral("(missing there: 6)") } + onlyThere) << qint64(3)
        << qint64(0) << sixCopied << none << kept << QStringLiteral("SELECT count(*) = 2 FROM scans");
    // The earlier version went on serving from the empty new table and gave ids from 1 again:
    // its sixth scan holds the id of the old scan 6, which nothing tells apart from a copy edited
    // since (the rows below it may be copies whose old rows were settled by hand).
    const QString sixMadeSince
        = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6) "
                         "INSERT INTO scans(account, card, exptype, dt, comments) "
                         "SELECT 2, 4, 1, 1700000000 + i, 'made since' FROM n");
    QTest::newRow("rows added after the interruption")
        << QStringList { renamed, sixMadeSince } << false
        << (named
            + QStringList { QStringLiteral("(different there: 6)"), QStringLiteral("to keep both"),
                            QStringLiteral("restore a backup copy") })
        << qint64(7) << qint64(6) << backupRestored << none << kept
        << QStringLiteral("SELECT count(*) = 1 FROM scans");
    // The same, and the ids made since stayed below the old rows' highest: the copy never ran, and
    // two rows hold id 5. Every mention of 5 in the other tables fits both, so no change by hand
    // parts them: the data folder's backup from before the upgrade is restored.
    QTest::newRow("rows added after the interruption below the old ids")
        << QStringList { scanFive, renamed,
                         QString(sixMadeSince).replace(QLatin1String("i < 6"), QLatin1String("i < 5")) }
        << false
        << QStringList { QStringLiteral("table scans:"), QStringLiteral("scans_before_unique_ids"),
                         QStringLiteral("hold or held the same ids (5)"),
                         QStringLiteral("restore a backup copy") }
        << qint64(7) << qint64(5) << backupRestored << none << kept
        << QStringLiteral("SELECT count(*) = 2 FROM scans");
    // The earlier version went on serving from the empty new table, where scans were made and
    // deleted again: it is empty, but it gave ids. Where none of them reached an old scan's id the
    // old scans were never copied, and a person decides for each (it may have been made again).
    const QString twoMadeAndDeleted = QStringLiteral(
        "INSERT INTO scans(account, card, exptype, dt, comments) VALUES(2, 4, 1, 1700000001, 'made since'), "
        "(2, 4, 1, 1700000002, 'made since'); DELETE FROM scans");
    QTest::newRow("scans made and deleted since, below the old ids")
        << QStringList { scanFive, renamed, twoMadeAndDeleted } << false
        << (named + QStringList { QStringLiteral("(missing there: 5, 6)") } + onlyThere) << qint64(2)
        << qint64(0) << QStringList { copied } << none << kept
        << QStringLiteral("SELECT count(*) = 2 FROM scans");
    // Where one reached an old scan's id, the old scan and the deleted one are two scans under one
    // id, which the caches of the programs hold for the deleted one: copied, it would be an id
    // given twice.
    QTest::newRow("scans made and deleted since, one under an old id")
        << QStringList { scanFive, renamed,
                         QString(sixMadeSince).replace(QLatin1String("i < 6"), QLatin1String("i < 5")),
                         QStringLiteral("DELETE FROM scans") }
        << false
        << QStringList { QStringLiteral("table scans:"), QStringLiteral("scans_before_unique_ids"),
                         QStringLiteral("hold or held the same ids (5)"),
                         QStringLiteral("restore a backup copy") }
        << qint64(2) << qint64(0) << backupRestored << none << kept
        << QStringLiteral("SELECT count(*) = 2 FROM scans");
    QTest::newRow("rows added after the interruption, no clash")
        << QStringList { renamed, madeSince } << false
        << (named + QStringList { QStringLiteral("(missing there: 6)") } + onlyThere) << qint64(2)
        << qint64(1) << sixCopied << none << kept << QStringLiteral("SELECT count(*) = 2 FROM scans");
    // The same with old ids far apart, all above the ids given since.
    const QString farApart = QStringLiteral("INSERT INTO scans(id, account, card, exptype, dt, comments) "
                                            "VALUES(5, 1, 4, 2, 1500000000, 'fifth'), "
                                            "(50, 1, 4, 2, 1500000050, 'fiftieth'), "
                                            "(100, 1, 4, 2, 1500000100, 'hundredth')");
    QTest::newRow("rows added after the interruption, old ids far above")
        << QStringList { farApart, renamed,
                         QString(sixMadeSince).replace(QLatin1String("i < 6"), QLatin1String("i < 3")) }
        << false << (named + QStringList { QStringLiteral("(missing there: 5, 6, 50, 100)") } + onlyThere)
        << qint64(7) << qint64(3) << QStringList { copied } << none << kept
        << QStringLiteral(
               "SELECT (SELECT count(*) FROM scans) = 7 AND (SELECT count(*) FROM scans WHERE id IN "
               "(5, 6, 50, 100) AND account = 1) = 4");
    // Old scans 5, 6 and 7 were copied; since then 5 was edited, 7 deleted and 8 made. The old
    // row 5 is deleted as advised (the edited one stands): the next start still names 7, and
    // never brings the deleted scan back.
    QTest::newRow("settled one row at a time, one deleted since the copy")
        << QStringList { scanFive,
                         scanSeven,
                         renamed,
                         copied,
                         QStringLiteral("UPDATE scans SET comments = 'edited' WHERE id = 5"),
                         QStringLiteral("DELETE FROM scans WHERE id = 7"),
                         madeSince }
        << false << (named + QStringList { QStringLiteral("(missing there: 7; different there: 5)") })
        << qint64(6) << qint64(1)
        << QStringList { QStringLiteral("DELETE FROM scans_before_unique_ids WHERE id = 5"),
                         QStringLiteral("DELETE FROM scans_before_unique_ids WHERE id = 7") }
        << QStringList { QStringLiteral("(missing there: 7)") } << kept
        << QStringLiteral(
               "SELECT (SELECT count(*) FROM scans WHERE id = 7) = 0 AND (SELECT count(*) FROM "
               "scans WHERE id = 5 AND comments = 'edited') = 1 AND (SELECT count(*) FROM scans) = 3");
    // Old scans 5 and 7 both edited since the copy; once 5 is settled, 7 is named with the same
    // advice, never one to copy every old row (which would set the old 7 beside the edited one).
    QTest::newRow("settled one row at a time, two edited since the copy")
        << QStringList { scanFive, scanSeven, renamed, copied,
                         QStringLiteral("UPDATE scans SET comments = 'edited' WHERE id IN (5, 7)") }
        << false << (named + QStringList { QStringLiteral("(different there: 5, 7)") }) << qint64(6)
        << qint64(0)
        << QStringList { QStringLiteral("DELETE FROM scans_before_unique_ids WHERE id = 5"),
                         QStringLiteral("DELETE FROM scans_before_unique_ids WHERE id = 7") }
        << QStringList { QStringLiteral("(different there: 7)") } << kept
        << QStringLiteral("SELECT (SELECT count(*) FROM scans WHERE id = 7 AND comments = 'edited') = 1 AND "
                          "(SELECT count(*) FROM scans) = 3");
}

// The upgrade of an earlier store to ids kept unique happens whole or not at all. While another
// connection holds the write lock the start is refused with the reason, and the store is as it
// was; an upgrade that an earlier version left halfway is finished by the next start where the
// store shows what happened (every row under its own id, and no id given again). Otherwise the
// start is refused with the rows it cannot place and changes nothing, and once they are settled
// by hand as its error says, the next start finishes.
void TestServerDatabase::interruptedUpgrade()
{
    QFETCH(QStringList, before);
    QFETCH(bool, locked);
    QFETCH(QStringList, refusal);
    QFETCH(qint64, scans);
    QFETCH(qint64, madeSince);
    QFETCH(QStringList, advice);
    QFETCH(QStringList, stillRefused);
    QFETCH(QString, sixth);
    QFETCH(QString, finally);
    ServerFixture store;
    const QString path = storePath(store.dataDir());
    StoreConnection other(path);
    QVERIFY(other.isOpen());
    // As the server keeps it: readers are not kept out by a writer.
    QCOMPARE(other.run(QStringLiteral("PRAGMA journal_mode=WAL")), QString());
    QCOMPARE(other.run(QString::fromLatin1(kStoreWithReusedIds)), QString());
    QCOMPARE(other.run(QString::fromLatin1(kOtherTablesOfTheEarlierStore)), QString());
    for (const QString &statements : qAsConst(before))
        QCOMPARE(other.run(statements), QString());

    if (locked) {
        QCOMPARE(other.run(QStringLiteral("BEGIN IMMEDIATE")), QString());
        {
            ServerDatabase refused;
            QString error;
            QVERIFY(!refused.open(path, &error));
            QVERIFY2(error.contains(QLatin1String("database is locked")), qPrintable(error));
        }
        // Nothing of the upgrade was done.
        QCOMPARE(other.count("SELECT count(*) FROM sqlite_master WHERE name LIKE '%before_unique_ids'"), 0);
        QCOMPARE(
            other.count(
                "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND sql LIKE '%AUTOINCREMENT%'"),
            0);
        QCOMPARE(other.count("SELECT count(*) FROM scans WHERE id = 6"), 1);
        QCOMPARE(other.run(QStringLiteral("ROLLBACK")), QString());
    }

    if (!refusal.isEmpty()) {
        {
            ServerDatabase refused;
            QString error;
            QVERIFY(!refused.open(path, &error));
            QVERIFY2(error.startsWith(refusal.first()), qPrintable(error));
            for (const QString &part : qAsConst(refusal)) {
                if (part.startsWith(QLatin1Char('!')))
                    QVERIFY2(!error.contains(part.mid(1)), qPrintable(error));
                else
                    QVERIFY2(error.contains(part), qPrintable(error));
            }
        }
        QVERIFY(!store.start());
        // Every row of both tables is there as it was, and no table was upgraded.
        QCOMPARE(other.count("SELECT count(*) FROM scans_before_unique_ids WHERE id = 6 AND account = 1 AND "
                             "card = 4 AND comments = 'kept'"),
                 1);
        QCOMPARE(other.count("SELECT count(*) FROM scans WHERE comments = 'made since' AND account = 2"),
                 madeSince);
        QCOMPARE(other.count("SELECT count(*) FROM scans_before_unique_ids")
                     + other.count("SELECT count(*) FROM scans"),
                 scans);
        QCOMPARE(
            other.count(
                "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND sql LIKE '%AUTOINCREMENT%'"),
            1);
        for (int step = 0; step < advice.size(); ++step) {
            QCOMPARE(other.run(advice.at(step)), QString());
            if (step == advice.size() - 1)
                break;
            ServerDatabase refused;
            QString error;
            QVERIFY2(!refused.open(path, &error), qPrintable(advice.at(step)));
            QVERIFY2(error.contains(stillRefused.value(step)), qPrintable(error));
        }
    }

    QVERIFY(store.start());
    ServerDatabase &db = store.server().core().db();
    auto count = [&](const char *sql) { return serverCount(db, sql); };
    QCOMPARE(count("SELECT count(*) FROM scans WHERE id = 6"), sixth.isEmpty() ? 0 : 1);
    if (!sixth.isEmpty()) {
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        auto st = db.prepare("SELECT count(*) FROM scans WHERE id = 6 AND account = 1 AND card = 4 AND "
                             "comments = ? AND label = 2 AND dt = 1600000000");
        st->bind(1, sixth);
        QVERIFY(st->next());
        QCOMPARE(st->integer(0), 1);
    }
    if (refusal.isEmpty()) {
        QCOMPARE(count("SELECT count(*) FROM scans"), scans);
        QCOMPARE(count("SELECT count(*) FROM scans WHERE comments = 'made since' AND account = 2"),
                 madeSince);
    }
    if (!finally.isEmpty())
        QVERIFY2(count(finally.toUtf8().constData()) == 1, qPrintable(finally));
    QCOMPARE(count("SELECT count(*) FROM sqlite_master WHERE name LIKE '%before_unique_ids'"), 0);
    QCOMPARE(count("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN "
                   "('accounts', 'cards', 'labels', 'scans') AND sql LIKE '%AUTOINCREMENT%'"),
             4);
    QCOMPARE(count("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = 'scans' "
                   "AND name IN ('scans_account', 'scans_card')"),
             2);
    // Scan 9, sent on and deleted before the upgrade, is still named: its id is not given again.
    const qint64 card = store.addCard(QStringLiteral("Dora"));
    QVERIFY(card > 0);
    StoredScan scan;
    scan.card = card;
    const qint64 next = store.insertScan(scan);
    QVERIFY2(next > 9, qPrintable(QStringLiteral("new scan %1").arg(next)));
}

void TestServerDatabase::interruptedLabelsUpgrade_data()
{
    // carol's card labels before the upgrade (her card 4 names label 2), as "id name"; the
    // statements the earlier version ran after it renamed the table and made it anew; what the
    // refused start's error holds.
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("since");
    QTest::addColumn<QStringList>("refusal");
    const QString made = QStringLiteral("INSERT INTO labels(account, isexp, name) VALUES(1, 0, '%1')");
    const QStringList advice { QStringLiteral("restore a backup copy"),
                               QStringLiteral("go on with the earlier version") };
    // The labels were gone from the program; carol made "Family" again and deleted it. The new
    // table is empty, but it gave id 1: the old Family copied there would come back under an id the
    // programs knew for the deleted label.
    QTest::newRow("a label made again and deleted since")
        << QStringList { QStringLiteral("1 Family"), QStringLiteral("2 Work"), QStringLiteral("3 Friends") }
        << QStringList { made.arg(QStringLiteral("Family")), QStringLiteral("DELETE FROM labels") }
        << (QStringList { QStringLiteral("table labels:"), QStringLiteral("hold or held the same ids (1)") }
            + advice);
    // She made "Family" again as it was, and "Sport", which took Work's id: two labels under one
    // id, and her card names it for both. Deleting either row would lose a label.
    QTest::newRow("a label made since under an old one's id")
        << QStringList { QStringLiteral("1 Family"), QStringLiteral("2 Work") }
        << QStringList { made.arg(QStringLiteral("Family")), made.arg(QStringLiteral("Sport")) }
        << (QStringList { QStringLiteral("table labels:"), QStringLiteral("(different there: 2)"),
                          QStringLiteral("to keep both") }
            + advice);
}

// A start never takes an old label for one of a table that has given ids since the upgrade an
// earlier version cut short, and never advises to delete one of two labels under one id: it is
// refused with the advice that keeps both, and once the data folder's backup copy from before
// that upgrade is restored as it says, the labels and the card that names one are there again.
void TestServerDatabase::interruptedLabelsUpgrade()
{
    QFETCH(QStringList, labels);
    QFETCH(QStringList, since);
    QFETCH(QStringList, refusal);
    ServerFixture store;
    const QString path = storePath(store.dataDir());
    const QString backup = QDir(store.dataDir()).filePath(QStringLiteral("backup.sqlite"));
    {
        StoreConnection other(path);
        QVERIFY(other.isOpen());
        QCOMPARE(other.run(QStringLiteral("PRAGMA journal_mode=WAL")), QString());
        QCOMPARE(other.run(QString::fromLatin1(kStoreWithReusedIds)), QString());
        QCOMPARE(other.run(QString::fromLatin1(kOtherTablesOfTheEarlierStore)), QString());
        QCOMPARE(other.run(QStringLiteral("DELETE FROM labels; UPDATE scans SET label = 0; UPDATE cards SET "
                                          "label = 2 WHERE id = 4")),
                 QString());
        for (const QString &label : qAsConst(labels)) {
            const QStringList parts = label.split(QLatin1Char(' '));
            QCOMPARE(other.run(QStringLiteral("INSERT INTO labels(id, account, isexp, name) VALUES(%1, 1, 0, "
                                              "'%2')")
                                   .arg(parts.at(0), parts.at(1))),
                     QString());
        }
        QCOMPARE(other.run(QStringLiteral("VACUUM INTO '%1'").arg(backup)), QString());
        QCOMPARE(other.run(QString::fromLatin1(kLabelsRenamedAndMadeAnew)), QString());
        for (const QString &statements : qAsConst(since))
            QCOMPARE(other.run(statements), QString());
        const qint64 madeSince = other.count("SELECT count(*) FROM labels");

        {
            ServerDatabase refused;
            QString error;
            QVERIFY2(!refused.open(path, &error), "the start took the old labels");
            for (const QString &part : qAsConst(refusal))
                QVERIFY2(error.contains(part), qPrintable(error));
        }
        // Nothing was changed.
        QCOMPARE(other.count("SELECT count(*) FROM labels_before_unique_ids"), qint64(labels.size()));
        QCOMPARE(other.count("SELECT count(*) FROM labels"), madeSince);
        QCOMPARE(other.count("SELECT label FROM cards WHERE id = 4"), 2);
    }

    // The backup copy restored in the store's place.
    for (const QString &suffix : { QString(), QStringLiteral("-wal"), QStringLiteral("-shm") }) {
        if (QFile::exists(path + suffix))
            QVERIFY(QFile::remove(path + suffix));
    }
    QVERIFY(QFile::copy(backup, path));
    QVERIFY(store.start());
    QVERIFY(store.server().core().accounts().setPassword(1, QStringLiteral("carol-pass")));
    const QJsonObject answer
        = store
              .result(QStringLiteral("labels_getLabels"), { { QStringLiteral("isexp"), false } },
                      QStringLiteral("carol"), QStringLiteral("carol-pass"))
              .toObject();
    QCOMPARE(answer.value(QStringLiteral("errorcode")).toInt(-1), 0);
    QStringList answered;
    for (const QJsonValue &label : answer.value(QStringLiteral("labellist")).toArray())
        answered << QStringLiteral("%1 %2")
                        .arg(label.toObject().value(QStringLiteral("id")).toInt())
                        .arg(label.toObject().value(QStringLiteral("name")).toString());
    QCOMPARE(answered, labels);
    const QJsonValue cards
        = store.result(QStringLiteral("cards_getCards"), { { QStringLiteral("limit"), 0 } },
                       QStringLiteral("carol"), QStringLiteral("carol-pass"));
    QCOMPARE(
        ServerFixture::firstEntry(cards, QStringLiteral("cardslist")).value(QStringLiteral("label")).toInt(),
        2);
}

void TestServerDatabase::startChangesAreOneStep_data()
{
    // Statements run on a store of the first version before the start; what the refused start's
    // error holds (empty: the start succeeds).
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("store of the first version") << QStringList() << QString();
    // An earlier version added the pictures' two new columns one at a time.
    QTest::newRow("stopped between the two new columns")
        << QStringList { QStringLiteral("ALTER TABLE images ADD COLUMN analysis BLOB") } << QString();
    // Made by hand or by a later version: the rebuild of the cards table for unique ids, after
    // that of the accounts table and the new columns, cannot keep it.
    QTest::newRow("a column this version does not know")
        << QStringList { QStringLiteral("ALTER TABLE cards ADD COLUMN nickname TEXT") }
        << QStringLiteral("nickname");
}

// A start makes every change to the store in one step: what it adds to a store of the first
// version is there whole, whatever an earlier start left halfway, and a start refused on the way
// leaves the store as it found it. A picture posted after the start is stored with its analysis.
void TestServerDatabase::startChangesAreOneStep()
{
    QFETCH(QStringList, before);
    QFETCH(QString, refusal);
    ServerFixture store;
    const QString path = storePath(store.dataDir());
    StoreConnection earlier(path);
    QVERIFY(earlier.isOpen());
    QCOMPARE(earlier.run(QString::fromLatin1(kStoreWithReusedIds)), QString());
    QCOMPARE(earlier.run(QString::fromLatin1(kImagesOfTheFirstVersion)), QString());
    for (const QString &statements : qAsConst(before))
        QCOMPARE(earlier.run(statements), QString());
    const QStringList imageColumns = earlier.columns("images");

    if (!refusal.isEmpty()) {
        {
            // Nothing it undid is told as done.
            PrintedMessages messages;
            ServerDatabase refused;
            QString error;
            QVERIFY(!refused.open(path, &error));
            QVERIFY2(error.contains(refusal), qPrintable(error));
            QVERIFY2(messages.all().filter(QStringLiteral("now keeps its ids unique")).isEmpty(),
                     qPrintable(messages.all().join(QLatin1Char('\n'))));
        }
        QCOMPARE(earlier.columns("images"), imageColumns);
        QCOMPARE(
            earlier.count(
                "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND sql LIKE '%AUTOINCREMENT%'"),
            0);
        QCOMPARE(earlier.count("SELECT count(*) FROM sqlite_master WHERE name LIKE '%before_unique_ids'"), 0);
        QCOMPARE(earlier.count("SELECT count(*) FROM cards WHERE id = 4 AND name = 'Carol'"), 1);
        return;
    }

    {
        PrintedMessages messages;
        QVERIFY(store.start());
        QVERIFY2(messages.all().contains(
                     QStringLiteral("Table accounts now keeps its ids unique (12 columns kept)")),
                 qPrintable(messages.all().join(QLatin1Char('\n'))));
    }
    const QStringList columns = earlier.columns("images");
    QVERIFY2(columns.contains(QLatin1String("analysis")) && columns.contains(QLatin1String("calkey")),
             qPrintable(columns.join(QLatin1Char(','))));
    const qint64 card = store.addCard(QStringLiteral("Ivo"));
    QVERIFY(card > 0);
    const QJsonObject started = store
                                    .result(QStringLiteral("exp_startExperiment"),
                                            { { QStringLiteral("cardid"), card },
                                              { QStringLiteral("exptype"), 2 },
                                              { QStringLiteral("comments"), QString() },
                                              { QStringLiteral("chipid"), QStringLiteral("CHIP1") } })
                                    .toObject();
    QCOMPARE(started.value(QStringLiteral("errorcode")).toInt(-1), 0);
    const qint64 scan = qint64(started.value(QStringLiteral("retid")).toDouble());
    const QJsonObject posted = store.rpc(
        QStringLiteral("exp_postNewFinger"),
        { { QStringLiteral("exptype"), 2 },
          { QStringLiteral("expid"), scan },
          { QStringLiteral("expfinger"), 0 },
          { QStringLiteral("exppic"), QString::fromLatin1(ServerFixture::fingerPng(0).toBase64()) },
          { QStringLiteral("expcx"), 160 },
          { QStringLiteral("expcy"), 120 },
          { QStringLiteral("chipid"), QStringLiteral("CHIP1") },
          { QStringLiteral("adddata"),
            QStringLiteral("device{type=LUMETRA3|chipid=%cid%CHIP1|gain=3|hi_volt=80}") } });
    QCOMPARE(ServerFixture::rpcErrorCode(posted), 0);
    QVERIFY(posted.contains(QStringLiteral("result")));
    QCOMPARE(serverCount(store.server().core().db(), "SELECT count(*) FROM images"), 1);
}

// An account command started while the server upgrades an earlier store (here: another
// connection holds the write lock, upgrades the accounts table and serves an account that is
// deleted again) waits for the lock and then finds the upgrade done: it does not rebuild the table
// once more, which would set its id sequence back below the deleted account's id.
void TestServerDatabase::secondProcessWaitsForTheUpgrade()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = storePath(dir.path());
    WatchedFileSystem files;
    QVERIFY(files.isInstalled());
    StoreConnection server(path);
    QVERIFY(server.isOpen());
    QCOMPARE(server.run(QStringLiteral("PRAGMA journal_mode=WAL")), QString());
    QCOMPARE(server.run(QString::fromLatin1(kStoreWithReusedIds)), QString());
    QCOMPARE(server.run(QString::fromLatin1(kOtherTablesOfTheEarlierStore)), QString());
    QCOMPARE(server.run(QStringLiteral("BEGIN IMMEDIATE")), QString());

    ServerDatabase command;
    std::atomic<bool> opened { false };
    QString error;
    std::thread starting([&] { opened = command.open(path, &error); });
    const auto endStarting = qScopeGuard([&] {
        if (starting.joinable()) {
            server.run(QStringLiteral("ROLLBACK"));
            starting.join();
        }
    });
    // The command has looked at the store as far as it may without the lock, and waits for it.
    QTRY_VERIFY_WITH_TIMEOUT(files.waits() > 0, 4000);
    QCOMPARE(server.run(QString::fromLatin1(kAccountsUpgradedAndOneMadeAndDeleted)), QString());
    const qint64 deleted = sqlite3_last_insert_rowid(server.handle());
    QVERIFY(deleted > 2);
    QCOMPARE(server.run(QStringLiteral("COMMIT")), QString());
    starting.join();
    QVERIFY2(opened, qPrintable(error));

    QCOMPARE(serverCount(command, "SELECT count(*) FROM accounts WHERE login IN ('carol', 'dave')"), 2);
    QCOMPARE(serverCount(command, "SELECT count(*) FROM sqlite_master WHERE name LIKE '%before_unique_ids'"),
             0);
    QVERIFY(command.exec("INSERT INTO accounts(login, pwhash) VALUES('fred', 'x')"));
    QVERIFY2(command.lastInsertId() > deleted,
             qPrintable(QStringLiteral("%1 after %2").arg(command.lastInsertId()).arg(deleted)));
}

// SQLite undoes the whole transaction itself after some errors (here a trigger's
// RAISE(ROLLBACK), as after a full disk): the refused start names that error and prints no second
// one of its own about a rollback, and the store is as it was.
void TestServerDatabase::undoneBySqliteReportsOneError()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = storePath(dir.path());
    StoreConnection earlier(path);
    QVERIFY(earlier.isOpen());
    QCOMPARE(earlier.run(QString::fromLatin1(kStoreWithReusedIds)), QString());
    QCOMPARE(earlier.run(QString::fromLatin1(kOtherTablesOfTheEarlierStore)), QString());
    QCOMPARE(earlier.run(QString::fromLatin1(kScansRenamedAndMadeAnew)), QString());
    QCOMPARE(earlier.run(QStringLiteral("CREATE TRIGGER scans_refused BEFORE INSERT ON scans BEGIN "
                                        "SELECT RAISE(ROLLBACK, 'no room left on the disk'); END")),
             QString());
    QString error;
    QStringList printed;
    {
        PrintedMessages messages;
        ServerDatabase refused;
        QVERIFY(!refused.open(path, &error));
        printed = messages.all();
    }
    QVERIFY2(error.contains(QLatin1String("no room left on the disk")), qPrintable(error));
    QVERIFY2(printed.filter(QStringLiteral("no room left on the disk")).size() == 1,
             qPrintable(printed.join(QLatin1Char('\n'))));
    QVERIFY2(printed.filter(QStringLiteral("no transaction is active")).isEmpty(),
             qPrintable(printed.join(QLatin1Char('\n'))));
    QCOMPARE(earlier.count("SELECT count(*) FROM scans_before_unique_ids WHERE id = 6"), 1);
    QCOMPARE(earlier.count(
                 "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND sql LIKE '%AUTOINCREMENT%'"),
             1);
}

// A COMMIT that fails and leaves its transaction open (a deferred constraint) is undone: the
// request is refused and changes nothing, and the next request writes as before instead of
// every write failing until a restart.
void TestServerDatabase::failedCommitIsUndone()
{
    ServerFixture f;
    ServerOptions options;
    options.createDemo = false;
    QVERIFY(f.start(options));
    const qint64 card = f.addCard(QStringLiteral("Held"));
    QVERIFY(card > 0);
    ServerDatabase &db = f.server().core().db();
    {
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        QVERIFY(db.exec("PRAGMA foreign_keys=ON"));
        QVERIFY(db.exec("CREATE TEMP TABLE parent(id INTEGER PRIMARY KEY); "
                        "CREATE TEMP TABLE child(parent INTEGER REFERENCES parent(id) DEFERRABLE INITIALLY "
                        "DEFERRED); "
                        "CREATE TEMP TRIGGER held AFTER UPDATE ON main.cards BEGIN "
                        "INSERT INTO child VALUES(NEW.id); END"));
    }
    auto rename = [&](const QString &name) {
        const QJsonObject fields { { QStringLiteral("id"), card }, { QStringLiteral("name"), name } };
        return f.result(QStringLiteral("cards_editCard"), { { QStringLiteral("fieldsarray"), fields } });
    };
    auto named = [&](const QString &name) {
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        auto st = db.prepare("SELECT count(*) FROM cards WHERE id = ? AND name = ?");
        st->bind(1, card).bind(2, name);
        return st->next() ? st->integer(0) : -1;
    };
    QCOMPARE(rename(QStringLiteral("Refused")), QJsonValue(5));
    QCOMPARE(named(QStringLiteral("Held")), 1);
    {
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        QVERIFY(db.exec("DROP TRIGGER temp.held"));
    }
    QCOMPARE(rename(QStringLiteral("Renamed")), QJsonValue(0));
    QCOMPARE(named(QStringLiteral("Renamed")), 1);
    QVERIFY(f.addCard(QStringLiteral("Next")) > card);
}

void TestServerDatabase::storeWithoutWriteAheadLogRefused_data()
{
    // The store's path (empty: a file in a new folder); whether an earlier start left it kept with
    // the log; what stands in place of one of the log's files ("-wal" or "-shm", then "folder",
    // "link" to a file or "broken link"); what its file system falls short of; what the refusal
    // holds besides the log.
    using Shortfall = WatchedFileSystem::Shortfall;
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("keptWithLog");
    QTest::addColumn<QString>("inPlace");
    QTest::addColumn<Shortfall>("shortfall");
    QTest::addColumn<QStringList>("cause");
    QTest::newRow("file system without shared memory")
        << QString() << false << QString() << Shortfall::NoSharedMemory
        << QStringList { QStringLiteral("\"delete\"") };
    QTest::newRow("store in memory") << QStringLiteral(":memory:") << false << QString() << Shortfall::None
                                     << QStringList { QStringLiteral("\"memory\"") };
    // SQLite answers only "unable to open database file".
    QTest::newRow("store kept with the log, file system without shared memory")
        << QString() << true << QString() << Shortfall::NoSharedMemory
        << QStringList { QStringLiteral("SQLite cannot use here (the file system offers no shared memory)"),
                         QStringLiteral("server.sqlite-shm") };
    // SQLite answers only "disk I/O error".
    QTest::newRow("store kept with the log, file system refusing shared memory")
        << QString() << true << QString() << Shortfall::SharedMemoryRefused
        << QStringList { QStringLiteral("SQLite cannot use here (the log's index "),
                         QStringLiteral("server.sqlite-shm cannot be shared in memory here)") };
    QTest::newRow("new store, file system refusing shared memory")
        << QString() << false << QString() << Shortfall::SharedMemoryRefused
        << QStringList { QStringLiteral("SQLite cannot use here (the log's index "),
                         QStringLiteral("server.sqlite-shm cannot be shared in memory here)") };
    // SQLite opens the log's index only to read it, and answers "attempt to write a readonly
    // database".
    QTest::newRow("store kept with the log, a folder in place of its shared memory")
        << QString() << true << QStringLiteral("-shm folder") << Shortfall::None
        << QStringList { QStringLiteral("server.sqlite-shm is a folder") };
    QTest::newRow("store kept with the log, a folder in place of the log")
        << QString() << true << QStringLiteral("-wal folder") << Shortfall::None
        << QStringList { QStringLiteral("server.sqlite-wal is a folder") };
    // SQLite answers only "disk I/O error".
    QTest::newRow("new store, a folder in place of the log")
        << QString() << false << QStringLiteral("-wal folder") << Shortfall::None
        << QStringList { QStringLiteral("server.sqlite-wal is a folder") };
    // SQLite opens neither through a link, and answers "unable to open database file".
    QTest::newRow("store kept with the log, a link in place of its shared memory")
        << QString() << true << QStringLiteral("-shm link") << Shortfall::None
        << QStringList { QStringLiteral("server.sqlite-shm is a link to "), QStringLiteral("elsewhere-shm") };
    QTest::newRow("store kept with the log, a broken link in place of the log")
        << QString() << true << QStringLiteral("-wal broken link") << Shortfall::None
        << QStringList { QStringLiteral("server.sqlite-wal is a link to "),
                         QStringLiteral("nowhere, which does not exist") };
    // A cause the store cannot tell: SQLite's own words, and the advice.
    QTest::newRow("store kept with the log, file system refusing the log")
        << QString() << true << QString() << Shortfall::LogRefused
        << QStringList { QStringLiteral("a write-ahead log that SQLite could not open here (unable to open "
                                        "database file)"),
                         QStringLiteral("server.sqlite-wal") };
}

// A store that cannot keep a write-ahead log is refused with the cause where it is known, and
// with SQLite's own words where it is not, and is left as it was: the server's safety while other
// commands read the store rests on the log. A store opens again once the cause is gone.
void TestServerDatabase::storeWithoutWriteAheadLogRefused()
{
    QFETCH(QString, path);
    QFETCH(bool, keptWithLog);
    QFETCH(QString, inPlace);
    QFETCH(WatchedFileSystem::Shortfall, shortfall);
    QFETCH(QStringList, cause);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (path.isEmpty())
        path = storePath(dir.path());
    const QString replaced = path + inPlace.section(QLatin1Char(' '), 0, 0);
    if (keptWithLog) {
        {
            ServerDatabase earlier;
            QString error;
            QVERIFY2(earlier.open(path, &error), qPrintable(error));
            QVERIFY(earlier.exec("INSERT INTO accounts(login, pwhash) VALUES('carol', 'x')"));
        }
        // A stop leaves the log with the commits in it; a log moved into the store and gone leaves
        // room for what stands in its place.
        if (!inPlace.isEmpty()) {
            StoreConnection mover(path);
            QVERIFY(mover.isOpen());
            QCOMPARE(mover.run(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")), QString());
        }
        for (const QString &suffix : { QStringLiteral("-wal"), QStringLiteral("-shm") }) {
            if (path + suffix == replaced
                || (shortfall == WatchedFileSystem::Shortfall::NoSharedMemory
                    && suffix == QLatin1String("-shm")))
                QVERIFY(!QFile::exists(path + suffix) || QFile::remove(path + suffix));
        }
    }
    const QString what = inPlace.section(QLatin1Char(' '), 1);
    if (what == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(replaced));
    } else if (what == QLatin1String("link")) {
        const QString elsewhere = QDir(dir.path()).filePath(QStringLiteral("elsewhere-shm"));
        QFile target(elsewhere);
        QVERIFY(target.open(QIODevice::WriteOnly));
        QVERIFY(target.resize(32768));
        target.close();
        QVERIFY(QFile::link(elsewhere, replaced));
    } else if (what == QLatin1String("broken link")) {
        QVERIFY(QFile::link(QDir(dir.path()).filePath(QStringLiteral("nowhere")), replaced));
    }
    {
        WatchedFileSystem files(shortfall);
        QVERIFY(files.isInstalled());
        ServerDatabase store;
        QString error;
        QVERIFY(!store.open(path, &error));
        QVERIFY2(error.contains(QLatin1String("write-ahead log")), qPrintable(error));
        for (const QString &part : qAsConst(cause))
            QVERIFY2(error.contains(part), qPrintable(error));
        QVERIFY2(error.contains(QLatin1String("keep the data folder on a local file system")),
                 qPrintable(error));
    }
    if (path == QLatin1String(":memory:") || (!keptWithLog && inPlace.isEmpty()))
        return;
    if (!inPlace.isEmpty())
        QVERIFY(what == QLatin1String("folder") ? QDir().rmdir(replaced) : QFile::remove(replaced));
    ServerDatabase again;
    QString error;
    QVERIFY2(again.open(path, &error), qPrintable(error));
    if (keptWithLog)
        QCOMPARE(serverCount(again, "SELECT count(*) FROM accounts WHERE login = 'carol'"), 1);
}

void TestServerDatabase::demoAccountIsWhole_data()
{
    // The trigger that refuses the demo's rows at the first start, and what the refusal prints;
    // whether the demo has its calculated scans.
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("demoScans");
    const QString refused = QStringLiteral("CREATE TRIGGER refused BEFORE INSERT ON %1 BEGIN "
                                           "SELECT RAISE(ABORT, 'refused'); END");
    QTest::newRow("labels") << refused.arg(QStringLiteral("labels")) << QStringLiteral("refused") << false;
    QTest::newRow("cards") << refused.arg(QStringLiteral("cards")) << QStringLiteral("refused") << false;
    QTest::newRow("meditation") << refused.arg(QStringLiteral("scans")) << QStringLiteral("refused") << false;
    // SQLite undoes the whole transaction itself (a full disk, an I/O error) while the first scan's
    // pictures are stored: nothing may be written after it, outside any transaction.
    QTest::newRow("disk full inside the scans") << QStringLiteral(
        "CREATE TRIGGER refused BEFORE INSERT ON images WHEN NEW.slot = 5 AND EXISTS(SELECT "
        "1 FROM accounts) BEGIN SELECT RAISE(ROLLBACK, 'database or disk is full'); END")
                                                << QStringLiteral("database or disk is full") << true;
}

// The demo account is made whole or not at all: a first start that fails on the way leaves no
// account and says why, and the next start makes it with its labels, cards, meditation and scans,
// which the demo login then shows.
void TestServerDatabase::demoAccountIsWhole()
{
    QFETCH(QString, trigger);
    QFETCH(QString, reason);
    QFETCH(bool, demoScans);
    ServerFixture f;
    const QString path = storePath(f.dataDir());
    {
        ServerDatabase made;
        QString error;
        QVERIFY2(made.open(path, &error), qPrintable(error));
    }
    StoreConnection store(path);
    QVERIFY(store.isOpen());
    QCOMPARE(store.run(trigger), QString());
    {
        ServerOptions options;
        options.dataDir = f.dataDir();
        options.httpPort = 0;
        options.relayPort = 0;
        options.fastPasswordHash = true;
        options.demoScans = demoScans;
        PrintedMessages messages;
        LumetraServer first(options);
        QString error;
        QVERIFY2(first.start(&error), qPrintable(error));
        QCOMPARE(first.demoLogin(), QString());
        first.stop();
        const QStringList printed = messages.all();
        QVERIFY2(printed.filter(QStringLiteral("demo account was not made")).filter(reason).size() == 1,
                 qPrintable(printed.join(QLatin1Char('\n'))));
        QVERIFY2(printed.filter(QStringLiteral("no transaction is active")).isEmpty(),
                 qPrintable(printed.join(QLatin1Char('\n'))));
    }
    QCOMPARE(store.count("SELECT count(*) FROM accounts"), 0);
    QVERIFY(!QFile::exists(DemoAccount::passwordFile(f.dataDir())));
    QCOMPARE(store.count("SELECT count(*) FROM labels") + store.count("SELECT count(*) FROM cards")
                 + store.count("SELECT count(*) FROM scans") + store.count("SELECT count(*) FROM images"),
             0);
    QCOMPARE(store.run(QStringLiteral("DROP TRIGGER refused")), QString());

    ServerOptions options;
    options.demoScans = demoScans;
    QVERIFY(f.start(options));
    const QString login = f.server().demoLogin();
    const QString password = f.server().demoPassword();
    QCOMPARE(login, QStringLiteral("demo"));
    const QJsonObject cards
        = f.result(QStringLiteral("cards_getCards"), { { QStringLiteral("limit"), 0 } }, login, password)
              .toObject();
    QCOMPARE(cards.value(QStringLiteral("total")).toInt(), 4);
    QCOMPARE(store.count("SELECT count(*) FROM labels WHERE account = (SELECT id FROM accounts WHERE login = "
                         "'demo')"),
             2);
    // The meditation; with the scans two full scans and their before/after pair. Nothing else.
    const qint64 scans = demoScans ? 4 : 1;
    QCOMPARE(store.count("SELECT count(*) FROM scans WHERE account = (SELECT id FROM accounts WHERE login = "
                         "'demo') AND card = (SELECT min(id) FROM cards WHERE account = (SELECT id FROM "
                         "accounts WHERE login = 'demo'))"),
             scans);
    QCOMPARE(store.count("SELECT count(*) FROM scans"), scans);
    QCOMPARE(store.count("SELECT count(*) FROM scans WHERE exptype = 2 AND state = 1"), demoScans ? 2 : 0);
    QCOMPARE(store.count("SELECT count(*) FROM images"), demoScans ? 20 : 0);
    QCOMPARE(store.count("SELECT count(*) FROM images WHERE scan NOT IN (SELECT id FROM scans)"), 0);
}

// The demo's password file names the demo account only once it is in the store: a first start
// stopped before (a kill) leaves a file that is not shown as the account's, and one whose file
// cannot be written still makes the account, whose password the start then shows.
void TestServerDatabase::demoPasswordFileFollowsTheAccount()
{
    ServerFixture f;
    const QString file = DemoAccount::passwordFile(f.dataDir());
    {
        QFile left(file);
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.write("login: demo\npassword: never-stored\n");
    }
    ServerOptions options;
    options.createDemo = false;
    QVERIFY(f.start(options));
    QCOMPARE(DemoAccount::savedPasswordFile(f.server().core()), QString());
    f.server().stop();

    ServerFixture blocked;
    QVERIFY(QDir().mkpath(DemoAccount::passwordFile(blocked.dataDir())));
    PrintedMessages messages;
    QVERIFY(blocked.start());
    QCOMPARE(blocked.server().demoLogin(), QStringLiteral("demo"));
    QVERIFY(!blocked.server().demoPassword().isEmpty());
    QVERIFY(blocked.server().core().accounts().accountId(QStringLiteral("demo")) > 0);
    QVERIFY2(messages.all().filter(QStringLiteral("password cannot be written")).size() == 1,
             qPrintable(messages.all().join(QLatin1Char('\n'))));
}

void TestServerDatabase::demoPasswordFileCheckedAtEveryStart_data()
{
    // What stands in the password file's place at the first start ("folder"), or what happens to
    // the file between the first start and the next ("removed", "another password", "set by
    // hand": the demo's password set with the account command); what the next start warns (empty:
    // nothing, and the file is named when it holds the password).
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("warning");
    QTest::addColumn<bool>("named");
    const QString setNew = QStringLiteral("set a new one with: lumetra-server --data %1 --set-password demo");
    QTest::newRow("as written") << QString() << QStringList() << true;
    // The first start was stopped after the account was stored and before its file was written.
    QTest::newRow("stopped before the file was written")
        << QStringLiteral("removed")
        << QStringList { QStringLiteral("the demo account's password is kept nowhere"),
                         QStringLiteral("demo-account.txt is missing"), setNew }
        << false;
    QTest::newRow("a folder in its place")
        << QStringLiteral("folder")
        << QStringList { QStringLiteral("the demo account's password cannot be read from"),
                         QStringLiteral("demo-account.txt (it is not a file); remove it and ") + setNew }
        << false;
    QTest::newRow("another password in the file")
        << QStringLiteral("another password")
        << QStringList { QStringLiteral("demo-account.txt does not hold the demo account's password"),
                         setNew }
        << false;
    // Whoever set it knows it; it is kept nowhere in the clear.
    QTest::newRow("password set with the account command")
        << QStringLiteral("set by hand") << QStringList() << false;
}

// A start that finds the demo account names its password file only when the file holds the
// account's password. Where it does not, the start says so and how to set a new password, and
// once one is set so, the next start is content.
void TestServerDatabase::demoPasswordFileCheckedAtEveryStart()
{
    QFETCH(QString, change);
    QFETCH(QStringList, warning);
    QFETCH(bool, named);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = DemoAccount::passwordFile(dir.path());
    ServerOptions options;
    options.dataDir = dir.path();
    options.httpPort = 0;
    options.relayPort = 0;
    options.fastPasswordHash = true;
    if (change == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(file));
    {
        LumetraServer first(options);
        QString error;
        QVERIFY2(first.start(&error), qPrintable(error));
        QCOMPARE(first.demoLogin(), QStringLiteral("demo"));
        first.stop();
    }
    if (change == QLatin1String("removed")) {
        QVERIFY(QFile::remove(file));
    } else if (change == QLatin1String("another password")) {
        QFile other(file);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("login: demo\npassword: not-the-one\n");
    } else if (change == QLatin1String("set by hand")) {
        ServerCore core(options);
        QString error;
        QVERIFY2(core.open(&error), qPrintable(error));
        QVERIFY(AccountAdmin(core).setPassword(QStringLiteral("demo"), QStringLiteral("chosen-pass")).ok);
    }

    // A start's messages about the demo account, and the password file it names.
    auto nextStart = [&](QString *shownFile) {
        PrintedMessages messages;
        LumetraServer next(options);
        QString error;
        if (!next.start(&error))
            return QStringList { error };
        *shownFile = next.demoLogin().isEmpty() ? DemoAccount::savedPasswordFile(next.core())
                                                : QStringLiteral("made");
        next.stop();
        return messages.all().filter(QStringLiteral("demo"));
    };
    auto signsIn = [&](const QString &password) {
        ServerCore core(options);
        QString error;
        return core.open(&error)
            && core.accounts()
                   .authenticatePlain(QStringLiteral("demo"), AccountStore::passwordDigest(password))
                   .code
            == 0;
    };

    QString shown;
    QStringList printed = nextStart(&shown);
    QCOMPARE(shown, named ? file : QString());
    for (const QString &part : qAsConst(warning))
        QVERIFY2(printed.filter(QString(part).replace(QLatin1String("%1"), dir.path())).size() == 1,
                 qPrintable(printed.join(QLatin1Char('\n'))));
    if (warning.isEmpty()) {
        QVERIFY2(printed.isEmpty(), qPrintable(printed.join(QLatin1Char('\n'))));
        if (change == QLatin1String("set by hand"))
            QVERIFY(signsIn(QStringLiteral("chosen-pass")));
        return;
    }

    // As the warning advises.
    if (change == QLatin1String("folder"))
        QVERIFY(QDir(file).removeRecursively());
    {
        ServerCore core(options);
        QString error;
        QVERIFY2(core.open(&error), qPrintable(error));
        QVERIFY(AccountAdmin(core).setPassword(QStringLiteral("demo"), QStringLiteral("new-pass")).ok);
    }
    printed = nextStart(&shown);
    QCOMPARE(shown, QString());
    QVERIFY2(printed.isEmpty(), qPrintable(printed.join(QLatin1Char('\n'))));
    QVERIFY(signsIn(QStringLiteral("new-pass")));
}

// A store SQLite can open for reading alone refuses the start with that cause, and its file keeps
// the mode that shows it; a server started on it would refuse every change with another reason.
void TestServerDatabase::storeThatCannotBeWrittenRefused()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = storePath(dir.path());
    {
        ServerDatabase earlier;
        QString error;
        QVERIFY2(earlier.open(path, &error), qPrintable(error));
    }
    const QFileDevice::Permissions mode
        = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QVERIFY(QFile::setPermissions(path, mode));
    {
        WatchedFileSystem files(WatchedFileSystem::Shortfall::StoreReadOnly);
        QVERIFY(files.isInstalled());
        ServerDatabase store;
        QString error;
        QVERIFY(!store.open(path, &error));
        QVERIFY2(error.contains(QStringLiteral("the store %1 can only be read here").arg(path)),
                 qPrintable(error));
    }
    QCOMPARE(QFileInfo(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), mode);
    ServerDatabase writable;
    QString error;
    QVERIFY2(writable.open(path, &error), qPrintable(error));
}

// A store kept with the write-ahead log whose own first page cannot be read (a failing disk) is
// refused as a store that could not be read, with SQLite's words: the log is not named.
void TestServerDatabase::unreadableStoreBlamesNoLog()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = storePath(dir.path());
    {
        ServerDatabase earlier;
        QString error;
        QVERIFY2(earlier.open(path, &error), qPrintable(error));
    }
    {
        // The first page is then read from the store's file, not from the log.
        StoreConnection mover(path);
        QVERIFY(mover.isOpen());
        QCOMPARE(mover.run(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")), QString());
    }
    WatchedFileSystem::setUnreadableOffset(0);
    WatchedFileSystem files(WatchedFileSystem::Shortfall::PageUnreadable);
    QVERIFY(files.isInstalled());
    ServerDatabase store;
    QString error;
    QVERIFY(!store.open(path, &error));
    QVERIFY2(error.startsWith(QLatin1String("the store could not be read (disk I/O error")),
             qPrintable(error));
    QVERIFY2(!error.contains(QLatin1String("log")), qPrintable(error));
}

void TestServerDatabase::damagedPageIsAStoreFailure_data()
{
    // The table with a damaged page, and the list that reads it (with its parameters).
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QJsonObject>("params");
    // Whether reading the page fails (a failing disk), where SQLite undoes an open transaction
    // itself, instead of its content being damaged.
    QTest::addColumn<bool>("readFails");
    QTest::newRow("labels") << QStringLiteral("labels") << QStringLiteral("labels_getLabels")
                            << QJsonObject { { QStringLiteral("isexp"), false } } << false;
    QTest::newRow("cards") << QStringLiteral("cards") << QStringLiteral("cards_getCards")
                           << QJsonObject { { QStringLiteral("limit"), 0 } } << false;
    QTest::newRow("one card") << QStringLiteral("cards") << QStringLiteral("cards_getCard")
                              << QJsonObject { { QStringLiteral("id"), 150 } } << false;
    QTest::newRow("scans") << QStringLiteral("scans") << QStringLiteral("exp_getLastExpList")
                           << QJsonObject { { QStringLiteral("limit"), 0 } } << false;
    // The person's card is looked for among the account's cards: the read cut short cannot tell
    // whether it is there, and a card made on that, with the scan under it, may be a second one.
    QTest::newRow("upload, the card looked for")
        << QStringLiteral("cards") << QStringLiteral("exp_uploadExperiment")
        << QJsonObject { { QStringLiteral("fieldsarray"),
                           QJsonObject { { QStringLiteral("name"), QStringLiteral("card 151") },
                                         { QStringLiteral("sex"), 0 },
                                         { QStringLiteral("birthday"), QString() } } },
                         { QStringLiteral("exptype"), 1 },
                         { QStringLiteral("created"), 1700000000 },
                         { QStringLiteral("expdata"), QStringLiteral("!expdatasplitter!1;2;3") },
                         { QStringLiteral("cardid"), -1 } }
        << true;
}

// A list whose reading of the store ends in an error part-way (a damaged page) is a failure of
// the store, answered as the server's fault: never as the part that was read, nor as a card that
// is not there.
void TestServerDatabase::damagedPageIsAStoreFailure()
{
    QFETCH(QString, table);
    QFETCH(QString, method);
    QFETCH(QJsonObject, params);
    QFETCH(bool, readFails);
    // Outlives the server, which reads through it.
    std::unique_ptr<WatchedFileSystem> files;
    ServerFixture store;
    const QString path = storePath(store.dataDir());
    {
        ServerDatabase earlier;
        QString error;
        QVERIFY2(earlier.open(path, &error), qPrintable(error));
        QVERIFY(earlier.exec(R"sql(
INSERT INTO accounts(id, login, pwhash) VALUES(1, 'carol', 'x');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)
INSERT INTO labels(account, isexp, name) SELECT 1, 0, printf('label %03d %s', i, hex(randomblob(20))) FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 150)
INSERT INTO cards(account, name, comments) SELECT 1, printf('card %03d', i), hex(randomblob(100)) FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 150)
INSERT INTO scans(account, card, exptype, dt, comments, state)
    SELECT 1, i, 2, 1600000000 + i, hex(randomblob(100)), 1 FROM n;
)sql"));
    }
    qint64 page = 0;
    qint64 pageSize = 0;
    {
        StoreConnection other(path);
        QVERIFY(other.isOpen());
        QCOMPARE(other.run(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")), QString());
        pageSize = other.count("PRAGMA page_size");
        // A page in the middle of the table, in the order its rows are read.
        const QString middle = QStringLiteral("SELECT pageno FROM dbstat WHERE name = '%1' AND pagetype = "
                                              "'leaf' ORDER BY path LIMIT 1 OFFSET (SELECT count(*) / 2 FROM "
                                              "dbstat WHERE name = '%1' AND pagetype = 'leaf')")
                                   .arg(table);
        page = other.count(middle.toUtf8().constData());
        QVERIFY2(page > 1, qPrintable(middle));
        QVERIFY(other.count(QStringLiteral("SELECT count(*) FROM dbstat WHERE name = '%1' AND pagetype = "
                                           "'leaf'")
                                .arg(table)
                                .toUtf8()
                                .constData())
                > 2);
    }
    if (readFails) {
        WatchedFileSystem::setUnreadableOffset((page - 1) * pageSize);
        files = std::make_unique<WatchedFileSystem>(WatchedFileSystem::Shortfall::PageUnreadable);
        QVERIFY(files->isInstalled());
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek((page - 1) * pageSize));
        QCOMPARE(file.write(QByteArray(int(pageSize), '\0')), pageSize);
    }

    ServerOptions options;
    options.createDemo = false;
    QVERIFY(store.start(options));
    QVERIFY(store.server().core().accounts().setPassword(1, QStringLiteral("carol-pass")));
    const QJsonObject answer
        = store.rpc(method, params, QStringLiteral("carol"), QStringLiteral("carol-pass"));
    QVERIFY2(ServerFixture::rpcErrorCode(answer) == -32603,
             QJsonDocument(answer).toJson(QJsonDocument::Compact).left(300).constData());
    QVERIFY2(answer.value(QStringLiteral("error"))
                 .toObject()
                 .value(QStringLiteral("message"))
                 .toString()
                 .contains(QLatin1String("the store could not be read")),
             QJsonDocument(answer).toJson(QJsonDocument::Compact).constData());
    // Nothing was written on what was read: the highest ids are read along the tables' right edge,
    // away from the damaged page.
    ServerDatabase &db = store.server().core().db();
    std::lock_guard<std::recursive_mutex> lock(db.mutex());
    auto highest = db.prepare("SELECT (SELECT max(id) FROM cards), (SELECT max(id) FROM scans)");
    QVERIFY(highest->next());
    QCOMPARE(highest->integer(0), 150);
    QCOMPARE(highest->integer(1), 150);
}

// A read the store refuses to prepare (a table that is not as the server knows it) has read
// nothing: the answer is the store's failure, not an empty list. A request whose write stands is
// answered with what it did, though a statement after it failed: the client would take the store's
// failure for no answer and make the scan again.
void TestServerDatabase::unpreparedReadIsAStoreFailure()
{
    ServerFixture store;
    ServerOptions options;
    options.createDemo = false;
    QVERIFY(store.start(options));
    const qint64 card = store.addCard(QStringLiteral("Listed"));
    QVERIFY(card > 0);
    ServerDatabase &db = store.server().core().db();
    {
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        QVERIFY(db.exec("CREATE TEMP VIEW cards AS SELECT 1 AS unknown"));
    }
    const QJsonObject answer
        = store.rpc(QStringLiteral("cards_getCards"), { { QStringLiteral("limit"), 0 } });
    QVERIFY2(ServerFixture::rpcErrorCode(answer) == -32603,
             QJsonDocument(answer).toJson(QJsonDocument::Compact).left(300).constData());
    {
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        QVERIFY(db.exec("DROP VIEW temp.cards"));
    }
    QCOMPARE(store.result(QStringLiteral("cards_getCards"), { { QStringLiteral("limit"), 0 } })
                 .toObject()
                 .value(QStringLiteral("total"))
                 .toInt(),
             1);

    {
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        QVERIFY(db.exec("CREATE TEMP VIEW devices AS SELECT 1 AS unknown"));
    }
    const QJsonObject started = store.rpc(QStringLiteral("exp_startExperiment"),
                                          { { QStringLiteral("cardid"), card },
                                            { QStringLiteral("exptype"), 8 },
                                            { QStringLiteral("chipid"), QStringLiteral("CHIP1") } });
    const QJsonObject result = started.value(QStringLiteral("result")).toObject();
    QVERIFY2(result.value(QStringLiteral("errorcode")) == QJsonValue(0),
             QJsonDocument(started).toJson(QJsonDocument::Compact).constData());
    const qint64 scan = qint64(result.value(QStringLiteral("retid")).toDouble());
    std::lock_guard<std::recursive_mutex> lock(db.mutex());
    auto made = db.prepare("SELECT count(*) FROM scans WHERE id = ? AND card = ?");
    made->bind(1, scan).bind(2, card);
    QVERIFY(made->next());
    QCOMPARE(made->integer(0), 1);
}

QTEST_GUILESS_MAIN(TestServerDatabase)
#include "tst_serverdatabase.moc"
