#include "accountstore.h"
#include "servercore.h"
#include "serverdatabase.h"
#include "serverfixture.h"

#include <QDir>
#include <QJsonObject>
#include <QScopeGuard>
#include <QtTest>

#include <sqlite3.h>

// The stand-in's store as a start finds it: stores of earlier versions and upgrades that an
// earlier version left halfway.
class TestServerDatabase : public QObject
{
    Q_OBJECT

private slots:
    void idsAreNeverGivenTwice_data();
    void idsAreNeverGivenTwice();
    void interruptedUpgrade_data();
    void interruptedUpgrade();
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

} // namespace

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
        sqlite3 *db = nullptr;
        const QByteArray path = QDir(store.dataDir()).filePath(QStringLiteral("server.sqlite")).toUtf8();
        QCOMPARE(sqlite3_open(path.constData(), &db), SQLITE_OK);
        const int written = sqlite3_exec(db, kStoreWithReusedIds, nullptr, nullptr, nullptr);
        sqlite3_close(db);
        QCOMPARE(written, SQLITE_OK);
    }
    QVERIFY(store.start());
    ServerDatabase &db = store.server().core().db();
    auto count = [&](const char *sql) {
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        auto st = db.prepare(sql);
        return st->next() ? st->integer(0) : -1;
    };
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

namespace {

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

} // namespace

void TestServerDatabase::interruptedUpgrade_data()
{
    // The statements run on the earlier store beside the server (by another connection, in
    // order) before it starts; whether that connection holds the write lock during the start.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<bool>("locked");
    // What the refused start's error names (empty: the start finishes the upgrade); the scans
    // there are then, of them those made since the stop, and the comments of the old scan 6 after
    // the start (empty: it is gone).
    QTest::addColumn<QString>("clash");
    QTest::addColumn<qint64>("scans");
    QTest::addColumn<qint64>("madeSince");
    QTest::addColumn<QString>("sixth");
    const QString kept = QStringLiteral("kept");
    QTest::newRow("write lock held by another connection")
        << QStringList() << true << QString() << qint64(1) << qint64(0) << kept;
    QTest::newRow("stopped with the new table empty")
        << QStringList { QString::fromLatin1(kScansRenamedAndMadeAnew) } << false << QString() << qint64(1)
        << qint64(0) << kept;
    QTest::newRow("stopped before the old table was dropped")
        << QStringList { QString::fromLatin1(kScansRenamedAndMadeAnew),
                         QStringLiteral("INSERT INTO scans SELECT * FROM scans_before_unique_ids") }
        << false << QString() << qint64(1) << qint64(0) << kept;
    // The earlier version went on serving from the full new table, where the user deleted or
    // edited scan 6 and made another; scan 5 stayed as it was copied.
    const QString scanFive = QStringLiteral("INSERT INTO scans(id, account, card, exptype, dt, comments) "
                                            "VALUES(5, 1, 4, 2, 1500000000, 'untouched')");
    const QString copied = QStringLiteral("INSERT INTO scans SELECT * FROM scans_before_unique_ids");
    const QString madeAfterTheCopy = QStringLiteral("INSERT INTO scans(account, card, exptype, dt, comments) "
                                                    "VALUES(2, 4, 1, 1700000001, 'made since')");
    QTest::newRow("deleted since the copy")
        << QStringList { scanFive, QString::fromLatin1(kScansRenamedAndMadeAnew), copied,
                         QStringLiteral("DELETE FROM scans WHERE id = 6"), madeAfterTheCopy }
        << false << QString() << qint64(2) << qint64(1) << QString();
    QTest::newRow("edited since the copy")
        << QStringList { scanFive, QString::fromLatin1(kScansRenamedAndMadeAnew), copied,
                         QStringLiteral("UPDATE scans SET comments = 'edited' WHERE id = 6"),
                         madeAfterTheCopy }
        << false << QString() << qint64(3) << qint64(1) << QStringLiteral("edited");
    // The earlier version went on serving from the empty new table, and a row made there holds
    // every value of an old row by chance (a person or label made again as it was): no copy ran,
    // and the other old rows are kept.
    QTest::newRow("a row made again as an old one")
        << QStringList { scanFive, QString::fromLatin1(kScansRenamedAndMadeAnew), scanFive } << false
        << QString() << qint64(2) << qint64(0) << kept;
    // The earlier version went on serving from the empty new table and gave ids from 1 again:
    // its sixth scan holds the id of the old scan 6, which nothing tells apart from it.
    QTest::newRow("rows added after the interruption")
        << QStringList { QString::fromLatin1(kScansRenamedAndMadeAnew),
                         QStringLiteral(
                             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6) "
                             "INSERT INTO scans(account, card, exptype, dt, comments) "
                             "SELECT 2, 4, 1, 1700000000 + i, 'made since' FROM n") }
        << false << QStringLiteral("table scans:") << qint64(7) << qint64(6) << kept;
    QTest::newRow("rows added after the interruption, no clash")
        << QStringList { QString::fromLatin1(kScansRenamedAndMadeAnew),
                         QStringLiteral("INSERT INTO scans(account, card, exptype, dt, comments) "
                                        "VALUES(2, 4, 1, 1700000001, 'made since')") }
        << false << QString() << qint64(2) << qint64(1) << kept;
}

// The upgrade of an earlier store to ids kept unique happens whole or not at all. While another
// connection holds the write lock the start is refused with the reason, and the store is as it
// was; an upgrade that an earlier version left halfway is finished by the next start: every row
// under its own id, and no id given again.
void TestServerDatabase::interruptedUpgrade()
{
    QFETCH(QStringList, before);
    QFETCH(bool, locked);
    QFETCH(QString, clash);
    QFETCH(qint64, scans);
    QFETCH(qint64, madeSince);
    QFETCH(QString, sixth);
    ServerFixture store;
    const QByteArray path = QDir(store.dataDir()).filePath(QStringLiteral("server.sqlite")).toUtf8();
    sqlite3 *other = nullptr;
    QCOMPARE(sqlite3_open(path.constData(), &other), SQLITE_OK);
    const auto closeOther = qScopeGuard([&] { sqlite3_close(other); });
    const auto run = [&](const char *sql) {
        char *message = nullptr;
        const int code = sqlite3_exec(other, sql, nullptr, nullptr, &message);
        const QString text = QString::fromUtf8(message ? message : "");
        sqlite3_free(message);
        return code == SQLITE_OK ? QString() : text + QStringLiteral(" in ") + QString::fromUtf8(sql);
    };
    const auto count = [&](const char *sql) {
        sqlite3_stmt *st = nullptr;
        qint64 value = -1;
        if (sqlite3_prepare_v2(other, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            value = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        return value;
    };
    // As the server keeps it: readers are not kept out by a writer.
    QCOMPARE(run("PRAGMA journal_mode=WAL"), QString());
    QCOMPARE(run(kStoreWithReusedIds), QString());
    QCOMPARE(run(kOtherTablesOfTheEarlierStore), QString());
    for (const QString &statements : qAsConst(before))
        QCOMPARE(run(statements.toUtf8().constData()), QString());

    if (locked) {
        QCOMPARE(run("BEGIN IMMEDIATE"), QString());
        {
            ServerDatabase refused;
            QString error;
            QVERIFY(!refused.open(QString::fromUtf8(path), &error));
            QVERIFY2(error.contains(QLatin1String("database is locked")), qPrintable(error));
        }
        // Nothing of the upgrade was done.
        QCOMPARE(count("SELECT count(*) FROM sqlite_master WHERE name LIKE '%before_unique_ids'"), 0);
        QCOMPARE(
            count("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND sql LIKE '%AUTOINCREMENT%'"),
            0);
        QCOMPARE(count("SELECT count(*) FROM scans WHERE id = 6"), 1);
        QCOMPARE(run("ROLLBACK"), QString());
    }

    if (!clash.isEmpty()) {
        {
            ServerDatabase refused;
            QString error;
            QVERIFY(!refused.open(QString::fromUtf8(path), &error));
            QVERIFY2(error.startsWith(clash), qPrintable(error));
            QVERIFY2(error.contains(QLatin1String("scans_before_unique_ids")), qPrintable(error));
            // Only the clashing id, not the new rows that hold ids of no old row.
            QVERIFY2(error.contains(QLatin1String("(6)")), qPrintable(error));
            QVERIFY2(error.contains(QLatin1String("start again")), qPrintable(error));
        }
        QVERIFY(!store.start());
        // Every row of both tables is there, and no table was upgraded.
        QCOMPARE(count("SELECT count(*) FROM scans_before_unique_ids WHERE id = 6 AND account = 1 AND "
                       "card = 4 AND comments = 'kept'"),
                 1);
        QCOMPARE(count("SELECT count(*) FROM scans WHERE comments = 'made since' AND account = 2"), 6);
        QCOMPARE(count("SELECT count(*) FROM scans_before_unique_ids") + count("SELECT count(*) FROM scans"),
                 scans);
        QCOMPARE(
            count("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND sql LIKE '%AUTOINCREMENT%'"),
            1);
        return;
    }

    QVERIFY(store.start());
    ServerDatabase &db = store.server().core().db();
    auto serverCount = [&](const char *sql) {
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        auto st = db.prepare(sql);
        return st->next() ? st->integer(0) : -1;
    };
    QCOMPARE(serverCount("SELECT count(*) FROM scans WHERE id = 6"), sixth.isEmpty() ? 0 : 1);
    if (!sixth.isEmpty()) {
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        auto st = db.prepare("SELECT count(*) FROM scans WHERE id = 6 AND account = 1 AND card = 4 AND "
                             "comments = ? AND label = 2 AND dt = 1600000000");
        st->bind(1, sixth);
        QVERIFY(st->next());
        QCOMPARE(st->integer(0), 1);
    }
    QCOMPARE(serverCount("SELECT count(*) FROM scans"), scans);
    QCOMPARE(serverCount("SELECT count(*) FROM scans WHERE comments = 'made since' AND account = 2"),
             madeSince);
    QCOMPARE(serverCount("SELECT count(*) FROM sqlite_master WHERE name LIKE '%before_unique_ids'"), 0);
    QCOMPARE(serverCount("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN "
                         "('accounts', 'cards', 'labels', 'scans') AND sql LIKE '%AUTOINCREMENT%'"),
             4);
    QCOMPARE(serverCount("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = 'scans' "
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

QTEST_GUILESS_MAIN(TestServerDatabase)
#include "tst_serverdatabase.moc"
